// The pages of time-line calculations, aggregations, measurement frequencies, fixed and calculated lines,
// regressions, y axes, the gathering period of histograms and box plots, the x axis of XY charts, result curves and
// diagram parameters in the frame registry.
#pragma once

namespace quarvo {

void RegisterTimeLineDetailPages();

} // namespace quarvo
