/*
 * Runs the short commands on query, group and object nodes of the tree. PrepareNode decides
 * whether the selected node fits and, for most commands, stores the database, definition list or
 * query it found in fields; ExecuteModalOK then works from those fields. Commands that lead on to
 * a builder or a refresh post MQ3_StartMethod to the main window, so the follow-up runs after the
 * current command has returned. Definitions are changed in memory first and then written through
 * QUERY_HandleData.
 */
#include "exchange/publications/QueryNodeFunctions.h"

#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "editors/management/Meth_ObjectGroup.h"
#include "editors/management/TreeNodeDrop.h"
#include "queries/methods/TQClass_QueryMethod_RefeshGroupObjectNames.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoMethods.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Objects.h"

namespace quarvo {

// ---- new object query, new object group

bool TFunc_AddObjectQuery::PrepareNode() {
    // Cleared first, so that a refused node leaves no pointers behind from an earlier call.
    Project = nullptr;
    Database = nullptr;
    TQOM_Elementar* Node = QOMClass();
    if (dynamic_cast<TQOMDB_Objects*>(Node))
        ResultType = TQQ_QueryResultType::qqqrt_loc;
    else if (dynamic_cast<TQOMDB_MesPoints*>(Node))
        ResultType = TQQ_QueryResultType::qqqrt_mes;
    else
        return false;
    // The database is required, but the project may be null: ExecuteModalOK then makes the
    // definition at database level.
    Database = Node->GetDatabase();
    if (!Database) return false;
    Project = Node->GetProjekt();
    return true;
}

// The group command shares the node check and the creation with the query command and replaces
// these two answers. The builder does not depend on ResultType, so measuring points get the same
// one as objects.
TQQ_QueryExecuteType TFunc_AddObjectQuery::ExecuteType() const { return TQQ_QueryExecuteType::qqqet_sqlselect; }
TMethodIdent TFunc_AddObjectQuery::BuilderMethod() const { return TMethodIdent::CWT_BuildLocQuery; }
TQQ_QueryExecuteType TFunc_AddObjectGroup::ExecuteType() const { return TQQ_QueryExecuteType::qqqet_group; }
TMethodIdent TFunc_AddObjectGroup::BuilderMethod() const { return TMethodIdent::CWT_BuildLocGroup; }

void TFunc_AddObjectQuery::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = false;
    TQOM_Elementar* Node = QOMClass();
    if (!Node || !Database) return;
    // The database layer names the new item ("New query" / "New group") and gives it the first free id.
    TQClass_PrjDefItem* Item =
        Project ? Database->QUERY_AddQuery(ExecuteType(), ResultType, QString(), Project->DatabaseProject_ProjectID(),
                                           *Project->ProjectQueries())
                : Database->QUERY_AddDatabaseQuery(ExecuteType(), ResultType, QString());
    if (!Item) return;
    // The node must be in the tree and selected before the builder is posted, because the builder
    // starts on the selected node.
    Node->AddNewQueryNode(Item, ResultType);
    PostToMainWindow(MQ3_StartMethod, LPARAM(BuilderMethod()));
}

// ---- add objects to the group being built

bool TFunc_AddObjectsToGroup::PrepareNode() {
    // A measuring-point query node passes the second test, since TQOMDB_MesQuery derives from
    // TQOMDB_ObjectQuery.
    TQOM_Elementar* Node = QOMClass();
    return dynamic_cast<TQOMDB_Object*>(Node) || dynamic_cast<TQOMDB_ObjectQuery*>(Node) ||
           dynamic_cast<TQOMDB_MesPoint*>(Node);
}

void TFunc_AddObjectsToGroup::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    if (!QuarvoMethods) return;
    // The builder is looked up at each run and not remembered, as its window may have been closed
    // in the meantime; a null result ends the command quietly.
    if (auto* Builder = dynamic_cast<TMethBuildObjectGroup*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_BuildLocGroup)))
        Builder->AddQOMNode(QOMClass());
}

// ---- new parameters

bool TFunc_NewQueryParams::PrepareNode() {
    AnNodeQuery = nullptr;
    auto* Node = dynamic_cast<TQOMDB_ObjectQuery*>(QOMClass());
    if (!Node) return false;
    // A node without a query is still accepted here; ExecuteModalOK then returns without posting a
    // refresh.
    AnNodeQuery = Node->ObjectQueryNeeded();
    return true;
}

void TFunc_NewQueryParams::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    if (!AnNodeQuery) return;
    // The flag is set before the refresh is posted, so that the query finds it when it runs again.
    AnNodeQuery->GetNewParams = true;
    PostToMainWindow(MQ3_StartMethod, LPARAM(TMethodIdent::CWT_Refresh));
}

// ---- duplicate

