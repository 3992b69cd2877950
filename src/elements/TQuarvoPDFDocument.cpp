/*
 * Collects page pictures into a PDF held in memory and saves it once it is complete. SetupPage
 * fixes the layout and orientation and so comes before the OutputMeta call of its page; OutputMeta
 * adds one page, replayed as a drawing or painted as a bitmap, and opens the document if needed.
 * ExportPDF closes it, has FinishPdfBytes apply the author and encryption options, and writes the
 * file.
 */
#include "elements/TQuarvoPDFDocument.h"

#include "base/EQuarvoError.h"
#include "elements/QuarvoPdfFinish.h"
#include "elements/TQClass_PDF_Settings.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>


namespace quarvo {

// The member order matters, since destruction runs backwards: the painter goes before the writer
// it paints on, the writer before its buffer, and the buffer before the bytes it points to.
struct TQuarvoPDFDocument::TWriterData {
    QByteArray Bytes;
    QBuffer Buffer{&Bytes};
    std::unique_ptr<QPdfWriter> Writer;
    QPainter Painter;
    QPageLayout NextLayout{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()};
    // The writer works at the resolution of the page pictures: a picture replays its fonts for that resolution.
    int WriterDpi = QPicture().logicalDpiX();
};

TQuarvoPDFDocument::TQuarvoPDFDocument() : FData(std::make_unique<TWriterData>()) {}

TQuarvoPDFDocument::~TQuarvoPDFDocument() {
    if (FData->Painter.isActive()) FData->Painter.end();
}

void TQuarvoPDFDocument::AssignUserPDFSettings() {
    auto settings = CreateRoot<TQClass_PDF_Settings>();
    try {
        settings->LoadUserSettings();
    } catch (const std::exception&) {
        // A failed load may have filled the object partly, so a fresh one supplies the defaults
        // and the export can go on.
        settings = CreateRoot<TQClass_PDF_Settings>();
    }
    Author = settings->Author();
    ForceJPEGCompression = settings->Quality();
    UseEncryption = settings->UseEncryption();
    // With encryption off the password fields keep their former values, which ExportPDF then does
    // not pass on.
    if (UseEncryption) {
        UserPassword = settings->EncryptionPassword();
        OwnerPassword = PDFOwnerPassword();
    }
    AsImage = settings->AsImage();
}

void TQuarvoPDFDocument::SetupPage(qint32 AWidth, qint32 AHeight) {
    // A square page counts as portrait. For 297 x 210 the result is landscape with an upright size
    // of 210 x 297.
    FOrientation = AHeight < AWidth ? QPageLayout::Landscape : QPageLayout::Portrait;
    // the page size is given upright; the orientation turns it
    const QSizeF upright(std::min(AWidth, AHeight), std::max(AWidth, AHeight));
    // exactly that size: the default match would snap a size within a millimetre of a standard paper to it, and up
    // to a millimetre of what was drawn for the page would fall off
    FData->NextLayout = QPageLayout(QPageSize(upright, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                                    FOrientation, QMarginsF());
    // Before BeginDoc there is no writer yet; the layout then waits in NextLayout.
    if (FData->Writer) FData->Writer->setPageLayout(FData->NextLayout);
}

void TQuarvoPDFDocument::BeginDoc() {
    FData->Bytes.clear();
    FData->Buffer.open(QIODevice::WriteOnly | QIODevice::Truncate);
    FData->Writer = std::make_unique<QPdfWriter>(&FData->Buffer);
    FData->Writer->setCreator(QStringLiteral("Quarvo"));
    // Resolution and layout are set before OutputMeta begins the painter, so that they hold for
    // the first page.
    FData->Writer->setResolution(FData->WriterDpi);
    FData->Writer->setPageLayout(FData->NextLayout);
    FPageCount = 0;
    FIsOpen = true;
}

void TQuarvoPDFDocument::EndDoc() {
    FIsOpen = false;
    // Ending the painter completes the PDF through the writer, so the writer and buffer must still
    // exist. Bytes keeps the result for ExportPDF, and the missing writer makes the next
    // OutputMeta start a new document.
    if (FData->Painter.isActive()) FData->Painter.end();
    FData->Writer.reset();
    FData->Buffer.close();
}

qint32 TQuarvoPDFDocument::MmToPrinterPxX(qint32 AMillimetres) const {
    // Multiplying by ten keeps 25.4 mm per inch in whole numbers: at a Resolution of 300, 210 mm
    // give 210 * 3000 / 254, about 2480 pixels.
    return MulDiv(AMillimetres, Resolution * 10, 254);
}

qint32 TQuarvoPDFDocument::MmToPrinterPxY(qint32 AMillimetres) const {
    return MulDiv(AMillimetres, Resolution * 10, 254);
}

// The limits are A4, upright or turned. A larger portrait page becomes a bitmap only if it has a
// picture, a larger landscape page in any case: 297 x 420 without a picture stays a drawing, 420 x
// 297 does not.
bool TQuarvoPDFDocument::PageGoesOutAsPicture(QSize APaperSizeMM, bool AHasPicture) const {
    const int w = APaperSizeMM.width();
    const int h = APaperSizeMM.height();
    if (AsImage) return true;
    if (AHasPicture && FOrientation == QPageLayout::Portrait && (w > 210 || h > 297)) return true;
    return FOrientation == QPageLayout::Landscape && (w > 297 || h > 210);
}

void TQuarvoPDFDocument::OutputMeta(QSize APaperSizeMM, const QPicture& AMeta, bool AHasPicture) {
    if (!FData->Writer) BeginDoc();
    // the first page comes with the painter, every further one is asked for
    if (!FData->Painter.isActive()) {
        if (!FData->Painter.begin(FData->Writer.get())) throw EFCreateError();
    } else {
        FData->Writer->newPage();
    }
    ++FPageCount;
    if (PageGoesOutAsPicture(APaperSizeMM, AHasPicture)) {
        // The resource error is thrown before anything reaches the page, so the second try at half
        // the edge lengths draws on an empty one. If that fails too, the error goes to the caller.
        try {
            DrawPicturePage(APaperSizeMM, AMeta, 1);
        } catch (const EOutOfResources&) {
            DrawPicturePage(APaperSizeMM, AMeta, 2);
        }
        return;
    }
    QPainter& painter = FData->Painter;
    painter.save();
    // The page picture is in tenths of a millimetre, 254 to the inch. The clip below is set after
    // scaling and so uses the same units.
    const double scale = FData->WriterDpi / 254.0;
    painter.scale(scale, scale);
    painter.setClipRect(QRectF(0, 0, APaperSizeMM.width() * 10.0, APaperSizeMM.height() * 10.0));
    painter.drawPicture(0, 0, AMeta);
    painter.restore();
}

void TQuarvoPDFDocument::DrawPicturePage(QSize APaperSizeMM, const QPicture& AMeta, int ADivisor) {
    // The image is limited to 2^28 pixels, for example 16384 x 16384; the product is formed in 64
    // bits so that it cannot overflow before the comparison.
    const int width = MmToPrinterPxX(APaperSizeMM.width()) / ADivisor;
    const int height = MmToPrinterPxY(APaperSizeMM.height()) / ADivisor;
    QImage image;
    // QImage refuses sizes beyond its limits with a null image: the resources ran out
    if (width > 0 && height > 0 && qint64(width) * height <= qint64(1) << 28)
        image = QImage(width, height, QImage::Format_RGB32);
    if (image.isNull()) throw EOutOfResources();
    // A new QImage has undefined pixels, and the picture need not cover them all.
    image.fill(Qt::white);
    {
        // This painter must be finished before the image is drawn into the PDF, hence the block.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The scale comes from the real pixel size, so the whole page also fits the halved image.
        painter.scale(double(width) / (APaperSizeMM.width() * 10.0), double(height) / (APaperSizeMM.height() * 10.0));
        painter.drawPicture(0, 0, AMeta);
    }
    DrawGraphicRect(QRectF(0, 0, APaperSizeMM.width(), APaperSizeMM.height()), image);
}

void TQuarvoPDFDocument::DrawGraphicRect(const QRectF& ARect, const QImage& AGraphic) {
    // The PDF painter is unscaled here, so millimetres are converted to writer pixels by hand; the
    // size on paper does not depend on the image's pixel count.
    const double pixelsPerMm = FData->WriterDpi / 25.4;
    const QRectF target(ARect.left() * pixelsPerMm, ARect.top() * pixelsPerMm, ARect.width() * pixelsPerMm,
                        ARect.height() * pixelsPerMm);
    FData->Painter.drawImage(target, AGraphic);
}

void TQuarvoPDFDocument::ExportPDF(const QString& AFileName) {
    // The bytes are complete only after EndDoc.
    if (FIsOpen) EndDoc();
    QByteArray result;
    try {
        TPdfFinishOptions options;
        options.Author = Author.toStdString();
        options.UseEncryption = UseEncryption;
        if (UseEncryption) {
            options.UserPassword = UserPassword.toStdString();
            options.OwnerPassword = OwnerPassword.toStdString();
        }
        const std::string bytes =
            FinishPdfBytes(std::string(FData->Bytes.constData(), size_t(FData->Bytes.size())), options);
        result = QByteArray(bytes.data(), qsizetype(bytes.size()));
    } catch (const std::exception& error) {
        throw EQuarvoError::CreateStr(QString::fromUtf8(error.what()));
    }
    // Stands outside the try block: a failed finish never touches the file, and errors from saving
    // keep their own type.
    SaveFileReplacing(AFileName, result);
}

} // namespace quarvo
