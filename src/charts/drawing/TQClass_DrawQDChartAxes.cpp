// The value axes of the diagrams: main and minor ticks, grid lines, labels (numbers or category names) and the
// title of one axis, and the axes and frame of the XY-like diagrams. Positions are fractions of the chart area
// (0 at the start of the axis, 1 at its end); the extended Durov diagram's XY parts use 1 to 2 and -1 to 0.
#include "charts/drawing/TChartPainter.h"

#include "base/NumericHelpers.h"
#include "charts/grain/TQ_QDChartGrain.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartTriangle.h"
#include "charts/model/TQClass_QDChart.h"
#include "definitions/TQClass_Font.h"
#include "platform/FormatSettings.h"
#include "platform/SysUtils.h"
#include "primitives/QuarvoFontDrawing.h"

#include <QtGlobal>

#include <cmath>
#include <exception>

namespace quarvo {

using enum Tvap_DrawOption;
static_assert(sizeof(Tvap_DrawOptions) == 2, "the axis placement is a set of 16 bits");

namespace {

// A value as the axis labels it: Decimals decimals (with thousand separators when asked), trailing zeros cut with
// CutDec.
QString AxisValueText(const TQClass_ValueAxisParams& AAxis, double AValue) {
    // Decimals fixes the number of places first; the trimming below then works on the finished
    // text. With Decimals 3 and CutDec, 2.5 goes from 2.500 to 2.5, and 4 goes from 4.000 through
    // a bare trailing separator to 4.
    QString Text = FloatToStrF(AValue, AAxis.UseThousandSeparator() ? TFloatFormat::ffNumber : TFloatFormat::ffFixed,
                               15, AAxis.Decimals());
    const QChar Separator = FormatSettings.DecimalSeparator;
    // The separator test protects whole numbers: without it, 100 written with no decimals would
    // lose its zeros and be labelled 1.
    if (AAxis.CutDec() && Text.contains(Separator)) {
        while (Text.endsWith(QLatin1Char('0'))) Text.chop(1);
        if (Text.endsWith(Separator)) Text.chop(1);
    }
    return Text;
}

// A fraction rounded to four decimals, halves to even.
double RoundPosition(double APosition) {
    // Takes off floating-point noise before the range check in Position: 1.00004 becomes 1 and is
    // still drawn at the end of the axis, while 1.00006 becomes 1.0001 and falls outside.
    return std::nearbyint(APosition * 10000) / 10000;
}

// Zero, negative and NaN arguments give 0, so a minor tick position is not spoiled by an infinite
// or undefined logarithm.
double Log10OrZero(double AValue) {
    return AValue > 0 ? std::log10(AValue) : 0;
}

// The ticks of one axis.
class TAxisDrawer {
public:
    // Keeps references, so painter, template and axis must outlive the drawer. The caller still
    // has to set LabelText, LineHeight and Scale before the first tick.
    TAxisDrawer(const TChartPainter& APainter, const TQClass_QDChartTemplate& ATemplate, TQClass_ValueAxisParams& AAxis,
                Tvap_DrawOptions AOptions, const TQClass_DrawQDChart& AChart)
        : P(APainter), T(ATemplate), A(AAxis), Op(AOptions), Chart(AChart) {}

    bool Has(Tvap_DrawOption AOption) const { return Op.Contains(AOption); }
    bool Vertical() const { return Has(vapdo_AsLeftYAxis) || Has(vapdo_AsRightYAxis); }
    bool NoLabels() const { return Has(vapdo_WithoutLabels); }
    // Without labels or with vapdo_NoAxisTick the mark shrinks to length 0. Grid lines do not use
    // this length, so a hidden axis can still supply the grid.
    int TickLength(int AFull) const { return NoLabels() || Has(vapdo_NoAxisTick) ? 0 : AFull; }

