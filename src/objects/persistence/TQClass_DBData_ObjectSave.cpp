// Saving a site object: the table writer, the object registry row, the mirror rows of the measuring-point
// registries, history rows and the blobs of data sequences and class data (see TQClass_DBData_Object.h).
#include "objects/persistence/TQClass_DBData_Object.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoSystemHelpers.h"
#include "base/QuarvoTexts.h"
#include "core/TQuarvoStream.h"
#include "database/QDO_ObjectTables.h"
#include "database/QDO_SQLClause.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/WellVersionStructures.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/DateTime.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoZip.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QSet>
#include <QScopeGuard>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace quarvo {

namespace {

// A structure made from the fields of a database structure, kept and handed out again while that structure and its
// fields stay as they were (the same structure, change counters and field names).
struct TKeptDerivedStructure {
    // Compared by address only, so the counters and field names below are needed to notice a
    // changed structure behind the same pointer.
    const TQClass_TableStructure* Source = nullptr;
    // Four counters in a fixed order: items and children of the structure, then items and children
    // of its fields.
    std::vector<quint32> Stamp;
    QStringList Names;
    std::shared_ptr<const TQClass_TableStructure> Structure;
};

// AMake takes the copy of the source's fields and leaves those of the derived structure.
std::shared_ptr<const TQClass_TableStructure>
KeptDerivedStructure(TKeptDerivedStructure& AKept, const TQClass_TableStructure& ASource,
                     const std::function<void(TQClass_FieldDefs&)>& AMake) {
    const TQClass_FieldDefs& source = *ASource.GetFieldDefs();
    // Stamp and names are both taken before AMake runs, so what is kept describes the source
    // exactly as it was copied.
    const std::vector<quint32> stamp{ASource.ItemsVersion(), ASource.ChildrenVersion(), source.ItemsVersion(),
                                     source.ChildrenVersion()};
    QStringList names;
    names.reserve(source.Count());
    for (int i = 0; i < source.Count(); ++i) names << source.GetFieldName(i);
    // One difference in address, counters or names is enough to build anew. The names are compared
    // by position, so a changed field order counts as a difference too.
    if (AKept.Structure && AKept.Source == &ASource && AKept.Stamp == stamp && AKept.Names == names)
        return AKept.Structure;
    // The new structure is built apart from the kept one and stored only after AMake has returned:
    // an exception in between leaves AKept as it was. Callers hold a shared pointer, so a
    // structure that is replaced here lives on until its last user lets go of it.
    auto structure = CreateRoot<TQClass_TableStructure>();
    TQClass_FieldDefs* fields = structure->GetFieldDefs();
    fields->AssignClass(&source);
    AMake(*fields);
    AKept = {&ASource, stamp, std::move(names), ShareReadOnly(std::move(structure))};
    return AKept.Structure;
}

// The structure that an object's register row is written with: the database's LOCREG fields that the built-in
// register structure has too.
std::shared_ptr<const TQClass_TableStructure> RegisterRowStructure(const TQClass_TableStructure& ADatabase) {
    // A single slot for all callers. A call with another database's structure replaces its
    // content, so going back and forth between two databases rebuilds the structure each time but
    // still gives the right one.
    static TKeptDerivedStructure kept;
    return KeptDerivedStructure(kept, ADatabase, [](TQClass_FieldDefs& AFields) {
        auto system = CreateRoot<TQClass_TableStructure>();
        if (QuarvoSystemStructures)
            QuarvoSystemStructures->GetSystemStructureWithExt(QStringLiteral("LOCREG"), system.get());
        // Runs from the last field to the first, because removing a field moves up those behind it
        // and a forward loop would skip the next one.
        for (int i = AFields.Count() - 1; i >= 0; --i)
            if (!system->GetFieldDefs()->HasField(AFields.GetFieldName(i))) AFields.RemoveField(AFields.GetFieldName(i));
    });
}

// Values of Tab_Type() that need a treatment of their own while saving; the type of the filter
// table is not fixed here but asked of the object (WELL_GetFILTabType).
constexpr int SampleType = 9;
constexpr int RegisterType = 10;
constexpr int ValuesType = 11;
constexpr int VersionedFilterType = 31;
constexpr int ProgramClassType = 37;
// Index of the last field written to a mirror row, counted from 0, so six values. The object's own
// tables pass -1 in its place.
constexpr int MirrorLastField = 5;
// Compared with QuarvoClassRegGUID() of the class data, not with a table type.
constexpr quint16 GroundDescriptionClass = 1270;
// Logical names: QDO_GetPrefixTabName makes the physical name from them, and MirrorFields cuts off
// the first four characters to get the structure descriptor, so the prefix must keep that length.
const QString ObjectRegistry = QStringLiteral("LOC_LOCREG");
const QString FilterRegistry = QStringLiteral("LOC_FILREG");
const QString SampleRegistry = QStringLiteral("LOC_PRBREG");
const QString INVIDField = QStringLiteral("INVID");

// The physical name with its first "LOC_" (any case) replaced by "HIS_".
QString HistoryName(const QString& APhysicalName) {
    // Only the first match is replaced: "AB_LOC_XY" becomes "AB_HIS_XY". A name without "LOC_"
    // comes back unchanged.
    QString name = APhysicalName;
    const int position = name.indexOf(QLatin1String("LOC_"), 0, Qt::CaseInsensitive);
    if (position >= 0) name.replace(position, 4, QStringLiteral("HIS_"));
    return name;
}

// The database's checked structure of the object type (it knows the physical data types); the object's own when the
// database has none.
const TQClass_TableStructure* CheckedStructure(const TQClass_Database& ADatabase, const TQClass_QuarvoObject& AObject,
                                               const TQClass_TableStructure& AStructure) {
    // The result is borrowed in both cases, from the database's definitions or from the caller's
    // AStructure, and must not outlive its owner.
    if (const TQClass_ObjectTypeDefinitions* definitions = ADatabase.ObjectTypeDefinitions())
        if (const TQClass_TableStructure* checked = definitions->FindObjectTypeDataStructure(
                AObject.ObjectDescriptor(), AStructure.GetStructureDescriptor()))
            return checked;
    return &AStructure;
}

// The table definition of the fields; a field without physical data type takes that of the field of the same name
// in ATyped (the checked table).
void TableDefinition(const TQClass_FieldDefs& AFields, const TQClass_FieldDefs* ATyped, TQDO_DF_TabDef& ATabDef) {
    // The entries are filled from AFields first; the loop below only completes those that are
    // still without a type.
    AFields.AssignToDFTabDef(ATabDef);
    if (!ATyped) return;
    for (TQDO_DF_FldEntry* entry : ATabDef) {
        // A physical type that the field brings along wins over the one of the database.
        if (entry->FldBDETyp != TQDO_FieldDataType::qdoft_Other) continue;
        // Type and index are taken together from the same field. A field that ATyped does not know
        // keeps qdoft_Other.
        if (const TQClass_FieldDef* typed = ATyped->FindFieldDef(entry->FldName)) {
            entry->FldBDETyp = typed->PhysicalDataType();
            entry->PhysIndex = typed->PhysicalIndex();
        }
    }
}

// The changes of a table by its change state: deleted ids, updated and inserted records (all records as inserted
// when AAllAsInserted).
void CollectChanges(const TQClass_Table& ATable, bool AAllAsInserted, TQDO_ObjectTableChanges& AChanges) {
    const TQClass_TableData* data = ATable.TableData();
    for (int i = 0; i < data->RecordCount(); ++i) {
        const TQClass_Record* record = data->Record(i);
        // Inserted is tested first and decides the list below, so a record marked both inserted
        // and updated yields one insert and no update.
        const bool inserted = AAllAsInserted || data->RecordIDs_RecordWasInserted(record);
        if (!inserted && !data->RecordIDs_RecordWasUpdated(record)) continue;
        auto row = std::make_unique<TQDO_DF_DataRecord>(record->RecordID);
        // The row is a copy under the record's present id. Renumbering therefore has to be
        // finished before the changes are collected.
        record->AssignToDFRecord(*row);
        (inserted ? AChanges.Inserted : AChanges.Updated).Add(std::move(row));
    }
    // A table written whole needs no list of deleted ids, since its complete content is handed
    // over.
    if (AAllAsInserted) return;
    // Deleted is what was stored but is no longer carried. With stored ids 1, 2, 3 and records 1,
    // 3, 4 the result is 2; record 4 is not in the stored list and so plays no part here.
    QSet<int> carried;
    for (int i = 0; i < data->RecordCount(); ++i) carried.insert(data->Record(i)->RecordID);
    for (const QString& id : *data->RecordIDs())
        if (const int number = StrToIntDef(id, 0); !carried.contains(number)) AChanges.DeletedIDs << number;
}

// The fields of a measuring-point registry ("LOC_FILREG", "LOC_PRBREG") as the database has them, without PRJ_ID: a
// mirror row takes the values 0 to 5 of the object's record by position. ATyped receives the database's fields
// (their physical data types). The fields stay valid while the database's registry structure does.
std::shared_ptr<const TQClass_TableStructure> MirrorFields(const TQClass_Database& ADatabase, const QString& ARegistry,
                                                           const TQClass_FieldDefs*& ATyped) {
    const TQClass_TableStructures* structures = ADatabase.DatabaseStructures();
    // The database keeps its structures under the name without prefix: "LOC_PRBREG" is looked up
    // as "PRBREG".
    const TQClass_TableStructure* registry =
        structures ? structures->TableStructureByDescriptor(ARegistry.mid(4)) : nullptr;
    if (!registry) throw EQuarvoError::CreateStr(QStringLiteral("IERR:QDBSYSTEMSTRUCTURE ") + ARegistry.mid(4));
    // Points into the database's own structure and not into the derived copy that is returned, so
    // the returned shared pointer does not keep it alive.
    ATyped = registry->GetFieldDefs();
    // One slot for each registry, so that saving an object with both filters and samples does not
    // rebuild the two structures in turn.
    static TKeptDerivedStructure filters, samples;
    // The record's values are matched to these fields by position, and PRJ_ID has no counterpart
    // among them; left in, it would shift the values of the fields behind it.
    return KeptDerivedStructure(ARegistry == SampleRegistry ? samples : filters, *registry,
                                [](TQClass_FieldDefs& AFields) { AFields.RemoveField(QStringLiteral("PRJ_ID")); });
}

// Inserted (never stored) records whose record id another writer stored meanwhile take the next free id.
void RenumberTakenRecordIDs(TQDOBASDatabase& AConnection, const QString& APhysicalName, const TQDO_SQLClause& ACondition,
                            TQClass_Table& ATable) {
    TQClass_TableData* data = ATable.TableData();
    // Without inserted records there is nothing to renumber, and the query is spared.
    if (!data->RecordIDs_HasInsertedRecords()) return;
    TStringList stored;
    AConnection.ReadFieldValues(APhysicalName, QStringLiteral("RECID"), ACondition, false, stored);
    QSet<int> taken;
    int highest = 0;
    for (const QString& id : stored) {
        const int number = StrToIntDef(id, 0);
        // An id that is stored but not in the table's own list of stored ids was written by
        // someone else since loading. The object's own stored ids only raise the highest number.
        if (!data->RecordIDs_RecordIdInList(number)) taken.insert(number);
        highest = qMax(highest, number);
    }
    if (taken.isEmpty()) return;
    // Ids held in memory count as well, so a new id cannot meet another unsaved record. Example: 1
    // and 2 were loaded, record 3 is new here, and another writer has stored 3. Then 3 is taken,
    // the highest is 3, and the new record becomes 4.
    for (int i = 0; i < data->RecordCount(); ++i) highest = qMax(highest, data->Record(i)->RecordID);
    for (int i = 0; i < data->RecordCount(); ++i)
        if (TQClass_Record* record = data->Record(i);
            data->RecordIDs_RecordWasInserted(record) && taken.contains(record->RecordID))
            record->RecordID = ++highest;
}

// Inserted records of a filter or sample table whose inventory id the registry already holds for this object (another
// writer's measuring point) take the next free running number.
void RenumberTakenINVIDs(TQDOBASDatabase& AConnection, const QString& ARegistry, const TQDO_SQLClause& ACondition,
                         TQClass_Table& ATable) {
    // Works on the records in memory and must run before the table's changes and those of its
    // mirror are collected, so that both carry the same inventory id.
    TQClass_TableData* data = ATable.TableData();
    const int field = ATable.FindFieldIndex(INVIDField);
    // A table without an INVID field is left alone, as is one without inserted records.
    if (field < 0 || !data->RecordIDs_HasInsertedRecords()) return;
    TStringList stored;
    AConnection.ReadFieldValues(AConnection.QDO_GetPrefixTabName(ARegistry), INVIDField, ACondition, false, stored);
    QSet<QString> taken;
    // Trimmed, so that blanks around a stored value do not hide a match with the record's value.
    for (const QString& id : stored) taken.insert(id.trimmed());
    for (int i = 0; i < data->RecordCount(); ++i) {
        TQClass_Record* record = data->Record(i);
        // Records that are already stored keep their inventory id; only new ones give way.
        if (!data->RecordIDs_RecordWasInserted(record) || !taken.contains(record->GetValue(field))) continue;
        // the next running number after every id stored or held
        int highest = 0;
        // The running number is the last three of 16 characters (index 13 to 15). An id of another
        // length counts as 0 and so does not influence the highest number.
        const auto counter = [](const QString& AINVID) { return AINVID.size() == 16 ? StrToIntDef(AINVID.mid(13, 3), 0) : 0; };
        for (const QString& id : taken) highest = qMax(highest, counter(id));
        // Computed anew for each record, because a record renumbered in an earlier pass raises the
        // highest number.
        for (int j = 0; j < data->RecordCount(); ++j) highest = qMax(highest, counter(data->Record(j)->GetValue(field)));
        const QString old = record->GetValue(field);
        // The first 13 characters stay and the number is filled up to three digits: if 012 is the
        // highest in use, an id ending in 007 that is taken ends in 013 afterwards.
        const QString renumbered = old.left(13) + QString::number(highest + 1).rightJustified(3, QLatin1Char('0'));
        // 999 is the last number that fits three digits. The test stands before SetValue, so the
        // record at hand is not given a four-digit number.
        if (highest + 1 > 999) throw EQuarvoError::CreateRes(4244);
        record->SetValue(field, renumbered);
        taken.insert(renumbered);
    }
}

// One entry of the work list that Run makes before it writes. The pointers are borrowed from the
// object and the database, and both must keep their structures until Run has ended.
struct TTableToWrite {
    TQClass_Table* Table = nullptr;
    const TQClass_TableStructure* Structure = nullptr; // the object's
    const TQClass_TableStructure* Checked = nullptr;   // the database's
    QString PhysicalName;
    const TQClass_FieldDefs* Typed = nullptr;          // the physical data types of the table written
};

// Writes the tables of one object. Run first walks the structures and sorts each changed table
// into record changes, whole replacement or class data. Record changes of all tables go into one
// command set that is executed first; replacements, history, data sequence blobs and class data
// follow, since the blobs need their rows to exist. Reads and writes are limited to the object by
// project and object number.
class TObjectTableWriter {
public:
    // AAdded: the object is being added, its number taken in the caller's unit under the register's lock, so that
    // no other writer can hold rows or measuring points of it and its record ids and inventory ids are not read back.
    TObjectTableWriter(TQClass_Database& ADatabase, TQClass_QuarvoObject& AObject, TPJO_SaveLOCOptions AOptions,
                       const QString& APrefix, bool AAdded = false)
        : FDatabase(ADatabase), FConnection(ADatabase.Connection()), FObject(AObject), FOptions(AOptions),
          FPrefix(APrefix), FProjectID(AObject.ProjectID()), FObjectID(int(AObject.ObjectID())),
          FCondition(TQDOBASDatabase::SQL_GetObjectIDCondition(FProjectID, FObjectID)), FAdded(AAdded) {}

