// The diagram element in a quick view: which settings each kind of chart handles, filling a setting from the
// chart (and from the last of several charts), writing it back, applying a change with a recalculation, and the
// time-line wizard of the network that has it.
#include "charts/FakeChartLoader.h"
#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartSchoeller.h"
#include "charts/kinds/TQClass_QDSingleCharts.h"
#include "charts/kinds/TQClass_QDChartTriangle.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "charts/quickview/TQClass_QVC_Charts.h"
#include "charts/timelines/TQClass_QDTimeAxisRange.h"
#include "charts/timelines/TQClass_QDTimeAxisText.h"
#include "charts/timelines/TQClass_QDTimeLineCalcLines.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "charts/timelines/TQClass_QDTimeLineYAxis.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQ_ClassRegistry.h"
#include "document/TQClass_QVC_Elements.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "platform/ScopedValue.h"
#include "support/FakeGraphicDocument.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_Selectors.h"
#include "tables/TQClass_Record.h"

namespace quarvo::test {

// Stand-ins of the time-line chart settings of the chart definition (its item 7): a time axis with its range and
// scale, the left and the right y axis.
class TTestTimeAxis : public TQ_Quarvo {
    QUARVO_CLASS(TTestTimeAxis, TQ_Quarvo)
public:
    // The base class sets up first. The numbers 2 and 3 are the places that Range() and Scale() of
    // TTestTimeLineChart read from, so both sides have to change together.
    void InitProperties() override {
        inherited::InitProperties();
        InitQuarvoClass(TQClass_QDTimeAxisRange::Class(), 2, 2);
        InitQuarvoClass(TQClass_QDTimeAxisScale::Class(), 3, 3);
    }
};
QUARVO_CLASS_IMPL(TTestTimeAxis)

class TTestTimeLineChart : public TQ_Quarvo {
    QUARVO_CLASS(TTestTimeLineChart, TQ_Quarvo)
public:
    // The left and the right axis are of the same class and differ only by their number, 2 for the
    // left and 3 for the right; exchanging the numbers in Left() and Right() alone would exchange
    // the axes for the tests.
    void InitProperties() override {
        inherited::InitProperties();
        InitQuarvoClass(TTestTimeAxis::Class(), 1, 1);
        InitQuarvoClass(TQClass_QDTimeLineYAxis::Class(), 2, 2);
        InitQuarvoClass(TQClass_QDTimeLineYAxis::Class(), 3, 3);
    }
    // Goes down two levels: item 1 of the chart is the time axis, and item 2 of that axis is its
    // range. The caller gets a pointer to look through, not ownership.
    TQClass_QDTimeAxisRange* Range() const {
        return GetObjectAs<TTestTimeAxis>(1)->GetObjectAs<TQClass_QDTimeAxisRange>(2);
    }
    TQClass_QDTimeAxisScale* Scale() const {
        return GetObjectAs<TTestTimeAxis>(1)->GetObjectAs<TQClass_QDTimeAxisScale>(3);
    }
    TQClass_QDTimeLineYAxis* Left() const { return GetObjectAs<TQClass_QDTimeLineYAxis>(2); }
    TQClass_QDTimeLineYAxis* Right() const { return GetObjectAs<TQClass_QDTimeLineYAxis>(3); }
};
QUARVO_CLASS_IMPL(TTestTimeLineChart)

namespace {

using enum TCTO_DiagrammTyp;

// The tests add charts to one frame with one object and pass a setting object through the calls of
// a quick view: QView_IAmQVClassHandler answers with the chart or null, QView_PrepareConfigClass
// fills the setting from the chart, and QView_DoPropChange writes a fitting setting to the chart
// and recalculates it. The loader's XYCalls and the stored bytes of an object show whether
// anything happened.
class DiagramQuickViewTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterChartFrameTestClasses();
        Frame = AddTestChild<TTestChartSFrame>(Document.get());
        Frame->Objects.push_back(CreateRoot<TQClass_LoadedQuarvoObject>());
        // Answers each XY request with a single record, so an XY chart with one serie holds
        // exactly one row after a calculation.
        Loader.FillXY = [](int, TQClass_Table* AResult) {
            TQClass_Record* R = AResult->AppendRecord();
            R->SetValueReal(0, 5, 6);
            R->SetValueReal(1, 50, 6);
        };
    }
    // Only an XY chart gets formulas and a serie here and can be calculated as it is. The other
    // kinds come without series, and a test that needs some adds them itself.
    TQClass_DrawQDChart* AddChart(TCTO_DiagrammTyp AKind) {
        auto* Chart = AddTestChild<TQClass_DrawQDChart>(Frame->GetGroupObjects());
        Chart->QDChart()->SetChartType(AKind);
        if (AKind == gdtXY) {
            TQClass_QDChartXY* XY = Chart->QDChart()->XYChart();
            XY->XAxis()->ChartParameter()->SetFormula(QStringLiteral("$WAS:CL$"));
            XY->YAxis()->ChartParameter()->SetFormula(QStringLiteral("$WAS:NA$"));
            Chart->QDChartParams()->DrawSeries()->Series()->AddClassToCollection<TQClass_QDChartSerie>();
        }
        return Chart;
    }
    // A time line with the stand-in of its chart settings.
    TTestTimeLineChart* AddTimeLineAxes(TQClass_DrawQDChart* AChart) {
        // A static local is set up once per process, so the two classes are registered when a test
        // first asks for the axes and not again under the same numbers in later tests.
        static const bool Registered = [] {
            RegisterQuarvoClass(TTestTimeAxis::Class(), 60985);
            RegisterQuarvoClass(TTestTimeLineChart::Class(), 60986);
            return true;
        }();
        (void)Registered;
        auto Axes = CreateRoot<TTestTimeLineChart>();
        // The pointer is taken before the move, which leaves Axes empty; from then on the chart
        // definition holds the object and the caller only looks at it.
        TTestTimeLineChart* Result = Axes.get();
        AChart->QDChart()->SetObject(7, std::move(Axes));
        return Result;
    }
    static TQClass_ValueAxisParams* XParams(TQClass_DrawQDChart* AChart) {
        return AChart->QDChart()->XYChart()->XAxis()->AxisParams();
    }

