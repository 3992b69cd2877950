// The elevation generator's height range over the work rectangle; after the table one line gives the time of the
// measured path divided by its reference's, measured in the same run.
//
// BM_SRTMHeightRange: the range of the cells of a quarter of a tile of 6,000 × 6,000 cells (one SRTM tile) inside
// the rectangle, read row by row, skipping the no-data values, beside BM_ReadWindowMinMax, one bare GDALRasterIO of
// the same window followed by a plain minimum and maximum. Goal: at most 1.5 times the reference.
#include "BenchRatios.h"

#include "map/generators/TQClass_VYRA_Elevation.h"
#include "map/kernel/QuarvoGisKernel.h"
#include "map/kernel/TGIS_LayerPixel.h"

#include <benchmark/benchmark.h>
#include <gdal.h>

#include <QApplication>

#include <algorithm>
#include <vector>

using namespace quarvo;

namespace {

constexpr int Cells = 6000;

// A tile of 5° × 5° from 5° east, 50° north, with heights that change from cell to cell.
TGIS_LayerPixel& Tile() {
    static std::unique_ptr<TGIS_LayerPixel> tile = [] {
        auto grid = TGIS_LayerPixel::CreateGrid({5, 45, 10, 50}, Cells, Cells, 4326);
        GDALRasterBandH band = GDALGetRasterBand(grid->Dataset(), 1);
        std::vector<float> row(Cells);
        for (int r = 0; r < Cells; ++r) {
            for (int c = 0; c < Cells; ++c) row[size_t(c)] = float((c * 7 + r * 13) % 3000);
            GDALRasterIO(band, GF_Write, 0, r, Cells, 1, row.data(), Cells, 1, GDT_Float32, 0, 0);
        }
        grid->DataChanged();
        return grid;
    }();
    return *tile;
}

// The rectangle of 2.5° × 2.5° in the tile's middle: 3,000 × 3,000 cells.
const TGIS_Extent Rectangle{6.25, 46.25, 8.75, 48.75};

void BM_SRTMHeightRange(benchmark::State& AState) {
    TGIS_LayerPixel& tile = Tile();
    for (auto _ : AState) {
        double min = 0, max = 0;
        SRTMHeightRange(tile, Rectangle, min, max);
        benchmark::DoNotOptimize(min);
        benchmark::DoNotOptimize(max);
    }
}
BENCHMARK(BM_SRTMHeightRange)->Unit(benchmark::kMillisecond);

void BM_ReadWindowMinMax(benchmark::State& AState) {
    TGIS_LayerPixel& tile = Tile();
    GDALRasterBandH band = GDALGetRasterBand(tile.Dataset(), 1);
    const int size = Cells / 2;
    std::vector<double> cells(size_t(size) * size_t(size));
    for (auto _ : AState) {
        GDALRasterIO(band, GF_Read, Cells / 4, Cells / 4, size, size, cells.data(), size, size, GDT_Float64, 0, 0);
        const auto [min, max] = std::minmax_element(cells.begin(), cells.end());
        benchmark::DoNotOptimize(*min);
        benchmark::DoNotOptimize(*max);
    }
}
BENCHMARK(BM_ReadWindowMinMax)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    GisKernelStart();
    return quarvo::bench::RunWithRatios(argc, argv,
                                        {{"BM_SRTMHeightRange", "BM_ReadWindowMinMax", "one GDALRasterIO and minmax"}},
                                        {"--benchmark_repetitions=3", "--benchmark_enable_random_interleaving=true"});
}
