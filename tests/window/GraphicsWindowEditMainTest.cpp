// Drawing and undoing in the graphics window started from the real main window: a rectangle drawn with the mouse,
// its position in the status bar, Ctrl+Z and Ctrl+Shift+Z seen in the pixels of the surface; the Dutch keys of undo
// and redo.
#include "editors/EditorTestSupport.h"

#include "base/QuarvoLanguages.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QKeyEvent>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class GraphicsWindowEditMainTest : public EditorTest {
protected:
    // The graphics window with a new empty page in front.
    TGRF_MAIN* OpenWindow() {
        StartGraphicsAt(Borehole(1));
        auto* Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
        if (!Graphic) return nullptr;
        QTest::keyClick(Graphic->GetActGRFPage()->GRFWin->viewport(), Qt::Key_N, Qt::ControlModifier);
        QCoreApplication::processEvents();
        return Graphic;
    }
    // The surface's pixels in the rectangle's area.
    static QImage Area(TQGPaintForm* S, const QRect& AArea) {
        S->viewport()->repaint();
        return S->viewport()->grab().toImage().copy(AArea);
    }
    // A rectangle from A to B with the rectangle tool; the pointer tool afterwards.
    static void DrawRectangle(TGRF_MAIN* W, const QPoint& A, const QPoint& B) {
        W->ToolButton(1055)->click();
        TQGPaintForm* S = W->GetActGRFPage()->GRFWin;
        QWidget* Port = S->viewport();
        QTest::mousePress(Port, Qt::LeftButton, Qt::NoModifier, A);
        S->MouseTimerTick(); // the drag delay is over
        QTest::mouseMove(Port, (A + B) / 2);
        QTest::mouseMove(Port, B);
        QTest::mouseRelease(Port, Qt::LeftButton, Qt::NoModifier, B);
        QCoreApplication::processEvents();
    }
};

TEST_F(GraphicsWindowEditMainTest, ARectangleDrawnWithTheMouseGoesWithUndoAndComesBackWithRedo) {
    TGRF_MAIN* Graphic = OpenWindow();
    ASSERT_NE(Graphic, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    TQGPaintForm* S = Graphic->GetActGRFPage()->GRFWin;
    const QPoint A(200, 150), B(320, 260);
    const QRect Around = QRect(A, B).adjusted(-4, -4, 4, 4);
    const QImage Background = Area(S, Around);

    DrawRectangle(Graphic, A, B);
    ASSERT_EQ(S->Graphic()->GraphicObjects()->Count(), 1);
    const QImage Drawn = Area(S, Around);
    EXPECT_NE(Drawn, Background) << "the rectangle's outline and marks";
    EXPECT_FALSE(Graphic->StatusPanelText(1).trimmed().isEmpty()) << "its position in panel 1";

    QTest::keyClick(S->viewport(), Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    S = Graphic->GetActGRFPage()->GRFWin;
    EXPECT_EQ(S->Graphic()->GraphicObjects()->Count(), 0);
    EXPECT_EQ(Area(S, Around), Background) << "undo removed it";

    QTest::keyClick(S->viewport(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(S->Graphic()->GraphicObjects()->Count(), 1);
    EXPECT_NE(Area(S, Around), Background) << "redo brought it back";
}

TEST_F(GraphicsWindowEditMainTest, DutchKeysUndoWithZAndRedoWithY) {
    TGRF_MAIN* Graphic = OpenWindow();
    ASSERT_NE(Graphic, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    DrawRectangle(Graphic, QPoint(200, 150), QPoint(320, 260));
    TQGPaintForm* S = Graphic->GetActGRFPage()->GRFWin;
    ASSERT_EQ(S->Graphic()->GraphicObjects()->Count(), 1);
    const auto Key = [&](int AKey, Qt::KeyboardModifiers AMods) {
        QKeyEvent Event(QEvent::KeyPress, AKey, AMods);
        return Graphic->FormKeyDown(&Event);
    };
    CurrentUILanguage = TResourceLanguage::gstr_dutch;
    EXPECT_TRUE(Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier)) << "Ctrl+Shift+Z undoes in Dutch";
    EXPECT_EQ(S->Graphic()->GraphicObjects()->Count(), 0);
    EXPECT_TRUE(Key(Qt::Key_Y, Qt::ControlModifier));
    EXPECT_EQ(S->Graphic()->GraphicObjects()->Count(), 1);
    EXPECT_TRUE(Key(Qt::Key_Z, Qt::ControlModifier));
    EXPECT_EQ(S->Graphic()->GraphicObjects()->Count(), 0);
    EXPECT_TRUE(Graphic->MenuItemEnabled(106));
    EXPECT_FALSE(Graphic->MenuItemEnabled(105));
    CurrentUILanguage = TResourceLanguage::gstr_english;
}

} // namespace
} // namespace quarvo::test
