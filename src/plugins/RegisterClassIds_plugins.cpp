#include "plugins/RegisterClassIds_plugins.h"

#include "plugins/TFunc_EditPluginConfig.h"
#include "plugins/customer/Meth_PUSN_ImportExt.h"

namespace quarvo {

void RegisterClassIds_plugins() {
    // The plug-in commands.
    // the plug-in configuration command and the catalogue page of the plug-in container
    RegisterPluginConfigCommand();

    // The customer commands (plugins/customer/).
    // the map-sheet import of external boreholes (command 9; the registry offers it only with NetworkWESKB)
    RegisterPUSNImportCommand();
}

} // namespace quarvo
