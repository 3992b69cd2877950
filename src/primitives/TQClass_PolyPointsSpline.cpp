// The smoothing of point lists (cubic splines and Bezier chains), the values of a curve at a given x or y, and the
// linear solver of the spline code.
#include "primitives/TQClass_PolyPoints.h"

#include "platform/SysUtils.h"

#include <algorithm>
#include <cmath>

namespace quarvo {

namespace {

// The largest system GaussLGS solves.
constexpr int MaxGaussUnknowns = 100;
// Tension 50 of the Bezier chains, as a factor.
constexpr double BezierFactor = 0.5;

// A plain copy of coordinates and break flag, so closing a curve can add wrap-around points to a
// work list without touching the persisted collection.
struct TWorkPoint {
    TPoint P;
    bool Unstetig = false;
};

struct TVec {
    double X = 0;
    double Y = 0;
};

TVec operator-(TVec A, TVec B) {
    return {A.X - B.X, A.Y - B.Y};
}
TVec operator+(TVec A, TVec B) {
    return {A.X + B.X, A.Y + B.Y};
}
TVec operator*(double S, TVec A) {
    return {S * A.X, S * A.Y};
}
double Length(TVec A) {
    return std::hypot(A.X, A.Y);
}
// A zero vector comes back unchanged, so coincident neighbours contribute no direction instead of
// a division by zero.
TVec Normalised(TVec A) {
    const double l = Length(A);
    return l != 0 ? TVec{A.X / l, A.Y / l} : A;
}
TPoint Rounded(TVec A) {
    return {int(DelphiRound(A.X)), int(DelphiRound(A.Y))};
}
TVec Vec(const TPoint& P) {
    return {double(P.X), double(P.Y)};
}

std::vector<TWorkPoint> WorkPoints(const TQClass_PolyPoints& APoints) {
    std::vector<TWorkPoint> points;
    points.reserve(size_t(APoints.Count()));
    for (TQ_Object* item : APoints.Items())
        if (const auto* p = dynamic_cast<const TQClass_PolyPoint*>(item)) points.push_back({p->Point(), p->Unstetig()});
    return points;
}

// The second derivatives, with the divisor 4 in every step of the elimination.
std::vector<TSpline_MatrixPoint> PrepareMatrix(const std::vector<TPoint>& P) {
    // Needs at least 3 points, which both callers check first; for fewer than 2 the unsigned m - 2
    // of the back substitution would wrap around.
    const size_t m = P.size();
    std::vector<TSpline_MatrixPoint> w(m);
    for (size_t i = 1; i + 1 < m; ++i) {
        // The second difference is formed in 64 bits because 2 * X can leave the int32 range. For
        // X = 0, 10, 0 the middle entry is 6 * (0 - 20 + 0) = -120.
        w[i].wx = double(6 * (qint64(P[i + 1].X) - 2 * qint64(P[i].X) + qint64(P[i - 1].X)));
        w[i].wy = double(6 * (qint64(P[i + 1].Y) - 2 * qint64(P[i].Y) + qint64(P[i - 1].Y)));
    }
    // Ascending order matters: each row takes a quarter of its predecessor after that one has
    // itself been reduced. The bound i + 2 < m leaves the right-hand side of the last point at 0.
    for (size_t i = 1; i + 2 < m; ++i) {
        w[i + 1].wx -= w[i].wx / 4;
        w[i + 1].wy -= w[i].wy / 4;
    }
    // Runs backwards because each value needs its successor; it starts from the 0 of the last
    // point. In the example of X = 0, 10, 0 this gives px = -120 / 4 = -30 for the middle point.
    for (size_t i = m - 2; i >= 1; --i) {
        w[i].px = (w[i].wx - w[i + 1].px) / 4;
        w[i].py = (w[i].wy - w[i + 1].py) / 4;
    }
    // The curve has no curvature at its two ends (a natural spline).
    w[0].px = w[0].py = w[m - 1].px = w[m - 1].py = 0;
    return w;
}

// The spline at V: the segment k = 1 for V <= 2, else the k with k < V <= k + 1.
bool SplineValue(const std::vector<TPoint>& P, const std::vector<TSpline_MatrixPoint>& M, double V, bool AxisY,
                 double& Ergebnis) {
    Ergebnis = 0;
    const qint64 m = qint64(std::min(P.size(), M.size()));
    if (m < 2 || !std::isfinite(V)) return false;
    // V = 2 belongs to segment 1 with t = 1, and V = m to the last segment with t = 1, so no point
    // after the last is read. A V below 1 is not refused; it extends the first segment.
    const qint64 k = V <= 2 ? 1 : qint64(std::ceil(V)) - 1;
    if (k > m - 1) return false;
    const double t = V - double(k);
    const double s = 1 - t;
    const double a = AxisY ? P[k].Y : P[k].X;
    const double b = AxisY ? P[k - 1].Y : P[k - 1].X;
    const double pa = AxisY ? M[k].py : M[k].px;
    const double pb = AxisY ? M[k - 1].py : M[k - 1].px;
    // Both cubic terms vanish at t = 0 and t = 1, so the curve passes exactly through the points.
    // With X = 0, 10, 0 and px = -30 in the middle, V = 1.5 gives 5 + (-0.375 * -30) / 6 = 6.875.
    Ergebnis = t * a + s * b + ((t * t * t - t) * pa + (s * s * s - s) * pb) / 6;
    return true;
}

// The Bezier chain through the points, Steps samples a segment, equal successive points dropped.
std::vector<TPoint> BezierSmooth(const std::vector<TPoint>& P, int Steps) {
    std::vector<TPoint> out;
    const qint64 n = qint64(P.size());
    if (n == 0) return out;
    const int steps = std::max(Steps, 1);
    // Gives the tangents neighbours beyond both ends by reflecting the list through its end point:
    // with X = 10, 30 first, index -1 yields 2 * 10 - 30 = -10. The direction at the first point
    // therefore follows the first segment.
    const auto mirrored = [&](qint64 i) -> TVec {
        if (i >= 0 && i < n) return Vec(P[size_t(i)]);
        if (i >= n) {
            const qint64 j = 2 * n - i - 2;
            if (j >= 0 && j < n) return 2 * Vec(P[size_t(n - 1)]) - Vec(P[size_t(j)]);
        } else if (-i < n) {
            return 2 * Vec(P[0]) - Vec(P[size_t(-i)]);
        }
        return {};
    };
    // Both differences are brought to unit length before they are mixed, so distant neighbours do
    // not outweigh near ones; the near pair counts 0.7, the pair two points away 0.3. The result
    // is at most 1 long.
    const auto tangent = [&](qint64 i) {
        const TVec d1 = Normalised(mirrored(i + 1) - mirrored(i - 1));
        const TVec d2 = Normalised(mirrored(i + 2) - mirrored(i - 2));
        return 0.7 * d1 + 0.3 * d2;
    };
    // The comparison comes after rounding to whole coordinates, so on short segments several
    // samples can collapse into one. The chain therefore holds at most (n - 1) * steps + 1 points,
    // not necessarily that many.
    const auto append = [&](const TPoint& p) {
        if (out.empty() || !(out.back() == p)) out.push_back(p);
    };
    out.reserve(size_t(n - 1) * size_t(steps) + 1);
    out.push_back(P[0]);
    for (qint64 i = 0; i + 1 < n; ++i) {
        const TVec a = Vec(P[size_t(i)]);
        const TVec d = Vec(P[size_t(i + 1)]);
        // The control points sit up to a quarter of the segment length from its ends: for a
        // segment of length 40, l is 10. Coincident end points give l = 0 and the segment
        // collapses to that point.
        const double l = Length(d - a) * 0.5 * BezierFactor;
        const TVec b = a + l * tangent(i);
        const TVec c = d - l * tangent(i + 1);
        // The segment's ends are left out here: its start is already in the chain and its end is
        // appended unrounded below. With steps = 1 the chain is just the input points.
        for (int s = 1; s < steps; ++s) {
            const double t = double(s) / steps;
            // The cubic Bezier polynomial sorted by powers of t; at t = 0.5 it equals (a + 3b + 3c
            // + d) / 8.
            append(Rounded(a + 3 * t * (b - a) + 3 * t * t * (a - 2 * b + c) + t * t * t * (d - a + 3 * b - 3 * c)));
        }
        append(P[size_t(i + 1)]);
    }
    return out;
}

// One part smoothed and appended to R; false when it cannot be.
bool CalculatePart(const std::vector<TPoint>& P, int Quality, TQuarvoPolyCurveType SplineType,
                   std::vector<TPoint>& R) {
    // The Bezier chain accepts short lists and any quality, so the limits below apply to the
    // spline alone.
    if (SplineType == TQuarvoPolyCurveType::tqpdt_bezier) {
        const std::vector<TPoint> chain = BezierSmooth(P, Quality);
        R.insert(R.end(), chain.begin(), chain.end());
        return true;
    }
    if (P.size() < 3 || Quality < 1) return false;
    const std::vector<TSpline_MatrixPoint> matrix = PrepareMatrix(P);
    const qint64 m = qint64(P.size());
    const qint64 samples = (m - 1) * Quality + 1;
    R.reserve(R.size() + size_t(samples));
    for (qint64 j = 0; j < samples; ++j) {
        // The last parameter is set to m directly, because a rounding error above m would make
        // SplineValue refuse the sample. Four points at quality 10 give 31 samples, V running from
        // 1 to 4 in steps of 0.1.
        const double v = j + 1 == samples ? double(m) : 1 + double(j) / Quality;
        double x = 0, y = 0;
        if (!SplineValue(P, matrix, v, false, x) || !SplineValue(P, matrix, v, true, y)) return false;
        R.push_back(Rounded({x, y}));
    }
    return true;
}

// The closed curve from the first input point back to it: 3 * Quality points off the start, 2 * Quality off the
// end.
bool TrimCloseRound(std::vector<TPoint>& R, int Quality) {
    // These counts match the three wrap-around points Spline_NeedPoly adds at each side. For a
    // spline of 4 points without breaks at quality 10, the 10 work points give 91 samples; 30 go
    // from the start and 20 from the end, and the remaining 41 run from the first point round to
    // it again.
    const size_t front = size_t(std::max(Quality, 0)) * 3;
    const size_t back = size_t(std::max(Quality, 0)) * 2;
    if (R.size() < front + back) return false;
    R.erase(R.end() - qint64(back), R.end());
    R.erase(R.begin(), R.begin() + qint64(front));
    return true;
}

// The work list split at its discontinuities (which belong to both neighbouring parts), each part smoothed.
bool CalculateParts(const std::vector<TWorkPoint>& W, bool CloseRound, int Quality, TQuarvoPolyCurveType SplineType,
                    std::vector<TPoint>& R) {
    size_t start = 0;
    bool first = true;
    // Starts at 1, so a break flag on the first point splits nothing. The last point closes the
    // final part whether flagged or not.
    for (size_t i = 1; i < W.size(); ++i) {
        const bool last = i + 1 == W.size();
        if (!W[i].Unstetig && !last) continue;
        std::vector<TPoint> part;
        part.reserve(i - start + 1);
        for (size_t k = start; k <= i; ++k) part.push_back(W[k].P);
        // Two points have nothing to smooth and are copied as a straight piece.
        if (part.size() < 3) {
            // the previous part ended on this part's first point
            R.insert(R.end(), part.begin() + (first ? 0 : 1), part.end());
        } else {
            if (!CalculatePart(part, Quality, SplineType, R)) return false;
            // Trimming waits for the last part because it cuts from the whole of R: the front
            // points come from the first part, the back points from this one.
            if (last && CloseRound && !TrimCloseRound(R, Quality)) return false;
        }
        first = false;
        // The break point becomes the first point of the next part, so the curve stays connected
        // while its direction may change abruptly.
        start = i;
    }
    return true;
}

// Break flags are not carried over; the points of a smoothed list are all continuous.
void AppendPoints(TQClass_PolyPoints& Result, const std::vector<TPoint>& R) {
    for (const TPoint& p : R) Result.AddSimplePoint(p, false);
}

// A polyline value at parameter Tn on one axis.
bool LineValue(const std::vector<TPoint>& P, double Tn, bool AxisY, double& Ergebnis) {
    Ergebnis = 0;
    const qint64 n = qint64(P.size());
    if (n == 0 || !std::isfinite(Tn)) return false;
    const auto value = [&](qint64 i) { return double(AxisY ? P[size_t(i)].Y : P[size_t(i)].X); };
    // The whole part of Tn picks the segment, the fraction the place on it. For values 10, 20, 40,
    // Tn = 2.25 gives 20 + 0.25 * 20 = 25. Tn = n is handled separately because no segment starts
    // at the last point.
    const double kd = std::trunc(Tn);
    if (kd >= 1 && kd <= double(n - 1)) {
        const qint64 k = qint64(kd);
        Ergebnis = value(k - 1) + (Tn - double(k)) * (value(k) - value(k - 1));
        return true;
    }
    if (Tn == double(n)) {
        Ergebnis = value(n - 1);
        return true;
    }
    return false;
}

// The Bezier value along the chain: Along is the axis given (x for BezierPointY), the other one is answered.
bool BezierValue(const std::vector<TPoint>& P, double Tn, int Quality, bool AlongY, double& Ergebnis) {
    Ergebnis = 0;
    const qint64 n = qint64(P.size());
    if (n == 0 || !std::isfinite(Tn)) return false;
    const auto along = [&](const TPoint& p) { return double(AlongY ? p.Y : p.X); };
    const auto other = [&](const TPoint& p) { return double(AlongY ? p.X : p.Y); };
    // The last point starts no segment, so it is answered without building the chain.
    if (Tn == double(n)) {
        Ergebnis = other(P.back());
        return true;
    }
    const std::vector<TPoint> B = BezierSmooth(P, Quality);
    const qint64 s = std::max(Quality, 1);
    const double u = Tn - 1;
    if (u < 0) return false;
    const qint64 b = qint64(u);
    if (qint64(B.size()) < (b + 1) * s) return false;
    const qint64 i0 = b * s;
    const qint64 i1 = std::min((b + 1) * s, qint64(B.size()) - 1);
    if (i0 > i1) return false;
    const double a0 = along(B[size_t(i0)]);
    const double a1 = along(B[size_t(i1)]);
    // along x the values rise; along y they may also fall
    const bool falling = AlongY && a1 < a0;
    // The distance is rounded because the chain has whole coordinates: from 0 to 10 at a fraction
    // of 0.97, the target is 10, not 9.7.
    const double share = double(DelphiRound(std::abs(a1 - a0) * (u - double(b))));
    const double target = falling ? a0 - share : a0 + share;
    const qint64 end = std::min(i0 + s, qint64(B.size()) - 1);
    for (qint64 j = i0; j <= end; ++j) {
        const double aj = along(B[size_t(j)]);
        // Along x a sample equal to the target is passed over and serves as the left end of the
        // interpolation with the next one; along y the first sample to reach the target is taken.
        const bool found = !AlongY ? aj > target : falling ? aj <= target : aj >= target;
        if (!found) continue;
        // Without a predecessor, or with one at the same coordinate, the interpolation below would
        // read before the chain or divide by zero.
        if (j == 0 || aj == along(B[size_t(j - 1)])) {
            Ergebnis = other(B[size_t(j)]);
            return true;
        }
        const TPoint& p0 = B[size_t(j - 1)];
        const TPoint& p1 = B[size_t(j)];
        Ergebnis = other(p0) + (target - along(p0)) * (other(p1) - other(p0)) / (aj - along(p0));
        return true;
    }
    // Needed for the strict comparison along x: when rounding puts the target on the segment's end
    // value, no sample lies beyond it.
    if (along(B[size_t(end)]) == target) {
        Ergebnis = other(B[size_t(end)]);
        return true;
    }
    return false;
}

// GetValueY (AlongY false) and GetValueX.
double CurveValue(double AValue, TQClass_PolyPoints& Values, int InterpolType, int AQuality, int SplineQuality,
                  bool AlongY) {
    // A negative AQuality truncates to 0 and is refused; the negated comparison also catches a
    // value that is not a number.
    const double power = std::trunc(std::pow(10.0, AQuality));
    if (!(power >= 1) || power > 1e15) return 0;
    const double f = power;
    const double target = AValue * f;
    const int n = Values.Count();
    if (n == 0 || !std::isfinite(target)) return 0;
    const auto along = [&](const TQClass_PolyPoint* p) { return AlongY ? p->Y() : p->X(); };
    // The shift is written into the caller's list and remains after the call: coordinates 5, 5, 8
    // become 5, 6, 8. It keeps neighbouring points from forming a segment of zero width.
    for (int i = 1; i < n; ++i) {
        TQClass_PolyPoint* prev = Values.PointAt(i - 1);
        TQClass_PolyPoint* p = Values.PointAt(i);
        if (!prev || !p || along(p) != along(prev)) continue;
        if (AlongY)
            p->SetY(p->Y() + 1);
        else
            p->SetX(p->X() + 1);
    }
    const TQClass_PolyPoint* last = Values.PointAt(n - 1);
    if (!last || target > along(last)) return 0;
    if (target == along(last)) return (AlongY ? last->X() : last->Y()) / f;
    int segment = -1;
    // Takes the last segment whose start is not beyond the target, so its end lies above the
    // target. A target before every start leaves -1 and the answer 0.
    for (int i = 0; i + 1 < n; ++i)
        if (const TQClass_PolyPoint* p = Values.PointAt(i); p && along(p) <= target) segment = i;
    if (segment < 0) return 0;
    const double a = along(Values.PointAt(segment));
    const double b = along(Values.PointAt(segment + 1));
    if (a == b) return 0;
    // The evaluators count points from 1, hence the + 1. At AQuality 1, a value of 2.5 becomes
    // target 25; with coordinates 0, 20, 40, segment 1 gives 5 / 20 + 1 + 1 = 2.25.
    const double tn = (target - a) / (b - a) + segment + 1;
    double value = 0;
    bool ok = false;
    switch (InterpolType) {
    case 0:
        ok = AlongY ? Values.LinePointX(tn, value) : Values.LinePointY(tn, value);
        break;
    case 1:
        // The matrix is built after the shift above, since it must match the current points. With
        // fewer than 3 points none exists and the evaluation answers false, so the ignored result
        // does no harm.
        Values.Spline_PrepareMatrix();
        ok = AlongY ? Values.Spline_Point_X(tn, value) : Values.Spline_Point_Y(tn, value);
        Values.Spline_ReleaseMatrix();
        break;
    case 2:
        ok = AlongY ? Values.BezierPointX(tn, value, false, SplineQuality)
                    : Values.BezierPointY(tn, value, false, SplineQuality);
        break;
    default:
        break;
    }
    if (!ok || !std::isfinite(value)) return 0;
    // Rounding happens on the scaled value, so the answer has at most AQuality decimals: 24.6 at a
    // factor of 10 becomes 2.5.
    return double(DelphiRound(value)) / f;
}

} // namespace

// ---- smoothing

bool TQClass_PolyPoints::Spline_NeedPoly(bool Closed, int SplineQuality, TQClass_PolyPoints& ResultPoints,
                                         TQuarvoPolyCurveType SplineType) const {
    try {
        const std::vector<TWorkPoint> points = WorkPoints(*this);
        const size_t n = points.size();
        // Also guarantees the three points that the wrap-around below takes from each end.
        if (n <= 2) return false;
        std::vector<TWorkPoint> work;
        bool closeRound = false;
        if (!Closed) {
            work = points;
        } else if (points.front().Unstetig) {
            // A break at the first point lets the curve start and end there without a smooth join,
            // so repeating the point is enough to close it.
            work = points;
            work.push_back({points.front().P, false});
        } else {
            closeRound = true;
            work.reserve(n + 6);
            // Surrounding the list with its own neighbours gives the curve the same course on both
            // sides of the join. The copies carry no break flag, so no split falls inside the
            // margins that are trimmed later.
            for (size_t i = n - 3; i < n; ++i) work.push_back({points[i].P, false});
            work.insert(work.end(), points.begin(), points.end());
            for (size_t i = 0; i < 3; ++i) work.push_back({points[i].P, false});
        }
        // Collected locally first, so a part that cannot be smoothed leaves ResultPoints as it
        // was.
        std::vector<TPoint> result;
        if (!CalculateParts(work, closeRound, SplineQuality, SplineType, result)) return false;
        AppendPoints(ResultPoints, result);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TQClass_PolyPoints::Spline_CalculateParts(bool CloseRound, int SplineQuality, TQClass_PolyPoints& ResultPoints,
                                               TQuarvoPolyCurveType SplineType) const {
    try {
        std::vector<TPoint> result;
        if (!CalculateParts(WorkPoints(*this), CloseRound, SplineQuality, SplineType, result)) return false;
        AppendPoints(ResultPoints, result);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TQClass_PolyPoints::Spline_Calculate(bool CloseRound, int SplineQuality, TQClass_PolyPoints& ResultPoints,
                                          TQuarvoPolyCurveType SplineType) const {
    std::vector<TPoint> result;
    // Works on bare coordinates, so break flags have no effect here.
    if (!CalculatePart(WorldPoints(), SplineQuality, SplineType, result)) return false;
    AppendPoints(ResultPoints, result);
    if (!CloseRound) return true;
    const int front = 3 * std::max(SplineQuality, 0);
    const int back = 2 * std::max(SplineQuality, 0);
    // The count includes points that were in ResultPoints before the call, and on false the newly
    // appended ones stay in it.
    if (ResultPoints.Count() < front + back) return false;
    for (int i = 0; i < back; ++i) ResultPoints.AtFree(ResultPoints.Count() - 1);
    for (int i = 0; i < front; ++i) ResultPoints.AtFree(0);
    return true;
}

bool TQClass_PolyPoints::Spline_PrepareMatrix() {
    const std::vector<TPoint> points = WorldPoints();
    if (points.size() < 3) {
        FSplineMatrix.reset();
        return false;
    }
    // The matrix is a snapshot; after a change to the points it has to be prepared again, because
    // the evaluation does not compare the two.
    FSplineMatrix = std::make_unique<std::vector<TSpline_MatrixPoint>>(PrepareMatrix(points));
    return true;
}

void TQClass_PolyPoints::Spline_ReleaseMatrix() {
    FSplineMatrix.reset();
}

bool TQClass_PolyPoints::Spline_Point_X(double V, double& Ergebnis) const {
    Ergebnis = 0;
    return FSplineMatrix && SplineValue(WorldPoints(), *FSplineMatrix, V, false, Ergebnis);
}

bool TQClass_PolyPoints::Spline_Point_Y(double V, double& Ergebnis) const {
    Ergebnis = 0;
    return FSplineMatrix && SplineValue(WorldPoints(), *FSplineMatrix, V, true, Ergebnis);
}

bool TQClass_PolyPoints::LinePointX(double Tn, double& Ergebnis) const {
    return LineValue(WorldPoints(), Tn, false, Ergebnis);
}

bool TQClass_PolyPoints::LinePointY(double Tn, double& Ergebnis) const {
    return LineValue(WorldPoints(), Tn, true, Ergebnis);
}

bool TQClass_PolyPoints::BezierPointX(double Tn, double& Ergebnis, bool, int SplineQuality) const {
    // The flag names the axis that is searched, not the one answered: true looks along y and
    // returns x.
    return BezierValue(WorldPoints(), Tn, SplineQuality, true, Ergebnis);
}

bool TQClass_PolyPoints::BezierPointY(double Tn, double& Ergebnis, bool, int SplineQuality) const {
    return BezierValue(WorldPoints(), Tn, SplineQuality, false, Ergebnis);
}

// ---- curve values

double TQClass_PolyPoints::GetValueY(double AX, TQClass_PolyPoints& Values, int InterpolType, int AQuality,
                                     int SplineQuality) {
    return CurveValue(AX, Values, InterpolType, AQuality, SplineQuality, false);
}

double TQClass_PolyPoints::GetValueX(double AY, TQClass_PolyPoints& Values, int InterpolType, int AQuality,
                                     int SplineQuality) {
    return CurveValue(AY, Values, InterpolType, AQuality, SplineQuality, true);
}

// Column by column, from the last row up to the row below the diagonal, each row with an entry in the column
// becomes h * row + the row above it (h = -above / entry), then back substitution. There is no pivoting: a zero
// pivot, which a fixed array of the old code answered with infinities, is refused.
bool TQClass_PolyPoints::GaussLGS(const std::vector<double>& ALeft, const std::vector<double>& ARight, int n,
                                  std::vector<double>& Ergebnis) {
    if (n < 1 || n > MaxGaussUnknowns || ALeft.size() < size_t(n) * size_t(n) || ARight.size() < size_t(n))
        return false;
    // Elimination overwrites its data, so it runs on copies; surplus input elements are ignored.
    std::vector<double> a(ALeft.begin(), ALeft.begin() + qint64(n) * n);
    std::vector<double> r(ARight.begin(), ARight.begin() + n);
    const auto at = [&](int row, int col) -> double& { return a[size_t(row) * size_t(n) + size_t(col)]; };
    for (int col = 0; col + 1 < n; ++col)
        for (int row = n - 1; row > col; --row) {
            if (at(row, col) == 0) continue;
            // Going from the bottom up, the row above still has its original entry in this column.
            // For rows (2, 1) and (4, 3) with right sides 3 and 7, h is -0.5 and the lower row
            // becomes (0, -0.5) with -0.5, which gives 1 for both unknowns.
            const double h = -at(row - 1, col) / at(row, col);
            for (int k = col; k < n; ++k) at(row, k) = h * at(row, k) + at(row - 1, k);
            r[size_t(row)] = h * r[size_t(row)] + r[size_t(row - 1)];
            // Sets the entry to an exact 0, removing any rounding remainder.
            at(row, col) = 0;
        }
    std::vector<double> x(size_t(n), 0);
    for (int row = n - 1; row >= 0; --row) {
        const double pivot = at(row, row);
        if (pivot == 0 || !std::isfinite(pivot)) return false;
        double sum = r[size_t(row)];
        for (int k = row + 1; k < n; ++k) sum -= at(row, k) * x[size_t(k)];
        x[size_t(row)] = sum / pivot;
        // Catches an overflow caused by a very small pivot before it spreads to the rows above.
        if (!std::isfinite(x[size_t(row)])) return false;
    }
    Ergebnis = std::move(x);
    return true;
}

} // namespace quarvo
