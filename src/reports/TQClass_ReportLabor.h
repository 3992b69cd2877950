// The laboratory control report: the line definitions, the multi-analysis setting, the 61 laboratory fields with
// their presets from the parameters' field definitions, and the building of the report grid from a measurement
// table. Rows follow the line definitions per analysis group (one record, or up to MultiAnalysesCount records side
// by side); every report column's text is translated against the group's first record, whose laboratory fields
// were filled from the value, its extension attributes and the presets.
//
// CreateQReportFromData changes the structure and records of the table it is given (a working copy). A missing
// field gives empty laboratory fields; a missing graphic-element parent gives no program rows; a cancel request
// keeps the rows built so far. A quantification limit that is no number raises the conversion error naming it.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>
#include <memory>
#include <vector>

namespace quarvo {

class TQClass_CompList;
class TQClass_MeasurementDescription;
class TQClass_QReport;
class TQClass_QuarvoTree;
class TQClass_QuarvoObject;
class TQClass_Record;
class TQClass_ReportCols;
class TQClass_ReportLaborLine;
class TQClass_ReportLaborLines;
class TQClass_Table;
class TQClass_TableStructure;
class TStringList;

// A preset for one laboratory field (an absolute field index).
struct TLaborCellContent {
    int FldIndex = 0;
    QString CellContent;
};

// The presets of one parameter row.
class TLaborParameter {
public:
    void Add(int AFldIndex, const QString& AContent) { Contents.push_back({AFldIndex, AContent}); }
    std::vector<TLaborCellContent> Contents;
};

// One entry per parameter row of the line definitions, in line order.
using TLaborParameters = std::vector<std::unique_ptr<TLaborParameter>>;

// A comparison list named by a "%LCVALUE:group#list" macro in one data type.
struct TLaborListCompareReference {
    QString FieldName;
    QString DatType;
    TQClass_CompList* CompList = nullptr; // the data type's list, not owned
};
using TLaborListCompareReferences = std::vector<TLaborListCompareReference>;

// Class 504: 1 LaborLines (sort 1), 2 ShowMultiAnalyses (false), 3 MultiAnalysesCount (1).
class TQClass_ReportLabor : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ReportLabor, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 504;
    // The number of laboratory fields AddLaborParams appends before the comparison-list fields.
    static constexpr int LaborFieldCount = 61;

    ~TQClass_ReportLabor() override;
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // Text 3681 "Laboratory control report".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 205; }
    quint16 GetClassChangeMsg() const override { return 203; }

    TQClass_ReportLaborLines* LaborLines() const;
    bool ShowMultiAnalyses() const { return GetPVBoolean(2); }
    void SetShowMultiAnalyses(bool Value) { SetPVBoolean(2, Value); }
    quint16 MultiAnalysesCount() const { return GetPVWord16(3); }
    void SetMultiAnalysesCount(quint16 Value) { SetPVWord16(3, Value); }
    // ShowMultiAnalyses with more than one analysis.
    bool UseMultiAnalyses() const { return ShowMultiAnalyses() && MultiAnalysesCount() > 1; }

    // Appends, without duplicates, the data types of parameter lines, the macro prefixes of text lines and the
    // data types of program lines.
    void GetUsedDatTypes(TStringList& AList) const;
    // DatType and MesProgName of the first program line; false and nothing changed without one.
    bool GetMesProgram(QString& ADatType, QString& AMesProgName) const;
    bool SetMesProgram(const QString& ADatType, const QString& AMesProgName);

    // The 61 laboratory fields, then (when asked) one field per comparison-list reference, then "%MESPARAMVALUE2"
    // and on up to MultiAnalysesCount; records LCValuesStartFld and MultiAnalysesStartFld.
    void AddLaborParams(TQClass_TableStructure& AStructure, bool AAddCompListFields);
    // A top node "Laboratory control report" (descriptor CALCPARS) with the names of the laboratory fields (no
    // comparison-list fields) below it, from a structure of its own; LCValuesStartFld is -1 afterwards.
    void AddLaborParameters(TQClass_QuarvoTree& ATree);
    // Rebuilds ListCompareReferences from the "%LCVALUE:group#list" macros of the columns' texts: one entry per
    // data type of the system measurement description that owns such a list. Empty without columns.
    void PrepareListCompareReferences(const TQClass_ReportCols* ACols);
    // Rebuilds LaborParameters: one entry per parameter row, with the presets of its field definitions in the
    // system description and in AProject (when given).
    void PrepareLaborParameters(int ALaborStart, const TQClass_MeasurementDescription* AProject);

    // The grid of the measurement table, owned by the caller; none without a table or without columns.
    std::unique_ptr<TQClass_QReport>
    CreateQReportFromData(TQClass_QuarvoObject* AObject, TQClass_Table* ATable, quint8 ADefaultTranslation,
                          const QString& AUnitSystem, TQClass_ReportCols* ACols, bool RemoveDuplicateLines,
                          bool RemoveEmptyMeasurementLines, bool RemoveEmptyLines, int EmptyCheckCol,
                          const TQClass_MeasurementDescription* AProject, bool RemoveLinesDistinct);

    // Gathers the measurement tables of several objects: the first gives the structure, a table whose fields
    // differ is ignored; every record is tagged with its object.
    void AppendToObjectData(const TQClass_Table& ATable, TQClass_QuarvoObject* AObject);
    void DoneObjectData();
    TQClass_Table* ObjectData() const { return FObjectData; }

    // ---- run-time fields ----
    int MultiAnalysesStartFld = -1;
    int LCValuesStartFld = -1;
    TLaborParameters LaborParameters;
    TLaborListCompareReferences ListCompareReferences;

private:
    struct TBuild;
    void PrepareRow(const QString& AParameter, int ALaborStart, const TQClass_MeasurementDescription* AProject);
    void FillParameterRecord(TBuild& ABuild, const QString& ADatType, const QString& AFieldName, int ASignificant);
    void AddParameterRow(TBuild& ABuild, const QString& ADatType, const QString& AFieldName, int ASignificant);
    void AddTextRow(TBuild& ABuild, const TQClass_ReportLaborLine& ALine);
    void AddNewPageRow(TBuild& ABuild, const TQClass_ReportLaborLine& ALine);
    void AddCaptionRow(TBuild& ABuild, const TQClass_ReportLaborLine& ALine);
    // The field names of a program line from the graphic-element parent; empty without one.
    void GetProgramFieldNames(const QString& ADatType, const QString& AProgram, TStringList& AList) const;
    void SetNumericSwitch(TQClass_TableStructure& AStructure, int ALaborStart, bool ANumeric) const;

    // Owned; freed by DoneObjectData, DoneRuntime and the destructor.
    TQClass_Table* FObjectData = nullptr;
};

} // namespace quarvo
