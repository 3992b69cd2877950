/*
 * Drives sub forms, command windows and tool dialogs through their public calls and checks what
 * shows from outside: position, visibility, the node held, hook counts and the messages that reach
 * the main form. The fixture puts a message recorder in the main form's place, so a test can
 * compare messages as number pairs once the event queue has run. A counting command window shows
 * which hooks a node change reaches. Tests of docked windows first point the global
 * MainFormContainer at a local stacked widget, since ShowEffectForm docks there. The last test
 * needs no form and probes the cursor table at its edges.
 */
#include "shell/Q3BForm.h"

#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TQOM_Elementar.h"
#include "support/QuarvoTest.h"
#include "shell/MessageRecorder.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

#include <stdexcept>

using namespace quarvo;

namespace {

using test::TMessageRecorder;

class FormTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // The global points at a member of the fixture, so TearDown has to reset it before the
        // recorder is destroyed.
        ApplicationMainForm = &MainWindow;
    }
    void TearDown() override { ApplicationMainForm = nullptr; }
    // Runs the event queue first, because posted messages arrive only then. The list is not
    // emptied here: it holds everything since the last clear.
    QList<QPair<WPARAM, LPARAM>> Posted() {
        QCoreApplication::processEvents();
        return MainWindow.Received;
    }
    TMessageRecorder MainWindow;
};

class THelpForm : public TQuarvoSubForm {
public:
    int HelpID = -1;
    int GetHelpID() override { return HelpID; }
};

TEST_F(FormTest, F1AsksForTheFormsHelpAltF1TogglesTheHelpWindowCtrlF1Passes) {
    struct Case {
        int HelpID;
        Qt::KeyboardModifiers Modifiers;
        QList<QPair<WPARAM, LPARAM>> Expected;
    };
    // Plain F1 sends 83 with the form's own number, 312 here, and with 56 when the form answers
    // -1. Alt sends 42 whatever the form answers, and Ctrl must leave the recorder empty.
    const Case Cases[] = {
        {-1, Qt::NoModifier, {{83, 56}}},
        {312, Qt::NoModifier, {{83, 312}}},
        {-1, Qt::AltModifier, {{42, 0}}},
        {-1, Qt::ControlModifier, {}},
    };
    for (const Case& C : Cases) {
        // The recorder outlives the cases of this loop, so messages of the case before would
        // otherwise count here.
        MainWindow.Received.clear();
        THelpForm Form;
        Form.HelpID = C.HelpID;
        auto* Edit = new QLineEdit(&Form);
        Form.show();
        Edit->setFocus();
        // The focused control sees no consumed key.
        Edit->setText(QStringLiteral("x"));
        QTest::keyClick(Edit, Qt::Key_F1, C.Modifiers);
        EXPECT_EQ(Posted(), C.Expected) << C.HelpID << " " << int(C.Modifiers);
        EXPECT_EQ(Edit->text(), QStringLiteral("x"));
    }
}

TEST_F(FormTest, MoveToPositionPlacesCornerOrCentreAndFallsBackToTheOriginOffEveryMonitor) {
    TQuarvoSubForm Form;
    Form.resize(201, 101);
    Form.move(7, 9);
    Form.MoveToPosition(QPoint(300, 300), TEW_PosType::ewpt_Ignore);
    EXPECT_EQ(Form.GetLeftTopPos(), QPoint(7, 9));
    Form.MoveToPosition(QPoint(300, 300), TEW_PosType::ewpt_TopLeft);
    EXPECT_EQ(Form.GetLeftTopPos(), QPoint(300, 300));
    Form.MoveToPosition(QPoint(300, 300), TEW_PosType::ewpt_Center);
    // Centre placing subtracts half the size, rounded down: 300 - 201 / 2 = 200 and 300 - 101 / 2
    // = 250. The odd size gives the form a true middle pixel, so GetCenterPos returns exactly the
    // point asked for.
    EXPECT_EQ(Form.GetLeftTopPos(), QPoint(200, 250));
    EXPECT_EQ(Form.GetCenterPos(), QPoint(300, 300));
    // Near the right edge the corner stays, even though the form reaches beyond the screen.
    const QRect Screen = QGuiApplication::primaryScreen()->geometry();
    Form.MoveToPosition(QPoint(Screen.right() - 10, 40), TEW_PosType::ewpt_TopLeft);
    EXPECT_EQ(Form.GetLeftTopPos(), QPoint(Screen.right() - 10, 40));
    Form.MoveToPosition(QPoint(-5000, -5000), TEW_PosType::ewpt_TopLeft);
    EXPECT_EQ(Form.GetLeftTopPos(), QPoint(0, 0));
}

