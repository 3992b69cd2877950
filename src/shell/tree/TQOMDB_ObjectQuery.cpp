/*
 * Implements the tree nodes of object queries and measuring-point queries: a node refers to a
 * query definition, has its query run when children or data are needed, and makes child nodes from
 * the result objects. The query's Executed flag steers this: refreshing or creating an object
 * clears it, and ExecutedObjectQueryNeeded is then asked for the result. Both kinds of node share
 * the loop over the result, ForEachResultObject, and the helpers that build the command list.
 * Child nodes refer to the query's result objects, so a result object may only be freed after its
 * node is gone, an order DeleteLocation keeps.
 */
#include "shell/tree/TQOMDB_ObjectQuery.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQConfig.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "runtime/ui/TQAction.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/Q3BForm.h"
#include "shell/TQuarvoMethods.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "shell/tree/TQOMDB_Project.h"

#include <QScopeGuard>

namespace quarvo {

QUARVO_CLASS_IMPL(TQOMDB_ObjectQuery)
QUARVO_CLASS_IMPL(TQOMDB_MesQuery)

TQOMDB_ObjectQuery::~TQOMDB_ObjectQuery() = default;

// A node either owns its definition or merely refers to one. Setting the definition it already
// owns must not free it, hence the comparison; any other one, or null, ends the ownership. The
// reference is moved first, so it does not point to the old definition while that is being freed.
void TQOMDB_ObjectQuery::SetQPrjDefItem(TQClass_PrjDefItem* APrjDefItem) {
    FQPrjDefItem = TPrjDefItemRef(APrjDefItem);
    if (FOwnedPrjDefItem.get() != APrjDefItem) FOwnedPrjDefItem.reset();
}

void TQOMDB_ObjectQuery::TakePrjDefItem(std::unique_ptr<TQClass_PrjDefItem> APrjDefItem) {
    // Marks the definition as owned by a node before it is handed over; a null argument leaves the
    // node without a definition.
    if (APrjDefItem) APrjDefItem->Obj_Free = true;
    // Must come before the move below, after which APrjDefItem is empty and get() would give null.
    // The assignment after it frees the definition owned until now.
    FQPrjDefItem = TPrjDefItemRef(APrjDefItem.get());
    FOwnedPrjDefItem = std::move(APrjDefItem);
}

QString TQOMDB_ObjectQuery::PRJ_ID() const {
    const TQOMDB_Project* Project = GetProjektKnoten();
    // A project node alone is not enough, its project must be there as well. Other methods take
    // the empty id as "not in a project": CreateNewLocation is then not offered, and the duplicate
    // command is CWT_DuplQG.
    return Project && GetProjekt() ? Project->PRJ_ID() : QString();
}

QString TQOMDB_ObjectQuery::GetUserClassName() const {
    const TQClass_PrjDefItem* Definition = QPrjDefItem();
    const TQClass_Database* Database = GetDatabase();
    // The all-objects query that a system query replaced carries that query's name (TQOMDB_Objects::
    // CheckAllObjectsReplace gives it to the definition), which the node shows in place of "All objects".
    const TQClass_QQQuery* Query = Definition ? Definition->Query() : nullptr;
    if (!Database || (Query && Query->QueryType() == TQQ_QueryType::qqqqt_AllObjectsReplace))
        return Definition ? Definition->Obj_Name() : QString();
    return Database->QUERY_GetQOMName(Definition);
}

void TQOMDB_ObjectQuery::AfterRefresh() {
    inherited::AfterRefresh();
    // Only the windows of this node: a project refreshes all its run queries at once (RefreshOpenQuerys), and
    // a window working on another node must stay on it.
    if (QuarvoMethods && QuarvoMethods->CountHandleOfThisQOMClass(this) > 0) QuarvoMethods->ReConnectNode(this);
}

TQOM_Elementar* TQOMDB_ObjectQuery::GetLocationsNode() const {
    // Starts at the parent and stops at the first match, so the nearest node of this kind wins;
    // null when the query hangs elsewhere in the tree.
    for (TQ_Quarvo* p = ParentQuarvo; p; p = p->ParentQuarvo)
        if (auto* Node = dynamic_cast<TQOMDB_Objects*>(p)) return Node;
    return nullptr;
}

QString TQOMDB_ObjectQuery::GetHint() const {
    const TQClass_QQQuery* Query = GetObjectQuery();
    // Showing a hint must not start a query, so one that has not run gives an empty hint, which
    // GetDetails turns into "...".
    if (!Query || !Query->Executed) return QString();
    // Measuring-point nodes inherit this method, and the cast picks their text. With 12 result
    // objects an object query shows "12", a blank and text 3686.
    const int TextID = dynamic_cast<const TQOMDB_MesQuery*>(this) ? 2379 : 3686;
    return QString::number(Query->ObjectCount()) + QLatin1Char(' ') + GetText(TextID);
}

QString TQOMDB_ObjectQuery::GetDetails() const {
    const QString Hint = GetHint();
    return Hint.isEmpty() ? QStringLiteral("...") : Hint;
}

void TQOMDB_ObjectQuery::DataEdit_Prepare() {
    // The returned query is not needed: the call only has the query run before an editor asks for
    // its result objects.
    ExecutedObjectQueryNeeded();
}

void TQOMDB_ObjectQuery::MESImportSamples_GetInvIDList(const QString& ASampleTableDescriptor, TStringList& ANames) {
    const TQClass_Database* Database = GetDatabase();
    if (!Database) return;
    // The names are collected from the child nodes, and these are only made when the node is
    // expanded.
    TreeViewUI_ExpandNode(false);
    for (TQ_Object* Item : Items()) {
        const auto* Node = dynamic_cast<const TQOMDB_Object*>(Item);
        if (!Node) continue;
        const QString ObjectType = Node->ObjectTypeDecriptor();
        // Objects without a register entry have an empty type and are left out, as are types that
        // have no data structure for this sample table. Each line added is the key, a tab and the
        // name.
        if (!ObjectType.isEmpty() &&
            Database->ObjectTypeDefinitions()->FindObjectTypeDataStructure(ObjectType, ASampleTableDescriptor))
            ANames.Add(Node->INV_ID() + QLatin1Char('\t') + Node->UserClassName());
    }
}

void TQOMDB_ObjectQuery::DataEdit_GetNodeInfo(TQClass_DataEditNodeInfo& ANodeInfo, TNodeInvTypeCollection ACollection) {
    TQClass_QQQuery* Query = ExecutedObjectQueryNeeded();
    if (!Query || !Query->IsExecuted()) return;
    const TQClass_QQResultObjects* Objects = Query->QueryResult()->Objects();
    // Needed before the access to result object 0 below.
    if (Objects->Count() == 0) return;
    // The first result object stands for the whole query in the general information. With
    // ColNodeInvTypeAll the loop below then adds the investigation types of all objects, which
    // takes longer on large results.
    DataEdit_GetResultObjectNodeInfo(*Query, *Objects->ResultObject(0), ANodeInfo);
    TQClass_Database* Database = GetDatabase();
    if (ACollection != TNodeInvTypeCollection::ColNodeInvTypeAll || !Database) return;
    for (int i = 0; i < Objects->Count(); ++i)
        DataEdit_CheckAddMESEditInvType(*Database, Objects->ResultObject(i)->INVTYPE(), ANodeInfo);
}

void TQOMDB_ObjectQuery::BeforeRefresh() {
    // Only marks the result as outdated. Running the query is left to the next
    // ExecutedObjectQueryNeeded, so a refresh that needs no children does not pay for it here.
    if (TQClass_QQQuery* Query = GetObjectQuery()) Query->Executed = false;
}

// Calls AAdd for the result objects in their order. The number is read once at the start, so AAdd
// must not add or remove result objects. A cancel ends the loop early without an error; what AAdd
// has done up to then stays, and the caller is not told.
void TQOMDB_ObjectQuery::ForEachResultObject(TQClass_QQQuery& AQuery, int ACaption, bool ACountText, bool AExtraWork,
                                             const std::function<void(TQClass_QQResultObject&)>& AAdd) {
    TQClass_QQResultObjects& Objects = *AQuery.QueryResult()->Objects();
    const int RecCnt = Objects.Count();
    // 1000 objects show a progress, 999 do not unless AExtraWork is set. Without a progress the
    // loop does not look at ProgressCancelled and runs to its end.
    const bool WithProgress = (RecCnt > 999 || AExtraWork) && QAction != nullptr;
    if (WithProgress) {
        QAction->Start(ACaption, RecCnt + 1, {TQDActionOption::qdaOpt_AllowCancel});
        if (ACountText)
            QAction->SetActionTxt(GetText(ACaption) + QStringLiteral(" ( ") + GetTextColon(4133) + QLatin1Char(' ') +
                                  QString::number(RecCnt) + QStringLiteral(" )"));
    }
    // Ends the progress on each way out: after the last object, after a cancel and when AAdd
    // throws. It stops only what was started above.
    const auto StopProgress = qScopeGuard([WithProgress] {
        if (WithProgress) QAction->Stop();
    });
    for (int i = 0; i < RecCnt; ++i) {
        TQClass_QQResultObject& Object = *Objects.ResultObject(i);
        if (WithProgress) {
            QAction->SetActionTxtInc(Object.VisName());
            // Tested before AAdd, so the object named at the moment of the cancel gets no node.
            if (ProgressCancelled) break;
        }
        AAdd(Object);
    }
}

void TQOMDB_ObjectQuery::TreeViewUI_AddChildsOnExpand() {
    TQClass_Database* Database = GetDatabase();
    if (!Database) return;
    TQClass_QQQuery* Query = ExecutedObjectQueryNeeded();
    if (!Query) return;
    const TQClass_QQConfigQOM& Config = *Query->GetQueryConfig()->ConfigQOM();
    // These settings are the same for all children and are read once, not for each result object.
    const bool AllowOpenChildNodes = Config.AllowOpenChildNodes();
    const bool HasNodeQueries = Database->QUERY_HasNodeQueries(TQQ_QueryParentNodeType::qqqn_Location);
    // With details for the child nodes, each object node shows its documents or measurement details.
    const bool ExtraWork =
        Config.DetailsForChildsNodes() && (Database->DOCUMENTS_ShowDocumentsOnNode(TADCObjectNode::adcn_Location) ||
                                           Database->INFO_DetailsInObjectManager());
    // Comes before the child nodes reach the tree, because their images and expand buttons are
    // read from the database's details sets.
    if (Database->INFO_DetailsInObjectManager()) Database->INFO_PrepareObjectDetails();
    // The object nodes are made first and get their tree nodes in one go; so do the nodes made before an error or
    // a cancel.
    std::vector<TQ_Quarvo*> Nodes;
    Nodes.reserve(std::size_t(Query->QueryResult()->Objects()->Count()));
    try {
        ForEachResultObject(*Query, 2372, true, ExtraWork, [&](TQClass_QQResultObject& AObject) {
            Nodes.push_back(NewQOMDB_Object(*Query, AObject, AllowOpenChildNodes, HasNodeQueries));
        });
    } catch (...) {
        // The nodes are already in this node's collection at this point. Leaving without this call
        // would keep children that the tree does not show.
        TreeViewUI_AddChildNodeList(Nodes);
        throw;
    }
    TreeViewUI_AddChildNodeList(Nodes);
}

TQOMDB_Object* TQOMDB_ObjectQuery::NewQOMDB_Object(TQClass_QQQuery& AQuery, TQClass_QQResultObject& AResultObject,
                                                   bool AAllowOpenChildNodes, bool AHasNodeQueries) {
    // The node joins the collection here but gets no tree node yet; the caller has to add it,
    // singly as AddQOMDB_Object does or as a list when the node is expanded.
    auto* Node = AddClassToCollection<TQOMDB_Object>();
    Node->SetQueryResultObject(QPrjDefItem(), AQuery, AResultObject);
    const QString Ident = AResultObject.ObjectIdent();
    // The project id is the first six characters of the object ident. Results often hold many
    // objects of one project in a row; as QString shares its data, they then use one text through
    // FLastPRJID. The view allows the comparison without making a new string for each object.
    if (const QStringView PrjID = QStringView(Ident).left(6); FLastPRJID != PrjID) FLastPRJID = PrjID.toString();
    Node->PrivPRJID = FLastPRJID;
    // Kept in 16 bits, so 40000 would be stored as -25536. Whoever compares an object number with
    // PrivLOCID has to narrow it in the same way, as GetLocationNode does.
    Node->PrivLOCID = qint16(AResultObject.LocationID());
    Node->AllowChilds = AAllowOpenChildNodes;
    Node->HasNodeQueries = AHasNodeQueries;
    return Node;
}

TQOMDB_Object* TQOMDB_ObjectQuery::AddQOMDB_Object(TQClass_QQQuery& AQuery, TQClass_QQResultObject& AResultObject,
                                                   bool AAllowOpenChildNodes, bool AHasNodeQueries) {
    TQOMDB_Object* Node = NewQOMDB_Object(AQuery, AResultObject, AAllowOpenChildNodes, AHasNodeQueries);
    TreeViewUI_AddChildNode(Node, nullptr);
    return Node;
}

TQOMDB_Object* TQOMDB_ObjectQuery::GetLocationNode(const QString& AProjectID, int AObjectID) const {
    // Only child nodes already made are searched; an object of the result without a node is not
    // found.
    if (!GetObjectQuery()) return nullptr;
    for (TQ_Object* Item : Items())
        if (auto* Node = dynamic_cast<TQOMDB_Object*>(Item);
            Node && Node->PRJ_ID() == AProjectID && Node->PrivLOCID == qint16(AObjectID))
            return Node;
    return nullptr;
}

// All questions to the user come before OBJECT_New, so a cancelled choice leaves the database
// unchanged. After that the queries are refreshed and the new node is looked up and selected.
// False does not always mean that nothing was created: the new object may simply have no node
// under this query.
bool TQOMDB_ObjectQuery::CreateNewLocation(const QString& AObjectTypeDescriptor) {
    TQClass_Database* Database = GetDatabase();
    TQClass_QQQuery* Query = ObjectQueryNeeded();
    if (!GetProjekt() || !Database || !Query) return false;
    QString ProjectID = PRJ_ID();
    TQClass_TableStructure* LinkStructure = nullptr;
    QString LinkInvType;
    QString Inv;
    QString InvT;
    // Fills LinkStructure and LinkInvType for the choice below. For a type without a link, Inv and
    // InvT stay empty and are passed on like that.
    const bool WithLink =
        Database->ObjectTypeDefinitions()->ObjectTypeNeedLink(AObjectTypeDescriptor, LinkStructure, LinkInvType);
    if (WithLink) {
        const auto& Select = QuarvoUIBridge().UIOnSelectLinkObject;
        // A type that needs a link cannot be created when no selection handler is set, the same as
        // when the user cancels.
        if (!Select || !Select(Database, LinkStructure, 0, LinkInvType, Inv, InvT)) return false;
    }
    if (SameText(AObjectTypeDescriptor, QStringLiteral("Q1GRACTN"))) {
        const auto& Template = QuarvoUIBridge().UIOnSelectOstrelTemplate;
        if (!Template || !Template(Database, ProjectID, QStringLiteral("Q1GRACTN"))) return false;
    }
    auto Creator = CreateRoot<TQClass_DBData_Object>();
    const int ObjectID = Creator->OBJECT_New(*Database, AObjectTypeDescriptor, ProjectID, WithLink, Inv, InvT, true);
    // every query of the project that ran may list the new object ("All objects" beside this one)
    if (TQOMDB_Project* ProjectNode = GetProjektKnoten()) ProjectNode->RefreshOpenQuerys();
    // Without this the refresh could build the children from a result read before the object
    // existed. It is also needed when there is no project node to refresh the open queries.
    Query->Executed = false;
    Refresh(true, false);
    // Has to follow the refresh, which builds the children anew. An object that does not meet the
    // query's conditions is not among them.
    TQOMDB_Object* Node = GetLocationNode(ProjectID, ObjectID);
    if (!Node) return false;
    // Set before the selection, so code that reacts to the selected node already sees the mark.
    Node->JustCreatedLoc = true;
    Node->TreeViewUI_SelectNode();
    // Posted rather than sent, so the editor opens from the message loop after this method has
    // returned and not in the middle of the tree update.
    if (ApplicationMainForm) PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_EditNewObject, 0);
    return true;
}

