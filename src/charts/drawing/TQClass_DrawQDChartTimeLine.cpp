// The series of a time line, in six passes so that later ones lie on top: curves, bars and stacks, then the chart
// frame, the statistical and fixed lines, the regression results, the generator results, the symbols and last the
// point labels. Chart coordinates run from 0 to 1 on both axes (time along x, the serie's value axis along y). The
// statistical lines are shared with the XY series.
#include "charts/drawing/TChartPainter.h"

#include "charts/model/TQClass_QDChart.h"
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
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_GraphicSign.h"
#include "elements/QuarvoCurveDrawing.h"
#include "elements/TQClass_DrawPolyLine.h"
#include "graphics/TQuarvoDC.h"
#include "primitives/TQClass_PolyPoints.h"
#include "primitives/TQClass_SignOutLine.h"
#include "runtime/QuarvoStatistics.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quarvo {

using enum TQDTimeLineSerieType;

namespace {

// The time line's definition comes from the chart, while the series to draw come from the
// element's chart parameters through TimeLineSeriesOf. Either can be missing on its own.
const TQClass_QDTimeLineChart* TimeLineOf(const TQClass_DrawQDChart& AChart) {
    const TQClass_QDChart* Chart = AChart.QDChart();
    return Chart ? Chart->TimeLineChart() : nullptr;
}

// Returns nothing as soon as one link of the chain is missing, so callers have a single pointer to
// test.
TQClass_QDTimeLineSeries* TimeLineSeriesOf(const TQClass_DrawQDChart& AChart) {
    const TQClass_QDChartParams* Params = AChart.QDChartParams();
    TQClass_QDTimeLineDrawSeries* Draw = Params ? Params->TimeLineDrawSeries() : nullptr;
    return Draw ? Draw->Series() : nullptr;
}

// A missing chart, axis or scale counts as not mirrored.
bool TimeAxisMirrored(const TQClass_DrawQDChart& AChart) {
    const TQClass_QDTimeLineChart* TimeLine = TimeLineOf(AChart);
    const TQClass_QDTimeLineAxis* Axis = TimeLine ? TimeLine->TimeAxis() : nullptr;
    return Axis && Axis->AxisScale() && Axis->AxisScale()->Spiegel();
}

TQClass_ValueAxisParams* AxisParamsOf(const TQClass_QDTimeLineYAxis* AAxis) {
    return AAxis ? AAxis->AxisParams() : nullptr;
}

// The chart point of a row; false unless both values are finite numbers.
bool ReadRow(const TQClass_Table* ATable, int AIndex, double& X, double& Y) {
    // X and Y are overwritten as soon as the record exists, even if the result is false. Callers
    // must test the result before using them.
    const TQClass_Record* Record = ATable ? ATable->GetRecord(AIndex) : nullptr;
    if (!Record) return false;
    bool XOK = false;
    bool YOK = false;
    X = Record->GetValueReal(0, XOK);
    Y = Record->GetValueReal(1, YOK);
    return XOK && YOK && TChartPainter::Finite({X, Y});
}

// Both edges count as inside, and NaN counts as outside.
bool InUnit(double V) {
    return V >= 0 && V <= 1;
}

// A sign outline that draws only its outline, in ALine.
std::unique_ptr<TQClass_SignOutLine> OutlineOnly(const TQClass_Line* ALine) {
    // The caller owns the sign and has to keep it until the curve is drawn. Without a line the new
    // sign keeps the outline it was created with.
    auto Sign = CreateRuntime<TQClass_SignOutLine>();
    if (ALine && Sign->OutLine()) Sign->OutLine()->AssignClass(ALine);
    // Only a sign that starts out with a fill needs changing; one that is already empty stays as
    // it is.
    if (TQClass_GraphicSign* Fill = Sign->Sign(); Fill && !Fill->IsEmptySign()) {
        if (TQClass_MergedSign* Defs = Fill->SignDefs()) {
            Defs->SetSignType(TQLBT_FillType::FTQL_Brush);
            if (TQClass_SingleSign* Main = Defs->MainSign(1)) Main->SetIndex(0);
        }
    }
    return Sign;
}

// A polygon of page points filled with ASign as a closed area, without its outline.
class TAreaFiller {
public:
    // The painter is kept by reference, so it must be declared before the filler and outlive it.
    // The layer is taken over once, for all areas drawn through this object.
    TAreaFiller(TQClass_DrawQDChart& AChart, const TChartPainter& APainter) : FPainter(APainter) {
        FPoly = CreateRuntime<TQClass_DrawPolyLine>();
        FPoly->GetBasic()->SetLayer(AChart.GetBasic()->Layer());
    }
    void Fill(const TQClass_SignOutLine* ASign, std::initializer_list<TPoint> APoints) {
        // A source without a sign is simply not filled, so callers may pass on the result of a
        // failed lookup.
        if (!ASign) return;
        Use(ASign);
        SetPoints(APoints);
        FPoly->SimpleSignOutLineOut(FPainter.DC(), FPainter.Block(), FPainter.World(), FPainter.DrawOpt(),
                                    {TQL_DrawFillOption::QLDT_BackFill, TQL_DrawFillOption::QLDT_ForceClosePoly});
    }
    // An open line through the points with the outline of ASign.
    void Outline(const TQClass_SignOutLine* ASign, std::initializer_list<TPoint> APoints) {
        if (!ASign) return;
        Use(ASign);
        SetPoints(APoints);
        FPoly->SimpleSignOutLineOut(FPainter.DC(), FPainter.Block(), FPainter.World(), FPainter.DrawOpt(),
                                    {TQL_DrawFillOption::QLDT_OutLine, TQL_DrawFillOption::QLDT_ForceOpenPoly});
    }

private:
    // The polyline takes a copy of the sign once for a run of areas in the same sign.
    void Use(const TQClass_SignOutLine* ASign) {
        // The comparison is by address, not by content. A sign that is changed between two calls
        // would not be copied again.
        if (ASign == FSign) return;
        FPoly->GetSignOutLine()->AssignClass(ASign);
        FSign = ASign;
    }
    // Replaces the knots of the previous area. They are removed from the end backwards until none
    // is left, then the new points are added in the given order, which decides where an open
    // outline has its gap.
    void SetPoints(std::initializer_list<TPoint> APoints) {
        TQClass_PolyPoints* Knots = FPoly->PolyPoints();
        while (Knots->Count() > 0) Knots->FreeI(Knots->At(Knots->Count() - 1));
        for (const TPoint P : APoints) Knots->AddSimplePoint(P, false);
    }
    const TChartPainter& FPainter;
    std::unique_ptr<TQClass_DrawPolyLine> FPoly;
    const TQClass_SignOutLine* FSign = nullptr;
};

// A missing sign or outline gives 0, which the bars and stacks treat as having no outline to draw.
int OutlineStyle(const TQClass_SignOutLine* ASign) {
    const TQClass_Line* Line = ASign ? ASign->OutLine() : nullptr;
    return Line ? Line->Style() : 0;
}

} // namespace

