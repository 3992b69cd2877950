/*
 * Gives the object manager's tree nodes their shared behaviour: filling children on expansion,
 * building the command list, refreshing, and describing a node to a plug-in as JSON. Expansion
 * passes from the tree view through ExpandingEvent to the node class, and Refresh empties the node
 * so that the same path fills it again. GetMethodList has to run before a double click or an
 * automation call can find a command, since both ask the list it builds. Database, rights and
 * project answers come from walking up ParentQuarvo, so a node must hang below its database node
 * to get them.
 */
#include "shell/TQOM_Elementar.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/QDO_ConnectionKinds.h"
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_ProjectParams.h"
#include "config/TQClass_QuarvoConfig.h"
#include "config/TQClass_UserRights.h"
#include "database/TQDOBASDatabase.h"
#include "database/TQDODatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "platform/Messages.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/Q3BForm.h"
#include "shell/TQClass_MethodRestrictionConfig.h"
#include "shell/TQClass_PluginConfiguration.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQClass_PluginNodeInfo.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Project.h"
#include "tables/TQClass_Selectors.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQOM_Elementar)

namespace {

constexpr int PopupImagePlugin = 259; // PR_COMPlugin

// Null means either that there is no command manager or that the command is not registered.
// IsHiddenMethod and IsUserMethod treat both cases alike.
const TQ3_MethodReferenz* FindReferenz(TMethodIdent AMethodIdent) {
    return QuarvoMethods ? QuarvoMethods->MethodReferenzes.FindMethodReferenz(AMethodIdent) : nullptr;
}

// The text of that number; -1 and 0 give an empty text.
QString TextOrEmpty(int Ident) {
    // The test comes before the cast because quint16(-1) is 65535, which would be looked up as a
    // text number.
    return Ident > 0 ? GetText(quint16(Ident)) : QString();
}

} // namespace

TQOM_Elementar::~TQOM_Elementar() {
    // The parts of the derived node class are already destroyed here, so during QOMClassDestroy
    // virtual calls on the node reach this class at most.
    FMethodList.reset();
    if (QuarvoMethods) QuarvoMethods->QOMClassDestroy(this);
}

void TQOM_Elementar::InitRuntime() {
    inherited::InitRuntime();
    DefaultMethod = TMethodIdent::CWT_Unknown;
    // The list becomes null, and MethodList() makes a new empty one when next asked. Entry
    // pointers taken before this call are no longer valid.
    FMethodList.reset();
}

QString TQOM_Elementar::GetDetails() const {
    return QStringLiteral("...");
}

void TQOM_Elementar::TreeViewUI_HandleOnDblClick() {
    if (Count() > 0) return;
    // Setting DefaultMethod is not enough: the start also needs the command in the list, so a node
    // whose list was not built yet starts nothing.
    if (DefaultMethod != TMethodIdent::CWT_Unknown) StartPossibleAndNotActiveMethod(DefaultMethod);
}

void TQOM_Elementar::TreeViewUI_HandleExpandingEvent(bool& AllowExpansion) {
    ExpandingEvent(AllowExpansion);
    // Reported after the children exist, and again for a later expansion of a node that is already
    // filled. An error in ExpandingEvent leaves before this line, so the manager hears nothing of
    // it.
    if (AllowExpansion && QuarvoMethods) QuarvoMethods->QOMClassExpanded(this);
}

void TQOM_Elementar::TabList_AddListItems(TQ_Quarvo* PropQuarvo, int PropID, TStringList& List) {
    Q_UNUSED(PropID);
    const TQClass_Database* Database = GetDatabase();
    if (!Database || !dynamic_cast<TQClass_Selector*>(PropQuarvo)) return;
    // Added before the measurement description is asked for, so this entry is offered even when
    // the database has none.
    TabList_AddListItem(List, u'(' + GetText(3325) + u')', quint16(CPR_PropertiesImages::PR_DatTypes));
    if (const TQClass_MeasurementDescription* Description = Database->MeasurementDescription())
        Description->GUI_BuildDataTypesList(
            QString(), List,
            {TDataTypeListOption::datatlopt_ComplexDataTypes, TDataTypeListOption::datatlopt_AddImage});
}

bool TQOM_Elementar::BuildParameterTree(TQ_Quarvo* PropQuarvo, int PropID, TQClass_QuarvoTree* Tree,
                                        QString& InfoHint) {
    Q_UNUSED(PropID);
    Q_UNUSED(InfoHint);
    const TQClass_Database* Database = GetDatabase();
    const auto* Selector = dynamic_cast<const TQClass_Selector*>(PropQuarvo);
    if (Database && Selector && Tree)
        if (const TQClass_MeasurementDescription* Description = Database->MeasurementDescription())
            Description->GUI_BuildSelectorParameters(Tree, nullptr, Selector->SelectionObject());
    // True even when nothing was added, so the result does not tell whether the tree was filled.
    return true;
}

