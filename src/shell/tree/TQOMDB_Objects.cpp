/*
 * Fills two container nodes of the database tree with query nodes when they are expanded, and
 * builds their command lists. The nodes are made from the query definitions in the list of the
 * project or database, together with the system queries. When an object type is new,
 * CheckForNewLTP adds the nodes that are still lacking, looking up present ones through the loaded
 * queries of the child nodes. A default all-objects query may then be overwritten in place by a
 * system query that replaces it.
 */
#include "shell/tree/TQOMDB_Objects.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Project.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQOMDB_Objects)
QUARVO_CLASS_IMPL(TQOMDB_MesPoints)

namespace {

// The id of the open project above the node; empty at database level or while the project is closed.
QString OpenProjectID(const TQOM_Elementar& ANode) {
    // Both tests are needed: the project node can be there while its project is closed, and the id
    // then has to stay empty because the command lists take a non-empty id as an open project.
    const TQOMDB_Project* Project = ANode.GetProjektKnoten();
    return Project && ANode.GetProjekt() ? Project->PRJ_ID() : QString();
}

// The first direct child query node of the class whose loaded query matches.
template <class TNode, class TMatch> TNode* FindQueryChild(const TQOM_Elementar& AParent, TMatch AMatch) {
    // Only direct children are looked at. A child whose query is not loaded is passed over, so
    // null means that no loaded query matches, not that no such node exists. Because
    // TQOMDB_MesQuery derives from TQOMDB_ObjectQuery, a search for the base class accepts
    // measuring-point query nodes too.
    for (TQ_Object* Item : AParent.Items()) {
        auto* Node = dynamic_cast<TNode*>(Item);
        if (!Node) continue;
        if (const TQClass_QQQuery* Query = Node->GetObjectQuery(); Query && AMatch(*Query)) return Node;
    }
    return nullptr;
}

} // namespace

// ---- objects node

QString TQOMDB_Objects::GetUserClassName() const {
    return GetText(2330);
}

QString TQOMDB_Objects::PRJ_ID() const {
    return OpenProjectID(*this);
}

void TQOMDB_Objects::TreeViewUI_AddChildsOnExpand() {
    AddObjectsQueries();
}

void TQOMDB_Objects::GetMethodList() {
    inherited::GetMethodList();
    TQClass_Database* Database = GetDatabase();
    if (!GetDataBaseKnoten() || !Database) return;
    const QString ProjectID = PRJ_ID();
    // The right to edit queries is asked for with an empty id as well, so query commands can
    // appear at database level; creating and importing objects need an open project.
    const bool EditQueries = Database->PROJECT_CanEditQueries(ProjectID);
    const bool ImportObjects = !ProjectID.isEmpty() && Database->PROJECT_CanImportObjects(ProjectID);
    // While CWT_BuildLocGroup is active, neither adding nor importing a group is offered.
    const bool GroupEditorClosed = !MethodIsActive(TMethodIdent::CWT_BuildLocGroup);
    if (!ProjectID.isEmpty() && Database->PROJECT_CanAddObjects(ProjectID))
        AddIconMethod(TMethodIdent::CWT_CreateLoc, 7, 2318, -1, -1);
    if (EditQueries) AddIconMethod(TMethodIdent::CWT_AddLocQuery, 12, 2341, -1, -1);
    if (EditQueries && GroupEditorClosed) {
        AddIconMethod(TMethodIdent::CWT_FuncAddObjectGroup, 14, 2350, -1, -1);
        AddIconMethod(TMethodIdent::CWT_ImportObjectGroup, 158, 4484, -1, -1);
    }
    if (ImportObjects) {
        AddIconMethod(TMethodIdent::CWT_ImportGeneralData, 121, 4143, -1, -1);
        AddIconMethod(TMethodIdent::CWT_ImportSondis, 67, 2586, -1, -1);
        // the object types of the system library decide, not those the database holds
        if (QuarvoObjectTypeDefinitions && QuarvoObjectTypeDefinitions->CountObjectTypes(1, 2) > 0)
            AddIconMethod(TMethodIdent::CWT_ImportSEP, 32, 2450, -1, -1);
    }
    if (Database->HasLayerQueryTables() && EditQueries) AddIconMethod(TMethodIdent::CWT_QLQManager, 84, 1145, -1, -1);
    AddPopupMethod(TMethodIdent::CWT_Refresh, 2378);
}

