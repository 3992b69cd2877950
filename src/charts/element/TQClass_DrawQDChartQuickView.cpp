// The diagram element's side of the quick view: which quick-view settings it handles, filling a setting from the
// chart, and applying the user's change to the chart followed by a recalculation. Filling and applying use one
// mapping in both directions.
#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartRose.h"
#include "charts/kinds/TQClass_QDChartSchoeller.h"
#include "charts/kinds/TQClass_QDChartTriangle.h"
#include "charts/kinds/TQClass_QDSingleCharts.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "charts/quickview/TQClass_QVC_Charts.h"
#include "charts/timelines/TQClass_QDTimeAxisRange.h"
#include "charts/timelines/TQClass_QDTimeAxisText.h"
#include "charts/timelines/TQClass_QDTimeLineCalcLines.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "charts/timelines/TQClass_QDTimeLineYAxis.h"
#include "config/TQClass_QuarvoConfig.h"
#include "document/TQClass_QVC_Elements.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "platform/StringList.h"
#include "tables/TQClass_Selectors.h"

namespace quarvo {

using enum TCTO_DiagrammTyp;
using enum TTisType;

namespace {

// The series and lines of the time-line wizard: names that stored charts carry.
const QString WizardSerieCaption = QStringLiteral("Messwertserie");
// LineByLegendText compares this with the legend text exactly, including case and umlaut. If it
// were translated or respelled, the line would not be found and the wizard's switch for it would
// have no effect.
const QString WizardGroundLevel = QStringLiteral("Geländehöhe");
const QString WizardMaximum = QStringLiteral("Maximum");

// The axes of a time-line chart. The time-line chart settings (item 7 of the chart definition: 1 TimeAxis with
// its range and scale among its parts, 2 LeftYAxis, 3 RightYAxis) are declared with the time-line drawing; until
// they are, a time line has none of these axes and the settings that need one are not handled.
struct TTimeLineAxes {
    // These pointers refer to parts of the chart and own nothing. Each stays null when its part is
    // missing, so users test the ones they need. The struct is built anew in each method and not
    // stored, which avoids keeping pointers to replaced parts.
    TQClass_QDTimeAxisRange* Range = nullptr;
    TQClass_QDTimeAxisScale* Scale = nullptr;
    TQClass_QDTimeLineYAxis* Left = nullptr;
    TQClass_QDTimeLineYAxis* Right = nullptr;
};

TTimeLineAxes TimeLineAxesOf(const TQClass_QDChart* AChart) {
    TTimeLineAxes Axes;
    // Without a chart or its item 7 the empty struct is returned, with all four pointers null.
    const TQ_Quarvo* TimeLine = AChart ? AChart->GetObjectAs<TQ_Quarvo>(7) : nullptr;
    if (!TimeLine) return Axes;
    // Range and scale are recognised by their type and not by a fixed item number. Items 1 to 16
    // are tried until both are found: with the range at 3 and the scale at 5, the loop ends after
    // item 5. A part beyond 16 would not be seen.
    if (const TQ_Quarvo* TimeAxis = TimeLine->GetObjectAs<TQ_Quarvo>(1))
        for (int Ident = 1; Ident <= 16 && (!Axes.Range || !Axes.Scale); ++Ident) {
            // The test for null keeps the first match and stops a later item from replacing it.
            if (!Axes.Range) Axes.Range = TimeAxis->GetObjectAs<TQClass_QDTimeAxisRange>(Ident);
            if (!Axes.Scale) Axes.Scale = TimeAxis->GetObjectAs<TQClass_QDTimeAxisScale>(Ident);
        }
    // The y axes share one type, so only their item numbers tell left from right.
    Axes.Left = TimeLine->GetObjectAs<TQClass_QDTimeLineYAxis>(2);
    Axes.Right = TimeLine->GetObjectAs<TQClass_QDTimeLineYAxis>(3);
    return Axes;
}

// A null axis and an axis without parameters give the same null, so callers can test the result
// alone. The overload below does the same for the axes of an XY chart.
TQClass_ValueAxisParams* ParamsOf(const TQClass_QDTimeLineYAxis* AAxis) {
    return AAxis ? AAxis->AxisParams() : nullptr;
}

TQClass_ValueAxisParams* ParamsOf(const TQClass_QDChartAxis* AAxis) {
    return AAxis ? AAxis->AxisParams() : nullptr;
}

bool NetworkKolvenOn() {
    const TQClass_QuarvoConfigSpecialFunctions* Special =
        QuarvoConfig ? QuarvoConfig->GetConfigSpecialFunctions() : nullptr;
    // Counts as off while no configuration is loaded or its special functions are missing. The
    // handler test and the filling of the wizard both ask here, so the wizard is refused in the
    // same cases.
    return Special && Special->NetworkKolven;
}

// The calculated line of the serie whose legend text is ALegendText; none without one.
TQClass_QDTimeLineSpecial* LineByLegendText(const TQClass_QDTimeLineSerie* ASerie, const QString& ALegendText) {
    // A serie without calculated lines skips the loop, since Lines is part of its condition. If
    // several lines carry the same text, the first one is returned. The result is not const
    // although the serie is, which lets ApplyTimeLineWizzard switch the line on and off.
    const TQClass_QDTimeLineSpecials* Lines = ASerie ? ASerie->CalculatedLines() : nullptr;
    for (int i = 0; Lines && i < Lines->Count(); ++i)
        if (TQClass_QDTimeLineSpecial* Line = Lines->Special(i); Line && Line->GetLegendText() == ALegendText)
            return Line;
    return nullptr;
}

// ---- the one mapping between settings and chart ----

// The range of an axis: the same four values in axis parameters and axis ranges.
template <class TConfig> void FillRangeValues(TConfig& AConfig, const TQClass_ValueAxisParams& AAxis) {
    // A template, because the axis parameter settings and the range settings are handed in as
    // different types; all it needs is these four setters.
    AConfig.SetDecimals(AAxis.Decimals());
    AConfig.SetUserRange(AAxis.UserRange());
    AConfig.SetUserVon(AAxis.UserVon());
    AConfig.SetUserBis(AAxis.UserBis());
}

// Has to cover the same values as FillRangeValues. QView_PrepareConfigClass writes most filled
// settings straight back through the assign operations, so a value assigned here but not filled
// there would overwrite the chart as soon as the setting is prepared.
template <class TConfig> void AssignRangeValues(const TConfig& AConfig, TQClass_ValueAxisParams& AAxis) {
    AAxis.SetDecimals(AConfig.Decimals());
    AAxis.SetUserRange(AConfig.UserRange());
    AAxis.SetUserVon(AConfig.UserVon());
    AAxis.SetUserBis(AConfig.UserBis());
}

// Formula and title are passed in because they live in different places: an XY axis keeps them in
// its chart parameter, while a time line takes the formula from its series and the title from the
// y axis.
void FillAxisParam(TQClass_QVC_AxisParamBase& AConfig, const QString& AFormula, const TQClass_ValueAxisParams& AAxis,
                   const QString& ATitle) {
    AConfig.SetFormula(AFormula);
    FillRangeValues(AConfig, AAxis);
    AConfig.SetAxisLabel(ATitle);
}

// An XY axis: its chart parameter's formula and title, and its range.
void AssignChartAxisParam(const TQClass_QVC_AxisParamBase& AConfig, TQClass_QDChartAxis* AAxis) {
    // Without axis parameters nothing is applied at all, not even formula and title, so an axis is
    // never left half changed by this call.
    if (!ParamsOf(AAxis)) return;
    // An axis may lack a chart parameter. It was then filled with an empty formula and title,
    // which are dropped here, while the range is still applied.
    if (TQClass_QDChartParameter* P = AAxis->ChartParameter()) {
        P->SetFormula(AConfig.Formula());
        P->SetTitle(AConfig.AxisLabel());
    }
    AssignRangeValues(AConfig, *ParamsOf(AAxis));
}

void FillAxisScale(TQClass_QVC_AxisScale& AConfig, const TQClass_ValueAxisParams& AAxis) {
    // The main tick stands for AnzahlHaupt and the help tick for AnzahlTeil. AssignAxisScale uses
    // the same pairs the other way round, so a change to one belongs in the other as well.
    AConfig.SetMainTick(AAxis.AnzahlHaupt());
    AConfig.SetHelpTick(AAxis.AnzahlTeil());
    AConfig.SetUseMainTick(AAxis.UseAnzahlHaupt());
    AConfig.SetStep(AAxis.Step());
}

// Serves the x axis of XY charts, the y axes of XY and Schoeller charts and both y axes of a time
// line. The time axis has its own scale class and takes only the two tick counts.
void AssignAxisScale(const TQClass_QVC_AxisScale& AConfig, TQClass_ValueAxisParams& AAxis) {
    AAxis.SetAnzahlHaupt(AConfig.MainTick());
    AAxis.SetAnzahlTeil(AConfig.HelpTick());
    AAxis.SetUseAnzahlHaupt(AConfig.UseMainTick());
    AAxis.SetStep(AConfig.Step());
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Which settings the diagram handles

TQClass_GraphicElementar* TQClass_DrawQDChart::QView_IAmQVClassHandler(TQ_Quarvo* Config) {
    // Returns this element when it can show and apply the setting in the chart's present state,
    // otherwise null. The answer depends on that state, not just on the chart kind, so it can
    // change after an edit. QView_DoPropChange asks again before it applies anything.
    const TQClass_QDChart* Chart = QDChart();
    if (!Config || !Chart) return nullptr;
    const TCTO_DiagrammTyp Kind = Chart->GetChartType();
    const bool TimeLine = Kind == gdtTimeLine;
    const TTimeLineAxes Axes = TimeLineAxesOf(Chart);
    // 1. the time-line axis parameters
    if (dynamic_cast<TQClass_QVC_TimeLineLeftAxisParam*>(Config) ||
        dynamic_cast<TQClass_QVC_TimeLineRightAxisParam*>(Config))
        return TimeLine ? this : nullptr;
    // 2. the time range, absolute or relative
    if (dynamic_cast<TQClass_QVC_TimeLineAxisRange*>(Config))
        return TimeLine && Axes.Range && Axes.Range->StartType() != tiaxt_relativ &&
                       Axes.Range->EndType() != tiaxt_relativ
                   ? this
                   : nullptr;
    // A relative start decides between the two range settings. With a relative start only this one
    // is accepted; with both ends absolute, only the one above. An absolute start with a relative
    // end gets neither.
    if (dynamic_cast<TQClass_QVC_TimeLineStartRelative*>(Config))
        return TimeLine && Axes.Range && Axes.Range->StartType() == tiaxt_relativ ? this : nullptr;
    // 3. the scales of a time line
    if (dynamic_cast<TQClass_QVC_TimeLineTimeAxisScale*>(Config)) return TimeLine && Axes.Scale ? this : nullptr;
    // A scale setting changes ticks, so it is offered only for an axis that draws them. The axis
    // parameters in step 1 do not ask for that.
    if (dynamic_cast<TQClass_QVC_TimeLineYAxisScaleLeft*>(Config))
        return TimeLine && Axes.Left && Axes.Left->DrawTicks() ? this : nullptr;
    if (dynamic_cast<TQClass_QVC_TimeLineYAxisScaleRight*>(Config))
        return TimeLine && Axes.Right && Axes.Right->DrawTicks() ? this : nullptr;
    // 4. the time-line wizard of the network that has it
    if (dynamic_cast<TQClass_QVC_TimeLine_Wizzard*>(Config)) return NetworkKolvenOn() && TimeLine ? this : nullptr;
    // 5. the axes of an XY chart, unless it shows categories
    const bool XYAxisConfig =
        dynamic_cast<TQClass_QVC_XAxisParam*>(Config) || dynamic_cast<TQClass_QVC_YAxisParam*>(Config) ||
        dynamic_cast<TQClass_QVC_XAxisScale*>(Config) || dynamic_cast<TQClass_QVC_YAxisScale*>(Config) ||
        dynamic_cast<TQClass_QVC_XAxisRange*>(Config);
    // Settles the matter for XY charts only. A y scale on a Schoeller chart also counts as an XY
    // axis setting, but the kind does not match, so it passes on to the test below and is accepted
    // there.
    if (XYAxisConfig && Kind == gdtXY) return Chart->IsXYCategoriesChart() ? nullptr : this;
    // 6. the y axis of XY and Schoeller charts, and quick-view selections
    if (dynamic_cast<TQClass_QVC_YAxisRange*>(Config) || dynamic_cast<TQClass_QVC_YAxisScale*>(Config))
        return Kind == gdtXY || Kind == gdtSchoeller ? this : nullptr;
    // Does not depend on the chart kind. The null list means that only the yes or no is wanted,
    // not the selectors.
    if (dynamic_cast<TQClass_QVC_SelectionSelElement*>(Config)) return HasQVSelectors(nullptr) ? this : nullptr;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------------------
// Filling a setting from the chart

bool TQClass_DrawQDChart::QView_PrepareConfigClass(TQ_Quarvo* Config) {
    // Copies the chart's values into the setting and, in most branches, hands the filled setting
    // to the matching assign operation. True is returned for time-line settings other than the
    // wizard; the wizard and the XY and Schoeller settings return false even when they were
    // filled. Unlike QView_DoPropChange it does not ask QView_IAmQVClassHandler.
    TQClass_QDChart* Chart = QDChart();
    const TQClass_QDChartParams* Params = QDChartParams();
    if (!Config || !Chart || !Params) return false;
    const TCTO_DiagrammTyp Kind = Chart->GetChartType();
    const TTimeLineAxes Axes = TimeLineAxesOf(Chart);
    TQClass_QDTimeLineSeries* TimeLines =
        Params->TimeLineDrawSeries() ? Params->TimeLineDrawSeries()->Series() : nullptr;
    TQClass_QDChartXY* XY = Kind == gdtXY ? Chart->XYChart() : nullptr;

    if (Kind == gdtTimeLine) {
        if (auto* C = dynamic_cast<TQClass_QVC_TimeLineStartRelative*>(Config); C && Axes.Range) {
            C->SetStartRelativeType(Axes.Range->StartRelativeType());
            C->SetStartRelative(Axes.Range->StartRelative());
            // More than a copy back: the operation also switches on the rounding of the start and
            // sets the end to the current time, so preparing this setting already brings the
            // chart's range into that form.
            QView_AssignTimeLineStartRelative(*C);
            return true;
        }
        if (auto* C = dynamic_cast<TQClass_QVC_TimeLineAxisRange*>(Config); C && Axes.Range) {
            C->SetStartAbsolute(Axes.Range->StartAbsolute());
            C->SetEndAbsolute(Axes.Range->EndAbsolute());
            // Sets the type of both ends to absolute in addition to the two values that were just
            // read.
            QView_AssignTimeLineAxisRange(*C);
            return true;
        }
        if (auto* C = dynamic_cast<TQClass_QVC_TimeLineTimeAxisScale*>(Config); C && Axes.Scale) {
            C->SetMainTick(Axes.Scale->AnzahlHaupt());
            C->SetHelpTick(Axes.Scale->AnzahlTeil());
            QView_AssignTimeLineTimeAxisScale(*C);
            return true;
        }
        const bool Left = dynamic_cast<TQClass_QVC_TimeLineLeftAxisParam*>(Config) != nullptr;
        if (Left || dynamic_cast<TQClass_QVC_TimeLineRightAxisParam*>(Config)) {
            const Ttlca_axis Axis = Left ? Ttlca_axis::tlca_aLeft : Ttlca_axis::tlca_aRight;
            TQClass_QDTimeLineYAxis* YAxis = Left ? Axes.Left : Axes.Right;
            const QString Formula = TimeLines ? TimeLines->FindFormula(Axis) : QString();
            // With an empty formula or no axis parameters the setting is left unfilled. No later
            // branch fits it either, so the method ends with false.
            if (!Formula.isEmpty() && ParamsOf(YAxis)) {
                // The cast needs no test, because one of the two dynamic casts above has already
                // shown which setting this is. Nothing is written back here, unlike for the ranges
                // and scales.
                FillAxisParam(*static_cast<TQClass_QVC_AxisParamBase*>(Config), Formula, *ParamsOf(YAxis),
                              YAxis->Title());
                return true;
            }
        }
        const bool LeftScale = dynamic_cast<TQClass_QVC_TimeLineYAxisScaleLeft*>(Config) != nullptr;
        if (LeftScale || dynamic_cast<TQClass_QVC_TimeLineYAxisScaleRight*>(Config)) {
            // Whether the axis draws ticks is not asked here; that condition belongs to
            // QView_IAmQVClassHandler.
            if (TQClass_ValueAxisParams* Axis = ParamsOf(LeftScale ? Axes.Left : Axes.Right)) {
                auto* C = static_cast<TQClass_QVC_AxisScale*>(Config);
                FillAxisScale(*C, *Axis);
                QView_AssignYAxisScale(*C, *Axis);
                return true;
            }
        }
        if (auto* C = dynamic_cast<TQClass_QVC_TimeLine_Wizzard*>(Config); C && NetworkKolvenOn()) {
            // The wizard gathers values from several parts of the chart, so it has a method of its
            // own. The chart itself is not changed by it.
            PrepareTimeLineWizzard(*C);
            return false;
        }
    }
    if (XY) {
        if (auto* C = dynamic_cast<TQClass_QVC_XAxisParam*>(Config); C && ParamsOf(XY->XAxis())) {
            const TQClass_QDChartParameter* P = XY->XAxis()->ChartParameter();
            // An axis without a chart parameter shows an empty formula and title, while its range
            // values are still filled.
            FillAxisParam(*C, P ? P->Formula() : QString(), *ParamsOf(XY->XAxis()), P ? P->Title() : QString());
            QView_AssignXAxisParam(*C);
            return false;
        }
        if (auto* C = dynamic_cast<TQClass_QVC_YAxisParam*>(Config); C && ParamsOf(XY->YAxis())) {
            const TQClass_QDChartParameter* P = XY->YAxis()->ChartParameter();
            FillAxisParam(*C, P ? P->Formula() : QString(), *ParamsOf(XY->YAxis()), P ? P->Title() : QString());
            QView_AssignYAxisParam(*C);
            return false;
        }
        if (auto* C = dynamic_cast<TQClass_QVC_XAxisScale*>(Config); C && ParamsOf(XY->XAxis())) {
            FillAxisScale(*C, *ParamsOf(XY->XAxis()));
            QView_AssignXAxisScale(*C);
            return false;
        }
        if (auto* C = dynamic_cast<TQClass_QVC_XAxisRange*>(Config); C && ParamsOf(XY->XAxis())) {
            FillRangeValues(*C, *ParamsOf(XY->XAxis()));
            QView_AssignXAxisRange(*C);
            return false;
        }
    }
    // The y axis of an XY or Schoeller chart.
    TQClass_ValueAxisParams* YParams = XY ? ParamsOf(XY->YAxis())
                                       : Kind == gdtSchoeller && Chart->SchoellerChart()
                                           ? Chart->SchoellerChart()->ValueAxisParamsY()
                                           : nullptr;
    // XY and Schoeller charts keep these parameters in different objects but share the two y
    // settings. From here on the code no longer needs to know the kind.
    if (YParams) {
        if (auto* C = dynamic_cast<TQClass_QVC_YAxisScale*>(Config)) {
            FillAxisScale(*C, *YParams);
            QView_AssignYAxisScale(*C, *YParams);
            return false;
        }
        if (auto* C = dynamic_cast<TQClass_QVC_YAxisRange*>(Config)) {
            FillRangeValues(*C, *YParams);
            QView_AssignYAxisRange(*C, *YParams);
            return false;
        }
    }
    return false;
}

void TQClass_DrawQDChart::PrepareTimeLineWizzard(TQClass_QVC_TimeLine_Wizzard& AWizzard) {
    const TQClass_QDChartParams* Params = QDChartParams();
    const TTimeLineAxes Axes = TimeLineAxesOf(QDChart());
    const TQClass_QDTimeLineSeries* TimeLines =
        Params && Params->TimeLineDrawSeries() ? Params->TimeLineDrawSeries()->Series() : nullptr;
    // Set each time the wizard is prepared, whatever type the chart's time range has.
    AWizzard.SetTimeScale_Auto(true);
    if (const TQClass_ValueAxisParams* Left = ParamsOf(Axes.Left)) {
        AWizzard.SetYScale_UserRange(Left->UserRange());
        // Takes StepValue, whereas FillAxisScale reads Step() for the ordinary scale settings.
        AWizzard.SetYScale_StepValue(Left->StepValue);
        AWizzard.SetYScale_UserStart(Left->UserVon());
        AWizzard.SetYScale_UserEnd(Left->UserBis());
        // The RT_ fields show the scale as the chart currently has it. They are separate from the
        // user's start and end above, and ApplyTimeLineWizzard refreshes them after its
        // recalculation.
        AWizzard.RT_YScaleVon = Left->GesamtMin;
        AWizzard.RT_YScaleBis = Left->FGesamtMax;
        AWizzard.RT_YScaleStep = Left->StepValue;
    }
    if (Axes.Range) {
        AWizzard.SetTimeScale_UserStart(Axes.Range->StartAbsolute());
        AWizzard.SetTimeScale_UserEnd(Axes.Range->EndAbsolute());
    }
    // The axis and the range are filled by now, so a chart without time-line series still gives
    // the wizard those values.
    if (!TimeLines) return;
    // Only the data serie with the fixed caption is read for symbols, breaks and the two lines. If
    // it is missing, those fields keep what the wizard held before.
    if (const TQClass_QDTimeLineSerie* Serie =
            TimeLines->SERIES_GetSerieByTypeAndCaption(TQDTimeLineSerieType::gdtlsData, WizardSerieCaption)) {
        if (const TQClass_QDTimeLineGraphic* Graphic = Serie->Graphic()) {
            AWizzard.SetShowSymbols(Graphic->DrawSymbols());
            AWizzard.SetBreakCurve(Graphic->BreakCurve());
            AWizzard.SetBreakValue(Graphic->BreakCurveValue());
            AWizzard.SetBreakTime(Graphic->BreakCurveTime());
        }
        if (const TQClass_QDTimeLineSpecial* Line = LineByLegendText(Serie, WizardGroundLevel))
            AWizzard.SetShowGelaendehoehe(Line->ShowLine());
        if (const TQClass_QDTimeLineSpecial* Line = LineByLegendText(Serie, WizardMaximum))
            AWizzard.SetShowMaximum(Line->ShowLine());
    }
    // The wizard works on a series object of its own, filled from the chart's. The chart's series
    // stay as they are until ApplyTimeLineWizzard assigns them back.
    if (TQClass_QDTimeLineSeries* Copy = AWizzard.Series()) Copy->AssignClass(TimeLines);
}

// ---------------------------------------------------------------------------------------------------------------
// Applying a setting to the chart

void TQClass_DrawQDChart::QView_DoPropChange(TQ_Quarvo* Config, int) {
    TQClass_QDChart* Chart = QDChart();
    const TQClass_QDChartParams* Params = QDChartParams();
    // A setting that does not fit the chart's present state is dropped here without a
    // recalculation. The branches below rely on this: the first three do not test the chart kind,
    // since the handler accepts them only for a time line that has the range or scale concerned.
    if (!Config || !Chart || !Params || !QView_IAmQVClassHandler(Config)) return;
    const TCTO_DiagrammTyp Kind = Chart->GetChartType();
    const TTimeLineAxes Axes = TimeLineAxesOf(Chart);
    TQClass_QDTimeLineSeries* TimeLines =
        Params->TimeLineDrawSeries() ? Params->TimeLineDrawSeries()->Series() : nullptr;
    TQClass_QDChartXY* XY = Kind == gdtXY ? Chart->XYChart() : nullptr;
    TQClass_ValueAxisParams* YParams = XY ? ParamsOf(XY->YAxis())
                                       : Kind == gdtSchoeller && Chart->SchoellerChart()
                                           ? Chart->SchoellerChart()->ValueAxisParamsY()
                                           : nullptr;

    if (auto* C = dynamic_cast<TQClass_QVC_TimeLineStartRelative*>(Config)) {
        QView_AssignTimeLineStartRelative(*C);
    } else if (auto* C = dynamic_cast<TQClass_QVC_TimeLineAxisRange*>(Config)) {
        QView_AssignTimeLineAxisRange(*C);
    } else if (auto* C = dynamic_cast<TQClass_QVC_TimeLineTimeAxisScale*>(Config)) {
        QView_AssignTimeLineTimeAxisScale(*C);
    } else if (Kind == gdtTimeLine && (dynamic_cast<TQClass_QVC_TimeLineLeftAxisParam*>(Config) ||
                                       dynamic_cast<TQClass_QVC_TimeLineRightAxisParam*>(Config))) {
        const bool Left = dynamic_cast<TQClass_QVC_TimeLineLeftAxisParam*>(Config) != nullptr;
        const auto* C = static_cast<TQClass_QVC_AxisParamBase*>(Config);
        // The formula belongs to the series and not to the axis, so it is set even when the axis
        // has no parameters and its range and title cannot be applied.
        if (TimeLines) TimeLines->SetFormula(Left ? Ttlca_axis::tlca_aLeft : Ttlca_axis::tlca_aRight, C->Formula());
        TQClass_QDTimeLineYAxis* YAxis = Left ? Axes.Left : Axes.Right;
        if (TQClass_ValueAxisParams* Axis = ParamsOf(YAxis)) {
            AssignRangeValues(*C, *Axis);
            YAxis->SetTitle(C->AxisLabel());
        }
    } else if (Kind == gdtTimeLine && dynamic_cast<TQClass_QVC_TimeLineYAxisScaleLeft*>(Config)) {
        if (TQClass_ValueAxisParams* Axis = ParamsOf(Axes.Left))
            QView_AssignYAxisScale(*static_cast<TQClass_QVC_AxisScale*>(Config), *Axis);
    } else if (Kind == gdtTimeLine && dynamic_cast<TQClass_QVC_TimeLineYAxisScaleRight*>(Config)) {
        if (TQClass_ValueAxisParams* Axis = ParamsOf(Axes.Right))
            QView_AssignYAxisScale(*static_cast<TQClass_QVC_AxisScale*>(Config), *Axis);
    } else if (auto* C = dynamic_cast<TQClass_QVC_TimeLine_Wizzard*>(Config)) {
        ApplyTimeLineWizzard(*C);
        return; // it recalculates itself
    } else if (auto* C = dynamic_cast<TQClass_QVC_XAxisParam*>(Config); C && XY) {
        QView_AssignXAxisParam(*C);
    } else if (auto* C = dynamic_cast<TQClass_QVC_XAxisScale*>(Config); C && XY) {
        QView_AssignXAxisScale(*C);
    } else if (auto* C = dynamic_cast<TQClass_QVC_YAxisParam*>(Config); C && XY) {
        QView_AssignYAxisParam(*C);
    } else if (auto* C = dynamic_cast<TQClass_QVC_XAxisRange*>(Config); C && XY) {
        // The x range and the XY parameters test for XY, while the two y settings below test for
        // YParams, because those also apply to a Schoeller chart.
        QView_AssignXAxisRange(*C);
    } else if (auto* C = dynamic_cast<TQClass_QVC_YAxisScale*>(Config); C && YParams) {
        QView_AssignYAxisScale(*C, *YParams);
    } else if (auto* C = dynamic_cast<TQClass_QVC_YAxisRange*>(Config); C && YParams) {
        QView_AssignYAxisRange(*C, *YParams);
    }
    // Every accepted setting except the wizard arrives here. That includes the quick-view
    // selection, which has no branch above and therefore just triggers the recalculation.
    CreateElementPicturesCalcDrawDC();
}

// The order matters. The series are replaced first, then axis, range, breaks and lines are set,
// and the recalculation follows last. Breaks or lines set before the series were assigned would be
// lost with the old contents.
void TQClass_DrawQDChart::ApplyTimeLineWizzard(TQClass_QVC_TimeLine_Wizzard& AWizzard) {
    const TQClass_QDChartParams* Params = QDChartParams();
    const TTimeLineAxes Axes = TimeLineAxesOf(QDChart());
    TQClass_QDTimeLineSeries* TimeLines =
        Params && Params->TimeLineDrawSeries() ? Params->TimeLineDrawSeries()->Series() : nullptr;
    TQClass_ValueAxisParams* Left = ParamsOf(Axes.Left);
    // 1. the series of the wizard, with or without symbols
    if (TimeLines && AWizzard.Series()) {
        // Takes over the wizard's series as a whole. The symbols are set straight afterwards
        // because the wizard keeps that choice in a field of its own.
        TimeLines->AssignClass(AWizzard.Series());
        TimeLines->ShowSymbols(AWizzard.ShowSymbols());
    }
    // 2. the left y axis
    if (Left) {
        Left->SetDecimals(2);
        // A user range and the fixed number of main ticks exclude each other here: with a user
        // range the step value governs the ticks, without one the number of ticks does.
        Left->SetUseAnzahlHaupt(!AWizzard.YScale_UserRange());
        Left->SetUserRange(AWizzard.YScale_UserRange());
        Left->SetStep(AWizzard.YScale_StepValue());
        Left->SetUserVon(AWizzard.YScale_UserStart());
        Left->SetUserBis(AWizzard.YScale_UserEnd());
    }
    // 3. the time range
    if (Axes.Range) {
        // The wizard knows one type for the whole range, so start and end get the same one.
        Axes.Range->SetStartType(AWizzard.TimeScaleType());
        Axes.Range->SetEndType(AWizzard.TimeScaleType());
        Axes.Range->SetStartAbsolute(AWizzard.TimeScale_UserStart());
        Axes.Range->SetEndAbsolute(AWizzard.TimeScale_UserEnd());
    }
    // 4. breaks, 5. the lines of the measured serie
    if (TimeLines) {
        // Called on the list of series, while PrepareTimeLineWizzard read the break values from
        // the one measured serie.
        TimeLines->BreakCurves(AWizzard.BreakCurve(), AWizzard.BreakValue(), AWizzard.BreakTime());
        // Looked up only now, after the assignment above, so that the lines found belong to the
        // series the chart will draw. A missing serie or line is skipped.
        if (const TQClass_QDTimeLineSerie* Serie =
                TimeLines->SERIES_GetSerieByTypeAndCaption(TQDTimeLineSerieType::gdtlsData, WizardSerieCaption)) {
            if (TQClass_QDTimeLineSpecial* Line = LineByLegendText(Serie, WizardGroundLevel))
                Line->SetShowLine(AWizzard.ShowGelaendehoehe());
            if (TQClass_QDTimeLineSpecial* Line = LineByLegendText(Serie, WizardMaximum))
                Line->SetShowLine(AWizzard.ShowMaximum());
        }
    }
    // 6. the axis and the range once more, 7. recalculate and show the computed scale
    QView_AssignTimeLine_Wizzard(AWizzard);
    // Has to run before the RT_ fields are read, or they would show the scale from before the
    // change.
    CreateElementPicturesCalcDrawDC();
    // Left was fetched at the top and is used again after the recalculation, so the recalculation
    // must not replace the axis parameters object.
    if (Left) {
        AWizzard.RT_YScaleVon = Left->GesamtMin;
        AWizzard.RT_YScaleBis = Left->FGesamtMax;
        AWizzard.RT_YScaleStep = Left->StepValue;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The assign operations

void TQClass_DrawQDChart::QView_AssignTimeLineAxisRange(const TQClass_QVC_TimeLineAxisRange& AConfig) {
    // The axes are looked up again, so the operation can be called on its own. It does nothing
    // without a range. Since both ends become absolute, the handler goes on accepting this setting
    // afterwards.
    if (TQClass_QDTimeAxisRange* Range = TimeLineAxesOf(QDChart()).Range) {
        Range->SetStartType(tiaxt_absolut);
        Range->SetStartAbsolute(AConfig.StartAbsolute());
        Range->SetEndType(tiaxt_absolut);
        Range->SetEndAbsolute(AConfig.EndAbsolute());
    }
}

void TQClass_DrawQDChart::QView_AssignTimeLineTimeAxisScale(const TQClass_QVC_TimeLineTimeAxisScale& AConfig) {
    // Only the two tick counts are written; other values of the time axis scale stay as they are.
    if (TQClass_QDTimeAxisScale* Scale = TimeLineAxesOf(QDChart()).Scale) {
        Scale->SetAnzahlHaupt(AConfig.MainTick());
        Scale->SetAnzahlTeil(AConfig.HelpTick());
    }
}

void TQClass_DrawQDChart::QView_AssignTimeLineStartRelative(const TQClass_QVC_TimeLineStartRelative& AConfig) {
    if (TQClass_QDTimeAxisRange* Range = TimeLineAxesOf(QDChart()).Range) {
        // The relative start type is what QView_IAmQVClassHandler asks for, so the setting remains
        // valid after it was applied. The absolute range setting is refused from then on.
        Range->SetStartType(tiaxt_relativ);
        Range->SetStartRelativeType(AConfig.StartRelativeType());
        Range->SetStartRelative(AConfig.StartRelative());
        Range->SetStartRelativeRound(true);
        // The setting holds no end of its own, so the range is made to run from the relative start
        // up to now.
        Range->SetEndType(tiaxt_now);
    }
}

void TQClass_DrawQDChart::QView_AssignXAxisParam(const TQClass_QVC_XAxisParam& AConfig) {
    // Tests for the XY object and not for the chart kind; the callers have done that. A missing
    // chart, XY object or axis arrives as null in AssignChartAxisParam, which then does nothing.
    const TQClass_QDChartXY* XY = QDChart() ? QDChart()->XYChart() : nullptr;
    AssignChartAxisParam(AConfig, XY ? XY->XAxis() : nullptr);
}

void TQClass_DrawQDChart::QView_AssignYAxisParam(const TQClass_QVC_YAxisParam& AConfig) {
    const TQClass_QDChartXY* XY = QDChart() ? QDChart()->XYChart() : nullptr;
    AssignChartAxisParam(AConfig, XY ? XY->YAxis() : nullptr);
}

void TQClass_DrawQDChart::QView_AssignXAxisRange(const TQClass_QVC_XAxisRange& AConfig) {
    const TQClass_QDChartXY* XY = QDChart() ? QDChart()->XYChart() : nullptr;
    // Writes the range alone, so the formula and title of the axis stay untouched, unlike in
    // QView_AssignXAxisParam.
    if (TQClass_ValueAxisParams* Axis = XY ? ParamsOf(XY->XAxis()) : nullptr) AssignRangeValues(AConfig, *Axis);
}

void TQClass_DrawQDChart::QView_AssignYAxisRange(const TQClass_QVC_YAxisRange& AConfig,
                                                 TQClass_ValueAxisParams& AAxisParams) {
    // The caller passes the parameters in, because the y axis of an XY chart and that of a
    // Schoeller chart are found in different places. The x axis exists only for XY and is looked
    // up by its own operations.
    AssignRangeValues(AConfig, AAxisParams);
}

void TQClass_DrawQDChart::QView_AssignXAxisScale(const TQClass_QVC_XAxisScale& AConfig) {
    const TQClass_QDChartXY* XY = QDChart() ? QDChart()->XYChart() : nullptr;
    if (TQClass_ValueAxisParams* Axis = XY ? ParamsOf(XY->XAxis()) : nullptr) AssignAxisScale(AConfig, *Axis);
}

void TQClass_DrawQDChart::QView_AssignYAxisScale(const TQClass_QVC_AxisScale& AConfig,
                                                 TQClass_ValueAxisParams& AAxisParams) {
    // Also used for the left and right y axis of a time line, which is why it takes the common
    // scale base class and not one particular setting.
    AssignAxisScale(AConfig, AAxisParams);
}

void TQClass_DrawQDChart::QView_AssignTimeLine_Wizzard(const TQClass_QVC_TimeLine_Wizzard& AConfig) {
    const TTimeLineAxes Axes = TimeLineAxesOf(QDChart());
    // Writes much the same values as steps 2 and 3 of ApplyTimeLineWizzard, with one difference:
    // the step goes directly into StepValue and not through SetStep. A value added to the wizard's
    // axis or range has to be considered in both places.
    if (TQClass_ValueAxisParams* Left = ParamsOf(Axes.Left)) {
        Left->SetDecimals(2);
        Left->SetUseAnzahlHaupt(!AConfig.YScale_UserRange());
        Left->StepValue = AConfig.YScale_StepValue();
        Left->SetUserRange(AConfig.YScale_UserRange());
        Left->SetUserVon(AConfig.YScale_UserStart());
        Left->SetUserBis(AConfig.YScale_UserEnd());
    }
    if (Axes.Range) {
        // One type again serves both ends. The absolute times are stored whatever that type is.
        Axes.Range->SetStartType(AConfig.TimeScaleType());
        Axes.Range->SetEndType(AConfig.TimeScaleType());
        Axes.Range->SetStartAbsolute(AConfig.TimeScale_UserStart());
        Axes.Range->SetEndAbsolute(AConfig.TimeScale_UserEnd());
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Quick-view selectors

namespace {

// Lets a caller go from a data source that may be null to its preselection in one test. The rose
// and the single charts both use it.
TQClass_PreSelection* PreSelectionOf(const TQClass_QDChartDataSource* ASource) {
    return ASource ? ASource->PreSelection() : nullptr;
}

TQClass_PreSelection* SingleChartsPreSelection(const TQClass_QDChart* AChart) {
    const TQClass_QDSingleCharts* Single = AChart ? AChart->SingleCharts() : nullptr;
    // Null when the chart, its single charts, the data source or the preselection is missing.
    // Callers treat all of these alike, as having no selectors.
    return Single ? PreSelectionOf(Single->QDChartDataSource()) : nullptr;
}

} // namespace

// AList may be null when only the answer matters, as in QView_IAmQVClassHandler; it is passed on
// unchanged. Where the selectors are kept depends on the chart kind: in the series for most kinds,
// in the preselection of a data source for single charts and the rose. Any missing object on the
// way gives false.
bool TQClass_DrawQDChart::HasQVSelectors(TStringList* AList) const {
    const TQClass_QDChartParams* Params = QDChartParams();
    if (!Params) return false;
    switch (ChartType()) {
    case gdtTimeLine: {
        const TQClass_QDTimeLineDrawSeries* Draw = Params->TimeLineDrawSeries();
        return Draw && Draw->Series() && Draw->Series()->HasQVSelectors(AList);
    }
    case gdtSingleCharts: {
        const TQClass_PreSelection* Pre = SingleChartsPreSelection(QDChart());
        return Pre && Pre->HasQVSelectors(AList);
    }
    case gdtRose: {
        const TQClass_QDChartRose* Rose = QDChart() ? QDChart()->RoseChart() : nullptr;
        // The rose is asked through its own data source and not through the draw series of the
        // default branch.
        const TQClass_PreSelection* Pre = Rose ? PreSelectionOf(Rose->DataSource()) : nullptr;
        return Pre && Pre->HasQVSelectors(AList);
    }
    default: {
        const TQClass_QDChartDrawSeries* Draw = Params->DrawSeries();
        return Draw && Draw->Series() && Draw->Series()->HasQVSelectors(AList);
    }
    }
}

bool TQClass_DrawQDChart::QView_HasQVSelectors(TStringList& List) {
    // Passes a real list along, whereas the handler test passes none.
    return HasQVSelectors(&List);
}

// Hands the selector's name and its new parameter to the object holding the selectors and returns
// that object's answer, or false when there is none. No recalculation is started here, unlike in
// QView_DoPropChange.
bool TQClass_DrawQDChart::QView_SelectorParamChange(const QString& SelectorName, const QString& SelectorParam) {
    const TQClass_QDChartParams* Params = QDChartParams();
    if (!Params) return false;
    if (ChartType() == gdtTimeLine) {
        const TQClass_QDTimeLineDrawSeries* Draw = Params->TimeLineDrawSeries();
        return Draw && Draw->Series() && Draw->Series()->HasChangedQVSelectors(SelectorName, SelectorParam);
    }
    if (ChartType() == gdtSingleCharts) {
        // The same helper as in HasQVSelectors finds the preselection, so a selector reported
        // there for single charts is looked for in the same place here.
        TQClass_PreSelection* Pre = SingleChartsPreSelection(QDChart());
        return Pre && Pre->HasChangedQVSelectors(SelectorName, SelectorParam);
    }
    // the rose, like every other kind, through its draw series
    const TQClass_QDChartDrawSeries* Draw = Params->DrawSeries();
    return Draw && Draw->Series() && Draw->Series()->HasChangedQVSelectors(SelectorName, SelectorParam);
}

} // namespace quarvo
