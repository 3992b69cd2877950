// Program plug-ins through the real main window: a configuration made in code appears at the demo database node,
// its command starts a script that writes its first argument to a file, and the waiting dialog shows the display
// name until the script ends, closes at once on cancel while the script runs on, and closes by itself when the
// program cannot be started.
#include "plugins/PluginsMainWindow.h"

#include "plugins/TDlg_PluginProcess.h"
#include "plugins/TMeth_ExecuteExePlugin.h"
#include "runtime/Q3_TCIdentifiers.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QToolButton>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// A file that can't be opened yields an empty array, the same as an empty file, so a missing
// output shows up as a failed comparison.
QByteArray FileBytes(const QString& AFile) {
    QFile File(AFile);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// The test and the script talk through files in Folder: Output appears once the argument is
// complete, the test creates Release to let the script go on, and Ended is the script's last act.
// A test can therefore hold the program running for as long as it needs.
class ExePluginTest : public PluginsMainWindowTest {
protected:
    void SetUp() override {
        PluginsMainWindowTest::SetUp();
        Output = Folder.filePath(QStringLiteral("argument.txt"));
        Release = Folder.filePath(QStringLiteral("release"));
        Ended = Folder.filePath(QStringLiteral("ended"));
        // The space in the name matters: a start that split the path at blanks would not find the
        // script.
        Script = Folder.filePath(QStringLiteral("plugin tool.sh"));
        // The argument written whole (renamed into place), then the script waits for the release file.
        QFile File(Script);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        // The three-argument arg() replaces %1 to %3 in one pass, so a percent sign inside a path
        // is not replaced again, and the %s meant for printf stays. printf adds no line end, which
        // lets Output be compared with the argument exactly. The paths stand in single quotes, so
        // they must not contain one.
        File.write(QStringLiteral("#!/bin/sh\n"
                                  "printf '%s' \"$1\" > '%1.part' && mv '%1.part' '%1'\n"
                                  "while [ ! -e '%2' ]; do sleep 0.05; done\n"
                                  "echo ended > '%3'\n")
                       .arg(Output, Release, Ended)
                       .toUtf8());
        File.close();
        // Without the execute right the script could not be started directly. It is set after
        // closing, when the whole text has been written.
        File.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Stands in for the modal loop: the plug-in dialog is only shown, and OnDialog then plays
        // the user; what it returns is the modal result. Another dialog counts as a message,
        // recorded as "title|text" and answered with mrOk. Blanks are removed from the text only,
        // not from the title.
        ExecModalHandler = [this](QDialog& ADialog) -> int {
            if (auto* Dialog = dynamic_cast<TDlg_PluginProcess*>(&ADialog)) {
                ++DialogsShown;
                ADialog.show();
                return OnDialog ? OnDialog(*Dialog) : mrOk;
            }
            // the message dialog may break its text at hyphens
            Messages << ADialog.windowTitle() + QLatin1Char('|') + DialogText(ADialog).remove(QLatin1Char(' '));
            return mrOk;
        };
    }
    void TearDown() override {
        // a script still waiting is let go
        QFile(Release).open(QIODevice::WriteOnly);
        // Waits until the script has ended, for at most three seconds. If no argument was ever
        // written, there is no end to wait for and the condition holds at once.
        WaitFor([this] { return QFileInfo::exists(Ended) || !QFileInfo::exists(Output); }, 3000);
        PluginsMainWindowTest::TearDown();
    }

    // The configuration of the script, registered; its reference's position.
    int RegisterScript(bool AWaitForFinish, bool AAllowOpenMethods = true) {
        auto Config = MakeConfiguration(TPluginType::pt_ExePlugin, QStringLiteral("Site tool"), Script);
        // The flags are addressed by position in the plug-in node: 11 for waiting until the
        // program ends, 1 for allowing other open command windows.
        Config->PluginNode()->SetPVBoolean(11, AWaitForFinish);
        Config->PluginNode()->SetPVBoolean(1, AAllowOpenMethods);
        return Register({Config.get()});
    }
    // Because the script renames the finished file into place, its mere existence means the
    // argument can be read in full.
    bool ScriptWroteItsArgument() {
        return WaitFor([this] { return QFileInfo::exists(Output); });
    }

    QString Output, Release, Ended, Script;
    // Left empty, the dialog is answered with mrOk at once. The tests assign lambdas that capture
    // their locals by reference, so it must not be called after the test body has ended.
    std::function<int(TDlg_PluginProcess&)> OnDialog;
    int DialogsShown = 0;
    QStringList Messages;
};

TEST_F(ExePluginTest, TheDialogShowsTheDisplayNameUntilTheProgramEndsAndTheProgramGetsTheNodeInformation) {
    const int Index = RegisterScript(true);
    EXPECT_EQ(QuarvoMethods->MethodReferenzes.Item(Index)->MethodIdent, TMethodIdent::CWT_ExecuteExePlugin);
    // a script has no icon: the standard plug-in picture
    EXPECT_EQ(QuarvoMethods->MethodReferenzes.Item(Index)->PluginConfig()->ImageIndex,
              int(CDB_MethodImages::MI_Plugin));
    EXPECT_EQ(int(CDB_MethodImages::MI_Plugin), 73);

    // Filled inside the dialog and compared after the command returns, so a dialog that never
    // appeared fails the comparison too.
    QStringList Seen;
    OnDialog = [&](TDlg_PluginProcess& ADialog) {
        EXPECT_TRUE(ScriptWroteItsArgument());
        Seen << ADialog.windowTitle() << ADialog.LB_Progress->text();
        EXPECT_EQ(ADialog.size(), QSize(355, 68));
        EXPECT_TRUE(ADialog.Panel_Image->isVisible());
        EXPECT_EQ(ADialog.Img_Cancel->size(), QSize(32, 32));
        EXPECT_EQ(ADialog.LB_Progress->x(), 64);
        EXPECT_TRUE(ADialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // still waiting while the program runs
        WaitFor([] { return false; }, 300);
        // The wait above has a condition that never holds, so the full 300 ms pass. A dialog still
        // visible then is really bound to the program, which sits in its loop.
        EXPECT_TRUE(ADialog.isVisible());
        // Creating the empty file is enough: the script looks for it every 0.05 seconds.
        QFile(Release).open(QIODevice::WriteOnly);
        EXPECT_TRUE(WaitFor([&] { return !ADialog.isVisible(); })) << "the end of the program closes the dialog";
        // Checked without waiting, since the script writes this file before it exits and the
        // dialog should close only after that exit.
        EXPECT_TRUE(QFileInfo::exists(Ended));
        return ADialog.result();
    };
    StartAtDemoNode(QStringLiteral("Site tool"));
    EXPECT_EQ(DialogsShown, 1);
    EXPECT_EQ(Seen, (QStringList{GetText(10131), QStringLiteral("Site tool")}));

    // the node information as the one argument, its quotes intact
    const QByteArray Argument = FileBytes(Output);
    EXPECT_EQ(QString::fromUtf8(Argument), DemoNode().CollectPluginNodeInfo());
    EXPECT_TRUE(Argument.contains("\"Name\": \"Demo\"")) << Argument.toStdString();
    // An argument that was split or had lost its quotes would not parse; the object would be empty
    // and NodeType an empty string.
    const QJsonObject Info =
        QJsonDocument::fromJson(Argument).object().value(QStringLiteral("TQClass_PluginNodeInfo")).toObject();
    EXPECT_EQ(Info.value(QStringLiteral("NodeType")).toString(), QStringLiteral("TQOMDB_Database"));
    EXPECT_EQ(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_ExecuteExePlugin), nullptr) << "the command has ended";
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
}

TEST_F(ExePluginTest, TheCancelPictureClosesTheDialogAtOnceWhileTheProgramRunsOn) {
    RegisterScript(true);
    // A QPointer turns null when its object is deleted, which is how the test notices that the
    // watcher has freed itself.
    QPointer<TPluginProcess> Watcher;
    qint64 Pid = 0;
    OnDialog = [&](TDlg_PluginProcess& ADialog) {
        EXPECT_TRUE(ScriptWroteItsArgument());
        Watcher = ADialog.WorkerThread();
        // The process number may become known later than the script's output, so it is waited for.
        // The pointer is tested each time because the watcher can vanish meanwhile.
        EXPECT_TRUE(WaitFor([&] { return Watcher && Watcher->ProcessID() > 0; }));
        // Copied out of the watcher because the number is still needed after the watcher is gone.
        Pid = Watcher ? Watcher->ProcessID() : 0;
        ADialog.Img_Cancel->click();
        // Nothing is waited for between the click and this check, so the click itself must close
        // the dialog. The result is mrOk, although the picture cancels.
        EXPECT_FALSE(ADialog.isVisible()) << "closed at once";
        EXPECT_EQ(ADialog.result(), mrOk);
        return ADialog.result();
    };
    StartAtDemoNode(QStringLiteral("Site tool"));
    EXPECT_EQ(DialogsShown, 1);
    EXPECT_EQ(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_ExecuteExePlugin), nullptr);
    // the watcher stops waiting and frees itself; the program runs on
    EXPECT_TRUE(WaitFor([&] { return Watcher.isNull(); }, 1000));
    // Without a real process number the checks below would say nothing about the script.
    ASSERT_GT(Pid, 0);
    EXPECT_TRUE(PluginProcessRunning(Pid));
    EXPECT_FALSE(QFileInfo::exists(Ended));
    // Only now may the script leave its loop, so its earlier survival can't be confused with a
    // normal end.
    QFile(Release).open(QIODevice::WriteOnly);
    EXPECT_TRUE(WaitFor([&] { return !PluginProcessRunning(Pid); }));
    EXPECT_TRUE(QFileInfo::exists(Ended));
}

