// The measurement-data list of an object frame: the measurement records of the frame's objects and of their
// investigations (samples, well filters), loaded per object id (INVID) and data type from one project database and
// kept for the life of the frame, with the builders that turn them into the tables the elements draw.
//
// Loading (LoadDataGraphic) works project by project on the first six characters of the ids: one request per
// project and data type for the ids not yet loaded, the records then moved into the entry of their id. Loading is
// additive: a loaded combination is never read again until UnloadData. A database name that is not open loads
// nothing and raises nothing; unknown data-type descriptors are skipped; the program-wide cancel flag
// (ProgressCancelled) stops between project groups and between data types, and what was loaded stays. Errors of the
// database layer pass on to the caller; entries distributed before stay loaded, the failed data type is not marked
// loaded, so a later call reads it again.
//
// Summary tables (MakeSummaryTable, TQ_MesdataInvidListSummary.cpp) join the loaded records of several data types
// of one investigation side by side with the object's own data and, for samples, the matching ground-description
// layer; they never read the database. The text macros (MakeGrfText, TQ_MesdataInvidListMacros.cpp) replace
// statistic, unit and parameter-extension macros between "$" in plain or rich texts, loading on demand.
// User-interface thread only.
#pragma once

#include "base/Q3_TC.h"
#include "core/QuarvoCollections.h"
#include "core/TQ_Quarvo.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "charts/element/IQuarvoChartDataLoader.h"
#include "document/IQuarvoMesDataLoader.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "platform/EnumSet.h"
#include "platform/StringList.h"
#include "tables/TQClass_CalcFormulas.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <unordered_map>
#include <vector>

namespace quarvo {

class TQClass_Database;
class TQClass_FieldDef;
class TQClass_MeasurementDataType;
class TQClass_LegendMacros;
class TQClass_PreSelection;
class TQClass_QQSingleQuery;
class TQClass_QuarvoObject;
class TQClass_QuarvoObjectGraphics;
class TQClass_QReportColumn;
class TQClass_ReportCol;
class TQClass_ReportStat;
class TQClass_ListComparison;
class TQClass_ReportYearStat;
class TQClass_Record;
class TQClass_Table;
class TQClass_TableData;

enum class TInvIDList_LoadOption : quint8 { ivllo_LoadComplexSubDatTypes, ivllo_WithoutTableStructures };
QUARVO_ENUM_RANGE(TInvIDList_LoadOption, ivllo_LoadComplexSubDatTypes, ivllo_WithoutTableStructures)
using TInvIDList_LoadOptions = EnumSet<TInvIDList_LoadOption>;

// How a part of a summary table finds its record for a leading record: by equal sample name or by date.
enum class TIDO_LinkType : quint8 { tidolt_smpname, tidolt_smpdate };

// One data type taking part in a summary table.
class TIDO_LinkPart : public TObject {
public:
    ~TIDO_LinkPart() override;
    QString DatTypeDesc;
    // The data type in the list's description; not owned.
    TQClass_MeasurementDataType* RootDatType = nullptr;
    // The records of this data type for the INVID being joined: an owned copy, or a table borrowed from the loaded
    // entry (its loaded records, read only, or its calculated complex table, whose rows the join consumes:
    // ARemoveTaken); none when the INVID has no entry of it.
    TQClass_Table* PartData() const { return FPartData; }
    void SetPartData(std::unique_ptr<TQClass_Table> ACopy);
    void SetBorrowedPartData(TQClass_Table* ATable, bool ARemoveTaken);
    int SumStrStart = -1;
    int PartFieldCnt = 0;
    int OffsetField = -1;
    int LinkField = -1;
    // The data type's position in the root data-type list, or 999 for data types that describe a state or defaults.
    int StateIndex = 0;
    // Frees PartData when it is owned and forgets it.
    void ClearPartData();

