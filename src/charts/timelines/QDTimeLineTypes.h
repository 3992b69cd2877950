// The enumerations of the time axes: how an end of the time axis is found and the mode of the axis texts (the unit
// of a relative span and the record a Stiff diagram takes come from the shared constants). The ordinals are stored.
#pragma once

#include "base/Q3_TC.h" // TTimeRange, TStiffRecordType

#include <QtGlobal>

namespace quarvo {

enum class TTisType : quint8 { tiaxt_auto = 0, tiaxt_absolut = 1, tiaxt_relativ = 2, tiaxt_now = 3 };

enum class TtatMode : quint8 { tatm_absolute = 0, tatm_relative = 1 };

} // namespace quarvo