void TQOMDB_ObjectQuery::DeleteLocation(TQOMDB_Object& ANode) {
    TQClass_Database* Database = GetDatabase();
    if (!Database) return;
    // Both ids are copied because they are used after the deletion, when the node may no longer be
    // consulted.
    const QString ProjectID = ANode.PRJ_ID();
    const int ObjectID = ANode.LOC_ID();
    auto Remover = CreateRoot<TQClass_DBData_Object>();
    // The database comes first: when deleting throws, node and result object are still there and
    // match the stored data.
    Remover->OBJECT_Delete(*Database, ProjectID, ObjectID, {TPJ_DeleteObjectOption::doopt_CheckRemoveObjectFromGroups});
    if (TQOMDB_Database* DatabaseNode = GetDataBaseKnoten()) {
        // The database node takes over the clean-up of the tree, as other queries may list the
        // same object. ANode can be gone after this call and must not be used again.
        DatabaseNode->ObjectWasDeleted(ProjectID, ObjectID);
        return;
    }
    // Fetched while the node still exists. The result object is freed last, because the node
    // refers to it until it has been removed.
    TQClass_QQResultObject* Object = ANode.PQQ_TQObject();
    TreeViewUI_RemoveChildNode(&ANode);
    if (TQClass_QQQuery* Query = GetObjectQuery(); Query && Object) Query->QueryResult()->Objects()->FreeI(Object);
}

