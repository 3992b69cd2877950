// The measurement-data export of the publication window: the records of one data type of a measuring point, or of
// every point of a measuring-point query or selection, each with the general data of its object (and the name and
// depths of a filter or sample point), written to an Excel workbook, a table of a database file or a CSV file.
//
// Failure behaviour: a data type the measurement description lacks writes nothing and stores no settings; loading
// and database errors pass on (the busy window stopped, the database file closed on the way); a refused overwrite
// of the target table ends the run without a message and FExportCount stays 0; a cancel saves nothing for Excel and
// CSV and keeps the rows inserted so far into a database table. A target named ".mdb" or ".accdb" raises 2060
// (there is no writer of Access files: the target is an SQLite file). Reading the registry settings never raises.
#pragma once

#include "base/Q3_TC.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "exchange/publications/TQClass_PublicationMethod.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace quarvo {

class TQClass_DBData_DataTypes;
class TQClass_ExportOptions_Access;
class TQClass_ExportOptions_CSV;
class TQClass_ExportOptions_Excel;
class TQClass_FieldDefs;
class TQClass_Selectors;
class TQClass_Table;

// Class 1249: 6 DataTypeDescriptor, 7 OutputFormat (byte, meff_Excel), 8 ExportIdFields (false),
// 9 ExportOptions_Excel, 10 ExportOptions_Access, 11 ExportOptions_CSV, 14 UnitSystem, 15 ExportObjectFields (true),
// 16 ExportVisName (false). Help 10605, view id 26.
class TQClass_PublicationMethodExportMES : public TQClass_PublicationMethod {
    QUARVO_CLASS(TQClass_PublicationMethodExportMES, TQClass_PublicationMethod)
public:
    ~TQClass_PublicationMethodExportMES() override;
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // The registry settings under ChildWindows\MesExport (and \Excel).
    void AfterInitProperties() override;
    void InitHelp() override { SetHelpClassID(10605); }
    // Text 7206.
    QString GetUserClassName() const override;
    // A data type and a named target: Excel and CSV their OutFileName, a database file OutFileName and Tablename.
    bool GetExecuteEnabled() const override;
    // The records of the node's measuring points written by OutputFormat; then the registry settings.
    void Execute() override;
    int MethodVUID() const override { return 26; }

    QString DataTypeDescriptor() const { return GetPVString(6); }
    void SetDataTypeDescriptor(const QString& Value) { SetPVString(6, Value); }
    TExportFileFormat GetOutputFormat() const { return static_cast<TExportFileFormat>(GetPVByte(7)); }
    void SetOutputFormat(TExportFileFormat Value) { SetPVByte(7, quint8(Value)); }
    bool ExportIdFields() const { return GetPVBoolean(8); }
    void SetExportIdFields(bool Value) { SetPVBoolean(8, Value); }
    TQClass_ExportOptions_Excel* GetExportOptions_Excel() const;
    TQClass_ExportOptions_Access* GetExportOptions_Access() const;
    TQClass_ExportOptions_CSV* GetExportOptions_CSV() const;
    QString UnitSystem() const { return GetPVString(14); }
    void SetUnitSystem(const QString& Value) { SetPVString(14, Value); }
    bool ExportObjectFields() const { return GetPVBoolean(15); }
    void SetExportObjectFields(bool Value) { SetPVBoolean(15, Value); }
    bool ExportVisName() const { return GetPVBoolean(16); }
    void SetExportVisName(bool Value) { SetPVBoolean(16, Value); }

    // The records written by the last run.
    quint32 FExportCount = 0;
    // The user's choice of parameters; an empty descriptor means all parameters.
    TQClass_MeasurementDataType* ParameterSelection() const { return FParameterSelection.get(); }

    void LoadSettings();
    void SaveSettings() const;

    // The records of the point laid out for the export (Data model), with the general data (and, for a filter or
    // sample point, its name and depths) and the values in UnitSystem; false when it has none.
    bool LoadMesPointData(const TQClass_MeasurementDataType& ADataType, const QString& AInvID, bool AFileOrSample,
                          const TQClass_Selectors* ASelectors, TQClass_DBData_DataTypes& ALoader,
                          std::unique_ptr<TQClass_Table>& ATable);
    // A first column VISNAME (text 254, text 5519) holding the name in every record.
    static void AddVisNameColumn(TQClass_Table& ATable, const QString& AVisName);

private:
    // One measuring point of the node: its key, display name, file/sample flag and selectors.
    struct TMesPoint {
        QString InvID;
        QString VisName;
    };
    // The node's points; AFileOrSample and ASelectors for all of them. False for a node that exports nothing.
    bool CollectMesPoints(std::vector<TMesPoint>& APoints, bool& AFileOrSample, const TQClass_Selectors*& ASelectors,
                          bool& ASingle);
    void BuildExportStructure(const TQClass_MeasurementDataType& ADataType, const TQClass_Table& ALoaded,
                              bool AFileOrSample, TQClass_FieldDefs& AFields) const;
    void FillObjectColumns(const QString& AInvID, bool AFileOrSample, TQClass_Table& ATable) const;
    void RemoveColumns(const TQClass_MeasurementDataType& ADataType, TQClass_Table& ATable) const;
    // Each point of the node with records, laid out (with VISNAME when asked), handed to AWrite, its records
    // counted; the busy window shows the points. False when the user cancelled after a point.
    bool ForEachPointTable(const TQClass_MeasurementDataType& ADataType,
                           const std::function<void(const TMesPoint&, TQClass_Table&, bool ASingle)>& AWrite);
    void ExportToExcel(const TQClass_MeasurementDataType& ADataType);
    void ExportToAccess(const TQClass_MeasurementDataType& ADataType);
    void ExportToCSV(const TQClass_MeasurementDataType& ADataType);

    std::unique_ptr<TQClass_MeasurementDataType> FParameterSelection;
};

} // namespace quarvo
