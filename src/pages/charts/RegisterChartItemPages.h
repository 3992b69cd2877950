// The pages of items inside charts and data sequences: angle parameters, single-chart and Schoeller parameters
// user polylines, symbols and texts, the x axis of a histogram, and the result texts of regressions and curve fits.
#pragma once

namespace quarvo {

void RegisterChartItemPages();

} // namespace quarvo
