// The distribution functions of the regression statistics and the curve-fit bands, all with lower-tail
// probabilities. The inverse functions give 0 when P is not strictly between 0 and 1 or a degree of freedom is not
// positive; the distribution functions give 0 for a degree of freedom that is not positive. Nothing here raises.
#pragma once

namespace quarvo {

// Φ(z) and Φ⁻¹(P) of the standard normal distribution.
double NormalDistr(double AZ);
double NormalDistrInv(double AP);
// Student's t with ANu degrees of freedom.
double TDistr(double AT, double ANu);
double TDistrInv(double AP, double ANu);
// Fisher's F with ANu1 and ANu2 degrees of freedom.
double FDistr(double AX, double ANu1, double ANu2);
double FDistrInv(double AP, double ANu1, double ANu2);
// The inverse chi-square distribution function.
double ChiSqrDistrInv(double AP, double ANu);

} // namespace quarvo
