#include "platform/Messages.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace quarvo {

QEvent::Type RegisterWindowMessage(const QString& Name) {
    static QMutex mutex;
    static QHash<QString, int> registered;
    const QString key = Name.toCaseFolded();
    QMutexLocker lock(&mutex);
    auto it = registered.constFind(key);
    if (it == registered.constEnd()) it = registered.insert(key, QEvent::registerEventType());
    return static_cast<QEvent::Type>(it.value());
}

QuarvoMessageEvent::QuarvoMessageEvent(QEvent::Type Msg, WPARAM WParam, LPARAM LParam)
    : QEvent(Msg), WParam(WParam), LParam(LParam) {}

void PostMessage(QObject* Target, QEvent::Type Msg, WPARAM WParam, LPARAM LParam) {
    if (!Target) return;
    QCoreApplication::postEvent(Target, new QuarvoMessageEvent(Msg, WParam, LParam));
}

LRESULT SendMessage(QObject* Target, QEvent::Type Msg, WPARAM WParam, LPARAM LParam) {
    if (!Target) return 0;
    QuarvoMessageEvent event(Msg, WParam, LParam);
    QCoreApplication::sendEvent(Target, &event);
    return event.Result;
}

} // namespace quarvo