TQClass_FavouredLayouts* TQOMDB_ObjectQuery::GetFavouredLayouts() const {
    const TQClass_PrjDefItem* Definition = QPrjDefItem();
    // With false the layouts for the query itself are asked for; TQOMDB_Object passes true to get
    // those for its results.
    return QueryFavouredLayouts(Definition ? Definition->Query() : nullptr, false);
}

bool TQOMDB_ObjectQuery::IsHiddenQueryMethod(int AMethodVUID) const {
    const TQClass_QQQuery* Query = GetObjectQuery();
    return Query && Query->GetQueryConfig()->ConfigQOM()->IsHiddenQueryMethod(quint32(AMethodVUID));
}

bool TQOMDB_ObjectQuery::Publication_CanSendData() const {
    return !IsHiddenMethod(TMethodIdent::CWT_SendData);
}

bool TQOMDB_ObjectQuery::Publication_CanSEPExport() const {
    if (IsHiddenMethod(TMethodIdent::CWT_ExportSEP)) return false;
    const TQClass_Database* Database = GetDatabase();
    if (!Database || !Database->ObjectTypeDefinitions() || Database->ObjectTypeDefinitions()->CountObjectTypes(1) < 1)
        return false;
    // Asked last, because this call may have to load the query and can throw, while the tests
    // above are cheap.
    const TQClass_QQQuery* Query = ObjectQueryNeeded();
    return Query && Query->CanSEPExport();
}

