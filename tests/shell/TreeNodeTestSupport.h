// The surroundings of tree-node tests: a command handler (with its command manager), a stand-in main window that
// records posted command messages, a docked area with its placeholder, and a tree view. Modal dialogs answer OK.
#pragma once

#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "shell/MethodTestSupport.h"
#include "shell/TQuarvoMethodHandler.h"
#include "support/ModelTester.h"
#include "support/QuarvoTest.h"

#include <QDialog>
#include <QStackedWidget>

#include <memory>

namespace quarvo::test {

class TreeNodeFixture : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        test::AttachModelTester(Tree.model());
        Handler = std::make_unique<TQuarvoMethodHandler>();
        QuarvoMethodHandler = Handler.get();
        ApplicationMainForm = &MainWindow;
        MainFormContainer = &Area;
        auto* Holder = new QWidget;
        Area.addWidget(Holder);
        MethodPlaceHolder = Holder;
        ExecModalHandler = [](QDialog&) { return mrOk; };
    }
    // Frees the command windows, then the globals go back; a test frees its nodes before.
    void TearDown() override {
        for (TQuarvoMethodForm* Form : QList<TQuarvoMethodForm*>(ScreenMethodForms())) delete Form;
        FreeReleasedForms();
        ApplicationMainForm = nullptr;
        MainFormContainer = nullptr;
        MethodPlaceHolder = nullptr;
        QuarvoMethodHandler = nullptr;
        Handler.reset();
    }

    std::unique_ptr<TQuarvoMethodHandler> Handler;
    TMainWindowStub MainWindow;
    QStackedWidget Area;
    TQuarvoTreeView Tree;
};

} // namespace quarvo::test
