#include "plugins/RegisterClassIds_plugins.h"

#include "plugins/TFunc_EditPluginConfig.h"
#include "plugins/TMeth_ExecuteExePlugin.h"

namespace quarvo {

void RegisterClassIds_plugins() {
    // The plug-in commands.
    // the plug-in configuration command and the catalogue page of the plug-in container
    RegisterPluginConfigCommand();
    // the program plug-ins
    RegisterExePluginMethod();

    // The customer commands (plugins/customer/).
}

} // namespace quarvo
