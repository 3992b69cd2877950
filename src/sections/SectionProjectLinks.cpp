/*
 * Re-targets a document's project entries after a move and finds the definitions from which field
 * names are listed. Both jobs work on a caller's project list and reach the databases through the
 * global QuarvoApplication, which may be null, so each use tests it first.
 */
#include "sections/SectionProjectLinks.h"

#include "config/TQClass_ProjectParams.h"
#include "database/TQDODatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/StringList.h"

namespace quarvo {

bool ChangeLinkedProjects(TQClass_ProjectList& AProjects, const TQClass_DocumentLinksChangeInfo& AInfo) {
    if (AInfo.SrcProjectID().isEmpty() || AInfo.DstProjectID().isEmpty()) {
        // With one id missing there is no project to match, so only the database name changes;
        // false tells the caller to leave its objects' project ids alone.
        AProjects.ChangeDatabaseName(AInfo.DstDatabasename());
        return false;
    }
    for (int i = 0; i < AProjects.Count(); ++i) {
        TQClass_ProjectParams* project = AProjects.Project(i);
        // The loop goes on after a match, so a project id listed twice is changed in both entries.
        if (!project || project->PrjID() != AInfo.SrcProjectID()) continue;
        if (TQClass_Databases* databases = QuarvoApplication ? QuarvoApplication->GetDatabases() : nullptr) {
            databases->ChangeProjectParams(AInfo.DstDatabasename(), AInfo.DstProjectID(), *project);
        } else {
            project->SetPrjDatabaseName(AInfo.DstDatabasename());
            project->SetPrjID(AInfo.DstProjectID());
        }
    }
    return true;
}

const TQClass_ObjectTypeDefinitions* FirstProjectDefinitions(const TQClass_ProjectList& AProjects) {
    const TQClass_ProjectParams* first = AProjects.Count() > 0 ? AProjects.Project(0) : nullptr;
    const TQClass_Databases* databases = QuarvoApplication ? QuarvoApplication->GetDatabases() : nullptr;
    const TQClass_Database* database = first && databases ? databases->FindDataBase(first->PrjDatabaseName()) : nullptr;
    // Definitions are handed out only while the database is open; one that is merely registered
    // counts as none.
    if (!database || !database->QDODatabase() || !database->QDODatabase()->IsOpen()) return nullptr;
    return database->ObjectTypeDefinitions();
}

void GetProjectsGenDataFieldNames(const TQClass_ProjectList& AProjects, TStringList& AList) {
    const TQClass_ObjectTypeDefinitions* definitions = FirstProjectDefinitions(AProjects);
    // AList keeps what it already held when there are no definitions.
    if (!definitions) return;
    TLTO_TabSet tables;
    tables.Include(1);
    definitions->GetFieldNamesExt(QString(), tables, AList, {}, -1);
}

} // namespace quarvo
