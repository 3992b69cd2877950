#include "map/convert/RegisterMapConvertHooks.h"

#include "map/convert/TVYRAFormatConverter.h"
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
}

} // namespace quarvo
