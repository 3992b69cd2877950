/*
 * Ties the opening and closing of a project to its tree node. Expanding the node opens the project
 * through the application's databases, records it in the configuration's history and adds the
 * child nodes; Close() runs the reverse way. Captions, ids and history comparisons come from
 * FProjectParams, which InitRuntime() creates, so it has to run before the other methods. Whether
 * the project is open is not stored in the node but asked anew through GetProjekt().
 */
#include "shell/tree/TQOMDB_Project.h"

#include "config/TQClass_ProjectParams.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "shell/TQuarvoMethods.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Objects.h"

#include <functional>

namespace quarvo {

QUARVO_CLASS_IMPL(TQOMDB_Project)

TQOMDB_Project::~TQOMDB_Project() = default;

void TQOMDB_Project::InitRuntime() {
    inherited::InitRuntime();
    FProjectParams = CreateRuntime<TQClass_ProjectParams>();
}

void TQOMDB_Project::SetProjectParams(const TQClass_ProjectParams& AParams) {
    // The contents are copied into the existing object, so a pointer obtained from ProjectParams()
    // stays valid.
    FProjectParams->AssignClass(&AParams);
}

QString TQOMDB_Project::DisplayName() const {
    const TQClass_Database* Database = GetDatabase();
    return Database ? Database->PRJMAN_GetQOMNodeText(*FProjectParams) : FProjectParams->PrjName();
}

QString TQOMDB_Project::ProjectGUID() const {
    return FProjectParams->PrjGUID();
}

QString TQOMDB_Project::PRJ_ID() const {
    return FProjectParams->PrjID();
}

bool TQOMDB_Project::IsOpen() const {
    return GetProjekt() != nullptr;
}

bool TQOMDB_Project::Publication_CanSendData() const {
    return IsOpen() && !IsHiddenMethod(TMethodIdent::CWT_SendData);
}

void TQOMDB_Project::TreeViewUI_AddChildsOnExpand() {
    if (!GetDataBaseKnoten()) return;
    const TQClass_DatabaseProject* Project = QuarvoApplication->Databases()->DatabaseProjectNeeded(*FProjectParams, {});
    // Without a project no child is added and the history stays as it was; only the image is
    // refreshed below.
    if (Project) {
        // Must follow the opening: AddToHistory() takes its entry from GetProjekt() and does
        // nothing while that is null.
        AddToHistory();
        TreeViewUI_AddChildNode(AddClassToCollection<TQOMDB_Objects>(), nullptr);
        TreeViewUI_AddChildNode(AddClassToCollection<TQOMDB_MesPoints>(), nullptr);
        AddSystemQueriesNodes(TQQ_QueryParentNodeType::qqqn_Project,
                              {TQQ_QueryResultType::qqqrt_loc, TQQ_QueryResultType::qqqrt_mes}, {});
        if (GetDatabase()->DOCUMENTS_ShowDocumentsOnNode(TADCObjectNode::adcn_Project)) AddDocumentsNode();
    }
    TreeViewUI_RefreshImage();
}

bool TQOMDB_Project::GetADCLinkInfo(QString& AProjectID, QString& AKey, bool& AReadOnly,
                                    TADC_TreeEntryType& ALinkType) const {
    const TQClass_Database* Database = GetDatabase();
    if (!Database) return inherited::GetADCLinkInfo(AProjectID, AKey, AReadOnly, ALinkType);
    AProjectID = PRJ_ID();
    AKey = QStringLiteral("PROJECT");
    // AProjectID already holds this node's id here, so the assignment above has to come first.
    AReadOnly = !Database->PROJECT_CanEditDocuments(AProjectID);
    ALinkType = TADC_TreeEntryType::AdcTet_Project;
    return true;
}

void TQOMDB_Project::GetMethodList() {
    inherited::GetMethodList();
    TQClass_Database* Database = GetDatabase();
    if (!GetDataBaseKnoten() || !Database) return;
    const bool Open = IsOpen();
    // Busy means that the add-objects method is at work on this very node. Closing and deleting
    // are withheld meanwhile, as both would take the project away from under it.
    const bool Busy = QuarvoMethods && QuarvoMethods->MethodHandleQOMClass(TMethodIdent::CWT_ProjectAddObj, this);
    if (!Open) {
        AddIconMethod(TMethodIdent::CWT_ProjectOpen, 2, 2319, -1, -1);
        AddIconMethod(TMethodIdent::CWT_ProjectCreate, 104, 3295, -1, -1);
    } else {
        if (!Busy) AddIconMethod(TMethodIdent::CWT_ProjectClose, 3, 2320, -1, -1);
        AddIconMethod(TMethodIdent::CWT_ProjectCreate, 104, 3295, -1, -1);
        if (Database->PROJECT_CanImportObjects(PRJ_ID()) && !MethodIsActive(TMethodIdent::CWT_ProjectAddObj))
            AddIconMethod(TMethodIdent::CWT_ProjectAddObj, 20, 2393, -1, -1);
        if (Database->DOCUMENTS_AllowOnNode(TADCObjectNode::adcn_Project))
            AddIconMethod(TMethodIdent::CWT_ADCManager, 88, 2843, -1, -1);
    }
    if (Database->INFO_StateAllowCopyProject()) AddIconMethod(TMethodIdent::CWT_ProjectCopy, 16, 2358, -1, -1);
    if (Open) AddIconMethod(TMethodIdent::CWT_Publication, 150, 2277, -1, -1);
    // Deleting does not require an open project. It needs an idle node, no running
    // CWT_BuildLocGroup, and the consent of both the database and the project's own parameters.
    if (!Busy && !MethodIsActive(TMethodIdent::CWT_BuildLocGroup) && Database->INFO_AllowProjectDelete() &&
        FProjectParams->CanDelete())
        AddIconMethod(TMethodIdent::CWT_ProjectDelete, 4, 2321, -1, -1);
}

namespace {

template <class TNode> TNode* FirstChildOf(const TQ_Quarvo& AParent) {
    // Looks at direct children only and takes the first match, so the result is null until the
    // node has been expanded.
    for (TQ_Object* Item : AParent.Items())
        if (auto* Node = dynamic_cast<TNode*>(Item)) return Node;
    return nullptr;
}

} // namespace

void TQOMDB_Project::CheckForNewLTP(const QString& AObjectTypeDescriptor) {
    if (auto* Objects = FirstChildOf<TQOMDB_Objects>(*this)) Objects->CheckForNewLTP(AObjectTypeDescriptor);
    if (auto* MesPoints = FirstChildOf<TQOMDB_MesPoints>(*this)) MesPoints->CheckForNewLTP(AObjectTypeDescriptor);
}

TQOM_Elementar* TQOMDB_Project::GetLocationsNode() const {
    return FirstChildOf<TQOMDB_Objects>(*this);
}

TQOM_Elementar* TQOMDB_Project::GetMesPointsNode() const {
    return FirstChildOf<TQOMDB_MesPoints>(*this);
}

void TQOMDB_Project::RefreshOpenQuerys() {
    // A std::function because the lambda calls itself by name. It works depth first: the
    // descendants of a child are handled before the child, and children that are not tree nodes
    // are skipped with all below them.
    std::function<void(TQ_Quarvo*)> Walk = [&](TQ_Quarvo* ANode) {
        for (int i = 0; i < ANode->Count(); ++i) {
            auto* Child = dynamic_cast<TQOM_Elementar*>(ANode->At(i));
            if (!Child) continue;
            Walk(Child);
            ProcessClass_RefreshExecutedQuery(Child);
        }
    };
    Walk(this);
}

void TQOMDB_Project::AddToHistory() {
    if (!QuarvoConfig) return;
    const TQClass_DatabaseProject* Project = GetProjekt();
    if (!Project) return;
    bool HasName = false;
    const QString Entry = Project->PROJECT_CreateString(HasName);
    if (!HasName) return;
    TStringList& History = QuarvoConfig->ProjectHistoryList;
    const int Index = History.IndexOf(Entry);
    // A known entry is moved rather than inserted, so the list neither grows nor holds the project
    // twice.
    if (Index >= 0) {
        History.Move(Index, 0);
        return;
    }
    // Room is made before inserting: with 5 entries, 5 > 4 holds, the last one (index 4) goes and
    // the insertion brings the count back to 5. With 4 entries nothing is dropped.
    if (History.Count() > ProjectHistoryMaxCount - 1) History.Delete(ProjectHistoryMaxCount - 1);
    History.Insert(0, Entry);
}

void TQOMDB_Project::DeleteFromHistory() {
    if (!QuarvoConfig) return;
    TStringList& History = QuarvoConfig->ProjectHistoryList;
    for (int i = 0; i < History.Count(); ++i) {
        TPJ_MiniPrjParam Entry;
        Entry.CreateMiniPrjParams(History[i]);
        // Two databases may hold projects of the same id: the entry must name this database as well.
        if (Entry.PrjIdent == PRJ_ID() && Entry.DBName == FProjectParams->PrjDatabaseName()) {
            History.Delete(i);
            // Leaving at once also avoids going on with an index that now names the following
            // entry.
            return;
        }
    }
}

void TQOMDB_Project::Close() {
    // Collapsed, so that the next expansion opens the project again. The query nodes refer to the project's query
    // list: they go before the project does.
    TreeViewUI_CollapseNode(false);
    TreeViewUI_RemoveChildNodes();
    if (QuarvoApplication) QuarvoApplication->Databases()->RemoveProject(*FProjectParams);
    // The children are gone, so the expand button must be requested explicitly; without it the
    // user could not expand the node to open the project again.
    TreeViewUI_SetHasChildren(true);
    TreeViewUI_RefreshImage();
}

} // namespace quarvo
