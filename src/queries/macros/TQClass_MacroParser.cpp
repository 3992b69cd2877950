// The parser object, its references and the two pipelines: plausibility rules and record formulas.
#include "queries/macros/TQClass_MacroParser.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/FormatSettings.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "queries/macros/IQuarvoMacroObject.h"
#include "runtime/ui/TQAction.h"
#include "runtime/text/QuarvoNumberFormat.h"
#include "tables/QuarvoRecordConditions.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Plausibilities.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/TQClass_QMesImportRecordInfo.h"
#include "tables/TQuarvo_FormelTree.h"

#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_MacroParser)

namespace {

// The last text in square brackets of a rule name; empty without one.
QString BracketedFieldName(const QString& AName) {
    // Takes the last "]" and the nearest "[" before it: "Check [A] of [B]" gives "B". A bracket
    // without its partner gives an empty text.
    const int close = int(AName.lastIndexOf(QLatin1Char(']')));
    const int open = close < 0 ? -1 : int(AName.lastIndexOf(QLatin1Char('['), close));
    return open < 0 ? QString() : AName.mid(open + 1, close - open - 1);
}

// Gives the progress owner token back on every exit.
class TProgressOwnerGuard {
public:
    // The string handed to the lock call is kept and handed back on release, also when an
    // exception leaves the scope. Copying is ruled out because a copy would release a second time.
    TProgressOwnerGuard() { TQAction::ProgressOwnerLock(true, FToken); }
    ~TProgressOwnerGuard() { TQAction::ProgressOwnerLock(false, FToken); }
    TProgressOwnerGuard(const TProgressOwnerGuard&) = delete;
    TProgressOwnerGuard& operator=(const TProgressOwnerGuard&) = delete;

private:
    QString FToken;
};

// A value that came from data: system values and constants have one always, so they do not count.
bool HasRecordValue(const TQClass_MacroParameters& AParameters) {
    for (int i = 0; i < AParameters.Count(); ++i)
        if (const TQClass_MacroParameter* p = AParameters.Parameter(i);
            p->ParameterState() == TMacroParameterState::mpast_RecordValue &&
            p->ParameterType() != TMacroParameterType::mpaty_System &&
            p->ParameterType() != TMacroParameterType::mpaty_Constant)
            return true;
    return false;
}

} // namespace

QString DMYHMSText(TDateTime ADateTime) {
    return DateTimeToDMYHMS(ADateTime).left(19);
}

TQClass_MacroParser::~TQClass_MacroParser() = default;

void TQClass_MacroParser::InitProperties() {
    // The numbers are the ones the GetObjectAs accessors below use; both sides must change
    // together.
    inherited::InitProperties();
    InitQuarvoClass(TQClass_Macros::Class(), 1);
    InitQuarvoClass(TQClass_MacroParameters::Class(), 2);
    InitProperty<TQ_PropertyString>(3);
    InitQuarvoClass(TQClass_Plausibilities::Class(), 4);
    InitQuarvoClass(TQClass_CalcFormulas::Class(), 5);
    InitQuarvoClass(TQClass_StringList::Class(), 6);
}

void TQClass_MacroParser::InitRuntime() {
    inherited::InitRuntime();
    FormulaCalculationOptions = {};
    FHasMissingParameters = false;
    DataBaseUserName.clear();
    MeasurementDescription = nullptr;
    ObjectTypeDefinitions = nullptr;
    // ClearAll uses this list without a null test, so it has to exist before any evaluation
    // starts.
    FCalculatedFields = CreateRuntime<TQClass_IDList>(this);
}

TQClass_Macros* TQClass_MacroParser::Macros() const { return GetObjectAs<TQClass_Macros>(1); }
TQClass_MacroParameters* TQClass_MacroParser::ParameterReferences() const {
    return GetObjectAs<TQClass_MacroParameters>(2);
}
TQClass_Plausibilities* TQClass_MacroParser::Plausibilities() const { return GetObjectAs<TQClass_Plausibilities>(4); }
TQClass_CalcFormulas* TQClass_MacroParser::GetFormulas() const { return GetObjectAs<TQClass_CalcFormulas>(5); }
TQClass_StringList* TQClass_MacroParser::FormulaActions() const { return GetObjectAs<TQClass_StringList>(6); }

void TQClass_MacroParser::ClearAll() {
    // Empties the results and working lists only. The callbacks, the descriptor and
    // FormulaCalculationOptions stay, which CalculateRecordFormulas needs: it clears first and
    // reads the options afterwards.
    Macros()->FreeAll();
    ParameterReferences()->FreeAll();
    Plausibilities()->FreeAll();
    GetFormulas()->FreeAll();
    FormulaActions()->FreeAll();
    FCalculatedFields->FreeAll();
}

void TQClass_MacroParser::AssignParserSettings(TQClass_MacroParser& ATarget) const {
    // Gives a second parser the same data sources, so that a condition is evaluated in the same
    // surroundings as its formula. FormulaCalculationOptions are not handed over, and the
    // callbacks will receive the target as their sender.
    ATarget.SetDataTypeDescriptor(DataTypeDescriptor());
    ATarget.MeasurementDescription = MeasurementDescription;
    ATarget.ObjectTypeDefinitions = ObjectTypeDefinitions;
    ATarget.OnGetQuarvoObject = OnGetQuarvoObject;
    ATarget.OnGetQuarvoObjectDescriptor = OnGetQuarvoObjectDescriptor;
    ATarget.OnGetOriginalRecord = OnGetOriginalRecord;
    ATarget.OnGetDataTypeData = OnGetDataTypeData;
}

