// The message handler of a frame handler in the page tests: every change code the pages pass on, as (code, kind);
// and a frame handler reporting to one, with pages bound to objects through it.
#pragma once

#include "platform/Messages.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QCoreApplication>
#include <QWidget>

#include <memory>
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

// A base of page-test fixtures: Handler passes the change messages of the pages bound to it to Recorder.
class RecordingFrameHandler {
public:
    RecordingFrameHandler() {
        Handler.SetMsgHandler(&Recorder);
        Handler.SetMsgIdent(QClassPropertyChangeMessage());
    }
    // A page of class F bound to the object through Handler and filled; what filling reported is dropped.
    template <class F> std::unique_ptr<F> Frame(TQ_Quarvo* AObject) {
        auto Result = std::make_unique<F>(nullptr);
        Result->SetPropertyClassObject(AObject, &Handler);
        Result->SetupEdits();
        Recorder.Take();
        return Result;
    }

    CodeRecorder Recorder;
    TQuarvoFrameHandler Handler;
};

} // namespace quarvo::test
