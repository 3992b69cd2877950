/*
 * Reads, copies, edits, measures and writes OGR geometries. The text and WKB readers call
 * GisKernelStart, let OGR parse, put the raw pointer into a TGIS_Geometry and call ClearGisErrors,
 * so a failed parse shows only as an empty result. The functions that take an OGRGeometryH borrow
 * it, accept null and leave ownership with the caller. GisGeometryToWKB is also the way into GEOS,
 * which GisGeometryRelate uses.
 */
#include "map/kernel/TGIS_Geometry.h"

#include "map/kernel/QuarvoGisKernel.h"

#include <cpl_conv.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>

#include <geos_c.h>

#include <cmath>
#include <memory>

namespace quarvo {

// Destroying a geometry frees its parts too, so a part obtained from OGR_G_GetGeometryRef must not
// be put into a TGIS_Geometry of its own.
void TGIS_GeometryDeleter::operator()(void* AGeometry) const {
    if (AGeometry) OGR_G_DestroyGeometry(static_cast<OGRGeometryH>(AGeometry));
}

TGIS_Geometry GisGeometryFromWKT(const QString& AText) {
    GisKernelStart();
    QByteArray Text = AText.trimmed().toUtf8();
    if (Text.isEmpty()) return {};
    // OGR moves Cursor past what it has parsed, inside Text's buffer, so Text must stay alive
    // until the remainder is checked: "POINT (1 2) x" leaves " x" and the geometry is dropped.
    char* Cursor = Text.data();
    OGRGeometryH Geometry = nullptr;
    const OGRErr Error = OGR_G_CreateFromWkt(&Cursor, nullptr, &Geometry);
    TGIS_Geometry Result(Geometry);
    // text after the geometry is refused, as a reader of the whole text would
    if (Error != OGRERR_NONE || !QByteArray(Cursor).trimmed().isEmpty()) Result.reset();
    ClearGisErrors();
    return Result;
}

TGIS_Geometry GisGeometryFromGeoJSON(const QString& AText) {
    GisKernelStart();
    const QByteArray Text = AText.trimmed().toUtf8();
    if (Text.isEmpty()) return {};
    TGIS_Geometry Result(OGR_G_CreateGeometryFromJson(Text.constData()));
    ClearGisErrors();
    return Result;
}

// For "SRID=4326;POINT (1 2)" the semicolon is at index 9, so the four characters from 5 give 4326
// and the WKT starts at 10. A missing semicolon, a code that is no number or a negative one gives
// no geometry. AEPSG is set only once the WKT has parsed, so a failed read leaves 0.
TGIS_Geometry GisGeometryFromText(const QString& AText, int* AEPSG) {
    if (AEPSG) *AEPSG = 0;
    const QString Text = AText.trimmed();
    if (Text.startsWith(QLatin1Char('{'))) return GisGeometryFromGeoJSON(Text);
    if (Text.startsWith(QLatin1String("SRID="), Qt::CaseInsensitive)) {
        const qsizetype Semicolon = Text.indexOf(QLatin1Char(';'));
        if (Semicolon < 0) return {};
        bool Ok = false;
        const int Code = Text.mid(5, Semicolon - 5).trimmed().toInt(&Ok);
        if (!Ok || Code < 0) return {};
        TGIS_Geometry Geometry = GisGeometryFromWKT(Text.mid(Semicolon + 1));
        if (Geometry && AEPSG) *AEPSG = Code;
        return Geometry;
    }
    return GisGeometryFromWKT(Text);
}

TGIS_Geometry GisCloneGeometry(OGRGeometryH AGeometry) {
    if (!AGeometry) return {};
    return TGIS_Geometry(OGR_G_Clone(AGeometry));
}

TGIS_Geometry GisPointGeometry(double AX, double AY) {
    GisKernelStart();
    OGRGeometryH Point = OGR_G_CreateGeometry(wkbPoint);
    // A new OGR point is empty until its position is set; skipping this call for NaN is what
    // yields the empty point.
    if (!std::isnan(AX) && !std::isnan(AY)) OGR_G_SetPoint_2D(Point, 0, AX, AY);
    return TGIS_Geometry(Point);
}

TGIS_Geometry GisGeometryFromWKB(const QByteArray& ABytes) {
    GisKernelStart();
    if (ABytes.isEmpty()) return {};
    OGRGeometryH Geometry = nullptr;
    const OGRErr Error = OGR_G_CreateFromWkb(ABytes.constData(), nullptr, &Geometry, int(ABytes.size()));
    TGIS_Geometry Result(Geometry);
    if (Error != OGRERR_NONE) Result.reset();
    ClearGisErrors();
    return Result;
}

QByteArray GisGeometryToWKB(OGRGeometryH AGeometry) {
    if (!AGeometry) return {};
    // The buffer can start uninitialized because the export fills all of its OGR_G_WkbSize bytes;
    // when the export fails it is discarded.
    QByteArray Bytes(OGR_G_WkbSize(AGeometry), Qt::Uninitialized);
    if (OGR_G_ExportToIsoWkb(AGeometry, wkbNDR, reinterpret_cast<unsigned char*>(Bytes.data())) != OGRERR_NONE)
        return {};
    return Bytes;
}

TGIS_Geometry GisPolygonOutline(OGRGeometryH AGeometry) {
    TGIS_Geometry Copy = GisCloneGeometry(AGeometry);
    if (!Copy || GisGeometryShapeType(AGeometry) != TGIS_ShapeType::Polygon) return Copy;
    // OGR_G_ForceToMultiLineString consumes its argument and returns a geometry to own, so the
    // copy is released first; otherwise it would be destroyed twice.
    return TGIS_Geometry(OGR_G_ForceToMultiLineString(static_cast<OGRGeometryH>(Copy.release())));
}

bool GisMoveGeometry(OGRGeometryH AGeometry, const std::function<bool(double& X, double& Y, double& Z)>& AMove) {
    if (!AGeometry) return true;
    // points and lines (rings too) hold vertices, the other kinds parts; OGR refuses the other question
    const OGRwkbGeometryType Type = OGR_GT_Flatten(OGR_G_GetGeometryType(AGeometry));
    if (Type != wkbPoint && Type != wkbLineString) {
        // Each part still belongs to its parent, so the recursion edits the original in place: a
        // multi-polygon leads to polygons, then to rings, whose type is wkbLineString.
        for (int i = 0, Parts = OGR_G_GetGeometryCount(AGeometry); i < Parts; ++i)
            if (!GisMoveGeometry(OGR_G_GetGeometryRef(AGeometry, i), AMove)) return false;
        return true;
    }
    const bool Has3D = OGR_G_Is3D(AGeometry) != 0;
    for (int i = 0, Points = OGR_G_GetPointCount(AGeometry); i < Points; ++i) {
        double X = 0, Y = 0, Z = 0;
        OGR_G_GetPoint(AGeometry, i, &X, &Y, &Z);
        if (!Has3D) Z = 0;
        // A ring's closing vertex is passed separately from its equal first one, so AMove must
        // give equal results for equal input or the ring no longer closes.
        if (!AMove(X, Y, Z)) return false;
        // OGR_G_SetPoint would turn a two-dimensional geometry into one with Z, hence the separate
        // 2D setter.
        if (Has3D)
            OGR_G_SetPoint(AGeometry, i, X, Y, Z);
        else
            OGR_G_SetPoint_2D(AGeometry, i, X, Y);
    }
    return true;
}

QString GisGeometryToWKT(OGRGeometryH AGeometry) {
    if (!AGeometry) return {};
    char* Text = nullptr;
    if (OGR_G_ExportToIsoWkt(AGeometry, &Text) != OGRERR_NONE) {
        VSIFree(Text);
        return {};
    }
    // The text is allocated by OGR, so it is copied into the QString before VSIFree releases it.
    const QString Result = QString::fromUtf8(Text);
    VSIFree(Text);
    return Result;
}

QString GisGeometryToGeoJSON(OGRGeometryH AGeometry) {
    if (!AGeometry) return {};
    char* Text = OGR_G_ExportToJson(AGeometry);
    const QString Result = QString::fromUtf8(Text ? Text : "");
    VSIFree(Text);
    return Result;
}

TGIS_ShapeType GisGeometryShapeType(OGRGeometryH AGeometry) {
    if (!AGeometry) return TGIS_ShapeType::Unknown;
    // Flattening drops the Z and M variants, so a point with Z is still Point.
    switch (OGR_GT_Flatten(OGR_G_GetGeometryType(AGeometry))) {
    case wkbPoint:
        return TGIS_ShapeType::Point;
    case wkbMultiPoint:
        return TGIS_ShapeType::MultiPoint;
    case wkbLineString:
    case wkbMultiLineString:
        return TGIS_ShapeType::Arc;
    case wkbPolygon:
    case wkbMultiPolygon:
        return TGIS_ShapeType::Polygon;
    default:
        return TGIS_ShapeType::Unknown;
    }
}

TGIS_Extent GisGeometryExtent(OGRGeometryH AGeometry) {
    if (!AGeometry || OGR_G_IsEmpty(AGeometry)) return {};
    OGREnvelope Envelope;
    OGR_G_GetEnvelope(AGeometry, &Envelope);
    // OGREnvelope stores both X bounds before the Y bounds, so the fields are named here to match
    // TGIS_Extent's order.
    return {Envelope.MinX, Envelope.MinY, Envelope.MaxX, Envelope.MaxY};
}

QPointF GisGeometryCentroid(OGRGeometryH AGeometry) {
    if (!AGeometry || OGR_G_IsEmpty(AGeometry)) return {};
    // OGR_G_Centroid writes into an existing point, which must be created beforehand.
    const TGIS_Geometry Point(OGR_G_CreateGeometry(wkbPoint));
    if (OGR_G_Centroid(AGeometry, static_cast<OGRGeometryH>(Point.get())) != OGRERR_NONE) {
        ClearGisErrors();
        return {};
    }
    return {OGR_G_GetX(static_cast<OGRGeometryH>(Point.get()), 0),
            OGR_G_GetY(static_cast<OGRGeometryH>(Point.get()), 0)};
}

bool GisGeometryRelate(OGRGeometryH AFirst, OGRGeometryH ASecond, const QString& APattern) {
    const QByteArray First = GisGeometryToWKB(AFirst);
    const QByteArray Second = GisGeometryToWKB(ASecond);
    GEOSContextHandle_t Handle = GisGeosContext();
    if (First.isEmpty() || Second.isEmpty() || !Handle) return false;
    const auto Deleter = [Handle](GEOSGeometry* G) {
        if (G) GEOSGeom_destroy_r(Handle, G);
    };
    const std::unique_ptr<GEOSGeometry, decltype(Deleter)> A(
        GEOSGeomFromWKB_buf_r(Handle, reinterpret_cast<const unsigned char*>(First.constData()), size_t(First.size())),
        Deleter);
    const std::unique_ptr<GEOSGeometry, decltype(Deleter)> B(
        GEOSGeomFromWKB_buf_r(Handle, reinterpret_cast<const unsigned char*>(Second.constData()),
                              size_t(Second.size())),
        Deleter);
    if (!A || !B) return false;
    // GEOS answers 1 for a match, 0 for none and 2 for an exception; comparing with 1 keeps a
    // refused pattern from counting as true.
    return GEOSRelatePattern_r(Handle, A.get(), B.get(), APattern.toLatin1().constData()) == 1;
}

} // namespace quarvo
