// The XY series of 20,000 rows of a frame query with two formulas (two fields read directly; and one field with one
// expression through the record-formula parser), beside a plain loop appending 20,000 records with two
// fixed-notation values in the same run. After the table one line a series gives its time divided by the loop's.
#include "BenchRatios.h"

#include "charts/kinds/TQClass_QDChartAxis.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "reports/TQ_MesdataInvidList.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace quarvo;

namespace {

constexpr int Rows = 20000;
const QString FrameObject = QStringLiteral("P000010001BRG000");

// A frame query whose loaded result for the frame object holds the rows (fields X and Y).
std::unique_ptr<TQClass_QQSingleQuery> QueryWithRows() {
    auto query = CreateRoot<TQClass_QQSingleQuery>();
    auto result = std::make_unique<TLoadedSingleQueryResult>();
    result->ResultINVID = FrameObject;
    result->ResultTable = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs* fields = result->ResultTable->TableStructure()->GetFieldDefs();
    fields->AddField(QStringLiteral("X"), QStringLiteral("N"), 12, 3);
    fields->AddField(QStringLiteral("Y"), QStringLiteral("N"), 12, 3);
    for (int i = 0; i < Rows; ++i) {
        TQClass_Record* record = result->ResultTable->AppendRecord();
        record->SetValueReal(0, i * 0.5, 3);
        record->SetValueReal(1, i % 97 + 0.25, 3);
    }
    query->LoadedResults->Add(std::move(result));
    return query;
}

void RunXYSerie(benchmark::State& state, const QString& AXFormula, const QString& AYFormula) {
    auto list = CreateRuntime<TQClass_MesdataInvidList>();
    auto query = QueryWithRows();
    auto axis = CreateRoot<TQClass_QDChartAxis>();
    TQChartLoaderSource source;
    source.SourceQuery = query.get();
    source.FrameObjectType = QStringLiteral("0");
    source.FrameObjectID = FrameObject;
    for (auto _ : state) {
        auto points = CreateRoot<TQClass_Table>();
        list->MakeXYSerie(source, QString(), false, false, axis.get(), nullptr, AXFormula, AYFormula, QString(),
                          QString(), nullptr, points.get());
        if (points->RecordCount() != Rows) state.SkipWithError("the series lost rows");
        benchmark::DoNotOptimize(points.get());
    }
}
// Two field formulas, read directly.
void BM_MakeXYSerie(benchmark::State& state) {
    RunXYSerie(state, QStringLiteral("$X$"), QStringLiteral("$Y$"));
}
BENCHMARK(BM_MakeXYSerie)->Unit(benchmark::kMillisecond);

// One field formula and one expression through the record-formula parser.
void BM_MakeXYSerieExpression(benchmark::State& state) {
    RunXYSerie(state, QStringLiteral("$X$"), QStringLiteral("2*$Y$+1"));
}
BENCHMARK(BM_MakeXYSerieExpression)->Unit(benchmark::kMillisecond);

void BM_PlainPointLoop(benchmark::State& state) {
    for (auto _ : state) {
        auto points = CreateRoot<TQClass_Table>();
        for (int i = 0; i < Rows; ++i) {
            TQClass_Record* point = points->AppendRecord();
            point->SetValueReal(0, i * 0.5, 6);
            point->SetValueReal(1, 2 * (i % 97 + 0.25) + 1, 6);
        }
        benchmark::DoNotOptimize(points.get());
    }
}
BENCHMARK(BM_PlainPointLoop)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return quarvo::bench::RunWithRatios(argc, argv, {{"BM_MakeXYSerie", "BM_PlainPointLoop", "the plain point loop"},
                                         {"BM_MakeXYSerieExpression", "BM_PlainPointLoop", "the plain point loop"}},
                                        {"--benchmark_repetitions=3"});
}