    std::unique_ptr<TFakeGraphicDocument> Document = CreateRoot<TFakeGraphicDocument>();
    TTestChartSFrame* Frame = nullptr;
    TBoundFakeChartLoader Loader;
};

TEST_F(DiagramQuickViewTest, EachKindHandlesOnlyTheSettingsThatFitIt) {
    auto XAxisParam = CreateRoot<TQClass_QVC_XAxisParam>();
    auto XAxisRange = CreateRoot<TQClass_QVC_XAxisRange>();
    auto YAxisRange = CreateRoot<TQClass_QVC_YAxisRange>();
    auto YAxisScale = CreateRoot<TQClass_QVC_YAxisScale>();
    auto LeftAxisParam = CreateRoot<TQClass_QVC_TimeLineLeftAxisParam>();
    auto Selection = CreateRoot<TQClass_QVC_SelectionSelElement>();
    TQClass_DrawQDChart* XY = AddChart(gdtXY);
    TQClass_DrawQDChart* Categories = AddChart(gdtXY);
    // The same kind as XY, but its x axis is built from categories of the records, so range and
    // parameter of that axis are refused while the y range is still accepted.
    Categories->QDChart()->XYChart()->XAxis()->ChartParameter()->SetRecordsBuildXCategories(true);
    TQClass_DrawQDChart* Schoeller = AddChart(gdtSchoeller);
    TQClass_DrawQDChart* Triangle = AddChart(gdtTri);
    TQClass_DrawQDChart* TimeLine = AddChart(gdtTimeLine);
    struct TCase {
        TQClass_DrawQDChart* Chart;
        TQ_Quarvo* Config;
        bool Handled;
    };
    // The last two rows are refusals that have nothing to do with an axis: an XY chart does not
    // handle the selection of elements, and a null setting is turned down as well.
    const TCase Cases[] = {
        {XY, XAxisParam.get(), true},          {XY, XAxisRange.get(), true},
        {XY, YAxisRange.get(), true},          {XY, LeftAxisParam.get(), false},
        {Categories, XAxisRange.get(), false}, {Categories, XAxisParam.get(), false},
        {Categories, YAxisRange.get(), true},  {Schoeller, YAxisRange.get(), true},
        {Schoeller, YAxisScale.get(), true},   {Schoeller, XAxisParam.get(), false},
        {Triangle, XAxisRange.get(), false},   {Triangle, YAxisRange.get(), false},
        {TimeLine, LeftAxisParam.get(), true}, {TimeLine, XAxisParam.get(), false},
        {XY, Selection.get(), false},          {XY, nullptr, false},
    };
    // The answer is compared with the chart itself, so a handler other than the chart would count
    // as not handled. The message names the kind and the setting, because one loop runs all the
    // cases.
    for (const TCase& C : Cases)
        EXPECT_EQ(C.Chart->QView_IAmQVClassHandler(C.Config) == C.Chart, C.Handled)
            << int(C.Chart->ChartType()) << " " << (C.Config ? C.Config->ClassType()->Name.toStdString() : "none");
}

