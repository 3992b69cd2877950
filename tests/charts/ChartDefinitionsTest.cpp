// The stored chart definitions: the kinds and the questions a chart answers about them, the nodes each kind shows
// in the property tree, the frames of the protocol and grain pages, the series' data sources, selectors and frame
// queries, the help topics of a series, the design points between axis values and chart space, the sign and
// symbol libraries of the design, and the class files of the definitions with the numbers their classes carry.
#include "charts/grain/TQ_QDChartGrain.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartCircle.h"
#include "charts/kinds/TQClass_QDChartDesign.h"
#include "charts/kinds/TQClass_QDChartDurovN.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartSchoeller.h"
#include "charts/kinds/TQClass_QDChartStatistics.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "charts/kinds/TQClass_QDChartTriangle.h"
#include "charts/kinds/TQClass_QDSingleCharts.h"
#include "charts/kinds/TQClass_SingleChartParams.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "charts/model/TQClass_QDChartStiff.h"
#include "charts/timelines/TQClass_QDTimeLineCalcLines.h"
#include "charts/timelines/TQClass_QDTimeLineChart.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "charts/timelines/TQClass_QDTimeLineYAxis.h"
#include "core/QuarvoFrameKeys.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "definitions/TSGN_SgnReg.h"
#include "document/TQ_LegendItems.h"
#include "elements/TQClass_LegendMacros.h"
#include "elements/TQClass_ReportDataSource.h"
#include "logs/TQClass_TickLine.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_PolyPoints.h"
#include "primitives/TQClass_SignOutLine.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "support/ClassStreamDump.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_Selectors.h"

#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace quarvo::test {
namespace {

using enum TCTO_DiagrammTyp;
using V = std::vector<TObject*>;

// Gives the tests one chart definition tree, Params, with its chart at hand as Chart. A test sets
// the kind through Chart and then asks Params, a serie or the property tree what follows from it,
// so kind, series and axis ranges set early in a test still hold for its later steps.
class ChartDefinitionsTest : public QuarvoTest {
protected:
    // The objects of the nodes below ANode when ARoot's tree is built.
    V Children(TQ_Quarvo* ARoot, TQ_Quarvo* ANode) {
        // Takes down what an earlier call may have left and builds the tree anew. The nodes depend
        // on the chart kind at the moment of building, so a tree kept from before SetChartType
        // would show the former kind.
        ARoot->TreeViewUI_RemoveClass();
        ARoot->TreeViewUI_AddRootClassTree(Tree.TreeViewHandler());
        V Result;
        const TQuarvoTreeNode* Node = Tree.SearchNodeByData(ANode, false);
        // The test of Node comes before Count, so an object that has no node in the tree yields
        // the same empty list as a node without children. Children are collected in tree order,
        // and the tests compare that order too.
        for (int i = 0; Node && i < Node->Count(); ++i) Result.push_back(Node->Items(i)->Data());
        // The tree comes down before returning. The result holds the objects and not their nodes,
        // so it stays usable while ARoot's objects live.
        ARoot->TreeViewUI_RemoveClass();
        return Result;
    }
    // Appends to the series of DrawSeries, so the first call makes Serie(0) and the second
    // Serie(1). Time line series sit in a separate collection under TimeLineDrawSeries and are
    // added there by the tests themselves.
    TQClass_QDChartSerie* AddSerie() {
        return Params->DrawSeries()->Series()->AddClassToCollection<TQClass_QDChartSerie>();
    }
    // A selection that offers its name to the quick view.
    static void MakeQuickSelection(TQClass_TableSelection* ASelection, const QString& AName) {
        // The name is what HasQVSelectors lists and what HasChangedQVSelectors searches by. The
        // default parameter starts as 1, so a change to 7 can be told from the initial value.
        ASelection->SetSelectionName(AName);
        ASelection->SetExpressionMacro(QStringLiteral("$VALUE$ > %NUMERICPARAM"));
        ASelection->SetSelectorDefaultParam(QStringLiteral("1"));
        ASelection->SetAllowQuickConfig(true);
    }

