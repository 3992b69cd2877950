/*
 * Keeps two stocks joined by the descriptor: the registration items, with names, options,
 * delimiters and database settings, and the dictionaries loaded into memory. Loading builds a
 * dictionary from its file, lays the item's settings over it and passes it to AddLoadedDictionary.
 * FLoadedDictionaries owns the loaded objects while FLoadedByDescriptor holds plain pointers to
 * them, so both have to change together. The lookup by descriptor sees loaded dictionaries but
 * does not load one, so LoadStreamDictionary or CreateInMemDic has to run first. Changes to the
 * items reach the disk when the registration is saved.
 */
#include "definitions/TQClass_DictionaryRegistration.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoStreams.h"
#include "core/TQuarvoStream.h"
#include "core/legacy/LegacyDictionaries.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/TQAction.h"
#include "runtime/ui/QuarvoMsgDlg.h"

#include <QFileInfo>
#include <QSet>

namespace quarvo {

// The property names given here, "Descriptor", "DisplayName_LocalizeStrings" and
// "RegistrationItems", are repeated as texts in the GetJSONExportPropertyNames methods below. A
// renaming has to touch both places.
QUARVO_CLASS_IMPL(TQClass_DRI_DBOption)
QUARVO_CLASS_IMPL(TQClass_DRIL_LinkInfo)
QUARVO_CLASS_IMPL(TQClass_DictionaryRegistrationItemLocal)
QUARVO_CLASS_IMPL(TQClass_DictionaryRegistrationItemLocals)
QUARVO_CLASS_IMPL_EX(
    TQClass_DictionaryRegistrationItem, {},
    {{"Descriptor", TTypeKind::tkUString, "string",
      [](const TObject* o) {
          return QVariant(static_cast<const TQClass_DictionaryRegistrationItem*>(o)->Descriptor());
      }},
     {"DisplayName_LocalizeStrings", TTypeKind::tkClass, "TQClass_LocalizeStrings", nullptr,
      [](const TObject* o) -> TObject* {
          return static_cast<const TQClass_DictionaryRegistrationItem*>(o)->DisplayName_LocalizeStrings();
      }}})
QUARVO_CLASS_IMPL(TQClass_DictionaryRegistrationItems)
QUARVO_CLASS_IMPL_EX(TQClass_DictionaryRegistration, {},
                     {{"RegistrationItems", TTypeKind::tkClass, "TQClass_DictionaryRegistrationItems", nullptr,
                       [](const TObject* o) -> TObject* {
                           return static_cast<const TQClass_DictionaryRegistration*>(o)->RegistrationItems();
                       }}})

namespace {

// The class number by which the item collection finds the registration above it, see
// GetParentClass in the two delete methods of the collection.
constexpr quint16 DictionaryRegistrationClass = 930;

// Upper case makes the map of loaded dictionaries indifferent to case, as the search for
// registration items is: "sgzusa" and "SGZUSA" share one entry. Insert, lookup and removal must
// use the same key, or entries would be missed.
QString Key(const QString& ADescriptor) {
    return ADescriptor.toUpper();
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Database options, link information and the local part of an item

void TQClass_DRI_DBOption::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QQWhere::Class(), 1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
}

void TQClass_DRIL_LinkInfo::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyByte>(2);
}

void TQClass_DRIL_LinkInfo::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(11315);
}

QString TQClass_DRIL_LinkInfo::GetUserClassName() const {
    return GetText(10548);
}

QString TQClass_DRIL_LinkInfo::GetURL(const QString& ADicDesc, const QString& ACode) const {
    return LinkInfoBaseURL() + QStringLiteral("DictionaryItemInfo?Dictionary=") + ADicDesc + QStringLiteral("&Code=") +
           ACode;
}

TQClass_DictionaryRegistrationItemLocal::~TQClass_DictionaryRegistrationItemLocal() = default;

void TQClass_DictionaryRegistrationItemLocal::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_DRIL_LinkInfo::Class(), 1);
}

// The display names are a runtime object and not one of the properties set up in InitProperties.
// That is why AssignRuntime has to carry them over separately.
void TQClass_DictionaryRegistrationItemLocal::InitRuntime() {
    inherited::InitRuntime();
    FDisplayName_LocalizeStrings = CreateRuntime<TQClass_LocalizeStrings>(this);
}

void TQClass_DictionaryRegistrationItemLocal::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(11310);
}

// A source of another class adds nothing beyond the inherited part, because the cast then gives
// null.
void TQClass_DictionaryRegistrationItemLocal::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    const auto* source = dynamic_cast<const TQClass_DictionaryRegistrationItemLocal*>(Source);
    if (source && FDisplayName_LocalizeStrings && source->FDisplayName_LocalizeStrings)
        FDisplayName_LocalizeStrings->AssignClass(source->FDisplayName_LocalizeStrings.get());
}

// The name is empty as long as the runtime object with the display names does not exist.
QString TQClass_DictionaryRegistrationItemLocal::GetUserClassName() const {
    return FDisplayName_LocalizeStrings ? FDisplayName_LocalizeStrings->GetUIString(TResourceLanguage::gstr_automatic)
                                        : QString();
}

TSTMIdf TQClass_DictionaryRegistrationItemLocal::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_DicRegItemLocal, OldStreamClassID);
}

// ---------------------------------------------------------------------------------------------------------------
// Local options of all registered dictionaries

void TQClass_DictionaryRegistrationItemLocals::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_DictionaryRegistrationItemLocal::Class());
}

QString TQClass_DictionaryRegistrationItemLocals::GetUserClassName() const {
    return GetText(10547);
}

void TQClass_DictionaryRegistrationItemLocals::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_DictionaryRegistrationItemLocal::Class();
    CollectionOptions.HintRes = 10547;
    CollectionOptions.MinItemCount = 0;
}

TQClass_DictionaryRegistrationItemLocal* TQClass_DictionaryRegistrationItemLocals::Entry(int AIndex) const {
    return dynamic_cast<TQClass_DictionaryRegistrationItemLocal*>(CollectionItemClass(AIndex));
}