    // ---- the join's progress over PartData: a record taken into a row is marked, and removed from a borrowed
    // table only by RemoveTakenRecords, so that taking stays cheap for long tables.
    // The records of PartData not taken yet; 0 without PartData.
    int UntakenCount() const;
    // The first record not taken yet, now taken; none when every record is taken.
    const TQClass_Record* TakeFirstRecord();
    // The first record not taken yet whose LinkField value equals ALink exactly, now taken; none otherwise.
    const TQClass_Record* TakeRecordByLink(const QString& ALink);
    // Removes the taken records from a borrowed PartData that gives them up (ARemoveTaken); nothing otherwise.
    void RemoveTakenRecords();

private:
    void ResetTaken();
    std::unique_ptr<TQClass_Table> FOwnedPartData;
    TQClass_Table* FPartData = nullptr;
    bool FRemoveTaken = false;
    std::vector<bool> FTaken;
    int FTakenCount = 0;
    int FFirstUntaken = 0;
    // the positions of the records per link value in table order, and the first of them not known to be taken
    struct TLinkBucket {
        std::vector<int> Records;
        size_t Next = 0;
    };
    std::unordered_map<QString, TLinkBucket> FByLink;
    bool FByLinkBuilt = false;
};

// Orders parts by ascending StateIndex.
int TIDO_LinkPartComparer(TIDO_LinkPart* Left, TIDO_LinkPart* Right);

// The parts of one summary table, kept in ascending StateIndex order (ties in insertion order), and the positions of
// the summary structure's special fields (-1 when absent).
class TIDO_Linker : public TQuarvoObjectSortedCollection<TIDO_LinkPart> {
public:
    TIDO_Linker();
    TIDO_LinkPart* Part(int AIndex) const { return begin()[AIndex]; }
    int INVIDType = 0;
    TIDO_LinkType LinkType = TIDO_LinkType::tidolt_smpname;
    bool LinkOffsets = false;
    int MESCBEGPOFF = -1;
    int MESCGEOLDESC = -1;
    int SMPGEOLDESC_FROM = -1;
    int SMPGEOLDESC_TO = -1;
    int SMPGROUNDUNIT = -1;
    int ZBegField = -1;
    int GenDataStart = -1;
    int AddSortFieldIndex = -1;
    bool AddSortFieldSortUp = true;
    TStringList DTListMain;
    QList<int> DepthFields;
    // The first part in list order that is no state part and whose PartData holds an untaken record; none otherwise.
    TIDO_LinkPart* SearchPartWithData() const;
    void ClearPartData();
};

// Runtime only; never stored.
class TQClass_MesdataInvidList : public TQ_Quarvo, public IQuarvoMesDataLoader, public IQuarvoChartDataLoader {
    QUARVO_CLASS(TQClass_MesdataInvidList, TQ_Quarvo)
public:
    ~TQClass_MesdataInvidList() override;
    void InitRuntime() override;

    // The loaded measurement data per INVID (exact, case-sensitive keys).
    std::unordered_map<QString, std::unique_ptr<TQClass_DBData_Measurements>> Invids;
    // The list's own copy of the database's measurement description, prepared for the graphic's unit system.
    TQClass_MeasurementDescription* MesDescription() const { return FMesDescription.get(); }

    // Replaces the description's content by the given one and prepares its data types' graphic field structures for
    // the unit system.
    void InitalizeMeasurementDescription(const TQClass_MeasurementDescription& AMeasurementDescription,
                                         const QString& AUnitSystem) override;
    void LoadDataGraphic(const QString& ADatabaseName, const TStringList& AInvidList, const TStringList& ADatTypList,
                         TInvIDList_LoadOptions ALoadOptions, const QString& AUnitSystem);
    void LoadDataGraphic(const QString& ADatabaseName, const QString& AInvid, const TStringList& ADatTypList,
                         TInvIDList_LoadOptions ALoadOptions, const QString& AUnitSystem);
    void LoadDataGraphic(const QString& ADatabaseName, const QString& AInvid, const QString& ADatType,
                         TInvIDList_LoadOptions ALoadOptions, const QString& AUnitSystem);
    // The entry of the INVID; none when it has none.
    TQClass_DBData_Measurements* GetInvidMesdataData(const QString& AInvid) const;
    // Frees every loaded entry.
    void UnloadData() override;

    // ---- the element side (IQuarvoMesDataLoader)
    TQClass_MeasurementDescription* GetMeasurementDescription() override { return FMesDescription.get(); }
    // Load mode 3 is {ivllo_LoadComplexSubDatTypes, ivllo_WithoutTableStructures}; bit 0 and bit 1 of any mode stand
    // for the two options.
    void LoadDataGraphic(const TStringList& AInvidList, const TStringList& ADatTypList, const QString& ADatabaseName,
                         int ALoadMode, const QString& AUnitSystem) override;

