// The quick view of a graphics window on its own: the window starts in it over a folder of two layout files; the
// question before more than 100 objects, paging by single frames, calculation on demand, the refusal to work on a
// write-protected layout, F10 in full screen, Ctrl held in the object-manager tree, the link-jump history buttons,
// and a selection made while a layout was still loading.
#include "window/GraphicsWindowTestSupport.h"

#include "document/DocumentTestClasses.h"

#include "base/QuarvoTexts.h"
#include "document/TQClass_QuickViewLayout.h"
#include "document/TQClass_QuickViewLayouts.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "platform/Messages.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQAction.h"
#include "window/QV_ThumbView.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace quarvo::test {

// A text element that serves every quick setting and notes how deep the busy window is while it applies one.
class TBusyNotingElement : public TTestElementKind<TQL_OType::QLOT_DrawText> {
    QUARVO_CLASS(TBusyNotingElement, TTestElementKind<TQL_OType::QLOT_DrawText>)
public:
    QString GetUserClassName() const override { return QStringLiteral("Busy text"); }
    TQClass_GraphicElementar* QView_IAmQVClassHandler(TQ_Quarvo*) override { return this; }
    void QView_DoPropChange(TQ_Quarvo*, int TheAction) override {
        Changes.push_back({TheAction, QAction ? QAction->UsageCnt() : -1});
    }
    std::vector<std::pair<int, int>> Changes;
};
QUARVO_CLASS_IMPL(TBusyNotingElement)

// A single-object frame that reports a problem to its document whenever it is emptied.
class TProblemFrame : public TQClass_SObjectFrame {
    QUARVO_CLASS(TProblemFrame, TQClass_SObjectFrame)
public:
    void DATA_Clear(bool ClearFrameQueryParams) override {
        TQClass_SObjectFrame::DATA_Clear(ClearFrameQueryParams);
        INFO_AddGraphicException(Exception(QStringLiteral("Frame problem")));
    }
};
QUARVO_CLASS_IMPL(TProblemFrame)

