// The .NET plug-in window (command 168) and the WPF plug-in window (command 175) through the real main window of a
// first-start installation: plug-in configurations made in code and registered as the start-up registers those of
// plugins.cfg, the test plug-in of TestPlugin.cs loaded through Mono from the database node "Demo".
#include "plugins/PluginsMainWindow.h"

#include "platform/Format.h"
#include "plugins/TMeth_ExecuteNETPlugin.h"
#include "plugins/TMeth_ExecuteWPFPlugin.h"
#include "shell/TQuarvoStatusBar.h"

#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThreadPool>

#include <functional>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Every test runs inside a modal call: it fills Container with plug-in configurations, registers
// them as commands and starts one by its name at the demo node. The window that opens goes to
// ExecModalHandler, which counts it and hands it to OnWindow, where the test clicks and checks
// before the modal call returns. RunNET wraps this for the .NET window. Most checks read the
// message memo as a list of lines. Configurations must be complete before RegisterPlugins, and
// that call must come before the command is started.
const QString TestPluginFile = QStringLiteral(QUARVO_TEST_PLUGIN);
const QString TestAssembly = QStringLiteral("QuarvoTestPlugin");

// Empty parts are kept, so a message without text shows up as an empty entry, and an empty memo
// gives a list with one empty string, not an empty list.
QStringList Lines(const TMeth_ExecuteNETPlugin& AForm) {
    return AForm.Memo_Messages->toPlainText().split(QLatin1Char('\n'));
}

// Compared word for word, spelling included, so a change of these texts in the window has to be
// made here too. The first line also stands alone in the load error test, where loading gets no
// further.
const QStringList LoadedLines = {QStringLiteral("Loading plugin..."), QStringLiteral("Plungin loaded."),
                                 QStringLiteral("Plugin connected.")};

// Replaces the modal execution of dialogs, so that plug-in windows and message boxes run without a
// user. The state below belongs to one test: gtest builds a new fixture object for each.
class PluginWindowTest : public PluginsMainWindowTest {
protected:
    void BeforeStart() override {
        PluginsMainWindowTest::BeforeStart();
        // Dialogs are told apart by type: a method form is counted and given to the test, while
        // any other dialog is taken as a message, recorded and confirmed at once.
        ExecModalHandler = [this](QDialog& ADialog) -> int {
            if (auto* Form = dynamic_cast<TQuarvoMethodForm*>(&ADialog)) {
                ++WindowsShown;
                // Without a handler the window is cancelled at once but still counted, so a test
                // that expects no window can set OnWindow to null and check WindowsShown.
                return OnWindow ? OnWindow(*Form) : int(mrCancel);
            }
            // the labels' texts without the breaks of their word wrap
            Messages << ADialog.windowTitle() + QStringLiteral(": ") + DialogText(ADialog).remove(QLatin1Char(' '));
            return int(mrOk);
        };
    }
    void SetUp() override {
        PluginsMainWindowTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function. Without this check
        // the lines below would go on with a Window that may not be there.
        if (HasFatalFailure()) return;
        Window->resize(1000, 700);
        NotAssembly = Folder.filePath(QStringLiteral("NotAnAssembly.dll"));
        // The file is flushed and closed when this object goes out of scope at the end of SetUp,
        // thus before a test tries to load it.
        QFile Text(NotAssembly);
        ASSERT_TRUE(Text.open(QIODevice::WriteOnly));
        Text.write("this is a text, no assembly\n");
    }

    // A configuration offered at database nodes, registered as a command of its own.
    TQClass_PluginConfiguration& AddPlugin(TPluginType AType, const QString& AName, const QString& AFile,
                                           const QString& AASMID, const QString& AProgID) {
        // The entry is made inside Container's collection and returned by reference, so that a
        // test can still change it before RegisterPlugins.
        auto* Config = Container->PluginConfigurations()->AddClassToCollection<TQClass_PluginConfiguration>();
        Config->SetPluginType(AType);
        Config->SetDLLFile(AFile);
        Config->SetASMID(AASMID);
        Config->SetProgID(AProgID);
        // The display name is what the tests find the command by and what the window shows as its
        // title. The description becomes the help text, for example "Test plug-in for the tests".
        Config->DisplayNameLocalizeStrings()->SetUIString(AName);
        Config->DescriptionLocalizeStrings()->SetUIString(AName + QStringLiteral(" for the tests"));
        return *Config;
    }
    void RegisterPlugins() { QuarvoMethodHandler->PLUGINS_RegisterConfigurations(*Container); }

