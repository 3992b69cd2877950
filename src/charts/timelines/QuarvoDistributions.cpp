/*
 * Wraps GSL's cumulative distribution functions and their inverses so that unusable arguments
 * yield 0 instead of an abort. Each public function first turns GSL's error handler off, then
 * checks its arguments, and the inverses also filter the result.
 */
#include "charts/timelines/QuarvoDistributions.h"

#include <gsl/gsl_cdf.h>
#include <gsl/gsl_errno.h>

#include <cmath>

namespace quarvo {

namespace {

// GSL's own error handler aborts the process; its functions then answer NaN or an edge value instead.
void QuietGsl() {
    // The static initializer runs once per process, on the first call, and the handler it switches
    // off is global to GSL.
    static const bool once = [] {
        gsl_set_error_handler_off();
        return true;
    }();
    (void)once;
}

// NaN fails both comparisons, so it counts as invalid like 0 and 1, whose normal quantiles would
// be infinite.
bool ValidP(double AP) {
    return AP > 0 && AP < 1;
}

double Finite(double AValue) {
    return std::isfinite(AValue) ? AValue : 0;
}

} // namespace

double NormalDistr(double AZ) {
    QuietGsl();
    return gsl_cdf_ugaussian_P(AZ);
}

double NormalDistrInv(double AP) {
    QuietGsl();
    return ValidP(AP) ? Finite(gsl_cdf_ugaussian_Pinv(AP)) : 0;
}

double TDistr(double AT, double ANu) {
    QuietGsl();
    return ANu > 0 ? gsl_cdf_tdist_P(AT, ANu) : 0;
}

double TDistrInv(double AP, double ANu) {
    QuietGsl();
    return ValidP(AP) && ANu > 0 ? Finite(gsl_cdf_tdist_Pinv(AP, ANu)) : 0;
}

double FDistr(double AX, double ANu1, double ANu2) {
    QuietGsl();
    return ANu1 > 0 && ANu2 > 0 ? gsl_cdf_fdist_P(AX, ANu1, ANu2) : 0;
}

double FDistrInv(double AP, double ANu1, double ANu2) {
    QuietGsl();
    return ValidP(AP) && ANu1 > 0 && ANu2 > 0 ? Finite(gsl_cdf_fdist_Pinv(AP, ANu1, ANu2)) : 0;
}

double ChiSqrDistrInv(double AP, double ANu) {
    QuietGsl();
    return ValidP(AP) && ANu > 0 ? Finite(gsl_cdf_chisq_Pinv(AP, ANu)) : 0;
}

} // namespace quarvo
