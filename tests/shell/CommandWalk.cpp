/*
 * Starts the commands that the nodes of the database tree and the system tree offer and records
 * the outcomes as rows. A node's children come before its own commands; RunCommand starts one
 * command, has its dialogs answered through the global modal handler and closes what it opened.
 * Nodes are kept as paths of texts and looked up again before use, because a command may rebuild
 * the tree. The watchdog thread and the signal handlers read the current step from a shared buffer
 * and end the process when a command hangs or crashes.
 */
#include "shell/CommandWalk.h"

#include "shell/MethodTestSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/Q3BForm.h"
#include "shell/TQOM_Elementar.h"
#include "shell/TQuarvoErrorDlg.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QTabWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace quarvo::test {

namespace {

// The names of the command numbers, indexed by number; 59 to 62 have none.
const char* const CommandNames[] = {
    "CWT_Unknown", "CWT_ExecutePIFunc", "CWT_Refresh", "CWT_OpenDatabase", "CWT_CloseDatabase", "CWT_DBPropertys",
    "CWT_DatabaseConfig", "CWT_ProjectCopyAll", "CWT_PUSNAdd", "CWT_PUSNIMPEXT", "CWT_VYRA",
    "CWT_DatabaseAddObjects", "CWT_ObjectTypeUpdatesDB", "CWT_ProjectOpen", "CWT_ProjectClose", "CWT_ProjectCreate",
    "CWT_ProjectDelete", "CWT_ProjectCopy", "CWT_ProjectAddObj", "CWT_ProjectAddObjF", "CWT_AddLocQuery",
    "CWT_FuncAddObjectGroup", "CWT_DelLocQuery", "CWT_DelLocGroup", "CWT_BuildLocQuery", "CWT_BuildLocGroup",
    "CWT_ImportObjectGroup", "CWT_AddToLocGroup", "CWT_NewQParams", "CWT_DuplQG", "CWT_DuplQGProjekt",
    "CWT_RefreshQONames", "CWT_CalcSyn", "CWT_Func_CloseQueryNode", "CWT_TARV_ImportExtData",
    "CWT_TARV_MoveToArchiv", "CWT_CreateLoc", "CWT_CreateLocFunc", "CWT_DeleteLoc", "CWT_DeleteAllLocs",
    "CWT_DuplicateLocDlg", "CWT_BASEditor", "CWT_GeneralDataGrid", "CWT_ZADLocation", "CWT_GrfMain",
    "CWT_SwitchToQll", "CWT_StartSchnitt", "CWT_StartLageplan", "CWT_ExportSEP", "CWT_ImportSEP", "CWT_ImportSondis",
    "CWT_ImportGeneralData", "CWT_SendData", "CWT_DocumentImport", "CWT_CreateDatabaseReport", "CWT_ExportDT",
    "CWT_ImportDT", "CWT_SelectLanguage", "CWT_SysPass", "", "", "", "", "CWT_Shutdown", "CWT_EditQuarvoClass",
    "CWT_EditUGLConfig", "CWT_mX_SystemConfig", "CWT_EditDic", "CWT_ExportDic", "CWT_ExportAllDictionaries",
    "CWT_ExtDicProp", "CWT_TARVDict", "CWT_TARVMitarb", "CWT_TARVAdressen", "CWT_DeleteDictionary", "CWT_DRIL_Edit",
    "CWT_DRIL_EditSingle", "CWT_ManagLT", "CWT_LTProp", "CWT_DeleteLT", "CWT_ExportLT", "CWT_ObjectTypeUnits",
    "CWT_DataSequenceTypes", "CWT_EditSgn", "CWT_ImportSig", "CWT_ExportCGMSymbols", "CWT_NewSystemQuery",
    "CWT_EditSystemQuery", "CWT_CompareSystemQueries", "CWT_NewPublication", "CWT_EditPublication",
    "CWT_DeletePublication", "CWT_Publication", "CWT_QLQEdit", "CWT_QLQManager", "CWT_QLQPath", "CWT_QLQNew",
    "CWT_QLQDelete", "CWT_ADCManager", "CWT_ADCPreview", "CWT_ADCStartMethod", "CWT_ADCRTF", "CWT_FuncADCShowPDF",
    "CWT_FuncADCShowADCL", "CWT_StartADCManager", "CWT_ADCPrintGraphics", "CWT_ADCCamera", "CWT_QuarvoHelpMaker",
    "CWT_OnlineUpdate", "CWT_MESEditor", "CWT_MesDB_DTM", "CWT_EditSelection", "CWT_AddSelection",
    "CWT_DelSelection", "CWT_DuplSelection", "CWT_SurferIso", "CWT_MoveMP", "CWT_DBConnectionCreate",
    "CWT_DBConnectionEdit", "CWT_DBConnectionDelete", "CWT_SEP3Dict", "CWT_ImportQueries", "CWT_ProjectConvert",
    "CWT_MesDatTypDelete", "CWT_MeasurementDataType", "CWT_MesAutoImport", "CWT_MesvalExtension", "CWT_XMLConfig",
    "CWT_SHP_Export", "CWT_GrainConfiguration", "CWT_GrainConfigurationImport", "CWT_SampleMixer",
    "CWT_KUBSA_ImportExtData", "CWT_KQ_ImportToArchive", "CWT_RebuildVYRA", "CWT_SystemConfig",
    "CWT_QuarvoUsersConfig", "CWT_SendSysData", "CWT_KUBSA_Sep3Convert", "CWT_OstrelConfig", "CWT_Sep3ConvertConfig",
    "CWT_SurferISOLine", "CWT_KolvenImportWst", "CWT_ObjConvertConfig", "CWT_SurferExport", "CWT_GTEditor",
    "CWT_DatabaseTestQDO", "CWT_QuarvoMethodTemplate", "CWT_QuarvoMethodTemplateNoModal", "CWT_CheckImportValues",
    "CWT_ImportMeasurementData", "CWT_PaperSizes", "CWT_ModelViever", "CWT_RebuildModelViewer", "CWT_ObjectCompare",
    "CWT_CompareQuarvoObjects", "CWT_CompareDataTypesSys", "CWT_UnitSystemsConfig", "CWT_WebMap", "CWT_DeleteLTs",
    "CWT_DeleteDTs", "CWT_BORV_UpdateArchive", "CWT_MapsManager", "CWT_OnlineObjectTypeUpdateForce",
    "CWT_PrepareMobileSystem", "CWT_ObjectCalculateFormulas", "CWT_VYRAMapOptimize", "CWT_PluginConfig",
    "CWT_ExecuteNETPlugin", "CWT_DatabaseActions", "CWT_SystemDatabaseConfig", "CWT_AddSystemDatabaseConfig",
    "CWT_ImortSystemDatabaseConfigs", "CWT_DeleteConfigFile", "CWT_MethodRestrictionConfig", "CWT_ExecuteWPFPlugin",
    "CWT_ExecuteExePlugin", "CWT_GraphicWindow10", "CWT_LocalHTTPServer",
};

// What the walk is doing, for the watchdog and the crash report: a plain buffer that a signal handler may write out.
char CurrentStep[1024] = "";
// A plain buffer for the same reason. When it is empty, the last step goes to standard error only.
char ReportPath[1024] = "";

void SetCurrentStep(const QString& AStep) {
    // Cuts to 1022 bytes, which leaves room in the 1024 for the line break and the closing zero.
    // The cut counts bytes, so it may split a character at the very end.
    const QByteArray Bytes = AStep.toUtf8().left(int(sizeof(CurrentStep)) - 2) + '\n';
    std::memcpy(CurrentStep, Bytes.constData(), size_t(Bytes.size()));
    CurrentStep[Bytes.size()] = '\0';
}

// Writes the step to standard error and to the report, then ends the process with the status.
[[noreturn]] void EndWithStep(const char* AWhat, int AStatus) {
    (void)!write(STDERR_FILENO, AWhat, std::strlen(AWhat));
    (void)!write(STDERR_FILENO, CurrentStep, std::strlen(CurrentStep));
    if (ReportPath[0]) {
        if (FILE* Report = std::fopen(ReportPath, "a")) {
            std::fputs(AWhat, Report);
            std::fputs(CurrentStep, Report);
            std::fclose(Report);
        }
    }
    // _exit runs no destructors and no exit handlers, which could hang or crash again in a process
    // that is already broken.
    _exit(AStatus);
}

// The status is 128 plus the signal's number, as shells report it; signal 11 gives 139.
void OnCrash(int ASignal) {
    EndWithStep(ASignal == SIGABRT ? "command walk: aborted in " : "command walk: crashed in ", 128 + ASignal);
}

// Ends the process when a command has run longer than its bound: a hung command never returns to the walk.
class TWatchdog {
public:
    explicit TWatchdog(int ASeconds) : FSeconds(ASeconds), FThread([this] { Watch(); }) {}
    ~TWatchdog() {
        {
            // The flag is set under the mutex, so the change cannot fall between the thread's
            // check and its wait and be missed. The join is needed because destroying a running
            // std::thread ends the program.
            std::lock_guard Lock(FMutex);
            FStop = true;
        }
        FWake.notify_all();
        FThread.join();
    }
    // The deadline is kept as a plain count of clock ticks, so a single atomic value carries it to
    // the other thread. Arming again replaces the former deadline.
    void Arm() {
        FDeadline = (Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(FSeconds)))
                        .time_since_epoch()
                        .count();
    }
    // Zero means that no command is being timed.
    void Disarm() { FDeadline = 0; }

private:
    using Clock = std::chrono::steady_clock;
    void Watch() {
        std::unique_lock Lock(FMutex);
        while (!FStop) {
            // Wakes every quarter of a second, or at once when the destructor notifies, so a hang
            // is noticed up to about 250 ms after its bound.
            FWake.wait_for(Lock, std::chrono::milliseconds(250));
            // Read once into a local value. If it were read again for the comparison, a Disarm in
            // between would supply 0, which lies in the past, and the walk would be ended for
            // nothing. The end by timeout has status 124, apart from the crash statuses above 128.
            const auto Deadline = FDeadline.load();
            if (Deadline && Clock::now().time_since_epoch().count() > Deadline)
                EndWithStep("command walk: no end within the watchdog's time in ", 124);
        }
    }
    int FSeconds;
    std::atomic<Clock::rep> FDeadline{0};
    std::mutex FMutex;
    std::condition_variable FWake;
    bool FStop = false;
    // Has to stay the last member: the thread starts in the constructor and uses the mutex, the
    // flag and the deadline, which must be initialised by then.
    std::thread FThread;
};