TEST_F(FormTest, AnEmbeddedFormGivesItsCentreInScreenCoordinates) {
    QWidget Host;
    Host.setGeometry(100, 50, 600, 400);
    auto* Form = new TQuarvoSubForm(&Host);
    // Makes the form a plain child instead of a window of its own, so its geometry counts from the
    // host's corner. Its centre there is 10 + 50 = 60 and 20 + 30 = 50.
    Form->setWindowFlags(Qt::Widget);
    Form->setGeometry(10, 20, 100, 60);
    Host.show();
    EXPECT_EQ(Form->GetCenterPos(), Host.mapToGlobal(QPoint(60, 50)));
}

TEST_F(FormTest, FindPanelSearchesDepthFirstAndIgnoresOtherWidgetsOfTheName) {
    TQuarvoSubForm Form;
    auto* Frame = new QFrame(&Form);
    auto* Panel = new TQuarvoPanel(Frame);
    Panel->setObjectName(QStringLiteral("PN_Picture"));
    (new QFrame(&Form))->setObjectName(QStringLiteral("Last"));
    EXPECT_EQ(Form.FindPanel(QStringLiteral("PN_Picture")), Panel);
    (new QLineEdit(&Form))->setObjectName(QStringLiteral("ED_Name"));
    // The name exists, but on a line edit: a match must also be a TQuarvoPanel.
    EXPECT_EQ(Form.FindPanel(QStringLiteral("ED_Name")), nullptr);
    EXPECT_EQ(Form.FindPanel(QStringLiteral("Missing")), nullptr);
}

// A command window that counts its hooks and keeps two tool dialogs.
class TCountingMethod : public TQuarvoMethodForm {
public:
    explicit TCountingMethod(QWidget* Owner = nullptr) : TQuarvoMethodForm(Owner) {
        ToolA = new TQuarvoToolDlg(this);
        ToolB = new TQuarvoToolDlg(this);
    }
    bool Accept = true;
    bool Raise = false;
    int Prepared = 0, Displayed = 0, Cleared = 0;
    TQuarvoToolDlg* ToolA;
    TQuarvoToolDlg* ToolB;
    // Counts before it throws or refuses, so failed attempts are counted too. Raise wins over
    // Accept.
    bool PrepareNode() override {
        ++Prepared;
        if (Raise) throw std::runtime_error("refused");
        return Accept;
    }
    void DisplayNode() override { ++Displayed; }
    void ClearMethod() override { ++Cleared; }
    void SubFormsShow() override {
        ToolA->ShowMe();
        ToolB->ShowMe();
    }
    void SubFormsHide() override {
        ToolA->HideMe();
        ToolB->HideMe();
    }
};

