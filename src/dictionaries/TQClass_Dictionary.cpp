/*
 * Builds the object model of a code dictionary from numbered properties and child objects, and
 * answers searches and list queries on it. After loading, the AfterInitProperties methods derive
 * lookup data from the stored properties: delimiter characters, references ordered by long text,
 * codes ending in a digit and the list of languages. Code searches go from the dictionary to its
 * codes collection, whose binary searches need the codes to be sorted. List queries collect
 * candidate codes from the class tree or the collection, filter them and fill string lists. The
 * long-text references hold positions, so a change to the codes must be followed by a rebuild.
 */
#include "dictionaries/TQClass_Dictionary.h"

#include "core/TTQ_ValidInfo.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_Property.h"
#include "core/TQuarvoStream.h"
#include "core/legacy/LegacyDictionaries.h"
#include "database/QuarvoMemTable.h"
#include "dictionaries/DictionaryPublished.h"
#include "dictionaries/DictionaryStandardDefinitions.h"
#include "dictionaries/TDictionaryQueryHelper.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/Q3_TCIdentifiers.h"
#include "runtime/text/TQClass_LocalizeStrings.h"

#include <QSqlField>
#include <QSqlRecord>

namespace quarvo {

namespace {

int Image(CPR_PropertiesImages AImage) { return int(AImage); }

using ParamDefinitions = TStandardDefinitions<TQClass_DictionaryParamDef, &TQClass_DictionaryParamDef::ParamDefStandard,
                                              &TQClass_DictionaryParamDef::SetParamDefStandard>;

// Replaces the list instead of extending it: names that are already in AList are dropped, so an
// export list built with this holds just the names passed here.
void SetNames(TStringList& AList, std::initializer_list<const char*> ANames) {
    AList.Clear();
    for (const char* name : ANames) AList.Add(QLatin1String(name));
}

} // namespace

// The property names registered here appear again as plain strings in the
// GetJSONExportPropertyNames methods. The compiler does not connect the two, so renaming a
// property means changing both places.
QUARVO_CLASS_IMPL_EX(TQClass_DictionaryDescription, {},
                     {QUARVO_DICT_TEXT(TQClass_DictionaryDescription, Descriptor),
                      QUARVO_DICT_TEXT(TQClass_DictionaryDescription, DisplayName),
                      QUARVO_DICT_INT(TQClass_DictionaryDescription, Options, "Cardinal"),
                      QUARVO_DICT_INT(TQClass_DictionaryDescription, DefaultStandard, "Word"),
                      QUARVO_DICT_TEXT(TQClass_DictionaryDescription, Delimiters)})
QUARVO_CLASS_IMPL(TQClass_DictionaryCodes)
QUARVO_CLASS_IMPL_EX(TQClass_DictionaryParamDef, {},
                     {QUARVO_DICT_INT(TQClass_DictionaryParamDef, ParamDefStandard, "Word"),
                      QUARVO_DICT_TEXT(TQClass_DictionaryParamDef, Content),
                      QUARVO_DICT_TEXT(TQClass_DictionaryParamDef, ContentStream),
                      QUARVO_DICT_TEXT(TQClass_DictionaryParamDef, Norm),
                      QUARVO_DICT_OBJECT(TQClass_DictionaryParamDef, Content_LocalizeStrings, "TQClass_LocalizeStrings")})
QUARVO_CLASS_IMPL(TQClass_DictionaryParamDefs)
QUARVO_CLASS_IMPL_EX(TQClass_DictionaryParam, {},
                     {QUARVO_DICT_TEXT(TQClass_DictionaryParam, ParamName),
                      QUARVO_DICT_OBJECT(TQClass_DictionaryParam, ParamDefs, "TQClass_DictionaryParamDefs")})
QUARVO_CLASS_IMPL(TQClass_DictionaryParams)
QUARVO_CLASS_IMPL_EX(TQClass_DictionaryTypeParam, {},
                     {QUARVO_DICT_INT(TQClass_DictionaryTypeParam, TypeID, "Cardinal"),
                      QUARVO_DICT_TEXT(TQClass_DictionaryTypeParam, TypeName),
                      QUARVO_DICT_INT(TQClass_DictionaryTypeParam, TypeOption, "Cardinal"),
                      QUARVO_DICT_OBJECT(TQClass_DictionaryTypeParam, TypeTypes, "TQClass_DictionaryCodeTypes")})
QUARVO_CLASS_IMPL(TQClass_DictionaryTypeParams)
QUARVO_CLASS_IMPL(TQClass_DictionaryTreeNodes)
QUARVO_CLASS_IMPL_EX(TQClass_DictionaryTreeNode, {},
                     {QUARVO_DICT_ENUM(TQClass_DictionaryTreeNode, NodeType, "TDictTreeNodeType"),
                      QUARVO_DICT_TEXT(TQClass_DictionaryTreeNode, NodeName),
                      QUARVO_DICT_TEXT(TQClass_DictionaryTreeNode, NodeData),
                      QUARVO_DICT_OBJECT(TQClass_DictionaryTreeNode, ChildNodes, "TQClass_DictionaryTreeNodes"),
                      QUARVO_DICT_TEXT(TQClass_DictionaryTreeNode, NodeCategories)})
QUARVO_CLASS_IMPL_EX(TQClass_DictionaryTree, {},
                     {QUARVO_DICT_OBJECT(TQClass_DictionaryTree, RootNode, "TQClass_DictionaryTreeNode")})
QUARVO_CLASS_IMPL_EX(TQClass_Dictionary, {},
                     {QUARVO_DICT_OBJECT(TQClass_Dictionary, Description, "TQClass_DictionaryDescription"),
                      QUARVO_DICT_OBJECT(TQClass_Dictionary, Codes, "TQClass_DictionaryCodes"),
                      QUARVO_DICT_OBJECT(TQClass_Dictionary, Params, "TQClass_DictionaryParams"),
                      QUARVO_DICT_OBJECT(TQClass_Dictionary, TypeParams, "TQClass_DictionaryTypeParams"),
                      QUARVO_DICT_OBJECT(TQClass_Dictionary, DictionaryTree, "TQClass_DictionaryTree")})

// ---------------------------------------------------------------------------------------------------------------
// Description

void TQClass_DictionaryDescription::InitProperties() {
    inherited::InitProperties();
    // The numbers are the storage slots that other methods address directly: SetDelimiters writes
    // slot 5 and PrepareDelimiters tests an option of slot 3. Renumbering a slot here means
    // changing those calls as well.
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyWord32>(3);
    InitProperty<TQ_PropertyWord16>(4);
    InitProperty<TQ_PropertyString>(5);
}

void TQClass_DictionaryDescription::AfterInitProperties() {
    inherited::AfterInitProperties();
    // The cut characters are not stored. They are derived from the options and the delimiter text,
    // so this has to wait until both properties have been initialised.
    PrepareDelimiters();
}

void TQClass_DictionaryDescription::GetJSONExportPropertyNames(TStringList& AList) const {
    SetNames(AList, {"Descriptor", "DisplayName", "Options", "DefaultStandard", "Delimiters"});
}

// Returns true when the text has no space, so true means the check is passed. An empty text passes
// too.
bool TQClass_DictionaryDescription::CheckSpaces(const QString& S) {
    return !S.contains(QLatin1Char(' '));
}

void TQClass_DictionaryDescription::SetDelimiters(const QString& Value) {
    SetPVString(5, Value);
    // Without this call the cut characters would still reflect the former delimiter text.
    PrepareDelimiters();
}

bool TQClass_DictionaryDescription::IsInMem() const {
    const QString descriptor = Descriptor();
    // The first test is a prefix match and the other two compare the whole descriptor, all without
    // regard to case: "%imdLIST" and "$gegtype" are accepted, "$GEGTYPE2" is not.
    return descriptor.startsWith(QLatin1String("%IMD"), Qt::CaseInsensitive) ||
           descriptor.compare(QLatin1String("$GEGTYPE"), Qt::CaseInsensitive) == 0 ||
           descriptor.compare(QLatin1String("$GEGBEHA"), Qt::CaseInsensitive) == 0;
}

// Takes over bits 3, 4, 10, 11 and 12 from the argument and keeps the other bits of the stored
// options. With stored options 0x0109 and the argument 0x0412, the stored value is first cut to
// 0x0101, the argument to 0x0410, and 0x0511 is written; bit 1 of the argument is ignored.
void TQClass_DictionaryDescription::SetSystemOptions(quint32 ASystemOptions) {
    constexpr quint32 SystemBits = (1u << 3) | (1u << 4) | (1u << 10) | (1u << 11) | (1u << 12);
    SetOptions((Options() & ~SystemBits) | (ASystemOptions & SystemBits));
}

// Gives the delimiter characters their roles. With option 8 of property 3 set, the first character
// becomes the main cut and the second the definition cut; without it, the first character is the
// definition cut and there is no main cut. For ".-" this gives '.' and '-' with the option, and a
// null main cut with '.' as definition cut without it.
void TQClass_DictionaryDescription::PrepareDelimiters() {
    const QString delimiters = Delimiters();
    Dic_CutChar = QVector<QChar>(delimiters.begin(), delimiters.end());
    // Both roles are reset first, because the branches below assign them only when the text is
    // long enough. Otherwise a shorter delimiter text would leave a character of the former one in
    // place.
    Dic_CutMain = QChar();
    Dic_CutDef = QChar();
    if (GetItemOption(3, 8)) {
        if (delimiters.size() > 0) Dic_CutMain = delimiters.at(0);
        if (delimiters.size() > 1) Dic_CutDef = delimiters.at(1);
    } else if (!delimiters.isEmpty()) {
        Dic_CutDef = delimiters.at(0);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Long references

int TDictionaryCodesLongComparer::Compare(const TDictionaryCodesLongItem* ALeft,
                                          const TDictionaryCodesLongItem* ARight) {
    // This compares UTF-16 code units with case, so "Z" sorts before "a". Search below compares in
    // the same way; if one of the two changed alone, the halving would run over a list in the
    // wrong order.
    return ALeft->DefaultLong.compare(ARight->DefaultLong);
}

TDictionaryCodesLongReferences::TDictionaryCodesLongReferences()
    : TQuarvoObjectSortedCollection<TDictionaryCodesLongItem>(
          [](TDictionaryCodesLongItem* L, TDictionaryCodesLongItem* R) { return TDictionaryCodesLongComparer::Compare(L, R); }) {}

// Finds the first entry whose long text is not less than the one wanted. For A, B, B, C, a search
// for "B" returns true with index 1, and a search for "BB" returns false with index 3. On a miss
// AIndex is the insertion position, which equals Count() when the key lies behind every entry, so
// a caller must check it before using At.
bool TDictionaryCodesLongReferences::Search(const QString& ADefaultLong, int& AIndex) const {
    int lo = 0, hi = Count() - 1;
    bool found = false;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        const int c = begin()[mid]->DefaultLong.compare(ADefaultLong);
        if (c < 0) {
            lo = mid + 1;
        } else {
            // A hit does not end the loop. The search goes on to the left, so that among equal
            // long texts the first one is reported.
            if (c == 0) found = true;
            hi = mid - 1;
        }
    }
    AIndex = lo;
    return found;
}

// ---------------------------------------------------------------------------------------------------------------
// Codes

void TQClass_DictionaryCodes::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_DictionaryCode::Class());
}

