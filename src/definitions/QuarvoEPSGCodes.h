// The EPSG codes of the coordinate reference systems that the PROJ database of this installation knows. The
// dictionary registration checks the codes of an EPSG dictionary against them; points are converted between them.
#pragma once

#include <QList>
#include <QString>

#include <memory>

namespace quarvo {

// Appends the EPSG codes of the geographic systems (2D, then 3D), then of the projected systems, each group by
// ascending code; deprecated systems are left out. A PROJ database that cannot be opened or read raises: an empty
// answer would make every code of an EPSG dictionary look unknown.
void ListEPSGCodes(QList<int>& ACodes);

struct TEPSGSystemName {
    int EPSGCode = 0;
    QString Name;
};
// The same systems in the same order, each with its name.
void ListEPSGSystems(QList<TEPSGSystemName>& ASystems);

// The point (x: easting or longitude, y: northing or latitude) converted from the system of one EPSG code into that
// of another. Equal codes give the point unchanged without PROJ. A code of 0, a code that PROJ does not know, or a
// point outside what the conversion takes leaves the outputs as they were and answers false. A PROJ that cannot be
// opened raises.
bool ConvertCoordinate2D(int ASourceEPSG, int ADestEPSG, double AX, double AY, double& AOutX, double& AOutY);

// A coordinate reference system of an EPSG code: its name and the extent in which it is valid, in its own
// coordinates (x: easting or longitude, y: northing or latitude).
struct TCoordinateSystem {
    int EPSGCode = 0;
    QString Name;
    // The placeholder of a code that PROJ does not know: its name is "EPSG:" and the code, and it has no extent.
    bool Unknown = false;
    // False when PROJ gives no area of use for the system.
    bool HasExtent = false;
    double XMin = 0;
    double YMin = 0;
    double XMax = 0;
    double YMax = 0;
};

// The system of the code, or the placeholder for a code that PROJ does not know; none for code 0. A PROJ that cannot
// be opened raises.
std::unique_ptr<TCoordinateSystem> GetCoordinateSystemByEPSG(int AEPSGCode);

} // namespace quarvo
