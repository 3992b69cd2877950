/*
 * Implements the record of a table as a sparse list of text values keyed by field index, where a
 * field without an entry reads as an empty text. Typed getters and setters convert to and from
 * that text; the forms that take a field name first resolve it through the parent table's field
 * definitions, with -1 for an unknown field. A measured value can carry an extension with sign,
 * condition and comment, which its entry owns. For storing and comparing, the list in memory is
 * copied into a stored collection beforehand, and that collection is freed again afterwards.
 */
#include "tables/TQClass_Record.h"

#include "base/NumericHelpers.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoSystemHelpers.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_ObjectPool.h"
#include "platform/FormatSettings.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/QuarvoNumberFormat.h"
#include "tables/IQuarvoDictionaries.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_MesValueExtension.h"
#include "tables/TQClass_QMesImportRecordInfo.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/TQDO_CommandSetRecords.h"

#include <array>
#include <cmath>
#include <limits>

namespace quarvo {

QUARVO_CLASS_IMPL(TQFrame_SingleRecordView)
QUARVO_CLASS_IMPL(TQClass_RecordValue)
QUARVO_CLASS_IMPL(TQClass_RecordValues)
QUARVO_CLASS_IMPL(TQClass_Record)

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The trimmed text as a decimal integer.
bool TryDecimalInt(const QString& S, int& Value) {
    bool ok = false;
    // Base 10 is fixed, so "010" reads as 10, while "12.5" and "0x10" fail. Blanks around the
    // number do no harm.
    Value = Trim(S).toInt(&ok, 10);
    // A failed read leaves 0, which DecimalIntOrZero passes on without looking at the result.
    if (!ok) Value = 0;
    return ok;
}

int DecimalIntOrZero(const QString& S) {
    int value = 0;
    TryDecimalInt(S, value);
    return value;
}

// The text with a time of day: "dd.mm.yyyy hh:nn:ss" read as a moment; 0 for an empty or unreadable text.
TDateTime TimeStampOfText(const QString& S) {
    // A reading error ends here as 0, so GetValueTimeStamp and RecordMatch need no handler of
    // their own.
    try {
        return DMYTextToDateOrZero(S);
    } catch (const Exception&) {
        return 0;
    }
}

bool HasTimeOfDay(TDateTime Value) {
    // Rounding to whole seconds keeps the noise of a fractional day out of the test: 0.5 gives
    // 43200 and counts as a time, while 0.999999 gives 86399.9, rounds to 86400 and counts as
    // midnight.
    return std::llround(TimeOf(Value) * SecsPerDay) % SecsPerDay != 0;
}

// The rows of the compare defaults: table type, the fields that identify a row, the fields that name it.
struct TCompareDefault {
    int TabType;
    const char* IDFields;
    const char* DisplayFields;
};
// The array size must match the number of rows. A size that is too large adds rows with table type
// 0, and 0 is what CompareDefaultsTabType returns for a record without a table description, so the
// lookup would then succeed for it.
constexpr std::array<TCompareDefault, 20> CompareDefaults{{
    {1, "SHORTNAME,LONGNAME", "SHORTNAME,LONGNAME,XCOORD,YCOORD"},
    {2, "DEPTH", "DEPTH"},
    {3, "RECID", "RECID"},
    {4, "BLBEG,BLEND", "BLBEG,BLEND,BLWIDE"},
    {5, "VFBEG,VFEND", "VFBEG,VFEND"},
    {6, "ELBEG,ELEND", "ELBEG,ELEND"},
    {7, "ELBEG,ELEND", "ELBEG,ELEND"},
    {8, "INVZBEG,INVZEND", "INVZBEG,INVZEND"},
    {9, "INVZBEG,INVZEND", "INVZBEG,INVZEND"},
    {10, "SNDNAME", "SNDNAME"},
    {11, "SNDID,DEPTH", "DEPTH,SNDVALUE"},
    {12, "", ""},
    {13, "", ""},
    {14, "", ""},
    {15, "SPBEG,SPEND", "SPBEG,SPEND"},
    {16, "RECID", "RECID"},
    {17, "SMPID", "SMPID"},
    {18, "INTV", "INTV"},
    {19, "INTV,DEPTHTO", "DEPTHTO"},
    {36, "SMPID", "SMPID"},
}};

// Class numbers of class data that the record names by kind.
constexpr quint16 GroundDescriptionClass = 1270;
constexpr std::array<quint16, 4> OstrelClasses{804, 810, 811, 897};
constexpr quint16 MapGeometryClass = 1011;
constexpr quint16 TableListClass = 342;

constexpr TColor BelowLimitColor = RGBColor(0, 0, 255);
constexpr TColor AboveLimitColor = RGBColor(255, 0, 255);

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Values in memory

TMEMClass_RecordValue::TMEMClass_RecordValue() = default;
TMEMClass_RecordValue::~TMEMClass_RecordValue() = default;

// Entries take their memory from the item allocator instead of the global heap. The delete below
// has to hand back the same size, so the two operators can only be changed together.
void* TMEMClass_RecordValue::operator new(std::size_t Size) {
    return AllocateItemMemory(Size);
}

void TMEMClass_RecordValue::operator delete(void* Block, std::size_t Size) noexcept {
    FreeItemMemory(Block, Size);
}

// An entry starts without an extension and gets one on first demand. The entry owns it, so the
// returned pointer ends with the entry or with MesValueExtensionClear.
TMEMClass_MesValueExtension* TMEMClass_RecordValue::MesValueExtensionNeed() {
    if (!MesValExt) MesValExt = std::make_unique<TMEMClass_MesValueExtension>();
    return MesValExt.get();
}

void TMEMClass_RecordValue::MesValueExtensionClear() {
    MesValExt.reset();
}

// Copies the content rather than the pointer, so two entries do not share an extension. A null
// source removes the own extension, which lets AssignClass pass on whatever the source entry has.
void TMEMClass_RecordValue::AssignMesValExt(const TMEMClass_MesValueExtension* Source) {
    if (!Source) {
        MesValExt.reset();
        return;
    }
    MesValueExtensionNeed()->Assign(*Source);
}

TMEMClass_RecordValues::~TMEMClass_RecordValues() {
    FreeAll();
}

// Grows the pointer array and does not shrink it. Just the pointers move; the entries stay where
// they are, so an entry pointer held by a caller outlives the growth.
void TMEMClass_RecordValues::Reserve(int ACount) {
    if (ACount <= FCapacity) return;
    auto data = std::make_unique<TMEMClass_RecordValue*[]>(size_t(ACount));
    std::copy(FData, FData + FCount, data.get());
    // The first array is a member of the object itself and must not be passed to delete[].
    if (FData != FInline) delete[] FData;
    FData = data.release();
    FCapacity = ACount;
}

// Closes the gap and lowers the count before the entry is deleted, so the list does not hold a
// dead pointer. With entries a, b, c, index 1 moves c into the second slot. The index must be
// valid; loops that free while walking go from the end to the front for this reason.
void TMEMClass_RecordValues::AtFree(int AIndex) {
    TMEMClass_RecordValue* entry = At(AIndex);
    std::copy(FData + AIndex + 1, FData + FCount, FData + AIndex);
    --FCount;
    delete entry;
}

void TMEMClass_RecordValues::FreeAll() {
    // the entries leave the list before they are freed
    TMEMClass_RecordValue** data = FData;
    const int count = FCount;
    FCount = 0;
    for (int i = 0; i < count; ++i) delete data[i];
    // A heap array is given up and the list returns to its inline array with the matching
    // capacity. The next append can therefore double the capacity again without meeting a null
    // array.
    if (data != FInline) {
        FData = FInline;
        FCapacity = InlineCount;
        delete[] data;
    }
}

TMEMClass_RecordValue* TMEMClass_RecordValues::AppendRecordValue() {
    // Doubling keeps the number of copies low while a record is filled entry by entry.
    // ReserveRecordValues avoids them altogether when the count is known.
    if (FCount == FCapacity) Reserve(2 * FCapacity);
    auto* entry = new TMEMClass_RecordValue();
    FData[FCount++] = entry;
    return entry;
}

// Copies the text and passes the copy to the moving form, so that an entry is filled in one place.
TMEMClass_RecordValue* TMEMClass_RecordValues::AppendRecordValue(int AIndex, const QString& AValue) {
    return AppendRecordValue(AIndex, QString(AValue));
}

TMEMClass_RecordValue* TMEMClass_RecordValues::AppendRecordValue(int AIndex, QString&& AValue) {
    TMEMClass_RecordValue* entry = AppendRecordValue();
    // The index is held in 16 bits and has to lie between 0 and 65535; 65536 would be stored as 0.
    // There is no search for an entry with the same index, so avoiding duplicates is up to the
    // caller.
    entry->FieldIndex = quint16(AIndex);
    entry->Value = std::move(AValue);
    return entry;
}

// Walks the list in order, so with two entries of one index the first is the one that is read. The
// test for a negative index catches the -1 of a failed field lookup.
TMEMClass_RecordValue* TMEMClass_RecordValues::GetRecordValue(int AIndex) const {
    if (AIndex < 0) return nullptr;
    for (TMEMClass_RecordValue* entry : *this)
        if (entry->FieldIndex == AIndex) return entry;
    return nullptr;
}

// Returns null for a negative index and otherwise an entry, appending an empty one when the field
// has none. A caller that leaves the text empty leaves an entry that MES_HasData still counts.
TMEMClass_RecordValue* TMEMClass_RecordValues::RecordValueNeeded(int AIndex) {
    if (AIndex < 0) return nullptr;
    if (TMEMClass_RecordValue* entry = GetRecordValue(AIndex)) return entry;
    return AppendRecordValue(AIndex, QString());
}

// Frees the first entry of the index together with its extension and then stops, which also keeps
// the loop from using positions that AtFree has shifted.
void TMEMClass_RecordValues::RemoveRecordValue(int AIndex) {
    if (AIndex < 0) return;
    for (int i = 0; i < FCount; ++i)
        if (FData[i]->FieldIndex == AIndex) {
            AtFree(i);
            return;
        }
}

void TMEMClass_RecordValues::AssignClass(const TMEMClass_RecordValues& Source) {
    // Without this test a list assigned to itself would free its own entries before copying them.
    if (&Source == this) return;
    FreeAll();
    Reserve(Source.Count());
    for (const TMEMClass_RecordValue* source : Source) {
        AppendRecordValue(source->FieldIndex, source->Value)->AssignMesValExt(source->MesValExt.get());
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Stored values

void TQClass_RecordValue::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyWord16>(1);
    InitProperty<TQ_PropertyString>(2);
    // The extension is created here just when the loader has data for it. Otherwise the value
    // stays without one until MesValueExtensionNeed is called.
    if (LoaderHasClass(3)) InitQuarvoClass(TQClass_MesValueExtension::Class(), 3);
}

TQClass_MesValueExtension* TQClass_RecordValue::MesValExt() const {
    return GetObjectAs<TQClass_MesValueExtension>(3);
}

// Creates item 3 at most once, so repeated calls return the same extension and keep its content.
TQClass_MesValueExtension* TQClass_RecordValue::MesValueExtensionNeed() {
    if (!MesValExt()) InitQuarvoClass(TQClass_MesValueExtension::Class(), 3);
    return MesValExt();
}

void TQClass_RecordValue::MesValueExtensionClear() {
    FreeObject(3);
}

void TQClass_RecordValues::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_RecordValue::Class());
}

