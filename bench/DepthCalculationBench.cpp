// The depth calculation of a frame's master element: a log of 10,000 pictures of one metre each is laid out on
// pages by depth (1:100, 10 m a page, so 1,000 pages). The reference in the same run walks the same pictures and
// reads only their top and bottom depths; the line after the table gives the calculation as a multiple of that walk.
#include "BenchRatios.h"

#include "document/DepthPictureLog.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_LayoutRuntimeObjects.h"

#include <QCoreApplication>
#include <memory>
#include <utility>
#include <vector>

using namespace quarvo;
using namespace quarvo::test;

namespace {

constexpr int PictureCount = 10000;

struct TFixture {
    std::unique_ptr<TTestGroup> Frame = CreateRoot<TTestGroup>();
    std::unique_ptr<TQClass_ScaleParams> Scale = CreateRoot<TQClass_ScaleParams>();
    TFlexPages Pages;
    TPictureLog* Log = nullptr;

    TFixture() {
        Frame->ScaleParams = Scale.get();
        Frame->FlexPages = &Pages;
        Log = AddTestChild<TPictureLog>(Frame.get());
        // 1:100 on a column 1000 tenths of a millimetre high: 10 m a page
        Log->SetElementPosition(0, 100, 100, 1000);
        Log->IsMaster = true;
        Frame->Master = Log;
        Scale->SetAutoScale(false);
        Scale->SetAutoBreak(true);
        for (int i = 0; i < PictureCount; ++i) Log->Pictures.emplace_back(i, i + 1);
    }
};

void BM_DoCalculation(benchmark::State& State) {
    TFixture f;
    for (auto _ : State) {
        f.Log->Placed.clear();
        f.Log->PlacedTops.clear();
        f.Log->DoCalculation(nullptr, false);
        if (!f.Log->CalcOK || f.Pages.PageCount != PictureCount / 10) State.SkipWithError("the pages are not laid out");
    }
}

void BM_IteratePictures(benchmark::State& State) {
    TFixture f;
    const TQClass_GraphicElementar* log = f.Log;
    for (auto _ : State) {
        double sum = 0;
        for (int i = 0; i < log->PictCount(); ++i) sum += log->PictLG(i) - log->PictHG(i);
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK(BM_DoCalculation)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IteratePictures)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(argc, argv, {{"BM_DoCalculation", "BM_IteratePictures", "the walk over the pictures"}});
}
