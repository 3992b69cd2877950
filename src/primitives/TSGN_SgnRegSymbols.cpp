// The sign registry's drawing of symbols, sample kinds and consistency marks (see TSGN_SgnReg.h).
#include "primitives/TSGN_SgnReg.h"

#include "definitions/TQClass_GraphicSign.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/TQClass_BasicSign.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_PolyPoints.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQClass_SymbolLib.h"
#include "primitives/TSGN_SymReg.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "tables/TQClass_Record.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace quarvo {

namespace {

// Brush styles for SetBrushSign. DrawKons also passes higher numbers, up to 19, for its patterned
// marks.
constexpr int BrushNone = 0;
constexpr int BrushFull = 1;

int RoundInt(double AValue) {
    return int(std::lround(AValue));
}

// ---- library symbols ----

// A placed coordinate rounded to the nearest integer; none beyond the 32-bit coordinates that a drawing holds.
std::optional<int> PlacedCoordinate(double AValue) {
    // The comparison is made in double, before the conversion, because converting a double outside
    // the range of int is undefined. Its negated form also turns away NaN, for which both
    // comparisons are false.
    const double rounded = std::round(AValue);
    if (!(rounded >= double(std::numeric_limits<int>::min()) && rounded <= double(std::numeric_limits<int>::max())))
        return std::nullopt;
    return int(rounded);
}

// One coordinate out of range makes the whole point none.
std::optional<TPoint> PlacedPoint(double AX, double AY) {
    const std::optional<int> x = PlacedCoordinate(AX);
    const std::optional<int> y = PlacedCoordinate(AY);
    if (!x || !y) return std::nullopt;
    return TPoint{*x, *y};
}

// The placement of a symbol's commands (0 to 100) in its world box, with the rotation and reduction of the symbol.
// A library file may hold any 32-bit coordinates: every placed value is computed in double, and a point that lands
// beyond the coordinate range is none, so that its command is left out rather than drawn at wrapped coordinates.
class TSymbolPlacement {
public:
    // The symbol's angle is in tenths of a degree, so 450 means 45 degrees. Without rotation the
    // transformation members keep their neutral defaults and Map does not use them.
    TSymbolPlacement(const TQClass_SingleSymbol& ASymbol, int X, int Y, int XWide, int YWide)
        : FX(X), FY(Y), FXWide(XWide), FYWide(YWide), FRotated(ASymbol.SymbolAngle() != 0) {
        if (!FRotated) return;
        const double theta = ASymbol.SymbolAngle() / 10.0 * std::numbers::pi / 180.0;
        FCos = std::cos(theta);
        FSin = std::sin(theta);
        F = SymbolRotationFactor(ASymbol.SymbolAngle());
        // The reduction applies to mapped points only if the symbol asks for it. Circles and the
        // boxes of arcs take F through Factor() in either case.
        FScale = ASymbol.ScaleRotatedSymbol() ? F : 1.0;
    }

    bool Rotated() const { return FRotated; }
    double Factor() const { return F; }
    int XWide() const { return FXWide; }
    int YWide() const { return FYWide; }

    // A symbol point, transformed when rotated, in world coordinates; none beyond the coordinate range.
    std::optional<TPoint> Map(double AX, double AY) const {
        double x = AX;
        double y = AY;
        if (FRotated) {
            // Turns the point about the symbol's centre (50, 50). At 90 degrees, with a factor of
            // 1, (100, 50) has dx 50 and dy 0 and lands at (50, 100).
            const double dx = (AX - 50) * FScale;
            const double dy = (AY - 50) * FScale;
            x = dx * FCos - dy * FSin + 50;
            y = dx * FSin + dy * FCos + 50;
        }
        // The offset is rounded by itself and added in double, so the sum cannot wrap before
        // PlacedPoint tests it. With FX 10 and FXWide 200, a symbol x of 25 lands at 60.
        return PlacedPoint(FX + std::round(FXWide / 100.0 * x), FY + std::round(FYWide / 100.0 * y));
    }
    // A length of the symbol in world units along X and Y, without the rotation's reduction.
    double LengthX(double A) const { return FXWide / 100.0 * A; }
    double LengthY(double A) const { return FYWide / 100.0 * A; }

private:
    int FX, FY, FXWide, FYWide;
    bool FRotated;
    // These defaults are the identity: no turn and no reduction, which is what an unrotated symbol
    // needs from Factor().
    double FCos = 1, FSin = 0, F = 1, FScale = 1;
};

// Draws one command list with the pen and brush the caller selected on ASignOutLine. A command with a point placed
// beyond the coordinate range is left out whole.
class TSymbolCommandDrawer {
public:
    TSymbolCommandDrawer(TQuarvoDC& ADC, TQ_Quarvo* AParent, const TWO_System& AWorld, quint8 ALayer,
                         TQClass_SignOutLine& ASignOutLine, const TSymbolPlacement& APlacement)
        : DC(ADC), Parent(AParent), World(AWorld), Layer(ALayer), Shape(ASignOutLine), Place(APlacement) {}