// Points at the guard on the stack of Run, RunAt or RunJob and is null outside them. RunCommand
// uses it without a check, so it may only be reached through one of these.
TWatchdog* Watchdog = nullptr;

const char* OutcomeName(TWalkOutcome AOutcome) {
    switch (AOutcome) {
    case TWalkOutcome::Opened: return "opened";
    case TWalkOutcome::Finished: return "finished";
    case TWalkOutcome::Done: return "done";
    case TWalkOutcome::NotBuilt: return "disabled with 2469";
    case TWalkOutcome::Disabled: return "disabled";
    case TWalkOutcome::KnownFailure: return "known failure";
    case TWalkOutcome::Failed: return "failed";
    }
    // Reached only with a value outside the enumeration. The switch has no default, so a compiler
    // can warn about an outcome that is added without a name.
    return "";
}

// The commands that close the node they are started at.
const std::vector<TMethodIdent>& NodeClosingCommands() {
    static const std::vector<TMethodIdent> Commands = {TMethodIdent::CWT_CloseDatabase, TMethodIdent::CWT_ProjectClose,
                                                TMethodIdent::CWT_Func_CloseQueryNode};
    return Commands;
}

// The commands that end the program.
const std::vector<TMethodIdent>& ProgramEndingCommands() {
    static const std::vector<TMethodIdent> Commands = {TMethodIdent::CWT_Shutdown};
    return Commands;
}

