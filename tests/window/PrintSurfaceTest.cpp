// The drawing surface prints its document and produces the preview's pages: the two pages of the B1 log layout,
// the page shown before is shown again on every way out.
#include "window/PaintFormFixture.h"

#include "document/TQuarvoPrinter.h"
#include "logs/DrawLogFixture.h"
#include "logs/TQClass_LogText.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQAction.h"
#include "support/PdfTools.h"
#include "window/Dlg_PrintPreview.h"

#include <QDialog>
#include <QFile>
#include <QPainter>
#include <QPicture>

namespace quarvo::test {
namespace {

// Prepares the B1 log as a two-page document shown on page 2, then drives the surface's print and
// preview calls and inspects what comes out. Printed output is a PDF file read back with external
// tools. Preview pages arrive through the PrintEvent_OnPageRendered callback, either recorded
// directly or handed to a TDlgPrintPreview that prints or exports them. SetUp must finish first,
// since the tests share its Log pointer, output path and dialog hook. Starting on page 2 matters:
// a run that ended on page 1 would show up in ExpectRestored.
class PrintSurfaceTest : public PaintFormTest {
protected:
    // The order is fixed: texts and macro go in before Calculate, which resolves them, and the
    // finished layout is moved to the surface last. A failed ASSERT here keeps the test body from
    // running, so tests may rely on two pages and a valid Log.
    void SetUp() override {
        PaintFormTest::SetUp();
        TB1Layout<> layout(B1);
        // the layer texts are the petrography of B1's layers
        TQClass_QuarvoObject& b1 = *layout.Frame->GetDATA_FirstObject()->LoadedObject;
        b1.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("B1"), true);
        TQClass_Table* layers = b1.TABLES_TableNeeded(QStringLiteral("LAYERS"));
        // Row i gets text i without a bounds check, so LAYERS may hold at most the six records
        // that LayerTexts covers.
        for (int i = 0; i < layers->RecordCount(); ++i)
            layers->GetRecord(i)->SetValue(layers->FindFieldIndex(QStringLiteral("PETRO")), LayerTexts()[size_t(i)]);
        TQClass_LogTextMacro* macro = layout.Log->LogParams()->LogText()->LogTextMacro();
        macro->SetTextType(TWB_WhatText::UserDef);
        macro->SetTextMacro(QStringLiteral("$PETRO$"));
        layout.Calculate();
        // Proves that $PETRO$ was resolved to the record's value; otherwise the later text
        // searches would fail for a reason unrelated to printing.
        ASSERT_EQ(layout.Log->GetLayerText(0), LayerTexts()[0]);
        // Taken before the move below, because layout gives up its document there and is itself
        // gone when SetUp returns.
        Log = layout.Log;
        ASSERT_EQ(layout.Log->CALC_GetPageCount(), 2);
        Surface->AssignGraphicInstance(std::move(layout.Layout), QString());
        Surface->Graphic()->SetGRLPagesC();
        Surface->GotoPage(2);
        ASSERT_EQ(Surface->PageCountHint(), QStringLiteral(" (current: 2 from 2)"));
        Output = Folder.filePath(QStringLiteral("printed.pdf"));
        QuarvoPrinter().SetOutputFileName(Output);
        // Stands in for the print dialog. It reads Confirm at the time of the call, so a test can
        // still refuse the dialog after SetUp, and it counts calls so that tests can require
        // exactly one.
        PrintDialogHook = [this](QPrinter&, TPrintDialogRequest& Request) {
            ++Dialogs;
            EXPECT_EQ(Request.MaxPage, 2);
            EXPECT_EQ(Request.ToPage, 2);
            return Confirm;
        };
    }
    static const std::vector<QString>& LayerTexts() {
        static const std::vector<QString> texts{QStringLiteral("Topsoil"), QStringLiteral("Fine sand"),
                                                QStringLiteral("Gravel"),  QStringLiteral("Boulder clay"),
                                                QStringLiteral("Silt"),    QStringLiteral("Marl")};
        return texts;
    }
    // Every layer text in the text of the PDF file, white space normalised.
    static void ExpectLayerTexts(const QString& AFileName) {
        // simplified() turns line breaks and runs of spaces into single spaces, so "Fine sand" is
        // found even when the PDF text breaks between the two words.
        const QString text = PdfText(AFileName).simplified();
        for (const QString& layer : LayerTexts())
            EXPECT_TRUE(text.contains(layer)) << layer.toStdString() << " in " << text.toStdString();
    }
    // Checks the same page in two counts: the hint counts from one and reads 2, while
    // Q4_ActPrnPage counts from zero and holds 1.
    void ExpectRestored() {
        EXPECT_EQ(Surface->PageCountHint(), QStringLiteral(" (current: 2 from 2)"));
        EXPECT_EQ(Surface->Graphic()->Q4_ActPrnPage, 1);
    }

