// The chart layouts of the demo installation: the layout list "DemoCharts.QLL" beside the demo database, whose A4
// layout "Water levels" shows, for the object selected in the object tree, a time line of the depths to water of
// its first well screen with a linear trend line over all readings. The first start writes it through
// DemoProjectHooks once the demo project exists and adds it to the end of the graphic history.
#pragma once

#include <QString>

#include <memory>

namespace quarvo {

class TQClass_Database;
class TQClass_Graphic;

inline constexpr const char* DemoChartListFileName = "DemoCharts.QLL";
// The colours of the level curve and of its trend line.
inline constexpr quint32 DemoLevelCurveColor = 0xC00000; // blue
inline constexpr quint32 DemoLevelTrendColor = 0x0000E0; // red

// The water-level layout (list id 1).
std::unique_ptr<TQClass_Graphic> CreateDemoWaterLevelLayout();
// Writes AFolder + "DemoCharts.QLL" unless a file of that name exists; answers whether it was written.
bool WriteDemoChartList(const QString& AFolder);
// The first-start hook: the list beside the SQLite file of the open demo database.
void AddDemoChartList(TQClass_Database& ADatabase, const QString& AProjectID);

} // namespace quarvo
