// The settings record of an older chart element written into the chart parameters of the current chart element.
// This unit is the only one that reads the older chart classes (core/legacy/LegacyCharts.h), which declare font
// styles of their own: it reaches the current font class only through ConvertOlderChartFont.
//
// Every chart becomes a time line. An older time-series chart gives its series (measured values and aggregations,
// with their formulas, axes, statistics and drawing), the calculated lines of its minimum, mean and maximum lines,
// the time axis, the left and right value axes and the template's fonts and background. Any other older chart
// gives an empty time line. Nothing raises; a missing part of the older record (no series list, no axis, no title,
// no pointer, no pen) leaves the current part as it was.
#pragma once

namespace quarvo {

struct TQLPG_GRFChartParam;
class TQClass_QDChartParams;

void ConvertOlderChartParam(const TQLPG_GRFChartParam& AOlder, TQClass_QDChartParams* AParams);

} // namespace quarvo
