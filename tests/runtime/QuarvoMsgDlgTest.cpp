/*
 * Checks message dialogs and window placement without a user: each dialog call ends in
 * ExecModalHandler, which stands in for the modal loop, reads the finished dialog and closes it or
 * sets its result. The fixture installs a handler that copies what it sees into its fields and
 * clicks the default button; a test then compares those fields and the returned number, or puts
 * its own handler in place before the call. FitPointToMonitor and KeepWindowInsideScreen are
 * tested directly, with plain numbers and real widgets. Expected positions depend on the screen
 * the tests run on.
 */
#include "runtime/ui/QuarvoMsgDlg.h"
#include "platform/Exceptions.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "support/QuarvoTest.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <QtTest/QTest>

using namespace quarvo;
using enum TMsgDlgBtn;

namespace {

// Finds direct children alone, so the buttons must be parented to the dialog itself. They come in
// child order, which the caption and result lists below rely on.
QList<QPushButton*> Buttons(QDialog& d) {
    return d.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
}

QStringList Captions(QDialog& d) {
    QStringList captions;
    for (QPushButton* b : Buttons(d)) captions << b->text();
    return captions;
}

// Gives null when no button is marked as default; callers have to test for that.
QPushButton* DefaultButton(QDialog& d) {
    for (QPushButton* b : Buttons(d))
        if (b->isDefault()) return b;
    return nullptr;
}

// Looks the label up by its object name. The result is used at once, so every dialog given to this
// must own a QLabel named "Message".
QString MessageText(QDialog& d) {
    return d.findChild<QLabel*>(QStringLiteral("Message"))->text();
}

} // namespace

// What the handler saw of the last dialog; it presses the default button (or none) and returns the result.
class QuarvoMsgDlgTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // Installed after the base set-up, so that nothing done there can replace it. The state is
        // read before the click, because the click closes the dialog.
        ExecModalHandler = [this](QDialog& d) {
            ++Calls;
            Title = d.windowTitle();
            Message = MessageText(d);
            ButtonCaptions = Captions(d);
            QPushButton* def = DefaultButton(d);
            DefaultCaption = def ? def->text() : QString();
            // The second half matters when there is no default button: a dialog without a focus
            // widget would otherwise compare null with null and count as focused.
            Focused = d.focusWidget() == def && def;
            TopLeft = d.pos();
            Size = d.size();
            // click() runs the connected slots before it returns, so result() already holds the
            // button's number on the next line.
            if (def) def->click();
            return d.result();
        };
    }

    // Adds up over all dialogs of one test, while the fields below are overwritten by each dialog
    // and keep the last one's values when a call shows none.
    int Calls = 0;
    QString Title, Message, DefaultCaption;
    QStringList ButtonCaptions;
    bool Focused = false;
    QPoint TopLeft;
    QSize Size;
};

// Buttons appear in the order of their kinds, not in the order listed: {mbYesToAll, mbAll,
// mbNoToAll} shows All, No to All, Yes to All. The default mbYesToAll is therefore the third
// button, and pressing it gives 14.
TEST_F(QuarvoMsgDlgTest, DefaultButtonKindBecomesThePositionAmongTheShownButtons) {
    struct Case {
        TMsgDlgButtons Buttons;
        TMsgDlgBtn Default;
        QStringList Captions;
        QString DefaultCaption;
        quint16 Result;
    } cases[] = {
        {{mbYes, mbNo}, mbNo, {"&Yes", "&No"}, "&No", 7},
        {{mbYes, mbNo}, mbYes, {"&Yes", "&No"}, "&Yes", 6},
        // a default kind outside the set marks the first shown button
        {{mbOK, mbCancel}, mbYes, {"OK", "Cancel"}, "OK", 1},
        {{mbCancel, mbAbort, mbRetry, mbIgnore}, mbIgnore, {"Cancel", "&Abort", "&Retry", "&Ignore"}, "&Ignore", 5},
        {{mbYesToAll, mbAll, mbNoToAll}, mbYesToAll, {"All", "N&o to All", "Yes to &All"}, "Yes to &All", 14},
    };
    for (const Case& c : cases) {
        // The handler presses whatever is marked as default, so the returned number also proves
        // that the mark sits on the right button.
        const quint16 result = MsgDlgButtons(QStringLiteral("Go on?"), QStringLiteral("Question"), c.Buttons, c.Default,
                                             TMsgDlgType::mtConfirmation);
        SCOPED_TRACE(c.DefaultCaption.toStdString());
        EXPECT_EQ(ButtonCaptions, c.Captions);
        EXPECT_EQ(DefaultCaption, c.DefaultCaption);
        EXPECT_TRUE(Focused);
        EXPECT_EQ(result, c.Result);
    }
}

