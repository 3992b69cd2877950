/*
 * Loads the measurement records of a data type from the database into a table in memory and keeps
 * a collection of such entries that are found by descriptor. A load first reads the register,
 * which gives one record per register row and a map from sample id to record index, then reads the
 * data tables and merges their values into those records through the map. The map holds positions,
 * so sorting and regrouping wait until the last merge is done. Selections, offset depths, unit
 * conversion, interpretation and the depth sort then work on the finished records. A cancel seen
 * while reading or ordering empties the table and passes false up to the caller; a load that runs
 * through sets StateLoaded as its last step.
 */
#include "objects/measurements/TQClass_DBData_DataType.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "database/QDO_SQLClause.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfo.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_MesValueExtension.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Selectors.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/TQDO_CommandSetRecords.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DBData_DataType)
QUARVO_CLASS_IMPL(TQClass_DBData_DataTypes)

namespace {

// The table type of the measurement tables of a data type.
constexpr quint16 MeasurementTableType = 17;
// The table type of an object's sample table.
constexpr quint8 SampleTableType = 9;
// The object key (project and object number) at the start of an inventory id.
constexpr int ObjectKeyLength = 10;
// Ids per statement.
constexpr int IDBatchSize = 100;
// The fields of a loaded record that the register fills.
constexpr int LoadedINVID = 0;
constexpr int LoadedINVTYPE = 1;
constexpr int LoadedSMPID = 2;
constexpr int LoadedSMPNAME = 3;
constexpr int LoadedSMPDATE = 4;
constexpr int LoadedSMPTIME = 5;
constexpr int LoadedPARSMPID = 6;
constexpr int LoadedQUARVOGUID = 7;
// The last key column of an SDM table; the columns after it are parameters, loaded two places further on.
constexpr int SDMLastKeyColumn = 5;
// Column 6 of an SDM table, the first parameter, lands in loaded field 8, right after
// LoadedQUARVOGUID.
constexpr int SDMColumnShift = 2;
// The position of SMPDATE in a TAB01 row (the register's is 3, set by its structure's order).
constexpr int TAB01SMPDATE = 4;
// The name of the appended column that carries the end of a time range.
const QLatin1String RangeEndField("SMPDATE_RANGEEND");

// The system's definition of the data type, when there is one.
const TQClass_MeasurementDataType* SystemDataType(const QString& ADescriptor) {
    // Null both when no global description is set and when it has no such data type, so callers
    // test the result before they use a sort field or load options.
    return QuarvoMeasurementDescription ? QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(ADescriptor)
                                        : nullptr;
}

bool Cancelled() {
    return ProgressCancelled;
}

// Lets the progress window's cancel button be handled while a long read runs: the pending events are processed
// once the read has taken 100 ms, then at most once every 100 ms, and once more after the last row of a read that
// processed them, so that a read of many rows does not spend its time in the event loop and a short read does not
// paint the windows in the middle of its work.
class TEventPump {
public:
    // The first 100 ms count from construction, so the pump is created just before the loop it
    // serves.
    TEventPump() { FTimer.start(); }
    // Event handlers run here in the middle of a read, while the loaded table is still being
    // filled. A caller asks for a cancel right after this call, because a click on the button is
    // handled in here.
    void Poll() {
        if (FTimer.elapsed() < 100) return;
        QCoreApplication::processEvents();
        FPumped = true;
        // Restarted after the events are done, so the time the handlers took does not count
        // towards the next 100 ms.
        FTimer.restart();
    }
    void Finish() {
        if (FPumped) QCoreApplication::processEvents();
    }

private:
    QElapsedTimer FTimer;
    bool FPumped = false;
};

void ProgressStart(int AMax) {
    // Without an action object the load runs with no progress display; the other progress helpers
    // make the same test, so callers need none.
    if (QAction) QAction->Start(6573, AMax, {TQDActionOption::qdaOpt_AllowCancel});
}
void ProgressStop() {
    if (QAction) QAction->Stop();
}
void ProgressText(const QString& AText) {
    if (QAction) QAction->SetActionTxt(AText);
}
void ProgressPosition(int APosition) {
    if (QAction) QAction->SetPosition(APosition);
}

QString RecordCountText(const QString& ACaption, int ADone, int ACount) {
    return ACaption + QStringLiteral("...") + QStringLiteral("\r\n") + GetTextFmt(3293, {ADone, ACount});
}

// The condition with the time range on SMPDATE from the parameter column ADatePosition up to AEndPosition; as it is
// for an end position below 0.
TQDO_SQLClause WithTimeRange(const TQDO_SQLClause& ACondition, int ADatePosition, int AEndPosition) {
    if (AEndPosition < 0) return ACondition;
    return QDO_ClauseWithParameterRange(ACondition, QStringLiteral("SMPDATE"), ADatePosition, AEndPosition);
}

// Appends the parameter column of a time range (a copy of SMPDATE) and the one parameter record: the range's
// minimum at ADatePosition and its maximum at the new column. The position of that column.
int PrepareTimeRange(TQClass_Table& ATable, int ADatePosition, const TQClass_MesdataDataTypeInfo& ARange) {
    TQClass_FieldDefs& fields = *ATable.TableStructure()->GetFieldDefs();
    auto* end = fields.AddClassToCollection<TQClass_FieldDef>();
    end->AssignClass(fields.FieldDef(ADatePosition));
    // Named after the copy, so that the assignment cannot put the name of the source column back.
    end->SetField_Name(RangeEndField);
    const int endPosition = fields.Count() - 1;
    TQClass_Record& parameters = *ATable.AppendRecord();
    parameters.SetValueTimeStamp(ADatePosition, ARange.LoadMinDate());
    parameters.SetValueTimeStamp(endPosition, ARange.LoadMaxDate());
    return endPosition;
}

bool InTimeRange(const TQClass_MesdataDataTypeInfo* ARange) {
    // No settings at all count as no time range, so a caller may pass null. Where this answers
    // true, the settings can be dereferenced.
    return ARange && ARange->LoadMode() == TDataTypeLoadMode::dtlm_timerange;
}

// The ids of a batch condition of the data tables: sample ids or inventory ids, in parentheses.
TQDO_SQLClause DataIDCondition(const QStringList& AIDs, TMESLoadOptions AOptions) {
    TQDO_SQLClause clause;
    // Sample ids go into the clause as numbers, and a text that is not a number becomes 0.
    // Inventory ids stay text.
    if (AOptions.Contains(TMESLoadOption::mlopt_LoadSMPIds)) {
        QList<int> samples;
        samples.reserve(AIDs.size());
        for (const QString& id : AIDs) samples << id.toInt();
        clause = TQClass_MeasurementDescription::SQL_GetClauselSMPIDList(samples);
    } else {
        clause = TQClass_MeasurementDescription::SQL_GetClauselINVIDList(AIDs);
    }
    // The parentheses keep the whole id list one operand when a time range is added to the
    // condition.
    return QDO_ClauseInParentheses(clause);
}

// One data table read per batch.
struct TWorkTableDef {
    QString TableName;    // logical name, also the descriptor of its structure
    QString SQLTableName; // physical name
    // Set for tables other than TAB01 that have a structure, and null otherwise. The value merge
    // dereferences it without a test, so it may run only for such tables.
    std::unique_ptr<TMesValueExtensionItems> ExtensionItems;
    std::unique_ptr<TQClass_Table> ReadTable;
    // False when the database gave no structure for the table; no read command is made for it
    // then, and the load goes on without its values.
    bool HasStructure = false;
    // The position of the appended range end column in TAB01; it stays -1 without a time range and
    // for the other tables.
    int FieldIndexToDate = -1;
};

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// TQClass_DBData_DataType

TQClass_DBData_DataType::~TQClass_DBData_DataType() = default;

void TQClass_DBData_DataType::InitRuntime() {
    inherited::InitRuntime();
    // Both tables exist from here on, and the methods below dereference them without a test.
    FLoadedDataTypeTable = CreateRuntime<TQClass_Table>(this);
    FCalculatedComplexTable = CreateRuntime<TQClass_Table>(this);
    // Sorted lists that ignore duplicates: adding an id or a condition a second time leaves one
    // entry.
    for (auto* list : {&FSearchConditions, &FLoadedIDs}) {
        *list = std::make_unique<TStringList>();
        (*list)->SetSorted(true);
        (*list)->SetDuplicates(TDuplicates::dupIgnore);
    }
    StateLoaded = false;
}

void TQClass_DBData_DataType::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    auto* source = dynamic_cast<TQClass_DBData_DataType*>(Source);
    // A source of another class hands over what the base class takes and nothing more.
    if (!source) return;
    FDataTypeDesc = source->FDataTypeDesc;
    // The loaded state travels with the records assigned below, so the target counts as loaded
    // exactly when the source did. The info loader is not taken over; the target keeps its own or
    // has none.
    StateLoaded = source->StateLoaded;
    FSearchConditions->Assign(*source->FSearchConditions);
    FLoadedIDs->Assign(*source->FLoadedIDs);
    FLoadedDataTypeTable->AssignClass(source->FLoadedDataTypeTable.get());
    FCalculatedComplexTable->AssignClass(source->FCalculatedComplexTable.get());
}

