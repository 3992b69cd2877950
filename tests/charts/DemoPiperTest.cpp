// The Piper diagram of the demo: the second layout of the demo's chart list, opened from the graphic history in the
// graphics window of the real main window on the well screen of GWM 1, plots the screen's three water analyses;
// every analysis's symbols are drawn where the diagram computed its points.
#include "charts/ChartDemoLayouts.h"
#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "graphics/TWO_System.h"
#include "logs/DemoFirstStart.h"
#include "logs/DemoLayoutPixels.h"
#include "runtime/ui/QuarvoColors.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

namespace quarvo::test {
namespace {

using DemoPiperTest = DemoFirstStartTest;

TEST_F(DemoPiperTest, TheWaterAnalysesOfTheDemoWellAreDrawnAtTheirPoints) {
    StartOnWellScreen();
    if (HasFatalFailure()) return;
    TGRF_Page* page = nullptr;
    OpenFromHistory(DemoChartListFileName, page);
    if (HasFatalFailure()) return;
    Graphic->SetNewLayoutListLayout(*page, 2, true);
    QCoreApplication::processEvents();
    ASSERT_EQ(page->GRFWin->ActLayoutNumbofLayoutList(), 2);
    page->GRFWin->ZoomToPage();
    page->GRFWin->viewport()->repaint();
    QCoreApplication::processEvents();
    TQClass_DrawQDChart* chart = FindElement<TQClass_DrawQDChart>(*page);
    ASSERT_NE(chart, nullptr);
    const TQClass_QDChartSerie* analyses = chart->QDChartParams()->DrawSeries()->Series()->Serie(0);
    ASSERT_NE(analyses, nullptr);
    const TQClass_Table& points = *analyses->Pictures();
    ASSERT_EQ(points.RecordCount(), 3) << "the three analyses of the screen";

    // the cation, the anion and the diamond point of each analysis in the symbols' colour
    const auto world = page->GRFWin->CreateScreenWorld();
    const std::unique_ptr<TWO_System> chartWorld = chart->CreateChartWorld();
    const QImage shown = page->GRFWin->BackBuffer();
    const QColor colour = TColorToQColor(DemoAnalysisColor);
    for (int r = 0; r < points.RecordCount(); ++r)
        for (const auto& [x, y] : {std::pair{0, 1}, std::pair{3, 4}, std::pair{5, 6}}) {
            const QPoint at(world->ConWX(chartWorld->ConWX(points.GetRecord(r)->GetValueReal(x))),
                            world->ConWY(chartWorld->ConWY(points.GetRecord(r)->GetValueReal(y))));
            ASSERT_TRUE(shown.rect().contains(at));
            bool found = false;
            for (int dy = -2; dy <= 2 && !found; ++dy)
                for (int dx = -2; dx <= 2 && !found; ++dx)
                    found = Near(shown.pixelColor(at + QPoint(dx, dy)), colour, 30);
            EXPECT_TRUE(found) << "analysis " << r + 1 << ", columns " << x << " and " << y << " at pixel " << at.x()
                               << ", " << at.y();
        }
}

} // namespace
} // namespace quarvo::test
