/*
 * Holds the codes of a dictionary with their definitions per standard and works out which long
 * text or norm to show for a standard or language. A language is turned into a list of standards
 * through GlobalTranslationTypes, the standards are tried in order on the code's definitions, and
 * the language and list lookups fall back to the default definition. A definition keeps its long
 * text twice, as a plain string and as localized strings, and several methods keep the two in
 * step. Values live in numbered slots that InitProperties creates and the accessors read by the
 * same numbers, so a slot number must not change on one side alone. CurrentUILanguage and
 * DataInputLanguage are shared settings read at each call.
 */
#include "dictionaries/TQClass_DictionaryCode.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/DictionaryPublished.h"
#include "dictionaries/DictionaryStandardDefinitions.h"
#include "core/TQClass_StringList.h"
#include "core/TQClass_TranslationTypes.h"
#include "platform/StringList.h"
#include "runtime/Q3_TCIdentifiers.h"
#include "runtime/text/TQClass_LocalizeStrings.h"

namespace quarvo {

namespace {

// The input parameter definition of the calculation kernel: codes and definitions inside one show no children.
constexpr quint16 InputPropertyClassNumber = 864;

int Image(CPR_PropertiesImages AImage) { return int(AImage); }

} // namespace

// German is the answer while GlobalTranslationTypes is not set. AfterInitProperties and
// SetLongStream both go through here, so they store and read a definition's text under the same
// language.
TResourceLanguage DictionaryStandardLanguage(quint16 AStandard) {
    return GlobalTranslationTypes ? GlobalTranslationTypes->GetTranslationTypeResourceLanguage(AStandard)
                                  : TResourceLanguage::gstr_german;
}

// Automatic is replaced by the interface language before the search. Without
// GlobalTranslationTypes the list stays as it was passed; callers that pass a new list then have
// no standards to try and end at the default definition.
void DictionaryLanguageStandards(TResourceLanguage ALanguage, TIntegerList& AStandards) {
    if (ALanguage == TResourceLanguage::gstr_automatic) ALanguage = CurrentUILanguage;
    if (GlobalTranslationTypes) GlobalTranslationTypes->PrepareSearchIDs(ALanguage, AStandards);
}

// Overwrites just these fields, so a caller runs its inherited GetCollectionClassInfo first and
// this afterwards.
void FillDictionaryCollectionInfo(TCollectionOptions& CollectionOptions, TQ_QuarvoClass AItemClass, quint16 AMinItems) {
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(9);
    CollectionOptions.CollectionClass = AItemClass;
    CollectionOptions.PropsMsg = 0;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = AMinItems;
}

// The names listed here are used again as plain strings in the GetJSONExportPropertyNames methods,
// so a renamed property has to change in both places.
QUARVO_CLASS_IMPL(TQClass_DictionaryCodeSign)
QUARVO_CLASS_IMPL(TQClass_DictionaryCodeGraphic)
QUARVO_CLASS_IMPL_EX(TQClass_DictionaryCodeGrammar, {},
                     {QUARVO_DICT_BOOL(TQClass_DictionaryCodeGrammar, UseGrammar),
                      QUARVO_DICT_ENUM(TQClass_DictionaryCodeGrammar, GrammarType, "TCWB_GrammatikType")})
QUARVO_CLASS_IMPL_EX(TQClass_DictionaryCodeTypes, {},
                     {QUARVO_DICT_OBJECT(TQClass_DictionaryCodeTypes, Types, "TQClass_IDList"),
                      QUARVO_DICT_OBJECT(TQClass_DictionaryCodeTypes, Transitions, "TQClass_IDList"),
                      QUARVO_DICT_OBJECT(TQClass_DictionaryCodeTypes, Attributes, "TQClass_IDList")})
QUARVO_CLASS_IMPL_EX(TQClass_DictionaryCodeDef, {},
                     {QUARVO_DICT_INT(TQClass_DictionaryCodeDef, CodeStandard, "Word"),
                      QUARVO_DICT_TEXT(TQClass_DictionaryCodeDef, Long),
                      QUARVO_DICT_TEXT(TQClass_DictionaryCodeDef, LongStream),
                      QUARVO_DICT_TEXT(TQClass_DictionaryCodeDef, Norm),
                      QUARVO_DICT_OBJECT(TQClass_DictionaryCodeDef, Sign, "TQClass_DictionaryCodeSign"),
                      QUARVO_DICT_OBJECT(TQClass_DictionaryCodeDef, Graphic, "TQClass_DictionaryCodeGraphic"),
                      QUARVO_DICT_OBJECT(TQClass_DictionaryCodeDef, Grammar, "TQClass_DictionaryCodeGrammar"),
                      QUARVO_DICT_OBJECT(TQClass_DictionaryCodeDef, Long_LocalizeStrings, "TQClass_LocalizeStrings")})
QUARVO_CLASS_IMPL(TQClass_DictionaryCodeDefs)
QUARVO_CLASS_IMPL_EX(TQClass_DictionaryCode, {},
                     {QUARVO_DICT_TEXT(TQClass_DictionaryCode, Code),
                      QUARVO_DICT_INT(TQClass_DictionaryCode, CodeBaseOptions, "Cardinal"),
                      QUARVO_DICT_OBJECT(TQClass_DictionaryCode, CodeDefs, "TQClass_DictionaryCodeDefs"),
                      QUARVO_DICT_ENUM(TQClass_DictionaryCode, TranslateNumberType, "TDictCodeTranslateNumberType"),
                      QUARVO_DICT_OBJECT(TQClass_DictionaryCode, CodeTypes, "TQClass_DictionaryCodeTypes")})

void TQClass_DictionaryCodeSign::InitProperties() {
    inherited::InitProperties();
    // The reserve matches the eight slots created below; a new slot should raise it too.
    ReserveItems(Count() + 8);
    InitProperty<TQ_PropertyByte>(1);
    InitProperty<TQ_PropertyWord16>(2);
    InitProperty<TQ_PropertyWord16>(3);
    InitProperty<TQ_PropertyWord32>(4);
    // DrawSign reads this slot as the background colour, and 0xFFFFFF is white.
    if (InitProperty<TQ_PropertyWord32>(5)) SetPVWord32(5, 0xFFFFFF);
    if (InitProperty<TQ_PropertyByte>(6)) SetPVByte(6, 100);
    InitProperty<TQ_PropertyString>(7);
    InitProperty<TQ_PropertyByte>(8);
}

QString TQClass_DictionaryCodeSign::GetUserClassName() const {
    return GetText(1561);
}

int TQClass_DictionaryCodeSign::GetImageIndex() const {
    return Image(CPR_PropertiesImages::PR_Sign);
}

// A second sign of 0 means there is none. MainSignC must equal the number of MainSign entries
// filled: signs 40 and 0 give one entry with 40, signs 40 and 41 give two. A first sign of 0 still
// counts as an entry.
TDrawSign TQClass_DictionaryCodeSign::DrawSign() const {
    TDrawSign sign;
    sign.Reset();
    if (Sign2() != 0) {
        sign.MainSign[0] = {Sign1(), 3};
        sign.MainSign[1] = {Sign2(), 3};
        sign.MainSignC = 2;
    } else {
        sign.MainSign[0] = {Sign1(), 1};
        sign.MainSignC = 1;
    }
    sign.BackColor = TColor(GetPVWord32(5));
    sign.SignColor = TColor(GetPVWord32(4));
    sign.Transparent = GetPVByte(8) != 0;
    return sign;
}

void TQClass_DictionaryCodeGraphic::InitProperties() {
    inherited::InitProperties();
    ReserveItems(Count() + 5);
    InitProperty<TQ_PropertyWord16>(1);
    InitProperty<TQ_PropertyWord16>(2);
    InitProperty<TQ_PropertyByte>(3);
    InitProperty<TQ_PropertyByte>(4);
    InitProperty<TQ_PropertyByte>(5);
}

int TQClass_DictionaryCodeGraphic::GetImageIndex() const {
    return Image(CPR_PropertiesImages::PR_Sign);
}

void TQClass_DictionaryCodeGrammar::InitProperties() {
    inherited::InitProperties();
    ReserveItems(Count() + 2);
    InitProperty<TQ_PropertyByte>(1);
    InitProperty<TQ_PropertyByte>(2);
}

int TQClass_DictionaryCodeGrammar::GetImageIndex() const {
    return Image(CPR_PropertiesImages::PR_Sign);
}

// Clears the list first, so these names replace the inherited ones instead of adding to them; the
// other classes here do the same.
void TQClass_DictionaryCodeGrammar::GetJSONExportPropertyNames(TStringList& AList) const {
    AList.Clear();
    for (const char* name : {"UseGrammar", "GrammarType"}) AList.Add(QLatin1String(name));
}

void TQClass_DictionaryCodeTypes::InitProperties() {
    inherited::InitProperties();
    ReserveItems(Count() + 3);
    // These slots hold whole ID list objects, not plain values.
    InitQuarvoClass(TQClass_IDList::Class(), 1);
    InitQuarvoClass(TQClass_IDList::Class(), 2);
    InitQuarvoClass(TQClass_IDList::Class(), 3);
}

QString TQClass_DictionaryCodeTypes::GetUserClassName() const {
    return GetText(3469);
}

int TQClass_DictionaryCodeTypes::GetImageIndex() const {
    return Image(CPR_PropertiesImages::PR_World);
}

void TQClass_DictionaryCodeTypes::GetJSONExportPropertyNames(TStringList& AList) const {
    AList.Clear();
    for (const char* name : {"Types", "Transitions", "Attributes"}) AList.Add(QLatin1String(name));
}

// ---------------------------------------------------------------------------------------------------------------
// Definitions

void TQClass_DictionaryCodeDef::InitProperties() {
    // Slot 2 is the plain long text and slot 7 the localized strings that take precedence over it
    // in Long(). Slots 4 to 6 hold the sign, graphic and grammar objects.
    inherited::InitProperties();
    ReserveItems(Count() + 7);
    InitProperty<TQ_PropertyWord16>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    InitQuarvoClass(TQClass_DictionaryCodeSign::Class(), 4);
    InitQuarvoClass(TQClass_DictionaryCodeGraphic::Class(), 5);
    InitQuarvoClass(TQClass_DictionaryCodeGrammar::Class(), 6);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 7);
}

