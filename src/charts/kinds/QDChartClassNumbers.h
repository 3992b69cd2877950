// The class numbers of the chart settings that the chart building blocks ask their parents for. Kept in one place
// so that a building block can tell where it sits before every kind's settings class exists.
#pragma once

#include <QtGlobal>

namespace quarvo::chartclass {

inline constexpr quint16 Triangle = 311;
inline constexpr quint16 ChartParameter = 316;
inline constexpr quint16 XY = 348;
inline constexpr quint16 ChartAxis = 349;
inline constexpr quint16 Grain = 722;
inline constexpr quint16 Circle = 1152;
inline constexpr quint16 Stiff = 1289;
inline constexpr quint16 Boxplot = 1416;
inline constexpr quint16 Histogram = 1419;
inline constexpr quint16 DurovExt = 1420;
inline constexpr quint16 TriangleDurov = 1421;
inline constexpr quint16 DurovN = 1422;
inline constexpr quint16 DurovXYBottom = 1423;
inline constexpr quint16 DurovXYRight = 1424;

} // namespace quarvo::chartclass
