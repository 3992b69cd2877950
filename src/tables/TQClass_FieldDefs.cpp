/*
 * Keeps the ordered field definitions of a table and does look-ups, edits, comparisons and exports
 * on them. Nearly all access runs through FieldDef, which turns a position into a definition or
 * null; IndexWhere, ForEachField and FreeWhere build the scans on it. Look-ups by full name share
 * a cached hash, FNameIndex, which is rebuilt when the version counters of the list have moved.
 * Positions start at 0, while the Field_Cnt stored in a field normally starts at 1, so code that
 * inserts or removes fields has to decide whether RenumberFieldCnt must follow. Methods that
 * report a position give -1 for "not found", and FieldDef turns that -1 into null.
 */
#include "tables/TQClass_FieldDefs.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQClass_StringList.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/IQuarvoDictionaries.h"
#include "tables/TQClass_FieldValidate.h"
#include "tables/TQClass_ParameterViews.h"
#include "tables/TQClass_TreeNodeDatas.h"
#include "tables/TQDO_CommandSetRecords.h"

namespace quarvo {

namespace {

using enum TQuarvoFieldType;
using enum TLTO_BuildFieldListOption;

// The table-structure comparison node, the only parent below which the list shows its fields as tree nodes.
constexpr quint16 CompareTableStructureClass = 1533;

// The display decimals of a field index outside the list.
constexpr int DefaultDisplayDecimals = 2;

// The image of the field nodes that AddFieldNamesToTree adds.
constexpr int FieldNodeImage = 110;

// The long-name texts of the fixed fields.
constexpr quint16 ProjectIDText = 2126;
constexpr quint16 HistoryText = 5841;

// A field of a history table, in the order in which each is put in front of the copied fields.
struct THisDef {
    const char* FName;
    const char* FType;
    int FLen;
    quint16 FLongRes; // 0: the HISID field, long name "History: ID"
    quint32 FOpt;
};
// PrepareForHistory inserts each entry at index 0, so the finished table shows them in reverse:
// HISID, HISDATE, HISTIME, DB_USER, then the copied fields. A new entry at the end of this array
// would become the first column.
constexpr THisDef HistoryFields[] = {
    {"DB_USER", "C", 30, 3001, 0},
    {"HISTIME", "C", 5, 1945, 0},
    {"HISDATE", "D", 8, 1944, 0},
    {"HISID", "N", 10, 0, 3},
};

// The project-manager extension: name and text length.
struct TExtensionField {
    const char* Name;
    int Len;
};
// HasExtendPrMgr_KovraE recognises the extension by PRJ_GEOPOS alone, so that entry has to stay
// here under the same name. The names also serve as long names.
constexpr TExtensionField KovraEFields[] = {
    {"PRJ_REPORT", 30}, {"PRJ_TITLE", 254}, {"PRJ_CLIENT", 254}, {"PRJ_GEOPOS", 10},
    {"PRJ_KXCLNT", 38}, {"PRJ_KXCONT", 38}, {"PRJ_KXLTP", 38},
};

// The validated fields whose change is checked at once.
constexpr const char* ImmediateChangeFields[] = {"ZCOORDB", "TK25", "ARFACH"};

// A long name without its unit part: the text before its last "[" (else before its last tab), trimmed right.
QString LongNameStem(const QString& ALong) {
    // "Depth [m]" and "Depth [ft]" both give "Depth", which lets FindFieldLongDynUnits match them
    // although the units differ.
    return CopyBeforeCharOrTab(ALong, QLatin1Char('['), false);
}

// Used where a bare type is at hand, as from a table definition entry. Methods that already hold a
// field ask its FieldTypeNumeric instead.
bool IsNumericType(TQuarvoFieldType AType) {
    return AType == quarft_Int || AType == quarft_Double;
}

} // namespace

QUARVO_CLASS_IMPL(TQClass_FieldDefs)

// ---------------------------------------------------------------------------------------------------------------
// The persisted list

void TQClass_FieldDefs::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_FieldDef::Class());
}

void TQClass_FieldDefs::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    // The inherited settings come first, so that the assignments below have the last word.
    // MinItemCount 0 permits an empty list, which the methods here handle.
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_FieldDef::Class();
    CollectionOptions.PropertyClass = nullptr;
    CollectionOptions.MinItemCount = 0;
    CollectionOptions.OrderImportant = false;
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_SpecialButtonSet};
    CollectionOptions.CollectionFrameButton = {TCollectionFrameButton::tcfbtn_Up, TCollectionFrameButton::tcfbtn_Down};
}

QString TQClass_FieldDefs::GetUserClassName() const {
    return GetText(1119);
}

void TQClass_FieldDefs::TreeViewUI_CreateChildNodes() {
    // Below another parent the call does nothing, so the fields do not appear as child nodes
    // there.
    if (HasAsDirectParent(CompareTableStructureClass)) inherited::TreeViewUI_CreateChildNodes();
}

TQClass_FieldDef* TQClass_FieldDefs::FieldDef(int AIndex) const {
    // Accepting an index out of range is part of the contract: results of the finders are passed
    // in unchecked, and their -1 must come out as null. The test also has to precede the cast to
    // size_t, which would turn a negative index into a huge one.
    if (AIndex < 0 || AIndex >= Count()) return nullptr;
    return ItemOfClass<TQClass_FieldDef>(Items()[size_t(AIndex)]);
}

IQuarvoFieldDef* TQClass_FieldDefs::GetFieldDefInterface(int AIndex) const {
    // The conversion to the interface pointer keeps null as null, so callers get the same "no such
    // field" answer as from FieldDef.
    return FieldDef(AIndex);
}

// Returns the lowest matching position, so among several matching fields the first in list order
// wins. Items for which FieldDef gives null are passed over but still count as positions. An empty
// list gives -1.
int TQClass_FieldDefs::IndexWhere(const std::function<bool(const TQClass_FieldDef&)>& Test) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_FieldDef* def = FieldDef(i); def && Test(*def)) return i;
    return -1;
}

// The action gets the field itself and may change it. It should not add or remove fields, since
// the loop goes on by position and would then skip or repeat some.
void TQClass_FieldDefs::ForEachField(const std::function<void(TQClass_FieldDef&)>& Action) {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_FieldDef* def = FieldDef(i)) Action(*def);
}

void TQClass_FieldDefs::FreeWhere(const std::function<bool(const TQClass_FieldDef&)>& Test) {
    bool removed = false;
    // Runs backwards because removing item i shifts the items behind it. Those have been tested
    // already, and the positions still to come stay valid.
    for (int i = Count() - 1; i >= 0; --i)
        if (const TQClass_FieldDef* def = FieldDef(i); def && Test(*def)) {
            AtFree(i);
            removed = true;
        }
    // The sort IDs are renewed once after the loop, and not at all if nothing was removed.
    // Field_Cnt is not renumbered here; a caller that needs gapless counts has to call
    // RenumberFieldCnt itself.
    if (removed) SetSortIDsByOrder();
}

// ---------------------------------------------------------------------------------------------------------------
// Look-ups

int TQClass_FieldDefs::ScanFieldIndex(const QString& AFieldName) const {
    // The plain scan without the hash, used by FindFieldIndex when the cached position turns out
    // to be stale.
    return IndexWhere([&](const TQClass_FieldDef& D) { return D.IsField(AFieldName); });
}

