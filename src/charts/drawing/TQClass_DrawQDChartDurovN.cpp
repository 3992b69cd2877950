// The extended Durov diagram: a square between a cation triangle on its left and an anion triangle on its top,
// divided in steps of 20 % with a number at every division, its six parameter names, and with the extension two XY
// diagrams to the right of and below the square. Unlike the classic templates it takes the exact sine of 60°.
#include "charts/drawing/TChartPainter.h"

#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartDurovN.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/model/TQClass_QDChart.h"
#include "definitions/TQClass_Font.h"
#include "primitives/QuarvoFontDrawing.h"

#include <cmath>
#include <numbers>

namespace quarvo {

using enum Tvap_DrawOption;

namespace {

// A missing parameter gives an empty title, which the title drawing below skips.
QString TitleOf(const TQClass_QDChartParameter* AParameter) {
    return AParameter ? AParameter->Title() : QString();
}

} // namespace

// Works in chart coordinates with the square from 0 to 1. The left triangle has its tip at
// (-0.866, 0.5), the top one at (0.5, 1.866); the extension reaches to X = 2 on the right and to Y
// = -1 below.
void TQClass_DrawQDChart::DrawDurovNTemplate(TQuarvoDC* ADrawDC, TQ_Quarvo* ATemplateBlock, TWO_System* AWorld,
                                             TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt,
                                             TQClass_QDChartDurovN* ADurovN, TQ_Quarvo* AParentClass) {
    const TChartPainter P(*this, ADrawDC, ATemplateBlock, AWorld, AChartWorld, ADrawOpt);
    if (!P.Template || !ADurovN) return;
    const TQClass_QDChartTriangleDurov* Left = ADurovN->QDChartTriangleDurovLeft();
    const TQClass_QDChartTriangleDurov* Top = ADurovN->QDChartTriangleDurovTop();
    TQClass_QDChartDurovExt* Ext = ADurovN->QDChartDurovExt();
    // Both triangles are needed, since their axis directions decide the numbers; without one of
    // them not even the frame is drawn.
    if (!Left || !Top) return;
    const bool UseExt = Ext && Ext->UseExt();
    // Height of an equilateral triangle with side 1, about 0.866. Together with C, half the side,
    // it gives the slanted edges length 1: 0.75 + 0.25 = 1.
    const double S = std::sin(std::numbers::pi / 3);
    const double C = 0.5;
    const TQClass_Line* Main = P.Template->MainDivisions();
    // Each row is one line as X1, Y1, X2, Y2. The left and top sides of the square are also the
    // bases of the triangles, so each triangle adds two edges.
    const double Frame[][4] = {{0, 0, 0, 1},  {0, 0, 1, 0},  {1, 1, 0, 1},     {1, 1, 1, 0},
                               {-S, C, 0, 0}, {-S, C, 0, 1}, {0, 1, C, 1 + S}, {1, 1, C, 1 + S}};
    for (const auto& L : Frame) P.Line(Main, L[0], L[1], L[2], L[3]);
    if (UseExt) {
        // The two added squares share the right and the bottom side of the main square, which are
        // already drawn; three lines each complete them.
        const double Extension[][4] = {{1, 0, 2, 0},  {1, 1, 2, 1},   {2, 1, 2, 0},
                                       {0, 0, 0, -1}, {1, -1, 0, -1}, {1, 0, 1, -1}};
        for (const auto& L : Extension) P.Line(Main, L[0], L[1], L[2], L[3]);
    }

    // The divisions, each family's number right after its line, in the parameters' font whatever DoDraw says.
    const TQClass_TextDrawOption* Titles = P.Template->Parameters();
    const TQClass_Font* TitleFont = Titles ? Titles->Font() : nullptr;
    std::unique_ptr<TQClass_DrawText> Number = P.NewText(TitleFont);
    const TQClass_Line* Help = P.Template->HelpDivisions();
    // A reversed axis swaps the numbers, not the lines: at the first division 20 becomes 80 and
    // the reverse.
    const bool LeftReversed = Left->RevertAxis();
    const bool TopReversed = Top->RevertAxis();
    // E is the right end of the horizontal lines and G the lower end of the vertical ones, so with
    // the extension the same lines run on through the added squares.
    const double E = UseExt ? 2 : 1;
    const double G = UseExt ? -1 : 0;
    auto Numbered = [&](double X1, double Y1, double X2, double Y2, int AValue, double AX, double AY, quint16 AAlign) {
        P.Line(Help, X1, Y1, X2, Y2);
        P.WorldText(*Number, P.WX(AX), P.WY(AY), QString::number(AValue), AAlign);
    };
    // Four steps give 20, 40, 60 and 80 %; the lines for 0 and 100 % are already in the frame.
    for (int i = 1; i <= 4; ++i) {
        const double F = i / 5.0;
        const int Up = 20 * i;
        const int Down = 100 - 20 * i;
        // The first division has F = 0.2: a line parallel to the square's side at X = -0.173 from
        // Y = 0.1 to 0.9, with its number at the upper edge.
        Numbered(-F * S, F * C, -F * S, 1 - F * C, LeftReversed ? Down : Up, -F * S, 1 - F * C, 14);
        // Parallel to the upper edge, from (-0.173, 0.1) to (0, 0.2) at the first division, with
        // its number at the lower edge.
        Numbered(-F * S, F * C, 0, F, LeftReversed ? Up : Down, -F * S, F * C, 6);
        // Parallel to the lower edge and without a number here. It meets the square at (0, F),
        // where the horizontal line starts that carries its number at the far right end.
        P.Line(Help, F * S - S, C + F * C, 0, F);
        // The top triangle follows the same scheme: at F = 0.2 this line runs from (0.2, 1) to
        // (0.1, 1.173) on the left edge, the next one from (0.8, 1) to (0.9, 1.173) on the right
        // edge.
        Numbered(F, 1, F * C, 1 + F * S, TopReversed ? Up : Down, F * C, 1 + F * S, 10);
        Numbered(1 - F, 1, 1 - F * C, 1 + F * S, TopReversed ? Down : Up, 1 - F * C, 1 + F * S, 8);
        P.Line(Help, F * C, 1 + F * S, 1 - F * C, 1 + F * S);
        // The 0.02 keeps the number clear of the frame line at E.
        Numbered(0, F, E, F, LeftReversed ? Down : Up, E + 0.02, F, 8);
        Numbered(F, G, F, 1, TopReversed ? Down : Up, F, G, 6);
    }

    // The six parameter names along the triangles' edges and beside the square.
    if (Titles && Titles->DoDraw()) {
        // AAngle in tenths of a degree, -1 for the font's own.
        auto Draw = [&](const QString& AText, int AAngle, auto APlace) {
            if (AText.isEmpty()) return;
            // Each title gets a text object of its own because the angle is set on its font; a
            // shared one would hand the angle on to the next title.
            std::unique_ptr<TQClass_DrawText> Title = P.NewText(TitleFont);
            TQClass_Font* Font = Title->GetFont();
            // The angles follow the edges: 3300 and 300 are 30 degrees down and up along the left
            // triangle, 600 and 3000 are 60 degrees up and down along the top one.
            if (Font && AAngle >= 0) Font->SetFontAngle(quint16(AAngle));
            int W = 0;
            int H = 0;
            // The extent has to be known before APlace runs, since the places are shifted by the
            // text's length and height.
            if (Font) GetTextExtend(*Font, AWorld, AText, W, H);
            int X = 0;
            int Y = 0;
            quint16 Align = 6;
            APlace(W, H, X, Y, Align);
            P.WorldText(*Title, X, Y, AText, Align);
        };
        Draw(TitleOf(Left->QDChartParameterBottom()), 3300,
             [&](int W, int, int& X, int& Y, quint16& A) { X = P.WX(-0.5), Y = P.WY(0.12) - W / 4, A = 6; });
        Draw(TitleOf(Left->QDChartParameterTop()), 300,
             [&](int W, int, int& X, int& Y, quint16& A) { X = P.WX(-0.49), Y = P.WY(0.87) + W / 4, A = 14; });
        Draw(TitleOf(Top->QDChartParameterTop()), 600, [&](int W, int H, int& X, int& Y, quint16& A) {
            // Moves the title outwards from the slanted edge in proportion to its height: H = 20
            // gives 1.732 * 20, rounded to 35.
            const int R = int(std::lround(std::tan(std::numbers::pi / 3) * H));
            X = P.WX(0.27) - R, Y = P.WY(1.52) - W / 2, A = 6;
        });
        Draw(TitleOf(Top->QDChartParameterBottom()), 3000, [&](int W, int H, int& X, int& Y, quint16& A) {
            const int R = int(std::lround(std::tan(std::numbers::pi / 3) * H));
            X = P.WX(0.73) + R, Y = P.WY(1.52) - W / 2, A = 6;
        });
        Draw(TitleOf(Top->QDChartParameterRight()), -1,
             [&](int, int H, int& X, int& Y, quint16& A) { X = P.WX(0.5), Y = P.WY(G) + H + 3, A = 6; });
        Draw(TitleOf(Left->QDChartParameterRight()), 900, [&](int W, int H, int& X, int& Y, quint16& A) {
            X = P.WX(E + 0.02) + H + 3, Y = P.WY(0.5) + W / 2, A = 8;
        });
    }

    if (!UseExt) return;
    for (auto [Part, Options] :
         {std::pair{Ext->QDChartDurovXYRight() ? Ext->QDChartDurovXYRight()->QDChartAxis() : nullptr,
                    Tvap_DrawOptions{vapdo_Outerticks, vapdo_Innerticks, vapdo_DurovXYRight}},
          std::pair{Ext->QDChartDurovXYBottom() ? Ext->QDChartDurovXYBottom()->QDChartAxis() : nullptr,
                    Tvap_DrawOptions{vapdo_AsLeftYAxis, vapdo_Outerticks, vapdo_Innerticks, vapdo_DurovXYBottom}}}) {
        // A missing diagram skips its own axis alone; the other one is still drawn.
        if (!Part) continue;
        const TQClass_QDChartParameter* Parameter = Part->ChartParameter();
        DrawValueAxis(ADrawDC, ATemplateBlock, AWorld, AChartWorld, Part->AxisParams(), Options, TitleOf(Parameter),
                      ADrawOpt, nullptr, 0);
    }
    (void)AParentClass;
}

// Draws the series alone; the frame, divisions and titles come from DrawDurovNTemplate.
void TQClass_DrawQDChart::DrawDurovN(TQuarvoDC* ADrawDC, TWO_System* AWorld, TWO_System* AChartWorld,
                                     TQ_Quarvo* AParentClass, const TQL_DrawOptions& ADrawOpt) {
    IntDrawChartSeries(ADrawDC, AParentClass, AWorld, AChartWorld, ADrawOpt);
}

} // namespace quarvo
