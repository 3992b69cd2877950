// The world coordinate system: maps a rectangle of world coordinates (page units, map coordinates, sign or symbol
// units, picture pixels) onto a rectangle of device pixels, the view port.
//
// So far the plain mapping without fitting: TWO_SystemEx maps the two world corners onto the two view-port corners,
// and ConWX / ConWY convert world to device coordinates, rounding halves to the even neighbour.
#pragma once

#include "platform/ClassInfo.h"
#include "platform/EnumSet.h"
#include "tables/IQuarvoWorldConversion.h"

namespace quarvo {

enum class TRenderMode : quint8 { rm_GDI, rm_SKIA };
QUARVO_ENUM_RANGE(TRenderMode, rm_GDI, rm_SKIA)

class TWO_System : public TObject, public IQuarvoWorldConversion {
public:
    // The mapping without fitting: empty ranges are widened first (X2V = X1V gives X1V + 1, Y2V = Y1V gives
    // Y1V - 1, X2W = X1W gives X1W + 1, Y2W = Y1W gives Y1W - 1), then the corners are stored and the scales
    // WorldXS = (X2W - X1W) / (X2V - X1V), WorldYS = (Y2W - Y1W) / (Y2V - Y1V) computed.
    void Setup(double X1W, double Y1W, double X2W, double Y2W, int X1V, int Y1V, int X2V, int Y2V);

    TRenderMode RenderMode() const { return FRenderMode; }

    // WorldVX1 + Rnd((X - WorldX1) / WorldXS) and WorldVY1 + Rnd((Y - WorldY1) / WorldYS), halves to even.
    int ConWX(double X) const override;
    int ConWY(double Y) const override;

    // The fields in their stored order.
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
};

// A coordinate system made with the plain mapping.
class TWO_SystemEx : public TWO_System {
public:
    TWO_SystemEx(double X1W, double Y1W, double X2W, double Y2W, int X1V, int Y1V, int X2V, int Y2V);
};

} // namespace quarvo