TQOMDB_ObjectQuery* TQOMDB_Objects::GetDescLocQuery(const QString& AObjectTypeDescriptor) const {
    return FindQueryChild<TQOMDB_ObjectQuery>(*this, [&](const TQClass_QQQuery& AQuery) {
        // An empty descriptor is decided by query type instead of by descriptor. Both all-objects
        // types count, so the node is still found after CheckAllObjectsReplace has changed its
        // query's type.
        if (!AObjectTypeDescriptor.isEmpty()) return SameText(AQuery.ObjectDescriptor, AObjectTypeDescriptor);
        return AQuery.QueryType() == TQQ_QueryType::qqqqt_AllObjects ||
               AQuery.QueryType() == TQQ_QueryType::qqqqt_AllObjectsReplace;
    });
}

void TQOMDB_Objects::CheckForNewLTP(const QString& AObjectTypeDescriptor) {
    const TQClass_DatabaseProject* Project = GetProjekt();
    // A node without children is left alone, as its expansion builds the query nodes from the list
    // anyway.
    if (Count() == 0 || !Project) return;
    TQClass_PrjDefItem* Item = Project->ProjectQueries()->QUERREL_HasObjectTypeQuery(AObjectTypeDescriptor);
    if (Item && !GetDescLocQuery(AObjectTypeDescriptor))
        if (TQOMDB_ObjectQuery* Node = AddLocQueryKnoten(Item, -1)) {
            // Moves the new node directly behind the all-objects node. With that one at index 0
            // and the new node added at index 5, the new node is inserted before the node at index
            // 1 and takes its place. If the new node already follows, or there is no all-objects
            // node (index -1), it stays where it was added.
            const TQOMDB_ObjectQuery* AllObjects = GetDescLocQuery({});
            const int Index = AllObjects ? IndexOf(const_cast<TQOMDB_ObjectQuery*>(AllObjects)) : -1;
            if (Index >= 0 && Index + 1 < Count() && At(Index + 1) != Node)
                Node->TreeViewUI_MoveTo(static_cast<TQ_Quarvo*>(At(Index + 1)), TQuarvoNodeAttachMode::qnaInsert);
        }
    // Runs even when no node was added, since the replacement does not depend on the type having a
    // query.
    CheckAllObjectsReplace();
}

void TQOMDB_Objects::CheckAllObjectsReplace() {
    const TQClass_DatabaseProject* Project = GetProjekt();
    const TQClass_Database* Database = GetDatabase();
    TQOMDB_ObjectQuery* AllObjects = GetDescLocQuery({});
    if (!Project || !Database || !AllObjects) return;
    TQClass_PrjDefItem* Item = Project->ProjectQueries()->QUERREL_HasObjectTypeQuery({});
    TQClass_QQQuery* Query = Item ? Item->Query() : nullptr;
    // A query that was already replaced is left as it is, so repeated calls neither copy again nor
    // discard its result.
    if (!Query || Query->QueryType() == TQQ_QueryType::qqqqt_AllObjectsReplace) return;
    const TQClass_QQQuery* Replacing =
        Database->QUERY_FindReplaceDefaultQuery({TQQ_QueryResultType::qqqrt_loc}, GetText(2316));
    if (!Replacing) return;
    // The type is set after the copy, so that it holds whatever type the copied query has.
    // Clearing Executed makes the next expansion run the new query, and the definition is renamed
    // before the caption is refreshed, because the caption of a replaced query comes from
    // Obj_Name.
    Query->AssignClass(Replacing);
    Query->SetQueryType(TQQ_QueryType::qqqqt_AllObjectsReplace);
    Query->Executed = false;
    Item->SetObj_Name(Replacing->QueryName());
    AllObjects->TreeViewUI_RefreshNodeName();
    AllObjects->Refresh(false, false);
}

// ---- measuring-points node

QString TQOMDB_MesPoints::GetUserClassName() const {
    return GetText(2379);
}

QString TQOMDB_MesPoints::PRJ_ID() const {
    return OpenProjectID(*this);
}

