#include "runtime/ui/QuarvoExecModal.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScopeGuard>

namespace quarvo {

int ExecModal(QDialog& Dialog) {
    if (SilentAutomation) return mrNone;
    // The window the user worked in comes to the front again when its dialog closes. The platform hands the
    // activation to the dialog's parent, which need not be that window: the file dialogs belong to the main window
    // also when a command window opens them.
    const QPointer<QWidget> worked = QApplication::activeWindow();
    const auto returnToWindow = qScopeGuard([&] {
        if (!worked || worked == &Dialog || !worked->isVisible()) return;
        // a window that the dialog's work activated keeps the front
        const QWidget* now = QApplication::activeWindow();
        const QWidget* parent = Dialog.parentWidget() ? Dialog.parentWidget()->window() : nullptr;
        if (now && now != &Dialog && now != parent && now != worked) return;
        worked->raise();
        worked->activateWindow();
    });
    if (ExecModalHandler) {
        const TExecModalHandler handler = ExecModalHandler; // the handler may replace itself
        return handler(Dialog);
    }
    return Dialog.exec();
}

} // namespace quarvo
