// Storing an undo step of a graphic document whose class stream is about 1 MB (a long description) through
// StoreToBackStream, against writing the same document with SaveQuarvoClassToStream into a new stream.
#include "BenchRatios.h"

#include "core/TQuarvoStream.h"
#include "document/TQClass_Graphic.h"
#include "primitives/TQL_EditorOptions.h"

#include <QCoreApplication>

using namespace quarvo;

namespace {

std::unique_ptr<TQClass_Graphic> MakeDocument() {
    auto document = CreateRoot<TQClass_Graphic>();
    // UTF-16 in the stream: 1 MB of text
    document->SetDescription(QString(512 * 1024, QLatin1Char('d')));
    return document;
}

// Measures by really saving into a temporary stream, so a call costs a full serialisation and
// belongs outside the timed loops.
qint64 StreamSize(TQClass_Graphic& ADocument) {
    TQuarvoStream stream;
    stream.open(QIODevice::ReadWrite);
    ADocument.SaveQuarvoClassToStream(stream);
    return stream.size();
}

void BM_StoreToBackStream(benchmark::State& state) {
    const auto document = MakeDocument();
    // The cast widens the 1 before the shift: a 32-bit int cannot be shifted by 40. The value is
    // set outside the document and is not restored when the benchmark ends.
    UndoStepMemory = qint64(1) << 40;
    document->PrepareBackFunction();
    const qint64 bytes = StreamSize(*document);
    for (auto _ : state) {
        // Every pass stores into the same document, so the steps it keeps carry over from one pass
        // to the next.
        document->StoreToBackStream(QString(), 1524, true);
        benchmark::DoNotOptimize(document->GetBackStepCount());
    }
    // Counts the size of a plain save per pass, as the other benchmark does, so both throughputs
    // share one basis.
    state.SetBytesProcessed(state.iterations() * bytes);
}

void BM_SaveQuarvoClassToStream(benchmark::State& state) {
    const auto document = MakeDocument();
    const qint64 bytes = StreamSize(*document);
    for (auto _ : state) {
        // A new stream per pass starts empty, so its growth and its release are timed too.
        auto stream = std::make_unique<TQuarvoStream>();
        stream->open(QIODevice::ReadWrite);
        document->SaveQuarvoClassToStream(*stream);
        benchmark::DoNotOptimize(stream->size());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

BENCHMARK(BM_SaveQuarvoClassToStream)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreToBackStream)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    // BENCHMARK takes the reported names from the functions; renaming one means changing its
    // string here.
    return bench::RunWithRatios(argc, argv,
                                {{"BM_StoreToBackStream", "BM_SaveQuarvoClassToStream", "the same document saved"}},
                                {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true"});
}