void TQClass_DBData_DataType::InitializeDataType(const TQClass_MeasurementDataType& DataType,
                                                 bool AssignTableStructures) {
    FDataTypeDesc = DataType.Descriptor();
    // Without the structures the entry just knows its descriptor; the first load with ids then
    // builds the fields through the same method.
    if (AssignTableStructures) PrepareLoadedTable(DataType);
}

void TQClass_DBData_DataType::PrepareLoadedTable(const TQClass_MeasurementDataType& ADataType) {
    TQClass_TableStructure& structure = *FLoadedDataTypeTable->TableStructure();
    // The fields are built once, while there are none, so a second load keeps the structure and
    // any records in it. The first eight fields have to stand in the order of the Loaded
    // constants, since the register read writes to them by position.
    if (structure.GetFieldDefs()->Count() == 0) {
        ADataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable,
                                                        *structure.GetFieldDefs());
        // This decides the type of the loaded SMPDATE, which the register read later compares with
        // the type of the register's own column to choose a conversion.
        if (ADataType.INFO_UseTimeStamp()) structure.GetFieldDefs()->MES_ChangeSMPDateField(true);
    }
    // Unlike the fields, the description is written on every call, so name, descriptor and type
    // follow the data type passed last.
    TQClass_TableDescription& description = *structure.GetDescription();
    description.DisplayName_LocalizeStrings()->SetupNew(ADataType.DisplayNameCLDefault());
    description.SetTab_Desc(ADataType.Descriptor());
    description.SetTab_Type(MeasurementTableType);
}

bool TQClass_DBData_DataType::LoadDataType(TQClass_Database& ADatabase, const TQClass_MeasurementDataType& ADataType,
                                           const QString& AInvid, TMESLoadOptions AMESLoadOptions,
                                           const TQClass_MesdataDataTypeInfo* ARangeSettings,
                                           const TQClass_Selectors* ASelectors, const QString& AUnitSystem) {
    // One id takes the same path as a list. A text with a wildcard is also passed this way,
    // because wildcards are accepted for a list of one id.
    TStringList ids;
    ids.Add(AInvid);
    return LoadDataType(ADatabase, ADataType, ids, AMESLoadOptions, ARangeSettings, ASelectors, AUnitSystem);
}