// Fills the localized strings of a definition that has just the plain text, under the language of
// its standard: plain text "Length" on a standard with English becomes the English entry. The
// count test keeps existing translations from being overwritten, and an empty text adds no entry.
void TQClass_DictionaryCodeDef::AfterInitProperties() {
    inherited::AfterInitProperties();
    TQClass_LocalizeStrings* names = Long_LocalizeStrings();
    if (names && names->Count() == 0 && !GetPVString(2).isEmpty())
        names->SetString(DictionaryStandardLanguage(CodeStandard()), GetPVString(2));
}

QString TQClass_DictionaryCodeDef::GetUserClassName() const {
    // Covers a definition without a standard as well as a missing GlobalTranslationTypes, which
    // the next line dereferences.
    if (CodeStandard() == 0 || !GlobalTranslationTypes) return GetText(3469);
    return GlobalTranslationTypes->GetTypeName(CodeStandard());
}

int TQClass_DictionaryCodeDef::GetImageIndex() const {
    return Image(CPR_PropertiesImages::PR_World);
}

void TQClass_DictionaryCodeDef::TreeViewUI_CreateChildNodes() {
    if (HasAsParent(InputPropertyClassNumber)) return;
    TreeViewUI_AddChildClass(Sign());
}

void TQClass_DictionaryCodeDef::GetJSONExportPropertyNames(TStringList& AList) const {
    AList.Clear();
    for (const char* name : {"CodeStandard", "Long", "Norm", "Long_LocalizeStrings", "Grammar"})
        AList.Add(QLatin1String(name));
}

