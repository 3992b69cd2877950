// The renderer of the GIS kernel: draws layers onto a QPainter for a view (centre, zoom, device size and
// resolution, rotation, system). Vector layers are drawn by their parameter list (TGIS_ParamsList's style keys;
// marker sizes in twips become pixels by the view's resolution, negative ones are pixels; outline and line widths
// are pixels of either sign); pixel layers through TGIS_LayerPixel::Render, warped into the view's system when
// theirs differs.
#pragma once

#include "map/kernel/TGIS_Extent.h"

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QTransform>

#include <vector>

class QPainter;
typedef void* OGRSpatialReferenceH;

namespace quarvo {

class IGIS_Viewer;
class TGIS_Layer;

struct TGIS_ViewState {
    QPointF Center;
    double Zoom = 1; // device pixels per map unit
    QSize Size{100, 100};
    int PPI = 96;
    double Rotation = 0;                             // degrees, counter-clockwise
    OGRSpatialReferenceH SpatialReference = nullptr; // not owned; none: coordinates drawn as they are
    // The map point the rotation turns about; without one the centre.
    bool HasRotationPoint = false;
    QPointF RotationPoint;
};

// Map units to device pixels: Y upwards on the map, downwards on the device, rotated about the device's centre.
QTransform GisViewTransform(const TGIS_ViewState& AView);
// The map extent that the device rectangle covers (with the rotation, its bounding box).
TGIS_Extent GisViewExtent(const TGIS_ViewState& AView);
// The layer's extent in the target system (none: the layer's own); all zero for an empty layer.
TGIS_Extent GisLayerExtentIn(const TGIS_Layer& ALayer, OGRSpatialReferenceH ATarget);
// The bounding box of the extent's edges converted from one system into the other; the extent itself when either
// is none; all zero when the conversion fails.
TGIS_Extent GisTransformExtent(const TGIS_Extent& AExtent, OGRSpatialReferenceH ASource, OGRSpatialReferenceH ATarget);
// The points converted from one system into the other, in place; unchanged when either is none. False, with the
// points unchanged, when the conversion fails.
bool GisTransformPoints(std::vector<double>& AX, std::vector<double>& AY, OGRSpatialReferenceH ASource,
                        OGRSpatialReferenceH ATarget);
// One point so; the point itself when it cannot be converted.
QPointF GisTransformPoint(const QPointF& APoint, OGRSpatialReferenceH ASource, OGRSpatialReferenceH ATarget);
// Draws the layer (when it is not locked) for the view.
void GisDrawLayer(const TGIS_ViewState& AView, const TGIS_Layer& ALayer, QPainter& APainter);

// Draws the viewer's active layers over the extent into the bitmap. The picture keeps the extent's aspect ratio
// r = height / width: for r < 1 it is as wide as the bitmap and r times as high, otherwise as high as the bitmap
// and 1 / r times as wide (rounded). Its resolution is the viewer's pixels per inch, scaled with
// AScaleResolution by the picture's width over the viewer's width (rounded; the viewer's when that gives 0). The
// bitmap then has the picture's size. An extent without width or height leaves the bitmap as it was.
void RenderViewerToBitmap(const IGIS_Viewer& AViewer, const TGIS_Extent& AExtent, QImage& ABitmap,
                          bool AScaleResolution);

// The default style of point layers: circle markers of 120 twips with smart size -8, outline width 2, outline
// colour opaque black (0xFF000000) and label colour light grey (0xFFD3D3D3).
void SetDefaultPointLayerStyle(TGIS_Layer& ALayer);

} // namespace quarvo
