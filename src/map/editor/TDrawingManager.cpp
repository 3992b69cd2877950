/*
 * Keeps the ordered vertex list as the master copy of the geometry and rebuilds the drawing from
 * it after an edit. HitThePoint stores what lies under the cursor, and DoRedraw and
 * DeleteHitPointAndRedraw act on that stored hit, so the hit test has to come first. Work that
 * depends on the geometry kind goes to the current shape object, which SetShapeModeWorker replaces
 * without touching the list.
 */
#include "map/editor/TDrawingManager.h"

#include "map/analysis/TGisHelper.h"

namespace quarvo {

TDrawingManager::TDrawingManager(IGIS_Viewer* AViewer)
    : FViewer(AViewer), FShape(std::make_unique<TShapeLine>(AViewer)) {}

void TDrawingManager::SetShapeModeWorker(TGIS_ShapeType AKind) {
    switch (AKind) {
    case TGIS_ShapeType::Point:
        FShape = std::make_unique<TShapePoint>(FViewer);
        break;
    case TGIS_ShapeType::MultiPoint:
        FShape = std::make_unique<TShapeMultipoints>(FViewer);
        break;
    case TGIS_ShapeType::Arc:
        FShape = std::make_unique<TShapeLine>(FViewer);
        break;
    case TGIS_ShapeType::Polygon:
        FShape = std::make_unique<TShapePolygon>(FViewer);
        break;
    default:
        break;
    }
}

// Read off the type of the shape object, so no separate kind has to be kept in step with it.
bool TDrawingManager::IsPolygon() const {
    return dynamic_cast<const TShapePolygon*>(FShape.get()) != nullptr;
}

void TDrawingManager::AddPoint(const QPointF& APoint) {
    FShape->AddPoint(APoint, &FVertices);
}

void TDrawingManager::AddPoint(int AX, int AY) {
    FShape->AddPoint(AX, AY, &FVertices);
}

void TDrawingManager::AddMiddlePoints() {
    // A temporary multipoint object does this for the other kinds too, so FShape stays as it is.
    TShapeMultipoints(FViewer).AddMidPoints(&FVertices);
}

void TDrawingManager::ClearLayer() {
    FShape->ClearLayer();
}

bool TDrawingManager::HitThePoint(int AX, int AY) {
    FHit = TPointFinder::GetHitShapeParams(FViewer, AX, AY);
    return FHit.HitKnotPoint || FHit.HitMidPoint;
}

void TDrawingManager::RedrawFromList() {
    TDrawNewShape::DrawNewShape(&FVertices, *FShape);
    AddMiddlePoints();
}

void TDrawingManager::DoRedraw(const QPointF& APoint, TWhyRedraw AWhy) {
    // wrEmpty leaves before the layers are cleared, so the present drawing stays.
    if (AWhy != TWhyRedraw::wrNewCoord && AWhy != TWhyRedraw::wrInsertPoint) return;
    ClearLayer();
    TPointBehavior behavior(&FVertices);
    // Without a hit shape neither branch edits the list, and the unchanged vertices are drawn
    // again.
    if (AWhy == TWhyRedraw::wrNewCoord && FHit.Shape)
        behavior.ChangePointTo(APoint, FHit.Shape->Uid);
    else if (AWhy == TWhyRedraw::wrInsertPoint && FHit.Shape)
        behavior.InsertPoint(FHit.Shape->Point, APoint, IsPolygon());
    RedrawFromList();
}

void TDrawingManager::DoRedraw(int AX, int AY, TWhyRedraw AWhy) {
    DoRedraw(TGisHelper::GetScreenToMapGisPoint(FViewer, AX, AY), AWhy);
}

void TDrawingManager::DeleteHitPointAndRedraw() {
    ClearLayer();
    TPointBehavior(&FVertices).DeleteHitPoint(FHit.Shape);
    // The stored hit refers to the deleted vertex; once reset, a following DoRedraw changes no
    // vertex.
    FHit = {};
    RedrawFromList();
}

QString TDrawingManager::WKT() const {
    return FShape->GetWktString(FGeometryFormat, &FVertices);
}

void TDrawingManager::SetWKT(const QString& AText) {
    ClearLayer();
    ClearPointList();
    FShape->CreateShapeFromWKT(AText, &FVertices);
    AddMiddlePoints();
}

} // namespace quarvo
