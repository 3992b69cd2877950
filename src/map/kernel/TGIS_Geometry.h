// A geometry of the GIS kernel: an OGR geometry held by a unique pointer, and the geometry texts it is read from
// and written to (WKT, EWKT with its "SRID=n;" prefix, GeoJSON).
//
// No function here raises for unreadable text: a text that does not parse gives no geometry.
#pragma once

#include "map/kernel/TGIS_Extent.h"

#include <QByteArray>
#include <QPointF>
#include <QString>

#include <functional>
#include <memory>

typedef void* OGRGeometryH;

namespace quarvo {

struct TGIS_GeometryDeleter {
    void operator()(void* AGeometry) const;
};
// Owns its OGR geometry; empty for none.
using TGIS_Geometry = std::unique_ptr<void, TGIS_GeometryDeleter>;

// The kinds of shapes, by the geometry's flat type: points, multi-points, lines (arcs: line strings and their
// multi form) and polygons (with their multi form); anything else (collections, curves) is unknown.
enum class TGIS_ShapeType { Unknown, Point, MultiPoint, Arc, Polygon };

// The geometry of a text: GeoJSON when it starts with "{", EWKT when it starts with "SRID=" (the code then goes to
// AEPSG when given; 0 without a prefix), WKT otherwise. None for an empty or unreadable text.
TGIS_Geometry GisGeometryFromText(const QString& AText, int* AEPSG = nullptr);
TGIS_Geometry GisGeometryFromWKT(const QString& AText);
TGIS_Geometry GisGeometryFromGeoJSON(const QString& AText);
// A copy of the geometry; none for none.
TGIS_Geometry GisCloneGeometry(OGRGeometryH AGeometry);
// A point geometry; an empty point (one without a position) when a coordinate is not a number.
TGIS_Geometry GisPointGeometry(double AX, double AY);
// The outline of a polygon (every ring, holes included) as lines; a copy of any other geometry; none for none.
TGIS_Geometry GisPolygonOutline(OGRGeometryH AGeometry);
// Moves every vertex of the geometry (parts and rings included) through AMove, which changes X, Y and Z in place
// (Z is 0 for a two-dimensional geometry and stays unused there) and answers false for a vertex it cannot move.
// False at the first such vertex: the geometry is then partly moved and is to be dropped.
bool GisMoveGeometry(OGRGeometryH AGeometry, const std::function<bool(double& X, double& Y, double& Z)>& AMove);

// The geometry of a WKB (ISO or the older extended form); none for bytes that do not read as one.
TGIS_Geometry GisGeometryFromWKB(const QByteArray& ABytes);
// The ISO WKB in little-endian order; empty for none.
QByteArray GisGeometryToWKB(OGRGeometryH AGeometry);
// The ISO WKT of the geometry; empty for none.
QString GisGeometryToWKT(OGRGeometryH AGeometry);
// The GeoJSON geometry object; empty for none.
QString GisGeometryToGeoJSON(OGRGeometryH AGeometry);
TGIS_ShapeType GisGeometryShapeType(OGRGeometryH AGeometry);
// The bounding rectangle; all zero for none or an empty geometry.
TGIS_Extent GisGeometryExtent(OGRGeometryH AGeometry);
// The centroid; (0, 0) for none or an empty geometry.
QPointF GisGeometryCentroid(OGRGeometryH AGeometry);
// Whether the DE-9IM relation of the two geometries (through GEOS) matches the pattern ("FF*FF****": disjoint).
// False for none, an empty geometry or a pattern GEOS refuses.
bool GisGeometryRelate(OGRGeometryH AFirst, OGRGeometryH ASecond, const QString& APattern);

} // namespace quarvo
