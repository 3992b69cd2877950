// What the site-plan sources share: the rounding of values to page units and the hourglass of a rebuild.
// Delphi's Round raises on an overflow; here a value that is not finite or does not fit 32 bits answers false, and
// the caller treats that as the site plan says (an object outside the plan, a preview position of 0, no grid step).
#pragma once

#include <QCursor>
#include <QGuiApplication>
#include <cmath>
#include <limits>

namespace quarvo {

// Round half to even into AResult; false (AResult untouched) when X is not finite or outside the 32-bit range.
inline bool PageRound(double X, int& AResult) {
    if (!std::isfinite(X)) return false;
    const double r = std::nearbyint(X);
    if (r < double(std::numeric_limits<int>::min()) || r > double(std::numeric_limits<int>::max())) return false;
    AResult = int(r);
    return true;
}

// The hourglass for the time of a rebuild (nested: an inner one restores only its own).
class TSitePlanHourglass {
public:
    TSitePlanHourglass() {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            FCursor = true;
        }
    }
    ~TSitePlanHourglass() {
        if (FCursor) QGuiApplication::restoreOverrideCursor();
    }
    TSitePlanHourglass(const TSitePlanHourglass&) = delete;
    TSitePlanHourglass& operator=(const TSitePlanHourglass&) = delete;

private:
    bool FCursor = false;
};

} // namespace quarvo
