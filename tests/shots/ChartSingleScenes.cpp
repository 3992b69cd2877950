// Single charts on a layout page: the pie of one water sample (calcium, magnesium, sodium and potassium) with its
// circle, and the same sample as bars; the Stiff diagram of another sample; and a circle chart of three points;
// a grain-size diagram of one sample.
#include "ShotScenes.h"

#include "charts/ChartCircleLayout.h"
#include "charts/ChartGrainLayout.h"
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

QImage ChartCirclePointsScene(TShotSession&) {
    test::TChartCircleLayout layout = test::BuildChartCircleLayout();
    return test::DrawChartCircleLayout(layout);
}

QImage ChartGrainScene(TShotSession&) {
    test::TChartGrainLayout layout = test::BuildChartGrainLayout();
    return test::DrawChartGrainLayout(layout);
}

} // namespace quarvo::shots
