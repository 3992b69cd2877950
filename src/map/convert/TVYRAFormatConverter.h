// The format converter: the bridge between the program's data and the GIS kernel's coordinate systems. A converter
// is a plain object that a caller makes for one task and frees afterwards; it keeps its caches (the systems of the
// source codes and their transformations) only for its own lifetime and is never shared between threads.
//
// Coordinates are X = easting or longitude and Y = northing or latitude for every system. A conversion that cannot
// be made (code 0, an unknown code, a point outside what the transformation takes) leaves its outputs as they were
// and answers false. The areas of use come from the program's built-in data (the EPSG registry's extents of the
// installed PROJ database); an unlisted code has the extent (-1, -1, -1, -1), and no point lies in its area. A PROJ
// that cannot be opened raises the program's exception.
#pragma once

#include "map/kernel/TGIS_Geometry.h"

#include <QByteArray>
#include <QHash>
#include <QPointF>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace quarvo {

class TGisCoordinateSystem;
class TGisCoordinateTransformation;
class TGIS_Layer;
class TGIS_LayerVector;
class TGIS_Shape;
class TQClass_FieldDefs;
class TQClass_Record;
class TQClass_Table;
struct TEPSGPolygons;

// Called after a point shape was made from a table record.
using TShapeAddedEvent = std::function<void(TQClass_Record& Rec, TGIS_Shape& Shp)>;
// Asked to transform a record's coordinates when the record names its own EPSG code.
using TShapeTransformCoordinate = std::function<void(double& AX, double& AY, int ASourceEPSG)>;

// What DoConvertion makes of a table.
enum class TFormatDestination : quint8 { fd_MemoryVector = 0, fd_PointShape = 1 };

// The target of Coord2SystemCoord: the system's own geographic coordinates, or WGS 84.
enum class TDestSC : quint8 { DCS_GeoCS = 0, DSC_WGS84 = 1 };

// An area of use in degrees of WGS 84: X longitude, Y latitude. A west above the east crosses the antimeridian.
struct TEPSGBoundingExtent {
    double XMin = -1;
    double YMin = -1;
    double XMax = -1;
    double YMax = -1;
};

class TVYRAFormatConverter {
public:
    TVYRAFormatConverter();
    ~TVYRAFormatConverter();
    TVYRAFormatConverter(const TVYRAFormatConverter&) = delete;
    TVYRAFormatConverter& operator=(const TVYRAFormatConverter&) = delete;

    // The point converted between the systems of two EPSG codes (systems of *.PRJ files of the configuration folder
    // included). Equal codes give the inputs (Z too) without PROJ.
    bool CoordConvert2D(int ASourceEPSG, int ADestEPSG, double AX, double AY, double& OutX, double& OutY);
    bool CoordConvert3D(int ASourceEPSG, int ADestEPSG, double AX, double AY, double AZ, double& OutX, double& OutY,
                        double& OutZ);

    // The geometry text (WKT, EWKT or GeoJSON) converted between the systems, as WKT. Destination 0 and equal codes
    // give the text unchanged; source 0, a text that does not parse or a point that does not convert give an empty
    // text.
    QString CoordConvertGeometry(const QString& AWKTString, int ASourceEPSG, int ADestEPSG);
    // The point as CoordConvertGeometry moves "POINT(x y)", without the text: unchanged for destination 0 or equal
    // codes; none for source 0 or a point that does not convert.
    TGIS_Geometry CoordConvertPoint(double AX, double AY, int ASourceEPSG, int ADestEPSG);
    // The centroid of the geometry text, in single precision; NaN twice for a text that does not parse or an empty
    // geometry.
    QPointF WKTPointToPointF(const QString& AWKTPoint);

    // ---- tables and layers
    TShapeAddedEvent OnShapeAdded;
    TShapeTransformCoordinate OnShapeTransformCoordinate;

