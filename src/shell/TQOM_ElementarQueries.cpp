// TQOM_Elementar: the node's query, query nodes and query results. The class is declared in TQOM_Elementar.h.
#include "shell/TQOM_Elementar.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "config/TQClass_UserRights.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_FavouredLayouts.h"
#include "queries/objectqueries/TQClass_QQConfig.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQSystemQuery.h"
#include "runtime/ui/TQAction.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "shell/tree/TQOMDB_Project.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScopeGuard>

namespace quarvo {

namespace {

// The image of a query node of the definition's kind.
int QueryImageOf(const TQClass_PrjDefItem& APrjDefItem, bool AMesQuery) {
    if (APrjDefItem.Obj_Ident() == -1) {
        if (APrjDefItem.Obj_Config) return AMesQuery ? 236 : 235;
        return AMesQuery ? 226 : 222;
    }
    const bool IsQuery = AMesQuery ? APrjDefItem.IsMesQuery() : APrjDefItem.IsLocQuery();
    if (IsQuery) return APrjDefItem.Obj_System ? 224 : 90;
    return APrjDefItem.Obj_System ? 225 : 193;
}

template <class TNode> TNode* NearestAtOrAbove(const TQ_Quarvo* AStart) {
    for (const TQ_Quarvo* p = AStart; p; p = p->ParentQuarvo)
        if (auto* Node = dynamic_cast<const TNode*>(p)) return const_cast<TNode*>(Node);
    return nullptr;
}

// A query child of the class with the definition and the image (-1: the image of the definition's kind), bound.
template <class TNode>
TNode* AddQueryNode(TQOM_Elementar& AParent, TQClass_PrjDefItem* APrjDefItem, int AImageIndex, bool AMesQuery) {
    auto* Node = AParent.AddClassToCollection<TNode>();
    Node->SetQPrjDefItem(APrjDefItem);
    Node->QueryImageIndex = AImageIndex != -1 || !APrjDefItem ? AImageIndex : QueryImageOf(*APrjDefItem, AMesQuery);
    AParent.TreeViewUI_AddChildNode(Node, nullptr);
    return Node;
}

} // namespace

TQClass_FavouredLayouts* TQOM_Elementar::QueryFavouredLayouts(const TQClass_QQQuery* AQuery, bool AForResults) {
    const TQClass_FavouredQueryLayouts* Favoured = AQuery ? AQuery->FavouredQueryLayouts() : nullptr;
    TQClass_FavouredLayouts* Layouts =
        Favoured ? (AForResults ? Favoured->ResultLayouts() : Favoured->QueryLayouts()) : nullptr;
    return Layouts && Layouts->Count() > 0 ? Layouts : nullptr;
}

TQClass_QQQuery* TQOM_Elementar::GetObjectQuery() const {
    const TQClass_PrjDefItem* PrjDef = GetObjectPrjDef();
    auto* Query = PrjDef ? dynamic_cast<TQClass_QQQuery*>(PrjDef->Obj_Data()) : nullptr;
    if (Query) Query->TemplateObjID = QueryTemplateObjectIDAbove();
    return Query;
}

QString TQOM_Elementar::QueryTemplateObjectIDAbove() const {
    // Below a project only, the id stays empty: a query run there takes the project's id anyway, and a map layer
    // made from the node reads a template id as the one project whose objects it shows.
    const TQ_Quarvo* Above = ParentQuarvo;
    if (const auto* Node = NearestAtOrAbove<TQOMDB_MesPoint>(Above)) return Node->GetQueryTemplateObjectID();
    if (const auto* Node = NearestAtOrAbove<TQOMDB_Object>(Above)) return Node->GetQueryTemplateObjectID();
    return QString();
}

TQClass_QQSingleQuery* TQOM_Elementar::GetParentSingleQuery() const {
    TQClass_QQQuery* query = GetObjectQuery();
    if (!query) return nullptr;
    TQClass_QQSingleQuery* single = nullptr;
    if (const TQClass_QQResultObject* object = GetQueryResultObject()) {
        const TQClass_QQSingleQueries& singles = *query->Queries()->SingleQueries();
        if (object->SingleQueryIndex >= 0 && object->SingleQueryIndex < singles.Count())
            single = singles.SingleQuery(object->SingleQueryIndex);
    } else {
        single = query->FirstSingleQuery();
    }
    if (single) single->ParentTemplateObjID = query->TemplateObjID;
    return single;
}

TQClass_QQQuery* TQOM_Elementar::ReadObjectQueryDef(TQClass_PrjDefItem& APrjDefItem) const {
    TQClass_Database* Database = GetDatabase();
    if (!Database) return nullptr;
    Database->QUERY_LoadData(IsChildOfDatabase() ? QStringLiteral("DBDEF") : PRJ_ID(), APrjDefItem,
                             TStreamIdentifier::stmid_LOCMESQUERY);
    // A stored group names its objects with the database they were collected in, and may hold objects of projects
    // that the user rights hide from this user: the group takes this database's name and loses those objects.
    if (TQClass_QQQuery* Loaded = APrjDefItem.Query();
        Loaded && (APrjDefItem.IsDBLocGroup() || APrjDefItem.IsDBMesGroup())) {
        Loaded->HandleGroupDBName(GetDatabaseName());
        Loaded->RemoveObjectsFromHiddenProjects(Database->UserRights()->HiddenProjects);
    }
    return GetObjectQuery();
}

TQClass_QQQuery* TQOM_Elementar::ObjectQueryNeeded() const {
    TQClass_PrjDefItem* PrjDef = GetObjectPrjDef();
    if (!PrjDef) return nullptr;
    if (!PrjDef->Obj_Data()) return ReadObjectQueryDef(*PrjDef);
    return GetObjectQuery();
}

void TQOM_Elementar::ExecutedObjectQuery(TQClass_QQQuery& AQuery) const {
    if (AQuery.QueryExecuteType() != TQQ_QueryExecuteType::qqqet_sqlselect) return;
    TQClass_Database* Database = GetDatabase();
    if (!Database) return;
    // Below a project the query runs for the open project; at database level, or for a query that admits objects
    // of other projects, for every project.
    const TQClass_DatabaseProject* Project = AQuery.AllowForeignObjects() ? nullptr : GetProjekt();
    Database->QUERY_Execute(AQuery, Project ? Project->ProjectParams() : nullptr, {}, CurrentUnitSystem,
                            {TConvertValuesOption::usccvop_FormatValues});
    AQuery.Executed = true;
}

void TQOM_Elementar::ReadLOCREG(TObjectLOCRegistry& ARegister) {
    ARegister.Clear();
    TQClass_Database* Database = GetDatabase();
    const TQClass_QQResultObject* Object = GetQueryResultObject();
    if (!Database || !Object) return;
    try {
        Database->OBJECT_ReadLOCREG(Object->PRJID(), Object->LocationID(), ARegister, QString());
    } catch (const std::exception&) {
        // An object whose row cannot be read has an empty register.
        ARegister.Clear();
    }
}

TQClass_QQQuery* TQOM_Elementar::ExecutedObjectQueryNeeded() {
    TQClass_QQQuery* Query = ObjectQueryNeeded();
    if (!Query) return nullptr;
    if (!Query->Executed) ExecutedObjectQuery(*Query);
    TreeViewUI_RefreshDetailText();
    return Query;
}

int TQOM_Elementar::QueryObjectCount() {
    if (!dynamic_cast<TQOMDB_ObjectQuery*>(this)) return 0;
    const TQClass_QQQuery* Query = ExecutedObjectQueryNeeded();
    return Query && Query->Executed ? Query->ObjectCount() : 0;
}

QString TQOM_Elementar::QueryObjectDescriptor() const {
    const TQClass_QQQuery* Query = GetObjectQuery();
    return Query ? Query->ObjectDescriptor : QString();
}

QString TQOM_Elementar::GetQueryName() const {
    const TQClass_QQQuery* Query = GetObjectQuery();
    return Query ? Query->QueryName() : QString();
}

bool TQOM_Elementar::ParentIsGroup() const {
    const TQClass_QQQuery* Query = GetObjectQuery();
    return Query && Query->QueryExecuteType() == TQQ_QueryExecuteType::qqqet_group;
}

TQOMDB_ObjectQuery* TQOM_Elementar::GetLocQueryKnoten() const {
    for (const TQ_Quarvo* p = this; p; p = p->ParentQuarvo)
        if (auto* Node = dynamic_cast<const TQOMDB_ObjectQuery*>(p); Node && !dynamic_cast<const TQOMDB_MesQuery*>(p))
            return const_cast<TQOMDB_ObjectQuery*>(Node);
    return nullptr;
}

TQOMDB_MesQuery* TQOM_Elementar::GetMesQueryKnoten() const {
    return NearestAtOrAbove<TQOMDB_MesQuery>(this);
}

bool TQOM_Elementar::IsChildOfDatabase() const {
    return GetDataBaseKnoten() != nullptr && GetProjektKnoten() == nullptr;
}

namespace {

// An object-query node; a measuring-point query node is a node of its own kind.
bool IsObjectQueryNode(const TQOM_Elementar& ANode) {
    return dynamic_cast<const TQOMDB_ObjectQuery*>(&ANode) && !dynamic_cast<const TQOMDB_MesQuery*>(&ANode);
}

bool IsObjectQueryOrObjectNode(const TQOM_Elementar& ANode) {
    return IsObjectQueryNode(ANode) || dynamic_cast<const TQOMDB_Object*>(&ANode);
}

bool HoldsGroundDescriptionStructure(const TQClass_Database* ADatabase) {
    return ADatabase && ADatabase->ObjectTypeDefinitions() &&
           ADatabase->ObjectTypeDefinitions()->GroundDescription_HasObjectStructure();
}

} // namespace

bool TQOM_Elementar::Publication_CanMesExport() const {
    if (!dynamic_cast<const TQOMDB_MesQuery*>(this) && !dynamic_cast<const TQOMDB_MesPoint*>(this) &&
        !dynamic_cast<const TQOMDB_MesSelection*>(this))
        return false;
    const TQClass_Database* Database = GetDatabase();
    const TQClass_MeasurementDescription* Description = Database ? Database->MeasurementDescription() : nullptr;
    return Description && Description->DataTypes() && Description->DataTypes()->Count() > 0;
}

bool TQOM_Elementar::Publication_CanXMLExport() const {
    return IsObjectQueryOrObjectNode(*this);
}

bool TQOM_Elementar::Publication_CanAGSExport() const {
    return IsObjectQueryOrObjectNode(*this) && HoldsGroundDescriptionStructure(GetDatabase());
}

bool TQOM_Elementar::Publication_CanGroundDescriptionsExport() const {
    if (!IsObjectQueryNode(*this)) return false;
    const TQClass_Database* Database = GetDatabase();
    return HoldsGroundDescriptionStructure(Database) && !Database->INFO_ObjectDataReadOnly();
}

bool TQOM_Elementar::Publication_CanGMSExport() const {
    return IsObjectQueryNode(*this) && QuarvoObjectTypeDefinitions && QuarvoObjectTypeDefinitions->HasQLQTypes();
}

bool TQOM_Elementar::Publication_CanUnzipDataSequences() const {
    if (!IsObjectQueryNode(*this)) return false;
    const TQClass_Database* Database = GetDatabase();
    const TQClass_QQQuery* Query = Database ? ObjectQueryNeeded() : nullptr;
    if (!Query) return false;
    const TQClass_TableStructure* Structure =
        Database->ObjectTypeDefinitions()->FindObjectTypeCoreStructure(Query->ObjectDescriptor, 10, false, -1);
    return Structure && Structure->Description() && Structure->Description()->IsMainTab();
}

bool TQOM_Elementar::CanModifyQuery() const {
    return !GetObjectPrjDef() || CanDuplicateQuery();
}

bool TQOM_Elementar::CanDuplicateQuery() const {
    if (!GetObjectPrjDef()) return false;
    if (const TQClass_Database* Database = GetDatabase()) {
        if (Database->INFO_StateIsReadOnly()) return false;
        if (const TQOMDB_Project* Project = GetProjektKnoten();
            Project && !Database->PROJECT_CanEditQueries(Project->PRJ_ID()))
            return false;
    }
    const TQClass_QQQuery* Query = GetObjectQuery();
    return Query && Query->QueryType() == TQQ_QueryType::qqqqt_User;
}

TQClass_PrjDefItems* TQOM_Elementar::GetObjectPrjDefs(QString& APool) const {
    APool.clear();
    if (const TQClass_DatabaseProject* Project = GetProjekt()) {
        APool = Project->DatabaseProject_ProjectID();
        return Project->ProjectQueries();
    }
    TQClass_Database* Database = GetDatabase();
    if (!Database) return nullptr;
    APool = QStringLiteral("DBDEF");
    return Database->DatabaseQueries();
}

bool TQOM_Elementar::GetObjectPrjDefInfo(TQClass_Database*& ADatabase, TQClass_PrjDefItem*& APrjDefItem,
                                         TQClass_PrjDefItems*& APrjDefItems, QString& APool) const {
    ADatabase = GetDatabase();
    APrjDefItem = GetObjectPrjDef();
    APrjDefItems = GetObjectPrjDefs(APool);
    return ADatabase && APrjDefItem && APrjDefItems;
}

// ---- query nodes

void TQOM_Elementar::AddNewQueryNode(TQClass_PrjDefItem* APrjDefItem, TQQ_QueryResultType AResultType) {
    if (Count() > 0) {
        TreeViewUI_ExpandNode(false);
        TQOMDB_ObjectQuery* Node = AResultType == TQQ_QueryResultType::qqqrt_mes ? AddMesQueryKnoten(APrjDefItem, -1)
                                                                                 : AddLocQueryKnoten(APrjDefItem, -1);
        if (Node) Node->TreeViewUI_SelectNode();
        return;
    }
    Refresh(true, false);
    SelectQueryNode(APrjDefItem);
}

TQClass_PrjDefItem* TQOM_Elementar::AddObjectsQuery(const TQClass_QQQuery& AQuery) {
    TQClass_Database* Database = GetDatabase();
    if (!Database) return nullptr;
    TQOM_Elementar* Target = nullptr;
    if (dynamic_cast<TQOMDB_Objects*>(this))
        Target = this;
    else if (auto* DatabaseNode = dynamic_cast<TQOMDB_Database*>(this))
        Target = DatabaseNode->CheckPrepareQOMDB_Objects();
    else if (auto* ProjectNode = dynamic_cast<TQOMDB_Project*>(this))
        Target = ProjectNode->GetLocationsNode();
    TQClass_PrjDefItem* Item = nullptr;
    if (TQClass_DatabaseProject* Project = GetProjekt())
        Item = Database->QUERY_AddQuery(AQuery, Project->DatabaseProject_ProjectID(), *Project->ProjectQueries());
    else
        Item = Database->QUERY_AddQuery(AQuery, QStringLiteral("DBDEF"), *Database->DatabaseQueries());
    if (Target && Item) Target->AddLocQueryKnoten(Item, -1);
    return Item;
}

void TQOM_Elementar::SelectQueryNode(const TQClass_PrjDefItem* APrjDefItem) {
    for (TQ_Object* Item : Items())
        if (auto* Node = dynamic_cast<TQOMDB_ObjectQuery*>(Item); Node && Node->QPrjDefItem() == APrjDefItem) {
            Node->TreeViewUI_SelectNode();
            return;
        }
}

TQOMDB_ObjectQuery* TQOM_Elementar::AddLocQueryKnoten(TQClass_PrjDefItem* APrjDefItem, int AImageIndex) {
    if (!QueryAllowsCurrentUser(APrjDefItem)) return nullptr;
    return AddQueryNode<TQOMDB_ObjectQuery>(*this, APrjDefItem, AImageIndex, false);
}

TQOMDB_MesQuery* TQOM_Elementar::AddMesQueryKnoten(TQClass_PrjDefItem* APrjDefItem, int AImageIndex) {
    if (!QueryAllowsCurrentUser(APrjDefItem)) return nullptr;
    // The projects of the query's result are those of this node's database, whatever name they were stored with.
    if (TQClass_QQQuery* Query = APrjDefItem ? APrjDefItem->Query() : nullptr; Query && GetDatabase())
        Query->QueryResult()->Projects()->ChangeDatabaseName(GetDatabaseName());
    return AddQueryNode<TQOMDB_MesQuery>(*this, APrjDefItem, AImageIndex, true);
}

TQOMDB_ObjectQuery* TQOM_Elementar::AddLocQueryKnoten(std::unique_ptr<TQClass_PrjDefItem> APrjDefItem,
                                                      int AImageIndex) {
    TQOMDB_ObjectQuery* Node = AddLocQueryKnoten(APrjDefItem.get(), AImageIndex);
    if (Node) Node->TakePrjDefItem(std::move(APrjDefItem));
    return Node;
}

void TQOM_Elementar::AddLocationDBQueries(const QString& AProjectGUID) {
    TQClass_Database* Database = GetDatabase();
    if (!Database || !Database->ProjectManager()) return;
    std::vector<std::unique_ptr<TQClass_QQQuery>> Queries;
    Database->ProjectManager()->BuildObjectTypeProjectQueries(AProjectGUID, Queries,
                                                              *Database->ObjectTypeDefinitions());
    for (const std::unique_ptr<TQClass_QQQuery>& Query : Queries) {
        auto Definition = CreateRoot<TQClass_PrjDefItem>();
        Definition->SetObj_Name(Query->QueryName());
        Definition->InitializeQuery(Query.get());
        AddLocQueryKnoten(std::move(Definition), 222);
    }
}

TQOMDB_MesQuery* TQOM_Elementar::AddMesQueryKnoten(std::unique_ptr<TQClass_PrjDefItem> APrjDefItem, int AImageIndex) {
    TQOMDB_MesQuery* Node = AddMesQueryKnoten(APrjDefItem.get(), AImageIndex);
    if (Node) Node->TakePrjDefItem(std::move(APrjDefItem));
    return Node;
}

bool TQOM_Elementar::QueryAllowsCurrentUser(const TQClass_PrjDefItem* APrjDefItem) {
    const TQClass_QQQuery* Query = APrjDefItem ? APrjDefItem->Query() : nullptr;
    return !Query || Query->CheckUserRestrictions();
}

void TQOM_Elementar::AddObjectsQueries() {
    TQClass_Database* Database = GetDatabase();
    if (!Database) return;
    const auto IsObjectQuery = [](const TQClass_PrjDefItem* AItem) { return AItem && AItem->IsDBLocQueryOrGroup(); };
    if (GetProjektKnoten()) {
        const TQClass_DatabaseProject* Project = GetProjekt();
        if (!Project) return;
        const TQClass_PrjDefItems& Items = *Project->ProjectQueries();
        for (int i = 0; i < Items.Count(); ++i) {
            TQClass_PrjDefItem* Item = Items.Item(i);
            if (!IsObjectQuery(Item) || Item->Obj_Ident() != -1) continue;
            TQOMDB_ObjectQuery* Node = AddLocQueryKnoten(Item, -1);
            if (TQClass_QQQuery* Query = Node ? Node->GetObjectQuery() : nullptr;
                Query && !Node->CheckAddDefaultQueryToQOM(*Query))
                TreeViewUI_RemoveChildNode(Node);
        }
        AddSystemQueriesNodes(TQQ_QueryParentNodeType::qqqn_ProjectQueries, {TQQ_QueryResultType::qqqrt_loc}, {});
        for (int i = 0; i < Items.Count(); ++i)
            if (TQClass_PrjDefItem* Item = Items.Item(i); IsObjectQuery(Item) && Item->Obj_Ident() != -1) {
                TQClass_QQQuery* Query = Item->Query();
                if (!Query) continue;
                Query->QueryResult()->Projects()->ChangeDatabaseName(Database->DatabaseName());
                AddLocQueryKnoten(Item, -1);
            }
        return;
    }
    AddSystemQueriesNodes(TQQ_QueryParentNodeType::qqqn_DatabaseQueries, {TQQ_QueryResultType::qqqrt_loc}, {});
    const TQClass_PrjDefItems& Items = *Database->DatabaseQueries();
    for (int i = 0; i < Items.Count(); ++i)
        if (TQClass_PrjDefItem* Item = Items.Item(i); IsObjectQuery(Item)) AddLocQueryKnoten(Item, -1);
}

void TQOM_Elementar::AddSystemQueriesNodes(TQQ_QueryParentNodeType AParentNodeType, TQQ_QueryResultTypes AResultTypes,
                                           const QString& ACondition) {
    const TQClass_Database* Database = GetDatabase();
    if (!Database || !QuarvoSystemQueries) return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto RestoreCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    TStringList Sorted;
    Sorted.SetSorted(true);
    Sorted.SetDuplicates(TDuplicates::dupAccept);
    for (int i = 0; i < QuarvoSystemQueries->Count(); ++i) {
        TQClass_QQSystemQuery* SystemQuery = QuarvoSystemQueries->SystemQuery(i);
        const TQClass_QQQuery* Query = SystemQuery ? SystemQuery->GetQQQuery() : nullptr;
        if (!Query || !Query->CheckUserRestrictions() || Query->ReplaceDefaultQuarvoQuery()) continue;
        if (!Database->QUERY_CanAddQueryToQOM(*Query, AParentNodeType, AResultTypes, ACondition)) continue;
        const QString Key =
            QStringLiteral("%1").arg(Query->GetQueryConfig()->ConfigSysExecute()->OrderID(), 10, 10, QLatin1Char('0')) +
            Query->QueryName();
        Sorted.AddObject(Key, SystemQuery);
    }
    for (int i = 0; i < Sorted.Count(); ++i)
        AddSystemQueryKnoten(*static_cast<TQClass_QQSystemQuery*>(Sorted.Objects(i)));
}

TQOMDB_ObjectQuery* TQOM_Elementar::AddSystemQueryKnoten(const TQClass_QQSystemQuery& ASystemQuery) {
    const TQClass_QQQuery& Query = *ASystemQuery.GetQQQuery();
    TQOMDB_ObjectQuery* Node = nullptr;
    switch (Query.QueryResultType()) {
    case TQQ_QueryResultType::qqqrt_loc:
        Node = AddClassToCollection<TQOMDB_ObjectQuery>();
        Node->QueryImageIndex = 235;
        break;
    case TQQ_QueryResultType::qqqrt_mes:
        Node = AddClassToCollection<TQOMDB_MesQuery>();
        Node->QueryImageIndex = 236;
        break;
    default:
        return nullptr;
    }
    try {
        auto Definition = CreateRoot<TQClass_PrjDefItem>();
        Definition->SetObj_Name(Query.QueryName());
        Definition->InitializeQuery(&Query);
        Definition->Obj_EnhDesc = ASystemQuery.FileName;
        Node->TakePrjDefItem(std::move(Definition));
        TreeViewUI_AddChildNode(Node, nullptr);
        if (TQClass_QQQuery* NodeQuery = Node->GetObjectQuery(); NodeQuery && Node->CheckAddQueryToQOM(*NodeQuery))
            return Node;
    } catch (const std::exception&) {
        // A system query that cannot be shown here is left out.
    }
    TreeViewUI_RemoveChildNode(Node);
    return nullptr;
}

bool TQOM_Elementar::CheckAddQueryToQOM(TQClass_QQQuery& AQuery) {
    if (!AQuery.GetQueryConfig()->ConfigSysExecute()->OnlyIfResultsExists() || AQuery.HasParams()) return true;
    const TQClass_QQQuery* Executed = ExecutedObjectQueryNeeded();
    return Executed && Executed->ObjectCount() > 0;
}

bool TQOM_Elementar::CheckAddDefaultQueryToQOM(TQClass_QQQuery& AQuery) {
    try {
        return CheckAddQueryToQOM(AQuery);
    } catch (const std::exception&) {
        AQuery.Executed = false;
        return true;
    }
}

// ---- query results

bool TQOM_Elementar::AddObjectsToQueryResult(TQClass_QQResult& AResult, TQQResultObjectTypes AResultTypes,
                                             const QString& AProjectID) {
    const auto Admitted = [&](const TQClass_QQResultObject& AObject) {
        return AProjectID.isEmpty() || AObject.PRJID() == AProjectID;
    };
    const bool WantsObjects = AResultTypes.Contains(TQQResultObjectType::tmofot_location);
    const bool WantsMesPoints = AResultTypes.Contains(TQQResultObjectType::tmofot_mespoint);
    auto* QueryNode = dynamic_cast<TQOMDB_ObjectQuery*>(this);
    const bool IsMesQueryNode = dynamic_cast<TQOMDB_MesQuery*>(this) != nullptr;
    if (!QueryNode) {
        // Object and measuring-point nodes add their own result object.
        const TQClass_QQResultObject* Own = GetQueryResultObject();
        const TQClass_QQQuery* Query = GetObjectQuery();
        if (!Own || !Query || !Admitted(*Own)) return false;
        const bool Wanted = Own->ObjectType() == TQQResultObjectType::tmofot_mespoint ? WantsMesPoints : WantsObjects;
        return Wanted && Query->AddResultObject(AResult, *Own) != nullptr;
    }
    if (IsMesQueryNode ? !WantsMesPoints : !WantsObjects) return false;
    TQClass_QQQuery* Query = ExecutedObjectQueryNeeded();
    if (!Query || !Query->Executed) return false;
    const TQClass_QQResultObjects& Objects = *Query->QueryResult()->Objects();
    bool Added = false;
    const bool WithProgress = QAction != nullptr;
    if (WithProgress) QAction->Start(2393, Objects.Count(), {TQDActionOption::qdaOpt_AllowCancel});
    try {
        for (int i = 0; i < Objects.Count(); ++i) {
            const TQClass_QQResultObject* Object = Objects.ResultObject(i);
            if (WithProgress) QAction->SetActionTxtInc(Object->VisName());
            if (WithProgress && ProgressCancelled) break;
            // A result is not ordered by project: objects of other projects are skipped, not the end of the walk.
            if (!Admitted(*Object)) continue;
            if (Query->AddResultObject(AResult, *Object)) Added = true;
        }
    } catch (...) {
        if (WithProgress) QAction->Stop();
        throw;
    }
    if (WithProgress) QAction->Stop();
    return Added;
}

bool TQOM_Elementar::AddObjectsToQueryResult(TQClass_QQResult& AResult, bool AAppend) {
    const TQQResultObjectTypes Both{TQQResultObjectType::tmofot_location, TQQResultObjectType::tmofot_mespoint};
    if (AAppend) {
        const bool Added = AddObjectsToQueryResult(AResult, Both, QString());
        AResult.DeleteUnUsedProjects();
        return Added;
    }
    AResult.Clear();
    AddObjectsToQueryResult(AResult, Both, QString());
    return true;
}

void TQOM_Elementar::ProcessClass_RefreshExecutedQuery(TQOM_Elementar* ANode) {
    if (!dynamic_cast<TQOMDB_ObjectQuery*>(ANode)) return;
    TQClass_QQQuery* Query = ANode->GetObjectQuery();
    if (!Query || Query->QueryExecuteType() != TQQ_QueryExecuteType::qqqet_sqlselect || !Query->Executed) return;
    Query->Executed = false;
    ANode->Refresh(true, false);
}

// ---------------------------------------------------------------------------------------------------------------
// Changed object names

namespace {

// The loaded object as the query model reads it for a new display name.
class TChangedQuarvoObject final : public IQQChangedObject {
public:
    explicit TChangedQuarvoObject(TQClass_QuarvoObject& AObject) : FObject(AObject) {}

