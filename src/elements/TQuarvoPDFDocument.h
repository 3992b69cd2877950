// The PDF export of the print preview: every page of a graphic arrives as a picture recorded in page units (tenths
// of a millimetre from the paper's top left corner) and goes into the PDF as vector drawing or as one picture, as
// the user's PDF settings and the page size decide.
//
// The pages are written by QPdfWriter (creator "Quarvo") into memory; ExportPDF then sets the author and, when the
// user asked for protection, encrypts the document with libqpdf (AES-256, revision 6) before the file is replaced
// with the complete result (SaveFileReplacing). A failure at any step leaves the old file as it was, and no
// unencrypted copy is ever written under the target name.
//
// Failures: a picture page that cannot be made (the image cannot be allocated) is retried once at half the
// resolution, a second failure raises EOutOfResources; a PDF that libqpdf cannot process raises EQuarvoError with
// its message; what SaveFileReplacing raises passes on. Qt's writer chooses the compression of pictures itself: the
// stored JPEG quality is read but Qt offers no setting for it.
#pragma once

#include "platform/Exceptions.h"

#include <QPageLayout>
#include <QRectF>
#include <QSize>
#include <QString>
#include <memory>

class QImage;
class QPicture;

namespace quarvo {

QUARVO_DECLARE_EXCEPTION(EOutOfResources, Exception, "Out of system resources")

class TQuarvoPDFDocument {
public:
    // The resolution of picture pages.
    static constexpr int Resolution = 300;

    TQuarvoPDFDocument();
    ~TQuarvoPDFDocument();
    TQuarvoPDFDocument(const TQuarvoPDFDocument&) = delete;
    TQuarvoPDFDocument& operator=(const TQuarvoPDFDocument&) = delete;

    // Between BeginDoc and EndDoc.
    bool IsOpen() const { return FIsOpen; }
    // Reads the user's PDF settings (defaults when none can be read) and applies them.
    void AssignUserPDFSettings();
    // The next page: AWidth × AHeight millimetres, landscape when AHeight < AWidth, else portrait.
    void SetupPage(qint32 AWidth, qint32 AHeight);
    void BeginDoc();
    void EndDoc();
    // Draws one page of APaperSizeMM millimetres from its picture (recorded in tenths of a millimetre).
    void OutputMeta(QSize APaperSizeMM, const QPicture& AMeta, bool AHasPicture);
    // Stretches the image into the rectangle (millimetres) of the current page.
    void DrawGraphicRect(const QRectF& ARect, const QImage& AGraphic);
    // Millimetres in pixels of picture pages.
    qint32 MmToPrinterPxX(qint32 AMillimetres) const;
    qint32 MmToPrinterPxY(qint32 AMillimetres) const;
    // Whether a page of this size goes out as one picture: AsImage; a portrait page with a picture larger than A4
    // portrait; a landscape page larger than A4 landscape.
    bool PageGoesOutAsPicture(QSize APaperSizeMM, bool AHasPicture) const;
    QPageLayout::Orientation Orientation() const { return FOrientation; }
    int PageCount() const { return FPageCount; }
    // Writes the ended document into the file (see above).
    void ExportPDF(const QString& AFileName);

    // The applied settings.
    QString Author;
    quint8 ForceJPEGCompression = 80;
    bool UseEncryption = false;
    QString UserPassword;
    QString OwnerPassword;
    bool AsImage = false;

private:
    void DrawPicturePage(QSize APaperSizeMM, const QPicture& AMeta, int ADivisor);

    bool FIsOpen = false;
    int FPageCount = 0;
    QPageLayout::Orientation FOrientation = QPageLayout::Portrait;
    struct TWriterData;
    std::unique_ptr<TWriterData> FData;
};

} // namespace quarvo
