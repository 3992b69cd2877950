// The projects of TQClass_Database: adding, opening, closing and creating projects, the objects of a project, the
// workflow information of the customer-specific project creation, and the rights a project gives.
#include "database/object/TQClass_Database.h"

#include "base/EQuarvoError.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_StringList.h"
#include "database/QDO_SQLText.h"
#include "database/QuarvoMemTable.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/TQAction.h"
#include "runtime/ui/TQuarvoUIBridge.h"

#include <QSqlRecord>

namespace quarvo {

namespace {

// The busy window of one project operation, stopped on every path.
class ProjectProgress {
public:
    // QAction may be null, in which case no window is shown; the destructor repeats the test. An
    // instance declared inside a try block is destroyed before the matching catch block runs, so
    // the window is already stopped when the error is raised again.
    ProjectProgress(quint16 ACaption, int AMax, quint16 AAction) {
        if (!QAction) return;
        QAction->Start(ACaption, AMax);
        QAction->SetActionRes(AAction);
    }
    ~ProjectProgress() {
        if (QAction) QAction->Stop();
    }
};

} // namespace

TQClass_DatabaseProjectsCache* TQClass_Database::DatabaseProjectsCache() const {
    return GetObjectAs<TQClass_DatabaseProjectsCache>(4);
}

// ---------------------------------------------------------------------------------------------------------------
// Opened projects

TQClass_DatabaseProject* TQClass_Database::PROJECT_Add() {
    // The new entry is in the cache from here on, but it has no id yet and nothing is loaded. A
    // caller that fails afterwards has to take it out again with PROJECT_Close, as PROJECT_Needed
    // does.
    auto* project = DatabaseProjectsCache()->AddClassToCollection<TQClass_DatabaseProject>();
    project->ProjectParams()->SetPrjDatabaseName(DatabaseName());
    return project;
}

TQClass_DatabaseProject* TQClass_Database::PROJECT_Add(const QString& ProjectID) {
    TQClass_DatabaseProject* project = PROJECT_Add();
    project->ProjectParams()->SetPrjID(ProjectID);
    return project;
}

// Loads a project that PROJECT_Add has already put in the cache. A failure leaves the entry there;
// removing it is up to the caller.
void TQClass_Database::PROJECT_Open(TQClass_DatabaseProject& Project) {
    const TQClass_ProjectParams& params = *Project.ProjectParams();
    try {
        ProjectProgress progress(2319, 2, 2124);
        PROJECT_LoadOpenedProject(Project);
        if (Connection().ProjectCreateProcMERAX_WFM()) {
            try {
                // The method called here wraps and rethrows its errors. The inner catch keeps them
                // from reaching the outer one, which would report the whole opening as failed.
                PROJECT_GetMERAX_WFM_Info(*Project.ProjectParams());
            } catch (const std::exception&) {
                // Opening goes on without the workflow information.
            }
        }
    } catch (const std::exception& E) {
        // The pointer form of dynamic_cast gives null for exceptions of other classes, so those
        // take message 1995; only an EQuarvoError with code 1881 selects 1996.
        const auto* error = dynamic_cast<const EQuarvoError*>(&E);
        ReRaiseWithMessageRes(E, 2, error && error->QDError() == 1881 ? 1996 : 1995,
                              {params.PrjID(), params.PrjName()}, TQuarvoErrorCategorie::EC_Unknown, -1);
    }
}

// An id that is not in the cache is ignored, so closing twice by id does no harm.
void TQClass_Database::PROJECT_Close(const QString& ProjectID) {
    if (TQClass_DatabaseProject* project = DatabaseProjectsCache()->FindProject(ProjectID)) PROJECT_Close(*project);
}

// The project must not be used after this call, and neither may pointers to it that PROJECT_Needed
// handed out earlier.
void TQClass_Database::PROJECT_Close(TQClass_DatabaseProject& DatabaseProject) {
    DatabaseProjectsCache()->FreeCollectionItem(&DatabaseProject);
}

void TQClass_Database::PROJECT_CloseAll() {
    DatabaseProjectsCache()->FreeAll();
}

// A project is opened once per id. For one found in the cache the caller's parameters stay as they
// are: neither the copy back of the enhanced parameters nor the UI notification below takes place.
TQClass_DatabaseProject* TQClass_Database::PROJECT_Needed(TQClass_ProjectParams& AProjectParams) {
    if (TQClass_DatabaseProject* project = DatabaseProjectsCache()->FindProject(AProjectParams.PrjID())) return project;
    TQClass_DatabaseProject* project = PROJECT_Add();
    try {
        project->ProjectParams()->AssignClass(&AProjectParams);
        // AssignClass has just replaced the parameters that PROJECT_Add prepared, so the name of
        // this database is set once more over whatever the caller's object carried.
        project->ProjectParams()->SetPrjDatabaseName(DatabaseName());
        PROJECT_Open(*project);
        // The caller's parameters receive the workflow information that the open read.
        if (AProjectParams.EnhancedProjectParams()->Count() == 0)
            AProjectParams.EnhancedProjectParams()->AssignClass(project->ProjectParams()->EnhancedProjectParams());
        // The hook runs inside the try block: if it throws, the project is closed again and the
        // caller gets the exception instead of a pointer.
        if (QuarvoUIBridge().UIOnProjectOpen) QuarvoUIBridge().UIOnProjectOpen(project->DatabaseProject_ProjectID());
    } catch (...) {
        PROJECT_Close(*project);
        throw;
    }
    return project;
}

TQClass_DatabaseProject* TQClass_Database::PROJECT_Needed(const QString& ProjectID) {
    auto params = CreateRoot<TQClass_ProjectParams>();
    // An id missing from the project list still goes on, with parameters that hold nothing but the
    // id. The object lives only for this call; the project keeps the copy made when it is opened.
    if (const TQClass_ProjectParams* listed = ProjectList()->FindProjectParams(ProjectID)) params->AssignClass(listed);
    params->SetPrjID(ProjectID);
    return PROJECT_Needed(*params);
}

QString TQClass_Database::PROJECT_ProjectGUID(const QString& APrjID) const {
    return ProjectList()->FindProjectGUID(APrjID);
}

// The register rows are selected by the project's GUID, not its id, so the id is translated
// through the project list first.
void TQClass_Database::PROJECT_GetLocationList(const QString& APrjID, TQClass_Table& ALocationList) {
    TQDOBASDatabase& connection = Connection();
    connection.ReadUnstructuredTableData(connection.QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG")),
                                         QStringLiteral("LOCID,LOCTYPE,LONGNAME,PRJ_ID"),
                                         TQDOBASDatabase::SQL_GetProjectGUIDCondition(PROJECT_ProjectGUID(APrjID)),
                                         QStringLiteral("LOCID"), false, ALocationList, {});
}

void TQClass_Database::PROJECT_LoadOpenedProject(TQClass_DatabaseProject& Project) {
    const TQClass_ProjectParams& params = *Project.ProjectParams();
    // Default and stored queries share one collection, with the defaults entered first. On a
    // connection type for which QUERY_LoadInfo reads nothing, the project has its default queries
    // only.
    QUERY_AddProjectDefaultQueries(params.PrjID(), *Project.ProjectQueries());
    QUERY_LoadInfo(params.PrjID(), {}, *Project.ProjectQueries());
    // The project's register rows are read when an object's row is first needed (OBJECT_LOCRegistryItemNeeded),
    // not here: a tree that only lists the objects reads none of them.
}

bool TQClass_Database::QUERY_CheckAddGroupLocationObject(TQClass_QQQuery& AQQQuery, const QString& AProjectID,
                                                        int AObjectID, const QString& AName) {
    TQClass_QQResult& result = *AQQQuery.QueryResult();
    // False means the object was already in the result and nothing changed; true means it was
    // added.
    if (result.Objects()->FindLocationObject(AProjectID, AObjectID)) return false;
    // This may open the project and can throw. It comes before the first change to the result, so
    // a failure leaves the result untouched.
    const TQClass_DatabaseProject* project = PROJECT_Needed(AProjectID);
    result.CheckAddProject(*project->ProjectParams());
    result.Objects()->AddLocationObject(AProjectID, AObjectID, AName);
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Creating a project

void TQClass_Database::PROJECT_Create(TQClass_ProjectParams& ProjectParams) {
    try {
        ProjectProgress progress(2365, 3, 2002);
        // The generated id goes into the caller's object and stays there even if the creation
        // fails. It is only a proposal: the check inside the write unit decides, and it must
        // refuse by throwing, as its return value is not used.
        if (ProjectParams.PrjID().isEmpty()) ProjectParams.SetPrjID(PRJMAN_GeneratePrjID());
        // Check and insert as one unit: two users creating the same id get one row and one refusal.
        Connection().QDO_FreeIDWrite(QStringLiteral("LOCPRMGR"), [&] {
            PRJMAN_PrjIdExist(ProjectParams.PrjID());
            PRJMAN_HandleProjectParams(TExeCmdAction::tecmd_insert, ProjectParams);
        });
        // Reached only after the row is written, so a refused project does not appear in the list.
        // The list gets its own copy, independent of the caller's object.
        ProjectList()->AddClassCopyToCollection(&ProjectParams);
        FProjectManager->Initialize(FQDODatabase.get());
    } catch (const std::exception& E) {
        ReRaiseWithMessageRes(E, 2, 1990, {ProjectParams.PrjID(), ProjectParams.PrjName()},
                              TQuarvoErrorCategorie::EC_Unknown, -1);
    }
}

void TQClass_Database::PROJECT_GetMERAX_WFM_Info(TQClass_ProjectParams& ProjectParams) {
    ProjectParams.EnhancedProjectParams()->SetText(QString());
    const QString alias = ProjectParams.PrjAlias();
    try {
        const TQClass_QuarvoConfigSpecialFunctions* settings =
            QuarvoConfig ? QuarvoConfig->GetConfigSpecialFunctions() : nullptr;
        if (!settings) throw EQuarvoError::CreateStr(QStringLiteral("IERR:QDBNOCONFIG"));
        // A separate connection, local to this method; the project database's own connection is
        // not involved.
        TQDOBASDatabase workflow(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("QUARVO_WFMDB"));
        // The connection string is a secret: it goes to the driver only and reaches no message.
        workflow.QDO_OpenConnection(settings->MERAX_WFM_FireDACConnection, QString(), true);
        TQuarvoMemTable result;
        // The alias is bound as :W0, while the procedure name is part of the statement text and
        // therefore passes through QDO_SQLName.
        result.ReadFullTable(
            QDO_SQLText(QStringLiteral("exec ") + QDO_SQLName(settings->MERAX_WFM_Procedure) + QStringLiteral(" :W0"),
                        {alias}),
            workflow);
        if (result.RecordCount() == 0) throw EQuarvoError::CreateResFmt(4138, {alias});
        const QSqlRecord& row = result.Record(0);
        // Only the first row counts, and its column 0 is skipped: a row of four columns gives
        // three lines. Blank columns are added too, so column 2 stays the second line.
        for (int field = 1; field < row.count(); ++field)
            ProjectParams.EnhancedProjectParams()->AddString(TrimRight(row.value(field).toString()));
        workflow.QDO_CloseDataBase();
    } catch (const std::exception& E) {
        ReRaiseWithMessageRes(E, 2, 4137, {alias}, TQuarvoErrorCategorie::EC_Unknown, -1);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Rights of a project

bool TQClass_Database::PROJECT_IsReadOnly(const QString& AProjectID) const {
    // The state of the database outweighs the project's own flag. Here and in the checks below, a
    // project missing from the list adds no restriction of its own.
    if (INFO_StateIsReadOnly() || INFO_StateQueriesOnly()) return true;
    const TQClass_ProjectParams* params = ProjectList()->FindProjectParams(AProjectID);
    return params && params->IsReadOnly();
}

bool TQClass_Database::PROJECT_CanExportObjects(const QString& AProjectID) const {
    const TQClass_ProjectParams* params = ProjectList()->FindProjectParams(AProjectID);
    // No state of the database is asked, so objects can be exported from a read-only database as
    // well.
    return !params || !params->NoObjectExport();
}

bool TQClass_Database::PROJECT_CanAddObjects(const QString& AProjectID) const {
    if (INFO_StateIsReadOnly() || !INFO_AllowAddObject()) return false;
    const TQClass_ProjectParams* params = ProjectList()->FindProjectParams(AProjectID);
    // Insertion and deletion have separate project flags; a project may forbid one and permit the
    // other. Read-only blocks both.
    return !params || (!params->IsReadOnly() && !params->NoObjectInsert());
}

bool TQClass_Database::PROJECT_CanImportObjects(const QString& AProjectID) const {
    return PROJECT_CanAddObjects(AProjectID);
}

bool TQClass_Database::PROJECT_CanDeleteObjects(const QString& AProjectID) const {
    if (INFO_StateIsReadOnly() || !INFO_AllowDeleteObject()) return false;
    const TQClass_ProjectParams* params = ProjectList()->FindProjectParams(AProjectID);
    return !params || (!params->IsReadOnly() && !params->NoObjectDelete());
}

bool TQClass_Database::PROJECT_CanEditMesData(const QString& AProjectID) const {
    // These conditions are the exact opposite of PROJECT_IsReadOnly; a change to one belongs in
    // the other.
    if (INFO_StateIsReadOnly() || INFO_StateQueriesOnly()) return false;
    const TQClass_ProjectParams* params = ProjectList()->FindProjectParams(AProjectID);
    return !params || !params->IsReadOnly();
}

bool TQClass_Database::PROJECT_CanEditDocuments(const QString& AProjectID) const {
    // Documents follow their own database-wide switch instead of the two states asked for
    // measuring data.
    if (INFO_DocumentsReadOnly()) return false;
    const TQClass_ProjectParams* params = ProjectList()->FindProjectParams(AProjectID);
    return !params || !params->IsReadOnly();
}

bool TQClass_Database::PROJECT_CanEditQueries(const QString& AProjectID) const {
    // The queries-only state does not count here: in it queries remain editable, although
    // PROJECT_IsReadOnly reports the project as read-only.
    if (INFO_StateIsReadOnly()) return false;
    const TQClass_ProjectParams* params = ProjectList()->FindProjectParams(AProjectID);
    return !params || (!params->IsReadOnly() && !params->QueryReadOnly());
}

} // namespace quarvo
