// The start of the program: from the process start of "quarvo -ti" until it has published its window
// (System\Handle), against a bare Qt program that shows a main window, started the same way in the same run. Both
// run on the offscreen platform in fresh user folders; the first start, which creates the installation, runs once
// before the measurement. A start takes some tens of milliseconds and swings with the machine's load: each side
// runs in 21 repetitions of three starts, the repetitions of both in random order, and the medians are compared
// (flags on the command line override these).
#include "BenchRatios.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

namespace {

QTemporaryDir& Home() {
    static QTemporaryDir Dir;
    return Dir;
}

// The runtime folder of a desktop session lies in memory (/run/user/<uid>); so does the benchmark's, where the
// machine has a memory file system, so that the instance lock and the hand-over socket cost what they cost there.
QTemporaryDir& RuntimeFolder() {
    static QTemporaryDir Dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm/quarvo-bench-XXXXXX")
                                 : QDir(Home().path()).filePath(QStringLiteral("run-XXXXXX")));
    return Dir;
}

QProcessEnvironment Environment() {
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    for (const char* Name : {"data", "config", "cache"}) QDir(Home().path()).mkpath(QString::fromLatin1(Name));
    QFile::setPermissions(RuntimeFolder().path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    Env.insert(QStringLiteral("HOME"), Home().path());
    Env.insert(QStringLiteral("XDG_DATA_HOME"), Home().filePath(QStringLiteral("data")));
    Env.insert(QStringLiteral("XDG_CONFIG_HOME"), Home().filePath(QStringLiteral("config")));
    Env.insert(QStringLiteral("XDG_CACHE_HOME"), Home().filePath(QStringLiteral("cache")));
    Env.insert(QStringLiteral("XDG_RUNTIME_DIR"), RuntimeFolder().path());
    Env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return Env;
}

bool HandlePublished() {
    QSettings Registry(Home().filePath(QStringLiteral("config/Quarvo-System/registry.ini")), QSettings::IniFormat);
    return Registry.value(QStringLiteral("System/Handle")).toInt() != 0;
}

// Starts quarvo -ti, returns the seconds until its handle is published, and ends it.
double StartQuarvo() {
    QProcess Program;
    Program.setProcessEnvironment(Environment());
    QElapsedTimer Timer;
    Timer.start();
    Program.start(QStringLiteral(QUARVO_PROGRAM), {QStringLiteral("-ti")});
    Program.waitForStarted();
    while (!HandlePublished() && Timer.elapsed() < 60000) QThread::usleep(500);
    const double Seconds = double(Timer.nsecsElapsed()) / 1e9;
    ::kill(pid_t(Program.processId()), SIGTERM);
    Program.waitForFinished(10000);
    return Seconds;
}

void BM_StartQuarvoTray(benchmark::State& State) {
    static const double FirstStart = StartQuarvo(); // creates the installation
    (void)FirstStart;
    for (auto _ : State) State.SetIterationTime(StartQuarvo());
}
BENCHMARK(BM_StartQuarvoTray)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StartBareWindow(benchmark::State& State) {
    for (auto _ : State) {
        QProcess Program;
        Program.setProcessEnvironment(Environment());
        QElapsedTimer Timer;
        Timer.start();
        Program.start(QStringLiteral(QUARVO_BARE_WINDOW), {});
        Program.waitForReadyRead(30000);
        State.SetIterationTime(double(Timer.nsecsElapsed()) / 1e9);
        Program.kill();
        Program.waitForFinished();
    }
}
BENCHMARK(BM_StartBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication App(argc, argv);
    return quarvo::bench::RunWithRatios(argc, argv,
                                        {{"BM_StartQuarvoTray/iterations:3/manual_time",
                                          "BM_StartBareWindow/iterations:3/manual_time", "bare window"}},
                                        {"--benchmark_repetitions=21", "--benchmark_enable_random_interleaving=true",
                                         "--benchmark_report_aggregates_only=true"});
}
