// The data-sequence column beside the log of B1 with one curve of 20,000 cone values (0.5 mm apart over 10 m) at
// 1:25 (two pages of 5 m). BM_DataSeqPage draws page 1 of the column into an A4 image at 96 dpi; its reference
// BM_DataSeqPagePlainQPainter replays the same page's primitives, captured once through a recording paint device,
// with a bare QPainter (goal: the replay's time at least 0.5 of the column's). BM_DataSeqLoad loads the 20,000
// values from the object's tables, already in memory, into the column's pictures; its reference BM_DataSeqLoadTexts
// converts the same value texts with TryTextToFloat (goal: the conversion's time at least 0.3 of the loading's).
#include "BenchRatios.h"

#include "base/QuarvoNumberTexts.h"
#include "logs/DataSeqColumnFixture.h"
#include "primitives/QuarvoPalettes.h"

#include <QGuiApplication>
#include <QPicture>

using namespace quarvo;

namespace {

constexpr int ValueCount = 20000;
constexpr int ImageWidth = 794;
constexpr int ImageHeight = 1123;

struct TBenchLayout {
    TBenchLayout() {
        if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
        if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
        test::AddDataSequence(Layout.Object(), QStringLiteral("Cone"), test::ConeValues(ValueCount));
        Layout.Base.Calculate();
    }
    void DrawPage(QPainter& APainter) {
        Layout.Base.SetPage(1);
        TQuarvoDC dc(&APainter);
        TWO_SystemEx world(0, 2970, 2100, 0, 0, ImageHeight, ImageWidth, 0);
        Layout.Column->DrawToDevice(&dc, nullptr, &world, Layout.Base.DefaultOptions());
    }

    test::TB1Fixture Fixture;
    bool Prepared = (test::AddDataSequenceStructures(Fixture.Definitions()), true);
    test::TB1DataSeqLayout Layout{Fixture};
};

TBenchLayout& Bench() {
    static TBenchLayout layout;
    return layout;
}

void BM_DataSeqPage(benchmark::State& state) {
    TBenchLayout& bench = Bench();
    if (!bench.Layout.Column->CalcOK) {
        state.SkipWithError("the column is not calculated");
        return;
    }
    QImage image(ImageWidth, ImageHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        bench.DrawPage(painter);
    }
}
BENCHMARK(BM_DataSeqPage)->Unit(benchmark::kMillisecond);

void BM_DataSeqPagePlainQPainter(benchmark::State& state) {
    TBenchLayout& bench = Bench();
    QPicture page;
    {
        QPainter recorder(&page);
        bench.DrawPage(recorder);
    }
    QImage image(ImageWidth, ImageHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.drawPicture(0, 0, page);
    }
}
BENCHMARK(BM_DataSeqPagePlainQPainter)->Unit(benchmark::kMillisecond);

void BM_DataSeqLoad(benchmark::State& state) {
    TBenchLayout& bench = Bench();
    for (auto _ : state) {
        bench.Layout.Column->CreateElementPictures();
        benchmark::DoNotOptimize(bench.Layout.Column->PictCount());
    }
}
BENCHMARK(BM_DataSeqLoad)->Unit(benchmark::kMillisecond);

void BM_DataSeqLoadTexts(benchmark::State& state) {
    QStringList texts;
    for (const auto& [depth, value] : test::ConeValues(ValueCount)) texts << value;
    for (auto _ : state) {
        double sum = 0;
        for (const QString& text : texts) {
            bool ok = false;
            sum += TryTextToFloat(text, ok);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_DataSeqLoadTexts)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return quarvo::bench::RunWithRatios(
        argc, argv,
        {{"BM_DataSeqPage", "BM_DataSeqPagePlainQPainter", "the plain replay (share)", true},
         {"BM_DataSeqLoad", "BM_DataSeqLoadTexts", "the text conversion (share)", true}},
        {"--benchmark_repetitions=3"});
}
