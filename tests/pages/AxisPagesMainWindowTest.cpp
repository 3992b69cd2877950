// The value-axis pages in the graphics window of the real main window, on the layout with B1's data-sequence column:
// the scaling node shows its page without the decimals of a series and with the automatic interval of the drawn
// "Cone" values; an empty interval typed in the pop-up is refused, Esc leaves everything and the window still
// receives 213; one axis per series makes the series' own scaling nodes appear in the tree.
#include "logs/DataSeqColumnFixture.h"
#include "logs/TestBoreholeColumnsFixture.h"
#include "pages/MainWindowPages.h"

#include "base/QuarvoTexts.h"
#include "pages/TFRMDLG_SondUserRange.h"
#include "pages/charts/TQFRM_ValueAxis.h"
#include "pages/charts/TQFRM_ValueAxisParams.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QFocusEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class AxisPagesMainWindowTest : public TConeColumnWindowTest {};

TEST_F(AxisPagesMainWindowTest, TheScalingNodeShowsTheConeIntervalRefusesAnEmptyOneAndEachSeriesGetsItsAxis) {
    ASSERT_NO_FATAL_FAILURE(OpenConeColumn());
    TGRF_MAIN* graphic = Graphic;
    TQuarvoFrameHandler* handler = Handler;
    TQClass_DrawDataSequence* column = Column;
    TQClass_ValueAxis& axis = *column->SOParams()->ParameterAchse();
    TQClass_ValueAxisParams& scaling = *axis.Skala();
    double coneFrom = 0;
    double coneTo = 0;
    column->GetDataSeqValueRange(coneFrom, coneTo);
    ASSERT_LT(coneFrom, coneTo) << "the drawn Cone values";
    TChangeCodes codes;
    graphic->installEventFilter(&codes);
    const auto removeFilter = qScopeGuard([&] { graphic->removeEventFilter(&codes); });

    handler->DoTVSelectNodeByObject(&scaling);
    QCoreApplication::processEvents();
    TQFRM_ValueAxisParams* page = ShownPage<TQFRM_ValueAxisParams>(*graphic, &scaling);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->PNKomma->isVisibleTo(page));
    EXPECT_FALSE(page->CBUserRange->isChecked());
    EXPECT_EQ(page->REUserXV->Value(), coneFrom);
    EXPECT_EQ(page->REUserXB->Value(), coneTo);
    EXPECT_EQ(scaling.UserVon(), coneFrom);
    EXPECT_EQ(scaling.UserBis(), coneTo);

    QStringList seen;
    bool stayedOpen = false;
    ExecModalHandler = [&](QDialog& ADialog) {
        if (auto* range = dynamic_cast<TFRMDLG_SondUserRange*>(&ADialog)) {
            range->show();
            seen << (range->focusWidget() ? range->focusWidget()->objectName() : QString());
            range->REVon->setText(QStringLiteral("5"));
            range->REBis->setText(QStringLiteral("5"));
            QTest::keyClick(range->REBis, Qt::Key_Return);
            stayedOpen = range->result() == mrNone && range->isVisible();
            QTest::keyClick(range->REBis, Qt::Key_Escape);
            range->hide();
            return range->result();
        }
        QStringList texts;
        for (QLabel* label : ADialog.findChildren<QLabel*>()) texts << label->text();
        seen << texts.join(QLatin1Char('|')).remove(QLatin1Char('\n'));
        return mrOk;
    };
    const auto removeHandler = qScopeGuard([] { ExecModalHandler = nullptr; });
    codes.Codes.clear();
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(page->REUserXB, &focus);
    // the queued entry handler, then the change it posts
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_EQ(seen.size(), 2) << seen.join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(seen[0], QStringLiteral("REBis"));
    EXPECT_TRUE(seen[1].contains(GetText(1222))) << seen[1].toStdString();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(codes.Codes, QList<int>{213});
    EXPECT_FALSE(scaling.UserRange());
    EXPECT_EQ(scaling.UserVon(), coneFrom);
    EXPECT_EQ(scaling.UserBis(), coneTo);

    // one axis per series: the series' own scaling appears below the series
    handler->DoTVSelectNodeByObject(&axis);
    QCoreApplication::processEvents();
    TQFRM_ValueAxis* axisPage = ShownPage<TQFRM_ValueAxis>(*graphic, &axis);
    ASSERT_NE(axisPage, nullptr);
    TQClass_DataSeqSerie& cone = *column->Series()->Serie(0);
    const auto showsOwnScaling = [&] {
        auto* node = static_cast<TQuarvoTreeNode*>(cone.TreeViewUI_TreeNode());
        if (!node) return false;
        for (int i = 0; i < node->Count(); ++i)
            if (node->Items(i)->Data() == cone.ParamAxisSerie()) return true;
        return false;
    };
    EXPECT_FALSE(showsOwnScaling());
    codes.Codes.clear();
    axisPage->RB2->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(axis.UseMasterSkala());
    EXPECT_TRUE(showsOwnScaling());
    EXPECT_TRUE(codes.Codes.contains(213));
}

} // namespace
} // namespace quarvo::test
