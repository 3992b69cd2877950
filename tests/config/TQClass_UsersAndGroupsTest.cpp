// Users, groups and restrictions: who is allowed, web logins with hashed passwords, the users file.
#include "config/TQClass_UsersAndGroups.h"

#include "base/QuarvoSystemHelpers.h"
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_StringList.h"
#include "core/TQuarvoStream.h"
#include "platform/StringList.h"
#include "runtime/QuarvoPasswordHash.h"
#include "support/QuarvoTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace quarvo;

namespace {

TQClass_User* AddUser(const QString& DisplayName, const QString& DesktopLogin, const QString& WebLogin = QString()) {
    auto* user = QuarvoUsersAndGroups->Users()->AddClassToCollection<TQClass_User>();
    user->SetDisplayName(DisplayName);
    user->SetDesktopLogin(DesktopLogin);
    user->SetWebLogin(WebLogin);
    return user;
}

TQClass_UserGroup* AddGroup(const QString& Name, std::initializer_list<TQClass_User*> Members) {
    auto* group = QuarvoUsersAndGroups->UserGroups()->AddClassToCollection<TQClass_UserGroup>();
    group->SetGroupName(Name);
    for (TQClass_User* user : Members) group->AddUserRef(user->GUID());
    return group;
}

} // namespace

class UsersAndGroupsTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        QuarvoUsersAndGroups = CreateRoot<TQClass_UsersAndGroups>().release();
    }
    std::unique_ptr<TQClass_UserRestrictions> R = CreateRoot<TQClass_UserRestrictions>();
};

TEST_F(UsersAndGroupsTest, NewObjectsHaveTheirGUIDsAndNames) {
    TQClass_User* user = AddUser(QString(), QString());
    EXPECT_TRUE(user->GUID().startsWith(QLatin1Char('{')) && user->GUID().endsWith(QLatin1Char('}')));
    EXPECT_NE(AddUser(QString(), QString())->GUID(), user->GUID());
    EXPECT_EQ(user->GetUserClassName(), QStringLiteral("untitled"));
    user->SetDesktopLogin(QStringLiteral("anna"));
    EXPECT_EQ(user->GetUserClassName(), QStringLiteral("anna"));
    user->SetDisplayName(QStringLiteral("Anna Berg"));
    EXPECT_EQ(user->GetUserClassName(), QStringLiteral("Anna Berg"));
    EXPECT_FALSE(user->AllowWebLogin());

    TQClass_UserGroup* group = AddGroup(QString(), {user});
    EXPECT_EQ(group->GetUserClassName(), QStringLiteral("untitled"));
    EXPECT_EQ(group->UserList()->CollectionItemClass(0)->GetUserClassName(), QStringLiteral("Anna Berg"));
    EXPECT_EQ(QuarvoUsersAndGroups->GetUserClassName(), QStringLiteral("Users and groups"));
    EXPECT_EQ(QuarvoUsersAndGroups->Users()->GetUserClassName(), QStringLiteral("User"));
    EXPECT_EQ(QuarvoUsersAndGroups->UserGroups()->GetUserClassName(), QStringLiteral("Groups"));
    EXPECT_EQ(R->GetUserClassName(), QStringLiteral("User management"));

    auto orphan = CreateRoot<TQClass_UserRef>(); // no users and groups above it
    orphan->SetGUID(user->GUID());
    EXPECT_EQ(orphan->GetUserClassName(), QString());
}

