// The macro variables that statistics reports and grain-size reports and charts offer for values they calculate
// while printing: name, field-type letter ("C" text, "N" number, "D" date), length, decimals and display text.
#pragma once

#include "base/Q3_TC.h"

#include <span>

namespace quarvo {

// Statistics of a measurement parameter: 24 rows.
std::span<const TLTO_RuntimeCalculatedParam> StatisticsRuntimeCalculatedParams();
// Grain size: the sieve data (two tables of the same 7 rows), the hydrometer data (11), the results (21) and the
// filter data (5).
std::span<const TLTO_RuntimeCalculatedParam> GrainSieveRuntimeCalculatedParams();
std::span<const TLTO_RuntimeCalculatedParam> GrainSieveRuntimeCalculatedParams2();
std::span<const TLTO_RuntimeCalculatedParam> GrainAreometerRuntimeCalculatedParams();
std::span<const TLTO_RuntimeCalculatedParam> GrainResultRuntimeCalculatedParams();
std::span<const TLTO_RuntimeCalculatedParam> GrainFilterRuntimeCalculatedParams();

} // namespace quarvo