// Runs over all series once per pass, so that one kind of drawing is finished for the whole chart
// before the next begins. The series go into the block "ChartSeries" and the frame into the
// template's block, although the frame is drawn in the middle of the passes.
void TQClass_DrawQDChart::IntDrawTimeLineSeries(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass,
                                                TQ_Quarvo* AExpBlockTemplate, TWO_System* AWorld,
                                                TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt) {
    const TQClass_QDTimeLineChart* TimeLine = TimeLineOf(*this);
    TQClass_QDTimeLineSeries* Series = TimeLineSeriesOf(*this);
    TQClass_QDTimeLineAxis* TimeAxis = TimeLine ? TimeLine->TimeAxis() : nullptr;
    TQClass_QDTimeAxisRange* Range = TimeAxis ? TimeAxis->AxisRange() : nullptr;
    if (!Series || !Range || !AWorld || !AChartWorld) return;
    // If the axis range cannot be calculated from the time stamps of the series, nothing can be
    // placed along x. The frame is still drawn, so that the chart does not lose its border.
    if (!Range->CanCalulate(Series->MinTimeStamp, Series->MaxTimeStamp)) {
        DrawTimeLineContour(ADrawDC, AExpBlockTemplate, AWorld, AChartWorld, ADrawOpt);
        return;
    }
    TQ_Quarvo* Block = CheckExportBlock(AParentClass, QStringLiteral("ChartSeries"));
    const bool SpiegelX = TimeAxisMirrored(*this);
    // Draws a serie's fixed value as a horizontal line over the serie's own extent in x. The value
    // is first brought to the chart coordinates of the axis it belongs to, so the same number can
    // lie at different heights for left and right. IntDrawHorizontalLine drops a value outside the
    // chart.
    auto DrawFixedLine = [&](const TQClass_QDTimeLineSerie* S) {
        const TQClass_QDTimeLineFixedLine* Fixed = S->FixedLine();
        if (!Fixed || !Fixed->ShowLine()) return;
        TQClass_ValueAxisParams* Axis =
            AxisParamsOf(Fixed->AxisType() == Ttlca_axis::tlca_aRight ? TimeLine->RightYAxis() : TimeLine->LeftYAxis());
        if (!Axis) return;
        IntDrawHorizontalLine(ADrawDC, Block, AWorld, AChartWorld, S->FullStatisticResults.NSerieMinX,
                              S->FullStatisticResults.NSerieMaxX, Axis->NormiereEinzelWert(Fixed->FixedValue()),
                              Fixed->Line());
    };
    // One run over the series for one kind of drawing. The number selects the case in the switch
    // and says nothing about the order on the page.
    auto Pass = [&](int APass) {
        for (int i = 0; i < Series->SerieCount(); ++i) {
            TQClass_QDTimeLineSerie* S = Series->Serie(i);
            if (!S) continue;
            // Fixed lines are handled before the graphic is fetched, so they need none, and they
            // take part in pass 3 only.
            if (S->SerieType() == gdtlsFixedLine) {
                if (APass == 3) DrawFixedLine(S);
                continue;
            }
            if (S->SerieType() == gdtlsCheckedFixedLine) {
                DrawFixedLine(S);
                continue;
            }
            const TQClass_QDTimeLineGraphic* G = S->Graphic();
            if (!G) continue;
            switch (APass) {
            case 0: {
                const TQClass_QDTimeLineAggregation* A = S->Aggregation();
                // A stack draws neither its own curve nor its own bars, only the stacked areas.
                // Other series may have a curve and bars at once, and the bars then lie over the
                // curve.
                if (!A || A->StatisticType() != TStatisticMethod::tsm_Stack) {
                    if (G->DrawCurve())
                        IntDrawCurve(ADrawDC, Block, AWorld, AChartWorld, ADrawOpt, S->Pictures(),
                                     G->CurveSignOutLine(), G->DrawStair(), G->DrawToEndOfChart(), SpiegelX, false,
                                     TimeAxis);
                    if (G->DrawBar())
                        IntDrawBalken(ADrawDC, Block, AWorld, AChartWorld, ADrawOpt, S, TimeLine->LeftYAxis());
                } else if (const TQClass_QDTimeLineStackGraphic* Stack = S->StackGraphic();
                           Stack && Stack->DrawStack()) {
                    // The two trend types join neighbouring time steps to continuous bands; the
                    // remaining types draw separate blocks for each step.
                    const TQDTimeLineStackGraphicType T = Stack->StackGraphicType();
                    if (T == TQDTimeLineStackGraphicType::gdtsPercentTrend ||
                        T == TQDTimeLineStackGraphicType::gdtsStackTrend)
                        IntDrawStackFull(ADrawDC, Block, AWorld, AChartWorld, ADrawOpt, S);
                    else
                        IntDrawStack(ADrawDC, Block, AWorld, AChartWorld, ADrawOpt, S);
                }
                break;
            }
            case 1:
                if (G->DrawSymbols()) IntDrawTimeLineSymbols(ADrawDC, Block, AWorld, AChartWorld, S);
                break;
            case 2:
                if (S->DoDrawLabels())
                    IntDrawPointLabels(ADrawDC, Block, AWorld, AChartWorld, S->Pictures(), 0, 1, 2, G->Symbol(),
                                       G->PointLabel(), ADrawOpt, G->DrawSymbols());
                break;
            case 3:
                // Statistical and trend lines get both sets of results, since each line chooses
                // between the full serie and the visible range.
                IntDrawLineSpecials(S->CalculatedLines(), ADrawDC, Block, AWorld, AChartWorld, ADrawOpt,
                                    S->FullStatisticResults, S->RangeStatisticResults);
                break;
            case 4:
                // The type is tested as well as the object, so that results held by a serie of
                // another type are not drawn.
                if (S->SerieType() == gdtlsRegression && S->Regression()) {
                    IntDrawVisResultsTables(S->Regression()->CurveVisualResults(), ADrawDC, Block, AWorld, AChartWorld,
                                            ADrawOpt);
                    IntDrawRegressionTexts(S->Regression()->RegressionTextResults(), ADrawDC, Block, AWorld,
                                           AChartWorld, ADrawOpt);
                }
                break;
            case 5:
                if (S->SerieType() == gdtlsGenerator && S->Generator())
                    IntDrawVisResultsTables(S->Generator()->CurveVisualResults(), ADrawDC, Block, AWorld, AChartWorld,
                                            ADrawOpt);
                break;
            default:
                break;
            }
        }
    };
    Pass(0);
    // The frame follows the curves and filled areas, which would otherwise cover its lines along
    // the chart edges.
    DrawTimeLineContour(ADrawDC, AExpBlockTemplate, AWorld, AChartWorld, ADrawOpt);
    // This list sets the order on the page: symbols have the number 1 but come after the lines and
    // results of 3, 4 and 5. A new pass needs a case above and a place here.
    for (const int P : {3, 4, 5, 1, 2}) Pass(P);
}

