// The drawing of the well-construction column: the borehole and backfill intervals as filled rectangles, the casing
// and special-installation pictures by the shapes of their graphic types in seven passes, the depth labels left of
// the drawing and the data texts right of it with their ticks, and the centre lines; the error frame of an element
// that could not be drawn; the drag outlines.
#include "logs/TQClass_DrawWell.h"

#include "base/EQuarvoError.h"
#include "core/TQClass_TranslationTypes.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicBasic.h"
#include "elements/TQClass_DrawText.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "logs/TQClass_WellParams.h"
#include "objects/graphics/TQClass_WellGraphicOptions.h"
#include "objects/graphics/TQClass_WellText.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"
#include "primitives/QuarvoFontDrawing.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_PolyPoints.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQL_EditorOptions.h"
#include "primitives/TSGN_SgnReg.h"
#include "queries/layerqueries/SV_GraphicPics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarvo {

namespace {

// The error frames (colour values with red in the low byte).
constexpr TColor ErrorColorNoObject = 0xFF0000;
// Serves two cases in DrawToDevice: an element that has an object but no pictures, and a pass that
// a floating-point failure ended.
constexpr TColor ErrorColorNoPictures = 0xFF00FF;
// Red sits in the low byte, so this is pure red. It marks an element whose pictures exist but
// which was not calculated or has no scale.
constexpr TColor ErrorColorFailed = 0x0000FF;
constexpr TColor PureBlue = 0xFF0000;
constexpr TColor PureRed = 0x0000FF;
constexpr TColor White = 0xFFFFFF;
constexpr TColor Black = 0x000000;
// Draw compares this count with each picture's DrawOrder, starting at 1. A picture whose order
// lies outside 1 to 7 is not painted.
constexpr int DrawPasses = 7;

int Rnd(double AValue) {
    return int(DelphiRound(AValue));
}

int Trc(double AValue) {
    return int(Trunc(AValue));
}

using TKind = TWellShape::TKind;
using TPen = TWellShape::TPen;

// Takes two corners, not a corner and a size. The shape carries no sign of its own; Render takes
// the fill sign from the picture being drawn.
TWellShape Fill(int L, int T, int R, int B, TPen APen, bool ATransparent) {
    TWellShape shape;
    shape.Kind = TKind::Fill;
    shape.Pen = APen;
    shape.Transparent = ATransparent;
    shape.X1 = L;
    shape.Y1 = T;
    shape.X2 = R;
    shape.Y2 = B;
    return shape;
}

TWellShape Line(int X1, int Y1, int X2, int Y2, TPen APen = TPen::Picture) {
    TWellShape shape;
    shape.Kind = TKind::Line;
    shape.Pen = APen;
    shape.X1 = X1;
    shape.Y1 = Y1;
    shape.X2 = X2;
    shape.Y2 = Y2;
    return shape;
}

// Borrows the corners from Fill and then changes the kind, so that Render uses AColor instead of
// the picture's fill sign.
TWellShape ColorRect(int L, int T, int R, int B, TColor AColor) {
    TWellShape shape = Fill(L, T, R, B, TPen::Solid, false);
    shape.Kind = TKind::ColorRect;
    shape.Color = AColor;
    return shape;
}

// Reuses X2 and Y2 for half base and height, so code that treats these fields as a second corner
// must look at Kind first. With ADefaultFill set, Render ignores AColor.
TWellShape Triangle(int AX, int AY, int AHalf, int AHeight, int AOrient, TColor AColor, bool ADefaultFill = false) {
    TWellShape shape;
    shape.Kind = TKind::Triangle;
    shape.Pen = TPen::Solid;
    shape.X1 = AX;
    shape.Y1 = AY;
    shape.X2 = AHalf;
    shape.Y2 = AHeight;
    shape.Orient = AOrient;
    shape.Color = AColor;
    shape.DefaultFill = ADefaultFill;
    return shape;
}

TWellShape Polygon(std::vector<TPoint> APoints, TPen APen, bool AOutlined) {
    TWellShape shape;
    shape.Kind = TKind::Polygon;
    shape.Pen = APen;
    shape.Outlined = AOutlined;
    shape.Points = std::move(APoints);
    return shape;
}

// Keeps centre and radius; Render turns them into the enclosing square. The pen stays the
// picture's pen, the default of the struct.
TWellShape Arc(int CX, int CY, int ARadius, TPoint AFrom, TPoint ATo) {
    TWellShape shape;
    shape.Kind = TKind::Arc;
    shape.X1 = CX;
    shape.Y1 = CY;
    shape.X2 = ARadius;
    shape.Points = {AFrom, ATo};
    return shape;
}

} // namespace

