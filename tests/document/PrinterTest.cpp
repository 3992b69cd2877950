// The printer access: the paper-format table's two searches, the printer measurements, the page range of the print
// dialog, and a print run into a PDF file read back by qpdf and pdftotext.
#include "document/TQuarvoPrinter.h"
#include "platform/Exceptions.h"
#include "support/PdfTools.h"
#include "support/QuarvoTest.h"

#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

using PrinterTest = QuarvoTest;

// Drives the printer access from the bare size searches up to a finished PDF. Sizes run through it
// in tenths of a millimetre, so 2100 x 2970 is 210 x 297 mm. PrintDialogHook stands in for the
// dialog: it gets the request, may fill in a page range, and its return value confirms or cancels.
// PrintGraphic ties the parts together, as it takes the range, sets the page size and calls the
// drawing function with the chosen page numbers.
TEST_F(PrinterTest, PaperCodesMatchInWholeMillimetres) {
    struct Case {
        qint32 Width, Height, Code, Orientation;
    };
    // Both sides are rounded to whole millimetres before they are compared: 2104 x 2966 gives 210
    // x 297 and matches, 2106 gives 211 and does not. A size that matches only when turned reports
    // orientation 2. Without a match the code is -1 and the orientation 1, so both outputs are
    // written in that case too.
    for (const Case& c : {Case{2100, 2970, 9, 1}, Case{2970, 2100, 9, 2}, Case{2104, 2966, 9, 1},
                          Case{2106, 2970, -1, 1}, Case{5940, 8410, -11, 1}, Case{984, 1905, 37, 1},
                          Case{1841, 2667, -1, 1}}) {
        qint32 code = 0, orientation = 0;
        FindPrinterPaperCode(c.Width, c.Height, code, orientation);
        EXPECT_EQ(code, c.Code) << c.Width << " x " << c.Height;
        EXPECT_EQ(orientation, c.Orientation) << c.Width << " x " << c.Height;
    }
}

TEST_F(PrinterTest, TheDINSearchTakesTheSmallestRowThatHoldsTheSize) {
    struct Case {
        qint32 Width, Height, Index;
        bool Turned;
    };
    // 2000 x 2800 still fits row 1, while 2100 x 2970 needs row 2. 2800 x 2000 fits row 1 again
    // once turned. A zero side is accepted, and a width of 200000 ends at row 7, unturned, instead
    // of failing.
    for (const Case& c : {Case{2000, 2800, 1, false}, Case{2800, 2000, 1, true}, Case{2100, 2970, 2, false},
                          Case{0, 500, 0, false}, Case{200000, 10, 7, false}}) {
        qint32 index = -1;
        // Starts as the opposite of the expected value, so the check fails if the search leaves
        // the flag unwritten.
        bool turned = !c.Turned;
        FindDINPaperFormat(c.Width, c.Height, index, turned);
        EXPECT_EQ(index, c.Index) << c.Width << " x " << c.Height;
        EXPECT_EQ(turned, c.Turned) << c.Width << " x " << c.Height;
    }
}

TEST_F(PrinterTest, TheMeasuredPaperIsTheMatchingRowOrThePrintableSize) {
    TPrinterDeviceCaps caps;
    caps.HorzSize = 200;
    caps.VertSize = 287;
    caps.HorzRes = 2362;
    caps.VertRes = 3390;
    caps.LogPixelsX = caps.LogPixelsY = 300;
    caps.PhysicalWidth = 2482;    // 2101.5 tenths
    caps.PhysicalHeight = 3508;   // 2970.1 tenths
    caps.PhysicalOffsetX = caps.PhysicalOffsetY = 59;
    TPrinterParams params;
    // Device pixels become tenths of a millimetre through the resolution: the offset of 59 gives
    // 59 x 254 / 300 = 49.95, rounded to 50. The printable size comes from the millimetre values
    // instead, 200 x 10 = 2000.
    params.Measure(caps);
    EXPECT_EQ(params.PaperSize, QPoint(2100, 2970));
    EXPECT_EQ(params.PrintableSize, QPoint(2000, 2870));
    EXPECT_EQ(params.Resolution, QPoint(2362, 3390));
    EXPECT_EQ(params.Offset(), QPoint(50, 50));
    // margins of the print mapping: trunc(2362 / 2000 × 100 / 2)
    EXPECT_EQ(PrintMappingMargins(params), QPoint(59, 59));
    // 2000 pixels are 2000 x 254 / 300 = 1693 tenths, and 169 x 297 mm is in no row, so the paper
    // size falls back to the printable 2000 x 2870.
    caps.PhysicalWidth = 2000;
    params.Measure(caps);
    EXPECT_EQ(params.PaperSize, QPoint(2000, 2870));
}