    // The surface's pages produced into the preview.
    void Produce(TDlgPrintPreview& APreview) {
        APreview.PageManager().FInQVLayoutMode = false;
        // The callback holds APreview by reference and stays installed after Produce returns, so
        // the preview must outlive any further page production on this surface.
        Surface->PrintEvent_OnPageRendered =
            [&APreview](std::unique_ptr<QPicture> AMetafile, std::unique_ptr<TQ_Quarvo> ACopy, int AX, int AY,
                        const QString& ALayout, int APage, int ACount, const QString& AObject, int AIndex) {
                APreview.HandlePageRendered(std::move(AMetafile), std::move(ACopy), AX, AY, ALayout, APage, ACount,
                                            AObject, AIndex);
            };
        Surface->ExecutePrintPreview();
    }
    // The y of a depth on page 1 in page units.
    int PageY(double ADepth) const { return Log->GetBasic()->BeginPY() + int(std::lround(ADepth / 0.0025)); }

    TB1Fixture B1;
    TQClass_DrawLog* Log = nullptr; // the layout's log column, owned by the surface's document
    QString Output;
    int Dialogs = 0;
    bool Confirm = true;
};

// What is kept of one callback. The picture and the copy are owned by the callback's parameters
// and end with it, so only flags about them are stored.
struct TRenderedPage {
    QSize Size;
    int Page;
    int Count;
    QString Layout;
    bool HasPicture;
    bool HasCopy;
};

TEST_F(PrintSurfaceTest, ThePreviewReceivesEveryPageWithACopyAndThePageShownStays) {
    Surface->Graphic()->SetDescription(QStringLiteral("Log B1"));
    std::vector<TRenderedPage> pages;
    Surface->PrintEvent_OnPageRendered = [&](std::unique_ptr<QPicture> AMetafile, std::unique_ptr<TQ_Quarvo> ACopy,
                                             int AX, int AY, const QString& ALayout, int APage, int ACount,
                                             const QString&, int) {
        // An empty QPicture counts as no picture, and the copy must really be a TQClass_Graphic,
        // not just any TQ_Quarvo.
        pages.push_back({QSize(AX, AY), APage, ACount, ALayout, AMetafile && !AMetafile->isNull(),
                         dynamic_cast<TQClass_Graphic*>(ACopy.get()) != nullptr});
    };
    Surface->ExecutePrintPreview();
    ASSERT_EQ(pages.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(pages[size_t(i)].Size, QSize(2100, 2970));
        EXPECT_EQ(pages[size_t(i)].Page, i + 1);
        EXPECT_EQ(pages[size_t(i)].Count, 2);
        EXPECT_EQ(pages[size_t(i)].Layout, QStringLiteral("Log B1"));
        EXPECT_TRUE(pages[size_t(i)].HasPicture);
        EXPECT_TRUE(pages[size_t(i)].HasCopy);
    }
    ExpectRestored();
    // The internal callback must not stay set once the run is over.
    EXPECT_FALSE(Surface->Graphic()->FInternalPrintEvent_OnPageRendered);

    // without a receiver the pages are made and freed
    Surface->PrintEvent_OnPageRendered = nullptr;
    Surface->ExecutePrintPreview();
    ExpectRestored();
}

TEST_F(PrintSurfaceTest, TheCancelFlagStopsThePageProduction) {
    int received = 0;
    Surface->PrintEvent_OnPageRendered = [&](std::unique_ptr<QPicture>, std::unique_ptr<TQ_Quarvo>, int, int,
                                             const QString&, int, int, const QString&, int) {
        ++received;
        // Set while page 1 is being delivered, so the flag has to be seen before page 2 is handed
        // over; a count of 2 would mean it was ignored.
        QuarvoPrinter().SetCancelPrintPreview(true);
    };
    Surface->ExecutePrintPreview();
    EXPECT_EQ(received, 1);
    ExpectRestored();
}

TEST_F(PrintSurfaceTest, PrintingPrintsEveryPageOnA4AndTheShownPageStays) {
    Surface->ExecutePrint();
    EXPECT_EQ(Dialogs, 1);
    EXPECT_EQ(RunPdfTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), Output}).ExitCode, 0);
    EXPECT_EQ(RunPdfTool(QStringLiteral("qpdf"), {QStringLiteral("--show-npages"), Output}).Output.trimmed(),
              QStringLiteral("2"));
    EXPECT_TRUE(RunPdfTool(QStringLiteral("pdfinfo"), {Output}).Output.contains(QStringLiteral("(A4)")));
    EXPECT_EQ(QuarvoPrinter().Title(), QStringLiteral("Quarvo-System"));
    ExpectRestored();
}

