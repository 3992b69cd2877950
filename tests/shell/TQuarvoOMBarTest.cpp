/*
 * Drives the main window through child widgets and posted messages and checks the bar of docked
 * command windows, the two collapsible side panels and the keys and wheel handed on to the docked
 * window. The fixture installs into a temporary folder, starts the window and replaces five window
 * classes by recording ones. Open posts message code 2 and returns the resulting window, Process
 * lets the posted work finish, and Docked, Panels and BarButtons read the state to compare. The
 * window must have finished its start before a test acts. The last test starts its own hidden
 * window.
 */
#include "shell/TQuarvoOM.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoImages.h"
#include "shell/MainWindowStart.h"
#include "shell/MethodTestSupport.h"
#include "shell/QuarvoInstallation.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoMethods.h"
#include "support/QuarvoTest.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <memory>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// A test command window that takes the wheel and records its direction.
class TWheelMethodForm : public TTestMethodForm {
public:
    using TTestMethodForm::TTestMethodForm;
    QStringList Wheel;
    void HandleMouseWheelDown(Qt::KeyboardModifiers, const QPoint&, bool& Handled) override {
        Wheel << QStringLiteral("down");
        Handled = true;
    }
    void HandleMouseWheelUp(Qt::KeyboardModifiers, const QPoint&, bool& Handled) override {
        Wheel << QStringLiteral("up");
        Handled = true;
    }
    // Records the typed characters and released keys handed to it; takes the character "x".
    QStringList Keys;
    // The event is recorded before it is answered, so a taken character appears in Keys as well.
    // True means taken: the focused line edit then never inserts it.
    bool FormKeyPress(QKeyEvent* Event) override {
        Keys << QStringLiteral("press ") + Event->text();
        return Event->text() == QStringLiteral("x");
    }
    bool FormKeyUp(QKeyEvent* Event) override {
        Keys << QStringLiteral("up ") + QKeySequence(Event->key()).toString();
        return false;
    }
};
// Windows are entered in CreatedForms as they are made, so index 0 is the first one opened. The
// fixture's five classes share this factory, which makes the casts to TWheelMethodForm in the
// tests valid.
TQuarvoMethodForm* NewWheelMethodForm(QWidget* AOwner) {
    auto* Form = new TWheelMethodForm(AOwner);
    CreatedForms() << Form;
    return Form;
}

