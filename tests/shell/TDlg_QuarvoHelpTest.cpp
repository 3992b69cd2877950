/*
 * Drives the help window over an in-memory helper with a few small topics and checks navigation,
 * history, search, picture layout, reopening, updating and printing. A test opens the window with
 * OpenHelpWindow, which sets the global Dlg_QuarvoHelp, and then calls the window's handlers
 * directly or finds its controls by object name. Dialogs that come up meanwhile go to
 * ExecModalHandler, which records their texts and returns the fixture's Answer. The shown topic
 * and the helper's history are the state that most checks read.
 */
#include "shell/TDlg_QuarvoHelp.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQ_Quarvo.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/QuarvoHelpObjects.h"
#include "support/QuarvoTest.h"
#include "shell/InMemoryHelp.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Keeps the helper, the recorded messages and the dialog answer for one test. SetUp only prepares
// the globals that the window reads; the window itself does not exist until the test calls
// OpenHelpWindow.
class HelpWindowTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        QuarvoConfig = CreateRoot<TQClass_QuarvoConfig>().release();
        QuarvoConfig->LocalRTFFolder = QStringLiteral("/help/");
        QuarvoHelper = &Helper;
        // Label texts are added before the caption, so for a dialog with a non-empty label
        // Messages.first() is a label text. Answer is read when a dialog comes up, so a test can
        // change it between two calls.
        ExecModalHandler = [this](QDialog& D) {
            for (QLabel* Label : D.findChildren<QLabel*>())
                if (!Label->text().isEmpty()) Messages << Label->text();
            Messages << QStringLiteral("caption:") + D.windowTitle();
            return Answer;
        };
    }
    // Frees the window while Helper, which QuarvoHelper points to, still exists: the fixture's
    // members are destroyed only after TearDown.
    void TearDown() override { FreeHelpWindow(); }

    // Dereferences the global without a check, so it may be used only while a window exists; tests
    // where that is in doubt assert Dlg_QuarvoHelp first.
    TDlg_QuarvoHelp& Window() { return *Dlg_QuarvoHelp; }
    // Gives -1 when no topic is shown, so that a comparison with a topic ID fails instead of
    // crashing.
    int Shown() { return Window().CurrentTopic() ? Window().CurrentTopic()->HelpClassID() : -1; }
    QList<int> HistoryIDs() const {
        QList<int> IDs;
        for (const auto& E : Helper.History.Entries) IDs << E.HelpClassID;
        return IDs;
    }

    TTestHelper Helper;
    QStringList Messages;
    int Answer = mrOk;
};

TEST_F(HelpWindowTest, TopicFiftySixShowsTheLastTopicOrTheFirstWithAnEmptyHistory) {
    OpenHelpWindow(56);
    ASSERT_TRUE(Dlg_QuarvoHelp);
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(Window().windowTitle(), GetText(3297));
    EXPECT_TRUE(Window().isWindow());
    Window().TryGoToHelpID(2, true);
    Window().TryGoToHelpID(3, true);
    EXPECT_EQ(HistoryIDs(), QList<int>({1, 2, 3}));
    // The history now ends with 3, so the same call that gave topic 1 on an empty history gives
    // topic 3 here.
    OpenHelpWindow(56);
    EXPECT_EQ(Shown(), 3);
    EXPECT_EQ(Window().Viewer()->toPlainText(), QStringLiteral("Borehole logs"));
}

