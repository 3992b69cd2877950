/*
 * Drives nodes derived from TQOM_Elementar through creating, captioning, refreshing and removing
 * the query, object and measuring-point nodes below them. One fixture hangs a bare parent in a
 * tree view without a database, the other a database node with a project and an objects node below
 * it. A test builds a definition with its query, passes a pointer to it to AddLocQueryKnoten or
 * AddMesQueryKnoten and examines the node that comes back. Node and test then work on the same
 * query, so a flag set on the query shows in the node's next answer. Nodes that borrow definitions
 * are destroyed before them.
 */
#include "shell/TQOM_Elementar.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "config/TQClass_UsersAndGroups.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQClass_StringList.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_FavouredLayouts.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "shell/TreeNodeTestSupport.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "shell/tree/TQOMDB_Project.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Selectors.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

// A bound parent node with query nodes below it; the definitions belong to the test unless marked Obj_Free.
class QueryNodeTest : public QuarvoTest {
protected:
    // Binding Parent as root makes its tree node Tree.TopLevelNode(0), where the caption check of
    // the first test looks for the children.
    void SetUp() override {
        QuarvoTest::SetUp();
        Parent = CreateRuntime<TQOM_Elementar>();
        Parent->TreeViewUI_AddRootClassNode(Tree.TreeViewHandler());
    }
    // Parent goes while Tree and Definitions still exist, so its child nodes are torn down with
    // their definitions and the view intact.
    void TearDown() override { Parent.reset(); }
    // A stored definition of the kind with a loaded query.
    TQClass_PrjDefItem& Definition(const QString& AKind, TQQ_QueryExecuteType AExecuteType) {
        // The vector stores pointers, so the returned reference stays valid when later calls make
        // it grow; a test may hold several definitions at once.
        Definitions.push_back(CreateRoot<TQClass_PrjDefItem>());
        TQClass_PrjDefItem& Item = *Definitions.back();
        Item.SetObj_Desc(AKind);
        // The kind doubles as the name: a node made from a LOCQUERY definition is expected to be
        // captioned "LOCQUERY" unless the test renames it.
        Item.SetObj_Name(AKind);
        auto Query = CreateRoot<TQClass_QQQuery>();
        Query->SetQueryExecuteType(AExecuteType);
        // The local Query is destroyed when the helper returns, so tests must reach the query
        // through Item.Query().
        Item.InitializeQuery(Query.get());
        return Item;
    }

    // Members are destroyed in reverse order of declaration. Keeping Tree first and Parent last
    // lets the nodes go before the definitions and the view they refer to.
    TQuarvoTreeView Tree;
    std::vector<std::unique_ptr<TQClass_PrjDefItem>> Definitions;
    std::unique_ptr<TQOM_Elementar> Parent;
};

TEST_F(QueryNodeTest, AQueryNodeWithoutImageTakesTheImageOfItsDefinitionsKind) {
    // ObjectImage is the index expected when the definition is added as an object query, MesImage
    // when the same definition is added as a measuring-point query.
    struct Case {
        QString Kind;
        int Ident;
        bool System, Config;
        int ObjectImage, MesImage;
    };
    const QString Loc = QStringLiteral("LOCQUERY"), Mes = QStringLiteral("MESQUERY"),
                  Group = QStringLiteral("LOCGROUP");
    // The image depends on the definition and on the kind of node showing it. With ident 4 and no
    // flag, LOCQUERY gives 90 as an object query and 193 as a measuring-point query, and MESQUERY
    // gives the reverse. A LOCGROUP gives the same index both ways, 225 with Obj_System set and
    // 193 without. For ident -1 the table varies Obj_Config instead: 235 and 236 with it, 222 and
    // 226 without.
    for (const Case& C :
         {Case{Loc, -1, false, true, 235, 236}, Case{Loc, -1, false, false, 222, 226},
          Case{Loc, 4, true, false, 224, 225}, Case{Loc, 4, false, false, 90, 193}, Case{Mes, 4, false, false, 193, 90},
          Case{Group, 4, true, false, 225, 225}, Case{Group, 4, false, false, 193, 193}}) {
        TQClass_PrjDefItem& Item = Definition(C.Kind, TQQ_QueryExecuteType::qqqet_sqlselect);
        Item.SetObj_Ident(C.Ident);
        Item.Obj_System = C.System;
        Item.Obj_Config = C.Config;
        // An image argument of -1 asks for the index to be derived from the definition. One
        // definition may stand behind two nodes at once, as here.
        EXPECT_EQ(Parent->AddLocQueryKnoten(&Item, -1)->ClassImageIndex(), C.ObjectImage) << C.Kind.toStdString();
        EXPECT_EQ(Parent->AddMesQueryKnoten(&Item, -1)->ClassImageIndex(), C.MesImage) << C.Kind.toStdString();
    }
    // An index other than -1 is taken as given, so 7 comes back whatever the definition would
    // yield.
    TQOMDB_ObjectQuery* Given = Parent->AddLocQueryKnoten(&Definition(Loc, TQQ_QueryExecuteType::qqqet_sqlselect), 7);
    EXPECT_EQ(Given->ClassImageIndex(), 7);
    // Child nodes and tree items run in the same order. The loop added 7 x 2 = 14 nodes, so this
    // one is item 14, which is Count() - 1.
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
    // The overload taking a unique_ptr moves ownership into the node; Own is empty afterwards and
    // must not be used.
    Parent->AddMesQueryKnoten(std::move(Own), 236);
    // Removes nodes with borrowed definitions together with the one that owns its definition. The
    // borrowed ones stay in Definitions until the fixture is destroyed. No expectation follows;
    // the step passes by completing.
    Parent->TreeViewUI_RemoveChildNodes();
}

