/*
 * Defines input parameters and the ways their values may be entered. A list holds the definitions,
 * and each definition carries numeric, text and file-name settings side by side, of which its
 * property type decides the ones that count. The InitProperties methods create the stored
 * properties under plain numbers, and the other methods read them back by the same numbers, so
 * both sides have to change together. For numeric parameters a unit system is mapped to a unit
 * GUID, and that GUID selects the default settings or those of one further unit. Definitions refer
 * to one another by GUID, resolved by a search through the list. Settings find their owner and
 * configuration through their parents, so their answers depend on where they hang.
 */
#include "editors/measurement/TQClass_InputProperty.h"

#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "core/TTQ_ValidInfo.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "editors/measurement/TQClass_OstrelUnits.h"
#include "platform/StringList.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_ParameterViews.h"

#include <QStringList>

#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_InputPropertyNumeric)
QUARVO_CLASS_IMPL(TQClass_InputPropertyNumerics)
QUARVO_CLASS_IMPL(TQClass_InputPropertyString)
QUARVO_CLASS_IMPL(TQClass_InputPropertyFileName)
QUARVO_CLASS_IMPL(TQClass_InputPropertyDependence)
QUARVO_CLASS_IMPL(TQClass_InputPropertyDependencies)
QUARVO_CLASS_IMPL(TQClass_InputProperty)
QUARVO_CLASS_IMPL(TQClass_InputProperties)

namespace {

using enum TInputPropertyVariationType;

// The result is always false, so a check can store its error text and leave with a single return
// statement.
bool Invalid(TTQ_ValidInfo& ValidInfo, quint16 AText) {
    ValidInfo.IsValid = false;
    ValidInfo.ErrorMessage = GetText(AText);
    return false;
}

// The lines of the text, trimmed, without empty ones, into the list (cleared first) when one is given.
bool SplitEntries(const QString& AText, QChar ADelimiter, TStringList* AList) {
    // The list is cleared even when the text has no entries, so old contents do not survive a
    // call. With a comma as delimiter " a,, b " gives "a" and "b" and the result true, while " , "
    // gives an empty list and false.
    if (AList) AList->Clear();
    bool Any = false;
    for (const QString& Entry : AText.split(ADelimiter)) {
        const QString Trimmed = Entry.trimmed();
        if (Trimmed.isEmpty()) continue;
        Any = true;
        if (AList) AList->Add(Trimmed);
    }
    return Any;
}

// All three line endings are brought to one before the split: "a\r\nb\rc" becomes three entries.
bool SplitLines(const QString& AText, TStringList* AList) {
    QString Lines = AText;
    Lines.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return SplitEntries(Lines, QLatin1Char('\n'), AList);
}

// A boolean property stored as a byte, with its default.
void InitFlag(TQ_Quarvo& AObject, int AIdent, bool ADefault) {
    // The default is written only when InitProperty reports true; otherwise the value already held
    // stays untouched.
    if (AObject.InitProperty<TQ_PropertyByte>(AIdent)) AObject.SetPVBoolean(AIdent, ADefault);
}

// Comparison with tolerance 0 in which a value that is no number lies below every number.
bool Less(double A, double B) {
    // A plain comparison with NaN is false in both directions, which would make NaN look equal to
    // every number in Equal. The two tests give it a fixed place instead: Less(NaN, 5) is true,
    // Less(5, NaN) and Less(NaN, NaN) are false.
    if (std::isnan(A)) return !std::isnan(B);
    if (std::isnan(B)) return false;
    return A < B;
}

// Equality is derived from the order, so two NaN values are equal and NaN differs from 5.
bool Equal(double A, double B) {
    return !Less(A, B) && !Less(B, A);
}

} // namespace

// ---- numeric settings