// The control picture of a topic stands beside the text when it is tall and above it when it is wide; the splitter
// between them sizes the picture box between a third of its largest size and that size, and the picture is drawn
// fitted into the box at every size.
TEST_F(HelpWindowTest, TheControlPictureSplitterKeepsThePictureBoxBetweenAThirdAndItsLargestSize) {
    QImage Tall(100, 300, QImage::Format_RGB32);
    Tall.fill(Qt::red);
    Helper.Root.Topic(2).Image = Tall;
    QImage Wide(300, 60, QImage::Format_RGB32);
    Wide.fill(Qt::red);
    Helper.Root.Topic(3).Image = Wide;
    OpenHelpWindow(1);
    Window().show();
    auto* Splitter = Window().findChild<QSplitter*>(QStringLiteral("ImageSplitter"));
    auto* Box = Window().findChild<QWidget*>(QStringLiteral("CtlClassPanel"));
    ASSERT_NE(Splitter, nullptr);
    ASSERT_NE(Box, nullptr);
    EXPECT_FALSE(Box->isVisible()) << "topic 1 has no picture";

    // Moves the splitter by ABy pixels along its own direction; a positive value enlarges the
    // picture box. The press, move and release are sent straight to the handle, so the mouse
    // pointer is not involved. Handle 1 is the one between the two widgets, as QSplitter keeps
    // handle 0 hidden.
    const auto Drag = [&](int ABy) {
        QSplitterHandle* Handle = Splitter->handle(1);
        const QPoint Start = Handle->rect().center();
        const QPoint End = Start + (Splitter->orientation() == Qt::Horizontal ? QPoint(ABy, 0) : QPoint(0, ABy));
        QMouseEvent Press(QEvent::MouseButtonPress, Start, Handle->mapToGlobal(Start), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(Handle, &Press);
        QMouseEvent Move(QEvent::MouseMove, End, Handle->mapToGlobal(End), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(Handle, &Move);
        QMouseEvent Release(QEvent::MouseButtonRelease, End, Handle->mapToGlobal(End), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(Handle, &Release);
        QApplication::processEvents();
    };
    struct Case {
        int Topic;
        Qt::Orientation Orientation;
        int Largest;
    };
    // The largest size follows the picture's extent across the splitter: 100 wide gives 116, 60
    // high gives 76, 16 more in both cases.
    for (const Case C : {Case{2, Qt::Horizontal, 116}, Case{3, Qt::Vertical, 76}}) {
        SCOPED_TRACE(C.Topic);
        Window().TryGoToHelpID(C.Topic, true);
        // The new topic changes the orientation and shows the box; the pending layout events must
        // run before sizes are read.
        QApplication::processEvents();
        ASSERT_TRUE(Box->isVisible());
        EXPECT_EQ(Splitter->orientation(), C.Orientation);
        const auto Size = [&] { return C.Orientation == Qt::Horizontal ? Box->width() : Box->height(); };
        EXPECT_EQ(Size(), C.Largest);
        // For 116 this drags by -58 and leaves 58; for 76 it drags by -38 and leaves 38. Both lie
        // above a third, so the size is not limited here.
        Drag(-C.Largest / 2);
        EXPECT_EQ(Size(), C.Largest - C.Largest / 2) << "a drag inside the range is taken";
        Drag(-C.Largest);
        // A third is rounded up: (116 + 2) / 3 = 39 and (76 + 2) / 3 = 26.
        EXPECT_EQ(Size(), (C.Largest + 2) / 3) << "not below a third";
        Drag(3 * C.Largest);
        EXPECT_EQ(Size(), C.Largest) << "not beyond the largest size";
        // Back to half size before drawing. The picture must shrink with the box: its red is
        // expected in the middle, while the pixel near the corner still has the highlight colour
        // around it.
        Drag(-C.Largest / 2);
        const QImage Drawn = Box->grab().toImage();
        EXPECT_EQ(QColor(Drawn.pixel(1, 1)), Box->palette().color(QPalette::Highlight));
        EXPECT_EQ(QColor(Drawn.pixel(Drawn.width() / 2, Drawn.height() / 2)), QColor(Qt::red));
    }
}

TEST_F(HelpWindowTest, ATopicWithoutTopicOpensOnTheFirstAndIsIgnoredFromALink) {
    OpenHelpWindow(99);
    EXPECT_EQ(Shown(), 1);
    Window().TryGoToHelpID(3, true);
    // Unlike OpenHelpWindow, which falls back to topic 1 for an unknown ID, this leaves the shown
    // topic alone and adds nothing to the history.
    Window().TryGoToHelpID(99, true);
    EXPECT_EQ(Shown(), 3);
    EXPECT_EQ(HistoryIDs(), QList<int>({1, 3}));
}

TEST_F(HelpWindowTest, BackAndForwardChangeTopicsWithoutAddingToTheHistory) {
    OpenHelpWindow(1);
    Window().TryGoToHelpID(2, true);
    Window().TryGoToHelpID(3, true);
    auto* Prev = Window().findChild<QPushButton*>(QStringLiteral("btn_Prev"));
    auto* Next = Window().findChild<QPushButton*>(QStringLiteral("btn_Next"));
    EXPECT_TRUE(Prev->isEnabled());
    EXPECT_FALSE(Next->isEnabled());
    // The hint names the topic that the button leads to: from 3 back to 2, which is Maps.
    EXPECT_EQ(Prev->toolTip(), QStringLiteral("Maps"));
    Window().btn_PrevClick();
    EXPECT_EQ(Shown(), 2);
    Window().btn_PrevClick();
    EXPECT_EQ(Shown(), 1);
    EXPECT_FALSE(Prev->isEnabled());
    Window().btn_NextClick();
    EXPECT_EQ(Shown(), 2);
    // Topic 3 still lies ahead of the current position, because going back moved through the
    // entries without removing them.
    EXPECT_TRUE(Next->isEnabled());
    EXPECT_EQ(HistoryIDs(), QList<int>({1, 2, 3}));
}

TEST_F(HelpWindowTest, TheHistoryMenuListsFromTheSecondNewestBack) {
    OpenHelpWindow(1);
    Window().TryGoToHelpID(2, true);
    Window().TryGoToHelpID(3, true);
    Window().btn_ThemeHistClick();
    QStringList Items;
    // Each entry becomes name=title/topic ID. The newest entry, topic 3, is the one on show and is
    // left out, so numbering starts with topic 2 and runs back to topic 1.
    for (QAction* Action : Window().HistoryMenu()->actions())
        Items << Action->objectName() + QLatin1Char('=') + Action->text() + QLatin1Char('/') + Action->data().toString();
    EXPECT_EQ(Items, QStringList({"Hist1=Maps/2", "Hist2=Start/1"}));
    // Triggers Hist2, the oldest entry. Like Back, it moves to topic 1 without adding a second
    // entry for it.
    Window().HistoryMenu()->actions().last()->trigger();
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(HistoryIDs(), QList<int>({1, 2, 3}));
}

TEST_F(HelpWindowTest, LinksGoToTheirTopicThroughCodeSeventySixAndOtherLinksAreReported) {
    OpenHelpWindow(1);
    EXPECT_TRUE(Window().Viewer()->toHtml().contains(QStringLiteral("href=\"2\"")));
    Window().LinkClicked(QUrl(QStringLiteral("2")));
    // LinkClicked does not switch topics itself; the change is queued and happens when events are
    // processed. A caller that reads the topic right after the click still gets the old one.
    EXPECT_EQ(Shown(), 1);
    QApplication::processEvents();
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(HistoryIDs(), QList<int>({1, 2}));
    EXPECT_TRUE(Messages.isEmpty());
    // A target that is no topic number takes the same queued way, but ends in a message and leaves
    // topic 2 on show.
    Window().LinkClicked(QUrl(QStringLiteral("x")));
    QApplication::processEvents();
    EXPECT_TRUE(Messages.contains(QStringLiteral("Bad link: x"))) << Messages.join(QLatin1Char('|'));
    EXPECT_EQ(Shown(), 2);
}

TEST_F(HelpWindowTest, AFullTextSearchShowsItsFirstResultMarkedOrTheNoResultsText) {
    OpenHelpWindow(1);
    auto* Search = Window().findChild<QLineEdit*>(QStringLiteral("EdSearchRTF"));
    auto* Results = Window().findChild<QListWidget*>(QStringLiteral("LVRTF"));
    auto* Start = Window().findChild<QPushButton*>(QStringLiteral("BTSearchRTFStart"));
    EXPECT_FALSE(Start->isEnabled());
    // The spaces around the word are dropped before the search: the text marked in the topic below
    // is "logs" without them.
    Search->setText(QStringLiteral(" logs "));
    EXPECT_TRUE(Start->isEnabled());
    Window().BTSearchRTFStartClick();
    EXPECT_EQ(Results->count(), 1);
    EXPECT_EQ(Shown(), 3);
    EXPECT_EQ(Helper.Root.Topic(3).Marked, QStringLiteral("logs"));
    EXPECT_EQ(Start->text(), GetText(2367));

    Search->setText(QStringLiteral("nowhere"));
    Window().BTSearchRTFStartClick();
    EXPECT_EQ(Results->count(), 0);
    // Without a result the viewer shows the message with the search word in it, in place of the
    // topic text, and must stay visible for that.
    EXPECT_EQ(Window().Viewer()->toPlainText(), QStringLiteral("\n") + GetTextFmt(3342, {QStringLiteral("nowhere")}));
    EXPECT_FALSE(Window().Viewer()->isHidden());
}

TEST_F(HelpWindowTest, StopDuringAFullTextSearchEndsItWithTheResultsFoundSoFar) {
    OpenHelpWindow(1);
    auto* Start = Window().findChild<QPushButton*>(QStringLiteral("BTSearchRTFStart"));
    QString Caption;
    // Runs in the middle of the search, once a result is found. The same button stops a running
    // search, so its handler is entered again here while the first call is still at work.
    Helper.Root.AfterFound = [&] {
        Caption = Start->text();
        Window().BTSearchRTFStartClick();
    };
    Window().findChild<QLineEdit*>(QStringLiteral("EdSearchRTF"))->setText(QStringLiteral("s"));
    Window().BTSearchRTFStartClick();
    EXPECT_EQ(Caption, GetText(3341));
    // Topic 3, "Borehole logs", contains an "s" too; a single result therefore shows that the
    // search ended after topic 2 and did not run through.
    EXPECT_EQ(Window().findChild<QListWidget*>(QStringLiteral("LVRTF"))->count(), 1);
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(Start->text(), GetText(2367));
}

TEST_F(HelpWindowTest, ReopeningKeepsTheIndexFilterAndTheToggleHides) {
    OpenHelpWindow(1);
    Window().SetIndexFilterText(QStringLiteral("ma"));
    EXPECT_EQ(Window().findChild<QListWidget*>(QStringLiteral("LVIndex"))->count(), 1);
    // Opening again while the window exists changes the topic but not the filter, so the user's
    // place in the index is kept.
    OpenHelpWindow(2);
    EXPECT_EQ(Window().IndexFilterText(), QStringLiteral("ma"));
    EXPECT_EQ(Shown(), 2);
    EXPECT_TRUE(Window().isVisible());
    ToggleHelpWindow();
    // Hiding keeps the window object: the pointer stays set, and the next toggle shows topic 2
    // again. Escape below hides in the same way.
    ASSERT_TRUE(Dlg_QuarvoHelp);
    EXPECT_FALSE(Window().isVisible());
    ToggleHelpWindow();
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Shown(), 2);
    QTest::keyClick(&Window(), Qt::Key_Escape);
    ASSERT_TRUE(Dlg_QuarvoHelp);
    EXPECT_FALSE(Window().isVisible());
}

TEST_F(HelpWindowTest, WithoutLocalHelpFolderOrHelperTheHelpIsReportedAsNotInstalled) {
    // Either condition is enough by itself. The first round has a helper but an empty folder, the
    // second a folder but no helper.
    for (const bool WithHelper : {true, false}) {
        SCOPED_TRACE(WithHelper ? "no help folder" : "no helper");
        Messages.clear();
        QuarvoConfig->LocalRTFFolder = WithHelper ? QString() : QStringLiteral("/help/");
        QuarvoHelper = WithHelper ? &Helper : nullptr;
        OpenHelpWindow(1);
        EXPECT_EQ(Dlg_QuarvoHelp, nullptr);
        // 3658 and 3659 have no wording: the message is 3003 followed by the empty lines that separate them.
        ASSERT_TRUE(GetText(3658).isEmpty() && GetText(3659).isEmpty());
        ASSERT_FALSE(Messages.isEmpty());
        EXPECT_TRUE(Messages.first().startsWith(GetText(3003) + QStringLiteral("\n\n"))) << Messages.first();
        EXPECT_TRUE(Messages.contains(QStringLiteral("caption:") + GetText(3005)));
    }
}

TEST_F(HelpWindowTest, UpdateAsksAndPrintingAddsCaptionAndWebAddress) {
    OpenHelpWindow(2);
    // Only mrYes starts the update: the counter stays 0 after No and goes to 1 after Yes, with
    // topic 2 on show throughout.
    Answer = mrNo;
    Window().btn_UpdateClick();
    EXPECT_EQ(Helper.Updates, 0);
    Answer = mrYes;
    Window().btn_UpdateClick();
    EXPECT_EQ(Helper.Updates, 1);
    EXPECT_EQ(Shown(), 2);

    QTemporaryDir Folder;
    const QString Pdf = Folder.filePath(QStringLiteral("topic.pdf"));
    // Replaces the fixture's handler for the print dialog and sends the output to a PDF file in
    // the temporary folder, so no printer is needed. The cast to a reference throws if some other
    // dialog comes up.
    ExecModalHandler = [&](QDialog& D) {
        QPrinter* Printer = dynamic_cast<QPrintDialog&>(D).printer();
        Printer->setOutputFormat(QPrinter::PdfFormat);
        Printer->setOutputFileName(Pdf);
        return int(QDialog::Accepted);
    };
    Window().findChild<QPushButton*>(QStringLiteral("btn_Print"))->click();
    EXPECT_GT(QFileInfo(Pdf).size(), 0);
    EXPECT_FALSE(Window().Viewer()->isHidden());
    EXPECT_EQ(Window().Viewer()->toPlainText(), QStringLiteral("Maps and plans"));

    // Set after the PDF was printed, so the address is checked only in the document formatted
    // below.
    QuarvoConfig->GetConfigSystem()->WebAddress = QStringLiteral("https://quarvo.example");
    QTextDocument Document;
    Document.setPlainText(QStringLiteral("Maps and plans"));
    Window().FormatToPrint(Document, true, true);
    // Turns any paragraph separators left in the text into line feeds as well, so that Lines has
    // one entry for each paragraph.
    const QStringList Lines = Document.toPlainText().split(QChar::ParagraphSeparator).join(u'\n').split(u'\n');
    EXPECT_EQ(Lines.mid(0, 5), QStringList({"", "", "Maps", "Quarvo - " + GetText(3005), "Maps and plans"}));
    EXPECT_EQ(Lines.last(), QStringLiteral("https://quarvo.example"));
    // The text is at index 4 from the front and fifth from the end: nine lines in all, with three
    // empty ones between the text and the address.
    EXPECT_EQ(Lines.mid(Lines.size() - 5, 4), QStringList({"Maps and plans", "", "", ""}));
    // Blocks count from 0, so after the two empty lines block 2 is the topic title.
    const QTextCharFormat Caption = Document.findBlockByNumber(2).charFormat();
    EXPECT_EQ(Document.findBlockByNumber(2).blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(Caption.foreground().color(), QColor(101, 132, 224));
    EXPECT_EQ(Caption.font().family(), QStringLiteral("Verdana"));
}

} // namespace