void TQClass_RecordValues::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_RecordValue::Class();
    // Values are looked up by field index and not by position, so a different order alone is no
    // difference between two records.
    CollectionOptions.OrderImportant = false;
}

// Gives null for an item of another class, which AfterLoad skips.
TQClass_RecordValue* TQClass_RecordValues::Value(int AIndex) const {
    return dynamic_cast<TQClass_RecordValue*>(CollectionItemClass(AIndex));
}

// ---------------------------------------------------------------------------------------------------------------
// Enumerator

bool TRecordValueEnumerator::MoveNext() {
    // Steps before it tests, so a loop calls MoveNext ahead of each GetCurrent. The position is an
    // index into the live list: adding or removing values during the loop changes what is visited.
    ++FValueIndex;
    return FValueIndex < FRecord->ValueCount();
}

TRecordValueItem TRecordValueEnumerator::GetCurrent() const {
    // A position outside the list gives null and so an empty item. The extension pointer in the
    // item is borrowed and stays owned by the record's entry.
    const TMEMClass_RecordValue* entry = FRecord->GetRecordValueAt(FValueIndex);
    if (!entry) return {};
    return {entry->FieldIndex, entry->Value, entry->MesValExt.get()};
}

// ---------------------------------------------------------------------------------------------------------------
// Record: declaration, storing, copying

TQClass_Record::~TQClass_Record() = default;

void TQClass_Record::InitProperties() {
    inherited::InitProperties();
    // The stored list exists at this point just for a record that is being loaded with one; a new
    // record keeps its values in memory and has no item 1.
    if (LoaderHasClass(1)) InitQuarvoClass(TQClass_RecordValues::Class(), 1);
    // a new state item holds 0, which is trst_read
    static_assert(quint8(TRecordState::trst_read) == 0);
    InitProperty<TQ_PropertyByte>(2);
}

// Moves the loaded values into the list that the getters and setters work on. Without a stored
// list the values in memory are left as they are.
void TQClass_Record::AfterLoad() {
    inherited::AfterLoad();
    const auto* stored = GetObjectAs<TQClass_RecordValues>(1);
    if (!stored) return;
    // Emptied first, since AddValue appends without a search and a second load would otherwise
    // leave two entries for a field.
    FMEMValues.FreeAll();
    for (int i = 0; i < stored->Count(); ++i)
        if (const TQClass_RecordValue* value = stored->Value(i)) AddValue(value->FieldIndex(), value->Value());
}

// Drops a stored list, because the memory list is the working copy. AfterLoad can take over just
// what item 1 still holds when it runs.
void TQClass_Record::AfterInitProperties() {
    inherited::AfterInitProperties();
    FreeStoredValues();
}

// Copies the state kept outside the numbered items: the members below and the memory values. A
// source of another class gets no further than the inherited part.
void TQClass_Record::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    const auto* source = dynamic_cast<const TQClass_Record*>(Source);
    if (!source) return;
    RecordID = source->RecordID;
    RecordSelected = source->RecordSelected;
    RecordLockType = source->RecordLockType;
    RecordReadOnlyType = source->RecordReadOnlyType;
    // A deep copy, extensions included, so later changes to either record do not reach the other.
    FMEMValues.AssignClass(source->FMEMValues);
}

// Builds item 1 from the memory list. It is a snapshot: a value set after this call is not in it,
// so the call comes directly before storing or comparing.
void TQClass_Record::CreateStoredValues() {
    if (!GetObject(1)) InitQuarvoClass(TQClass_RecordValues::Class(), 1);
    auto* stored = GetObjectAs<TQClass_RecordValues>(1);
    // The list may be left from an earlier call; filling it without clearing would store each
    // value twice.
    stored->FreeAll();
    for (const TMEMClass_RecordValue* entry : FMEMValues) {
        auto* value = stored->AddClassToCollection<TQClass_RecordValue>();
        value->SetFieldIndex(entry->FieldIndex);
        value->SetValue(entry->Value);
        // The stored extension is created for values that have one in memory, so plain values stay
        // small in the stored form.
        if (entry->MesValExt) value->MesValueExtensionNeed()->AssignMEM2ClassItems(*entry->MesValExt);
    }
}

void TQClass_Record::FreeStoredValues() {
    FreeObject(1);
}

// Opens the bracket that AfterTQStore closes. The stored list exists between the two calls, which
// keeps the values from being held twice for longer than needed.
void TQClass_Record::BeforeTQStore() {
    inherited::BeforeTQStore();
    CreateStoredValues();
}

// Frees the snapshot before the inherited step, the reverse of the order in BeforeTQStore.
void TQClass_Record::AfterTQStore() {
    FreeStoredValues();
    inherited::AfterTQStore();
}

