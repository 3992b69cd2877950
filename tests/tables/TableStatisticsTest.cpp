// Statistics over table columns, statistics per time interval, normalisation, per-record formulas, the device points
// of chart series and the comparison of records with comparison lists.
#include "RecordTableFixture.h"
#include "UnitCatalogueFixture.h"

#include "graphics/TWO_System.h"
#include "platform/DateTime.h"
#include "platform/StringList.h"
#include "runtime/QuarvoStatistics.h"
#include "tables/TQClass_CompLists.h"
#include "tables/TQClass_FieldDef.h"

#include <QStringList>
#include <vector>

namespace quarvo::test {
namespace {

// Adds nothing to its base: each test builds its own tables with MakeTable from entries of field
// name, type letter, length and decimals.
class TableStatisticsTest : public QuarvoTest {};

// Appends one new record per value and does not fill existing ones. A second call for another
// field would therefore add further rows below instead of completing the first ones, so tests with
// several filled columns write their records themselves.
void AddColumn(TQClass_Table& ATable, int AField, const QStringList& AValues) {
    for (const QString& value : AValues) ATable.AppendRecord()->SetValue(AField, value);
}

// Empty values stay in the list as empty texts, so positions still match the record numbers and a
// comparison also proves that gaps were left alone.
QStringList Column(const TQClass_Table& ATable, int AField) {
    QStringList values;
    for (int i = 0; i < ATable.RecordCount(); ++i) values.append(ATable.GetRecord(i)->GetValue(AField));
    return values;
}

TEST_F(TableStatisticsTest, FieldStatisticSkipsMarkersAndTakesBelowLimitValuesAbsolute) {
    // Of the five texts, "x" and "" are no numbers and drop out in both passes. What changes
    // between the passes is the reading of -0.5 and -99.
    auto table = MakeTable({{"V", "N", 10, 2}});
    AddColumn(*table, 0, {"-0.5", "2", "-99", "x", ""});
    TSummaryStatisticResults results;
    // With false, -0.5 counts as 0.5 and -99 is skipped as a marker: 0.5 + 2 gives the sum 2.5
    // from two values, and the minimum is 0.5.
    table->CalculateFieldStatistic(0, false, results, nullptr);
    EXPECT_EQ(results.Res_Count, 2);
    EXPECT_EQ(results.Res_Sum, 2.5);
    EXPECT_EQ(results.Res_Min, 0.5);
    // The same results object serves both passes, so the figures of the first are cleared before
    // the second.
    results.ResetValues();
    // With true, negative values count as they stand, -99 included. Record 1, the value 2, is
    // passed as the one to leave out, so -0.5 - 99 = -99.5 remains from two values.
    table->CalculateFieldStatistic(0, true, results, table->GetRecord(1));
    EXPECT_EQ(results.Res_Count, 2);
    EXPECT_EQ(results.Res_Sum, -99.5);
}

TEST_F(TableStatisticsTest, FieldStatisticFollowsTheMeasurementTimeStamps) {
    // Three unused columns put V at index 3, SMPDATE at 4 and SMPTIME at 5. The call below names
    // the value column alone, so the time stamps have to be found through the other fields of the
    // table.
    auto table = MakeTable({{"A", "C", 1, 0}, {"B", "C", 1, 0}, {"C", "C", 1, 0}, {"V", "N", 10, 2},
                            {"SMPDATE", "D", 10, 0}, {"SMPTIME", "C", 5, 0}});
    // The rows are deliberately out of time order: by date they run 7, 5, 1. The row with 9 has
    // neither date nor time.
    const QStringList rows{"5;02.03.2024;08:00", "7;01.03.2024;10:00", "1;03.03.2024;09:00", "9;;"};
    for (const QString& row : rows) {
        const QStringList values = row.split(QLatin1Char(';'));
        TQClass_Record* record = table->AppendRecord();
        for (int i = 0; i < 3; ++i) record->SetValue(3 + i, values[i]);
    }
    TSummaryStatisticResults results;
    table->CalculateFieldStatistic(3, false, results, nullptr);
    // The undated 9 is counted as a value but takes no part in the dates: the first and last
    // values come from 1 and 3 March, and the date of the maximum is that of 7, the largest value
    // with a time stamp.
    EXPECT_EQ(results.Res_Count, 4);
    EXPECT_EQ(results.FirstValue, 7);
    EXPECT_EQ(results.LastValue, 1);
    EXPECT_EQ(results.FirstValueDate, EncodeDateTime(2024, 3, 1, 10, 0, 0, 0));
    EXPECT_EQ(results.MinValueDate, EncodeDateTime(2024, 3, 3, 9, 0, 0, 0));
    EXPECT_EQ(results.MaxValueDate, EncodeDateTime(2024, 3, 1, 10, 0, 0, 0));
}

TEST_F(TableStatisticsTest, StatisticMacroTexts) {
    auto table = MakeTable({{"V", "N", 10, 2}, {"D", "D", 10, 0}, {"T", "C", 10, 0}});
    const TQClass_FieldDefs* defs = table->TableStructure()->GetFieldDefs();
    const TQClass_FieldDef* number = defs->FieldDef(0);
    // Without valid values.
    AddColumn(*table, 0, {"", "abc"});
    // A count over no valid values is a real answer, "0", while a mean has none and gives an empty
    // text.
    EXPECT_EQ(table->CalculateStatisticMacro(number, 0, QStringLiteral("count"), QString(), nullptr),
              QStringLiteral("0"));
    EXPECT_EQ(table->CalculateStatisticMacro(number, 0, QStringLiteral("mean"), QString(), nullptr), QString());

    // The two unusable records must go first, because AddColumn appends: otherwise records 0 and 3
    // below would not be those holding 3 and 4.
    table->ClearRecords();
    AddColumn(*table, 0, {"3", "1", "2", "4"});
    // The date and text columns are filled in the first and last records alone, which makes the
    // expected results of FIRST and LAST unmistakable.
    table->GetRecord(0)->SetValue(1, QStringLiteral("05.01.2024"));
    table->GetRecord(3)->SetValue(1, QStringLiteral("07.02.2024"));
    table->GetRecord(0)->SetValue(2, QStringLiteral("first"));
    table->GetRecord(3)->SetValue(2, QStringLiteral("last"));
    // Passes the definition and the index of the same field together and excludes no record. The
    // format text has two uses: a date format for date fields and the percentage for PERCENTIL.
    const auto macro = [&](int AField, const char* AName, const QString& AFormat = QString()) {
        return table->CalculateStatisticMacro(defs->FieldDef(AField), AField, QLatin1String(AName), AFormat, nullptr);
    };
    // Macro names are accepted in either case, as "count" above and "max" below show. Numbers come
    // back in the display format of their field, so the expectations for the maximum 4 and the sum
    // 3 + 1 + 2 + 4 = 10 are formatted by the field definition too.
    EXPECT_EQ(macro(0, "COUNT"), QStringLiteral("4"));
    EXPECT_EQ(macro(0, "max"), number->FormatFloatDatabaseUnitDisplay(4));
    EXPECT_EQ(macro(0, "SUM"), number->FormatFloatDatabaseUnitDisplay(10));
    // These three give an empty text although four valid values exist: MEDIAN yields nothing here,
    // and a percentage has to lie inside 0 to 100, with both ends excluded.
    EXPECT_EQ(macro(0, "MEDIAN"), QString());
    EXPECT_EQ(macro(0, "PERCENTIL", QStringLiteral("0")), QString());
    EXPECT_EQ(macro(0, "PERCENTIL", QStringLiteral("100")), QString());
    EXPECT_FALSE(macro(0, "PERCENTIL", QStringLiteral("50")).isEmpty());
    // Without a format the stored date text comes back, with one it is rewritten. MIN gives
    // nothing for a date field, even though dates are present.
    EXPECT_EQ(macro(1, "FIRST"), QStringLiteral("05.01.2024"));
    EXPECT_EQ(macro(1, "LAST", QStringLiteral("yyyy-mm-dd")), QStringLiteral("2024-02-07"));
    EXPECT_EQ(macro(1, "MIN"), QString());
    EXPECT_EQ(macro(2, "FIRST"), QStringLiteral("first"));
    EXPECT_EQ(macro(2, "LAST"), QStringLiteral("last"));
    // One excluded record.
    EXPECT_EQ(table->CalculateStatisticMacro(number, 0, QStringLiteral("COUNT"), QString(), table->GetRecord(0)),
              QStringLiteral("3"));
}

TEST_F(TableStatisticsTest, PercentilAndRangeStatistics) {
    auto table = MakeTable({{"X", "N", 10, 4}, {"V", "N", 10, 2}});
    // On a table without records the percentile is 0, not an error.
    EXPECT_EQ(table->CalculatePercentil(1, 50), 0);
    // The x values lie on both ends of the range 0 to 1, inside it and on either side of it. The
    // row with x = 1 has no V.
    const QStringList xs{"-0.5", "0", "0.5", "1", "1.5"};
    const QStringList vs{"10", "20", "30", "", "50"};
    for (int i = 0; i < xs.size(); ++i) {
        TQClass_Record* record = table->AppendRecord();
        record->SetValue(0, xs[i]);
        record->SetValue(1, vs[i]);
    }
    TSummaryStatisticResults results;
    // With true, the rows at 0, 0.5 and 1 are taken, so both ends belong to the range, and the
    // missing V at x = 1 does not remove its row. With false, all five rows count.
    EXPECT_EQ(table->CalculateRangeStatistic(0, 1, results, true), 3);
    EXPECT_EQ(results.WeightedAvarageX, (TQD_ValueArray{0, 0.5, 1}));
    EXPECT_EQ(table->CalculateRangeStatistic(0, 1, results, false), 5);
    // The global limits are read and written by the call. They start inside the span of the data,
    // so that the widening shows: 0 moves to -0.5 and 1 to 1.5.
    double globalMin = 0;
    double globalMax = 1;
    table->CalculateParameterStatistic(0, 1, results, globalMin, globalMax);
    EXPECT_EQ(results.SerieMinX, -0.5);
    EXPECT_EQ(results.SerieMaxX, 1.5);
    EXPECT_EQ(globalMin, -0.5);
    EXPECT_EQ(globalMax, 1.5);
    EXPECT_EQ(results.WeightedAvarageX.size(), 5u);
}

TEST_F(TableStatisticsTest, DailyStatisticsGiveOneRecordPerDay) {
    // DATE 0, VALUE 1, and the result fields MEAN 2, SUM 3, MIN 4, MINDATE 5, MAX 6, MAXDATE 7, MEDIAN 8.
    const auto makeTable = [] {
        return MakeTable({{"DATE", "C", 20, 0}, {"VALUE", "N", 10, 2}, {"MEAN", "N", 12, 8}, {"SUM", "N", 12, 8},
                          {"MIN", "N", 12, 8}, {"MINDATE", "C", 20, 0}, {"MAX", "N", 12, 8}, {"MAXDATE", "C", 20, 0},
                          {"MEDIAN", "N", 12, 8}});
    };
    auto table = makeTable();
    // The first day has its smallest value twice and an odd number of values; the second has two
    // different values. Together they cover the repeated minimum and both ways to form a median.
    const QStringList rows{"01.03.2024 06:00:00;2", "01.03.2024 12:00:00;5", "01.03.2024 18:00:00;2",
                           "02.03.2024 06:00:00;4", "02.03.2024 09:00:00;6"};
    for (const QString& row : rows) {
        const QStringList values = row.split(QLatin1Char(';'));
        TQClass_Record* record = table->AppendRecord();
        record->SetValue(0, values[0]);
        record->SetValue(1, values[1]);
    }
    using enum TStatisticMethod;
    const TStatisticMethods all{tsm_Mean, tsm_Sum, tsm_Min, tsm_Max, tsm_Median, tsm_Diff};
    // The position moves the time stamp of a group and nothing else: the middle of a day is 0.5
    // later than its begin, while every other expectation is the same in both rounds. A new result
    // table per round keeps the record count at 2.
    for (TTimeRangePos position : {TTimeRangePos::tiaxp_begin, TTimeRangePos::tiaxp_middle}) {
        auto result = makeTable();
        table->CalculateTimeStatistic(all, TTimeRange::tiaxrt_days, position, 0, result.get(), 0, 1, 2, 3, 4, 5, 6, 7,
                                      8);
        ASSERT_EQ(result->RecordCount(), 2);
        const double offset = position == TTimeRangePos::tiaxp_middle ? 0.5 : 0.0;
        EXPECT_DOUBLE_EQ(result->GetRecord(0)->GetValueReal(0), EncodeDate(2024, 3, 1) + offset);
        EXPECT_DOUBLE_EQ(result->GetRecord(1)->GetValueReal(0), EncodeDate(2024, 3, 2) + offset);
        EXPECT_EQ(result->GetRecord(0)->GetValue(1), QStringLiteral("2"));
        // The first day holds 2, 5 and 2: sum 9, mean 9 / 3 = 3, minimum 2, maximum 5 and median
        // 2. The results are written with the eight decimals of their fields.
        EXPECT_EQ(result->GetRecord(0)->GetValue(2), QStringLiteral("3.00000000"));
        EXPECT_EQ(result->GetRecord(0)->GetValue(3), QStringLiteral("9.00000000"));
        EXPECT_EQ(result->GetRecord(0)->GetValue(4), QStringLiteral("2.00000000"));
        // The minimum occurs twice on this day, so the date field tells how often instead of when.
        // A minimum or maximum that occurs once gives its time stamp.
        EXPECT_EQ(result->GetRecord(0)->GetValue(5), QStringLiteral("2 x"));
        EXPECT_EQ(result->GetRecord(0)->GetValue(7), QStringLiteral("01.03.2024 12:00:00"));
        EXPECT_EQ(result->GetRecord(0)->GetValue(8), QStringLiteral("2.00000000"));
        // With an even number of values the median is the mean of the two in the middle: (4 + 6) /
        // 2 = 5.
        EXPECT_EQ(result->GetRecord(1)->GetValue(8), QStringLiteral("5.00000000"));
        EXPECT_EQ(result->GetRecord(1)->GetValue(5), QStringLiteral("02.03.2024 06:00:00"));
    }
    // One group over all records, dated 0; a range beyond the list gives nothing.
    auto all_years = makeTable();
    // The index -1 stands for a result that has no target field; here the two date fields are left
    // out.
    table->CalculateTimeStatistic({tsm_Sum}, TTimeRange::tiaxrt_allyears, TTimeRangePos::tiaxp_begin, 0,
                                  all_years.get(), 0, 1, 2, 3, 4, -1, 6, -1, 8);
    ASSERT_EQ(all_years->RecordCount(), 1);
    // 2 + 5 + 2 + 4 + 6 = 19 over both days. The mean was not requested, so its field stays empty
    // although a target index was given for it.
    EXPECT_EQ(all_years->GetRecord(0)->GetValue(3), QStringLiteral("19.00000000"));
    EXPECT_TRUE(all_years->GetRecord(0)->GetValueEmpty(2));
    auto none = makeTable();
    table->CalculateTimeStatistic({tsm_Sum}, static_cast<TTimeRange>(12), TTimeRangePos::tiaxp_begin, 0, none.get(),
                                  0, 1, 2, 3, 4, 5, 6, 7, 8);
    EXPECT_EQ(none->RecordCount(), 0);
}

TEST_F(TableStatisticsTest, IntervalTimeStampsOfTheOtherRanges) {
    // StartMonth is the month in which a year begins, with 0 for the calendar year. The expected
    // stamps of shifted years are still written as calendar dates of the year in which they began.
    // With start month 4, March 2024 belongs to the year begun in April 2023, hence 1 January
    // 2023. With 9, it lies in the second half of the year begun in September 2023, hence 1 July
    // 2023; with 10, still in the first half, hence 1 January 2023.
    struct Case {
        TTimeRange Range;
        TTimeRangePos Position;
        int StartMonth;
        TDateTime Expected;
    };
    // One record on Thursday 14 March 2024, 10:41.
    const std::vector<Case> cases{
        {TTimeRange::tiaxrt_minutes, TTimeRangePos::tiaxp_middle, 0, EncodeDateTime(2024, 3, 14, 10, 41, 30, 0)},
        {TTimeRange::tiaxrt_hours, TTimeRangePos::tiaxp_middle, 0, EncodeDateTime(2024, 3, 14, 10, 30, 0, 0)},
        {TTimeRange::tiaxrt_months, TTimeRangePos::tiaxp_middle, 0, EncodeDate(2024, 3, 15)},
        {TTimeRange::tiaxrt_years, TTimeRangePos::tiaxp_middle, 0, EncodeDate(2024, 7, 1)},
        {TTimeRange::tiaxrt_years, TTimeRangePos::tiaxp_begin, 4, EncodeDate(2023, 1, 1)},
        {TTimeRange::tiaxrt_halfyears, TTimeRangePos::tiaxp_middle, 0, EncodeDate(2024, 4, 1)},
        {TTimeRange::tiaxrt_halfyears, TTimeRangePos::tiaxp_begin, 9, EncodeDate(2023, 7, 1)},
        {TTimeRange::tiaxrt_halfyears, TTimeRangePos::tiaxp_begin, 10, EncodeDate(2023, 1, 1)},
        {TTimeRange::tiaxrt_weeks, TTimeRangePos::tiaxp_begin, 0, EncodeDate(2024, 3, 11)},
        {TTimeRange::tiaxrt_weeks, TTimeRangePos::tiaxp_middle, 0, EncodeDate(2024, 3, 11) + 3.5},
    };
    // Weeks begin on Monday, so the record of Thursday 14 March falls into the week of 11 March,
    // whose middle is 3.5 days later, Thursday noon.
    auto table = MakeTable({{"DATE", "C", 20, 0}, {"VALUE", "N", 10, 2}});
    TQClass_Record* record = table->AppendRecord();
    record->SetValue(0, QStringLiteral("14.03.2024 10:41:00"));
    record->SetValue(1, QStringLiteral("1"));
    for (const Case& c : cases) {
        auto result = MakeTable({{"DATE", "C", 20, 0}, {"VALUE", "N", 10, 2}});
        // An empty set of methods and -1 for every result field still give one record per interval
        // with its time stamp, which is all that is checked here.
        table->CalculateTimeStatistic({}, c.Range, c.Position, c.StartMonth, result.get(), 0, 1, -1, -1, -1, -1, -1,
                                      -1, -1);
        ASSERT_EQ(result->RecordCount(), 1);
        // The tolerance is in days: 1e-8 is a little under a millisecond, enough for the rounding
        // of hours and minutes as fractions of a day.
        EXPECT_NEAR(result->GetRecord(0)->GetValueReal(0), c.Expected, 1e-8) << int(c.Range) << " " << c.StartMonth;
    }
}

// The device points of a time-line chart hold their time as a day number, not as a date text: a monthly
// statistic over them groups by their months (a day number once read as no date put every point into one group).
TEST_F(TableStatisticsTest, MonthlyStatisticOverDayNumbersGroupsByMonth) {
    // X is a number field with six decimals, which keeps the time of day to about a tenth of a
    // second.
    auto points = MakeTable({{"X", "N", 14, 6}, {"Y", "N", 10, 2}});
    // Two points in March and one in April: the means are (2 + 4) / 2 = 3 and 9, each dated to the
    // first of its month.
    const std::vector<std::pair<TDateTime, double>> rows{{EncodeDate(2024, 3, 1) + 0.25, 2},
                                                         {EncodeDate(2024, 3, 20), 4},
                                                         {EncodeDate(2024, 4, 2) + 0.5, 9}};
    for (const auto& [time, value] : rows) {
        TQClass_Record* record = points->AppendRecord();
        record->SetValueReal(0, time, 6);
        record->SetValueReal(1, value, 2);
    }
    auto result = MakeTable({{"X", "N", 14, 6}, {"Y", "N", 12, 8}});
    // The value field and the target of the mean are both 1, so the result has the same x and y
    // columns as the points it was formed from.
    points->CalculateTimeStatistic({TStatisticMethod::tsm_Mean}, TTimeRange::tiaxrt_months,
                                   TTimeRangePos::tiaxp_begin, 0, result.get(), 0, 1, 1, -1, -1, -1, -1, -1, -1);
    ASSERT_EQ(result->RecordCount(), 2);
    EXPECT_DOUBLE_EQ(result->GetRecord(0)->GetValueReal(0), EncodeDate(2024, 3, 1));
    EXPECT_DOUBLE_EQ(result->GetRecord(0)->GetValueReal(1), 3.0);
    EXPECT_DOUBLE_EQ(result->GetRecord(1)->GetValueReal(0), EncodeDate(2024, 4, 1));
    EXPECT_DOUBLE_EQ(result->GetRecord(1)->GetValueReal(1), 9.0);
}

TEST_F(TableStatisticsTest, NormiereAndSimpleFormulas) {
    auto table = MakeTable({{"V", "N", 10, 2}});
    AddColumn(*table, 0, {"5", "5", "5"});
    // Both start at -1, a value that neither result can take here, so the expectations prove that
    // the call wrote them.
    double scale = -1;
    double minimum = -1;
    table->Normiere(0, scale, minimum);
    // Equal values span no range. The scale is then 0 and the values stay as they are, since
    // dividing by the range would be impossible.
    EXPECT_EQ(scale, 0);
    EXPECT_EQ(minimum, 5);
    EXPECT_EQ(Column(*table, 0), QStringList({"5", "5", "5"}));

    table->ClearRecords();
    AddColumn(*table, 0, {"2", "6", "", "4"});
    table->Normiere(0, scale, minimum);
    // Each value becomes (value - minimum) / scale. With minimum 2 and scale 6 - 2 = 4, the values
    // 2, 6 and 4 give 0, 1 and 0.5; the empty one stays empty.
    EXPECT_EQ(scale, 4);
    EXPECT_EQ(Column(*table, 0), QStringList({"0", "1", "", "0.5"}));

    // The formula is evaluated per record with $param$ replaced by its value: 0.5 * 10 + 1 = 6. An
    // empty value is not treated as 0, which would have given 1.
    table->CalculateSimpleParamFormel(QStringLiteral("$param$ * 10 + 1"), 0);
    EXPECT_EQ(Column(*table, 0), QStringList({"1", "11", "", "6"}));
}

TEST_F(TableStatisticsTest, CurvePointsStartAtTheCrossingWithTheChartStart) {
    // x 0 ... 1 onto device 0 ... 100, y -100 ... 100 onto device 200 ... 0.
    TWO_SystemEx world(0, -100, 1, 100, 0, 200, 100, 0);
    auto series = MakeTable({{"X", "N", 10, 4}, {"Y", "N", 10, 2}, {"A", "C", 1, 0}, {"B", "C", 1, 0},
                             {"FLAG", "N", 2, 0}});
    // The first point lies left of the chart. The line to the second crosses x = 0 halfway, at y
    // 20, and that crossing becomes the first device point.
    const std::vector<std::pair<const char*, const char*>> points{{"-0.5", "0"}, {"0.5", "40"}, {"0.75", "20"}};
    for (const auto& [x, y] : points) {
        TQClass_Record* record = series->AppendRecord();
        record->SetValue(0, QLatin1String(x));
        record->SetValue(1, QLatin1String(y));
    }
    // The curve table holds device y in field 0 and device x in field 1. The texts turn them round
    // to x, y, flag for easier reading.
    const auto devicePoints = [](const TQClass_Table& ATable) {
        QStringList texts;
        for (int i = 0; i < ATable.RecordCount(); ++i)
            texts.append(ATable.GetRecord(i)->GetValue(1) + QLatin1Char(',') + ATable.GetRecord(i)->GetValue(0) +
                         QLatin1Char(',') + ATable.GetRecord(i)->GetValue(4));
        return texts;
    };
    // Device y of world 0 is 100; y 20 (device 80) mirrors to 120.
    auto curve = MakeTable({{"DY", "N", 10, 0}, {"DX", "N", 10, 0}, {"A", "C", 1, 0}, {"B", "C", 1, 0},
                            {"FLAG", "N", 2, 0}});
    // The two flags select the stair form and the extension to the chart end. With the second set,
    // the last point at 75 is continued at its own height to 100.
    series->CalculateCurvePoints(world, curve.get(), false, true);
    EXPECT_EQ(devicePoints(*curve), QStringList({"0,120,0", "50,140,0", "75,120,0", "100,120,0"}));

    // Curve points are appended to the target table, so it is emptied before each new walk.
    curve->ClearRecords();
    series->GetRecord(2)->SetValue(0, QStringLiteral("1.5"));
    series->CalculateCurvePoints(world, curve.get(), true, true);
    // The stair steps to each new x first; the segment leaving the chart is cut at x = 1 (y 30) and ends the walk.
    EXPECT_EQ(devicePoints(*curve), QStringList({"0,120,0", "50,120,0", "50,140,0", "100,140,0"}));

    // After the end of a run (flag 1) no step joins the next point; after flag 2 the step carries it instead.
    curve->ClearRecords();
    series->GetRecord(2)->SetValue(0, QStringLiteral("0.75"));
    // Field 4 carries the flag. It is copied to the device point and decides how the stair goes on
    // from there, as the next two expectations show: with 1 the corner 75,140 is missing, with 2
    // it is there and takes over the flag.
    series->GetRecord(1)->SetValueInt(4, 1);
    series->CalculateCurvePoints(world, curve.get(), true, false);
    EXPECT_EQ(devicePoints(*curve), QStringList({"0,120,0", "50,120,0", "50,140,1", "75,120,0"}));
    curve->ClearRecords();
    series->GetRecord(1)->SetValueInt(4, 2);
    series->CalculateCurvePoints(world, curve.get(), true, false);
    EXPECT_EQ(devicePoints(*curve), QStringList({"0,120,0", "50,120,0", "50,140,2", "75,140,2", "75,120,0"}));
}

// Sets up three comparison lists, ordered from strict to lenient, and a table whose values are in
// mg/l. Limits and values differ in unit on purpose, so each comparison has to convert.
class TableListCompareTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        InstallUnitCatalogue();
        Group = CreateRoot<TQClass_CompListGroup>();
        // Z0 strictest (short name "0"), Z1, Z2 most lenient; limits of NO3 in µg/l and of PB in mg/l.
        AddList("Z0", "0", {{"NO3", 1000, "µg/l"}, {"PB", 1, "mg/l"}});
        AddList("Z1", "", {{"NO3", 5000, "µg/l"}, {"PB", 2, "mg/l"}});
        AddList("Z2", "", {{"NO3", 10, "mg/l"}});
        Table = MakeTable({{"NAME", "C", 10, 0}, {"NO3", "N", 10, 3}, {"PB", "N", 10, 3}});
        // Property 10 of a field definition is its unit. With it a NO3 value of 2 means 2000 µg/l
        // when compared with a limit in that unit.
        FieldDefs()->FieldDef(1)->SetPVString(10, QStringLiteral("mg/l"));
        FieldDefs()->FieldDef(2)->SetPVString(10, QStringLiteral("mg/l"));
    }

