#include "database/object/RegisterClassIds_database.h"

#include "core/TQ_ClassRegistry.h"
#include "database/object/TQClass_Database.h"

namespace quarvo {

void RegisterClassIds_database() {
    RegisterQuarvoClass(TQClass_Database::Class(), 1066);
    RegisterQuarvoClass(TQClass_DatabaseProject::Class(), 1071);
    RegisterQuarvoClass(TQClass_DatabaseProjectsCache::Class(), 1180);
}

} // namespace quarvo
