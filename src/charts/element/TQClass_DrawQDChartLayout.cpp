// The layout and drawing pass of the diagram element: margins, chart world, layers, refresh rectangle and axis
// lengths.
#include "charts/element/TQClass_DrawQDChart.h"

#include "charts/grain/TQ_QDChartGrain.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartDesign.h"
#include "charts/kinds/TQClass_QDChartDurovN.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartSchoeller.h"
#include "charts/kinds/TQClass_QDChartStatistics.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "charts/kinds/TQClass_QDChartTriangle.h"
#include "charts/kinds/TQClass_QDSingleCharts.h"
#include "charts/kinds/TQClass_SingleChartParams.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartStiff.h"
#include "charts/timelines/TQClass_QDTimeAxisText.h"
#include "charts/timelines/TQClass_QDTimeLineChart.h"
#include "charts/timelines/TQClass_QDTimeLineRegression.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "charts/timelines/TQClass_QDTimeLineYAxis.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQClass_QLConditionLinks.h"
#include "document/TQ_GraphicBasic.h"
#include "elements/TQClass_DrawRectangle.h"
#include "graphics/TWO_System.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "primitives/QuarvoFontDrawing.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_PolyPoints.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQL_EditorOptions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quarvo {

using enum TCTO_DiagrammTyp;

namespace {

// The start, end and decimals of one value axis as the margins measure them.
struct TAxisRange {
    // The zeros also serve as the range of a missing axis. Its two ends are then measured as the
    // label "0", so the margins still keep a little room.
    double Von = 0;
    double Bis = 0;
    int Decimals = 0;
};

// Takes the start and end set for the axis, not the computed ones. TimeLineMargins reads the
// computed values itself where it needs them.
TAxisRange RangeOf(const TQClass_ValueAxisParams* AParams) {
    if (!AParams) return {};
    return {AParams->UserVon(), AParams->UserBis(), AParams->Decimals()};
}

TAxisRange RangeOf(const TQClass_QDChartAxis* AAxis) {
    return RangeOf(AAxis ? AAxis->AxisParams() : nullptr);
}

// A missing axis or parameter gives an empty title, which the margin code can measure like any
// other text.
QString TitleOf(const TQClass_QDChartAxis* AAxis) {
    const TQClass_QDChartParameter* Parameter = AAxis ? AAxis->ChartParameter() : nullptr;
    return Parameter ? Parameter->Title() : QString();
}

// The number of decimals is fixed, so 7 with two decimals is measured with both zeros. This
// matters because the margin depends on the width of the finished text.
QString AxisLabel(double AValue, int ADecimals) {
    return FloatToStrF(AValue, TFloatFormat::ffFixed, 15, ADecimals);
}

// Also serves as the null check: once it returns true, the option exists.
bool Draws(const TQClass_TextDrawOption* AOption) {
    return AOption && AOption->DoDraw();
}

} // namespace

// Only raises the two sizes, so one pair can collect the largest extent of several texts: 30 by 12
// followed by 18 by 14 gives 30 by 14. The caller has to set them to zero first. Without a font
// they stay unchanged.
void TQClass_DrawQDChart::MeasureText(TQClass_Font* AFont, const QString& AText, int& AXWide, int& AYWide) const {
    if (!AFont) return;
    // The text is measured in a page system built from the page factors, so no drawing device is
    // needed while the margins are calculated.
    const TWO_System Page = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
    int W = 0;
    int H = 0;
    GetTextExtend(*AFont, &Page, AText, W, H);
    AXWide = std::max(AXWide, W);
    AYWide = std::max(AYWide, H);
}