void TQClass_InputPropertyNumeric::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    if (InitProperty<TQ_PropertyByte>(2)) SetPVByte(2, 0);
    for (int Ident = 3; Ident <= 7; ++Ident)
        if (InitProperty<TQ_PropertyReal>(Ident)) SetPVReal(Ident, 0.0);
    if (InitProperty<TQ_PropertyReal>(8)) SetPVReal(8, 1.0);
    InitProperty<TQ_PropertyString>(9);
    // Constant input is the default, and flag 11, which allows it, starts as true while the
    // statistic flag 14 starts as false. A fresh object therefore meets the input type conditions
    // of ClassIsValid; changing one of these defaults alone can break that.
    if (InitProperty<TQ_PropertyByte>(10)) SetDefaultInputType(ipnt_constant);
    InitFlag(*this, 11, true);
    for (int Ident : {12, 13, 14}) InitFlag(*this, Ident, false);
    InitProperty<TQ_PropertyString>(15);
    InitFlag(*this, 16, false);
    InitProperty<TQ_PropertyString>(17);
    InitFlag(*this, 18, false);
    InitProperty<TQ_PropertyString>(19);
    InitProperty<TQ_PropertyString>(20);
    InitFlag(*this, 21, false);
    InitFlag(*this, 22, false);
    InitProperty<TQ_PropertyString>(23);
    for (int Ident = 24; Ident <= 28; ++Ident) InitFlag(*this, Ident, false);
}

// The unit is looked up in the configuration that encloses this object. Without a configuration, a
// unit list or a matching unit the name is the bare text 3444, otherwise the short name follows in
// brackets.
QString TQClass_InputPropertyNumeric::GetUserClassName() const {
    const TQClass_Ostrel_UnitConfig* Units = OstrelUnitConfig(EnclosingOstrelConfig(this));
    const TQClass_Ostrel_Unit* Unit =
        Units && Units->OstrelUnits() ? Units->OstrelUnits()->FindUnit(PropertyUnitGUID()) : nullptr;
    return Unit ? GetText(3444) + QStringLiteral(" [") + Unit->ShortName() + u']' : GetText(3444);
}

// Each input type has its own stored flag, numbered as in InitProperties. The list-all button has
// no flag and is always allowed, and so is a value outside the enumeration.
bool TQClass_InputPropertyNumeric::AllowInputType(TInputPropertyVariationType AType) const {
    switch (AType) {
    case ipnt_constant: return GetPVBoolean(11);
    case ipnt_list: return GetPVBoolean(12);
    case ipnt_increment: return GetPVBoolean(13);
    case ipnt_statistic: return GetPVBoolean(14);
    case ipnt_novalue: return GetPVBoolean(21);
    case ipnt_auto: return GetPVBoolean(24);
    case ipnt_listAllButton: return true;
    }
    return true;
}

// Numeric settings exist for definitions of every type, so they are checked only when the owning
// definition is numeric. The owner is found through the parents, which makes the same rules hold
// for the default settings and for those of a further unit.
bool TQClass_InputPropertyNumeric::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    const TQClass_InputProperty* Property = InputProperty();
    if (!Property || Property->PropertyType() != TInputPropertyType::iptp_numeric) return true;
    // Equal limits are rejected too: 5 and 5 gives error 7326, as does 5 and 0. Limits of 0 and 0
    // mean that no range is set and pass.
    if (HasErrorRange() && MinValue() >= MaxValue()) return Invalid(ValidInfo, 7326);
    bool AnyVariant = false;
    // Automatic input and the list-all button do not count as variants here, so settings that
    // allow nothing but automatic input end with error 4218.
    for (auto Type : {ipnt_novalue, ipnt_constant, ipnt_list, ipnt_increment, ipnt_statistic})
        AnyVariant = AnyVariant || AllowInputType(Type);
    if (!AnyVariant) return Invalid(ValidInfo, 4218);
    // The default may be automatic input, provided flag 24 is set and one of the variants above is
    // allowed as well.
    if (!AllowInputType(DefaultInputType())) return Invalid(ValidInfo, 4219);
    // Statistic input needs at least one statistic type to choose from.
    if (AllowInputType(ipnt_statistic) && StatisticTypes().isEmpty()) return Invalid(ValidInfo, 4220);
    return true;
}

// One limit other than 0 is enough: 0 to 10 and -5 to 0 are ranges. A range from 0 to 0 cannot be
// expressed, because that pair stands for no range.
bool TQClass_InputPropertyNumeric::HasErrorRange() const {
    return MinValue() != 0.0 || MaxValue() != 0.0;
}

