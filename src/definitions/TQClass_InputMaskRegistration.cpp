/*
 * Keeps a catalogue of input masks and, for each object type, a list of the masks it offers, and
 * loads mask files when they are needed. A mask is known by its descriptor: the catalogue item
 * describes it, the lists link it to object types, and LoadQuarvoMask turns it into an object held
 * in FLoadedInputMasks. Choosing starts in GetMaskNames, whose entries carry the descriptor in
 * brackets; PrepareSpecificMask and LoadQuarvoEditMask read it back from there. Loading and saving
 * the registration take a snapshot, from which SetUserRights restores and grants masks.
 * InitRuntime creates the objects behind the snapshot and the loaded masks, so it has to run
 * before either is used.
 */
#include "definitions/TQClass_InputMaskRegistration.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQuarvoStream.h"
#include "core/legacy/LegacyMasks.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "platform/Paths.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_InputMaskRegistrationItem)
QUARVO_CLASS_IMPL(TQClass_InputMaskRegistrationItems)
QUARVO_CLASS_IMPL(TQClass_InputMaskList)
QUARVO_CLASS_IMPL(TQClass_InputMaskLists)
QUARVO_CLASS_IMPL(TQClass_InputMaskRegistration)

namespace {

using enum TQuarvoMaskType;

// The class number of the registration, the parent of its items' catalogue.
constexpr quint16 InputMaskRegistrationClass = 936;
// The stored major version up to which a registration is one of the older generation.
constexpr int LastLegacyRegistrationMajor = 1;
// The flag bit of an older mask kind number.
constexpr qint32 LegacyKindFlag = 0x100;
// The frame option of the item collection: the search panel (bit 10).
constexpr TCollectionFrameOption ItemsFrameOption = TCollectionFrameOption::tcfb_SearchPanel;

const QString MaskFileExtension = QStringLiteral(".QBM");
const QString RegistrationFileName = QStringLiteral("MSKREG.SYS");

// A mask file is named by a plain file name: no folder, no way out of the system library folder.
bool IsPlainMaskDescriptor(const QString& ADescriptor) {
    // LoadQuarvoMask joins the descriptor directly to the library folder. GEN.1 passes; an empty
    // name, a name with either slash, or one with two dots in a row does not.
    return !ADescriptor.isEmpty() && !ADescriptor.contains(QLatin1Char('/')) &&
           !ADescriptor.contains(QLatin1Char('\\')) && !ADescriptor.contains(QStringLiteral(".."));
}

// The descriptor of an offered entry: the text between its last "[" and the "]" after it.
QString DescriptorOfEntry(const QString& AEntry) {
    // The last bracket counts because a display name may contain brackets itself: "Log [old]
    // [GEN1]" gives GEN1. Without an opening bracket the result is empty; without a closing one it
    // is the rest of the text.
    const qsizetype open = AEntry.lastIndexOf(QLatin1Char('['));
    if (open < 0) return QString();
    const qsizetype close = AEntry.indexOf(QLatin1Char(']'), open + 1);
    return AEntry.mid(open + 1, close < 0 ? -1 : close - open - 1);
}

// The current kind of an older kind number: bit 8 is a flag (removed first); with it a layer mask becomes a
// sub-layer mask and any other a primary mask.
void AssignLegacyKind(TQClass_InputMaskRegistrationItem& AItem, qint32 AKind) {
    // 0x102 is kind 2 with the flag and becomes a sub-layer mask; 0x103 is kind 3 with the flag
    // and becomes a primary filter mask. A kind outside 2 to 10 becomes general data.
    const bool flag = (AKind & LegacyKindFlag) != 0;
    TQuarvoMaskType type;
    switch (AKind & ~LegacyKindFlag) {
    case 2: type = qmaskt_LayerData; break;
    case 3: type = qmaskt_FilterData; break;
    case 4: type = qmaskt_GeneralDataWellDesign; break;
    case 5: type = qmaskt_GeneralDataLayerData; break;
    case 6: type = qmaskt_GridData; break;
    case 7: type = qmaskt_GraphicAttributes; break;
    case 8: type = qmaskt_Documents; break;
    case 9: type = qmaskt_GeneralDataDataSequence; break;
    case 10: type = qmaskt_GeneralDataPumpTest; break;
    default: type = qmaskt_GeneralData; break;
    }
    // A flagged layer mask changes its kind and is not made primary. Without the flag
    // IsPrimaryMask is not written, so the caller passes a new item, where it is still false.
    if (flag && type == qmaskt_LayerData)
        type = qmaskt_SubLayerData;
    else if (flag)
        AItem.SetIsPrimaryMask(true);
    AItem.SetMaskType(type);
}

// A right of the masks: Typ 4, the selector, Val "NAME=VALUE" with a name; the name upper-cased, the value -1 when
// it is not a number.
bool MaskRight(const TQClass_UserRight& ARight, const QString& ASelector, QString& AName, int& AValue) {
    // Tested before the value is split; on a false result AName and AValue keep what the caller
    // put in them.
    if (ARight.Typ() != 4 || !SameText(ARight.Sel(), ASelector)) return false;
    const QString val = ARight.Val();
    const qsizetype equals = val.indexOf(QLatin1Char('='));
    // Refuses a value without an equals sign (-1) as well as one with an empty name (0).
    if (equals <= 0) return false;
    AName = UpperCase(val.left(equals));
    // "gen1=0" gives GEN1 and 0. "gen1=x" gives -1, which is neither of the values that
    // SetUserRights acts on.
    AValue = StrToIntDef(val.mid(equals + 1), -1);
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Items

void TQClass_InputMaskRegistrationItem::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    if (InitProperty<TQ_PropertyByte>(3)) SetMaskType(qmaskt_GeneralData);
    if (InitProperty<TQ_PropertyByte>(4)) SetIsPrimaryMask(false);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 5);
    if (InitProperty<TQ_PropertyByte>(6)) SetIsMapsModuleMask(false);
}