// Appends one local entry per registration item, in the same order; an item without a local part
// gets an empty entry. Entries already present are not cleared, so the positions agree with those
// of the registration just when the collection starts out empty and no item is skipped as null.
// Without a global registration nothing happens.
void TQClass_DictionaryRegistrationItemLocals::SetFromGlobalDicReg() {
    const TQClass_DictionaryRegistrationItems* Items =
        QuarvoDictionaryRegistration ? QuarvoDictionaryRegistration->RegistrationItems() : nullptr;
    for (int i = 0; Items && i < Items->Count(); ++i) {
        const TQClass_DictionaryRegistrationItem* Item = Items->Item(i);
        if (!Item) continue;
        if (const TQClass_DictionaryRegistrationItemLocal* Local = Item->DictionaryRegistrationItemLocal())
            AddClassCopyToCollection(Local);
        else
            AddClassToCollection<TQClass_DictionaryRegistrationItemLocal>();
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Registration item

TQClass_DictionaryRegistrationItem::~TQClass_DictionaryRegistrationItem() = default;

// The numbers are the slots by which the accessors reach the values; DisplayName_LocalizeStrings,
// for one, reads object 11. Changing a number here means changing its accessor too.
void TQClass_DictionaryRegistrationItem::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyWord32>(3);
    InitProperty<TQ_PropertyWord16>(4);
    InitProperty<TQ_PropertyString>(5);
    InitProperty<TQ_PropertyByte>(6);
    InitProperty<TQ_PropertyString>(7);
    InitProperty<TQ_PropertyString>(8);
    InitProperty<TQ_PropertyString>(9);
    InitProperty<TQ_PropertyString>(10);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 11);
    InitQuarvoClass(TQClass_DRI_DBOption::Class(), 12);
}

// The database state and the local part live in plain members outside the property slots. They
// start empty and are copied in AssignRuntime.
void TQClass_DictionaryRegistrationItem::InitRuntime() {
    inherited::InitRuntime();
    Dic_DatabaseSuccLoad = false;
    Dic_DatabaseLoadError.clear();
    Dic_DatabaseName.clear();
    Dic_UGLConfigDescriptor.clear();
    FLocal = CreateRuntime<TQClass_DictionaryRegistrationItemLocal>(this);
}

// Gives an item without localised names its plain display name as the automatic entry. Names that
// exist already are left alone, and an item without a name stays without an entry.
void TQClass_DictionaryRegistrationItem::AfterInitProperties() {
    inherited::AfterInitProperties();
    TQClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    const QString name = DisplayNameCLDefault();
    if (names && names->Count() == 0 && !name.isEmpty()) names->SetString(TResourceLanguage::gstr_automatic, name);
}

// Builds a dictionary that has the item's description but no codes. It is not entered among the
// loaded dictionaries; the caller owns it.
std::unique_ptr<TQClass_Dictionary> TQClass_DictionaryRegistrationItem::CreateDictionaryOfItem() const {
    auto dictionary = CreateRuntime<TQClass_Dictionary>();
    TQClass_DictionaryDescription& description = *dictionary->Description();
    description.SetDescriptor(Descriptor());
    description.SetDisplayName(DisplayNameCLDefault());
    description.SetOptions(Options());
    description.SetDefaultStandard(DefaultStandard());
    description.SetDelimiters(Delimiters());
    return dictionary;
}

// Copies what lies outside the properties: the state of the database load, the configuration
// descriptor and the local part. The display names of the local part are a separate runtime object
// and get their own assignment after it.
void TQClass_DictionaryRegistrationItem::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    const auto* source = dynamic_cast<const TQClass_DictionaryRegistrationItem*>(Source);
    if (!source) return;
    Dic_DatabaseSuccLoad = source->Dic_DatabaseSuccLoad;
    Dic_DatabaseLoadError = source->Dic_DatabaseLoadError;
    Dic_DatabaseName = source->Dic_DatabaseName;
    Dic_UGLConfigDescriptor = source->Dic_UGLConfigDescriptor;
    if (FLocal && source->FLocal) {
        FLocal->AssignClass(source->FLocal.get());
        FLocal->DisplayName_LocalizeStrings()->AssignClass(source->FLocal->DisplayName_LocalizeStrings());
    }
}

// Items read from a stream get their local part here. Items filled in code, from the older format
// or by AddRegistrationItem, call AddDRIL themselves.
void TQClass_DictionaryRegistrationItem::AfterLoad() {
    inherited::AfterLoad();
    AddDRIL();
}

void TQClass_DictionaryRegistrationItem::GetJSONExportPropertyNames(TStringList& AList) const {
    AList.Clear();
    AList.Add(QStringLiteral("Descriptor"));
    AList.Add(QStringLiteral("DisplayName_LocalizeStrings"));
}

TQClass_LocalizeStrings* TQClass_DictionaryRegistrationItem::DisplayName_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(11);
}

// The localised names go first; the plain DisplayName is the fallback for an item that has none.
QString TQClass_DictionaryRegistrationItem::DisplayNameCLDefault() const {
    const TQClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    if (names && names->Count() > 0) return names->GetUIString(TResourceLanguage::gstr_automatic);
    return DisplayName();
}

QString TQClass_DictionaryRegistrationItem::DisplayNameIPLocalized() const {
    const TQClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    return names ? names->BuildIPString(TResourceLanguage::gstr_automatic, DisplayNameCLDefault())
                 : DisplayNameCLDefault();
}

// Fills the local part from the optional file "<descriptor>.dril" in the system library folder and
// then from the item's own names. Descriptor and names must therefore be set before the call. A
// missing file is no error.
void TQClass_DictionaryRegistrationItem::AddDRIL() {
    if (!FLocal) return;
    const QString descriptor = Descriptor();
    // The descriptor becomes part of a file name. One that holds a slash, a backslash or ".." is
    // not used for this, so the path cannot lead out of the folder.
    if (!descriptor.isEmpty() && !descriptor.contains(QLatin1Char('/')) && !descriptor.contains(QLatin1Char('\\')) &&
        !descriptor.contains(QLatin1String(".."))) {
        const QString file = ResolveFileCase(SystemLibraryFolder() + descriptor + QStringLiteral(".dril"));
        if (!SystemLibraryFolder().isEmpty() && QFileInfo(file).isFile()) {
            try {
                FLocal->LoadQuarvoClassFromFile(file, true);
            } catch (const std::exception&) {
                // A local part that cannot be read stays empty: no link information.
            }
        }
    }
    // This runs after the file was read and whether or not there was one, so the names of the item
    // replace those from the file. An item without names gets its class name as the English entry.
    TQClass_LocalizeStrings& localNames = *FLocal->DisplayName_LocalizeStrings();
    const TQClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    if (!names || names->Count() == 0) {
        localNames.SetupNew(QString());
        localNames.SetString(TResourceLanguage::gstr_english, GetUserClassName());
    } else {
        localNames.AssignClass(names);
    }
}

