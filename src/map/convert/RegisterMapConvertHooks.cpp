#include "map/convert/RegisterMapConvertHooks.h"

#include "map/convert/TVYRAFormatConverter.h"
#include "map/kernel/TGIS_LayerPixel.h"
#include "objects/graphics/QuarvoGeothermicLookups.h"
#include "queries/QuarvoQueryHooks.h"

namespace quarvo {

void RegisterMapConvertHooks() {
    TQuarvoQueryHooks& hooks = QuarvoQueryHooks();
    hooks.EPSGBoundings_ValidatePoint = [](int AEPSG, double X, double Y) {
        TVYRAFormatConverter converter;
        return converter.EPSGBoundings_ValidatePoint(X, Y, AEPSG);
    };
    hooks.EPSGBoundings_ValidatePointInPolygon = [](int AEPSG, double X, double Y) {
        TVYRAFormatConverter converter;
        return converter.EPSGBoundings_ValidatePointInPolygon(X, Y, AEPSG);
    };
    hooks.GISFieldValueAtPoint = [](double X, double Y, const QString& AGISFile, const QString& AFieldName,
                                    int ASourceEPSG, QVariant& AValue) {
        TVYRAFormatConverter converter;
        return converter.GetFieldValueFromGISFile(X, Y, AGISFile, AFieldName, AValue, ASourceEPSG);
    };
    // the terrain model's first band
    TerrainElevationAtPoint = [](double X, double Y, const QString& ADGMFile, double& AElevation) {
        TVYRAFormatConverter converter;
        const std::unique_ptr<TGIS_LayerPixel> grid = TGIS_LayerPixel::OpenFile(ADGMFile);
        QVariant value;
        if (!converter.GetFieldValueFromLayer(X, Y, *grid, QStringLiteral("1"), value, 0)) return false;
        AElevation = value.toDouble();
        return true;
    };
}

} // namespace quarvo