// Pure geometry: nothing is painted here, so the result can be checked without a device. The
// shapes come back in painting order, a later one covering an earlier one. The context is only
// read, except for SideCounter, which type 21 advances.
std::vector<TWellShape> TQClass_DrawWell::PictureShapes(const TSVO_WellPic& P, const TRect& ABox,
                                                        TWellShapeContext& C) {
    std::vector<TWellShape> s;
    // L and R are not constant because type 1 moves them inwards; width below is taken before that
    // and keeps the full box.
    int L = ABox.Left;
    int R = ABox.Right;
    const int T = ABox.Top;
    const int B = ABox.Bottom;
    const double hs = C.Hs;
    const double Bl = C.Bl;
    const int width = R - L;
    const int height = B - T;
    // A positive Ws is in width units and gets scaled: Ws 5, Bl 2 and hs 0.5 give 20 page units. A
    // negative Ws is already a size in page units with the sign turned, so -3 gives 3; zero gives
    // no wall.
    const int w = P.Ws > 0 ? Rnd(P.Ws * Bl / hs) : -Rnd(P.Ws);
    // a width from the wall thickness when it is given, else the fallback
    const auto fromWall = [&](double AScale, int AFallback) {
        // The fallback is in page units already, since callers derive it from the box, and so it
        // is not scaled again.
        return P.Ws > 0 ? Rnd(P.Ws * AScale * Bl / hs) : AFallback;
    };
    switch (P.DrawType) {
    case 1:
        // The wall is what remains visible of a full coloured box after the inner fill is painted
        // over it. With L 100, R 140 and w 5, the fill covers 105 to 135 and leaves a strip of 5
        // on each side. Without a wall width the fill takes the whole box.
        if (C.DrawWallThickness && w > 0) {
            s.push_back(ColorRect(L, T, R, B, C.WallColor));
            L += w;
            R -= w;
        }
        s.push_back(Fill(L, T, R, B, TPen::Picture, true));
        break;
    case 2:
        // Only the two sides are drawn, with no fill, so whatever was painted before stays visible
        // between them.
        s.push_back(Line(L, T, L, B));
        s.push_back(Line(R, T, R, B));
        break;
    case 3:
        s.push_back(Fill(L, T, L + w, B, TPen::Picture, false));
        s.push_back(Fill(R - w, T, R, B, TPen::Picture, true));
        break;
    case 4: {
        // The sign needs only its anchor, the top left corner of the box; Render chooses its
        // colour and variant.
        TWellShape sign;
        sign.Kind = TKind::Groundwater;
        sign.X1 = L;
        sign.Y1 = T;
        s.push_back(sign);
        break;
    }
    case 5:
    case 6:
    case 8: {
        // n is the length of the bottom edge, and sx is how far each side moves inwards. For a
        // width of 50 and no Ws, n is 40 and sx is 5, so the bottom runs from L + 5 to R - 5. Type
        // 6 ends in a point and uses neither value.
        const int n = P.Ws > 0 ? Rnd(P.Ws / hs) : Rnd(width / 1.25);
        const int sx = (width - n) / 2;
        std::vector<TPoint> points{{L, T}, {R, T}};
        if (P.DrawType == 6)
            points.push_back({L + width / 2, B});
        else {
            points.push_back({R - sx, B});
            points.push_back({L + sx, B});
        }
        // Repeats the first point to close the outline.
        points.push_back({L, T});
        // Type 8 is filled without an outline and then gets its two slanting sides as lines, which
        // leaves the top and bottom edges open.
        s.push_back(Polygon(points, TPen::Picture, P.DrawType != 8));
        if (P.DrawType == 8) {
            s.push_back(Line(L, T, L + sx, B));
            s.push_back(Line(R, T, R - sx, B));
        }
        break;
    }
    case 7: {
        TWellShape symbol;
        symbol.Kind = TKind::Symbol;
        symbol.X1 = L;
        symbol.Y1 = T;
        symbol.X2 = R;
        symbol.Y2 = B;
        s.push_back(symbol);
        break;
    }
    case 9: {
        // a is both the distance of the triangle points from the box sides and the triangle
        // height, taken from the wall thickness, else the diameter, else the box width. Half the
        // base is a quarter of it, so a = 40 gives t = 10.
        const int a = P.Ws > 0 ? Rnd(P.Ws * Bl / hs) : P.Dum > 0 ? Rnd(P.Dum * Bl / hs) : width;
        const int t = Trc(a / 4.0);
        const auto pair = [&](int Y) {
            s.push_back(Triangle(L - a, Y, t, a, 4, 0, true));
            s.push_back(Triangle(R + a, Y, t, a, 2, 0, true));
        };
        // a triangle under 4 page units long has no size to repeat: one pair in the middle
        const int n = t > 0 ? Trc(double(height - 2 * t) / (3 * t)) : 0;
        // The first and last pair sit t inside the ends, and the rest is spread evenly. With
        // height 215 and t 10, n is 6 and the step is (215 - 20 - 180) / 6 + 30 = 32.5, so six
        // steps lead exactly from T + 10 to T + 205. A height below 5 t gives no full step and
        // leaves one pair in the middle.
        if (n > 0) {
            pair(T + t);
            pair(B - t);
            const double step = double(height - 2 * t - n * 3 * t) / n + 3 * t;
            for (int k = 1; k <= n - 1; ++k) pair(T + t + Rnd(k * step));
        } else {
            pair(T + Trc(height / 2.0));
        }
        break;
    }
    case 10: {
        // The lower end narrows by q on each side over a height of 1.3 q. For a width of 50, q is
        // 20, the slope starts 26 above B and the flat bottom is 10 wide.
        const int q = Rnd(width * 4 / 10.0);
        const int y0 = B - Rnd(q * 1.3);
        s.push_back(Polygon({{L, y0}, {L + q, B}, {R, y0}}, TPen::Casing, true));
        // Fills the part between the flat bottom and the right slope. It has no outline because
        // the edges follow as separate lines.
        s.push_back(Polygon({{L, y0}, {L + q, B}, {R, y0}, {L + q, B}, {R - q, B}, {R, y0}}, TPen::Casing, false));
        const int cx = L + Rnd(width / 2.0);
        // Draws the centre line of the tapered end as dashes of 1 page unit every 4, stopping
        // short of the bottom edge. From y0 = 74 to B = 100 the dashes start at 74, 78 and so on
        // up to 98.
        for (int y = y0; y < B - 1; y += 4) s.push_back(Line(cx, y, cx, y + 1, TPen::Casing));
        // The slopes and the bottom edge come after both polygons, so that the fills cannot cover
        // them.
        s.push_back(Line(L, y0, L + q, B));
        s.push_back(Line(R, y0, R - q, B));
        s.push_back(Line(L + q, B, R - q, B));
        s.push_back(Fill(L, T, R, y0, TPen::Picture, false));
        s.push_back(Line(cx, T, cx, y0));
        break;
    }
    case 11: {
        const int ww = fromWall(1, Rnd(width / 8.0));
        // The white box comes first and hides the backfill inside the pipe; lines and walls
        // painted before it would be lost.
        s.push_back(ColorRect(L, T, R, B, White));
        s.push_back(Line(L, T, R, T));
        s.push_back(Line(L, B, R, B));
        s.push_back(Fill(L, T, L + ww, B, TPen::Picture, false));
        s.push_back(Fill(R - ww, T, R, B, TPen::Picture, false));
        break;
    }
    case 12: {
        // The bend needs height, so a box at least as wide as it is high gives no shapes at all.
        if (width >= height) break;
        // The pipe runs up and bends to the left around a centre q outside the left side. For a
        // width of 40, q is 10 and the outer radius 50, so the outer arc starts exactly at R and
        // the inner one, with radius 10, exactly at L.
        const int q = Rnd(width / 4.0);
        const int a = width + q;
        const int x0 = L - q;
        const int y1 = T + a;
        s.push_back(Arc(x0, y1, a, {R, y1}, {x0, T}));
        s.push_back(Line(R, y1, R, B));
        s.push_back(Line(L, y1, L, B));
        s.push_back(Line(L, B, R, B));
        s.push_back(Arc(x0, y1, q, {L, y1}, {x0, y1 - q}));
        // Lengthens the bent end to the left by a straight piece of 1.2 q, closed by a vertical
        // line.
        const int e = Rnd(q * 1.2);
        s.push_back(Line(x0, T, x0 - e, T));
        s.push_back(Line(x0, y1 - q, x0 - e, y1 - q));
        s.push_back(Line(x0 - e, T, x0 - e, y1 - q));
        const int f = fromWall(1, Rnd(q / 1.8));
        // The three fills form a bracket around the open end: an upright plate and two short lips.
        // It reaches f above T and f below the inner bend, so the picture extends beyond its box.
        s.push_back(Fill(x0 - e - f, T - f, x0 - e, y1 - q + f, TPen::Picture, false));
        s.push_back(Fill(x0 - e, T - f, x0 - e + f, T, TPen::Picture, false));
        s.push_back(Fill(x0 - e, y1 - q, x0 - e + f, y1 - q + f, TPen::Picture, false));
        break;
    }
    case 13: {
        const int ww = fromWall(1, Rnd(width / 25.0));
        s.push_back(Fill(L, T, L + ww, B, TPen::Picture, false));
        s.push_back(Fill(R - ww, T, R, B, TPen::Picture, false));
        // The top plate overhangs both walls by one wall thickness; the bottom plate below stays
        // between L and R.
        s.push_back(Fill(L - ww, T, R + ww, T + ww, TPen::Picture, false));
        s.push_back(Fill(L, B - ww, R, B, TPen::Picture, false));
        const int v = Rnd(height / 2.0);
        // The arrow shaft is a quarter of the width, but 15 page units once the width passes 60. A
        // width of 40 gives 10.
        const int sz = width / 2.0 > 30 ? 15 : Rnd(width / 4.0);
        const int c = R - Rnd(width / 2.0);
        // The arrow begins inside the box and ends above it. With height 60, v is 30, the shaft
        // runs from T + 20 up to T - 10, and the tip lies at T - 20.
        const int yb = T + Rnd(v / 1.5);
        s.push_back(ColorRect(c, yb, c + sz, yb - v, C.WallColor));
        // sz is handed over as half the base, so the head is twice as wide as the shaft.
        s.push_back(Triangle(c + Rnd(sz / 2.0), yb - v - Rnd(v / 3.0), sz, Rnd(v / 3.0), 3, C.WallColor));
        break;
    }
    case 14: {
        const int ww = fromWall(1, Rnd(width / 3.0));
        // These two colours are fixed: the picture's fill sign and the wall colour have no
        // influence on them.
        s.push_back(ColorRect(L, T, L + ww, B, PureBlue));
        s.push_back(ColorRect(R - ww, T, R, B, PureRed));
        break;
    }
    case 15: {
        const int h = Rnd(width / 2.0);
        const int v = Rnd(height / 2.0);
        // Both triangles have their apex in the centre of the box and differ only in the direction
        // they open.
        s.push_back(Triangle(L + h, T + v, h, v, 1, Black));
        s.push_back(Triangle(L + h, T + v, h, v, 3, Black));
        break;
    }
    case 16: {
        s.push_back(Fill(L, T, R, B, TPen::Casing, false));
        // The circles are as high as the box and repeat every 3 r. With height 20 and width 100, r
        // is 10 and three circles fit, centred at L + 15, L + 45 and L + 75. A box narrower than 3
        // r shows only the rectangle.
        const int r = Rnd(height / 2.0);
        // circles under 1 page unit: nothing to repeat
        const int count = r > 0 ? width / (3 * r) : 0;
        const auto circle = [&](int X) {
            TWellShape shape;
            shape.Kind = TKind::Circle;
            shape.X1 = X;
            shape.Y1 = T + Rnd(height / 2.0);
            shape.X2 = r;
            s.push_back(shape);
        };
        if (count >= 1) circle(L + Rnd(1.5 * r));
        for (int k = 2; k <= count; ++k) circle(L + k * 3 * r - Rnd(1.5 * r));
        break;
    }
    case 17: {
        s.push_back(Fill(L, T, R, B, TPen::Casing, false));
        // The hatched band is one eighth of the height and lies three eighths above the bottom:
        // for a height of 80 it runs from B - 40 to B - 30.
        const int st = Rnd(height / 8.0);
        s.push_back(Fill(L, B - 4 * st, R, B - 3 * st, TPen::Casing, false));
        // Starts 2 page units in and repeats every 4, so a width of 12 gets lines at 2, 6 and 10.
        for (int off = 2; off < width; off += 4)
            s.push_back(Line(L + off, B - 3 * st, L + off, B - 4 * st, TPen::Casing));
        break;
    }
    case 18:
    case 19: {
        int c = L + Rnd(width / 2.0);
        // Shifts the centre sideways by Ws, to the right for type 18 and to the left for 19. With
        // width 10, Ws 20 and a scale of 1, type 18 covers L + 20 to L + 30. Without Ws the
        // picture stays in its box.
        if (P.Ws > 0) c += (P.DrawType == 18 ? 1 : -1) * Rnd(P.Ws * Bl / hs);
        s.push_back(Fill(c - Rnd(width / 2.0), T, c + Rnd(width / 2.0), B, TPen::Casing, true));
        break;
    }
    case 20: {
        // Chooses the size that sets the bar thickness: ten times the wall thickness, else half of
        // HGBLDum, else half the box width. The last is in page units and therefore unscaled.
        const int g = P.Ws > 0        ? Rnd(P.Ws * 10 * Bl / hs)
                      : P.HGBLDum > 0 ? Rnd(P.HGBLDum * Bl / hs / 2)
                                      : Rnd(width / 2.0);
        const int st = Rnd(g / 8.0);
        // bars under 1 page unit thick: nothing to repeat
        if (st <= 0) break;
        // Each bar is followed by a gap of twice its thickness. Height 100 and st 5 give six bars,
        // the last of them from T + 75 to T + 80. The division relies on the check above for st
        // not being 0.
        const int n = Trc(double(height) / (3 * st));
        const int half = Rnd(width / 2.0);
        for (int k = 0; k < n; ++k)
            s.push_back(Fill(L - half, T + 3 * k * st, L + half, T + (3 * k + 1) * st, TPen::CasingNoLine, true));
        // The closing bar is placed from the bottom edge, so the pattern ends at B whatever the
        // height leaves over.
        s.push_back(Fill(L - half, B - st, L + half, B, TPen::CasingNoLine, true));
        break;
    }
    case 21: {
        const int c = L + Rnd(width / 2.0);
        // 40 width units, used both as the sideways gap to the pipe and as the height of the
        // connecting line above the picture.
        const int d = Rnd(Bl * 40 / hs);
        if (P.Dum > 0) {
            int left = 0;
            int right = 0;
            // Successive pictures change sides, beginning on the left while the counter is even.
            const bool onRight = C.SideCounter % 2 == 1;
            if (onRight) {
                // With c 200, w 5, d 20 and a width of 30, the right-hand picture covers 225 to
                // 240 and the left-hand one 160 to 175.
                left = c + w + d;
                right = left + Rnd(width / 2.0);
            } else {
                right = c - w - d;
                left = right - Rnd(width / 2.0);
            }
            const int m = left + Trc((right - left) / 2.0);
            // Leads from above the picture's middle back to the pipe. In the example before, the
            // left one ends at 175 + 20 = 195, which is c - w.
            s.push_back(Line(m, T - d, onRight ? left - d : right + d, T - d, TPen::Casing));
            s.push_back(Fill(left, T, right, B, TPen::Picture, true));
            s.push_back(Line(m, T, m, T - d));
        }
        // Counts a picture without diameter too, so it uses up a side although nothing is drawn
        // for it.
        ++C.SideCounter;
        break;
    }
    default:
        break;
    }
    return s;
}

