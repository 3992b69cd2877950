// The aggregation of three time-line series of 20,000 points each over all time stamps, beside copying the same
// points into one table in the same run. After the table one line gives the time divided by the reference's.
#include "BenchRatios.h"

#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "core/TQClass_StringList.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace quarvo;

namespace {

constexpr int Sources = 3;
constexpr int Points = 20000;

// Three data series, each a point every hour, shifted by 20 minutes against each other so that every time stamp
// is new to the others; an aggregation of all three.
std::unique_ptr<TQClass_QDTimeLineSeries> MakeSeries() {
    auto Series = CreateRoot<TQClass_QDTimeLineSeries>();
    for (int s = 0; s < Sources; ++s) {
        auto* Serie = Series->AddClassToCollection<TQClass_QDTimeLineSerie>();
        for (int i = 0; i < Points; ++i) {
            TQClass_Record* R = Serie->Pictures()->AppendRecord();
            R->SetValueReal(0, 45000.0 + i / 24.0 + s / 72.0, 6);
            R->SetValueReal(1, i % 97 + s, 6);
        }
    }
    auto* A = Series->AddClassToCollection<TQClass_QDTimeLineSerie>();
    A->SetSerieType(TQDTimeLineSerieType::gdtlsAggregation);
    A->Aggregation()->SetStatisticType(TStatisticMethod::tsm_Sum);
    A->Aggregation()->SetAggregationType(Ttlaopt::tlago_AllValues);
    A->Aggregation()->SourceSeries()->AddIDs({1, 2, 3});
    return Series;
}

void BM_CalcAggregation(benchmark::State& state) {
    auto Series = MakeSeries();
    TQClass_QDTimeLineSerie* A = Series->Serie(Sources);
    for (auto _ : state) {
        A->ClearPictures();
        Series->CalcAggregation(A);
        benchmark::DoNotOptimize(A->Pictures()->RecordCount());
    }
}
BENCHMARK(BM_CalcAggregation)->Unit(benchmark::kMillisecond);

// The same points read and written once into one table, sorted by time.
void BM_CopyPointsIntoOneTable(benchmark::State& state) {
    auto Series = MakeSeries();
    auto Target = CreateRoot<TQClass_Table>();
    for (auto _ : state) {
        Target->ClearRecords();
        for (int s = 0; s < Sources; ++s) {
            const TQClass_Table* Points = Series->Serie(s)->Pictures();
            for (int i = 0; i < Points->RecordCount(); ++i) {
                const TQClass_Record* P = Points->GetRecord(i);
                TQClass_Record* R = Target->AppendRecord();
                R->SetValueReal(0, P->GetValueReal(0), 6);
                R->SetValueReal(1, P->GetValueReal(1), 6);
            }
        }
        Target->SortBySingleField(0, QLatin1Char('N'));
        benchmark::DoNotOptimize(Target->RecordCount());
    }
}
BENCHMARK(BM_CopyPointsIntoOneTable)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return quarvo::bench::RunWithRatios(
        argc, argv, {{"BM_CalcAggregation", "BM_CopyPointsIntoOneTable", "copying the points into one table"}},
        {"--benchmark_repetitions=3"});
}