// Users are not copied through the clipboard, and a user or group that the user makes from another one (the lists'
// Duplicate, a pasted group) is a new one: a second object with the same GUID would answer for the first in every
// group and restriction.
TEST_F(UsersAndGroupsTest, UsersAreNotCopiedAndAMadeCopyIsANewUserOrGroup) {
    using enum TClipInsertOption;
    TQClass_User* user = AddUser(QStringLiteral("Anna Berg"), QStringLiteral("anna"));
    TQClass_Users* users = QuarvoUsersAndGroups->Users();
    const struct {
        const TQ_Quarvo* Object;
        TQ_QuarvoClass OnClipboard;
    } Offers[] = {{user, TQClass_User::Class()}, {users, TQClass_User::Class()}, {users, TQClass_Users::Class()}};
    for (const auto& O : Offers) {
        TTG_ClipboardInfo info;
        O.Object->GetClipboardInfo(O.OnClipboard, info);
        for (const TClipInsertOption option : {tclpo_CopyClass, tclpo_PasteClass, tclpo_ReplaceItems, tclpo_AddItems})
            EXPECT_FALSE(info.ClipboardInfo.Contains(option))
                << O.Object->ClassName().toStdString() << " with " << O.OnClipboard->Name.toStdString() << " offers "
                << int(option);
        EXPECT_EQ(info.ClipboardInfo.Contains(tclpo_AddNewElement), O.Object == users) << O.Object->ClassName().toStdString();
    }

    TQClass_UserGroup* group = AddGroup(QStringLiteral("Drillers"), {user});
    QuarvoUsersAndGroups->UserGroups()->ExecutePasteFromClipboard(group, int(tclpo_AddItems));
    ASSERT_EQ(QuarvoUsersAndGroups->UserGroups()->Count(), 2);
    const auto* copy = dynamic_cast<TQClass_UserGroup*>(QuarvoUsersAndGroups->UserGroups()->At(1));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GUID(), group->GUID());
    EXPECT_TRUE(copy->GUID().startsWith(QLatin1Char('{')));
    EXPECT_EQ(copy->GroupName(), QStringLiteral("Drillers"));
    EXPECT_EQ(copy->UserList()->Count(), 1);
    // the hook of every item the user adds: a duplicated user becomes a user of its own
    auto* twin = users->AddClassToCollection<TQClass_User>();
    twin->AssignClass(user);
    twin->AfterNewUserCollectionItem();
    EXPECT_NE(twin->GUID(), user->GUID());
    EXPECT_EQ(twin->DesktopLogin(), QStringLiteral("anna"));
}

TEST_F(UsersAndGroupsTest, GroupMemberIsAllowedByDesktopLoginOnly) {
    TQClass_User* anna = AddUser(QStringLiteral("Anna"), QStringLiteral("Anna"), QStringLiteral("a.berg"));
    R->UserGroupRefs()->AddString(AddGroup(QStringLiteral("Field"), {anna})->GUID());
    R->SetRestrictionsEnabled(true);

    EXPECT_TRUE(R->GetUserAllowed(QStringLiteral("ANNA"), TLoginType::nt_DesktopLogin));
    EXPECT_FALSE(R->GetUserAllowed(QStringLiteral("ANNA"), TLoginType::nt_WebLogin));
    EXPECT_TRUE(R->GetUserAllowed(QStringLiteral("A.BERG"), TLoginType::nt_WebLogin));
    EXPECT_FALSE(R->GetWebUserAllowed(QStringLiteral("anna")));
    EXPECT_TRUE(R->GetWebUserAllowed(QStringLiteral("a.berg")));
    EXPECT_FALSE(R->GetUserAllowed(QStringLiteral("Bob"), TLoginType::nt_DesktopLogin));

    R->SetRestrictionsEnabled(false); // off: everybody, also users no list names
    EXPECT_TRUE(R->GetWebUserAllowed(QStringLiteral("nobody")));
    EXPECT_TRUE(R->GetCurrentUserAllowed());
}

TEST_F(UsersAndGroupsTest, AnEmptyLoginNamesNobody) {
    // A web-only user and a desktop-only user are allowed; an unknown operating-system user (empty name) or an empty
    // web login must not pass as either of them.
    TQClass_User* web = AddUser(QStringLiteral("Web"), QString(), QStringLiteral("w.only"));
    TQClass_User* desk = AddUser(QStringLiteral("Desk"), QStringLiteral("desk"));
    R->UserGroupRefs()->AddString(AddGroup(QStringLiteral("Web"), {web})->GUID());
    R->SingleUserRefs()->AddString(desk->GUID());
    R->SetRestrictionsEnabled(true);
    EXPECT_FALSE(R->GetUserAllowed(QString(), TLoginType::nt_DesktopLogin));
    EXPECT_FALSE(R->GetUserAllowed(QString(), TLoginType::nt_WebLogin));
    EXPECT_FALSE(R->GetWebUserAllowed(QString()));

    // A web login without a name cannot be used, whatever password it has.
    desk->SetAllowWebLogin(true);
    desk->SetWebPassword(QStringLiteral("pw"));
    EXPECT_FALSE(QuarvoUsersAndGroups->CheckWebUserLogin(QString(), QStringLiteral("pw")));
}

