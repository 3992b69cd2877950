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

#include <QByteArray>
#include <QHash>
#include <QtGlobal>

#include <map>
#include <memory>
#include <utility>

namespace quarvo {

class TGisCoordinateSystem;
class TGisCoordinateTransformation;
struct TEPSGPolygons;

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

// Reads the text of the resource "EPSGBoundings" (its first entry): comma-separated lines of code, southern and
// northern latitude, western and eastern longitude; lines whose first value is not an integer are skipped, the first
// line of a code wins, a value that is not a number is NaN. A byte-order mark is skipped.
QHash<int, TEPSGBoundingExtent> ReadEPSGBoundings(const QByteArray& AText);

} // namespace quarvo
