// The measurement-data import job (class 1150, class file "QUARVO-MESIMPORTCFG" 1.1): its stored configuration is
// the data source settings (child 1), the measuring-point link (2), the parameter link (3), the options (4) and an
// optional fixed destination measuring point (5); a configuration file is loaded in whole or in parts. Beside it
// the job holds the run-time state of one run: the database, the measurement loader whose four formula events the
// job answers, the object cache, the results of InitializeFromParams, the counters and the protocol.
//
// InitializeFromParams reads an INI text (sections Params, DataSource, MesPointLink, ParameterLink, ImportOptions),
// opens the named database when the caller gives none, checks the data type, the import type and the import file
// and fills the children. Every problem becomes one line of the caller's error list, and the first one ends the
// reading; nothing raises but the read error of an existing CSV file that cannot be read and the class XML error
// of an older definition named by ImpCmdFile. The parameter text may carry a password: it is used to open the
// database and kept nowhere.
//
// A run builds the preview ImportData from an import table (BuildDataTypeImportData): the existing records that the
// rows touch are found (one bound select per distinct key, then a sorted search index), the values converted,
// validated and merged, and every preview record carries its import state and per-field states; nothing is written.
// ExecuteDataTypeImportData then writes the records in an import state in preview order (measurement records of one
// data type, or samples with their measurement records) and fills ImportProtocol. Cancelling stops after the
// current record; what was written stays. Database and object-layer errors pass to the caller after the busy window
// has stopped and the loaded records are freed. AddDataToArchive copies the measurement records of one object into
// another database through the same path.
//
// The import file is read by TQuarvoImportHelper (QuarvoImportHelper.h).
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"
#include "exchange/import/TQClass_StringSearchIDs.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "tables/TQClass_CalcFormulas.h"
#include "platform/EnumSet.h"
#include "platform/StringList.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QString>

#include <memory>
#include <vector>

namespace quarvo {

class TExtMemIniFile;
class TQClass_Database;
class TQClass_DBData_DataType;
class TQClass_FieldDef;
class TQClass_FieldDefs;
class TQClass_MeasurementDataType;
class TQClass_MesImport;
class TQClass_QMesImportRecordInfo;
class TQClass_ObjectTypeDefinitions;
class TQClass_QQQuery;
class TQClass_QuarvoObject;
class TAffineConstant;
class TQClass_QMesImportDataSourceLDM;
class TQClass_QMesImportMesPointLink;
class TQClass_QMesImportOptions;
class TQClass_QMesImportParameterLink;
class TQClass_Record;
class TMEMClass_MesValueExtension;
enum class TMesValueExtensionReadType : quint8;

// What a job imports: nothing chosen yet, measurement records of one data type, samples (with their records), new
// site objects of one object type, or the general data of the objects of a query.
enum class TQMesImportMode : quint8 {
    QMesImport_Undefined,
    QMesImportMesData_MesData,
    QMesImportMesData_Samples,
    QMesImportGenData_NewObjects,
    QMesImportGenData_UpdateObjects
};

// One import row holds a whole record (sdm), one value (ldm: the reader folds the rows of a record together), or
// the rows of the Octoware table format.
enum class TQMesImportFormat : quint8 { qmipfo_sdm, qmipfo_ldm, qmipfo_octoware };

// The parts of a configuration file that a load applies (bits 1, 2, 4, 8).
enum class TQMesImportLoadConfig : quint8 { qmilcfg_DataSource, qmilcfg_MesPointLinks, qmilcfg_ParameterLinks, qmilcfg_Options };
QUARVO_ENUM_RANGE(TQMesImportLoadConfig, qmilcfg_DataSource, qmilcfg_Options)
using TQMesImportLoadConfigs = EnumSet<TQMesImportLoadConfig>;
static_assert(TQMesImportLoadConfigs::ByteSize == 1);

// The progress of a build: the number of the record being built (from 1) and the number of import records.
using TQMesPreviewProgress = std::function<void(int ACurrent, int ACount)>;

// A further column of a long-data-model source that feeds a fact of the values' extensions: the fact's number and
// read type, and the line of a value's comment that holds the column's text ("NAME:text").
struct TQMesImportExtensionItem {
    int ExtIndex;
    TMesValueExtensionReadType Kind;
    int SourceIndex;
};
// The items of the further columns that the reader keeps as the import table's class data (a field-definition
// list) whose linked destination is one of the facts (by name, without regard to case); none for other tables.
std::vector<TQMesImportExtensionItem> MesImportExtensionItems(const TQClass_QMesImportParameterLink& ALinks,
                                                              const TQClass_Table& AImportTable);
// The facts of AItems from the lines of AComment into ATarget, each the text after the first ":" of its line:
// numbers and whole numbers only when they read as such (numbers written with "." as decimal point), texts as they
// are, dates and date-times read with ADateFormat and only when they give a valid date. Empty texts are passed
// over, and with AKeepStored so is a fact that ATarget holds already.
void ReadMesImportExtensionItems(const QString& AComment, const std::vector<TQMesImportExtensionItem>& AItems,
                                 const QString& ADateFormat, bool AKeepStored, TMEMClass_MesValueExtension& ATarget);

// The data source (class 1155): 1 TableName (the sheet or table read), 2 FirstLineHeader (true), 3 DateFormat (the
// locale's day-month-year order with its date separator), 4 ImportFormat (byte, qmipfo_sdm), child 5 OptionsLDM.
class TQClass_QMesImportDataSource : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QMesImportDataSource, TQ_Quarvo)
public:
    void InitProperties() override;

    QString TableName() const { return GetPVString(1); }
    void SetTableName(const QString& Value) { SetPVString(1, Value); }
    bool FirstLineHeader() const { return GetPVBoolean(2); }
    void SetFirstLineHeader(bool Value) { SetPVBoolean(2, Value); }
    QString DateFormat() const { return GetPVString(3); }
    void SetDateFormat(const QString& Value) { SetPVString(3, Value); }
    // A stored ordinal above the last member reads as that byte cast; callers compare with the members.
    TQMesImportFormat ImportFormat() const { return static_cast<TQMesImportFormat>(GetPVByte(4)); }
    void SetImportFormat(TQMesImportFormat Value) { SetPVByte(4, quint8(Value)); }
    TQClass_QMesImportDataSourceLDM* OptionsLDM() const;
};

