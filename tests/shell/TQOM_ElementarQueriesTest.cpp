#include "shell/TQOM_Elementar.h"

#include "config/TQClass_ProjectParams.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "queries/objectqueries/TQClass_FavouredLayouts.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "support/QuarvoTest.h"


using namespace quarvo;

namespace {

// A bound parent node with query nodes below it; the definitions belong to the test unless marked Obj_Free.
class QueryNodeTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Parent = CreateRuntime<TQOM_Elementar>();
        Parent->TreeViewUI_AddRootClassNode(Tree.TreeViewHandler());
    }
    void TearDown() override { Parent.reset(); }
    // A stored definition of the kind with a loaded query.
    TQClass_PrjDefItem& Definition(const QString& AKind, TQQ_QueryExecuteType AExecuteType) {
        Definitions.push_back(CreateRoot<TQClass_PrjDefItem>());
        TQClass_PrjDefItem& Item = *Definitions.back();
        Item.SetObj_Desc(AKind);
        Item.SetObj_Name(AKind);
        auto Query = CreateRoot<TQClass_QQQuery>();
        Query->SetQueryExecuteType(AExecuteType);
        Item.InitializeQuery(Query.get());
        return Item;
    }

    TQuarvoTreeView Tree;
    std::vector<std::unique_ptr<TQClass_PrjDefItem>> Definitions;
    std::unique_ptr<TQOM_Elementar> Parent;
};

TEST_F(QueryNodeTest, AQueryNodeWithoutImageTakesTheImageOfItsDefinitionsKind) {
    struct Case {
        QString Kind;
        int Ident;
        bool System, Config;
        int ObjectImage, MesImage;
    };
    const QString Loc = QStringLiteral("LOCQUERY"), Mes = QStringLiteral("MESQUERY"),
                  Group = QStringLiteral("LOCGROUP");
    for (const Case& C :
         {Case{Loc, -1, false, true, 235, 236}, Case{Loc, -1, false, false, 222, 226},
          Case{Loc, 4, true, false, 224, 225}, Case{Loc, 4, false, false, 90, 193}, Case{Mes, 4, false, false, 193, 90},
          Case{Group, 4, true, false, 225, 225}, Case{Group, 4, false, false, 193, 193}}) {
        TQClass_PrjDefItem& Item = Definition(C.Kind, TQQ_QueryExecuteType::qqqet_sqlselect);
        Item.SetObj_Ident(C.Ident);
        Item.Obj_System = C.System;
        Item.Obj_Config = C.Config;
        EXPECT_EQ(Parent->AddLocQueryKnoten(&Item, -1)->ClassImageIndex(), C.ObjectImage) << C.Kind.toStdString();
        EXPECT_EQ(Parent->AddMesQueryKnoten(&Item, -1)->ClassImageIndex(), C.MesImage) << C.Kind.toStdString();
    }
    TQOMDB_ObjectQuery* Given = Parent->AddLocQueryKnoten(&Definition(Loc, TQQ_QueryExecuteType::qqqet_sqlselect), 7);
    EXPECT_EQ(Given->ClassImageIndex(), 7);
    EXPECT_EQ(Tree.TopLevelNode(0)->Items(Parent->Count() - 1)->Texts(0), Loc);
    EXPECT_EQ(Given->GetLocQueryKnoten(), Given);
    EXPECT_EQ(Given->GetMesQueryKnoten(), nullptr);
    EXPECT_TRUE(Given->Publication_CanXMLExport());
    EXPECT_FALSE(Given->Publication_CanUnzipDataSequences()) << "no database";
    EXPECT_FALSE(Parent->AddMesQueryKnoten(&Definition(Mes, TQQ_QueryExecuteType::qqqet_sqlselect), 1)
                     ->Publication_CanXMLExport());
    EXPECT_FALSE(Parent->Publication_CanXMLExport());

    // A definition made for the node is freed with it.
    auto Own = CreateRoot<TQClass_PrjDefItem>();
    Parent->AddMesQueryKnoten(std::move(Own), 236);
    Parent->TreeViewUI_RemoveChildNodes();
}