// Logically const: it changes just the cache. Keys are upper-cased, and FindFieldIndex upper-cases
// its argument in the same way; both sides must keep the same folding or hits are lost. For the
// names A, B, a, positions 2, 1, 0 are inserted in turn and the key "A" ends up with 0, the same
// answer a forward scan gives.
void TQClass_FieldDefs::BuildNameIndex() const {
    FNameIndex.Positions.clear();
    FNameIndex.Positions.reserve(Count());
    for (int i = Count() - 1; i >= 0; --i)   // backwards: the first of equal names is put in last
        if (const TQClass_FieldDef* def = FieldDef(i)) FNameIndex.Positions.insert(UpperCase(def->Field_Name()), i);
    // Both counters are noted with the positions; FindFieldIndex compares them to see whether the
    // hash still belongs to the present list.
    FNameIndex.ItemsVersion = ItemsVersion();
    FNameIndex.ChildrenVersion = ChildrenVersion();
    FNameIndex.Built = true;
}

int TQClass_FieldDefs::FindFieldIndex(const QString& AFieldName) const {
    // The hash is built on the first look-up and again after either counter has moved. Several
    // look-ups in a row without a change share one build, whereas a loop that alternates look-ups
    // and insertions may rebuild each time.
    if (!FNameIndex.Built || FNameIndex.ItemsVersion != ItemsVersion() ||
        FNameIndex.ChildrenVersion != ChildrenVersion())
        BuildNameIndex();
    const auto it = FNameIndex.Positions.constFind(UpperCase(AFieldName));
    if (it == FNameIndex.Positions.cend()) return -1;
    // A name written straight into a field's property item moves no counter: a hit that does not hold the name
    // any more sends the look-up back to the list itself.
    if (const TQClass_FieldDef* def = FieldDef(*it); def && def->IsField(AFieldName)) return *it;
    // Marks the hash as outdated, so the next look-up builds it anew. The present call is answered
    // by the scan.
    FNameIndex.Built = false;
    return ScanFieldIndex(AFieldName);
}

bool TQClass_FieldDefs::FindFieldIndex(const QString& AFieldName, int& AIndex) const {
    // AIndex is written in both cases; on failure it holds -1, not its former value.
    AIndex = FindFieldIndex(AFieldName);
    return AIndex >= 0;
}

// Compares the name part that GetFieldNameAfterDoppelpunkt gives, so it can match a field whose
// full name differs. It scans the list, as the hash holds full names.
int TQClass_FieldDefs::FindTableFieldIndex(const QString& AFieldName) const {
    return IndexWhere(
        [&](const TQClass_FieldDef& D) { return SameText(D.GetFieldNameAfterDoppelpunkt(), AFieldName); });
}

int TQClass_FieldDefs::FindAnyFieldIndex(const QString& AFieldName) const {
    // The full name has priority: a field called exactly AFieldName wins even if a field such as
    // "T.AFieldName" stands before it. The text after the dot is compared only when that look-up
    // fails.
    const int index = FindFieldIndex(AFieldName);
    if (index >= 0) return index;
    return IndexWhere([&](const TQClass_FieldDef& D) {
        return SameText(CopyAfterChar(D.Field_Name(), QLatin1Char('.'), false), AFieldName);
    });
}

TQClass_FieldDef* TQClass_FieldDefs::FindFieldDef(const QString& AFieldName) const {
    // An unknown name gives -1, which FieldDef turns into null, so no check is needed in between.
    return FieldDef(FindFieldIndex(AFieldName));
}

TQClass_FieldDef* TQClass_FieldDefs::FindFieldDef(const QString& AFieldName, int& AIndex) const {
    AIndex = FindFieldIndex(AFieldName);
    return FieldDef(AIndex);
}

// 0 is the value of a field without an ID, as PARAMID_ClearAll sets it. Asking for 0 therefore
// finds the first field that has no ID yet.
TQClass_FieldDef* TQClass_FieldDefs::FindFieldDefByParamId(quint32 AParamID) const {
    return FieldDef(IndexWhere([&](const TQClass_FieldDef& D) { return D.Param_ID() == AParamID; }));
}

TQClass_FieldDef* TQClass_FieldDefs::FindFieldDefLong(const QString& AFieldLong) const {
    // Compares the stored item 7 directly, while FindFieldLongDynUnits goes through Field_Long.
    // PrepareForDBCompare clears this same item.
    return FieldDef(IndexWhere([&](const TQClass_FieldDef& D) { return SameText(D.GetPVString(7), AFieldLong); }));
}

TQClass_FieldDef* TQClass_FieldDefs::FindFieldLongDynUnits(const QString& AFieldLong) const {
    // The stem of the searched name is worked out once, outside the scan. A field matches by its
    // whole long name or by its stem, and the first in list order wins, even if a later one would
    // match in full.
    const QString stem = LongNameStem(AFieldLong);
    return FieldDef(IndexWhere([&](const TQClass_FieldDef& D) {
        const QString fieldLong = D.Field_Long();
        return SameText(fieldLong, AFieldLong) || SameText(LongNameStem(fieldLong), stem);
    }));
}

// True as soon as one of the names exists; an empty name list gives false.
bool TQClass_FieldDefs::HasField(const TStringList& AFieldNames) const {
    for (const QString& name : AFieldNames)
        if (HasField(name)) return true;
    return false;
}

bool TQClass_FieldDefs::HasField(TQuarvoFieldType AFieldType) const {
    return IndexWhere([&](const TQClass_FieldDef& D) { return D.FieldTypeType() == AFieldType; }) >= 0;
}

QString TQClass_FieldDefs::GetFieldName(int AIndex) const {
    const TQClass_FieldDef* def = FieldDef(AIndex);
    return def ? def->Field_Name() : QString();
}

QString TQClass_FieldDefs::GetFieldLongName(int AIndex) const {
    const TQClass_FieldDef* def = FieldDef(AIndex);
    return def ? def->Field_Long() : QString();
}

QString TQClass_FieldDefs::GetFieldDictionaryDesc(int AIndex) const {
    const TQClass_FieldDef* def = FieldDef(AIndex);
    return def ? def->Field_Dic() : QString();
}

QString TQClass_FieldDefs::GetFieldDictionaryDesc(const QString& AFieldName) const {
    return GetFieldDictionaryDesc(FindFieldIndex(AFieldName));
}

bool TQClass_FieldDefs::HasDictionaryDesc(const QString& ADictionaryDesc) const {
    return IndexWhere([&](const TQClass_FieldDef& D) { return SameText(D.Field_Dic(), ADictionaryDesc); }) >= 0;
}

TQClass_FieldDef* TQClass_FieldDefs::FindDepthField() const {
    return FieldDef(FindDepthFieldIndex());
}

int TQClass_FieldDefs::FindDepthFieldIndex() const {
    return IndexWhere([](const TQClass_FieldDef& D) { return D.IsDEPTHField(); });
}

QString TQClass_FieldDefs::GetOffsetFieldName() const {
    // Without an offset field the index is -1 and GetFieldName returns an empty string, so callers
    // test for an empty name.
    return GetFieldName(IndexWhere([](const TQClass_FieldDef& D) { return D.IsMesParamOffset(); }));
}