    // Starts the .NET plug-in of that name; the handler sees its window.
    void RunNET(const QString& AName, const std::function<void(TMeth_ExecuteNETPlugin&)>& AHandler) {
        // Set only when a window of the expected type arrived. Without it a command that opened
        // nothing would pass, since the checks in AHandler would never run.
        bool Seen = false;
        OnWindow = [&](TQuarvoMethodForm& AForm) {
            auto* Form = dynamic_cast<TMeth_ExecuteNETPlugin*>(&AForm);
            EXPECT_NE(Form, nullptr);
            if (!Form) return int(mrCancel);
            Seen = true;
            // A failed ASSERT in AHandler leaves only AHandler, so the wait below still takes
            // place and a running call is finished before the window goes.
            AHandler(*Form);
            // the window is not left while a call runs
            EXPECT_TRUE(WaitFor([&] { return !Form->CallRunning(); }));
            return int(mrOk);
        };
        StartAtDemoNode(AName);
        EXPECT_TRUE(Seen) << AName.toStdString();
    }
    // Returns void because the ASSERT macros need it. A failure in here ends only this helper, and
    // the calling test goes on.
    static void StartAndWaitForHalf(TMeth_ExecuteNETPlugin& AForm) {
        ASSERT_TRUE(AForm.Btn_Start->isEnabled());
        // The click only starts the run. The messages arrive while WaitFor waits, so the memo must
        // not be read for them straight after the click.
        AForm.Btn_Start->click();
        ASSERT_TRUE(WaitFor([&] { return Lines(AForm).contains(QStringLiteral("half")); }));
    }

    QString NotAssembly;
    std::unique_ptr<TQClass_PluginContainer> Container = CreateRoot<TQClass_PluginContainer>();
    std::function<int(TQuarvoMethodForm&)> OnWindow;
    int WindowsShown = 0;
    // Each entry is the title, ": " and the text without its spaces. Only the text loses them, so
    // expected values must strip the text and keep the space after the colon.
    QStringList Messages;
};

TEST_F(PluginWindowTest, ThePluginConnectsAtTheDatabaseNodeAndRunsOnAPoolThreadWithItsProgress) {
    AddPlugin(TPluginType::pt_QuarvoMonitored, QStringLiteral("Test plug-in"), TestPluginFile, TestAssembly,
              QStringLiteral("QuarvoTest.ProgressPlugin"));
    RegisterPlugins();
    ASSERT_TRUE(DemoNodeCommands().contains(QStringLiteral("Test plug-in")));

    RunNET(QStringLiteral("Test plug-in"), [&](TMeth_ExecuteNETPlugin& AForm) {
        EXPECT_EQ(AForm.windowTitle(), QStringLiteral("Test plug-in"));
        EXPECT_EQ(AForm.LB_Help->text(), QStringLiteral("Test plug-in for the tests"));
        EXPECT_EQ(AForm.LB_Messages->text(), GetText(8210) + QLatin1Char(':'));
        EXPECT_EQ(AForm.size(), QSize(592, 410));
        EXPECT_EQ(AForm.minimumSize(), QSize(500, 350));
        // Loading and connecting happen before the window runs modally, so the three lines are
        // there before the first click.
        EXPECT_EQ(Lines(AForm), LoadedLines);
        EXPECT_TRUE(AForm.Btn_Start->isEnabled());
        EXPECT_FALSE(AForm.Btn_Cancel->isEnabled());
        EXPECT_FALSE(AForm.FStatusBar->ProgressbarVisible());

        // Start returns at once: the plug-in works on a thread of the pool, its progress reaches the window here.
        StartAndWaitForHalf(AForm);
        // At least one and not exactly one, because other work in the global pool would count as
        // well.
        EXPECT_GE(QThreadPool::globalInstance()->activeThreadCount(), 1);
        EXPECT_TRUE(AForm.CallRunning());
        EXPECT_FALSE(AForm.Btn_Start->isEnabled());
        EXPECT_TRUE(AForm.Btn_Cancel->isEnabled());
        EXPECT_TRUE(AForm.FStatusBar->ProgressbarVisible());
        // Number and text come with the same progress message: 50 moves the bar, and "half" goes
        // both to the status bar and to the memo.
        EXPECT_EQ(AForm.FStatusBar->Progress(), 50);
        EXPECT_EQ(AForm.FStatusBar->Text(), QStringLiteral("half"));
        // neither closing nor Escape ends the window while the plug-in works
        EXPECT_FALSE(AForm.close());
        AForm.done(int(mrOk));
        // done() returns nothing, so the result shows whether it was refused: an accepted call
        // would have stored mrOk.
        EXPECT_NE(AForm.result(), int(mrOk));

        ASSERT_TRUE(WaitFor([&] { return !AForm.CallRunning(); }));
        const QStringList After = Lines(AForm);
        // 70 without message moved the bar and added no line; -1 left it and added its line, with the node
        // information of the database node and characters beyond Latin-1 intact.
        EXPECT_EQ(AForm.FStatusBar->Progress(), 70);
        EXPECT_TRUE(After.contains(QStringLiteral("Node: database, limit \u2265 5 \u00b5m")))
            << After.join('\n').toStdString();
        // QString() equals an empty line here. Had the progress of 70 added its missing message to
        // the memo, this would find it.
        EXPECT_FALSE(After.contains(QString())) << After.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(After.filter(QStringLiteral("Request: ")).size()) << "no request lines without extended view";
        // This text is the line of a cancelled run, which the next test provokes, so a run that
        // ends by itself must not show it.
        EXPECT_FALSE(After.contains(GetText(10386)));
        EXPECT_TRUE(AForm.FStatusBar->Text().isEmpty());
        EXPECT_TRUE(AForm.Btn_Start->isEnabled());
        EXPECT_FALSE(AForm.Btn_Cancel->isEnabled());
        EXPECT_FALSE(AForm.FStatusBar->ProgressbarVisible());
    });
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
    // After the modal call the form must no longer be found under its command.
    EXPECT_EQ(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_ExecuteNETPlugin), nullptr);
}