// The way back from AfterInitProperties: copies the localized text in the language of the standard
// into the plain text. If that language has no text, the plain text stays as it is, so it is not
// wiped.
void TQClass_DictionaryCodeDef::SetLongStream() {
    const TQClass_LocalizeStrings* names = Long_LocalizeStrings();
    const QString text = names ? names->GetString(DictionaryStandardLanguage(CodeStandard())) : QString();
    if (!text.isEmpty()) SetPVString(2, text);
}

TQClass_LocalizeStrings* TQClass_DictionaryCodeDef::Long_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(7);
}

// The localized text comes first, and the plain text steps in when there are no localized strings
// or the one found is empty.
QString TQClass_DictionaryCodeDef::Long() const {
    const TQClass_LocalizeStrings* names = Long_LocalizeStrings();
    if (names && names->Count() > 0) {
        const QString text = names->GetUIString(TResourceLanguage::gstr_automatic);
        if (!text.isEmpty()) return text;
    }
    return GetPVString(2);
}

// The comment starts at the last opening bracket, whether or not it is closed, and the blanks
// before it go too. "Length [mm] [K1]" becomes "Length [mm]", and "[K1]" alone becomes empty. A
// text without a bracket comes back unchanged, trailing blanks included.
QString TQClass_DictionaryCodeDef::LongWithoutComment() const {
    QString text = Long();
    const qsizetype bracket = text.lastIndexOf(QLatin1Char('['));
    if (bracket < 0) return text;
    text.truncate(bracket);
    while (!text.isEmpty() && text.back() == QLatin1Char(' ')) text.chop(1);
    return text;
}

