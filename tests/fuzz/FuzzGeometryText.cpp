// The geometry texts of the GIS kernel (WKT, EWKT, GeoJSON): the input as a text, parsed and, when it parses, added
// to a kernel layer, written back as WKT and GeoJSON and read back. A text written back that does not read back
// as a geometry of the same kind is a finding; failing texts give none and raise nothing. The same text is loaded
// into the geometry editor (Setup) and written in its three formats; a text the editor writes as WKT that does not
// parse again is a finding.
#include "FuzzInit.h"

#include "map/editor/TGeometrierEditor_LayerFactory.h"
#include "map/editor/TGeometryEditor.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_Geometry.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"

#include <QWidget>

#include <cstdio>
#include <cstdlib>

using namespace quarvo;

namespace {

// The editor on its own viewer with its editing layers; the text decides the mode.
void LoadIntoEditor(const QString& AText) {
    QWidget Panel;
    Panel.resize(200, 150);
    TGeometryEditor Editor(&Panel, TLayerNeeds::lnNo);
    TGeometrierEditor_LayerFactory::CreateWorkLayers(*Editor.GIS()->Viewer(), Editor.EPSG());
    Editor.SetSupportedGeometries({TGeometryMode::gmLine});
    Editor.Setup(AText, false);
    const QString Wkt = Editor.GetWKTString();
    if (!Wkt.isEmpty() && !GisGeometryFromWKT(Wkt)) {
        fprintf(stderr, "the editor's WKT does not parse: %s\n", qPrintable(Wkt.left(200)));
        std::abort();
    }
    for (const TGeometryFormat Format : {TGeometryFormat::gfEWKT, TGeometryFormat::gfJSON}) {
        Editor.SetGeometryFormat(Format);
        Editor.GetWKTString();
    }
    Editor.ZoomToObjectFirst();
    GeometryTextCountsAsGeometry(AText);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString Text = QString::fromUtf8(fuzz::Bytes(Data, Size));
    LoadIntoEditor(Text);
    TGIS_LayerVector Layer;
    Layer.AddField(QStringLiteral("NAME"), TGIS_FieldType::String, 20);
    std::unique_ptr<TGIS_Shape> Shape = Layer.AddShapeFromText(Text);
    if (!Shape) return 0;
    Shape->SetField(QStringLiteral("NAME"), Text.left(20));
    Shape->Extent();
    Shape->Centroid();
    const QString Wkt = Shape->ExportToWKT();
    const TGIS_Geometry Back = GisGeometryFromWKT(Wkt);
    if (!Wkt.isEmpty() && GisGeometryShapeType(static_cast<OGRGeometryH>(Back.get())) != Shape->ShapeType()) {
        fprintf(stderr, "WKT written does not read back: %s\n", qPrintable(Wkt.left(200)));
        std::abort();
    }
    GisGeometryFromGeoJSON(Shape->ExportToGeoJSON());
    const TGIS_Extent Extent = Shape->Extent();
    Layer.FindShapes(QStringLiteral("GIS_Selected = False"), &Extent);
    return 0;
}
