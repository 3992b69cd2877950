// The window notifications "Quarvo-MQG" that a document posts, caught by an object that stands in for its window.
#pragma once

#include "platform/Messages.h"

#include <QEvent>
#include <QList>
#include <QObject>

namespace quarvo::test {

class MQGCodes : public QObject {
public:
    bool event(QEvent* Event) override {
        if (Event->type() == RegisterWindowMessage(QStringLiteral("Quarvo-MQG"))) {
            Codes << int(static_cast<QuarvoMessageEvent*>(Event)->WParam);
            Arguments << int(static_cast<QuarvoMessageEvent*>(Event)->LParam);
            return true;
        }
        return QObject::event(Event);
    }
    // In posting order.
    QList<int> Codes;
    // The second parameter of each, in the same order.
    QList<int> Arguments;
};

} // namespace quarvo::test