// Builds one margin from the outside texts and uses it for both directions, but keeps a smaller
// margin of its own for the top. It also sets how far the axis titles stand from their axes,
// separately for the time axis and the left and right axis.
void TQClass_DrawQDChart::TimeLineMargins(const TQClass_QDTimeLineChart& ATimeLine,
                                          const TQClass_TextDrawOption* ALabels,
                                          const TQClass_TextDrawOption* ATitles) {
    TQClass_QDTimeLineAxis* TimeAxis = ATimeLine.TimeAxis();
    const TQClass_QDTimeLineYAxis* Left = ATimeLine.LeftYAxis();
    const TQClass_QDTimeLineYAxis* Right = ATimeLine.RightYAxis();
    const TQClass_QDTimeAxisText* AxisText = TimeAxis ? TimeAxis->AxisText() : nullptr;
    const TQClass_QDChartParams* Params = QDChartParams();
    const TQClass_QDTimeLineDrawSeries* Draw = Params ? Params->TimeLineDrawSeries() : nullptr;
    const TQClass_QDTimeLineSeries* Series = Draw ? Draw->Series() : nullptr;
    TQClass_Font* LabelFont = ALabels ? ALabels->Font() : nullptr;
    TQClass_Font* TitleFont = ATitles ? ATitles->Font() : nullptr;
    const bool TimeTexts = AxisText && AxisText->DoDraw();
    int M = 0;
    // The top carries neither time texts nor titles, so it starts at 20 and grows only by the
    // height of a label. CreateChartWorld and the axis length methods use it in place of
    // FChartYOffset for time lines.
    FTimeLineYTopYOffset = 20;
    // The height of the time texts. It stays 0 if they are not drawn or there are no series, and
    // is needed again below for the distance of the time axis title.
    int HX = 0;
    if (TimeTexts && Series) {
        const TWO_System Page = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
        int W = 0;
        // The time stamps of the data are passed because the size of the texts is measured for the
        // period they label.
        TimeAxis->GetTextExtend(&Page, Series->MinTimeStamp, Series->MaxTimeStamp, W, HX);
        M = HX;
    }
    if (Draws(ALabels)) {
        // Width and height both count, since the resulting margin serves the sides as well as the
        // bottom. An axis that is missing counts as 0 to 0.
        for (const TQClass_QDTimeLineYAxis* Axis : {Left, Right}) {
            const TAxisRange R = RangeOf(Axis ? Axis->AxisParams() : nullptr);
            for (double V : {R.Von, R.Bis}) {
                int W = 0;
                int H = 0;
                MeasureText(LabelFont, AxisLabel(V, R.Decimals), W, H);
                M = std::max({M, W, H});
            }
        }
        // The label at the upper end of an axis sticks out over the chart, so its height is added
        // to the top margin. The right axis is the one measured.
        const TAxisRange R = RangeOf(Right ? Right->AxisParams() : nullptr);
        int W = 0;
        int H = 0;
        MeasureText(LabelFont, AxisLabel(R.Bis, R.Decimals), W, H);
        FTimeLineYTopYOffset += H;
    }
    // The gap between texts and axis is needed only once, whether time texts, value labels or both
    // are drawn.
    if (TimeTexts || Draws(ALabels)) M += 10;
    M += 20;
    // H becomes the height of the tallest title, not the sum, because the titles stand on
    // different sides. The title of a value axis that isn't drawn takes no room.
    if (Draws(ATitles)) {
        int W = 0;
        int H = 0;
        if (TimeAxis) MeasureText(TitleFont, TimeAxis->Title(), W, H);
        if (Left && Left->DrawAxis()) MeasureText(TitleFont, Left->Title(), W, H);
        if (Right && Right->DrawAxis()) MeasureText(TitleFont, Right->Title(), W, H);
        M += H;
    }
    M += 20;
    // For example, a largest label extent of 60 and a title height of 30 give 60 + 10 + 20 + 30 +
    // 20 = 140 for both offsets.
    FChartXOffset = M;
    FChartYOffset = M;
    // With time texts 40 high, the title stands 20 + 40 + 10 + 20 = 90 from the axis. Without time
    // texts only the two gaps remain, which makes 40.
    FXAxParamTextAbst = 20 + (TimeTexts ? HX + 10 : 0) + 20;
    // The widest of an axis' computed start and end, formatted.
    auto ValueWidth = [&](const TQClass_QDTimeLineYAxis* AAxis) {
        TQClass_ValueAxisParams* P = AAxis ? AAxis->AxisParams() : nullptr;
        // Without labels or axis parameters the width counts as 0, so the title keeps just the two
        // gaps of 20.
        if (!Draws(ALabels) || !P) return 0;
        // Has to run before StartValue and FEndValue are read, as it brings them up to date.
        P->CalculateDrawing();
        int W = 0;
        int H = 0;
        for (double V : {P->StartValue, P->FEndValue}) MeasureText(LabelFont, AxisLabel(V, P->Decimals()), W, H);
        return W + 10;
    };
    // Left and right are measured separately, since one axis may show 5 and the other 100000.
    // Sharing one width would push the title of the narrower axis too far out.
    FLYAxParamTextAbst = 20 + ValueWidth(Left) + 20;
    FRYAxParamTextAbst = 20 + ValueWidth(Right) + 20;
}

// The margins are set before the inherited calculation, so whatever it asks of this element
// already sees the current chart area.
void TQClass_DrawQDChart::CalcDraw() {
    CalcMargins();
    inherited::CalcDraw();
}

// This overload doesn't measure the margins itself and works with those already set.
void TQClass_DrawQDChart::CalcDraw(TQuarvoDC* CalcDC) {
    inherited::CalcDraw(CalcDC);
}

