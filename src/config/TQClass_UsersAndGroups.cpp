#include "config/TQClass_UsersAndGroups.h"

#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoSystemHelpers.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoClassFiles.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQClass_StringList.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/QuarvoPasswordHash.h"

#include <QFileInfo>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_User)
QUARVO_CLASS_IMPL(TQClass_UserRef)
QUARVO_CLASS_IMPL(TQClass_UserList)
QUARVO_CLASS_IMPL(TQClass_UserGroup)
QUARVO_CLASS_IMPL(TQClass_Users)
QUARVO_CLASS_IMPL(TQClass_UserGroups)
QUARVO_CLASS_IMPL(TQClass_UsersAndGroups)
QUARVO_CLASS_IMPL(TQClass_UserRestrictions)

namespace {

// The nearest users and groups above the object; none when there is none.
TQClass_UsersAndGroups* EnclosingUsersAndGroups(const TQ_Quarvo* Obj) {
    return Obj->GetParentClass<TQClass_UsersAndGroups>();
}

// The child object at Index of a collection, as T; none for an item of another kind.
template <class T> T* ItemAs(const TQ_Quarvo* Collection, int Index) {
    return dynamic_cast<T*>(Collection->At(Index));
}

// The clipboard operations without those that copy users: copy, paste, replace and add from the clipboard.
void WithoutCopies(TTG_ClipboardInfo& ClipboardInfo) {
    using enum TClipInsertOption;
    ClipboardInfo.ClipboardInfo -= {tclpo_CopyClass, tclpo_PasteClass, tclpo_ReplaceItems, tclpo_AddItems};
}

TQClass_User* GlobalUser(const QString& AGUID) {
    return QuarvoUsersAndGroups ? QuarvoUsersAndGroups->Users()->UserByGUID(AGUID) : nullptr;
}

TQClass_UserGroup* GlobalGroup(const QString& AGUID) {
    return QuarvoUsersAndGroups ? QuarvoUsersAndGroups->UserGroups()->GroupByGUID(AGUID) : nullptr;
}

} // namespace

// ---- TQClass_User

void TQClass_User::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, NewGUIDText());
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    if (InitProperty<TQ_PropertyByte>(4)) SetPVBoolean(4, false);
    InitProperty<TQ_PropertyString>(5);
    InitProperty<TQ_PropertyString>(6);
}

QString TQClass_User::GetUserClassName() const {
    if (!DisplayName().isEmpty()) return DisplayName();
    if (!DesktopLogin().isEmpty()) return DesktopLogin();
    return GetText(1042);
}

void TQClass_User::BeforeTQStore() {
    inherited::BeforeTQStore();
    const QString stored = WebPassword();
    if (!stored.isEmpty() && !IsPasswordHash(stored)) SetPVString(6, HashPassword(stored));
}

void TQClass_User::GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const {
    inherited::GetClipboardInfo(ClipboardClass, ClipboardInfo);
    WithoutCopies(ClipboardInfo);
}

void TQClass_User::AfterUserAddCollectionItem() {
    inherited::AfterUserAddCollectionItem();
    SetPVString(1, NewGUIDText());
}

void TQClass_User::SetWebPassword(const QString& APassword) {
    SetPVString(6, APassword.isEmpty() ? QString() : HashPassword(APassword));
}

bool TQClass_User::MatchesLogin(const QString& AUser, TLoginType ALoginType) const {
    // A user without a login of this kind has none: an empty name (an operating-system user that cannot be named,
    // an empty web login) matches nobody.
    const QString login = ALoginType == TLoginType::nt_WebLogin ? WebLogin() : DesktopLogin();
    return !login.isEmpty() && AnsiSameText(login, AUser);
}

// ---- TQClass_UserRef

void TQClass_UserRef::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
}

QString TQClass_UserRef::GetUserClassName() const {
    const TQClass_UsersAndGroups* owner = EnclosingUsersAndGroups(this);
    const TQClass_User* user = owner ? owner->Users()->UserByGUID(GUID()) : nullptr;
    return user ? user->GetUserClassName() : QString();
}

// ---- TQClass_UserList

void TQClass_UserList::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_UserRef::Class());
}

void TQClass_UserList::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_UserRef::Class();
}

QString TQClass_UserList::GetUserClassName() const {
    return GetText(1163);
}

// ---- TQClass_UserGroup

void TQClass_UserGroup::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, NewGUIDText());
    InitProperty<TQ_PropertyString>(2);
    InitQuarvoClass(TQClass_UserList::Class(), 3);
}

QString TQClass_UserGroup::GetUserClassName() const {
    return GroupName().isEmpty() ? GetText(1042) : GroupName();
}

TQClass_UserList* TQClass_UserGroup::UserList() const {
    return GetObjectAs<TQClass_UserList>(3);
}

TQClass_UsersAndGroups* TQClass_UserGroup::UsersAndGroups() const {
    return EnclosingUsersAndGroups(this);
}

