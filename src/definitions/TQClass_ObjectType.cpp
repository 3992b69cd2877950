/*
 * Models an object type with its names, core tables, variables, input categories and version sets,
 * together with the collection that holds such types. Persistent data sits in numbered properties
 * created by InitProperties and fetched through typed accessors, while InitRuntime builds the
 * working objects that go with an instance. Where an object type sits in the tree decides its
 * appearance: below the definitions holder it shows its full editing structure, elsewhere a
 * reduced view. The collection passes deletions on to the definitions above it and applies changes
 * of tables and dictionaries to every object type it holds.
 */
#include "definitions/TQClass_ObjectType.h"

#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_ObjectTypeInputCategories.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "definitions/TQClass_ObjectTypeVersionOptionSets.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

namespace {

// The ancestor that answers for the language and for deletions. It is searched for upwards in the
// tree, so code using it has to cope with an object type that stands alone.
constexpr quint16 ObjectTypeDefinitionsClass = 951;
// The ancestor that marks the editing tree. It switches the displayed name, the child nodes and
// the frame.
constexpr quint16 ObjectTypeDefinitionsHolderClass = 1256;

// The result of CompareVersionText for "the first is lower".
constexpr int VersionLower = 0;

const TQClass_ObjectType* ObjectTypeOf(const TObject* O) {
    // An unchecked cast: the property table below registers its getters for TQClass_ObjectType,
    // and they may be called with such objects only.
    return static_cast<const TQClass_ObjectType*>(O);
}

void NoClipboard(TTG_ClipboardInfo& ClipboardInfo) {
    // All four fields are overwritten, and the callers skip the inherited version, so nothing of a
    // general clipboard setting remains.
    ClipboardInfo.ClipboardInfo = {};
    ClipboardInfo.ClassChangeMsg = 0;
    ClipboardInfo.ItemsChangeMsg = 0;
    ClipboardInfo.ItemClassName.clear();
}

// A localised text when the set holds any entry, else the plain text of older data.
QString LocalizedOrPlain(const TQClass_LocalizeStrings* ANames, const QString& APlain) {
    // The number of entries decides, not the resulting text: a set with entries wins even if it
    // yields an empty string.
    if (ANames && ANames->Count() > 0) return ANames->GetUIString(TResourceLanguage::gstr_automatic);
    return APlain;
}

} // namespace

// Publishes the properties by name. Plain values have a getter that returns a QVariant; contained
// objects have nullptr in that place and a second getter that returns the object. The names have
// to match those in GetJSONExportPropertyNames. Options is widened to 64 bits, so a set top bit
// does not turn the number negative.
QUARVO_CLASS_IMPL_EX(TQClass_ObjectType, {},
                     {{"Descriptor", TTypeKind::tkUString, "string",
                       [](const TObject* o) { return QVariant(ObjectTypeOf(o)->Descriptor()); }},
                      {"DisplayNameCLDefault", TTypeKind::tkUString, "string",
                       [](const TObject* o) { return QVariant(ObjectTypeOf(o)->DisplayNameCLDefault()); }},
                      {"Options", TTypeKind::tkInteger, "Cardinal",
                       [](const TObject* o) { return QVariant::fromValue(qint64(ObjectTypeOf(o)->Options())); }},
                      {"CoreTableNames", TTypeKind::tkClass, "TQClass_StringList", nullptr,
                       [](const TObject* o) -> TObject* { return ObjectTypeOf(o)->CoreTableNames(); }},
                      {"ObjectTypeVars", TTypeKind::tkClass, "TQClass_ObjectTypeVars", nullptr,
                       [](const TObject* o) -> TObject* { return ObjectTypeOf(o)->ObjectTypeVars(); }},
                      {"DisplayName_LocalizeStrings", TTypeKind::tkClass, "TQClass_LocalizeStrings", nullptr,
                       [](const TObject* o) -> TObject* { return ObjectTypeOf(o)->DisplayName_LocalizeStrings(); }},
                      {"ObjectTypeDictionaries", TTypeKind::tkClass, "TQClass_StringList", nullptr,
                       [](const TObject* o) -> TObject* { return ObjectTypeOf(o)->ObjectTypeDictionaries(); }},
                      {"LinkedObjectTypes", TTypeKind::tkClass, "TQClass_StringList", nullptr,
                       [](const TObject* o) -> TObject* { return ObjectTypeOf(o)->LinkedObjectTypes(); }},
                      {"VersionStr", TTypeKind::tkUString, "string",
                       [](const TObject* o) { return QVariant(ObjectTypeOf(o)->VersionStr()); }},
                      {"SystemDataTypes", TTypeKind::tkClass, "TQClass_StringList", nullptr,
                       [](const TObject* o) -> TObject* { return ObjectTypeOf(o)->SystemDataTypes(); }},
                      {"TRCList", TTypeKind::tkClass, "TQClass_IDList", nullptr,
                       [](const TObject* o) -> TObject* { return ObjectTypeOf(o)->TRCList(); }}})
