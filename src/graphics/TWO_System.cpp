#include "graphics/TWO_System.h"

#include <cmath>

namespace quarvo {

namespace {

// Halves to the even neighbour (the default rounding mode).
qint32 Rnd(double X) {
    return qint32(std::nearbyint(X));
}

} // namespace

void TWO_System::Setup(double X1W, double Y1W, double X2W, double Y2W, int X1V, int Y1V, int X2V, int Y2V) {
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
    WorldXS = (X2W - X1W) / (X2V - X1V);
    WorldYS = (Y2W - Y1W) / (Y2V - Y1V);
}

int TWO_System::ConWX(double X) const {
    return WorldVX1 + Rnd((X - WorldX1) / WorldXS);
}

int TWO_System::ConWY(double Y) const {
    return WorldVY1 + Rnd((Y - WorldY1) / WorldYS);
}

TWO_SystemEx::TWO_SystemEx(double X1W, double Y1W, double X2W, double Y2W, int X1V, int Y1V, int X2V, int Y2V) {
    Setup(X1W, Y1W, X2W, Y2W, X1V, Y1V, X2V, Y2V);
}

} // namespace quarvo
