// The evaluator of record formulas and plausibility rules on one record of an in-memory table.
//
// Placeholders stand between dollar signs. This evaluator recognises the fields of the evaluated record's own table
// (the record-structure placeholders: "$DEPTH$"); a rule or formula that holds any other placeholder (data types,
// objects, statistics, system values, constants) stays uncalculated: the rule keeps pstate_notCalculated, the
// formula tfcalcs_Unknown, and neither is reported nor written. Conditions are evaluated as record conditions, numeric
// formulas by the formula evaluator; nothing raises for a bad rule or formula (see each operation).
#pragma once

#include "base/Q3_TC.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_Quarvo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace quarvo {

class TQClass_CalcFormulas;
class TQClass_MeasurementDescription;
class TQClass_ObjectTypeDefinitions;
class TQClass_Plausibilities;
class TQClass_Record;
class TQClass_Table;
class TStringList;
class TTQ_ValidInfo;

using TMacroParser_OnGetQuarvoObject = std::function<TQ_Quarvo*(TObject* Sender, const QString& INVID)>;
using TMacroParser_OnGetQuarvoObjectDescriptor = std::function<QString(TObject* Sender, const QString& INVID)>;
using TMacroParser_OnGetOriginalRecord =
    std::function<TQClass_Record*(TObject* Sender, const TQClass_Record* CurrentMesRecord)>;
using TMacroParser_OnGetDataTypeData = std::function<TQ_Quarvo*(
    TObject* Sender, const QString& ParserDataTypeDescriptor, const QString& RelatedDataTypeDescriptor)>;

// Class 1099: 3 DataTypeDescriptor (text), 4 Plausibilities, 5 Formulas, 6 FormulaActions.
class TQClass_MacroParser : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MacroParser, TQ_Quarvo)
public:
    ~TQClass_MacroParser() override;
    void InitProperties() override;
    void InitRuntime() override;

    // ---- plausibility rules
    // Copies of the enabled source rules whose type is in the set; earlier rules and formulas are dropped.
    void InitializePlausibilities(const TQClass_Plausibilities* SourcePlausibilities, TPlausiTypes PlausiTypes);
    // Every loaded rule on the record: pstate_Calculated with IsPlausible, pstate_CalcException when its condition
    // raised, pstate_notCalculated when a placeholder is not a field of the record's table (or, with
    // tplclcopt_DontCalcEmptyParameters, is empty). The message gets the values; a field name in square brackets in
    // the rule's name gives DestFieldIndex. Nothing without rules or for a record in no table.
    void CalculateRecordPlausibilities(TQClass_Record* ARecord,
                                       TPlausibilityCalculationOptions PlausibilityCalculationOptions);
    // The messages of the calculated rules that failed, under text 3527 (IsWarning) or 7491; IsValid false then.
    void SetPlausibilityValidInfo(TTQ_ValidInfo& ValidInfo) const;
    // A rule of type pt_RecordReadOnly whose condition holds for the record.
    bool HasPlausibleReadOnlyCondition() const;

    // ---- formulas
    // The applicable source formulas computed on the record and written into their destinations (with the
    // formula's Overwrite); copies stay in Formulas with their states. A numeric formula whose record fields are all
    // empty is not calculated (tfcalcs_NotCalculatedNoRecordValues). AFieldIndex: the changed field (-1: none).
    void CalculateRecordFormulas(const TQClass_CalcFormulas* ASourceFormulas, TQClass_Record* ARecord,
                                 int AFieldIndex);
    // A formula over the fields of one table, prepared once for CalculateRecordFormula: its placeholders must all
    // be fields of the table (names without regard to case).
    void InitializeRecordFormula(const QString& AFormula, const TQClass_Table& ATable);
    // The prepared formula on a record of that table: false, and AValue untouched, when a placeholder is no field,
    // a value it names is empty or the formula cannot be calculated. Each value enters in parentheses, so a
    // negative value stays one number.
    bool CalculateRecordFormula(const TQClass_Record& ARecord, double& AValue) const;
    // Appends every collected action identifier that the list does not hold yet.
    void AddActions(TStringList& DestinationList) const;
    TQClass_CalcFormulas* GetFormulas() const;

    // ---- properties and settings
    QString DataTypeDescriptor() const { return GetPVString(3); }
    void SetDataTypeDescriptor(const QString& Value) { SetPVString(3, Value); }
    TQClass_Plausibilities* Plausibilities() const;
    TQClass_StringList* FormulaActions() const;
    TQClass_IDList* CalculatedFields() const { return FCalculatedFields.get(); }
    // Empties the rules, formulas, actions and calculated fields.
    void ClearAll();

    TFormulaCalculationOptions FormulaCalculationOptions;
    QString DataBaseUserName;
    TQClass_MeasurementDescription* MeasurementDescription = nullptr;
    TQClass_ObjectTypeDefinitions* ObjectTypeDefinitions = nullptr;
    TMacroParser_OnGetQuarvoObject OnGetQuarvoObject;
    TMacroParser_OnGetQuarvoObjectDescriptor OnGetQuarvoObjectDescriptor;
    TMacroParser_OnGetOriginalRecord OnGetOriginalRecord;
    TMacroParser_OnGetDataTypeData OnGetDataTypeData;

private:
    std::unique_ptr<TQClass_IDList> FCalculatedFields;
    // The prepared record formula with the field index of each placeholder; no fields when it cannot be used.
    QString FRecordFormula;
    QStringList FRecordFormulaPlaceholders;
    QList<int> FRecordFormulaFields;
};

} // namespace quarvo