    // The same routine serves both lists: AFill is true for the fill commands and false for the
    // outline commands, and the pen and brush of the matching shape must already be selected.
    void Draw(const TQClass_BasicDrawCommands& ACommands, bool AFill) {
        for (int i = 0; i < ACommands.Count(); ++i)
            if (const TQClass_BasicDrawCommand* command = ACommands.Command(i)) DrawCommand(*command, AFill);
    }

private:
    void DrawCommand(const TQClass_BasicDrawCommand& C, bool AFill) {
        const TQClass_Line* line = Shape.OutLine();
        // Without an outline no command is drawn, not even a filled one, as the test stands ahead
        // of the switch.
        if (!line) return;
        // Both points are mapped for every command, though some kinds do not use them as points. A
        // missing one therefore does not end the method here; each case tests those it needs.
        const std::optional<TPoint> p1 = Place.Map(C.X1(), C.Y1());
        const std::optional<TPoint> p2 = Place.Map(C.X2(), C.Y2());
        switch (C.CommandType()) {
        case TSymDrawType::SymEllipse:
            // MakeEllipse takes just two corner points and so cannot express a turned ellipse; the
            // rotated one is approximated by a polygon.
            if (Place.Rotated())
                DrawRotatedEllipse(C, AFill);
            else if (p1 && p2)
                Shape.MakeEllipse(DC, Parent, World, Layer, *p1, *p2);
            break;
        case TSymDrawType::SymRectangle:
            // Two corners do not describe a turned rectangle either, so its four corners are
            // mapped one by one. The first is repeated at the end to close the figure when it is
            // drawn as a polyline.
            if (Place.Rotated()) {
                DrawPolygon({{C.X1(), C.Y1()}, {C.X2(), C.Y1()}, {C.X2(), C.Y2()}, {C.X1(), C.Y2()}, {C.X1(), C.Y1()}},
                            AFill);
            } else if (p1 && p2) {
                Shape.MakeRectangle(DC, Parent, World, Layer, *p1, *p2, AFill);
            }
            break;
        case TSymDrawType::SymLine:
            if (p1 && p2) line->MakeLine(DC, Parent, World, Layer, *p1, *p2);
            break;
        case TSymDrawType::SymPoly: {
            std::vector<TPoint> points;
            const TQClass_IntPoints2D* source = C.Points();
            // A command without a point list leaves the vector empty, as the loop tests source
            // first.
            for (int i = 0; source && i < source->Count(); ++i) points.push_back({source->GetX(i), source->GetY(i)});
            DrawPolygon(points, AFill);
            break;
        }
        case TSymDrawType::SymArc:
        case TSymDrawType::SymChord:
        case TSymDrawType::SymPie: DrawArc(C, *line); break;
        case TSymDrawType::SymCircle: {
            // For a circle X2 is the radius, not a coordinate. The smaller of its lengths along
            // the two axes counts, so that the circle stays round and fits a box that is not
            // square: a radius of 25 in a box of 200 by 100 gives 50 and 25, hence 25 before the
            // factor.
            const double radius =
                std::min(std::round(Place.LengthX(C.X2())), std::round(Place.LengthY(C.X2()))) * Place.Factor();
            const std::optional<int> r = PlacedCoordinate(radius);
            // the circle's whole box within the range
            if (!p1 || !r || !PlacedPoint(double(p1->X) - *r, double(p1->Y) - *r) ||
                !PlacedPoint(double(p1->X) + *r, double(p1->Y) + *r))
                break;
            Shape.MakeCircle(DC, Parent, World, Layer, p1->X, p1->Y, *r, AFill);
            break;
        }
        default: break;
        }
    }

    // The symbol points, mapped, as a polygon (AFill) or polyline.
    void DrawPolygon(const std::vector<TPoint>& ASymbolPoints, bool AFill) {
        // Points are collected first and drawn at the end, so a single point out of range drops
        // the polygon without leaving a part of it on the drawing.
        auto points = CreateRoot<TQClass_PolyPoints>();
        for (const TPoint& p : ASymbolPoints) {
            const std::optional<TPoint> placed = Place.Map(p.X, p.Y);
            if (!placed) return;
            points->AddSimplePoint(*placed, false);
        }
        Shape.MakePoly(DC, Parent, World, Layer, *points, AFill);
    }

    void DrawRotatedEllipse(const TQClass_BasicDrawCommand& C, bool AFill) {
        // The count includes the closing point, so n is the number of segments. A box of 300 by
        // 100 gives 61 points and n = 60. The count is at least 21, which keeps the division by n
        // below valid.
        const int n = RotatedEllipsePointCount(Place.XWide(), Place.YWide()) - 1;
        // The conversion to double comes before the addition, because the sum of two large int
        // coordinates could overflow.
        const double cx = (double(C.X1()) + C.X2()) / 2.0;
        const double cy = (double(C.Y1()) + C.Y2()) / 2.0;
        // The half axes may be negative. That changes only the point where the walk starts and its
        // direction, since the closed curve is the same.
        const double rx = (double(C.X1()) - C.X2()) / 2.0;
        const double ry = (double(C.Y1()) - C.Y2()) / 2.0;
        auto points = CreateRoot<TQClass_PolyPoints>();
        // The last step, k = n, repeats the first point and closes the outline.
        for (int k = 0; k <= n; ++k) {
            const double a = 2 * std::numbers::pi * k / n;
            const std::optional<TPoint> placed = Place.Map(cx + std::cos(a) * rx, cy + std::sin(a) * ry);
            if (!placed) return;
            points->AddSimplePoint(*placed, false);
        }
        Shape.MakePoly(DC, Parent, World, Layer, *points, AFill);
    }

