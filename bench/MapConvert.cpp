// The map converter.
//
// BM_CoordConvert2D: 100,000 points from WGS 84 into ETRS89 / UTM zone 32N, one call of the converter's
// CoordConvert2D each, beside one proj_trans_generic of PROJ over the same arrays with the same transformation
// (BM_ProjTransGeneric). Goal: at most 3 times the reference.
#include "BenchRatios.h"

#include "map/convert/TVYRAFormatConverter.h"

#include <benchmark/benchmark.h>
#include <proj.h>

#include <random>
#include <vector>

using namespace quarvo;

namespace {

constexpr int ConvertPointCount = 100000;

struct TConvertPoints {
    std::vector<double> Lon;
    std::vector<double> Lat;
};

const TConvertPoints& ConvertPoints() {
    static const TConvertPoints points = [] {
        TConvertPoints p;
        std::mt19937 random(20261230);
        std::uniform_real_distribution<double> lon(6.5, 11.5), lat(47.5, 54.5);
        for (int i = 0; i < ConvertPointCount; ++i) {
            p.Lon.push_back(lon(random));
            p.Lat.push_back(lat(random));
        }
        return p;
    }();
    return points;
}

void BM_CoordConvert2D(benchmark::State& state) {
    const TConvertPoints& p = ConvertPoints();
    TVYRAFormatConverter converter;
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < ConvertPointCount; ++i) {
            double x = 0, y = 0;
            converter.CoordConvert2D(4326, 25832, p.Lon[size_t(i)], p.Lat[size_t(i)], x, y);
            sum += x + y;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_CoordConvert2D)->Unit(benchmark::kMillisecond);

void BM_ProjTransGeneric(benchmark::State& state) {
    const TConvertPoints& p = ConvertPoints();
    PJ_CONTEXT* context = proj_context_create();
    proj_context_set_enable_network(context, 0);
    PJ* raw = proj_create_crs_to_crs(context, "EPSG:4326", "EPSG:25832", nullptr);
    PJ* transformation = raw ? proj_normalize_for_visualization(context, raw) : nullptr;
    proj_destroy(raw);
    if (!transformation) {
        state.SkipWithError("PROJ cannot create the transformation");
        proj_context_destroy(context);
        return;
    }
    std::vector<double> x(p.Lon.size()), y(p.Lat.size());
    for (auto _ : state) {
        x = p.Lon;
        y = p.Lat;
        proj_trans_generic(transformation, PJ_FWD, x.data(), sizeof(double), x.size(), y.data(), sizeof(double),
                           y.size(), nullptr, 0, 0, nullptr, 0, 0);
        double sum = 0;
        for (size_t i = 0; i < x.size(); ++i) sum += x[i] + y[i];
        benchmark::DoNotOptimize(sum);
    }
    proj_destroy(transformation);
    proj_context_destroy(context);
}
BENCHMARK(BM_ProjTransGeneric)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return quarvo::bench::RunWithRatios(argc, argv,
                                        {{"BM_CoordConvert2D", "BM_ProjTransGeneric", "one proj_trans_generic"}},
                                        {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true"});
}