TEST_F(FormTest, ABoundWindowKeepsItsNodeAndAFollowingWindowTakesEachNode) {
    // Nodes are created before the windows that hold them, and so are destroyed after them.
    auto AOwner = CreateRuntime<TQOM_Elementar>();
    TQOM_Elementar& A = *AOwner;
    auto BOwner = CreateRuntime<TQOM_Elementar>();
    TQOM_Elementar& B = *BOwner;
    for (auto ShowType : {TMethodShowType::CWS_NoModalObj, TMethodShowType::CWS_Modal, TMethodShowType::CWS_Function,
                          TMethodShowType::CWS_NoModal}) {
        TCountingMethod Window;
        Window.MShowType = ShowType;
        Window.show();
        EXPECT_TRUE(Window.TreeViewChange(&A));
        const bool Follows = ShowType == TMethodShowType::CWS_NoModal;
        // Three of the four show types refuse the second node: the call returns false, the first
        // node stays and Displayed remains 1. Only CWS_NoModal moves on to B and displays again.
        EXPECT_EQ(Window.TreeViewChange(&B), Follows);
        EXPECT_EQ(Window.QOMClass(), Follows ? &B : &A);
        EXPECT_EQ(Window.Displayed, Follows ? 2 : 1);
        EXPECT_FALSE(Window.IsNodeChanging);
    }
}

TEST_F(FormTest, ARefusedOrFailingNodeClearsTheWindowWhichStaysOpen) {
    auto AOwner = CreateRuntime<TQOM_Elementar>();
    TQOM_Elementar& A = *AOwner;
    TCountingMethod Window;
    Window.MShowType = TMethodShowType::CWS_NoModal;
    Window.show();
    Window.Accept = false;
    EXPECT_FALSE(Window.TreeViewChange(&A));
    EXPECT_EQ(Window.Cleared, 1);
    EXPECT_EQ(Window.Displayed, 0);
    EXPECT_TRUE(Window.isVisible());
    Window.Raise = true;
    // The exception reaches the caller, but only after the window was cleared a second time and
    // IsNodeChanging was taken back.
    EXPECT_THROW(Window.TreeViewChange(&A), std::runtime_error);
    EXPECT_EQ(Window.Cleared, 2);
    EXPECT_FALSE(Window.IsNodeChanging);
}

TEST_F(FormTest, AHiddenDockedWindowDisplaysItsNodeOnceWhenBroughtToTheFront) {
    QStackedWidget Area;
    MainFormContainer = &Area;
    auto* Front = new TCountingMethod;
    auto* Back = new TCountingMethod;
    Back->MIdent = TMethodIdent::CWT_Refresh;
    Back->MShowType = TMethodShowType::CWS_NoModal;
    Front->ShowEffectForm();
    Back->ShowEffectForm();
    // Showing Front again leaves Back docked but hidden behind it, which is the state under test.
    Front->ShowEffectForm();
    Area.show();
    ASSERT_FALSE(Back->isVisible());
    auto AOwner = CreateRuntime<TQOM_Elementar>();
    TQOM_Elementar& A = *AOwner;
    // A hidden window accepts the node at once and puts off only the display, noted in
    // HandleQOMObjectOnBringToFront.
    EXPECT_TRUE(Back->TreeViewChange(&A));
    EXPECT_EQ(Back->Displayed, 0);
    EXPECT_TRUE(Back->HandleQOMObjectOnBringToFront);
    Back->BringMeToFront();
    EXPECT_TRUE(Back->isVisible());
    EXPECT_EQ(Back->Displayed, 1);
    EXPECT_EQ(CurrentDockedMethod, TMethodIdent::CWT_Refresh);
    EXPECT_EQ(Posted(), (QList<QPair<WPARAM, LPARAM>>{{49, LPARAM(TMethodIdent::CWT_Refresh)}}));
    // The pending display was used up by the first call, so coming to the front again must not
    // repeat it.
    Back->BringMeToFront();
    EXPECT_EQ(Back->Displayed, 1);
}

