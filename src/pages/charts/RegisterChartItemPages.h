// The pages of items inside charts and data sequences: angle parameters, single-chart and Schoeller parameters
// user polylines, symbols and texts, and the x axis of a histogram.
#pragma once

namespace quarvo {

void RegisterChartItemPages();

} // namespace quarvo
