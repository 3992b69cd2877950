// "Configure Quarvo users" and "Manage methods" through the demo's real main window, driven by mouse and keys as an
// administrator works: a user with the login of the account that runs the test and two groups made in the users
// dialog, one command restricted to each group, and the next start of the program, which takes the rights from the
// files the two windows wrote.
#include "admin/commands/TMeth_QuarvoMethodRestrictionConfig.h"
#include "admin/dialogs/TDlg_SelectCollectionItem.h"
#include "admin/frames/TQFRM_UserRestrictions.h"
#include "admin/frames/TQFRM_UsersAndGroups.h"
#include "base/QuarvoSystemHelpers.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_UsersAndGroups.h"
#include "logs/DemoFirstStart.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "shell/TDlg_TGProp.h"
#include "shell/TQClass_MethodRestrictionConfig.h"
#include "shell/TQuarvoMethods.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMSY_System.h"
#include "support/PropertiesDialogRunner.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQFRM_Collection.h"
#include "ui/frames/TQuarvoClassEditPanel.h"

#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest/QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class UsersConfigurationTest : public DemoFirstStartTest {
protected:
    void SetUp() override {
        DemoFirstStartTest::SetUp();
        FirstStartAndWindow();
    }
    // Every modal window of the commands: the properties dialog and the restriction window are shown and handed to
    // OnProperties and OnRestrictions, each picker takes the entry captioned Pick with a click and OK, and every
    // other window is recorded and answered OK.
    void AnswerWindows() {
        ExecModalHandler = [this](QDialog& ADialog) -> int {
            if (auto* Picker = dynamic_cast<TDlg_SelectCollectionItem*>(&ADialog)) {
                Picker->show();
                QCoreApplication::processEvents();
                TQuarvoTreeNode* Entry = Picker->ItemView->FindItemByCaption(Pick, false);
                EXPECT_NE(Entry, nullptr) << Pick.toStdString();
                if (Entry)
                    QTest::mouseClick(Picker->ItemView->viewport(), Qt::LeftButton, {},
                                      Picker->ItemView->NodeRect(Entry).center());
                QTest::mouseClick(Picker->ButtonOk, Qt::LeftButton);
                return Picker->result();
            }
            if (auto* Form = qobject_cast<TDlg_TGProp*>(&ADialog)) {
                Form->show();
                QCoreApplication::processEvents();
                if (OnProperties) OnProperties(*Form);
                return Form->result();
            }
            if (auto* Form = dynamic_cast<TMeth_QuarvoMethodRestrictionConfig*>(&ADialog)) {
                Form->show();
                QCoreApplication::processEvents();
                if (OnRestrictions) OnRestrictions(*Form);
                return Form->result();
            }
            Messages << MessageRecord(ADialog);
            return int(mrOk);
        };
    }
    // A double click as the window system delivers it: a click, then the second press as a double click.
    static void DoubleClick(QWidget* AWidget, const QPoint& APoint) {
        QTest::mouseClick(AWidget, Qt::LeftButton, {}, APoint);
        QTest::mouseDClick(AWidget, Qt::LeftButton, {}, APoint);
        QCoreApplication::processEvents();
    }
    // The command of the selected node's command list double-clicked.
    void DoubleClickCommand(TMethodIdent ACommand) {
        QListWidget* List = Window->MethodList();
        QListWidgetItem* Found = nullptr;
        for (int i = 0; i < List->count() && !Found; ++i)
            if (static_cast<const TQ3_Method*>(List->item(i)->data(Qt::UserRole).value<void*>())->MethodIdent ==
                ACommand)
                Found = List->item(i);
        ASSERT_NE(Found, nullptr) << int(ACommand);
        List->scrollToItem(Found);
        DoubleClick(List->viewport(), List->visualItemRect(Found).center());
    }
    // A click on the tab of the database tree (0) or of the system tree (1), then on the node in that tree.
    void ClickTreeNode(int ATab, TQOM_Elementar& ANode) {
        auto* Tabs = Window->findChild<QTabWidget*>();
        ASSERT_NE(Tabs, nullptr);
        QTest::mouseClick(Tabs->tabBar(), Qt::LeftButton, {}, Tabs->tabBar()->tabRect(ATab).center());
        QCoreApplication::processEvents();
        TQuarvoTreeView* Tree = ATab == 0 ? Window->DatabaseTree() : Window->SystemTree();
        auto* Node = static_cast<TQuarvoTreeNode*>(ANode.TreeViewUI_TreeNode());
        ASSERT_NE(Node, nullptr);
        Tree->ScrollToNode(Node);
        QTest::mouseClick(Tree->viewport(), Qt::LeftButton, {}, Tree->NodeRect(Node).center());
        QCoreApplication::processEvents();
    }
    // The commands that the command list shows for the database node.
    std::vector<TMethodIdent> ListedCommands(TQOM_Elementar& ANode) {
        ClickTreeNode(0, ANode);
        std::vector<TMethodIdent> Commands;
        QListWidget* List = Window->MethodList();
        for (int i = 0; i < List->count(); ++i)
            Commands.push_back(
                static_cast<const TQ3_Method*>(List->item(i)->data(Qt::UserRole).value<void*>())->MethodIdent);
        return Commands;
    }
    static bool Lists(const std::vector<TMethodIdent>& ACommands, TMethodIdent ACommand) {
        return std::find(ACommands.begin(), ACommands.end(), ACommand) != ACommands.end();
    }
    TQOM_Elementar& DemoDatabase() const {
        TQOMDB_Database* Demo = Window->DatabaseRoot()->FindDatabaseByName(QStringLiteral("Demo"));
        if (!Demo) throw Exception(QStringLiteral("no database Demo"));
        return *Demo;
    }
    // A click on the node of that caption in the tree of the properties dialog.
    static void ClickNode(TDlg_TGProp& AForm, const QString& ACaption) {
        TQuarvoTreeView* Tree = AForm.ClassEditPanel->PropertyTV;
        TQuarvoTreeNode* Node = Tree->FindNodeByCaption(ACaption, true, false);
        ASSERT_NE(Node, nullptr) << ACaption.toStdString();
        Tree->ScrollToNode(Node);
        QTest::mouseClick(Tree->viewport(), Qt::LeftButton, {}, Tree->NodeRect(Node).center());
        QCoreApplication::processEvents();
    }
    // The "+" of the collection page of the selected node.
    static void ClickAdd(TDlg_TGProp& AForm, const TQ_Quarvo* ACollection) {
        auto* Page = ShownFrame<TQFRM_Collection>(AForm, ACollection);
        ASSERT_NE(Page, nullptr);
        QTest::mouseClick(Page->SB_Add, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    static void Type(QLineEdit* AEdit, const QString& AText) {
        QTest::mouseClick(AEdit, Qt::LeftButton);
        QTest::keyClicks(AEdit, AText);
    }

    std::function<void(TDlg_TGProp&)> OnProperties;
    std::function<void(TMeth_QuarvoMethodRestrictionConfig&)> OnRestrictions;
    QString Pick;
    QStringList Messages;
};

} // namespace

