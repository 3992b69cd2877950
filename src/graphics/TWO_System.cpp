#include "graphics/TWO_System.h"

#include "graphics/TQuarvoDC.h"
#include "platform/SysUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarvo {

namespace {

constexpr qint64 Int32Max = std::numeric_limits<qint32>::max();
constexpr qint64 Int32Min = std::numeric_limits<qint32>::min();

int ClampToInt32(qint64 Value) {
    return int(std::clamp(Value, Int32Min, Int32Max));
}

// Halves to the even neighbour; values beyond the 32-bit range are clamped, NaN raises EInvalidOp.
int Rnd(double X) {
    if (std::isnan(X)) return int(DelphiRound(X));
    if (X >= double(Int32Max)) return int(Int32Max);
    if (X <= double(Int32Min)) return int(Int32Min);
    return int(std::nearbyint(X));
}

double Sign(double V) {
    return V < 0 ? -1.0 : 1.0;
}

// Rnd(V / 10^N) * 10^N.
double RndTo(double V, int N) {
    const double factor = std::pow(10.0, N);
    return std::nearbyint(V / factor) * factor;
}

} // namespace

int TWO_System::ToDeviceOutside(qint32 Origin, double Steps) {
    return ClampToInt32(qint64(Origin) + qint64(Rnd(Steps)));
}

TWO_System::TWO_System(double X1W, double Y1W, double X2W, double Y2W, int X1V, int Y1V, int X2V, int Y2V,
                       bool Fitting, FitType WhatFit) {
    Setup(X1W, Y1W, X2W, Y2W, X1V, Y1V, X2V, Y2V, Fitting, WhatFit);
}

TWO_System TWO_System::CreatePage(double PageFX, double PageFY) {
    return TWO_System(0, PageFY, PageFX, 0, 0, int(PageFY), int(PageFX), 0, false, FitType::UnFit);
}

void TWO_System::Setup(double X1W, double Y1W, double X2W, double Y2W, int X1V, int Y1V, int X2V, int Y2V,
                       bool Fitting, FitType WhatFit) {
    SetupScales(X1W, Y1W, X2W, Y2W, X1V, Y1V, X2V, Y2V, Fitting, WhatFit);
    // two device pixels in page units, the half-width of line extents and the smallest polyline size
    const double twoPixels = std::fabs(ConToW(2));
    const double rounded = std::isfinite(twoPixels) && twoPixels < 2147483647.0 ? std::nearbyint(twoPixels) : 2;
    LineHalfWide = rounded < 1 ? 2 : int(rounded);
}

void TWO_System::SetupScales(double X1W, double Y1W, double X2W, double Y2W, int X1V, int Y1V, int X2V, int Y2V,
                             bool Fitting, FitType WhatFit) {
    if (X2V == X1V) X2V = X1V + 1;
    if (Y2V == Y1V) Y2V = Y1V - 1;
    if (X2W == X1W) X2W = X1W + 1.0;
    if (Y2W == Y1W) Y2W = Y1W - 1.0;
    WorldX1 = X1W;
    WorldY1 = Y1W;
    WorldX2 = X2W;
    WorldY2 = Y2W;
    WorldVX1 = X1V;
    WorldVY1 = Y1V;
    WorldVX2 = X2V;
    WorldVY2 = Y2V;
    WorldXS = (X2W - X1W) / (double(X2V) - X1V);
    WorldYS = (Y2W - Y1W) / (double(Y2V) - Y1V);
    if (!Fitting || std::fabs(WorldXS) == std::fabs(WorldYS)) return;
    if (std::fabs(WorldXS) > std::fabs(WorldYS)) {
        // X limits: the device height the world needs at the X scale
        const int f = Rnd(std::fabs((Y2W - Y1W) * (double(X2V) - X1V) / (X2W - X1W)));
        const int s = int(Sign(WorldYS));
        switch (WhatFit) {
        case FitType::LeftLower: WorldVY1 = WorldVY2 + s * f; break;
        case FitType::Center:
            WorldVY1 = Y1V - ((Y1V - Y2V) - s * f) / 2;
            WorldVY2 = WorldVY1 - s * f;
            break;
        case FitType::RightUpper: WorldVY2 = WorldVY1 - s * f; break;
        default: break;
        }
        WorldYS = s * std::fabs(WorldXS);
    } else {
        const int f = Rnd(std::fabs((X2W - X1W) * (double(Y2V) - Y1V) / (Y2W - Y1W)));
        const int s = int(Sign(WorldXS));
        switch (WhatFit) {
        case FitType::LeftLower: WorldVX2 = WorldVX1 + s * f; break;
        case FitType::Center:
            WorldVX1 = X1V + ((X2V - X1V) - s * f) / 2;
            WorldVX2 = WorldVX1 + s * f;
            break;
        case FitType::RightUpper: WorldVX1 = WorldVX2 - s * f; break;
        default: break;
        }
        WorldXS = s * std::fabs(WorldYS);
    }
}

