// A layout made into a bitmap: CreateBitmap(1000) of an A4 layout of 2,000 rectangle elements (solid fills of four
// colours, black outlines, a grid of 40 by 50, all on the visible layer 1), the 707 by 1000 bitmap of the printer
// path (the elements recalculated, drawn once into a recorded picture, replayed onto a white bitmap and converted to
// 24 bits), against a plain loop in the same run that fills a white QImage of the same size and calls
// QPainter::drawRect with each rectangle's pen, brush and device rectangle. The goal is a ratio of 3 or below.
//
// Measured (Release, medians of three, on a busy machine): 10.9 ms against 4.19 ms, ratio 2.61 (2.24 in a second
// run). While the elements were drawn into a recorded picture and replayed, the ratio was 10.2: the picture's
// serialisation and its checksum on replay took most of the time.
#include "BenchRatios.h"
#include "BenchRectangleLayout.h"

#include <QCoreApplication>
#include <QImage>

using namespace quarvo;

namespace {

constexpr int Resolution = 1000;

TQClass_Graphic& Layout() {
    static const std::unique_ptr<TQClass_Graphic> layout = [] {
        auto graphic = CreateRoot<TQClass_Graphic>();
        bench::AddRectangleGrid(*graphic, 40, 50, 4);
        return graphic;
    }();
    return *layout;
}

void BM_CreateBitmap(benchmark::State& state) {
    TQClass_Graphic& layout = Layout();
    QImage bitmap;
    for (auto _ : state) {
        bitmap = layout.CreateBitmap(Resolution);
        benchmark::DoNotOptimize(bitmap.constBits());
    }
    if (bitmap.size() != QSize(707, Resolution)) state.SkipWithError("the bitmap is not 707 by 1000 pixels");
}
BENCHMARK(BM_CreateBitmap)->Unit(benchmark::kMillisecond);

void BM_PlainDrawRect(benchmark::State& state) {
    // the device rectangles of the bitmap's mapping: the page onto 707 by 1000 pixels
    const std::vector<bench::TPlainRect> plain = bench::PlainRectangles(
        *Layout().GraphicObjects(),
        TWO_SystemEx(0, bench::LayoutPageY, bench::LayoutPageX, 0, 0, Resolution, 707, 0));
    QImage image(707, Resolution, QImage::Format_RGB32);
    for (auto _ : state) {
        bench::DrawPlainRectangles(image, plain);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PlainDrawRect)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(argc, argv,
                                {{"BM_CreateBitmap", "BM_PlainDrawRect", "a plain QPainter::drawRect loop"}},
                                {"--benchmark_repetitions=3", "--benchmark_enable_random_interleaving=true"});
}
