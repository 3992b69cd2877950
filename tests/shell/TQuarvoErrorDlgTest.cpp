/*
 * Shows errors in the error dialog without a user: a handler for modal dialogs takes the place of
 * the event loop, records what the dialog displays, and clicks its buttons. Errors arrive directly
 * through ShowException, through a guarded call as from a slot, or from the start of the main
 * window. The tests follow which of them reach the dialog and which go to the handler that was
 * bound before it or to a plain message. The last tests cover the support mail address and subject
 * and the line end conversion, which need no dialog.
 */
#include "shell/TQuarvoErrorDlg.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "database/TQDOLogger.h"
#include "platform/Messages.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/TQAction.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TQuarvoOM.h"
#include "support/QuarvoTest.h"
#include "shell/MessageRecorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

#include <stdexcept>

using namespace quarvo;

namespace {

using test::TMessageRecorder;

// What the dialog showed while it was open.
struct TShown {
    // Filled when the dialog opens, before the test's own clicks, so it describes the first page
    // even if the test pages on.
    int Dialogs = 0;
    QString Memo;
    bool PrevEnabled = false;
    bool NextEnabled = false;
    bool HelpVisible = false;
};

class ErrorDlgTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // Creating the dialog is what puts it into the path of errors; it takes note of the
        // handler bound at that moment.
        Dialog = std::make_unique<TQuarvoErrorDlg>();
    }
    void TearDown() override { Dialog.reset(); }

    // The controls exist only after the dialog's first show, so this and Button are for use from
    // inside the modal handler or after a show.
    static QString Memo(QDialog& D) { return D.findChild<QPlainTextEdit*>(QStringLiteral("QuarvoMsgMemo"))->toPlainText(); }
    static QPushButton* Button(QDialog& D, const char* Name) { return D.findChild<QPushButton*>(QLatin1String(Name)); }
    // Answers the error dialog by running Inside on it; any other dialog counts as a message.
    void Answer(const std::function<void(QDialog&)>& Inside) {
        // Inside is copied into the handler, which is called long after Answer has returned.
        // Dialog and OtherDialog are read at the time of the call, so a test may replace them
        // afterwards.
        ExecModalHandler = [this, Inside](QDialog& D) {
            // The comma expression counts the message and answers it with mrOk. When Dialog is
            // empty, any dialog takes this way.
            if (&D != Dialog.get()) return OtherDialog ? OtherDialog(D) : (++Messages, mrOk);
            ++Shown.Dialogs;
            Shown.Memo = Memo(D);
            Shown.PrevEnabled = Button(D, "Prev")->isEnabled();
            Shown.NextEnabled = Button(D, "Next")->isEnabled();
            // isHidden asks for the button's own state. isVisible would also be false whenever the
            // dialog around it is not on screen.
            Shown.HelpVisible = !Button(D, "BtnHelp")->isHidden();
            if (Inside) Inside(D);
            return mrCancel;
        };
    }
    static EQuarvoError ThreeLines() {
        EQuarvoError E = EQuarvoError::CreateStr(QStringLiteral("oldest"));
        // The list runs from oldest to newest, the reverse of the order in which the dialog pages.
        // The middle entry contains a line feed, so one error can span two lines of text.
        TStringList Lines;
        Lines.Add(QStringLiteral("oldest"));
        Lines.Add(QStringLiteral("middle\nsecond part"));
        Lines.Add(QStringLiteral("newest"));
        E.SetErrors(Lines);
        return E;
    }

    std::unique_ptr<TQuarvoErrorDlg> Dialog;
    TShown Shown;
    int Messages = 0;
    // Answers the dialogs other than the error dialog; none: they count as messages.
    std::function<int(QDialog&)> OtherDialog;
};

TEST_F(ErrorDlgTest, PagesFromTheNewestLineToTheOldest) {
    QStringList Seen;
    QList<QPair<bool, bool>> Enabled;
    Answer([&](QDialog& D) {
        auto Record = [&] {
            Seen << Memo(D);
            Enabled << qMakePair(Button(D, "Prev")->isEnabled(), Button(D, "Next")->isEnabled());
        };
        // The path is newest, middle, oldest and back to middle. Prev is off only at the newest
        // and Next only at the oldest, which gives the four pairs expected below.
        Record();
        Button(D, "Next")->click();
        Record();
        Button(D, "Next")->click();
        Record();
        Button(D, "Prev")->click();
        Record();
    });
    Dialog->ShowException(ThreeLines());
    EXPECT_EQ(Seen, QStringList({"newest", "middle\nsecond part", "oldest", "middle\nsecond part"}));
    const QList<QPair<bool, bool>> Expected = {{false, true}, {true, true}, {true, false}, {true, true}};
    EXPECT_EQ(Enabled, Expected);
    EXPECT_FALSE(Shown.HelpVisible);
}

