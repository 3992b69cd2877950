// The online update killed while it works: the update window, on an installation whose update server (a local
// HTTPS server in the saver) offers one of two builds, runs the whole update as the start code 74 does: the build
// list and the package "ferrix.zip" downloaded, the package unpacked into the update folder, the build recorded in
// "builds.qol", and its five files placed beside the program with backups (the program file itself is left to the
// exchanger, which the user declines here). After a kill the next start does what the program's start does with an
// unfinished update: the build list's flags repaired against the files, and, when the build is not complete, the
// update window's finish run (from the unpacked package, or downloaded again from the server, which still offers
// the build of the killed save). Then the five files are all those of the one build or all those of the other.
#include "CrashFileJobs.h"
#include "CrashJobFixture.h"

#include "admin/update/TMethOnlineUpdate.h"
#include "config/TQClass_QuarvoConfig.h"
#include "config/TQClass_Updates.h"
#include "core/TQuarvoStream.h"
#include "platform/DateTime.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "runtime/io/QuarvoZip.h"
#include "runtime/io/TQuarvoHTTP.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/LoopbackHttpsServer.h"

#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>

namespace quarvo::crash {

namespace {

// The package's files: the name in the build list and the place the update gives it below the installation.
const std::pair<const char*, const char*> PackageFiles[] = {{"BIN\\helper.txt", "BIN/helper.txt"},
                                                            {"BIN\\tables.dat", "BIN/tables.dat"},
                                                            {"README.TXT", "README.TXT"},
                                                            {"CONFIG\\update.txt", "CONFIG/update.txt"},
                                                            {"DOCS\\notes.txt", "notes.txt"}};

QByteArray FileBytes(int AContent, int AFile) {
    return ContentText(AContent, AFile).toUtf8().repeated((AContent == 0 ? 30000 : 20000) + 1000 * AFile);
}

class TOnlineUpdateJob final : public TDatabaseJob {
public:
    explicit TOnlineUpdateJob(const QString& AFolder)
        : FFolder(AFolder), FInstallation(AFolder), FServerFolder(AFolder + QStringLiteral("/server")) {}
    ~TOnlineUpdateJob() override {
        FForm.reset();
        if (FOwnHTTP) {
            delete QuarvoHTTP;
            QuarvoHTTP = nullptr;
        }
    }