// One drawing pass over the pictures of the active page.
class TQClass_DrawWell::TDrawPass {
public:
    // AGroup is the element's export block (or AParent without one); the symbols go to AParent itself.
    TDrawPass(TQClass_DrawWell& AElement, TQuarvoDC& ADC, TQ_Quarvo* AParent, TQ_Quarvo* AGroup, TWO_System& AWorld,
              const TQL_DrawOptions& AOptions)
        : El(AElement), DC(ADC), Parent(AParent), Group(AGroup), World(AWorld), Options(AOptions) {}

    void Draw();

private:
    // Turns a depth range into page units on the active page; callers leave the item out on false.
    // It depends on PageStart, PageEnd and Factor, which Draw must set first.
    bool PictureY(double AHG, double ALG, int& ATop, int& ABottom) {
        return El.CalculateLayerY(PageStart, PageEnd, AHG, ALG, Factor, ATop, ABottom);
    }
    int PiezometerAxis(int AString, double AOffset) const;
    bool IntervalExtent(const TSVO_BackFillPic& AInterval, int& ALeft, int& ARight);
    void DrawIntervals(const TSVO_BackFillPics& AList, bool ABorehole);
    void DrawPicture(const TSVO_WellPic& APicture, bool ASpecial);
    void Render(const TWellShape& AShape, const TSVO_WellPic& APicture);
    void FillRect(const TRect& ARect, const TDrawSign& ASign, const TQClass_Line* APen, bool ATransparent,
                  const TQClass_Line* ABoundary = nullptr);
    void DrawTexts();

