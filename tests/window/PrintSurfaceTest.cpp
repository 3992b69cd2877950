// The drawing surface prints its document and produces the preview's pages: the two pages of the B1 log layout,
// the page shown before is shown again on every way out.
#include "window/PaintFormFixture.h"

#include "document/TQuarvoPrinter.h"
#include "logs/DrawLogFixture.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQAction.h"
#include "support/PdfTools.h"
#include "window/Dlg_PrintPreview.h"

#include <QFile>
#include <QDialog>
#include <QPicture>

namespace quarvo::test {
namespace {

class PrintSurfaceTest : public PaintFormTest {
protected:
    void SetUp() override {
        PaintFormTest::SetUp();
        TB1Layout<> layout(B1);
        layout.Calculate();
        ASSERT_EQ(layout.Log->CALC_GetPageCount(), 2);
        Surface->AssignGraphicInstance(std::move(layout.Layout), QString());
        Surface->Graphic()->SetGRLPagesC();
        Surface->GotoPage(2);
        ASSERT_EQ(Surface->PageCountHint(), QStringLiteral(" (current: 2 from 2)"));
        Output = Folder.filePath(QStringLiteral("printed.pdf"));
        QuarvoPrinter().SetOutputFileName(Output);
        PrintDialogHook = [this](QPrinter&, TPrintDialogRequest& Request) {
            ++Dialogs;
            EXPECT_EQ(Request.MaxPage, 2);
            EXPECT_EQ(Request.ToPage, 2);
            return Confirm;
        };
    }
    void ExpectRestored() {
        EXPECT_EQ(Surface->PageCountHint(), QStringLiteral(" (current: 2 from 2)"));
        EXPECT_EQ(Surface->Graphic()->Q4_ActPrnPage, 1);
    }

    TB1Fixture B1;
    QString Output;
    int Dialogs = 0;
    bool Confirm = true;
};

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
    EXPECT_FALSE(QFile::exists(Output));
    ExpectRestored();
}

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
    preview.PageManager().FInQVLayoutMode = false;
    Surface->PrintEvent_OnPageRendered = [&preview](std::unique_ptr<QPicture> AMetafile,
                                                    std::unique_ptr<TQ_Quarvo> ACopy, int AX, int AY,
                                                    const QString& ALayout, int APage, int ACount,
                                                    const QString& AObject, int AIndex) {
        preview.HandlePageRendered(std::move(AMetafile), std::move(ACopy), AX, AY, ALayout, APage, ACount, AObject,
                                   AIndex);
    };
    Surface->ExecutePrintPreview();
    ASSERT_EQ(preview.PageManager().Count(), 2);
    EXPECT_EQ(preview.PageManager().Page(1).PageSize, QPoint(21000, 29700));
    EXPECT_EQ(preview.ItemTexts(1).PageOfLayout, QStringLiteral("2/2"));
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

    ExecModalHandler = [](QDialog&) { return 1; };
    const QString exported = Folder.filePath(QStringLiteral("log.pdf"));
    preview.ExportContinuousPDFTo(exported);
    EXPECT_EQ(RunPdfTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), exported}).ExitCode, 0);
    const QString info = RunPdfTool(QStringLiteral("pdfinfo"), {exported}).Output;
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           2"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
}

} // namespace
} // namespace quarvo::test