bool TQOMDB_ObjectQuery::Publication_CanSHPExport() const {
    if (IsHiddenMethod(TMethodIdent::CWT_SHP_Export)) return false;
    const TQClass_QQQuery* Query = ObjectQueryNeeded();
    return Query && Query->QueryExecuteType() == TQQ_QueryExecuteType::qqqet_sqlselect;
}

bool TQOMDB_ObjectQuery::IsGroupDefinition() const {
    const TQClass_PrjDefItem* Definition = QPrjDefItem();
    // Both kinds of node use the same definition class, so the node's own type decides which group
    // test applies.
    return Definition &&
           (dynamic_cast<const TQOMDB_MesQuery*>(this) ? Definition->IsMesGroup() : Definition->IsLocGroup());
}

// Fetches the query for the command list and turns a failed load into a list that still allows the
// definition to be deleted. Null has two meanings, which ALoadFailed keeps apart: the query could
// not be loaded, or the node has none.
TQClass_QQQuery* TQOMDB_ObjectQuery::QueryForMethodList(bool& ALoadFailed) {
    ALoadFailed = false;
    try {
        return ObjectQueryNeeded();
    } catch (const std::exception& E) {
        ALoadFailed = true;
        // The definition itself is still there although its query cannot be loaded, so it can be
        // removed by a user who may modify it.
        if (CanModifyQuery()) {
            if (IsGroupDefinition())
                AddIconMethod(TMethodIdent::CWT_DelLocGroup, 15, 2351, -1, -1);
            else
                AddIconMethod(TMethodIdent::CWT_DelLocQuery, 13, 2342, -1, -1);
        }
        if (const auto& Show = QuarvoUIBridge().UIOnShowException) Show(E);
        return nullptr;
    }
}

