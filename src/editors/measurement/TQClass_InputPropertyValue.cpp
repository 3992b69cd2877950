/*
 * Holds one input parameter's entered value in one of several variation kinds (constant, list,
 * range, no value, automatic) and turns it into display text, validation results, edit tables and
 * the kernel's "parameter" element. Binding comes first: AssignInputPropertyDefinitions fills
 * FPropertyDefinitions, selects the unit and writes the defaults, and until then most methods
 * return an empty or neutral result. The variation type and the definitions together give a
 * PropertyValueInputType, which steers display, bounds and validation. Limits, decimals and
 * defaults are looked up through the current unit GUID, so changing that GUID changes them
 * together. Values in the same parent set find each other by GUID to form profiles and parameter
 * groups.
 */
#include "editors/measurement/TQClass_InputPropertyValue.h"

#include "base/NumericHelpers.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoCollections.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_Property.h"
#include "core/TTQ_ValidInfo.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "editors/measurement/TQClass_OstrelUnits.h"
#include "platform/StringList.h"
#include "platform/XmlTree.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QStringList>

#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_InputPropertyValue)

namespace {

using enum TInputPropertyVariationType;
using enum TPropertyValueInputType;

// Split at commas, entries trimmed, empty ones dropped.
QStringList ListEntries(const QString& AList) {
    // Every stored list goes through this split, so counts, checks and tables agree on what an
    // entry is: " 1, ,3 " gives "1" and "3". Dropping the empty entry moves later ones forward,
    // which matters where entries are paired by position, as in the profile and group tables.
    QStringList Entries;
    for (const QString& Entry : AList.split(u',')) {
        const QString Trimmed = Entry.trimmed();
        if (!Trimmed.isEmpty()) Entries << Trimmed;
    }
    return Entries;
}

bool SameNumber(double A, double B) {
    return CompareFloatNaN(A, B, 0) == 0;
}

// x inside [min, max] with the exclusive flags; a value that is no number lies outside.
bool InsideRange(double X, double AMin, bool AMinExclude, double AMax, bool AMaxExclude) {
    if (std::isnan(X)) return false;
    // An exclusive bound rejects the bound itself. With min 0 exclusive and max 10 inclusive, 0
    // lies outside and 10 inside.
    const bool AboveMin = AMinExclude ? X > AMin : X >= AMin;
    const bool BelowMax = AMaxExclude ? X < AMax : X <= AMax;
    return AboveMin && BelowMax;
}

// AItems must not be null; the pick-up getters test it before they call this. The added items are
// read back through GetUserClassName in StringValueListOK and SetCurrentPickupItems.
void FillStrings(TQ_Quarvo* AItems, const TStringList& AList) {
    for (int i = 0; i < AList.Count(); ++i)
        if (auto* Item = AItems->AddClassToCollection<TQClass_String>()) Item->SetStringValue(AList[i]);
}

} // namespace

TQClass_InputPropertyValue::~TQClass_InputPropertyValue() = default;

// A default is written only when InitProperty returns true for that property. Properties 8 and 10
// are byte properties that are read and written as booleans.
void TQClass_InputPropertyValue::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    if (InitProperty<TQ_PropertyByte>(3)) SetVariationType(ipnt_constant);
    InitProperty<TQ_PropertyString>(4);
    for (int Ident : {5, 6, 7})
        if (InitProperty<TQ_PropertyReal>(Ident)) SetPVReal(Ident, 0.0);
    if (InitProperty<TQ_PropertyByte>(8)) SetPVBoolean(8, false);
    InitProperty<TQ_PropertyString>(9);
    if (InitProperty<TQ_PropertyByte>(10)) SetPVBoolean(10, false);
}

// Puts the run-time state back to unbound, so AssignInputPropertyDefinitions has to run again
// before the value has a name, unit or limits. CheckWarning starts off: warning ranges are not
// reported by ClassIsValid until it is switched on.
void TQClass_InputPropertyValue::InitRuntime() {
    inherited::InitRuntime();
    FPropertyDefinitions.reset();
    Visible = true;
    CheckWarning = false;
    ShowVariations = true;
    ShowUseInAnalysisName = true;
    AllowEdit = true;
    UseMinMaxAutoCorrect = false;
    DependenceUnvisible = false;
    SeriesValueCheck = TPropRefSeriesValueCheck::prrsvch_none;
    CurrentAutomaticType = TPropAutomaticType::prautot_without;
    ShowAutomaticType = false;
    InputPropertySortID = 0;
}

// The definitions were created with this object as their parent, so they are released before the
// base class tears down its own run-time state.
void TQClass_InputPropertyValue::DoneRuntime() {
    FPropertyDefinitions.reset();
    inherited::DoneRuntime();
}

QString TQClass_InputPropertyValue::GetUserClassName() const {
    return GetText(2230);
}

// The order follows the SortID taken from the definition at binding; an unbound value sorts as 0.
QVariant TQClass_InputPropertyValue::GetSortValue() const {
    return QVariant(qint32(InputPropertySortID));
}

void TQClass_InputPropertyValue::TreeViewUI_RefreshNodeName() {
    inherited::TreeViewUI_RefreshNodeName();
    if (ParentQuarvo) ParentQuarvo->TreeViewUI_RefreshNodeName();
}

// False for an unbound value as well. Methods here rely on that and dereference
// FPropertyDefinitions after a true result without testing it again; IsText gives the same
// guarantee.
bool TQClass_InputPropertyValue::IsNumeric() const {
    return FPropertyDefinitions && FPropertyDefinitions->PropertyType() == TInputPropertyType::iptp_numeric;
}

bool TQClass_InputPropertyValue::IsText() const {
    return FPropertyDefinitions && FPropertyDefinitions->PropertyType() == TInputPropertyType::iptp_text;
}

// ---- binding

void TQClass_InputPropertyValue::AssignInputPropertyDefinitions(const TQClass_InputProperty* AInputProperty,
                                                                const QString& AUnitSystemGUID) {
    // A null definition leaves an existing binding and all stored values as they were.
    if (!AInputProperty) return;
    if (!FPropertyDefinitions) FPropertyDefinitions = CreateRuntime<TQClass_InputProperty>(this);
    FPropertyDefinitions->AssignClass(AInputProperty);
    SetPVString(1, FPropertyDefinitions->PropertyGUID());
    // The order of these three calls matters. A unit from the requested system is set first,
    // InitializeOstrelUnit then fills in the definition's own unit only if the GUID is still
    // empty, and the defaults come last because they are read for whichever unit was chosen.
    if (!AUnitSystemGUID.isEmpty()) SetupUnitSystem(AUnitSystemGUID);
    InitializeOstrelUnit();
    InitializeDefaultValue();
    InputPropertySortID = AInputProperty->SortID;
    // The field's unit and format are set last because both depend on the unit just chosen. With 3
    // decimals the format becomes "20.3".
    if (TQClass_FieldDef* Field = FPropertyDefinitions->FieldDef()) {
        Field->SetField_Unit(GetCurrentUnitAbbreviation());
        Field->SetField_Fmt(QStringLiteral("20.") + QString::number(UnitDependedDecimals()));
    }
}

