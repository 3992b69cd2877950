// The legend of a diagram element: what each kind of serie contributes after a calculation through the fake
// loader, the words of calculated lines, design texts that show a legend line, the kinds without legend, when
// the legend is rebuilt, and the data sequence that a data-sequence XY chart computes for a site object.
#include "charts/ChartLegendLayout.h"
#include "charts/ChartSiteFrame.h"
#include "charts/FakeChartLoader.h"
#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartDesign.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "charts/kinds/TQClass_QDChartTriangle.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "charts/timelines/TQClass_CurveVisualResult.h"
#include "charts/timelines/TQClass_QDTimeLineCalcLines.h"
#include "charts/timelines/TQClass_QDTimeLineGenerator.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "charts/timelines/TQClass_TimeLineSourceLink.h"
#include "core/TQClass_StringList.h"
#include "document/TQ_LegendItems.h"
#include "elements/TQClass_LegendMacros.h"
#include "elements/TQClass_QReportCells.h"
#include "objects/SiteObjectFixture.h"
#include "platform/DateTime.h"
#include "platform/ScopedValue.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_PolyPoints.h"
#include "primitives/TQClass_SignOutLine.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "support/FakeGraphicDocument.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_Record.h"

namespace quarvo::test {
namespace {

using enum TCTO_DiagrammTyp;
using enum TQDTimeLineSerieType;

// Each text becomes a new macro at the end of the list, so Count() - 1 is the index of the one
// just added. Macros already in the list stay, so a second call adds to them instead of replacing
// them.
void SetMacros(TQClass_LegendMacros* AMacros, std::initializer_list<const char*> ATexts) {
    for (const char* Text : ATexts) {
        AMacros->AddClassToCollection(TQClass_LegendMacro::Class());
        AMacros->LegendMacro(AMacros->Count() - 1)->SetMacro(QString::fromUtf8(Text));
    }
}

// A null list gives the same empty result as a list without entries, so isEmpty() on the result
// cannot tell the two apart.
QStringList Texts(const TQClass_LegendItems* AItems) {
    QStringList Result;
    for (int i = 0; AItems && i < AItems->Count(); ++i) Result << AItems->Item(i)->Text();
    return Result;
}

// The class names of an entry's symbols, in order.
QStringList SymbolKinds(const TQClass_LegendItem* AItem) {
    QStringList Result;
    // The loop tests this pointer before it asks for Count(), so an entry that returns no symbol
    // list gives an empty result.
    const TQClass_LegendSymbols* Symbols = AItem->LegendSymbols();
    for (int i = 0; Symbols && i < Symbols->Count(); ++i) Result << Symbols->CollectionItemClass(i)->ClassType()->Name;
    return Result;
}

// Members are destroyed in reverse order: the loader goes first, and the document, to which the
// frame is added, goes before Sites. Frame and Chart are plain pointers that the fixture itself
// never deletes.
class DiagramLegendTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // The frame has to exist first, because the chart is added below its group objects and
        // gets its site object through it.
        Frame = AddSiteChartFrame(Document.get(), Sites);
        Chart = AddTestChild<TQClass_DrawQDChart>(Frame->GetGroupObjects());
        const double Day = EncodeDate(2024, 6, 1);
        // The points lie one day apart, on June 1, 2 and 3. A test that needs series without
        // results clears this list before it calculates.
        Loader.TimeLinePoints = {{Day, 1, 1}, {Day + 1, 2, 2}, {Day + 2, 4, 3}};
    }
    // Each call also switches the chart to the time-line kind, so a test that wants another kind
    // must set it after its last use of this helper or of AddDataSerie.
    TQClass_QDTimeLineSeries* TimeLines() {
        Chart->QDChart()->SetChartType(gdtTimeLine);
        return Chart->QDChartParams()->TimeLineDrawSeries()->Series();
    }
    // A data serie of the frame object's measuring point whose legend is its macros.
    TQClass_QDTimeLineSerie* AddDataSerie(std::initializer_list<const char*> AMacros, bool AInLegend = true) {
        auto* Serie = TimeLines()->AddClassToCollection<TQClass_QDTimeLineSerie>();
        Serie->DataSource()->SetDataSourceType(1);
        Serie->DataSource()->SetFormula(QStringLiteral("$GW.LEVEL$"));
        SetMacros(Serie->LegendMacros(), AMacros);
        // With AInLegend false the serie is still calculated but gives no entry of its own, which
        // lets a test see what a stack or generator built on it contributes.
        Serie->Graphic()->SetShowInLegend(AInLegend);
        return Serie;
    }
    // The text starts as the marker "unchanged", so a test can tell a text the chart filled in
    // from one it left alone.
    TQClass_UserText* AddDesignText(const char* AName) {
        auto* Text = Chart->QDChartParams()->ChartDesign()->UserTexts()->AddClassToCollection<TQClass_UserText>();
        Text->SetName(QString::fromUtf8(AName));
        Text->SetText(QStringLiteral("unchanged"));
        return Text;
    }
    // This reads the legend as it stands and calculates nothing. After a change, a test has to
    // call CreateElementPictures or LEGEND_FinalCalculation first, or it sees the previous
    // entries.
    QStringList LegendTexts() { return Texts(Chart->LEGEND_GetItems()); }

