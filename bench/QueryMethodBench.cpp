// Search and replace over a group of 500 boreholes of the object type "TESTBORE" of the site-object tests on SQLite,
// each with its registry row, general data and three layers whose PETRO text holds the search value.
//
// SearchAndReplace/QueryMethod: the query method replaces the value in the layer table of every object of the group
// (each object loaded, replaced, saved on its own), against SearchAndReplace/LoadMarkSave: the same objects loaded with
// the same tables, the same layer values set and marked changed, and saved with the same option, in the same run. The
// method adds the replacing and its checks to the reference's work: at most 1.5.
#include "BenchRatios.h"
#include "BenchSiteObjects.h"

#include "definitions/QuarvoSystemLibrary.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "queries/methods/QueryMethodRun.h"
#include "queries/methods/TQClass_QueryMethod_SearchAndReplace.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

using namespace quarvo;

namespace {

const QString ProjectID = QStringLiteral("P00001");
constexpr int Objects = 500;
constexpr int LayersPerObject = 3;

struct TReplaceFixture {
    QTemporaryDir Dir;
    std::unique_ptr<TQClass_Database> Database;
    std::unique_ptr<TQClass_QQQuery> Group;
};

// The objects 1 ... Objects written by plain inserts: registry row, general data, layers with PETRO "qx sand".
TReplaceFixture& Fixture() {
    static TReplaceFixture* fixture = [] {
        auto f = new TReplaceFixture;
        QuarvoObjectTypeDefinitions = bench::SiteObjectTypes().release();
        f->Database = bench::OpenBenchDatabase<TQClass_Database>(f->Dir, QStringLiteral("benchreplace"));
        f->Database->Connection().SetShowQDOCursor(false);
        bench::CreateBenchProject(*f->Database, ProjectID, QStringLiteral("Bench"));
        f->Database->OBJECT_PrepareLinkedObjectTypes(QLatin1String(test::SiteObjectFixture::ObjectType), nullptr,
                                                     ProjectID, {}, {}, {});
        bench::InsertPlainSiteObjects(f->Database->Connection().QDO_SqlDatabase(), ProjectID, Objects, LayersPerObject,
                                      QStringLiteral("qx sand"));
        f->Group = CreateRoot<TQClass_QQQuery>();
        f->Group->SetQueryExecuteType(TQQ_QueryExecuteType::qqqet_group);
        f->Database->OBJECT_LoadProjectLOCRegistry(ProjectID);
        for (int id = 1; id <= Objects; ++id)
            f->Database->QUERY_CheckAddGroupLocationObject(*f->Group, ProjectID, id, QStringLiteral("B %1").arg(id));
        return f;
    }();
    return *fixture;
}

// Every layer back to the search value, outside the timing.
void ResetLayers(TReplaceFixture& f) {
    QSqlQuery reset(f.Database->Connection().QDO_SqlDatabase());
    reset.exec(QStringLiteral("UPDATE QUARVO_LOC_LAYERS SET PETRO = 'qx sand'"));
}

// Both ways must leave every layer replaced.
void CheckReplaced(TReplaceFixture& f, benchmark::State& state) {
    QSqlQuery rows(f.Database->Connection().QDO_SqlDatabase());
    rows.exec(QStringLiteral("SELECT COUNT(*) FROM QUARVO_LOC_LAYERS WHERE PETRO = 'qw sand'"));
    if (!rows.next() || rows.value(0).toInt() != Objects * LayersPerObject) state.SkipWithError("layers were left");
}

void SearchAndReplace_QueryMethod(benchmark::State& state) {
    TReplaceFixture& f = Fixture();
    for (auto _ : state) {
        state.PauseTiming();
        ResetLayers(f);
        state.ResumeTiming();
        TStringList Protocol;
        int WriteProtected = 0;
        TQClass_QueryMethod_SearchAndReplace::Execute(*f.Database, *f.Group, QStringLiteral("LAYERS"),
                                                      QStringLiteral("PETRO"), QStringLiteral("qx"),
                                                      QStringLiteral("qw"), QueryMethodTabSet({1, 2, 18, 19}), Protocol,
                                                      WriteProtected, false);
        state.PauseTiming();
        CheckReplaced(f, state);
        state.ResumeTiming();
    }
}

void SearchAndReplace_LoadMarkSave(benchmark::State& state) {
    TReplaceFixture& f = Fixture();
    for (auto _ : state) {
        state.PauseTiming();
        ResetLayers(f);
        state.ResumeTiming();
        RunQueryMethod(*f.Database, *f.Group, 1692, QueryMethodTabSet({1, 2, 18, 19}),
                       [&](const TQClass_QQResultObject&, TQClass_QuarvoObject& Object, TQClass_DBData_Object& Loader) {
                           TQClass_Table* Layers = Object.TABLES_FindTable(QStringLiteral("LAYERS"));
                           if (!Layers) return;
                           const int Field = Layers->FindFieldIndex(QStringLiteral("PETRO"));
                           for (int r = 0; r < Layers->RecordCount(); ++r) {
                               TQClass_Record* Record = Layers->GetRecord(r);
                               Record->SetValue(Field, QStringLiteral("qw sand"));
                               Record->SetRecordState(TRecordState::trst_update);
                           }
                           Object.TABLES_CalculateUpdated();
                           Loader.OBJECT_SaveData(*f.Database, Object, {TPJO_SaveLOCOption::slo_History});
                       });
        state.PauseTiming();
        CheckReplaced(f, state);
        state.ResumeTiming();
    }
}

BENCHMARK(SearchAndReplace_LoadMarkSave)
    ->Name("SearchAndReplace/LoadMarkSave")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(SearchAndReplace_QueryMethod)
    ->Name("SearchAndReplace/QueryMethod")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(argc, argv,
                                {{"SearchAndReplace/QueryMethod/iterations:3", "SearchAndReplace/LoadMarkSave/iterations:3",
                                  "loading, marking and saving the same objects"}});
}
