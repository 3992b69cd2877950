#include "queries/ui/RegisterClassIds_queriesui.h"

#include "queries/ui/TMethClassAndCalc.h"
#include "shell/TQuarvoMethodHandler.h"

namespace quarvo {

void RegisterClassIds_queriesui() {
    RegisterMethodWindowClass(QStringLiteral("TMethClassAndCalc"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMethClassAndCalc(AOwner); });
}

} // namespace quarvo