    SiteObjectFixture Sites;
    std::unique_ptr<TFakeGraphicDocument> Document = CreateRoot<TFakeGraphicDocument>();
    TTestChartSFrame* Frame = nullptr;
    TQClass_DrawQDChart* Chart = nullptr;
    TBoundFakeChartLoader Loader;
};

TEST_F(DiagramLegendTest, AStackListsItsSourcesFromTheLastToTheFirstEachWithItsFilledSign) {
    const TColor Colours[] = {0x0000FF, 0x00FF00, 0xFF0000};
    const char* Names[] = {"Sand", "Silt", "Clay"};
    // The three sources are kept out of the legend themselves, so the entries found below can only
    // come from the stack. Each gets its own colour so that the order of the signs can be checked
    // as well as the order of the names.
    for (int i = 0; i < 3; ++i)
        AddDataSerie({Names[i]}, false)->Graphic()->StackSignOutLine()->SetSolidSingleColor(Colours[i]);
    auto* Stack = TimeLines()->AddClassToCollection<TQClass_QDTimeLineSerie>();
    Stack->SetSerieType(gdtlsAggregation);
    Stack->Aggregation()->SetStatisticType(TStatisticMethod::tsm_Stack);
    // The ids 1, 2 and 3 belong to the sources in the order they were added; the stack is added
    // after them and does not list itself.
    Stack->Aggregation()->SourceSeries()->AddIDs({1, 2, 3});
    Chart->CreateElementPictures();

    // The sources were given as Sand, Silt, Clay and are expected in reverse. This is an ASSERT
    // because the loop below reads three items by index.
    ASSERT_EQ(LegendTexts(), (QStringList{"Clay", "Silt", "Sand"}));
    for (int i = 0; i < 3; ++i) {
        const TQClass_LegendItem* Item = Chart->LEGEND_GetItems()->Item(i);
        // The assertion also protects the cast below: past this point the single symbol is known
        // to be a TQClass_SignOutLine, so Sign is not null.
        ASSERT_EQ(SymbolKinds(Item), QStringList{"TQClass_SignOutLine"});
        const auto* Sign = dynamic_cast<const TQClass_SignOutLine*>(Item->LegendSymbols()->CollectionItemClass(0));
        // The index runs backwards with the legend: for i = 0 the entry is Clay and its colour is
        // Colours[2], 0xFF0000.
        EXPECT_EQ(Sign->OutLine()->Color(), Colours[2 - i]) << i;
    }
    // without DrawStack the stack shows nothing, and the sources still show nothing of their own
    Stack->StackGraphic()->SetDrawStack(false);
    // Only the legend is built again here; the calculated pictures stay, so the empty result comes
    // from the switch and not from lost data.
    Chart->LEGEND_FinalCalculation();
    EXPECT_TRUE(LegendTexts().isEmpty());
}

