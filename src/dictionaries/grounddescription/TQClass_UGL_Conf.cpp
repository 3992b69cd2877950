// The object model of TQClass_UGL_Conf.h: declarations, names, images and help of every class.
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"

#include "base/QuarvoSystemHelpers.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_TranslationTypes.h"
#include "definitions/TQClass_Mask.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/DateTime.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

namespace quarvo {

// Builds the object tree of a ground-description configuration, in which a configuration holds
// standards and a version history, and a standard holds its properties, ground types, style
// sheets, sample settings, description types and default macros. InitProperties creates the
// numbered slots of an object and sets defaults, and AfterInitProperties then carries plain names
// over into the localized ones. Ground types do not hold properties themselves but links with a
// property number, which are resolved through the parent chain to the standard. The remaining
// overrides supply display names, help numbers, collection settings and the names for the JSON
// export.
QUARVO_CLASS_IMPL(TQClass_HistoryItem)
QUARVO_CLASS_IMPL(TQClass_HistoryItems)
QUARVO_CLASS_IMPL(TQClass_VersionHistory)
QUARVO_CLASS_IMPL(TQClass_UGL_Conf_Property)
QUARVO_CLASS_IMPL(TQClass_UGL_Conf_Properties)
QUARVO_CLASS_IMPL(TQClass_UGL_Conf_PropertyLink)
QUARVO_CLASS_IMPL(TQClass_UGL_Conf_PropertyLinks)
QUARVO_CLASS_IMPL(TQClass_UGL_Conf_MaskHeader)
QUARVO_CLASS_IMPL(TQClass_UGL_Conf_MaskHeaders)
QUARVO_CLASS_IMPL(TQClass_UGL_Conf_GroundType)
QUARVO_CLASS_IMPL(TQClass_UGL_Conf_GroundTypes)
QUARVO_CLASS_IMPL(TQClass_UGL_Conf_TransStyleSheet)
QUARVO_CLASS_IMPL(TQClass_UGL_Conf_TransStyleSheets)
QUARVO_CLASS_IMPL(TQClass_UGL_Conf_ExtendedTransStyleSheets)
QUARVO_CLASS_IMPL(TQClass_UGL_Conf_Samples)
QUARVO_CLASS_IMPL(TQClass_UGL_Conf_DescriptionType)
QUARVO_CLASS_IMPL(TQClass_UGL_Conf_DescriptionTypes)
QUARVO_CLASS_IMPL(TQClass_UGL_Conf_DefaultMacro)
QUARVO_CLASS_IMPL(TQClass_UGL_Conf_DefaultMacros)
namespace {
// The cast is unchecked, so the object must really be a standard. That holds for the getters
// below, which belong to the property table of that class.
const TQClass_UGL_Conf_Standard* AsStandard(const TObject* o) {
    return static_cast<const TQClass_UGL_Conf_Standard*>(o);
}
} // namespace
// The first level of the JSON export of a standard.
QUARVO_CLASS_IMPL_EX(
    TQClass_UGL_Conf_Standard, {},
    {{"StandardID", TTypeKind::tkInteger, "Word",
      [](const TObject* o) { return QVariant(int(AsStandard(o)->StandardID())); }},
     {"Name", TTypeKind::tkUString, "string", [](const TObject* o) { return QVariant(AsStandard(o)->Name()); }},
     {"UGL_Conf_Properties", TTypeKind::tkClass, "TQClass_UGL_Conf_Properties", nullptr,
      [](const TObject* o) -> TObject* { return AsStandard(o)->UGL_Conf_Properties(); }},
     {"UGL_Conf_GroundTypes", TTypeKind::tkClass, "TQClass_UGL_Conf_GroundTypes", nullptr,
      [](const TObject* o) -> TObject* { return AsStandard(o)->UGL_Conf_GroundTypes(); }},
     {"InterbeddedDictionary", TTypeKind::tkUString, "string",
      [](const TObject* o) { return QVariant(AsStandard(o)->InterbeddedDictionary()); }},
     {"UGL_Conf_TransStyleSheets", TTypeKind::tkClass, "TQClass_UGL_Conf_TransStyleSheets", nullptr,
      [](const TObject* o) -> TObject* { return AsStandard(o)->UGL_Conf_TransStyleSheets(); }},
     {"UGL_Conf_Samples", TTypeKind::tkClass, "TQClass_UGL_Conf_Samples", nullptr,
      [](const TObject* o) -> TObject* { return AsStandard(o)->UGL_Conf_Samples(); }},
     {"UGL_Conf_ExtendedTransStyleSheets", TTypeKind::tkClass, "TQClass_UGL_Conf_ExtendedTransStyleSheets", nullptr,
      [](const TObject* o) -> TObject* { return AsStandard(o)->UGL_Conf_ExtendedTransStyleSheets(); }},
     {"UnitSymbolDictionary", TTypeKind::tkUString, "string",
      [](const TObject* o) { return QVariant(AsStandard(o)->UnitSymbolDictionary()); }},
     {"UGL_Conf_DescriptionTypes", TTypeKind::tkClass, "TQClass_UGL_Conf_DescriptionTypes", nullptr,
      [](const TObject* o) -> TObject* { return AsStandard(o)->UGL_Conf_DescriptionTypes(); }},
     {"ClassLanguage", TTypeKind::tkInteger, "Integer",
      [](const TObject* o) { return QVariant(AsStandard(o)->ClassLanguage()); }}})
QUARVO_CLASS_IMPL(TQClass_UGL_Conf_Standards)
QUARVO_CLASS_IMPL(TQClass_UGL_Conf)

namespace {

// These must equal the numbers given to RegisterQuarvoClass for TQClass_UGL_Conf,
// TQClass_UGL_Conf_ExtendedTransStyleSheets and TQClass_UGL_Conf_Properties. They serve to
// recognize or find a parent by class number instead of by C++ type.
constexpr quint16 ConfClass = 563;
constexpr quint16 ExtendedSheetsClass = 880;
constexpr quint16 PropertiesClass = 548;

// Replaces the content of the list, so names put in by a base class or an earlier call do not
// survive. The order of the arguments becomes the order of the list.
void SetNames(TStringList& AList, std::initializer_list<const char*> ANames) {
    AList.Clear();
    for (const char* name : ANames) AList.Add(QLatin1String(name));
}

// The standard collection frame: frame option 1 (or AFrameOption), the hint 3256, no minimum.
void ListOptions(TCollectionOptions& AOptions, TQ_QuarvoClass AItemClass, quint64 AFrameOption = 1,
                 quint16 AHint = 3256) {
    // Callers run the inherited GetCollectionClassInfo first, so these four values win over what
    // it set, and the other fields keep their inherited values.
    AOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(AFrameOption);
    AOptions.CollectionClass = AItemClass;
    AOptions.HintRes = AHint;
    AOptions.MinItemCount = 0;
}

// The automatic entry of the names when there are any, else the plain name.
QString NameOf(const TQClass_LocalizeStrings* ANames, const QString& APlainName) {
    // The number of entries decides, not their text: once there is one entry the plain name is no
    // longer consulted, whatever GetUIString returns.
    return ANames && ANames->Count() > 0 ? ANames->GetUIString(TResourceLanguage::gstr_automatic) : APlainName;
}

// Writes only while there is no localized entry at all, so existing translations are not
// overwritten and repeated calls do no harm to them. The plain name stays in its own slot. With no
// entries and the plain name "Sand", the automatic entry becomes "Sand"; with one entry already
// there, nothing changes.
void MigratePlainName(TQClass_LocalizeStrings* ANames, const QString& APlainName) {
    if (ANames && ANames->Count() == 0 && !APlainName.isEmpty())
        ANames->SetString(TResourceLanguage::gstr_automatic, APlainName);
}

// Puts two spaces after the bracket: 12 and "Sand" give "[12]  Sand". An empty name leaves the
// bracket followed by the two spaces.
QString Bracketed(quint16 AID, const QString& AName) {
    return QLatin1Char('[') + QString::number(AID) + QStringLiteral("]  ") + AName;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Version history

void TQClass_HistoryItem::InitProperties() {
    inherited::InitProperties();
    // The result of InitProperty decides whether a default is written; when it is false the slot
    // keeps what it holds. This way a new history item stamps itself with the current time and the
    // Windows user, and DoCommit needs to pass neither.
    if (InitProperty<TQ_PropertyDateTime>(1)) SetChangeDateTime(Now());
    if (InitProperty<TQ_PropertyString>(2)) SetUser(GetWindowsUserName());
}

QString TQClass_HistoryItem::GetUserClassName() const {
    // In this format mm is the month and nn the minutes, so the two must not be exchanged.
    return FormatDateTime(QStringLiteral("dd.mm.yyyy hh:nn:ss"), ChangeDateTime()) + QStringLiteral(" (") + User() +
           QLatin1Char(')');
}

void TQClass_HistoryItems::InitProperties() {
    inherited::InitProperties();
    // The item class is named here and again in GetCollectionClassInfo. In the collections of this
    // model both places name the same class, so a change of item type has to be made in both.
    LoadClassCollection(TQClass_HistoryItem::Class());
}

void TQClass_HistoryItems::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    // Passes 0 as the hint in place of the standard 3256.
    ListOptions(CollectionOptions, TQClass_HistoryItem::Class(), 1, 0);
}

void TQClass_VersionHistory::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitQuarvoClass(TQClass_HistoryItems::Class(), 2);
}

QString TQClass_VersionHistory::GetUserClassName() const {
    return GetText(11027);
}

// Hangs the history items directly under this node, without a node for the collection between
// them. Without a collection the loop condition fails at once and no nodes are made.
void TQClass_VersionHistory::TreeViewUI_CreateChildNodes() {
    const TQClass_HistoryItems* items = HistoryItems();
    for (int i = 0; items && i < items->Count(); ++i)
        if (TQ_Quarvo* item = items->CollectionItemClass(i)) TreeViewUI_AddChildClass(item);
}

// ---------------------------------------------------------------------------------------------------------------
// Properties and their links

void TQClass_UGL_Conf_Property::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyWord16>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    // The default delimiters are comma, hyphen and the two parentheses. When InitProperty returns
    // false, the stored delimiters remain, even if they are empty.
    if (InitProperty<TQ_PropertyString>(4)) SetDelimiters(QStringLiteral(",-()"));
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 5);
}