// ---- references

void TQClass_MacroParser::PrepareParameterReferences() {
    TQClass_MacroParameters* references = ParameterReferences();
    // Collects each distinct placeholder of all macros once, so "$A$" in two formulas is looked up
    // a single time. Call it after the last CheckAddMacro; macros added later have no references
    // until it runs again.
    references->FreeAll();
    TQClass_Macros* macros = Macros();
    for (int m = 0; m < macros->Count(); ++m) {
        TQClass_Macro* macro = macros->MacroAt(m);
        macro->PrepareMacroParameters();
        const TQClass_MacroParameters* parameters = macro->MacroParameters();
        for (int i = 0; i < parameters->Count(); ++i)
            if (!references->FindMacroParameter(parameters->Parameter(i)))
                references->AddClassCopyToCollection(parameters->Parameter(i));
    }
}

void TQClass_MacroParser::RemoveReferencesByType(TMacroParameterType AParameterType) {
    // The order matters. If "$A$+$B$" loses its reference to A, the macro goes next, and only then
    // can it be seen that no macro needs B any more, which saves looking B up.
    ParameterReferences()->RemoveParametersByType(AParameterType);
    Macros()->RemoveMacrosByType(AParameterType);
    Macros()->RemoveUselessParameterReferences(*ParameterReferences());
}

void TQClass_MacroParser::RemoveReferencesByState(TMacroParameterState AParameterState, bool AIgnoreTextParams) {
    // Works like RemoveReferencesByType. The macros are judged by the states of their own
    // placeholders, so a state found on a reference must have been handed on before this call.
    ParameterReferences()->RemoveParametersByState(AParameterState, AIgnoreTextParams);
    Macros()->RemoveMacrosByState(AParameterState, AIgnoreTextParams);
    Macros()->RemoveUselessParameterReferences(*ParameterReferences());
}

void TQClass_MacroParser::HandOnParsing(const TQClass_MacroParameter* AReference) {
    // A reference is a copy of the placeholders it stands for, so what was resolved on it reaches
    // the macros only by being handed on.
    Macros()->SetParsingInfo(AReference);
}

void TQClass_MacroParser::HandOnValue(const TQClass_MacroParameter* AReference) {
    // Same route as HandOnParsing, for the value found; without it the macro would format its
    // placeholder from an old or undefined state.
    Macros()->SetValueInfo(AReference);
}

void TQClass_MacroParser::SetParameterValueFromRecord(TQClass_MacroParameter* AParameter,
                                                      const TQClass_Record* ARecord) {
    // No record or a negative index gives an empty value with the state mpast_EmptyValue, not
    // mpast_ParameterMissing. The flag starts as false for that case.
    bool below = false;
    const QString value = ARecord && AParameter->ParameterIndex() >= 0
                              ? ARecord->GetValue(AParameter->ParameterIndex(), below)
                              : QString();
    AParameter->SetRecordValueFromValue(value, below);
}

IQuarvoMacroObject* TQClass_MacroParser::FindMacroObject(const QString& AINVID, TQ_Quarvo*& AObject) const {
    // AObject receives whatever the callback delivers, even if it does not offer the macro
    // interface; the result is then null. Without a callback both are null.
    AObject = OnGetQuarvoObject ? OnGetQuarvoObject(const_cast<TQClass_MacroParser*>(this), AINVID) : nullptr;
    return dynamic_cast<IQuarvoMacroObject*>(AObject);
}

// ---- plausibility rules

void TQClass_MacroParser::InitializePlausibilities(const TQClass_Plausibilities* SourcePlausibilities,
                                                   TPlausiTypes PlausiTypes) {
    // Clears even when there is no source, so rules from an earlier run cannot remain.
    ClearAll();
    bool taken = false;
    for (int i = 0; SourcePlausibilities && i < SourcePlausibilities->Count(); ++i) {
        const TQClass_Plausibility* rule = SourcePlausibilities->Plausibility(i);
        if (!rule || !rule->PlausiEnabled() || !PlausiTypes.Contains(rule->PlausiType())) continue;
        // The rules are copied because the run writes state, verdict and finished message into
        // them; the caller's rules keep their templates.
        Plausibilities()->AddClassCopyToCollection(rule);
        Macros()->CheckAddMacro(rule->Formula(), TMacroType::mpmact_Condition);
        // As a numeric macro the message shows an empty value as "0" and a negative one in
        // brackets, -2 as "(-2)". If a macro with the same text is already listed, that one is
        // used and keeps its type.
        Macros()->CheckAddMacro(rule->MessageMacro(), TMacroType::mpmact_Numeric);
        taken = true;
    }
    if (taken) PrepareParameterReferences();
}

void TQClass_MacroParser::InitializeSinglePlausibility(const QString& SinglePlausibility) {
    auto* rule = Plausibilities()->AddClassToCollection<TQClass_Plausibility>();
    // IsFormulaConditionTrue reads IsPlausible as the truth of the condition, and that reading
    // rests on this mode. Nothing is cleared here, so the parser should be fresh.
    rule->SetPlausiMode(TPlausiMode::pm_Plausible);
    rule->SetFormula(SinglePlausibility);
    Macros()->CheckAddMacro(SinglePlausibility, TMacroType::mpmact_Condition);
    PrepareParameterReferences();
}