void TQClass_InputMaskRegistrationItem::AfterInitProperties() {
    inherited::AfterInitProperties();
    // An item that holds only the plain name of property 2 gets it as its text for the automatic
    // language. The count is tested so that localized texts already present are not overwritten.
    const QString plain = GetPVString(2);
    TQClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    if (!plain.isEmpty() && names && names->Count() == 0) names->SetString(TResourceLanguage::gstr_automatic, plain);
}

int TQClass_InputMaskRegistrationItem::GetLanguageID() const {
    // The item cannot tell its language alone: the registration looks for the list that names its
    // descriptor. The const_cast only satisfies the parameter type, as the registration reads the
    // item through a const pointer. An item outside a registration gives -1.
    if (const TQ_Quarvo* registration = GetParentClass(InputMaskRegistrationClass))
        return registration->GetChildClassLanguageID(const_cast<TQClass_InputMaskRegistrationItem*>(this));
    return -1;
}

void TQClass_InputMaskRegistrationItem::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    // Replaces whatever the caller passed with a default record, without asking the base class.
    ClipboardInfo = TTG_ClipboardInfo();
}

bool TQClass_InputMaskRegistrationItem::CollectionCompareItemID(QString& ID) const {
    // The descriptor stands for the item's identity. The answer is true even when the descriptor
    // is empty.
    ID = Descriptor();
    return true;
}

TQClass_LocalizeStrings* TQClass_InputMaskRegistrationItem::DisplayName_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(5);
}

QString TQClass_InputMaskRegistrationItem::DisplayNameCLDefault() const {
    const TQClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    // Localized texts go before the plain name, which serves only as long as there are none.
    if (names && names->Count() > 0) return names->GetUIString(TResourceLanguage::gstr_automatic);
    return GetPVString(2);
}

QString TQClass_InputMaskRegistrationItem::DisplayNameIPLocalized() const {
    const TQClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    const QString fallback = DisplayNameCLDefault();
    return names ? names->BuildIPString(GetResourceLanguage(), fallback) : fallback;
}

void TQClass_InputMaskRegistrationItem::GetMaskTypeNamesAsList(TStringList& AList) {
    // The names are appended; AList is not cleared here, so a caller that wants only these passes
    // an empty list.
    for (const quint16 ident : {2142, 2164, 2656, 2171, 2762, 2155, 2298, 1136, 1980, 1981, 2857})
        AList.Add(GetText(ident));
}

void TQClass_InputMaskRegistrationItems::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_InputMaskRegistrationItem::Class());
}

QString TQClass_InputMaskRegistrationItems::GetUserClassName() const {
    return GetText(4130);
}

void TQClass_InputMaskRegistrationItems::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_InputMaskRegistrationItems::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_InputMaskRegistrationItem::Class();
    CollectionOptions.CollectionFrameOption = {ItemsFrameOption};
    CollectionOptions.OrderImportant = false;
}

TQClass_InputMaskRegistrationItem* TQClass_InputMaskRegistrationItems::Item(int AIndex) const {
    // An entry of another class gives null, which is why the loops over Count test every item
    // before they use it.
    return dynamic_cast<TQClass_InputMaskRegistrationItem*>(CollectionItemClass(AIndex));
}

// ---------------------------------------------------------------------------------------------------------------
// Lists

void TQClass_InputMaskList::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitQuarvoClass(TQClass_StringList::Class(), 2);
}

TQClass_StringList* TQClass_InputMaskList::MaskDescriptors() const {
    return GetObjectAs<TQClass_StringList>(2);
}