    // Rotated: an upright box of the unrotated size times f around the transformed centre.
    void DrawArc(const TQClass_BasicDrawCommand& C, const TQClass_Line& ALine) {
        // Unrotated, the two mapped points are the corners of the arc's box. Rotated, both are
        // replaced below, because mapped corners would span a box of another size.
        std::optional<TPoint> p1 = Place.Map(C.X1(), C.Y1());
        std::optional<TPoint> p2 = Place.Map(C.X2(), C.Y2());
        if (Place.Rotated()) {
            const std::optional<TPoint> centre =
                Place.Map((double(C.X1()) + C.X2()) / 2.0, (double(C.Y1()) + C.Y2()) / 2.0);
            if (!centre) return;
            // With X1 20, X2 80, a box width of 200 and 45 degrees, the length is 120, times
            // 0.7071 and halved gives 42.4, so the box reaches 42 to each side of the centre.
            const double hx = std::round(Place.LengthX(double(C.X2()) - C.X1()) * Place.Factor() / 2);
            const double hy = std::round(Place.LengthY(double(C.Y2()) - C.Y1()) * Place.Factor() / 2);
            p1 = PlacedPoint(centre->X - hx, centre->Y - hy);
            p2 = PlacedPoint(centre->X + hx, centre->Y + hy);
        }
        // The points that fix the start and end go through the full mapping, so the arc's opening
        // turns with the symbol although its box stays upright.
        const std::optional<TPoint> p3 = Place.Map(C.X3(), C.Y3());
        const std::optional<TPoint> p4 = Place.Map(C.X4(), C.Y4());
        // Tested once for all four points, after the rotated box has replaced the first two.
        if (!p1 || !p2 || !p3 || !p4) return;
        ALine.MakeArcChordPie(DC, Parent, World, Layer, C.CommandType(), *p1, *p2, *p3, *p4);
    }

    TQuarvoDC& DC;
    TQ_Quarvo* Parent;
    const TWO_System& World;
    quint8 Layer;
    TQClass_SignOutLine& Shape;
    // Held by reference like the shape: the placement and the shape must outlive the drawer.
    const TSymbolPlacement& Place;
};

// The shapes of a library symbol's drawing as one shape passes through them: the white box (with a fill that is not
// transparent), the fill commands' shape, the outline commands' shape.
enum class TSymbolShapeStage { Box, Filled, Empty };

// Builds one of the three stages in an order that matters: later steps overwrite earlier ones, and
// Box leaves before the source's outline and fill are copied. Returns null if the new shape has no
// sign or outline to work on.
std::unique_ptr<TQClass_SignOutLine> MakeSymbolShape(const TQClass_SignOutLine& ASource, bool AWhiteBox,
                                                     bool AHasFilled, TSymbolShapeStage AStage) {
    auto shape = CreateRuntime<TQClass_SignOutLine>();
    if (!shape->Sign() || !shape->OutLine()) return nullptr;
    if (AWhiteBox) {
        // the box in white, without outline
        shape->SetBrushSign(BrushFull, 0xFFFFFF);
        shape->OutLine()->SetStyle(0);
    }
    if (AStage == TSymbolShapeStage::Box) return shape;
    // Replaces the style 0 set for the white box, so that the figures get the symbol's own outline
    // back.
    if (ASource.OutLine()) shape->OutLine()->AssignClass(ASource.OutLine());
    if (AHasFilled) {
        if (const TQClass_GraphicSign* fill = ASource.Sign()) shape->Sign()->AssignClass(fill);
        // The fill commands cover what lies under them even if the source sign is transparent.
        if (shape->Sign()->Colors()) shape->Sign()->Colors()->SetTransparent(false);
    }
    // Comes last, because the copied fill would otherwise replace the empty brush.
    if (AStage == TSymbolShapeStage::Empty) shape->SetBrushSign(BrushNone, 0);
    return shape;
}

// Draws in the order box, filled commands, outline commands, so that each lies on the one before.
// AShapes lets a caller that draws the same symbol many times reuse the prepared shapes; without
// it they are built for this call and dropped at its end.
void DrawLibrarySymbol(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TQClass_GraphicSymbol& AGraphicSymbol,
                       const TQClass_BasicSymbol& ASymbol, const TWO_System& World, quint8 Layer, int X, int Y,
                       int XWide, int YWide, TSymbolShapes* AShapes) {
    const TQClass_SignOutLine* source = AGraphicSymbol.SignOutLine();
    if (!source) return;
    const TQClass_GraphicSign* fill = source->Sign();
    const bool whiteBox = fill && fill->Colors() && !fill->Colors()->Transparent();
    const TQClass_BasicDrawCommands* filled = ASymbol.FillDrawCommands();
    const TQClass_BasicDrawCommands* empty = ASymbol.EmptyDrawCommands();
    const bool hasFilled = filled && filled->Count() > 0;
    const bool hasEmpty = empty && empty->Count() > 0;
    TSymbolShapes own;
    TSymbolShapes& shapes = AShapes ? *AShapes : own;
    // The source and symbol are compared by address, together with the white box flag. A caller
    // that changes the colours or lines of the same source object must therefore start with new
    // shapes.
    if (!shapes.Filled || shapes.Source != source || shapes.Symbol != &ASymbol || shapes.WhiteBox != whiteBox) {
        using enum TSymbolShapeStage;
        shapes.Source = source;
        shapes.Symbol = &ASymbol;
        shapes.WhiteBox = whiteBox;
        shapes.Box = whiteBox ? MakeSymbolShape(*source, whiteBox, hasFilled, Box) : nullptr;
        shapes.Filled = MakeSymbolShape(*source, whiteBox, hasFilled, Filled);
        shapes.Empty = hasEmpty ? MakeSymbolShape(*source, whiteBox, hasFilled, Empty) : nullptr;
    }
    // A failed preparation ends the drawing. As Filled stays empty, the next call with the same
    // shapes tries again.
    if (!shapes.Filled) return;
    // SymbolDefs() is used without a test because DrawSymbolToWorld comes here only after it has
    // found them.
    const TSymbolPlacement placement(*AGraphicSymbol.SymbolDefs(), X, Y, XWide, YWide);
    // The plain int sums for the far corner rely on the range check in DrawSymbolToWorld.
    if (shapes.Box) shapes.Box->DrawRectangle(DC, ParentClass, World, Layer, X, Y, X + XWide, Y + YWide, true);
    if (hasFilled) {
        TSymbolCommandDrawer drawer(DC, ParentClass, World, Layer, *shapes.Filled, placement);
        // The selection belongs to this block, so that it ends before the outline commands select
        // the pen and brush of their own shape.
        const TQPenAndBrushSelection selection(*shapes.Filled, DC, ParentClass, World);
        drawer.Draw(*filled, true);
    }
    if (hasEmpty && shapes.Empty) {
        TSymbolCommandDrawer drawer(DC, ParentClass, World, Layer, *shapes.Empty, placement);
        const TQPenAndBrushSelection selection(*shapes.Empty, DC, ParentClass, World);
        drawer.Draw(*empty, false);
    }
}

// The sign table of the graphic symbol's fill sign; empty without one.
QString FillSignTable(const TQClass_GraphicSymbol& AGraphicSymbol) {
    // The sign, its definitions and the shape itself may each be missing.
    const TQClass_GraphicSign* sign = AGraphicSymbol.SignOutLine() ? AGraphicSymbol.SignOutLine()->Sign() : nullptr;
    return sign && sign->SignDefs() ? sign->SignDefs()->SignTab() : QString();
}

// ---- marks in the symbol line ----

// The figures of the sample kinds and consistency marks in one line: outlines with the empty brush, solid fills in
// the line's colour.
class TMarkDrawer {
public:
    TMarkDrawer(TQuarvoDC& ADC, TQ_Quarvo* AParent, const TWO_System& AWorld, quint8 ALayer, const TQClass_Line& ALine)
        : DC(ADC), Parent(AParent), World(AWorld), Layer(ALayer), Line(ALine),
          Shape(CreateRuntime<TQClass_SignOutLine>()) {
        if (Shape->OutLine()) Shape->OutLine()->AssignClass(&ALine);
    }