void TQOMDB_ObjectQuery::AddQueryDefinitionMethods(const TQClass_QQQuery& AQuery) {
    // A query asks for values when its conditions have parameters or its single queries run as a sequence.
    const bool HasParams = AQuery.HasParams() || (AQuery.Queries() && AQuery.Queries()->ExecuteSequence());
    // Expects a node with a definition, which holds for the callers because the query they pass
    // was fetched through it.
    const TQClass_PrjDefItem& Definition = *QPrjDefItem();
    // Three cases: an Obj_Ident other than -1 gets the commands for a group or a query, -1 with
    // Obj_Config gets a shorter list, and -1 without it gets none of these commands.
    if (Definition.Obj_Ident() != -1) {
        if (IsGroupDefinition()) {
            if (!MethodIsActive(TMethodIdent::CWT_BuildLocGroup) && CanModifyQuery())
                AddIconMethod(TMethodIdent::CWT_BuildLocGroup, 10, 2337, -1, -1);
            // While a window of this command works on this very node, the group can be neither
            // duplicated nor deleted from here.
            if (!(QuarvoMethods && QuarvoMethods->MethodHandleQOMClass(TMethodIdent::CWT_BuildLocGroup, this))) {
                if (CanDuplicateQuery()) AddIconMethod(TMethodIdent::CWT_DuplQG, 45, 2538, -1, -1);
                if (CanModifyQuery()) AddIconMethod(TMethodIdent::CWT_DelLocGroup, 15, 2351, -1, -1);
            }
        } else {
            if (CanModifyQuery()) AddIconMethod(TMethodIdent::CWT_BuildLocQuery, 8, 2317, -1, -1);
            if (HasParams) AddIconMethod(TMethodIdent::CWT_NewQParams, 43, 2514, -1, -1);
            // An empty project id means that the query hangs outside a project, and the duplicate
            // command differs accordingly.
            if (CanDuplicateQuery())
                AddIconMethod(PRJ_ID().isEmpty() ? TMethodIdent::CWT_DuplQG : TMethodIdent::CWT_DuplQGProjekt, 44, 2537,
                              -1, -1);
            if (CanModifyQuery()) AddIconMethod(TMethodIdent::CWT_DelLocQuery, 13, 2342, -1, -1);
        }
    } else if (Definition.Obj_Config) {
        if (HasParams) AddIconMethod(TMethodIdent::CWT_NewQParams, 43, 2514, -1, -1);
        // Here the system configuration decides on editing, not CanModifyQuery as for the other
        // definitions.
        if (QuarvoConfig && QuarvoConfig->GetConfigSystem()->SystemEdit)
            AddIconMethod(TMethodIdent::CWT_BuildLocQuery, 8, 2317, -1, -1);
        if (CanDuplicateQuery()) AddIconMethod(TMethodIdent::CWT_DuplQGProjekt, 44, 2537, -1, -1);
    }
}