// The main window shown and started over a fresh installation of the default system library; the docked commands
// of five registration rows open recording test windows: the map window (158), the graphics window (44), the object
// data editor (41) and the measurement editor, all of the database tree, and the dictionary editor of the system tree.
class ActiveMethodBarTest : public QuarvoTest {
protected:
    // The order matters. Commands take their window classes when they are registered, so the
    // recording classes go in before the main window starts. The dialog handler is set before the
    // installation, so that a modal dialog is answered with mrOk instead of waiting for a user.
    void SetUp() override {
        QuarvoTest::SetUp();
        MethodLog().clear();
        CreatedForms().clear();
        Classes = std::make_unique<TScopedMethodWindowClasses>(
            std::initializer_list<const char*>{"TMethWebMap", "TGRF_MAIN", "TBAS_EDITOR", "TMES_Editor",
                                               "TMeth_EditDictionary"},
            &NewWheelMethodForm);
        ExecModalHandler = [](QDialog&) { return mrOk; };
        const QStringList Arguments = {QStringLiteral("-af") + Folder.path()};
        InstallFirstStart(Arguments, Folder.path() + QLatin1Char('/'),
                          QStringLiteral(QUARVO_SOURCE_DIR "/resources/syslib"));
        Window = std::make_unique<TQuarvoOM>(Arguments);
        Window->show();
        WaitForStart(*Window);
        ASSERT_TRUE(Window->FinalInitDone()) << Window->LastStartError();
    }
    // The main window goes first, then the command windows it released, and the class replacement
    // last. This also runs when the assertion in SetUp failed.
    void TearDown() override {
        Window.reset();
        FreeReleasedForms();
        Classes.reset();
    }
    // Handling one message can post the next, so a single round may leave work behind. Closed
    // windows are freed here, so a pointer to one must not be used after this call.
    void Process() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        FreeReleasedForms();
    }
    // Returns null when the command has no open window afterwards. The cast holds only for
    // commands whose class the fixture replaced.
    TTestMethodForm* Open(TMethodIdent AIdent) {
        PostMessage(Window.get(), MQ3_Message, 2, LPARAM(AIdent));
        Process();
        return static_cast<TTestMethodForm*>(QuarvoMethods->FindMethodForm(AIdent));
    }
    template <typename T = QWidget>
    T* Child(const char* AName) const {
        return Window->findChild<T*>(QString::fromLatin1(AName));
    }
    // The bar's buttons of that kind ("ActiveMethodButton", "ActiveMethodClose"), in bar order.
    QList<QAbstractButton*> BarButtons(const char* AName) const {
        // findChildren follows the object tree, which need not be the order on screen. Sorted by
        // x, index i is the slot of the window opened as number i, counted from 0.
        QList<QAbstractButton*> Buttons = Child<>("MethodIconPanel")->findChildren<QAbstractButton*>(QString::fromLatin1(AName));
        std::sort(Buttons.begin(), Buttons.end(), [](auto* A, auto* B) { return A->x() < B->x(); });
        return Buttons;
    }
    QWidget* Docked() const { return MainFormContainer->currentWidget(); }
    void Key(int AKey, Qt::KeyboardModifiers AModifiers = Qt::NoModifier) {
        QTest::keyClick(Window.get(), Qt::Key(AKey), AModifiers);
        Process();
    }
    // "objects,list" for both panels open; "-" for a collapsed one.
    QString Panels() const {
        return QStringLiteral("%1,%2").arg(Window->ObjectPanelOpen() ? QStringLiteral("objects") : QStringLiteral("-"),
                                           Window->MethodListOpen() ? QStringLiteral("list") : QStringLiteral("-"));
    }

    QTemporaryDir Folder;
    std::unique_ptr<TScopedMethodWindowClasses> Classes;
    std::unique_ptr<TQuarvoOM> Window;
};

const QList<TMethodIdent> FiveDocked = {TMethodIdent::CWT_EditDic, TMethodIdent::CWT_WebMap, TMethodIdent::CWT_GrfMain,
                                        TMethodIdent::CWT_BASEditor, TMethodIdent::CWT_MESEditor};

