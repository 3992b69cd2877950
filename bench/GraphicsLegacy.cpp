// The import of a sign library from its text table (500 signs of three commands each), beside the loading of the
// same library stored as its class file ".SGN" in the same run. After the table a line gives the time of the import
// divided by that of the load.
//
// The conversion of an older stored layout (500 rectangles in their wrappers, CADGRF 0.15) into the current document,
// beside the loading of the same converted layout stored in the current form, in the same run.
#include "BenchRatios.h"

#include "../tests/document/OlderLayoutFiles.h"
#include "core/TQuarvoStream.h"
#include "document/TQClass_Graphic.h"

#include "platform/StringList.h"
#include "primitives/TQClass_SignLib.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace quarvo;

namespace {

constexpr int SignCount = 500;

const TStringList& Table() {
    static const TStringList lines = [] {
        TStringList table;
        table.Add(QStringLiteral("; benchmark signs"));
        for (int i = 1; i <= SignCount; ++i) {
            table.Add(QStringLiteral("[Sign %1#%1][TYP1A][$00FFFFFF][100,100][$00000000]").arg(i));
            table.Add(QStringLiteral("Line=-10,-10,10,%1").arg(i % 11));
            table.Add(QStringLiteral("FullCircle=0,0,%1").arg(1 + i % 5));
            table.Add(QStringLiteral("PolyLine=-5,-5,5,-5,5,5,-5,5"));
        }
        return table;
    }();
    return lines;
}

std::unique_ptr<TQClass_SignLib> ImportTable() {
    auto lib = CreateRoot<TQClass_SignLib>();
    lib->SetDescriptor(QStringLiteral("BENCH"));
    int line = 0;
    lib->CreateFromASCII(Table(), QString(), 0, line);
    return lib;
}

void BM_CreateFromASCII(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<TQClass_SignLib> lib = ImportTable();
        benchmark::DoNotOptimize(lib->SignCount());
    }
}
BENCHMARK(BM_CreateFromASCII)->Unit(benchmark::kMillisecond);

void BM_LoadSignLib(benchmark::State& state) {
    static QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("BENCH.SGN"));
    ImportTable()->SaveQuarvoClassToFile(file);
    for (auto _ : state) {
        auto lib = CreateRoot<TQClass_SignLib>();
        lib->LoadQuarvoClassFromFile(file, true);
        benchmark::DoNotOptimize(lib->SignCount());
    }
}
BENCHMARK(BM_LoadSignLib)->Unit(benchmark::kMillisecond);

constexpr int OlderElementCount = 500;

const QByteArray& OlderLayout() {
    static const QByteArray bytes = [] {
        std::vector<QByteArray> wrappers;
        for (int i = 0; i < OlderElementCount; ++i) wrappers.push_back(test::older::WrappedRectangle());
        return test::older::OlderLayoutBytes(wrappers);
    }();
    return bytes;
}

std::unique_ptr<TQClass_Graphic> LoadLayout(const QByteArray& ABytes) {
    auto graphic = CreateRoot<TQClass_Graphic>();
    TQuarvoStream stream(ABytes);
    graphic->LoadQuarvoClassFromStream(stream);
    return graphic;
}

void BM_ConvertOlderLayout(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<TQClass_Graphic> graphic = LoadLayout(OlderLayout());
        benchmark::DoNotOptimize(graphic->GraphicObjects());
    }
}
BENCHMARK(BM_ConvertOlderLayout)->Unit(benchmark::kMillisecond);

void BM_LoadConvertedLayout(benchmark::State& state) {
    TQuarvoStream stored;
    stored.open(QIODevice::ReadWrite);
    LoadLayout(OlderLayout())->SaveQuarvoClassToStream(stored);
    const QByteArray current = stored.Bytes();
    for (auto _ : state) {
        std::unique_ptr<TQClass_Graphic> graphic = LoadLayout(current);
        benchmark::DoNotOptimize(graphic->GraphicObjects());
    }
}
BENCHMARK(BM_LoadConvertedLayout)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return quarvo::bench::RunWithRatios(
        argc, argv,
        {{"BM_CreateFromASCII", "BM_LoadSignLib", "loading the stored library"},
         {"BM_ConvertOlderLayout", "BM_LoadConvertedLayout", "loading the converted layout"}},
        {"--benchmark_repetitions=3"});
}