// A docked window whose placement is stored whole fills the docked area; any other keeps its size and stands in the
// middle of the area, also after the area changed its size, bounded by it.
TEST_F(FormTest, ADockedWindowIsCentredInTheAreaUnlessItsPlacementIsStoredWhole) {
    QStackedWidget Area;
    Area.resize(1000, 700);
    MainFormContainer = &Area;
    Area.show();
    auto* Centred = new TQuarvoMethodForm;
    Centred->resize(300, 200);
    auto* Filling = new TQuarvoMethodForm;
    Filling->MPositionType = TMethodPosSaveType::MPS_All;
    Centred->ShowEffectForm();
    QApplication::processEvents();
    EXPECT_EQ(Centred->geometry(), QRect(350, 250, 300, 200));
    // In 600 x 400 the window stands at (600 - 300) / 2 = 150 and (400 - 200) / 2 = 100. In 200 x
    // 500 its width is cut to 200, so x is 0 and y is (500 - 200) / 2 = 150.
    const struct {
        QSize Area;
        QRect Expected;
    } Sizes[] = {{QSize(600, 400), QRect(150, 100, 300, 200)}, {QSize(200, 500), QRect(0, 150, 200, 200)}};
    for (const auto& C : Sizes) {
        Area.resize(C.Area);
        QApplication::processEvents();
        EXPECT_EQ(Centred->geometry(), C.Expected) << C.Area.width() << "x" << C.Area.height();
    }
    Area.resize(1000, 700);
    Filling->ShowEffectForm();
    QApplication::processEvents();
    EXPECT_EQ(Filling->geometry(), QRect(0, 0, 1000, 700));
    // The window was last cut to a width of 200, yet it must return with its full 300: the bound
    // may not overwrite its own size.
    Centred->ShowEffectForm();
    QApplication::processEvents();
    EXPECT_EQ(Centred->geometry(), QRect(350, 250, 300, 200));
}

TEST_F(FormTest, AToolDialogClosedBeforeItsWindowHidStaysClosedWhenTheWindowShowsAgain) {
    TCountingMethod Window;
    Window.show();
    Window.ToolA->show();
    Window.ToolB->show();
    // Closed while the window is still visible, so the later hide and show bring back ToolA alone.
    Window.ToolB->close();
    Window.hide();
    EXPECT_FALSE(Window.ToolA->isVisible());
    Window.show();
    EXPECT_TRUE(Window.ToolA->isVisible());
    EXPECT_FALSE(Window.ToolB->isVisible());
}

TEST_F(FormTest, OnlyAModalWindowIsAskedOnCloseAndBeforeCloseDropsTheNode) {
    class TRefusing : public TCountingMethod {
    public:
        bool CanDestroyMethod() override { return false; }
    };
    for (auto ShowType : {TMethodShowType::CWS_Modal, TMethodShowType::CWS_NoModal}) {
        TRefusing Window;
        Window.MShowType = ShowType;
        bool CanClose = true;
        // CanDestroyMethod refuses in both rounds, but its answer counts only for the modal
        // window; the other leaves CanClose true.
        Window.FormCloseQuery(CanClose);
        EXPECT_EQ(CanClose, ShowType != TMethodShowType::CWS_Modal);
    }
    TCountingMethod Window;
    Window.MShowType = TMethodShowType::CWS_NoModal;
    auto AOwner = CreateRuntime<TQOM_Elementar>();
    TQOM_Elementar& A = *AOwner;
    Window.TreeViewChange(&A);
    Window.BeforeClose();
    EXPECT_EQ(Window.QOMClass(), nullptr);
}

TEST(ProgramCursors, TheFortyFourCursorsStandAt3401To3444) {
    LoadCursorResources();
    // First, inner and last index of the range, 3444 - 3401 + 1 = 44 cursors. The neighbours on
    // both sides, 3400 and 3445, must give the plain arrow.
    for (int Index : {3401, 3422, 3444}) {
        EXPECT_EQ(ProgramCursor(Index).shape(), Qt::BitmapCursor) << Index;
        EXPECT_EQ(ProgramCursor(Index).hotSpot(), QPoint(16, 16)) << Index;
    }
    for (int Index : {3400, 3445}) EXPECT_EQ(ProgramCursor(Index).shape(), Qt::ArrowCursor) << Index;
}

} // namespace