TEST_F(ErrorDlgTest, SaveWritesTheLinesNewestFirstWithCRLF) {
    QTemporaryDir Folder;
    const QString File = Folder.filePath(QStringLiteral("report.txt"));
    QString Filter;
    OtherDialog = [&](QDialog& Save) {
        // The save dialog runs through the same modal handler while the error dialog is still
        // open. The cast to a reference throws if some other dialog turns up here.
        auto& FileDialog = dynamic_cast<QFileDialog&>(Save);
        Filter = FileDialog.nameFilters().join(QLatin1Char(';'));
        FileDialog.selectFile(File);
        return int(QDialog::Accepted);
    };
    Answer([](QDialog& D) { Button(D, "BTSave")->click(); });
    Dialog->ShowException(ThreeLines());
    EXPECT_TRUE(Filter.contains(QStringLiteral("*.TXT"))) << Filter;
    QFile Saved(File);
    ASSERT_TRUE(Saved.open(QIODevice::ReadOnly));
    // A UTF-8 byte order mark comes first, the line feed inside the middle entry becomes CRLF too,
    // and the last line is closed as well. The escape \xBF ends at the "n" because that is no hex
    // digit; a text starting with a to f would be drawn into it.
    EXPECT_EQ(Saved.readAll(), QByteArray("\xEF\xBB\xBFnewest\r\nmiddle\r\nsecond part\r\noldest\r\n"));
}

TEST_F(ErrorDlgTest, CancellationsAndPlainErrorsShowOnlyTheirMessage) {
    struct Case {
        const char* Name;
        std::function<void(TQuarvoErrorDlg&)> Raise;
        QString Memo;
    };
    const QString Cancelled = GetText(3014);
    const std::vector<Case> Cases = {
        {"user cancellation", [](TQuarvoErrorDlg& D) { D.ShowException(EQuarvoError::CreateRes(3014)); }, Cancelled},
        {"plain exception", [](TQuarvoErrorDlg& D) { D.ShowException(Exception(QStringLiteral("a\nb"))); },
         QStringLiteral("a\nb")},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // The counters are per round; without this the second case would see two dialogs.
        Shown = {};
        Answer(nullptr);
        C.Raise(*Dialog);
        EXPECT_EQ(Shown.Dialogs, 1);
        // "a\nb" stays a single page: pages come from the list of errors, not from line feeds, so
        // both paging buttons are off.
        EXPECT_EQ(Shown.Memo, C.Memo);
        EXPECT_FALSE(Shown.PrevEnabled);
        EXPECT_FALSE(Shown.NextEnabled);
        EXPECT_FALSE(Shown.HelpVisible);
    }
}

// The controls come with the first show, however the dialog is shown, and carry the texts of that moment; a
// language change before then has nothing to update.
TEST_F(ErrorDlgTest, ADialogShownDirectlyHasItsControlsWithTheirTexts) {
    // Called before any show: the title is set although the buttons and the memo do not exist yet,
    // so the method has to cope without them.
    Dialog->SetControlText();
    EXPECT_EQ(Dialog->windowTitle(), GetText(1653));
    Dialog->show();
    ASSERT_NE(Button(*Dialog, "OKBtn"), nullptr);
    EXPECT_EQ(Button(*Dialog, "OKBtn")->text(), GetText(1651));
    EXPECT_EQ(Button(*Dialog, "BTSave")->text(), GetText(2428));
    EXPECT_EQ(Dialog->findChildren<QPushButton*>(QStringLiteral("OKBtn")).size(), 1);
    Dialog->hide();
    Dialog->show();
    // Still one button of that name: the second show reuses the controls instead of building
    // another set.
    EXPECT_EQ(Dialog->findChildren<QPushButton*>(QStringLiteral("OKBtn")).size(), 1);
    Dialog->hide();
}