TEST_F(PrintSurfaceTest, ACancelledPrintDialogPrintsNothing) {
    Confirm = false;
    Surface->ExecutePrint();
    EXPECT_EQ(Dialogs, 1);
    // SetUp has already given the printer this file name, so a job started despite the refusal
    // would leave a file here.
    EXPECT_FALSE(QFile::exists(Output));
    ExpectRestored();
}

// Replaces the element drawing pass to end a job in two ways: first by a cancel flag with a normal
// return, then by an exception. The exception must reach the caller, and the page must be back in
// both cases.
TEST_F(PrintSurfaceTest, ACancelledOrFailedJobStillRestoresThePage) {
    // the busy window's cancel pressed while the pages print
    GraphicElementPasses.DrawAll = [](TQClass_GraphicObjects&, TQuarvoDC&, TWO_System&, const TQL_DrawOptions&) {
        ProgressCancelled = true;
    };
    Surface->ExecutePrint();
    ExpectRestored();

    GraphicElementPasses.DrawAll = [](TQClass_GraphicObjects&, TQuarvoDC&, TWO_System&, const TQL_DrawOptions&) {
        throw Exception(QStringLiteral("no ink"));
    };
    EXPECT_THROW(Surface->ExecutePrint(), Exception);
    ExpectRestored();
}

TEST_F(PrintSurfaceTest, TheLogsPagesGoThroughThePreviewIntoOnePrintJobAndOnePdf) {
    TDlgPrintPreview preview(nullptr);
    Produce(preview);
    ASSERT_EQ(preview.PageManager().Count(), 2);
    // Page(1) is the second page, counted from zero. Sizes here are ten times finer than the
    // callback's 2100 by 2970.
    EXPECT_EQ(preview.PageManager().Page(1).PageSize, QPoint(21000, 29700));
    EXPECT_EQ(preview.ItemTexts(1).PageOfLayout, QStringLiteral("2/2"));
    EXPECT_EQ(preview.PageManager().Page(1).ConnectedTo, QStringLiteral("B1"));
    preview.ApplicationEvents1Idle();
    ExpectRestored();

    PrinterSetupDialogHook = [this](QPrinter&) {
        QuarvoPrinter().SetOutputFileName(Output);
        return true;
    };
    preview.ToolbarButtonClick(2);
    EXPECT_EQ(RunPdfTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), Output}).ExitCode, 0);
    EXPECT_EQ(RunPdfTool(QStringLiteral("qpdf"), {QStringLiteral("--show-npages"), Output}).Output.trimmed(),
              QStringLiteral("2"));
    // printed from the pages' document copies: they carry B1 of the data-connected frame
    ExpectLayerTexts(Output);

    // Answers each modal dialog with 1, the value of QDialog::Accepted, so the export runs without
    // waiting for a user.
    ExecModalHandler = [](QDialog&) { return 1; };
    const QString exported = Folder.filePath(QStringLiteral("log.pdf"));
    preview.ExportContinuousPDFTo(exported);
    EXPECT_EQ(RunPdfTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), exported}).ExitCode, 0);
    const QString info = RunPdfTool(QStringLiteral("pdfinfo"), {exported}).Output;
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           2"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    ExpectLayerTexts(exported);
}

