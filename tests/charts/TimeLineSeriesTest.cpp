// The time-line series: aggregated series, the summary range, the unit factors, the questions of the collection,
// generators and checked fixed lines with a recording callback, and the stored form of a chart's series.
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "charts/quickview/TQClass_QVC_Charts.h"
#include "charts/timelines/TQClass_CurveVisualResult.h"
#include "charts/timelines/TQClass_QDTimeLineGenerator.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "charts/timelines/TQClass_QDTimeLineCalcLines.h"
#include "charts/timelines/TQClass_RegressionMesValueEvents.h"
#include "charts/timelines/TQClass_RegressionSettings.h"
#include "charts/timelines/TQClass_TimeLineSourceLink.h"
#include "core/TQClass_StringList.h"
#include "platform/StringList.h"
#include "support/ClassStreamDump.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace quarvo::test {
namespace {

using enum TQDTimeLineSerieType;

// A point for a series' picture table. SampleID 0 stands for "no sample": AddSerie then leaves the
// sample column unset, while the fixture's AddPoints writes the 0.
struct TPoint {
    double Time;
    double Value;
    int SampleID = 0;
};

// Appends a series at the end of the collection, so the order of calls fixes its position: the
// first series added has aggregation ID 1, but is reached as Serie(0). Each point becomes one
// record with the time in column 0, the value in column 1 and the sample in column 5. The points
// keep the order given and are not sorted here. The returned pointer belongs to the collection and
// must not be deleted by the caller.
TQClass_QDTimeLineSerie* AddSerie(TQClass_QDTimeLineSeries& ASeries, TQDTimeLineSerieType AType, const QString& AName,
                                  const std::vector<TPoint>& APoints = {}) {
    auto* Serie = ASeries.AddClassToCollection<TQClass_QDTimeLineSerie>();
    Serie->SetSerieType(AType);
    Serie->SetUserCaption(AName);
    for (const TPoint& P : APoints) {
        TQClass_Record* R = Serie->Pictures()->AppendRecord();
        // The time is stored as text with a decimal point, the value as a number. PointsOf reads
        // both back as real numbers, so exact comparisons of times depend on this text keeping the
        // number.
        R->SetValue(0, FloatToStrPoint(P.Time));
        R->SetValueReal(1, P.Value);
        if (P.SampleID) R->SetValueInt(5, P.SampleID);
    }
    return Serie;
}

// Reads columns 0 and 1 in record order, without sorting, so a comparison with its result also
// checks the order of the points. A null table gives an empty list, the same as a table without
// records.
std::vector<std::pair<double, double>> PointsOf(const TQClass_Table* ATable) {
    std::vector<std::pair<double, double>> Points;
    for (int i = 0; ATable && i < ATable->RecordCount(); ++i)
        Points.emplace_back(ATable->GetRecord(i)->GetValueReal(0), ATable->GetRecord(i)->GetValueReal(1));
    return Points;
}

// Adds the aggregation first and its sources afterwards. Sources are positions counted from 1 and
// the aggregation has one itself: added after two series it is number 3. It is not calculated
// here, so a test can still set a time window or prefill points before CalcAggregation.
TQClass_QDTimeLineSerie* AddAggregation(TQClass_QDTimeLineSeries& ASeries, TStatisticMethod AMethod,
                                        std::initializer_list<quint32> ASources) {
    TQClass_QDTimeLineSerie* A = AddSerie(ASeries, gdtlsAggregation, QStringLiteral("sum"));
    A->Aggregation()->SetStatisticType(AMethod);
    A->Aggregation()->SourceSeries()->AddIDs(ASources);
    return A;
}

// Times are counted in days, so these are one apart and March3 + 1 is 4 March. Being whole days,
// they can be compared for equality.
const double March1 = EncodeDate(2024, 3, 1), March2 = EncodeDate(2024, 3, 2), March3 = EncodeDate(2024, 3, 3);

// ---------------------------------------------------------------------------------------------------------------
// Aggregation

struct TAggregationCase {
    // Becomes part of the test's name, so it must be unique among the cases and hold just letters,
    // digits or underscores.
    const char* Name;
    TStatisticMethod Method;
    Ttlaopt Option;
    // Decides what a tsm_Stack case returns: running levels for gdtsStack, the separate values for
    // gdtsBar.
    TQDTimeLineStackGraphicType StackType;
    // One inner list for each data series. The list at index i becomes the series with ID i + 1.
    std::vector<std::vector<TPoint>> Sources;
    std::vector<quint32> SourceIDs; // empty: every source in order
    // Compared exactly and in order. One time may occur several times, as a stack gives one point
    // per source at each time.
    std::vector<std::pair<double, double>> Expected;
};

// The parameter interface is added to QuarvoTest by hand, so the cases keep the fixture that
// provides CreateRoot.
class TimeLineAggregationTest : public QuarvoTest, public ::testing::WithParamInterface<TAggregationCase> {};

// Builds the sources, then the aggregation, calculates it once and compares its points. The
// aggregation gets its settings and IDs before CalcAggregation, which works on what is set at the
// time of the call.
TEST_P(TimeLineAggregationTest, CombinesTheSourcesByTimeStamp) {
    const TAggregationCase& C = GetParam();
    auto Series = CreateRoot<TQClass_QDTimeLineSeries>();
    std::vector<quint32> IDs = C.SourceIDs;
    for (size_t i = 0; i < C.Sources.size(); ++i) {
        AddSerie(*Series, gdtlsData, QStringLiteral("s%1").arg(i), C.Sources[i]);
        // IDs count from 1 while i counts from 0. A case that lists its own IDs keeps exactly
        // those, including their order.
        if (C.SourceIDs.empty()) IDs.push_back(quint32(i + 1));
    }
    // Added after all sources, so its own ID is the number of sources plus 1. The case that lists
    // the aggregation itself relies on this: with two sources it is number 3.
    TQClass_QDTimeLineSerie* A = AddSerie(*Series, gdtlsAggregation, QStringLiteral("A"));
    A->Aggregation()->SetStatisticType(C.Method);
    A->Aggregation()->SetAggregationType(C.Option);
    A->StackGraphic()->SetStackGraphicType(C.StackType);
    // The order of the IDs matters: tsm_Diff starts from the first one (10 - 3 - 2 = 5) and a
    // stack builds its levels in this order.
    for (quint32 ID : IDs) A->Aggregation()->SourceSeries()->AddID(ID);
    Series->CalcAggregation(A);
    EXPECT_EQ(PointsOf(A->Pictures()), C.Expected);
}

using enum TStatisticMethod;
using enum Ttlaopt;
using enum TQDTimeLineStackGraphicType;

// With equal time stamps a time counts if every source has it: of {1 March, 2 March} and {2 March,
// 3 March} just 2 March remains, 2 + 10 = 12. With all values the other times come through with
// the single value they have. The mean is (1 + 2 + 6) / 3 = 3. Stacked values 2, 3, 5 give the
// levels 2, 2 + 3 = 5 and 5 + 5 = 10. A source missing at a time adds 0 to its level, so the level
// below is repeated on 1 March and the stack starts at 0 on 2 March.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeLineAggregationTest,
    ::testing::Values(
        TAggregationCase{"SumOfEqualTimeStampsOnly",
                         tsm_Sum,
                         tlago_EqualTimeStamp,
                         gdtsPercent,
                         {{{March1, 1}, {March2, 2}}, {{March2, 10}, {March3, 20}}},
                         {},
                         {{March2, 12}}},
        // Every time stamp with the values present, sorted by time (the second source's 3 March comes before
        // the first source's 1 March in no order; the result is in time order).
        TAggregationCase{"SumOfAllValues",
                         tsm_Sum,
                         tlago_AllValues,
                         gdtsPercent,
                         {{{March2, 2}, {March1, 1}}, {{March3, 20}, {March2, 10}}},
                         {},
                         {{March1, 1}, {March2, 12}, {March3, 20}}},
        TAggregationCase{"DiffIsTheFirstMinusTheOthers",
                         tsm_Diff,
                         tlago_EqualTimeStamp,
                         gdtsPercent,
                         {{{March1, 10}}, {{March1, 3}}, {{March1, 2}}},
                         {},
                         {{March1, 5}}},
        TAggregationCase{"MeanMinMax",
                         tsm_Mean,
                         tlago_EqualTimeStamp,
                         gdtsPercent,
                         {{{March1, 1}}, {{March1, 2}}, {{March1, 6}}},
                         {},
                         {{March1, 3}}},
        TAggregationCase{
            "Min", tsm_Min, tlago_AllValues, gdtsPercent, {{{March1, 4}}, {{March1, -2}}}, {}, {{March1, -2}}},
        TAggregationCase{
            "Max", tsm_Max, tlago_AllValues, gdtsPercent, {{{March1, 4}}, {{March1, -2}}}, {}, {{March1, 4}}},
        TAggregationCase{"StackGivesTheLevels",
                         tsm_Stack,
                         tlago_EqualTimeStamp,
                         gdtsStack,
                         {{{March1, 2}}, {{March1, 3}}, {{March1, 5}}},
                         {},
                         {{March1, 2}, {March1, 5}, {March1, 10}}},
        TAggregationCase{"StackAsBarsGivesTheValues",
                         tsm_Stack,
                         tlago_EqualTimeStamp,
                         gdtsBar,
                         {{{March1, 2}}, {{March1, 3}}, {{March1, 5}}},
                         {},
                         {{March1, 2}, {March1, 3}, {March1, 5}}},
        TAggregationCase{"AnEmptyStackLevelCountsZero",
                         tsm_Stack,
                         tlago_AllValues,
                         gdtsStack,
                         {{{March1, 2}}, {{March2, 3}}},
                         {},
                         {{March1, 2}, {March1, 2}, {March2, 0}, {March2, 3}}},
        // Position 9 is beyond the series, 3 is the aggregation itself: both ignored.
        TAggregationCase{"IdsOutsideAndItselfAreSkipped",
                         tsm_Sum,
                         tlago_EqualTimeStamp,
                         gdtsPercent,
                         {{{March1, 1}}, {{March1, 2}}},
                         {1, 9, 3, 2},
                         {{March1, 3}}},
        // The median has no rule for aggregations: no points rather than an undefined value.
        TAggregationCase{"MedianGivesNoPoints", tsm_Median, tlago_AllValues, gdtsPercent, {{{March1, 1}}}, {}, {}}),
    [](const auto& AInfo) { return std::string(AInfo.param.Name); });

