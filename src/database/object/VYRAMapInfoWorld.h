// The world-system helpers that the map information of stored maps needs from the graphics folder, filled at
// start-up by the registration of the graphic document. Unbound, the layout rectangle stays as it was and the scale
// is the plain Length * 10000 / Pixels.
#pragma once

#include "platform/Types.h"

#include <functional>

namespace quarvo {

struct TVYRAMapInfoWorld {
    // The largest rectangle of the aspect WorldWidth : WorldHeight centred in ADeviceRect.
    std::function<TRect(double WorldWidth, double WorldHeight, const TRect& ADeviceRect)> FittedViewPort;
    // The map scale of Length map units on Pixels, rounded to the precision that one pixel changes.
    std::function<double(double Length, int Pixels)> RoundedScale;
};
inline TVYRAMapInfoWorld VYRAMapInfoWorld;

} // namespace quarvo