// Draws one bar per row, from the value to the height of 0 on the left y axis. Fill and outline
// are separate, because a bar cut off at the chart edge must not show a line there.
void TQClass_DrawQDChart::IntDrawBalken(TQuarvoDC* ADrawDC, TQ_Quarvo* AExpBlock, TWO_System* AWorld,
                                        TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt,
                                        TQClass_QDTimeLineSerie* ASerie, TQClass_QDTimeLineYAxis* ALeftYAxis) {
    const TQClass_QDTimeLineGraphic* G = ASerie ? ASerie->Graphic() : nullptr;
    const TQClass_Table* Table = ASerie ? ASerie->Pictures() : nullptr;
    TQClass_ValueAxisParams* Axis = AxisParamsOf(ALeftYAxis);
    if (!G || !Table || !Axis || !AWorld || !AChartWorld) return;
    const TChartPainter P(*this, ADrawDC, AExpBlock, AWorld, AChartWorld, ADrawOpt);
    // The restriction to breaks counts only while the curve itself is broken; otherwise there is a
    // bar for each usable row.
    const bool BreakOnly = G->BarBreakOnly() && G->BreakCurve();
    const TQClass_SignOutLine* Sign = G->BarSignOutLine();
    const TQClass_Line* Outline = Sign ? Sign->OutLine() : nullptr;
    TAreaFiller Area(*this, P);
    const int L = P.WX(0);
    const int R = P.WX(1);
    const int T = P.WY(1);
    const int B = P.WY(0);
    // The chart y of the value 0: the bars stand on it, or on the edge the zero lies beyond.
    const double Span = Axis->FEndValue - Axis->StartValue;
    // On an axis from -10 to 30 the zero lies at 10 / 40 = 0.25. A span of 0 gives an infinite
    // value or NaN, which the test for finite values turns into a bar without a base line.
    const double Z = -Axis->StartValue / Span;
    const bool BaseLine = std::isfinite(Z) && InUnit(Z);
    // With the zero outside the axis, the bars start at the nearer edge: an axis from -30 to -10
    // hangs them from the top, one from 10 to 50 stands them on the bottom.
    const int Base = BaseLine ? P.WY(Z) : (Axis->FEndValue < 0 ? T : B);
    // The half is a whole number, so an odd width loses one unit: a width of 5 is drawn as 4.
    const int Half = G->BarWide() / 2;
    const int Offset = G->BarXOffset();
    for (int i = 0; i < Table->RecordCount(); ++i) {
        double X = 0;
        double Y = 0;
        // A row is dropped for its x only. A y outside the chart still gives a bar, cut off at the
        // edge further down.
        if (!ReadRow(Table, i, X, Y) || !InUnit(X)) continue;
        // The record is known to exist here because ReadRow has already succeeded; the two tests
        // must stay in this order.
        if (BreakOnly && Table->GetRecord(i)->GetValueInt(4) != 1) continue;
        int XL = P.WX(X) + Offset - Half;
        int XR = P.WX(X) + Half + Offset;
        if (!G->BarComplete()) {
            // The limits are sorted first, since the chart's left edge can have the larger page x
            // and std::clamp needs its lower bound not to exceed the upper one. A bar pushed
            // wholly outside by the offset shrinks to zero width at the edge.
            XL = std::clamp(XL, std::min(L, R), std::max(L, R));
            XR = std::clamp(XR, std::min(L, R), std::max(L, R));
        }
        const bool TopLine = InUnit(Y);
        // A y of 1.3 is cut to the top edge and a negative one to the bottom edge. TopLine is then
        // false, so the cut side stays open.
        const int Top = Y < 0 ? B : (Y > 1 ? T : P.WY(Y));
        // The same four points serve values below the base, where Top simply lies on the other
        // side of Base.
        Area.Fill(Sign, {{XL, Top}, {XL, Base}, {XR, Base}, {XR, Top}});
        if (OutlineStyle(Sign) == 0) continue;
        // The sides are drawn one by one, as the top and the base line can each be absent
        // independently of the other.
        P.WorldLine(Outline, XL, Top, XL, Base);
        P.WorldLine(Outline, XR, Top, XR, Base);
        if (TopLine) P.WorldLine(Outline, XL, Top, XR, Top);
        if (BaseLine) P.WorldLine(Outline, XR, Base, XL, Base);
    }
}