    // Members are destroyed in reverse order of declaration: Tree stands before Params and so
    // outlives the objects whose nodes it has held.
    TQuarvoTreeView Tree;
    std::unique_ptr<TQClass_QDChartParams> Params = CreateRoot<TQClass_QDChartParams>();
    // A plain pointer into Params, which must be declared first because this initialiser already
    // calls it.
    TQClass_QDChart* Chart = Params->QDChart();
};

TEST_F(ChartDefinitionsTest, EachKindAnswersWhatItDrawsAndHasItsSettings) {
    // Asks a chart of its own, not the fixture's, so the answer is the kind a chart has before
    // anyone sets one.
    EXPECT_EQ(CreateRoot<TQClass_QDChart>()->GetChartType(), gdtTimeLine);
    // Settings is compared as a pointer: the chart must hand out the very object its getter
    // returns, or null for a kind without settings. Labs is the expected answer apart from XY,
    // whose answer hangs on its formulas.
    struct TCase {
        TCTO_DiagrammTyp Kind;
        TQ_Quarvo* Settings;
        bool Labs, Engineer;
    };
    // The settings pointers are taken before the first SetChartType, while the chart still has its
    // default kind. The settings of the kinds listed here therefore exist side by side, and
    // changing the kind neither creates nor replaces them.
    const TCase Cases[] = {
        {gdtUnknown, nullptr, true, false},
        {gdtTri, Chart->Triangle(), true, false},
        {gdtXY, Chart->XYChart(), true, false},
        {gdtTimeLine, Chart->TimeLineChart(), true, false},
        {gdtGeneseBbg, Chart->GeneseChart(), true, false},
        {gdtPiper, Chart->PiperChart(), true, false},
        {gdtDurov, Chart->DurovChart(), true, false},
        {gdtSingleCharts, Chart->SingleCharts(), true, false},
        {gdtGrain, Chart->GrainChart(), false, true},
        {gdtSchoeller, Chart->SchoellerChart(), true, false},
        {gdtRose, nullptr, true, false},
        {gdtCircle, Chart->CircleChart(), true, false},
        {gdtStiff, Chart->StiffChart(), true, false},
        {gdtBoxplot, Chart->Boxplot(), true, false},
        {gdtHistogram, Chart->Histogram(), true, false},
        {gdtDurovN, Chart->DurovN(), true, false},
        {TCTO_DiagrammTyp(40), nullptr, true, false}, // stored by a later version
    };
    // data-sequence formulas and categories on both axes, which only the XY kind looks at
    TQClass_QDChartXY* XY = Chart->XYChart();
    // These formulas stay in place through the whole loop, so the answers can change with the kind
    // alone. A kind other than XY must answer false to the XY questions although the XY settings
    // are filled.
    XY->XAxis()->ChartParameter()->SetFormula(QStringLiteral("$>DS:TEMP$"));
    XY->YAxis()->ChartParameter()->SetFormula(QStringLiteral("$>DS:DEPTH$"));
    XY->XAxis()->ChartParameter()->SetRecordsBuildXCategories(true);
    for (const TCase& C : Cases) {
        SCOPED_TRACE(int(C.Kind));
        Chart->SetChartType(C.Kind);
        EXPECT_EQ(Chart->KindSettings(), C.Settings);
        EXPECT_EQ(Chart->RoseChart(), nullptr);
        const bool IsXY = C.Kind == gdtXY;
        EXPECT_EQ(Chart->IsLogsChart(), IsXY);
        EXPECT_EQ(Chart->IsDataSeqXYChart(), IsXY);
        EXPECT_EQ(Chart->IsBasedOnQuarvoObjectChart(), IsXY);
        EXPECT_EQ(Chart->IsXYCategoriesChart(), IsXY);
        EXPECT_FALSE(Chart->IsDynamicMeasurementDataXYChart());
        EXPECT_FALSE(Chart->IsXYCategoriesDistanceChart());
        EXPECT_EQ(Chart->IsEngineerChart(), C.Engineer);
        // The XY row has Labs true but is expected false here, since both its axes read data
        // sequences. The end of the test changes a formula and then expects true.
        EXPECT_EQ(Chart->IsLabsChart(), C.Labs && !IsXY);
    }
    // categories placed by a distance formula; laboratory values once the formulas leave the data sequences
    Chart->SetChartType(gdtXY);
    // The categories flag set above is still on, and the distance formula is the one thing added.
    // In the loop, with the flag but without this formula, the same question was answered false.
    XY->XAxis()->ChartParameter()->SetDistanceFormula(QStringLiteral("$DIST$"));
    EXPECT_TRUE(Chart->IsXYCategoriesDistanceChart());
    // The x axis still reads $>DS:TEMP$. One axis leaving the data sequences is thus enough to
    // turn the answer from logs to laboratory.
    XY->YAxis()->ChartParameter()->SetFormula(QStringLiteral("$WAS:PH$"));
    EXPECT_FALSE(Chart->IsLogsChart());
    EXPECT_TRUE(Chart->IsLabsChart());
}

TEST_F(ChartDefinitionsTest, TheTreeShowsTheKindsSettingsWithTheTemplateAndTheSeriesOfTheKindsThatHaveThem) {
    TQClass_QDChartTemplate* Template = Params->ChartTemplate();
    TQ_Quarvo* ChartSeries = Params->DrawSeries()->Series();
    TQ_Quarvo* TimeLineSeries = Params->TimeLineDrawSeries()->Series();
    TQ_Quarvo* Design = Params->ChartDesign();
    // Top lists the direct children of the parameters in order. Stiff and histogram have a
    // template but no series node, single charts have settings but neither, and a kind without
    // settings leaves just the chart and the design.
    const struct {
        TCTO_DiagrammTyp Kind;
        V Top;
        bool WithTemplate;
    } Cases[] = {
        {gdtXY, {Chart, ChartSeries, Design}, true},
        {gdtTri, {Chart, ChartSeries, Design}, true},
        {gdtCircle, {Chart, ChartSeries, Design}, true},
        {gdtDurovN, {Chart, ChartSeries, Design}, true},
        {gdtTimeLine, {Chart, TimeLineSeries, Design}, true},
        {gdtStiff, {Chart, Design}, true},
        {gdtHistogram, {Chart, Design}, true},
        {gdtSingleCharts, {Chart, Design}, false},
        {gdtRose, {Chart, Design}, false},
        {gdtUnknown, {Chart, Design}, false},
        {TCTO_DiagrammTyp(40), {Chart, Design}, false},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(int(C.Kind));
        Chart->SetChartType(C.Kind);
        EXPECT_EQ(Children(Params.get(), Params.get()), C.Top);
        TQ_Quarvo* Settings = Chart->KindSettings();
        // A kind's settings are the sole child of the chart node. Without settings the node is
        // empty, and the loop moves on because there is nothing below which a template could be
        // looked for.
        EXPECT_EQ(Children(Params.get(), Chart), Settings ? V{Settings} : V{});
        if (!Settings) continue;
        const V Below = Children(Params.get(), Settings);
        // The template has to be the last child of the settings. The empty check comes first
        // because back() on an empty vector is undefined; settings that show no children count as
        // having no template.
        EXPECT_EQ(!Below.empty() && Below.back() == Template, C.WithTemplate);
    }
    // outside chart parameters a chart shows nothing
    auto Alone = CreateRoot<TQClass_QDChart>();
    EXPECT_EQ(Children(Alone.get(), Alone.get()), V{});
}

TEST_F(ChartDefinitionsTest, ASerieShowsThePartsItsKindUsesAndAGrainDataSourceNone) {
    TQClass_QDChartSerie* S = AddSerie();
    TQClass_QDChartDataSource* Source = S->DataSource();
    TQClass_QDChartLineConnection* Connection = S->QDChartLineConnection();
    // Nodes is the exact list in tree order. For grain and Schoeller the line itself hangs
    // directly below the serie, whereas XY and circle show the connection object that contains it.
    const struct {
        TCTO_DiagrammTyp Kind;
        V Nodes;
    } Cases[] = {
        {gdtXY,
         {Source, S->XYSeriesParameters(), S->Symbol(), Connection, S->CalculatedLines(), S->PointLabel(),
          S->LegendMacros()}},
        {gdtCircle, {Source, S->Symbol(), Connection, S->PointLabel(), S->LegendMacros()}},
        {gdtGrain, {Source, S->Symbol(), Connection->Line(), S->LegendMacros()}},
        {gdtSchoeller, {Source, S->Symbol(), Connection->Line(), S->LegendMacros()}},
        {gdtPiper, {Source, S->Symbol(), S->PointLabel(), S->LegendMacros()}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(int(C.Kind));
        Chart->SetChartType(C.Kind);
        EXPECT_EQ(Children(Params.get(), S), C.Nodes);
        const V Selections{Source->PreSelection(), Source->TableSelection()};
        // In a grain chart the data source hides both selections and is edited on a frame of its
        // own. The same Source object is asked for each kind, so these answers follow the chart's
        // kind and not something stored in the source.
        EXPECT_EQ(Children(Params.get(), Source), C.Kind == gdtGrain ? V{} : Selections);
        EXPECT_EQ(Source->SerieInGrainChart(), C.Kind == gdtGrain);
        EXPECT_EQ(Source->GetFrameClass(nullptr),
                  C.Kind == gdtGrain ? TQFrame_DataScourceGrain::Class() : TQClass_QDChartDataSource::Class());
    }
    // Ties the key text to the frame class. The key's spelling is part of the contract, so
    // renaming it on one side alone makes this lookup fail.
    EXPECT_EQ(FindFrameKeyClass(QStringLiteral("TQFrame_DataScourceGrain")), TQFrame_DataScourceGrain::Class());
    // a serie outside chart parameters shows nothing
    auto Alone = CreateRoot<TQClass_QDChartSerie>();
    EXPECT_EQ(Children(Alone.get(), Alone.get()), V{});
}

TEST_F(ChartDefinitionsTest, TheKindsWithACalculationProtocolAreEditedOnTheProtocolPage) {
    // Runs through the kinds by their numbers, 0 to 16. A number that is not among the eight
    // protocol kinds must fall back to the ordinary parameter page, which also covers the unknown
    // kind.
    for (int K = 0; K <= 16; ++K) {
        const auto Kind = TCTO_DiagrammTyp(K);
        SCOPED_TRACE(K);
        Chart->SetChartType(Kind);
        const bool Protocol = Kind == gdtGeneseBbg || Kind == gdtPiper || Kind == gdtDurov || Kind == gdtSchoeller ||
                              Kind == gdtStiff || Kind == gdtBoxplot || Kind == gdtHistogram || Kind == gdtDurovN;
        EXPECT_EQ(Params->GetFrameClass(nullptr),
                  Protocol ? TQHint_Protokoll::Class() : TQClass_QDChartParams::Class());
    }
    EXPECT_EQ(FindFrameKeyClass(QStringLiteral("TQHint_Protokoll")), TQHint_Protokoll::Class());
}

TEST_F(ChartDefinitionsTest, TheSeriesDataSourceTypeAndTheFrameQueryComeFromTheEnclosingSerie) {
    // With no serie there is no query to name, so the result is empty. Once series exist the first
    // one decides: the second is given -> Other below and the answer remains -> Levels.
    EXPECT_EQ(Params->GetFrameQueryName(), QString());
    TQClass_QDChartSerie* S = AddSerie();
    TQClass_QDChartDataSource* Source = S->DataSource();
    EXPECT_EQ(Source->DataSourceType(), 8);
    EXPECT_EQ(Source->QueryName(), QStringLiteral("->UTQREP"));
    EXPECT_EQ(Source->SampleNumber(), 1);
    EXPECT_TRUE(S->ShowInLegend());
    EXPECT_EQ(S->GetUserClassName(), QStringLiteral("Series"));
    EXPECT_EQ(Params->GetFrameQueryName(), QStringLiteral("->UTQREP"));
    Source->SetQueryName(QStringLiteral("-> Levels"));
    AddSerie()->DataSource()->SetQueryName(QStringLiteral("-> Other"));
    EXPECT_EQ(Params->GetFrameQueryName(), QStringLiteral("-> Levels"));

    // Types 3 and 5 differ from each other and from the initial 8, so an answer shows which serie
    // it came from. The argument may be the serie or a part deep inside it: the font of a point
    // label leads back to 3. The design lies outside the series and gives 0, as does null.
    Source->SetDataSourceType(3);
    auto* TimeLine = Params->TimeLineDrawSeries()->Series()->AddClassToCollection<TQClass_QDTimeLineSerie>();
    TimeLine->DataSource()->SetDataSourceType(5);
    EXPECT_EQ(Params->GetSerieDataSourceType(S), 3);
    EXPECT_EQ(Params->GetSerieDataSourceType(S->PointLabel()->Font()), 3);
    EXPECT_EQ(Params->GetSerieDataSourceType(TimeLine->Graphic()), 5);
    EXPECT_EQ(Params->GetSerieDataSourceType(Params->ChartDesign()), 0);
    EXPECT_EQ(Params->GetSerieDataSourceType(nullptr), 0);

    // The grain defaults overwrite what is there: the first serie had been set to 3 and the second
    // still had its initial 8, and both end at 9.
    Params->DrawSeries()->Series()->SetGrainDefaults();
    EXPECT_EQ(Source->DataSourceType(), 9);
    EXPECT_EQ(Params->DrawSeries()->Series()->Serie(1)->DataSource()->DataSourceType(), 9);
}

TEST_F(ChartDefinitionsTest, ARenamedFrameQueryReachesOnlyTheSeriesThatReadIt) {
    TQClass_QDChartSeries* Series = Params->DrawSeries()->Series();
    // The names come with and without a space after the arrow. The spaced form alone is treated as
    // a frame query that can be renamed, so ->Levels stays as it is although its text after the
    // arrow matches.
    const QString Names[] = {QStringLiteral("->UTQREP"), QStringLiteral("-> Levels"), QStringLiteral("-> Samples"),
                             QStringLiteral("->Levels")};
    for (const QString& N : Names) AddSerie()->DataSource()->SetQueryName(N);
    TStringList Used;
    // One call renames and lists. The list is filled with the names after renaming: -> Levels
    // enters it as -> Heads, -> Samples enters unchanged, and the two names without a space are
    // left out.
    Series->DATA_HandleFrameQueryNames(QStringLiteral("Levels"), QStringLiteral("Heads"), &Used);
    QStringList After;
    for (int i = 0; i < Series->SerieCount(); ++i) After << Series->Serie(i)->DataSource()->QueryName();
    EXPECT_EQ(After, QStringList({"->UTQREP", "-> Heads", "-> Samples", "->Levels"}));
    EXPECT_EQ(Used.Text(), QStringLiteral("-> Heads\r\n-> Samples\r\n"));
    // without a list, and listing only
    Series->DATA_HandleFrameQueryNames(QStringLiteral("Heads"), QStringLiteral("Wells"), nullptr);
    EXPECT_EQ(Series->Serie(1)->DataSource()->QueryName(), QStringLiteral("-> Wells"));
    TStringList Listed;
    // Two empty names rename nothing but still fill the list, which is how a caller can ask for
    // the queries in use.
    Series->DATA_HandleFrameQueryNames(QString(), QString(), &Listed);
    EXPECT_EQ(Listed.Text(), QStringLiteral("-> Wells\r\n-> Samples\r\n"));
}

TEST_F(ChartDefinitionsTest, QuickViewSelectorsComeFromTableSelectionsAndThePreSelectionsOfMeasurementSources) {
    TQClass_QDChartSeries* Series = Params->DrawSeries()->Series();
    TQClass_QDChartSerie* Query = AddSerie();   // reads a frame query: its pre-selection is not asked
    TQClass_QDChartSerie* Records = AddSerie(); // measurement data
    // Type 0 takes this serie's pre-selection out of the search. The other serie keeps its initial
    // type but has no selectors yet, so the answers below are false and the list stays empty even
    // though PRE is set up for quick configuration.
    Query->DataSource()->SetDataSourceType(0);
    auto* PreSelector = Query->DataSource()->PreSelection()->Selectors()->AddClassToCollection<TQClass_Selector>();
    PreSelector->SetSelectorName(QStringLiteral("PRE"));
    PreSelector->SetAllowQuickConfig(true);
    EXPECT_FALSE(Series->HasQVSelectors(nullptr));
    TStringList None;
    EXPECT_FALSE(Series->HasQVSelectors(&None));
    EXPECT_EQ(None.Count(), 0);
    // The name matches exactly, yet no change is reported: a selector that is not offered cannot
    // be changed either.
    EXPECT_FALSE(Series->HasChangedQVSelectors(QStringLiteral("PRE"), QStringLiteral("8")));
    // the same pre-selection counts once its serie reads measurement data
    Query->DataSource()->SetDataSourceType(8);
    TStringList Pre;
    EXPECT_TRUE(Series->HasQVSelectors(&Pre));
    EXPECT_EQ(Pre.Text(), QStringLiteral("PRE\r\n"));
    // Back to 0 so that PRE drops out again. The lists that follow then hold the names of the
    // table selections alone, in the order of the series.
    Query->DataSource()->SetDataSourceType(0);

    MakeQuickSelection(Query->DataSource()->TableSelection(), QStringLiteral("FIRST"));
    MakeQuickSelection(Records->DataSource()->TableSelection(), QStringLiteral("SECOND"));
    EXPECT_TRUE(Series->HasQVSelectors(nullptr));
    TStringList All;
    EXPECT_TRUE(Series->HasQVSelectors(&All));
    EXPECT_EQ(All.Text(), QStringLiteral("FIRST\r\nSECOND\r\n"));

    // a change reaches every serie that has the selector, also after the first took it
    MakeQuickSelection(Records->DataSource()->TableSelection(), QStringLiteral("FIRST"));
    // The name is given in lower case while the selections are called FIRST, so the search ignores
    // case. Both series now carry the same name, and each must take the 7.
    EXPECT_TRUE(Series->HasChangedQVSelectors(QStringLiteral("first"), QStringLiteral("7")));
    EXPECT_EQ(Query->DataSource()->TableSelection()->SelectorDefaultParam(), QStringLiteral("7"));
    EXPECT_EQ(Records->DataSource()->TableSelection()->SelectorDefaultParam(), QStringLiteral("7"));
}

TEST_F(ChartDefinitionsTest, ANewSerieGivesItsPartsTheirHelpTopics) {
    TQClass_QDChartSerie* S = AddSerie();
    TQClass_QDChartDataSource* Source = S->DataSource();
    // Symbol() hands out a more general type, so the cast is needed to reach the outline. The
    // assertion must stand before the table below, which calls Definition->SignOutLine() while it
    // is being built.
    auto* Definition = dynamic_cast<TQClass_GraphicSymbol*>(S->Symbol()->Symbol());
    ASSERT_NE(Definition, nullptr);
    const std::pair<TQ_Quarvo*, int> Cases[] = {
        {S, 629},
        {Source, 648},
        {Source->PreSelection(), 650},
        {Source->PreSelection()->Selectors(), 652},
        {Source->TableSelection(), 656},
        {S->XYSeriesParameters(), 8760},
        {S->Symbol(), 658},
        {Definition, 662},
        {Definition->SignOutLine(), 664},
        {S->PointLabel(), 660},
        {S->PointLabel()->Font(), 665},
        {S->PointLabel()->TickLine(), 667},
        {S->CalculatedLines(), 709},
        {S->LegendMacros(), 2778},
    };
    // The expected number is printed on failure because it identifies the row; the parts have no
    // name to print.
    for (const auto& [Part, ID] : Cases) EXPECT_EQ(Part->GetHelpClassID(nullptr), ID) << ID;
    // a serie read back has them too
    std::unique_ptr<TQClass_QDChartParams> Back = Reloaded(*Params);
    EXPECT_EQ(Back->DrawSeries()->Series()->Serie(0)->DataSource()->PreSelection()->GetHelpClassID(nullptr), 650);

    TCollectionOptions Options;
    Params->DrawSeries()->Series()->GetCollectionClassInfo(Options);
    EXPECT_EQ(Options.CollectionClass, TQClass_QDChartSerie::Class());
    EXPECT_EQ(Options.PropsMsg, 203);
    EXPECT_EQ(Options.HintRes, 3101);
    EXPECT_EQ(Options.MinItemCount, 0);
}

TEST_F(ChartDefinitionsTest, TimeLineSeriesDesignsTemplatesAndSingleChartsGiveTheirPartsTheirHelpTopics) {
    // The objects are created as roots, without chart parameters around them, so their topics must
    // come from their own construction and not from the place where they are inserted.
    auto Serie = CreateRoot<TQClass_QDTimeLineSerie>();
    TQClass_QDTimeLineDataSource* Source = Serie->DataSource();
    TQClass_QDTimeLineGraphic* Graphic = Serie->Graphic();
    auto Design = CreateRoot<TQClass_QDChartDesign>();
    auto Text = CreateRoot<TQClass_UserText>();
    auto Symbol = CreateRoot<TQClass_UserSymbol>();
    auto Connection = CreateRoot<TQClass_QDChartLineConnection>();
    auto Single = CreateRoot<TQClass_SingleChartParam>();
    // Parts of the same sort may have different topics depending on their owner: the legend macros
    // have 2779 here and 2778 in a chart serie, the label font 540 against 665. The calculated
    // lines share 709 in both.
    const std::pair<TQ_Quarvo*, int> Cases[] = {
        {Serie.get(), 475},
        {Source, 523},
        {Source->PreSelection(), 525},
        {Source->PreSelection()->Selectors(), 527},
        {Source->MesFrequency(), 5797},
        {Serie->Calculation(), 707},
        {Graphic, 533},
        {Graphic->CurveSignOutLine(), 539},
        {Graphic->BarSignOutLine(), 2631},
        {Graphic->StackSignOutLine(), 5485},
        {Graphic->Symbol(), 2636},
        {Graphic->PointLabel(), 535},
        {Graphic->PointLabel()->Font(), 540},
        {Graphic->PointLabel()->TickLine(), 542},
        {Serie->CalculatedLines(), 709},
        {Serie->Aggregation(), 2639},
        {Serie->StackGraphic(), 5498},
        {Serie->FixedLine(), 2640},
        {Serie->LegendMacros(), 2779},
        {Design.get(), 1673},
        {Design->UserPolyLines(), 1678},
        {Design->UserTexts(), 1679},
        {Design->UserSymbols(), 5780},
        {Text.get(), 1682},
        {Text->Font(), 4143},
        {Symbol.get(), 5782},
        {Symbol->Symbol(), 5784},
        {Symbol->Symbol()->SignOutLine(), 5786},
        {Connection.get(), 4779},
        {Connection->Line(), 4781},
        {Connection->PolyCurve(), 6320},
        {Single.get(), 5484},
        {Single->SignOutLine(), 5470},
    };
    for (const auto& [Part, ID] : Cases) {
        // Stops at a part that is missing before it is dereferenced, and names the row by its
        // topic number.
        ASSERT_NE(Part, nullptr) << ID;
        EXPECT_EQ(Part->GetHelpClassID(nullptr), ID) << ID;
    }
}

TEST_F(ChartDefinitionsTest, DesignPointsFollowTheAxesTheKindHas) {
    // x 0 to 200 and y 0 to 10 for the XY and grain charts, the left value axis 0 to 10 for a time line
    auto Range = [](TQClass_ValueAxisParams* A, double ATo) {
        // Fixed ends make the conversions below independent of data. With 0 as the lower end, an
        // axis value is simply the chart coordinate times ATo.
        A->SetUserRange(true);
        A->SetUserVon(0);
        A->SetUserBis(ATo);
    };
    Range(Chart->XYChart()->XAxis()->AxisParams(), 200);
    Range(Chart->XYChart()->YAxis()->AxisParams(), 10);
    Range(Chart->TimeLineChart()->LeftYAxis()->AxisParams(), 10);
    const struct {
        TCTO_DiagrammTyp Kind;
        bool X, Y;
    } Cases[] = {{gdtXY, true, true}, {gdtTimeLine, false, true}, {gdtPiper, false, false}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(int(C.Kind));
        Chart->SetChartType(C.Kind);
        // Absolute designs depend on the x axis: the time line has a value axis for y but is still
        // expected to refuse them.
        EXPECT_EQ(Params->AllowAbsoluteDesigns(), C.X);
        // For XY, 0.25 gives 0.25 * 200 = 50 in x and 0.25 * 10 = 2.5 in y, and 50 / 200 leads
        // back to 0.25. Along a direction without an axis these functions return 0.
        EXPECT_EQ(Params->GetDesignPolyPointX(0.25), C.X ? 50 : 0);
        EXPECT_EQ(Params->GetDesignPolyPointY(0.25), C.Y ? 2.5 : 0);
        EXPECT_EQ(Params->GetDesignPolyPointNormX(50), C.X ? 0.25 : 0);
        auto Points = CreateRoot<TQClass_PolyPoints>();
        TQClass_PolyPoint* P = Points->AddPoint(0, 0, 50, 2.5, false);
        // Turns the axis values of the points into chart coordinates in place: 50 / 200 and 2.5 /
        // 10 both become 0.25. Where the kind lacks an axis the coordinate is left untouched,
        // unlike the single-value functions above, which give 0.
        Params->NormierePolyPoints(Points.get());
        EXPECT_EQ(P->RX(), C.X ? 0.25 : 50);
        EXPECT_EQ(P->RY(), C.Y ? 0.25 : 2.5);
        // back to axis values with four decimals
        P->SetRX(0.123456789);
        P->SetRY(0.123456789);
        // The long fraction makes the rounding visible: 0.123456789 * 200 = 24.6913578 becomes
        // 24.6914, and times 10 it is 1.23456789, which becomes 1.2346. A coordinate without an
        // axis is not rounded either.
        Params->ReNormierePolyPoints(Points.get());
        EXPECT_DOUBLE_EQ(P->RX(), C.X ? 24.6914 : 0.123456789);
        EXPECT_DOUBLE_EQ(P->RY(), C.Y ? 1.2346 : 0.123456789);
        // anchored points take their axis values, free ones keep their chart coordinates
        TQClass_PolyPoint* Free = Points->AddPoint(0, 0, 0.9, 0.8, false);
        // True in UseX and UseY marks a free point, false an anchored one. Both points get the
        // same axis values, 100 and 5, so the flags alone explain the different results.
        Free->SetUseX(true);
        Free->SetUseY(true);
        Free->SetXAxis(100);
        Free->SetYAxis(5);
        P->SetUseX(false);
        P->SetUseY(false);
        P->SetXAxis(100);
        P->SetYAxis(5);
        // The coordinates are cleared first so that 0.5, from 100 / 200 and 5 / 10, can come from
        // the axis values alone. Without an axis the 0 remains.
        P->SetRX(0);
        P->SetRY(0);
        Params->CheckNormierePolyPoints(Points.get());
        EXPECT_EQ(P->RX(), C.X ? 0.5 : 0);
        EXPECT_EQ(P->RY(), C.Y ? 0.5 : 0);
        EXPECT_EQ(Free->RX(), 0.9);
        EXPECT_EQ(Free->RY(), 0.8);
    }
}

// Sign and symbol registries that note what they are asked to load.
class TNotingSignRegistry : public IQuarvoSignRegistry {
public:
    // Loads nothing and notes the request, with a suffix when errors are to be ignored. One
    // comparison of Asked therefore checks the tables, their order and the flag together.
    void LoadSignLib(const QString& ASignTable, bool IgnoreException) override {
        Asked << ASignTable + (IgnoreException ? QStringLiteral(" ignoring errors") : QString());
    }
    QStringList Asked;
};
// The using line keeps the inherited overloads of LoadSymbolLib visible; the override below would
// otherwise hide them for calls through this class.
class TNotingSymbolRegistry : public IQuarvoSymbolRegistry {
public:
    using IQuarvoSymbolRegistry::LoadSymbolLib;
    void LoadSymbolLib(const QString& ASymbolTable, bool IgnoreException) override {
        Asked << ASymbolTable + (IgnoreException ? QStringLiteral(" ignoring errors") : QString());
    }
    QStringList Asked;
};

TEST_F(ChartDefinitionsTest, TheDesignsLibrariesAreLoadedAndOnesThatCannotBeAreSkipped) {
    TQClass_QDChartDesign* Design = Params->ChartDesign();
    auto* Area = Design->UserPolyLines()->AddClassToCollection<TQClass_UserPolyLine>();
    auto* Other = Design->UserPolyLines()->AddClassToCollection<TQClass_UserPolyLine>();
    auto* Symbol = Design->UserSymbols()->AddClassToCollection<TQClass_UserSymbol>();
    // The symbol brings its own table name, whereas the two polylines start without one being set
    // here. The name passed to LoadSgnSymTabs concerns signs, so it reaches the polylines.
    Symbol->Symbol()->SymbolDefs()->SetSymbTab(QStringLiteral("NOSUCHSYMBOLS"));
    // without registries the missing files would raise unless the errors are ignored
    Params->LoadSgnSymTabs(QStringLiteral("NOSUCHSIGNS"));
    EXPECT_EQ(Area->SignOutLine()->Sign()->SignDefs()->SignTab(), QStringLiteral("NOSUCHSIGNS"));

    TNotingSignRegistry Signs;
    TNotingSymbolRegistry Symbols;
    // The guards are declared after the two registries and are therefore destroyed first. The
    // global pointers get their former values back before Signs and Symbols cease to exist.
    const ScopedValue<IQuarvoSignRegistry*> SignGuard(QuarvoSignRegistry, &Signs);
    const ScopedValue<IQuarvoSymbolRegistry*> SymbolGuard(QuarvoSymbolRegistry, &Symbols);
    Other->SignOutLine()->Sign()->SignDefs()->SetSignTab(QStringLiteral("OWNTABLE"));
    // An empty name leaves the sign tables as they are. Area still asks for NOSUCHSIGNS from the
    // first call, and Other for the OWNTABLE it was given since.
    Params->LoadSgnSymTabs(QString());
    EXPECT_EQ(Signs.Asked, QStringList({"NOSUCHSIGNS ignoring errors", "OWNTABLE ignoring errors"}));
    EXPECT_EQ(Symbols.Asked, QStringList({"NOSUCHSYMBOLS ignoring errors"}));
}

TEST_F(ChartDefinitionsTest, OnlyATimeLineSwitchesItsValueAxesToStackedPercentages) {
    TQClass_ValueAxisParams* Left = Chart->TimeLineChart()->LeftYAxis()->AxisParams();
    // Starts with the fixed range off, so that the call under the XY kind can be seen to change
    // nothing and the same call under the time line kind to switch it on.
    Left->SetUserRange(false);
    Chart->SetChartType(gdtXY);
    Params->SetTimeLineYAxisScaleForStackPercent(false);
    EXPECT_FALSE(Left->UserRange());
    Chart->SetChartType(gdtTimeLine);
    Params->SetTimeLineYAxisScaleForStackPercent(false);
    EXPECT_TRUE(Left->UserRange());
    EXPECT_EQ(Left->UserBis(), 100);
    // The argument works in reverse of what one may expect: false sets the fixed range ending at
    // 100, true takes it off again.
    Params->SetTimeLineYAxisScaleForStackPercent(true);
    EXPECT_FALSE(Left->UserRange());
}

TEST_F(ChartDefinitionsTest, CategoryLabelsOfAnEmptySerieAreTheTwoEnds) {
    TQClass_QDChartSerie* S = AddSerie();
    TQClass_ValueAxisParams* X = Chart->XYChart()->XAxis()->AxisParams();
    // The labels are stored in the axis parameters passed in, not in the serie. With no records
    // there are still two, at the ends 0 and 1 of the axis, both with empty captions.
    S->CalculateCategorieLabels(X);
    const TCategorieLabels* Labels = X->CategorieLabels();
    // An assertion rather than an expectation, because the lines below access entries 0 and 1.
    ASSERT_EQ(Labels->Count(), 2);
    EXPECT_EQ(Labels->At(0)->LabelPosition, 0);
    EXPECT_EQ(Labels->At(1)->LabelPosition, 1);
    EXPECT_TRUE(Labels->At(0)->LabelCaption.isEmpty() && Labels->At(1)->LabelCaption.isEmpty());
}

TEST_F(ChartDefinitionsTest, TheDefinitionsSavedTwiceGiveTheSameBytesAndReadBackEqual) {
    Chart->SetChartType(gdtSchoeller);
    TQClass_QDChartSerie* S = AddSerie();
    S->SetUserCaption(QStringLiteral("Wells"));
    S->DataSource()->SetQueryName(QStringLiteral("-> Wells"));
    S->XYSeriesParameters()->SetXFormula(QStringLiteral("$WAS:CA$"));
    // The time line and Stiff settings are filled although the kind is Schoeller. Settings of a
    // kind that is not in use must be saved too, and the title is checked again after reading.
    Chart->TimeLineChart()->TimeAxis()->SetTitle(QStringLiteral("Time"));
    Chart->StiffChart()->ChartParamsLists()->AddClassToCollection<TQClass_ChartParamsList>();

    QTemporaryDir Folder;
    const QString First = Folder.filePath(QStringLiteral("first.qcl")),
                  Second = Folder.filePath(QStringLiteral("second.qcl")),
                  Third = Folder.filePath(QStringLiteral("third.qcl"));
    // Two saves of the same object show that saving neither alters it nor writes anything that
    // varies from run to run. The third file, saved from the object read back, shows that reading
    // loses nothing that was written.
    Params->SaveQuarvoClassToFile(First);
    Params->SaveQuarvoClassToFile(Second);
    auto Back = CreateRoot<TQClass_QDChartParams>();
    Back->LoadQuarvoClassFromFile(First, false);
    Back->SaveQuarvoClassToFile(Third);
    QFile A(First), B(Second), C(Third);
    ASSERT_TRUE(A.open(QIODevice::ReadOnly) && B.open(QIODevice::ReadOnly) && C.open(QIODevice::ReadOnly));
    // Kept in a variable because readAll moves to the end of the file, so a second call on A would
    // return nothing to compare with.
    const QByteArray Bytes = A.readAll();
    EXPECT_EQ(B.readAll(), Bytes);
    EXPECT_EQ(C.readAll(), Bytes);
    EXPECT_EQ(Back->QDChart()->GetChartType(), gdtSchoeller) << "the stored kind, not the default";
    // Equal bytes would not reveal a value that is left out of every file, so some values are also
    // compared with what was set above.
    EXPECT_EQ(Back->DrawSeries()->Series()->Serie(0)->UserCaption(), QStringLiteral("Wells"));
    EXPECT_EQ(Back->QDChart()->TimeLineChart()->TimeAxis()->Title(), QStringLiteral("Time"));

    QString Error;
    const QString Dump = ClassStreamDump(First, Error).join(QLatin1Char('\n'));
    ASSERT_TRUE(Error.isEmpty()) << Error.toStdString();
    // Looks for the class numbers in a text dump of the first file. Stored files refer to their
    // classes by these numbers, so changing one in a class must make this check fail.
    for (int Number : {310, 314, 312, 313, 315, 910, 240, 383, 384, 1289})
        EXPECT_TRUE(Dump.contains(QStringLiteral("class=%1").arg(Number))) << Number;
}

} // namespace
} // namespace quarvo::test