void TQClass_DictionaryRegistrationItems::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_DictionaryRegistrationItem::Class());
}

QString TQClass_DictionaryRegistrationItems::GetUserClassName() const {
    return GetText(5531);
}

void TQClass_DictionaryRegistrationItems::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1033);
    CollectionOptions.CollectionClass = TQClass_DictionaryRegistrationItem::Class();
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
}

// The decision lies with the registration, which can ask whether the dictionary is in use. A
// collection that does not hang under a registration falls back to the inherited rule.
bool TQClass_DictionaryRegistrationItems::CanDeleteCollectionItem(TQ_Quarvo* Item, QString& MessageText) const {
    if (TQ_Quarvo* registration = GetParentClass(DictionaryRegistrationClass))
        return registration->CanDeleteCollectionItem(Item, MessageText);
    return inherited::CanDeleteCollectionItem(Item, MessageText);
}

// Without a registration above the collection nothing is done and ItemRemoved keeps the value it
// came with.
void TQClass_DictionaryRegistrationItems::BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) {
    if (TQ_Quarvo* registration = GetParentClass(DictionaryRegistrationClass))
        registration->BeforeDeleteCollectionItem(Item, ItemRemoved);
}

TQClass_DictionaryRegistrationItem* TQClass_DictionaryRegistrationItems::Item(int AIndex) const {
    return dynamic_cast<TQClass_DictionaryRegistrationItem*>(CollectionItemClass(AIndex));
}

// ---------------------------------------------------------------------------------------------------------------
// The registration: the interface of the tables

TQClass_Dictionary* TQClass_DictionaryRegistration::GetDictionaryByDescriptor(const QString& ADescriptor) const {
    // Gives null for a dictionary that is not loaded, even if it is registered. The pointer stays
    // owned by the registration and ends with UnLoadDictionary or when a dictionary with the same
    // descriptor is added.
    return FLoadedByDescriptor.value(Key(ADescriptor));
}

// Asks the registration item and not the loaded dictionary, so the answer is available before
// loading. An unregistered descriptor gives false.
bool TQClass_DictionaryRegistration::IsSEP3Dictionary(const QString& ADescriptor) const {
    const TQClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(ADescriptor);
    return item && item->IsSEP3();
}


// A negative number from the dictionary and a dictionary that is not loaded both come back as 0,
// so the caller cannot tell the two apart. AUseSubNumbering is set to false first and is thus
// defined in both cases.
int TQClass_DictionaryRegistration::TYPES_GetSampleTypeNumber(const QString& ADictionaryDesc, const QString& ATestType,
                                                              bool& AUseSubNumbering) const {
    AUseSubNumbering = false;
    const TQClass_Dictionary* dictionary = GetDictionaryByDescriptor(ADictionaryDesc);
    const int number = dictionary ? dictionary->TYPES_GetSampleTypeNumber(ATestType, AUseSubNumbering) : -1;
    return number < 0 ? 0 : number;
}

// ---------------------------------------------------------------------------------------------------------------
// The registration: its object, items and stream

TQClass_DictionaryRegistration::~TQClass_DictionaryRegistration() = default;

void TQClass_DictionaryRegistration::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_DictionaryRegistrationItems::Class(), 1);
}

TSTMIdf TQClass_DictionaryRegistration::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_DICREG, OldStreamClassID);
}

// The low byte of the version decides on the format: 0x0201 has the low byte 1 and is read as the
// older format, 0x0002 goes to the inherited loader.
void TQClass_DictionaryRegistration::LoadQuarvoClassFromStream(TQuarvoStream& S) {
    quint16 oldStreamClassID = 0;
    const quint16 version = S.CheckStream(GetStmIdf(oldStreamClassID));
    if ((version & 0xFF) > 1) {
        inherited::LoadQuarvoClassFromStream(S);
        return;
    }
    // The older format.
    const std::unique_ptr<TWBO_DicReg> legacy = ReadOlderRegistrationFile(S);
    // The present items are released before the old entries are looked at, so an old file without
    // a type list leaves an empty registration. Entries of another class are passed over.
    TQClass_DictionaryRegistrationItems& items = *RegistrationItems();
    items.FreeAll();
    if (!legacy->WBO_DicTypes) return;
    for (TSObject* entry : legacy->WBO_DicTypes->Items()) {
        const auto* type = dynamic_cast<const TWBO_DicType*>(entry);
        if (!type) continue;
        auto* item = items.AddClassToCollection<TQClass_DictionaryRegistrationItem>();
        item->SetDescriptor(type->Descriptor);
        item->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_automatic, type->DisplayName);
        item->SetOptions(quint32(type->DicOptions));
        item->SetDefaultStandard(type->Dic_DefLng);
        item->SetDelimiters(type->Dic_Char);
        item->SetIsDatabaseDictionary(type->Dic_ExtWB);
        item->SetDatabaseSource(type->Dic_ExtTab);
        item->SetDatabaseFieldCode(type->Dic_ExtTabCode);
        item->SetDatabaseFieldLong(type->Dic_ExtTabLong);
        item->SetDatabaseFieldNorm(type->Dic_ExtTabNorm);
        // This has to come after the descriptor and the names, because AddDRIL forms the file name
        // from the one and copies the other into the local part.
        item->AddDRIL();
    }
}

// Deletion is refused when the callback reports the dictionary as used, and MessageText then gives
// the reason. Without a callback, or for an object of another class, deletion is allowed and the
// message is empty.
bool TQClass_DictionaryRegistration::CanDeleteCollectionItem(TQ_Quarvo* Item, QString& MessageText) const {
    MessageText.clear();
    const auto* item = dynamic_cast<const TQClass_DictionaryRegistrationItem*>(Item);
    if (item && OnGLOBAL_MeasurementDescription_DictionaryUsed && OnGLOBAL_MeasurementDescription_DictionaryUsed(*item)) {
        MessageText = GetText(2059);
        return false;
    }
    return true;
}

