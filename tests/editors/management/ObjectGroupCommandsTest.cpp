// The group window and the delete and duplicate windows of queries and groups, started from the main window on a
// group of the project "PRJ001" (three boreholes) of "Site".
#include "editors/management/Meth_ObjectGroup.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "editors/management/ManagementTestSupport.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "shell/TQuarvoMethods.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QLineEdit>
#include <QPushButton>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class ObjectGroupCommandsTest : public ManagementTest {
protected:
    // The group "Gate" of the project and its node below the objects node.
    TQOMDB_ObjectQuery& MakeGroup() {
        Site().TreeViewUI_ExpandNode(false);
        TQOMDB_Project& Project = ProjectNode(Site(), SiteProject);
        TQOMDB_Objects& Objects = ObjectsNode(Project);
        TQClass_PrjDefItem* Item = Database().QUERY_AddQuery(TQQ_QueryExecuteType::qqqet_group,
                                                             TQQ_QueryResultType::qqqrt_loc, QStringLiteral("Gate"),
                                                             SiteProject, *Project.GetProjekt()->ProjectQueries());
        TQOMDB_ObjectQuery* Node = Objects.AddLocQueryKnoten(Item, -1);
        if (!Node) throw Exception(QStringLiteral("no group node"));
        return *Node;
    }
    // The stored definitions of the pool with that name.
    int Stored(const QString& APool, const QString& AName) const {
        return Rows(QStringLiteral("SYS_PRJDEFS"), QStringLiteral("PRJ_ID = ? AND OBJ_NAME = ?"), {APool, AName});
    }
    // The stored query of the pool with that name, loaded; null when there is none.
    std::unique_ptr<TQClass_PrjDefItems> LoadStored(const QString& APool) const {
        auto Items = CreateRoot<TQClass_PrjDefItems>();
        Database().QUERY_LoadInfo(APool, {}, *Items);
        for (int i = 0; i < Items->Count(); ++i)
            Database().QUERY_LoadData(APool, *Items->Item(i), TStreamIdentifier::stmid_LOCMESQUERY);
        return Items;
    }
};

// Objects dropped on the group go into its working copy once each; the group's own node is refused; Apply stores
// the copy, an emptied name as "Unnamed"; the stored group keeps its object.
TEST_F(ObjectGroupCommandsTest, TheGroupWindowEditsAWorkingCopyThatApplyStores) {
    MakeDatabase(3);
    OpenWindow();
    TQOMDB_ObjectQuery& Group = MakeGroup();
    StartOn(Group, TMethodIdent::CWT_BuildLocGroup);
    auto* Form = dynamic_cast<TMethBuildObjectGroup*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_BuildLocGroup));
    ASSERT_NE(Form, nullptr);
    EXPECT_EQ(Form->EDGroupName->text(), QStringLiteral("Gate"));
    EXPECT_EQ(Form->windowTitle(), GetText(2442) + QStringLiteral(" : ") + ProjectNode(Site(), SiteProject).UserClassName());

    TQOMDB_Object& First = ObjectNode(1);
    EXPECT_TRUE(Form->AddZIVNode(&First));
    EXPECT_FALSE(Form->AddZIVNode(&First)) << "the list holds it";
    EXPECT_FALSE(Form->CanAddToGroup(&Group)) << "the group's own node";
    EXPECT_FALSE(Form->CanAddToGroup(&Site())) << "no object";
    EXPECT_EQ(Form->ObjectListView->Root()->Count(), 1);
    EXPECT_EQ(Group.ObjectQueryNeeded()->QueryResult()->Objects()->Count(), 0) << "only the working copy changed";

    Form->EDGroupName->setText(QStringLiteral("   "));
    Form->BtnAssign->click();
    EXPECT_EQ(Stored(SiteProject, GetText(1955)), 1);
    EXPECT_EQ(Stored(SiteProject, QStringLiteral("Gate")), 0);
    EXPECT_EQ(Group.ObjectQueryNeeded()->QueryResult()->Objects()->Count(), 1);
    const auto Items = LoadStored(SiteProject);
    const TQClass_QQQuery* Loaded = nullptr;
    for (int i = 0; i < Items->Count(); ++i)
        if (Items->Item(i)->Obj_Name() == GetText(1955)) Loaded = Items->Item(i)->Query();
    ASSERT_NE(Loaded, nullptr);
    ASSERT_EQ(Loaded->QueryResult()->Objects()->Count(), 1);
    EXPECT_EQ(Loaded->QueryResult()->Objects()->ResultObject(0)->SVObjectID(), SiteProject + QStringLiteral("0001"));
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_BuildLocGroup);
}

