// The quick-view configuration of charts: portal parameters in and out, the calculated date variables of a time
// range, the relative start and the wizard's stored form.
#include "base/QuarvoTexts.h"
#include "charts/quickview/TQClass_QVC_Charts.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "core/TQuarvoStream.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"

#include <QDateTime>

namespace quarvo::test {
namespace {

// The position of a text decides its meaning, so the order given here is kept: for a time range
// the first is the start and the second the end.
TStringList Params(std::initializer_list<QString> ATexts) {
    TStringList List;
    for (const QString& T : ATexts) List.Add(T);
    return List;
}

TEST_F(QuarvoTest, ThePortalSetsATimeRangeByNumberOrDate) {
    auto Range = CreateRoot<TQClass_QVC_TimeLineAxisRange>();
    // 45292 is a day number and stands for 1 January 2024. The other text is read day first, so it
    // means 1 February, not 2 January.
    Range->AssignPortalParams(Params({QStringLiteral("45292"), QStringLiteral("01.02.2024")}));
    EXPECT_EQ(Range->StartAbsolute(), EncodeDate(2024, 1, 1));
    EXPECT_EQ(Range->EndAbsolute(), EncodeDate(2024, 2, 1));

    // Unreadable texts count as 0.
    const QString Unreadable[] = {QString(), QStringLiteral("nan"), QStringLiteral("31.02.2024"),
                                  QStringLiteral("soon")};
    for (const QString& Text : Unreadable) {
        // A start value other than 0 makes visible that the 0 below was set by the call and not
        // left over.
        Range->SetStartAbsolute(1);
        // Qt could read "nan" as a number, and 31 February has the form of a date, yet both count
        // as unreadable.
        Range->AssignPortalParams(Params({Text}));
        EXPECT_EQ(Range->StartAbsolute(), 0) << Text.toStdString();
        EXPECT_EQ(Range->EndAbsolute(), EncodeDate(2024, 2, 1)); // one parameter leaves the end
    }
    // Numbers and dates that are no date-time of the calendar are refused: the range stays as it was (a time on
    // 1 January of the year 1 lies before its first date-time number).
    const QString Refused[] = {QStringLiteral("1e300"), QStringLiteral("-1e7"), QStringLiteral("01.01.0001 01:00")};
    for (const QString& Text : Refused) {
        // Puts the start on a different day, so that the first parameter is seen to take effect
        // although the second is refused.
        Range->SetStartAbsolute(EncodeDate(2020, 5, 1));
        // The parameters are judged one by one: the start moves to 1 March while the end keeps 1
        // February. The start now lies after the end, and the range accepts that without
        // exchanging them.
        Range->AssignPortalParams(Params({QStringLiteral("01.03.2024"), Text}));
        EXPECT_EQ(Range->StartAbsolute(), EncodeDate(2024, 3, 1)) << Text.toStdString();
        EXPECT_EQ(Range->EndAbsolute(), EncodeDate(2024, 2, 1)) << Text.toStdString();
        // Here the refused text is the start, which stays on 1 March. An unreadable text would
        // have set it to 0.
        Range->AssignPortalParams(Params({Text}));
        EXPECT_EQ(Range->StartAbsolute(), EncodeDate(2024, 3, 1)) << Text.toStdString();
    }

    TStringList Info;
    EXPECT_EQ(Range->GetPortalParameterInfo(&Info), 2);
    EXPECT_EQ(Info.Strings(0), QStringLiteral("Start time (Numeric)"));
    EXPECT_EQ(Info.Strings(1), QStringLiteral("End time (Numeric)"));
    EXPECT_EQ(Range->GetPortalName(), QStringLiteral("TimeLineAxisRange"));
    // The old entry has to disappear: the list is filled afresh, which the count of 2 confirms.
    TStringList Out = Params({QStringLiteral("old")});
    Range->SetStartAbsolute(EncodeDateTime(2024, 3, 10, 8, 15, 0, 0));
    Range->GetPortalParams(Out);
    ASSERT_EQ(Out.Count(), 2);
    // Only the beginning is compared, which leaves the form of the time after the date open.
    EXPECT_TRUE(Out.Strings(0).startsWith(QStringLiteral("Param1=10.03.2024"))) << Out.Strings(0).toStdString();
    EXPECT_TRUE(Out.Strings(1).startsWith(QStringLiteral("Param2=01.02.2024"))) << Out.Strings(1).toStdString();
}

TEST_F(QuarvoTest, ATimeRangeGivesItsCalendarVariables) {
    auto Range = CreateRoot<TQClass_QVC_TimeLineAxisRange>();
    Range->SetStartAbsolute(EncodeDateTime(2024, 3, 10, 14, 0, 0, 0)); // a Sunday
    Range->SetEndAbsolute(EncodeDate(2024, 5, 20));                    // a Monday
    TLTO_CalculatedLocTypeVars Vars;
    // The list may already hold entries, so all later positions are counted from here.
    const int Before = Vars.Count();
    // The start and end variables keep their time of day; the others are widened to whole periods.
    // From Sunday 10 March the week goes back to Monday the 4th, and from Monday 20 May forward to
    // Sunday the 26th, up to its last millisecond. Month and year ends are given as midnight of
    // their last day, so adding a time to them would change the result.
    Range->AddCalculatedLocTypeVars(&Vars);
    const std::pair<int, TDateTime> Expected[] = {
        {55, EncodeDateTime(2024, 3, 10, 14, 0, 0, 0)},
        {56, EncodeDate(2024, 5, 20)},
        {65, EncodeDate(2024, 3, 4)},
        {66, EncodeDateTime(2024, 5, 26, 23, 59, 59, 999)},
        {57, EncodeDate(2024, 3, 1)},
        {58, EncodeDate(2024, 5, 31)},
        {59, EncodeDate(2024, 1, 1)},
        {60, EncodeDate(2024, 12, 31)},
    };
    ASSERT_EQ(Vars.Count() - Before, int(std::size(Expected)));
    for (int i = 0; i < int(std::size(Expected)); ++i) {
        const TLTO_CalculatedLocTypeVar* Var = Vars.At(Before + i);
        EXPECT_EQ(Var->ID, Expected[i].first);
        // A millisecond is about 1.2e-8 of a day, so this tolerance still notices if the last
        // millisecond of the week were missing.
        EXPECT_NEAR(Var->Value.toDouble(), Expected[i].second, 1e-9) << Var->ID;
    }
}

TEST_F(QuarvoTest, TheRelativeStartTakesExactlyTwoIntegers) {
    // One object runs through all cases, so their order matters: the rows marked unchanged expect
    // the values left by the third one.
    auto Start = CreateRoot<TQClass_QVC_TimeLineStartRelative>();
    EXPECT_EQ(Start->StartRelative(), 10);
    const struct {
        std::initializer_list<QString> Texts;
        int Count;
        TTimeRange Unit;
    } Cases[] = {
        {{QStringLiteral("5"), QStringLiteral("1")}, 5, TTimeRange::tiaxrt_hours},
        {{QStringLiteral("12"), QStringLiteral("7")}, 12, TTimeRange::tiaxrt_years},
        {{QStringLiteral("3"), QStringLiteral("0")}, 3, TTimeRange::tiaxrt_minutes},
        {{QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("2")}, 3, TTimeRange::tiaxrt_minutes}, // unchanged
        {{QStringLiteral("6")}, 3, TTimeRange::tiaxrt_minutes},                                           // unchanged
        {{QStringLiteral("x"), QStringLiteral("2")}, 3, TTimeRange::tiaxrt_days},
    };
    for (const auto& C : Cases) {
        // With exactly two texts each is taken on its own. "x" cannot be read and leaves the count
        // at 3, while the unit still changes to days. This differs from the time range, where an
        // unreadable text gives 0.
        Start->AssignPortalParams(Params(C.Texts));
        EXPECT_EQ(Start->StartRelative(), C.Count) << C.Texts.begin()->toStdString();
        EXPECT_EQ(Start->StartRelativeType(), C.Unit) << C.Texts.begin()->toStdString();
    }
    TStringList Info;
    EXPECT_EQ(Start->GetPortalParameterInfo(&Info), 2);
    EXPECT_EQ(Info.Strings(0), GetText(5734)); // the count comes first, as it is read
    EXPECT_EQ(Start->GetUserClassName(), GetText(3572) + QStringLiteral("..."));

    auto Left = CreateRoot<TQClass_QVC_TimeLineLeftAxisParam>();
    // Emptied first, so that index 0 can only be the text of the left axis.
    Info.Clear();
    EXPECT_EQ(Left->GetPortalParameterInfo(&Info), 1);
    EXPECT_EQ(Info.Strings(0), QStringLiteral("Parameter for left axis (Alphanumeric)"));
    Left->AssignPortalParams(Params({QStringLiteral("$GW.LEVEL$")}));
    EXPECT_EQ(Left->Formula(), QStringLiteral("$GW.LEVEL$"));
    EXPECT_EQ(Left->GetFrameCaption(), GetText(3607));
    // A class without portal parameters answers -1, not 0, and does so even when no list is
    // passed.
    EXPECT_EQ(CreateRoot<TQClass_QVC_XAxisParam>()->GetPortalParameterInfo(nullptr), -1);
}

TEST_F(QuarvoTest, AWizardStoredWithoutItsTimeScaleEndEndsNow) {
    // Stops the clock, so the end filled in during loading can be compared for equality.
    UseFixedClock();
    auto Wizard = CreateRoot<TQClass_QVC_TimeLine_Wizzard>();
    EXPECT_EQ(Wizard->TimeScaleType(), TTisType::tiaxt_auto);
    // The flag and the type are two views of one setting: switching automatic scaling off makes
    // the scale absolute.
    Wizard->SetTimeScale_Auto(false);
    EXPECT_EQ(Wizard->TimeScaleType(), TTisType::tiaxt_absolut);
    Wizard->SetTimeScale_UserStart(EncodeDate(2020, 5, 1));
    Wizard->SetTimeScale_UserEnd(EncodeDate(2021, 5, 1));
    // Drops the end of the time scale after it was set, so the stored form has none. The date of
    // 2021 must therefore not return after loading; the current time takes its place.
    Wizard->FreeObject(11);
    auto* Line = Wizard->Series()->AddClassToCollection<TQClass_QDTimeLineSerie>();
    // Only this line is of the fixed kind. The second one keeps its default type and serves as the
    // counterexample that GetFreeLines has to leave out.
    Line->SetSerieType(TQDTimeLineSerieType::gdtlsFixedLine);
    Line->SetUserCaption(QStringLiteral("Alarm"));
    Wizard->Series()->AddClassToCollection<TQClass_QDTimeLineSerie>()->SetUserCaption(QStringLiteral("Data"));

    TQuarvoStream Stream;
    Wizard->SaveQuarvoClassToStream(Stream);
    // Writing leaves the position at the end; without going back the load would find nothing to
    // read.
    Stream.SetPosition(0);
    auto Back = CreateRoot<TQClass_QVC_TimeLine_Wizzard>();
    Back->LoadQuarvoClassFromStream(Stream);
    EXPECT_EQ(Back->TimeScale_UserStart(), EncodeDate(2020, 5, 1));
    EXPECT_EQ(Back->TimeScale_UserEnd(), FromQDateTime(FixedNow()));
    EXPECT_FALSE(Back->TimeScale_Auto());
    // Never set in this test, so 60 is the value a wizard has without any choice by the user.
    EXPECT_EQ(Back->BreakValue(), 60u);

    TStringList Free;
    Back->GetFreeLines(Free);
    ASSERT_EQ(Free.Count(), 1);
    EXPECT_EQ(Free.Strings(0), QStringLiteral("Alarm"));
    // The list carries the lines themselves beside their captions. They are the objects inside
    // Back, not copies, so the list must not be used once Back is gone.
    EXPECT_EQ(Free.Objects(0), Back->Series()->Serie(0));
}

} // namespace
} // namespace quarvo::test
