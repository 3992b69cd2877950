// The EPSG codes of the coordinate reference systems that the PROJ database of this installation knows, and the
// systems that WKT projection files (*.PRJ) of the configuration folder declare. The dictionary registration checks
// the codes of an EPSG dictionary against them; points are converted between them.
//
// The *.PRJ files of a configuration folder are read once, when a code that PROJ does not know or the list of them
// is first asked for; files that cannot be read or describe no system are skipped.
#pragma once

#include <QList>
#include <QString>

#include <memory>

namespace quarvo {

class TGisCoordinateSystem;

// Appends the EPSG codes of the geographic systems (2D, then 3D), then of the projected systems, each group by
// ascending code; deprecated systems are left out. A PROJ database that cannot be opened or read raises: an empty
// answer would make every code of an EPSG dictionary look unknown.
void ListEPSGCodes(QList<int>& ACodes);

enum class TEPSGSystemKind : quint8 { Geographic, Projected };

struct TEPSGSystemName {
    int EPSGCode = 0;
    QString Name;
    TEPSGSystemKind Kind = TEPSGSystemKind::Geographic;
};
// The same systems in the same order, each with its name and kind.
void ListEPSGSystems(QList<TEPSGSystemName>& ASystems);

// The point (x: easting or longitude, y: northing or latitude) converted from the system of one EPSG code into that
// of another (either may be a system of a *.PRJ file). Equal codes give the point unchanged without PROJ. A code of
// 0, an unknown code, or a point outside what the conversion takes leaves the outputs as they were and answers
// false. A PROJ that cannot be opened raises.
bool ConvertCoordinate2D(int ASourceEPSG, int ADestEPSG, double AX, double AY, double& AOutX, double& AOutY);

// A coordinate reference system of an EPSG code: its name and the extent in which it is valid, in its own
// coordinates (x: easting or longitude, y: northing or latitude).
struct TCoordinateSystem {
    int EPSGCode = 0;
    // The friendly name.
    QString Name;
    // The symbol of its unit ("m", "\u00B0"); empty for a system that is neither projected nor geographic.
    QString UnitSymbol;
    // The kernel's system; none for the placeholder of an unknown code.
    std::shared_ptr<const TGisCoordinateSystem> System;
    // The placeholder of a code that PROJ does not know: its name is "EPSG:" and the code, and it has no extent.
    bool Unknown = false;
    // False when PROJ gives no area of use for the system.
    bool HasExtent = false;
    double XMin = 0;
    double YMin = 0;
    double XMax = 0;
    double YMax = 0;
};

// The system of the code: PROJ's; for a code that PROJ does not know, the first *.PRJ file of the configuration
// folder (by name, without sub-folders) whose system carries that EPSG code; else the placeholder of an unknown code.
// None for code 0. A PROJ that cannot be opened raises.
std::unique_ptr<TCoordinateSystem> GetCoordinateSystemByEPSG(int AEPSGCode);

// The kernel's system of the code, found as GetCoordinateSystemByEPSG finds it; none for 0 and for an unknown code.
std::shared_ptr<const TGisCoordinateSystem> GetGisCoordinateSystemByEPSG(int AEPSGCode);

// Appends one entry per *.PRJ file of the configuration folder that describes a system, by file name: its friendly
// name, code (0 when the file names none) and system. Nothing when there is no configuration folder.
void ListPRJCoordinateSystems(QList<TCoordinateSystem>& AList);

// The unit symbol of the system of the code (GetCoordinateSystemByEPSG); empty for 0, an unknown code and systems
// that are neither projected nor geographic.
QString GetCoordinateSystemUnitSymbol(int AEPSGCode);

// True when both codes are set (not 0) and differ.
bool CoordinateSystemsDiffer(int AEPSGCodeA, int AEPSGCodeB);

// Forgets the *.PRJ files read so far: the next question reads the configuration folder again.
void ForgetPRJCoordinateSystems();

} // namespace quarvo
