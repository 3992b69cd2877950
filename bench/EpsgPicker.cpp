// Filling the coordinate-system chooser (its three kind lists and the sorted list of all systems, with the stored
// code preselected) beside PROJ's own listing of the same geographic and projected systems from its database in the
// same run. After the table one line gives the time of the filling divided by that of the bare listing.
#include "BenchRatios.h"

#include "editors/objectdata/TDlgSelectEPSGCode.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <proj.h>

using namespace quarvo;

namespace {

void BM_FillPicker(benchmark::State& state) {
    for (auto _ : state) {
        TDlgSelectEPSGCode dialog;
        dialog.SetEPSGCode(31467);
        dialog.Fill();
        benchmark::DoNotOptimize(dialog.EPSGCode());
    }
}
BENCHMARK(BM_FillPicker)->Unit(benchmark::kMillisecond);

// The database query alone: the same three kinds of system, non-deprecated, of the authority EPSG.
void BM_ProjCrsInfoList(benchmark::State& state) {
    PJ_CONTEXT* context = proj_context_create();
    for (auto _ : state) {
        int total = 0;
        for (PJ_TYPE type : {PJ_TYPE_GEOGRAPHIC_2D_CRS, PJ_TYPE_GEOGRAPHIC_3D_CRS, PJ_TYPE_PROJECTED_CRS}) {
            PROJ_CRS_LIST_PARAMETERS* parameters = proj_get_crs_list_parameters_create();
            parameters->types = &type;
            parameters->typesCount = 1;
            int count = 0;
            PROJ_CRS_INFO** list = proj_get_crs_info_list_from_database(context, "EPSG", parameters, &count);
            total += count;
            proj_crs_info_list_destroy(list);
            proj_get_crs_list_parameters_destroy(parameters);
        }
        benchmark::DoNotOptimize(total);
    }
    proj_context_destroy(context);
}
BENCHMARK(BM_ProjCrsInfoList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(argc, argv, {{"BM_FillPicker", "BM_ProjCrsInfoList", "proj_get_crs_info_list"}},
                                {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true"});
}