    // An empty ATypes means no restriction by table type.
    void Run(const TLTO_TabSet& ATypes);
    // Meaningful after Run: tells whether class data of the ground description class was written,
    // which OBJECT_SaveData answers with a new version entry.
    bool WroteGroundDescription() const { return FWroteGroundDescription; }
    // The loaded database dictionaries read from the tables the walk met, each once.
    const TStringList& DictionariesToRefresh() const { return FDictionariesToRefresh; }

private:
    // Only adds statements to ASet; nothing reaches the database until Run executes the set.
    void AppendChanges(TQClass_Table& ATable, const TQClass_FieldDefs& AFields, const TQClass_FieldDefs* ATyped,
                       const QString& APhysicalName, int ALastField, TQDO_DF_ExecuteCommandSet& ASet);
    // Writes at once, in contrast to AppendChanges, and ignores the change state: each record of
    // the table is handed over as inserted.
    void Replace(const TQClass_Table& ATable, const TQClass_FieldDefs& AFields, const TQClass_FieldDefs* ATyped,
                 const QString& APhysicalName, int ALastField);
    void AppendMirrorChanges(TQClass_Table& ATable, int AType, TQDO_DF_ExecuteCommandSet& ASet);
    void ReplaceMirrorRows(const TQClass_Table& ATable, int AType);
    void WriteHistory(const TTableToWrite& AEntry);
    void WriteDataSequenceBlobs(const TQClass_TableStructure& ARegister);
    void WriteClassData(const TTableToWrite& AEntry);

