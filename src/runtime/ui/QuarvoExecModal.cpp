#include "runtime/ui/QuarvoExecModal.h"

#include "runtime/ui/TQuarvoUIBridge.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScopeGuard>
#include <QWindow>

namespace quarvo {

namespace {

// A window that a dialog can belong to.
bool CanOwnDialogs(const QWidget* AWindow) {
    if (!AWindow || !AWindow->isVisible()) return false;
    switch (AWindow->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
        return false;
    default:
        return !AWindow->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    }
}

// The dialog of the main window (or of no window) that another window opens is transient for that window.
void KeepAboveOpener(QDialog& Dialog, QWidget* Opener) {
    if (!Dialog.isWindow() || !Opener || Opener == &Dialog || Opener == ApplicationMainForm || !Opener->windowHandle())
        return;
    const QWidget* owner = Dialog.parentWidget() ? Dialog.parentWidget()->window() : nullptr;
    if (owner && owner != ApplicationMainForm) return;
    Dialog.winId(); // the platform window, which show() keeps
    if (QWindow* window = Dialog.windowHandle()) window->setTransientParent(Opener->windowHandle());
}

// AWindow is AOwner or one of its windows.
bool BelongsTo(const QWidget* AWindow, const QWidget* AOwner) {
    for (const QWidget* w = AWindow; w; w = w->parentWidget())
        if (w == AOwner) return true;
    return false;
}

} // namespace

QWidget* DialogOwner() {
    QWidget* active = QApplication::activeWindow();
    // a window that the modal one blocks may still hold the activation: the dialog belongs to the modal one
    if (QWidget* modal = QApplication::activeModalWidget(); CanOwnDialogs(modal) && !BelongsTo(active, modal))
        return modal;
    if (CanOwnDialogs(active)) return active;
    return ApplicationMainForm;
}

int ExecModal(QDialog& Dialog) {
    if (SilentAutomation) return mrNone;
    KeepAboveOpener(Dialog, DialogOwner());
    // The window the user worked in comes to the front again when its dialog closes. The platform hands the
    // activation to the dialog's parent, which need not be that window: a dialog of the main window that a command
    // window opens.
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