TEST_F(DiagramLegendTest, ASerieShowsItsDrawnSymbolsAndEachCalculatedLineIsNamedByItsTextOrItsKind) {
    TQClass_QDTimeLineSerie* Level = AddDataSerie({"Level"});
    // Bar and symbol are switched on in addition to the curve, and each of them adds one symbol to
    // the same entry rather than an entry of its own.
    Level->Graphic()->SetDrawBar(true);
    Level->Graphic()->SetDrawSymbols(true);
    Chart->CreateElementPictures();
    // Macro lines compute their values from object data later; the legend only needs the lines.
    struct TLine {
        TtlsLine Type;
        const char* Macro;
        const char* LegendText;
        bool InLegend;
    };
    // An empty LegendText makes the name from the serie and the kind, as in "Level Mean value". A
    // macro line uses its macro without the dollar signs, so $FOO$ gives "Level FOO". A text of
    // its own replaces the whole name, serie included, as "Lowest level" does. The maximum is
    // switched off and must not appear.
    const TLine Lines[] = {
        {TtlsLine::tlsl_mean, "", "", true},
        {TtlsLine::tlsl_macro, "$FOO$", "", true},
        {TtlsLine::tlsl_min, "", "Lowest level", true},
        {TtlsLine::tlsl_max, "", "", false},
        {TtlsLine::tlsl_TrendLinear, "", "", true},
        {TtlsLine::tlsl_weightedAvarage, "", "", true},
    };
    for (const TLine& L : Lines) {
        auto* Line = Level->CalculatedLines()->AddClassToCollection<TQClass_QDTimeLineSpecial>();
        Line->SetSLineType(L.Type);
        Line->SetMacro(QString::fromUtf8(L.Macro));
        Line->SetLegendText(QString::fromUtf8(L.LegendText));
        Line->SetShowInLegend(L.InLegend);
    }
    // The lines were added after the pictures were calculated, so the legend must be built again
    // before they can show up.
    Chart->LEGEND_FinalCalculation();
    EXPECT_EQ(LegendTexts(), (QStringList{"Level", "Level Mean value", "Level FOO", "Lowest level",
                                          "Level Trend linear", "Level Weighted average"}));
    const TQClass_LegendItems* Items = Chart->LEGEND_GetItems();
    // curve, bar as a filled sign, symbol; each line shows its line
    EXPECT_EQ(SymbolKinds(Items->Item(0)).size(), 3);
    // The first symbol stands for the curve; mid(1) skips it, so its class is not pinned down
    // here, only those of the bar and the symbol that follow it.
    EXPECT_EQ(SymbolKinds(Items->Item(0)).mid(1), (QStringList{"TQClass_SignOutLine", "TQClass_DataSeqSymbol"}));
    EXPECT_EQ(SymbolKinds(Items->Item(1)), QStringList{"TQClass_Line"});

    // a serie without results adds nothing; a fixed line shows without data, named by its own macro with its
    // value put in (the loader computes legend texts only for data series)
    Loader.TimeLinePoints.clear();
    // The lines are removed as well, so that nothing of Level but the serie itself could still
    // give an entry.
    Level->CalculatedLines()->FreeAll();
    auto* Fixed = TimeLines()->AddClassToCollection<TQClass_QDTimeLineSerie>();
    Fixed->SetSerieType(gdtlsFixedLine);
    SetMacros(Fixed->LegendMacros(), {"Alarm level $%FIXEDLINEVALUE$ m"});
    // The value 3.5 takes the place of $%FIXEDLINEVALUE$, which turns the macro into "Alarm level
    // 3.5 m".
    Fixed->FixedLine()->SetFixedValue(3.5);
    // Level is still meant for the legend but now has no points, so the single text expected next
    // also proves that it adds nothing.
    Chart->CreateElementPictures();
    EXPECT_EQ(LegendTexts(), QStringList{"Alarm level 3.5 m"});
    // The checked kind of fixed line must give the same entry as the plain one.
    Fixed->SetSerieType(gdtlsCheckedFixedLine);
    Chart->LEGEND_FinalCalculation();
    EXPECT_EQ(LegendTexts(), QStringList{"Alarm level 3.5 m"});
    // The plain kind is restored first, so that the next result depends on the legend switch
    // alone. That switch sits on the FixedLine part, not on Graphic as for a data serie.
    Fixed->SetSerieType(gdtlsFixedLine);
    Fixed->FixedLine()->SetShowInLegend(false);
    Chart->LEGEND_FinalCalculation();
    EXPECT_TRUE(LegendTexts().isEmpty());
}

