// The run of an analysis execution: the input check, earlier results and the kernel run.
#include "analyses/TQClass_OstrelO_AnalyseExecute.h"

#include "analyses/OstrelInputFile.h"
#include "analyses/TQClass_OstrelO_Analyse_ExeResults.h"
#include "analyses/TQClass_OstrelO_Analyses.h"
#include "analyses/TQClass_Ostrel_Analyses.h"
#include "base/EQuarvoError.h"
#include "base/QuarvoSystemHelpers.h"
#include "base/QuarvoTexts.h"
#include "database/QDO_ObjectTables.h"
#include "database/QDO_SQLClause.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "editors/management/TreeNodeDrop.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_Table.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <memory>
#include <vector>

namespace quarvo {

namespace {

// The main window's command that shows the selected node again.
constexpr WPARAM RefreshSelectedNode = 69;

// One progress level, closed on every exit; a failing close is swallowed (the first error is the one to report).
class TProgressLevel {
public:
    TProgressLevel(quint16 ACaption, int AMax, bool ACancel) {
        if (!QAction) return;
        QAction->Start(ACaption, AMax,
                       ACancel ? TQDActionOptions{TQDActionOption::qdaOpt_AllowCancel} : TQDActionOptions{});
        FOpen = true;
    }
    ~TProgressLevel() { Close(); }
    TProgressLevel(const TProgressLevel&) = delete;
    TProgressLevel& operator=(const TProgressLevel&) = delete;
    void Close() noexcept {
        if (!FOpen) return;
        FOpen = false;
        try {
            QAction->Stop();
        } catch (...) {
        }
    }

private:
    bool FOpen = false;
};

// A new empty file "QUA….xml" in the folder; empty when none can be made.
QString NewRunFile(const QString& AFolder) {
    QTemporaryFile File(AFolder + QStringLiteral("/QUAXXXXXX.xml"));
    File.setAutoRemove(false);
    if (!File.open()) return QString();
    return File.fileName();
}

// The files of a real run: the output file moved into the temporary folder when the copies are kept, else deleted;
// the input file deleted. Failures are ignored. The run folder itself goes with its QTemporaryDir.
void CleanUpRunFiles(const QString& AOutputFile, const QString& AInputFile, bool AKeepCopies) {
    if (!AOutputFile.isEmpty() && QFileInfo::exists(AOutputFile)) {
        if (AKeepCopies) {
            QFile::rename(AOutputFile, QDir::tempPath() + u'/' + QFileInfo(AOutputFile).fileName());
        } else {
            QFile::remove(AOutputFile);
        }
    }
    if (!AInputFile.isEmpty()) QFile::remove(AInputFile);
}

} // namespace

bool TQClass_OstrelO_AnalyseExecute::CanExecute() {
    if (AnalysisProcessType() == oanltp_postprocessing) {
        const TQClass_OstrelO_Analyses* Analyses = OstrelO_Analyses();
        if (!Analyses || Analyses->Count() == 0) {
            MsgDlgRes(5283, 5277, TMsgDlgType::mtError);
            return false;
        }
        const TQClass_OstrelO_Analyse* First = Analyses->Analyse(0);
        QString Message;
        if (!PostProcExeResults() ||
            !PostProcExeResults()->HasNeededResultObjects(First ? First->AnalyseConfig() : nullptr, Message)) {
            MsgDlg(Message, GetText(2787), TMsgDlgType::mtError);
            return false;
        }
        return true;
    }
    for (const auto& [GUIDs, Text] : {std::pair{ActionGUIDs(), quint16(4938)}, {GroundMassGUIDs(), quint16(5065)}})
        if (GUIDs.isEmpty()) {
            MsgDlg(GetText(Text) + QStringLiteral(":\n\n") + GetText(5908), GetText(2787), TMsgDlgType::mtError);
            return false;
        }
    return true;
}

bool TQClass_OstrelO_AnalyseExecute::HasAnalysisResults() {
    TQClass_Database* Database = ParentDatabase();
    if (!Database) return false;
    return Database->Connection().GetRecordCountPrefix(
               QStringLiteral("LOC_Q1GROOPT"), QStringLiteral("LOCID"),
               QDO_ClauseWithValue({}, QStringLiteral("(PARENTGUID = %1)"), GUID())) > 0;
}

void TQClass_OstrelO_AnalyseExecute::DeleteAnalysisResults() {
    TQClass_Database* Database = ParentDatabase();
    if (!Database) return;
    TProgressLevel Progress(4235, 2, false);
    auto Results = CreateRoot<TQClass_Table>();
    const int Count = QDO_ReadKernelChildObjects(Database->Connection(), GUID(), *Results);
    if (QAction) QAction->SetMax(Count);
    auto Deleter = CreateRoot<TQClass_DBData_Object>();
    for (int r = 0; r < Count; ++r) {
        const QString ProjectID = Results->GetRecordFieldData(r, 0);
        const int ResultID = Results->GetRecordFieldData(r, 1).toInt();
        const QString ResultGUID = Results->GetRecordFieldData(r, 2);
        if (QAction) QAction->SetActionTxtInc(ResultGUID);
        // the ground-model and foundation results first, then the result analysis
        auto Children = CreateRoot<TQClass_Table>();
        const int ChildCount =
            ResultGUID.isEmpty() ? 0 : QDO_ReadKernelChildObjects(Database->Connection(), ResultGUID, *Children);
        for (int c = 0; c < ChildCount; ++c)
            Deleter->OBJECT_Delete(*Database, Children->GetRecordFieldData(c, 0),
                                   Children->GetRecordFieldData(c, 1).toInt(), {});
        Deleter->OBJECT_Delete(*Database, ProjectID, ResultID, {});
    }
}

void TQClass_OstrelO_AnalyseExecute::ExecuteKernel(const QString& AProgram, const QString& AInputFile,
                                                   int MaxResults) {
    CurrentMaxResults = MaxResults;
    KernelCommandLine = AProgram + QStringLiteral(" \"") + AInputFile + u'"';
    QProcess Kernel;
    Kernel.setProcessChannelMode(QProcess::ForwardedChannels);
    Kernel.setInputChannelMode(QProcess::ForwardedInputChannel);
    Kernel.start(AProgram, {AInputFile});
    // a kernel that cannot start is not reported: its empty output file fails to read
    if (!Kernel.waitForStarted(-1)) return;
    TProgressLevel Progress(3526, 10, true);
    while (!Kernel.waitForFinished(100) && Kernel.state() != QProcess::NotRunning && !ProgressCancelled)
        AppProcessMessages();
    if (Kernel.state() != QProcess::NotRunning) {
        // cancelled: the kernel must not write on into a run folder that is about to go
        Kernel.terminate();
        if (!Kernel.waitForFinished(2000)) {
            Kernel.kill();
            Kernel.waitForFinished(-1);
        }
    }
}

void TQClass_OstrelO_AnalyseExecute::StoreExecuteResults(const std::vector<TKernelAnswer>& AAnswers,
                                                       bool AReplaceResults) {
    TQClass_Database* Database = ParentDatabase();
    if (!Database) return;
    // the result types' tables are made before the transaction: a server that commits DDL at once would end it
    PrepareResultTypes({QStringLiteral("Q1GRANLY"), QStringLiteral("Q1GRPANL"), QStringLiteral("Q1GRGRM"),
                        QStringLiteral("Q1GRACTN")});
    TQDOBASDatabase& Connection = Database->Connection();
    const bool Own = !Connection.QDO_InTransaction();
    if (Own) {
        Connection.QDO_FreeIDWriteReady();
        Connection.QDO_BeginTransaction();
    }
    try {
        if (AReplaceResults) DeleteAnalysisResults();
        for (const TKernelAnswer& Answer : AAnswers) {
            CurrentMaxResults = Answer.MaxResults;
            ReadExecuteResults(Answer.OutputFile, Answer.Cancelled);
        }
    } catch (...) {
        // every file read before the failing one stays, as the deletion does; the failing one went back alone
        if (Own && Connection.QDO_InTransaction()) {
            try {
                Connection.QDO_CommitTransaction();
            } catch (const std::exception&) {
                // the error on its way is the one to report; a failed commit has rolled back
            }
        }
        throw;
    }
    if (Own) Connection.QDO_CommitTransaction();
}

int TQClass_OstrelO_AnalyseExecute::ExecuteAnalyse(const QString& DebugXMLFileName, const QPoint& MsgPos,
                                                    bool AReplaceResults) {
    TQClass_Database* Database = ParentDatabase();
    if (!Database) return 0;
    FCurrentErrors = 0;
    FCurrentWarnings = 0;
    if (TQClass_QuarvoObject* Owner = OwnerObject())
        if (TQClass_Table* Messages = Owner->TABLES_TableNeeded(QStringLiteral("Q1GRWAER"))) Messages->ClearRecords();
    const bool DebugRun = !DebugXMLFileName.isEmpty();
    TQClass_OstrelO_Analyses* Analyses = OstrelO_Analyses();
    // The kernels run first, each in a folder of its own that only this user can enter; their answers are stored
    // together afterwards (StoreExecuteResults), so that no transaction stays open while a kernel computes.
    struct TKernelRun {
        std::unique_ptr<QTemporaryDir> Folder;
        QString OutputFile, InputFile;
    };
    std::vector<TKernelRun> Runs;
    std::vector<TKernelAnswer> Answers;
    const auto CleanUp = [&] {
        for (const TKernelRun& Run : Runs) CleanUpRunFiles(Run.OutputFile, Run.InputFile, CopyEngineResultFiles);
        Runs.clear();
    };
    try {
        for (int i = 0; Analyses && i < Analyses->Count(); ++i) {
            TQClass_OstrelO_Analyse* A = Analyses->Analyse(i);
            // an analysis another one depends on runs inside that one's series
            if (!A || Analyses->IsDependedOnAnalysis(A->GUID())) continue;
            const TQClass_Ostrel_Analyse* C = A->AnalyseConfig();
            if (!C) continue;
            QString Program;
            if (!DebugRun) {
                Program = C->GetFinalExecuteApplication();
                if (!QFileInfo(Program).isFile()) {
                    // the run stores nothing: the results so far stay
                    CleanUp();
                    MsgDlgResFmt(3692, {Program}, 3526, TMsgDlgType::mtError);
                    PostToMainWindow(RefreshSelectedNode, 0);
                    return 0;
                }
            }
            TProgressLevel Progress(3526, 2, true);
            if (QAction) QAction->SetActionTxtInc(GetText(4974));
            if (DebugRun) {
                const QFileInfo Debug(DebugXMLFileName);
                const QString Base = Debug.path() + u'/' + Debug.completeBaseName();
                const QString InputFile = Base + u'_' + ValidFileName(C->GetUserClassName()) + QStringLiteral(".xml");
                const QFileInfo Input(InputFile);
                const QString OutputFile =
                    Input.path() + u'/' + Input.completeBaseName() + QStringLiteral("_OstrelOut.xml");
                WriteInputFile(*this, Database, A, InputFile, OutputFile);
                CreateEmptyFile(OutputFile);
                continue;
            }
            auto RunFolder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/QUAXXXXXX"));
            if (!RunFolder->isValid()) throw EQuarvoError::CreateRes(5642);
            const QString OutputFile = NewRunFile(RunFolder->path());
            const QString InputFile = NewRunFile(RunFolder->path());
            Runs.push_back({std::move(RunFolder), OutputFile, InputFile});
            if (OutputFile.isEmpty() || InputFile.isEmpty()) throw EQuarvoError::CreateRes(5642);
            WriteInputFile(*this, Database, A, InputFile, OutputFile);
            const int MaxResults = GetAnalysisSerieVariationCount(A);
            ExecuteKernel(Program, InputFile, MaxResults);
            Answers.push_back({OutputFile, MaxResults, ProgressCancelled});
        }
        if (!DebugRun) StoreExecuteResults(Answers, AReplaceResults);
    } catch (...) {
        CleanUp();
        PostToMainWindow(RefreshSelectedNode, 0);
        throw;
    }
    CleanUp();
    PostToMainWindow(RefreshSelectedNode, 0);
    if (FCurrentErrors <= 0 && FCurrentWarnings <= 0) return 0;
    QString Message = GetText(4334) + QStringLiteral(":\n\n");
    if (FCurrentErrors > 0) Message += GetText(4336) + QStringLiteral(":  ") + QString::number(FCurrentErrors) + u'\n';
    if (FCurrentWarnings > 0)
        Message += GetText(4335) + QStringLiteral(":  ") + QString::number(FCurrentWarnings) + u'\n';
    Message += u'\n' + GetText(4346);
    const quint16 Answer = MsgDlgButtonsPos(Message, GetText(4974), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                                            TMsgDlgBtn::mbYes, MsgPos,
                                            FCurrentErrors > 0 ? TMsgDlgType::mtError : TMsgDlgType::mtWarning, 2);
    return Answer == mrNo ? 1 : 2;
}

} // namespace quarvo