void TQClass_InputMaskLists::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_InputMaskList::Class());
}

void TQClass_InputMaskLists::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_InputMaskList::Class();
}

TQClass_InputMaskList* TQClass_InputMaskLists::List(int AIndex) const {
    return dynamic_cast<TQClass_InputMaskList*>(CollectionItemClass(AIndex));
}

// ---------------------------------------------------------------------------------------------------------------
// The registration

TQClass_InputMaskRegistration::~TQClass_InputMaskRegistration() = default;

void TQClass_InputMaskRegistration::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_InputMaskRegistrationItems::Class(), 1);
    InitQuarvoClass(TQClass_InputMaskLists::Class(), 2);
}

void TQClass_InputMaskRegistration::InitRuntime() {
    inherited::InitRuntime();
    // These objects are not among the numbered properties. LoadQuarvoClassFromStream ends by
    // writing the two snapshots, so they must exist before a registration is read.
    FLoadedInputMasks = CreateRuntimeClass(TQ_Quarvo::Class());
    FMaskInitRegistry = std::make_unique<TStringList>();
    FSavedRegistrationItems = CreateRuntimeClass<TQClass_InputMaskRegistrationItems>();
    FSavedMaskLists = CreateRuntimeClass<TQClass_InputMaskLists>();
    LastUsedMasks.fill(QString());
}

void TQClass_InputMaskRegistration::LoadQuarvoClassFromStream(TQuarvoStream& S) {
    quint16 oldStreamClassID = 0;
    const quint16 version = S.CheckStream(GetStmIdf(oldStreamClassID));
    // The low byte of the version is the major number: 0x0201 has major 1 and takes the older
    // path, 0x0002 has major 2 and takes the current one.
    if ((version & 0xFF) > LastLegacyRegistrationMajor)
        inherited::LoadQuarvoClassFromStream(S);
    else
        LoadLegacyRegistration(S);
    // Taken after either path, so a later RestoreRegistration returns to the state that was
    // loaded.
    SaveRegistration();
}

int TQClass_InputMaskRegistration::GetChildClassLanguageID(TQ_Quarvo* AClass) const {
    // Catalogue items and loaded masks are both resolved through their descriptor, so a mask and
    // its item get the same language.
    if (const auto* item = dynamic_cast<const TQClass_InputMaskRegistrationItem*>(AClass))
        return FindMaskTranslationID(item->Descriptor());
    if (const auto* mask = dynamic_cast<const TQClass_Mask*>(AClass)) return FindMaskTranslationID(mask->Descriptor());
    return inherited::GetChildClassLanguageID(AClass);
}

TSTMIdf TQClass_InputMaskRegistration::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_MSKREG, OldStreamClassID);
}

TQClass_InputMaskRegistrationItems* TQClass_InputMaskRegistration::RegistrationItems() const {
    return GetObjectAs<TQClass_InputMaskRegistrationItems>(1);
}

TQClass_InputMaskLists* TQClass_InputMaskRegistration::MaskLists() const {
    return GetObjectAs<TQClass_InputMaskLists>(2);
}

void TQClass_InputMaskRegistration::LoadLegacyRegistration(TQuarvoStream& S) {
    // the file starts with the older root's class number: the root reads the stream header again as its start
    S.SetPosition(0);
    // StreamStringMode is shared state that governs how strings are read, so it has to be set
    // before the reader starts.
    ScopedValue mode(StreamStringMode, quint8(0));
    TSReader reader(S);
    const std::unique_ptr<TLTO_MaskReg> legacy = GetAs<TLTO_MaskReg>(reader);
    // Thrown before the collections are emptied, so a stream without a usable root leaves the
    // present catalogue as it was.
    if (!legacy) throw EQuarvoError::CreateRes(1631, TQuarvoErrorCategorie::EC_IOError);
    TQClass_InputMaskRegistrationItems* items = RegistrationItems();
    TQClass_InputMaskLists* lists = MaskLists();
    // The loops below only append; without this the entries of an earlier load would remain beside
    // the new ones.
    items->FreeAll();
    lists->FreeAll();
    if (legacy->LTP_MaskTypes)
        for (TSObject* entry : legacy->LTP_MaskTypes->Items())
            if (const auto* mask = dynamic_cast<const TLTO_GenericDes*>(entry)) {
                auto* item = items->AddClassToCollection<TQClass_InputMaskRegistrationItem>();
                item->SetDescriptor(mask->Descriptor);
                item->DisplayName_LocalizeStrings()->SetupNew(mask->DisplayName);
                AssignLegacyKind(*item, mask->LT_Options);
            }
    if (legacy->LTP_MaskList)
        for (TSObject* entry : legacy->LTP_MaskList->Items())
            if (const auto* legacyList = dynamic_cast<const TLTO_MaskList*>(entry)) {
                auto* list = lists->AddClassToCollection<TQClass_InputMaskList>();
                list->SetDescriptor(legacyList->Gen_Desc);
                // An older list without masks still becomes a list with its descriptor, only an
                // empty one.
                if (legacyList->Masken) list->MaskDescriptors()->SetItems(*legacyList->Masken);
            }
}

