#include "charts/model/TQClass_QDChartParams.h"

#include "base/QuarvoTexts.h"
#include "charts/grain/TQ_QDChartGrain.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartDesign.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "charts/kinds/TQClass_QDChartTriangle.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "charts/timelines/TQClass_QDTimeLineChart.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "charts/timelines/TQClass_QDTimeLineYAxis.h"
#include "logs/TQClass_ValueAxisParams.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QDChartDrawSeries)
QUARVO_CLASS_IMPL(TQClass_QDChartParams)

void TQClass_QDChartDrawSeries::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QDChartSeries::Class(), 1, 1);
}

TQClass_QDChartSeries* TQClass_QDChartDrawSeries::Series() const {
    return GetObjectAs<TQClass_QDChartSeries>(1);
}

void TQClass_QDChartParams::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QDChartDrawSeries::Class(), 1);
    InitQuarvoClass(TQClass_QDChart::Class(), 2);
    InitQuarvoClass(TQClass_QDChartTemplate::Class(), 3);
    InitQuarvoClass(TQClass_QDTimeLineDrawSeries::Class(), 4);
    InitQuarvoClass(TQClass_QDChartDesign::Class(), 5);
}

QString TQClass_QDChartParams::GetUserClassName() const {
    return GetText(2494);
}

TQClass_QDChartDrawSeries* TQClass_QDChartParams::DrawSeries() const {
    return GetObjectAs<TQClass_QDChartDrawSeries>(1);
}

TQClass_QDChart* TQClass_QDChartParams::QDChart() const {
    return GetObjectAs<TQClass_QDChart>(2);
}

TQClass_QDChartTemplate* TQClass_QDChartParams::ChartTemplate() const {
    return GetObjectAs<TQClass_QDChartTemplate>(3);
}

TQClass_QDTimeLineDrawSeries* TQClass_QDChartParams::TimeLineDrawSeries() const {
    return GetObjectAs<TQClass_QDTimeLineDrawSeries>(4);
}

TQClass_QDChartDesign* TQClass_QDChartParams::ChartDesign() const {
    return GetObjectAs<TQClass_QDChartDesign>(5);
}

namespace {

// The value axis design points are measured against: the XY chart's axes, the grain chart's axes, and for a
// time line the left value axis as its y; none otherwise.
TQClass_ValueAxisParams* XYAxisParams(const TQClass_QDChartParams& AParams, bool AX) {
    const TQClass_QDChart* Chart = AParams.QDChart();
    if (!Chart) return nullptr;
    const TQClass_QDChartAxis* Axis = nullptr;
    switch (Chart->GetChartType()) {
    case TCTO_DiagrammTyp::gdtXY:
        if (const TQClass_QDChartXY* XY = Chart->XYChart()) Axis = AX ? XY->XAxis() : XY->YAxis();
        break;
    case TCTO_DiagrammTyp::gdtGrain:
        if (const TQClass_QDChartGrain* Grain = Chart->GrainChart()) Axis = AX ? Grain->GetXAxis() : Grain->GetYAxis();
        break;
    case TCTO_DiagrammTyp::gdtTimeLine:
        if (const TQClass_QDTimeLineChart* TimeLine = Chart->TimelineChart(); TimeLine && !AX)
            if (const TQClass_QDTimeLineYAxis* Left = TimeLine->LeftYAxis()) return Left->AxisParams();
        break;
    default:
        break;
    }
    return Axis ? Axis->AxisParams() : nullptr;
}

} // namespace

TQClass_ValueAxisParams* TQClass_QDChartParams::GetXValueAxisParams() const {
    return XYAxisParams(*this, true);
}

TQClass_ValueAxisParams* TQClass_QDChartParams::GetYValueAxisParams() const {
    return XYAxisParams(*this, false);
}

double TQClass_QDChartParams::GetDesignPolyPointNormX(double AValue) const {
    TQClass_ValueAxisParams* Axis = GetXValueAxisParams();
    return Axis ? Axis->NormiereEinzelWert(AValue) : 0;
}

double TQClass_QDChartParams::GetDesignPolyPointNormY(double AValue) const {
    TQClass_ValueAxisParams* Axis = GetYValueAxisParams();
    return Axis ? Axis->NormiereEinzelWert(AValue) : 0;
}

void TQClass_QDChartParams::CheckNormierePolyPoints(TQClass_PolyPoints* APoints) const {
    if (TQClass_ValueAxisParams* X = GetXValueAxisParams()) X->CheckNormierePolyPointsX(APoints);
    if (TQClass_ValueAxisParams* Y = GetYValueAxisParams()) Y->CheckNormierePolyPointsY(APoints);
}

} // namespace quarvo