void TQOMDB_ObjectQuery::GetMethodList() {
    inherited::GetMethodList();
    TQClass_Database* Database = GetDatabase();
    if (!Database) return;
    bool LoadFailed = false;
    const TQClass_QQQuery* Query = QueryForMethodList(LoadFailed);
    // Ends the list for a failed load and for a missing query alike, so the refresh commands are
    // not added either; TQOMDB_MesQuery treats the two cases differently.
    if (!Query) return;
    const QString ProjectID = PRJ_ID();
    const bool ReadOnlyProject = Database->PROJECT_IsReadOnly(ProjectID);
    const TQClass_QuarvoConfigSpecialFunctions* Special =
        QuarvoConfig ? QuarvoConfig->GetConfigSpecialFunctions() : nullptr;
    if (QuarvoMethods && QuarvoMethods->ObjectGroup_CanAddToGroup(this))
        AddIconMethod(TMethodIdent::CWT_AddToLocGroup, 11, 2340, -1, -1);
    if (QuarvoMethods && QuarvoMethods->AddToProject_CanAdd(this))
        AddIconMethod(TMethodIdent::CWT_ProjectAddObjF, 20, 2393, -1, -1);
    AddQueryDefinitionMethods(*Query);
    // New objects need a project to go into, the right to add to it and a query that allows
    // creating them. A query with an ObjectDescriptor gets the second form of the command.
    if (!ProjectID.isEmpty() && Database->PROJECT_CanAddObjects(ProjectID) &&
        Query->CanCreateLoc(*Database->ObjectTypeDefinitions()))
        AddIconMethod(Query->ObjectDescriptor.isEmpty() ? TMethodIdent::CWT_CreateLoc : TMethodIdent::CWT_CreateLocFunc,
                      7, 2318, -1, -1);
    AddIconMethod(TMethodIdent::CWT_GeneralDataGrid, 25, 2314, -1, -1);
    AddGraphicMethod();
    AddIconMethod(TMethodIdent::CWT_WebMap, 156, 10124, -1, -1);
    if (QuarvoMethods && QuarvoMethods->CrossSection_CanShowMethod())
        AddIconMethod(TMethodIdent::CWT_StartSchnitt, 18, 2382, -1, -1);
    if (!MethodIsActive(TMethodIdent::CWT_StartLageplan))
        AddIconMethod(TMethodIdent::CWT_StartLageplan, 21, 2397, -1, -1);
    if (!ReadOnlyProject) AddIconMethod(TMethodIdent::CWT_CalcSyn, 46, 2542, -1, -1);
    AddIconMethod(TMethodIdent::CWT_ObjectCalculateFormulas, 160, 10409, -1, -1);
    AddIconMethod(TMethodIdent::CWT_Publication, 150, 2277, -1, -1);
    if (!ReadOnlyProject) {
        AddIconMethod(TMethodIdent::CWT_ImportGeneralData, 121, 4034, -1, -1);
        AddIconMethod(TMethodIdent::CWT_ImportSondis, 67, 4035, -1, -1);
    }
    AddIconMethod(TMethodIdent::CWT_ImportMeasurementData, 128, 6125, -1, -1);
    AddIconMethod(TMethodIdent::CWT_DocumentImport, 132, 8324, -1, -1);
    if (Special && Special->ObjectCompare) AddIconMethod(TMethodIdent::CWT_CompareQuarvoObjects, 72, 6233, -1, -1);
    AddSpecialImportMethods();
    if (!MethodIsActive(TMethodIdent::CWT_BuildLocGroup) && Database->PROJECT_CanDeleteObjects(ProjectID))
        AddIconMethod(TMethodIdent::CWT_DeleteAllLocs, 9, 2448, -1, -1);
    AddRefreshMethods();
}