bool TQClass_DBData_DataType::LoadDataType(TQClass_Database& ADatabase, const TQClass_MeasurementDataType& ADataType,
                                           const TStringList& AIDs, TMESLoadOptions AMESLoadOptions,
                                           const TQClass_MesdataDataTypeInfo* ARangeSettings,
                                           const TQClass_Selectors* ASelectors, const QString& AUnitSystem) {
    // A descriptor set earlier stays, even when the data type passed here has another one.
    if (FDataTypeDesc.isEmpty()) FDataTypeDesc = ADataType.Descriptor();
    TQClass_MesdataDataTypeInfo* statistics = FDataTypeInfoLoader ? FDataTypeInfoLoader->DataTypeInfo() : nullptr;
    if (statistics) {
        // With an info loader its own settings replace the caller's ARangeSettings, so the time
        // range comes from the same object that receives the statistics.
        ARangeSettings = statistics;
        statistics->StartLoadTime = Now();
        statistics->StartFreeMem = GetFreeAddressSpace();
        statistics->StartUsedMem = GetAllocatedMemory();
    }
    if (!LoadRecords(ADatabase, ADataType, AIDs, AMESLoadOptions, ARangeSettings)) {
        // A cancelled load leaves no records. The info loader goes too, unless the load came from
        // a changed interval: then its settings are kept for the next attempt. Removing the loader
        // also destroys the object behind statistics, so nothing may use that pointer after this
        // call.
        UnLoadMesdataDataType(!AMESLoadOptions.Contains(TMESLoadOption::mlopt_IntervalChanged));
        return false;
    }
    TQClass_Table& loaded = *FLoadedDataTypeTable;
    // Selections run before the depth calculation and the unit conversion, so their expressions
    // meet the values as they were read.
    if (ASelectors) {
        const TQDOBASDatabase& connection = ADatabase.Connection();
        for (int i = 0; i < ASelectors->Count(); ++i) {
            const TQClass_Selector* selector = ASelectors->Selector(i);
            if (!selector) continue;
            // A selector without a selection object applies to every data type; one with an object
            // applies only when that names this descriptor, in any case of letters.
            if (!selector->SelectionObject().isEmpty() && !SameText(selector->SelectionObject(), ADataType.Descriptor()))
                continue;
            loaded.MakeSelection(selector->Expression(), connection.MultiJoker(), connection.SingleJoker());
        }
    }
    const bool offsets = ADataType.MESPARAM_DATTYPE_HasOffsetField();
    if (offsets) {
        // The cache lives for this one calculation, so the objects it opens are released before
        // the units are converted.
        auto cache = CreateRoot<TQClass_QuarvoObjectsCache>();
        CalculateOffsetDepths(ADatabase, ADataType, *cache);
    }
    // Converts after the offset depths are in place: their formula works with the stored units and
    // divides by a fixed 100.
    if (!AUnitSystem.isEmpty()) loaded.UNITSYSTEM_ConvertValues(AUnitSystem, {});
    if (AMESLoadOptions.Contains(TMESLoadOption::mlopt_InterpreteNumeric)) loaded.MakeMesLoadInterpretation();
    // Sorts by the depth values as they stand after calculation and conversion. It applies to data
    // types with an offset field, whose depths were filled just above.
    if (AMESLoadOptions.Contains(TMESLoadOption::mlopt_SortByDepth) && offsets) {
        const int depth = ADataType.MESPARAM_DATTYPE_FindDEPTHFieldIndex();
        if (depth >= 0) loaded.SortByField(depth, -1, false, false);
    }
    if (statistics) {
        statistics->EndLoadTime = Now();
        statistics->EndUsedMem = GetAllocatedMemory();
        // Counts the records that are left after the selections, not all those that were read.
        statistics->CalculateRecordStatistic(FLoadedDataTypeTable->RecordCount());
    }
    StateLoaded = true;
    return true;
}

void TQClass_DBData_DataType::CalculateOffsetDepths(TQClass_Database& ADatabase,
                                                    const TQClass_MeasurementDataType& ADataType,
                                                    TQClass_QuarvoObjectsCache& ACache) {
    TQClass_Table& loaded = *FLoadedDataTypeTable;
    const int offset = ADataType.MESPARAM_DATTYPE_GetOffsetFieldIndex();
    const int depth = ADataType.MESPARAM_DATTYPE_FindDEPTHFieldIndex();
    const int invid = loaded.FindFieldIndex(QStringLiteral("INVID"));
    // Without an offset, a depth or an INVID column there is nothing to calculate, and the loaded
    // depths stay as they are.
    if (offset < 0 || depth < 0 || invid < 0) return;
    TLTO_TabSet samplesOnly;
    samplesOnly.Include(SampleTableType);
    // The objects by the object key of the INVID; one that cannot be opened is tried once.
    QHash<QString, TQClass_QuarvoObject*> objects;
    // The depth of a record is the start of its sample plus the offset divided by 100: with
    // INVZBEG 12.5 and an offset of 40 the depth becomes 12.9. The sample is found by the full
    // INVID in the sample table of the object whose key starts that id. Records without an object,
    // a sample table or a matching sample keep the depth they had.
    for (int r = 0; r < loaded.RecordCount(); ++r) {
        TQClass_Record& record = *loaded.GetRecord(r);
        const QString id = record.GetValue(invid);
        const QString key = id.left(ObjectKeyLength);
        auto found = objects.find(key);
        if (found == objects.end()) {
            TQClass_QuarvoObject* object = nullptr;
            try {
                object = ACache.FormelQuarvoObjectNeeded(ADatabase, key, samplesOnly);
            } catch (const EQuarvoError&) {
                object = nullptr;
            }
            // A null is stored as well. Without it, each record of an object that cannot be opened
            // would try to open it again.
            found = objects.insert(key, object);
        }
        const TQClass_Table* samples = found.value() ? found.value()->TABLES_FindTableByType(SampleTableType) : nullptr;
        if (!samples) continue;
        const int sampleINVID = samples->FindFieldIndex(QStringLiteral("INVID"));
        const int sampleINVZBEG = samples->FindFieldIndex(QStringLiteral("INVZBEG"));
        if (sampleINVID < 0 || sampleINVZBEG < 0) continue;
        for (int s = 0; s < samples->RecordCount(); ++s) {
            const TQClass_Record& sample = *samples->GetRecord(s);
            // The first sample with this INVID decides, and the search stops there.
            if (sample.GetValue(sampleINVID) != id) continue;
            const double value = sample.GetValueReal(sampleINVZBEG) + record.GetValueReal(offset) / 100.0;
            // A sum that is not a finite number is not written, so the loaded depth survives it.
            if (std::isfinite(value)) record.SetValueReal(depth, value);
            break;
        }
    }
}

void TQClass_DBData_DataType::InitDataTypeInfoLoader(const TQClass_MeasurementDataType& DataType,
                                                     TQClass_Database& Database, const TStringList& IDs) {
    // The first call wins: later calls change neither the ids nor the limits until an unload has
    // removed the loader.
    if (FDataTypeInfoLoader) return;
    FDataTypeInfoLoader = CreateRuntime<TQClass_MesdataDataTypeInfoLoader>(this);
    // The loader keeps the addresses of the data type and the database, so both have to outlive
    // it.
    FDataTypeInfoLoader->DataType = &DataType;
    FDataTypeInfoLoader->Database = &Database;
    TQClass_MesdataDataTypeInfo& info = *FDataTypeInfoLoader->DataTypeInfo();
    info.SetUseTimeStamp(DataType.INFO_UseTimeStamp());
    for (int i = 0; i < IDs.Count(); ++i) info.IDs()->Add(IDs[i]);
    // The record limit and the frequency setting come from the system's definition, not from the
    // data type passed in. Without a definition or its load options the info keeps its defaults.
    if (const TQClass_MeasurementDataType* system = SystemDataType(DataType.Descriptor())) {
        if (const TQClass_MeasurementDataTypeLoadOptions* options = system->LoadOptions()) {
            info.SetRecordLoadMax(options->InitiallyRecordCount());
            info.BuildMesFrequency = options->BuildMesFrequency();
        }
    }
}