TEST_F(QuarvoMsgDlgTest, EveryButtonKindInOrderWithItsResult) {
    QList<int> results;
    QList<bool> stillOpen;
    QStringList captions;
    ExecModalHandler = [&](QDialog& d) {
        captions = Captions(d);
        for (QPushButton* b : Buttons(d)) {
            // -1 is a result none of the closing buttons gives, so it shows a click that set
            // nothing. The dialog is shown again each time because the click before may have
            // hidden it, and isVisible() could not tell the two cases apart then.
            d.setResult(-1);
            d.show();
            b->click();
            results << d.result();
            stillOpen << d.isVisible();
        }
        d.hide();
        return 0;
    };
    TMsgDlgButtons all;
    // Kinds 0 to 11 in ascending order match the positions in the lists below: Help is at 10 with
    // its result still -1, and the last entry, 11, is Close with 8.
    for (int k = 0; k <= 11; ++k) all.Include(static_cast<TMsgDlgBtn>(k));
    MsgDlgPosHelp(QStringLiteral("m"), QString(), TMsgDlgType::mtCustom, all, 0, 0, -1, -1, 2);

    EXPECT_EQ(results, (QList<int>{6, 7, 1, 2, 3, 4, 5, 12, 13, 14, -1, 8}));
    // Help neither closes the dialog nor gives a result
    EXPECT_EQ(stillOpen,
              (QList<bool>{false, false, false, false, false, false, false, false, false, false, true, false}));
    ASSERT_EQ(captions.size(), 12);
    EXPECT_EQ(captions.mid(0, 11), (QStringList{"&Yes", "&No", "OK", "Cancel", "&Abort", "&Retry", "&Ignore", "All",
                                                "N&o to All", "Yes to &All", "&Help"}));
    // Close keeps the platform's own caption
    EXPECT_FALSE(captions[11].isEmpty());
}

TEST_F(QuarvoMsgDlgTest, WithoutADefaultPositionTheDialogsOwnDefaultStays) {
    MsgDlg(QStringLiteral("Done."), QStringLiteral("Info"), TMsgDlgType::mtInformation);
    EXPECT_EQ(ButtonCaptions, QStringList{"OK"});
    EXPECT_EQ(DefaultCaption, "OK");

    // a position past the shown buttons marks nothing new
    MsgDlgPosHelp(QStringLiteral("m"), QString(), TMsgDlgType::mtWarning, {mbYes, mbNo}, 5, 0, -1, -1, 2);
    EXPECT_EQ(DefaultCaption, "&Yes");
}

// reject() is what QDialog calls for the Escape key. A plain QDialog would end with 0, so these
// numbers come from the message dialog: Cancel's 2 if shown, otherwise No's 7, otherwise OK's 1.
// Abort and Retry offer none of these and still give 2.
TEST_F(QuarvoMsgDlgTest, EscapeAnswersAsTheCancelButton) {
    struct Case {
        TMsgDlgButtons Buttons;
        int Result;
    } cases[] = {{{mbYes, mbNo, mbCancel}, 2}, {{mbYes, mbNo}, 7}, {{mbOK}, 1}, {{mbAbort, mbRetry}, 2}};
    ExecModalHandler = [](QDialog& d) {
        d.reject();
        return d.result();
    };
    for (const Case& c : cases)
        EXPECT_EQ(MsgDlgButtons(QString(), QString(), c.Buttons, mbYes, TMsgDlgType::mtWarning), c.Result);
}