namespace {

// The draw series a stack's source id names (counting from 1); none for an id outside the collection.
const TQClass_QDTimeLineSerie* StackSource(const TQClass_QDTimeLineSerie* AStack, int AIndex) {
    // The aggregation is not tested here. Callers must have got a count above 0 from SourceCount,
    // which proves that it exists.
    const TQClass_IDList* IDs = AStack->Aggregation()->SourceSeries();
    const TQClass_QDTimeLineSeries* Series = AStack->Series();
    // The id 1 leads to index 0 and the id 3 to index 2.
    return IDs && Series ? Series->Serie(int(IDs->GetID(AIndex)) - 1) : nullptr;
}

// The look of a layer belongs to the source serie, not to the stack. Without a source or graphic
// there is no sign, and the layer is skipped when filling.
const TQClass_SignOutLine* StackSign(const TQClass_QDTimeLineSerie* ASource) {
    const TQClass_QDTimeLineGraphic* G = ASource ? ASource->Graphic() : nullptr;
    return G ? G->StackSignOutLine() : nullptr;
}

// Gives 0 for each missing link. The stack routines stop on 0, which also protects the divisions
// by the number of sources.
int SourceCount(const TQClass_QDTimeLineSerie* AStack) {
    const TQClass_QDTimeLineAggregation* A = AStack ? AStack->Aggregation() : nullptr;
    const TQClass_IDList* IDs = A ? A->SourceSeries() : nullptr;
    return IDs ? IDs->Count() : 0;
}

} // namespace

// Draws the blocks of each time step, either on top of each other or side by side. The table holds
// K rows per step, one for each source, so source j of step i is row K * i + j. The y values are
// the tops of the blocks and not their heights: a block reaches from the previous top to its own.
void TQClass_DrawQDChart::IntDrawStack(TQuarvoDC* ADrawDC, TQ_Quarvo* AExpBlock, TWO_System* AWorld,
                                       TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt,
                                       TQClass_QDTimeLineSerie* ASerie) {
    const int K = SourceCount(ASerie);
    const TQClass_QDTimeLineStackGraphic* Stack = K > 0 ? ASerie->StackGraphic() : nullptr;
    const TQClass_Table* Table = ASerie ? ASerie->Pictures() : nullptr;
    const TQClass_QDTimeLineChart* TimeLine = TimeLineOf(*this);
    if (!Stack || !Table || !TimeLine || !AWorld || !AChartWorld) return;
    const TChartPainter P(*this, ADrawDC, AExpBlock, AWorld, AChartWorld, ADrawOpt);
    TAreaFiller Area(*this, P);
    const TQDTimeLineStackGraphicType Type = Stack->StackGraphicType();
    const bool Bars = Type == TQDTimeLineStackGraphicType::gdtsBar;
    const TQClass_ValueAxisParams* Left = AxisParamsOf(TimeLine->LeftYAxis());
    const int Lo = std::min(P.WX(0), P.WX(1));
    const int Hi = std::max(P.WX(0), P.WX(1));
    // An incomplete last step is ignored: 11 rows with three sources give three steps, and the
    // last two rows are not used.
    const int N = Table->RecordCount() / K;
    for (int i = 0; i < N; ++i) {
        // YB is the lower edge of the next block. It starts at the chart's bottom, or at its top
        // if the left axis is mirrored, and moves up with each block that is drawn.
        int YB = P.WY(Left && Left->Spiegel() ? 1 : 0);
        double Total = 0;
        // The y values are tops, so the largest one is the height of the whole stack and no sum is
        // needed. It stays 0 if the step has no positive value, and the step is then skipped
        // before the division below.
        for (int j = 0; j < K; ++j)
            if (double X = 0, Y = 0; ReadRow(Table, K * i + j, X, Y)) Total = std::max(Total, Y);
        if (Total == 0) continue;
        double X0 = 0;
        double Y0 = 0;
        const bool HasGroup = ReadRow(Table, K * i, X0, Y0);
        // The left edge of a group of bars centred on the time of the first source. Three bars of
        // width 10 with a spacing of 2 take 34 units, so the group starts 17 units to the left of
        // that time.
        const int Group = HasGroup ? P.WX(X0) - (Stack->BarWidth() * K + Stack->BarSpacing() * (K - 1)) / 2 : 0;
        for (int j = 0; j < K; ++j) {
            double X = 0;
            double Y = 0;
            // An unusable row leaves YB alone, so the next block begins at the last top that was
            // drawn.
            if (!ReadRow(Table, K * i + j, X, Y) || !InUnit(X)) continue;
            // Dividing by the largest top stretches the stack to the full chart height: tops of
            // 0.2, 0.3 and 0.6 become one third, one half and 1.
            if (Type == TQDTimeLineStackGraphicType::gdtsPercent) Y /= Total;
            if (Y < 0) continue;
            int XL = 0;
            int XR = 0;
            if (Bars) {
                // With width 10 and spacing 2 the bars begin 0, 12 and 24 units from the group's
                // left edge.
                XL = Group + j * (Stack->BarWidth() + Stack->BarSpacing());
                XR = XL + Stack->BarWidth();
            } else {
                XL = P.WX(X) - Stack->StackWide() / 2;
                XR = P.WX(X) + Stack->StackWide() / 2;
            }
            if (!Stack->StackComplete()) {
                // Unless blocks may overhang, they are cut at the chart's sides; Lo and Hi are
                // sorted because the chart can run from right to left on the page.
                XL = std::clamp(XL, Lo, Hi);
                XR = std::clamp(XR, Lo, Hi);
            }
            const TQClass_SignOutLine* Sign = StackSign(StackSource(ASerie, j));
            const int YT = P.WY(Y);
            Area.Fill(Sign, {{XL, YB}, {XL, YT}, {XR, YT}, {XR, YB}});
            // The open outline leaves out the lower side, which for a stacked block is already the
            // top line of the one beneath it.
            if (OutlineStyle(Sign) != 0) Area.Outline(Sign, {{XL, YB}, {XL, YT}, {XR, YT}, {XR, YB}});
            // Only stacked blocks move the lower edge up; bars side by side all stand on the same
            // base.
            if (!Bars) YB = YT;
        }
    }
}