// One window takes 91 pixels of the strip and 5 more are added once: 5 * 91 + 5 = 460. Index 2 of
// the bar is also FiveDocked[2], because the windows are opened in that order.
TEST_F(ActiveMethodBarTest, FiveDockedWindowsMakeA460PixelStripThatScrollsBy75AndItsCloseButtonClosesOne) {
    auto* Strip = Child<>("MethodIconPanel");
    auto* Clip = Child<>("PNMethodScrollBound");
    auto* Left = Child<QAbstractButton>("BTMethLeft");
    auto* Right = Child<QAbstractButton>("BTMethRight");
    auto* CloseAll = Child<QAbstractButton>("BT_CloseAllMethods");
    EXPECT_FALSE(CloseAll->isEnabled());
    EXPECT_FALSE(Strip->isVisible());
    for (TMethodIdent Ident : FiveDocked) ASSERT_NE(Open(Ident), nullptr);

    EXPECT_EQ(Strip->width(), 460);
    EXPECT_TRUE(Strip->isVisible());
    EXPECT_TRUE(CloseAll->isEnabled());
    const QList<QAbstractButton*> Icons = BarButtons("ActiveMethodButton");
    const QList<QAbstractButton*> Closes = BarButtons("ActiveMethodClose");
    ASSERT_EQ(Icons.size(), 5);
    ASSERT_EQ(Closes.size(), 5);
    // Slot 2 starts at 2 * 91 = 182. Its icon lies 6 pixels further at 188, its close button 59
    // further at 241.
    EXPECT_EQ(Icons[2]->geometry(), QRect(188, 1, 50, 50));
    EXPECT_EQ(Closes[2]->geometry(), QRect(241, 1, 18, 18));
    EXPECT_EQ(Icons[0]->toolTip(), CreatedForms()[0]->windowTitle());
    // Only the frame of the visible (last opened) window shows.
    QList<QFrame*> Frames = Strip->findChildren<QFrame*>(QStringLiteral("ActiveMethodFrame"));
    ASSERT_EQ(Frames.size(), 5);
    // isVisibleTo leaves the strip's own parents out of the answer. The last slot's frame sits at
    // 4 * 91 + 5 = 369, so the comparison expects true there and false for the other frames.
    for (QFrame* Frame : Frames) {
        EXPECT_EQ(Frame->size(), QSize(76, 52));
        EXPECT_EQ(Frame->isVisibleTo(Strip), Frame->x() == 4 * 91 + 5) << Frame->x();
    }

    // Now 160 of the 460 pixels do not fit. The left button moves the strip to the left and is
    // enabled while the strip's right end lies beyond the clip area. The right button moves it
    // back and is disabled while the strip stands at 0.
    Clip->setFixedWidth(300);
    Process();
    EXPECT_TRUE(Left->isVisible());
    EXPECT_TRUE(Right->isVisible());
    EXPECT_TRUE(Left->isEnabled());
    EXPECT_FALSE(Right->isEnabled());
    // Three steps of 75 bring the right end from 460 to 385, 310 and 235. As 310 is still more
    // than 300, the third step is allowed although it leaves 65 pixels of the clip area unused.
    Left->click();
    EXPECT_EQ(Strip->x(), -75);
    EXPECT_TRUE(Right->isEnabled());
    Left->click();
    EXPECT_EQ(Strip->x(), -150);
    EXPECT_TRUE(Left->isEnabled()) << "the right end (310) still lies beyond the clip area";
    Left->click();
    EXPECT_EQ(Strip->x(), -225);
    EXPECT_FALSE(Left->isEnabled()) << "the right end lies inside the clip area";
    Right->click();
    EXPECT_EQ(Strip->x(), -150);
    // A wider clip area moves the strip back while a step keeps its end inside.
    Clip->setFixedWidth(600);
    Process();
    // From -150 there is room for two steps back: the right end goes from 310 to 385 and 460, both
    // within 600, and the strip stops at 0. It now fits as a whole, so both scroll buttons
    // disappear.
    EXPECT_EQ(Strip->x(), 0);
    EXPECT_FALSE(Left->isVisible());
    EXPECT_FALSE(Right->isVisible());

    Closes[2]->click();
    Process();
    EXPECT_EQ(QuarvoMethods->FindMethodForm(FiveDocked[2]), nullptr);
    EXPECT_EQ(QuarvoMethods->ActiveNoModalMethods.size(), 4);
    EXPECT_EQ(Strip->width(), 4 * 91 + 5);
}

// Page 0 belongs to the map window, page 1 to the dictionary editor. An icon of the other page has
// to change the page first, and the docked window can refuse that. A refusal must leave both the
// page and the docked window as they were.
TEST_F(ActiveMethodBarTest, AnIconOfTheOtherTreeSwitchesThePageUnlessTheChangeIsRefusedAndCloseAllStopsAtARefusal) {
    auto* Pages = Child<QTabWidget>("MainPageControl");
    TTestMethodForm* Dictionary = Open(TMethodIdent::CWT_EditDic);
    TTestMethodForm* Map = Open(TMethodIdent::CWT_WebMap);
    ASSERT_TRUE(Dictionary && Map);
    Pages->setCurrentIndex(0);
    Process();
    ASSERT_EQ(Docked(), Map);

    Map->RefuseNodeChange = true;
    Window->QOM_FindMethodButton(TMethodIdent::CWT_EditDic)->click();
    Process();
    EXPECT_EQ(Pages->currentIndex(), 0) << "the page change was refused";
    EXPECT_EQ(Docked(), Map);

    Map->RefuseNodeChange = false;
    Window->QOM_FindMethodButton(TMethodIdent::CWT_EditDic)->click();
    Process();
    EXPECT_EQ(Pages->currentIndex(), 1);
    EXPECT_EQ(Docked(), Dictionary);

    // Close-all asks the visible window first; its refusal keeps every window open.
    Dictionary->RefuseDestroy = true;
    Child<QAbstractButton>("BT_CloseAllMethods")->click();
    Process();
    // The map window did not refuse, yet it is still open too: the refusal ends the round before a
    // window has been closed.
    EXPECT_EQ(ScreenMethodForms().size(), 2);
    Dictionary->RefuseDestroy = false;
    Child<QAbstractButton>("BT_CloseAllMethods")->click();
    Process();
    EXPECT_TRUE(ScreenMethodForms().isEmpty());
    EXPECT_FALSE(Child<QAbstractButton>("BT_CloseAllMethods")->isEnabled());
}

