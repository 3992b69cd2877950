// The chart kind page in the graphics window of the real main window, on a layout holding the XY chart of
// tests/charts/ChartXYLayout.h: selecting the chart's node shows the page with "XY-diagram" checked; a press on the
// picture of "Triangle" stores the triangle and rebuilds only the series' nodes; a press on "Time series" rebuilds
// the chart-parameters node and selects the chart's node again; a press on a caption changes nothing; the window
// receives 203.
#include "charts/ChartXYLayout.h"
#include "editors/EditorTestSupport.h"
#include "pages/MainWindowPages.h"

#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "pages/charts/TQFRM_QDChart.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QScopeGuard>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class ChartPagesMainWindowTest : public EditorTest {};

int RowOf(TCTO_DiagrammTyp AKind) {
    for (int row = 0; row < int(ChartKindItems.size()); ++row)
        if (ChartKindItems[size_t(row)].Kind == AKind) return row;
    return -1;
}

void Press(TQFRM_QDChart& APage, TCTO_DiagrammTyp AKind, bool ACaption = false) {
    const QRect item = APage.ListView1->visualRect(APage.Model->index(RowOf(AKind)));
    const QPoint at =
        (ACaption ? TChartKindDelegate::CaptionRect(item) : TChartKindDelegate::PictureRect(item)).center();
    // the press chooses the kind, and a rebuild of the chart's nodes may free the page with its view on the spot
    const QPointer<QWidget> viewport = APage.ListView1->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, at);
    if (viewport) QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
}

TEST_F(ChartPagesMainWindowTest, APressOnAKindPictureStoresTheKindAndRebuildsTheNodesTheKindNeeds) {
    Borehole(1).TreeViewUI_SelectNode();
    Window->TB_GraphClick();
    QCoreApplication::processEvents();
    auto* graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    ASSERT_NE(graphic, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    {
        TChartXYLayout layout = BuildChartXYLayout();
        layout.Layout->SaveToFile(FTempFolder.path() + QStringLiteral("/XY.QLO"));
    }
    graphic->LoadFile(FTempFolder.path() + QStringLiteral("/XY.QLO"), true, false, true);
    QCoreApplication::processEvents();
    TGRF_Page* grfPage = graphic->GetActGRFPage();
    ASSERT_NE(grfPage, nullptr);
    TQClass_DrawQDChart* chart = nullptr;
    TAllElementsEnumerator all(grfPage->Graphic()->GraphicObjects());
    while (!chart && all.MoveNext()) chart = dynamic_cast<TQClass_DrawQDChart*>(all.GetCurrent());
    ASSERT_NE(chart, nullptr);
    TQClass_QDChartParams& params = *chart->QDChartParams();
    TQClass_QDChart& definition = *params.QDChart();
    ASSERT_EQ(definition.GetChartType(), TCTO_DiagrammTyp::gdtXY);
    TChangeCodes codes;
    graphic->installEventFilter(&codes);
    const auto removeFilter = qScopeGuard([&] { graphic->removeEventFilter(&codes); });

    graphic->Props_Show();
    grfPage->GRFWin->SetSelectionToThisElement(chart);
    graphic->CheckPropsElement();
    QCoreApplication::processEvents();
    TQuarvoFrameHandler* handler = graphic->GraphicFrameHandler();
    ASSERT_NE(handler, nullptr);
    handler->DoTVSelectNodeByObject(&definition);
    QCoreApplication::processEvents();
    TQFRM_QDChart* page = ShownPage<TQFRM_QDChart>(*graphic, &definition);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Model->Item(RowOf(TCTO_DiagrammTyp::gdtXY)).State, 1);
    EXPECT_EQ(page->Model->Item(RowOf(TCTO_DiagrammTyp::gdtXY)).Caption, QStringLiteral("XY-diagram"));

    // a caption changes nothing
    codes.Codes.clear();
    Press(*page, TCTO_DiagrammTyp::gdtTimeLine, true);
    EXPECT_EQ(definition.GetChartType(), TCTO_DiagrammTyp::gdtXY);
    EXPECT_TRUE(codes.Codes.isEmpty());

    // XY to triangle: the chart's node stays, the series get new nodes
    void* chartNode = definition.TreeViewUI_TreeNode();
    void* serieNode = params.DrawSeries()->Series()->Serie(0)->TreeViewUI_TreeNode();
    ASSERT_NE(chartNode, nullptr);
    ASSERT_NE(serieNode, nullptr);
    Press(*page, TCTO_DiagrammTyp::gdtTri);
    EXPECT_EQ(definition.GetChartType(), TCTO_DiagrammTyp::gdtTri);
    EXPECT_EQ(definition.TreeViewUI_TreeNode(), chartNode);
    EXPECT_NE(params.DrawSeries()->Series()->Serie(0)->TreeViewUI_TreeNode(), nullptr);
    EXPECT_NE(params.DrawSeries()->Series()->Serie(0)->TreeViewUI_TreeNode(), serieNode);
    EXPECT_TRUE(codes.Codes.contains(203));
    EXPECT_EQ(ShownPage<TQFRM_QDChart>(*graphic, &definition), page);
    EXPECT_EQ(page->Model->Item(RowOf(TCTO_DiagrammTyp::gdtTri)).State, 1);

    // triangle to time series: the parameters' nodes made anew, the chart's node selected again
    codes.Codes.clear();
    Press(*page, TCTO_DiagrammTyp::gdtTimeLine);
    QCoreApplication::processEvents();
    EXPECT_EQ(definition.GetChartType(), TCTO_DiagrammTyp::gdtTimeLine);
    EXPECT_NE(definition.TreeViewUI_TreeNode(), nullptr);
    EXPECT_NE(definition.TreeViewUI_TreeNode(), chartNode);
    EXPECT_EQ(handler->FrameSelectedClass(), static_cast<TQ_Quarvo*>(&definition));
    auto* paramsNode = static_cast<TQuarvoTreeNode*>(params.TreeViewUI_TreeNode());
    ASSERT_NE(paramsNode, nullptr);
    QList<TObject*> children;
    for (int i = 0; i < paramsNode->Count(); ++i) children << paramsNode->Items(i)->Data();
    EXPECT_TRUE(children.contains(static_cast<TObject*>(params.TimeLineDrawSeries()->Series())));
    EXPECT_FALSE(children.contains(static_cast<TObject*>(params.DrawSeries()->Series())));
    EXPECT_TRUE(codes.Codes.contains(203));
    TQFRM_QDChart* shown = ShownPage<TQFRM_QDChart>(*graphic, &definition);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Model->Item(RowOf(TCTO_DiagrammTyp::gdtTimeLine)).State, 1);
}

} // namespace
} // namespace quarvo::test
