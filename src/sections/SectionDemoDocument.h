// The cross-section and the site plan of the demo installation. The cross-section: the document "DemoSection.QLO" beside the demo database, a section
// along the line from BH 1 to BH 3 with BH 2 projected onto it, with the default scenes (log, name, depth scales),
// the ground-level line, the distance ruler and a horizontal scale bar. The first start writes it through
// DemoProjectHooks once the demo project exists and adds it to the end of the graphic history, so that the
// graphics window opens it from there; its section command then draws it (the section starts only there, where
// the objects' databases are open). The site plan "DemoSitePlan.QLO": every object of the demo project with its
// symbol and name at 1:1250 in the coordinates of its register (EPSG 25832), in a frame on whole 50 m with a grid
// line and label every 50 m; written, listed and started the same way.
#pragma once

#include <QString>

namespace quarvo {

class TQClass_Database;

// The document's file name in the folder of the demo database.
inline constexpr const char* DemoSectionFileName = "DemoSection.QLO";
inline constexpr const char* DemoSitePlanFileName = "DemoSitePlan.QLO";

// Writes AFolder + "DemoSection.QLO" from the objects BH 1, BH 2 and BH 3 of the project AProjectID in the open
// database, unless a file of that name exists (a user's file is never overwritten). Answers whether the document
// was written; raises when the project lacks one of the three boreholes or the file cannot be written.
bool WriteDemoSection(TQClass_Database& ADatabase, const QString& AProjectID, const QString& AFolder);
// Writes AFolder + "DemoSitePlan.QLO" from the objects of the project AProjectID, unless a file of that name exists;
// answers whether it was written.
bool WriteDemoSitePlan(TQClass_Database& ADatabase, const QString& AProjectID, const QString& AFolder);
// The first-start hook: both documents beside the SQLite file of the open demo database; nothing for a database that
// is no file.
void AddDemoSection(TQClass_Database& ADatabase, const QString& AProjectID);

} // namespace quarvo
