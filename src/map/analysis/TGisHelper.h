// Stateless helpers of the map on the GIS kernel: screen-to-map conversion, layer lookup by name, the definition
// text of a tile-map layer, a WMS request path, and the removal of overlaps inside a polygon layer.
//
// Nothing here raises for a missing viewer or layer: the conversion gives (0, 0) and the lookup none.
#pragma once

#include <QPointF>
#include <QString>

namespace quarvo {

class IGIS_Viewer;
class TGIS_Layer;
class TGIS_LayerVector;

class TGisHelper {
public:
    TGisHelper() = delete;

    // The viewer's map point of the screen point; (0, 0) without a viewer.
    static QPointF GetScreenToMapGisPoint(const IGIS_Viewer* AViewer, int AX, int AY);
    // The viewer's layer of that name (case ignored); none without a viewer or such a layer.
    static TGIS_Layer* getLayerByName(const IGIS_Viewer* AViewer, const QString& AName);
    // The seven lines of a tile-map layer's definition, each ended by CR LF.
    static QString GetTMSParamsString(const QString& ADisplayName, const QString& AUrl);
    // The address followed by the WMS request parameters of the layer, format and EPSG code.
    static QString GetWmsLayerPath(const QString& AUrl, const QString& ALayerName, const QString& AFormat,
                                   const QString& AEPSGCode);
    // Cuts, pass by pass, from every polygon that contains another one that contained polygon out (the
    // difference replaces it, with the container's field values). Of two identical polygons one is kept. The
    // passes end when one changes nothing, and after at most one pass per shape more than the layer had.
    static void RemoveOverlappings(TGIS_LayerVector& ALayer);
};

} // namespace quarvo
