// A borehole log of 400 layers (0.25 m each, 100 m) at 1:100 over ten pages of 10 m (a user break): each iteration
// draws the next page, round robin, into an A4 image at 96 dpi (794 x 1123). BM_LogPage draws through the log
// column; BM_LogPagePlainQPainter replays the same page's primitives, captured once through a recording paint
// device, with a bare QPainter; after the table one line gives the plain replay's time as a share of the log's
// (goal at least 0.5). BM_LogCalculate is the pictures and the page layout of the whole log.
#include "BenchRatios.h"

#include "logs/DrawLogFixture.h"
#include "primitives/QuarvoPalettes.h"

#include <QGuiApplication>
#include <QPicture>

#include <vector>

using namespace quarvo;

namespace {

constexpr int LayerCount = 400;
constexpr double LayerThickness = 0.25;
constexpr int PageCount = 10;
constexpr int ImageWidth = 794;
constexpr int ImageHeight = 1123;

// The 400 layers, each with its own back colour.
std::unique_ptr<TSVO_LayerPics> BenchLayers() {
    auto pictures = std::make_unique<TSVO_LayerPics>();
    pictures->BreakProz = TQClass_DrawLog::LayerBreakPercent;
    for (int i = 0; i < LayerCount; ++i) {
        auto picture = std::make_unique<TSVO_LayerPic>(i * LayerThickness, (i + 1) * LayerThickness);
        picture->FillSign = test::PlainLayerSign(test::B1LayerColor(i));
        pictures->Add(std::move(picture));
    }
    return pictures;
}

struct TBenchLayout {
    TBenchLayout() : Layout(Fixture) {
        if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
        if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
        Layout.Log->MakeLayers = &BenchLayers;
        Layout.Log->MakeFilters = nullptr;
        Layout.Scale().SetScale(100);
        Layout.Scale().SetUserBreakBy(10);
        Layout.Calculate();
    }
    // Page APage (from 1) of the log drawn on APainter at 96 dpi.
    void DrawPage(QPainter& APainter, int APage) {
        Layout.SetPage(APage);
        TQuarvoDC dc(&APainter);
        TWO_SystemEx world(0, 2970, 2100, 0, 0, ImageHeight, ImageWidth, 0);
        Layout.Log->DrawToDevice(&dc, nullptr, &world, Layout.DefaultOptions());
    }

    test::TB1Fixture Fixture;
    test::TB1Layout<test::TFixedPictureLog> Layout;
};

TBenchLayout& Bench() {
    static TBenchLayout layout;
    return layout;
}

void BM_LogPage(benchmark::State& state) {
    TBenchLayout& bench = Bench();
    if (bench.Layout.Log->CALC_GetPageCount() != PageCount) {
        state.SkipWithError("the log does not have ten pages");
        return;
    }
    QImage image(ImageWidth, ImageHeight, QImage::Format_RGB32);
    int page = 0;
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        bench.DrawPage(painter, page % PageCount + 1);
        ++page;
    }
}
BENCHMARK(BM_LogPage)->Unit(benchmark::kMillisecond);

void BM_LogPagePlainQPainter(benchmark::State& state) {
    TBenchLayout& bench = Bench();
    std::vector<QPicture> pages(PageCount);
    for (int i = 0; i < PageCount; ++i) {
        QPainter recorder(&pages[size_t(i)]);
        bench.DrawPage(recorder, i + 1);
    }
    QImage image(ImageWidth, ImageHeight, QImage::Format_RGB32);
    int page = 0;
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.drawPicture(0, 0, pages[size_t(page % PageCount)]);
        ++page;
    }
}
BENCHMARK(BM_LogPagePlainQPainter)->Unit(benchmark::kMillisecond);

void BM_LogCalculate(benchmark::State& state) {
    TBenchLayout& bench = Bench();
    for (auto _ : state) bench.Layout.Calculate();
}
BENCHMARK(BM_LogCalculate)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return quarvo::bench::RunWithRatios(argc, argv,
                                        {{"BM_LogPage", "BM_LogPagePlainQPainter", "the plain replay (share)", true}},
                                        {"--benchmark_repetitions=3"});
}
