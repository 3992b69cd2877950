// The measurement-value events (which trigger fires for a value against a band or a limit, and the field values they
// name), the regression test settings and the excluded time slots with their edit table.
#include "charts/timelines/TQClass_RegressionMesValueEvents.h"
#include "charts/timelines/TQClass_RegressionSettings.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <cmath>

namespace quarvo::test {
namespace {

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class RegressionSettingsTest : public QuarvoTest {};

struct TFired {
    TValueCheckType Kind;
    int SMPID;
    QString DataType;
    QString Values;
    bool operator==(const TFired&) const = default;
};

// Builds one event with one action that sets FLAG to X. The action is necessary: an event without
// any field value stays silent, and then every expectation of a call would fail whatever the
// trigger.
std::unique_ptr<TQClass_RegressionMesValueEvents> EventsWith(TEventTrigger ATrigger) {
    auto events = CreateRoot<TQClass_RegressionMesValueEvents>();
    auto* event = events->AddClassToCollection<TQClass_RegressionMesValueEvent>();
    event->SetEventTrigger(ATrigger);
    event->SetEventDestDataType("GW_LEVEL");
    auto* action = event->EventFieldActions()->AddClassToCollection<TQClass_EventFieldAction>();
    action->SetEventDestField("FLAG");
    action->SetEventValue("X");
    return events;
}

// The edges belong to no side: with the band from 2 to 5, a value of 6 is too high and 1 too low,
// but 5 and 2 fire nothing. A good value has to lie strictly between them and needs both bands
// switched on, so 3 fires only then.
TEST_F(RegressionSettingsTest, EventsFireOnlyForStrictViolationsOfTheSwitchedBands) {
    using enum TEventTrigger;
    using enum TValueCheckType;
    // Stands for a missing value. Comparisons with it are false, and the good-value case shows
    // that it must not pass as lying inside the band either.
    const double nan = std::nan("");
    struct TCase {
        const char* Name;
        TEventTrigger Trigger;
        double Check;
        bool High, Low;
        std::vector<TValueCheckType> Fired;
    };
    // The band runs from 2 (low) to 5 (high).
    const TCase cases[] = {
        {"above", mvet_OnExceed, 6, true, true, {cvt_ToHigh}},
        {"on the high value", mvet_OnExceed, 5, true, true, {}},
        {"above, high band off", mvet_OnExceed, 6, false, true, {}},
        {"below", mvet_OnBelow, 1, true, true, {cvt_ToLow}},
        {"on the low value", mvet_OnBelow, 2, true, true, {}},
        {"below, low band off", mvet_OnBelow, 1, true, false, {}},
        {"either, above", mvet_OnExceedOrBelow, 6, true, false, {cvt_ToHigh}},
        {"either, below", mvet_OnExceedOrBelow, 1, false, true, {cvt_ToLow}},
        {"either, inside", mvet_OnExceedOrBelow, 3, true, true, {}},
        {"good value", mvet_OnGoodValue, 3, true, true, {cvt_GoodVal}},
        {"good value, one band", mvet_OnGoodValue, 3, true, false, {}},
        {"good value on the edge", mvet_OnGoodValue, 2, true, true, {}},
        {"missing value, either", mvet_OnExceedOrBelow, nan, true, true, {}},
        {"missing value, good", mvet_OnGoodValue, nan, true, true, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto events = EventsWith(c.Trigger);
        std::vector<TValueCheckType> fired;
        // The high value comes before the low one, and the switches follow in the same order.
        // Exchanging either pair compiles without complaint, as their types are equal.
        events->CheckAndFireEvents(
            c.Check, 5, 2, 17, c.High, c.Low,
            [&](TValueCheckType AKind, int ASMPID, const QString& ADatTyp, const TStringList& AValues) {
                // Each call is collected, so a second call for the same value would be noticed as
                // well as a missing one.
                fired.push_back(AKind);
                EXPECT_EQ(ASMPID, 17);
                EXPECT_EQ(ADatTyp, "GW_LEVEL");
                EXPECT_EQ(AValues.Count(), 1);
                EXPECT_EQ(AValues.Values("FLAG"), "X");
            });
        EXPECT_EQ(fired, c.Fired);
    }
    // The value lies above the band and would fire, so the call does reach the point where the
    // empty callback matters.
    EventsWith(mvet_OnExceed)->CheckAndFireEvents(6, 5, 2, 1, true, true, nullptr); // no callback: nothing
}

// This form compares with a single limit, here 10, and has no band switches. The combined trigger
// does not fire even at 11, and the good-value trigger not at 10, so a limit needs an event for
// exceeding or one for falling below. Equality with the limit is no violation here either.
TEST_F(RegressionSettingsTest, TheLimitFormKnowsOnlyExceedingAndFallingBelow) {
    using enum TEventTrigger;
    using enum TValueCheckType;
    struct TCase {
        TEventTrigger Trigger;
        double Check;
        std::vector<TValueCheckType> Fired;
    };
    const TCase cases[] = {
        {mvet_OnExceed, 11, {cvt_ToHigh}}, {mvet_OnExceed, 10, {}},
        {mvet_OnBelow, 9, {cvt_ToLow}},    {mvet_OnBelow, 10, {}},
        {mvet_OnExceedOrBelow, 11, {}},    {mvet_OnGoodValue, 10, {}},
        {mvet_OnExceed, std::nan(""), {}},
    };
    for (const TCase& c : cases) {
        std::vector<TValueCheckType> fired;
        // The number of arguments selects the limit form: value, limit, the SMPID and the
        // callback.
        EventsWith(c.Trigger)->CheckAndFireEvents(
            c.Check, 10, 3,
            [&](TValueCheckType AKind, int, const QString&, const TStringList&) { fired.push_back(AKind); });
        EXPECT_EQ(fired, c.Fired) << int(c.Trigger) << " " << c.Check;
    }
}

TEST_F(RegressionSettingsTest, TheLaterActionOnAFieldWinsAndAnEmptyValueRemovesIt) {
    auto events = EventsWith(TEventTrigger::mvet_OnExceed);
    TQClass_RegressionMesValueEvent* event = events->Event(0);
    TQClass_EventFieldActions* actions = event->EventFieldActions();
    // Appends to the actions the helper created, so the new ones start at index 1.
    auto add = [&](const QString& AField, const QString& AValue) {
        auto* action = actions->AddClassToCollection<TQClass_EventFieldAction>();
        action->SetEventDestField(AField);
        action->SetEventValue(AValue);
    };
    add("STATE", "A");
    add("FLAG", "Y"); // replaces FLAG=X
    add("STATE", ""); // removes STATE
    TStringList values;
    // The actions are applied in their order: FLAG=X, STATE=A, FLAG=Y, then STATE with no value.
    // Each later one replaces or removes the entry of its field, which leaves FLAG=Y. Sorting the
    // actions would change the result.
    event->PrepareFieldValueList(values);
    EXPECT_EQ(values.Count(), 1);
    EXPECT_EQ(values.Values("FLAG"), "Y");
    EXPECT_EQ(actions->Action(1)->GetUserClassName(), "STATE --> A");
    // An action without a value is given the general name, although its field is set.
    EXPECT_EQ(actions->Action(3)->GetUserClassName(), "Data field");

    // An event whose actions name nothing fires nothing.
    auto empty = CreateRoot<TQClass_RegressionMesValueEvents>();
    // The field has a name but no value, so the event ends up with an empty value list.
    empty->AddClassToCollection<TQClass_RegressionMesValueEvent>()
        ->EventFieldActions()
        ->AddClassToCollection<TQClass_EventFieldAction>()
        ->SetEventDestField("FLAG");
    int count = 0;
    // 100 exceeds the limit of 1 and a new event reacts to exceeding, so the empty value list is
    // the only thing that keeps it silent.
    empty->CheckAndFireEvents(100, 1, 0, 1, true, true,
                              [&](TValueCheckType, int, const QString&, const TStringList&) { ++count; });
    EXPECT_EQ(count, 0);
}

TEST_F(RegressionSettingsTest, WithoutAnObjectFrameTheListBuildersAnswerEmpty) {
    auto events = EventsWith(TEventTrigger::mvet_OnExceed);
    TQClass_EventFieldAction* action = events->Event(0)->EventFieldActions()->Action(0);
    // The old entry and the index 5 are leftovers on purpose: the builders must clear what they
    // are given even when they have nothing to offer, so a selection box does not keep stale
    // choices.
    TStringList list;
    list.Add("old");
    int index = 5;
    // False says that there is no choice, and the index becomes -1, which fits an empty list.
    EXPECT_FALSE(action->GetPossibleEventCodes(list, index));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(index, -1);
    list.Add("old");
    action->GetPossibleDestFieldNames(list);
    EXPECT_EQ(list.Count(), 0);
    list.Add("old");
    events->Event(0)->GetPossibleDataTypes(list);
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(RegressionSettingsTest, DefaultsOfTheSettings) {
    // A new event outside regressions and generators fires on exceeding.
    EXPECT_EQ(CreateRoot<TQClass_RegressionMesValueEvent>()->EventTrigger(), TEventTrigger::mvet_OnExceed);
    // Each settings object is created on its own, so the values come from its creation and not
    // from a parent or a stored file.
    auto t = CreateRoot<TQClass_RegressionTTestSettings>();
    EXPECT_EQ(t->Signifikanz(), 0.05);
    EXPECT_EQ(t->CuttingType(), TCuttingType::Calc_TwoSided);
    EXPECT_EQ(t->GetUserClassName(), "Preferences");
    EXPECT_EQ(CreateRoot<TQClass_RegressionChiTestSettings>()->BinCount(), 5);
    EXPECT_EQ(CreateRoot<TQClass_RegressionFTestSettings>()->Probability(), 0.95);
}

TEST_F(RegressionSettingsTest, TimeSlotsComeFromTheEditTableOnlyWhenSaved) {
    auto settings = CreateRoot<TQClass_Regression_ExcludeSettings>();
    TQClass_Regression_ExcludeTimeSlots* timeSlots = settings->Regression_ExcludeTimeSlots();
    // The table is a working copy for editing. Its rows and the slots are separate until
    // SaveSettings carries them over.
    TQClass_Table* table = timeSlots->TimeSlotTable();
    ASSERT_NE(table, nullptr);
    // Column 0 is the start and column 1 the end. Nothing is checked or sorted at this point, so
    // the rows may be backwards or empty.
    auto addRow = [&](TDateTime AStart, TDateTime AEnd) {
        TQClass_Record* record = table->AppendRecord();
        record->SetValueTimeStamp(0, AStart);
        record->SetValueTimeStamp(1, AEnd);
    };
    addRow(EncodeDate(2020, 5, 1), EncodeDate(2020, 3, 1)); // backwards
    addRow(EncodeDate(2021, 1, 1), EncodeDate(2021, 1, 1)); // no length
    addRow(EncodeDate(2022, 1, 1), EncodeDateTime(2022, 1, 2, 12, 0, 0, 0));
    EXPECT_EQ(timeSlots->Count(), 0); // not before SaveSettings
    // Turns rows into slots: the first is exchanged to run from March to May, the second has equal
    // ends and is dropped, and the third is taken as it is. Three rows therefore give two slots,
    // and the numbers of rows and slots no longer agree.
    settings->SaveSettings();
    ASSERT_EQ(timeSlots->Count(), 2);
    EXPECT_EQ(timeSlots->Slot(0)->StartDateTime(), EncodeDate(2020, 3, 1));
    EXPECT_EQ(timeSlots->Slot(0)->EndDateTime(), EncodeDate(2020, 5, 1));
    EXPECT_EQ(timeSlots->Slot(0)->GetUserClassName(),
              DateTimeToStr(EncodeDate(2020, 3, 1)) + " - " + DateTimeToStr(EncodeDate(2020, 5, 1)));
    // Both ends belong to the slot, so a value exactly at the start or the end is excluded.
    EXPECT_TRUE(timeSlots->IsExcluded(EncodeDate(2020, 3, 1)));
    EXPECT_TRUE(timeSlots->IsExcluded(EncodeDate(2020, 5, 1)));
    // This was the row without length; since it made no slot, its moment is not excluded.
    EXPECT_FALSE(timeSlots->IsExcluded(EncodeDate(2021, 1, 1)));

    // A loaded collection fills its edit table from its slots.
    auto back = Reloaded(*settings);
    TQClass_Table* loaded = back->Regression_ExcludeTimeSlots()->TimeSlotTable();
    ASSERT_EQ(loaded->RecordCount(), 2);
    // Index 1 is the former third row. Its end at noon shows that the time of day survives
    // storing, not only the date.
    EXPECT_EQ(loaded->GetRecord(1)->GetValueTimeStamp(1), EncodeDateTime(2022, 1, 2, 12, 0, 0, 0));
    // Storing the loaded settings again gives the same bytes, so filling the edit table adds
    // nothing to the stored form.
    EXPECT_EQ(StoredBytes(*back), StoredBytes(*settings));
}

} // namespace
} // namespace quarvo::test