// ---- the catalogue

TQClass_InputMaskRegistrationItem*
TQClass_InputMaskRegistration::GetRegistrationItemByDescriptor(const QString& ADescriptor) const {
    // The first match wins and case is ignored. The item stays the property of the collection, so
    // the pointer holds only until the item is removed.
    const TQClass_InputMaskRegistrationItems* items = RegistrationItems();
    for (int i = 0; items && i < items->Count(); ++i)
        if (TQClass_InputMaskRegistrationItem* item = items->Item(i); item && SameText(item->Descriptor(), ADescriptor))
            return item;
    return nullptr;
}

void TQClass_InputMaskRegistration::RemoveRegistrationItemByDescriptor(const QString& ADescriptor) {
    // Only the first match is freed, and any pointer to it becomes invalid. The mask lists may go
    // on naming the descriptor; GetMaskNames and GetCompareRegistrationItems skip names that have
    // no item.
    if (TQClass_InputMaskRegistrationItem* item = GetRegistrationItemByDescriptor(ADescriptor))
        RegistrationItems()->FreeI(item);
}

TQClass_InputMaskList* TQClass_InputMaskRegistration::FindMaskList(const QString& ASearchDescriptor) const {
    const TQClass_InputMaskLists* lists = MaskLists();
    for (int i = 0; lists && i < lists->Count(); ++i)
        if (TQClass_InputMaskList* list = lists->List(i); list && SameText(list->Descriptor(), ASearchDescriptor))
            return list;
    return nullptr;
}

bool TQClass_InputMaskRegistration::InputMaskListHasItem(const QString& AObjectTypeDesc,
                                                         const QString& AMaskDesc) const {
    const TQClass_InputMaskLists* lists = MaskLists();
    for (int i = 0; lists && i < lists->Count(); ++i)
        if (const TQClass_InputMaskList* list = lists->List(i); list && list->Descriptor() == AObjectTypeDesc)
            return list->MaskDescriptors()->HasString(AMaskDesc, true);
    return false;
}

void TQClass_InputMaskRegistration::AddToMaskLists(const QString& AObjectTypeDesc, const QString& AMaskDesc) {
    TQClass_InputMaskList* list = FindMaskList(AObjectTypeDesc);
    // The list of an object type is made when its first mask is added, so callers need not prepare
    // one.
    if (!list) {
        list = MaskLists()->AddClassToCollection<TQClass_InputMaskList>();
        list->SetDescriptor(AObjectTypeDesc);
    }
    // Tested first so that adding the same mask again does not list it twice.
    if (!list->MaskDescriptors()->HasString(AMaskDesc, true)) list->MaskDescriptors()->AddString(AMaskDesc);
}

void TQClass_InputMaskRegistration::DeleteFromMaskLists(const QString& AObjectTypeDesc, const QString& AMaskDesc) {
    TQClass_InputMaskList* list = FindMaskList(AObjectTypeDesc);
    if (!list) return;
    list->MaskDescriptors()->DeleteString(AMaskDesc, true);
    // The counterpart of the creation in AddToMaskLists: a list that loses its last mask is freed,
    // and FindMaskList then gives null for this object type.
    if (list->MaskDescriptors()->Count() == 0) MaskLists()->FreeI(list);
}

void TQClass_InputMaskRegistration::GetCompareRegistrationItems(const QString& AObjectTypeDesc,
                                                                TQ_Quarvo* AItems) const {
    const TQClass_InputMaskList* list = FindMaskList(AObjectTypeDesc);
    if (!list || !AItems) return;
    const TQClass_StringList* masks = list->MaskDescriptors();
    for (int i = 0; i < masks->Count(); ++i)
        if (const TQClass_InputMaskRegistrationItem* item = GetRegistrationItemByDescriptor(masks->GetString(i)))
            AItems->AddClassCopyToCollection(item);
}

QString TQClass_InputMaskRegistration::FindMaskLink(const QString& AMaskDesc) const {
    const TQClass_InputMaskLists* lists = MaskLists();
    for (int i = 0; lists && i < lists->Count(); ++i)
        if (const TQClass_InputMaskList* list = lists->List(i);
            list && list->MaskDescriptors()->HasString(AMaskDesc, true))
            return list->Descriptor();
    return QString();
}

