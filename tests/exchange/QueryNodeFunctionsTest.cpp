// The query and group functions of the database tree, each started at its node from the real main window of the
// editor fixture (project "TST001" with the boreholes "BH 1" to "BH 3").
#include "exchange/publications/QueryNodeFunctions.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "editors/EditorTestSupport.h"
#include "editors/management/Meth_ObjectGroup.h"
#include "exchange/publications/DLG_Query_InputParams.h"
#include "exchange/publications/TMethBuildObjectQuery.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "support/RegisteredHooks.h"

#include <QLineEdit>
#include <QPushButton>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class QueryNodeFunctionsTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        if (HasFatalFailure()) return;
        ExecModalHandler = [this](QDialog& Dialog) -> int {
            if (auto* Builder = dynamic_cast<TMethBuildObjectQuery*>(&Dialog)) {
                BuilderOpenedOn << Builder->QOMClass();
                return mrCancel;
            }
            Shown << DialogText(Dialog);
            return mrOk;
        };
    }
    void TearDown() override {
        if (QuarvoMethods) QuarvoMethods->CloseAllQuarvoMethods();
        EditorTest::TearDown();
    }

    // The definitions of the pool as the database holds them, read into a fresh list.
    std::unique_ptr<TQClass_PrjDefItems> Stored(const QString& APool) const {
        auto Items = CreateRoot<TQClass_PrjDefItems>();
        Database().QUERY_LoadInfo(APool, {}, *Items);
        return Items;
    }
    static TQClass_PrjDefItem* FindStored(TQClass_PrjDefItems& AItems, int AIdent) {
        for (int i = 0; i < AItems.Count(); ++i)
            if (AItems.Item(i)->Obj_Ident() == AIdent) return AItems.Item(i);
        return nullptr;
    }
    TQOM_Elementar* Selected() const { return Window->QOM_GetSelectedNode(Window->DatabaseTree()); }

    // A stored user query "Boreholes" of the project and its node.
    TQOMDB_ObjectQuery& AddStoredQuery(TQQ_QueryExecuteType AType, const QString& AName) {
        TQClass_DatabaseProject& Projekt = *Project().GetProjekt();
        TQClass_PrjDefItem* Item = Database().QUERY_AddQuery(AType, TQQ_QueryResultType::qqqrt_loc, AName,
                                                             EditorProjectID, *Projekt.ProjectQueries());
        Item->Query()->SetQueryName(AName);
        Database().QUERY_HandleData(TExeCmdAction::tecmd_update, EditorProjectID, Item, Projekt.ProjectQueries());
        TQOMDB_ObjectQuery* Node = Objects().AddLocQueryKnoten(Item, -1);
        if (!Node) throw Exception(QStringLiteral("no query node"));
        return *Node;
    }
    // The borehole's long name changed through the site object.
    void RenameBorehole(int ANumber, const QString& ALongName) {
        auto Writer = CreateRoot<TQClass_DBData_Object>();
        auto Object = TQClass_QuarvoObject::Database_Create(&Database());
        Writer->OBJECT_LoadData(Database(), *Object, EditorProjectID, ANumber);
        Object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), ALongName, true);
        Writer->OBJECT_SaveData(Database(), *Object,
                                {TPJO_SaveLOCOption::slo_CalcUpdateFlags, TPJO_SaveLOCOption::slo_History});
    }
    static QStringList ChildCaptions(TQOM_Elementar& ANode) {
        QStringList Captions;
        for (TQ_Object* Item : ANode.Items())
            if (auto* Child = dynamic_cast<TQOM_Elementar*>(Item)) Captions << Child->GetUserClassName();
        return Captions;
    }

    QList<TQOM_Elementar*> BuilderOpenedOn;
};

// At the project's objects node: a "LOCQUERY" definition named "New query" in the project's list, its node selected
// and the query builder opened on that node.
TEST_F(QueryNodeFunctionsTest, ANewQueryAtTheObjectsNodeIsStoredSelectedAndOpensTheBuilder) {
    const int Before = Stored(EditorProjectID)->Count();
    StartAt(Objects(), TMethodIdent::CWT_AddLocQuery);
    auto* Node = dynamic_cast<TQOMDB_ObjectQuery*>(Selected());
    ASSERT_NE(Node, nullptr);
    EXPECT_EQ(Node->ParentKnoten(), &Objects());
    EXPECT_EQ(Node->GetUserClassName(), GetText(2341));
    ASSERT_EQ(BuilderOpenedOn.size(), 1);
    EXPECT_EQ(BuilderOpenedOn[0], Node);
    auto Items = Stored(EditorProjectID);
    ASSERT_EQ(Items->Count(), Before + 1);
    TQClass_PrjDefItem* Item = FindStored(*Items, Node->GetObjectPrjDef()->Obj_Ident());
    ASSERT_NE(Item, nullptr);
    EXPECT_EQ(Item->Obj_Name(), GetText(2341));
    EXPECT_EQ(Item->Obj_Desc().toUpper(), QStringLiteral("LOCQUERY"));
}