// Comparing works on the numbered items, and the memory list is not one of them, so the same
// snapshot is needed here as for storing.
void TQClass_Record::BeforeCompare() {
    inherited::BeforeCompare();
    CreateStoredValues();
}

void TQClass_Record::AfterCompare() {
    FreeStoredValues();
    inherited::AfterCompare();
}

TQ_Quarvo* TQClass_Record::RecordClassData() const {
    return GetObjectAs<TQ_Quarvo>(3);
}

// The record takes ownership of the object. A null pointer frees the one held so far.
void TQClass_Record::SetRecordClassData(std::unique_ptr<TQ_Quarvo> Value) {
    if (Value)
        SetObject(3, std::move(Value));
    else
        FreeObject(3);
}

// ---------------------------------------------------------------------------------------------------------------
// Display and identity

bool TQClass_Record::GetCompareDefaults(int ATabType, QString& AIDFields, QString& ADisplayFields) {
    // The types 12, 13 and 14 are found but have empty field lists, so a true result does not
    // promise that there are fields to show or compare.
    for (const TCompareDefault& row : CompareDefaults) {
        if (row.TabType != ATabType) continue;
        AIDFields = QLatin1String(row.IDFields);
        ADisplayFields = QLatin1String(row.DisplayFields);
        return true;
    }
    // Both texts are cleared for an unknown type, since GetUserClassName and
    // CollectionCompareItemID use them without looking at the result.
    AIDFields.clear();
    ADisplayFields.clear();
    return false;
}

// Gives 0 when the table, its structure or the description is absent, and no row of the compare
// defaults has the type 0.
int TQClass_Record::CompareDefaultsTabType() const {
    const TQClass_TableStructure* structure = TableStructure();
    const TQClass_TableDescription* description = structure ? structure->GetDescription() : nullptr;
    return description ? description->Tab_Type() : 0;
}

void TQClass_Record::CollectFieldValues(const QString& AFieldNames, TStringList& AValues) const {
    // A name that the table does not know is left out and does not hold a place, so later values
    // move forward. A known field without a value adds an empty text, and the count grows all the
    // same.
    for (const QString& name : AFieldNames.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (const int index = FindFieldIndex(name); index >= 0) AValues.Add(GetValue(index));
}

// The values are taken by position, in the order of the display fields of the same type; for type
// 11 that is DEPTH and then SNDVALUE. Each position is guarded by the count because fields can be
// absent from the table.
QString TQClass_Record::GenerateDisplayName(int ATabType, const TStringList& AFieldValues) {
    const int n = AFieldValues.Count();
    const QString v0 = n > 0 ? AFieldValues[0] : QString();
    switch (ATabType) {
    case 1:
        // The values B1, Well, 100 and 200 give "B1 - Well (x:100 | y:200)". The three later
        // values go into one arg call, so a "%1" inside a value is not replaced by the next one.
        if (n >= 4)
            return v0 + QStringLiteral(" - %1 (x:%2 | y:%3)").arg(AFieldValues[1], AFieldValues[2], AFieldValues[3]);
        return v0;
    case 2:
    case 19:
        return GetTextColon(2791) + QLatin1Char(' ') + v0;
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 15:
        return n >= 2 ? AFieldValues[0] + QStringLiteral(" - ") + AFieldValues[1] : QString();
    case 11:
        return n >= 2 ? AFieldValues[0] + QStringLiteral(" : ") + AFieldValues[1] : QString();
    case 18:
        // The stored number counts from 0 and the shown one from 1: "0" is passed to the text as
        // "1". A text that is not a number gets the general text instead.
        if (int number = 0; TryDecimalInt(v0, number)) return GetTextFmt(10110, {QString::number(number + 1)});
        return GetText(3957);
    default:
        return v0;
    }
}

// Tries the display fields first and falls back to the attached class data when the table has none
// of them.
QString TQClass_Record::GetUserClassName() const {
    QString idFields;
    QString displayFields;
    const int tabType = CompareDefaultsTabType();
    GetCompareDefaults(tabType, idFields, displayFields);
    TStringList values;
    CollectFieldValues(displayFields, values);
    // The count tells whether the table has a display field, not whether it is filled. A record
    // with empty display fields therefore still takes this way and does not reach the class data.
    if (values.Count() > 0) return GenerateDisplayName(tabType, values);
    const TQ_Quarvo* classData = RecordClassData();
    if (!classData) return QString();
    if (const auto* table = dynamic_cast<const TQClass_Table*>(classData)) {
        const TQClass_TableStructure* structure = table->TableStructure();
        const TQClass_TableDescription* description = structure ? structure->GetDescription() : nullptr;
        return description ? description->DisplayNameCLDefault() : QString();
    }
    if (classData->IsClassType(GroundDescriptionClass)) return QStringLiteral("OstrelObject");
    for (const quint16 number : OstrelClasses)
        if (classData->IsClassType(number)) return QStringLiteral("OstrelObject");
    if (classData->IsClassType(MapGeometryClass)) return QStringLiteral("Geometrie");
    return QString();
}

int TQClass_Record::GetImageIndex() const {
    // The cast also fails for a record without class data, which then gets the same image as one
    // whose data is not a table.
    return dynamic_cast<const TQClass_Table*>(RecordClassData()) ? 129 : 506;
}

TQ_QuarvoClass TQClass_Record::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    Q_UNUSED(ReferenzType);
    return TQFrame_SingleRecordView::Class();
}

// Joins the values of the identifying fields in the order of the compare defaults. The result is
// true even when no such field exists, and the ID is empty then.
bool TQClass_Record::CollectionCompareItemID(QString& ID) const {
    QString idFields;
    QString displayFields;
    GetCompareDefaults(CompareDefaultsTabType(), idFields, displayFields);
    TStringList values;
    CollectFieldValues(idFields, values);
    ID.clear();
    for (const QString& value : values) ID += value;
    return true;
}

void TQClass_Record::TreeViewUI_CreateChildNodes() {
    TQ_Quarvo* classData = RecordClassData();
    if (!classData) return;
    if (dynamic_cast<TQClass_Table*>(classData)) {
        TreeViewUI_AddChildClass(classData);
        return;
    }
    // A table becomes a child node itself; for class data of this list class, the tables inside
    // become the child nodes and its other items are passed over.
    if (!classData->IsClassType(TableListClass)) return;
    for (int i = 0; i < classData->Count(); ++i)
        if (auto* table = dynamic_cast<TQClass_Table*>(classData->CollectionItemClass(i)))
            TreeViewUI_AddChildClass(table);
}

// ---------------------------------------------------------------------------------------------------------------
// The table and its structure

TQClass_Table* TQClass_Record::ParentTable() const {
    return GetParentClass<TQClass_Table>();
}

TQClass_TableStructure* TQClass_Record::TableStructure() const {
    const TQClass_Table* table = ParentTable();
    return table ? table->TableStructure() : nullptr;
}

TQClass_FieldDefs* TQClass_Record::FieldDefs() const {
    const TQClass_TableStructure* structure = TableStructure();
    return structure ? structure->GetFieldDefs() : nullptr;
}

// A record outside a table has no field definitions and reports -1, the same as for an unknown
// name. The value methods treat -1 as a field that does not exist.
int TQClass_Record::FindFieldIndex(const QString& FieldName) const {
    const TQClass_FieldDefs* fields = FieldDefs();
    return fields ? fields->FindFieldIndex(FieldName) : -1;
}

TQClass_FieldDef* TQClass_Record::FindFieldDef(const QString& FieldName) const {
    const TQClass_FieldDefs* fields = FieldDefs();
    return fields ? fields->FindFieldDef(FieldName) : nullptr;
}

TQClass_FieldDef* TQClass_Record::HasFieldDef(int FieldIndex) const {
    const TQClass_FieldDefs* fields = FieldDefs();
    return fields ? fields->FieldDef(FieldIndex) : nullptr;
}

int TQClass_Record::RecordIndex() const {
    const TQClass_Table* table = ParentTable();
    return table ? table->TableData()->IndexOf(this) : -1;
}

