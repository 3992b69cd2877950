/*
 * Enters the numbers of the database classes in the class registry and binds the hooks through
 * which other code creates and frees the application object or has project parameters changed. The
 * hooks share the global pointer QuarvoApplication, which owns the object.
 */
#include "database/object/RegisterClassIds_database.h"

#include "core/TQ_ClassRegistry.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_ObjectDetails.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "queries/objectqueries/TQClass_QQQuery.h"

namespace quarvo {

void RegisterClassIds_database() {
    RegisterQuarvoClass(TQClass_SystemConfiguration::Class(), 1064);
    RegisterQuarvoClass(TQClass_QuarvoApplication::Class(), 1065);
    RegisterQuarvoClass(TQClass_Databases::Class(), 1067);
    RegisterQuarvoClass(TQClass_Database::Class(), 1066);
    RegisterQuarvoClass(TQClass_DatabaseProject::Class(), 1071);
    RegisterQuarvoClass(TQClass_DatabaseProjectsCache::Class(), 1180);
    RegisterQuarvoClass(TQClass_PrjDefItems::Class(), 1448);
    RegisterQuarvoClass(TQClass_PrjDefItem::Class(), 1449);
    RegisterQuarvoClass(TQClass_DocumentStructureNode::Class(), 944);
    RegisterQuarvoClass(TQClass_DocumentStructureNodes::Class(), 945);
    RegisterQuarvoClass(TQClass_DocumentStructure::Class(), 946);
    RegisterQuarvoClass(TQClass_DocumentLinksChangeInfo::Class(), 821);
    RegisterQuarvoClass(TQClass_ObjectDetails::Class(), 876);

    // The application object is one of the global roots.
    SystemLibraryHooks()[TSystemLibraryHook::slh_CreateApplication] = [] {
        // Deleting a null pointer does nothing, so the hook serves the first creation as well as a
        // replacement.
        delete QuarvoApplication;
        // The smart pointer gives up its ownership here; from now on the object lives until one of
        // the two hooks deletes it.
        QuarvoApplication = CreateRoot<TQClass_QuarvoApplication>().release();
    };
    SystemLibraryHooks()[TSystemLibraryHook::slh_FreeApplication] = [] {
        delete QuarvoApplication;
        // The null pointer makes a second call harmless and tells the parameter hook below that
        // there is no application.
        QuarvoApplication = nullptr;
    };
    // A group moved to another database and project takes that project's parameters.
    ChangeProjectParamsHook = [](const QString& ADatabaseName, const QString& AProjectID,
                                 TQClass_ProjectParams& AParams) {
        // Without an application or its database list the parameters stay as they came.
        if (QuarvoApplication && QuarvoApplication->Databases())
            QuarvoApplication->Databases()->ChangeProjectParams(ADatabaseName, AProjectID, AParams);
    };
}

} // namespace quarvo
