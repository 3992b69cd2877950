// Storing an undo step: a document whose class stream is 1 MB (one picture-sized stream property) written into a
// new step through StoreStep (Freeze, append), against copying the same bytes into a new stream.
#include "BenchRatios.h"

#include "core/TQ_ClassRegistry.h"
#include "core/TQ_Quarvo.h"
#include "core/TQ_Property.h"
#include "core/TQuarvoStream.h"
#include "document/TQ_LayoutRuntimeObjects.h"

#include <QCoreApplication>

using namespace quarvo;

namespace {

// Times two ways of storing the same document: as an undo step, and as a plain copy of its already
// serialised stream. Both benchmarks get their document from MakeDocument outside the timed loop,
// and main registers the document class before either runs.
constexpr int DocumentBytes = 1024 * 1024;

class TBenchDocument : public TQ_Quarvo {
    QUARVO_CLASS(TBenchDocument, TQ_Quarvo)
public:
    void InitProperties() override {
        inherited::InitProperties();
        // Index 1 is the slot MakeDocument fills with SetStreamProperty.
        InitProperty<TQ_PropertyStream>(1);
    }
};

QUARVO_CLASS_IMPL(TBenchDocument)

std::unique_ptr<TQ_Quarvo> MakeDocument() {
    auto document = CreateRoot<TBenchDocument>();
    auto content = std::make_unique<TQuarvoStream>();
    content->open(QIODevice::ReadWrite);
    QByteArray bytes(DocumentBytes, Qt::Uninitialized);
    // Fills every byte, which the uninitialised array requires. The term i >> 8 shifts the pattern
    // by one per 256 bytes: byte 0 is 0, byte 256 is 1.
    for (int i = 0; i < bytes.size(); ++i) bytes[i] = char(i * 31 + (i >> 8));
    content->write(bytes);
    document->SetStreamProperty(1, std::move(content));
    return document;
}

void BM_BackStepStore(benchmark::State& state) {
    const auto document = MakeDocument();
    // Lives across all iterations, so each step is appended to the list of the earlier ones.
    TQLO_BackSteps steps;
    for (auto _ : state) {
        steps.StoreStep(*document, QStringLiteral("Rectangle 1 change"));
        benchmark::DoNotOptimize(steps.Count());
    }
    state.SetBytesProcessed(state.iterations() * DocumentBytes);
}

void BM_QuarvoStreamCopy(benchmark::State& state) {
    const auto document = MakeDocument();
    TQuarvoStream source;
    source.open(QIODevice::ReadWrite);
    // Serialising happens once, before timing; the loop measures only creating, filling and
    // freeing a stream.
    document->SaveQuarvoClassToStream(source);
    for (auto _ : state) {
        auto copy = std::make_unique<TQuarvoStream>();
        copy->open(QIODevice::ReadWrite);
        copy->write(source.data());
        benchmark::DoNotOptimize(copy->size());
    }
    state.SetBytesProcessed(state.iterations() * DocumentBytes);
}

BENCHMARK(BM_QuarvoStreamCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BackStepStore)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    // TBenchDocument exists only in this program, so it gets its class ID here, in addition to the
    // general registration.
    RegisterQuarvoClass(TBenchDocument::Class(), 60901);
    return bench::RunWithRatios(argc, argv, {{"BM_BackStepStore", "BM_QuarvoStreamCopy", "a copy of the same bytes"}},
                                {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true"});
}