// The group duplicated into another project is stored there as a user query and not run; deleting the group
// removes its definition and node but no object.
TEST_F(ObjectGroupCommandsTest, AGroupIsDuplicatedIntoAnotherProjectAndDeletedWithoutItsObjects) {
    MakeDatabase(3);
    OpenWindow();
    const QString Other = NewProject(QStringLiteral("Pier"), QStringLiteral("Cy"));
    TQOMDB_ObjectQuery& Group = MakeGroup();
    Group.ObjectQueryNeeded()->QueryResult()->Objects()->AddLocationObject(SiteProject, 2, QStringLiteral("B2"));

    int Result = -1;
    OnWindow = [&](TQuarvoMethodForm& AForm) -> int {
        auto& Form = dynamic_cast<TMethDuplicateObjectQuery&>(AForm);
        TQuarvoCxTreeList& List = *Form.PrjView;
        EXPECT_EQ(List.Root()->Count(), 2);
        for (int i = 0; i < List.Root()->Count(); ++i) {
            TQuarvoCxTreeListNode* Row = List.Root()->Items(i);
            EXPECT_EQ(Row->Selected(), Row->Texts(1) == SiteProject) << "the current project first";
            Row->SetSelected(Row->Texts(1) == Other);
        }
        Form.BtnOK->click();
        Result = Form.result();
        return Result;
    };
    StartOn(Group, TMethodIdent::CWT_DuplQGProjekt);
    ASSERT_EQ(Result, int(mrOk)) << Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Stored(Other, QStringLiteral("Gate")), 1);
    TQClass_DatabaseProject* Target = ProjectNode(Site(), Other).GetProjekt();
    ASSERT_NE(Target, nullptr);
    const TQClass_QQQuery* Copy = nullptr;
    for (int i = 0; i < Target->ProjectQueries()->Count(); ++i)
        if (Target->ProjectQueries()->Item(i)->Obj_Name() == QStringLiteral("Gate"))
            Copy = Target->ProjectQueries()->Item(i)->Query();
    ASSERT_NE(Copy, nullptr);
    EXPECT_EQ(Copy->QueryType(), TQQ_QueryType::qqqqt_User);
    EXPECT_FALSE(Copy->Executed);

    // Deleted after the question: "No" is the default; the objects stay.
    OnWindow = [&](TQuarvoMethodForm& AForm) -> int {
        auto& Form = dynamic_cast<TMethDeleteObjectGroup&>(AForm);
        EXPECT_EQ(Form.QueryName->text(), QStringLiteral("Gate"));
        EXPECT_TRUE(Form.BtnCancel->isDefault());
        EXPECT_EQ(Form.windowTitle(), GetText(2351));
        Form.BtnOK->click();
        Result = Form.result();
        return Result;
    };
    TQOMDB_Objects& Objects = ObjectsNode(ProjectNode(Site(), SiteProject));
    const int Children = Objects.Count();
    StartOn(Group, TMethodIdent::CWT_DelLocGroup);
    EXPECT_EQ(Result, int(mrOk));
    EXPECT_EQ(Stored(SiteProject, QStringLiteral("Gate")), 0);
    EXPECT_EQ(Objects.Count(), Children - 1);
    EXPECT_EQ(Rows(QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = ?"), {SiteProject}), 3);
    EXPECT_EQ(Stored(Other, QStringLiteral("Gate")), 1) << "the copy stays";
}

} // namespace