TEST_F(ErrorDlgTest, TheHelpButtonAsksTheMainWindowForTheErrorsHelpClass) {
    TMessageRecorder MainWindow;
    ApplicationMainForm = &MainWindow;
    Answer([](QDialog& D) { Button(D, "BtnHelp")->click(); });
    // The second argument, 42, is the help class. It makes the help button visible and arrives as
    // the LPARAM of the message.
    Dialog->ShowException(EQuarvoError::CreateRes(1044, 42));
    // The message is posted, not sent, so it reaches the recorder only when events are processed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Shown.HelpVisible);
    EXPECT_EQ(MainWindow.Received, (QList<QPair<WPARAM, LPARAM>>{{83, 42}}));
    // MainWindow is a local object, so the global pointer has to let go of it before the test
    // ends.
    ApplicationMainForm = nullptr;
}

TEST_F(ErrorDlgTest, AGuardedSlotThatThrowsEndsInTheDialogAndClearsTheBusyFlag) {
    Answer(nullptr);
    ProgressBusy = true;
    // The exception must not travel on through the caller, as Qt does not support exceptions
    // leaving a slot. GuardedCall catches it, and the busy flag is cleared on the way to the
    // dialog.
    GuardedCall([] { throw EQuarvoError::CreateStr(QStringLiteral("from a slot")); });
    EXPECT_EQ(Shown.Dialogs, 1);
    EXPECT_EQ(Shown.Memo, QStringLiteral("from a slot"));
    EXPECT_FALSE(ProgressBusy);
    EXPECT_EQ(Messages, 0);
}

TEST_F(ErrorDlgTest, TheErrorIsWrittenIntoARunningCommandLog) {
    // The log must be running before the error is shown, as the dialog only adds to an existing
    // one.
    QDO_StartLog();
    Answer(nullptr);
    Dialog->ShowException(ThreeLines());
    const TStringList& Log = QDOLogger->LogFile();
    QStringList Lines;
    for (int i = 0; i < Log.Count(); ++i) Lines << Log[i];
    EXPECT_TRUE(Lines.join(QLatin1Char('\n')).contains(QStringLiteral("newest"))) << Lines.join(QLatin1Char('|'));
}