void TQClass_MacroParser::CalculateRecordPlausibilities(TQClass_Record* ARecord,
                                                        TPlausibilityCalculationOptions PlausibilityCalculationOptions) {
    TQClass_Table* table = ARecord ? ARecord->ParentTable() : nullptr;
    // A record outside a table has no structure to resolve names against, so the rules are left
    // untouched.
    if (Plausibilities()->Count() == 0 || !table) return;
    const TQClass_FieldDefs* fields = table->TableStructure()->GetFieldDefs();
    // The value of field 0 is the key by which the callback finds the object.
    const QString invid = ARecord->GetValue(0);
    const bool dropEmpty =
        PlausibilityCalculationOptions.Contains(TPlausibilityCalculationOption::tplclcopt_DontCalcEmptyParameters);
    // Follows each parse step. A rule with a missing field loses its macro, is therefore not found
    // in the final loop and ends as pstate_notCalculated instead of being judged on made-up
    // values.
    auto dropMissing = [this] { RemoveReferencesByState(TMacroParameterState::mpast_ParameterMissing, false); };
    auto dropEmptyValues = [&] {
        // Text and memo placeholders stay although empty; the others take their macros with them
        // when the option is set.
        if (dropEmpty) RemoveReferencesByState(TMacroParameterState::mpast_EmptyValue, true);
    };
    TProgressOwnerGuard progressOwner;
    // 1, 2: data types, then their statistics
    ParseDataTypeParameters(false);
    dropMissing();
    // Values can be fetched only for placeholders that the parse step before has resolved, hence
    // the repeated sequence of parse, drop, calculate, drop.
    CalculateDataTypeParameters(ARecord, false);
    dropEmptyValues();
    ParseDataTypeParameters(true);
    dropMissing();
    CalculateDataTypeParameters(ARecord, true);
    dropEmptyValues();
    // 3: the object
    const bool objectFound = ParseObjectParameters(
        table->TableStructure(), invid,
        PlausibilityCalculationOptions.Contains(TPlausibilityCalculationOption::tplclcopt_ObjectTranslateMacro));
    dropMissing();
    // The callback is asked for the object only if some placeholder needs it.
    if (objectFound) {
        TQ_Quarvo* holder = nullptr;
        if (IQuarvoMacroObject* object = FindMacroObject(invid, holder)) {
            CalculateObjectParameters(*object, ARecord, invid);
            CalculateDesignProfileParameters(*object, ARecord);
            CalculateVYRAFunctionParameters(*object, ARecord, nullptr);
            CalculateTableFunctionParameters(*object, ARecord);
        }
    }
    // 4, 5: the record's own fields; unrecognised placeholders take their macros out
    ParseRecordStructureParameters(fields);
    dropMissing();
    CalculateRecordStructureParameters(ARecord);
    // Has to wait until the last parse step, since up to then a later step may still recognise the
    // placeholder.
    RemoveReferencesByType(TMacroParameterType::mpaty_undefined);
    dropEmptyValues();
    // 6, 7
    Macros()->FormatValues();
    // Puts in the values that FormatValues has just produced, so the two calls cannot be swapped.
    Macros()->BuildFinalMacros();
    for (int i = 0; i < Plausibilities()->Count(); ++i) {
        TQClass_Plausibility* rule = Plausibilities()->Plausibility(i);
        // Reset first, so a rule whose macro was dropped does not keep a state from before.
        rule->SetPlausiState(TPlausiState::pstate_notCalculated);
        TQClass_Macro* macro = Macros()->FindMacro(rule->Formula());
        if (!macro) continue;
        try {
            // A decimal comma written in the rule becomes a point: "> 1,5" is read as "> 1.5". The
            // field values are not touched by this, as they sit in the selection record.
            const QString condition = QString(macro->FinalMacro()).replace(QLatin1Char(','), QLatin1Char('.'));
            // evaluated so that a faulty condition raises rather than reading as false
            TPreparedRecordCondition prepared(macro->SelectionFieldDefs(), condition);
            bool missing = false;
            const bool result = prepared.Evaluate(macro->SelectionRecord(), missing, QLatin1Char('%'), QLatin1Char('_'));
            // The verdict is set before the state, so pstate_Calculated appears only after the
            // evaluation has gone through without an exception.
            rule->SetIsPlausible(rule->IsPlausibleCondition(result));
            rule->SetPlausiState(TPlausiState::pstate_Calculated);
        } catch (const std::exception&) {
            // A faulty condition counts neither as passed nor as failed: SetPlausibilityValidInfo
            // skips it, and IsFormulaConditionTrue gives false. The remaining rules are still
            // evaluated.
            rule->SetPlausiState(TPlausiState::pstate_CalcException);
        }
        // Overwrites the template in the parser's own copy with the finished text, which
        // SetPlausibilityValidInfo then shows.
        if (const TQClass_Macro* message = Macros()->FindMacro(rule->MessageMacro()))
            rule->SetMessageMacro(message->FinalMacro());
        // The rule name can carry the field to point at: "Range [PH]" leads to the index of PH.
        if (const QString field = BracketedFieldName(rule->Name()); !field.isEmpty())
            rule->SetDestFieldIndex(table->FindFieldIndex(field));
    }
}