// Removes the item, its dictionary file and the entry in the saved registration in one go, so the
// deletion is on disk when this returns. The order matters: the file name comes from the
// descriptor, which is gone once FreeI has released the item. ItemRemoved tells the caller that
// the item no longer exists and must not be removed again.
void TQClass_DictionaryRegistration::BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) {
    auto* item = dynamic_cast<TQClass_DictionaryRegistrationItem*>(Item);
    if (!item) return;
    const QString folder = SystemLibraryFolder();
    const QString file = DictionaryFileName(folder, item->Descriptor());
    if (!file.isEmpty() && QFileInfo(ResolveFileCase(file)).isFile()) TryDeleteFile(ResolveFileCase(file));
    RegistrationItems()->FreeI(item);
    ItemRemoved = true;
    SaveDictionaryRegistration(folder);
}

void TQClass_DictionaryRegistration::GetJSONExportPropertyNames(TStringList& AList) const {
    AList.Clear();
    AList.Add(QStringLiteral("RegistrationItems"));
}

TQClass_DictionaryRegistrationItems* TQClass_DictionaryRegistration::RegistrationItems() const {
    return GetObjectAs<TQClass_DictionaryRegistrationItems>(1);
}

// Searches the items in order and without regard to case; the first match wins and null means not
// registered. The item belongs to the collection, so the pointer does not outlast its removal.
TQClass_DictionaryRegistrationItem*
TQClass_DictionaryRegistration::GetRegistrationItemByDescriptor(const QString& ADescriptor) const {
    const TQClass_DictionaryRegistrationItems& items = *RegistrationItems();
    for (int i = 0; i < items.Count(); ++i)
        if (TQClass_DictionaryRegistrationItem* item = items.Item(i);
            item && item->Descriptor().compare(ADescriptor, Qt::CaseInsensitive) == 0)
            return item;
    return nullptr;
}

// Compares the plain DisplayName property and not the localised names that GetDictionaryName
// prefers.
TQClass_DictionaryRegistrationItem*
TQClass_DictionaryRegistration::GetRegistrationItemByDisplayName(const QString& AName) const {
    const TQClass_DictionaryRegistrationItems& items = *RegistrationItems();
    for (int i = 0; i < items.Count(); ++i)
        if (TQClass_DictionaryRegistrationItem* item = items.Item(i);
            item && item->DisplayName().compare(AName, Qt::CaseInsensitive) == 0)
            return item;
    return nullptr;
}

// Wraps the single name in a temporary set of names so that both overloads fill the item in the
// same place.
TQClass_DictionaryRegistrationItem* TQClass_DictionaryRegistration::AddRegistrationItem(
    const QString& ADescriptor, const QString& ADisplayName, const QString& ADelimiters, quint32 AOptions,
    quint16 AClassLanguage, const QString& AUGLConfigDescriptor) {
    auto names = CreateRoot<TQClass_LocalizeStrings>();
    names->SetupNew(ADisplayName);
    return AddRegistrationItem(ADescriptor, ADelimiters, AOptions, AClassLanguage, *names, AUGLConfigDescriptor);
}

// The descriptor is not checked for duplicates. Since the search returns the first match, a second
// item with the same descriptor would stay hidden behind the first; HasRegistrationItem can tell
// beforehand.
TQClass_DictionaryRegistrationItem* TQClass_DictionaryRegistration::AddRegistrationItem(
    const QString& ADescriptor, const QString& ADelimiters, quint32 AOptions, quint16 AClassLanguage,
    const TQClass_LocalizeStrings& ADisplayNames, const QString& AUGLConfigDescriptor) {
    auto* item = RegistrationItems()->AddClassToCollection<TQClass_DictionaryRegistrationItem>();
    item->SetDescriptor(ADescriptor);
    item->SetOptions(AOptions);
    item->SetDefaultStandard(AClassLanguage);
    item->SetDelimiters(ADelimiters);
    item->DisplayName_LocalizeStrings()->AssignClass(&ADisplayNames);
    item->Dic_UGLConfigDescriptor = AUGLConfigDescriptor;
    // Comes last because it reads the descriptor and the display names that were set above.
    item->AddDRIL();
    return item;
}

// Updates the item that has the same descriptor; if there is none, nothing happens and no item is
// added.
void TQClass_DictionaryRegistration::UpdateObjectRegistrationItem(const TQClass_DictionaryRegistrationItem& AItem) {
    if (TQClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(AItem.Descriptor()))
        item->AssignClass(&AItem);
}

// Drops the registration item alone. Unlike BeforeDeleteCollectionItem it leaves the dictionary
// file in place and does not save the registration.
void TQClass_DictionaryRegistration::RemoveRegistrationItemByDescriptor(const QString& ADescriptor) {
    if (TQClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(ADescriptor))
        RegistrationItems()->FreeI(item);
}

QString TQClass_DictionaryRegistration::GetDictionaryName(const QString& ADescriptor) const {
    const TQClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(ADescriptor);
    return item ? item->DisplayNameCLDefault() : QString();
}

QString TQClass_DictionaryRegistration::GetDictionaryNameIPLocalized(const QString& ADescriptor) const {
    const TQClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(ADescriptor);
    return item ? item->DisplayNameIPLocalized() : QString();
}

bool TQClass_DictionaryRegistration::IsKA4Dictionary(const QString& ADescriptor) const {
    const TQClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(ADescriptor);
    return item && item->IsKA4();
}

QString TQClass_DictionaryRegistration::DatabaseLoadError(const QString& ADescriptor) const {
    const TQClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(ADescriptor);
    return item ? item->Dic_DatabaseLoadError : QString();
}

// The entries read like "Colours [S3FARBE]" and carry the item as their object. These are borrowed
// pointers, so the list must not be used for them after an item was removed.
void TQClass_DictionaryRegistration::GetDictionaryNameDescList(TStringList& AList) const {
    const TQClass_DictionaryRegistrationItems& items = *RegistrationItems();
    for (int i = 0; i < items.Count(); ++i) {
        TQClass_DictionaryRegistrationItem* item = items.Item(i);
        AList.AddObject(item->DisplayNameCLDefault() + QStringLiteral(" [") + item->Descriptor() + QLatin1Char(']'),
                        item);
    }
}

QString TQClass_DictionaryRegistration::GetDictionary_ReloadTableStructureName(const QString& ADescriptor) const {
    const TQClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(ADescriptor);
    return item ? item->DRI_DBOption()->ReloadTableStructureName() : QString();
}

void TQClass_DictionaryRegistration::SortRegistrationItems() {
    RegistrationItems()->SortUpByValue(1, true);
}

