#include "config/RegisterClassIds_config.h"

#include "base/QuarvoRootPath.h"
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_DatabaseSettingsDocuments.h"
#include "config/TQClass_DataseqCalculations.h"
#include "config/TQClass_ProjectParams.h"
#include "config/TQClass_QuarvoConfig.h"
#include "config/TQClass_Updates.h"
#include "config/TQClass_UserRights.h"
#include "config/TQClass_UsersAndGroups.h"
#include "core/TQ_ClassRegistry.h"

namespace quarvo {

namespace {

// The root-path functions of base/ read the system settings of the global configuration through this.
bool ReadGlobalSystemSettings(TQuarvoSystemSettings& ASettings) {
    if (!QuarvoConfig) return false;
    const TQClass_QuarvoConfigSystem* system = QuarvoConfig->GetConfigSystem();
    ASettings.ProgramDataFolder = system->ProgramDataFolder();
    ASettings.LongHelpShortCut = system->LongHelpShortCut;
    ASettings.SyslibFolder = system->SyslibFolder;
    ASettings.UserInterfaceEffects = system->UserInterfaceEffects;
    return true;
}

} // namespace

void RegisterClassIds_config() {
    QuarvoSystemSettingsReader = &ReadGlobalSystemSettings;
    RegisterQuarvoClass(TQClass_ProjectParams::Class(), 139);
    RegisterQuarvoClass(TQClass_ProjectList::Class(), 215);
    RegisterQuarvoClass(TQClass_UserRight::Class(), 421);
    RegisterQuarvoClass(TQClass_UserRights::Class(), 422);
    RegisterQuarvoClass(TQClass_QuarvoConfig::Class(), 731);
    RegisterQuarvoClass(TQClass_QuarvoConfigSystem::Class(), 732);
    RegisterQuarvoClass(TQClass_QuarvoConfigSpecialFunctions::Class(), 733);
    RegisterQuarvoClass(TQClass_QuarvoConfigDatabase::Class(), 734);
    RegisterQuarvoClass(TQClass_DataseqCalculation::Class(), 881);
    RegisterQuarvoClass(TQClass_DataseqCalculations::Class(), 882);
    RegisterQuarvoClass(TQClass_QuarvoConfigDictionaryEdit::Class(), 889);
    // the build lists of the online update
    RegisterQuarvoClass(TQClass_UpdateAction::Class(), 903);
    RegisterQuarvoClass(TQClass_UpdateActions::Class(), 904);
    RegisterQuarvoClass(TQClass_BuildUpdate::Class(), 905);
    RegisterQuarvoClass(TQClass_BuildUpdates::Class(), 906);
    RegisterQuarvoClass(TQClass_Update::Class(), 907);
    RegisterQuarvoClass(TQClass_Updates::Class(), 908);
    RegisterQuarvoClass(TQClass_DatabaseProjects::Class(), 1072);
    RegisterQuarvoClass(TQClass_QuarvoConfigInputCategories::Class(), 1318);
    RegisterQuarvoClass(TQClass_UsersAndGroups::Class(), 1535);
    RegisterQuarvoClass(TQClass_UserGroups::Class(), 1541);
    RegisterQuarvoClass(TQClass_User::Class(), 1556);
    RegisterQuarvoClass(TQClass_Users::Class(), 1557);
    RegisterQuarvoClass(TQClass_UserRef::Class(), 1558);
    RegisterQuarvoClass(TQClass_UserList::Class(), 1559);
    RegisterQuarvoClass(TQClass_UserGroup::Class(), 1560);
    RegisterQuarvoClass(TQClass_DatabaseSettings::Class(), 1667);
    RegisterQuarvoClass(TQClass_DatabaseSettingsDocuments::Class(), 1668);
    RegisterQuarvoClass(TQClass_DatabaseSettingsDocType::Class(), 1669);
    RegisterQuarvoClass(TQClass_DatabaseSettingsDocTypes::Class(), 1670);
    RegisterQuarvoClass(TQClass_DatabaseSettingsDDL::Class(), 1671);
    RegisterQuarvoClass(TQClass_UserRestrictions::Class(), 1672);
}

} // namespace quarvo