    // Each figure sets its brush before it draws, so the figures do not depend on the order of
    // calls. The line is copied again afterwards, so that the outline is that of the mark's line
    // whatever SetBrushSign leaves there.
    void UseBrush(int AStyle) {
        Shape->SetBrushSign(AStyle, Line.Color());
        if (Shape->OutLine()) Shape->OutLine()->AssignClass(&Line);
    }
    void Box(int L, int T, int R, int B) {
        UseBrush(BrushNone);
        Shape->DrawRectangle(DC, Parent, World, Layer, L, T, R, B, false);
    }
    void FilledRect(int AStyle, int L, int T, int R, int B) {
        UseBrush(AStyle);
        // A style other than BrushNone, patterned ones included, is drawn as a filled rectangle.
        Shape->DrawRectangle(DC, Parent, World, Layer, L, T, R, B, AStyle != BrushNone);
    }
    void LineTo(int X1, int Y1, int X2, int Y2) { Line.DrawWorld(DC, Parent, World, Layer, X1, Y1, X2, Y2); }
    void Circle(int X, int Y, int R, bool ASolid) {
        UseBrush(ASolid ? BrushFull : BrushNone);
        Shape->DrawCircle(DC, Parent, World, Layer, X, Y, R, ASolid);
    }
    void Triangle(int X, int Y, int S1, int S2, int AOrient, bool ASolid) {
        UseBrush(ASolid ? BrushFull : BrushNone);
        Shape->DrawDreieck(DC, Parent, World, Layer, X, Y, S1, S2, AOrient, ASolid);
    }
    void Polygon(std::initializer_list<TPoint> APoints, bool ASolid) {
        UseBrush(ASolid ? BrushFull : BrushNone);
        auto points = CreateRoot<TQClass_PolyPoints>();
        for (const TPoint& p : APoints) points->AddSimplePoint(p, false);
        // An outline is an open polyline, so its first point is added again to close it; a solid
        // polygon needs no such point.
        if (!ASolid && APoints.size() > 0) points->AddSimplePoint(*APoints.begin(), false);
        Shape->DrawPoly(DC, Parent, World, Layer, *points, ASolid);
    }
    // An arc in the box (X1, Y1)-(X2, Y2) from the direction of (X3, Y3) to that of (X4, Y4).
    void Arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) {
        Line.DrawArcChordPie(DC, Parent, World, Layer, TSymDrawType::SymArc, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
    }

    TQuarvoDC& DC;
    TQ_Quarvo* Parent;
    const TWO_System& World;
    quint8 Layer;
    // Refers to the caller's line, which must outlive the drawer, while Shape holds a copy of it.
    const TQClass_Line& Line;
    std::unique_ptr<TQClass_SignOutLine> Shape;
};

// The fill of a rectangle with a sign as a layer sign: DINFillRect in the merge type, the line as edge and boundary
// line, without compression.
void FillRectWithLayerSign(const TSGN_SgnReg& ARegistry, TQuarvoDC& DC, TQ_Quarvo* ParentClass,
                           const TWO_System& World, quint8 Layer, const QString& ABlockName, bool ABMPFill,
                           const QString& ASignTable, const TDrawSign& ASign, const TRect& ARect,
                           const TQClass_Line& AEdgeLine, bool ADrawWithCol, bool ATransparent) {
    // Wraps the draw sign so that DINFillRect can take it. The line width of 1 has no effect
    // there, and the closing 0 matters only to the type that splits off sub signs.
    TLayerSign layerSign;
    layerSign.CreateFromDrawSign(ASign);
    ARegistry.DINFillRect(&DC, ParentClass, World, Layer, ABlockName, ABMPFill, ARect, ASignTable, layerSign, 1,
                          &AEdgeLine, &AEdgeLine, ADrawWithCol, ATransparent, false, TLayerSignType::dlogst_merge, 0);
}

// The sign colour (with a first main sign) or, with the default colours, the back colour becomes the line colour.
void TakeLineColour(TDrawSign& ASign, TColor ALineColor) {
    // A first main sign of index 0 stands for a plain field: its back colour gives way to the line
    // colour only if it is still white with sign colour 0. A yellow field therefore stays yellow,
    // while a white one drawn with a red line turns red.
    if (ASign.MainSignC < 1) return;
    if (ASign.MainSign[0].Index != 0)
        ASign.SignColor = ALineColor;
    else if (ASign.SignColor == 0 && ASign.BackColor == 0xFFFFFF)
        ASign.BackColor = ALineColor;
}

// One row translates a mark's code into the arguments of DrawWorldSpecial: the line type and the
// three flags for its variants.
struct TConsistencyLine {
    int Code;
    int Type;
    bool Double;
    bool WaveDash;
    bool Triple;
};
// Several codes share a line type and differ in a flag, as 1 and 2 do with type 3, doubled and
// single. Codes 20 to 43 are missing on purpose of the branches in DrawKons: the table is searched
// first, so a row for one of them would take over from its branch.
constexpr TConsistencyLine ConsistencyLines[] = {
    {1, 3, true, false, false},  {2, 3, false, false, false},  {3, 2, false, false, false},
    {4, 1, false, false, false}, {5, 1, true, false, false},   {6, 4, false, false, false},
    {7, 5, false, false, false}, {8, 6, false, false, false},  {9, 6, true, false, false},
    {10, 7, false, false, false}, {11, 8, false, false, false}, {12, 9, false, false, false},
    {13, 9, true, false, false}, {14, 10, false, false, false}, {15, 10, true, false, false},
    {16, 11, false, false, false}, {17, 12, false, false, false}, {18, 13, false, false, false},
    {19, 14, false, false, false}, {44, 3, true, true, false},  {45, 3, false, false, true},
    {46, 4, true, false, false},
};

// Null means that the code is no pattern line, and DrawKons goes on to its other kinds.
const TConsistencyLine* ConsistencyLineOf(int ACode) {
    for (const TConsistencyLine& line : ConsistencyLines)
        if (line.Code == ACode) return &line;
    return nullptr;
}

} // namespace

