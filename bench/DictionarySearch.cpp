// A dictionary of 5,000 codes, each with its default long text, as the input checks search it:
//   SearchCode: SEARCH_SearchCode of every code, in a shuffled order, one pass over all keys per iteration;
//   CodeByDefaultLong: SEARCH_CodeByDefaultLong of every long text likewise (the long references);
//   PrepareRuntimes: the code list's sort, long references and language list after loading, the codes coming in a
//   shuffled order (a fresh dictionary per iteration, made untimed).
// The references are measured in the same run on plain strings: std::lower_bound over a sorted std::vector<QString>
// of the same keys for the two searches (both sides halve), and std::stable_sort of the same codes for the
// preparation. After the table one line per pair gives the time divided by its reference.
#include "BenchRatios.h"

#include "dictionaries/TQClass_Dictionary.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>
#include <vector>

using namespace quarvo;

namespace {

constexpr int CodeCount = 5000;

QString CodeText(int i) {
    return QStringLiteral("C%1x").arg(i * 7919 % 100000, 5, 10, QLatin1Char('0'));
}
QString LongText(int i) {
    return QStringLiteral("Long text of code %1").arg(i * 104729 % 1000003);
}

std::vector<int> Shuffled() {
    std::vector<int> order(CodeCount);
    for (int i = 0; i < CodeCount; ++i) order[size_t(i)] = i;
    std::shuffle(order.begin(), order.end(), std::mt19937(20261229));
    return order;
}

std::unique_ptr<TQClass_Dictionary> MakeDictionary(bool APrepare) {
    auto dictionary = CreateRoot<TQClass_Dictionary>();
    dictionary->Description()->SetDefaultStandard(5);
    TQClass_DictionaryCodes& codes = *dictionary->Codes();
    codes.ReserveCodes(CodeCount);
    for (int i : Shuffled()) codes.CODE_Add(CodeText(i), LongText(i), QString());
    if (APrepare) dictionary->REFRESH_CodesRuntimes();
    return dictionary;
}

std::vector<QString> Keys(QString (*AText)(int)) {
    std::vector<QString> keys;
    for (int i : Shuffled()) keys.push_back(AText(i));
    return keys;
}

template <class LookUp>
void AllKeys(benchmark::State& state, const std::vector<QString>& AKeys, LookUp ALookUp) {
    for (auto _ : state)
        for (const QString& key : AKeys) benchmark::DoNotOptimize(ALookUp(key));
    state.SetItemsProcessed(state.iterations() * qint64(AKeys.size()));
}

void LowerBound(benchmark::State& state, QString (*AText)(int)) {
    std::vector<QString> sorted = Keys(AText);
    std::sort(sorted.begin(), sorted.end());
    AllKeys(state, Keys(AText), [&](const QString& AKey) {
        const auto it = std::lower_bound(sorted.begin(), sorted.end(), AKey);
        return it != sorted.end() && *it == AKey ? &*it : nullptr;
    });
}

void SearchCode(benchmark::State& state) {
    auto dictionary = MakeDictionary(true);
    AllKeys(state, Keys(CodeText), [&](const QString& AKey) { return dictionary->SEARCH_SearchCode(AKey, false); });
}

void SearchCodeReference(benchmark::State& state) {
    LowerBound(state, CodeText);
}

void CodeByDefaultLong(benchmark::State& state) {
    auto dictionary = MakeDictionary(true);
    const TQClass_DictionaryCodes& codes = *dictionary->Codes();
    AllKeys(state, Keys(LongText), [&](const QString& AKey) { return codes.SEARCH_CodeByDefaultLong(AKey); });
}

void CodeByDefaultLongReference(benchmark::State& state) {
    LowerBound(state, LongText);
}

void PrepareRuntimes(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto dictionary = MakeDictionary(false);
        state.ResumeTiming();
        dictionary->Codes()->PrepareRuntimes();
        state.PauseTiming();
        dictionary.reset();
        state.ResumeTiming();
    }
}

void PrepareRuntimesReference(benchmark::State& state) {
    const std::vector<QString> codes = Keys(CodeText);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<QString> copy = codes;
        state.ResumeTiming();
        std::stable_sort(copy.begin(), copy.end());
        benchmark::DoNotOptimize(copy.data());
    }
}

} // namespace

BENCHMARK(SearchCode)->Name("SearchCode")->Unit(benchmark::kMicrosecond);
BENCHMARK(SearchCodeReference)->Name("SearchCode/lower_bound")->Unit(benchmark::kMicrosecond);
BENCHMARK(CodeByDefaultLong)->Name("CodeByDefaultLong")->Unit(benchmark::kMicrosecond);
BENCHMARK(CodeByDefaultLongReference)->Name("CodeByDefaultLong/lower_bound")->Unit(benchmark::kMicrosecond);
BENCHMARK(PrepareRuntimes)->Name("PrepareRuntimes")->Unit(benchmark::kMicrosecond);
BENCHMARK(PrepareRuntimesReference)->Name("PrepareRuntimes/stable_sort")->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(argc, argv,
                                {{"SearchCode", "SearchCode/lower_bound", "std::lower_bound"},
                                 {"CodeByDefaultLong", "CodeByDefaultLong/lower_bound", "std::lower_bound"},
                                 {"PrepareRuntimes", "PrepareRuntimes/stable_sort", "std::stable_sort"}},
                                {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true"});
}