// Has to come after InitProperties, because the migration writes into the localized names created
// there in slot 5. If that object is missing, MigratePlainName does nothing.
void TQClass_UGL_Conf_Property::AfterInitProperties() {
    inherited::AfterInitProperties();
    MigratePlainName(Name_LocalizeStrings(), PlainName());
}

void TQClass_UGL_Conf_Property::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(5362);
}

QString TQClass_UGL_Conf_Property::Name() const {
    return NameOf(Name_LocalizeStrings(), PlainName());
}

QString TQClass_UGL_Conf_Property::GetUserClassName() const {
    return Bracketed(PropertyID(), Name());
}

// The plain name is not in this list. It reaches the export only as the localized entry that
// AfterInitProperties makes from it.
void TQClass_UGL_Conf_Property::GetJSONExportPropertyNames(TStringList& AList) const {
    SetNames(AList, {"PropertyID", "Dictionary", "Delimiters", "Name_LocalizeStrings"});
}

void TQClass_UGL_Conf_Properties::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_UGL_Conf_Property::Class());
}

QString TQClass_UGL_Conf_Properties::GetUserClassName() const {
    return GetText(1342);
}

void TQClass_UGL_Conf_Properties::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    ListOptions(CollectionOptions, TQClass_UGL_Conf_Property::Class());
}

