// A query run fills its result row by row: for each row it looks for the object by project and number and appends it
// when it is not there yet. Measured for a result of 5000 objects, beside the same work on a QSet of the keys and a
// vector of the ids in the same run; the line after the table gives the fill time divided by that reference.
#include "BenchRatios.h"

#include "core/TQ_Quarvo.h"
#include "queries/objectqueries/TQClass_QQResult.h"

#include <QCoreApplication>
#include <QSet>
#include <QString>
#include <benchmark/benchmark.h>
#include <vector>

using namespace quarvo;

namespace {

constexpr int ObjectCount = 5000;

// Every object twice, as two single queries that find the same objects give them.
int RowNumber(int ARow) {
    return ARow % ObjectCount + 1;
}

void BM_Fill_FindAndAdd(benchmark::State& State) {
    for (auto _ : State) {
        auto result = CreateRoot<TQClass_QQResult>();
        TQClass_QQResultObjects& objects = *result->Objects();
        for (int row = 0; row < 2 * ObjectCount; ++row) {
            const int number = RowNumber(row);
            if (objects.FindLocationObject(QStringLiteral("PRJ001"), number)) continue;
            objects.AddLocationObject(QStringLiteral("PRJ001"), number, QStringLiteral("B"));
        }
        benchmark::DoNotOptimize(objects.Count());
    }
}
BENCHMARK(BM_Fill_FindAndAdd)->Name("Fill/FindAndAdd")->Unit(benchmark::kMillisecond);

void BM_Fill_QSet(benchmark::State& State) {
    for (auto _ : State) {
        QSet<QString> keys;
        std::vector<QString> ids;
        for (int row = 0; row < 2 * ObjectCount; ++row) {
            const QString key = QStringLiteral("PRJ001") + QStringLiteral("%1").arg(RowNumber(row), 4, 10, QLatin1Char('0'));
            if (keys.contains(key)) continue;
            keys.insert(key);
            ids.push_back(key + QStringLiteral("???000"));
        }
        benchmark::DoNotOptimize(ids.size());
    }
}
BENCHMARK(BM_Fill_QSet)->Name("Fill/QSet")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(argc, argv, {{"Fill/FindAndAdd", "Fill/QSet", "QSet"}});
}