TEST_F(DiagramQuickViewTest, SingleChartsTakeAQuickSelectionThroughThePreSelectionOfTheirDataSource) {
    TQClass_DrawQDChart* Single = AddChart(gdtSingleCharts);
    auto Selection = CreateRoot<TQClass_QVC_SelectionSelElement>();
    TStringList None;
    EXPECT_FALSE(Single->QView_HasQVSelectors(None));
    EXPECT_EQ(Single->QView_IAmQVClassHandler(Selection.get()), nullptr);
    TQClass_PreSelection* Pre = Single->QDChart()->SingleCharts()->QDChartDataSource()->PreSelection();
    auto* Quick = Pre->Selectors()->AddClassToCollection<TQClass_Selector>();
    Quick->SetSelectorName(QStringLiteral("S"));
    // This flag decides which selectors a quick view may change: S has it and is listed, FIXED
    // lacks it and is neither listed nor changed.
    Quick->SetAllowQuickConfig(true);
    Pre->Selectors()->AddClassToCollection<TQClass_Selector>()->SetSelectorName(QStringLiteral("FIXED"));
    TStringList Names;
    EXPECT_TRUE(Single->QView_HasQVSelectors(Names));
    EXPECT_EQ(Names.Text(), QStringLiteral("S\r\n"));
    EXPECT_EQ(Single->QView_IAmQVClassHandler(Selection.get()), Single);
    // The lower-case s finds the selector S, so names are matched without regard to case.
    EXPECT_TRUE(Single->QView_SelectorParamChange(QStringLiteral("s"), QStringLiteral("x")));
    EXPECT_FALSE(Single->QView_SelectorParamChange(QStringLiteral("FIXED"), QStringLiteral("x")));
}