// A definition that its list frees while the nodes are shown, with an object node below an object query and a
// measuring-point node below a measuring-point query, leaves the query nodes and their children without definition,
// query and result object until the parent is refreshed: their names and commands read nothing of the freed query.
TEST_F(QueryNodeTest, AShownQueryNodeAndItsChildrenOutliveTheirDefinition) {
    TQClass_PrjDefItem& LocItem = Definition(QStringLiteral("LOCQUERY"), TQQ_QueryExecuteType::qqqet_sqlselect);
    TQClass_PrjDefItem& MesItem = Definition(QStringLiteral("MESQUERY"), TQQ_QueryExecuteType::qqqet_sqlselect);
    // These references, like Found and Point below, point into objects owned by the two
    // definitions and die with them when Definitions is cleared.
    TQClass_QQQuery& LocQuery = *LocItem.Query();
    TQClass_QQQuery& MesQuery = *MesItem.Query();
    // The mark is set by hand and the result filled by hand, since there is no database to run the
    // query against.
    LocQuery.Executed = true;
    TQClass_QQResultObject& Found =
        *LocQuery.QueryResult()->Objects()->AddLocationObject(QStringLiteral("PRJ001"), 1, QStringLiteral("B1"));
    TQClass_QQResultObject& Point =
        *MesQuery.QueryResult()->Objects()->AddLocationObject(QStringLiteral("PRJ001"), 1, QStringLiteral("GWM 1"));
    TQOMDB_ObjectQuery* LocNode = Parent->AddLocQueryKnoten(&LocItem, -1);
    TQOMDB_ObjectQuery* MesNode = Parent->AddMesQueryKnoten(&MesItem, -1);
    TQOMDB_Object* Object = LocNode->AddQOMDB_Object(LocQuery, Found, false, false);
    // The measuring-point node is built in three steps: create it in the collection, bind it to
    // definition, query and result object, then give it a tree node. Binding before the last step
    // means its name can already be read when the tree item is made.
    auto* MesPoint = MesNode->AddClassToCollection<TQOMDB_MesPoint>();
    MesPoint->SetQueryResultObject(&MesItem, MesQuery, Point);
    MesNode->TreeViewUI_AddChildNode(MesPoint, nullptr);
    // These preconditions prove that the nodes do read from the definition and its result. Without
    // them the empty answers expected later could just as well come from nodes that were never
    // bound.
    ASSERT_EQ(Object->GetObjectPrjDef(), &LocItem);
    ASSERT_EQ(Object->UserClassName(), QStringLiteral("B1"));
    ASSERT_EQ(Object->GetQueryResultObject(), &Found);
    ASSERT_EQ(MesPoint->UserClassName(), QStringLiteral("GWM 1"));
    ASSERT_EQ(MesPoint->PQQ_TQQuery(), &MesQuery);
    // A result object of a query other than the definition's is not taken.
    auto Other = CreateRoot<TQClass_QQQuery>();
    // Found belongs to LocQuery, not to Other. The node is still created, but it holds no result
    // object and therefore has an empty name.
    TQOMDB_Object* Stray = LocNode->AddQOMDB_Object(*Other, Found, false, false);
    EXPECT_EQ(Stray->PQQ_TQObject(), nullptr);
    EXPECT_EQ(Stray->UserClassName(), QString());

    // Frees both definitions with their queries and results. From here on LocItem, MesItem,
    // LocQuery, MesQuery, Found and Point are dangling and must not be touched. The node pointers
    // stay valid because the nodes belong to Parent's tree, not to the definitions.
    Definitions.clear();
    EXPECT_EQ(LocNode->GetObjectPrjDef(), nullptr);
    EXPECT_EQ(LocNode->GetObjectQuery(), nullptr);
    EXPECT_EQ(LocNode->GetUserClassName(), QString());
    EXPECT_EQ(LocNode->GetHint(), QString());
    for (TQ_Quarvo* Child : std::initializer_list<TQ_Quarvo*>{Object, MesPoint}) {
        // The list holds both children as their common base TQ_Quarvo; the cast back is valid
        // because both classes derive from TQOM_Elementar.
        auto* Node = static_cast<TQOM_Elementar*>(Child);
        SCOPED_TRACE(Node->ClassType()->Name.toStdString());
        EXPECT_EQ(Node->GetObjectPrjDef(), nullptr);
        EXPECT_EQ(Node->GetQueryResultObject(), nullptr);
        EXPECT_EQ(Node->UserClassName(), QString());
        EXPECT_EQ(Node->GetQueryTemplateObjectID(), QString());
        EXPECT_FALSE(Node->IsHiddenQueryMethod(1));
        EXPECT_EQ(Node->GetProjectParams(), nullptr);
        // Has no expectation of its own: rebuilding the caption must simply get through without a
        // definition to read the name from.
        Node->TreeViewUI_RefreshNodeName();
    }
    EXPECT_FALSE(Object->CanDuplicateLoc());
    EXPECT_EQ(MesPoint->PRJ_ID(), QString());
    EXPECT_EQ(MesPoint->INV_ID(), QString());
    // The refresh drops the children, and this plain parent has nothing to fill itself with again.
    // LocNode, MesNode, Object and MesPoint must not be used after it.
    Parent->Refresh(true, false);
    EXPECT_EQ(Parent->Count(), 0);
}

