// What the property tree shows of a chart by its kind: the template's parts, the alignment settings its label
// options offer, and the parts of single charts and of a Stiff diagram.
#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartStatistics.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "charts/kinds/TQClass_QDSingleCharts.h"
#include "charts/kinds/TQClass_SingleChartParams.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "charts/model/TQClass_QDChartStiff.h"
#include "charts/timelines/TQClass_QDTimeAxisRange.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "support/QuarvoTest.h"

#include <vector>

namespace quarvo::test {
namespace {

using enum TCTO_DiagrammTyp;

// Each test builds a chart object, has its property tree filled into one tree view, and compares
// the nodes below a chosen object with a list of the parts expected there. The comparison is by
// pointer and by order, so a missing, extra or moved node fails it. Children does the filling and
// reading, and the tests change the chart's kind between calls to see the list change.
class ChartTreesTest : public QuarvoTest {
protected:
    // Returns the objects behind the direct child nodes of ANode in the tree built from ARoot. An
    // ANode that has no node gives an empty list, the same as a node without children.
    std::vector<TObject*> Children(TQ_Quarvo* ARoot, TQ_Quarvo* ANode) {
        // Removing the root first lets the same root be shown again after its kind has changed,
        // without nodes of an earlier call.
        ARoot->TreeViewUI_RemoveClass();
        ARoot->TreeViewUI_AddRootClassTree(Tree.TreeViewHandler());
        std::vector<TObject*> Result;
        const TQuarvoTreeNode* Node = Tree.SearchNodeByData(ANode, false);
        for (int i = 0; Node && i < Node->Count(); ++i) Result.push_back(Node->Items(i)->Data());
        // Node is not used past this point; Result holds the objects' pointers, not the tree
        // nodes.
        ARoot->TreeViewUI_RemoveClass();
        return Result;
    }
    TQuarvoTreeView Tree;
};

TEST_F(ChartTreesTest, TheTemplateShowsWhatTheKindDraws) {
    auto Params = CreateRoot<TQClass_QDChartParams>();
    TQClass_QDChartTemplate* T = Params->ChartTemplate();
    using V = std::vector<TObject*>;
    // Collected once, before any kind is set, so the cases also rely on the template keeping the
    // same part objects through every SetChartType.
    const V All{T->Labels(),        T->Parameters(),    T->Contour(),      T->MainDivisions(),
                T->MainOuterLine(), T->HelpDivisions(), T->HelpOuterLine()};
    // Vertical and Horizontal are the expected answers of the label options. gdtCircle, for
    // example, lists four of the seven parts, without the parameters and the two outer lines, and
    // is the one case with Horizontal set.
    const struct {
        TCTO_DiagrammTyp Kind;
        V Nodes;
        bool Vertical, Horizontal;
    } Cases[] = {
        {gdtXY, All, true, false},
        {gdtTri, All, false, false},
        {gdtSchoeller, All, true, false},
        {gdtCircle, {T->Labels(), T->Contour(), T->MainDivisions(), T->HelpDivisions()}, false, true},
        {gdtRose, {T->Parameters(), T->Contour(), T->MainDivisions(), T->HelpDivisions()}, false, false},
    };
    for (const auto& C : Cases) {
        // The expectations do not stop the loop, so the trace names the kind a failure belongs to.
        SCOPED_TRACE(int(C.Kind));
        Params->QDChart()->SetChartType(C.Kind);
        EXPECT_EQ(Children(T, T), C.Nodes);
        EXPECT_EQ(T->Labels()->ShowVertAlignFrame(), C.Vertical);
        EXPECT_EQ(T->Labels()->ShowHorAlignOpaqueFrame(), C.Horizontal);
        // the parameter labels offer neither
        EXPECT_FALSE(T->Parameters()->ShowVertAlignFrame());
        EXPECT_FALSE(T->Parameters()->ShowHorAlignOpaqueFrame());
    }
}

TEST_F(ChartTreesTest, SingleChartsShowThePieLayoutOnlyForAPieAndStiffNoYAxis) {
    auto Single = CreateRoot<TQClass_QDSingleCharts>();
    using V = std::vector<TObject*>;
    // No type has been set yet: the list with the template is what a new object shows, and gdbar
    // below must drop just that last entry.
    EXPECT_EQ(Children(Single.get(), Single.get()),
              (V{Single->QDChartDataSource(), Single->SingleChartParams(), Single->ChartTemplateSingleCharts()}));
    Single->SetChartType(TQDChartType::gdbar);
    EXPECT_EQ(Children(Single.get(), Single.get()), (V{Single->QDChartDataSource(), Single->SingleChartParams()}));

    auto Stiff = CreateRoot<TQClass_QDChartStiff>();
    // The list is exact, so leaving QDChartAxisY out of it is what checks that the y axis stays
    // hidden.
    EXPECT_EQ(Children(Stiff.get(), Stiff.get()),
              (V{Stiff->QDChartDataSource(), Stiff->QDChartAxisX(), Stiff->ChartParamsLists(), Stiff->QDTimeAxisRange(),
                 Stiff->SignOutLine()}));
}

TEST_F(ChartTreesTest, TheBoxPlotShowsItsFirstParameterAndTheAxesTheirTitlesAndValueSettings) {
    using V = std::vector<TObject*>;
    // An axis shows its title strings directly, not the chart parameter that holds them.
    const auto TitlesOf = [](const TQClass_QDChartAxis* AAxis) {
        return AAxis->ChartParameter()->Title_LocalizeStrings();
    };
    auto Box = CreateRoot<TQClass_QDChartBoxplot>();
    Box->AfterInitProperties();
    // An assertion rather than an expectation, as Parameter(0) below needs at least one entry.
    ASSERT_GE(Box->QDChartParameters()->Count(), 1);
    EXPECT_EQ(Children(Box.get(), Box.get()), (V{Box->QDChartDataSource(), Box->QDChartParameters()->Parameter(0),
                                                 Box->QDTimeAxisRange(), Box->XAXisBoxplot(), Box->YAXisBoxplot()}));
    const TQClass_QDChartAxis* BoxX = Box->XAXisBoxplot()->QDChartAxis();
    const TQClass_QDChartAxis* BoxY = Box->YAXisBoxplot()->QDChartAxis();
    // Here root and node differ: the tree is built from the whole box plot and the axis is looked
    // up inside it. The x axis has only titles, the y axis also its value settings.
    EXPECT_EQ(Children(Box.get(), Box->XAXisBoxplot()), (V{TitlesOf(BoxX)}));
    EXPECT_EQ(Children(Box.get(), Box->YAXisBoxplot()), (V{TitlesOf(BoxY), BoxY->AxisParams()}));

    auto Histogram = CreateRoot<TQClass_QDChartHistogram>();
    const TQClass_QDChartAxis* HisX = Histogram->XAxisHistogram()->QDChartAxis();
    const TQClass_QDChartAxis* HisY = Histogram->YAxisHistogram()->QDChartAxis();
    EXPECT_EQ(Children(Histogram.get(), Histogram->XAxisHistogram()), (V{TitlesOf(HisX)}));
    EXPECT_EQ(Children(Histogram.get(), Histogram->YAxisHistogram()), (V{TitlesOf(HisY), HisY->AxisParams()}));
}

} // namespace
} // namespace quarvo::test
