// The method-restriction window through the main window's system tree: the list and its search, the groups column,
// an edit that lives in memory until OK writes MethodRestrictions.set, and a write that fails.
#include "admin/commands/TMeth_QuarvoMethodRestrictionConfig.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "config/TQClass_UsersAndGroups.h"
#include "core/TQClass_StringList.h"
#include "editors/management/SystemTreeTestSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "shell/TDlg_TGProp.h"
#include "shell/TQClass_MethodRestrictionConfig.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Two handlers stand in for the user: OnWindow drives the restriction window, and ExecModalHandler
// catches the properties dialog that the window opens on a double-click. Both return the modal
// result that the user's closing button would give.
class MethodRestrictionWindowTest : public SystemTreeCommandTest {
protected:
    void SetUp() override {
        SystemTreeCommandTest::SetUp();
        // Both globals must already be set by the base SetUp. A failed ASSERT here makes the
        // framework skip the test body, which uses them unchecked.
        ASSERT_NE(QuarvoMethodRestrictions, nullptr);
        ASSERT_NE(QuarvoUsersAndGroups, nullptr);
        Team = QuarvoUsersAndGroups->UserGroups()->AddClassToCollection<TQClass_UserGroup>();
        Team->SetGroupName(QStringLiteral("Drillers"));
        // The handler is copied before it is replaced. Calling ExecModalHandler itself from the
        // new lambda would recurse without end.
        const TExecModalHandler Base = ExecModalHandler;
        ExecModalHandler = [this, Base](QDialog& ADialog) -> int {
            if (auto* Form = qobject_cast<TDlg_TGProp*>(&ADialog)) {
                Form->show();
                QCoreApplication::processEvents();
                Dialogs << Form->windowTitle();
                // Without a handler from the test the dialog is cancelled, so an unexpected one
                // cannot block the run; its title is still recorded in Dialogs.
                return OnProperties ? OnProperties(*Form) : int(mrCancel);
            }
            return Base(ADialog);
        };
    }
    // Runs the window at the system root with ADrive acting on it; ADrive's answer ends it.
    void RunWindow(const std::function<int(TMeth_QuarvoMethodRestrictionConfig&)>& ADrive) {
        // The lambda holds ADrive by reference, so it may be called only while RunWindow runs.
        // StartOn returns after the window has ended, which is also why tests can read their
        // captured results right after RunWindow.
        OnWindow = [&](TQuarvoMethodForm& AForm) {
            auto* Form = dynamic_cast<TMeth_QuarvoMethodRestrictionConfig*>(&AForm);
            if (!Form) return int(mrCancel);
            Form->show();
            QCoreApplication::processEvents();
            const int Result = ADrive(*Form);
            Form->hide();
            return Result;
        };
        StartOn(*Window->SystemRoot(), TMethodIdent::CWT_MethodRestrictionConfig);
    }
    // Column 1 holds the command's name and column 2 its groups. Only the rows now in the list are
    // read, so the result follows the search filter.
    static QStringList Names(const TMeth_QuarvoMethodRestrictionConfig& AForm) {
        QStringList List;
        for (int i = 0; i < AForm.ListView1->ItemCount(); ++i) List << AForm.ListView1->Item(i)->Texts(1);
        return List;
    }
    // Compares the whole name with case and returns null when the row is missing or filtered out.
    static TQuarvoTreeNode* Row(const TMeth_QuarvoMethodRestrictionConfig& AForm, const QString& AName) {
        for (int i = 0; i < AForm.ListView1->ItemCount(); ++i)
            if (AForm.ListView1->Item(i)->Texts(1) == AName) return AForm.ListView1->Item(i);
        return nullptr;
    }
    // Returns the first entry of the command, the same one that decides whether it is available,
    // or null when there is none.
    static TQClass_MethodRestriction* Entry(TMethodIdent AIdent) {
        TQClass_MethodRestrictions* List = QuarvoMethodRestrictions->GetMethodRestrictions();
        for (int i = 0; i < List->Count(); ++i)
            if (List->Item(i)->GetMethodIdent() == quint32(AIdent)) return List->Item(i);
        return nullptr;
    }
    // Double-clicks the row of the command and switches its restriction on, for the team when asked.
    void RestrictRow(TMeth_QuarvoMethodRestrictionConfig& AForm, const QString& AName, bool AForTeam) {
        TQuarvoTreeNode* Item = Row(AForm, AName);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_NE(Item, nullptr) << AName.toStdString();
        OnProperties = [&](TDlg_TGProp& ADialog) {
            // The dialog works on the object in WorkParams, so the change is made there as its
            // controls would make it. The mrOk below lets the window accept it.
            auto* Restrictions = dynamic_cast<TQClass_UserRestrictions*>(ADialog.WorkParams);
            if (!Restrictions) return int(mrCancel);
            Restrictions->SetRestrictionsEnabled(true);
            if (AForTeam) Restrictions->UserGroupRefs()->AddString(Team->GUID());
            return int(mrOk);
        };
        AForm.ListView1->SetCurrentNode(Item);
        // The signal runs the dialog before it returns, so the local lambda's references are still
        // valid and the row already shows the new text when RestrictRow ends.
        emit AForm.ListView1->NodeDoubleClicked(Item);
    }

    TQClass_UserGroup* Team = nullptr;
    std::function<int(TDlg_TGProp&)> OnProperties;
    QStringList Dialogs;
};

} // namespace