TEST_F(UsersAndGroupsTest, CurrentUserIsTheOperatingSystemLogin) {
    const QString me = GetWindowsUserName();
    if (me.isEmpty()) GTEST_SKIP() << "no operating-system user name";
    R->SetRestrictionsEnabled(true);
    EXPECT_FALSE(R->GetCurrentUserAllowed());
    R->SingleUserRefs()->AddString(AddUser(QStringLiteral("Me"), me.toUpper())->GUID());
    EXPECT_TRUE(R->GetCurrentUserAllowed());
}

TEST_F(UsersAndGroupsTest, AMissingFirstGroupAnswersFalseAtOnce) {
    TQClass_User* bob = AddUser(QStringLiteral("Bob"), QStringLiteral("bob"));
    TQClass_UserGroup* gone = AddGroup(QStringLiteral("Gone"), {});
    R->UserGroupRefs()->AddString(gone->GUID());
    R->SingleUserRefs()->AddString(bob->GUID());
    EXPECT_TRUE(R->GetUserAllowed(QStringLiteral("bob"), TLoginType::nt_DesktopLogin));
    QuarvoUsersAndGroups->UserGroups()->FreeI(gone); // deleted after the restriction was loaded
    EXPECT_FALSE(R->GetUserAllowed(QStringLiteral("bob"), TLoginType::nt_DesktopLogin));
}

TEST_F(UsersAndGroupsTest, NoUsersFileAllowsNobodyWhenEnabled) {
    delete QuarvoUsersAndGroups;
    QuarvoUsersAndGroups = nullptr;
    R->UserGroupRefs()->AddString(QStringLiteral("{00000000-0000-0000-0000-000000000001}"));
    R->SingleUserRefs()->AddString(QStringLiteral("{00000000-0000-0000-0000-000000000002}"));
    R->SetRestrictionsEnabled(true);
    EXPECT_FALSE(R->GetWebUserAllowed(QStringLiteral("anyone")));
    R->UserGroupRefs()->FreeAll();
    EXPECT_FALSE(R->GetWebUserAllowed(QStringLiteral("anyone")));
    R->SetRestrictionsEnabled(false);
    EXPECT_TRUE(R->GetWebUserAllowed(QStringLiteral("anyone")));
}

TEST_F(UsersAndGroupsTest, LoadedRestrictionsDropUnknownGUIDsAndListNames) {
    TQClass_User* anna = AddUser(QStringLiteral("Anna"), QStringLiteral("anna"));
    TQClass_UserGroup* field = AddGroup(QStringLiteral("Field team"), {anna});
    TQClass_UserGroup* lab = AddGroup(QStringLiteral("Lab"), {});
    R->SetRestrictionsEnabled(true);
    R->UserGroupRefs()->AddString(lab->GUID());
    R->UserGroupRefs()->AddString(QStringLiteral("{DEADBEEF-0000-0000-0000-000000000000}"));
    R->UserGroupRefs()->AddString(field->GUID());
    R->SingleUserRefs()->AddString(QStringLiteral("{DEADBEEF-0000-0000-0000-000000000001}"));
    R->SingleUserRefs()->AddString(anna->GUID());

    TQuarvoStream s;
    R->SaveQuarvoClassToStream(s);
    s.SetPosition(0);
    auto back = CreateRoot<TQClass_UserRestrictions>();
    back->LoadQuarvoClassFromStream(s);
    EXPECT_EQ(back->UserGroupRefs()->Text(),
              lab->GUID() + QStringLiteral("\r\n") + field->GUID() + QStringLiteral("\r\n"));
    EXPECT_EQ(back->SingleUserRefs()->Text(), anna->GUID() + QStringLiteral("\r\n"));

    TStringList names;
    names.Add(QStringLiteral("old"));
    R->GetUserGroupNames(names);
    EXPECT_EQ(names.ToQStringList(), QStringList({"Lab", "Field team"}));
    EXPECT_EQ(names.Objects(1), field);
    R->GetSingleUserNames(names);
    EXPECT_EQ(names.ToQStringList(), QStringList({"Anna"}));
    EXPECT_EQ(R->GetUserGroupNamesCommaSeparated(), QStringLiteral("Lab,\"Field team\""));
    R->SetRestrictionsEnabled(false);
    EXPECT_EQ(R->GetUserGroupNamesCommaSeparated(), QString());
}