// The positions matter here: "d" is 1, "f" is 2, the sum is 3 and the stack is 4. In both
// calculations the result table must stay as it was.
TEST_F(QuarvoTest, AnAggregationWithoutUsableSourcesOrStackingItselfKeepsItsPoints) {
    auto Series = CreateRoot<TQClass_QDTimeLineSeries>();
    AddSerie(*Series, gdtlsData, QStringLiteral("d"), {{March1, 1}});
    AddSerie(*Series, gdtlsFixedLine, QStringLiteral("f"), {{March1, 7}});
    TQClass_QDTimeLineSerie* None = AddAggregation(*Series, tsm_Sum, {2, 7}); // a fixed line and nothing
    // A marker record. If the calculation cleared the table before finding out that no source is
    // usable, the 42 would be gone.
    None->Pictures()->AppendRecord()->SetValueReal(1, 42);
    Series->CalcAggregation(None);
    EXPECT_EQ(PointsOf(None->Pictures()).size(), 1u);
    EXPECT_EQ(None->Pictures()->GetRecord(0)->GetValueReal(1), 42);

    // ID 1 alone would give a point. For a stack its own ID stops the whole calculation, whereas a
    // sum skips its own ID and goes on with the others.
    TQClass_QDTimeLineSerie* Stack = AddAggregation(*Series, tsm_Stack, {1, 4}); // lists its own position 4
    Series->CalcAggregation(Stack);
    EXPECT_TRUE(PointsOf(Stack->Pictures()).empty());
    // The first source is stacked by no aggregation that reaches it, the second aggregation is no bar.
    EXPECT_FALSE(Series->Serie(1)->IsInStack());
    // Serie() counts from 0, the IDs from 1, so Serie(0) is the series the stack lists as 1.
    // Serie(1), the fixed line, is listed by the sum alone, and that does not make it stacked.
    EXPECT_TRUE(Series->Serie(0)->IsInStack());
    // HasBar follows the graphic type of the aggregation directly. Nothing is calculated again in
    // between.
    Stack->StackGraphic()->SetStackGraphicType(gdtsBar);
    EXPECT_TRUE(Series->HasBar());
}