void TQOM_Elementar::ExpandingEvent(bool& AllowExpansion) {
    // Set first, so that an error or a refused filling leaves the expansion disallowed.
    AllowExpansion = false;
    if (Count() > 0) {
        AllowExpansion = true;
        return;
    }
    // Begin and end of the update are paired by hand: the catch block and the normal path each end
    // it once. A return inside the try block would leave the tree in its update state.
    TreeViewUI_BeginUpdate();
    try {
        if (TreeViewUI_CanAddChildsOnExpand()) {
            TreeViewUI_AddChildsOnExpand();
            AllowExpansion = Count() > 0;
            // The mark goes only when a filling really ran and found nothing. When
            // TreeViewUI_CanAddChildsOnExpand refuses, it stays, and a later expansion can ask
            // again.
            if (!AllowExpansion) TreeViewUI_SetHasChildren(false);
        }
    } catch (...) {
        // The user can try again.
        TreeViewUI_SetHasChildren(true);
        TreeViewUI_EndUpdate();
        throw;
    }
    TreeViewUI_EndUpdate();
}

void TQOM_Elementar::GetMethodList() {
    // Keeps entries from piling up: an override that skipped this step would append its commands
    // to those of the previous build. Pointers returned by AddIconMethod must not be kept across
    // it.
    MethodList()->Methods.FreeAll();
}

bool TQOM_Elementar::IsHiddenQueryMethod(int AMethodVUID) const {
    Q_UNUSED(AMethodVUID);
    return false;
}

// ---- lookups

TQOM_Elementar* TQOM_Elementar::ParentKnoten() const {
    // Starts at the parent, so the node itself is not an answer, unlike in the database and
    // project lookups below. Ancestors that are not tree nodes are passed over.
    for (TQ_Quarvo* p = ParentQuarvo; p; p = p->ParentQuarvo)
        if (auto* Node = dynamic_cast<TQOM_Elementar*>(p)) return Node;
    return nullptr;
}

// The walks up the parent chain ask the class references, which is cheaper than a dynamic_cast per level: every
// node's nodes ask for their database several times while they are added.
TQOMDB_Database* TQOM_Elementar::GetDataBaseKnoten() const {
    const TQ_QuarvoClass Wanted = TQOMDB_Database::Class();
    // The const_cast is needed because the walk starts at this const node but hands out a
    // changeable one. The static_cast relies on the InheritsFrom test just before it.
    for (TQ_Quarvo* p = const_cast<TQOM_Elementar*>(this); p; p = p->ParentQuarvo)
        if (p->InheritsFrom(Wanted)) return static_cast<TQOMDB_Database*>(p);
    return nullptr;
}

TQOMDB_Project* TQOM_Elementar::GetProjektKnoten() const {
    const TQ_QuarvoClass Wanted = TQOMDB_Project::Class();
    for (TQ_Quarvo* p = const_cast<TQOM_Elementar*>(this); p; p = p->ParentQuarvo)
        if (p->InheritsFrom(Wanted)) return static_cast<TQOMDB_Project*>(p);
    return nullptr;
}

TQClass_DatabaseProject* TQOM_Elementar::GetProjekt() const {
    const TQOMDB_Project* Node = GetProjektKnoten();
    if (!Node || !QuarvoApplication) return nullptr;
    // The database name comes from the project node's own parameters, not from GetDatabase. It is
    // searched together with the project id.
    return QuarvoApplication->Databases()->FindProject(Node->ProjectParams()->PrjDatabaseName(), Node->PRJ_ID());
}

TQClass_ProjectParams* TQOM_Elementar::GetProjectParams() const {
    const TQClass_DatabaseProject* project = GetProjekt();
    return project ? project->ProjectParams() : nullptr;
}

TQClass_ProjectParams* ResultObjectProjectParams(const TQClass_QQResultObject* AObject) {
    if (!AObject) return nullptr;
    // Climbs from the object to the query result that contains it, because the project list
    // belongs to the result. A missing step on the way ends in null.
    const auto* result = dynamic_cast<const TQClass_QQResult*>(AObject->GetParentClass(TQClass_QQResult::Class()));
    const TQClass_ProjectList* projects = result ? result->Projects() : nullptr;
    return projects ? projects->FindProjectParams(AObject->PRJID()) : nullptr;
}

