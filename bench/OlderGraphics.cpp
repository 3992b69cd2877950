// Reading an older layout (TQL_Coll of "Quarvo20-CADGRF") with TQuarvoStream::Get: 50,000 elements (rectangles,
// texts, and polylines of 10 points, in turn) against 5,000 of the same elements, measured in the same run. After the
// table: "ratio to 5,000 elements" = time for 50,000 / time for 5,000; linear reading gives about 10, and at most 12
// is the aim (a step that grows faster than linearly shows above it).
#include "BenchRatios.h"

#include "../tests/core/legacy/OlderGraphicBytes.h"
#include "core/TQuarvoStream.h"
#include "core/legacy/LegacyLayouts.h"
#include "platform/ScopedValue.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace quarvo;
using namespace quarvo::test::graphic;

namespace {

QByteArray LayoutBytes(int ElementCount) {
    const std::vector<QByteArray> kinds = {Rectangle(15), TextElement(15, "Borehole B1"), Polyline(15, 10)};
    std::vector<QByteArray> elements;
    elements.reserve(size_t(ElementCount));
    for (int i = 0; i < ElementCount; ++i) elements.push_back(kinds[size_t(i) % kinds.size()]);
    return Layout(15, elements);
}

void ReadLayout(benchmark::State& state, const QByteArray& Bytes, int ElementCount) {
    ScopedValue mode(StreamStringMode, quint8(0));
    TQuarvoStream stream(Bytes);
    for (auto _ : state) {
        stream.SetPosition(0);
        std::unique_ptr<TSObject> layout = stream.Get();
        if (static_cast<TQL_Coll*>(layout.get())->Count() != ElementCount) state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(layout.get());
    }
    state.SetItemsProcessed(state.iterations() * ElementCount);
}

void OlderGraphics_Layout5000(benchmark::State& state) {
    static const QByteArray bytes = LayoutBytes(5000);
    ReadLayout(state, bytes, 5000);
}

void OlderGraphics_Layout50000(benchmark::State& state) {
    static const QByteArray bytes = LayoutBytes(50000);
    ReadLayout(state, bytes, 50000);
}

BENCHMARK(OlderGraphics_Layout5000)->Name("OlderGraphics/Layout5000")->Unit(benchmark::kMillisecond);
BENCHMARK(OlderGraphics_Layout50000)->Name("OlderGraphics/Layout50000")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(argc, argv,
                                {{"OlderGraphics/Layout50000", "OlderGraphics/Layout5000", "5,000 elements"}});
}