TEST_F(ErrorDlgTest, AnErrorOfTheFirstActivationEndsInTheDialog) {
    QTemporaryDir Folder;
    Answer(nullptr);
    // The folder is empty, so the start finds no QUARVO.INI there, and that is the error expected
    // in the dialog.
    TQuarvoOM Window({QStringLiteral("-af") + Folder.path()});
    // Set up before the window is shown, so that a failure during the show is not missed.
    QSignalSpy Failed(&Window, &TQuarvoOM::StartFailed);
    Window.show();
    QElapsedTimer Timer;
    // The start runs from the event loop, so events are processed until it reports failure, for
    // ten seconds at most so that the test cannot hang.
    Timer.start();
    while (Failed.isEmpty() && Timer.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(Failed.size(), 1);
    EXPECT_EQ(Shown.Dialogs, 1);
    EXPECT_TRUE(Shown.Memo.contains(QStringLiteral("QUARVO.INI"))) << Shown.Memo;
    EXPECT_EQ(Messages, 0);
}

// Without a handler before it the dialog shows every error; with one, only the program's own EQuarvoError and the
// rest goes to that handler. A slot that already leads to the dialog counts as none.
TEST_F(ErrorDlgTest, WithoutAHandlerBeforeItEveryErrorShowsInTheDialogElseOnlyTheProgramsOwn) {
    QStringList Before;
    const auto Record = [&Before](const std::exception& E) { Before << QString::fromUtf8(E.what()); };
    struct Case {
        const char* Name;
        std::function<void(const std::exception&)> Bound;
        bool PlainInDialog;
    };
    const std::vector<Case> Cases = {{"no handler before", nullptr, true},
                                     {"a handler before", Record, false},
                                     {"the dialog's own route before", ShowErrorDialogException, true}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // The order matters: the old dialog goes first, then the handler is bound, and the new
        // dialog finds it when it is created.
        Dialog.reset();
        QuarvoUIBridge().UIOnShowException = C.Bound;
        Dialog = std::make_unique<TQuarvoErrorDlg>();
        Answer(nullptr);
        Before.clear();
        Shown = {};
        GuardedCall([] { throw std::runtime_error("foreign"); });
        Dialog->ShowException(Exception(QStringLiteral("plain")));
        Dialog->ShowException(EQuarvoError::CreateStr(QStringLiteral("own")));
        // Three errors are raised: "foreign", "plain" and "own". With an earlier handler the first
        // two go there and one dialog remains; otherwise all three show. "own" comes last, so the
        // memo ends with it either way.
        EXPECT_EQ(Shown.Dialogs, C.PlainInDialog ? 3 : 1);
        EXPECT_EQ(Shown.Memo, QStringLiteral("own"));
        EXPECT_EQ(Before, C.PlainInDialog ? QStringList() : QStringList({"foreign", "plain"}));
        EXPECT_EQ(Messages, 0);
    }

    Shown = {};
    // With silent automation not even the program's own error opens the dialog.
    SilentAutomation = true;
    Dialog->ShowException(EQuarvoError::CreateStr(QStringLiteral("silent")));
    EXPECT_EQ(Shown.Dialogs, 0);
}

TEST_F(ErrorDlgTest, AnErrorWhileTheDialogShowsGoesToTheHandlerBefore) {
    // The second error is raised while the first is on display. The dialog does not open on top of
    // itself, so its count stays at 1 and the second error appears as a plain message.
    Answer([](QDialog&) { GuardedCall([] { throw EQuarvoError::CreateStr(QStringLiteral("save failed")); }); });
    Dialog->ShowException(EQuarvoError::CreateStr(QStringLiteral("first")));
    EXPECT_EQ(Shown.Dialogs, 1);
    EXPECT_EQ(Messages, 1);
}

TEST_F(ErrorDlgTest, WithoutADialogErrorsGoToThePlainMessage) {
    Dialog.reset();
    Answer(nullptr);
    // With no dialog to take it, the error still reaches the user through a message box, which the
    // handler counts.
    ShowApplicationException(EQuarvoError::CreateStr(QStringLiteral("no dialog")));
    EXPECT_EQ(Messages, 1);
}

TEST(SupportMail, SubjectAndBodySurviveTheAddressAndTheBodyIsCut) {
    // "&" would separate query items and "#" would begin the fragment, so without encoding both
    // subject and body would come back cut short.
    const QUrl Url(SupportMailAddress(QStringLiteral("support@example.org"), QStringLiteral("a&b"),
                                      QStringLiteral("x?y\n#z")));
    EXPECT_EQ(Url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(Url.path(), QStringLiteral("support@example.org"));
    const QUrlQuery Query(Url);
    EXPECT_EQ(Query.queryItemValue(QStringLiteral("Subject"), QUrl::FullyDecoded), QStringLiteral("a&b"));
    EXPECT_EQ(Query.queryItemValue(QStringLiteral("Body"), QUrl::FullyDecoded), QStringLiteral("x?y\n#z"));

    // 2002 characters go in and 1800 come out, so the trailing CRLF is lost with the cut. An empty
    // address still gives a valid mailto link, only without a recipient.
    const QUrl Long(SupportMailAddress(QString(), QStringLiteral("s"), QString(2000, u'w') + QStringLiteral("\r\n")));
    EXPECT_TRUE(Long.path().isEmpty());
    EXPECT_EQ(QUrlQuery(Long).queryItemValue(QStringLiteral("Body"), QUrl::FullyDecoded), QString(1800, u'w'));
    EXPECT_TRUE(SupportMailAddress(QString(), QString(), QStringLiteral("1\r\n2")).endsWith(QStringLiteral("1%0D%0A2")));
}

TEST(SupportMail, TheSubjectNamesProgramBuildAndDate) {
    const QString Subject = TQuarvoErrorDlg::SupportMailSubject();
    EXPECT_TRUE(Subject.contains(QStringLiteral(" from: "))) << Subject;
    // A remaining "%s" would mean that a placeholder of the text was not filled in.
    EXPECT_FALSE(Subject.contains(QStringLiteral("%s")));
}

TEST(CRLF, BareLineFeedsBecomeCRLFAndPairsStay) {
    // The pair after "b" must not turn into CR CR LF, and the line feed at the very end is
    // converted too.
    EXPECT_EQ(ToCRLF(QStringLiteral("a\nb\r\nc\n")), QStringLiteral("a\r\nb\r\nc\r\n"));
    // Here the line feed is the first character, so there is none before it to look at for a CR.
    EXPECT_EQ(ToCRLF(QStringLiteral("\n")), QStringLiteral("\r\n"));
}

} // namespace
