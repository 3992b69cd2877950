// The record statistics of a measurement data type without a database: the ruler's intervals and the load
// estimates.
#include "objects/measurements/TQClass_MesdataDataTypeInfo.h"
#include "platform/DateTime.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableStructure.h"
#include "support/QuarvoTest.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quarvo;

namespace {

// Each test gets a fresh Info. AddStatistics gives it a record count and a date range,
// PrepareIntervals turns these into the ruler's intervals, and the tests then set counts and
// Loaded flags by hand where a database would otherwise supply them.
class MesdataDataTypeInfoTest : public QuarvoTest {
protected:
    void SetUp() override {
        // The base class is set up before Info is created.
        QuarvoTest::SetUp();
        Info = CreateRoot<TQClass_MesdataDataTypeInfo>();
    }
    std::unique_ptr<TQClass_MesdataDataTypeInfo> Info;
};

TEST_F(MesdataDataTypeInfoTest, TheRulerSpansTheStatisticsInAdjoiningIntervals) {
    struct Case {
        bool TimeStamp;
        TDateTime Min, Max;
        TDateTime RulerMin, RulerMax;
        bool Rounded;
    };
    const TDateTime day = EncodeDate(2024, 5, 1);
    // A TDateTime counts days, so a minute is 1/1440 and a second 1/86400.
    const TDateTime minute = 1.0 / 1440;
    // Dates widen to whole days: 0.3 goes down to 0 and 9.7 up to 10. Time stamps widen to
    // minutes: 12:00:20.5 goes down to 12:00, while an end exactly on minute 600 still moves on to
    // 601.
    const Case cases[] = {
        {false, day + 0.3, day + 9.7, day, day + 10, true},
        // A span of less than 1000 minutes: the intervals are shorter than a minute.
        {true, day + 0.5 + 20.5 / 86400, day + 0.5 + 600 * minute, day + 0.5, day + 0.5 + 601 * minute, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.TimeStamp ? "time stamps" : "dates");
        // The time stamp setting must come before PrepareIntervals, because it decides how the
        // ruler's ends are rounded.
        Info->SetUseTimeStamp(c.TimeStamp);
        Info->AddStatistics(10, c.Min, c.Max);
        Info->PrepareIntervals();
        const TMesdataDataTypeIntervals& intervals = Info->Intervals();
        ASSERT_EQ(intervals.Count(), 1000);
        // The tolerance of 1e-9 days is less than a tenth of a millisecond.
        EXPECT_NEAR(Info->RulerMinDate, c.RulerMin, 1e-9);
        EXPECT_NEAR(Info->RulerMaxDate, c.RulerMax, 1e-9);
        EXPECT_EQ(Info->IntervalRounded, c.Rounded);
        // The outer ends must equal the ruler's ends exactly; only the inner joints are allowed
        // rounding differences.
        EXPECT_EQ(intervals.First()->IntervalStart, Info->RulerMinDate);
        EXPECT_EQ(intervals.Last()->IntervalEnd, Info->RulerMaxDate);
        for (int i = 1; i < intervals.Count(); ++i) {
            ASSERT_NEAR(intervals.At(i)->IntervalStart, intervals.At(i - 1)->IntervalEnd, 1e-9) << i;
            ASSERT_GT(intervals.At(i)->IntervalEnd, intervals.At(i)->IntervalStart) << i;
        }
        // The position equals the number of intervals as long as none is counted, and drops to 0
        // once all are.
        EXPECT_EQ(Info->IntervalPosition, 1000);
        // A new object keeps the statistics of this case out of the next one.
        Info = CreateRoot<TQClass_MesdataDataTypeInfo>();
    }
}

TEST_F(MesdataDataTypeInfoTest, TheRulerShowsColoursAndHintsOfItsIntervals) {
    // 1000 intervals over 601 minutes: the hint shows seconds.
    const TDateTime noon = EncodeDate(2024, 5, 1) + 0.5;
    Info->SetUseTimeStamp(true);
    Info->AddStatistics(10, noon, noon + 600.0 / 1440);
    Info->PrepareIntervals();
    EXPECT_EQ(Info->GetIntervalColor(0, 100), 0x4696F7u) << "not counted";
    EXPECT_TRUE(Info->GetIntervalHint(0, 100).isEmpty());
    TMesdataDataTypeInterval& first = *Info->Intervals().At(0);
    first.Loaded = true;
    first.RecordCount = 7;
    // An interval lasts 601 minutes / 1000, about 36 seconds, so without seconds its start and end
    // could read the same.
    EXPECT_EQ(Info->GetIntervalHint(0, 100), FormatDateTime(QStringLiteral("ddddd tt"), first.IntervalStart) +
                                                 QStringLiteral(" - ") +
                                                 FormatDateTime(QStringLiteral("ddddd tt"), first.IntervalEnd) +
                                                 QStringLiteral("\r\nRecords: 7"));
    EXPECT_TRUE(Info->GetIntervalHint(0, 100).contains(QStringLiteral("12:00:00")));
    // Position 0 stands for finished counting. The ranges must be calculated after RecordCount is
    // set, as they depend on the largest count.
    Info->IntervalPosition = 0;
    Info->Intervals().CalculateRecordRanges();
    EXPECT_EQ(Info->GetIntervalColor(0, 100), 0xBD814Fu) << "the largest count, counting finished";
    // The interval is position * 1000 / width: 1 of 2000 gives 0.5 and goes to 0, 3 of 2000 gives
    // 1.5 and goes to 2. A position beyond the width stops at the last index, 999.
    EXPECT_EQ(Info->IntervalAtPosition(1, 2000), 0) << "half an interval rounds to even";
    EXPECT_EQ(Info->IntervalAtPosition(3, 2000), 2);
    EXPECT_EQ(Info->IntervalAtPosition(5000, 100), 999);
}

TEST_F(MesdataDataTypeInfoTest, RecordRangesAreThirdsOfTheLargestCount) {
    TMesdataDataTypeIntervals intervals;
    for (int count : {0, 1, 3, 4, 6, 7, 9}) {
        auto interval = std::make_unique<TMesdataDataTypeInterval>();
        interval->RecordCount = count;
        interval->Loaded = true;
        intervals.Add(std::move(interval));
    }
    // The test does not call CalculateRecordRanges itself; it reads the ranges after this check
    // has found every interval loaded.
    ASSERT_TRUE(intervals.CheckAllIntervalsLoaded());
    QList<int> ranges;
    for (int i = 0; i < intervals.Count(); ++i) ranges << intervals.At(i)->RecordRange;
    // The largest count is 9, so 1 to 3 give range 1, 4 to 6 give 2 and 7 to 9 give 3. Range 0 is
    // kept for intervals without records.
    EXPECT_EQ(ranges, QList<int>({0, 1, 1, 2, 2, 3, 3}));
    intervals.At(0)->Loaded = false;
    EXPECT_FALSE(intervals.CheckAllIntervalsLoaded());
}

// Ten intervals of one day from Day(0), without time stamps.
class MesdataDayIntervalsTest : public MesdataDataTypeInfoTest {
protected:
    static TDateTime Day(double ADay) { return EncodeDate(2024, 5, 1) + ADay; }
    void SetUp() override {
        MesdataDataTypeInfoTest::SetUp();
        // The count must be set before PrepareIntervals. The statistics widen to days 0 to 10, so
        // ten intervals last one day each.
        Info->SetIntervalCount(10);
        Info->AddStatistics(100, Day(0.2), Day(9.5));
        Info->PrepareIntervals();
        ASSERT_EQ(Info->Intervals().Count(), 10);
        // The tests below rely on interval i starting at Day(i), so the setup stops here if that
        // does not hold.
        ASSERT_EQ(Info->Intervals().At(3)->IntervalStart, Day(3));
    }
    // A loaded table with records on the days (SMPDATE at field 4, SMPTIME at 5).
    static std::unique_ptr<TQClass_Table> Loaded(std::initializer_list<double> ADays) {
        auto table = CreateRoot<TQClass_Table>();
        for (const char* name : {"INVID", "INVTYPE", "SMPID", "SMPNAME", "SMPDATE", "SMPTIME"})
            table->TableStructure()->GetFieldDefs()->AddField(QLatin1String(name), QStringLiteral("C"), 20, 0);
        for (double day : ADays) table->AppendRecord()->SetValueTimeStamp(4, Day(day));
        return table;
    }
};

TEST_F(MesdataDayIntervalsTest, RecordCountsOfARangeCutIntervalsInProportion) {
    for (int i = 0; i < 10; ++i) {
        Info->Intervals().At(i)->RecordCount = 10 * (i + 1);
        // Interval 7 alone stays uncounted; a range that touches it gives -1 and not a partial
        // sum.
        Info->Intervals().At(i)->Loaded = i != 7;
    }
    struct Case {
        double Start, End;
        qint32 Count;
    };
    // Interval i holds 10 * (i + 1) records. An empty range gives 0 even on an interval's start,
    // although a longer range ending there takes that interval whole.
    const Case cases[] = {
        {0.5, 2.5, 5 + 20 + 15},    // half of 10, all of 20, half of 30
        {1.25, 1.75, 10},           // a quarter cut off each end of 20
        {2, 2, 0},                  // an empty range
        {3, 2, 0},                  // a reversed range
        {6.5, 7.5, -1},             // interval 7 is not counted
        {0, 10, -1},                // all of them
        {8, 9, 90 + 100},           // an end on the start of an interval takes that interval whole
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Start);
        EXPECT_EQ(Info->GetIntervalRecordCount(Day(c.Start), Day(c.End)), c.Count);
    }
}