// PrepareExtIntCodes relies on these settings and does not make them itself: it just adds codes
// and leaves the order and the dropping of duplicates to the list.
void TQClass_DictionaryCodes::InitRuntime() {
    inherited::InitRuntime();
    ExtIntCodes.SetSorted(true);
    ExtIntCodes.SetCaseSensitive(true);
    ExtIntCodes.SetDuplicates(TDuplicates::dupIgnore);
}

void TQClass_DictionaryCodes::DoneRuntime() {
    // Only derived data is released here. PrepareRuntimes and PrepareExtIntCodes can build it
    // again from the codes.
    LongReferences.FreeAll();
    ExtIntCodes.Clear();
    Languages.clear();
}

void TQClass_DictionaryCodes::AfterInitProperties() {
    inherited::AfterInitProperties();
    // ExtIntCodes is not built here, because whether it is needed depends on an option of the
    // dictionary's description. TQClass_Dictionary::AfterInitProperties takes care of it.
    PrepareRuntimes();
}

QString TQClass_DictionaryCodes::GetUserClassName() const {
    return GetText(4071);
}

int TQClass_DictionaryCodes::GetImageIndex() const {
    return Image(CPR_PropertiesImages::PR_Parameters);
}

void TQClass_DictionaryCodes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    FillDictionaryCollectionInfo(CollectionOptions, TQClass_DictionaryCode::Class(), 1);
}

// The cast is unchecked, unlike the dynamic_cast in ParamDef, Param and TypeParam. It rests on
// InitProperties setting up this collection for TQClass_DictionaryCode, and on the caller passing
// an index inside the collection.
TQClass_DictionaryCode* TQClass_DictionaryCodes::Code(int AIndex) const {
    return static_cast<TQClass_DictionaryCode*>(CollectionItemClass(AIndex));
}

void TQClass_DictionaryCodes::PrepareRuntimes() {
    // Sorting has to come first: the long references store the position of each code, and
    // SearchCodeIndex halves over the sorted codes. Sorting afterwards would leave the references
    // pointing at other codes.
    SortUp(false);
    PrepareLongReferences();
    PrepareLanguageList();
}

