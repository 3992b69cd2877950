#include "admin/RegisterClassIds_admin.h"

#include "admin/TQFRM_PDF_Settings.h"
#include "admin/commands/DatabaseFunctions.h"
#include "admin/commands/Meth_DatabaseAddObjects.h"
#include "admin/commands/Meth_DatabaseConfig.h"

namespace quarvo {

void RegisterClassIds_admin() {
    RegisterPropertyFrameClass(TQFRM_PDF_Settings::Class());
    RegisterDatabaseFunctionClasses();
    RegisterDatabaseConfigClass();
    RegisterDatabaseAddObjectsClass();
}

} // namespace quarvo
