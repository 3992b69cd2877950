// Single charts on a layout page: the pie of one water sample (calcium, magnesium, sodium and potassium) with its
// circle, and the same sample as bars; and the Stiff diagram of another sample.
#include "ShotScenes.h"

#include "charts/ChartSingleLayout.h"
#include "charts/ChartStiffLayout.h"

namespace quarvo::shots {

QImage ChartPieScene(TShotSession&) {
    test::TChartSingleLayout layout = test::BuildChartSingleLayout(TQDChartType::gdpie);
    return test::DrawChartSingleLayout(layout);
}

QImage ChartBarScene(TShotSession&) {
    test::TChartSingleLayout layout = test::BuildChartSingleLayout(TQDChartType::gdbar);
    return test::DrawChartSingleLayout(layout);
}

QImage ChartStiffScene(TShotSession&) {
    test::TChartStiffLayout layout = test::BuildChartStiffLayout();
    return test::DrawChartStiffLayout(layout);
}

} // namespace quarvo::shots