int TQClass_Record::MainLayerRecordIndex() const {
    const TQClass_Table* table = ParentTable();
    if (!table) return -1;
    int mainIndex = -1;
    // The index keeps its -1 unless the search sets it. The const_cast is there because the search
    // takes a non-const record.
    table->FindMainRecord(const_cast<TQClass_Record*>(this), mainIndex);
    return mainIndex;
}

bool TQClass_Record::IsMainLayer(int ALayerCntFldIndex) const {
    // An empty or unreadable layer count reads as 0, and so does a field index of -1; in these
    // cases the record counts as a main layer.
    return GetValueInt(ALayerCntFldIndex) == 0;
}

// ---------------------------------------------------------------------------------------------------------------
// Raw values

QString TQClass_Record::GetValue(int AFieldIndex) const {
    // A field without an entry and an entry with an empty text look the same to the caller.
    const TMEMClass_RecordValue* entry = FMEMValues.GetRecordValue(AFieldIndex);
    return entry ? entry->Value : QString();
}

QString TQClass_Record::GetValue(const QString& AFieldName) const {
    return GetValue(FindFieldIndex(AFieldName));
}

QString TQClass_Record::GetValue(int AFieldIndex, bool& ABelowDetectionLimit) const {
    const TMEMClass_RecordValue* entry = FMEMValues.GetRecordValue(AFieldIndex);
    // Set on each call, so the flag does not keep an older state when the field has no value or no
    // extension.
    ABelowDetectionLimit = entry && entry->MesValExt && entry->MesValExt->HasBelowChar();
    return entry ? entry->Value : QString();
}

// Keeps one entry for a field: the existing one gets the new text and keeps its extension.
void TQClass_Record::SetValue(int AFieldIndex, const QString& AValue) {
    if (AFieldIndex < 0) return;
    // An empty text removes the entry, and with it the sign, condition and comment of the value. A
    // caller that needs them afterwards has to read them first.
    if (AValue.isEmpty()) {
        FMEMValues.RemoveRecordValue(AFieldIndex);
        return;
    }
    FMEMValues.RecordValueNeeded(AFieldIndex)->Value = AValue;
}

// An unknown name becomes -1, and the call then changes nothing.
void TQClass_Record::SetValue(const QString& AFieldName, const QString& AValue) {
    SetValue(FindFieldIndex(AFieldName), AValue);
}

bool TQClass_Record::SetValueCheckUpdate(int FieldIndex, const QString& Value) {
    // Compares before writing, so that setting the same text again does not mark the record as
    // updated.
    if (GetValue(FieldIndex) == Value) return false;
    SetValue(FieldIndex, Value);
    SetRecordState(TRecordState::trst_update);
    return true;
}

// With Overwrite off, a filled field stays as it is and the result is false. Unlike
// SetValueCheckUpdate, this leaves the record state alone.
bool TQClass_Record::ChangeValue(int FieldIndex, const QString& NewValue, bool Overwrite) {
    if (!Overwrite && !GetValue(FieldIndex).isEmpty()) return false;
    SetValue(FieldIndex, NewValue);
    return true;
}

void TQClass_Record::AddValue(int FieldIndex, const QString& Value) {
    AddValue(FieldIndex, Value, nullptr);
}

// Appends without looking for an existing entry, which is quick for filling an empty record. For a
// field that already has a value, SetValue is the right call, because GetValue would keep reading
// the first entry.
void TQClass_Record::AddValue(int FieldIndex, const QString& Value, const TMEMClass_MesValueExtension* ValueExt) {
    if (FieldIndex >= 0 && !Value.isEmpty()) FMEMValues.AppendRecordValue(FieldIndex, Value)->AssignMesValExt(ValueExt);
}

// Differs from AddValue in keeping an empty text as an entry. GetValue does not show the
// difference, but ValueCount and the enumerator do.
void TQClass_Record::AddRecordValue(int AFieldIndex, const QString& Value) {
    if (AFieldIndex >= 0) FMEMValues.AppendRecordValue(AFieldIndex, Value);
}

// The typed forms move their new text into the entry.
void TQClass_Record::AddRecordValueInt(int AFieldIndex, int Value) {
    if (AFieldIndex >= 0) FMEMValues.AppendRecordValue(AFieldIndex, QString::number(Value));
}

void TQClass_Record::AddRecordValueDateTime(int AFieldIndex, TDateTime Value) {
    if (AFieldIndex >= 0) FMEMValues.AppendRecordValue(AFieldIndex, QDO_TimeStampText(Value));
}

void TQClass_Record::AddRecordValueDate(int AFieldIndex, TDateTime Value) {
    if (AFieldIndex >= 0) FMEMValues.AppendRecordValue(AFieldIndex, DateToDMY(Value));
}

void TQClass_Record::AddRecordValueReal(int AFieldIndex, double Value) {
    if (AFieldIndex >= 0) FMEMValues.AppendRecordValue(AFieldIndex, FloatToStrGeneralPoint(Value));
}

void TQClass_Record::ReserveRecordValues(int ACount) {
    FMEMValues.Reserve(ACount);
}

// Gives direct access to the entry, past the rule in SetValue that an empty text removes it. Null
// comes back for a negative index alone.
TMEMClass_RecordValue* TQClass_Record::ValueNeeded(int FieldIndex) {
    return FMEMValues.RecordValueNeeded(FieldIndex);
}

TMEMClass_RecordValue* TQClass_Record::GetRecordValueAt(int Index) const {
    return Index >= 0 && Index < ValueCount() ? FMEMValues.At(Index) : nullptr;
}

// Empties the values with their extensions; the record ID, the state and the attached class data
// stay.
void TQClass_Record::Clear() {
    FMEMValues.FreeAll();
}

// Does not create anything, so a reader has to expect null for a plain value as well as for an
// absent one.
TMEMClass_MesValueExtension* TQClass_Record::GetValueExtRead(int FieldIndex) const {
    const TMEMClass_RecordValue* entry = FMEMValues.GetRecordValue(FieldIndex);
    return entry ? entry->MesValExt.get() : nullptr;
}

// Creates the extension when needed but not the entry, because an extension belongs to a value.
// Null means that the field has none, so the value has to be set before its extension is written.
TMEMClass_MesValueExtension* TQClass_Record::GetValueExtWrite(int FieldIndex) {
    TMEMClass_RecordValue* entry = FMEMValues.GetRecordValue(FieldIndex);
    return entry ? entry->MesValueExtensionNeed() : nullptr;
}

void TQClass_Record::ValueExtClear(int FieldIndex) {
    if (TMEMClass_RecordValue* entry = FMEMValues.GetRecordValue(FieldIndex)) entry->MesValueExtensionClear();
}

// ---------------------------------------------------------------------------------------------------------------
// Typed getters

int TQClass_Record::GetValueInt(int AFieldIndex) const {
    return DecimalIntOrZero(GetValue(AFieldIndex));
}

int TQClass_Record::GetValueInt(const QString& AFieldName) const {
    return GetValueInt(FindFieldIndex(AFieldName));
}

double TQClass_Record::GetValueReal(int AFieldIndex) const {
    return TextToFloatOrNaN(GetValue(AFieldIndex));
}

double TQClass_Record::GetValueReal(const QString& AFieldName) const {
    return GetValueReal(FindFieldIndex(AFieldName));
}

double TQClass_Record::GetValueReal(int FieldIndex, bool& ValueOK) const {
    return TryTextToFloat(GetValue(FieldIndex), ValueOK);
}

double TQClass_Record::GetValueReal(int AFieldIndex, int ASignifikant, bool& AValueOK) const {
    const double value = GetValueReal(AFieldIndex, AValueOK);
    // A text that is no number is returned as it came from the reading, with the flag telling the
    // caller, and is not rounded.
    if (!AValueOK) return value;
    // Rounds by way of a text with significant digits: 1234.5 with 3 digits becomes "1.23e+03" and
    // is read back as 1230. A count below 1 is raised to 1.
    return QString::number(value, 'g', std::max(1, ASignifikant)).toDouble();
}

