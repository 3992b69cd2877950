// What the property pages get from a diagram element while one of its parts is edited: the parameter tree of
// the frame's object (shown in a tree list), the fixed entries of selection lists, the hint without an object,
// the part to select first and the help ids.
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "charts/ChartSiteFrame.h"
#include "charts/FakeChartLoader.h"
#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/grain/TQ_QDChartGrain.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartDesign.h"
#include "charts/kinds/TQClass_QDChartDurovN.h"
#include "charts/kinds/TQClass_QDChartStatistics.h"
#include "charts/kinds/TQClass_QDChartTriangle.h"
#include "charts/kinds/TQClass_QDSingleCharts.h"
#include "charts/kinds/TQClass_SingleChartParams.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "charts/model/TQClass_QDChartStiff.h"
#include "charts/timelines/TQClass_QDTimeAxisRange.h"
#include "charts/timelines/TQClass_QDTimeAxisText.h"
#include "charts/timelines/TQClass_QDTimeLineChart.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "charts/timelines/TQClass_QDTimeLineYAxis.h"
#include "core/TQClass_QuarvoTree.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "elements/TQClass_LegendMacros.h"
#include "elements/TQClass_QReportCells.h"
#include "elements/TQClass_ReportDataSource.h"
#include "objects/SiteObjectFixture.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "primitives/TQClass_PolyPoints.h"
#include "primitives/TQClass_SignOutLine.h"
#include "support/FakeGraphicDocument.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_Selectors.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QWidget>

namespace quarvo::test {
namespace {

using enum TCTO_DiagrammTyp;

// The top-level rows of a tree list: each row's name, descriptor and the descriptors of its children.
struct TRow {
    QString Name;
    QString Descriptor;
    // Only the direct children are recorded, by descriptor; deeper levels and the children's names
    // are not.
    QStringList Children;
};

// The tree goes through the real list control, so the tests see what a user would see. All texts
// are copied into the rows before the form goes out of scope.
std::vector<TRow> ShownRows(TQClass_QuarvoTree& ATree) {
    QWidget Form;
    // The form is the parent and deletes the list with itself, so the bare new needs no matching
    // delete.
    auto* List = new TQuarvoCxTreeList(&Form);
    // The columns come before the build, and their order matters: the loop below reads the name
    // from column 0 and the descriptor from column 1.
    for (const char* Caption : {"Name", "Descriptor", "CAS"}) List->AddColumn(QString::fromUtf8(Caption), 100);
    List->BuildFromQuarvoTree(&ATree, {TQuarvoTreeBuildOption::gtbo_NameDescriptor});
    Form.show();
    std::vector<TRow> Rows;
    for (int i = 0; i < List->Root()->Count(); ++i) {
        const TQuarvoCxTreeListNode* Node = List->Root()->Items(i);
        TRow Row{Node->Texts(0), Node->Texts(1), {}};
        for (int k = 0; k < Node->Count(); ++k) Row.Children << Node->Items(k)->Texts(1);
        Rows.push_back(Row);
    }
    return Rows;
}

// Tree and Hint are the two outputs of BuildParameterTree. A test that builds twice takes a tree
// of its own for the second call, so that groups of the first cannot mix with it.
class DiagramParameterTreeTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Frame = AddSiteChartFrame(Document.get(), Sites);
        Chart = AddTestChild<TQClass_DrawQDChart>(Frame->GetGroupObjects());
    }
    // The macro is returned because it serves as the edited part: what the tree offers depends on
    // the serie that this macro belongs to.
    TQClass_LegendMacro* AddMacro(TQClass_LegendMacros* AMacros) {
        AMacros->AddClassToCollection(TQClass_LegendMacro::Class());
        return AMacros->LegendMacro(AMacros->Count() - 1);
    }

    SiteObjectFixture Sites;
    std::unique_ptr<TFakeGraphicDocument> Document = CreateRoot<TFakeGraphicDocument>();
    TTestChartSFrame* Frame = nullptr;
    TQClass_DrawQDChart* Chart = nullptr;
    std::unique_ptr<TQClass_QuarvoTree> Tree = CreateRoot<TQClass_QuarvoTree>();
    QString Hint;
};

