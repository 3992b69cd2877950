// Layout pages with diagrams: the templates of the four triangular diagrams (ternary, Piper, Durov and formation
// diagram), and an XY diagram with its series.
#include "ShotScenes.h"

#include "charts/ChartStatisticsLayout.h"
#include "charts/ChartTemplatesLayout.h"
#include "charts/ChartXYLayout.h"

namespace quarvo::shots {

QImage ChartTemplatesScene(TShotSession&) {
    test::TChartTemplatesLayout layout = test::BuildChartTemplatesLayout();
    return test::DrawChartTemplatesLayout(layout);
}

// An XY diagram of two series computed through a loader of fixed rows: axes with ticks, grid and titles, a
// connected and labelled serie of red dots (one point beyond the x axis is left out) and one of blue rings.
QImage ChartXYScene(TShotSession&) {
    test::TChartXYLayout layout = test::BuildChartXYLayout();
    return test::DrawChartXYLayout(layout);
}

// A histogram of 25 values with its count axis, and a box plot of 21 values with one outlier.
QImage ChartHistogramScene(TShotSession&) {
    test::TChartStatisticsLayout layout = test::BuildChartStatisticsLayout(TCTO_DiagrammTyp::gdtHistogram);
    return test::DrawChartStatisticsLayout(layout);
}

QImage ChartBoxplotScene(TShotSession&) {
    test::TChartStatisticsLayout layout = test::BuildChartStatisticsLayout(TCTO_DiagrammTyp::gdtBoxplot);
    return test::DrawChartStatisticsLayout(layout);
}

// A Schoeller diagram of two water samples over calcium, magnesium, sodium and chloride.
QImage ChartSchoellerScene(TShotSession&) {
    test::TChartStatisticsLayout layout = test::BuildChartStatisticsLayout(TCTO_DiagrammTyp::gdtSchoeller);
    return test::DrawChartStatisticsLayout(layout);
}

// The Durov diagram 2020 with both extensions and one sample shown in the square, the triangles and the extensions.
QImage ChartDurov2020Scene(TShotSession&) {
    test::TChartStatisticsLayout layout = test::BuildChartStatisticsLayout(TCTO_DiagrammTyp::gdtDurovN);
    return test::DrawChartStatisticsLayout(layout);
}

} // namespace quarvo::shots
