// The topology of the GIS kernel: shapes combined (union, intersection, difference, symmetric difference), their
// convex hull and buffer, and the intersection test, computed by GEOS in the calling thread's own context.
//
// Nothing here raises: none or an empty geometry as input, and a result that GEOS refuses or that is empty, give
// none (false for the test, 0 for the area).
#pragma once

#include "map/kernel/TGIS_Geometry.h"

#include <memory>
#include <vector>

namespace quarvo {

enum class TGIS_TopologyCombineType { Union, Intersection, Difference, SymmetricalDifference };

TGIS_Geometry GisTopologyCombine(OGRGeometryH AFirst, OGRGeometryH ASecond, TGIS_TopologyCombineType AType);
TGIS_Geometry GisConvexHull(OGRGeometryH AGeometry);
// The area within the distance (in the units of the coordinates) around the geometry.
TGIS_Geometry GisBuffer(OGRGeometryH AGeometry, double ADistance);
// The geometries share at least one point.
bool GisIntersects(OGRGeometryH AFirst, OGRGeometryH ASecond);
// The area of a polygon (0 for other shapes).
double GisGeometryArea(OGRGeometryH AGeometry);
// The union of all the geometries in one pass (GEOS's unary union of their collection), the same area as their union
// one by one; none and empty geometries in the list are left out, and none is left for a list without any other.
TGIS_Geometry GisUnaryUnion(const std::vector<OGRGeometryH>& AGeometries);

// A geometry prepared for many containment tests against it. It belongs to the thread that made it (its GEOS
// context). A prepared none or empty geometry contains nothing.
class TGIS_PreparedGeometry {
public:
    explicit TGIS_PreparedGeometry(OGRGeometryH AGeometry);
    ~TGIS_PreparedGeometry();
    TGIS_PreparedGeometry(const TGIS_PreparedGeometry&) = delete;
    TGIS_PreparedGeometry& operator=(const TGIS_PreparedGeometry&) = delete;

    bool IsEmpty() const;
    // No point of the geometry lies outside, and one of its points lies inside the interior (a point on the
    // boundary is not contained). False for none or an empty geometry.
    bool Contains(OGRGeometryH AGeometry) const;
    // The same for the point (X, Y).
    bool ContainsPoint(double AX, double AY) const;

private:
    struct TData;
    std::unique_ptr<TData> FData;
};

// A list of geometries prepared for intersection tests, found through an STR tree by their bounding boxes: a test
// of one geometry against the list touches only the entries whose boxes meet its box. It belongs to the thread that
// made it (its GEOS context); entries of none or an empty geometry never intersect.
class TGIS_IntersectionIndex {
public:
    explicit TGIS_IntersectionIndex(const std::vector<OGRGeometryH>& AGeometries);
    ~TGIS_IntersectionIndex();
    TGIS_IntersectionIndex(const TGIS_IntersectionIndex&) = delete;
    TGIS_IntersectionIndex& operator=(const TGIS_IntersectionIndex&) = delete;

    int Count() const { return FCount; }
    // The positions of the entries that intersect the geometry, ascending; with AFirstOnly only the lowest of them.
    std::vector<int> Intersecting(OGRGeometryH AGeometry, bool AFirstOnly = false) const;

private:
    struct TData;
    std::unique_ptr<TData> FData;
    int FCount = 0;
};

} // namespace quarvo
