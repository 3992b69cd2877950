// The quick-view settings of reports: the comparison list of a list-comparison report, and the measurement program
// of a laboratory, list-comparison or statistics report. A report element says which of them it handles, fills
// them from its report definition and applies a change back.
#pragma once

#include "document/TQClass_QVC_Elementar.h"

#include <QString>

namespace quarvo {

class TQClass_Report;

// Class 450: 1 ListGroup, 2 Listname; no defaults. Run-time DataType, the data type the lists are chosen from.
class TQClass_QVC_ListComparison : public TQClass_QVC_Elementar {
    QUARVO_CLASS(TQClass_QVC_ListComparison, TQClass_QVC_Elementar)
public:
    static constexpr quint16 ClassNumber = 450;
    void InitProperties() override;
    void InitRuntime() override;
    // Help class 3685.
    void InitHelp() override;
    // Text 6186 "List comparison".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 131; }
    quint16 GetClassChangeMsg() const override { return 203; }

    QString ListGroup() const { return GetPVString(1); }
    void SetListGroup(const QString& Value) { SetPVString(1, Value); }
    QString Listname() const { return GetPVString(2); }
    void SetListname(const QString& Value) { SetPVString(2, Value); }

    QString DataType;
};

// Class 1070: 1 DatType, 2 MesProgram; no defaults. Run-time WithDatTypeSelect (true): whether the data type may be
// chosen with the program.
class TQClass_QVC_MesProgram : public TQClass_QVC_Elementar {
    QUARVO_CLASS(TQClass_QVC_MesProgram, TQClass_QVC_Elementar)
public:
    static constexpr quint16 ClassNumber = 1070;
    void InitProperties() override;
    void InitRuntime() override;
    // Help class 8483.
    void InitHelp() override;
    // Text 6124 "Measurement program".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 390; }
    quint16 GetClassChangeMsg() const override { return 203; }

    QString DatType() const { return GetPVString(1); }
    void SetDatType(const QString& Value) { SetPVString(1, Value); }
    QString MesProgram() const { return GetPVString(2); }
    void SetMesProgram(const QString& Value) { SetPVString(2, Value); }

    bool WithDatTypeSelect = true;
};

// The report handles the configuration: 450 for a list comparison, 1070 while it has a measurement program.
bool ReportHandlesQVConfig(const TQClass_Report& AReport, const TQ_Quarvo& AConfig);
// Fills the configuration from the report; false when the report does not handle it.
bool FillReportQVConfig(const TQClass_Report& AReport, TQ_Quarvo& AConfig);
// Writes the configuration into the report; true when the report changed and must be calculated and drawn again
// (always for a comparison list, for a program when the report took it). False for a configuration it does not
// handle.
bool ApplyReportQVConfig(TQClass_Report& AReport, const TQ_Quarvo& AConfig);

} // namespace quarvo
