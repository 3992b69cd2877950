// The print preview's pages and printing: the page manager's orders and questions, the list items, the first idle
// pass, the zoom limits, the split question and the print runs into a PDF file.
#include "window/PrintPreviewFixture.h"

#include "document/TQuarvoPrinter.h"
#include "window/TPrintPreview.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace quarvo::test {
namespace {

TEST_F(PrintPreviewTest, SortingComparesCodeValuesAndKeepsTheOrderOfArrival) {
    AddPages({{2100, 2970, "a", "x"}, {2100, 2970, "B", "z"}, {2100, 2970, "A", "y"}, {2100, 2970, "B", "w"}});
    TPageManager& pages = Dialog->PageManager();
    // An ID stays with its page while the position changes, so the IDs read by position show how
    // the pages moved.
    const auto order = [&pages] {
        QStringList ids;
        for (int i = 0; i < pages.Count(); ++i) ids << QString::number(pages.Page(i).ID);
        return ids.join(' ');
    };
    EXPECT_EQ(order(), "0 1 2 3");
    Dialog->ToolbarButtonClick(0);
    EXPECT_EQ(order(), "2 1 3 0");   // A, B, B, a: upper case first, equal names by arrival
    Dialog->ToolbarButtonClick(1);
    // By object the pages are 3 (w), 0 (x), 2 (y) and 1 (z), whatever order the sort by layout
    // left behind.
    EXPECT_EQ(order(), "3 0 2 1");   // w, x, y, z
    // renumbered: the stored picture of the first page now carries 1 of 4
    TPageItemTexts first = Dialog->ItemTexts(0);
    // After sorting by object the caption is the object and the connection the layout, the reverse
    // of the items in order of arrival.
    EXPECT_EQ(first.Caption, "w");
    EXPECT_EQ(first.Connection, "B");
    EXPECT_EQ(Dialog->SelectedIndex(), 0);
}

TEST_F(PrintPreviewTest, TheQuestionsAboutThePagesIgnoreCase) {
    TPageManager& pages = Dialog->PageManager();
    // With no pages there is no biggest one, and -1 says so; callers must not use it as an index.
    EXPECT_EQ(pages.GetBiggestPageIndex(), -1);
    EXPECT_FALSE(pages.HasSeveralLayouts());
    // the landscape A3 and the portrait A3 have equal longer sides: the earlier one is the biggest
    AddPages({{2100, 2970, "Log", "B1"}, {4200, 2970, "log", "b1"}, {2970, 4200, "LOG", "B1"}});
    EXPECT_EQ(pages.GetBiggestPageIndex(), 1);
    // "Log", "log" and "LOG" count as one layout here, although the sort order tells upper and
    // lower case apart.
    EXPECT_FALSE(pages.HasSeveralLayouts());
    EXPECT_FALSE(pages.HasSeveralObjects());
    // These pages are added to the three above. The empty object name counts as a second object
    // beside "B1".
    AddPages({{2100, 2970, "Plan", ""}});
    EXPECT_TRUE(pages.HasSeveralLayouts());
    EXPECT_TRUE(pages.HasSeveralObjects());
}

TEST_F(PrintPreviewTest, ListItemsShowPositionPaperAndConnection) {
    AddPages({{2100, 2970, "Log", "B1"}, {2100, 2970, "Log", "B1"}, {1234, 987, "Plan", ""}});
    EXPECT_EQ(Dialog->PageList()->model()->rowCount(), 3);
    EXPECT_EQ(Dialog->PageLabel()->text(), " Page 1");   // the last page received: no object
    const TPageItemTexts second = Dialog->ItemTexts(1);
    // Position counts through the whole list, while PageOfLayout counts only the pages of the same
    // layout and object: the second item is 2 of 3 in one and 2 of 2 in the other.
    EXPECT_EQ(second.Position, "2 / 3");
    EXPECT_EQ(second.Caption, "Log");
    EXPECT_EQ(second.PaperSize, "(210x297)");
    EXPECT_EQ(second.PaperName, "A4");
    EXPECT_EQ(second.PageOfLayout, "2/2");
    EXPECT_EQ(second.Connection, GetTextFmt(11162, {QStringLiteral("B1")}));
    const TPageItemTexts third = Dialog->ItemTexts(2);
    // Parts of a millimetre are cut off, not rounded: 1234 tenths give 123 and 987 tenths give 98.
    EXPECT_EQ(third.PaperSize, "(123x98)");
    EXPECT_EQ(third.PaperName, GetText(2893));
    EXPECT_TRUE(third.Connection.isEmpty());
    // the size arrives in tenths and is kept in hundredths of a millimetre
    EXPECT_EQ(Dialog->PageManager().Page(0).PageSize, QPoint(21000, 29700));
}

TEST_F(PrintPreviewTest, TheFirstIdlePassMakesThumbnailsShowsThePageAndDecidesTheEnabledStates) {
    AddPages({{2100, 2970, "Log", "B1"}, {2100, 2970, "Plan", "B2"}});
    Dialog->ApplicationEvents1Idle();
    EXPECT_TRUE(Dialog->Finished);
    // The page that is not on show has its thumbnail too.
    EXPECT_FALSE(Dialog->PageManager().Page(1).Bitmap.isNull());
    EXPECT_EQ(Dialog->SelectedIndex(), 0);
    EXPECT_EQ(Dialog->LargePreview()->PageCount(), 1);
    EXPECT_FALSE(Dialog->ProgressPanel()->isVisibleTo(Dialog.get()));
    // outside quick-view layout mode sorting and the per-object PDF stay off
    EXPECT_FALSE(Dialog->SortButton()->isEnabled());
    EXPECT_FALSE(Dialog->ExportMenu()->actions().at(2)->isEnabled());

    // the pass runs once; in quick-view layout mode several layouts and objects switch both on
    Dialog->PageManager().FInQVLayoutMode = true;
    // Finished is still true, so this call leaves the button as it was. Changing the mode alone
    // has no effect until a pass runs again.
    Dialog->ApplicationEvents1Idle();
    EXPECT_FALSE(Dialog->SortButton()->isEnabled());
    Dialog->Finished = false;
    Dialog->ApplicationEvents1Idle();
    EXPECT_TRUE(Dialog->SortButton()->isEnabled());
    EXPECT_TRUE(Dialog->ExportMenu()->actions().at(2)->isEnabled());
}

TEST_F(PrintPreviewTest, ZoomStaysBetween10And1000PercentAndGreyIsForTheScreenOnly) {
    AddA4Pages(1);
    Dialog->ApplicationEvents1Idle();
    TPrintPreview& preview = *Dialog->LargePreview();
    preview.SetZoom(10);
    // One step past a limit leaves the zoom at the limit: 9 becomes 10, and 1001 below becomes
    // 1000.
    preview.SetZoom(preview.Zoom() - 1);
    EXPECT_EQ(preview.Zoom(), 10);
    preview.SetZoom(1000);
    preview.SetZoom(preview.Zoom() + 1);
    EXPECT_EQ(preview.Zoom(), 1000);
    EXPECT_EQ(preview.ZoomState(), TZoomState::zsZoomOther);
    preview.SetZoom(50);
    Dialog->GrayButton()->click();
    EXPECT_TRUE(preview.Grayscale());
    EXPECT_EQ(preview.RenderedPage().format(), QImage::Format_Grayscale8);
    // the exports keep their colours
    const QImage page = Dialog->RenderPageToBitmap(0, 1, 1);
    // The point lies inside the fixture's blue block, which spans (200, 200) to (1000, 600). In a
    // grey picture red and blue would be equal, so the two checks could not both hold.
    EXPECT_GT(qBlue(page.pixel(600, 400)), 200);
    EXPECT_LT(qRed(page.pixel(600, 400)), 60);
}

TEST_F(PrintPreviewTest, EscapeSetsTheCancelFlagOnlyBeforeTheFirstIdlePass) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    Dialog->ApplicationEvents1Idle();
    QCoreApplication::sendEvent(Dialog.get(), &escape);
    // Both dialogs report to the same printer flag, so the case that must leave it unset is
    // checked before the fresh dialog sets it.
    EXPECT_FALSE(QuarvoPrinter().CancelPrintPreview());
    TDlgPrintPreview fresh(nullptr);
    QCoreApplication::sendEvent(&fresh, &escape);
    EXPECT_TRUE(QuarvoPrinter().CancelPrintPreview());
}