TEST_F(ExePluginTest, WithoutWaitingNoDialogIsShownAndAProgramThatCannotStartClosesTheDialogAtOnce) {
    // Release exists before the start, so the script runs straight through; no dialog handler is
    // there to let it go.
    QFile(Release).open(QIODevice::WriteOnly);
    RegisterScript(false);
    StartAtDemoNode(QStringLiteral("Site tool"));
    EXPECT_EQ(DialogsShown, 0);
    EXPECT_EQ(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_ExecuteExePlugin), nullptr);
    // The command returns without waiting for the program, so the output has to be waited for
    // here.
    ASSERT_TRUE(ScriptWroteItsArgument());
    EXPECT_EQ(QString::fromUtf8(FileBytes(Output)), DemoNode().CollectPluginNodeInfo());
    EXPECT_TRUE(WaitFor([this] { return QFileInfo::exists(Ended); }));

    // registered while the program existed, started after it went: the dialog closes by itself
    QuarvoMethodHandler->UnRegisterMethodClasses();
    // Both configurations carry the display name by which the command is started, so the
    // registration is rebuilt before the second one is added.
    QuarvoMethodHandler->RegisterMethodClasses();
    RegisterScript(true);
    // Must succeed: Release still exists, so a script left in place would end quickly and close
    // the dialog as well, proving nothing about a failed start.
    ASSERT_TRUE(QFile::remove(Script));
    bool ClosedByItself = false;
    OnDialog = [&](TDlg_PluginProcess& ADialog) {
        EXPECT_EQ(ADialog.LB_Progress->text(), QStringLiteral("Site tool"));
        ClosedByItself = WaitFor([&] { return !ADialog.isVisible(); }, 2000);
        return ADialog.result();
    };
    StartAtDemoNode(QStringLiteral("Site tool"));
    // The count covers both halves; the first start opened no dialog.
    EXPECT_EQ(DialogsShown, 1);
    EXPECT_TRUE(ClosedByItself);
    EXPECT_TRUE(Messages.isEmpty()) << "a failed start reports nothing: " << Messages.join('\n').toStdString();
}

