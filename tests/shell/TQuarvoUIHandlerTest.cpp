/*
 * Checks which window or frame counts as the active centre and how the handlers bound by
 * BindUIHandler answer calls from the UI bridge. A call goes through a slot of QuarvoUIBridge() to
 * its handler, which may ask a hook in QuarvoUIHandlerHooks() or open a dialog; the tests put
 * lambdas into the hooks and into ExecModalHandler, so no user is needed. The answers also depend
 * on the globals ApplicationMainForm, MainFormContainer and SilentAutomation, which the tests set
 * themselves. The last tests start a whole TQuarvoOM and use the same slots after its first
 * activation.
 */
#include "shell/TQuarvoUIHandler.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQ_Quarvo.h"
#include "database/object/TQClass_Database.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/InMemoryHelp.h"
#include "shell/MainWindowStart.h"
#include "shell/Q3BForm.h"
#include "shell/QuarvoHelpObjects.h"
#include "shell/QuarvoInstallation.h"
#include "shell/TQuarvoErrorDlg.h"
#include "shell/TQuarvoOM.h"
#include "support/QuarvoTest.h"
#include "ui/QuarvoKitTexts.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

using namespace quarvo;

namespace {

// Half the size is added to the corner because QRect::center() rounds differently: for 20, 30 with
// 240 x 120 this gives 140, 90, whereas center() gives 139, 89.
QPoint Centre(const QRect& R) {
    return QPoint(R.left() + R.width() / 2, R.top() + R.height() / 2);
}

// The main window with the docked command area, holding one command window with a frame inside it.
class UIHandlerTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        MainWindow.setGeometry(100, 50, 800, 600);
        auto* Layout = new QVBoxLayout(&MainWindow);
        Area = new QStackedWidget(&MainWindow);
        Layout->addWidget(Area);
        // Both globals are set before the command window is shown, since it is docked in this
        // container.
        ApplicationMainForm = &MainWindow;
        MainFormContainer = Area;
        Command = new TQuarvoMethodForm;
        Command->ShowEffectForm();
        auto* CommandLayout = new QVBoxLayout(Command);
        CommandEdit = new QLineEdit(Command);
        CommandLayout->addWidget(CommandEdit);
        Frame = new TBasicQuarvoFrame(Command);
        // The fixed size puts the frame's centre at 100, 50 in its own coordinates, the point the
        // tests map to the screen.
        Frame->setFixedSize(200, 100);
        auto* FrameLayout = new QVBoxLayout(Frame);
        FrameEdit = new QLineEdit(Frame);
        FrameLayout->addWidget(FrameEdit);
        CommandLayout->addWidget(Frame);
        MainWindow.show();
        // The pending layout and show events must be handled before positions are read.
        QApplication::processEvents();
    }
    // The globals point into this fixture and must not outlive it.
    void TearDown() override {
        ApplicationMainForm = nullptr;
        MainFormContainer = nullptr;
    }

    QWidget MainWindow;
    QStackedWidget* Area = nullptr;
    TQuarvoMethodForm* Command = nullptr;
    QLineEdit* CommandEdit = nullptr;
    TBasicQuarvoFrame* Frame = nullptr;
    QLineEdit* FrameEdit = nullptr;
};

TEST_F(UIHandlerTest, TheDockedCommandWindowOrTheFrameWithTheFocusIsTheCentre) {
    ASSERT_EQ(TQuarvoUIHandler::GetCurrentActiveForm(), Command);
    // With the focus in the command window's own field the centre is the window's; with the focus
    // inside the frame it is the frame's.
    CommandEdit->setFocus();
    EXPECT_EQ(TQuarvoUIHandler::GetCurrentActiveCenter(), Command->GetCenterPos());
    FrameEdit->setFocus();
    // focusWidget() names the child last given the focus, even if the window itself is not active,
    // so this holds on a screen without window activation.
    ASSERT_EQ(Command->focusWidget(), FrameEdit);
    EXPECT_EQ(TQuarvoUIHandler::GetCurrentActiveCenter(), Frame->mapToGlobal(QPoint(100, 50)));
    // If both centres were the same point, the two checks above could not tell frame and window
    // apart.
    EXPECT_NE(Frame->mapToGlobal(QPoint(100, 50)), Command->GetCenterPos());
}

