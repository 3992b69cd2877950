// The shape kinds of the geometry editor's drawing engine: each draws the geometry of its kind (point, multipoint,
// line, polygon) from the ordered vertex list into the four editing layers of a viewer, loads a geometry text into
// the list and writes the list as text. Beside them the one-call helpers: redrawing from the list, the hit test of
// vertices and middle points, and moving, inserting and deleting vertices.
//
// The editing layers are found by name on the viewer when a shape object is made; a missing layer makes every
// operation that needs it do nothing, and texts then come out empty. A text that does not parse as WKT draws
// nothing and leaves the list empty. Errors of the kernel pass to the caller.
#pragma once

#include "map/editor/GeometryEditorTypes.h"
#include "map/kernel/TGIS_Extent.h"
#include "map/kernel/TGIS_Geometry.h"

#include <QPointF>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace quarvo {

class IGIS_Viewer;
class TGIS_LayerVector;
class TGIS_Shape;

// The editing layers, in the order they are made.
inline constexpr const char* GeoEditorAuxLayerName = "ytHilfslayer";
inline constexpr const char* GeoEditorKnotLayerName = "ytLayerVectorKnotPoints";
inline constexpr const char* GeoEditorMiddleLayerName = "ytLayerVectorMiddlePoints";
inline constexpr const char* GeoEditorLineLayerName = "ytLayerVectorLine";
// The field of the line layer that holds a shape's tag; the drawn polygon carries GeoEditorPolygonTag.
inline constexpr const char* GeoEditorTagField = "TAG";
inline constexpr int GeoEditorPolygonTag = 44;

// One vertex: a copy of a point shape of the vertex layer, keeping that shape's id (0 for a vertex not yet drawn).
struct TEditVertex {
    qint64 Uid = 0;
    QPointF Point;
};
using TVertexList = std::vector<TEditVertex>;

struct THitShapeParams {
    std::optional<TEditVertex> Shape; // a copy of the shape hit
    bool HitKnotPoint = false;
    bool HitMidPoint = false;
};

// The distance from P to the nearest point of the geometry's vertices and segments (every part and ring), and that
// point in ANearest; points count by their position. Without ASegmentsOnly a lone point counts; with it only
// segments do. Infinity when there is nothing to measure.
double GeoEditorNearestPoint(OGRGeometryH AGeometry, const QPointF& P, QPointF* ANearest, bool ASegmentsOnly = false);
// The nearest point of the segment A–B to P (the foot of the perpendicular, or the nearer end).
QPointF GeoEditorNearestOnSegment(const QPointF& A, const QPointF& B, const QPointF& P);
// The visible shape of the layer nearest to P within the tolerance (map units); none when none is that near.
std::unique_ptr<TGIS_Shape> GeoEditorNearestShape(const TGIS_LayerVector& ALayer, const QPointF& P, double ATolerance);
// The text of a geometry in the format: WKT, "SRID=" + AEPSG + ";" + WKT, or a GeoJSON geometry.
QString GeoEditorExportGeometry(OGRGeometryH AGeometry, TGeometryFormat AFormat, int AEPSG);

class IShapeCommand {
public:
    virtual ~IShapeCommand() = default;
    virtual void AddPoint(int AX, int AY, TVertexList* AList) = 0;
    virtual void AddPoint(const QPointF& APoint, TVertexList* AList) = 0;
    virtual void ClearLayer() = 0;
    virtual void CreateShapeFromWKT(const QString& AText, TVertexList* AList) = 0;
    virtual QString GetWktString(TGeometryFormat AFormat, const TVertexList* AList) = 0;
};

class TShapeBase : public IShapeCommand {
public:
    explicit TShapeBase(IGIS_Viewer* AViewer);
    using IShapeCommand::AddPoint;
    void AddPoint(int AX, int AY, TVertexList* AList) override;
    void ClearLayer() override;

    IGIS_Viewer* Viewer() const { return FViewer; }
    TGIS_LayerVector* AuxLayer() const { return FAux; }
    TGIS_LayerVector* KnotLayer() const { return FKnot; }
    TGIS_LayerVector* MiddleLayer() const { return FMiddle; }
    TGIS_LayerVector* LineLayer() const { return FLine; }

