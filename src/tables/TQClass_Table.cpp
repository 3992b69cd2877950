/*
 * Keeps a table's field structure, its records and an optional class-data object together, and
 * offers look-ups, edits, copies and duplication on them. Reads reach the fields through
 * TableStructure, which tries the table's own structure, then the one set by ShareTableStructure,
 * then one the parent object finds by the data descriptor. Field changes go through
 * OwnTableStructure or OwnFieldDefs, which first turn a structure set by ShareTableStructure into
 * a private copy. Storing, comparing and JSON export need that copy as well. Record work is mostly
 * passed to TableData, after field names have been turned into indices, where a negative index
 * means an unknown field.
 */
#include "tables/TQClass_Table.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoSystemHelpers.h"
#include "platform/DateTime.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/QuarvoNumberFormat.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/TQuarvo_FormelTree.h"
#include "tables/TTable_Records.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace quarvo {

QUARVO_CLASS_IMPL(TQFrame_TableCompareView)
QUARVO_CLASS_IMPL(TQClass_Table)

namespace {

const QString NowMacro = QStringLiteral("$%NOW$");

} // namespace

TQClass_Table::~TQClass_Table() = default;

std::unique_ptr<TQClass_Table> TQClass_Table::CreateFromSystemStructure(const QString& Descriptor) {
    auto table = CreateRoot<TQClass_Table>();
    // With an unknown descriptor, or before the system structures exist, the table is still
    // returned, but with the structure it was created with. A caller that depends on the fields
    // has to check for them.
    if (const TQClass_TableStructure* structure = GetSystemStructure(Descriptor))
        table->TableStructure()->AssignClass(structure);
    return table;
}

// ---- slots of the persisted-object base

void TQClass_Table::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_TableStructure::Class(), 1);
    InitQuarvoClass(TQClass_TableData::Class(), 2);
    InitVariantQuarvoClass(3);
    InitProperty<TQ_PropertyString>(4);
}

void TQClass_Table::InitRuntime() {
    inherited::InitRuntime();
    FRecords = std::make_unique<TTable_Records>(this);
}

void TQClass_Table::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    // the items are the source's: a source that shares its structure has none of its own among them
    const auto* source = dynamic_cast<const TQClass_Table*>(Source);
    // The shared pointer is copied, so both tables keep the structure alive. In every other case
    // the null drops whatever this table shared before, which would otherwise no longer match the
    // assigned items.
    FSharedStructure = source && !GetObjectAs<TQClass_TableStructure>(1) ? source->FSharedStructure : nullptr;
}

void TQClass_Table::BeforeTQStore() {
    inherited::BeforeTQStore();
    if (!FSharedStructure) return;
    // TakeOwnStructureCopy clears FSharedStructure, so the pointer is kept here and handed to
    // FStoredSharedStructure once the copy is made. AfterTQStore needs it there to return to
    // sharing.
    std::shared_ptr<const TQClass_TableStructure> shared = FSharedStructure;
    TakeOwnStructureCopy();
    FStoredSharedStructure = std::move(shared);
}

void TQClass_Table::AfterTQStore() {
    // Set only when BeforeTQStore replaced a shared structure by a copy; a table with a structure
    // of its own keeps it. The move leaves FStoredSharedStructure empty, so the next store starts
    // afresh.
    if (FStoredSharedStructure) {
        FreeObject(1);
        FSharedStructure = std::move(FStoredSharedStructure);
    }
    inherited::AfterTQStore();
}

void TQClass_Table::BeforeCompare() {
    inherited::BeforeCompare();
    // Unlike storing, a comparison has no step that goes back: the table keeps the copy and no
    // longer shares.
    if (FSharedStructure) TakeOwnStructureCopy();
}

void TQClass_Table::GetJSONExportPropertyNames(TStringList& AList) const {
    // The property names are listed from the table's items, and a shared structure is not one of
    // them. The copy changes how the structure is held, not what it says, and it stays after the
    // export.
    if (FSharedStructure) const_cast<TQClass_Table*>(this)->TakeOwnStructureCopy();
    inherited::GetJSONExportPropertyNames(AList);
}

void TQClass_Table::TakeOwnStructureCopy() {
    if (!FSharedStructure) return;
    // The local pointer keeps the source alive until AssignClass has read it, even when this table
    // was its last holder.
    std::shared_ptr<const TQClass_TableStructure> shared = std::move(FSharedStructure);
    FSharedStructure.reset();
    // the structure is the first of the declared items, and a stored table holds it there
    InitQuarvoClass(TQClass_TableStructure::Class(), 1);
    auto* own = GetObjectAs<TQClass_TableStructure>(1);
    // If the new item stands at position 3, it moves to 0. Position 0 needs no move, and a
    // negative position means that there is no item to move.
    if (const int position = IndexOf(own); position > 0) MoveItem(position, 0);
    if (own) own->AssignClass(shared.get());
}

