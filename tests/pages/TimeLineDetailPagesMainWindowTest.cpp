// The calculation, aggregation and regression pages of a time-line series in the graphics window of the real main
// window, on the time-line layout of tests/charts/ChartTimeLineLayout.h: "Calculate static values" enables the
// statistics controls and renews the series' graphic node (its point labels belong to measured values only), "Median"
// stores 6 and "Weeks" 9, and the window receives 203; on an aggregating series "Batch" stores 5, rebuilds the series'
// nodes and selects the aggregation's node again; the regression's protocol switch on a missing log folder shows the
// log-options node and marks the document changed (293) without a recalculation.
#include "charts/ChartTimeLineLayout.h"
#include "editors/EditorTestSupport.h"
#include "pages/MainWindowPages.h"

#include "base/QuarvoTexts.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "charts/timelines/TQClass_QDTimeLineRegression.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "pages/charts/TQFRM_QDTimeLineCalculation.h"
#include "pages/charts/TQFRM_QDTimeLineLines.h"
#include "pages/charts/TQFRM_QDTimeLineSerie.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "ui/controls/QuarvoEditControls.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

QList<TObject*> ChildObjects(TQ_Quarvo& AObject) {
    QList<TObject*> children;
    auto* node = static_cast<TQuarvoTreeNode*>(AObject.TreeViewUI_TreeNode());
    if (!node) return children;
    for (int i = 0; i < node->Count(); ++i) children << node->Items(i)->Data();
    return children;
}

class TimeLineDetailPagesMainWindowTest : public EditorTest {
protected:
    // The time-line layout in the graphics window with its chart shown in the property tree; the series' rows are
    // not stored with the layout and are written again as a loader writes them.
    void OpenTimeLineLayout() {
        Borehole(1).TreeViewUI_SelectNode();
        Window->TB_GraphClick();
        QCoreApplication::processEvents();
        Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
        ASSERT_NE(Graphic, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
        {
            TChartTimeLineLayout layout = BuildChartTimeLineLayout();
            layout.Layout->SaveToFile(FTempFolder.path() + QStringLiteral("/TimeLine.QLO"));
        }
        Graphic->LoadFile(FTempFolder.path() + QStringLiteral("/TimeLine.QLO"), true, false, true);
        QCoreApplication::processEvents();
        TGRF_Page* grfPage = Graphic->GetActGRFPage();
        ASSERT_NE(grfPage, nullptr);
        TAllElementsEnumerator all(grfPage->Graphic()->GraphicObjects());
        while (!Chart && all.MoveNext()) Chart = dynamic_cast<TQClass_DrawQDChart*>(all.GetCurrent());
        ASSERT_NE(Chart, nullptr);
        TQClass_QDTimeLineSeries* series = Chart->QDChartParams()->TimeLineDrawSeries()->Series();
        ASSERT_EQ(series->SerieCount(), 2);
        for (const TTimeLineRow& row : TimeLineLevel) {
            TQClass_Record* record = series->Serie(0)->Pictures()->AppendRecord();
            record->SetValueReal(0, EncodeDate(2024, 3, 1) + row.Day, 6);
            record->SetValueReal(1, row.Value, 6);
        }
        series->CalculateSummaryStatistic();
        Graphic->installEventFilter(&Codes);
        Graphic->Props_Show();
        grfPage->GRFWin->SetSelectionToThisElement(Chart);
        Graphic->CheckPropsElement();
        QCoreApplication::processEvents();
        Handler = Graphic->GraphicFrameHandler();
        ASSERT_NE(Handler, nullptr);
    }

    void TearDown() override {
        if (Graphic) Graphic->removeEventFilter(&Codes);
        EditorTest::TearDown();
    }

    template <class F> F* Select(TQ_Quarvo* AObject) {
        Handler->DoTVSelectNodeByObject(AObject);
        QCoreApplication::processEvents();
        return ShownPage<F>(*Graphic, AObject);
    }
    TQClass_QDTimeLineSerie& Level() const { return *Chart->QDChartParams()->TimeLineDrawSeries()->Series()->Serie(0); }

    TGRF_MAIN* Graphic = nullptr;
    TQuarvoFrameHandler* Handler = nullptr;
    TQClass_DrawQDChart* Chart = nullptr;
    TChangeCodes Codes;
};

TEST_F(TimeLineDetailPagesMainWindowTest, StatisticsEnableTheirControlsRenewTheGraphicNodeAndReachTheWindow) {
    OpenTimeLineLayout();
    if (HasFatalFailure()) return;
    TQClass_QDTimeLineGraphic& graphic = *Level().Graphic();
    Handler->DoTVSelectNodeByObject(graphic.PointLabel());
    QCoreApplication::processEvents();
    ASSERT_TRUE(ChildObjects(graphic).contains(static_cast<TObject*>(graphic.PointLabel())));

    TQClass_QDTimeLineCalculation& calculation = *Level().Calculation();
    auto* page = Select<TQFRM_QDTimeLineCalculation>(&calculation);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->DRStat->isEnabled());
    Codes.Codes.clear();
    page->RBStat->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(calculation.CalcType(), Ttlca_calc::tlca_CStatistic);
    EXPECT_TRUE(page->DRStat->isEnabled());
    EXPECT_TRUE(page->DRRel->isEnabled());
    EXPECT_TRUE(page->RBModeStart->isEnabled());
    // the point labels of measured values are gone from the graphic node, its other children are there
    const QList<TObject*> children = ChildObjects(graphic);
    EXPECT_FALSE(children.contains(static_cast<TObject*>(graphic.PointLabel())));
    EXPECT_TRUE(children.contains(static_cast<TObject*>(graphic.CurveSignOutLine())));