TEST_F(DiagramLegendTest, AGeneratorBandNamesItselfWhenItsLineIsShown) {
    // The caption is the name by which the generator finds its master serie below; if the two
    // strings differ, the link is lost. The master is kept out of the legend to leave only the
    // generator's entries.
    AddDataSerie({"Level"}, false)->SetUserCaption(QStringLiteral("Level"));
    auto* Generated = TimeLines()->AddClassToCollection<TQClass_QDTimeLineSerie>();
    Generated->SetSerieType(gdtlsGenerator);
    SetMacros(Generated->LegendMacros(), {"Forecast"});
    // Switching off the generator's own graphic does not silence its results: each of them has its
    // own legend switch, as the two entries below show.
    Generated->Graphic()->SetShowInLegend(false);
    Generated->Generator()->GeneratorMasterSource()->SetSourceSeriesName(QStringLiteral("Level"));
    auto* Upper = Generated->Generator()->CurveVisualResults()->AddClassToCollection<TQClass_CurveVisualResult>();
    Upper->SetDisplayName(QStringLiteral("Upper band"));
    // This result draws a symbol without a line, and its entry then carries the generator's macro
    // text "Forecast" instead of a name of its own.
    auto* Marks = Generated->Generator()->CurveVisualResults()->AddClassToCollection<TQClass_CurveVisualResult>();
    Marks->SetShowLine(false);
    Marks->SetShowSymbol(true);
    auto* Hidden = Generated->Generator()->CurveVisualResults()->AddClassToCollection<TQClass_CurveVisualResult>();
    Hidden->SetShowInLegend(false);
    Chart->CreateElementPictures();
    // Without calculated records the legend check would fail for lack of data, so this makes sure
    // first that the generator found its master and produced results.
    ASSERT_GT(Generated->Pictures()->RecordCount(), 0);
    // a generator is named by its legend macro as written: no loader computes a text for it
    EXPECT_EQ(LegendTexts(), (QStringList{"Upper band", "Forecast"}));
    EXPECT_EQ(SymbolKinds(Chart->LEGEND_GetItems()->Item(0)), QStringList{"TQClass_Line"});
    EXPECT_EQ(SymbolKinds(Chart->LEGEND_GetItems()->Item(1)), QStringList{"TQClass_DataSeqSymbol"});
}

// The reference sits in the name of the text: S picks the serie and L the line of its legend, both
// counted from 1. With S=2,L=1 the text becomes "B first".
TEST_F(DiagramLegendTest, ADesignTextNamedAfterALegendLineShowsThatLineOfItsSerie) {
    AddDataSerie({"A first", "A second"});
    AddDataSerie({"B first", "B second"});
    TQClass_UserText* Second = AddDesignText("%leg:S=2,L=1");
    // The serie number is missing, so the name does not count as a reference and the text stays.
    TQClass_UserText* NoSerie = AddDesignText("%LEG:L=1");
    // A serie number that is not numeric is treated like a missing one: the text stays instead of
    // turning into a question mark.
    TQClass_UserText* BadSerie = AddDesignText("%LEG:S=two,L=1");
    TQClass_UserText* OutOfRange = AddDesignText("Note %Leg: s = 1 , l = 5");
    // The numbers alone are not enough; without the %LEG: mark this is an ordinary text.
    TQClass_UserText* Plain = AddDesignText("S=1,L=1");
    Chart->CreateElementPictures();
    EXPECT_EQ(Second->Text(), QStringLiteral("B first"));
    EXPECT_EQ(OutOfRange->Text(), QStringLiteral("?"));
    for (const TQClass_UserText* Untouched : {NoSerie, BadSerie, Plain})
        EXPECT_EQ(Untouched->Text(), QStringLiteral("unchanged")) << Untouched->Name().toStdString();
    // Only the text is replaced. The name keeps the reference, so a later calculation can read it
    // again.
    EXPECT_EQ(Second->Name(), QStringLiteral("%leg:S=2,L=1"));
}