    // The pass owns none of these. It exists as a temporary inside DrawToDevice and must not
    // outlive that call, since Options refers to a parameter there.
    TQClass_DrawWell& El;
    TQuarvoDC& DC;
    TQ_Quarvo* Parent;
    TQ_Quarvo* Group;
    TWO_System& World;
    const TQL_DrawOptions& Options;
    const TQClass_Well* Params = nullptr;
    const TQClass_WellGraphicOptions* Graphic = nullptr;
    // These four belong to the element's settings and may be null, so every direct use checks them
    // first.
    const TQClass_Line* BoreholePen = nullptr;
    const TQClass_Line* CasingPen = nullptr;
    const TQClass_Line* CenterPen = nullptr;
    const TQClass_Line* TickPen = nullptr;
    // Private copies, so that a style can be changed for one shape without altering the element's
    // settings.
    std::unique_ptr<TQClass_Line> PicturePen;
    std::unique_ptr<TQClass_Line> SolidPen;
    std::unique_ptr<TQClass_Line> CasingNoLinePen;
    TWellShapeContext Context;
    QString SignTable;
    double Factor = 1;
    double PageStart = 0;
    double PageEnd = 0;
    double ElevationOffset = 0;
    int XPos = 0;
    // Measured from the element's left edge; XPos must be added to get a page position.
    // PiezometerAxis follows the same convention.
    int Cx = 0;
    // The extent found last, shared by the borehole, the backfill and the centre line loops. It
    // makes IntervalExtent depend on the order of its calls.
    int LastL = 0;
    int LastR = 0;
    bool HasLastExtent = false;
    bool BitmapFill = false;
    quint8 Layer = 0;
};

// Gives the axis of a casing string without XPos; AOffset is in width units. With automatic
// offsets, a start of 50, a distance of 100 and string 3 give 250 width units, or 125 page units
// at a scale of 2, counted from BasePX. Otherwise the piezometer's own offset is added unscaled to
// the centre, and a missing piezometer falls on the centre.
int TQClass_DrawWell::TDrawPass::PiezometerAxis(int AString, double AOffset) const {
    const TQClass_Piezometers* piezometers = Params->Piezometers();
    const TSVO_DrawWellElements& e = El.WellElements();
    if (piezometers->AutoOffsets())
        return El.GetBasic()->BasePX() +
               Rnd((e.CasingLeftStart + e.CasingDistance * (AString - 1) + AOffset) / Context.Hs);
    const TQClass_Piezometer* piezometer = piezometers->Piezometer(AString);
    return Cx + (piezometer ? piezometer->PiezometerOffset() : 0) + Rnd(AOffset / Context.Hs);
}

