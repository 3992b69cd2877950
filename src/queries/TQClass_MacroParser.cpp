#include "queries/TQClass_MacroParser.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/QuarvoMacros.h"
#include "tables/QuarvoRecordConditions.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Plausibilities.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/TQuarvo_FormelTree.h"

#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_MacroParser)

namespace {

// The record's own fields that the macro names, each once; false when a placeholder is no such field.
bool RecordFieldPlaceholders(const QString& AMacro, const TQClass_Table& ATable, TStringList& ANames) {
    ANames.Clear();
    ExtractMacros(AMacro, ANames, nullptr, false, false, true);
    for (int i = 0; i < ANames.Count(); ++i)
        if (ATable.FindFieldIndex(ANames[i]) < 0) return false;
    return true;
}

// The macro with every placeholder replaced by the record's value of the field.
QString FillPlaceholders(QString AMacro, const TStringList& ANames, const TQClass_Table& ATable,
                         const TQClass_Record& ARecord) {
    for (int i = 0; i < ANames.Count(); ++i)
        AMacro.replace(QLatin1Char('$') + ANames[i] + QLatin1Char('$'),
                       ARecord.GetValue(ATable.FindFieldIndex(ANames[i])), Qt::CaseInsensitive);
    return AMacro;
}

bool AnyEmpty(const TStringList& ANames, const TQClass_Table& ATable, const TQClass_Record& ARecord) {
    for (int i = 0; i < ANames.Count(); ++i)
        if (ARecord.GetValueEmpty(ATable.FindFieldIndex(ANames[i]))) return true;
    return false;
}

bool AllEmpty(const TStringList& ANames, const TQClass_Table& ATable, const TQClass_Record& ARecord) {
    for (int i = 0; i < ANames.Count(); ++i)
        if (!ARecord.GetValueEmpty(ATable.FindFieldIndex(ANames[i]))) return false;
    return true;
}

// The last text in square brackets of a rule name; empty without one.
QString BracketedFieldName(const QString& AName) {
    const int close = AName.lastIndexOf(QLatin1Char(']'));
    const int open = close < 0 ? -1 : AName.lastIndexOf(QLatin1Char('['), close);
    return open < 0 ? QString() : AName.mid(open + 1, close - open - 1);
}

} // namespace

TQClass_MacroParser::~TQClass_MacroParser() = default;

void TQClass_MacroParser::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(3);
    InitQuarvoClass(TQClass_Plausibilities::Class(), 4);
    InitQuarvoClass(TQClass_CalcFormulas::Class(), 5);
    InitQuarvoClass(TQClass_StringList::Class(), 6);
}

void TQClass_MacroParser::InitRuntime() {
    inherited::InitRuntime();
    FormulaCalculationOptions = {};
    DataBaseUserName.clear();
    MeasurementDescription = nullptr;
    ObjectTypeDefinitions = nullptr;
    FCalculatedFields = CreateRuntime<TQClass_IDList>(this);
}

TQClass_Plausibilities* TQClass_MacroParser::Plausibilities() const {
    return GetObjectAs<TQClass_Plausibilities>(4);
}

TQClass_CalcFormulas* TQClass_MacroParser::GetFormulas() const {
    return GetObjectAs<TQClass_CalcFormulas>(5);
}

TQClass_StringList* TQClass_MacroParser::FormulaActions() const {
    return GetObjectAs<TQClass_StringList>(6);
}

void TQClass_MacroParser::ClearAll() {
    Plausibilities()->FreeAll();
    GetFormulas()->FreeAll();
    FormulaActions()->FreeAll();
    FCalculatedFields->FreeAll();
}

// ---- plausibility rules

void TQClass_MacroParser::InitializePlausibilities(const TQClass_Plausibilities* SourcePlausibilities,
                                                   TPlausiTypes PlausiTypes) {
    ClearAll();
    for (int i = 0; SourcePlausibilities && i < SourcePlausibilities->Count(); ++i)
        if (const TQClass_Plausibility* rule = SourcePlausibilities->Plausibility(i);
            rule && rule->PlausiEnabled() && PlausiTypes.Contains(rule->PlausiType()))
            Plausibilities()->AddClassCopyToCollection(rule);
}