// Chooses the margins by chart kind. Kinds with fixed scales measure a sample text, kinds with
// value axes measure their real end labels and titles, and the time line has a method of its own.
// Kinds not listed in the switch keep the basic margin of 20.
void TQClass_DrawQDChart::CalcMargins() {
    // Both offsets start again from 20, because the helpers below only ever raise them. Without
    // this reset a margin could never shrink after a smaller font is chosen.
    FChartXOffset = 20;
    FChartYOffset = 20;
    const TQClass_QDChartParams* Params = QDChartParams();
    const TQClass_QDChart* Chart = QDChart();
    const TQClass_QDChartTemplate* Template = Params ? Params->ChartTemplate() : nullptr;
    if (!Chart || !Template) return;
    const TQClass_TextDrawOption* Labels = Template->Labels();
    const TQClass_TextDrawOption* Titles = Template->Parameters();
    TQClass_Font* LabelFont = Labels ? Labels->Font() : nullptr;
    TQClass_Font* TitleFont = Titles ? Titles->Font() : nullptr;
    // Raises both margins to the text size plus 20, never lowering them: a text 50 wide and 30
    // high asks for 70 across and 50 down. Several calls therefore leave the largest demand of
    // each direction.
    auto RaiseBoth = [&](TQClass_Font* AFont, const char* AText) {
        int W = 0;
        int H = 0;
        MeasureText(AFont, QString::fromLatin1(AText), W, H);
        FChartXOffset = std::max(FChartXOffset, W + 20);
        FChartYOffset = std::max(FChartYOffset, H + 20);
    };
    // For texts that need room only above or below the chart; the side margin stays as it is.
    auto RaiseY = [&](TQClass_Font* AFont, const char* AText) {
        int W = 0;
        int H = 0;
        MeasureText(AFont, QString::fromLatin1(AText), W, H);
        FChartYOffset = std::max(FChartYOffset, H + 20);
    };

    // The margins of the kinds with two value axes.
    auto ValueAxesMargins = [&](const TAxisRange& X, const TAxisRange& Y, const QString& XTitle, const QString& YTitle,
                                bool ZeroOffsets) {
        // M adds up the whole margin. HX and WL keep the height of an x label and the width of a y
        // label apart from it, because the title distances need them one by one.
        int M = 0;
        int HX = 0;
        int WL = 0;
        if (Draws(Labels)) {
            int W = 0;
            int H = 0;
            // Only the ends of the axes are measured, standing for all labels between them. W and
            // H carry over from text to text, so M ends up as the largest extent of the four.
            for (const QString& Text : {AxisLabel(X.Von, X.Decimals), AxisLabel(X.Bis, X.Decimals),
                                        AxisLabel(Y.Von, Y.Decimals), AxisLabel(Y.Bis, Y.Decimals)}) {
                MeasureText(LabelFont, Text, W, H);
                M = std::max({M, W, H});
            }
            int XW = 0;
            // Measured again into fresh variables, since W and H above already mix the labels of
            // both axes. Only HX and, below, WL are used further.
            MeasureText(LabelFont, AxisLabel(X.Bis, X.Decimals), XW, HX);
            int YH = 0;
            MeasureText(LabelFont, AxisLabel(Y.Bis, Y.Decimals), WL, YH);
            M += 10;
        }
        M += 20;
        if (Draws(Titles)) {
            int W = 0;
            int H = 0;
            // Both titles are measured into the same pair, so H is the height of the taller one
            // and is added once.
            MeasureText(TitleFont, XTitle, W, H);
            MeasureText(TitleFont, YTitle, W, H);
            M += H;
        }
        const int LabelExtra = Draws(Labels) ? 10 : 0;
        // With x labels 30 high this gives 20 + 30 + 10 + 20 = 80, and without labels 40. The y
        // distance works the same way, but with the label width, as those labels stand beside
        // their axis.
        FXAxParamTextAbst = 20 + (Draws(Labels) ? HX + LabelExtra : 0) + 20;
        FLYAxParamTextAbst = 20 + (Draws(Labels) ? WL + LabelExtra : 0) + 20;
        FRYAxParamTextAbst = FLYAxParamTextAbst;
        M += 20;
        // With ZeroOffsets the chart fills the whole element, while the title distances set above
        // remain valid. The Durov extension then sets its own offsets after this call.
        FChartXOffset = ZeroOffsets ? 0 : M;
        FChartYOffset = ZeroOffsets ? 0 : M;
    };

    switch (Chart->GetChartType()) {
    case gdtTri:
        if (Draws(Titles))
            if (const TQClass_QDChartTriangle* T = Chart->Triangle()) {
                // The flag tells which margin an edge title needs: the left and right titles stand
                // beside the triangle and need width, the upper one stands above it and needs
                // height.
                const std::pair<const TQClass_QDChartParameter*, bool> Edges[] = {
                    {T->LeftEdge(), true}, {T->UpperEdge(), false}, {T->RightEdge(), true}};
                for (const auto& [Edge, Side] : Edges) {
                    const QString Title = Edge ? Edge->Title() : QString();
                    // An untitled edge takes no room, so the basic margin of 20 is enough for it.
                    if (Title.isEmpty()) continue;
                    int W = 0;
                    int H = 0;
                    MeasureText(TitleFont, Title, W, H);
                    if (Side)
                        FChartXOffset = std::max(FChartXOffset, W + 20);
                    else
                        FChartYOffset = std::max(FChartYOffset, H + 20);
                }
            }
        // "50%" stands for all percent labels as a sample text, so no label has to be built here.
        if (Draws(Labels)) RaiseY(LabelFont, "50%");
        break;
    case gdtGeneseBbg:
        // The sample text is measured in the current title font, so the margin follows the font
        // size but not the actual titles.
        if (Draws(Titles)) RaiseBoth(TitleFont, "NaHCO3");
        if (Draws(Labels)) RaiseBoth(LabelFont, "50%");
        break;
    case gdtPiper:
        if (Draws(Titles)) RaiseBoth(TitleFont, "Ca+Fe");
        if (Draws(Labels)) RaiseY(LabelFont, "50%");
        break;
    case gdtDurov:
        if (Draws(Titles)) RaiseBoth(TitleFont, "Mg");
        break;
    case gdtXY:
        if (const TQClass_QDChartXY* XY = Chart->XYChart())
            ValueAxesMargins(RangeOf(XY->XAxis()), RangeOf(XY->YAxis()), TitleOf(XY->XAxis()), TitleOf(XY->YAxis()),
                             XY->FixedGrid());
        break;
    case gdtHistogram:
        if (TQClass_QDChartHistogram* Histogram = Chart->Histogram()) {
            // Has to come first, because the axis ranges and titles measured below belong to the
            // calculated histogram. Asking for the margins therefore also updates the chart's
            // data.
            Histogram->Calculate();
            const TQClass_QDChartAxis* X = Histogram->XAxisHistogram()->QDChartAxis();
            const TQClass_QDChartAxis* Y = Histogram->YAxisHistogram()->QDChartAxis();
            ValueAxesMargins(RangeOf(X), RangeOf(Y), TitleOf(X), TitleOf(Y), false);
        }
        break;
    case gdtDurovN:
        if (const TQClass_QDChartDurovN* DurovN = Chart->DurovN()) {
            const TQClass_QDChartDurovExt* Ext = DurovN->QDChartDurovExt();
            if (Ext && Ext->UseExt()) {
                const TQClass_QDChartAxis* X =
                    Ext->QDChartDurovXYRight() ? Ext->QDChartDurovXYRight()->QDChartAxis() : nullptr;
                const TQClass_QDChartAxis* Y =
                    Ext->QDChartDurovXYBottom() ? Ext->QDChartDurovXYBottom()->QDChartAxis() : nullptr;
                ValueAxesMargins(RangeOf(X), RangeOf(Y), TitleOf(X), TitleOf(Y), true);
            } else if (Draws(Titles)) {
                // Without the extension there are no value axes to measure, so the title distance
                // follows from the text height alone: a height of 40 gives 70.
                int W = 0;
                int H = 0;
                MeasureText(TitleFont, QStringLiteral("20"), W, H);
                FLYAxParamTextAbst = H + 30;
                FXAxParamTextAbst = H + 30;
            }
            // This part runs with and without the extension and replaces the offsets set so far.
            // The size of "20" is the unit for both margins, and no fixed gap is added to it.
            int W = 0;
            int H = 0;
            MeasureText(TitleFont, QStringLiteral("20"), W, H);
            FChartXOffset = W;
            FChartYOffset = H;
            // A margin is doubled only if the triangle on that side has a title for its right
            // parameter, which needs a second strip: the left triangle decides the width, the top
            // one the height.
            if (Draws(Titles)) {
                const TQClass_QDChartTriangleDurov* Left = DurovN->QDChartTriangleDurovLeft();
                const TQClass_QDChartTriangleDurov* Top = DurovN->QDChartTriangleDurovTop();
                if (Left && Left->QDChartParameterRight() && !Left->QDChartParameterRight()->Title().isEmpty())
                    FChartXOffset = 2 * W;
                if (Top && Top->QDChartParameterRight() && !Top->QDChartParameterRight()->Title().isEmpty())
                    FChartYOffset = 2 * H;
            }
        }
        break;
    case gdtGrain:
        if (const TQClass_QDChartGrain* GrainChart = Chart->GrainChart())
            ValueAxesMargins(RangeOf(GrainChart->GetXAxis()), RangeOf(GrainChart->GetYAxis()),
                             TitleOf(GrainChart->GetXAxis()), TitleOf(GrainChart->GetYAxis()), false);
        break;
    case gdtStiff:
        if (const TQClass_QDChartStiff* Stiff = Chart->StiffChart())
            ValueAxesMargins(RangeOf(Stiff->QDChartAxisX()), RangeOf(Stiff->QDChartAxisY()),
                             TitleOf(Stiff->QDChartAxisX()), TitleOf(Stiff->QDChartAxisY()), false);
        break;
    case gdtSchoeller:
        // This kind has axis parameters without axis objects, so its titles come from the chart
        // itself instead of from TitleOf.
        if (const TQClass_QDChartSchoeller* Schoeller = Chart->SchoellerChart())
            ValueAxesMargins(RangeOf(Schoeller->ValueAxisParamsX()), RangeOf(Schoeller->ValueAxisParamsY()),
                             Schoeller->XAxisLabel(), Schoeller->YAxisLabel(), false);
        break;
    case gdtBoxplot:
        if (TQClass_QDChartBoxplot* Boxplot = Chart->Boxplot()) {
            // The y range read below depends on the calculated statistics, so the calculation has
            // to come first.
            Boxplot->Calculate();
            const TQClass_QDChartAxis* X = Boxplot->XAXisBoxplot()->QDChartAxis();
            const TQClass_QDChartAxis* Y = Boxplot->YAXisBoxplot()->QDChartAxis();
            // The x axis of a box plot has no range to measure. The fixed range from 1 to 1
            // without decimals makes the label "1" stand in for its ends.
            ValueAxesMargins({1, 1, 0}, RangeOf(Y), TitleOf(X), TitleOf(Y), false);
        }
        break;
    case gdtTimeLine:
        if (const TQClass_QDTimeLineChart* TimeLine = Chart->TimeLineChart())
            TimeLineMargins(*TimeLine, Labels, Titles);
        break;
    default:
        break;
    }
}