// The aggregation's own time window filters the points of its sources; the source series has no
// window set.
TEST_F(QuarvoTest, AnAggregationTakesOnlyThePointsInsideItsTimeWindow) {
    auto Series = CreateRoot<TQClass_QDTimeLineSeries>();
    AddSerie(*Series, gdtlsData, QStringLiteral("d"), {{March1, 1}, {March2, 2}, {March3, 3}});
    TQClass_QDTimeLineSerie* A = AddAggregation(*Series, tsm_Sum, {1});
    A->TimeRange()->SetUseTimeRange(true);
    // Start and end are the same moment. The point lying exactly on it is still taken, so both
    // ends belong to the window, while the days before and after drop out.
    A->TimeRange()->SetStartAbsolute(March2);
    A->TimeRange()->SetEndAbsolute(March2);
    Series->CalcAggregation(A);
    EXPECT_EQ(PointsOf(A->Pictures()), (std::vector<std::pair<double, double>>{{March2, 2}}));
}

// ---------------------------------------------------------------------------------------------------------------
// Summary range and unit factors

TEST_F(QuarvoTest, TheSummaryRangeComesFromDataAndAggregationSeriesOnly) {
    // The range without any data depends on the current year, so the clock must be fixed before
    // the first calculation.
    UseFixedClock(); // 2026
    auto Series = CreateRoot<TQClass_QDTimeLineSeries>();
    // Far outside the expected range on purpose: if fixed lines counted, the minimum would become
    // 1990.
    AddSerie(*Series, gdtlsFixedLine, QStringLiteral("f"), {{EncodeDate(1990, 1, 1), 5}});
    Series->CalculateSummaryStatistic();
    // With no data the range runs from the first day of the year five years back to the last day
    // of the year five years ahead: 2026 - 5 = 2021 and 2026 + 5 = 2031.
    EXPECT_EQ(Series->MinTimeStamp, EncodeDate(2021, 1, 1));
    EXPECT_EQ(Series->MaxTimeStamp, EncodeDate(2031, 12, 31));

    AddSerie(*Series, gdtlsData, QStringLiteral("d"), {{March1, 1}, {March2, 2}});
    // The aggregation's point is entered by hand and lies later than all data points, so the
    // maximum can come from no other series. The range must also shrink from the default years to
    // these three days.
    AddSerie(*Series, gdtlsAggregation, QStringLiteral("a"), {{March3, 1}});
    Series->CalculateSummaryStatistic();
    EXPECT_EQ(Series->MinTimeStamp, March1);
    EXPECT_EQ(Series->MaxTimeStamp, March3);
}

TEST_F(QuarvoTest, BreakAndFrequencyValuesAreDays) {
    // A year counts 365.25 days and a month a twelfth of it, 30.4375, whatever the calendar says.
    // So 2 months are 60.875 days and 2 years 730.5, while 3 hours are 3 / 24 = 0.125 and 720
    // minutes 720 / 1440 = 0.5.
    const struct {
        quint32 Value;
        TTimeRange Unit;
        double Days;
    } Cases[] = {{2, TTimeRange::tiaxrt_months, 60.875}, {3, TTimeRange::tiaxrt_hours, 0.125},
                 {720, TTimeRange::tiaxrt_minutes, 0.5}, {4, TTimeRange::tiaxrt_days, 4},
                 {2, TTimeRange::tiaxrt_years, 730.5},   {1, TTimeRange::tiaxrt_weeks, 30.4375}};
    auto Frequency = CreateRoot<TQClass_QDMesFrequency>();
    auto Graphic = CreateRoot<TQClass_QDTimeLineGraphic>();
    // The same value and unit go into the start, the stop and the curve break, so a factor changed
    // in one of the three conversions shows up here.
    for (const auto& C : Cases) {
        Frequency->SetStartValue(C.Value);
        Frequency->SetStartTimeType(C.Unit);
        Frequency->SetStopValue(C.Value);
        Frequency->SetStopTimeType(C.Unit);
        Graphic->SetBreakCurveValue(C.Value);
        Graphic->SetBreakCurveTime(C.Unit);
        EXPECT_DOUBLE_EQ(Frequency->GetStartBreakValue(), C.Days) << C.Value;
        EXPECT_DOUBLE_EQ(Frequency->GetStopBreakValue(), C.Days) << C.Value;
        EXPECT_DOUBLE_EQ(Graphic->GetBreakTimeDiff(), C.Days) << C.Value;
    }
    // The defaults: 0 minutes up to 100 years.
    auto Fresh = CreateRoot<TQClass_QDMesFrequency>();
    EXPECT_EQ(Fresh->GetStartBreakValue(), 0);
    // 100 years of 365.25 days each.
    EXPECT_DOUBLE_EQ(Fresh->GetStopBreakValue(), 36525);
}

