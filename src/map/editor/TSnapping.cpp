/*
 * Moves a position onto the outline of one chosen vector layer in two steps: find the nearest
 * shape, then the nearest point on its segments. Any step that fails gives back the position it
 * was handed.
 */
#include "map/editor/TSnapping.h"

#include "map/analysis/TGisHelper.h"
#include "map/editor/TShapeModeFactory.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_LayerVector.h"

namespace quarvo {

namespace {

constexpr double SnapTwips = 225;
constexpr double TwipsPerInch = 1440;

// The nearest outline point of the layer's shape nearest to P within ASearch, when it lies closer than ATolerance.
bool NearestOutlinePoint(const TGIS_Layer* ALayer, const QPointF& P, double ASearch, double ATolerance,
                         QPointF& AResult) {
    // A null layer or one without vectors both end as null here, so SnapMapPoint needs no check of
    // the flag.
    const auto* layer = dynamic_cast<const TGIS_LayerVector*>(ALayer);
    if (!layer) return false;
    const std::unique_ptr<TGIS_Shape> shape = GeoEditorNearestShape(*layer, P, ASearch);
    if (!shape) return false;
    QPointF nearest;
    // Segments only: a lone point yields infinity and never snaps.
    const double distance = GeoEditorNearestPoint(shape->Geometry(), P, &nearest, true);
    if (!(distance < ATolerance)) return false;
    AResult = nearest;
    return true;
}

} // namespace

void TSnapping::SnappingOnOff(bool AOn, TGIS_Layer* ALayer) {
    FOn = AOn;
    // The layer is not owned and must outlive its use here; switching off drops the pointer.
    FAccessedLayer = AOn ? ALayer : nullptr;
}

double TSnapping::Tolerance(const IGIS_Viewer* AViewer, double ADefault) {
    if (!AViewer || AViewer->Zoom() <= 0) return ADefault;
    // At 96 PPI this is 225 * 96 / 1440 = 15 pixels, or 7.5 map units at zoom 2.
    return SnapTwips * AViewer->PPI() / TwipsPerInch / AViewer->Zoom();
}

QPointF TSnapping::GetPoint(IGIS_Viewer* AViewer, int AX, int AY) const {
    const QPointF P = TGisHelper::GetScreenToMapGisPoint(AViewer, AX, AY);
    return CanSnapped() ? SnapMapPoint(AViewer, P) : P;
}

QPointF TSnapping::SnapMapPoint(IGIS_Viewer* AViewer, const QPointF& P) const {
    const double tolerance = Tolerance(AViewer, 5);
    QPointF snapped = P;
    return NearestOutlinePoint(FAccessedLayer, P, tolerance, tolerance, snapped) ? snapped : P;
}

QPointF TSnapping::TryToSnapPoint(IGIS_Viewer* AViewer, const QPointF& APoint, double APrecision) const {
    QPointF snapped = APoint;
    return NearestOutlinePoint(FAccessedLayer, APoint, APrecision, Tolerance(AViewer, 10), snapped) ? snapped : APoint;
}

} // namespace quarvo