TEST_F(DiagramQuickViewTest, AnXAxisParameterIsFilledByEveryXYChartAndTheLastOneRemains) {
    TQClass_DrawQDChart* First = AddChart(gdtXY);
    TQClass_DrawQDChart* Second = AddChart(gdtXY);
    // The first chart gets values that differ from the second's, 1 against 7 and 3 against 1, so
    // that a mix-up of the two would show.
    XParams(First)->SetUserVon(1);
    XParams(First)->SetDecimals(3);
    Second->QDChart()->XYChart()->XAxis()->ChartParameter()->SetFormula(QStringLiteral("$WAS:SO4$"));
    Second->QDChart()->XYChart()->XAxis()->ChartParameter()->SetTitle(QStringLiteral("Sulphate"));
    XParams(Second)->SetUserRange(true);
    XParams(Second)->SetUserVon(7);
    XParams(Second)->SetUserBis(70);
    XParams(Second)->SetDecimals(1);
    auto Config = CreateRoot<TQClass_QVC_XAxisParam>();
    // False lets the quick view ask the next element as well. Config is therefore overwritten by
    // each chart in turn, and the values of the second one are left.
    EXPECT_FALSE(First->QView_PrepareConfigClass(Config.get()));
    EXPECT_EQ(Config->Formula(), QStringLiteral("$WAS:CL$"));
    EXPECT_FALSE(Second->QView_PrepareConfigClass(Config.get()));
    EXPECT_EQ(Config->Formula(), QStringLiteral("$WAS:SO4$"));
    EXPECT_EQ(Config->AxisLabel(), QStringLiteral("Sulphate"));
    EXPECT_TRUE(Config->UserRange());
    EXPECT_EQ(Config->UserVon(), 7);
    EXPECT_EQ(Config->UserBis(), 70);
    EXPECT_EQ(Config->Decimals(), 1);
    // preparing wrote each chart's own values back
    EXPECT_EQ(XParams(First)->UserVon(), 1);
    EXPECT_EQ(XParams(First)->Decimals(), 3);
}

TEST_F(DiagramQuickViewTest, ASchoellerYRangeIsFilledFromItsYAxisAndWrittenBackUnchanged) {
    TQClass_DrawQDChart* Chart = AddChart(gdtSchoeller);
    TQClass_ValueAxisParams* Y = Chart->QDChart()->SchoellerChart()->ValueAxisParamsY();
    Y->SetUserRange(true);
    Y->SetUserVon(0.1);
    Y->SetUserBis(1000);
    Y->SetDecimals(2);
    // Taken before preparing, because preparing also writes the values back to the axis. Comparing
    // the whole stored form also catches a change in a stored field that the range does not carry.
    const QByteArray Before = StoredBytes(*Y);
    auto Range = CreateRoot<TQClass_QVC_YAxisRange>();
    EXPECT_FALSE(Chart->QView_PrepareConfigClass(Range.get()));
    EXPECT_TRUE(Range->UserRange());
    EXPECT_EQ(Range->UserVon(), 0.1);
    EXPECT_EQ(Range->UserBis(), 1000);
    EXPECT_EQ(Range->Decimals(), 2);
    EXPECT_EQ(StoredBytes(*Y), Before);
}

TEST_F(DiagramQuickViewTest, AChangeReachesTheChartAndRecalculatesItAndAnUnfittingOneChangesNothing) {
    TQClass_DrawQDChart* Chart = AddChart(gdtXY);
    auto Range = CreateRoot<TQClass_QVC_XAxisRange>();
    Range->SetUserRange(true);
    Range->SetUserVon(-5);
    Range->SetUserBis(25);
    Range->SetDecimals(0);
    // Writes the range into the x axis and then calculates once: one serie and one object make one
    // loader call and one row.
    Chart->QView_DoPropChange(Range.get(), 0);
    EXPECT_TRUE(XParams(Chart)->UserRange());
    EXPECT_EQ(XParams(Chart)->UserVon(), -5);
    EXPECT_EQ(XParams(Chart)->UserBis(), 25);
    EXPECT_EQ(Loader.XYCalls, 1);
    EXPECT_EQ(Chart->QDChartParams()->DrawSeries()->Series()->Serie(0)->Pictures()->RecordCount(), 1);

    auto Scale = CreateRoot<TQClass_QVC_YAxisScale>();
    Scale->SetMainTick(4);
    Scale->SetHelpTick(2);
    Scale->SetUseMainTick(true);
    Scale->SetStep(12.5);
    Chart->QView_DoPropChange(Scale.get(), 0);
    const TQClass_ValueAxisParams* Y = Chart->QDChart()->XYChart()->YAxis()->AxisParams();
    // The scale setting uses other names than the axis: MainTick goes to AnzahlHaupt and HelpTick
    // to AnzahlTeil.
    EXPECT_EQ(Y->AnzahlHaupt(), 4);
    EXPECT_EQ(Y->AnzahlTeil(), 2);
    EXPECT_TRUE(Y->UseAnzahlHaupt());
    EXPECT_EQ(Y->Step(), 12.5);

    TQClass_DrawQDChart* Triangle = AddChart(gdtTri);
    // An x axis range has no place in a triangle, so the call has to leave the stored chart byte
    // for byte as it was.
    const QByteArray Before = StoredBytes(*Triangle);
    Triangle->QView_DoPropChange(Range.get(), 0);
    EXPECT_EQ(StoredBytes(*Triangle), Before);
    EXPECT_EQ(Loader.XYCalls, 2);
}