// The protocol window stands over the centre of the frame the user works in, not over the main window.
TEST_F(UIHandlerTest, TheProtocolWindowIsCentredOnTheActiveCentre) {
    BindUIHandler(QuarvoUIBridge());
    // far enough from the screen's corner that the 800 x 600 window's corner stays on the screen
    MainWindow.move(300, 100);
    QApplication::processEvents();
    FrameEdit->setFocus();
    const QPoint Expected = Frame->mapToGlobal(QPoint(100, 50));
    // The protocol window is 800 x 600, so its corner lies 400, 300 before its centre. The corner
    // must be on a screen, and the centre must differ from the main window's, or the result would
    // prove nothing.
    ASSERT_TRUE(QGuiApplication::screenAt(Expected - QPoint(400, 300)));
    ASSERT_NE(Expected, Centre(MainWindow.geometry()));
    QPoint Shown;
    // Measures the dialog at the moment it would run and answers in its place.
    ExecModalHandler = [&](QDialog& D) {
        Shown = D.pos() + QPoint(D.width() / 2, D.height() / 2);
        return mrOk;
    };
    QuarvoUIBridge().UIOnShowProtokoll(TStringList(), QStringLiteral("Import"), QString());
    EXPECT_EQ(Shown, Expected);
}

TEST_F(UIHandlerTest, AModalDialogOverTheCommandWindowIsTheCentreButNeverTheErrorDialog) {
    QDialog Modal(&MainWindow);
    Modal.setWindowModality(Qt::ApplicationModal);
    Modal.setGeometry(20, 30, 240, 120);
    Modal.show();
    // A visible modal dialog takes precedence over the docked command window.
    EXPECT_EQ(TQuarvoUIHandler::GetCurrentActiveForm(), &Modal);
    EXPECT_EQ(TQuarvoUIHandler::GetCurrentActiveCenter(), Centre(Modal.frameGeometry()));
    Modal.hide();

    TQuarvoErrorDlg ErrorDialog;
    ErrorDialog.setWindowModality(Qt::ApplicationModal);
    ErrorDialog.move(0, 0);
    ErrorDialog.show();
    // Here the two functions part: the error dialog is the active form, yet the centre is the main
    // window's.
    EXPECT_EQ(TQuarvoUIHandler::GetCurrentActiveForm(), &ErrorDialog);
    EXPECT_EQ(TQuarvoUIHandler::GetCurrentActiveCenter(), Centre(MainWindow.frameGeometry()));
    ErrorDialog.hide();
}

TEST_F(UIHandlerTest, TheMainWindowWithoutDockedWindowAndTheScreenWithoutMainWindow) {
    // Without a container the main window itself is the active form, though the command window
    // still exists.
    MainFormContainer = nullptr;
    EXPECT_EQ(TQuarvoUIHandler::GetCurrentActiveForm(), &MainWindow);
    EXPECT_EQ(TQuarvoUIHandler::GetCurrentActiveCenter(), Centre(MainWindow.frameGeometry()));
    MainWindow.hide();
    ApplicationMainForm = nullptr;
    const QRect Screen = QGuiApplication::primaryScreen()->geometry();
    // The screen is the last resort, so no window may be active when it is tested.
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    EXPECT_EQ(TQuarvoUIHandler::GetCurrentActiveCenter(), QPoint(Screen.width() / 2, Screen.height() / 2));
}

// The handlers behind a shown main window.
class UIHandlerHooksTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        BindUIHandler(QuarvoUIBridge());
        // Records a dialog and lets Answer play the user; without an Answer the dialog counts as
        // cancelled. Answer is read at the time of the call, so a test can set it after SetUp.
        ExecModalHandler = [this](QDialog& D) {
            Dialogs << &D;
            return Answer ? Answer(D) : mrCancel;
        };
        MainWindow.show();
        ApplicationMainForm = &MainWindow;
    }
    void TearDown() override {
        ApplicationMainForm = nullptr;
        QuarvoTest::TearDown();
    }
    QWidget MainWindow;
    // Used for counting: a dialog may be gone once its handler has returned, so the pointers
    // should not be followed.
    QList<QDialog*> Dialogs;
    std::function<int(QDialog&)> Answer;
};

