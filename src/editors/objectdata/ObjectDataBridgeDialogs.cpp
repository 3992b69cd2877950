// The bridge's dialogs of ObjectDataBridgeDialogs.h.
#include "editors/objectdata/ObjectDataBridgeDialogs.h"

#include "editors/objectdata/TDlgDuplicateUGL_Borhole.h"
#include "editors/objectdata/TDlgSelLInv.h"
#include "editors/objectdata/TDlgSelectOstrelTemplate.h"
#include "shell/TQuarvoUIHandler.h"

namespace quarvo {

// Plain assignments put the three dialog functions into the shared hooks, so callers reach them
// without including the dialog headers; calling it again replaces whatever the hooks hold with the
// same functions.
void BindObjectDataBridgeDialogs() {
    QuarvoUIHandlerHooks().LinkObjectDialog = SelectLinkObjectDialog;
    QuarvoUIHandlerHooks().CalculationTemplateDialog = SelectOstrelTemplateDialog;
    QuarvoUIHandlerHooks().DescriptionTypeDialog = DuplicateDescriptionTypeDialog;
}

} // namespace quarvo