// A star stands for any command; otherwise the whole name has to match. Dialog texts, in contrast,
// are matched by a part.
bool CommandMatches(const char* APattern, const QString& ACommand) {
    return std::strcmp(APattern, "*") == 0 || ACommand == QLatin1String(APattern);
}

// The visible top-level windows besides the main window.
QSet<QWidget*> VisibleWindows(const QWidget* AMain) {
    // The result is a set, so the state before and after a command can be compared directly,
    // whatever the order of the windows.
    QSet<QWidget*> Windows;
    for (QWidget* Widget : QApplication::topLevelWidgets())
        if (Widget != AMain && Widget->isVisible()) Windows.insert(Widget);
    return Windows;
}

// Lets the posted command messages (code 2 starts, code 47 refreshes) and released windows run.
void Settle() {
    // Several rounds, because a message that is handled may post the next one: a start can lead to
    // a refresh. Released windows are freed last, after the messages still waiting for them have
    // had their turn.
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents();
    }
    FreeReleasedForms();
}

} // namespace

QString OutcomeText(TWalkOutcome AOutcome) {
    return QLatin1String(OutcomeName(AOutcome));
}

QString CommandName(TMethodIdent AMethod) {
    const size_t Number = size_t(AMethod);
    // Numbers beyond the table and the four empty names fall through to the number itself, so 60
    // gives "CWT_#60" and a row is never without a command name.
    if (Number < std::size(CommandNames) && CommandNames[Number][0]) return QLatin1String(CommandNames[Number]);
    return QStringLiteral("CWT_#%1").arg(Number);
}

const QStringList& CommandsWithoutWindowClass() {
    static const QStringList Commands = {};
    return Commands;
}

// The table is searched from the top and the first match counts. The second column is a part of
// the text from DescribeDialog, so it can be a class name or a phrase of the message. A command
// may have several rows, one for each dialog it can meet, as CWT_EditUGLConfig has for its
// properties and for its refusal.
const std::vector<TWalkAnswer>& WalkAnswers() {
    static const std::vector<TWalkAnswer> Answers = {
        // an object of a query over every type asks for the input mask to edit it with: the first is taken
        {"CWT_BASEditor", "TDlgSelMaske", mrOk},
        // the exports ask for their file
        {"CWT_ExportDic", "QFileDialog", mrCancel},
        // comparing the system queries asks for the folder to compare with
        {"CWT_CompareSystemQueries", "QFileDialog", mrCancel},
        // the data-type commands open the data type's properties
        {"CWT_MeasurementDataType", "TDlg_TGProp", mrCancel},
        {"CWT_MesDB_DTM", "TDlg_TGProp", mrCancel},
        {"CWT_MesvalExtension", "TDlg_TGProp", mrCancel},
        // the kernel configuration opens in the properties dialog
        {"CWT_OstrelConfig", "TDlg_TGProp", mrCancel},
        // the grain-size configuration opens in the properties dialog
        {"CWT_GrainConfiguration", "TDlg_TGProp", mrCancel},
        // the preferences open in the properties dialog
        {"CWT_SystemConfig", "TDlg_TGProp", mrCancel},
        // a system database's connection opens in the properties dialog
        {"CWT_SystemDatabaseConfig", "TDlg_TGProp", mrCancel},
        // the configuration editors of the system tree open in the properties dialog
        {"CWT_UnitSystemsConfig", "TDlg_TGProp", mrCancel},
        {"CWT_QuarvoUsersConfig", "TDlg_TGProp", mrCancel},
        {"CWT_DataSequenceTypes", "TDlg_TGProp", mrCancel},
        {"CWT_ObjectTypeUnits", "TDlg_TGProp", mrCancel},
        {"CWT_LTProp", "TDlg_TGProp", mrCancel},
        {"CWT_XMLConfig", "TDlg_TGProp", mrCancel},
        {"CWT_PaperSizes", "TDlg_TGProp", mrCancel},
        {"CWT_DRIL_Edit", "TDlg_TGProp", mrCancel},
        {"CWT_DRIL_EditSingle", "TDlg_TGProp", mrCancel},
        {"CWT_EditUGLConfig", "TDlg_TGProp", mrCancel},
        // the plug-in configuration opens in the properties dialog
        {"CWT_PluginConfig", "TDlg_TGProp", mrCancel},
        // without WPF the window of a WPF plug-in says that its element is not available, and opens empty
        {"CWT_ExecuteWPFPlugin", "The method with the ID:175 ", mrOk},
        // with the water-level network's switch on, the measurement editor asks before it loads six points or more
        {"CWT_MESEditor", "Do you want to load the data now?", mrYes},
        // a system query opens in the properties dialog; viewing writes nothing
        {"CWT_EditSystemQuery", "TDlg_TGProp", mrCancel},
        // a publication of the system tree opens in the properties dialog; Cancel writes nothing
        {"CWT_EditPublication", "TDlg_TGProp", mrCancel},
        // the measurement units refuse while a database is open, the users and the ground-description viewer while
        // another command window is
        {"CWT_ObjectTypeUnits", "close all open databases", mrOk},
        {"CWT_QuarvoUsersConfig", "close all open Quarvo-Systems methods", mrOk},
        {"CWT_EditUGLConfig", "close all open Quarvo-Systems methods", mrOk},
        // the forced object-type update refuses while a database is open; its list is accepted, since any other
        // answer ends the program
        {"CWT_OnlineObjectTypeUpdateForce", "close all open databases", mrOk},
        {"CWT_OnlineObjectTypeUpdateForce", "TDlg_TGProp", mrOk},
        // the measurement import refuses a query whose first object has no sample table, as the borehole log has
        {"CWT_ImportMeasurementData", "The first object of the query does not support sample informations.", mrOk},
        // the graphics window of a new site plan asks whether to save it when it is closed
        {"CWT_StartLageplan", "MessageForm: save?", mrNo},
    };
    return Answers;
}

const std::vector<TKnownWalkFailure>& KnownWalkFailures() {
    // An entry here turns a matching failure into a known one. While the list is empty, each
    // failure counts as failed.
    static const std::vector<TKnownWalkFailure> Failures = {};
    return Failures;
}

