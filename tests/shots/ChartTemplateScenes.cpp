// A layout page with the templates of the four triangular diagrams: ternary, Piper, Durov and formation diagram.
#include "ShotScenes.h"

#include "charts/ChartTemplatesLayout.h"

namespace quarvo::shots {

QImage ChartTemplatesScene(TShotSession&) {
    test::TChartTemplatesLayout layout = test::BuildChartTemplatesLayout();
    return test::DrawChartTemplatesLayout(layout);
}

} // namespace quarvo::shots