// ---------------------------------------------------------------------------------------------------------------
// Loaded dictionaries

TQClass_Dictionary* TQClass_DictionaryRegistration::AddLoadedDictionary(std::unique_ptr<TQClass_Dictionary> ADictionary) {
    // The plain pointer is taken first because the move below empties ADictionary. An earlier
    // dictionary with this descriptor is unloaded before the new one goes in; done afterwards,
    // that step would remove the new entry. Pointers to the earlier dictionary are invalid from
    // then on.
    TQClass_Dictionary* dictionary = ADictionary.get();
    UnLoadDictionary(dictionary->Description()->Descriptor());
    FLoadedDictionaries.push_back(std::move(ADictionary));
    FLoadedByDescriptor.insert(Key(dictionary->Description()->Descriptor()), dictionary);
    return dictionary;
}

// A dictionary must be loaded to be usable. A registered one is refused if it comes from a
// database and its load left an error text; one without a registration item counts just if it is
// an in-memory dictionary.
bool TQClass_DictionaryRegistration::CanUseDictionary(const QString& ADescriptor) const {
    const TQClass_Dictionary* dictionary = GetDictionaryByDescriptor(ADescriptor);
    if (!dictionary) return false;
    if (const TQClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(ADescriptor))
        return !(item->IsDatabaseDictionary() && !item->Dic_DatabaseLoadError.isEmpty());
    return dictionary->Description()->IsInMem();
}

// The map entry goes first and the owning entry after it, which destroys the dictionary. Pointers
// obtained earlier are invalid afterwards. A descriptor that is not loaded is ignored.
void TQClass_DictionaryRegistration::UnLoadDictionary(const QString& ADescriptor) {
    TQClass_Dictionary* dictionary = FLoadedByDescriptor.take(Key(ADescriptor));
    if (!dictionary) return;
    std::erase_if(FLoadedDictionaries, [&](const auto& ALoaded) { return ALoaded.get() == dictionary; });
}

// Unloads the dictionaries whose items are marked as database dictionaries and forgets which
// database they came from. The items stay registered, and their load error text is not touched.
void TQClass_DictionaryRegistration::UnLoadDatabaseDictionaries() {
    const TQClass_DictionaryRegistrationItems& items = *RegistrationItems();
    for (int i = 0; i < items.Count(); ++i) {
        TQClass_DictionaryRegistrationItem* item = items.Item(i);
        if (!item->IsDatabaseDictionary()) continue;
        UnLoadDictionary(item->Descriptor());
        item->Dic_DatabaseName.clear();
    }
}

// Moves the descriptors whose source type is wanted out of AList and, if given, into ADetected.
// What stays in AList are the descriptors of other source types and those that are not registered.
void TQClass_DictionaryRegistration::DetectDictionaries(TStringList& AList, int ASourceTypes,
                                                        TStringList* ADetected) const {
    // Running backwards keeps the indexes of the entries still to be visited valid when one is
    // deleted. As a result ADetected receives its entries in reverse order.
    for (int i = AList.Count() - 1; i >= 0; --i) {
        const TQClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(AList[i]);
        if (!item) continue;
        // The types are bits: 1 for a plain file, 2 for a database, 4 for class XML. ASourceTypes
        // 5 thus takes both file formats and leaves database dictionaries in the list. The
        // database test goes first, so a database item counts as 2 whatever its file format says.
        const int source = item->IsDatabaseDictionary() ? 2 : (item->ClassXMLFormat() ? 4 : 1);
        if ((ASourceTypes & source) == 0) continue;
        if (ADetected) ADetected->Add(AList[i]);
        AList.Delete(i);
    }
}

// A registered dictionary of the table is listed just if it is loaded at the moment. Table names
// are compared without regard to case, and AList is added to, not cleared.
void TQClass_DictionaryRegistration::FindLoadedDBDictionaries(const QString& ATableName, TStringList& AList) const {
    const TQClass_DictionaryRegistrationItems& items = *RegistrationItems();
    for (int i = 0; i < items.Count(); ++i) {
        const TQClass_DictionaryRegistrationItem* item = items.Item(i);
        if (item->IsDatabaseDictionary() && item->DatabaseSource().compare(ATableName, Qt::CaseInsensitive) == 0 &&
            GetDictionaryByDescriptor(item->Descriptor()))
            AList.Add(item->Descriptor());
    }
}

// Builds a dictionary from lines of the form code, tab, long text and optionally tab, standard
// text, and enters it among the loaded ones in place of an earlier one. Nothing is written to a
// file and no registration item is made.
TQClass_Dictionary* TQClass_DictionaryRegistration::CreateInMemDic(const QString& ADescriptor, const QString& AName,
                                                                   quint16 AStandard, const TStringList& AItems) {
    UnLoadDictionary(ADescriptor);
    auto dictionary = CreateRuntime<TQClass_Dictionary>();
    TQClass_DictionaryDescription& description = *dictionary->Description();
    description.SetDescriptor(ADescriptor);
    description.SetDisplayName(AName);
    description.SetDefaultStandard(AStandard);
    TQClass_DictionaryCodes& codes = *dictionary->Codes();
    QSet<QString> usedCodes;
    QSet<QString> usedLongs;
    for (int i = 0; i < AItems.Count(); ++i) {
        const QStringList parts = AItems[i].split(QLatin1Char('\t'));
        // Lines without a code or a long text are skipped, and so is a code that came before: its
        // first line wins. The comparison respects case, so "a" and "A" are two codes.
        if (parts.size() < 2 || parts[0].isEmpty() || parts[1].isEmpty() || usedCodes.contains(parts[0])) continue;
        usedCodes.insert(parts[0]);
        QString longText = parts[1];
        // Keeps repeated long texts apart. The lines "1", tab, "Sand" and "2", tab, "Sand" give
        // "Sand" and "Sand [2]". The set stores the text without the suffix, so a third "Sand" is
        // recognised as well.
        if (usedLongs.contains(longText)) longText += QStringLiteral(" [") + parts[0] + QLatin1Char(']');
        usedLongs.insert(parts[1]);
        codes.CODE_Add(parts[0], longText, parts.size() > 2 ? parts[2] : QString());
    }
    // Has to wait until the codes are complete, and comes before the dictionary is handed out.
    codes.PrepareRuntimes();
    return AddLoadedDictionary(std::move(dictionary));
}

