/*
 * Represents one database in the tree, from opening it on expansion to closing it again.
 * TreeViewUI_CanAddChildsOnExpand opens the connection and TreeViewUI_AddChildsOnExpand then
 * builds the child nodes; if opening, its preparation or the project nodes fail, the database is
 * closed again. The project methods keep database, project list and tree in step. Keys from
 * outside, such as those of a URL, pass through AddExtendedObjectNodes into the selection branch
 * that PrepareExtendedObjectNodes must have made before. FDatabase is shared by nearly all methods
 * and may be null.
 */
#include "shell/tree/TQOMDB_Database.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_ProjectParams.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "core/TQClass_StringList.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "platform/DateTime.h"
#include "platform/Messages.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/TQAction.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/Q3BForm.h"
#include "shell/TQuarvoMethods.h"
#include "shell/tree/TQOMDB_Documents.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "shell/tree/TQOMDB_ObjectsSelection.h"
#include "shell/tree/TQOMDB_Project.h"

#include <functional>

#include <QCoreApplication>
#include <QUrl>
#include <utility>

namespace quarvo {

QUARVO_CLASS_IMPL(TQOMDB_Database)

namespace {

bool HasObjectTypes(const TQClass_Database& ADatabase) {
    const TQClass_ObjectTypeDefinitions* Definitions = ADatabase.ObjectTypeDefinitions();
    // Both the definitions and their list may be absent, and either case counts as having no
    // object types.
    return Definitions && Definitions->ObjectTypes() && Definitions->ObjectTypes()->Count() > 0;
}

// The per-user switch "ShowProjectList" of the database (below "Database", then its name); true when missing.
bool ShowsProjectList(const QString& ADatabaseName) {
    return UserRegReadBool(QStringLiteral("Database"), ADatabaseName, QStringLiteral("ShowProjectList"), true);
}

} // namespace

QString TQOMDB_Database::GetUserClassName() const {
    return FDatabase ? FDatabase->DatabaseName() : GetText(2324);
}

int TQOMDB_Database::GetImageIndex() const {
    if (!FDatabase || !FDatabase->QDODatabase()) return 25;
    TQDOBASDatabase* Connection = FDatabase->QDODatabase();
    // An open connection shows image 237 when its settings come from the user's registry and 567
    // otherwise. A closed one chooses its image itself, and 25 stands for a node without a
    // connection.
    if (Connection->IsOpen()) return Connection->DatabaseSettings().UserRegistry ? 237 : 567;
    return Connection->ClosedImageIndex();
}

QString TQOMDB_Database::GetHint() const {
    return FDatabase && FDatabase->QDODatabase() ? FDatabase->QDODatabase()->QOMHint() : QString();
}

QString TQOMDB_Database::GetDetails() const {
    const QString Hint = GetHint();
    // An empty hint, which is also what a node without a connection has, falls back to the details
    // of the base class.
    return Hint.isEmpty() ? inherited::GetDetails() : Hint;
}

bool TQOMDB_Database::DatabaseIsOpen() const {
    // The connection is asked anew at each call; the node keeps no open flag of its own that could
    // go stale.
    return FDatabase && FDatabase->QDODatabase() && FDatabase->QDODatabase()->IsOpen();
}

bool TQOMDB_Database::TreeViewUI_CanAddChildsOnExpand() const {
    if (!FDatabase) return false;
    // A duplicate name raises before any connection is tried, so there is nothing to close on this
    // way out.
    if (FDatabase->DuplicateName) throw EQuarvoError::CreateRes(3012);
    // One busy window over the open and the object details, stopped on every way out.
    struct Busy {
        Busy() {
            if (!QAction) return;
            QAction->Start(2325, 2);
            QAction->SetActionResInc(1997);
        }
        ~Busy() {
            if (QAction) QAction->Stop();
        }
    } Progress;
    bool Opened = false;
    // Read before the open, because afterwards the two cases look alike. If the database was
    // already open, FOpenedByExpansion becomes false and AddProjectNodes does not rely on a fresh
    // reading.
    const bool WasOpen = DatabaseIsOpen();
    try {
        Opened = FDatabase->INIT_OpenPhysicalLink();
        FOpenedByExpansion = Opened && !WasOpen;
    } catch (...) {
        // the connection opened, but its project list could not be read
        if (DatabaseIsOpen()) FDatabase->QuarvoClose();
        throw;
    }
    if (!Opened) return false;
    try {
        if (FDatabase->INFO_DetailsInObjectManager()) {
            if (QAction) QAction->SetActionResInc(3054);
            FDatabase->INFO_PrepareObjectDetails();
        }
    } catch (...) {
        // A failed preparation must not leave the node closed in the tree with an open database
        // behind it.
        FDatabase->QuarvoClose();
        throw;
    }
    return true;
}

void TQOMDB_Database::TreeViewUI_AddChildsOnExpand() {
    if (!FDatabase) return;
    try {
        AddProjectNodes();
    } catch (...) {
        // Project nodes added before the error are taken out again, and this happens before the
        // close because they refer to the database's projects.
        TreeViewUI_RemoveChildNodes();
        FDatabase->QuarvoClose();
        throw;
    }
    // The image depends on whether the connection is open, so it is drawn again once the project
    // nodes stand.
    TreeViewUI_RefreshImage();
    // The two system nodes need both the database's own consent and settings that do not hide
    // them. Code that looks for them, such as GetLocationsNode, must therefore expect null.
    if (FDatabase->QUERY_AddQOMDatabaseQueries() && FDatabase->QDODatabase() &&
        !FDatabase->QDODatabase()->DatabaseSettings().HideDBSysQueries()) {
        TreeViewUI_AddChildNode(AddClassToCollection<TQOMDB_Objects>(), nullptr);
        TreeViewUI_AddChildNode(AddClassToCollection<TQOMDB_MesPoints>(), nullptr);
    }
    if (HasObjectTypes(*FDatabase) && FDatabase->QUERY_HasNodeQueries(TQQ_QueryParentNodeType::qqqn_Database))
        AddSystemQueriesNodes(TQQ_QueryParentNodeType::qqqn_Database,
                              {TQQ_QueryResultType::qqqrt_loc, TQQ_QueryResultType::qqqrt_mes}, QString());
    if (FDatabase->DOCUMENTS_ShowDocumentsOnNode(TADCObjectNode::adcn_DataBase)) AddDocumentsNode();
    // Sent last, so that a receiver finds the node with its children in place.
    if (QuarvoMethods) QuarvoMethods->DatabaseOpenEvent(FDatabase->DatabaseName());
}

bool TQOMDB_Database::GetADCLinkInfo(QString& AProjectID, QString& AKey, bool& AReadOnly,
                                     TADC_TreeEntryType& ALinkType) const {
    AProjectID = QStringLiteral("DBDEF");
    AKey = QStringLiteral("DATABASE");
    // The project id and key are constants that stand for the database as a whole. Without a
    // database the link is reported as not read-only.
    AReadOnly = FDatabase && FDatabase->INFO_DocumentsReadOnly();
    ALinkType = TADC_TreeEntryType::AdcTet_Database;
    return true;
}

bool TQOMDB_Database::Publication_CanSendData() const {
    // Sending is offered for a closed database only: an open connection gives false, as do a
    // hidden method and a missing connection.
    if (!FDatabase || !FDatabase->QDODatabase() || IsHiddenMethod(TMethodIdent::CWT_SendData) || DatabaseIsOpen())
        return false;
    const QString IniFile = QuarvoConfig ? QuarvoConfig->QuarvoIniFileName() : QString();
    return FDatabase->QDODatabase()->QDO_IsFileDataBase(IniFile) && FDatabase->INFO_StateAllowCopyProject();
}

void TQOMDB_Database::GetMethodList() {
    inherited::GetMethodList();
    if (!FDatabase || !FDatabase->QDODatabase()) return;
    TQDOBASDatabase* Connection = FDatabase->QDODatabase();
    const bool UserDatabase = Connection->DatabaseSettings().UserRegistry;
    const bool UserDatabases = QuarvoConfig && QuarvoConfig->GetConfigDatabase()->UserDatabases;
    // A closed database gets a short menu and returns here, so all entries further down can count
    // on an open connection.
    if (!Connection->IsOpen()) {
        AddPopupMethod(TMethodIdent::CWT_DBPropertys, GetText(2416) + QStringLiteral("..."));
        // With an invalid configuration the properties entry stays, so that the settings can still
        // be reached, while opening and publishing are left out.
        const bool Valid = Connection->ValidDatabaseConfig() == TQDO_ValidDatabase::qdoValidDB_IsValid;
        if (Valid) AddIconMethod(TMethodIdent::CWT_OpenDatabase, 5, 2325, -1, -1);
        if (UserDatabases && UserDatabase) {
            AddIconMethod(TMethodIdent::CWT_DBConnectionCreate, 98, 7679, -1, -1);
            AddIconMethod(TMethodIdent::CWT_DBConnectionDelete, 99, 7677, -1, -1);
        }
        if (Publication_CanSendData() && Valid) AddIconMethod(TMethodIdent::CWT_Publication, 150, 2277, -1, -1);
        return;
    }
    const TQClass_QuarvoConfigSpecialFunctions* Special =
        QuarvoConfig ? QuarvoConfig->GetConfigSpecialFunctions() : nullptr;
    const bool Unique = Connection->UniqueLocationID();
    // Adding objects directly below the database requires unique location ids, while creating a
    // project further down requires their absence. The two groups of entries never appear
    // together.
    const bool AddObjects = Unique && FDatabase->INFO_AllowAddObject();
    AddPopupMethod(TMethodIdent::CWT_DatabaseConfig, 3219);
    AddIconMethod(TMethodIdent::CWT_CloseDatabase, 6, 2326, -1, 3195);
    AddIconMethod(TMethodIdent::CWT_DatabaseActions, 164, 11029, -1, -1);
    if (AddObjects) AddIconMethod(TMethodIdent::CWT_CreateLoc, 7, 2318, -1, -1);
    if (AddObjects && !MethodIsActive(TMethodIdent::CWT_DatabaseAddObjects))
        AddIconMethod(TMethodIdent::CWT_DatabaseAddObjects, 20, 2393, -1, -1);
    if (AddObjects) AddIconMethod(TMethodIdent::CWT_ImportGeneralData, 121, 4143, -1, -1);
    if (AddObjects) AddIconMethod(TMethodIdent::CWT_ImportSondis, 67, 2586, -1, -1);
    if (!Unique && FDatabase->INFO_AllowProjectCreate())
        AddIconMethod(TMethodIdent::CWT_ProjectCreate, 1, 2313, -1, -1);
    AddIconMethod(TMethodIdent::CWT_ObjectTypeUpdatesDB, 159, 8794, -1, -1);
    const bool DataTypeManager =
        !FDatabase->INFO_StateIsReadOnly() && FDatabase->INFO_StateAllowDataTypeManager() && HasObjectTypes(*FDatabase);
    if (DataTypeManager) AddIconMethod(TMethodIdent::CWT_MesDB_DTM, 35, 6208, -1, -1);
    if (DataTypeManager && Special && Special->NetworkKolven) {
        // Both sides are put in upper case, so the comparison ignores case. Empty entries are
        // dropped: "a,,b" gives A and B. Blanks next to a comma remain part of the name.
        const QStringList Names = Special->KolvenImportDatabases.toUpper().split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (Names.contains(FDatabase->DatabaseName().toUpper()))
            AddIconMethod(TMethodIdent::CWT_KolvenImportWst, 50, 7125, -1, -1);
    }
    if (FDatabase->INFO_StateAllowCopyProject() && !Unique)
        AddIconMethod(TMethodIdent::CWT_ProjectCopyAll, 61, 2558, -1, -1);
    if (FDatabase->DOCUMENTS_AllowOnNode(TADCObjectNode::adcn_DataBase))
        AddIconMethod(TMethodIdent::CWT_ADCManager, 88, 2843, -1, -1);
    AddIconMethod(TMethodIdent::CWT_MapsManager, 94, 10233, -1, -1);
    if (Special && Special->NetworkWESKB && FDatabase->INFO_AllowAddObject() &&
        ShowsProjectList(FDatabase->DatabaseName()))
        AddIconMethod(TMethodIdent::CWT_PUSNIMPEXT, 20, 9016, -1, -1);
    if (Special && Special->DBSep3Convert) AddIconMethod(TMethodIdent::CWT_ImportQueries, 17, 2450, -1, -1);
    if (Special && Special->NetworkKolven) AddIconMethod(TMethodIdent::CWT_SurferISOLine, 118, 3757, -1, -1);
    AddIconMethod(TMethodIdent::CWT_ObjectCalculateFormulas, 160, 10409, -1, -1);
}

// ---- projects ----

TQOMDB_Project* TQOMDB_Database::AddProjektNode(const TQClass_ProjectParams& AProjectParams) {
    // Before the objects node, else before the documents node, else at the end.
    TQ_Quarvo* Before = GetLocationsNode();
    for (int i = 0; !Before && i < Count(); ++i)
        if (auto* Documents = dynamic_cast<TQOMDB_Documents*>(At(i))) Before = Documents;
    // The collection and the visible tree must get the node at the same place. With two projects
    // followed by the objects node, IndexOf gives 2, the new project takes index 2 and the objects
    // node moves to 3.
    auto* Node = Before ? InsertClassToCollection<TQOMDB_Project>(IndexOf(Before)) : AddClassToCollection<TQOMDB_Project>();
    Node->SetProjectParams(AProjectParams);
    // The manager's item is looked up by the GUID of the parameters, not by the project id.
    if (FDatabase && FDatabase->ProjectManager())
        Node->SetItem(FDatabase->ProjectManager()->FindProjectItem(AProjectParams.PrjGUID()));
    if (Before)
        TreeViewUI_InsertChildNode(Before, Node);
    else
        TreeViewUI_AddChildNode(Node, nullptr);
    return Node;
}

bool TQOMDB_Database::AddProjectNodes() {
    if (!FDatabase) return false;
    auto List = CreateRuntime<TQClass_ProjectList>();
    // the open just read the register's further project ids: one reading of them serves the whole expansion
    FDatabase->PRJMAN_ReadProjectList(*List, false, IgnoreWhere, std::exchange(FOpenedByExpansion, false));
    for (int i = 0; i < List->Count(); ++i) AddProjektNode(*List->Project(i));
    return List->Count() > 0;
}

TQOMDB_Project* TQOMDB_Database::SearchProjektKnoten(const QString& AProjectID) const {
    for (int i = 0; i < Count(); ++i) {
        auto* Node = dynamic_cast<TQOMDB_Project*>(At(i));
        if (!Node) continue;
        // The node's own id is compared first, then the list of further ids in its parameters, so
        // a project that carries several ids is found under each of them. Nodes of other kinds
        // among the children are passed over.
        if (Node->PRJ_ID() == AProjectID) return Node;
        const TQClass_StringList* Ids = Node->ProjectParams()->PrjIDs();
        if (Ids && Ids->IndexOfString(AProjectID, false) >= 0) return Node;
    }
    return nullptr;
}

TQOMDB_Project* TQOMDB_Database::ProjektNeeded(const QString& AProjectID) {
    TQOMDB_Project* Node = SearchProjektKnoten(AProjectID);
    // When the user has hidden the project list, a missing node does not mean a missing project.
    // The list is then read with other arguments than in AddProjectNodes, and the one project
    // asked for gets its node.
    if (!Node && FDatabase && !ShowsProjectList(FDatabase->DatabaseName())) {
        auto List = CreateRuntime<TQClass_ProjectList>();
        FDatabase->PRJMAN_ReadProjectList(*List, true, true);
        for (int i = 0; i < List->Count(); ++i) {
            if (List->Project(i)->PrjID() == AProjectID) {
                AddProjektNode(*List->Project(i));
                break;
            }
        }
        Node = SearchProjektKnoten(AProjectID);
    }
    // Callers get a node or an exception, never null. The node is also expanded before it is
    // returned.
    if (!Node) throw EQuarvoError::CreateResFmt(2466, {AProjectID});
    Node->TreeViewUI_ExpandNode(false);
    return Node;
}

bool TQOMDB_Database::CreateProject(const QString& AProjectID, const QString& AName, const QString& AAuthor,
                                    const QString& AAlias, const QString& AReport, const QString& ATitle,
                                    const QString& AClient, const QString& APosition, const QString& AFDBBClient,
                                    const QString& AFDBBContractor, const QString& AFDBBObjectType,
                                    QString& AErrorText) {
    if (!FDatabase) return false;
    auto Params = CreateRuntime<TQClass_ProjectParams>();
    // The values are checked and put into Params before anything is created. On false the project
    // does not exist, and AErrorText was passed along to take the reason.
    if (!FDatabase->PRJMAN_PrepareProjectParams(*Params, AProjectID, AName, AAuthor, AAlias, AReport, ATitle, AClient,
                                                APosition, AFDBBClient, AFDBBContractor, AFDBBObjectType, AErrorText))
        return false;
    // This has to come before PROJECT_Create, which receives the same Params.
    if (FDatabase->QDODatabase() && FDatabase->QDODatabase()->ProjectCreateProcMERAX_WFM())
        FDatabase->PROJECT_GetMERAX_WFM_Info(*Params);
    FDatabase->PROJECT_Create(*Params);
    TQOMDB_Project* Node = AddProjektNode(*Params);
    Node->TreeViewUI_SelectNode();
    Node->TreeViewUI_ExpandNode(false);
    return true;
}

bool TQOMDB_Database::CreateProject(const QString& AName, const QString& AAuthor) {
    // This short form drops the error text, so its caller learns just that the values were
    // refused.
    QString Ignored;
    return CreateProject(QString(), AName, AAuthor, QString(), QString(), QString(), QString(), QString(), QString(),
                         QString(), QString(), Ignored);
}

bool TQOMDB_Database::ModifyProject(TQClass_DatabaseProject& AProject, const QString& AName, const QString& AAuthor,
                                    const QString& AAlias, const QString& AReport, const QString& ATitle,
                                    const QString& AClient, const QString& APosition, const QString& AFDBBClient,
                                    const QString& AFDBBContractor, const QString& AFDBBObjectType,
                                    QString& AErrorText) {
    if (!FDatabase) return false;
    // A reference to the project's own parameters: the setters below change the project itself.
    TQClass_ProjectParams& Params = *AProject.ProjectParams();
    {
        // The new values are tried on a scratch object under the existing project id. If they are
        // refused, the project's parameters have not been touched.
        auto Scratch = CreateRuntime<TQClass_ProjectParams>();
        if (!FDatabase->PRJMAN_PrepareProjectParams(*Scratch, Params.PrjID(), AName, AAuthor, AAlias, AReport, ATitle,
                                                    AClient, APosition, AFDBBClient, AFDBBContractor, AFDBBObjectType,
                                                    AErrorText))
            return false;
    }
    Params.SetPrjName(AName);
    Params.SetPrjAuthor(AAuthor);
    Params.SetPrjAlias(AAlias);
    const bool Extended = FDatabase->HasKOVRAEProjectManager();
    if (Extended && Params.EnhancedProjectParams()) {
        TQClass_StringList* Values = Params.EnhancedProjectParams();
        // The list is positional, so it is emptied and filled in a fixed order: the report is
        // entry 0, the title entry 1 and the object type entry 6.
        Values->Clear();
        for (const QString& Value :
             {AReport, ATitle, AClient, APosition, AFDBBClient, AFDBBContractor, AFDBBObjectType})
            Values->AddString(Value);
    }
    FDatabase->PRJMAN_Prepare();
    // The database is written before the project list and the tree node are brought up to date, so
    // an exception here skips both of those steps.
    FDatabase->PRJMAN_HandleProjectParams(TExeCmdAction::tecmd_update, Params);
    if (TQClass_ProjectParams* Listed = FDatabase->ProjectList()->FindProjectParams(Params.PrjID()))
        Listed->AssignClass(&Params);
    if (TQOMDB_Project* Node = SearchProjektKnoten(Params.PrjID())) {
        Node->SetProjectParams(Params);
        Node->TreeViewUI_RefreshNodeName();
    }
    // With the extended project manager the project's first borehole-log defaults follow its new values; that step
    // never raises.
    if (Extended) CreateRuntime<TQClass_DBData_Object>()->LOCDEF_PrepareFirstQ1BORLOGDefaults(*FDatabase, Params);
    return true;
}

void TQOMDB_Database::DeleteProject(TQOMDB_Project* AProjectNode) {
    if (!AProjectNode || !FDatabase) return;
    // Kept as a copy, because the id is still needed after the node has been closed.
    const QString ProjectID = AProjectNode->PRJ_ID();
    // the node's parameters, taken before the node is closed
    auto Params = CreateRoot<TQClass_ProjectParams>();
    if (const TQClass_ProjectParams* Own = AProjectNode->ProjectParams())
        Params->AssignClass(Own);
    else
        Params->SetPrjID(ProjectID);
    // Every way out after this line has to reach TreeViewUI_EndUpdate once, which is why the
    // handler below repeats it before passing the error on.
    TreeViewUI_BeginUpdate();
    try {
        if (QuarvoMethods) QuarvoMethods->ADCProjectDelete(FDatabase->DatabaseName(), ProjectID);
        AProjectNode->Close();
        // The value -1 stands for all objects of the project. Their nodes and query results go
        // before the project itself is deleted from the database.
        ObjectWasDeleted(ProjectID, -1);
        auto Deleter = CreateRuntime<TQClass_DBData_Object>();
        Deleter->PROJECT_Delete(*FDatabase, *Params);
        if (FDatabase->ProjectManager() && FDatabase->QDODatabase())
            FDatabase->ProjectManager()->Initialize(FDatabase->QDODatabase());
        AProjectNode->DeleteFromHistory();
        // The database node takes the selection first, so that it does not rest on the project
        // node when that is removed.
        TreeViewUI_SelectNode();
        TreeViewUI_RemoveChildNode(AProjectNode);
    } catch (...) {
        TreeViewUI_EndUpdate();
        throw;
    }
    TreeViewUI_EndUpdate();
}

// ---- run-time selections ----

TQClass_PrjDefItem* TQOMDB_Database::AddDBExtObjGroup(TQClass_Database& ADatabase, TQQ_QueryResultType AResultType,
                                                      const QString& AGroupName) {
    auto Query = CreateRoot<TQClass_QQQuery>();
    // The group name doubles as the node's caption, and an empty one is replaced by text 2350.
    // Obj_Name below is read back from the query so that both carry the same text.
    Query->SetQueryName(AGroupName.isEmpty() ? GetText(2350) : AGroupName);
    Query->SetQueryExecuteType(TQQ_QueryExecuteType::qqqet_group);
    Query->SetQueryType(TQQ_QueryType::qqqqt_ExtObj);
    Query->SetQueryResultType(AResultType);
    TQClass_PrjDefItem* Item = ADatabase.DatabaseQueries()->AddItem();
    // The fixed number -1 goes with the two descriptions chosen below, one for measuring points
    // and one for objects. The item itself is added to the database's query list.
    Item->SetObj_Ident(-1);
    Item->SetObj_Desc(AResultType == TQQ_QueryResultType::qqqrt_mes ? QStringLiteral("MESEXGRP")
                                                                     : QStringLiteral("LOCEXGRP"));
    Item->SetObj_Name(Query->QueryName());
    Item->InitializeQuery(Query.get());
    return Item;
}

TQOMDB_ObjectQuery* TQOMDB_Database::AddRuntimeLocGroup(TQOM_Elementar& AParent, const QString& AName,
                                                        int AImageIndex) {
    if (!FDatabase) return nullptr;
    // The query item is made first because the node is built from it. Without a database no item
    // is added and the result is null.
    return AParent.AddLocQueryKnoten(AddDBExtObjGroup(*FDatabase, TQQ_QueryResultType::qqqrt_loc, AName), AImageIndex);
}

TQOMDB_MesQuery* TQOMDB_Database::AddRuntimeMesGroup(TQOM_Elementar& AParent, const QString& AName, int AImageIndex) {
    if (!FDatabase) return nullptr;
    return AParent.AddMesQueryKnoten(AddDBExtObjGroup(*FDatabase, TQQ_QueryResultType::qqqrt_mes, AName), AImageIndex);
}

TQOMDB_ObjectsSelectionDoc* TQOMDB_Database::AddRuntimeAdcGroup(TQOM_Elementar& AParent, const QString& AName) {
    auto* Group = AParent.AddClassToCollection<TQOMDB_ObjectsSelectionDoc>();
    // A document group has no query behind it, so its caption is stored in the node and it works
    // without a database item.
    Group->QOMName = AName.isEmpty() ? GetText(2857) : AName;
    AParent.TreeViewUI_AddChildNode(Group, nullptr);
    return Group;
}

TQOMDB_ObjectsSelection* TQOMDB_Database::GetObjectsSelection() const {
    for (TQ_Object* Item : Items())
        if (auto* Selection = dynamic_cast<TQOMDB_ObjectsSelection*>(Item)) return Selection;
    return nullptr;
}

void TQOMDB_Database::PrepareExtendedObjectNodes() {
    // The branch is built once per node; later calls find it and change nothing, so callers may
    // call this each time before they add keys.
    if (GetObjectsSelection()) return;
    auto* Selection = AddClassToCollection<TQOMDB_ObjectsSelection>();
    TreeViewUI_AddChildNode(Selection, nullptr);
    // The first child takes single objects and gets one group for objects, one for measuring
    // points and one for documents right away. The second child starts empty and receives a group
    // with each larger selection.
    auto* Single = Selection->AddClassToCollection<TQOMDB_ObjectsSelectionSingle>();
    Selection->TreeViewUI_AddChildNode(Single, nullptr);
    AddRuntimeLocGroup(*Single, GetText(2330), 126);
    AddRuntimeMesGroup(*Single, GetText(2379), 158);
    AddRuntimeAdcGroup(*Single, GetText(2857));
    auto* Groups = Selection->AddClassToCollection<TQOMDB_ObjectsSelectionGroup>();
    Selection->TreeViewUI_AddChildNode(Groups, nullptr);
}

// ---- selections ----

namespace {

// The node below AParent (depth first) of that exact class and caption; null when there is none.
template <class TNode> TNode* FindQueryNodeByCaption(const TQ_Quarvo& AParent, const QString& ACaption) {
    for (TQ_Object* Item : AParent.Items()) {
        auto* Child = static_cast<TQ_Quarvo*>(Item);
        // The cast alone is not enough: a measuring-point query is also an object query, so a
        // search for the base class would stop at a derived node with the same caption. Comparing
        // the class itself excludes that.
        if (auto* Node = dynamic_cast<TNode*>(Child);
            Node && Child->ClassType() == TNode::Class() && Node->UserClassName() == ACaption)
            return Node;
        if (TNode* Found = FindQueryNodeByCaption<TNode>(*Child, ACaption)) return Found;
    }
    return nullptr;
}

// One key added to the group's result (its project opened first): false when the result holds it already. The
// display name is the register's: the object's long name, or the measuring point's name by the register kind of its
// type; the key itself when none is read.
bool AddExtendedKey(TQClass_Database& ADatabase, TQClass_QQQuery& AQuery, const QString& AKey, bool AMesPoint) {
    // A key starts with 6 characters of project id and 4 digits of object number; a measuring
    // point adds its type from position 10. "ABCDEF0012XYZ" gives "ABCDEF", 12 and "XYZ".
    const QString ProjectID = AKey.left(6);
    const int ObjectID = StrToInt(AKey.mid(6, 4));
    TQClass_DatabaseProject* Project = ADatabase.PROJECT_Needed(ProjectID);
    TQClass_QQResultObjects& Objects = *AQuery.QueryResult()->Objects();
    if (AMesPoint ? Objects.FindMesPointObject(AKey) != nullptr
                  : Objects.FindLocationObject(ProjectID, ObjectID) != nullptr)
        return false;
    TStringList Ids;
    TStringList Names;
    // An object, or a measuring point in a database without a measurement description, uses the
    // location register. The test of AMesPoint comes first, so the type part of an object's key is
    // not read.
    const TMesPointRegType RegType = AMesPoint && ADatabase.MeasurementDescription()
                                         ? ADatabase.MeasurementDescription()->GetRegType(AKey.mid(10, 3))
                                         : TMesPointRegType::mprt_LocReg;
    // For an object the id list stays empty, as project id and object number already name it.
    if (AMesPoint) Ids.Add(AKey);
    auto Reader = CreateRoot<TQClass_DBData_Object>();
    Reader->OBJECT_ReadMesPointNames(ADatabase, ProjectID, ObjectID, RegType, 0, Ids, Names,
                                     TMesPointNameListType::mponlt_simple);
    const QString Name = Names.Count() > 0 ? Names.Strings(0) : AKey;
    if (AMesPoint) {
        Objects.AddMesPointObject(AKey, Name);
    } else {
        // The result learns of the project before it receives the project's object.
        if (Project) AQuery.QueryResult()->CheckAddProject(*Project->ProjectParams());
        Objects.AddLocationObject(ProjectID, ObjectID, Name);
    }
    return true;
}

// The documents of the ids (keys that are no number are skipped) below the group, each once: the node of the first
// document read, or none when none was read.
TQOMDB_ObjectsSelectionDocElement* FillDocumentGroup(TQClass_Database& ADatabase, TQOMDB_ObjectsSelectionDoc& AGroup,
                                                     const QStringList& AKeys) {
    QList<int> IDs;
    for (const QString& Key : AKeys) {
        bool Ok = false;
        // Blanks around the number are allowed: " 12 " gives 12, whereas "A7" sets Ok to false and
        // is passed over.
        const int ID = Key.trimmed().toInt(&Ok);
        if (Ok) IDs << ID;
    }
    auto Items = CreateRoot<TQClass_DocumentItems>();
    ADatabase.DOCUMENTS_ReadDocumentItems(IDs, *Items);
    TQOMDB_ObjectsSelectionDocElement* First = nullptr;
    for (int i = 0; i < Items->Count(); ++i) {
        const TQClass_DocumentItem* Item = Items->Item(i);
        // A document that the group already holds keeps its node, so the node returned as the
        // first may have existed before this call.
        TQOMDB_ObjectsSelectionDocElement* Node = AGroup.HasADCID(Item->ADC_ID());
        if (!Node) {
            Node = AGroup.AddClassToCollection<TQOMDB_ObjectsSelectionDocElement>();
            Node->ADCObject = CreateRoot<TQClass_DocumentItem>();
            // The node receives a document item of its own with copied content, because Items is
            // local and is freed when this function ends.
            Node->ADCObject->AssignClass(Item);
            AGroup.TreeViewUI_AddChildNode(Node, nullptr);
        }
        if (!First) First = Node;
    }
    return First;
}

} // namespace

void TQOMDB_Database::AddExtendedObjectNodes(const QString& AKeys, TQuarvoExtNode AKind, const QString& AGroupName,
                                             TExtendedObjectNodesOptions AOptions) {
    TQOMDB_ObjectsSelection* Selection = GetObjectsSelection();
    if (AKeys.isEmpty() || !Selection || !FDatabase) return;
    if (AKind == TQuarvoExtNode::qen_None) return;
    const bool MesPoints = AKind == TQuarvoExtNode::qen_Mes;
    TStringList Lines;
    Lines.SetText(AKeys);
    QStringList Keys;
    // A line may carry a text behind an equals sign, and the key is the part in front:
    // "ABCDEF0012=North" gives "ABCDEF0012". A line without the sign is taken whole.
    for (int i = 0; i < Lines.Count(); ++i) Keys << Lines.Strings(i).section(QLatin1Char('='), 0, 0);
    const bool Select = !AOptions.Contains(TExtendedObjectNodesOption::teon_noTreeSelection);

    if (AKind == TQuarvoExtNode::qen_ADC) {
        if (!FDatabase->DOCUMENTS_CanUse()) return;
        // A single document joins the permanent group for single objects. Several documents, or
        // one with that way switched off, get a new group under AGroupName.
        const bool SingleMode =
            Keys.size() == 1 && !AOptions.Contains(TExtendedObjectNodesOption::teon_NoSingleObjects);
        TQOM_Elementar* Parent = nullptr;
        for (TQ_Object* Item : Selection->Items())
            if (SingleMode ? dynamic_cast<TQOMDB_ObjectsSelectionSingle*>(Item) != nullptr
                           : dynamic_cast<TQOMDB_ObjectsSelectionGroup*>(Item) != nullptr)
                Parent = static_cast<TQOM_Elementar*>(Item);
        if (!Parent) return;
        TQOMDB_ObjectsSelectionDoc* Group = nullptr;
        if (SingleMode) {
            // The first document group counts; PrepareExtendedObjectNodes makes one below the node
            // for single objects.
            for (TQ_Object* Child : Parent->Items())
                if (auto* Node = dynamic_cast<TQOMDB_ObjectsSelectionDoc*>(Child); Node && !Group) Group = Node;
        } else {
            Group = AddRuntimeAdcGroup(*Parent, AGroupName);
        }
        if (!Group) return;
        TQOMDB_ObjectsSelectionDocElement* First = FillDocumentGroup(*FDatabase, *Group, Keys);
        if (!SingleMode) {
            Group->TreeViewUI_ExpandNode(true);
            if (Select) Group->TreeViewUI_SelectNode();
        } else if (Select && First) {
            // Selecting a node that is already selected would be no change, so the main methods
            // are told directly that this node is to be shown.
            if (First->TreeViewUI_NodeIsSelected()) {
                if (QuarvoMethods) QuarvoMethods->TreeViewChange(First);
            } else {
                First->TreeViewUI_SelectNode();
            }
        }
        return;
    }

    if (Keys.size() != 1 || AOptions.Contains(TExtendedObjectNodesOption::teon_NoSingleObjects)) {
        TQOMDB_ObjectQuery* Group = nullptr;
        // Without this option a new group is made even when one of that caption exists. The two
        // kinds of query are searched by their own class, so an object group is not taken for a
        // measuring-point group.
        if (AOptions.Contains(TExtendedObjectNodesOption::teon_UseExistingGroup))
            Group = MesPoints ? FindQueryNodeByCaption<TQOMDB_MesQuery>(*Selection, AGroupName)
                              : FindQueryNodeByCaption<TQOMDB_ObjectQuery>(*Selection, AGroupName);
        if (!Group) {
            TQOM_Elementar* Groups = nullptr;
            for (TQ_Object* Item : Selection->Items())
                if (auto* Node = dynamic_cast<TQOMDB_ObjectsSelectionGroup*>(Item)) Groups = Node;
            if (!Groups) return;
            Group = MesPoints ? static_cast<TQOMDB_ObjectQuery*>(AddRuntimeMesGroup(*Groups, AGroupName, 239))
                              : AddRuntimeLocGroup(*Groups, AGroupName, 239);
        }
        TQClass_QQQuery* Query = Group ? Group->ExecutedObjectQueryNeeded() : nullptr;
        if (!Query) return;
        // The returned false for a key already present is of no interest here, so repeated keys
        // simply have no effect. The group is refreshed once after the last key, not for each of
        // them.
        for (const QString& Key : Keys) AddExtendedKey(*FDatabase, *Query, Key, MesPoints);
        Group->Refresh(true, false);
        if (Select) Group->TreeViewUI_SelectNode();
        return;
    }

    TQOMDB_ObjectQuery* Group = nullptr;
    for (TQ_Object* Item : Selection->Items())
        if (auto* Single = dynamic_cast<TQOMDB_ObjectsSelectionSingle*>(Item))
            for (TQ_Object* Child : Single->Items()) {
                auto* Node = dynamic_cast<TQOMDB_ObjectQuery*>(Child);
                // A measuring-point query passes the first cast as well, so the second one is
                // compared with the wanted kind. This also makes the later cast of Group to
                // TQOMDB_MesQuery valid.
                if (Node && (dynamic_cast<TQOMDB_MesQuery*>(Node) != nullptr) == MesPoints && !Group) Group = Node;
            }
    TQClass_QQQuery* Query = Group ? Group->ExecutedObjectQueryNeeded() : nullptr;
    if (!Query) return;
    const QString& Key = Keys.first();
    // A key that the group already holds skips the refresh and goes straight to its node.
    if (AddExtendedKey(*FDatabase, *Query, Key, MesPoints)) {
        Group->TreeViewUI_SelectNode();
        // Events waiting after the selection are handled before the group's child nodes are
        // refreshed.
        QCoreApplication::processEvents();
        Group->Refresh(true, false);
    }
    if (!Select) return;
    // Looked up after the refresh, so that the node of a key added just now can be found. For an
    // object the key is split again: "ABCDEF0012" asks for project "ABCDEF" and object 12.
    TQOM_Elementar* Node = MesPoints ? static_cast<TQOM_Elementar*>(static_cast<TQOMDB_MesQuery*>(Group)->GetMesPointNode(Key))
                                     : Group->GetLocationNode(Key.left(6), StrToInt(Key.mid(6, 4)));
    if (!Node) return;
    if (Node->TreeViewUI_NodeIsSelected()) {
        if (QuarvoMethods) QuarvoMethods->TreeViewChange(Node);
    } else {
        Node->TreeViewUI_SelectNode();
    }
}

TQuarvoURLParams ParseQuarvoURLParams(const QString& AParams) {
    TQuarvoURLParams Result;
    static const QStringList Names = {QStringLiteral("ObjectID"), QStringLiteral("ObjectType"),
                                      QStringLiteral("MethodID"), QStringLiteral("MethodParams")};
    QStringList Values(Names.size());
    QList<bool> Given(Names.size(), false);
    // The names may come in any order and in any case. "ObjectType=1&ObjectID=ABCDEF0012XYZ" gives
    // a measuring point with that key and no method. An empty text still yields one empty part,
    // which is refused below.
    const QStringList Parts = AParams.split(QLatin1Char('&'));
    for (int i = 0; i < Parts.size(); ++i) {
        const qsizetype Equals = Parts[i].indexOf(QLatin1Char('='));
        int Index = -1;
        for (int n = 0; Equals > 0 && n < Names.size(); ++n)
            if (SameText(Parts[i].left(Equals), Names[n])) Index = n;
        // A part without an equals sign, with nothing in front of it, with an unknown name or with
        // a name given before raises. The error names the part and its position counted from 1.
        if (Index < 0 || Given[Index]) throw EQuarvoError::CreateResFmt(1618, {Parts[i], i + 1});
        Given[Index] = true;
        // Decoding comes after the splitting, so an encoded "%26" or "%3D" ends up as a character
        // of the value and does not divide it.
        Values[Index] = QUrl::fromPercentEncoding(Parts[i].mid(Equals + 1).toUtf8());
    }
    Result.ObjectID = Values[0];
    bool IsNumber = false;
    const int Kind = Values[1].trimmed().toInt(&IsNumber);
    // A missing type or one that is no number counts as 0, an object. A number outside 0, 1 and 3
    // gives qen_None, for which AddExtendedObjectNodes adds nothing.
    switch (IsNumber ? Kind : 0) {
    case 0: Result.Kind = TQuarvoExtNode::qen_Object; break;
    case 1: Result.Kind = TQuarvoExtNode::qen_Mes; break;
    case 3: Result.Kind = TQuarvoExtNode::qen_ADC; break;
    default: Result.Kind = TQuarvoExtNode::qen_None; break;
    }
    // Method parameters without a method id are dropped here.
    if (!Given[2]) return Result;
    Result.HasMethod = true;
    Result.MethodID = StrToInt(Values[2]);
    Result.MethodText = Values[3];
    if (Result.MethodID == 14) {
        const QStringList MethodParts = Values[3].split(QLatin1Char(':'));
        for (const QString& Part : MethodParts)
            if (Part.contains(QLatin1Char('\r')) || Part.contains(QLatin1Char('\n')) || Part.contains(QLatin1Char('[')) ||
                Part.contains(QLatin1Char(']')))
                Result.MethodRefused = true;
        const QString CRLF = QStringLiteral("\r\n");
        QString Text = QStringLiteral("[Params]") + CRLF + QStringLiteral("Plugin=") + MethodParts.first() + CRLF +
                       QStringLiteral("[PluginParams]") + CRLF;
        // The first part is the plug-in and the rest are numbered from 1: "A:B:C" gives Plugin=A,
        // Param1=B and Param2=C.
        for (int n = 1; n < MethodParts.size(); ++n)
            Text += QStringLiteral("Param%1=").arg(n) + MethodParts[n] + CRLF;
        Result.MethodText = Text;
    }
    return Result;
}

void TQOMDB_Database::CallQuarvoMethodFromURLParams(const QString& AParams) {
    const TQuarvoURLParams Params = ParseQuarvoURLParams(AParams);
    // AddExtendedObjectNodes returns without doing anything when the selection branch is missing,
    // so the branch is made first.
    PrepareExtendedObjectNodes();
    const QString GroupName = GetText(4867);
    if (Params.ObjectID.contains(QLatin1Char(':')))
        if (TQOMDB_ObjectQuery* Old = FindQueryNodeByCaption<TQOMDB_ObjectQuery>(*this, GroupName))
            static_cast<TQOM_Elementar*>(Old->ParentQuarvo)->TreeViewUI_RemoveChildNode(Old);
    // The colons become line breaks, the form in which AddExtendedObjectNodes expects its keys.
    AddExtendedObjectNodes(QString(Params.ObjectID).replace(QLatin1Char(':'), QLatin1Char('\n')), Params.Kind,
                           GroupName, {});
    // A refused method stops just the command; the nodes added above stay.
    if (!Params.HasMethod || Params.MethodRefused) return;
    try {
        // The message below carries the method's number alone, so its text has to be in the
        // registry before the message is posted.
        UserRegWriteString(QString(), QStringLiteral("System"), QStringLiteral("ExecuteMethod"), Params.MethodText);
        if (ApplicationMainForm)
            PostMessage(ApplicationMainForm, QuarvoMQ3Message(), 58, LPARAM(Params.MethodID));
    } catch (const std::exception&) {
        // the command hand-over is optional: the selection stands without it
    }
}

// ---- closing ----

TQOM_Elementar* TQOMDB_Database::GetLocationsNode() const {
    for (TQ_Object* Item : Items())
        if (auto* Node = dynamic_cast<TQOMDB_Objects*>(Item)) return Node;
    return nullptr;
}

TQOM_Elementar* TQOMDB_Database::GetMesPointsNode() const {
    for (TQ_Object* Item : Items())
        if (auto* Node = dynamic_cast<TQOMDB_MesPoints*>(Item)) return Node;
    return nullptr;
}

TQOM_Elementar* TQOMDB_Database::CheckPrepareQOMDB_Objects() {
    TQOM_Elementar* Objects = GetLocationsNode();
    // The node can be missing because the expansion adds it under conditions only. It is then made
    // here, and the database node is expanded before the objects node inside it.
    if (!Objects) {
        Objects = AddClassToCollection<TQOMDB_Objects>();
        TreeViewUI_AddChildNode(Objects, nullptr);
    }
    TreeViewUI_ExpandNode(false);
    Objects->TreeViewUI_ExpandNode(false);
    return Objects;
}

TQOMDB_ObjectQuery* TQOMDB_Database::PrepareUniqueAddLocation() {
    TQClass_Database* Database = GetDatabase();
    if (!Database) return nullptr;
    Database->STRUCTURE_PrepareDatabase();
    TQOM_Elementar* Objects = CheckPrepareQOMDB_Objects();
    // The name holds today's date, so objects added on the same day share one query, and the first
    // call on another day makes a new one.
    const QString Name = GetText(1597) + QLatin1Char(' ') + DateToStr(Date());
    for (int i = 0; i < Objects->Count(); ++i)
        if (auto* Node = dynamic_cast<TQOMDB_ObjectQuery*>(Objects->At(i)); Node && Node->UserClassName() == Name) {
            Node->ObjectQueryNeeded();
            return Node;
        }
    auto Query = CreateRoot<TQClass_QQQuery>();
    Query->SetQueryName(Name);
    Query->InitCreateLocNowQuery(Database->Connection().QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG")));
    // The new query is registered in the database's own list under "DBDEF", and the tree node is
    // built from the resulting item.
    TQClass_PrjDefItem* Item = Database->QUERY_AddQuery(*Query, QStringLiteral("DBDEF"), *Database->DatabaseQueries());
    return Objects->AddLocQueryKnoten(Item, -1);
}

bool TQOMDB_Database::PrepareObjectQuery(TQClass_QQQuery& AQuery) {
    TQClass_Database* Database = GetDatabase();
    if (!Database) return false;
    // The caller's query is set up in place over the location register; false means there is no
    // database and the query was left as it was.
    AQuery.InitSimpleLocQuery(Database->Connection().QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG")), QString(),
                              QString(), true);
    return true;
}

void TQOMDB_Database::ObjectWasDeleted(const QString& AProjectID, int AObjectID) {
    // Gives the result object behind an object or measuring-point node and, through AQuery, the
    // query that holds it. Other kinds of node give null and are just walked through.
    const auto ResultOf = [](TQ_Quarvo* ANode, TQClass_QQQuery*& AQuery) -> TQClass_QQResultObject* {
        if (auto* Object = dynamic_cast<TQOMDB_Object*>(ANode)) {
            AQuery = Object->PQQ_TQQuery();
            return Object->PQQ_TQObject();
        }
        if (auto* Point = dynamic_cast<TQOMDB_MesPoint*>(ANode)) {
            AQuery = Point->PQQ_TQQuery();
            return Point->PQQ_TQObject();
        }
        return nullptr;
    };
    // A std::function, because the walk calls itself for the children and a plain lambda has no
    // name to call.
    const std::function<void(TQ_Quarvo&)> Walk = [&](TQ_Quarvo& AParent) {
        int Index = 0;
        while (Index < AParent.Count()) {
            auto* Child = static_cast<TQ_Quarvo*>(AParent.At(Index));
            TQClass_QQQuery* Query = nullptr;
            TQClass_QQResultObject* Object = ResultOf(Child, Query);
            if (Object && Object->PRJID() == AProjectID && (AObjectID == -1 || Object->LocationID() == AObjectID)) {
                // The node goes before its result object, to which it refers. The index then stays
                // as it is, since the next sibling has moved into this place; raising it would
                // skip that sibling.
                AParent.TreeViewUI_RemoveChildNode(Child);
                if (Query) Query->QueryResult()->Objects()->FreeI(Object);
                continue;
            }
            // A query node without children may still hold a loaded result. No node leads to its
            // entries, so the result is cleaned directly.
            if (auto* QueryNode = dynamic_cast<TQOMDB_ObjectQuery*>(Child); QueryNode && QueryNode->Count() == 0)
                if (TQClass_QQQuery* Loaded = QueryNode->GetObjectQuery()) Loaded->DeleteResultObj(AProjectID, AObjectID);
            Walk(*Child);
            ++Index;
        }
    };
    Walk(*this);
}

bool TQOMDB_Database::CloseAllADCMethods() const {
    // With no methods object or no database there is nobody to ask, and closing is allowed.
    return !QuarvoMethods || !FDatabase || QuarvoMethods->ADCCanDatabaseClose(FDatabase->DatabaseName());
}

void TQOMDB_Database::Close() {
    if (!FDatabase) return;
    // A refusal ends the call before anything has changed, so the database stays open with all its
    // nodes.
    if (!CloseAllADCMethods()) return;
    // The project nodes are closed while the database is still open, and its projects are then
    // taken out of the application's list.
    for (int i = 0; i < Count(); ++i)
        if (auto* Project = dynamic_cast<TQOMDB_Project*>(At(i))) Project->Close();
    if (QuarvoApplication) QuarvoApplication->Databases()->RemoveDatabaseProjects(FDatabase->DatabaseName());
    // Collapsed, so that the next expansion opens the database again. The child nodes refer to the database's
    // projects and query lists: they go before the database closes.
    TreeViewUI_CollapseNode(false);
    TreeViewUI_RemoveChildNodes();
    FDatabase->QuarvoClose();
    // After the removal the node has no children, yet it must stay expandable, because expanding
    // it is what opens the database again.
    TreeViewUI_SetHasChildren(true);
    TreeViewUI_RefreshImage();
    // The main window is told only if this node is selected. The message is posted, not sent, so
    // it is handled after this method has finished.
    if (TreeViewUI_NodeIsSelected() && ApplicationMainForm) PostMessage(ApplicationMainForm, QuarvoMQ3Message(), 6, 0);
}

} // namespace quarvo
