// Pages whose control rebuilds the nodes above the page's own object, in a real property tree: the chart kinds'
// list, a variable picture's source, the layout list's buttons and a time-line aggregation's statistic. Such a
// rebuild replaces the page's node and frees the page, so it must wait until the control's event is over: the page
// outlives the event, no node goes inside it, and right after it the nodes are rebuilt with the page's object
// selected again on a new page. (Inside the event, the freed page and its control were used after the rebuild.)
#include "charts/ChartTimeLineLayout.h"
#include "charts/ChartXYLayout.h"
#include "logs/DrawLogFixture.h"
#include "pages/PageHost.h"

#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_Picture.h"
#include "elements/TQClass_DrawVarPicture.h"
#include "pages/charts/TQFRM_QDChart.h"
#include "pages/charts/TQFRM_QDTimeLineCalculation.h"
#include "pages/layouts/TQFRM_LayoutListPages.h"
#include "pages/pictures/TQFRM_PicturePages.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

struct TRebuildCase {
    const char* Name;
    TQ_Quarvo* Root;
    // The object whose page is shown, and selected again after the rebuild.
    TQ_Quarvo* Shown;
    // What the user does on the page.
    std::function<void(TQ3PropertyFrame&)> Act;
    // What the new page shows.
    std::function<void(TQ3PropertyFrame&)> ExpectShown;
};

// The page of the object's class among the pages the tree host shows for its selected node.
TQ3PropertyFrame* ShownPage(TTreeHost& AHost, const char* APage) {
    for (TQuarvoCaptionPanel* panel : AHost.Handler.ActivePropertyFrames())
        if (TQ3PropertyFrame* page = TQuarvoFrameHandler::PanelFrame(panel);
            page && page->FrameClassType()->Name == QLatin1String(APage))
            return page;
    return nullptr;
}

void PressKindPicture(TQ3PropertyFrame& APage, TCTO_DiagrammTyp AKind) {
    auto& page = dynamic_cast<TQFRM_QDChart&>(APage);
    int row = -1;
    for (int r = 0; r < int(ChartKindItems.size()); ++r)
        if (ChartKindItems[size_t(r)].Kind == AKind) row = r;
    const QPoint at = TChartKindDelegate::PictureRect(page.ListView1->visualRect(page.Model->index(row))).center();
    QTest::mousePress(page.ListView1->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

TEST(PageNodeRebuildTest, APageOutlivesTheEventOfItsControlAndItsNodesAreRebuiltRightAfter) {
    RegisterProgramPropertyFrames();
    TChartXYLayout xy = BuildChartXYLayout();
    TChartTimeLineLayout timeLine = BuildChartTimeLineLayout();
    TB1Fixture fixture;
    TB1Layout<> b1(fixture);
    auto* picture = b1.Frame->GroupObjects()->AddClassToCollection<TQClass_DrawVarPicture>();
    picture->SetElementPosition(200, 200, 1400, 800);
    auto list = CreateRoot<TQClass_LayoutList>();
    for (const char* name : {"Cover", "Log"}) {
        auto layout = CreateRoot<TQClass_Graphic>();
        layout->SetIsLayout(true);
        layout->SetDescription(QLatin1String(name));
        list->AddLayout(std::move(layout));
    }
    timeLine.Series->Serie(0)->SetSerieType(TQDTimeLineSerieType::gdtlsAggregation);
    TQClass_QDTimeLineAggregation* aggregation = timeLine.Series->Serie(0)->Aggregation();

    const TRebuildCase cases[] = {
        {"TQFRM_QDChart", xy.Chart, xy.Chart->QDChartParams()->QDChart(),
         [](TQ3PropertyFrame& P) { PressKindPicture(P, TCTO_DiagrammTyp::gdtTimeLine); },
         [&](TQ3PropertyFrame&) {
             EXPECT_EQ(xy.Chart->QDChartParams()->QDChart()->GetChartType(), TCTO_DiagrammTyp::gdtTimeLine);
         }},
        {"TQFRM_VarPicture", picture, picture->GetPicture()->PictureDataSource(),
         [](TQ3PropertyFrame& P) { Button(&P, "RBClass")->click(); },
         [](TQ3PropertyFrame& P) { EXPECT_TRUE(Button(&P, "RBClass")->isChecked()); }},
        {"TQFRM_LayoutCollection", list.get(), list->Layouts(),
         [](TQ3PropertyFrame& P) {
             auto& page = dynamic_cast<TQFRM_LayoutCollection&>(P);
             page.LayoutView->selectionModel()->select(page.LayoutView->IndexOfNode(page.LayoutView->Item(1)),
                                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
             page.Btn_Duplicate->click();
         },
         [](TQ3PropertyFrame& P) { EXPECT_EQ(dynamic_cast<TQFRM_LayoutCollection&>(P).LayoutView->ItemCount(), 3); }},
        {"TQFRM_QDTimeLineAggregation", timeLine.Chart, aggregation,
         [](TQ3PropertyFrame& P) { Control<QComboBox>(&P, "DRStat")->setCurrentIndex(5); },
         [&](TQ3PropertyFrame&) { EXPECT_EQ(aggregation->StatisticType(), TStatisticMethod::tsm_Stack); }},
    };
    for (const TRebuildCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTreeHost tree(c.Root);
        ASSERT_NE(TTreeHost::NodeOf(c.Shown), nullptr);
        tree.TV->SetCurrentNode(TTreeHost::NodeOf(c.Shown));
        QCoreApplication::processEvents();
        TQ3PropertyFrame* page = ShownPage(tree, c.Name);
        ASSERT_NE(page, nullptr);
        // the shown object's node, which a rebuild above it replaces
        const QPersistentModelIndex node(tree.TV->IndexOfNode(TTreeHost::NodeOf(c.Shown)));
        ASSERT_TRUE(node.isValid());
        const QPointer<QWidget> alive(page);

        c.Act(*page);
        EXPECT_TRUE(alive) << "the page outlives its control's event";
        EXPECT_TRUE(node.isValid()) << "the page's node stays for the event";

        QCoreApplication::processEvents();
        EXPECT_FALSE(node.isValid()) << "the nodes are rebuilt after it";
        EXPECT_EQ(tree.Current(), c.Shown);
        TQ3PropertyFrame* shown = ShownPage(tree, c.Name);
        ASSERT_NE(shown, nullptr);
        c.ExpectShown(*shown);
    }
}

} // namespace
} // namespace quarvo::test
