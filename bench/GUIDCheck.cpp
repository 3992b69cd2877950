// The identifier check before objects are copied between databases: QuarvoGUIDSOK of two object tables of 50,000
// rows against two of 5,000 (half of the identifiers shared) in the same run; ten times the rows may take at most
// twelve times as long, so the check has no step that grows with the square of the rows, and tables that no longer
// fit in the cache cost little more per row than those that do. GUIDCheck times the check alone: the entries it
// made are freed with the clock stopped. GUIDCheckAndFree times the freeing of the entries too; they share the texts
// of the records, so that freeing them touches the records' texts once more (its ratio is given, not bounded).
// Each runs in nine repetitions, all in random order, and the medians are compared (flags on the command line
// override these).
#include "BenchRatios.h"

#include "tables/TQClass_CopyGUIDsDiffs.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QCoreApplication>

#include <map>
#include <memory>

using namespace quarvo;

namespace {

std::unique_ptr<TQClass_Table> ObjectTable(int ARows, int AOffset) {
    auto table = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs& fields = *table->TableStructure()->GetFieldDefs();
    fields.AddField(QStringLiteral("LONGNAME"), QStringLiteral("C"), 80, 0);
    fields.AddField(QStringLiteral("QUARVOGUID"), QStringLiteral("C"), 38, 0);
    for (int k = 0; k < ARows; ++k) {
        TQClass_Record* record = table->AppendRecord();
        record->SetValue(0, QStringLiteral("Object %1").arg(k + AOffset));
        record->SetValue(1, QStringLiteral("{%1-0000-0000-0000-000000000000}").arg(k + AOffset, 8, 16, QLatin1Char('0')));
    }
    return table;
}

void Check(benchmark::State& state, int ARows, bool AFreeTimed) {
    static std::map<int, std::pair<std::unique_ptr<TQClass_Table>, std::unique_ptr<TQClass_Table>>> tables;
    auto& pair = tables[ARows];
    if (!pair.first) pair = {ObjectTable(ARows, 0), ObjectTable(ARows, ARows / 2)};
    int shared = 0;
    for (auto _ : state) {
        auto diffs = CreateRoot<TQClass_CopyGUIDsDiffs>();
        pair.first->QuarvoGUIDSOK(*pair.second, *diffs);
        shared = diffs->Count();
        if (!AFreeTimed) {
            state.PauseTiming();
            diffs.reset();
            state.ResumeTiming();
        }
    }
    state.counters["shared"] = shared;
}

void GUIDCheck_5000(benchmark::State& state) {
    Check(state, 5000, false);
}

void GUIDCheck_50000(benchmark::State& state) {
    Check(state, 50000, false);
}

void GUIDCheckAndFree_5000(benchmark::State& state) {
    Check(state, 5000, true);
}

void GUIDCheckAndFree_50000(benchmark::State& state) {
    Check(state, 50000, true);
}

BENCHMARK(GUIDCheck_5000)->Name("GUIDCheck/5000")->Unit(benchmark::kMillisecond);
BENCHMARK(GUIDCheck_50000)->Name("GUIDCheck/50000")->Unit(benchmark::kMillisecond);
BENCHMARK(GUIDCheckAndFree_5000)->Name("GUIDCheckAndFree/5000")->Unit(benchmark::kMillisecond);
BENCHMARK(GUIDCheckAndFree_50000)->Name("GUIDCheckAndFree/50000")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(argc, argv,
                                {{"GUIDCheck/50000", "GUIDCheck/5000", "5,000 rows"},
                                 {"GUIDCheckAndFree/50000", "GUIDCheckAndFree/5000", "5,000 rows"}},
                                {"--benchmark_repetitions=9", "--benchmark_enable_random_interleaving=true",
                                 "--benchmark_report_aggregates_only=true"});
}