void TQClass_DictionaryRegistration::GetDefaultLongs(const QString& ADescriptor, TStringList& AList,
                                                     bool AAddEmptyEntry) const {
    // The empty entry is added even if the dictionary is not loaded, so the list then holds that
    // entry alone.
    if (AAddEmptyEntry) AList.Add(QString());
    if (const TQClass_Dictionary* dictionary = GetDictionaryByDescriptor(ADescriptor)) dictionary->GetDefaultLongs(AList);
}

// Collects the languages of the loaded dictionaries without repetition, in the order in which they
// turn up. Registered dictionaries that are not loaded do not contribute, and entries already in
// the list stay.
void TQClass_DictionaryRegistration::QOTEONLY_GetLanguageList(QVector<quint16>& AList) const {
    for (const auto& dictionary : FLoadedDictionaries)
        for (quint16 language : dictionary->Codes()->Languages)
            if (!AList.contains(language)) AList << language;
}

QString TQClass_DictionaryRegistration::GetDefaultNormText(const QString& ACode, const QString& ADictionaryDesc) const {
    const TQClass_Dictionary* dictionary = GetDictionaryByDescriptor(ADictionaryDesc);
    return dictionary ? dictionary->DefaultNormText(ACode) : QString();
}

bool TQClass_DictionaryRegistration::CODEIsMeasurementPointCode(const QString& ACode,
                                                                const QString& ADictionaryDesc) const {
    const TQClass_Dictionary* dictionary = GetDictionaryByDescriptor(ADictionaryDesc);
    return dictionary && dictionary->CODEIsMeasurementPointCode(ACode);
}

bool TQClass_DictionaryRegistration::CODEIsWellDesignPoint(const QString& ACode, const QString& ADictionaryDesc) const {
    const TQClass_Dictionary* dictionary = GetDictionaryByDescriptor(ADictionaryDesc);
    return dictionary && dictionary->CODEIsWellDesignPoint(ACode);
}

// ---------------------------------------------------------------------------------------------------------------
// Files

QString TQClass_DictionaryRegistration::DictionaryFileName(const QString& AFolder, const QString& ADescriptor) {
    // An empty result means that the descriptor cannot serve as a file name: it is blank or holds
    // a slash, a backslash or "..". Callers have to test for that. The folder is joined as it is
    // and must end with its separator: "lib/" and "SGZUSA" give "lib/SGZUSA.QSD".
    if (Trim(ADescriptor).isEmpty() || ADescriptor.contains(QLatin1Char('/')) ||
        ADescriptor.contains(QLatin1Char('\\')) || ADescriptor.contains(QLatin1String("..")))
        return QString();
    return AFolder + ADescriptor + QStringLiteral(".QSD");
}

void TQClass_DictionaryRegistration::SaveDictionaryRegistration(const QString& AFolder) {
    SaveQuarvoClassToFile(AFolder + QStringLiteral("DICREG.SYS"));
}

// Writes a loaded dictionary in the format named by its own description. A dictionary that is not
// loaded is passed over without an error, so returning normally is no proof that a file was
// written.
void TQClass_DictionaryRegistration::SaveDictionary(const QString& ADescriptor, const QString& AFolder) {
    TQClass_Dictionary* dictionary = GetDictionaryByDescriptor(ADescriptor);
    if (!dictionary) return;
    try {
        // The name is formed inside the try block so that an unusable descriptor is reported with
        // the same message and display name as a failed write.
        const QString file = DictionaryFileName(AFolder, ADescriptor);
        if (file.isEmpty()) throw EQuarvoError::CreateStr(QStringLiteral("IERR:DICFILENAME ") + ADescriptor);
        dictionary->LocalizeToStream();
        if (dictionary->Description()->ClassXMLFormat())
            dictionary->SaveToClassXMLFile(file);
        else
            dictionary->SaveQuarvoClassToFile(file);
    } catch (const std::exception& E) {
        ReRaiseWithMessageRes(E, 2, 1868, {dictionary->Description()->DisplayName()}, TQuarvoErrorCategorie::EC_Unknown,
                              -1);
    }
}

// Takes over files and registration items for the listed descriptors. The two are independent: a
// missing file does not stop the item from being copied, and a descriptor that the source has not
// registered still gets its file. The registration itself is not saved here.
void TQClass_DictionaryRegistration::CopyDictionariesByList(const TStringList& ADescriptors,
                                                            const TQClass_DictionaryRegistration* ASourceRegistration,
                                                            const QString& ASourceFolder, const QString& ADestFolder) {
    if (!ASourceRegistration) return;
    const bool progress = QAction != nullptr;
    if (progress) QAction->Start(QStringLiteral("Copy dictionary"), ADescriptors.Count());
    try {
        for (int i = 0; i < ADescriptors.Count(); ++i) {
            const QString descriptor = ADescriptors[i];
            if (progress) QAction->SetActionTxtInc(descriptor);
            const QString source = DictionaryFileName(ASourceFolder, descriptor);
            if (!source.isEmpty() && QFileInfo(ResolveFileCase(source)).isFile())
                CopyFileByMode(ResolveFileCase(source), DictionaryFileName(ADestFolder, descriptor), 0);
            const TQClass_DictionaryRegistrationItem* sourceItem =
                ASourceRegistration->GetRegistrationItemByDescriptor(descriptor);
            if (!sourceItem) continue;
            TQClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(descriptor);
            if (!item) {
                item = RegistrationItems()->AddClassToCollection<TQClass_DictionaryRegistrationItem>();
                // A new item gets the source values right away, so the database settings
                // remembered below are the source's own and putting them back changes nothing.
                item->AssignClass(sourceItem);
            }
            // For an item that was here already, the local database settings must survive the
            // assignment that follows. If the target reads table "T1" and the source "T2", the
            // item takes the other values of the source but keeps "T1" and its three field names.
            // They are put back just for a database dictionary whose source names a table.
            const QString table = item->DatabaseSource(), code = item->DatabaseFieldCode(),
                          longText = item->DatabaseFieldLong(), norm = item->DatabaseFieldNorm();
            item->AssignClass(sourceItem);
            if (item->IsDatabaseDictionary() && !sourceItem->DatabaseSource().isEmpty()) {
                item->SetDatabaseSource(table);
                item->SetDatabaseFieldCode(code);
                item->SetDatabaseFieldLong(longText);
                item->SetDatabaseFieldNorm(norm);
            }
        }
    } catch (...) {
        // The progress display has to be closed on failure too; the error then goes on to the
        // caller unchanged.
        if (progress) QAction->Stop();
        throw;
    }
    if (progress) QAction->Stop();
}