// Takes only the default variation type from the given definition. It neither binds the definition
// nor touches the stored values, and for dates and file names the type stays as it is.
void TQClass_InputPropertyValue::AssignInputPropertyDefaultVariation(const TQClass_InputProperty* AInputProperty) {
    if (!AInputProperty) return;
    switch (AInputProperty->PropertyType()) {
    case TInputPropertyType::iptp_numeric:
        if (const TQClass_InputPropertyNumeric* Numeric = AInputProperty->NumericDefinitions())
            SetVariationType(Numeric->DefaultInputType());
        break;
    case TInputPropertyType::iptp_text:
        if (const TQClass_InputPropertyString* Text = AInputProperty->StringDefinitions())
            SetVariationType(Text->DefaultInputType());
        break;
    default:
        break;
    }
}

void TQClass_InputPropertyValue::InitializeOstrelUnit() {
    if (OstrelUnitGUID().isEmpty() && IsNumeric())
        SetOstrelUnitGUID(FPropertyDefinitions->NumericDefinitions()->PropertyUnitGUID());
}

void TQClass_InputPropertyValue::InitializeDefaultValue() {
    // Writes the fallback into the stored text, so code that reads InputValue directly, such as
    // OstrelXML, sees the default too. An entered value is kept, because ResultValue returns it
    // first.
    SetInputValue(ResultValue());
    // Equal bounds, such as 0 and 0, count as a range that was not set yet. It is filled from the
    // warning range if there is one, otherwise from the valid range. The step becomes the whole
    // span: 0 to 10 gets step 10, which VariationCount counts as two values, 0 and 10.
    if (SameNumber(IncrementStart(), IncrementEnd())) {
        const bool Warning = UnitDependedHasWarningRange();
        SetIncrementStart(Warning ? UnitDependedMinValueWarning() : UnitDependedMinValue());
        SetIncrementEnd(Warning ? UnitDependedMaxValueWarning() : UnitDependedMaxValue());
        SetIncrement(IncrementEnd() - IncrementStart());
    }
    // The list is filled only when empty, so binding again does not overwrite entries. Numeric
    // defaults come from the unit's definition, the text default from the text definition.
    if (InputValueList().isEmpty()) {
        if (IsNumeric())
            SetInputValueList(UnitDependedDefaultValueList());
        else if (IsText())
            SetInputValueList(FPropertyDefinitions->StringDefinitions()->DefaultValue());
    }
}

// Falls back to a constant when the definition does not allow the current kind. Type is read once
// before the loop, so at most one of the tested kinds matches. Constant is not tested, as it is
// the fallback itself.
void TQClass_InputPropertyValue::CheckAllowVariation() {
    if (!FPropertyDefinitions) return;
    const TInputPropertyVariationType Type = VariationType();
    if (IsNumeric()) {
        const TQClass_InputPropertyNumeric* Numeric = FPropertyDefinitions->NumericDefinitions();
        for (auto Tested : {ipnt_statistic, ipnt_increment, ipnt_list, ipnt_novalue, ipnt_auto})
            if (Type == Tested && !Numeric->AllowInputType(Tested)) SetVariationType(ipnt_constant);
    } else if (IsText()) {
        const TQClass_InputPropertyString* Text = FPropertyDefinitions->StringDefinitions();
        for (auto Tested : {ipnt_list, ipnt_novalue, ipnt_auto})
            if (Type == Tested && !Text->AllowInputType(Tested)) SetVariationType(ipnt_constant);
    }
}

void TQClass_InputPropertyValue::SetupUnitSystem(const QString& AUnitSystemGUID) {
    if (!FPropertyDefinitions || !FPropertyDefinitions->HasNumericUnit()) return;
    const QString Target = FPropertyDefinitions->FindUnitGUID(AUnitSystemGUID);
    if (Target.isEmpty() || Target == OstrelUnitGUID()) return;
    // Both comparisons must be made before the GUID changes, because the UnitDepended getters read
    // their values through it. Afterwards the same getters return the new unit's defaults, which
    // then replace the old ones. A value or list that differs from the old default is left as
    // entered.
    const bool WasDefault = SameNumber(RealValue(), UnitDependedDefaultValue());
    const bool WasDefaultList = SameNumericValueList(InputValueList(), UnitDependedDefaultValueList());
    SetOstrelUnitGUID(Target);
    if (WasDefault) SetRealValue(UnitDependedDefaultValue());
    if (WasDefaultList) SetInputValueList(UnitDependedDefaultValueList());
}

// Works through the definition's field and its unit system, not through the kernel unit: only the
// single input value is converted, while the list, the range and the unit GUID stay unchanged.
// Symbol and format are both read from the field before either is overwritten.
void TQClass_InputPropertyValue::UNITS_GRAPHIC_UnitSystemConvert(const QString& AUnitSystem) {
    if (!IsNumeric()) return;
    TQClass_FieldDef* Field = FPropertyDefinitions->FieldDef();
    if (!Field) return;
    constexpr auto UnitType = TFieldUnitType::FieldUnitSystemUnit;
    if (Field->NeedFromBasicUnitConvert(AUnitSystem))
        SetInputValue(Field->UnitConvertFromBasicValue(RealValue(), UnitType, AUnitSystem, true));
    const QString Symbol = Field->GetUnitSymbol(UnitType, AUnitSystem);
    const QString Format = Field->GetUnitFmt(AUnitSystem);
    Field->SetField_Unit(Symbol);
    Field->SetField_Fmt(Format);
}

// ---- reading

TPropertyValueInputType TQClass_InputPropertyValue::PropertyValueInputType() const {
    // An unbound value counts as a plain numeric value. Callers that need the definitions test for
    // them separately.
    if (!FPropertyDefinitions) return ipft_numericValue;
    const TInputPropertyVariationType Type = VariationType();
    switch (FPropertyDefinitions->PropertyType()) {
    case TInputPropertyType::iptp_numeric: {
        // The enumerations come from the definition for the current unit, so switching units can
        // turn a free number into a pick-up value and back.
        const TQClass_InputPropertyNumeric* Numeric = UnitNumeric();
        const bool Enumerated = Numeric && Numeric->HasEnumerations();
        switch (Type) {
        case ipnt_constant:
        case ipnt_novalue:
        case ipnt_auto:
            return Enumerated ? ipft_numericPickup : ipft_numericValue;
        case ipnt_list:
            return Enumerated ? ipft_numericPickupList : ipft_numericList;
        case ipnt_increment:
            return ipft_numericIncrement;
        case ipnt_statistic:
            return ipft_numericStatistic;
        case ipnt_listAllButton:
            return ipft_numericValue;
        }
        return ipft_numericValue;
    }
    case TInputPropertyType::iptp_text:
        switch (Type) {
        case ipnt_constant:
        case ipnt_novalue:
        case ipnt_auto:
            return FPropertyDefinitions->StringDefinitions()->PropertyType() == TInpPropTp::tipt_Simple
                       ? ipft_stringValue
                       : ipft_stringPickup;
        case ipnt_list:
            return ipft_stringPickupList;
        default:
            return ipft_numericValue;
        }
    case TInputPropertyType::iptp_date:
        return ipft_numericValue;
    case TInputPropertyType::iptp_filename:
        return ipft_stringFileName;
    }
    return ipft_numericValue;
}