void TQClass_Table::ShareTableStructure(std::shared_ptr<const TQClass_TableStructure> AStructure) {
    // A null pointer leaves the present structure as it is.
    if (!AStructure) return;
    // The mark is written the first time only, so a structure that other tables already use is not
    // written to again.
    if (!AStructure->IsMarkedShared()) const_cast<TQClass_TableStructure&>(*AStructure).MarkShared();
    // TableStructure prefers the own item, so the shared structure would never be seen if that
    // item stayed.
    FreeObject(1);
    FSharedStructure = std::move(AStructure);
}

TQClass_TableStructure* TQClass_Table::OwnTableStructure() {
    TakeOwnStructureCopy();
    return TableStructure();
}

TQClass_FieldDefs* TQClass_Table::OwnFieldDefs() {
    return OwnTableStructure()->GetFieldDefs();
}

QString TQClass_Table::GetUserClassName() const {
    return DisplayName();
}

int TQClass_Table::GetImageIndex() const {
    return TableStructure()->GetImageIndex();
}

bool TQClass_Table::CollectionCompareItemID(QString& AID) const {
    AID = TableDescriptor();
    return true;
}

void TQClass_Table::TreeViewUI_CreateChildNodes() {
    // Tables of types 1, 11 and 36 show no child nodes. Types 10 and 18 show the class data of
    // each record in place of the record, and a record without class data gets no node. All other
    // types show every record.
    const int type = TableType();
    if (type == 1 || type == 11 || type == 36) return;
    const bool classDataOnly = type == 10 || type == 18;
    for (int i = 0; i < RecordCount(); ++i) {
        TQClass_Record* record = GetRecord(i);
        if (!classDataOnly)
            TreeViewUI_AddChildClass(record);
        else if (TQ_Quarvo* classData = record->RecordClassData())
            TreeViewUI_AddChildClass(classData);
    }
}

TQ_QuarvoClass TQClass_Table::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    if (Compare_HasCompareInfo()) return TQFrame_TableCompareView::Class();
    return inherited::GetFrameClass(ReferenzType);
}

// ---- structure and items

TQClass_TableStructure* TQClass_Table::TableStructure() const {
    if (auto* own = ItemOfClass<TQClass_TableStructure>(GetObject(1))) return own;
    // read-only: Debug builds report a change of it (ShareTableStructure)
    if (FSharedStructure) return const_cast<TQClass_TableStructure*>(FSharedStructure.get());
    // Without an own structure the table descriptor is the data descriptor: asking the structure for it would ask
    // this very question again.
    const QString descriptor = DataDescriptor();
    // The parent is asked only with a non-empty descriptor, since there is no other key by which
    // it could find the structure.
    IQuarvoObject* object = nullptr;
    if (!descriptor.isEmpty() && ParentSupports(object))
        if (TQClass_TableStructure* shared = object->FindSharedTableStructure(descriptor)) return shared;
    // The function returns a structure or throws, which is why DisplayName, FieldDefs and
    // TableType use the result without a test.
    throw Exception(QStringLiteral("IERR:QZ20170731"));
}

void TQClass_Table::ClearTableStructureInstance() {
    // A table without its own structure finds the shared one by its data descriptor, so it never goes without one.
    if (DataDescriptor().isEmpty()) {
        // The name has to be read before the structures are dropped below, because afterwards
        // nothing here could supply it. A data descriptor that is already set is kept, even if the
        // structure has another name.
        if (FSharedStructure)
            SetDataDescriptor(FSharedStructure->GetStructureDescriptor());
        else if (const auto* own = GetObjectAs<TQClass_TableStructure>(1))
            SetDataDescriptor(own->GetStructureDescriptor());
    }
    FSharedStructure.reset();
    FreeObject(1);
}

TQClass_TableData* TQClass_Table::TableData() const {
    return ItemOfClass<TQClass_TableData>(GetObject(2));
}

TQ_Quarvo* TQClass_Table::TableClassData() const {
    return GetObjectAs<TQ_Quarvo>(3);
}

void TQClass_Table::SetTableClassData(std::unique_ptr<TQ_Quarvo> Value) {
    // The new class data takes the place of the old one in the item list, so that the items keep their declared
    // order (comparisons pair items by position).
    const int position = IndexOf(GetObject(3));
    // SetObject takes over the ownership, so the plain pointer is saved first to find the object
    // again. A null value only removes the old class data, and without an old item the new one
    // stays where SetObject put it.
    TQ_Quarvo* added = Value.get();
    SetObject(3, std::move(Value));
    if (added && position >= 0) MoveItem(IndexOf(added), position);
}

