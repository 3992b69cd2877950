// Calculated-field formulas: a formula in the macro language that fills a destination field of a record, under an
// optional condition. The formulas are owned by measurement data types, table structures, code-scanner settings and
// report definitions; the macro language runs them record by record (resolving their macros, then calculating with
// the formula parser) and sets the run-time state kept here, which the editors show.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"
#include "tables/TQClass_FieldDef.h"

#include <QString>
#include <memory>

namespace quarvo {

class TQClass_QuarvoTree;
class TStringList;
class TTQ_ValidInfo;

// An additional action of a formula.
enum class TCalcFormulaAction : quint8 { tcfa_Nothing, tcfa_CopyRecord };

// The value a sum formula gives when all its parameters lie below their detection limits: the greatest below-limit
// value, the smallest, "0", or DetectionLimitValue.
enum class TCalcFormulaDTL : quint8 { tcfdtl_max, tcfdtl_min, tcfdtl_zero, tcfdtl_value };

enum class TFormulaConditionState : quint8 {
    tfcnds_WithoutCondition,
    tfcnds_ConditionTrue,
    tfcnds_ConditionFalse,
    tfcnds_ConditionNotChanged,
};

enum class TFormulaCalculationState : quint8 {
    tfcalcs_Unknown,
    tfcalcs_NotCalculatedOnlyComplete,
    tfcalcs_NotCalculatedNoRecordValues,
    tfcalcs_NotCalculatedConditionFalse,
    tfcalcs_NotCalculatedConditionNotChanged,
    tfcalcs_CalculatedStarted,
    tfcalcs_Calculated,
    tfcalcs_CalculatedError,
    tfcalcs_CalculatedNoOverwrite,
    tfcalcs_CalculatedNotLastValid,
};

// One formula (class 822): 1 Name, 2 Formula, 3 Condition, 4 Options (32-bit option bits), 5 Destination (the
// destination field's name), 6 ProvideText (byte; the formula yields a text), 7 ExecOnCondResChange (byte; run only
// when the condition's result changed), 8 DestinationDataType, 9 Action (16-bit, tcfa_Nothing), 10 EventField (the
// field whose change triggers the formula), 11 DetectionLimitValue, 12 Comment. All texts empty, all flags false.
//
// Bits of Options, each read and set alone by the flag of its name: 2 Active, 3 Overwrite, 4 OnlyComplete,
// 6 ExecuteOnDuplicate, 8 LastValid, 10 FPSUnits (the older unit variant; read only), 12 ExecuteOnDestReadOnly,
// 14 ObjectChangeOnly, 15 ObjectTranslateMacro, 16 ObjectEditOnly, 17 ObjectCreateOnly; bits 7, 11 and 13 hold the
// detection-limit rule (DTLType).
class TQClass_CalcFormula : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_CalcFormula, TQ_Quarvo)
public:
    void InitProperties() override;
    // Creates the empty destination field definition.
    void InitRuntime() override;
    // Copies DestinationFieldIndex, the destination field's content, CalculationResult, CalculationError,
    // CalculationState and ConditionState.
    void AssignRuntime(TQ_Quarvo* Source) override;
    // Name; text 6948 "Formula" when empty.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 382; }
    // 10863 below a table structure (class 330), else 8072.
    int GetHelpClassID(TQ_Quarvo* ReferenzType) const override;
    // "Name", "Formula", "Condition", "Options", "Destination", "ProvideText", "ExecOnCondResChange",
    // "DestinationDataType", "Action", "EventField", "DetectionLimitValue", "Comment".
    void GetJSONExportPropertyNames(TStringList& AList) const override;
    // Empty name 7042, a name a sibling carries too 1644.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;
    // See RuleBuildParameterTree.
    bool BuildParameterTree(TQ_Quarvo* PropQuarvo, int PropID, TQClass_QuarvoTree* Tree, QString& InfoHint) override;
    // The name; always true.
    bool CollectionCompareItemID(QString& ID) const override;
    // Marks the formula ForExport and allows the export.
    bool ExportQuarvoClass() override;

    QString Name() const { return GetPVString(1); }
    void SetName(const QString& Value) { SetPVString(1, Value); }
    QString Formula() const { return GetPVString(2); }
    void SetFormula(const QString& Value) { SetPVString(2, Value); }
    QString Condition() const { return GetPVString(3); }
    void SetCondition(const QString& Value) { SetPVString(3, Value); }
    qint32 Options() const { return GetPVInt32(4); }
    void SetOptions(qint32 Value) { SetPVInt32(4, Value); }
    QString Destination() const { return GetPVString(5); }
    void SetDestination(const QString& Value) { SetPVString(5, Value); }
    bool ProvideText() const { return GetPVBoolean(6); }
    void SetProvideText(bool Value) { SetPVBoolean(6, Value); }
    bool ExecOnCondResChange() const { return GetPVBoolean(7); }
    void SetExecOnCondResChange(bool Value) { SetPVBoolean(7, Value); }
    QString DestinationDataType() const { return GetPVString(8); }
    void SetDestinationDataType(const QString& Value) { SetPVString(8, Value); }
    TCalcFormulaAction Action() const { return static_cast<TCalcFormulaAction>(GetPVInt16(9)); }
    void SetAction(TCalcFormulaAction Value) { SetPVInt16(9, qint16(Value)); }
    QString EventField() const { return GetPVString(10); }
    void SetEventField(const QString& Value) { SetPVString(10, Value); }
    QString DetectionLimitValue() const { return GetPVString(11); }
    void SetDetectionLimitValue(const QString& Value) { SetPVString(11, Value); }
    QString Comment() const { return GetPVString(12); }
    void SetComment(const QString& Value) { SetPVString(12, Value); }

    bool Active() const { return GetItemOption(4, 2); }
    void SetActive(bool Value) { SetItemOption(4, 2, Value); }
    bool Overwrite() const { return GetItemOption(4, 3); }
    void SetOverwrite(bool Value) { SetItemOption(4, 3, Value); }
    bool OnlyComplete() const { return GetItemOption(4, 4); }
    void SetOnlyComplete(bool Value) { SetItemOption(4, 4, Value); }
    bool ExecuteOnDuplicate() const { return GetItemOption(4, 6); }
    void SetExecuteOnDuplicate(bool Value) { SetItemOption(4, 6, Value); }
    bool LastValid() const { return GetItemOption(4, 8); }
    void SetLastValid(bool Value) { SetItemOption(4, 8, Value); }
    bool FPSUnits() const { return GetItemOption(4, 10); }
    bool ExecuteOnDestReadOnly() const { return GetItemOption(4, 12); }
    void SetExecuteOnDestReadOnly(bool Value) { SetItemOption(4, 12, Value); }
    bool ObjectChangeOnly() const { return GetItemOption(4, 14); }
    void SetObjectChangeOnly(bool Value) { SetItemOption(4, 14, Value); }
    bool ObjectTranslateMacro() const { return GetItemOption(4, 15); }
    void SetObjectTranslateMacro(bool Value) { SetItemOption(4, 15, Value); }
    bool ObjectEditOnly() const { return GetItemOption(4, 16); }
    void SetObjectEditOnly(bool Value) { SetItemOption(4, 16, Value); }
    bool ObjectCreateOnly() const { return GetItemOption(4, 17); }
    void SetObjectCreateOnly(bool Value) { SetItemOption(4, 17, Value); }

    // tcfdtl_zero with bit 7, else tcfdtl_min with bit 11, else tcfdtl_value with bit 13, else tcfdtl_max. Writing
    // clears the three bits and sets the one of the rule (none for tcfdtl_max).
    TCalcFormulaDTL DTLType() const;
    void SetDTLType(TCalcFormulaDTL Value);

    // Run-time state, set by the evaluator and shown by the editors.
    bool ForExport() const { return FForExport; }
    void SetForExport(bool Value) { FForExport = Value; }
    // The definition of the destination field (owned).
    TQClass_FieldDef* DestinationField() const { return FDestinationField.get(); }
    int DestinationFieldIndex() const { return FDestinationFieldIndex; }
    void SetDestinationFieldIndex(int Value) { FDestinationFieldIndex = Value; }
    QString CalculationResult() const { return FCalculationResult; }
    void SetCalculationResult(const QString& Value) { FCalculationResult = Value; }
    QString CalculationError() const { return FCalculationError; }
    void SetCalculationError(const QString& Value) { FCalculationError = Value; }
    TFormulaCalculationState CalculationState() const { return FCalculationState; }
    void SetCalculationState(TFormulaCalculationState Value) { FCalculationState = Value; }
    TFormulaConditionState ConditionState() const { return FConditionState; }
    void SetConditionState(TFormulaConditionState Value) { FConditionState = Value; }
    // The editor's tree node of the formula (not owned).
    void* TreeNode() const { return FTreeNode; }
    void SetTreeNode(void* Value) { FTreeNode = Value; }

    // Formula, with "§T>" in front when ProvideText is set (a text result for the macro language).
    QString MacroForParser() const;
    // Formula holds "+" and none of "-", "*" and "/".
    bool IsSumFormula() const;
    // For an Action other than tcfa_Nothing its number, "|" and DestinationDataType; else empty.
    QString ActionIdent() const;
    // CalculationResult as the user sees it: a non-empty result of a floating-point destination field converted
    // into its display unit in the current unit system (with the display decimals when it converts), then a blank
    // and the unit symbol when the field has a unit. Any other result stands as calculated.
    QString UICalculationResult() const;
    // Formula begins with "$VYRA" (without regard to case): it computes from a map layer.
    bool IsVYRAFormula() const;
    // For a map-layer formula whose argument list (the last parenthesised group of Formula, blank-separated
    // name=value entries) has no "Source" entry: the system library folder + Destination + ".geojson"; else empty.
    QString GetRequiredFileName() const;
    bool HasRequiredFileName() const { return !GetRequiredFileName().isEmpty(); }
    // The same without the folder.
    QString GetRequiredFileNameInstall() const;
    // The editor's hint for CalculationState: 5297, 5298, 5299, 5300 for states 1 to 4, CalculationError for
    // tfcalcs_CalculatedError, 8801 and 8802 for the last two states; else empty.
    QString GetCalculationStateHint() const;
    // The editor's image for CalculationState: 264 (states 1, 2), 432 (3, 4, 9), 46 (6), 93 (7), 38 (8), else 382.
    int GetCalculationStateImage() const;
    // See RuleFrameCanEdit.
    bool FRAME_CanEdit() const;

