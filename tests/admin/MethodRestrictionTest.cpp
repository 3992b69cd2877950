// The command restrictions: who may use a command (one alias step, the first entry decides), the command lists of the
// tree nodes, and the file MethodRestrictions.set.
#include "shell/TQClass_MethodRestrictionConfig.h"

#include "base/QuarvoSystemHelpers.h"
#include "config/TQClass_QuarvoConfig.h"
#include "config/TQClass_UsersAndGroups.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "runtime/Q3_TCIdentifiers.h"
#include "shell/TQOM_Elementar.h"
#include "shell/TreeNodeTestSupport.h"
#include "support/QuarvoTest.h"
#include "core/TQClass_StringList.h"
#include "support/RaisedErrorText.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace quarvo;

namespace {

// Users anna (in group Team) and bob (in no group), and a restriction configuration made global.
class MethodRestrictionTest : public test::TreeNodeFixture {
protected:
    // The users and the group come before the configuration. Anna joins Team through her GUID,
    // while bob is created only so that a known user outside the group can be asked about.
    void SetUp() override {
        test::TreeNodeFixture::SetUp();
        QuarvoUsersAndGroups = CreateRoot<TQClass_UsersAndGroups>().release();
        Anna = AddUser(QStringLiteral("anna"));
        AddUser(QStringLiteral("bob"));
        Team = QuarvoUsersAndGroups->UserGroups()->AddClassToCollection<TQClass_UserGroup>();
        Team->SetGroupName(QStringLiteral("Team"));
        Team->AddUserRef(Anna->GUID());
        QuarvoMethodRestrictions = CreateRoot<TQClass_MethodRestrictionConfig>().release();
    }
    // The pointer may already be null here, because the file round trip frees the configuration
    // through the library's hook; deleting null does nothing. Setting it to null keeps the base
    // TearDown from meeting a dangling pointer.
    void TearDown() override {
        delete QuarvoMethodRestrictions;
        QuarvoMethodRestrictions = nullptr;
        test::TreeNodeFixture::TearDown();
    }
    // Login and display name get the same text, so a test can pass that one text as the user name.
    static TQClass_User* AddUser(const QString& ALogin) {
        auto* User = QuarvoUsersAndGroups->Users()->AddClassToCollection<TQClass_User>();
        User->SetDisplayName(ALogin);
        User->SetDesktopLogin(ALogin);
        return User;
    }
    // An entry for the command; with AGroup its restrictions are switched on for that group.
    TQClass_MethodRestriction* Restrict(TMethodIdent AIdent, bool AEnabled, const TQClass_UserGroup* AGroup) {
        // Every call appends an entry, even for a command that already has one. The tests on entry
        // order depend on this.
        auto* Entry =
            QuarvoMethodRestrictions->GetMethodRestrictions()->AddClassToCollection<TQClass_MethodRestriction>();
        Entry->SetMethodIdent(quint32(AIdent));
        Entry->GetUserRestrictions()->SetRestrictionsEnabled(AEnabled);
        // The group is stored by its GUID. Without a group the list stays empty: switched on, such
        // an entry allows nobody; switched off, it allows everybody.
        if (AGroup) Entry->GetUserRestrictions()->UserGroupRefs()->AddString(AGroup->GUID());
        return Entry;
    }
    TQClass_User* Anna = nullptr;
    TQClass_UserGroup* Team = nullptr;
};

} // namespace

