/*
 * Gives an opened project its parameters and queries, and hands out project ids and object
 * numbers. The project keeps no pointer to its database but looks for it along the parent chain,
 * and returns -1, an empty string or the name from the parameters when there is none. Allocation
 * runs from OBJECT_InsertWithFreeID through OBJECT_GetFreeID to the connection's query for a free
 * LOCID in LOC_LOCREG. A further project id goes into id lists held in memory, so a rollback must
 * take it out there too, and it finds the lists again by id.
 */
#include "database/object/TQClass_DatabaseProject.h"

#include "core/TQClass_StringList.h"
#include "database/object/TQClass_Database.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DatabaseProject)
QUARVO_CLASS_IMPL(TQClass_DatabaseProjectsCache)

// ---------------------------------------------------------------------------------------------------------------
// An opened project

TQClass_DatabaseProject::~TQClass_DatabaseProject() = default;

void TQClass_DatabaseProject::InitProperties() {
    inherited::InitProperties();
    // ProjectParams() reads this object back by the same index 1, so the two must change together.
    InitQuarvoClass(TQClass_ProjectParams::Class(), 1);
}

void TQClass_DatabaseProject::InitRuntime() {
    inherited::InitRuntime();
    FProjectQueries = CreateRuntime<TQClass_PrjDefItems>(this);
}

TQClass_ProjectParams* TQClass_DatabaseProject::ProjectParams() const {
    return GetObjectAs<TQClass_ProjectParams>(1);
}

TQClass_Database* TQClass_DatabaseProject::Database() const {
    for (TQ_Quarvo* parent = ParentQuarvo; parent; parent = parent->ParentQuarvo)
        if (auto* database = dynamic_cast<TQClass_Database*>(parent)) return database;
    return nullptr;
}

QString TQClass_DatabaseProject::DatabaseName() const {
    const TQClass_Database* database = Database();
    return database ? database->DatabaseName() : ProjectParams()->PrjDatabaseName();
}

QString TQClass_DatabaseProject::PROJECT_CreateString(bool& HasName) const {
    const TQClass_ProjectParams& params = *ProjectParams();
    HasName = !params.PrjName().isEmpty();
    // Database DB1, id P01 and name Bridge give "1,DB1,P01,Bridge"; an empty name keeps its comma,
    // while an empty alias adds none.
    QString text = QStringLiteral("1,") + DatabaseName() + QLatin1Char(',') + params.PrjID() + QLatin1Char(',') +
                   params.PrjName();
    if (!params.PrjAlias().isEmpty()) text += QLatin1Char(',') + params.PrjAlias();
    return text;
}

QString TQClass_DatabaseProject::PROJECT_GeneratePrjID() {
    const TQClass_Database* database = Database();
    if (!database) return QString();
    const QString id = database->PRJMAN_GeneratePrjID();
    ProjectParams()->SetPrjID(id);
    return id;
}

int TQClass_DatabaseProject::OBJECT_GetFirstFreeID() const {
    const TQClass_Database* database = Database();
    if (!database) return -1;
    TQDOBASDatabase& connection = database->Connection();
    return connection.GetFreeID(connection.QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG")), QStringLiteral("LOCID"),
                                TQDOBASDatabase::SQL_GetProjectIDCondition(ProjectParams()->PrjID()));
}

int TQClass_DatabaseProject::OBJECT_GetFreeID(QString& APrjID) {
    TQClass_Database* database = Database();
    if (!database) return -1;
    TQDOBASDatabase& connection = database->Connection();
    const QString table = connection.QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG"));
    const TQClass_StringList& ids = *ProjectParams()->PrjIDs();
    // List order decides: if the first id yields 9999 and the second 17, the second id is returned
    // with 17.
    for (int i = 0; i < ids.Count(); ++i) {
        const QString id = ids.GetString(i);
        const int number =
            connection.GetFreeID(table, QStringLiteral("LOCID"), TQDOBASDatabase::SQL_GetProjectIDCondition(id));
        if (number > 0 && number < 9999) {
            APrjID = id;
            return number;
        }
    }
    // Saved before APrjID is overwritten, because the project list is searched by the incoming id.
    const QString previous = APrjID;
    const QString ownID = ProjectParams()->PrjID();
    APrjID = database->PRJMAN_GeneratePrjID();
    ProjectParams()->PrjIDs()->AddString(APrjID);
    // The listed parameters can be this project's own object; the pointer comparison then prevents
    // adding the id twice.
    if (TQClass_ProjectParams* listed = database->ProjectList()->FindProjectParams(previous))
        if (listed != ProjectParams()) listed->PrjIDs()->AddString(APrjID);
    // the id joins the lists with the unit that takes it: a rollback (a retry of the free-id writer too) takes it
    // out again
    connection.QDO_OnRollback(QStringLiteral("PRJIDS:") + APrjID, [database, ownID, previous, id = APrjID] {
        // The project is looked up by id instead of captured, since it may have been closed and
        // freed before the rollback runs.
        if (TQClass_DatabaseProject* project = database->DatabaseProjectsCache()->FindProject(ownID))
            project->ProjectParams()->PrjIDs()->DeleteString(id, false);
        if (TQClass_ProjectParams* listed = database->ProjectList()->FindProjectParams(previous))
            listed->PrjIDs()->DeleteString(id, false);
    });
    return 1;
}

int TQClass_DatabaseProject::OBJECT_InsertWithFreeID(
    QString& APrjID, const std::function<void(const QString& APrjID, int ALocID)>& AInsert) {
    TQClass_Database* database = Database();
    if (!database) return -1;
    TQDOBASDatabase& connection = database->Connection();
    int number = -1;
    const QString incoming = APrjID;
    connection.QDO_FreeIDWrite(connection.QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG")), [&] {
        // Each attempt starts from the caller's id; otherwise a retry would search the project
        // list with the id that the previous attempt chose.
        APrjID = incoming;
        number = OBJECT_GetFreeID(APrjID);
        AInsert(APrjID, number);
    });
    return number;
}

// ---------------------------------------------------------------------------------------------------------------
// The opened projects

void TQClass_DatabaseProjectsCache::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_DatabaseProject::Class());
}

void TQClass_DatabaseProjectsCache::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_DatabaseProject::Class();
}

TQClass_DatabaseProject* TQClass_DatabaseProjectsCache::Project(int AIndex) const {
    return dynamic_cast<TQClass_DatabaseProject*>(CollectionItemClass(AIndex));
}

TQClass_DatabaseProject* TQClass_DatabaseProjectsCache::FindProject(const QString& APrjID) const {
    // An entry that fails the cast in Project() yields null and is skipped.
    for (int i = 0; i < Count(); ++i)
        if (TQClass_DatabaseProject* project = Project(i); project && project->PROJECT_HasPrjID(APrjID))
            return project;
    return nullptr;
}

} // namespace quarvo