bool TQClass_Table::EmptyTableClassData() const {
    const TQ_Quarvo* classData = TableClassData();
    // An object of exactly the base class counts as empty, while one of any derived class counts
    // as class data.
    return !classData || classData->ClassType() == TQ_Quarvo::Class();
}

QString TQClass_Table::TableDescriptor() const {
    // The data descriptor wins over the name of the structure. With the data descriptor "A" and a
    // structure named "B", the table is "A"; the structure is asked only when the first is empty.
    const QString descriptor = DataDescriptor();
    return descriptor.isEmpty() ? StructureDescriptor() : descriptor;
}

QString TQClass_Table::StructureDescriptor() const {
    return TableStructure()->GetStructureDescriptor();
}

QString TQClass_Table::DisplayName() const {
    const QString name = TableStructure()->GetDescription()->DisplayNameCLDefault();
    return name.isEmpty() ? TableDescriptor() : name;
}

int TQClass_Table::RecordCount() const {
    return TableData()->Count();
}

TQClass_FieldDefs* TQClass_Table::FieldDefs() const {
    // For reading: the list may belong to a structure that other tables use too. RemoveFields and
    // RemoveColumn take OwnFieldDefs instead.
    return TableStructure()->GetFieldDefs();
}

int TQClass_Table::TableType() const {
    return TableStructure()->GetDescription()->Tab_Type();
}

int TQClass_Table::FindFieldIndex(const QString& FieldName) const {
    return FieldDefs()->FindFieldIndex(FieldName);
}

int TQClass_Table::GetFieldDefsCount_Intf() const {
    return FieldDefs()->Count();
}

// ---- record access

TQClass_Record* TQClass_Table::GetRecord(int AIndex) const {
    // The loops in this file call this with indices below RecordCount and use the result without a
    // test. For an index that may lie outside, FindRecord is used and its result checked for null.
    return dynamic_cast<TQClass_Record*>(TableData()->At(AIndex));
}

TQClass_Record* TQClass_Table::GetRecord(const QString& AFieldName, const QString& AValue) const {
    const int field = FindFieldIndex(AFieldName);
    return field < 0 ? nullptr : TableData()->FindRecordByFieldValue(field, AValue);
}

TQClass_Record* TQClass_Table::FindRecord(int AIndex) const {
    return TableData()->Record(AIndex);
}

QString TQClass_Table::GetRecordFieldData(int ARecordIndex, int AFieldIndex) const {
    const TQClass_Record* record = FindRecord(ARecordIndex);
    return record ? record->GetValue(AFieldIndex) : QString();
}

void TQClass_Table::ChangeRecordFieldData(int ARecordIndex, int AFieldIndex, const QString& ANewValue) {
    TQClass_Record* record = FindRecord(ARecordIndex);
    // An index without a record is passed over silently. For a found record the state is set to
    // update in every case, without comparing the new value with the old one.
    if (!record) return;
    record->ChangeValue(AFieldIndex, ANewValue, true);
    record->SetRecordState(TRecordState::trst_update);
}

// ---- appending, inserting, deleting

TQClass_Record* TQClass_Table::AppendRecord() {
    return TableData()->AppendRecord();
}

TQClass_Record* TQClass_Table::AddRecord(const TQClass_Record* ASourceRecord) {
    TQClass_Record* record = AppendRecord();
    record->AssignClass(ASourceRecord);
    return record;
}

TQClass_Record* TQClass_Table::NewObjectRecord(bool AInsert, int AInsertIndex) {
    TQClass_TableData* data = TableData();
    // Fetched before the new record joins the data, so the record's own initial ID plays no part
    // in the search.
    const int freeID = data->RecordIDs_GetFreeRecordID();
    TQClass_Record* record = AInsert ? data->InsertRecord(AInsertIndex) : data->AppendRecord();
    try {
        SetDefaultValues(record);
    } catch (...) {
        // A record that could not be filled is no new row.
        data->FreeCollectionItem(record);
        throw;
    }
    // The ID and the state are set only after the defaults have succeeded, so a record that is
    // removed on an exception has not yet been given the ID.
    record->RecordID = freeID;
    record->SetRecordState(TRecordState::trst_update);
    return record;
}

TQClass_Record* TQClass_Table::AppendObjectRecord() {
    return NewObjectRecord(false, -1);
}

TQClass_Record* TQClass_Table::InsertObjectRecord(int AInsertIndex) {
    return NewObjectRecord(true, AInsertIndex);
}

