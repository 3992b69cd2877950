// The quick settings of a layout through the real main window: the quick view of the graphics window over a folder
// with one layout that offers its paper and two quick-setting classes; selecting the layout in the tree shows its
// page with the paper frame, the class frames with their separators and the save frame; a confirmed start
// elevation is stored and enables Save, which the window then carries out. Dragging a node of the object manager
// onto the object list is taken only with Ctrl held.
#include "editors/EditorTestSupport.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "core/TQClass_StringList.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_MObjectFrame.h"
#include "document/TQClass_PageParams.h"
#include "document/TQClass_QVConfigTree.h"
#include "document/TQClass_QuickViewLayout.h"
#include "document/TQClass_QuickViewLayouts.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "pages/layouts/TQFRM_QVLayoutPages.h"
#include "pages/layouts/TQFRM_QuickSettingPages.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QDir>
#include <QFocusEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace quarvo::test {
namespace {

// Each test starts with one layout file on disk and a stored configuration that points to its
// folder. The window under test then finds the layout through that configuration, not through a
// pointer handed over by the test.
class LayoutPagesMainWindowTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // code below would run on a half-built environment.
        if (HasFatalFailure()) return;
        const QString Folder = FTempFolder.path() + QStringLiteral("/QuickLayouts");
        QDir().mkpath(Folder);
        auto Layout = CreateRoot<TQClass_Graphic>();
        Layout->SetIsLayout(true);
        Layout->SetDescription(QStringLiteral("Quick sheet"));
        TQClass_PageParams* Params = Layout->GraphicPage()->PageParams();
        Params->SetAllowQuickConfig(true);
        // Width comes before height, in centimetres: A4 is 21 by 29.7, and A3 is 29.7 by 42.
        Params->PaperSizes()->AddPaperSize(QStringLiteral("A4"), 21, 29.7);
        Params->PaperSizes()->AddPaperSize(QStringLiteral("A3"), 29.7, 42);
        // a multi-object frame serves the start elevation, the geothermal function the coordinates
        auto* Frame = Layout->GraphicObjects()->AddClassToCollection<TQClass_MObjectFrame>();
        Frame->SetElementPosition(100, 100, 800, 1200);
        Frame->FrameElevation()->SetAlignElevation(true);
        Frame->FrameElevation()->SetUserStartElevation(true);
        Layout->GraphicExtConfig()->GraphicExtParameters()->SetValue(QStringLiteral("SpecialFunction"),
                                                                     QStringLiteral("WESKGEOTHERMIE"));
        // The order of these two calls matters: the first test expects the frame of the start
        // elevation above the frame of the coordinates.
        Layout->QVConfig()->GraphicQVClasses()->AddQVClass(TQClass_QVC_MFrameStartElevation::ClassNumber);
        Layout->QVConfig()->GraphicQVClasses()->AddQVClass(1080);
        // The layout is written to a file because the quick view reads its layouts from a folder.
        Layout->SaveToFile(Folder + QStringLiteral("/Quick.QLO"));
        auto Config = CreateRoot<TQClass_QVLayoutsConfig>();
        // Lists and folders are emptied first, so the new folder is the only source. The first
        // test relies on this when it expects exactly one object in the folder.
        Config->LayoutLists()->FreeAll();
        Config->LayoutFolders()->FreeAll();
        Config->LayoutFolders()->AddString(Folder);
        Config->REGSave(QVLConfigRegOption::CRG_FullSave);
        // The global layouts are dropped only after the configuration has been stored, so that an
        // object built earlier does not stand in for the new folder.
        ReplaceGlobalQVLayouts(nullptr);
    }
    void TearDown() override {
        // The handlers of the tests capture local variables by reference. If an assertion ends a
        // test early, its handler is still set, and a dialog during the base TearDown would call
        // it with dead references.
        ExecModalHandler = nullptr;
        EditorTest::TearDown();
    }
    // Selects the first borehole before the quick view is opened, and lets the event loop run
    // before it looks for the graphics window. The result is null if no such window is registered,
    // so callers check it first.
    TGRF_MAIN* StartQuickView() {
        Borehole(1).TreeViewUI_SelectNode();
        Window->TB_QVClick();
        QCoreApplication::processEvents();
        return qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    }
    // The page of the layout node that the panel shows; none without one.
    static TQFRM_QVLayout* LayoutPage(TQuarvoFrameHandler& AHandler) {
        // The cast gives null for a panel whose frame is of another type, and the loop then goes
        // on to the next panel.
        for (TQuarvoCaptionPanel* Panel : AHandler.ActivePropertyFrames())
            if (auto* Page = dynamic_cast<TQFRM_QVLayout*>(TQuarvoFrameHandler::PanelFrame(Panel))) return Page;
        return nullptr;
    }
};