// Gives null when the item is not a TQClass_UGL_Conf_Property, which is why the loops below test
// each result before using it.
TQClass_UGL_Conf_Property* TQClass_UGL_Conf_Properties::Property(int AIndex) const {
    return dynamic_cast<TQClass_UGL_Conf_Property*>(CollectionItemClass(AIndex));
}

// Searches from the front, so with duplicate numbers the first property wins. Null means that no
// property has the number, and callers have to expect it because links can name a number that does
// not exist.
TQClass_UGL_Conf_Property* TQClass_UGL_Conf_Properties::FindProperty(quint16 APropertyID) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_UGL_Conf_Property* property = Property(i); property && property->PropertyID() == APropertyID)
            return property;
    return nullptr;
}

// Appends to the list without clearing it, so the caller decides whether to start with an empty
// one. The entries are the property numbers as decimal text.
void TQClass_UGL_Conf_Properties::GetGUIDList(TStringList& List) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_UGL_Conf_Property* property = Property(i)) List.Add(QString::number(property->PropertyID()));
}

// Returns the number of the first property whose automatic name is "BGS Code", ignoring case. The
// result 0 means none was found, so a matching property numbered 0 could not be told from that.
quint16 TQClass_UGL_Conf_Properties::GetBGSCode() const {
    for (int i = 0; i < Count(); ++i) {
        const TQClass_UGL_Conf_Property* property = Property(i);
        if (!property) continue;
        const TQClass_LocalizeStrings* names = property->Name_LocalizeStrings();
        // Reads the localized entry directly and not through Name(), so a plain name that was not
        // migrated is not matched.
        const QString name = names ? names->GetString(TResourceLanguage::gstr_automatic) : QString();
        if (SameText(name, QStringLiteral("BGS Code"))) return property->PropertyID();
    }
    return 0;
}

