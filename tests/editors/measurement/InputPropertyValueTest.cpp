// The values of input parameters: binding to a definition copy, reading, lists, ranges, unit-system moves, the
// editor kind and the pick-up items.
#include "editors/measurement/OstrelConfigFixture.h"
#include "editors/measurement/TQClass_InputPropertyValue.h"

#include "core/QuarvoCollections.h"
#include "core/TQClass_StringList.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_ParameterViews.h"
#include "tables/UnitCatalogueFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quarvo;
using namespace quarvo::test;

namespace {

using enum TInputPropertyVariationType;
using enum TPropertyValueInputType;

// Each test starts with one numeric definition, "Load", with two decimals and the default 2.5. A
// value works on its own copy of the definition, taken when it is bound. Later changes to
// Definition or Numeric therefore reach an existing value only after
// AssignInputPropertyDefinitions is called again, which is why the tests either finish the
// definition before calling Bound or bind a second time.
class InputPropertyValueTest : public OstrelConfigTest {
protected:
    void SetUp() override {
        OstrelConfigTest::SetUp();
        Definition = AddDefinition("Load");
        Definition->SetPVString(3, QStringLiteral("Load"));
        Numeric = Definition->NumericDefinitions();
        // Number 2 holds the decimals and 7 the default value, so the default reads "2.50"
        // wherever it is written as text.
        Numeric->SetPVByte(2, 2);
        Numeric->SetPVReal(7, 2.5);
    }
    // A value bound to the definition (in no unit system).
    std::unique_ptr<TQClass_InputPropertyValue> Bound() const {
        auto Value = CreateRoot<TQClass_InputPropertyValue>();
        Value->AssignInputPropertyDefinitions(Definition, QString());
        return Value;
    }

