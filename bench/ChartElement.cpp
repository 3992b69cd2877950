// The calculation of a diagram element in a multi-object frame of 500 objects with three series each: the
// element's pipeline (filter, object, measuring points, loader call per serie and object) against the fake
// loader's own work for the same 1,500 calls made directly, in the same run. After the table one line gives the
// ratio of the two times (the goal is at most 1.3): what the element adds around the loader stays small.
#include "BenchRatios.h"

#include "charts/FakeChartLoader.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "support/FakeGraphicDocument.h"

#include <QCoreApplication>

using namespace quarvo;
using namespace quarvo::test;

namespace {

constexpr int ObjectCount = 500;

TFakeChartLoader Loader;

struct TChartFixture {
    std::unique_ptr<TFakeGraphicDocument> Document = CreateRoot<TFakeGraphicDocument>();
    TTestChartMFrame* Frame = nullptr;
    TQClass_DrawQDChart* Chart = nullptr;
    TChartFixture() {
        RegisterChartFrameTestClasses();
        Frame = AddTestChild<TTestChartMFrame>(Document.get());
        for (int i = 0; i < ObjectCount; ++i) Frame->Objects.push_back(CreateRoot<TQClass_LoadedQuarvoObject>());
        Chart = AddTriangleChart(*Frame->GetGroupObjects(), {0, 0, 0});
    }
};

IQuarvoMesDataLoader* BoundLoader(TQClass_MesdataInvidList* AMesData) {
    return AMesData == LoaderToken() ? &Loader : nullptr;
}

void BM_CreateElementPictures(benchmark::State& state) {
    TChartFixture Fixture;
    ScopedValue<TMesDataLoaderOf> Bound(MesDataLoaderOf, &BoundLoader);
    for (auto _ : state) {
        Loader.Asked.clear();
        Fixture.Chart->CreateElementPictures();
        if (Loader.Asked.size() != size_t(3 * ObjectCount)) state.SkipWithError("not every serie was computed");
    }
}

// The same calls straight to the loader, each into a fresh result table as the element's clearing gives.
void BM_FakeLoaderCalls(benchmark::State& state) {
    TChartFixture Fixture;
    TStringList Types;
    TStringList IDs;
    for (auto _ : state) {
        Loader.Asked.clear();
        std::vector<std::unique_ptr<TQClass_Table>> Results;
        for (int s = 0; s < 3; ++s) Results.push_back(CreateRoot<TQClass_Table>());
        for (int i = 0; i < ObjectCount; ++i)
            for (int s = 0; s < 3; ++s) {
                TQChartLoaderSource Source;
                Source.Object = Fixture.Frame->Objects[size_t(i)].get();
                Source.ObjectIDs = &IDs;
                Source.DatTypes = &Types;
                Loader.MakeTriangleSerie(Source, QString(), QStringLiteral("$WAS:CA$"), QStringLiteral("$WAS:MG$"),
                                         QStringLiteral("$WAS:NA$"), QString(), nullptr, Results[size_t(s)].get());
            }
        benchmark::DoNotOptimize(Results.front()->RecordCount());
    }
}

} // namespace

BENCHMARK(BM_CreateElementPictures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FakeLoaderCalls)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(
        argc, argv,
        {{"BM_CreateElementPictures", "BM_FakeLoaderCalls", "the fake loader's own work for the same calls"}},
        {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true"});
}
