// The window messages of the graphics window and its status bar: the panels each code fills or empties, codes
// without action, the property-frame message that arrives while one is handled, and the two-line panel text.
#include "GraphicsWindowTestSupport.h"

#include "document/TQ_GraphicDocumentParts.h"
#include "platform/Messages.h"

#include <QImage>
#include <QStatusBar>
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

} // namespace
} // namespace quarvo::test
