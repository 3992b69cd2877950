// The map converter and the GIS kernel's drawing; after the table one line gives the time of each measured path
// divided by its reference's, measured in the same run.
//
// BM_CoordConvert2D: 100,000 points from WGS 84 into ETRS89 / UTM zone 32N, one call of the converter's
// CoordConvert2D each, beside one proj_trans_generic of PROJ over the same arrays with the same transformation
// (BM_ProjTransGeneric). Goal: at most 3 times the reference.
//
// BM_RenderPoints: the renderer drawing a point layer of 10,000 shapes (circle markers, kernel default style) into
// a picture of 1000 x 1000, beside BM_QPainterPoints, QPainter drawing the same circles with the same pen and brush
// directly. Goal: at most 2 times the reference.
#include "BenchRatios.h"

#include "map/convert/TVYRAFormatConverter.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/QuarvoGisRenderer.h"
#include "map/kernel/TGIS_LayerVector.h"

#include <benchmark/benchmark.h>
#include <proj.h>

#include <QGuiApplication>
#include <QPainter>

#include <random>
#include <vector>

using namespace quarvo;

namespace {

constexpr int ConvertPointCount = 100000;

struct TConvertPoints {
    std::vector<double> Lon;
    std::vector<double> Lat;
};

const TConvertPoints& ConvertPoints() {
    static const TConvertPoints points = [] {
        TConvertPoints p;
        std::mt19937 random(20261230);
        std::uniform_real_distribution<double> lon(6.5, 11.5), lat(47.5, 54.5);
        for (int i = 0; i < ConvertPointCount; ++i) {
            p.Lon.push_back(lon(random));
            p.Lat.push_back(lat(random));
        }
        return p;
    }();
    return points;
}

void BM_CoordConvert2D(benchmark::State& state) {
    const TConvertPoints& p = ConvertPoints();
    TVYRAFormatConverter converter;
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < ConvertPointCount; ++i) {
            double x = 0, y = 0;
            converter.CoordConvert2D(4326, 25832, p.Lon[size_t(i)], p.Lat[size_t(i)], x, y);
            sum += x + y;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_CoordConvert2D)->Unit(benchmark::kMillisecond);

void BM_ProjTransGeneric(benchmark::State& state) {
    const TConvertPoints& p = ConvertPoints();
    PJ_CONTEXT* context = proj_context_create();
    proj_context_set_enable_network(context, 0);
    PJ* raw = proj_create_crs_to_crs(context, "EPSG:4326", "EPSG:25832", nullptr);
    PJ* transformation = raw ? proj_normalize_for_visualization(context, raw) : nullptr;
    proj_destroy(raw);
    if (!transformation) {
        state.SkipWithError("PROJ cannot create the transformation");
        proj_context_destroy(context);
        return;
    }
    std::vector<double> x(p.Lon.size()), y(p.Lat.size());
    for (auto _ : state) {
        x = p.Lon;
        y = p.Lat;
        proj_trans_generic(transformation, PJ_FWD, x.data(), sizeof(double), x.size(), y.data(), sizeof(double),
                           y.size(), nullptr, 0, 0, nullptr, 0, 0);
        double sum = 0;
        for (size_t i = 0; i < x.size(); ++i) sum += x[i] + y[i];
        benchmark::DoNotOptimize(sum);
    }
    proj_destroy(transformation);
    proj_context_destroy(context);
}
BENCHMARK(BM_ProjTransGeneric)->Unit(benchmark::kMillisecond);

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
    return quarvo::bench::RunWithRatios(argc, argv,
                                        {{"BM_CoordConvert2D", "BM_ProjTransGeneric", "one proj_trans_generic"},
                                         {"BM_RenderPoints", "BM_QPainterPoints", "QPainter's circles"}},
                                        {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true"});
}