    struct Limit {
        const char* Name;
        double Value;
        const char* Unit;
    };
    // The lists are compared in the order of these calls. A list with an empty short name is
    // reported by its full name, as Z1 and Z2 are.
    void AddList(const char* AName, const char* AShort, std::initializer_list<Limit> ALimits) {
        auto* list = Group->CompLists()->AddClassToCollection<TQClass_CompList>();
        list->SetListName(QLatin1String(AName));
        list->SetShort(QLatin1String(AShort));
        for (const Limit& limit : ALimits) {
            auto* entry = list->CompListFields()->AddClassToCollection<TQClass_CompListField>();
            entry->SetFieldName(QLatin1String(limit.Name));
            entry->SetValue(limit.Value);
            // The unit contains µ, which takes two bytes in UTF-8. Read as Latin-1 like the names,
            // it would become two characters and match no unit.
            entry->SetFieldUnitSymbol(QString::fromUtf8(limit.Unit));
        }
    }
    TQClass_FieldDefs* FieldDefs() const { return Table->TableStructure()->GetFieldDefs(); }
    // The record belongs to Table; the pointer is for use while the table lives. Every call adds a
    // further row.
    TQClass_Record* Row(const QString& ANO3, const QString& APB) {
        TQClass_Record* record = Table->AppendRecord();
        record->SetValue(0, QStringLiteral("s"));
        record->SetValue(1, ANO3);
        record->SetValue(2, APB);
        return record;
    }