// Entered text wins, then the definition's default. A number gets no default when its definition
// says so or when the kind is no value or automatic; the result is then empty and RealValue is not
// a number. The numeric default is formatted with the unit's decimals.
QString TQClass_InputPropertyValue::ResultValue() const {
    if (!InputValue().isEmpty()) return InputValue();
    if (IsText()) return FPropertyDefinitions->StringDefinitions()->DefaultValue();
    if (IsNumeric() && !FPropertyDefinitions->NumericDefinitions()->WithoutDefaultValue() &&
        VariationType() != ipnt_novalue && VariationType() != ipnt_auto)
        return FloatToStrFixedPoint(UnitDependedDefaultValue(), UnitDependedDecimals());
    return QString();
}

double TQClass_InputPropertyValue::RealValue() const {
    return TextToFloatOrNaN(ResultValue());
}

// The text is the stored form, so a bound value keeps only the decimals of its current unit;
// digits beyond them are gone when RealValue reads it back.
void TQClass_InputPropertyValue::SetRealValue(double Value) {
    SetInputValue(FPropertyDefinitions ? FloatToStrFixedPoint(Value, UnitDependedDecimals())
                                       : FloatToStrGeneralPoint(Value));
}

QString TQClass_InputPropertyValue::DisplayValue() const {
    if (!FPropertyDefinitions) return QString();
    const int Decimals = UnitDependedDecimals();
    // This test precedes the variation tests, so plain numbers show the default when nothing was
    // entered, through RealValue. Constants picked from an enumeration have another input type and
    // reach the last line, which shows the stored text unformatted.
    if (PropertyValueInputType() == ipft_numericValue) {
        const double Value = RealValue();
        // A value without a number shows nothing rather than the text of not-a-number.
        return std::isnan(Value) ? QString() : FloatToStrFixedLocal(Value, Decimals);
    }
    if (VariationType() == ipnt_list) return InputValueList();
    // With one decimal and a decimal point, a range from 0 to 10 in steps of 2.5 reads "Min:0.0
    // Max:10.0 Inc:2.5".
    if (VariationType() == ipnt_increment)
        return QStringLiteral("Min:") + FloatToStrFixedLocal(IncrementStart(), Decimals) + QStringLiteral(" Max:") +
               FloatToStrFixedLocal(IncrementEnd(), Decimals) + QStringLiteral(" Inc:") +
               FloatToStrFixedLocal(Increment(), Decimals);
    return InputValue();
}

int TQClass_InputPropertyValue::InputValueListCount() const {
    return int(ListEntries(InputValueList()).size());
}

QString TQClass_InputPropertyValue::FirstValueFromList() const {
    const QString List = InputValueList();
    const qsizetype Comma = List.indexOf(u',');
    return Comma < 0 ? QString() : List.left(Comma);
}

QString TQClass_InputPropertyValue::GetDisplayName() const {
    if (!FPropertyDefinitions) return QString();
    const QString Unit = GetCurrentUnitAbbreviation();
    return FPropertyDefinitions->Description() + (Unit.isEmpty() ? QString() : QStringLiteral(" [") + Unit + u']');
}

QString TQClass_InputPropertyValue::GetDisplayNameWithoutUnit() const {
    return FPropertyDefinitions ? FPropertyDefinitions->Description() : QString();
}

// The unit is looked up by GUID on each call and not cached, so the result follows a change of the
// GUID at once. It is null when no GUID is set.
TQClass_Ostrel_Unit* TQClass_InputPropertyValue::GetCurrentOstrelUnit() const {
    return OstrelUnitGUID().isEmpty() ? nullptr : GlobalOstrelUnit(OstrelUnitGUID());
}

// The looked-up unit has priority; the unit text of the numeric definition is used only when no
// unit object is found. Values that are not numeric then have no unit.
QString TQClass_InputPropertyValue::GetCurrentUnitAbbreviation() const {
    if (const TQClass_Ostrel_Unit* Unit = GetCurrentOstrelUnit()) return Unit->ShortName();
    return IsNumeric() ? FPropertyDefinitions->NumericDefinitions()->PropertyUnit() : QString();
}

QString TQClass_InputPropertyValue::GetCurrentUnitAbbreviationInBrackets() const {
    return u'[' + GetCurrentUnitAbbreviation() + u']';
}

bool TQClass_InputPropertyValue::HasVisibleReference() const {
    return Visible && FPropertyDefinitions;
}

bool TQClass_InputPropertyValue::HasUseFullDependencies() const {
    const TQ_Quarvo* Dependencies = FPropertyDefinitions ? FPropertyDefinitions->Dependencies() : nullptr;
    return HasVisibleReference() && Dependencies && Dependencies->Count() > 0;
}

// The automatic flag counts only if CurrentAutomaticType is prautot_all; with prautot_mixed the
// entered value still matters and the result is false.
bool TQClass_InputPropertyValue::HasNoValueAutoAllVariation() const {
    return VariationType() == ipnt_novalue || VariationType() == ipnt_auto ||
           (AutomaticValue() && CurrentAutomaticType == TPropAutomaticType::prautot_all);
}

// Gives how many values this parameter contributes, and at least 1 on every path. A value that
// names a profile, a profile itself and the members of a parameter group count as 1; a group is
// therefore counted through its leader alone, and its members do not multiply the number.
int TQClass_InputPropertyValue::VariationCount() const {
    if (!FPropertyDefinitions || FPropertyDefinitions->ProfileInput()) return 1;
    if (IsProfileValue() || IsParameterGroupValue()) return 1;
    if (IsText()) return VariationType() == ipnt_list ? std::max(1, InputValueListCount()) : 1;
    if (!IsNumeric() || FPropertyDefinitions->NumericDefinitions()->DoNotCountVariations()) return 1;
    if (VariationType() == ipnt_list) return std::max(1, InputValueListCount());
    if (VariationType() != ipnt_increment) return 1;
    const double Start = IncrementStart(), End = IncrementEnd(), Step = Increment();
    // Written with negated comparisons so that a bound or step that is not a number also ends here
    // with 1, like a zero or negative step.
    if (!(Step > 0) || !(Start < End)) return 1;
    int Count = 0;
    // Both ends are included: 0 to 1 in steps of 0.25 visits 0, 0.25, 0.5, 0.75 and 1 and gives 5.
    // If the step does not meet the end, the last value is the one below it: 0 to 1 in steps of
    // 0.4 gives 3. MaxRangeVariationCount caps the count and with it the loop.
    for (double X = Start; X <= End && Count < MaxRangeVariationCount;) {
        ++Count;
        const double Next = X + Step;
        if (!(Next > X)) break; // the step no longer moves the running value
        X = Next;
    }
    return Count;
}

// The field name is "%", the prefix and the macro name: prefix "A" and macro "B" give "%AB". A
// hidden or unbound value clears AFldName, so no earlier name is left in it.
bool TQClass_InputPropertyValue::CanAddToStructure(const QString& AFldNamePrefix, QString& AFldName) const {
    if (!HasVisibleReference()) {
        AFldName.clear();
        return false;
    }
    AFldName = u'%' + AFldNamePrefix + FPropertyDefinitions->MacroName();
    return true;
}

// ---- unit-dependent settings