TEST_F(QueryNodeTest, AProjectFilterSkipsTheObjectsOfOtherProjectsWhereverTheyStand) {
    TQClass_PrjDefItem& Item = Definition(QStringLiteral("LOCQUERY"), TQQ_QueryExecuteType::qqqet_sqlselect);
    TQClass_QQQuery& Query = *Item.Query();
    Query.Executed = true;
    TQClass_QQResultObjects& Found = *Query.QueryResult()->Objects();
    // The object of PRJ002 stands between two of PRJ001 on purpose. A filter that stopped at the
    // first object of another project would return B1 and miss B2.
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
    // The return value tells whether anything was added. Here two of the three objects pass the
    // filter for PRJ001, so it is true.
    EXPECT_TRUE(Node->AddObjectsToQueryResult(*Result, Objects, QStringLiteral("PRJ001")));
    QStringList Names;
    for (int i = 0; i < Result->Objects()->Count(); ++i) Names << Result->Objects()->ResultObject(i)->VisName();
    EXPECT_EQ(Names, QStringList({"B1", "B2"}));
    // The same call on the same target finds B1 and B2 already present, adds nothing and returns
    // false; objects are not entered twice.
    EXPECT_FALSE(Node->AddObjectsToQueryResult(*Result, Objects, QStringLiteral("PRJ001"))) << "all there already";
    // The empty project text rules out the project filter as the reason for the refusal: it is the
    // requested object type that does not fit this node.
    EXPECT_FALSE(Node->AddObjectsToQueryResult(*Result, {TQQResultObjectType::tmofot_mespoint}, QString()))
        << "an object query adds no measuring points";

    // The count ends at 3 rather than 2 + 3 = 5: "Other" joins, while B1 and B2 are not doubled.
    EXPECT_TRUE(Node->AddObjectsToQueryResult(*Result, true));
    EXPECT_EQ(Result->Objects()->Count(), 3);
    // Empties the source, so the next call has nothing to copy. It must still return true and
    // leave 0 objects, which shows that passing false drops the three objects Result held before.
    Found.FreeAll();
    EXPECT_TRUE(Node->AddObjectsToQueryResult(*Result, false)) << "a fresh result is always a success";
    EXPECT_EQ(Result->Objects()->Count(), 0);
}

TEST_F(QueryNodeTest, OnlyAnExecutedSelectIsMarkedForAnotherRunAndRefreshed) {
    struct Case {
        TQQ_QueryExecuteType Type;
        bool Executed, ExecutedAfter;
    };
    // The group starts with Executed set, so it passes only if the refresh leaves its mark alone.
    // The executed select must lose the mark, and the select that never ran must not gain it.
    for (const Case& C : {Case{TQQ_QueryExecuteType::qqqet_sqlselect, true, false},
                          Case{TQQ_QueryExecuteType::qqqet_sqlselect, false, false},
                          Case{TQQ_QueryExecuteType::qqqet_group, true, true}}) {
        TQClass_PrjDefItem& Item = Definition(QStringLiteral("LOCQUERY"), C.Type);
        Item.Query()->Executed = C.Executed;
        TQOMDB_ObjectQuery* Node = Parent->AddLocQueryKnoten(&Item, -1);
        // A static method that receives the node as its argument. The effect is checked on the
        // definition's query, which the node shares with the test.
        TQOM_Elementar::ProcessClass_RefreshExecutedQuery(Node);
        EXPECT_EQ(Item.Query()->Executed, C.ExecutedAfter);
    }
}

// The favoured layouts the graphics window offers at a node: a query node (object or measuring-point query) answers
// its query's layouts for the query, an object or measuring point the query's layouts for its results; each only
// when that list holds a layout, and a query node only while its query is loaded.
TEST_F(QueryNodeTest, QueryNodesOfferTheQueryLayoutsAndResultNodesTheResultLayoutsOfTheirQuery) {
    // The two counts say how many layouts go into each list. Loaded set to false does not change
    // the lists; it makes the test swap in a definition without a query.
    struct Case {
        const char* Name;
        int QueryLayouts, ResultLayouts;
        bool Loaded;
    };
    for (const Case& C :
         {Case{"both lists", 1, 2, true}, Case{"query layouts only", 1, 0, true},
          Case{"result layouts only", 0, 1, true}, Case{"none", 0, 0, true}, Case{"query not loaded", 1, 1, false}}) {
        SCOPED_TRACE(C.Name);
        TQClass_PrjDefItem& LocItem = Definition(QStringLiteral("LOCQUERY"), TQQ_QueryExecuteType::qqqet_sqlselect);
        TQClass_PrjDefItem& MesItem = Definition(QStringLiteral("MESQUERY"), TQQ_QueryExecuteType::qqqet_sqlselect);
        // Both definitions receive equally long lists with the same file names. The lists can then
        // be told apart by address alone, so an answer taken from the wrong query fails the
        // comparison.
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
            LocQuery,
            *LocQuery.QueryResult()->Objects()->AddLocationObject(QStringLiteral("PRJ001"), 1, QStringLiteral("B1")),
            false, false);
        // The point is put into the collection and bound to its result object but gets no tree
        // node; its layouts are found through the query it is bound to.
        auto* Point = MesNode->AddClassToCollection<TQOMDB_MesPoint>();
        Point->SetQueryResultObject(&MesItem, MesQuery,
                                    *MesQuery.QueryResult()->Objects()->AddMesPointObject(
                                        QStringLiteral("PRJ001000100100"), QStringLiteral("B1 F1")));
        // The addresses of the lists themselves are kept, because the expectations compare
        // identity and not content.
        TQClass_FavouredLayouts* const LocForQuery = LocQuery.FavouredQueryLayouts()->QueryLayouts();
        TQClass_FavouredLayouts* const MesForQuery = MesQuery.FavouredQueryLayouts()->QueryLayouts();
        if (!C.Loaded) {
            // a definition whose query is not read yet: its node offers nothing
            auto Unread = CreateRoot<TQClass_PrjDefItem>();
            // In this case each list holds one layout, so a null answer can come only from the
            // missing query and not from an empty list.
            LocNode->SetQPrjDefItem(Unread.get());
            MesNode->SetQPrjDefItem(Unread.get());
            EXPECT_EQ(LocNode->GetFavouredLayouts(), nullptr);
            EXPECT_EQ(MesNode->GetFavouredLayouts(), nullptr);
            // Unread is destroyed at the end of this block while the nodes live on below Parent,
            // so they are given back their own definitions first.
            LocNode->SetQPrjDefItem(&LocItem);
            MesNode->SetQPrjDefItem(&MesItem);
            continue;
        }
        // With one query layout and two result layouts, the query nodes must answer the list of
        // one and the result nodes the list of two. With a count of 0 the answer is null, not a
        // pointer to an empty list.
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
    // A node without a query has nothing to duplicate, yet it does not refuse changes; the two
    // questions are not simply the same rule asked twice.
    EXPECT_TRUE(Parent->CanModifyQuery());
    EXPECT_FALSE(Parent->CanDuplicateQuery());
    TQClass_PrjDefItem& User = Definition(QStringLiteral("LOCQUERY"), TQQ_QueryExecuteType::qqqet_sqlselect);
    TQOMDB_ObjectQuery* UserNode = Parent->AddLocQueryKnoten(&User, -1);
    EXPECT_TRUE(UserNode->CanModifyQuery());
    EXPECT_TRUE(UserNode->CanDuplicateQuery());
    // Changes the query behind a node that already exists. The answers must follow at once, so
    // they may not be fixed when the node is created.
    User.Query()->SetQueryType(TQQ_QueryType::qqqqt_SysExecute);
    EXPECT_FALSE(UserNode->CanModifyQuery());
    EXPECT_FALSE(UserNode->CanDuplicateQuery());
    // Starts with a value that is not empty, so an empty Pool afterwards proves that the call
    // cleared it even though it returned null.
    QString Pool = QStringLiteral("?");
    EXPECT_EQ(UserNode->GetObjectPrjDefs(Pool), nullptr) << "no database";
    EXPECT_TRUE(Pool.isEmpty());
}