TEST_F(ActiveMethodBarTest, F9CyclesThePanelsCtrlF9HidesAndShowsBothAndF8StepsThroughTheDockedWindows) {
    EXPECT_EQ(Panels(), QStringLiteral("objects,list"));
    auto* Maximize = Child<QAbstractButton>("BT_MaximizeMethodWindow");
    auto* Minimize = Child<QAbstractButton>("BT_MinimizeMethodWindow");
    EXPECT_TRUE(Maximize->isEnabled());
    EXPECT_FALSE(Minimize->isEnabled());
    QStringList Seen;
    // F9 closes the list, then the object panel, and opens them again in reverse order, so four
    // presses lead back to the start.
    for (int i = 0; i < 4; ++i) {
        Key(Qt::Key_F9);
        Seen << Panels();
    }
    EXPECT_EQ(Seen, QStringList({QStringLiteral("objects,-"), QStringLiteral("-,-"), QStringLiteral("objects,-"),
                                 QStringLiteral("objects,list")}));
    EXPECT_TRUE(Child<>("PN_MethodActiveLeft")->isHidden());

    // Ctrl+F9 closes both panels in one step, without the half-open state that F9 passes through.
    // The maximize and minimize buttons swap their enabled state, and CloseMode turns false until
    // the panels are back.
    Key(Qt::Key_F9, Qt::ControlModifier);
    EXPECT_EQ(Panels(), QStringLiteral("-,-"));
    EXPECT_FALSE(Window->CloseMode());
    EXPECT_FALSE(Maximize->isEnabled());
    EXPECT_TRUE(Minimize->isEnabled());
    EXPECT_TRUE(Child<>("PN_QOM_Left")->isVisible());
    EXPECT_TRUE(Child<>("PN_MethodActiveLeft")->isVisible());
    Key(Qt::Key_F9, Qt::ControlModifier);
    EXPECT_EQ(Panels(), QStringLiteral("objects,list"));
    EXPECT_TRUE(Window->CloseMode());
    EXPECT_GE(Child<>("PN_QOM")->minimumWidth(), 150);

    TTestMethodForm* First = Open(TMethodIdent::CWT_WebMap);
    Key(Qt::Key_F8);
    EXPECT_EQ(Docked(), First) << "one docked window: nothing happens";
    TTestMethodForm* Second = Open(TMethodIdent::CWT_GrfMain);
    TTestMethodForm* Third = Open(TMethodIdent::CWT_BASEditor);
    // F8 steps on from the docked window, here the last one opened, so the first press wraps round
    // to First. The run ends on Third, where the backward run with Ctrl then starts.
    ASSERT_EQ(Docked(), Third);
    QList<QWidget*> Forward;
    for (int i = 0; i < 3; ++i) {
        Key(Qt::Key_F8);
        Forward << Docked();
    }
    EXPECT_EQ(Forward, QList<QWidget*>({First, Second, Third}));
    QList<QWidget*> Backward;
    for (int i = 0; i < 3; ++i) {
        Key(Qt::Key_F8, Qt::ControlModifier);
        Backward << Docked();
    }
    EXPECT_EQ(Backward, QList<QWidget*>({Second, First, Third}));

    // The wheel over the main window reaches the docked window.
    for (const int Delta : {-120, 120}) {
        // A vertical angle of -120 is one notch towards the user and counts as down, 120 is one
        // notch away and counts as up. The event is sent to the main window, so only its
        // forwarding can bring it to the docked form.
        QWheelEvent Wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, Delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(Window.get(), &Wheel);
    }
    EXPECT_EQ(static_cast<TWheelMethodForm*>(Third)->Wheel, QStringList({QStringLiteral("down"), QStringLiteral("up")}));
}

