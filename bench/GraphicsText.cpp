// The multi-line layout of a font: a text of 2,000 words wrapped at a width of 500 pixels, calculated only, beside
// one horizontalAdvance per word of the same text in the same run (the least that a wrap by measuring can do).
// After the table one line gives the time of the layout divided by the reference's.
#include "BenchRatios.h"

#include "definitions/TQClass_Font.h"
#include "graphics/TQuarvoDC.h"
#include "primitives/QuarvoFontDrawing.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>

using namespace quarvo;

namespace {

constexpr int WordCount = 2000;
constexpr int WrapWidth = 500;

const QString& Words() {
    static const QString text = [] {
        const QStringList words = {"clay",      "silty", "fine-sandy", "gravel",  "weathered",
                                   "sandstone", "with",  "organic",    "lenses,", "moist",
                                   "stiff",     "to",    "very",       "dense",   "grey-brown"};
        std::mt19937 random(20261230);
        std::uniform_int_distribution<qsizetype> pick(0, words.size() - 1);
        QStringList chosen;
        for (int i = 0; i < WordCount; ++i) chosen << words[pick(random)];
        return chosen.join(QLatin1Char(' '));
    }();
    return text;
}

struct TCanvas {
    QImage Image{100, 100, QImage::Format_RGB32};
    QPainter Painter{&Image};
    TQuarvoDC DC{&Painter};
    std::unique_ptr<TQClass_Font> Font = CreateRoot<TQClass_Font>();
    TCanvas() { SelectFont(*Font, nullptr, DC, false, true); }
};

// Made and freed by main, inside the application's lifetime.
TCanvas* GCanvas = nullptr;

TCanvas& Canvas() {
    return *GCanvas;
}

void BM_DrawMultiLineText(benchmark::State& state) {
    TCanvas& c = Canvas();
    for (auto _ : state) {
        TRect rect{0, 0, WrapWidth, 0};
        benchmark::DoNotOptimize(DrawMultiLineText(*c.Font, c.DC, Words(), rect, true, -1));
    }
}
BENCHMARK(BM_DrawMultiLineText)->Unit(benchmark::kMillisecond);

void BM_AdvancePerWord(benchmark::State& state) {
    TCanvas& c = Canvas();
    const QFontMetricsF metrics(c.Painter.font(), &c.Image);
    const QStringList words = Words().split(QLatin1Char(' '));
    for (auto _ : state) {
        double sum = 0;
        for (const QString& word : words) sum += metrics.horizontalAdvance(word);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_AdvancePerWord)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    quarvo::bench::RegisterAllClassIds();
    auto canvas = std::make_unique<TCanvas>();
    GCanvas = canvas.get();
    return quarvo::bench::RunWithRatios(argc, argv,
                                        {{"BM_DrawMultiLineText", "BM_AdvancePerWord", "one advance per word"}},
                                        {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true"});
}