QUARVO_CLASS_IMPL(TQFrame_ObjectTypeSystem)
QUARVO_CLASS_IMPL(TQClass_ObjectTypes)

// ---------------------------------------------------------------------------------------------------------------
// Groundwater calculations

TObjectTypeGWaterCalculation* TObjectTypeGWaterCalculations::FindCalculation(const QString& ATableDesciptor) const {
    // The comparison ignores case, and the first match is returned. The pointer refers to an entry
    // of this list and is not a copy.
    for (TObjectTypeGWaterCalculation* calculation : *this)
        if (SameText(calculation->TableDesciptor, ATableDesciptor)) return calculation;
    return nullptr;
}

QString TObjectTypeGWaterCalculations::GetGWSingleTableDesc() const {
    // A name is given only if the choice is unambiguous: with no calculation, or with two or more,
    // the result is empty.
    return Count() == 1 ? First()->TableDesciptor : QString();
}

// ---------------------------------------------------------------------------------------------------------------
// The object type

TQClass_ObjectType::~TQClass_ObjectType() = default;

// The numbers identify the properties and are repeated in the accessors, which also expect the
// class chosen here. The sequence has gaps at 7 and 11, so a new property must not simply be
// numbered by counting the lines.
void TQClass_ObjectType::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyWord32>(3);
    InitQuarvoClass(TQClass_StringList::Class(), 4);
    InitQuarvoClass(TQClass_ObjectTypeVars::Class(), 5);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 6);
    InitQuarvoClass(TQClass_ObjectTypeInputCategories::Class(), 8);
    InitQuarvoClass(TQClass_StringList::Class(), 9);
    InitQuarvoClass(TQClass_StringList::Class(), 10);
    InitQuarvoClass(TQClass_ObjectTypeVersionOptionSets::Class(), 12);
    if (InitProperty<TQ_PropertyByte>(13)) SetCanInstall(false);
    InitProperty<TQ_PropertyString>(14);
    InitQuarvoClass(TQClass_StringList::Class(), 15);
    InitQuarvoClass(TQClass_IDList::Class(), 16);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 17);
}

// Sets up what belongs to the running program and not to the numbered properties: the selected
// input category, the loaded structures and the masks. A repeated call starts again with fresh,
// empty objects, so anything loaded into them before is lost.
void TQClass_ObjectType::InitRuntime() {
    inherited::InitRuntime();
    DICSIGNLoaded = false;
    CurrentInputCategory.clear();
    SystemInputCategory = false;
    FSystemViewTableStructures = CreateRuntimeClass<TQClass_TableStructures>();
    FDerivativeTablesStructures = CreateRuntimeClass<TQClass_TableStructures>();
    FObjectTypeGWaterCalculations = std::make_unique<TObjectTypeGWaterCalculations>();
    FInputMasksRef = CreateRuntimeClass<TQClass_InputMasksRef>();
    FDataSequenceTypesHolder = CreateRuntimeClass<TQClass_DataSequenceTypesHolder>();
}

