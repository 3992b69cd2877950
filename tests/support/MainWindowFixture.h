// The real main window on a first-start installation in a folder of the test, started as a new user starts it: the
// fixture of the tests that run commands through the main window. A derived fixture makes what the start must see
// (settings files, the handler of modal windows) in BeforeStart. From the end of the start on, an error that the
// program shows as one nobody handled is collected in Errors.
#pragma once

#include "runtime/Q3_TCIdentifiers.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/MainWindowStart.h"
#include "shell/MethodTestSupport.h"
#include "shell/TQOM_Elementar.h"
#include "shell/TQuarvoOM.h"
#include "support/QuarvoTest.h"
#include "support/SystemLibraryFixture.h"

#include <QCoreApplication>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace quarvo::test {

class MainWindowTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(Folder.isValid());
        Arguments = {QStringLiteral("-af") + Folder.path()};
        InstallFirstStart(Arguments, Folder.path() + QLatin1Char('/'), SystemLibrarySourceFolder());
        BeforeStart();
        StartWindow();
    }
    void TearDown() override {
        StopWindow();
        ExecModalHandler = nullptr;
        QuarvoTest::TearDown();
    }
    // Runs between the installation and the start.
    virtual void BeforeStart() {}

    // Makes and shows the window and waits for its start; a start that does not end well fails the test.
    void StartWindow() {
        Window = std::make_unique<TQuarvoOM>(Arguments);
        Window->show();
        WaitForStart(*Window);
        ASSERT_TRUE(Window->FinalInitDone()) << Window->LastStartError().toStdString();
        QuarvoUIBridge().UIOnShowException = [this](const std::exception& E) { Errors << QString::fromUtf8(E.what()); };
    }
    // Selects the node and starts the command there as the command list does; an error goes to Errors.
    void StartCommandAt(TQOM_Elementar& ANode, TMethodIdent AIdent) {
        ANode.TreeViewUI_SelectNode();
        GuardedCall(
            [&] { Window->QOM_StartMethod(AIdent, -1, QPoint(-1, -1), TEW_PosType::ewpt_Ignore, {}, nullptr); });
        QCoreApplication::processEvents();
    }
    // Closes the window and frees the command windows it released.
    void StopWindow() {
        Window.reset();
        FreeReleasedForms();
    }

    QTemporaryDir Folder;
    QStringList Arguments;
    std::unique_ptr<TQuarvoOM> Window;
    QStringList Errors;
};

} // namespace quarvo::test