int TQClass_FieldDefs::GetFirstPrimarySignField() const {
    return IndexWhere([](const TQClass_FieldDef& D) { return D.UseForSign(1); });
}

int TQClass_FieldDefs::GetLastFixedCol() const {
    // Searched from the end, so with several flagged fields the rightmost one counts.
    // RemoveFixedColFlags clears the flags, after which this gives -1.
    for (int i = Count() - 1; i >= 0; --i)
        if (const TQClass_FieldDef* def = FieldDef(i); def && def->IsLastFixedCol()) return i;
    return -1;
}

int TQClass_FieldDefs::SAMPLES_GetBestZEndField(bool AHasOffsets) const {
    // The combined field is tried only if offsets exist; if it is absent, the search falls through
    // to INVZEND. The result can still be -1 when neither field is in the list.
    if (AHasOffsets)
        if (const int index = FindFieldIndex(QStringLiteral("___:%BEG+OFF")); index >= 0) return index;
    return FindFieldIndex(QStringLiteral("INVZEND"));
}

int TQClass_FieldDefs::GetNumericDisplayDecimals(int AIndex, TFieldUnitType AUnitType,
                                                 const QString& AUnitSystem) const {
    const TQClass_FieldDef* def = FieldDef(AIndex);
    // A position without a field still gets a usable number of decimals, so display code need not
    // treat -1 separately. The two methods below follow the same rule.
    return def ? def->GetNumericDisplayDecimals(AUnitType, AUnitSystem) : DefaultDisplayDecimals;
}

int TQClass_FieldDefs::GetDatabaseUnitDisplayDecimals(int AIndex) const {
    const TQClass_FieldDef* def = FieldDef(AIndex);
    return def ? def->GetDatabaseUnitDisplayDecimals() : DefaultDisplayDecimals;
}

int TQClass_FieldDefs::GetLayoutUnitSystemDisplayDecimals(int AIndex) const {
    const TQClass_FieldDef* def = FieldDef(AIndex);
    return def ? def->GetLayoutUnitSystemDisplayDecimals() : DefaultDisplayDecimals;
}

// ---------------------------------------------------------------------------------------------------------------
// Adding fields

TQClass_FieldDef* TQClass_FieldDefs::NewField(const QString& AName, const QString& AType, int ALen, int ADec) {
    return InsertField(-1, AName, AType, ALen, ADec);
}

TQClass_FieldDef* TQClass_FieldDefs::InsertField(int AIndex, const QString& AName, const QString& AType, int ALen,
                                                 int ADec) {
    // A negative index appends, 0 puts the field in front. The counts of the fields behind it are
    // left as they are, which is why AddFieldPrjID and PrepareForHistory renumber afterwards.
    auto* def =
        AIndex < 0 ? AddClassToCollection<TQClass_FieldDef>() : InsertClassToCollection<TQClass_FieldDef>(AIndex);
    def->SetField_Name(AName);
    def->SetField_Type(AType);
    // Length and decimals are stored in eight bits, so values must lie between 0 and 255; 300
    // would be stored as 300 - 256 = 44.
    def->SetField_Len(quint8(ALen));
    def->SetField_Dec(quint8(ADec));
    return def;
}

TQClass_FieldDef* TQClass_FieldDefs::AddField(const QString& AName, const QString& AType, int ALen, int ADec, int ACnt,
                                              quint32 AOpt, const QString& ALong, const QString& ADic,
                                              const QString& AGrp, const QString& AUnit, const QString& AFmt,
                                              const QString& ADef, TQDO_FieldDataType APhysicalDataType) {
    // The shorter overload creates the field and sets the basic values; this one adds the
    // descriptive ones. The field is thus already in the list while the rest is being set.
    TQClass_FieldDef* def = AddField(AName, AType, ALen, ADec, ACnt, AOpt, ALong);
    def->SetField_Dic(ADic);
    def->SetField_Grp(AGrp);
    def->SetField_Unit(AUnit);
    def->SetField_Fmt(AFmt);
    def->SetField_Def(ADef);
    def->SetPhysicalDataType(APhysicalDataType);
    // The call without an argument comes last, after the format passed in and the other values
    // have been set. The shorter overload ends with the same call, at a time when AFmt was not yet
    // known.
    def->SetField_Fmt();
    return def;
}

TQClass_FieldDef* TQClass_FieldDefs::AddField(const QString& AName, const QString& AType, int ALen, int ADec, int ACnt,
                                              quint32 AOpt, const QString& ALong) {
    TQClass_FieldDef* def = NewField(AName, AType, ALen, ADec);
    def->SetField_Cnt(quint16(ACnt));
    def->SetField_Opt(AOpt);
    def->SetField_Long(ALong);
    def->SetField_Fmt();
    return def;
}

TQClass_FieldDef* TQClass_FieldDefs::AddField(const QString& AName, const QString& AType, int ALen, int ADec, int ACnt,
                                              quint32 AOpt, quint16 ALongIdent) {
    return AddField(AName, AType, ALen, ADec, ACnt, AOpt, GetText(ALongIdent));
}

TQClass_FieldDef* TQClass_FieldDefs::AddField(const QString& AName, const QString& AType, int ALen, int ADec) {
    // The name doubles as the long name, and count and options start at 0. A caller that needs
    // running counts calls RenumberFieldCnt after adding its fields.
    return AddField(AName, AType, ALen, ADec, 0, 0, AName);
}

TQClass_FieldDef* TQClass_FieldDefs::AddField(const QString& AName, const QString& AType, int ALen, int ADec,
                                              const QString& ALong) {
    return AddField(AName, AType, ALen, ADec, 0, 0, ALong);
}

TQClass_FieldDef* TQClass_FieldDefs::AddTypedFieldDef(const QString& AName, const QString& ALong,
                                                      TQuarvoFieldType AFieldType, int ALen) {
    auto* def = AddClassToCollection<TQClass_FieldDef>();
    def->SetField_Name(AName);
    // An empty long name is replaced by the field name, so the typed Add methods can be called
    // without one.
    def->SetField_Long(ALong.isEmpty() ? AName : ALong);
    def->SetFieldTypeType(AFieldType);
    // Length is set for text fields alone; for the other types the argument is ignored, and the
    // callers below pass 0.
    if (AFieldType == quarft_Text) def->SetField_Len(quint8(ALen));
    return def;
}

TQClass_FieldDef* TQClass_FieldDefs::AddTextFieldDef(const QString& AName, int ALen, const QString& ALong) {
    return AddTypedFieldDef(AName, ALong, quarft_Text, ALen);
}

TQClass_FieldDef* TQClass_FieldDefs::AddMemoFieldDef(const QString& AName, const QString& ALong) {
    return AddTypedFieldDef(AName, ALong, quarft_Memo, 0);
}

TQClass_FieldDef* TQClass_FieldDefs::AddDateFieldDef(const QString& AName, const QString& ALong) {
    return AddTypedFieldDef(AName, ALong, quarft_Date, 0);
}

TQClass_FieldDef* TQClass_FieldDefs::AddTimeStampFieldDef(const QString& AName, const QString& ALong) {
    return AddTypedFieldDef(AName, ALong, quarft_TimeStamp, 0);
}

