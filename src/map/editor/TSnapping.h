// Snapping of the geometry editor: new positions move to the nearest point of the outline of a chosen layer when
// that point lies strictly within 225 twips of the viewer (5 map units without a viewer).
//
// Nothing here raises: snapping without a layer, or with nothing near, gives the plain map point.
#pragma once

#include <QPointF>

namespace quarvo {

class IGIS_Viewer;
class TGIS_Layer;

class TSnapping {
public:
    // Sets the flag; the layer is kept only when switched on.
    void SnappingOnOff(bool AOn, TGIS_Layer* ALayer);
    bool On() const { return FOn; }
    TGIS_Layer* AccessedLayer() const { return FAccessedLayer; }
    bool CanSnapped() const { return FOn && FAccessedLayer; }

    // The map point of the screen point, snapped when snapping can.
    QPointF GetPoint(IGIS_Viewer* AViewer, int AX, int AY) const;
    // Snaps the map point P itself (the tolerance as for GetPoint); P when nothing is near.
    QPointF SnapMapPoint(IGIS_Viewer* AViewer, const QPointF& P) const;
    // The point moved to the nearest outline point of the snap layer's shape nearest to it within APrecision, when
    // that point lies within 225 twips of the viewer (10 map units without one); else the point unchanged.
    QPointF TryToSnapPoint(IGIS_Viewer* AViewer, const QPointF& APoint, double APrecision) const;

    // 225 twips in map units at the viewer's resolution and zoom; ADefault without a viewer.
    static double Tolerance(const IGIS_Viewer* AViewer, double ADefault);

private:
    bool FOn = false;
    TGIS_Layer* FAccessedLayer = nullptr;
};

} // namespace quarvo