void TQClass_MacroParser::SetPlausibilityValidInfo(TTQ_ValidInfo& ValidInfo) const {
    ValidInfo.ErrorMessage.clear();
    QString message;
    for (int i = 0; i < Plausibilities()->Count(); ++i) {
        const TQClass_Plausibility* rule = Plausibilities()->Plausibility(i);
        // Only rules that were calculated and failed add a message; skipped and faulty ones stay
        // silent.
        if (rule->PlausiState() != TPlausiState::pstate_Calculated || rule->IsPlausible()) continue;
        if (!message.isEmpty()) message += QStringLiteral("\r\n\r\n");
        message += rule->MessageMacro();
        // Each failing rule overwrites the index, so with several failures the field of the last
        // one remains.
        ValidInfo.InFieldIndex = rule->DestFieldIndex();
    }
    // IsValid is written only on failure, so the caller has to start with the value it wants for
    // success.
    if (message.isEmpty()) return;
    ValidInfo.ErrorMessage = GetText(ValidInfo.IsWarning ? 3527 : 7491) + QStringLiteral("\r\n\r\n") + message;
    ValidInfo.IsValid = false;
}

bool TQClass_MacroParser::HasPlausibleReadOnlyCondition() const {
    // Depends on the results of CalculateRecordPlausibilities, so call that first.
    for (int i = 0; i < Plausibilities()->Count(); ++i)
        if (const TQClass_Plausibility* rule = Plausibilities()->Plausibility(i);
            rule->PlausiType() == TPlausiType::pt_RecordReadOnly && rule->RecordConditionTrue())
            return true;
    return false;
}

// ---- formulas

void TQClass_MacroParser::CalculateRecordFormulas(const TQClass_CalcFormulas* ASourceFormulas, TQClass_Record* ARecord,
                                                  int AFieldIndex) {
    // For callers that do not need the save options; a change made to them during the calculation
    // is dropped here.
    TMESSaveOptions options;
    CalculateRecordFormulas(ASourceFormulas, ARecord, AFieldIndex, options);
}

void TQClass_MacroParser::CalculateRecordFormulas(const TQClass_CalcFormulas* ASourceFormulas, TQClass_Record* ARecord,
                                                  int AFieldIndex, TMESSaveOptions& AMESSaveOptions) {
    using enum TFormulaCalculationOption;
    ClearAll();
    const TQClass_Table* table = ARecord ? ARecord->ParentTable() : nullptr;
    if (!table || !ASourceFormulas) return;
    const TQClass_FieldDefs* fields = table->TableStructure()->GetFieldDefs();
    for (int i = 0; i < ASourceFormulas->Count(); ++i) {
        auto* source = dynamic_cast<TQClass_CalcFormula*>(ASourceFormulas->At(i));
        if (!source || source->Formula().isEmpty() || !source->Active()) continue;
        if (source->ExecuteOnDuplicate() && !FormulaCalculationOptions.Contains(trecfcopt_OnRecordDuplicate)) continue;
        // A formula tied to an event field runs only when that field is the one passed in. With
        // the event field at index 4, AFieldIndex 4 runs it, while 3 or -1 skips it unless the
        // option ignores event fields.
        if (!source->EventField().isEmpty() && !FormulaCalculationOptions.Contains(trecfcopt_ObjectIgnoreEventFields) &&
            (AFieldIndex < 0 || AFieldIndex != table->FindFieldIndex(source->EventField())))
            continue;
        const int destination = table->FindFieldIndex(source->Destination());
        // The caller's own formula also gets the index, even -1, before the remaining tests may
        // skip it.
        source->SetDestinationFieldIndex(destination);
        if (destination < 0) continue;
        const TQClass_FieldDef* destinationDef = fields->FieldDef(destination);
        if (source->ExecuteOnDestReadOnly() && !(destinationDef && destinationDef->IsReadOnly())) continue;
        if (FormulaCalculationOptions.Contains(trecfcopt_DataTypeLabCondition) && !ARecord->MES_IsLabCreated(destination))
            continue;
        // From here on the work is done on a copy, which holds state, error and result and can be
        // read from GetFormulas afterwards.
        auto* formula = static_cast<TQClass_CalcFormula*>(GetFormulas()->AddClassCopyToCollection(source));
        formula->SetDestinationFieldIndex(destination);
        formula->SetCalculationState(TFormulaCalculationState::tfcalcs_Unknown);
        // StoreFormulaResult takes the type and the decimals of the destination from this
        // definition.
        if (destinationDef && formula->DestinationField()) formula->DestinationField()->AssignClass(destinationDef);
        try {
            CalculateSingleFormula(formula, ARecord);
            const QString name = destinationDef ? destinationDef->Field_Name() : QString();
            // Applies once a formula for one of these three fields has run without an exception,
            // whether or not the stored value changes in the end.
            if (SameText(name, QStringLiteral("SMPNAME")) || SameText(name, QStringLiteral("SMPDATE")) ||
                SameText(name, QStringLiteral("SMPTIME")))
                AMESSaveOptions.Exclude(TMESSaveOption::msop_WithOutMESREGUpdate);
        } catch (const std::exception& E) {
            // The exception is kept with the formula it belongs to, so one bad formula does not
            // stop those after it.
            formula->SetCalculationError(ErrorMessageAsOneLine(E));
            formula->SetCalculationState(TFormulaCalculationState::tfcalcs_CalculatedError);
        }
        // Stored at once, so a later formula that reads this field already works with the new
        // value. The order of the formulas therefore matters; LastValid ones wait for the passes
        // below.
        if (!formula->LastValid()) StoreFormulaResult(formula, ARecord);
    }
    // of several LastValid formulas for one field the last calculated one wins
    TQClass_CalcFormulas* formulas = GetFormulas();
    for (int i = 0; i < formulas->Count(); ++i) {
        TQClass_CalcFormula* formula = formulas->CalcFormula(i);
        if (!formula->LastValid() || formula->CalculationState() != TFormulaCalculationState::tfcalcs_Calculated)
            continue;
        // With three formulas for one field in the states calculated, calculated and condition
        // false, the first is set aside and the second wins, as the third has no result. The later
        // formula need not be LastValid itself to count.
        for (int j = i + 1; j < formulas->Count(); ++j)
            if (const TQClass_CalcFormula* later = formulas->CalcFormula(j);
                later->DestinationFieldIndex() == formula->DestinationFieldIndex() &&
                later->CalculationState() == TFormulaCalculationState::tfcalcs_Calculated) {
                formula->SetCalculationState(TFormulaCalculationState::tfcalcs_CalculatedNotLastValid);
                break;
            }
    }
    // A pass of its own, because a winner is known only after all the states are settled.
    for (int i = 0; i < formulas->Count(); ++i)
        if (TQClass_CalcFormula* formula = formulas->CalcFormula(i);
            formula->LastValid() && formula->CalculationState() == TFormulaCalculationState::tfcalcs_Calculated)
            StoreFormulaResult(formula, ARecord);
}