    QString ChangedObject_TranslateGeneralData(const QString& AMacro, const QString& AObjectID) override {
        int valueKind = 0;
        return FObject.TRANSLATE_GeneralData(AMacro, 0, CurrentUnitSystem, nullptr, valueKind, AObjectID,
                                             TSVO_TransOpts::FromUInt64(0x4000));
    }
    bool ChangedObject_HasGeneralDataField(const QString& AFieldName, bool& AInRegisterTable) override {
        AInRegisterTable = false;
        TQClass_TableStructure* structure = nullptr;
        if (!FObject.GENDATA_FindField(AFieldName, structure)) return false;
        QString registerTable;
        AInRegisterTable = structure && FObject.GENDATA_IsQuarvoClass(registerTable) &&
                           SameText(structure->GetStructureDescriptor(), registerTable);
        return true;
    }
    // The register table's first record holds the object's row; an empty value counts as none.
    QVariant ChangedObject_RegisterValue(const QString& AFieldName) override {
        const TQClass_Table* table = FObject.GENDATA_GetQuarvoClassTable();
        if (!table || table->RecordCount() == 0) return QVariant::fromValue(nullptr);
        const int index = table->TableStructure()->GetFieldDefs()->FindFieldIndex(AFieldName);
        const QString value = index < 0 ? QString() : table->GetRecord(0)->GetValue(index);
        return value.isEmpty() ? QVariant::fromValue(nullptr) : QVariant(value);
    }
    QString ChangedObject_FieldContent(const QString& AFieldName) override {
        return FObject.GENDATA_GetFieldContent(AFieldName);
    }

private:
    TQClass_QuarvoObject& FObject;
};

} // namespace

void TQOM_Elementar::ObjectNameChanged(TQClass_QuarvoObject* AObject) {
    if (!AObject) return;
    TQOMDB_Database* Database = GetDataBaseKnoten();
    if (!Database) return;
    Database->TreeViewUI_BeginUpdate();
    try {
        Database->ObjectNameHasChanged(*AObject);
    } catch (...) {
        Database->TreeViewUI_EndUpdate();
        throw;
    }
    Database->TreeViewUI_EndUpdate();
}

void TQOM_Elementar::ObjectNameHasChanged(TQClass_QuarvoObject& AObject) {
    const QString ProjectID = AObject.ProjectID();
    const int ObjectID = int(AObject.ObjectID());
    for (int i = 0; i < Count(); ++i) {
        auto* Node = dynamic_cast<TQOM_Elementar*>(At(i));
        if (!Node) continue;
        if (!dynamic_cast<TQOMDB_Object*>(Node) && !dynamic_cast<TQOMDB_MesPoint*>(Node)) {
            Node->ObjectNameHasChanged(AObject);
            continue;
        }
        if (Node->PRJ_ID() != ProjectID || Node->LOC_ID() != ObjectID) continue;
        TQClass_QQQuery* Query = Node->GetObjectQuery();
        TQClass_QQResultObject* ResultObject = Node->GetQueryResultObject();
        if (!Query || !ResultObject || Query->QueryExecuteType() == TQQ_QueryExecuteType::qqqet_group) continue;
        TChangedQuarvoObject Changed(AObject);
        bool Found = false;
        const QString Name = Query->GetChangedObjectName(*ResultObject, Changed, Found);
        if (!Found) continue;
        ResultObject->SetVisName(Name);
        Node->TreeViewUI_RefreshNodeName();
    }
}

// ---- data-edit information

void TQOM_Elementar::DataEdit_CheckAddMESEditInvType(TQClass_Database& ADatabase, const QString& AInvType,
                                                     TQClass_DataEditNodeInfo& ANodeInfo) {
    TQClass_MESEditInvTypes* Types = ANodeInfo.NodeInvTypes();
    if (Types->FindINVType(AInvType)) return;
    auto* Entry = Types->AddClassToCollection<TQClass_MESEditInvType>();
    Entry->SetInvTypeDesc(AInvType);
    if (const TQClass_MeasurementDescription* Description = ADatabase.MeasurementDescription()) {
        Entry->SetInvTypeName(Description->GetInvTypeName(AInvType));
        Entry->SetInvTypeRegType(Description->GetRegType(AInvType));
    }
}

void TQOM_Elementar::DataEdit_GetResultObjectNodeInfo(TQClass_QQQuery& AQuery, TQClass_QQResultObject& AResultObject,
                                                      TQClass_DataEditNodeInfo& ANodeInfo) {
    Q_UNUSED(AQuery);
    TQClass_Database* Database = GetDatabase();
    if (!Database) return;
    const TObjectLOCRegistryItem* Entry =
        Database->OBJECT_LOCRegistryItemNeeded(AResultObject.PRJID(), AResultObject.LocationID());
    if (!Entry) return;
    DataEdit_CheckAddMESEditInvType(*Database, AResultObject.INVTYPE(), ANodeInfo);
    ANodeInfo.SetObjectTypeDesc(Entry->ObjectType());
    if (!Database->PROJECT_CanEditMesData(AResultObject.PRJID())) ANodeInfo.SetNodeReadOnly(true);
}

// ---- measuring points for the measurement editor, and the refresh after measurements changed

void TQOM_Elementar::MESEdit_GetInvIDList(const TQClass_MESEditInvType& AInvType, TStringList& AInvIDs,
                                          TStringList& ANames, TQClass_Selectors*& ASelectors) {
    Q_UNUSED(AInvType);
    Q_UNUSED(AInvIDs);
    Q_UNUSED(ANames);
    ASelectors = nullptr;
}

void TQOM_Elementar::MESEdit_GetInvIDList(const TQClass_MESEditInvType& AInvType, TStringList& AInvIDs,
                                          TStringList& ANames) {
    TQClass_Selectors* Selectors = nullptr;
    MESEdit_GetInvIDList(AInvType, AInvIDs, ANames, Selectors);
}

void TQOM_Elementar::MESEdit_GetInvIDList(const TQClass_MESEditInvType& AInvType, TStringList& ANames) {
    TStringList InvIDs;
    MESEdit_GetInvIDList(AInvType, InvIDs, ANames);
}

void TQOM_Elementar::DBMesEditChange(const TStringList* AInvIDs) {
    const TQClass_Database* Database = GetDatabase();
    if (!Database || !Database->INFO_DetailsInObjectManager()) return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto Restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    DBMesEditChangeNode(AInvIDs);
}

void TQOM_Elementar::DBMesEditChangeNode(const TStringList* AInvIDs) {
    for (TQ_Object* Item : Items())
        if (auto* Child = dynamic_cast<TQOM_Elementar*>(Item)) Child->DBMesEditChangeNode(AInvIDs);
}

} // namespace quarvo
