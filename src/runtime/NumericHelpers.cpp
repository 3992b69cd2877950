#include "runtime/NumericHelpers.h"

#include <algorithm>
#include <cmath>

namespace quarvo {

qint8 CompareFloatNaN(double a, double b, double Tolerance) {
    const bool aNaN = std::isnan(a), bNaN = std::isnan(b);
    if (aNaN || bNaN) return aNaN && bNaN ? 0 : (aNaN ? -1 : 1);
    if (a == b) return 0;                                      // also equal infinities
    if (!std::isfinite(a) || !std::isfinite(b)) return a < b ? -1 : 1; // no tolerance reaches an infinity
    if (Tolerance == 0) Tolerance = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
    if (std::fabs(a - b) <= Tolerance) return 0;
    return a < b ? -1 : 1;
}

} // namespace quarvo