bool TQClass_DBData_DataType::LoadRecords(TQClass_Database& ADatabase, const TQClass_MeasurementDataType& ADataType,
                                          const TStringList& AIDs, TMESLoadOptions AMESLoadOptions,
                                          const TQClass_MesdataDataTypeInfo* ARangeSettings) {
    // An empty list is a complete load of nothing: the answer is true and the database is not
    // touched.
    if (AIDs.Count() == 0) return true;
    ADatabase.MEASUREMENTS_CheckDataTypeStructures(ADataType);
    PrepareLoadedTable(ADataType);

    TQDOBASDatabase& connection = ADatabase.Connection();
    // The first id alone decides about wildcard mode, which is enough because the register read
    // refuses a wildcard there when the list holds more than one id.
    const bool wildcard = connection.QDO_StringContainsWildCard(AIDs[0]);
    ProgressStart(AIDs.Count());
    // The guard ends the progress on every way out, including a cancel and an exception.
    const auto stop = qScopeGuard([] { ProgressStop(); });

    QHash<int, int> idColl;
    if (!LoadMESREG(ADatabase, ADataType, AIDs, idColl, AMESLoadOptions, ARangeSettings)) return false;
    TQClass_Table& loaded = *FLoadedDataTypeTable;
    // No register record means there is no record a value could go into, so the data tables are
    // not read.
    if (loaded.RecordCount() == 0) return true;

    // The ids of the data tables: in wildcard mode those the register gave, each once, in record order.
    QStringList ids;
    // The data tables are read by exact ids, so a pattern is replaced by the ids it matched. If it
    // found records of A, A and B, the list becomes A, B. In sample id mode the list holds sample
    // ids instead, matching the condition built from it.
    if (wildcard) {
        const int field = AMESLoadOptions.Contains(TMESLoadOption::mlopt_LoadSMPIds) ? LoadedSMPID : LoadedINVID;
        QSet<QString> seen;
        for (int r = 0; r < loaded.RecordCount(); ++r) {
            const QString id = loaded.GetRecord(r)->GetValue(field);
            if (!seen.contains(id)) {
                seen.insert(id);
                ids << id;
            }
        }
    } else {
        ids.reserve(AIDs.Count());
        for (int i = 0; i < AIDs.Count(); ++i) ids << AIDs[i];
    }
    // The order comes last because idColl points at records by index; a sort before the merge
    // would send values into the wrong records.
    if (!ReadDataTables(ADatabase, ADataType, ids, idColl, AMESLoadOptions, ARangeSettings)) return false;
    return ApplyFinalOrder(ADataType, ids, AMESLoadOptions);
}

bool TQClass_DBData_DataType::LoadMESREG(TQClass_Database& Database, const TQClass_MeasurementDataType& DataType,
                                         const TStringList& IDs, QHash<int, int>& IDColl,
                                         TMESLoadOptions MESLoadOptions,
                                         const TQClass_MesdataDataTypeInfo* DataTypeInfo) {
    TQDOBASDatabase& connection = Database.Connection();
    // A pattern is accepted only as the single entry of the list. Only the first id is tested
    // here, in line with the test that switches on wildcard mode.
    if (IDs.Count() > 1 && connection.QDO_StringContainsWildCard(IDs[0]))
        throw Exception(QStringLiteral("Internal Error: 515A/150212"));
    TQClass_Table& loaded = *FLoadedDataTypeTable;
    // A direct call, without LoadRecords before it, may find a table without fields. The fields
    // have to exist before the SMPDATE definition is looked up by position below.
    if (loaded.TableStructure()->GetFieldDefs()->Count() == 0) PrepareLoadedTable(DataType);

    auto register_ = CreateRoot<TQClass_Table>();
    // Without a structure for the register nothing can be read; the loaded table stays as it is
    // and the answer is still true.
    if (!Database.TABLE_SetStructureFromDatabaseStructure(QStringLiteral("MESREG"), *register_)) return true;
    TQClass_FieldDefs& regFields = *register_->TableStructure()->GetFieldDefs();
    // The registered register keeps SMPDATE a date field after its column became a time stamp: the time of day
    // of a data type with time stamps is read as the record writer writes it.
    if (const int date = regFields.FindFieldIndex(QStringLiteral("SMPDATE"));
        DataType.INFO_UseTimeStamp() && date >= 0 && !regFields.FieldDef(date)->IsTimeStampField())
        regFields.MES_ChangeSMPDateField(true);
    const int regINVID = regFields.FindFieldIndex(QStringLiteral("INVID"));
    const int regINVTYPE = regFields.FindFieldIndex(QStringLiteral("INV_TYPE"));
    const int regSMPID = regFields.FindFieldIndex(QStringLiteral("SMPID"));
    const int regSMPNAME = regFields.FindFieldIndex(QStringLiteral("SMPNAME"));
    const int regSMPDATE = regFields.FindFieldIndex(QStringLiteral("SMPDATE"));
    const int regSMPTIME = regFields.FindFieldIndex(QStringLiteral("SMPTIME"));
    const int regPARSMPID = regFields.FindFieldIndex(QStringLiteral("PARSMPID"));
    const int regQUARVOGUID = regFields.FindFieldIndex(QStringLiteral("QUARVOGUID"));

    const bool timeRange = InTimeRange(DataTypeInfo);
    int rangeEnd = -1;
    if (timeRange) {
        // This adds the range end column to the structure and notes its position. The record it
        // appends is dropped at once, since the batch loop writes the parameters afresh.
        rangeEnd = PrepareTimeRange(*register_, regSMPDATE, *DataTypeInfo);
        register_->ClearRecords();
    }

    QString order = QStringLiteral("INVID,SMPDATE");
    QString timeOrder = QStringLiteral(",SMPTIME");
    const TQClass_MeasurementDataType* system = SystemDataType(DataType.Descriptor());
    // The direction of the date order comes from the system's definition: with a sort field that
    // runs down, a data type without time stamps is read by INVID,SMPDATE DESC,SMPTIME DESC.
    if (system && !system->SortField().isEmpty() && system->SortFieldDown()) {
        order = QStringLiteral("INVID,SMPDATE DESC");
        timeOrder = QStringLiteral(",SMPTIME DESC");
    }
    // With time stamps SMPDATE already carries the time of day, so SMPTIME is left out of the
    // order.
    if (!DataType.INFO_UseTimeStamp()) order += timeOrder;

    const bool loadedTimeStamp = loaded.TableStructure()->GetFieldDefs()->FieldDef(LoadedSMPDATE)->IsTimeStampField();
    const bool registerTimeStamp = regFields.FieldDef(regSMPDATE)->IsTimeStampField();
    const QString prefixTable = connection.QDO_GetPrefixTabName(QStringLiteral("MES_MESREG"));
    const QString objectText = MesLoadTexts::Object + QLatin1Char(' ');
    bool cancelled = false;
    TEventPump events;
    // 250 ids give three reads, of 100, 100 and 50 ids. The loop also ends when the row loop
    // inside has noted a cancel.
    for (int start = 0; start < IDs.Count() && !cancelled; start += IDBatchSize) {
        QStringList batch;
        for (int i = start; i < std::min(IDs.Count(), start + IDBatchSize); ++i) batch << IDs[i];
        const TQDO_SQLClause condition =
            WithTimeRange(Database.MEASUREMENTS_GetIDConditionMESREG(batch, DataType.Descriptor(), MESLoadOptions),
                          regSMPDATE, rangeEnd);
        // Clearing takes away the rows of the batch before and the parameter record with them, so
        // a time range needs its two bounds written again for each batch.
        register_->ClearRecords();
        if (timeRange) {
            TQClass_Record& parameters = *register_->AppendRecord();
            parameters.SetValueTimeStamp(regSMPDATE, DataTypeInfo->LoadMinDate());
            parameters.SetValueTimeStamp(rangeEnd, DataTypeInfo->LoadMaxDate());
        }
        connection.ReadTableContentRecID(prefixTable, QStringLiteral("*"), condition, order, *register_, -1,
                                         {TReadTableContentOption::rtcoo_AllowAlternateOrder});
        for (int r = 0; r < register_->RecordCount(); ++r) {
            const TQClass_Record& row = *register_->GetRecord(r);
            TQClass_Record& record = *loaded.AppendRecord();
            record.SetValue(LoadedINVID, row.GetValue(regINVID));
            record.SetValue(LoadedINVTYPE, row.GetValue(regINVTYPE));
            record.SetValue(LoadedSMPID, row.GetValue(regSMPID));
            record.SetValue(LoadedSMPNAME, row.GetValue(regSMPNAME));
            // Equal types copy the text. A date read into a time stamp field is converted; a time
            // stamp read into a date field loses its time of day, and an empty one is skipped so
            // that the loaded field stays empty rather than getting a converted date.
            if (loadedTimeStamp == registerTimeStamp)
                record.SetValue(LoadedSMPDATE, row.GetValue(regSMPDATE));
            else if (loadedTimeStamp)
                record.SetValueTimeStamp(LoadedSMPDATE, row.GetValueDate(regSMPDATE));
            else if (!row.GetValueEmpty(regSMPDATE))
                record.SetValueDate(LoadedSMPDATE, DateOf(row.GetValueTimeStamp(regSMPDATE)));
            record.SetValue(LoadedSMPTIME, row.GetValue(regSMPTIME));
            // PARSMPID and QUARVOGUID may be absent from the register's structure; the loaded
            // fields then stay empty.
            if (regPARSMPID >= 0) record.SetValue(LoadedPARSMPID, row.GetValue(regPARSMPID));
            if (regQUARVOGUID >= 0) record.SetValue(LoadedQUARVOGUID, row.GetValue(regQUARVOGUID));
            // Maps the sample id to the index of the record just appended. If an id comes twice,
            // the later record replaces the earlier one in the map and receives the values. The
            // indexes hold as long as no record is deleted or moved.
            IDColl.insert(row.GetValueInt(regSMPID), loaded.RecordCount() - 1);
            events.Poll();
            // This leaves the row loop only; the flag ends the outer loop and leads to the
            // clean-up below.
            if (Cancelled()) {
                cancelled = true;
                break;
            }
        }
        const int done = std::min(IDs.Count(), start + IDBatchSize);
        ProgressText(objectText + GetTextFmt(1707, {done, IDs.Count()}));
        ProgressPosition(done);
    }
    if (!cancelled) events.Finish();
    if (cancelled) {
        // Records and map are emptied together, because the indexes would otherwise point into a
        // table without records.
        loaded.ClearRecords();
        IDColl.clear();
        return false;
    }
    return true;
}