bool TQClass_Table::ObjectRecordNeeded(int ARecordIndex, bool ADoInsert) {
    // With three records, index 1 inserts a record at 1 when ADoInsert is set and otherwise
    // returns false. Index 5 appends records 3, 4 and 5, so the table then holds six. A negative
    // index changes nothing. The result tells whether records were added.
    if (ARecordIndex < RecordCount()) {
        if (!ADoInsert || ARecordIndex < 0) return false;
        InsertObjectRecord(ARecordIndex);
        return true;
    }
    while (RecordCount() <= ARecordIndex) AppendObjectRecord();
    return true;
}

void TQClass_Table::DeleteRecord(int AIndex) {
    TableData()->DeleteRecord(AIndex);
}

void TQClass_Table::ClearRecords() {
    TableData()->ClearRecords();
}

// Works from the end and stops at the first record with content: of the rows empty, filled, empty,
// empty, the first two remain. The test is the record's own IsEmpty, not RecordEmpty, which leaves
// the key fields out.
void TQClass_Table::DeleteLastEmptyRecords() {
    while (RecordCount() > 0 && GetRecord(RecordCount() - 1)->IsEmpty()) DeleteRecord(RecordCount() - 1);
}

bool TQClass_Table::RecordEmpty(const TQClass_Record* ARecord) const {
    // No record counts as an empty one, so RecordEmpty(int) can pass on a null result of
    // FindRecord directly. For a real record the leading key fields are ignored: one that holds
    // nothing but its keys is empty.
    if (!ARecord) return true;
    const TQClass_TableStructure* structure = TableStructure();
    const int type = structure->GetDescription()->Tab_Type();
    // Tables with three key fields.
    int first = (type == 10 || type == 11 || type == 18 || type == 22 || type == 23) ? 3 : 2;
    // Layer keys and counters of layers with components.
    if (structure->GetDescription()->LayerHasComponents()) first = std::max(first, structure->GetDepthToFldNr());
    const bool skip78 = SameText(TableDescriptor(), QStringLiteral("PUS2SVST"));
    const int count = structure->GetFieldDefs()->Count();
    for (int i = first; i < count; ++i) {
        // In this one table, content in fields 7 and 8 alone does not make a record count as
        // filled.
        if (skip78 && (i == 7 || i == 8)) continue;
        if (!ARecord->GetValueEmpty(i)) return false;
    }
    return true;
}

bool TQClass_Table::RecordEmpty(int AIndex) const {
    return RecordEmpty(FindRecord(AIndex));
}

namespace {

// The field is one of the object registry's system structure or of its extension (nothing copied).
bool IsObjectRegistryField(const QString& AFieldName) {
    // The extension fields are looked up in their own structure, which spares the merged copy that
    // GetSystemStructureWithExt would need. Without system structures the answer is false.
    for (const QString& descriptor : {QStringLiteral("LOCREG"), QStringLiteral("LOCREGSYSEXTSTR")})
        if (const TQClass_TableStructure* structure = GetSystemStructure(descriptor);
            structure && structure->GetFieldDefs()->HasField(AFieldName))
            return true;
    return false;
}

} // namespace

// Fills the empty fields that have a default text. The result does not say whether something was
// written: it is true when one of the fields treated here also belongs to the object registry.
bool TQClass_Table::SetDefaultValues(TQClass_Record* ADestinationRecord) {
    const TQClass_FieldDefs* defs = FieldDefs();
    // With fewer than three fields there is nothing beyond the keys to fill.
    if (!ADestinationRecord || defs->Count() < 3) return false;
    bool result = false;
    // Fields 0 and 1 are the key fields.
    for (int i = 2; i < defs->Count(); ++i) {
        const TQClass_FieldDef* def = defs->FieldDef(i);
        const QString defaultText = def->Field_Def();
        // A value that is already there is never overwritten by a default.
        if (defaultText.isEmpty() || !ADestinationRecord->GetValueEmpty(i)) continue;
        if (ContainsTextIgnoreCase(NowMacro, defaultText)) {
            // The macro becomes a number inside a formula: with Now() at 45000.5, "$%NOW$+1" turns
            // into "45000.50000000+1".
            const QString formula = ReplaceAllTextIgnoreCase(defaultText, NowMacro, FloatToStrFixedPoint(Now(), 8));
            double value = 0;
            // A formula that cannot be calculated leaves the field empty instead of storing the
            // raw text.
            if (TryCalculateFormula(formula, value)) {
                // Each field type keeps its own text form: a date field takes the day, any other the moment.
                if (def->FieldTypeType() == TQuarvoFieldType::quarft_Date)
                    ADestinationRecord->SetValueDate(i, value);
                else
                    ADestinationRecord->SetValueTimeStamp(i, value);
            }
        } else if (SameText(defaultText, QStringLiteral("$%WSUSERNAME$"))) {
            ADestinationRecord->SetValue(i, Trim(GetWindowsUserName()));
        } else if (!SameText(defaultText, QStringLiteral("$%ReadOnlyAfterCreate$"))) {
            ADestinationRecord->SetValue(i, defaultText);
        }
        // Once the result is true, the registry look-ups are skipped for the remaining fields.
        if (!result && IsObjectRegistryField(def->Field_Name())) result = true;
    }
    return result;
}