    // The drawn position of axis position p: mirrored, rounded, shifted into a Durov part; false out of range.
    bool Position(double AP, bool AShift, double& AQ) const {
        // Mirroring comes before the shift, because it works within 0 to 1. A mirrored 0.25
        // becomes 0.75, which then lands at -0.25 in the bottom part or at 1.75 in the right part.
        double Q = RoundPosition(A.Spiegel() ? 1 - AP : AP);
        if (AShift) {
            if (Has(vapdo_DurovXYBottom))
                Q -= 1;
            else if (Has(vapdo_DurovXYRight))
                Q += 1;
        }
        // Low is the start of the unit interval this axis may use: 1, -1 or 0. Both ends are
        // included, so ticks exactly on the edges are drawn. AQ is written even when the result is
        // false, so callers have to test the result first.
        const double Low = Has(vapdo_DurovXYRight) ? 1 : Has(vapdo_DurovXYBottom) ? -1 : 0;
        AQ = Q;
        return std::isfinite(Q) && Q >= Low && Q <= Low + 1;
    }

    // A grid line across the chart, or a tick mark of ALength outside it.
    void TickLine(const TQClass_Line* ALine, double AQ, int ALength, bool AGrid) const {
        // Page Y grows downwards here: the bottom axis adds the length to Y and the top axis
        // subtracts it, so that both marks point away from the chart. A grid line spans 0 to 1 of
        // the other direction and ignores ALength.
        if (Vertical()) {
            const int Y = P.WY(AQ);
            if (AGrid)
                P.WorldLine(ALine, P.WX(0), Y, P.WX(1), Y);
            else if (Has(vapdo_AsRightYAxis))
                P.WorldLine(ALine, P.WX(1), Y, P.WX(1) + ALength, Y);
            else
                P.WorldLine(ALine, P.WX(0), Y, P.WX(0) - ALength, Y);
        } else {
            const int X = P.WX(AQ);
            if (AGrid)
                P.WorldLine(ALine, X, P.WY(0), X, P.WY(1));
            else if (Has(vapdo_AsTopXAxis))
                P.WorldLine(ALine, X, P.WY(1), X, P.WY(1) - ALength);
            else
                P.WorldLine(ALine, X, P.WY(0), X, P.WY(0) + ALength);
        }
    }

    void Label(double AQ, const QString& AText) const {
        const TQClass_TextDrawOption* Labels = T.Labels();
        if (NoLabels() || !Labels || !Labels->DoDraw() || AText.isEmpty() || !LabelText) return;
        const TQClass_Font* Font = Labels->Font();
        const quint8 VerAlign = Font ? Font->SpecialVerAlign() : 0;
        // Moves the labels of vertical axes down by half a line or a whole one, as the font asks:
        // a line height of 40 gives 20 or 40. Labels above or below the chart do not use it.
        const int V = VerAlign == 1 ? LineHeight / 2 : VerAlign == 2 ? LineHeight : 0;
        int X = 0;
        int Y = 0;
        quint16 Align = 6;
        // The order of the tests matters: a bottom part can also carry the left or right flag, and
        // it must be recognised first so that the test for its edge is applied.
        if (Has(vapdo_DurovXYBottom)) {
            // The label at 0, where this part meets the main chart area, is left out; the right
            // part does the same at 1. The tick itself has already been drawn by MainTick.
            if (!(AQ < 0)) return;
            X = P.WX(0) - 30, Y = P.WY(AQ) + V, Align = 10;
        } else if (Has(vapdo_AsLeftYAxis)) {
            X = P.WX(0) - 30, Y = P.WY(AQ) + V, Align = 10;
        } else if (Has(vapdo_AsRightYAxis)) {
            X = P.WX(1) + 30, Y = P.WY(AQ) + V, Align = 8;
        } else if (Has(vapdo_AsTopXAxis)) {
            X = P.WX(AQ), Y = P.WY(1) - 30, Align = 14;
        } else if (Has(vapdo_DurovXYRight)) {
            if (!(AQ > 1)) return;
            X = P.WX(AQ), Y = P.WY(0) + 30, Align = 6;
        } else {
            X = P.WX(AQ), Y = P.WY(0) + 30, Align = 6;
        }
        P.WorldText(*LabelText, X, Y, AText, Align);
    }