// Sets up pens, scales and the page range first, because every helper reads them, and then paints
// from back to front: borehole, backfill, pictures, texts and at last the centre line.
void TQClass_DrawWell::TDrawPass::Draw() {
    Params = El.WellParams();
    Graphic = Params->WellGraphicOptions();
    const TQClass_WellGraphicLines* lines = Graphic->Lines();
    BoreholePen = lines ? dynamic_cast<const TQClass_Line*>(lines->BoreholeLineOptions()) : nullptr;
    CasingPen = lines ? dynamic_cast<const TQClass_Line*>(lines->CasingLineOptions()) : nullptr;
    CenterPen = lines ? dynamic_cast<const TQClass_Line*>(lines->CenterLineOptions()) : nullptr;
    TickPen = dynamic_cast<const TQClass_Line*>(Params->WellText()->TextTicks());
    PicturePen = CreateRoot<TQClass_Line>();
    SolidPen = CreateRoot<TQClass_Line>();
    CasingNoLinePen = CreateRoot<TQClass_Line>();
    if (CasingPen) {
        SolidPen->AssignClass(const_cast<TQClass_Line*>(CasingPen));
        CasingNoLinePen->AssignClass(const_cast<TQClass_Line*>(CasingPen));
    }
    // The styles are set after the copy, so that the style of the casing line does not replace
    // them. Without a casing pen they apply to new default lines.
    SolidPen->SetStyle(1);
    CasingNoLinePen->SetStyle(0);

    const TQClass_WellHorScale* horScale = Params->WellHorScale();
    const TSVO_DrawWellElements& e = El.WellElements();
    // With a constant width the scale follows from the widest part: a diameter of 400 on 200 page
    // units gives 2 width units per page unit.
    Context.Bl = horScale->GetBlFactor();
    Context.Hs = horScale->UseConstantWide() ? FDiv(e.MaxWellDiameter * Context.Bl, horScale->ConstantWide())
                                             : horScale->GetOutHorScaleUCS(El.INFO_GetWidthUnitSymbol());
    // Stops before anything is painted, since every width is divided by this value. The negated
    // test also catches a value that is not a number. DrawToDevice turns the exception into the
    // error frame.
    if (!(Context.Hs > 0)) throw EInvalidOp();
    Context.DrawWallThickness = Graphic->DrawWallThickness();
    Context.WallColor = TColor(Graphic->WallColor());
    Context.SideCounter = 0;
    const TQClass_GraphicBasic* basic = El.GetBasic();
    XPos = basic->XPos();
    Layer = basic->Layer();
    // Half of the widest diameter, in page units, right of the base: 400 at a scale of 2 and a
    // factor of 1 puts the centre 100 behind BasePX.
    Cx = basic->BasePX() + Rnd(e.MaxWellDiameter * Context.Bl / Context.Hs / 2);
    double frameElevation = 0;
    // Used by the depth labels alone. A frame elevation of 120 with NNHoehe 118.5 gives 1.5;
    // without a frame elevation there is no shift.
    ElevationOffset = El.DATA_MFrameUseElevation(frameElevation) ? frameElevation - El.NNHoehe : 0;
    const int page = El.GetGraphActPage();
    PageStart = El.GetPageBeg(page);
    PageEnd = El.GetPageEnd(page);
    Factor = El.VerticalFactor();
    if (GlobalTranslationTypes) SignTable = GlobalTranslationTypes->GetSignTable(El.SignTRC);
    BitmapFill = Options.OutDest == TQL_DestType::QLDT_Screen;

    // The borehole goes first because the backfill lies on top of it, and because its extents
    // serve as fallback for backfill intervals that have no width of their own.
    DrawIntervals(e.BoreholeElements, true);
    DrawIntervals(e.BackFillElements, false);
    for (int p = 1; p <= DrawPasses; ++p) {
        // Within one pass the special installations come before the casings, so a casing covers an
        // installation of the same DrawOrder. Within a list the later entry lies on top.
        for (int i = 0; i < e.SpecialElements.Count(); ++i)
            if (e.SpecialElements.At(i)->DrawOrder == p) DrawPicture(*e.SpecialElements.At(i), true);
        for (int i = 0; i < e.CasingElements.Count(); ++i)
            if (e.CasingElements.At(i)->DrawOrder == p) DrawPicture(*e.CasingElements.At(i), false);
    }
    DrawTexts();
    if (lines && lines->DrawCenterLine() && CenterPen) {
        // the extent of each interval as its fill has it, from the diameter, the casings over it or the interval before
        for (int i = 0; i < e.BoreholeElements.Count(); ++i) {
            const TSVO_BackFillPic& interval = *e.BoreholeElements.At(i);
            int top = 0;
            int bottom = 0;
            if (!PictureY(interval.DepthFrom, interval.DepthTo, top, bottom)) continue;
            int l = 0;
            int r = 0;
            if (!IntervalExtent(interval, l, r)) continue;
            // Takes the middle of the extent, so an interval whose width comes from casings off
            // the centre gets its line in the middle of those casings.
            const int x = l + Trc((r - l) / 2.0);
            CenterPen->DrawWorld(DC, Group, World, Layer, x, top, x, bottom);
        }
    }
}

// Finds the left and right edge in page positions, XPos included. An own diameter comes first,
// then the casings that meet the interval, then the extent found before. False means that none of
// the three gave a width, and the caller draws nothing.
bool TQClass_DrawWell::TDrawPass::IntervalExtent(const TSVO_BackFillPic& AInterval, int& ALeft, int& ARight) {
    const TSVO_DrawWellElements& e = El.WellElements();
    bool extent = false;
    if (AInterval.Diameter != 0) {
        const int half = Rnd(AInterval.Diameter * Context.Bl / 2 / Context.Hs);
        ALeft = XPos + Cx - half;
        ARight = XPos + Cx + half;
        extent = true;
    } else {
        for (int k = 0; k < e.CasingElements.Count(); ++k) {
            const TSVO_WellPic& casing = *e.CasingElements.At(k);
            // Leaves out casings that lie wholly above or below. Touching counts: for an interval
            // from 10 to 20, a casing ending at 10 still takes part, one ending at 9.9 does not.
            if (casing.LG < AInterval.DepthFrom || casing.HG > AInterval.DepthTo) continue;
            const int a = PiezometerAxis(casing.Folge, 0);
            const int half = Rnd(casing.Dum / 2 / Context.Hs);
            // The first casing sets both edges and each further one can only widen them, with a
            // margin of 10 page units. Axes at 100 and 160 with half widths of 10 give 80 to 180,
            // before XPos.
            ALeft = extent ? std::min(ALeft, XPos + a - half - 10) : XPos + a - half - 10;
            ARight = extent ? std::max(ARight, XPos + a + half + 10) : XPos + a + half + 10;
            extent = true;
        }
    }
    if (!extent) {
        // nothing gives a width: the extent of the interval before, when there is one
        if (!HasLastExtent) return false;
        ALeft = LastL;
        ARight = LastR;
    }
    // Remembers the result for the next interval without a width, also when it was itself taken
    // over from an earlier one.
    LastL = ALeft;
    LastR = ARight;
    HasLastExtent = true;
    return true;
}

