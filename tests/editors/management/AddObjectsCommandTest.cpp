// The add-objects window, started from the main window on an empty project "Pier" of "Site", with the boreholes of
// the project "PRJ001" as the objects to copy.
#include "editors/management/Meth_ProjectAddObjects.h"
#include "editors/management/TQClass_QuarvoObjectTransfer.h"

#include "base/QuarvoTexts.h"
#include "editors/management/ManagementTestSupport.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "shell/TQuarvoMethods.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QPushButton>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class AddObjectsCommandTest : public ManagementTest {};

// One object dropped twice is listed once; an object of the destination itself is refused; OK writes a copy into
// the destination and leaves the source as it was.
TEST_F(AddObjectsCommandTest, ListedObjectsAreCopiedIntoTheProjectOnOK) {
    MakeDatabase(3);
    OpenWindow();
    const QString Pier = NewProject(QStringLiteral("Pier"), QStringLiteral("Cy"));
    const int Own = WriteNewObject(Database(), Pier, BoreholeType,
                                   [](TQClass_QuarvoObject& AObject) { AObject.GENDATA_SetLongName(QStringLiteral("P1")); },
                                   {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    TQOMDB_Project& Destination = ProjectNode(Site(), Pier);
    TQOMDB_Object* OwnNode = ObjectQueryNode(ObjectsNode(Destination), QString()).GetLocationNode(Pier, Own);
    ASSERT_NE(OwnNode, nullptr);

    StartOn(Destination, TMethodIdent::CWT_ProjectAddObj);
    auto* Form = dynamic_cast<TMethProjectAddObjects*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_ProjectAddObj));
    ASSERT_NE(Form, nullptr);
    EXPECT_EQ(Form->windowTitle(), GetText(2393) + QStringLiteral(" : ") + Destination.UserClassName());
    EXPECT_FALSE(Form->BtnOK->isEnabled()) << "an empty list";
    TQOMDB_Object& First = ObjectNode(1);
    EXPECT_TRUE(Form->CanAddToProject(&First));
    EXPECT_TRUE(Form->AddNode(&First));
    EXPECT_FALSE(Form->AddNode(&First)) << "listed once";
    EXPECT_FALSE(Form->CanAddToProject(OwnNode)) << "an object of the destination itself";
    EXPECT_FALSE(Form->AddNode(OwnNode));
    ASSERT_EQ(Form->LocListView->Root()->Count(), 1);
    EXPECT_EQ(Form->LocListView->Root()->Items(0)->ImageIndex(), 232) << "no measurement values, no documents";
    EXPECT_TRUE(Form->BtnOK->isEnabled());

    Form->BtnOK->click();
    EXPECT_EQ(Rows(QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = ?"), {Pier}), 2);
    EXPECT_EQ(Rows(QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = ? AND LONGNAME = ?"),
                   {Pier, QStringLiteral("B1")}),
              1);
    EXPECT_EQ(Rows(QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = ?"), {SiteProject}), 3) << "the source stays";
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_ProjectAddObj);
}

// Removing every entry lets the next object come from any database; the transfer refuses a second source while
// its list holds objects.
TEST_F(AddObjectsCommandTest, AnEmptiedListForgetsItsSourceDatabase) {
    MakeDatabase(2);
    OpenWindow();
    Site().TreeViewUI_ExpandNode(false);
    StartOn(ProjectNode(Site(), SiteProject), TMethodIdent::CWT_ProjectAddObj);
    auto* Form = dynamic_cast<TMethProjectAddObjects*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_ProjectAddObj));
    ASSERT_NE(Form, nullptr);
    TQClass_QuarvoObjectTransfer& Transfer = *Form->FQuarvoObjectTransfer;
    EXPECT_FALSE(Form->AddNode(&ObjectNode(1))) << "the destination's own object";
    EXPECT_EQ(Transfer.SourceDatabase, nullptr);
    // listed by hand, as an object of another database would be
    Transfer.ListedObjects().AddLocationObject(QStringLiteral("ABC123"), 1, QStringLiteral("X"));
    Transfer.SourceDatabase = &Database();
    Form->RefreshState();
    EXPECT_TRUE(Form->BtnOK->isEnabled());
    Form->LocListView->Root()->Items(0)->SetSelected(true);
    Form->Btn_Delete->click();
    EXPECT_EQ(Transfer.SourceDatabase, nullptr);
    EXPECT_FALSE(Form->BtnOK->isEnabled());
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_ProjectAddObj);
}

} // namespace