// Rebuilds the references from scratch, one for each code, pairing its default long text with its
// position. If code 0 is "Sand" and code 1 is "Clay", the sorted result is Clay with position 1,
// then Sand with position 0. The positions are valid until codes are added, removed or reordered.
void TQClass_DictionaryCodes::PrepareLongReferences() {
    LongReferences.FreeAll();
    LongReferences.Reserve(Count());
    // Appended in code order and sorted stably: the same order as inserting each behind its equals.
    for (int i = 0; i < Count(); ++i)
        LongReferences.Add(std::make_unique<TDictionaryCodesLongItem>(Code(i)->DefaultLong(), i));
    LongReferences.Sort();
}

// Collects the codes whose last character is a digit from 0 to 9: "A12" is taken, "12A" is not.
void TQClass_DictionaryCodes::PrepareExtIntCodes() {
    ExtIntCodes.BeginUpdate();
    ExtIntCodes.Clear();
    for (int i = 0; i < Count(); ++i) {
        const QString code = Code(i)->Code();
        // The test for an empty code must stay in front, because back() may not be called on an
        // empty string. The explicit range also keeps out digits of other scripts.
        if (!code.isEmpty() && code.back() >= QLatin1Char('0') && code.back() <= QLatin1Char('9')) ExtIntCodes.Add(code);
    }
    ExtIntCodes.EndUpdate();
}

// Gathers the distinct standards used by the code definitions, in the order in which they are
// first met. If code 0 has standards 2 and 1 and code 1 has 1 and 5, the list becomes 2, 1, 5.
void TQClass_DictionaryCodes::PrepareLanguageList() {
    Languages.clear();
    for (int i = 0; i < Count(); ++i) {
        const TQClass_DictionaryCodeDefs& defs = *Code(i)->CodeDefs();
        for (int d = 0; d < defs.Count(); ++d)
            if (!Languages.contains(defs.CodeDef(d)->CodeStandard())) Languages << defs.CodeDef(d)->CodeStandard();
    }
}

// The body neither sorts nor rebuilds LongReferences, Languages or ExtIntCodes, so that several
// codes can be added before one rebuild. The caller has to do that afterwards, as
// PrepareEmptyDictionary does.
TQClass_DictionaryCode* TQClass_DictionaryCodes::CODE_Add(const QString& ACode, const QString& ALong,
                                                          const QString& ANorm) {
    auto* code = AddClassToCollection<TQClass_DictionaryCode>();
    code->SetCode(ACode);
    code->SetDefaultLong(ALong);
    code->SetDefaultNormText(ANorm);
    return code;
}

bool TQClass_DictionaryCodes::UsesExtIntCodes() const {
    // A collection whose parent is not a dictionary, or that has no parent, gives a null pointer
    // here and so counts as not using these codes.
    const auto* dictionary = dynamic_cast<const TQClass_Dictionary*>(ParentQuarvo);
    return dictionary && dictionary->Description()->UseExtIntCodes();
}

// The code is matched with case, and an unknown one leaves everything as it is. Removal keeps the
// order of the remaining codes, so no new sort is needed.
void TQClass_DictionaryCodes::CODE_DeleteCode(const QString& ACode) {
    TQClass_DictionaryCode* code = FindCode(ACode, false);
    if (!code) return;
    FreeI(code);
    if (UsesExtIntCodes()) PrepareExtIntCodes();
    // Deleting a code moves the later ones down. With A, B and C, deleting A puts B at 0 and C at
    // 1, while the old references still say 1 and 2, so a search for the long text of B would
    // return C.
    PrepareLongReferences();
    PrepareLanguageList();
}

void TQClass_DictionaryCodes::RemoveCodeCategories() {
    for (int i = 0; i < Count(); ++i) Code(i)->SetCodeCategories(QString());
}

// Works like TDictionaryCodesLongReferences::Search, but directly on the codes, which must be in
// case-sensitive order. Of several equal codes it gives the first. On a miss AIndex is the
// insertion position, possibly Count(), and GetNearestIndex makes use of that value.
bool TQClass_DictionaryCodes::SearchCodeIndex(const QString& ACode, int& AIndex) const {
    int lo = 0, hi = Count() - 1;
    bool found = false;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        const int c = Code(mid)->Code().compare(ACode);
        if (c < 0) {
            lo = mid + 1;
        } else {
            if (c == 0) found = true;
            hi = mid - 1;
        }
    }
    AIndex = lo;
    return found;
}

// With AIgnoreCase false, this is an exact search that returns the first of equal codes, or null.
// Deletion, validation and SEARCH_CODEExists use that form, while FindCodeByCode asks for the
// comparison without case.
TQClass_DictionaryCode* TQClass_DictionaryCodes::FindCode(const QString& ACode, bool AIgnoreCase) const {
    if (!AIgnoreCase) {
        int index = 0;
        return SearchCodeIndex(ACode, index) ? Code(index) : nullptr;
    }
    // The same halving over the case-sensitive order with a comparison without case: which of several codes that
    // differ only in case it lands on, or whether it lands on one at all, depends on the order (see the header).
    int lo = 0, hi = Count() - 1, found = -1;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        const int c = CompareText(Code(mid)->Code(), ACode);
        if (c < 0) {
            lo = mid + 1;
        } else {
            // Each further hit lies to the left of the one before, so overwriting found keeps the
            // leftmost hit that the search has visited.
            if (c == 0) found = mid;
            hi = mid - 1;
        }
    }
    return found < 0 ? nullptr : Code(found);
}

// Returns -1 for an empty text and for one that no code has. If several codes share the long text,
// the one with the lowest position wins, because the references are sorted stably and Search stops
// at the first of equals.
int TQClass_DictionaryCodes::SEARCH_CodeIndexByDefaultLong(const QString& ADefaultLong) const {
    if (ADefaultLong.isEmpty()) return -1;
    int index = 0;
    if (!LongReferences.Search(ADefaultLong, index)) return -1;
    const int codeIndex = LongReferences.At(index)->CodeItemIndex;
    // The position was recorded at the last rebuild. If codes have been removed since then, it can
    // lie behind the end, and the comparison turns that into "not found" instead of an access out
    // of range.
    return codeIndex < Count() ? codeIndex : -1;
}

TQClass_DictionaryCode* TQClass_DictionaryCodes::SEARCH_CodeByDefaultLong(const QString& ADefaultLong) const {
    const int index = SEARCH_CodeIndexByDefaultLong(ADefaultLong);
    return index < 0 ? nullptr : Code(index);
}