TEST_F(UsersAndGroupsTest, GroupReferences) {
    TQClass_User* anna = AddUser(QStringLiteral("Anna Berg"), QStringLiteral("anna"));
    TQClass_User* bob = AddUser(QStringLiteral("Bob"), QStringLiteral("bob"));
    TQClass_UserGroup* group = AddGroup(QStringLiteral("Team"), {});
    EXPECT_TRUE(group->AddUserRef(anna->GUID()));
    EXPECT_FALSE(group->AddUserRef(anna->GUID()));
    EXPECT_TRUE(group->AddUserRef(bob->GUID()));

    TStringList names;
    group->GetUserNames(names);
    EXPECT_EQ(names.ToQStringList(), QStringList({"Anna Berg [anna]", "Bob [bob]"}));

    // Storing the group drops the reference to a user who was deleted.
    QuarvoUsersAndGroups->Users()->FreeI(bob);
    group->GetUserNames(names);
    EXPECT_EQ(names.ToQStringList(), QStringList({"Anna Berg [anna]"}));
    TQuarvoStream s;
    QuarvoUsersAndGroups->SaveQuarvoClassToStream(s);
    EXPECT_EQ(group->UserList()->Count(), 1);
    s.SetPosition(0);
    auto back = CreateRoot<TQClass_UsersAndGroups>();
    back->LoadQuarvoClassFromStream(s);
    auto* stored = static_cast<TQClass_UserGroup*>(back->UserGroups()->CollectionItemClass(0));
    ASSERT_EQ(stored->UserList()->Count(), 1);
    EXPECT_EQ(stored->UserList()->CollectionItemClass(0)->GetUserClassName(), QStringLiteral("Anna Berg"));
}

TEST_F(UsersAndGroupsTest, UserDisplayNameByLogin) {
    AddUser(QStringLiteral("Anna"), QStringLiteral("anna"), QStringLiteral("aweb"));
    AddUser(QStringLiteral("Second Anna"), QStringLiteral("anna"));
    EXPECT_EQ(QuarvoUsersAndGroups->GetUserDisplayName(QStringLiteral("anna"), TLoginType::nt_DesktopLogin),
              QStringLiteral("Anna"));
    EXPECT_EQ(QuarvoUsersAndGroups->GetUserDisplayName(QStringLiteral("aweb"), TLoginType::nt_WebLogin),
              QStringLiteral("Anna"));
    EXPECT_EQ(QuarvoUsersAndGroups->GetUserDisplayName(QStringLiteral("aweb"), TLoginType::nt_DesktopLogin), QString());
}

TEST_F(UsersAndGroupsTest, HelpTopicFollowsTheDirectParent) {
    EXPECT_EQ(R->GetHelpClassID(nullptr), -1);
    auto settings = CreateRoot<TQClass_DatabaseSettings>();
    EXPECT_EQ(settings->UserRestrictions()->GetHelpClassID(nullptr), 11348);
}

TEST_F(UsersAndGroupsTest, WebPasswordSetThroughTheUserIsHashed) {
    TQClass_User* user = AddUser(QStringLiteral("Anna"), QStringLiteral("anna"), QStringLiteral("a.berg"));
    user->SetAllowWebLogin(true);
    user->SetWebPassword(QStringLiteral("Geheim!"));
    EXPECT_TRUE(IsPasswordHash(user->WebPassword()));
    EXPECT_FALSE(user->WebPassword().contains(QStringLiteral("Geheim")));
    EXPECT_TRUE(QuarvoUsersAndGroups->CheckWebUserLogin(QStringLiteral("A.Berg"), QStringLiteral("Geheim!")));
    EXPECT_FALSE(QuarvoUsersAndGroups->CheckWebUserLogin(QStringLiteral("a.berg"), QStringLiteral("geheim!")));
}