TEST_F(DiagramLegendTest, ChartSeriesShowTheirSymbolAndTheLineOnlyWhereTheKindAsksForIt) {
    Chart->QDChart()->SetChartType(gdtTri);
    TQClass_QDChartTriangle* T = Chart->QDChart()->Triangle();
    T->LeftEdge()->SetFormula(QStringLiteral("$WAS:CA$"));
    T->UpperEdge()->SetFormula(QStringLiteral("$WAS:MG$"));
    T->RightEdge()->SetFormula(QStringLiteral("$WAS:NA$"));
    TQClass_QDChartSeries* Series = Chart->QDChartParams()->DrawSeries()->Series();
    for (const char* Name : {"Well 1", "Well 2", "Hidden"}) {
        auto* Serie = Series->AddClassToCollection<TQClass_QDChartSerie>();
        SetMacros(Serie->LegendMacros(), {Name});
    }
    // After this the third serie has no entry, so two are expected from here on although three
    // series exist.
    Series->Serie(2)->SetPVBoolean(9, false);
    Chart->CreateElementPictures();
    EXPECT_EQ(LegendTexts(), (QStringList{"Well 1", "Well 2"}));
    EXPECT_EQ(SymbolKinds(Chart->LEGEND_GetItems()->Item(0)), QStringList{"TQClass_DataSeqSymbol"});

    // a Schoeller diagram shows the connection's line before the symbol; XY only with the connection's switch
    struct TCase {
        TCTO_DiagrammTyp Kind;
        bool ConnectionInLegend;
        int Symbols;
    };
    // Schoeller shows the line although the switch is off, and Piper leaves it out although the
    // switch is on; in XY alone the switch changes the count from 1 to 2.
    for (const TCase& C :
         {TCase{gdtSchoeller, false, 2}, TCase{gdtXY, false, 1}, TCase{gdtXY, true, 2}, TCase{gdtPiper, true, 1}}) {
        // The kind changes without a new calculation of the pictures: the legend is rebuilt from
        // the results that the triangle chart left behind.
        Chart->QDChart()->SetChartType(C.Kind);
        Series->Serie(0)->QDChartLineConnection()->SetShowInLegend(C.ConnectionInLegend);
        Chart->LEGEND_FinalCalculation();
        ASSERT_EQ(Chart->LEGEND_GetItems()->Count(), 2) << int(C.Kind);
        const QStringList Kinds = SymbolKinds(Chart->LEGEND_GetItems()->Item(0));
        EXPECT_EQ(Kinds.size(), C.Symbols) << int(C.Kind);
        // The data symbol must come last, which together with the count of 2 puts the line in
        // front of it.
        EXPECT_EQ(Kinds.last(), QStringLiteral("TQClass_DataSeqSymbol"));
    }
    // the serie's calculated lines follow its entry, each when it is shown and meant for the legend
    Chart->QDChart()->SetChartType(gdtXY);
    // Two minimum lines are added to the first serie that differ only in the legend switch, so
    // exactly one of them may appear.
    for (const bool InLegend : {true, false}) {
        auto* Line = Series->Serie(0)->CalculatedLines()->AddClassToCollection<TQClass_QDTimeLineSpecial>();
        Line->SetSLineType(TtlsLine::tlsl_min);
        Line->SetShowInLegend(InLegend);
    }
    Chart->LEGEND_FinalCalculation();
    // The line stands directly behind its own serie and before "Well 2"; it is not collected at
    // the end of the list.
    EXPECT_EQ(LegendTexts(), (QStringList{"Well 1", "Well 1 Minimum", "Well 2"}));
    EXPECT_EQ(SymbolKinds(Chart->LEGEND_GetItems()->Item(1)), QStringList{"TQClass_Line"});
    // Both lines are removed so that the kinds checked next start from the plain series again.
    Series->Serie(0)->CalculatedLines()->FreeAll();

    // the kinds without a legend, with the same results
    for (TCTO_DiagrammTyp Kind : {gdtUnknown, gdtRose, gdtStiff, gdtBoxplot, gdtHistogram}) {
        // The pictures are still there, so a count of 0 comes from the kind alone. The list itself
        // exists and is merely empty.
        Chart->QDChart()->SetChartType(Kind);
        Chart->LEGEND_FinalCalculation();
        EXPECT_EQ(Chart->LEGEND_GetItems()->Count(), 0) << int(Kind);
    }
}

