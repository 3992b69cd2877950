// The text of a *.PRJ file of the configuration folder, read as a coordinate system of the GIS kernel, then asked for
// its name, unit, code, WKT text and extent and used for a conversion each way. A text that describes no system
// gives none; nothing raises.
#include "FuzzInit.h"

#include "map/kernel/QuarvoGisCoordinateSystem.h"

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const auto system = TGisCoordinateSystem::FromWKT(QString::fromUtf8(fuzz::Bytes(Data, Size)));
    if (!system) return 0;
    (void)system->FriendlyName().size();
    (void)system->UnitSymbol().size();
    (void)system->EPSGCode();
    (void)system->WKT().size();
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    (void)system->Extent(xMin, yMin, xMax, yMax);
    const auto wgs84 = TGisCoordinateSystem::FromEPSG(4326);
    if (const auto there = TGisCoordinateTransformation::Between(*wgs84, *system)) {
        double x = 9, y = 50;
        (void)there->Transform(x, y);
    }
    if (const auto back = TGisCoordinateTransformation::Between(*system, *wgs84)) {
        double x = 500000, y = 5538630, z = 100;
        (void)back->Transform(x, y, &z);
    }
    return 0;
}
