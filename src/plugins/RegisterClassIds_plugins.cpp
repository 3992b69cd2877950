#include "plugins/RegisterClassIds_plugins.h"

namespace quarvo {

void RegisterClassIds_plugins() {
    // The plug-in commands.

    // The customer commands (plugins/customer/).
}

} // namespace quarvo
