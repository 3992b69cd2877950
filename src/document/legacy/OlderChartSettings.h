// The settings record of an older chart element written into the chart parameters of the current chart element.
//
// Every chart becomes a time line. An older time-series chart gives its series (measured values and aggregations,
// with their formulas, axes, statistics and drawing), the calculated lines of its minimum, mean and maximum lines,
// the time axis, the left and right value axes and the template's fonts and background. Any other older chart
// gives an empty time line. Nothing raises; a missing part of the older record (no series list, no axis, no title,
// no pointer, no pen) leaves the current part as it was.
#pragma once

#include <QtGlobal>

namespace quarvo {

struct TQLPG_GRFChartParam;
class TCTO_QDChartFont;
class TQClass_Font;
class TQClass_QDChartParams;

void ConvertOlderChartParam(const TQLPG_GRFChartParam& AOlder, TQClass_QDChartParams* AParams);
// Face, size (as an older font's height), the four styles, colour, and the angle in degrees as tenths (0 outside
// 0..3599, where the tenths would wrap into another angle).
void ConvertOlderChartFont(const TCTO_QDChartFont* AOlder, qint32 AAngle, TQClass_Font* AFont);

} // namespace quarvo
