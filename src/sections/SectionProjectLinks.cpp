#include "sections/SectionProjectLinks.h"

#include "config/TQClass_ProjectParams.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_QuarvoApplication.h"

namespace quarvo {

bool ChangeLinkedProjects(TQClass_ProjectList& AProjects, const TQClass_DocumentLinksChangeInfo& AInfo) {
    if (AInfo.SrcProjectID().isEmpty() || AInfo.DstProjectID().isEmpty()) {
        AProjects.ChangeDatabaseName(AInfo.DstDatabasename());
        return false;
    }
    for (int i = 0; i < AProjects.Count(); ++i) {
        TQClass_ProjectParams* project = AProjects.Project(i);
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

} // namespace quarvo
