// The drawing pass of a layout's element list: DrawAll of 10,000 rectangle elements (solid fills of four colours,
// black outlines, a grid of 100 by 100 over an A4 page, all on the visible layer 1) into a 840 by 1188 picture,
// against a plain loop in the same run that sets each rectangle's pen and brush and calls QPainter::drawRect with
// the same device rectangles; the goal is a ratio of 3 or below. ClippedRepaint draws the same list with a refresh
// rectangle of 1 % of the page (a tenth of its width and height, under a painter clip of the same size), against
// the full repaint; each pass erases only its area. The goal is a ratio of 0.05 or below.
//
// Measured (Release, medians of three, on a busy machine): DrawAll 22.0 ms against 11.2 ms, ratio 1.96 (1.58 in a
// run where the plain loop also filled the whole picture); the clipped repaint 1.86 ms, ratio 0.085, above its goal.
// Of the clipped repaint nearly all time goes to the draw test of the 9,900 elements outside the area: each asks for
// its position object (a search of its children by item number and a dynamic_cast) several times before the
// refresh rectangle is compared.
#include "BenchRatios.h"
#include "BenchRectangleLayout.h"

#include "graphics/TQuarvoDC.h"
#include "primitives/TQL_EditorOptions.h"

#include <QCoreApplication>
#include <QImage>

using namespace quarvo;

namespace {

constexpr int Columns = 100;
constexpr int Rows = 100;
constexpr int PageX = bench::LayoutPageX;
constexpr int PageY = bench::LayoutPageY;

struct TBenchLayout {
    TBenchLayout() {
        bench::AddRectangleGrid(*Layout, Columns, Rows, 2);
        InitDrawOptions(1, Options);
        Options.ClipRect = {0, 0, PageX, PageY};
    }

    void Draw(const TRect& AClip) {
        QPainter painter(&Image);
        TQuarvoDC dc(&painter);
        const TRect device = World.ConWRect(AClip);
        const QRect area = QRect(QPoint(device.Left, device.Top), QPoint(device.Right, device.Bottom)).normalized();
        // a repaint erases and draws its update area only
        painter.setClipRect(area);
        painter.fillRect(area, Qt::white);
        TQL_DrawOptions options = Options;
        options.ClipRect = AClip;
        Layout->GraphicObjects()->DrawAll(&dc, nullptr, &World, options);
    }

    std::unique_ptr<TQClass_Graphic> Layout = CreateRoot<TQClass_Graphic>();
    TWO_SystemEx World{0, PageY, PageX, 0, 0, 1188, 840, 0};
    TQL_DrawOptions Options;
    QImage Image{840, 1188, QImage::Format_RGB32};
};

TBenchLayout& Bench() {
    static TBenchLayout bench;
    return bench;
}

void BM_DrawAll(benchmark::State& state) {
    TBenchLayout& bench = Bench();
    for (auto _ : state) bench.Draw({0, 0, PageX, PageY});
    benchmark::DoNotOptimize(bench.Image.pixel(420, 594));
}
BENCHMARK(BM_DrawAll)->Unit(benchmark::kMillisecond);

void BM_PlainDrawRect(benchmark::State& state) {
    TBenchLayout& bench = Bench();
    const std::vector<quarvo::bench::TPlainRect> plain =
        quarvo::bench::PlainRectangles(*bench.Layout->GraphicObjects(), bench.World);
    for (auto _ : state) quarvo::bench::DrawPlainRectangles(bench.Image, plain);
    benchmark::DoNotOptimize(bench.Image.pixel(420, 594));
}
BENCHMARK(BM_PlainDrawRect)->Unit(benchmark::kMillisecond);

void BM_ClippedRepaint(benchmark::State& state) {
    TBenchLayout& bench = Bench();
    for (auto _ : state) bench.Draw({945, 1336, 945 + PageX / 10, 1336 + PageY / 10});
    benchmark::DoNotOptimize(bench.Image.pixel(420, 594));
}
BENCHMARK(BM_ClippedRepaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(argc, argv,
                                {{"BM_DrawAll", "BM_PlainDrawRect", "a plain QPainter::drawRect loop"},
                                 {"BM_ClippedRepaint", "BM_DrawAll", "the full repaint"}});
}