bool TQClass_InputPropertyNumeric::HasWarningRange() const {
    // A warning range counts only if it differs from the error range and does not reach beyond it.
    // With error limits 0 and 100, the warning limits 10 and 90 give true, 0 and 100 give false as
    // they add nothing, and -5 and 90 or 10 and 120 give false. With error limits 0 and 0, the
    // pair 10 and 90 gives false, since 90 lies above 0.
    const double MinW = MinValueWarning(), MaxW = MaxValueWarning();
    if (Equal(MinW, MaxW)) return false;
    if (Equal(MinW, MinValue()) && Equal(MaxW, MaxValue())) return false;
    if (Less(MinW, MinValue())) return false;
    return !Less(MaxValue(), MaxW);
}

// Each line of the enumeration text is one choice. A null list is allowed when the caller only
// wants to know whether there are choices.
bool TQClass_InputPropertyNumeric::HasEnumerations(TStringList* AList) const {
    return SplitLines(Enumeration(), AList);
}

void TQClass_InputPropertyNumeric::GetOstrelUnitSystemGUIDsList(TStringList& AList) const {
    // The GUIDs are stored as one comma-separated text; blanks around them are removed and the
    // caller's list is cleared first.
    SplitEntries(PropertyUnitSystemGUIDs(), QLatin1Char(','), &AList);
}

// The stored text is split again on each call, and letter case does not matter in the comparison.
bool TQClass_InputPropertyNumeric::HasOstrelUnitSystemGUID(const QString& AUnitSystemGUID) const {
    TStringList List;
    GetOstrelUnitSystemGUIDsList(List);
    for (int i = 0; i < List.Count(); ++i)
        if (List[i].compare(AUnitSystemGUID, Qt::CaseInsensitive) == 0) return true;
    return false;
}

TQClass_InputProperty* TQClass_InputPropertyNumeric::InputProperty() const {
    // The default settings hang directly under the definition, those of a further unit one level
    // deeper in a collection. Climbing the parents covers both; outside a definition the result is
    // null.
    for (TQ_Quarvo* Parent = ParentQuarvo; Parent; Parent = Parent->ParentQuarvo)
        if (auto* Property = dynamic_cast<TQClass_InputProperty*>(Parent)) return Property;
    return nullptr;
}

// Only the direct parent tells the two kinds apart, because the default settings are held by the
// definition itself.
bool TQClass_InputPropertyNumeric::IsPerUnitDefinition() const {
    return dynamic_cast<const TQClass_InputPropertyNumerics*>(ParentQuarvo) != nullptr;
}

// The names come from the parameter list of the enclosing configuration and are appended. Without
// such a configuration the caller's list stays as it was.
void TQClass_InputPropertyNumeric::GetOstrelParameters(TStringList& AList) const {
    if (const TQClass_InputProperties* List = OstrelInputProperties(EnclosingOstrelConfig(this)))
        List->GetDisplayNames(AList);
}

// The parameter is searched in the list of the enclosing configuration, not in the list that holds
// the own definition. The result is null without a configuration or when no definition has that
// GUID.
TQClass_InputProperty* TQClass_InputPropertyNumeric::GetProfileInputProperty() const {
    const TQClass_InputProperties* List = OstrelInputProperties(EnclosingOstrelConfig(this));
    return List ? List->FindProperty(ProfileParam()) : nullptr;
}

// ---- numeric settings per kernel unit

void TQClass_InputPropertyNumerics::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_InputPropertyNumeric::Class());
}

QString TQClass_InputPropertyNumerics::GetUserClassName() const {
    return GetText(3444);
}

void TQClass_InputPropertyNumerics::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboardOperations(ClipboardInfo);
}

void TQClass_InputPropertyNumerics::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_InputPropertyNumeric::Class();
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_SpecialButtonSet,
                                               TCollectionFrameOption::tcfb_DisableMultiSelect};
    CollectionOptions.CollectionFrameButton = {TCollectionFrameButton::tcfbtn_Add,
                                               TCollectionFrameButton::tcfbtn_Duplicate,
                                               TCollectionFrameButton::tcfbtn_Delete};
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
}

// The default settings are shown among the items but belong to the definition, so they must not be
// deleted from here. An item of another parent is refused as well.
bool TQClass_InputPropertyNumerics::EnableDeleteCollectionItem(TQ_Quarvo* Item) const {
    return Item && Item != DefaultDefinition() && Item->ParentQuarvo == this;
}