int TWO_System::ConWS(double S) const {
    const double mx = S / WorldXS;
    const double my = S / WorldYS;
    if (std::isnan(mx) || std::isnan(my)) return int(DelphiRound(std::nan("")));
    return Rnd(std::min(std::nearbyint(mx), std::nearbyint(my)));
}

TRect TWO_System::ConWRect(const TRect& R) const {
    return {ConWX(R.Left), ConWY(R.Top), ConWX(R.Right), ConWY(R.Bottom)};
}

TRect TWO_System::ConRectWI(const TRect& R) const {
    return {Rnd(ConXW(R.Left)), Rnd(ConYW(R.Top)), Rnd(ConXW(R.Right)), Rnd(ConYW(R.Bottom))};
}

TGIS_Extent TWO_System::ConWGisExt(double XMin, double YMin, double XMax, double YMax) const {
    return {double(ConWX(XMin)), double(ConWY(YMin)), double(ConWX(XMax)), double(ConWY(YMax))};
}

int TWO_System::CalulateWorldPix(int WorldValue, int PixelDifference, int Direction) const {
    if (PixelDifference == 0) return WorldValue;
    const auto device = [this, Direction](qint64 W) { return Direction == 0 ? ConWX(double(W)) : ConWY(double(W)); };
    const qint64 p0 = device(WorldValue);
    const qint64 target = p0 + PixelDifference;
    // the step that moves the device position towards the target: one world unit more or less
    const qint64 scale = Direction == 0 ? (WorldXS < 0 ? -1 : 1) : (WorldYS < 0 ? -1 : 1);
    const qint64 step = PixelDifference < 0 ? -scale : scale;
    qint64 value = WorldValue;
    while (value + step >= Int32Min && value + step <= Int32Max) {
        const qint64 p = device(value);
        if (PixelDifference < 0 ? p <= target : p >= target) break;
        const qint64 next = device(value + step);
        // a step that does not move the device position any further would never end at the edge of the range
        if (PixelDifference < 0 ? next > p : next < p) break;
        value += step;
    }
    return int(value);
}

void TWO_System::InflateRect(TRect& Rect, int InflateLeft, int InflateTop, int InflateRight, int InflateBottom) const {
    Rect.Left = CalulateWorldPix(Rect.Left, InflateLeft, 0);
    Rect.Top = CalulateWorldPix(Rect.Top, InflateTop, 1);
    Rect.Right = CalulateWorldPix(Rect.Right, InflateRight, 0);
    Rect.Bottom = CalulateWorldPix(Rect.Bottom, InflateBottom, 1);
}

// ---- drawing ----

namespace {

// x + 1 without overflow at the edge of the range.
int Plus1(int X) {
    return X == std::numeric_limits<int>::max() ? X : X + 1;
}

} // namespace

void TWO_System::Ellipse(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2) const {
    ActDC.Ellipse(ConWX(X1), ConWY(Y1), Plus1(ConWX(X2)), Plus1(ConWY(Y2)));
}

void TWO_System::Rectangle(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2) const {
    ActDC.Rectangle(ConWX(X1), ConWY(Y1), Plus1(ConWX(X2)), Plus1(ConWY(Y2)));
}

void TWO_System::Rectangle(TQuarvoDC& ActDC, const TRect& R) const {
    Rectangle(ActDC, R.Left, R.Top, R.Right, R.Bottom);
}

void TWO_System::RoundRectangle(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2, double X3,
                                double Y3) const {
    ActDC.RoundRect(ConWX(X1), ConWY(Y1), Plus1(ConWX(X2)), Plus1(ConWY(Y2)), ConWS(X3), ConWS(Y3));
}

void TWO_System::Line(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2) const {
    ActDC.MoveTo(ConWX(X1), ConWY(Y1));
    ActDC.LineTo(ConWX(X2), ConWY(Y2));
}

void TWO_System::Anstrich(TQuarvoDC& ActDC, int C, double X1, double Y1, double X2, double Y2, double X3, double Y3,
                          double X4, double Y4) const {
    ActDC.MoveTo(ConWX(X1), ConWY(Y1));
    ActDC.LineTo(ConWX(X2), ConWY(Y2));
    if (C >= 3) ActDC.LineTo(ConWX(X3), ConWY(Y3));
    if (C > 3) ActDC.LineTo(ConWX(X4), ConWY(Y4));
}