// Common way for intervals and picture fills. APen outlines the rectangle; ABoundary, when given,
// replaces it for the boundary lines. Without a sign registry nothing is painted and no error is
// raised.
void TQClass_DrawWell::TDrawPass::FillRect(const TRect& ARect, const TDrawSign& ASign, const TQClass_Line* APen,
                                           bool ATransparent, const TQClass_Line* ABoundary) {
    const TSGN_SgnReg* registry = SignRegistry();
    if (!registry) return;
    TLayerSign sign;
    sign.CreateFromDrawSign(ASign);
    registry->DINFillRect(&DC, Group, World, Layer, QString(), BitmapFill, ARect, SignTable, sign,
                          Graphic->SignPenWidth(), APen, ABoundary ? ABoundary : APen, Graphic->DrawColors(),
                          ATransparent, CanUseAutoScaleSign(Options.OutDest), TLayerSignType::dlogst_merge, 0);
}

void TQClass_DrawWell::TDrawPass::DrawIntervals(const TSVO_BackFillPics& AList, bool ABorehole) {
    for (int i = 0; i < AList.Count(); ++i) {
        const TSVO_BackFillPic& interval = *AList.At(i);
        if (interval.DrawElType == TSVO_WellPicDrawType::svowpdt_nodraw) break;
        int top = 0;
        int bottom = 0;
        if (!PictureY(interval.DepthFrom, interval.DepthTo, top, bottom)) continue;
        int l = 0;
        int r = 0;
        if (!IntervalExtent(interval, l, r)) continue;
        if (ABorehole && BoreholePen) {
            auto pen = CreateRoot<TQClass_Line>();
            pen->AssignClass(const_cast<TQClass_Line*>(BoreholePen));
            // An interval can bring its own line style, and -1 keeps the one from the settings.
            // The change goes to a copy, as the pen belongs to the element.
            if (interval.LineType != -1) pen->SetStyle(quint8(interval.LineType));
            FillRect({l, top, r, bottom}, interval.FillSign, pen.get(), false);
        } else {
            FillRect({l, top, r, bottom}, interval.FillSign, BoreholePen, false);
        }
    }
}

// Places one picture and paints its shapes. Special installations stand on the centre of the well,
// casings on the axis of their string, whose number is Folge.
void TQClass_DrawWell::TDrawPass::DrawPicture(const TSVO_WellPic& APicture, bool ASpecial) {
    if (APicture.DrawElType == TSVO_WellPicDrawType::svowpdt_nodraw) return;
    int top = 0;
    int bottom = 0;
    if (!PictureY(APicture.HG, APicture.LG, top, bottom)) return;
    const int axis = XPos + (ASpecial ? Cx : PiezometerAxis(APicture.Folge, 0));
    const int half = Rnd(APicture.Dum * Context.Bl / 2 / Context.Hs);
    int l = axis - half;
    int r = axis + half;
    // A picture at a single depth still gets 1 page unit of height, so that it remains visible.
    if (top == bottom) ++bottom;
    // A casing without diameter is widened in the same way; a special installation may stay
    // without width.
    if (!ASpecial && l == r) ++r;
    // The pen is copied afresh for each picture before its line style is set, so the style of the
    // picture before does not carry over.
    if (CasingPen) PicturePen->AssignClass(const_cast<TQClass_Line*>(CasingPen));
    PicturePen->SetStyle(APicture.LineType);
    // The context goes in by reference, which lets the side counter run on from picture to
    // picture.
    for (const TWellShape& shape : PictureShapes(APicture, {l, top, r, bottom}, Context)) Render(shape, APicture);
}

// Paints one shape. The pen name is resolved first; the casing pen can be null, and then lines and
// arcs are left out while fills still take place.
void TQClass_DrawWell::TDrawPass::Render(const TWellShape& AShape, const TSVO_WellPic& APicture) {
    const TQClass_Line* pen = PicturePen.get();
    switch (AShape.Pen) {
    case TPen::Casing:
        pen = CasingPen;
        break;
    case TPen::Solid:
        pen = SolidPen.get();
        break;
    case TPen::CasingNoLine:
        pen = CasingNoLinePen.get();
        break;
    default:
        break;
    }
    switch (AShape.Kind) {
    // A fill is transparent only when both the shape allows it and the picture's sign asks for it.
    case TKind::Fill:
        // the bars without side lines keep the casing pen as their top and bottom boundary
        FillRect({AShape.X1, AShape.Y1, AShape.X2, AShape.Y2}, APicture.FillSign, pen,
                 AShape.Transparent && APicture.FillSign.Transparent,
                 AShape.Pen == TPen::CasingNoLine ? CasingPen : nullptr);
        break;
    case TKind::Line:
        if (pen) pen->DrawWorld(DC, Group, World, Layer, AShape.X1, AShape.Y1, AShape.X2, AShape.Y2);
        break;
    case TKind::ColorRect:
    case TKind::Triangle: {
        auto outline = CreateRoot<TQClass_SignOutLine>();
        // Skipped for the type 9 triangles, which keep the fill of a newly made object.
        if (!AShape.DefaultFill) outline->SetBrushSign(1, AShape.Color);
        outline->OutLine()->AssignClass(SolidPen.get());
        if (AShape.Kind == TKind::ColorRect)
            outline->DrawRectangle(DC, Group, World, Layer, AShape.X1, AShape.Y1, AShape.X2, AShape.Y2, true);
        else
            outline->DrawDreieck(DC, Group, World, Layer, AShape.X1, AShape.Y1, AShape.X2, AShape.Y2, AShape.Orient,
                                 true);
        break;
    }
    case TKind::Circle: {
        auto outline = CreateRoot<TQClass_SignOutLine>();
        outline->OutLine()->SetStyle(1);
        outline->DrawCircle(DC, Group, World, Layer, AShape.X1, AShape.Y1, AShape.X2, false);
        break;
    }
    case TKind::Polygon: {
        auto outline = CreateRoot<TQClass_SignOutLine>();
        outline->Sign()->SetVectorSign(SignTable, APicture.FillSign.MainSign[0].Index, APicture.FillSign.SignColor,
                                       APicture.FillSign.BackColor, APicture.FillSign.MainSign[1].Index);
        if (pen) outline->OutLine()->AssignClass(const_cast<TQClass_Line*>(pen));
        // Must follow the copy of the pen, which would otherwise bring the line back.
        if (!AShape.Outlined) outline->OutLine()->SetStyle(0);
        auto points = CreateRoot<TQClass_PolyPoints>();
        for (const TPoint& point : AShape.Points) points->AddSimplePoint(point, false);
        outline->DrawPoly(DC, Group, World, Layer, *points, true);
        break;
    }
    case TKind::Arc:
        // The arc is described by the square around its circle: centre (90, 150) and radius 50
        // give 40, 100 to 140, 200. The two points then mark where it starts and ends.
        if (pen)
            pen->DrawArcChordPie(DC, Group, World, Layer, TSymDrawType::SymArc, AShape.X1 - AShape.X2,
                                 AShape.Y1 - AShape.X2, AShape.X1 + AShape.X2, AShape.Y1 + AShape.X2,
                                 AShape.Points[0].X, AShape.Points[0].Y, AShape.Points[1].X, AShape.Points[1].Y);
        break;
    case TKind::Symbol: {
        const TSGN_SgnReg* registry = SignRegistry();
        if (!registry) break;
        QString symbolTable =
            GlobalTranslationTypes ? GlobalTranslationTypes->GetSymbTable(Graphic->WellTRC()) : QString();
        // Used when there are no translation types and also when they yield no table name.
        if (symbolTable.isEmpty()) symbolTable = QStringLiteral("QUARDEF");
        auto symbol = CreateRoot<TQClass_GraphicSymbol>();
        symbol->SymbolDefs()->SetIndex(APicture.SymbolNr);
        symbol->SymbolDefs()->SetSymbTab(symbolTable);
        symbol->SignOutLine()->SetBrushSign(1, APicture.FillSign.BackColor);
        if (pen) symbol->SignOutLine()->OutLine()->AssignClass(const_cast<TQClass_Line*>(pen));
        // The shape holds two corners, while this call takes a corner with width and height.
        registry->DrawSymbolToWorld(DC, Parent, *symbol, World, Layer, AShape.X1, AShape.Y1, AShape.X2 - AShape.X1,
                                    AShape.Y2 - AShape.Y1);
        break;
    }
    case TKind::Groundwater: {
        auto outline = CreateRoot<TQClass_SignOutLine>();
        // With colours switched off, the sign is drawn in black.
        outline->SetSolidSingleColor(Graphic->DrawColors() ? APicture.FillSign.SignColor : Black);
        outline->DrawGW(DC, Group, World, Layer, El.SignTRC, El.SignTRC == 2 ? 4 : 0, AShape.X1, AShape.Y1, false);
        break;
    }
    }
}