    // Both are borrowed pointers, set anew in SetUp. Numeric is a part of Definition and can't
    // outlive it.
    TQClass_InputProperty* Definition = nullptr;
    TQClass_InputPropertyNumeric* Numeric = nullptr;
};

TEST_F(InputPropertyValueTest, TheResultIsTheEntryOrTheDefaultOfTheUnitsSettings) {
    auto Value = CreateRoot<TQClass_InputPropertyValue>();
    Value->AssignInputPropertyDefinitions(Definition, QString());
    EXPECT_EQ(Value->PropertyGUID(), Definition->PropertyGUID());
    EXPECT_EQ(Value->InputValue(), QStringLiteral("2.50")); // an empty entry takes the default on binding
    // Clearing the entry after binding does not fill it again; ResultValue supplies the default
    // when asked.
    Value->SetInputValue(QString());
    EXPECT_EQ(Value->ResultValue(), QStringLiteral("2.50"));
    // The variant without a value wins over the default: the result is empty although 2.50 is
    // available.
    Value->SetVariationType(ipnt_novalue);
    EXPECT_EQ(Value->ResultValue(), QString());
    Value->SetVariationType(ipnt_constant);
    Numeric->SetPVBoolean(18, true);
    // Switch 18, which turns the default off, was set on the definition, so the value has to be
    // bound again to see it. With neither entry nor default the result is empty.
    Value->AssignInputPropertyDefinitions(Definition, QString());
    EXPECT_EQ(Value->ResultValue(), QString());
    // A missing number is NaN, not 0. It needs isnan, because NaN compares unequal even to itself.
    EXPECT_TRUE(std::isnan(Value->RealValue()));
    EXPECT_EQ(Value->DisplayValue(), QString());
    // writing: the unit's decimals with a copy, general notation without
    Value->SetRealValue(2.5);
    EXPECT_EQ(Value->InputValue(), QStringLiteral("2.50"));
    auto Unbound = CreateRoot<TQClass_InputPropertyValue>();
    Unbound->SetRealValue(2.5);
    EXPECT_EQ(Unbound->InputValue(), QStringLiteral("2.5"));
    // A decimal comma and surrounding spaces are accepted when the entry is read as a number.
    // DisplayValue still stays empty for a value that was never bound, and the unit brackets are
    // returned with nothing inside.
    Unbound->SetInputValue(QStringLiteral(" 3,25 "));
    EXPECT_EQ(Unbound->RealValue(), 3.25);
    EXPECT_EQ(Unbound->DisplayValue(), QString());
    EXPECT_EQ(Unbound->GetCurrentUnitAbbreviationInBrackets(), QStringLiteral("[]"));
    // the copy belongs to the value, not to its stored items; a stored value has none until bound again
    EXPECT_EQ(Value->Count(), 10);
    // Storing drops the definition copy, so a value that has been read back must be bound before
    // its definition can be used.
    EXPECT_EQ(Reloaded(*Value)->PropertyDefinitions(), nullptr);
}

TEST_F(InputPropertyValueTest, ListsAreCountedTestedAndSorted) {
    auto Value = Bound();
    // Take "3, ,abc,4": the blank entry is not counted, which leaves 3; "abc" is counted but makes
    // the check return 1 and is missing from the sorted numbers. An empty list also returns 1.
    // Sorting removes duplicates, so "4,3,4" counts 3 but sorts to 3 and 4, while the first value
    // follows the entered order and is 4.
    const struct {
        const char* List;
        int Count;
        quint8 OK;
        std::vector<double> Sorted;
        const char* First;
    } Cases[] = {{"3, ,abc,4", 3, 1, {3, 4}, "3"}, {"", 0, 1, {}, ""},        {"7", 1, 0, {7}, ""},
                 {"4,3,4", 3, 0, {3, 4}, "4"},    {"1,,2", 2, 0, {1, 2}, "1"}};
    for (const auto& Case : Cases) {
        Value->SetInputValueList(QLatin1String(Case.List));
        EXPECT_EQ(Value->InputValueListCount(), Case.Count) << Case.List;
        EXPECT_EQ(Value->NumericValueListOK(), Case.OK) << Case.List;
        EXPECT_EQ(Value->GetSortedNumericValueList()->Items(), Case.Sorted) << Case.List;
        EXPECT_EQ(Value->FirstValueFromList(), QLatin1String(Case.First)) << Case.List;
    }
    // As a double, 1.005 lies slightly below its decimal value, so plain rounding to two places
    // would give 1.00; the expected 1.01 rounds the decimal as written. Entries that are no number
    // keep their trimmed text.
    EXPECT_EQ(Value->RoundNumericValueList(QStringLiteral(" 1.005, x ,2")), QStringLiteral("1.01,x,2.00"));
    // Lists are compared by number, not by spelling, so 2.0 equals 2. Entries that are not numbers
    // don't make a difference through their text, as "a" against "b" shows, but a missing number
    // does.
    EXPECT_TRUE(TQClass_InputPropertyValue::SameNumericValueList(QStringLiteral("1, 2.0"), QStringLiteral("1.00,2")));
    EXPECT_TRUE(TQClass_InputPropertyValue::SameNumericValueList(QStringLiteral("a,1"), QStringLiteral("b,1")));
    EXPECT_FALSE(TQClass_InputPropertyValue::SameNumericValueList(QStringLiteral("1,2"), QStringLiteral("1")));
}

// The valid range reports at once, the warning range only when nothing worse follows.
TEST_F(InputPropertyValueTest, AnEntryOutsideTheValidRangeWinsOverAnEarlierWarning) {
    // Numbers 3 and 4 give the valid range 0 to 10, 5 and 6 the warning range 1 to 9. All of them
    // are set before Bound, which copies them.
    Numeric->SetPVReal(3, 0);
    Numeric->SetPVReal(4, 10);
    Numeric->SetPVBoolean(26, true);
    Numeric->SetPVReal(5, 1);
    Numeric->SetPVReal(6, 9);
    auto Value = Bound();
    // The codes are 0 for accepted, 1 for no number, 2 for outside the valid range and 3 for a
    // warning. "0.5,x" starts with a warning but ends with 1, as x is worse. "10,x" returns 2
    // before x is looked at. The limits differ: 10 is already outside the valid range, while 9
    // still lies within the warning range.
    const struct {
        const char* List;
        quint8 OK;
    } Cases[] = {{"5,6", 0}, {"9.5,5", 3}, {"9.5,10", 2}, {"0.5,x", 1}, {"10,x", 2}, {"9", 0}};
    for (const auto& Case : Cases) {
        Value->SetInputValueList(QLatin1String(Case.List));
        EXPECT_EQ(Value->NumericValueListOK(), Case.OK) << Case.List;
    }
    // With the automatic correction on, 10 is no longer reported as outside the valid range, so
    // the warning is what remains.
    Value->UseMinMaxAutoCorrect = true;
    Value->SetInputValueList(QStringLiteral("9.5,10"));
    EXPECT_EQ(Value->NumericValueListOK(), 3);
}

TEST_F(InputPropertyValueTest, ARangeCountsItsStepsAndStopsWhereTheStepNoLongerCounts) {
    auto Value = Bound();
    Value->SetVariationType(ipnt_increment);
    // From 0 to 1 in steps of 0.25 there are 5 values, both ends included; steps of 0.3 give 0,
    // 0.3, 0.6 and 0.9, so the end need not be met. A zero or negative step, equal ends or a
    // reversed range count as one value. The tiny step is held at the maximum count. Near 1e20
    // doubles lie 16384 apart, so adding 1 changes nothing and the count stays 1.
    const struct {
        double Start, End, Step;
        int Count;
    } Cases[] = {{0, 1, 0.25, 5},       {0, 1, 0, 1},         {1, 1, 0.25, 1},          {1, 0, 0.25, 1},
                 {0, 1, -0.1, 1},       {0, 1, 0.3, 4},       {0, 1, 1e-300, MaxRangeVariationCount},
                 {1e20, 2e20, 1, 1}};
    for (const auto& Case : Cases) {
        // All three numbers are written for every row, since the same value is used throughout.
        Value->SetIncrementStart(Case.Start);
        Value->SetIncrementEnd(Case.End);
        Value->SetIncrement(Case.Step);
        EXPECT_EQ(Value->VariationCount(), Case.Count) << Case.Start << " " << Case.End << " " << Case.Step;
    }
    Value->SetIncrementStart(0);
    Value->SetIncrementEnd(1);
    Value->SetIncrement(0.25);
    EXPECT_EQ(Value->DisplayValue(), QStringLiteral("Min:0.00 Max:1.00 Inc:0.25"));
    // Three values over 0 to 1 have two gaps, so the step becomes 1 / 2 = 0.5. The next call keeps
    // that step and moves the end instead: five values have four gaps, and 0 + 4 * 0.5 = 2.
    Value->AdjustParameterIncrement(3);
    EXPECT_EQ(Value->Increment(), 0.5);
    Value->AdjustParameterIncrementEnd(5);
    EXPECT_EQ(Value->IncrementEnd(), 2.0);
    // The switch is set on the definition, so only the value bound afterwards has it; Value goes
    // on with its earlier copy.
    Numeric->SetPVBoolean(22, true);
    EXPECT_EQ(Bound()->VariationCount(), 1);
    Value->SetVariationType(ipnt_list);
    Value->SetInputValueList(QStringLiteral("1,2,3"));
    EXPECT_EQ(Value->VariationCount(), 3);
}

TEST_F(InputPropertyValueTest, AUnitSystemMovesAnUnchangedDefaultAndKeepsAnEnteredValue) {
    // Number 19 names the unit, 20 the unit system it belongs to and 23 the default list. The
    // default setting serves system {A}; the setting added below serves {B} with its own decimals
    // and defaults.
    Numeric->SetPVString(19, QStringLiteral("{U1}"));
    Numeric->SetPVString(20, QStringLiteral("{A}"));
    Numeric->SetPVString(23, QStringLiteral("1,2"));
    auto* Mega = Definition->NumericsDefinitions()->AddClassToCollection<TQClass_InputPropertyNumeric>();
    Mega->SetPVString(19, QStringLiteral("{U2}"));
    Mega->SetPVString(20, QStringLiteral("{B}"));
    Mega->SetPVByte(2, 3);
    Mega->SetPVReal(7, 0.0025);
    Mega->SetPVString(23, QStringLiteral("0.001,0.002"));

    auto Default = Bound();
    EXPECT_EQ(Default->OstrelUnitGUID(), QStringLiteral("{U1}"));
    EXPECT_EQ(Default->GetDisplayName(), QStringLiteral("Load [kN]"));
    // Binding filled the entry with 2.50 and the list with "1,2". Both still equal the defaults of
    // the old unit, so they are replaced by the defaults of the new one; neither is calculated
    // from the old number.
    Default->SetupUnitSystem(QStringLiteral("{B}"));
    EXPECT_EQ(Default->OstrelUnitGUID(), QStringLiteral("{U2}"));
    EXPECT_EQ(Default->InputValue(), QStringLiteral("0.003")); // 0.0025 with the new unit's three decimals
    EXPECT_EQ(Default->InputValueList(), QStringLiteral("0.001,0.002"));
    EXPECT_EQ(Default->GetCurrentUnitAbbreviationInBrackets(), QStringLiteral("[MN]"));

    auto Entered = Bound();
    // 7.00 differs from the default 2.50 and therefore counts as entered. It keeps its digits when
    // the unit changes to {U2}: no conversion takes place, and neither the list nor the range is
    // touched.
    Entered->SetInputValue(QStringLiteral("7.00"));
    Entered->SetInputValueList(QStringLiteral("5"));
    Entered->SetVariationType(ipnt_increment);
    Entered->SetIncrementStart(1);
    Entered->SetIncrementEnd(4);
    Entered->SetupUnitSystem(QStringLiteral("{B}"));
    EXPECT_EQ(Entered->OstrelUnitGUID(), QStringLiteral("{U2}"));
    EXPECT_EQ(Entered->InputValue(), QStringLiteral("7.00"));
    EXPECT_EQ(Entered->InputValueList(), QStringLiteral("5"));
    EXPECT_EQ(Entered->IncrementEnd(), 4.0);
    // binding in a unit system takes that system's unit at once
    auto InB = CreateRoot<TQClass_InputPropertyValue>();
    // No call of SetupUnitSystem is needed here. The field of the copy also takes the unit and the
    // three decimals of the setting for {B}.
    InB->AssignInputPropertyDefinitions(Definition, QStringLiteral("{B}"));
    EXPECT_EQ(InB->OstrelUnitGUID(), QStringLiteral("{U2}"));
    EXPECT_EQ(InB->PropertyDefinitions()->FieldDef()->Field_Unit(), QStringLiteral("MN"));
    EXPECT_EQ(InB->PropertyDefinitions()->FieldDef()->Field_Fmt(), QStringLiteral("20.3"));
}

// For a drawing in a program unit system: the number converted, the copy's field in that system's unit and format.
TEST_F(InputPropertyValueTest, AValueIsConvertedForTheDisplayInAProgramUnitSystem) {
    // The units are installed before anything is converted, and the field, its view and the unit
    // "m" are all entered before Bound, because the value converts with its own copy.
    test::InstallMetreFootUnits();
    TQClass_FieldDef* Field = Definition->FieldDef();
    Field->SetField_Name(QStringLiteral("DEPTH"));
    Field->SetField_Type(QStringLiteral("N"));
    Field->SetField_Len(20);
    Field->SetField_Dec(4);
    // The view links the unit system with a unit and a number of decimals for this field. Without
    // an entry for the system, nothing is converted, as the end of the test shows.
    auto* View = Field->Field_ParameterViews()->AddClassToCollection<TQClass_ParameterView>();
    View->SetUnitSymbol(QStringLiteral("ft"));
    View->SetViewDecimals(2);
    View->UnitSystems()->AddString(test::USCustomaryUnitSystem);
    Numeric->SetPVString(1, QStringLiteral("m"));
    auto Value = Bound();
    Value->SetInputValue(QStringLiteral("1.00"));
    // The format is read before the conversion, because the conversion changes the field that is
    // asked for it.
    const QString Format = Value->PropertyDefinitions()->FieldDef()->GetUnitFmt(test::USCustomaryUnitSystem);
    Value->UNITS_GRAPHIC_UnitSystemConvert(test::USCustomaryUnitSystem);
    // One metre is about 3.2808 feet, and the two decimals of the view make it 3.28.
    EXPECT_EQ(Value->InputValue(), QStringLiteral("3.28"));
    EXPECT_EQ(Value->PropertyDefinitions()->FieldDef()->Field_Unit(), QStringLiteral("ft"));
    EXPECT_EQ(Value->PropertyDefinitions()->FieldDef()->Field_Fmt(), Format);
    // a system without a view of the field changes no number
    auto Other = Bound();
    Other->SetInputValue(QStringLiteral("1.00"));
    Other->UNITS_GRAPHIC_UnitSystemConvert(QStringLiteral("{OTHER}"));
    EXPECT_EQ(Other->InputValue(), QStringLiteral("1.00"));
    EXPECT_EQ(Other->PropertyDefinitions()->FieldDef()->Field_Unit(), QStringLiteral("m"));
}

TEST_F(InputPropertyValueTest, TheEditorKindFollowsTypeVariationAndEnumeration) {
    auto Value = Bound();
    TQClass_InputPropertyString* Text = Definition->StringDefinitions();
    // TextKind matters for text definitions only, Enumerated for numeric ones; the other rows
    // carry them as filler. A text list gets the pick-up list even for simple text. Combinations
    // without an editor of their own fall back to the plain numeric value: a text increment, a
    // date list, or listAllButton with an enumeration.
    const struct {
        TInputPropertyType Type;
        TInpPropTp TextKind;
        bool Enumerated;
        TInputPropertyVariationType Variation;
        TPropertyValueInputType Kind;
    } Cases[] = {
        {TInputPropertyType::iptp_numeric, TInpPropTp::tipt_Enum, false, ipnt_constant, ipft_numericValue},
        {TInputPropertyType::iptp_numeric, TInpPropTp::tipt_Enum, true, ipnt_auto, ipft_numericPickup},
        {TInputPropertyType::iptp_numeric, TInpPropTp::tipt_Enum, false, ipnt_list, ipft_numericList},
        {TInputPropertyType::iptp_numeric, TInpPropTp::tipt_Enum, true, ipnt_list, ipft_numericPickupList},
        {TInputPropertyType::iptp_numeric, TInpPropTp::tipt_Enum, true, ipnt_increment, ipft_numericIncrement},
        {TInputPropertyType::iptp_numeric, TInpPropTp::tipt_Enum, false, ipnt_statistic, ipft_numericStatistic},
        {TInputPropertyType::iptp_numeric, TInpPropTp::tipt_Enum, true, ipnt_listAllButton, ipft_numericValue},
        {TInputPropertyType::iptp_text, TInpPropTp::tipt_Simple, false, ipnt_novalue, ipft_stringValue},
        {TInputPropertyType::iptp_text, TInpPropTp::tipt_Dict, false, ipnt_constant, ipft_stringPickup},
        {TInputPropertyType::iptp_text, TInpPropTp::tipt_Simple, false, ipnt_list, ipft_stringPickupList},
        {TInputPropertyType::iptp_text, TInpPropTp::tipt_Enum, false, ipnt_increment, ipft_numericValue},
        {TInputPropertyType::iptp_date, TInpPropTp::tipt_Enum, false, ipnt_list, ipft_numericValue},
        {TInputPropertyType::iptp_filename, TInpPropTp::tipt_Enum, false, ipnt_constant, ipft_stringFileName},
    };
    for (const auto& Case : Cases) {
        Definition->SetPropertyType(Case.Type);
        Text->SetPropertyType(Case.TextKind);
        // The enumeration has one entry per line, and an empty string switches it off again for
        // the rows that need none.
        Numeric->SetPVString(9, Case.Enumerated ? QStringLiteral("1\n2") : QString());
        // Type, text kind and enumeration live in the definition and must be set before this
        // binding. The variation belongs to the value and is set after it.
        Value->AssignInputPropertyDefinitions(Definition, QString());
        Value->SetVariationType(Case.Variation);
        EXPECT_EQ(Value->PropertyValueInputType(), Case.Kind) << int(Case.Type) << " " << int(Case.Variation);
    }
    // An unbound value has no definition to ask and reports the same fallback kind.
    EXPECT_EQ(CreateRoot<TQClass_InputPropertyValue>()->PropertyValueInputType(), ipft_numericValue);
}

TEST_F(InputPropertyValueTest, AVariantNoLongerAllowedBecomesConstantAndKeepsItsRange) {
    Numeric->SetPVBoolean(13, true);
    auto Value = Bound();
    Value->SetVariationType(ipnt_increment);
    Value->SetIncrementStart(1);
    Value->SetIncrementEnd(3);
    Value->SetIncrement(0.5);
    // While switch 13 allows the increment, the check changes nothing. After the switch is turned
    // off the value is bound again, as its copy would otherwise still allow the variant.
    Value->CheckAllowVariation();
    EXPECT_EQ(Value->VariationType(), ipnt_increment);
    Numeric->SetPVBoolean(13, false);
    Value->AssignInputPropertyDefinitions(Definition, QString());
    Value->CheckAllowVariation();
    EXPECT_EQ(Value->VariationType(), ipnt_constant);
    // The range numbers stay stored although a constant makes no use of them, so they are still
    // there if the increment is chosen again.
    EXPECT_EQ(Value->IncrementStart(), 1.0);
    EXPECT_EQ(Value->IncrementEnd(), 3.0);
    EXPECT_EQ(Value->Increment(), 0.5);
}

TEST_F(InputPropertyValueTest, PickupItemsComeFromTheDefinitionUnlessTheOwnerSuppliesThem) {
    Definition->PrepareStringEnumInput(true);
    // The text mixes line endings, spaces and a blank line. The items are split at the lines,
    // trimmed, and blank ones dropped, which leaves sand, gravel and clay.
    Definition->StringDefinitions()->SetPVString(1, QStringLiteral("sand\r\n gravel \n\nclay"));
    Definition->StringDefinitions()->SetPVString(5, QStringLiteral("sand"));
    auto Value = Bound();
    EXPECT_EQ(Value->InputValueList(), QStringLiteral("sand")); // the text default
    // False selects every item, true only the default held in string property 5.
    Value->SelectAllOrDefaultPickupItems(false);
    EXPECT_EQ(Value->InputValueList(), QStringLiteral("sand,gravel,clay"));
    EXPECT_EQ(Value->StringValueListOK(), 0);
    Value->SetInputValueList(QStringLiteral("sand,Clay"));
    // Items are compared with case, so "Clay" is not the item "clay" and the list is refused with
    // 2.
    EXPECT_EQ(Value->StringValueListOK(), 2);
    Value->SelectAllOrDefaultPickupItems(true);
    EXPECT_EQ(Value->InputValueList(), QStringLiteral("sand"));

    TInputPropertyVariationType Asked = ipnt_constant;
    QString Told;
    // Once this handler is set, its items replace those of the definition: sand, gravel and clay
    // no longer appear. AItems is passed in to be filled, and the handler is told which variation
    // the items are for.
    Value->OnGetPossiblePickupItems = [&](TQ_Quarvo* AItems, TInputPropertyVariationType AType) {
        Asked = AType;
        AItems->AddClassToCollection<TQClass_String>()->SetStringValue(QStringLiteral("action 1"));
    };
    // Called with the selection after it has been made, so an owner can take the items over; the
    // value's own list is filled as well.
    Value->OnSetCurrentPickupItems = [&](TQ_Quarvo* AItems) { Told = AItems->Count() ? QStringLiteral("told") : ""; };
    Value->SelectAllOrDefaultPickupItems(false);
    EXPECT_EQ(Asked, ipnt_listAllButton);
    EXPECT_EQ(Told, QStringLiteral("told"));
    EXPECT_EQ(Value->InputValueList(), QStringLiteral("action 1"));
    Value->OnGetCurrentPickupItems = [](TQ_Quarvo* AItems) {
        AItems->AddClassToCollection<TQClass_String>()->SetStringValue(QStringLiteral("own"));
    };
    auto Current = CreateRoot<TQClass_QuarvoCollection>();
    // The current items come from the owner's handler, not from the stored list, which still says
    // "action 1".
    Value->GetCurrentPickupItems(Current.get());
    ASSERT_EQ(Current->Count(), 1);
    EXPECT_EQ(dynamic_cast<TQ_Quarvo*>(Current->At(0))->GetUserClassName(), QStringLiteral("own"));
}

TEST_F(InputPropertyValueTest, FieldNamesAndMinimaNeedAVisibleBoundValue) {
    auto Value = Bound();
    QString Name;
    // The name is returned through the second argument: a percent sign, the given prefix and the
    // macro name.
    EXPECT_TRUE(Value->CanAddToStructure(QStringLiteral("GM_"), Name));
    EXPECT_EQ(Name, QStringLiteral("%GM_Load"));
    Value->Visible = false;
    EXPECT_FALSE(Value->CanAddToStructure(QStringLiteral("GM_"), Name));
    // A refusal clears the argument, so the name from the call before is not left in it.
    EXPECT_EQ(Name, QString());
    Value->SetVariationType(ipnt_list);
    Value->SetInputValueList(QStringLiteral("4,2,9"));
    // Visible is still false here, and both limits are returned all the same. Starting at -1 makes
    // it visible if a call wrote nothing.
    double Min = -1, Max = -1;
    EXPECT_TRUE(Value->GetMinRealValue(Min));
    EXPECT_TRUE(Value->GetMaxRealValue(Max));
    EXPECT_EQ(Min, 2.0);
    EXPECT_EQ(Max, 9.0);
    Value->SetInputValueList(QStringLiteral("4,x"));
    // One entry that is no number makes the whole list fail. The argument is then set to 0 instead
    // of keeping the earlier 2, so the return value has to be checked before the number is used.
    EXPECT_FALSE(Value->GetMinRealValue(Min));
    EXPECT_EQ(Min, 0.0);
}

} // namespace