// ---- searching

TQClass_Record* TQClass_Table::FindRecordByRecordID(int ARecordID) const {
    // Goes through the records one by one and returns the first with this ID. The ID is not the
    // record's position, so it cannot serve as an index.
    for (int i = 0; i < RecordCount(); ++i)
        if (TQClass_Record* record = GetRecord(i); record->RecordID == ARecordID) return record;
    return nullptr;
}

TQClass_Record* TQClass_Table::FindRecordByString(const QString& ASearchValue, const QString& AFieldName) const {
    return GetRecord(AFieldName, ASearchValue);
}

TQClass_Record* TQClass_Table::FindRecordByInteger(int ASearchValue, const QString& AFieldName) const {
    int index = -1;
    return FindRecordByInteger(ASearchValue, AFieldName, index);
}

TQClass_Record* TQClass_Table::FindRecordByInteger(int ASearchValue, const QString& AFieldName,
                                                   int& ARecordIndex) const {
    const int field = FindFieldIndex(AFieldName);
    // An unknown field sets the index to -1, so the caller's variable never keeps an older value.
    ARecordIndex = field < 0 ? -1 : TableData()->FindRecordIndexByFieldValue(field, ASearchValue);
    return FindRecord(ARecordIndex);
}

TQClass_Record* TQClass_Table::FindRecordByINVID(const QString& ASearchINVID) const {
    int index = -1;
    return FindRecordByINVID(ASearchINVID, index);
}

TQClass_Record* TQClass_Table::FindRecordByINVID(const QString& ASearchINVID, int& AIndex) const {
    const int field = FindFieldIndex(QStringLiteral("INVID"));
    AIndex = field < 0 ? -1 : TableData()->FindRecordIndexByFieldValue(field, ASearchINVID);
    return FindRecord(AIndex);
}

QString TQClass_Table::GetFieldContentByFieldContent(const QString& AResult, const QString& AField,
                                                     double AContent) const {
    const int resultField = FindFieldIndex(AResult);
    const int searchField = FindFieldIndex(AField);
    // An empty result can have three causes: an unknown field, no matching record, or a match
    // whose result field is empty. The caller cannot tell them apart.
    if (resultField < 0 || searchField < 0) return QString();
    const TQClass_Record* record = TableData()->FindRecordByFieldValue(searchField, AContent);
    return record ? record->GetValue(resultField) : QString();
}

// ---- copying and remapping

bool TQClass_Table::AppendTable(TQClass_Table* ATable, bool ADoStructureCheck) {
    if (!ATable) return false;
    // The records are copied whole, with values addressed by field index, so the indices must mean
    // the same in both tables. A caller that switches the check off has to ensure this;
    // AppendTableByStructure matches the fields by name instead.
    if (ADoStructureCheck && !TableStructure()->Compare_ClassIdenticalWith(ATable->TableStructure())) return false;
    // The count is taken first, so that a table appended to itself is doubled once.
    const int count = ATable->RecordCount();
    for (int i = 0; i < count; ++i) AddRecord(ATable->GetRecord(i));
    return true;
}

void TQClass_Table::AppendTableByStructure(const TQClass_Table* ASourceTable) {
    const TQClass_FieldDefs* sourceFields = ASourceTable->FieldDefs();
    // Holds, for each source index, the index of the field with the same name here. With the
    // source fields A, B, C and the fields C, A here, the map is 1, -1, 0, and the values of B are
    // left out.
    std::vector<int> map(size_t(sourceFields->Count()));
    for (int i = 0; i < sourceFields->Count(); ++i)
        map[size_t(i)] = FindFieldIndex(sourceFields->FieldDef(i)->Field_Name());

    // Taken before the loop, so records appended on the way do not prolong it when source and
    // destination are the same table.
    const int count = ASourceTable->RecordCount();
    for (int r = 0; r < count; ++r) {
        const TQClass_Record* source = ASourceTable->GetRecord(r);
        // Empty source records are not carried over, so fewer records may be added than the source
        // has.
        if (source->IsEmpty()) continue;
        TQClass_Record* record = AppendRecord();
        for (int v = 0; v < source->ValueCount(); ++v) {
            const TMEMClass_RecordValue* value = source->GetRecordValueAt(v);
            // A value whose index lies beyond the source's field list is treated like one of an
            // unknown field and not looked up in the map.
            const int field = value->FieldIndex < map.size() ? map[value->FieldIndex] : -1;
            if (field >= 0) record->AddValue(field, value->Value, value->MesValExt.get());
        }
    }
}

