// Deleting every object of a query on SQLite: 1,000 boreholes of the object type "TESTBORE" of the site-object tests,
// each with its registry row, general data and three layers.
//
// DeleteAll/OBJECT_Delete: the objects deleted one after the other as the delete-all command does (OBJECT_Delete,
// leaving the stored groups, each object one unit), against DeleteAll/QSqlQuery: the DELETE statements of every
// object table of the database run by plain QSqlQuery, one transaction per object. At most 2.
// Measured: 2.6 s for the plain deletes, 3.8 s for OBJECT_Delete (ratio 1.45).
#include "BenchRatios.h"
#include "BenchSiteObjects.h"

#include "definitions/QuarvoSystemLibrary.h"
#include "objects/persistence/TQClass_DBData_Object.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

using namespace quarvo;

namespace {

const QString ProjectID = QStringLiteral("P00001");
constexpr int Objects = 1000;
constexpr int LayersPerObject = 3;

struct TDeleteFixture {
    QTemporaryDir Dir;
    std::unique_ptr<TQClass_Database> Database;
    std::unique_ptr<TQClass_DBData_Object> Persistence = CreateRoot<TQClass_DBData_Object>();
    // The object tables of the database (QUARVO_LOC_*), registry tables last.
    QStringList Tables;
};

TDeleteFixture& Fixture() {
    static TDeleteFixture* fixture = [] {
        auto f = new TDeleteFixture;
        QuarvoObjectTypeDefinitions = bench::SiteObjectTypes().release();
        f->Database = bench::OpenBenchDatabase<TQClass_Database>(f->Dir, QStringLiteral("benchdelete"));
        f->Database->Connection().SetShowQDOCursor(false);
        bench::CreateBenchProject(*f->Database, ProjectID, QStringLiteral("Bench"));
        f->Database->OBJECT_PrepareLinkedObjectTypes(QLatin1String(test::SiteObjectFixture::ObjectType), nullptr,
                                                     ProjectID, {}, {}, {});
        QSqlQuery tables(f->Database->Connection().QDO_SqlDatabase());
        tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'QUARVO_LOC_%' "
                                   "ORDER BY name"));
        QStringList registries;
        while (tables.next()) {
            const QString name = tables.value(0).toString();
            QSqlQuery columns(f->Database->Connection().QDO_SqlDatabase());
            columns.exec(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('%1') WHERE name = 'LOCID'").arg(name));
            if (!columns.next() || columns.value(0).toInt() == 0) continue;
            (name.endsWith(QLatin1String("REG")) ? registries : f->Tables) << name;
        }
        f->Tables << registries;
        return f;
    }();
    return *fixture;
}

// The objects 1 ... Objects written by plain inserts: registry row, general data, layers.
void Populate(TDeleteFixture& f) {
    bench::InsertPlainSiteObjects(f.Database->Connection().QDO_SqlDatabase(), ProjectID, Objects, LayersPerObject);
    f.Database->OBJECT_LoadProjectLOCRegistry(ProjectID);
}

// Both ways must leave no object behind.
void CheckEmpty(TDeleteFixture& f, benchmark::State& state) {
    QSqlQuery rows(f.Database->Connection().QDO_SqlDatabase());
    rows.exec(QStringLiteral("SELECT COUNT(*) FROM QUARVO_LOC_LOCREG"));
    if (!rows.next() || rows.value(0).toInt() != 0) state.SkipWithError("objects were left");
}

void DeleteAll_OBJECT_Delete(benchmark::State& state) {
    TDeleteFixture& f = Fixture();
    for (auto _ : state) {
        state.PauseTiming();
        Populate(f);
        state.ResumeTiming();
        for (int id = 1; id <= Objects; ++id)
            f.Persistence->OBJECT_Delete(*f.Database, ProjectID, id,
                                         {TPJ_DeleteObjectOption::doopt_CheckRemoveObjectFromGroups});
        state.PauseTiming();
        CheckEmpty(f, state);
        state.ResumeTiming();
    }
}

void DeleteAll_QSqlQuery(benchmark::State& state) {
    TDeleteFixture& f = Fixture();
    QSqlDatabase db = f.Database->Connection().QDO_SqlDatabase();
    for (auto _ : state) {
        state.PauseTiming();
        Populate(f);
        state.ResumeTiming();
        for (int id = 1; id <= Objects; ++id) {
            db.transaction();
            for (const QString& table : f.Tables) {
                QSqlQuery query(db);
                query.prepare(QStringLiteral("DELETE FROM %1 WHERE PRJ_ID = ? AND LOCID = ?").arg(table));
                query.addBindValue(ProjectID);
                query.addBindValue(id);
                if (!query.exec()) state.SkipWithError("a delete failed");
            }
            db.commit();
        }
        state.PauseTiming();
        CheckEmpty(f, state);
        state.ResumeTiming();
    }
}

BENCHMARK(DeleteAll_QSqlQuery)->Name("DeleteAll/QSqlQuery")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(DeleteAll_OBJECT_Delete)->Name("DeleteAll/OBJECT_Delete")->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(argc, argv,
                                {{"DeleteAll/OBJECT_Delete/iterations:3", "DeleteAll/QSqlQuery/iterations:3",
                                  "plain deletes, one transaction per object"}});
}
