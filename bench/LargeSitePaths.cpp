// What a user waits for on a site database of a real archive's size: the making of the large site by the program's
// own classes against plain INSERTs of the same rows. A tenth of the full size by default; QUARVO_BENCH_LARGE=1
// (./dev bench --large) makes the full size.
#include "BenchRatios.h"
#include "LargeSite.h"

#include "config/TQClass_QuarvoConfig.h"
#include "definitions/QuarvoGlobalRoots.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "runtime/text/TQClass_StringResources.h"
#include "shell/QuarvoInstallation.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

namespace quarvo::bench {
namespace {

TLargeSiteSize BenchSize() {
    return qEnvironmentVariableIntValue("QUARVO_BENCH_LARGE") == 1 ? TLargeSiteSize::Full() : TLargeSiteSize::Tenth();
}

// The program's system library, written and loaded once for the run as the first start does.
void LoadProgramLibrary() {
    static bool loaded = false;
    if (loaded) return;
    const QString folder = DefaultProgramDataFolder();
    QDir().mkpath(folder);
    InitQuarvoConfig({QStringLiteral("-af") + folder});
    CreateFirstStartInstallation(folder, QStringLiteral(":/syslib"));
    CreateGlobalRoots();
    LoadSystemLibrary(false);
    loaded = true;
}

void BM_GenerateLargeSite(benchmark::State& state) {
    LoadProgramLibrary();
    const TLargeSiteSize size = BenchSize();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        state.ResumeTiming();
        auto database = GenerateLargeSiteFile(dir.filePath(QStringLiteral("LargeSite.sqlite")), size);
        state.PauseTiming();
        database->QuarvoClose();
        database.reset();
        state.ResumeTiming();
    }
    state.counters["boreholes"] = size.Boreholes();
}

void BM_PlainInsertsOfTheSameRows(benchmark::State& state) {
    const TLargeSiteSize size = BenchSize();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        state.ResumeTiming();
        WriteLargeSitePlainInserts(dir.filePath(QStringLiteral("plain.db")), size);
    }
    state.counters["boreholes"] = size.Boreholes();
}

BENCHMARK(BM_GenerateLargeSite)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_PlainInsertsOfTheSameRows)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
} // namespace quarvo::bench

int main(int argc, char** argv) {
    using namespace quarvo;
    using namespace quarvo::bench;
    QTemporaryDir home;
    for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const QString dir = home.path() + QLatin1Char('/') + QString::fromLatin1(var).toLower();
        QDir().mkpath(dir);
        qputenv(var, dir.toLocal8Bit());
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterAllClassIds();
    LoadStringResources();
    std::printf("large site: %d boreholes in %d projects, %d wells of %d readings\n", BenchSize().Boreholes(),
                BenchSize().Projects, BenchSize().Wells(), BenchSize().ReadingsPerWell);
    return RunWithRatios(argc, argv,
                         {{"BM_GenerateLargeSite/iterations:1/real_time", "BM_PlainInsertsOfTheSameRows/iterations:1/real_time",
                           "plain INSERTs of the same rows"}});
}