TEST_F(UIHandlerHooksTest, InitBindsEverySlot) {
    const TQuarvoUIBridge& B = QuarvoUIBridge();
    // The order here gives the slot number in the failure text, counted from 1. A new slot needs
    // an entry here and a higher bound in the loop, which is a plain 22.
    const bool Bound[] = {bool(B.UIOnGetCurrentActiveForm),     bool(B.UIOnGetCurrentActiveCenter),
                          bool(B.UIOnInstallObjectType),        bool(B.UIOnGetSaveFileName),
                          bool(B.UIOnGetOpenFileName),          bool(B.UIOnCompareClasses),
                          bool(B.UIOnChooseGraphicLinkDatabase), bool(B.UIOnInputQueryParams),
                          bool(B.UIOnQuerySequence),            bool(B.UIOnDatabaseOpen),
                          bool(B.UIOnProjectOpen),              bool(B.UIOnShowProtokoll),
                          bool(B.UIOnShowException),            bool(B.UIOnAskDatatypeModelChange),
                          bool(B.UIOnShowObjectTypeVersion),    bool(B.UIOnDisplayDocument),
                          bool(B.UIOnSelectOstrelTemplate),     bool(B.UIOnDuplicateUGL_Borhole),
                          bool(B.UIOnSelectLinkObject),         bool(B.UIOnDatabaseLogin),
                          bool(B.UIOnShowDBDataSequenceError),  bool(B.UIOnShowErrorMessage)};
    for (int i = 0; i < 22; ++i) EXPECT_TRUE(Bound[i]) << "slot " << i + 1;
}

TEST_F(UIHandlerHooksTest, TheFourSilentHandlersAnswerFalseWithoutAsking) {
    int Asked = 0;
    TQuarvoUIHandlerHooks& H = QuarvoUIHandlerHooks();
    // The comma expression counts the question and then answers yes, so a false from the slot
    // cannot come from the hook.
    H.ObjectTypeDownloadDialog = [&](const QString&, const QString&) { return ++Asked, true; };
    H.GraphicLinkDatabaseDialog = [&](const QString&, const QString&, QString&) { return ++Asked, true; };
    H.QueryParamsDialog = [&](TQ_Quarvo*, TQ_Quarvo*) { return ++Asked, true; };
    H.QuerySequenceDialog = [&](TQ_Quarvo*, TQ_Quarvo*) { return ++Asked, true; };
    const TQuarvoUIBridge& B = QuarvoUIBridge();
    QString NewName;
    const auto AskAll = [&] {
        return QList<bool>{B.UIOnInstallObjectType(QStringLiteral("BORE"), QStringLiteral("Borehole")),
                           B.UIOnChooseGraphicLinkDatabase(QStringLiteral("DB"), NewName),
                           B.UIOnInputQueryParams(nullptr, nullptr), B.UIOnQuerySequence(nullptr, nullptr)};
    };
    // The hooks stay the same for both rounds and just the flag changes. While it is set, the four
    // slots answer false and the count stays 0; afterwards each hook is asked once, which makes 4.
    SilentAutomation = true;
    EXPECT_EQ(AskAll(), QList<bool>({false, false, false, false}));
    EXPECT_EQ(Asked, 0);
    SilentAutomation = false;
    EXPECT_EQ(AskAll(), QList<bool>({true, true, true, true}));
    EXPECT_EQ(Asked, 4);
    EXPECT_TRUE(Dialogs.isEmpty());
}

// A start in the notification area keeps the main window hidden: a modal question would wait there for an answer
// that nobody can give. The install question is asked only while the main window is shown to the user.
TEST_F(UIHandlerHooksTest, TheInstallQuestionWaitsForAShownMainWindow) {
    int Asked = 0;
    QuarvoUIHandlerHooks().ObjectTypeDownloadDialog = [&](const QString&, const QString&) { return ++Asked, true; };
    const auto Ask = [] {
        return QuarvoUIBridge().UIOnInstallObjectType(QStringLiteral("BORE"), QStringLiteral("Borehole"));
    };
    // The three states are tried before a question is allowed through, so one count of 0 covers
    // them.
    MainWindow.hide();
    EXPECT_FALSE(Ask()) << "hidden in the notification area";
    MainWindow.showMinimized();
    EXPECT_FALSE(Ask()) << "minimised";
    ApplicationMainForm = nullptr;
    EXPECT_FALSE(Ask()) << "no main window";
    EXPECT_EQ(Asked, 0);
    ApplicationMainForm = &MainWindow;
    MainWindow.showNormal();
    EXPECT_TRUE(Ask());
    EXPECT_EQ(Asked, 1);
}