void TQClass_InputPropertyNumerics::TreeViewUI_CreateChildNodes() {
    if (!TreeViewUI_HasConnection()) return;
    // The default settings come first although they are not an item of this collection;
    // ListViewUI_AddClasses keeps the same order.
    if (TQClass_InputPropertyNumeric* Default = DefaultDefinition()) TreeViewUI_AddChildClass(Default);
    for (int i = 0; i < Count(); ++i)
        if (auto* Item = dynamic_cast<TQ_Quarvo*>(At(i))) TreeViewUI_AddChildClass(Item);
}

void TQClass_InputPropertyNumerics::ListViewUI_AddClasses(TQ_Quarvo* ListViewClasses) {
    if (TQClass_InputPropertyNumeric* Default = DefaultDefinition()) ListViewClasses->AddToCollector(Default);
    for (int i = 0; i < Count(); ++i) ListViewClasses->AddToCollector(At(i));
}

// Null when the collection does not hang directly under a definition; both views then show only
// the items.
TQClass_InputPropertyNumeric* TQClass_InputPropertyNumerics::DefaultDefinition() const {
    const auto* Property = dynamic_cast<const TQClass_InputProperty*>(ParentQuarvo);
    return Property ? Property->NumericDefinitions() : nullptr;
}

// ---- text settings

void TQClass_InputPropertyString::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    if (InitProperty<TQ_PropertyByte>(2)) SetPropertyType(TInpPropTp::tipt_Enum);
    if (InitProperty<TQ_PropertyInt32>(3)) SetPVInt32(3, 80);
    InitQuarvoClass(TQClass_Dictionary::Class(), 4, 0);
    InitProperty<TQ_PropertyString>(5);
    if (InitProperty<TQ_PropertyByte>(6)) SetDefaultInputType(ipnt_constant);
    // Flag 7 allows constants and matches the default input type set above. Flags 8, 9 and 10
    // allow a list, no value and automatic input and start as false.
    InitFlag(*this, 7, true);
    for (int Ident : {8, 9, 10}) InitFlag(*this, Ident, false);
}

void TQClass_InputPropertyString::AfterInitProperties() {
    inherited::AfterInitProperties();
    TQClass_Dictionary* Dict = Dictionary();
    TQClass_DictionaryDescription* Description = Dict ? Dict->Description() : nullptr;
    if (!Description) return;
    // The description of the own dictionary follows the owning definition: GUID and display name
    // are overwritten on each pass, so changes made to them directly in the description do not
    // last.
    if (const auto* Property = dynamic_cast<const TQClass_InputProperty*>(ParentQuarvo)) {
        Description->SetDescriptor(Property->PropertyGUID());
        Description->SetDisplayName(Property->Description());
    }
    // Translation type 9 inside the kernel configuration, 1 elsewhere.
    if (Description->DefaultStandard() == 0) Description->SetDefaultStandard(EnclosingOstrelConfig(this) ? 9 : 1);
}

QString TQClass_InputPropertyString::GetUserClassName() const {
    return GetText(3445);
}

void TQClass_InputPropertyString::TreeViewUI_CreateChildNodes() {
    // The dictionary object is created for every text setting, but it gets a node only when the
    // text is of the dictionary type.
    if (PropertyType() == TInpPropTp::tipt_Dict) TreeViewUI_AddChildClass(Dictionary());
}

bool TQClass_InputPropertyString::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    // As with numeric settings, the check applies only when the owning definition is of the
    // matching type. Here the owner must be the direct parent.
    const auto* Property = dynamic_cast<const TQClass_InputProperty*>(ParentQuarvo);
    if (!Property || Property->PropertyType() != TInputPropertyType::iptp_text) return true;
    const bool Constant = GetPVBoolean(7), List = GetPVBoolean(8);
    // At least one of constant and list input has to be allowed; allowing no value or automatic
    // input does not replace them.
    if (!Constant && !List) return Invalid(ValidInfo, 4218);
    if ((DefaultInputType() == ipnt_constant && !Constant) || (DefaultInputType() == ipnt_list && !List))
        return Invalid(ValidInfo, 4219);
    return true;
}

