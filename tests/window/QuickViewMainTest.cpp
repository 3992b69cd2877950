// The quick view of the graphics window started from the real main window: a quick-view configuration over a
// folder of three layout files shows their thumbnails, a double click shows a layout filled with the selected
// borehole, which the print button puts into the print preview, F10 leaves the quick view, a node of 101 objects asks
// before it is taken, and the main window's two buttons start the window in either mode. The property panel holds the
// tree of the quick-view layouts: selecting in that tree drives the page, and leaving the quick view gives the panel
// its own settings back.
#include "editors/EditorTestSupport.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "core/TQClass_StringList.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_QuickViewLayout.h"
#include "document/TQClass_QuickViewLayouts.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/ImagesMatch.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "window/Dlg_PrintPreview.h"
#include "window/QV_ThumbView.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class QuickViewMainTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        if (HasFatalFailure()) return;
        // three layouts, each a page with one single-object frame, in a folder the configuration names
        const QString Folder = FTempFolder.path() + QStringLiteral("/QuickLayouts");
        QDir().mkpath(Folder);
        for (int i = 1; i <= 3; ++i) {
            auto Layout = CreateRoot<TQClass_Graphic>();
            Layout->SetIsLayout(true);
            Layout->SetDescription(QStringLiteral("Sheet %1").arg(i));
            Layout->GraphicObjects()->AddClassToCollection<TQClass_SObjectFrame>()->SetElementPosition(100, 100, 800,
                                                                                                       1200);
            Layout->SaveToFile(Folder + QStringLiteral("/Sheet%1.QLO").arg(i));
        }
        auto Config = CreateRoot<TQClass_QVLayoutsConfig>();
        Config->LayoutLists()->FreeAll();
        Config->LayoutFolders()->FreeAll();
        Config->LayoutFolders()->AddString(Folder);
        Config->REGSave(QVLConfigRegOption::CRG_FullSave);
        ReplaceGlobalQVLayouts(nullptr);
    }
    void TearDown() override {
        ExecModalHandler = nullptr;
        EditorTest::TearDown();
    }
    TGRF_MAIN* Graphic() const {
        return qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    }
    // The main window's quick-view button on the first borehole: the window in the quick view.
    TGRF_MAIN* StartQuickView() {
        Borehole(1).TreeViewUI_SelectNode();
        Window->TB_QVClick();
        QCoreApplication::processEvents();
        return Graphic();
    }
    // Waits until the background loader has read every layout the view shows.
    static void WaitForThumbnails(TQV_ThumbView& AView) {
        QElapsedTimer Timer;
        Timer.start();
        const auto Loaded = [&] {
            for (int i = 0; i < AView.EntryCount(); ++i)
                if (auto* Layout = dynamic_cast<TQClass_QVLayout*>(AView.Entry(i));
                    Layout && !Layout->GGraphicCalculated)
                    return false;
            return true;
        };
        while (!Loaded() && Timer.elapsed() < 10000) {
            AView.viewport()->repaint();
            QTest::qWait(20);
        }
    }
};