// Writes both copies, because Long() prefers the localized one and uses the plain one as fallback;
// with one of them left out, an old text could show up again.
void TQClass_DictionaryCodeDef::SetLong(const QString& Value) {
    SetPVString(2, Value);
    if (TQClass_LocalizeStrings* names = Long_LocalizeStrings()) names->SetUIString(Value);
}

void TQClass_DictionaryCodeDefs::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_DictionaryCodeDef::Class());
}

TQClass_DictionaryCodeDef* TQClass_DictionaryCodeDefs::CodeDef(int AIndex) const {
    return dynamic_cast<TQClass_DictionaryCodeDef*>(CollectionItemClass(AIndex));
}

namespace {

using CodeDefinitions = TStandardDefinitions<TQClass_DictionaryCodeDef, &TQClass_DictionaryCodeDef::CodeStandard,
                                             &TQClass_DictionaryCodeDef::SetCodeStandard>;

} // namespace

// Finding, checking the default, adding, removing and copying go to the shared
// TStandardDefinitions template, with CodeStandard as the key. Callers treat null as no definition
// for that standard.
TQClass_DictionaryCodeDef* TQClass_DictionaryCodeDefs::FindCodeDef(quint16 ATranslateLanguage) const {
    return CodeDefinitions::Find(*this, ATranslateLanguage);
}

// The sign is tested before the cast, since -1 as a quint16 would turn into 65535 and be looked up
// as a standard.
TQClass_DictionaryCodeDef* TQClass_DictionaryCodeDefs::DefaultCodeDef() const {
    const int language = GetLanguageID();
    return language < 0 ? nullptr : FindCodeDef(quint16(language));
}

void TQClass_DictionaryCodeDefs::CheckDefaultItem() {
    CodeDefinitions::CheckDefault(*this);
}

QString TQClass_DictionaryCodeDefs::GetUserClassName() const {
    return GetText(1795);
}