TQClass_FieldDef* TQClass_FieldDefs::AddIntFieldDef(const QString& AName, const QString& ALong) {
    TQClass_FieldDef* def = AddTypedFieldDef(AName, ALong, quarft_Int, 0);
    // Int and double fields made by these helpers accept negative values from the start.
    // AddTypedFieldDef itself does not set this, so a direct caller with a numeric type has to do
    // it, as AppendFieldsFromDFTabDef does.
    def->SetMesParamNegativeAllowed(true);
    return def;
}

TQClass_FieldDef* TQClass_FieldDefs::AddDoubleFieldDef(const QString& AName, const QString& ALong) {
    TQClass_FieldDef* def = AddTypedFieldDef(AName, ALong, quarft_Double, 0);
    def->SetMesParamNegativeAllowed(true);
    return def;
}

void TQClass_FieldDefs::AddPhysicalFieldDef(const QString& AFieldName, TQuarvoFieldType AFieldType, quint8 AFieldLen,
                                            TQDO_FieldDataType APhysicalDataType, int APhysicalIndex) {
    auto* def = AddClassToCollection<TQClass_FieldDef>();
    def->SetField_Name(AFieldName);
    def->SetFieldTypeType(AFieldType);
    if (AFieldType == quarft_Text) def->SetField_Len(AFieldLen);
    // The new field is already in the list here, so Count() is its position counted from 1: added
    // to a list of three fields, it gets 4.
    def->SetField_Cnt(quint16(Count()));
    if (IsNumericType(AFieldType)) def->SetMesParamNegativeAllowed(true);
    def->SetPhysicalDataType(APhysicalDataType);
    def->SetPhysicalIndex(APhysicalIndex);
}

void TQClass_FieldDefs::AddFieldPrjID() {
    // Makes repeated calls harmless: an existing PRJ_ID, wherever it stands, leaves the list
    // unchanged.
    if (HasField(QStringLiteral("PRJ_ID"))) return;
    TQClass_FieldDef* def = InsertField(0, QStringLiteral("PRJ_ID"), QStringLiteral("C"), 6, 0);
    def->SetField_Cnt(1);
    def->SetField_Opt(1);
    if (TQClass_LocalizeStrings* longNames = def->Field_LongLocalizeStrings())
        longNames->SetupFromResource(ProjectIDText);
    // The insertion at the front has shifted the other fields by one, so their counts no longer
    // fit: fields counted 1, 2 become 2, 3 behind PRJ_ID with 1.
    RenumberFieldCnt();
}

// Appends FLD1 to FLD255 as text fields of length 254. There is no test for existing names, so a
// second call would add the same names again.
void TQClass_FieldDefs::AddStringFields() {
    for (int i = 1; i <= 255; ++i) {
        const QString name = QStringLiteral("FLD") + QString::number(i);
        AddField(name, QStringLiteral("C"), 254, 0);
    }
}

void TQClass_FieldDefs::ExtendPrMgr_KovraE() {
    for (const TExtensionField& field : KovraEFields)
        AddTextFieldDef(QLatin1String(field.Name), field.Len, QLatin1String(field.Name));
}

bool TQClass_FieldDefs::HasExtendPrMgr_KovraE() const {
    // One field stands for the whole extension. A list that contains PRJ_GEOPOS for another reason
    // counts as extended too.
    return HasField(QStringLiteral("PRJ_GEOPOS"));
}

void TQClass_FieldDefs::AppendFields(const TQClass_FieldDefs& ASource, int AFromIndex, int AToIndex,
                                     TAppendFieldsOptions AOptions, const QString& APrefix) {
    const bool withoutDuplicates = AOptions.Contains(TAppendFieldsOption::appfo_WithoutDuplicates);
    // Both ends are inclusive and are cut to the source: with five fields, -3 to 99 copies
    // positions 0 to 4.
    for (int i = qMax(AFromIndex, 0); i <= AToIndex && i < ASource.Count(); ++i) {
        const TQClass_FieldDef* source = ASource.FieldDef(i);
        // The test looks at this list as it grows, and it takes the source name as it stands,
        // before the prefix is added.
        if (!source || (withoutDuplicates && HasField(source->Field_Name()))) continue;
        // A copy is added, so the prefix below changes the new field and leaves the source alone.
        // The copy also brings along its Field_Cnt, and no renumbering follows.
        auto* def = static_cast<TQClass_FieldDef*>(AddClassCopyToCollection(source));
        if (!APrefix.isEmpty()) def->SetField_Name(APrefix + def->Field_Name());
    }
}

void TQClass_FieldDefs::AppendFields(const TQClass_FieldDefs& ASource, TAppendFieldsOptions AOptions,
                                     const QString& APrefix) {
    AppendFields(ASource, 0, ASource.Count() - 1, AOptions, APrefix);
}

void TQClass_FieldDefs::PrepareForHistory(const TQClass_FieldDefs& ASource) {
    AssignClass(&ASource);
    // A history can hold several rows for the same source record, which a unique index taken over
    // from the source table would forbid. This has to come after AssignClass, which brings the
    // flags along.
    RemoveUniqueIndexes();
    for (const THisDef& his : HistoryFields) {
        // Inserting at 0 each time pushes the earlier history fields back, so the copied fields
        // start at position 4.
        TQClass_FieldDef* def = InsertField(0, QLatin1String(his.FName), QLatin1String(his.FType), his.FLen, 0);
        def->SetField_Opt(his.FOpt);
        // The long name is put together from localised texts, such as the history word, ": " and
        // the field's own text. HISID has no text of its own and gets the fixed "ID".
        const QString longName = his.FLongRes != 0 ? GetText(HistoryText) + QStringLiteral(": ") + GetText(his.FLongRes)
                                                   : GetText(HistoryText) + QStringLiteral(": ID");
        if (TQClass_LocalizeStrings* longNames = def->Field_LongLocalizeStrings()) longNames->SetupNew(longName);
    }
    // Gives HISID the count 1 and DB_USER 4, and the first copied field 5.
    RenumberFieldCnt();
}

// ---------------------------------------------------------------------------------------------------------------
// Removing fields

void TQClass_FieldDefs::RemoveField(const QString& AFieldName) {
    const int index = FindFieldIndex(AFieldName);
    // An unknown name is ignored without an error. After a removal the sort IDs are renewed but
    // the counts are not, unlike in RemoveFieldPrjID.
    if (index < 0) return;
    AtFree(index);
    SetSortIDsByOrder();
}

// Counterpart of AddFieldPrjID. It removes the field at position 0 without looking at its name, so
// the caller must know that the project field stands there. The remaining fields are counted from
// 1 again.
void TQClass_FieldDefs::RemoveFieldPrjID() {
    if (Count() == 0) return;
    AtFree(0);
    SetSortIDsByOrder();
    RenumberFieldCnt();
}

void TQClass_FieldDefs::DeleteByMissingProperty(const QString& APropertyName) {
    FreeWhere([&](const TQClass_FieldDef& D) { return !D.HasProperty(APropertyName); });
}