    // One layer field per table field (text: String of the field length; integer: Number; double: Float with the
    // decimals; date and time stamp: Date); blob, memo, unknown fields and "GEOWKT" (also after a table name and a
    // point) are not carried.
    void CreateStructureFromTable(const TQClass_Table& ATable, TGIS_LayerVector& AVectorLayer);
    // One point shape per record from the X and Y fields; a missing one raises 8133 "The Layer %s does not contain
    // the field %s" (field, layer caption). With an EPSG field whose value is above 1, OnShapeTransformCoordinate
    // transforms the point first. A record without coordinates gives a point without a position. OnShapeAdded is
    // called for each shape. The object-id field is accepted and not used.
    void AddPointsToLayer(TQClass_Table& ATable, TGIS_LayerVector& AVectorLayer, const QString& AXField,
                          const QString& AYField, const QString& AEPSGField, const QString& AINVIDField = {});
    // One shape per record from the geometry text of the field at AWKTGEOMIdx, converted from the record's EPSG code
    // into AMapEPSGCode (the layer's system from then on); the record's other non-empty values go into the shape's
    // fields of the same names, as texts, where the layer has them. Empty texts are skipped, and so are failing texts
    // that start with "POINT", "MULTIPOINT", "LINE" or "POLYGON"; any other failing text raises 11176 (caption,
    // record index from 0, a line break, the text). OnShapeAdded is called for each shape.
    void AddObjectsToLayer(TQClass_Table& ATable, TGIS_LayerVector& AVectorLayer, int AWKTGEOMIdx,
                           const QString& AEPSGField, const QString& AINVIDField, int AMapEPSGCode);
    // The shapes of the GIS file's vector layer as records of ATable (a table without fields): the double fields
    // "XCOORD" and "YCOORD" (the centroid) first, then the file's fields in order (String: text of its width,
    // Number and Boolean (1 or 0): integer, Float: double, Date: date). A missing file raises 3692.
    void GISFileToTable(const QString& AShapeFileName, TQClass_Table& ATable);

    // The records of the table as points of their X and Y fields in a layer of the table's fields
    // (CreateStructureFromTable) with the records' non-empty values. fd_PointShape writes that layer as the shape
    // file ADestFileName (ExportMapLayer's safe writing; an empty name asks with the save dialog); fd_MemoryVector
    // builds the layer and drops it. A missing X or Y field raises 8133.
    void DoConvertion(TQClass_Table& ASourceTable, TFormatDestination ADestType, const QString& AXField,
                      const QString& AYField, const QString& ADestFileName);

    // The shapes of the DXF drawing of that kind written as a shape file (ExportMapLayer's safe writing), with their
    // fields; with ConvertPolyToLine its polygons are written as lines (their outlines) when the kind is Arc.
    void DXF2SHP(const QString& ADXFFileName, const QString& ASHPFileName, TGIS_ShapeType AShapeType,
                 bool ConvertPolyToLine);

    // The value at the point (in ASourceEPSG; converted into the layer's system when both are set and differ): of a
    // vector layer, the field of the first shape that contains or touches the point; of a pixel layer, the band of
    // that number. False, with AValue untouched, where there is no shape, outside the grid or where the cell holds
    // no data.
    bool GetFieldValueFromLayer(double X, double Y, const TGIS_Layer& ALayer, const QString& AFieldOrBand,
                                QVariant& AValue, int ASourceEPSG);
    // The same for a GIS file opened for the call (its vector layer, else its grid); a missing file raises 3692.
    bool GetFieldValueFromGISFile(double X, double Y, const QString& AGISFileName, const QString& AField,
                                  QVariant& AValue, int ASourceEPSG);
    // The same for a vector layer; false for other layers.
    bool GetFieldValueFromGISFile(const TGIS_Layer& ALayer, const QString& AField, double X, double Y, QVariant& AValue,
                                  int ASourceEPSG);

    // The point in the system of the code converted into longitude and latitude: of the system's own datum
    // (DCS_GeoCS) or of WGS 84 (DSC_WGS84). Code 0, an unknown code or a system without a datum leaves the outputs.
    bool Coord2SystemCoord(TDestSC ADestSystem, double AX, double AY, double& OutX, double& OutY, int EPSGCode);
    bool Coord2SystemCoord(TDestSC ADestSystem, double AX, double AY, double AZ, double& OutX, double& OutY,
                           double& OutZ, int EPSGCode);

    // The areas of use by EPSG code, loaded on first use.
    const QHash<int, TEPSGBoundingExtent>& EPSGBoundings();
    // The area of use of the code; (-1, -1, -1, -1) when the code is not listed.
    TEPSGBoundingExtent EPSGBoundings_GetExtent(int AEPSGCode);
    // Whether the point (in the system of the code) lies in the code's area of use, bounds included; false for an
    // unlisted code and for a point that does not convert to WGS 84.
    bool EPSGBoundings_ValidatePoint(double AX, double AY, int aepsg);
    // The same against the polygons of the areas of use: true at the first polygon of the code that holds the point.
    bool EPSGBoundings_ValidatePointInPolygon(double AX, double AY, int aepsg);

private:
    // The transformation between the systems of the codes, made once per pair; none when there is none.
    std::shared_ptr<TGisCoordinateTransformation> Transformation(int ASourceEPSG, int ADestEPSG);
    // Moves the OGR geometry between the systems in place; false when a code is 0 or a vertex does not convert.
    bool MoveGeometry(void* AGeometry, int ASourceEPSG, int ADestEPSG);
    bool CoordConvert(bool A3D, int ASourceEPSG, int ADestEPSG, double AX, double AY, double AZ, double& OutX,
                      double& OutY, double& OutZ);
    // The point in WGS 84 (4326); false when it does not convert.
    bool ToWGS84(int AEPSGCode, double& AX, double& AY);