bool TQClass_DBData_DataType::ReadDataTables(TQClass_Database& ADatabase, const TQClass_MeasurementDataType& ADataType,
                                             const QStringList& AIDs, const QHash<int, int>& AIDColl,
                                             TMESLoadOptions AMESLoadOptions,
                                             const TQClass_MesdataDataTypeInfo* ARangeSettings) {
    TQDOBASDatabase& connection = ADatabase.Connection();
    TQClass_Table& loaded = *FLoadedDataTypeTable;
    const int loadedFieldCount = loaded.TableStructure()->GetFieldDefs()->Count();
    const bool sdm = ADataType.Option_SDM();
    const bool extensions = AMESLoadOptions.Contains(TMESLoadOption::mlopt_LoadExtMesVal);
    const bool timeRange = InTimeRange(ARangeSettings);

    enum { TAB01, TAB02, VAL01, TXT01, DAT01, WorkTableCount };
    const QString names[WorkTableCount] = {ADataType.INFO_TableTab01(), ADataType.INFO_TableTab02(),
                                           ADataType.INFO_TableTabVal(), ADataType.INFO_TableTabTxt(),
                                           ADataType.INFO_TableTabDat()};
    TWorkTableDef work[WorkTableCount];
    // All five tables are prepared, whichever of them the storage form reads later; the batches
    // reuse these tables and structures.
    for (int w = 0; w < WorkTableCount; ++w) {
        work[w].TableName = names[w];
        work[w].SQLTableName = connection.QDO_GetPrefixTabName(QStringLiteral("MES_") + names[w]);
        work[w].ReadTable = CreateRoot<TQClass_Table>();
        work[w].HasStructure = ADatabase.TABLE_SetStructureFromDatabaseStructure(names[w], *work[w].ReadTable);
        // TAB01 holds one column per parameter and is merged by position. The others hold one
        // value per row and need the mapping that tells which column carries the sample, the
        // parameter and the value.
        if (w != TAB01 && work[w].HasStructure) {
            work[w].ExtensionItems = std::make_unique<TMesValueExtensionItems>();
            ADatabase.MEASUREMENTS_CMD_LDMMapping(names[w], *work[w].ExtensionItems);
        }
    }
    if (timeRange && work[TAB01].HasStructure)
        work[TAB01].FieldIndexToDate = PrepareTimeRange(*work[TAB01].ReadTable, TAB01SMPDATE, *ARangeSettings);

    // Leads from a parameter number to the field of the loaded table that takes its values.
    QHash<quint32, int> paramIDs;
    ADataType.FIELDDEFS_GetParamIDMap(paramIDs);

    // The SDM merge: every value of a parameter column into the record of the row's sample.
    auto mergeTab01 = [&](const TQClass_Table& ATable) {
        const int smpid = ATable.FindFieldIndex(QStringLiteral("SMPID"));
        const int columns = ATable.TableStructure()->GetFieldDefs()->Count();
        for (int r = 0; r < ATable.RecordCount(); ++r) {
            if (Cancelled()) return false;
            const TQClass_Record& row = *ATable.GetRecord(r);
            // A row whose sample has no loaded record is skipped, such as one that the register
            // read left out.
            const auto found = AIDColl.constFind(row.GetValueInt(smpid));
            if (found == AIDColl.constEnd()) continue;
            TQClass_Record& record = *loaded.GetRecord(found.value());
            // Starts behind the key columns and stops at whichever table ends first, so surplus
            // columns on either side are ignored.
            for (int p = SDMLastKeyColumn + 1; p < columns && p + SDMColumnShift < loadedFieldCount; ++p) {
                // The range end column is part of the read table's structure but holds no
                // parameter; without this test it would be merged as one.
                if (p == work[TAB01].FieldIndexToDate) continue;
                const QString value = row.GetValue(p);
                // An empty value is not written, so it cannot blank what another row of the same
                // sample has set.
                if (!value.isEmpty()) record.SetValue(p + SDMColumnShift, value);
            }
        }
        return true;
    };
    // The LDM merge (also of the SDM extension rows): one value per row, the first one of a record and parameter
    // wins; with extensions its facts go into the value's extension.
    auto mergeValues = [&](const TWorkTableDef& AWork) {
        const TQClass_Table& table = *AWork.ReadTable;
        const TMesValueExtensionItems& items = *AWork.ExtensionItems;
        // A table whose mapping lacks the sample, parameter or value column adds nothing. That is
        // not a cancel, so the answer is true and the load goes on.
        if (items.SMPIDIndex < 0 || items.PARAMDESCIndex < 0 || items.VALUEIndex < 0) return true;
        const bool copyExtensions = extensions && items.Count() > 0;
        TQClass_Record* record = nullptr;
        QString lastSample;
        bool first = true;
        for (int r = 0; r < table.RecordCount(); ++r) {
            if (Cancelled()) return false;
            const TQClass_Record& row = *table.GetRecord(r);
            bool ok = false;
            // The parameter number is the five characters from position 3: in ABC00042 they are
            // 00042, which gives 42. A row whose characters are no number, or one below 1, is
            // passed over.
            const int paramID = row.GetValue(items.PARAMDESCIndex).mid(3, 5).toInt(&ok);
            if (!ok || paramID < 1) continue;
            const auto column = paramIDs.constFind(quint32(paramID));
            if (column == paramIDs.constEnd()) continue;
            const QString sample = row.GetValue(items.SMPIDIndex);
            // The rows come ordered by SMPID, so one lookup serves all rows of a sample. Another
            // order would cost more lookups but give the same result. The first flag forces a
            // lookup for the first row even when its sample text is empty.
            if (first || sample != lastSample) {
                first = false;
                lastSample = sample;
                const auto found = AIDColl.constFind(sample.toInt());
                record = found == AIDColl.constEnd() ? nullptr : loaded.GetRecord(found.value());
            }
            if (!record) continue;
            const int field = column.value();
            if (record->GetValueEmpty(field)) record->SetValue(field, row.GetValue(items.VALUEIndex));
            // A filled field still goes on to the extension step: in an SDM load TAB01 has set the
            // value already, and the TAB02 row adds its facts to it. A field without a value gets
            // no extension.
            if (!copyExtensions || record->GetValueEmpty(field)) continue;
            bool written = false;
            for (int i = 0; i < items.Count(); ++i) {
                const TMesValueExtensionItem* item = items.At(i);
                const QString value = row.GetValue(item->MVExt_Index);
                if (value.isEmpty()) continue;
                // A 0 in an integer column counts as not set, so it creates no extension.
                if (item->MVExt_Read == TMesValueExtensionReadType::mvert_integer && value == QLatin1String("0"))
                    continue;
                record->GetValueExtWrite(field)->SetExtensionValue(item->MVExt_Value, value);
                written = true;
            }
            if (!written) record->ValueExtClear(field);
        }
        return true;
    };

    const QString readData = MesLoadTexts::ReadData;
    const int recordCount = loaded.RecordCount();
    // the progress counts register records: those of the ids of the batches read so far
    const int idField = AMESLoadOptions.Contains(TMESLoadOption::mlopt_LoadSMPIds) ? LoadedSMPID : LoadedINVID;
    QHash<QString, int> recordsOfID;
    // Counts how many register records belong to each id, since one inventory id can have many.
    // The batches below look up their share here.
    for (int r = 0; r < recordCount; ++r) ++recordsOfID[loaded.GetRecord(r)->GetValue(idField)];
    int merged = 0;
    for (int start = 0; start < AIDs.size(); start += IDBatchSize) {
        const QStringList batch = AIDs.mid(start, IDBatchSize);
        const TQDO_SQLClause condition = DataIDCondition(batch, AMESLoadOptions);
        // The command set is built anew for each batch, while the read tables it fills live in
        // work and are used again.
        TQDO_DF_ReadCommandSet2 set;
        QList<int> reads;
        auto addRead = [&](int AWork, const QString& AOrder, int ARangeEnd) {
            TWorkTableDef& def = work[AWork];
            // Emptied before the structure test, so no rows of the previous batch can be merged a
            // second time.
            def.ReadTable->ClearRecords();
            if (!def.HasStructure) return;
            if (AWork == TAB01 && def.FieldIndexToDate >= 0) {
                TQClass_Record& parameters = *def.ReadTable->AppendRecord();
                parameters.SetValueTimeStamp(TAB01SMPDATE, ARangeSettings->LoadMinDate());
                parameters.SetValueTimeStamp(def.FieldIndexToDate, ARangeSettings->LoadMaxDate());
            }
            auto owned = std::make_unique<TQDO_DF_ReadCommand2>();
            // The raw pointer is taken before the move: the set owns the command from the next
            // step on, and the fields are filled in through this pointer.
            TQDO_DF_ReadCommand2* command = owned.get();
            set.CommandSet.Add(std::move(owned));
            QString sql;
            connection.QDO_CreateSimpleSelect(QDO_SQLName(def.SQLTableName), false, QStringLiteral("*"),
                                              WithTimeRange(condition, TAB01SMPDATE, ARangeEnd).Text(), AOrder, sql);
            command->SQLCmd = sql;
            // Only the values of the id condition go here; the bounds of a time range stand in the
            // parameter record appended above.
            command->ClauseValues = condition.Values();
            command->RecIDField = -1;
            command->ReadColumns = def.ReadTable->TableStructure()->GetFieldDefs()->Count();
            // The command points at the table without owning it; work is declared outside the
            // batch loop and so outlives the set.
            command->FTable = def.ReadTable.get();
            command->CommandOptions = {TReadTableContentOption::rtcoo_AllowAlternateOrder};
            reads << AWork;
        };
        // SDM reads TAB01 with the time range in its condition, and TAB02 only when extensions are
        // wanted. The other form reads its three value tables by id alone; rows of samples outside
        // the range fall away in the merge, as the register read gave them no record.
        if (sdm) {
            addRead(TAB01, QString(), work[TAB01].FieldIndexToDate);
            if (extensions) addRead(TAB02, QStringLiteral("SMPID"), -1);
        } else {
            for (int w : {VAL01, TXT01, DAT01}) addRead(w, QStringLiteral("SMPID"), -1);
        }
        if (set.CommandSet.Count() > 0) connection.QDO_ReadCommandSet2(set);
        // Merged in the order the reads were added. TAB01 therefore goes before TAB02, whose
        // values fill only fields still empty, and VAL01 goes before TXT01 and DAT01.
        for (int w : reads) {
            const bool ok = w == TAB01 ? mergeTab01(*work[w].ReadTable) : mergeValues(work[w]);
            if (!ok) {
                // Records with part of their values are dropped, so a cancelled load leaves an
                // empty table and not a half filled one.
                loaded.ClearRecords();
                return false;
            }
        }
        for (const QString& id : batch) merged += recordsOfID.value(id);
        // The minimum caps the count, because an id that stands twice in the list adds its records
        // twice.
        ProgressText(RecordCountText(readData, std::min(merged, recordCount), recordCount));
    }
    return true;
}