// Renumbers the values of the records only and leaves the field list alone. The map is built from
// the present list, so the caller must put the new list in place after this call, not before, as
// RemoveFields does.
void TQClass_Table::MapToStructure(const TQClass_FieldDefs* ADestinationFieldDefs) {
    const TQClass_FieldDefs* defs = FieldDefs();
    std::vector<int> map(size_t(defs->Count()));
    for (int i = 0; i < defs->Count(); ++i)
        map[size_t(i)] = ADestinationFieldDefs->FindFieldIndex(defs->FieldDef(i)->Field_Name());
    for (int i = 0; i < RecordCount(); ++i) GetRecord(i)->MapValues(map);
}

void TQClass_Table::RemoveFields(const TIntegerList& AFields) {
    // Must come first: a structure shared with other tables may not lose fields for them too, and
    // the definitions read below have to be those of the private copy.
    TQClass_FieldDefs* defs = OwnFieldDefs();
    // The remaining fields' copies form the new list; the records follow them by name.
    auto remaining = CreateRoot<TQClass_FieldDefs>();
    // Copies are needed because the old list has to stay whole until MapToStructure has compared
    // the names. Removing index 1 from A, B, C, D leaves A, C, D and gives the map 0, -1, 1, 2.
    for (int i = 0; i < defs->Count(); ++i)
        if (!AFields.HasID(i)) remaining->AddClassCopyToCollection(defs->FieldDef(i));
    MapToStructure(remaining.get());
    // The structure keeps its field-list object (and its place among the structure's items); only the list's
    // items are replaced.
    defs->MoveCollectionItems(remaining.get());
}

void TQClass_Table::RemoveColumn(int AFieldIndex) {
    TQClass_FieldDefs* defs = OwnFieldDefs();
    // The definition and the values in every record must lose the same index; otherwise the values
    // behind it would be read under the wrong field. Removing field 2 makes the former field 3 the
    // new field 2.
    defs->AtFree(AFieldIndex);
    defs->RenumberFieldCnt();
    for (int i = 0; i < RecordCount(); ++i) GetRecord(i)->RemoveColumn(AFieldIndex);
}

void TQClass_Table::ClearColumn(int AFieldIndex) {
    // The column stays in the structure and the field indices do not shift, so a shared structure
    // needs no private copy here.
    for (int i = 0; i < RecordCount(); ++i) GetRecord(i)->ClearColumn(AFieldIndex);
}

void TQClass_Table::AddValuesToAllRecords(const TQClass_Record* ASource, int ASourceCount, int AStartIndex,
                                          bool ACopyExtMesData) {
    for (int i = 0; i < RecordCount(); ++i)
        GetRecord(i)->AddValues(ASource, ASourceCount, AStartIndex, ACopyExtMesData);
}

// ---- value queries

int TQClass_Table::GetRecordCountByField(const QString& AFieldName) const {
    const int field = FindFieldIndex(AFieldName);
    return field < 0 ? 0 : GetFieldValueCount(field);
}

bool TQClass_Table::IsEmptyColumn(int AFieldIndex) const {
    // A table without records has only empty columns by this test.
    return GetFieldValueCount(AFieldIndex) == 0;
}

int TQClass_Table::GetFieldValueCount(int AFieldNr) const {
    int count = 0;
    // Counts the records that have content in the field, not the different values: three records
    // with the same text count as three.
    for (int i = 0; i < RecordCount(); ++i)
        if (!GetRecord(i)->GetValueEmpty(AFieldNr)) ++count;
    return count;
}

bool TQClass_Table::HasFieldValue(int AFieldNr, const QString& AValue) const {
    return TableData()->FindRecordIndexByFieldValue(AFieldNr, AValue) >= 0;
}

void TQClass_Table::GetFieldsWithContent(TStringList& AFieldList, int ParameterStart) const {
    // The list is replaced, not extended. A negative start is raised to 0. Each field is counted
    // over all records, so the cost grows with fields times records.
    AFieldList.Clear();
    const TQClass_FieldDefs* defs = FieldDefs();
    for (int i = std::max(ParameterStart, 0); i < defs->Count(); ++i)
        if (GetFieldValueCount(i) > 0) AFieldList.Add(defs->FieldDef(i)->Field_Name());
}

void TQClass_Table::GetUsedFieldsValue(TStringList& AFieldList, const QString& AValue, int AParameterStart) const {
    AFieldList.Clear();
    const TQClass_FieldDefs* defs = FieldDefs();
    // Stays cheaper than a full count where the value occurs early, since a search by value needs
    // no more than one match.
    for (int i = std::max(AParameterStart, 0); i < defs->Count(); ++i)
        if (HasFieldValue(i, AValue)) AFieldList.Add(defs->FieldDef(i)->Field_Name());
}

