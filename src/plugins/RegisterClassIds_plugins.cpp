#include "plugins/RegisterClassIds_plugins.h"

#include "plugins/TMeth_ExecuteExePlugin.h"

namespace quarvo {

void RegisterClassIds_plugins() {
    // The plug-in commands.
    RegisterExePluginMethod();

    // The customer commands (plugins/customer/).
}

} // namespace quarvo
