// What the narrow depth columns beside a log share (the depth scale and the groundwater column): they follow the
// frame vertically, so they allow no vertical move or scaling, and they take the width a user gives.
#pragma once

#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicElementar.h"
#include "platform/Types.h"

#include <algorithm>

namespace quarvo {

// Takes the style flags 4 (vertical move) and 16 (vertical scaling) off the element.
inline void RemoveVerticalStyles(TQClass_GraphicElementar& AElement) {
    AElement.RemoveStyle(4);
    AElement.RemoveStyle(16);
}

// The width for a user width: 200 for -1, else the user width, at least 50; no vertical extent.
inline void DepthColumnMinWidth(int AUserWide, int& ObjXWide, int& ObjYBeg, int& ObjYEnd) {
    ObjXWide = std::max(AUserWide == -1 ? 200 : AUserWide, 50);
    ObjYBeg = 0;
    ObjYEnd = 0;
}

// The element's extent moved by (ByX, ByY) while it is dragged.
inline TRect DraggedExtent(const TQClass_GraphicBasic& ABasic, int ByX, int ByY) {
    const int left = ABasic.XPos() + ByX;
    const int top = ABasic.YPos() + ByY;
    return {left, top, left + ABasic.XWide(), top + ABasic.YWide()};
}

} // namespace quarvo