void TWO_System::Pie(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
                     double Y4) const {
    ActDC.Pie(ConWX(X1), ConWY(Y1), Plus1(ConWX(X2)), Plus1(ConWY(Y2)), ConWX(X3), ConWY(Y3), ConWX(X4), ConWY(Y4));
}

void TWO_System::Arc(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
                     double Y4) const {
    ActDC.Arc(ConWX(X1), ConWY(Y1), Plus1(ConWX(X2)), Plus1(ConWY(Y2)), ConWX(X3), ConWY(Y3), ConWX(X4), ConWY(Y4));
}

void TWO_System::Chord(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
                       double Y4) const {
    ActDC.Chord(ConWX(X1), ConWY(Y1), Plus1(ConWX(X2)), Plus1(ConWY(Y2)), ConWX(X3), ConWY(Y3), ConWX(X4),
                ConWY(Y4));
}

void TWO_System::Circle(TQuarvoDC& ActDC, double X, double Y, double Radius) const {
    const qint64 r = ConWS(Radius);
    const qint64 cx = ConWX(X);
    const qint64 cy = ConWY(Y);
    if (r != 0)
        ActDC.Ellipse(ClampToInt32(cx - r), ClampToInt32(cy - r), ClampToInt32(cx + r + 1), ClampToInt32(cy + r + 1));
    else
        ActDC.Ellipse(ClampToInt32(cx - 1), ClampToInt32(cy - 1), ClampToInt32(cx + 1), ClampToInt32(cy + 1));
}

void TWO_System::RectangleEdges(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2, int WWide) const {
    const int x1 = ConWX(X1);
    const int y1 = ConWY(Y1);
    const int x2 = ConWX(X2);
    const int y2 = ConWY(Y2);
    ActDC.MoveTo(x1, y1 + WWide);
    ActDC.LineTo(x1, y1);
    ActDC.LineTo(x1 + WWide + 1, y1);
    ActDC.MoveTo(x2 - WWide, y1);
    ActDC.LineTo(x2, y1);
    ActDC.LineTo(x2, y1 + WWide + 1);
    ActDC.MoveTo(x2, y2 - WWide);
    ActDC.LineTo(x2, y2);
    ActDC.LineTo(x2 - WWide - 1, y2);
    ActDC.MoveTo(x1 + WWide, y2);
    ActDC.LineTo(x1, y2);
    ActDC.LineTo(x1, y2 - WWide - 1);
}

namespace {

void ClosedShape(TQuarvoDC& ActDC, std::vector<TPoint> Points, bool Voll) {
    if (Voll) {
        ActDC.Polygon(Points);
        return;
    }
    Points.push_back(Points.front());
    ActDC.Polyline(Points);
}

} // namespace

void TWO_System::Dreieck(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2, int Orient, bool Voll) const {
    double bx1, by1, bx2, by2;
    switch (Orient) {
    case 1: bx1 = X1 + X2, by1 = Y1 - Y2, bx2 = X1 - X2, by2 = Y1 - Y2; break;
    case 2: bx1 = X1 - Y2, by1 = Y1 - X2, bx2 = X1 - Y2, by2 = Y1 + X2; break;
    case 3: bx1 = X1 + X2, by1 = Y1 + Y2, bx2 = X1 - X2, by2 = Y1 + Y2; break;
    default: bx1 = X1 + Y2, by1 = Y1 - X2, bx2 = X1 + Y2, by2 = Y1 + X2; break;
    }
    ClosedShape(ActDC, {{ConWX(X1), ConWY(Y1)}, {ConWX(bx1), ConWY(by1)}, {ConWX(bx2), ConWY(by2)}}, Voll);
}

void TWO_System::HalfDreieck(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2, bool Voll) const {
    ClosedShape(ActDC, {{ConWX(X1), ConWY(Y1)}, {ConWX(X1 + X2), ConWY(Y1 - Y2)}, {ConWX(X1), ConWY(Y1 - Y2)}},
                Voll);
}

void TWO_System::Viereck(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2, double X3, double Y3,
                         double X4, double Y4, bool Voll) const {
    ClosedShape(ActDC,
                {{ConWX(X1), ConWY(Y1)}, {ConWX(X2), ConWY(Y2)}, {ConWX(X3), ConWY(Y3)}, {ConWX(X4), ConWY(Y4)}},
                Voll);
}

