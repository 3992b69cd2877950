// The time axis's range (final start and end with calendar arithmetic and rounding), its stored defaults and frame
// keys, the text options' font and scale look-up, and the translated title of a time-line value axis.
#include "charts/timelines/TQClass_QDTimeAxisRange.h"
#include "charts/timelines/TQClass_QDTimeAxisText.h"
#include "charts/timelines/TQClass_QDTimeLineYAxis.h"
#include "core/QuarvoFrameKeys.h"
#include "definitions/TQClass_Font.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"

#include <QDateTime>

namespace quarvo::test {
namespace {

// Checks the time axis classes without drawing anything. A table of start and end choices is run
// through one range object per case, and the computed interval is compared with the outputs, the
// fields kept in the range and the helpers that build on it. Further tests cover the case where
// neither end is fixed, the defaults with a save and reload, the text's look-up of its scale
// through a shared owner, the frame keys and the value axis. Tests whose results depend on the
// current time set the clock before they use a range.
QDateTime May17th() {
    return QDateTime(QDate(2024, 5, 17), QTime(10, 30));
}

// Parts left out are zero, so At(2024, 3, 3) is midnight at the start of that day.
TDateTime At(int AYear, int AMonth, int ADay, int AHour = 0, int AMin = 0, int ASec = 0) {
    return EncodeDateTime(AYear, AMonth, ADay, AHour, AMin, ASec, 0);
}

class TimeAxesTest : public QuarvoTest {};

// A relative end needs the other end as its anchor: a relative start counts back from the end,
// whether that is now or the data's last time, and a relative end counts on from the start.
TEST_F(TimeAxesTest, FinalStartEndFollowsTheUsersChoiceWithCalendarArithmetic) {
    // Cases with tiaxt_now take their end from this clock, so it has to be set before
    // FinalStartEnd runs.
    WallClock = &May17th;
    struct TCase {
        const char* Name;
        TTisType StartType;
        TTimeRange StartUnit;
        int StartCount;
        TTisType EndType;
        TTimeRange EndUnit;
        int EndCount;
        bool Round;
        TDateTime First, Last;
        TDateTime Start, End;
        bool Valid;
    };
    using enum TTisType;
    using enum TTimeRange;
    // This data time lies almost a year before the clock's 17 May 2024, so a result taken from the
    // wrong one of the two can't match by chance.
    const TDateTime t = At(2023, 6, 10, 8);
    // Rounding moves a start down to the beginning of its unit: 17 May less 3 months is 17
    // February, which becomes 1 February. An end moves up to the next beginning, even when it
    // already lies on one: 1 January 2024 plus 1 month is 1 February, which becomes 1 March.
    // Adding a month keeps within the target month, so 31 January leads to 29 February.
    const TCase cases[] = {
        {"one time stamp", tiaxt_auto, tiaxrt_months, 3, tiaxt_auto, tiaxrt_months, 3, false, t, t, t - 15, t + 15,
         true},
        {"data range", tiaxt_auto, tiaxrt_months, 3, tiaxt_auto, tiaxrt_months, 3, false, t, t + 2, t, t + 2, true},
        {"3 months before now, rounded", tiaxt_relativ, tiaxrt_months, 3, tiaxt_now, tiaxrt_months, 3, true, t, t,
         At(2024, 2, 1), At(2024, 5, 17, 10, 30), true},
        {"3 months before now", tiaxt_relativ, tiaxrt_months, 3, tiaxt_now, tiaxrt_months, 3, false, t, t,
         At(2024, 2, 17, 10, 30), At(2024, 5, 17, 10, 30), true},
        {"2 days before the data's end, rounded", tiaxt_relativ, tiaxrt_days, 2, tiaxt_auto, tiaxrt_days, 0, true, t,
         t + 10.5, At(2023, 6, 18), t + 10.5, true},
        {"1 year before the data's end, rounded", tiaxt_relativ, tiaxrt_years, 1, tiaxt_auto, tiaxrt_years, 0, true, t,
         t, At(2022, 1, 1), t, true},
        {"+2 hours rounded", tiaxt_absolut, tiaxrt_hours, 0, tiaxt_relativ, tiaxrt_hours, 2, true, t, t,
         At(2024, 3, 1, 10, 10, 30), At(2024, 3, 1, 13), true},
        {"+5 minutes rounded", tiaxt_absolut, tiaxrt_minutes, 0, tiaxt_relativ, tiaxrt_minutes, 5, true, t, t,
         At(2024, 3, 1, 10, 10, 30), At(2024, 3, 1, 10, 16), true},
        {"+5 minutes", tiaxt_absolut, tiaxrt_minutes, 0, tiaxt_relativ, tiaxrt_minutes, 5, false, t, t,
         At(2024, 3, 1, 10, 10, 30), At(2024, 3, 1, 10, 15, 30), true},
        {"+1 month from 31 January", tiaxt_absolut, tiaxrt_months, 0, tiaxt_relativ, tiaxrt_months, 1, false, t, t,
         At(2024, 1, 31), At(2024, 2, 29), true},
        {"+1 day rounded", tiaxt_absolut, tiaxrt_days, 0, tiaxt_relativ, tiaxrt_days, 1, true, t, t,
         At(2024, 3, 1, 10, 10, 30), At(2024, 3, 3), true},
        {"+1 year rounded moves on one more year", tiaxt_absolut, tiaxrt_years, 0, tiaxt_relativ, tiaxrt_years, 1, true,
         t, t, At(2024, 1, 1), At(2026, 1, 1), true},
        {"+1 month rounded", tiaxt_absolut, tiaxrt_months, 0, tiaxt_relativ, tiaxrt_months, 1, true, t, t,
         At(2024, 1, 1), At(2024, 3, 1), true},
        {"weeks have no arithmetic: the data's end", tiaxt_absolut, tiaxrt_weeks, 0, tiaxt_relativ, tiaxrt_weeks, 2,
         true, t, t + 40, At(2023, 7, 1), t + 40, true},
        {"absolute end before the start", tiaxt_absolut, tiaxrt_days, 0, tiaxt_absolut, tiaxrt_days, 0, false, t, t,
         At(2024, 3, 1, 10, 10, 30), At(2024, 2, 1), false},
        {"equal absolute ends are not widened", tiaxt_absolut, tiaxrt_days, 0, tiaxt_absolut, tiaxrt_days, 0, false, t,
         t, At(2024, 3, 1, 10, 10, 30), At(2024, 3, 1, 10, 10, 30), false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto range = CreateRoot<TQClass_QDTimeAxisRange>();
        range->SetStartType(c.StartType);
        range->SetStartRelativeType(c.StartUnit);
        range->SetStartRelative(quint8(c.StartCount));
        range->SetStartRelativeRound(c.Round);
        range->SetEndType(c.EndType);
        range->SetEndRelativeType(c.EndUnit);
        range->SetEndRelative(quint8(c.EndCount));
        range->SetEndRelativeRound(c.Round);
        // Start and End serve as input only for absolute ends. For the other types they are just
        // the expected result, and the range has to find it by itself.
        if (c.StartType == tiaxt_absolut) range->SetStartAbsolute(c.Start);
        if (c.EndType == tiaxt_absolut) range->SetEndAbsolute(c.End);
        // No case expects -1, so an output that is left unwritten fails the comparisons below.
        TDateTime start = -1, end = -1;
        // An absolute end at or before the start returns false, yet both outputs are still written
        // and checked like those of a valid range.
        EXPECT_EQ(range->FinalStartEnd(c.First, c.Last, start, end), c.Valid);
        EXPECT_EQ(DateTimeToStr(start), DateTimeToStr(c.Start));
        EXPECT_EQ(DateTimeToStr(end), DateTimeToStr(c.End));
        // The text comparison gives readable failures, and this one is finer: 1e-8 of a day is
        // just under a millisecond.
        EXPECT_NEAR(start, c.Start, 1e-8);
        EXPECT_NEAR(end, c.End, 1e-8);
        // The range keeps the same values it handed out, so these are compared exactly and not
        // within a tolerance.
        EXPECT_EQ(range->FinalStart, start);
        EXPECT_EQ(range->FinalEnd, end);
        EXPECT_EQ(range->ValidAuto, c.Valid);
        EXPECT_EQ(range->MinRange, c.First);
        EXPECT_EQ(range->MaxRange, c.Last);
        EXPECT_EQ(range->CanCalulate(c.First, c.Last), c.Valid);
        // The scale is the plain difference in days and isn't held at zero: the case with the end
        // on 1 February and the start on 1 March 10:10:30 gives about -29.42.
        EXPECT_NEAR(range->GetOutHorScale(c.First, c.Last), c.End - c.Start, 1e-8);
    }
}

// With both ends relative there is no anchor to count from. Unlike reversed absolute ends, this
// leaves the outputs and the stored final values as they were.
TEST_F(TimeAxesTest, BothEndsRelativeGiveNoRangeAndLeaveTheOutputsAlone) {
    auto range = CreateRoot<TQClass_QDTimeAxisRange>();
    range->SetStartType(TTisType::tiaxt_relativ);
    range->SetEndType(TTisType::tiaxt_relativ);
    // Recognisable values, so that the checks below can tell "not touched" from "reset to zero".
    range->FinalStart = 7;
    range->FinalEnd = 8;
    TDateTime start = 123, end = 456;
    EXPECT_FALSE(range->FinalStartEnd(40000, 40010, start, end));
    EXPECT_EQ(start, 123);
    EXPECT_EQ(end, 456);
    EXPECT_EQ(range->FinalStart, 7);
    EXPECT_EQ(range->FinalEnd, 8);
    // The data's limits are recorded even though no interval comes out.
    EXPECT_EQ(range->MinRange, 40000);
    EXPECT_FALSE(range->CanCalulate(40000, 40010));
    EXPECT_EQ(range->GetOutHorScale(40000, 40010), 0);
}

TEST_F(TimeAxesTest, DefaultsAreStoredAndReadBack) {
    // The clock comes before the range is created because the default absolute interval is the
    // calendar year around it, here 1 January 2026 to 1 January 2027.
    UseFixedClock(); // 14 March 2026
    auto range = CreateRoot<TQClass_QDTimeAxisRange>();
    EXPECT_EQ(range->StartAbsolute(), At(2026, 1, 1));
    EXPECT_EQ(range->EndAbsolute(), At(2027, 1, 1));
    EXPECT_EQ(range->StartRelativeType(), TTimeRange::tiaxrt_months);
    EXPECT_EQ(range->StartRelative(), 3);
    EXPECT_EQ(range->EndRelative(), 3);
    // True before anything has been calculated, while FinalStart is still 0, so this flag alone
    // doesn't show that a range was computed.
    EXPECT_TRUE(range->ValidAuto);
    EXPECT_EQ(range->FinalStart, 0);
    EXPECT_EQ(range->GetUserClassName(), "Time interval");

    auto text = CreateRoot<TQClass_QDTimeAxisText>();
    EXPECT_EQ(text->DateTimeFormat(), "DD.MM.YYYY");
    ASSERT_NE(text->Font(), nullptr);
    EXPECT_EQ(text->Font()->FontAngle(), 3150);
    EXPECT_TRUE(text->FinalDrawStartEnd());
    text->SetTextMode(TtatMode::tatm_relative);
    // Relative labels switch off the start and end dates, although the setting itself was not
    // changed here.
    EXPECT_FALSE(text->FinalDrawStartEnd());
    EXPECT_FALSE(text->IsLogScale()); // no owning axis

    auto scale = CreateRoot<TQClass_QDTimeAxisScale>();
    EXPECT_EQ(scale->AnzahlHaupt(), 10);
    EXPECT_EQ(scale->AnzahlTeil(), 1);

    range->SetStartType(TTisType::tiaxt_relativ);
    range->SetEndRelativeType(TTimeRange::tiaxrt_weeks);
    range->SetStiffRecordType(TStiffRecordType::srt_Last);
    auto back = Reloaded(*range);
    EXPECT_EQ(back->StartType(), TTisType::tiaxt_relativ);
    EXPECT_EQ(back->EndRelativeType(), TTimeRange::tiaxrt_weeks);
    EXPECT_EQ(back->StiffRecordType(), TStiffRecordType::srt_Last);
    EXPECT_EQ(back->StartAbsolute(), At(2026, 1, 1));
    // Comparing the whole stored form also covers the properties that have no check of their own
    // above.
    EXPECT_EQ(StoredBytes(*back), StoredBytes(*range));
}

// A stand-in for a time axis: the text finds the scale beside it in its owner.
class TQTest_AxisOwner : public TQ_Quarvo {
    QUARVO_CLASS(TQTest_AxisOwner, TQ_Quarvo)
public:
    // The child numbers 2 and 3 are the ones the test below uses to fetch the scale and the text.
    // The inherited properties are set up first.
    void InitProperties() override {
        inherited::InitProperties();
        InitQuarvoClass(TQClass_QDTimeAxisScale::Class(), 2);
        InitQuarvoClass(TQClass_QDTimeAxisText::Class(), 3);
    }
};
QUARVO_CLASS_IMPL(TQTest_AxisOwner)

TEST_F(TimeAxesTest, TheTextReadsTheLogarithmicScaleOfItsAxis) {
    auto axis = CreateRoot<TQTest_AxisOwner>();
    auto* text = axis->GetObjectAs<TQClass_QDTimeAxisText>(3);
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->IsLogScale());
    // The scale is changed after the text has already answered once, so the text must look it up
    // on each call and not keep its first answer.
    axis->GetObjectAs<TQClass_QDTimeAxisScale>(2)->SetLogScale(true);
    EXPECT_TRUE(text->IsLogScale());
}

// The histogram, box-plot and Stiff charts that choose the other frames are recognised by their class numbers,
// which only their own classes register.
TEST_F(TimeAxesTest, ARangeOutsideTheSummaryChartsKeepsItsOwnFrame) {
    auto alone = CreateRoot<TQClass_QDTimeAxisRange>();
    EXPECT_EQ(alone->GetFrameClass(nullptr), TQClass_QDTimeAxisRange::Class());
    // These two frames are found by their key strings, so each string has to keep leading to its
    // class.
    EXPECT_EQ(FindFrameKeyClass("TQFrame_StiffTimeRange"), TQFrame_StiffTimeRange::Class());
    EXPECT_EQ(FindFrameKeyClass("TQFrame_TimeRangeAxisSum"), TQFrame_TimeRangeAxisSum::Class());
}

TEST_F(TimeAxesTest, TheValueAxisTitleIsTranslatedAndItsParametersArePreparedForCharts) {
    auto axis = CreateRoot<TQClass_QDTimeLineYAxis>();
    EXPECT_TRUE(axis->DrawAxis());
    EXPECT_FALSE(axis->DrawTicks());
    ASSERT_NE(axis->AxisParams(), nullptr);
    // A separate parameter object put through PrepareForCharts is the reference: the axis must
    // have prepared its own parameters in the same way when it was created.
    auto prepared = CreateRoot<TQClass_ValueAxisParams>();
    prepared->PrepareForCharts();
    EXPECT_EQ(StoredBytes(*axis->AxisParams()).mid(2), StoredBytes(*prepared).mid(2)); // but the child number

    axis->SetTitle("Level");
    // Property 3 and Title() must give the same text, the one just set.
    EXPECT_EQ(axis->GetPVString(3), "Level");
    EXPECT_EQ(axis->Title(), "Level");
    auto back = Reloaded(*axis);
    EXPECT_EQ(back->Title(), "Level");
    EXPECT_EQ(axis->GetUserClassName(), "Right Y-axis");
}

} // namespace
} // namespace quarvo::test