const TQClass_InputPropertyNumeric* TQClass_InputPropertyValue::UnitNumeric() const {
    // Null when unbound or when the definitions have no numeric part for this unit; callers have
    // to test the result.
    return FPropertyDefinitions ? FPropertyDefinitions->OstrelNumericDef(OstrelUnitGUID()) : nullptr;
}

// Each getter reads one setting of the current unit's numeric definition and falls back to the
// type's zero value: 0, false or an empty string. Without a definition the range flags are
// therefore false, and OutsideValidRange and OutsideWarningRange reject nothing.
#define QUARVO_UNIT_SETTING(Type, Name, Read)                                                                          \
    Type TQClass_InputPropertyValue::Name() const {                                                                    \
        const TQClass_InputPropertyNumeric* Numeric = UnitNumeric();                                                   \
        return Numeric ? Type(Numeric->Read()) : Type{};                                                               \
    }
QUARVO_UNIT_SETTING(double, UnitDependedDefaultValue, DefaultValue)
QUARVO_UNIT_SETTING(int, UnitDependedDecimals, Decimals)
QUARVO_UNIT_SETTING(double, UnitDependedSpinIncrement, SpinIncrement)
QUARVO_UNIT_SETTING(double, UnitDependedMinValue, MinValue)
QUARVO_UNIT_SETTING(double, UnitDependedMaxValue, MaxValue)
QUARVO_UNIT_SETTING(bool, UnitDependedMinValueExclude, MinValueExclude)
QUARVO_UNIT_SETTING(bool, UnitDependedMaxValueExclude, MaxValueExclude)
QUARVO_UNIT_SETTING(double, UnitDependedMinValueWarning, MinValueWarning)
QUARVO_UNIT_SETTING(double, UnitDependedMaxValueWarning, MaxValueWarning)
QUARVO_UNIT_SETTING(bool, UnitDependedMinValueWarningExclude, MinValueWarningExclude)
QUARVO_UNIT_SETTING(bool, UnitDependedMaxValueWarningExclude, MaxValueWarningExclude)
QUARVO_UNIT_SETTING(bool, UnitDependedHasWarningRange, HasWarningRange)
QUARVO_UNIT_SETTING(bool, UnitDependedHasErrorRange, HasErrorRange)
QUARVO_UNIT_SETTING(QString, UnitDependedDefaultValueList, DefaultValueList)
#undef QUARVO_UNIT_SETTING

// ---- numeric lists

int TQClass_InputPropertyValue::GetNumericValueList(TStringList& AList) const {
    // Entries are appended as text and are not checked to be numbers. AList is not cleared first,
    // so the result is the number added here, not the size of the list.
    const QStringList Entries = ListEntries(InputValueList());
    for (const QString& Entry : Entries) AList.Add(Entry);
    return int(Entries.size());
}

int TQClass_InputPropertyValue::GetNumericValueListCount() const {
    return InputValueListCount();
}

// Entries that are no numbers are left out, so the collection can be shorter than
// InputValueListCount. The caller owns it.
std::unique_ptr<TQuarvoRealCollection> TQClass_InputPropertyValue::GetSortedNumericValueList() const {
    auto Sorted = std::make_unique<TQuarvoRealCollection>(false);
    for (const QString& Entry : ListEntries(InputValueList()))
        if (const double Value = TextToFloatOrNaN(Entry); !std::isnan(Value)) Sorted->Add(Value);
    Sorted->Sort();
    return Sorted;
}

// Compares by number and position: "1.0,2" equals "1,2", but "2,1" does not.
bool TQClass_InputPropertyValue::SameNumericValueList(const QString& AList1, const QString& AList2) {
    const QStringList A = ListEntries(AList1), B = ListEntries(AList2);
    if (A.size() != B.size()) return false;
    for (qsizetype i = 0; i < A.size(); ++i)
        if (!SameNumber(TextToFloatOrNaN(A[i]), TextToFloatOrNaN(B[i]))) return false;
    return true;
}

// An entry that is no number stays as it was typed instead of being dropped, so the number of
// entries and their positions do not change.
QString TQClass_InputPropertyValue::RoundNumericValueList(const QString& AList) const {
    QStringList Rounded;
    const int Decimals = UnitDependedDecimals();
    for (const QString& Entry : ListEntries(AList)) {
        const double Value = TextToFloatOrNaN(Entry);
        Rounded << (std::isnan(Value) ? Entry : FloatToStrFixedPoint(Value, Decimals));
    }
    return Rounded.join(u',');
}

// With UseMinMaxAutoCorrect set, no value counts as outside here. Otherwise, where an error range
// exists, a value that is no number is outside as well.
bool TQClass_InputPropertyValue::OutsideValidRange(double AValue) const {
    return !UseMinMaxAutoCorrect && UnitDependedHasErrorRange() &&
           !InsideRange(AValue, UnitDependedMinValue(), UnitDependedMinValueExclude(), UnitDependedMaxValue(),
                        UnitDependedMaxValueExclude());
}

bool TQClass_InputPropertyValue::OutsideWarningRange(double AValue) const {
    return UnitDependedHasWarningRange() &&
           !InsideRange(AValue, UnitDependedMinValueWarning(), UnitDependedMinValueWarningExclude(),
                        UnitDependedMaxValueWarning(), UnitDependedMaxValueWarningExclude());
}

// Returns 0 for a good list, 1 for an empty one or an entry that is no number, 2 for an entry
// outside the valid range and 3 for one outside the warning range only. Codes 1 and 2 end the
// loop, while 3 is only remembered, so a later error outranks it. With a valid range of 0 to 10
// and a warning range of 2 to 8, "9,5" gives 3 and "9,11" gives 2.
quint8 TQClass_InputPropertyValue::NumericValueListOK() const {
    const QStringList Entries = ListEntries(InputValueList());
    if (Entries.isEmpty()) return 1;
    quint8 Result = 0;
    for (const QString& Entry : Entries) {
        const double Value = TextToFloatOrNaN(Entry);
        if (std::isnan(Value)) return 1;
        if (FPropertyDefinitions && OutsideValidRange(Value)) return 2;
        if (FPropertyDefinitions && OutsideWarningRange(Value)) Result = 3;
    }
    return Result;
}

// RValue is 0 whenever the result is false. Pick-up, statistic and text kinds have no bounds.
bool TQClass_InputPropertyValue::GetBoundRealValue(bool AMax, double& RValue) const {
    RValue = 0;
    switch (PropertyValueInputType()) {
    case ipft_numericValue:
        RValue = RealValue();
        return true;
    case ipft_numericList: {
        const auto Sorted = GetSortedNumericValueList();
        // Sorted has already lost the entries that are no numbers, so the list check is needed to
        // refuse such a list as a whole. For "5,1,3" the bounds are 1 and 5.
        if (NumericValueListOK() != 0 || Sorted->Count() == 0) return false;
        RValue = Sorted->At(AMax ? Sorted->Count() - 1 : 0);
        return true;
    }
    case ipft_numericIncrement:
        RValue = AMax ? IncrementEnd() : IncrementStart();
        return true;
    default:
        return false;
    }
}

bool TQClass_InputPropertyValue::GetMinRealValue(double& RMinValue) const {
    return GetBoundRealValue(false, RMinValue);
}

bool TQClass_InputPropertyValue::GetMaxRealValue(double& RMaxValue) const {
    return GetBoundRealValue(true, RMaxValue);
}