void TQClass_FieldDefs::DeleteByNotInFieldDefs(const TQClass_FieldDefs& AFieldDefs) {
    // Compares by name, not by position or type. Passing an empty list removes the fields of this
    // one.
    FreeWhere([&](const TQClass_FieldDef& D) { return !AFieldDefs.HasField(D.Field_Name()); });
}

// The surviving fields keep their own order; the order of the names in AFieldList has no
// influence.
void TQClass_FieldDefs::DeleteByNotInFieldList(const TStringList& AFieldList) {
    FreeWhere([&](const TQClass_FieldDef& D) { return AFieldList.IndexOf(D.Field_Name()) < 0; });
}

void TQClass_FieldDefs::DeleteByNotInIDList(const TQClass_IDList& AIDList) {
    // The positions are turned into names before anything is deleted, because each deletion would
    // shift the positions that follow. Since the deletion then goes by name, a second field with
    // the name of a listed one survives as well.
    TStringList names;
    for (int i = 0; i < AIDList.Count(); ++i) {
        const quint32 index = AIDList.GetID(i);
        // Positions beyond the list are skipped. If none is valid, the name list stays empty and
        // the fields are removed.
        if (index < quint32(Count())) names.Add(GetFieldName(int(index)));
    }
    DeleteByNotInFieldList(names);
}

void TQClass_FieldDefs::MES_RemoveUnselected() {
    // A StateIndex of -1 marks a field as not selected, so the selection has to be in place before
    // this call.
    FreeWhere([](const TQClass_FieldDef& D) { return D.StateIndex == -1; });
}

void TQClass_FieldDefs::Split(const TQClass_FieldDefs& ASelected, TQClass_FieldDefs& ANotSelected) const {
    // The target is emptied first, so it must be neither this list nor ASelected. It then receives
    // copies in list order, and this list stays unchanged.
    ANotSelected.FreeAll();
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_FieldDef* def = FieldDef(i); def && !ASelected.HasField(def->Field_Name()))
            ANotSelected.AddClassCopyToCollection(def);
}

// ---------------------------------------------------------------------------------------------------------------
// Numbering

void TQClass_FieldDefs::RenumberFieldCnt() {
    // Sets the count to the position plus one, the state that FldCntOK tests for. Call it after
    // inserting, removing or moving fields if the counts are to be gapless.
    for (int i = 0; i < Count(); ++i)
        if (TQClass_FieldDef* def = FieldDef(i)) def->SetField_Cnt(quint16(i + 1));
}

bool TQClass_FieldDefs::FldCntOK() const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_FieldDef* def = FieldDef(i); def && def->Field_Cnt() != i + 1) return false;
    return true;
}

int TQClass_FieldDefs::GetHighestFieldCnt() const {
    // An empty list gives -1, which no real count can be, so it can be told apart from a list
    // whose counts are still 0.
    int highest = -1;
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_FieldDef* def = FieldDef(i)) highest = qMax(highest, int(def->Field_Cnt()));
    return highest;
}

void TQClass_FieldDefs::RenumberFldCntStructureGroups() {
    QString group;
    int counter = 0;
    for (int i = 0; i < Count(); ++i) {
        TQClass_FieldDef* def = FieldDef(i);
        if (!def) continue;
        // The count restarts whenever the group differs from that of the field before, so the
        // fields of a group must stand together. Groups A, A, B, A give 1, 2, 1, 1.
        if (def->Field_Grp() != group) {
            group = def->Field_Grp();
            counter = 0;
        }
        def->SetField_Cnt(quint16(++counter));
    }
}

int TQClass_FieldDefs::CheckMaxField(int AMaxField) const {
    // Turns a wanted last position into a valid one. With five fields, 2 stays 2, while -1 and 9
    // both become 4; an empty list gives -1, so a loop up to the result does not run.
    return AMaxField >= 0 && AMaxField < Count() - 1 ? AMaxField : Count() - 1;
}

void TQClass_FieldDefs::PARAMID_ClearAll() {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_FieldDef* def = FieldDef(i)) def->SetParam_ID(0);
}

// Gives 0 for a list without IDs, which is a fitting start value for the counter of
// PARAMID_Actualize.
quint32 TQClass_FieldDefs::PARAMID_GetHighest() const {
    quint32 highest = 0;
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_FieldDef* def = FieldDef(i)) highest = qMax(highest, def->Param_ID());
    return highest;
}

void TQClass_FieldDefs::PARAMID_Actualize(quint32& ACounter) {
    // Existing IDs are kept; only fields with 0 get one. The counter is raised before use, so it
    // must come in as the highest ID in use: IDs 7, 0, 0 with counter 7 become 7, 8, 9. As it is
    // passed by reference, several lists can be numbered one after another without overlap.
    for (int i = 0; i < Count(); ++i)
        if (TQClass_FieldDef* def = FieldDef(i); def && def->Param_ID() == 0) def->SetParam_ID(++ACounter);
}

// ---------------------------------------------------------------------------------------------------------------
// Comparison

bool TQClass_FieldDefs::HasSameFields(const TQClass_FieldDefs& AFieldDefs) const {
    // Order matters here: the same names in another order count as different. Types and lengths
    // are not compared.
    if (Count() != AFieldDefs.Count()) return false;
    for (int i = 0; i < Count(); ++i)
        if (!SameText(GetFieldName(i), AFieldDefs.GetFieldName(i))) return false;
    return true;
}

void TQClass_FieldDefs::CompareFieldDefs(const TQClass_FieldDefs& AExpected, int ACount) const {
    // A count below 1 means the whole expected list. The list itself may be longer than that;
    // surplus fields at its end are not looked at.
    const int count = ACount < 1 ? AExpected.Count() : ACount;
    if (Count() < count) throw EQuarvoError::CreateResFmt(1887, {Count(), count});
    for (int i = 0; i < count; ++i) {
        const TQClass_FieldDef* found = FieldDef(i);
        const TQClass_FieldDef* expected = AExpected.FieldDef(i);
        // a count above the expected list's compares nothing it does not have
        if (!expected) return;
        const QString name = expected->Field_Name();
        // Fields are compared by position, and the first difference ends the check with an
        // exception. The name comes first, since type and length say nothing if another field
        // stands there. The message counts positions from 1.
        if (!SameText(found->Field_Name(), name))
            throw EQuarvoError::CreateResFmt(1888, {i + 1, name, found->Field_Name()});
        if (found->Field_Type() != expected->Field_Type())
            throw EQuarvoError::CreateResFmt(1916, {name, expected->Field_Type()});
        // Length and decimals are minimum values: where 30 is expected, 40 passes and 20 throws.
        if (found->Field_Len() < expected->Field_Len() || found->Field_Dec() < expected->Field_Dec())
            throw EQuarvoError::CreateResFmt(1917, {name, int(expected->Field_Len()), int(expected->Field_Dec())});
    }
}

void TQClass_FieldDefs::GetSameFieldNames(const TQClass_FieldDefs& AFieldDefs, TStringList& AResult,
                                          const TStringList& AExcluded) const {
    WithinUpdate(AResult, [&] {
        for (int i = 0; i < Count(); ++i) {
            const QString name = GetFieldName(i);
            // Names come in the order and spelling of this list. AResult is added to, not cleared,
            // so a caller wanting just these names passes an empty one.
            if (AExcluded.IndexOf(name) < 0 && AFieldDefs.HasField(name)) AResult.Add(name);
        }
    });
}

