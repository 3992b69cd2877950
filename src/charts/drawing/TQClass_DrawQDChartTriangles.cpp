// The templates of the triangular diagrams: ternary, Piper, Durov and formation diagram. Each is a fixed drawing in
// chart coordinates (division lines every 10 %, the frame, percentage labels and parameter names), converted by
// the chart world into page units. The height of a triangle of side 1 is taken as 0.866 throughout.
#include "charts/drawing/TChartPainter.h"

#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "charts/kinds/TQClass_QDChartTriangle.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "document/TQ_GraphicBasic.h"
#include "elements/TQClass_DiagParams.h"
#include "elements/TQClass_DrawText.h"
#include "graphics/TWO_System.h"
#include "primitives/TQClass_Line.h"

#include <cmath>
#include <iterator>

namespace quarvo {

namespace {

// Whether the classification parameters hold an item of that name with a measurement parameter assigned.
bool HasAssignedParam(const TQClass_DiagParams* AParams, const QString& AName) {
    // Null is a normal argument: the Piper template passes it when there is no chart or no Piper
    // part, and the answer false then selects the shorter ion names.
    if (!AParams) return false;
    // An item of the right name is not enough. One with an empty parameter name is passed over and
    // the search goes on, so a later item of the same name can still give true.
    for (int i = 0; i < AParams->Count(); ++i)
        if (const auto* Item = dynamic_cast<const TQClass_DiagParam*>(AParams->At(i));
            Item && Item->GetUserClassName() == AName && !Item->ParameterName().isEmpty())
            return true;
    return false;
}

// One fixed text of a template: chart point, text and alignment code.
struct TTemplateLabel {
    double X;
    double Y;
    // Plain characters that Texts() converts with fromLatin1, so a name outside Latin-1 would come
    // out wrong.
    const char* Text;
    quint16 Align;
};

// The lines and texts of one template from chart coordinates.
class TTemplatePainter : public TChartPainter {
public:
    using TChartPainter::TChartPainter;