TQClass_DictionaryCode* TQClass_DictionaryCodes::SEARCH_CodeByInputLong(const QString& AInputLong) const {
    // Without this test an empty input would match the first code that has no input text of its
    // own.
    if (AInputLong.isEmpty()) return nullptr;
    for (int i = 0; i < Count(); ++i)
        if (Code(i)->TranslationInputLong() == AInputLong) return Code(i);
    return nullptr;
}

TQClass_DictionaryCode* TQClass_DictionaryCodes::SEARCH_SearchCodeByDefaultNormText(const QString& ANormText) const {
    // An empty norm text means that the code has none, so it must not be used as a key. The scan
    // below compares with case and returns the first match in code order, even when several codes
    // share the text.
    if (ANormText.isEmpty()) return nullptr;
    for (int i = 0; i < Count(); ++i)
        if (Code(i)->DefaultNormText() == ANormText) return Code(i);
    return nullptr;
}

// Gives a position for a key that need not exist. With the codes A, C and E, the key "B" gives 1,
// the position of C, and "F" gives 3, which is then cut to 2. An empty key gives 0.
int TQClass_DictionaryCodes::GetNearestIndex(const QString& AKey, bool SearchLong) const {
    if (AKey.isEmpty()) return 0;
    int result = 0;
    if (SearchLong) {
        int index = 0;
        LongReferences.Search(AKey, index);
        // A key behind every long text designates the last code.
        result = index < LongReferences.Count() ? LongReferences.At(index)->CodeItemIndex : Count() - 1;
    } else {
        SearchCodeIndex(AKey, result);
    }
    // For an empty collection Count() - 1 is -1, and std::clamp is undefined when its upper bound
    // is below the lower one, hence the inner max. The result is then 0 although there is no code
    // at that position, so a caller has to check Count() before using it.
    return std::clamp(result, 0, std::max(Count() - 1, 0));
}

bool TQClass_DictionaryCodes::HasSyntaxOptionMeasurementPoint() const {
    for (int i = 0; i < Count(); ++i)
        if (Code(i)->SyntaxOptionMeasurementPoint()) return true;
    return false;
}

// ---------------------------------------------------------------------------------------------------------------
// Parameters, code types and the class tree

void TQClass_DictionaryParamDef::InitProperties() {
    inherited::InitProperties();
    // Slot 2 holds the content as one plain string and slot 4 the same content by language.
    // AfterInitProperties, SetContent and SetContentStream carry text between the two, and Content
    // chooses which one to show.
    InitProperty<TQ_PropertyWord16>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 4);
}

void TQClass_DictionaryParamDef::AfterInitProperties() {
    inherited::AfterInitProperties();
    // Data that has only the plain content gets a first localized entry here, filed under the
    // language of the definition's own standard. A list that already has entries is left alone, so
    // stored translations are not overwritten.
    TQClass_LocalizeStrings* contents = Content_LocalizeStrings();
    if (contents && contents->Count() == 0 && !GetPVString(2).isEmpty())
        contents->SetString(DictionaryStandardLanguage(ParamDefStandard()), GetPVString(2));
}

QString TQClass_DictionaryParamDef::GetUserClassName() const {
    return GetText(3469);
}

int TQClass_DictionaryParamDef::GetImageIndex() const {
    return Image(CPR_PropertiesImages::PR_World);
}

void TQClass_DictionaryParamDef::GetJSONExportPropertyNames(TStringList& AList) const {
    // Content stands for the text in the export; the localized strings and ContentStream are
    // registered as properties but are not listed here.
    SetNames(AList, {"ParamDefStandard", "Content", "Norm"});
}

// Carries text in the opposite direction to AfterInitProperties: the localized string for the
// definition's own standard is written into plain slot 2. If there is no such string, the slot
// keeps its present text instead of being emptied.
void TQClass_DictionaryParamDef::SetContentStream() {
    const TQClass_LocalizeStrings* contents = Content_LocalizeStrings();
    const QString text = contents ? contents->GetString(DictionaryStandardLanguage(ParamDefStandard())) : QString();
    if (!text.isEmpty()) SetPVString(2, text);
}

TQClass_LocalizeStrings* TQClass_DictionaryParamDef::Content_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(4);
}

// The localized string for the automatic language comes first. The plain text in slot 2 is used
// when there are no localized strings or when the one found is empty.
QString TQClass_DictionaryParamDef::Content() const {
    const TQClass_LocalizeStrings* contents = Content_LocalizeStrings();
    if (contents && contents->Count() > 0) {
        const QString text = contents->GetUIString(TResourceLanguage::gstr_automatic);
        if (!text.isEmpty()) return text;
    }
    return GetPVString(2);
}

void TQClass_DictionaryParamDef::SetContent(const QString& Value) {
    // Both places are written, because Content reads the localized strings first and slot 2
    // second. Writing slot 2 alone could leave the former localized text on display.
    SetPVString(2, Value);
    if (TQClass_LocalizeStrings* contents = Content_LocalizeStrings()) contents->SetUIString(Value);
}

void TQClass_DictionaryParamDefs::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_DictionaryParamDef::Class());
}

QString TQClass_DictionaryParamDefs::GetUserClassName() const {
    return GetText(1795);
}

int TQClass_DictionaryParamDefs::GetImageIndex() const {
    return Image(CPR_PropertiesImages::PR_World);
}

void TQClass_DictionaryParamDefs::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    FillDictionaryCollectionInfo(CollectionOptions, TQClass_DictionaryParamDef::Class(), 1);
}

void TQClass_DictionaryParamDefs::CheckDefaultItem() {
    // The work is done by TStandardDefinitions, which is bound near the top to the getter and
    // setter of ParamDefStandard. A definition is therefore identified by its standard number, not
    // by its position in the collection.
    ParamDefinitions::CheckDefault(*this);
}

TQClass_DictionaryParamDef* TQClass_DictionaryParamDefs::LanguageParamDefNeeded(quint16 ATranslateLanguage) {
    return ParamDefinitions::Needed(*this, ATranslateLanguage);
}

void TQClass_DictionaryParamDefs::RemoveParamDef(quint16 ATranslateLanguage) {
    ParamDefinitions::Remove(*this, ATranslateLanguage);
}

void TQClass_DictionaryParamDefs::CopyParamDef(quint16 AFromTRC, quint16 AToTRC) {
    ParamDefinitions::Copy(*this, AFromTRC, AToTRC);
}

void TQClass_DictionaryParamDefs::ChangeParamDefLanguage(quint16 AFromLanguage, quint16 AToLanguage) {
    // Only the standard number of the definition is reassigned; the definition itself stays in the
    // collection. If none has the number AFromLanguage, nothing happens.
    if (TQClass_DictionaryParamDef* def = FindParamDef(AFromLanguage)) def->SetParamDefStandard(AToLanguage);
}