void TQClass_UGL_Conf_PropertyLink::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyWord16>(1);
    InitProperty<TQ_PropertyByte>(2);
    InitProperty<TQ_PropertyByte>(3);
    // Only the two visibility flags get a default here, so a new link is visible for main layers
    // and sublayers alike. Slots 2 and 3 keep whatever InitProperty gives them.
    if (InitProperty<TQ_PropertyByte>(4)) SetMainVisible(true);
    if (InitProperty<TQ_PropertyByte>(5)) SetSubVisible(true);
}

void TQClass_UGL_Conf_PropertyLink::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(5370);
}

// The link stores just a number and looks the property up on each call, so a renamed property
// shows its new name at once. The result is null when the link has no suitable parent or when the
// number is unknown there.
TQClass_UGL_Conf_Property* TQClass_UGL_Conf_PropertyLink::UGL_Conf_Property() const {
    const auto* standard = GetParentClass<TQClass_UGL_Conf_Standard>();
    const TQClass_UGL_Conf_Properties* properties = standard ? standard->UGL_Conf_Properties() : nullptr;
    // The fallback covers a link that has no standard above it, or a standard without properties,
    // but does have a property collection on its parent chain. The static_cast relies on class
    // number 548 being registered for exactly this type.
    if (!properties) properties = static_cast<const TQClass_UGL_Conf_Properties*>(GetParentClass(PropertiesClass));
    return properties ? properties->FindProperty(PropertyID()) : nullptr;
}

QString TQClass_UGL_Conf_PropertyLink::GetUserClassName() const {
    // The number is shown even when the property can't be found: a link to 7 reads "[7]" without a
    // property and "[7] Colour" with one of that name. There is one space here, not the two that
    // Bracketed puts in.
    QString name = QLatin1Char('[') + QString::number(PropertyID()) + QLatin1Char(']');
    if (const TQClass_UGL_Conf_Property* property = UGL_Conf_Property()) name += QLatin1Char(' ') + property->Name();
    return name;
}

void TQClass_UGL_Conf_PropertyLink::GetJSONExportPropertyNames(TStringList& AList) const {
    SetNames(AList, {"PropertyID", "MainRequired", "SubRequired", "MainVisible", "SubVisible"});
}

void TQClass_UGL_Conf_PropertyLinks::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_UGL_Conf_PropertyLink::Class());
}

QString TQClass_UGL_Conf_PropertyLinks::GetUserClassName() const {
    return GetText(1342);
}

void TQClass_UGL_Conf_PropertyLinks::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    ListOptions(CollectionOptions, TQClass_UGL_Conf_PropertyLink::Class());
}

TQClass_UGL_Conf_PropertyLink* TQClass_UGL_Conf_PropertyLinks::PropertyLink(int AIndex) const {
    return dynamic_cast<TQClass_UGL_Conf_PropertyLink*>(CollectionItemClass(AIndex));
}

// As with FindProperty, the first match wins and null means that there is no link for the number.
TQClass_UGL_Conf_PropertyLink* TQClass_UGL_Conf_PropertyLinks::FindPropertyLink(quint16 APropertyID) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_UGL_Conf_PropertyLink* link = PropertyLink(i); link && link->PropertyID() == APropertyID)
            return link;
    return nullptr;
}

// Lists the numbers as the links hold them, without checking that the properties exist, and
// appends to what the list already contains.
void TQClass_UGL_Conf_PropertyLinks::GetPropertyIDList(TStringList& List) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_UGL_Conf_PropertyLink* link = PropertyLink(i)) List.Add(QString::number(link->PropertyID()));
}

// ---------------------------------------------------------------------------------------------------------------
// Mask headers and ground types

void TQClass_UGL_Conf_MaskHeader::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyWord16>(1);
    InitQuarvoClass(TQClass_MaskItem_Label::Class(), 2);
}

void TQClass_UGL_Conf_MaskHeader::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(5366);
}

TQClass_MaskItem_Label* TQClass_UGL_Conf_MaskHeader::MaskItem_Label() const {
    // The index must stay the slot number that InitProperties gives the label.
    return GetObjectAs<TQClass_MaskItem_Label>(2);
}

QString TQClass_UGL_Conf_MaskHeader::GetUserClassName() const {
    const TQClass_MaskItem_Label* label = MaskItem_Label();
    const TQClass_LocalizeStrings* caption = label ? label->LabelLocalizeStrings() : nullptr;
    // A header without a label or without caption strings still gets its bracketed number,
    // followed by an empty name.
    return Bracketed(GUID(), caption ? caption->BuildUIString(TResourceLanguage::gstr_automatic, QString()) : QString());
}

void TQClass_UGL_Conf_MaskHeaders::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_UGL_Conf_MaskHeader::Class());
}