void TQClass_UserGroup::VerifyUserRefs() {
    const TQClass_UsersAndGroups* owner = UsersAndGroups();
    if (!owner) return;
    const TQClass_UserList* list = UserList();
    for (int i = 0; i < list->Count(); ++i)
        if (auto* ref = ItemAs<TQClass_UserRef>(list, i))
            ref->UserRefOK = owner->Users()->UserByGUID(ref->GUID()) != nullptr;
}

void TQClass_UserGroup::GetUserNames(TStringList& AList) {
    AList.Clear();
    const TQClass_UsersAndGroups* owner = UsersAndGroups();
    if (!owner) return;
    VerifyUserRefs();
    const TQClass_UserList* list = UserList();
    for (int i = 0; i < list->Count(); ++i) {
        auto* ref = ItemAs<TQClass_UserRef>(list, i);
        if (!ref || !ref->UserRefOK) continue;
        if (const TQClass_User* user = owner->Users()->UserByGUID(ref->GUID()))
            AList.AddObject(user->DisplayName() + QStringLiteral(" [") + user->DesktopLogin() + QLatin1Char(']'), ref);
    }
}

bool TQClass_UserGroup::AddUserRef(const QString& AGUID) {
    TQClass_UserList* list = UserList();
    for (int i = 0; i < list->Count(); ++i)
        if (auto* ref = ItemAs<TQClass_UserRef>(list, i); ref && SameText(ref->GUID(), AGUID)) return false;
    list->AddClassToCollection<TQClass_UserRef>()->SetGUID(AGUID);
    return true;
}

void TQClass_UserGroup::AfterUserAddCollectionItem() {
    inherited::AfterUserAddCollectionItem();
    SetPVString(1, NewGUIDText());
}

void TQClass_UserGroup::BeforeTQStore() {
    inherited::BeforeTQStore();
    if (!UsersAndGroups()) return; // without users nothing can be verified, so nothing is dropped
    VerifyUserRefs();
    TQClass_UserList* list = UserList();
    for (int i = list->Count() - 1; i >= 0; --i)
        if (auto* ref = ItemAs<TQClass_UserRef>(list, i); ref && !ref->UserRefOK) list->AtFree(i);
}

// ---- TQClass_Users, TQClass_UserGroups

void TQClass_Users::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_User::Class());
}

void TQClass_Users::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_User::Class();
}

QString TQClass_Users::GetUserClassName() const {
    return GetText(1163);
}

void TQClass_Users::GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const {
    inherited::GetClipboardInfo(ClipboardClass, ClipboardInfo);
    WithoutCopies(ClipboardInfo);
}

TQClass_User* TQClass_Users::UserByGUID(const QString& AGUID) const {
    return static_cast<TQClass_User*>(CollectionClassItemByStringValue(1, AGUID, TStringSearchType::stst_IgnoreCase));
}

void TQClass_UserGroups::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_UserGroup::Class());
}

void TQClass_UserGroups::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_UserGroup::Class();
}

QString TQClass_UserGroups::GetUserClassName() const {
    return GetText(11025);
}

TQClass_UserGroup* TQClass_UserGroups::GroupByGUID(const QString& AGUID) const {
    return static_cast<TQClass_UserGroup*>(
        CollectionClassItemByStringValue(1, AGUID, TStringSearchType::stst_IgnoreCase));
}

// ---- TQClass_UsersAndGroups

void TQClass_UsersAndGroups::InitProperties() {
    inherited::InitProperties();
    // the two lists are the nodes of the users dialog's tree, where users and groups are made and removed
    InitQuarvoClass(TQClass_Users::Class(), 1, 1);
    InitQuarvoClass(TQClass_UserGroups::Class(), 2, 2);
}

TSTMIdf TQClass_UsersAndGroups::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_USERSANDGROUPS, OldStreamClassID);
}

QString TQClass_UsersAndGroups::GetUserClassName() const {
    return GetText(11026);
}

TQClass_Users* TQClass_UsersAndGroups::Users() const {
    return GetObjectAs<TQClass_Users>(1);
}

TQClass_UserGroups* TQClass_UsersAndGroups::UserGroups() const {
    return GetObjectAs<TQClass_UserGroups>(2);
}

void TQClass_UsersAndGroups::LoadConfigFile() {
    if (!QuarvoUsersAndGroups || !QuarvoConfig) return;
    const QString file = QuarvoConfig->GetConfigSystem()->UsersAndGroupsConfFile();
    if (QFileInfo::exists(ResolveFileCase(file))) QuarvoUsersAndGroups->LoadQuarvoClassFromFile(file, true);
}

void TQClass_UsersAndGroups::SaveConfigFile() {
    if (!QuarvoUsersAndGroups || !QuarvoConfig) return;
    QuarvoUsersAndGroups->SaveQuarvoClassToFile(QuarvoConfig->GetConfigSystem()->UsersAndGroupsConfFile());
}