// Builds the text that the answer table is matched against: class name, object name and the shown
// texts. The namespace is cut off, so "quarvo::TDlg_TGProp" is matched as "TDlg_TGProp".
QString DescribeDialog(QDialog& ADialog) {
    QString Text = QString::fromLatin1(ADialog.metaObject()->className()).section(QStringLiteral("::"), -1);
    if (!ADialog.objectName().isEmpty()) Text += QLatin1Char(' ') + ADialog.objectName();
    QString Labels = DialogText(ADialog);
    // a protocol shows its lines in a text box
    for (QPlainTextEdit* Lines : ADialog.findChildren<QPlainTextEdit*>())
        if (!Lines->toPlainText().isEmpty()) Labels += QLatin1Char('|') + Lines->toPlainText().left(400).simplified();
    if (!Labels.isEmpty()) Text += QStringLiteral(": ") + Labels;
    return Text;
}

TCommandWalk::TCommandWalk(TQuarvoOM& AWindow, int AWatchdogSeconds)
    : FWindow(AWindow), FWatchdogSeconds(AWatchdogSeconds) {
    // The handler is global and holds this object's address. Only one walk can answer dialogs at a
    // time, and the walk must not be moved while it is set.
    ExecModalHandler = [this](QDialog& Dialog) { return AnswerDialog(Dialog); };
}

TCommandWalk::~TCommandWalk() {
    // Clears the handler instead of bringing back an earlier one, so a test with a handler of its
    // own has to set it again after the walk.
    ExecModalHandler = nullptr;
}

void TCommandWalk::Run(const QString& AReportFile) {
    FReportFile = AReportFile;
    // The path is copied for the crash report, cut to 1023 bytes so that the closing zero fits.
    const QByteArray Path = AReportFile.toUtf8().left(int(sizeof(ReportPath)) - 1);
    std::memcpy(ReportPath, Path.constData(), size_t(Path.size()));
    ReportPath[Path.size()] = '\0';
    if (!AReportFile.isEmpty()) {
        QFile Report(AReportFile);
        // Starts the report afresh; the rows, the table and a crash message are then appended to
        // it.
        if (Report.open(QIODevice::WriteOnly | QIODevice::Truncate))
            Report.write("The command walk, row by row: node kind | command | outcome | node | detail\n");
    }
    TWatchdog Guard(FWatchdogSeconds);
    Watchdog = &Guard;
    // The former signal handlers are kept so that they can be put back after the walk. They stay
    // replaced for the commands of both trees and for the deferred one.
    const auto OldSegv = std::signal(SIGSEGV, OnCrash);
    const auto OldAbort = std::signal(SIGABRT, OnCrash);
    const auto OldFpe = std::signal(SIGFPE, OnCrash);

    WalkTree(FWindow.DatabaseTree());
    WalkTree(FWindow.SystemTree());
    // the command that ends the program, once, at the first node that offers it
    if (!FDeferred.empty()) {
        // Several nodes may have offered such a command. Only the first entry is run, since
        // nothing could be started after it.
        const TDeferred Last = FDeferred.front();
        TQuarvoTreeNode* Item = Resolve(Last.Tree, Last.Path);
        // Selecting the node comes before asking for it. If the node is gone, the kind stays empty
        // and RunNodeCommands records the failure.
        const QString Kind = Item && Select(Last.Tree, Item) && FWindow.QOM_GetSelectedNode(Last.Tree)
                                 ? FWindow.QOM_GetSelectedNode(Last.Tree)->ClassName()
                                 : QString();
        RunNodeCommands(Last.Tree, Last.Path, Kind, {Last.Command});
    }

    std::signal(SIGSEGV, OldSegv);
    std::signal(SIGABRT, OldAbort);
    std::signal(SIGFPE, OldFpe);
    // Cleared before the guard leaves its scope, so the pointer never refers to a destroyed
    // watchdog.
    Watchdog = nullptr;
    if (!AReportFile.isEmpty()) {
        QFile Report(AReportFile);
        if (Report.open(QIODevice::Append)) Report.write(("\n" + Table()).toUtf8());
    }
}

// Runs the commands of one node without visiting its children. A command that ends the program is
// only put aside here, not started. No signal handlers are set, so a crash is not reported with
// its step.
void TCommandWalk::RunAt(TQuarvoTreeView* ATree, const QStringList& APath) {
    TWatchdog Guard(FWatchdogSeconds);
    Watchdog = &Guard;
    TPath Path;
    // A path given as texts means the first sibling with each text, hence occurrence 0.
    for (const QString& Text : APath) Path.push_back({Text, 0});
    RunCommands(ATree, Path);
    Watchdog = nullptr;
}

TWalkRow TCommandWalk::RunJob(TQuarvoTreeView* ATree, const QStringList& APath, TMethodIdent ACommand,
                              TJobAnswer AAnswer, TJobDrive ADrive) {
    TPath Path;
    for (const QString& Text : APath) Path.push_back({Text, 0});
    // The row starts as failed, so the early returns below only have to add the reason. It is
    // returned to the caller and does not enter the report or the table.
    TWalkRow Row{QString(), PathText(Path), CommandName(ACommand), TWalkOutcome::Failed, QString()};
    ShowTreePage(ATree);
    TQuarvoTreeNode* Item = Resolve(ATree, Path);
    if (!Item || !Select(ATree, Item)) {
        Row.Detail = QStringLiteral("the node cannot be selected");
        return Row;
    }
    if (TQOM_Elementar* Node = FWindow.QOM_GetSelectedNode(ATree)) Row.NodeKind = Node->ClassName();
    QListWidget* List = FWindow.MethodList();
    QListWidgetItem* ListItem = nullptr;
    for (int i = 0; i < List->count() && !ListItem; ++i) {
        // A list item carries a pointer to its method entry as user data; an item without one
        // gives null and is passed over.
        const auto* Entry = static_cast<const TQ3_Method*>(List->item(i)->data(Qt::UserRole).value<void*>());
        if (Entry && Entry->MethodIdent == ACommand) ListItem = List->item(i);
    }
    if (!ListItem || !(ListItem->flags() & Qt::ItemIsEnabled)) {
        Row.Detail = ListItem ? QStringLiteral("the command is disabled: ") + ListItem->toolTip()
                              : QStringLiteral("the node does not offer the command");
        return Row;
    }
    TWatchdog Guard(FWatchdogSeconds);
    Watchdog = &Guard;
    // RunCommand and AnswerDialog find the two callbacks in these members. They are cleared
    // afterwards, or the next command would be answered and driven by this job.
    FJobAnswer = std::move(AAnswer);
    FJobDrive = std::move(ADrive);
    RunCommand(ListItem, ACommand, Row);
    FJobAnswer = nullptr;
    FJobDrive = nullptr;
    Watchdog = nullptr;
    return Row;
}

