// The demo's layouts offered where a user looks for them: the queries of the demo name them as their favoured
// layouts, as a user sets them in a query's properties, so that the quick view of the graphics window offers at each
// object the layouts that draw it. Three system queries of the installation replace the project's default queries
// of the boreholes, the well screens and the samples, each with the selection of the default query it replaces:
// - "Borehole" (object type QVBORE): the borehole log, for the query and for each borehole;
// - "Well screen" (measuring-point type FIL): the time line of the water levels and the Piper diagram, for the query
//   and for each well screen;
// - "Sample" (measuring-point type PRB): the grain-size curves for each sample (a frame of all samples would show
//   only the first three).
// The object group "Wells" of the demo project holds the objects with a well screen and offers the well log, the
// time line, the Piper diagram and the borehole log, for the group and for each well.
//
// A system query replaces a default query of its name, the display name of the type in the language of the first
// start. The first start writes them once the demo project and its layout files exist: a query file that exists is
// kept, and nothing is written without the program's configuration or a demo database that is a file.
#pragma once

#include <QString>

namespace quarvo {

class TQClass_Database;

// The system-query files of the demo in the query folder of the configuration.
inline constexpr const char* DemoBoreholeQueryFileName = "DemoBoreholes.QSQ";
inline constexpr const char* DemoWellScreenQueryFileName = "DemoWellScreens.QSQ";
inline constexpr const char* DemoSampleQueryFileName = "DemoSamples.QSQ";
// The name of the project's group of wells.
inline constexpr const char* DemoWellsGroupName = "Wells";

// The first-start hook: the three system queries in the query folder and the group of wells in the project. Raises
// the errors of writing a file and of storing the group.
void AddDemoFavouredLayouts(TQClass_Database& ADatabase, const QString& AProjectID);

} // namespace quarvo
