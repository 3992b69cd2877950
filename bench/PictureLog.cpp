// The composition of one picture-log page from three archived pictures of 2000 x 3000 pixels, one a depth unit, for a
// page of three units (sizing the page image, finding each picture on the page and copying its part), beside the same
// page image filled with three plain QPainter::drawImage calls of the same parts in the same run; after the table one
// line gives the plain calls' time divided by the composition's (its speed as a share of the plain calls').
#include "BenchRatios.h"

#include "database/object/TADCPrepareData.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "logs/TQClass_LogBoreholeDocuments.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace quarvo;

namespace {

constexpr int PictureWidth = 2000;
constexpr int PictureHeight = 3000;
constexpr int PictureCount = 3;

QImage PictureImage(int AIndex) {
    QImage image(PictureWidth, PictureHeight, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(AIndex * 100, 200, 200));
    QPainter painter(&image);
    for (int y = 0; y < PictureHeight; y += 50) painter.fillRect(0, y, PictureWidth, 10, Qt::black);
    return image;
}

std::vector<std::unique_ptr<TQClass_DocumentItem>>& Pictures() {
    static std::vector<std::unique_ptr<TQClass_DocumentItem>> items = [] {
        std::vector<std::unique_ptr<TQClass_DocumentItem>> list;
        for (int i = 0; i < PictureCount; ++i) {
            auto item = CreateRoot<TQClass_DocumentItem>();
            auto picture = std::make_unique<TSJPGImage>();
            picture->BitmapToImage(PictureImage(i));
            item->ADC_PRDATA = std::move(picture);
            item->ADC_PicLogInfo = std::make_unique<TADCPicLogInfo>();
            item->ADC_PicLogInfo->DepthTop = i;
            item->ADC_PicLogInfo->DepthBottom = i + 1;
            list.push_back(std::move(item));
        }
        return list;
    }();
    return items;
}

void BM_ComposePictureLogPage(benchmark::State& state) {
    auto settings = CreateRoot<TQClass_LogBoreholeDocuments>();
    auto& items = Pictures();
    for (auto _ : state) {
        TADCSortedPictureLog log;
        for (auto& item : items) log.Insert(item.get());
        QImage page;
        log.PreparePageImage(page, *settings, 0, PictureCount);
        double start = 0;
        while (TQClass_DocumentItem* item = log.FindPicture(start, PictureCount))
            settings->FillImage(*item, page, 0, PictureCount);
        benchmark::DoNotOptimize(page.constBits());
        log.DeleteAll();
    }
}
BENCHMARK(BM_ComposePictureLogPage)->Unit(benchmark::kMillisecond);

void BM_DrawPicturePartsDirect(benchmark::State& state) {
    auto& items = Pictures();
    for (auto _ : state) {
        QImage page(PictureWidth, PictureHeight * PictureCount, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int i = 0; i < PictureCount; ++i)
            painter.drawImage(QRect(0, i * PictureHeight, PictureWidth, PictureHeight),
                              TADCSortedPictureLog::PictureOf(*items[size_t(i)])->Image(),
                              QRect(0, 0, PictureWidth, PictureHeight));
        painter.end();
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(BM_DrawPicturePartsDirect)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return quarvo::bench::RunWithRatios(
        argc, argv, {{"BM_ComposePictureLogPage", "BM_DrawPicturePartsDirect", "the plain drawImage calls", true}},
        {"--benchmark_repetitions=3"});
}