QString TQClass_UGL_Conf_MaskHeaders::GetUserClassName() const {
    return GetText(2574);
}

void TQClass_UGL_Conf_MaskHeaders::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    ListOptions(CollectionOptions, TQClass_UGL_Conf_MaskHeader::Class());
}

void TQClass_UGL_Conf_GroundType::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyWord16>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    // The second argument is the slot and the third a separate number: the links take slot 4 with
    // 1, the mask headers slot 7 with 2. The localized names in slot 6 are created without a third
    // argument.
    InitQuarvoClass(TQClass_UGL_Conf_PropertyLinks::Class(), 4, 1);
    InitProperty<TQ_PropertyString>(5);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 6);
    InitQuarvoClass(TQClass_UGL_Conf_MaskHeaders::Class(), 7, 2);
}

// Same migration as for a property, here into the localized names of slot 6.
void TQClass_UGL_Conf_GroundType::AfterInitProperties() {
    inherited::AfterInitProperties();
    MigratePlainName(Name_LocalizeStrings(), PlainName());
}

void TQClass_UGL_Conf_GroundType::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(5366);
    // The owner sets the help number of its link collection, so the collection has to exist before
    // InitHelp runs; if it does not, the step is skipped.
    if (TQClass_UGL_Conf_PropertyLinks* links = UGL_Conf_PropertyLinks()) links->SetHelpClassID(5368);
}

QString TQClass_UGL_Conf_GroundType::Name() const {
    return NameOf(Name_LocalizeStrings(), PlainName());
}

QString TQClass_UGL_Conf_GroundType::GetUserClassName() const {
    return Bracketed(GroundTypeID(), Name());
}

void TQClass_UGL_Conf_GroundType::GetJSONExportPropertyNames(TStringList& AList) const {
    SetNames(AList, {"GroundTypeID", "Code", "UGL_Conf_PropertyLinks", "Name_LocalizeStrings"});
}

void TQClass_UGL_Conf_GroundTypes::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_UGL_Conf_GroundType::Class());
}

QString TQClass_UGL_Conf_GroundTypes::GetUserClassName() const {
    return GetText(3950);
}

void TQClass_UGL_Conf_GroundTypes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    ListOptions(CollectionOptions, TQClass_UGL_Conf_GroundType::Class());
}

TQClass_UGL_Conf_GroundType* TQClass_UGL_Conf_GroundTypes::GroundType(int AIndex) const {
    return dynamic_cast<TQClass_UGL_Conf_GroundType*>(CollectionItemClass(AIndex));
}

// Refills the list with display names, each carrying its ground type as object, so a caller gets
// from a chosen text to the type without searching. The pointers are the items of this collection
// and must not be used after those are gone. Skipped items leave no gap, so a position in the list
// need not equal the index in the collection.
void TQClass_UGL_Conf_GroundTypes::AddIPItemNames(TStringList& List) const {
    List.Clear();
    for (int i = 0; i < Count(); ++i) {
        TQClass_UGL_Conf_GroundType* type = GroundType(i);
        if (!type) continue;
        const TQClass_LocalizeStrings* names = type->Name_LocalizeStrings();
        // Name() goes in as the fallback text of BuildIPString and is used directly when there are
        // no localized strings.
        List.AddObject(names ? names->BuildIPString(TResourceLanguage::gstr_automatic, type->Name()) : type->Name(),
                       type);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Style sheets, samples, description types and default macros

void TQClass_UGL_Conf_TransStyleSheet::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyMemo>(1);
}

// Ident 1 is the main-layer sheet; any other value gets the text of the sublayer sheet.
// GetImageIndex splits the same way.
QString TQClass_UGL_Conf_TransStyleSheet::GetUserClassName() const {
    return GetText(Ident() == 1 ? 2659 : 2660);
}

int TQClass_UGL_Conf_TransStyleSheet::GetImageIndex() const {
    return Ident() == 1 ? 43 : 44;
}

void TQClass_UGL_Conf_TransStyleSheet::GetJSONExportPropertyNames(TStringList& AList) const {
    SetNames(AList, {"Content"});
}

void TQClass_UGL_Conf_TransStyleSheets::InitProperties() {
    inherited::InitProperties();
    // The two sheets share one class and differ by the last argument, 1 and 2. The test Ident() ==
    // 1 in the sheet class depends on the main sheet having 1, so swapping the numbers would swap
    // texts and images.
    InitQuarvoClass(TQClass_UGL_Conf_TransStyleSheet::Class(), 1, 1);
    InitQuarvoClass(TQClass_UGL_Conf_TransStyleSheet::Class(), 2, 2);
    InitProperty<TQ_PropertyString>(3);
    InitProperty<TQ_PropertyString>(4);
    InitProperty<TQ_PropertyByte>(5);
}

// The class serves in two places. As an item of the extended collection it shows its own name, or
// text 1042 when that is empty. Elsewhere, including without a parent, it shows the fixed text
// 5850 even when a name is set.
QString TQClass_UGL_Conf_TransStyleSheets::GetUserClassName() const {
    if (ParentQuarvo && ParentQuarvo->QuarvoClassRegGUID() == ExtendedSheetsClass)
        return Name().isEmpty() ? GetText(1042) : Name();
    return GetText(5850);
}

void TQClass_UGL_Conf_TransStyleSheets::GetJSONExportPropertyNames(TStringList& AList) const {
    SetNames(AList, {"Name", "MacroName", "TranslateTRC", "MainLayerXSL", "SubLayerXSL"});
}

void TQClass_UGL_Conf_ExtendedTransStyleSheets::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_UGL_Conf_TransStyleSheets::Class());
}

