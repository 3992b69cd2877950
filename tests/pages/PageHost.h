// The host of a property page in tests: a frame handler whose owner records every message it posts as (100, change
// code) or (101, 0), the page opened for an object through the frame registry as the graphics window's property
// area opens it, and answers for the modal dialogs a page opens. A dialog no answer is queued for fails the test
// and is cancelled, so that no test waits for a hand. TTreeHost is a real property tree with its page area, for the
// pages whose edits rebuild nodes.
#pragma once

#include "platform/Messages.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoFrameClasses.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QLabel>
#include <QPair>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <span>
#include <utility>

namespace quarvo::test {

using TPageMessages = QList<QPair<int, int>>;

// The page's control of that class and name; none (and a failure) without one.
template <class W = QWidget> W* Control(QWidget* APage, const char* AName) {
    W* control = APage ? APage->findChild<W*>(QLatin1String(AName)) : nullptr;
    EXPECT_TRUE(control) << AName;
    return control;
}
inline QAbstractButton* Button(QWidget* APage, const char* AName) {
    return Control<QAbstractButton>(APage, AName);
}

// The focus that a user's Tab gives a control, and the events it queues.
inline void Enter(QWidget* AControl) {
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(AControl, &focus);
    QCoreApplication::processEvents();
}

// The owner window of the frame handler.
class TPageMessageRecorder : public QWidget {
public:
    TPageMessages Messages;
    bool event(QEvent* E) override {
        if (E->type() == QClassPropertyChangeMessage()) {
            auto* M = static_cast<QuarvoMessageEvent*>(E);
            Messages.append({int(M->WParam), int(M->LParam)});
            return true;
        }
        return QWidget::event(E);
    }
};

class TPageHost {
public:
    TPageHost() {
        RegisterProgramPropertyFrames();
        Handler.SetMsgHandler(&Owner);
        Handler.SetMsgIdent(QClassPropertyChangeMessage());
        Window.resize(340, 800);
        ExecModalHandler = [this](QDialog& D) { return Answer(D); };
    }
    ~TPageHost() { ExecModalHandler = nullptr; }

    // The page class the registry names for the object, its frame key included; none when it names none.
    static TQ3PropertyFrameClass PageClassOf(TQ_Quarvo* AObject) {
        return QuarvoFrameClasses().FindClass(AObject, AObject);
    }
    // The registry's page for the object, bound and filled, with the messages of the filling discarded; none (and a
    // failure) when the registry names no page.
    TQ3PropertyFrame* Open(TQ_Quarvo* AObject) {
        const TQ3PropertyFrameClass Class = PageClassOf(AObject);
        EXPECT_TRUE(Class) << AObject->ClassName().toStdString();
        if (!Class) return nullptr;
        TQ3PropertyFrame* Frame = Class->Create(&Window);
        Frame->resize(320, Frame->height());
        Frame->SetPropertyClassObject(AObject, &Handler);
        Frame->SetupEdits();
        Posted();
        return Frame;
    }
    // The same, failing the test when the page is not of class F.
    template <class F> F* Open(TQ_Quarvo* AObject) {
        TQ3PropertyFrame* Frame = Open(AObject);
        auto* Page = dynamic_cast<F*>(Frame);
        EXPECT_TRUE(Page) << (Frame ? Frame->FrameClassType()->Name.toStdString() : std::string("no page"));
        return Page;
    }
    // The messages posted since the last call, after the pending events ran.
    TPageMessages Posted() {
        QCoreApplication::processEvents();
        return std::exchange(Owner.Messages, {});
    }
    static QPair<int, int> Change(int ACode) { return {100, ACode}; }

    // The next modal dialog is handed to AAnswer, whose result closes it.
    void AnswerNextDialog(std::function<int(QDialog&)> AAnswer) { FAnswers.push_back(std::move(AAnswer)); }
    int PendingAnswers() const { return int(FAnswers.size()); }
    // The texts of every label of a dialog, joined by "|".
    static QString DialogText(QDialog& D) {
        QStringList Texts;
        for (QLabel* L : D.findChildren<QLabel*>()) Texts << L->text();
        return Texts.join(QLatin1Char('|'));
    }