// Returns the mapping from chart units to the element's area inside the margins. The caller owns
// it and has to expect null for an unknown kind. It reads the offsets set by CalcMargins, so those
// must be current.
std::unique_ptr<TWO_System> TQClass_DrawQDChart::CreateChartWorld() const {
    const TCTO_DiagrammTyp Kind = ChartType();
    if (Kind == gdtUnknown) return nullptr;
    const TRect R = ElementRectangle(); // XPos, YPos, XWide, YWide
    // Time lines have a smaller margin at the top than at the bottom; other kinds use the same one
    // for both.
    const int Top = Kind == gdtTimeLine ? FTimeLineYTopYOffset : FChartYOffset;
    const int Left = R.Left + FChartXOffset;
    const int DevTop = R.Top + Top;
    // R.Right holds a width, so the left edge has to be added. An element at 100 with a width of
    // 800 and a margin of 50 gets a chart from 150 to 850.
    const int Right = R.Left + R.Right - FChartXOffset;
    const int Bottom = R.Top + R.Bottom - FChartYOffset;
    // The default is the unit square that the normalised tables are made for. Y1 belongs to the
    // top edge, so with 1 at the top and 0 at the bottom, larger values lie higher.
    double X1 = 0, Y1 = 1, X2 = 1.0, Y2 = 0;
    bool Equal = true;
    switch (Kind) {
    case gdtTri:
        // An equilateral triangle with a side of 1 is 0.866 high, so this world fits it exactly.
        X1 = 0;
        Y1 = 0.866;
        X2 = 1.0;
        Y2 = 0;
        break;
    case gdtGeneseBbg:
        X1 = -0.866;
        Y1 = 1;
        X2 = 1.0;
        Y2 = -0.866;
        break;
    case gdtPiper:
        X1 = -1.02;
        Y1 = 1.752;
        X2 = 1.02;
        Y2 = 0;
        break;
    case gdtDurov:
        // The unit square lies between 0 and 1. The triangles on its left and top each add their
        // height of 0.866, which gives -0.866 on the left and 1.866 at the top.
        X1 = -0.866;
        Y1 = 1.866;
        X2 = 1.0;
        Y2 = 0;
        break;
    case gdtRose:
    case gdtCircle:
        // The origin is in the centre. Y1 is the smaller value here, so y grows downwards,
        // opposite to the other kinds.
        X1 = -1.0;
        Y1 = -1.0;
        X2 = 1.0;
        Y2 = 1.0;
        break;
    case gdtStiff: {
        // The left half (its x axis mirrored) lies right of its axis at chart x 1, the right half right of x 0.
        const TQClass_QDChartStiff* Stiff = QDChart()->StiffChart();
        const TQClass_ValueAxisParams* X =
            Stiff && Stiff->QDChartAxisX() ? Stiff->QDChartAxisX()->AxisParams() : nullptr;
        // The mirror state at the moment of the call decides which half the world is for, so
        // DrawStiffHalves must create each world while the axis is in the matching state. This
        // Left hides the device position of the same name only within this case.
        const bool Left = X && X->Spiegel();
        // Both ranges are 2 wide with the axis in the middle: 1 lies halfway between 0 and 2, and
        // 0 halfway between -1 and 1. The two halves thus meet on the same line of the element.
        X1 = Left ? 0 : -1.0;
        Y1 = 1;
        X2 = Left ? 2.0 : 1.0;
        Y2 = 0;
        break;
    }
    case gdtDurovN: {
        // The extension's XY parts lie right of and below the square.
        const TQClass_QDChartDurovN* DurovN = QDChart()->DurovN();
        const bool UseExt = DurovN && DurovN->QDChartDurovExt() && DurovN->QDChartDurovExt()->UseExt();
        X1 = -0.866;
        Y1 = 1.866;
        // These limits match the offsets used in FinalChartCalculation, which puts the right part
        // at x 1 to 2 and the bottom part at y -1 to 0. Changing one side without the other would
        // move the points out of their parts.
        X2 = UseExt ? 2.0 : 1.0;
        Y2 = UseExt ? -1.0 : 0;
        break;
    }
    default:
        // The remaining kinds, such as XY and time line, may stretch x and y independently and so
        // fill the whole area.
        Equal = false;
        break;
    }
    // With equal scales the chart keeps its shape and is centred in the area; otherwise angles in
    // triangles and circles would be distorted.
    return std::make_unique<TWO_System>(X1, Y1, X2, Y2, Left, DevTop, Right, Bottom, Equal,
                                        Equal ? FitType::Center : FitType::UnFit);
}

