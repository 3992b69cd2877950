// A query layer of 20,000 boreholes of a SQLite project database built by a map from the map cache file, beside
// the same build reading the project database, in the same run. After the table one line gives the time of the
// build from the cache divided by the build from the database.
#include "../tests/map/MapTestSupport.h"
#include "BenchDatabase.h"
#include "BenchRatios.h"

#include "config/TQClass_QuarvoConfig.h"
#include "database/QDO_SQLText.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/layers/TMapCacheDatabase.h"
#include "map/layers/TQClass_VYRA_LayerQuery.h"
#include "map/layers/TQClass_VYRA_Layers.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/model/TQClass_VYRA_MapSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

using namespace quarvo;

namespace {

constexpr int RowCount = 20000;
const QString Points = QStringLiteral("QUARVO_LOC_CACHEPTS");

struct TBuilt {
    std::unique_ptr<TQClass_VYRA_Map> Map;
    std::shared_ptr<IGIS_Viewer> Viewer = std::make_shared<IGIS_Viewer>();
    TQClass_VYRA_LayerQuery* Layer = nullptr;
};

struct TSetup {
    QTemporaryDir Dir;
    std::unique_ptr<TQClass_Database> Database;
    TBuilt FromDatabase;
    TBuilt FromCache;
};

void Build(TSetup& ASetup, TBuilt& ABuilt, bool AUseCache) {
    ABuilt.Map = CreateRoot<TQClass_VYRA_Map>();
    ABuilt.Map->CurrentDB = ASetup.Database.get();
    ABuilt.Map->MapSettings()->SetEPSGCode(25832);
    ABuilt.Map->MapSettings()->SetUseLayerCache(AUseCache);
    ABuilt.Layer = ABuilt.Map->VYRA_Layers()->AddClassToCollection<TQClass_VYRA_LayerQuery>();
    ABuilt.Layer->LayerBasic()->SetDisplayName(QStringLiteral("Boreholes"));
    test::FillBoreholeQuery(*ABuilt.Layer->QQQuery(), Points);
    ABuilt.Viewer->SetSize(QSize(400, 300));
    ABuilt.Map->RenderMap(ABuilt.Viewer, nullptr, TVYRA_LoadMode::UseCompleteLoading);
    if (!ABuilt.Layer->TatukVectorLayer() || ABuilt.Layer->TatukVectorLayer()->ShapeCount() != RowCount)
        qFatal("the layer was not built: %s", qPrintable(ABuilt.Layer->ErrorText()));
}

TSetup& Setup() {
    static TSetup* setup = [] {
        bench::RegisterAllClassIds();
        auto* s = new TSetup;
        // The configuration folder, and with it the cache file, inside the run's temporary folder.
        QDir::setCurrent(s->Dir.path());
        if (!QuarvoConfig) InitQuarvoConfig();
        s->Database = bench::OpenBenchDatabase<TQClass_Database>(s->Dir, QStringLiteral("mapcache"), false);
        TQDOBASDatabase& db = s->Database->Connection();
        db.QDO_ExecuteBound(QDO_SQLText(QStringLiteral("CREATE TABLE ") + Points +
                                        QStringLiteral(" (PRJ_ID VARCHAR(6), LOCID INTEGER, INVID VARCHAR(16), "
                                                       "XC DOUBLE PRECISION, YC DOUBLE PRECISION, EP INTEGER)")));
        db.QDO_BeginTransaction();
        for (int i = 1; i <= RowCount; ++i)
            db.QDO_ExecuteBound(QDO_SQLText(
                QStringLiteral("INSERT INTO ") + Points +
                    QStringLiteral(" (PRJ_ID, LOCID, INVID, XC, YC, EP) VALUES (:W0, :W1, :W2, :W3, :W4, :W5)"),
                {QStringLiteral("P00001"), i, QStringLiteral("P00001%1??000").arg(i, 5, 10, QLatin1Char('0')),
                 7 + (i % 400) * 0.01, 48 + (i / 400) * 0.01, 4326}));
        db.QDO_CommitTransaction();

        Build(*s, s->FromDatabase, false);
        const QString file = GetMapCacheFileName(s->Database->Connection().DatabaseConnectionString());
        QDir().mkpath(QFileInfo(file).path());
        QFile::remove(file);
        TMapCacheDatabase(file).Layer_ToCache(*s->FromDatabase.Layer, 30);
        Build(*s, s->FromCache, true);
        return s;
    }();
    return *setup;
}

void Refresh(benchmark::State& state, TBuilt& ABuilt) {
    for (auto _ : state) {
        ABuilt.Map->RefreshLayer(ABuilt.Layer, false);
        if (ABuilt.Layer->TatukVectorLayer()->ShapeCount() != RowCount) state.SkipWithError("another shape count");
    }
}

void BM_QueryLayerFromDatabase(benchmark::State& state) {
    Refresh(state, Setup().FromDatabase);
}
BENCHMARK(BM_QueryLayerFromDatabase)->Unit(benchmark::kMillisecond);

void BM_QueryLayerFromCache(benchmark::State& state) {
    Refresh(state, Setup().FromCache);
}
BENCHMARK(BM_QueryLayerFromCache)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return quarvo::bench::RunWithRatios(
        argc, argv, {{"BM_QueryLayerFromCache", "BM_QueryLayerFromDatabase", "the build from the database"}},
        {"--benchmark_repetitions=3", "--benchmark_enable_random_interleaving=true"});
}