double TQClass_Record::GetValueReal(int FieldIndex, int RoundToDecimals) const {
    const double value = GetValueReal(FieldIndex);
    // NaN, the result for an empty or unreadable text, is passed on before RoundTo sees it, as are
    // infinite values.
    if (!std::isfinite(value)) return value;
    try {
        // RoundTo takes a power of ten, hence the changed sign: 2 decimals become -2, so 1.237
        // gives 1.24. If the rounding raises an exception, the unrounded value is returned.
        return RoundTo(value, -RoundToDecimals);
    } catch (const Exception&) {
        return value;
    }
}

double TQClass_Record::GetValueRealZero(int AFieldIndex) const {
    const double value = GetValueReal(AFieldIndex);
    // Here an empty field cannot be told from a stored 0; callers that need the difference use
    // GetValueReal.
    return std::isnan(value) ? 0 : value;
}

QString TQClass_Record::GetValueRealDisplay(int FieldIndex) const {
    return PointToDecimalSeparator(GetValue(FieldIndex));
}

TDateTime TQClass_Record::GetValueDate(int FieldIndex) const {
    const QString text = GetValue(FieldIndex);
    // An empty text is handled here and gives 0. For other texts there is no handler, in contrast
    // to GetValueTimeStamp.
    return text.isEmpty() ? 0 : DMYTextToDate(text);
}

QString TQClass_Record::GetValueDateDisplay(int FieldIndex) const {
    return NormalizeDateText(GetValue(FieldIndex));
}

TDateTime TQClass_Record::GetValueTimeStamp(int FieldIndex) const {
    return TimeStampOfText(GetValue(FieldIndex));
}

TDateTime TQClass_Record::GetValueTimeStamp(int DateFieldIndex, int TimeFieldIndex) const {
    const TDateTime value = GetValueTimeStamp(DateFieldIndex);
    // A date field that already has a time of day wins, and the time field is not read. The index
    // -1 stands for a table without a separate time field.
    if (TimeFieldIndex == -1 || HasTimeOfDay(value)) return value;
    const QString time = GetValue(TimeFieldIndex);
    int hours = 0;
    int minutes = 0;
    // Checks the digits at positions 0 and 3, so "08:30" gives 08 and 30 and is added to the date.
    // If either part is no number, the date comes back without a time.
    if (!TryDecimalInt(time.mid(0, 2), hours) || !TryDecimalInt(time.mid(3, 2), minutes)) return value;
    return AddHHMMText(value, time);
}

