// What the circle and the ellipse element share: their children, names and the elliptic fill region.
#pragma once

#include "base/Q3_TCGraphics.h"
#include "platform/Types.h"

#include <QRegion>

namespace quarvo {

class TQClass_GraphicElementar;
class TQClass_GraphicSign;
class TQClass_Line;
class TQClass_SignOutLine;
class TQ_Quarvo;
class TWO_System;

// The elliptic region over AExtent. For the printer and HTML in page units divided by ShadeFactor, which starts so
// that the divided values stay within +-32000 and grows while the region comes out empty, at most
// MaxEllipseShadeFactor times: then the region is empty and the shape is drawn without it. For other destinations
// in device coordinates one pixel wider and higher, with ShadeFactor 1.
constexpr int MaxEllipseShadeFactor = 64;
QRegion EllipseContureRegion(const TRect& AExtent, TQL_DestType OutDest, const TWO_System* World, int& ShadeFactor);

// Children 1 Basic (sort 1) and 2 SignOutLine (sort 2).
void InitShapeChildren(TQClass_GraphicElementar& AElement);
// The element name, else the text.
QString ShapeUserClassName(const TQClass_GraphicElementar& AElement, quint16 ATextNumber);
// The sign definition of the fill sign; none without one.
TQ_Quarvo* ShapeDefaultClass(const TQClass_GraphicElementar& AElement);
TQClass_SignOutLine* ShapeSignOutLine(const TQClass_GraphicElementar& AElement);
TQClass_Line* ShapeOutLine(const TQClass_GraphicElementar& AElement);

} // namespace quarvo