// Gives null when the path leads nowhere or the tree refuses the selection.
TQOM_Elementar* TCommandWalk::SelectNode(TQuarvoTreeView* ATree, const QStringList& APath) {
    TPath Path;
    for (const QString& Text : APath) Path.push_back({Text, 0});
    TQuarvoTreeNode* Item = Resolve(ATree, Path);
    return Item && Select(ATree, Item) ? FWindow.QOM_GetSelectedNode(ATree) : nullptr;
}

void TCommandWalk::ShowTreePage(TQuarvoTreeView* ATree) {
    // the page of the tree becomes the shown one, so that the command list follows its selection
    auto* Pages = FWindow.findChild<QTabWidget*>(QStringLiteral("MainPageControl"));
    for (int i = 0; Pages && i < Pages->count(); ++i)
        if (Pages->widget(i)->isAncestorOf(ATree)) Pages->setCurrentIndex(i);
    Settle();
}

void TCommandWalk::WalkTree(TQuarvoTreeView* ATree) {
    ShowTreePage(ATree);
    // Counts the siblings with the same text. Two nodes called "A" get the steps (A, 0) and (A, 1)
    // and so stay apart.
    QMap<QString, int> Seen;
    std::vector<TPath> TopLevel;
    for (int i = 0; i < ATree->TopLevelCount(); ++i) {
        const QString Text = ATree->TopLevelNode(i)->Texts(0);
        TopLevel.push_back({{Text, Seen[Text]++}});
    }
    // The paths are complete before the first visit, because the commands run there may change the
    // tree that is being listed.
    for (const TPath& Path : TopLevel) VisitNode(ATree, Path);
}

// Follows the steps from the top level down, opening closed nodes on the way. An empty path and a
// step without a match both give null.
TQuarvoTreeNode* TCommandWalk::Resolve(TQuarvoTreeView* ATree, const TPath& APath) const {
    TQuarvoTreeNode* Item = nullptr;
    for (const TPathStep& Step : APath) {
        const int Count = Item ? Item->Count() : ATree->TopLevelCount();
        // Expanding may be what creates the children, which is why the loop below asks for the
        // count again instead of using the one read before.
        if (Item && !Item->Expanded()) {
            Item->SetExpanded(true);
            QCoreApplication::processEvents();
        }
        TQuarvoTreeNode* Found = nullptr;
        for (int i = 0, Occurrence = 0; i < (Item ? Item->Count() : Count) && !Found; ++i) {
            TQuarvoTreeNode* Child = Item ? Item->Items(i) : ATree->TopLevelNode(i);
            // The counter moves only when the text matches, because && stops before it otherwise.
            // For the step (A, 1) the first "A" compares 0 with 1 and is passed over; the second
            // one is taken.
            if (Child->Texts(0) == Step.Text && Occurrence++ == Step.Occurrence) Found = Child;
        }
        if (!Found) return nullptr;
        Item = Found;
    }
    return Item;
}

bool TCommandWalk::Select(TQuarvoTreeView* ATree, TQuarvoTreeNode* AItem) {
    // A node that is already selected is not selected again, but its command list is still rebuilt
    // below, since the command before may have changed what is offered.
    if (ATree->Selected() != AItem) {
        ATree->SetCurrentNode(AItem);
        AItem->SetSelected(true);
        Settle();
    }
    FWindow.QOM_ShowMethods();
    // The tree may have kept another selection; the caller then must not start commands, as they
    // would run at the wrong node.
    return ATree->Selected() == AItem;
}

// The occurrence is left out, so siblings of the same name read alike in the report.
QString TCommandWalk::PathText(const TPath& APath) const {
    QStringList Texts;
    for (const TPathStep& Step : APath) Texts << Step.Text;
    return Texts.join(QStringLiteral(" > "));
}

void TCommandWalk::VisitNode(TQuarvoTreeView* ATree, const TPath& APath) {
    TQuarvoTreeNode* Item = Resolve(ATree, APath);
    if (!Item) {
        AddRow({QString(), PathText(APath), QString(), TWalkOutcome::Failed,
                QStringLiteral("the node is gone from the tree before its walk")});
        return;
    }
    // Counts only nodes that were still there when their turn came.
    ++FNodeCount;
    // For the crash report alone: the watchdog is armed in RunCommand, not while a node expands.
    SetCurrentStep(QStringLiteral("expanding ") + PathText(APath));
    Item->SetExpanded(true);
    Settle();
    QMap<QString, int> Seen;
    std::vector<TPath> Children;
    for (int i = 0; i < Item->Count(); ++i) {
        TPath Child = APath;
        const QString Text = Item->Items(i)->Texts(0);
        Child.push_back({Text, Seen[Text]++});
        Children.push_back(std::move(Child));
    }
    // The children come first, because a command of this node may close it and take them away.
    for (const TPath& Child : Children) VisitNode(ATree, Child);
    RunCommands(ATree, APath);
}