// ---- text lists

QString TQClass_InputPropertyValue::GetCodesForStringValueList() const {
    // Past this line the definition has to be a text one, since StringDefinitions is used
    // directly. Each entry gives one code in the same order.
    if (!FPropertyDefinitions) return InputValueList();
    const TQClass_Dictionary* Dictionary = FPropertyDefinitions->StringDefinitions()->Dictionary();
    QStringList Codes;
    for (const QString& Entry : ListEntries(InputValueList()))
        Codes << (Dictionary ? Dictionary->SEARCH_CodeStringByDefaultLong(Entry, true) : QString());
    return Codes.join(u',');
}

// Returns 0 for a good list, 1 for an empty one and 2 when an entry is not among the choices. The
// choices come from GetPossiblePickupItems, so a handler set there also decides what is valid
// here. The match is exact, including case.
quint8 TQClass_InputPropertyValue::StringValueListOK() const {
    const QStringList Entries = ListEntries(InputValueList());
    if (Entries.isEmpty()) return 1;
    auto Possible = CreateRoot<TQClass_QuarvoCollection>();
    GetPossiblePickupItems(Possible.get(), ipnt_list);
    QStringList Names;
    for (int i = 0; i < Possible->Count(); ++i)
        if (const auto* Item = dynamic_cast<const TQ_Quarvo*>(Possible->At(i))) Names << Item->GetUserClassName();
    for (const QString& Entry : Entries)
        if (!Names.contains(Entry, Qt::CaseSensitive)) return 2;
    return 0;
}

// ---- ranges

void TQClass_InputPropertyValue::AdjustParameterIncrement(int AValueCount) {
    // Spreads AValueCount values evenly over the existing range, both ends included: 0 to 10 with
    // 5 values gives a step of 10 / 4 = 2.5. Fewer than two values have no distance between them,
    // so the step is 0.
    SetIncrement(AValueCount >= 2 ? (IncrementEnd() - IncrementStart()) / (AValueCount - 1) : 0.0);
}

void TQClass_InputPropertyValue::AdjustParameterIncrementEnd(int AValueCount) {
    // The counterpart that keeps start and step and moves the end: start 0, step 2.5 and 5 values
    // give 0 + 2.5 * 4 = 10. Fewer than two values make the end equal to the start.
    SetIncrementEnd(AValueCount >= 2 ? IncrementStart() + Increment() * (AValueCount - 1) : IncrementStart());
}

// ---- pick-up items

void TQClass_InputPropertyValue::GetPossiblePickupItems(TQ_Quarvo* AItems,
                                                        TInputPropertyVariationType AVariationType) const {
    if (!AItems) return;
    // A handler replaces the built-in choices completely and works even for an unbound value. The
    // variation type is used only by the handler; the built-in choices are the same for every
    // kind.
    if (OnGetPossiblePickupItems) {
        OnGetPossiblePickupItems(AItems, AVariationType);
        return;
    }
    if (!FPropertyDefinitions) return;
    TStringList Choices;
    if (IsNumeric()) {
        if (const TQClass_InputPropertyNumeric* Numeric = UnitNumeric()) Numeric->HasEnumerations(&Choices);
    } else if (IsText()) {
        const TQClass_InputPropertyString* Text = FPropertyDefinitions->StringDefinitions();
        // Dictionary choices are offered as long texts, so those are what is stored for such a
        // parameter. OstrelXML translates them to codes when writing.
        if (Text->PropertyType() == TInpPropTp::tipt_Dict) {
            if (const TQClass_Dictionary* Dictionary = Text->Dictionary())
                Dictionary->GetDefaultLongs(Choices, {TDictionaryBuildListOption::dicblo_DefineListLanguage}, nullptr,
                                            TResourceLanguage::gstr_automatic);
        } else {
            Text->HasEnumerations(&Choices);
        }
    }
    FillStrings(AItems, Choices);
}

void TQClass_InputPropertyValue::GetDefaultPickupItems(TQ_Quarvo* AItems) const {
    if (!AItems) return;
    if (OnGetDefaultPickupItems) {
        OnGetDefaultPickupItems(AItems);
        return;
    }
    // Without a handler only text parameters have a default item. The default text is added whole,
    // as one item, and is not split at commas.
    if (!IsText() || FPropertyDefinitions->StringDefinitions()->DefaultValue().isEmpty()) return;
    TStringList Default;
    Default.Add(FPropertyDefinitions->StringDefinitions()->DefaultValue());
    FillStrings(AItems, Default);
}

void TQClass_InputPropertyValue::GetCurrentPickupItems(TQ_Quarvo* AItems) const {
    if (!AItems) return;
    if (OnGetCurrentPickupItems) {
        OnGetCurrentPickupItems(AItems);
        return;
    }
    TStringList Current;
    for (const QString& Entry : ListEntries(InputValueList())) Current.Add(Entry);
    FillStrings(AItems, Current);
}

void TQClass_InputPropertyValue::SetCurrentPickupItems(TQ_Quarvo* AItems) {
    // Unlike the handlers of the getters, this one does not replace the built-in work: the list is
    // stored afterwards in either case. A null AItems stores an empty list.
    if (OnSetCurrentPickupItems) OnSetCurrentPickupItems(AItems);
    QStringList Names;
    if (AItems)
        for (int i = 0; i < AItems->Count(); ++i)
            if (const auto* Item = dynamic_cast<const TQ_Quarvo*>(AItems->At(i))) Names << Item->GetUserClassName();
    SetInputValueList(Names.join(u','));
}

void TQClass_InputPropertyValue::SelectAllOrDefaultPickupItems(bool ADefaultItems) {
    auto Items = CreateRoot<TQClass_QuarvoCollection>();
    if (ADefaultItems)
        GetDefaultPickupItems(Items.get());
    else
        GetPossiblePickupItems(Items.get(), ipnt_listAllButton);
    SetCurrentPickupItems(Items.get());
}

// ---- validation

QString TQClass_InputPropertyValue::NamedMessage(quint16 ATextIdent) const {
    return GetDisplayName() + QStringLiteral(":\r\n\r\n") + GetText(ATextIdent);
}

QString TQClass_InputPropertyValue::RangeMessage(bool AWarning) const {
    const int Decimals = UnitDependedDecimals();
    const double Min = AWarning ? UnitDependedMinValueWarning() : UnitDependedMinValue();
    const double Max = AWarning ? UnitDependedMaxValueWarning() : UnitDependedMaxValue();
    const bool MinExclude = AWarning ? UnitDependedMinValueWarningExclude() : UnitDependedMinValueExclude();
    const bool MaxExclude = AWarning ? UnitDependedMaxValueWarningExclude() : UnitDependedMaxValueExclude();
    // An exclusive bound is marked in front of its number. For 0 exclusive to 10 inclusive with
    // one decimal and a decimal point, the parts are " >0.0 " and " 10.0".
    const QString Lower =
        u' ' + QString(MinExclude ? QStringLiteral(">") : QString()) + FloatToStrFixedLocal(Min, Decimals) + u' ';
    const QString Upper =
        u' ' + QString(MaxExclude ? QStringLiteral("<") : QString()) + FloatToStrFixedLocal(Max, Decimals);
    return GetTextFmt(AWarning ? 4221 : 4227, {GetDisplayName(), Lower, Upper});
}