TEST_F(ActiveMethodBarTest, TypedCharactersAndReleasedKeysReachTheDockedWindowWhichMayTakeThem) {
    auto* Form = static_cast<TWheelMethodForm*>(Open(TMethodIdent::CWT_WebMap));
    ASSERT_NE(Form, nullptr);
    // The edit inside the docked window takes the focus, so the keys go to a control that would
    // use them itself if the window did not get them first.
    auto* Edit = new QLineEdit(Form);
    Edit->show();
    Edit->setFocus();
    ASSERT_EQ(Window->focusWidget(), Edit);
    QTest::keyClick(Edit, Qt::Key_A);
    QTest::keyClick(Edit, Qt::Key_X);
    QTest::keyClick(Edit, Qt::Key_F4);
    // A click sends a press and a release. F4 carries no text, so its press is missing from the
    // list, while its release is handed over like the others.
    EXPECT_EQ(Form->Keys, QStringList({QStringLiteral("press a"), QStringLiteral("up A"), QStringLiteral("press x"),
                                       QStringLiteral("up X"), QStringLiteral("up F4")}))
        << "each key once; a key without a character is no typed character";
    EXPECT_EQ(Edit->text(), QStringLiteral("a")) << "the window took the x";
}

TEST_F(ActiveMethodBarTest, TheBarAndPanelButtonsCarryTheirHints) {
    // The table holds text numbers and the wording is fetched with GetText at run time, so a
    // changed wording does not break the test. The two scroll buttons share 1388.
    const QList<QPair<const char*, quint16>> Hints{
        {"BT_HideMethodList", 1293}, {"BT_ShowMethodList", 1299},       {"BT_HideQOM", 1286},
        {"BT_ShowQOM", 1291},        {"BT_CloseAllMethods", 1234},      {"BT_MaximizeMethodWindow", 1271},
        {"BT_MinimizeMethodWindow", 1283}, {"BTMethLeft", 1388},        {"BTMethRight", 1388},
        {"TB_Graph", 1001},          {"TB_QV", 3557}};
    for (const auto& [Name, Text] : Hints) {
        SCOPED_TRACE(Name);
        auto* Button = Child<QAbstractButton>(Name);
        ASSERT_NE(Button, nullptr);
        EXPECT_EQ(Button->toolTip(), GetText(Text));
    }
}

} // namespace