// A node whose filling shows a query node for every definition of its list.
class TQueriesNode : public TQOM_Elementar {
    QUARVO_CLASS(TQueriesNode, TQOM_Elementar)
public:
    void TreeViewUI_AddChildsOnExpand() override {
        // Makes an object query node for each definition, whatever its kind. The test below relies
        // on this to tell a node made by the filling from one added directly.
        for (TQClass_PrjDefItem* Item : *Shown) AddLocQueryKnoten(Item, -1);
    }
    // Borrowed from the test. It must be set before the node is expanded, because the filling
    // dereferences it.
    std::vector<TQClass_PrjDefItem*>* Shown = nullptr;
};
QUARVO_CLASS_IMPL(TQueriesNode)

TEST_F(QueryNodeTest, ANewQueryNodeIsSelectedWhetherTheParentWasFilledOrNot) {
    std::vector<TQClass_PrjDefItem*> Shown;
    // Queries enters the tree without being expanded, so it starts with no children although its
    // list can already name some.
    auto* Queries = Parent->AddClassToCollection<TQueriesNode>();
    Queries->Shown = &Shown;
    Parent->TreeViewUI_AddChildNode(Queries, nullptr);
    const auto SelectedCaption = [&] { return Tree.Selected() ? Tree.Selected()->Texts(0) : QString(); };

    TQClass_PrjDefItem& First = Definition(QStringLiteral("LOCQUERY"), TQQ_QueryExecuteType::qqqet_sqlselect);
    First.SetObj_Name(QStringLiteral("First"));
    // The definition joins the list before the node is asked for, as it would after being stored.
    // The unfilled parent then gets the node by expanding, and a count of 1 shows that it is not
    // added a second time.
    Shown.push_back(&First);
    Queries->AddNewQueryNode(&First, TQQ_QueryResultType::qqqrt_loc);
    EXPECT_EQ(Queries->Count(), 1) << "filled by its expansion";
    EXPECT_EQ(SelectedCaption(), QStringLiteral("First"));

    TQClass_PrjDefItem& Second = Definition(QStringLiteral("MESQUERY"), TQQ_QueryExecuteType::qqqet_sqlselect);
    Second.SetObj_Name(QStringLiteral("Second"));
    // The parent is filled by now, so the new node has to be added directly. Filling again on top
    // of that would give more than two children.
    Shown.push_back(&Second);
    Queries->AddNewQueryNode(&Second, TQQ_QueryResultType::qqqrt_mes);
    ASSERT_EQ(Queries->Count(), 2);
    // The filling creates object query nodes only, so a TQOMDB_MesQuery at index 1 must have come
    // from AddNewQueryNode and its qqqrt_mes argument.
    EXPECT_NE(dynamic_cast<TQOMDB_MesQuery*>(Queries->At(1)), nullptr);
    EXPECT_EQ(SelectedCaption(), QStringLiteral("Second"));
}