TEST_F(DiagramLegendTest, OnlySingleChartsRebuildTheirLegendBeforeEachPage) {
    Chart->QDChart()->SetChartType(gdtTri);
    TQClass_QDChartTriangle* T = Chart->QDChart()->Triangle();
    T->LeftEdge()->SetFormula(QStringLiteral("$WAS:CA$"));
    T->UpperEdge()->SetFormula(QStringLiteral("$WAS:MG$"));
    T->RightEdge()->SetFormula(QStringLiteral("$WAS:NA$"));
    auto* Serie = Chart->QDChartParams()->DrawSeries()->Series()->AddClassToCollection<TQClass_QDChartSerie>();
    SetMacros(Serie->LegendMacros(), {"Well 1"});
    Chart->CreateElementPictures();
    EXPECT_EQ(LegendTexts(), QStringList{"Well 1"});
    EXPECT_FALSE(Chart->INFO_NeedLegendReCalc());
    // The text is changed behind the chart's back, so the legend can only show "changed" if it is
    // rebuilt.
    Serie->LegendMacros()->LegendMacro(0)->LegendText = QStringLiteral("changed");
    Chart->CheckLegendCalcDraw();
    EXPECT_EQ(LegendTexts(), QStringList{"Well 1"}); // not before the next calculation
    // Clearing the pictures empties the legend too, without a separate call.
    Chart->ClearElementPictures();
    EXPECT_TRUE(LegendTexts().isEmpty());

    // The legend is filled again first; otherwise an empty list at the end would not prove that a
    // rebuild took place.
    Chart->CreateElementPictures();
    Chart->QDChart()->SetChartType(gdtSingleCharts);
    EXPECT_TRUE(Chart->INFO_NeedLegendReCalc());
    Chart->CheckLegendCalcDraw();
    EXPECT_TRUE(LegendTexts().isEmpty()); // rebuilt as single charts, which have no draw-series entries
}