void TQClass_DrawQDChart::DrawBackground(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World,
                                         const TQL_DrawOptions& DrawOpt) {
    const TQClass_QDChartParams* Params = QDChartParams();
    const TQClass_QDChartTemplate* Template = Params ? Params->ChartTemplate() : nullptr;
    // Single charts have a layout of their own.
    const TQClass_QDSingleCharts* Single = ChartType() == gdtSingleCharts ? QDChart()->SingleCharts() : nullptr;
    const TQClass_QDChartTemplateSingleCharts* SingleTemplate = Single ? Single->ChartTemplateSingleCharts() : nullptr;
    // If there is a single-charts object, only its own template decides, even when the general one
    // asks for a background. A missing template means no background.
    if (Single ? !SingleTemplate || !SingleTemplate->BackGroundOpaque() : !Template || !Template->BackGroundOpaque())
        return;
    // The rectangle exists only for this call. It is filled in white and drawn over this element's
    // own extent, so the background also covers the margins.
    auto Rectangle = CreateRuntime<TQClass_DrawRectangle>();
    if (TQClass_SignOutLine* Parts = Rectangle->GetSignOutLine())
        if (TQClass_GraphicSign* Sign = Parts->Sign()) {
            // the solid sign in white
            if (TQClass_MergedSign* Defs = Sign->SignDefs())
                if (TQClass_SingleSign* Main = Defs->MainSign(1)) Main->SetIndex(1);
            if (TQClass_SignColors* Colors = Sign->Colors()) {
                Colors->SetSignColor(16777215);
                Colors->SetBackColor(16777215);
                Colors->SetTransparent(false);
            }
        }
    if (TQClass_Line* Outline = Rectangle->GetOutLine()) Outline->SetStyle(0);
    Rectangle->SimpleRectangleOut(this, GetBasic()->Layer(), DrawDC, ParentClass, World, nullptr, DrawOpt, ExtR);
}

