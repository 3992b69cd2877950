// The source layer of the layer export's tests and shot.
#pragma once

#include "map/kernel/TGIS_Geometry.h"
#include "map/kernel/TGIS_LayerVector.h"

#include <memory>
#include <utility>

namespace quarvo::test {

// A point, a line and a polygon in Gauss-Krüger zone 3 (EPSG 31467), each with its NAME.
inline std::unique_ptr<TGIS_LayerVector> ThreeShapeLayer() {
    auto layer = std::make_unique<TGIS_LayerVector>();
    layer->SetName(QStringLiteral("Sites"));
    layer->SetEPSG(31467);
    layer->AddField(QStringLiteral("NAME"), TGIS_FieldType::String, 20);
    const std::pair<const char*, const char*> shapes[] = {
        {"well", "POINT (3500100 5500100)"},
        {"ditch", "LINESTRING (3500000 5500000,3501000 5500500,3502000 5500200)"},
        {"pit", "POLYGON ((3503000 5503000,3504000 5503000,3504000 5504000,3503000 5503000))"},
    };
    for (const auto& [name, wkt] : shapes)
        layer->AddShapeFilled(GisGeometryFromWKT(QString::fromLatin1(wkt)), [&](TGIS_Shape& AShape) {
            AShape.SetField(QStringLiteral("NAME"), QString::fromLatin1(name));
        });
    return layer;
}

} // namespace quarvo::test
