/*
 * Keeps one settings child per declared chart kind and picks the one that belongs to the stored
 * kind. InitProperties sets the children up under fixed numbers whatever the kind is, and each
 * accessor fetches its child by the same number. KindSettings translates the stored kind into a
 * child, and the tree nodes are built from its answer. Because the XY settings are present for
 * other kinds too, the XY queries test the stored kind along with the settings.
 */
#include "charts/model/TQClass_QDChart.h"

#include "base/QuarvoTexts.h"
#include "charts/grain/TQ_QDChartGrain.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartCircle.h"
#include "charts/kinds/TQClass_QDChartDurovN.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartRose.h"
#include "charts/kinds/TQClass_QDChartSchoeller.h"
#include "charts/kinds/TQClass_QDChartStatistics.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "charts/kinds/TQClass_QDChartTriangle.h"
#include "charts/kinds/TQClass_QDSingleCharts.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartStiff.h"
#include "charts/timelines/TQClass_QDTimeLineChart.h"
#include "core/TQ_Property.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QDChart)

void TQClass_QDChart::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetChartType(TCTO_DiagrammTyp::gdtTimeLine);
    // From here on the number is the link between a child and its accessor. Number 11 is left
    // free, and closing the gap would move the later children away from the numbers their
    // accessors use.
    InitQuarvoClass(TQClass_QDChartTriangle::Class(), 2);
    InitQuarvoClass(TQClass_QDChartXY::Class(), 3);
    InitQuarvoClass(TQClass_QDChartPiper::Class(), 4);
    InitQuarvoClass(TQClass_QDChartDurov::Class(), 5);
    InitQuarvoClass(TQClass_QDChartGenese::Class(), 6);
    InitQuarvoClass(TQClass_QDTimeLineChart::Class(), 7);
    InitQuarvoClass(TQClass_QDSingleCharts::Class(), 8);
    InitQuarvoClass(TQClass_QDChartGrain::Class(), 9);
    InitQuarvoClass(TQClass_QDChartSchoeller::Class(), 10);
    InitQuarvoClass(TQClass_QDChartCircle::Class(), 12);
    InitQuarvoClass(TQClass_QDChartStiff::Class(), 13);
    InitQuarvoClass(TQClass_QDChartBoxplot::Class(), 14);
    InitQuarvoClass(TQClass_QDChartHistogram::Class(), 15);
    InitQuarvoClass(TQClass_QDChartDurovN::Class(), 16);
}

QString TQClass_QDChart::GetUserClassName() const {
    return GetText(6434);
}

void TQClass_QDChart::TreeViewUI_CreateChildNodes() {
    // The template shown below the settings belongs to the enclosing chart parameters and not to
    // the chart, so they are looked up first. A chart that sits elsewhere finds none and gets no
    // child nodes.
    const auto* Params = GetParentClass<TQClass_QDChartParams>();
    TQ_Quarvo* Settings = KindSettings();
    if (!Params || !Settings) return;
    TreeViewUI_AddChildClass(Settings);
    // Called on the settings object and not on the chart, which puts the template one level
    // deeper, below the settings node.
    if (GetChartType() != TCTO_DiagrammTyp::gdtSingleCharts)
        Settings->TreeViewUI_AddChildClass(Params->ChartTemplate());
}

TQ_Quarvo* TQClass_QDChart::KindSettings() const {
    using enum TCTO_DiagrammTyp;
    // GetChartType casts the stored byte without a range check, so the default branch also catches
    // numbers that name no kind. A new kind needs a case here as well as a child in
    // InitProperties; otherwise it ends up without settings. Callers have to expect null.
    switch (GetChartType()) {
    case gdtTri:
        return Triangle();
    case gdtXY:
        return XYChart();
    case gdtTimeLine:
        return TimeLineChart();
    case gdtGeneseBbg:
        return GeneseChart();
    case gdtPiper:
        return PiperChart();
    case gdtDurov:
        return DurovChart();
    case gdtSingleCharts:
        return SingleCharts();
    case gdtGrain:
        return GrainChart();
    case gdtSchoeller:
        return SchoellerChart();
    case gdtCircle:
        return CircleChart();
    case gdtStiff:
        return StiffChart();
    case gdtBoxplot:
        return Boxplot();
    case gdtHistogram:
        return Histogram();
    case gdtDurovN:
        return DurovN();
    case gdtUnknown:
    case gdtRose: // no settings child: item 11 is not declared
    default:
        return nullptr;
    }
}