    std::unique_ptr<TQClass_CompListGroup> Group;
    std::unique_ptr<TQClass_Table> Table;
};

TEST_F(TableListCompareTest, ClassificationAgainstTheLists) {
    struct Case {
        const char* NO3;
        const char* PB;
        const char* Class;
    };
    const std::vector<Case> cases{
        {"0.5", "0.5", "0"},   // below every limit of the first list: its short name
        {"1", "1", "0"},       // exactly at the limits
        {"2", "0.5", "Z1"},    // NO3 2000 µg/l above Z0
        {"0.5", "1.5", "Z1"},  // PB above Z0
        {"6", "1.5", "Z2"},    // NO3 above Z1
        {"11", "", ">Z2"},     // above every list
        {"", "3", "Z2"},       // PB above Z1, Z2 has no PB limit
        {"0", "-1", ""},       // no value above 0: no limit found
    };
    // The class is the first list of which no limit is exceeded. A value of 6 mg/l NO3 is 6000
    // µg/l, above 5000 of Z1 but below 10 mg/l of Z2. Empty values and substances without a limit
    // in a list do not count against it.
    for (const Case& c : cases)
        EXPECT_EQ(Table->LISTCOMPARE_ClassificateRecord(Group.get(), Row(QLatin1String(c.NO3), QLatin1String(c.PB))),
                  QLatin1String(c.Class))
            << c.NO3 << " " << c.PB;
    // A length cannot be converted into mg/l, so the result is an error text in place of a class.
    FieldDefs()->FieldDef(2)->SetPVString(10, QStringLiteral("m"));
    EXPECT_EQ(Table->LISTCOMPARE_ClassificateRecord(Group.get(), Row(QString(), QStringLiteral("1"))),
              QStringLiteral("Unit Error"));
}

