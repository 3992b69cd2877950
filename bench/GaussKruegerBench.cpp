// The program's own Gauss-Krueger conversion (geographic to 3-degree zones on the Bessel ellipsoid) over 1,000,000
// points, beside PROJ's proj_trans of the same points onto the same transverse Mercator projection in the same run.
// After the table one line gives the time of the conversion divided by PROJ's.
#include "BenchRatios.h"

#include "editors/objectdata/QuarvoGaussKrueger.h"

#include <benchmark/benchmark.h>
#include <proj.h>

#include <random>
#include <vector>

using namespace quarvo;

namespace {

// Times two conversions over one shared set of points. Both benchmarks fetch the points before
// their timed loop, so building them, which happens on the first call, is not measured. Each pass
// sums the coordinates and hands the sum to DoNotOptimize, which keeps the compiler from dropping
// the work. main pairs the two by their registered names.
constexpr int PointCount = 1000000;

struct TPoints {
    std::vector<double> Lat;
    std::vector<double> Lon;
};

const TPoints& Points() {
    static const TPoints points = [] {
        TPoints p;
        // The fixed seed gives the same points in every run of one build.
        std::mt19937 random(20261230);
        // Longitudes stay within 1.4 degrees of the meridian 12 given to both conversions, inside
        // the 1.5 degrees a 3-degree zone covers on either side.
        std::uniform_real_distribution<double> lat(47.0, 55.0), lon(10.6, 13.4);
        for (int i = 0; i < PointCount; ++i) {
            p.Lat.push_back(lat(random));
            p.Lon.push_back(lon(random));
        }
        return p;
    }();
    return points;
}

void BM_GaussKruegerFromGeographic(benchmark::State& state) {
    const TPoints& p = Points();
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < PointCount; ++i) {
            double e = 0;
            double n = 0;
            GaussKruegerFromGeographic(p.Lat[size_t(i)], p.Lon[size_t(i)], 12, e, n);
            sum += e + n;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_GaussKruegerFromGeographic)->Unit(benchmark::kMillisecond);

void BM_ProjTrans(benchmark::State& state) {
    const TPoints& p = Points();
    PJ_CONTEXT* context = proj_context_create();
    // The false easting carries the zone number 12 / 3 = 4 in front of the usual 500,000 m: 4 *
    // 1,000,000 + 500,000.
    PJ* projection = proj_create(context, "+proj=tmerc +ellps=bessel +lon_0=12 +x_0=4500000");
    if (!projection) {
        state.SkipWithError("PROJ cannot create the projection");
        proj_context_destroy(context);
        return;
    }
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < PointCount; ++i) {
            // PROJ takes longitude first and in radians here, so the change from degrees counts in
            // its time.
            const PJ_COORD in = proj_coord(proj_torad(p.Lon[size_t(i)]), proj_torad(p.Lat[size_t(i)]), 0, 0);
            const PJ_COORD out = proj_trans(projection, PJ_FWD, in);
            sum += out.xy.x + out.xy.y;
        }
        benchmark::DoNotOptimize(sum);
    }
    // The projection belongs to the context and is therefore freed before it.
    proj_destroy(projection);
    proj_context_destroy(context);
}
BENCHMARK(BM_ProjTrans)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return quarvo::bench::RunWithRatios(argc, argv,
                                        {{"BM_GaussKruegerFromGeographic", "BM_ProjTrans", "PROJ's proj_trans"}},
                                        {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true"});
}