namespace {

TEST_F(ActiveMethodBarTest, TheStripPicturesAndTheFileLabelCarryTheirTextsAndOpenWhatTheyStandFor) {
    // The picture and its panel carry the same text as the button that shows the panel, 1291 or
    // 1299, because a click on them does the same.
    const QList<QPair<const char*, quint16>> Hints{{"Im_Obj", 1291}, {"PN_QOM_Left_Im", 1291},
                                                   {"Im_Met", 1299}, {"PN_ML_Left_Im", 1299}};
    for (const auto& [Name, Text] : Hints) {
        SCOPED_TRACE(Name);
        ASSERT_NE(Child<>(Name), nullptr);
        EXPECT_EQ(Child<>(Name)->toolTip(), GetText(Text));
    }
    auto* FileLabel = Child<QLabel>("HLbFile");
    ASSERT_NE(FileLabel, nullptr);
    EXPECT_EQ(FileLabel->text(), GetText(1660).remove(QLatin1Char('&')));
    EXPECT_FALSE(FileLabel->text().contains(QLatin1Char('&')));
    EXPECT_TRUE(FileLabel->isVisible());
    EXPECT_TRUE(Child<>("BT_Filemenu")->isVisible());

    // A click on a collapsed strip's picture or on its picture panel opens the panel again.
    Key(Qt::Key_F9, Qt::ControlModifier);
    ASSERT_EQ(Panels(), QStringLiteral("-,-"));
    QTest::mouseClick(Child<>("Im_Obj"), Qt::LeftButton);
    Process();
    EXPECT_EQ(Panels(), QStringLiteral("objects,-"));
    QTest::mouseClick(Child<>("PN_ML_Left_Im"), Qt::LeftButton, {}, QPoint(2, 40));
    Process();
    EXPECT_EQ(Panels(), QStringLiteral("objects,list"));
}

// A panel collapsed with its button shows its strip and comes back, by a click on the strip's picture, as wide as it
// was, none of its controls narrower than it wants to be; so do both after Ctrl+F9 twice.
TEST_F(ActiveMethodBarTest, CollapsedPanelsComeBackAsWideAsTheyWereWithTheirStripsShown) {
    QWidget* Objects = Child<>("PN_QOM");
    QWidget* List = Child<>("MethodListView")->parentWidget();
    auto* Splitter = Window->findChild<QSplitter*>();
    // QSplitter reports 0 for a hidden widget, and value returns 0 for an index outside the list,
    // so 0 means that the strip is not shown.
    const auto Shown = [&](const char* AStrip) { return Splitter->sizes().value(Splitter->indexOf(Child<>(AStrip))); };
    // Lists the visible controls at any depth below the panel that got less width than their size
    // hint, with both numbers for the failure message. A widget without a preferred size has a
    // hint of -1 and is never listed.
    const auto Narrow = [](QWidget* APanel) {
        QStringList Found;
        for (QWidget* W : APanel->findChildren<QWidget*>())
            if (W->isVisible() && W->width() < W->sizeHint().width())
                Found << QStringLiteral("%1 %2: %3 < %4")
                             .arg(QLatin1String(W->metaObject()->className()), W->objectName())
                             .arg(W->width())
                             .arg(W->sizeHint().width());
        return Found;
    };
    Process();
    ASSERT_EQ(Narrow(Objects), QStringList());
    ASSERT_EQ(Narrow(List), QStringList());
    const struct {
        QWidget* Panel;
        const char* Hide;
        const char* Strip;
        const char* Picture;
    } Cases[] = {{Objects, "BT_HideQOM", "PN_QOM_Left", "Im_Obj"}, {List, "BT_HideMethodList", "PN_ML_Left", "Im_Met"}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Hide);
        // The width is read just before this panel is collapsed, so the comparison below covers
        // one collapse and return only.
        const int Width = C.Panel->width();
        QTest::mouseClick(Child<QAbstractButton>(C.Hide), Qt::LeftButton);
        Process();
        EXPECT_EQ(Shown(C.Strip), 23) << "the strip shows";
        QTest::mouseClick(Child<>(C.Picture), Qt::LeftButton);
        Process();
        EXPECT_TRUE(C.Panel->isVisible());
        EXPECT_EQ(C.Panel->width(), Width);
        EXPECT_EQ(Narrow(C.Panel), QStringList());
    }
    const QSize Widths(Objects->width(), List->width());
    Key(Qt::Key_F9, Qt::ControlModifier);
    EXPECT_EQ(Shown("PN_QOM_Left"), 23);
    EXPECT_EQ(Shown("PN_ML_Left"), 23);
    Key(Qt::Key_F9, Qt::ControlModifier);
    EXPECT_EQ(QSize(Objects->width(), List->width()), Widths);
    EXPECT_EQ(Narrow(Objects), QStringList());
    EXPECT_EQ(Narrow(List), QStringList());
}

} // namespace

// A start in the notification area reads the placement while the window is hidden; opened later, the window shows
// every panel beside the object panel, none collapsed.
TEST_F(QuarvoTest, AWindowStartedHiddenOpensWithNoPanelCollapsed) {
    QTemporaryDir Folder;
    ExecModalHandler = [](QDialog&) { return mrOk; };
    const QStringList Arguments = {QStringLiteral("-af") + Folder.path(), QStringLiteral("-ti")};
    InstallFirstStart(Arguments, Folder.path() + QLatin1Char('/'),
                      QStringLiteral(QUARVO_SOURCE_DIR "/resources/syslib"));
    TQuarvoOM Window(Arguments);
    WaitForStart(Window);
    ASSERT_TRUE(Window.FinalInitDone()) << Window.LastStartError();
    // Were the window visible already, the placement would not have been read in the hidden state
    // and the test would prove nothing.
    ASSERT_FALSE(Window.isVisible());
    Window.showNormal();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    auto* Splitter = Window.findChild<QSplitter*>();
    ASSERT_TRUE(Splitter);
    EXPECT_EQ(Splitter->count(), 5);
    for (int i = 0; i < Splitter->count(); ++i) {
        // A hidden widget has size 0 in the splitter by rule and is skipped. One that is not
        // hidden and still has size 0 is collapsed, which is the failure looked for.
        if (Splitter->widget(i)->isHidden()) continue;
        EXPECT_GT(Splitter->sizes().value(i), 0) << i;
    }
}