// Gives 1 / (sin + cos) of the angle within its quarter turn, written as one sine: the size at
// which a turned square still fits its upright box. For 450, 45 degrees, it is 0.7071. For 1350 a
// whole quarter is taken off first, which leaves 45 degrees and the same result.
double SymbolRotationFactor(int ASymbolAngle) {
    if (ASymbolAngle == 0) return 1.0;
    const double theta = ASymbolAngle / 10.0 * std::numbers::pi / 180.0;
    const double quarter = std::numbers::pi / 2;
    const double reduced = theta > 0 ? theta - std::trunc(theta / quarter) * quarter
                                     : theta + (std::trunc(theta / quarter) + 1) * quarter;
    return 1.0 / (std::numbers::sqrt2 * std::sin(reduced + std::numbers::pi / 4));
}

int RotatedEllipsePointCount(int XWide, int YWide) {
    // One segment for every 5 units of the longer side, from 20 to 500, plus the closing point: a
    // side of 60 gives 12, raised to 20, so 21 points; a side of 5000 gives 501.
    return std::clamp(RoundInt(std::max(XWide, YWide) / 5.0), 20, 500) + 1;
}

// Both are defined here, where TQClass_SignOutLine is a complete type, which destroying the shapes
// that TSymbolShapes owns requires.
TSymbolShapes::TSymbolShapes() = default;
TSymbolShapes::~TSymbolShapes() = default;