TEST_F(PrinterTest, ThePrintDialogSetsTheRangeOnlyWhenConfirmed) {
    TQuarvoPrinter printer;
    TPrintDialogRequest seen;
    PrintDialogHook = [&seen](QPrinter&, TPrintDialogRequest& Request) {
        // The copy is taken before the answers are filled in, so it shows what the printer
        // offered.
        seen = Request;
        Request.PageRangeChosen = true;
        Request.FromPage = 9;
        Request.ToPage = 10;
        return true;
    };
    ASSERT_TRUE(printer.GetPrinterDialogParams(10, 10));
    EXPECT_TRUE(seen.OfferPageRange);
    EXPECT_EQ(seen.MaxPage, 10);
    printer.CheckFromToPageNumbers(10);
    EXPECT_EQ(printer.FromPage(), 9);
    EXPECT_EQ(printer.ToPage(), 10);
    // cancelled: the range stays
    PrintDialogHook = [](QPrinter&, TPrintDialogRequest&) { return false; };
    EXPECT_FALSE(printer.GetPrinterDialogParams(10, 10));
    EXPECT_EQ(printer.FromPage(), 9);
    // no range offered: all pages
    PrintDialogHook = [&seen](QPrinter&, TPrintDialogRequest& Request) {
        seen = Request;
        return true;
    };
    // Passing -1 withdraws the page range from the dialog. Confirming then leaves 0 to 0, which
    // CheckFromToPageNumbers turns into the full range, here 1 to 10.
    ASSERT_TRUE(printer.GetPrinterDialogParams(-1, -1));
    EXPECT_FALSE(seen.OfferPageRange);
    EXPECT_EQ(printer.FromPage(), 0);
    EXPECT_EQ(printer.ToPage(), 0);
    printer.CheckFromToPageNumbers(10);
    EXPECT_EQ(printer.FromPage(), 1);
    EXPECT_EQ(printer.ToPage(), 10);
    // A range that reaches past the end is cut to the page count, so 1 to 10 becomes 1 to 5.
    printer.CheckFromToPageNumbers(5);
    EXPECT_EQ(printer.ToPage(), 5);
}

TEST_F(PrinterTest, APrintRunPrintsTheChosenPagesWithoutATrailingPage) {
    QTemporaryDir dir;
    const QString file = dir.filePath("printed.pdf");
    TQuarvoPrinter printer;
    printer.SetOutputFileName(file);
    PrintDialogHook = [](QPrinter&, TPrintDialogRequest& Request) {
        Request.PageRangeChosen = true;
        Request.FromPage = 2;
        Request.ToPage = 3;
        return true;
    };
    QStringList printed;
    // The callback draws through Handle(), which gives the painter while the job runs. Five pages
    // are announced, but the range 2 to 3 limits the calls to these two, and they keep their
    // document numbers instead of being counted from 1 again.
    ASSERT_TRUE(PrintGraphic(printer, 5, 2970, 2100, [&](qint32 Page) {
        printed << QString::number(Page);
        QPainter* painter = printer.Handle();
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(100);   // 1 cm in page units
        painter->setFont(font);
        painter->drawText(QPoint(200, 300), QStringLiteral("Page number %1").arg(Page));
    }));
    EXPECT_EQ(printer.Title(), "Quarvo-System");
    EXPECT_EQ(printer.Printer().pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer.Printer().pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer.PrinterParams().PaperSize, QPoint(2970, 2100));
    // the same size again is no change
    EXPECT_FALSE(printer.SetPageParams(2970, 2100));
    EXPECT_EQ(printed, (QStringList{"2", "3"}));
    EXPECT_EQ(RunPdfTool("qpdf", {"--check", file}).ExitCode, 0);
    // A page begun after the last chosen one would be blank, so the text checks would miss it; the
    // page count does not.
    EXPECT_EQ(RunPdfTool("qpdf", {"--show-npages", file}).Output.trimmed(), "2");
    const QString text = PdfText(file);
    EXPECT_TRUE(text.contains("Page number 2")) << text.toStdString();
    EXPECT_TRUE(text.contains("Page number 3")) << text.toStdString();
    for (const char* absent : {"Page number 1", "Page number 4", "Page number 5"})
        EXPECT_FALSE(text.contains(QLatin1String(absent))) << absent;
    // The size is in points: 297 / 25.4 x 72 = 841.9 wide and 210 / 25.4 x 72 = 595.3 high.
    EXPECT_TRUE(RunPdfTool("pdfinfo", {file}).Output.contains("842 x 595")) << RunPdfTool("pdfinfo", {file}).Output.toStdString();
}