// The data sequence a data-sequence XY chart computes from its design areas for a site object.
class DiagramDataSequenceTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // The element name is also the name of the table in the site object that receives the data
        // sequence, so the tests look it up as "Classes".
        Chart->GetBasic()->SetElementName(QStringLiteral("Classes"));
        Chart->QDChart()->SetChartType(gdtXY);
        TQClass_QDChartXY* XY = Chart->QDChart()->XYChart();
        // Both axes must refer to a data sequence for the chart to compute one. The tests below
        // break this condition once on X and once on Y.
        XY->XAxis()->ChartParameter()->SetFormula(QStringLiteral("$>DS:CPT.QC$"));
        XY->YAxis()->ChartParameter()->SetFormula(QStringLiteral("$>DS:CPT.FS$"));
        TQClass_QDChartDesign* Design = Chart->QDChartParams()->ChartDesign();
        // The areas split the unit square at x = 0.5: a point in the left one gets twice its X
        // value, a point in the right one its Y value plus 100.
        for (auto [Formula, From, To] : {std::tuple{"=$XVALUE$*2", 0.0, 0.5}, std::tuple{"=$YVALUE$+100", 0.5, 1.0}}) {
            auto* Area = Design->UserPolyLines()->AddClassToCollection<TQClass_UserPolyLine>();
            Area->SetFormula(QString::fromUtf8(Formula));
            // One decimal is kept even for whole numbers, which is why results read 3.0 and 105.0.
            Area->SetDecimals(1);
            for (auto [x, y] : {std::pair{From, 0.0}, {To, 0.0}, {To, 1.0}, {From, 1.0}})
                Area->PolyPoints()->AddPoint(0, 0, x, y, false);
        }
        Serie = Chart->QDChartParams()->DrawSeries()->Series()->AddClassToCollection<TQClass_QDChartSerie>();
    }
    // Fields 0 and 1 hold the position in the diagram, 3 the key, and 4 and 5 the X and Y values
    // as text. The height is always 0.5, inside both areas, so AX alone decides which area's
    // formula applies.
    void AddPicture(double AX, int AKey, const char* AXValue, const char* AYValue) {
        TQClass_Record* R = Serie->Pictures()->AppendRecord();
        R->SetValueReal(0, AX);
        R->SetValueReal(1, 0.5);
        R->SetValueInt(3, AKey);
        R->SetValue(4, QLatin1String(AXValue));
        R->SetValue(5, QLatin1String(AYValue));
    }
    // Each row is read as key=value from fields 3 and 4; a null table gives no rows.
    QStringList Rows(const TQClass_Table* ATable) const {
        QStringList Result;
        for (int i = 0; ATable && i < ATable->RecordCount(); ++i)
            Result << ATable->GetRecord(i)->GetValue(3) + u'=' + ATable->GetRecord(i)->GetValue(4);
        return Result;
    }

    // Sites must stay declared before Object, whose initialiser already uses it.
    SiteObjectFixture Sites;
    std::unique_ptr<TQClass_QuarvoObject> Object = Sites.NewObject();
    std::unique_ptr<TQClass_DrawQDChart> Chart = CreateRoot<TQClass_DrawQDChart>();
    TQClass_QDChartSerie* Serie = nullptr;
};

TEST_F(DiagramDataSequenceTest, TheElementsTableOfTheObjectIsClearedAndRefilledSortedByKey) {
    TQClass_Table* Table = Object->DATASEQ_TableNeeded(QStringLiteral("Classes"));
    TQClass_Record* Old = Table->AppendRecord();
    // This leftover row must be gone after the calculation; if rows were only appended, 99 would
    // still be listed.
    Old->SetValue(3, QStringLiteral("99"));
    // At x = 0.7 the right area applies: 5 + 100 = 105.0 for key 20.
    AddPicture(0.7, 20, "1", "5");
    // At x = 0.2 the left area applies: 1.5 * 2 = 3.0. Key 10 is added after key 20 on purpose, so
    // the expected order shows the sorting.
    AddPicture(0.2, 10, "1.5", "7");
    ASSERT_TRUE(Chart->CalculateDataSequence(*Object));
    EXPECT_EQ(Rows(Object->DATASEQ_TableNeeded(QStringLiteral("Classes"))), (QStringList{"10=3.0", "20=105.0"}));

    // a first serie without results still clears the table
    Serie->ClearPictures();
    // The call still reports true: having no results is not the same as not being based on data
    // sequences.
    ASSERT_TRUE(Chart->CalculateDataSequence(*Object));
    EXPECT_EQ(Object->DATASEQ_TableNeeded(QStringLiteral("Classes"))->RecordCount(), 0);
}

TEST_F(DiagramDataSequenceTest, AChartNotBasedOnDataSequencesLeavesTheObjectUntouched) {
    AddPicture(0.2, 10, "1.5", "7");
    TQClass_Table* Table = Object->DATASEQ_TableNeeded(QStringLiteral("Classes"));
    // The row has a key but no value and therefore reads "99=". It must survive, since a refused
    // calculation may not clear the table.
    Table->AppendRecord()->SetValue(3, QStringLiteral("99"));
    Chart->QDChart()->XYChart()->XAxis()->ChartParameter()->SetFormula(QStringLiteral("$WAS:CL$"));
    EXPECT_FALSE(Chart->CalculateDataSequence(*Object));
    EXPECT_EQ(Rows(Table), QStringList{"99="});
    // nor without design areas
    Chart->QDChart()->XYChart()->XAxis()->ChartParameter()->SetFormula(QStringLiteral("$>DS:CPT.QC$"));
    Chart->QDChartParams()->ChartDesign()->UserPolyLines()->FreeAll();
    EXPECT_FALSE(Chart->CalculateDataSequence(*Object));
    EXPECT_EQ(Rows(Table), QStringList{"99="});
}

