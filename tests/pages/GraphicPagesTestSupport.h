// A layout document with a frame handler whose owner records the change codes, for the tests of the graphic
// element and document pages: each page is opened through the frame registry for a built object.
#pragma once

#include "support/QuarvoTest.h"

#include "document/TQClass_Graphic.h"
#include "platform/Messages.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "ui/frames/TQuarvoFrameClasses.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace quarvo::test {

class PageChangeRecorder : public QWidget {
public:
    QList<int> Codes;
    bool event(QEvent* E) override {
        if (E->type() == QClassPropertyChangeMessage()) {
            auto* M = static_cast<QuarvoMessageEvent*>(E);
            if (M->WParam == 100) Codes.append(int(M->LParam));
            return true;
        }
        return QWidget::event(E);
    }
};

class GraphicPagesTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterProgramPropertyFrames();
        Document = CreateRoot<TQClass_Graphic>();
        Document->SetIsLayout(true);
        Handler.SetMsgHandler(&Owner);
        Handler.SetMsgIdent(QClassPropertyChangeMessage());
        Window.resize(320, 600);
        // a dialog no test answers is a failure, not a hang
        ExecModalHandler = [](QDialog& D) {
            ADD_FAILURE() << "unexpected dialog: " << DialogText(D).toStdString();
            return 2;
        };
    }
    void TearDown() override {
        ExecModalHandler = nullptr;
        QuarvoTest::TearDown();
    }
    // The registry's page for the object as the root of its tree, bound and filled; fails the test when it is not of class F.
    template <class F> F* Open(TQ_Quarvo* AObject) {
        TQ3PropertyFrameClass Class = QuarvoFrameClasses().FindClass(AObject, AObject);
        EXPECT_TRUE(Class) << AObject->ClassName().toStdString();
        if (!Class) return nullptr;
        EXPECT_EQ(Class->Name, F::Class()->Name);
        auto* Frame = dynamic_cast<F*>(Class->Create(&Window));
        if (!Frame) return nullptr;
        Frame->resize(300, 500);
        Frame->SetPropertyClassObject(AObject, &Handler);
        Frame->SetupEdits();
        QCoreApplication::processEvents();
        Owner.Codes.clear();
        return Frame;
    }
    QList<int> Posted() {
        QCoreApplication::processEvents();
        return std::exchange(Owner.Codes, {});
    }
    // The texts of every label of a dialog.
    static QString DialogText(QDialog& D) {
        QStringList Texts;
        for (QLabel* L : D.findChildren<QLabel*>()) Texts << L->text();
        return Texts.join(QLatin1Char('|'));
    }

    std::unique_ptr<TQClass_Graphic> Document;
    PageChangeRecorder Owner;
    TQuarvoFrameHandler Handler;
    QWidget Window;
};

} // namespace quarvo::test
