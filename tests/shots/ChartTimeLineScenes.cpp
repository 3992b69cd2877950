// A layout page with a time-line diagram.
#include "ShotScenes.h"

#include "charts/ChartTimeLineLayout.h"

namespace quarvo::shots {

// Two series of fixed rows through the final calculation: a blue curve with red dots and a green mean line over
// days 0 to 100, and grey bars over days 50 to 100, on a left value axis from 0 to 100.
QImage ChartTimeLineScene(TShotSession&) {
    test::TChartTimeLineLayout layout = test::BuildChartTimeLineLayout();
    return test::DrawChartTimeLineLayout(layout);
}

} // namespace quarvo::shots
