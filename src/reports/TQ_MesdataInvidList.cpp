/*
 * Hands out the records of summary tables piece by piece and loads measurement records into a
 * cache per investigation. A link part marks table positions as taken, so its two ways of taking,
 * next in order or next with a given link value, share one state and give no record twice until
 * that state is reset. The list keeps one entry per investigation id, holding one table per data
 * type. All LoadDataGraphic overloads end in the last one, which loads what is not yet marked as
 * loaded, one project group and data type at a time, through a temporary loader whose records are
 * then moved into the entries.
 */
#include "reports/TQ_MesdataInvidList.h"

#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"

#include <vector>

namespace quarvo {

// ---- link parts of summary tables

TIDO_LinkPart::~TIDO_LinkPart() = default;

// The part owns the table from here on, and FPartData only points to it. It must be set before
// ResetTaken, which sizes the flags by its record count. Taken records stay in an owned table, as
// FRemoveTaken is false.
void TIDO_LinkPart::SetPartData(std::unique_ptr<TQClass_Table> ACopy) {
    FOwnedPartData = std::move(ACopy);
    FPartData = FOwnedPartData.get();
    FRemoveTaken = false;
    ResetTaken();
}

// The caller keeps ownership, so ATable has to outlive its use here. It must not be the table this
// part owns, because the first statement frees that one.
void TIDO_LinkPart::SetBorrowedPartData(TQClass_Table* ATable, bool ARemoveTaken) {
    FOwnedPartData.reset();
    FPartData = ATable;
    FRemoveTaken = ARemoveTaken;
    ResetTaken();
}

void TIDO_LinkPart::ClearPartData() {
    FOwnedPartData.reset();
    FPartData = nullptr;
    FRemoveTaken = false;
    ResetTaken();
}

// Flags and index refer to record positions, so this has to run whenever the table or its number
// of records changes. Without a table the flags are empty, which makes UntakenCount 0 and
// TakeFirstRecord return null.
void TIDO_LinkPart::ResetTaken() {
    FTaken.assign(FPartData ? size_t(FPartData->RecordCount()) : 0, false);
    FTakenCount = 0;
    FFirstUntaken = 0;
    FByLink.clear();
    FByLinkBuilt = false;
}

int TIDO_LinkPart::UntakenCount() const {
    return int(FTaken.size()) - FTakenCount;
}

// The cursor only moves forward and steps over records already taken by link. With three records
// and record 0 taken by link, it moves to 1, returns record 1 and stays at 2 for the next call.
const TQClass_Record* TIDO_LinkPart::TakeFirstRecord() {
    while (size_t(FFirstUntaken) < FTaken.size() && FTaken[size_t(FFirstUntaken)]) ++FFirstUntaken;
    if (size_t(FFirstUntaken) >= FTaken.size()) return nullptr;
    FTaken[size_t(FFirstUntaken)] = true;
    ++FTakenCount;
    return FPartData->GetRecord(FFirstUntaken++);
}

const TQClass_Record* TIDO_LinkPart::TakeRecordByLink(const QString& ALink) {
    if (!FPartData || LinkField < 0) return nullptr;
    // The index is built on the first request by link and leaves out records taken before. A
    // LinkField changed later has no effect until ResetTaken drops the index.
    if (!FByLinkBuilt) {
        FByLinkBuilt = true;
        for (int r = 0; r < int(FTaken.size()); ++r)
            if (!FTaken[size_t(r)]) FByLink[FPartData->GetRecord(r)->GetValue(LinkField)].Records.push_back(r);
    }
    const auto it = FByLink.find(ALink);
    if (it == FByLink.end()) return nullptr;
    // Records with the same link value are given out in table order, one per call. If records 2
    // and 5 share a value and TakeFirstRecord has meanwhile taken 2, the loop below skips it and 5
    // is returned; the next call returns null.
    TLinkBucket& bucket = it->second;
    while (bucket.Next < bucket.Records.size() && FTaken[size_t(bucket.Records[bucket.Next])]) ++bucket.Next;
    if (bucket.Next >= bucket.Records.size()) return nullptr;
    const int record = bucket.Records[bucket.Next++];
    FTaken[size_t(record)] = true;
    ++FTakenCount;
    return FPartData->GetRecord(record);
}

void TIDO_LinkPart::RemoveTakenRecords() {
    if (!FPartData || !FRemoveTaken) return;
    if (UntakenCount() == 0) {
        FPartData->ClearRecords();
    } else {
        // Runs from the end because a deletion shifts the positions behind it: with 1 and 3 taken,
        // deleting 1 first would move record 3 to position 2.
        for (int r = int(FTaken.size()) - 1; r >= 0; --r)
            if (FTaken[size_t(r)]) FPartData->DeleteRecord(r);
    }
    // The remaining records have new positions and all count as untaken again.
    ResetTaken();
}

int TIDO_LinkPartComparer(TIDO_LinkPart* Left, TIDO_LinkPart* Right) {
    return Left->StateIndex < Right->StateIndex ? -1 : (Left->StateIndex > Right->StateIndex ? 1 : 0);
}

TIDO_Linker::TIDO_Linker() : TQuarvoObjectSortedCollection<TIDO_LinkPart>(&TIDO_LinkPartComparer) {}

// Returns the first part in collection order that still has untaken records; a part with
// StateIndex 999 is passed over even if it has some.
TIDO_LinkPart* TIDO_Linker::SearchPartWithData() const {
    for (TIDO_LinkPart* part : *this)
        if (part->StateIndex != 999 && part->UntakenCount() > 0) return part;
    return nullptr;
}

void TIDO_Linker::ClearPartData() {
    for (TIDO_LinkPart* part : *this) part->ClearPartData();
}

// ---- the list

QUARVO_CLASS_IMPL(TQClass_MesdataInvidList)

TQClass_MesdataInvidList::~TQClass_MesdataInvidList() {
    // Runs while the members of the list still exist, so the entries are freed before them.
    UnloadData();
}

void TQClass_MesdataInvidList::InitRuntime() {
    inherited::InitRuntime();
    Invids.clear();
    FMesDescription = CreateRuntime<TQClass_MeasurementDescription>();
}

// The unit system is applied after the assignment, to the list's own description. InitRuntime must
// have created it. LoadDataGraphic does not use it but takes the description of the database it
// loads from.
void TQClass_MesdataInvidList::InitalizeMeasurementDescription(
    const TQClass_MeasurementDescription& AMeasurementDescription, const QString& AUnitSystem) {
    FMesDescription->AssignClass(&AMeasurementDescription);
    FMesDescription->DataTypes()->UNITSYSTEM_PrepareGraphicStructure(AUnitSystem);
}

// The entry stays owned by the list and is gone after UnloadData. An entry can exist without data,
// since it is created before its records are loaded.
TQClass_DBData_Measurements* TQClass_MesdataInvidList::GetInvidMesdataData(const QString& AInvid) const {
    const auto it = Invids.find(AInvid);
    return it == Invids.end() ? nullptr : it->second.get();
}

void TQClass_MesdataInvidList::UnloadData() {
    // the entries are freed after the list is empty
    const auto loaded = std::exchange(Invids, {});
}

// The target takes ownership; the parent is set first, while the record is still at hand.
void MoveRecordTo(std::unique_ptr<TQ_Object> ARecord, TQClass_TableData& ATarget) {
    if (auto* record = dynamic_cast<TQ_Quarvo*>(ARecord.get())) record->ParentQuarvo = &ATarget;
    ATarget.Insert(std::move(ARecord));
}

// Bit 1 and bit 2 are independent: 0 gives no option, 3 gives both, and higher bits are ignored.
TInvIDList_LoadOptions LoadOptionsOfMode(int ALoadMode) {
    TInvIDList_LoadOptions options;
    if (ALoadMode & 1) options.Include(TInvIDList_LoadOption::ivllo_LoadComplexSubDatTypes);
    if (ALoadMode & 2) options.Include(TInvIDList_LoadOption::ivllo_WithoutTableStructures);
    return options;
}

void TQClass_MesdataInvidList::LoadDataGraphic(const TStringList& AInvidList, const TStringList& ADatTypList,
                                               const QString& ADatabaseName, int ALoadMode,
                                               const QString& AUnitSystem) {
    LoadDataGraphic(ADatabaseName, AInvidList, ADatTypList, LoadOptionsOfMode(ALoadMode), AUnitSystem);
}

void TQClass_MesdataInvidList::LoadDataGraphic(const QString& ADatabaseName, const QString& AInvid,
                                               const TStringList& ADatTypList, TInvIDList_LoadOptions ALoadOptions,
                                               const QString& AUnitSystem) {
    TStringList ids;
    ids.Add(AInvid);
    LoadDataGraphic(ADatabaseName, ids, ADatTypList, ALoadOptions, AUnitSystem);
}

void TQClass_MesdataInvidList::LoadDataGraphic(const QString& ADatabaseName, const QString& AInvid,
                                               const QString& ADatType, TInvIDList_LoadOptions ALoadOptions,
                                               const QString& AUnitSystem) {
    TStringList ids;
    ids.Add(AInvid);
    TStringList types;
    types.Add(ADatType);
    LoadDataGraphic(ADatabaseName, ids, types, ALoadOptions, AUnitSystem);
}

namespace {

// The ids grouped by their first six characters, groups in the order of their first id.
std::vector<QStringList> GroupByProject(const TStringList& AInvidList) {
    std::vector<QStringList> groups;
    // Maps a project to its position in groups, not to an address, because groups may move its
    // elements as it grows.
    QHash<QString, size_t> index;
    for (int i = 0; i < AInvidList.Count(); ++i) {
        const QString invid = AInvidList.Strings(i);
        // "AAAAAA01", "BBBBBB01", "AAAAAA02" give two groups, the first with both "AAAAAA" ids. An
        // id shorter than six characters is its own project.
        const QString project = invid.left(6);
        auto it = index.constFind(project);
        if (it == index.constEnd()) {
            it = index.insert(project, groups.size());
            groups.emplace_back();
        }
        groups[*it].append(invid);
    }
    return groups;
}

// Moves the loaded records into the entries of their ids, in loading order; a record of an id without an entry for
// the data type is freed.
void DistributeRecords(TQClass_Table& ALoaded, const TQClass_MesdataInvidList& AList, const QString& ADescriptor) {
    TQClass_TableData& source = *ALoaded.TableData();
    std::vector<TQ_Object*> records;
    records.reserve(size_t(source.Count()));
    for (int i = 0; i < source.Count(); ++i) records.push_back(source.At(i));
    // The pointers were collected before, as the loop below becomes the owner of each record. This
    // relies on DeleteAll emptying the collection without freeing its items.
    source.DeleteAll();
    QString previous;
    TQClass_TableData* target = nullptr;
    bool first = true;
    for (TQ_Object* item : records) {
        std::unique_ptr<TQ_Object> record(item);
        const QString invid = static_cast<TQClass_Record*>(item)->GetValue(0);
        // The target is looked up only when the id in column 0 changes, so sorted records cost one
        // lookup per id, while unsorted ones still arrive correctly. The flag first forces a
        // lookup even if the first id is empty and so equals the initial previous.
        if (first || invid != previous) {
            first = false;
            previous = invid;
            target = nullptr;
            if (TQClass_DBData_Measurements* entry = AList.GetInvidMesdataData(invid))
                if (TQClass_DBData_DataType* dataType = entry->DBData_DataTypes()->FindMesdataDataType(ADescriptor))
                    target = dataType->LoadedDataTypeTable()->TableData();
        }
        if (target) MoveRecordTo(std::move(record), *target);
    }
}

} // namespace

void TQClass_MesdataInvidList::LoadDataGraphic(const QString& ADatabaseName, const TStringList& AInvidList,
                                               const TStringList& ADatTypList, TInvIDList_LoadOptions ALoadOptions,
                                               const QString& AUnitSystem) {
    using enum TInvIDList_LoadOption;
    TQClass_Databases* databases = QuarvoApplication ? QuarvoApplication->GetDatabases() : nullptr;
    TQClass_Database* database = databases ? databases->FindDataBase(ADatabaseName) : nullptr;
    if (!database || !database->MeasurementDescription()) return;
    const TQClass_MeasurementDescription& description = *database->MeasurementDescription();
    const bool assignStructures = !ALoadOptions.Contains(ivllo_WithoutTableStructures);
    for (const QStringList& group : GroupByProject(AInvidList)) {
        if (ProgressCancelled) return;
        // Each group starts with a fresh copy, because COMPLEX_CreateComplexList works on the list
        // it is given and the caller's list is const.
        TStringList types;
        for (int i = 0; i < ADatTypList.Count(); ++i) types.Add(ADatTypList.Strings(i));
        if (ALoadOptions.Contains(ivllo_LoadComplexSubDatTypes)) description.COMPLEX_CreateComplexList(types);
        for (int t = 0; t < types.Count(); ++t) {
            const TQClass_MeasurementDataType* dataType = description.DATATYPE_COMPLEX_FindDataType(types.Strings(t));
            if (!dataType) continue;
            TStringList toLoad;
            std::vector<TQClass_DBData_DataType*> entries;
            for (const QString& invid : group) {
                std::unique_ptr<TQClass_DBData_Measurements>& entry = Invids[invid];
                if (!entry) {
                    entry = CreateRoot<TQClass_DBData_Measurements>();
                    entry->SetMesdataDataINVID(invid);
                }
                TQClass_DBData_DataType* typeEntry =
                    entry->DBData_DataTypes()->NeedMesdataDataType(*dataType, assignStructures);
                // Only ids whose data type is not loaded yet are requested: of three ids with one
                // already loaded, two go to the loader.
                if (!typeEntry->StateLoaded) {
                    toLoad.Add(invid);
                    entries.push_back(typeEntry);
                }
            }
            // A cancelled run leaves the new entries with StateLoaded unset, so a later call
            // requests them again.
            if (ProgressCancelled) return;
            if (toLoad.Count() == 0) continue;
            auto loader = CreateRoot<TQClass_DBData_DataType>();
            loader->InitializeDataType(*dataType, true);
            // A failure ends the whole call. Groups and types distributed before stay in the list,
            // and the entries of this step remain not loaded.
            if (!loader->LoadDataType(*database, *dataType, toLoad,
                                      {TMESLoadOption::mlopt_LoadExtMesVal, TMESLoadOption::mlopt_InterpreteNumeric},
                                      nullptr, nullptr, AUnitSystem))
                return;
            DistributeRecords(*loader->LoadedDataTypeTable(), *this, dataType->Descriptor());
            // Set for every requested id, even if no record came for it, so that an id without
            // data is not requested again until UnloadData.
            for (TQClass_DBData_DataType* typeEntry : entries) typeEntry->StateLoaded = true;
        }
    }
}

} // namespace quarvo