TQClass_Database* TQOM_Elementar::GetDatabase() const {
    const TQOMDB_Database* Node = GetDataBaseKnoten();
    return Node ? Node->FDatabase : nullptr;
}

QString TQOM_Elementar::GetDatabaseName() const {
    const TQClass_Database* Database = GetDatabase();
    return Database ? Database->DatabaseName() : QString();
}

QString TQOM_Elementar::INV_TYPE() const {
    // Positions count from 0: "ABCDEFGHIJKLM" gives "KLM". A key of ten characters or fewer, such
    // as the base's empty INV_ID, gives an empty text.
    return INV_ID().mid(10, 3);
}

// ---- the command list

TQ3_Method* TQOM_Elementar::AddIconMethod(TMethodIdent AMethodIdent, int AMethodImage, int AMethodName, int APopupImage,
                                          int AMethodShortName) {
    // Without a restrictions object the command is accepted. Callers that use the returned entry
    // have to allow for null.
    if (QuarvoMethodRestrictions && !QuarvoMethodRestrictions->MethodAvailable(int(AMethodIdent))) return nullptr;
    auto Entry = std::make_unique<TQ3_Method>(AMethodIdent, TMethodCallType::MCT_Icon, AMethodImage, APopupImage, -1,
                                              true, TextOrEmpty(AMethodName), TextOrEmpty(AMethodShortName));
    // Taken before the move, which leaves Entry null. The list owns the entry from then on, so the
    // caller must not delete it.
    TQ3_Method* Result = Entry.get();
    MethodList()->Methods.Add(std::move(Entry));
    return Result;
}

void TQOM_Elementar::AddPopupMethod(TMethodIdent AMethodIdent, const QString& AMethodName) {
    // Popup entries are checked against the user rights and the node's own configuration, whereas
    // AddIconMethod asks the command restrictions.
    if (IsHiddenMethod(AMethodIdent)) return;
    MethodList()->Methods.Add(std::make_unique<TQ3_Method>(AMethodIdent, TMethodCallType::MCT_Popup, 0, -1, -1, true,
                                                           AMethodName, QString()));
}

void TQOM_Elementar::AddPopupMethod(TMethodIdent AMethodIdent, int AMethodName) {
    // The number goes to GetText without the test that TextOrEmpty makes, so -1 cannot be used
    // here for an empty text.
    AddPopupMethod(AMethodIdent, GetText(quint16(AMethodName)));
}

void TQOM_Elementar::AddSpecialImportMethods() {
    const TQClass_QuarvoConfigSpecialFunctions* Special =
        QuarvoConfig ? QuarvoConfig->GetConfigSpecialFunctions() : nullptr;
    if (!Special) return;
    // the update serves both networks: one entry when either is on
    if ((Special->NetworkTARV || Special->NetworkWEKRLP) && IsUserMethod(TMethodIdent::CWT_TARV_ImportExtData))
        AddIconMethod(TMethodIdent::CWT_TARV_ImportExtData, 95, 9114, -1, -1);
    if (Special->NetworkTARV && IsUserMethod(TMethodIdent::CWT_TARV_MoveToArchiv))
        AddIconMethod(TMethodIdent::CWT_TARV_MoveToArchiv, 83, 9119, -1, -1);
    // This import and the KQ one depend on the configuration alone. With TARV, MIRTDOLK and KQ
    // switched on, up to three entries share image 95 and text 9114 and differ by their command.
    if (Special->ShowMethod_MIRTDOLKImportExtData())
        AddIconMethod(TMethodIdent::CWT_KUBSA_ImportExtData, 95, 9114, -1, -1);
    if (Special->NetworkKQ) AddIconMethod(TMethodIdent::CWT_KQ_ImportToArchive, 95, 9114, -1, -1);
}

void TQOM_Elementar::AddGraphicMethod() {
    // Asked while the list is built, so the entry follows the opening or closing of the graphics
    // window only after the next GetMethodList.
    const bool GraphicOpen = QuarvoMethods && QuarvoMethods->HasMethodForm(TMethodIdent::CWT_GrfMain);
    AddIconMethod(GraphicOpen ? TMethodIdent::CWT_SwitchToQll : TMethodIdent::CWT_GrfMain, 26, 3606, -1, -1);
}

