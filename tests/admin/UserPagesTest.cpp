// The user and user-group pages, the picker of a collection item and the restriction page.
#include "admin/UserPageHost.h"
#include "admin/dialogs/TDlg_SelectCollectionItem.h"
#include "admin/frames/TQFRM_UserRestrictions.h"
#include "admin/frames/TQFRM_UsersAndGroups.h"
#include "base/QuarvoSystemHelpers.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_UsersAndGroups.h"
#include "core/TQClass_StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "support/PropertiesDialogRunner.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QCoreApplication>
#include <QLabel>
#include <QtTest/QTest>

namespace quarvo::test {
namespace {

// Tests pages by building them on in-memory objects with PageOn, driving their widgets and then
// comparing widget state with the object behind it. Windows that the pages open are answered by
// ExecModalHandler, so each test installs its handler before the click that opens one; the handler
// stays in place until it is replaced. The group page works on the collection held by the fixture,
// while the restriction tests first move that collection into the program's global pointer.
QStringList Captions(const TQuarvoListView& AView) {
    QStringList Result;
    for (int i = 0; i < AView.ItemCount(); ++i) Result << AView.Item(i)->Texts(0);
    return Result;
}

class UserPagesTest : public QuarvoTest {
protected:
    // Users keep the order in which they are added, and the duplicate-login test depends on it:
    // the first call makes the user that counts as the earlier one. Both texts may be empty.
    TQClass_User* AddUser(const QString& AName, const QString& ALogin) {
        auto* User = Everybody->Users()->AddClassToCollection<TQClass_User>();
        User->SetDisplayName(AName);
        User->SetDesktopLogin(ALogin);
        return User;
    }
    TQClass_UserGroup* AddGroup(const QString& AName) {
        auto* Group = Everybody->UserGroups()->AddClassToCollection<TQClass_UserGroup>();
        Group->SetGroupName(AName);
        return Group;
    }
    // Every picker takes the entry of that caption (or stays without a click when empty) and closes with OK;
    // other windows are recorded.
    void PickEach(const QString& ACaption) {
        // The caption is captured by value because the handler runs later, after PickEach has
        // returned. One call serves several clicks, so pressing an add button twice picks the same
        // entry twice.
        ExecModalHandler = [this, ACaption](QDialog& ADialog) {
            auto* Picker = dynamic_cast<TDlg_SelectCollectionItem*>(&ADialog);
            if (!Picker) {
                Messages << MessageRecord(ADialog);
                return int(mrOk);
            }
            Picker->show();
            PickerCaption = Picker->windowTitle();
            // An empty caption matches no entry, so the picker keeps its state without a choice.
            // Making a node current is not enough; ItemViewClick stands in for the user's click on
            // it.
            if (TQuarvoTreeNode* Node = Picker->ItemView->FindItemByCaption(ACaption, false)) {
                Picker->ItemView->SetCurrentNode(Node);
                Picker->ItemViewClick();
            }
            // Calling the handler directly, instead of clicking the button, also runs it while the
            // button is still disabled, as it is before an entry has been clicked.
            Picker->ButtonOkClick();
            return Picker->result();
        };
    }
    std::unique_ptr<TQClass_UsersAndGroups> Everybody = CreateRoot<TQClass_UsersAndGroups>();
    QStringList Messages;
    // Title of the picker shown last, kept so that a test can check which text the page passed as
    // its caption.
    QString PickerCaption;
};

// The caption falls back in steps: display name, then workstation login, then text 1042. Here both
// start empty and give text 1042, the login alone gives "jdoe", and the display name then takes
// precedence over it. Each setText reaches the user at once, without a separate store step.
TEST_F(UserPagesTest, ANewUserIsUntitledAndTheDisplayNameGivesTheCaption) {
    TQClass_User* User = AddUser(QString(), QString());
    EXPECT_EQ(User->GetUserClassName(), GetText(1042));
    auto Page = PageOn<TQFRM_User>(*User);
    EXPECT_EQ(Page->LB_LoginName->text(),
              QStringLiteral("Username Workstation: (Sample: ") + GetWindowsUserName() + QLatin1Char(')'));
    Page->Edit_LoginName->setText(QStringLiteral("jdoe"));
    EXPECT_EQ(User->GetUserClassName(), QStringLiteral("jdoe"));
    Page->Edit_DisplayName->setText(QStringLiteral("Jane Doe"));
    EXPECT_EQ(User->GetUserClassName(), QStringLiteral("Jane Doe"));
}

TEST_F(UserPagesTest, WebLoginSwitchesItsEditsAndTheValuesStay) {
    TQClass_User* User = AddUser(QStringLiteral("Ann"), QStringLiteral("ann"));
    // The web login is stored while web access is still off, so the page must show a value in a
    // disabled edit.
    User->SetWebLogin(QStringLiteral("annweb"));
    auto Page = PageOn<TQFRM_User>(*User);
    for (QWidget* W :
         std::initializer_list<QWidget*>{Page->Edit_WebLogin, Page->Edit_WebPassword, Page->Btn_ShowPassword})
        EXPECT_FALSE(W->isEnabled()) << W->objectName().toStdString();
    EXPECT_EQ(Page->Edit_WebLogin->text(), QStringLiteral("annweb"));
    Page->Check_AllowWebLogin->click();
    EXPECT_TRUE(User->AllowWebLogin());
    EXPECT_TRUE(Page->Edit_WebPassword->isEnabled());
    // The second click turns web access off again. That only disables the edits; the stored login
    // must survive, so that switching access back on does not lose it.
    Page->Check_AllowWebLogin->click();
    EXPECT_FALSE(Page->Edit_WebLogin->isEnabled());
    EXPECT_EQ(User->WebLogin(), QStringLiteral("annweb"));
}

// A login counts as taken only when an earlier user in the collection has it. With "same" given to
// A and then B, A's page stays unmarked and B's gets image 442. An acceptable web login shows 364,
// whereas an acceptable workstation login shows no image, index -1.
TEST_F(UserPagesTest, OnlyTheLaterOfTwoUsersWithOneLoginIsMarkedAndAColonIsAnError) {
    TQClass_User* First = AddUser(QStringLiteral("A"), QStringLiteral("same"));
    TQClass_User* Second = AddUser(QStringLiteral("B"), QStringLiteral("same"));
    First->SetWebLogin(QStringLiteral("web"));
    Second->SetWebLogin(QStringLiteral("web"));
    auto FirstPage = PageOn<TQFRM_User>(*First);
    auto SecondPage = PageOn<TQFRM_User>(*Second);
    EXPECT_EQ(FirstPage->Edit_LoginName->Notify()->ImageIndex(), -1);
    EXPECT_EQ(SecondPage->Edit_LoginName->Notify()->ImageIndex(), 442);
    EXPECT_EQ(SecondPage->Edit_LoginName->Notify()->ValidationImage()->toolTip(), GetText(11185));
    EXPECT_EQ(FirstPage->Edit_WebLogin->Notify()->ImageIndex(), 364);
    EXPECT_EQ(SecondPage->Edit_WebLogin->Notify()->ImageIndex(), 442);
    // the earlier user typing the later one's login is not marked either
    SecondPage->Edit_LoginName->setText(QStringLiteral("other"));
    // The second user already holds "other" at this point, so the first page is validated against
    // a real duplicate.
    FirstPage->Edit_LoginName->setText(QStringLiteral("other"));
    EXPECT_EQ(FirstPage->Edit_LoginName->Notify()->ImageIndex(), -1);

    SecondPage->Edit_WebLogin->setText(QStringLiteral("we:b"));
    EXPECT_EQ(SecondPage->Edit_WebLogin->Notify()->ImageIndex(), 420);
    EXPECT_EQ(SecondPage->Edit_WebLogin->Notify()->ValidationImage()->toolTip(), GetText(11111));
    EXPECT_EQ(Second->WebLogin(), QStringLiteral("we:b")) << "marks do not block the value";
}

TEST_F(UserPagesTest, TheWebPasswordIsNeverShownStoredOnlyAsItsHashAndAnEmptyEditKeepsIt) {
    TQClass_User* User = AddUser(QStringLiteral("Ann"), QStringLiteral("ann"));
    User->SetAllowWebLogin(true);
    User->SetWebLogin(QStringLiteral("ann"));
    User->SetWebPassword(QStringLiteral("first"));
    // The stored form of "first", kept to prove that typing a new password replaces it.
    const QString Stored = User->WebPassword();
    auto Page = PageOn<TQFRM_User>(*User);
    EXPECT_EQ(Page->Edit_WebPassword->text(), QString());
    EXPECT_EQ(Page->Edit_WebPassword->echoMode(), QLineEdit::Password);
    EXPECT_EQ(Page->Edit_WebPassword->Notify()->ImageIndex(), 364);
    Page->Edit_WebPassword->setText(QStringLiteral("pa:ss"));
    EXPECT_EQ(Page->Edit_WebPassword->Notify()->ImageIndex(), 420);
    Page->Edit_WebPassword->setText(QStringLiteral("second"));
    EXPECT_NE(User->WebPassword(), QStringLiteral("second"));
    EXPECT_NE(User->WebPassword(), Stored);
    // Since the stored text is not the typed one, the login check is what proves that the new
    // password took effect.
    EXPECT_TRUE(Everybody->CheckWebUserLogin(QStringLiteral("ann"), QStringLiteral("second")));
    const QString Second = User->WebPassword();
    // Clearing the edit is also a change of text, but the page must read it as "no new password"
    // and not as an empty one.
    Page->Edit_WebPassword->clear();
    EXPECT_EQ(User->WebPassword(), Second);
    // In Qt, setDown changes the button's state without emitting pressed, so the signal is emitted
    // by hand. The password is readable only between pressed and released.
    Page->Btn_ShowPassword->setDown(true);
    emit Page->Btn_ShowPassword->pressed();
    EXPECT_EQ(Page->Edit_WebPassword->echoMode(), QLineEdit::Normal);
    emit Page->Btn_ShowPassword->released();
    EXPECT_EQ(Page->Edit_WebPassword->echoMode(), QLineEdit::Password);
}

TEST_F(UserPagesTest, AGroupNameInUseIsRefusedAndAUserIsAMemberOnce) {
    AddGroup(QStringLiteral("Field"));
    TQClass_UserGroup* Group = AddGroup(QStringLiteral("Office"));
    AddUser(QStringLiteral("Ann"), QStringLiteral("ann"));
    auto Page = PageOn<TQFRM_UserGroup>(*Group);
    EXPECT_EQ(Page->LB_Users->text(), GetTextColon(1163));
    EXPECT_FALSE(Page->Btn_Delete->isEnabled());
    ExecModalHandler = [this](QDialog& ADialog) {
        Messages << MessageRecord(ADialog);
        return int(mrOk);
    };
    Page->Edit_UserGroupName->setText(QStringLiteral("Field"));
    EXPECT_EQ(Group->GroupName(), QStringLiteral("Office"));
    EXPECT_EQ(Page->Edit_UserGroupName->text(), QStringLiteral("Office"));
    // Exactly one message is expected: putting "Office" back into the edit must not start a second
    // check that reports again.
    EXPECT_EQ(Messages, QStringList({GetText(1635) + QLatin1Char('|') + GetTextFmt(1036, {QStringLiteral("Field")})}));

    PickEach(QStringLiteral("Ann"));
    Page->Btn_Add->click();
    EXPECT_EQ(PickerCaption, GetText(1163));
    // Picking Ann again must leave the count at 1. Restriction lists behave differently and accept
    // the same entry twice.
    Page->Btn_Add->click();
    EXPECT_EQ(Group->UserList()->Count(), 1);
    EXPECT_EQ(Captions(*Page->UserView), QStringList({"Ann"}));
    // The delete button follows the selection: it is enabled once an entry is current and disabled
    // again when the removal leaves none.
    Page->UserView->SetCurrentNode(Page->UserView->Item(0));
    EXPECT_TRUE(Page->Btn_Delete->isEnabled());
    Page->Btn_Delete->click();
    EXPECT_EQ(Group->UserList()->Count(), 0);
    EXPECT_FALSE(Page->Btn_Delete->isEnabled());
}

TEST_F(UserPagesTest, ThePickersOkWaitsForAClickAndADoubleClickChooses) {
    AddUser(QStringLiteral("Ann"), QStringLiteral("ann"));
    AddUser(QStringLiteral("Ben"), QStringLiteral("ben"));
    bool OkAtFirst = true;
    bool OkAfterClick = false;
    QStringList Shown;
    ExecModalHandler = [&](QDialog& ADialog) {
        auto& Picker = dynamic_cast<TDlg_SelectCollectionItem&>(ADialog);
        Picker.show();
        // The pending events are processed before the row's rectangle is read, because the mouse
        // events below need its position in the shown view.
        QCoreApplication::processEvents();
        OkAtFirst = Picker.ButtonOk->isEnabled();
        Shown = Captions(*Picker.ItemView);
        const QRect Row = Picker.ItemView->NodeRect(Picker.ItemView->Item(1));
        QTest::mouseClick(Picker.ItemView->viewport(), Qt::LeftButton, {}, Row.center());
        OkAfterClick = Picker.ButtonOk->isEnabled();
        // The double click alone must close the picker with OK; the handler never presses the
        // button and just returns the dialog's result. Item 1 is the second row, hence "Ben".
        QTest::mouseDClick(Picker.ItemView->viewport(), Qt::LeftButton, {}, Row.center());
        return Picker.result();
    };
    TQ_Quarvo* Chosen = nullptr;
    EXPECT_TRUE(ExecuteSelectCollectionItemDialog(1163, Everybody->Users(), Chosen));
    EXPECT_FALSE(OkAtFirst);
    EXPECT_TRUE(OkAfterClick);
    EXPECT_EQ(Shown, QStringList({"Ann", "Ben"}));
    ASSERT_NE(Chosen, nullptr);
    EXPECT_EQ(Chosen->GetUserClassName(), QStringLiteral("Ben"));
    ExecModalHandler = [](QDialog&) { return int(mrCancel); };
    // Preset to an object that is not among the users, so that any write to the output after a
    // cancel would show.
    TQ_Quarvo* Kept = Everybody.get();
    EXPECT_FALSE(ExecuteSelectCollectionItemDialog(1163, Everybody->Users(), Kept));
    EXPECT_EQ(Kept, Everybody.get());
}

// After SetUp the inherited Everybody is null, so AddUser and AddGroup must not be called here;
// users and groups are added through QuarvoUsersAndGroups instead.
class RestrictionPageTest : public UserPagesTest {
protected:
    void SetUp() override {
        UserPagesTest::SetUp();
        QuarvoUsersAndGroups = Everybody.release(); // the global instance owns itself; the reset frees it
    }
    void TearDown() override {
        // Released before the base teardown runs; as a plain member it would be destroyed only
        // after TearDown had finished.
        Settings.reset();
        UserPagesTest::TearDown();
    }
    std::unique_ptr<TQClass_DatabaseSettings> Settings = CreateRoot<TQClass_DatabaseSettings>();
};

TEST_F(RestrictionPageTest, ANewRestrictionIsForAllAndSwitchingEnablesTheLists) {
    Settings->DisplayName = QStringLiteral("Harbour");
    auto Page = PageOn<TQFRM_UserRestrictions>(*Settings->UserRestrictions());
    EXPECT_EQ(Page->LB_HelpText->text(), GetTextFmt(11054, {QStringLiteral("Harbour")}) + QLatin1Char(':'));
    EXPECT_TRUE(Page->RB_All->isChecked());
    for (QWidget* W : std::initializer_list<QWidget*>{Page->GroupView, Page->UserView, Page->Btn_AddGroup,
                                                      Page->Btn_DeleteGroup, Page->Btn_AddUser, Page->Btn_DeleteUser})
        EXPECT_FALSE(W->isEnabled()) << W->objectName().toStdString();
    Page->RB_UserGroups->click();
    EXPECT_TRUE(Settings->UserRestrictions()->RestrictionsEnabled());
    EXPECT_TRUE(Page->GroupView->isEnabled());
    // Enabled although the list is empty: on this page the buttons follow the restriction switch
    // and not the selection, unlike the delete button of the group page.
    EXPECT_TRUE(Page->Btn_DeleteUser->isEnabled());
    Page->RB_All->click();
    EXPECT_FALSE(Settings->UserRestrictions()->RestrictionsEnabled());
    EXPECT_FALSE(Page->Btn_AddGroup->isEnabled());
}

TEST_F(RestrictionPageTest, AGroupAddedTwiceIsListedTwiceAndOneDeleteRemovesOne) {
    TQClass_UsersAndGroups& Global = *QuarvoUsersAndGroups;
    auto* Group = Global.UserGroups()->AddClassToCollection<TQClass_UserGroup>();
    Group->SetGroupName(QStringLiteral("Field"));
    auto* User = Global.Users()->AddClassToCollection<TQClass_User>();
    User->SetDisplayName(QStringLiteral("Ann"));
    TQClass_UserRestrictions& R = *Settings->UserRestrictions();
    R.SetRestrictionsEnabled(true);
    // This reference stays at index 0 of the stored list but gets no row, so rows and references
    // no longer line up: Ann is row 0 in the view and reference 1 in the list.
    R.SingleUserRefs()->AddString(QStringLiteral("{00000000-0000-0000-0000-000000000001}")); // no such user
    auto Page = PageOn<TQFRM_UserRestrictions>(R);
    EXPECT_TRUE(Page->RB_UserGroups->isChecked());
    EXPECT_EQ(Page->UserView->ItemCount(), 0) << "a reference to a user that does not exist is not shown";
    PickEach(QStringLiteral("Field"));
    Page->Btn_AddGroup->click();
    Page->Btn_AddGroup->click();
    EXPECT_EQ(Captions(*Page->GroupView), QStringList({"Field", "Field"}));
    EXPECT_EQ(R.UserGroupRefs()->Count(), 2);
    PickEach(QStringLiteral("Ann"));
    Page->Btn_AddUser->click();
    EXPECT_EQ(Captions(*Page->UserView), QStringList({"Ann"}));
    EXPECT_EQ(R.SingleUserRefs()->GetString(1), User->GUID());

    Page->Btn_DeleteGroup->click();
    EXPECT_EQ(R.UserGroupRefs()->Count(), 2) << "nothing without a selected entry";
    Page->GroupView->SetCurrentNode(Page->GroupView->Item(1));
    Page->Btn_DeleteGroup->click();
    EXPECT_EQ(Captions(*Page->GroupView), QStringList({"Field"}));
    EXPECT_EQ(R.UserGroupRefs()->Count(), 1);
    Page->UserView->SetCurrentNode(Page->UserView->Item(0));
    // Deleting row 0 has to remove Ann's reference at index 1. Using the row number as list index
    // would remove the unknown reference instead; the count would still be 1, which is why Ann's
    // GUID is checked as well.
    Page->Btn_DeleteUser->click();
    EXPECT_EQ(R.SingleUserRefs()->Count(), 1);
    EXPECT_FALSE(R.SingleUserRefs()->HasString(User->GUID(), false));

    PickEach(QString()); // a picker closed without a choice adds nothing
    Page->Btn_AddGroup->click();
    EXPECT_EQ(R.UserGroupRefs()->Count(), 1);
}

} // namespace
} // namespace quarvo::test
