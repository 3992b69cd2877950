// The world coordinate system: maps a rectangle of world coordinates (page units, map coordinates, sign or symbol
// units, picture pixels) onto a rectangle of device pixels, the view port, and back, and draws the basic shapes in
// world coordinates.
//
// The first world corner is the left one with the larger Y value and belongs to the device's left-bottom corner; the
// second is the right one with the smaller Y and belongs to the device's right-top corner. A page of PageFX by
// PageFY units maps with world (0, PageFY)-(PageFX, 0) onto device (0, PageFY)-(PageFX, 0), both scales 1.
//
// Rounding is to the nearest integer with halves to the even neighbour. Device values are clamped to the 32-bit
// range; a NaN coordinate raises EInvalidOp.
#pragma once

#include "map/kernel/TGIS_Extent.h"
#include "platform/ClassInfo.h"
#include "platform/EnumSet.h"
#include "platform/Types.h"
#include "tables/IQuarvoWorldConversion.h"

#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quarvo {

class TQuarvoDC;

// Where the used part of the view port lies when fitting makes the scales equal.
enum class FitType : quint8 { LeftLower, Center, RightUpper, UnFit };
QUARVO_ENUM_RANGE(FitType, LeftLower, UnFit)

enum class TRenderMode : quint8 { rm_GDI, rm_SKIA };
QUARVO_ENUM_RANGE(TRenderMode, rm_GDI, rm_SKIA)

enum class TSelectionRectangleCorner : quint8 { src_TopLeft, src_TopRight, src_BottomLeft, src_BottomRight };
QUARVO_ENUM_RANGE(TSelectionRectangleCorner, src_TopLeft, src_BottomRight)
using TSelectionRectangleCorners = EnumSet<TSelectionRectangleCorner>;
static_assert(TSelectionRectangleCorners::ByteSize == 1);

// The page length of two device pixels of the most recently set-up world system, rounded, and 2 when that rounds to
// 0: lines use it as the half-width of their extent, polylines as their smallest width and height.
inline int LineHalfWide = 2;

class TWO_System : public TObject, public IQuarvoWorldConversion {
public:
    TWO_System(double X1W, double Y1W, double X2W, double Y2W, int X1V, int Y1V, int X2V, int Y2V, bool Fitting,
               FitType WhatFit);
    // The identity of a page of PageFX by PageFY units.
    static TWO_System CreatePage(double PageFX, double PageFY);

    // Empty ranges are widened first (X2V = X1V gives X1V + 1, Y2V = Y1V gives Y1V - 1, X2W = X1W gives X1W + 1,
    // Y2W = Y1W gives Y1W - 1), then the corners are stored and the scales computed. With Fitting the scales are
    // made equal: the view port shrinks in the direction that is not limiting, placed by WhatFit (UnFit keeps the
    // view port, so that the world then covers only part of it).
    void Setup(double X1W, double Y1W, double X2W, double Y2W, int X1V, int Y1V, int X2V, int Y2V, bool Fitting,
               FitType WhatFit);
    // The plain mapping without fitting.
    void Setup(double X1W, double Y1W, double X2W, double Y2W, int X1V, int Y1V, int X2V, int Y2V) {
        Setup(X1W, Y1W, X2W, Y2W, X1V, Y1V, X2V, Y2V, false, FitType::UnFit);
    }

    TRenderMode RenderMode() const { return FRenderMode; }
    void SetRenderMode(TRenderMode ARenderMode) { FRenderMode = ARenderMode; }

    // ---- conversions ----
    double ConXW(int X) const { return (X - WorldVX1) * WorldXS + WorldX1; }
    double ConYW(int Y) const { return (Y - WorldVY1) * WorldYS + WorldY1; }
    // WorldVX1 + Rnd((X - WorldX1) / WorldXS), clamped to the 32-bit range.
    int ConWX(double X) const final { return ToDevice(WorldVX1, (X - WorldX1) / WorldXS); }
    int ConWY(double Y) const final { return ToDevice(WorldVY1, (Y - WorldY1) / WorldYS); }
    // A world length in pixels: the smaller of its X and Y pixel values, clamped to the 32-bit range.
    int ConWS(double S) const;
    // A pixel length in world units (X scale).
    double ConToW(int S) const { return S * WorldXS; }
    // An integer world rectangle on the device, and a device rectangle as an integer world rectangle.
    TRect ConWRect(const TRect& R) const;
    TRect ConRectWI(const TRect& R) const;
    TGIS_Extent ConWGisExt(double XMin, double YMin, double XMax, double YMax) const;
    // (WorldVX1, WorldVY2, WorldVX2, WorldVY1).
    TRect ViewPortRectangle() const { return {WorldVX1, WorldVY2, WorldVX2, WorldVY1}; }
    // Moves an integer world coordinate until its device position has moved by PixelDifference pixels; Direction
    // 0 is X, any other Y. Each step goes the way that moves the device position towards the target, so that it
    // ends on either sign of the scale.
    int CalulateWorldPix(int WorldValue, int PixelDifference, int Direction) const;
    // Each side moved by its signed pixel amount (X sides with Direction 0, Y sides with 1).
    void InflateRect(TRect& Rect, int InflateLeft, int InflateTop, int InflateRight, int InflateBottom) const;