bool TQClass_DBData_DataType::ApplyFinalOrder(const TQClass_MeasurementDataType& ADataType, const QStringList& AIDs,
                                              TMESLoadOptions AMESLoadOptions) {
    TQClass_Table& loaded = *FLoadedDataTypeTable;
    // An offset field takes precedence and sorts upwards; the sort field of the system's
    // definition is looked at only when there is none.
    int sortField = ADataType.MESPARAM_DATTYPE_GetOffsetFieldIndex();
    bool reverse = false;
    if (sortField < 0) {
        const TQClass_MeasurementDataType* system = SystemDataType(ADataType.Descriptor());
        if (system && !system->SortField().isEmpty()) {
            const QString text = system->SortField();
            // The field name stands in the last pair of brackets: from "Some text [FIELD]" the
            // search takes FIELD. Without brackets, or with a name the table does not have,
            // sortField stays below 0 and no sort takes place.
            const qsizetype open = text.lastIndexOf(QLatin1Char('['));
            const qsizetype close = text.indexOf(QLatin1Char(']'), open);
            if (open >= 0 && close > open) {
                sortField = loaded.FindFieldIndex(text.mid(open + 1, close - open - 1));
                reverse = system->SortFieldDown();
            }
        }
    }
    if (sortField >= 0) loaded.SortByField(LoadedINVID, sortField, reverse, false);
    // With one id all groups but one would be empty, so the order reached so far is final.
    if (AIDs.size() <= 1) return true;

    // Regrouped in the order of the ids: the records move between the lists, they are not copied. Records of no
    // id keep their place after the groups.
    const int field = AMESLoadOptions.Contains(TMESLoadOption::mlopt_LoadSMPIds) ? LoadedSMPID : LoadedINVID;
    TQClass_TableData& data = *loaded.TableData();
    // The pointers are copied out first because DeleteAll empties the list they are read from.
    std::vector<TQ_Object*> records(data.Items().begin(), data.Items().end());
    QHash<QString, std::vector<TQ_Object*>> groups;
    QStringList order;
    // Each group keeps its records in their present order, so the sort above survives within an
    // id. The list of keys remembers the order in which the ids first appear.
    for (TQ_Object* item : records) {
        const QString key = static_cast<TQClass_Record*>(item)->GetValue(field);
        auto found = groups.find(key);
        if (found == groups.end()) {
            found = groups.insert(key, {});
            order << key;
        }
        found->push_back(item);
    }
    // From here until the last take the groups hold the records, so no path may leave the method
    // before all of them are back in the table. That is why a cancel in the loop is only noted.
    data.DeleteAll();
    const QString sortText = MesLoadTexts::Sort;
    bool cancelled = false;
    auto take = [&](const QString& AKey) {
        const auto found = groups.find(AKey);
        if (found == groups.end()) return;
        for (TQ_Object* item : *found) data.Insert(std::unique_ptr<TQ_Object>(item));
        // A group is removed once it is taken, so an id that stands twice in the list, or a key
        // that comes up again in the closing loop, inserts nothing the second time.
        groups.erase(found);
    };
    for (int i = 0; i < AIDs.size(); ++i) {
        take(AIDs[i]);
        // Progress and cancel are looked at for the first id and then for every tenth.
        if (i % 10 == 0) {
            ProgressText(RecordCountText(sortText, data.Count(), int(records.size())));
            if (Cancelled()) cancelled = true;
        }
    }
    // Puts back the groups that no id claimed, in the order they first appeared; groups already
    // taken are gone from the hash and pass without effect.
    for (const QString& key : order) take(key);
    if (cancelled) {
        loaded.ClearRecords();
        return false;
    }
    return true;
}

