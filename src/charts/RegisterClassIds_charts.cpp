/*
 * Enters the classes of charts, time lines and grain-size analyses in the class registry and
 * attaches the callbacks through which this area takes part in the first start. One function does
 * both, in a straight run of calls that pass nothing to one another. Classes go in by two routes:
 * with their own number through RegisterQuarvoClass, or as frame keys by the class alone. For the
 * callbacks only addresses are stored here; the demo layouts and queries are written later, when
 * the hooks run. Static flags keep callbacks from being appended twice, while the registrations
 * are repeated on every call.
 */
#include "charts/RegisterClassIds_charts.h"

#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/grain/TQ_GrainAddon.h"
#include "charts/grain/TQ_GrainAlluviumAnalysis.h"
#include "charts/grain/TQ_GrainCalcs.h"
#include "charts/grain/TQ_GrainCalculation.h"
#include "charts/grain/TQ_GrainChartSetup.h"
#include "charts/grain/TQ_GrainConfAreometers.h"
#include "charts/grain/TQ_GrainConfFilterSets.h"
#include "charts/grain/TQ_GrainConfIdents.h"
#include "charts/grain/TQ_GrainConfiguration.h"
#include "charts/grain/TQ_GrainFilterAnalysis.h"
#include "charts/grain/TQ_GrainMain.h"
#include "charts/grain/TQ_QDChartGrain.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartCircle.h"
#include "charts/kinds/TQClass_QDChartDesign.h"
#include "charts/kinds/TQClass_QDChartDurovN.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartRose.h"
#include "charts/kinds/TQClass_QDChartSchoeller.h"
#include "charts/kinds/TQClass_QDChartStatistics.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "charts/kinds/TQClass_QDChartTriangle.h"
#include "charts/kinds/TQClass_QDSingleCharts.h"
#include "charts/kinds/TQClass_SingleChartParams.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "charts/model/TQClass_QDChartStiff.h"
#include "charts/quickview/TQClass_QVC_Charts.h"
#include "charts/timelines/TQClass_CurveVisualResult.h"
#include "charts/timelines/TQClass_QDTimeAxisRange.h"
#include "charts/timelines/TQClass_QDTimeAxisText.h"
#include "charts/timelines/TQClass_QDTimeLineCalcLines.h"
#include "charts/timelines/TQClass_QDTimeLineChart.h"
#include "charts/timelines/TQClass_QDTimeLineGenerator.h"
#include "charts/timelines/TQClass_QDTimeLineRegression.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "charts/timelines/TQClass_QDTimeLineYAxis.h"
#include "charts/timelines/TQClass_RegressionMesValueEvents.h"
#include "charts/timelines/TQClass_RegressionSettings.h"
#include "charts/timelines/TQClass_TimeLineSourceLink.h"
#include "charts/ChartDemoLayouts.h"
#include "charts/DemoFavouredLayouts.h"
#include "core/QuarvoFrameKeys.h"
#include "core/TQ_ClassRegistry.h"
#include "shell/QuarvoInstallation.h"

