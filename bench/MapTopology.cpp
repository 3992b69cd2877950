// The comparison of the topological queries; after the table one line gives the time of the measured path divided
// by its reference's, measured in the same run.
//
// BM_TopoCompareMatch: an operation of type tot_Compare with lct_Match over two layers of 500 small polygons each
// (scattered over 1000 × 1000 units, so that most objects of A meet none of B): the partners are found through an
// STR tree of the prepared geometries of B. Its reference BM_GeosEveryPair tests the pairs as the comparison is
// defined, every object of A against the objects of B in order up to its first partner, each pair with
// GEOSIntersects_r on geometries made once. Both give the same pairs (checked before the timing). Goal: at most 0.2
// times the reference.
#include "../tests/map/MapTopologySupport.h"
#include "BenchRatios.h"

#include "map/kernel/QuarvoGisKernel.h"

#include <benchmark/benchmark.h>
#include <geos_c.h>

#include <random>
#include <vector>

using namespace quarvo;

namespace {

constexpr int PolygonCount = 500;

// A pentagon of radius 3 to 8 around a random centre.
QStringList Polygons(unsigned ASeed) {
    std::mt19937 random(ASeed);
    std::uniform_real_distribution<double> position(0, 1000), radius(3, 8);
    QStringList result;
    for (int i = 0; i < PolygonCount; ++i) {
        const double x = position(random), y = position(random), r = radius(random);
        QString wkt = QStringLiteral("POLYGON ((");
        for (int k = 0; k <= 5; ++k) {
            const double angle = 2 * M_PI * (k % 5) / 5;
            wkt += QStringLiteral("%1 %2%3")
                       .arg(x + r * std::cos(angle))
                       .arg(y + r * std::sin(angle))
                       .arg(k < 5 ? QStringLiteral(", ") : QString());
        }
        result << wkt + QStringLiteral("))");
    }
    return result;
}

struct TSetup {
    QStringList A = Polygons(1);
    QStringList B = Polygons(2);
    std::unique_ptr<TQClass_VYRA_Map> Map;
    test::TTopologySetup Topology;
    TQClass_VYRA_TopoOperation* Operation = nullptr;
};

TSetup& Setup() {
    static TSetup* setup = [] {
        bench::RegisterAllClassIds();
        auto* s = new TSetup;
        s->Map = test::ShapeLayerMap({{QStringLiteral("A"), s->A}, {QStringLiteral("B"), s->B}});
        s->Topology = test::TopologyOn(*s->Map);
        s->Operation =
            test::AddOperation(s->Topology, TTopoOpType::tot_Compare, QStringLiteral("A"), QStringLiteral("B"));
        for (int i = 0; i < 2; ++i)
            s->Operation->VYRA_TSQSources()->Source(i)->VYRA_TSQLayerSource()->SetMergeMode(TMergeMode::mm_None);
        return s;
    }();
    return *setup;
}

// The pairs (A index, B index) of the operation's last results, by the NAME numbers of their sources.
std::vector<std::pair<int, int>> OperationPairs(const TQClass_VYRA_TopoOperation& AOperation) {
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i + 1 < AOperation.ResultCount(); i += 2)
        pairs.emplace_back(int(AOperation.GetResult(i)->GetField(QStringLiteral("SourceUID")).toLongLong()) - 1,
                           int(AOperation.GetResult(i + 1)->GetField(QStringLiteral("SourceUID")).toLongLong()) - 1);
    return pairs;
}

struct TGeosLists {
    GEOSContextHandle_t Handle = GEOS_init_r();
    std::vector<GEOSGeometry*> A, B;
    TGeosLists() {
        GEOSWKTReader* reader = GEOSWKTReader_create_r(Handle);
        for (const QString& wkt : Setup().A)
            A.push_back(GEOSWKTReader_read_r(Handle, reader, wkt.toUtf8().constData()));
        for (const QString& wkt : Setup().B)
            B.push_back(GEOSWKTReader_read_r(Handle, reader, wkt.toUtf8().constData()));
        GEOSWKTReader_destroy_r(Handle, reader);
    }
    ~TGeosLists() {
        for (GEOSGeometry* g : A) GEOSGeom_destroy_r(Handle, g);
        for (GEOSGeometry* g : B) GEOSGeom_destroy_r(Handle, g);
        GEOS_finish_r(Handle);
    }
    std::vector<std::pair<int, int>> EveryPair() const {
        std::vector<std::pair<int, int>> pairs;
        for (size_t i = 0; i < A.size(); ++i)
            for (size_t j = 0; j < B.size(); ++j)
                if (GEOSIntersects_r(Handle, A[i], B[j]) == 1) {
                    pairs.emplace_back(int(i), int(j));
                    break;
                }
        return pairs;
    }
};

void BM_TopoCompareMatch(benchmark::State& state) {
    TSetup& s = Setup();
    const TGeosLists reference;
    s.Operation->Execute();
    if (OperationPairs(*s.Operation) != reference.EveryPair()) {
        state.SkipWithError("the comparison found other pairs than the test of every pair");
        return;
    }
    for (auto _ : state) {
        s.Operation->Execute();
        benchmark::DoNotOptimize(s.Operation->ResultCount());
    }
    state.counters["pairs"] = double(s.Operation->ResultCount() / 2);
}
BENCHMARK(BM_TopoCompareMatch)->Unit(benchmark::kMillisecond);

void BM_GeosEveryPair(benchmark::State& state) {
    const TGeosLists reference;
    for (auto _ : state) benchmark::DoNotOptimize(reference.EveryPair().size());
}
BENCHMARK(BM_GeosEveryPair)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return quarvo::bench::RunWithRatios(
        argc, argv, {{"BM_TopoCompareMatch", "BM_GeosEveryPair", "every pair tested with GEOSIntersects_r"}},
        {"--benchmark_repetitions=3", "--benchmark_enable_random_interleaving=true"});
}