bool TFunc_DuplicateObjectQuery::PrepareNode() {
    Database = nullptr;
    PrjDefItems = nullptr;
    PrjDefsPool.clear();
    TheQuery = nullptr;
    // The measuring-point query is tested first because it is also a TQOMDB_ObjectQuery; in the
    // other order it would be taken for an object query and its copy added under the wrong holder.
    // At most one of the two pointers is set.
    AMesQuery = dynamic_cast<TQOMDB_MesQuery*>(QOMClass());
    ALocQuery = AMesQuery ? nullptr : dynamic_cast<TQOMDB_ObjectQuery*>(QOMClass());
    TQOMDB_ObjectQuery* Node = AMesQuery ? AMesQuery : ALocQuery;
    if (!Node) return false;
    TQClass_PrjDefItem* Item = nullptr;
    // Fills the database, the list and the pool through its reference parameters. The item found
    // is not kept, because the copy is made from TheQuery.
    if (!Node->GetObjectPrjDefInfo(Database, Item, PrjDefItems, PrjDefsPool)) return false;
    TheQuery = Node->ObjectQueryNeeded();
    return TheQuery != nullptr;
}

void TFunc_DuplicateObjectQuery::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = false;
    if (!Database || !PrjDefItems || !TheQuery) return;
    TQClass_PrjDefItem* Item = Database->QUERY_AddQuery(TheQuery->QueryExecuteType(), TheQuery->QueryResultType(),
                                                        QString(), PrjDefsPool, *PrjDefItems);
    if (!Item) return;
    Item->InitializeQuery(TheQuery);
    // The name is set after the content has been copied, and the update comes last, so that the
    // stored definition holds both.
    Item->SetObj_Name(TheQuery->QueryName());
    Database->QUERY_HandleData(TExeCmdAction::tecmd_update, PrjDefsPool, Item, PrjDefItems);
    if (!Item) return;
    TQOMDB_ObjectQuery* Added = nullptr;
    // PrepareNode accepted the node, so when ALocQuery is null AMesQuery is set and can be used
    // without a test.
    if (ALocQuery) {
        if (TQOM_Elementar* Holder = ALocQuery->ParentKnoten()) Added = Holder->AddLocQueryKnoten(Item, -1);
    } else if (TQOM_Elementar* Holder = AMesQuery->GetMesPointsNode()) {
        Added = Holder->AddMesQueryKnoten(Item, -1);
    }
    if (Added) Added->TreeViewUI_SelectNode();
}

// ---- refresh the object names of a group

bool TFunc_RefreshGroupObjectNames::PrepareNode() {
    Database = nullptr;
    PrjDefItem = nullptr;
    PrjDefItems = nullptr;
    PrjDefsPool.clear();
    TheQuery = nullptr;
    auto* Node = dynamic_cast<TQOMDB_ObjectQuery*>(QOMClass());
    // Unlike in the duplicate command, the item itself is kept, for it is the definition written
    // back after a change.
    if (!Node || !Node->GetObjectPrjDefInfo(Database, PrjDefItem, PrjDefItems, PrjDefsPool)) return false;
    TheQuery = Node->ObjectQueryNeeded();
    return TheQuery != nullptr;
}

void TFunc_RefreshGroupObjectNames::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    TQOM_Elementar* Node = QOMClass();
    if (!Node || !Database || !TheQuery) return;
    // The definition is written only when Execute reports a change; the node is refreshed either
    // way.
    if (TQClass_QueryMethod_RefeshGroupObjectNames::Execute(*Database, *TheQuery))
        Database->QUERY_HandleData(TExeCmdAction::tecmd_update, PrjDefsPool, PrjDefItem, PrjDefItems);
    Node->Refresh(true, false);
}

// ---- close the query node

bool TFunc_CloseQueryNode::PrepareNode() {
    QOMQuery = nullptr;
    TQOM_Elementar* Node = QOMClass();
    if (!Node) return false;
    // An object query at or above the node wins; the measuring-point query is looked for only when
    // there is none.
    QOMQuery = Node->GetLocQueryKnoten();
    if (!QOMQuery) QOMQuery = Node->GetMesQueryKnoten();
    return QOMQuery != nullptr;
}

void TFunc_CloseQueryNode::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    if (!QOMQuery) return;
    // Selected before it is collapsed, so that the selection does not sit on a child that is about
    // to be hidden.
    QOMQuery->TreeViewUI_SelectNode();
    QOMQuery->TreeViewUI_CollapseNode(true);
}

// ----

namespace {

// The one factory for all functions of this file; T has to be constructible from the owner widget,
// which the inherited constructors provide.
template <class T>
void RegisterFunction(const char* AName) {
    RegisterMethodWindowClass(QLatin1String(AName), [](QWidget* AOwner) -> TQuarvoMethodForm* { return new T(AOwner); });
}

} // namespace

void RegisterQueryNodeFunctions() {
    RegisterFunction<TFunc_AddObjectQuery>("TFunc_AddObjectQuery");
    RegisterFunction<TFunc_AddObjectGroup>("TFunc_AddObjectGroup");
    RegisterFunction<TFunc_AddObjectsToGroup>("TFunc_AddObjectsToGroup");
    RegisterFunction<TFunc_NewQueryParams>("TFunc_NewQueryParams");
    RegisterFunction<TFunc_DuplicateObjectQuery>("TFunc_DuplicateObjectQuery");
    RegisterFunction<TFunc_RefreshGroupObjectNames>("TFunc_RefreshGroupObjectNames");
    RegisterFunction<TFunc_CloseQueryNode>("TFunc_CloseQueryNode");
}

} // namespace quarvo
