// A layout page with a time-line diagram, the same page with the portal rectangles of its time-axis labels, a time
// line with a regression, and the element information page of a regression that warned.
#include "ShotScenes.h"

#include "charts/ChartTimeLineLayout.h"
#include "charts/ChartTimeLineRegressionLayout.h"
#include "pages/TQFRM_HintElementInfo.h"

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

// The element information page of the regression chart after its factor "Temp" was renamed to "Wind", a series
// that the chart does not hold: the problem memo names the regression and its warning.
QImage ChartTimeLineRegressionWarningsScene(TShotSession&) {
    test::TChartTimeLineRegressionLayout layout = test::BuildChartTimeLineRegressionLayout();
    layout.Regression->RegressionSources()->Link(1)->SetSourceSeriesName(QStringLiteral("Wind"));
    layout.Regression->CalcRegression();
    TQFRM_HintElementInfo page(nullptr);
    page.SetPropertyClassObject(layout.Chart->QDChartParams(), nullptr);
    page.SetupEdits();
    page.resize(420, 260);
    return page.grab().toImage();
}

} // namespace quarvo::shots