void TQClass_MacroParser::CalculateRecordPlausibilities(TQClass_Record* ARecord,
                                                        TPlausibilityCalculationOptions PlausibilityCalculationOptions) {
    const TQClass_Table* table = ARecord ? ARecord->ParentTable() : nullptr;
    if (!table) return;
    const TQClass_FieldDefs* fields = table->TableStructure()->GetFieldDefs();
    TStringList names;
    for (int i = 0; i < Plausibilities()->Count(); ++i) {
        TQClass_Plausibility* rule = Plausibilities()->Plausibility(i);
        rule->SetPlausiState(TPlausiState::pstate_notCalculated);
        if (!RecordFieldPlaceholders(rule->Formula(), *table, names)) continue;
        if (PlausibilityCalculationOptions.Contains(TPlausibilityCalculationOption::tplclcopt_DontCalcEmptyParameters) &&
            AnyEmpty(names, *table, *ARecord))
            continue;
        try {
            TPreparedRecordCondition condition(fields, rule->Formula());
            bool missing = false;
            rule->SetIsPlausible(
                rule->IsPlausibleCondition(condition.Evaluate(ARecord, missing, QLatin1Char('%'), QLatin1Char('_'))));
            rule->SetPlausiState(TPlausiState::pstate_Calculated);
        } catch (const std::exception&) {
            rule->SetPlausiState(TPlausiState::pstate_CalcException);
        }
        if (RecordFieldPlaceholders(rule->MessageMacro(), *table, names))
            rule->SetMessageMacro(FillPlaceholders(rule->MessageMacro(), names, *table, *ARecord));
        if (const QString field = BracketedFieldName(rule->Name()); !field.isEmpty())
            rule->SetDestFieldIndex(table->FindFieldIndex(field));
    }
}

void TQClass_MacroParser::SetPlausibilityValidInfo(TTQ_ValidInfo& ValidInfo) const {
    ValidInfo.ErrorMessage.clear();
    QString message;
    for (int i = 0; i < Plausibilities()->Count(); ++i) {
        const TQClass_Plausibility* rule = Plausibilities()->Plausibility(i);
        if (rule->PlausiState() != TPlausiState::pstate_Calculated || rule->IsPlausible()) continue;
        if (!message.isEmpty()) message += QStringLiteral("\r\n\r\n");
        message += rule->MessageMacro();
        ValidInfo.InFieldIndex = rule->DestFieldIndex();
    }
    if (message.isEmpty()) return;
    ValidInfo.ErrorMessage = GetText(ValidInfo.IsWarning ? 3527 : 7491) + QStringLiteral("\r\n\r\n") + message;
    ValidInfo.IsValid = false;
}

bool TQClass_MacroParser::HasPlausibleReadOnlyCondition() const {
    for (int i = 0; i < Plausibilities()->Count(); ++i)
        if (const TQClass_Plausibility* rule = Plausibilities()->Plausibility(i);
            rule->PlausiType() == TPlausiType::pt_RecordReadOnly && rule->RecordConditionTrue())
            return true;
    return false;
}

// ---- formulas

