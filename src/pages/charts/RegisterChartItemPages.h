// The pages of items inside charts and data sequences: angle parameters, single-chart and Schoeller parameters
// and user polylines.
#pragma once

namespace quarvo {

void RegisterChartItemPages();

} // namespace quarvo
