// The window messages of the graphics window and its status bar: the panels each code fills or empties, codes
// without action, the property-frame message that arrives while one is handled, and the two-line panel text.
#include "GraphicsWindowTestSupport.h"

#include "document/TQClass_MObjectFrame.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "platform/Messages.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QImage>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class GraphicsWindowMessagesTest : public GraphicsWindowTest {
protected:
    void SetUp() override {
        GraphicsWindowTest::SetUp();
        Window->show();
        Window->LoadFile(WriteLayout(QStringLiteral("Sheet.QLO"), QStringLiteral("Borehole sheet")), false, true,
                         false);
        QCoreApplication::processEvents();
    }
    TQGPaintForm& Surface() const { return *Window->GetActGRFPage()->GRFWin; }
    void Graphic(WPARAM ACode, LPARAM AArgument) {
        SendMessage(Window.get(), RegisterWindowMessage(QStringLiteral("Quarvo-MQG")), ACode, AArgument);
    }
    void Property(WPARAM ACode, LPARAM AArgument) {
        SendMessage(Window.get(), RegisterWindowMessage(QStringLiteral("Quarvo-QClassPropertyChange")), ACode,
                    AArgument);
    }
    QStringList Panels() const {
        QStringList Texts;
        for (int i = 0; i < 5; ++i) Texts << Window->StatusPanelText(i);
        return Texts;
    }
};

TEST_F(GraphicsWindowMessagesTest, CoordinateCodesFillAndEmptyThePanels) {
    const QStringList Filled{QString(), Surface().GetStatusPanelPosText(), Surface().GetStatusPanelSizeText(),
                             Surface().GetStatusPanelFixText()};
    ASSERT_FALSE(Filled[1].isEmpty());
    for (const LPARAM Argument : {0, 4}) {
        Graphic(3, 1);
        EXPECT_EQ(Panels().mid(1, 3), Filled.mid(1, 3));
        Graphic(3, Argument);
        EXPECT_EQ(Panels().mid(1, 3), QStringList(3)) << "argument " << Argument;
    }
    // code 5: a blank and the active layer's name
    const TQClass_GraphicLayers* Layers = Surface().Graphic()->GraphicLayers();
    Window->SetStatusPanelText(4, QString());
    Graphic(5, 0);
    EXPECT_EQ(Window->StatusPanelText(4), QLatin1Char(' ') + Layers->Layers()->NameByNumber(Layers->ActLayer()));

    // 8, 30 and an unknown code change nothing
    Graphic(3, 1);
    Window->ToolButton(1055)->click();
    const QStringList Before = Panels();
    for (const WPARAM Code : {8, 30, 99}) Graphic(Code, 1);
    EXPECT_EQ(Panels(), Before);
    EXPECT_TRUE(Window->ToolButton(1055)->isChecked());
    // 2 ends the drawing tool
    Graphic(2, 0);
    EXPECT_TRUE(Window->ToolButton(1051)->isChecked());
    EXPECT_EQ(Surface().QLObjType, TQL_OType::QLOT_Null);
}

TEST_F(GraphicsWindowMessagesTest, ThePaintNoticeDoesNotRepaint) {
    int Paints = 0;
    struct Counter : QObject {
        int* Count;
        bool eventFilter(QObject*, QEvent* E) override {
            if (E->type() == QEvent::Paint) ++*Count;
            return false;
        }
    } Filter;
    Filter.Count = &Paints;
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    Surface().viewport()->installEventFilter(&Filter);
    PostMessage(Window.get(), RegisterWindowMessage(QStringLiteral("Quarvo-MQG")), paint_form_codes::StateChanged,
                paint_form_codes::ReasonPainted);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(Paints, 0);
    Surface().viewport()->removeEventFilter(&Filter);
}

TEST_F(GraphicsWindowMessagesTest, APropertyMessageWhileOneIsHandledIsDropped) {
    Surface().Graphic()->SetDescription(QStringLiteral("Renamed"));
    Window->PropChangeInWork = true;
    Property(100, 295);
    EXPECT_FALSE(Window->CaptionText().contains(QStringLiteral("Renamed")));
    Window->PropChangeInWork = false;
    Property(100, 294);
    EXPECT_FALSE(Window->CaptionText().contains(QStringLiteral("Renamed"))) << "only 295 refreshes the captions";
    Property(100, 295);
    EXPECT_TRUE(Window->CaptionText().startsWith(QStringLiteral("  Renamed    (")));
    EXPECT_FALSE(Window->PropChangeInWork);
}

