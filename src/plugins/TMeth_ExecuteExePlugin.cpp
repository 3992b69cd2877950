#include "plugins/TMeth_ExecuteExePlugin.h"

#include "plugins/TDlg_PluginProcess.h"
#include "plugins/TMeth_ExecuteNETPlugin.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TQClass_PluginConfiguration.h"
#include "shell/TQOM_Elementar.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoMethods.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <cerrno>
#include <signal.h>

namespace quarvo {

namespace {

constexpr int PollInterval = 100; // ms

} // namespace

bool PluginProcessRunning(qint64 APid) {
    if (APid <= 0) return false;
    if (::kill(pid_t(APid), 0) != 0 && errno != EPERM) return false;
    // A started program is handed to the system's first process; one that has ended and is not reaped yet shows
    // the state Z in its status line.
    QFile Stat(QStringLiteral("/proc/%1/stat").arg(APid));
    if (!Stat.open(QIODevice::ReadOnly)) return true;
    const QByteArray Line = Stat.readAll();
    const qsizetype NameEnd = Line.lastIndexOf(')');
    if (NameEnd < 0 || NameEnd + 2 >= Line.size()) return true;
    const char State = Line.at(NameEnd + 2);
    return State != 'Z' && State != 'X';
}

// ---- the watcher ----

TPluginProcess::TPluginProcess(const QString& AExecCmd, const QString& AProgram, const QStringList& AArguments,
                               bool AWaitFlag)
    : FExecCmd(AExecCmd), FProgram(AProgram), FArguments(AArguments), FWaitFlag(AWaitFlag) {
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

TPluginProcess::~TPluginProcess() {
    // Freed after its end (deleteLater on finished); a watcher freed with the program is told to stop first.
    Terminate();
    wait();
}

void TPluginProcess::Start() {
    start(QThread::NormalPriority);
}

void TPluginProcess::SetOnEnd(std::function<void()> AHandler) {
    FLink->OnEnd = std::move(AHandler);
}

void TPluginProcess::run() {
    QProcess Process;
    Process.setProgram(FProgram);
    Process.setArguments(FArguments);
    Process.setStandardInputFile(QProcess::nullDevice());
    Process.setStandardOutputFile(QProcess::nullDevice());
    Process.setStandardErrorFile(QProcess::nullDevice());
    qint64 Pid = 0;
    if (FProgram.isEmpty() || !Process.startDetached(&Pid)) {
        FErrorText = FExecCmd + QLatin1Char('\n') + Process.errorString();
    } else {
        FProcessID = Pid;
        while (FWaitFlag && !FTerminated && PluginProcessRunning(Pid)) QThread::msleep(PollInterval);
    }
    // The end notification: queued to the user-interface thread, where the link is read and cleared; a command
    // that has detached itself has emptied it.
    std::shared_ptr<TEndLink> Link = FLink;
    QMetaObject::invokeMethod(
        qApp,
        [Link] {
            GuardedCall([&] {
                if (Link->OnEnd) {
                    const std::function<void()> Handler = std::move(Link->OnEnd);
                    Link->OnEnd = nullptr;
                    Handler();
                }
            });
        },
        Qt::QueuedConnection);
}

// ---- the command ----

TMeth_ExecuteExePlugin::TMeth_ExecuteExePlugin(QWidget* AOwner) : TQuarvoMethodForm(AOwner) {
    setObjectName(QStringLiteral("Meth_ExecuteExePlugin"));
    InitMethodForm();
}

TMeth_ExecuteExePlugin::~TMeth_ExecuteExePlugin() {
    DoneMethodForm();
}

void TMeth_ExecuteExePlugin::InitMethodForm() {
    FPluginMethod = nullptr;
    FPluginProcessDialog = nullptr;
    FPluginProc = nullptr;
}

void TMeth_ExecuteExePlugin::DoneMethodForm() {
    // A watcher that still runs (after a cancel, or without waiting) no longer reaches this command or its dialog.
    if (FPluginProc) FPluginProc->Detach();
    FPluginProc = nullptr;
    if (FPluginProcessDialog) FPluginProcessDialog->SetWorkerThread(nullptr);
    delete FPluginProcessDialog.data();
    FPluginProcessDialog = nullptr;
}

bool TMeth_ExecuteExePlugin::PrepareNode() {
    FPluginMethod = nullptr;
    if (QuarvoMethods) {
        const TQ3_MethodReferenzes& Refs = QuarvoMethods->MethodReferenzes;
        if (GlobalMethodIndex >= 0 && GlobalMethodIndex < Refs.Count() &&
            Refs.Item(GlobalMethodIndex)->MethodIdent == TMethodIdent::CWT_ExecuteExePlugin &&
            Refs.Item(GlobalMethodIndex)->PluginConfig())
            FPluginMethod = Refs.Item(GlobalMethodIndex);
        else
            FPluginMethod = Refs.FindMethodReferenz(MIdent);
    }
    const TQClass_PluginConfiguration* Config = FPluginMethod ? FPluginMethod->PluginConfig() : nullptr;
    return Config && PluginMayOpenBesideOthers(*Config) && QOMClass() != nullptr;
}

QString TMeth_ExecuteExePlugin::PluginCommandLine(const QString& AProgram, const QString& ANodeInfo) {
    QString Quoted = ANodeInfo;
    Quoted.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return AProgram + QLatin1Char(' ') + QLatin1Char('"') + Quoted + QLatin1Char('"');
}

void TMeth_ExecuteExePlugin::CloseDialog() {
    if (FPluginProcessDialog && FPluginProcessDialog->isVisible()) FPluginProcessDialog->done(mrOk);
}

void TMeth_ExecuteExePlugin::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    const TQClass_PluginConfiguration* Config = FPluginMethod ? FPluginMethod->PluginConfig() : nullptr;
    if (!Config) return;
    const bool Wait = Config->PluginNode() && Config->PluginNode()->WaitForFinish();
    const QString Program = Config->DLLFile();
    if (Program.isEmpty()) return;
    const QString NodeInfo = QOMClass() ? QOMClass()->CollectPluginNodeInfo() : QString();
    // No shell: the program receives the node information unchanged as its one argument, the text that the
    // quoting of the command line delivers to a program that splits it by the usual rules.
    auto* Watcher = new TPluginProcess(PluginCommandLine(Program, NodeInfo), Program, {NodeInfo}, Wait);
    FPluginProc = Watcher;
    if (!Wait) {
        Watcher->Start();
        FPluginProc = nullptr;
        return;
    }
    FPluginProcessDialog = new TDlg_PluginProcess(ApplicationMainForm);
    FPluginProcessDialog->SetWorkerThread(Watcher);
    FPluginProcessDialog->SetOnUserTerminate([this] { CloseDialog(); });
    Watcher->SetOnEnd([this] {
        if (FPluginProcessDialog) FPluginProcessDialog->SetWorkerThread(nullptr);
        FPluginProc = nullptr;
        CloseDialog();
    });
    FPluginProcessDialog->SetProcessCaption(Config->DisplayName());
    Watcher->Start();
    ExecModal(*FPluginProcessDialog);
    // The command has ended: a watcher that still runs after a cancel no longer reaches it.
    if (FPluginProc) FPluginProc->Detach();
    FPluginProc = nullptr;
    if (FPluginProcessDialog) FPluginProcessDialog->SetWorkerThread(nullptr);
}

void RegisterExePluginMethod() {
    RegisterMethodWindowClass(QStringLiteral("TMeth_ExecuteExePlugin"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMeth_ExecuteExePlugin(AOwner); });
}

} // namespace quarvo
