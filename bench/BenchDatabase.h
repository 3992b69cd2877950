// A fresh SQLite database of a benchmark program in a temporary folder: a bare connection, or a project database
// with its system tables and projects.
#pragma once

#include "config/TQClass_ProjectParams.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"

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

// The object register ATable with AObjects objects spread over the projects P00001 to P0000<AProjects> in turn
// (object n of a project is its n-th row there), each named "Borehole <row>".
inline void CreateBenchObjectRegister(TQDOBASDatabase& ADatabase, const QString& ATable, int AObjects, int AProjects) {
    auto table = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs* defs = table->TableStructure()->GetFieldDefs();
    defs->AddTextFieldDef(QStringLiteral("PRJ_ID"), 6, QString());
    defs->AddIntFieldDef(QStringLiteral("LOCID"), QString());
    defs->AddTextFieldDef(QStringLiteral("INVID"), 16, QString());
    defs->AddTextFieldDef(QStringLiteral("LONGNAME"), 80, QString());
    ADatabase.CreateTableInDB(*defs, ATable);
    for (int k = 0; k < AObjects; ++k) {
        const QString project = QStringLiteral("P0000%1").arg(k % AProjects + 1);
        const int number = k / AProjects + 1;
        TQClass_Record* record = table->TableData()->AppendRecord(k + 1, false);
        record->SetValue(0, project);
        record->SetValue(1, QString::number(number));
        record->SetValue(2, project + QStringLiteral("%1???000").arg(number, 4, 10, QLatin1Char('0')));
        record->SetValue(3, QStringLiteral("Borehole %1").arg(k));
    }
    ADatabase.InsertTableData(ATable, *table, true);
}

} // namespace quarvo::bench
