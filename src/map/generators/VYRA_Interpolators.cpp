/*
 * Fills a float grid from scattered points, row by row with the first row at the top edge of the
 * extent, or adds the points up to a heat map. Kriging and splines each hand a builder and an
 * evaluator of a linear system to SolveByNeighbourhood, which picks the nearest points of a cell
 * through TPointIndex and spreads the rows over threads with ForEachRow. The heat map uses
 * ForEachRow directly, and inverse distance weighting leaves the work to GDAL. Bad input throws
 * before any output is written; a progress callback that returns false makes the function return
 * false.
 */
#include "map/generators/VYRA_Interpolators.h"

#include "base/EQuarvoError.h"
#include "map/kernel/QuarvoGisKernel.h"

#include <Eigen/Dense>

#include <gdal_alg.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <thread>

namespace quarvo {

namespace {

void CheckInput(const TInterpolationPoints& APoints, const TInterpolationGrid& AGrid) {
    if (APoints.Size() == 0 || APoints.Y.size() != APoints.Size() || APoints.Z.size() != APoints.Size())
        throw EQuarvoError::CreateStr(QStringLiteral("no points to interpolate"));
    // The negated comparisons also refuse a NaN width or height, which a test for <= 0 would let
    // through.
    if (AGrid.Columns < 1 || AGrid.Rows < 1 || !(AGrid.Extent.Width() > 0) || !(AGrid.Extent.Height() > 0))
        throw EQuarvoError::CreateStr(QStringLiteral("grid %1 x %2").arg(AGrid.Columns).arg(AGrid.Rows));
}

// The X of the column's centre: over an extent from 0 to 100 with 10 columns, column 0 lies at 5
// and column 9 at 95.
double CellX(const TInterpolationGrid& AGrid, int AColumn) {
    return AGrid.Extent.XMin + (AColumn + 0.5) * AGrid.Extent.Width() / AGrid.Columns;
}

// Rows count downwards from YMax: with YMax 100, height 100 and 10 rows, row 0 lies at 95.
double CellY(const TInterpolationGrid& AGrid, int ARow) {
    return AGrid.Extent.YMax - (ARow + 0.5) * AGrid.Extent.Height() / AGrid.Rows;
}

// The points in square buckets, for the nearest points of a position.
class TPointIndex {
public:
    // Sorts the point indexes by bucket in two passes, counting first and placing second. It needs
    // at least one point, since the extremes are dereferenced, and it keeps a reference, so the
    // points must outlive the index.
    explicit TPointIndex(const TInterpolationPoints& APoints) : FPoints(APoints) {
        const auto [XMin, XMax] = std::minmax_element(APoints.X.begin(), APoints.X.end());
        const auto [YMin, YMax] = std::minmax_element(APoints.Y.begin(), APoints.Y.end());
        FX0 = *XMin;
        FY0 = *YMin;
        // The lower bound keeps the bucket size above zero when the points share one position or
        // lie on an axis-parallel line.
        const double W = std::max(*XMax - *XMin, 1e-9), H = std::max(*YMax - *YMin, 1e-9);
        // about two points a bucket
        FSize = std::max(std::sqrt(W * H * 2 / double(APoints.Size())), std::max(W, H) / 1024);
        // 200 points over 100 x 100 give a bucket size of 10 and 11 x 11 buckets. The size is at
        // least 1/1024 of the longer side, which limits either axis to about 1025 buckets however
        // the points lie.
        FColumns = std::max(1, int(W / FSize) + 1);
        FRows = std::max(1, int(H / FSize) + 1);
        FStart.assign(size_t(FColumns) * size_t(FRows) + 1, 0);
        std::vector<int> Bucket(APoints.Size());
        for (size_t i = 0; i < APoints.Size(); ++i) {
            Bucket[i] = BucketOf(APoints.X[i], APoints.Y[i]);
            // Counted one place to the right, so that the running sum below turns the counts into
            // start positions.
            ++FStart[size_t(Bucket[i]) + 1];
        }
        // With points in buckets 0, 2 and 2 of three, the counts 0, 1, 0, 2 become 0, 1, 1, 3:
        // bucket 1 is empty and bucket 2 owns items 1 and 2.
        for (size_t b = 1; b < FStart.size(); ++b) FStart[b] += FStart[b - 1];
        FItems.resize(APoints.Size());
        // A copy of the starts serves as write positions, because FStart itself must stay intact
        // for the searches.
        std::vector<int> Fill(FStart.begin(), FStart.end() - 1);
        for (size_t i = 0; i < APoints.Size(); ++i) FItems[size_t(Fill[size_t(Bucket[i])]++)] = int(i);
    }