TEST_F(PluginWindowTest, CancelMarksTheRunWhichEndsOnlyWhenThePluginReturned) {
    AddPlugin(TPluginType::pt_QuarvoMonitored, QStringLiteral("Test plug-in"), TestPluginFile, TestAssembly,
              QStringLiteral("QuarvoTest.ProgressPlugin"));
    RegisterPlugins();
    RunNET(QStringLiteral("Test plug-in"), [&](TMeth_ExecuteNETPlugin& AForm) {
        StartAndWaitForHalf(AForm);
        // during the plug-in's second of work
        AForm.Btn_Cancel->click();
        // Cancel sets a mark and does not stop the thread: the call counts as cancelled and as
        // running at the same time, and Start stays disabled until the plug-in has returned.
        EXPECT_TRUE(AForm.CallCancelled());
        EXPECT_TRUE(AForm.CallRunning());
        EXPECT_FALSE(AForm.Btn_Start->isEnabled());
        EXPECT_FALSE(Lines(AForm).contains(GetText(10386)));
        EXPECT_FALSE(AForm.close());

        // Waits for the line itself, so the checks below also show that the window is idle and can
        // start again once the line is there.
        ASSERT_TRUE(WaitFor([&] { return Lines(AForm).contains(GetText(10386)); }));
        const QStringList After = Lines(AForm);
        EXPECT_EQ(After.last(), GetText(10386));
        // the plug-in's last message came before: the line waited for its return
        EXPECT_EQ(After.at(After.size() - 2), QStringLiteral("Node: database, limit \u2265 5 \u00b5m"));
        EXPECT_FALSE(AForm.CallRunning());
        EXPECT_TRUE(AForm.Btn_Start->isEnabled());

        // a second run starts again, and without Cancel ends without the line
        StartAndWaitForHalf(AForm);
        ASSERT_TRUE(WaitFor([&] { return !AForm.CallRunning(); }));
        // The memo keeps the lines of the first run, so one hit means that the second run added
        // none and that the earlier cancel mark did not carry over.
        EXPECT_EQ(Lines(AForm).filter(GetText(10386)).size(), 1);
        EXPECT_TRUE(AForm.close());
    });
}

