// The datapool of a SQLite project database with 20,000 objects of four object types in the object register (in
// EPSG 4326, shown in 25832), beside reading the same register statements into tables, in the same run. After the
// table one line gives the time of the datapool build divided by the plain read.
#include "BenchDatabase.h"
#include "BenchRatios.h"

#include "database/QDO_SQLText.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/layers/TDataHelperMaps.h"
#include "platform/StringList.h"
#include "tables/TQClass_Table.h"

#include <benchmark/benchmark.h>

using namespace quarvo;

namespace {

// Times a datapool build against reading the same rows into tables, both over one database that
// Setup fills on its first call and keeps for the process. The benchmarks call Setup before their
// timing loops, so creating the table and inserting the rows is not measured. Each pass checks its
// total against RowCount, and main hands both benchmark names to RunWithRatios.
constexpr int RowCount = 20000;

struct TSetup {
    QTemporaryDir Dir;
    std::unique_ptr<TQClass_Database> Database;
};

TSetup& Setup() {
    // The setup is never deleted, so the database stays open until the process ends, whichever
    // benchmark asks for it first.
    static TSetup* setup = [] {
        bench::RegisterAllClassIds();
        auto* s = new TSetup;
        s->Database = bench::OpenBenchDatabase<TQClass_Database>(s->Dir, QStringLiteral("datapool"), false);
        TQDOBASDatabase& db = s->Database->Connection();
        const QString name = db.QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG"));
        db.QDO_ExecuteBound(
            QDO_SQLText(QStringLiteral("CREATE TABLE ") + name +
                        QStringLiteral(" (INVID VARCHAR(16), SHORTNAME VARCHAR(40), LONGNAME "
                                       "VARCHAR(80), LOCTYPE VARCHAR(8), XCOORD DOUBLE PRECISION, "
                                       "YCOORD DOUBLE PRECISION, EPSG INTEGER, ProjectGUID VARCHAR(38))")));
        const QString types[] = {QStringLiteral("QVBORE"), QStringLiteral("QVWELL"), QStringLiteral("QVSOND"),
                                 QStringLiteral("QVPROBE")};
        // Without one transaction around the loop, SQLite would commit each of the 20,000 inserts
        // on its own, which is far slower.
        db.QDO_BeginTransaction();
        // The points form a grid 400 wide and 50 high: k = 399 lies at 10.99, 48.00 and k = 400
        // starts the next row at 7.00, 48.01. The type follows k % 4, so each gets 5,000 rows.
        for (int k = 0; k < RowCount; ++k)
            db.QDO_ExecuteBound(QDO_SQLText(
                QStringLiteral("INSERT INTO ") + name +
                    QStringLiteral(" (INVID, SHORTNAME, LONGNAME, LOCTYPE, XCOORD, YCOORD, EPSG, ProjectGUID) "
                                   "VALUES (:W0, :W1, :W2, :W3, :W4, :W5, :W6, :W7)"),
                {QStringLiteral("P00001%1???000").arg(k + 1, 4, 10, QLatin1Char('0')), QStringLiteral("B %1").arg(k),
                 QStringLiteral("Borehole %1").arg(k), types[k % 4], 7 + (k % 400) * 0.01, 48 + (k / 400) * 0.01, 4326,
                 QStringLiteral("{00000000-0000-0000-0000-000000000001}")}));
        db.QDO_CommitTransaction();
        return s;
    }();
    return *setup;
}

void BM_DatapoolBuild(benchmark::State& state) {
    TQClass_Database& database = *Setup().Database;
    for (auto _ : state) {
        // A new layer starts without shapes, so the count below belongs to this pass alone.
        TGIS_LayerVector layer;
        layer.SetEPSG(25832);
        TDataHelperMaps::GetObjectForMapsModule(database, 25832, layer, false, 0);
        if (layer.ShapeCount() != RowCount) state.SkipWithError("another shape count");
    }
}
BENCHMARK(BM_DatapoolBuild)->Unit(benchmark::kMillisecond);

void BM_DatapoolRegisterRead(benchmark::State& state) {
    TQClass_Database& database = *Setup().Database;
    for (auto _ : state) {
        TStringList types;
        database.OBJECT_ReadRegisterObjectTypes(types);
        int rows = 0;
        for (int t = 0; t < types.Count(); ++t) {
            // Each type gets its own table and the returned counts are added: four times 5,000
            // must give RowCount.
            auto table = CreateRoot<TQClass_Table>();
            rows += database.OBJECT_ReadRegisterPositions(types[t], *table);
        }
        if (rows != RowCount) state.SkipWithError("another row count");
    }
}
BENCHMARK(BM_DatapoolRegisterRead)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The names must match the registered functions, the measured path first and its reference
    // second.
    return quarvo::bench::RunWithRatios(
        argc, argv, {{"BM_DatapoolBuild", "BM_DatapoolRegisterRead", "reading the register statements"}},
        {"--benchmark_repetitions=3", "--benchmark_enable_random_interleaving=true"});
}