TEST_F(DiagramParameterTreeTest, TheLegendMacroOfAGrainSerieOffersTheGrainMacrosInTheirOrder) {
    Chart->QDChart()->SetChartType(gdtGrain);
    auto* Serie = Chart->QDChartParams()->DrawSeries()->Series()->AddClassToCollection<TQClass_QDChartSerie>();
    // The hint is an output that the call fills in; with a frame object it is text 2715 and not
    // the sentence about a missing object.
    EXPECT_TRUE(Chart->BuildParameterTree(AddMacro(Serie->LegendMacros()), 1, Tree.get(), Hint));
    EXPECT_EQ(Hint, GetText(2715));
    const std::vector<TRow> Rows = ShownRows(*Tree);
    // back() on an empty vector is undefined, so the test must stop here if nothing was shown.
    ASSERT_FALSE(Rows.empty());
    // The macros form the last group; parameters of the site object may stand before it.
    const TRow& Macros = Rows.back();
    EXPECT_EQ(Macros.Name, QStringLiteral("Series parameter"));
    EXPECT_EQ(Macros.Descriptor, QStringLiteral("CALCPARS"));
    // Lists compare element by element, so a macro that is added, dropped or moved fails the test.
    const QStringList Expected{"%GRAININDICATORS", "%GRAINKeyName",     "%GRAIN_U",
                               "%GRAIN_C",         "%GRAINKf_Beyer",    "%GRAINKf_BeyerLagerung",
                               "%GRAINKf_Hazen",   "%GRAINKf_Seelheim", "%GRAINKf_USBR",
                               "%GRAINExNr",       "%GRAINExType",      "%GRAINExPerson",
                               "%GRAINAccDate",    "%GRAINExDate",      "%GRAINComment",
                               "%GRAINSoilType",   "%GRAINd10",         "%GRAINd30",
                               "%GRAINd50",        "%GRAINd60",         "%GRAINd90",
                               "%GRAINDg",         "%GRAINFg",          "%GRAINDs",
                               "%GRAINKorngrp",    "%GRAINDIN18196"};
    EXPECT_EQ(Macros.Children, Expected);
    // The image is read from the tree itself, because the rows copied from the list carry only
    // texts.
    EXPECT_EQ(Tree->RootNode()->Items()->Node(0)->NodeImage(), 110);
}

TEST_F(DiagramParameterTreeTest, AFixedLinesLegendMacroOffersOnlyItsValueAndAnXYSerieItsAxisNames) {
    Chart->QDChart()->SetChartType(gdtTimeLine);
    auto* Fixed =
        Chart->QDChartParams()->TimeLineDrawSeries()->Series()->AddClassToCollection<TQClass_QDTimeLineSerie>();
    Fixed->SetSerieType(TQDTimeLineSerieType::gdtlsFixedLine);
    Chart->BuildParameterTree(AddMacro(Fixed->LegendMacros()), 1, Tree.get(), Hint);
    std::vector<TRow> Rows = ShownRows(*Tree);
    // The one row is the macro group itself: a fixed line has no data, so no object parameters are
    // offered beside it.
    ASSERT_EQ(Rows.size(), 1u);
    // This is the macro a legend text writes as $%FIXEDLINEVALUE$ to show the value of the line.
    EXPECT_EQ(Rows[0].Children, QStringList{"%FIXEDLINEVALUE"});

    // an XY serie: six captions of two texts each
    Chart->QDChart()->SetChartType(gdtXY);
    auto* Serie = Chart->QDChartParams()->DrawSeries()->Series()->AddClassToCollection<TQClass_QDChartSerie>();
    // The shared tree already holds the group of the fixed line, so the XY serie gets a new one.
    auto XYTree = CreateRoot<TQClass_QuarvoTree>();
    Chart->BuildParameterTree(AddMacro(Serie->LegendMacros()), 1, XYTree.get(), Hint);
    // The macro group is again the last one, so it is addressed from the end whatever stands
    // before it.
    const TQClass_QuarvoTreeNode* Group = XYTree->Items()->Node(XYTree->Items()->Count() - 1);
    ASSERT_EQ(Group->Items()->Count(), 6);
    // Node texts are compared directly, without the list control, so caption and macro appear
    // together with the macro in brackets. Nodes 0 and 5 show that X comes first and Y last.
    EXPECT_EQ(Group->Items()->Node(0)->Text(), QStringLiteral("X-axis Parameter name (long)   [%XAXISPARAMLONG]"));
    EXPECT_EQ(Group->Items()->Node(5)->Text(), QStringLiteral("Y-axis Unit of measurement   [%YAXISPARAMUNIT]"));
}

