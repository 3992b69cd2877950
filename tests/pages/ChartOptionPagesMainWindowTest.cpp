// The grain-size chart pages in the graphics window of the real main window, on a layout holding the grain-size
// chart of tests/charts/ChartGrainLayout.h and a time-line chart: the grain chart's data-source node shows the
// grain-size data-source page, the time-line chart's series keep their own; "Distribution curve" stores the curve
// kind, the window receives 203 and draws the chart anew.
#include "charts/ChartGrainLayout.h"
#include "document/DocumentTestClasses.h"
#include "editors/EditorTestSupport.h"
#include "pages/MainWindowPages.h"

#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/grain/TQ_QDChartGrain.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "pages/charts/TQFRM_QDChartDataSource.h"
#include "pages/charts/TQFRM_QDChartGrainPages.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/frames/TQuarvoFrameClasses.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class ChartOptionPagesMainWindowTest : public EditorTest {};

// Counts the paint events of the watched widgets.
class TPaintCounter : public QObject {
public:
    int Count = 0;
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        // Paints are counted before the widget handles them. The base class result is passed on,
        // so the event still reaches the widget; returning true here would stop the painting
        // itself.
        if (Event->type() == QEvent::Paint) ++Count;
        return QObject::eventFilter(Watched, Event);
    }
};

TEST_F(ChartOptionPagesMainWindowTest, TheGrainChartShowsItsDataSourcePageAndADistributionCurveRedrawsIt) {
    Borehole(1).TreeViewUI_SelectNode();
    Window->TB_GraphClick();
    QCoreApplication::processEvents();
    auto* graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    ASSERT_NE(graphic, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    {
        // Both charts go into one file, so the window holds them side by side. The built objects
        // end with the block, and the loaded ones are found below by their chart type.
        TChartGrainLayout layout = BuildChartGrainLayout();
        auto* time = AddTestChild<TQClass_DrawQDChart>(layout.Layout->GraphicObjects());
        time->SetBasicProperties(50, 820, 900, 150, 1);
        time->QDChart()->SetChartType(TCTO_DiagrammTyp::gdtTimeLine);
        time->QDChartParams()->TimeLineDrawSeries()->Series()->AddClassToCollection<TQClass_QDTimeLineSerie>();
        layout.Layout->SaveToFile(FTempFolder.path() + QStringLiteral("/Grain.QLO"));
    }
    graphic->LoadFile(FTempFolder.path() + QStringLiteral("/Grain.QLO"), true, false, true);
    QCoreApplication::processEvents();
    TGRF_Page* grfPage = graphic->GetActGRFPage();
    ASSERT_NE(grfPage, nullptr);
    TQClass_DrawQDChart* grain = nullptr;
    TQClass_DrawQDChart* time = nullptr;
    // The whole list is walked here and not just up to the first hit. A grain-size chart is put
    // into grain, a chart of another type into time, so with one of each both pointers are filled
    // whatever their order.
    TAllElementsEnumerator all(grfPage->Graphic()->GraphicObjects());
    while (all.MoveNext())
        if (auto* chart = dynamic_cast<TQClass_DrawQDChart*>(all.GetCurrent()))
            (chart->QDChart()->GetChartType() == TCTO_DiagrammTyp::gdtGrain ? grain : time) = chart;
    ASSERT_NE(grain, nullptr);
    ASSERT_NE(time, nullptr);
    TChangeCodes codes;
    graphic->installEventFilter(&codes);
    // An ASSERT may leave the test at many places below. The guard removes the filter on those
    // ways too, and since it is declared after codes it runs before codes is destroyed.
    const auto removeFilter = qScopeGuard([&] { graphic->removeEventFilter(&codes); });

    graphic->Props_Show();
    grfPage->GRFWin->SetSelectionToThisElement(grain);
    graphic->CheckPropsElement();
    QCoreApplication::processEvents();
    TQuarvoFrameHandler* handler = graphic->GraphicFrameHandler();
    ASSERT_NE(handler, nullptr);
    TQClass_QDChartDataSource* source = grain->QDChartParams()->DrawSeries()->Series()->Serie(0)->DataSource();
    handler->DoTVSelectNodeByObject(source);
    QCoreApplication::processEvents();
    EXPECT_NE(ShownPage<TQFRM_QDChartDataSourceGrain>(*graphic, source), nullptr);

    TQClass_QDChartGrain& kind = *grain->QDChart()->GrainChart();
    // Precondition for the click below: if the chart already drew the distribution, the button
    // would be checked and clicking it would change nothing.
    ASSERT_TRUE(kind.DrawSum());
    handler->DoTVSelectNodeByObject(&kind);
    QCoreApplication::processEvents();
    TQFRM_QDChartGrain* page = ShownPage<TQFRM_QDChartGrain>(*graphic, &kind);
    ASSERT_NE(page, nullptr);
    TPaintCounter paints;
    grfPage->GRFWin->installEventFilter(&paints);
    // The drawing may happen in a child widget and not in the window itself, so the children are
    // watched as well.
    for (QWidget* child : grfPage->GRFWin->findChildren<QWidget*>()) child->installEventFilter(&paints);
    // Paints still waiting from the selection are run first and the counter is then set to zero.
    // What is counted afterwards comes after the click.
    QCoreApplication::processEvents();
    paints.Count = 0;
    codes.Codes.clear();
    page->rbt_Verteilung->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(kind.DrawSum());
    EXPECT_EQ(codes.Codes, QList<int>{203});
    // Only "more than none" can be asked, because Qt may merge several update requests into one
    // paint event.
    EXPECT_GT(paints.Count, 0); // the chart drawn anew

    // the time-line chart's series keep their own page
    grfPage->GRFWin->SetSelectionToThisElement(time);
    graphic->CheckPropsElement();
    QCoreApplication::processEvents();
    TQ_Quarvo* serie = time->QDChartParams()->TimeLineDrawSeries()->Series()->Serie(0);
    handler->DoTVSelectNodeByObject(serie);
    QCoreApplication::processEvents();
    // Null here means that the page shown for the series is not the grain-size one. The next check
    // asks the registry directly, so the result does not rest on the window alone.
    EXPECT_EQ(ShownPage<TQFRM_QDChartDataSourceGrain>(*graphic, serie), nullptr);
    EXPECT_NE(QuarvoFrameClasses().FindClass(serie, serie), TQFRM_QDChartDataSourceGrain::Class());
}

} // namespace
} // namespace quarvo::test
