// The picture log's composition of a page from the log information of archived pictures: the input gives the
// settings, a page range and up to four small pictures (their depths, pixel bounds, header rows and sizes), and a
// last byte that widens the settings' cuts (bit 0) or the pictures' pixel bounds (bit 1) to 32-bit values near the
// ends of their range, as stored log information may hold them. The pictures are sorted, the page image sized (at most a million pixels here), every picture found on the page copied
// into it and the header built. The search must walk down the page (each picture found at most once) and the page
// image and the header image keep to their limit.
#include "FuzzInit.h"

#include "database/object/TADCPrepareData.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "logs/TQClass_LogBoreholeDocuments.h"

#include <QDataStream>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

using namespace quarvo;

namespace {

// Reads values from the input; past its end every value is 0.
class TInput {
public:
    TInput(const uint8_t* AData, size_t ASize) : Data(AData), Size(ASize) {}
    template <class T> T Read() {
        T value{};
        if (Pos + sizeof(T) <= Size) std::memcpy(&value, Data + Pos, sizeof(T));
        Pos += sizeof(T);
        return value;
    }
    // A depth from a signed 16-bit value in hundredths.
    double Depth() { return Read<qint16>() / 100.0; }

private:
    const uint8_t* Data;
    size_t Size;
    size_t Pos = 0;
};

constexpr double FuzzMaxPixels = 1000000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    TInput in(Data, Size);
    auto settings = CreateRoot<TQClass_LogBoreholeDocuments>();
    const quint8 flags = in.Read<quint8>();
    settings->SetMaxWidthScale(flags & 1);
    settings->SetDisplayStatic(flags & 2);
    settings->SetAlign(static_cast<FitType>((flags >> 2) & 3));
    settings->LogBoreholeDocumentsHeader()->SetUserSelection(flags & 16);
    settings->SetPosLeft(in.Read<qint16>());
    settings->SetPosRight(in.Read<qint16>());
    settings->LogBoreholeDocumentsHeader()->SetPosTop(in.Read<qint16>());
    settings->LogBoreholeDocumentsHeader()->SetPosBottom(in.Read<qint16>());
    const double pageStart = in.Depth();
    const double pageEnd = in.Depth();
    const int count = in.Read<quint8>() % 5;
    std::vector<std::unique_ptr<TQClass_DocumentItem>> items;
    TADCSortedPictureLog log;
    for (int i = 0; i < count; ++i) {
        auto item = CreateRoot<TQClass_DocumentItem>();
        const int width = in.Read<quint8>() % 64 + 1;
        const int height = in.Read<quint8>() % 64 + 1;
        QImage image(width, height, (flags & 32) ? QImage::Format_Indexed8 : QImage::Format_RGB32);
        if (image.format() == QImage::Format_Indexed8) image.setColorTable({qRgb(0, 0, 0), qRgb(255, 0, 0)});
        image.fill(1);
        auto picture = std::make_unique<TSJPGImage>();
        picture->BitmapToImage(image);
        item->ADC_PRDATA = std::move(picture);
        auto info = std::make_unique<TADCPicLogInfo>();
        info->DepthTop = in.Depth();
        info->DepthBottom = in.Depth();
        info->PixTop = in.Read<qint16>();
        info->PixBottom = in.Read<qint16>();
        info->PixLeft = in.Read<qint16>();
        info->PixRight = in.Read<qint16>();
        info->PixHeaderTop = in.Read<qint16>();
        info->PixHeaderBottom = in.Read<qint16>();
        item->ADC_PicLogInfo = std::move(info);
        log.Insert(item.get());
        items.push_back(std::move(item));
    }
    // the 16-bit values times 65536: from -2^31 to just below 2^31
    const quint8 wide = in.Read<quint8>();
    const auto widen = [](qint32 AValue) { return qint32(quint32(AValue) << 16); };
    if (wide & 1) {
        settings->SetPosLeft(widen(settings->PosLeft()));
        settings->SetPosRight(widen(settings->PosRight()));
        TQClass_LogBoreholeDocumentsHeader* header = settings->LogBoreholeDocumentsHeader();
        header->SetPosTop(widen(header->PosTop()));
        header->SetPosBottom(widen(header->PosBottom()));
    }
    if (wide & 2)
        for (const auto& item : items) {
            TADCPicLogInfo& info = *item->ADC_PicLogInfo;
            for (int* bound : {&info.PixTop, &info.PixBottom, &info.PixLeft, &info.PixRight, &info.PixHeaderTop,
                               &info.PixHeaderBottom})
                *bound = widen(*bound);
        }
    QImage page;
    log.PreparePageImage(page, *settings, pageStart, pageEnd, FuzzMaxPixels);
    if (!page.isNull() && double(page.width()) * page.height() > FuzzMaxPixels) std::abort();
    double start = pageStart;
    TQClass_DocumentItem* first = nullptr;
    int found = 0;
    while (TQClass_DocumentItem* item = log.FindPicture(start, pageEnd)) {
        if (++found > log.Count()) std::abort();
        if (!first) first = item;
        if (!page.isNull()) settings->FillImage(*item, page, pageStart, pageEnd);
    }
    if (!page.isNull()) {
        TADCPictureLogPages pages;
        settings->AddHeader(log.GetFirstPicture(pageStart, pageEnd), pages, page.width(), page.height(), pageStart,
                            pageEnd, FuzzMaxPixels);
        if (pages.Header && pages.Header->HeaderImage &&
            (pages.Header->HeaderImage->Width() != page.width() ||
             double(pages.Header->HeaderImage->Width()) * pages.Header->HeaderImage->Height() > FuzzMaxPixels))
            std::abort();
    }
    log.DeleteAll();
    return 0;
}