TEST_F(DiagramParameterTreeTest, WithoutAFrameObjectOnlyTheHintAndTheFixedListEntriesAreGiven) {
    // This chart is created on its own and not below the frame, so there is no object from which
    // parameters could be read.
    auto Lone = CreateRoot<TQClass_DrawQDChart>();
    auto Selector = CreateRoot<TQClass_Selector>();
    Selector->SetSelectionObject(QStringLiteral("WAS"));
    // The result is true even though the tree stays empty: the part is one that can show
    // parameters, and the hint tells the user why there are none.
    EXPECT_TRUE(Lone->BuildParameterTree(Selector.get(), 2, Tree.get(), Hint));
    EXPECT_EQ(Hint, QStringLiteral("This list contains no values, when the current graphic element is not linked to "
                                   "an object."));
    EXPECT_EQ(Tree->Items()->Count(), 0);
    // The hint can also be asked for without building a tree, and both ways must give the same
    // text.
    EXPECT_EQ(Lone->TabList_GetInfoHint(1), Hint);

    TStringList List;
    // The fixed entries do not depend on an object, so they are there even when the tree is empty.
    Lone->TabList_AddListItems(Selector.get(), 2, List);
    ASSERT_GE(List.Count(), 1);
    // Only the end is compared, so whatever stands in front of the caption in the entry is left
    // open.
    EXPECT_TRUE(List.Strings(0).endsWith(QStringLiteral("(All data types)"))) << List.Strings(0).toStdString();
    auto* Serie = Lone->QDChartParams()->DrawSeries()->Series()->AddClassToCollection<TQClass_QDChartSerie>();
    TStringList Sources;
    Lone->TabList_AddListItems(Serie->DataSource(), 1, Sources);
    ASSERT_GE(Sources.Count(), 1);
    EXPECT_TRUE(Sources.Strings(0).endsWith(QStringLiteral("Object manager query [->UTQREP]")))
        << Sources.Strings(0).toStdString();
    TStringList Nothing;
    // The serie itself, unlike its data source, has no selection list, so the list must stay as it
    // was.
    Lone->TabList_AddListItems(Serie, 1, Nothing);
    EXPECT_EQ(Nothing.Count(), 0);
}

TEST_F(DiagramParameterTreeTest, ThePartToSelectFirstAndTheHelpIdsFollowTheKind) {
    TQClass_QDChartParams* Params = Chart->QDChartParams();
    TQClass_QDChart* Definition = Chart->QDChart();
    struct TCase {
        TCTO_DiagrammTyp Kind;
        TQ_Quarvo* Part;
    };
    // Kinds that draw series start at the series list, with time lines using a list of their own;
    // the others start at their part of the chart definition. The pointers are taken before any
    // kind is set, so these parts exist whatever the kind is.
    const TCase Cases[] = {{gdtPiper, Params->DrawSeries()->Series()},
                           {gdtXY, Params->DrawSeries()->Series()},
                           {gdtTimeLine, Params->TimeLineDrawSeries()->Series()},
                           {gdtBoxplot, Definition->Boxplot()},
                           {gdtHistogram, Definition->Histogram()},
                           {gdtDurovN, Definition->DurovN()},
                           {gdtSingleCharts, Definition->SingleCharts()},
                           {gdtStiff, Definition->StiffChart()}};
    for (const TCase& C : Cases) {
        Definition->SetChartType(C.Kind);
        // Pointers are compared, so the chart must return the very part that belongs to it and not
        // an equal one.
        EXPECT_EQ(Chart->TreeViewUI_DefaultClass(), C.Part) << int(C.Kind);
    }
    // The help ids are asked on a new chart whose kind is never set, which shows that they do not
    // depend on the chosen kind.
    auto Help = CreateRoot<TQClass_DrawQDChart>();
    const TQClass_QDChart* D = Help->QDChart();
    EXPECT_EQ(Help->GetHelpClassID(nullptr), 618);
    EXPECT_EQ(Help->QDChartParams()->GetHelpClassID(nullptr), 621);
    EXPECT_EQ(D->GetHelpClassID(nullptr), 622);
    EXPECT_EQ(D->XYChart()->XAxis()->GetHelpClassID(nullptr), 685);
    EXPECT_EQ(D->Triangle()->UpperEdge()->GetHelpClassID(nullptr), 677);
    EXPECT_EQ(D->Boxplot()->QDChartDataSource()->PreSelection()->GetHelpClassID(nullptr), 11192);
    EXPECT_EQ(Help->QDChartParams()->TimeLineDrawSeries()->Series()->GetHelpClassID(nullptr), 484);
    const TQClass_QDTimeLineChart* TimeLine = D->TimeLineChart();
    EXPECT_EQ(TimeLine->GetHelpClassID(nullptr), 683);
    EXPECT_EQ(TimeLine->TimeAxis()->AxisRange()->GetHelpClassID(nullptr), 704);
    // Nested parts answer with ids of their own as well, here down to the font of the axis text.
    EXPECT_EQ(TimeLine->TimeAxis()->AxisText()->Font()->GetHelpClassID(nullptr), 1671);
    EXPECT_EQ(TimeLine->RightYAxis()->AxisParams()->GetHelpClassID(nullptr), 698);
    EXPECT_EQ(D->StiffChart()->ChartParamsLists()->GetHelpClassID(nullptr), 10801);
    EXPECT_EQ(D->SingleCharts()->QDChartDataSource()->TableSelection()->GetHelpClassID(nullptr), 5473);
    EXPECT_EQ(D->SingleCharts()->ChartTemplateSingleCharts()->Contour()->GetHelpClassID(nullptr), 5508);
    EXPECT_EQ(D->GrainChart()->GetHelpClassID(nullptr), 6297);
}