// Fills the space between two neighbouring steps for each source as a four-sided area, so that the
// areas of a source join to a band over time. The rows are arranged as for IntDrawStack, with K
// rows per step and tops as y values. There is no outline.
void TQClass_DrawQDChart::IntDrawStackFull(TQuarvoDC* ADrawDC, TQ_Quarvo* AExpBlock, TWO_System* AWorld,
                                           TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt,
                                           TQClass_QDTimeLineSerie* ASerie) {
    const int K = SourceCount(ASerie);
    const TQClass_QDTimeLineStackGraphic* Stack = K > 0 ? ASerie->StackGraphic() : nullptr;
    const TQClass_Table* Table = ASerie ? ASerie->Pictures() : nullptr;
    if (!Stack || !Table || !AWorld || !AChartWorld) return;
    const TChartPainter P(*this, ADrawDC, AExpBlock, AWorld, AChartWorld, ADrawOpt);
    TAreaFiller Area(*this, P);
    const bool Percent = Stack->StackGraphicType() == TQDTimeLineStackGraphicType::gdtsPercentTrend;
    const int N = Table->RecordCount() / K;
    // The largest top among the rows that lie inside the chart in x. It is 0 if there is none, and
    // the strips that touch the step are then left out.
    auto StepTotal = [&](int AStep) {
        double Total = 0;
        for (int j = 0; j < K; ++j)
            if (double X = 0, Y = 0; ReadRow(Table, K * AStep + j, X, Y) && InUnit(X)) Total = std::max(Total, Y);
        return Total;
    };
    // The value of source j at a step (0 below the first source), as a share of the total with percentages.
    auto Value = [&](int AStep, int AJ, double ATotal) {
        // The index -1 asks for the lower edge of the first source, which is the chart's bottom.
        // The total must not be 0 with percentages; the loop below checks both totals before it
        // calls this.
        double X = 0;
        double Y = 0;
        if (AJ < 0 || !ReadRow(Table, K * AStep + AJ, X, Y)) return 0.0;
        return Percent ? Y / ATotal : Y;
    };
    // Each turn needs a following step, so a table with a single step draws nothing.
    for (int i = 0; i + 1 < N; ++i) {
        const double T0 = StepTotal(i);
        const double T1 = StepTotal(i + 1);
        // A step without values interrupts the bands on both of its sides, instead of letting them
        // fall to 0.
        if (T0 == 0 || T1 == 0) continue;
        for (int j = 0; j < K; ++j) {
            double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
            // A source needs a usable point at both ends of the strip; otherwise only its own
            // piece is missing and the other sources are still drawn.
            if (!ReadRow(Table, K * i + j, X0, Y0) || !ReadRow(Table, K * (i + 1) + j, X1, Y1)) continue;
            if (!InUnit(X0) || !InUnit(X1)) continue;
            // The lower edge of a source is the top of the one before it. With tops of 0.2 and 0.5
            // and percentages, the second of two sources fills the strip from 0.4 to 1.
            const double Low0 = Value(i, j - 1, T0);
            const double Up0 = Value(i, j, T0);
            const double Low1 = Value(i + 1, j - 1, T1);
            const double Up1 = Value(i + 1, j, T1);
            Area.Fill(StackSign(StackSource(ASerie, j)),
                      {{P.WX(X0), P.WY(Low0)}, {P.WX(X0), P.WY(Up0)}, {P.WX(X1), P.WY(Up1)}, {P.WX(X1), P.WY(Low1)}});
        }
    }
}