int TQClass_InputMaskRegistration::FindMaskTranslationID(const QString& AMaskDesc) const {
    // Without a handler the answer is -1. With one, a mask that belongs to no list is passed on as
    // an empty object type, and the handler decides.
    if (!OnGLOBAL_ObjectTypeDefinitions_MaskTranslationID) return -1;
    return OnGLOBAL_ObjectTypeDefinitions_MaskTranslationID(FindMaskLink(AMaskDesc));
}

// ---- loaded masks

TQClass_Mask* TQClass_InputMaskRegistration::FindLoadQuarvoMask(const QString& AMaskDesc) const {
    for (TQ_Object* item : FLoadedInputMasks->Items())
        if (auto* mask = dynamic_cast<TQClass_Mask*>(item); mask && SameText(mask->Descriptor(), AMaskDesc))
            return mask;
    return nullptr;
}

TQClass_Mask* TQClass_InputMaskRegistration::LoadQuarvoMask(const QString& AMaskDesc) {
    // A file is read once and its mask then shared: every caller gets the same object until
    // UnloadQuarvoMask frees it.
    if (TQClass_Mask* loaded = FindLoadQuarvoMask(AMaskDesc)) return loaded;
    const QString fileName = SystemLibraryFolder() + AMaskDesc + MaskFileExtension;
    // Tested after the search among the loaded masks and before any file access. The file name is
    // built earlier because both error messages show it.
    if (!IsPlainMaskDescriptor(AMaskDesc)) {
        // refused as a missing file is reported by the class-file reader
        try {
            throw EQuarvoError::CreateResFmt(3692, {fileName});
        } catch (const std::exception& E) {
            ReRaiseWithMessageRes(E, 2, 1686, {fileName}, TQuarvoErrorCategorie::EC_IOError, -1);
        }
    }
    auto mask = CreateRuntime<TQClass_Mask>(this);
    mask->SetDescriptor(AMaskDesc);
    mask->LoadQuarvoClassFromFile(fileName, true);
    // Set once more after the load: whatever the file brought along, the mask must answer to the
    // name asked for, or FindLoadQuarvoMask would miss it and the file would be read again.
    mask->SetDescriptor(AMaskDesc);
    // The kind comes from the catalogue. A mask without an item can still be loaded and keeps the
    // kind it has.
    if (const TQClass_InputMaskRegistrationItem* item = GetRegistrationItemByDescriptor(AMaskDesc))
        mask->MaskType = item->MaskType();
    // Taken before the move, after which the local owner no longer holds the mask. An exception up
    // to here leaves FLoadedInputMasks unchanged.
    TQClass_Mask* result = mask.get();
    FLoadedInputMasks->Insert(std::move(mask));
    // Set after the insertion, so the mask has the registration as its parent and not the
    // container that owns it.
    result->ParentQuarvo = this;
    return result;
}

TQClass_Mask* TQClass_InputMaskRegistration::TryLoadQuarvoMask(TQuarvoMaskType AMaskType, const QString& AMaskDesc) {
    TQClass_Mask* mask = LoadQuarvoMask(AMaskDesc);
    // Reached only when the load succeeded; an exception passes to the caller and leaves the
    // earlier choice in place.
    SetLastUsedMask(AMaskType, AMaskDesc);
    return mask;
}

void TQClass_InputMaskRegistration::UnloadQuarvoMask(const QString& AMaskDesc) {
    // Frees the mask, so pointers handed out by earlier loads become invalid. Its entry in
    // LastUsedMasks stays, but LoadQuarvoEditMask also asks whether that mask is still loaded.
    if (TQClass_Mask* mask = FindLoadQuarvoMask(AMaskDesc)) FLoadedInputMasks->FreeI(mask);
}

TQClass_Mask* TQClass_InputMaskRegistration::TryLoadGridMask(const QString& AGridDesc) {
    const TQClass_InputMaskList* list = FindMaskList(AGridDesc);
    if (!list || list->MaskDescriptors()->Count() == 0) return nullptr;
    try {
        // Only the first mask of the list is tried. A failed load gives null, just like a missing
        // or empty list, so the caller cannot tell them apart.
        return TryLoadQuarvoMask(qmaskt_GridData, list->MaskDescriptors()->GetString(0));
    } catch (const std::exception&) {
        return nullptr;
    }
}

QString TQClass_InputMaskRegistration::LastUsedMask(TQuarvoMaskType AMaskType) const {
    const size_t kind = size_t(AMaskType);
    // A kind beyond the array gives an empty text, and SetLastUsedMask ignores it in the same way.
    return kind < LastUsedMasks.size() ? LastUsedMasks[kind] : QString();
}

void TQClass_InputMaskRegistration::SetLastUsedMask(TQuarvoMaskType AMaskType, const QString& AMaskDesc) {
    const size_t kind = size_t(AMaskType);
    if (kind < LastUsedMasks.size()) LastUsedMasks[kind] = AMaskDesc;
}

