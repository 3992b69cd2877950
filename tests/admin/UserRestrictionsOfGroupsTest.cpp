// The restrictions of a stored group, edited from the group window through the real main window: the page edits
// the working copy, and Apply stores them with the group.
#include "admin/frames/TQFRM_UserRestrictions.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_UsersAndGroups.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "editors/management/ManagementTestSupport.h"
#include "editors/management/Meth_ObjectGroup.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/TDlg_TGProp.h"
#include "shell/TQuarvoMethods.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

namespace quarvo::test {
namespace {

// Lets a replaced modal handler play the user inside the properties dialog. A location query is
// added to the project as the group, its node opens the build form, and a click on Btn_Properties
// runs the handler, which finds the restrictions page and switches it to user groups. The stored
// query is then read twice, before and after BtnAssign, so that a page writing straight into the
// stored group would fail the first check.
class UserRestrictionsOfGroupsTest : public ManagementTest {};

TEST_F(UserRestrictionsOfGroupsTest, ThePropertiesButtonEditsTheGroupsRestrictionsThatApplyStores) {
    MakeDatabase(1);
    OpenWindow();
    RegisterProgramPropertyFrames();
    Site().TreeViewUI_ExpandNode(false);
    TQOMDB_Project& Project = ProjectNode(Site(), SiteProject);
    TQOMDB_Objects& Objects = ObjectsNode(Project);
    TQClass_PrjDefItem* Item =
        Database().QUERY_AddQuery(TQQ_QueryExecuteType::qqqet_group, TQQ_QueryResultType::qqqrt_loc,
                                  QStringLiteral("Gate"), SiteProject, *Project.GetProjekt()->ProjectQueries());
    TQOMDB_ObjectQuery* Group = Objects.AddLocQueryKnoten(Item, -1);
    ASSERT_NE(Group, nullptr);
    StartOn(*Group, TMethodIdent::CWT_BuildLocGroup);
    auto* Form = dynamic_cast<TMethBuildObjectGroup*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_BuildLocGroup));
    ASSERT_NE(Form, nullptr);
    ASSERT_TRUE(Form->Btn_Properties->isEnabled());

    int Pages = 0;
    // The replacement handler holds references to Pages and Form, so the previous one is put back
    // as soon as the click has returned.
    const auto Previous = ExecModalHandler;
    ExecModalHandler = [&](QDialog& ADialog) {
        // the properties dialog "User restrictions" at the window's top left, 800 by 700
        EXPECT_NE(dynamic_cast<TDlg_TGProp*>(&ADialog), nullptr);
        EXPECT_EQ(ADialog.windowTitle(), GetText(8758));
        EXPECT_EQ(ADialog.size(), QSize(800, 700));
        EXPECT_EQ(ADialog.pos(), Form->pos());
        ADialog.show();
        QCoreApplication::processEvents();
        // The search covers nested children too. It goes on after a hit, so Pages shows a page
        // that is missing (0) as well as one that comes up twice (2).
        for (QFrame* Child : ADialog.findChildren<QFrame*>())
            if (auto* Page = dynamic_cast<TQFRM_UserRestrictions*>(Child)) {
                ++Pages;
                Page->RB_UserGroups->click();
            }
        ADialog.hide();
        // No button of the dialog is pressed; the returned mrOk alone tells the caller that the
        // user accepted.
        return int(mrOk);
    };
    QTest::mouseClick(Form->Btn_Properties, Qt::LeftButton);
    ExecModalHandler = Previous;
    EXPECT_EQ(Pages, 1);
    EXPECT_FALSE(Group->ObjectQueryNeeded()->UserRestrictions()->RestrictionsEnabled()) << "only the working copy";
    Form->BtnAssign->click();
    EXPECT_TRUE(Group->ObjectQueryNeeded()->UserRestrictions()->RestrictionsEnabled());
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_BuildLocGroup);
}

} // namespace
} // namespace quarvo::test