TQClass_CalcFormula* TQClass_MacroParser::InitializeSingleFormula(const QString& SingleFormula, bool OnlyComplete) {
    auto* formula = GetFormulas()->AddClassToCollection<TQClass_CalcFormula>();
    formula->SetFormula(SingleFormula);
    formula->SetOnlyComplete(OnlyComplete);
    // Without a destination StoreFormulaResult does nothing, so the result is only read from the
    // formula. The list of formulas owns the returned object, and ClearAll frees it.
    formula->SetDestinationFieldIndex(-1);
    Macros()->CheckAddMacro(formula->MacroForParser(), TMacroType::mpmact_Numeric);
    return formula;
}

void TQClass_MacroParser::CalculateSingleFormula(TQClass_CalcFormula* AFormula, TQClass_Record* ARecord) {
    using enum TFormulaCalculationState;
    TQClass_Table* table = ARecord ? ARecord->ParentTable() : nullptr;
    if (!table) return;
    const QString invid = ARecord->GetValue(0);
    // Each formula starts with fresh macros and references, because the formula before may have
    // changed the record and old values must not be reused.
    Macros()->FreeAll();
    ParameterReferences()->FreeAll();
    const QString macroText = AFormula->MacroForParser();
    Macros()->CheckAddMacro(macroText, AFormula->ProvideText() ? TMacroType::mpmact_Text : TMacroType::mpmact_Numeric);
    PrepareParameterReferences();
    // Unlike the plausibility run, no placeholder is dropped between the steps. Missing and empty
    // ones stay, so that CalculateFormulaState can name the reason why a formula was not
    // calculated.
    CalculateMeanParameters(ARecord);
    CalculateSystemParameters(table, ARecord, AFormula);
    ParseDataTypeParameters(false);
    CalculateDataTypeParameters(ARecord, false);
    if (!FormulaCalculationOptions.Contains(TFormulaCalculationOption::trecfcopt_WithoutChildDataTypes)) {
        ParseSubDataTypeParameters();
        CalculateSubDataTypeParameters(ARecord);
    }
    // Declared outside the block because the finished macro is passed to the same object once more
    // further down.
    IQuarvoMacroObject* object = nullptr;
    if (ParseObjectParameters(table->TableStructure(), invid, AFormula->ObjectTranslateMacro())) {
        TQ_Quarvo* holder = nullptr;
        object = FindMacroObject(invid, holder);
        if (object) {
            CalculateObjectParameters(*object, ARecord, invid);
            CalculateDesignProfileParameters(*object, ARecord);
            CalculateVYRAFunctionParameters(*object, ARecord, AFormula);
            CalculateTableFunctionParameters(*object, ARecord);
        }
    }
    ParseRecordStructureParameters(table->TableStructure()->GetFieldDefs());
    CalculateRecordStructureParameters(ARecord);
    // Runs after all other kinds have had their turn at the placeholders.
    ParseConstantParameters();
    // Must come before CalculateFormulaState: formatting can turn a no-value marker into
    // mpast_EmptyValue, and the state check counts empty placeholders.
    Macros()->FormatValues();
    Macros()->BuildFinalMacros();
    // Comes before CalculateFormulaState, which reads the condition state set here.
    CalculateFormulaCondition(AFormula, ARecord);
    CalculateFormulaState(AFormula);
    // Any other state already names the reason for not calculating and is left for the caller.
    if (AFormula->CalculationState() != tfcalcs_CalculatedStarted) return;
    TQClass_Macro* macro = Macros()->FindMacro(macroText);
    if (!macro) {
        AFormula->SetDestinationFieldIndex(-1);
        AFormula->SetCalculationState(tfcalcs_Unknown);
        return;
    }
    if (object) macro->SetFinalMacro(object->MacroTranslateGeneralData(macro->FinalMacro()));
    const QString calculation = macro->CalculationMacro();
    if (SameText(calculation.trimmed(), QStringLiteral("NULL"))) {
        // An empty result is ignored for a number but stored for a text, so the formula is
        // switched to text; that is how NULL clears the destination field.
        AFormula->SetCalculationResult(QString());
        AFormula->SetCalculationState(tfcalcs_Calculated);
        AFormula->SetProvideText(true);
        return;
    }
    const TQClass_MacroParameters* parameters = macro->MacroParameters();
    // A sum of values that are all below their detection limits; a sum without placeholders (1+2) or without any
    // value (a text formula of empty fields) is no such sum and keeps its own result.
    if (AFormula->IsSumFormula() && parameters->Count() > 0 && parameters->HasOnlyDetectionLimits() &&
        parameters->HasParametersState(TMacroParameterState::mpast_RecordValue)) {
        QString text;
        switch (AFormula->DTLType()) {
        // Limits are negative, so the smallest number is the largest limit: with -0.5 and -2,
        // tcfdtl_max takes the minimum and gives "-2", while tcfdtl_min takes the maximum and
        // gives "-0.5".
        case TCalcFormulaDTL::tcfdtl_max: text = FloatToStrGeneralPoint(parameters->GetMinBelowDetectionValue()); break;
        case TCalcFormulaDTL::tcfdtl_min: text = FloatToStrGeneralPoint(parameters->GetMaxBelowDetectionValue()); break;
        case TCalcFormulaDTL::tcfdtl_zero: text = QStringLiteral("0"); break;
        default:
            text = AFormula->DetectionLimitValue();
            // The configured text may use the local decimal separator; a numeric destination needs
            // the point.
            if (AFormula->DestinationField() && AFormula->DestinationField()->IsNumeric())
                text.replace(FormatSettings.DecimalSeparator, QLatin1Char('.'));
            break;
        }
        // CalculationMacro cuts the first three characters off a text macro, so the marker has to
        // be put back or the limit itself would be cut.
        macro->SetFinalMacro(macro->MacroType() == TMacroType::mpmact_Text ? QStringLiteral("§T>") + text : text);
    }
    // A text is the result as it stands and is not calculated, so "1+2" in a text formula stays
    // "1+2".
    if (macro->MacroType() == TMacroType::mpmact_Text) {
        AFormula->SetCalculationResult(macro->CalculationMacro());
        AFormula->SetCalculationState(tfcalcs_Calculated);
        return;
    }
    double value = 0;
    QString error;
    // The calculation reports a failure by its result, and the text goes to the formula in the
    // same way as an exception caught in CalculateRecordFormulas.
    if (TryCalculateFormulaWithError(macro->CalculationMacro(), value, error)) {
        AFormula->SetCalculationResult(FloatToStrGeneralPoint(value));
        AFormula->SetCalculationState(tfcalcs_Calculated);
    } else {
        AFormula->SetCalculationError(error);
        AFormula->SetCalculationState(tfcalcs_CalculatedError);
    }
}