// Writes a new dictionary file without codes. Type 1 gets neither options nor delimiters; other
// types get the option value 560 and the delimiters passed in.
void TQClass_DictionaryRegistration::UGL_CreateDictionary(int AType, const QString& AFileName,
                                                          const QString& ADescriptor, const QString& AName,
                                                          const QString& ADelimiters, quint16 ALanguage) {
    auto dictionary = CreateRuntime<TQClass_Dictionary>();
    TQClass_DictionaryDescription& description = *dictionary->Description();
    description.SetDescriptor(ADescriptor);
    description.SetDisplayName(AName);
    description.SetDefaultStandard(ALanguage);
    description.SetOptions(AType == 1 ? 0 : 560);
    description.SetDelimiters(AType == 1 ? QString() : ADelimiters);
    dictionary->SaveQuarvoClassToFile(AFileName);
    // A loaded dictionary with this descriptor is now out of date. Without the unloading,
    // LoadStreamDictionary would go on returning it and would not read the new file.
    UnLoadDictionary(ADescriptor);
}

// Adjusts dictionaries in memory before a conversion and saves nothing. It reaches loaded
// dictionaries alone, so it has to run after they were loaded and again if one is loaded anew.
void TQClass_DictionaryRegistration::SEP3_PrepareDicsForConv() {
    static const struct {
        const char* Code;
        quint16 GraphicType;
    } GroundwaterCodes[] = {{"gw", 1},   {"gwf", 2},  {"gws", 3},  {"gwr", 4},
                            {"gwa", 11}, {"gwg", 12}, {"sik", 13}, {"ow", 14}};
    for (const char* descriptor : {"SGZUSA", "KEVZUSA", "LBZUSA"}) {
        TQClass_Dictionary* dictionary = GetDictionaryByDescriptor(QLatin1String(descriptor));
        if (!dictionary) continue;
        for (const auto& entry : GroundwaterCodes) {
            TQClass_DictionaryCode* code = dictionary->Codes()->FindCode(QLatin1String(entry.Code), false);
            if (!code) continue;
            // TRANSLATE_GroundWater accepts just codes of group 2 and returns the graphic type of
            // the definition; "gwf" thus draws as type 2 and "gwg" as type 12.
            code->SetSymbolLogGroup(2);
            // The default definition is checked before it is fetched, since it carries the graphic
            // type. If there is still none, the code gets its group alone.
            code->CodeDefs()->CheckDefaultItem();
            if (TQClass_DictionaryCodeDef* definition = code->CodeDefs()->DefaultCodeDef())
                definition->Graphic()->SetGraphicType(entry.GraphicType);
        }
    }
    if (TQClass_Dictionary* types = GetDictionaryByDescriptor(QStringLiteral("S3SART")))
        types->Codes()->CODE_DeleteCode(QStringLiteral("c"));
}

// Creates the missing dictionary files; an empty ADescriptor stands for the whole registration.
// Existing files are not overwritten, and an item whose descriptor cannot form a file name is
// skipped.
void TQClass_DictionaryRegistration::CreateEmptyFiles(const QString& AFolder, const QString& ADescriptor) {
    const TQClass_DictionaryRegistrationItems& items = *RegistrationItems();
    for (int i = 0; i < items.Count(); ++i) {
        const TQClass_DictionaryRegistrationItem& item = *items.Item(i);
        if (!ADescriptor.isEmpty() && item.Descriptor().compare(ADescriptor, Qt::CaseInsensitive) != 0) continue;
        const QString file = DictionaryFileName(AFolder, item.Descriptor());
        if (file.isEmpty() || QFileInfo(ResolveFileCase(file)).exists()) continue;
        auto dictionary = CreateRuntime<TQClass_Dictionary>();
        dictionary->PrepareEmptyDictionary(item.Descriptor(), item.DisplayNameCLDefault(), item.Delimiters(),
                                           item.Options(), item.DefaultStandard());
        dictionary->SaveQuarvoClassToFile(file);
    }
}

TQClass_DictionaryCodeDef* TQClass_DictionaryRegistration::SIGN_CalculateSingleSign(const QString& ACode,
                                                                                    const QString& ADictionaryDesc,
                                                                                    quint16 ALanguage,
                                                                                    TDrawSign& ASign,
                                                                                    bool& ATopDepthOnly) const {
    // The outputs are reset first, so a call without a result leaves an empty sign and not that of
    // an earlier call. The definition returned belongs to the dictionary and ends with it.
    // ATopDepthOnly comes from the code itself and is set even if the language has no definition.
    ASign.Reset();
    ATopDepthOnly = false;
    const TQClass_Dictionary* dictionary = ACode.isEmpty() ? nullptr : GetDictionaryByDescriptor(ADictionaryDesc);
    const TQClass_DictionaryCode* code = dictionary ? dictionary->Codes()->FindCode(ACode, false) : nullptr;
    if (!code) return nullptr;
    ATopDepthOnly = code->TranslateOptionTopDepthOnly();
    // Language 0 means the default standard of the dictionary.
    const quint16 language = ALanguage == 0 ? dictionary->Description()->DefaultStandard() : ALanguage;
    TQClass_DictionaryCodeDef* definition = code->CodeDefs()->FindCodeDef(language);
    if (definition) ASign = definition->Sign()->DrawSign();
    return definition;
}