TEST_F(DiagramParameterTreeTest, ARenamedFrameQueryReachesTimeLineAndChartSeries) {
    auto* TimeLine =
        Chart->QDChartParams()->TimeLineDrawSeries()->Series()->AddClassToCollection<TQClass_QDTimeLineSerie>();
    // Series store the query with the "-> " mark in front, while the rename below passes the bare
    // names. The mark must be recognised and kept, so "-> Levels" becomes "-> Heads".
    TimeLine->DataSource()->SetQueryName(QStringLiteral("-> Levels"));
    auto* Serie = Chart->QDChartParams()->DrawSeries()->Series()->AddClassToCollection<TQClass_QDChartSerie>();
    Serie->DataSource()->SetQueryName(QStringLiteral("-> Levels"));
    auto* Other = Chart->QDChartParams()->DrawSeries()->Series()->AddClassToCollection<TQClass_QDChartSerie>();
    // This serie uses another query and shows that only matching names are replaced.
    Other->DataSource()->SetQueryName(QStringLiteral("-> Samples"));
    TStringList Names;
    Chart->DATA_HandleFrameQueryNames(QStringLiteral("Levels"), QStringLiteral("Heads"), Names);
    EXPECT_EQ(TimeLine->DataSource()->QueryName(), QStringLiteral("-> Heads"));
    EXPECT_EQ(Serie->DataSource()->QueryName(), QStringLiteral("-> Heads"));
    EXPECT_EQ(Other->DataSource()->QueryName(), QStringLiteral("-> Samples"));
    // Three names are collected, as many as there are series, although only two of them were
    // renamed.
    EXPECT_EQ(Names.Count(), 3);
}

TEST_F(DiagramParameterTreeTest, AChangedSignTableReachesTheDesignAreasAndAMissingOneIsSkipped) {
    auto* Area = Chart->QDChartParams()->ChartDesign()->UserPolyLines()->AddClassToCollection<TQClass_UserPolyLine>();
    Chart->LoadSgnSymTabs(QString()); // an area without table loads nothing
    // A table that cannot be found must not stop the loading with an exception.
    EXPECT_NO_THROW(Chart->LoadSgnSymTabs(QStringLiteral("NOSUCHTABLE")));
    // The name reaches the sign of the area even though no such table exists, so a missing table
    // does not undo the change.
    EXPECT_EQ(Area->SignOutLine()->Sign()->SignDefs()->SignTab(), QStringLiteral("NOSUCHTABLE"));
}

} // namespace
} // namespace quarvo::test