TEST_F(QuickViewMainTest, TheQuickViewButtonShowsTheFoldersThumbnailsAndADoubleClickTheFilledLayout) {
    TGRF_MAIN* Window44 = StartQuickView();
    ASSERT_NE(Window44, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(Window44->QuickView_Visible());
    TQV_ThumbView& View = *Window44->ThumbView();
    ASSERT_TRUE(View.isVisibleTo(Window44));
    ASSERT_EQ(View.EntryCount(), 3);
    EXPECT_EQ(Window44->QVToolsLabel()->text(), GetText(3610));
    EXPECT_FALSE(Window44->QVToolsLabel()->font().bold());
    WaitForThumbnails(View);
    View.resize(800, 600);
    QCoreApplication::processEvents(); // the view lays its cells out anew
    const QImage Grab = View.grab().toImage();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Grab.pixelColor(i * 255 + 5, 100), QColor(206, 239, 255));
        EXPECT_EQ(Grab.pixelColor(i * 255 + 3, 100), QColor(Qt::black));
        // the white page of the layout's thumbnail in the middle of its content
        EXPECT_EQ(Grab.pixelColor(i * 255 + 127, 90), QColor(Qt::white));
    }
    EXPECT_TRUE(ImagesMatch(Grab, QStringLiteral("quickview-thumbs.png"), 24, 1.0));

    const QPoint Second = View.visualRect(View.model()->index(1, 0)).center();
    QTest::mouseDClick(View.viewport(), Qt::LeftButton, Qt::NoModifier, Second);
    QCoreApplication::processEvents();
    TQGPaintForm* Surface = Window44->GetActGRFPage()->GRFWin;
    TQClass_QVLayout* Shown = Window44->CurrentQVLayout();
    ASSERT_NE(Shown, nullptr);
    EXPECT_EQ(Surface->Graphic(), Shown->Graphic());
    EXPECT_TRUE(Window44->QVToolsBar()->isVisibleTo(Window44));
    EXPECT_TRUE(Window44->QVToolButton(915)->isEnabled()) << "the borehole can be printed";
    EXPECT_FALSE(View.isVisibleTo(Window44));
    TAllElementsEnumerator All(Shown->Graphic()->GraphicObjects());
    ASSERT_TRUE(All.MoveNext());
    auto* Frame = dynamic_cast<TQClass_SObjectFrame*>(All.GetCurrent());
    ASSERT_NE(Frame, nullptr);
    EXPECT_EQ(Frame->FrameParams()->LocationID(), Borehole(1).LOC_ID()) << "the frame shows the borehole";

    // the print button puts the filled layout into the print preview
    QStringList Previewed;
    ExecModalHandler = [&](QDialog& ADialog) {
        if (auto* Preview = qobject_cast<TDlgPrintPreview*>(&ADialog))
            for (int i = 0; i < Preview->PageManager().Count(); ++i) {
                const TPageInfo& P = Preview->PageManager().Page(i);
                Previewed << P.GeneratorName + QLatin1Char('/') + P.ConnectedTo;
            }
        return int(mrCancel);
    };
    Window44->QVToolButton(915)->click();
    ExecModalHandler = nullptr;
    EXPECT_EQ(Previewed, QStringList{Shown->Graphic()->Description() + QLatin1Char('/') + QStringLiteral("BH 1")});
    EXPECT_TRUE(Window44->QuickView_Visible());
    EXPECT_EQ(Surface->Graphic(), Shown->Graphic());

    // F10 leaves the quick view with an empty page
    QTest::keyClick(Surface->viewport(), Qt::Key_F10);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Window44->QuickView_Visible());
    EXPECT_EQ(Window44->GetActGRFPage()->GRFWin->CurrentQVLayout, nullptr);
    EXPECT_TRUE(Window44->StatusBar()->isVisibleTo(Window44));
}

