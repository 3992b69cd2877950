// The interpolation generator; after the table one line gives the time of each measured path divided by its
// reference's, measured in the same run.
//
// BM_InterpolateIDW: a whole run of the generator by inverse distance weighting over 5,000 points of a query layer
// (the points read from the preview, the task, the grid of 400 × 400 written and coloured, the hand-over), beside
// BM_GridCreateIDW, one bare GDALGridCreate of the same points and grid. Goal: at most 1.3 times the reference.
//
// BM_Kriging: ordinary kriging of 2,000 points into the same grid, beside BM_GridCreateIDW2000, GDALGridCreate's
// inverse distance weighting of those points. Goal: at most 20 times the reference.
#include "BenchRatios.h"

#include "map/MapGeneratorsTestSupport.h"

#include <benchmark/benchmark.h>
#include <gdal_alg.h>

#include <QApplication>

#include <vector>

using namespace quarvo;
using namespace quarvo::test;

namespace {

constexpr int Columns = 400;

TInterpolationPoints Points(int ACount) {
    TInterpolationPoints points;
    for (const TGeneratorPoint& p : SpreadPoints(ACount, 1000, 1000)) {
        points.X.push_back(GeneratorX0 + p.X);
        points.Y.push_back(GeneratorY0 + p.Y);
        points.Z.push_back(p.Value);
    }
    return points;
}

TInterpolationGrid Grid() {
    return {{GeneratorX0, GeneratorY0, GeneratorX0 + 1000, GeneratorY0 + 1000}, Columns, Columns};
}

void BareIDW(benchmark::State& state, int ACount) {
    const TInterpolationPoints points = Points(ACount);
    const TInterpolationGrid grid = Grid();
    GDALGridInverseDistanceToAPowerOptions options{};
    options.nSizeOfStructure = sizeof(options);
    options.dfPower = 3;
    options.dfAnisotropyRatio = 1;
    std::vector<float> values(size_t(Columns) * size_t(Columns));
    for (auto _ : state) {
        GDALGridCreate(GGA_InverseDistanceToAPower, &options, GUInt32(points.Size()), points.X.data(), points.Y.data(),
                       points.Z.data(), grid.Extent.XMin, grid.Extent.XMax, grid.Extent.YMin, grid.Extent.YMax, Columns,
                       Columns, GDT_Float32, values.data(), nullptr, nullptr);
        benchmark::DoNotOptimize(values.data());
    }
}

void BM_GridCreateIDW(benchmark::State& state) {
    BareIDW(state, 5000);
}
BENCHMARK(BM_GridCreateIDW)->Unit(benchmark::kMillisecond);

void BM_InterpolateIDW(benchmark::State& state) {
    TQuarvo_GisViewerWnd preview(nullptr);
    preview.resize(500, 400);
    const auto rows = GeneratorPointRows(SpreadPoints(5000, 1000, 1000));
    const auto viewer = std::make_shared<IGIS_Viewer>();
    const auto map = GeneratorPointMap(*rows, viewer);
    auto generator = CreateRoot<TQClass_VYRA_Interpolation>();
    generator->SetPreviewGIS(&preview);
    generator->SetNumericFieldName(QStringLiteral("VALUE"));
    generator->VYRA_GeneratorWorkExtent()->SetBorderType(TVYRA_WorkExtentType::wet_inputExtent);
    generator->MapPreview_InitByLayer(map->GetLayer(0));
    generator->MapPreview_UpdateSources();
    for (auto _ : state) {
        generator->Execute();
        if (!WaitUntil([&] { return !generator->Running(); })) state.SkipWithError("the run did not end");
    }
}
BENCHMARK(BM_InterpolateIDW)->Unit(benchmark::kMillisecond);

void BM_GridCreateIDW2000(benchmark::State& state) {
    BareIDW(state, 2000);
}
BENCHMARK(BM_GridCreateIDW2000)->Unit(benchmark::kMillisecond);

void BM_Kriging(benchmark::State& state) {
    const TInterpolationPoints points = Points(2000);
    std::vector<float> values;
    for (auto _ : state) {
        InterpolateKriging(points, Grid(), TSemivarianceModel::PowerLaw, values, {});
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_Kriging)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    quarvo::bench::RegisterAllClassIds();
    return quarvo::bench::RunWithRatios(argc, argv,
                                        {{"BM_InterpolateIDW", "BM_GridCreateIDW", "one GDALGridCreate"},
                                         {"BM_Kriging", "BM_GridCreateIDW2000", "GDALGridCreate's IDW"}},
                                        {"--benchmark_repetitions=3", "--benchmark_enable_random_interleaving=true"});
}