TEST_F(PluginWindowTest, WithExtendedViewTheRequestAndItsAnswerBecomeLines) {
    AddPlugin(TPluginType::pt_QuarvoMonitored, QStringLiteral("Test plug-in"), TestPluginFile, TestAssembly,
              QStringLiteral("QuarvoTest.ProgressPlugin"));
    RegisterPlugins();
    RunNET(QStringLiteral("Test plug-in"), [&](TMeth_ExecuteNETPlugin& AForm) {
        // Switched on before the start, so that the request made during the run is already shown.
        AForm.Check_ShowDebug->setChecked(true);
        StartAndWaitForHalf(AForm);
        ASSERT_TRUE(WaitFor([&] { return !AForm.CallRunning(); }));
        const QStringList After = Lines(AForm);
        // indexOf compares whole lines, so the request must stand alone on its line. It gives -1
        // when there is none, which the next check catches before the index is used.
        const qsizetype Request = After.indexOf(QStringLiteral("Request: RequestData=Databases"));
        ASSERT_GE(Request, 0) << After.join('\n').toStdString();
        ASSERT_LT(Request + 1, After.size());
        // the answer follows the request: the settings of the databases, the demo database among them
        const QString Answer = After.mid(Request + 1).join(QLatin1Char('\n'));
        // The answer can span several lines, so everything after the request is joined and
        // searched as one text.
        EXPECT_TRUE(Answer.contains(QStringLiteral("\"Demo\""))) << Answer.toStdString();
        EXPECT_TRUE(After.filter(QStringLiteral("Exception: ")).isEmpty());
        // the plug-in read the same answer back
        EXPECT_TRUE(After.filter(QStringLiteral("Answer: ")).size() == 1);
    });
}

TEST_F(PluginWindowTest, LoadErrorsLeaveAPluginErrorLineAndStartStartsNothing) {
    // Error is null where the text comes from the runtime and its wording is not fixed here. Those
    // cases check only the prefix and that something follows it.
    const struct {
        const char* Name;
        QString File;
        const char* ASMID;
        const char* ProgID;
        const char* Error;
    } Cases[] = {
        {"No assembly", NotAssembly, "NotAnAssembly", "QuarvoTest.ProgressPlugin", nullptr},
        {"No such class", TestPluginFile, "QuarvoTestPlugin", "QuarvoTest.MissingPlugin", nullptr},
        {"Refusing", TestPluginFile, "QuarvoTestPlugin", "QuarvoTest.RefusingPlugin", "constructor refused"},
    };
    // All three are registered in one go, and the loop below then starts each by its own name.
    for (const auto& Case : Cases)
        AddPlugin(TPluginType::pt_QuarvoMonitored, QString::fromLatin1(Case.Name), Case.File,
                  QString::fromLatin1(Case.ASMID), QString::fromLatin1(Case.ProgID));
    RegisterPlugins();
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        RunNET(QString::fromLatin1(Case.Name), [&](TMeth_ExecuteNETPlugin& AForm) {
            const QStringList Shown = Lines(AForm);
            // Exactly the loading line and the error line: "Plugin connected." must not appear
            // after a failed load.
            ASSERT_EQ(Shown.size(), 2) << Shown.join('\n').toStdString();
            EXPECT_EQ(Shown.first(), LoadedLines.first());
            // the managed exception's own message
            if (Case.Error) {
                EXPECT_EQ(Shown.last(), QStringLiteral("Plugin Error: ") + QLatin1String(Case.Error));
            }
            EXPECT_TRUE(Shown.last().startsWith(QStringLiteral("Plugin Error: "))) << Shown.last().toStdString();
            // "Plugin Error: " has 14 characters, so a longer line carries a message after the
            // prefix.
            EXPECT_GT(Shown.last().size(), 14);
            // On a disabled button click() does nothing, and on an enabled one the window has to
            // ignore it. The checks hold either way: no call runs and no line is added.
            AForm.Btn_Start->click();
            EXPECT_FALSE(AForm.CallRunning());
            EXPECT_EQ(Lines(AForm), Shown);
            EXPECT_TRUE(AForm.close());
        });
    }
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
}

TEST_F(PluginWindowTest, APluginWhoseRunFailsEndsItSilentlyAndCanStartAgain) {
    AddPlugin(TPluginType::pt_QuarvoMonitored, QStringLiteral("Failing"), TestPluginFile, TestAssembly,
              QStringLiteral("QuarvoTest.FailingPlugin"));
    RegisterPlugins();
    RunNET(QStringLiteral("Failing"), [&](TMeth_ExecuteNETPlugin& AForm) {
        ASSERT_EQ(Lines(AForm), LoadedLines);
        // The second pass shows that the failure left nothing behind that blocks another start.
        // Both passes expect just the loading lines, so the failure itself writes nothing to the
        // memo.
        for (int Run = 0; Run < 2; ++Run) {
            AForm.Btn_Start->click();
            ASSERT_TRUE(WaitFor([&] { return !AForm.CallRunning(); }));
            EXPECT_EQ(Lines(AForm), LoadedLines);
            EXPECT_TRUE(AForm.Btn_Start->isEnabled());
        }
    });
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
}

