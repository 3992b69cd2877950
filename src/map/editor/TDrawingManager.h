// The drawing manager of the geometry editor: the shape object of the current kind, the ordered vertex list, the
// last hit (vertex or middle point) and the text format. It adds, moves, inserts and deletes vertices and redraws
// the editing layers from the list; the list stays when the kind changes.
//
// Missing editing layers make its operations do nothing and its text empty; nothing raises for missing data.
#pragma once

#include "map/editor/TShapeModeFactory.h"

namespace quarvo {

class TDrawingManager {
public:
    explicit TDrawingManager(IGIS_Viewer* AViewer);

    // 2 point, 3 multipoint, 4 arc, 5 polygon in the kernel's kinds; any other leaves the shape object.
    void SetShapeModeWorker(TGIS_ShapeType AKind);
    IShapeCommand& ShapeObject() const { return *FShape; }
    bool IsPolygon() const;

    void AddPoint(const QPointF& APoint);
    void AddPoint(int AX, int AY);
    void AddMiddlePoints();
    void ClearLayer();
    void ClearPointList() { FVertices.clear(); }
    const TVertexList& Vertices() const { return FVertices; }

    bool HitThePoint(int AX, int AY);
    const THitShapeParams& Hit() const { return FHit; }
    bool HitKnotPoint() const { return FHit.HitKnotPoint; }
    bool HitMidPoint() const { return FHit.HitMidPoint; }

    // Moves the hit vertex there (wrNewCoord) or inserts a vertex there at the hit middle point (wrInsertPoint).
    void DoRedraw(const QPointF& APoint, TWhyRedraw AWhy);
    void DoRedraw(int AX, int AY, TWhyRedraw AWhy);
    // Deletes the hit vertex and redraws; no minimum number of vertices is kept.
    void DeleteHitPointAndRedraw();

    TGeometryFormat GeometryFormat() const { return FGeometryFormat; }
    void SetGeometryFormat(TGeometryFormat AValue) { FGeometryFormat = AValue; }
    // The text of the geometry in GeometryFormat; empty when there is none.
    QString WKT() const;
    // Empties the layers and the list and draws the text.
    void SetWKT(const QString& AText);

private:
    void RedrawFromList();

    IGIS_Viewer* FViewer;
    std::unique_ptr<TShapeBase> FShape;
    TVertexList FVertices;
    THitShapeParams FHit;
    TGeometryFormat FGeometryFormat = TGeometryFormat::gfWKT;
};

} // namespace quarvo
