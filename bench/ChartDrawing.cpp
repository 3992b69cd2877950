// The series drawing of a diagram element: one XY serie of 50,000 points with a filled dot symbol each and its
// connection line drawn into a 2,000 by 2,000 picture, against the same converted points drawn directly with
// QPainter (one polyline and one filled circle a point) in the same run. After the table one line gives the ratio
// of the two times (the goal is at most 3), and a second the share of the symbols alone in the series' time.
// The time line: three series of 50,000 points, each a curve with a bar at every point, against QPainter polylines
// and rectangles of the same device points (goal at most 3).
#include "BenchRatios.h"

#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "charts/timelines/TQClass_QDTimeLineChart.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "charts/timelines/TQClass_QDTimeLineYAxis.h"
#include "document/DocumentTestClasses.h"
#include "document/TQ_LegendItems.h"
#include "elements/SymbolElementLayout.h"
#include "graphics/TQuarvoDC.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQL_EditorOptions.h"
#include "support/FakeGraphicDocument.h"
#include "tables/TQClass_Record.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <vector>

using namespace quarvo;
using namespace quarvo::test;

namespace {

constexpr int PointCount = 50000;
constexpr int Size = 2000;

struct TDrawingFixture {
    std::unique_ptr<TTestSymbolRegistries> Symbols = std::make_unique<TTestSymbolRegistries>();
    std::unique_ptr<TFakeGraphicDocument> Document = CreateRoot<TFakeGraphicDocument>();
    TQClass_DrawQDChart* Chart = nullptr;
    TWO_System Page = TWO_System::CreatePage(Size, Size);
    std::unique_ptr<TWO_System> ChartWorld;
    TQL_DrawOptions Options;
    TDrawingFixture() {
        if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
        if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
        Document->VisibleLayers = {1, 2};
        Chart = AddTestChild<TQClass_DrawQDChart>(Document.get());
        Chart->SetBasicProperties(0, 0, Size, Size, 1);
        Chart->QDChart()->SetChartType(TCTO_DiagrammTyp::gdtXY);
        auto* Serie = Chart->QDChartParams()->DrawSeries()->Series()->AddClassToCollection<TQClass_QDChartSerie>();
        SetTestSymbol(*dynamic_cast<TQClass_GraphicSymbol*>(Serie->Symbol()->Symbol()), DotSymbol, DotColor);
        Serie->QDChartLineConnection()->SetDrawConnection(true);
        // A wandering curve over the whole chart, in chart coordinates.
        for (int i = 0; i < PointCount; ++i) {
            TQClass_Record* R = Serie->Pictures()->AppendRecord();
            const double T = double(i) / PointCount;
            R->SetValueReal(0, T, 6);
            R->SetValueReal(1, 0.5 + 0.45 * std::sin(T * 60), 6);
        }
        ChartWorld = Chart->CreateChartWorld();
        InitDrawOptions(1, Options);
        Options.ClipRect = {0, 0, Size, Size};
    }
};

// The element's series pass, with or without the connection line.
void DrawSeries(benchmark::State& state, bool AConnected) {
    TDrawingFixture F;
    F.Chart->QDChartParams()->DrawSeries()->Series()->Serie(0)->QDChartLineConnection()->SetDrawConnection(AConnected);
    QImage Image(Size, Size, QImage::Format_RGB32);
    for (auto _ : state) {
        Image.fill(Qt::white);
        QPainter Painter(&Image);
        TQuarvoDC DC(&Painter);
        F.Chart->IntDrawChartSeries(&DC, nullptr, &F.Page, F.ChartWorld.get(), F.Options);
    }
}

void BM_IntDrawChartSeries(benchmark::State& state) {
    DrawSeries(state, true);
}

// Without the connection line: the symbols' share of the time.
void BM_IntDrawChartSeriesSymbolsOnly(benchmark::State& state) {
    DrawSeries(state, false);
}

// The same device points, a polyline through them and a filled circle of the symbol's size at each.
void BM_QPainterSeries(benchmark::State& state) {
    TDrawingFixture F;
    const TQClass_Table* Table = F.Chart->QDChartParams()->DrawSeries()->Series()->Serie(0)->Pictures();
    QPolygon Points;
    for (int i = 0; i < Table->RecordCount(); ++i) {
        const TQClass_Record* R = Table->GetRecord(i);
        Points << QPoint(F.Page.ConWX(F.ChartWorld->ConWX(R->GetValueReal(0))),
                         F.Page.ConWY(F.ChartWorld->ConWY(R->GetValueReal(1))));
    }
    const int Radius = 10 * 4 / 10; // the dot's radius of 40 in 100 of a 20-unit symbol
    QImage Image(Size, Size, QImage::Format_RGB32);
    for (auto _ : state) {
        Image.fill(Qt::white);
        QPainter Painter(&Image);
        Painter.setPen(QPen(Qt::black, 1));
        Painter.drawPolyline(Points);
        Painter.setBrush(QColor(255, 0, 0));
        for (const QPoint& P : Points) Painter.drawEllipse(P, Radius, Radius);
    }
}

// ---- time lines ----

constexpr int TimeLineSeries = 3;
constexpr int BarWide = 4;

struct TTimeLineFixture {
    std::unique_ptr<TFakeGraphicDocument> Document = CreateRoot<TFakeGraphicDocument>();
    TQClass_DrawQDChart* Chart = nullptr;
    TWO_System Page = TWO_System::CreatePage(Size, Size);
    std::unique_ptr<TWO_System> ChartWorld;
    TQL_DrawOptions Options;
    TTimeLineFixture() {
        if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
        if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
        Document->VisibleLayers = {1, 2};
        Chart = AddTestChild<TQClass_DrawQDChart>(Document.get());
        Chart->SetBasicProperties(0, 0, Size, Size, 1);
        Chart->QDChart()->SetChartType(TCTO_DiagrammTyp::gdtTimeLine);
        TQClass_ValueAxisParams* Left = Chart->QDChart()->TimeLineChart()->LeftYAxis()->AxisParams();
        Left->SetUserRange(true);
        Left->SetUserVon(0);
        Left->SetUserBis(1);
        Left->CalculateDrawing();
        TQClass_QDTimeLineSeries* Series = Chart->QDChartParams()->TimeLineDrawSeries()->Series();
        for (int s = 0; s < TimeLineSeries; ++s) {
            auto* Serie = Series->AddClassToCollection<TQClass_QDTimeLineSerie>();
            TQClass_QDTimeLineGraphic* G = Serie->Graphic();
            G->SetDrawCurve(true);
            G->SetDrawBar(true);
            G->SetBarWide(BarWide);
            G->BarSignOutLine()->SetSolidSingleColor(TColor(0x404040 * (s + 1)));
            for (int i = 0; i < PointCount; ++i) {
                TQClass_Record* R = Serie->Pictures()->AppendRecord();
                const double T = double(i) / PointCount;
                R->SetValueReal(0, T, 6);
                R->SetValueReal(1, 0.3 + 0.25 * s + 0.2 * std::sin(T * 60 + s), 6);
            }
        }
        ChartWorld = Chart->CreateChartWorld();
        InitDrawOptions(1, Options);
        Options.ClipRect = {0, 0, Size, Size};
    }
};

void BM_IntDrawTimeLineSeries(benchmark::State& state) {
    TTimeLineFixture F;
    QImage Image(Size, Size, QImage::Format_RGB32);
    for (auto _ : state) {
        Image.fill(Qt::white);
        QPainter Painter(&Image);
        TQuarvoDC DC(&Painter);
        F.Chart->IntDrawTimeLineSeries(&DC, nullptr, nullptr, &F.Page, F.ChartWorld.get(), F.Options);
    }
}

// The same device points: a polyline per serie and an outlined, filled rectangle from the base to each point.
void BM_QPainterTimeLineSeries(benchmark::State& state) {
    TTimeLineFixture F;
    const TQClass_QDTimeLineSeries* Series = F.Chart->QDChartParams()->TimeLineDrawSeries()->Series();
    std::vector<QPolygon> Curves;
    for (int s = 0; s < Series->SerieCount(); ++s) {
        const TQClass_Table* Table = Series->Serie(s)->Pictures();
        QPolygon Points;
        for (int i = 0; i < Table->RecordCount(); ++i) {
            const TQClass_Record* R = Table->GetRecord(i);
            Points << QPoint(F.Page.ConWX(F.ChartWorld->ConWX(R->GetValueReal(0))),
                             F.Page.ConWY(F.ChartWorld->ConWY(R->GetValueReal(1))));
        }
        Curves.push_back(Points);
    }
    const int Base = F.Page.ConWY(F.ChartWorld->ConWY(0));
    QImage Image(Size, Size, QImage::Format_RGB32);
    for (auto _ : state) {
        Image.fill(Qt::white);
        QPainter Painter(&Image);
        for (const QPolygon& Points : Curves) {
            // The bars with their outline, as the series' bar sign has one.
            Painter.setPen(QPen(QColor(64, 64, 64), 1));
            Painter.setBrush(QColor(64, 64, 64));
            for (const QPoint& P : Points)
                Painter.drawRect(QRect(QPoint(P.x() - BarWide / 2, P.y()), QPoint(P.x() + BarWide / 2, Base)));
            Painter.setPen(QPen(Qt::black, 1));
            Painter.drawPolyline(Points);
        }
    }
}

} // namespace

BENCHMARK(BM_IntDrawChartSeries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IntDrawChartSeriesSymbolsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterSeries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IntDrawTimeLineSeries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterTimeLineSeries)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(
        argc, argv,
        {{"BM_IntDrawChartSeries", "BM_QPainterSeries", "the same points drawn directly with QPainter"},
         {"BM_IntDrawChartSeriesSymbolsOnly", "BM_IntDrawChartSeries", "the series with its connection line"},
         {"BM_IntDrawTimeLineSeries", "BM_QPainterTimeLineSeries",
          "the same curves and bars drawn directly with QPainter"}},
        {"--benchmark_repetitions=3"});
}