// The text of the error that the parts of the import not built yet raise.
QString MeasurementImportNotAvailableText();

class TQClass_QMesImport : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_QMesImport, TQ_Quarvo)
public:
    ~TQClass_QMesImport() override;

    void InitProperties() override;
    // Creates the loaders, the object cache and the lists; the measurement loader's formula events answer here.
    void InitRuntime() override;
    // Text 3219 "Configuration".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 70; }
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;

    TQClass_QMesImportDataSource* DataSource() const;
    TQClass_QMesImportMesPointLink* MesPointLink() const;
    TQClass_QMesImportParameterLink* ParameterLink() const;
    TQClass_QMesImportOptions* Options() const;
    // Empty: each record goes to the measuring point its link gives; else every record goes to this INVID.
    QString DestinationMesPoint() const { return GetPVString(5); }
    void SetDestinationMesPoint(const QString& Value) { SetPVString(5, Value); }

    TQMesImportMode ImportMode() const { return FImportMode; }
    void SetImportMode(TQMesImportMode Value) { FImportMode = Value; }
    // 6125 for samples, 4143 for new objects, 4034 for updated objects, else 7125.
    quint16 MethodCaptionID() const;

    // Fills the job from the parameter text. Without ADatabase the database of key Database is opened with
    // Username and Password (failures add their lines, newest first, set AutomationErrorCode to 6 and end) and
    // handed back. The data type (DatType) must be a root data type of the database: unknown 6852, read-only or
    // hidden 6197; its tables are checked. ImpType ACC (file|table), DBF (table = file name) or CSV (first line is
    // a header, table = the separator ";" or ","), found with regard to case; others 7882. A missing import file
    // 3692. The links come from the older definition that ImpCmdFile names (not for COL), else from the sections;
    // the options from ImportOptions.
    void InitializeFromParams(TQClass_Database*& ADatabase, const QString& AParams, TStringList& AErrorMessages);
    // Takes an older definition over: its options, parameter assignments (factors in general notation) and
    // measuring-point assignments are added to the job's; nothing is cleared first.
    void AssignDefinitions(const TQClass_MesImport& MesImport);

    // ---- the preview. Without import table, with an unknown data type or a missing link column the preview is
    // empty. Records are matched with their existing records, converted, validated and counted; nothing is written.
    void BuildDataTypeImportData(TQClass_Database* ADatabase, TQClass_Table* AImportTable);
    // Sample mode: the sample fields that may be imported ("#" + name), from SampleTableStructure's grid fields for
    // the object type, without read-only fields.
    void PrepareSampleDataStructure(TQClass_Database& ADatabase, const QString& AObjectTypeDesc);
    // Set by the caller in sample mode; its presence switches the build and the execution to samples.
    TQClass_TableStructure* SampleTableStructure() const { return FSampleTableStructure.get(); }
    void SetSampleTableStructure(std::unique_ptr<TQClass_TableStructure> Value) { FSampleTableStructure = std::move(Value); }
    TStringList& SupportedSmpFields() { return FSupportedSmpFields; }

    // ---- matching of import records with the records in the database
    // The source-column indexes of the search key; whether existing records can be searched.
    bool PrepareSearchFields(const TQClass_MeasurementDataType& ADataType, const TQClass_Table& AImportTable);
    // [search-by ordinal and blank] INVID, blank, then the name, the id or the date (with time: yyyymmdd hh:nn).
    QString BuildSearchKey(const TQClass_MeasurementDataType& ADataType, const QString& AINVID,
                           const TQClass_Record& ARecord, bool AWithTime, bool AWithSearchBy) const;
    // Loads the records of the distinct keys of the import table into the job's entry of the data type: one
    // select on the register per key not searched before, then one load of the sample ids found.
    void LoadExistingRecords(const TQClass_MeasurementDataType& ADataType, const TQClass_Table& AImportTable,
                             int ALinkColumnIndex);
    // The search index over the loaded records of the data type; false (empty index) when nothing can be searched.
    bool BuildSearchIndex(const TQClass_MeasurementDataType& ADataType, const TQClass_Table& AImportTable,
                          TQClass_DBData_DataType*& AEntry);
    // The loaded record of the key of the import record; the first in sort order for a repeated key; none.
    TQClass_Record* FindExistingRecord(const TQClass_MeasurementDataType& ADataType, const TQClass_DBData_DataType& AEntry,
                                       const QString& AINVID, const TQClass_Record& ARecord) const;
    TQClass_StringSearchIDs* SearchIndex() const { return FSearchIndex.get(); }

    // ---- the object-type modes: the preview of new objects of the object type named by the parameter link, or of
    // the general data of the objects of QueryContent; without import table, definitions of the object type or,
    // when updating, QueryContent the preview is empty.
    void BuildObjectTypeImportData(TQClass_Database* ADatabase, TQClass_Table* AImportTable);
    // Writes the new objects (added to the project of CurrentProjectID and, with a result group, to the group) or
    // the updated general data (filled values overwritten only with qmirup_Replace); false when cancelled.
    bool ExecuteObjectTypeImportData(TQClass_Table* AImportTable, TQClass_QQQuery* AResultGroup);
    // The database's definitions when they know the object type; for new objects else the system library's when
    // they know it (the execution installs the type into the database); none without database.
    const TQClass_ObjectTypeDefinitions* GetImportObjectTypeDefinitions() const;

    // ---- the object-type update mode
    // The general data of the objects to update, each record with its project id at field index 4711 and its
    // object number at 4712; none before it is built.
    TQClass_Table* QueryContent() const { return FQueryContent.get(); }
    // Builds QueryContent once from the result objects of the query that are of the object type and whose general
    // data may be changed; nothing when it exists or the definitions do not know the object type. Cancellable.
    void CheckBuildQueryContent(TQClass_Database* ADatabase, const TQClass_QQQuery& AGQQuery);
    void SetQueryContent(std::unique_ptr<TQClass_Table> Value) { FQueryContent = std::move(Value); }
    // The measuring-point links replaced by those of the first 20 import records with a link value: each to the
    // first unused object whose general-data value equals it exactly, or to none. The links only show the user
    // which objects the first records update.
    void BuildObjectTypeLinkPreview(const TQClass_Table* AImportTable);
    // The non-empty values of the link column repeat (with regard to case); false without table or column.
    bool HasDuplicateObjectTypeLinkItems(const TQClass_Table* AImportTable) const;

    // ---- execution and protocol
    // Writes the preview records in an import state in preview order and fills ImportProtocol; false when
    // cancelled. The preview is consumed: a new run needs a new build.
    bool ExecuteDataTypeImportData(TQClass_Table* AImportTable);
    // The protocol of the preview without writing: header and the lines of each record, no closing line.
    void ProtocolPreview(TQClass_Table* AImportTable);
    // Copies the measurement records of the location, filter and sample tables of the source object to the
    // destination object's INVIDs in the destination database. The job is fresh per copy; its record options
    // decide how existing records are treated.
    void AddDataToArchive(TQClass_Database& ASourceDatabase, TQClass_Database& ADestinationDatabase,
                          TQClass_QuarvoObject& ASourceObject, TQClass_QuarvoObject& ADestinationObject);

    TQClass_Database* Database() const { return FDatabase; }
    // The database that the formula events read; set by every build.
    void SetDatabase(TQClass_Database* Value) { FDatabase = Value; }
    TQClass_DBData_Measurements* DBData_Measurements() const { return FDBData_Measurements.get(); }
    const QString& CurrentProjectID() const { return FCurrentProjectID; }
    void SetCurrentProjectID(const QString& Value) { FCurrentProjectID = Value; }
    // The INVID of the record whose formulas are being calculated.
    const QString& CurrentFormulaRecINVID() const { return FCurrentFormulaRecINVID; }
    void SetCurrentFormulaRecINVID(const QString& Value) { FCurrentFormulaRecINVID = Value; }
    TQMesPreviewProgress OnPreviewProgress;

    const QString& ParamsImportFile() const { return FParamsImportFile; }
    const QString& ParamsImportTable() const { return FParamsImportTable; }
    const QString& ParamsImpRepFile() const { return FParamsImpRepFile; }
    bool ParamsFirstLineHeader() const { return FParamsFirstLineHeader; }

    // The preview of the last build; none before one.
    TQClass_Table* ImportData() const { return FImportData.get(); }
    int CountNewRecords = 0;
    int CountUpdateRecords = 0;
    int CountKeepRecords = 0;
    int CountNoImportRecords = 0;
    // The parts of a configuration file that the import window applies; all four after creation.
    TQMesImportLoadConfigs LoadConfigs;
    const TStringList& ImportProtocol() const { return FImportProtocol; }
    // The parent sample id that every preview record gets; 0 for none.
    int PARSMPID = 0;

    // ---- the answers to the formula events of the measurement loader
    // The site object of the INVID, from the object cache (loaded when needed); none without database.
    TQ_Quarvo* GetQuarvoObject(const QString& AINVID);
    // The object type of the measuring point, kept at index 2 of its link record: read from the database once,
    // for an INVID of a project id and a four-digit object number. Empty without link record.
    QString GetQuarvoObjectDescriptor(const QString& AINVID);
    // The loaded record of the data type whose SMPID equals the import record's; none for an empty SMPID.
    TQClass_Record* GetOriginalRecord(const TQClass_Record* ACurrentMesRecord);
    // The loaded records of the related data type: its records of CurrentFormulaRecINVID are loaded once and
    // appended. None for an unknown data type or without database.
    TQ_Quarvo* GetDataTypeData(const QString& ARelatedDataTypeDescriptor);