bool TQClass_MacroParser::IsFormulaConditionTrue(TQClass_CalcFormula* AFormula, TQClass_Record* ARecord) {
    // Needs a parser of its own: this one is in the middle of a formula, and the rule's macro and
    // references would mix with those of the formula.
    auto parser = CreateRoot<TQClass_MacroParser>();
    AssignParserSettings(*parser);
    parser->InitializeSinglePlausibility(AFormula->Condition());
    // Empty values are not dropped here, so a condition can also test whether a field is empty.
    TPlausibilityCalculationOptions options;
    if (AFormula->ObjectTranslateMacro()) options.Include(TPlausibilityCalculationOption::tplclcopt_ObjectTranslateMacro);
    parser->CalculateRecordPlausibilities(ARecord, options);
    const TQClass_Plausibility* rule = parser->Plausibilities()->Count() ? parser->Plausibilities()->Plausibility(0) : nullptr;
    // A faulty condition, or one whose macro was dropped for a missing field, counts as not
    // fulfilled.
    return rule && rule->PlausiState() == TPlausiState::pstate_Calculated && rule->IsPlausible();
}

void TQClass_MacroParser::CalculateFormulaCondition(TQClass_CalcFormula* AFormula, TQClass_Record* ARecord) {
    if (AFormula->Condition().isEmpty()) {
        AFormula->SetConditionState(TFormulaConditionState::tfcnds_WithoutCondition);
        return;
    }
    const bool isTrue = IsFormulaConditionTrue(AFormula, ARecord);
    AFormula->SetConditionState(isTrue ? TFormulaConditionState::tfcnds_ConditionTrue
                                       : TFormulaConditionState::tfcnds_ConditionFalse);
    // The original record matters only if the condition holds now; otherwise the formula is not
    // run anyway.
    if (!isTrue || !AFormula->ExecOnCondResChange() || !OnGetOriginalRecord) return;
    TQClass_Record* original = OnGetOriginalRecord(this, ARecord);
    if (!original) return;
    // the original record is evaluated against the evaluated record's table
    TQ_Quarvo* savedParent = original->ParentQuarvo;
    // The parent is swapped only for the evaluation and must be restored on every way out,
    // including an exception, since the record came from the callback.
    original->ParentQuarvo = ARecord->ParentQuarvo;
    bool originalTrue = false;
    try {
        originalTrue = IsFormulaConditionTrue(AFormula, original);
    } catch (...) {
        original->ParentQuarvo = savedParent;
        throw;
    }
    original->ParentQuarvo = savedParent;
    // True before and true now means nothing has changed, and the formula is skipped. False before
    // and true now lets it run.
    if (originalTrue) AFormula->SetConditionState(TFormulaConditionState::tfcnds_ConditionNotChanged);
}