// Finds the symbol in its library and then chooses the way to draw it by the kind of its
// definitions. Consistency and sample symbols become marks of DrawKons and DrawSample, groundwater
// symbols go to DrawGW, and the others have their commands drawn. A missing library or outline
// ends the call silently.
void TSGN_SgnReg::DrawSymbolToWorld(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TQClass_GraphicSymbol& AGraphicSymbol,
                                    const TWO_System& World, quint8 Layer, int X, int Y, int XWide, int YWide,
                                    TSymbolShapes* AShapes) const {
    try {
        const TQClass_SingleSymbol* defs = AGraphicSymbol.SymbolDefs();
        const TQClass_SymbolLib* lib = defs && SymbolRegistry() ? SymbolRegistry()->FindSymbolLib(defs->SymbTab())
                                                                : nullptr;
        if (!lib || lib->SymbolCount() == 0) return;
        // a box whose far corner lies past the coordinate range draws nothing
        if (!TQClass_Line::SpecialCoordinatesInRange(X, Y, qint64(Y) + YWide, std::abs(qint64(XWide)))) return;
        // A number that the library does not hold falls back to its first symbol, so something is
        // still drawn.
        const TQClass_BasicSymbol* symbol = lib->GetSymbolByNumber(qint16(defs->Index()));
        if (!symbol) symbol = lib->GetSymbolByIndex(0);
        if (!symbol) return;
        // Taken from the symbol found, not from the definitions, so that the fallback also decides
        // which mark the branches below draw.
        const int number = symbol->SymbolNumber();
        const TQClass_SignOutLine* signOutLine = AGraphicSymbol.SignOutLine();
        const TQClass_GraphicSign* fill = signOutLine ? signOutLine->Sign() : nullptr;
        const TQClass_Line* outline = signOutLine ? signOutLine->OutLine() : nullptr;
        if (defs->IsConsistencySymbol()) {
            if (!outline) return;
            // Only the first of the two marks is set. It stands in the middle of the box with a
            // fixed width of 30, so XWide moves the mark but does not scale it.
            TConsistencyRefs refs;
            ClearSymbolPair(refs);
            refs[0].DrawType = number;
            // Code 43 is the one mark that DrawKons fills with a sign, so the others do not need
            // it.
            if (number == 43 && fill) refs[0].FillSign = fill->DrawSign();
            DrawKons(DC, ParentClass, World, Layer, QString(), false, X + XWide / 2, Y, Y + YWide, 30, 0, refs,
                     QString(), FillSignTable(AGraphicSymbol), *outline);
        } else if (defs->IsSampleTypesSymbol()) {
            if (!outline) return;
            TSVO_SamplePic sample;
            sample.DrawType = quint8(number);
            if (fill) sample.FillSign = fill->DrawSign();
            // With a count of 1, TakeLineColour does not turn back at its first test, and the
            // sample shows the first main sign alone.
            sample.FillSign.MainSignC = 1;
            // Sample type 8 draws a symbol rather than a fill, and its number comes from the index
            // of the first main sign.
            sample.SymbolNr = sample.FillSign.MainSign[0].Index;
            const QString table = FillSignTable(AGraphicSymbol);
            DrawSample(DC, ParentClass, World, Layer, false, sample, *outline, TRect{X, Y, X + XWide, Y + YWide},
                       table, table, true);
        } else if (defs->IsGroundwaterSymbol()) {
            const TGroundwaterSymbolRow* row = GroundwaterSymbolRow(number);
            if (!row || !signOutLine) return;
            // The source is const and may be shared, so DrawGW is called on a copy of it.
            auto shape = CreateRuntime<TQClass_SignOutLine>();
            shape->AssignClass(signOutLine);
            shape->DrawGW(DC, ParentClass, World, Layer, row->Pairs[0][0], row->Pairs[0][1],
                          X + XWide / 2 + row->OffsetX, Y + YWide / 2 + row->OffsetY + 15, false);
        } else {
            DrawLibrarySymbol(DC, ParentClass, AGraphicSymbol, *symbol, World, Layer, X, Y, XWide, YWide, AShapes);
        }
    } catch (...) {
        // a symbol that cannot be drawn leaves what was drawn so far
    }
}

