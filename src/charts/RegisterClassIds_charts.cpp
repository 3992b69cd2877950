#include "charts/RegisterClassIds_charts.h"

#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartCircle.h"
#include "charts/kinds/TQClass_QDChartDesign.h"
#include "charts/kinds/TQClass_QDChartDurovN.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartSchoeller.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "charts/kinds/TQClass_QDChartTriangle.h"
#include "charts/kinds/TQClass_SingleChartParams.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "charts/timelines/TQClass_CurveVisualResult.h"
#include "charts/timelines/TQClass_QDTimeAxisRange.h"
#include "charts/timelines/TQClass_QDTimeAxisText.h"
#include "charts/timelines/TQClass_QDTimeLineYAxis.h"
#include "charts/timelines/TQClass_RegressionMesValueEvents.h"
#include "charts/timelines/TQClass_RegressionSettings.h"
#include "core/QuarvoFrameKeys.h"
#include "core/TQ_ClassRegistry.h"

namespace quarvo {

void RegisterClassIds_charts() {
    // the building blocks of the chart definitions
    RegisterQuarvoClass(TQClass_QDChartParameter::Class(), TQClass_QDChartParameter::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartAxis::Class(), TQClass_QDChartAxis::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartParameters::Class(), TQClass_QDChartParameters::ClassNumber);
    RegisterQuarvoClass(TQClass_ChartParameterOptions_Boxplot::Class(),
                        TQClass_ChartParameterOptions_Boxplot::ClassNumber);
    RegisterQuarvoClass(TQClass_ValueParam::Class(), TQClass_ValueParam::ClassNumber);
    for (TQ_QuarvoClass key : {TQFrame_XYChartXAxis::Class(), TQFrame_StiffChartXAxis::Class()})
        RegisterFrameKeyClass(key);
    // the ternary, XY and classification charts and the Durov diagram 2020
    RegisterQuarvoClass(TQClass_QDChartTriangle::Class(), TQClass_QDChartTriangle::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartXY::Class(), TQClass_QDChartXY::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartPiper::Class(), TQClass_QDChartPiper::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartDurov::Class(), TQClass_QDChartDurov::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartGenese::Class(), TQClass_QDChartGenese::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartDurovExt::Class(), TQClass_QDChartDurovExt::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartTriangleDurov::Class(), TQClass_QDChartTriangleDurov::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartDurovN::Class(), TQClass_QDChartDurovN::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartDurovXYBottom::Class(), TQClass_QDChartDurovXYBottom::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartDurovXYRight::Class(), TQClass_QDChartDurovXYRight::ClassNumber);
    // the template, point labels and connection line, and the design of a chart
    RegisterQuarvoClass(TQClass_QDChartTemplate::Class(), TQClass_QDChartTemplate::ClassNumber);
    RegisterQuarvoClass(TQClass_TextDrawOption::Class(), TQClass_TextDrawOption::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartPointLabel::Class(), TQClass_QDChartPointLabel::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartLineConnection::Class(), TQClass_QDChartLineConnection::ClassNumber);
    RegisterQuarvoClass(TQClass_UserPolyLines::Class(), TQClass_UserPolyLines::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartDesign::Class(), TQClass_QDChartDesign::ClassNumber);
    RegisterQuarvoClass(TQClass_UserText::Class(), TQClass_UserText::ClassNumber);
    RegisterQuarvoClass(TQClass_UserTexts::Class(), TQClass_UserTexts::ClassNumber);
    RegisterQuarvoClass(TQClass_UserSymbol::Class(), TQClass_UserSymbol::ClassNumber);
    RegisterQuarvoClass(TQClass_UserSymbols::Class(), TQClass_UserSymbols::ClassNumber);
    // the Schoeller diagram, the parameters of the single charts and the rows of a Stiff diagram
    RegisterQuarvoClass(TQClass_SingleChartParam::Class(), TQClass_SingleChartParam::ClassNumber);
    RegisterQuarvoClass(TQClass_SingleChartParams::Class(), TQClass_SingleChartParams::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartTemplateSingleCharts::Class(), TQClass_QDChartTemplateSingleCharts::ClassNumber);
    RegisterQuarvoClass(TQClass_SchoellerChartParam::Class(), TQClass_SchoellerChartParam::ClassNumber);
    RegisterQuarvoClass(TQClass_SchoellerChartParams::Class(), TQClass_SchoellerChartParams::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartSchoeller::Class(), TQClass_QDChartSchoeller::ClassNumber);
    RegisterQuarvoClass(TQClass_ChartParamsList::Class(), TQClass_ChartParamsList::ClassNumber);
    RegisterQuarvoClass(TQClass_ChartParamsLists::Class(), TQClass_ChartParamsLists::ClassNumber);
    // the circle chart
    RegisterQuarvoClass(TQClass_QDChartAxisCircle::Class(), TQClass_QDChartAxisCircle::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartCircle::Class(), TQClass_QDChartCircle::ClassNumber);
    // the chart container, its parameters and series, and the diagram element
    RegisterQuarvoClass(TQClass_QDChart::Class(), TQClass_QDChart::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartParams::Class(), TQClass_QDChartParams::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartDrawSeries::Class(), TQClass_QDChartDrawSeries::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartSeries::Class(), TQClass_QDChartSeries::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartSerie::Class(), TQClass_QDChartSerie::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartDataSource::Class(), TQClass_QDChartDataSource::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartXYSeriesParameters::Class(), TQClass_QDChartXYSeriesParameters::ClassNumber);
    RegisterQuarvoClass(TQClass_DrawQDChart::Class(), TQClass_DrawQDChart::ClassNumber);
    // the time axis's range, scale and texts, and the value axes of a time-line chart
    RegisterQuarvoClass(TQClass_QDTimeAxisRange::Class(), TQClass_QDTimeAxisRange::ClassNumber);
    RegisterQuarvoClass(TQClass_QDTimeAxisScale::Class(), TQClass_QDTimeAxisScale::ClassNumber);
    RegisterQuarvoClass(TQClass_QDTimeAxisText::Class(), TQClass_QDTimeAxisText::ClassNumber);
    RegisterQuarvoClass(TQClass_QDTimeLineYAxis::Class(), TQClass_QDTimeLineYAxis::ClassNumber);
    for (TQ_QuarvoClass key : {TQFrame_TimeRangeAxisSum::Class(), TQFrame_StiffTimeRange::Class()})
        RegisterFrameKeyClass(key);
    // the measurement-value events, the test settings and the excluded time slots of regressions
    RegisterQuarvoClass(TQClass_EventFieldAction::Class(), TQClass_EventFieldAction::ClassNumber);
    RegisterQuarvoClass(TQClass_EventFieldActions::Class(), TQClass_EventFieldActions::ClassNumber);
    RegisterQuarvoClass(TQClass_RegressionMesValueEvent::Class(), TQClass_RegressionMesValueEvent::ClassNumber);
    RegisterQuarvoClass(TQClass_RegressionMesValueEvents::Class(), TQClass_RegressionMesValueEvents::ClassNumber);
    RegisterQuarvoClass(TQClass_RegressionTTestSettings::Class(), TQClass_RegressionTTestSettings::ClassNumber);
    RegisterQuarvoClass(TQClass_RegressionChiTestSettings::Class(), TQClass_RegressionChiTestSettings::ClassNumber);
    RegisterQuarvoClass(TQClass_RegressionFTestSettings::Class(), TQClass_RegressionFTestSettings::ClassNumber);
    RegisterQuarvoClass(TQClass_Regression_ExcludeTimeSlot::Class(), TQClass_Regression_ExcludeTimeSlot::ClassNumber);
    RegisterQuarvoClass(TQClass_Regression_ExcludeTimeSlots::Class(), TQClass_Regression_ExcludeTimeSlots::ClassNumber);
    RegisterQuarvoClass(TQClass_Regression_ExcludeSettings::Class(), TQClass_Regression_ExcludeSettings::ClassNumber);
    // the bands of trend lines, regressions and generators
    RegisterQuarvoClass(TQClass_CurveVisualResult::Class(), TQClass_CurveVisualResult::ClassNumber);
    RegisterQuarvoClass(TQClass_CurveVisualResults::Class(), TQClass_CurveVisualResults::ClassNumber);
}

} // namespace quarvo