// Increment, statistic and the list-all button do not exist for texts and fall to the default
// branch. Unlike the numeric settings, an unknown type is refused here.
bool TQClass_InputPropertyString::AllowInputType(TInputPropertyVariationType AType) const {
    switch (AType) {
    case ipnt_constant: return GetPVBoolean(7);
    case ipnt_list: return GetPVBoolean(8);
    case ipnt_novalue: return GetPVBoolean(9);
    case ipnt_auto: return GetPVBoolean(10);
    default: return false;
    }
}

TQClass_Dictionary* TQClass_InputPropertyString::Dictionary() const {
    return GetObjectAs<TQClass_Dictionary>(4);
}

bool TQClass_InputPropertyString::HasEnumerations(TStringList* AList) const {
    return SplitLines(Enumeration(), AList);
}

// ---- file-name settings

void TQClass_InputPropertyFileName::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetFileType(TInputPropertyFileType::ipfnt_In);
    InitProperty<TQ_PropertyString>(2);
    InitFlag(*this, 3, false);
}

QString TQClass_InputPropertyFileName::GetUserClassName() const {
    return GetText(6464);
}

// ---- hiding conditions

void TQClass_InputPropertyDependence::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    if (InitProperty<TQ_PropertyByte>(2)) SetPropertyDependenceType(TInputPropertyDependenceType::iptdt_hide);
    InitProperty<TQ_PropertyString>(3);
}

QString TQClass_InputPropertyDependence::GetUserClassName() const {
    // A condition without a name is shown with text 1042, so its row is not blank.
    const QString Name = GetPVString(1);
    return Name.isEmpty() ? GetText(1042) : Name;
}

void TQClass_InputPropertyDependencies::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_InputPropertyDependence::Class());
}

QString TQClass_InputPropertyDependencies::GetUserClassName() const {
    return GetText(4129);
}

void TQClass_InputPropertyDependencies::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_InputPropertyDependence::Class();
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_allbuttons};
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
}

// ---- one definition

void TQClass_InputProperty::InitProperties() {
    inherited::InitProperties();
    // The GUID is the identity by which FindProperty and the parameter groups find a definition,
    // so it is given on creation and not left empty.
    if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, NewGUIDText());
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    if (InitProperty<TQ_PropertyByte>(4)) SetPropertyType(TInputPropertyType::iptp_numeric);
    // The settings objects of all types are created whatever the property type is. Code that reads
    // them has to test PropertyType as well, because the mere presence of numeric settings says
    // nothing about the type.
    InitQuarvoClass(TQClass_InputPropertyNumeric::Class(), 5, 0);
    InitQuarvoClass(TQClass_InputPropertyString::Class(), 6, 0);
    InitProperty<TQ_PropertyString>(7);
    InitQuarvoClass(TQClass_InputPropertyFileName::Class(), 8, 0);
    InitQuarvoClass(TQClass_InputPropertyNumerics::Class(), 9, 0);
    InitFlag(*this, 10, false);
    InitProperty<TQ_PropertyString>(11);
    InitProperty<TQ_PropertyString>(12);
    InitQuarvoClass(TQClass_InputPropertyDependencies::Class(), 13, 0);
    InitProperty<TQ_PropertyString>(14);
    InitQuarvoClass(TQClass_FieldDef::Class(), 15, 0);
}

void TQClass_InputProperty::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(6714);
    // The numeric settings have a help topic of their own, set from here.
    if (TQClass_InputPropertyNumeric* Numeric = NumericDefinitions()) Numeric->SetHelpClassID(6715);
}

QString TQClass_InputProperty::GetUserClassName() const {
    return MacroName().isEmpty() ? GetText(3469) : MacroName();
}

void TQClass_InputProperty::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboardOperations(ClipboardInfo);
}

void TQClass_InputProperty::AfterAddCollectionItem() {
    inherited::AfterAddCollectionItem();
    // The GUID is replaced even if the definition already has one. A copy that kept the GUID of
    // its source could not be told from it, as FindProperty returns the first match. A reference
    // to the replaced GUID no longer leads to this definition.
    SetPVString(1, NewGUIDText());
    // the own dictionary is described by the definition's GUID, the new one too
    const TQClass_InputPropertyString* Text = StringDefinitions();
    TQClass_Dictionary* Dictionary = Text ? Text->Dictionary() : nullptr;
    if (Dictionary && Dictionary->Description()) Dictionary->Description()->SetDescriptor(PropertyGUID());
}

