// The label placement of a site plan: CheckSitePlanPositions over 2,000 objects in a dense cluster (labels compete
// for places and many fit nowhere), finding the other objects through the grid over placed symbols and labels,
// beside the same placement that scans every object for every candidate in the same run. Both must give the same
// label rectangles (checked before the run). After the table one line gives the ratio; the goal is at most 0.2.
#include "BenchRatios.h"

#include "document/TQClass_Graphic.h"
#include "sections/siteplan/TQClass_SitePlan.h"
#include "sections/siteplan/TQClass_SitePlanParams.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>

using namespace quarvo;

namespace {

constexpr int ObjectCount = 2000;

// 2,000 objects within 400 by 400 m at 1:1000 (a 4,000-unit map), each with a 20-unit symbol and a 150 by 30 label.
struct TFixture {
    std::unique_ptr<TQClass_Graphic> Document = CreateRoot<TQClass_Graphic>();
    TQClass_SitePlan* Plan = nullptr;

    TFixture() {
        Plan = Document->GetObjectAs<TQClass_SitePlan>(9);
        std::mt19937 random(20261230);
        std::normal_distribution<double> x(1200, 60);
        std::normal_distribution<double> y(1200, 60);
        TQClass_SitePlanObjects* objects = Plan->GetSitePlanObjects();
        for (int i = 0; i < ObjectCount; ++i) {
            auto* object = objects->AddClassToCollection<TQClass_SitePlanObject>();
            object->SetXCoord(std::clamp(x(random), 1000.0, 1400.0));
            object->SetYCoord(std::clamp(y(random), 1000.0, 1400.0));
            object->TransGauss(0);
        }
        objects->HandleObjectsChange();
        TQClass_SitePlanParams* params = Plan->GetSitePlanParams();
        params->SetMapScale(1000);
        params->SetRoundMapLimits(false);
        params->SetMinRP(1000);
        params->SetMaxRP(1400);
        params->SetMinHP(1000);
        params->SetMaxHP(1400);
        Plan->CalculateFinalFrame();
    }
    void Place(bool AIndexed) {
        TQClass_SitePlanObjects* objects = Plan->GetSitePlanObjects();
        objects->UsePlaceIndex = AIndexed;
        for (int i = 0; i < objects->Count(); ++i) {
            TQClass_SitePlanObject* object = objects->Object(i);
            object->SymbolDimension = {-10, -10, 10, 10};
            object->CurrentTextW = 150;
            object->CurrentTextH = 30;
        }
        Plan->CheckSitePlanPositions(TSitePlanChangeFlag::sitecfl_CalculationOptions);
    }
    std::vector<TRect> Labels() const {
        std::vector<TRect> labels;
        const TQClass_SitePlanObjects* objects = Plan->GetSitePlanObjects();
        for (int i = 0; i < objects->Count(); ++i)
            labels.push_back(objects->Object(i)->TextPosCalculated ? objects->Object(i)->TextRect : TRect{});
        return labels;
    }
};

TFixture& Fixture() {
    static TFixture fixture;
    static const bool checked = [] {
        fixture.Place(true);
        const std::vector<TRect> indexed = fixture.Labels();
        fixture.Place(false);
        if (indexed != fixture.Labels()) {
            std::fprintf(stderr, "the grid and the scan place the labels differently\n");
            std::exit(1);
        }
        return true;
    }();
    (void)checked;
    return fixture;
}

void BM_CheckSitePlanPositions(benchmark::State& state) {
    TFixture& f = Fixture();
    for (auto _ : state) f.Place(true);
}
BENCHMARK(BM_CheckSitePlanPositions)->Unit(benchmark::kMillisecond);

void BM_CalcPlaceNaive(benchmark::State& state) {
    TFixture& f = Fixture();
    for (auto _ : state) f.Place(false);
}
BENCHMARK(BM_CalcPlaceNaive)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(argc, argv,
                                {{"BM_CheckSitePlanPositions", "BM_CalcPlaceNaive", "the scan over every object"}},
                                {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true"});
}
