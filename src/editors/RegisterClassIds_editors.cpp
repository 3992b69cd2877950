#include "editors/RegisterClassIds_editors.h"

#include "editors/objectdata/TBAS_EDITOR.h"
#include "editors/objectdata/TFunc_BaseEditQuery.h"
#include "shell/TQuarvoMethodHandler.h"

namespace quarvo {

void RegisterClassIds_editors() {
    RegisterMethodWindowClass(QStringLiteral("TBAS_EDITOR"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TBAS_EDITOR(AOwner); });
    RegisterMethodWindowClass(QStringLiteral("TFunc_BaseEditQuery"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFunc_BaseEditQuery(AOwner); });
}

} // namespace quarvo