std::vector<TQ_Quarvo*> TQClass_InputProperty::ShownDefinitions() const {
    std::vector<TQ_Quarvo*> Shown;
    switch (PropertyType()) {
    case TInputPropertyType::iptp_numeric:
        // The collection is listed and not the default settings, which it shows itself as its
        // first child.
        Shown.push_back(NumericsDefinitions());
        Shown.push_back(FieldDef());
        break;
    case TInputPropertyType::iptp_text: Shown.push_back(StringDefinitions()); break;
    case TInputPropertyType::iptp_filename: Shown.push_back(FileNameDefinitions()); break;
    case TInputPropertyType::iptp_date: break;
    }
    Shown.push_back(Dependencies());
    // The getters can return null. Removing those entries here lets callers use the result without
    // testing it.
    std::erase(Shown, nullptr);
    return Shown;
}

void TQClass_InputProperty::TreeViewUI_CreateChildNodes() {
    if (!TreeViewUI_HasConnection()) return;
    for (TQ_Quarvo* Child : ShownDefinitions()) TreeViewUI_AddChildClass(Child);
}

TQClass_InputPropertyNumeric* TQClass_InputProperty::NumericDefinitions() const {
    return GetObjectAs<TQClass_InputPropertyNumeric>(5);
}

TQClass_InputPropertyString* TQClass_InputProperty::StringDefinitions() const {
    return GetObjectAs<TQClass_InputPropertyString>(6);
}

TQClass_InputPropertyFileName* TQClass_InputProperty::FileNameDefinitions() const {
    return GetObjectAs<TQClass_InputPropertyFileName>(8);
}

TQClass_InputPropertyNumerics* TQClass_InputProperty::NumericsDefinitions() const {
    return GetObjectAs<TQClass_InputPropertyNumerics>(9);
}

TQClass_InputPropertyDependencies* TQClass_InputProperty::Dependencies() const {
    return GetObjectAs<TQClass_InputPropertyDependencies>(13);
}

TQClass_FieldDef* TQClass_InputProperty::FieldDef() const {
    return GetObjectAs<TQClass_FieldDef>(15);
}

// The property type is tested too, since a text definition may still hold numeric settings with
// the profile switch on.
bool TQClass_InputProperty::ProfileInput() const {
    const TQClass_InputPropertyNumeric* Numeric = NumericDefinitions();
    return PropertyType() == TInputPropertyType::iptp_numeric && Numeric && Numeric->EditProfile();
}

// A true result also guarantees that NumericDefinitions is not null; the field methods below rely
// on this and use it without a test.
bool TQClass_InputProperty::HasNumericUnit() const {
    const TQClass_InputPropertyNumeric* Numeric = NumericDefinitions();
    return PropertyType() == TInputPropertyType::iptp_numeric && Numeric && !Numeric->PropertyUnitGUID().isEmpty();
}

// The default settings are tried first, then the further units in order, and the default is also
// the answer for an unknown unit. With default unit A and one item for B, asking for B gives the
// item and asking for C gives the default settings, so a result does not prove that the unit is
// known. Null is returned only when there are no default settings and no item matches.
TQClass_InputPropertyNumeric* TQClass_InputProperty::OstrelNumericDef(const QString& AUnitGUID) const {
    TQClass_InputPropertyNumeric* Default = NumericDefinitions();
    if (Default && Default->PropertyUnitGUID().compare(AUnitGUID, Qt::CaseInsensitive) == 0) return Default;
    if (const TQClass_InputPropertyNumerics* Items = NumericsDefinitions())
        for (int i = 0; i < Items->Count(); ++i)
            if (auto* Item = dynamic_cast<TQClass_InputPropertyNumeric*>(Items->At(i));
                Item && Item->PropertyUnitGUID() == AUnitGUID)
                return Item;
    return Default;
}