void TCommandWalk::RunCommands(TQuarvoTreeView* ATree, const TPath& APath) {
    TQuarvoTreeNode* Item = Resolve(ATree, APath);
    if (!Item || !Select(ATree, Item)) {
        AddRow({QString(), PathText(APath), QString(), TWalkOutcome::Failed,
                QStringLiteral("the node cannot be selected")});
        return;
    }
    TQOM_Elementar* Node = FWindow.QOM_GetSelectedNode(ATree);
    // A tree row without a node object has no commands and leaves no row in the report.
    if (!Node) return;
    // Copied now, since the node object may no longer exist once its commands have run.
    const QString Kind = Node->ClassName();
    // the commands as the list first shows them; each start rebuilds the list, so every one is looked up again
    std::vector<TMethodIdent> Commands = OfferedCommands(*Node);
    // a command that closes the node's database, project or query comes after the node's other commands; one
    // that ends the program comes after the whole walk
    std::stable_partition(Commands.begin(), Commands.end(),
                          [](TMethodIdent AMethod) {
                              // True for the commands that stay in front. The partition is stable,
                              // so Close, Edit, Copy becomes Edit, Copy, Close and the list's
                              // order holds within both groups.
                              const auto& Closing = NodeClosingCommands();
                              return std::find(Closing.begin(), Closing.end(), AMethod) == Closing.end();
                          });
    for (TMethodIdent Method : ProgramEndingCommands())
        if (std::find(Commands.begin(), Commands.end(), Method) != Commands.end()) {
            // Noted with its node and removed from this node's commands, so that Run can start it
            // at the very end.
            FDeferred.push_back({ATree, APath, Method});
            Commands.erase(std::remove(Commands.begin(), Commands.end(), Method), Commands.end());
        }
    RunNodeCommands(ATree, APath, Kind, Commands);
    // In the plain mode the walk of the node ends with its closing command; what the closed node
    // offers is not looked at.
    if (!FStartEveryEntry) return;
    // what the node offers once its closing command has run (opening it again), started once
    Item = Resolve(ATree, APath);
    Node = Item && Select(ATree, Item) ? FWindow.QOM_GetSelectedNode(ATree) : nullptr;
    if (!Node) return;
    std::vector<TMethodIdent> Later;
    for (TMethodIdent Method : OfferedCommands(*Node))
        if (std::find(Commands.begin(), Commands.end(), Method) == Commands.end() &&
            std::find(ProgramEndingCommands().begin(), ProgramEndingCommands().end(), Method) ==
                ProgramEndingCommands().end())
            Later.push_back(Method);
    // the closed node's commands first, then the one that opens it again
    std::stable_partition(Later.begin(), Later.end(), [](TMethodIdent AMethod) {
        // False for the two commands that open the node, which moves them to the end.
        return AMethod != TMethodIdent::CWT_OpenDatabase && AMethod != TMethodIdent::CWT_ProjectOpen;
    });
    for (TMethodIdent Method : Later) {
        Item = Resolve(ATree, APath);
        Node = Item && Select(ATree, Item) ? FWindow.QOM_GetSelectedNode(ATree) : nullptr;
        if (!Node) return;
        // Each start can change what is offered, so the command is looked up again. One that has
        // gone in the meantime is passed over without a failure, unlike in RunNodeCommands.
        const std::vector<TMethodIdent> Offered = OfferedCommands(*Node);
        if (std::find(Offered.begin(), Offered.end(), Method) != Offered.end())
            RunNodeCommands(ATree, APath, Kind, {Method});
    }
}

// Takes the commands from the visible list in their order. When every entry is to be started, it
// adds the visible entries of the context menu that the list does not hold already, so no command
// comes in twice through the menu.
std::vector<TMethodIdent> TCommandWalk::OfferedCommands(TQOM_Elementar& ANode) const {
    std::vector<TMethodIdent> Commands;
    QListWidget* List = FWindow.MethodList();
    for (int i = 0; i < List->count(); ++i)
        if (const auto* Entry = static_cast<const TQ3_Method*>(List->item(i)->data(Qt::UserRole).value<void*>()))
            Commands.push_back(Entry->MethodIdent);
    if (!FStartEveryEntry) return Commands;
    const TQuarvoObjectCollection& Entries = ANode.MethodList()->Methods;
    for (int i = 0; i < Entries.Count(); ++i) {
        const auto* Entry = static_cast<const TQ3_Method*>(Entries.At(i));
        if (Entry->MethodCallType == TMethodCallType::MCT_Popup && Entry->MethodQOMVisible &&
            std::find(Commands.begin(), Commands.end(), Entry->MethodIdent) == Commands.end())
            Commands.push_back(Entry->MethodIdent);
    }
    return Commands;
}

void TCommandWalk::RunNodeCommands(TQuarvoTreeView* ATree, const TPath& APath, const QString& AKind,
                                   const std::vector<TMethodIdent>& Commands) {
    QListWidget* List = FWindow.MethodList();
    const QString Kind = AKind;
    for (size_t k = 0; k < Commands.size(); ++k) {
        TWalkRow Row{Kind, PathText(APath), CommandName(Commands[k]), TWalkOutcome::Finished, QString()};
        TQuarvoTreeNode* Item = Resolve(ATree, APath);
        if (!Item || !Select(ATree, Item)) {
            Row.Outcome = TWalkOutcome::Failed;
            Row.Detail = QStringLiteral("the node is gone after the command before");
            AddRow(Row);
            // One failed row stands for this command and those after it, as none of them can be
            // started without the node.
            return;
        }
        QListWidgetItem* ListItem = nullptr;
        // A command can be offered more than once. The number of times it came earlier in Commands
        // says which list entry is meant: for A, B, A at k = 2 the count is 1, so the second A is
        // taken. The list is searched again for each start because selecting the node rebuilds it.
        for (int i = 0, Occurrence = 0; i < List->count() && !ListItem; ++i) {
            const auto* Entry = static_cast<const TQ3_Method*>(List->item(i)->data(Qt::UserRole).value<void*>());
            if (Entry && Entry->MethodIdent == Commands[k] &&
                Occurrence++ == int(std::count(Commands.begin(), Commands.begin() + long(k), Commands[k])))
                ListItem = List->item(i);
        }
        // The context menu is asked only when the list lacks the command and every entry is to be
        // started; otherwise a missing entry ends as a failure.
        QAction* Popup = ListItem || !FStartEveryEntry ? nullptr : PopupEntry(ATree, Commands[k]);
        if (Popup && Popup->isEnabled()) {
            RunCommand([Popup] { Popup->trigger(); }, Commands[k], Row);
        } else if (Popup) {
            // A locked entry tells its reason in the tooltip. The text for a method that is not
            // built sets it apart from one that is locked for another reason.
            Row.Outcome = Popup->toolTip() == MethodNotBuiltText(Commands[k]) ? TWalkOutcome::NotBuilt
                                                                              : TWalkOutcome::Disabled;
            Row.Detail = Popup->toolTip();
        } else if (!ListItem) {
            Row.Outcome = TWalkOutcome::Failed;
            Row.Detail = QStringLiteral("the command is gone from the list after the command before");
        } else if (!(ListItem->flags() & Qt::ItemIsEnabled)) {
            Row.Outcome = ListItem->toolTip() == MethodNotBuiltText(Commands[k]) ? TWalkOutcome::NotBuilt
                                                                                 : TWalkOutcome::Disabled;
            Row.Detail = ListItem->toolTip();
        } else {
            RunCommand(ListItem, Commands[k], Row);
        }
        AddRow(Row);
    }
}