// Hands the serie's table to the point routine directly, unless only the breaks are wanted, which
// needs a reduced copy.
void TQClass_DrawQDChart::IntDrawTimeLineSymbols(TQuarvoDC* ADrawDC, TQ_Quarvo* AExpBlock, TWO_System* AWorld,
                                                 TWO_System* AChartWorld, TQClass_QDTimeLineSerie* ASerie) {
    const TQClass_QDTimeLineGraphic* G = ASerie ? ASerie->Graphic() : nullptr;
    TQClass_Table* Table = ASerie ? ASerie->Pictures() : nullptr;
    if (!G || !Table) return;
    // Both switches are needed: with an unbroken curve the restriction to breaks has no effect and
    // all points get their symbol.
    if (!(G->SymbolsBreakOnly() && G->BreakCurve())) {
        IntDrawPoints(ADrawDC, AExpBlock, AWorld, AChartWorld, Table, 0, 1, G->Symbol());
        return;
    }
    // Only the points that end a broken curve.
    auto Breaks = CreateRoot<TQClass_Table>();
    for (int i = 0; i < Table->RecordCount(); ++i) {
        double X = 0;
        double Y = 0;
        if (Table->GetRecord(i)->GetValueInt(4) != 2 || !ReadRow(Table, i, X, Y)) continue;
        TQClass_Record* Row = Breaks->AppendRecord();
        // Only the position is copied, as the point routine is told to read columns 0 and 1. The
        // serie's own table stays unchanged.
        Row->SetValueReal(0, X, 6);
        Row->SetValueReal(1, Y, 6);
    }
    IntDrawPoints(ADrawDC, AExpBlock, AWorld, AChartWorld, Breaks.get(), 0, 1, G->Symbol());
}

// The two limits are chart coordinates like the value, not time stamps: they are compared with 0
// and 1 directly.
void TQClass_DrawQDChart::IntDrawHorizontalLine(TQuarvoDC* ADrawDC, TQ_Quarvo* AExpBlock, TWO_System* AWorld,
                                                TWO_System* AChartWorld, double ASMinSTamp, double ASMaxSTamp,
                                                double AValue, const TQClass_Line* ALine) {
    // Callers rely on this test to drop lines without a usable value, such as the -1 that
    // IntDrawLineSpecials starts from. NaN is refused too.
    if (!InUnit(AValue) || !AWorld || !AChartWorld) return;
    TQL_DrawOptions NoOptions;
    const TChartPainter P(*this, ADrawDC, AExpBlock, AWorld, AChartWorld, NoOptions);
    // The line is cut to the chart's width: a serie from -0.2 to 0.7 gets a line from 0 to 0.7.
    P.Line(ALine, std::max(ASMinSTamp, 0.0), AValue, std::min(ASMaxSTamp, 1.0), AValue);
}

// Draws the lines calculated from a serie. Trend lines are curves with their own result tables,
// bands and texts; the remaining types are one value each and end up in IntDrawHorizontalLine.
void TQClass_DrawQDChart::IntDrawLineSpecials(TQClass_QDTimeLineSpecials* ALineSpecials, TQuarvoDC* ADrawDC,
                                              TQ_Quarvo* AExpBlock, TWO_System* AWorld, TWO_System* AChartWorld,
                                              const TQL_DrawOptions& ADrawOpt,
                                              const TSummaryStatisticResults& AFullStatisticResults,
                                              const TSummaryStatisticResults& ARangeStatisticResults) {
    if (!ALineSpecials) return;
    const TSummaryStatisticResults& Full = AFullStatisticResults;
    // A serie lying wholly before or after the visible time gets no lines at all, trend lines
    // included.
    if (Full.NSerieMinX >= 1 || Full.NSerieMaxX <= 0) return;
    const bool SpiegelX = TimeAxisMirrored(*this);
    for (int i = 0; i < ALineSpecials->Count(); ++i) {
        TQClass_QDTimeLineSpecial* L = ALineSpecials->Special(i);
        if (!L || !L->ShowLine()) continue;
        // Chooses where the value comes from. The length of the line does not depend on this
        // choice.
        const TSummaryStatisticResults& S =
            L->GetCalcTimeRange() == TtlsCOpt::tlslo_full ? AFullStatisticResults : ARangeStatisticResults;
        if (L->IsTrendLine()) {
            // The curve routine takes a sign and not a plain line, so the line is wrapped. The
            // wrapper lives until the end of this turn, which covers the drawing.
            std::unique_ptr<TQClass_SignOutLine> Sign = OutlineOnly(L->GetLine());
            IntDrawCurve(ADrawDC, AExpBlock, AWorld, AChartWorld, ADrawOpt, L->CalcResultPictures(), Sign.get(), false,
                         false, SpiegelX, false, nullptr);
            IntDrawVisResultsTables(L->GetCurveVisualResults(), ADrawDC, AExpBlock, AWorld, AChartWorld, ADrawOpt);
            IntDrawRegressionTexts(L->GetRegressionTextResults(), ADrawDC, AExpBlock, AWorld, AChartWorld, ADrawOpt);
            continue;
        }
        // -1 lies outside the chart and stands for no value. It remains for an unknown type or a
        // macro without a valid result, and the line is then dropped without a further test here.
        double V = -1;
        switch (L->GetSLineType()) {
        case TtlsLine::tlsl_min:
            V = S.NRes_Min;
            break;
        case TtlsLine::tlsl_mean:
            V = S.NRes_Mean;
            break;
        case TtlsLine::tlsl_max:
            V = S.NRes_Max;
            break;
        case TtlsLine::tlsl_median:
            V = S.NRes_Median;
            break;
        case TtlsLine::tlsl_weightedAvarage:
            V = S.NRes_WeightedAvarage;
            break;
        case TtlsLine::tlsl_macro:
            if (L->MacroValueOK) V = L->NMacroValue;
            break;
        default:
            break;
        }
        // The extent is that of the full serie even when the value was calculated from the visible
        // range only.
        IntDrawHorizontalLine(ADrawDC, AExpBlock, AWorld, AChartWorld, Full.NSerieMinX, Full.NSerieMaxX, V,
                              L->GetLine());
    }
}