void TQClass_ObjectType::AfterInitProperties() {
    inherited::AfterInitProperties();
    const QString plain = GetPVString(2);
    TQClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    // Carries the plain name of older data over into the localised set. The test for an empty set
    // protects existing translations, and it also makes a second run harmless, since the set then
    // has an entry.
    if (!plain.isEmpty() && names && names->Count() == 0) names->SetString(TResourceLanguage::gstr_automatic, plain);
}

void TQClass_ObjectType::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(2199);
}

QString TQClass_ObjectType::GetUserClassName() const {
    QString name = DisplayNameCLDefault();
    // In the editing tree the descriptor is added to tell types of the same name apart: "Well"
    // with descriptor "WELL1" is shown as "Well[WELL1]". GetSortValue uses this text as well, so
    // the descriptor also orders equal names there.
    if (HasAsParent(ObjectTypeDefinitionsHolderClass)) name += EncloseInSquareBrackets(Descriptor());
    return name;
}

int TQClass_ObjectType::GetLanguageID() const {
    if (const TQ_Quarvo* definitions = GetParentClass(ObjectTypeDefinitionsClass))
        return definitions->GetChildClassLanguageID(const_cast<TQClass_ObjectType*>(this));
    // Without the definitions above it an object type has no language of its own to report, and -1
    // says so.
    return -1;
}

void TQClass_ObjectType::GetJSONExportPropertyNames(TStringList& AList) const {
    AList.Clear();
    // Every name here needs an entry in the property table at the registration of the class; a
    // renamed property has to be changed in both places.
    for (const char* name : {"Descriptor", "DisplayNameCLDefault", "Options", "CoreTableNames", "ObjectTypeVars",
                             "DisplayName_LocalizeStrings", "ObjectTypeDictionaries", "LinkedObjectTypes", "VersionStr",
                             "SystemDataTypes", "TRCList"})
        AList.Add(QLatin1String(name));
}

void TQClass_ObjectType::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboard(ClipboardInfo);
}

QVariant TQClass_ObjectType::GetSortValue() const {
    return QVariant(GetUserClassName());
}

bool TQClass_ObjectType::CollectionCompareItemID(QString& ID) const {
    // Two object types count as the same item if their descriptors agree, whatever their display
    // names are.
    ID = Descriptor();
    return true;
}

void TQClass_ObjectType::TreeViewUI_CreateChildNodes() {
    // In the editing tree the nodes are added even for empty lists, so that there is a place to
    // enter the first item. The return keeps the reduced view below from being added as well.
    if (HasAsParent(ObjectTypeDefinitionsHolderClass)) {
        TreeViewUI_AddChildNode(DisplayName_LocalizeStrings(), nullptr);
        TreeViewUI_AddChildNode(ObjectTypeVars(), nullptr);
        TreeViewUI_AddChildNode(CoreTableNames(), nullptr);
        TreeViewUI_AddChildNode(InputMasksRef(), nullptr);
        TreeViewUI_AddChildClass(InputCategories());
        TreeViewUI_AddChildClass(ObjectTypeVersionOptionSets());
        return;
    }
    // Outside the editing tree empty parts are left out; the variables are the exception and get
    // their node regardless.
    if (SystemViewTableStructures() && SystemViewTableStructures()->Count() > 0)
        TreeViewUI_AddChildClass(SystemViewTableStructures());
    TreeViewUI_AddChildNode(ObjectTypeVars(), nullptr);
    if (InputCategories() && InputCategories()->Count() > 0) TreeViewUI_AddChildClass(InputCategories());
    if (ObjectTypeVersionOptionSets() && ObjectTypeVersionOptionSets()->Count() > 0)
        TreeViewUI_AddChildClass(ObjectTypeVersionOptionSets());
}

TQ_QuarvoClass TQClass_ObjectType::GetFrameClass(TQ_Quarvo*) const {
    // In the editing tree of the definitions the object type gets its own editor, elsewhere the overview.
    if (HasAsParent(ObjectTypeDefinitionsHolderClass)) return Class();
    return TQFrame_ObjectTypeSystem::Class();
}

