// The final calculations of the diagram element: the ranges of the value axes from the computed result tables,
// the tables normalised against them (0 at the start of an axis, 1 at its end), and the classification of a
// measurement record into the named design area of a Piper or Durov diagram.
#include "charts/element/IQuarvoChartDataLoader.h"
#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/kinds/TQClass_QDChartDesign.h"
#include "charts/kinds/TQClass_QDChartDurovN.h"
#include "charts/kinds/TQClass_QDChartSchoeller.h"
#include "charts/kinds/TQClass_QDChartTriangle.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "charts/model/TQClass_QDChartStiff.h"
#include "charts/timelines/TQClass_CurveVisualResult.h"
#include "charts/timelines/TQClass_QDTimeAxisRange.h"
#include "charts/timelines/TQClass_QDTimeLineCalcLines.h"
#include "charts/timelines/TQClass_QDTimeLineChart.h"
#include "charts/timelines/TQClass_QDTimeLineGenerator.h"
#include "charts/timelines/TQClass_QDTimeLineRegression.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "charts/timelines/TQClass_QDTimeLineYAxis.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_PolyPoints.h"
#include "tables/TQClass_Record.h"

#include <cmath>
#include <limits>

namespace quarvo {

using enum TCTO_DiagrammTyp;

namespace {

// Every missing link in the chain gives 0. FinalChartCalculation uses this count as the bound of
// its column loop, so a chart without Schoeller parameters normalises no column instead of
// failing.
int SchoellerParamCount(const TQClass_QDChart* AChart) {
    const TQClass_QDChartSchoeller* Schoeller = AChart ? AChart->SchoellerChart() : nullptr;
    const TQClass_SchoellerChartParams* Params = Schoeller ? Schoeller->SchoellerChartParams() : nullptr;
    return Params ? Params->Count() : 0;
}

// The value axis a time-line serie is drawn against.
TQClass_QDTimeLineYAxis* TimeLineYAxis(const TQClass_QDTimeLineChart* AChart, Ttlca_axis AAxis) {
    return AAxis == Ttlca_axis::tlca_aRight ? AChart->RightYAxis() : AChart->LeftYAxis();
}

// A serie without a calculation belongs to the left axis. Both passes of FinalTimeLineCalculation
// ask this function, so a serie is normalised against the same axis whose range it widened.
Ttlca_axis CalculationAxis(const TQClass_QDTimeLineSerie* ASerie) {
    const TQClass_QDTimeLineCalculation* C = ASerie->Calculation();
    return C ? C->AxisType() : Ttlca_axis::tlca_aLeft;
}

// These four types have values in a result table. Both passes of FinalTimeLineCalculation use this
// test; a serie of another type can only take part as a fixed line.
bool IsCurveSerie(const TQClass_QDTimeLineSerie* ASerie) {
    using enum TQDTimeLineSerieType;
    const TQDTimeLineSerieType T = ASerie->SerieType();
    return T == gdtlsData || T == gdtlsAggregation || T == gdtlsRegression || T == gdtlsGenerator;
}

} // namespace

void TQClass_DrawQDChart::NormaliseStiffTables(TQClass_QDChartStiff& AStiff, TQClass_ValueAxisParams& AX) {
    // A range set by the user stays as it is. Otherwise the axis runs from 0 to the largest x
    // value of the chart, and both halves share that one range, so their lengths can be compared.
    if (!AX.UserRange()) AX.SetGesamtMinMax(0, AStiff.GetMaxXValue(), true);
    // The right table has to come before the mirror object below, which stays in force until the
    // end of the method.
    AX.NormiereWerte(AStiff.ResultTableRight(), 0, 0);
    // The left half runs from the axis to the left: its values are normalised against the mirrored axis.
    const TMirroredAxis Mirrored(AX);
    AX.NormiereWerte(AStiff.ResultTableLeft(), 0, 0);
}

// Works in two passes. The first collects the total range of the left and right axis over all
// series, the second turns values into positions on them. They can't be merged, because a later
// serie may still widen the range an earlier one would already have been normalised against.
void TQClass_DrawQDChart::FinalTimeLineCalculation() {
    const TQClass_QDChart* Chart = QDChart();
    const TQClass_QDChartParams* Params = QDChartParams();
    const TQClass_QDTimeLineChart* TimeLine = Chart ? Chart->TimeLineChart() : nullptr;
    TQClass_QDTimeLineAxis* TimeAxis = TimeLine ? TimeLine->TimeAxis() : nullptr;
    TQClass_QDTimeAxisRange* Range = TimeAxis ? TimeAxis->AxisRange() : nullptr;
    TQClass_QDTimeLineDrawSeries* Draw = Params ? Params->TimeLineDrawSeries() : nullptr;
    TQClass_QDTimeLineSeries* Series = Draw ? Draw->Series() : nullptr;
    // Both value axes are required even when all series use only one, since the helpers below pick
    // either of them without a null check.
    if (!Range || !Series || !TimeLine->LeftYAxis() || !TimeLine->RightYAxis()) return;
    TQClass_ValueAxisParams* Left = TimeLine->LeftYAxis()->AxisParams();
    TQClass_ValueAxisParams* Right = TimeLine->RightYAxis()->AxisParams();
    if (!Left || !Right) return;
    const TDateTime First = Series->MinTimeStamp;
    const TDateTime Last = Series->MaxTimeStamp;
    TDateTime Start = 0;
    TDateTime End = 0;
    // This exit comes before the resets, so without a usable time range the axes keep their
    // previous totals. Start and End only receive the result; the series are given the range
    // object with the first and last time stamp.
    if (!Range->FinalStartEnd(First, Last, Start, End)) return;

    auto AxisParamsOf = [&](Ttlca_axis AAxis) { return AAxis == Ttlca_axis::tlca_aRight ? Right : Left; };
    // Clears the totals of the previous calculation, which would otherwise keep an axis wide after
    // its largest values are gone.
    Left->ResetGesamtMinMax();
    Right->ResetGesamtMinMax();
    for (int i = 0; i < Series->SerieCount(); ++i) {
        TQClass_QDTimeLineSerie* S = Series->Serie(i);
        if (!S) continue;
        if (IsCurveSerie(S)) {
            // The time positions are set first, because the range statistic below covers the
            // points inside the shown range.
            S->NormiereTimeRange(Range, First, Last);
            TQClass_ValueAxisParams* Axis = AxisParamsOf(CalculationAxis(S));
            const TQClass_QDTimeLineGraphic* Graphic = S->Graphic();
            // The statistic call stands first in the condition, so it also runs for a hidden
            // serie, whose statistic is still normalised in the second pass. Only a visible serie
            // with at least one point in range widens its axis.
            if (S->CalculateShowRangeStatistic(true) > 0 && Graphic && Graphic->IsVisible())
                Axis->AlignGesamtMinMax(S->RangeStatisticResults.Res_Min, S->RangeStatisticResults.Res_Max);
            // The calculated lines can reach beyond the points they come from, so they widen the
            // axis separately. The zeros are used only if the call reports a result.
            double MacroMin = 0;
            double MacroMax = 0;
            if (S->CalculatedLines() && S->CalculatedLines()->GesamtMacroMinMax(MacroMin, MacroMax))
                Axis->AlignGesamtMinMax(MacroMin, MacroMax);
        } else if (const TQClass_QDTimeLineFixedLine* Fixed = S->FixedLine(); Fixed && Fixed->ShowLine()) {
            S->NormiereTimeRange(Range, First, Last);
            // A fixed line is one value, passed as both minimum and maximum. With data from 0 to
            // 40 and a line at 50, the axis has to reach 50 for the line to be visible.
            AxisParamsOf(Fixed->AxisType())->AlignGesamtMinMax(Fixed->FixedValue(), Fixed->FixedValue());
        }
    }
    // Ends the collection: the second pass depends on both ranges staying unchanged from here on.
    Left->CheckGesamtMinMax();
    Right->CheckGesamtMinMax();
    for (int i = 0; i < Series->SerieCount(); ++i) {
        TQClass_QDTimeLineSerie* S = Series->Serie(i);
        if (!S || !IsCurveSerie(S)) continue;
        TQClass_QDTimeLineYAxis* YAxis = TimeLineYAxis(TimeLine, CalculationAxis(S));
        TQClass_ValueAxisParams* Axis = YAxis->AxisParams();
        // Column 1 holds the values and column 0 the time. The last argument is the offset of the
        // result, so 0 places the values between 0 and 1 within the axis range.
        Axis->NormiereWerte(S->Pictures(), 1, 0);
        if (TQClass_QDTimeLineSpecials* Lines = S->CalculatedLines())
            Lines->CalculateTrends(S->Pictures(), 0, 1, false);
        // Converted only now, because the first pass needed the minimum and maximum in the axis'
        // own values to find the range.
        S->NormiereStatistic(Axis);
        if (S->SerieType() == TQDTimeLineSerieType::gdtlsRegression && S->Regression())
            if (TQClass_CurveVisualResults* Results = S->Regression()->CurveVisualResults())
                Results->NormiereDisplayYResults(YAxis);
        if (S->SerieType() == TQDTimeLineSerieType::gdtlsGenerator && S->Generator())
            if (TQClass_CurveVisualResults* Results = S->Generator()->CurveVisualResults())
                Results->NormiereDisplayYResults(YAxis);
    }
}

// Collects the range of both axes over all series that have records, then normalises every table
// against the finished ranges. Which table columns belong to x and y depends on the chart kind,
// and both passes must use the same columns.
void TQClass_DrawQDChart::FinalChartCalculation(TQClass_ValueAxisParams* AValueAxisParamsX,
                                                TQClass_ValueAxisParams* AValueAxisParamsY) {
    TQClass_ValueAxisParams* X = AValueAxisParamsX;
    TQClass_ValueAxisParams* Y = AValueAxisParamsY;
    const TQClass_QDChartParams* Params = QDChartParams();
    TQClass_QDChartDrawSeries* Draw = Params ? Params->DrawSeries() : nullptr;
    TQClass_QDChartSeries* Series = Draw ? Draw->Series() : nullptr;
    const TQClass_QDChart* Chart = QDChart();
    // Leaves before anything is reset, so an incomplete chart keeps its earlier ranges.
    if (!X || !Y || !Series || !Chart) return;
    const TCTO_DiagrammTyp Kind = Chart->GetChartType();
    const bool Categories = Chart->IsXYCategoriesChart();
    const bool Distances = Chart->IsXYCategoriesDistanceChart();
    const int SchoellerCount = Kind == gdtSchoeller ? SchoellerParamCount(Chart) : 0;

    X->ResetGesamtMinMax();
    Y->ResetGesamtMinMax();
    // The serie with the most records names the categories; the first one wins a tie.
    TQClass_QDChartSerie* CategorySerie = nullptr;
    // A serie has a single pair DataMinValue and DataMaxValue that each min/max calculation fills
    // anew. Widen therefore has to follow its calculation at once, before the next column is
    // measured.
    auto Widen = [](TQClass_ValueAxisParams* AAxis, const TQClass_QDChartSerie* ASerie) {
        AAxis->SetGesamtMinMax(ASerie->DataMinValue, ASerie->DataMaxValue, false);
    };
    for (int i = 0; i < Series->SerieCount(); ++i) {
        TQClass_QDChartSerie* Serie = Series->Serie(i);
        // A serie without records has no minimum or maximum of its own and must not influence the
        // range.
        if (!Serie || Serie->Pictures()->RecordCount() == 0) continue;
        if (Kind == gdtSchoeller) {
            Serie->CalculateDataMinMaxSchoeller(0, SchoellerCount);
            Widen(X, Serie);
            Serie->CalculateDataMinMaxSchoeller(1, SchoellerCount);
            Widen(Y, Serie);
        } else if (Kind == gdtDurovN) {
            // Column 8 belongs to the y axis of the bottom part and column 9 to the x axis of the
            // right part, the same pairing as in the normalising loop below.
            Serie->CalculateDataMinMax(8);
            Widen(Y, Serie);
            Serie->CalculateDataMinMax(9);
            Widen(X, Serie);
        } else {
            if (Categories) {
                // Has to run before column 0 is measured for the x axis below. Distance charts
                // skip this step.
                if (!Distances) Serie->CalculateXRecordCategories();
                if (!CategorySerie || Serie->Pictures()->RecordCount() > CategorySerie->Pictures()->RecordCount())
                    CategorySerie = Serie;
            }
            Serie->CalculateDataMinMax(0);
            Widen(X, Serie);
            Serie->CalculateDataMinMax(1);
            Widen(Y, Serie);
        }
    }
    X->CheckGesamtMinMax();
    Y->CheckGesamtMinMax();
    // Placed between the two passes: the categories are prepared after the x range is complete and
    // before any x value is normalised. Without a serie that has records the count is 0.
    if (Categories) X->PrepareAxisCategories(CategorySerie ? CategorySerie->Pictures()->RecordCount() : 0, Distances);
    if (Kind == gdtStiff)
        if (TQClass_QDChartStiff* Stiff = Chart->StiffChart()) NormaliseStiffTables(*Stiff, *X);

    for (int i = 0; i < Series->SerieCount(); ++i) {
        TQClass_QDChartSerie* Serie = Series->Serie(i);
        if (!Serie) continue;
        TQClass_Table* Table = Serie->Pictures();
        if (Kind == gdtSchoeller) {
            // Each parameter takes two neighbouring columns, x then y: parameter 0 uses columns 0
            // and 1, parameter 2 uses columns 4 and 5.
            for (int k = 0; k < SchoellerCount; ++k) {
                X->NormiereWerte(Table, 2 * k, 0);
                Y->NormiereWerte(Table, 2 * k + 1, 0);
            }
        } else if (Kind == gdtDurovN) {
            // The bottom part lies below the triangles (-1 to 0), the right part beside them (1 to 2).
            Y->NormiereWerte(Table, 8, -1);
            // With these offsets, a value a quarter of the way along its axis becomes 0.25 + 1 =
            // 1.25 in the right part and 0.25 - 1 = -0.75 in the bottom part.
            X->NormiereWerte(Table, 9, 1);
        } else {
            // The order of the next steps matters: x is normalised first so the statistic can tell
            // which points are in range, and y last because the statistic needs the unconverted
            // values.
            X->NormiereWerte(Table, 0, 0);
            // The statistic of the points inside the x range, in the y axis' own values.
            if (Kind == gdtXY) Serie->CalculateShowRangeStatistic(true);
            Y->NormiereWerte(Table, 1, 0);
        }
    }
    if (Kind == gdtXY)
        for (int i = 0; i < Series->SerieCount(); ++i) {
            TQClass_QDChartSerie* Serie = Series->Serie(i);
            if (!Serie) continue;
            // The statistic spans the full width of the chart: 0 and 1 are the ends of the
            // normalised x axis. Its y values follow from the y axis in the next step.
            Serie->FullStatisticResults.NSerieMinX = 0;
            Serie->FullStatisticResults.NSerieMaxX = 1;
            Serie->NormiereStatistic(Y);
            if (TQClass_QDTimeLineSpecials* Lines = Serie->CalculatedLines()) Lines->NormiereTrendLines(X, Y);
        }
    // The labels come from the serie with the most records. If there is none, the old labels are
    // removed so that they don't outlive their data.
    if (Categories) {
        if (CategorySerie)
            CategorySerie->CalculateCategorieLabels(X);
        else
            X->ClearCategoriesLabels();
    }
}

// The circle version has one value axis, the radius from column 0, which is collected over all
// series first. Column 1 is the angle and is converted through the angle parameter, so it needs no
// range.
void TQClass_DrawQDChart::FinalCircleCalculation(TQClass_ValueAxisParams* AValueAxisParamsX,
                                                 TQClass_AngleParam* AAngleParam) {
    const TQClass_QDChartParams* Params = QDChartParams();
    TQClass_QDChartDrawSeries* Draw = Params ? Params->DrawSeries() : nullptr;
    TQClass_QDChartSeries* Series = Draw ? Draw->Series() : nullptr;
    if (!AValueAxisParamsX || !AAngleParam || !Series) return;
    AValueAxisParamsX->ResetGesamtMinMax();
    for (int i = 0; i < Series->SerieCount(); ++i)
        if (TQClass_QDChartSerie* Serie = Series->Serie(i); Serie && Serie->Pictures()->RecordCount() > 0) {
            Serie->CalculateDataMinMax(0);
            AValueAxisParamsX->SetGesamtMinMax(Serie->DataMinValue, Serie->DataMaxValue, false);
        }
    AValueAxisParamsX->CheckGesamtMinMax();
    for (int i = 0; i < Series->SerieCount(); ++i)
        if (TQClass_QDChartSerie* Serie = Series->Serie(i))
            AValueAxisParamsX->NormiereKreisWerte(Serie->Pictures(), 0, 1, AAngleParam);
}

// An empty Text is the answer for every failure: a wrong record type, another chart kind, no
// usable plot position, or a point outside all areas.
void TQClass_DrawQDChart::CALC_AreaClassification(QString& Text, TQ_Quarvo* ARecord) {
    Text.clear();
    auto* Record = dynamic_cast<TQClass_Record*>(ARecord);
    IQuarvoChartDataLoader* Loader = GetChartDataLoader();
    const TQClass_QDChart* Chart = QDChart();
    const TQClass_QDChartParams* Params = QDChartParams();
    TQClass_QDChartDesign* Design = Params ? Params->ChartDesign() : nullptr;
    if (!Record || !Loader || !Chart || !Design) return;
    // Starting with NaN makes the check after the switch reject the position if the chart object
    // is missing or the loader sets nothing.
    double PlotX = std::numeric_limits<double>::quiet_NaN();
    double PlotY = PlotX;
    switch (Chart->GetChartType()) {
    case gdtPiper:
        if (const TQClass_QDChartPiper* Piper = Chart->PiperChart())
            Loader->AreaClassification_Piper(Piper->Params(), Record, PlotX, PlotY);
        break;
    case gdtDurov:
        if (const TQClass_QDChartDurov* Durov = Chart->DurovChart())
            Loader->AreaClassification_Durov(Durov->Params(), Record, PlotX, PlotY);
        break;
    default:
        return;
    }
    // The limit also protects the conversion to int: 1e6 times 1000 is 1e9, which still fits into
    // 32 bits.
    if (!std::isfinite(PlotX) || !std::isfinite(PlotY) || std::abs(PlotX) > 1e6 || std::abs(PlotY) > 1e6) return;
    // The regions use whole thousandths of a chart unit, so the point needs the same scale: 0.4256
    // becomes 426.
    const QPoint Point(int(DelphiRound(PlotX * 1000)), int(DelphiRound(PlotY * 1000)));
    TQClass_UserPolyLines* Areas = Design->UserPolyLines();
    if (!Areas) return;
    // The regions are freed on every way out.
    struct TRegions {
        TQClass_UserPolyLines* Areas;
        ~TRegions() { Areas->DeleteRegions1000(); }
    } Regions{Areas};
    // The regions have to exist before the loop tests them. The guard is set up first, so they are
    // also freed if preparing them throws.
    Areas->PrepareRegions1000();
    // The first area in list order that contains the point wins, so the order decides where areas
    // overlap.
    for (int i = 0; i < Areas->Count(); ++i) {
        const TQClass_UserPolyLine* Area = Areas->Area(i);
        const TQClass_PolyPoints* Points = Area ? Area->PolyPoints() : nullptr;
        // Fewer than three points enclose no area, so such a line can't classify anything.
        if (Points && Points->Count() > 2 && Points->PolyRegion1000.contains(Point)) {
            Text = Area->Name();
            return;
        }
    }
}

} // namespace quarvo
