#include "admin/RegisterClassIds_admin.h"

#include "admin/TQClass_QuarvoDeveloperDocumentation.h"
#include "admin/TQFRM_PDF_Settings.h"
#include "admin/frames/TQFRM_UGL_Borehole.h"
#include "admin/frames/TQFRM_UGL_GroundType.h"
#include "admin/frames/TQFRM_UGL_Layer.h"
#include "admin/frames/TQFRM_InputPropertiesValues.h"
#include "admin/frames/TQFRM_InputPropertyValue.h"
#include "admin/commands/DatabaseFunctions.h"
#include "admin/commands/Meth_DatabaseAddObjects.h"
#include "admin/commands/Meth_DatabaseConfig.h"
#include "admin/update/TMethOnlineUpdate.h"
#include "admin/update/TQfrm_ObjectTypeUpdates.h"
#include "core/TQ_ClassRegistry.h"
#include "admin/dialogs/EditConnectionStringDialog.h"
#include "admin/dialogs/TQDOLoginDialog.h"
#include "admin/frames/TQFRM_DatabaseSettings.h"
#include "admin/frames/TQFRM_FieldDefs_LocStrs.h"
#include "admin/frames/TQFRM_FieldDependency.h"
#include "admin/frames/TQFRM_UserRestrictions.h"
#include "admin/frames/TQFRM_UsersAndGroups.h"
#include "database/TQDODatabase.h"
#include "shell/TQuarvoUIHandler.h"

namespace quarvo {

void RegisterClassIds_admin() {
    RegisterPropertyFrameClass(TQFRM_PDF_Settings::Class());
    // the ground-description entry frames
    RegisterPropertyFrameClass(TQFRM_UGL_Borehole::Class());
    RegisterPropertyFrameClass(TQFRM_UGL_Layer::Class());
    RegisterPropertyFrameClass(TQFRM_UGL_GroundType::Class());
    // the input values of the analyses
    RegisterPropertyFrameClass(TQFRM_InputPropertiesValues::Class());
    RegisterPropertyFrameClass(TQFRM_InputPropertyValue::Class());
    RegisterDatabaseFunctionClasses();
    RegisterDatabaseConfigClass();
    RegisterDatabaseAddObjectsClass();
    // the developer documentation of the persisted classes
    RegisterQuarvoClass(TQClass_QuarvoPropertyDescription::Class(), 1036);
    RegisterQuarvoClass(TQClass_QuarvoPropertyDescriptions::Class(), 1037);
    RegisterQuarvoClass(TQClass_QuarvoClassDescription::Class(), 1038);
    RegisterQuarvoClass(TQClass_QuarvoClassDescriptions::Class(), 1039);
    RegisterQuarvoClass(TQClass_QuarvoClassDescriptionRef::Class(), 1040);
    RegisterQuarvoClass(TQClass_QuarvoSubClassDescriptions::Class(), 1121);
    RegisterQuarvoClass(TQClass_QuarvoDeveloperDocumentation::Class(), 1122);
    // the online update window and its object-type updates
    RegisterOnlineUpdateClass();
    RegisterPropertyFrameClass(TQfrm_ObjectTypeUpdates::Class());
    // the database settings, login, users and groups, restrictions and field-definition pages
    QuarvoUIHandlerHooks().DatabaseLoginDialog = ExecuteDatabaseLoginDialog;
    QDOConnectionEditor = EditConnectionStringDialog;
    RegisterPropertyFrameClass(TQFRM_DatabaseSettings::Class());
    RegisterPropertyFrameClass(TQFRM_DatabaseSettingsDocuments::Class());
    RegisterPropertyFrameClass(TQFRM_DatabaseSettingsDocType::Class());
    RegisterPropertyFrameClass(TQFRM_User::Class());
    RegisterPropertyFrameClass(TQFRM_UserGroup::Class());
    RegisterPropertyFrameClass(TQFRM_UserRestrictions::Class());
    RegisterPropertyFrameClass(TQFRM_FieldDependencyDef::Class());
    RegisterPropertyFrameClass(TQFRM_FieldDependency::Class());
    RegisterPropertyFrameClass(TQFRM_FieldDefs_LocStrs::Class());
}

} // namespace quarvo