// ---------------------------------------------------------------------------------------------------------------
// The questions of the collection

TEST_F(QuarvoTest, TheSeriesAnswerNamesFormulasAndFrameQueries) {
    // Right is moved to the right axis and Left stays where a new series is put. The answers by
    // axis further down depend on this difference.
    auto Series = CreateRoot<TQClass_QDTimeLineSeries>();
    TQClass_QDTimeLineSerie* Left = AddSerie(*Series, gdtlsData, QStringLiteral("Level"));
    TQClass_QDTimeLineSerie* Right = AddSerie(*Series, gdtlsData, QStringLiteral("Rain"));
    AddSerie(*Series, gdtlsRegression, QStringLiteral("Model"));
    AddSerie(*Series, gdtlsData, QString()); // no caption: named by its default text, never found by it
    Right->Calculation()->SetAxisType(Ttlca_axis::tlca_aRight);
    Left->DataSource()->SetFormula(QStringLiteral("$GW.LEVEL$"));
    Right->DataSource()->SetFormula(QStringLiteral("$MET.RAIN$"));
    Left->DataSource()->SetQueryName(QStringLiteral("-> Wells"));
    Right->DataSource()->SetQueryName(QStringLiteral("-> Other"));

    TStringList Names;
    Series->SERIES_GetNamesByType(gdtlsData, Names);
    // Two data series with captions and the one without. The regression is left out because of its
    // type.
    EXPECT_EQ(Names.Count(), 3);
    // The names come in collection order, so the series without a caption, added last, is at index
    // 2.
    EXPECT_EQ(Names.Strings(2), GetText(3554));
    EXPECT_EQ(Series->SERIES_GetSerieByTypeAndCaption(gdtlsData, QStringLiteral("Rain")), Right);
    // Captions are compared with regard to case.
    EXPECT_EQ(Series->SERIES_GetSerieByTypeAndCaption(gdtlsData, QStringLiteral("rain")), nullptr);
    EXPECT_EQ(Series->SERIES_GetSerieByTypeAndCaption(gdtlsData, GetText(3554)), nullptr);
    EXPECT_NE(Series->SERIES_GetRegression(QStringLiteral("Model")), nullptr);
    // The caption exists but belongs to a data series: name and type must both fit.
    EXPECT_EQ(Series->SERIES_GetRegression(QStringLiteral("Level")), nullptr);

    EXPECT_EQ(Series->FindFormula(Ttlca_axis::tlca_aRight), QStringLiteral("$MET.RAIN$"));
    // Writes by axis, not by name. Left takes the new formula, and Right keeps its own because it
    // is on the other axis.
    Series->SetFormula(Ttlca_axis::tlca_aLeft, QStringLiteral("$GW.TEMP$"));
    EXPECT_EQ(Left->DataSource()->Formula(), QStringLiteral("$GW.TEMP$"));
    EXPECT_EQ(Right->DataSource()->Formula(), QStringLiteral("$MET.RAIN$"));

    TStringList Queries;
    // One call renames and lists. The old and new names are passed without the "-> " that the
    // stored query names carry, and the list is filled with the new names already in it. A query
    // with another name stays as it is but is listed too.
    Series->DATA_HandleFrameQueryNames(QStringLiteral("Wells"), QStringLiteral("Springs"), &Queries);
    EXPECT_EQ(Left->DataSource()->QueryName(), QStringLiteral("-> Springs"));
    EXPECT_EQ(Right->DataSource()->QueryName(), QStringLiteral("-> Other"));
    // Only frame queries are listed; the default source query "->UTQREP" is none.
    EXPECT_EQ(Queries.Count(), 2);
    EXPECT_EQ(Queries.Strings(0), QStringLiteral("-> Springs"));

    auto Draw = CreateRoot<TQClass_QDTimeLineDrawSeries>();
    // A chart without any series must still answer: 0 for the source type and an empty query name.
    EXPECT_EQ(Draw->FindDataSourceType(Ttlca_axis::tlca_aLeft), 0);
    EXPECT_EQ(Draw->GetFrameQueryName(), QString());
}