TEST_F(QuarvoMsgDlgTest, MessageWrapsAtSixtyAndKeepsLineBreaks) {
    QString longLine;
    while (longLine.size() < 130) longLine += QStringLiteral("word%1 ").arg(longLine.size() % 10);
    // Cut to exactly 130 characters, which need at least three lines of 60; with the second line
    // that makes the four expected below.
    longLine = longLine.left(130);
    MsgDlg(longLine + QStringLiteral("\r\nSecond line"), QStringLiteral("Caption"), TMsgDlgType::mtWarning);

    const QStringList lines = Message.split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 4);
    for (const QString& line : lines) EXPECT_LE(line.size(), 60) << line;
    EXPECT_EQ(lines.last(), "Second line");
    // Joining without a separator must give the text back, so wrapping keeps the space at a break
    // and adds nothing. A carriage return left over from the "\r\n" would also show up here.
    EXPECT_EQ(lines.mid(0, lines.size() - 1).join(QString()), longLine);
}

TEST_F(QuarvoMsgDlgTest, TitleIsTheCaptionEvenWhenEmpty) {
    MsgDlg(QStringLiteral("m"), QString(), TMsgDlgType::mtError);
    EXPECT_EQ(Calls, 1);
    EXPECT_TRUE(Title.isEmpty());

    // The first number selects the message and the second the caption. This variant formats
    // nothing, so the %s stays in the text.
    MsgDlgRes(3000, 2787, TMsgDlgType::mtError);
    EXPECT_EQ(Title, "Error");
    EXPECT_EQ(Message, "Login to the database %s cancelled.");

    // a text number without a text gives an empty message and caption; the dialog still shows
    MsgDlgRes(65000, 65001, TMsgDlgType::mtInformation);
    EXPECT_EQ(Calls, 3);
    EXPECT_TRUE(Message.isEmpty());
    EXPECT_TRUE(Title.isEmpty());
}

TEST_F(QuarvoMsgDlgTest, FormatVariantsFillTheTextOrRaiseBeforeAnyDialog) {
    MsgDlgResFmt(3000, {QStringLiteral("Demo")}, 2787, TMsgDlgType::mtError);
    EXPECT_EQ(Message, "Login to the database Demo cancelled.");
    EXPECT_EQ(MsgDlgButtonsResFmt(3000, {QStringLiteral("X")}, 2787, {mbYes, mbNo}, mbNo, TMsgDlgType::mtWarning), 7);
    EXPECT_EQ(Message, "Login to the database X cancelled.");
    EXPECT_EQ(Calls, 2);

    EXPECT_THROW(MsgDlgResFmt(3000, {42}, 2787, TMsgDlgType::mtError), EConvertError);
    EXPECT_THROW(MsgDlgFmt(QStringLiteral("%d"), {}, QString(), TMsgDlgType::mtError), EConvertError);
    // Still 2: the text is formatted before a dialog is run, so a wrong argument type or a missing
    // argument raises without calling the handler.
    EXPECT_EQ(Calls, 2);
}

TEST_F(QuarvoMsgDlgTest, SilentAutomationAnswersNothingWithoutShowing) {
    SilentAutomation = true;
    // 0 is not the number of any button, so a caller can tell this from a real answer, and the
    // default mbYes is not assumed.
    EXPECT_EQ(MsgDlgButtons(QStringLiteral("m"), QString(), {mbYes, mbNo}, mbYes, TMsgDlgType::mtConfirmation), 0);
    EXPECT_EQ(MsgDlg(QStringLiteral("m"), QString(), TMsgDlgType::mtInformation), 0);
    EXPECT_EQ(Calls, 0);
}