// A database "Site" (not opened) whose node is the root of the tree, with the project node of PRJ001 and its
// objects node below it; the database's project list holds PRJ001. The definitions belong to the test.
class DatabaseQueryNodeTest : public TreeNodeFixture {
protected:
    // Builds from the top down: the database, its node as root, the project, then the objects
    // node. Each node receives its data before it is put into the tree, and each parent is in the
    // tree before its child.
    void SetUp() override {
        TreeNodeFixture::SetUp();
        Database = CreateRoot<TQClass_Database>();
        Database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("Site"));
        DbNode = CreateRuntime<TQOMDB_Database>();
        // A plain pointer: the fixture keeps ownership of the database, which therefore has to
        // outlive DbNode.
        DbNode->FDatabase = Database.get();
        DbNode->TreeViewUI_AddRootClassNode(Tree.TreeViewHandler());
        Params = CreateRoot<TQClass_ProjectParams>();
        Params->SetPrjID(QStringLiteral("PRJ001"));
        Params->SetPrjName(QStringLiteral("Harbour"));
        Params->SetPrjDatabaseName(QStringLiteral("Site"));
        Database->ProjectList()->CheckAddProjectParams(*Params);
        ProjectNode = DbNode->AddClassToCollection<TQOMDB_Project>();
        ProjectNode->SetProjectParams(*Params);
        DbNode->TreeViewUI_AddChildNode(ProjectNode, nullptr);
        Objects = ProjectNode->AddClassToCollection<TQOMDB_Objects>();
        ProjectNode->TreeViewUI_AddChildNode(Objects, nullptr);
    }
    // The order follows the borrowing. DbNode goes first and takes the nodes below it along, since
    // they point to definitions and the database. The definitions and the database follow, and the
    // base class comes last because it provides the tree view.
    void TearDown() override {
        DbNode.reset();
        Definitions.clear();
        Database.reset();
        TreeNodeFixture::TearDown();
    }
    // A definition of the kind with a loaded query of that type.
    TQClass_PrjDefItem& Definition(const QString& AKind, TQQ_QueryType AType, const QString& AName) {
        Definitions.push_back(CreateRoot<TQClass_PrjDefItem>());
        TQClass_PrjDefItem& Item = *Definitions.back();
        // A default for the tests; those that need a definition with ident -1 overwrite it
        // afterwards.
        Item.SetObj_Ident(4);
        Item.SetObj_Desc(AKind);
        Item.SetObj_Name(AName);
        auto Query = CreateRoot<TQClass_QQQuery>();
        Query->SetQueryType(AType);
        // LOCGROUP and MESGROUP become group queries here; LOCQUERY and MESQUERY keep the execute
        // type a new query starts with.
        if (AKind.endsWith(QLatin1String("GROUP"))) Query->SetQueryExecuteType(TQQ_QueryExecuteType::qqqet_group);
        Item.InitializeQuery(Query.get());
        return Item;
    }
    // Makes a new definition on each call, so two nodes built from two calls never share a query.
    TQClass_PrjDefItem& UserQuery() {
        return Definition(QStringLiteral("LOCQUERY"), TQQ_QueryType::qqqqt_User, QStringLiteral("Mine"));
    }
    QStringList Popups(TQOM_Elementar& ANode) const {
        // Fills the node's method list, which has to happen before the loop reads it. The result
        // keeps the order of the list and writes each popup entry as its ident, a colon and its
        // name.
        ANode.GetMethodList();
        QStringList Names;
        for (int i = 0; i < ANode.MethodList()->Methods.Count(); ++i)
            if (const auto* Method = static_cast<const TQ3_Method*>(ANode.MethodList()->Methods.At(i));
                Method->MethodCallType == TMethodCallType::MCT_Popup)
                Names << QString::number(int(Method->MethodIdent)) + QLatin1Char(':') + Method->MethodName;
        return Names;
    }

    std::unique_ptr<TQClass_Database> Database;
    std::unique_ptr<TQOMDB_Database> DbNode;
    std::unique_ptr<TQClass_ProjectParams> Params;
    TQOMDB_Project* ProjectNode = nullptr;
    TQOMDB_Objects* Objects = nullptr;
    std::vector<std::unique_ptr<TQClass_PrjDefItem>> Definitions;
};

// A user query may be changed and duplicated only while the database is writable and, inside a project, while the
// project lets its queries be edited; at database level the project rule does not apply.
TEST_F(DatabaseQueryNodeTest, AReadOnlyDatabaseOrAProjectWithReadOnlyQueriesRefusesChangingAndDuplicatingQueries) {
    // Two nodes of the same kind differ in their place alone: one stands below the project, the
    // other directly below the database.
    TQOMDB_ObjectQuery* InProject = Objects->AddLocQueryKnoten(&UserQuery(), -1);
    TQOMDB_ObjectQuery* AtDatabase = DbNode->AddLocQueryKnoten(&UserQuery(), -1);
    struct Case {
        const char* Name;
        bool DatabaseReadOnly, QueriesReadOnly;
        bool ProjectAllowed, DatabaseAllowed;
    };
    for (const Case& C :
         {Case{"writable", false, false, true, true}, Case{"project queries read-only", false, true, false, true},
          Case{"database read-only", true, false, false, false}}) {
        SCOPED_TRACE(C.Name);
        // Both settings are written in each pass, with 0 where the case wants none, so that a case
        // does not rest on what the previous one left behind.
        Database->QDODatabase()->SetStatusFlag(C.DatabaseReadOnly ? QDO_Status_ReadOnly : 0);
        // The options are set on the entry in the database's project list, found by its ID, and
        // not on the fixture's Params object.
        Database->ProjectList()
            ->FindProjectParams(QStringLiteral("PRJ001"))
            ->SetPrjOptions(C.QueriesReadOnly ? PrjOpt_QueryReadOnly : 0);
        // The nodes were created before the settings changed, so the answers have to be worked out
        // anew on each call.
        EXPECT_EQ(InProject->CanModifyQuery(), C.ProjectAllowed);
        EXPECT_EQ(InProject->CanDuplicateQuery(), C.ProjectAllowed);
        EXPECT_EQ(AtDatabase->CanModifyQuery(), C.DatabaseAllowed);
        EXPECT_EQ(AtDatabase->CanDuplicateQuery(), C.DatabaseAllowed);
        // Holds in all three cases, even with the database read-only: without a definition there
        // is no query for the rule to protect.
        EXPECT_TRUE(Objects->CanModifyQuery()) << "a node without definition";
        EXPECT_FALSE(Objects->CanDuplicateQuery());
    }
}

// A query whose user restrictions leave out the current user gets no node, whichever kind it is and however it is
// added; a query without restrictions, or with them switched off, gets its node.
TEST_F(DatabaseQueryNodeTest, AQueryThatItsUserRestrictionsRefuseToTheCurrentUserGetsNoNode) {
    TQClass_PrjDefItem& Refused = UserQuery();
    TQClass_UserRestrictions* Restrictions = Refused.Query()->UserRestrictions();
    ASSERT_NE(Restrictions, nullptr);
    Restrictions->SetRestrictionsEnabled(true);
    // The restrictions name a single user that does not exist, so the current user cannot be among
    // those admitted.
    Restrictions->SingleUserRefs()->AddString(QStringLiteral("{no such user}"));
    // Makes sure that the query really refuses the current user; otherwise the null results below
    // would prove nothing about the restrictions.
    ASSERT_FALSE(Refused.Query()->CheckUserRestrictions());
    EXPECT_EQ(Objects->AddLocQueryKnoten(&Refused, -1), nullptr);
    EXPECT_EQ(Objects->AddMesQueryKnoten(&Refused, -1), nullptr);
    auto Owned = CreateRoot<TQClass_PrjDefItem>();
    // Gives a second definition the refused query, to cover the overload that takes over
    // ownership. Owned has been moved from after the next call, even though no node results.
    Owned->InitializeQuery(Refused.Query());
    EXPECT_EQ(Objects->AddMesQueryKnoten(std::move(Owned), 236), nullptr);
    EXPECT_EQ(Objects->Count(), 0);
    // Walks from the database item to the project item to the objects item. The refusal must leave
    // no trace in the view either, not just in the node collection.
    EXPECT_EQ(Tree.TopLevelNode(0)->Items(0)->Items(0)->Count(), 0);
    // A parent that has its children is asked for the new node, which it refuses: nothing is selected.
    Objects->AddLocQueryKnoten(&UserQuery(), -1);
    Objects->AddNewQueryNode(&Refused, TQQ_QueryResultType::qqqrt_loc);
    EXPECT_EQ(Objects->Count(), 1);

    // The unknown user stays in the list; switching the restrictions off is enough to admit the
    // query. The count goes from 1 to 2.
    Restrictions->SetRestrictionsEnabled(false);
    EXPECT_NE(Objects->AddLocQueryKnoten(&Refused, -1), nullptr);
    EXPECT_EQ(Objects->Count(), 2);
}