QString TQClass_UGL_Conf_ExtendedTransStyleSheets::GetUserClassName() const {
    return GetText(4077);
}

void TQClass_UGL_Conf_ExtendedTransStyleSheets::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    // The frame option is 9 here and not the default 1; the hint stays at 3256.
    ListOptions(CollectionOptions, TQClass_UGL_Conf_TransStyleSheets::Class(), 9);
}

TQClass_UGL_Conf_TransStyleSheets* TQClass_UGL_Conf_ExtendedTransStyleSheets::Sheets(int AIndex) const {
    return dynamic_cast<TQClass_UGL_Conf_TransStyleSheets*>(CollectionItemClass(AIndex));
}

void TQClass_UGL_Conf_Samples::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
}

QString TQClass_UGL_Conf_Samples::GetUserClassName() const {
    return GetText(1069);
}

void TQClass_UGL_Conf_Samples::GetJSONExportPropertyNames(TStringList& AList) const {
    SetNames(AList, {"SampleTypes"});
}

void TQClass_UGL_Conf_DescriptionType::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    InitProperty<TQ_PropertyString>(4);
    if (InitProperty<TQ_PropertyInt16>(5)) SetTranslateTRC(9);
}

void TQClass_UGL_Conf_DescriptionType::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(10483);
}

QString TQClass_UGL_Conf_DescriptionType::GetUserClassName() const {
    return DescriptionTypeName().isEmpty() ? GetText(5684) : DescriptionTypeName();
}

void TQClass_UGL_Conf_DescriptionType::GetJSONExportPropertyNames(TStringList& AList) const {
    SetNames(AList, {"DescriptionTypeName", "DescriptionTypeStylesheetRef", "DescriptionTypeDataSourceMacro",
                     "BoreholeFullTextMacro", "TranslateTRC"});
}

// Checks the three required texts in order and reports only the first that is missing: with both
// name and style sheet reference empty, the message is 5604 and not 5605. On a failure here the
// configuration is not asked.
bool TQClass_UGL_Conf_DescriptionType::ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) {
    quint16 message = 0;
    if (DescriptionTypeName().isEmpty())
        message = 5604;
    else if (DescriptionTypeStylesheetRef().isEmpty())
        message = 5605;
    else if (DescriptionTypeDataSourceMacro().isEmpty())
        message = 5606;
    if (message != 0) {
        ValidInfo.IsValid = false;
        ValidInfo.ErrorMessage = GetText(message);
        return false;
    }
    // Once the required texts are present, the configuration above has the last word, and it is
    // asked about this object, not about AClass. A description type without a configuration on its
    // parent chain passes on its own checks alone.
    if (TQ_Quarvo* conf = GetParentClass(ConfClass)) return conf->ClassIsValid(this, ValidInfo);
    (void)AClass;
    return true;
}

// Joins the names of the standard and of the type with one space, so "Basic" in the standard "S1"
// gives "S1 Basic". Outside a standard the result is empty, not the bare type name.
QString TQClass_UGL_Conf_DescriptionType::DescriptionTypeFullName() const {
    const auto* standard = GetParentClass<TQClass_UGL_Conf_Standard>();
    return standard ? standard->Name() + QLatin1Char(' ') + DescriptionTypeName() : QString();
}

void TQClass_UGL_Conf_DescriptionTypes::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_UGL_Conf_DescriptionType::Class());
}

QString TQClass_UGL_Conf_DescriptionTypes::GetUserClassName() const {
    return GetText(5688);
}