TEST_F(MesdataDayIntervalsTest, ARulerRangeMarksTheIntervalsItMeetsCounted) {
    int drawn = 0;
    Info->OnDrawIntervals = [&](TObject*) { ++drawn; };
    const auto loaded = Loaded({7.5, 7.6, 8.1, 2.5});

    Info->AssignRulerRangeLoadedDataInfo(*loaded);
    EXPECT_EQ(drawn, 0) << "nothing in dtlm_all";

    Info->SetLoadMode(TDataTypeLoadMode::dtlm_timerange);
    // The range covers intervals 7 and 8 only in part, yet both are marked as counted.
    Info->RulerRangeMinDate = Day(7.2);
    Info->RulerRangeMaxDate = Day(8.5);
    Info->AssignRulerRangeLoadedDataInfo(*loaded);
    EXPECT_EQ(drawn, 1);
    QList<bool> counted;
    for (int i = 0; i < 10; ++i) counted << Info->Intervals().At(i)->Loaded;
    EXPECT_EQ(counted, QList<bool>({false, false, false, false, false, false, false, true, true, false}));
    EXPECT_EQ(Info->Intervals().At(7)->RecordCount, 2);
    EXPECT_EQ(Info->Intervals().At(8)->RecordCount, 1);
    EXPECT_EQ(Info->IntervalPosition, 10) << "not all counted";

    Info->RulerRangeMinDate = Day(0);
    Info->RulerRangeMaxDate = Day(10);
    // An empty table adds no records, but its range meets all ten intervals, so the last missing
    // ones become counted. The record of day 2.5 from the first call is kept.
    Info->AssignRulerRangeLoadedDataInfo(*Loaded({}));
    EXPECT_EQ(Info->IntervalPosition, 0) << "all counted";
    EXPECT_TRUE(Info->IntervalCountFinished());
    EXPECT_EQ(Info->Intervals().At(2)->RecordCount, 1) << "counted while the interval was not yet";
}