void TQClass_MacroParser::CalculateFormulaState(TQClass_CalcFormula* AFormula) {
    using enum TFormulaCalculationState;
    // An error found while the values were gathered must not be covered by a later state.
    if (AFormula->CalculationState() == tfcalcs_CalculatedError) return;
    AFormula->SetCalculationState(tfcalcs_Unknown);
    const TQClass_Macro* macro = Macros()->FindMacro(AFormula->MacroForParser());
    if (!macro) return;
    const TQClass_MacroParameters* parameters = macro->MacroParameters();
    // A formula without placeholders such as "1+2" has nothing that could be missing and goes
    // straight to the condition.
    if (parameters->Count() > 0) {
        if (AFormula->OnlyComplete() && (parameters->HasParametersState(TMacroParameterState::mpast_undefined) ||
                                         parameters->HasParametersState(TMacroParameterState::mpast_ParameterMissing) ||
                                         parameters->HasParametersState(TMacroParameterState::mpast_EmptyValue))) {
            AFormula->SetCalculationState(tfcalcs_NotCalculatedOnlyComplete);
            return;
        }
        // If all its fields are empty, "$A$*2" would give 0 and look like a real result. Constants
        // and system values alone do not make a numeric formula worth calculating.
        if (macro->MacroType() == TMacroType::mpmact_Numeric && !HasRecordValue(*parameters)) {
            AFormula->SetCalculationState(tfcalcs_NotCalculatedNoRecordValues);
            return;
        }
    }
    // Judged last, so an incomplete formula reports its missing values even if its condition is
    // false as well.
    switch (AFormula->ConditionState()) {
    case TFormulaConditionState::tfcnds_ConditionFalse: AFormula->SetCalculationState(tfcalcs_NotCalculatedConditionFalse); break;
    case TFormulaConditionState::tfcnds_ConditionNotChanged:
        AFormula->SetCalculationState(tfcalcs_NotCalculatedConditionNotChanged);
        break;
    default: AFormula->SetCalculationState(tfcalcs_CalculatedStarted); break;
    }
}

void TQClass_MacroParser::StoreFormulaResult(TQClass_CalcFormula* AFormula, TQClass_Record* ARecord) {
    if (AFormula->CalculationState() != TFormulaCalculationState::tfcalcs_Calculated) return;
    const int destination = AFormula->DestinationFieldIndex();
    // A negative index marks a formula without a destination, as InitializeSingleFormula creates
    // it.
    if (destination < 0) return;
    const QString old = ARecord->GetValue(destination);
    QString result = AFormula->CalculationResult();
    const TQClass_FieldDef* def = AFormula->DestinationField();
    if (AFormula->ProvideText()) {
        if (def && !result.isEmpty()) {
            // Brings dates into one spelling first, because the comparison with the old value
            // below is plain text.
            if (def->FieldTypeType() == TQuarvoFieldType::quarft_Date)
                result = DateToDMY(DMYTextToDateOrZero(result));
            else if (def->FieldTypeType() == TQuarvoFieldType::quarft_TimeStamp)
                result = DMYHMSText(DMYTextToDateOrZero(result));
        }
        // An empty text passes this test and clears a filled field; the NULL formula relies on
        // that.
        if (result != old) ChangeDestinationValue(AFormula, ARecord, result);
        return;
    }
    // A numeric formula without a result leaves the old value in place.
    if (result.isEmpty()) return;
    // a real destination takes the decimals it shows in the database unit (EditFullDecimals holds for every real
    // field here, so it cannot single out the fields that keep full decimals)
    if (def && def->IsDouble()) result = RoundToStrPoint(TextToFloatOrNaN(result), def->GetDatabaseUnitDisplayDecimals());
    // An empty field is written in any case, even with 0. Otherwise the numbers are compared, so
    // another spelling of the same number is no change.
    if (old.isEmpty() || !SameNumberText(old, result)) ChangeDestinationValue(AFormula, ARecord, result);
}

void TQClass_MacroParser::ChangeDestinationValue(TQClass_CalcFormula* AFormula, TQClass_Record* ARecord,
                                                 const QString& AValue) {
    const int destination = AFormula->DestinationFieldIndex();
    // The state is changed on refusal, so the caller can tell a calculated value that was not
    // stored from one that was.
    if (!ARecord->ChangeValue(destination, AValue, AFormula->Overwrite())) {
        AFormula->SetCalculationState(TFormulaCalculationState::tfcalcs_CalculatedNoOverwrite);
        return;
    }
    ARecord->SetRecordState(TRecordState::trst_update);
    // Reached only after a successful change, so the list names the fields really written, each of
    // them once.
    FCalculatedFields->AddNotExistingID(quint32(destination));
    // Several formulas may ask for the same action; it is noted once.
    if (const QString action = AFormula->ActionIdent(); !action.isEmpty() && !FormulaActions()->HasString(action, true))
        FormulaActions()->AddString(action);
    // Records that come from an import also note that this value was calculated; for others the
    // cast gives null.
    if (auto* info = dynamic_cast<TQClass_QMesImportRecordInfo*>(ARecord->RecordClassData()))
        info->ValueInfos()->AddUpdateInfo(destination, TQMesImportValueUpdateState::qmius_Calculate);
}

