#include "runtime/ui/TQuarvoUIBridge.h"

#include <QApplication>
#include <QFrame>
#include <QScreen>
#include <QWidget>

namespace quarvo {

TQuarvoUIBridge& QuarvoUIBridge() {
    static TQuarvoUIBridge bridge;
    return bridge;
}

QWidget* TQuarvoUIBridge::GetUICurrentActiveForm() const {
    return UIOnGetCurrentActiveForm ? UIOnGetCurrentActiveForm() : nullptr;
}

QPoint TQuarvoUIBridge::GetUICurrentActiveCenter() const {
    if (UIOnGetCurrentActiveCenter) return UIOnGetCurrentActiveCenter();
    if (ApplicationMainForm) {
        const QRect r = ApplicationMainForm->frameGeometry();
        return QPoint(r.left() + r.width() / 2, r.top() + r.height() / 2);
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->geometry();
        return QPoint(r.width() / 2, r.height() / 2);
    }
    return QPoint();
}

QWidget* FindModalForm() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != ApplicationMainForm ? modal : nullptr;
}

QWidget* FindActiveForm() {
    QWidget* active = QApplication::activeWindow();
    return active && active != ApplicationMainForm ? active : nullptr;
}

QWidget* GetModalOrMainForm() {
    if (QWidget* modal = FindModalForm()) return modal;
    return ApplicationMainForm;
}

QWidget* FindParentFrame(QWidget* Control) {
    for (QWidget* w = Control ? Control->parentWidget() : nullptr; w; w = w->parentWidget())
        if (qobject_cast<QFrame*>(w) && !w->isWindow()) return w;
    return nullptr;
}

} // namespace quarvo