bool TQClass_UsersAndGroups::CheckWebUserLogin(const QString& AUserName, const QString& APassword) const {
    bool result = false;
    const TQClass_Users* users = Users();
    for (int i = 0; i < users->Count(); ++i) {
        const auto* user = ItemAs<TQClass_User>(users, i);
        if (!user || !user->AllowWebLogin() || !user->MatchesLogin(AUserName, TLoginType::nt_WebLogin)) continue;
        result = !user->WebPassword().isEmpty() && VerifyPassword(APassword, user->WebPassword());
    }
    return result;
}

QString TQClass_UsersAndGroups::GetUserDisplayName(const QString& AUserLogin, TLoginType ALoginType) const {
    const TQClass_Users* users = Users();
    for (int i = 0; i < users->Count(); ++i) {
        const auto* user = ItemAs<TQClass_User>(users, i);
        if (!user) continue;
        const QString login = ALoginType == TLoginType::nt_WebLogin ? user->WebLogin() : user->DesktopLogin();
        if (login == AUserLogin) return user->DisplayName();
    }
    return QString();
}

// ---- TQClass_UserRestrictions

void TQClass_UserRestrictions::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetPVBoolean(1, false);
    InitQuarvoClass(TQClass_StringList::Class(), 2);
    InitQuarvoClass(TQClass_StringList::Class(), 3);
}

void TQClass_UserRestrictions::AfterInitProperties() {
    inherited::AfterInitProperties();
    if (!QuarvoUsersAndGroups) return;
    TQClass_StringList* groups = UserGroupRefs();
    for (int i = groups->Count() - 1; i >= 0; --i)
        if (!GlobalGroup(groups->GetString(i))) groups->AtFree(i);
    TQClass_StringList* users = SingleUserRefs();
    for (int i = users->Count() - 1; i >= 0; --i)
        if (!GlobalUser(users->GetString(i))) users->AtFree(i);
}

QString TQClass_UserRestrictions::GetUserClassName() const {
    return GetText(11053);
}

int TQClass_UserRestrictions::GetHelpClassID(TQ_Quarvo*) const {
    static constexpr struct {
        quint16 ParentClassNumber;
        int HelpClassID;
    } topics[] = {{1667, 11348}, {416, 11350}, {1545, 11385}};
    if (ParentQuarvo)
        for (const auto& t : topics)
            if (const TQ_QuarvoClass cls = GetQuarvoClass(t.ParentClassNumber); cls && ParentQuarvo->InheritsFrom(cls))
                return t.HelpClassID;
    return -1;
}

TQClass_StringList* TQClass_UserRestrictions::UserGroupRefs() const {
    return GetObjectAs<TQClass_StringList>(2);
}

TQClass_StringList* TQClass_UserRestrictions::SingleUserRefs() const {
    return GetObjectAs<TQClass_StringList>(3);
}

void TQClass_UserRestrictions::GetUserGroupNames(TStringList& AList) const {
    AList.Clear();
    const TQClass_StringList* refs = UserGroupRefs();
    for (int i = 0; i < refs->Count(); ++i)
        if (TQClass_UserGroup* group = GlobalGroup(refs->GetString(i)))
            AList.AddObject(group->GetUserClassName(), group);
}

void TQClass_UserRestrictions::GetSingleUserNames(TStringList& AList) const {
    AList.Clear();
    const TQClass_StringList* refs = SingleUserRefs();
    for (int i = 0; i < refs->Count(); ++i)
        if (TQClass_User* user = GlobalUser(refs->GetString(i))) AList.AddObject(user->GetUserClassName(), user);
}

QString TQClass_UserRestrictions::GetUserGroupNamesCommaSeparated() const {
    if (!RestrictionsEnabled()) return QString();
    TStringList names;
    GetUserGroupNames(names);
    return names.CommaText();
}

bool TQClass_UserRestrictions::GetUserAllowed(const QString& AUser, TLoginType ALoginType) const {
    auto matches = [&](const QString& AGUID) {
        const TQClass_User* user = GlobalUser(AGUID);
        return user && user->MatchesLogin(AUser, ALoginType);
    };
    const TQClass_StringList* groupRefs = UserGroupRefs();
    for (int g = 0; g < groupRefs->Count(); ++g) {
        const TQClass_UserGroup* group = GlobalGroup(groupRefs->GetString(g));
        if (!group) return false;
        const TQClass_UserList* list = group->UserList();
        for (int i = 0; i < list->Count(); ++i)
            if (const auto* ref = ItemAs<TQClass_UserRef>(list, i); ref && ref->UserRefOK && matches(ref->GUID()))
                return true;
    }
    const TQClass_StringList* userRefs = SingleUserRefs();
    for (int i = 0; i < userRefs->Count(); ++i)
        if (matches(userRefs->GetString(i))) return true;
    return false;
}

bool TQClass_UserRestrictions::GetCurrentUserAllowed() const {
    return !RestrictionsEnabled() || GetUserAllowed(GetWindowsUserName(), TLoginType::nt_DesktopLogin);
}

bool TQClass_UserRestrictions::GetWebUserAllowed(const QString& AUserName) const {
    return !RestrictionsEnabled() || GetUserAllowed(AUserName, TLoginType::nt_WebLogin);
}

} // namespace quarvo