TEST_F(PluginWindowTest, WithoutAllowOpenMethodsAnotherOpenWindowKeepsThePluginClosed) {
    TQClass_PluginConfiguration& Config =
        AddPlugin(TPluginType::pt_QuarvoMonitored, QStringLiteral("Alone"), TestPluginFile, TestAssembly,
                  QStringLiteral("QuarvoTest.ProgressPlugin"));
    // Set before RegisterPlugins, so that the command is registered with the value. It alone does
    // not keep the plug-in closed: the first start below succeeds.
    Config.PluginNode()->SetPVBoolean(1, false);
    RegisterPlugins();
    // alone it opens
    RunNET(QStringLiteral("Alone"), [&](TMeth_ExecuteNETPlugin& AForm) { EXPECT_TRUE(AForm.close()); });
    ASSERT_EQ(WindowsShown, 1);
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join('\n').toStdString();

    // beside the graphics window it does not
    Window->TB_GraphClick();
    // Handles the events still pending after the click before the graphics window is looked up.
    QCoreApplication::processEvents();
    ASSERT_NE(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain), nullptr);
    // The handler left by RunNET refers to local variables of that finished call, so it must not
    // run again. If a window opened all the same, it would be cancelled and WindowsShown would
    // become 2.
    OnWindow = nullptr;
    StartAtDemoNode(QStringLiteral("Alone"));
    EXPECT_EQ(WindowsShown, 1);
    EXPECT_EQ(Messages, QStringList{QStringLiteral("Alone: ") + GetText(2570).remove(QLatin1Char(' '))});
    EXPECT_EQ(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_ExecuteNETPlugin), nullptr);
    // Looked up again instead of kept from above, and closed so that the graphics window does not
    // stay open after the test.
    if (TQuarvoMethodForm* Graphic = QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain)) Graphic->close();
    QCoreApplication::processEvents();
}

TEST_F(PluginWindowTest, CallbacksWithoutAnOpenPluginWindowDoNothingAndAnswerEmpty) {
    ASSERT_EQ(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_ExecuteNETPlugin), nullptr);
    NETPlugin_ProgressCallback(50, u"half");
    const char16_t* Answer = NETPlugin_SystemDataCallback(u"RequestData=Databases");
    // The answer is a zero-terminated UTF-16 text even when there is nothing to say: a pointer to
    // an empty text and not null, so the caller can read it without a check.
    ASSERT_NE(Answer, nullptr);
    EXPECT_EQ(Answer[0], u'\0');
    EXPECT_TRUE(Errors.isEmpty());
}

TEST_F(PluginWindowTest, TheWPFCommandReportsItIsNotAvailableAndItsEmptyWindowCloses) {
    AddPlugin(TPluginType::pt_WPF, QStringLiteral("WPF plug-in"), TestPluginFile, TestAssembly,
              QStringLiteral("QuarvoTest.ProgressPlugin"));
    RegisterPlugins();
    ASSERT_TRUE(DemoNodeCommands().contains(QStringLiteral("WPF plug-in")));
    bool Closed = false;
    // Set directly because RunNET accepts only the .NET window. Messages is checked in here, while
    // the window is open, which proves the order: the message, with the command's number put into
    // its text, came first.
    OnWindow = [&](TQuarvoMethodForm& AForm) {
        auto* Form = dynamic_cast<TMeth_ExecuteWPFPlugin*>(&AForm);
        EXPECT_NE(Form, nullptr);
        if (!Form) return int(mrCancel);
        // the message came before the window was shown
        EXPECT_EQ(
            Messages,
            QStringList{GetText(2787) + QStringLiteral(": ") +
                        Format(GetText(2469), {int(TMethodIdent::CWT_ExecuteWPFPlugin)}).remove(QLatin1Char(' '))});
        EXPECT_EQ(Form->windowTitle(), QStringLiteral("WPF plug-in"));
        // The container widget itself exists, so only its list of children shows that no plug-in
        // element was placed in it.
        EXPECT_TRUE(Form->FWPFContainer->children().isEmpty()) << "no element in the container";
        Closed = Form->close();
        return int(mrCancel);
    };
    StartAtDemoNode(QStringLiteral("WPF plug-in"));
    EXPECT_EQ(WindowsShown, 1);
    EXPECT_TRUE(Closed);
    EXPECT_EQ(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_ExecuteWPFPlugin), nullptr);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
}

} // namespace