// Draws the upper and lower band of each result. Line and symbol are switched separately, and each
// band has its own switch that applies to both.
void TQClass_DrawQDChart::IntDrawVisResultsTables(TQClass_CurveVisualResults* AVisResults, TQuarvoDC* ADrawDC,
                                                  TQ_Quarvo* AExpBlock, TWO_System* AWorld, TWO_System* AChartWorld,
                                                  const TQL_DrawOptions& ADrawOpt) {
    if (!AVisResults) return;
    for (int i = 0; i < AVisResults->Count(); ++i) {
        TQClass_CurveVisualResult* R = AVisResults->Result(i);
        if (!R) continue;
        if (R->ShowLine()) {
            // Both bands share one wrapped sign, since they have the same line.
            std::unique_ptr<TQClass_SignOutLine> Sign = OutlineOnly(R->CurveLine());
            if (R->ShowHighBand())
                IntDrawCurve(ADrawDC, AExpBlock, AWorld, AChartWorld, ADrawOpt, R->TABLE_HighBand(), Sign.get(), false,
                             false, false, false, nullptr);
            if (R->ShowLowBand())
                IntDrawCurve(ADrawDC, AExpBlock, AWorld, AChartWorld, ADrawOpt, R->TABLE_LowBand(), Sign.get(), false,
                             false, false, false, nullptr);
        }
        // The symbols follow the lines of the same result, so they lie on top of its bands. They
        // do not need the line to be shown.
        if (R->ShowSymbol()) {
            if (R->ShowHighBand())
                IntDrawSymbols(ADrawDC, AExpBlock, AWorld, AChartWorld, R->TABLE_HighBand(), R->CurveSymbol());
            if (R->ShowLowBand())
                IntDrawSymbols(ADrawDC, AExpBlock, AWorld, AChartWorld, R->TABLE_LowBand(), R->CurveSymbol());
        }
    }
}

// Places each text at its position in chart coordinates, in a font of its own.
void TQClass_DrawQDChart::IntDrawRegressionTexts(TQClass_RegressionTextResults* ARegressionTextResults,
                                                 TQuarvoDC* ADrawDC, TQ_Quarvo* AExpBlock, TWO_System* AWorld,
                                                 TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt) {
    if (!ARegressionTextResults || !AWorld || !AChartWorld) return;
    const TChartPainter P(*this, ADrawDC, AExpBlock, AWorld, AChartWorld, ADrawOpt);
    auto Inside = [](double V) { return !TChartPainter::Beyond(0, V) && !TChartPainter::Beyond(V, 1); };
    for (int i = 0; i < ARegressionTextResults->Count(); ++i) {
        TQClass_RegressionTextResult* T = ARegressionTextResults->Result(i);
        // A position that is not finite could not be converted to page units, so the text is left
        // out.
        if (!T || !TChartPainter::Finite({T->RxPos(), T->RyPos()})) continue;
        // Clipping looks at the anchor point only: a text anchored inside may still run over the
        // edge, while one anchored outside disappears completely.
        if (T->ClipText() && !(Inside(T->RxPos()) && Inside(T->RyPos()))) continue;
        std::unique_ptr<TQClass_DrawText> Text = P.NewText(T->Font());
        Text->PointTextOut(ADrawDC, AExpBlock, AWorld, ADrawOpt, P.WX(T->RxPos()), P.WY(T->RyPos()), T->GetDisplayText());
    }
}

// Converts the serie's rows to curve points in a table of its own and leaves the lines and areas
// to DrawCurveAndArea. The statistical lines and bands come through here as well, without a time
// axis.
void TQClass_DrawQDChart::IntDrawCurve(TQuarvoDC* ADrawDC, TQ_Quarvo* AExpBlock, TWO_System* AWorld,
                                       TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt,
                                       const TQClass_Table* APictures, const TQClass_SignOutLine* ASignOutLine,
                                       bool ADrawStair, bool ADrawToChartEnd, bool ASpiegelX, bool ASpiegelY,
                                       const TQClass_QDTimeLineAxis* AQDTimeLineAxis) {
    if (!APictures || !ASignOutLine || !AWorld || !AChartWorld) return;
    auto Points = CreateRoot<TQClass_Table>();
    APictures->CalculateCurvePoints(*AChartWorld, Points.get(), ADrawStair, ADrawToChartEnd);
    // A line needs two points. The test must come before the extra record for the logarithmic
    // scale, which would otherwise count as a point.
    if (Points->RecordCount() < 2) return;
    const int Base = AChartWorld->ConWY(0);
    // The value axis fills the first and third entries and the time axis the second and fourth, in
    // keeping with cdf_Swap. The third is the chart's top reflected at its base: with the base at
    // 500 and the top at 100 it is 2 * 500 - 100 = 900, which keeps the distance of 400.
    const TRect Band{Base, AChartWorld->ConWX(0), 2 * Base - AChartWorld->ConWY(1), AChartWorld->ConWX(1)};
    quint8 Flags = (ASpiegelX ? cdf_MirrorH : 0) | (ASpiegelY ? cdf_MirrorV : 0) | cdf_Swap | cdf_BreakAtPoint;
    const TQClass_QDTimeAxisScale* Scale = AQDTimeLineAxis ? AQDTimeLineAxis->AxisScale() : nullptr;
    // Only callers that pass the time axis can get the logarithmic scale.
    if (Scale && Scale->LogScale()) {
        Flags |= cdf_LogScale;
        // This record is no curve point: it carries the extent of the time axis, from 0 to the
        // last step. With an EndCounter of 5 and a Stepper of 10 the end is 40. It is added after
        // the points and so stands last in the table.
        TQClass_Record* Extent = Points->AppendRecord();
        Extent->SetValueInt(0, 0);
        Extent->SetValueInt(1, (AQDTimeLineAxis->EndCounter - 1) * AQDTimeLineAxis->Stepper);
    }
    DrawCurveAndArea(AWorld, ADrawDC, AExpBlock, ADrawOpt, GetBasic()->Layer(), Band, Points.get(), ASignOutLine,
                     Flags);
}