int TQClass_Table::GetMaxFieldContentLen(const QString& AFieldName) const {
    const int field = FindFieldIndex(AFieldName);
    return field < 0 ? 0 : TableData()->GetMaxFieldContentLen(field);
}

int TQClass_Table::GetFieldContentList(const QString& AFieldName, TStringList& AList,
                                       TSVO_TableFieldContentListOptions AListOptions, int AStartRow,
                                       int AEndRow) const {
    const int field = FindFieldIndex(AFieldName);
    return field < 0 ? 0 : TableData()->GetFieldContentList(field, AList, AListOptions, AStartRow, AEndRow);
}

QString TQClass_Table::GetFieldContentText(const QString& AFieldName, TSVO_TableFieldContentListOptions AListOptions,
                                           int AStartRow, int AEndRow) const {
    const int field = FindFieldIndex(AFieldName);
    return field < 0 ? QString() : TableData()->GetFieldContentText(field, AListOptions, AStartRow, AEndRow);
}

void TQClass_Table::FieldValuesToStrings(int AFieldIndex, TStringList& AList,
                                         TFieldContentListOptions AListOptions) const {
    for (int i = 0; i < RecordCount(); ++i) {
        QString value = GetRecord(i)->GetValue(AFieldIndex);
        // Trimming comes before the test for empty. A text of blanks is therefore left out only
        // with both options set; with fclop_IgnoreEmpty alone it is added as it stands. The list
        // is not cleared first, so several columns can be collected in it.
        if (AListOptions.Contains(TFieldContentListOption::fclop_Trim)) value = Trim(value);
        if (value.isEmpty() && AListOptions.Contains(TFieldContentListOption::fclop_IgnoreEmpty)) continue;
        AList.Add(value);
    }
}

QString TQClass_Table::FieldValuesToString(int AFieldIndex, QChar ADelimiter) const {
    QStringList values;
    // Empty values are kept, so the position in the text equals the record index: "a", an empty
    // value and "c" joined by a semicolon give "a;;c".
    for (int i = 0; i < RecordCount(); ++i) values.append(GetRecord(i)->GetValue(AFieldIndex));
    return values.join(ADelimiter);
}

QString TQClass_Table::FieldValuesToString(int AFieldIndex, int ADecimals, QChar ADelimiter) const {
    QStringList values;
    for (int i = 0; i < RecordCount(); ++i)
        values.append(FormatNumberTextDigits(GetRecord(i)->GetValue(AFieldIndex), ADecimals));
    return values.join(ADelimiter);
}

// ---- identifiers

int TQClass_Table::GetFreeID(const QString& AGroupField, const QString& AGroupValue, const QString& AIDField,
                             const TQClass_Record* AExcludeRecord, bool AUseGap) const {
    const int groupField = FindFieldIndex(AGroupField);
    const int idField = FindFieldIndex(AIDField);
    // Without the group field or the ID field nothing can be in use, and the first ID is 1.
    if (groupField < 0 || idField < 0) return 1;
    TQuarvoIntegerCollection ids;
    for (int i = 0; i < RecordCount(); ++i) {
        const TQClass_Record* record = GetRecord(i);
        // The excluded record does not block its own ID, so a record being edited can keep it. The
        // group value is compared exactly, with regard to case.
        if (record == AExcludeRecord || record->GetValue(groupField) != AGroupValue) continue;
        QString idText = record->GetValue(idField);
        // Only the part after the last dash counts: "AB-12-007" gives "007" and so the number 7.
        // An ID without a dash is taken whole, and a text that is no number is ignored.
        if (const qsizetype dash = idText.lastIndexOf(QLatin1Char('-')); dash >= 0) idText = idText.mid(dash + 1);
        if (int id = 0; TryStrToInt(idText, id)) ids.Add(id);
    }
    // The flag chooses between the first free number and the next one of the collected IDs.
    return AUseGap ? ids.GetFirstFreeValue() : ids.GetNextFreeValue();
}

void TQClass_Table::ChangeINVID(const QString& ANewProjectID, int ANewObjectID) {
    const int field = FindFieldIndex(QStringLiteral("INVID"));
    if (field < 0) return;
    // The number is padded to four digits, so with a project ID of six characters the prefix takes
    // exactly the ten places in front of the part that is kept. With "P22222" and 42,
    // "P111110007AB0003" becomes "P222220042AB0003".
    const QString prefix = ANewProjectID + IntToStrZeroPad(ANewObjectID, 4);
    for (int i = 0; i < RecordCount(); ++i) {
        TQClass_Record* record = GetRecord(i);
        // Characters 11 to 16: the inventory type and the counter.
        record->SetValue(field, prefix + Copy(record->GetValue(field), 11, 6));
    }
}

