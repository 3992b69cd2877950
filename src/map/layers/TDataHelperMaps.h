// The data helper of the maps module: every object of a database that has plain coordinates, read from the object
// register once per object type, as points of a kernel vector layer in the destination system. Objects of a type
// with a map geometry table (table type 34), rows without EPSG code and points with X or Y 0 are left out. Database
// errors pass on.
#pragma once

#include <QString>

namespace quarvo {

class TGIS_LayerVector;
class TQClass_Database;
class TQuarvoMemTable;

class TDataHelperMaps {
public:
    TDataHelperMaps() = delete;

    // The fields of the result, in order: INVID (32), SHORTNAME (255), LONGNAME (255), OBJECTTYPE (8), EPSG,
    // ProjectGUID (38), WKT.
    static void CreateResultTable(TQuarvoMemTable& ATable);
    // "POINT(x y)" of the coordinates through single precision, 12 significant digits and "."; empty when X or Y is
    // 0.
    static QString PointText(double AX, double AY);
    // Fills the result table with one row per object and the layer with one point per row that has one: the text
    // fields of the result but WKT and EPSG (with non-guessable ids "ObjectID" of width 32 in place of INVID, holding
    // the id masked with AKey).
    static void GetObjectForMapsModule(TQClass_Database& ADatabase, int ADestEPSG, TGIS_LayerVector& ALayer,
                                       bool ANonGuessableIDs, quint16 AKey, TQuarvoMemTable* AResult = nullptr);
};

} // namespace quarvo
