// A diagram inserted through the real main window: a single-object frame drawn with its tool, then the diagram tool
// enabled by the selected frame and a diagram drawn inside it, which lands in the frame's group as class 241 and
// shows on the surface.
#include "editors/EditorTestSupport.h"

#include "charts/element/TQClass_DrawQDChart.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicGroup.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class DiagramInsertMainTest : public EditorTest {
protected:
    TGRF_MAIN* OpenWindow() {
        StartGraphicsAt(Borehole(1));
        auto* Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
        if (!Graphic) return nullptr;
        QTest::keyClick(Graphic->GetActGRFPage()->GRFWin->viewport(), Qt::Key_N, Qt::ControlModifier);
        QCoreApplication::processEvents();
        return Graphic;
    }
    // A rectangle dragged from A to B with the tool of ATag.
    static void Drag(TGRF_MAIN* W, int ATag, const QPoint& A, const QPoint& B) {
        W->ToolButton(ATag)->click();
        TQGPaintForm* S = W->GetActGRFPage()->GRFWin;
        QWidget* Port = S->viewport();
        QTest::mousePress(Port, Qt::LeftButton, Qt::NoModifier, A);
        S->MouseTimerTick(); // the drag delay is over
        QTest::mouseMove(Port, (A + B) / 2);
        QTest::mouseMove(Port, B);
        QTest::mouseRelease(Port, Qt::LeftButton, Qt::NoModifier, B);
        QCoreApplication::processEvents();
    }
    static QImage Area(TQGPaintForm* S, const QRect& AArea) {
        S->viewport()->repaint();
        return S->viewport()->grab().toImage().copy(AArea);
    }
};

TEST_F(DiagramInsertMainTest, ADiagramDrawnInsideASingleObjectFrameLandsInItsGroup) {
    TGRF_MAIN* Graphic = OpenWindow();
    ASSERT_NE(Graphic, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    TQGPaintForm* S = Graphic->GetActGRFPage()->GRFWin;
    // Without a frame the diagram tool is off.
    Graphic->SetControlStatus();
    EXPECT_FALSE(Graphic->ToolButton(1072)->isEnabled());

    Drag(Graphic, 1061, QPoint(100, 100), QPoint(520, 460));
    ASSERT_EQ(S->Graphic()->GraphicObjects()->Count(), 1);
    TQClass_GraphicElementar* Frame = S->Graphic()->GraphicObjects()->ElementAt(0);
    ASSERT_EQ(Frame->GetBasic()->GetIdent(), TQL_OType::QLOT_SObjectFrame);
    Graphic->SetControlStatus();
    ASSERT_TRUE(Graphic->ToolButton(1072)->isEnabled()) << "the selected frame offers the diagram";

    const QRect Inside(QPoint(160, 160), QPoint(460, 400));
    const QImage Before = Area(S, Inside);
    Drag(Graphic, 1072, Inside.topLeft(), Inside.bottomRight());
    auto* Group = dynamic_cast<TQClass_GraphicGroup*>(Frame);
    ASSERT_NE(Group, nullptr);
    ASSERT_EQ(Group->GetGroupObjects()->Count(), 1);
    auto* Chart = dynamic_cast<TQClass_DrawQDChart*>(Group->GetGroupObjects()->ElementAt(0));
    ASSERT_NE(Chart, nullptr);
    EXPECT_EQ(Chart->GetBasic()->GetIdent(), TQL_OType::QLOT_DrawQDChart);
    EXPECT_EQ(Chart->GetUserClassName(), QStringLiteral("Measurement value graphic"));
    EXPECT_NE(Area(S, Inside), Before) << "the new diagram's frame lines and axis show";
}

} // namespace
} // namespace quarvo::test