    TQClass_Database& FDatabase;
    TQDOBASDatabase& FConnection;
    TQClass_QuarvoObject& FObject;
    TPJO_SaveLOCOptions FOptions;
    QString FPrefix;
    QString FProjectID;
    int FObjectID;
    // Built from FProjectID and FObjectID in the constructor. Members are initialised in the order
    // of declaration, so this one has to stay behind those two.
    TQDO_SQLClause FCondition;
    bool FAdded;
    bool FWroteGroundDescription = false;
    TStringList FDictionariesToRefresh;
};

void TObjectTableWriter::AppendChanges(TQClass_Table& ATable, const TQClass_FieldDefs& AFields,
                                       const TQClass_FieldDefs* ATyped, const QString& APhysicalName, int ALastField,
                                       TQDO_DF_ExecuteCommandSet& ASet) {
    TQDO_ObjectTableChanges changes;
    changes.PrefixTableName = APhysicalName;
    changes.LastField = ALastField;
    TableDefinition(AFields, ATyped, changes.Fields);
    // False asks for the change state: inserted, updated and deleted records, in contrast to
    // Replace.
    CollectChanges(ATable, false, changes);
    QDO_AppendObjectTableChanges(FConnection, FProjectID, FObjectID, changes, ASet);
}

void TObjectTableWriter::Replace(const TQClass_Table& ATable, const TQClass_FieldDefs& AFields,
                                 const TQClass_FieldDefs* ATyped, const QString& APhysicalName, int ALastField) {
    TQDO_ObjectTableChanges changes;
    changes.PrefixTableName = APhysicalName;
    changes.LastField = ALastField;
    TableDefinition(AFields, ATyped, changes.Fields);
    CollectChanges(ATable, true, changes);
    // Progress is shown for the values table only, and only when there is an action object to show
    // it.
    const bool progress = QAction && ATable.TableStructure()->GetDescription()->Tab_Type() == ValuesType;
    // Whole batches plus one for the remainder; an empty table still gets one step.
    if (progress) QAction->Start(2020, changes.Inserted.Count() / QDO_ReplaceBatchRows + 1);
    // Stops the progress display also when the replacement throws.
    const auto stop = qScopeGuard([progress] {
        if (progress) QAction->Stop();
    });
    QDO_ReplaceObjectTableRows(FConnection, FProjectID, FObjectID, changes, [progress] {
        if (progress) QAction->IncProgressPosition();
    });
}

void TObjectTableWriter::AppendMirrorChanges(TQClass_Table& ATable, int AType, TQDO_DF_ExecuteCommandSet& ASet) {
    // Any type other than the sample type goes to the filter registry; the callers pass only
    // tables that have a mirror.
    const QString registry = AType == SampleType ? SampleRegistry : FilterRegistry;
    const TQClass_FieldDefs* typed = nullptr;
    const auto mirror = MirrorFields(FDatabase, registry, typed);
    // The registry gets its inserts, updates and deletions from the change state of the same
    // table, so both stay in step as long as they travel in the same command set. The local shared
    // pointer keeps the mirror's fields alive during the call.
    AppendChanges(ATable, *mirror->GetFieldDefs(), typed, FConnection.QDO_GetPrefixTabName(registry), MirrorLastField,
                  ASet);
}

void TObjectTableWriter::ReplaceMirrorRows(const TQClass_Table& ATable, int AType) {
    const QString registry = AType == SampleType ? SampleRegistry : FilterRegistry;
    const QString physical = FConnection.QDO_GetPrefixTabName(registry);
    const TQClass_FieldDefs* typed = nullptr;
    const auto mirror = MirrorFields(FDatabase, registry, typed);
    const TQClass_FieldDefs& fields = *mirror->GetFieldDefs();
    // Here the records themselves do not supply the registry values: WELL_CreateFILREGTable makes
    // a table from them first, and its values 0 to 5 are written. That table lives until Replace
    // is done.
    if (AType == VersionedFilterType) {
        const std::unique_ptr<TQClass_Table> rows = TQClass_QuarvoObject::WELL_CreateFILREGTable(&ATable);
        Replace(*rows, fields, typed, physical, MirrorLastField);
        return;
    }
    Replace(ATable, fields, typed, physical, MirrorLastField);
}

void TObjectTableWriter::WriteHistory(const TTableToWrite& AEntry) {
    // The database's history fields come first, then those of the object's structure. Where
    // neither has them, no history is written.
    const TQClass_FieldDefs* fields = AEntry.Checked->HistoryTableFieldDefs.get();
    if (!fields) fields = AEntry.Structure->HistoryTableFieldDefs.get();
    if (!fields) return;
    const TQClass_TableData* data = AEntry.Table->TableData();
    auto rows = CreateRoot<TQClass_Table>();
    rows->TableStructure()->GetFieldDefs()->AssignClass(fields);
    const QString physical = HistoryName(AEntry.PhysicalName);
    // one free id read inside the save's transaction, numbered on from there
    int next = FConnection.GetFreeID(physical, QStringLiteral("HISID"));
    // The clock is read once, so the rows of one call carry the same date and time even if the
    // minute changes meanwhile.
    const TDateTime now = QuarvoObjectClock();
    const QString date = FormatDateTime(QStringLiteral("dd.mm.yyyy"), now);
    const QString time = FormatDateTime(QStringLiteral("hh:nn"), now);
    const QString owner = FConnection.QDO_GetObjOwner();
    const TQClass_FieldDefs* source = AEntry.Table->TableStructure()->GetFieldDefs();
    for (int i = 0; i < data->RecordCount(); ++i) {
        const TQClass_Record* record = data->Record(i);
        // Deleted records leave no history row. The test relies on the change state, so this has
        // to run before the state is reset after the save.
        if (!data->RecordIDs_RecordWasInserted(record) && !data->RecordIDs_RecordWasUpdated(record)) continue;
        TQClass_Record* row = rows->TableData()->AppendRecord(i + 1, false);
        row->SetValue(QStringLiteral("HISID"), QString::number(next++));
        row->SetValue(QStringLiteral("HISDATE"), date);
        row->SetValue(QStringLiteral("HISTIME"), time);
        row->SetValue(QStringLiteral("DB_USER"), owner);
        // The first four fields are those set by name above and are skipped. The others are
        // matched by name, and a history field that the table does not have stays unset.
        for (int f = 4; f < fields->Count(); ++f)
            if (const int index = source->FindFieldIndex(fields->GetFieldName(f)); index >= 0)
                row->SetValue(f, record->GetValue(index));
        // Set after the copy on purpose: the loop may have filled these fields from the record,
        // and its RECID would otherwise end up in the history row. The rows are told apart by
        // HISID.
        row->SetValue(QStringLiteral("PRJ_ID"), FProjectID);
        row->SetValue(QStringLiteral("LOCID"), QString::number(FObjectID));
        row->SetValue(QStringLiteral("RECID"), QStringLiteral("0"));
    }
    FConnection.InsertTableData(physical, *rows, true);
}

void TObjectTableWriter::WriteDataSequenceBlobs(const TQClass_TableStructure& ARegister) {
    // The blob column belongs to the register table: one blob for each data sequence. Without the
    // column or without the table there is nothing to do.
    const TQClass_FieldDef* blobField = ARegister.GetFieldDefs()->FindFieldDef(QStringLiteral("SNDDATA"));
    TQClass_Table* reg = FObject.TABLES_FindTable(ARegister.GetStructureDescriptor());
    if (!blobField || !reg) return;
    // The database's definition of the column decides on the physical type; the object's is used
    // only if the database's structure lacks the field.
    const TQClass_FieldDef* typed = blobField;
    if (const TQClass_FieldDef* checked =
            CheckedStructure(FDatabase, FObject, ARegister)->GetFieldDefs()->FindFieldDef(QStringLiteral("SNDDATA")))
        typed = checked;
    const bool progress = QAction != nullptr;
    if (progress) QAction->Start(2020, reg->RecordCount() + 1);
    const auto stop = qScopeGuard([progress] {
        if (progress) QAction->Stop();
    });
    const QString table = FConnection.QDO_GetSchemaPrefixTabName(FPrefix + ARegister.GetStructureDescriptor());
    for (int i = 0; i < reg->RecordCount(); ++i) {
        const TQClass_Record* record = reg->GetRecord(i);
        // Only register rows in update state get their blob written; the blobs of the other rows
        // stay as they are in the database.
        if (record->RecordState() != TRecordState::trst_update) continue;
        if (progress) QAction->SetActionTxtInc(record->GetValue(3));
        // Value 2 of the register row is the sequence number. It finds the detail table in the
        // object and, as SNDID, the row in the database.
        const int sequence = record->GetValueInt(2);
        // Stays empty when there is no detail table; the blob is written all the same and replaces
        // the former content.
        QString text;
        if (TQClass_Table* values =
                FObject.CATTABS_CheckPrepareDetailTable(TCategorieTableType::CatT_DataSequence, sequence)) {
            // The blob string is made from the sorted table, so the sort must come first. It
            // reorders the object's own table, not a copy.
            values->SortBySingleField(values->FindFieldIndex(QStringLiteral("DEPTH")), QLatin1Char('N'));
            text = TQClass_QuarvoObject::DATASEQ_CreateSndBlobString(values);
        }
        TQuarvoStream stream;
        // Order matters: the text goes into the stream, the stream is zipped in place, and the
        // zipped content is stored.
        stream.WriteSingleAnsiString(text);
        ZipStreamInPlace(stream, QStringLiteral("SNDDATA"));
        // Addresses an existing row by project, object and SNDID. Run has executed the register's
        // own changes before, so a newly added sequence has its row by now.
        FConnection.QDO_PutBlobData(table, QStringLiteral("SNDDATA"),
                                    QDO_ClauseWithValue(FCondition, QStringLiteral(" AND (SNDID = %1)"), sequence),
                                    typed->PhysicalDataType(), stream);
    }
}

void TObjectTableWriter::WriteClassData(const TTableToWrite& AEntry) {
    const TQClass_FieldDefs* fields = AEntry.Checked->ClassTableFieldDefs.get();
    if (!fields) fields = AEntry.Structure->ClassTableFieldDefs.get();
    TQ_Quarvo* classData = AEntry.Table->TableClassData();
    // Empty class data writes nothing: no row is made, and one already stored is not touched.
    if (!fields || !classData || AEntry.Table->EmptyTableClassData()) return;
    const TQClass_FieldDef* blobField = fields->FindFieldDef(QStringLiteral("QCLASSDATA"));
    if (!blobField) return;
    const QString logical = FPrefix + AEntry.Structure->GetStructureDescriptor();
    // The blob can only be put into an existing row, so the first save of the class data inserts
    // one.
    if (FConnection.GetRecordCountPrefix(logical, QStringLiteral("LOCID"), FCondition) == 0) {
        auto row = CreateRoot<TQClass_Table>();
        TQClass_FieldDefs* rowFields = row->TableStructure()->GetFieldDefs();
        rowFields->AssignClass(fields);
        // The insert leaves out the last field of the definition, which therefore has to be the
        // blob column; QDO_PutBlobData fills it below.
        rowFields->RemoveField(rowFields->GetFieldName(rowFields->Count() - 1));
        TQClass_Record* record = row->TableData()->AppendRecord(1, false);
        record->SetValue(QStringLiteral("PRJ_ID"), FProjectID);
        record->SetValue(QStringLiteral("LOCID"), QString::number(FObjectID));
        // The number is fixed, as an object has one class data row in such a table. For the same
        // reason the object condition alone addresses the blob.
        record->SetValue(QStringLiteral("RECID"), QStringLiteral("1"));
        record->SetValue(QStringLiteral("QCLASSID"), QString::number(classData->QuarvoClassRegGUID()));
        FConnection.InsertTableData(FConnection.QDO_GetPrefixTabName(logical), *row, true);
    }
    TQuarvoStream stream;
    // The table type decides on the stream format, so code that reads the blob has to choose by
    // the same type.
    if (AEntry.Structure->GetDescription()->Tab_Type() == ProgramClassType)
        classData->SaveQuarvoClassToStream(stream);
    else
        classData->SaveToClassXMLStream(stream);
    ZipStreamInPlace(stream, QStringLiteral("QCLASSDATA"));
    FConnection.QDO_PutBlobData(FConnection.QDO_GetSchemaPrefixTabName(logical), QStringLiteral("QCLASSDATA"),
                                FCondition, blobField->PhysicalDataType(), stream);
    // Reached only when the blob was written without an exception; a later table does not clear
    // the flag again.
    if (classData->QuarvoClassRegGUID() == GroundDescriptionClass) FWroteGroundDescription = true;
}

void TObjectTableWriter::Run(const TLTO_TabSet& ATypes) {
    const bool blobs = FObject.DATASEQ_HasBlobs();
    // Which type holds the filters depends on the object, so it is asked once and compared in the
    // walk and in the replacements.
    const int filterType = FObject.WELL_GetFILTabType();
    // the view of the definitions is shared: the structures are taken first
    std::vector<TQClass_TableStructure*> structures;
    for (TQClass_TableStructure* structure :
         FObject.QuarvoObjectDefinitions()->ObjectTypeCoreStructures(FObject.ObjectDescriptor(), -1))
        structures.push_back(structure);

    TQDO_DF_ExecuteCommandSet set;
    // Work put off until the command set has been executed; the walk only fills these lists.
    std::vector<TTableToWrite> replaced, history, classTables;
    const TQClass_TableStructure* blobRegister = nullptr;
    // The default tables have their own field definitions and no rows in the measuring-point
    // registries, so mirrors are skipped for them throughout.
    const bool defaults = FPrefix == QLatin1String("DEF_");
    for (TQClass_TableStructure* structure : structures) {
        // the structures that stand for the well-design versions have no table in the database
        if (IsWellVersionStructure(structure->GetStructureDescriptor())) continue;
        const TQClass_TableDescription* description = structure->GetDescription();
        const int type = description->Tab_Type();
        if (!ATypes.IsEmpty() && !ATypes.Contains(quint8(type))) continue;
        const TQClass_TableStructure* checked = CheckedStructure(FDatabase, FObject, *structure);
        // the default tables exist for the structures whose check found or made them
        const TQClass_FieldDefs* defaultFields = structure->DefaultTableFieldDefs ? structure->DefaultTableFieldDefs.get()
                                                                                   : checked->DefaultTableFieldDefs.get();
        if (defaults && !defaultFields) continue;
        // A table that the object does not hold is passed over, so its rows in the database are
        // not touched.
        TQClass_Table* table = FObject.TABLES_FindTable(structure->GetStructureDescriptor());
        if (!table) continue;
        TTableToWrite entry{table, structure, checked,
                            FConnection.QDO_GetPrefixTabName(FPrefix + structure->GetStructureDescriptor()),
                            defaults ? defaultFields : checked->GetFieldDefs()};
        // A table of this kind does not go through record statements, whether changed or not; with
        // its class data changed it is noted for WriteClassData.
        if (description->HasClassData()) {
            if (description->IsClassData() && table->TableData()->WasUpdateC) classTables.push_back(entry);
            continue;
        }
        // Stands before the test for changes, so dictionaries read from an unchanged table are
        // noted too.
        if (QuarvoDictionaryRegistration)
            QuarvoDictionaryRegistration->FindLoadedDBDictionaries(entry.PhysicalName, FDictionariesToRefresh);
        if (!table->TableData()->WasUpdateC) continue;
        bool replace = table->Edit_ReplaceTableContentInDB();
        // Values have three ways. With slo_ExtractDSBlobs they are written whole as rows; without
        // it, an object with blobs writes no rows, as the values go into SNDDATA of the register;
        // an object without blobs is treated like any other table.
        if (type == ValuesType) {
            if (FOptions.Contains(TPJO_SaveLOCOption::slo_ExtractDSBlobs))
                replace = true;
            else if (blobs)
                continue;
        }
        // Noted before the branch on replace, so the blobs are written whichever way the register
        // rows go. An unchanged register does not get this far.
        if (type == RegisterType && blobs) blobRegister = structure;
        if (replace) {
            replaced.push_back(entry);
            continue;
        }
        // Changes the ids in memory, so it must precede AppendChanges. Tables written whole have
        // already left the loop and need no free ids.
        if (!FAdded) RenumberTakenRecordIDs(FConnection, entry.PhysicalName, FCondition, *table);
        const bool mirrored = !defaults && (type == filterType || type == SampleType);
        // Also before AppendChanges and AppendMirrorChanges, which both copy the inventory id into
        // their rows.
        if (mirrored && !FAdded)
            RenumberTakenINVIDs(FConnection, type == SampleType ? SampleRegistry : FilterRegistry, FCondition, *table);
        AppendChanges(*table, *table->TableStructure()->GetFieldDefs(), entry.Typed, entry.PhysicalName, -1, set);
        // Only tables written by their changes are noted here; one that is replaced whole gets no
        // history rows.
        if (description->HasHistory()) history.push_back(entry);
        if (mirrored) AppendMirrorChanges(*table, type, set);
    }

    // From here on the database is written. Replacements and blobs come after the set because they
    // may need rows that it inserts.
    FConnection.QDO_ExecuteCommandSet(set);
    for (const TTableToWrite& entry : replaced) {
        Replace(*entry.Table, *entry.Table->TableStructure()->GetFieldDefs(), entry.Typed, entry.PhysicalName, -1);
        const int type = entry.Table->TableStructure()->GetDescription()->Tab_Type();
        // The versioned filter type gets its mirror rows only here, through a whole replacement;
        // the mirror changes in the walk cover the object's filter type and the samples.
        if (!defaults && (type == filterType || type == SampleType || type == VersionedFilterType))
            ReplaceMirrorRows(*entry.Table, type);
    }
    // The rows are collected in the walk regardless of the option, which decides only here.
    if (FOptions.Contains(TPJO_SaveLOCOption::slo_History))
        for (const TTableToWrite& entry : history) WriteHistory(entry);
    if (blobRegister) WriteDataSequenceBlobs(*blobRegister);
    for (const TTableToWrite& entry : classTables) WriteClassData(entry);
}

// The database dictionary of the object type, when it is one, and the database dictionaries read from the tables
// written are read again, so that they list what the save wrote.
void RefreshSavedDictionaries(TQClass_Database& ADatabase, const QString& AObjectType, const TStringList& ANoted) {
    // Both calls read from the database, so they make sense only after the rows have been written.
    ADatabase.DICTIONARY_CheckReLoadDBObjectTypeDictionaries(AObjectType);
    ADatabase.DICTIONARY_RefreshDBDictionaries(ANoted);
}

[[noreturn]] void ReRaiseSaveError(const std::exception& E) {
    // The category of the program's own errors is carried over to the new message; any other
    // exception gets EC_Unknown.
    const auto* error = dynamic_cast<const EQuarvoError*>(&E);
    ReRaiseWithMessageRes(E, 1, 2017, {}, error ? error->ErrorCategorie() : TQuarvoErrorCategorie::EC_Unknown, -1);
}

} // namespace