// Print runs with both questions answered by the test: the printer setup leads to a PDF file in
// the test's folder, and the question about different formats gets the button named by Answer.
class PrintRunTest : public PrintPreviewTest {
protected:
    void SetUp() override {
        // The base class installs its own modal handler, so it has to run before the one below
        // replaces it.
        PrintPreviewTest::SetUp();
        Output = File(QStringLiteral("printed.pdf"));
        PrinterSetupDialogHook = [this](QPrinter&) {
            ++SetupDialogs;
            // The file name is set even when the setup is then refused, so a missing file shows
            // that nothing was printed and not that the target was unknown.
            QuarvoPrinter().SetOutputFileName(Output);
            return SetupConfirmed;
        };
        ExecModalHandler = [this](QDialog& ADialog) {
            auto* split = dynamic_cast<TDlgSplitPrintJobs*>(&ADialog);
            if (!split) return 1;
            SplitButtonEnabled = split->SplitButton->isEnabled();
            ++Questions;
            (Answer == TPrintJobHandling::pjh_Complete ? split->CompleteButton : split->CancelButton)->click();
            // click() runs the button's handlers before it returns, so the dialog's result is
            // already set here.
            return split->result();
        };
    }
    QString Output;
    int SetupDialogs = 0;
    bool SetupConfirmed = true;
    int Questions = 0;
    // It starts as true so that a test expecting false also proves that the question was shown.
    bool SplitButtonEnabled = true;
    TPrintJobHandling Answer = TPrintJobHandling::pjh_Complete;
};