// Writes both text columns. ScreenActTextBegin serves as a cursor that moves down the page and
// keeps texts from overlapping; each column sets it back to the top before it starts.
void TQClass_DrawWell::TDrawPass::DrawTexts() {
    const TQClass_WellText* text = Params->WellText();
    const TSVO_DrawWellElements& e = El.WellElements();
    const bool depthLabels = text->WellTextOptions()->DrawDepth();
    const bool dataTexts = text->DataTextOn();
    if (!depthLabels && !dataTexts) return;
    const TQClass_GraphicBasic* basic = El.GetBasic();
    const int elementBottom = basic->YPos() + basic->YWide();
    const bool screen = Options.OutDest == TQL_DestType::QLDT_Screen;
    const TQClass_ScaleParams* scale = El.INFO_GetScaleParams();
    // When the scale moves its zero line, the texts may begin only below that offset.
    const int baseTop = basic->YPos() + (scale && scale->MoveNullBase() ? El.CALC_GetMaxYBaseOffset() : 0);
    auto element = CreateRuntime<TQClass_DrawText>(&El);
    element->PrepareSimpleText(&El, Layer, text->Schriftart());
    if (depthLabels && e.DepthTexts.Count() > 0) {
        El.ScreenActTextBegin = baseTop;
        const int x0 = XPos + basic->BasePX();
        for (int i = 0; i < e.DepthTexts.Count(); ++i) {
            const double d = e.DepthTexts.At(i);
            int y = 0;
            // Values below -9998 and depths off the page get no label and leave the cursor where
            // it is.
            if (d < -9998 || !El.CalculateLayerY(PageStart, PageEnd, d, Factor, y)) continue;
            // Keeps each label at least one line below the one before. With a line height of 30
            // and the cursor at 100, depths at 120 and 140 get their labels at 130 and 160.
            const int labelY = std::max(y, El.ScreenActTextBegin + El.ALineHigh);
            El.ScreenActTextBegin = labelY;
            // Only the screen drops labels below the element; other outputs still write them.
            if (screen && labelY > elementBottom) continue;
            element->AlignedTextOut(&DC, Group, &World, Options, 10, false, x0 - 70, labelY,
                                    El.GetAngleTiefenText(d, El.NNHoehe, ElevationOffset, 2), false);
            // The tick starts level at the true depth, slopes between x0 - 30 and x0 - 40 to the
            // shifted label height, and ends at the label. This shows where a displaced label
            // belongs.
            if (TickPen)
                TickPen->DrawWorldAnstrich(DC, Group, World, Layer, 4, x0 - 10, y, x0 - 30, y, x0 - 40, labelY, x0 - 70,
                                           labelY);
        }
    }
    if (dataTexts && e.ElementTexts.Count() > 0) {
        El.ScreenActTextBegin = baseTop;
        // The text column starts 70 page units right of the drawing, leaving room for the ticks,
        // and ends 50 before the element's right edge. Its width also decides where lines wrap.
        const int xl = XPos + El.InnerRight + 70;
        const int xr = XPos + basic->XWide() - 50;
        for (int i = 0; i < e.ElementTexts.Count(); ++i) {
            const TSVO_WellTextPic& picture = *e.ElementTexts.At(i);
            if (picture.DrawElType == TSVO_WellPicDrawType::svowpdt_nodraw || picture.Beschrift.isEmpty()) continue;
            int y = 0;
            if (!El.CalculateLayerY(PageStart, PageEnd, picture.Teufe, Factor, y)) continue;
            int w = 0;
            int h = 0;
            if (TQClass_Font* font = element->GetFont()) {
                // The font must be selected while the text is measured; the selection ends with
                // this block. Without a font the height stays 0.
                TQFontSelection selection(*font, &World, DC, false, false);
                element->CalcTextExtentionWordBreak(&DC, &World, picture.Beschrift, xr - xl, w, h);
            }
            // A text normally ends at its depth and is pushed down by the one before. With the
            // cursor at 200 and texts 40 high, depths at 300 and 310 give tops at 260 and 300, and
            // the cursor ends at 340.
            const int top = std::max(y - h, El.ScreenActTextBegin);
            if (!screen || El.ScreenActTextBegin <= elementBottom) {
                element->GetBasic()->SetXWide(xr - xl);
                // The rectangle has no real lower limit, so a long text is not confined to a
                // height; only the width makes it wrap.
                element->RectangleTextOut(&DC, Group, &World, Options, 0, true,
                                          {xl, top, xr, std::numeric_limits<qint32>::max()}, picture.Beschrift);
                El.ScreenActTextBegin = top + h;
            }
            int start = El.InnerRight + 10;
            // Align decides where the tick starts and what FolgDum means: a diameter around the
            // centre for 0, a string number for 1 and 2. Diameter 200 at scale 2 and factor 1
            // starts 50 right of Cx. In cases 0 and 1 a value of -1 means that none is given.
            switch (picture.Align) {
            case 0:
                if (picture.FolgDum != -1)
                    start = Cx + Rnd(picture.FolgDum * Context.Bl / 2 / Context.Hs) + Rnd(picture.DeltaX / Context.Hs);
                break;
            case 1:
                start = picture.FolgDum != -1
                            ? PiezometerAxis(Rnd(picture.FolgDum), 0) + Rnd(picture.DeltaX / Context.Hs)
                            : Cx + Rnd(picture.DeltaX / Context.Hs);
                break;
            case 2:
                // Starts beside the string's axis, at the distance HalfDum, and not on the axis
                // itself.
                start = PiezometerAxis(Rnd(picture.FolgDum), picture.HalfDum) + Rnd(picture.DeltaX / Context.Hs);
                break;
            default:
                break;
            }
            // Without a tick pen the text stands alone; it has already been written at this point.
            if (!TickPen) continue;
            // Runs level from the start to beyond the drawing, then slopes to the cursor, which is
            // the lower edge of the text just written, and goes on to the text column.
            TickPen->DrawWorldAnstrich(DC, Group, World, Layer, 4, XPos + start, y, XPos + El.InnerRight + 30, y,
                                       XPos + El.InnerRight + 40, El.ScreenActTextBegin, xl, El.ScreenActTextBegin);
            if (picture.DrawMurmel) TickPen->DrawCircle(DC, Group, World, Layer, XPos + start, y, 5, false);
        }
    }
}

