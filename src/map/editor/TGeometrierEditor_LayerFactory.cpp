/*
 * Adds prepared layers to a viewer, which takes ownership of them: a tile background, the vector
 * layers the editor draws on, and a layer read from a GeoJSON stream. The EPSG code
 * CreateBackgroundLayer returns can be passed to CreateWorkLayers to give the work layers the
 * background's system. CreateWorkLayers can be called again, since it adds just the layers the
 * viewer lacks.
 */
#include "map/editor/TGeometrierEditor_LayerFactory.h"

#include "map/convert/TVYRAFormatConverter.h"
#include "map/editor/TShapeModeFactory.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/kernel/TGIS_LayerWeb.h"

#include <QDir>
#include <QIODevice>
#include <QTemporaryFile>

namespace quarvo {

namespace {

using L = TGIS_ParamsList;

// Marker sizes are negative: screen pixels.
void StyleMarkerLayer(TGIS_LayerVector& ALayer, QRgb AColor) {
    ALayer.Params().SetIntValue(QLatin1String(L::MarkerSize), -6);
    ALayer.Params().SetColorValue(QLatin1String(L::MarkerColor), QColor::fromRgba(AColor));
}

void StyleLineLayer(TGIS_LayerVector& ALayer) {
    ALayer.AddField(QLatin1String(GeoEditorTagField), TGIS_FieldType::Number, 10);
    // Alpha 0 makes the fill fully transparent, so the map shows through a polygon and just its
    // blue outline is seen.
    ALayer.Params().SetColorValue(QLatin1String(L::AreaColor), QColor(0, 0, 0, 0));
    ALayer.Params().SetColorValue(QLatin1String(L::AreaOutlineColor), QColor::fromRgba(0xFF0000FF));
    ALayer.Params().SetColorValue(QLatin1String(L::LineColor), QColor::fromRgba(0xFF0000FF));
}

} // namespace

int TGeometrierEditor_LayerFactory::CreateBackgroundLayer(IGIS_Viewer& AViewer) {
    auto tiles = std::make_unique<TGIS_LayerWebTiles>();
    tiles->SetPath(GetDefaultTilePath());
    tiles->Open();
    // Read before the move below, which leaves the pointer empty.
    const int epsg = tiles->EPSG();
    AViewer.Add(std::move(tiles));
    return epsg;
}

int TGeometrierEditor_LayerFactory::CreateWorkLayers(IGIS_Viewer& AViewer, int AEPSG) {
    int made = 0;
    for (const char* name :
         {GeoEditorAuxLayerName, GeoEditorKnotLayerName, GeoEditorMiddleLayerName, GeoEditorLineLayerName}) {
        const QString layerName = QLatin1String(name);
        // A layer already present keeps its style and system and is not counted.
        if (AViewer.Get(layerName)) continue;
        auto layer = std::make_unique<TGIS_LayerVector>();
        layer->SetName(layerName);
        if (AEPSG > 0) layer->SetEPSG(AEPSG);
        // These tests compare addresses, not text; they hold because name is taken from the same
        // constants in the list above.
        if (name == GeoEditorKnotLayerName) StyleMarkerLayer(*layer, 0xFFFF0000);
        if (name == GeoEditorMiddleLayerName) StyleMarkerLayer(*layer, 0xFF000080);
        if (name == GeoEditorLineLayerName) StyleLineLayer(*layer);
        if (name == GeoEditorAuxLayerName)
            layer->Params().SetColorValue(QLatin1String(L::AreaColor), QColor(0, 0, 0, 0));
        AViewer.Add(std::move(layer));
        ++made;
    }
    // The line and the polygon are drawn beneath the vertices and middle points, which stay visible on them.
    const TGIS_Layer* knots = AViewer.Get(QLatin1String(GeoEditorKnotLayerName));
    const TGIS_Layer* line = AViewer.Get(QLatin1String(GeoEditorLineLayerName));
    // A higher index is drawn later. With auxiliary, knots, middle and line at 0, 1, 2 and 3, this
    // is Move(3, 1). When no layer was made, the order is left alone.
    if (made > 0 && knots && line && AViewer.IndexOf(line) > AViewer.IndexOf(knots))
        AViewer.Move(AViewer.IndexOf(line), AViewer.IndexOf(knots));
    AViewer.NotifyUpdateEnded();
    return made;
}

void TGeometrierEditor_LayerFactory::BuildContinentLayerFromMemoryStream(IGIS_Viewer& AViewer, QIODevice& AStream) {
    // OpenFile needs a file name, so the stream goes through a temporary file. It is deleted when
    // the function returns, so the layer must not depend on it afterwards.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/QUAXXXXXX.geojson"));
    if (!file.open()) return;
    file.write(AStream.readAll());
    file.close();
    std::unique_ptr<TGIS_LayerVector> layer = TGIS_LayerVector::OpenFile(file.fileName());
    layer->SetActive(false);
    AViewer.Add(std::move(layer));
}

} // namespace quarvo