    page->DRStat->setCurrentIndex(page->DRStat->findText(GetText(10007)));
    page->DRRel->setCurrentIndex(page->DRRel->findText(GetText(4142)));
    QCoreApplication::processEvents();
    EXPECT_EQ(quint8(calculation.StatisticType()), 6);
    EXPECT_EQ(quint8(calculation.TimeRangeType()), 9);
    EXPECT_EQ(Codes.Codes, (QList<int>{203, 203, 203}));
    EXPECT_EQ(ShownPage<TQFRM_QDTimeLineCalculation>(*Graphic, &calculation), page);
}

TEST_F(TimeLineDetailPagesMainWindowTest, BatchRebuildsTheSeriesNodesAndSelectsTheAggregationAgain) {
    OpenTimeLineLayout();
    if (HasFatalFailure()) return;
    auto* seriePage = Select<TQFRM_QDTimeLineSerie>(&Level());
    ASSERT_NE(seriePage, nullptr);
    seriePage->RBAgg->click();
    QCoreApplication::processEvents();
    TQClass_QDTimeLineAggregation& aggregation = *Level().Aggregation();
    ASSERT_TRUE(ChildObjects(Level()).contains(static_cast<TObject*>(Level().Graphic())));

    auto* page = Select<TQFRM_QDTimeLineAggregation>(&aggregation);
    ASSERT_NE(page, nullptr);
    Codes.Codes.clear();
    page->DRStat->setCurrentIndex(page->DRStat->findText(GetText(5746)));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(quint8(aggregation.StatisticType()), 5);
    EXPECT_EQ(Codes.Codes, QList<int>{203});
    // with "Batch" the series shows its aggregation and stack settings only
    const QList<TObject*> children = ChildObjects(Level());
    EXPECT_TRUE(children.contains(static_cast<TObject*>(&aggregation)));
    EXPECT_FALSE(children.contains(static_cast<TObject*>(Level().Graphic())));
    EXPECT_EQ(Handler->FrameSelectedClass(), static_cast<TQ_Quarvo*>(&aggregation));
    EXPECT_NE(ShownPage<TQFRM_QDTimeLineAggregation>(*Graphic, &aggregation), nullptr);
}

TEST_F(TimeLineDetailPagesMainWindowTest, TheProtocolSwitchShowsTheLogOptionsAndMarksTheDocumentChanged) {
    OpenTimeLineLayout();
    if (HasFatalFailure()) return;
    auto* seriePage = Select<TQFRM_QDTimeLineSerie>(&Level());
    ASSERT_NE(seriePage, nullptr);
    seriePage->RBRegression->click();
    QCoreApplication::processEvents();
    TQClass_QDTimeLineRegression& regression = *Level().Regression();
    regression.RegressionLogOptions()->SetLogFolder(FTempFolder.path() + QStringLiteral("/missing"));
    auto* page = Select<TQFRM_QDTimeLineRegression>(&regression);
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(ChildObjects(regression).contains(static_cast<TObject*>(regression.RegressionLogOptions())));
    Codes.Codes.clear();
    page->CB_WriteLogFile->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(regression.UseDetailProtocol());
    EXPECT_TRUE(ChildObjects(regression).contains(static_cast<TObject*>(regression.RegressionLogOptions())));
    EXPECT_EQ(Codes.Codes, QList<int>{293});
}

} // namespace
} // namespace quarvo::test
