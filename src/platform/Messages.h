// Window messages between the program's own objects. A registered message is a custom event type, stable for the
// life of the process; a message carries two values and, when it is sent, a result that the receiver may set.
// Receivers override QObject::event() and test the event's type against the registered type.
//
//   static const QEvent::Type MQ3 = RegisterWindowMessage(QStringLiteral("Quarvo-MQ3"));
//   PostMessage(mainWindow, MQ3, 83, classNumber);        // arrives after the current event, in posting order
#pragma once

#include <QEvent>
#include <QString>
#include <QtGlobal>

class QObject;

namespace quarvo {

using WPARAM = quintptr;
using LPARAM = qintptr;
using LRESULT = qintptr;

// The event type of the message with that name; the same name (compared without case) always gives the same type.
// Thread-safe.
QEvent::Type RegisterWindowMessage(const QString& Name);

class QuarvoMessageEvent : public QEvent {
public:
    QuarvoMessageEvent(QEvent::Type Msg, WPARAM WParam, LPARAM LParam);

    QEvent::Type Msg() const { return type(); }
    WPARAM WParam;
    LPARAM LParam;
    // What the receiver answers to a sent message; 0 unless it sets one.
    LRESULT Result = 0;
};

// Queues the message for Target; it is delivered after the current event, after the messages posted before it.
// Nothing happens without a target.
void PostMessage(QObject* Target, QEvent::Type Msg, WPARAM WParam, LPARAM LParam);
// Delivers the message to Target at once and returns its result; 0 without a target.
LRESULT SendMessage(QObject* Target, QEvent::Type Msg, WPARAM WParam, LPARAM LParam);

} // namespace quarvo