// Runs in two halves on the same series. The second half needs the legend text left by the first.
TEST_F(QuarvoTest, CalculatedLinesShowTheirStatisticAndEmptyValuesBreakTheCurve) {
    auto Series = CreateRoot<TQClass_QDTimeLineSeries>();
    TQClass_QDTimeLineSerie* Data = AddSerie(*Series, gdtlsData, QStringLiteral("d"), {{March1, 1}, {March2, 2}});
    TQClass_Record* Empty = Data->Pictures()->AppendRecord();
    Empty->SetValue(0, FloatToStrPoint(March3));
    Data->Pictures()->AppendRecord()->SetValue(0, FloatToStrPoint(March3 + 1)); // empty as well
    // Has a value but no time. The gap check looks for missing values, so this record stays and
    // later counts in the mean.
    Data->Pictures()->AppendRecord()->SetValueReal(1, 6);
    // Turns five records into three: the two empty ones in a row are removed, and the single
    // record before them gets the break mark in column 4.
    Data->CheckLineBreakNULL();
    ASSERT_EQ(Data->Pictures()->RecordCount(), 3);
    EXPECT_EQ(Data->Pictures()->GetRecord(1)->GetValueInt(4), 1); // the point before the gap ends its line

    // No line type is set, and the default one gives the mean. Over the remaining values that is
    // (1 + 2 + 6) / 3 = 3.
    auto* Mean = Data->CalculatedLines()->AddClassToCollection<TQClass_QDTimeLineSpecial>();
    Mean->SetCalcTimeRange(TtlsCOpt::tlslo_full);
    Mean->SetLegendText(QStringLiteral("Mean: $%trendformula$"));
    auto* Trend = Data->CalculatedLines()->AddClassToCollection<TQClass_QDTimeLineSpecial>();
    Trend->SetSLineType(TtlsLine::tlsl_TrendLinear);
    Trend->SetLegendText(QStringLiteral("$%TRENDFORMULA$"));
    // The statistic is brought up to date before the legends are built. The same pair of calls
    // follows again once the records have changed.
    Series->CalculateSummaryStatistic();
    Series->CalculateTimeLineSpecialsLegendText();
    EXPECT_EQ(Mean->LegendMakroText(), QStringLiteral("Mean: 3"));
    EXPECT_TRUE(Trend->LegendMakroText().isEmpty()); // trend lines come with their fit
    EXPECT_EQ(Mean->GetUserClassName(), GetText(6149) + QStringLiteral(" (") + GetText(3421) + QStringLiteral(")"));

    // A mean of exactly -1 keeps the text before.
    Data->Pictures()->ClearRecords();
    Data->Pictures()->AppendRecord()->SetValueReal(1, -1);
    Series->CalculateSummaryStatistic();
    Series->CalculateTimeLineSpecialsLegendText();
    // The single value -1 would give "Mean: -1". The old 3 is still there because the text is not
    // replaced in this case.
    EXPECT_EQ(Mean->LegendMakroText(), QStringLiteral("Mean: 3"));
}

// ---------------------------------------------------------------------------------------------------------------
// Generators and checked fixed lines

struct TCheck {
    // What a check callback reported, reduced to the parts the tests compare.
    TValueCheckType Kind;
    int SampleID;
    QString Values;
    // Lets whole vectors of checks be compared with EXPECT_EQ, so number, order and all three
    // fields must agree.
    bool operator==(const TCheck&) const = default;
};

// An event with one field action, so that it fires.
void AddEvent(TQClass_RegressionMesValueEvents* AEvents, TEventTrigger ATrigger) {
    auto* Event = AEvents->AddClassToCollection<TQClass_RegressionMesValueEvent>();
    Event->SetEventTrigger(ATrigger);
    Event->SetEventDestDataType(QStringLiteral("GWLEVEL"));
    auto* Action = Event->EventFieldActions()->AddClassToCollection<TQClass_EventFieldAction>();
    // Field and value together reach the callback as the line "QUALITY=B", the text the tests
    // expect in TCheck::Values.
    Action->SetEventDestField(QStringLiteral("QUALITY"));
    Action->SetEventValue(QStringLiteral("B"));
}

// Returns a callback that appends to the caller's vector by reference, so the vector must live as
// long as the callback can still be called. The name in the third argument is dropped, and the
// values are trimmed to lose the line end after the last entry.
TValueCheckEvent Recorder(std::vector<TCheck>& AChecks) {
    return [&AChecks](TValueCheckType AKind, int ASMPID, const QString&, const TStringList& AValues) {
        AChecks.push_back({AKind, ASMPID, AValues.Text().trimmed()});
    };
}

// A data series "Level" as master and a generator that finds it by this name. Tests fill the
// master with AddPoints, set up the generator, call CalcGeneratorLines and then read Serie's
// points and the reports in Checks.
struct GeneratorFixture : QuarvoTest {
    void SetUp() override {
        // The base set-up has to come first, as CreateRoot is used right after it.
        QuarvoTest::SetUp();
        Series = CreateRoot<TQClass_QDTimeLineSeries>();
        Master = AddSerie(*Series, gdtlsData, QStringLiteral("Level"));
        Serie = AddSerie(*Series, gdtlsGenerator, QStringLiteral("Generated"));
        Generator = Serie->Generator();
        // The link is a name, not a pointer. A test can break it by setting a name that no series
        // has.
        Generator->GeneratorMasterSource()->SetSourceSeriesName(QStringLiteral("Level"));
        Generator->OnToleranceCheckEvent = Recorder(Checks);
    }
    // Adds to the master's points without clearing earlier ones. The sample is written even when
    // it is 0, which the test of the checked fixed line uses.
    void AddPoints(const std::vector<TPoint>& APoints) {
        for (const TPoint& P : APoints) {
            TQClass_Record* R = Master->Pictures()->AppendRecord();
            R->SetValue(0, FloatToStrPoint(P.Time));
            R->SetValueReal(1, P.Value);
            R->SetValueInt(5, P.SampleID);
        }
    }
    // Owns the whole tree. The three pointers below lead into it and are valid as long as it
    // lives.
    std::unique_ptr<TQClass_QDTimeLineSeries> Series;
    TQClass_QDTimeLineSerie* Master = nullptr;
    TQClass_QDTimeLineSerie* Serie = nullptr;
    TQClass_QDTimeLineGenerator* Generator = nullptr;
    std::vector<TCheck> Checks;
};

// Five master times, three of them inside the slot from Day + 1 to Day + 3. Day and Day + 10
// remain, and both ends of the slot are excluded with it.
TEST_F(GeneratorFixture, PointsInAnExcludedSlotAreNotGenerated) {
    const double Day = EncodeDate(2024, 4, 1);
    AddPoints({{Day, 1, 1}, {Day + 1, 1, 2}, {Day + 2, 1, 3}, {Day + 3, 1, 4}, {Day + 10, 1, 5}});
    auto* Slot = Generator->GeneratorMasterSource()
                     ->GetExcludeSettings()
                     ->Regression_ExcludeTimeSlots()
                     ->AddClassToCollection<TQClass_Regression_ExcludeTimeSlot>();
    Slot->SetStartDateTime(Day + 1);
    Slot->SetEndDateTime(Day + 3); // both ends inside
    Generator->SetConstCoefficient(2.5);
    Generator->CalcGeneratorLines();
    // Without influencing series the value is 0 and the constant is not added.
    EXPECT_EQ(PointsOf(Serie->Pictures()), (std::vector<std::pair<double, double>>{{Day, 0}, {Day + 10, 0}}));
    EXPECT_EQ(Generator->BaseTime(), Day);
    // The work table holds times relative to BaseTime: the second point left is Day + 10, less the
    // base time Day, so 10. The result table holds absolute times again.
    EXPECT_EQ(Generator->WorkTable()->GetRecord(1)->GetValueReal(0), 10);
}