// Draws from back to front: background, design shapes, template, series and finally the design
// texts. Later steps cover earlier ones, so the order of the calls is the order of the layers.
void TQClass_DrawQDChart::IntDrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World,
                                          TQL_DrawOptions DrawOpt) {
    // Template and design go into this block while the series go to ParentClass, which keeps the
    // two apart when an export uses the blocks.
    TQ_Quarvo* TemplateBlock = CheckExportBlock(ParentClass, QStringLiteral("ChartTemplate"));
    DrawBackground(DrawDC, ParentClass, World, DrawOpt);
    // This kind needs two chart worlds, one for each half, so it leaves before the single world is
    // created.
    if (ChartType() == gdtStiff) {
        DrawStiffHalves(DrawDC, TemplateBlock, World, DrawOpt);
        return;
    }
    std::unique_ptr<TWO_System> ChartWorld = CreateChartWorld();
    // For an unknown kind there is no world, and only the background appears.
    if (!ChartWorld) return;
    TWO_System* CW = ChartWorld.get();
    // Design polylines and symbols lie under the template, the texts on top of everything.
    const TCTO_DiagrammTyp Kind = ChartType();
    // Single charts are missing from this list because their design is drawn after the chart,
    // further down.
    const bool WithDesign = Kind == gdtTri || Kind == gdtXY || Kind == gdtGeneseBbg || Kind == gdtPiper ||
                            Kind == gdtDurov || Kind == gdtSchoeller || Kind == gdtHistogram || Kind == gdtBoxplot ||
                            Kind == gdtDurovN || Kind == gdtCircle || Kind == gdtGrain || Kind == gdtTimeLine;
    // The axis ranges are checked before the design and the template use them. Either axis may be
    // missing and is then passed over.
    if (Kind == gdtTimeLine)
        if (const TQClass_QDTimeLineChart* TimeLine = QDChart()->TimeLineChart())
            for (const TQClass_QDTimeLineYAxis* Axis : {TimeLine->LeftYAxis(), TimeLine->RightYAxis()})
                if (TQClass_ValueAxisParams* Params = Axis ? Axis->AxisParams() : nullptr) Params->CheckGesamtMinMax();
    if (Kind == gdtSchoeller)
        if (const TQClass_QDChartSchoeller* Schoeller = QDChart()->SchoellerChart())
            for (TQClass_ValueAxisParams* Axis : {Schoeller->ValueAxisParamsX(), Schoeller->ValueAxisParamsY()})
                if (Axis) Axis->CheckGesamtMinMax();
    if (WithDesign) {
        DrawChartDesignPolys(DrawDC, TemplateBlock, World, CW, DrawOpt);
        DrawChartDesignSymbols(DrawDC, TemplateBlock, World, CW, DrawOpt);
    }
    switch (Kind) {
    case gdtTri:
        DrawTriangleTemplate(DrawDC, TemplateBlock, World, CW, DrawOpt);
        IntDrawChartSeries(DrawDC, ParentClass, World, CW, DrawOpt);
        break;
    case gdtXY:
        if (const TQClass_QDChartXY* XY = QDChart()->XYChart()) {
            for (const TQClass_QDChartAxis* Axis : {XY->XAxis(), XY->YAxis()})
                if (TQClass_ValueAxisParams* Params = Axis ? Axis->AxisParams() : nullptr) Params->CheckGesamtMinMax();
            DrawXYTemplate(DrawDC, TemplateBlock, World, CW, DrawOpt);
            IntDrawChartSeries(DrawDC, ParentClass, World, CW, DrawOpt);
        }
        break;
    case gdtPiper:
        DrawPiperTemplate(DrawDC, TemplateBlock, World, CW, DrawOpt);
        IntDrawChartSeries(DrawDC, ParentClass, World, CW, DrawOpt);
        break;
    case gdtDurov:
        DrawDurovTemplate(DrawDC, TemplateBlock, World, CW, DrawOpt);
        IntDrawChartSeries(DrawDC, ParentClass, World, CW, DrawOpt);
        break;
    case gdtGeneseBbg:
        DrawGeneseTemplate(DrawDC, TemplateBlock, World, CW, DrawOpt);
        IntDrawChartSeries(DrawDC, ParentClass, World, CW, DrawOpt);
        break;
    case gdtDurovN:
        DrawDurovNTemplate(DrawDC, TemplateBlock, World, CW, DrawOpt, QDChart()->DurovN(), ParentClass);
        DrawDurovN(DrawDC, World, CW, ParentClass, DrawOpt);
        break;
    case gdtSchoeller:
        DrawSchoellerTemplate(DrawDC, TemplateBlock, World, CW, DrawOpt);
        IntDrawSchoellerSeries(DrawDC, ParentClass, World, CW, DrawOpt);
        break;
    case gdtHistogram:
        DrawHistogramTemplate(DrawDC, TemplateBlock, World, CW, DrawOpt);
        DrawHistogram(DrawDC, ParentClass, World, CW, DrawOpt, QDChart()->Histogram());
        break;
    case gdtBoxplot:
        DrawBoxplotTemplate(DrawDC, TemplateBlock, World, CW, DrawOpt);
        DrawBoxplot(DrawDC, ParentClass, World, CW, DrawOpt, QDChart()->Boxplot());
        break;
    case gdtGrain:
        if (const TQClass_QDChartGrain* GrainChart = QDChart()->GrainChart()) {
            for (const TQClass_QDChartAxis* Axis : {GrainChart->GetXAxis(), GrainChart->GetYAxis()})
                if (TQClass_ValueAxisParams* Params = Axis ? Axis->AxisParams() : nullptr) Params->CheckGesamtMinMax();
            DrawGrainTemplate(DrawDC, TemplateBlock, World, CW, DrawOpt);
            IntDrawChartSeries(DrawDC, ParentClass, World, CW, DrawOpt);
        }
        break;
    case gdtCircle:
        DrawCircleChartTemplate(DrawDC, TemplateBlock, World, CW, DrawOpt);
        IntDrawCircleChart(DrawDC, ParentClass, World, CW, DrawOpt);
        break;
    case gdtSingleCharts:
        // The chart first, the whole design over it.
        if (TQClass_QDSingleCharts* Single = QDChart()->SingleCharts()) {
            // Any type other than pie is drawn as bars. A pie is drawn before its template, so the
            // template lies on top of it.
            if (Single->ChartType() == TQDChartType::gdpie) {
                IntDrawPie(DrawDC, ParentClass, World, DrawOpt, Single);
                DrawPieTemplate(DrawDC, TemplateBlock, World);
            } else {
                IntDrawBar(DrawDC, ParentClass, World, DrawOpt, Single);
            }
        }
        // Runs even if the single-charts object is missing, so the design still appears without a
        // chart.
        DrawChartDesignPolys(DrawDC, TemplateBlock, World, CW, DrawOpt);
        DrawChartDesignSymbols(DrawDC, TemplateBlock, World, CW, DrawOpt);
        break;
    case gdtTimeLine:
        DrawTimeLineTemplate(DrawDC, TemplateBlock, World, CW, DrawOpt);
        IntDrawTimeLineSeries(DrawDC, ParentClass, TemplateBlock, World, CW, DrawOpt);
        break;
    default:
        break;
    }
    // Single charts join again here, so their texts too are drawn after everything else.
    if (WithDesign || Kind == gdtSingleCharts) DrawChartDesignTexts(DrawDC, TemplateBlock, World, CW, DrawOpt);
}