void TQClass_MacroParser::CalculateRecordFormulas(const TQClass_CalcFormulas* ASourceFormulas, TQClass_Record* ARecord,
                                                  int AFieldIndex) {
    ClearAll();
    const TQClass_Table* table = ARecord ? ARecord->ParentTable() : nullptr;
    if (!table || !ASourceFormulas) return;
    const TQClass_FieldDefs* fields = table->TableStructure()->GetFieldDefs();
    TStringList names;
    for (int i = 0; i < ASourceFormulas->Count(); ++i) {
        auto* source = dynamic_cast<TQClass_CalcFormula*>(ASourceFormulas->At(i));
        if (!source || source->Formula().isEmpty() || !source->Active()) continue;
        if (source->ExecuteOnDuplicate() &&
            !FormulaCalculationOptions.Contains(TFormulaCalculationOption::trecfcopt_OnRecordDuplicate))
            continue;
        if (!source->EventField().isEmpty() &&
            !FormulaCalculationOptions.Contains(TFormulaCalculationOption::trecfcopt_ObjectIgnoreEventFields) &&
            (AFieldIndex < 0 || AFieldIndex != table->FindFieldIndex(source->EventField())))
            continue;
        const int destination = table->FindFieldIndex(source->Destination());
        const_cast<TQClass_CalcFormula*>(source)->SetDestinationFieldIndex(destination);
        if (destination < 0) continue;
        auto* formula = static_cast<TQClass_CalcFormula*>(GetFormulas()->AddClassCopyToCollection(source));
        formula->SetDestinationFieldIndex(destination);
        formula->SetCalculationState(TFormulaCalculationState::tfcalcs_Unknown);
        if (!RecordFieldPlaceholders(formula->Formula(), *table, names)) continue;
        if (!formula->Condition().isEmpty()) {
            TStringList conditionNames;
            if (!RecordFieldPlaceholders(formula->Condition(), *table, conditionNames)) continue;
            if (!RecordMatchesCondition(formula->Condition(), ARecord, fields)) {
                formula->SetCalculationState(TFormulaCalculationState::tfcalcs_NotCalculatedConditionFalse);
                continue;
            }
        }
        if (formula->OnlyComplete() && AnyEmpty(names, *table, *ARecord)) {
            formula->SetCalculationState(TFormulaCalculationState::tfcalcs_NotCalculatedOnlyComplete);
            continue;
        }
        if (!formula->ProvideText() && names.Count() > 0 && AllEmpty(names, *table, *ARecord)) {
            formula->SetCalculationState(TFormulaCalculationState::tfcalcs_NotCalculatedNoRecordValues);
            continue;
        }
        const QString text = FillPlaceholders(formula->Formula(), names, *table, *ARecord);
        if (formula->ProvideText()) {
            formula->SetCalculationResult(text);
        } else {
            double value = 0;
            QString error;
            if (!TryCalculateFormulaWithError(text, value, error)) {
                formula->SetCalculationError(error);
                formula->SetCalculationState(TFormulaCalculationState::tfcalcs_CalculatedError);
                continue;
            }
            formula->SetCalculationResult(FloatToStrGeneralPoint(value));
        }
        formula->SetCalculationState(TFormulaCalculationState::tfcalcs_Calculated);
        if (ARecord->GetValue(destination) == formula->CalculationResult()) continue;
        if (!ARecord->ChangeValue(destination, formula->CalculationResult(), formula->Overwrite())) {
            formula->SetCalculationState(TFormulaCalculationState::tfcalcs_CalculatedNoOverwrite);
            continue;
        }
        ARecord->SetRecordState(TRecordState::trst_update);
        FCalculatedFields->AddNotExistingID(quint32(destination));
        if (const QString action = formula->ActionIdent();
            !action.isEmpty() && !FormulaActions()->HasString(action, true))
            FormulaActions()->AddString(action);
    }
}

void TQClass_MacroParser::InitializeRecordFormula(const QString& AFormula, const TQClass_Table& ATable) {
    FRecordFormula = AFormula;
    FRecordFormulaPlaceholders.clear();
    FRecordFormulaFields.clear();
    TStringList names;
    ExtractMacros(AFormula, names, nullptr, false, false, true);
    for (int i = 0; i < names.Count(); ++i) {
        const int field = ATable.FindFieldIndex(names[i]);
        if (field < 0) {
            FRecordFormulaPlaceholders.clear();
            FRecordFormulaFields.clear();
            FRecordFormula.clear();
            return;
        }
        FRecordFormulaPlaceholders << names[i];
        FRecordFormulaFields << field;
    }
}

bool TQClass_MacroParser::CalculateRecordFormula(const TQClass_Record& ARecord, double& AValue) const {
    if (FRecordFormula.isEmpty()) return false;
    QString text = FRecordFormula;
    for (qsizetype i = 0; i < FRecordFormulaFields.size(); ++i) {
        const QString value = ARecord.GetValue(FRecordFormulaFields[i]).trimmed();
        if (value.isEmpty()) return false;
        text.replace(QLatin1Char('$') + FRecordFormulaPlaceholders[i] + QLatin1Char('$'),
                     QLatin1Char('(') + value + QLatin1Char(')'), Qt::CaseInsensitive);
    }
    double value = 0;
    QString error;
    if (!TryCalculateFormulaWithError(text, value, error) || !std::isfinite(value)) return false;
    AValue = value;
    return true;
}

void TQClass_MacroParser::AddActions(TStringList& DestinationList) const {
    for (int i = 0; i < FormulaActions()->Count(); ++i)
        if (const QString action = FormulaActions()->GetString(i); DestinationList.IndexOf(action) < 0)
            DestinationList.Add(action);
}

} // namespace quarvo
