#include "shell/tree/TQOMDB_Databases.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/QuarvoIniFiles.h"
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQE_CustomViewHandlers.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "platform/Messages.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQSystemQuery.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/Q3BForm.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "shell/tree/TQOMDB_Project.h"

#include <QCoreApplication>

#include <functional>
#include <vector>

namespace quarvo {

QUARVO_CLASS_IMPL(TQOMDB_DatabaseGroup)
QUARVO_CLASS_IMPL(TQOMDB_Databases)

namespace {

TQClass_Databases* ApplicationDatabases() {
    return QuarvoApplication ? QuarvoApplication->Databases() : nullptr;
}

// An empty login value is handed on as one blank.
QString BlankIfEmpty(const QString& S) {
    return S.isEmpty() ? QStringLiteral(" ") : S;
}

[[noreturn]] void RaiseObjectNotFound(const QString& AMissing) {
    throw EQuarvoError::CreateResFmt(3030, {AMissing});
}

// Selects the node, or tells the command windows again when it is selected already.
void SelectTarget(TQOM_Elementar& ANode) {
    if (ANode.TreeViewUI_NodeIsSelected()) {
        if (QuarvoMethods) QuarvoMethods->TreeViewChange(&ANode);
    } else {
        ANode.TreeViewUI_SelectNode();
    }
}

// The child query node of that caption directly below the node: a measuring-point query node for measuring points,
// another object-query node for objects. Null when there is none.
TQOMDB_ObjectQuery* ChildQueryByCaption(const TQ_Quarvo& AParent, const QString& ACaption, bool AMesPoints) {
    for (TQ_Object* Item : AParent.Items()) {
        auto* Query = dynamic_cast<TQOMDB_ObjectQuery*>(Item);
        if (!Query || (dynamic_cast<TQOMDB_MesQuery*>(Query) != nullptr) != AMesPoints) continue;
        if (Query->UserClassName() == ACaption) return Query;
    }
    return nullptr;
}

// The node of an object or measuring point that an automation caller names (COM_SelectObject, object types 1 and
// 2): the objects or measuring-points node of the project or database, a query node of the caption AQuery or the
// default query node, then the node of the key. Every missing node raises text 3030 with what is missing, a missing
// object text 2467, a missing measuring point text 7676. AExpandBefore is set when the target is the database's
// objects node chosen without a query, which is expanded (when asked) before it is selected.
TQOM_Elementar* FindAutomationTarget(TQOMDB_Database& ADatabase, TQOMDB_Project* AProject, bool AMesPoints,
                                     const QString& AParentNode, const QString& AQuery, const QString& AObjectID,
                                     bool AExpand, bool& AExpandBefore) {
    const QString ProjectID = AObjectID.left(6);
    bool NumberOk = false;
    const int ObjectNumber = AObjectID.mid(6, 4).toInt(&NumberOk);
    const int Number = NumberOk ? ObjectNumber : -1;
    const QString InvType = AObjectID.mid(10, 3);
    const auto Container = [&](bool AOfProject) {
        TQOM_Elementar* Found = nullptr;
        if (AOfProject)
            Found = AMesPoints ? AProject->GetMesPointsNode() : AProject->GetLocationsNode();
        else
            Found = AMesPoints ? ADatabase.GetMesPointsNode() : ADatabase.GetLocationsNode();
        if (!Found) RaiseObjectNotFound(GetText(AMesPoints ? 2379 : 2330));
        return Found;
    };
    const auto ByCaption = [&](const TQ_Quarvo& AParent) {
        TQOMDB_ObjectQuery* Found = ChildQueryByCaption(AParent, AQuery, AMesPoints);
        if (!Found) RaiseObjectNotFound(AQuery);
        return Found;
    };
    const auto DefaultQuery = [&](TQOM_Elementar& AContainer) -> TQOMDB_ObjectQuery* {
        AContainer.TreeViewUI_ExpandNode(false);
        if (AMesPoints) {
            auto* MesPoints = dynamic_cast<TQOMDB_MesPoints*>(&AContainer);
            TQOMDB_MesQuery* Found = MesPoints ? MesPoints->GetDescMesQuery(InvType) : nullptr;
            if (!Found) RaiseObjectNotFound(InvType);
            return Found;
        }
        auto* Objects = dynamic_cast<TQOMDB_Objects*>(&AContainer);
        TQOMDB_ObjectQuery* Found = Objects ? Objects->GetDescLocQuery(QString()) : nullptr;
        if (!Found) RaiseObjectNotFound(GetText(2316));
        return Found;
    };

    TQOMDB_ObjectQuery* QueryNode = nullptr;
    TQOM_Elementar* ContainerTarget = nullptr;
    if (SameText(AParentNode, QStringLiteral("Project"))) {
        if (!AQuery.isEmpty())
            QueryNode = ByCaption(*AProject);
        else if (TQOM_Elementar* Objects = Container(true); Number == -1)
            ContainerTarget = Objects;
        else
            QueryNode = DefaultQuery(*Objects);
    } else if (SameText(AParentNode, QStringLiteral("ProjectQueries"))) {
        TQOM_Elementar* Objects = Container(true);
        Objects->TreeViewUI_ExpandNode(false);
        QueryNode = AQuery.isEmpty() ? DefaultQuery(*Objects) : ByCaption(*Objects);
    } else if (SameText(AParentNode, QStringLiteral("DatabaseQueries"))) {
        TQOM_Elementar* Objects = Container(false);
        if (AQuery.isEmpty()) {
            ContainerTarget = Objects;
        } else {
            Objects->TreeViewUI_ExpandNode(false);
            QueryNode = ByCaption(*Objects);
        }
    } else if (SameText(AParentNode, QStringLiteral("Database"))) {
        if (AQuery.isEmpty()) {
            ContainerTarget = Container(false);
            AExpandBefore = true;
            if (AExpand) ContainerTarget->TreeViewUI_ExpandNode(false);
        } else {
            QueryNode = ByCaption(ADatabase);
        }
    } else {
        RaiseObjectNotFound(AParentNode);
    }
    if (ContainerTarget) return ContainerTarget;
    if (Number == -1) return QueryNode;
    QueryNode->TreeViewUI_ExpandNode(false);
    if (AMesPoints) {
        TQOMDB_MesPoint* Point = static_cast<TQOMDB_MesQuery*>(QueryNode)->GetMesPointNode(AObjectID);
        if (!Point) throw EQuarvoError::CreateResFmt(7676, {AObjectID});
        return Point;
    }
    TQOMDB_Object* Object = QueryNode->GetLocationNode(ProjectID, Number);
    if (!Object) throw EQuarvoError::CreateResFmt(2467, {Number});
    return Object;
}

} // namespace

QString TQOMDB_Databases::GetUserClassName() const {
    return GetText(2424);
}

QString TQOMDB_Databases::GetDetails() const {
    const TQClass_Databases* Databases = ApplicationDatabases();
    return QString::number(Databases ? Databases->Count() : 0) + QLatin1Char(' ') + GetText(2115);
}

void TQOMDB_Databases::TreeViewUI_AddChildsOnExpand() {
    if (TQClass_Databases* Databases = ApplicationDatabases()) Databases->InitConfigDataBases();
    if (TreeViewUI_HasConnection()) AddDatabaseNodes();
    if (!QuarvoConfig) return;
    const TQClass_QuarvoConfigDatabase* Config = QuarvoConfig->GetConfigDatabase();
    if (Config->IgnoreDefaultDatabase || Config->DefaultDatabase.isEmpty()) return;
    if (TQOMDB_Database* Node = FindDatabaseByName(Config->DefaultDatabase)) Node->TreeViewUI_SelectNode();
}

void TQOMDB_Databases::AddDatabaseNodes() {
    // One group node per entry of the configuration's list, at the entry's position.
    std::vector<TQOMDB_DatabaseGroup*> Groups;
    const TStringList* GroupNames = QuarvoConfig ? &QuarvoConfig->SystemDatabasesGroups : nullptr;
    if (GroupNames) {
        for (int i = 0; i < GroupNames->Count(); ++i) {
            auto* Group = AddClassToCollection<TQOMDB_DatabaseGroup>();
            Group->GroupName = GroupNames->Strings(i);
            Groups.push_back(Group);
        }
        for (TQOMDB_DatabaseGroup* Group : Groups) TreeViewUI_AddChildNode(Group, nullptr);
    }
    const auto GroupOf = [&](const QString& AName) -> TQOMDB_DatabaseGroup* {
        for (int i = 0; i < int(Groups.size()); ++i)
            if (SameText(GroupNames->Strings(i), AName)) return Groups[i];
        return nullptr;
    };
    if (const TQClass_Databases* Databases = ApplicationDatabases()) {
        for (int i = 0; i < Databases->Count(); ++i) {
            TQClass_Database* Database = Databases->Database(i);
            if (!Database || !Database->GetQOMVisible()) continue;
            auto* Node = AddClassToCollection<TQOMDB_Database>();
            Node->FDatabase = Database;
            if (Database->QDODatabase())
                Node->FDatabaseGroup = GroupOf(Database->QDODatabase()->DatabaseSettings().QOMGroup());
        }
    }
    TreeViewUI_BeginUpdate();
    for (TQ_Object* Item : Items())
        if (auto* Node = dynamic_cast<TQOMDB_Database*>(Item)) TreeViewUI_AddChildNode(Node, Node->FDatabaseGroup);
    TreeViewUI_EndUpdate();
}

void TQOMDB_Databases::GetMethodList() {
    inherited::GetMethodList();
    if (!QuarvoConfig) return;
    if (QuarvoConfig->GetConfigDatabase()->UserDatabases)
        AddIconMethod(TMethodIdent::CWT_DBConnectionCreate, 97, 7672, -1, 1084);
    if (QuarvoConfig->GetConfigSpecialFunctions()->ObjectCompare)
        AddIconMethod(TMethodIdent::CWT_CompareQuarvoObjects, 72, 6233, -1, -1);
}

TQOMDB_Database* TQOMDB_Databases::FindDatabaseByName(const QString& ADatabaseName) const {
    for (TQ_Object* Item : Items())
        if (auto* Node = dynamic_cast<TQOMDB_Database*>(Item); Node && Node->FDatabase &&
                                                               Node->FDatabase->QDODatabase() &&
                                                               SameText(Node->FDatabase->DatabaseName(), ADatabaseName))
            return Node;
    return nullptr;
}

TQOMDB_Database* TQOMDB_Databases::OpenDatabase(const QString& ADatabaseName) {
    TQOMDB_Database* Node = FindDatabaseByName(ADatabaseName);
    if (!Node) return nullptr;
    Node->TreeViewUI_ExpandNode(false);
    QCoreApplication::processEvents();
    return Node;
}

void TQOMDB_Databases::DatabaseOpenEvent(const QString& ADatabaseName) {
    if (TQOMDB_Database* Node = FindDatabaseByName(ADatabaseName)) Node->TreeViewUI_RefreshImage();
}

TQClass_Database* TQOMDB_Databases::OpenDataBaseCOMEditMesData(const QString& ADatabaseName, const QString& AUserName,
                                                               const QString& APassword) {
    TQOMDB_Database* Node = FindDatabaseByName(ADatabaseName);
    if (!Node) throw EQuarvoError::CreateResFmt(2354, {ADatabaseName});
    try {
        // Like the automation's opening, the login is kept for this run only and never reaches the settings.
        Node->FDatabase->QDODatabase()->QDO_SetRuntimeLogin(AUserName, APassword);
        if (!Node->FDatabase->INIT_OpenPhysicalLink()) throw EQuarvoError::CreateResFmt(2729, {ADatabaseName});
    } catch (const std::exception&) {
        throw EQuarvoError::CreateResFmt(2729, {ADatabaseName});
    }
    return Node->FDatabase;
}

void TQOMDB_Databases::CheckAutoOpenDatabases() {
    for (TQ_Object* Item : Items()) {
        auto* Node = dynamic_cast<TQOMDB_Database*>(Item);
        if (!Node || !Node->FDatabase || !Node->FDatabase->QDODatabase() || Node->DatabaseIsOpen()) continue;
        try {
            TQDOBASDatabase* Connection = Node->FDatabase->QDODatabase();
            Connection->QDO_GetIniParams(Connection->QDODatabaseName(), false);
            if (!Connection->DatabaseSettings().AutoOpen()) continue;
            Node->TreeViewUI_ExpandNode(false);
            Node->TreeViewUI_SelectNode();
        } catch (const std::exception&) {
            // The database stays closed; the next one is tried.
        }
    }
}

void TQOMDB_Databases::ListViewUI_AddDatabases(TQE_CustomListViewHandler* AHandler, TQOMDB_DatabasesAddOptions AOptions,
                                               const QString& AIgnoreDBName) {
    if (!AHandler) return;
    AHandler->BeginUpdate();
    try {
        for (TQ_Object* Item : Items()) {
            auto* Node = dynamic_cast<TQOMDB_Database*>(Item);
            if (!Node || !Node->FDatabase || !Node->FDatabase->QDODatabase()) continue;
            if (SameText(Node->FDatabase->DatabaseName(), AIgnoreDBName)) continue;
            if (AOptions.Contains(TQOMDB_DatabasesAddOption::tdbt_OpenDB) && !Node->DatabaseIsOpen()) continue;
            Node->ListViewUI_AddListItem(AHandler, -1);
        }
    } catch (...) {
        AHandler->EndUpdate();
        throw;
    }
    AHandler->EndUpdate();
}

TQOMDB_Database* TQOMDB_Databases::AddNewDB(int AIndex) {
    TQClass_Databases* Databases = ApplicationDatabases();
    TQClass_Database* Database = Databases ? Databases->Database(AIndex) : nullptr;
    if (!Database) return nullptr;
    // A root that is not filled yet shows the database when it is: a node added now would keep it from filling.
    if (Count() == 0) {
        TreeViewUI_SetHasChildren(true);
        return nullptr;
    }
    for (int i = 0; i < Count(); ++i) {
        auto* Node = dynamic_cast<TQOMDB_Database*>(At(i));
        if (!Node || Node->FDatabaseGroup || !Node->FDatabase) continue;
        if (CompareText(Node->FDatabase->DatabaseName(), Database->DatabaseName()) < 0) continue;
        auto* NewNode = InsertClassToCollection<TQOMDB_Database>(i);
        NewNode->FDatabase = Database;
        TreeViewUI_InsertChildNode(Node, NewNode);
        return NewNode;
    }
    auto* NewNode = AddClassToCollection<TQOMDB_Database>();
    NewNode->FDatabase = Database;
    TreeViewUI_AddChildNode(NewNode, nullptr);
    return NewNode;
}

bool TQOMDB_Databases::HasOpenDatabase() const {
    for (TQ_Object* Item : Items())
        if (auto* Node = dynamic_cast<TQOMDB_Database*>(Item); Node && Node->DatabaseIsOpen()) return true;
    return false;
}

void TQOMDB_Databases::RefreshSysQueries(const TStringList& AFileNames) {
    for (int i = 0; QuarvoSystemQueries && i < AFileNames.Count(); ++i)
        if (const TQClass_QQSystemQuery* SystemQuery = QuarvoSystemQueries->FindSystemQueryByFileName(AFileNames[i]))
            RefreshSysQuery(*SystemQuery->GetQQQuery(), AFileNames[i]);
}

void TQOMDB_Databases::RefreshSysQuery(const TQClass_QQQuery& AQuery, const QString& AFileName) {
    const std::function<void(TQ_Quarvo&)> Walk = [&](TQ_Quarvo& AParent) {
        for (TQ_Object* Item : AParent.Items()) {
            auto* Child = dynamic_cast<TQ_Quarvo*>(Item);
            if (!Child) continue;
            auto* QueryNode = dynamic_cast<TQOMDB_ObjectQuery*>(Child);
            TQClass_PrjDefItem* Definition = QueryNode ? QueryNode->QPrjDefItem() : nullptr;
            if (Definition && Definition->Query() && SameText(Definition->Obj_EnhDesc, AFileName)) {
                const bool WasExecuted = Definition->Query()->Executed;
                Definition->InitializeQuery(&AQuery);
                Definition->Query()->Executed = false;
                Definition->SetObj_Name(AQuery.QueryName());
                QueryNode->TreeViewUI_RefreshNodeName();
                if (WasExecuted) QueryNode->Refresh(false, true);
            }
            Walk(*Child);
        }
    };
    Walk(*this);
}

TQOMDB_Database* TQOMDB_Databases::COM_OpenDatabase(const QString& ADatabaseName, const QString& AUserName,
                                                    const QString& APassword) {
    TQOMDB_Database* Node = FindDatabaseByName(ADatabaseName);
    if (!Node) {
        AutomationErrorCode = 6;
        throw EQuarvoError::CreateResFmt(2465, {ADatabaseName});
    }
    // The login goes to the connection for this run; the settings, which may be written to a file, keep theirs.
    Node->FDatabase->QDODatabase()->QDO_SetRuntimeLogin(BlankIfEmpty(AUserName), BlankIfEmpty(APassword));
    Node->IgnoreWhere = true;
    try {
        Node->TreeViewUI_ExpandNode(false);
    } catch (...) {
        Node->IgnoreWhere = false;
        throw;
    }
    Node->IgnoreWhere = false;
    return Node;
}

// Keys of section "Params": Expand ("true"), ObjectType (0 database or project, 1 object, 2 measuring point),
// Database, Username, Password, ObjectID (project id in characters 1 to 6, object number in 7 to 10; a measuring
// point's key whole), ParentNode ("Project", "ProjectQueries", "Database", "DatabaseQueries") and Query (the caption
// of a query node below the parent).
TQOM_Elementar* TQOMDB_Databases::COM_SelectObject(const QString& AParams) {
    TExtMemIniFile Ini;
    Ini.SetStringsFromString(AParams);
    const QString Section = QStringLiteral("Params");
    const bool Expand =
        SameText(Ini.ReadString(Section, QStringLiteral("Expand"), QStringLiteral("true")), QStringLiteral("true"));
    const int ObjectType = Ini.ReadInteger(Section, QStringLiteral("ObjectType"), 0);
    const QString DatabaseName = Ini.ReadString(Section, QStringLiteral("Database"), QString());
    const QString ParentNode = Ini.ReadString(Section, QStringLiteral("ParentNode"), QString());
    const QString ObjectID = Ini.ReadString(Section, QStringLiteral("ObjectID"), QString());

    if (ObjectType == 0 && !Expand) {
        TQOMDB_Database* Node = FindDatabaseByName(DatabaseName);
        if (Node) Node->TreeViewUI_SelectNode();
        return Node;
    }
    TQOMDB_Database* Node =
        COM_OpenDatabase(DatabaseName, Ini.ReadString(Section, QStringLiteral("Username"), QString()),
                         Ini.ReadString(Section, QStringLiteral("Password"), QString()));
    const bool ProjectParent =
        SameText(ParentNode, QStringLiteral("Project")) || SameText(ParentNode, QStringLiteral("ProjectQueries"));
    TQOMDB_Project* Project = nullptr;
    if (ProjectParent) {
        try {
            Project = Node->ProjektNeeded(ObjectID.left(6));
        } catch (...) {
            AutomationErrorCode = 6;
            throw;
        }
    }
    if (ObjectType == 0) {
        if (SameText(ParentNode, QStringLiteral("Database"))) {
            SelectTarget(*Node);
            return Node;
        }
        if (Project && SameText(ParentNode, QStringLiteral("Project"))) {
            SelectTarget(*Project);
            return Project;
        }
        RaiseObjectNotFound(ParentNode);
    }
    if (ObjectType == 1 || ObjectType == 2) {
        TQOM_Elementar* Target = nullptr;
        bool ExpandBefore = false;
        try {
            Target = FindAutomationTarget(*Node, Project, ObjectType == 2, ParentNode,
                                          Ini.ReadString(Section, QStringLiteral("Query"), QString()), ObjectID, Expand,
                                          ExpandBefore);
        } catch (...) {
            AutomationErrorCode = 7;
            throw;
        }
        SelectTarget(*Target);
        if (Expand && !ExpandBefore) Target->TreeViewUI_ExpandNode(false);
        return Target;
    }
    RaiseObjectNotFound(QString::number(ObjectType));
}

TQOMDB_Project* TQOMDB_Databases::SearchProjektKnoten(const QString& AProjectID) const {
    for (int i = 0; i < Count(); ++i)
        if (auto* Node = dynamic_cast<TQOMDB_Database*>(At(i)))
            if (TQOMDB_Project* Project = Node->SearchProjektKnoten(AProjectID)) return Project;
    return nullptr;
}

void TQOMDB_Databases::ProjectOpenEvent(const QString& AProjectID) {
    TQOMDB_Project* Node = SearchProjektKnoten(AProjectID);
    if (!Node) return;
    Node->TreeViewUI_RefreshImage();
    if (Node->TreeViewUI_NodeIsSelected() && ApplicationMainForm)
        PostMessage(ApplicationMainForm, QuarvoMQ3Message(), 6, 0);
}

TQClass_DatabaseProject* TQOMDB_Databases::OpenPrjStringParams(const QString& ADatabaseName,
                                                               const QString& AProjectID) {
    TQOMDB_Database* Node = FindDatabaseByName(ADatabaseName);
    if (!Node) throw EQuarvoError::CreateResFmt(2465, {ADatabaseName});
    Node->TreeViewUI_ExpandNode(false);
    Node->ProjektNeeded(AProjectID);
    TQClass_DatabaseProject* Project =
        QuarvoApplication ? QuarvoApplication->Databases()->FindProject(ADatabaseName, AProjectID) : nullptr;
    if (!Project) throw EQuarvoError::CreateResFmt(2466, {AProjectID});
    return Project;
}

} // namespace quarvo
