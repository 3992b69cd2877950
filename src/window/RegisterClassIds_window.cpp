#include "window/RegisterClassIds_window.h"

#include "shell/TQuarvoMethodHandler.h"
#include "window/TGRF_MAIN.h"

namespace quarvo {

void RegisterClassIds_window() {
    RegisterMethodWindowClass(QStringLiteral("TGRF_MAIN"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TGRF_MAIN(AOwner); });
}

} // namespace quarvo