TEST_F(DiagramQuickViewTest, TheTimeLineWizardBelongsToTheNetworkThatHasItAndSetsTheMeasuredSerie) {
    TQClass_DrawQDChart* Chart = AddChart(gdtTimeLine);
    TQClass_QDTimeLineSeries* Series = Chart->QDChartParams()->TimeLineDrawSeries()->Series();
    auto* Measured = Series->AddClassToCollection<TQClass_QDTimeLineSerie>();
    Measured->SetUserCaption(QStringLiteral("Messwertserie"));
    Measured->Graphic()->SetDrawSymbols(false);
    // The texts tell the lines apart: the first is the one behind the wizard's ShowGelaendehoehe,
    // the second has to stay hidden. fromUtf8 is needed for the umlauts, which would break into
    // two characters each if their UTF-8 bytes were read as Latin-1.
    for (const char* Text : {"Geländehöhe", "Maximum"}) {
        auto* Line = Measured->CalculatedLines()->AddClassToCollection<TQClass_QDTimeLineSpecial>();
        Line->SetLegendText(QString::fromUtf8(Text));
        Line->SetShowLine(false);
    }
    auto Wizard = CreateRoot<TQClass_QVC_TimeLine_Wizzard>();
    auto Config = CreateRoot<TQClass_QuarvoConfig>();
    // Declared after Config and therefore destroyed before it, so the binding of the global ends
    // while the configuration it points to still exists.
    const ScopedValue<TQClass_QuarvoConfig*> Bind(QuarvoConfig, Config.get());
    EXPECT_EQ(Chart->QView_IAmQVClassHandler(Wizard.get()), nullptr);
    // The wizard depends on two things: this switch in the bound configuration, looked up at each
    // call, and the kind of the chart. With the switch off the time line refuses the wizard; with
    // it on the time line accepts, and an XY chart still refuses.
    Config->GetConfigSpecialFunctions()->NetworkKolven = true;
    ASSERT_EQ(Chart->QView_IAmQVClassHandler(Wizard.get()), Chart);
    EXPECT_EQ(AddChart(gdtXY)->QView_IAmQVClassHandler(Wizard.get()), nullptr);

    // filling copies the serie's graphic and lines and the series themselves
    EXPECT_FALSE(Chart->QView_PrepareConfigClass(Wizard.get()));
    EXPECT_FALSE(Wizard->ShowSymbols());
    EXPECT_FALSE(Wizard->ShowGelaendehoehe());
    EXPECT_TRUE(Wizard->TimeScale_Auto());
    ASSERT_EQ(Wizard->Series()->SerieCount(), 1);
    EXPECT_EQ(Wizard->Series()->Serie(0)->UserCaption(), QStringLiteral("Messwertserie"));

    // applying takes the wizard's series, shows the symbols, breaks the curves and shows the lines
    Wizard->SetShowSymbols(true);
    Wizard->SetBreakCurve(true);
    Wizard->SetBreakValue(3);
    Wizard->SetShowGelaendehoehe(true);
    Wizard->Series()->Serie(0)->SetUserCaption(QStringLiteral("Messwertserie"));
    Chart->QView_DoPropChange(Wizard.get(), 0);
    // Fetched again from Series instead of read through Measured, because applying takes over the
    // wizard's series and Measured need not be the serie in the list any more.
    const TQClass_QDTimeLineSerie* After = Series->Serie(0);
    ASSERT_NE(After, nullptr);
    EXPECT_TRUE(After->Graphic()->DrawSymbols());
    EXPECT_TRUE(After->Graphic()->BreakCurve());
    EXPECT_EQ(After->Graphic()->BreakCurveValue(), 3u);
    EXPECT_TRUE(After->CalculatedLines()->Special(0)->ShowLine());
    EXPECT_FALSE(After->CalculatedLines()->Special(1)->ShowLine());
}

