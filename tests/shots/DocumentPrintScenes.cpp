// A small layout printed: page 2 of a 5-page layout printed into a PDF file through the document's print path and
// rendered back by pdftoppm. The element list's pass fills each element's extent and a block that moves with the
// printed page, so that the picture shows where the page landed on the paper.
#include "ShotScenes.h"

#include "core/TQ_Quarvo.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQuarvoPrinter.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "platform/Exceptions.h"

#include <QPainter>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace quarvo::shots {

QImage PrintLayoutPage(TQClass_Graphic& ADocument, int APage, int APageCount) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
    {
        TQuarvoPrinter printer;
        printer.SetOutputFileName(pdf);
        printer.SetPageParams(2100, 2970);
        // the one page alone
        const auto dialog = PrintDialogHook;
        PrintDialogHook = [APage](QPrinter&, TPrintDialogRequest& Request) {
            Request.PageRangeChosen = true;
            Request.FromPage = Request.ToPage = APage;
            return true;
        };
        printer.GetPrinterDialogParams(APageCount, APageCount);
        PrintDialogHook = dialog;
        printer.BeginDoc();
        ADocument.PrintGraph(printer);
        printer.EndDoc();
    }
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                                              pdf, folder.filePath(QStringLiteral("page"))});
    if (!render.waitForFinished(60000) || render.exitCode() != 0)
        throw Exception(QStringLiteral("pdftoppm did not render the printed page"));
    QImage page(folder.filePath(QStringLiteral("page-1.png")));
    if (page.isNull()) throw Exception(QStringLiteral("the printed page was not rendered"));
    return page.convertToFormat(QImage::Format_RGB32);
}

QImage DocumentPrintScene(TShotSession&) {
    auto document = CreateRoot<TQClass_Graphic>();
    document->SetIsLayout(true);
    document->GraphicPage()->PageInformation.PageCount = 5;
    const TGraphicElementPasses saved = GraphicElementPasses;
    const auto restore = qScopeGuard([saved] { GraphicElementPasses = saved; });
    GraphicElementPasses.DrawAll = [&document](TQClass_GraphicObjects&, TQuarvoDC& DC, TWO_System& World,
                                               const TQL_DrawOptions&) {
        const int page = document->OutputPageNumber();
        DC.SelectPen(QPen(Qt::black, 2));
        DC.SelectBrush(Qt::NoBrush);
        World.Rectangle(DC, 100.0, 100.0, 2000.0, 2870.0);
        DC.SelectPen(Qt::NoPen);
        DC.SelectBrush(QBrush(QColor(0, 90, 160)));
        World.Rectangle(DC, 100.0, 100.0, 2000.0, 300.0);
        DC.SelectBrush(QBrush(QColor(200, 40, 40)));
        World.Rectangle(DC, 200.0 + (page - 1) * 300, 1000.0, 400.0 + (page - 1) * 300, 1200.0);
    };
    return PrintLayoutPage(*document, 2, 5);
}

} // namespace quarvo::shots