void TQClass_UGL_Conf_DescriptionTypes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    // The hint 5688 is also the text number of the collection's display name.
    ListOptions(CollectionOptions, TQClass_UGL_Conf_DescriptionType::Class(), 1, 5688);
}

TQClass_UGL_Conf_DescriptionType* TQClass_UGL_Conf_DescriptionTypes::DescriptionType(int AIndex) const {
    return dynamic_cast<TQClass_UGL_Conf_DescriptionType*>(CollectionItemClass(AIndex));
}

void TQClass_UGL_Conf_DefaultMacro::InitProperties() {
    inherited::InitProperties();
    // The language is the key that FindMacro compares, so a new macro answers for 9 until another
    // language is set.
    if (InitProperty<TQ_PropertyInt16>(1)) SetTranslateLanguage(9);
    InitProperty<TQ_PropertyString>(2);
}

QString TQClass_UGL_Conf_DefaultMacro::GetUserClassName() const {
    // The cast turns a negative language into a large type number, -1 into 65535. Without the
    // global translation types the display name is empty.
    return GlobalTranslationTypes ? GlobalTranslationTypes->GetTypeName(quint16(TranslateLanguage())) : QString();
}

void TQClass_UGL_Conf_DefaultMacros::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_UGL_Conf_DefaultMacro::Class());
}

QString TQClass_UGL_Conf_DefaultMacros::GetUserClassName() const {
    return GetText(3301);
}

void TQClass_UGL_Conf_DefaultMacros::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    ListOptions(CollectionOptions, TQClass_UGL_Conf_DefaultMacro::Class());
    // Has to follow ListOptions and the inherited call so that neither can set it again. FindMacro
    // looks entries up by language, so position matters only between entries of the same language.
    CollectionOptions.OrderImportant = false;
}

// Needs an exact match and does not fall back to another language. An empty result can mean that
// there is no entry or that the entry's macro is empty, and with duplicates the first entry wins.
QString TQClass_UGL_Conf_DefaultMacros::FindMacro(qint16 TranslateLanguage) const {
    for (int i = 0; i < Count(); ++i)
        if (const auto* macro = dynamic_cast<const TQClass_UGL_Conf_DefaultMacro*>(CollectionItemClass(i));
            macro && macro->TranslateLanguage() == TranslateLanguage)
            return macro->FullTextMacro();
    return QString();
}

// ---------------------------------------------------------------------------------------------------------------
// Standards

void TQClass_UGL_Conf_Standard::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyWord16>(1);
    InitProperty<TQ_PropertyString>(2);
    InitQuarvoClass(TQClass_UGL_Conf_Properties::Class(), 3, 1);
    InitQuarvoClass(TQClass_UGL_Conf_GroundTypes::Class(), 4, 2);
    InitProperty<TQ_PropertyString>(5);
    InitQuarvoClass(TQClass_UGL_Conf_TransStyleSheets::Class(), 6, 3);
    // The last argument does not follow the slot number: the samples have slot 7 with 5, the
    // extended style sheets slot 8 with 4. Keep the two numberings apart when adding a part.
    InitQuarvoClass(TQClass_UGL_Conf_Samples::Class(), 7, 5);
    InitQuarvoClass(TQClass_UGL_Conf_ExtendedTransStyleSheets::Class(), 8, 4);
    InitProperty<TQ_PropertyString>(9);
    InitQuarvoClass(TQClass_UGL_Conf_DescriptionTypes::Class(), 10, 6);
    if (InitProperty<TQ_PropertyInt32>(11)) SetClassLanguage(9);
    InitQuarvoClass(TQClass_UGL_Conf_DefaultMacros::Class(), 12, 7);
}

// The standard gives help numbers to its direct parts and to the two sheets inside its own style
// sheets. The sheets in the extended collection do not get these numbers from here. Parts that are
// missing are skipped.
void TQClass_UGL_Conf_Standard::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(5358);
    if (auto* properties = UGL_Conf_Properties()) properties->SetHelpClassID(5360);
    if (auto* types = UGL_Conf_GroundTypes()) types->SetHelpClassID(5364);
    if (auto* sheets = UGL_Conf_TransStyleSheets()) {
        sheets->SetHelpClassID(5372);
        if (auto* main = sheets->MainLayerXSL()) main->SetHelpClassID(5374);
        if (auto* sub = sheets->SubLayerXSL()) sub->SetHelpClassID(5376);
    }
    if (auto* samples = UGL_Conf_Samples()) samples->SetHelpClassID(5616);
}

QString TQClass_UGL_Conf_Standard::GetUserClassName() const {
    return Bracketed(StandardID(), Name());
}