// A definition that its list frees while the nodes are shown, with an object node below an object query and a
// measuring-point node below a measuring-point query, leaves the query nodes and their children without definition,
// query and result object until the parent is refreshed: their names and commands read nothing of the freed query.
TEST_F(QueryNodeTest, AShownQueryNodeAndItsChildrenOutliveTheirDefinition) {
    TQClass_PrjDefItem& LocItem = Definition(QStringLiteral("LOCQUERY"), TQQ_QueryExecuteType::qqqet_sqlselect);
    TQClass_PrjDefItem& MesItem = Definition(QStringLiteral("MESQUERY"), TQQ_QueryExecuteType::qqqet_sqlselect);
    TQClass_QQQuery& LocQuery = *LocItem.Query();
    TQClass_QQQuery& MesQuery = *MesItem.Query();
    LocQuery.Executed = true;
    TQClass_QQResultObject& Found =
        *LocQuery.QueryResult()->Objects()->AddLocationObject(QStringLiteral("PRJ001"), 1, QStringLiteral("B1"));
    TQClass_QQResultObject& Point =
        *MesQuery.QueryResult()->Objects()->AddLocationObject(QStringLiteral("PRJ001"), 1, QStringLiteral("GWM 1"));
    TQOMDB_ObjectQuery* LocNode = Parent->AddLocQueryKnoten(&LocItem, -1);
    TQOMDB_ObjectQuery* MesNode = Parent->AddMesQueryKnoten(&MesItem, -1);
    TQOMDB_Object* Object = LocNode->AddQOMDB_Object(LocQuery, Found, false, false);
    auto* MesPoint = MesNode->AddClassToCollection<TQOMDB_MesPoint>();
    MesPoint->SetQueryResultObject(&MesItem, MesQuery, Point);
    MesNode->TreeViewUI_AddChildNode(MesPoint, nullptr);
    ASSERT_EQ(Object->GetObjectPrjDef(), &LocItem);
    ASSERT_EQ(Object->UserClassName(), QStringLiteral("B1"));
    ASSERT_EQ(Object->GetQueryResultObject(), &Found);
    ASSERT_EQ(MesPoint->UserClassName(), QStringLiteral("GWM 1"));
    ASSERT_EQ(MesPoint->PQQ_TQQuery(), &MesQuery);
    // A result object of a query other than the definition's is not taken.
    auto Other = CreateRoot<TQClass_QQQuery>();
    TQOMDB_Object* Stray = LocNode->AddQOMDB_Object(*Other, Found, false, false);
    EXPECT_EQ(Stray->PQQ_TQObject(), nullptr);
    EXPECT_EQ(Stray->UserClassName(), QString());

    Definitions.clear();
    EXPECT_EQ(LocNode->GetObjectPrjDef(), nullptr);
    EXPECT_EQ(LocNode->GetObjectQuery(), nullptr);
    EXPECT_EQ(LocNode->GetUserClassName(), QString());
    EXPECT_EQ(LocNode->GetHint(), QString());
    for (TQ_Quarvo* Child : std::initializer_list<TQ_Quarvo*>{Object, MesPoint}) {
        auto* Node = static_cast<TQOM_Elementar*>(Child);
        SCOPED_TRACE(Node->ClassType()->Name.toStdString());
        EXPECT_EQ(Node->GetObjectPrjDef(), nullptr);
        EXPECT_EQ(Node->GetQueryResultObject(), nullptr);
        EXPECT_EQ(Node->UserClassName(), QString());
        EXPECT_EQ(Node->GetQueryTemplateObjectID(), QString());
        EXPECT_FALSE(Node->IsHiddenQueryMethod(1));
        EXPECT_EQ(Node->GetProjectParams(), nullptr);
        Node->TreeViewUI_RefreshNodeName();
    }
    EXPECT_FALSE(Object->CanDuplicateLoc());
    EXPECT_EQ(MesPoint->PRJ_ID(), QString());
    EXPECT_EQ(MesPoint->INV_ID(), QString());
    Parent->Refresh(true, false);
    EXPECT_EQ(Parent->Count(), 0);
}

