// A layout page with a time-line diagram, the same page with the portal rectangles of its time-axis labels, and a
// time line with a regression.
#include "ShotScenes.h"

#include "charts/ChartTimeLineLayout.h"
#include "charts/ChartTimeLineRegressionLayout.h"

namespace quarvo::shots {

// Two series of fixed rows through the final calculation: a blue curve with red dots and a green mean line over
// days 0 to 100, and grey bars over days 50 to 100, on a left value axis from 0 to 100.
QImage ChartTimeLineScene(TShotSession&) {
    test::TChartTimeLineLayout layout = test::BuildChartTimeLineLayout();
    return test::DrawChartTimeLineLayout(layout);
}

// The same page with the rectangle of every tick label of the time axis' image-map pass outlined in magenta.
QImage ChartTimeLinePortalScene(TShotSession&) {
    test::TChartTimeLineLayout layout = test::BuildChartTimeLineLayout();
    const std::unique_ptr<TQClass_LinkMapItems> items = test::ChartTimeLinePortalItems(layout);
    return test::DrawChartTimeLinePortal(layout, *items);
}

// A regression of "Level" on "Rain" and "Temp" in an object frame: the blue measured curve, the red predicted
// curve with its confidence band, and the formula, R² and t values at the top left.
QImage ChartTimeLineRegressionScene(TShotSession&) {
    test::TChartTimeLineRegressionLayout layout = test::BuildChartTimeLineRegressionLayout();
    return test::DrawChartTimeLineRegressionLayout(layout);
}

} // namespace quarvo::shots