TQClass_QDChartTriangle* TQClass_QDChart::Triangle() const {
    // The number has to match the one in InitProperties, here and in the accessors below. They
    // look at the slot only and not at the stored kind, so they also give the settings of kinds
    // that are not selected.
    return GetObjectAs<TQClass_QDChartTriangle>(2);
}

TQClass_QDChartXY* TQClass_QDChart::XYChart() const {
    return GetObjectAs<TQClass_QDChartXY>(3);
}

TQClass_QDChartPiper* TQClass_QDChart::PiperChart() const {
    return GetObjectAs<TQClass_QDChartPiper>(4);
}

TQClass_QDChartDurov* TQClass_QDChart::DurovChart() const {
    return GetObjectAs<TQClass_QDChartDurov>(5);
}

TQClass_QDChartGenese* TQClass_QDChart::GeneseChart() const {
    return GetObjectAs<TQClass_QDChartGenese>(6);
}

TQClass_QDSingleCharts* TQClass_QDChart::SingleCharts() const {
    return GetObjectAs<TQClass_QDSingleCharts>(8);
}

TQClass_QDChartGrain* TQClass_QDChart::GrainChart() const {
    return GetObjectAs<TQClass_QDChartGrain>(9);
}

TQClass_QDTimeLineChart* TQClass_QDChart::TimeLineChart() const {
    return GetObjectAs<TQClass_QDTimeLineChart>(7);
}

TQClass_QDChartSchoeller* TQClass_QDChart::SchoellerChart() const {
    return GetObjectAs<TQClass_QDChartSchoeller>(10);
}

TQClass_QDChartRose* TQClass_QDChart::RoseChart() const {
    return GetObjectAs<TQClass_QDChartRose>(11);
}

TQClass_QDChartBoxplot* TQClass_QDChart::Boxplot() const {
    return GetObjectAs<TQClass_QDChartBoxplot>(14);
}

TQClass_QDChartHistogram* TQClass_QDChart::Histogram() const {
    return GetObjectAs<TQClass_QDChartHistogram>(15);
}

TQClass_QDChartCircle* TQClass_QDChart::CircleChart() const {
    return GetObjectAs<TQClass_QDChartCircle>(12);
}

TQClass_QDChartStiff* TQClass_QDChart::StiffChart() const {
    return GetObjectAs<TQClass_QDChartStiff>(13);
}

TQClass_QDChartDurovN* TQClass_QDChart::DurovN() const {
    return GetObjectAs<TQClass_QDChartDurovN>(16);
}

bool TQClass_QDChart::IsDataSeqXYChart() const {
    const TQClass_QDChartXY* XY = XYChart();
    // The XY settings outlive a change of kind. Without the test of the kind, a chart switched
    // from XY to Piper would still answer true as long as its XY axes are set to data sequences.
    return GetChartType() == TCTO_DiagrammTyp::gdtXY && XY && XY->UseDataSequenceData();
}

bool TQClass_QDChart::IsDynamicMeasurementDataXYChart() const {
    const TQClass_QDChartXY* XY = XYChart();
    return GetChartType() == TCTO_DiagrammTyp::gdtXY && XY && XY->UseDynamicMeasurementData();
}

bool TQClass_QDChart::IsXYCategoriesChart() const {
    const TQClass_QDChartXY* XY = XYChart();
    // Each step passes a null on to the next, so a missing XY child, axis or parameter ends as a
    // null Parameter and the result is false.
    const TQClass_QDChartAxis* X = XY ? XY->XAxis() : nullptr;
    const TQClass_QDChartParameter* Parameter = X ? X->ChartParameter() : nullptr;
    return GetChartType() == TCTO_DiagrammTyp::gdtXY && Parameter && Parameter->RecordsBuildXCategories();
}

bool TQClass_QDChart::IsXYCategoriesDistanceChart() const {
    // Has to come first: a true result proves that the XY child, its x axis and the axis parameter
    // exist, and the next line uses all three without testing them again.
    if (!IsXYCategoriesChart()) return false;
    return !XYChart()->XAxis()->ChartParameter()->DistanceFormula().isEmpty();
}

} // namespace quarvo
