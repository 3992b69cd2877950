// What the benchmarks of site objects share: the object type "TESTBORE" of the site-object tests and the plain
// reference read of its general-data rows.
// A benchmark that includes this header needs the folder tests/ on its include path (bench/CMakeLists.txt).
#pragma once

#include "BenchDatabase.h"

#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "objects/SiteObjectFixture.h"
#include "tables/TQClass_SystemStructures.h"

#include <benchmark/benchmark.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace quarvo::bench {

// A copy of the object-type definitions of the site-object tests ("TESTBORE"), with the system structures made
// first; AChange may alter the definitions before they are copied.
inline std::unique_ptr<TQClass_ObjectTypeDefinitions>
SiteObjectTypes(const std::function<void(TQClass_ObjectTypeDefinitions&)>& AChange = {}) {
    CreateSystemStructures();
    test::SiteObjectFixture types;
    if (AChange) AChange(types.Definitions());
    return std::unique_ptr<TQClass_ObjectTypeDefinitions>(
        static_cast<TQClass_ObjectTypeDefinitions*>(types.Definitions().CreateRootClassCopy().release()));
}

// Makes the data-sequence register of "TESTBORE" (SNDREG) an ordinary table, so that the values of a data sequence
// are stored as rows of its values table.
inline void StoreDataSequencesAsRows(TQClass_ObjectTypeDefinitions& ADefinitions) {
    ADefinitions
        .FindObjectTypeDataStructure(QLatin1String(test::SiteObjectFixture::ObjectType), QStringLiteral("SNDREG"))
        ->GetDescription()
        ->SetTab_Opt(0);
}

// A project database on the new SQLite file <AName>.db of the folder, with the object types of SiteObjectTypes
// (altered by AChange) installed as the program's and "TESTBORE" prepared for the project, whose GUID it knows.
inline std::unique_ptr<TBenchProjectDatabase>
OpenSiteObjectDatabase(const QTemporaryDir& ADir, const QString& AName, const QString& AProjectID,
                       const QString& AProjectGUID,
                       const std::function<void(TQClass_ObjectTypeDefinitions&)>& AChange = {}) {
    QuarvoObjectTypeDefinitions = SiteObjectTypes(AChange).release();
    auto database = OpenBenchDatabase<TBenchProjectDatabase>(ADir, AName);
    database->SetProject(AProjectID, AProjectGUID);
    database->OBJECT_PrepareLinkedObjectTypes(QLatin1String(test::SiteObjectFixture::ObjectType), nullptr, AProjectID,
                                              {}, {}, {});
    return database;
}

// The reference of the general-data loads: the rows of both general-data tables of "TESTBORE" (GENMAIN and GENEXTRA)
// of the objects 1 to AObjectCount of the project, one prepared select per object and table, every value fetched
// as text. The number of rows read.
inline int ReadGeneralDataRows(const QSqlDatabase& ADatabase, const QString& AProjectID, int AObjectCount) {
    int rows = 0;
    QSqlQuery main(ADatabase);
    main.prepare(QStringLiteral("SELECT * FROM QUARVO_LOC_GENMAIN WHERE PRJ_ID = ? AND LOCID = ?"));
    QSqlQuery extra(ADatabase);
    extra.prepare(QStringLiteral("SELECT * FROM QUARVO_LOC_GENEXTRA WHERE PRJ_ID = ? AND LOCID = ?"));
    for (int k = 1; k <= AObjectCount; ++k)
        for (QSqlQuery* query : {&main, &extra}) {
            query->bindValue(0, AProjectID);
            query->bindValue(1, k);
            query->exec();
            while (query->next()) {
                ++rows;
                for (int c = 0; c < query->record().count(); ++c) benchmark::DoNotOptimize(query->value(c).toString());
            }
        }
    return rows;
}

// Objects 1 ... AObjects of "TESTBORE" written by plain inserts in one transaction: registry row "B n", general data
// and ALayersPerObject layers (depth-to 1.5 per layer, petrography APetro when it is given).
inline void InsertPlainSiteObjects(QSqlDatabase ADb, const QString& AProjectID, int AObjects, int ALayersPerObject,
                                   const QString& APetro = QString()) {
    ADb.transaction();
    QSqlQuery registry(ADb), general(ADb), layers(ADb);
    registry.prepare(QStringLiteral(
        "INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID, LOCID, LONGNAME, INVID, LOCTYPE) VALUES (?, ?, ?, ?, ?)"));
    general.prepare(QStringLiteral("INSERT INTO QUARVO_LOC_GENMAIN (PRJ_ID, LOCID, RECID, LONGNAME) VALUES (?, ?, 1, ?)"));
    layers.prepare(APetro.isEmpty()
                       ? QStringLiteral("INSERT INTO QUARVO_LOC_LAYERS (PRJ_ID, LOCID, RECID, LAYERID, DEPTHTO) "
                                        "VALUES (?, ?, ?, ?, ?)")
                       : QStringLiteral("INSERT INTO QUARVO_LOC_LAYERS (PRJ_ID, LOCID, RECID, LAYERID, DEPTHTO, PETRO) "
                                        "VALUES (?, ?, ?, ?, ?, ?)"));
    for (int id = 1; id <= AObjects; ++id) {
        const QString name = QStringLiteral("B %1").arg(id);
        registry.addBindValue(AProjectID);
        registry.addBindValue(id);
        registry.addBindValue(name);
        registry.addBindValue(AProjectID + QStringLiteral("%1BRG000").arg(id, 4, 10, QLatin1Char('0')));
        registry.addBindValue(QLatin1String(test::SiteObjectFixture::ObjectType));
        registry.exec();
        general.addBindValue(AProjectID);
        general.addBindValue(id);
        general.addBindValue(name);
        general.exec();
        for (int layer = 1; layer <= ALayersPerObject; ++layer) {
            layers.addBindValue(AProjectID);
            layers.addBindValue(id);
            layers.addBindValue(layer);
            layers.addBindValue(layer);
            layers.addBindValue(layer * 1.5);
            if (!APetro.isEmpty()) layers.addBindValue(APetro);
            layers.exec();
        }
    }
    ADb.commit();
}

} // namespace quarvo::bench
