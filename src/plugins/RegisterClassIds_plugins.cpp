#include "plugins/RegisterClassIds_plugins.h"

#include "plugins/TMeth_ExecuteNETPlugin.h"
#include "plugins/TMeth_ExecuteWPFPlugin.h"

namespace quarvo {

void RegisterClassIds_plugins() {
    // The plug-in commands.
    RegisterNETPluginWindowClass();
    RegisterWPFPluginWindowClass();

    // The customer commands (plugins/customer/).
}

} // namespace quarvo