void TQClass_DrawQDChart::DrawStiffHalves(TQuarvoDC* DrawDC, TQ_Quarvo* TemplateBlock, TWO_System* World,
                                          const TQL_DrawOptions& DrawOpt) {
    // The x axis is required, because its mirror state tells the two halves apart; without it
    // neither half is drawn.
    const TQClass_QDChartStiff* Stiff = QDChart()->StiffChart();
    TQClass_ValueAxisParams* X = Stiff && Stiff->QDChartAxisX() ? Stiff->QDChartAxisX()->AxisParams() : nullptr;
    if (!X) return;
    {
        // Each half has a world of its own; the left one is mirrored until it is drawn, also on failure.
        const TMirroredAxis Mirrored(*X);
        // Created inside the mirrored block, so CreateChartWorld sees the mirrored axis and
        // returns the world from 0 to 2.
        std::unique_ptr<TWO_System> LeftWorld = CreateChartWorld();
        DrawStiffTemplateLeft(DrawDC, TemplateBlock, World, LeftWorld.get(), DrawOpt);
        DrawChartDesignPolys(DrawDC, TemplateBlock, World, LeftWorld.get(), DrawOpt);
    }
    // The block above has ended and the axis is back in its normal direction, so the same call now
    // gives the world from -1 to 1. Creating it any earlier would place the right half like the
    // left one.
    std::unique_ptr<TWO_System> RightWorld = CreateChartWorld();
    DrawStiffTemplateRight(DrawDC, TemplateBlock, World, RightWorld.get(), DrawOpt);
    DrawChartDesignPolys(DrawDC, TemplateBlock, World, RightWorld.get(), DrawOpt);
}

void TQClass_DrawQDChart::DrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World,
                                       TQL_DrawOptions DrawOpt) {
    EMFDrawToDevice(DrawDC, ParentClass, World, DrawOpt);
}

// Starts with the inherited rectangle and widens it by the design items and regression texts,
// which can lie outside the element. Without this, parts of them would not be repainted on the
// screen. The result is both stored and returned.
TRect TQClass_DrawQDChart::CalculateScreenRefreshRectangle() {
    TRect R = inherited::CalculateScreenRefreshRectangle();
    const TQClass_QDChartParams* Params = QDChartParams();
    const TQClass_QDChartDesign* Design = Params ? Params->ChartDesign() : nullptr;
    std::unique_ptr<TWO_System> ChartWorld = CreateChartWorld();
    // Without a design or a world the inherited rectangle is the result. An existing design also
    // proves that Params isn't null, which the time line part below relies on.
    if (Design && ChartWorld) {
        // Can only enlarge the rectangle, so the order in which the items are added doesn't
        // matter.
        auto Unite = [&R](int L, int T, int Rt, int B) {
            R.Left = std::min(R.Left, L);
            R.Top = std::min(R.Top, T);
            R.Right = std::max(R.Right, Rt);
            R.Bottom = std::max(R.Bottom, B);
        };
        // A position that is NaN or infinite can't be converted to a device coordinate and would
        // spoil the whole rectangle, so such items are left out.
        auto Finite = [](double A, double B) { return std::isfinite(A) && std::isfinite(B); };
        if (Design->DrawTexts())
            if (const TQClass_UserTexts* Texts = Design->UserTexts())
                for (int i = 0; i < Texts->Count(); ++i)
                    if (const auto* T = dynamic_cast<const TQClass_UserText*>(Texts->At(i));
                        T && Finite(T->RXPos(), T->RYPos())) {
                        const int X = ChartWorld->ConWX(T->RXPos());
                        const int Y = ChartWorld->ConWY(T->RYPos());
                        // The text itself isn't measured; a fixed 500 on every side stands for its
                        // size. A text at 2000, 3000 covers 1500 to 2500 across and 2500 to 3500
                        // down.
                        Unite(X - 500, Y - 500, X + 500, Y + 500);
                    }
        if (Design->DrawPolys())
            if (const TQClass_UserPolyLines* Areas = Design->UserPolyLines())
                for (int i = 0; i < Areas->Count(); ++i) {
                    const TQClass_UserPolyLine* Area = Areas->Area(i);
                    const TQClass_PolyPoints* Points = Area ? Area->PolyPoints() : nullptr;
                    for (int k = 0; Points && k < Points->Count(); ++k)
                        if (const TQClass_PolyPoint* P = Points->PointAt(k); P && Finite(P->RX(), P->RY())) {
                            const int X = ChartWorld->ConWX(P->RX());
                            const int Y = ChartWorld->ConWY(P->RY());
                            // Left equals right and top equals bottom here: the corner points
                            // together span the area, and no allowance is added.
                            Unite(X, Y, X, Y);
                        }
                }
        if (Design->DrawSymbols())
            if (const TQClass_UserSymbols* Symbols = Design->UserSymbols())
                for (int i = 0; i < Symbols->Count(); ++i)
                    if (const auto* S = dynamic_cast<const TQClass_UserSymbol*>(Symbols->At(i));
                        S && Finite(S->RXPos(), S->RYPos()) && Finite(S->RXWide(), S->RYWide())) {
                        const int X = ChartWorld->ConWX(S->RXPos());
                        const int Y = ChartWorld->ConWY(S->RYPos());
                        // The size is a length, not a position, so it is the distance between the
                        // converted value and the converted 0. With 0 at device y 900 and 0.1 at
                        // 820, the height is 80; abs is needed because device y usually runs
                        // against chart y.
                        const int SX = std::abs(ChartWorld->ConWX(S->RXWide()) - ChartWorld->ConWX(0));
                        const int SY = std::abs(ChartWorld->ConWY(S->RYWide()) - ChartWorld->ConWY(0));
                        // The full size is added on each side of the position, so the symbol is
                        // covered whichever of its points lies there.
                        Unite(X - SX, Y - SY, X + SX, Y + SY);
                    }
        // The texts of the regressions of a time line.
        const TQClass_QDTimeLineDrawSeries* Draw = ChartType() == gdtTimeLine ? Params->TimeLineDrawSeries() : nullptr;
        const TQClass_QDTimeLineSeries* Series = Draw ? Draw->Series() : nullptr;
        // Only regression series carry such texts. For other chart kinds Series is null and the
        // loop doesn't run.
        for (int i = 0; Series && i < Series->SerieCount(); ++i) {
            const TQClass_QDTimeLineSerie* S = Series->Serie(i);
            const TQClass_QDTimeLineRegression* Regression =
                S && S->SerieType() == TQDTimeLineSerieType::gdtlsRegression ? S->Regression() : nullptr;
            const TQClass_RegressionTextResults* Texts = Regression ? Regression->RegressionTextResults() : nullptr;
            for (int k = 0; Texts && k < Texts->Count(); ++k)
                if (const TQClass_RegressionTextResult* T = Texts->Result(k); T && Finite(T->RxPos(), T->RyPos())) {
                    const int X = ChartWorld->ConWX(T->RxPos());
                    const int Y = ChartWorld->ConWY(T->RyPos());
                    // Allows twice as much room to the right as to the left, since these texts
                    // extend further in that direction.
                    Unite(X - 500, Y - 500, X + 1000, Y + 500);
                }
        }
    }
    ScreenRefreshRectangle = R;
    return R;
}

