/*
 * Doubles or halves a zoom factor, then moves both scroll bars by the same rule so the view stays
 * fixed at the pointer.
 */
#include "sections/TQ_MapScrollBar.h"

#include <algorithm>
#include <cmath>

namespace quarvo {

void MapZoomScroll(bool AZoomIn, const QPoint& APoint, int& AScaleFactor, TMapScrollBar& AHorizontal,
                   TMapScrollBar& AVertical) {
    constexpr int MaxZoom = 128;
    const int oldFactor = std::max(1, AScaleFactor);
    AScaleFactor = AZoomIn ? std::min(MaxZoom, oldFactor * 2) : std::max(1, oldFactor / 2);
    const auto keep = [&](int AAt, TMapScrollBar& ABar) {
        // At 100 with position 50, going from factor 2 to 4 gives 200 + 50 - 100 = 150.
        const int position = int(std::nearbyint(double(AAt) / oldFactor * AScaleFactor)) + ABar.Position - AAt;
        ABar.Position = std::clamp(position, 0, std::max(0, ABar.Max));
    };
    keep(APoint.x(), AHorizontal);
    keep(APoint.y(), AVertical);
}

} // namespace quarvo
