// How the columns of a basic report are defined: by the user one by one (the report's column collection) or
// derived from the fields of the table that the data source delivers, with a fixed total width and the alignment
// of the table inside the report element.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_FieldDefs;
class TQClass_ReportCols;

enum class TReportColumDefinitionType : quint8 { rcdft_Manually, rcdft_DataSource };
enum class TReportColsAutoDefHeaderType : quint8 { rpcadh_Short, rpcadh_Long };
enum class TReportHorizontalAlign : quint8 { rha_Left, rha_Center, rha_Right };
enum class TReportVerticalAlign : quint8 { rva_Top, rva_Center, rva_Bottom };

// Class 1179, the options of automatic columns: 1 AutoDefHeaderType (rpcadh_Short), 2 StringFormat,
// 3 NumericFormat, 4 DateFormat, 5 RemoveTableNames (false), 6 DateTimeFormat. Text 1367 "Options".
class TQClass_ReportColsAutoDef : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ReportColsAutoDef, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1179;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 45; }
    // Help topic 10440.
    void InitHelp() override;

    TReportColsAutoDefHeaderType GetAutoDefHeaderType() const { return TReportColsAutoDefHeaderType(GetPVByte(1)); }
    void SetAutoDefHeaderType(TReportColsAutoDefHeaderType Value) { SetPVByte(1, quint8(Value)); }

    // Replaces the columns by one per field of the delivered table, in field order, blob fields left out. A column
    // keeps a copy of its field whose name has every ":" as "." (with RemoveTableNames cut after its first "."),
    // width 100 and the content "$" field name format "$" with the field name as delivered and database
    // backslashes ignored; dates take DateFormat and cell format 4, time stamps DateTimeFormat and 8, numbers
    // NumericFormat and 2, texts StringFormat, other types no format. The title is the field's long name
    // (rpcadh_Long) or the adapted name (rpcadh_Short).
    void DefineColumns(TQClass_ReportCols& ACols, const TQClass_FieldDefs& AFields) const;
};

// Class 1057: 1 ReportWidthFixed (1000), 2 UseReportWidthFixed (false), 3 ReportHorizontalAlign (rha_Left),
// 4 ReportVerticalAlign (rva_Top), 5 ColumDefinitionType (rcdft_Manually), 6 ReportColsAutoDef. Text 3224 "Column
// properties".
class TQClass_ReportColsDef : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ReportColsDef, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1057;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 71; }
    // Help topic 8885.
    void InitHelp() override;
    // Under a report definition only: the automatic options with rcdft_DataSource, else the report's columns.
    void TreeViewUI_CreateChildNodes() override;

    qint32 ReportWidthFixed() const { return GetPVInt32(1); }
    void SetReportWidthFixed(qint32 Value) { SetPVInt32(1, Value); }
    bool UseReportWidthFixed() const { return GetPVBoolean(2); }
    void SetUseReportWidthFixed(bool Value) { SetPVBoolean(2, Value); }
    TReportHorizontalAlign GetReportHorizontalAlign() const { return TReportHorizontalAlign(GetPVByte(3)); }
    void SetReportHorizontalAlign(TReportHorizontalAlign Value) { SetPVByte(3, quint8(Value)); }
    TReportVerticalAlign GetReportVerticalAlign() const { return TReportVerticalAlign(GetPVByte(4)); }
    void SetReportVerticalAlign(TReportVerticalAlign Value) { SetPVByte(4, quint8(Value)); }
    TReportColumDefinitionType GetColumDefinitionType() const { return TReportColumDefinitionType(GetPVByte(5)); }
    void SetColumDefinitionType(TReportColumDefinitionType Value) { SetPVByte(5, quint8(Value)); }
    TQClass_ReportColsAutoDef* GetReportColsAutoDef() const;
};

} // namespace quarvo
