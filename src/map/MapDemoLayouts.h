// The map of the demo installation and its layout: the map "Demo map" stored in the demo database's document
// archive (database level, folder "Maps", EPSG 25832) with one layer of every object of the database at its
// coordinates, labelled with its short name; and the layout list "DemoMap.QLL" beside the demo database, whose A4
// layout "Site map" shows that map in a picture of its object frame, on the extent of the demo objects widened by
// 50 m and rounded to whole 50 m, with a grid every 50 m and the scale bar below it. The first start writes both
// through DemoProjectHooks once the demo project exists and adds the list to the end of the graphic history.
#pragma once

#include <QString>

#include <memory>

namespace quarvo {

class TQClass_Database;
class TQClass_Graphic;

inline constexpr const char* DemoMapName = "Demo map";
inline constexpr const char* DemoMapListFileName = "DemoMap.QLL";

// Stores the map unless the database has a map of that name; answers whether it was stored.
bool WriteDemoMap(TQClass_Database& ADatabase);
// The site-map layout (list id 1) on the extent XMin, YMin, XMax, YMax of the map's system.
std::unique_ptr<TQClass_Graphic> CreateDemoMapLayout(double AXMin, double AYMin, double AXMax, double AYMax);
// Writes AFolder + "DemoMap.QLL" for the objects of the project unless a file of that name exists; answers whether
// it was written. Raises when the project has no object with coordinates.
bool WriteDemoMapList(TQClass_Database& ADatabase, const QString& AProjectID, const QString& AFolder);
// The first-start hook: the map, and the list beside the SQLite file of the open demo database.
void AddDemoMap(TQClass_Database& ADatabase, const QString& AProjectID);

} // namespace quarvo