TEST_F(PrintRunTest, PortraitAndLandscapeOfOneFormatPrintAsOneJobWithoutAQuestion) {
    // The second page has the same two sides swapped, which counts as one format.
    AddPages({{2100, 2970, "Log", "B1"}, {2970, 2100, "Log", "B1"}});
    Dialog->ToolbarButtonClick(2);
    EXPECT_EQ(Questions, 0);
    EXPECT_EQ(PdfPages(Output), 2);
    EXPECT_TRUE(Simplified(PdfText(Output, 2)).contains(QStringLiteral("Sheet 2 of 2")));
    EXPECT_FALSE(Dialog->ProgressPanel()->isVisibleTo(Dialog.get()));
}

TEST_F(PrintRunTest, DifferentFormatsAskAndTheAnswerDecides) {
    AddPages({{2100, 2970, "Log", "B1"}, {2970, 4200, "Plan", "B1"}});
    Answer = TPrintJobHandling::pjh_Cancel;
    Dialog->ToolbarButtonClick(2);
    EXPECT_EQ(Questions, 1);
    EXPECT_FALSE(SplitButtonEnabled);
    // The question about the formats comes before the printer setup, so cancelling it means that
    // no setup dialog appears.
    EXPECT_EQ(SetupDialogs, 0);
    EXPECT_FALSE(QFile::exists(Output));

    Answer = TPrintJobHandling::pjh_Complete;
    Dialog->ToolbarButtonClick(2);
    // The counter runs on from the cancelled attempt: one question for each print run.
    EXPECT_EQ(Questions, 2);
    EXPECT_EQ(PdfPages(Output), 2);
}

TEST_F(PrintRunTest, ACancelledSetupPrintsNothing) {
    AddA4Pages(2);
    SetupConfirmed = false;
    Dialog->ToolbarButtonClick(2);
    Dialog->SelectItem(1);
    Dialog->ToolbarButtonClick(3);
    // One setup for all pages and one for the selected page; refusing either leaves no file.
    EXPECT_EQ(SetupDialogs, 2);
    EXPECT_FALSE(QFile::exists(Output));
    EXPECT_FALSE(Dialog->ProgressPanel()->isVisibleTo(Dialog.get()));
}

TEST_F(PrintRunTest, TheSelectedPagePrintsAloneWithItsNumberInTheWholeRun) {
    AddA4Pages(5);
    // Items count from 0, so item 2 is the third of the five pages and prints as sheet 3 of 5,
    // although the file holds just that page.
    Dialog->SelectItem(2);
    Dialog->ToolbarButtonClick(3);
    EXPECT_EQ(PdfPages(Output), 1);
    EXPECT_TRUE(Simplified(PdfText(Output)).contains(QStringLiteral("Sheet 3 of 5")));
}

} // namespace
} // namespace quarvo::test