// A node of more than 100 objects is taken only when the user confirms it; No keeps the borehole and the layout.
TEST_F(QuickViewMainTest, ANodeOfMoreThanAHundredObjectsAsksFirstAndNoKeepsWhatIsShown) {
    for (int i = 4; i <= 101; ++i) AddBorehole(QStringLiteral("BH %1").arg(i));
    TGRF_MAIN* Window44 = StartQuickView();
    ASSERT_NE(Window44, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    Window44->QuickView_ThumbsDblClick(0);
    QCoreApplication::processEvents();
    TQClass_QVLayout* Layout = Window44->CurrentQVLayout();
    ASSERT_NE(Layout, nullptr);
    TQClass_QQResultObjects& Objects = *GlobalQVLayouts->QOMObjects()->Objects();
    ASSERT_EQ(Objects.Count(), 1);

    QStringList Asked;
    ExecModalHandler = [&](QDialog& ADialog) {
        QString Text;
        for (const QLabel* Label : ADialog.findChildren<QLabel*>()) Text += Label->text();
        Asked << ADialog.windowTitle() + QLatin1Char('|') + Text;
        return int(mrNo);
    };
    Query().TreeViewUI_SelectNode();
    QCoreApplication::processEvents();
    ASSERT_EQ(Asked.size(), 1) << Asked.join(QStringLiteral("\n---\n")).toStdString();
    EXPECT_TRUE(Asked[0].startsWith(GetText(1732) + QLatin1Char('|'))) << Asked[0].toStdString();
    EXPECT_TRUE(Asked[0].contains(QStringLiteral("101"))) << Asked[0].toStdString();
    EXPECT_EQ(Window44->CurrentQVLayout(), Layout);
    ASSERT_EQ(Objects.Count(), 1) << "the borehole stays";
    EXPECT_NE(Objects.FindLocationObject(EditorProjectID, Borehole(1).LOC_ID()), nullptr);
    TAllElementsEnumerator All(Layout->Graphic()->GraphicObjects());
    ASSERT_TRUE(All.MoveNext());
    auto* Frame = dynamic_cast<TQClass_SObjectFrame*>(All.GetCurrent());
    ASSERT_NE(Frame, nullptr);
    EXPECT_EQ(Frame->FrameParams()->LocationID(), Borehole(1).LOC_ID());
}

// The panel shows the quick-view layouts with their header; a selection in the property tree reaches the page
// through the frames' message, full screen hides the panel and F10 shows it again before the mode ends; the tree's
// expansion is off in the quick view and follows the stored setting afterwards.
TEST_F(QuickViewMainTest, ThePropertyTreeOfTheLayoutsDrivesThePageAndLeavingRestoresThePanel) {
    UserRegWriteBool(GRFMainRegKey, QStringLiteral("Graphic"), QStringLiteral("CompactPropertyView"), false);
    TGRF_MAIN* Window44 = StartQuickView();
    ASSERT_NE(Window44, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(Window44->QuickView_Visible());
    TQuarvoFrameHandler& Handler = *Window44->GraphicFrameHandler();
    ASSERT_TRUE(Window44->Props_PageActive());
    EXPECT_EQ(Handler.PropertyObject(), GlobalQVLayouts) << "the panel shows the quick-view layouts";
    EXPECT_FALSE(Handler.AutoExpand());
    EXPECT_EQ(UserRegReadInteger(GRFMainRegKey, QStringLiteral("Graphic"), QStringLiteral("PropertyTreeViewWidth"), 0),
              260)
        << "the panel settings were written before the quick view started";
    EXPECT_EQ(Window44->findChild<QLabel*>(QStringLiteral("PNElementOptionsHeaderLB1"))->text(),
              GetText(3511) + QLatin1Char(':'));
    for (const char* Name : {"spd_PropCloser", "spd_PropExpand", "spd_PropUp", "spd_PropHome"})
        EXPECT_FALSE(Window44->findChild<QToolButton*>(QString::fromLatin1(Name))->isVisibleTo(Window44)) << Name;
    TQV_ThumbView& View = *Window44->ThumbView();
    ASSERT_EQ(View.EntryCount(), 3);
    auto* Folder = dynamic_cast<TQClass_QVLayoutFolder*>(Window44->GetActGRFPage()->GRFWin->CurrentQVLayoutFolder);
    ASSERT_NE(Folder, nullptr);
    EXPECT_TRUE(Window44->CaptionText().contains(Folder->GetUserClassName())) << Window44->CaptionText().toStdString();
    auto* Layout = dynamic_cast<TQClass_QVLayout*>(View.Entry(2));
    ASSERT_NE(Layout, nullptr);

    // the user selects the layout in the tree: the frames report it and the page shows it, once
    Layout->TreeViewUI_SelectNode();
    QCoreApplication::processEvents();
    ASSERT_EQ(Window44->CurrentQVLayout(), Layout);
    EXPECT_EQ(Window44->GetActGRFPage()->Graphic(), Layout->Graphic());
    EXPECT_FALSE(View.isVisibleTo(Window44));
    EXPECT_EQ(Handler.FrameSelectedClass(), Layout);
    // back to the folder in the tree: its thumbnails again
    Folder->TreeViewUI_SelectNode();
    QCoreApplication::processEvents();
    EXPECT_EQ(Window44->CurrentQVLayout(), nullptr);
    EXPECT_TRUE(View.isVisibleTo(Window44));

    // full screen, then F10: the panel comes back before the quick view ends
    Window44->QuickView_ExecuteCommand(914);
    EXPECT_FALSE(Window44->PropertiesPanel()->isVisible());
    EXPECT_TRUE(Window44->QVToolButton(914)->isChecked());
    QTest::keyClick(Window44->GetActGRFPage()->GRFWin->viewport(), Qt::Key_F10);
    QCoreApplication::processEvents();
    ASSERT_FALSE(Window44->QuickView_Visible());
    EXPECT_TRUE(Window44->Props_PageActive());
    EXPECT_TRUE(Handler.AutoExpand()) << "the stored setting is not compact";
    EXPECT_EQ(Handler.PropertyObject(), Window44->GetActGRFPage()->Graphic()) << "the panel shows the document";
    EXPECT_EQ(Window44->findChild<QLabel*>(QStringLiteral("PNElementOptionsHeaderLB1"))->text(),
              GetText(1098) + QLatin1Char(':'));
    for (const char* Name : {"spd_PropCloser", "spd_PropExpand", "spd_PropUp", "spd_PropHome"})
        EXPECT_TRUE(Window44->findChild<QToolButton*>(QString::fromLatin1(Name))->isVisibleTo(Window44)) << Name;
}

// The layout page's "Print preview" button and the "Print" entry of the tool bar's overflow menu, clicked, put the
// filled layout into the print preview.
TEST_F(QuickViewMainTest, ThePagesPrintPreviewButtonAndTheBarsOverflowMenuOpenThePreview) {
    TGRF_MAIN* Window44 = StartQuickView();
    ASSERT_NE(Window44, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    TQV_ThumbView& View = *Window44->ThumbView();
    WaitForThumbnails(View);
    QTest::mouseDClick(View.viewport(), Qt::LeftButton, Qt::NoModifier,
                       View.visualRect(View.model()->index(0, 0)).center());
    QCoreApplication::processEvents();
    TQClass_QVLayout* Layout = Window44->CurrentQVLayout();
    ASSERT_NE(Layout, nullptr);
    const QStringList Expected = {Layout->Graphic()->Description() + QStringLiteral("/BH 1")};
    QStringList Previewed;
    ExecModalHandler = [&](QDialog& ADialog) {
        if (auto* Preview = qobject_cast<TDlgPrintPreview*>(&ADialog))
            for (int i = 0; i < Preview->PageManager().Count(); ++i) {
                const TPageInfo& P = Preview->PageManager().Page(i);
                Previewed << P.GeneratorName + QLatin1Char('/') + P.ConnectedTo;
            }
        return int(mrCancel);
    };

    auto* PrintPreview = Window44->findChild<QAbstractButton*>(QStringLiteral("Btn_PrintPreview"));
    ASSERT_NE(PrintPreview, nullptr);
    ASSERT_TRUE(PrintPreview->isVisible());
    ASSERT_TRUE(PrintPreview->isEnabled());
    QTest::mouseClick(PrintPreview, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(Previewed, Expected);

    // the window is too narrow for the whole bar: "Print" sits behind the overflow button, whose menu lists it
    Previewed.clear();
    QToolButton* Print = Window44->QVToolButton(915);
    ASSERT_NE(Print, nullptr);
    ASSERT_FALSE(Print->isVisible()) << "the bar is wide enough for the print button";
    auto* Overflow = Window44->QVToolsBar()->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_NE(Overflow, nullptr);
    ASSERT_TRUE(Overflow->isVisible());
    QStringList Entries;
    QTimer::singleShot(0, [&] {
        auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!Menu) return;
        ::QAction* PrintEntry = nullptr;
        for (::QAction* A : Menu->actions()) {
            Entries << A->text();
            if (A->text() == GetText(1704)) PrintEntry = A;
        }
        if (PrintEntry)
            QTest::mouseClick(Menu, Qt::LeftButton, Qt::NoModifier, Menu->actionGeometry(PrintEntry).center());
        else
            Menu->close();
    });
    QTest::mouseClick(Overflow, Qt::LeftButton);
    QCoreApplication::processEvents();
    ExecModalHandler = nullptr;
    EXPECT_TRUE(Entries.contains(GetText(1704))) << Entries.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Previewed, Expected);
}

TEST_F(QuickViewMainTest, TheCommandStartsInTheQuickViewAndTheGraphicsButtonInTheEditingLayout) {
    StartAt(Borehole(2), TMethodIdent::CWT_GrfMain);
    TGRF_MAIN* Window44 = Graphic();
    ASSERT_NE(Window44, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Window44->QuickView_Visible());
    EXPECT_EQ(Window44->GetHelpID(), 149);
    Window->TB_GraphClick();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Window44->QuickView_Visible());
    EXPECT_EQ(Window44->GetHelpID(), 33);
    Window->TB_QVClick();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Window44->QuickView_Visible());
}

// Asked before its database closes, the quick view lets go of the objects it shows from it and lets the database go.
TEST_F(QuickViewMainTest, AClosingDatabaseTakesItsObjectsOutOfTheQuickView) {
    TGRF_MAIN* Window44 = StartQuickView();
    ASSERT_NE(Window44, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    Window44->QuickView_ThumbsDblClick(0);
    QCoreApplication::processEvents();
    ASSERT_NE(Window44->CurrentQVLayout(), nullptr);
    TQClass_QQResultObjects& Objects = *GlobalQVLayouts->QOMObjects()->Objects();
    ASSERT_EQ(Objects.Count(), 1);
    EXPECT_TRUE(Window44->ADCCanDatabaseClose(QStringLiteral("Site")));
    EXPECT_EQ(Objects.Count(), 0);
    EXPECT_EQ(GlobalQVLayouts->QOMNode, nullptr);
    EXPECT_TRUE(Window44->QuickView_Visible());
}

} // namespace
} // namespace quarvo::test
