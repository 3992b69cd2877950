// The evaluator of record formulas and plausibility rules on one record of an in-memory table.
//
// Placeholders stand between dollar signs; the parser decides the kind of each (the evaluated record's fields, its
// own and related measurement data types, sub data types, object tables, object texts, design profiles, table
// functions, system values, constants, means, statistics and GIS functions), fills its value and lets the macro
// model build the final text. Whatever it needs beyond the evaluated record comes through its four events; an
// unbound event leaves the placeholders it would serve empty or missing.
//
// Failure behaviour: a placeholder whose source is missing becomes "0" in numeric macros and empty otherwise; rules
// with missing or unrecognised placeholders are skipped (pstate_notCalculated), a rule whose condition raises gets
// pstate_CalcException; a formula that raises keeps the message in CalculationError (tfcalcs_CalculatedError), and
// the other formulas still run. Nothing is written unless it differs from the stored value.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_Quarvo.h"
#include "platform/DateTime.h"
#include "queries/macros/TQClass_Macro.h"

#include <QString>
#include <functional>
#include <memory>

namespace quarvo {

class TQClass_CalcFormula;
class TQClass_CalcFormulas;
class TQClass_FieldDefs;
class TQClass_IDList;
class TQClass_MeasurementDataType;
class TQClass_MeasurementDescription;
class TQClass_ObjectTypeDefinitions;
class TQClass_Plausibilities;
class TQClass_Record;
class TQClass_Table;
class TQClass_TableStructure;
class TStringList;
class TTQ_ValidInfo;
class IQuarvoMacroObject;
class IQuarvoMacroDataTypeData;

using TMacroParser_OnGetQuarvoObject = std::function<TQ_Quarvo*(TObject* Sender, const QString& INVID)>;
using TMacroParser_OnGetQuarvoObjectDescriptor = std::function<QString(TObject* Sender, const QString& INVID)>;
using TMacroParser_OnGetOriginalRecord =
    std::function<TQClass_Record*(TObject* Sender, const TQClass_Record* CurrentMesRecord)>;
using TMacroParser_OnGetDataTypeData = std::function<TQ_Quarvo*(
    TObject* Sender, const QString& ParserDataTypeDescriptor, const QString& RelatedDataTypeDescriptor)>;

// The date and time as dd.mm.yyyy hh:nn:ss ("" for 0).
QString DMYHMSText(TDateTime ADateTime);

// The shown-once flag of the coordinate-transform service's failure message: set when the message was shown,
// cleared by the next request that succeeds.
inline bool CoordinateServiceFailureShown = false;

// The coordinate-transform web service: HTTPS GET of /grs/rest/geocoding/geometry/transform.json on the host of the
// setting "CoordinateTransformHost" in section "Services" of QUARVO.INI. Without a host nothing is sent, nothing is
// shown and the coordinates are NaN. A failed request shows text 10240 with caption 8226 once until a request
// succeeds; the coordinates are then NaN.
void TransformCoordinateByService(int ASourceEPSG, int ATargetEPSG, double AX, double AY, double& AOutX,
                                  double& AOutY);
// The request's "data" value: the GeoJSON point feature without blanks.
QString CoordinateServiceRequestData(int ASourceEPSG, int ATargetEPSG, double AX, double AY);
// The first "[...]" of the answer read as x, y; NaN for a part that is no number.
void ReadCoordinateServiceAnswer(const QString& AAnswer, double& AX, double& AY);

// Class 1099: 1 Macros, 2 ParameterReferences, 3 DataTypeDescriptor (text), 4 Plausibilities, 5 Formulas,
// 6 FormulaActions.
class TQClass_MacroParser : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MacroParser, TQ_Quarvo)
public:
    ~TQClass_MacroParser() override;
    void InitProperties() override;
    void InitRuntime() override;

    // ---- plausibility rules
    // Copies of the enabled source rules whose type is in the set, their conditions and messages as macros;
    // earlier rules and formulas are dropped.
    void InitializePlausibilities(const TQClass_Plausibilities* SourcePlausibilities, TPlausiTypes PlausiTypes);
    // One rule (mode pm_Plausible) with the text as its condition.
    void InitializeSinglePlausibility(const QString& SinglePlausibility);
    // Every loaded rule on the record; nothing without rules or for a record in no table.
    void CalculateRecordPlausibilities(TQClass_Record* ARecord,
                                       TPlausibilityCalculationOptions PlausibilityCalculationOptions);
    // The messages of the calculated rules that failed, under text 3527 (IsWarning) or 7491; IsValid false then.
    void SetPlausibilityValidInfo(TTQ_ValidInfo& ValidInfo) const;
    // A rule of type pt_RecordReadOnly whose condition holds for the record.
    bool HasPlausibleReadOnlyCondition() const;

    // ---- formulas
    // The applicable source formulas computed on the record and written into their destinations; copies stay in
    // Formulas with their states. AFieldIndex: the changed field (-1: none). Writing SMPNAME, SMPDATE or SMPTIME
    // removes msop_WithOutMESREGUpdate from AMESSaveOptions.
    void CalculateRecordFormulas(const TQClass_CalcFormulas* ASourceFormulas, TQClass_Record* ARecord,
                                 int AFieldIndex, TMESSaveOptions& AMESSaveOptions);
    void CalculateRecordFormulas(const TQClass_CalcFormulas* ASourceFormulas, TQClass_Record* ARecord,
                                 int AFieldIndex);
    // Appends every collected action identifier that the list does not hold yet.
    void AddActions(TStringList& DestinationList) const;
    // A formula with that text and flag (destination index -1) and its numeric macro.
    TQClass_CalcFormula* InitializeSingleFormula(const QString& SingleFormula, bool OnlyComplete);
    // One numeric formula over the fields of a record structure, prepared once for CalculateRecordFormula.
    void InitializeRecordFormula(const QString& Formel, const TQClass_FieldDefs* RecordFields,
                                 TFormulaCalculationOptions CalculationOptions);
    // The prepared formula on a record: 0 with CalculationOK false when a placeholder is missing or empty (unless
    // trecfcopt_EmptyValuesToZero) or the formula cannot be calculated. Never raises for a bad formula.
    double CalculateRecordFormula(const TQClass_Record& ARecord, bool& CalculationOK);
    // The older pair over a table's fields: false, and AValue untouched, where the one above gives CalculationOK
    // false or a value that is not finite.
    void InitializeRecordFormula(const QString& AFormula, const TQClass_Table& ATable);
    bool CalculateRecordFormula(const TQClass_Record& ARecord, double& AValue);
    TQClass_CalcFormulas* GetFormulas() const;
    // Whether the formula's condition holds for the record, evaluated by a parser with this one's settings; a
    // condition that cannot be evaluated does not hold.
    bool IsFormulaConditionTrue(TQClass_CalcFormula* AFormula, TQClass_Record* ARecord);

    // ---- properties and settings
    TQClass_Macros* Macros() const;
    TQClass_MacroParameters* ParameterReferences() const;
    QString DataTypeDescriptor() const { return GetPVString(3); }
    void SetDataTypeDescriptor(const QString& Value) { SetPVString(3, Value); }
    TQClass_Plausibilities* Plausibilities() const;
    TQClass_StringList* FormulaActions() const;
    TQClass_IDList* CalculatedFields() const { return FCalculatedFields.get(); }
    // Empties the macros, references, rules, formulas, actions and calculated fields.
    void ClearAll();
    // Descriptor, definitions and the four events into another parser (not the options or the user name).
    void AssignParserSettings(TQClass_MacroParser& ATarget) const;

    TFormulaCalculationOptions FormulaCalculationOptions;
    bool FHasMissingParameters = false;
    QString DataBaseUserName;
    TQClass_MeasurementDescription* MeasurementDescription = nullptr;
    TQClass_ObjectTypeDefinitions* ObjectTypeDefinitions = nullptr;
    TMacroParser_OnGetQuarvoObject OnGetQuarvoObject;
    TMacroParser_OnGetQuarvoObjectDescriptor OnGetQuarvoObjectDescriptor;
    TMacroParser_OnGetOriginalRecord OnGetOriginalRecord;
    TMacroParser_OnGetDataTypeData OnGetDataTypeData;

    // ---- the resolution steps (used by the pipelines; public for the tests of single kinds)
    void PrepareParameterReferences();
    void RemoveReferencesByType(TMacroParameterType AParameterType);
    void RemoveReferencesByState(TMacroParameterState AParameterState, bool AIgnoreTextParams);
    void ParseDataTypeParameters(bool AWithStatistic);
    void CalculateDataTypeParameters(TQClass_Record* ARecord, bool AStatisticPass);
    void CalculateOriginalValueParameters(TQClass_Record* ARecord);
    void ParseSubDataTypeParameters();
    void CalculateSubDataTypeParameters(TQClass_Record* ARecord);
    void ParseRecordStructureParameters(const TQClass_FieldDefs* AFieldDefs);
    void CalculateRecordStructureParameters(TQClass_Record* ARecord);
    bool ParseObjectParameters(const TQClass_TableStructure* AStructure, const QString& AINVID, bool ATranslate);
    void CalculateObjectParameters(IQuarvoMacroObject& AObject, TQClass_Record* ARecord, const QString& AINVID);
    void CalculateDesignProfileParameters(IQuarvoMacroObject& AObject, TQClass_Record* ARecord);
    void CalculateVYRAFunctionParameters(IQuarvoMacroObject& AObject, TQClass_Record* ARecord,
                                         const TQClass_CalcFormula* AFormula);
    void CalculateTableFunctionParameters(IQuarvoMacroObject& AObject, TQClass_Record* ARecord);
    void CalculateSystemParameters(TQClass_Table* ATable, TQClass_Record* ARecord, TQClass_CalcFormula* AFormula);
    void ParseConstantParameters();
    void CalculateMeanParameters(TQClass_Record* ARecord);

    // Design-profile values at a depth over a profile table (depth field, value field): empty where undefined.
    static QString CalculateDesignProfileValue(const TQClass_Table& ATable, int ADepthField, int AValueField,
                                               double ADepth);
    static QString CalculateDesignProfileArea(const TQClass_Table& ATable, int ADepthField, int AValueField,
                                              double ADepth);

