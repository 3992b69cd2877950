// The message handler of a frame handler in the page tests: every change code the pages pass on, as (code, kind).
#pragma once

#include "platform/Messages.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <QCoreApplication>
#include <QWidget>

#include <utility>
#include <vector>

namespace quarvo::test {

class CodeRecorder : public QWidget {
public:
    using TCodes = std::vector<std::pair<WPARAM, LPARAM>>;
    TCodes Codes;
    bool event(QEvent* E) override {
        if (E->type() != QClassPropertyChangeMessage()) return QWidget::event(E);
        const auto* M = static_cast<QuarvoMessageEvent*>(E);
        Codes.emplace_back(M->WParam, M->LParam);
        return true;
    }
    // The codes since the last call, the posted ones delivered first.
    TCodes Take() {
        QCoreApplication::processEvents();
        return std::exchange(Codes, {});
    }
};

} // namespace quarvo::test
