// The borehole-log layouts of the demo installation: the layout list "Demo.QLL" beside the demo database, with two
// A4 layouts whose single-object frame shows the borehole selected in the object tree at 1:50, each with a depth
// scale left of the log column: the borehole log with its samples column and a groundwater column (the water level
// at rest of the general data), and the well log with the well column of the object's well construction. The first
// start writes it through DemoProjectHooks once the demo project exists.
#pragma once

#include <QString>

#include <memory>

namespace quarvo {

class TQClass_Database;
class TQClass_Graphic;
class TQClass_GraphicObjects;

// The layout list's file name in the folder of the demo database.
inline constexpr const char* DemoLayoutListFileName = "Demo.QLL";

// The names of the two layouts in the list.
inline constexpr const char* DemoBoreholeLogName = "Borehole log 1:50";
inline constexpr const char* DemoWellLogName = "Well log 1:50";

// The A4 borehole-log layout of the demo (list id 1).
std::unique_ptr<TQClass_Graphic> CreateDemoBoreholeLogLayout();
// The A4 well log of the demo (list id 2).
std::unique_ptr<TQClass_Graphic> CreateDemoWellLogLayout();
// Writes AFolder + "Demo.QLL" unless a file of that name exists (a user's file is never overwritten). A list
// written here goes to the top of the graphic history and becomes the default layout list when the user has none
// (no entry, or one naming a file that does not exist). Answers whether the list was written; raises the write
// error of the list.
bool WriteDemoLayoutList(const QString& AFolder);
// AFileName in the graphic history once: at its top, or else at its end (the oldest entry makes room).
void AddDemoFileToGraphicHistory(const QString& AFileName, bool AAtTop);
// A variable text at (AX, AY) among the elements of an object frame: the long name of the frame's object, 14 pt
// bold.
void AddDemoObjectName(TQClass_GraphicObjects& AFrameObjects, int AX, int AY);
// The folder of the open database's SQLite file; empty for a database that is no file.
QString DemoDatabaseFolder(TQClass_Database& ADatabase);
// The first-start hook: the list beside the SQLite file of the open demo database; nothing for a database that
// is no file.
void AddDemoLayoutList(TQClass_Database& ADatabase, const QString& AProjectID);

} // namespace quarvo