// Translates a unit system into the unit this parameter uses in it; the result is the kind of GUID
// OstrelNumericDef takes. The default settings win if an item names the same system, and their
// unit is also the answer when nobody names it. Without default settings the result is empty, even
// if items exist.
QString TQClass_InputProperty::FindUnitGUID(const QString& AUnitSystemGUID) const {
    const TQClass_InputPropertyNumeric* Default = NumericDefinitions();
    if (!Default) return QString();
    if (Default->HasOstrelUnitSystemGUID(AUnitSystemGUID)) return Default->PropertyUnitGUID();
    if (const TQClass_InputPropertyNumerics* Items = NumericsDefinitions())
        for (int i = 0; i < Items->Count(); ++i)
            if (auto* Item = dynamic_cast<const TQClass_InputPropertyNumeric*>(Items->At(i));
                Item && Item->HasOstrelUnitSystemGUID(AUnitSystemGUID))
                return Item->PropertyUnitGUID();
    return Default->PropertyUnitGUID();
}

void TQClass_InputProperty::PrepareStringEnumInput(bool AAllowList) {
    // The type is changed before the text settings are looked up, so the definition becomes a text
    // even when they are absent.
    SetPropertyType(TInputPropertyType::iptp_text);
    TQClass_InputPropertyString* Text = StringDefinitions();
    if (!Text) return;
    Text->SetPropertyType(TInpPropTp::tipt_Enum);
    Text->SetPVBoolean(7, true);
    // The list flag is written in both cases, so false withdraws a permission given before. The
    // default input type is left as it is.
    Text->SetPVBoolean(8, AAllowList);
}

// The candidates are the other definitions of the same list; the own one is left out so that it is
// not offered as a member of its own group. They are added as copies, after whatever the
// collection already holds.
void TQClass_InputProperty::GetPossibleParameterGroupParams(TQ_Quarvo* AItems) const {
    const auto* List = dynamic_cast<const TQClass_InputProperties*>(ParentQuarvo);
    if (!List || !AItems) return;
    for (int i = 0; i < List->Count(); ++i)
        if (const TQClass_InputProperty* Other = List->Property(i); Other && Other != this)
            AItems->AddClassCopyToCollection(Other);
}

std::vector<const TQClass_InputProperty*> TQClass_InputProperty::CurrentGroupMembers() const {
    std::vector<const TQClass_InputProperty*> Members;
    const auto* List = dynamic_cast<const TQClass_InputProperties*>(ParentQuarvo);
    if (!List) return Members;
    // The order of the stored GUIDs decides the order of the members, not the order of the list. A
    // GUID without a definition is passed over: if "B,X,A" is stored and X is gone, the result is
    // B and A. The stored text itself is not changed by this.
    for (const QString& GUID : ParameterGroupParams().split(QLatin1Char(','), Qt::SkipEmptyParts))
        for (int i = 0; i < List->Count(); ++i)
            if (const TQClass_InputProperty* Member = List->Property(i); Member && Member->PropertyGUID() == GUID) {
                // The search stops at the first match, so one stored GUID yields at most one
                // member.
                Members.push_back(Member);
                break;
            }
    return Members;
}

void TQClass_InputProperty::GetCurrentParameterGroupParams(TQ_Quarvo* AItems) const {
    if (!AItems) return;
    for (const TQClass_InputProperty* Member : CurrentGroupMembers()) AItems->AddClassCopyToCollection(Member);
}

// Only the GUIDs of the given definitions are stored, in their order, which CurrentGroupMembers
// later follows. Items of other classes are ignored, and a null or empty collection clears the
// group.
void TQClass_InputProperty::SetCurrentParameterGroupParams(const TQ_Quarvo* AItems) {
    QStringList GUIDs;
    if (AItems)
        for (int i = 0; i < AItems->Count(); ++i)
            if (const auto* Item = dynamic_cast<const TQClass_InputProperty*>(AItems->At(i)))
                GUIDs << Item->PropertyGUID();
    SetPVString(11, GUIDs.join(QLatin1Char(',')));
}

QString TQClass_InputProperty::GetCurrentParameterGroupParamsNames() const {
    QStringList Names;
    // The macro name is used as it is, so a member without one leaves an empty place between the
    // commas.
    for (const TQClass_InputProperty* Member : CurrentGroupMembers()) Names << Member->MacroName();
    return Names.join(QLatin1Char(','));
}

