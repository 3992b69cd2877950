// Exported PDF pages, as a PDF reader shows them (pdftoppm of poppler-utils renders the written file).
#include "ShotScenes.h"

#include "elements/TQuarvoPDFDocument.h"

#include <QFont>
#include <QPainter>
#include <QPicture>
#include <QProcess>
#include <QTemporaryDir>

#include <stdexcept>

namespace quarvo::shots {

// Page 1 of an export written as one picture page: an A4 page with a framed title, a line of text and a filled
// box, recorded in tenths of a millimetre and rendered at 50 dots per inch.
QImage PdfPicturePageScene(TShotSession&) {
    QPicture picture;
    {
        QPainter painter(&picture);
        painter.setPen(QPen(Qt::black, 5));
        painter.drawRect(100, 100, 1900, 2770);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(80);
        painter.setFont(font);
        painter.drawText(QPoint(200, 350), QStringLiteral("Borehole B 1 - page 1"));
        font.setPixelSize(50);
        painter.setFont(font);
        painter.drawText(QPoint(200, 500), QStringLiteral("Written as one picture page"));
        painter.setBrush(QColor(255, 200, 0));
        painter.drawRect(200, 700, 800, 1200);
        painter.setBrush(QColor(120, 170, 220));
        painter.drawEllipse(QPoint(1450, 1300), 350, 350);
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("export.pdf"));
    TQuarvoPDFDocument document;
    document.AsImage = true;
    document.SetupPage(210, 297);
    document.BeginDoc();
    document.OutputMeta(QSize(210, 297), picture, false);
    document.EndDoc();
    document.ExportPDF(file);
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-f"),
                                              QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                              QStringLiteral("-png"), QStringLiteral("-singlefile"), file,
                                              dir.filePath(QStringLiteral("page"))});
    if (!render.waitForFinished(60000) || render.exitCode() != 0)
        throw std::runtime_error("pdftoppm could not render the exported page");
    QImage image(dir.filePath(QStringLiteral("page.png")));
    if (image.isNull()) throw std::runtime_error("the rendered page cannot be read");
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace quarvo::shots
