#include "exchange/import/TFunc_MesAutoImport.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "exchange/import/QuarvoImportHelper.h"
#include "exchange/import/TQClass_QMesImport.h"
#include "exchange/import/TQClass_QMesImportLinks.h"
#include "platform/DateTime.h"
#include "platform/Exceptions.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/io/TPTO_Protokoll.h"
#include "shell/TQuarvoMethodHandler.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

namespace quarvo {

namespace {

// The text of the number, a colon, a blank and the date and time; underlined with "=".
void AddStampLine(TPTO_Protokoll& AProtocol, quint16 AText) {
    AProtocol.Add(GetText(AText) + QStringLiteral(": ") + DateTimeToStr(Now()));
    AProtocol.AddUnderline(QLatin1Char('='));
}

void AddExceptionLinesNewestFirst(TPTO_Protokoll& AProtocol, const Exception& E) {
    if (const auto* Q = dynamic_cast<const EQuarvoError*>(&E); Q && Q->Errors().Count() > 0) {
        AProtocol.AddListDown(Q->Errors(), QString());
        return;
    }
    AProtocol.Add(E.Message);
}

// The records of a run and the mark of its protocol in one transaction of the database, begun before the records
// are written. Left open by an error that is not the program's, it commits what was written, as a run that fails
// keeps its records.
class TAutoImportRun {
public:
    TAutoImportRun() = default;
    TAutoImportRun(const TAutoImportRun&) = delete;
    TAutoImportRun& operator=(const TAutoImportRun&) = delete;
    ~TAutoImportRun() {
        try {
            Commit();
        } catch (...) {
            // the error on its way is the one to report; a failed commit has rolled back
        }
    }
    void Begin(TQClass_Database& ADatabase) {
        ADatabase.JOBMARK_Prepare();
        ADatabase.Connection().QDO_BeginTransaction();
        FDatabase = &ADatabase;
    }
    TQClass_Database* Database() const { return FDatabase; }
    void Commit() {
        if (!FDatabase) return;
        TQClass_Database* Database = std::exchange(FDatabase, nullptr);
        Database->Connection().QDO_CommitTransaction();
    }
    // The run's transaction begins afresh after a free-id conflict with another user (QDO_IsFreeIDConflict): its
    // records go back and the run starts again.
    bool RolledBackForRestart(const std::exception& E) {
        if (!FDatabase || !FDatabase->Connection().QDO_IsFreeIDConflict(E)) return false;
        Rollback();
        return true;
    }
    void Rollback() {
        if (!FDatabase) return;
        TQClass_Database* Database = std::exchange(FDatabase, nullptr);
        Database->Connection().QDO_RollbackTransaction();
    }

private:
    TQClass_Database* FDatabase = nullptr;
};

const QString PendingSuffix = QStringLiteral(".pending");
const QString JobMarkText = QStringLiteral("MESAUTOIMPORT");

// The protocol that waits beside its report file for the commit of its records: a first line of the mark's token,
// "|" and the database's name, then the protocol's lines.
QString PendingProtocolFile(const QString& AReportFile) {
    return AReportFile + PendingSuffix;
}

// Steps 2 to 5: initialise, read, build and write; the import objects and the dictionary go in every case.
void ImportInto(TPTO_Protokoll& AProtocol, const QString& AParams, TAutoImportRun& ARun) {
    const auto Unload = [] {
        if (QuarvoDictionaryRegistration) QuarvoDictionaryRegistration->UnLoadDictionary(ImportMesPointDictionaryDesc);
    };
    try {
        const auto Job = CreateRoot<TQClass_QMesImport>();
        TQClass_QMesImport& Import = *Job;
        TQClass_Database* Database = nullptr;
        try {
            Import.InitializeFromParams(Database, AParams, AProtocol.Lines());
        } catch (...) {
            AProtocol.SetSaveName(Import.ParamsImpRepFile());
            throw;
        }
        AProtocol.SetSaveName(Import.ParamsImpRepFile());
        // what an earlier run left of its protocol is settled before this run writes
        if (Database && !Import.ParamsImpRepFile().isEmpty())
            FinishMesAutoImportProtocol(*Database, ToLocalPath(Import.ParamsImpRepFile()));
        if (AProtocol.GetCount() <= 2) {
            TQuarvoImportHelper Reader;
            Reader.SetSelectedFile(ToLocalPath(Import.ParamsImportFile()));
            Reader.SetSelectedTable(Import.ParamsImportTable());
            Reader.SetFirstLineHeader(Import.ParamsFirstLineHeader());
            if (Import.DataSource()->ImportFormat() == TQMesImportFormat::qmipfo_ldm)
                Reader.TransformDataSourceLDM(Import.DataSource()->OptionsLDM());
            if (Reader.HasImportData()) {
                ARun.Begin(*Database);
                Import.BuildDataTypeImportData(Database, Reader.ImportData());
                Import.ExecuteDataTypeImportData(Reader.ImportData());
                for (int i = 0; i < Import.ImportProtocol().Count(); ++i)
                    AProtocol.Add(Import.ImportProtocol().Strings(i));
            } else {
                AProtocol.Add(8931);
            }
        }
    } catch (...) {
        Unload();
        throw;
    }
    Unload();
}

} // namespace

void FinishMesAutoImportProtocol(TQClass_Database& ADatabase, const QString& AReportFile) {
    const QString Pending = PendingProtocolFile(AReportFile);
    if (!QFileInfo(Pending).isFile()) return;
    const QString Text = LoadTextFileUTF8(Pending);
    const qsizetype Break = Text.indexOf(QStringLiteral("\r\n"));
    const QString Head = Break < 0 ? Text : Text.left(Break);
    const QString Token = Head.section(QLatin1Char('|'), 0, 0);
    // a run into another database is settled by the next run there
    if (!SameText(Head.section(QLatin1Char('|'), 1), ADatabase.DatabaseName())) return;
    if (Break >= 0 && ADatabase.JOBMARK_Exists(Token)) {
        SaveTextFileUTF8(AReportFile, Text.mid(Break + 2));
        QFile::remove(Pending);
        try {
            ADatabase.JOBMARK_Delete(Token);
        } catch (const std::exception&) {
            // a mark left behind names no pending protocol any more
        }
        return;
    }
    // the run's records did not commit: its protocol is none
    QFile::remove(Pending);
}

namespace {

// One run of the import, its protocol saved; false when its transaction went back to begin afresh.
bool RunMesAutoImportOnce(const QString& AParams, bool ALastAttempt) {
    TPTO_Protokoll Protocol;
    AddStampLine(Protocol, 2367);
    TAutoImportRun Run;
    try {
        ImportInto(Protocol, AParams, Run);
    } catch (const EQuarvoError& E) {
        if (!ALastAttempt && Run.RolledBackForRestart(E)) return false;
        AddExceptionLinesNewestFirst(Protocol, E);
    } catch (const std::exception& E) {
        // not the program's own: it goes to the caller's error dialog, the run writes no report
        if (!ALastAttempt && Run.RolledBackForRestart(E)) return false;
        throw;
    }
    if (Protocol.SaveName.isEmpty()) {
        Run.Commit();
        return true;
    }
    Protocol.AddEmptyLine();
    AddStampLine(Protocol, 2941);
    Protocol.SaveName = ToLocalPath(Protocol.SaveName);
    // the report's folder with its missing parents; the error (2759) names the folder, not the report file
    const QString Folder = ExtractFilePath(Protocol.SaveName);
    if (!Folder.isEmpty() && !QFileInfo(Folder).isDir()) ForceFileFolder(Folder);
    TQClass_Database* Database = Run.Database();
    if (!Database) {
        Protocol.SaveToFile();
        return true;
    }
    // The protocol waits beside the report file while the records and the mark of its token commit together; then
    // it becomes the report. A run killed on the way leaves what its next run settles (FinishMesAutoImportProtocol):
    // the protocol of committed records, and no protocol of records that went back.
    const QString Token = NewGUIDText();
    Protocol.ChangeCRLF();
    SaveTextFileUTF8(PendingProtocolFile(Protocol.SaveName),
                     Token + QLatin1Char('|') + Database->DatabaseName() + QStringLiteral("\r\n") +
                         Protocol.Lines().Text());
    try {
        Database->JOBMARK_Write(Token, JobMarkText);
    } catch (const std::exception& E) {
        // the mark's row takes a free id too: its conflict starts the run again, without this protocol
        const bool Restart = !ALastAttempt && Run.RolledBackForRestart(E);
        QFile::remove(PendingProtocolFile(Protocol.SaveName));
        if (Restart) return false;
        // Without its mark the protocol cannot commit with the records (a later run would take it for the protocol
        // of records that went back, and a server may already have aborted the transaction): the records go back,
        // and the report says why the run wrote nothing.
        Run.Rollback();
        TPTO_Protokoll Failed;
        AddStampLine(Failed, 2367);
        if (const auto* Q = dynamic_cast<const Exception*>(&E)) AddExceptionLinesNewestFirst(Failed, *Q);
        else Failed.Add(QString::fromUtf8(E.what()));
        Failed.AddEmptyLine();
        AddStampLine(Failed, 2941);
        Failed.SaveName = Protocol.SaveName;
        Failed.SaveToFile();
        return true;
    }
    Run.Commit();
    FinishMesAutoImportProtocol(*Database, Protocol.SaveName);
    return true;
}

} // namespace

void RunMesAutoImport(const QString& AParams) {
    for (int Attempt = 1; !RunMesAutoImportOnce(AParams, Attempt >= TQDOBASDatabase::QDO_FreeIDRestarts); ++Attempt) {
    }
}

void TFunc_MesAutoImport::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    const QString Text = std::exchange(Params, QString());
    RunMesAutoImport(Text);
}

void RegisterMesAutoImportClass() {
    RegisterMethodWindowClass(QStringLiteral("TFunc_MesAutoImport"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFunc_MesAutoImport(AOwner); });
}

} // namespace quarvo