// Brings the table field in line with the default settings. Definitions that are not numeric or
// have no unit keep their field unchanged.
void TQClass_InputProperty::InitializeFieldDefUnit() {
    TQClass_FieldDef* Field = FieldDef();
    if (!HasNumericUnit() || !Field) return;
    const TQClass_Ostrel_Unit* Unit = GlobalOstrelUnit(NumericDefinitions()->PropertyUnitGUID());
    // If the unit is not found, the field's unit text is emptied, so no former unit remains beside
    // the values.
    Field->SetField_Unit(Unit ? Unit->ShortName() : QString());
    Field->SetFieldTypeType(TQuarvoFieldType::quarft_Double);
    // The number of decimals becomes the part after the point: 3 decimals give the format "20.3".
    Field->SetField_Fmt(QStringLiteral("20.") + QString::number(NumericDefinitions()->Decimals()));
}

void TQClass_InputProperty::RemoveUnitSystem(const QString& AGUID) {
    const TQClass_FieldDef* Field = FieldDef();
    // Only numeric definitions with a unit are touched, the same condition under which
    // InitializeFieldDefUnit fills the field.
    if (!HasNumericUnit() || !Field) return;
    if (TQClass_ParameterViews* Views = Field->Field_ParameterViews()) Views->DeleteUnitSystem(AGUID);
}

void TQClass_InputProperty::CopyUnitSystem(const QString& ASourceGUID, const QString& ADestGUID) {
    if (TQClass_FieldDef* Field = FieldDef(); HasNumericUnit() && Field) Field->CopyUnitSystem(ASourceGUID, ADestGUID);
}

// ---- the list of definitions

void TQClass_InputProperties::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_InputProperty::Class());
}

QString TQClass_InputProperties::GetUserClassName() const {
    return GetText(2235);
}

void TQClass_InputProperties::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboardOperations(ClipboardInfo);
}

void TQClass_InputProperties::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_InputProperty::Class();
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_allbuttons,
                                               TCollectionFrameOption::tcfb_hideworkbutton,
                                               TCollectionFrameOption::tcfb_SearchPanel};
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
    CollectionOptions.CheckUniqueProperty = 1;
}

// An index outside the list or an item of another class gives null instead of failing, which is
// why the loops over the list test each result.
TQClass_InputProperty* TQClass_InputProperties::Property(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_InputProperty*>(At(AIndex)) : nullptr;
}

// The GUID has to match exactly, letter case included, and the first match is returned.
TQClass_InputProperty* TQClass_InputProperties::FindProperty(const QString& APropertyGUID) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_InputProperty* Item = Property(i); Item && Item->PropertyGUID() == APropertyGUID) return Item;
    return nullptr;
}

void TQClass_InputProperties::GetDisplayNames(TStringList& AList) const {
    // Each name carries a pointer to its definition, so a caller can get from a chosen row to the
    // object; the pointer is usable only as long as the definition exists. Names are appended, and
    // a definition without a macro name appears with text 3469.
    for (int i = 0; i < Count(); ++i)
        if (TQClass_InputProperty* Item = Property(i)) AList.AddObject(Item->GetUserClassName(), Item);
}

void TQClass_InputProperties::PrepareUnitFieldDef() {
    // To be run again after a change of units or decimals, because the fields hold their own copy
    // of the unit text and format.
    for (int i = 0; i < Count(); ++i)
        if (TQClass_InputProperty* Item = Property(i)) Item->InitializeFieldDefUnit();
}

void TQClass_InputProperties::RemoveUnitSystem(const QString& AGUID) {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_InputProperty* Item = Property(i)) Item->RemoveUnitSystem(AGUID);
}

void TQClass_InputProperties::CopyUnitSystem(const QString& ASourceGUID, const QString& ADestGUID) {
    // Each definition decides for itself whether it has a field with a unit to copy; the others
    // are left alone.
    for (int i = 0; i < Count(); ++i)
        if (TQClass_InputProperty* Item = Property(i)) Item->CopyUnitSystem(ASourceGUID, ADestGUID);
}

} // namespace quarvo