// Each generated value is the coefficient times the merged influencing value plus the constant.
// The first time gives 2 * 4 + 1 = 9, the second 2 * (2 + 4) / 2 + 1 = 7. The third has no rain
// value between Day + 9 and Day + 11, so it is reported as missing and gets no point. The master's
// own values, all 1, have no part in the result.
TEST_F(GeneratorFixture, InfluencingSeriesAreMergedIntoTheMasterTimesAndWeighted) {
    const double Day = EncodeDate(2024, 4, 1);
    AddPoints({{Day, 1, 1}, {Day + 3, 1, 2}, {Day + 10, 1, 3}});
    // One value exactly at the first time (the window's ends Day ± 1 excluded), two inside the second time's day
    // either side (averaged: 3), none near the third.
    AddSerie(*Series, gdtlsData, QStringLiteral("Rain"),
             {{Day - 1, 5}, {Day, 4}, {Day + 1, 5}, {Day + 2.5, 2}, {Day + 3.5, 4}, {Day + 7, 9}});
    auto* Rain = Generator->GeneratorSources()->AddClassToCollection<TQClass_TimeLineSourceLink>();
    Rain->SetSourceSeriesName(QStringLiteral("Rain"));
    Rain->SetMultiLineRegrCoeff(2);
    Generator->SetConstCoefficient(1);
    std::vector<int> Missing;
    std::vector<std::pair<int, int>> Merged;
    // Both callbacks store into local vectors by reference, so they have to be set before the
    // calculation and may not be called after this test ends.
    Generator->OnMissingInfluencingParamEvent = [&](int ASMPID, const QString& AName) {
        EXPECT_EQ(AName, QStringLiteral("Rain"));
        Missing.push_back(ASMPID);
    };
    Generator->OnMergedInfluencingParamValuesEvent = [&](int ASMPID, const QString&, double AValue, int ACount) {
        // The average is reported as it is, before the coefficient and the constant are applied:
        // 3, not 7.
        EXPECT_EQ(AValue, 3);
        Merged.emplace_back(ASMPID, ACount);
    };
    Generator->CalcGeneratorLines();
    EXPECT_EQ(PointsOf(Serie->Pictures()), (std::vector<std::pair<double, double>>{{Day, 9}, {Day + 3, 7}}));
    EXPECT_EQ(Missing, std::vector<int>{3});
    // Sample 2 with two values merged. The first time found a single value and is not reported as
    // merged.
    EXPECT_EQ(Merged, (std::vector<std::pair<int, int>>{{2, 2}}));
    EXPECT_EQ(Rain->InputValueInfo().FMatchingValueCount, 1u);
    EXPECT_EQ(Rain->InputValueInfo().FIgnoredValueCount, 1u);

    // A shift of one month from 31 January lands on the last day of February; a parabola link gives no value.
    Rain->SetTimeShift(1);
    Rain->SetTimeShiftType(TTimeRange::tiaxrt_months);
    EXPECT_EQ(Rain->ShiftDateTime(EncodeDate(2024, 1, 31)), EncodeDate(2024, 2, 29));
    Rain->SetCurveFitType(TCurveFitType::cft_ParabolFit);
    // NaN marks "no value", so it cannot be mistaken for a generated 0.
    EXPECT_TRUE(std::isnan(Generator->GeneratorSources()->GetGeneratorValue(nullptr, 0, 1)));
}

TEST_F(GeneratorFixture, TheLastMasterTimeMayTakeAValueFromJustBeforeItsWindow) {
    const double Day = EncodeDate(2024, 4, 1);
    AddPoints({{Day, 1, 1}, {Day + 10, 1, 2}});
    AddSerie(*Series, gdtlsData, QStringLiteral("Rain"), {{Day, 4}, {Day + 8, 6}});
    auto* Rain = Generator->GeneratorSources()->AddClassToCollection<TQClass_TimeLineSourceLink>();
    Rain->SetSourceSeriesName(QStringLiteral("Rain"));
    // With a factor of 1 and no constant set, the rain values pass through unchanged as 4 and 6. A
    // constant that was never set is NaN and is not added.
    Rain->SetMultiLineRegrCoeff(1);
    Generator->CalcGeneratorLines();
    EXPECT_EQ(Serie->Pictures()->RecordCount(), 1); // 8 days lie outside the last time's window Day + 9 ... 11
    // Lets the last master time reach further back, so the value at Day + 8 now serves Day + 10.
    // The first time gives the same point in both runs.
    Rain->SetTimeSlotLastMesExtend(2);
    Generator->CalcGeneratorLines();
    EXPECT_EQ(PointsOf(Serie->Pictures()), (std::vector<std::pair<double, double>>{{Day, 4}, {Day + 10, 6}}));
}