int TQClass_DictionaryCodeDefs::GetImageIndex() const {
    return Image(CPR_PropertiesImages::PR_World);
}

// Asks for at least one definition per code, because the default texts need one to read from.
void TQClass_DictionaryCodeDefs::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    FillDictionaryCollectionInfo(CollectionOptions, TQClass_DictionaryCodeDef::Class(), 1);
}

TQClass_DictionaryCodeDef* TQClass_DictionaryCodeDefs::LanguageCodeDefNeeded(quint16 ATranslateLanguage) {
    return CodeDefinitions::Needed(*this, ATranslateLanguage);
}

void TQClass_DictionaryCodeDefs::RemoveCodeDef(quint16 ATranslateLanguage) {
    CodeDefinitions::Remove(*this, ATranslateLanguage);
}

void TQClass_DictionaryCodeDefs::CopyCodeDef(quint16 AFromTRC, quint16 AToTRC) {
    CodeDefinitions::Copy(*this, AFromTRC, AToTRC);
}

// ---------------------------------------------------------------------------------------------------------------
// The code

void TQClass_DictionaryCode::InitProperties() {
    // Slot 3 holds the option bits that GetObjectCodeOpt reads one by one, slot 4 the definitions
    // and slot 8 the types.
    inherited::InitProperties();
    ReserveItems(Count() + 9);
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyWord32>(3);
    InitQuarvoClass(TQClass_DictionaryCodeDefs::Class(), 4);
    InitProperty<TQ_PropertyByte>(5);
    InitProperty<TQ_PropertyWord32>(6);
    InitProperty<TQ_PropertyByte>(7);
    InitQuarvoClass(TQClass_DictionaryCodeTypes::Class(), 8);
    InitProperty<TQ_PropertyString>(9);
}

// Checks the default definition as soon as a code joins a collection, so that DefaultLong and
// SetDefaultLong have a definition to work on.
void TQClass_DictionaryCode::AfterAddCollectionItem() {
    inherited::AfterAddCollectionItem();
    CodeDefs()->CheckDefaultItem();
}

int TQClass_DictionaryCode::GetImageIndex() const {
    return Image(CPR_PropertiesImages::PR_Parameter);
}

// The check comes before the default definition is asked for, and the null test covers the case
// that there is still none. Inside an input parameter definition the method returns first and
// leaves the collection untouched.
void TQClass_DictionaryCode::TreeViewUI_CreateChildNodes() {
    if (HasAsParent(InputPropertyClassNumber)) return;
    CodeDefs()->CheckDefaultItem();
    if (const TQClass_DictionaryCodeDef* def = CodeDefs()->DefaultCodeDef()) TreeViewUI_AddChildClass(def->Sign());
}

void TQClass_DictionaryCode::GetJSONExportPropertyNames(TStringList& AList) const {
    AList.Clear();
    for (const char* name : {"Code", "CodeBaseOptions", "CodeDefs", "TranslateNumberType", "CodeTypes"})
        AList.Add(QLatin1String(name));
}

// Turns the option bits 0 to 5 into a number from 1 to 6, with 0 for no bit set. The lowest set
// bit wins: bits 2 and 4 together give 3.
int TQClass_DictionaryCode::CodeGroupOptionType() const {
    for (int bit = 0; bit <= 5; ++bit)
        if (HasCodeGroupOption(bit)) return bit + 1;
    return 0;
}

// Sets a single bit and drops the others: 3 gives the mask 4, 6 gives 32, and values outside 1 to
// 6 clear the options. Writing back what CodeGroupOptionType returned therefore loses the higher
// bits if several were set.
void TQClass_DictionaryCode::SetCodeGroupOptionType(int Value) {
    SetCodeGroupOptions(Value >= 1 && Value <= 6 ? 1u << (Value - 1) : 0);
}

