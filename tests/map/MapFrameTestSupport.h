// The surroundings of map property-frame tests: a frame handler whose change codes are recorded, and frames bound
// to an object under it.
#pragma once

#include "platform/Messages.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/QuarvoTest.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QCoreApplication>
#include <QList>
#include <QWidget>

#include <memory>

namespace quarvo::test {

// Records the change codes that the frames post through their handler.
class TChangeRecorder : public QWidget {
public:
    QList<LPARAM> Codes;
    bool event(QEvent* E) override {
        if (E->type() == QClassPropertyChangeMessage()) {
            const auto* M = static_cast<QuarvoMessageEvent*>(E);
            if (M->WParam == QFH_PropertyChanged) Codes << M->LParam;
            return true;
        }
        return QWidget::event(E);
    }
};

class MapFrameTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterProgramPropertyFrames();
        Handler.SetMsgHandler(&Recorder);
        Handler.SetMsgIdent(QClassPropertyChangeMessage());
    }
    // The frame bound to the object under the recording handler.
    template <class F> std::unique_ptr<F> Handled(TQ_Quarvo* AObject) {
        auto frame = std::make_unique<F>(nullptr);
        frame->SetPropertyClassObject(AObject, &Handler);
        frame->SetupEdits();
        return frame;
    }
    // The codes posted so far, the posted events delivered first.
    QList<LPARAM> PostedCodes() {
        QCoreApplication::processEvents();
        return Recorder.Codes;
    }

    TChangeRecorder Recorder;
    TQuarvoFrameHandler Handler;
};

} // namespace quarvo::test
