// The ungenerate import of one polyline file of 100,000 points (in blocks of 5,000) into a document's element list,
// beside a plain loop that reads the same lines with QFile::readLine, splits the two numbers and appends the points
// to a point list, in the same run. After the table one line gives the import's time divided by the loop's.
#include "BenchRatios.h"

#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "primitives/TQClass_PolyPoints.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace quarvo;

namespace {

constexpr int Points = 100000;
constexpr int PointsPerPolyline = 5000;

const QString& LinFile() {
    static QTemporaryDir dir;
    static const QString name = [] {
        const QString path = dir.filePath(QStringLiteral("bench.lin"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return QString();
        for (int i = 0; i < Points; ++i) {
            if (i % PointsPerPolyline == 0) file.write(QByteArray::number(i / PointsPerPolyline + 1) + "\n");
            file.write(QByteArray::number(3500000.25 + i, 'f', 3) + " " + QByteArray::number(5700000.5 - i, 'f', 3) +
                       "\n");
            if ((i + 1) % PointsPerPolyline == 0) file.write("END\n");
        }
        file.write("END\n");
        return path;
    }();
    return name;
}

void BM_LoadUngenerateLin(benchmark::State& state) {
    const QString& file = LinFile();
    auto document = CreateRoot<TQClass_Graphic>();
    for (auto _ : state) {
        auto elements = CreateRoot<TQClass_GraphicObjects>();
        TQL_ELM_UngResult result;
        document->OBJECTS_LoadUngenerateLin(elements.get(), file, 1, result);
        if (result.PntC != Points) state.SkipWithError("points missing");
        benchmark::DoNotOptimize(elements->Count());
    }
}
BENCHMARK(BM_LoadUngenerateLin)->Unit(benchmark::kMillisecond);

void BM_PlainReadLineLoop(benchmark::State& state) {
    const QString& path = LinFile();
    const QLocale c = QLocale::c();
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) state.SkipWithError("no file");
        auto points = CreateRoot<TQClass_PolyPoints>();
        while (!file.atEnd()) {
            const QStringList parts = QString::fromLatin1(file.readLine()).split(QLatin1Char(' '));
            if (parts.size() != 2) continue;
            points->AddPoint(0, 0, c.toDouble(parts[0]), c.toDouble(parts[1].trimmed()), false);
        }
        if (points->Count() != Points) state.SkipWithError("points missing");
        benchmark::DoNotOptimize(points->Count());
    }
}
BENCHMARK(BM_PlainReadLineLoop)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return quarvo::bench::RunWithRatios(argc, argv,
                                        {{"BM_LoadUngenerateLin", "BM_PlainReadLineLoop", "the plain read-line loop"}},
                                        {"--benchmark_repetitions=3"});
}
