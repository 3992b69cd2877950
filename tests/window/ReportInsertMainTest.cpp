// A report table inserted through the real main window: a single-object frame drawn with its tool, then the report
// tool drawn inside it, which places the program's report element (class 250) in the frame's group; its property
// tree opens on the report's columns.
#include "editors/EditorTestSupport.h"

#include "core/TQ_ClassRegistry.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicGroup.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "elements/TQClass_ReportCols.h"
#include "reports/TQClass_DrawReport.h"
#include "reports/TQClass_Report.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class ReportInsertMainTest : public EditorTest {
protected:
    TGRF_MAIN* OpenWindow() {
        StartGraphicsAt(Borehole(1));
        auto* graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
        if (!graphic) return nullptr;
        QTest::keyClick(graphic->GetActGRFPage()->GRFWin->viewport(), Qt::Key_N, Qt::ControlModifier);
        QCoreApplication::processEvents();
        return graphic;
    }
    // A rectangle dragged from A to B with the tool of ATag.
    static void Drag(TGRF_MAIN* AWindow, int ATag, const QPoint& A, const QPoint& B) {
        AWindow->ToolButton(ATag)->click();
        TQGPaintForm* surface = AWindow->GetActGRFPage()->GRFWin;
        QWidget* port = surface->viewport();
        QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, A);
        surface->MouseTimerTick(); // the drag delay is over
        QTest::mouseMove(port, (A + B) / 2);
        QTest::mouseMove(port, B);
        QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, B);
        QCoreApplication::processEvents();
    }
};

TEST_F(ReportInsertMainTest, TheReportToolPlacesAReportElementInTheFrame) {
    TGRF_MAIN* graphic = OpenWindow();
    ASSERT_NE(graphic, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    TQGPaintForm* surface = graphic->GetActGRFPage()->GRFWin;
    Drag(graphic, 1061, QPoint(100, 100), QPoint(520, 460));
    ASSERT_EQ(surface->Graphic()->GraphicObjects()->Count(), 1);
    auto* frame = dynamic_cast<TQClass_GraphicGroup*>(surface->Graphic()->GraphicObjects()->ElementAt(0));
    ASSERT_NE(frame, nullptr);
    graphic->SetControlStatus();
    ASSERT_TRUE(graphic->ToolButton(1063)->isEnabled()) << "the selected frame offers the report";

    Drag(graphic, 1063, QPoint(160, 160), QPoint(460, 400));
    ASSERT_EQ(frame->GetGroupObjects()->Count(), 1);
    auto* report = dynamic_cast<TQClass_DrawReport*>(frame->GetGroupObjects()->ElementAt(0));
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->ClassType(), GetQuarvoClass(250));
    EXPECT_EQ(report->GetBasic()->GetIdent(), TQL_OType::QLOT_DrawReport);
    EXPECT_EQ(report->GetUserClassName(), QStringLiteral("Report"));
    EXPECT_EQ(report->TreeViewUI_DefaultClass(), static_cast<TQ_Quarvo*>(report->Report()->GetReportCols()));
}

} // namespace
} // namespace quarvo::test