    // The indexes of the K nearest points, nearest first (ties by index).
    void Nearest(double AX, double AY, int AK, std::vector<int>& AResult,
                 std::vector<std::pair<double, int>>& AWork) const {
        // With fewer points than asked for, the result holds all of them; callers must take the
        // count from the result.
        const int K = std::min<int>(AK, int(FPoints.Size()));
        // A position outside the points' bounds starts from the border bucket next to it.
        const int BX = std::clamp(int((AX - FX0) / FSize), 0, FColumns - 1);
        const int BY = std::clamp(int((AY - FY0) / FSize), 0, FRows - 1);
        AWork.clear();
        // Visits square rings of buckets around the start until no unvisited point can be nearer
        // than the K-th found so far.
        for (int R = 0;; ++R) {
            const int X0 = BX - R, X1 = BX + R, Y0 = BY - R, Y1 = BY + R;
            for (int y = std::max(Y0, 0); y <= std::min(Y1, FRows - 1); ++y)
                for (int x = std::max(X0, 0); x <= std::min(X1, FColumns - 1); ++x) {
                    if (x != X0 && x != X1 && y != Y0 && y != Y1) continue; // the ring only
                    const size_t b = size_t(y) * size_t(FColumns) + size_t(x);
                    for (int j = FStart[b]; j < FStart[b + 1]; ++j) {
                        const int i = FItems[size_t(j)];
                        const double dx = FPoints.X[size_t(i)] - AX, dy = FPoints.Y[size_t(i)] - AY;
                        AWork.emplace_back(dx * dx + dy * dy, i);
                    }
                }
            const bool All = X0 <= 0 && Y0 <= 0 && X1 >= FColumns - 1 && Y1 >= FRows - 1;
            if (int(AWork.size()) >= K) {
                // Only the K-th smallest distance is needed for the test, so a partial ordering is
                // enough here; the full sort waits until the loop ends.
                std::nth_element(AWork.begin(), AWork.begin() + (K - 1), AWork.end());
                // every point outside the visited block lies farther than the block's nearest edge
                const double Left = FX0 + X0 * FSize, Right = FX0 + (X1 + 1) * FSize;
                const double Bottom = FY0 + Y0 * FSize, Top = FY0 + (Y1 + 1) * FSize;
                // With buckets of 10 and the position in the middle of one, Edge is 5 after ring 0
                // and 15 after ring 1, so a K-th point at distance 12 is settled only after ring
                // 1. Edge is negative while the position lies outside the visited block, hence the
                // test for > 0 before squaring it.
                const double Edge = std::min({AX - Left, Right - AX, AY - Bottom, Top - AY});
                if (All || (Edge > 0 && AWork[size_t(K - 1)].first <= Edge * Edge)) break;
            } else if (All) {
                break;
            }
        }
        std::sort(AWork.begin(), AWork.end());
        AResult.clear();
        for (int i = 0; i < K; ++i) AResult.push_back(AWork[size_t(i)].second);
    }

private:
    // Must use the same origin, size and clamping as Nearest, or the rings would look in the wrong
    // buckets. Buckets are numbered row by row.
    int BucketOf(double AX, double AY) const {
        const int X = std::clamp(int((AX - FX0) / FSize), 0, FColumns - 1);
        const int Y = std::clamp(int((AY - FY0) / FSize), 0, FRows - 1);
        return Y * FColumns + X;
    }