    // ---- report columns (TQ_MesdataInvidListReports.cpp)
    // Appends the cells of the report column for the rows of the data table to ResultColumn and sets the column's
    // translated title: one cell per row, its text the column's text translated over the row (object tables: rows
    // of other INVIDs than those of INVIDList left out; samples and filters with their depth variables), or for a
    // layer table (types 2, 19, 40) outside a statistics report one cell per layer text that AGraphics computes
    // (none without it). Each cell gets its design and link; a picture column's cells become pictures. Nothing
    // without object or table structure.
    void CalcQReportColumn(TQClass_QuarvoObject* QuarvoObject, TQClass_Table* DataTable, const TStringList* INVIDList,
                           TQClass_ReportCol& ReportCol, quint8 DefaultTrc, const QString& AUnitSystem,
                           double AngleFactor, TQClass_QReportColumn& ResultColumn,
                           TQClass_QuarvoObjectGraphics* AGraphics = nullptr);

    // The year statistics of the formula of ARepYearStat over the time-line points of the ids into AResultTable:
    // one row per statistic year (field 0 the year, 1 to 12 the monthly means from StartMonth, 13 and 14 the
    // half-year means, 15 the year mean, 16/17 minimum and its date, 18/19 maximum and its date, 20 the median),
    // then row 9999 over all years, captioned "first year - last year". Nothing without points.
    void CalcYearStatistic(quint8 AINVIDType, const TStringList& AINVIDList, const TStringList& ADATTYPESList,
                           TQClass_PreSelection* APreSelection, const TQClass_ReportYearStat& ARepYearStat,
                           TQClass_Table& AResultTable);

    // ---- list comparison and statistics runs (TQ_MesdataInvidListStatistics.cpp)
    // The fields of the object's data structure for the INVID type appended to the table: types 8 (31 for objects
    // with well-design versions), 9 and 31 that type's structure; type 0 the structures of types 0 and 9 and then
    // all data structures of the object type; any other type all of them.
    void AppendObjectDataStructure(TQClass_QuarvoObject* QuarvoObject, int INVIDType, TQClass_Table& ATable);
    // The list-comparison table into ResultTable: the source's fields (the query's result structure, else the
    // object's data structure), the sample fields of the comparison's data type and the eleven result fields, one
    // row per shown measured value. A value exceeds when it is above ListValue x Sensitivity / 100; a measured 0
    // keeps its stored text and has no percentage; a limit of 0 leaves percentage and factor empty.
    void CalcLV(TQClass_QuarvoObject* QuarvoObject, TQClass_QQSingleQuery* SourceSingleQuery,
                TQQResultObjectType ActFrameObjectType, const QString& ActFrameObjectID, quint8 INVIDType,
                const TStringList& INVIDList, const TStringList& DATTYPESList, TQClass_PreSelection* PreSelection,
                const QString& TableSelectionString, TQClass_ListComparison& LV, TQClass_Table& ResultTable);
    // A statistics run over the one-INVID summary tables: one result per INVID, or one for all of them with
    // repStat_MergeINVsOfLocation. Nothing without INVIDs or parameters.
    void CalcStatistic(TQClass_QuarvoObject* QuarvoObject, quint8 INVIDType, const TStringList& INVIDList,
                       const TStringList& DATTYPESList, TQClass_PreSelection* APreSelection,
                       const QString& ATableSelectionString, TQClass_ReportStat& ARepStat,
                       TQClass_Table& AResultTable);
    // A statistics run over the query's result for the frame object, else over the prepared data table; one result.
    void CalcStammdatenStatistic(TQClass_QuarvoObject* QuarvoObject, TQClass_Table* DataTable,
                                 TQClass_QQSingleQuery* SourceSingleQuery, TQQResultObjectType ActFrameObjectType,
                                 const QString& ActFrameObjectID, const TStringList& INVIDList,
                                 TQClass_PreSelection* APreSelection, const QString& ATableSelectionString,
                                 TQClass_ReportStat& ARepStat, TQClass_Table& AResultTable);