// ---- choosing

void TQClass_InputMaskRegistration::GetMaskNames(const QString& ASearchDesc, TQuarvoMaskType AMaskType,
                                                 const QString& AInputCategory, TStringList& AList) {
    // Cleared before the search, so an object type without a list leaves no entries of an earlier
    // call.
    AList.Clear();
    const TQClass_InputMaskList* list = FindMaskList(ASearchDesc);
    if (!list) return;
    const TQClass_StringList* masks = list->MaskDescriptors();
    for (int i = 0; i < masks->Count(); ++i) {
        const QString descriptor = masks->GetString(i);
        const TQClass_InputMaskRegistrationItem* item = GetRegistrationItemByDescriptor(descriptor);
        // Skips descriptors that the catalogue no longer has, such as masks taken away by
        // SetUserRights, and masks of another kind.
        if (!item || item->MaskType() != AMaskType) continue;
        // The categories stand in the mask itself, so a filter loads each candidate and keeps it
        // loaded, and one unreadable file ends the method with an exception. An empty category
        // avoids the loading.
        if (!AInputCategory.isEmpty() && !LoadQuarvoMask(descriptor)->HasInputCategory(AInputCategory)) continue;
        // DescriptorOfEntry reads this form back, so the descriptor must stay in the last pair of
        // brackets: "Wells [GEN1]".
        AList.Add(item->DisplayNameIPLocalized() + QStringLiteral(" [") + descriptor + QLatin1Char(']'));
    }
}

TQClass_Mask* TQClass_InputMaskRegistration::PrepareSpecificMask(const QString& ASearchDesc,
                                                                 TQuarvoMaskType AMaskType,
                                                                 const QString& AInputCategory,
                                                                 TSpecificMaskOptions AOptions) {
    TStringList entries;
    try {
        GetMaskNames(ASearchDesc, AMaskType, AInputCategory, entries);
    } catch (const std::exception&) {
        // One failing candidate in the category filter discards the whole list here; the failures
        // handled further down cost only a single mask.
        return nullptr;
    }
    for (int i = 0; i < entries.Count(); ++i) {
        const QString descriptor = DescriptorOfEntry(entries.Strings(i));
        const TQClass_InputMaskRegistrationItem* item = GetRegistrationItemByDescriptor(descriptor);
        if (!item) continue;
        // The options add up: with both set a mask must be primary and belong to the maps module.
        // With none set the first entry that loads is taken.
        if (AOptions.Contains(TSpecificMaskOption::smo_Primary) && !item->IsPrimaryMask()) continue;
        if (AOptions.Contains(TSpecificMaskOption::smo_MapsModule) && !item->IsMapsModuleMask()) continue;
        try {
            // Also records the mask as the last used one of its kind, so a search through this
            // method changes what LastUsedMask returns.
            return TryLoadQuarvoMask(AMaskType, descriptor);
        } catch (const std::exception&) {
            // a mask that fails to load is passed over
        }
    }
    return nullptr;
}

int TQClass_InputMaskRegistration::PrimaryMaskFieldDecimals(const QString& ASearchDesc, const QString& AFieldName) {
    const TQClass_Mask* mask =
        PrepareSpecificMask(ASearchDesc, qmaskt_GeneralData, QString(), {TSpecificMaskOption::smo_Primary});
    const TQClass_MaskItem_Edit* edit = mask ? mask->FindItem_Edit(AFieldName) : nullptr;
    // 0 stands for several cases: no primary mask, no such field, a field that is not a real
    // number, or a real number with no decimals.
    if (!edit || edit->ValidationType() != TVAL_VType::VRealV) return 0;
    return edit->EditValidFloat()->MaxDecimals();
}