// Compares this value with the one of the same GUID in the preceding set of the collection. If
// there is no such collection, no preceding set, no matching value or no number on either side,
// there is nothing to compare and the result is true. ValidInfo is written only on failure.
bool TQClass_InputPropertyValue::SeriesValueOK(TTQ_ValidInfo& ValidInfo) const {
    using enum TPropRefSeriesValueCheck;
    if (SeriesValueCheck == prrsvch_none) return true;
    const TQClass_InputPropertiesValues* Set = ValueSet();
    const auto* Sections =
        Set ? dynamic_cast<const TQClass_InputPropertiesValuesCollection*>(Set->ParentQuarvo) : nullptr;
    if (!Sections) return true;
    const int Position = Sections->IndexOf(Set);
    const TQClass_InputPropertiesValues* Previous = Position > 0 ? Sections->Values(Position - 1) : nullptr;
    const TQClass_InputPropertyValue* Other = Previous ? Previous->GetPropertyValueByGUID(PropertyGUID()) : nullptr;
    if (!Other) return true;
    const double C = RealValue(), P = Other->RealValue();
    if (std::isnan(C) || std::isnan(P)) return true;
    quint16 Failed = 0;
    switch (SeriesValueCheck) {
    // Each case names the condition that breaks the rule. With 2 in the preceding set and 2 here,
    // prrsvch_increase fails and prrsvch_increase_equal passes.
    case prrsvch_increase:
        Failed = C <= P ? 4324 : 0;
        break;
    case prrsvch_decrease:
        Failed = C >= P ? 4325 : 0;
        break;
    case prrsvch_increase_equal:
        Failed = C < P ? 4328 : 0;
        break;
    case prrsvch_decrease_equal:
        Failed = C > P ? 4329 : 0;
        break;
    case prrsvch_none:
        break;
    }
    if (Failed == 0) return true;
    ValidInfo.ErrorMessage = NamedMessage(Failed);
    return false;
}

bool TQClass_InputPropertyValue::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    // These values are accepted without any test: read-only, unbound, hidden by a dependence, set
    // to no value or automatic, or lying inside a kernel configuration.
    if (!AllowEdit || !FPropertyDefinitions || EnclosingOstrelConfig(this) || DependenceUnvisible ||
        VariationType() == ipnt_novalue || VariationType() == ipnt_auto)
        return true;
    auto Invalid = [&ValidInfo](const QString& AMessage) {
        ValidInfo.ErrorMessage = AMessage;
        return false;
    };
    // A warning also returns false and differs from an error only by IsWarning. When the message
    // is to be shown, CheckWarning is switched off, so the next validation lets the same value
    // pass and the user is not stopped again.
    auto Warning = [this, &ValidInfo](const QString& AMessage) {
        ValidInfo.ErrorMessage = AMessage;
        ValidInfo.IsWarning = true;
        if (ValidInfo.WithShowMessage) CheckWarning = false;
        return false;
    };
    switch (PropertyValueInputType()) {
    case ipft_numericValue: {
        // Tested on ResultValue, so a default is enough for a number. The valid range comes before
        // the warning range, so a value outside both is reported as an error.
        if (ResultValue().isEmpty()) return Invalid(NamedMessage(4579));
        const double Value = RealValue();
        if (OutsideValidRange(Value)) return Invalid(RangeMessage(false));
        if (CheckWarning && OutsideWarningRange(Value)) return Warning(RangeMessage(true));
        break;
    }
    case ipft_numericList:
        switch (NumericValueListOK()) {
        case 1:
            return Invalid(NamedMessage(4226));
        case 2:
            return Invalid(RangeMessage(false));
        case 3:
            if (CheckWarning && UnitDependedHasWarningRange()) return Warning(RangeMessage(true));
            break;
        default:
            break;
        }
        break;
    case ipft_numericIncrement: {
        const double Start = IncrementStart(), End = IncrementEnd();
        // Bounds that are not numbers fail here too, because the comparison is negated. The step
        // test after it relies on a positive span: for 0 to 10 a step of 10 is accepted and one of
        // 11 is refused.
        if (!(Start < End)) return Invalid(NamedMessage(7326));
        if (Increment() == 0 || Increment() > End - Start) return Invalid(NamedMessage(4225));
        if (OutsideValidRange(Start) || OutsideValidRange(End)) return Invalid(RangeMessage(false));
        if (CheckWarning && (OutsideWarningRange(Start) || OutsideWarningRange(End)))
            return Warning(RangeMessage(true));
        break;
    }
    case ipft_stringFileName:
        // If property 3 of the file name definition is set, the value is accepted at once, even
        // when empty, and the series check is skipped. Otherwise a file name has to be non-empty
        // like the text kinds below.
        if (const TQClass_InputPropertyFileName* FileName = FPropertyDefinitions->FileNameDefinitions();
            FileName && FileName->GetPVBoolean(3))
            return true;
        [[fallthrough]];
    case ipft_stringValue:
    case ipft_stringPickup:
        // Tests the stored text itself and not ResultValue, so here a default counts only after
        // InitializeDefaultValue has stored it.
        if (InputValue().isEmpty()) return Invalid(NamedMessage(5908));
        break;
    case ipft_stringPickupList:
        switch (StringValueListOK()) {
        case 1:
            return Invalid(NamedMessage(5908));
        case 2:
            return Invalid(NamedMessage(1866));
        default:
            break;
        }
        break;
    default:
        break;
    }
    // Reached only when the tests above found neither an error nor a warning. Kinds without a
    // case, such as a statistic or a number picked from an enumeration, are checked by this alone.
    return SeriesValueOK(ValidInfo);
}

// ---- profiles and parameter groups

TQClass_InputPropertiesValues* TQClass_InputPropertyValue::ValueSet() const {
    return dynamic_cast<TQClass_InputPropertiesValues*>(ParentQuarvo);
}

// The link runs from the parameter with ProfileInput to the one that holds its profile, named by
// ProfileParam and searched in the same set. Null when this value has no such link or stands
// outside a set.
TQClass_InputPropertyValue* TQClass_InputPropertyValue::GetProfileValue() const {
    const TQClass_InputPropertiesValues* Set = ValueSet();
    if (!Set || !FPropertyDefinitions || !FPropertyDefinitions->ProfileInput()) return nullptr;
    const TQClass_InputPropertyNumeric* Numeric = FPropertyDefinitions->NumericDefinitions();
    return Numeric ? Set->GetPropertyValueByGUID(Numeric->ProfileParam()) : nullptr;
}

// The definitions hold no link back, so the whole set is searched for a value whose profile is
// this one.
bool TQClass_InputPropertyValue::IsProfileValue() const {
    const TQClass_InputPropertiesValues* Set = ValueSet();
    if (!Set) return false;
    for (int i = 0; i < Set->Count(); ++i)
        if (const TQClass_InputPropertyValue* Other = Set->Value(i); Other && Other->GetProfileValue() == this)
            return true;
    return false;
}