TEST_F(DiagramQuickViewTest, ATimeLineHandlesTheRangeItsAxisUsesAndTheScalesOfTheAxesThatDrawTicks) {
    TQClass_DrawQDChart* Chart = AddChart(gdtTimeLine);
    TTestTimeLineChart* Axes = AddTimeLineAxes(Chart);
    auto Absolute = CreateRoot<TQClass_QVC_TimeLineAxisRange>();
    auto Relative = CreateRoot<TQClass_QVC_TimeLineStartRelative>();
    auto TimeScale = CreateRoot<TQClass_QVC_TimeLineTimeAxisScale>();
    auto LeftScale = CreateRoot<TQClass_QVC_TimeLineYAxisScaleLeft>();
    auto RightScale = CreateRoot<TQClass_QVC_TimeLineYAxisScaleRight>();
    // The last two flags are the expected answers for the absolute and the relative setting.
    // LeftTicks is both the input for the left axis and the expected answer for its scale.
    struct TCase {
        TTisType Start;
        TTisType End;
        bool LeftTicks;
        bool AbsoluteHandled;
        bool RelativeHandled;
    };
    // The absolute setting fits a start that is absolute or automatic, the relative one a relative
    // start. The end counts as well: in the last row an absolute start with a relative end fits
    // neither, so the start type alone does not decide.
    for (const TCase& C : {TCase{TTisType::tiaxt_absolut, TTisType::tiaxt_absolut, true, true, false},
                           TCase{TTisType::tiaxt_auto, TTisType::tiaxt_now, false, true, false},
                           TCase{TTisType::tiaxt_relativ, TTisType::tiaxt_now, true, false, true},
                           TCase{TTisType::tiaxt_absolut, TTisType::tiaxt_relativ, false, false, false}}) {
        Axes->Range()->SetStartType(C.Start);
        Axes->Range()->SetEndType(C.End);
        Axes->Left()->SetDrawTicks(C.LeftTicks);
        EXPECT_EQ(Chart->QView_IAmQVClassHandler(Absolute.get()) != nullptr, C.AbsoluteHandled) << int(C.Start);
        EXPECT_EQ(Chart->QView_IAmQVClassHandler(Relative.get()) != nullptr, C.RelativeHandled) << int(C.Start);
        EXPECT_EQ(Chart->QView_IAmQVClassHandler(LeftScale.get()) != nullptr, C.LeftTicks);
        // The scale of the time axis depends on neither the range types nor the left ticks and is
        // accepted in all four rows.
        EXPECT_NE(Chart->QView_IAmQVClassHandler(TimeScale.get()), nullptr);
    }
    Axes->Right()->SetDrawTicks(false);
    EXPECT_EQ(Chart->QView_IAmQVClassHandler(RightScale.get()), nullptr);
    // the same settings mean nothing to an XY chart
    EXPECT_EQ(AddChart(gdtXY)->QView_IAmQVClassHandler(TimeScale.get()), nullptr);
}