// Tries the sources in a fixed order and stops at the first that applies: the primary mask if
// asked for, the forced dialog, the last used mask while it is loaded, the mask remembered for the
// object type, and then either the dialog or, where none is allowed, a primary mask or the first
// entry. Null means that nothing was offered or nothing was selected. Errors from building the
// entries or loading a remembered or first mask pass to the caller.
TQClass_Mask* TQClass_InputMaskRegistration::LoadQuarvoEditMask(const QString& ASearchDesc,
                                                                TQuarvoMaskType AMaskType,
                                                                TMaskSelectionOptions AOptions, bool& AChanged) {
    using enum TMaskSelectionOption;
    AChanged = false;
    // Noted before anything is loaded, because TryLoadQuarvoMask overwrites the last used mask;
    // finish compares against this value to detect a change.
    const QString lastUsed = LastUsedMask(AMaskType);
    // The input category handler runs after this line, so finish also notices an edit dimension
    // that changes during the call.
    const int editDimension = EditDimension;
    QString category, categoryName;
    // Without a handler the category stays empty and GetMaskNames filters by kind alone.
    if (OnGetInputCategory) OnGetInputCategory(this, category, categoryName);

    // the last step of every attempt that produced a mask
    const auto finish = [&](TQClass_Mask* AMask) {
        if (!AMask) return AMask;
        // Only ever sets the flag, so the true of the forced dialog remains even if the same mask
        // is selected again.
        if (!SameText(AMask->Descriptor(), lastUsed) || EditDimension != editDimension) AChanged = true;
        SetLastUsedMask(AMaskType, AMask->Descriptor());
        PutIniMask(ASearchDesc, LastUsedMask(AMaskType), AMaskType);
        return AMask;
    };
    const auto select = [&](TStringList& AEntries) -> TQClass_Mask* {
        // Without a dialog handler nothing is selected. Finish then passes the null on and leaves
        // the remembered masks alone.
        return OnSelectInputMask ? OnSelectInputMask(this, AEntries, AMaskType, categoryName) : nullptr;
    };

    if (AMaskType == qmaskt_GeneralData && AOptions.Contains(mslop_AutoSelectPrimaryMask))
        if (TQClass_Mask* primary =
                PrepareSpecificMask(ASearchDesc, AMaskType, category, {TSpecificMaskOption::smo_Primary}))
            return finish(primary);

    TStringList entries;
    GetMaskNames(ASearchDesc, AMaskType, category, entries);
    // Sorting orders the dialog and also decides which mask is first in the last fallback.
    // PrepareSpecificMask builds its own entries and goes through them in list order.
    entries.Sort();
    // Accepts a descriptor only if it is among the entries on offer, so a remembered mask that was
    // removed or is of another kind is dropped. The result has the spelling of the entry.
    const auto findEntry = [&entries](const QString& ADescriptor) {
        for (int i = 0; i < entries.Count(); ++i)
            if (const QString descriptor = DescriptorOfEntry(entries.Strings(i)); SameText(descriptor, ADescriptor))
                return descriptor;
        return QString();
    };

    if (AOptions.Contains(mslop_ShowDialog)) {
        // Set before the dialog, so it is true even when the selection gives no mask.
        AChanged = true;
        return finish(select(entries));
    }
    // The last used mask is taken only while it is still loaded; it is not read from its file
    // again. Otherwise the search goes on with the remembered mask.
    if (const QString last = findEntry(lastUsed); !lastUsed.isEmpty() && !last.isEmpty())
        if (TQClass_Mask* loaded = FindLoadQuarvoMask(last)) return finish(loaded);
    if (const QString remembered = GetIniMask(ASearchDesc, AMaskType); !remembered.isEmpty())
        if (const QString entry = findEntry(remembered); !entry.isEmpty())
            return finish(TryLoadQuarvoMask(AMaskType, entry));
    if (!AOptions.Contains(mslop_AllowDialog)) {
        // Needed before the access to entry 0 below.
        if (entries.Count() == 0) return nullptr;
        if (TQClass_Mask* primary =
                PrepareSpecificMask(ASearchDesc, AMaskType, category, {TSpecificMaskOption::smo_Primary}))
            return finish(primary);
        // No primary mask could be loaded, so the first entry in sorted order is taken; if it
        // fails too, the exception reaches the caller.
        return finish(TryLoadQuarvoMask(AMaskType, DescriptorOfEntry(entries.Strings(0))));
    }
    return finish(select(entries));
}

TQClass_Mask* TQClass_InputMaskRegistration::LoadQuarvoEditMask(const QString& ASearchDesc,
                                                                TQuarvoMaskType AMaskType,
                                                                TMaskSelectionOptions AOptions) {
    bool changed = false;
    return LoadQuarvoEditMask(ASearchDesc, AMaskType, AOptions, changed);
}

bool TQClass_InputMaskRegistration::SelectNewQuarvoEditMask(const QString& ASearchDesc, TQuarvoMaskType AMaskType,
                                                            bool& AChanged, bool AForceDialog) {
    using enum TMaskSelectionOption;
    // With a forced dialog the user is asked at once; otherwise only if neither the last used nor
    // the remembered mask fits. A cancelled forced dialog gives false while AChanged is true.
    const TMaskSelectionOptions options = AForceDialog ? TMaskSelectionOptions{mslop_ShowDialog}
                                                       : TMaskSelectionOptions{mslop_AllowDialog};
    return LoadQuarvoEditMask(ASearchDesc, AMaskType, options, AChanged) != nullptr;
}