// ---------------------------------------------------------------------------------------------------------------
// Lists and texts

QString TQClass_FieldDefs::GetSQLFieldList(const QString& ATableName) const {
    QStringList names;
    // With the table name T, the fields A and B give "T.A,T.B"; without it "A,B". An empty list
    // gives an empty string, which cannot stand in a SELECT on its own.
    for (int i = 0; i < Count(); ++i)
        names.append(ATableName.isEmpty() ? GetFieldName(i) : ATableName + QLatin1Char('.') + GetFieldName(i));
    return names.join(QLatin1Char(','));
}

void TQClass_FieldDefs::GetDescriptorList(TStringList& AList) const {
    WithinUpdate(AList, [&] {
        for (int i = 0; i < Count(); ++i) AList.Add(GetFieldName(i));
    });
}

void TQClass_FieldDefs::GetNameDescriptorList(TStringList& AList) const {
    WithinUpdate(AList, [&] {
        for (int i = 0; i < Count(); ++i)
            AList.Add(GetFieldLongName(i) + QLatin1Char('[') + GetFieldName(i) + QLatin1Char(']'));
    });
}

std::vector<TQClass_FieldDef*> TQClass_FieldDefs::FilteredFields(TLTO_BuildFieldListOptions AOptions, int AStartField,
                                                                 int AEndField) const {
    std::vector<TQClass_FieldDef*> result;
    // A negative start means the first field; a negative or too large end means the last. Both
    // ends are inclusive, so start and end 2 give one field, and a start behind the end gives an
    // empty result.
    const int start = AStartField < 0 ? 0 : AStartField;
    const int end = AEndField < 0 || AEndField >= Count() ? Count() - 1 : AEndField;
    for (int i = start; i <= end; ++i) {
        TQClass_FieldDef* def = FieldDef(i);
        if (!def) continue;
        // The options work together: a field has to pass each one that is set. Number and text
        // fields requested at once therefore yield nothing, as a field has a single type letter.
        if (AOptions.Contains(lbtvo_NumberFieldsOnly) && def->Field_Type() != QLatin1String("N")) continue;
        if (AOptions.Contains(lbtvo_TextFieldsOnly) && def->Field_Type() != QLatin1String("C")) continue;
        if (AOptions.Contains(lbtvo_WithoutReadOnlyField) && def->IsReadOnly()) continue;
        if (AOptions.Contains(lbtvo_DictionaryFieldsOnly) && def->Field_Dic().isEmpty()) continue;
        if (AOptions.Contains(lbtvo_RemoveUGLStyleSheetFields) && def->IsUGLStyleSheetField()) continue;
        result.push_back(def);
    }
    return result;
}

void TQClass_FieldDefs::GetFieldNamesExt(TStringList& AList, TLTO_BuildFieldListOptions AOptions,
                                         const QString& APrefix, int AStartField, int AEndField) const {
    const QString prefix =
        APrefix.isEmpty() ? QString()
                          : APrefix + (AOptions.Contains(lbtvo_PrefixDelCharDD) ? QLatin1Char(':') : QLatin1Char('.'));
    WithinUpdate(AList, [&] {
        for (TQClass_FieldDef* def : FilteredFields(AOptions, AStartField, AEndField)) {
            const QString qualified = prefix + def->Field_Name();
            QString entry;
            // The first matching form wins: lbtvo_FieldNames goes before lbtvo_FieldLongOnly, and
            // without either the entry reads "Depth[T.DEPTH]". lbtvo_FieldNamesDollar takes effect
            // just together with lbtvo_FieldNames.
            if (AOptions.Contains(lbtvo_FieldNames))
                entry = AOptions.Contains(lbtvo_FieldNamesDollar) ? EncloseInDollars(qualified) : qualified;
            else if (AOptions.Contains(lbtvo_FieldLongOnly))
                entry = def->Field_Long();
            else
                entry = def->Field_Long() + QLatin1Char('[') + qualified + QLatin1Char(']');
            // The entry carries the field definition of this list, not a copy, so the object must
            // not be used after the field has been removed.
            AList.AddObject(entry, def);
        }
    });
}

void TQClass_FieldDefs::GetFieldNamesExt(TStringList& AList, TLTO_BuildFieldListOptions AOptions,
                                         int AStartField) const {
    GetFieldNamesExt(AList, AOptions, QString(), AStartField, -1);
}

void TQClass_FieldDefs::GetFieldNamesExt(TStringList& AList, TLTO_BuildFieldListOptions AOptions) const {
    GetFieldNamesExt(AList, AOptions, QString(), -1, -1);
}

void TQClass_FieldDefs::GetFieldNamesExt(TQClass_TreeNodeDatas& AList, TLTO_BuildFieldListOptions AOptions,
                                         const QString& APrefix, int AStartField, int AEndField,
                                         int AImageIndex) const {
    QString prefix = APrefix;
    // without a prefix no delimiter is put in front of the names
    if (!prefix.isEmpty() && !AOptions.Contains(lbtvo_PrefixDelCharNone))
        prefix += AOptions.Contains(lbtvo_PrefixDelCharDD) ? QLatin1Char(':') : QLatin1Char('.');
    for (TQClass_FieldDef* def : FilteredFields(AOptions, AStartField, AEndField)) {
        QString qualified = prefix + def->Field_Name();
        // Here the dollar signs also apply when the long name is the main text, because the
        // qualified name is then passed as the second text. lbtvo_FieldLongOnly is not evaluated
        // in this overload.
        if (AOptions.Contains(lbtvo_FieldNamesDollar)) qualified = EncloseInDollars(qualified);
        if (AOptions.Contains(lbtvo_FieldNames))
            AList.AddFieldItem(qualified, QString(), def->Field_Unit(), AImageIndex, def);
        else
            AList.AddFieldItem(def->Field_Long(), qualified, def->Field_Unit(), AImageIndex, def);
    }
}

void TQClass_FieldDefs::AddFieldNamesToTree(TQClass_QuarvoTree* ATree, TQClass_QuarvoTreeNode* AParentNode,
                                            TLTO_BuildFieldListOptions AOptions, const QString& APrefix) const {
    // The nodes are gathered in a temporary list so that they can be sorted before they go into
    // the tree. The order of the fields in this list is not changed by that.
    auto nodes = CreateRoot<TQClass_TreeNodeDatas>();
    GetFieldNamesExt(*nodes, AOptions, APrefix, -1, -1, FieldNodeImage);
    nodes->SortUp(true);
    nodes->AddToTree(ATree, AParentNode);
}

// Returns how many fields have a dictionary, not how many dictionaries there are. Fields with X,
// X, a blank and Y return 3, while a list that was empty receives X and Y. Pass null to get the
// count alone.
int TQClass_FieldDefs::GetDictionaryList(TStringList* AList) const {
    int count = 0;
    const auto fill = [&] {
        for (int i = 0; i < Count(); ++i) {
            const QString dictionary = GetFieldDictionaryDesc(i);
            if (Trim(dictionary).isEmpty()) continue;
            ++count;
            if (AList && AList->IndexOf(dictionary) < 0) AList->Add(dictionary);
        }
    };
    if (AList)
        WithinUpdate(*AList, fill);
    else
        fill();
    return count;
}

