// Loading the general-data grid of a query.
//
// LoadGeneralDataGrid: the load behind the editor's query grid (LoadQueryGeneralData) over 1,000 objects of one
// project on SQLite (object type "TESTBORE" of the site-object tests, one general-data row in each of its two
// general-data tables per object): each object loaded with its general-data tables only, put into the objects cache,
// and one summary record built per object. Against raw QSqlQuery reads of the same rows in the same run (one
// prepared select per object and table, its values fetched as texts). The goal is 50 or below; whole objects alone
// are held at 40 or below by bench/site_objects (LoadGeneralData), and the grid adds the cache and the summary
// record of each object. Measured 20.3 (median of three: 1.37 s against 67 ms) on a busy machine.
#include "BenchRatios.h"
#include "BenchSiteObjects.h"

#include "definitions/QuarvoSystemLibrary.h"
#include "editors/objectdata/TBAS_EDITOR.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "tables/TQClass_Table.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

using namespace quarvo;

namespace {

const QString ProjectID = QStringLiteral("P00001");
const QString ProjectGUID = QStringLiteral("{5A0E3C1F-2B4D-4E6F-8A91-0C2D4E6F8A10}");
constexpr int ObjectCount = 1000;

struct TGridFixture {
    QTemporaryDir Dir;
    std::unique_ptr<bench::TBenchProjectDatabase> Database;
    std::unique_ptr<TQClass_QQResultObjects> Results;
};

TGridFixture& GridFixture() {
    static TGridFixture* fixture = [] {
        auto f = new TGridFixture;
        f->Database = bench::OpenSiteObjectDatabase(f->Dir, QStringLiteral("benchgrid"), ProjectID, ProjectGUID);
        QSqlDatabase db = f->Database->Connection().QDO_SqlDatabase();
        db.transaction();
        QSqlQuery objects(db);
        objects.prepare(QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID,LOCID,LOCTYPE,INVID,OPT_PARAM,"
                                       "PHYSFILE,ProjectGUID) VALUES (?,?,'TESTBORE',?,0,'20240131',?)"));
        QSqlQuery general(db);
        general.prepare(QStringLiteral("INSERT INTO QUARVO_LOC_GENMAIN (PRJ_ID,LOCID,RECID,SHORTNAME,LONGNAME,XCOORD,"
                                       "YCOORD,ZCOORDB,ZCOORDE,REMARK) VALUES (?,?,1,?,?,?,?,?,?,?)"));
        QSqlQuery extra(db);
        extra.prepare(
            QStringLiteral("INSERT INTO QUARVO_LOC_GENEXTRA (PRJ_ID,LOCID,RECID,REMARK,DRILLER) VALUES (?,?,1,?,?)"));
        f->Results = CreateRoot<TQClass_QQResultObjects>();
        for (int k = 1; k <= ObjectCount; ++k) {
            objects.addBindValue(ProjectID);
            objects.addBindValue(k);
            objects.addBindValue(ProjectID + QStringLiteral("%1BRG000").arg(k, 4, 10, QLatin1Char('0')));
            objects.addBindValue(ProjectGUID);
            general.addBindValue(ProjectID);
            general.addBindValue(k);
            general.addBindValue(QStringLiteral("B %1").arg(k));
            general.addBindValue(QStringLiteral("Borehole %1 at the north gate").arg(k));
            general.addBindValue(3500000.0 + k * 1.25);
            general.addBindValue(5700000.0 + k * 0.75);
            general.addBindValue(101.5);
            general.addBindValue(12.0 + k % 7);
            general.addBindValue(QStringLiteral("drilled dry"));
            extra.addBindValue(ProjectID);
            extra.addBindValue(k);
            extra.addBindValue(QStringLiteral("second table"));
            extra.addBindValue(QStringLiteral("Miller"));
            if (!objects.exec() || !general.exec() || !extra.exec()) qFatal("the object rows could not be written");
            f->Results->AddLocationObject(ProjectID, k, QStringLiteral("Borehole %1 at the north gate").arg(k));
        }
        db.commit();
        return f;
    }();
    return *fixture;
}

void LoadGeneralDataGrid_LoadQueryGeneralData(benchmark::State& state) {
    TGridFixture& f = GridFixture();
    auto loader = CreateRoot<TQClass_DBData_Object>();
    loader->InitQuarvoObjectsCache();
    int rows = 0;
    for (auto _ : state) {
        loader->QuarvoObjectsCache()->ClearCache();
        auto summary = CreateRoot<TQClass_Table>();
        QuarvoObjectTypeDefinitions->GeneralDataBuildTableStructure(QLatin1String(test::SiteObjectFixture::ObjectType),
                                                                    summary->TableStructure());
        LoadQueryGeneralData(*f.Database, *loader, *f.Results, QLatin1String(test::SiteObjectFixture::ObjectType),
                             *summary);
        rows = summary->RecordCount();
    }
    loader->QuarvoObjectsCache()->ClearCache();
    state.counters["rows"] = rows;
}

void LoadGeneralDataGrid_QSqlQuery(benchmark::State& state) {
    TGridFixture& f = GridFixture();
    const QSqlDatabase db = f.Database->Connection().QDO_SqlDatabase();
    int rows = 0;
    for (auto _ : state) rows = bench::ReadGeneralDataRows(db, ProjectID, ObjectCount);
    state.counters["rows"] = rows;
}

} // namespace

BENCHMARK(LoadGeneralDataGrid_LoadQueryGeneralData)
    ->Name("LoadGeneralDataGrid/LoadQueryGeneralData")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LoadGeneralDataGrid_QSqlQuery)->Name("LoadGeneralDataGrid/QSqlQuery")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The editor's load runs the progress window, a widget.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(
        argc, argv, {{"LoadGeneralDataGrid/LoadQueryGeneralData", "LoadGeneralDataGrid/QSqlQuery", "QSqlQuery reads"}});
}
