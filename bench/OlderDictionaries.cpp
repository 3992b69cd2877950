// The older code dictionary: a dictionary of 100,000 codes and 100,000 long texts read with TQuarvoStream::Get,
// against one of 10,000, measured in the same run. After the table: "ratio to 10,000 codes" = the time for 100,000 /
// the time for 10,000 (at most 12 is the aim: reading must grow no faster than the number of codes).
// Converting: a dictionary of 5,000 codes read and converted into the current model, against reading it alone
// ("ratio to reading alone"; at most 8 is the aim).
#include "BenchRatios.h"

#include "../tests/support/OlderStreamBuilder.h"
#include "core/TQuarvoStream.h"
#include "core/legacy/LegacyDictionaries.h"
#include "core/TQ_Quarvo.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "platform/ScopedValue.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace quarvo;

namespace {

// A dictionary of minor 2 whose code table and long-text table hold ACount entries each, in key order.
QByteArray DictionaryBytes(int ACount) {
    test::OlderBytes codes;
    test::OlderBytes texts;
    codes.U16(2042).U32(quint32(ACount));
    texts.U16(2043).U32(quint32(ACount));
    for (int i = 0; i < ACount; ++i) {
        const QByteArray key = QByteArray::number(i).rightJustified(6, '0');
        codes.U16(2040).Ansi("C" + key).Ansi("DB" + key).I32(0).I16(qint16(i));
        texts.U16(2041).Ansi("Long text of code " + key).I16(qint16(i));
    }
    codes.U8(0);
    texts.U8(0);
    test::OlderBytes body;
    body.RootHeader("Quarvo20-DICSTM", 1, 2).Desc9("BENCH").Ansi("Bench").I32(0).I16(1).Short("ANSI", 16);
    body.Raw(codes).Raw(texts);
    for (int n = 0; n < 32; ++n) body.None();
    body.Coll({}).None().Coll({}).StrList({}).None().None();
    return test::OlderBytes().Obj(2049, body);
}

void ReadDictionary(benchmark::State& state, const QByteArray& ABytes, int ACount) {
    ScopedValue mode(StreamStringMode, quint8(0));
    TQuarvoStream stream(ABytes);
    for (auto _ : state) {
        stream.SetPosition(0);
        std::unique_ptr<TSObject> object = stream.Get();
        const auto* dictionary = dynamic_cast<TWBO_DIC*>(object.get());
        if (!dictionary || dictionary->CodeTab->Count() != ACount) state.SkipWithError("wrong dictionary");
        benchmark::DoNotOptimize(object.get());
    }
    state.SetItemsProcessed(state.iterations() * ACount);
}

void OlderDictionary_10000(benchmark::State& state) {
    static const QByteArray bytes = DictionaryBytes(10000);
    ReadDictionary(state, bytes, 10000);
}

void OlderDictionary_100000(benchmark::State& state) {
    static const QByteArray bytes = DictionaryBytes(100000);
    ReadDictionary(state, bytes, 100000);
}

void OlderDictionary_Read5000(benchmark::State& state) {
    static const QByteArray bytes = DictionaryBytes(5000);
    ReadDictionary(state, bytes, 5000);
}

void OlderDictionary_Convert5000(benchmark::State& state) {
    static const QByteArray bytes = DictionaryBytes(5000);
    ScopedValue mode(StreamStringMode, quint8(0));
    TQuarvoStream stream(bytes);
    for (auto _ : state) {
        stream.SetPosition(0);
        std::unique_ptr<TSObject> object = stream.Get();
        const auto* older = dynamic_cast<TWBO_DIC*>(object.get());
        auto dictionary = CreateRoot<TQClass_Dictionary>();
        if (!older) {
            state.SkipWithError("wrong dictionary");
            break;
        }
        dictionary->AssignFromOlderDictionary(*older);
        if (dictionary->Codes()->Count() != 5000) state.SkipWithError("wrong conversion");
        benchmark::DoNotOptimize(dictionary.get());
    }
    state.SetItemsProcessed(state.iterations() * 5000);
}

BENCHMARK(OlderDictionary_Read5000)->Name("OlderDictionary/read 5000")->Unit(benchmark::kMillisecond);
BENCHMARK(OlderDictionary_Convert5000)->Name("OlderDictionary/convert 5000")->Unit(benchmark::kMillisecond);
BENCHMARK(OlderDictionary_10000)->Name("OlderDictionary/10000")->Unit(benchmark::kMillisecond);
BENCHMARK(OlderDictionary_100000)->Name("OlderDictionary/100000")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(argc, argv, {{"OlderDictionary/100000", "OlderDictionary/10000", "10,000 codes"},
                                          {"OlderDictionary/convert 5000", "OlderDictionary/read 5000", "reading alone"}});
}