namespace {

class QuickViewModeTest : public GraphicsWindowTest {
protected:
    void SetUp() override {
        GraphicsWindowTest::SetUp();
        QDir().mkpath(PathOf(QStringLiteral("QV")));
        WriteLayout(QStringLiteral("QV/A.QLO"), QStringLiteral("Sheet A"));
        WriteLayout(QStringLiteral("QV/B.QLO"), QStringLiteral("Sheet B"));
        auto Tree = CreateRoot<TQClass_QVLayouts>();
        Folder = Tree->AddFolder(PathOf(QStringLiteral("QV")));
        ReplaceGlobalQVLayouts(std::move(Tree));
        // as the command handler starts a window: shown, then its first show finished
        Window->show();
        Window->InitAfterShow();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        ExecModalHandler = nullptr;
        QVLoaderTrace = nullptr;
        Window.reset();
        ReplaceGlobalQVLayouts(nullptr);
        HoldQVLoaders = false;
        GraphicsWindowTest::TearDown();
    }
    TQClass_QVLayout* Layout(int AIndex) const {
        return dynamic_cast<TQClass_QVLayout*>(Folder->FolderObjects()->At(AIndex));
    }
    TGRF_Page& Page() const { return *Window->GetActGRFPage(); }
    TQGPaintForm& Surface() const { return *Page().GRFWin; }
    // As a selection in the property tree: the tree selects the node and reports it, and the page shows it.
    void Show(int AIndex) {
        Layout(AIndex)->TreeViewUI_SelectNode();
        Window->QuickView_HandleTVChange(Page(), Layout(AIndex));
    }
    bool Key(int AKey) {
        QKeyEvent Event(QEvent::KeyPress, AKey, Qt::NoModifier);
        return Window->FormKeyDown(&Event);
    }
    TQClass_QVLayoutFolder* Folder = nullptr;
};

TEST_F(QuickViewModeTest, TheWindowStartsInTheQuickViewWithTheFirstFoldersThumbnails) {
    ASSERT_NE(Folder, nullptr);
    EXPECT_TRUE(Window->QuickView_Visible());
    EXPECT_EQ(Window->GetHelpID(), 149);
    EXPECT_EQ(Window->ThumbView()->QVObject(), Folder);
    EXPECT_EQ(Window->ThumbView()->EntryCount(), 2);
    EXPECT_EQ(Surface().CurrentQVLayoutFolder, Folder);
    EXPECT_EQ(Window->QVToolsLabel()->text(), GetText(3610));
    EXPECT_FALSE(Window->PageCt()->isVisibleTo(Window.get()));

    Show(0);
    EXPECT_EQ(Window->CurrentQVLayout(), Layout(0));
    EXPECT_EQ(Surface().Graphic(), Layout(0)->Graphic());
    EXPECT_TRUE(Surface().Graphic()->IsQuickLayout());
    EXPECT_TRUE(Window->QVToolsBar()->isVisibleTo(Window.get()));
    EXPECT_FALSE(Window->QVToolButton(915)->isEnabled()) << "no objects to print";
    EXPECT_FALSE(Window->ThumbView()->isVisibleTo(Window.get()));
    EXPECT_EQ(GlobalQVLayouts->Config()->LastLayout, Layout(0)->FileName) << "a folder's layout by its file";
}

TEST_F(QuickViewModeTest, MoreThanAHundredObjectsAreTakenOnlyAfterTheQuestion) {
    int Asked = 0;
    QString Text;
    int Answer = mrNo;
    ExecModalHandler = [&](QDialog& ADialog) {
        ++Asked;
        for (const QLabel* Label : ADialog.findChildren<QLabel*>()) Text += Label->text();
        return Answer;
    };
    EXPECT_TRUE(TGRF_MAIN::QuickView_ConfirmObjectCount(100));
    EXPECT_EQ(Asked, 0);
    EXPECT_FALSE(TGRF_MAIN::QuickView_ConfirmObjectCount(101));
    EXPECT_EQ(Asked, 1);
    EXPECT_TRUE(Text.contains(QStringLiteral("101"))) << Text.toStdString();
    Answer = mrYes;
    EXPECT_TRUE(TGRF_MAIN::QuickView_ConfirmObjectCount(250));
}

TEST_F(QuickViewModeTest, APageNumberStartsAtItsFirstObjectAndOnDemandLayoutsWaitForF5) {
    Show(0);
    TQClass_QVLayout& Shown = *Layout(0);
    Shown.SingleFrameCount = 4;
    Window->QuickView_PageNumber(3);
    EXPECT_EQ(Shown.ObjectStartIndex, 8);

    Folder->SetImmediateCalculate(false);
    ASSERT_FALSE(Shown.ImmediateCalculate());
    Window->QuickView_HandleQOMChange(&Page(), nullptr, true, false);
    EXPECT_TRUE(Surface().DrawCalculationHint);
    EXPECT_FALSE(Shown.ManualDataCalculated);
    Window->QuickView_HandleQOMChange(&Page(), nullptr, true, false);
    EXPECT_TRUE(Surface().DrawCalculationHint) << "after every node change";
    EXPECT_TRUE(Key(Qt::Key_F5));
    EXPECT_FALSE(Surface().DrawCalculationHint);
    EXPECT_TRUE(Shown.ManualDataCalculated);
    EXPECT_EQ(Shown.ObjectStartIndex, 0);
    Folder->SetImmediateCalculate(true);
}

TEST_F(QuickViewModeTest, AWriteProtectedLayoutIsNotWorkedOn) {
    Show(1);
    TQClass_Graphic& Doc = *Layout(1)->Graphic();
    Doc.SetGraphicOption(1, true);
    QString Caption, Text;
    ExecModalHandler = [&](QDialog& ADialog) {
        Caption = ADialog.windowTitle();
        for (const QLabel* Label : ADialog.findChildren<QLabel*>()) Text += Label->text();
        return int(mrOk);
    };
    Window->QVToolButton(911)->click();
    EXPECT_EQ(Caption, GetText(3562));
    EXPECT_TRUE(Text.contains(GetText(3250))) << Text.toStdString();
    EXPECT_TRUE(Window->QuickView_Visible());

    Doc.SetGraphicOption(1, false);
    Window->QVToolButton(911)->click();
    EXPECT_FALSE(Window->QuickView_Visible());
    EXPECT_EQ(Surface().CurrentQVLayout, nullptr);
    ASSERT_NE(Surface().Graphic(), nullptr);
    EXPECT_NE(Surface().Graphic(), &Doc) << "the page edits its own copy";
    EXPECT_FALSE(Surface().Graphic()->IsQuickLayout());
}

TEST_F(QuickViewModeTest, F10InFullScreenShowsThePanelAgainAndLeavesTheQuickView) {
    auto* Panel = Window->findChild<QWidget*>(QStringLiteral("PNProperties"));
    ASSERT_NE(Panel, nullptr);
    EXPECT_TRUE(Panel->isVisibleTo(Window.get()));
    Window->QVToolButton(914)->click();
    EXPECT_TRUE(Window->QVToolButton(914)->isChecked());
    EXPECT_FALSE(Panel->isVisibleTo(Window.get()));
    EXPECT_TRUE(Key(Qt::Key_F10));
    EXPECT_FALSE(Window->QuickView_Visible());
    EXPECT_FALSE(Window->QVToolButton(914)->isChecked());
    EXPECT_TRUE(Panel->isVisibleTo(Window.get())) << "the editing layout gets the panel back";
    EXPECT_TRUE(Window->PageCt()->isVisibleTo(Window.get()));
    EXPECT_TRUE(Key(Qt::Key_F10));
    EXPECT_TRUE(Window->QuickView_Visible());
}

// Holding Ctrl selects further nodes in the object-manager tree; the quick view keeps what it shows meanwhile.
TEST_F(QuickViewModeTest, ANodeChangeWithCtrlHeldLeavesTheQuickViewAsItIs) {
    Show(0);
    Folder->SetImmediateCalculate(false);
    const auto Reset = qScopeGuard([this] { Folder->SetImmediateCalculate(true); });
    Surface().DrawCalculationHint = false;
    QTest::keyPress(Window->windowHandle(), Qt::Key_Control, Qt::ControlModifier);
    ASSERT_TRUE(QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier);
    Window->HandleNodeChange();
    EXPECT_FALSE(Surface().DrawCalculationHint);
    QTest::keyRelease(Window->windowHandle(), Qt::Key_Control, Qt::NoModifier);
    ASSERT_FALSE(QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier);
    Window->HandleNodeChange();
    EXPECT_TRUE(Surface().DrawCalculationHint) << "the node change reached the quick view";
}

// The history buttons show where the link-jump history leads while a layout is shown; a node change clears it.
TEST_F(QuickViewModeTest, TheHistoryButtonsFollowTheLinkJumpHistoryOfTheShownLayout) {
    QWidget& History = *Window->QVHistoryPanel();
    auto* Prev = History.findChild<QToolButton*>(QStringLiteral("spd_HisPrev"));
    auto* Next = History.findChild<QToolButton*>(QStringLiteral("spd_HisNext"));
    ASSERT_TRUE(Prev && Next);
    Show(0);
    EXPECT_FALSE(History.isVisibleTo(Window.get())) << "an empty history";
    TQO_LinkJumpItem Jump;
    for (const char* Hint : {"Borehole B1", "Borehole B2"}) {
        Jump.Hint = QLatin1String(Hint);
        Surface().PortalHistory->AddJump(Jump);
    }
    Window->SetControlStatus();
    ASSERT_TRUE(History.isVisibleTo(Window.get()));
    EXPECT_TRUE(Prev->isEnabled());
    EXPECT_EQ(Prev->toolTip(), QStringLiteral("Borehole B1"));
    EXPECT_FALSE(Next->isEnabled());
    Surface().PortalHistory->GoPrev();
    Window->SetControlStatus();
    EXPECT_FALSE(Prev->isEnabled());
    EXPECT_TRUE(Next->isEnabled());
    EXPECT_EQ(Next->toolTip(), QStringLiteral("Borehole B2"));

    Window->QuickView_HandleTVChange(Page(), Folder);
    EXPECT_FALSE(History.isVisibleTo(Window.get())) << "beside the thumbnails";
    Show(0);
    EXPECT_TRUE(History.isVisibleTo(Window.get()));
    Window->QuickView_HandleQOMChange(&Page(), nullptr, true, false);
    Window->SetControlStatus();
    EXPECT_EQ(Surface().PortalHistory->Count(), 0);
    EXPECT_FALSE(History.isVisibleTo(Window.get()));
}

// The global tree goes (at the end of the program, or a new configuration) while the window shows its entries: the
// page and the thumbnails let go of them first.
TEST_F(QuickViewModeTest, ReplacingTheGlobalTreeReleasesTheShownLayoutAndThumbnails) {
    Show(0);
    ASSERT_EQ(Surface().Graphic(), Layout(0)->Graphic());
    ReplaceGlobalQVLayouts(nullptr);
    EXPECT_EQ(Surface().CurrentQVLayout, nullptr);
    ASSERT_NE(Surface().Graphic(), nullptr);
    EXPECT_FALSE(Surface().Graphic()->IsQuickLayout()) << "an empty document of the page's own";

    auto Tree = CreateRoot<TQClass_QVLayouts>();
    Folder = Tree->AddFolder(PathOf(QStringLiteral("QV")));
    ReplaceGlobalQVLayouts(std::move(Tree));
    Window->QuickView_HandleTVChange(Page(), Folder);
    ASSERT_EQ(Window->ThumbView()->QVObject(), Folder);
    ReplaceGlobalQVLayouts(nullptr);
    EXPECT_EQ(Window->ThumbView()->QVObject(), nullptr);
    EXPECT_EQ(Window->ThumbView()->EntryCount(), 0);
    EXPECT_EQ(Surface().CurrentQVLayoutFolder, nullptr);
    Window->ThumbView()->viewport()->repaint();
}

// The wait for a layout's loader serves the event loop; a selection made meanwhile wins.
TEST_F(QuickViewModeTest, ASelectionMadeWhileALayoutLoadsIsTheOneShown) {
    ASSERT_FALSE(Layout(0)->GGraphicCalculated);
    bool Reselected = false;
    QVLoaderTrace = [&](TQVLoaderStep AStep) {
        if (AStep != TQVLoaderStep::qvls_ParseEnd || Reselected) return;
        Reselected = true;
        Window->QuickView_HandleTVChange(Page(), Folder);
    };
    Show(0);
    QVLoaderTrace = nullptr;
    ASSERT_TRUE(Reselected);
    EXPECT_EQ(Surface().CurrentQVLayout, nullptr);
    EXPECT_EQ(Surface().CurrentQVLayoutFolder, Folder);
    EXPECT_NE(Surface().Graphic(), Layout(0)->Graphic());
    EXPECT_TRUE(Window->ThumbView()->isVisibleTo(Window.get()));
    EXPECT_FALSE(Window->PageCt()->isVisibleTo(Window.get()));
}

// Any other action of the property frame is applied under the busy window, which is stopped afterwards.
TEST_F(QuickViewModeTest, AQuickSettingIsAppliedUnderTheBusyWindow) {
    QAction = new TQAction;
    Show(0);
    auto* Handler = Layout(0)->Graphic()->GraphicObjects()->AddClassToCollection<TBusyNotingElement>();
    const auto Setting = CreateRoot<TQClass_GraphicUnitSystems>();
    Window->QuickView_HandlePropChange(Page(), 206, nullptr, Setting.get());
    EXPECT_EQ(Handler->Changes, (std::vector<std::pair<int, int>>{{206, 1}}));
    EXPECT_EQ(QAction->UsageCnt(), 0);
    EXPECT_TRUE(Surface().Graphic()->IsBadGraph);
}

// The quick settings calculated the layout in another unit system: it is recalculated as a whole (the pages counted
// anew) before the user works on it, once.
TEST_F(QuickViewModeTest, AChangedUnitSystemRecalculatesTheLayoutBeforeItIsWorkedOn) {
    Show(0);
    TQClass_Graphic& Doc = *Layout(0)->Graphic();
    ASSERT_NE(Doc.GraphicUnitSystems(), nullptr);
    Doc.GraphicUnitSystems()->QVCDefaultUnitSystemChanged = true;
    Doc.GraphicPage()->PageInformation.PageCount = 7;
    Window->QVToolButton(911)->click();
    ASSERT_FALSE(Window->QuickView_Visible());
    EXPECT_EQ(Doc.GraphicPage()->PageInformation.PageCount, 1);
    EXPECT_FALSE(Doc.GraphicUnitSystems()->QVCDefaultUnitSystemChanged);
}

// The label of a folder without thumbnails: the bold hint 2249 only when nothing but the favoured layouts may be shown.
TEST_F(QuickViewModeTest, AnEmptyFolderAsksInBoldForAFavouredLayoutOnlyWhenNoOtherIsAllowed) {
    QDir().mkpath(PathOf(QStringLiteral("Empty")));
    TQClass_QVLayoutFolder* Empty = GlobalQVLayouts->AddFolder(PathOf(QStringLiteral("Empty")));
    ASSERT_NE(Empty, nullptr);
    struct Row {
        bool OnlyFavoured, ShowFavoured;
        quint16 Text;
        bool Bold;
    };
    const Row Rows[] = {{true, false, 2249, true}, {false, true, 3610, false}, {false, false, 3610, false}};
    for (const Row& R : Rows) {
        GlobalQVLayouts->OnlyFavouredLayoutsAllowed = R.OnlyFavoured;
        GlobalQVLayouts->ShowFavouredLayouts = R.ShowFavoured;
        Empty->TreeViewUI_SelectNode();
        Window->QuickView_HandleTVChange(Page(), Empty);
        ASSERT_EQ(Window->ThumbView()->EntryCount(), 0);
        EXPECT_EQ(Window->QVToolsLabel()->text(), GetText(R.Text)) << "only favoured " << R.OnlyFavoured;
        EXPECT_EQ(Window->QVToolsLabel()->font().bold(), R.Bold) << "only favoured " << R.OnlyFavoured;
    }
    GlobalQVLayouts->OnlyFavouredLayoutsAllowed = false;
    GlobalQVLayouts->ShowFavouredLayouts = false;
}

// Another node in the tree starts the layouts at their first object again.
TEST_F(QuickViewModeTest, ANewTreeNodeStartsAtTheFirstObject) {
    GlobalQVLayouts->Config()->LastObjectStartIndex = 8;
    Window->TreeViewChange(nullptr);
    EXPECT_EQ(GlobalQVLayouts->Config()->LastObjectStartIndex, 0);
}

// Ctrl and the wheel zoom a layout the quick view shows; over the thumbnails the wheel is theirs. The main window
// hands the wheel over with its screen position.
TEST_F(QuickViewModeTest, TheWheelZoomsAShownLayoutButNotTheThumbnails) {
    bool Handled = true;
    Window->HandleMouseWheelDown(Qt::ControlModifier, Window->ThumbView()->mapToGlobal(QPoint(10, 10)), Handled);
    EXPECT_FALSE(Handled) << "thumbnails";
    Show(0);
    QCoreApplication::processEvents();
    QWidget* Port = Surface().viewport();
    const double Before = Surface().ZoomFactor;
    Window->HandleMouseWheelUp(Qt::ControlModifier, Port->mapToGlobal(Port->rect().center()), Handled);
    EXPECT_TRUE(Handled) << "the shown layout";
    EXPECT_NE(Surface().ZoomFactor, Before) << "the shown layout zooms";
}

// The problems of one assignment of objects reach the user as one error; those of earlier work do not come again.
TEST_F(QuickViewModeTest, TheProblemsOfAnAssignmentAreRaisedAsOneError) {
    Show(0);
    TQClass_Graphic& Doc = *Layout(0)->Graphic();
    Doc.GraphicObjects()->AddClassToCollection<TProblemFrame>()->SetElementPosition(100, 100, 800, 1200);
    Doc.ExceptionStack.Add(QStringLiteral("Old problem"));
    QString Raised;
    try {
        Window->QuickView_HandleQOMChange(&Page(), nullptr, true, false);
    } catch (const EQuarvoError& E) {
        Raised = QString::fromUtf8(E.what());
    }
    EXPECT_TRUE(Raised.contains(QStringLiteral("Frame problem"))) << Raised.toStdString();
    EXPECT_FALSE(Raised.contains(QStringLiteral("Old problem"))) << Raised.toStdString();
}

// A page change of the shown layout sets the quick view's page buttons as the main ones, with the page-count hint.
TEST_F(QuickViewModeTest, ThePageButtonsOfTheQuickViewFollowAPageChange) {
    Show(0);
    for (const int Tag : {228, 229}) {
        Window->QVToolAction(Tag)->setEnabled(true);
        Window->QVToolAction(Tag)->setToolTip(QStringLiteral("stale"));
    }
    SendMessage(Window.get(), RegisterWindowMessage(QStringLiteral("Quarvo-MQG")), 4, 0);
    struct Row {
        int Tag;
        quint16 Text;
        bool Enabled;
    };
    const Row Rows[] = {{228, 1385, Surface().CanDoPageDown()}, {229, 1386, Surface().CanDoPageUp()}};
    for (const Row& R : Rows) {
        EXPECT_EQ(Window->QVToolButton(R.Tag)->isEnabled(), R.Enabled) << R.Tag;
        EXPECT_EQ(Window->QVToolButton(R.Tag)->toolTip(), GetText(R.Text) + Surface().PageCountHint()) << R.Tag;
    }
}

} // namespace
} // namespace quarvo::test