// Mode 2 centres the 200 x 100 box on the point: (400, 300) gives (400 - 100, 300 - 50) = (300,
// 250). Modes 1 and 7 take the point as the corner itself. It is the resulting corner that must
// lie on a monitor, so (50, 40) falls back to (0, 0) although the point is on the screen.
TEST(FitPointToMonitorTest, ModesAndPointsOffEveryMonitor) {
    // the offscreen screen is 800 x 600 at (0, 0)
    struct Case {
        QPoint P;
        quint8 Mode;
        QPoint TopLeft;
    } cases[] = {
        {{400, 300}, 2, {300, 250}}, {{400, 300}, 1, {400, 300}},
        {{400, 300}, 7, {400, 300}}, {{5000, 5000}, 2, {0, 0}},
        {{5000, 5000}, 1, {0, 0}},   {{50, 40}, 2, {0, 0}}, // the corner (-50, -10) lies on no monitor
    };
    for (const Case& c : cases) {
        // A start value no case expects, so that a corner left unwritten fails the comparison.
        QPoint topLeft(-7, -7);
        EXPECT_TRUE(FitPointToMonitor(c.P, c.Mode, 200, 100, topLeft));
        EXPECT_EQ(topLeft, c.TopLeft) << c.P.x() << "," << c.P.y() << " mode " << int(c.Mode);
    }
    QPoint untouched(-7, -7);
    // Mode 0 places nothing: it returns false and leaves the caller's point alone.
    EXPECT_FALSE(FitPointToMonitor(QPoint(400, 300), 0, 200, 100, untouched));
    EXPECT_EQ(untouched, QPoint(-7, -7));
}

// A shown window, frame and all, ends inside the available area of the offscreen screen: moved no further than it
// takes, and shrunk first when it is larger than the area.
TEST(KeepWindowInsideScreenTest, ShownWindowsAreMovedAndShrunkIntoTheScreen) {
    const QRect Area = QGuiApplication::primaryScreen()->availableGeometry();
    enum Expect { Unchanged, AtBottomRight, AtTopLeft, Shrunk };
    struct Case {
        const char* Name;
        QRect Geometry;
        QSize Minimum;
        Expect Result;
    } Cases[] = {
        {"inside stays", {Area.left() + 100, Area.top() + 100, 300, 200}, {}, Unchanged},
        {"beyond the right and bottom edges", {Area.right() - 100, Area.bottom() - 50, 300, 200}, {}, AtBottomRight},
        {"above and left of the screen", {Area.left() - 120, Area.top() - 40, 300, 200}, {}, AtTopLeft},
        {"larger than the screen, with a larger least size",
         {Area.left() + 50, Area.top() + 50, Area.width() + 200, Area.height() + 100},
         Area.size() + QSize(100, 50),
         Shrunk},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        QWidget Window;
        Window.setWindowFlags(Qt::Tool);
        // A case that gives {} has a default QSize, which is (-1, -1) and not valid, so no least
        // size is set.
        if (C.Minimum.isValid()) Window.setMinimumSize(C.Minimum);
        Window.setGeometry(C.Geometry);
        Window.show();
        // Lets the events of the show be handled first, so that Before is the settled frame that
        // the fit starts from.
        QCoreApplication::processEvents();
        const QRect Before = Window.frameGeometry();
        KeepWindowInsideScreen(Window);
        QCoreApplication::processEvents();
        const QRect After = Window.frameGeometry();
        EXPECT_TRUE(Area.contains(After))
            << After.x() << "," << After.y() << " " << After.width() << "x" << After.height();
        switch (C.Result) {
        case Unchanged:
            EXPECT_EQ(After, Before);
            break;
        // On an 800 x 600 area at (0, 0) the client would reach x = 998 while the last column is
        // 799. Touching the corner exactly shows that the window moved no further than needed.
        case AtBottomRight:
            EXPECT_EQ(After.size(), Before.size());
            EXPECT_EQ(After.bottomRight(), Area.bottomRight());
            break;
        case AtTopLeft:
            EXPECT_EQ(After.size(), Before.size());
            EXPECT_EQ(After.topLeft(), Area.topLeft());
            break;
        // Qt does not resize a widget below its minimum size, so a frame equal to the area means
        // that the larger minimum has given way too.
        case Shrunk:
            EXPECT_EQ(After, Area);
            break;
        }
    }
}