// A single master point is the special case: the base time stays 0 instead of becoming the time of
// the first point.
TEST_F(GeneratorFixture, ASingleMasterPointIsGeneratedAtItsOwnTime) {
    const double Time = EncodeDateTime(2024, 4, 1, 6, 30, 0, 0);
    AddPoints({{Time, 3, 7}});
    Generator->CalcGeneratorLines();
    ASSERT_EQ(Serie->Pictures()->RecordCount(), 1);
    // A time of day is a fraction of a day and need not come back to the last bit. The tolerance
    // of 1e-9 days is below a tenth of a millisecond.
    EXPECT_NEAR(Serie->Pictures()->GetRecord(0)->GetValueReal(0), Time, 1e-9);
    EXPECT_EQ(Generator->BaseTime(), 0);
}

// Without influencing series the generated value is 0, so the band runs from -1 to 1. Of the
// measured values 0.5, 2, -3 and 1, the 2 is too high and the -3 too low.
TEST_F(GeneratorFixture, AToleranceBandFiresForTheMeasurementsOutsideIt) {
    const double Day = EncodeDate(2024, 4, 1);
    AddPoints({{Day, 0.5, 10}, {Day + 1, 2, 11}, {Day + 2, -3, 12}, {Day + 3, 1, 13}});
    auto* Band = Generator->CurveVisualResults()->AddClassToCollection<TQClass_CurveVisualResult>();
    // The test sets neither mode nor level, so these defaults are what the expected band rests on.
    // If they changed, the later checks would say nothing.
    ASSERT_EQ(Band->CalculationMode(), TCalculationMode::clm_ToleranceBand); // a new one under a generator
    ASSERT_EQ(Band->LevelValue(), 1);
    AddEvent(Band->MesValueEvents(), TEventTrigger::mvet_OnExceedOrBelow);
    auto* Confidence = Generator->CurveVisualResults()->AddClassToCollection<TQClass_CurveVisualResult>();
    Confidence->SetCalculationMode(TCalculationMode::clm_ConfidenceBand);
    // The same trigger as on the tolerance band: if the generator evaluated this one as well, its
    // reports would turn up in Checks.
    AddEvent(Confidence->MesValueEvents(), TEventTrigger::mvet_OnExceedOrBelow);

    Generator->CalcGeneratorLines();
    // 1 lies on the band's edge: inside.
    const QString Quality = QStringLiteral("QUALITY=B");
    EXPECT_EQ(Checks, (std::vector<TCheck>{{TValueCheckType::cvt_ToHigh, 11, Quality},
                                           {TValueCheckType::cvt_ToLow, 12, Quality}}));
    using TPoints = std::vector<std::pair<double, double>>;
    // One band point for each master time, also where the measurement lies outside: 0 + 1 above
    // and 0 - 1 below.
    EXPECT_EQ(PointsOf(Band->TABLE_HighBand()), (TPoints{{Day, 1}, {Day + 1, 1}, {Day + 2, 1}, {Day + 3, 1}}));
    EXPECT_EQ(PointsOf(Band->TABLE_LowBand()), (TPoints{{Day, -1}, {Day + 1, -1}, {Day + 2, -1}, {Day + 3, -1}}));
    // The confidence band is no business of the generator.
    EXPECT_TRUE(PointsOf(Confidence->TABLE_HighBand()).empty());
    EXPECT_TRUE(PointsOf(Confidence->TABLE_LowBand()).empty());

    // Calculated again, the bands hold the same points, not twice as many.
    Checks.clear();
    Generator->CalcGeneratorLines();
    EXPECT_EQ(PointsOf(Band->TABLE_HighBand()).size(), 4u);
    // Checks was emptied before the second run, so these two reports come from that run alone.
    EXPECT_EQ(Checks.size(), 2u);
}

// The name is looked up when it is needed: a wrong one stops the calculation before the table is
// touched, and a right one works again at once.
TEST_F(GeneratorFixture, WithoutItsMasterSeriesTheGeneratorKeepsItsPoints) {
    AddPoints({{March1, 1, 1}});
    // A marker like the 42 above: it shows that the old points are kept and not replaced by an
    // empty result.
    Serie->Pictures()->AppendRecord()->SetValueReal(1, 99);
    Generator->GeneratorMasterSource()->SetSourceSeriesName(QStringLiteral("Missing"));
    Generator->CalcGeneratorLines();
    EXPECT_EQ(PointsOf(Serie->Pictures()).size(), 1u);
    EXPECT_EQ(Serie->Pictures()->GetRecord(0)->GetValueReal(1), 99);
    EXPECT_EQ(Generator->DestDataSourceType(), -1);
    Generator->GeneratorMasterSource()->SetSourceSeriesName(QStringLiteral("Level"));
    EXPECT_EQ(Generator->DestDataSourceType(), 8);
    TStringList Names;
    Generator->GetAllDataSeriesNames(Names);
    // Just "Level" is listed. The generator's own series is of another type.
    EXPECT_EQ(Names.Count(), 1);
}

// Four points, each for one rule: 10.5 fires, 10 equals the limit, 50 has sample 0 and 11 lies a
// day after the window. The 10.5 lies exactly on the window's start and still counts.
TEST_F(GeneratorFixture, ACheckedFixedLineFiresAboveItsValueForSampledPointsOnly) {
    AddPoints({{March1, 10.5, 21}, {March2, 10, 22}, {March3, 50, 0}, {March3 + 1, 11, 23}});
    TQClass_QDTimeLineSerie* Line = AddSerie(*Series, gdtlsCheckedFixedLine, QStringLiteral("Limit"));
    Line->FixedLine()->SetFixedValue(10);
    TQClass_QDTimeLineCheckedFixedLine* Checked = Line->CheckedFixedLine();
    AddEvent(Checked->MesValueEvents(), TEventTrigger::mvet_OnExceed);
    // The line reports through its own callback into the fixture's vector. The generator is not
    // calculated in this test, so nothing else writes there.
    Checked->OnValueCheckEvent = Recorder(Checks);
    Line->TimeRange()->SetUseTimeRange(true);
    Line->TimeRange()->SetStartAbsolute(March1);
    Line->TimeRange()->SetEndAbsolute(March3);

    Checked->CalcCheckedFixedLine(); // no source link name yet: nothing
    EXPECT_TRUE(Checks.empty());
    // The name is the last thing needed. Value, event, callback and window were already set in the
    // call before, which checked nothing.
    Checked->TimeLineSourceLink()->SetSourceSeriesName(QStringLiteral("Level"));
    Checked->CalcCheckedFixedLine();
    // 10 is not above 10, sample 0 is not checked, 11 lies after the window.
    EXPECT_EQ(Checks, (std::vector<TCheck>{{TValueCheckType::cvt_ToHigh, 21, QStringLiteral("QUALITY=B")}}));
}