// The query of a node knows the object it works for: the nearest measuring point above, else the nearest object
// above; below a project or a database only, none. The node's own object does not count.
TEST_F(DatabaseQueryNodeTest, ANodesQueryTakesTheTemplateObjectOfTheNearestPointObjectOrProjectAbove) {
    TQClass_PrjDefItem& TypeItem =
        Definition(QStringLiteral("LOCQUERY"), TQQ_QueryType::qqqqt_LocTypes, QStringLiteral("BORE"));
    // Two branches grow from here. Below the project stand a type query, object B12 and another
    // query; below the database stand a measuring-point query, point GWM 3 and another query.
    TQOMDB_ObjectQuery* TypeNode = Objects->AddLocQueryKnoten(&TypeItem, -1);
    TQClass_QQQuery& TypeQuery = *TypeItem.Query();
    TQClass_QQResultObject& Found =
        *TypeQuery.QueryResult()->Objects()->AddLocationObject(QStringLiteral("PRJ001"), 12, QStringLiteral("B12"));
    TQOMDB_Object* Object = TypeNode->AddQOMDB_Object(TypeQuery, Found, true, true);
    TQOMDB_ObjectQuery* BelowObject = Object->AddLocQueryKnoten(
        &Definition(QStringLiteral("LOCQUERY"), TQQ_QueryType::qqqqt_SysExecute, QStringLiteral("Samples")), 235);
    TQClass_PrjDefItem& PointsItem =
        Definition(QStringLiteral("MESQUERY"), TQQ_QueryType::qqqqt_User, QStringLiteral("Wells"));
    TQOMDB_MesQuery* Points = DbNode->AddMesQueryKnoten(&PointsItem, -1);
    auto* Point = Points->AddClassToCollection<TQOMDB_MesPoint>();
    Point->SetQueryResultObject(&PointsItem, *PointsItem.Query(),
                                *PointsItem.Query()->QueryResult()->Objects()->AddMesPointObject(
                                    QStringLiteral("PRJ0020003FIL001"), QStringLiteral("GWM 3")));
    // The point must be in the tree before BelowPoint is added beneath it, since the template
    // object is looked for among the nodes above.
    Points->TreeViewUI_AddChildNode(Point, nullptr);
    TQOMDB_ObjectQuery* BelowPoint = Point->AddMesQueryKnoten(
        &Definition(QStringLiteral("MESQUERY"), TQQ_QueryType::qqqqt_SysExecute, QStringLiteral("Levels")), 236);
    TQOMDB_ObjectQuery* AtDatabase = DbNode->AddLocQueryKnoten(&UserQuery(), -1);

    struct Case {
        const char* Name;
        TQOM_Elementar* Node;
        QString TemplateObjID;
    };
    // For B12's own node the expected text is empty although the node holds an object: the search
    // starts above it and meets just the type query, the objects node, the project and the
    // database. For BelowObject the same search meets B12 first.
    for (const Case& C : {Case{"below an object", BelowObject, Found.ObjectIdent()},
                          Case{"below a measuring point", BelowPoint, QStringLiteral("PRJ0020003FIL001")},
                          Case{"below the project", TypeNode, QString()},
                          Case{"the object itself", Object, QString()},
                          Case{"at database level", AtDatabase, QString()}}) {
        SCOPED_TRACE(C.Name);
        // The template is read from the query that this call returns, so it has to be up to date
        // by the time the call ends.
        const TQClass_QQQuery* Query = C.Node->GetObjectQuery();
        ASSERT_NE(Query, nullptr);
        EXPECT_EQ(Query->TemplateObjID, C.TemplateObjID);
    }
    // Guards the first case: with an empty ident, "below an object" would expect the same as the
    // cases without a template object.
    ASSERT_FALSE(Found.ObjectIdent().isEmpty());

    // The same tree answers the object node's way up: its query node is selected, and the objects node is found.
    EXPECT_EQ(TypeNode->GetLocationsNode(), Objects);
    EXPECT_EQ(AtDatabase->GetLocationsNode(), nullptr);
    EXPECT_TRUE(Object->TrySelectQueryNode());
    EXPECT_EQ(Tree.Selected(), TypeNode->TreeViewUI_TreeNode());
    // An object node placed straight below the database has no query node on its way up, so there
    // is nothing to select.
    auto* Stray = DbNode->AddClassToCollection<TQOMDB_Object>();
    DbNode->TreeViewUI_AddChildNode(Stray, nullptr);
    EXPECT_FALSE(Stray->TrySelectQueryNode()) << "no query node above";
}

