// The enumerations of the time axes and the time-line series: how an end of the time axis is found, the mode of
// the axis texts, a series' axis, its condensing, its stack drawing and its aggregation (the time unit,
// the kind of a series, the position in an interval and the record a Stiff diagram takes come from the shared
// constants). The ordinals are stored.
#pragma once

#include "base/Q3_TC.h" // TTimeRange, TStiffRecordType, TQDTimeLineSerieType, TTimeRangePos

#include <QString>
#include <QtGlobal>

#include <functional>

namespace quarvo {

enum class TTisType : quint8 { tiaxt_auto = 0, tiaxt_absolut = 1, tiaxt_relativ = 2, tiaxt_now = 3 };

enum class TtatMode : quint8 { tatm_absolute = 0, tatm_relative = 1 };

enum class Ttlca_axis : quint8 { tlca_aLeft = 0, tlca_aRight = 1 };
// The values as measured, or one statistic per time interval.
enum class Ttlca_calc : quint8 { tlca_cData = 0, tlca_CStatistic = 1 };
// Only the time stamps present in every source, or all of them.
enum class Ttlaopt : quint8 { tlago_EqualTimeStamp = 0, tlago_AllValues = 1 };
enum class TQDTimeLineStackGraphicType : quint8 {
    gdtsPercent = 0,
    gdtsPercentTrend = 1,
    gdtsStack = 2,
    gdtsStackTrend = 3,
    gdtsBar = 4
};
enum class TQDTimeLineGeneratorType : quint8 { tlgt_Polynom = 0 };

// The callbacks of regressions and generators while influencing series are merged: a master record (by its sample
// id) found no value of a series, or several that were averaged.
using TMissingInfluencingParamEvent = std::function<void(int ASMPID, const QString& AMissingParamName)>;
using TMergedInfluencingParamValuesEvent =
    std::function<void(int ASMPID, const QString& ASourceParam, double AMergedValue, int AMergedCount)>;

} // namespace quarvo