    // One main tick at p with its label, grid line and (without categories) the minor ticks that follow it.
    void MainTick(double AP, const QString& AText, bool AWithMinors) {
        double Q = 0;
        // A main tick outside the range draws nothing itself, yet its minor ticks are still tried
        // below. NumberTicks relies on this for the stretch before the first visible main tick.
        if (Position(AP, true, Q)) {
            TickLine(T.MainOuterLine(), Q, TickLength(20), false);
            Label(Q, AText);
            // The grid line at drawn position 0 would coincide with the frame line of the crossing
            // axis, so it needs an explicit request. Q is already mirrored, so on a mirrored axis
            // this concerns the end value.
            if (Has(vapdo_Innerticks) && (Q != 0 || Has(vapdo_DrawNullMainInnerTick)))
                TickLine(T.MainDivisions(), Q, 0, true);
        }
        if (AWithMinors) MinorTicks(AP);
    }

    void MinorTicks(double AP) const {
        const int N = A.AnzahlTeil();
        for (int B = 1; B <= N; ++B) {
            double Q = 0;
            // On a logarithmic axis B * MinorStep is a factor on the main tick's value, so its
            // logarithm is added; on a linear axis it is a plain distance in values. With a linear
            // step of 2 and a Scale of 50, the minor ticks lie 0.04 apart.
            const bool In = A.LogScale() ? Position(AP + Log10OrZero(B * MinorStep) / Scale, false, Q)
                                         : Position(AP + B * MinorStep / Scale, true, Q);
            // Position 0 gets neither a minor mark nor a minor grid line.
            if (!In || Q == 0) continue;
            if (Has(vapdo_Outerticks)) TickLine(T.HelpOuterLine(), Q, TickLength(10), false);
            if (Has(vapdo_Innerticks)) TickLine(T.HelpDivisions(), Q, 0, true);
        }
    }

    // Counts the main ticks; false once the axis has had its share.
    bool NextTick() {
        // Ticks outside the range count too, which bounds the loops as well as the drawing.
        // Callers return at the first false, so the warning appears once for an axis.
        if (++Ticks <= TQClass_DrawQDChart::MaxAxisMainTicks) return true;
        qWarning("Diagram \"%s\": an axis asks for more than %d main ticks; the rest is not drawn",
                 qPrintable(Chart.GetUserClassName()), TQClass_DrawQDChart::MaxAxisMainTicks);
        return false;
    }

    // The position of v on the axis as it would be without Spiegel.
    double UnreversedPosition(double AValue) const {
        // Position mirrors on its own, so the mirroring in the normalised value is taken back
        // here; otherwise it would be applied twice. On a mirrored axis 0.2 becomes 0.8 here, and
        // Position turns that into 0.2 again.
        const double N = A.NormiereWert(Scale, AValue);
        return A.Spiegel() ? 1 - N : N;
    }