TQClass_DictionaryParamDef* TQClass_DictionaryParamDefs::ParamDef(int AIndex) const {
    return dynamic_cast<TQClass_DictionaryParamDef*>(CollectionItemClass(AIndex));
}

TQClass_DictionaryParamDef* TQClass_DictionaryParamDefs::FindParamDef(quint16 AStandard) const {
    return ParamDefinitions::Find(*this, AStandard);
}

TQClass_DictionaryParamDef* TQClass_DictionaryParamDefs::DefaultParamDef() const {
    const int language = GetLanguageID();
    // The sign must be tested before the conversion: -1 would become 65535 as quint16 and be
    // looked up like a real standard. A negative identifier means that there is no default
    // definition, so callers have to expect null.
    return language < 0 ? nullptr : FindParamDef(quint16(language));
}

void TQClass_DictionaryParam::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitQuarvoClass(TQClass_DictionaryParamDefs::Class(), 2);
}

void TQClass_DictionaryParam::AfterAddCollectionItem() {
    inherited::AfterAddCollectionItem();
    // A parameter added to the collection gets its default definition at once, so that
    // DefaultContent and SetDefaultContent have something to work on.
    ParamDefs()->CheckDefaultItem();
}

int TQClass_DictionaryParam::GetImageIndex() const {
    return Image(CPR_PropertiesImages::PR_Parameter);
}

void TQClass_DictionaryParam::GetJSONExportPropertyNames(TStringList& AList) const {
    SetNames(AList, {"ParamName", "ParamDefs"});
}

QString TQClass_DictionaryParam::DefaultContent() const {
    const TQClass_DictionaryParamDef* def = ParamDefs()->DefaultParamDef();
    // An empty result can mean that there is no default definition or that its content is empty.
    return def ? def->Content() : QString();
}

void TQClass_DictionaryParam::SetDefaultContent(const QString& Value) {
    // No definition is created here: without a default definition the value is dropped.
    // LanguageParamDefNeeded is the method to call when one has to exist.
    if (TQClass_DictionaryParamDef* def = ParamDefs()->DefaultParamDef()) def->SetContent(Value);
}

bool TQClass_DictionaryParam::IsTRNUMBVar() const {
    // Only the beginning counts, and case does not matter, so "$trnumb1" is accepted as well as
    // "$TRNUMB".
    return ParamName().startsWith(QLatin1String("$TRNUMB"), Qt::CaseInsensitive);
}

void TQClass_DictionaryParams::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_DictionaryParam::Class());
}

QString TQClass_DictionaryParams::GetUserClassName() const {
    return GetText(4071);
}

int TQClass_DictionaryParams::GetImageIndex() const {
    return Image(CPR_PropertiesImages::PR_Parameters);
}

void TQClass_DictionaryParams::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    FillDictionaryCollectionInfo(CollectionOptions, TQClass_DictionaryParam::Class(), 1);
}

TQClass_DictionaryParam* TQClass_DictionaryParams::Param(int AIndex) const {
    return dynamic_cast<TQClass_DictionaryParam*>(CollectionItemClass(AIndex));
}

void TQClass_DictionaryTypeParam::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyWord32>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyWord32>(3);
    InitQuarvoClass(TQClass_DictionaryCodeTypes::Class(), 4);
}

QString TQClass_DictionaryTypeParam::GetUserClassName() const {
    return TypeName().isEmpty() ? GetText(1778) : TypeName();
}

int TQClass_DictionaryTypeParam::GetImageIndex() const {
    return Image(CPR_PropertiesImages::PR_Parameter);
}

void TQClass_DictionaryTypeParam::GetJSONExportPropertyNames(TStringList& AList) const {
    SetNames(AList, {"TypeID", "TypeName", "TypeOption", "TypeTypes"});
}

QString TQClass_DictionaryTypeParams::GetUserClassName() const {
    return GetText(4071);
}

int TQClass_DictionaryTypeParams::GetImageIndex() const {
    return Image(CPR_PropertiesImages::PR_Parameters);
}

void TQClass_DictionaryTypeParams::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    FillDictionaryCollectionInfo(CollectionOptions, TQClass_DictionaryTypeParam::Class(), 1);
}

void TQClass_DictionaryTypeParams::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_DictionaryTypeParam::Class());
}

TQClass_DictionaryTypeParam* TQClass_DictionaryTypeParams::TypeParam(int AIndex) const {
    return dynamic_cast<TQClass_DictionaryTypeParam*>(CollectionItemClass(AIndex));
}

// Searches from the front, so the first of several types with the same identifier wins. Null means
// that the identifier is unknown, a case that TYPES_GetTypeNames expects.
TQClass_DictionaryTypeParam* TQClass_DictionaryTypeParams::FindParamByID(quint32 ATypeID) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_DictionaryTypeParam* param = TypeParam(i); param && param->TypeID() == ATypeID) return param;
    return nullptr;
}

void TQClass_DictionaryTreeNodes::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_DictionaryTreeNode::Class());
}

void TQClass_DictionaryTreeNodes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    FillDictionaryCollectionInfo(CollectionOptions, TQClass_DictionaryTreeNode::Class(), 0);
}

void TQClass_DictionaryTreeNode::InitProperties() {
    inherited::InitProperties();
    // Nodes start as code nodes. The root differs: TQClass_DictionaryTree::InitProperties makes it
    // a class node after it has been created.
    if (InitProperty<TQ_PropertyByte>(1)) SetNodeType(TDictTreeNodeType::dicttn_code);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    // Each node holds a collection of nodes of its own class, and this is what makes the tree nest
    // to any depth.
    InitQuarvoClass(TQClass_DictionaryTreeNodes::Class(), 4);
    InitProperty<TQ_PropertyString>(5);
}

QString TQClass_DictionaryTreeNode::GetUserClassName() const {
    if (!NodeName().isEmpty()) return NodeName();
    return GetText(IsClassNode() ? 5843 : 1778);
}

int TQClass_DictionaryTreeNode::GetImageIndex() const {
    // Nodes below the root sit in a TQClass_DictionaryTreeNodes collection, whereas the root is
    // held by the tree object itself. A parent of another class therefore marks the root, which
    // gets the image of the dictionary.
    if (!dynamic_cast<const TQClass_DictionaryTreeNodes*>(ParentQuarvo)) return Image(CPR_PropertiesImages::PR_Dictionary);
    return Image(IsClassNode() ? CPR_PropertiesImages::PR_LocType : CPR_PropertiesImages::PR_Parameter);
}

void TQClass_DictionaryTreeNode::TreeViewUI_CreateChildNodes() {
    const TQClass_DictionaryTreeNodes& children = *ChildNodes();
    // The children are attached directly to this node, so the collection between them does not
    // show up as a level of its own in the tree view.
    for (int i = 0; i < children.Count(); ++i) TreeViewUI_AddChildClass(children.Node(i));
}

