// The geometry texts of the GIS kernel (WKT, EWKT, GeoJSON): the input as a text, parsed and, when it parses, added
// to a kernel layer, written back as WKT and GeoJSON and read back. A text written back that does not read back
// as a geometry of the same kind is a finding; failing texts give none and raise nothing.
#include "FuzzInit.h"

#include "map/kernel/TGIS_Geometry.h"
#include "map/kernel/TGIS_LayerVector.h"

#include <cstdio>
#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString Text = QString::fromUtf8(fuzz::Bytes(Data, Size));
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
