/*
 * Keeps a geometry being edited in two forms, the caller's ordered vertex list and shapes in the
 * editing layers, and converts between them through WKT text. A new position becomes a point shape
 * in the vertex layer, and its id goes into the list; lines and polygons then draw their outline
 * from that list. Loading runs the other way, from parsed text to vertices that are added again
 * one by one. The layer pointers are looked up once, on construction. Edits through TPointBehavior
 * change the list alone, so the layers follow only after ClearLayer and then DrawNewShape.
 */
#include "map/editor/TShapeModeFactory.h"

#include "map/analysis/TGisHelper.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_LayerVector.h"

#include <ogr_api.h>

#include <cmath>
#include <functional>
#include <limits>

namespace quarvo {

namespace {

// The cast gives null both for a name that is not found and for a layer that holds no vectors, so
// callers need a single null check.
TGIS_LayerVector* VectorLayer(const IGIS_Viewer* AViewer, const char* AName) {
    return dynamic_cast<TGIS_LayerVector*>(TGisHelper::getLayerByName(AViewer, QLatin1String(AName)));
}

QString Coordinates(const QPointF& P) {
    // Seventeen significant digits bring a double back unchanged from text, so positions do not
    // drift on their way through WKT.
    return QString::number(P.x(), 'g', 17) + QLatin1Char(' ') + QString::number(P.y(), 'g', 17);
}

// "x y,x y,…" of the vertices; with AClose the first vertex again at the end.
QString CoordinateList(const TVertexList& AList, bool AClose) {
    QStringList parts;
    for (const TEditVertex& vertex : AList) parts << Coordinates(vertex.Point);
    // With AClose, (0,0), (4,0), (4,4) gives "0 0,4 0,4 4,0 0": WKT rings must end on their first
    // vertex, while the list holds it once.
    if (AClose && !AList.empty()) parts << Coordinates(AList.front().Point);
    return parts.join(QLatin1Char(','));
}

TGIS_Geometry LineGeometry(const TVertexList& AList) {
    return GisGeometryFromWKT(QStringLiteral("LINESTRING (") + CoordinateList(AList, false) + QLatin1Char(')'));
}

// ABest and ANearest carry the best result so far through the recursion, so the caller must set
// them first. A geometry with children is only descended into; coordinates are read at the leaves,
// which covers multi-part shapes and polygon rings alike.
void WalkVertices(OGRGeometryH G, const QPointF& P, bool ASegmentsOnly, double& ABest, QPointF& ANearest) {
    if (!G) return;
    const int parts = OGR_G_GetGeometryCount(G);
    if (parts > 0) {
        for (int i = 0; i < parts; ++i) WalkVertices(OGR_G_GetGeometryRef(G, i), P, ASegmentsOnly, ABest, ANearest);
        return;
    }
    const int count = OGR_G_GetPointCount(G);
    auto consider = [&](const QPointF& Q) {
        const double d = std::hypot(Q.x() - P.x(), Q.y() - P.y());
        if (d < ABest) ABest = d, ANearest = Q;
    };
    // A lone point has no segment, so the loop below would skip it. With two or more vertices the
    // segments already include every vertex.
    if (count == 1 && !ASegmentsOnly) consider(QPointF(OGR_G_GetX(G, 0), OGR_G_GetY(G, 0)));
    for (int i = 0; i + 1 < count; ++i)
        consider(GeoEditorNearestOnSegment(QPointF(OGR_G_GetX(G, i), OGR_G_GetY(G, i)),
                                           QPointF(OGR_G_GetX(G, i + 1), OGR_G_GetY(G, i + 1)), P));
}

double SegmentDistance(const QPointF& A, const QPointF& B, const QPointF& P) {
    const QPointF foot = GeoEditorNearestOnSegment(A, B, P);
    return std::hypot(foot.x() - P.x(), foot.y() - P.y());
}

// Touching edges count as inside, so an extent that equals the visible one needs no zoom.
bool Inside(const TGIS_Extent& AInner, const TGIS_Extent& AOuter) {
    return AInner.XMin >= AOuter.XMin && AInner.XMax <= AOuter.XMax && AInner.YMin >= AOuter.YMin &&
           AInner.YMax <= AOuter.YMax;
}

// All zeros is taken as "no extent set"; ZoomToVertices must not join it to the vertices, or the
// view would stretch to the origin.
bool IsEmptyExtent(const TGIS_Extent& E) {
    return E.XMin == 0 && E.YMin == 0 && E.XMax == 0 && E.YMax == 0;
}

} // namespace

// ---- geometry helpers

QPointF GeoEditorNearestOnSegment(const QPointF& A, const QPointF& B, const QPointF& P) {
    const double dx = B.x() - A.x();
    const double dy = B.y() - A.y();
    const double length2 = dx * dx + dy * dy;
    // Both ends coincide, and the division below would be by zero.
    if (length2 == 0) return B;
    // The position along the segment as a fraction of its length. For A (0,0), B (10,0) and P
    // (3,4) it is 30 / 100 = 0.3, which gives (3,0); values outside 0 to 1 are cut to the nearer
    // end.
    const double t = ((P.x() - A.x()) * dx + (P.y() - A.y()) * dy) / length2;
    if (t <= 0) return A;
    if (t >= 1) return B;
    return {A.x() + t * dx, A.y() + t * dy};
}

double GeoEditorNearestPoint(OGRGeometryH AGeometry, const QPointF& P, QPointF* ANearest, bool ASegmentsOnly) {
    double best = std::numeric_limits<double>::infinity();
    // Stays P when the geometry has nothing to measure, so ANearest is then P itself and only the
    // infinite result tells that nothing was found.
    QPointF nearest = P;
    WalkVertices(AGeometry, P, ASegmentsOnly, best, nearest);
    if (ANearest) *ANearest = nearest;
    return best;
}

std::unique_ptr<TGIS_Shape> GeoEditorNearestShape(const TGIS_LayerVector& ALayer, const QPointF& P, double ATolerance) {
    // A square that narrows the search. Its corners lie about 1.41 tolerances from P, so the exact
    // distance is still tested for each shape.
    const TGIS_Extent around{P.x() - ATolerance, P.y() - ATolerance, P.x() + ATolerance, P.y() + ATolerance};
    qint64 found = 0;
    double best = std::numeric_limits<double>::infinity();
    // Polygons are measured to their outline, so a P deep inside one is not near it. Only the id
    // is kept from the callback, and the shape is fetched again after the loop.
    ALayer.Loop(&around, {}, [&](TGIS_Shape& Shape) {
        if (Shape.IsHidden()) return true;
        const double d = GeoEditorNearestPoint(Shape.Geometry(), P, nullptr);
        // The strict comparison with the best lets the first shape visited win a tie, while a
        // shape at exactly the tolerance still counts.
        if (d <= ATolerance && d < best) best = d, found = Shape.Uid();
        return true;
    });
    return found > 0 ? ALayer.GetShape(found) : nullptr;
}

QString GeoEditorExportGeometry(OGRGeometryH AGeometry, TGeometryFormat AFormat, int AEPSG) {
    if (!AGeometry) return {};
    switch (AFormat) {
    case TGeometryFormat::gfEWKT:
        return QStringLiteral("SRID=") + QString::number(AEPSG) + QLatin1Char(';') + GisGeometryToWKT(AGeometry);
    case TGeometryFormat::gfJSON:
        return GisGeometryToGeoJSON(AGeometry);
    case TGeometryFormat::gfWKT:
    default:
        return GisGeometryToWKT(AGeometry);
    }
}

// ---- base

TShapeBase::TShapeBase(IGIS_Viewer* AViewer)
    : FViewer(AViewer), FAux(VectorLayer(AViewer, GeoEditorAuxLayerName)),
      FKnot(VectorLayer(AViewer, GeoEditorKnotLayerName)), FMiddle(VectorLayer(AViewer, GeoEditorMiddleLayerName)),
      FLine(VectorLayer(AViewer, GeoEditorLineLayerName)) {}

void TShapeBase::EmptyLayer(TGIS_LayerVector* ALayer) {
    if (!ALayer) return;
    // The ids are gathered before the first deletion, so no search is running over the layer while
    // it shrinks.
    for (const qint64 uid : ALayer->FindShapes({})) ALayer->DeleteShape(uid);
}

void TShapeBase::AddPoint(int AX, int AY, TVertexList* AList) {
    AddVertex(TGisHelper::GetScreenToMapGisPoint(FViewer, AX, AY), AList, false);
}

void TShapeBase::ClearLayer() {
    for (TGIS_LayerVector* layer : {FAux, FKnot, FMiddle, FLine}) EmptyLayer(layer);
}

// Layer first, list second: the list entry needs the id of the new shape, and when adding throws,
// the list stays as it was. The lock is released on both paths.
void TShapeBase::AddVertex(const QPointF& P, TVertexList* AList, bool ARedraw) {
    if (!AList || !FKnot) return;
    FKnot->Lock();
    std::unique_ptr<TGIS_Shape> shape;
    try {
        shape = FKnot->AddShape(GisPointGeometry(P.x(), P.y()));
    } catch (...) {
        FKnot->Unlock();
        throw;
    }
    FKnot->Unlock();
    AList->push_back({shape->Uid(), P});
    if (ARedraw) Redraw();
}

void TShapeBase::Redraw() const {
    if (FViewer && !FViewer->IsLocked()) FViewer->NotifyUpdateEnded();
}

// The text is parsed before the layer is emptied, so a text that does not parse leaves the old
// shapes in place.
bool TShapeBase::DrawTextIntoLayer(const QString& AText, TGIS_LayerVector* ALayer) const {
    TGIS_Geometry geometry = GisGeometryFromWKT(AText);
    if (!geometry || !ALayer) return false;
    EmptyLayer(ALayer);
    ALayer->Lock();
    try {
        ALayer->AddShape(std::move(geometry));
    } catch (...) {
        ALayer->Unlock();
        throw;
    }
    ALayer->Unlock();
    return true;
}

// Shapes of another kind add nothing to the result but are removed with the rest. The vertices get
// id 0, as they have no point shape in the vertex layer yet.
TVertexList TShapeBase::CollectVertices(TGIS_LayerVector* ALayer, TGIS_ShapeType AKind) {
    TVertexList result;
    if (!ALayer) return result;
    ALayer->Loop(nullptr, {}, [&](TGIS_Shape& Shape) {
        if (Shape.ShapeType() != AKind) return true;
        // depth first, parts and rings in storage order
        std::function<void(OGRGeometryH)> walk = [&](OGRGeometryH G) {
            if (!G) return;
            const int parts = OGR_G_GetGeometryCount(G);
            if (parts > 0) {
                for (int i = 0; i < parts; ++i) walk(OGR_G_GetGeometryRef(G, i));
                return;
            }
            for (int i = 0; i < OGR_G_GetPointCount(G); ++i)
                result.push_back({0, QPointF(OGR_G_GetX(G, i), OGR_G_GetY(G, i))});
        };
        walk(Shape.Geometry());
        return true;
    });
    // Emptied only after the loop, so that no shape is deleted while the layer is being walked.
    if (ALayer->ShapeCount() > 0) EmptyLayer(ALayer);
    return result;
}

void TShapeBase::ZoomToVertices() const {
    if (!FViewer || !FKnot || FKnot->ShapeCount() == 0) return;
    TGIS_Extent extent = FKnot->Extent();
    // A single vertex or a straight horizontal or vertical row has no area to zoom to. One vertex
    // at (100,200) becomes -4900 to 5100 by -4800 to 5200.
    if (extent.Width() == 0) extent.XMin -= 5000, extent.XMax += 5000;
    if (extent.Height() == 0) extent.YMin -= 5000, extent.YMax += 5000;
    const TGIS_Extent visible = FViewer->VisibleExtent();
    if (Inside(extent, visible)) return;
    TGIS_Extent both = extent;
    // Joining the two extents keeps what the user already sees in view instead of jumping to the
    // vertices.
    if (!IsEmptyExtent(visible) && visible.IsValid())
        both = {std::min(extent.XMin, visible.XMin), std::min(extent.YMin, visible.YMin),
                std::max(extent.XMax, visible.XMax), std::max(extent.YMax, visible.YMax)};
    FViewer->Lock();
    FViewer->SetVisibleExtent(both);
    // Zooming out by a twentieth leaves a margin, so vertices on the edge of the extent are not
    // drawn right at the border.
    FViewer->SetZoom(FViewer->Zoom() * 0.95);
    FViewer->Unlock();
    // Must come after Unlock, because Redraw does nothing while the viewer is locked.
    Redraw();
}

QString TShapeBase::ExportGeometry(OGRGeometryH AGeometry, TGeometryFormat AFormat) const {
    int epsg = 0;
    // The first code other than 0 wins, in the order vertex, line, auxiliary layer; with none,
    // EWKT text starts with "SRID=0;".
    for (const TGIS_LayerVector* layer : {FKnot, FLine, FAux})
        if (layer && !epsg) epsg = layer->EPSG();
    return GeoEditorExportGeometry(AGeometry, AFormat, epsg);
}

QString TShapeBase::ExportShape(const TGIS_Shape& AShape, TGeometryFormat AFormat) const {
    return ExportGeometry(AShape.Geometry(), AFormat);
}

// The auxiliary layer is only a stopover: CollectVertices empties it, and the AddPoint of the
// actual shape kind then draws each vertex and fills the list with real ids.
void TShapeBase::LoadThroughAuxLayer(const QString& AText, TVertexList* AList, TGIS_ShapeType AKind, bool ADropLast) {
    if (!FAux || !AList) return;
    if (!DrawTextIntoLayer(AText, FAux)) return;
    TVertexList vertices = CollectVertices(FAux, AKind);
    // A ring repeats its first vertex at the end, and the list must not. The ring 0 0,4 0,4 4,0 0
    // loads as three vertices.
    if (ADropLast && !vertices.empty()) vertices.pop_back();
    AList->clear();
    for (const TEditVertex& vertex : vertices) AddPoint(vertex.Point, AList);
    if (FAux->ShapeCount() > 0) EmptyLayer(FAux);
    ZoomToVertices();
    Redraw();
}

// ---- point

void TShapePoint::AddPoint(int AX, int AY, TVertexList* AList) {
    // A point geometry has one vertex, so further positions are ignored until the vertex layer is
    // emptied.
    if (FKnot && FKnot->ShapeCount() == 0) AddVertex(TGisHelper::GetScreenToMapGisPoint(FViewer, AX, AY), AList, true);
}

void TShapePoint::AddPoint(const QPointF& APoint, TVertexList* AList) {
    if (FKnot && FKnot->ShapeCount() == 0) AddVertex(APoint, AList, true);
}

// Unlike the other kinds, the text is drawn straight into the vertex layer, so the list takes the
// id of the loaded shape without another AddPoint.
void TShapePoint::CreateShapeFromWKT(const QString& AText, TVertexList* AList) {
    if (!FKnot || !AList) return;
    EmptyLayer(FKnot);
    if (!DrawTextIntoLayer(AText, FKnot)) return;
    AList->clear();
    FKnot->Loop(nullptr, {}, [&](TGIS_Shape& Shape) {
        if (Shape.ShapeType() == TGIS_ShapeType::Point) AList->push_back({Shape.Uid(), Shape.Centroid()});
        return true;
    });
    ZoomToVertices();
    Redraw();
}

// Reads the first shape of the vertex layer and ignores the list, so a position changed only in
// the list does not show in the text.
QString TShapePoint::GetWktString(TGeometryFormat AFormat, const TVertexList*) {
    if (!FKnot) return {};
    const QList<qint64> uids = FKnot->FindShapes({});
    if (uids.isEmpty()) return {};
    const std::unique_ptr<TGIS_Shape> shape = FKnot->GetShape(uids.front());
    return shape ? ExportShape(*shape, AFormat) : QString();
}

// ---- multipoint

void TShapeMultipoints::AddPoint(const QPointF& APoint, TVertexList* AList) {
    AddVertex(APoint, AList, true);
}

void TShapeMultipoints::CreateShapeFromWKT(const QString& AText, TVertexList* AList) {
    LoadThroughAuxLayer(AText, AList, TGIS_ShapeType::MultiPoint, false);
}

// Built from the list, not from the vertex layer. The shape in the auxiliary layer exists only for
// the export and is removed before returning.
QString TShapeMultipoints::GetWktString(TGeometryFormat AFormat, const TVertexList* AList) {
    if (!FAux || !AList || AList->empty()) return {};
    EmptyLayer(FAux);
    const std::unique_ptr<TGIS_Shape> shape = FAux->AddShape(
        GisGeometryFromWKT(QStringLiteral("MULTIPOINT (") + CoordinateList(*AList, false) + QLatin1Char(')')));
    const QString text = ExportShape(*shape, AFormat);
    FAux->DeleteShape(shape->Uid());
    if (FAux->ShapeCount() > 0) EmptyLayer(FAux);
    return text;
}

void TShapeMultipoints::AddMidPoints(const TVertexList* AList) {
    if (!FKnot || !FMiddle || !FLine || !AList || AList->size() < 2) return;
    const QList<qint64> lines = FLine->FindShapes({});
    if (lines.isEmpty()) return;
    int tag = 0;
    // The tag on the first line shape tells a closed outline from an open one; without the field
    // or a value it stays 0, which means open.
    if (const std::unique_ptr<TGIS_Shape> first = FLine->GetShape(lines.front());
        first && FLine->FindField(QLatin1String(GeoEditorTagField)) >= 0) {
        const QVariant value = first->GetField(QLatin1String(GeoEditorTagField));
        if (value.isValid()) tag = int(value.toLongLong());
    }
    EmptyLayer(FMiddle);
    const TVertexList& L = *AList;
    auto middle = [&](const QPointF& A, const QPointF& B) {
        FMiddle->AddShape(GisPointGeometry((A.x() + B.x()) / 2, (A.y() + B.y()) / 2));
    };
    // Three vertices give two middle points, and a third between last and first when the outline
    // is a polygon.
    for (size_t i = 0; i + 1 < L.size(); ++i) middle(L[i].Point, L[i + 1].Point);
    if (tag == GeoEditorPolygonTag) middle(L.front().Point, L.back().Point);
    Redraw();
}

// ---- line

void TShapeLine::AddPoint(const QPointF& APoint, TVertexList* AList) {
    if (!AList) return;
    AddVertex(APoint, AList, false);
    if (AList->size() == 1) {
        Redraw();
        return;
    }
    if (!FLine || AList->size() < 2) return;
    // Each new vertex adds one two-point shape, so n vertices leave n - 1 separate shapes in the
    // line layer. That is why GetWktString joins the line anew from the list.
    const TVertexList segment{(*AList)[AList->size() - 2], AList->back()};
    FLine->AddShape(LineGeometry(segment));
    if (FViewer && !FViewer->IsLocked()) Redraw();
}

void TShapeLine::CreateShapeFromWKT(const QString& AText, TVertexList* AList) {
    LoadThroughAuxLayer(AText, AList, TGIS_ShapeType::Arc, false);
}

QString TShapeLine::GetWktString(TGeometryFormat AFormat, const TVertexList* AList) {
    if (!FAux || !AList || AList->empty()) return {};
    EmptyLayer(FAux);
    const TGIS_Geometry line = LineGeometry(*AList);
    const QString text = ExportGeometry(static_cast<OGRGeometryH>(line.get()), AFormat);
    if (FAux->ShapeCount() > 0) EmptyLayer(FAux);
    return text;
}

// ---- polygon

void TShapePolygon::AddPoint(const QPointF& APoint, TVertexList* AList) {
    if (!AList) return;
    AddVertex(APoint, AList, false);
    if (!FLine) return;
    // The ring changes as a whole with each vertex, so the old polygon is replaced and the layer
    // holds one shape, which GetWktString and AddMidPoints read as the first.
    EmptyLayer(FLine);
    TGIS_Geometry polygon =
        GisGeometryFromWKT(QStringLiteral("POLYGON ((") + CoordinateList(*AList, true) + QStringLiteral("))"));
    const bool tagged = FLine->FindField(QLatin1String(GeoEditorTagField)) >= 0;
    // The tag is set in the callback while the shape is being added; AddMidPoints later relies on
    // it to close the outline.
    FLine->AddShapeFilled(std::move(polygon), [tagged](TGIS_Shape& Shape) {
        if (tagged) Shape.SetField(QLatin1String(GeoEditorTagField), GeoEditorPolygonTag);
    });
    Redraw();
}

void TShapePolygon::CreateShapeFromWKT(const QString& AText, TVertexList* AList) {
    LoadThroughAuxLayer(AText, AList, TGIS_ShapeType::Polygon, true);
}

// Exports the polygon last drawn, not the list, so edited vertices must be redrawn before they
// appear in the text.
QString TShapePolygon::GetWktString(TGeometryFormat AFormat, const TVertexList*) {
    if (!FLine) return {};
    const QList<qint64> uids = FLine->FindShapes({});
    if (uids.isEmpty()) return {};
    const std::unique_ptr<TGIS_Shape> shape = FLine->GetShape(uids.front());
    return shape ? ExportShape(*shape, AFormat) : QString();
}

// ---- one-call helpers

void TDrawNewShape::DrawNewShape(TVertexList* AList, IShapeCommand& AShape) {
    if (!AList) return;
    // A copy is needed because AddPoint appends to the same list that is being read. Every vertex
    // gets a new id on the way, so ids held from before no longer match.
    const TVertexList copied = *AList;
    AList->clear();
    for (const TEditVertex& vertex : copied) AShape.AddPoint(vertex.Point, AList);
}

THitShapeParams TPointFinder::GetHitShapeParams(IGIS_Viewer* AViewer, int AX, int AY) {
    THitShapeParams result;
    if (!AViewer || AViewer->Zoom() <= 0) return result;
    const QPointF at = TGisHelper::GetScreenToMapGisPoint(AViewer, AX, AY);
    // Zoom is pixels per map unit, so 5 pixels at zoom 0.5 are 10 map units; the check above keeps
    // the divisor positive.
    const double tolerance = 5 / AViewer->Zoom();
    // The order is the priority: a vertex within reach wins even when a middle point lies closer.
    for (const char* name : {GeoEditorKnotLayerName, GeoEditorMiddleLayerName}) {
        const TGIS_LayerVector* layer = VectorLayer(AViewer, name);
        if (!layer) continue;
        if (const std::unique_ptr<TGIS_Shape> shape = GeoEditorNearestShape(*layer, at, tolerance)) {
            result.Shape = TEditVertex{shape->Uid(), shape->Centroid()};
            (name == GeoEditorKnotLayerName ? result.HitKnotPoint : result.HitMidPoint) = true;
            return result;
        }
    }
    return result;
}

void TPointBehavior::ChangePointTo(const QPointF& ANewPoint, qint64 AUid) {
    if (!FList) return;
    for (TEditVertex& vertex : *FList)
        if (vertex.Uid == AUid) {
            vertex.Point = ANewPoint;
            return;
        }
}

void TPointBehavior::InsertPoint(const QPointF& AOldPoint, const QPointF& ANewPoint, bool APolygon) {
    if (!FList) return;
    TVertexList& L = *FList;
    const int n = int(L.size());
    double best = 1e16;
    int index = -1;
    for (int i = 0; i + 1 < n; ++i) {
        const double d = SegmentDistance(L[i].Point, L[i + 1].Point, AOldPoint);
        // Equal distances move to the later segment. For (0,0), (10,0), (10,10) and the old point
        // (10,0), both segments are at 0, so index is 1 and the new vertex goes in at position 2.
        if (d <= best) best = d, index = i;
    }
    if (APolygon && n > 0) {
        const double d = SegmentDistance(L.front().Point, L.back().Point, AOldPoint);
        if (d <= best) best = d, index = n - 1;
    }
    if (index < 0) return;
    // Id 0 marks a vertex without a shape; it gets a real id when the list is drawn again.
    const TEditVertex inserted{0, ANewPoint};
    if (index + 1 >= n)
        L.push_back(inserted);
    else
        L.insert(L.begin() + index + 1, inserted);
}

void TPointBehavior::DeleteHitPoint(const std::optional<TEditVertex>& AShape) {
    if (!FList || !AShape) return;
    for (auto it = FList->begin(); it != FList->end(); ++it)
        if (it->Uid == AShape->Uid) {
            FList->erase(it);
            // Returning at once matters, as erase has made the iterator invalid.
            return;
        }
}

} // namespace quarvo
