// A table selection by a record condition: MakeSelection("$DEPTH$ > 600") over 100,000 records, against
// std::erase_if over the same value texts read with QString::toDouble in the same run. Each iteration starts from
// a fresh copy of the records, made outside the timing. After the table one line gives the ratio of the two times.
#include "BenchRatios.h"
#include "BenchTables.h"

#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"

#include <QCoreApplication>
#include <QString>
#include <vector>

using namespace quarvo;

namespace {

constexpr int RecordCount = 100000;
const QString Condition = QStringLiteral("$DEPTH$ > 600");

// Depths from 0.00 to 999.99 m in a fixed random order, as a numeric field with two decimals holds them.
const std::vector<QString>& DepthTexts() {
    static const std::vector<QString> texts = bench::RandomHundredthsTexts(RecordCount, 20240611);
    return texts;
}

std::unique_ptr<TQClass_Table> NewTable() {
    return bench::NewNumericTable(QStringLiteral("DEPTH"), DepthTexts());
}

void Selection_MakeSelection(benchmark::State& state) {
    int kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto table = NewTable();
        state.ResumeTiming();
        table->TableData()->MakeSelection(table->TableStructure()->GetFieldDefs(), Condition, QLatin1Char('%'),
                                          QLatin1Char('_'));
        state.PauseTiming();
        kept = table->TableData()->Count();
        table.reset();
        state.ResumeTiming();
    }
    state.counters["kept"] = kept;
}

void Selection_EraseIf(benchmark::State& state) {
    size_t kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<QString> texts = DepthTexts();
        state.ResumeTiming();
        std::erase_if(texts, [](const QString& t) { return !(t.toDouble() > 600); });
        benchmark::DoNotOptimize(texts.data());
        kept = texts.size();
    }
    state.counters["kept"] = double(kept);
}

} // namespace

BENCHMARK(Selection_MakeSelection)->Name("Selection/MakeSelection")->Unit(benchmark::kMillisecond);
BENCHMARK(Selection_EraseIf)->Name("Selection/EraseIf")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(argc, argv, {{"Selection/MakeSelection", "Selection/EraseIf", "std::erase_if"}});
}
