/*
 * Clips a shape to a rectangle with GEOS, one part at a time. Each part becomes an owning GEOS
 * geometry, is intersected with the box, and what comes back is taken apart into plain vertex
 * lists of the wanted kind. One context handle, fetched once per call, goes to the GEOS calls and
 * into the deleters. A GEOS step that fails yields no vertices for that part instead of an error.
 */
#include "primitives/QuarvoGisShapes.h"

#include "map/kernel/QuarvoGisKernel.h"

#include <geos_c.h>

#include <memory>

namespace quarvo {

namespace {

struct TGeometryDeleter {
    // Kept beside the pointer because destruction needs the context too, so the context must
    // outlive the geometry.
    GEOSContextHandle_t Handle;
    void operator()(GEOSGeometry* G) const {
        if (G) GEOSGeom_destroy_r(Handle, G);
    }
};
using TGeometry = std::unique_ptr<GEOSGeometry, TGeometryDeleter>;

// A coordinate sequence of the vertices, closed on the first one when Close is set and it is not closed yet.
GEOSCoordSequence* Sequence(GEOSContextHandle_t H, const std::vector<QPointF>& Points, bool Close) {
    const bool addFirst = Close && !Points.empty() && Points.front() != Points.back();
    const unsigned size = unsigned(Points.size() + (addFirst ? 1 : 0));
    GEOSCoordSequence* seq = GEOSCoordSeq_create_r(H, size, 2);
    if (!seq) return nullptr;
    for (unsigned i = 0; i < size; ++i) {
        // A triangle A, B, C with Close set gets size 4, and index 3, past the list, reads A
        // again.
        const QPointF& p = i < Points.size() ? Points[i] : Points.front();
        GEOSCoordSeq_setXY_r(H, seq, i, p.x(), p.y());
    }
    return seq;
}

// The part as a line string or a polygon; none when GEOS refuses it (too few vertices).
TGeometry PartGeometry(GEOSContextHandle_t H, const std::vector<QPointF>& Points, bool Polygon) {
    if (Points.size() < (Polygon ? 3u : 2u)) return TGeometry(nullptr, {H});
    GEOSCoordSequence* seq = Sequence(H, Points, Polygon);
    if (!seq) return TGeometry(nullptr, {H});
    // GEOS takes over the sequence, and further down the ring, so neither is destroyed here.
    if (!Polygon) return TGeometry(GEOSGeom_createLineString_r(H, seq), {H});
    GEOSGeometry* ring = GEOSGeom_createLinearRing_r(H, seq);
    if (!ring) return TGeometry(nullptr, {H});
    // GEOSMakeValid_r runs before reset frees the old polygon. It may return a multipolygon or a
    // collection, which CollectParts splits later.
    TGeometry polygon(GEOSGeom_createPolygon_r(H, ring, nullptr, 0), {H});
    // a self-crossing outline is made valid first, as the intersection refuses it
    if (polygon && GEOSisValid_r(H, polygon.get()) != 1) polygon.reset(GEOSMakeValid_r(H, polygon.get()));
    return polygon;
}

std::vector<QPointF> Vertices(GEOSContextHandle_t H, const GEOSGeometry* G) {
    std::vector<QPointF> points;
    // Borrowed from the geometry, so it is not destroyed here.
    const GEOSCoordSequence* seq = GEOSGeom_getCoordSeq_r(H, G);
    unsigned size = 0;
    if (!seq || !GEOSCoordSeq_getSize_r(H, seq, &size)) return points;
    points.reserve(size);
    for (unsigned i = 0; i < size; ++i) {
        double x = 0, y = 0;
        GEOSCoordSeq_getXY_r(H, seq, i, &x, &y);
        points.emplace_back(x, y);
    }
    return points;
}

// The parts of the kind wanted (polygons or lines) of a result, collections taken apart.
void CollectParts(GEOSContextHandle_t H, const GEOSGeometry* G, bool Polygon, TQuarvoGisShape& Result) {
    // The geometry is null when the intersection failed.
    if (!G || GEOSisEmpty_r(H, G) == 1) return;
    const int type = GEOSGeomTypeId_r(H, G);
    switch (type) {
    case GEOS_POLYGON:
        if (Polygon)
            if (const GEOSGeometry* ring = GEOSGetExteriorRing_r(H, G)) Result.Parts.push_back(Vertices(H, ring));
        break;
    case GEOS_LINESTRING:
        if (!Polygon) Result.Parts.push_back(Vertices(H, G));
        break;
    case GEOS_MULTIPOLYGON:
    case GEOS_MULTILINESTRING:
    case GEOS_GEOMETRYCOLLECTION: {
        const int count = GEOSGetNumGeometries_r(H, G);
        for (int i = 0; i < count; ++i) CollectParts(H, GEOSGetGeometryN_r(H, G, i), Polygon, Result);
        break;
    }
    // Points end here: a line that only touches a corner of the box leaves one.
    default:
        break;
    }
}

} // namespace

TQuarvoGisShape IntersectShapeWithRect(const TQuarvoGisShape& Shape, double XMin, double YMin, double XMax,
                                       double YMax) {
    TQuarvoGisShape result;
    // Set before the early returns, so that an empty result still tells polygon from arc.
    result.Polygon = Shape.Polygon;
    if (XMin > XMax) std::swap(XMin, XMax);
    if (YMin > YMax) std::swap(YMin, YMax);
    GEOSContextHandle_t H = GisGeosContext();
    if (!H) return result;
    const TGeometry box(GEOSGeom_createRectangle_r(H, XMin, YMin, XMax, YMax), {H});
    if (!box) return result;
    for (const std::vector<QPointF>& part : Shape.Parts) {
        const TGeometry geometry = PartGeometry(H, part, Shape.Polygon);
        // An unusable part is left out and the others still count. One part can also yield
        // several: a U cut across both arms gives two.
        if (!geometry) continue;
        const TGeometry cut(GEOSIntersection_r(H, geometry.get(), box.get()), {H});
        CollectParts(H, cut.get(), Shape.Polygon, result);
    }
    return result;
}

} // namespace quarvo