TEST_F(TableListCompareTest, ExceedancesOfOneListAsRecords) {
    const TQClass_CompList* z0 = Group->COMPLIST_Get(QStringLiteral("Z0"));
    // 1 mg/l equals the limit of 1000 µg/l exactly. An exceedance needs a value above the limit.
    const TQClass_Record* atLimit = Row(QStringLiteral("1"), QStringLiteral("1"));
    EXPECT_FALSE(Table->LISTCOMPARE_CalculateField(Group.get(), atLimit, FieldDefs()->FieldDef(1), 1,
                                                   z0->FIELD_Get(QStringLiteral("NO3"))));
    const TQClass_Record* above = Row(QStringLiteral("1.5"), QStringLiteral("3"));
    auto result = MakeTable({{"F", "C", 10, 0}, {"L", "C", 40, 0}, {"LIM", "N", 10, 3}, {"U", "C", 10, 0},
                             {"M", "N", 10, 3}, {"R", "N", 10, 4}, {"P", "N", 10, 2}});
    TStringList names;
    // The order of the names sets the order of the result records, so PB comes first although it
    // is the later field. XX is no field and NAME has no limit in the list; both are passed over.
    for (const char* name : {"PB", "XX", "NAME", "NO3"}) names.Add(QLatin1String(name));
    // The table on which the method is called receives the records; the measured values come from
    // the record passed in.
    result->LISTCOMPARE_CalculateRecord(Group.get(), z0, above, FieldDefs(), names);
    ASSERT_EQ(result->RecordCount(), 2);
    const TQClass_Record* pb = result->GetRecord(0);
    EXPECT_EQ(pb->GetValue(0), QStringLiteral("PB"));
    EXPECT_EQ(pb->GetValue(2), QStringLiteral("1"));
    EXPECT_EQ(pb->GetValue(3), QStringLiteral("mg/l"));
    EXPECT_EQ(pb->GetValue(4), QStringLiteral("3"));
    // Ratio and percentage describe the same excess: 3 / 1 = 3 times the limit, which is (3 - 1) /
    // 1 = 200 percent above it.
    EXPECT_EQ(pb->GetValue(5), QStringLiteral("3.0000"));
    EXPECT_EQ(pb->GetValue(6), QStringLiteral("200.00"));
    // RecordID holds the index of the field in the compared table, 2 for PB and 1 for NO3, not the
    // position in the result.
    EXPECT_EQ(pb->RecordID, 2);
    const TQClass_Record* no3 = result->GetRecord(1);
    EXPECT_EQ(no3->GetValue(3), QStringLiteral("µg/l"));
    // The measured value is converted into the unit of the limit: 1.5 mg/l becomes 1500 µg/l,
    // which is 1.5 times 1000 and 50 percent above it.
    EXPECT_EQ(no3->GetValue(4), QStringLiteral("1500"));
    EXPECT_EQ(no3->GetValue(5), QStringLiteral("1.5000"));
    EXPECT_EQ(no3->GetValue(6), QStringLiteral("50.00"));
    EXPECT_EQ(no3->RecordID, 1);
}

} // namespace
} // namespace quarvo::test
