// The object-type installer killed while it installs: the test object type QVTESTPK installed from one of two
// packages into the installation's system library, as the installer window's install does for a checked row. The
// packages differ in the object type's version, a dictionary and a mask, so that an installation changes several
// files of the system library; each installation's package is delivered anew (its files newer than the installed
// ones). After a kill the next start loads the system library, and its files are those after
// the one installation or after the other, every file.
#include "CrashFileJobs.h"
#include "CrashJobFixture.h"

#include "definitions/QuarvoObjectTypeInstallation.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/QuarvoSystemLibrarySources.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeVersionOptionSets.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace quarvo::crash {

namespace {

const QString ObjectType = QStringLiteral("QVTESTPK");

// The package sources of the content: the test package, its texts marked with the content's letter in content 1.
void WritePackageSources(const QString& AFolder, int AContent) {
    const QString fixture = QStringLiteral(QUARVO_SOURCE_DIR "/tests/fixtures/packages/QVTESTPK");
    QDir(AFolder).removeRecursively();
    QDirIterator it(fixture, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly)) throw TJobCheckFailure("cannot read " + file.toStdString());
        QByteArray bytes = in.readAll();
        if (AContent == 1)
            for (const char* text : {"\"light\"", "\"Probe name\"", "\"Test probe\"", "\"Probe kind\"", "\"leicht\"",
                                     "\"Name der Sonde\"", "\"Testsonde\"", "\"Sondenart\""})
                bytes.replace(text, QByteArray(text).chopped(1) + " B\"");
        const QString target = AFolder + QDir(fixture).relativeFilePath(file).prepend(u'/');
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            throw TJobCheckFailure("cannot write " + target.toStdString());
    }
}

class TTypeInstallerJob final : public TDatabaseJob {
public:
    explicit TTypeInstallerJob(const QString& AFolder) : FFolder(AFolder), FInstallation(AFolder) {}

    void Prepare() override {
        FInstallation.Make({});
        FInstallation.LoadLibrary();
        for (int content = 0; content < 2; ++content) {
            const QString sources = FFolder + QStringLiteral("/sources%1").arg(content);
            WritePackageSources(sources, content);
            GenerateSystemLibrary(sources, Package(content));
            SetVersion(Package(content), content == 0 ? QStringLiteral("2.0.0") : QStringLiteral("3.0.0"));
        }
        // the system library after each installation, and once more after the first: an installation gives the
        // same files whatever was installed before
        QString digests[2];
        for (const int content : {0, 1, 0}) {
            Save(content);
            const QString now = Files();
            if (!digests[content].isEmpty() && digests[content] != now) {
                QStringList changed;
                const QStringList was = digests[content].split(u'\n');
                for (const QString& line : now.split(u'\n'))
                    if (!was.contains(line)) changed << line.section(u' ', 0, 0);
                throw TJobCheckFailure("installing the same package twice gives other files: " +
                                       changed.join(QStringLiteral(", ")).toStdString());
            }
            digests[content] = now;
        }
        if (digests[0] == digests[1]) throw TJobCheckFailure("the two installations give the same files");
        for (int content = 0; content < 2; ++content) {
            QFile file(DigestFile(content));
            if (!file.open(QIODevice::WriteOnly)) throw TJobCheckFailure("cannot write the digests");
            file.write(digests[content].toUtf8());
        }
    }
    void BeforeMeasure(int AFirst) override {
        FInstallation.LoadLibrary();
        if (Installed() == AFirst) Save(1 - AFirst);
    }
    void BeforeSaves() override { FInstallation.LoadLibrary(); }
    void Save(int AContent) override {
        // a package delivered anew: its files newer than the installed ones, which the installer replaces only so
        const QDateTime now = QDateTime::currentDateTime();
        QDirIterator it(Package(AContent), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadWrite)) file.setFileTime(now, QFileDevice::FileModificationTime);
        }
        InstallObjectTypeIntoSystemLibrary(Package(AContent), ObjectType, false);
    }
    int Check() override {
        // the next start: the system library loaded, after what a killed installation left was undone
        FInstallation.LoadLibrary();
        const int content = WhichOf(Files(), [this](int C) { return Digests(C); }, "the system library files");
        const TQClass_ObjectType* installed = QuarvoObjectTypeDefinitions->FindObjectType(ObjectType, false);
        if (!installed) throw TJobCheckFailure("the object type is not in the loaded system library");
        if (QuarvoDictionaryRegistration->GetDictionaryName(QStringLiteral("QVTKIND")).endsWith(QStringLiteral(" B")) !=
            (content == 1))
            throw TJobCheckFailure("the dictionary registration is not that of the installed files");
        return content;
    }

private:
    // The digests of the system library's files but the three registrations, whose order of entries follows the
    // order in which the program's run added them; those are read back through the loaded library instead: the
    // dictionary's registered name carries the package's letter.
    QString Files() const {
        QStringList lines = FolderDigests(Syslib()).split(u'\n', Qt::SkipEmptyParts);
        lines.removeIf([](const QString& ALine) {
            const QString name = ALine.section(u' ', 0, 0);
            return name == QLatin1String("DICREG.SYS") || name == QLatin1String("MSKREG.SYS") ||
                   name == QLatin1String("INVDEF.SYS");
        });
        return lines.join(u'\n');
    }
    QString Syslib() const { return FInstallation.Folder() + QStringLiteral("/SYSLIB"); }
    QString Package(int AContent) const { return FFolder + QStringLiteral("/package%1/QVTESTPK/").arg(AContent); }
    QString DigestFile(int AContent) const { return FFolder + QStringLiteral("/syslib%1.digests").arg(AContent); }
    QString Digests(int AContent) const {
        QFile file(DigestFile(AContent));
        if (!file.open(QIODevice::ReadOnly)) throw TJobCheckFailure("the digests of the fixture are missing");
        return QString::fromUtf8(file.readAll());
    }
    int Installed() const {
        const QString now = Files();
        return now == Digests(0) ? 0 : now == Digests(1) ? 1 : -1;
    }
    static void SetVersion(const QString& APackage, const QString& AVersion) {
        auto definitions = CreateRoot<TQClass_ObjectTypeDefinitions>();
        definitions->LoadQuarvoClassFromFile(APackage + QStringLiteral("LTPDEF.SYS"), true);
        TQClass_ObjectType* objectType = definitions->FindObjectType(ObjectType, false);
        if (!objectType) throw TJobCheckFailure("the package has no object type");
        auto* set =
            objectType->ObjectTypeVersionOptionSets()->AddClassToCollection<TQClass_ObjectTypeVersionOptionSet>();
        set->SetVersionStr(AVersion);
        set->SetErrorType(TErrorType::et_Warning);
        definitions->SaveUpdates(APackage);
    }

    QString FFolder;
    TJobInstallation FInstallation;
};

} // namespace

std::unique_ptr<TDatabaseJob> NewTypeInstallerJob(const QString& AFolder) {
    return std::make_unique<TTypeInstallerJob>(AFolder);
}

} // namespace quarvo::crash