void TQClass_InputPropertyValue::GetProfileDepthValues(TStringList& AList) const {
    if (VariationType() == ipnt_list) {
        for (const QString& Entry : ListEntries(InputValueList())) AList.Add(Entry);
        return;
    }
    // Only lists and ranges supply depths; for the other kinds nothing is added.
    if (VariationType() != ipnt_increment) return;
    const double Start = IncrementStart(), End = IncrementEnd(), Step = Increment();
    if (!(Step > 0) || !(Start < End)) return;
    constexpr int MaxSums = 51;
    // Twelve significant digits hide the rounding noise of repeated addition: 0.1 added three
    // times is written as "0.3". The start plus at most 51 sums limits the result to 52 depths.
    AList.Add(QString::number(Start, 'g', 12));
    double X = Start;
    for (int i = 0; i < MaxSums; ++i) {
        X += Step;
        if (X > End) break;
        AList.Add(QString::number(X, 'g', 12));
    }
}

void TQClass_InputPropertyValue::BuildProfileInputTable(TQClass_Table* InputTable) const {
    if (!InputTable) return;
    // Cleared before the profile is looked up, so a value without one leaves an empty table and
    // not the rows of an earlier call.
    InputTable->ClearRecords();
    const TQClass_InputPropertyValue* Profile = GetProfileValue();
    if (!Profile) return;
    TStringList Depths;
    GetProfileDepthValues(Depths);
    const QStringList Values = ListEntries(Profile->InputValueList());
    // Depth i belongs to entry i of the profile's list, and i also advances past a depth that is
    // no number, which keeps the pairs intact. A missing or unreadable value shows as 0: depths
    // "0,1,2" with values "5,6" give the rows (0, 5), (1, 6) and (2, 0).
    for (int i = 0; i < Depths.Count(); ++i) {
        const double Depth = TextToFloatOrNaN(Depths[i]);
        if (std::isnan(Depth)) continue;
        TQClass_Record* Record = InputTable->AppendRecord();
        Record->SetValueReal(0, Depth);
        Record->SetValueReal(1, 0.0);
        if (i < Values.size())
            if (const double Value = TextToFloatOrNaN(Values[i]); !std::isnan(Value)) Record->SetValueReal(1, Value);
    }
}

// Appends to Items without clearing it, which lets callers put the leader in first. GUIDs without
// a value in this set are skipped.
void TQClass_InputPropertyValue::GetParameterGroupValues(std::vector<TQClass_InputPropertyValue*>& Items) const {
    const TQClass_InputPropertiesValues* Set = ValueSet();
    if (!Set || !FPropertyDefinitions || !FPropertyDefinitions->EditParameterGroup()) return;
    for (const QString& GUID : ListEntries(FPropertyDefinitions->ParameterGroupParams()))
        if (TQClass_InputPropertyValue* Member = Set->GetPropertyValueByGUID(GUID)) Items.push_back(Member);
}

bool TQClass_InputPropertyValue::IsParameterGroupValue() const {
    const TQClass_InputPropertiesValues* Set = ValueSet();
    if (!Set) return false;
    for (int i = 0; i < Set->Count(); ++i) {
        const TQClass_InputPropertyValue* Leader = Set->Value(i);
        // A value is not regarded as a member of its own group, so the leader stays countable in
        // VariationCount.
        if (!Leader || Leader == this) continue;
        std::vector<TQClass_InputPropertyValue*> Members;
        Leader->GetParameterGroupValues(Members);
        if (std::find(Members.begin(), Members.end(), this) != Members.end()) return true;
    }
    return false;
}

void TQClass_InputPropertyValue::AdjustParameterGroupValueCount(int NewCount) {
    std::vector<TQClass_InputPropertyValue*> Group{this};
    GetParameterGroupValues(Group);
    for (TQClass_InputPropertyValue* Item : Group) {
        // Brings the leader and all members to the same length by cutting at the end or filling
        // with "0": "1,2,3" becomes "1,2" for 2 and "1,2,3,0,0" for 5. A negative count gives an
        // empty list.
        QStringList Entries = ListEntries(Item->InputValueList()).mid(0, std::max(0, NewCount));
        while (Entries.size() < NewCount) Entries << QStringLiteral("0");
        Item->SetInputValueList(Entries.join(u','));
    }
}

// Field 0 holds the row label, field 1 the leader and the following fields the members in group
// order. The leader alone determines the number of rows. Building the table also changes the
// members, whose variation type is set to the leader's.
void TQClass_InputPropertyValue::BuildParameterGroupInputTable(TQClass_Table* InputTable) {
    if (!InputTable) return;
    InputTable->ClearRecords();
    const TInputPropertyVariationType Type = VariationType();
    const QStringList LeaderEntries = ListEntries(InputValueList());
    if (Type == ipnt_constant) {
        InputTable->AppendRecord()->SetValue(0, QStringLiteral("1"));
    } else if (Type == ipnt_list) {
        for (qsizetype i = 0; i < LeaderEntries.size(); ++i)
            InputTable->AppendRecord()->SetValue(0, QString::number(i + 1));
    } else if (Type == ipnt_increment) {
        for (const char* Label : {"Min", "Max", "Inc"}) InputTable->AppendRecord()->SetValue(0, QLatin1String(Label));
    }
    // the members take the leader's kind whatever it is; only the three kinds with rows fill fields
    std::vector<TQClass_InputPropertyValue*> Group{this};
    GetParameterGroupValues(Group);
    for (int j = 0; j < int(Group.size()); ++j) {
        TQClass_InputPropertyValue* Item = Group[j];
        if (j > 0) Item->SetVariationType(Type);
        const int Field = j + 1;
        // Kinds without rows, and an empty leader list, end here, after the member has taken over
        // the type.
        if (InputTable->RecordCount() == 0) {
            continue;
        } else if (Type == ipnt_constant) {
            const double Value = TextToFloatOrNaN(Item->InputValue());
            InputTable->GetRecord(0)->SetValueReal(Field, std::isnan(Value) ? 0.0 : Value);
        } else if (Type == ipnt_list) {
            const QStringList Entries = ListEntries(Item->InputValueList());
            // Runs over the leader's entries, not the member's: a shorter member list is filled
            // with 0 and surplus entries are not shown. With three leader entries, a member
            // holding "4,5" shows 4, 5 and 0.
            for (qsizetype i = 0; i < LeaderEntries.size(); ++i) {
                TQClass_Record* Record = InputTable->GetRecord(int(i));
                Record->SetValueReal(Field, 0.0);
                if (i < Entries.size())
                    if (const double Value = TextToFloatOrNaN(Entries[i]); !std::isnan(Value))
                        Record->SetValueReal(Field, Value);
            }
        } else {
            // Records 0, 1 and 2 have to stay in the order of the labels Min, Max and Inc appended
            // above.
            InputTable->GetRecord(0)->SetValueReal(Field, Item->IncrementStart());
            InputTable->GetRecord(1)->SetValueReal(Field, Item->IncrementEnd());
            InputTable->GetRecord(2)->SetValueReal(Field, Item->Increment());
        }
    }
}

void TQClass_InputPropertyValue::AdjustParameterGroupIncrement(int ValueCount) {
    std::vector<TQClass_InputPropertyValue*> Group{this};
    GetParameterGroupValues(Group);
    // The leader and every member get the same number of values but each its own step, computed
    // from its own range.
    for (TQClass_InputPropertyValue* Item : Group) Item->AdjustParameterIncrement(ValueCount);
}