void TQClass_MacroParser::AddActions(TStringList& DestinationList) const {
    // Leaves the entries already in the list and adds only the missing ones, so it can be called
    // for several parsers in turn.
    for (int i = 0; i < FormulaActions()->Count(); ++i)
        if (const QString action = FormulaActions()->GetString(i); DestinationList.IndexOf(action) < 0)
            DestinationList.Add(action);
}

// ---- one formula over many records

void TQClass_MacroParser::InitializeRecordFormula(const QString& Formel, const TQClass_FieldDefs* RecordFields,
                                                  TFormulaCalculationOptions CalculationOptions) {
    // Clears nothing, and CalculateRecordFormula uses the first macro, so the parser must be empty
    // here. Only fields of the record are resolved, once for all the records that follow.
    if (Macros()->CheckAddMacro(Formel, TMacroType::mpmact_Numeric)) {
        PrepareParameterReferences();
        ParseRecordStructureParameters(RecordFields);
    }
    FormulaCalculationOptions = CalculationOptions;
    // Settled once, because a field missing from the definitions is missing for every record.
    FHasMissingParameters = Macros()->Count() > 0 && Macros()->MacroAt(0)->MacroParameters()->HasParametersState(
                                                         TMacroParameterState::mpast_ParameterMissing);
}

double TQClass_MacroParser::CalculateRecordFormula(const TQClass_Record& ARecord, bool& CalculationOK) {
    CalculationOK = false;
    const bool emptyToZero = FormulaCalculationOptions.Contains(TFormulaCalculationOption::trecfcopt_EmptyValuesToZero);
    // The 0 returned here is no result; callers have to look at CalculationOK. With
    // trecfcopt_EmptyValuesToZero a missing field counts as 0 and the calculation goes on.
    if (Macros()->Count() == 0 || (FHasMissingParameters && !emptyToZero)) return 0;
    TQClass_Macro* macro = Macros()->MacroAt(0);
    // Takes back the states of the record before, so that none of its values can slip into this
    // one.
    macro->ResetValueInfo();
    CalculateRecordStructureParameters(const_cast<TQClass_Record*>(&ARecord));
    // With A empty, "$A$+5" gives no result here, but 5 under trecfcopt_EmptyValuesToZero.
    if (!emptyToZero && macro->MacroParameters()->HasParametersState(TMacroParameterState::mpast_EmptyValue)) return 0;
    macro->MacroParameters()->FormatValues();
    macro->BuildFinalMacro();
    double value = 0;
    if (!TryCalculateFormula(macro->CalculationMacro(), value)) return 0;
    CalculationOK = true;
    return value;
}

void TQClass_MacroParser::InitializeRecordFormula(const QString& AFormula, const TQClass_Table& ATable) {
    ClearAll();
    InitializeRecordFormula(AFormula, ATable.TableStructure()->GetFieldDefs(), {});
    // An unrecognised placeholder would be formatted as "0" and give a number that looks right, so
    // such a formula is refused as a whole.
    FOldRecordFormulaUsable = Macros()->Count() > 0 &&
                              !ParameterReferences()->HasParametersType(TMacroParameterType::mpaty_undefined) &&
                              !FHasMissingParameters;
}

bool TQClass_MacroParser::CalculateRecordFormula(const TQClass_Record& ARecord, double& AValue) {
    if (!FOldRecordFormulaUsable) return false;
    bool ok = false;
    const double value = CalculateRecordFormula(ARecord, ok);
    // AValue is left unchanged on every failure, including a result that is infinite or no number.
    if (!ok || !std::isfinite(value)) return false;
    AValue = value;
    return true;
}

double CalculateFormulaForRecord(const QString& Formel, const TQClass_Record& ARecord,
                                 const TQClass_FieldDefs* RecordFields, bool& CalculationOK,
                                 TFormulaCalculationOptions CalculationOptions) {
    // Takes the formula apart again on each call. For many records keep one parser, initialise it
    // once and call CalculateRecordFormula for each record.
    auto parser = CreateRoot<TQClass_MacroParser>();
    parser->InitializeRecordFormula(Formel, RecordFields, CalculationOptions);
    return parser->CalculateRecordFormula(ARecord, CalculationOK);
}

bool FormulaReadable(const QString& AFormula) {
    QString numbers;
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = AFormula.indexOf(QLatin1Char('$'), from);
        const qsizetype close = open < 0 ? -1 : AFormula.indexOf(QLatin1Char('$'), open + 1);
        if (close < 0) break;
        // Each placeholder becomes a "1" so that only the structure is checked: "$A$*2" is read as
        // "1*2".
        numbers += AFormula.mid(from, open - from) + QLatin1Char('1');
        from = close + 1;
    }
    // The rest holds everything after the last pair, including a lone "$", which stays in the text
    // as it is.
    numbers += AFormula.mid(from);
    auto tree = CreateRoot<TQuarvo_FormelTree>();
    tree->SetExpression(numbers);
    const int error = tree->BuildError();
    // Only these three codes make the formula unreadable; any other code passes.
    return error != 1 && error != 3 && error != 5;
}

} // namespace quarvo