TEST_F(DiagramQuickViewTest, ATimeLineFillsItsTimeSettingsAndAppliesThemToItsAxes) {
    TQClass_DrawQDChart* Chart = AddChart(gdtTimeLine);
    TTestTimeLineChart* Axes = AddTimeLineAxes(Chart);
    const TDateTime Start = EncodeDate(2024, 3, 10);
    const TDateTime End = EncodeDate(2024, 5, 20);
    Axes->Range()->SetStartAbsolute(Start);
    Axes->Range()->SetEndAbsolute(End);
    Axes->Range()->SetStartRelativeType(TTimeRange(2));
    Axes->Range()->SetStartRelative(7);
    Axes->Scale()->SetAnzahlHaupt(6);
    Axes->Scale()->SetAnzahlTeil(3);

    // filling: true, so that no further element is asked
    auto Range = CreateRoot<TQClass_QVC_TimeLineAxisRange>();
    EXPECT_TRUE(Chart->QView_PrepareConfigClass(Range.get()));
    EXPECT_EQ(Range->StartAbsolute(), Start);
    EXPECT_EQ(Range->EndAbsolute(), End);
    auto Relative = CreateRoot<TQClass_QVC_TimeLineStartRelative>();
    EXPECT_TRUE(Chart->QView_PrepareConfigClass(Relative.get()));
    EXPECT_EQ(Relative->StartRelative(), 7);
    auto Scale = CreateRoot<TQClass_QVC_TimeLineTimeAxisScale>();
    EXPECT_TRUE(Chart->QView_PrepareConfigClass(Scale.get()));
    EXPECT_EQ(Scale->MainTick(), 6);
    EXPECT_EQ(Scale->HelpTick(), 3);
    // the left axis parameter only with a formula on that axis
    auto Left = CreateRoot<TQClass_QVC_TimeLineLeftAxisParam>();
    // No serie exists yet, so there is no formula and the setting is not filled; once the serie
    // below has one, the same call returns true.
    EXPECT_FALSE(Chart->QView_PrepareConfigClass(Left.get()));
    auto* Level =
        Chart->QDChartParams()->TimeLineDrawSeries()->Series()->AddClassToCollection<TQClass_QDTimeLineSerie>();
    Level->DataSource()->SetFormula(QStringLiteral("$GW.LEVEL$"));
    Axes->Left()->SetTitle(QStringLiteral("Level [m]"));
    Axes->Left()->AxisParams()->SetDecimals(3);
    // Three places feed this setting: the formula comes from the serie's data source, the label
    // from the axis title and the decimals from the axis parameters.
    EXPECT_TRUE(Chart->QView_PrepareConfigClass(Left.get()));
    EXPECT_EQ(Left->Formula(), QStringLiteral("$GW.LEVEL$"));
    EXPECT_EQ(Left->AxisLabel(), QStringLiteral("Level [m]"));
    EXPECT_EQ(Left->Decimals(), 3);

    // applying a relative start: relative from now, rounded
    Relative->SetStartRelative(12);
    // The 7 read before gives way to 12, and the types change with it, which is why the axis
    // refuses the absolute setting from here on.
    Chart->QView_DoPropChange(Relative.get(), 0);
    EXPECT_EQ(Axes->Range()->StartType(), TTisType::tiaxt_relativ);
    EXPECT_EQ(Axes->Range()->StartRelative(), 12);
    EXPECT_TRUE(Axes->Range()->StartRelativeRound());
    EXPECT_EQ(Axes->Range()->EndType(), TTisType::tiaxt_now);
    // the absolute range is no longer handled, and applying it anyway changes nothing
    Range->SetStartAbsolute(Start + 1);
    Chart->QView_DoPropChange(Range.get(), 0);
    EXPECT_EQ(Axes->Range()->StartType(), TTisType::tiaxt_relativ);
    // the left axis: formula of the series, values and title of the axis
    Left->SetFormula(QStringLiteral("$GW.HEAD$"));
    Left->SetAxisLabel(QStringLiteral("Head"));
    Left->SetUserRange(true);
    Left->SetUserBis(40);
    // The way back of the filling above: the formula goes to the serie and not to the axis, while
    // title and range go to the left axis.
    Chart->QView_DoPropChange(Left.get(), 0);
    EXPECT_EQ(Level->DataSource()->Formula(), QStringLiteral("$GW.HEAD$"));
    EXPECT_EQ(Axes->Left()->Title(), QStringLiteral("Head"));
    EXPECT_TRUE(Axes->Left()->AxisParams()->UserRange());
    EXPECT_EQ(Axes->Left()->AxisParams()->UserBis(), 40);
}

