// The vector shapes that point lists are clipped through: a polygon or an arc (open polyline) of one or more
// parts in real coordinates, and their intersection with a rectangle (on GEOS).
#pragma once

#include "platform/Types.h"

#include <QPointF>
#include <vector>

namespace quarvo {

struct TQuarvoGisShape {
    // A closed polygon; else an arc.
    bool Polygon = false;
    std::vector<std::vector<QPointF>> Parts;
};

// The parts of the shape inside the rectangle (edges included), each as its vertex list; a polygon part closes on
// its first vertex. None when the shape has no part, a part is not a valid line or ring, or nothing lies inside.
// The result is a polygon when the shape is one.
TQuarvoGisShape IntersectShapeWithRect(const TQuarvoGisShape& Shape, double XMin, double YMin, double XMax,
                                       double YMax);

} // namespace quarvo
