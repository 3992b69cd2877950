// Program plug-ins: the command that starts a configured program with the plug-in node information of the
// selected tree node as its one argument (command 176, modal, no window of its own), and the watcher thread that
// starts it and, when the configuration asks for it, waits for its end behind TDlg_PluginProcess.
//
// The program is started without a shell: the program path (DLLFile with its path macros expanded) and the node
// information JSON, unchanged, as its only argument. Its standard channels are the null device. An empty path
// starts nothing and reports nothing; a program that cannot be started ends the watcher (its error text is kept,
// not shown), and a waiting dialog closes at once. Cancel stops only the waiting: the program runs on.
#pragma once

#include "plugins/TDlg_PluginProcess.h"
#include "shell/Q3BForm.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

namespace quarvo {

class TQ3_MethodReferenz;

// The watcher of one start. Made suspended (Start runs it) and freed after its end. Its end notification runs
// queued on the user-interface thread, unless the command has detached itself before.
class TPluginProcess : public QThread {
public:
    // AExecCmd is the command line as text (for the error text); AProgram and AArguments are what is started.
    TPluginProcess(const QString& AExecCmd, const QString& AProgram, const QStringList& AArguments, bool AWaitFlag);
    ~TPluginProcess() override;

    // Runs the thread; the watcher frees itself when it has ended.
    void Start();
    // Asks the thread to stop waiting; it ends within 100 ms.
    void Terminate() { FTerminated = true; }
    bool Terminated() const { return FTerminated; }
    // Run on the user-interface thread after the thread has ended, while it is set.
    void SetOnEnd(std::function<void()> AHandler);
    // Drops the end notification (user-interface thread only): nothing reaches the caller any more.
    void Detach() { SetOnEnd({}); }

    QString ExecCmd() const { return FExecCmd; }
    bool WaitFlag() const { return FWaitFlag; }
    // After the end: the process id of the started program (0 when it did not start) and the error text of a
    // failed start (the command line, a line feed and the system's text), empty when it started.
    qint64 ProcessID() const { return FProcessID; }
    QString ErrorText() const { return FErrorText; }

protected:
    void run() override;

private:
    struct TEndLink {
        std::function<void()> OnEnd;
    };
    QString FExecCmd;
    QString FProgram;
    QStringList FArguments;
    bool FWaitFlag;
    std::atomic<bool> FTerminated = false;
    std::atomic<qint64> FProcessID = 0;
    QString FErrorText;
    std::shared_ptr<TEndLink> FLink = std::make_shared<TEndLink>();
};

// Whether the process of that id still runs (an ended process that nobody has reaped counts as ended).
bool PluginProcessRunning(qint64 APid);

// Command 176 (CWT_ExecuteExePlugin).
class TMeth_ExecuteExePlugin : public TQuarvoMethodForm {
public:
    explicit TMeth_ExecuteExePlugin(QWidget* AOwner = nullptr);
    ~TMeth_ExecuteExePlugin() override;

    void InitMethodForm() override;
    void DoneMethodForm() override;
    // Binds the method reference of the start. With AllowOpenMethods on, or fewer than two command windows open
    // (this one counted), true exactly when a node is bound; else text 2570 under the display name, and false.
    bool PrepareNode() override;
    bool ExecuteWithoutShow() override { return true; }
    // Starts the program (see the head of this file); with WaitForFinish the waiting dialog is shown modally and
    // the command ends when it closes.
    void ExecuteModalOK(bool& TreeFocus) override;

    TQ3_MethodReferenz* PluginMethod() const { return FPluginMethod; }
    TDlg_PluginProcess* PluginProcessDialog() const { return FPluginProcessDialog; }

    // The command line as a Windows start would quote it, as text (for the failed-start message): the path, a blank,
    // and the node information with every double quote preceded by a backslash, in double quotes.
    static QString PluginCommandLine(const QString& AProgram, const QString& ANodeInfo);

private:
    // Closes the waiting dialog, if there is one.
    void CloseDialog();

    TQ3_MethodReferenz* FPluginMethod = nullptr;
    QPointer<TDlg_PluginProcess> FPluginProcessDialog;
    QPointer<TPluginProcess> FPluginProc;
};

// Registers the command window of the program plug-ins.
void RegisterExePluginMethod();

} // namespace quarvo
