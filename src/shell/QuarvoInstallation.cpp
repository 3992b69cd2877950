#include "shell/QuarvoInstallation.h"

#include "base/EQuarvoError.h"
#include "config/TQClass_DatabaseSettings.h"
#include "core/TQ_Quarvo.h"
#include "database/TQDODatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoGlobalRoots.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/QuarvoSystemLibrarySources.h"
#include "platform/Paths.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "shell/QuarvoDemoProject.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <optional>

namespace quarvo {

namespace {

void WriteNewFile(const QString& AFileName, const QByteArray& AContent) {
    QFile File(AFileName);
    if (!File.open(QIODevice::NewOnly) || File.write(AContent) != AContent.size() || !File.flush())
        throw EQuarvoError::CreateResFmt(1044, {AFileName});
}

// The digest of the generator's input: every file below the source folder (also a resource folder ":/..."),
// relative names and contents in name order, and the program file's size and time, since a newer program may
// write more files from the same sources.
QByteArray SourcesDigest(const QString& ASourceFolder) {
    QStringList Files;
    QDirIterator It(ASourceFolder, QDir::Files, QDirIterator::Subdirectories);
    while (It.hasNext()) Files << It.next();
    Files.sort();
    QCryptographicHash Hash(QCryptographicHash::Sha256);
    const QDir Root(ASourceFolder);
    for (const QString& Name : Files) {
        QFile File(Name);
        if (!File.open(QIODevice::ReadOnly)) throw EQuarvoError::CreateResFmt(1044, {Name});
        const QByteArray Content = File.readAll();
        Hash.addData(Root.relativeFilePath(Name).toUtf8());
        Hash.addData(QByteArray::number(Content.size()) + '\0');
        Hash.addData(Content);
    }
    const QFileInfo Program(QCoreApplication::applicationFilePath());
    Hash.addData(QByteArray::number(Program.size()) + '\0' +
                 QByteArray::number(Program.lastModified().toMSecsSinceEpoch()));
    return Hash.result().toHex();
}

// The file in the user's cache folder that lists the names the generator writes from sources of that digest.
QString GeneratedNamesFile(const QByteArray& ADigest) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/Quarvo-System/syslib-") + QString::fromLatin1(ADigest) + QStringLiteral(".txt");
}

QStringList ReadGeneratedNames(const QString& AFileName) {
    QFile File(AFileName);
    if (!File.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(File.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The cache is only a shortcut: a list that cannot be written is made again at the next start.
void WriteGeneratedNames(const QString& AFileName, const QStringList& ANames) {
    QDir().mkpath(QFileInfo(AFileName).path());
    QSaveFile File(AFileName);
    if (File.open(QIODevice::WriteOnly)) {
        File.write((ANames.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        File.commit();
    }
}

// The dictionary files (descriptor + ".QSD") that the properties of the ground-description configurations of the
// sources name.
QStringList GroundDescriptionDictionaryFiles(const QString& ASyslibSources) {
    QStringList Files;
    const QDir Folder(ASyslibSources + QStringLiteral("/grounddescription"));
    for (const QString& Name : Folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
        for (const QJsonValue Standard : ReadJsonSource(Folder.filePath(Name)).value(QLatin1String("standards")).toArray())
            for (const QJsonValue Property : Standard.toObject().value(QLatin1String("properties")).toArray())
                if (const QString Dictionary = Property.toObject().value(QLatin1String("dictionary")).toString();
                    !Dictionary.isEmpty())
                    Files << Dictionary + QStringLiteral(".QSD");
    return Files;
}

// The demo project in the new, empty database "Demo", then the first-start hooks and the demo's layer queries in
// the installation's QUERYDEF folder; a failure is shown.
void CreateDemoInNewDatabase(const QString& ADataFolder, const QString& ADemoSource, const QString& ADatabaseFile) {
    // Before the main window the program has neither its global roots nor the system library: the demo makes and
    // frees them for itself.
    const bool OwnLibrary = !SystemLibraryLoaded;
    try {
        if (OwnLibrary) {
            CreateGlobalRoots();
            LoadSystemLibrary(false);
        }
        auto Database = CreateRoot<TQClass_Database>();
        Database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("Demo"));
        // the opening of the empty database makes its system tables
        if (!Database->INIT_OpenPhysicalLink(QString(), QString(), true))
            throw EQuarvoError::CreateResFmt(1044, {ADatabaseFile});
        // the database object's definitions are out of step with the data after a rollback: it is closed either way
        try {
            const QString ProjectID = CreateDemoProject(*Database, ADemoSource);
            for (const TDemoProjectHook& Hook : DemoProjectHooks()) Hook(*Database, ProjectID);
            WriteDemoLayerQueries(ADemoSource, ADataFolder + QStringLiteral("QUERYDEF/"));
        } catch (...) {
            Database->QuarvoClose();
            throw;
        }
        Database->QuarvoClose();
    } catch (const std::exception& E) {
        ShowApplicationException(E);
    }
    if (OwnLibrary) {
        FreeSystemLibrary();
        FreeGlobalRoots();
        SystemLibraryLoaded = false;
    }
}

} // namespace

std::vector<std::function<void()>>& FirstActivationHooks() {
    static std::vector<std::function<void()>> Hooks;
    return Hooks;
}

std::vector<std::function<void(const QString& ADataFolder)>>& FirstStartFileWriters() {
    static std::vector<std::function<void(const QString& ADataFolder)>> Writers;
    return Writers;
}

std::vector<TDemoProjectHook>& DemoProjectHooks() {
    static std::vector<TDemoProjectHook> Hooks;
    return Hooks;
}

QString DefaultProgramDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Quarvo-System/");
}

void WriteMissingSystemLibraryFiles(const QString& ADataFolder, const QString& ASyslibSources) {
    const QString Syslib = ADataFolder + QStringLiteral("SYSLIB/");
    const QString NamesFile = GeneratedNamesFile(SourcesDigest(ASyslibSources));
    std::optional<QTemporaryDir> Generated;
    QStringList Names = ReadGeneratedNames(NamesFile);
    if (Names.isEmpty()) {
        Generated.emplace();
        GenerateSystemLibrary(ASyslibSources, Generated->path());
        Names = QDir(Generated->path()).entryList(QDir::Files, QDir::Name);
        WriteGeneratedNames(NamesFile, Names);
    }
    QStringList Missing;
    for (const QString& Name : Names)
        if (!QFileInfo::exists(ResolveFileCase(Syslib + Name))) Missing << Name;
    // A ground-description configuration is named after a table of the object-type definitions: a library that
    // keeps its own definitions lacks that table, so the configuration, and the dictionaries of its properties,
    // come only with new definitions.
    if (!Missing.contains(QStringLiteral("LTPDEF.SYS"), Qt::CaseInsensitive)) {
        const QStringList Dictionaries = GroundDescriptionDictionaryFiles(ASyslibSources);
        Missing.removeIf([&](const QString& AName) {
            return AName.endsWith(QStringLiteral(".UGL"), Qt::CaseInsensitive) ||
                   Dictionaries.contains(AName, Qt::CaseInsensitive);
        });
    }
    if (Missing.isEmpty()) return;
    if (!Generated) {
        Generated.emplace();
        GenerateSystemLibrary(ASyslibSources, Generated->path());
    }
    QDir().mkpath(Syslib);
    for (const QString& Name : Missing)
        if (!QFile::copy(Generated->filePath(Name), Syslib + Name)) throw EQuarvoError::CreateResFmt(1044, {Syslib + Name});
}

void CreateFirstStartInstallation(const QString& ADataFolder, const QString& ASyslibSources,
                                  const QString& ADemoSource) {
    QDir().mkpath(ADataFolder + QStringLiteral("CONFIG"));
    QDir().mkpath(ADataFolder + QStringLiteral("LAYOUTS"));
    const QString Ini = ADataFolder + QStringLiteral("QUARVO.INI");
    // the demo's layout lists, and the layout files beside the demo database, are offered in the quick view to every
    // user of the installation once the demo project has written them
    if (!QFile::exists(Ini))
        WriteNewFile(Ini, "[Database]\r\nDefaultDB=Demo\r\nUserADODatabases=1\r\n"
                          "[LayoutLists]\r\nDemo=$%QUARVOROOT$Demo.QLL\r\nDemoCharts=$%QUARVOROOT$DemoCharts.QLL\r\n"
                          "[LayoutFolders]\r\nDemo=$%QUARVOROOT$\r\n");

    WriteMissingSystemLibraryFiles(ADataFolder, ASyslibSources);
    for (const auto& Writer : FirstStartFileWriters()) Writer(ADataFolder);

    const QString Con = ADataFolder + QStringLiteral("CONFIG/Demo.CON");
    if (!QFile::exists(Con)) {
        auto Settings = CreateRoot<TQClass_DatabaseSettings>();
        const QString DatabaseFile = ADataFolder + QStringLiteral("Demo.sqlite");
        Settings->SetConnectionString(TQDODatabase::QDO_SQLiteConnectionString(DatabaseFile));
        Settings->SetAutoOpen(true);
        Settings->SaveQuarvoClassToFile(Con);
        const auto OpenOnce = [] {
            TQDODatabase Database(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("Demo"));
            Database.QDO_Open(QString(), true);
        };
        // The connection opens existing database files only: the file is created first, then opened once.
        if (QFile::exists(DatabaseFile)) {
            OpenOnce();
            return;
        }
        const QString Connection = QStringLiteral("QuarvoFirstStart");
        {
            QSqlDatabase Db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Connection);
            Db.setDatabaseName(DatabaseFile);
            const bool Opened = Db.open();
            Db.close();
            if (!Opened) {
                QSqlDatabase::removeDatabase(Connection);
                throw EQuarvoError::CreateResFmt(1044, {DatabaseFile});
            }
        }
        QSqlDatabase::removeDatabase(Connection);
        if (ADemoSource.isEmpty())
            OpenOnce();
        else
            CreateDemoInNewDatabase(ADataFolder, ADemoSource, DatabaseFile);
    }
}

} // namespace quarvo