// Packs the number type and four options into one word. The type takes at most one of the bits 2,
// 3, 4, 8, 9 and 10, and the options take 1, 5, 6 and 7. dctnu_Menge2 with option 0 gives 256 + 32
// = 288.
quint32 TQClass_DictionaryCode::GetObjectCodeOpt() const {
    using enum TDictCodeTranslateNumberType;
    quint32 result = 0;
    switch (TranslateNumberType()) {
    case dctnu_Menge1: result |= 1u << 2; break;
    case dctnu_Anteil1: result |= 1u << 3; break;
    case dctnu_Anteil2: result |= 1u << 4; break;
    case dctnu_Menge2: result |= 1u << 8; break;
    case dctnu_Qualitaet: result |= 1u << 9; break;
    case dctnu_Menge3: result |= 1u << 10; break;
    default: break;
    }
    // The option numbers in slot 3 differ from the bit numbers in the result, so the mapping is
    // spelled out for each one.
    if (GetItemOption(3, 2)) result |= 1u << 1;
    if (GetItemOption(3, 0)) result |= 1u << 5;
    if (GetItemOption(3, 1)) result |= 1u << 6;
    if (GetItemOption(3, 3)) result |= 1u << 7;
    return result;
}

// Uses the same bit numbers as GetObjectCodeOpt, so both have to change together. A clear bit
// switches its option off, and bits without a meaning here are ignored. 288 gives dctnu_Menge2 and
// the colon option.
void TQClass_DictionaryCode::SetObjectCodeOpt(quint32 Value) {
    using enum TDictCodeTranslateNumberType;
    const auto bit = [Value](int ABit) { return (Value & (1u << ABit)) != 0; };
    SetTranslateOptionRemoveSeparator(bit(1));
    SetSyntaxOptionColon(bit(5));
    SetSyntaxOptionParenthesis(bit(6));
    SetGraphicOptionRemoveSign(bit(7));
    // The order of the pairs decides when several type bits are set, and bits 3 and 4 come before
    // 2. The value 12, bits 2 and 3, gives dctnu_Anteil1, and reading it back gives 8. With no
    // type bit set the type is dctnu_Empty.
    TDictCodeTranslateNumberType type = dctnu_Empty;
    for (const auto& [b, t] : {std::pair{3, dctnu_Anteil1}, std::pair{4, dctnu_Anteil2}, std::pair{2, dctnu_Menge1},
                               std::pair{8, dctnu_Menge2}, std::pair{9, dctnu_Qualitaet}, std::pair{10, dctnu_Menge3}})
        if (bit(b)) {
            type = t;
            break;
        }
    SetTranslateNumberType(type);
}

// Standard 0 stands for the default definition. A missing definition gives an empty text and no
// fallback, which lets FirstTranslationLong go on to the next standard.
QString TQClass_DictionaryCode::TranslationLong(quint16 ATranslateLanguage, bool ARemoveComment) const {
    const TQClass_DictionaryCodeDefs* defs = CodeDefs();
    const TQClass_DictionaryCodeDef* def =
        ATranslateLanguage == 0 ? defs->DefaultCodeDef() : defs->FindCodeDef(ATranslateLanguage);
    if (!def) return QString();
    return ARemoveComment ? def->LongWithoutComment() : def->Long();
}

// The input language goes before the interface language, and the standard counts just when both
// flags are false. The comment is removed in all three cases, but the standard alone has no
// fallback to the default definition. The number of arguments selects the overload: with two, the
// flag means removing the comment.
QString TQClass_DictionaryCode::TranslationLong(quint16 ATranslateLanguage, bool AUseInputLanguage,
                                                bool AUseUILanguage) const {
    if (AUseInputLanguage) return TranslationInputLong();
    if (AUseUILanguage) return TranslationUILong();
    return TranslationLong(ATranslateLanguage, true);
}

