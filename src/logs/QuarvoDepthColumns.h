// What the columns of a borehole log share: the narrow depth columns beside it (the depth scale and the groundwater
// column) follow the frame vertically, so they allow no vertical move or scaling, and take the width a user gives;
// the log, sample, well and data-sequence columns name themselves alike.
#pragma once

#include "base/QuarvoTexts.h"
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

// AName with " " and "(master)" (text 1082) appended for the master column of a frame.
inline QString WithMasterSuffix(QString AName, bool AIsMaster) {
    if (AIsMaster) AName += QLatin1Char(' ') + GetText(1082);
    return AName;
}

// The element name the user gave, else ADefault; with the master suffix.
inline QString ColumnUserClassName(const TQClass_GraphicElementar& AElement, const QString& ADefault, bool AIsMaster) {
    const TQClass_GraphicBasic* basic = AElement.GetBasic();
    const QString name = basic ? basic->ElementName() : QString();
    return WithMasterSuffix(name.isEmpty() ? ADefault : name, AIsMaster);
}

} // namespace quarvo