private:
    bool NeedsMapLayerFile() const;

    bool FForExport = false;
    std::unique_ptr<TQClass_FieldDef> FDestinationField;
    int FDestinationFieldIndex = -1;
    QString FCalculationResult;
    QString FCalculationError;
    TFormulaCalculationState FCalculationState = TFormulaCalculationState::tfcalcs_Unknown;
    TFormulaConditionState FConditionState = TFormulaConditionState::tfcnds_WithoutCondition;
    void* FTreeNode = nullptr;
};

// The formulas of one owner (class 823). Its class files carry the stream identifier "Quarvo-CalcFormulas" 1.1.
class TQClass_CalcFormulas : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_CalcFormulas, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    // Item class TQClass_CalcFormula; while SystemEdit is on frame option 64 with the buttons 1599, else option 4;
    // hint 3256; no minimum count; order not significant.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // Text 5686 "Formulas".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 382; }
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    // Asks for a file name through the bridge's save-file callback (filter text 5379) and, when one is given, saves
    // the collection there as a class file. Nothing while the callback is not bound.
    void AfterExportQuarvoClass() override;
    // Only while the bridge has both an open-file and a compare callback: asks for a file (filter text 5379), loads
    // a collection from it with this collection's item number and parent, and hands this collection and the loaded
    // one to the compare callback (caption 1398, titles 1399 and 1404 + " " + 1411, columns 1413 and 1414, help
    // 9029). When the callback accepts, the tree nodes below this collection are rebuilt. The callback's answer;
    // false without the callbacks or a file.
    bool ImportCollectionClass() override;

    TQClass_CalcFormula* CalcFormula(int Index) const;

    // An active formula / any formula whose Destination is the field name (without regard to case).
    bool HasDestinationActive(const QString& AFieldName) const;
    bool HasFieldDestination(const QString& AFieldName) const;
    bool HasActiveFormulas() const;
    // A map-layer formula; with OnlyActive an active one.
    bool HasVYRAFormulas(bool OnlyActive) const;
    // Clears Active on every formula.
    void DeaktivateAll();
    // Frees every formula of the older unit variant (FPSUnits).
    void RemoveFPSFormulas();
    // Append the required file of every formula that has one.
    void GetRequiredFileNames(TStringList& AList) const;
    void GetRequiredFileNamesInstall(TStringList& AList) const;

private:
    bool AnyFormula(const std::function<bool(const TQClass_CalcFormula*)>& Test) const;
};

} // namespace quarvo