    // Chooses among three tick layouts: powers of ten, a fixed step on a logarithmic axis, and a
    // linear axis. It needs Scale and the values prepared by CalculateDrawing, and sets MinorStep
    // before the first MainTick, which reads it.
    void NumberTicks() {
        const int N = A.AnzahlTeil();
        if (A.LogScale() && A.UseAnzahlHaupt()) {
            // With N = 4 the step is 2, so the minor ticks stand at 2, 4, 6 and 8 times the main
            // tick's value; a fifth would be the next power of ten.
            MinorStep = 10.0 / (N + 1);
            // The counter is widened to 64 bits so that adding 1 to the largest EndCounter cannot
            // overflow. The extra tick past the end is dropped by Position if it lies outside.
            for (qint64 i = A.StartCounter; i <= qint64(A.EndCounter) + 1; ++i) {
                if (!NextTick()) return;
                // Counter 0 is tied to the start of the axis and labelled with StartValue itself,
                // not with a computed power of ten.
                if (i == 0) {
                    MainTick(0, AxisValueText(A, A.StartValue), true);
                    continue;
                }
                // With i = 3 and LogMulti = 10 the tick stands for 100. Its position comes from
                // the value if StartValue is positive; otherwise the powers are spaced evenly by i
                // / Scale.
                const double V = std::pow(10.0, double(i)) / A.LogMulti;
                MainTick(A.StartValue > 0 ? UnreversedPosition(V) : double(i) / Scale, AxisValueText(A, V), true);
            }
        } else if (A.LogScale()) {
            MinorStep = 0;
            // A zero, negative or non-finite step falls back to 1, so the division below stays
            // defined.
            const double Step = A.Step() > 0 && std::isfinite(A.Step()) ? A.Step() : 1;
            // The last whole step is replaced by the end value. From 1 to 10 with step 2, M is 4:
            // the ticks are 1, 3, 5, 7 and then 10 at position 1, not 9.
            const double M = std::trunc((A.FEndValue - A.StartValue) / Step);
            // A NaN or infinite count must not reach the integer conversion, whose result would be
            // undefined.
            if (!std::isfinite(M)) return;
            for (qint64 i = 0; i <= qint64(M); ++i) {
                if (!NextTick()) return;
                if (i == 0)
                    MainTick(0, AxisValueText(A, A.StartValue), true);
                else if (i == qint64(M))
                    MainTick(1, AxisValueText(A, A.FEndValue), true);
                else {
                    const double V = A.StartValue + double(i) * Step;
                    MainTick(UnreversedPosition(V), AxisValueText(A, V), true);
                }
            }
        } else {
            // N minor ticks divide a main step into N + 1 equal parts: a step of 10 with N = 4
            // puts them 2 apart.
            MinorStep = A.StepValue / (N + 1);
            // Begins one step early for the sake of the minor ticks. If the axis starts at 5, the
            // step is 10 and StartCounter is 1, the tick at 0 is not drawn, but its minor ticks at
            // 6 and 8 are.
            for (qint64 i = qint64(A.StartCounter) - 1; i <= qint64(A.EndCounter) + 1; ++i) {
                if (!NextTick()) return;
                // With UseAnzahlHaupt the ticks count from StartValue, otherwise they are
                // multiples of the step: for start 3, step 5 and i = 2 that is 13 or 10. The
                // rounded value feeds both position and label, so the two agree.
                const double V = A.UseAnzahlHaupt() ? RoundTo(A.StartValue + double(i) * A.StepValue, A.RoundToRange)
                                                    : double(i) * A.StepValue;
                MainTick((V - A.StartValue) / Scale, AxisValueText(A, V), true);
            }
        }
    }