TEST_F(UsersAndGroupsTest, WebLoginTheLastMatchingUserDecides) {
    // Clear-text values as older files hold them: compared as they stand, case-sensitively.
    TQClass_User* first = AddUser(QStringLiteral("One"), QString(), QStringLiteral("web"));
    first->SetAllowWebLogin(true);
    first->SetPVString(6, QStringLiteral("first"));
    TQClass_User* second = AddUser(QStringLiteral("Two"), QString(), QStringLiteral("WEB"));
    second->SetAllowWebLogin(true);
    second->SetPVString(6, QStringLiteral("second"));
    TQClass_User* locked = AddUser(QStringLiteral("Three"), QString(), QStringLiteral("web"));
    locked->SetPVString(6, QStringLiteral("third")); // web login not allowed: never looked at

    EXPECT_TRUE(QuarvoUsersAndGroups->CheckWebUserLogin(QStringLiteral("Web"), QStringLiteral("second")));
    EXPECT_FALSE(QuarvoUsersAndGroups->CheckWebUserLogin(QStringLiteral("web"), QStringLiteral("first")));
    EXPECT_FALSE(QuarvoUsersAndGroups->CheckWebUserLogin(QStringLiteral("web"), QStringLiteral("Second")));
    EXPECT_FALSE(QuarvoUsersAndGroups->CheckWebUserLogin(QStringLiteral("web"), QStringLiteral("third")));
    EXPECT_FALSE(QuarvoUsersAndGroups->CheckWebUserLogin(QStringLiteral("nobody"), QStringLiteral("second")));

    second->SetPVString(6, QString()); // no password set: no password is accepted, not even an empty one
    EXPECT_FALSE(QuarvoUsersAndGroups->CheckWebUserLogin(QStringLiteral("web"), QString()));
}

TEST_F(UsersAndGroupsTest, UsersFileKeepsUsersAndHashesLegacyPasswords) {
    QTemporaryDir dir;
    ASSERT_TRUE(
        QFile::copy(test::FixturePath(QStringLiteral("QUARVO.INI")), dir.filePath(QStringLiteral("QUARVO.INI"))));
    InitQuarvoConfig({QStringLiteral("-af") + dir.path()});
    const QString file = QuarvoConfig->GetConfigSystem()->UsersAndGroupsConfFile();

    TQClass_UsersAndGroups::LoadConfigFile(); // no file: nothing
    EXPECT_EQ(QuarvoUsersAndGroups->Users()->Count(), 0);

    TQClass_User* anna = AddUser(QStringLiteral("Anna"), QStringLiteral("anna"), QStringLiteral("aweb"));
    anna->SetAllowWebLogin(true);
    anna->SetPVString(6, QStringLiteral("legacy"));
    AddGroup(QStringLiteral("Team"), {anna});
    EXPECT_TRUE(QuarvoUsersAndGroups->CheckWebUserLogin(QStringLiteral("aweb"), QStringLiteral("legacy")));

    ASSERT_TRUE(QDir().mkpath(QuarvoConfig->GetConfigSystem()->ConfigFolder()));
    TQClass_UsersAndGroups::SaveConfigFile();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray header = f.read(4 + 21 + 2);
    EXPECT_EQ(header.mid(4, 21), QByteArray("QUARVO-USERSANDGROUPS"));
    EXPECT_EQ(header.right(2), QByteArray::fromHex("0202"));

    const QString annaGUID = anna->GUID();
    delete QuarvoUsersAndGroups;
    QuarvoUsersAndGroups = CreateRoot<TQClass_UsersAndGroups>().release();
    TQClass_UsersAndGroups::LoadConfigFile();
    ASSERT_EQ(QuarvoUsersAndGroups->Users()->Count(), 1);
    const auto* loaded = static_cast<TQClass_User*>(QuarvoUsersAndGroups->Users()->CollectionItemClass(0));
    EXPECT_EQ(loaded->GUID(), annaGUID);
    EXPECT_TRUE(IsPasswordHash(loaded->WebPassword()));
    EXPECT_TRUE(QuarvoUsersAndGroups->CheckWebUserLogin(QStringLiteral("aweb"), QStringLiteral("legacy")));
    EXPECT_EQ(QuarvoUsersAndGroups->UserGroups()->Count(), 1);
}
