// Coordinate reference systems of the GIS kernel, on PROJ: a system of an EPSG code or of a WKT text (a *.PRJ file),
// with its friendly name and unit symbol, and the transformations between two systems. Every transformation takes
// and gives X = easting or longitude and Y = northing or latitude, whatever order the system's authority defines.
//
// Systems of EPSG codes and transformations are made once each and kept for the rest of the process: a run converts
// many points between the same systems. A transformation from or to a system of a WKT text (or that system's
// geographic system) is looked for only among the direct operations of PROJ's database, with no intermediate system
// and no grid that is not installed: a damaged or unusual definition cannot make the search run long. Every function may be called from any thread. A PROJ that cannot be opened
// raises the program's exception; everything else answers none or false.
#pragma once

#include <QString>

#include <memory>

struct PJconsts; // PROJ's object (PJ)

namespace quarvo {

class TGisCoordinateSystem : public std::enable_shared_from_this<TGisCoordinateSystem> {
public:
    // PROJ's system of the EPSG code; none for a code that PROJ does not know (or 0).
    static std::shared_ptr<const TGisCoordinateSystem> FromEPSG(int AEPSGCode);
    // The system a WKT text declares (WKT 1 in the GDAL or ESRI dialect, or WKT 2); none when the text does not
    // describe a coordinate reference system.
    static std::shared_ptr<const TGisCoordinateSystem> FromWKT(const QString& AWKT);

    ~TGisCoordinateSystem();
    TGisCoordinateSystem(const TGisCoordinateSystem&) = delete;
    TGisCoordinateSystem& operator=(const TGisCoordinateSystem&) = delete;

    // The EPSG code: the one it was made for, or the EPSG identifier of a WKT text's system; 0 when it has none.
    int EPSGCode() const { return FEPSGCode; }
    const QString& FriendlyName() const { return FFriendlyName; }
    // The symbol of the unit of its first axis ("m", "°", "ftUS", ...) for projected and geographic systems; empty
    // for other kinds.
    const QString& UnitSymbol() const { return FUnitSymbol; }
    bool IsProjected() const { return FProjected; }
    bool IsGeographic() const { return FGeographic; }
    // The area of use in degrees of WGS 84 (a west above the east crosses the antimeridian); false when the system
    // declares none.
    bool AreaOfUse(double& AWest, double& ASouth, double& AEast, double& ANorth) const;
    // The area of use carried into the system's own coordinates along its edges, so that the extent holds the whole
    // curved outline; false without an area of use or when it does not convert.
    bool Extent(double& AXMin, double& AYMin, double& AXMax, double& AYMax) const;

    // The system's own geographic system (its datum's longitude and latitude; a geographic system is its own);
    // none for a system without a datum. Made once per system.
    std::shared_ptr<const TGisCoordinateSystem> GeographicSystem() const;

    // The system as a WKT 1 text in the GDAL dialect (with its EPSG identifier when it has one); empty when PROJ
    // cannot write it in that form.
    QString WKT() const;

    // A number that no other system of the process carries (the key of the transformation cache).
    quint64 Id() const { return FId; }

private:
    TGisCoordinateSystem(PJconsts* ACrs, int AEPSGCode, bool AFromText);
    friend class TGisCoordinateTransformation;

    PJconsts* FCrs = nullptr;
    quint64 FId = 0;
    int FEPSGCode = 0;
    QString FFriendlyName;
    QString FUnitSymbol;
    bool FProjected = false;
    bool FGeographic = false;
    bool FFromText = false; // made from a WKT text, or the geographic system of such a system
};

// The transformation between two systems, made once per pair and kept for the rest of the process.
class TGisCoordinateTransformation {
public:
    // None when PROJ cannot join the systems.
    static std::shared_ptr<TGisCoordinateTransformation> Between(const TGisCoordinateSystem& ASource,
                                                                 const TGisCoordinateSystem& ADest);
    ~TGisCoordinateTransformation();
    TGisCoordinateTransformation(const TGisCoordinateTransformation&) = delete;
    TGisCoordinateTransformation& operator=(const TGisCoordinateTransformation&) = delete;

    // The point converted in place; AZ may be null (a height of 0 is used). False, with the point as it was, when
    // the point lies outside what the transformation takes.
    bool Transform(double& AX, double& AY, double* AZ = nullptr) const;
    // The arrays (each of ACount values; AZ may be null) converted in place in one call; a point that does not
    // convert becomes infinite (HUGE_VAL). Answers the number of points that converted.
    std::size_t TransformArrays(double* AX, double* AY, double* AZ, std::size_t ACount) const;

private:
    explicit TGisCoordinateTransformation(PJconsts* ATransformation) : FTransformation(ATransformation) {}
    friend class TGisCoordinateSystem;
    PJconsts* FTransformation = nullptr;
};

} // namespace quarvo
