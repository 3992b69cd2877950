// The image log of the log column: with a data source of ">DOC" the column shows the object's archived borehole
// pictures along depth, one composed image per page (cut to the page range of the frame's master), an optional
// header strip above it and a frame around it. The composition itself is the document settings'
// (TQClass_LogBoreholeDocuments); this file selects the documents, caches the page images and draws them.
//
// Page images are made at the resolution the column needs on the device it is drawn on, never larger than the
// pictures give and never above the page-image limit, and only the page in use is kept: a print of many pages holds
// one page image at a time.
#include "base/NumericHelpers.h"
#include "base/QuarvoLanguages.h"
#include "database/object/TADCPrepareData.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "elements/TQClass_DrawRectangle.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "logs/TQClass_DrawLog.h"
#include "logs/TQClass_Log.h"
#include "logs/TQClass_LogBoreholeDocuments.h"
#include "objects/site/TQClass_QuarvoObject.h"

#include <QPainter>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>

namespace quarvo {

namespace {

int Rnd(double x) {
    if (!std::isfinite(x)) return 0;
    return int(std::clamp(std::nearbyint(x), -2147483648.0, 2147483647.0));
}

// The part ASource of AImage drawn into ADestination without effects, smoothly scaled.
void DrawPart(TQuarvoDC& ADC, const TRect& ADestination, const QImage& AImage, const QRect& ASource) {
    QPainter* painter = ADC.Painter();
    if (!painter || ADestination.Width() <= 0 || ADestination.Height() <= 0 || ASource.isEmpty()) return;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(ToQRect(ADestination), AImage, ASource);
    painter->restore();
}

} // namespace

void TQClass_DrawLog::CreatePictureLogImages() {
    if (!FGraphicADCs) FGraphicADCs = std::make_unique<TADCGraphicADCs>();
    FGraphicADCs->Clear();
    TQClass_QuarvoObject* object = LogObject();
    TQClass_Database* database = GetDATA_Database();
    if (!object || !database) return;
    if (!DOCUMENTS_PrepareADCObjects(TGraphPictureADCLink::gpadcl_location, *FGraphicADCs)) return;
    const QString macro = LogParams()->LogDataSource()->DocumentSource();
    const QString source = object->TRANSLATE_GeneralData(macro, GlobalTranslationLanguage, INFO_UnitSystem(), {});
    DOCUMENTS_PrepareADCList(source, *FGraphicADCs);
    TQClass_DocumentItems* documents = FGraphicADCs->Documents();
    if (!documents) return;
    FGraphicADCs->KeepImagesOnly();
    database->DOCUMENTS_LoadBoreholeImageDescriptions(*documents, INFO_UnitSystem());
    database->DOCUMENTS_PrepareDocumentItemsData(*documents, {TADC_PrepareOption::AdcPo_GraphicDisplay});
    FGraphicADCs->RemoveEmptyPictures();
    FGraphicADCs->RotateImages();
}

TADCPictureLogPage* TQClass_DrawLog::GetPictureLogPage(int APage, double APageStart, double APageEnd, int ANeededRows) {
    TQClass_DocumentItems* documents = FGraphicADCs ? FGraphicADCs->Documents() : nullptr;
    if (!documents || documents->Count() == 0) return nullptr;
    TQClass_LogBoreholeDocuments* settings = LogParams()->LogBoreholeDocuments();
    TADCSortedPictureLog sorted;
    const auto empty = qScopeGuard([&] { sorted.DeleteAll(); });
    for (int i = 0; i < documents->Count(); ++i) sorted.Insert(documents->Item(i));
    TADCPictureLogPages& pages = FGraphicADCs->PictureLogPages;

    // the rows the device shows, and the rows the pictures give the page
    int naturalWidth = 0;
    double naturalHeight = 0;
    const bool sized = sorted.PageImageSize(*settings, APageStart, APageEnd, naturalWidth, naturalHeight);
    const int wantedRows = sized && ANeededRows > 0 ? std::min(ANeededRows, Rnd(naturalHeight)) : 0;

    TADCPictureLogPage* page = pages.FindPage(APage, APageStart, APageEnd);
    if (page && wantedRows > 0 && page->PageImage && !page->PageImage->IsEmpty() &&
        page->PageImage->Height() < wantedRows)
        page = nullptr;
    if (!page) {
        // only the page in use keeps its image
        pages.FreePages();
        page = pages.AddPage(APage, APageStart, APageEnd);
        page->PageImage = std::make_unique<TSJPGImage>();
        double start = APageStart;
        if (TQClass_DocumentItem* item = sorted.FindPicture(start, APageEnd)) {
            double limit = TADCSortedPictureLog::MaxPageImagePixels;
            if (wantedRows > 0 && wantedRows < naturalHeight) {
                // the page image over the full picture width at the rows wanted (see PreparePageImage)
                const QImage& widest = TADCSortedPictureLog::PictureOf(*sorted.GetMaxWidthImage(*settings))->Image();
                limit = double(wantedRows) * wantedRows * widest.width() / std::max(1, Rnd(naturalHeight));
                limit = std::max(limit, 1.0);
            }
            QImage bitmap;
            sorted.PreparePageImage(bitmap, *settings, APageStart, APageEnd, limit);
            while (item && !bitmap.isNull()) {
                settings->FillImage(*item, bitmap, APageStart, APageEnd);
                item = sorted.FindPicture(start, APageEnd);
            }
            if (!bitmap.isNull()) page->PageImage->BitmapToImage(std::move(bitmap));
        }
    }
    const TQClass_LogBoreholeDocumentsHeader* header = settings->LogBoreholeDocumentsHeader();
    if (header->DrawHeader() && !pages.Header && page->PageImage && !page->PageImage->IsEmpty()) {
        const double firstStart = GetPageBeg(1);
        const double firstEnd = GetPageEnd(1);
        if (TQClass_DocumentItem* first = sorted.GetFirstPicture(firstStart, firstEnd))
            settings->AddHeader(first, pages, page->PageImage->Width(), page->PageImage->Height(), firstStart,
                                firstEnd, TADCSortedPictureLog::MaxPageImagePixels);
    }
    return page;
}

void TQClass_DrawLog::DrawPictureLog(TQuarvoDC* DrawDC, TQ_Quarvo* ExportGroup, TWO_System* World,
                                     const TQL_DrawOptions& DrawOpt, int APage, double APageStart, double APageEnd) {
    const TQClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!DrawDC || !World || !scale) return;
    TQClass_LogBoreholeDocuments* settings = LogParams()->LogBoreholeDocuments();
    int top = 0;
    int bottom = 0;
    const double outFactor = scale->GetGraphicOutScaleUCS(INFO_GetDepthUnitSymbol());
    if (!CalculateLayerY(APageStart, APageEnd, APageStart, APageEnd, outFactor, top, bottom)) return;
    const TRect pageRect{ExtR.Left, top, ExtR.Right, bottom};
    TRect device = World->ConWRect(pageRect);
    if (device.Top > device.Bottom) std::swap(device.Top, device.Bottom);
    if (device.Left > device.Right) std::swap(device.Left, device.Right);
    TADCPictureLogPage* page = GetPictureLogPage(APage, APageStart, APageEnd, device.Height());
    if (!page) return;
    settings->PageRect = pageRect;
    settings->FrameRect = pageRect;
    const TSJPGImage* picture = page->PageImage.get();
    if (picture && !picture->IsEmpty() && device.Height() > 0) {
        const QImage& image = picture->Image();
        settings->PageRect = device;
        QRect source(0, 0, image.width(), image.height());
        TRect destination = device;
        if (!settings->AlignFull()) {
            settings->DisplayWidth =
                std::min(Rnd(double(device.Width()) / device.Height() * image.height()), image.width());
            settings->NewLeft = std::max(settings->CutLeft(), 0);
            if (settings->NewLeft + settings->DisplayWidth > image.width())
                settings->NewLeft = image.width() - settings->DisplayWidth;
            settings->MaxCutLeft = std::max(image.width() - settings->DisplayWidth, 0);
            source = QRect(settings->NewLeft, 0, settings->DisplayWidth, image.height());
            CalcPageWorldViewRectFit(source.height(), source.width(), settings->Align(), destination);
        }
        DrawPart(*DrawDC, destination, image, source);

        const TQClass_LogBoreholeDocumentsHeader* header = settings->LogBoreholeDocumentsHeader();
        const TADCPictureLogPages& pages = FGraphicADCs->PictureLogPages;
        const TSJPGImage* headerImage = pages.Header ? pages.Header->HeaderImage.get() : nullptr;
        if (header->DrawHeader() && headerImage && !headerImage->IsEmpty() && (header->RepeatHeader() || APage == 1)) {
            const QImage& strip = headerImage->Image();
            // with the whole image shown the header is shown whole as well
            const QRect part = settings->AlignFull()
                                   ? QRect(0, 0, strip.width(), strip.height())
                                   : QRect(settings->NewLeft, 0, settings->DisplayWidth, strip.height());
            const int height = Rnd(double(destination.Height()) / image.height() * strip.height());
            TRect place{destination.Left, destination.Top - height, destination.Right, destination.Top};
            if (!settings->AlignFull()) CalcPageWorldViewRectFit(part.height(), part.width(), settings->Align(), place);
            DrawPart(*DrawDC, place, strip, part);
        }
    }
    auto frame = CreateRuntime<TQClass_DrawRectangle>(this);
    frame->SimpleRectangleOut(this, GetBasic()->Layer(), DrawDC, ExportGroup, World, settings->SignOutLine(), DrawOpt,
                              settings->FrameRect);
}

} // namespace quarvo
