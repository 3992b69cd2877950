// A window that records the command messages "Quarvo-MQ3" that reach it, for tests of what forms post to the main
// window.
#pragma once

#include "platform/Messages.h"

#include <QList>
#include <QPair>
#include <QWidget>

namespace quarvo::test {

// Records the command messages "Quarvo-MQ3" that reach it as (code, argument) pairs.
class TMessageRecorder : public QWidget {
public:
    QList<QPair<WPARAM, LPARAM>> Received;
    bool event(QEvent* E) override {
        if (E->type() == RegisterWindowMessage(QStringLiteral("Quarvo-MQ3"))) {
            auto* M = static_cast<QuarvoMessageEvent*>(E);
            Received.append({M->WParam, M->LParam});
            return true;
        }
        return QWidget::event(E);
    }
};

} // namespace quarvo::test