TEST_F(PrintSurfaceTest, TheLogsEmfPagesCarryTheLayerTextsAndTheBoundaryAtItsDepth) {
    TDlgPrintPreview preview(nullptr);
    Produce(preview);
    ASSERT_EQ(preview.PageManager().Count(), 2);
    ExecModalHandler = [](QDialog&) { return 1; };
    preview.ExportEMFPerPageTo(Folder.path());
    // Collects the SVG text of both pages, since a layer may appear on either one.
    QString texts;
    for (int page = 1; page <= 2; ++page) {
        const QString emf = Folder.filePath(QStringLiteral("B1 - Page %1.EMF").arg(page));
        const QString svg = Folder.filePath(QStringLiteral("page%1.svg").arg(page));
        const TToolRun convert = RunPdfTool(QStringLiteral("emf2svg-conv"), {"-i", emf, "-o", svg});
        ASSERT_EQ(convert.ExitCode, 0) << convert.Output.toStdString();
        QFile file(svg);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        texts += QString::fromUtf8(file.readAll());
    }
    for (const QString& layer : LayerTexts()) EXPECT_TRUE(texts.contains(layer)) << layer.toStdString();
    // page 1 drawn at one pixel per page unit: the boundary at 1.20 m crosses the column in black
    const QString png = Folder.filePath(QStringLiteral("page1.png"));
    // The width of 2100 pixels makes PageY usable as a pixel row. The white background is needed
    // because qGray ignores alpha and would read transparent pixels as black.
    const TToolRun render = RunPdfTool(QStringLiteral("rsvg-convert"),
                                       {"-w", "2100", "-b", "white", "-o", png, Folder.filePath("page1.svg")});
    ASSERT_EQ(render.ExitCode, 0) << render.Output.toStdString();
    const QImage image(png);
    const int y = PageY(1.20);
    // Halfway between the column's left edge, BeginPX plus XPos, and InnerRight.
    const int middle = (Log->GetBasic()->BeginPX() + Log->GetBasic()->XPos() + Log->InnerRight) / 2;
    // Takes the darkest of seven rows, AY - 3 to AY + 3, so a line displaced by up to three pixels
    // is still found.
    const auto darkest = [&image, middle](int AY) {
        int value = 255;
        for (int dy = -3; dy <= 3; ++dy) value = std::min(value, qGray(image.pixel(middle, AY + dy)));
        return value;
    };
    EXPECT_LT(darkest(y), 80) << "the boundary at " << y;
    // The counter-check: without it, a column dark all over would pass the boundary test too.
    EXPECT_GT(darkest(PageY(0.60)), 200) << "no line inside the first layer";
}

// The dark pixels of A that have a dark pixel of B within ARadius, as a share of A's dark pixels.
double DarkCovered(const QImage& A, const QImage& B, int ARadius) {
    int dark = 0;
    int covered = 0;
    for (int y = 0; y < A.height(); ++y)
        for (int x = 0; x < A.width(); ++x) {
            if (qGray(A.pixel(x, y)) >= 128) continue;
            ++dark;
            bool found = false;
            for (int dy = -ARadius; dy <= ARadius && !found; ++dy)
                for (int dx = -ARadius; dx <= ARadius && !found; ++dx) {
                    const QPoint p(x + dx, y + dy);
                    // The bounds test comes first, as the search square reaches past the edge for
                    // border pixels. The limit of 160 is looser than A's 128, so a line greyed by
                    // smoothing still counts as a match.
                    found = B.rect().contains(p) && qGray(B.pixel(p)) < 160;
                }
            covered += found ? 1 : 0;
        }
    return dark ? double(covered) / dark : 0;
}

TEST_F(PrintSurfaceTest, ThePdfsFirstPageMatchesTheLogsOwnDrawing) {
    TDlgPrintPreview preview(nullptr);
    Produce(preview);
    ExecModalHandler = [](QDialog&) { return 1; };
    const QString exported = Folder.filePath(QStringLiteral("log.pdf"));
    preview.ExportContinuousPDFTo(exported);
    const QString prefix = Folder.filePath(QStringLiteral("page"));
    const TToolRun raster = RunPdfTool(QStringLiteral("pdftoppm"),
                                       {"-r", "96", "-f", "1", "-l", "1", "-png", "-singlefile", exported, prefix});
    ASSERT_EQ(raster.ExitCode, 0) << raster.Output.toStdString();
    const QImage page(prefix + QStringLiteral(".png"));
    // A4 at 96 dots per inch: 210 / 25.4 * 96 is 793.7 and 297 / 25.4 * 96 is 1122.5, rounded up
    // to 794 and 1123.
    ASSERT_EQ(page.size(), QSize(794, 1123));
    // the log drawn by itself on page 1 at one pixel per page unit, brought to 96 dots per inch
    Surface->Graphic()->GraphicPage()->PageInformation.CurrentPage = 1;
    QImage own(2100, 2970, QImage::Format_RGB32);
    // A new QImage has undefined contents, so the paper must be painted before the log.
    own.fill(Qt::white);
    {
        // The inner block ends the painter before the image is scaled; dc is declared after the
        // painter it uses and so goes first.
        QPainter painter(&own);
        TQuarvoDC dc(&painter);
        TWO_SystemEx world(0, 2970, 2100, 0, 0, 2970, 2100, 0);
        Log->DrawToDevice(&dc, nullptr, &world, TB1Layout<>::DefaultOptions());
    }
    // Ignoring the aspect ratio forces exactly the PDF raster's size, so both images share pixel
    // coordinates. At a factor of about 0.38, a black line one unit wide can fade to a grey near
    // 159.
    const QImage reference = own.scaled(page.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Finds ink of the log that is missing from the PDF; the reverse call below finds ink in the
    // PDF that the log did not draw.
    EXPECT_GT(DarkCovered(reference, page, 2), 0.9);
    EXPECT_GT(DarkCovered(page, reference, 2), 0.8);
}

} // namespace
} // namespace quarvo::test