    const TChartPainter& P;
    const TQClass_QDChartTemplate& T;
    TQClass_ValueAxisParams& A;
    Tvap_DrawOptions Op;
    const TQClass_DrawQDChart& Chart;
    // Not owned: it points to the text held by DrawValueAxis. While it is null, Label draws
    // nothing.
    TQClass_DrawText* LabelText = nullptr;
    int LineHeight = 0;
    // Divisor that turns a distance along the axis into a fraction of the chart area; on a
    // logarithmic axis the distance is counted in powers of ten.
    double Scale = 1;
    // A distance in values on a linear axis, a factor on the main tick's value on a logarithmic
    // one.
    double MinorStep = 0;
    int Ticks = 0;
};

} // namespace

// Prepares one label text, lets the axis compute its range, draws the ticks from the categories or
// from the numbers, and puts the title last. Exceptions end here, so a caller can go on with its
// next axis.
void TQClass_DrawQDChart::DrawValueAxis(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld,
                                        TWO_System* AChartWorld, TQClass_ValueAxisParams* AAxisParams,
                                        Tvap_DrawOptions AVapOp, const QString& AAxisTitle,
                                        const TQL_DrawOptions& ADrawOpt, const TCategorieLabels* AOptionalLables,
                                        quint16 AOptionalFontAngle) {
    const TChartPainter P(*this, ADrawDC, AParentClass, AWorld, AChartWorld, ADrawOpt);
    if (!P.Template || !AAxisParams) return;
    try {
        TAxisDrawer D(P, *P.Template, *AAxisParams, AVapOp, *this);
        const TQClass_TextDrawOption* Labels = P.Template->Labels();
        std::unique_ptr<TQClass_DrawText> LabelText = P.NewText(Labels ? Labels->Font() : nullptr, AOptionalFontAngle);
        D.LabelText = LabelText.get();
        if (const TQClass_Font* Font = LabelText->GetFont()) D.LineHeight = GetLineHighWorld(*Font, AWorld);

        // Has to come before Scale and the ticks, which read the start and end values, the
        // counters and the step from the axis.
        AAxisParams->CalculateDrawing();
        D.Scale = AAxisParams->GetOutHorScale(AAxisParams->StartValue, AAxisParams->FEndValue, 1);
        if (AOptionalLables) {
            // Categories bring their own positions as fractions, so Scale is not used; they get no
            // minor ticks and do not count towards the tick limit. Mirroring still applies to them
            // through Position.
            for (int i = 0; i < AOptionalLables->Count(); ++i)
                if (const TCategorieLabel* Category = AOptionalLables->At(i))
                    D.MainTick(Category->LabelPosition, Category->LabelCaption, false);
        } else {
            D.NumberTicks();
        }

        const TQClass_TextDrawOption* Titles = P.Template->Parameters();
        if (AVapOp.Contains(vapdo_WithoutLabels) || !Titles || !Titles->DoDraw() || AAxisTitle.isEmpty()) return;
        const bool Vertical = D.Vertical();
        std::unique_ptr<TQClass_DrawText> Title = P.NewText(Titles->Font(), Vertical ? 900 : 0);
        int W = 0;
        int H = 0;
        // The turned title runs along the axis, so half its measured width moves it to the middle:
        // a width of 200 shifts it by 100. Without a font the width stays 0 and the title is not
        // shifted.
        if (Vertical)
            if (TQClass_Font* Font = Titles->Font()) GetTextExtend(*Font, AWorld, AAxisTitle, W, H);
        int X = 0;
        int Y = 0;
        quint16 Align = 6;
        // The middle of the bottom part is -0.5 and that of the right part 1.5, in place of 0.5.
        // As in Label, the bottom part is tested before the plain left axis.
        if (Vertical && AVapOp.Contains(vapdo_DurovXYBottom))
            X = P.WX(0) - FLYAxParamTextAbst, Y = P.WY(-0.5) + W / 2, Align = 10;
        else if (AVapOp.Contains(vapdo_AsLeftYAxis))
            X = P.WX(0) - FLYAxParamTextAbst, Y = P.WY(0.5) + W / 2, Align = 10;
        else if (AVapOp.Contains(vapdo_AsRightYAxis))
            X = P.WX(1) + FRYAxParamTextAbst, Y = P.WY(0.5) + W / 2, Align = 8;
        else if (AVapOp.Contains(vapdo_AsTopXAxis))
            X = P.WX(0.5), Y = P.WY(1) - FXAxParamTextAbst, Align = 14;
        else if (AVapOp.Contains(vapdo_DurovXYRight))
            X = P.WX(1.5), Y = P.WY(0) + FXAxParamTextAbst, Align = 6;
        else
            X = P.WX(0.5), Y = P.WY(0) + FXAxParamTextAbst, Align = 6;
        P.WorldText(*Title, X, Y, AAxisTitle, Align);
    } catch (const std::exception& E) {
        // The axis stays drawn as far as it got; the rest of the diagram still draws.
        qWarning("Diagram \"%s\": an axis could not be drawn: %s", qPrintable(GetUserClassName()), E.what());
    } catch (...) {
        // Catches what does not derive from std::exception, so that this too costs no more than
        // the one axis.
        qWarning("Diagram \"%s\": an axis could not be drawn", qPrintable(GetUserClassName()));
    }
}

// Draws the lower and left axes, then the upper and right ones where asked for, and finally the
// frame sides. An axis object lacking its parameter or its axis values stops the whole drawing,
// not just its own half.
void TQClass_DrawQDChart::DrawXYAchsen(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld,
                                       TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt,
                                       TQClass_QDChartAxis* AXAxis, TQClass_QDChartAxis* AYAxis) {
    const TChartPainter P(*this, ADrawDC, AParentClass, AWorld, AChartWorld, ADrawOpt);
    if (!P.Template || !AXAxis || !AYAxis) return;
    const TQClass_QDChartParameter* XP = AXAxis->ChartParameter();
    const TQClass_QDChartParameter* YP = AYAxis->ChartParameter();
    TQClass_ValueAxisParams* XA = AXAxis->AxisParams();
    TQClass_ValueAxisParams* YA = AYAxis->AxisParams();
    if (!XP || !YP || !XA || !YA) return;
    const TQClass_QDChart* Chart = QDChart();
    const bool Categories = Chart && Chart->IsXYCategoriesChart();
    // Only the X axis can show categories; null labels make DrawValueAxis number the axis.
    const TCategorieLabels* XLabels = Categories ? XA->CategorieLabels() : nullptr;
    const quint16 XAngle = Categories ? XP->FontAngle() : 0;

    // The lower axis is drawn even when its side is switched off, because it supplies the vertical
    // grid lines; vapdo_WithoutLabels then suppresses its marks, labels and title.
    Tvap_DrawOptions Lower{vapdo_Innerticks};
    // The grid line at 0 falls on the left edge. It is requested only if the Y axis draws no frame
    // line there.
    if (!YP->DrawLeftBottom()) Lower.Include(vapdo_DrawNullMainInnerTick);
    Lower.Include(XP->DrawLeftBottom() ? vapdo_Outerticks : vapdo_WithoutLabels);
    DrawValueAxis(ADrawDC, AParentClass, AWorld, AChartWorld, XA, Lower, XP->Title(), ADrawOpt, XLabels, XAngle);
    // The upper axis goes without vapdo_Innerticks, since the grid already came from the lower one
    // and would be drawn twice.
    if (XP->DrawRightTop())
        DrawValueAxis(ADrawDC, AParentClass, AWorld, AChartWorld, XA, {vapdo_AsTopXAxis, vapdo_Outerticks}, XP->Title(),
                      ADrawOpt, XLabels, XAngle);
    Tvap_DrawOptions Left{vapdo_AsLeftYAxis, vapdo_Innerticks};
    if (!XP->DrawLeftBottom()) Left.Include(vapdo_DrawNullMainInnerTick);
    Left.Include(YP->DrawLeftBottom() ? vapdo_Outerticks : vapdo_WithoutLabels);
    DrawValueAxis(ADrawDC, AParentClass, AWorld, AChartWorld, YA, Left, YP->Title(), ADrawOpt, nullptr, 0);
    if (YP->DrawRightTop())
        DrawValueAxis(ADrawDC, AParentClass, AWorld, AChartWorld, YA, {vapdo_AsRightYAxis, vapdo_Outerticks},
                      YP->Title(), ADrawOpt, nullptr, 0);

    // The frame comes after the axes and so lies over the ends of grid lines and ticks. The X
    // parameter decides on the horizontal sides, the Y parameter on the vertical ones.
    const TQClass_Line* Contour = P.Template->Contour();
    if (XP->DrawLeftBottom()) P.Line(Contour, 0, 0, 1, 0);
    if (XP->DrawRightTop()) P.Line(Contour, 0, 1, 1, 1);
    if (YP->DrawLeftBottom()) P.Line(Contour, 0, 0, 0, 1);
    if (YP->DrawRightTop()) P.Line(Contour, 1, 0, 1, 1);
}

void TQClass_DrawQDChart::DrawGrainTemplate(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld,
                                            TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt) {
    const TQClass_QDChart* Chart = QDChart();
    // Without a grain chart nothing is drawn; a missing axis is turned away inside DrawXYAchsen.
    if (const TQClass_QDChartGrain* GrainChart = Chart ? Chart->GrainChart() : nullptr)
        DrawXYAchsen(ADrawDC, AParentClass, AWorld, AChartWorld, ADrawOpt, GrainChart->GetXAxis(),
                     GrainChart->GetYAxis());
}

void TQClass_DrawQDChart::DrawXYTemplate(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld,
                                         TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt) {
    const TQClass_QDChart* Chart = QDChart();
    TQClass_QDChartXY* XY = Chart ? Chart->XYChart() : nullptr;
    if (XY) DrawXYAchsen(ADrawDC, AParentClass, AWorld, AChartWorld, ADrawOpt, XY->XAxis(), XY->YAxis());
}

} // namespace quarvo
