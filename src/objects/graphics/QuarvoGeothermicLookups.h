// The map look-ups that the geothermal evaluation needs: the value of an attribute of a GIS file at a point and the
// elevation of a terrain model at a point. The map model fills these at start-up; while one is empty its look-up
// fails, as a look-up of a point outside the file does.
#pragma once

#include "queries/QuarvoQueryHooks.h"

#include <QString>
#include <QVariant>

#include <functional>

namespace quarvo {

// The attribute of a GIS file at a point is the query hooks' GISFieldValueAtPoint slot (queries/QuarvoQueryHooks.h).
// True with the terrain model's elevation at X, Y.
using TTerrainElevationAtPoint =
    std::function<bool(double X, double Y, const QString& ADGMFile, double& AElevation)>;

inline TTerrainElevationAtPoint TerrainElevationAtPoint;

} // namespace quarvo