TEST_F(DiagramDataSequenceTest, ALinkedDataSequenceTakesTheColoursOfTheAreasOfItsSeriesPoints) {
    TQClass_QDChartDesign* Design = Chart->QDChartParams()->ChartDesign();
    Design->UserPolyLines()->Area(0)->SignOutLine()->SetSolidSingleColor(0x0000FF);
    Design->UserPolyLines()->Area(1)->SignOutLine()->SetSolidSingleColor(0x00FF00);
    AddPicture(0.7, 20, "1", "5");
    AddPicture(0.2, 10, "1.5", "7");
    // Each call starts with fresh pictures, so colours from an earlier call cannot leak into the
    // next result.
    auto Colours = [&](int ASerie) {
        TSVO_DataSeqPics Pictures;
        for (double LG : {10.0, 20.0, 30.0})
            Pictures.Insert(std::make_unique<TSVO_DataSeqPic>(0, LG, 0, true, QString(), 0));
        Chart->CalculateLegend(ASerie, &Pictures);
        return std::vector<int>{Pictures.GetByLG(10)->PicColor, Pictures.GetByLG(20)->PicColor,
                                Pictures.GetByLG(30)->PicColor};
    };
    // Key 10 lies in the left area and key 20 in the right one, so they take those colours. No
    // point has key 30, and its picture stays at 0xFFFFFF.
    EXPECT_EQ(Colours(0), (std::vector<int>{0x0000FF, 0x00FF00, 0xFFFFFF}));
    // a serie number outside the draw series, and a chart that is not based on data sequences, colour nothing
    EXPECT_EQ(Colours(1), (std::vector<int>{0xFFFFFF, 0xFFFFFF, 0xFFFFFF}));
    Chart->QDChart()->XYChart()->YAxis()->ChartParameter()->SetFormula(QStringLiteral("$WAS:NA$"));
    EXPECT_EQ(Colours(0), (std::vector<int>{0xFFFFFF, 0xFFFFFF, 0xFFFFFF}));
}

} // namespace
} // namespace quarvo::test

namespace quarvo::test {
namespace {

// The topmost row of the picture right of AFromX that holds the colour; -1 without one.
int FirstRowOf(const QImage& AImage, TColor AColor, int AFromX) {
    // TColor keeps red in the lowest byte, so 0x0000FF becomes qRgb(255, 0, 0). The comparison is
    // exact: a pixel blended at an edge does not count.
    const QRgb Wanted = qRgb(AColor & 0xFF, (AColor >> 8) & 0xFF, (AColor >> 16) & 0xFF);
    for (int y = 0; y < AImage.height(); ++y)
        for (int x = AFromX; x < AImage.width(); ++x)
            if (AImage.pixel(x, y) == Wanted) return y;
    return -1;
}

TEST(ChartLegendPictureTest, TheLegendElementShowsTheStackSignsFromTheLastWellToTheFirst) {
    TChartLegendLayout L = BuildChartLegendLayout();
    // The mean line comes first, and the stack then lists its wells from the last to the first.
    EXPECT_EQ(Texts(L.Chart->LEGEND_GetItems()), (QStringList{"Well 1 Mean value", "Well 3", "Well 2", "Well 1"}));
    const QImage Image = DrawChartLegendLayout(L);
    // the legend stands right of the diagram (page x 1000 and more, half a pixel a unit)
    const int Blue = FirstRowOf(Image, StackColors[2], 500);
    const int Green = FirstRowOf(Image, StackColors[1], 500);
    const int Red = FirstRowOf(Image, StackColors[0], 500);
    // Testing one row is enough: if Green or Red were missing, its -1 would break one of the two
    // comparisons below.
    ASSERT_GE(Blue, 0);
    EXPECT_LT(Blue, Green);
    EXPECT_LT(Green, Red);
}

} // namespace
} // namespace quarvo::test