// A calculated element with a scale is drawn by one TDrawPass; any other gets at most an error
// frame. Nothing happens without a device or world, or when the element is not on the active page.
void TQClass_DrawWell::DrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World,
                                    TQL_DrawOptions DrawOpt) {
    if (!DrawDC || !World) return;
    if (CalcOK && INFO_GetScaleParams()) {
        if (!DRAW_IsOnPage(GetGraphActPage())) return;
        TQ_Quarvo* group = ParentClass ? CheckExportBlock(ParentClass, QString()) : nullptr;
        try {
            TDrawPass(*this, *DrawDC, ParentClass, group ? group : ParentClass, *World, DrawOpt).Draw();
        } catch (const EMathError&) {
            // The pass paints straight to the device, so whatever it drew before the failure stays
            // under this frame.
            DrawErrorFaks(DrawDC, World, ErrorColorNoPictures);
        } catch (const std::exception& E) {
            ReRaiseWithMessage(E, 1, QString::fromUtf8(E.what()), {}, TQuarvoErrorCategorie::EC_LayoutEngine_Error, -1);
        }
        return;
    }
    if (!DrawOptionsNeedErrorFrame(DrawOpt)) return;
    // The order of the tests gives the reason: no object, then pictures without a valid
    // calculation, then no pictures at all. The last shows no frame for an element in a section
    // object layer.
    if (!DATA_GetObject(0)) {
        DrawErrorFaks(DrawDC, World, ErrorColorNoObject);
    } else if (HasPict()) {
        DrawErrorFaks(DrawDC, World, ErrorColorFailed);
    } else if (!ElementInSectionObjectLayer()) {
        DrawErrorFaks(DrawDC, World, ErrorColorNoPictures);
    }
}

void TQClass_DrawWell::DrawFaks(TQuarvoDC* FaksDC, TQL_FaxMode FaxMode, TWO_System* World, int ActCorner, int ByX,
                                int ByY) {
    if (ActCorner != 0) {
        inherited::DrawFaks(FaksDC, FaxMode, World, ActCorner, ByX, ByY);
        return;
    }
    const TQClass_GraphicBasic* basic = GetBasic();
    if (!FaksDC || !World || !basic) return;
    // Moves the outline by the drag distance only; the element's own position is not changed here.
    World->RectangleEdges(*FaksDC, ExtR.Left + ByX, ExtR.Top + ByY, ExtR.Right + ByX, ExtR.Bottom + ByY, 5);
    // The inner rectangle marks the drawing between BasePX and InnerRight, without the columns for
    // labels and texts.
    World->Rectangle(*FaksDC, basic->XPos() + basic->BasePX() + ByX, ExtR.Top + ByY, basic->XPos() + InnerRight + ByX,
                     ExtR.Bottom + ByY);
}

void TQClass_DrawWell::DrawPositionFaks(TQuarvoDC* FaksDC, TWO_System* World) {
    TQClass_GraphicPage* page = GetGraphicPage();
    if (!FaksDC || !World || !page) return;
    const TQL_ObjPKoord& p = page->ObjPosPoint;
    const TQClass_GraphicBasic* basic = GetBasic();
    const auto draw = [&](int AX, int AY, int AWide, int AHigh) {
        // The given point is the middle of the drawing, not the element's corner. With BasePX 150
        // and InnerRight 350 the outline begins 250 left of it.
        const int x = AX - (basic->BasePX() + (InnerRight - basic->BasePX()) / 2);
        const int y = AY - basic->BasePY();
        World->RectangleEdges(*FaksDC, x, y, x + AWide, y + AHigh, 5);
        World->Rectangle(*FaksDC, x + basic->BasePX(), y, x + InnerRight, y + AHigh);
    };
    // Status 1 draws the old and the new position, 2 only the old and 0 only the new; any other
    // value draws nothing.
    if (p.ChangeStatus == 1 || p.ChangeStatus == 2)
        draw(p.OldNewPointX1, p.OldNewPointY1, p.OldNewPointX2, p.OldNewPointY2);
    if (p.ChangeStatus == 0 || p.ChangeStatus == 1) draw(p.NewPointX1, p.NewPointY1, p.NewPointX2, p.NewPointY2);
}

} // namespace quarvo