TEST_F(LayoutPagesMainWindowTest, TheQuickViewPanelStacksTheQuickSettingsAndSavesThem) {
    TGRF_MAIN* Window44 = StartQuickView();
    ASSERT_NE(Window44, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(Window44->QuickView_Visible());
    TQuarvoFrameHandler& Handler = *Window44->GraphicFrameHandler();
    auto* Folder = dynamic_cast<TQClass_QVLayoutFolder*>(Window44->GetActGRFPage()->GRFWin->CurrentQVLayoutFolder);
    ASSERT_NE(Folder, nullptr);
    ASSERT_EQ(Folder->FolderObjects()->Count(), 1);
    auto* Layout = dynamic_cast<TQClass_QVLayout*>(Folder->FolderObjects()->At(0));
    ASSERT_NE(Layout, nullptr);
    Layout->TreeViewUI_SelectNode();
    // The selection takes effect through the event loop, so the current layout is checked only
    // after the events have been processed.
    QCoreApplication::processEvents();
    ASSERT_EQ(Window44->CurrentQVLayout(), Layout);
    ASSERT_TRUE(Layout->Graphic());
    TQFRM_QVLayout* Page = LayoutPage(Handler);
    ASSERT_NE(Page, nullptr);

    // top to bottom: the caption, the paper, a separator, the two class frames with one between, the save frame
    std::vector<QWidget*> Children;
    // Only direct children count, since the frames hold controls of their own. isHidden asks about
    // the widget itself, whereas isVisible would also be false when a parent is not shown.
    for (QWidget* W : Page->FramePanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!W->isHidden()) Children.push_back(W);
    // findChildren does not return the widgets by position, so they are sorted by their top edge
    // to get the order seen on the page.
    std::sort(Children.begin(), Children.end(), [](QWidget* A, QWidget* B) { return A->y() < B->y(); });
    QStringList Names;
    for (QWidget* W : Children) Names << W->objectName();
    // Separators stand only between the paper and the class frames and between the class frames:
    // three frames give _BV0 and _BV1, and none stands before the save frame.
    EXPECT_EQ(Names,
              (QStringList{"PN", "SubFrameTQClass_PaperSizes", "_BV0", "SubFrameTQClass_QVC_MFrameStartElevation",
                           "_BV1", "SubFrameTQClass_QVC_Coordinates", "SubFrameSaveQVC"}));
    for (QWidget* W : Children)
        if (W->objectName().startsWith(QLatin1String("_BV"))) {
            EXPECT_EQ(W->height(), 3) << W->objectName().toStdString();
        }
    ASSERT_TRUE(Page->SaveFrame);
    EXPECT_FALSE(Page->SaveFrame->BTSave->isEnabled()) << "no quick setting changed yet";

    TQFRM_QVC_MFrameStartElevation* Elevation = nullptr;
    for (TQ3PropertyFrame* Frame : Page->SubFrames)
        if (auto* Found = dynamic_cast<TQFRM_QVC_MFrameStartElevation*>(Frame)) Elevation = Found;
    ASSERT_NE(Elevation, nullptr);
    int Dialogs = 0;
    // Plays the user: enters 250.5 and confirms. The lambda returns an int, so the fatal ASSERT
    // macros cannot be used in it; the check is therefore an EXPECT followed by an if.
    ExecModalHandler = [&](QDialog& D) {
        ++Dialogs;
        auto* Edit = D.findChild<TQuarvoSpinEdit*>();
        EXPECT_TRUE(Edit);
        if (Edit) Edit->SetValue(250.5);
        return int(mrOk);
    };
    // The focus event is sent straight to the edit, so the test does not depend on the window
    // being active on the desktop.
    QFocusEvent Focus(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(Elevation->EDStart, &Focus);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ExecModalHandler = nullptr;
    // Exactly one dialog: if the focus returning to the edit opened it again, the count would be
    // 2.
    EXPECT_EQ(Dialogs, 1);
    auto* Item = dynamic_cast<TQClass_QVC_MFrameStartElevation*>(Elevation->GetPropertyClassObject());
    ASSERT_NE(Item, nullptr);
    // 250.5 has an exact binary form, so comparing for equality is sound here.
    EXPECT_EQ(Item->StartElevation(), 250.5);
    EXPECT_TRUE(Layout->Graphic()->IsBadQVCGraph) << "the window took the change as a quick setting";
    // The page is looked up again because the panel may have been rebuilt after the change, and
    // the earlier pointer would then be stale.
    Page = LayoutPage(Handler);
    ASSERT_TRUE(Page && Page->SaveFrame);
    EXPECT_TRUE(Page->SaveFrame->BTSave->isEnabled());

    // Save: the window stores the quick settings in the layout file and confirms it
    QStringList Messages;
    // Collects the label texts of every dialog that the save brings up, so the confirmation is
    // found whichever dialog carries it.
    ExecModalHandler = [&](QDialog& D) {
        for (QLabel* L : D.findChildren<QLabel*>()) Messages << L->text();
        return int(mrOk);
    };
    Page->SaveFrame->BTSave->click();
    QCoreApplication::processEvents();
    ExecModalHandler = nullptr;
    // contains on a string list compares whole entries, so one label must show exactly this text.
    EXPECT_TRUE(Messages.contains(GetText(3661))) << Messages.join(QLatin1Char('|')).toStdString();
    // The flag set by the change is cleared again by the save, which completes the round from edit
    // to stored layout.
    EXPECT_FALSE(Layout->Graphic()->IsBadQVCGraph);
}

TEST_F(LayoutPagesMainWindowTest, ANodeOfTheObjectManagerIsTakenOnlyWithCtrl) {
    TGRF_MAIN* Window44 = StartQuickView();
    ASSERT_NE(Window44, nullptr);
    auto* Folder = dynamic_cast<TQClass_QVLayoutFolder*>(Window44->GetActGRFPage()->GRFWin->CurrentQVLayoutFolder);
    ASSERT_NE(Folder, nullptr);
    auto* Layout = dynamic_cast<TQClass_QVLayout*>(Folder->FolderObjects()->At(0));
    ASSERT_NE(Layout, nullptr);
    Layout->TreeViewUI_SelectNode();
    QCoreApplication::processEvents();
    TQFRM_QVLayout* Page = LayoutPage(*Window44->GraphicFrameHandler());
    ASSERT_NE(Page, nullptr);
    // Cleared by hand, so that the answers below depend only on the source of the drag and on the
    // Ctrl key.
    Page->DisabledListWork = false;
    // Selects another borehole than the one the quick view was started with, so a node of the
    // object manager is selected as the thing to drag.
    Borehole(2).TreeViewUI_SelectNode();
    QObject* Tree = Window->ActiveTree();
    ASSERT_NE(Tree, nullptr);
    // The second argument is the state of Ctrl: the same tree is refused with false and taken with
    // true.
    EXPECT_FALSE(Page->CanDropFrom(Tree, false));
    EXPECT_TRUE(Page->CanDropFrom(Tree, true));
    // Ctrl alone is not enough: the page's own object list is refused as a source even with the
    // key held.
    EXPECT_FALSE(Page->CanDropFrom(Page->ObjectsView, true)) << "only the program's tree views";
}

} // namespace
} // namespace quarvo::test
