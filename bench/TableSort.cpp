// Sorting a table by a numeric field: SortByField over 100,000 records, against reading the same 100,000 value texts
// once as numbers (QString::toDouble) and std::stable_sort of (value, index) pairs in the same run. Each iteration
// starts from a fresh table in random order, made outside the timing. After the table one line gives the ratio of
// the two times.
#include "BenchRatios.h"
#include "BenchTables.h"

#include "tables/TQClass_Table.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <utility>
#include <vector>

using namespace quarvo;

namespace {

constexpr int RecordCount = 100000;

// Values from 0.00 to 999.99 in a fixed random order, as a numeric field with two decimals holds them.
const std::vector<QString>& ValueTexts() {
    static const std::vector<QString> texts = bench::RandomHundredthsTexts(RecordCount, 20240612);
    return texts;
}

std::unique_ptr<TQClass_Table> NewTable() {
    return bench::NewNumericTable(QStringLiteral("VALUE"), ValueTexts());
}

void TableSort_SortByField(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto table = NewTable();
        state.ResumeTiming();
        table->SortByField(1, -1, false, false);
        state.PauseTiming();
        benchmark::DoNotOptimize(table->GetRecord(0));
        table.reset();
        state.ResumeTiming();
    }
}

void TableSort_StableSortPairs(benchmark::State& state) {
    const std::vector<QString>& texts = ValueTexts();
    for (auto _ : state) {
        std::vector<std::pair<double, int>> pairs;
        pairs.reserve(texts.size());
        for (size_t i = 0; i < texts.size(); ++i) pairs.emplace_back(texts[i].toDouble(), int(i));
        std::stable_sort(pairs.begin(), pairs.end());
        benchmark::DoNotOptimize(pairs.data());
    }
}

} // namespace

BENCHMARK(TableSort_SortByField)->Name("TableSort/SortByField")->Unit(benchmark::kMillisecond);
BENCHMARK(TableSort_StableSortPairs)->Name("TableSort/StableSortPairs")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(argc, argv,
                                {{"TableSort/SortByField", "TableSort/StableSortPairs", "std::stable_sort of pairs"}});
}