void TQOM_Elementar::GetPluginMethodList() {
    if (!QuarvoMethods) return;
    const TQ3_MethodReferenzes& Refs = QuarvoMethods->MethodReferenzes;
    for (int i = 0; i < Refs.Count(); ++i) {
        const TQClass_PluginConfiguration* Config = Refs.Item(i)->PluginConfig();
        // Registrations without a plug-in configuration are ordinary commands and are passed over,
        // as are plug-ins not offered on this kind of node.
        if (!Config || !Config->PluginNode() || !IsPossiblePluginNode(*Config->PluginNode())) continue;
        TMethodIdent Ident;
        switch (Config->PluginType()) {
        case TPluginType::pt_QuarvoMonitored:
            Ident = TMethodIdent::CWT_ExecuteNETPlugin;
            break;
        case TPluginType::pt_WPF:
            Ident = TMethodIdent::CWT_ExecuteWPFPlugin;
            break;
        case TPluginType::pt_ExePlugin:
            Ident = TMethodIdent::CWT_ExecuteExePlugin;
            break;
        default:
            // Continues the loop, not just the switch: Ident has no value for other plug-in types,
            // so no entry may be made.
            continue;
        }
        // Plug-ins of one type share the same command, and i tells them apart. It counts all
        // registrations, so plug-ins at positions 4 and 7 carry 4 and 7, not 0 and 1.
        MethodList()->Methods.Add(std::make_unique<TQ3_Method>(Ident, TMethodCallType::MCT_Icon, Config->ImageIndex,
                                                               PopupImagePlugin, i, true, Config->DisplayName(),
                                                               QString()));
    }
}

bool TQOM_Elementar::IsPossiblePluginNode(const TQClass_PluginNode& APluginNode) const {
    // Matches the wanted state with the node's: pns_open on a closed node gives false, pns_both
    // gives true either way. An unknown state offers nothing.
    const auto StateOffered = [](TPluginNodeState State, bool IsOpen) {
        switch (State) {
        case TPluginNodeState::pns_both:
            return true;
        case TPluginNodeState::pns_open:
            return IsOpen;
        case TPluginNodeState::pns_closed:
            return !IsOpen;
        default:
            return false;
        }
    };
    if (const auto* Node = dynamic_cast<const TQOMDB_Database*>(this))
        return APluginNode.AvailableOnDatabase() && StateOffered(APluginNode.DBNodeState(), Node->DatabaseIsOpen());
    if (const auto* Node = dynamic_cast<const TQOMDB_Project*>(this))
        return APluginNode.AvailableOnProject() && StateOffered(APluginNode.ProjectNodeState(), Node->IsOpen());
    // A measuring-point query node is an object-query node of its own kind: its switch is asked first.
    if (dynamic_cast<const TQOMDB_MesQuery*>(this)) return APluginNode.AvailableOnMESQuery();
    if (dynamic_cast<const TQOMDB_ObjectQuery*>(this)) return APluginNode.AvailableOnObjectQuery();
    if (dynamic_cast<const TQOMDB_Object*>(this)) return APluginNode.AvailableOnObject();
    if (dynamic_cast<const TQOMDB_MesPoint*>(this)) return APluginNode.AvailableOnMESPoint();
    return false;
}

bool TQOM_Elementar::IsHiddenMethod(TMethodIdent AMethodIdent) const {
    const TQ3_MethodReferenz* Ref = FindReferenz(AMethodIdent);
    // Both checks below need the VUID, which only a registration supplies.
    if (!Ref) return false;
    if (const TQClass_Database* Database = GetDatabase();
        Database && Database->UserRights() && Database->UserRights()->IsHiddenMethod(Ref->MethodVUID))
        return true;
    return IsHiddenQueryMethod(Ref->MethodVUID);
}

bool TQOM_Elementar::IsUserMethod(TMethodIdent AMethodIdent) const {
    const TQClass_Database* Database = GetDatabase();
    // Missing information counts as a refusal here, the opposite of IsHiddenMethod: a command has
    // to be listed expressly to be a user command.
    if (!Database || !Database->UserRights()) return false;
    const TQ3_MethodReferenz* Ref = FindReferenz(AMethodIdent);
    return Ref && Database->UserRights()->IsUserMethod(Ref->MethodVUID);
}

bool TQOM_Elementar::HasMethodInList(TMethodIdent AMethodIdent) const {
    return MethodList()->HasMethod(AMethodIdent);
}

bool TQOM_Elementar::MethodIsActive(TMethodIdent AMethodIdent) const {
    return QuarvoMethods && QuarvoMethods->HasMethodForm(AMethodIdent);
}

void TQOM_Elementar::StartPossibleAndNotActiveMethod(TMethodIdent AMethodIdent) {
    if (!HasMethodInList(AMethodIdent) || MethodIsActive(AMethodIdent)) return;
    // Posting returns at once, and the command starts when the main window handles the message.
    // The message carries the command but not the node.
    if (ApplicationMainForm)
        PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_StartMethod, LPARAM(AMethodIdent));
}