bool TQClass_DBData_DataType::LoadMESREG(TQClass_Database& Database, const TQClass_MeasurementDataType& DataType,
                                         const QString& INVID, QHash<int, int>& IDColl,
                                         TMESLoadOptions MESLoadOptions,
                                         const TQClass_MesdataDataTypeInfo* DataTypeInfo) {
    TStringList ids;
    ids.Add(INVID);
    return LoadMESREG(Database, DataType, ids, IDColl, MESLoadOptions, DataTypeInfo);
}

bool TQClass_DBData_DataType::RefreshSMPIds(TQClass_Database& Database, const TQClass_MeasurementDataType& DataType,
                                            const TStringList& SMPIDs, TMESLoadOptions MESLoadOptions) {
    TQClass_Table& loaded = *FLoadedDataTypeTable;
    if (loaded.TableStructure()->GetFieldDefs()->Count() == 0) PrepareLoadedTable(DataType);
    QSet<QString> ids;
    for (int i = 0; i < SMPIDs.Count(); ++i) ids.insert(SMPIDs[i]);
    // Runs from the end, so a deletion does not shift the records still to be tested.
    for (int r = loaded.RecordCount() - 1; r >= 0; --r)
        if (ids.contains(loaded.GetRecord(r)->GetValue(LoadedSMPID))) loaded.DeleteRecord(r);
    // The new records are loaded into an entry of their own, because a load orders, converts and,
    // on a cancel, clears its whole table; here that must not touch the records that stay.
    auto refreshed = CreateRoot<TQClass_DBData_DataType>();
    refreshed->InitializeDataType(DataType, true);
    TMESLoadOptions options = MESLoadOptions;
    // The list holds sample ids, so the option is forced on whatever the caller passed. Without it
    // the ids would be read as inventory ids.
    options.Include(TMESLoadOption::mlopt_LoadSMPIds);
    if (!refreshed->LoadDataType(Database, DataType, SMPIDs, options)) return false;
    // The refreshed records go to the end of the table; no sort follows, so they do not return to
    // their old places.
    loaded.TableData()->AppendRecords(refreshed->LoadedDataTypeTable()->TableData());
    return true;
}