// A window manager frames a window some time after its show (the xcb platform): a window whose client area is
// placed at the top of the area has its title bar above the area until it is moved again with its frame known.
// (Where the frame is known at once, offscreen, the fit right after the show already has it.)
TEST(KeepWindowInsideScreenTest, AWindowFramedAfterItsShowEndsInsideOnceFramed) {
    const QRect Area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget Window;
    Window.setWindowFlags(Qt::Tool);
    Window.setGeometry(Area.left() + 50, Area.top(), 300, 200);
    Window.show();
    // Called with no event handling after the show, so the frame may still be unknown here. The
    // test does not call it again; a later correction has to follow from this one call.
    KeepWindowInsideScreen(Window);
    // Waits up to ten seconds while handling events. Without a frame the rest would prove nothing,
    // so the test stops here.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Window.frameGeometry() != Window.geometry(); }, 10000)) << "no frame";
    const bool Inside = QTest::qWaitFor([&] { return Area.contains(Window.frameGeometry()); }, 10000);
    const QRect After = Window.frameGeometry();
    EXPECT_TRUE(Inside) << After.x() << "," << After.y() << " " << After.width() << "x" << After.height();
    // The window has room enough, so it must be moved and not shrunk.
    EXPECT_EQ(Window.size(), QSize(300, 200));
}

TEST_F(QuarvoMsgDlgTest, PlacementAtThePointTheBridgeCentreOrTheMainWindow) {
    MsgDlgPos(QStringLiteral("m"), QString(), TMsgDlgType::mtInformation, QPoint(400, 300));
    // The expected corners are worked out from the dialog's size, so an empty size would make the
    // comparisons below meaningless.
    ASSERT_FALSE(Size.isEmpty());
    EXPECT_EQ(TopLeft, QPoint(400 - Size.width() / 2, 300 - Size.height() / 2));

    MsgDlgButtonsPos(QStringLiteral("m"), QString(), {mbOK}, mbOK, QPoint(120, 80), TMsgDlgType::mtWarning, 1);
    EXPECT_EQ(TopLeft, QPoint(120, 80));
    MsgDlgButtonsPos(QStringLiteral("m"), QString(), {mbOK}, mbOK, QPoint(5000, 5000), TMsgDlgType::mtWarning, 2);
    EXPECT_EQ(TopLeft, QPoint(0, 0));

    // without an X the bridge's centre is taken, also when a Y is given
    QuarvoUIBridge().UIOnGetCurrentActiveCenter = [] { return QPoint(300, 200); };
    // The given Y of 500 is dropped together with the missing X; the result is centred on (300,
    // 200).
    MsgDlgPos(QStringLiteral("m"), QString(), TMsgDlgType::mtInformation, QPoint(-1, 500));
    EXPECT_EQ(TopLeft, QPoint(300 - Size.width() / 2, 200 - Size.height() / 2));

    // a point without a Y centres the dialog on the main window
    QWidget main;
    main.setGeometry(100, 50, 400, 300);
    ApplicationMainForm = &main;
    MsgDlgPos(QStringLiteral("m"), QString(), TMsgDlgType::mtInformation, QPoint(500, -1));
    // QRect::center() halves left plus right, so a bare 400 x 300 rectangle at (100, 50) gives
    // (299, 199). The bridge's centre is still set, and the main window is taken all the same.
    const QPoint centre = main.frameGeometry().center();
    EXPECT_EQ(TopLeft, centre - QPoint(Size.width() / 2, Size.height() / 2));
}