TEST_F(MesdataDataTypeInfoTest, EstimatesSkipLoadsThatGaveMemoryBack) {
    Info->StartLoadTime = 1.0;
    Info->EndLoadTime = 1.0 + 2.0 / 86400; // two seconds
    Info->StartUsedMem = 3'000'000;
    Info->EndUsedMem = 1'000'000;
    Info->StartFreeMem = 0;
    // The used memory fell by 2,000,000, which would give a negative size per record.
    Info->CalculateRecordStatistic(1000);
    EXPECT_EQ(Info->RecMemAverage(), 0) << "a load after which less memory is used gives no average";
    EXPECT_EQ(Info->GetRecordMemoryPercent(1000), 0) << "no free memory known";

    Info->EndUsedMem = 4'000'000;
    Info->CalculateRecordStatistic(1000);
    // The growth of 1,000,000 over 1000 records gives 1000 per record; the two seconds give 2 ms
    // each.
    EXPECT_DOUBLE_EQ(Info->RecMemAverage(), 1000);
    EXPECT_NEAR(Info->RecMSecAverage(), 2.0, 1e-6);
    Info->StartFreeMem = 10'000'000;
    EXPECT_EQ(Info->GetRecordMemoryPercent(5000), 50);
    // 50000 records would need five times the free memory, but the result is capped at 100.
    EXPECT_EQ(Info->GetRecordMemoryPercent(50000), 100);
    EXPECT_NEAR(Info->GetRecordTimeSeconds(500), 1.0, 1e-6);
}

} // namespace
