// A fresh SQLite database of a benchmark program in a temporary folder: a bare connection, or a project database
// with its system tables and projects.
#pragma once

#include "config/TQClass_ProjectParams.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace quarvo::bench {

// Opens the file bench.db in ADir, which the caller keeps for as long as the database is open; an empty file is an
// empty SQLite database.
inline std::unique_ptr<TQDOBASDatabase> OpenSQLiteBenchDatabase(const QTemporaryDir& ADir) {
    auto db = std::make_unique<TQDOBASDatabase>(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("BENCH"));
    const QString file = ADir.path() + QStringLiteral("/bench.db");
    QFile(file).open(QIODevice::WriteOnly);
    db->QDO_Open(QStringLiteral("DriverID=SQLite;Database=") + file, true);
    return db;
}

// A project database that knows the GUID of one project without reading the project manager.
class TBenchProjectDatabase : public TQClass_Database {
    QUARVO_CLASS(TBenchProjectDatabase, TQClass_Database)
public:
    void SetProject(const QString& AProjectID, const QString& AProjectGUID) {
        FProjectID = AProjectID;
        FProjectGUID = AProjectGUID;
    }
    QString GetProjectGUID(const QString& APrjID) const override {
        return APrjID == FProjectID ? FProjectGUID : QString();
    }

private:
    QString FProjectID;
    QString FProjectGUID;
};

inline QUARVO_CLASS_IMPL(TBenchProjectDatabase)

    // A database object of the class on the new SQLite file <AName>.db of the folder, which the caller keeps for as
    // long as the database is open; with its system tables unless AWithSystemTables is false.
    template <class TDatabase>
    std::unique_ptr<TDatabase> OpenBenchDatabase(const QTemporaryDir& ADir, const QString& AName,
                                                 bool AWithSystemTables = true) {
    auto database = CreateRoot<TDatabase>();
    database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, AName.toUpper());
    const QString file = ADir.path() + QLatin1Char('/') + AName + QStringLiteral(".db");
    QFile(file).open(QIODevice::WriteOnly);
    database->Connection().QDO_Open(QStringLiteral("DriverID=SQLite;Database=") + file, true);
    if (AWithSystemTables) database->STRUCTURE_PrepareDatabase();
    return database;
}

// Lists and registers the project AProjectID of the database; ends the benchmark when it cannot be prepared.
inline void CreateBenchProject(TQClass_Database& ADatabase, const QString& AProjectID, const QString& AName) {
    auto params = CreateRoot<TQClass_ProjectParams>();
    QString error;
    if (!ADatabase.PRJMAN_PrepareProjectParams(*params, AProjectID, AName, QStringLiteral("Ann"), {}, {}, {}, {}, {},
                                               {}, {}, {}, error))
        qFatal("the project could not be prepared: %s", qPrintable(error));
    ADatabase.PROJECT_Create(*params);
}

} // namespace quarvo::bench