TEST_F(DiagramQuickViewTest, TheWizardSetsTheLeftAxisAndTheTimeRangeAndShowsTheComputedScale) {
    TQClass_DrawQDChart* Chart = AddChart(gdtTimeLine);
    TTestTimeLineChart* Axes = AddTimeLineAxes(Chart);
    TQClass_ValueAxisParams* Left = Axes->Left()->AxisParams();
    Left->SetUserRange(true);
    Left->SetUserVon(2);
    Left->SetUserBis(8);
    // StepValue is the step the axis works with after a calculation, Step the one that is set.
    // Filling the wizard reads StepValue, here 0.5, while applying it writes Step, 2.5 further
    // down, so the two must not be mixed up.
    Left->StepValue = 0.5;
    auto Config = CreateRoot<TQClass_QuarvoConfig>();
    const ScopedValue<TQClass_QuarvoConfig*> Bind(QuarvoConfig, Config.get());
    Config->GetConfigSpecialFunctions()->NetworkKolven = true;
    auto Wizard = CreateRoot<TQClass_QVC_TimeLine_Wizzard>();
    EXPECT_FALSE(Chart->QView_PrepareConfigClass(Wizard.get()));
    EXPECT_TRUE(Wizard->YScale_UserRange());
    EXPECT_EQ(Wizard->YScale_UserStart(), 2);
    EXPECT_EQ(Wizard->YScale_UserEnd(), 8);
    EXPECT_EQ(Wizard->YScale_StepValue(), 0.5);

    Wizard->SetYScale_UserRange(false);
    Wizard->SetYScale_StepValue(2.5);
    // Turning the automatic scale off is what makes both ends of the time range absolute when the
    // wizard is applied; the two dates then become its start and end.
    Wizard->SetTimeScale_Auto(false);
    Wizard->SetTimeScale_UserStart(EncodeDate(2023, 1, 1));
    Wizard->SetTimeScale_UserEnd(EncodeDate(2024, 1, 1));
    Chart->QView_DoPropChange(Wizard.get(), 0);
    EXPECT_EQ(Left->Decimals(), 2);
    EXPECT_TRUE(Left->UseAnzahlHaupt());
    EXPECT_FALSE(Left->UserRange());
    EXPECT_EQ(Left->Step(), 2.5);
    EXPECT_EQ(Axes->Range()->StartType(), TTisType::tiaxt_absolut);
    EXPECT_EQ(Axes->Range()->EndType(), TTisType::tiaxt_absolut);
    EXPECT_EQ(Axes->Range()->StartAbsolute(), EncodeDate(2023, 1, 1));
    EXPECT_EQ(Axes->Range()->EndAbsolute(), EncodeDate(2024, 1, 1));
    // after the recalculation the wizard shows the axis as computed
    EXPECT_EQ(Wizard->RT_YScaleVon, Left->GesamtMin);
    EXPECT_EQ(Wizard->RT_YScaleBis, Left->FGesamtMax);
    EXPECT_EQ(Wizard->RT_YScaleStep, Left->StepValue);
}

} // namespace
} // namespace quarvo::test
