/*
 * Renders a map picture off screen: MapToBitmap sets up the shared snapshot viewer, lets it draw
 * its own layers, then paints the attached active layers over them and hands over the finished
 * image.
 */
#include "map/model/VYRA_MapParts.h"

#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/QuarvoGisRenderer.h"
#include "map/kernel/TGIS_Layer.h"

#include <QPainter>

namespace quarvo {

TVYRA_BitmapHelper::TVYRA_BitmapHelper() : FSnapshotGIS(std::make_shared<TGIS_ViewerBmp>()) {}

TVYRA_BitmapHelper::~TVYRA_BitmapHelper() {
    // The layers belong to the map: only the references go.
    FLayers.clear();
}

void TVYRA_BitmapHelper::AttachLayer(TGIS_Layer* ALayer) {
    if (ALayer) FLayers.push_back(ALayer);
}

void TVYRA_BitmapHelper::MapToBitmap(QImage* ABitmap, const QRect& AClipRect, const TGIS_Extent& AClipExtent,
                                     int APixelsPerInch) {
    // A null bitmap or an empty clip rectangle leaves the caller's image untouched.
    if (!ABitmap || AClipRect.isEmpty()) return;
    TGIS_ViewerBmp& viewer = *FSnapshotGIS;
    viewer.SetPPI(APixelsPerInch);
    viewer.SetSize(AClipRect.size());
    viewer.SetVisibleExtent(AClipExtent);
    QImage picture(AClipRect.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        viewer.Draw(painter);
        // Read only after resolution, size and extent are set, so that the attached layers use the
        // same view as the viewer's own.
        const TGIS_ViewState view = viewer.ViewState();
        for (const TGIS_Layer* layer : FLayers)
            if (layer->Active()) GisDrawLayer(view, *layer, painter);
    }
    *ABitmap = picture;
}

} // namespace quarvo
