// The map look-ups that the geothermal evaluation needs: the value of an attribute of a GIS file at a point and the
// elevation of a terrain model at a point. The map model fills these at start-up; while one is empty its look-up
// fails, as a look-up of a point outside the file does.
#pragma once

#include <QString>
#include <QVariant>

#include <functional>

namespace quarvo {

// True with the attribute's value at X, Y (coordinates in ASourceEPSG; 0 for the file's own system).
using TGISFieldValueAtPoint = std::function<bool(double X, double Y, const QString& AGISFile,
                                                 const QString& AFieldName, int ASourceEPSG, QVariant& AValue)>;
// True with the terrain model's elevation at X, Y.
using TTerrainElevationAtPoint =
    std::function<bool(double X, double Y, const QString& ADGMFile, double& AElevation)>;

inline TGISFieldValueAtPoint GISFieldValueAtPoint;
inline TTerrainElevationAtPoint TerrainElevationAtPoint;

} // namespace quarvo
