#include "database/object/RegisterClassIds_database.h"

#include "core/TQ_ClassRegistry.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_PrjDefItems.h"

namespace quarvo {

void RegisterClassIds_database() {
    RegisterQuarvoClass(TQClass_Database::Class(), 1066);
    RegisterQuarvoClass(TQClass_DatabaseProject::Class(), 1071);
    RegisterQuarvoClass(TQClass_DatabaseProjectsCache::Class(), 1180);
    RegisterQuarvoClass(TQClass_PrjDefItems::Class(), 1448);
    RegisterQuarvoClass(TQClass_PrjDefItem::Class(), 1449);
}

} // namespace quarvo