    // The systems of the source codes (none for an unknown code), and the transformations by pair of codes.
    std::map<int, std::shared_ptr<const TGisCoordinateSystem>> FSourceSystems;
    std::map<std::pair<int, int>, std::shared_ptr<TGisCoordinateTransformation>> FTransformations;
    std::shared_ptr<const QHash<int, TEPSGBoundingExtent>> FEPSGBoundings;
    std::shared_ptr<const TEPSGPolygons> FEPSGPolygons;
};

// A field definition per field of the layer, in its order: texts with their width (254 when they have none),
// numbers and booleans as integers, floats as doubles, dates as dates.
void AddLayerFieldDefs(const TGIS_LayerVector& ALayer, TQClass_FieldDefs& ADefs);

// The record's non-empty values in the shape's fields of the same names, each in its own kind (text, integer,
// double, date); fields the shape lacks and values it refuses are passed over.
void CopyRecordValuesToShape(const TQClass_FieldDefs& ADefs, TQClass_Record& ARecord, TGIS_Shape& AShape);

// CoordConvertGeometry and WKTPointToPointF of a converter made for the call.
QString ConvertGeometryWKT(const QString& AWKTString, int ASourceEPSG, int ADestEPSG);
QPointF WKTPointToPointF(const QString& AWKTPoint);

// The layer of a GIS file: its vector layer, or its grid when it has no vector layer. A missing file raises 3692.
std::unique_ptr<TGIS_Layer> OpenGisFile(const QString& AFileName);

// The file filter of an export format code (1105 KML, 1145 TIF, 1152 shape file, 1153 GML, 1154 MIF, 1156 JSON);
// empty for another code.
QString ExportMapLayerFilter(int AFormatCode);
// Writes the layer into the file, whose extension chooses the format (shp, kml, gml, mif, tab, json, geojson, gpkg
// for vector layers; tif for pixel layers), in the system of AEPSG (0: the layer's own). Without a file name the save
// dialog (history key "ExportMapLayer") asks with the filter of the format code; no filter or a cancelled dialog
// gives false and writes nothing. The files are written into a temporary folder beside the target and moved over the
// previous ones only when complete; a failure raises and leaves the previous files as they were. A side file of the
// name plus ".fld" is deleted.
bool ExportMapLayer(const TGIS_Layer& ALayer, int AFormatCode, QString& AFileName, int AEPSG);
// The layer definition of a layer of the SQLite cache: LAYER = "L_" and the id, STORAGE = "native", DIALECT =
// "SQLITE", SQLITE = the database file, Logging = "FALSE", ENGINEOPTIONS = "16", one "Key=Value" line each.
QString SQLiteLayerDefinition(int ALayerId, const QString& ASQLiteFileName);
// Writes every shape of a vector layer with its fields and system into the SQLite file as the layer "L_" + id
// (QDO_WriteGisLayerSQLite), replacing one of that id; ABusy receives the number of shapes written. False for a
// layer that is not a vector layer; a failure of the database raises.
bool ExportLayerToSQLite(int ALayerId, const TGIS_Layer& ALayer, const QString& ASQLiteFileName,
                         const std::function<void(qint64 Count)>& ABusy = {});
// The vector layer that a definition of SQLiteLayerDefinition names, read from its file, with the definition as its
// parameter list; none when the file holds no such layer. The shapes keep the ids they were written with.
std::unique_ptr<TGIS_LayerVector> OpenSQLiteLayer(const QString& ALayerDefinition);

// The layer definition of the default tile service: a tile-service configuration's ServiceConfigString after
// InitOSMDefaults.
QString GetDefaultTilePath();

// Every field named with dots takes the part after the last dot as its name ("LOC.PRJ.NAME" becomes "NAME").
void StripFieldNamePrefixes(TGIS_LayerVector& ALayer);

// Reads the text of the resource "EPSGBoundings" (its first entry): comma-separated lines of code, southern and
// northern latitude, western and eastern longitude; lines whose first value is not an integer are skipped, the first
// line of a code wins, a value that is not a number is NaN. A byte-order mark is skipped.
QHash<int, TEPSGBoundingExtent> ReadEPSGBoundings(const QByteArray& AText);

} // namespace quarvo