// Hides the dependent values, which ClassIsValid then accepts unchecked. This value's own flag is
// not changed, and the flags are only set here; InitRuntime clears them.
void TQClass_InputPropertyValue::SetSubValuesDependenceUnvisible() {
    if (TQClass_InputPropertyValue* Profile = GetProfileValue()) Profile->DependenceUnvisible = true;
    std::vector<TQClass_InputPropertyValue*> Members;
    GetParameterGroupValues(Members);
    for (TQClass_InputPropertyValue* Member : Members) Member->DependenceUnvisible = true;
}

// ---- the kernel's "parameter" element

void TQClass_InputPropertyValue::OstrelXML(TXmlNode* ParentNode) const {
    // An unbound value writes no element, since its GUID, name and type come from the definitions.
    if (!ParentNode || !FPropertyDefinitions) return;
    TXmlNode* Node = ParentNode->AddChild(QStringLiteral("parameter"));
    auto Set = [Node](const char* AName, const QString& AValue) { Node->SetAttribute(QLatin1String(AName), AValue); };
    Set("guid", FPropertyDefinitions->PropertyGUID());
    Set("name", FPropertyDefinitions->XMLName());
    if (UseInAnalysisName()) Set("use-in-object-ids", QStringLiteral("yes"));
    Set("auto", AutomaticValue() ? QStringLiteral("true") : QStringLiteral("false"));
    const TInputPropertyVariationType Type = VariationType();
    switch (FPropertyDefinitions->PropertyType()) {
    case TInputPropertyType::iptp_numeric: {
        const int Decimals = UnitDependedDecimals();
        switch (Type) {
        case ipnt_constant:
            // Writes the stored text, not ResultValue, so the default appears only if
            // InitializeDefaultValue has put it there.
            Set("value", InputValue());
            break;
        case ipnt_list:
            // A list of fewer than two entries is no variation and is written as a plain value.
            // ContentFromXMLValue does the matching step by turning a single entry into a
            // constant.
            if (InputValueListCount() < 2) {
                Set("value", InputValueList());
            } else {
                Set("variation", QStringLiteral("values"));
                Set("values", InputValueList());
            }
            break;
        case ipnt_increment:
            Set("variation", QStringLiteral("range"));
            Set("min-value", FloatToStrFixedPoint(IncrementStart(), Decimals));
            Set("max-value", FloatToStrFixedPoint(IncrementEnd(), Decimals));
            Set("inc-value", FloatToStrFixedPoint(Increment(), Decimals));
            break;
        case ipnt_novalue:
            Set("variation", QStringLiteral("noValue"));
            break;
        case ipnt_auto:
            Set("variation", QStringLiteral("auto"));
            break;
        case ipnt_statistic:
        case ipnt_listAllButton:
            break;
        }
        Set("type", QStringLiteral("float"));
        Set("unit", GetCurrentUnitAbbreviation());
        break;
    }
    case TInputPropertyType::iptp_text: {
        const TQClass_InputPropertyString* Text = FPropertyDefinitions->StringDefinitions();
        // Dictionary parameters store the long text while the element carries the code, so
        // constants and lists are translated below. If the parameter has no dictionary object, the
        // value is written empty.
        const bool Dict = Text->PropertyType() == TInpPropTp::tipt_Dict;
        Set("type",
            Text->PropertyType() == TInpPropTp::tipt_Simple ? QStringLiteral("string") : QStringLiteral("enum"));
        switch (Type) {
        case ipnt_constant: {
            const TQClass_Dictionary* Dictionary = Dict ? Text->Dictionary() : nullptr;
            Set("value", !Dict        ? InputValue()
                         : Dictionary ? Dictionary->SEARCH_CodeStringByDefaultLong(InputValue(), true)
                                      : QString());
            break;
        }
        case ipnt_list: {
            const bool Several = InputValueListCount() >= 2;
            if (Several) Set("variation", QStringLiteral("values"));
            Set(Several ? "values" : "value", Dict ? GetCodesForStringValueList() : InputValueList());
            break;
        }
        case ipnt_novalue:
            Set("variation", QStringLiteral("noValue"));
            break;
        case ipnt_auto:
            Set("variation", QStringLiteral("auto"));
            break;
        default:
            break;
        }
        break;
    }
    case TInputPropertyType::iptp_filename:
        // An empty file name is written as the variation "noValue" and then carries no type or
        // value attribute.
        if (!InputValue().isEmpty()) {
            Set("type", QStringLiteral("string"));
            Set("value", InputValue());
        } else {
            Set("variation", QStringLiteral("noValue"));
        }
        break;
    case TInputPropertyType::iptp_date:
        break;
    }
}

void TQClass_InputPropertyValue::ContentFromXMLValue(const TQClass_QuarvoTreeNode* Node) {
    const TStringList* Attributes = Node ? Node->Attributes() : nullptr;
    // Without attributes the current value is kept.
    if (!Attributes || Attributes->Count() == 0) return;
    const QString Value = Attributes->Values(QStringLiteral("value"));
    const QString Values = Attributes->Values(QStringLiteral("values"));
    const QString Variation = Attributes->Values(QStringLiteral("variation"));
    auto Is = [&Variation](const char* AKind) {
        return Variation.compare(QLatin1String(AKind), Qt::CaseInsensitive) == 0;
    };
    // For "noValue" and "auto" only the kind changes. The stored value, list and range stay, so
    // they are there again when the kind is switched back. The names are compared without regard
    // to case.
    if (Is("noValue")) {
        SetVariationType(ipnt_novalue);
        return;
    }
    if (Is("auto")) {
        SetVariationType(ipnt_auto);
        return;
    }
    if (Is("values")) {
        const QString List = Values.isEmpty() ? Value : Values;
        SetInputValueList(List);
        // A list with one entry becomes a constant: values "3" gives the input value "3". The list
        // itself is stored as well.
        if (InputValueListCount() == 1) {
            SetInputValue(List);
            SetVariationType(ipnt_constant);
        } else {
            SetVariationType(ipnt_list);
        }
    } else if (Is("range")) {
        SetIncrementStart(TextToFloatOrNaN(Attributes->Values(QStringLiteral("min-value"))));
        SetIncrementEnd(TextToFloatOrNaN(Attributes->Values(QStringLiteral("max-value"))));
        SetIncrement(TextToFloatOrNaN(Attributes->Values(QStringLiteral("inc-value"))));
        SetVariationType(ipnt_increment);
    } else {
        SetInputValue(Value);
        SetVariationType(ipnt_constant);
        // If "value" is missing or empty, the text of "values" is taken, so an element that names
        // no variation still yields its content.
        if (InputValue().isEmpty()) SetInputValue(Values);
    }
    if (!IsText()) return;
    const TQClass_InputPropertyString* Text = FPropertyDefinitions->StringDefinitions();
    if (Text->PropertyType() != TInpPropTp::tipt_Dict) return;
    QString Long;
    // The imported text of a dictionary parameter is a code; it is replaced by the long text, the
    // form the pick-up items use and OstrelXML translates back. A code the dictionary does not
    // find stays as it is.
    if (const TQClass_Dictionary* Dictionary = Text->Dictionary();
        Dictionary && Dictionary->SEARCH_DefaultLong(InputValue(), Long, true))
        SetInputValue(Long);
}

} // namespace quarvo
