#include "plugins/RegisterClassIds_plugins.h"

#include "plugins/customer/Meth_KolvenImportWst.h"

namespace quarvo {

void RegisterClassIds_plugins() {
    // The plug-in commands.

    // The customer commands (plugins/customer/).
    // The water-level import (142) is registered always; the database node offers it only with NetworkKolven.
    RegisterKolvenImportWstClass();
}

} // namespace quarvo
