#include "shell/tree/TQOMDB_ObjectQuery.h"

#include "config/TQClass_ProjectParams.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "queries/TQClass_QQQuery.h"
#include "queries/TQClass_QQResult.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "platform/SysUtils.h"
#include "runtime/ui/TQAction.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/Q3BForm.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_Project.h"

#include <QScopeGuard>

namespace quarvo {

QUARVO_CLASS_IMPL(TQOMDB_ObjectQuery)
QUARVO_CLASS_IMPL(TQOMDB_MesQuery)

TQOMDB_ObjectQuery::~TQOMDB_ObjectQuery() {
    if (QPrjDefItem && QPrjDefItem->Obj_Free) delete QPrjDefItem;
}

void TQOMDB_ObjectQuery::TakePrjDefItem(std::unique_ptr<TQClass_PrjDefItem> APrjDefItem) {
    if (QPrjDefItem && QPrjDefItem != APrjDefItem.get() && QPrjDefItem->Obj_Free) delete QPrjDefItem;
    if (APrjDefItem) APrjDefItem->Obj_Free = true;
    QPrjDefItem = APrjDefItem.release();
}

QString TQOMDB_ObjectQuery::PRJ_ID() const {
    const TQOMDB_Project* Project = GetProjektKnoten();
    return Project && GetProjekt() ? Project->PRJ_ID() : QString();
}

QString TQOMDB_ObjectQuery::GetUserClassName() const {
    return QPrjDefItem ? QPrjDefItem->Obj_Name() : QString();
}

QString TQOMDB_ObjectQuery::GetHint() const {
    const TQClass_QQQuery* Query = GetObjectQuery();
    if (!Query || !Query->Executed) return QString();
    const int TextID = dynamic_cast<const TQOMDB_MesQuery*>(this) ? 2379 : 3686;
    return QString::number(Query->ObjectCount()) + QLatin1Char(' ') + GetText(TextID);
}

QString TQOMDB_ObjectQuery::GetDetails() const {
    const QString Hint = GetHint();
    return Hint.isEmpty() ? QStringLiteral("...") : Hint;
}

void TQOMDB_ObjectQuery::BeforeRefresh() {
    if (TQClass_QQQuery* Query = GetObjectQuery()) Query->Executed = false;
}

void TQOMDB_ObjectQuery::TreeViewUI_AddChildsOnExpand() {
    TQClass_Database* Database = GetDatabase();
    if (!Database) return;
    TQClass_QQQuery* Query = ExecutedObjectQueryNeeded();
    if (!Query) return;
    // The query configuration's object-manager part (open child nodes, details per child) comes with the query
    // model: object nodes may open, and no extra work is done per object.
    const bool AllowOpenChildNodes = true;
    const bool HasNodeQueries = Database->QUERY_HasNodeQueries(TQQ_QueryParentNodeType::qqqn_Location);
    if (Database->INFO_DetailsInObjectManager()) Database->INFO_PrepareObjectDetails();
    TQClass_QQResultObjects& Objects = *Query->QueryResult()->Objects();
    const int RecCnt = Objects.Count();
    const bool WithProgress = RecCnt > 999 && QAction != nullptr;
    if (WithProgress) {
        QAction->Start(2372, RecCnt + 1, {TQDActionOption::qdaOpt_AllowCancel});
        QAction->SetActionTxt(GetText(2372) + QStringLiteral(" ( ") + GetTextColon(4133) + QLatin1Char(' ') +
                              QString::number(RecCnt) + QStringLiteral(" )"));
    }
    const auto StopProgress = qScopeGuard([WithProgress] {
        if (WithProgress) QAction->Stop();
    });
    for (int i = 0; i < RecCnt; ++i) {
        TQClass_QQResultObject& Object = *Objects.ResultObject(i);
        if (WithProgress) {
            QAction->SetActionTxtInc(Object.VisName());
            if (ProgressCancelled) break;
        }
        AddQOMDB_Object(*Query, Object, AllowOpenChildNodes, HasNodeQueries);
    }
}

TQOMDB_Object* TQOMDB_ObjectQuery::AddQOMDB_Object(TQClass_QQQuery& AQuery, TQClass_QQResultObject& AResultObject,
                                                   bool AAllowOpenChildNodes, bool AHasNodeQueries) {
    auto* Node = AddClassToCollection<TQOMDB_Object>();
    Node->PQQ_TQQuery = &AQuery;
    Node->PQQ_TQObject = &AResultObject;
    Node->PrivPRJID = AResultObject.PRJID();
    Node->PrivLOCID = qint16(AResultObject.LocationID());
    Node->AllowChilds = AAllowOpenChildNodes;
    Node->HasNodeQueries = AHasNodeQueries;
    TreeViewUI_AddChildNode(Node, nullptr);
    return Node;
}

TQOMDB_Object* TQOMDB_ObjectQuery::GetLocationNode(const QString& AProjectID, int AObjectID) const {
    if (!GetObjectQuery()) return nullptr;
    for (TQ_Object* Item : Items())
        if (auto* Node = dynamic_cast<TQOMDB_Object*>(Item);
            Node && Node->PRJ_ID() == AProjectID && Node->PrivLOCID == qint16(AObjectID))
            return Node;
    return nullptr;
}

bool TQOMDB_ObjectQuery::CreateNewLocation(const QString& AObjectTypeDescriptor) {
    TQClass_Database* Database = GetDatabase();
    TQClass_QQQuery* Query = ObjectQueryNeeded();
    if (!GetProjekt() || !Database || !Query) return false;
    QString ProjectID = PRJ_ID();
    TQClass_TableStructure* LinkStructure = nullptr;
    QString LinkInvType;
    QString Inv;
    QString InvT;
    const bool WithLink =
        Database->ObjectTypeDefinitions()->ObjectTypeNeedLink(AObjectTypeDescriptor, LinkStructure, LinkInvType);
    if (WithLink) {
        const auto& Select = QuarvoUIBridge().UIOnSelectLinkObject;
        if (!Select || !Select(Database, LinkStructure, 0, LinkInvType, Inv, InvT)) return false;
    }
    if (SameText(AObjectTypeDescriptor, QStringLiteral("Q1GRACTN"))) {
        const auto& Template = QuarvoUIBridge().UIOnSelectOstrelTemplate;
        if (!Template || !Template(Database, ProjectID, QStringLiteral("Q1GRACTN"))) return false;
    }
    auto Creator = CreateRoot<TQClass_DBData_Object>();
    const int ObjectID =
        Creator->OBJECT_New(*Database, AObjectTypeDescriptor, ProjectID, WithLink, Inv, InvT, true);
    Query->Executed = false;
    Refresh(true, false);
    TQOMDB_Object* Node = GetLocationNode(ProjectID, ObjectID);
    if (!Node) return false;
    Node->JustCreatedLoc = true;
    Node->TreeViewUI_SelectNode();
    if (ApplicationMainForm) PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_EditNewObject, 0);
    return true;
}

void TQOMDB_ObjectQuery::DeleteLocation(TQOMDB_Object& ANode) {
    TQClass_Database* Database = GetDatabase();
    if (!Database) return;
    auto Remover = CreateRoot<TQClass_DBData_Object>();
    Remover->OBJECT_Delete(*Database, ANode.PRJ_ID(), ANode.LOC_ID(), {});
    // The database node's removal from every query comes with its run-time selections; this query drops it here.
    TQClass_QQResultObject* Object = ANode.PQQ_TQObject;
    TreeViewUI_RemoveChildNode(&ANode);
    if (TQClass_QQQuery* Query = GetObjectQuery(); Query && Object) Query->QueryResult()->Objects()->FreeI(Object);
}

} // namespace quarvo