    // ---- summary tables (TQ_MesdataInvidListSummary.cpp)
    // Rebuilds ResultTable (records and field definitions cleared first). An unsupported table type, an empty INVID
    // list or no structure leave it without fields; an INVID without loaded data, object row or records adds no row
    // (unless tsvo_AddEmptyMesDS adds the object row). A faulty TableSelectionString keeps every row. QuarvoObject
    // and PreSelection may be none.
    void MakeSummaryTable(TQClass_QuarvoObject* QuarvoObject, quint8 INVIDType, const TStringList& INVIDList,
                          const TStringList& DATTYPESList, TQClass_PreSelection* PreSelection,
                          const QString& TableSelectionString, TSVO_InterpretationTypes Options,
                          TQClass_Table& ResultTable, const QString& ADatasourceDesc = QString(),
                          const QString& AAddSortField = QString(), bool ASortFieldSortUp = true);
    void MakeInvidSummaryTable(TQClass_QuarvoObject* QuarvoObject, quint8 INVIDType, const QString& INVID,
                               const TStringList& DATTYPESList, TQClass_PreSelection* PreSelection,
                               const QString& TableSelectionString, TSVO_InterpretationTypes Options,
                               TQClass_Table& ResultTable);
    // Removes the rows whose depth in ADepthToField lies outside the object's depth selection; nothing with field -1,
    // without object or without a depth selection.
    void CheckDepthSelection(int ADepthToField, TQClass_PreSelection* APreSelection,
                             TQClass_QuarvoObject* AQuarvoObject, TQClass_Table& AResultTable);

    // Sets the legend text of every macro of both lists (either may be none): the macro's text with the axis-field
    // macros ("$%MESPARAMLONG$" ..., "$%YAXISPARAMUNIT$") of the fields AXField and AYField of ATable replaced, then
    // translated over the first row of ATable, which an empty ATable without query first gets from the one-INVID
    // summary table of the data types. Nothing without an object.
    void FillLegendMacros(TQClass_QuarvoObject* QuarvoObject, const QString& AUnitSystem,
                          TQClass_QQSingleQuery* SourceSingleQuery, quint8 INVIDType, const QString& INVID,
                          const TStringList* DATTYPESList, TQClass_PreSelection* PreSelection, const QString& AXField,
                          const QString& AYField, TQClass_LegendMacros* LegendMacros,
                          TQClass_LegendMacros* SpecialMacros, TQClass_Table& ATable);