    // ---- drawing in world coordinates; the pen and brush are the caller's ----
    void Ellipse(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2) const;
    void Rectangle(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2) const;
    void Rectangle(TQuarvoDC& ActDC, const TRect& R) const;
    void RoundRectangle(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2, double X3, double Y3) const;
    void Line(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2) const;
    // An open stroke through C points (2, 3 or 4).
    void Anstrich(TQuarvoDC& ActDC, int C, double X1, double Y1, double X2, double Y2, double X3, double Y3,
                  double X4, double Y4) const;
    void Pie(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
             double Y4) const;
    void Arc(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
             double Y4) const;
    void Chord(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
               double Y4) const;
    // A radius of 0 pixels still draws a 2 by 2 pixel ellipse.
    void Circle(TQuarvoDC& ActDC, double X, double Y, double Radius) const;
    // The four corner marks of a rectangle, each two strokes of WWide pixels.
    void RectangleEdges(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2, int WWide) const;
    // An isosceles triangle with apex (X1, Y1), half base X2 and height Y2, opening by Orient: 1 down (Y1 - Y2),
    // 2 to the left, 3 up, any other to the right. Voll fills it.
    void Dreieck(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2, int Orient, bool Voll) const;
    void HalfDreieck(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2, bool Voll) const;
    void Viereck(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
                 double Y4, bool Voll) const;
    // The page frame with its shadow strokes on the right and at the bottom.
    void DrawWorldPage(TQuarvoDC& ActDC) const;
    // Square handles of half width SelRWide at the chosen corners of an integer world rectangle.
    void DrawSelectionPoints(TQuarvoDC& DrawDC, const TRect& SelRect, int SelRWide,
                             TSelectionRectangleCorners Corners) const;

    // The fields in their order.
    TRenderMode FRenderMode = TRenderMode::rm_GDI;
    double WorldX1 = 0;
    double WorldY1 = 0;
    double WorldX2 = 0;
    double WorldY2 = 0;
    double WorldXS = 0;
    double WorldYS = 0;
    qint32 WorldVX1 = 0;
    qint32 WorldVY1 = 0;
    qint32 WorldVX2 = 0;
    qint32 WorldVY2 = 0;

protected:
    TWO_System() = default;

private:
    // The corners and scales of Setup.
    void SetupScales(double X1W, double Y1W, double X2W, double Y2W, int X1V, int Y1V, int X2V, int Y2V, bool Fitting,
                     FitType WhatFit);
    // Origin + Rnd(Steps), clamped to the 32-bit range; NaN raises EInvalidOp.
    static int ToDevice(qint32 Origin, double Steps) {
        if (Steps > -2147483648.0 && Steps < 2147483647.0) {
            const qint64 value = qint64(Origin) + RoundToNearest(Steps);
            return value > 2147483647 ? 2147483647 : value < -2147483647 - 1 ? -2147483647 - 1 : int(value);
        }
        return ToDeviceOutside(Origin, Steps);
    }
    static int ToDeviceOutside(qint32 Origin, double Steps);
    // The current rounding mode (halves to even): one conversion instruction where there is one.
    static qint64 RoundToNearest(double X) {
#if defined(__SSE2__)
        return _mm_cvtsd_si64(_mm_set_sd(X));
#else
        return qint64(std::nearbyint(X));
#endif
    }
};

// The plain mapping of the two world corners onto the two view-port corners, without fitting.
class TWO_SystemEx : public TWO_System {
public:
    TWO_SystemEx(double X1W, double Y1W, double X2W, double Y2W, int X1V, int Y1V, int X2V, int Y2V);
};

// Fits a picture of Width by Height proportionally and centred (or by WhatFit) into Rect; a failure leaves Rect as
// it was.
void CalcPageWorldViewRect(int Height, int Width, TRect& Rect);
void CalcPageWorldViewRectFit(int Height, int Width, FitType WhatFit, TRect& Rect);
// Raises Divisor (start 1) so that every coordinate of R divided by it lies within -32000..32000.
void CalcRectRegionDivisor(const TRect& R, int& Divisor);
// Widens the X or the Y range about its centre to the device's aspect ratio. False, with the outputs equal to the
// inputs, for an empty world range or a device size that is not positive.
bool FitWorldRectToAspect(double XMin, double XMax, double YMin, double YMax, double DevWidth, double DevHeight,
                          double& NXMin, double& NXMax, double& NYMin, double& NYMax);
// A map scale Length * 10000 / Pixels rounded to the precision that one pixel more or less would change.
double CalcRoundedScale(double Length, int Pixels);

} // namespace quarvo