TQClass_StringList* TQClass_ObjectType::CoreTableNames() const {
    return GetObjectAs<TQClass_StringList>(4);
}

TQClass_ObjectTypeVars* TQClass_ObjectType::ObjectTypeVars() const {
    return GetObjectAs<TQClass_ObjectTypeVars>(5);
}

TQClass_LocalizeStrings* TQClass_ObjectType::DisplayName_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(6);
}

TQClass_ObjectTypeInputCategories* TQClass_ObjectType::InputCategories() const {
    return GetObjectAs<TQClass_ObjectTypeInputCategories>(8);
}

QString TQClass_ObjectType::GetInputCategoriesCodes() const {
    // The codes are put together by the categories themselves; without the list the result is an
    // empty text.
    const TQClass_ObjectTypeInputCategories* categories = InputCategories();
    return categories ? categories->InputCategoriesCodes() : QString();
}

TQClass_StringList* TQClass_ObjectType::ObjectTypeDictionaries() const {
    return GetObjectAs<TQClass_StringList>(9);
}

TQClass_StringList* TQClass_ObjectType::LinkedObjectTypes() const {
    return GetObjectAs<TQClass_StringList>(10);
}

TQClass_ObjectTypeVersionOptionSets* TQClass_ObjectType::ObjectTypeVersionOptionSets() const {
    return GetObjectAs<TQClass_ObjectTypeVersionOptionSets>(12);
}

TQClass_StringList* TQClass_ObjectType::SystemDataTypes() const {
    return GetObjectAs<TQClass_StringList>(15);
}

TQClass_IDList* TQClass_ObjectType::TRCList() const {
    return GetObjectAs<TQClass_IDList>(16);
}

TQClass_LocalizeStrings* TQClass_ObjectType::LinkInfo_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(17);
}

// The position of a caption is the number of its option bit, counted from 0. The entry for dynamic
// units is at index 6, the same number that RemoveDynamicUnits clears in property 3. Inserting or
// moving a caption would therefore label the wrong bits.
void TQClass_ObjectType::GetOptionList(TStringList& AList) {
    // The captions of the property frame, one per option bit; bit 1's closing parenthesis is missing in the frame
    // as well.
    static const char* const Captions[] = {
        "Veraltet-ignorieren: Quarvo-Systemobjektart (kann nicht verändert werden)",
        "SEP1-kompatible Objektart (unterstützt SEP1-Text Import",
        "Objektart wird beim 'Anlegen' angezeigt",
        "Objektart verlangt Verknüpfung zu anderen Objekten",
        "Objektart erlaubt Erstellung von Standardmessprogrammen",
        "Objektart für Attributierung von Grafikelementen",
        "Objektart enthält Dynamische Einheiten",
        "Objektart für Dokumentbeschreibung",
        "Objektart für mobile Endgeräte verfügbar",
    };
    AList.Clear();
    // The literals contain umlauts, so they are decoded as UTF-8 and not as Latin-1.
    for (const char* caption : Captions) AList.Add(QString::fromUtf8(caption));
}

QString TQClass_ObjectType::DisplayNameCLDefault() const {
    // Reads the localised set in property 6 first and the plain text in property 2 only when the
    // set is missing or empty.
    return LocalizedOrPlain(DisplayName_LocalizeStrings(), GetPVString(2));
}

QString TQClass_ObjectType::DisplayNameIPLocalized() const {
    const TQClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    // Worked out beforehand because it serves twice: as the text for a language without an entry
    // and as the result when there is no set.
    const QString fallback = DisplayNameCLDefault();
    return names ? names->BuildIPString(GetResourceLanguage(), fallback) : fallback;
}

QString TQClass_ObjectType::LinkInfo() const {
    // Follows the same rule as the default name, with the localised set in property 17 and the
    // plain text in property 14.
    return LocalizedOrPlain(LinkInfo_LocalizeStrings(), GetPVString(14));
}