TEST_F(QueryNodeTest, AProjectFilterSkipsTheObjectsOfOtherProjectsWhereverTheyStand) {
    TQClass_PrjDefItem& Item = Definition(QStringLiteral("LOCQUERY"), TQQ_QueryExecuteType::qqqet_sqlselect);
    TQClass_QQQuery& Query = *Item.Query();
    Query.Executed = true;
    TQClass_QQResultObjects& Found = *Query.QueryResult()->Objects();
    Found.AddLocationObject(QStringLiteral("PRJ001"), 1, QStringLiteral("B1"));
    Found.AddLocationObject(QStringLiteral("PRJ002"), 1, QStringLiteral("Other"));
    Found.AddLocationObject(QStringLiteral("PRJ001"), 2, QStringLiteral("B2"));
    // a run lists the projects of its objects; objects of an unlisted project are not copied
    for (const char* ProjectID : {"PRJ001", "PRJ002"}) {
        auto Params = CreateRoot<TQClass_ProjectParams>();
        Params->SetPrjID(QLatin1String(ProjectID));
        Query.QueryResult()->CheckAddProject(*Params);
    }
    TQOMDB_ObjectQuery* Node = Parent->AddLocQueryKnoten(&Item, -1);

    auto Result = CreateRoot<TQClass_QQResult>();
    const TQQResultObjectTypes Objects{TQQResultObjectType::tmofot_location};
    EXPECT_TRUE(Node->AddObjectsToQueryResult(*Result, Objects, QStringLiteral("PRJ001")));
    QStringList Names;
    for (int i = 0; i < Result->Objects()->Count(); ++i) Names << Result->Objects()->ResultObject(i)->VisName();
    EXPECT_EQ(Names, QStringList({"B1", "B2"}));
    EXPECT_FALSE(Node->AddObjectsToQueryResult(*Result, Objects, QStringLiteral("PRJ001"))) << "all there already";
    EXPECT_FALSE(Node->AddObjectsToQueryResult(*Result, {TQQResultObjectType::tmofot_mespoint}, QString()))
        << "an object query adds no measuring points";

    EXPECT_TRUE(Node->AddObjectsToQueryResult(*Result, true));
    EXPECT_EQ(Result->Objects()->Count(), 3);
    Found.FreeAll();
    EXPECT_TRUE(Node->AddObjectsToQueryResult(*Result, false)) << "a fresh result is always a success";
    EXPECT_EQ(Result->Objects()->Count(), 0);
}

TEST_F(QueryNodeTest, OnlyAnExecutedSelectIsMarkedForAnotherRunAndRefreshed) {
    struct Case {
        TQQ_QueryExecuteType Type;
        bool Executed, ExecutedAfter;
    };
    for (const Case& C : {Case{TQQ_QueryExecuteType::qqqet_sqlselect, true, false},
                          Case{TQQ_QueryExecuteType::qqqet_sqlselect, false, false},
                          Case{TQQ_QueryExecuteType::qqqet_group, true, true}}) {
        TQClass_PrjDefItem& Item = Definition(QStringLiteral("LOCQUERY"), C.Type);
        Item.Query()->Executed = C.Executed;
        TQOMDB_ObjectQuery* Node = Parent->AddLocQueryKnoten(&Item, -1);
        TQOM_Elementar::ProcessClass_RefreshExecutedQuery(Node);
        EXPECT_EQ(Item.Query()->Executed, C.ExecutedAfter);
    }
}

