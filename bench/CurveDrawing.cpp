// A data series of 100,000 points that crosses the value range 1,000 times drawn as curve and area
// (DrawCurveAndArea) into a picture, beside the same points drawn as one polyline with plain QPainter calls in the
// same run; after the table one line gives the curve drawing's time divided by the plain polyline's.
#include "BenchRatios.h"

#include "definitions/TQClass_GraphicSign.h"
#include "elements/QuarvoCurveDrawing.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQL_EditorOptions.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace quarvo;

namespace {

constexpr int PointCount = 100000;
constexpr int PointsPerCrossing = 100;
const TRect Range{200, 0, 800, 1000};

// Each run of 100 points swings from inside the range to beyond Left and back.
std::vector<TPoint> SeriesPoints() {
    std::vector<TPoint> points;
    points.reserve(PointCount);
    for (int i = 0; i < PointCount; ++i) {
        const int phase = i % PointsPerCrossing;
        const int a = phase < PointsPerCrossing / 2 ? 700 - phase * 14 : 700 - (PointsPerCrossing - phase) * 14;
        points.push_back({a, i / 100});
    }
    return points;
}

TQClass_Table& SeriesTable() {
    static const std::unique_ptr<TQClass_Table> table = [] {
        auto t = CreateRoot<TQClass_Table>();
        for (const TPoint& p : SeriesPoints()) {
            TQClass_Record* record = t->AppendRecord();
            record->SetValue(0, QString::number(p.X));
            record->SetValue(1, QString::number(p.Y));
        }
        return t;
    }();
    return *table;
}

void BM_DrawCurveAndArea(benchmark::State& state) {
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    TQClass_Table& table = SeriesTable();
    auto parts = CreateRoot<TQClass_SignOutLine>();
    parts->Sign()->SignDefs()->MainSign(1)->SetIndex(1);
    parts->Sign()->Colors()->SetSignColor(0xC0C0FF);
    parts->OutLine()->SetColor(0x0000C0);
    TQL_DrawOptions options;
    InitDrawOptions(1, options);
    TWO_System world = TWO_System::CreatePage(1000, 1000);
    QImage image(1000, 1000, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        TQuarvoDC dc(&painter);
        DrawCurveAndArea(&world, &dc, nullptr, options, 1, Range, &table, parts.get(), 0);
    }
}
BENCHMARK(BM_DrawCurveAndArea)->Unit(benchmark::kMillisecond);

void BM_DrawPolylineDirect(benchmark::State& state) {
    std::vector<QPoint> points;
    for (const TPoint& p : SeriesPoints()) points.push_back({p.X, p.Y});
    QImage image(1000, 1000, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setPen(QPen(QColor(0xC0, 0, 0), 0));
        painter.drawPolyline(points.data(), int(points.size()));
    }
}
BENCHMARK(BM_DrawPolylineDirect)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return quarvo::bench::RunWithRatios(argc, argv,
                                        {{"BM_DrawCurveAndArea", "BM_DrawPolylineDirect", "the plain polyline"}},
                                        {"--benchmark_repetitions=3"});
}