void TQOMDB_ObjectQuery::AddRefreshMethods() {
    AddPopupMethod(TMethodIdent::CWT_Refresh, 2378);
    if (IsGroupDefinition()) AddPopupMethod(TMethodIdent::CWT_RefreshQONames, 4626);
}

int TQOMDB_ObjectQuery::DeleteAllObjects() {
    TQClass_Database* Database = GetDatabase();
    if (!Database) return 0;
    int Skipped = 0;
    TreeViewUI_BeginUpdate();
    // Pairs with TreeViewUI_BeginUpdate above on each way out, also when reading a register entry
    // or deleting an object throws.
    const auto EndUpdate = qScopeGuard([this] { TreeViewUI_EndUpdate(); });
    // Index moves only past children that stay, since a deletion lets the next one take its place.
    // With A, B and C, where B may not be deleted: A goes at 0, B is now at 0 and is skipped, C
    // goes at 1, and the result is 1. The loop relies on DeleteLocation taking the node out of the
    // collection.
    int Index = 0;
    while (Index < Count() && !ProgressCancelled) {
        auto* Node = dynamic_cast<TQOMDB_Object*>(At(Index));
        if (!Node) {
            ++Index;
            continue;
        }
        if (QAction) QAction->SetActionTxtInc(Node->UserClassName());
        // Asked again after the progress step, so a cancel made there spares the object just
        // named.
        if (ProgressCancelled) break;
        const TObjectLOCRegistryItem* Item = Database->OBJECT_LOCRegistryItemNeeded(Node->PRJ_ID(), Node->LOC_ID());
        // An object without an entry, with its own ban on deletion or of a type that forbids it is
        // counted and left in place; the others are still deleted.
        if (!Item || !Item->CanDeleteObject() ||
            Database->ObjectTypeDefinitions()->ObjectTypeHasNoDeleteRecordFlags(Item->ObjectType())) {
            ++Skipped;
            ++Index;
            continue;
        }
        DeleteLocation(*Node);
    }
    // Counts only the refused objects. Those not reached because of a cancel are not included.
    return Skipped;
}

int TQOMDB_ObjectQuery::FillListBox(TStringList& AItems, const QString& AProjectID, int AObjectID) {
    TQClass_QQQuery* Query = ExecutedObjectQueryNeeded();
    // -1 also stands for a query that did not run; AItems is then unchanged.
    if (!Query || !Query->Executed) return -1;
    int Found = -1;
    TQClass_QQResultObjects& Objects = *Query->QueryResult()->Objects();
    for (int i = 0; i < Objects.Count(); ++i) {
        TQClass_QQResultObject* Object = Objects.ResultObject(i);
        // The list gets plain pointers to the query's result objects, so it must not be used after
        // the query has run again or been freed.
        const int Index = AItems.AddObject(Object->VisName(), Object);
        // The first match wins and its place in AItems is returned, not its place in the result:
        // in a list that already held two entries, the first object is found at 2. Both numbers
        // are narrowed to 16 bits, as in the object nodes.
        if (Found == -1 && Object->PRJID() == AProjectID && qint16(Object->LocationID()) == qint16(AObjectID))
            Found = Index;
    }
    return Found;
}

// ---- measuring-point query node

void TQOMDB_MesQuery::TreeViewUI_AddChildsOnExpand() {
    TQClass_Database* Database = GetDatabase();
    if (!Database) return;
    TQClass_QQQuery* Query = ExecutedObjectQueryNeeded();
    if (!Query) return;
    const TQClass_QQConfigQOM& Config = *Query->GetQueryConfig()->ConfigQOM();
    const bool AllowOpenChildNodes = Config.AllowOpenChildNodes();
    const bool HasNodeQueries = Database->QUERY_HasNodeQueries(TQQ_QueryParentNodeType::qqqn_Mespoint);
    const bool ExtraWork = Config.DetailsForChildsNodes() &&
                           (Database->DOCUMENTS_ShowDocumentsOnNode(TADCObjectNode::adcn_Measurementpoint) ||
                            Database->INFO_DetailsInObjectManager());
    // The callback only puts the nodes into the collection; they reach the tree together after the
    // loop. After a cancel these are the nodes made so far.
    ForEachResultObject(*Query, 2409, false, ExtraWork, [&](TQClass_QQResultObject& AObject) {
        auto* Node = AddClassToCollection<TQOMDB_MesPoint>();
        Node->SetQueryResultObject(QPrjDefItem(), *Query, AObject);
        Node->AllowChilds = AllowOpenChildNodes;
        Node->HasNodeQueries = HasNodeQueries;
    });
    std::vector<TQ_Quarvo*> Nodes;
    Nodes.reserve(Items().size());
    // Must run before the selection nodes are made below. AddValQueryNode adds its nodes to the
    // tree itself, so they would appear twice if they were already in Items() here.
    for (TQ_Object* Item : Items()) Nodes.push_back(static_cast<TQ_Quarvo*>(Item));
    TreeViewUI_AddChildNodeList(Nodes);
    const TQClass_PreSelections& Selections = *Query->QuerySelections();
    for (int i = 0; i < Selections.Count(); ++i)
        if (TQClass_PreSelection* Selection = Selections.PreSelection(i)) AddValQueryNode(Selection);
}

