// The work of the layer export: the preview layer, which holds exactly what the export writes (the shapes of the
// chosen set and geometry type, converted into the target system), and the writing of that layer as a GIS file
// whose format the file's extension chooses.
//
// Nothing here touches a widget: the preview layer is built on a pool thread from a copy of the source layer.
// Errors raise the program's error: an unknown extension, a code that no system has, a refusal of GDAL.
#pragma once

#include "map/kernel/TGIS_Extent.h"
#include "map/kernel/TGIS_Geometry.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace quarvo {

class TGIS_LayerVector;

// The extent that stands for the whole world: no spatial filter.
inline constexpr double GisWholeWorldLimit = 8.5e307;
inline constexpr TGIS_Extent GisWholeWorldExtent{-GisWholeWorldLimit, -GisWholeWorldLimit, GisWholeWorldLimit,
                                                 GisWholeWorldLimit};
// The condition of the shapes selected in the map.
inline constexpr const char* GisSelectedScope = "GIS_Selected = True";

// What the preview takes from the source layer.
struct TLayerExportOptions {
    // In the source layer's system; the whole-world extent takes every shape.
    TGIS_Extent Extent = GisWholeWorldExtent;
    // A condition over the source's fields and flags; empty: every shape.
    QString Scope;
    // Point, Arc or Polygon keeps those shapes with their multi forms; Unknown keeps every shape.
    TGIS_ShapeType ShapeType = TGIS_ShapeType::Unknown;
    // The target system.
    int EPSG = 0;
};

// A layer in memory in the target system with the source's fields and display parameters and a copy of each shape
// that the options take, in id order, converted into the target system (traditional axis order). A source without
// a system is taken as being in the target system. The source is only read.
std::unique_ptr<TGIS_LayerVector> BuildLayerExportPreview(const TGIS_LayerVector& ASource,
                                                          const TLayerExportOptions& AOptions);

// The OGR driver of the file's extension (without regard to case): ".shp" "ESRI Shapefile", ".gml" "GML", ".mif"
// "MapInfo File" (the dataset option FORMAT=MIF goes to ADatasetOptions), ".kml" "KML", ".json" and ".geojson"
// "GeoJSON", ".dxf" "DXF". Another extension raises.
QString LayerExportDriver(const QString& AFileName, QStringList& ADatasetOptions);

// Writes every shape of the layer into the file in the system of the code, as the layer "Export". The files are
// written into a temporary folder beside the target and replace the target's files only when the writing
// succeeded: a failure raises and leaves an existing target as it was.
void ExportLayerToFile(const TGIS_LayerVector& ALayer, const QString& AFileName, int AEPSG);

} // namespace quarvo