QString TQClass_ObjectType::CurrentInputCategoryName() const {
    const TQClass_ObjectTypeInputCategories* categories = InputCategories();
    if (!categories) return QString();
    for (int i = 0; i < categories->Count(); ++i)
        if (const TQClass_ObjectTypeInputCategory* category = categories->Category(i);
            category && category->CategoryCode() == CurrentInputCategory)
            return category->CategoryName();
    return QString();
}

QString TQClass_ObjectType::VersionStr() const {
    const TQClass_ObjectTypeVersionOptionSets* sets = ObjectTypeVersionOptionSets();
    // An object type without version sets still reports a version, so comparisons such as
    // VersionIsLower always have a text to work with.
    return sets ? sets->GetLastVersionStr() : DefaultObjectTypeVersion.toString();
}

bool TQClass_ObjectType::VersionIsLower(const QString& AVersionStr) const {
    // The own version goes in first, which fixes the direction: own "1.2" against "1.3" gives
    // true, while equal or higher own versions give false.
    return CompareVersionText(VersionStr(), AVersionStr, true) == VersionLower;
}

bool TQClass_ObjectType::HasErrorSinceVersion(const QString& AVersionStr) const {
    const TQClass_ObjectTypeVersionOptionSets* sets = ObjectTypeVersionOptionSets();
    // Without version sets no error is known, and the answer is false.
    return sets && sets->HasError(AVersionStr);
}

void TQClass_ObjectType::PrepareVersionStrFromDB(const QString& AVersionStr) {
    if (TQClass_ObjectTypeVersionOptionSets* sets = ObjectTypeVersionOptionSets())
        sets->PrepareVersionStrFromDB(AVersionStr);
}

void TQClass_ObjectType::LoadDataSequenceTypes() {
    // The descriptor is the search key, so it has to be set before this call, and a changed
    // descriptor needs another load.
    if (FDataSequenceTypesHolder) FDataSequenceTypesHolder->LoadByObjecttypeDesc(Descriptor());
}

bool TQClass_ObjectType::CanUseMask(TQuarvoMaskType AMaskType) const {
    // Each object type has at most one usable kind of mask. Document descriptions take the
    // document mask and ordinary types the general one; a type for graphic attributes gets
    // neither, even if it is also marked as a document description.
    switch (AMaskType) {
    case TQuarvoMaskType::qmaskt_GeneralData:
        return !IsDocumentDescription() && !IsGraphicAttribute();
    case TQuarvoMaskType::qmaskt_Documents:
        return IsDocumentDescription() && !IsGraphicAttribute();
    default:
        return false;
    }
}

void TQClass_ObjectType::SetCoreTableDescriptors(const TStringList& Items) {
    // This and the following methods use the list without a null test; they depend on
    // InitProperties having created property 4.
    CoreTableNames()->SetItems(Items);
}

void TQClass_ObjectType::AddCoreTableDescriptor(const QString& AAddDescriptor) {
    CoreTableNames()->AddString(AAddDescriptor);
}

void TQClass_ObjectType::AddCoreTableDescriptorCondition(const QString& ASearchDescriptor,
                                                         const QString& AAddDescriptor) {
    // Adds the new table only to object types that already use the other one, which itself stays
    // in the list.
    if (CoreTableNames()->HasString(ASearchDescriptor, true)) AddCoreTableDescriptor(AAddDescriptor);
}

void TQClass_ObjectType::ReplaceCoreTableDescriptor(const QString& ASearchDescriptor,
                                                    const QString& AReplaceDescriptor) {
    CoreTableNames()->ReplaceString(ASearchDescriptor, AReplaceDescriptor, true);
}

void TQClass_ObjectType::DeleteCoreTableDescriptor(const QString& ADeleteDescriptor) {
    CoreTableNames()->DeleteString(ADeleteDescriptor, true);
}

// ---------------------------------------------------------------------------------------------------------------
// The collection