TEST_F(ExePluginTest, WithAnotherCommandWindowOpenAPluginThatForbidsItStartsNothing) {
    RegisterScript(true, false);
    // Its existence alone counts as an open command window, until it is deleted below.
    auto* Other = new TTestMethodForm(Window.get());
    StartAtDemoNode(QStringLiteral("Site tool"));
    // The handler strips blanks from the message text, so the expected text is stripped too, while
    // the title keeps its blank.
    EXPECT_EQ(Messages, (QStringList{QStringLiteral("Site tool|") + GetText(2570).remove(QLatin1Char(' '))}));
    EXPECT_EQ(DialogsShown, 0);
    WaitFor([] { return false; }, 300);
    // The 300 ms before this give a wrongly started script time to write its argument.
    EXPECT_FALSE(QFileInfo::exists(Output));
    delete Other;
    // alone it starts
    Messages.clear();
    OnDialog = [&](TDlg_PluginProcess& ADialog) {
        EXPECT_TRUE(ScriptWroteItsArgument());
        QFile(Release).open(QIODevice::WriteOnly);
        WaitFor([&] { return !ADialog.isVisible(); });
        return ADialog.result();
    };
    StartAtDemoNode(QStringLiteral("Site tool"));
    EXPECT_EQ(DialogsShown, 1);
    EXPECT_TRUE(Messages.isEmpty());
}

} // namespace
