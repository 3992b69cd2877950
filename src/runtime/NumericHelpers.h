// Numeric helpers shared by every subsystem. NaN marks a missing number: it sorts below every number and equals
// NaN.
#pragma once

#include <QtGlobal>

namespace quarvo {

// -1, 0 or 1. NaN is below every number and equal to NaN. Otherwise a and b are equal when |a - b| <= Tolerance;
// a Tolerance of 0 means max(min(|a|, |b|) * 1e-12, 1e-12).
qint8 CompareFloatNaN(double a, double b, double Tolerance);

} // namespace quarvo