    const TInterpolationPoints& FPoints;
    double FX0 = 0, FY0 = 0, FSize = 1;
    int FColumns = 1, FRows = 1;
    // One entry more than there are buckets: bucket b owns FItems from FStart[b] up to, not
    // including, FStart[b + 1].
    std::vector<int> FStart;
    std::vector<int> FItems;
};

// Runs ARow for every row, spread over the processors; the calling thread reports the progress. False when stopped.
bool ForEachRow(int ARows, const TInterpolationProgress& AProgress, const std::function<void(int ARow)>& ARow) {
    // Fetching and raising Next is one atomic step, so a row goes to exactly one thread. ARow runs
    // on several threads at once and must write nothing that another row touches.
    std::atomic<int> Next{0}, Done{0};
    std::atomic<bool> Stop{false};
    auto Work = [&] {
        for (int Row = Next++; Row < ARows && !Stop; Row = Next++) {
            ARow(Row);
            ++Done;
        }
    };
    // hardware_concurrency may return 0 when the number is unknown; the calling thread then does
    // all rows alone. With 8 processors, 7 helpers join it.
    const int Threads = std::clamp(int(std::thread::hardware_concurrency()), 1, 16);
    std::vector<std::thread> Helpers;
    for (int i = 1; i < Threads; ++i) Helpers.emplace_back(Work);
    for (int Row = Next++; Row < ARows && !Stop; Row = Next++) {
        ARow(Row);
        ++Done;
        // Only the calling thread invokes the callback, so it need not be thread-safe. After a
        // stop, rows already begun are finished and no further ones start.
        if (AProgress && !AProgress(double(Done) / ARows)) Stop = true;
    }
    // The helpers use the local counters by reference and must end before this function returns.
    for (std::thread& Helper : Helpers) Helper.join();
    // The calling thread's last report may come while helpers are still working, so completion is
    // reported separately. A refusal here still counts as stopped.
    if (!Stop && AProgress && !AProgress(1.0)) Stop = true;
    return !Stop;
}

// A system per neighbourhood: a cell whose nearest points are those of the cell before reuses its factorisation.
template <class Build, class Evaluate>
bool SolveByNeighbourhood(const TInterpolationPoints& APoints, const TInterpolationGrid& AGrid, int AK,
                          std::vector<float>& AValues, const TInterpolationProgress& AProgress, Build ABuild,
                          Evaluate AEvaluate) {
    CheckInput(APoints, AGrid);
    AValues.assign(size_t(AGrid.Columns) * size_t(AGrid.Rows), float(0));
    const TPointIndex Index(APoints);
    return ForEachRow(AGrid.Rows, AProgress, [&](int Row) {
        // The factorisation and work vectors belong to one row, so threads share only the points
        // and the index, which they read. Last starts empty, so the first cell of a row builds its
        // system.
        std::vector<int> Near, Last;
        std::vector<std::pair<double, int>> Work;
        Eigen::PartialPivLU<Eigen::MatrixXd> LU;
        Eigen::VectorXd Rhs;
        for (int Column = 0; Column < AGrid.Columns; ++Column) {
            const double X = CellX(AGrid, Column), Y = CellY(AGrid, Row);
            Index.Nearest(X, Y, AK, Near, Work);
            // Sorted by index, the neighbours 7, 3, 5 and 3, 7, 5 give the same key. The evaluator
            // must get this key and not Near, because the rows of the factorised matrix follow its
            // order.
            std::vector<int> Key = Near;
            std::sort(Key.begin(), Key.end());
            if (Key != Last) {
                LU.compute(ABuild(Key));
                Last = Key;
            }
            AValues[size_t(Row) * size_t(AGrid.Columns) + size_t(Column)] = float(AEvaluate(Key, LU, X, Y, Rhs));
        }
    });
}

} // namespace

// Distance counts as a share of the range, which must not be 0. Exponential and Gaussian reach
// about 95 % of the sill at the range (1 - e^-3); spherical and circular reach it exactly and stay
// there.
double Semivariance(TSemivarianceModel AModel, double ADistance, double ASill, double ARange) {
    const double H = ADistance / ARange;
    switch (AModel) {
    case TSemivarianceModel::Exponential:
        return ASill * (1 - std::exp(-3 * H));
    case TSemivarianceModel::Gaussian:
        return ASill * (1 - std::exp(-3 * H * H));
    case TSemivarianceModel::Spherical:
        return H < 1 ? ASill * (1.5 * H - 0.5 * H * H * H) : ASill;
    case TSemivarianceModel::Circular:
        // The test for H < 1 also keeps acos and the square root within their domain.
        return H < 1 ? ASill * (1 - 2 / std::numbers::pi * (std::acos(H) - H * std::sqrt(1 - H * H))) : ASill;
    case TSemivarianceModel::Linear:
        // Linear and power law have no ceiling: at twice the range they give 2 and about 2.83
        // times the sill.
        return ASill * H;
    case TSemivarianceModel::PowerLaw:
        return ASill * std::pow(H, 1.5);
    }
    return 0;
}

bool InterpolateIDW(const TInterpolationPoints& APoints, const TInterpolationGrid& AGrid, double APower,
                    std::vector<float>& AValues, const TInterpolationProgress& AProgress) {
    CheckInput(APoints, AGrid);
    GisKernelStart();
    ClearGisErrors();
    GDALGridInverseDistanceToAPowerOptions Options{};
    Options.nSizeOfStructure = sizeof(Options);
    Options.dfPower = APower;
    Options.dfAnisotropyRatio = 1;
    Options.dfNoDataValue = 0;
    std::vector<float> BottomUp(size_t(AGrid.Columns) * size_t(AGrid.Rows));
    // Carries the callback through GDAL's untyped argument and remembers a stop, which GDAL's
    // result alone does not tell apart from a failure.
    struct TArgument {
        const TInterpolationProgress* Progress;
        bool Stopped = false;
    } Argument{&AProgress};
    auto Progress = [](double AComplete, const char*, void* AArgument) -> int {
        auto* A = static_cast<TArgument*>(AArgument);
        if (*A->Progress && !(*A->Progress)(AComplete)) A->Stopped = true;
        return A->Stopped ? 0 : 1;
    };
    // GDAL computes exponent 2 (without smoothing or radius) in single precision, which cannot hold map coordinates
    // of millions of metres: it gets the positions from the grid's corner, which leaves the distances as they are
    std::vector<double> X(APoints.X.size()), Y(APoints.Y.size());
    // Single precision steps by 0.5 at 4500120, while the shifted 120 keeps its fractions. The
    // extent passed to GDAL starts at 0 for the same reason.
    for (size_t i = 0; i < X.size(); ++i) X[i] = APoints.X[i] - AGrid.Extent.XMin;
    for (size_t i = 0; i < Y.size(); ++i) Y[i] = APoints.Y[i] - AGrid.Extent.YMin;
    const CPLErr Result =
        GDALGridCreate(GGA_InverseDistanceToAPower, &Options, GUInt32(APoints.Size()), X.data(), Y.data(),
                       APoints.Z.data(), 0, AGrid.Extent.Width(), 0, AGrid.Extent.Height(), GUInt32(AGrid.Columns),
                       GUInt32(AGrid.Rows), GDT_Float32, BottomUp.data(), Progress, &Argument);
    // Must come before the test of the result, or a stop by the user would be raised as an error.
    // AValues is still untouched at this point.
    if (Argument.Stopped) return false;
    if (Result != CE_None) RaiseGisError(QStringLiteral("GDALGridCreate"));
    // GDAL's first line lies at the smallest Y
    AValues.resize(BottomUp.size());
    const size_t W = size_t(AGrid.Columns);
    // Turns the lines upside down: of three rows, output row 0 is GDAL's row 2.
    for (int Row = 0; Row < AGrid.Rows; ++Row)
        std::copy_n(BottomUp.begin() + std::ptrdiff_t(size_t(AGrid.Rows - 1 - Row) * W), W,
                    AValues.begin() + std::ptrdiff_t(size_t(Row) * W));
    return true;
}

bool InterpolateKriging(const TInterpolationPoints& APoints, const TInterpolationGrid& AGrid, TSemivarianceModel AModel,
                        std::vector<float>& AValues, const TInterpolationProgress& AProgress) {
    CheckInput(APoints, AGrid);
    const size_t N = APoints.Size();
    double Mean = 0;
    for (double Z : APoints.Z) Mean += Z / double(N);
    double Variance = 0;
    for (double Z : APoints.Z) Variance += (Z - Mean) * (Z - Mean) / double(N);
    // Equal values have no variance, and a sill of 0 would make the semivariances all zero. Any
    // positive sill does, since a common factor leaves the weights unchanged.
    const double Sill = Variance > 0 ? Variance : 1;
    const auto [XMin, XMax] = std::minmax_element(APoints.X.begin(), APoints.X.end());
    const auto [YMin, YMax] = std::minmax_element(APoints.Y.begin(), APoints.Y.end());
    const double Diagonal = std::hypot(*XMax - *XMin, *YMax - *YMin);
    // A third of the diagonal of the points' bounds; 1 when all points share one position, to
    // avoid dividing by zero.
    const double Range = Diagonal > 0 ? Diagonal / 3 : 1;
    auto Gamma = [&](double DX, double DY) { return Semivariance(AModel, std::hypot(DX, DY), Sill, Range); };
    auto Build = [&](const std::vector<int>& Near) {
        const int K = int(Near.size());
        Eigen::MatrixXd A(K + 1, K + 1);
        for (int i = 0; i < K; ++i) {
            for (int j = 0; j < K; ++j)
                A(i, j) = Gamma(APoints.X[size_t(Near[size_t(i)])] - APoints.X[size_t(Near[size_t(j)])],
                                APoints.Y[size_t(Near[size_t(i)])] - APoints.Y[size_t(Near[size_t(j)])]);
            // a tiny nugget keeps the smooth models' systems regular
            A(i, i) = Sill * 1e-12;
            // The border of ones, with the 1 at the end of the right-hand side, forces the weights
            // to add up to 1, so equal values are reproduced.
            A(i, K) = A(K, i) = 1;
        }
        A(K, K) = 0;
        return A;
    };
    auto Evaluate = [&](const std::vector<int>& Near, const Eigen::PartialPivLU<Eigen::MatrixXd>& LU, double X,
                        double Y, Eigen::VectorXd& Rhs) {
        const int K = int(Near.size());
        Rhs.resize(K + 1);
        for (int i = 0; i < K; ++i) {
            const double DX = X - APoints.X[size_t(Near[size_t(i)])], DY = Y - APoints.Y[size_t(Near[size_t(i)])];
            // a data point on the cell centre is its value
            if (DX == 0 && DY == 0) return APoints.Z[size_t(Near[size_t(i)])];
            Rhs(i) = Gamma(DX, DY);
        }
        Rhs(K) = 1;
        const Eigen::VectorXd W = LU.solve(Rhs);
        double Value = 0;
        // The last unknown, W(K), is the multiplier of that condition and takes no part in the
        // value.
        for (int i = 0; i < K; ++i) Value += W(i) * APoints.Z[size_t(Near[size_t(i)])];
        // The LU solver does not report a singular system; it shows as a non-finite value,
        // replaced by the mean of all points.
        return std::isfinite(Value) ? Value : Mean;
    };
    return SolveByNeighbourhood(APoints, AGrid, 16, AValues, AProgress, Build, Evaluate);
}

bool InterpolateSplines(const TInterpolationPoints& APoints, const TInterpolationGrid& AGrid, double ATension,
                        std::vector<float>& AValues, const TInterpolationProgress& AProgress) {
    CheckInput(APoints, AGrid);
    // the basis in coordinates scaled by the extent, so that the systems stay well conditioned
    const auto [XMin, XMax] = std::minmax_element(APoints.X.begin(), APoints.X.end());
    const auto [YMin, YMax] = std::minmax_element(APoints.Y.begin(), APoints.Y.end());
    const double X0 = *XMin, Y0 = *YMin;
    // The lower bound avoids a division by zero when all points share one position.
    const double Scale = std::max({*XMax - *XMin, *YMax - *YMin, 1e-12});
    auto Phi = [](double DX, double DY) {
        const double R2 = DX * DX + DY * DY;
        // This is r² ln r written with r², which saves the square root. At r = 0 the limit 0 is
        // returned, as the logarithm would give NaN.
        return R2 > 0 ? 0.5 * R2 * std::log(R2) : 0.0;
    };
    auto PX = [&](int i) { return (APoints.X[size_t(i)] - X0) / Scale; };
    auto PY = [&](int i) { return (APoints.Y[size_t(i)] - Y0) / Scale; };
    auto Build = [&](const std::vector<int>& Near) {
        const int K = int(Near.size());
        Eigen::MatrixXd A = Eigen::MatrixXd::Zero(K + 3, K + 3);
        for (int i = 0; i < K; ++i) {
            for (int j = 0; j < K; ++j)
                A(i, j) = Phi(PX(Near[size_t(i)]) - PX(Near[size_t(j)]), PY(Near[size_t(i)]) - PY(Near[size_t(j)]));
            // With tension 0 the surface passes through the points; a larger value lets it deviate
            // from them.
            A(i, i) += ATension;
            // The last three columns add a plane to the surface, and the mirrored rows make the
            // coefficients sum to zero, alone and weighted by X and by Y. The lower right 3 x 3
            // block must stay zero.
            A(i, K) = A(K, i) = 1;
            A(i, K + 1) = A(K + 1, i) = PX(Near[size_t(i)]);
            A(i, K + 2) = A(K + 2, i) = PY(Near[size_t(i)]);
        }
        return A;
    };
    auto Evaluate = [&](const std::vector<int>& Near, const Eigen::PartialPivLU<Eigen::MatrixXd>& LU, double X,
                        double Y, Eigen::VectorXd& Rhs) {
        const int K = int(Near.size());
        Rhs = Eigen::VectorXd::Zero(K + 3);
        for (int i = 0; i < K; ++i) Rhs(i) = APoints.Z[size_t(Near[size_t(i)])];
        const double Mean = Rhs.head(K).mean();
        const Eigen::VectorXd C = LU.solve(Rhs);
        // The cell has to go through the same shift and scale as the points in the matrix.
        const double SX = (X - X0) / Scale, SY = (Y - Y0) / Scale;
        double Value = C(K) + C(K + 1) * SX + C(K + 2) * SY;
        for (int i = 0; i < K; ++i) Value += C(i) * Phi(SX - PX(Near[size_t(i)]), SY - PY(Near[size_t(i)]));
        // fewer than three points, or points on one line, leave no plane: their mean stands for them
        return std::isfinite(Value) ? Value : Mean;
    };
    return SolveByNeighbourhood(APoints, AGrid, 24, AValues, AProgress, Build, Evaluate);
}

double EstimateHeatmapRadius(const TInterpolationPoints& APoints, const TGIS_Extent& APointsExtent,
                             const TInterpolationGrid& AGrid) {
    const double Cell =
        std::max(AGrid.Extent.Width() / std::max(AGrid.Columns, 1), AGrid.Extent.Height() / std::max(AGrid.Rows, 1));
    // Taking at least one cell per side keeps the area above zero for a single point or points on
    // a line.
    const double Area = std::max(APointsExtent.Width(), Cell) * std::max(APointsExtent.Height(), Cell);
    const double Spacing = std::sqrt(Area / double(std::max<std::size_t>(APoints.Size(), 1)));
    // 100 points over 1000 x 1000 are about 100 apart: cells of 10 give radius 100, cells of 80
    // give 160.
    return std::max(Spacing, 2 * Cell);
}

bool GaussianHeatmap(const TInterpolationPoints& APoints, const TInterpolationGrid& AGrid, double ARadius,
                     bool AUseValues, std::vector<float>& AValues, const TInterpolationProgress& AProgress) {
    CheckInput(APoints, AGrid);
    if (!(ARadius > 0)) throw EQuarvoError::CreateStr(QStringLiteral("heat map radius %1").arg(ARadius));
    const double W = AGrid.Extent.Width() / AGrid.Columns, H = AGrid.Extent.Height() / AGrid.Rows;
    // At the rim, three sigmas out, a point still adds e^-4.5, about 1 % of its weight.
    const double Sigma = ARadius / 3;
    AValues.assign(size_t(AGrid.Columns) * size_t(AGrid.Rows), 0.0f);
    // per row: the points whose circle reaches it
    std::vector<std::vector<int>> RowPoints(size_t(AGrid.Rows));
    for (size_t i = 0; i < APoints.Size(); ++i) {
        // With YMax 100, row height 10, a point at Y 75 and radius 12, the circle reaches rows 1
        // to 3. A circle wholly above or below the grid gives R0 > R1 and enters no row.
        const int R0 = std::max(0, int(std::floor((AGrid.Extent.YMax - APoints.Y[i] - ARadius) / H)));
        const int R1 = std::min(AGrid.Rows - 1, int(std::floor((AGrid.Extent.YMax - APoints.Y[i] + ARadius) / H)));
        for (int r = R0; r <= R1; ++r) RowPoints[size_t(r)].push_back(int(i));
    }
    return ForEachRow(AGrid.Rows, AProgress, [&](int Row) {
        const double Y = CellY(AGrid, Row);
        // A row writes only its own line, so the threads need no lock.
        float* Line = AValues.data() + size_t(Row) * size_t(AGrid.Columns);
        for (int i : RowPoints[size_t(Row)]) {
            const double PX = APoints.X[size_t(i)], DY = APoints.Y[size_t(i)] - Y;
            const double Weight = AUseValues ? APoints.Z[size_t(i)] : 1.0;
            const int C0 = std::max(0, int(std::floor((PX - ARadius - AGrid.Extent.XMin) / W)));
            const int C1 = std::min(AGrid.Columns - 1, int(std::floor((PX + ARadius - AGrid.Extent.XMin) / W)));
            for (int c = C0; c <= C1; ++c) {
                const double DX = CellX(AGrid, c) - PX;
                const double D2 = DX * DX + DY * DY;
                // The column range bounds the whole circle, so its corners are cut off by distance
                // here. Overlapping points add up; without values, a point contributes at most 1
                // to a cell.
                if (D2 <= ARadius * ARadius) Line[c] += float(Weight * std::exp(-0.5 * D2 / (Sigma * Sigma)));
            }
        }
    });
}

} // namespace quarvo
