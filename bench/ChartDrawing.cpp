// The series drawing of a diagram element: one XY serie of 50,000 points with a filled dot symbol each and its
// connection line drawn into a 2,000 by 2,000 picture, against the same converted points drawn directly with
// QPainter (one polyline and one filled circle a point) in the same run. After the table one line gives the ratio
// of the two times (the goal is at most 3), and a second the share of the symbols alone in the series' time.
#include "BenchRatios.h"

#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "document/DocumentTestClasses.h"
#include "document/TQ_LegendItems.h"
#include "elements/SymbolElementLayout.h"
#include "graphics/TQuarvoDC.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQL_EditorOptions.h"
#include "support/FakeGraphicDocument.h"
#include "tables/TQClass_Record.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>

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

} // namespace

BENCHMARK(BM_IntDrawChartSeries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IntDrawChartSeriesSymbolsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterSeries)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(
        argc, argv,
        {{"BM_IntDrawChartSeries", "BM_QPainterSeries", "the same points drawn directly with QPainter"},
         {"BM_IntDrawChartSeriesSymbolsOnly", "BM_IntDrawChartSeries", "the series with its connection line"}},
        {"--benchmark_repetitions=3"});
}