// At the database-level measuring-points node: a "MESQUERY" definition in the database's own list.
TEST_F(QueryNodeFunctionsTest, ANewQueryAtTheDatabaseMeasuringPointsNodeGoesToTheDatabaseList) {
    // The database shows its measuring points once the tree is rebuilt over its object types.
    Site().Refresh(true, false);
    TQOM_Elementar* MesPoints = nullptr;
    for (TQ_Object* Item : Site().Items())
        if (auto* Node = dynamic_cast<TQOMDB_MesPoints*>(Item)) MesPoints = Node;
    ASSERT_NE(MesPoints, nullptr);
    const int Before = Stored(QStringLiteral("DBDEF"))->Count();
    StartAt(*MesPoints, TMethodIdent::CWT_AddLocQuery);
    auto* Node = dynamic_cast<TQOMDB_MesQuery*>(Selected());
    ASSERT_NE(Node, nullptr);
    auto Items = Stored(QStringLiteral("DBDEF"));
    ASSERT_EQ(Items->Count(), Before + 1);
    TQClass_PrjDefItem* Item = FindStored(*Items, Node->GetObjectPrjDef()->Obj_Ident());
    ASSERT_NE(Item, nullptr);
    EXPECT_EQ(Item->Obj_Desc().toUpper(), QStringLiteral("MESQUERY"));
}

// A new group opens the group builder; the add command at a borehole puts it into the group being built; after the
// group is stored and the borehole renamed in the database, the name refresh shows and stores the new name.
TEST_F(QueryNodeFunctionsTest, AGroupIsBuiltFromTreeNodesAndItsObjectNamesAreRefreshed) {
    const int Number = Borehole(1).LOC_ID();
    StartAt(Objects(), TMethodIdent::CWT_FuncAddObjectGroup);
    auto* GroupNode = dynamic_cast<TQOMDB_ObjectQuery*>(Selected());
    ASSERT_NE(GroupNode, nullptr);
    EXPECT_EQ(GroupNode->GetUserClassName(), GetText(2350));
    auto* Builder = dynamic_cast<TMethBuildObjectGroup*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_BuildLocGroup));
    ASSERT_NE(Builder, nullptr) << "the group builder did not open";
    const int GroupId = GroupNode->GetObjectPrjDef()->Obj_Ident();

    StartAt(Borehole(Number), TMethodIdent::CWT_AddToLocGroup);
    ASSERT_EQ(Builder->FWorkQuery->QueryResult()->Objects()->Count(), 1);
    EXPECT_EQ(Builder->FWorkQuery->QueryResult()->Objects()->ResultObject(0)->VisName(), QStringLiteral("BH 1"));
    Builder->BtnOK->click();
    QCoreApplication::processEvents();
    FreeReleasedForms();

    RenameBorehole(Number, QStringLiteral("BH 1a"));
    TQOMDB_ObjectQuery* Group = nullptr;
    for (TQ_Object* Item : Objects().Items())
        if (auto* Node = dynamic_cast<TQOMDB_ObjectQuery*>(Item);
            Node && Node->GetObjectPrjDef() && Node->GetObjectPrjDef()->Obj_Ident() == GroupId)
            Group = Node;
    ASSERT_NE(Group, nullptr);
    StartAt(*Group, TMethodIdent::CWT_RefreshQONames);
    Group->TreeViewUI_ExpandNode(false);
    EXPECT_EQ(ChildCaptions(*Group), QStringList{QStringLiteral("BH 1a")});
    auto Items = Stored(EditorProjectID);
    TQClass_PrjDefItem* Item = FindStored(*Items, GroupId);
    ASSERT_NE(Item, nullptr);
    Database().QUERY_LoadData(EditorProjectID, *Item, TStreamIdentifier::stmid_LOCMESQUERY);
    ASSERT_NE(Item->Query(), nullptr);
    ASSERT_EQ(Item->Query()->QueryResult()->Objects()->Count(), 1);
    EXPECT_EQ(Item->Query()->QueryResult()->Objects()->ResultObject(0)->VisName(), QStringLiteral("BH 1a"));
}

// Without an open group builder the add command changes nothing and opens nothing.
TEST_F(QueryNodeFunctionsTest, AddingToAGroupWithoutBuilderDoesNothing) {
    const int Before = Stored(EditorProjectID)->Count();
    StartAt(Borehole(1), TMethodIdent::CWT_AddToLocGroup);
    EXPECT_EQ(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_BuildLocGroup), nullptr);
    EXPECT_EQ(Stored(EditorProjectID)->Count(), Before);
}