// ---------------------------------------------------------------------------------------------------------------
// Stored form

TEST_F(QuarvoTest, AChartsSeriesAndItsQuickViewObjectsAreStoredStably) {
    auto Draw = CreateRoot<TQClass_QDTimeLineDrawSeries>();
    TQClass_QDTimeLineSeries* Series = Draw->Series();
    // The order here gives the indexes used after loading: "Level" is 0, the aggregation 1,
    // "Limit" 2 and "Generated" 3.
    AddSerie(*Series, gdtlsData, QStringLiteral("Level"))->DataSource()->SetFormula(QStringLiteral("$GW.LEVEL$"));
    AddAggregation(*Series, tsm_Mean, {1})->TimeRange()->SetUseTimeRange(true);
    AddSerie(*Series, gdtlsFixedLine, QStringLiteral("Limit"))->FixedLine()->SetFixedValue(12.5);
    TQClass_QDTimeLineSerie* Generated = AddSerie(*Series, gdtlsGenerator, QStringLiteral("Generated"));
    Generated->Generator()->GeneratorMasterSource()->SetSourceSeriesName(QStringLiteral("Level"));
    // An empty link and, below, an empty result, so that the nested collections have elements to
    // store.
    Generated->Generator()->GeneratorSources()->AddClassToCollection<TQClass_TimeLineSourceLink>();
    Generated->Generator()->CurveVisualResults()->AddClassToCollection<TQClass_CurveVisualResult>();
    auto Wizard = CreateRoot<TQClass_QVC_TimeLine_Wizzard>();
    AddSerie(*Wizard->Series(), gdtlsFixedLine, QStringLiteral("Free"));
    auto Range = CreateRoot<TQClass_QVC_TimeLineAxisRange>();
    Range->SetFrameHTML(QStringLiteral("<b>range</b>"));

    // The folder and its files are removed when the test ends.
    QTemporaryDir Folder;
    // Plain pointers to the three roots above, which keep the ownership. Beside each stand the
    // class numbers that must appear in its stored form.
    const std::pair<TQ_Quarvo*, std::vector<int>> Objects[] = {
        {Draw.get(),
         {382, 381, 379, 380, 650, 389, 386, 393, 394, 395, 538, 646, 1127, 1136, 1211, 1357, 1128, 1129, 1359}},
        {Wizard.get(), {680, 381, 379}},
        {Range.get(), {476}}};
    for (const auto& [Object, Numbers] : Objects) {
        // Names the class in failure messages, since the same checks run for three objects.
        SCOPED_TRACE(Object->ClassType()->Name.toStdString());
        const QString First = Folder.filePath(QStringLiteral("first.qcl")),
                      Second = Folder.filePath(QStringLiteral("second.qcl")),
                      Third = Folder.filePath(QStringLiteral("third.qcl"));
        // The file names are the same in each pass, so every object overwrites the files of the
        // one before.
        Object->SaveQuarvoClassToFile(First);
        Object->SaveQuarvoClassToFile(Second);
        std::unique_ptr<TQ_Quarvo> Back = CreateRoot(Object->ClassType());
        Back->LoadQuarvoClassFromFile(First, false);
        // Null for the wizard and the axis range, so these checks run for the chart alone.
        if (const auto* D = dynamic_cast<const TQClass_QDTimeLineDrawSeries*>(Back.get())) {
            // An assertion that stops the test, because the lines after it reach for series 2 and
            // 3.
            ASSERT_EQ(D->Series()->SerieCount(), 4);
            EXPECT_EQ(D->Series()->Serie(2)->FixedLine()->FixedValue(), 12.5);
            EXPECT_EQ(D->Series()->Serie(3)->Generator()->GeneratorSources()->Count(), 1);
            // The constant was never set and must come back as NaN, not as 0. NaN equals nothing,
            // itself included, so isnan is needed.
            EXPECT_TRUE(std::isnan(D->Series()->Serie(3)->Generator()->ConstCoefficient()));
        }
        // Written from the loaded object, so a property that is stored but not read back shows up
        // as a difference from the first file.
        Back->SaveQuarvoClassToFile(Third);
        QFile A(First), B(Second), C(Third);
        ASSERT_TRUE(A.open(QIODevice::ReadOnly) && B.open(QIODevice::ReadOnly) && C.open(QIODevice::ReadOnly));
        // Read once and kept, as a second readAll on the same open file would give nothing.
        const QByteArray Bytes = A.readAll();
        EXPECT_EQ(B.readAll(), Bytes);
        EXPECT_EQ(C.readAll(), Bytes);
        QString Error;
        const QString Dump = ClassStreamDump(First, Error).join(QLatin1Char('\n'));
        // Stops here if the dump failed; otherwise every number below would be reported as missing
        // too.
        ASSERT_TRUE(Error.isEmpty()) << Error.toStdString();
        for (int Number : Numbers) EXPECT_TRUE(Dump.contains(QStringLiteral("class=%1").arg(Number))) << Number;
    }
}

} // namespace
} // namespace quarvo::test