// Builds the object's register row in a table of one record and has the given action executed on
// it. OBJECT_SaveData calls this inside its write unit, so a failure here undoes the tables as
// well.
void TQClass_DBData_Object::OBJECT_LOCREGCmd(TQClass_Database& ADatabase, TQClass_QuarvoObject& AQuarvoObject,
                                             TExeCmdAction ACmdAction) {
    TQDOBASDatabase& connection = ADatabase.Connection();
    const QString physical = connection.QDO_GetPrefixTabName(ObjectRegistry);
    try {
        const TQClass_TableStructures* structures = ADatabase.DatabaseStructures();
        const TQClass_TableStructure* database =
            structures ? structures->TableStructureByDescriptor(QStringLiteral("LOCREG")) : nullptr;
        if (!database) throw EQuarvoError::CreateStr(QStringLiteral("IERR:QDBSYSTEMSTRUCTURE LOCREG"));
        auto table = CreateRoot<TQClass_Table>();
        // The structure is shared and read-only: the table must not change its fields, as other
        // calls use the same one.
        table->ShareTableStructure(RegisterRowStructure(*database));
        const TQClass_FieldDefs* fields = table->TableStructure()->GetFieldDefs();
        TQClass_Record* record = table->TableData()->AppendRecord(1, false);
        // A field that the register row's structure lacks is passed over silently, so a database
        // without it can still be written.
        const auto set = [&](const char* AName, const QString& AValue) {
            if (const int index = fields->FindFieldIndex(QLatin1String(AName)); index >= 0)
                record->SetValue(index, AValue);
        };
        set("PRJ_ID", AQuarvoObject.ProjectID());
        set("LOCID", QString::number(AQuarvoObject.ObjectID()));
        set("LOCTYPE", AQuarvoObject.ObjectDescriptor());
        set("INVID", AQuarvoObject.INVID_GetLocationINVID());
        set("OPT_PARAM", QString::number(AQuarvoObject.LocRegOptions));
        static const QStringList generalData{QStringLiteral("XCOORD"),    QStringLiteral("YCOORD"),
                                             QStringLiteral("ZCOORDB"),   QStringLiteral("ZCOORDE"),
                                             QStringLiteral("SHORTNAME"), QStringLiteral("LONGNAME"),
                                             QStringLiteral("EPSG")};
        // The contents come back in the order of the names asked for, and the loop pairs them by
        // index.
        const QStringList contents = AQuarvoObject.GENDATA_GetFieldContents(generalData);
        for (qsizetype i = 0; i < generalData.size(); ++i)
            if (const int index = fields->FindFieldIndex(generalData[i]); index >= 0) record->SetValue(index, contents[i]);
        set("PHYSFILE", AQuarvoObject.CreateDate);
        set("ProjectGUID", AQuarvoObject.Params()->ProjectGUID());
        // the update right after the insert of an added object that would write the same values is left out
        const bool added = FAddedObject == &AQuarvoObject;
        QStringList values;
        if (added) {
            values.reserve(fields->Count());
            for (int i = 0; i < fields->Count(); ++i) values << record->GetValue(i);
        }
        // Skipped only if all three hold: the object is the one being added, the action is an
        // update, and the values equal the row last kept. One differing field is enough to have
        // the update executed.
        if (!added || ACmdAction != TExeCmdAction::tecmd_update || values != FAddedRegisterRow)
            connection.IDCMD_RecordActionExecute(ACmdAction, *record, physical, INVIDField, *fields, -1, false);
        // Emptied after a delete, so that a following update cannot be taken for a repetition of a
        // row that is gone.
        if (added) FAddedRegisterRow = ACmdAction == TExeCmdAction::tecmd_delete ? QStringList() : values;
    } catch (const std::exception& E) {
        ReRaiseWithMessageRes(E, 2, 10132, {physical}, TQuarvoErrorCategorie::EC_QDO_Error, -1);
    }
    // Reported even when the statement was left out as a repetition, but not after an exception.
    ADatabase.OBJECT_RegisterChanged(AQuarvoObject.ProjectID(), int(AQuarvoObject.ObjectID()));
}

