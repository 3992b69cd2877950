// Records the command messages that reach the real main window, sent or posted, for the tests of the database
// tree's commands.
#pragma once

#include "platform/Messages.h"
#include "shell/Q3BForm.h"

#include <QEvent>
#include <QList>
#include <QObject>
#include <QPair>

#include <algorithm>

namespace quarvo::test {

// Installed as an event filter on the main window. Code 8 (open the object data editor) is kept from the window.
class TMainWindowMessages : public QObject {
public:
    QList<QPair<WPARAM, LPARAM>> Received;
    bool Has(WPARAM ACode, LPARAM AArgument) const { return Received.contains(qMakePair(ACode, AArgument)); }
    bool HasCode(WPARAM ACode) const {
        return std::any_of(Received.cbegin(), Received.cend(), [&](const auto& M) { return M.first == ACode; });
    }

protected:
    bool eventFilter(QObject*, QEvent* AEvent) override {
        if (AEvent->type() != QuarvoMQ3Message()) return false;
        auto* Message = static_cast<QuarvoMessageEvent*>(AEvent);
        Received.append({Message->WParam, Message->LParam});
        return Message->WParam == MQ3_EditNewObject;
    }
};

} // namespace quarvo::test
