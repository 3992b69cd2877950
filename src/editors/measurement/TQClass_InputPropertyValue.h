// The value of one input parameter of an analysis where the user enters it (a ground unit, a ground mass, a
// foundation, a norm, an analysis execution, or a parameter list of another subsystem). A value names its
// definition by PropertyGUID and, once bound (AssignInputPropertyDefinitions), keeps a private copy of it from
// which it takes type, limits, decimals, defaults, choices and its kernel unit. It holds the entry in one variation
// kind: a single value, a list, a range, a statistic, no value or a value left to the kernel.
//
// Numbers are written with "." and read with "," or "."; a value that is no number reads as NaN. No operation
// raises: without a definition copy the reading operations give 0, false, NaN or an empty text, and the list tests
// report bad entries only through their results.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "editors/measurement/TQClass_InputPropertyRef.h"

#include <QString>

#include <functional>
#include <memory>

namespace quarvo {

class TQClass_InputPropertyNumeric;
class TQClass_Ostrel_Unit;
class TQClass_InputPropertiesValues;
class TQClass_QuarvoTreeNode;
class TXmlNode;
class TQClass_Table;
class TQuarvoRealCollection;
class TStringList;

enum class TPropertyValueInputType : quint8 {
    ipft_numericValue,
    ipft_numericList,
    ipft_numericIncrement,
    ipft_numericStatistic,
    ipft_numericPickup,
    ipft_numericPickupList,
    ipft_stringValue,
    ipft_stringPickup,
    ipft_stringPickupList,
    ipft_stringFileName
};

// Items are TQClass_String objects of a TQClass_QuarvoCollection.
using THandlePossiblePickupItemsEvent =
    std::function<void(TQ_Quarvo* Items, TInputPropertyVariationType VariationType)>;
using THandlePickupItemsEvent = std::function<void(TQ_Quarvo* Items)>;
using THandlePropertyValueChange = std::function<void(TQ_Quarvo* Sender, TQ_Quarvo* SelectedObject)>;

// Class 866: 1 PropertyGUID, 2 InputValue, 3 VariationType (ipnt_constant), 4 InputValueList, 5 IncrementStart, 6
// IncrementEnd, 7 Increment, 8 UseInAnalysisName, 9 OstrelUnitGUID, 10 AutomaticValue. Text 2230, image 110.
class TQClass_InputPropertyValue : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_InputPropertyValue, TQ_Quarvo)
public:
    ~TQClass_InputPropertyValue() override;
    void InitProperties() override;
    void InitRuntime() override;
    // Frees the definition copy.
    void DoneRuntime() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 110; }
    // InputPropertySortID.
    QVariant GetSortValue() const override;
    // The node of the enclosing value set too.
    void TreeViewUI_RefreshNodeName() override;
    // Never raises: the first failing test writes ErrorMessage (and IsWarning for a warning).
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    // ---- stored properties
    QString PropertyGUID() const { return GetPVString(1); }
    QString InputValue() const { return GetPVString(2); }
    void SetInputValue(const QString& Value) { SetPVString(2, Value); }
    TInputPropertyVariationType VariationType() const { return TInputPropertyVariationType(GetPVByte(3)); }
    void SetVariationType(TInputPropertyVariationType Value) { SetPVByte(3, quint8(Value)); }
    QString InputValueList() const { return GetPVString(4); }
    void SetInputValueList(const QString& Value) { SetPVString(4, Value); }
    double IncrementStart() const { return GetPVReal(5); }
    void SetIncrementStart(double Value) { SetPVReal(5, Value); }
    double IncrementEnd() const { return GetPVReal(6); }
    void SetIncrementEnd(double Value) { SetPVReal(6, Value); }
    double Increment() const { return GetPVReal(7); }
    void SetIncrement(double Value) { SetPVReal(7, Value); }
    bool UseInAnalysisName() const { return GetPVBoolean(8); }
    QString OstrelUnitGUID() const { return GetPVString(9); }
    void SetOstrelUnitGUID(const QString& Value) { SetPVString(9, Value); }
    bool AutomaticValue() const { return GetPVBoolean(10); }
    void SetAutomaticValue(bool Value) { SetPVBoolean(10, Value); }

    // ---- binding
    // The private copy (none before the first binding).
    TQClass_InputProperty* PropertyDefinitions() const { return FPropertyDefinitions.get(); }
    // Copies the definition into the private copy (made on the first call), takes its GUID, moves to the unit of
    // the kernel unit system when one is given, takes the default unit and the defaults, the definition's sort id,
    // and the current unit and decimals into the copy's field definition.
    void AssignInputPropertyDefinitions(const TQClass_InputProperty* AInputProperty, const QString& AUnitSystemGUID);
    // VariationType := the default variant of the definition's numeric or text settings; dates and file names keep
    // theirs.
    void AssignInputPropertyDefaultVariation(const TQClass_InputProperty* AInputProperty);
    // A numeric value without kernel unit takes the default settings' unit.
    void InitializeOstrelUnit();
    // An empty entry takes the default, an empty range the warning (else valid) range, an empty list the default
    // list (numeric) or the default text.
    void InitializeDefaultValue();
    // A variation kind the definition no longer allows becomes ipnt_constant; start, end and increment stay.
    void CheckAllowVariation();
    // The unit the definition uses in the kernel unit system; an unchanged default (value or list) moves to the new
    // unit's default, an entered value keeps its number.
    void SetupUnitSystem(const QString& AUnitSystemGUID);
    // A numeric value converted for display into a program unit system; the copy's field takes that system's unit
    // symbol and display format.
    void UNITS_GRAPHIC_UnitSystemConvert(const QString& AUnitSystem);

    // ---- reading
    TPropertyValueInputType PropertyValueInputType() const;
    QString ResultValue() const;
    double RealValue() const;
    void SetRealValue(double Value);
    QString DisplayValue() const;
    int InputValueListCount() const;
    QString FirstValueFromList() const;
    QString GetDisplayName() const;
    QString GetDisplayNameWithoutUnit() const;
    TQClass_Ostrel_Unit* GetCurrentOstrelUnit() const;
    QString GetCurrentUnitAbbreviation() const;
    QString GetCurrentUnitAbbreviationInBrackets() const;
    bool HasVisibleReference() const;
    bool HasUseFullDependencies() const;
    bool HasNoValueAutoAllVariation() const;
    // How many kernel runs the value asks for; a range counts at most 1,000,000 values and stops when its step no
    // longer changes the running value.
    int VariationCount() const;
    bool CanAddToStructure(const QString& AFldNamePrefix, QString& AFldName) const;

    // ---- the settings of the value's unit (0, false or empty without a copy)
    const TQClass_InputPropertyNumeric* UnitNumeric() const;
    double UnitDependedDefaultValue() const;
    int UnitDependedDecimals() const;
    double UnitDependedSpinIncrement() const;
    double UnitDependedMinValue() const;
    double UnitDependedMaxValue() const;
    bool UnitDependedMinValueExclude() const;
    bool UnitDependedMaxValueExclude() const;
    double UnitDependedMinValueWarning() const;
    double UnitDependedMaxValueWarning() const;
    bool UnitDependedMinValueWarningExclude() const;
    bool UnitDependedMaxValueWarningExclude() const;
    bool UnitDependedHasWarningRange() const;
    bool UnitDependedHasErrorRange() const;
    QString UnitDependedDefaultValueList() const;

    // ---- numeric lists
    int GetNumericValueList(TStringList& AList) const;
    int GetNumericValueListCount() const;
    // The distinct entries that read as numbers, ascending.
    std::unique_ptr<TQuarvoRealCollection> GetSortedNumericValueList() const;
    static bool SameNumericValueList(const QString& AList1, const QString& AList2);
    QString RoundNumericValueList(const QString& AList) const;
    // 0 usable, 1 empty or an entry no number, 2 an entry outside the valid range, 3 outside the warning range.
    quint8 NumericValueListOK() const;
    bool GetMinRealValue(double& RMinValue) const;
    bool GetMaxRealValue(double& RMaxValue) const;
    // Whether the number lies outside the valid range or outside the warning range of the value's unit.
    bool OutsideValidRange(double AValue) const;
    bool OutsideWarningRange(double AValue) const;

    // ---- text lists
    QString GetCodesForStringValueList() const;
    // 0 every entry is a possible pick-up item, 1 the list is empty, 2 an entry is not.
    quint8 StringValueListOK() const;

    // ---- ranges
    void AdjustParameterIncrement(int AValueCount);
    void AdjustParameterIncrementEnd(int AValueCount);

    // ---- profiles and parameter groups (within the enclosing value set)
    TQClass_InputPropertiesValues* ValueSet() const;
    TQClass_InputPropertyValue* GetProfileValue() const;
    bool IsProfileValue() const;
    // Appends the depths: list entries, or a range's start and at most 51 sums, "." and 12 significant digits.
    void GetProfileDepthValues(TStringList& AList) const;
    // Field 0 the depth, field 1 the profile value's entry at the same position or 0.
    void BuildProfileInputTable(TQClass_Table* InputTable) const;
    // The set's values listed in ParameterGroupParams, in that order (not owned by Items).
    void GetParameterGroupValues(std::vector<TQClass_InputPropertyValue*>& Items) const;
    bool IsParameterGroupValue() const;
    void AdjustParameterGroupValueCount(int NewCount);
    // Row labels in field 0, the leader and its members in fields 1, 2, ...; the members take the leader's kind.
    void BuildParameterGroupInputTable(TQClass_Table* InputTable);
    void AdjustParameterGroupIncrement(int ValueCount);
    void SetSubValuesDependenceUnvisible();

    // ---- the kernel's "parameter" element
    // Appends the element with its attributes in the kernel's order; nothing without a definition copy.
    void OstrelXML(TXmlNode* ParentNode) const;
    // Takes the entry back from a parsed element (its name=value lines); an element without attributes changes
    // nothing. Dictionary codes become their long texts.
    void ContentFromXMLValue(const TQClass_QuarvoTreeNode* Node);

    // ---- pick-up items (TQClass_String items of a TQClass_QuarvoCollection)
    void GetPossiblePickupItems(TQ_Quarvo* AItems, TInputPropertyVariationType AVariationType) const;
    void GetDefaultPickupItems(TQ_Quarvo* AItems) const;
    void GetCurrentPickupItems(TQ_Quarvo* AItems) const;
    void SetCurrentPickupItems(TQ_Quarvo* AItems);
    // The default items (ADefaultItems) or all possible ones, stored with SetCurrentPickupItems.
    void SelectAllOrDefaultPickupItems(bool ADefaultItems);

    // ---- run-time state
    bool Visible = true;
    bool CheckWarning = false;
    bool ShowVariations = true;
    bool ShowUseInAnalysisName = true;
    bool AllowEdit = true;
    bool UseMinMaxAutoCorrect = false;
    bool DependenceUnvisible = false;
    TPropRefSeriesValueCheck SeriesValueCheck = TPropRefSeriesValueCheck::prrsvch_none;
    TPropAutomaticType CurrentAutomaticType = TPropAutomaticType::prautot_without;
    bool ShowAutomaticType = false;
    qint32 InputPropertySortID = 0;
    THandlePossiblePickupItemsEvent OnGetPossiblePickupItems;
    THandlePickupItemsEvent OnGetDefaultPickupItems;
    THandlePickupItemsEvent OnGetCurrentPickupItems;
    THandlePickupItemsEvent OnSetCurrentPickupItems;
    THandlePropertyValueChange OnPropertyValueChange;

private:
    bool IsNumeric() const;
    // The smallest (or, with AMax, the largest) value the entry yields.
    bool GetBoundRealValue(bool AMax, double& RValue) const;
    bool IsText() const;
    // The validity message: display name, ":", two line breaks and the text.
    QString NamedMessage(quint16 ATextIdent) const;
    // Text 4227 (valid range) or 4221 (warning range) with the bounds of the value's unit.
    QString RangeMessage(bool AWarning) const;
    bool SeriesValueOK(TTQ_ValidInfo& ValidInfo) const;

    std::unique_ptr<TQClass_InputProperty> FPropertyDefinitions;
};

// The largest number of values a range counts.
inline constexpr int MaxRangeVariationCount = 1000000;

} // namespace quarvo