    void Prepare() override {
        FInstallation.Make({});
        for (int content = 0; content < 2; ++content) MakePackage(content);
        // the installation holds the files of build 0, placed by an update
        BeforeSaves();
        Save(0);
        if (Check() != 0) throw TJobCheckFailure("the fixture is not content 0");
    }
    void BeforeMeasure(int AFirst) override {
        if (Check() == AFirst) Save(1 - AFirst);
    }
    void BeforeSaves() override {
        if (FServer) return;
        FInstallation.LoadLibrary();
        // the question for the exchanger is declined, a failed file is not tried again
        FInstallation.OnDialog = [](QDialog&) { return int(mrNo); };
        QuarvoConfig->GetConfigSystem()->SetProgramDataFolder(Installed());
        QDir().mkpath(FServerFolder);
        FServer = std::make_unique<test::TLoopbackHttpsServer>(FServerFolder);
        if (!FServer->Start()) throw TJobCheckFailure("the update server does not start");
        QuarvoConfig->GetConfigSystem()->UpdateServer = TQClass_QuarvoConfigSystem::CheckedUpdateServer(FServer->Address());
        if (!QuarvoHTTP) {
            QuarvoHTTP = new TQuarvoHTTP;
            FOwnHTTP = true;
        }
    }
    void Save(int AContent) override {
        Offer(AContent);
        // the server's offer stays when the saver ends: the next start downloads the same build
        SaveFileReplacing(OfferFile(), QByteArray::number(AContent));
        Window().RunOnlineUpdate(true);
    }
    int Check() override {
        BeforeSaves();
        Offer(QFileInfo::exists(OfferFile()) ? ReadFile(OfferFile()).toInt() : 0);
        // the program's start: the flags of the last build repaired, the update folder deleted when it is complete
        const QString listFile = Installed() + QStringLiteral("builds.qol");
        auto list = CreateRoot<TQClass_Updates>();
        if (TQClass_BuildUpdate* build = list->GetLastUpdateFromFileByUpdateFile(listFile, QStringLiteral("ferrix.exe"), 0, 0)) {
            bool shouldSave = false;
            const bool done = build->IsDone(true, shouldSave);
            if (shouldSave) list->SaveQuarvoClassToFile(listFile);
            // an unfinished update: the window of the start code 68, and the user's Execute
            if (!done) {
                TMethOnlineUpdate& window = Window();
                window.SetDoFinishOnlineUpdate(true);
                window.InitAfterShow();
                window.ButtonExecuteClick();
            }
        }
        QByteArray placed;
        for (const auto& [name, place] : PackageFiles) placed += ReadFile(Installed() + QLatin1String(place)) + '\f';
        return WhichOf(placed, Placed, "the placed files");
    }

private:
    QString Installed() const { return FInstallation.Folder() + QLatin1Char('/'); }
    QString OfferFile() const { return FFolder + QStringLiteral("/offered.txt"); }
    QString PackageFile(int AContent) const { return FFolder + QStringLiteral("/ferrix%1.zip").arg(AContent); }
    static QByteArray Placed(int AContent) {
        QByteArray placed;
        for (int i = 0; i < int(std::size(PackageFiles)); ++i) placed += FileBytes(AContent, i) + '\f';
        return placed;
    }
    static QByteArray ReadFile(const QString& AFile) {
        QFile file(AFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    // The package of the build: the program file and the five files, each with the build's time.
    void MakePackage(int AContent) const {
        const QString source = FFolder + QStringLiteral("/package%1/").arg(AContent);
        QDir(source).removeRecursively();
        TStringList files;
        const QDateTime time(QDate(2025, 3 + AContent, 10), QTime(12, 0));
        const auto write = [&](const QString& AName, const QByteArray& ABytes) {
            QDir().mkpath(QFileInfo(source + AName).absolutePath());
            QFile file(source + AName);
            if (!file.open(QIODevice::WriteOnly) || file.write(ABytes) != ABytes.size())
                throw TJobCheckFailure("cannot write the package");
            file.setFileTime(time, QFileDevice::FileModificationTime);
            files.Add(source + AName);
        };
        write(QStringLiteral("BIN/ferrix.exe"), "the new program");
        for (int i = 0; i < int(std::size(PackageFiles)); ++i)
            write(QString::fromLatin1(PackageFiles[i].first).replace(u'\\', u'/'), FileBytes(AContent, i));
        QFile::remove(PackageFile(AContent));
        ZipFileList(files, source, PackageFile(AContent), 0);
    }
    // The server offers the build of the content: an older build number than the program's own, so that its
    // program file counts as placed.
    void Offer(int AContent) {
        auto updates = CreateRoot<TQClass_Updates>();
        auto* update = updates->AddClassToCollection<TQClass_Update>();
        update->SetMajorVersion(10);
        auto* build = update->GetBuildUpdates()->AddClassToCollection<TQClass_BuildUpdate>();
        build->SetVersion(QStringLiteral("10.1"));
        build->SetBuildNr(AContent == 0 ? QStringLiteral("A0000100") : QStringLiteral("A0000200"));
        build->SetBuildTime(EncodeDate(2025, 3 + AContent, 10));
        QStringList names{QStringLiteral("BIN\\ferrix.exe")};
        for (const auto& [name, place] : PackageFiles) names << QLatin1String(name);
        for (const QString& name : names) {
            auto* action = build->GetUpdateActions()->AddClassToCollection<TQClass_UpdateAction>();
            action->SetFileName(name);
            action->SetNameGerman(name);
        }
        TQuarvoStream list;
        updates->SaveQuarvoClassToStream(list);
        const QString builds = QStringLiteral("/onlineupdate/100/");
        FServer->Files[builds + QStringLiteral("buildsshuttle.qol")] = list.Bytes();
        FServer->Files[builds + QStringLiteral("ferrix.zip")] = ReadFile(PackageFile(AContent));
    }
    TMethOnlineUpdate& Window() {
        if (!FForm) FForm = std::make_unique<TMethOnlineUpdate>();
        return *FForm;
    }

    QString FFolder;
    TJobInstallation FInstallation;
    QString FServerFolder;
    std::unique_ptr<test::TLoopbackHttpsServer> FServer;
    std::unique_ptr<TMethOnlineUpdate> FForm;
    bool FOwnHTTP = false;
};

} // namespace

std::unique_ptr<TDatabaseJob> NewOnlineUpdateJob(const QString& AFolder) {
    return std::make_unique<TOnlineUpdateJob>(AFolder);
}

} // namespace quarvo::crash