// Finds the action of a command in the context menu of the selected node; null when the node does
// not offer it there.
QAction* TCommandWalk::PopupEntry(TQuarvoTreeView* ATree, TMethodIdent AMethod) const {
    const TQOM_Elementar* Node = FWindow.QOM_GetSelectedNode(ATree);
    if (!Node) return nullptr;
    // the menu names each entry's action after the entry's place in the node's list
    const TQuarvoObjectCollection& Entries = Node->MethodList()->Methods;
    for (int i = 0; i < Entries.Count(); ++i) {
        const auto* Entry = static_cast<const TQ3_Method*>(Entries.At(i));
        if (Entry->MethodCallType != TMethodCallType::MCT_Popup || Entry->MethodIdent != AMethod) continue;
        // The word in front of the number keeps the places apart: "Popup3" does not fit an action
        // that ends in "Popup13".
        for (QAction* Action : FWindow.TreePopupMenu(ATree)->actions())
            if (Action->objectName().endsWith(QStringLiteral("Popup") + QString::number(i))) return Action;
    }
    return nullptr;
}

void TCommandWalk::RunCommand(QListWidgetItem* AItem, TMethodIdent AMethod, TWalkRow& ARow) {
    // Sends the signal of a double click, so the command starts through the window's own
    // connection.
    RunCommand([this, AItem] { emit FWindow.MethodList()->itemDoubleClicked(AItem); }, AMethod, ARow);
}

void TCommandWalk::RunCommand(const std::function<void()>& AStart, TMethodIdent AMethod, TWalkRow& ARow) {
    // Windows that were open before are remembered, so they neither count as opened by this
    // command nor get closed after it.
    const QSet<QWidget*> Before = VisibleWindows(&FWindow);
    // Has to be set before the start: a modal dialog is answered while AStart is still running,
    // and the answer depends on the current command.
    FCurrent = AMethod;
    FOwnWindowShown = false;
    FAnswered.clear();
    FFailures.clear();
    SetCurrentStep(ARow.Command + QStringLiteral(" at ") + ARow.NodePath);
    Watchdog->Arm();
    AStart();
    Settle();
    // The job works while the command's windows are still open, between the start and the closing.
    // A standard exception becomes a failure of this row, so the windows are still closed and the
    // walk goes on.
    if (FJobDrive) {
        try {
            FJobDrive();
        } catch (const std::exception& E) {
            Fail(QStringLiteral("the job failed in the window: ") + QString::fromUtf8(E.what()));
        }
        Settle();
    }
    // Decided before anything is closed. The flag covers modal windows, which are gone again by
    // now; the other two tests find windows that stayed open.
    const bool Opened = FOwnWindowShown || !ScreenMethodForms().isEmpty() || VisibleWindows(&FWindow) != Before;
    CloseOpenWindows();
    // The loop runs over a set made for it, so closing a window does not disturb it.
    for (QWidget* Window : VisibleWindows(&FWindow))
        if (!Before.contains(Window)) {
            FAnswered << QStringLiteral("closed ") + QString::fromLatin1(Window->metaObject()->className());
            Window->close();
        }
    Settle();
    // Disarmed only after the closing, so a command whose window hangs while it closes is caught
    // too.
    Watchdog->Disarm();
    FCurrent = TMethodIdent::CWT_Unknown;
    ARow.Outcome = Opened ? TWalkOutcome::Opened : TWalkOutcome::Finished;
    // A failure outweighs the outcome found above, even if the window did open.
    if (!FFailures.isEmpty()) {
        ARow.Outcome = TWalkOutcome::Failed;
        const QString Failure = FFailures.join(QStringLiteral(" / "));
        for (const TKnownWalkFailure& Known : KnownWalkFailures())
            if (CommandMatches(Known.Command, ARow.Command) && Failure.contains(QLatin1String(Known.FailurePart))) {
                ARow.Outcome = TWalkOutcome::KnownFailure;
                // Put in front before the failure text is, so the detail reads failure, reason,
                // then the answers given.
                FAnswered.prepend(QLatin1String(Known.Reason));
                break;
            }
        FAnswered.prepend(Failure);
    }
    ARow.Detail = FAnswered.join(QStringLiteral("; "));
}

void TCommandWalk::CloseOpenWindows() {
    // Closing one window may bring up another, so up to three rounds are made. The bound keeps a
    // window that always returns from holding the walk.
    for (int Round = 0; Round < 3 && !ScreenMethodForms().isEmpty(); ++Round) {
        const QList<TQuarvoMethodForm*> Open = ScreenMethodForms();
        for (TQuarvoMethodForm* Form : Open) {
            const TMethodIdent Ident = Form->MIdent;
            // a docked command window that the command opened on its way (the map window of a map document)
            if (Round == 0 && Ident != FCurrent) FAnswered << QStringLiteral("opened ") + CommandName(Ident);
            if (!QuarvoMethods->TryCloseQuarvoMethod(Ident, true)) {
                // A refusal is noted in the detail but is not a failure by itself; the window is
                // then closed without asking. Only a window that survives all rounds fails the
                // command.
                FAnswered << CommandName(Ident) + QStringLiteral(" refused to close");
                QuarvoMethods->CloseQuarvoMethod(Ident);
            }
            Settle();
        }
    }
    if (!ScreenMethodForms().isEmpty()) Fail(QStringLiteral("a command window stays open after its close"));
}

