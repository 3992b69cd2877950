// What the plan views of the cross-section and site-plan tools share: a scroll bar as the documents see it (its
// position and its maximum) and the zoom step that keeps the point under the pointer.
#pragma once

#include <QPoint>

namespace quarvo {

// A scroll bar of a tool's plan view: its position and its maximum.
struct TMapScrollBar {
    int Position = 0;
    int Max = 0;
};

// Zooming in doubles AScaleFactor up to 128, zooming out halves it down to 1; each scroll position becomes
// Round(P / old factor * new factor) - P + position, limited to 0 and the bar's maximum, so that the map point
// APoint stays under the pointer.
void MapZoomScroll(bool AZoomIn, const QPoint& APoint, int& AScaleFactor, TMapScrollBar& AHorizontal,
                   TMapScrollBar& AVertical);

} // namespace quarvo