// The caption of a query node is the database's name for the definition: the text of all objects for the all-objects
// query, the object type's name for a type query, the definition's own name for others.
TEST_F(DatabaseQueryNodeTest, AQueryNodeIsCaptionedWithTheDatabasesNameForItsDefinition) {
    auto* Bores = Database->ObjectTypeDefinitions()->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    Bores->SetDescriptor(QStringLiteral("BORE"));
    Bores->SetPVString(2, QStringLiteral("Boreholes"));
    // The expected caption of the type query is taken from this name. Were it empty, a node
    // without any caption would pass as well.
    ASSERT_FALSE(Bores->DisplayNameCLDefault().isEmpty());
    TQClass_PrjDefItem& All =
        Definition(QStringLiteral("LOCQUERY"), TQQ_QueryType::qqqqt_AllObjects, QStringLiteral("X"));
    // Replaces the ident 4 that the helper sets.
    All.SetObj_Ident(-1);
    TQClass_PrjDefItem& Type =
        Definition(QStringLiteral("LOCQUERY"), TQQ_QueryType::qqqqt_LocTypes, QStringLiteral("Y"));
    Type.SetObj_Ident(-1);
    // Ties the type query to the object type through its descriptor. The caption must come from
    // that type and not from the definition's name "Y".
    Type.Query()->ObjectDescriptor = QStringLiteral("BORE");
    struct Case {
        TQClass_PrjDefItem* Item;
        QString Caption;
    };
    for (const Case& C : {Case{&All, GetText(2316)}, Case{&Type, Bores->DisplayNameCLDefault()},
                          Case{&UserQuery(), QStringLiteral("Mine")}}) {
        TQOMDB_ObjectQuery* Node = Objects->AddLocQueryKnoten(C.Item, -1);
        EXPECT_EQ(Node->UserClassName(), C.Caption) << C.Item->Obj_Name().toStdString();
        // The caption exists twice, as the node's name and as the text of its tree item; both must
        // carry the database's name.
        EXPECT_EQ(static_cast<TQuarvoTreeNode*>(Node->TreeViewUI_TreeNode())->Texts(0), C.Caption) << C.Item->Obj_Name().toStdString();
    }
}

// A refresh of a query node rebuilds its children: the command windows working on it are attached to it again; a
// refresh of another query node leaves them where they are.
TEST_F(DatabaseQueryNodeTest, RefreshingAQueryNodeReconnectsTheWindowsThatWorkOnIt) {
    // Registers a test window under the web map's ident, shown non-modally so that it is still
    // open while the test refreshes nodes.
    Handler->AddMethod(TMethodIdent::CWT_WebMap, &NewTestMethodForm, TMethodShowType::CWS_NoModal,
                       TQ3MethodTree::MTT_DB, -1, 0, 0);
    // Both nodes are created before the first pass. The cast brings the measuring-point query node
    // to the type shared by the list.
    for (TQOMDB_ObjectQuery* Node :
         {DbNode->AddLocQueryKnoten(&UserQuery(), -1),
          static_cast<TQOMDB_ObjectQuery*>(DbNode->AddMesQueryKnoten(
              &Definition(QStringLiteral("MESQUERY"), TQQ_QueryType::qqqqt_User, QStringLiteral("Wells")), -1))}) {
        SCOPED_TRACE(Node->ClassType()->Name.toStdString());
        auto* Form = static_cast<TTestMethodForm*>(Handler->ShowQuarvoMethod(
            TMethodIdent::CWT_WebMap, -1, QPoint(), TEW_PosType::ewpt_Ignore, Node, {}, nullptr));
        ASSERT_NE(Form, nullptr);
        // Opening the window may already have logged events and set LastNode. Clearing both means
        // that what is found next stems from the refresh.
        MethodLog().clear();
        Form->LastNode = nullptr;
        Node->Refresh(false, false);
        EXPECT_TRUE(MethodLog().contains(QStringLiteral("158:TreeViewChange"))) << MethodLog().join(u' ').toStdString();
        EXPECT_EQ(Form->LastNode, Node);
        MethodLog().clear();
        // Refreshes a different, newly added query node. The log must stay empty and the window
        // must still work on Node.
        DbNode->AddLocQueryKnoten(&UserQuery(), -1)->Refresh(false, false);
        EXPECT_EQ(MethodLog(), QStringList());
        EXPECT_EQ(Form->QOMClass(), Node);
        // The window is closed within the pass, so the next node opens one of its own.
        delete Form;
        FreeReleasedForms();
    }
}

// The popup entries of a query node end with the refresh; a group adds the refresh of its objects' names (4626).
TEST_F(DatabaseQueryNodeTest, AGroupNodeOffersTheRefreshOfItsObjectNamesAfterTheRefresh) {
    // Built in the same form as the entries of Popups, ident, colon and name, so the lists can be
    // compared directly, order included.
    const QString Refresh = QString::number(int(TMethodIdent::CWT_Refresh)) + QLatin1Char(':') + GetText(2378);
    const QString Names = QString::number(int(TMethodIdent::CWT_RefreshQONames)) + QLatin1Char(':') + GetText(4626);
    EXPECT_EQ(Popups(*DbNode->AddLocQueryKnoten(
                  &Definition(QStringLiteral("LOCGROUP"), TQQ_QueryType::qqqqt_User, QStringLiteral("G")), -1)),
              QStringList({Refresh, Names}));
    EXPECT_EQ(Popups(*DbNode->AddMesQueryKnoten(
                  &Definition(QStringLiteral("MESGROUP"), TQQ_QueryType::qqqqt_User, QStringLiteral("H")), -1)),
              QStringList({Refresh, Names}));
    // The counterpart to the groups: a plain query ends up with the refresh alone.
    EXPECT_EQ(Popups(*DbNode->AddLocQueryKnoten(&UserQuery(), -1)), QStringList({Refresh}));
}

// A measuring-point query's result names its projects with the database they were stored in: shown below this
// database, they take its name.
TEST_F(DatabaseQueryNodeTest, AMeasuringPointQueryShownBelowADatabaseTakesItsNameForItsResultProjects) {
    TQClass_PrjDefItem& Item =
        Definition(QStringLiteral("MESQUERY"), TQQ_QueryType::qqqqt_User, QStringLiteral("Wells"));
    auto Old = CreateRoot<TQClass_ProjectParams>();
    Old->SetPrjID(QStringLiteral("PRJ001"));
    // Begins with a name other than that of the fixture's database, so the change to "Site" can be
    // seen.
    Old->SetPrjDatabaseName(QStringLiteral("OLD"));
    Item.Query()->QueryResult()->CheckAddProject(*Old);
    // Adding the node is enough to rename the projects of the result; the query is not run in
    // between.
    ASSERT_NE(DbNode->AddMesQueryKnoten(&Item, -1), nullptr);
    EXPECT_EQ(Item.Query()->QueryResult()->Projects()->Project(0)->PrjDatabaseName(), QStringLiteral("Site"));
}