// Both kinds use a world that scales x and y independently, so one axis can change its length
// without the other.
bool TQClass_DrawQDChart::POSITION_CanChangeAxisLength() const {
    const TCTO_DiagrammTyp Kind = ChartType();
    return Kind == gdtXY || Kind == gdtTimeLine;
}

void TQClass_DrawQDChart::POSITION_GetAxisLenghts(double& XAxisLength, double& YAxisLength) const {
    const TQClass_GraphicBasic* Basic = GetBasic();
    const int XWide = Basic ? Basic->XWide() : 0;
    const int YWide = Basic ? Basic->YWide() : 0;
    XAxisLength = XWide - 2 * FChartXOffset;
    YAxisLength = ChartType() == gdtTimeLine ? YWide - FChartYOffset - FTimeLineYTopYOffset : YWide - 2 * FChartYOffset;
}

// The reverse of POSITION_GetAxisLenghts: the wanted lengths plus the margins give the element
// size, for example 720 + 2 * 140 = 1000. Both methods must count the same margins, or reading and
// setting a length would change the element.
void TQClass_DrawQDChart::POSITION_SetAxisLenghts(double XAxisLength, double YAxisLength) {
    TQClass_GraphicBasic* Basic = GetBasic();
    if (!Basic) return;
    const int TopMargin = ChartType() == gdtTimeLine ? FTimeLineYTopYOffset : FChartYOffset;
    const qint32 OldXWide = Basic->XWide();
    const qint32 OldYWide = Basic->YWide();
    // The element keeps its size: the page's position point carries the new one. Put back on every exit.
    struct TRestore {
        TQClass_GraphicBasic* B;
        qint32 X, Y;
        ~TRestore() {
            B->SetXWide(X);
            B->SetYWide(Y);
        }
    } Restore{Basic, OldXWide, OldYWide};
    // The lengths are rounded to whole units before the margins are added, so a fraction of a unit
    // is lost.
    Basic->SetXWide(qint32(std::lround(XAxisLength)) + 2 * FChartXOffset);
    Basic->SetYWide(qint32(std::lround(YAxisLength)) + FChartYOffset + TopMargin);
    // Has to be called while the temporary size is still set, because the old size returns as soon
    // as the method ends.
    SetPosPoint(1, 0, 0, 0);
}

// Collects the links of the time axis without drawing. It applies only to time lines whose axis
// has condition links; in all other cases LinkMapItems stays as it was.
void TQClass_DrawQDChart::PORTAL_GetLinkMap(TWO_System* World, TQ_Quarvo* LinkMapItems) {
    if (!World || !LinkMapItems || ChartType() != gdtTimeLine) return;
    const TQClass_QDTimeLineChart* TimeLine = QDChart()->TimeLineChart();
    TQClass_QDTimeLineAxis* TimeAxis = TimeLine ? TimeLine->TimeAxis() : nullptr;
    const TQClass_QLConditionLinks* Links = TimeAxis ? TimeAxis->ConditionLinks() : nullptr;
    if (!Links || Links->Count() == 0) return;
    const std::unique_ptr<TWO_System> ChartWorld = CreateChartWorld();
    TStringList ObjectIDs;
    DATA_GetObjectIDList(ObjectIDs);
    // The links are determined for the objects of this diagram, so with an empty list there is
    // nothing to collect.
    if (!ChartWorld || ObjectIDs.Count() == 0) return;
    TQL_DrawOptions Options;
    InitDrawOptions(0, Options);
    // Uses the same routine as drawing, but with no device and no parent. The same chart world is
    // used as on screen, so the link areas match the drawn axis.
    TimeAxis->HandleCalcAndDraw(nullptr, nullptr, World, ChartWorld.get(), Options, LinkMapItems, &ObjectIDs);
}

} // namespace quarvo