private:
    void SetParameterValueFromRecord(TQClass_MacroParameter* AParameter, const TQClass_Record* ARecord);
    void HandOnParsing(const TQClass_MacroParameter* AReference);
    void HandOnValue(const TQClass_MacroParameter* AReference);
    void CalculateTableStatistic(TQClass_MacroParameter* AParameter, TQClass_Record* ARecord, bool ASameObject);
    void CalculateRelatedDataTypeParameter(TQClass_MacroParameter* AReference, IQuarvoMacroDataTypeData& AData,
                                           TQClass_Record* ARecord);
    QString ExecuteVYRAFunction(IQuarvoMacroObject& AObject, TQClass_Record* ARecord, TStringList& AParams);
    QString ExecuteLayoutFunction(TQClass_Record* ARecord, TStringList& AParams, TQClass_CalcFormula* AFormula);
    TQClass_MeasurementDataType* ParserDataType() const;
    IQuarvoMacroObject* FindMacroObject(const QString& AINVID, TQ_Quarvo*& AObject) const;
    void CalculateSingleFormula(TQClass_CalcFormula* AFormula, TQClass_Record* ARecord);
    void CalculateFormulaCondition(TQClass_CalcFormula* AFormula, TQClass_Record* ARecord);
    void CalculateFormulaState(TQClass_CalcFormula* AFormula);
    void StoreFormulaResult(TQClass_CalcFormula* AFormula, TQClass_Record* ARecord);
    void ChangeDestinationValue(TQClass_CalcFormula* AFormula, TQClass_Record* ARecord, const QString& AValue);

    std::unique_ptr<TQClass_IDList> FCalculatedFields;
    bool FOldRecordFormulaUsable = false;
};

// A fresh parser with no descriptor, definitions or events: only fields of the record are recognised.
double CalculateFormulaForRecord(const QString& Formel, const TQClass_Record& ARecord,
                                 const TQClass_FieldDefs* RecordFields, bool& CalculationOK,
                                 TFormulaCalculationOptions CalculationOptions);

// Whether the formula builds with a number in place of each of its placeholders ("$...$"): a syntax error or a
// wrong count of arguments stays whatever values a record gives (false); a wrong type may come from a value and is
// left to the records. An empty formula is readable.
bool FormulaReadable(const QString& AFormula);

} // namespace quarvo
