#include "plugins/RegisterClassIds_plugins.h"

#include "plugins/customer/Meth_BORV_UpdateArchive.h"
#include "shell/TQuarvoMethodHandler.h"

namespace quarvo {

void RegisterClassIds_plugins() {
    // The plug-in commands.

    // The customer commands (plugins/customer/).
    // The archive update of layer-description versions; its command row (161) is offered only while NetworkPEKO is on.
    RegisterMethodWindowClass(QStringLiteral("TMeth_BORV_UpdateArchive"), [](QWidget* AOwner) -> TQuarvoMethodForm* {
        return new TMeth_BORV_UpdateArchive(AOwner);
    });
}

} // namespace quarvo