void TQOMDB_MesPoints::TreeViewUI_AddChildsOnExpand() {
    TQClass_Database* Database = GetDatabase();
    if (!Database) return;
    if (IsChildOfDatabase()) {
        // At database level the system queries come first, then the measuring-point definitions in
        // list order, whatever their Obj_Ident.
        AddSystemQueriesNodes(TQQ_QueryParentNodeType::qqqn_DatabaseQueries, {TQQ_QueryResultType::qqqrt_mes}, {});
        const TQClass_PrjDefItems& Items = *Database->DatabaseQueries();
        for (int i = 0; i < Items.Count(); ++i)
            if (TQClass_PrjDefItem* Item = Items.Item(i); Item && Item->IsDBMesQueryOrGroup())
                AddMesQueryKnoten(Item, -1);
        return;
    }
    const TQClass_DatabaseProject* Project = GetProjekt();
    if (!Project) return;
    const TQClass_PrjDefItems& Items = *Project->ProjectQueries();
    // The project's list is walked twice, with the system queries between: first definitions with
    // Obj_Ident -1, then the others, so no definition gets two nodes. Idents -1, 7, -1 give the
    // first, the third, the system queries, then the second.
    for (int i = 0; i < Items.Count(); ++i) {
        TQClass_PrjDefItem* Item = Items.Item(i);
        if (!Item || !Item->IsDBMesQueryOrGroup() || Item->Obj_Ident() != -1) continue;
        TQOMDB_MesQuery* Node = AddMesQueryKnoten(Item, -1);
        // The check is a method of the node and needs its loaded query, so the node is added first
        // and removed again when refused. A node whose query is not loaded is not checked and
        // stays.
        if (TQClass_QQQuery* Query = Node ? Node->GetObjectQuery() : nullptr;
            Query && !Node->CheckAddDefaultQueryToQOM(*Query))
            TreeViewUI_RemoveChildNode(Node);
    }
    AddSystemQueriesNodes(TQQ_QueryParentNodeType::qqqn_ProjectQueries, {TQQ_QueryResultType::qqqrt_mes}, {});
    for (int i = 0; i < Items.Count(); ++i)
        if (TQClass_PrjDefItem* Item = Items.Item(i); Item && Item->IsDBMesQueryOrGroup() && Item->Obj_Ident() != -1)
            AddMesQueryKnoten(Item, -1);
}

void TQOMDB_MesPoints::GetMethodList() {
    inherited::GetMethodList();
    if (TQClass_Database* Database = GetDatabase(); Database && Database->PROJECT_CanEditQueries(PRJ_ID())) {
        AddIconMethod(TMethodIdent::CWT_AddLocQuery, 12, 2341, -1, -1);
        if (!MethodIsActive(TMethodIdent::CWT_BuildLocGroup))
            AddIconMethod(TMethodIdent::CWT_FuncAddObjectGroup, 14, 2350, -1, -1);
    }
    // Offered even without a database, unlike at the objects node, which returns before its
    // refresh entry.
    AddPopupMethod(TMethodIdent::CWT_Refresh, 2378);
}

TQOMDB_MesQuery* TQOMDB_MesPoints::GetDescMesQuery(const QString& AInvTypeDescriptor) const {
    // An empty descriptor has no special meaning here; it matches only a query whose own
    // descriptor is empty.
    return FindQueryChild<TQOMDB_MesQuery>(
        *this, [&](const TQClass_QQQuery& AQuery) { return SameText(AQuery.ObjectDescriptor, AInvTypeDescriptor); });
}

void TQOMDB_MesPoints::CheckForNewLTP(const QString& AObjectTypeDescriptor) {
    const TQClass_DatabaseProject* Project = GetProjekt();
    const TQClass_Database* Database = GetDatabase();
    if (!Project || !Database) return;
    TStringList InvTypes;
    // Duplicates are ignored only in a sorted list, so sorting is switched on before the list is
    // filled: B, A, B becomes A, B, and each type is handled once.
    InvTypes.SetSorted(true);
    InvTypes.SetDuplicates(TDuplicates::dupIgnore);
    Database->ObjectTypeDefinitions()->GetObjectTypeInvTypes(AObjectTypeDescriptor, InvTypes);
    for (int i = 0; i < InvTypes.Count(); ++i)
        if (TQClass_PrjDefItem* Item = Project->ProjectQueries()->QUERREL_HasInvTypeQuery(InvTypes[i]);
            Item && !GetDescMesQuery(InvTypes[i]))
            AddMesQueryKnoten(Item, -1);
}

} // namespace quarvo
