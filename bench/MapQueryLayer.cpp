// A query layer of 20,000 boreholes read from a SQLite project database (their coordinates in WGS 84, converted
// into ETRS89 / UTM zone 32N, every column an attribute), beside a plain read of the same statement into a table
// in the same run. After the table one line gives the time of the layer build divided by the read's.
#include "../tests/map/MapTestSupport.h"
#include "BenchDatabase.h"
#include "BenchRatios.h"

#include "database/QDO_SQLText.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/layers/TQClass_VYRA_LayerQuery.h"
#include "map/layers/TQClass_VYRA_Layers.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/model/TQClass_VYRA_MapSettings.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "tables/TQClass_Table.h"

#include <benchmark/benchmark.h>

using namespace quarvo;

namespace {

// Times the rebuild of a map's query layer against a bare read of the SQL behind it. Setup runs
// once: it fills the point table, builds a map with one query layer, renders it and then captures
// the statement that the query builder produces for that layer. The build benchmark refreshes this
// same layer again and again, while the read benchmark runs the captured statement on the same
// connection, so both depend on the state Setup leaves behind.
constexpr int RowCount = 20000;
const QString Points = QStringLiteral("QUARVO_LOC_MAPPTS");

struct TSetup {
    QTemporaryDir Dir;
    std::unique_ptr<TQClass_Database> Database;
    std::unique_ptr<TQClass_VYRA_Map> Map;
    std::shared_ptr<IGIS_Viewer> Viewer = std::make_shared<IGIS_Viewer>();
    // Not owned here: the layer belongs to the collection in Map and is valid only as long as Map
    // is.
    TQClass_VYRA_LayerQuery* Layer = nullptr;
    QString Statement;
};

TSetup& Setup() {
    static TSetup* setup = [] {
        bench::RegisterAllClassIds();
        auto* s = new TSetup;
        s->Database = bench::OpenBenchDatabase<TQClass_Database>(s->Dir, QStringLiteral("maps"), false);
        TQDOBASDatabase& db = s->Database->Connection();
        db.QDO_ExecuteBound(QDO_SQLText(QStringLiteral("CREATE TABLE ") + Points +
                                        QStringLiteral(" (PRJ_ID VARCHAR(6), LOCID INTEGER, INVID VARCHAR(16), "
                                                       "XC DOUBLE PRECISION, YC DOUBLE PRECISION, EP INTEGER, "
                                                       "NAME VARCHAR(40))")));
        db.QDO_BeginTransaction();
        for (int i = 1; i <= RowCount; ++i)
            db.QDO_ExecuteBound(QDO_SQLText(
                QStringLiteral("INSERT INTO ") + Points +
                    QStringLiteral(" (PRJ_ID, LOCID, INVID, XC, YC, EP, NAME) VALUES (:W0, :W1, :W2, :W3, :W4, :W5, "
                                   ":W6)"),
                {QStringLiteral("P00001"), i, QStringLiteral("P00001%1??000").arg(i, 5, 10, QLatin1Char('0')),
                 7 + (i % 400) * 0.01, 48 + (i / 400) * 0.01, 4326, QStringLiteral("Borehole %1").arg(i)}));
        db.QDO_CommitTransaction();

        s->Map = CreateRoot<TQClass_VYRA_Map>();
        s->Map->CurrentDB = s->Database.get();
        s->Map->MapSettings()->SetEPSGCode(25832);
        s->Layer = s->Map->VYRA_Layers()->AddClassToCollection<TQClass_VYRA_LayerQuery>();
        s->Layer->LayerBasic()->SetDisplayName(QStringLiteral("Boreholes"));
        test::FillBoreholeQuery(*s->Layer->QQQuery(), Points);
        TQClass_QQSingleQuery* single = s->Layer->QQQuery()->FirstSingleQuery();
        s->Viewer->SetSize(QSize(400, 300));
        // This first build stays outside the timing. It comes after the database, the EPSG code
        // and the query have been set.
        s->Map->RenderMap(s->Viewer, nullptr, TVYRA_LoadMode::UseCompleteLoading);
        // The pointer is tested before the count is read from it. A missing or incomplete layer
        // ends the program, since the times would then compare different amounts of work.
        if (!s->Layer->TatukVectorLayer() || s->Layer->TatukVectorLayer()->ShapeCount() != RowCount)
            qFatal("the layer was not built: %s", qPrintable(s->Layer->ErrorText()));

        // The statement the layer reads, as the builder gives it to its hook.
        auto builder = CreateRoot<TQClass_QQGISQuery>();
        // The hook keeps the text and clears DoExecute, so the statement is taken without being
        // run here. The scratch table only fills the parameter of the call.
        builder->OnBeforeExecuteSQL = [s](const QString& ASQL, bool& DoExecute) {
            s->Statement = ASQL;
            DoExecute = false;
        };
        auto scratch = CreateRoot<TQClass_Table>();
        builder->GetGISResultTable(*s->Database, *single, QString(), *scratch, true);
        return s;
    }();
    return *setup;
}

void BM_BuildQueryLayer(benchmark::State& state) {
    TSetup& s = Setup();
    for (auto _ : state) {
        // The vector layer is fetched anew after each refresh, so no pointer from before the
        // rebuild is used.
        s.Map->RefreshLayer(s.Layer, false);
        benchmark::DoNotOptimize(s.Layer->TatukVectorLayer()->ShapeCount());
    }
}
BENCHMARK(BM_BuildQueryLayer)->Unit(benchmark::kMillisecond);

void BM_ReadUnstructuredTableData(benchmark::State& state) {
    TSetup& s = Setup();
    for (auto _ : state) {
        // Creating and releasing the table is part of the measured time, and no pass reads into a
        // table that already holds rows.
        auto table = CreateRoot<TQClass_Table>();
        const int rows = s.Database->Connection().ReadUnstructuredTableData(s.Statement, *table, {});
        if (rows != RowCount) state.SkipWithError("the statement gave another row count");
        benchmark::DoNotOptimize(table->RecordCount());
    }
}
BENCHMARK(BM_ReadUnstructuredTableData)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Random interleaving mixes the three repetitions of both benchmarks, so a slow phase of the
    // machine is less likely to distort just one side of the ratio.
    return quarvo::bench::RunWithRatios(
        argc, argv, {{"BM_BuildQueryLayer", "BM_ReadUnstructuredTableData", "a plain read of the statement"}},
        {"--benchmark_repetitions=3", "--benchmark_enable_random_interleaving=true"});
}
