// A time-line diagram of three stacked wells with a mean line, beside the legend element that shows its entries.
#include "ShotScenes.h"

#include "charts/ChartLegendLayout.h"

namespace quarvo::shots {

QImage ChartLegendScene(TShotSession&) {
    test::TChartLegendLayout layout = test::BuildChartLegendLayout();
    return test::DrawChartLegendLayout(layout);
}

} // namespace quarvo::shots