    // ---- chart data (TQ_MesdataInvidListCharts.cpp, TQ_MesdataInvidListHydro.cpp, TQ_MesdataInvidListSondi.cpp)
    // Every builder appends to the table it is given and never reads the database: the measurement data must be
    // loaded. Missing ids without a source query, an empty source or missing fields give no rows and no error. A
    // formula that cannot be calculated for a record, or gives a value that is not finite, drops that record; the
    // Schoeller, Stiff, box-plot, histogram and extended Durov builders also list it (text 6016) in the chart's
    // Protokoll. An error while one record is processed drops that record only. The cancel flag
    // (ProgressCancelled) ends the XY, circle and Schoeller loops; their points so far stay, unsorted.
    void MakeTriangleSerie(const TQChartLoaderSource& ASource, const QString& AUnitSystem, const QString& ALeftFormula,
                           const QString& AUpperFormula, const QString& ARightFormula, const QString& ATextMacro,
                           TQClass_LegendMacros* ALegendMacros, TQClass_Table* AResult) override;
    void MakeXYSerie(const TQChartLoaderSource& ASource, const QString& AUnitSystem, bool AIsDataSeqChart,
                     bool AIsDynamicMeasurementChart, TQClass_QDChartAxis* AXAxis, TQClass_QDChartAxis* AYAxis,
                     const QString& AXFormula, const QString& AYFormula, const QString& ATextMacro,
                     const QString& ASortField, TQClass_LegendMacros* ALegendMacros, TQClass_Table* AResult) override;
    void MakeCircleSerie(const TQChartLoaderSource& ASource, const QString& AUnitSystem,
                         TQClass_QDChartAxisCircle* AAxis, TQClass_AngleParam* AAngleParam, const QString& ATextMacro,
                         const QString& ASortField, TQClass_LegendMacros* ALegendMacros,
                         TQClass_Table* AResult) override;
    void MakeSchoellerSerie(const TQChartLoaderSource& ASource, const QString& AUnitSystem,
                            TQClass_QDChartSchoeller* AChart, TQClass_LegendMacros* ALegendMacros,
                            TQClass_Table* AResult) override;
    void MakeStiffChart(const TQChartLoaderSource& ASource, TQClass_QDChartStiff* AChart) override;
    void MakeGeneseSerie(const TQChartLoaderSource& ASource, const QString& AUnitSystem, const QString& ATextMacro,
                         TQClass_DiagParams* AParams, TQClass_LegendMacros* ALegendMacros,
                         TQClass_Table* AResult) override;
    void MakePiperSerie(const TQChartLoaderSource& ASource, const QString& AUnitSystem, const QString& ATextMacro,
                        TQClass_QDChartPiper* AChart, TQClass_LegendMacros* ALegendMacros,
                        TQClass_Table* AResult) override;
    void MakeDurovSerie(const TQChartLoaderSource& ASource, const QString& AUnitSystem, const QString& ATextMacro,
                        TQClass_DiagParams* AParams, TQClass_LegendMacros* ALegendMacros,
                        TQClass_Table* AResult) override;
    void MakeDurovNSerie(const TQChartLoaderSource& ASource, const QString& AUnitSystem, const QString& ATextMacro,
                         TQClass_QDChartDurovN* AChart, TQClass_LegendMacros* ALegendMacros,
                         TQClass_Table* AResult) override;
    void CalculateSingleChartsValues(const TQChartLoaderSource& ASource, TQClass_SingleChartParams* AParams,
                                     TQClass_Table* AResult) override;
    void MakeBoxplot(const TQChartLoaderSource& ASource, TQClass_QDChartBoxplot* AChart) override;
    void MakeHistogram(const TQChartLoaderSource& ASource, TQClass_QDChartHistogram* AChart) override;
    void MakeGrainSerie(TQClass_LoadedQuarvoObject* AObject, const QString& AUnitSystem, const QString& ADatabaseName,
                        const QString& AFrameObjectID, const QString& ATextMacro, TQClass_LegendMacros* ALegendMacros,
                        TQClass_Table* AResult, TQClass_GrainConfCurveAreas* ACurveAreas,
                        TQClass_PolyCurve* APolyCurve, bool ADrawSum) override;
    void AreaClassification_Piper(TQClass_DiagParams* APiper, TQClass_Record* AInputRecord, double& PlotX,
                                  double& PlotY) override;
    void AreaClassification_Durov(TQClass_DiagParams* ADurov, TQClass_Record* AInputRecord, double& PlotX,
                                  double& PlotY) override;
    // The grain-size analysis of the object's own id (caller owns); none as below.
    TQClass_GrainMain* GetGrainMain(TQClass_LoadedQuarvoObject* AObject) override;
    // The analysis read from the class XML in field AG78GRZResultIndex of the first loaded "G78" record of the id;
    // none without records, with an empty value or when the text cannot be read.
    std::unique_ptr<TQClass_GrainMain> GetGrainMain(const QString& INVID, int AG78GRZResultIndex);
    // Time-line points of one INVID: field 0 the time stamp, 1 the value (8 decimals; empty for a no-value point
    // with tlcop_AddNULLValuePoints), 2 the label, 5 the sample id (tlcop_AddSMPIDs). AOptions are the bits of
    // TTimeLineCalculationOptions. Records at the range ends take part.
    void CalcDataTimeLine(TQClass_LoadedQuarvoObject* AObject, const QString& AUnitSystem,
                          TQClass_QQSingleQuery* ASourceQuery, const QString& AFrameObjectType, int ADataSourceType,
                          const QString& AINVID, const TStringList& ADatTypes, TQClass_PreSelection* APreSelection,
                          bool AUseTimeRange, double AStartAbsolute, double AEndAbsolute, const QString& AFormula,
                          const QString& ATextMacro, TQClass_LegendMacros* ALegendMacros, TQ_Quarvo* ASpecialMacros,
                          TQClass_Table* AResult, int AOptions) override;
    // A depth profile of one parameter from measurement data of samples, filters or the object: field 0 the depth
    // (4 decimals when computed), 1 the value, 2 the label, 3 the angle; sorted by depth. APunktDarstellung: 1
    // middle, 2 top, else bottom of an interval.
    void MakeMesSondi(TQClass_QuarvoObject* AQuarvoObject, const QString& AMesParamName,
                      const QString& AOptionalZEndFieldName, const QString& AOptionalZBegFieldName,
                      const QString& AAngleParam, const QString& AOptionalLabelMacro,
                      TSV_DataSequenceSource ADataSequenceSource, const TStringList& AINVIDList,
                      const TStringList& ADATTYPESList, TQClass_PreSelection* APreSelection, quint8 APunktDarstellung,
                      TQClass_Table& ADestTable, TDataSeqDrawType ADrawType) override;
    // The same kind of profile from the frame query's result for the frame object.
    void MakeQuerySondi(TQClass_QuarvoObject* AQuarvoObject, TQClass_QQSingleQuery* ASourceSingleQuery,
                        TQQResultObjectType AActFrameObjectType, const QString& AActFrameObjectID,
                        const QString& AMesParamName, const QString& ADepthFieldName,
                        const QString& AOptionalZBegFieldName, const QString& AOptionalLabelMacro,
                        TQClass_PreSelection* APreSelection, TQClass_LegendMacros* ALegendMacros,
                        TQClass_Table& ADestTable) override;

