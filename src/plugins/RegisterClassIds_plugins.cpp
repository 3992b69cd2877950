#include "plugins/RegisterClassIds_plugins.h"

#include "plugins/TFunc_EditPluginConfig.h"
#include "plugins/TMeth_ExecuteExePlugin.h"
#include "plugins/TMeth_ExecuteNETPlugin.h"
#include "plugins/TMeth_ExecuteWPFPlugin.h"

namespace quarvo {

void RegisterClassIds_plugins() {
    // The plug-in commands.
    // the plug-in configuration command and the catalogue page of the plug-in container
    RegisterPluginConfigCommand();
    // the program plug-ins
    RegisterExePluginMethod();
    // the .NET and WPF plug-ins
    RegisterNETPluginWindowClass();
    RegisterWPFPluginWindowClass();

    // The customer commands (plugins/customer/).
}

} // namespace quarvo
