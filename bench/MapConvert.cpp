// The GIS kernel's drawing and conversions. BM_RenderPoints: the renderer drawing a point layer of 10,000 shapes
// (circle markers, kernel default style) into a picture of 1000 × 1000, beside BM_QPainterPoints, QPainter drawing
// the same circles with the same pen and brush directly, in the same run. After the table one line gives the time
// of each measured path divided by its reference's.
#include "BenchRatios.h"

#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/QuarvoGisRenderer.h"
#include "map/kernel/TGIS_LayerVector.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>

#include <random>
#include <vector>

using namespace quarvo;

namespace {

constexpr int PointCount = 10000;
constexpr int PictureSize = 1000;

const std::vector<QPointF>& RandomPoints() {
    static const std::vector<QPointF> Points = [] {
        std::vector<QPointF> P;
        std::mt19937 Random(20261230);
        std::uniform_real_distribution<double> X(500000, 501000), Y(5540000, 5541000);
        for (int i = 0; i < PointCount; ++i) P.emplace_back(X(Random), Y(Random));
        return P;
    }();
    return Points;
}

void BM_RenderPoints(benchmark::State& state) {
    TGIS_ViewerBmp Viewer;
    Viewer.SetSize(QSize(PictureSize, PictureSize));
    auto Layer = std::make_unique<TGIS_LayerVector>();
    SetDefaultPointLayerStyle(*Layer);
    for (const QPointF& P : RandomPoints()) Layer->AddShape(GisPointGeometry(P.x(), P.y()));
    Viewer.Add(std::move(Layer));
    Viewer.SetVisibleExtent({500000, 5540000, 501000, 5541000});
    QImage Picture(PictureSize, PictureSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        Picture.fill(Qt::white);
        QPainter Painter(&Picture);
        Viewer.Draw(Painter);
        benchmark::DoNotOptimize(Picture.constBits());
    }
}
BENCHMARK(BM_RenderPoints)->Unit(benchmark::kMillisecond);

// The same circles as the renderer draws them: 120 twips at 96 pixels an inch, outline 2 pixels.
void BM_QPainterPoints(benchmark::State& state) {
    const double Zoom = double(PictureSize) / 1000;
    const double Radius = 120 * 96 / 1440.0 / 2;
    QImage Picture(PictureSize, PictureSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        Picture.fill(Qt::white);
        QPainter Painter(&Picture);
        Painter.setRenderHint(QPainter::Antialiasing);
        for (const QPointF& P : RandomPoints()) {
            Painter.setPen(QPen(Qt::black, 2));
            Painter.setBrush(QColor(0x33, 0x66, 0xCC));
            Painter.drawEllipse(QPointF((P.x() - 500000) * Zoom, (5541000 - P.y()) * Zoom), Radius, Radius);
        }
        benchmark::DoNotOptimize(Picture.constBits());
    }
}
BENCHMARK(BM_QPainterPoints)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication Application(argc, argv);
    return quarvo::bench::RunWithRatios(argc, argv, {{"BM_RenderPoints", "BM_QPainterPoints", "QPainter's circles"}},
                                        {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true"});
}