TEST_F(UIHandlerHooksTest, HooksGetTheComposedTextsAndEmptyHooksGiveTheEmptySlotsAnswers) {
    QString Caption, Prompt;
    TQuarvoUIHandlerHooks& H = QuarvoUIHandlerHooks();
    const TQuarvoUIBridge& B = QuarvoUIBridge();
    QString NewName, Macro, Inv, InvT;
    TStringList Types;
    // No hook is set yet, so these are the answers without one. Agreeing to the datatype model
    // change is the exception among the refusals, and the sequence error is thrown rather than
    // dropped.
    EXPECT_FALSE(B.UIOnInstallObjectType(QStringLiteral("BORE"), QStringLiteral("Borehole")));
    EXPECT_FALSE(B.UIOnChooseGraphicLinkDatabase(QStringLiteral("DB"), NewName));
    EXPECT_FALSE(B.UIOnCompareClasses(nullptr, nullptr, {}, {}, {}, {}, {}, 0));
    EXPECT_TRUE(B.UIOnAskDatatypeModelChange(1, nullptr));
    EXPECT_FALSE(B.UIOnDisplayDocument(QStringLiteral("a.pdf"), nullptr));
    EXPECT_FALSE(B.UIOnSelectOstrelTemplate(nullptr, QStringLiteral("P1"), QStringLiteral("BORE")));
    EXPECT_FALSE(B.UIOnDuplicateUGL_Borhole(QStringLiteral("S"), Types, Macro));
    EXPECT_FALSE(B.UIOnSelectLinkObject(nullptr, nullptr, 1, QStringLiteral("BORE"), Inv, InvT));
    B.UIOnShowObjectTypeVersion(nullptr);
    EXPECT_THROW(B.UIOnShowDBDataSequenceError(nullptr, Types), EQuarvoError);

    // The handler builds the caption from name and descriptor, here Borehole and BORE.
    H.ObjectTypeDownloadDialog = [&](const QString&, const QString& C) { return Caption = C, true; };
    H.GraphicLinkDatabaseDialog = [&](const QString& P, const QString&, QString& N) {
        Prompt = P;
        // The third parameter is a reference, the way the new name gets back to the caller.
        N = QStringLiteral("NEW");
        return true;
    };
    EXPECT_TRUE(B.UIOnInstallObjectType(QStringLiteral("BORE"), QStringLiteral("Borehole")));
    EXPECT_EQ(Caption, QStringLiteral("Borehole [BORE]"));
    EXPECT_TRUE(B.UIOnChooseGraphicLinkDatabase(QStringLiteral("DB"), NewName));
    EXPECT_EQ(NewName, QStringLiteral("NEW"));
    EXPECT_EQ(Prompt, GetTextFmt(4589, {QStringLiteral("DB")}) + QLatin1Char(' ') + GetText(4590));
    EXPECT_TRUE(Dialogs.isEmpty());
}

TEST_F(UIHandlerHooksTest, DatabaseAndProjectOpenReachTheTreeRoot) {
    QStringList Events;
    // Without a listener the event must pass quietly and leave nothing for the one set next.
    QuarvoUIBridge().UIOnDatabaseOpen(QStringLiteral("nobody listens"));
    QuarvoUIHandlerHooks().DatabaseOpenEvent = [&](const QString& N) { Events << QStringLiteral("db:") + N; };
    QuarvoUIHandlerHooks().ProjectOpenEvent = [&](const QString& P) { Events << QStringLiteral("prj:") + P; };
    QuarvoUIBridge().UIOnDatabaseOpen(QStringLiteral("SITE"));
    QuarvoUIBridge().UIOnProjectOpen(QStringLiteral("ABC123"));
    EXPECT_EQ(Events, QStringList({"db:SITE", "prj:ABC123"}));
}