// Makes the node and shows it in one step, so callers must not add it to the tree again.
TQOMDB_MesSelection* TQOMDB_MesQuery::AddValQueryNode(TQClass_PreSelection* ASelection) {
    auto* Node = AddClassToCollection<TQOMDB_MesSelection>();
    Node->PSelection = ASelection;
    TreeViewUI_AddChildNode(Node, nullptr);
    return Node;
}

TQOM_Elementar* TQOMDB_MesQuery::GetMesPointsNode() const {
    for (TQ_Quarvo* p = ParentQuarvo; p; p = p->ParentQuarvo)
        if (auto* Node = dynamic_cast<TQOMDB_MesPoints*>(p)) return Node;
    return nullptr;
}

TQOMDB_MesPoint* TQOMDB_MesQuery::GetMesPointNode(const QString& AKey) const {
    for (TQ_Object* Item : Items())
        if (auto* Node = dynamic_cast<TQOMDB_MesPoint*>(Item); Node && Node->INV_ID() == AKey) return Node;
    return nullptr;
}

void TQOMDB_MesQuery::GetMethodList() {
    // Skips the list of TQOMDB_ObjectQuery on purpose, as its commands for objects do not apply to
    // measuring points; the shared parts are added one by one below.
    TQOM_Elementar::GetMethodList();
    TQClass_Database* Database = GetDatabase();
    if (Database) {
        if (QuarvoMethods && QuarvoMethods->ObjectGroup_CanAddToGroup(this))
            AddIconMethod(TMethodIdent::CWT_AddToLocGroup, 11, 2340, -1, -1);
        bool LoadFailed = false;
        const TQClass_QQQuery* Query = QueryForMethodList(LoadFailed);
        // After a failed load the list ends with the delete command, if the user may modify the
        // query. A node that simply has no query, or no database, goes on to the refresh commands.
        if (LoadFailed) return;
        if (Query) {
            AddQueryDefinitionMethods(*Query);
            // Selections can only be added to a user query that may be modified.
            if (Query->QueryType() == TQQ_QueryType::qqqqt_User && CanModifyQuery())
                AddIconMethod(TMethodIdent::CWT_AddSelection, 64, 7229, -1, -1);
            AddIconMethod(TMethodIdent::CWT_MESEditor, 33, Database->INFO_ObjectDataReadOnly() ? 2441 : 6210, -1, -1);
            AddGraphicMethod();
            AddIconMethod(TMethodIdent::CWT_Publication, 150, 2277, -1, -1);
            if (!Database->PROJECT_IsReadOnly(PRJ_ID()))
                AddIconMethod(TMethodIdent::CWT_ImportMeasurementData, 50, 7125, -1, -1);
            if (QueryImageIndex == 236) AddIconMethod(TMethodIdent::CWT_SurferExport, 118, 3757, -1, -1);
            AddIconMethod(TMethodIdent::CWT_DocumentImport, 157, 8324, -1, -1);
        }
    }
    AddRefreshMethods();
}

void TQOMDB_MesQuery::MESImport_GetInvIDList(TStringList& ANames) {
    // Without a query ANames stays as it was passed.
    if (TQClass_QQQuery* Query = ExecutedObjectQueryNeeded())
        Query->QueryResult()->Objects()->GetObjectIDsDictionary(ANames);
}

void TQOMDB_MesQuery::MESEdit_GetInvIDList(const TQClass_MESEditInvType& AInvType, TStringList& AInvIDs,
                                           TStringList& ANames, TQClass_Selectors*& ASelectors) {
    // Cleared first, so the caller gets a defined pointer even when there is no query and the
    // lists stay unchanged.
    ASelectors = nullptr;
    if (TQClass_QQQuery* Query = ExecutedObjectQueryNeeded())
        Query->QueryResult()->Objects()->GetObjectIDs(AInvIDs, &ANames, AInvType.InvTypeDesc());
}

} // namespace quarvo