TEST_F(MethodRestrictionTest, OneAliasStepAndTheFirstEntryDecide) {
    Restrict(TMethodIdent::CWT_CreateLoc, true, Team);
    // This entry and the next tell one alias step from two. CWT_ProjectAddObjF is judged by this
    // one, so anna passes as a member of Team. A second step would lead on to
    // CWT_DatabaseAddObjects, which allows nobody, and anna would be refused.
    Restrict(TMethodIdent::CWT_ProjectAddObj, true, Team);
    Restrict(TMethodIdent::CWT_DatabaseAddObjects, true, nullptr); // allows nobody
    Restrict(TMethodIdent::CWT_WebMap, false, Team);
    Restrict(TMethodIdent::CWT_WebMap, true, nullptr); // a second entry is not looked at
    // The reverse of the CWT_WebMap pair: the strict entry comes first, so the Team entry after it
    // does not help anna.
    Restrict(TMethodIdent::CWT_Publication, true, nullptr);
    Restrict(TMethodIdent::CWT_Publication, true, Team);
    struct Case {
        TMethodIdent Ident;
        bool Anna;
        bool Bob;
    };
    const Case Cases[] = {
        {TMethodIdent::CWT_CreateLoc, true, false},
        {TMethodIdent::CWT_CreateLocFunc, true, false},      // judged by 36
        {TMethodIdent::CWT_DuplicateLocDlg, true, false},    // judged by 36
        {TMethodIdent::CWT_ProjectAddObjF, true, false},     // judged by 18, not by 11
        {TMethodIdent::CWT_ProjectAddObj, false, false},     // judged by 11
        {TMethodIdent::CWT_DatabaseAddObjects, false, false},
        {TMethodIdent::CWT_WebMap, true, true},              // the first entry is switched off
        {TMethodIdent::CWT_NewPublication, false, false},    // judged by 92, whose first entry allows nobody
        {TMethodIdent::CWT_Refresh, true, true},             // no entry
    };
    for (const Case& C : Cases) {
        // The login is stored as "anna" and asked for as "ANNA", so the rows where only anna
        // passes also prove that names are compared without case.
        EXPECT_EQ(QuarvoMethodRestrictions->MethodAvailable(int(C.Ident), QStringLiteral("ANNA")), C.Anna)
            << int(C.Ident);
        EXPECT_EQ(QuarvoMethodRestrictions->MethodAvailable(int(C.Ident), QStringLiteral("bob")), C.Bob)
            << int(C.Ident);
    }
}

TEST_F(MethodRestrictionTest, ARestrictedCommandIsMissingFromTheNodesListForAUserOutsideTheGroup) {
    Restrict(TMethodIdent::CWT_CreateLoc, true, Team);
    auto Node = CreateRuntime<TQOM_Elementar>();
    // Each call starts the list anew through GetMethodList and then offers the same three
    // commands. If the list were continued, the second count would include the command left from
    // the first.
    const auto Offered = [&] {
        Node->GetMethodList();
        Node->AddIconMethod(TMethodIdent::CWT_CreateLoc, 7, 2318, -1, -1);
        Node->AddIconMethod(TMethodIdent::CWT_CreateLocFunc, 7, 2318, -1, -1);
        Node->AddIconMethod(TMethodIdent::CWT_Refresh, 7, 2318, -1, -1);
        return Node->MethodList()->Methods.Count();
    };
    // Only CWT_Refresh is left: CWT_CreateLoc is refused by its own entry and CWT_CreateLocFunc by
    // the same entry through its alias.
    EXPECT_EQ(Offered(), 1); // the logged-on user is not in Team
    // AddIconMethod is given no user and judges by the Windows login, so a user of that name has
    // to exist and belong to Team before the next call.
    Team->AddUserRef(AddUser(GetWindowsUserName())->GUID());
    EXPECT_EQ(Offered(), 3);
}

TEST_F(MethodRestrictionTest, EntriesAreNamedFromTheTableOfRestrictableCommands) {
    EXPECT_EQ(Restrict(TMethodIdent::CWT_CreateLoc, true, nullptr)->GetUserClassName(), QStringLiteral("New object"));
    EXPECT_EQ(Restrict(TMethodIdent::CWT_Publication, true, nullptr)->GetUserClassName(),
              QStringLiteral("Publish and export"));
    // An entry can be made for an alias command, but the alias has no name in the table, so the
    // text is empty. The restriction window uses this to leave such entries out.
    EXPECT_EQ(Restrict(TMethodIdent::CWT_CreateLocFunc, true, nullptr)->GetUserClassName(), QString());
    auto Unset = CreateRoot<TQClass_MethodRestriction>();
    // The identifier of a new entry is the largest quint32, 0xFFFFFFFF, and not 0. It matches no
    // command, which gives the empty name and the image index -1.
    EXPECT_EQ(Unset->GetMethodIdent(), 4294967295u);
    EXPECT_EQ(Unset->GetUserClassName(), QString());
    EXPECT_EQ(Unset->GetImageIndex(), -1);
    EXPECT_EQ(QuarvoMethodRestrictions->GetUserClassName(), QStringLiteral("Restricted methods"));
    EXPECT_EQ(QuarvoMethodRestrictions->GetImageIndex(), 33);
}