    TPageMessageRecorder Owner;
    TQuarvoFrameHandler Handler;
    QWidget Window;

private:
    int Answer(QDialog& D) {
        if (FAnswers.empty()) {
            ADD_FAILURE() << "unexpected dialog: " << DialogText(D).toStdString();
            return 2;
        }
        auto Next = std::move(FAnswers.front());
        FAnswers.pop_front();
        return Next(D);
    }
    std::deque<std::function<int(QDialog&)>> FAnswers;
};

// A property tree with its page area, as the graphics window has them, over a root object.
class TTreeHost {
public:
    explicit TTreeHost(TQ_Quarvo* ARoot) {
        Form.resize(700, 600);
        TV = new TQuarvoTreeView(&Form);
        TV->setGeometry(0, 0, 250, 600);
        auto* panel = new TQuarvoPanel(&Form);
        panel->setGeometry(250, 0, 450, 600);
        auto* box = new TQuarvoScrollBox(panel);
        box->setGeometry(0, 0, 450, 600);
        Form.show();
        Handler.SetFrameClasses(&QuarvoFrameClasses());
        Handler.InitTreeViewLink(TV, TV->TreeViewHandler(), panel, box);
        Handler.SetPropertyObject(ARoot);
        QCoreApplication::processEvents();
    }
    ~TTreeHost() {
        Handler.SetPropertyObject(nullptr);
        Handler.DoneTreeViewLink();
    }
    static TQuarvoTreeNode* NodeOf(const TQ_Quarvo* AObject) {
        return static_cast<TQuarvoTreeNode*>(AObject->TreeViewUI_TreeNode());
    }
    // The node of the object selected, and the page the handler shows for it.
    template <class F> F* Select(TQ_Quarvo* AObject) {
        if (!NodeOf(AObject)) return nullptr;
        TV->SetCurrentNode(NodeOf(AObject));
        QCoreApplication::processEvents();
        for (TQuarvoCaptionPanel* panel : Handler.ActivePropertyFrames())
            if (auto* page = dynamic_cast<F*>(TQuarvoFrameHandler::PanelFrame(panel))) return page;
        return nullptr;
    }
    TQ_Quarvo* Current() const {
        return TV->CurrentNode() ? dynamic_cast<TQ_Quarvo*>(TV->CurrentNode()->Data()) : nullptr;
    }

    QWidget Form;
    TQuarvoTreeView* TV;
    TQuarvoFrameHandler Handler;
};

// One row of a table over pages: the object, what is stored before the page opens, what the page must show, one
// change by hand, what it must store and the change code it posts (0: a page that posts none).
struct TPageCase {
    const char* Page;
    std::function<TQ_Quarvo*()> Object;
    std::function<void()> Store;
    std::function<void(QWidget*)> ExpectShown;
    std::function<void(QWidget*)> Change;
    std::function<void()> ExpectStored;
    int Code;
};

// Each row: the page opened through the registry must be the named one, show the stored value, store the change and
// post exactly its code.
inline void ExpectPageCases(TPageHost& AHost, std::span<const TPageCase> ACases) {
    for (const TPageCase& c : ACases) {
        SCOPED_TRACE(c.Page);
        c.Store();
        TQ3PropertyFrame* page = AHost.Open(c.Object());
        ASSERT_TRUE(page);
        EXPECT_EQ(page->FrameClassType()->Name, QLatin1String(c.Page));
        c.ExpectShown(page);
        c.Change(page);
        c.ExpectStored();
        EXPECT_EQ(AHost.Posted(), c.Code ? TPageMessages{TPageHost::Change(c.Code)} : TPageMessages{});
        delete page;
    }
}

} // namespace quarvo::test
