// The older-generation object reader: a TColl of 1,000,000 TInt16Obj read with TQuarvoStream::Get (one object made
// and loaded per entry), against a plain loop of ReadWord + ReadInt16 over the same bytes with the same reader,
// measured in the same run. After the table: "ratio to the plain loop" = Get time / loop time (at most 3 is the aim).
#include "BenchRatios.h"

#include "../tests/support/OlderStreamBuilder.h"
#include "core/legacy/QL3_SClasses.h"
#include "core/TQuarvoStream.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace quarvo;

namespace {

constexpr quint32 EntryCount = 1000000;

const QByteArray& ListBytes() {
    static const QByteArray bytes = [] {
        test::OlderBytes list;
        list.U16(50).U32(EntryCount);
        for (quint32 i = 0; i < EntryCount; ++i) list.U16(71).I16(qint16(i));
        return list.Bytes();
    }();
    return bytes;
}

void OlderStream_Get(benchmark::State& state) {
    TQuarvoStream stream(ListBytes());
    for (auto _ : state) {
        stream.SetPosition(0);
        std::unique_ptr<TSObject> list = stream.Get();
        if (static_cast<TColl*>(list.get())->Count() != int(EntryCount)) state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(list.get());
    }
    state.SetItemsProcessed(state.iterations() * EntryCount);
}

void OlderStream_PlainLoop(benchmark::State& state) {
    TQuarvoStream stream(ListBytes());
    for (auto _ : state) {
        stream.SetPosition(0);
        TSReader reader(stream);
        qint64 sum = reader.ReadWord();
        const quint32 count = reader.ReadUInt32();
        for (quint32 i = 0; i < count; ++i) {
            sum += reader.ReadWord();
            sum += reader.ReadInt16();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * EntryCount);
}

BENCHMARK(OlderStream_Get)->Name("OlderStream/Get")->Unit(benchmark::kMillisecond);
BENCHMARK(OlderStream_PlainLoop)->Name("OlderStream/PlainLoop")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(argc, argv, {{"OlderStream/Get", "OlderStream/PlainLoop", "the plain loop"}});
}