// The favoured layouts the graphics window offers at a node: a query node (object or measuring-point query) answers
// its query's layouts for the query, an object or measuring point the query's layouts for its results; each only
// when that list holds a layout, and a query node only while its query is loaded.
TEST_F(QueryNodeTest, QueryNodesOfferTheQueryLayoutsAndResultNodesTheResultLayoutsOfTheirQuery) {
    struct Case {
        const char* Name;
        int QueryLayouts, ResultLayouts;
        bool Loaded;
    };
    for (const Case& C : {Case{"both lists", 1, 2, true}, Case{"query layouts only", 1, 0, true},
                          Case{"result layouts only", 0, 1, true}, Case{"none", 0, 0, true},
                          Case{"query not loaded", 1, 1, false}}) {
        SCOPED_TRACE(C.Name);
        TQClass_PrjDefItem& LocItem = Definition(QStringLiteral("LOCQUERY"), TQQ_QueryExecuteType::qqqet_sqlselect);
        TQClass_PrjDefItem& MesItem = Definition(QStringLiteral("MESQUERY"), TQQ_QueryExecuteType::qqqet_sqlselect);
        for (TQClass_PrjDefItem* Item : {&LocItem, &MesItem}) {
            TQClass_FavouredQueryLayouts& Favoured = *Item->Query()->FavouredQueryLayouts();
            for (int i = 0; i < C.QueryLayouts; ++i)
                Favoured.QueryLayouts()->AddClassToCollection<TQClass_FavouredLayout>()->SetFavLayoutFile(
                    QStringLiteral("Query%1.QLO").arg(i));
            for (int i = 0; i < C.ResultLayouts; ++i)
                Favoured.ResultLayouts()->AddClassToCollection<TQClass_FavouredLayout>()->SetFavLayoutFile(
                    QStringLiteral("Result%1.QLO").arg(i));
        }
        TQClass_QQQuery& LocQuery = *LocItem.Query();
        TQClass_QQQuery& MesQuery = *MesItem.Query();
        TQOMDB_ObjectQuery* LocNode = Parent->AddLocQueryKnoten(&LocItem, -1);
        TQOMDB_MesQuery* MesNode = Parent->AddMesQueryKnoten(&MesItem, -1);
        TQOMDB_Object* Object = LocNode->AddQOMDB_Object(
            LocQuery, *LocQuery.QueryResult()->Objects()->AddLocationObject(QStringLiteral("PRJ001"), 1,
                                                                             QStringLiteral("B1")),
            false, false);
        auto* Point = MesNode->AddClassToCollection<TQOMDB_MesPoint>();
        Point->SetQueryResultObject(
            &MesItem, MesQuery,
            *MesQuery.QueryResult()->Objects()->AddMesPointObject(QStringLiteral("PRJ001000100100"),
                                                                  QStringLiteral("B1 F1")));
        TQClass_FavouredLayouts* const LocForQuery = LocQuery.FavouredQueryLayouts()->QueryLayouts();
        TQClass_FavouredLayouts* const MesForQuery = MesQuery.FavouredQueryLayouts()->QueryLayouts();
        if (!C.Loaded) {
            // a definition whose query is not read yet: its node offers nothing
            auto Unread = CreateRoot<TQClass_PrjDefItem>();
            LocNode->SetQPrjDefItem(Unread.get());
            MesNode->SetQPrjDefItem(Unread.get());
            EXPECT_EQ(LocNode->GetFavouredLayouts(), nullptr);
            EXPECT_EQ(MesNode->GetFavouredLayouts(), nullptr);
            LocNode->SetQPrjDefItem(&LocItem);
            MesNode->SetQPrjDefItem(&MesItem);
            continue;
        }
        EXPECT_EQ(LocNode->GetFavouredLayouts(), C.QueryLayouts > 0 ? LocForQuery : nullptr);
        EXPECT_EQ(MesNode->GetFavouredLayouts(), C.QueryLayouts > 0 ? MesForQuery : nullptr);
        EXPECT_EQ(Object->GetFavouredLayouts(),
                  C.ResultLayouts > 0 ? LocQuery.FavouredQueryLayouts()->ResultLayouts() : nullptr);
        EXPECT_EQ(Point->GetFavouredLayouts(),
                  C.ResultLayouts > 0 ? MesQuery.FavouredQueryLayouts()->ResultLayouts() : nullptr);
    }
    EXPECT_EQ(Parent->GetFavouredLayouts(), nullptr) << "a node without a query of its own offers none";
}