// The duplicate is a second definition with the copied query's name and conditions, its node beside the original.
TEST_F(QueryNodeFunctionsTest, ADuplicateBearsTheNameOfTheCopiedQuery) {
    TQOMDB_ObjectQuery& Original = AddStoredQuery(TQQ_QueryExecuteType::qqqet_sqlselect, QStringLiteral("Boreholes"));
    const int OriginalId = Original.GetObjectPrjDef()->Obj_Ident();
    StartAt(Original, TMethodIdent::CWT_DuplQG);
    auto* Node = dynamic_cast<TQOMDB_ObjectQuery*>(Selected());
    ASSERT_NE(Node, nullptr);
    ASSERT_NE(Node, &Original);
    EXPECT_EQ(Node->ParentKnoten(), Original.ParentKnoten());
    EXPECT_EQ(Node->GetUserClassName(), QStringLiteral("Boreholes"));
    const int CopyId = Node->GetObjectPrjDef()->Obj_Ident();
    EXPECT_NE(CopyId, OriginalId);
    auto Items = Stored(EditorProjectID);
    TQClass_PrjDefItem* Item = FindStored(*Items, CopyId);
    ASSERT_NE(Item, nullptr);
    EXPECT_EQ(Item->Obj_Name(), QStringLiteral("Boreholes"));
    Database().QUERY_LoadData(EditorProjectID, *Item, TStreamIdentifier::stmid_LOCMESQUERY);
    ASSERT_NE(Item->Query(), nullptr);
    EXPECT_EQ(Item->Query()->QueryName(), QStringLiteral("Boreholes"));
    EXPECT_EQ(Item->Query()->QueryExecuteType(), TQQ_QueryExecuteType::qqqet_sqlselect);
}

// From a borehole deep below it, the object-query node above is selected and collapsed.
TEST_F(QueryNodeFunctionsTest, ClosingTheQueryNodeFromAnObjectCollapsesTheQueryAbove) {
    TQOMDB_ObjectQuery& QueryNode = Query();
    ASSERT_TRUE(QueryNode.TreeViewUI_NodeIsExpanded());
    StartAt(Borehole(1), TMethodIdent::CWT_Func_CloseQueryNode);
    EXPECT_EQ(Selected(), &QueryNode);
    EXPECT_FALSE(QueryNode.TreeViewUI_NodeIsExpanded());
}

// New parameters: a query with a parameter asks for it at its first run only, until the command makes it ask again.
TEST_F(QueryNodeFunctionsTest, NewParametersMakeTheQueryAskForItsParametersAgain) {
    RestoreRegisteredHooks();
    const QString Register = Database().Connection().QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG"));
    TQClass_DatabaseProject& Projekt = *Project().GetProjekt();
    TQClass_PrjDefItem* Item = Database().QUERY_AddQuery(TQQ_QueryExecuteType::qqqet_sqlselect,
                                                         TQQ_QueryResultType::qqqrt_loc, QStringLiteral("By name"),
                                                         EditorProjectID, *Projekt.ProjectQueries());
    Item->Query()->InitSimpleLocQuery(Register, Register + QStringLiteral(".LONGNAME"), QStringLiteral("= :?"), true);
    Database().QUERY_HandleData(TExeCmdAction::tecmd_update, EditorProjectID, Item, Projekt.ProjectQueries());
    TQOMDB_ObjectQuery* Node = Objects().AddLocQueryKnoten(Item, -1);
    ASSERT_NE(Node, nullptr);
    int Asked = 0;
    ExecModalHandler = [&](QDialog& Dialog) -> int {
        if (auto* Parameters = dynamic_cast<TDlgGetQueryPars*>(&Dialog)) {
            ++Asked;
            for (QWidget* Edit : Parameters->EditHolder())
                if (auto* Line = qobject_cast<QLineEdit*>(Edit)) Line->setText(QStringLiteral("BH 1"));
            Parameters->ButtonOKClick();
            return Parameters->result();
        } else {
            Shown << DialogText(Dialog);
        }
        return mrOk;
    };
    Node->ExecutedObjectQueryNeeded();
    ASSERT_EQ(Asked, 1);
    Node->ExecutedObjectQueryNeeded();
    EXPECT_EQ(Asked, 1) << "an executed query does not ask again";
    StartAt(*Node, TMethodIdent::CWT_NewQParams);
    Node->ExecutedObjectQueryNeeded();
    EXPECT_EQ(Asked, 2) << Shown.join(QLatin1Char('\n')).toStdString();
}

} // namespace
