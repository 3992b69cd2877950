// The update file exchanger killed while it replaces the program file: the program folder of a fixture installation
// holds the program file "quarvo" (a shell script of about a megabyte that prints its content's name at its end),
// the exchanger in BIN/ and, for each save, the new program file in the update folder UPDATESHUTTLE/BIN/ferrix.exe
// with the build list "builds.qol", as the online update leaves them; the exchanger runs as the online update starts
// it (its pause for the program's end shortened), backs the program up, replaces it, removes the update folder and
// the build list and starts the new program. It dies with the saver. After a kill the program file is the old or
// the new one whole, with its permissions, and starts; so is its backup copy.
#include "CrashFileJobs.h"
#include "CrashJobFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <csignal>
#include <sys/prctl.h>

namespace quarvo::crash {

namespace {

QByteArray Marker(int AContent) {
    return AContent == 0 ? "program-A" : "program-B";
}

QByteArray ProgramBytes(int AContent) {
    QByteArray script = "#!/bin/sh\n";
    for (int i = 0; i < (AContent == 0 ? 12000 : 8000); ++i) script += "# " + ContentText(AContent, i).toUtf8().repeated(8) + '\n';
    return script + "echo " + Marker(AContent) + "\n";
}

void WriteFile(const QString& AFile, const QByteArray& ABytes, bool AExecutable) {
    QDir().mkpath(QFileInfo(AFile).absolutePath());
    QFile file(AFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(ABytes) != ABytes.size())
        throw TJobCheckFailure("cannot write " + AFile.toStdString());
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    if (AExecutable) permissions |= QFileDevice::ExeOwner | QFileDevice::ExeGroup;
    file.setPermissions(permissions);
}

QByteArray ReadFile(const QString& AFile) {
    QFile file(AFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class TExchangerJob final : public TDatabaseJob {
public:
    explicit TExchangerJob(const QString& AFolder) : FProgramFolder(AFolder + QStringLiteral("/program/")) {}

    void Prepare() override {
        QDir(FProgramFolder).removeRecursively();
        QDir().mkpath(FProgramFolder + QStringLiteral("BIN"));
        // a copy, not a link: the exchanger finds the program folder from its own path
        if (!QFile::copy(QStringLiteral(QUARVO_FILE_EXCHANGER), FProgramFolder + QStringLiteral("BIN/QuarvoFileExchange")))
            throw TJobCheckFailure("cannot copy the exchanger");
        WriteFile(Program(), ProgramBytes(0), true);
        if (Check() != 0) throw TJobCheckFailure("the fixture is not content 0");
    }
    void BeforeMeasure(int AFirst) override {
        if (Check() == AFirst) Save(1 - AFirst);
    }
    void Save(int AContent) override {
        // what the online update leaves for the exchanger
        QDir(UpdateFolder()).removeRecursively();
        WriteFile(UpdateFolder() + QStringLiteral("BIN/ferrix.exe"), ProgramBytes(AContent), false);
        WriteFile(FProgramFolder + QStringLiteral("builds.qol"), "the build list", false);
        QDir().mkpath(FProgramFolder + QStringLiteral("BACKUP/BIN"));

        QProcess exchanger;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUARVO_FILEEXCHANGE_NO_WAIT"), QStringLiteral("1"));
        environment.insert(QStringLiteral("QUARVO_FILEEXCHANGE_PAUSE_MS"), QStringLiteral("0"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        exchanger.setProcessEnvironment(environment);
        // the exchanger dies with the saver, so that a kill of the saver stops the exchange where it is
        exchanger.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        exchanger.start(FProgramFolder + QStringLiteral("BIN/QuarvoFileExchange"),
                        {QStringLiteral("-Source=BIN\\ferrix.exe"), QStringLiteral("-Dest=") + Program(),
                         QStringLiteral("-UpdateFolder=") + UpdateFolder(),
                         QStringLiteral("-BackupFolder=") + FProgramFolder + QStringLiteral("BACKUP\\"),
                         QStringLiteral("-Language=2")});
        if (!exchanger.waitForFinished(60000) || exchanger.exitStatus() != QProcess::NormalExit)
            throw TJobCheckFailure("the exchanger did not end");
        if (ReadFile(Program()) != ProgramBytes(AContent))
            throw TJobCheckFailure("the exchanger did not replace the program: " +
                                   exchanger.readAllStandardError().toStdString());
    }
    int Check() override {
        const int content = WhichOf(ReadFile(Program()), ProgramBytes, "the program file");
        if (!QFileInfo(Program()).isExecutable()) throw TJobCheckFailure("the program file lost its permissions");
        const QString backup = FProgramFolder + QStringLiteral("BACKUP/BIN/ferrix.exe");
        if (QFileInfo::exists(backup)) WhichOf(ReadFile(backup), ProgramBytes, "the backup copy");
        // the next start
        QProcess program;
        program.start(Program(), {});
        if (!program.waitForFinished(30000) || program.exitCode() != 0 ||
            program.readAllStandardOutput().trimmed() != Marker(content))
            throw TJobCheckFailure("the program does not start");
        return content;
    }

private:
    QString Program() const { return FProgramFolder + QStringLiteral("quarvo"); }
    QString UpdateFolder() const { return FProgramFolder + QStringLiteral("UPDATESHUTTLE/"); }

    QString FProgramFolder;
};

} // namespace

std::unique_ptr<TDatabaseJob> NewExchangerJob(const QString& AFolder) {
    return std::make_unique<TExchangerJob>(AFolder);
}

} // namespace quarvo::crash