// Removes the codes that are not known EPSG numbers from the loaded dictionary and then offers to
// save it. An empty list of known numbers ends the method at once; otherwise it would clear the
// whole dictionary.
void TQClass_DictionaryRegistration::EPSG_CheckDictionary(const QString& ADescriptor, const QString& AFolder,
                                                          const QList<int>& AEPSGCodes) {
    TQClass_Dictionary* dictionary = GetDictionaryByDescriptor(ADescriptor);
    if (!dictionary || AEPSGCodes.isEmpty()) return;
    const QSet<int> known(AEPSGCodes.begin(), AEPSGCodes.end());
    TQClass_DictionaryCodes& codes = *dictionary->Codes();
    QStringList removed;
    // Backwards, because AtFree shifts the codes behind the removed one. Prepending restores the
    // original order for the message.
    for (int i = codes.Count() - 1; i >= 0; --i) {
        const QString code = codes.Code(i)->Code();
        bool isNumber = false;
        const int number = code.trimmed().toInt(&isNumber);
        // With 4326 as a known number, "4326" and " 4326 " stay, while "abc" and an unknown number
        // go.
        if (isNumber && known.contains(number)) continue;
        removed.prepend(code);
        codes.AtFree(i);
    }
    if (removed.isEmpty()) return;
    // The list of languages is prepared again because the codes it was drawn from have changed.
    codes.PrepareLanguageList();
    QString list = removed.join(QStringLiteral(", "));
    // Limits the list in the question to 120 characters and three dots, so that many wrong entries
    // do not flood the dialog.
    if (list.size() > 120) list = list.left(120) + QStringLiteral("...");
    const QString question = QStringLiteral("The EPSG dictionary %1 contains invalid entries (%2). Those entries will "
                                            "be deleted. Do you want to save the corrected dictionary?")
                                 .arg(ADescriptor, list);
    // The answer decides about the file alone. The codes are gone from memory by now, whichever
    // button is chosen.
    if (MsgDlgButtons(question, GetText(1732), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes,
                      TMsgDlgType::mtConfirmation) == 6)
        SaveDictionary(ADescriptor, AFolder);
}

void TQClass_DictionaryRegistration::PrepareRussianGrammatik() {
    // Five endings come from four texts: the places 0 and 1 share text 9235.
    const quint16 endings[5] = {9235, 9235, 9236, 9237, 9238};
    for (int i = 0; i < 5; ++i) RussianEndings[i] = GetText(endings[i]);
    RussianSoftEnding = GetText(9234);
}

bool TQClass_DictionaryRegistration::HasRegistrationItem(const QString& ADescriptor) const {
    return GetRegistrationItemByDescriptor(ADescriptor) != nullptr;
}

// Returns the dictionary, reading its file if it is not loaded yet. Null means that there is
// nothing to read from a file: a blank or unusable descriptor, one that starts with "$", or a
// database dictionary. A file that fails to load is reported as an exception instead. A descriptor
// without a registration item can be loaded too and then keeps the settings of its file.
TQClass_Dictionary* TQClass_DictionaryRegistration::LoadStreamDictionary(const QString& ADescriptor) {
    if (Trim(ADescriptor).isEmpty()) return nullptr;
    // This test stands before the others so that in-memory and database dictionaries, which have
    // no file here, are still found once they are loaded.
    if (TQClass_Dictionary* loaded = GetDictionaryByDescriptor(ADescriptor)) return loaded;
    if (ADescriptor.startsWith(QLatin1Char('$'))) return nullptr;
    const TQClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(ADescriptor);
    if (item && item->IsDatabaseDictionary()) return nullptr;
    const QString file = DictionaryFileName(SystemLibraryFolder(), ADescriptor);
    if (file.isEmpty()) return nullptr;

    auto dictionary = CreateRuntime<TQClass_Dictionary>();
    try {
        const QString path = ResolveFileCase(file);
        if (item && item->ClassXMLFormat()) {
            try {
                dictionary->LoadFromClassXMLFile(path);
            } catch (const std::exception&) {
                // A file marked as class XML may still be in the other format, so that is tried
                // next. It starts with a new object, since the failed attempt may have left the
                // first one partly filled.
                dictionary = CreateRuntime<TQClass_Dictionary>();
                dictionary->LoadQuarvoClassFromFile(path, true);
            }
        } else {
            dictionary->LoadQuarvoClassFromFile(path, true);
        }
        TQClass_DictionaryDescription& description = *dictionary->Description();
        // The descriptor asked for replaces the one in the file. AddLoadedDictionary takes its key
        // from the description, so a different descriptor left in there would make the dictionary
        // impossible to find under the requested one.
        description.SetDescriptor(ADescriptor);
        if (item) {
            description.SetDisplayName(item->DisplayNameCLDefault());
            description.SetSystemOptions(item->Options());
            // The delimiters of the item count just for dictionaries with Dic_UGLDict; others keep
            // those from their file.
            if (item->Dic_UGLDict()) description.SetDelimiters(item->Delimiters());
        }
        // The sign and symbol libraries of the dictionary's standards are loaded with the sign registry.
    } catch (const std::exception& E) {
        ReRaiseWithMessageRes(E, 2, 1745, {ADescriptor}, TQuarvoErrorCategorie::EC_Unknown, -1);
    }
    TQClass_Dictionary* loaded = AddLoadedDictionary(std::move(dictionary));
    // The check has to follow the registration above, because EPSG_CheckDictionary and
    // SaveDictionary both fetch the dictionary by its descriptor. It runs when the file is read
    // and not on later calls, which return early.
    if (QuarvoObjectTypeDefinitions && QuarvoObjectTypeDefinitions->DICT_DictionaryIsEPSG(ADescriptor)) {
        QList<int> known;
        QuarvoObjectTypeDefinitions->VYRAGetAllEPGSCodes(known);
        EPSG_CheckDictionary(ADescriptor, SystemLibraryFolder(), known);
    }
    return loaded;
}

// ---- measurement data types

bool TQClass_DictionaryRegistration::DICT_GetIdentityColumnFacts(const QString& ADescriptor, QString& ADisplayName,
                                                                 int& ALongestLongText, bool& AUniqueDinCodes) const {
    // The outputs are cleared first, so false comes with an empty name, length 0 and no unique
    // codes. The longest text is measured in characters of the default long text and stays 0 for a
    // dictionary without codes.
    ADisplayName.clear();
    ALongestLongText = 0;
    AUniqueDinCodes = false;
    const TQClass_Dictionary* dictionary = GetDictionaryByDescriptor(ADescriptor);
    if (!dictionary) return false;
    ADisplayName = dictionary->Description()->DisplayName();
    const TQClass_DictionaryCodes& codes = *dictionary->Codes();
    for (int i = 0; i < codes.Count(); ++i)
        ALongestLongText = std::max(ALongestLongText, int(codes.Code(i)->DefaultLong().size()));
    // Uniqueness alone is not enough: a dictionary whose DIN codes are empty is reported as not
    // unique, so AUniqueDinCodes is true just when there are codes to tell entries apart.
    bool dinCodesEmpty = true;
    AUniqueDinCodes = dictionary->SEARCH_UniqueDinCodes(dinCodesEmpty) && !dinCodesEmpty;
    return true;
}

} // namespace quarvo