namespace quarvo {

// There is no branch, result or error handling here, so an exception from one call leaves the
// later classes unregistered and the callbacks at the end unattached. A new chart class needs its
// header included above and a row below. The compiler reports a forgotten header but not a
// forgotten row, since nothing else in this function depends on the row.
void RegisterClassIds_charts() {
    // the building blocks of the chart definitions
    RegisterQuarvoClass(TQClass_QDChartParameter::Class(), TQClass_QDChartParameter::ClassNumber);
    // Both arguments must name the same class. The compiler cannot check this: the Class() of one
    // class beside the ClassNumber of another compiles just as well and would enter the first
    // under the number of the second. Take care of both halves when copying a row.
    RegisterQuarvoClass(TQClass_QDChartAxis::Class(), TQClass_QDChartAxis::ClassNumber);
    // TQClass_QDChartParameters is not TQClass_QDChartParams, which is registered with the chart
    // container further down. Both rows are needed, and a search for one spelling does not find
    // the other.
    RegisterQuarvoClass(TQClass_QDChartParameters::Class(), TQClass_QDChartParameters::ClassNumber);
    RegisterQuarvoClass(TQClass_ChartParameterOptions_Boxplot::Class(),
                        TQClass_ChartParameterOptions_Boxplot::ClassNumber);
    RegisterQuarvoClass(TQClass_ValueParam::Class(), TQClass_ValueParam::ClassNumber);
    // Frame keys are registered by their class alone, so no ClassNumber is read from them. The
    // braces form an initializer list, whose elements must all have the same type; a further key
    // is added inside the braces and needs no call of its own.
    for (TQ_QuarvoClass key : {TQFrame_XYChartXAxis::Class(), TQFrame_StiffChartXAxis::Class()})
        RegisterFrameKeyClass(key);
    // the ternary, XY and classification charts and the Durov diagram 2020
    RegisterQuarvoClass(TQClass_QDChartTriangle::Class(), TQClass_QDChartTriangle::ClassNumber);
    // ClassNumber is looked up by the ordinary C++ rules. If a class derives from another
    // registered class and declares no number of its own, this expression silently finds the
    // number of the base, and two classes are passed with one number. A new derived class
    // therefore has to declare its own.
    RegisterQuarvoClass(TQClass_QDChartXY::Class(), TQClass_QDChartXY::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartPiper::Class(), TQClass_QDChartPiper::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartDurov::Class(), TQClass_QDChartDurov::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartGenese::Class(), TQClass_QDChartGenese::ClassNumber);
    // Six classes carry Durov in their names: Durov, DurovExt, TriangleDurov, DurovN,
    // DurovXYBottom and DurovXYRight. Each has its own row, and no row covers another, so a change
    // to one of the diagrams may touch several of these lines.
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
    // The singular and the plural name are two classes, each with its own number, and registering
    // one does not register the other. The same holds for the symbols below and for the other
    // singular and plural pairs in this function. A wrong final letter still compiles and would
    // register one class twice and the other not at all.
    RegisterQuarvoClass(TQClass_UserTexts::Class(), TQClass_UserTexts::ClassNumber);
    RegisterQuarvoClass(TQClass_UserSymbol::Class(), TQClass_UserSymbol::ClassNumber);
    RegisterQuarvoClass(TQClass_UserSymbols::Class(), TQClass_UserSymbols::ClassNumber);
    // the Schoeller diagram, the parameters of the single charts and the rows of a Stiff diagram
    RegisterQuarvoClass(TQClass_SingleChartParam::Class(), TQClass_SingleChartParam::ClassNumber);
    RegisterQuarvoClass(TQClass_SingleChartParams::Class(), TQClass_SingleChartParams::ClassNumber);
    // This is a class of its own beside TQClass_QDChartTemplate, which is registered with the
    // chart design above. The longer name begins with the shorter one, so a text search for the
    // plain template also stops here.
    RegisterQuarvoClass(TQClass_QDChartTemplateSingleCharts::Class(), TQClass_QDChartTemplateSingleCharts::ClassNumber);
    RegisterQuarvoClass(TQClass_QDSingleCharts::Class(), TQClass_QDSingleCharts::ClassNumber);
    RegisterQuarvoClass(TQClass_SchoellerChartParam::Class(), TQClass_SchoellerChartParam::ClassNumber);
    RegisterQuarvoClass(TQClass_SchoellerChartParams::Class(), TQClass_SchoellerChartParams::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartSchoeller::Class(), TQClass_QDChartSchoeller::ClassNumber);
    RegisterQuarvoClass(TQClass_ChartParamsList::Class(), TQClass_ChartParamsList::ClassNumber);
    // Only the final letter tells this row from the one before it, and it has to agree in both
    // arguments. With ChartParamsLists on the left and ChartParamsList on the right the code would
    // still compile.
    RegisterQuarvoClass(TQClass_ChartParamsLists::Class(), TQClass_ChartParamsLists::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartStiff::Class(), TQClass_QDChartStiff::ClassNumber);
    // the statistical charts
    RegisterQuarvoClass(TQClass_XAxisHistogram::Class(), TQClass_XAxisHistogram::ClassNumber);
    // The histogram and the box plot take three rows each: an X axis class, a Y axis class and the
    // chart class. The circle chart below has a single axis class. A chart that brings axis
    // classes of its own needs a row for each of them, not just one for the chart.
    RegisterQuarvoClass(TQClass_YAxisHistogram::Class(), TQClass_YAxisHistogram::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartHistogram::Class(), TQClass_QDChartHistogram::ClassNumber);
    RegisterQuarvoClass(TQClass_XAxisBoxplot::Class(), TQClass_XAxisBoxplot::ClassNumber);
    RegisterQuarvoClass(TQClass_YAxisBoxplot::Class(), TQClass_YAxisBoxplot::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartBoxplot::Class(), TQClass_QDChartBoxplot::ClassNumber);
    // the circle chart
    RegisterQuarvoClass(TQClass_QDChartAxisCircle::Class(), TQClass_QDChartAxisCircle::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartCircle::Class(), TQClass_QDChartCircle::ClassNumber);
    // the rose chart and the legend of its value classes
    RegisterQuarvoClass(TQClass_Chart_ValueLegend::Class(), TQClass_Chart_ValueLegend::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartRose::Class(), TQClass_QDChartRose::ClassNumber);
    // the chart container, its parameters and series, and the diagram element
    RegisterQuarvoClass(TQClass_QDChart::Class(), TQClass_QDChart::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartParams::Class(), TQClass_QDChartParams::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartDrawSeries::Class(), TQClass_QDChartDrawSeries::ClassNumber);
    // DrawSeries, Series and Serie are three separate classes here, and the time-line block below
    // has the same three with QDTimeLine in their names. The two families are registered
    // independently, so a class added to one of them is not thereby known for the other.
    RegisterQuarvoClass(TQClass_QDChartSeries::Class(), TQClass_QDChartSeries::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartSerie::Class(), TQClass_QDChartSerie::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartDataSource::Class(), TQClass_QDChartDataSource::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartXYSeriesParameters::Class(), TQClass_QDChartXYSeriesParameters::ClassNumber);
    RegisterQuarvoClass(TQClass_DrawQDChart::Class(), TQClass_DrawQDChart::ClassNumber);
    // The prefix of the name makes no difference to this route: a TQHint_ class and a TQFrame_
    // class go through the same call, again without a number.
    for (TQ_QuarvoClass key : {TQHint_Protokoll::Class(), TQFrame_DataScourceGrain::Class()})
        RegisterFrameKeyClass(key);
    // the time axis's range, scale and texts, and the value axes of a time-line chart
    RegisterQuarvoClass(TQClass_QDTimeAxisRange::Class(), TQClass_QDTimeAxisRange::ClassNumber);
    RegisterQuarvoClass(TQClass_QDTimeAxisScale::Class(), TQClass_QDTimeAxisScale::ClassNumber);
    RegisterQuarvoClass(TQClass_QDTimeAxisText::Class(), TQClass_QDTimeAxisText::ClassNumber);
    RegisterQuarvoClass(TQClass_QDTimeLineYAxis::Class(), TQClass_QDTimeLineYAxis::ClassNumber);
    RegisterQuarvoClass(TQClass_QDTimeLineAxis::Class(), TQClass_QDTimeLineAxis::ClassNumber);
    RegisterQuarvoClass(TQClass_QDTimeLineChart::Class(), TQClass_QDTimeLineChart::ClassNumber);
    for (TQ_QuarvoClass key : {TQFrame_TimeRangeAxisSum::Class(), TQFrame_StiffTimeRange::Class()})
        RegisterFrameKeyClass(key);
    // the measurement-value events, the test settings and the excluded time slots of regressions
    RegisterQuarvoClass(TQClass_EventFieldAction::Class(), TQClass_EventFieldAction::ClassNumber);
    RegisterQuarvoClass(TQClass_EventFieldActions::Class(), TQClass_EventFieldActions::ClassNumber);
    RegisterQuarvoClass(TQClass_RegressionMesValueEvent::Class(), TQClass_RegressionMesValueEvent::ClassNumber);
    RegisterQuarvoClass(TQClass_RegressionMesValueEvents::Class(), TQClass_RegressionMesValueEvents::ClassNumber);
    // The T, chi and F tests have a settings class each instead of one class with a kind, so the
    // settings of another test in the same style would need their own row and number.
    RegisterQuarvoClass(TQClass_RegressionTTestSettings::Class(), TQClass_RegressionTTestSettings::ClassNumber);
    RegisterQuarvoClass(TQClass_RegressionChiTestSettings::Class(), TQClass_RegressionChiTestSettings::ClassNumber);
    RegisterQuarvoClass(TQClass_RegressionFTestSettings::Class(), TQClass_RegressionFTestSettings::ClassNumber);
    RegisterQuarvoClass(TQClass_Regression_ExcludeTimeSlot::Class(), TQClass_Regression_ExcludeTimeSlot::ClassNumber);
    RegisterQuarvoClass(TQClass_Regression_ExcludeTimeSlots::Class(), TQClass_Regression_ExcludeTimeSlots::ClassNumber);
    RegisterQuarvoClass(TQClass_Regression_ExcludeSettings::Class(), TQClass_Regression_ExcludeSettings::ClassNumber);
    // the time-line series
    RegisterQuarvoClass(TQClass_QDMesFrequency::Class(), TQClass_QDMesFrequency::ClassNumber);
    RegisterQuarvoClass(TQClass_QDTimeLineDataSource::Class(), TQClass_QDTimeLineDataSource::ClassNumber);
    RegisterQuarvoClass(TQClass_QDTimeLineCalculation::Class(), TQClass_QDTimeLineCalculation::ClassNumber);
    RegisterQuarvoClass(TQClass_QDTimeLineGraphic::Class(), TQClass_QDTimeLineGraphic::ClassNumber);
    RegisterQuarvoClass(TQClass_QDTimeLineStackGraphic::Class(), TQClass_QDTimeLineStackGraphic::ClassNumber);
    RegisterQuarvoClass(TQClass_QDTimeLineSerieTimeRange::Class(), TQClass_QDTimeLineSerieTimeRange::ClassNumber);
    // TQClass_QDTimeLineCheckedFixedLine, the last row of this block, is a different class with
    // its own number. The two stand far apart, so look at both when the fixed lines change.
    RegisterQuarvoClass(TQClass_QDTimeLineFixedLine::Class(), TQClass_QDTimeLineFixedLine::ClassNumber);
    RegisterQuarvoClass(TQClass_QDTimeLineAggregation::Class(), TQClass_QDTimeLineAggregation::ClassNumber);
    RegisterQuarvoClass(TQClass_QDTimeLineSeries::Class(), TQClass_QDTimeLineSeries::ClassNumber);
    RegisterQuarvoClass(TQClass_QDTimeLineDrawSeries::Class(), TQClass_QDTimeLineDrawSeries::ClassNumber);
    RegisterQuarvoClass(TQClass_QDTimeLineSerie::Class(), TQClass_QDTimeLineSerie::ClassNumber);
    RegisterQuarvoClass(TQClass_TimeLineSourceLink::Class(), TQClass_TimeLineSourceLink::ClassNumber);
    RegisterQuarvoClass(TQClass_TimeLineSourceLinks::Class(), TQClass_TimeLineSourceLinks::ClassNumber);
    RegisterQuarvoClass(TQClass_QDTimeLineRegression::Class(), TQClass_QDTimeLineRegression::ClassNumber);
    RegisterQuarvoClass(TQClass_RegressionTextResult::Class(), TQClass_RegressionTextResult::ClassNumber);
    RegisterQuarvoClass(TQClass_RegressionTextResults::Class(), TQClass_RegressionTextResults::ClassNumber);
    RegisterQuarvoClass(TQClass_RegressionLogOptions::Class(), TQClass_RegressionLogOptions::ClassNumber);
    RegisterQuarvoClass(TQClass_RegressionWarning::Class(), TQClass_RegressionWarning::ClassNumber);
    RegisterQuarvoClass(TQClass_RegressionWarningList::Class(), TQClass_RegressionWarningList::ClassNumber);
    RegisterQuarvoClass(TQClass_SDL_Matrix::Class(), TQClass_SDL_Matrix::ClassNumber);
    RegisterQuarvoClass(TQClass_SDL_Vector::Class(), TQClass_SDL_Vector::ClassNumber);
    RegisterQuarvoClass(TQClass_QDTimeLineSpecial::Class(), TQClass_QDTimeLineSpecial::ClassNumber);
    RegisterQuarvoClass(TQClass_QDTimeLineSpecials::Class(), TQClass_QDTimeLineSpecials::ClassNumber);
    RegisterQuarvoClass(TQClass_QDTimeLineGenerator::Class(), TQClass_QDTimeLineGenerator::ClassNumber);
    RegisterQuarvoClass(TQClass_QDTimeLineCheckedFixedLine::Class(), TQClass_QDTimeLineCheckedFixedLine::ClassNumber);
    // the quick-view configuration of charts
    RegisterQuarvoClass(TQClass_QVC_TimeLineAxisRange::Class(), TQClass_QVC_TimeLineAxisRange::ClassNumber);
    RegisterQuarvoClass(TQClass_QVC_TimeLineStartRelative::Class(), TQClass_QVC_TimeLineStartRelative::ClassNumber);
    // The classes named as bases, this one and TQClass_QVC_AxisRangeBase, are registered under
    // their own numbers just like the specific ones. Their rows do not stand in for the X, Y, left
    // and right classes that follow.
    RegisterQuarvoClass(TQClass_QVC_AxisParamBase::Class(), TQClass_QVC_AxisParamBase::ClassNumber);
    RegisterQuarvoClass(TQClass_QVC_TimeLineLeftAxisParam::Class(), TQClass_QVC_TimeLineLeftAxisParam::ClassNumber);
    RegisterQuarvoClass(TQClass_QVC_TimeLineRightAxisParam::Class(), TQClass_QVC_TimeLineRightAxisParam::ClassNumber);
    RegisterQuarvoClass(TQClass_QVC_XAxisParam::Class(), TQClass_QVC_XAxisParam::ClassNumber);
    RegisterQuarvoClass(TQClass_QVC_YAxisParam::Class(), TQClass_QVC_YAxisParam::ClassNumber);
    RegisterQuarvoClass(TQClass_QVC_AxisRangeBase::Class(), TQClass_QVC_AxisRangeBase::ClassNumber);
    RegisterQuarvoClass(TQClass_QVC_XAxisRange::Class(), TQClass_QVC_XAxisRange::ClassNumber);
    RegisterQuarvoClass(TQClass_QVC_YAxisRange::Class(), TQClass_QVC_YAxisRange::ClassNumber);
    RegisterQuarvoClass(TQClass_QVC_AxisScale::Class(), TQClass_QVC_AxisScale::ClassNumber);
    RegisterQuarvoClass(TQClass_QVC_XAxisScale::Class(), TQClass_QVC_XAxisScale::ClassNumber);
    RegisterQuarvoClass(TQClass_QVC_YAxisScale::Class(), TQClass_QVC_YAxisScale::ClassNumber);
    // The left and the right value axis have separate classes for the scale, as they have for the
    // parameters above. The side is the last word of the name here but stands before AxisParam
    // there, so a search for LeftAxis misses this row.
    RegisterQuarvoClass(TQClass_QVC_TimeLineYAxisScaleLeft::Class(), TQClass_QVC_TimeLineYAxisScaleLeft::ClassNumber);
    RegisterQuarvoClass(TQClass_QVC_TimeLineYAxisScaleRight::Class(), TQClass_QVC_TimeLineYAxisScaleRight::ClassNumber);
    RegisterQuarvoClass(TQClass_QVC_TimeLineTimeAxisScale::Class(), TQClass_QVC_TimeLineTimeAxisScale::ClassNumber);
    RegisterQuarvoClass(TQClass_QVC_TimeLine_Wizzard::Class(), TQClass_QVC_TimeLine_Wizzard::ClassNumber);
    // the bands of trend lines, regressions and generators
    RegisterQuarvoClass(TQClass_CurveVisualResult::Class(), TQClass_CurveVisualResult::ClassNumber);
    RegisterQuarvoClass(TQClass_CurveVisualResults::Class(), TQClass_CurveVisualResults::ClassNumber);
    // the grain-size configuration and its start-up slots
    RegisterQuarvoClass(TQClass_GrainConfiguration::Class(), TQClass_GrainConfiguration::ClassNumber);
    RegisterQuarvoClass(TQClass_GrainConfFilters::Class(), TQClass_GrainConfFilters::ClassNumber);
    RegisterQuarvoClass(TQClass_GrainConfAreometer::Class(), TQClass_GrainConfAreometer::ClassNumber);
    // The names with Conf belong to the configuration. The analysis block below registers similar
    // names without it, such as TQClass_GrainFilter and TQClass_GrainAreometers. These are
    // different classes, and dropping or adding Conf by mistake still compiles, because the
    // headers of both groups are included.
    RegisterQuarvoClass(TQClass_GrainConfFilter::Class(), TQClass_GrainConfFilter::ClassNumber);
    RegisterQuarvoClass(TQClass_GrainConfAreometers::Class(), TQClass_GrainConfAreometers::ClassNumber);
    RegisterQuarvoClass(TQClass_GrainConfFilterSet::Class(), TQClass_GrainConfFilterSet::ClassNumber);
    RegisterQuarvoClass(TQClass_GrainConfFilterSets::Class(), TQClass_GrainConfFilterSets::ClassNumber);
    RegisterQuarvoClass(TQClass_GrainConfDispersion::Class(), TQClass_GrainConfDispersion::ClassNumber);
    RegisterQuarvoClass(TQClass_GrainConfDispersions::Class(), TQClass_GrainConfDispersions::ClassNumber);
    RegisterQuarvoClass(TQClass_GrainCalculation::Class(), TQClass_GrainCalculation::ClassNumber);
    RegisterQuarvoClass(TQClass_GrainConfIdentRange::Class(), TQClass_GrainConfIdentRange::ClassNumber);
    RegisterQuarvoClass(TQClass_GrainConfIdentRanges::Class(), TQClass_GrainConfIdentRanges::ClassNumber);
    RegisterQuarvoClass(TQClass_GrainConfIdent::Class(), TQClass_GrainConfIdent::ClassNumber);
    RegisterQuarvoClass(TQClass_GrainConfIdents::Class(), TQClass_GrainConfIdents::ClassNumber);
    RegisterQuarvoClass(TQClass_GrainConfArea::Class(), TQClass_GrainConfArea::ClassNumber);
    RegisterQuarvoClass(TQClass_GrainConfAreas::Class(), TQClass_GrainConfAreas::ClassNumber);
    RegisterQuarvoClass(TQClass_GrainConfCurveAreas::Class(), TQClass_GrainConfCurveAreas::ClassNumber);
    // CurvesAreas and the CurveAreas of the row before differ by one letter in the middle of the
    // name and are two classes. Neither row is a duplicate that could be removed.
    RegisterQuarvoClass(TQClass_GrainConfCurvesAreas::Class(), TQClass_GrainConfCurvesAreas::ClassNumber);
    RegisterQuarvoClass(TQClass_GrainConfAreometerDefaultTime::Class(),
                        TQClass_GrainConfAreometerDefaultTime::ClassNumber);
    RegisterQuarvoClass(TQClass_GrainConfAreometerDefaultTimes::Class(),
                        TQClass_GrainConfAreometerDefaultTimes::ClassNumber);
    RegisterQuarvoClass(TQClass_GrainConfAreometerDefaultTimesSet::Class(),
                        TQClass_GrainConfAreometerDefaultTimesSet::ClassNumber);
    // This is the last of four names that grow from DefaultTime through DefaultTimes and
    // DefaultTimesSet to DefaultTimesSets. Each contains the one before it, so replacing the
    // shortest name as plain text would change all four rows.
    RegisterQuarvoClass(TQClass_GrainConfAreometerDefaultTimesSets::Class(),
                        TQClass_GrainConfAreometerDefaultTimesSets::ClassNumber);
    // This call stands outside the static guards, so unlike the callbacks below it is made again
    // whenever this function runs.
    BindSystemLibraryHooks_grain();
    // A static local is initialised the first time control reaches it, so the body of the lambda
    // runs once however often the function is called. If the body throws, the static stays
    // uninitialised and the next call runs the body again from its start.
    static const bool grainConfWriter = [] {
        // Only the address of the writer is stored, and no file is written at this point.
        // push_back does not look for an equal entry, so without the guard a second call of this
        // function would put the writer in the list twice.
        FirstStartFileWriters().push_back(&WriteMissingGrainConfFile);
        return true;
    }();
    (void)grainConfWriter;
    // the grain-size analysis of a sample
    RegisterQuarvoClass(TQClass_GrainMain::Class(), TQClass_GrainMain::ClassNumber);
    RegisterQuarvoClass(TQClass_GrainFilter::Class(), TQClass_GrainFilter::ClassNumber);
    RegisterQuarvoClass(TQClass_GrainFilters::Class(), TQClass_GrainFilters::ClassNumber);
    RegisterQuarvoClass(TQClass_GrainFilterAnalysis::Class(), TQClass_GrainFilterAnalysis::ClassNumber);
    RegisterQuarvoClass(TQClass_GrainFilterSet::Class(), TQClass_GrainFilterSet::ClassNumber);
    RegisterQuarvoClass(TQClass_GrainKoehnAnalysis::Class(), TQClass_GrainKoehnAnalysis::ClassNumber);
    RegisterQuarvoClass(TQClass_GrainAreometer::Class(), TQClass_GrainAreometer::ClassNumber);
    RegisterQuarvoClass(TQClass_GrainAreometers::Class(), TQClass_GrainAreometers::ClassNumber);
    RegisterQuarvoClass(TQClass_GrainAreometerSet::Class(), TQClass_GrainAreometerSet::ClassNumber);
    RegisterQuarvoClass(TQClass_GrainAlluviumAnalysis::Class(), TQClass_GrainAlluviumAnalysis::ClassNumber);
    RegisterQuarvoClass(TQClass_GrainAlluviumConf::Class(), TQClass_GrainAlluviumConf::ClassNumber);
    // TQClass_GrainCalcs belongs to the analysis of a sample, while TQClass_GrainCalculation was
    // registered with the configuration above. Both rows are needed.
    RegisterQuarvoClass(TQClass_GrainCalcs::Class(), TQClass_GrainCalcs::ClassNumber);
    RegisterQuarvoClass(TQClass_GrainAddon::Class(), TQClass_GrainAddon::ClassNumber);
    RegisterQuarvoClass(TQClass_GrainPortion::Class(), TQClass_GrainPortion::ClassNumber);
    RegisterQuarvoClass(TQClass_QDChartGrain::Class(), TQClass_QDChartGrain::ClassNumber);
    RegisterQuarvoClass(TQClass_GrainChartSetup::Class(), TQClass_GrainChartSetup::ClassNumber);
    // the chart layouts of the demo installation and the queries that offer the demo's layouts, written at the first
    // start, and the maker of its sieve analyses
    static const bool demoHookAdded = [] {
        // The hook that writes the chart files is added before the hook whose queries refer to
        // them. Keep this order: the second one stores only file and layout names and does not
        // check that the files exist.
        DemoProjectHooks().push_back(&AddDemoChartList);
        // The queries find the chart layouts by the names that ChartDemoLayouts.h declares. For a
        // well screen, for example, the stored entries are the path of DemoCharts.QLL with
        // "LAYOUT:Water levels" and the same path with "LAYOUT:Piper diagram"; the grain-size
        // document is stored by its path alone. Queries already written keep the old text when one
        // of these constants changes.
        DemoProjectHooks().push_back(&AddDemoFavouredLayouts);
        // This is a single slot and not a list, so the assignment replaces any maker set before.
        // The demo project holds the sieve analyses that the grain-size document draws, so the
        // maker has to be in place before the project is built, whereas the two hooks run only
        // once it exists.
        DemoGrainAnalysisMaker() = &MakeDemoSieveAnalysis;
        // The value says nothing about success. It only gives the static something to be
        // initialised with, and that initialisation is what limits the body to one run.
        return true;
    }();
    (void)demoHookAdded;
}

} // namespace quarvo