// Draws the mark of the sample's type into the rectangle, whose Bottom is the larger coordinate.
// Many marks first draw the box and a middle axis and then put their figure at the lower end; an
// unknown type draws nothing.
void TSGN_SgnReg::DrawSample(TQuarvoDC& DrawDC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 LayerNumb,
                             bool BMPFill, const TSVO_SamplePic& Sample, const TQClass_Line& SymbolLine,
                             const TRect& DestinationRectangle, const QString& SgnTabDesc, const QString& SymTabDesc,
                             bool UseColors) const {
    const int L = DestinationRectangle.Left;
    const int T = DestinationRectangle.Top;
    const int R = DestinationRectangle.Right;
    const int B = DestinationRectangle.Bottom;
    const int W = R - L;
    const int H = B - T;
    const int cx = L + W / 2;
    const int cy = T + H / 2;
    const int hw = W / 2;
    // The half size of the figures at the lower end: 5 less than half the width, but at least 10.
    // A width of 60 gives 25, a width of 20 gives 10.
    const int s = std::max((W - 10) / 2, 10);
    TMarkDrawer mark(DrawDC, ParentClass, World, LayerNumb, SymbolLine);
    const auto box = [&] { mark.Box(L, T, R, B); };
    const auto axis = [&] { mark.LineTo(cx, T, cx, B); };
    switch (Sample.DrawType) {
    case 0: {
        // A copy, because TakeLineColour changes the colours and the sample is const.
        TDrawSign sign = Sample.FillSign;
        TakeLineColour(sign, SymbolLine.Color());
        FillRectWithLayerSign(*this, DrawDC, ParentClass, World, LayerNumb, QString(), BMPFill, SgnTabDesc, sign,
                              DestinationRectangle, SymbolLine, UseColors, false);
        break;
    }
    case 1:
        box();
        mark.LineTo(L, T, R, B);
        mark.LineTo(R, T, L, B);
        break;
    case 2: {
        box();
        axis();
        // The figure is 100 high, or as high as the box if that is lower.
        const int y0 = std::max(B - 100, T);
        mark.LineTo(L, y0, R, y0);
        mark.LineTo(L, y0, cx, B);
        mark.LineTo(R, y0, cx, B);
        break;
    }
    case 3:
        box();
        axis();
        break;
    case 4: {
        box();
        // The two lines start 25 above and below the middle; in a box 30 high that would pass the
        // top, so the distance becomes 15.
        const int d = cy - 25 < T ? cy - T : 25;
        mark.LineTo(L, cy - d, R, cy);
        mark.LineTo(L, cy + d, R, cy);
        break;
    }
    case 5:
        box();
        axis();
        mark.Triangle(cx, B, s, 2 * s, 1, true);
        break;
    case 6:
        box();
        axis();
        // The lowest corner touches the bottom, as do the circle of type 7 and its centre at B -
        // s.
        mark.Polygon({{cx, B}, {cx - s, B - s}, {cx, B - 2 * s}, {cx + s, B - s}}, true);
        break;
    case 7:
        box();
        axis();
        mark.Circle(cx, B - s, s, true);
        break;
    case 8: {
        auto symbol = CreateRuntime<TQClass_GraphicSymbol>();
        symbol->SymbolDefs()->SetSymbTab(SymTabDesc);
        symbol->SymbolDefs()->SetIndex(quint16(Sample.SymbolNr));
        // The solid colour is set first and the outline copied after it, so that the line's own
        // attributes have the last word.
        symbol->SignOutLine()->SetSolidSingleColor(SymbolLine.Color());
        symbol->SignOutLine()->OutLine()->AssignClass(&SymbolLine);
        DrawSymbolToWorld(DrawDC, ParentClass, *symbol, World, LayerNumb, L, T, W, H);
        break;
    }
    case 9: mark.Circle(L + hw, B - hw, hw, false); break;
    // The figure is one and a half widths high. For a width of 40 it starts 60 above the bottom,
    // and in a box only 50 high it starts at the top with a side of 50.
    case 10: mark.Triangle(cx, std::max(B - W - hw, T), hw, std::min(W + hw, H), 3, false); break;
    case 11:
        box();
        axis();
        // As high as the box is wide, but at least 10 and never above the top.
        mark.FilledRect(BrushFull, L, std::max(B - std::max(W, 10), T), R, B);
        break;
    case 12:
        box();
        axis();
        mark.FilledRect(BrushFull, L, std::max(B - 10, T), R, B);
        break;
    case 13:
        box();
        mark.Circle(cx, B - hw, hw, false);
        // The line ends where the circle's upper edge begins, two radii above the bottom.
        mark.LineTo(L + hw, T, L + hw, B - 2 * hw);
        break;
    case 14: {
        box();
        // The octagon is q high in its middle and half that at its ends: a height of 80 gives 10
        // and 5 to each side of the centre line.
        const int q = H / 4;
        const int e = hw / 2;
        mark.Polygon({{L, cy - q / 4}, {L + e, cy - q / 2}, {R - e, cy - q / 2}, {R, cy - q / 4}, {R, cy + q / 4},
                      {R - e, cy + q / 2}, {L + e, cy + q / 2}, {L, cy + q / 4}},
                     false);
        break;
    }
    case 15:
    case 16: {
        box();
        // Everything is placed in sixths of the height around m. For a height of 120, u is 20, m
        // is 60 below the top and v is 5. The types share the dot and the two arcs and differ in
        // the upper end of the stem: an arc for 15, a crossbar for 16.
        const int e = hw / 3;
        const int u = H / 6;
        const int m = T + 3 * u;
        const int v = u / 4;
        mark.Circle(cx, m + v, 1, true);
        mark.Arc(L, m - u, R, m + u, L, m, R, m);
        mark.Arc(L + e, m - u / 2 - v, R - e, m + u / 2 + v, L, m + v, R, m + v);
        if (Sample.DrawType == 15) {
            mark.LineTo(cx, m - v, cx, T + 2 * u);
            mark.Arc(L + 2 * e, T + 2 * u, R - 2 * e, m - u / 2, cx, m, cx, T);
        } else {
            mark.LineTo(cx, m - u / 3, cx, T + 2 * u);
            mark.LineTo(L + 2 * e, T + 2 * u, R - 2 * e, T + 2 * u);
        }
        break;
    }
    case 17: {
        box();
        const int r = H / 12;
        // The two arcs have their start and end directions exchanged, so one curves up and the
        // other down and together they form a wave.
        mark.Arc(L, cy - r, cx, cy + r, R, cy, L, cy);
        mark.Arc(cx, cy - r, R, cy + r, L, cy, R, cy);
        break;
    }
    case 18:
        box();
        mark.LineTo(L, T, R, B);
        break;
    case 19:
        box();
        mark.LineTo(R, T, L, B);
        break;
    case 20:
        box();
        // The smaller of half the height and half the width, so that the circle stays inside the
        // box.
        mark.Circle(cx, cy, H < 2 * hw ? H / 2 : hw, false);
        break;
    case 21:
        box();
        // The radius is a fixed 20, whatever the size of the box.
        mark.Circle(cx, cy, 20, true);
        break;
    default: break;
    }
}

