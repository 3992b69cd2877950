#include "plugins/RegisterClassIds_plugins.h"

#include "plugins/TFunc_EditPluginConfig.h"
#include "plugins/customer/Meth_DBImportQueries.h"

namespace quarvo {

void RegisterClassIds_plugins() {
    // The plug-in commands.
    // the plug-in configuration command and the catalogue page of the plug-in container
    RegisterPluginConfigCommand();

    // The customer commands (plugins/customer/).
    // the SEP1-to-SEP3 conversion of a database
    RegisterImportQueriesClass();
}

} // namespace quarvo
