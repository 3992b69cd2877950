// The data helper of the maps module: every object of a database that has plain coordinates, read from the object
// register once per object type, as points of a kernel vector layer in the destination system. Objects of a type
// with a map geometry table (table type 34), rows without EPSG code and points with X or Y 0 are left out. The
// points go into the layer as pending points (TGIS_LayerVector::AddPendingPoints): a map draws and labels the points
// in its extent, found through the layer's spatial index, and they become shapes as they are needed. Database
// errors pass on.
#pragma once

#include "database/object/TQClass_ObjectRegistry.h"
#include "map/kernel/TGIS_Extent.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

namespace quarvo {

class TGIS_LayerVector;
class TQClass_Database;
class TQuarvoMemTable;
class TVYRAFormatConverter;

// One register row as the maps module takes it: the EPSG code, the position through single precision, the texts of
// the fields INVID, SHORTNAME, LONGNAME, OBJECTTYPE and ProjectGUID (INVID and OBJECTTYPE trimmed, NULL as empty
// texts), and, when the row has a point, the point in the destination system.
struct TMapsModuleRow {
    int EPSG = 0;
    double X = 0;
    double Y = 0;
    QStringList Values;
    bool HasPoint = false;
    double MapX = 0;
    double MapY = 0;
};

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
    // AObjectShapes, when given, receives the id of each object's point by its INVID.
    static void GetObjectForMapsModule(TQClass_Database& ADatabase, int ADestEPSG, TGIS_LayerVector& ALayer,
                                       bool ANonGuessableIDs, quint16 AKey, TQuarvoMemTable* AResult = nullptr,
                                       QHash<QString, qint64>* AObjectShapes = nullptr);
    // The fields of the points as GetObjectForMapsModule adds them (INVID, SHORTNAME, LONGNAME, OBJECTTYPE,
    // ProjectGUID; "ObjectID" in place of INVID with non-guessable ids); the number of fields before them.
    static int AddPointFields(TGIS_LayerVector& ALayer, bool ANonGuessableIDs);
    // The rows of GetObjectForMapsModule whose EPSG code is the destination's own (ADestEPSG above 0) and whose point
    // lies in the box (borders included), read from the register rows of the box alone, in the order of object
    // types and inventory ids. The rows of a code other than the destination's are not read: GetObjectForMapsModule
    // is the reader for a register that holds any (TQClass_Database::OBJECT_RegisterHasOtherEPSG).
    static void VisitPointsInBox(TQClass_Database& ADatabase, int ADestEPSG, const TGIS_Extent& ABox,
                                 const std::function<void(TMapsModuleRow& ARow)>& AVisit);
    // A register row (OBJECT_VisitRegisterPositions) as the maps module takes it; false for a row without EPSG
    // code, which gives nothing.
    static bool RegisterRowPoint(TVYRAFormatConverter& AConverter, const TObjectRegisterPosition& ARow,
                                 int ADestEPSG, TMapsModuleRow& APoint);
    // The system's object-type definitions give the type a map geometry table: its objects are no points here.
    static bool HasMapGeometryTable(const TQClass_Database& ADatabase, const QString& AObjectType);
};

} // namespace quarvo