// ---- update state

void TQClass_Table::STATE_ResetUpdateFlags(bool AHasASBVersions, bool ADataSeqHasBlobs) {
    TQClass_TableData* data = TableData();
    data->WasUpdateC = false;
    const int type = TableType();
    const bool wellVersions = type >= 26 && type <= 32;
    const bool wellTables = (type >= 3 && type <= 8) || type == 15;
    // The record IDs are set up anew unless the table is one of the types 26 to 32, or one of 3 to
    // 8 or 15 while AHasASBVersions is set. A table of type 5 thus keeps its IDs with the flag and
    // gets new ones without it.
    if (!wellVersions && !(wellTables && AHasASBVersions)) {
        data->RecordIDs_Create();
        if (type == 11 && ADataSeqHasBlobs) data->DuplRecIDsLoaded = false;
    }
    // Runs for every type, also for those whose record IDs were left alone above.
    data->ResetUpdateFlags();
}

void TQClass_Table::STATE_SetFullUpdateFlags() {
    TQClass_TableData* data = TableData();
    // A table without records has no rows to mark as inserted, so it takes the other call.
    if (data->Count() > 0)
        data->RecordIDs_SetAllRecordsAsNewInserted();
    else
        data->RecordIDs_SetAllRecordsAsUpdated();
}

bool TQClass_Table::STATE_CalculateUpdated() {
    TQClass_TableData* data = TableData();
    // A table whose description forbids editing is never reported as updated, whatever its record
    // IDs say; they are not even asked then.
    data->WasUpdateC = TableStructure()->GetDescription()->AllowEdit() && data->RecordIDs_HasDelUpdIns();
    return data->WasUpdateC;
}

// ---- duplication

void TQClass_Table::ClearFields(TQClass_Record* ARecord,
                                const std::function<bool(const TQClass_FieldDef*)>& AClear) const {
    const TQClass_FieldDefs* defs = FieldDefs();
    // The condition sees only the definition, never the value, so the choice of fields is the same
    // for every record of the table.
    for (int i = 0; i < defs->Count(); ++i)
        if (AClear(defs->FieldDef(i))) ARecord->ClearColumn(i);
}

void TQClass_Table::BeforeDuplicateObject() {
    // The duplicate must not share its identity with the source. The class data gets a new GUID,
    // while the GUID fields of the records are only cleared.
    if (TQ_Quarvo* classData = TableClassData()) classData->GUID_GenerateNew();
    const auto clear = [](const TQClass_FieldDef* def) {
        return def->IsField(QStringLiteral("QUARVOGUID")) || def->IsLocVarAutoCharID || def->IsLocVarClearField;
    };
    for (int i = 0; i < RecordCount(); ++i) ClearFields(GetRecord(i), clear);
}

void TQClass_Table::Edit_AfterRecordDuplicate(TQClass_Record* AEditRecord) {
    if (!AEditRecord) return;
    const int type = TableType();
    // The identifiers INVID and SMPID belong to one record each, so a copy starts without them in
    // the table types that are keyed this way.
    if (type == 6 || type == 9 || type == 29)
        AEditRecord->SetValue(FindFieldIndex(QStringLiteral("INVID")), QString());
    else if (type == 17)
        AEditRecord->SetValue(FindFieldIndex(QStringLiteral("SMPID")), QString());
    // Fields marked IsLocVarClearField keep their content here, in contrast to
    // BeforeDuplicateObject, which clears them too.
    ClearFields(AEditRecord, [](const TQClass_FieldDef* def) {
        return def->IsField(QStringLiteral("QUARVOGUID")) || def->IsLocVarAutoCharID;
    });
}

void TQClass_Table::Edit_AfterRecordsDuplicate() {
    for (int i = 0; i < RecordCount(); ++i) Edit_AfterRecordDuplicate(GetRecord(i));
}

// ---- IQuarvoTable

IQuarvoRecord* TQClass_Table::AppendRecord_Intf(int ARecordID) {
    return TableData()->AppendRecord(ARecordID, false);
}

IQuarvoRecord* TQClass_Table::GetRecord_Intf(int AIndex) const {
    return GetRecord(AIndex);
}

IQuarvoRecord* TQClass_Table::FindRecordByFieldValue(int AFieldIndex, const QString& AValue) const {
    return TableData()->FindRecordByFieldValue(AFieldIndex, AValue);
}

IQuarvoFieldDefs* TQClass_Table::GetFieldDefs_Intf() const {
    // Hands out the same list as FieldDefs, so it may be a shared one and is meant for reading.
    return FieldDefs();
}

} // namespace quarvo