int TCommandWalk::AnswerDialog(QDialog& ADialog) {
    const QString Command = CommandName(FCurrent);
    // Comes before the job's answers, so a job cannot hide an error window by answering it. The
    // return value lets the command go on and finish.
    if (auto* Error = qobject_cast<TQuarvoErrorDlg*>(&ADialog)) {
        Fail(QStringLiteral("error window: ") + Error->ReportLines().join(QStringLiteral(" | ")));
        return mrOk;
    }
    // A job may decline a dialog by returning no value; the dialog then goes through the general
    // rules below.
    if (FJobAnswer)
        if (const std::optional<int> Result = FJobAnswer(ADialog)) {
            if (qobject_cast<TQuarvoMethodForm*>(&ADialog)) FOwnWindowShown = true;
            FAnswered << QStringLiteral("job answered %1: %2").arg(*Result).arg(DescribeDialog(ADialog).left(200));
            return *Result;
        }
    if (auto* Form = qobject_cast<TQuarvoMethodForm*>(&ADialog)) {
        // a modal command window: shown, and closed with Cancel
        FOwnWindowShown = true;
        if (Form->MIdent != FCurrent) FAnswered << QStringLiteral("opened ") + CommandName(Form->MIdent);
        return mrCancel;
    }
    const QString Text = DescribeDialog(ADialog);
    for (const TWalkAnswer& Answer : WalkAnswers())
        if (CommandMatches(Answer.Command, Command) && Text.contains(QLatin1String(Answer.DialogPart))) {
            FAnswered << QStringLiteral("answered %1: %2").arg(Answer.Result).arg(Text);
            // the dialog of the table is the window the command opens
            FOwnWindowShown = true;
            return Answer.Result;
        }
    // The command is marked as failed but still gets an answer, so that it can return and the walk
    // can continue.
    Fail(QStringLiteral("unexpected dialog ") + Text);
    // Cancel: the message dialog answers Escape with its cancel button
    ADialog.reject();
    // A dialog that ends as rejected gives mrCancel. One that sets another result in its own
    // reject() has that result passed on, so the caller sees a value the dialog knows.
    return ADialog.result() == QDialog::Rejected ? mrCancel : ADialog.result();
}

// Only collects the reason. RunCommand joins the reasons when the command is over and empties the
// list at the next start, so one command can report several.
void TCommandWalk::Fail(const QString& AWhy) {
    FFailures << AWhy;
}

void TCommandWalk::AddRow(TWalkRow ARow) {
    if (!FReportFile.isEmpty()) {
        // The file is opened and closed for each row, so the rows before a crash or a timeout are
        // already in the report.
        QFile Report(FReportFile);
        if (Report.open(QIODevice::Append))
            Report.write(QStringLiteral("%1 | %2 | %3 | %4 | %5\n")
                             .arg(ARow.NodeKind, ARow.Command, QLatin1String(OutcomeName(ARow.Outcome)), ARow.NodePath,
                                  ARow.Detail)
                             .toUtf8());
    }
    FRows.push_back(std::move(ARow));
}

QString TCommandWalk::Table() const {
    // one line per node kind, command and outcome, with the number of nodes it was met at
    struct TLine {
        int Nodes = 0;
        QString Detail;
    };
    QMap<QString, TLine> Lines;
    QMap<TWalkOutcome, int> Counts;
    for (const TWalkRow& Row : FRows) {
        // Negative widths pad on the right, which lines the columns up. The map sorts by this key,
        // so the table is ordered by kind, then command, then outcome.
        const QString Key = QStringLiteral("%1 | %2 | %3")
                                .arg(Row.NodeKind, -22)
                                .arg(Row.Command, -34)
                                .arg(QLatin1String(OutcomeName(Row.Outcome)), -18);
        TLine& Line = Lines[Key];
        // The increment returns the old count, so only the first node of a line gives its detail.
        // Opened, finished and locked commands are shown without one.
        if (Line.Nodes++ == 0 && (Row.Outcome == TWalkOutcome::Failed || Row.Outcome == TWalkOutcome::KnownFailure ||
                                 Row.Outcome == TWalkOutcome::Done))
            Line.Detail = Row.NodePath + QStringLiteral(": ") + Row.Detail;
        ++Counts[Row.Outcome];
    }
    QString Text = QStringLiteral("%1 | %2 | %3 | nodes\n").arg(QStringLiteral("node kind"), -22).arg(QStringLiteral("command"), -34).arg(QStringLiteral("outcome"), -18);
    for (auto It = Lines.cbegin(); It != Lines.cend(); ++It) {
        Text += It.key() + QStringLiteral(" | ") + QString::number(It->Nodes);
        if (!It->Detail.isEmpty()) Text += QStringLiteral(" | ") + It->Detail;
        Text += QLatin1Char('\n');
    }
    // The second number counts rows, so locked and missing commands are included although nothing
    // was started for them.
    Text += QStringLiteral("%1 nodes, %2 starts:").arg(FNodeCount).arg(FRows.size());
    for (TWalkOutcome Outcome : {TWalkOutcome::Opened, TWalkOutcome::Finished, TWalkOutcome::Done, TWalkOutcome::NotBuilt,
                                 TWalkOutcome::Disabled, TWalkOutcome::KnownFailure, TWalkOutcome::Failed})
        Text += QStringLiteral(" %1 %2,").arg(Counts.value(Outcome)).arg(QLatin1String(OutcomeName(Outcome)));
    // Removes the comma after the last outcome. An outcome that never came up is listed with 0.
    Text.chop(1);
    return Text + QLatin1Char('\n');
}

} // namespace quarvo::test