    // Each row is {x1, y1, x2, y2}. The array arrives as a bare pointer, so ACount must not exceed
    // its rows; the callers take it from std::size of the same table.
    void Lines(const TQClass_Line* ALine, const double (*AFrame)[4], int ACount) const {
        for (int i = 0; i < ACount; ++i) Line(ALine, AFrame[i][0], AFrame[i][1], AFrame[i][2], AFrame[i][3]);
    }
    // The rows with the option's font, when the option draws.
    void Texts(const TQClass_TextDrawOption* AOption, const TTemplateLabel* ARows, int ACount) const {
        // A missing option and one switched off are treated alike: no text of the table appears,
        // while the lines of the template are unaffected.
        if (!AOption || !AOption->DoDraw()) return;
        for (int i = 0; i < ACount; ++i)
            Text(AOption, ARows[i].X, ARows[i].Y, QString::fromLatin1(ARows[i].Text), ARows[i].Align);
    }
};

} // namespace

void TQClass_DrawQDChart::DrawTriangleTemplate(TQuarvoDC* ADrawDC, TQ_Quarvo* ATemplateBlock, TWO_System* AWorld,
                                               TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt) {
    const TTemplatePainter P(*this, ADrawDC, ATemplateBlock, AWorld, AChartWorld, ADrawOpt);
    const TQClass_QDChartTemplate* Template = P.Template;
    if (!Template) return;
    // Shortens the calls below to the painter. It holds P by reference, so it must not outlive
    // this function.
    auto Line = [&P](const TQClass_Line* L, double X1, double Y1, double X2, double Y2) { P.Line(L, X1, Y1, X2, Y2); };
    // The triangle has the corners (0, 0), (1, 0) and (0.5, 0.866). Step j moves 0.1 along the
    // base, or 0.05 across and 0.0866 up along a slanted side. At j = 10 the first two lines
    // shrink to a corner point.
    for (int j = 1; j <= 10; ++j) {
        const TQClass_Line* L = j == 5 || j == 10 ? Template->MainDivisions() : Template->HelpDivisions();
        // Parallel to the left side, from the base to the right side: j = 2 runs from (0.2, 0) to
        // (0.6, 0.6928).
        Line(L, 0.1 * j, 0, 0.5 + 0.05 * j, 0.866 - 0.0866 * j);
        // Horizontal between the slanted sides: j = 2 runs from (0.9, 0.1732) to (0.1, 0.1732).
        Line(L, 1 - 0.05 * j, 0.0866 * j, 0.05 * j, 0.0866 * j);
        // Parallel to the right side. j = 10 is left out because it would be that side itself,
        // from (1, 0) to (0.5, 0.866), which the contour draws.
        if (j <= 9) Line(L, 0.1 * j, 0, 0.05 * j, 0.0866 * j);
    }
    const TQClass_Line* Contour = Template->Contour();
    Line(Contour, 0, 0, 0.5, 0.866);
    Line(Contour, 0, 0, 1, 0);
    Line(Contour, 1, 0, 0.5, 0.866);
    // The percentages run counter-clockwise: rightwards on the base, up the right side, down the
    // left one. So 20% stands low on the right (0.175, about 0.2 * 0.866) but high on the left
    // (0.69, about 0.8 * 0.866).
    static constexpr TTemplateLabel Rows[] = {
        {0.2, -0.02, "20%", 6},  {0.5, -0.02, "50%", 6},   {0.8, -0.02, "80%", 6},
        {0.38, 0.69, "20%", 10}, {0.23, 0.433, "50%", 10}, {0.08, 0.175, "80%", 10},
        {0.92, 0.175, "20%", 8}, {0.77, 0.433, "50%", 8},  {0.62, 0.69, "80%", 8}};
    P.Texts(Template->Labels(), Rows, 9);
    const TQClass_TextDrawOption* Titles = Template->Parameters();
    const TQClass_QDChart* Chart = QDChart();
    const TQClass_QDChartTriangle* Triangle = Chart ? Chart->Triangle() : nullptr;
    // The titles are run-time strings and bypass Texts(), so its option check is repeated here.
    // Without a triangle the lines and percentages are still drawn, only the corner titles are
    // missing.
    if (Titles && Titles->DoDraw() && Triangle) {
        const struct {
            const TQClass_QDChartParameter* Edge;
            double X, Y;
            quint16 Align;
        } Corners[] = {{Triangle->LeftEdge(), -0.02, 0, 10},
                       {Triangle->UpperEdge(), 0.5, 0.87, 14},
                       {Triangle->RightEdge(), 1.02, 0, 8}};
        // Each corner is tested by itself, so one without a parameter or title does not suppress
        // the others.
        for (const auto& C : Corners)
            if (C.Edge && !C.Edge->Title().isEmpty()) P.Text(Titles, C.X, C.Y, C.Edge->Title(), C.Align);
    }
}

void TQClass_DrawQDChart::DrawPiperTemplate(TQuarvoDC* ADrawDC, TQ_Quarvo* ATemplateBlock, TWO_System* AWorld,
                                            TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt) {
    const TTemplatePainter P(*this, ADrawDC, ATemplateBlock, AWorld, AChartWorld, ADrawOpt);
    const TQClass_QDChartTemplate* Template = P.Template;
    if (!Template) return;
    // Not constant like the other tables, because four names may be replaced below. The order
    // matters: rows 0 to 7 are names, rows 8 to 13 percentages, and the code below addresses them
    // by index.
    TTemplateLabel Rows[] = {{-0.15, -0.05, "Na+K", 6},      {0.15, -0.05, "HCO3", 6},   {-1.02, -0.05, "Ca+Fe", 6},
                             {1.02, -0.05, "Cl", 6},         {-0.62, 0.84, "Mg", 10},    {0.61, 0.84, "SO4+NO3", 8},
                             {-0.11, 1.7, "Cl+SO4+NO3", 10}, {0.11, 1.7, "Ca+Mg+Fe", 8}, {0.52, -0.05, "50%", 6},
                             {-0.52, -0.05, "50%", 6},       {-0.845, 0.433, "50%", 10}, {0.85, 0.433, "50%", 8},
                             {-0.325, 1.32, "50%", 10},      {0.325, 1.32, "50%", 8}};
    const TQClass_QDChart* Chart = QDChart();
    const TQClass_QDChartPiper* Piper = Chart ? Chart->PiperChart() : nullptr;
    const TQClass_DiagParams* Ions = Piper ? Piper->Params() : nullptr;
    // NO3 appears in two names, at the top of the right triangle (row 5) and beside the upper left
    // side of the diamond (row 6), so both must change together.
    if (!HasAssignedParam(Ions, QStringLiteral("NO3"))) {
        Rows[5].Text = "SO4";
        Rows[6].Text = "Cl+SO4";
    }
    if (!HasAssignedParam(Ions, QStringLiteral("Fe"))) {
        Rows[2].Text = "Ca";
        Rows[7].Text = "Ca+Mg";
    }
    auto Line = [&P](const TQClass_Line* L, double X1, double Y1, double X2, double Y2) { P.Line(L, X1, Y1, X2, Y2); };
    // Both triangles stand 0.02 away from x = 0 and the diamond starts at y = 0.02, which leaves a
    // gap between the three. These offsets recur in the frame below and must be changed in both
    // places.
    for (int j = 1; j <= 9; ++j) {
        const TQClass_Line* L = j == 5 ? Template->MainDivisions() : Template->HelpDivisions();
        Line(L, 0.02 + 0.1 * j, 0, 0.52 + 0.05 * j, 0.866 - 0.0866 * j);
        Line(L, 1.02 - 0.05 * j, 0.0866 * j, 0.02 + 0.05 * j, 0.0866 * j);
        Line(L, 0.02 + 0.1 * j, 0, 0.02 + 0.05 * j, 0.0866 * j);
        // The left triangle mirrors the right one at x = 0: for j = 2 this line runs from (-0.92,
        // 0.1732) to (-0.12, 0.1732).
        Line(L, 0.05 * j - 1.02, 0.0866 * j, -0.02 - 0.05 * j, 0.0866 * j);
        Line(L, -0.02 - 0.1 * j, 0, -0.02 - 0.05 * j, 0.0866 * j);
        Line(L, -0.02 - 0.1 * j, 0, -0.52 - 0.05 * j, 0.866 - 0.0866 * j);
        // Diamond, from the upper left side down to the lower right one: j = 2 gives (-0.4,
        // 1.0592) to (0.1, 0.1932). The next line crosses it, from the upper right side to the
        // lower left one.
        Line(L, 0.05 * j - 0.5, 0.886 + 0.0866 * j, 0.05 * j, 0.02 + 0.0866 * j);
        Line(L, 0.05 * j, 1.752 - 0.0866 * j, 0.05 * j - 0.5, 0.886 - 0.0866 * j);
    }
    const TQClass_Line* Contour = Template->Contour();
    // Three sides for each triangle, four for the diamond, and last the horizontal through the
    // diamond's left and right corners, which thus gets the contour line rather than a division
    // line.
    static constexpr double Frame[][4] = {{-0.02, 0, -1.02, 0},   {-1.02, 0, -0.52, 0.866}, {-0.52, 0.866, -0.02, 0},
                                          {0.02, 0, 1.02, 0},     {1.02, 0, 0.52, 0.866},   {0.52, 0.866, 0.02, 0},
                                          {0, 0.02, -0.5, 0.886}, {-0.5, 0.886, 0, 1.752},  {0.5, 0.886, 0, 1.752},
                                          {0.5, 0.886, 0, 0.02},  {-0.5, 0.886, 0.5, 0.886}};
    P.Lines(Contour, Frame, int(std::size(Frame)));
    // Names and percentages follow separate options, so either group can be shown without the
    // other. The split at row 8 must match the table.
    P.Texts(Template->Parameters(), Rows, 8);
    P.Texts(Template->Labels(), Rows + 8, 6);
}

namespace {

// The division lines of the Durov and the formation diagram: the square and the left triangle (families 1 to 5),
// then the third triangle on the edge y = ABase, above it (ADir 1) or below it (ADir -1) (families 6 to 8).
template <class LineFn>
void SquareAndTriangleDivisions(LineFn ALine, const TQClass_QDChartTemplate& ATemplate, double ABase, double ADir) {
    for (int j = 1; j <= 9; ++j) {
        const TQClass_Line* L = j == 5 ? ATemplate.MainDivisions() : ATemplate.HelpDivisions();
        ALine(L, 0, 0.1 * j, 1, 0.1 * j);
        ALine(L, 0.1 * j, 0, 0.1 * j, 1);
        // The left triangle has the corners (0, 0), (0, 1) and (-0.866, 0.5). For j = 2 this line
        // runs from (-0.1732, 0.1) to (0, 0.2), meeting the square's division at the shared side;
        // the next one is its mirror image at y = 0.5.
        ALine(L, -0.0866 * j, 0.05 * j, 0, 0.1 * j);
        ALine(L, -0.0866 * j, 1 - 0.05 * j, 0, 1 - 0.1 * j);
        ALine(L, -0.0866 * j, 1 - 0.05 * j, -0.0866 * j, 0.05 * j);
        // ADir only turns the height: for j = 2, base 1 and direction 1 give 1.1732, base 0 and
        // direction -1 give -0.1732. The x values are the same for both diagrams.
        const double Y = ABase + ADir * 0.0866 * j;
        ALine(L, 1 - 0.05 * j, Y, 0.05 * j, Y);
        ALine(L, 1 - 0.05 * j, Y, 1 - 0.1 * j, ABase);
        ALine(L, 0.05 * j, Y, 0.1 * j, ABase);
    }
}

} // namespace

void TQClass_DrawQDChart::DrawDurovTemplate(TQuarvoDC* ADrawDC, TQ_Quarvo* ATemplateBlock, TWO_System* AWorld,
                                            TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt) {
    const TTemplatePainter P(*this, ADrawDC, ATemplateBlock, AWorld, AChartWorld, ADrawOpt);
    const TQClass_QDChartTemplate* Template = P.Template;
    if (!Template) return;
    auto Line = [&P](const TQClass_Line* L, double X1, double Y1, double X2, double Y2) { P.Line(L, X1, Y1, X2, Y2); };
    // The third triangle stands on the top side of the square, with its tip at (0.5, 1.866) as in
    // the frame below.
    SquareAndTriangleDivisions(Line, *Template, 1, 1);
    // The four sides of the square, then two for each triangle, whose third side is already a side
    // of the square.
    static constexpr double Frame[][4] = {{0, 0, 0, 1},       {0, 0, 1, 0},        {0, 1, 1, 1},
                                          {1, 0, 1, 1},       {0, 0, -0.866, 0.5}, {0, 1, -0.866, 0.5},
                                          {0, 1, 0.5, 1.866}, {1, 1, 0.5, 1.866}};
    P.Lines(Template->Contour(), Frame, int(std::size(Frame)));
    // Na and HCO3 share one point and are kept apart only by their alignment codes.
    static constexpr TTemplateLabel Names[] = {{-0.05, 1.09, "Na", 2}, {-0.05, 1.09, "HCO3", 10},
                                               {-0.9, 0.5, "Mg", 10},  {-0.05, -0.035, "Ca", 6},
                                               {1.0, 1.09, "Cl", 8},   {0.5, 1.9, "SO4", 14}};
    static constexpr TTemplateLabel Shares[] = {
        {-0.45, 0.8, "50%", 14}, {-0.45, 0.2, "50%", 6}, {0.18, 1.44, "50%", 10}, {0.82, 1.44, "50%", 8}};
    P.Texts(Template->Parameters(), Names, 6);
    P.Texts(Template->Labels(), Shares, 4);
}

void TQClass_DrawQDChart::DrawGeneseTemplate(TQuarvoDC* ADrawDC, TQ_Quarvo* ATemplateBlock, TWO_System* AWorld,
                                             TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt) {
    const TTemplatePainter P(*this, ADrawDC, ATemplateBlock, AWorld, AChartWorld, ADrawOpt);
    const TQClass_QDChartTemplate* Template = P.Template;
    if (!Template) return;
    auto Line = [&P](const TQClass_Line* L, double X1, double Y1, double X2, double Y2) { P.Line(L, X1, Y1, X2, Y2); };
    // Here the third triangle hangs from the bottom side of the square, with its tip at (0.5,
    // -0.866).
    SquareAndTriangleDivisions(Line, *Template, 0, -1);
    // Besides the outline this holds the square's diagonal from (0, 0) to (1, 1), drawn with the
    // contour line.
    static constexpr double Frame[][4] = {{0, 0, 0, 1},        {0, 0, 1, 0},        {0, 1, 1, 1},
                                          {1, 0, 1, 1},        {0, 0, 1, 1},        {0, 0, -0.866, 0.5},
                                          {0, 1, -0.866, 0.5}, {0, 0, 0.5, -0.866}, {1, 0, 0.5, -0.866}};
    P.Lines(Template->Contour(), Frame, int(std::size(Frame)));
    // One name for each of the six outer corners: the four of the square and the two triangle
    // tips.
    static constexpr TTemplateLabel Names[] = {{0.0, 1.04, "Na2SO4", 14}, {-0.9, 0.5, "NaHCO3", 10},
                                               {-0.05, -0.05, "NaCl", 2}, {1.04, -0.05, "MgCl2", 0},
                                               {1.04, 1.04, "MgSO4", 8},  {0.5, -0.92, "CaCl2", 6}};
    // The top and right sides of the square border no triangle here, so they carry a 50% mark too.
    static constexpr TTemplateLabel Shares[] = {{0.5, 1.04, "50%", 14},   {1.08, 0.5, "50%", 8},
                                                {-0.45, 0.8, "50%", 10},  {-0.45, 0.2, "50%", 2},
                                                {0.18, -0.44, "50%", 10}, {0.82, -0.44, "50%", 8}};
    P.Texts(Template->Parameters(), Names, 6);
    P.Texts(Template->Labels(), Shares, 6);
}

} // namespace quarvo
