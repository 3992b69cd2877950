// The statistical and category charts: the histogram's axes and bars, the box plot's axes, box, median, whiskers
// and single values, and the Schoeller diagram's axes and lines. Both draw in chart coordinates 0 to 1 on both axes. A
// y axis without a usable extent (an end of 0 for the histogram, no span for the box plot) draws no bars and no box:
// the positions would not be finite.
#include "charts/drawing/TChartPainter.h"

#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartSchoeller.h"
#include "charts/kinds/TQClass_QDChartStatistics.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "elements/TQClass_DrawPolyLine.h"
#include "graphics/TQuarvoDC.h"
#include "primitives/TQClass_PolyPoints.h"
#include "primitives/TQClass_SignOutLine.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <algorithm>
#include <cmath>

namespace quarvo {

using enum Tvap_DrawOption;

namespace {

// Accepts a missing axis, so callers can pass on the result of a lookup and test only the pointer
// they get back.
TQClass_ValueAxisParams* ParamsOf(const TQClass_QDChartAxis* AAxis) {
    return AAxis ? AAxis->AxisParams() : nullptr;
}

// A missing axis or parameter gives an empty title, so an axis can still be drawn without one.
QString TitleOf(const TQClass_QDChartAxis* AAxis) {
    const TQClass_QDChartParameter* Parameter = AAxis ? AAxis->ChartParameter() : nullptr;
    return Parameter ? Parameter->Title() : QString();
}

bool SameValue(double A, double B) {
    return std::abs(A - B) <= 1e-12 * std::max({1.0, std::abs(A), std::abs(B)});
}

} // namespace

// Draws the axes only and does not look at the interval tables; the bars are left to
// DrawHistogram.
void TQClass_DrawQDChart::DrawHistogramTemplate(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld,
                                                TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt) {
    const TQClass_QDChart* Chart = QDChart();
    const TQClass_QDChartHistogram* Histogram = Chart ? Chart->Histogram() : nullptr;
    if (Histogram)
        DrawXYAchsen(ADrawDC, AParentClass, AWorld, AChartWorld, ADrawOpt, Histogram->XAxisHistogram()->QDChartAxis(),
                     Histogram->YAxisHistogram()->QDChartAxis());
}

// Turns each interval table into one bar: its record count gives the height, its place among the K
// tables the horizontal slot. Nothing is drawn while Protokoll holds text or when there are no
// intervals.
void TQClass_DrawQDChart::DrawHistogram(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld,
                                        TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt,
                                        TQClass_QDChartHistogram* AHistogram) {
    if (!AHistogram || !AHistogram->Protokoll.isEmpty() || !AWorld || !AChartWorld) return;
    TQClass_ValueAxisParams* Y = ParamsOf(AHistogram->YAxisHistogram()->QDChartAxis());
    const int K = AHistogram->IntervalTableCount();
    if (!Y || K == 0) return;
    // FEndValue is read after this call, so that the test and the bar heights use the end that the
    // calculation leaves behind.
    Y->CalculateDrawing();
    const double E = Y->FEndValue;
    // The negated comparison also refuses NaN, which a plain test for E <= 0 would let through. E
    // divides the bar heights below.
    if (!(E > 0) || !std::isfinite(E)) return;
    TQ_Quarvo* Block = CheckExportBlock(AParentClass, QStringLiteral("ChartHistogram"));
    // One polyline serves the whole histogram: layer and sign are set once, and the loop exchanges
    // only the knots.
    auto Poly = CreateRuntime<TQClass_DrawPolyLine>();
    Poly->GetBasic()->SetLayer(GetBasic()->Layer());
    if (const TQClass_SignOutLine* Bars = AHistogram->SignOutLine()) Poly->GetSignOutLine()->AssignClass(Bars);
    TQClass_PolyPoints* Knots = Poly->PolyPoints();
    for (int i = 0; i < K; ++i) {
        // The height is the count as a share of the axis end: 12 records on an axis ending at 20
        // give 0.6 in chart coordinates.
        const double H = AHistogram->IntervalTable(i)->RecordCount() / E;
        // The slots are equally wide: with four intervals the second bar runs from 0.25 to 0.5.
        // Its right edge comes from the same expression as the left edge of the next bar, so
        // rounding leaves no gap between them.
        const int XL = AChartWorld->ConWX(double(i) / K);
        const int XR = AChartWorld->ConWX(double(i + 1) / K);
        const int Base = AChartWorld->ConWY(0);
        const int Top = AChartWorld->ConWY(H);
        while (Knots->Count() > 0) Knots->FreeI(Knots->At(Knots->Count() - 1));
        // The knots go up the left side, across the top and down the right side. The open outline
        // depends on this order, since the side it leaves out is the one between the last and the
        // first knot.
        for (const TPoint P : {TPoint{XL, Base}, TPoint{XL, Top}, TPoint{XR, Top}, TPoint{XR, Base}})
            Knots->AddSimplePoint(P, false);
        // The fill as a closed area, the outline open: no line along the base.
        Poly->SimpleSignOutLineOut(ADrawDC, Block, AWorld, ADrawOpt,
                                   {TQL_DrawFillOption::QLDT_BackFill, TQL_DrawFillOption::QLDT_ForceClosePoly});
        // The outline follows the fill, otherwise the fill would cover the inner part of the line.
        Poly->SimpleSignOutLineOut(ADrawDC, Block, AWorld, ADrawOpt,
                                   {TQL_DrawFillOption::QLDT_OutLine, TQL_DrawFillOption::QLDT_ForceOpenPoly});
    }
}

void TQClass_DrawQDChart::DrawBoxplotTemplate(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld,
                                              TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt) {
    const TQClass_QDChart* Chart = QDChart();
    TQClass_QDChartBoxplot* Boxplot = Chart ? Chart->Boxplot() : nullptr;
    if (!Boxplot) return;
    // The labels are prepared before the x axis is drawn, because CategorieLabels is handed to
    // DrawValueAxis below.
    Boxplot->PrepareCategoriesLabels();
    const TQClass_QDChartAxis* XAxis = Boxplot->XAXisBoxplot()->QDChartAxis();
    const TQClass_QDChartAxis* YAxis = Boxplot->YAXisBoxplot()->QDChartAxis();
    TQClass_ValueAxisParams* X = ParamsOf(XAxis);
    DrawValueAxis(ADrawDC, AParentClass, AWorld, AChartWorld, X, {vapdo_NoAxisTick}, TitleOf(XAxis), ADrawOpt,
                  X ? X->CategorieLabels() : nullptr, 0);
    DrawValueAxis(ADrawDC, AParentClass, AWorld, AChartWorld, ParamsOf(YAxis),
                  {vapdo_AsLeftYAxis, vapdo_Outerticks, vapdo_Innerticks}, TitleOf(YAxis), ADrawOpt, nullptr, 0);
    const TChartPainter P(*this, ADrawDC, AParentClass, AWorld, AChartWorld, ADrawOpt);
    // The left frame line, drawn after both axes from the bottom to the top of the chart.
    if (P.Template) P.Line(P.Template->Contour(), 0, 0, 0, 1);
}

// Scales the calculated quantiles, whiskers and single values to the y axis and draws them around
// the middle of the chart, with the box between 0.2 and 0.8 along x. It needs a finished
// calculation and an empty Protokoll.
void TQClass_DrawQDChart::DrawBoxplot(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld,
                                      TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt,
                                      TQClass_QDChartBoxplot* ABoxplot) {
    if (!ABoxplot || !ABoxplot->Protokoll.isEmpty() || !ABoxplot->FCalcDone) return;
    // Equal quartiles would give a box without height. In that case the whole plot is left out,
    // including the median, whiskers and single values.
    if (SameValue(ABoxplot->FQuantile25, ABoxplot->FQuantile75)) return;
    TQClass_ValueAxisParams* Y = ParamsOf(ABoxplot->YAXisBoxplot()->QDChartAxis());
    const TQClass_QDChartParameters* Parameters = ABoxplot->QDChartParameters();
    // The options for box, whisker width and symbol come from the first parameter alone.
    const TQClass_QDChartParameter* First = Parameters ? Parameters->Parameter(0) : nullptr;
    const TQClass_ChartParameterOptions_Boxplot* Options = First ? First->ChartParameterOptions_Boxplot() : nullptr;
    if (!Y || !Options) return;
    Y->CalculateDrawing();
    const double S = Y->StartValue;
    // The span may be negative; only 0 and non-finite spans are refused. On an axis from 100 down
    // to 0 the value 25 gives (25 - 100) / -100 = 0.75, so the scaling also holds for a falling
    // axis.
    const double R = Y->FEndValue - S;
    if (R == 0 || !std::isfinite(R)) return;
    TQ_Quarvo* Block = CheckExportBlock(AParentClass, QStringLiteral("ChartBoxplot"));
    const TChartPainter P(*this, ADrawDC, Block, AWorld, AChartWorld, ADrawOpt);
    if (!P.Template) return;
    // Maps the axis start to 0 and its end to 1: on an axis from 10 to 50 the value 20 becomes
    // 0.25.
    auto N = [&](double V) { return (V - S) / R; };
    // The ends belong to the axis, and NaN counts as outside because both comparisons fail.
    auto Inside = [](double AN) { return AN >= 0 && AN <= 1; };
    const double N25 = N(ABoxplot->FQuantile25);
    const double N50 = N(ABoxplot->FQuantile50);
    const double N75 = N(ABoxplot->FQuantile75);
    const double NTop = N(ABoxplot->FWhiskerTop);
    const double NBottom = N(ABoxplot->FWhiskerBottom);
    const TQClass_Line* Contour = P.Template->Contour();

    if ((Inside(N25) || Inside(N75)) && Options->SignOutLine()) {
        // While exporting, the rectangle goes into the block and the device is replaced by an
        // empty one, so that the box is not also painted on the screen.
        TQuarvoDC NoDevice(nullptr);
        TQuarvoDC& DC = ADrawDC && !Block ? *ADrawDC : NoDevice;
        const int Y25 = P.WY(N25);
        const int Y75 = P.WY(N75);
        // The smaller y goes first, whichever way the page's y axis and the chart's value axis
        // run.
        Options->SignOutLine()->DrawRectangle(DC, Block, *AWorld, P.Layer(), P.WX(0.2), std::min(Y25, Y75), P.WX(0.8),
                                              std::max(Y25, Y75), true);
    }
    if (Inside(N50)) P.Line(Contour, 0.2, N50, 0.8, N50);
    // Half the length of a whisker's cross line, with the width given in percent of the box width
    // 0.6. At 100 percent it is 0.3 and the line spans the full box from 0.2 to 0.8; at 50 percent
    // it runs from 0.35 to 0.65.
    const double W = Options->WhiskerWidth() / 100.0 * 0.6 / 2;
    if (Inside(NTop) || Inside(N75)) {
        P.Line(Contour, 0.5, N75, 0.5, NTop);
        P.Line(Contour, 0.5 - W, NTop, 0.5 + W, NTop);
    }
    if (Inside(NBottom) || Inside(N25)) {
        P.Line(Contour, 0.5, N25, 0.5, NBottom);
        P.Line(Contour, 0.5 - W, NBottom, 0.5 + W, NBottom);
    }
    // The single values inside the axis are gathered in a temporary table, x in column 0 and y in
    // column 1, so that the point routine for series can draw them in one call. The table lives
    // until the end of this method.
    auto Singles = CreateRoot<TQClass_Table>();
    for (double V : ABoxplot->FSymbolValues)
        if (const double NV = N(V); Inside(NV)) {
            TQClass_Record* Row = Singles->AppendRecord();
            Row->SetValueReal(0, 0.5, 6);
            Row->SetValueReal(1, NV, 15);
        }
    if (Singles->RecordCount() > 0)
        IntDrawPoints(ADrawDC, Block, AWorld, AChartWorld, Singles.get(), 0, 1, Options->DataSeqSymbol());
}

// Both axes carry ticks here, and the frame has a bottom line as well as a left one. The category
// labels must be prepared before the x axis takes them.
void TQClass_DrawQDChart::DrawSchoellerTemplate(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld,
                                                TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt) {
    const TQClass_QDChart* Chart = QDChart();
    TQClass_QDChartSchoeller* Schoeller = Chart ? Chart->SchoellerChart() : nullptr;
    if (!Schoeller) return;
    Schoeller->PrepareCategoriesLabels();
    TQClass_ValueAxisParams* X = Schoeller->ValueAxisParamsX();
    DrawValueAxis(ADrawDC, AParentClass, AWorld, AChartWorld, X, {vapdo_Outerticks, vapdo_Innerticks},
                  Schoeller->XAxisLabel(), ADrawOpt, X ? X->CategorieLabels() : nullptr, 0);
    DrawValueAxis(ADrawDC, AParentClass, AWorld, AChartWorld, Schoeller->ValueAxisParamsY(),
                  {vapdo_AsLeftYAxis, vapdo_Outerticks, vapdo_Innerticks}, Schoeller->YAxisLabel(), ADrawOpt, nullptr,
                  0);
    const TChartPainter P(*this, ADrawDC, AParentClass, AWorld, AChartWorld, ADrawOpt);
    if (!P.Template) return;
    P.Line(P.Template->Contour(), 0, 0, 1, 0);
    P.Line(P.Template->Contour(), 0, 0, 0, 1);
}

// Draws each sample of each serie as a line of its own across the parameters. The positions are
// taken from the tables as they are, without scaling to an axis.
void TQClass_DrawQDChart::IntDrawSchoellerSeries(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld,
                                                 TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt) {
    const TQClass_QDChart* Chart = QDChart();
    const TQClass_QDChartSchoeller* Schoeller = Chart ? Chart->SchoellerChart() : nullptr;
    const TQClass_QDChartParams* Params = QDChartParams();
    const TQClass_QDChartSeries* Series = Params && Params->DrawSeries() ? Params->DrawSeries()->Series() : nullptr;
    if (!Schoeller || !Series) return;
    const int Count = Schoeller->SchoellerChartParams() ? Schoeller->SchoellerChartParams()->Count() : 0;
    TQ_Quarvo* Block = CheckExportBlock(AParentClass, QStringLiteral("ChartSeries"));
    for (int s = 0; s < Series->SerieCount(); ++s) {
        const TQClass_QDChartSerie* Serie = Series->Serie(s);
        if (!Serie) continue;
        const TQClass_Table* Samples = Serie->Pictures();
        for (int r = 0; r < Samples->RecordCount(); ++r) {
            // One row per parameter: its x and y from the sample's column pair.
            const TQClass_Record* Sample = Samples->GetRecord(r);
            // A new table for each sample keeps the end of one line from being joined to the start
            // of the next.
            auto Line = CreateRoot<TQClass_Table>();
            for (int k = 0; k < Count; ++k) {
                TQClass_Record* Row = Line->AppendRecord();
                // The column pairs follow one another: the third parameter, k = 2, has its x in
                // column 4 and its y in column 5.
                Row->SetValue(0, Sample->GetValue(2 * k));
                Row->SetValue(1, Sample->GetValue(2 * k + 1));
            }
            IntDrawConnectPoints(ADrawDC, Block, AWorld, AChartWorld, ADrawOpt, Line.get(), 0, 1,
                                 Serie->QDChartLineConnection());
            // The symbols are drawn after the sample's line and so lie on top of it.
            IntDrawPoints(ADrawDC, Block, AWorld, AChartWorld, Line.get(), 0, 1, Serie->Symbol());
        }
    }
}

} // namespace quarvo