TEST_F(MethodRestrictionTest, ARefusedRestrictableCommandIsReportedOnce) {
    Restrict(TMethodIdent::CWT_CreateLoc, true, Team);
    // CWT_Refresh can be given an entry and is then refused like CWT_CreateLoc, but no message
    // follows for it. So the answer and the message have to be checked separately.
    Restrict(TMethodIdent::CWT_Refresh, true, Team);
    QStringList Messages;
    QuarvoMethodRestrictions->OnRestrictionMessageEvent = [&](const QString& AText) { Messages << AText; };
    EXPECT_FALSE(QuarvoMethodRestrictions->MethodAvailableFeedbackMessage(int(TMethodIdent::CWT_CreateLoc)));
    EXPECT_FALSE(QuarvoMethodRestrictions->MethodAvailableFeedbackMessage(int(TMethodIdent::CWT_Refresh)));
    EXPECT_TRUE(QuarvoMethodRestrictions->MethodAvailableFeedbackMessage(int(TMethodIdent::CWT_WebMap)));
    // One text for three calls: the refused CWT_CreateLoc reports its table name, the refused
    // CWT_Refresh stays silent, and CWT_WebMap has no entry and is allowed.
    EXPECT_EQ(Messages, QStringList{QStringLiteral("New object")});
}

TEST_F(MethodRestrictionTest, TheFileRoundTripsAndTheSystemLibraryReadsIt) {
    QTemporaryDir Dir;
    // The INI file has to be in the temporary folder before InitQuarvoConfig is called with that
    // folder in its -af argument.
    ASSERT_TRUE(QFile::copy(test::FixturePath(QStringLiteral("QUARVO.INI")),
                            Dir.filePath(QStringLiteral("QUARVO.INI"))));
    InitQuarvoConfig({QStringLiteral("-af") + Dir.path()});
    Restrict(TMethodIdent::CWT_CreateLoc, true, Team);
    Restrict(TMethodIdent::CWT_WebMap, false, nullptr);
    TQClass_MethodRestrictionConfig::SaveConfigFile();
    const QString File = TQClass_MethodRestrictionConfig::ConfigFileName();
    QFile F(File);
    ASSERT_TRUE(F.open(QIODevice::ReadOnly));
    const QByteArray Bytes = F.readAll();
    F.close();
    // The type name has 32 characters and fills bytes 4 to 35, so the two bytes compared next
    // start at 36.
    EXPECT_EQ(Bytes.mid(4, 32), QByteArray("Quarvo Method Restriction Config"));
    EXPECT_EQ(Bytes.mid(36, 2), QByteArray::fromHex("0101"));

    TSystemLibraryHooks& Hooks = SystemLibraryHooks();
    Hooks.Run(TSystemLibraryHook::slh_LoadMethodRestrictions);
    ASSERT_NE(QuarvoMethodRestrictions, nullptr);
    const TQClass_MethodRestrictions* List = QuarvoMethodRestrictions->GetMethodRestrictions();
    // The two entries were still in memory when the hook ran. A count of 2 and not 4 shows that
    // loading replaces them instead of adding to them.
    ASSERT_EQ(List->Count(), 2);
    EXPECT_EQ(List->Item(0)->GetMethodIdent(), quint32(TMethodIdent::CWT_CreateLoc));
    EXPECT_EQ(List->Item(0)->GetUserRestrictions()->UserGroupRefs()->GetString(0), Team->GUID());
    // Asking for the alias command proves that the loaded entry works in the check, group
    // reference included, and is not merely listed.
    EXPECT_FALSE(QuarvoMethodRestrictions->MethodAvailable(int(TMethodIdent::CWT_CreateLocFunc), "bob"));
    TQClass_MethodRestrictionConfig::SaveConfigFile();
    QFile Again(File);
    ASSERT_TRUE(Again.open(QIODevice::ReadOnly));
    // Saving what was just loaded must give the same bytes, so nothing is lost, added or reordered
    // on the way through memory.
    EXPECT_EQ(Again.readAll(), Bytes);
    Again.close();

    // a file of another kind is refused and leaves the configuration as it was
    QByteArray Other = Bytes;
    // Both words have six letters, so the file keeps its size and its offsets. The load therefore
    // fails on the type name and not on a shifted length.
    Other.replace("Method", "Garden");
    ASSERT_TRUE(Again.open(QIODevice::WriteOnly));
    Again.write(Other);
    Again.close();
    EXPECT_TRUE(test::ErrorText([] { TQClass_MethodRestrictionConfig::LoadConfigFile(); })
                    .contains(QStringLiteral("The object type is not Quarvo Method Restriction Config.")));
    EXPECT_EQ(QuarvoMethodRestrictions->GetMethodRestrictions()->Count(), 2);
    Hooks.Run(TSystemLibraryHook::slh_FreeMethodRestrictions);
    EXPECT_EQ(QuarvoMethodRestrictions, nullptr);
}