// A selector edited at a node of a database picks among all data types and those of the measurement description,
// and its parameter tree shows its data type's parameters.
TEST_F(DatabaseQueryNodeTest, ASelectorEditedAtANodeListsTheDatabasesDataTypesAndTheirParameters) {
    // Sets up a chain joined by the descriptor L21: the type FIL lists it as a data type, the data
    // type bears it, and so do the parameter group and its field LEVEL. The selector below names
    // the same descriptor.
    TQClass_MeasurementDescription& Description = *Database->MeasurementDescription();
    auto* Filters = Description.InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
    Filters->SetDescriptor(QStringLiteral("FIL"));
    Filters->DataTypes()->AddString(QStringLiteral("L21"));
    auto* Levels = Description.DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
    Levels->SetDescriptor(QStringLiteral("L21"));
    Levels->SetDisplayName(QStringLiteral("Water levels"));
    auto* Group = Levels->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
    Group->SetDescriptor(QStringLiteral("L21"));
    auto* Field = Group->ParamDefs()->AddClassToCollection<TQClass_FieldDef>();
    Field->SetField_Name(QStringLiteral("LEVEL"));
    Field->SetField_Type(QStringLiteral("N"));
    Field->SetField_Grp(QStringLiteral("L21"));
    auto Selector = CreateRoot<TQClass_Selector>();
    Selector->SetPVString(2, QStringLiteral("L21"));
    // Not a selector, so it stands for any object the node has no lists for.
    auto Other = CreateRoot<TQClass_ProjectParams>();
    TQOMDB_ObjectQuery* Node = Objects->AddLocQueryKnoten(&UserQuery(), -1);
    auto Outside = CreateRuntime<TQOM_Elementar>(); // a node of no database

    TStringList List;
    Node->TabList_AddListItems(Selector.get(), 2, List);
    // Each line is a number, a TAB and a caption. The general entry in parentheses comes first,
    // followed by the one data type that the description defines.
    EXPECT_EQ(List.ToQStringList(), QStringList({QStringLiteral("122\t(") + GetText(3325) + QLatin1Char(')'),
                                                 QStringLiteral("111\t") + Levels->DisplayNameUIWithDescriptor()}));
    TStringList None;
    // Both refusals write into the same list, one for an object that is not a selector and one for
    // a node without a database, so one count of 0 covers the two.
    Node->TabList_AddListItems(Other.get(), 2, None);
    Outside->TabList_AddListItems(Selector.get(), 2, None);
    EXPECT_EQ(None.Count(), 0);

    // A preset text, to show that building the tree leaves the hint as it was.
    QString Hint = QStringLiteral("kept");
    auto Parameters = CreateRoot<TQClass_QuarvoTree>();
    EXPECT_TRUE(Node->BuildParameterTree(Selector.get(), 2, Parameters.get(), Hint));
    EXPECT_GT(Parameters->Items()->Count(), 0);
    EXPECT_EQ(Hint, QStringLiteral("kept"));
    auto Empty = CreateRoot<TQClass_QuarvoTree>();
    // The call returns true even when it builds nothing, so the result alone does not tell whether
    // there are parameters; the item count of the tree does.
    EXPECT_TRUE(Node->BuildParameterTree(Other.get(), 2, Empty.get(), Hint));
    EXPECT_TRUE(Outside->BuildParameterTree(Selector.get(), 2, Empty.get(), Hint));
    EXPECT_EQ(Empty->Items()->Count(), 0);
}

// The measurement import asks a node for its measuring points as name lines key TAB name: a measuring-point query
// for those of its result, a measuring point for itself, other nodes for none.
TEST_F(DatabaseQueryNodeTest, MeasuringPointNodesNameTheirPointsForTheMeasurementImport) {
    TQClass_PrjDefItem& Item =
        Definition(QStringLiteral("MESQUERY"), TQQ_QueryType::qqqqt_User, QStringLiteral("Wells"));
    TQClass_QQQuery& Query = *Item.Query();
    Query.Executed = true;
    TQClass_QQResultObjects& Found = *Query.QueryResult()->Objects();
    // Keeps the first result object because Point is bound to exactly this one. It must then name
    // GWM 1 alone, while the query node names both points.
    TQClass_QQResultObject& First =
        *Found.AddMesPointObject(QStringLiteral("PRJ0010001FIL001"), QStringLiteral("GWM 1"));
    Found.AddMesPointObject(QStringLiteral("PRJ0010002FIL001"), QStringLiteral("GWM 2"));
    TQOMDB_MesQuery* Points = Objects->AddMesQueryKnoten(&Item, -1);
    auto* Point = Points->AddClassToCollection<TQOMDB_MesPoint>();
    Point->SetQueryResultObject(&Item, Query, First);
    TStringList FromQuery, FromPoint, FromOther;
    Points->MESImport_GetInvIDList(FromQuery);
    Point->MESImport_GetInvIDList(FromPoint);
    Objects->MESImport_GetInvIDList(FromOther);
    // The lines follow the order in which the points were added to the result, and the key is the
    // text given to AddMesPointObject.
    EXPECT_EQ(FromQuery.ToQStringList(),
              QStringList({QStringLiteral("PRJ0010001FIL001\tGWM 1"), QStringLiteral("PRJ0010002FIL001\tGWM 2")}));
    EXPECT_EQ(FromPoint.ToQStringList(), QStringList({QStringLiteral("PRJ0010001FIL001\tGWM 1")}));
    EXPECT_EQ(FromOther.Count(), 0);
}

} // namespace