// The node cannot judge itself, because the codes are held by the dictionary. The search climbs
// the parents to the nearest dictionary and passes the question on; a node that is not inside a
// dictionary counts as valid.
bool TQClass_DictionaryTreeNode::ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) {
    for (TQ_Quarvo* parent = ParentQuarvo; parent; parent = parent->ParentQuarvo)
        if (auto* dictionary = dynamic_cast<TQClass_Dictionary*>(parent)) return dictionary->ClassIsValid(AClass, ValidInfo);
    return true;
}

void TQClass_DictionaryTreeNode::GetJSONExportPropertyNames(TStringList& AList) const {
    SetNames(AList, {"NodeType", "NodeName", "NodeData", "ChildNodes", "NodeCategories"});
}

void TQClass_DictionaryTree::InitProperties() {
    inherited::InitProperties();
    // The node's own initialisation has already set it to a code node, so the class type has to be
    // assigned after InitQuarvoClass.
    if (InitQuarvoClass(TQClass_DictionaryTreeNode::Class(), 1)) RootNode()->SetNodeType(TDictTreeNodeType::dicttn_class);
}

void TQClass_DictionaryTree::GetJSONExportPropertyNames(TStringList& AList) const {
    SetNames(AList, {"RootNode"});
}

// ---------------------------------------------------------------------------------------------------------------
// The dictionary

void TQClass_Dictionary::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_DictionaryDescription::Class(), 1);
    InitQuarvoClass(TQClass_DictionaryCodes::Class(), 2);
    InitQuarvoClass(TQClass_DictionaryParams::Class(), 3);
    InitQuarvoClass(TQClass_DictionaryTypeParams::Class(), 4);
    InitQuarvoClass(TQClass_DictionaryTree::Class(), 5);
}

void TQClass_Dictionary::AfterInitProperties() {
    inherited::AfterInitProperties();
    // This list needs both the description and the codes, so it is built here, where both are
    // available, and only if the description asks for it.
    if (Description()->UseExtIntCodes()) Codes()->PrepareExtIntCodes();
    PARAMS_PrepareAllowedNumbers();
}

QString TQClass_Dictionary::GetUserClassName() const {
    return GetText(7787) + QLatin1Char(' ') + Description()->DisplayName();
}

int TQClass_Dictionary::GetImageIndex() const {
    return Image(CPR_PropertiesImages::PR_Dictionary);
}

void TQClass_Dictionary::TreeViewUI_CreateChildNodes() {
    // Just the codes and the root node are shown. The root is added without the tree object that
    // holds it, which saves an extra level.
    TreeViewUI_AddChildClass(Codes());
    TreeViewUI_AddChildClass(DictionaryTree()->RootNode());
}

// Only code nodes that have a name are checked: the name must match an existing code, including
// its case. Class nodes, unnamed nodes and objects of other classes are accepted, and ValidInfo is
// written only on failure.
bool TQClass_Dictionary::ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) {
    const auto* node = dynamic_cast<const TQClass_DictionaryTreeNode*>(AClass);
    if (!node || node->NodeType() != TDictTreeNodeType::dicttn_code || node->NodeName().isEmpty()) return true;
    if (Codes()->FindCode(node->NodeName(), false)) return true;
    QString message = GetText(1857);
    // The resource text may or may not end in a colon. Adding one only when it is absent gives
    // "Text: K1" in both cases and not "Text:: K1".
    if (!message.endsWith(QLatin1Char(':'))) message += QLatin1Char(':');
    ValidInfo.ErrorMessage = message + QLatin1Char(' ') + node->NodeName();
    return false;
}

void TQClass_Dictionary::GetJSONExportPropertyNames(TStringList& AList) const {
    SetNames(AList, {"Description", "Codes", "Params", "TypeParams", "DictionaryTree"});
}

int TQClass_Dictionary::GetLanguageID() const {
    const TQClass_DictionaryDescription* description = Description();
    // The return type is int so that -1 for a missing description stays distinct from the stored
    // standards, which run from 0 to 65535.
    return description ? description->DefaultStandard() : -1;
}

TSTMIdf TQClass_Dictionary::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_DICSTM, OldStreamClassID);
}

namespace {

// Whether class XML can carry the text: no control character but tab, line feed and carriage return, no unpaired
// surrogate and neither U+FFFE nor U+FFFF.
bool XmlCarries(const QString& AText) {
    for (qsizetype i = 0; i < AText.size(); ++i) {
        const char16_t c = AText[i].unicode();
        // The vertical tab 0x0B is rejected here, for example, while the tab 0x09 passes.
        if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') return false;
        if (c == 0xFFFE || c == 0xFFFF) return false;
        if (QChar::isHighSurrogate(c)) {
            // The length is tested before the next unit is read, so a high surrogate at the very
            // end of the text is rejected without reading past it.
            if (i + 1 >= AText.size() || !AText[i + 1].isLowSurrogate()) return false;
            // Steps over the second half of the pair. U+1F600 is stored as D83D DE00; without this
            // step, DE00 would be examined next and rejected as unpaired.
            ++i;
        } else if (QChar::isLowSurrogate(c)) {
            return false;
        }
    }
    return true;
}

// Whether every text of the object and of its children can be stored as class XML.
bool XmlCarriesTexts(const TQ_Quarvo& AObject) {
    // Strings and memos are checked directly and child objects by recursion, so the whole
    // structure below AObject is covered. Items of other kinds are passed over, and the first text
    // that fails ends the search.
    for (const TQ_Object* item : AObject.Items()) {
        if (const auto* text = dynamic_cast<const TQ_PropertyString*>(item)) {
            if (!XmlCarries(text->Value())) return false;
        } else if (const auto* memo = dynamic_cast<const TQ_PropertyMemo*>(item)) {
            if (!XmlCarries(memo->Value())) return false;
        } else if (const auto* child = dynamic_cast<const TQ_Quarvo*>(item)) {
            if (!XmlCarriesTexts(*child)) return false;
        }
    }
    return true;
}

} // namespace

// The stream identifier is checked first, since its version decides how the rest is read. The text
// check at the end covers both formats. It runs after the content has been taken over, so when it
// throws, this object already holds the loaded data.
void TQClass_Dictionary::LoadQuarvoClassFromStream(TQuarvoStream& S) {
    quint16 oldStreamClassID = 0;
    const quint16 version = S.CheckStream(GetStmIdf(oldStreamClassID));
    // Only the low byte of the version decides. 0x0102 has the low byte 2 and is read in the
    // current format, while 0x0201 has the low byte 1 and goes through the conversion, although it
    // is the larger number.
    if ((version & 0xFF) > 1) {
        inherited::LoadQuarvoClassFromStream(S);
    } else {
        // The older format, converted into the current model.
        const std::unique_ptr<TWBO_DIC> older = ReadOlderDictionaryFile(S);
        AssignFromOlderDictionary(*older);
    }
    // A dictionary can always be stored as class XML again: a text that XML cannot carry marks a damaged file.
    if (!XmlCarriesTexts(*this)) throw EQuarvoError::CreateRes(1631, TQuarvoErrorCategorie::EC_IOError);
}

