// The web map's work table of 2,000 objects of a SQLite project database (their register rows read in blocks of
// bound ids, the objects without place left out), beside one plain prepared QSqlQuery that reads the same register
// rows with bound ids, in the same run. After the table one line gives the time of the work table divided by the
// time of the plain query.
#include "BenchDatabase.h"
#include "BenchRatios.h"

#include "database/QDO_SQLText.h"
#include "map/ui/webmap/TMethWebMap.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <benchmark/benchmark.h>

using namespace quarvo;

namespace {

// 2,000 objects in blocks of 200 make ten runs of the plain statement, each with a full list of
// ids.
constexpr int ObjectCount = 2000;
constexpr int BlockSize = 200;
const QString ProjectID = QStringLiteral("P00001");

struct TSetup {
    QTemporaryDir Dir;
    std::unique_ptr<TQClass_Database> Database;
    std::unique_ptr<TQClass_QQQuery> Query;
};

TSetup& Setup() {
    // The lambda runs once, on the first call, and later calls return the same setup. Class ids
    // are registered at its start, before the database and the query are created. Both benchmarks
    // call Setup() ahead of their loops, so none of this is timed.
    static TSetup* setup = [] {
        bench::RegisterAllClassIds();
        auto* s = new TSetup;
        s->Database = bench::OpenBenchDatabase<TQClass_Database>(s->Dir, QStringLiteral("webmap"), false);
        TQDOBASDatabase& db = s->Database->Connection();
        // The plain query asks the same function for the table name, so both paths read the same
        // table.
        const QString table = db.QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG"));
        db.QDO_ExecuteBound(QDO_SQLText(QStringLiteral("CREATE TABLE ") + table +
                                        QStringLiteral(" (PRJ_ID VARCHAR(6), LOCID INTEGER, INVID VARCHAR(16), "
                                                       "SHORTNAME VARCHAR(40), XCOORD DOUBLE PRECISION, "
                                                       "YCOORD DOUBLE PRECISION, EPSG INTEGER)")));
        // One transaction around all inserts spares SQLite a commit per row.
        db.QDO_BeginTransaction();
        for (int i = 1; i <= ObjectCount; ++i)
            db.QDO_ExecuteBound(
                QDO_SQLText(QStringLiteral("INSERT INTO ") + table +
                                QStringLiteral(" (PRJ_ID, LOCID, INVID, SHORTNAME, XCOORD, YCOORD, EPSG) VALUES "
                                               "(:W0, :W1, :W2, :W3, :W4, :W5, :W6)"),
                            {ProjectID, i, ProjectID + QStringLiteral("%1???000").arg(i, 4, 10, QLatin1Char('0')),
                             QStringLiteral("BH %1").arg(i), 3500000.0 + i, 5500000.0 + i, 31467}));
        db.QDO_CommitTransaction();
        s->Query = CreateRoot<TQClass_QQQuery>();
        // Names the same ids, 1 to ObjectCount, as the register rows above.
        for (int i = 1; i <= ObjectCount; ++i)
            s->Query->QueryResult()->Objects()->AddLocationObject(ProjectID, i, QStringLiteral("BH %1").arg(i));
        return s;
    }();
    return *setup;
}

void BM_WebMapWorkTable(benchmark::State& state) {
    TSetup& s = Setup();
    for (auto _ : state) {
        auto table = CreateRoot<TQClass_Table>();
        WebMap_BuildQueryWorkTable(*s.Database, *s.Query, *table);
        // A table with fewer or more rows would make the time incomparable with the plain query's,
        // so it is reported as an error instead.
        if (table->RecordCount() != ObjectCount) state.SkipWithError("another record count");
        benchmark::DoNotOptimize(table.get());
    }
}
BENCHMARK(BM_WebMapWorkTable)->Unit(benchmark::kMillisecond);

// The same rows through one prepared statement of 200 bound ids, run for each block, every value kept.
void BM_PlainQtSqlRegisterRows(benchmark::State& state) {
    TSetup& s = Setup();
    QString sql = QStringLiteral("SELECT * FROM ") +
                  s.Database->Connection().QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG")) +
                  QStringLiteral(" WHERE PRJ_ID = ? AND LOCID IN (?");
    // The text already holds the first placeholder, so the loop starts at 1 and adds 199 more.
    // With the one for the project, the statement has 201.
    for (int i = 1; i < BlockSize; ++i) sql += QStringLiteral(",?");
    sql += QLatin1Char(')');
    for (auto _ : state) {
        QSqlQuery query(s.Database->Connection().QDO_SqlDatabase());
        // Tells Qt that rows are read only once and in order, so it need not keep them for going
        // back.
        query.setForwardOnly(true);
        query.prepare(sql);
        std::vector<QVariantList> rows;
        // Position 0 is the project and positions 1 to 200 are the ids; the second block binds 201
        // to 400. Binding by position overwrites the previous block's values, so the statement is
        // prepared only once per pass.
        for (int first = 1; first <= ObjectCount; first += BlockSize) {
            query.bindValue(0, ProjectID);
            for (int i = 0; i < BlockSize; ++i) query.bindValue(i + 1, first + i);
            query.exec();
            // Must equal the number of columns in the CREATE TABLE above, since the query selects
            // them all.
            const int fields = 7;
            while (query.next()) {
                QVariantList row;
                for (int f = 0; f < fields; ++f) row << query.value(f);
                rows.push_back(std::move(row));
            }
        }
        if (rows.size() != size_t(ObjectCount)) state.SkipWithError("another row count");
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_PlainQtSqlRegisterRows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return quarvo::bench::RunWithRatios(argc, argv,
                                        {{"BM_WebMapWorkTable", "BM_PlainQtSqlRegisterRows", "the plain QSqlQuery"}},
                                        {"--benchmark_repetitions=3", "--benchmark_enable_random_interleaving=true"});
}