void TWO_System::DrawWorldPage(TQuarvoDC& ActDC) const {
    const int vx1 = WorldVX1, vy1 = WorldVY1, vx2 = WorldVX2, vy2 = WorldVY2;
    ActDC.MoveTo(vx1, vy2);
    ActDC.LineTo(vx2, vy2);
    ActDC.LineTo(vx2, vy1);
    ActDC.LineTo(vx1, vy1);
    ActDC.LineTo(vx1, vy2);
    ActDC.MoveTo(vx2, vy2 + 1);
    ActDC.LineTo(vx2, vy1);
    ActDC.MoveTo(vx2 + 1, vy2 + 1);
    ActDC.LineTo(vx2 + 1, vy1);
    ActDC.MoveTo(vx1 + 1, vy1);
    ActDC.LineTo(vx2 + 2, vy1);
    ActDC.MoveTo(vx1 + 2, vy1 + 1);
    ActDC.LineTo(vx2 + 2, vy1 + 1);
}

void TWO_System::DrawSelectionPoints(TQuarvoDC& DrawDC, const TRect& SelRect, int SelRWide,
                                     TSelectionRectangleCorners Corners) const {
    const int l = ConWX(SelRect.Left);
    const int t = ConWY(SelRect.Top);
    const int r = ConWX(SelRect.Right);
    const int b = ConWY(SelRect.Bottom);
    const auto handle = [&](int cx, int cy) {
        DrawDC.Rectangle(cx - SelRWide, cy - SelRWide, cx + SelRWide + 1, cy + SelRWide + 1);
    };
    using enum TSelectionRectangleCorner;
    if (Corners.Contains(src_TopLeft)) handle(l, t);
    if (Corners.Contains(src_TopRight)) handle(r, t);
    if (Corners.Contains(src_BottomLeft)) handle(l, b);
    if (Corners.Contains(src_BottomRight)) handle(r, b);
}

TWO_SystemEx::TWO_SystemEx(double X1W, double Y1W, double X2W, double Y2W, int X1V, int Y1V, int X2V, int Y2V) {
    Setup(X1W, Y1W, X2W, Y2W, X1V, Y1V, X2V, Y2V, false, FitType::UnFit);
}

// ---- free helpers ----

void CalcPageWorldViewRectFit(int Height, int Width, FitType WhatFit, TRect& Rect) {
    try {
        const TWO_System world(0, Height, Width, 0, Rect.Left, Rect.Bottom, Rect.Right, Rect.Top, true, WhatFit);
        Rect = {world.WorldVX1, world.WorldVY2, world.WorldVX2, world.WorldVY1};
    } catch (const std::exception&) {
        // the rectangle stays as it was
    }
}

void CalcPageWorldViewRect(int Height, int Width, TRect& Rect) {
    CalcPageWorldViewRectFit(Height, Width, FitType::Center, Rect);
}

void CalcRectRegionDivisor(const TRect& R, int& Divisor) {
    for (const int v : {R.Left, R.Top, R.Right, R.Bottom}) {
        const int t = int(std::fabs(double(v)) / 32000.0);
        if (Divisor < t + 1) Divisor = t + 1;
    }
}

bool FitWorldRectToAspect(double XMin, double XMax, double YMin, double YMax, double DevWidth, double DevHeight,
                          double& NXMin, double& NXMax, double& NYMin, double& NYMax) {
    NXMin = XMin;
    NXMax = XMax;
    NYMin = YMin;
    NYMax = YMax;
    const double w = XMax - XMin;
    const double h = YMax - YMin;
    if (std::fabs(w) < 1e-12 || std::fabs(h) < 1e-12) return false;
    // a device without area has no aspect ratio (and would divide by zero below)
    if (!(DevWidth > 0) || !(DevHeight > 0)) return false;
    const double sy = DevHeight / h;
    const double sx = DevWidth / w;
    if (sy > sx) {
        NYMin = YMin + h / 2 - w * DevHeight / DevWidth / 2;
        NYMax = YMin + h / 2 + w * DevHeight / DevWidth / 2;
    } else if (sy < sx) {
        NXMin = XMin + w / 2 - h * DevWidth / DevHeight / 2;
        NXMax = XMin + w / 2 + h * DevWidth / DevHeight / 2;
    }
    return true;
}

double CalcRoundedScale(double Length, int Pixels) {
    const double s0 = Pixels > 0 ? RndTo(Length * 10000 / Pixels, 0) : 1;
    const double s1 = Pixels >= 2 ? RndTo(Length * 10000 / (Pixels - 1), 0) : s0;
    // No width (a size of 0 pixels or less) gives no scale, 0, as a width of 0 always did: -1 must not divide by 0.
    const double s2 = Pixels >= 0 ? RndTo(Length * 10000 / (double(Pixels) + 1), 0) : s0;
    const double d = std::max(std::nearbyint(std::fabs(s1 - s0)), std::nearbyint(std::fabs(s2 - s0)));
    const int n = d < 1 ? 1 : int(QString::number(qint64(d)).size());
    return RndTo(s0, n);
}

} // namespace quarvo