TEST_F(MethodRestrictionWindowTest, TheListShowsTheRestrictableCommandsAndTheSearchFiltersThemWithoutCase) {
    // an entry of a command without a name of its own is not listed
    QuarvoMethodRestrictions->GetMethodRestrictions()
        ->AddClassToCollection<TQClass_MethodRestriction>()
        ->SetMethodIdent(quint32(TMethodIdent::CWT_CreateLocFunc));
    QStringList All;
    QStringList Found;
    QStringList None;
    QString Groups;
    RunWindow([&](TMeth_QuarvoMethodRestrictionConfig& AForm) {
        EXPECT_EQ(AForm.windowTitle(), GetText(11080));
        All = Names(AForm);
        if (TQuarvoTreeNode* Item = Row(AForm, GetText(2318))) Groups = Item->Texts(2);
        // The mixed case matches "New object" only if case is ignored. The list is read straight
        // after setText, so the filter has to work at once, without a timer.
        AForm.Edit_Search->setText(QStringLiteral("nEW oBJ"));
        Found = Names(AForm);
        AForm.Edit_Search->setText(QStringLiteral("no such command"));
        None = Names(AForm);
        AForm.Edit_Search->clear();
        EXPECT_EQ(Names(AForm), All);
        return int(mrCancel);
    });
    // A lower bound and not an exact number, so the test stays valid when commands are added to
    // the table.
    EXPECT_GT(All.size(), 30);
    EXPECT_TRUE(All.contains(GetText(2318)));
    EXPECT_FALSE(All.contains(QString()));
    EXPECT_EQ(Groups, GetText(11077));
    // This check comes first because the loop below would pass on an empty list without testing
    // anything.
    EXPECT_FALSE(Found.isEmpty());
    for (const QString& Name : Found)
        EXPECT_TRUE(Name.toUpper().contains(QStringLiteral("NEW OBJ"))) << Name.toStdString();
    EXPECT_TRUE(None.isEmpty());
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
}

// The close box keeps the edit in memory and writes nothing; OK writes the file, which reads back with the edit.
TEST_F(MethodRestrictionWindowTest, AnEditLivesInMemoryUntilOKWritesTheFile) {
    const QString File = TQClass_MethodRestrictionConfig::ConfigFileName();
    // The file must be absent at the start, or the two later checks for its existence would prove
    // nothing.
    ASSERT_FALSE(QFileInfo::exists(File));
    QString Shown;
    RunWindow([&](TMeth_QuarvoMethodRestrictionConfig& AForm) {
        RestrictRow(AForm, GetText(2318), false);
        if (TQuarvoTreeNode* Item = Row(AForm, GetText(2318))) Shown = Item->Texts(2);
        return int(mrCancel); // the close box
    });
    EXPECT_EQ(Dialogs, QStringList{GetText(11053) + QLatin1Char(':')});
    EXPECT_EQ(Shown, GetText(4629));
    // The entry is switched on without a group, so anna is refused at once, although the window
    // was closed without OK.
    EXPECT_FALSE(QuarvoMethodRestrictions->MethodAvailable(int(TMethodIdent::CWT_CreateLoc), QStringLiteral("anna")));
    EXPECT_FALSE(QFileInfo::exists(File));

    RunWindow([&](TMeth_QuarvoMethodRestrictionConfig& AForm) {
        EXPECT_EQ(Row(AForm, GetText(2318))->Texts(2), GetText(4629));
        RestrictRow(AForm, GetText(2358), true);
        // The entry holds only the team's GUID; the column shows the group's name found through
        // it.
        Shown = Row(AForm, GetText(2358))->Texts(2);
        AForm.ButtonOK->click();
        return AForm.result();
    });
    EXPECT_EQ(Shown, QStringLiteral("Drillers"));
    ASSERT_TRUE(QFileInfo::exists(File));
    // A separate object is loaded, so the checks below see what is in the file and not the edited
    // configuration in memory.
    auto Stored = CreateRoot<TQClass_MethodRestrictionConfig>();
    Stored->LoadQuarvoClassFromFile(File, true);
    int Restricted = 0;
    for (int i = 0; i < Stored->GetMethodRestrictions()->Count(); ++i) {
        const TQClass_MethodRestriction* Item = Stored->GetMethodRestrictions()->Item(i);
        // Entries that are switched off are passed over, so the count does not depend on how many
        // of them the file holds.
        if (!Item->GetUserRestrictions()->RestrictionsEnabled()) continue;
        ++Restricted;
        EXPECT_TRUE(Item->GetMethodIdent() == quint32(TMethodIdent::CWT_CreateLoc) ||
                    Item->GetMethodIdent() == quint32(TMethodIdent::CWT_ProjectCopy))
            << Item->GetMethodIdent();
    }
    // Two, although this window edited only CWT_ProjectCopy: the edit of CWT_CreateLoc from the
    // cancelled window was still in memory and is written along with it.
    EXPECT_EQ(Restricted, 2);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(MethodRestrictionWindowTest, AFailedWriteKeepsTheEditAndTheWindowOpen) {
    const QString File = TQClass_MethodRestrictionConfig::ConfigFileName();
    // a folder in the file's place cannot be replaced by the file
    ASSERT_TRUE(QDir().mkpath(File));
    int Result = -1;
    RunWindow([&](TMeth_QuarvoMethodRestrictionConfig& AForm) {
        RestrictRow(AForm, GetText(2318), false);
        AForm.ButtonOK->click();
        // Read inside the window, straight after the click. A successful write would have set mrOk
        // here; the mrCancel below only ends the run.
        Result = AForm.result();
        return int(mrCancel);
    });
    EXPECT_NE(Result, int(mrOk));
    EXPECT_EQ(Errors.size(), 1);
    ASSERT_NE(Entry(TMethodIdent::CWT_CreateLoc), nullptr);
    // The failed write does not roll the edit back, so OK could be tried again without repeating
    // it.
    EXPECT_TRUE(Entry(TMethodIdent::CWT_CreateLoc)->GetUserRestrictions()->RestrictionsEnabled());
    EXPECT_TRUE(QFileInfo(File).isDir());
}