    // ---- text macros (TQ_MesdataInvidListMacros.cpp)
    // Replaces the recognised statistic, unit and parameter-extension macros of AMacro (plain text, or RTF with
    // AsRTF, whose formatting around the macros is kept); macros not recognised stay unchanged. Database errors
    // while loading pass on.
    void MakeGrfText(TQClass_QuarvoObject* QuarvoObject, TQClass_Table* OptionalDataTable,
                     const QString& DatabaseName, const QString& AINVID, bool AsRTF, int TranslateLanguage,
                     QString& AMacro) override;

private:
    bool PrepareSummaryStructure(TQClass_QuarvoObject* QuarvoObject, int INVIDType, const TStringList& DATTYPESList,
                                 TSVO_InterpretationTypes Options, TIDO_Linker& Linker, TQClass_Table& ResultTable);
    bool AppendInvidRecords(TQClass_QuarvoObject* QuarvoObject, TIDO_Linker& Linker, const QString& INVID,
                            TQClass_PreSelection* PreSelection, TSVO_InterpretationTypes Options,
                            TQClass_Table& Table, const QString& ADatasourceDesc);
    bool JoinInvidRecords(TIDO_Linker& Linker, const QString& INVID, TQClass_PreSelection* PreSelection,
                          TSVO_InterpretationTypes Options, TQClass_Table& Table);
    void CalcComplexTable(const TQClass_MeasurementDataType& RootDataType, TQClass_DBData_Measurements& Measurements,
                          TQClass_PreSelection* PreSelection, TSVO_InterpretationTypes Options);
    void AddGroundDescriptionValues(TQClass_QuarvoObject& QuarvoObject, TIDO_Linker& Linker, const QString& INVID,
                                    const TQClass_Record& SourceRow, TSVO_InterpretationTypes Options,
                                    TQClass_Table& Table, const QString& ADatasourceDesc);
    // One macro's inner text evaluated; false when it is not recognised (it then stays in the text).
    bool EvaluateMacro(TQClass_QuarvoObject* QuarvoObject, TQClass_Table* OptionalDataTable,
                       const QString& DatabaseName, const QString& AINVID, int TranslateLanguage,
                       const QString& AInner, QString& AResult);
    // The value of a split macro (name and format part); false when it is not recognised.
    bool EvaluateMacroValue(TQClass_QuarvoObject* QuarvoObject, TQClass_Table* OptionalDataTable,
                            const QString& DatabaseName, const QString& AINVID, int TranslateLanguage,
                            const QString& AName, const QString& AFormat, QString& AValue);

    std::unique_ptr<TQClass_MeasurementDescription> FMesDescription;
};

// Appends a record taken out of its table to ATarget, whose child it then is (its parent link follows).
void MoveRecordTo(std::unique_ptr<TQ_Object> ARecord, TQClass_TableData& ATarget);

// The load options of an element's load mode.
TInvIDList_LoadOptions LoadOptionsOfMode(int ALoadMode);
// The options as the bits a frame query's result takes (bit n for the option of ordinal n).
int InterpretationOptionBits(TSVO_InterpretationTypes AOptions);

} // namespace quarvo
