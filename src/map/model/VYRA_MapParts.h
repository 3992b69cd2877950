// The small parts a map owns or calls beside its layers: the legend control it talks to, the bitmap helper of
// layout mode, and the parts whose work other map units bring (the cache database, overlays, search markers, the
// legend of layouts and the geometry editor's work layers). Until then
// these do nothing and say so: there are no markers or legend entries, and quick search does nothing.
#pragma once

#include "core/TQ_Quarvo.h"
#include "map/kernel/TGIS_Extent.h"

#include <QImage>
#include <QRect>

#include <memory>
#include <vector>

namespace quarvo {

class IGIS_Viewer;
class TGIS_Layer;
class TGIS_LayerVector;
class TGIS_ViewerBmp;
class TQClass_VYRA_Behavior;
class TQClass_VYRA_Map;

// What the map window's legend offers the map: its layer, its current group, its visibility and a repaint.
class TGIS_ControlLegend {
public:
    virtual ~TGIS_ControlLegend() = default;
    virtual TGIS_Layer* GISLayer() const = 0;
    virtual void SetGISLayer(TGIS_Layer* ALayer) = 0;
    virtual QString CurrentGroup() const = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool AValue) = 0;
    virtual void Invalidate() = 0;
};

// Draws a map's kernel layers into a bitmap through an off-screen viewer of its own, whose layer list only refers
// to the layers (the map keeps them).
class TVYRA_BitmapHelper {
public:
    TVYRA_BitmapHelper();
    ~TVYRA_BitmapHelper();
    TVYRA_BitmapHelper(const TVYRA_BitmapHelper&) = delete;
    TVYRA_BitmapHelper& operator=(const TVYRA_BitmapHelper&) = delete;

    TGIS_ViewerBmp& SnapshotGIS() const { return *FSnapshotGIS; }
    // The same viewer for a map that builds its layers into it (layout mode).
    std::shared_ptr<TGIS_ViewerBmp> SharedSnapshotGIS() const { return FSnapshotGIS; }
    // The layers drawn, bottom first; none are owned.
    void AttachLayer(TGIS_Layer* ALayer);
    void ClearLayers() { FLayers.clear(); }
    int LayerCount() const { return int(FLayers.size()); }
    // Nothing without a bitmap. Otherwise the viewer takes the resolution, the clip rectangle's size and the clip
    // extent, draws its own active layers and then the attached ones on white, and the bitmap becomes its picture.
    void MapToBitmap(QImage* ABitmap, const QRect& AClipRect, const TGIS_Extent& AClipExtent, int APixelsPerInch);

private:
    std::shared_ptr<TGIS_ViewerBmp> FSnapshotGIS;
    std::vector<TGIS_Layer*> FLayers;
};

} // namespace quarvo