// Writes a single record at once, with its mirror row, and then brings the table's list of stored
// ids up to date. Ids are written as the record has them; no free ones are looked for here.
void TQClass_DBData_Object::OBJECT_RecordAction(TQClass_Database& ADatabase, TQClass_QuarvoObject& AQuarvoObject,
                                                TQClass_Table& ATable, TQClass_Record& ARecord,
                                                TExeCmdAction CmdAction, const QString& APool) {
    // Such tables have no statements for single records; their content is exchanged as a whole in
    // OBJECT_SaveData.
    if (ATable.Edit_ReplaceTableContentInDB())
        throw EQuarvoError::CreateStr(QStringLiteral("IERR:the table %1 is written whole").arg(ATable.StructureDescriptor()));
    // Needed because changesOf below takes whatever is neither delete nor insert for an update.
    if (CmdAction != TExeCmdAction::tecmd_insert && CmdAction != TExeCmdAction::tecmd_update &&
        CmdAction != TExeCmdAction::tecmd_delete)
        throw EQuarvoError::CreateStr(QStringLiteral("IERR:QDORECORDACTION"));
    if (ADatabase.PROJECT_IsReadOnly(AQuarvoObject.ProjectID()) || AQuarvoObject.ObjectReadOnly())
        throw EQuarvoError::CreateRes(2624);
    TQDOBASDatabase& connection = ADatabase.Connection();
    const TQClass_TableStructure* structure = ATable.TableStructure();
    const TQClass_FieldDefs* typed = CheckedStructure(ADatabase, AQuarvoObject, *structure)->GetFieldDefs();
    const QString projectID = AQuarvoObject.ProjectID();
    const int objectID = int(AQuarvoObject.ObjectID());
    // the statement of the record, and those of its mirror row
    const auto changesOf = [&](const QString& APhysicalName, const TQClass_FieldDefs& AFields,
                               const TQClass_FieldDefs* ATyped, int ALastField) {
        auto changes = std::make_unique<TQDO_ObjectTableChanges>();
        changes->PrefixTableName = APhysicalName;
        changes->LastField = ALastField;
        TableDefinition(AFields, ATyped, changes->Fields);
        // A deletion needs only the record id; the values are not copied.
        if (CmdAction == TExeCmdAction::tecmd_delete) {
            changes->DeletedIDs << ARecord.RecordID;
        } else {
            auto row = std::make_unique<TQDO_DF_DataRecord>(ARecord.RecordID);
            ARecord.AssignToDFRecord(*row);
            (CmdAction == TExeCmdAction::tecmd_insert ? changes->Inserted : changes->Updated).Add(std::move(row));
        }
        return changes;
    };
    TQDO_DF_ExecuteCommandSet set;
    QDO_AppendObjectTableChanges(connection, projectID, objectID,
                                 *changesOf(connection.QDO_GetPrefixTabName(APool + ATable.StructureDescriptor()),
                                            *structure->GetFieldDefs(), typed, -1),
                                 set);
    const int type = structure->GetDescription()->Tab_Type();
    // The same choice of mirrored tables as for record changes in TObjectTableWriter::Run, with
    // the mirror statement in the same set as the record's own.
    if (type == AQuarvoObject.WELL_GetFILTabType() || type == SampleType) {
        const QString registry = type == SampleType ? SampleRegistry : FilterRegistry;
        const TQClass_FieldDefs* registryTyped = nullptr;
        const auto mirror = MirrorFields(ADatabase, registry, registryTyped);
        QDO_AppendObjectTableChanges(connection, projectID, objectID,
                                     *changesOf(connection.QDO_GetPrefixTabName(registry), *mirror->GetFieldDefs(),
                                                registryTyped,
                                                MirrorLastField),
                                     set);
    }
    connection.QDO_ExecuteCommandSet(set);
    // The state in memory changes only after the statements have been executed, so a record whose
    // write failed still counts as unsaved.
    ARecord.SetRecordState(TRecordState::trst_read);
    TStringList* stored = ATable.TableData()->RecordIDs();
    const QString id = QString::number(ARecord.RecordID);
    // The list is what CollectChanges compares with. Without id 7 added after an insert, a later
    // removal of record 7 would not be seen as a deletion; left in after a delete, 7 would be
    // deleted a second time.
    if (CmdAction == TExeCmdAction::tecmd_insert) stored->Add(id);
    if (CmdAction == TExeCmdAction::tecmd_delete)
        if (const int index = stored->IndexOf(id); index >= 0) stored->Delete(index);
}

