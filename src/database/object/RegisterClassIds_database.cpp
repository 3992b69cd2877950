#include "database/object/RegisterClassIds_database.h"

#include "core/TQ_ClassRegistry.h"
#include "database/object/TQClass_Database.h"

namespace quarvo {

void RegisterClassIds_database() {
    RegisterQuarvoClass(TQClass_Database::Class(), 1066);
}

} // namespace quarvo