    // Removes every shape from the layer (none does nothing).
    static void EmptyLayer(TGIS_LayerVector* ALayer);

protected:
    // A point shape at P in the vertex layer and its copy at the end of the list; nothing without either.
    void AddVertex(const QPointF& P, TVertexList* AList, bool ARedraw);
    // Redraws the viewer unless it is locked.
    void Redraw() const;
    // Parses the text and puts its shape (with a clear area) into the emptied layer; false when it does not parse.
    bool DrawTextIntoLayer(const QString& AText, TGIS_LayerVector* ALayer) const;
    // The vertices of every shape of the kind in the layer, in storage order, parts joined; the layer is emptied.
    static TVertexList CollectVertices(TGIS_LayerVector* ALayer, TGIS_ShapeType AKind);
    // Brings the vertex layer's extent (widened by 5000 where it has no width or height) into view.
    void ZoomToVertices() const;
    // The shape's text in the format, with the EPSG code of the editing layers.
    QString ExportShape(const TGIS_Shape& AShape, TGeometryFormat AFormat) const;
    QString ExportGeometry(OGRGeometryH AGeometry, TGeometryFormat AFormat) const;
    // Loads a multipoint, line or polygon text: parsed in the auxiliary layer, its vertices added in order.
    void LoadThroughAuxLayer(const QString& AText, TVertexList* AList, TGIS_ShapeType AKind, bool ADropLast);

    IGIS_Viewer* FViewer;
    TGIS_LayerVector* FAux;
    TGIS_LayerVector* FKnot;
    TGIS_LayerVector* FMiddle;
    TGIS_LayerVector* FLine;
};

class TShapePoint : public TShapeBase {
public:
    using TShapeBase::TShapeBase;
    void AddPoint(int AX, int AY, TVertexList* AList) override;
    void AddPoint(const QPointF& APoint, TVertexList* AList) override;
    void CreateShapeFromWKT(const QString& AText, TVertexList* AList) override;
    QString GetWktString(TGeometryFormat AFormat, const TVertexList* AList) override;
};

class TShapeMultipoints : public TShapeBase {
public:
    using TShapeBase::AddPoint;
    using TShapeBase::TShapeBase;
    void AddPoint(const QPointF& APoint, TVertexList* AList) override;
    void CreateShapeFromWKT(const QString& AText, TVertexList* AList) override;
    QString GetWktString(TGeometryFormat AFormat, const TVertexList* AList) override;
    // Rebuilds the middle points from the list: one between each two neighbours, and one between the first and the
    // last vertex when the line layer's first shape is the drawn polygon. Nothing without the three layers, with
    // fewer than two vertices or with an empty line layer.
    void AddMidPoints(const TVertexList* AList);
};

class TShapeLine : public TShapeBase {
public:
    using TShapeBase::AddPoint;
    using TShapeBase::TShapeBase;
    void AddPoint(const QPointF& APoint, TVertexList* AList) override;
    void CreateShapeFromWKT(const QString& AText, TVertexList* AList) override;
    QString GetWktString(TGeometryFormat AFormat, const TVertexList* AList) override;
};

class TShapePolygon : public TShapeBase {
public:
    using TShapeBase::AddPoint;
    using TShapeBase::TShapeBase;
    void AddPoint(const QPointF& APoint, TVertexList* AList) override;
    void CreateShapeFromWKT(const QString& AText, TVertexList* AList) override;
    QString GetWktString(TGeometryFormat AFormat, const TVertexList* AList) override;
};

// Draws the list again through the shape object: each position re-added in order (the layers emptied before).
class TDrawNewShape {
public:
    static void DrawNewShape(TVertexList* AList, IShapeCommand& AShape);
};

// The vertex, else the middle point, within 5 pixels of the screen point.
class TPointFinder {
public:
    static THitShapeParams GetHitShapeParams(IGIS_Viewer* AViewer, int AX, int AY);
};

// Moves, inserts and deletes vertices of the list.
class TPointBehavior {
public:
    explicit TPointBehavior(TVertexList* AList) : FList(AList) {}
    // The first vertex with that id takes the position.
    void ChangePointTo(const QPointF& ANewPoint, qint64 AUid);
    // Inserts the new point after the segment nearest to the old point (the later one on a tie); with APolygon the
    // closing segment counts as the last one, and inserting there appends.
    void InsertPoint(const QPointF& AOldPoint, const QPointF& ANewPoint, bool APolygon);
    // Removes the first vertex with the shape's id; nothing without a shape.
    void DeleteHitPoint(const std::optional<TEditVertex>& AShape);

private:
    TVertexList* FList;
};

} // namespace quarvo
