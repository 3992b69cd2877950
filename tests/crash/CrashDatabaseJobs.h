// The crash kinds of the program's database jobs (imports, archive commands, transfers, analysis results, the
// document manager, structure updates): each saves by running the real job on a small fixture database and checks
// the invariant of the job when it reads back. The saver of the crash tests (CrashSaver.cpp) takes them through
// DatabaseJobKind.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <memory>
#include <stdexcept>

namespace quarvo::crash {

// A state that is neither content: the message goes to the driver.
struct TJobCheckFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One job that alternates a fixture between two contents (0 and 1).
class TDatabaseJob {
public:
    virtual ~TDatabaseJob() = default;
    // Makes the fixture from scratch, holding content 0.
    virtual void Prepare() = 0;
    // Once before the saves of the loop begin.
    virtual void BeforeSaves() {}
    // Once before the two timed saves of the measuring run, whose first saves content AFirst: a job that cannot run
    // from the content it would write brings the fixture to the other content first.
    virtual void BeforeMeasure(int AFirst) { (void)AFirst; }
    // Runs the job that turns the fixture into the content.
    virtual void Save(int AContent) = 0;
    // The content the fixture holds, after what the next start of the program does first; raises
    // TJobCheckFailure (or the program's error) for anything else.
    virtual int Check() = 0;
};

// The kinds of the database jobs (CrashTargets.cmake registers an entry of test_crash for each).
inline constexpr const char* DatabaseJobKinds[] = {
    "import",
    "importpg",
    "transfercopy",
    "transfermove",
    "transfermovepg",
    "projectmove",
    "projectmovepg",
    "archivemove",
    "archivemovepg",
    "archiveupdate",
    "archiveupdatepg",
    "agencyupdate",
    "agencyupdatepg",
    "kqimport",
    "kqimportpg",
    "kernel",
    "kernelpg",
    "documents",
    "documentspg",
    "structure",
    "structurepg",
    "typeupdate",
    "typeupdatepg",
};

// The widgets of the database jobs want a runtime folder of the user, and would warn into the output without one:
// one in the temporary folder when the environment names none. Before the application object is made.
inline void UseRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const QString runtime = QDir::tempPath() + QStringLiteral("/crash-runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
}

// The job of the kind; none for a kind that is not a database job.
std::unique_ptr<TDatabaseJob> NewDatabaseJob(const QString& AKind, const QString& AFolder, const QString& AConnection);

// The job as a kind of the saver (TKind: its interface of Prepare, BeforeSaves, BeforeMeasure, Save and Check);
// none for none.
template <class TKind> std::unique_ptr<TKind> JobAsKind(std::unique_ptr<TDatabaseJob> AJob) {
    class TAdapter final : public TKind {
    public:
        explicit TAdapter(std::unique_ptr<TDatabaseJob> AJob) : FJob(std::move(AJob)) {}
        void Prepare() override { FJob->Prepare(); }
        void BeforeSaves() override { FJob->BeforeSaves(); }
        void BeforeMeasure(int AFirst) override { FJob->BeforeMeasure(AFirst); }
        void Save(int AContent) override { FJob->Save(AContent); }
        int Check() override { return FJob->Check(); }

    private:
        std::unique_ptr<TDatabaseJob> FJob;
    };
    if (!AJob) return nullptr;
    return std::make_unique<TAdapter>(std::move(AJob));
}

// The job of the kind as a kind of the saver; none for a kind that is not a database job.
template <class TKind>
std::unique_ptr<TKind> DatabaseJobKind(const QString& AKind, const QString& AFolder, const QString& AConnection) {
    return JobAsKind<TKind>(NewDatabaseJob(AKind, AFolder, AConnection));
}

} // namespace quarvo::crash
