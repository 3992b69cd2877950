// Command windows and a stand-in main window for the tests of the command manager, the registry and the command
// message.
#pragma once

#include "platform/Messages.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/Q3BForm.h"
#include "shell/TQOM_Elementar.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoMethods.h"

#include <QCoreApplication>
#include <QLabel>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QWidget>

#include <initializer_list>
#include <stdexcept>

namespace quarvo::test {

// What the test windows were asked, in order, across all of them.
inline QStringList& MethodLog() {
    static QStringList Log;
    return Log;
}

// A command window whose answers the test sets; it records the protocol calls.
class TTestMethodForm : public TQuarvoMethodForm {
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool Exclusive = false;
    bool RefuseDestroy = false;
    bool RefuseNodeChange = false;
    bool RefuseShow = false;
    bool RefuseNode = false;
    bool RunWithoutShow = false;
    bool ThrowOnSave = false;
    TQ_Quarvo* LastParams = nullptr;
    TQOM_Elementar* LastNode = nullptr;
    int Executed = 0;

    QString Name() const { return QString::number(int(MIdent)); }
    bool IsExclusiveMethod() override { return Exclusive; }
    bool CanDestroyMethod() override { return !RefuseDestroy; }
    bool CanChangeNode(bool) override { return !RefuseNodeChange; }
    bool CanShowNoModalMethod() override { return !RefuseShow; }
    bool ExecuteWithoutShow() override { return RunWithoutShow; }
    bool PrepareNode() override {
        LastNode = QOMClass();
        MethodLog() << Name() + QStringLiteral(":TreeViewChange");
        return !RefuseNode;
    }
    void InitAfterShow() override { MethodLog() << Name() + QStringLiteral(":InitAfterShow"); }
    void AssignStartParams(TQ_Quarvo* Params) override { LastParams = Params; }
    void ExecuteModalOK(bool& TreeFocus) override {
        ++Executed;
        TreeFocus = true;
    }
    void QOMEvent_SaveObjectData() override {
        if (ThrowOnSave) throw Exception(QStringLiteral("the save failed"));
        MethodLog() << Name() + QStringLiteral(":Save");
    }
};

// A factory for the registry: every window it makes is remembered for the test.
inline QList<TTestMethodForm*>& CreatedForms() {
    static QList<TTestMethodForm*> Forms;
    return Forms;
}
inline TQuarvoMethodForm* NewTestMethodForm(QWidget* AOwner) {
    auto* Form = new TTestMethodForm(AOwner);
    CreatedForms() << Form;
    return Form;
}

// Test window classes under names of the registration table for the lifetime of the guard; each name gets back the
// class it had before (the program's own, or none), so that no later test finds a test class under it.
class TScopedMethodWindowClasses {
public:
    TScopedMethodWindowClasses(std::initializer_list<const char*> ANames, const TQ3MethodClass& AFactory) {
        for (const char* Name : ANames) {
            const QString ClassName = QString::fromLatin1(Name);
            FSaved << qMakePair(ClassName, FindMethodWindowClass(ClassName));
            RegisterMethodWindowClass(ClassName, AFactory);
        }
    }
    ~TScopedMethodWindowClasses() {
        for (const auto& [Name, Class] : FSaved)
            if (Class)
                RegisterMethodWindowClass(Name, Class);
            else
                UnRegisterMethodWindowClass(Name);
    }
    TScopedMethodWindowClasses(const TScopedMethodWindowClasses&) = delete;
    TScopedMethodWindowClasses& operator=(const TScopedMethodWindowClasses&) = delete;

private:
    QList<QPair<QString, TQ3MethodClass>> FSaved;
};

// Records the command messages that reach it; code 1 closes the command window as the main window does.
class TMainWindowStub : public QWidget {
public:
    QList<QPair<WPARAM, LPARAM>> Received;
    bool event(QEvent* E) override {
        if (E->type() == RegisterWindowMessage(QStringLiteral("Quarvo-MQ3"))) {
            auto* M = static_cast<QuarvoMessageEvent*>(E);
            Received.append({M->WParam, M->LParam});
            if (M->WParam == 1 && QuarvoMethods)
                QuarvoMethods->CloseQuarvoMethod(static_cast<TMethodIdent>(quint8(M->LParam)));
            return true;
        }
        return QWidget::event(E);
    }
    QList<QPair<WPARAM, LPARAM>> Posted() {
        QCoreApplication::processEvents();
        return Received;
    }
};

// The texts of the labels of a dialog, for the message dialogs that ExecModalHandler receives.
inline QString DialogText(QWidget& Dialog) {
    QStringList Texts;
    for (QLabel* Label : Dialog.findChildren<QLabel*>())
        if (!Label->text().isEmpty()) Texts << Label->text().simplified();
    return Texts.join(QLatin1Char('|'));
}

// Frees the windows that were released (deleteLater) before the next step of a test.
inline void FreeReleasedForms() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace quarvo::test