void TQClass_Dictionary::PrepareEmptyDictionary(const QString& ADescriptor, const QString& ADisplayName,
                                                const QString& ADelimiters, quint32 AOptions,
                                                quint16 AClassLanguage) {
    TQClass_DictionaryDescription& description = *Description();
    description.SetDescriptor(ADescriptor);
    description.SetDisplayName(ADisplayName);
    description.SetDefaultStandard(AClassLanguage);
    description.SetOptions(AOptions);
    // The delimiters come after the options on purpose: SetDelimiters derives the cut characters
    // at once and consults the options for it. In the opposite order, the characters would be
    // derived from the former options.
    description.SetDelimiters(ADelimiters);
    Codes()->CODE_Add(QStringLiteral("D"), QStringLiteral("Dummy"), QString());
    // CODE_Add does not refresh the derived lists, so that is done here. ExtIntCodes needs no
    // rebuild for the new code, since "D" does not end in a digit.
    Codes()->PrepareLongReferences();
    Codes()->PrepareLanguageList();
    TQClass_DictionaryTreeNode& root = *DictionaryTree()->RootNode();
    root.SetNodeType(TDictTreeNodeType::dicttn_class);
    root.SetNodeName(ADisplayName);
}

// To be called after codes have been changed from outside. PrepareRuntimes sorts and rebuilds the
// references and languages but leaves out ExtIntCodes, which is therefore added here when the
// description uses it.
void TQClass_Dictionary::REFRESH_CodesRuntimes() {
    Codes()->PrepareRuntimes();
    if (Description()->UseExtIntCodes()) Codes()->PrepareExtIntCodes();
}

bool TQClass_Dictionary::UseRecode() const {
    return Description()->UseRecode();
}

// Joins the names in the order of the identifiers. If 1 is named "Soil" and 7 and 9 are unknown,
// the identifiers 7, 1, 9 give "Soil,": 7 adds nothing because the text is still empty, while 9
// adds its comma.
QString TQClass_Dictionary::TYPES_GetTypeNames(const TQClass_IDList& ATypes) const {
    QString result;
    for (int i = 0; i < ATypes.Count(); ++i) {
        const TQClass_DictionaryTypeParam* param = TypeParams()->FindParamByID(ATypes.GetID(i));
        // An identifier without type adds its empty name, and with it a comma once the text has begun.
        if (!result.isEmpty()) result += QLatin1Char(',');
        if (param) result += param->TypeName();
    }
    return result;
}

// Searches without case, whereas SEARCH_CODEExists compares with case. If the only code is "K1",
// "k1" is found here but does not exist for that method, so the two must not be used
// interchangeably.
IQuarvoDictionaryCode* TQClass_Dictionary::FindCodeByCode(const QString& ACode) const {
    return Codes()->FindCode(ACode, true);
}

TDictionaryDescription TQClass_Dictionary::GetDescription() const {
    const TQClass_DictionaryDescription& stored = *Description();
    // The caller gets a filled record by value. Later changes to the stored description do not
    // reach it, so it has to be fetched again after a change.
    TDictionaryDescription description;
    description.Descriptor = stored.Descriptor();
    description.DisplayName = stored.DisplayName();
    description.DefaultStandard = stored.DefaultStandard();
    description.IsSEP = stored.IsSEP3();
    description.IsKA = stored.IsKA4();
    description.UniqueCodeInput = stored.UniqueCodeInput();
    description.Dic_CutDef = stored.Dic_CutDef;
    description.TranslateSetting = stored.DefaultStandard();
    return description;
}

TQClass_DictionaryCode* TQClass_Dictionary::SEARCH_SearchCode(const QString& ACode, bool IgnoreCase) const {
    return Codes()->FindCode(ACode, IgnoreCase);
}

bool TQClass_Dictionary::SEARCH_CODEExists(const QString& ACode) const {
    return Codes()->FindCode(ACode, false) != nullptr;
}

TQClass_DictionaryCode* TQClass_Dictionary::SEARCH_SearchCodeByDefaultNormText(const QString& ANormText) const {
    return Codes()->SEARCH_SearchCodeByDefaultNormText(ANormText);
}

// Decides which long texts a list shows. True means the default long texts, and AStandards is then
// left untouched; false means the texts of the standards written to AStandards. Callers hand both
// results on to AddLongToList.
bool TQClass_Dictionary::PrepareListLongTexts(TResourceLanguage AListLanguage, bool ADefineListLanguage,
                                              TIntegerList& AStandards) const {
    if (!ADefineListLanguage) return true;
    const TResourceLanguage language =
        AListLanguage == TResourceLanguage::gstr_automatic ? CurrentUILanguage : AListLanguage;
    // If the wanted language is the one of the dictionary's default standard, the default long
    // texts are already in that language and no list of standards is needed.
    if (language == DictionaryStandardLanguage(Description()->DefaultStandard())) return true;
    DictionaryLanguageStandards(language, AStandards);
    return false;
}

void TQClass_Dictionary::SEARCH_FillQueryHelper(TDictionaryQueryHelper& AQueryHelper) const {
    TIntegerList standards;
    // The language settings are read before Clear, but the restriction is read after it and by
    // reference. Clear therefore has to leave Restriction in place, or the filters below would
    // have no effect.
    const bool useDefault =
        PrepareListLongTexts(AQueryHelper.ListLanguage, AQueryHelper.DefineListLanguage, standards);
    AQueryHelper.Clear();
    const TDictionaryQueryRestriction& restriction = AQueryHelper.Restriction;
    std::vector<TQClass_DictionaryCode*> candidates;
    // Class nodes take precedence: when they are given, the candidates come from the tree and
    // CodeStartsWith is not consulted. The input category is applied afterwards to the candidates
    // of both branches.
    if (!restriction.ClassNodes.isEmpty()) {
        TREE_GetCodesForClassData(restriction.ClassNodes, candidates);
    } else {
        const TQClass_DictionaryCodes& codes = *Codes();
        for (int i = 0; i < codes.Count(); ++i)
            if (TQClass_DictionaryCode* code = codes.Code(i);
                restriction.CodeStartsWith.isEmpty() || code->Code().startsWith(restriction.CodeStartsWith))
                candidates.push_back(code);
    }
    for (TQClass_DictionaryCode* code : candidates) {
        if (!code->CodeHasInputCategory(restriction.InputCategory)) continue;
        AQueryHelper.ShortCodes.AddObject(code->Code(), code);
        code->AddLongToList(useDefault, standards, AQueryHelper.LongCodes);
        const QString norm = code->DefaultNormText();
        // Codes without a norm text must be left out here, or two of them would be taken for a
        // duplicate.
        if (norm.isEmpty()) continue;
        // The first code keeps the entry, and a later one with the same norm text only raises the
        // flag. The norm texts N1, N2, N1 give two entries and DuplDinCodes set, which
        // SEARCH_UniqueDinCodes then evaluates.
        if (AQueryHelper.DINCodes.IndexOf(norm) >= 0)
            AQueryHelper.DuplDinCodes = true;
        else
            AQueryHelper.DINCodes.AddObject(norm, code);
    }
}