QString TQClass_InputMaskRegistration::GetIniMask(const QString& ASearchDesc, TQuarvoMaskType AMaskType) const {
    // The underscore keeps the sub-layer choice apart from the other kinds of the same object
    // type: WELL_ beside WELL. The other kinds share one key, and LoadQuarvoEditMask drops a
    // remembered mask that is not on offer for the kind asked for. PutIniMask must build the key
    // in the same way.
    const QString key = AMaskType == qmaskt_SubLayerData ? ASearchDesc + QLatin1Char('_') : ASearchDesc;
    return FMaskInitRegistry->Values(key);
}

void TQClass_InputMaskRegistration::PutIniMask(const QString& ASearchDesc, const QString& AMaskDesc,
                                               TQuarvoMaskType AMaskType) {
    const QString key = AMaskType == qmaskt_SubLayerData ? ASearchDesc + QLatin1Char('_') : ASearchDesc;
    FMaskInitRegistry->SetValues(key, AMaskDesc);
}

QString TQClass_InputMaskRegistration::GetCurrentMaskDisplayName(TQuarvoMaskType AMaskType) const {
    const TQClass_Mask* mask = FindLoadQuarvoMask(LastUsedMask(AMaskType));
    // The name comes from the loaded mask, so the result is empty when the last used mask is no
    // longer loaded.
    return mask ? mask->Name() : QString();
}

// ---- saving, snapshot and rights

void TQClass_InputMaskRegistration::SaveInputMaskRegistration(const QString& ADestinationFolder) {
    SaveQuarvoClassToFile(IncludeTrailingPathDelimiter(ADestinationFolder) + RegistrationFileName);
    // Follows the writing of the file, so an exception there leaves the earlier snapshot in place.
    SaveRegistration();
}

void TQClass_InputMaskRegistration::SaveRegistration() {
    // Both collections are copied together, since SetUserRights takes items and list entries from
    // the same snapshot.
    FSavedRegistrationItems->AssignClass(RegistrationItems());
    FSavedMaskLists->AssignClass(MaskLists());
}

void TQClass_InputMaskRegistration::RestoreRegistration() {
    // Changes made since the last SaveRegistration are lost, both in the catalogue and in the
    // lists.
    RegistrationItems()->AssignClass(FSavedRegistrationItems.get());
    MaskLists()->AssignClass(FSavedMaskLists.get());
}

void TQClass_InputMaskRegistration::SetUserRights(const TQClass_UserRights* ARights, const QString& ASelector) {
    // An empty selector starts again from the snapshot; a call with a selector builds on what
    // earlier calls left, so the empty one has to come first. It stands before the test for
    // rights, so a call without rights also brings the full registration back.
    if (ASelector.isEmpty()) RestoreRegistration();
    if (!ARights || ARights->Count() == 0) return;
    // Goes through all rights and hands on those with the wanted value, so it can run once for
    // removals and once for grants. Values other than 0 and 1 have no effect.
    const auto forEachMaskRight = [&](int AValue, const std::function<void(const QString&)>& AStep) {
        for (TQ_Object* object : ARights->Items()) {
            const auto* right = dynamic_cast<const TQClass_UserRight*>(object);
            QString name;
            int value = -1;
            if (right && MaskRight(*right, ASelector, name, value) && value == AValue) AStep(name);
        }
    };
    TQClass_InputMaskLists* lists = MaskLists();
    // Removals run before grants, so a mask named by both kinds of right ends up available.
    forEachMaskRight(0, [&](const QString& AName) {
        // Lists stay even when this empties them, because the grants below put a mask back only
        // into lists that still exist.
        for (int i = 0; i < lists->Count(); ++i)
            if (TQClass_InputMaskList* list = lists->List(i)) list->MaskDescriptors()->DeleteString(AName, false);
        RemoveRegistrationItemByDescriptor(AName);
    });
    forEachMaskRight(1, [&](const QString& AName) {
        // Grants draw on the snapshot, so a right for a mask that was not registered when it was
        // taken adds nothing to the catalogue.
        for (int i = 0; i < FSavedRegistrationItems->Count(); ++i)
            if (const TQClass_InputMaskRegistrationItem* saved = FSavedRegistrationItems->Item(i);
                saved && SameText(saved->Descriptor(), AName)) {
                RegistrationItems()->AddClassCopyToCollection(saved);
                break;
            }
        for (int i = 0; i < FSavedMaskLists->Count(); ++i) {
            const TQClass_InputMaskList* saved = FSavedMaskLists->List(i);
            if (!saved || !saved->MaskDescriptors()->HasString(AName, false)) continue;
            // The mask returns to each list that held it in the snapshot, provided the list is
            // still among the current ones; no list is created here.
            if (TQClass_InputMaskList* current = FindMaskList(saved->Descriptor()))
                current->MaskDescriptors()->AddString(AName);
        }
    });
}

} // namespace quarvo