TEST_F(QueryNodeTest, OnlyUserQueriesMayBeChangedOrDuplicatedAndANodeWithoutQueryOnlyChanged) {
    EXPECT_TRUE(Parent->CanModifyQuery());
    EXPECT_FALSE(Parent->CanDuplicateQuery());
    TQClass_PrjDefItem& User = Definition(QStringLiteral("LOCQUERY"), TQQ_QueryExecuteType::qqqet_sqlselect);
    TQOMDB_ObjectQuery* UserNode = Parent->AddLocQueryKnoten(&User, -1);
    EXPECT_TRUE(UserNode->CanModifyQuery());
    EXPECT_TRUE(UserNode->CanDuplicateQuery());
    User.Query()->SetQueryType(TQQ_QueryType::qqqqt_SysExecute);
    EXPECT_FALSE(UserNode->CanModifyQuery());
    EXPECT_FALSE(UserNode->CanDuplicateQuery());
    QString Pool = QStringLiteral("?");
    EXPECT_EQ(UserNode->GetObjectPrjDefs(Pool), nullptr) << "no database";
    EXPECT_TRUE(Pool.isEmpty());
}

// A node whose filling shows a query node for every definition of its list.
class TQueriesNode : public TQOM_Elementar {
    QUARVO_CLASS(TQueriesNode, TQOM_Elementar)
public:
    void TreeViewUI_AddChildsOnExpand() override {
        for (TQClass_PrjDefItem* Item : *Shown) AddLocQueryKnoten(Item, -1);
    }
    std::vector<TQClass_PrjDefItem*>* Shown = nullptr;
};
QUARVO_CLASS_IMPL(TQueriesNode)

TEST_F(QueryNodeTest, ANewQueryNodeIsSelectedWhetherTheParentWasFilledOrNot) {
    std::vector<TQClass_PrjDefItem*> Shown;
    auto* Queries = Parent->AddClassToCollection<TQueriesNode>();
    Queries->Shown = &Shown;
    Parent->TreeViewUI_AddChildNode(Queries, nullptr);
    const auto SelectedCaption = [&] { return Tree.Selected() ? Tree.Selected()->Texts(0) : QString(); };

    TQClass_PrjDefItem& First = Definition(QStringLiteral("LOCQUERY"), TQQ_QueryExecuteType::qqqet_sqlselect);
    First.SetObj_Name(QStringLiteral("First"));
    Shown.push_back(&First);
    Queries->AddNewQueryNode(&First, TQQ_QueryResultType::qqqrt_loc);
    EXPECT_EQ(Queries->Count(), 1) << "filled by its expansion";
    EXPECT_EQ(SelectedCaption(), QStringLiteral("First"));

    TQClass_PrjDefItem& Second = Definition(QStringLiteral("MESQUERY"), TQQ_QueryExecuteType::qqqet_sqlselect);
    Second.SetObj_Name(QStringLiteral("Second"));
    Shown.push_back(&Second);
    Queries->AddNewQueryNode(&Second, TQQ_QueryResultType::qqqrt_mes);
    ASSERT_EQ(Queries->Count(), 2);
    EXPECT_NE(dynamic_cast<TQOMDB_MesQuery*>(Queries->At(1)), nullptr);
    EXPECT_EQ(SelectedCaption(), QStringLiteral("Second"));
}

} // namespace
