// The keys and the wheel of the graphics window started from the real main window.
#include "editors/EditorTestSupport.h"

#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class GraphicsWindowCommandsMainTest : public EditorTest {};

TEST_F(GraphicsWindowCommandsMainTest, KeysAndTheWheelReachTheDockedWindow) {
    StartAt(Borehole(1), TMethodIdent::CWT_GrfMain);
    auto* Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    // A missing window ends the test here, before the pointer is used, and the failure prints the
    // texts of the dialogs shown meanwhile.
    ASSERT_NE(Graphic, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    Graphic->QuickView_Off(true);
    QCoreApplication::processEvents();
    TQGPaintForm* Surface = Graphic->GetActGRFPage()->GRFWin;
    // The counts below are relative to this one, but the indices 1 and 0 hold only if the window
    // starts with a single page.
    const int Pages = Graphic->GRFPages().Count();
    QTest::keyClick(Surface->viewport(), Qt::Key_N, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(Graphic->GRFPages().Count(), Pages + 1);
    EXPECT_EQ(Graphic->ActivePageIndex(), 1);
    // The new page is active now, so the key goes to its surface; from the last page, index 1,
    // Ctrl+Tab wraps round to 0.
    QTest::keyClick(Graphic->GetActGRFPage()->GRFWin->viewport(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Graphic->ActivePageIndex(), 0);
    // Surface still belongs to the first page; this step returns to the added page, so that
    // Ctrl+F4 closes that one.
    QTest::keyClick(Surface->viewport(), Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(Graphic->GetActGRFPage()->GRFWin->viewport(), Qt::Key_F4, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(Graphic->GRFPages().Count(), Pages);

    Surface = Graphic->GetActGRFPage()->GRFWin;
    QWidget* Port = Surface->viewport();
    const double Zoom = Surface->ZoomFactor;
    const QPointF Local(Port->width() / 2.0, Port->height() / 2.0);
    // An angle delta of 240 is two notches of 120 in one event.
    QWheelEvent Wheel(Local, Port->mapToGlobal(Local), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(Port, &Wheel);
    // Two notches still give a single factor of 1.2, capped at 64: 2.0 becomes 2.4, and 60 becomes
    // 64, not 72.
    EXPECT_DOUBLE_EQ(Surface->ZoomFactor, std::min(Zoom * 1.2, 64.0)) << "one zoom step for one message";
}

} // namespace
} // namespace quarvo::test