void TQOM_Elementar::GetMethodNames(TStringList& AList) const {
    // The cast holds because the Add methods of this class put nothing but TQ3_Method entries into
    // the list.
    for (int i = 0; i < MethodList()->Methods.Count(); ++i)
        AList.Add(static_cast<const TQ3_Method*>(MethodList()->Methods.At(i))->MethodName);
}

void TQOM_Elementar::COM_CheckCalledMethodReferenz(TMethodIdent AMethodIdent) const {
    if (HasMethodInList(AMethodIdent)) return;
    // Set before the throw, as nothing after it would run. A successful check leaves the code as
    // it was.
    AutomationErrorCode = 14;
    throw EQuarvoError::CreateResFmt(2469, {int(AMethodIdent)});
}

// ---- refresh

void TQOM_Elementar::BeforeRefreshChilds() {
    // Works from the top down: a node's own hook runs before those of its children.
    BeforeRefresh();
    const TQ_QuarvoClass NodeClass = TQOM_Elementar::Class();
    for (TQ_Object* Item : Items())
        if (Item->InheritsFrom(NodeClass)) static_cast<TQOM_Elementar*>(Item)->BeforeRefreshChilds();
}

void TQOM_Elementar::Refresh(bool ForceExpand, bool NoExpand) {
    TMethodIdent Refusing = TMethodIdent::CWT_Unknown;
    // A refusal ends the refresh before any hook has run. The caller is not told, and the refusing
    // command is not used further.
    if (QuarvoMethods && !QuarvoMethods->CanChangeNode(true, Refusing)) return;
    BeforeRefreshChilds();
    TreeViewUI_BeginUpdate();
    try {
        TreeViewUI_RefreshNodeName();
        if (Count() > 0) {
            // Read before the collapse and the removal, which would change the answer. With both
            // arguments false, an expanded node is emptied and expanded again, while a closed one
            // stays closed until the user opens it.
            const bool WasExpanded = TreeViewUI_NodeIsExpanded();
            if (WasExpanded) TreeViewUI_CollapseNode(false);
            TreeViewUI_RemoveChildNodes();
            if (!NoExpand && (ForceExpand || WasExpanded)) TreeViewUI_ExpandNode(false);
        } else {
            // An earlier expansion that found nothing has taken the mark away. Setting it again
            // lets the node look for children once more.
            TreeViewUI_SetHasChildren(true);
            if (ForceExpand && !NoExpand) {
                if (TreeViewUI_NodeIsExpanded()) TreeViewUI_CollapseNode(false);
                TreeViewUI_ExpandNode(false);
            }
        }
    } catch (...) {
        TreeViewUI_EndUpdate();
        throw;
    }
    TreeViewUI_EndUpdate();
    // Reached only without an error, and after the tree update has ended. It runs for this node
    // alone, because the former children that got BeforeRefresh have been removed.
    AfterRefresh();
}

QString TQOM_Elementar::CollectPluginNodeInfo() const {
    auto Info = CreateRoot<TQClass_PluginNodeInfo>();
    const QPoint Position = TreeViewUI_ScreenPosition();
    Info->SetScreenX(quint32(Position.x()));
    Info->SetScreenY(quint32(Position.y()));
    Info->SetNodeType(ClassName());
    Info->SetINVID(INV_ID());
    if (const TQClass_Database* Database = GetDatabase()) {
        TQClass_PluginNodeInfo_DB& Part = *Info->PluginNodeInfo_DB();
        Part.SetName(GetDatabaseName());
        if (const TQDOBASDatabase* Connection = Database->QDODatabase()) {
            // The login stays in memory: a plug-in that needs it asks for it through the plug-in parameters.
            Part.SetConnection(QDO_MaskPassword(Connection->DatabaseConnectionString()));
            Part.SetSchema(Connection->DatabaseSettings().Schema());
        }
    }
    // Uses the project node's own parameters instead of GetProjekt, so this part is filled even
    // when the project is not among the opened ones.
    if (const TQOMDB_Project* Project = GetProjektKnoten(); Project && Project->ProjectParams()) {
        TQClass_PluginNodeInfo_Project& Part = *Info->PluginNodeInfo_Project();
        Part.SetName(Project->ProjectParams()->PrjName());
        Part.SetProjectID(Project->ProjectParams()->PrjID());
    }
    // GetObjectQuery does not load anything, so starting a plug-in causes no database read just
    // for the name; a query not yet loaded leaves this part unset.
    if (const TQClass_QQQuery* Query = GetObjectQuery()) Info->PluginNodeInfo_Query()->SetName(Query->QueryName());
    return Info->SaveToOrderedJSONExportString();
}

} // namespace quarvo