void TQClass_ObjectTypes::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_ObjectType::Class());
}

QString TQClass_ObjectTypes::GetUserClassName() const {
    return GetText(1982);
}

void TQClass_ObjectTypes::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    // The collection opts out of the clipboard in the same way as its items do.
    NoClipboard(ClipboardInfo);
}

void TQClass_ObjectTypes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_ObjectType::Class();
    // Assigned, not added, so the search panel is the single frame option left, whatever the
    // inherited call has set.
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_SearchPanel};
}

bool TQClass_ObjectTypes::CanDeleteCollectionItem(TQ_Quarvo* Item, QString& MessageText) const {
    // The definitions above decide first, as they can know of uses that this list does not see.
    // The inherited rule applies only to a collection outside such definitions.
    if (TQ_Quarvo* definitions = GetParentClass(ObjectTypeDefinitionsClass))
        return definitions->CanDeleteCollectionItem(Item, MessageText);
    return inherited::CanDeleteCollectionItem(Item, MessageText);
}

// Only passes the event upwards. ItemRemoved goes along by reference, so the definitions can
// change it for the caller; without them it keeps its value.
void TQClass_ObjectTypes::BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) {
    if (TQ_Quarvo* definitions = GetParentClass(ObjectTypeDefinitionsClass))
        definitions->BeforeDeleteCollectionItem(Item, ItemRemoved);
}

void TQClass_ObjectTypes::AfterDeleteCollectionItem(int ItemClassGUID) {
    // Completes the pair with BeforeDeleteCollectionItem: both events go to the same ancestor, and
    // both do nothing if it is absent.
    if (TQ_Quarvo* definitions = GetParentClass(ObjectTypeDefinitionsClass))
        definitions->AfterDeleteCollectionItem(ItemClassGUID);
}

TQClass_ObjectType* TQClass_ObjectTypes::ObjectType(int AIndex) const {
    // Null for an item that is no object type; the loops below skip such an item.
    return dynamic_cast<TQClass_ObjectType*>(CollectionItemClass(AIndex));
}

TQClass_ObjectType* TQClass_ObjectTypes::ObjectTypeByDescriptor(const QString& ADescriptor) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_ObjectType* objectType = ObjectType(i);
            objectType && SameText(objectType->Descriptor(), ADescriptor))
            return objectType;
    return nullptr;
}

void TQClass_ObjectTypes::SetTableDescs(const QString& AOldDesc, const QString& ANewDesc, bool AKeepOldReference) {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_ObjectType* objectType = ObjectType(i)) {
            if (AKeepOldReference)
                objectType->AddCoreTableDescriptor(ANewDesc);
            else
                objectType->ReplaceCoreTableDescriptor(AOldDesc, ANewDesc);
        }
}

void TQClass_ObjectTypes::DeleteTable(const QString& ATableDesc) {
    // Runs through the whole list without stopping at a hit, since a table can be a core table of
    // several object types.
    for (int i = 0; i < Count(); ++i)
        if (TQClass_ObjectType* objectType = ObjectType(i)) objectType->DeleteCoreTableDescriptor(ATableDesc);
}

void TQClass_ObjectTypes::ChangeDictionaryItemDescriptor(const QString& AOldDesc, const QString& ANewDesc) {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_ObjectType* objectType = ObjectType(i))
            objectType->ObjectTypeDictionaries()->ReplaceString(AOldDesc, ANewDesc, true);
}

void TQClass_ObjectTypes::RemoveDynamicUnits() {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_ObjectType* objectType = ObjectType(i)) objectType->SetItemOption(3, 6, false);
}

void TQClass_ObjectTypes::RemoveAllOTDictionaries() {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_ObjectType* objectType = ObjectType(i)) objectType->ObjectTypeDictionaries()->FreeAll();
}

void TQClass_ObjectTypes::RemoveCoreTableNames() {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_ObjectType* objectType = ObjectType(i)) objectType->CoreTableNames()->FreeAll();
}

} // namespace quarvo