void TQClass_DBData_DataType::QuarvoClassNeeded(TQ_Quarvo& AQuarvoClass, int AFieldIndex) const {
    const TQClass_Table& loaded = *FLoadedDataTypeTable;
    // Only the first record is used. Without a record, or with an empty field, the object passed
    // in stays as it was.
    if (loaded.RecordCount() == 0) return;
    const QString text = loaded.GetRecord(0)->GetValue(AFieldIndex);
    if (!text.isEmpty()) AQuarvoClass.LoadFromClassXMLString(text);
}

void TQClass_DBData_DataType::GetChildSMPIDs(TQClass_Database& Database, const QString& DataTypeDesc,
                                             int ParentSMPID, TStringList& SMPIds) {
    TQDOBASDatabase& connection = Database.Connection();
    // Both conditions have to hold: the parent sample and the data type. This gives the direct
    // children; going deeper takes another call for each id found.
    const TQDO_SQLClause condition = QDO_ClauseAnd(
        QDO_ClauseWithValue({}, QStringLiteral("(PARSMPID=%1)"), ParentSMPID),
        QDO_ClauseWithValue({}, QStringLiteral("(DAT_TYPE=%1)"), DataTypeDesc));
    TStringList values;
    connection.ReadFieldValues(connection.QDO_GetPrefixTabName(QStringLiteral("MES_MESREG")), QStringLiteral("SMPID"),
                               condition, false, values);
    // The ids are added to what the caller's list already holds.
    for (int i = 0; i < values.Count(); ++i) SMPIds.Add(values[i]);
}

void TQClass_DBData_DataType::UnLoadMesdataDataType(bool RemoveInfoLoader) {
    // Only the records go; the fields stay, so the next load finds its structure ready.
    FLoadedDataTypeTable->ClearRecords();
    if (RemoveInfoLoader) FDataTypeInfoLoader.reset();
    StateLoaded = false;
}

void TQClass_DBData_DataType::GetLoadedInvidList(TStringList& InvIdList) const {
    QSet<QString> seen;
    for (int r = 0; r < FLoadedDataTypeTable->RecordCount(); ++r) {
        const QString id = FLoadedDataTypeTable->GetRecord(r)->GetValue(LoadedINVID);
        // An id is added when it first appears, so the ids are handed over in record order and
        // without repeats.
        if (seen.contains(id)) continue;
        seen.insert(id);
        InvIdList.Add(id);
    }
}

void TQClass_DBData_DataType::ReduceToRange(TDateTime RangeStart, TDateTime RangeEnd) {
    TQClass_Table& loaded = *FLoadedDataTypeTable;
    // Goes backwards because deleting a record moves up those behind it.
    for (int r = loaded.RecordCount() - 1; r >= 0; --r) {
        const TDateTime stamp = loaded.GetRecord(r)->GetValueTimeStamp(LoadedSMPDATE, LoadedSMPTIME);
        // The start belongs to the range, the end does not: for 10 to 20 a stamp of 10 stays and
        // one of 20 goes. Two ranges that meet at 20 therefore share no record.
        if (stamp < RangeStart || stamp >= RangeEnd) loaded.DeleteRecord(r);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// TQClass_DBData_DataTypes

void TQClass_DBData_DataTypes::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_DBData_DataType::Class());
}

void TQClass_DBData_DataTypes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_DBData_DataType::Class();
}

TQClass_DBData_DataType* TQClass_DBData_DataTypes::DataType(int AIndex) const {
    // Null for an item of another class.
    return dynamic_cast<TQClass_DBData_DataType*>(At(AIndex));
}

TQClass_DBData_DataType* TQClass_DBData_DataTypes::FindMesdataDataType(const QString& DatTypeDesc) const {
    for (TQ_Object* item : Items())
        if (auto* entry = dynamic_cast<TQClass_DBData_DataType*>(item); entry && SameText(entry->DataTypeDesc(), DatTypeDesc))
            return entry;
    // The first entry whose descriptor matches in any case of letters is returned above; null here
    // means there is none.
    return nullptr;
}

TQClass_DBData_DataType* TQClass_DBData_DataTypes::NeedMesdataDataType(const TQClass_MeasurementDataType& DataType,
                                                                       bool AssignTableStructures) {
    // An existing entry is returned unchanged, so AssignTableStructures matters only for an entry
    // created by this call.
    if (TQClass_DBData_DataType* entry = FindMesdataDataType(DataType.Descriptor())) return entry;
    // The collection owns the new entry; the caller gets a pointer to use, not to delete.
    auto* entry = AddClassToCollection<TQClass_DBData_DataType>();
    entry->InitializeDataType(DataType, AssignTableStructures);
    return entry;
}

bool TQClass_DBData_DataTypes::HasLoadedMesdataDataType(const QString& DatTypeDesc) const {
    return FindLoadedMesdataDataType(DatTypeDesc) != nullptr;
}

TQClass_DBData_DataType* TQClass_DBData_DataTypes::FindLoadedMesdataDataType(const QString& DatTypeDesc) const {
    TQClass_DBData_DataType* entry = FindMesdataDataType(DatTypeDesc);
    // An entry that exists but was not loaded, or was unloaded since, counts as not found.
    return entry && entry->StateLoaded ? entry : nullptr;
}

void TQClass_DBData_DataTypes::UnloadMesdataDataTypes() {
    // The entries stay in the collection with their fields and descriptors, so pointers to them
    // remain valid; their records and info loaders go.
    for (TQ_Object* item : Items())
        if (auto* entry = dynamic_cast<TQClass_DBData_DataType*>(item)) entry->UnLoadMesdataDataType(true);
}

} // namespace quarvo
