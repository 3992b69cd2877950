// The smoothing of a closed curve of 10,000 points with quality 10 into a persisted point list (Spline_NeedPoly),
// beside a plain loop that appends as many points to a point list, in the same run. The result points are persisted
// objects, so the appends are the floor; after the table one line gives the smoothing's time divided by theirs.
#include "BenchRatios.h"

#include "primitives/TQClass_PolyPoints.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cmath>

using namespace quarvo;

namespace {

constexpr int CurvePoints = 10000;
constexpr int Quality = 10;

// A wavy closed ring around (50000, 50000).
const TQClass_PolyPoints& Curve() {
    static const std::unique_ptr<TQClass_PolyPoints> curve = [] {
        auto points = CreateRoot<TQClass_PolyPoints>();
        for (int i = 0; i < CurvePoints; ++i) {
            const double a = 2 * M_PI * i / CurvePoints;
            const double r = 40000 + 2000 * std::sin(37 * a);
            points->AddSimplePoint(int(50000 + r * std::cos(a)), int(50000 + r * std::sin(a)), false);
        }
        return points;
    }();
    return *curve;
}

int SmoothedCount() {
    static const int count = [] {
        auto result = CreateRoot<TQClass_PolyPoints>();
        Curve().Spline_NeedPoly(true, Quality, *result, TQuarvoPolyCurveType::tqpdt_spline);
        return result->Count();
    }();
    return count;
}

void BM_SplineNeedPoly(benchmark::State& state) {
    const TQClass_PolyPoints& curve = Curve();
    for (auto _ : state) {
        auto result = CreateRoot<TQClass_PolyPoints>();
        if (!curve.Spline_NeedPoly(true, Quality, *result, TQuarvoPolyCurveType::tqpdt_spline))
            state.SkipWithError("no smoothing");
        benchmark::DoNotOptimize(result->Count());
    }
}
BENCHMARK(BM_SplineNeedPoly)->Unit(benchmark::kMillisecond);

void BM_PlainAppends(benchmark::State& state) {
    const int count = SmoothedCount();
    for (auto _ : state) {
        auto result = CreateRoot<TQClass_PolyPoints>();
        for (int i = 0; i < count; ++i) result->AddSimplePoint(i, -i, false);
        benchmark::DoNotOptimize(result->Count());
    }
}
BENCHMARK(BM_PlainAppends)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return quarvo::bench::RunWithRatios(argc, argv, {{"BM_SplineNeedPoly", "BM_PlainAppends", "the plain appends"}},
                                        {"--benchmark_repetitions=3"});
}