void TQClass_FieldDefs::GetTableNames(TStringList& AList) const {
    WithinUpdate(AList, [&] {
        for (int i = 0; i < Count(); ++i) {
            const QString name = GetFieldName(i);
            // Names without a colon belong to no table and are left out. T:A, T:B and C yield the
            // single entry T.
            if (!name.contains(QLatin1Char(':'))) continue;
            const QString table = CopyBeforeChar(name, QLatin1Char(':'), false);
            if (AList.IndexOf(table) < 0) AList.Add(table);
        }
    });
}

void TQClass_FieldDefs::GetFieldNamesByProperty(TStringList& AList, const QString& APropertyName) const {
    WithinUpdate(AList, [&] {
        for (int i = 0; i < Count(); ++i)
            if (const TQClass_FieldDef* def = FieldDef(i); def && def->HasProperty(APropertyName))
                AList.Add(def->Field_Name() + QLatin1Char(',') + def->GetProperty(APropertyName));
    });
}

void TQClass_FieldDefs::GetFieldsWithReservedName(TQClass_FieldDefs& ADestination) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_FieldDef* def = FieldDef(i); def && def->HasReservedNameObject())
            ADestination.AddClassCopyToCollection(def);
}

int TQClass_FieldDefs::JoinedMemoLength(const QString& AFieldName) const {
    if (AFieldName.isEmpty()) return 0;
    // A name that does not end in 1 is taken as a single field. An unknown or empty name gives 0,
    // the same as a field of length 0.
    if (!AFieldName.endsWith(QLatin1Char('1'))) {
        const TQClass_FieldDef* def = FindFieldDef(AFieldName);
        return def ? def->Field_Len() : 0;
    }
    // MEMO1 has the stem MEMO, and the lengths of MEMO1 to MEMO9 are added up: with MEMO1 and
    // MEMO2 of 254 each, the result is 508. A gap in the numbers does not end the sum, and parts
    // from 10 on are not included.
    const QString stem = AFieldName.left(AFieldName.length() - 1);
    int length = 0;
    for (int n = 1; n <= 9; ++n)
        if (const TQClass_FieldDef* def = FindFieldDef(stem + QString::number(n))) length += def->Field_Len();
    return length;
}

// ---------------------------------------------------------------------------------------------------------------
// Renaming and bulk settings

void TQClass_FieldDefs::RenameField(const QString& AFieldName, const QString& ANewFieldName) {
    // An unknown old name is ignored. The new name is not checked against the other fields; if it
    // exists already, look-ups give the first of the two.
    if (TQClass_FieldDef* def = FindFieldDef(AFieldName)) def->SetField_Name(ANewFieldName);
}

void TQClass_FieldDefs::AddFieldNamePrefix(const QString& APrefix) {
    // The prefix goes in front of whatever the name is, so a second call puts it there twice. A
    // delimiter has to be part of the prefix.
    for (int i = 0; i < Count(); ++i)
        if (TQClass_FieldDef* def = FieldDef(i)) def->SetField_Name(APrefix + def->Field_Name());
}

void TQClass_FieldDefs::RenameDotFieldNames() {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_FieldDef* def = FieldDef(i))
            def->SetField_Name(QString(def->Field_Name()).replace(QLatin1Char('.'), QLatin1Char(':')));
}

void TQClass_FieldDefs::SetFldLongFromFldName() {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_FieldDef* def = FieldDef(i)) def->SetField_Long(def->Field_Name());
}

void TQClass_FieldDefs::SetIsNegativeAllowedFlag(bool AValue) {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_FieldDef* def = FieldDef(i); def && def->FieldTypeNumeric())
            def->SetMesParamNegativeAllowed(AValue);
}

void TQClass_FieldDefs::RemoveUniqueIndexes() {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_FieldDef* def = FieldDef(i)) def->SetHasUniqueIndex(false);
}

void TQClass_FieldDefs::RemoveFixedColFlags() {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_FieldDef* def = FieldDef(i)) def->SetIsLastFixedCol(false);
}

void TQClass_FieldDefs::AssignDefaultValues(const TQClass_FieldDefs& ASource) {
    for (int i = 0; i < Count(); ++i) {
        TQClass_FieldDef* def = FieldDef(i);
        if (!def) continue;
        // Fields without a counterpart in the source keep their default. Where there is one, its
        // default is taken over even if it is empty, which clears the present value.
        if (const TQClass_FieldDef* source = ASource.FindFieldDef(def->Field_Name()))
            def->SetField_Def(source->Field_Def());
    }
}

void TQClass_FieldDefs::SetDisplayLen(const QString& AFieldName, int ALen) {
    // The display length is kept as the field's format text, so 12 is stored as "12" and replaces
    // a former format.
    if (TQClass_FieldDef* def = FindFieldDef(AFieldName)) def->SetField_Fmt(QString::number(ALen));
}

void TQClass_FieldDefs::SetDateFieldDefToString() {
    for (int i = 0; i < Count(); ++i) {
        TQClass_FieldDef* def = FieldDef(i);
        if (!def) continue;
        const TQuarvoFieldType type = def->FieldTypeType();
        // Covers both date types, with and without time. Just the type is set here; a caller that
        // needs a certain text length sets it separately.
        if (type == quarft_Date || type == quarft_TimeStamp) def->SetField_Type(QStringLiteral("C"));
    }
}

void TQClass_FieldDefs::MES_ChangeSMPDateField(bool AToTimeStamp) {
    if (TQClass_FieldDef* def = FindFieldDef(QStringLiteral("SMPDATE")))
        def->SetFieldTypeType(AToTimeStamp ? quarft_TimeStamp : quarft_Date);
}

void TQClass_FieldDefs::MES_ResetValueCount() {
    // -1 stands for "not yet determined" and is what MES_WithoutValueCount looks for. 0 would not
    // do, as it is a valid result.
    for (int i = 0; i < Count(); ++i)
        if (TQClass_FieldDef* def = FieldDef(i)) def->ValueCount = -1;
}

// Tells whether at least one field still lacks its value count. With a parameter list only the
// fields named in it matter; null means the whole list is examined. Names in the list that match
// no field have no effect.
bool TQClass_FieldDefs::MES_WithoutValueCount(const TStringList* AParameters) const {
    return IndexWhere([&](const TQClass_FieldDef& D) {
               return (!AParameters || AParameters->IndexOf(D.Field_Name()) >= 0) && D.ValueCount == -1;
           }) >= 0;
}

void TQClass_FieldDefs::PrepareROTEXValidateImmediateChange() {
    for (int i = 0; i < Count(); ++i) {
        const TQClass_FieldDef* def = FieldDef(i);
        // Fields without validation options are skipped, as there is nothing to hold the flag.
        // Options must therefore be set up before this call.
        if (!def || !def->ValidateOptions()) continue;
        for (const char* name : ImmediateChangeFields)
            if (SameText(def->Field_Name(), QLatin1String(name)))
                def->ValidateOptions()->SetValidateImmediateChangeEvent(true);
    }
}