void TQClass_DBData_Object::OBJECT_SaveTables(TQClass_Database& ADatabase, TQClass_QuarvoObject& AQuarvoObject,
                                              const TLTO_TabSet& ATypes, TPJO_SaveLOCOptions SaveOptions,
                                              const QString& APrefix) {
    // The writer is made without AAdded, so record ids and inventory ids are checked against the
    // database. The register row and the update flags of the object are not touched here.
    TObjectTableWriter writer(ADatabase, AQuarvoObject, SaveOptions, APrefix);
    writer.Run(ATypes);
    RefreshSavedDictionaries(ADatabase, AQuarvoObject.ObjectDescriptor(), writer.DictionariesToRefresh());
}

void TQClass_DBData_Object::OBJECT_SaveData(TQClass_Database& ADatabase, TQClass_QuarvoObject& AQuarvoObject,
                                            TPJO_SaveLOCOptions SaveOptions) {
    // With this option an unchanged object ends here, before the failure mark is set; the mark of
    // an earlier save stays as it is.
    if (SaveOptions.Contains(TPJO_SaveLOCOption::slo_CalcUpdateFlags) && !AQuarvoObject.TABLES_CalculateUpdated())
        return;
    // Set at the start and cleared in the last line, so each exception on the way leaves the save
    // marked as failed.
    ADatabase.SetLastSaveObjectFailed(true);
    StartWaitCursor();
    const auto cursor = qScopeGuard([] { StopWaitCursor(); });
    try {
        if (ADatabase.PROJECT_IsReadOnly(AQuarvoObject.ProjectID()) || AQuarvoObject.ObjectReadOnly())
            throw EQuarvoError::CreateRes(2624);
        // Stored objects have numbers from 1 to 9998; 0 and 9999 are refused before anything is
        // written.
        if (AQuarvoObject.ObjectID() < 1 || AQuarvoObject.ObjectID() > 9998)
            throw EQuarvoError::CreateStr(
                QStringLiteral("IERR:the object number %1 is no number of a stored object").arg(AQuarvoObject.ObjectID()));
        // Before the write unit, since the writer relies on the checked structures and on the
        // tables being there.
        ADatabase.OBJECTTYPE_CheckObjectTypeLOCTables(AQuarvoObject.ObjectDescriptor());
        // Changes values in memory, so it has to come before the writer collects the changes.
        AQuarvoObject.TABLES_RecodeInputCodes();

        TQDOBASDatabase& connection = ADatabase.Connection();
        // Asked before the write unit begins, as the answer inside it would be different; it
        // decides below how the version entry is written.
        const bool ownTransaction = !connection.QDO_InTransaction();
        bool groundDescription = false;
        TStringList dictionaries;
        // the free-id writer: one transaction (a savepoint inside the caller's), writers queued, run again after a
        // unique violation
        connection.QDO_FreeIDWrite(connection.QDO_GetPrefixTabName(ObjectRegistry), [&] {
            // The register row goes first and only when it has changed; it shares the unit with
            // the tables, so either both are stored or neither.
            if (AQuarvoObject.LocRegUpdate) OBJECT_LOCREGCmd(ADatabase, AQuarvoObject, TExeCmdAction::tecmd_update);
            // Made anew in each run: after a unique violation the command set and the lists start
            // empty, and the stored ids are read again, so that the second attempt sees the ids
            // that caused the first to fail.
            TObjectTableWriter writer(ADatabase, AQuarvoObject, SaveOptions, QStringLiteral("LOC_"),
                                      FAddedObject == &AQuarvoObject);
            writer.Run({});
            // The results are copied out because the writer ends with this block. Each run
            // overwrites them, so those of the successful one remain.
            groundDescription = writer.WroteGroundDescription();
            dictionaries.Assign(writer.DictionariesToRefresh());
        });
        // read once the rows are written for good (or, inside the caller's transaction, visible to this connection)
        RefreshSavedDictionaries(ADatabase, AQuarvoObject.ObjectDescriptor(), dictionaries);
        AQuarvoObject.TABLES_RemoveEmptyTables();
        // Only after the write has succeeded: the flags are what a repeated attempt, or a new save
        // after a failure, finds its changes by.
        AQuarvoObject.TABLES_ResetUpdateFlags();
        AQuarvoObject.RUNTIME_PrepareTempTables();
        if (groundDescription) {
            // its failure is of no concern to the save; inside the caller's transaction under a savepoint, so that
            // the transaction stays usable
            try {
                // Without a transaction of the caller the save is already complete here, and a
                // failing statement cannot spoil it, so no savepoint is needed.
                if (ownTransaction)
                    ADatabase.SYSINFO_WriteDBVersion(3);
                else
                    connection.QDO_FreeIDWrite(connection.QDO_GetPrefixTabName(QStringLiteral("SYS_SYSINFO")),
                                               [&] { ADatabase.SYSINFO_WriteDBVersion(3); });
            } catch (const std::exception&) {
            }
        }
    } catch (const std::exception& E) {
        ReRaiseSaveError(E);
    }
    // Not reached after an error, because ReRaiseSaveError does not return.
    ADatabase.SetLastSaveObjectFailed(false);
}

} // namespace quarvo