void TQClass_UGL_Conf_Standard::GetJSONExportPropertyNames(TStringList& AList) const {
    // Holds the same eleven names as the property table at the top, in a different order. The
    // default macros of slot 12 are in neither, so exporting them would take an entry in both
    // places.
    SetNames(AList, {"StandardID", "Name", "UGL_Conf_Properties", "UGL_Conf_GroundTypes", "UGL_Conf_TransStyleSheets",
                     "UGL_Conf_Samples", "UGL_Conf_ExtendedTransStyleSheets", "InterbeddedDictionary",
                     "UnitSymbolDictionary", "UGL_Conf_DescriptionTypes", "ClassLanguage"});
}

void TQClass_UGL_Conf_Standards::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_UGL_Conf_Standard::Class());
}

QString TQClass_UGL_Conf_Standards::GetUserClassName() const {
    return GetText(3953);
}

void TQClass_UGL_Conf_Standards::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    ListOptions(CollectionOptions, TQClass_UGL_Conf_Standard::Class());
}

TQClass_UGL_Conf_Standard* TQClass_UGL_Conf_Standards::Standard(int AIndex) const {
    return dynamic_cast<TQClass_UGL_Conf_Standard*>(CollectionItemClass(AIndex));
}

// Clears the list first and attaches the standard to its name as object. The names come without
// the bracketed number, so two standards of the same name can be told apart only by their objects.
void TQClass_UGL_Conf_Standards::AddItemNames(TStringList& AList) const {
    AList.Clear();
    for (int i = 0; i < Count(); ++i)
        if (TQClass_UGL_Conf_Standard* standard = Standard(i)) AList.AddObject(standard->Name(), standard);
}

// ---------------------------------------------------------------------------------------------------------------
// The configuration's object

TQClass_UGL_Conf::~TQClass_UGL_Conf() = default;

void TQClass_UGL_Conf::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_UGL_Conf_Standards::Class(), 1);
    InitQuarvoClass(TQClass_VersionHistory::Class(), 2);
}

// These members are not numbered properties, so they are set up here and copied by hand in
// AssignRuntime; a new one needs a line in both. Running this again replaces the style list with
// an empty one.
void TQClass_UGL_Conf::InitRuntime() {
    inherited::InitRuntime();
    WithOutStreamVersion = false;
    ConfDescriptor.clear();
    FUserTranslationStyles = std::make_unique<TStringList>();
}

void TQClass_UGL_Conf::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(5354);
    if (TQClass_UGL_Conf_Standards* standards = UGL_Conf_Standards()) standards->SetHelpClassID(5356);
}

void TQClass_UGL_Conf::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    const auto* source = dynamic_cast<const TQClass_UGL_Conf*>(Source);
    // A source of another class contributes only what the inherited call copies.
    if (!source) return;
    WithOutStreamVersion = source->WithOutStreamVersion;
    ConfDescriptor = source->ConfDescriptor;
    // Copies the content and not the pointer, so each configuration keeps its own list. If either
    // list is missing, the target stays as it is.
    if (FUserTranslationStyles && source->FUserTranslationStyles)
        FUserTranslationStyles->Assign(*source->FUserTranslationStyles);
}

QString TQClass_UGL_Conf::GetUserClassName() const {
    return GetText(3954);
}

// Shows only the standards; the version history gets no node here.
void TQClass_UGL_Conf::TreeViewUI_CreateChildNodes() {
    if (TQClass_UGL_Conf_Standards* standards = UGL_Conf_Standards()) TreeViewUI_AddChildClass(standards);
}

// Adds one history item per call and passes no values, because the item's own InitProperties
// supplies time and user. Without a history or its collection nothing is recorded and no error is
// raised.
void TQClass_UGL_Conf::DoCommit() {
    if (TQClass_VersionHistory* history = VersionHistory())
        if (TQClass_HistoryItems* items = history->HistoryItems()) items->AddClassToCollection<TQClass_HistoryItem>();
}

TQClass_UGL_Conf_Standard* TQClass_UGL_Conf::Standard(int AIndex) const {
    const TQClass_UGL_Conf_Standards* standards = UGL_Conf_Standards();
    return standards ? standards->Standard(AIndex) : nullptr;
}

// Gives 0 when there is no collection of standards, so a loop from 0 to this count simply does not
// run. Standard() returns null in the same case.
int TQClass_UGL_Conf::StandardCount() const {
    const TQClass_UGL_Conf_Standards* standards = UGL_Conf_Standards();
    return standards ? standards->Count() : 0;
}

} // namespace quarvo