TEST_F(PrinterTest, AFailingPageAbortsTheJobAndACancelledDialogPrintsNothing) {
    QTemporaryDir dir;
    TQuarvoPrinter printer;
    printer.SetOutputFileName(dir.filePath("aborted.pdf"));
    // The exception of page 2 has to come out of PrintGraphic with its own type. The null Handle()
    // afterwards shows that no painter stays open on the printer, which is used again for the
    // cancelled run.
    EXPECT_THROW(PrintGraphic(printer, 3, 2100, 2970, [](qint32 Page) {
                     if (Page == 2) throw EWriteError();
                 }),
                 EWriteError);
    EXPECT_EQ(printer.Handle(), nullptr);
    PrintDialogHook = [](QPrinter&, TPrintDialogRequest&) { return false; };
    int drawn = 0;
    EXPECT_FALSE(PrintGraphic(printer, 3, 2100, 2970, [&](qint32) { ++drawn; }));
    EXPECT_EQ(drawn, 0);
}

TEST_F(PrinterTest, ACustomSizeIsSetInMillimetres) {
    TQuarvoPrinter printer;
    printer.SetOutputFileName(QStringLiteral("unused.pdf"));
    // True reports that the page size changed. No job is started here; the layout is read straight
    // from the QPrinter.
    EXPECT_TRUE(printer.SetPageParams(5940, 8410));
    const QSizeF size = printer.Printer().pageLayout().pageSize().size(QPageSize::Millimeter);
    EXPECT_NEAR(size.width(), 594, 0.5);
    EXPECT_NEAR(size.height(), 841, 0.5);
    EXPECT_EQ(printer.Printer().pageLayout().orientation(), QPageLayout::Portrait);
}

// A size that matches no paper of the table in whole millimetres is set as it is, also within a millimetre of a
// standard paper, which a page size matched loosely would take instead.
TEST_F(PrinterTest, ACustomSizeNearAStandardPaperKeepsItsOwnSize) {
    // Width and Height describe the upright sheet, with the turn kept apart in the orientation:
    // 2970 x 2090 is expected as 209 x 297 mm and Landscape.
    const struct {
        qint32 X, Y;
        double Width, Height;
        QPageLayout::Orientation Orientation;
    } cases[] = {{2100, 2980, 210, 298, QPageLayout::Portrait},
                 {2110, 2970, 211, 297, QPageLayout::Portrait},
                 {2970, 2090, 209, 297, QPageLayout::Landscape}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.X << " x " << c.Y);
        TQuarvoPrinter printer;
        printer.SetOutputFileName(QStringLiteral("unused.pdf"));
        printer.SetPageParams(c.X, c.Y);
        const QPageSize page = printer.Printer().pageLayout().pageSize();
        EXPECT_EQ(page.id(), QPageSize::Custom);
        const QSizeF size = page.size(QPageSize::Millimeter);
        // The tolerance has to stay well below the 1 mm that separates these sizes from the
        // standard paper, or a swapped size would pass.
        EXPECT_NEAR(size.width(), c.Width, 0.05);
        EXPECT_NEAR(size.height(), c.Height, 0.05);
        EXPECT_EQ(printer.Printer().pageLayout().orientation(), c.Orientation);
    }
}

} // namespace
} // namespace quarvo::test
