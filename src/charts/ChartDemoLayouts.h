// The chart layouts of the demo installation: the layout list "DemoCharts.QLL" beside the demo database, whose A4
// layout "Water levels" shows, for the object selected in the object tree, a time line of the depths to water of
// its first well screen with a linear trend line over all readings, and its layout "Piper diagram" the water
// analyses of that well screen in a Piper diagram. Beside it the document "DemoGrainSize.QLO": the
// grain-size curves of three demo samples, whose sieve analyses the demo project holds, in one multi-object frame of
// those samples. The first start writes both through DemoProjectHooks once the demo project exists and adds them to
// the end of the graphic history.
#pragma once

#include "shell/QuarvoDemoProject.h"

#include <QString>
#include <QStringList>

#include <array>

#include <memory>

namespace quarvo {

class TQClass_Database;
class TQClass_Graphic;
class TQClass_ProjectParams;

inline constexpr const char* DemoChartListFileName = "DemoCharts.QLL";
// The colours of the level curve and of its trend line.
inline constexpr quint32 DemoLevelCurveColor = 0xC00000; // blue
inline constexpr quint32 DemoLevelTrendColor = 0x0000E0; // red

inline constexpr const char* DemoGrainSizeFileName = "DemoGrainSize.QLO";
// The samples of the grain-size curves, and the colour of each curve.
struct TDemoGrainSample {
    const char* Object;
    const char* Sample;
    quint32 Colour;
};
inline constexpr std::array<TDemoGrainSample, 3> DemoGrainSamples{{{"BH 1", "BH1/2", 0x0000C0},
                                                                   {"BH 2", "BH2/2", 0x008000},
                                                                   {"BH 3", "BH3/2", 0xC00000}}};

// The demo's maker of grain-size records: the sieve analysis of the entry's "sieves" (mesh in mm, 0 for the pan, and
// the mass retained in g, from the coarsest sieve down) of the whole mass, with its soil group after DIN 18196.
// Raises, naming the file and the sample, for sieves that are not pairs of a falling mesh and a mass, that end
// without a pan or hold no mass, and for a missing date.
TDemoGrainAnalysis MakeDemoSieveAnalysis(const QString& ASourceFile, const QJsonObject& ASource);

// The names of the two layouts in the list.
inline constexpr const char* DemoWaterLevelsName = "Water levels";
inline constexpr const char* DemoPiperName = "Piper diagram";

// The water-level layout (list id 1).
std::unique_ptr<TQClass_Graphic> CreateDemoWaterLevelLayout();
// The data type of the demo's water analyses.
inline constexpr const char* DemoWaterAnalysisType = "WCL";
// The fill of the analyses' symbols.
inline constexpr quint32 DemoAnalysisColor = 0xC06000; // steel blue
// The Piper diagram of the water analyses of the frame's first well screen (list id 2).
std::unique_ptr<TQClass_Graphic> CreateDemoPiperLayout();
// Writes AFolder + "DemoCharts.QLL" unless a file of that name exists; answers whether it was written.
bool WriteDemoChartList(const QString& AFolder);
// The grain-size document of the project's samples (inventory ids in the order of DemoGrainSamples).
std::unique_ptr<TQClass_Graphic> CreateDemoGrainSizeDocument(const TQClass_ProjectParams& AProject,
                                                              const QStringList& ASampleINVIDs);
// Writes AFolder + "DemoGrainSize.QLO" unless a file of that name exists; answers whether it was written. Raises
// when the project or one of the samples is missing.
bool WriteDemoGrainSizeDocument(TQClass_Database& ADatabase, const QString& AProjectID, const QString& AFolder);
// The first-start hook: the list and the grain-size document beside the SQLite file of the open demo database.
void AddDemoChartList(TQClass_Database& ADatabase, const QString& AProjectID);

} // namespace quarvo
