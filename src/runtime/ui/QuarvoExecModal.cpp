#include "runtime/ui/QuarvoExecModal.h"

#include <QDialog>

namespace quarvo {

int ExecModal(QDialog& Dialog) {
    if (SilentAutomation) return mrNone;
    if (ExecModalHandler) {
        const TExecModalHandler handler = ExecModalHandler; // the handler may replace itself
        return handler(Dialog);
    }
    return Dialog.exec();
}

} // namespace quarvo