void TQClass_FieldDefs::ChangeDictionaryItemDescriptor(const QString& AOldDescriptor, const QString& ANewDescriptor) {
    // Uses AnsiSameStr, which respects case, while HasDictionaryDesc ignores it. A descriptor that
    // differs just in case is thus found there but not renamed here.
    for (int i = 0; i < Count(); ++i)
        if (TQClass_FieldDef* def = FieldDef(i); def && AnsiSameStr(def->Field_Dic(), AOldDescriptor))
            def->SetField_Dic(ANewDescriptor);
}

bool TQClass_FieldDefs::HasRecodeDictionaries() const {
    const IQuarvoDictionaryRegistration* registration = GetQuarvoDictionaryRegistration();
    // Without a registration no descriptor can be resolved, so the answer is false. The same goes
    // for a descriptor whose dictionary is not found: it does not count as recoding.
    if (!registration) return false;
    return IndexWhere([&](const TQClass_FieldDef& D) {
               if (D.Field_Dic().isEmpty()) return false;
               const IQuarvoDictionary* dictionary = registration->GetDictionaryByDescriptor(D.Field_Dic());
               return dictionary && dictionary->UseRecode();
           }) >= 0;
}

// ---------------------------------------------------------------------------------------------------------------
// Unit systems

void TQClass_FieldDefs::RemoveUnitSystem(const QString& AUnitSystemID) {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_FieldDef* def = FieldDef(i); def && def->Field_ParameterViews())
            def->Field_ParameterViews()->DeleteUnitSystem(AUnitSystemID);
}

bool TQClass_FieldDefs::HasUnitSystem(const QString& AUnitSystemID) const {
    return IndexWhere([&](const TQClass_FieldDef& D) {
               return D.Field_ParameterViews() && D.Field_ParameterViews()->GetByUnitSystemGUID(AUnitSystemID);
           }) >= 0;
}

void TQClass_FieldDefs::CopyUnitSystem(const QString& ASourceID, const QString& ADestID) {
    ForEachField([&](TQClass_FieldDef& D) { D.CopyUnitSystem(ASourceID, ADestID); });
}

bool TQClass_FieldDefs::HasFieldUnitConvert() const {
    return IndexWhere([](const TQClass_FieldDef& D) { return D.HasUnit(); }) >= 0;
}

void TQClass_FieldDefs::DetectImportUnits() {
    ForEachField([](TQClass_FieldDef& D) { D.DetectImportUnit(); });
}

void TQClass_FieldDefs::ConvertDynamicUnitToUCSSystem() {
    ForEachField([](TQClass_FieldDef& D) { D.ConvertDynamicUnitToUCSSystem(); });
}

void TQClass_FieldDefs::Internal_AddDisplayUnitsToMeter() {
    ForEachField([](TQClass_FieldDef& D) { D.Internal_AddDisplayUnitsToMeter(); });
}

int TQClass_FieldDefs::DetectUnknownUnitSymbols(TStringList& AProtokoll) const {
    int found = 0;
    WithinUpdate(AProtokoll, [&] {
        for (int i = 0; i < Count(); ++i) {
            const TQClass_FieldDef* def = FieldDef(i);
            // A field without a unit is not an error; reported are those whose unit is set but not
            // valid. The return value is the number of lines added in this call, as AProtokoll may
            // hold earlier ones.
            if (!def || !def->HasUnit() || def->HasValidUnit()) continue;
            AProtokoll.Add(def->Field_Name() + QStringLiteral(": ") + def->Field_Unit());
            ++found;
        }
    });
    return found;
}

void TQClass_FieldDefs::SYSTEM_Update(const TQClass_FieldDefs& ASource) {
    ForEachField([&](TQClass_FieldDef& D) {
        // Fields are paired by name, so the two lists may differ in order and length. Fields
        // missing in the source stay as they are, and fields found just there are not added.
        if (const TQClass_FieldDef* source = ASource.FindFieldDef(D.Field_Name())) D.SYSTEM_Update(*source);
    });
}

// ---------------------------------------------------------------------------------------------------------------
// Table definitions of the database layer

void TQClass_FieldDefs::AssignToDFTabDef(TQDO_DF_TabDef& ADestination) const {
    // The target is rebuilt from scratch, in the order of this list. GetPhysDataTypesFromDFTabDef
    // and AppendFieldsFromDFTabDef rely on matching positions.
    ADestination.FreeAll();
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_FieldDef* def = FieldDef(i))
            ADestination.Add(std::make_unique<TQDO_DF_FldEntry>(def->Field_Name(), def->FieldTypeType(),
                                                                def->Field_Len(), int(def->Field_Opt()),
                                                                def->PhysicalDataType(), def->PhysicalIndex()));
}

void TQClass_FieldDefs::AppendFieldsFromDFTabDef(const TQDO_DF_TabDef& ATabDef) {
    // Takes the first Count() entries as already present and adds the rest: with three fields and
    // five entries, entries 3 and 4 are appended with the counts 4 and 5. A repeated call adds
    // nothing. The names of the present fields are not compared.
    for (int i = Count(); i < ATabDef.Count(); ++i) {
        const TQDO_DF_FldEntry* entry = ATabDef.At(i);
        TQClass_FieldDef* def = AddTypedFieldDef(entry->FldName, entry->FldName, entry->FldType, entry->FldLen);
        if (IsNumericType(entry->FldType)) def->SetMesParamNegativeAllowed(true);
        def->SetField_Cnt(quint16(i + 1));
        def->SetPhysicalDataType(entry->FldBDETyp);
        def->SetPhysicalIndex(entry->PhysIndex);
    }
}

void TQClass_FieldDefs::GetPhysDataTypesFromDFTabDef(const TQDO_DF_TabDef& ATabDef) {
    for (int i = 0; i < Count(); ++i) {
        TQClass_FieldDef* def = FieldDef(i);
        // Field and entry are paired by position, not by name, so the table definition must have
        // the same order as this list and reach at least as far.
        const TQDO_DF_FldEntry* entry = ATabDef.At(i);
        if (!def) continue;
        def->SetPhysicalDataType(entry->FldBDETyp);
        def->SetPhysicalIndex(entry->PhysIndex);
        // Character fields also take over the physical length, with 255 stored as 254, the length
        // AddStringFields uses as well. Other types keep their length.
        if (def->IsCharField()) def->SetField_Len(entry->FldLen == 255 ? 254 : entry->FldLen);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Comparison with another database

void TQClass_FieldDefs::PrepareForDBCompare() {
    // Strips what should not show up as a difference: parameter views, long names in other
    // languages, item 7 and the negative flag. The changes cannot be undone here, so it should run
    // on a list kept for the comparison.
    for (int i = 0; i < Count(); ++i) {
        TQClass_FieldDef* def = FieldDef(i);
        if (!def) continue;
        if (TQClass_ParameterViews* views = def->Field_ParameterViews()) views->FreeAll();
        if (TQClass_LocalizeStrings* longNames = def->Field_LongLocalizeStrings()) {
            // The shown text has to be read before FreeAll, which discards the language texts. It
            // is then written back as the one entry for the current UI language.
            const QString shown = def->Field_Long();
            longNames->FreeAll();
            longNames->SetString(CurrentUILanguage, shown);
        }
        def->SetPVString(7, QString());
        if (def->FieldTypeNumeric()) def->SetMesParamNegativeAllowed(false);
    }
}

} // namespace quarvo