// Fills a temporary helper without setting a restriction and reads its duplicate flag. A
// dictionary without norm texts also returns true, because nothing is repeated; ADinCodesEmpty
// tells that case apart.
bool TQClass_Dictionary::SEARCH_UniqueDinCodes(bool& ADinCodesEmpty) const {
    TDictionaryQueryHelper query;
    query.ListLanguage = DataInputLanguage;
    query.DefineListLanguage = true;
    SEARCH_FillQueryHelper(query);
    ADinCodesEmpty = query.DINCodes.Count() == 0;
    return !query.DuplDinCodes;
}

void TQClass_Dictionary::GetDictionaryAsTable(const QString& ACodeField, const QString& ADisplayField,
                                              TQuarvoMemTable& ATable) const {
    QSqlRecord fields;
    // The order of the two names fixes the field positions, and the loop below writes by position:
    // 0 is the code and 1 the default long text.
    for (const QString& name : {ACodeField, ADisplayField}) {
        QSqlField field(name, QMetaType(QMetaType::QString));
        field.setLength(255);
        fields.append(field);
    }
    ATable.SetFields(fields);
    const TQClass_DictionaryCodes& codes = *Codes();
    for (int i = 0; i < codes.Count(); ++i) {
        ATable.AppendRecord();
        ATable.SetFieldValue(0, codes.Code(i)->Code());
        ATable.SetFieldValue(1, codes.Code(i)->DefaultLong());
    }
}

QString TQClass_Dictionary::DefaultNormText(const QString& ACode) const {
    // An empty code skips the lookup. An empty result can mean an empty code, an unknown code or a
    // code without norm text.
    const TQClass_DictionaryCode* code = ACode.isEmpty() ? nullptr : Codes()->FindCode(ACode, false);
    return code ? code->DefaultNormText() : QString();
}

bool TQClass_Dictionary::CODEIsMeasurementPointCode(const QString& ACode) const {
    const TQClass_DictionaryCode* code = Codes()->FindCode(ACode, false);
    return code && code->SyntaxOptionMeasurementPoint();
}

bool TQClass_Dictionary::CODEIsWellDesignPoint(const QString& ACode) const {
    const TQClass_DictionaryCode* code = Codes()->FindCode(ACode, false);
    return code && code->SyntaxOptionWellDesignPoint();
}

// Appends to the list without clearing it, unlike the overload below. The attached objects are the
// dictionary's own codes, so such an entry must not be used after its code has been deleted.
void TQClass_Dictionary::GetDefaultLongs(TStringList& AList) const {
    const TQClass_DictionaryCodes& codes = *Codes();
    for (int i = 0; i < codes.Count(); ++i) AList.AddObject(codes.Code(i)->DefaultLong(), codes.Code(i));
}

void TQClass_Dictionary::GetDefaultLongs(TStringList& AList, TDictionaryBuildListOptions ABuildOptions,
                                         const TDictionaryQueryRestriction* ARestriction,
                                         TResourceLanguage AListLanguage) const {
    using enum TDictionaryBuildListOption;
    AList.Clear();
    TIntegerList standards;
    const bool useDefault = PrepareListLongTexts(AListLanguage, ABuildOptions.Contains(dicblo_DefineListLanguage), standards);
    TStringList working;
    // Tree order is used only if it is requested and a tree exists; otherwise the list is sorted
    // by text. The entries are added as the tree delivers them, and ARestriction is not consulted
    // in this branch.
    if (ABuildOptions.Contains(dicblo_OrderByTreeStructure) && TREE_HasTree()) {
        if (ABuildOptions.Contains(dicblo_AddEmptyEntry)) working.Add(QString());
        std::vector<TQClass_DictionaryCode*> treeCodes;
        TREE_GetTreeNodeCodes(DictionaryTree()->RootNode(), treeCodes);
        for (TQClass_DictionaryCode* code : treeCodes) code->AddLongToList(useDefault, standards, working);
    } else {
        // The list must be sorted before the first text is added. Duplicates are accepted because
        // different codes may share a long text, and each needs an entry with its own code object.
        // The empty entry comes out on top, since an empty string sorts before every other text.
        working.SetSorted(true);
        working.SetDuplicates(TDuplicates::dupAccept);
        if (ABuildOptions.Contains(dicblo_AddEmptyEntry)) working.Add(QString());
        // Without a restriction both filters are empty, and an empty prefix lets every code
        // through the first test below.
        const QString startsWith = ARestriction ? ARestriction->CodeStartsWith : QString();
        const QString category = ARestriction ? ARestriction->InputCategory : QString();
        std::vector<TQClass_DictionaryCode*> candidates;
        if (ARestriction && !ARestriction->ClassNodes.isEmpty()) {
            TREE_GetCodesForClassData(ARestriction->ClassNodes, candidates);
        } else {
            const TQClass_DictionaryCodes& codes = *Codes();
            candidates.reserve(size_t(codes.Count()));
            for (int i = 0; i < codes.Count(); ++i) candidates.push_back(codes.Code(i));
        }
        for (TQClass_DictionaryCode* code : candidates) {
            // The prefix is tested here for the candidates of both sources, so class nodes and
            // CodeStartsWith can be combined in this method.
            if (!startsWith.isEmpty() && !code->Code().startsWith(startsWith)) continue;
            if (!code->CodeHasInputCategory(category)) continue;
            code->AddLongToList(useDefault, standards, working);
        }
    }
    // The result is built in a separate list and copied entry by entry, so the sort settings of
    // AList are not changed. They do apply while adding: if the caller's list is itself sorted,
    // the tree order is not preserved.
    AList.BeginUpdate();
    for (int i = 0; i < working.Count(); ++i) AList.AddObject(working.Strings(i), working.Objects(i));
    AList.EndUpdate();
}

} // namespace quarvo