TEST_F(UsersConfigurationTest, AUserAndGroupsMadeByMouseDecideTheRightsAtTheNextStart) {
    const QString Login = GetWindowsUserName();
    ASSERT_FALSE(Login.isEmpty());
    const std::vector<TMethodIdent> Before = ListedCommands(DemoDatabase());
    ASSERT_TRUE(Lists(Before, TMethodIdent::CWT_ProjectCreate));
    ASSERT_TRUE(Lists(Before, TMethodIdent::CWT_ProjectCopyAll));
    AnswerWindows();

    // the users dialog: one user with the account's login, the group "Drillers" holding it and the empty "Office"
    OnProperties = [&](TDlg_TGProp& AForm) {
        TQClass_UsersAndGroups* Edited = QuarvoUsersAndGroups;
        ClickNode(AForm, GetText(1163));
        if (HasFatalFailure()) return;
        ClickAdd(AForm, Edited->Users());
        ClickNode(AForm, GetText(1042));
        if (HasFatalFailure()) return;
        auto* UserPage = ShownFrame<TQFRM_User>(AForm, dynamic_cast<TQ_Quarvo*>(Edited->Users()->At(0)));
        ASSERT_NE(UserPage, nullptr);
        Type(UserPage->Edit_DisplayName, QStringLiteral("Site engineer"));
        Type(UserPage->Edit_LoginName, Login);
        for (const char* Name : {"Drillers", "Office"}) {
            ClickNode(AForm, GetText(11025));
            ClickAdd(AForm, Edited->UserGroups());
            ClickNode(AForm, GetText(1042));
            if (HasFatalFailure()) return;
            auto* GroupPage = ShownFrame<TQFRM_UserGroup>(
                AForm, dynamic_cast<TQ_Quarvo*>(Edited->UserGroups()->At(Edited->UserGroups()->Count() - 1)));
            ASSERT_NE(GroupPage, nullptr) << Name;
            Type(GroupPage->Edit_UserGroupName, QString::fromLatin1(Name));
            if (QLatin1String(Name) == QLatin1String("Drillers")) {
                Pick = QStringLiteral("Site engineer");
                QTest::mouseClick(GroupPage->Btn_Add, Qt::LeftButton);
            }
        }
        QTest::mouseClick(AForm.ButtonOK, Qt::LeftButton);
    };
    ClickTreeNode(1, *Window->SystemRoot());
    DoubleClickCommand(TMethodIdent::CWT_QuarvoUsersConfig);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(QFileInfo::exists(QuarvoConfig->GetConfigSystem()->UsersAndGroupsConfFile()));

    // "Create project" for the members of "Office" only, "Copy all projects" for those of "Drillers"
    OnRestrictions = [&](TMeth_QuarvoMethodRestrictionConfig& AWindow) {
        for (const auto& [Command, Group] : {std::pair{2006, "Office"}, std::pair{2558, "Drillers"}}) {
            TQuarvoTreeNode* Row = nullptr;
            for (int i = 0; i < AWindow.ListView1->ItemCount() && !Row; ++i)
                if (AWindow.ListView1->Item(i)->Texts(1) == GetText(Command)) Row = AWindow.ListView1->Item(i);
            ASSERT_NE(Row, nullptr) << Command;
            OnProperties = [&, Group = Group](TDlg_TGProp& AForm) {
                auto* Page = ShownFrame<TQFRM_UserRestrictions>(AForm, AForm.WorkParams);
                ASSERT_NE(Page, nullptr);
                // on the button's circle, at the left of the wide radio button
                QTest::mouseClick(Page->RB_UserGroups, Qt::LeftButton, {},
                                  QPoint(8, Page->RB_UserGroups->height() / 2));
                Pick = QString::fromLatin1(Group);
                QTest::mouseClick(Page->Btn_AddGroup, Qt::LeftButton);
                QTest::mouseClick(AForm.ButtonOK, Qt::LeftButton);
            };
            AWindow.ListView1->ScrollToNode(Row);
            DoubleClick(AWindow.ListView1->viewport(), AWindow.ListView1->NodeRect(Row).center());
        }
        QTest::mouseClick(AWindow.ButtonOK, Qt::LeftButton);
    };
    DoubleClickCommand(TMethodIdent::CWT_MethodRestrictionConfig);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Shown, QStringList());

    // the next start reads both files: the account, a member of "Drillers" only, may copy but not create projects
    ExecModalHandler = nullptr;
    Window.reset();
    StartWindow();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(QuarvoUsersAndGroups, nullptr);
    ASSERT_EQ(QuarvoUsersAndGroups->Users()->Count(), 1);
    const auto* User = dynamic_cast<const TQClass_User*>(QuarvoUsersAndGroups->Users()->At(0));
    ASSERT_NE(User, nullptr);
    EXPECT_EQ(User->DisplayName(), QStringLiteral("Site engineer"));
    EXPECT_EQ(User->DesktopLogin(), Login);
    QStringList Groups;
    for (int i = 0; i < QuarvoUsersAndGroups->UserGroups()->Count(); ++i)
        if (const auto* Group = dynamic_cast<const TQClass_UserGroup*>(QuarvoUsersAndGroups->UserGroups()->At(i)))
            Groups << Group->GroupName() + QLatin1Char(':') + QString::number(Group->UserList()->Count());
    EXPECT_EQ(Groups, QStringList({"Drillers:1", "Office:0"}));
    const std::vector<TMethodIdent> Commands = ListedCommands(DemoDatabase());
    EXPECT_FALSE(Lists(Commands, TMethodIdent::CWT_ProjectCreate));
    EXPECT_TRUE(Lists(Commands, TMethodIdent::CWT_ProjectCopyAll));
    EXPECT_EQ(Shown, QStringList());
}
