// World-to-device conversion of the world coordinate system: ConWX and ConWY over 1,000,000 points of a fitted
// map view, beside the same formula (offset + half-to-even rounding of the scaled difference) written inline in the
// same run. After the table one line gives the time of the conversion divided by the inline reference's.
#include "BenchRatios.h"

#include "graphics/TWO_System.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <random>
#include <vector>

using namespace quarvo;

namespace {

constexpr int PointCount = 1000000;

struct TPoints {
    std::vector<double> X;
    std::vector<double> Y;
};

const TPoints& Points() {
    static const TPoints points = [] {
        TPoints p;
        std::mt19937 random(20261229);
        std::uniform_real_distribution<double> x(3500000.0, 3510000.0), y(5600000.0, 5608000.0);
        for (int i = 0; i < PointCount; ++i) {
            p.X.push_back(x(random));
            p.Y.push_back(y(random));
        }
        return p;
    }();
    return points;
}

// A map extent fitted into a 1600 by 1000 pixel window.
const TWO_System& World() {
    static const TWO_System world(3500000.0, 5608000.0, 3510000.0, 5600000.0, 0, 1000, 1600, 0, true, FitType::Center);
    return world;
}

void BM_ConWXConWY(benchmark::State& state) {
    const TPoints& p = Points();
    const TWO_System& world = World();
    for (auto _ : state) {
        qint64 sum = 0;
        for (int i = 0; i < PointCount; ++i) sum += world.ConWX(p.X[size_t(i)]) + world.ConWY(p.Y[size_t(i)]);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ConWXConWY)->Unit(benchmark::kMillisecond);

void BM_InlineFormula(benchmark::State& state) {
    const TPoints& p = Points();
    const TWO_System& world = World();
    const double x1 = world.WorldX1, y1 = world.WorldY1, xs = world.WorldXS, ys = world.WorldYS;
    const int vx1 = world.WorldVX1, vy1 = world.WorldVY1;
    for (auto _ : state) {
        qint64 sum = 0;
        for (int i = 0; i < PointCount; ++i)
            sum += vx1 + int(std::nearbyint((p.X[size_t(i)] - x1) / xs)) + vy1 +
                   int(std::nearbyint((p.Y[size_t(i)] - y1) / ys));
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_InlineFormula)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return quarvo::bench::RunWithRatios(argc, argv, {{"BM_ConWXConWY", "BM_InlineFormula", "the inline formula"}},
                                        {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true"});
}