TEST_F(GraphicsWindowMessagesTest, APanelTextWithATabIsDrawnOnTwoLines) {
    Window->SetStatusPanelText(1, QStringLiteral("a\tb"));
    QWidget* Panel = Window->StatusBar()->findChild<QWidget*>(QStringLiteral("StatusPanel1"));
    ASSERT_NE(Panel, nullptr);
    const QImage Image = Panel->grab().toImage();
    // the rows holding dark text pixels, gathered into lines (a gap of three rows parts them); "a" and "b" end
    // on their lines' base lines
    QList<int> BandEnds;
    const QRect Inside = Panel->contentsRect().adjusted(1, 1, -1, -1);
    int LastDark = -100;
    for (int y = Inside.top(); y <= Inside.bottom(); ++y) {
        bool Dark = false;
        for (int x = Inside.left(); x < Inside.center().x() && !Dark; ++x) Dark = qGray(Image.pixel(x, y)) < 100;
        if (!Dark) continue;
        if (y - LastDark > 3 || BandEnds.isEmpty())
            BandEnds << y;
        else
            BandEnds.last() = y;
        LastDark = y;
    }
    ASSERT_EQ(BandEnds.size(), 2) << "two lines of text";
    const int Height = QFontMetrics(Panel->font()).height();
    EXPECT_NEAR(BandEnds[1] - BandEnds[0], Height, 1);
}

// The coordinate panels after a projection switch follow the first panel: a text without a tab (a named selection)
// or with a second line fills them; an empty text or one that ends in its tab empties them.
TEST_F(GraphicsWindowMessagesTest, TheCoordinateRefreshFollowsTheFirstPanelsText) {
    const QStringList Filled{Surface().GetStatusPanelPosText(), Surface().GetStatusPanelSizeText(),
                             Surface().GetStatusPanelFixText()};
    struct Row {
        const char* Text;
        bool Fills;
    };
    const Row Rows[] = {{"", false}, {"Line", true}, {"Line\t", false}, {"Line\tsecond", true}};
    for (const Row& R : Rows) {
        Graphic(3, R.Fills ? 0 : 1);
        Window->SetStatusPanelText(0, QString::fromLatin1(R.Text));
        Window->RefreshStatusCoords();
        QCoreApplication::processEvents();
        EXPECT_EQ(Panels().mid(1, 3), R.Fills ? Filled : QStringList(3)) << '"' << R.Text << '"';
    }
    // the projection command refreshes them the same way
    Graphic(3, 1);
    Window->SetStatusPanelText(0, QString());
    Window->ExecuteCommand(214);
    QCoreApplication::processEvents();
    ASSERT_TRUE(Window->StatusPanelText(0).isEmpty());
    EXPECT_EQ(Panels().mid(1, 3), QStringList(3));
}

// A click on another tab shows that page's selection in the first panel, not the one of the page left.
TEST_F(GraphicsWindowMessagesTest, AnotherPageShowsItsOwnSelectionInTheFirstPanel) {
    // as the first show leaves it: every page reports to the window
    Window->SetStartWithQV(false);
    Window->InitAfterShow();
    ASSERT_EQ(Window->PageCt()->count(), 2);
    Window->ExecuteCommand(113);
    QCoreApplication::processEvents();
    const QString Selected = Window->StatusPanelText(0);
    TQClass_Graphic& First = *Window->GRFPages().Page(0)->Graphic();
    ASSERT_NE(First.CurrentElementName, Selected);
    QTabBar* Tabs = Window->PageCt()->tabBar();
    QTest::mouseClick(Tabs, Qt::LeftButton, {}, Tabs->tabRect(0).center());
    QCoreApplication::processEvents();
    ASSERT_EQ(Window->ActivePageIndex(), 0);
    EXPECT_EQ(Window->StatusPanelText(0), First.CurrentElementName);
}

// A frame converted to the other kind leaves the property panel bound to what is selected now, not to the frame that
// was replaced.
TEST_F(GraphicsWindowMessagesTest, AConvertedFrameIsNotLeftInThePropertyPanel) {
    TQClass_Graphic& Doc = *Surface().Graphic();
    auto* Frame = Doc.GraphicObjects()->AddClassToCollection<TQClass_SObjectFrame>();
    Frame->SetElementPosition(500, 1800, 1000, 1000);
    Doc.Q4_SelectedElement = Frame;
    Window->Props_Show();
    TQuarvoFrameHandler& Panel = *Window->GraphicFrameHandler();
    ASSERT_EQ(Panel.PropertyObject(), Frame);
    Surface().FRightElement = TQGPaintForm::IdentityOf(Frame);
    ExecModalHandler = [](QDialog&) { return int(mrYes); };
    const auto Reset = qScopeGuard([] { ExecModalHandler = nullptr; });
    Graphic(24, 0);
    TQClass_GraphicElementar* Replaced = Doc.GraphicObjects()->ElementAt(Doc.GraphicObjects()->Count() - 1);
    ASSERT_TRUE(dynamic_cast<TQClass_MObjectFrame*>(Replaced));
    const TQ_Quarvo* Expected =
        Doc.Q4_SelectedElement ? static_cast<TQ_Quarvo*>(Doc.Q4_SelectedElement) : static_cast<TQ_Quarvo*>(&Doc);
    EXPECT_EQ(Panel.PropertyObject(), Expected);
}

} // namespace
} // namespace quarvo::test
