#include "dictionaries/ui/RegisterClassIds_dictionariesui.h"

#include "dictionaries/ui/TMeth_EditDictionary.h"
#include "shell/TQuarvoMethodHandler.h"

namespace quarvo {

void RegisterClassIds_dictionariesui() {
    RegisterMethodWindowClass(QStringLiteral("TMeth_EditDictionary"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMeth_EditDictionary(AOwner); });
}

} // namespace quarvo