TEST_F(UIHandlerHooksTest, AConfirmedDataSequenceRepairRunsAndReportsSuccessOnce) {
    auto Database = CreateRoot<TQClass_Database>();
    TStringList Errors;
    // The repair is confirmed, so what is thrown comes from the repair itself and not from a
    // refusal.
    QuarvoUIHandlerHooks().DataSequenceErrorDialog = [](const TStringList&, bool) { return true; };
    // A repair that fails (the database has no connection) reports no success.
    EXPECT_THROW(QuarvoUIBridge().UIOnShowDBDataSequenceError(Database.get(), Errors), Exception);
    EXPECT_TRUE(Dialogs.isEmpty());
    Database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));

    QTemporaryDir Folder;
    const QString File = Folder.filePath(QStringLiteral("site.db"));
    // SQLite opens an empty file as an empty database, so the repair has a real connection to work
    // on.
    QFile(File).open(QIODevice::WriteOnly);
    Database->Connection().SetShowQDOCursor(false);
    Database->Connection().QDO_Open(QStringLiteral("DriverID=SQLite;Database=") + File, true);
    Errors.Add(QStringLiteral("BORE: two series with SNDID 3"));
    QStringList Messages;
    Answer = [&](QDialog& D) {
        for (QLabel* Label : D.findChildren<QLabel*>()) Messages << Label->text();
        Messages << D.windowTitle();
        return mrOk;
    };
    // Starts as true so that the false expected for SQLite must have been written by the hook.
    bool AccessFlag = true;
    int Asked = 0;
    QuarvoUIHandlerHooks().DataSequenceErrorDialog = [&](const TStringList& Lines, bool IsMSAccess) {
        EXPECT_EQ(Lines.Count(), 1);
        AccessFlag = IsMSAccess;
        return ++Asked == 1;   // the first time the repair is asked for, the second time not
    };
    QuarvoUIBridge().UIOnShowDBDataSequenceError(Database.get(), Errors);
    EXPECT_FALSE(AccessFlag);
    EXPECT_EQ(Dialogs.size(), 1);
    EXPECT_TRUE(Messages.contains(GetText(1043))) << Messages.join(QLatin1Char('|'));
    EXPECT_TRUE(Messages.contains(GetText(10564)));
    // The second time the hook declines, so the number of dialogs stays at 1: a refused repair
    // reports no success.
    QuarvoUIBridge().UIOnShowDBDataSequenceError(Database.get(), Errors);
    EXPECT_EQ(Dialogs.size(), 1);
}

TEST_F(UIHandlerHooksTest, TheLoginGoesToItsHookUnchangedAndIsFalseWithoutOne) {
    QString User = QStringLiteral("anna");
    QString Password;
    // The hook is cleared by hand to reach the case without one.
    QuarvoUIHandlerHooks().DatabaseLoginDialog = nullptr;
    EXPECT_FALSE(QuarvoUIBridge().UIOnDatabaseLogin(QStringLiteral("SITE"), User, Password, true));
    QString SeenName;
    bool SeenEnabled = true;
    QuarvoUIHandlerHooks().DatabaseLoginDialog = [&](const QString& AName, QString& AUser, QString& APassword,
                                                     bool AEnabled) {
        SeenName = AName;
        SeenEnabled = AEnabled;
        // User and password are handed back through the references, so the caller's anna becomes
        // ben.
        AUser = QStringLiteral("ben");
        APassword = QStringLiteral("secret");
        return true;
    };
    EXPECT_TRUE(QuarvoUIBridge().UIOnDatabaseLogin(QStringLiteral("SITE"), User, Password, false));
    EXPECT_EQ(SeenName, QStringLiteral("SITE"));
    EXPECT_FALSE(SeenEnabled);
    EXPECT_EQ(User, QStringLiteral("ben"));
    EXPECT_EQ(Password, QStringLiteral("secret"));
}

TEST_F(UIHandlerHooksTest, TheRunProtocolShowsCommentAndLinesModally) {
    TStringList Lines;
    Lines.Add(QStringLiteral("line 1"));
    Lines.Add(QStringLiteral("line 2"));
    // The checks sit inside Answer because the dialog's children are looked up while it is open.
    // The count at the end shows that they were run at all.
    Answer = [](QDialog& D) {
        EXPECT_EQ(D.size(), QSize(800, 600));
        EXPECT_EQ(D.windowTitle(), QStringLiteral("Import"));
        EXPECT_EQ(D.findChild<QLabel*>(QStringLiteral("LBComment"))->text(), QStringLiteral("2 rows read"));
        EXPECT_EQ(D.findChild<QPlainTextEdit*>(QStringLiteral("MemoLines"))->toPlainText(),
                  QStringLiteral("line 1\nline 2"));
        return mrClose;
    };
    QuarvoUIBridge().UIOnShowProtokoll(Lines, QStringLiteral("Import"), QStringLiteral("2 rows read"));
    EXPECT_EQ(Dialogs.size(), 1);
}

