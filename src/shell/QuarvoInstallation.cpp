#include "shell/QuarvoInstallation.h"

#include "base/EQuarvoError.h"
#include "config/TQClass_DatabaseSettings.h"
#include "core/TQ_Quarvo.h"
#include "database/TQDODatabase.h"
#include "definitions/QuarvoSystemLibrarySources.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace quarvo {

namespace {

void WriteNewFile(const QString& AFileName, const QByteArray& AContent) {
    QFile File(AFileName);
    if (!File.open(QIODevice::NewOnly) || File.write(AContent) != AContent.size() || !File.flush())
        throw EQuarvoError::CreateResFmt(1044, {AFileName});
}

} // namespace

QString DefaultProgramDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Quarvo-System/");
}

void CreateFirstStartInstallation(const QString& ADataFolder, const QString& ASyslibSources) {
    QDir().mkpath(ADataFolder + QStringLiteral("CONFIG"));
    const QString Ini = ADataFolder + QStringLiteral("QUARVO.INI");
    if (!QFile::exists(Ini)) WriteNewFile(Ini, "[Database]\r\nDefaultDB=Demo\r\nUserADODatabases=1\r\n");

    const QString Syslib = ADataFolder + QStringLiteral("SYSLIB/");
    const QStringList SyslibFiles{QStringLiteral("LTPDEF.SYS"), QStringLiteral("INVDEF.SYS"),
                                  QStringLiteral("IMEXFLTR.SYS"), QStringLiteral("MSKREG.SYS"),
                                  QStringLiteral("DICREG.SYS")};
    bool Missing = false;
    for (const QString& Name : SyslibFiles) Missing = Missing || !QFile::exists(Syslib + Name);
    if (Missing) {
        QTemporaryDir Generated;
        GenerateSystemLibrary(ASyslibSources, Generated.path());
        QDir().mkpath(Syslib);
        // every generated file: the system files, the input masks and the dictionary files that DICREG.SYS
        // registers
        for (const QString& Name : QDir(Generated.path()).entryList(QDir::Files, QDir::Name))
            if (!QFile::exists(Syslib + Name) && !QFile::copy(Generated.filePath(Name), Syslib + Name))
                throw EQuarvoError::CreateResFmt(1044, {Syslib + Name});
    }

    const QString Con = ADataFolder + QStringLiteral("CONFIG/Demo.CON");
    if (!QFile::exists(Con)) {
        auto Settings = CreateRoot<TQClass_DatabaseSettings>();
        const QString DatabaseFile = ADataFolder + QStringLiteral("Demo.sqlite");
        Settings->SetConnectionString(QStringLiteral("DriverID=SQLite;Database=") + DatabaseFile);
        Settings->SetAutoOpen(true);
        Settings->SaveQuarvoClassToFile(Con);
        // The connection opens existing database files only: the file is created first, then opened once.
        if (!QFile::exists(DatabaseFile)) {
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
        }
        TQDODatabase Database(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("Demo"));
        Database.QDO_Open(QString(), true);
    }
}

} // namespace quarvo
