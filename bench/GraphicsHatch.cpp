// The hatch filling of an A4 page region (2100 x 2970 tenths of a millimetre at 96 dpi) with a composite of four
// main signs of the default sign library, beside a plain QPainter replay of the same drawing calls recorded once;
// and the drop shadow of a 2000 x 1500 picture (mask, ten blur passes, premultiplied colour), beside a plain
// separable blur of a buffer of the same size with the same passes. After the table two lines give the time of each
// divided by that of its reference.
#include "BenchRatios.h"

#include "database/object/TSJPGImage.h"
#include "definitions/QuarvoSystemLibrarySources.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/QuarvoSignLibrarySources.h"
#include "primitives/TQClass_SignLib.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QRegion>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

using namespace quarvo;

namespace {

constexpr int PageUnitsX = 2100, PageUnitsY = 2970;
constexpr int PagePixelsX = 794, PagePixelsY = 1123;

const TQClass_SignLib& Library() {
    static const std::unique_ptr<TQClass_SignLib> lib =
        SignLibFromSource(ReadJsonSource(QStringLiteral(":/syslib/signs/QUARDEF.json")));
    return *lib;
}

TDrawSign FourMainSigns() {
    TDrawSign sign;
    sign.Reset();
    sign.MainSign = {TSignQ{3, 1}, TSignQ{4, 1}, TSignQ{6, 1}, TSignQ{11, 1}};
    sign.MainSignC = 4;
    sign.SignColor = 0x000000;
    sign.BackColor = 0xA0E0FF;
    return sign;
}

const TWO_SystemEx& PageWorld() {
    static const TWO_SystemEx world(0, 0, PageUnitsX, PageUnitsY, 0, 0, PagePixelsX, PagePixelsY);
    return world;
}

void Fill(QPaintDevice& ADevice) {
    QPainter painter(&ADevice);
    TQuarvoDC dc(&painter);
    Library().FillWithHatch(&dc, PageWorld(), QRegion(0, 0, PageUnitsX, PageUnitsY), FourMainSigns(), false, true, 1,
                            1, 100, nullptr);
}

void BM_FillWithHatch(benchmark::State& state) {
    QImage page(PagePixelsX, PagePixelsY, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        page.fill(Qt::white);
        Fill(page);
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(BM_FillWithHatch)->Unit(benchmark::kMillisecond);

void BM_PlainHatchDrawing(benchmark::State& state) {
    QPicture recorded;
    Fill(recorded);
    QImage page(PagePixelsX, PagePixelsY, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        page.fill(Qt::white);
        QPainter painter(&page);
        painter.drawPicture(0, 0, recorded);
        painter.end();
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(BM_PlainHatchDrawing)->Unit(benchmark::kMillisecond);

constexpr int PictureWidth = 2000, PictureHeight = 1500;

void BM_PrepareShadow(benchmark::State& state) {
    QImage picture(PictureWidth, PictureHeight, QImage::Format_RGB32);
    picture.fill(qRgb(40, 120, 200));
    TSJPGImage image;
    image.BitmapToImage(picture);
    for (auto _ : state) {
        image.UnPrepareShadow();
        image.PrepareShadow(nullptr, true, 0x404040);
        benchmark::DoNotOptimize(image.Shadow());
    }
}
BENCHMARK(BM_PrepareShadow)->Unit(benchmark::kMillisecond);

// Ten passes of the 5-tap binomial filter across and then down, row by row.
void BM_PlainSeparableBlur(benchmark::State& state) {
    const int w = PictureWidth + 30, h = PictureHeight + 30;
    std::vector<quint8> buffer(size_t(w) * size_t(h));
    std::vector<quint8> scratch(buffer.size());
    for (auto _ : state) {
        std::fill(buffer.begin(), buffer.end(), quint8(255));
        for (int y = 15; y < h - 15; ++y) std::fill_n(&buffer[size_t(y) * size_t(w) + 15], PictureWidth, quint8(0));
        for (int pass = 0; pass < 10; ++pass) {
            for (int y = 0; y < h; ++y) {
                const quint8* in = &buffer[size_t(y) * size_t(w)];
                quint8* out = &scratch[size_t(y) * size_t(w)];
                for (int x = 0; x < w; ++x) {
                    const auto at = [&](int i) { return int(in[std::clamp(i, 0, w - 1)]); };
                    out[x] = quint8((at(x - 2) + 4 * at(x - 1) + 6 * at(x) + 4 * at(x + 1) + at(x + 2) + 8) / 16);
                }
            }
            for (int y = 0; y < h; ++y) {
                const auto row = [&](int j) { return &scratch[size_t(std::clamp(j, 0, h - 1)) * size_t(w)]; };
                const quint8 *a = row(y - 2), *b = row(y - 1), *c = row(y), *d = row(y + 1), *e = row(y + 2);
                quint8* out = &buffer[size_t(y) * size_t(w)];
                for (int x = 0; x < w; ++x) out[x] = quint8((a[x] + 4 * b[x] + 6 * c[x] + 4 * d[x] + e[x] + 8) / 16);
            }
        }
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_PlainSeparableBlur)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return quarvo::bench::RunWithRatios(
        argc, argv,
        {{"BM_FillWithHatch", "BM_PlainHatchDrawing", "the plain replay of its drawing"},
         {"BM_PrepareShadow", "BM_PlainSeparableBlur", "the plain separable blur"}},
        {"--benchmark_repetitions=3"});
}