// ---- the time-line template ----

void TQClass_DrawQDChart::DrawTimeLineTemplate(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld,
                                               TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt) {
    using enum Tvap_DrawOption;
    // Draws the axes with their ticks and titles. The frame lines are left to DrawTimeLineContour,
    // which the series call once their areas are filled; only the upper line belongs to this
    // method.
    const TQClass_QDTimeLineChart* TimeLine = TimeLineOf(*this);
    if (!TimeLine) return;
    TQClass_QDTimeLineYAxis* Left = TimeLine->LeftYAxis();
    TQClass_QDTimeLineYAxis* Right = TimeLine->RightYAxis();
    const bool LeftTicks = Left && Left->DrawTicks();
    if (LeftTicks)
        DrawValueAxis(ADrawDC, AParentClass, AWorld, AChartWorld, Left->AxisParams(),
                      {vapdo_AsLeftYAxis, vapdo_Outerticks, vapdo_Innerticks}, Left->Title(), ADrawOpt, nullptr, 0);
    if (Right && Right->DrawTicks()) {
        Tvap_DrawOptions Set{vapdo_AsRightYAxis, vapdo_Outerticks};
        // The inner ticks belong to the left axis if it draws any. The right axis takes them over
        // only when the left one does not, so that the two sets do not cross inside the chart.
        if (!LeftTicks) Set.Include(vapdo_Innerticks);
        DrawValueAxis(ADrawDC, AParentClass, AWorld, AChartWorld, Right->AxisParams(), Set, Right->Title(), ADrawOpt,
                      nullptr, 0);
    }
    DrawTimeLineAxis(ADrawDC, AParentClass, AWorld, AChartWorld, ADrawOpt);
    const TChartPainter P(*this, ADrawDC, AParentClass, AWorld, AChartWorld, ADrawOpt);
    // The upper line is optional and depends on the time axis, not on the y axes.
    if (P.Template && TimeLine->TimeAxis() && TimeLine->TimeAxis()->DrawUpperAxis())
        P.Line(P.Template->Contour(), 0, 1, 1, 1);
}

void TQClass_DrawQDChart::DrawTimeLineAxis(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld,
                                           TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt) {
    const TQClass_QDTimeLineChart* TimeLine = TimeLineOf(*this);
    TQClass_QDTimeLineAxis* TimeAxis = TimeLine ? TimeLine->TimeAxis() : nullptr;
    if (!TimeAxis) return;
    // The axis calculates and draws itself first; the title below is a separate step and can be
    // missing without affecting the axis.
    TimeAxis->HandleCalcAndDraw(ADrawDC, AParentClass, AWorld, AChartWorld, ADrawOpt, nullptr, nullptr);
    const TChartPainter P(*this, ADrawDC, AParentClass, AWorld, AChartWorld, ADrawOpt);
    const TQClass_TextDrawOption* Parameters = P.Template ? P.Template->Parameters() : nullptr;
    const QString Title = TimeAxis->Title();
    // The title needs the template's text options as well as a text, and can be switched off there
    // for the chart.
    if (!Parameters || !Parameters->DoDraw() || Title.isEmpty()) return;
    std::unique_ptr<TQClass_DrawText> Text = P.NewText(Parameters->Font());
    // The title is placed at the middle of the time axis, at a distance of FXAxParamTextAbst from
    // the base line. The distance is added after the conversion, so it is in page units and does
    // not change with the chart's height.
    P.WorldText(*Text, P.WX(0.5), P.WY(0) + FXAxParamTextAbst, Title, 6);
}

// Used both for a chart without a usable time range and between the passes of a normal one, so it
// relies on nothing that the series have calculated.
void TQClass_DrawQDChart::DrawTimeLineContour(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld,
                                              TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt) {
    const TQClass_QDTimeLineChart* TimeLine = TimeLineOf(*this);
    const TChartPainter P(*this, ADrawDC, AParentClass, AWorld, AChartWorld, ADrawOpt);
    if (!TimeLine || !P.Template) return;
    const TQClass_Line* Contour = P.Template->Contour();
    // The bottom line is drawn whenever there is a template, while the side lines follow the
    // switches of their y axes. DrawAxis is separate from the DrawTicks used in
    // DrawTimeLineTemplate, so a side can have a line without ticks.
    P.Line(Contour, 0, 0, 1, 0);
    if (TimeLine->LeftYAxis() && TimeLine->LeftYAxis()->DrawAxis()) P.Line(Contour, 0, 0, 0, 1);
    if (TimeLine->RightYAxis() && TimeLine->RightYAxis()->DrawAxis()) P.Line(Contour, 1, 0, 1, 1);
}

} // namespace quarvo