// Draws up to two marks along the vertical from Y1 to Y2, each chosen by its code: a pattern line
// from the table, bars or a brush (20 to 41), a symbol (42) or a sign fill (43). Any other code
// leaves its place empty.
void TSGN_SgnReg::DrawKons(TQuarvoDC& DrawDC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 LayerNumb,
                           const QString& BlockName, bool BMPFill, int X1, int Y1, int Y2, int Breite, int Abstand,
                           const TConsistencyRefs& TheKons, const QString& TheSymTable, const QString& TheSgnTable,
                           const TQClass_Line& LineType) const {
    // the marks reach up to two widths and the distance beside X1 and a block beyond Y2: past the coordinate range
    // nothing is drawn
    const qint64 margin = 2 * std::abs(qint64(Breite)) + std::abs(qint64(Abstand)) + 20;
    if (!TQClass_Line::SpecialCoordinatesInRange(X1, Y1, Y2, margin)) return;
    const int left = X1 - Breite / 2;
    const int right = X1 + Breite / 2;
    for (int i = 0; i < 2; ++i) {
        const TConsistencyRef& ref = TheKons[size_t(i)];
        const int code = ref.DrawType;
        if (const TConsistencyLine* pattern = ConsistencyLineOf(code)) {
            // The second line stands Abstand to the right of the first; the first stands on X1.
            LineType.DrawWorldSpecial(DrawDC, ParentClass, World, LayerNumb, pattern->Type, X1 + i * Abstand, Y1, Y2,
                                      Breite, 20, 5, pattern->Double, pattern->WaveDash, pattern->Triple);
        } else if (code >= 20 && code <= 41) {
            TMarkDrawer mark(DrawDC, ParentClass, World, LayerNumb, LineType);
            // bars every 10 and blocks every 20 over more than a page holds are refused whole, and of the others
            // only those that the world shows are drawn
            if (code == 20) {
                // Refusing the bars skips this mark alone, so the second of the pair is still
                // drawn.
                if (!TQClass_Line::SpecialRepeatsAllowed(Y1, Y2, 10)) continue;
                const auto [first, last] = TQClass_Line::SpecialShownRepeats(World, Y1, 10, (Y2 - Y1) / 10);
                // Each bar is 3 high and starts 3 into its step of 10: for Y1 = 100 the first one
                // runs from 103 to 106.
                for (int k = first; k < last; ++k)
                    mark.FilledRect(BrushFull, left, Y1 + 10 * k + 3, right, Y1 + 10 * k + 6);
            } else if (code == 21) {
                if (!TQClass_Line::SpecialRepeatsAllowed(Y1, Y2, 20)) continue;
                const int n = (Y2 - Y1) / 20;
                const auto [first, last] = TQClass_Line::SpecialShownRepeats(World, Y1, 20, n);
                for (int k = first; k < last; ++k)
                    mark.FilledRect(BrushFull, left, Y1 + 20 * k, right, Y1 + 20 * k + 15);
                // What remains below the last full step gets a shortened block of at most 15. A
                // length of 55 has two full steps and a rest of 15, drawn from 40 to 55; a rest of
                // 17 is also drawn 15 high, which keeps the gap.
                const int rest = (Y2 - Y1) % 20;
                if (rest >= 1) mark.FilledRect(BrushFull, left, Y1 + 20 * n, right, Y1 + 20 * n + std::min(rest, 15));
            } else {
                // Codes from 24 on count up through the patterned brushes: 24 is style 2 and 41 is
                // style 19.
                const int style = code == 22 ? BrushNone : code == 23 ? BrushFull : code - 22;
                mark.FilledRect(style, left, Y1, right, Y2);
            }
        } else if (code == 42) {
            auto symbol = CreateRuntime<TQClass_GraphicSymbol>();
            symbol->SymbolDefs()->SetSymbTab(TheSymTable);
            symbol->SymbolDefs()->SetIndex(quint16(ref.SymbolNr));
            symbol->SignOutLine()->SetSolidSingleColor(LineType.Color());
            symbol->SignOutLine()->OutLine()->AssignClass(&LineType);
            // The symbol is half a width in size and centred on Y2. With a width of 40 the first
            // is centred on X1 and the second 40 to the right of it.
            const int x = i == 0 ? X1 - Breite / 4 : X1 + Breite / 2 + Breite / 4;
            DrawSymbolToWorld(DrawDC, ParentClass, *symbol, World, LayerNumb, x, Y2 - Breite / 4, Breite / 2,
                              Breite / 2);
        } else if (code == 43) {
            // The two fills stand side by side with a quarter of the width between them. At a
            // width of 40 they run from X1 - 20 to X1 + 15 and from X1 + 25 to X1 + 60.
            const TRect rect = i == 0 ? TRect{left, Y1, X1 + Breite / 2 - Breite / 8, Y2}
                                      : TRect{X1 + Breite / 2 + Breite / 8, Y1, X1 + Breite + Breite / 2, Y2};
            FillRectWithLayerSign(*this, DrawDC, ParentClass, World, LayerNumb, BlockName, BMPFill, TheSgnTable,
                                  ref.FillSign, rect, LineType, true, ref.FillSign.Transparent);
        }
    }
}

void DrawSymbolCell(TQuarvoDC& DC, const TRect& ABox, const QString& ASymbTab, int ANumber) {
    const TSGN_SgnReg* registry = SignRegistry();
    // Without a registry, or in a box without extent, nothing is drawn.
    if (!registry || ABox.Width() <= 0 || ABox.Height() <= 0) return;
    // symbol units 0 to 100 onto the box, Y downwards
    const TWO_System world(0, 100, 100, 0, ABox.Left, ABox.Bottom, ABox.Right, ABox.Top, false, FitType::UnFit);
    auto symbol = CreateRuntime<TQClass_GraphicSymbol>();
    symbol->SymbolDefs()->SetSymbTab(ASymbTab);
    symbol->SymbolDefs()->SetIndex(quint16(ANumber));
    symbol->SignOutLine()->SetSolidSingleColor(0);
    // The symbol's box of 100 by 100 equals its command units, so the world alone scales it to the
    // cell.
    registry->DrawSymbolToWorld(DC, nullptr, *symbol, world, 0, 0, 0, 100, 100);
}

} // namespace quarvo
