// The chart layout list of the demo installation: written at the first start beside Demo.sqlite and at the end of
// the graphic history; opened from there in the graphics window of the real main window on the demo well GWM 1, its
// time line on the well screen of GWM 1 (the measuring point selected in the tree) shows its 56 weekly depths to
// water with the linear trend through them.
#include "charts/ChartDemoLayouts.h"
#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/timelines/TQClass_QDTimeLineCalcLines.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "graphics/TWO_System.h"
#include "logs/DemoFirstStart.h"
#include "logs/DemoLayoutPixels.h"
#include "runtime/ui/QuarvoColors.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QFile>

#include <cmath>

namespace quarvo::test {
namespace {

using DemoWaterLevelTest = DemoFirstStartTest;

TEST_F(DemoWaterLevelTest, TheTimeLineOfTheDemoWellShowsItsLevelsAndTheirTrend) {
    StartOnWellScreen();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(QFile::exists(DataFolder + QLatin1String(DemoChartListFileName)));
    TGRF_Page* page = nullptr;
    OpenFromHistory(DemoChartListFileName, page);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(page->GRFWin->IsLayoutListPage());
    TQClass_DrawQDChart* chart = FindElement<TQClass_DrawQDChart>(*page);
    ASSERT_NE(chart, nullptr);
    TQClass_QDTimeLineSerie* level = chart->QDChartParams()->TimeLineDrawSeries()->Series()->Serie(0);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Pictures()->RecordCount(), 56) << "the weekly readings of the screen";
    const TQClass_QDTimeLineSpecial* trend = level->CalculatedLines()->Special(0);
    ASSERT_NE(trend, nullptr);
    const TQClass_Table* points = trend->CalcResultPictures();
    ASSERT_NE(points, nullptr);
    ASSERT_GT(points->RecordCount(), 2);

    // the trend's colour (its smoothed edge allowed for) at its computed point halfway along the time axis, the curve's colour in the chart
    const auto world = page->GRFWin->CreateScreenWorld();
    const std::unique_ptr<TWO_System> chartWorld = chart->CreateChartWorld();
    const QImage shown = page->GRFWin->BackBuffer();
    const TQClass_Record* middle = points->GetRecord(points->RecordCount() / 2);
    const QPoint at(world->ConWX(chartWorld->ConWX(middle->GetValueReal(0))),
                    world->ConWY(chartWorld->ConWY(middle->GetValueReal(1))));
    ASSERT_TRUE(shown.rect().contains(at));
    const auto colourNear = [&](const QPoint& APoint, int ARadius, const QColor& AColour) {
        for (int dy = -ARadius; dy <= ARadius; ++dy)
            for (int dx = -ARadius; dx <= ARadius; ++dx)
                if (const QPoint p = APoint + QPoint(dx, dy);
                    shown.rect().contains(p) && Near(shown.pixelColor(p), AColour, 20))
                    return true;
        return false;
    };
    const QColor trendColour = TColorToQColor(DemoLevelTrendColor);
    const QColor curveColour = TColorToQColor(DemoLevelCurveColor);
    EXPECT_TRUE(colourNear(at, 2, trendColour)) << "the trend at pixel " << at.x() << ", " << at.y();
    const QPoint centre(world->ConWX(chartWorld->ConWX(0.5)), world->ConWY(chartWorld->ConWY(0.5)));
    const int half = std::abs(world->ConWX(chartWorld->ConWX(1)) - world->ConWX(chartWorld->ConWX(0))) / 2;
    EXPECT_TRUE(colourNear(centre, half, curveColour)) << "the level curve in the chart";
}

} // namespace
} // namespace quarvo::test
