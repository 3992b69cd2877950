// The numerical methods of the interpolation generator, on arrays of points: inverse distance weighting through
// GDAL's grid function, and ordinary kriging, thin-plate splines and a Gaussian heat map on Eigen. Kriging and
// splines solve a small system for each cell over the nearest points (a moving neighbourhood): a global system of
// 10,000 points would be a dense solve of 10,001 unknowns. Cells are computed in parallel.
//
// Every method fills AValues with Columns × Rows values, row 0 at the top (the largest Y), cell centres at
// XMin + (c + 0.5) · width and YMax − (r + 0.5) · height. It answers false when AProgress answered false (the values
// are then incomplete). No points, a grid without cells or a refusal of GDAL raise the program's error.
#pragma once

#include "map/kernel/TGIS_Extent.h"

#include <QtGlobal>

#include <functional>
#include <vector>

namespace quarvo {

struct TInterpolationPoints {
    std::vector<double> X, Y, Z;
    std::size_t Size() const { return X.size(); }
};

struct TInterpolationGrid {
    TGIS_Extent Extent;
    int Columns = 0;
    int Rows = 0;
};

// The models of the semivariance: the ordinals of the stored setting.
enum class TSemivarianceModel : quint8 { Exponential, Gaussian, Spherical, Circular, Linear, PowerLaw };

// Completion from 0 to 1; false stops the work.
using TInterpolationProgress = std::function<bool(double AComplete)>;

bool InterpolateIDW(const TInterpolationPoints& APoints, const TInterpolationGrid& AGrid, double APower,
                    std::vector<float>& AValues, const TInterpolationProgress& AProgress);
// Ordinary kriging over the 16 nearest points with the model's default parameters: no nugget, the sill the
// variance of the values, the range a third of the diagonal of the points' extent.
bool InterpolateKriging(const TInterpolationPoints& APoints, const TInterpolationGrid& AGrid, TSemivarianceModel AModel,
                        std::vector<float>& AValues, const TInterpolationProgress& AProgress);
// Thin-plate splines over the 24 nearest points; the tension is added to the diagonal of the system.
bool InterpolateSplines(const TInterpolationPoints& APoints, const TInterpolationGrid& AGrid, double ATension,
                        std::vector<float>& AValues, const TInterpolationProgress& AProgress);
// The radius of influence for a heat map of the points over the grid: the mean spacing of the points over their
// extent, at least two cells.
double EstimateHeatmapRadius(const TInterpolationPoints& APoints, const TGIS_Extent& APointsExtent,
                             const TInterpolationGrid& AGrid);
// The sum over the points within the radius of a Gaussian of the distance (sigma a third of the radius), weighted
// by the values (AUseValues) or by 1.
bool GaussianHeatmap(const TInterpolationPoints& APoints, const TInterpolationGrid& AGrid, double ARadius,
                     bool AUseValues, std::vector<float>& AValues, const TInterpolationProgress& AProgress);

// The semivariance of the model at the distance.
double Semivariance(TSemivarianceModel AModel, double ADistance, double ASill, double ARange);

} // namespace quarvo