// An empty text counts as missing: for standards 5 and 9 with no text on 5, the text of 9 is
// returned. With comments removed, a text made up of nothing but a comment is skipped as well.
QString TQClass_DictionaryCode::FirstTranslationLong(const TIntegerList& ALongSearchIDs, bool ARemoveComment) const {
    for (int id : ALongSearchIDs)
        if (QString text = TranslationLong(quint16(id), ARemoveComment); !text.isEmpty()) return text;
    return QString();
}

// Falls back to the default definition, again without its comment; the result is empty if that has
// no text either.
QString TQClass_DictionaryCode::LanguageLong(TResourceLanguage ALanguage) const {
    TIntegerList standards;
    DictionaryLanguageStandards(ALanguage, standards);
    QString text = FirstTranslationLong(standards, true);
    if (!text.isEmpty()) return text;
    const TQClass_DictionaryCodeDef* def = CodeDefs()->DefaultCodeDef();
    return def ? def->LongWithoutComment() : QString();
}

QString TQClass_DictionaryCode::TranslationInputLong() const {
    return LanguageLong(DataInputLanguage == TResourceLanguage::gstr_automatic ? CurrentUILanguage : DataInputLanguage);
}

QString TQClass_DictionaryCode::TranslationUILong() const {
    return LanguageLong(CurrentUILanguage);
}

// Keeps comments, unlike LanguageLong, and so suits lists where the user should see the whole
// text. With AUseDefaultLong set, the standards are not looked at.
QString TQClass_DictionaryCode::FindLong(bool AUseDefaultLong, const TIntegerList& ALongSearchIDs) const {
    if (AUseDefaultLong) return DefaultLong();
    QString text = FirstTranslationLong(ALongSearchIDs, false);
    return text.isEmpty() ? DefaultLong() : text;
}

// A text already in the list gets the code appended to tell the two apart: a second "Length" from
// code K2 becomes "Length [K2]". The entry carries a pointer to this code, so the code has to
// outlive its use through the list.
void TQClass_DictionaryCode::AddLongToList(bool AUseDefaultLong, const TIntegerList& ALongSearchIDs,
                                           TStringList& AList) {
    QString text = FindLong(AUseDefaultLong, ALongSearchIDs);
    if (AList.IndexOf(text) >= 0) text += QStringLiteral(" [") + Code() + QLatin1Char(']');
    AList.AddObject(text, this);
}

// A space as norm is stored in quotes, as the three characters ' ', and is turned into a real
// space here. DefaultNormText returns the stored form instead, which is also the form
// SetDefaultNormText writes.
QString TQClass_DictionaryCode::TranslationNorm(quint16 ATranslateLanguage) const {
    const TQClass_DictionaryCodeDefs* defs = CodeDefs();
    const TQClass_DictionaryCodeDef* def =
        ATranslateLanguage == 0 ? defs->DefaultCodeDef() : defs->FindCodeDef(ATranslateLanguage);
    if (!def) return QString();
    return def->Norm() == QLatin1String("' '") ? QStringLiteral(" ") : def->Norm();
}

QString TQClass_DictionaryCode::DefaultLong() const {
    const TQClass_DictionaryCodeDef* def = CodeDefs()->DefaultCodeDef();
    return def ? def->Long() : QString();
}

// Goes through SetLong, so both copies of the text are updated. Without a default definition
// nothing is stored.
void TQClass_DictionaryCode::SetDefaultLong(const QString& Value) {
    if (TQClass_DictionaryCodeDef* def = CodeDefs()->DefaultCodeDef()) def->SetLong(Value);
}

QString TQClass_DictionaryCode::DefaultNormText() const {
    const TQClass_DictionaryCodeDef* def = CodeDefs()->DefaultCodeDef();
    return def ? def->Norm() : QString();
}

void TQClass_DictionaryCode::SetDefaultNormText(const QString& Value) {
    if (TQClass_DictionaryCodeDef* def = CodeDefs()->DefaultCodeDef()) def->SetNorm(Value);
}

} // namespace quarvo