TEST_F(UIHandlerHooksTest, AnErrorMessageShowsUnderTheErrorCaption) {
    QString Title;
    Answer = [&](QDialog& D) { return Title = D.windowTitle(), mrOk; };
    QuarvoUIBridge().UIOnShowErrorMessage(QStringLiteral("broken"));
    EXPECT_EQ(Title, GetText(2787));
}

} // namespace

namespace {

TEST_F(QuarvoTest, TheFirstActivationBindsEveryBridgeSlotAndCreatesTheRegisteredHelper) {
    QTemporaryDir Folder;
    const QStringList Arguments = {QStringLiteral("-af") + Folder.path()};
    // The first start is prepared before the window is made, with the same arguments and folder
    // the window gets.
    test::InstallFirstStart(Arguments, Folder.path() + QLatin1Char('/'),
                            QStringLiteral(QUARVO_SOURCE_DIR "/resources/syslib"));
    int Made = 0;
    QuarvoHelperFactory = [&Made] {
        ++Made;
        return std::make_unique<test::TTestHelper>();
    };
    {
        TQuarvoOM Window(Arguments);
        QSignalSpy Failed(&Window, &TQuarvoOM::StartFailed);
        Window.show();
        QElapsedTimer Timer;
        Timer.start();
        // Ends on success, on a reported failure or after 20 seconds, so a start that does not
        // finish fails at the check below instead of keeping the loop running.
        while (!Window.FinalInitDone() && Failed.isEmpty() && Timer.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(Window.FinalInitDone()) << Window.LastStartError();
        EXPECT_TRUE(QuarvoUIBridge().UIOnGetCurrentActiveCenter);
        EXPECT_TRUE(QuarvoUIBridge().UIOnShowErrorMessage);
        EXPECT_TRUE(QuarvoUIBridge().UIOnShowException);
        EXPECT_EQ(Made, 1);
        EXPECT_NE(QuarvoHelper, nullptr);
        EXPECT_EQ(KitText(TKitTextArea::kta_GridMenus, QStringLiteral("Align Left")), QStringLiteral("Left aligned"));
    }
    // The window has been destroyed at the end of the block, and the helper has to go with it.
    EXPECT_EQ(QuarvoHelper, nullptr);
}

// The install question after a shown start is asked; after a start in the notification area, whose window stays
// hidden, it is answered false without asking.
TEST_F(QuarvoTest, TheInstallQuestionIsAskedAfterAShownStartButNotAfterAStartInTheNotificationArea) {
    for (const bool Tray : {false, true}) {
        SCOPED_TRACE(Tray ? "notification area" : "shown");
        QTemporaryDir Folder;
        QStringList Arguments = {QStringLiteral("-af") + Folder.path()};
        if (Tray) Arguments << QStringLiteral("-ti");
        test::InstallFirstStart(Arguments, Folder.path() + QLatin1Char('/'),
                                QStringLiteral(QUARVO_SOURCE_DIR "/resources/syslib"));
        QStringList Asked;
        QuarvoUIHandlerHooks().ObjectTypeDownloadDialog = [&](const QString& ADescriptor, const QString&) {
            Asked << ADescriptor;
            return false;
        };
        TQuarvoOM Window(Arguments);
        QSignalSpy Failed(&Window, &TQuarvoOM::StartFailed);
        // In the notification area round the test does not call show(), so the start has to finish
        // without it for the loop to end in time.
        if (!Tray) Window.show();
        QElapsedTimer Timer;
        Timer.start();
        while (!Window.FinalInitDone() && Failed.isEmpty() && Timer.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(Window.FinalInitDone()) << Window.LastStartError();
        EXPECT_TRUE(Asked.isEmpty()) << "the installed object types are not offered";
        // The hook notes the descriptor when it is asked, so the list holds LOST after a shown
        // start and stays empty in the other round.
        QuarvoUIBridge().UIOnInstallObjectType(QStringLiteral("LOST"), QStringLiteral("Lost"));
        EXPECT_EQ(Asked, Tray ? QStringList() : QStringList({"LOST"}));
    }
}

} // namespace