private:
    // ---- the build
    void PrepareDataTypeStructure(const TQClass_MeasurementDataType& ADataType);
    void BuildDataTypeRecords(const TQClass_MeasurementDataType& ADataType, TQClass_Table& AImportTable,
                              int ALinkColumnIndex);
    // AExtensionItems null: the object-type modes, whose values carry no extensions.
    void TransferRecordValues(TQClass_Record& AImportRecord, TQClass_Record& APreviewRecord,
                              TQClass_QMesImportRecordInfo& AInfo, const TQClass_Table& AImportTable,
                              const std::vector<std::unique_ptr<TAffineConstant>>& AConverters,
                              const std::vector<int>& AFieldIndexes,
                              const std::vector<TQMesImportExtensionItem>* AExtensionItems);
    // The extension of the import value into the preview value at AFieldIndex.
    void TransferValueExtension(const TMEMClass_MesValueExtension& AExtension, TQClass_Record& APreviewRecord, int AFieldIndex,
                                const TQClass_QMesImportRecordInfo& AInfo,
                                const std::vector<TQMesImportExtensionItem>& AItems) const;
    void TransferValue(const QString& ASource, TQClass_Record& APreviewRecord, int AFieldIndex,
                       TQClass_QMesImportRecordInfo& AInfo, const TAffineConstant* AConverter,
                       const TQClass_FieldDef& ADestination, const TQClass_FieldDef* ASourceField);
    void CheckExistingSamples();
    bool SampleMatches(const TQClass_Record& APreviewRecord, const TQClass_Record& ASample) const;
    void ValidateRecordConditions(const TQClass_MeasurementDataType& ADataType);
    void ValidateImportValues(const TQClass_MeasurementDataType& ADataType);
    void CalculateRecordFormulas(const TQClass_MeasurementDataType& ADataType);
    void WriteChangeProtocol(const TQClass_MeasurementDataType& ADataType);
    void AddStateFields();
    void SetRecordStateColumns();
    // The site object of the INVID's first ten characters from the cache, loaded when needed, and its table of
    // the sample structure (created when needed); false when either cannot be had.
    bool SampleTableOf(const QString& AINVID, TQClass_QuarvoObject*& AObject, TQClass_Table*& ATable);

    // ---- the execution
    const TQClass_MeasurementDataType* LinkedDataType() const;
    void ProtocolHeader();
    void ProtocolRecord(int AIndex, int ASourceCount, const TQClass_Record& APreviewRecord, int AFirstParameter);
    void ProtocolClosing();
    // The preview's field types back from the linkable fields or, for fields that are none of them, from AOwnFields.
    void UndoPreviewAdaptations(const TQClass_FieldDefs* AOwnFields);
    void BuildObjectTypeRecords(TQClass_Table& AImportTable, const TQClass_ObjectTypeDefinitions& ADefinitions);
    bool ExecuteMeasurementRecords(const TQClass_MeasurementDataType& ADataType, int ASourceCount);
    bool ExecuteSamples(const TQClass_MeasurementDataType& ADataType, int ASourceCount);

    bool ReadImportFile(const TExtMemIniFile& AIni, TStringList& AErrorMessages);
    void ReadLinks(const TExtMemIniFile& AIni);
    void ReadDefinitionFile(const QString& AFileName);
    void ReadOptions(const TExtMemIniFile& AIni);

    TQMesImportMode FImportMode = TQMesImportMode::QMesImport_Undefined;
    TQClass_Database* FDatabase = nullptr;
    QString FDataTypeDesc;
    std::unique_ptr<TQClass_DBData_Measurements> FDBData_Measurements;
    std::unique_ptr<TQClass_QuarvoObjectsCache> FQuarvoObjectsCache;
    std::unique_ptr<TQClass_Table> FImportData;
    QString FCurrentFormulaRecINVID;
    QString FCurrentProjectID;
    QString FParamsImportFile;
    QString FParamsImportTable;
    QString FParamsImpRepFile;
    bool FParamsFirstLineHeader = false;
    TStringList FImportProtocol;
    std::unique_ptr<TQClass_TableStructure> FSampleTableStructure;
    std::unique_ptr<TQClass_Table> FQueryContent;
    TStringList FSupportedSmpFields;
    std::unique_ptr<TQClass_StringSearchIDs> FSearchIndex;
    int FSearchDate = -1;
    int FSearchTime = -1;
    int FSearchName = -1;
    int FSearchSmpID = -1;
    int FINVIDField = -1;
    int FINVIDMIField = -1;
    int FINVTYPEField = -1;
    int FSMPIDField = -1;
    int FPARSMPIDField = -1;
    int FSMPNAMEField = -1;
    int FSMPDATEField = -1;
    int FSMPTIMEField = -1;
    int FINVZBEGField = -1;
    int FINVZENDField = -1;
    int FINVNAMEField = -1;
};

// A filter of the preview that the import window offers: the state field, its value (0 with no field: all
// records) and the text number of the filter's name.
struct TQMesImportRecStateFilter {
    const char* FieldName;
    int Code;
    quint16 LongText;
};
// The nine filters in the order the window lists them.
extern const TQMesImportRecStateFilter QMesImportRecStateFilters[9];

// The state fields of the preview (text, length 5, caption 5990 "State").
inline const QString MesImportWriteStateField = QStringLiteral("MIMPRECWRISTATE");
inline const QString MesImportValidStateField = QStringLiteral("MIMPRECVALSTATE");
inline const QString MesImportUpdateStateField = QStringLiteral("MIMPRECUPDSTATE");
// The hidden values of an object-type update record and of QueryContent: the project id and the object number of
// the object it updates, beyond the fields.
inline constexpr int ProjectIdValueIndex = 4711;
inline constexpr int ObjectNumberValueIndex = 4712;

} // namespace quarvo