TDateTime TQClass_Record::GetValueTime(int FieldIndex) const {
    const QString text = GetValue(FieldIndex);
    // The text is tested before it is converted, and an exception from the conversion also ends as
    // 0. Midnight and an absent time therefore give the same result.
    if (text.isEmpty() || !IsValidTimeText(text)) return 0;
    try {
        return HHMMTextToTime(text);
    } catch (const Exception&) {
        return 0;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Typed setters

void TQClass_Record::SetValueInt(int AFieldIndex, int AValue) {
    SetValue(AFieldIndex, QString::number(AValue));
}

void TQClass_Record::SetValueInt(const QString& AFieldName, int AValue) {
    SetValueInt(FindFieldIndex(AFieldName), AValue);
}

void TQClass_Record::SetValueReal(int FieldIndex, double Value, int Decimals) {
    SetValue(FieldIndex, FloatToStrFixedPoint(Value, Decimals));
}

void TQClass_Record::SetValueReal(const QString& AFieldName, double Value, int Decimals) {
    SetValueReal(FindFieldIndex(AFieldName), Value, Decimals);
}

void TQClass_Record::SetValueReal(int FieldIndex, double Value, int Decimals, QChar DecSeparator) {
    // The number is written with a point first and the point is then exchanged: 1.5 with 2
    // decimals and a comma is stored as "1,50".
    SetValue(FieldIndex, FloatToStrFixedPoint(Value, Decimals).replace(QLatin1Char('.'), DecSeparator));
}

void TQClass_Record::SetValueReal(int AFieldIndex, double AValue) {
    SetValue(AFieldIndex, FloatToStrGeneralPoint(AValue));
}

void TQClass_Record::SetValueRealOrNAN(int AFieldIndex, double AValue, int ADecimals) {
    // NaN stands for no value here, so the entry is removed instead of getting a text for NaN.
    if (std::isnan(AValue))
        SetValue(AFieldIndex, QString());
    else
        SetValueReal(AFieldIndex, AValue, ADecimals);
}

void TQClass_Record::SetValueDate(int FieldIndex, TDateTime Value) {
    SetValue(FieldIndex, DateToDMY(Value));
}

void TQClass_Record::SetValueDate(const QString& AFieldName, TDateTime Value) {
    SetValueDate(FindFieldIndex(AFieldName), Value);
}

void TQClass_Record::SetValueTime(int FieldIndex, TDateTime Value) {
    SetValue(FieldIndex, TimeToHHMM(Value));
}

void TQClass_Record::SetValueTimeStamp(int AFieldIndex, TDateTime AValue) {
    SetValue(AFieldIndex, QDO_TimeStampText(AValue));
}

void TQClass_Record::SetValueTimeStamp(int DateFieldIndex, int TimeFieldIndex, TDateTime Value) {
    SetValueDate(DateFieldIndex, Value);
    // NaN is tested first because HasTimeOfDay rounds to an integer, which has no defined result
    // for NaN. A moment at midnight leaves the time field empty, and GetValueTimeStamp reads it
    // back as the date alone.
    if (std::isnan(Value) || !HasTimeOfDay(Value))
        SetValue(TimeFieldIndex, QString());
    else
        SetValueTime(TimeFieldIndex, Value);
}

// ---------------------------------------------------------------------------------------------------------------
// Joined fields

QString TQClass_Record::GetValueJoinedByFieldNameToControl(const QString& FieldName) const {
    // A name that ends in 1 stands for a long text spread over up to nine fields with the endings
    // 1 to 9. Other names are read as a single field.
    if (!FieldName.endsWith(QLatin1Char('1'))) return GetValue(FieldName);
    const QString base = FieldName.chopped(1);
    QString joined;
    // Joined without a separator, the counterpart of the cutting in
    // SetValueJoinedByFieldNameFromControl. An ending that the table does not have adds nothing.
    for (int i = 1; i <= 9; ++i) joined += GetValue(base + QString::number(i));
    return joined;
}

bool TQClass_Record::SetValueJoinedByFieldNameFromControl(const QString& FieldName, const QString& Value,
                                                          TQClass_IDList* UpdateFields) {
    // A field whose text changes is set, marked updated and listed; false when nothing changed.
    const auto write = [&](int AIndex, const QString& AText) {
        if (AIndex < 0 || AText == GetValue(AIndex)) return false;
        SetValue(AIndex, AText);
        SetRecordState(TRecordState::trst_update);
        if (UpdateFields) UpdateFields->AddNotExistingID(quint32(AIndex));
        return true;
    };
    if (!FieldName.endsWith(QLatin1Char('1'))) return write(FindFieldIndex(FieldName), Value);
    const QString base = FieldName.chopped(1);
    // Holds the text not yet handed out. With field lengths of 10, "ABCDEFGHIJKL" puts
    // "ABCDEFGHIJ" into the first field and "KL" into the second; the fields after that get an
    // empty piece, which removes what an older, longer text left there.
    QString rest = Value;
    bool updated = false;
    for (int i = 1; i <= 9; ++i) {
        const int index = FindFieldIndex(base + QString::number(i));
        // A gap in the numbering takes no text, so the rest goes on to the next field that exists.
        if (index < 0) continue;
        const TQClass_FieldDef* field = HasFieldDef(index);
        const int length = field ? field->Field_Len() : 0;
        const QString piece = rest.left(length);
        rest = rest.mid(piece.size());
        // The loop goes on after a change, because the later fields must receive their pieces too.
        if (write(index, piece)) updated = true;
    }
    return updated;
}

// ---------------------------------------------------------------------------------------------------------------
// Copying and combining

void TQClass_Record::AssignValues(const TQClass_Record* SourceRecord) {
    // Replaces the whole list with extensions; the record ID, the selection and the state are not
    // touched.
    if (SourceRecord) FMEMValues.AssignClass(SourceRecord->FMEMValues);
}

void TQClass_Record::AddValues(const TQClass_Record* ARecord, int SourceCount, int StartIndex, bool CopyExtMesData) {
    if (!ARecord) return;
    for (int i = 0; i < SourceCount; ++i) {
        // Source field i goes to StartIndex + i, so 3 fields from start 10 fill 10 to 12. An empty
        // source value clears the target field.
        SetValue(StartIndex + i, ARecord->GetValue(i));
        if (!CopyExtMesData) continue;
        const TMEMClass_MesValueExtension* sourceExt = ARecord->GetValueExtRead(i);
        // Looked up after SetValue, which may have created or removed the entry. For an empty
        // source value there is no target and so nothing to hang the extension on.
        TMEMClass_RecordValue* target = FMEMValues.GetRecordValue(StartIndex + i);
        if (sourceExt && target) target->AssignMesValExt(sourceExt);
    }
}

void TQClass_Record::AddValuesByName(const TQClass_Record* Source, const TQClass_FieldDefs* SourceFields) {
    const TQClass_FieldDefs* fields = FieldDefs();
    if (!Source || !SourceFields || !fields) return;
    // Walks the fields of this record's table. A field that the source does not have keeps its
    // value, while one that the source has but left empty is cleared.
    for (int i = 0; i < fields->Count(); ++i)
        if (const int source = SourceFields->FindFieldIndex(fields->GetFieldName(i)); source >= 0)
            SetValue(i, Source->GetValue(source));
}

// An absent source value clears the destination, so the two fields read the same afterwards.
void TQClass_Record::CopyValue(const TQClass_Record* SourceRecord, int SourceIndex, int DestinationIndex) {
    const TMEMClass_RecordValue* source = SourceRecord ? SourceRecord->FMEMValues.GetRecordValue(SourceIndex) : nullptr;
    if (!source) {
        SetValue(DestinationIndex, QString());
        return;
    }
    // This may append an entry and grow the list. The source pointer stays valid even when both
    // records are the same, because entries are allocated one by one.
    TMEMClass_RecordValue* target = ValueNeeded(DestinationIndex);
    if (!target) return;
    target->Value = source->Value;
    if (source->MesValExt) target->AssignMesValExt(source->MesValExt.get());
}

// A conflict needs a value on both sides with different text, compared exactly. Fields below
// StartField are not looked at, and a null record can be combined with any other.
bool TQClass_Record::CanCombineRecord(const TQClass_Record* CombineRecord, int StartField) const {
    if (!CombineRecord) return true;
    for (const TMEMClass_RecordValue* entry : CombineRecord->FMEMValues) {
        if (entry->FieldIndex < StartField) continue;
        const TMEMClass_RecordValue* own = FMEMValues.GetRecordValue(entry->FieldIndex);
        if (own && own->Value != entry->Value) return false;
    }
    return true;
}

// Fills gaps and does not overwrite: where both records have an entry, the own one stays.
// CanCombineRecord is the test to make first when differing values must not be lost from sight.
void TQClass_Record::CombineRecord(const TQClass_Record* CombineRecord, int StartField) {
    if (!CombineRecord) return;
    for (const TMEMClass_RecordValue* entry : CombineRecord->FMEMValues) {
        if (entry->FieldIndex >= StartField && !FMEMValues.GetRecordValue(entry->FieldIndex))
            FMEMValues.AppendRecordValue(entry->FieldIndex, entry->Value);
    }
}

void TQClass_Record::MapValues(const std::vector<int>& DestinationFields) {
    // Runs backwards because AtFree moves the later entries forward; those have been handled by
    // then.
    for (int i = ValueCount() - 1; i >= 0; --i) {
        TMEMClass_RecordValue* entry = FMEMValues.At(i);
        // The position is the old index and the content the new one: {2, -1, 0} moves field 0 to
        // 2, drops field 1 and moves field 2 to 0. Indexes beyond the list are dropped as well.
        // Each entry is mapped once, so fields can change places.
        const int mapped = entry->FieldIndex < DestinationFields.size() ? DestinationFields[entry->FieldIndex] : -1;
        if (mapped < 0)
            FMEMValues.AtFree(i);
        else
            entry->FieldIndex = quint16(mapped);
    }
}

void TQClass_Record::RemoveColumn(int AFieldIndex) {
    // -1 is a field that does not exist: moving every value down one index would lose them all.
    if (AFieldIndex < 0) return;
    // Has to come before the shift. Otherwise, on removing field 3, the value of field 4 would
    // already stand at 3 and could be the one removed.
    FMEMValues.RemoveRecordValue(AFieldIndex);
    for (TMEMClass_RecordValue* entry : FMEMValues)
        if (entry->FieldIndex > AFieldIndex) --entry->FieldIndex;
}

void TQClass_Record::RemoveColumns(int AStartField) {
    // Backwards for the same reason as in MapValues: freeing an entry shifts those behind it.
    for (int i = ValueCount() - 1; i >= 0; --i)
        if (FMEMValues.At(i)->FieldIndex >= AStartField) FMEMValues.AtFree(i);
}

// The sum must stay between 0 and 65535, since it is cut to 16 bits: index 3 with an offset of -5
// would become 65534.
void TQClass_Record::ValuesOffsetFieldIndex(int Offset) {
    for (TMEMClass_RecordValue* entry : FMEMValues) entry->FieldIndex = quint16(entry->FieldIndex + Offset);
}

void TQClass_Record::AssignToDFRecord(TQDO_DF_DataRecord& Destination) const {
    Destination.ColEntries.clear();
    // The first entry of an index is the value readers see.
    for (const TMEMClass_RecordValue* entry : FMEMValues)
        if (!Destination.ColEntries.contains(entry->FieldIndex))
            Destination.SetStringValue(entry->FieldIndex, entry->Value);
}

void TQClass_Record::AssignFromDFRecord(const TQDO_DF_DataRecord& Source) {
    // The old values go first, as AddValue only appends. Empty texts in the source row do not
    // become entries.
    Clear();
    RecordID = Source.RecID;
    for (auto it = Source.ColEntries.cbegin(); it != Source.ColEntries.cend(); ++it) AddValue(it.key(), it.value());
}

void TQClass_Record::AddDFRecord(TQDO_DF_ExecuteCommand& ExecuteCommand) const {
    AssignToDFRecord(*ExecuteCommand.AppendRecord());
}

// ---------------------------------------------------------------------------------------------------------------
// Comparisons

bool TQClass_Record::CompareRecordValues_Intf(const IQuarvoRecord* ARecord_Intf, int AStartIndex, int AEndIndex) const {
    // Both ends belong to the range. An empty range is equal even to a null record, which is why
    // this test stands before the one for null.
    if (AEndIndex < AStartIndex) return true;
    if (!ARecord_Intf) return false;
    for (int i = AStartIndex; i <= AEndIndex; ++i)
        if (GetValue(i) != ARecord_Intf->GetValue(i)) return false;
    return true;
}

void TQClass_Record::Compare_GetDifferentFields(const TQClass_Record* ARecord,
                                                TQuarvoIntegerCollection& ADiffList) const {
    // Goes through the values of this record alone, so a field that just the other record has is
    // not listed. Differences in case do not count, and with a null record the list gets each own
    // field.
    for (const TMEMClass_RecordValue* entry : FMEMValues) {
        const TMEMClass_RecordValue* other = ARecord ? ARecord->FMEMValues.GetRecordValue(entry->FieldIndex) : nullptr;
        if (!other || !SameText(other->Value, entry->Value)) ADiffList.Add(entry->FieldIndex);
    }
}

bool TQClass_Record::RecordMatch(const TQClass_Record* AImportRecord,
                                 const TRecordMatchItems& ARecordMatchItems) const {
    if (!AImportRecord) return false;
    // All items have to match, and the first mismatch ends the search. An empty list of items
    // therefore matches any import record.
    for (const TRecordMatchItem* item : ARecordMatchItems) {
        const QString own = GetValue(item->DestValueIndex);
        const QString other = AImportRecord->GetValue(item->SourceValueIndex);
        bool match = true;
        switch (item->DestFieldType) {
        case TQuarvoFieldType::quarft_Text:
        case TQuarvoFieldType::quarft_Memo:
            match = item->MatchCaseSensitive ? own == other : SameText(own, other);
            break;
        case TQuarvoFieldType::quarft_Int:
            // Integers are compared as text, so "1" and "01" are different.
            match = own == other;
            break;
        case TQuarvoFieldType::quarft_Double:
            match = CompareFloatNaN(TextToFloatOrNaN(own), TextToFloatOrNaN(other), 0) == 0;
            break;
        case TQuarvoFieldType::quarft_Date: {
            const TDateTime a = own.isEmpty() ? 0 : DMYTextToDate(own);
            const TDateTime b = other.isEmpty() ? 0 : DMYTextToDate(other);
            // Empty dates read as 0 and 0 is ruled out, so two records with an empty date do not
            // match on it, whereas two empty texts do match.
            match = a != 0 && b != 0 && a == b;
            break;
        }
        case TQuarvoFieldType::quarft_TimeStamp: {
            // Both texts have to be valid before the moments are compared; otherwise two
            // unreadable texts would both read as 0 and pass as equal.
            const bool valid =
                !own.isEmpty() && !other.isEmpty() && IsValidDateTimeText(own) && IsValidDateTimeText(other);
            match = valid && TimeStampOfText(own) == TimeStampOfText(other);
            break;
        }
        default:
            break;
        }
        if (!match) return false;
    }
    return true;
}

bool TQClass_Record::HasValueForFieldList(const TStringList& FieldList) const {
    for (const QString& name : FieldList)
        if (const int index = FindFieldIndex(name); index >= 0 && !GetValueEmpty(index)) return true;
    return false;
}

bool TQClass_Record::FieldsContains(const QString& SearchString, const TQClass_IDList& FieldList) const {
    for (int i = 0; i < FieldList.Count(); ++i)
        if (ContainsTextIgnoreCase(SearchString, GetValue(int(FieldList.GetID(i))))) return true;
    return false;
}

// False when the field, its definition or its dictionary is absent, so the caller cannot tell
// these cases from a code of another type.
bool TQClass_Record::GetValueHasCodeType(const QString& FieldName, int CodeTypeNumber) const {
    const int index = FindFieldIndex(FieldName);
    const TQClass_FieldDef* field = index >= 0 && FieldDefs() ? FieldDefs()->FieldDef(index) : nullptr;
    const IQuarvoDictionary* dictionary = field ? field->DICT_GetDictionary() : nullptr;
    return dictionary && dictionary->TYPES_CodeHasType(GetValue(index), quint32(CodeTypeNumber));
}

void TQClass_Record::BuildFieldDef(TQClass_FieldDef* AFieldDef) const {
    if (!AFieldDef) return;
    // The row serves as a go-between: the record's values are written to it by field index, and
    // the definition reads its settings from there.
    TQDO_DF_DataRecord row;
    AssignToDFRecord(row);
    AFieldDef->SetFromDFRecord(row);
}

// ---------------------------------------------------------------------------------------------------------------
// Measurement operations

QString TQClass_Record::MES_GetMasterRecordKey() const {
    return GetValue(QStringLiteral("PARSMPID"));
}

// Works by fixed position: field 0 holds the ID and field 1 receives the type derived from it, so
// it suits just tables that begin with these two fields.
void TQClass_Record::MES_SetINVTYPEFromID() {
    SetValue(1, InvIDType(GetValue(0)));
}

// The comparison is exact and without rounding, in contrast to MES_GetSymbolString. An unreadable
// text gives NaN, which equals neither number.
bool TQClass_Record::MES_IsFieldSymbol(const QString& FieldContent) {
    const double value = TextToFloatOrNaN(FieldContent);
    return value == -88 || value == -99;
}

bool TQClass_Record::MES_IsFieldSymbol(int FieldIndex) const {
    return MES_IsFieldSymbol(GetValue(FieldIndex));
}

QString TQClass_Record::MES_GetSymbolString(double Value) {
    // Keeps NaN, infinite and very large numbers away from the rounding to an integer. After
    // rounding, 0.3 counts as 0 and gets the text for 0.
    if (!std::isfinite(Value) || std::fabs(Value) > 1e9) return QString();
    switch (DelphiRound(Value)) {
    case -99:
        return GetText(6773);
    case -88:
        return GetText(6771);
    case 0:
        return GetText(6774);
    default:
        return QString();
    }
}

QString TQClass_Record::MES_GetSymbolString(int FieldIndex) const {
    return MES_GetSymbolString(GetValueReal(FieldIndex));
}

// A value without an extension or with an unreadable condition reports 0.
int TQClass_Record::MES_ValueCondition(int FieldIndex) const {
    const TMEMClass_MesValueExtension* ext = GetValueExtRead(FieldIndex);
    return ext ? DecimalIntOrZero(ext->GetMesCond()) : 0;
}

int TQClass_Record::MES_LowestValueCondition() const {
    // Serves as the mark for nothing found and as the upper bound: conditions 3 and 2 give 2, and
    // a record without any readable condition gives 1.
    int lowest = 99;
    for (const TMEMClass_RecordValue* entry : FMEMValues) {
        int condition = 0;
        if (entry->MesValExt && TryDecimalInt(entry->MesValExt->GetMesCond(), condition))
            lowest = std::min(lowest, condition);
    }
    return lowest == 99 ? 1 : lowest;
}

// Has an effect just on a field with a value, because GetValueExtWrite does not create entries.
// Set the new value first and call this afterwards.
void TQClass_Record::MES_ValueSetEditInfo(int FieldIndex) {
    TMEMClass_MesValueExtension* ext = GetValueExtWrite(FieldIndex);
    if (!ext) return;
    ext->SetEditDate(Now());
    ext->SetEditUser(GetWindowsUserName());
    ext->SetMesCond(QStringLiteral("2"));
}

bool TQClass_Record::MES_SetValueCondition(const TQClass_IDList& Fields, int ParameterStart, int Condition) {
    const QString condition = QString::number(Condition);
    bool changed = false;
    for (int i = 0; i < Fields.Count(); ++i) {
        const int index = int(Fields.GetID(i));
        if (index < ParameterStart || GetValueEmpty(index)) continue;
        // A value of -77 takes the conditions below 2 and condition 5; for the others, such as 3,
        // it is passed over and keeps its old condition.
        if (GetValueReal(index) == -77 && Condition >= 2 && Condition != 5) continue;
        // The extension is used without a null test, which rests on empty fields having been
        // skipped above. That test has to stay ahead of this call.
        TMEMClass_MesValueExtension* ext = GetValueExtWrite(index);
        if (SameText(ext->GetMesCond(), condition)) continue;
        ext->SetMesCond(condition);
        changed = true;
    }
    return changed;
}

bool TQClass_Record::MES_IsLabCreated(int FieldIndex) const {
    const TMEMClass_MesValueExtension* ext = GetValueExtRead(FieldIndex);
    return ext && !ext->GetCreateUser().isEmpty();
}

bool TQClass_Record::MES_HasData(int ParameterStart) const {
    // Asks whether entries exist from ParameterStart on and not what they hold, so an entry with
    // an empty text counts too.
    for (const TMEMClass_RecordValue* entry : FMEMValues)
        if (entry->FieldIndex >= ParameterStart) return true;
    return false;
}

bool TQClass_Record::MES_EditFrameColor(const TQClass_FieldDef* FieldDef, int FieldIndex, TColor& AColor) const {
    const TMEMClass_RecordValue* entry = FMEMValues.GetRecordValue(FieldIndex);
    if (!entry) return false;
    bool ok = false;
    const double value = TryTextToFloat(entry->Value, ok);
    if (!ok) return false;
    const bool negativeAllowed = FieldDef && FieldDef->MesParamNegativeAllowed();
    // In this branch the number does not itself tell of a limit, so the sign in the extension
    // decides on the colour. Without a sign the result is false and AColor keeps its value.
    if (value >= 0 || negativeAllowed || value == -77) {
        const TMEMClass_MesValueExtension* ext = entry->MesValExt.get();
        if (!ext) return false;
        if (ext->HasBelowChar()) {
            AColor = BelowLimitColor;
            return true;
        }
        if (ext->GetMesChar() == QLatin1String(">")) {
            AColor = AboveLimitColor;
            return true;
        }
        return false;
    }
    // A negative number in a parameter that allows none, such as -0.5, marks a value below the
    // limit, with or without an extension.
    AColor = BelowLimitColor;
    return true;
}

void TQClass_Record::MES_ChangeProtocol(const TQClass_Record* ReadRecord, const QString& UserName) {
    if (!ReadRecord) return;
    // Taken once before the loop, so all lines written by one call carry the same time.
    const QString time =
        FormatDateTime(FormatSettings.ShortDateFormat + QLatin1Char(' ') + FormatSettings.ShortTimeFormat, Now());
    for (TMEMClass_RecordValue* entry : FMEMValues) {
        const TQClass_FieldDef* field = HasFieldDef(entry->FieldIndex);
        if (!field || field->WithoutChangeProtocol()) continue;
        const TMEMClass_RecordValue* read = ReadRecord->FMEMValues.GetRecordValue(entry->FieldIndex);
        if (!read) {
            // A value that was absent in the read record gets a text of its own for new values,
            // which replaces a comment already there. Changed values further down add a line
            // instead.
            entry->MesValueExtensionNeed()->SetMesComment(GetTextFmt(6179, {entry->Value, UserName, time}));
            continue;
        }
        // Texts that differ just in upper and lower case count as unchanged and leave no line.
        if (SameText(read->Value, entry->Value)) continue;
        TMEMClass_MesValueExtension* ext = entry->MesValueExtensionNeed();
        const QString line = GetTextFmt(6178, {read->Value, entry->Value, UserName, time});
        const QString comment = ext->GetMesComment();
        // The new line goes to the end, so the comment lists the changes from old to new.
        ext->SetMesComment(comment.isEmpty() ? line : comment + QStringLiteral("\r\n") + line);
    }
}

void TQClass_Record::MES_MapMemoryToDatabaseRecord(const TQClass_Record* SourceRecord) {
    if (!SourceRecord) return;
    AssignClass(SourceRecord);
    // Fields 6 and 7 have no place in the target layout. They go before the shift below, since
    // afterwards the values of fields 8 and 9 would stand at 6 and 7.
    FMEMValues.RemoveRecordValue(6);
    FMEMValues.RemoveRecordValue(7);
    // Closes the gap of two: field 8 becomes 6 and field 9 becomes 7, while 0 to 5 stay.
    for (TMEMClass_RecordValue* entry : FMEMValues)
        if (entry->FieldIndex > 5) entry->FieldIndex = quint16(entry->FieldIndex - 2);
}

bool TQClass_Record::QMesImportStateImport() const {
    const auto* info = dynamic_cast<const TQClass_QMesImportRecordInfo*>(RecordClassData());
    return info && info->IsImporting();
}

// Removes the values that the import info marks as invalid. Without such info attached to the
// record, nothing changes.
void TQClass_Record::ClearInvalidValues() {
    const auto* info = dynamic_cast<const TQClass_QMesImportRecordInfo*>(RecordClassData());
    const TQClass_QMesImportRecordValueInfos* infos = info ? info->ValueInfos() : nullptr;
    if (!infos) return;
    for (int i = 0; i < infos->Count(); ++i)
        if (const TQClass_QMesImportRecordValueInfo* value = infos->ValueInfo(i);
            value && value->ValidState() == TQMesImportValueValidState::qmivs_IsInValid)
            SetValue(value->FieldIndex(), QString());
}

// ---------------------------------------------------------------------------------------------------------------
// Measurement interpretation

void TQClass_Record::MakeInterpretation(const TQClass_FieldDefs* FieldDefs, int WhatToDo) {
    // Bit 1 switches the whole conversion on; the other bits choose the form. The texts are
    // replaced in place, and a getter called later reads the converted text, such as "<0.5".
    if (!FieldDefs || !(WhatToDo & 1)) return;
    for (TMEMClass_RecordValue* entry : FMEMValues) {
        if (entry->Value.isEmpty()) continue;
        const TQClass_FieldDef* field = FieldDefs->FieldDef(entry->FieldIndex);
        if (!field || field->Field_Type() != QLatin1String("N")) continue;
        // Measured parameters are told from other numeric fields by a name whose first colon
        // follows three characters, as in "ABC:X".
        if (field->Field_Name().indexOf(QLatin1Char(':')) != 3) continue;
        // The number is read from the stored text further down, because the working text may have
        // other digits and another decimal separator by then.
        const QString stored = entry->Value;
        QString text = stored;
        // Digits are set before the separator is exchanged, so the formatting works on the text
        // with its point.
        if (WhatToDo & 32) text = FormatNumberTextDigits(text, field->GetLayoutUnitSystemDisplayDecimals());
        if (WhatToDo & 16) text = PointToDecimalSeparator(text);
        const double number = TextToFloatOrNaN(stored);
        if (!field->MesParamNegativeAllowed() && number < 0) {
            // The bound keeps very large negative numbers out of the rounding. They become 0 here,
            // which is none of the special numbers, and go on as ordinary values.
            const qint64 rounded = number > -1e9 ? DelphiRound(number) : 0;
            if (rounded == -77 || rounded == -88 || rounded == -99 || rounded == -66) {
                // Bit 2 turns a special number into "0" for readers that need a numeral. Without
                // it the number gets its text, and -66 gets an empty one.
                if (WhatToDo & 2)
                    text = QStringLiteral("0");
                else
                    text = rounded == -77   ? GetText(5497)
                           : rounded == -88 ? GetText(6771)
                           : rounded == -99 ? GetText(6773)
                                            : QString();
            } else if (WhatToDo & 256) {
                // Bit 256 drops the minus sign, so "-0.5" becomes "0.5".
                text = text.mid(text.indexOf(QLatin1Char('-')) + 1);
            } else if (!(WhatToDo & 4)) {
                // With neither bit 256 nor bit 4 set, the minus sign becomes the limit sign:
                // "-0.5" turns into "<0.5". Bit 4 keeps the text negative.
                text.replace(QLatin1Char('-'), QLatin1Char('<'));
            }
        }
        if (entry->MesValExt) {
            const QString sign = entry->MesValExt->GetMesChar();
            // Added last so that the sign leads the finished text, as in ">100". The sign "<" is
            // not added here; for parameters without negative values it comes from the minus sign.
            if (sign.startsWith(QLatin1Char('>')) || sign.startsWith(QLatin1Char('+'))) text = sign + text;
        }
        entry->Value = text;
    }
}

void TQClass_Record::MakeMesLoadInterpretation(const TQClass_FieldDefs* AFieldDefs) {
    if (!AFieldDefs) return;
    for (TMEMClass_RecordValue* entry : FMEMValues) {
        const TQClass_FieldDef* field = AFieldDefs->FieldDef(entry->FieldIndex);
        if (!field || field->Field_Type() != QLatin1String("N")) continue;
        // The exponent form is written before the minus sign is added below, as it rebuilds the
        // text from the number. A text that is no number stays unchanged.
        if (field->EditExponent()) {
            bool ok = false;
            const double number = TryTextToFloat(entry->Value, ok);
            if (ok) entry->Value = FloatToStrExponentPoint(number);
        }
        // Brings the "<" of the extension into the number itself: "0.5" becomes "-0.5", the form
        // that MakeInterpretation and MES_EditFrameColor recognise. The test for a leading minus
        // keeps a second call from adding another.
        if (!field->MesParamNegativeAllowed() && entry->MesValExt &&
            entry->MesValExt->GetMesChar() == QLatin1String("<") && !entry->Value.startsWith(QLatin1Char('-')))
            entry->Value.prepend(QLatin1Char('-'));
    }
}

} // namespace quarvo
