// Terrain points cut with a cross-section line: LoadTin of 100,000 points onto a line of 200 segments, beside a plain
// loop of PerpendicularFootOnSegment over the same point and segment pairs in the same run (the work LoadTin cannot
// avoid). After the table one line gives the time of LoadTin divided by the loop's; the goal is at most 2.
#include "BenchRatios.h"

#include "document/TQClass_GraphicPage.h"
#include "elements/TQClass_WorldPoints3D.h"
#include "primitives/TQClass_PolyPoints.h"
#include "runtime/QuarvoGeometry.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionParams.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <random>

using namespace quarvo;

namespace {

constexpr int PointCount = 100000;
constexpr int SegmentCount = 200;

// A zigzag line eastwards: 10 m steps, alternately 0 and 3 m north.
struct TFixture {
    std::unique_ptr<TQClass_Section> Section = CreateRoot<TQClass_Section>();
    std::unique_ptr<TQClass_WorldPoints3D> Points = CreateRoot<TQClass_WorldPoints3D>();
    std::unique_ptr<TQClass_ProjectionParams> Projection = CreateRoot<TQClass_ProjectionParams>();
    std::vector<double> LineX, LineY;

    TFixture() {
        for (int i = 0; i <= SegmentCount; ++i) {
            LineX.push_back(i * 10.0);
            LineY.push_back(i % 2 ? 3.0 : 0.0);
            Section->GetSectionPoints()->AddPoint(LineX.back(), LineY.back(), 0, 0, QString(), -1);
        }
        std::mt19937 random(20261230);
        std::uniform_real_distribution<double> x(-10.0, SegmentCount * 10.0 + 10), y(-20.0, 20.0), z(40.0, 55.0);
        for (int i = 0; i < PointCount; ++i) Points->AddPoint(x(random), y(random), z(random));
        Section->GetSectionParams()->PrepareProjectionParams(*Projection, 55);
    }
};

TFixture& Fixture() {
    static TFixture fixture;
    return fixture;
}

void BM_LoadTin(benchmark::State& state) {
    TFixture& f = Fixture();
    for (auto _ : state) {
        auto polyPoints = CreateRoot<TQClass_PolyPoints>();
        benchmark::DoNotOptimize(f.Section->LoadTin(*f.Projection, *f.Points, *polyPoints));
        state.counters["points"] = polyPoints->Count();
    }
}
BENCHMARK(BM_LoadTin)->Unit(benchmark::kMillisecond);

void BM_PerpendicularFootLoop(benchmark::State& state) {
    TFixture& f = Fixture();
    // the coordinates read once, as LoadTin reads them
    std::vector<double> px, py;
    for (int i = 0; i < PointCount; ++i) {
        px.push_back(f.Points->Point(i)->X());
        py.push_back(f.Points->Point(i)->Y());
    }
    for (auto _ : state) {
        int feet = 0;
        for (int i = 0; i < PointCount; ++i)
            for (int k = 0; k < SegmentCount; ++k) {
                double fx = 0;
                double fy = 0;
                feet += PerpendicularFootOnSegment(f.LineX[size_t(k)], f.LineY[size_t(k)], f.LineX[size_t(k) + 1],
                                                   f.LineY[size_t(k) + 1], px[size_t(i)], py[size_t(i)], fx, fy);
            }
        benchmark::DoNotOptimize(feet);
    }
}
BENCHMARK(BM_PerpendicularFootLoop)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(argc, argv,
                                {{"BM_LoadTin", "BM_PerpendicularFootLoop", "a loop of PerpendicularFootOnSegment"}},
                                {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true"});
}
