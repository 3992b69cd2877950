/*
 * Evaluates plausibility rules over an in-memory table and leaves the outcome in the table itself,
 * as message texts in result fields. PrepareTable comes first in both calculations, because it
 * adds the fields the rules refer to and tells each rule the index of its result field.
 * RuleCondition then translates a rule's formula and EvaluateRule tests it on one record, writing
 * the message on failure. CalculatePlausis finally reads those messages back to decide which
 * records stay, while CalculatePlausisOnSingleDS collects them in a list and deletes no record.
 */
#include "reports/TQClass_PlausiCalculator.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "tables/QuarvoRecordConditions.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

namespace {

// The field a macro variable refers to: up to its last "(", else up to its last tab, else the whole text; right
// trimmed.
QString NeighbourBaseName(const QString& AVariable) {
    // "FIELD(-1)" has its last "(" at 5, so left(5) gives "FIELD". The tab counts only when there
    // is no bracket at all.
    qsizetype end = AVariable.lastIndexOf(QLatin1Char('('));
    if (end < 0) end = AVariable.lastIndexOf(QLatin1Char('\t'));
    return TrimRight(end < 0 ? AVariable : AVariable.left(end));
}

// The text inside the last pair of round brackets, nested pairs matched; empty without brackets.
QString LastBracketText(const QString& AVariable) {
    // Scans backwards from the last ")" and returns at the "(" that brings the depth back to 0.
    // For "A(-1)" close is 4 and the match is at 1, so mid(2, 2) yields "-1"; "A(b(c))" yields
    // "b(c)".
    const qsizetype close = AVariable.lastIndexOf(QLatin1Char(')'));
    if (close < 0) return QString();
    int depth = 0;
    for (qsizetype i = close; i >= 0; --i) {
        if (AVariable[i] == QLatin1Char(')'))
            ++depth;
        else if (AVariable[i] == QLatin1Char('(') && --depth == 0)
            return AVariable.mid(i + 1, close - i - 1);
    }
    // Reached when the last ")" has no matching "("; PrepareTable then treats the variable as one
    // without an offset.
    return QString();
}

// A sorted list that ignores repetitions.
std::unique_ptr<TStringList> NewMacroVariableList() {
    // Two rules may use the same neighbour reference. With both settings in place PrepareTable
    // sees it once and fills its field once per record.
    auto list = std::make_unique<TStringList>();
    list->SetDuplicates(TDuplicates::dupIgnore);
    list->SetSorted(true);
    return list;
}

} // namespace

QUARVO_CLASS_IMPL(TQClass_PlausiCalculator)

TQClass_PlausiCalculator::~TQClass_PlausiCalculator() {
    DoneRuntime();
}

void TQClass_PlausiCalculator::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_Plausibilities::Class(), 1, 1);
    // The index 2 must stay the one that GetPlausiPresentation and SetPlausiPresentation use, as
    // index 1 must match GetPlausibilities.
    if (InitProperty<TQ_PropertyByte>(2)) SetPlausiPresentation(TPlausiPresentation::pp_ShowImplausible);
}

void TQClass_PlausiCalculator::InitRuntime() {
    inherited::InitRuntime();
    FAllMacroVariables = NewMacroVariableList();
}

// Leaves the pointer null, and AllMacroVariables dereferences it without a check, so that accessor
// must not be called until InitRuntime or PrepareTable has made a new list.
void TQClass_PlausiCalculator::DoneRuntime() {
    FAllMacroVariables.reset();
}

QString TQClass_PlausiCalculator::GetUserClassName() const {
    return GetText(5767);
}

TQClass_Plausibilities* TQClass_PlausiCalculator::GetPlausibilities() const {
    return GetObjectAs<TQClass_Plausibilities>(1);
}

QString TQClass_PlausiCalculator::ResultFieldName(int APosition, const TQClass_Plausibility& ARule) {
    // The rule "Age" at position 0 gives "%P0_Age". The position keeps the names apart when two
    // rules share a name. PrepareTable and BuildPlausiCalculatorParameters both take the name from
    // here, so the tree refers to the same fields as the table.
    return QStringLiteral("%P") + QString::number(APosition) + QLatin1Char('_') + ARule.Name();
}

// Works in three steps: neighbour fields, result fields, neighbour values. The values come last
// because they are written by field index, and the target fields must exist by then. Without a
// rule list the table is left as it is.
void TQClass_PlausiCalculator::PrepareTable(TQClass_Table& ATable) {
    if (!FAllMacroVariables) FAllMacroVariables = NewMacroVariableList();
    TStringList& variables = *FAllMacroVariables;
    variables.Clear();
    const TQClass_Plausibilities* rules = GetPlausibilities();
    if (rules) {
        TStringList all;
        rules->CalcAllMacroVariables(all);
        variables.AddStrings(all);
    }
    TQClass_FieldDefs* fields = ATable.TableStructure()->FieldDefs();
    // neighbour fields: a copy of the referred field's definition under the variable's name
    for (const QString& variable : variables) {
        // A variable that is already a field of the table keeps that field, so no second one of
        // the same name is added.
        if (fields->FindFieldIndex(variable) >= 0) continue;
        if (const TQClass_FieldDef* base = fields->FindFieldDef(NeighbourBaseName(variable)))
            static_cast<TQClass_FieldDef*>(fields->AddClassCopyToCollection(base))->SetField_Name(variable);
    }
    // result fields
    for (int i = 0; rules && i < rules->Count(); ++i) {
        TQClass_Plausibility* rule = rules->Plausibility(i);
        // An empty position is skipped but still counted in i, so the numbers in the field names
        // remain the positions in the rule list.
        if (!rule) continue;
        fields->AddField(ResultFieldName(i, *rule), QStringLiteral("C"), 254, 0);
        // Valid because AddField has just appended the field at the end. EvaluateRule writes to
        // this index and both calculations read from it, so fields must not be inserted before it
        // or removed between here and the evaluation.
        rule->SetDestFieldIndex(fields->Count() - 1);
    }
    if (variables.Count() == 0) return;
    // neighbour values
    const int last = ATable.RecordCount() - 1;
    for (int k = 0; k <= last; ++k) {
        TQClass_Record* record = ATable.GetRecord(k);
        for (const QString& variable : variables) {
            // Variables without a bracketed offset name no other record, so there is nothing to
            // copy for them.
            const QString offset = LastBracketText(variable);
            if (offset.isEmpty()) continue;
            // "~" and "+~" select the last record and "-~" the first. Other offsets are added to
            // the current position: at k = 4, "-1" gives 3. Text that is not a number becomes 0
            // and so selects the record itself.
            int source;
            if (offset == QLatin1String("+~") || offset == QLatin1String("~"))
                source = last;
            else if (offset == QLatin1String("-~"))
                source = 0;
            else
                source = k + StrToIntDef(offset, 0);
            // With 5 records last is 4: "-1" at k = 0 gives -1 and "1" at k = 4 gives 5, and both
            // are skipped.
            if (source < 0 || source > last) continue;
            const int baseIndex = fields->FindFieldIndex(NeighbourBaseName(variable));
            const int targetIndex = fields->FindFieldIndex(variable);
            // A variable whose base field is missing got no field above, so either index can be
            // negative here.
            if (baseIndex < 0 || targetIndex < 0) continue;
            record->SetValue(targetIndex, ATable.GetRecord(source)->GetValue(baseIndex));
        }
    }
}

QString TQClass_PlausiCalculator::RuleCondition(TQClass_QuarvoObject* AObject,
                                                const TQClass_Plausibility& ARule) const {
    // Without an object the formula is used untranslated. The translation does not involve a
    // record, which is why CalculatePlausis can do it once per rule and reuse the text for the
    // whole table.
    if (!AObject) return ARule.Formula();
    return AObject->TRANSLATE_GeneralData(ARule.Formula(), GlobalTranslationLanguage, CurrentUnitSystem,
                                          {TSVO_TransOpt::to_WithOutReformat, TSVO_TransOpt::to_StringInApostroph});
}

// Needs the rule's DestFieldIndex from PrepareTable. The result field is written on failure only;
// a passing record's field is not touched.
bool TQClass_PlausiCalculator::EvaluateRule(TQClass_QuarvoObject* AObject, TQClass_Table& ATable,
                                            TQClass_Record& ARecord, const TQClass_Plausibility& ARule,
                                            const QString& ACondition) const {
    TQClass_TableStructure* structure = ATable.TableStructure();
    bool error = false;
    const bool holds = EvaluateRecordCondition(ACondition, &ARecord, structure->FieldDefs(), false, error,
                                               QLatin1Char('%'), QLatin1Char('_'));
    // an evaluation error passes under either mode
    const bool fails = !error && (ARule.PlausiMode() == TPlausiMode::pm_Plausible ? !holds : holds);
    if (!fails) return false;
    QString message = ARule.MessageMacro();
    if (AObject) {
        // The record's data is put into the text that the first translation returns, so the second
        // call must work on its result. Without an object the message macro is stored as it
        // stands.
        message = AObject->TRANSLATE_GeneralData(message, GlobalTranslationLanguage, CurrentUnitSystem, {});
        message = AObject->TRANSLATE_RecordData(message, GlobalTranslationLanguage, CurrentUnitSystem, &ARecord,
                                                structure, {});
    }
    ARecord.SetValue(ARule.DestFieldIndex(), message);
    return true;
}

void TQClass_PlausiCalculator::CalculatePlausis(TQClass_QuarvoObject* AObject, TQClass_Table& ATable) {
    PrepareTable(ATable);
    const TQClass_Plausibilities* rules = GetPlausibilities();
    for (int i = 0; rules && i < rules->Count(); ++i) {
        const TQClass_Plausibility* rule = rules->Plausibility(i);
        if (!rule) continue;
        const QString condition = RuleCondition(AObject, *rule);
        for (int k = 0; k < ATable.RecordCount(); ++k)
            EvaluateRule(AObject, ATable, *ATable.GetRecord(k), *rule, condition);
    }
    const TPlausiPresentation presentation = GetPlausiPresentation();
    // With another presentation all records stay, and their result fields still carry the
    // messages.
    if (presentation != TPlausiPresentation::pp_ShowPlausible &&
        presentation != TPlausiPresentation::pp_ShowImplausible)
        return;
    // Runs from the end because deleting record k moves the later ones down; the positions still
    // to be visited stay valid.
    for (int k = ATable.RecordCount() - 1; k >= 0; --k) {
        const TQClass_Record* record = ATable.GetRecord(k);
        bool failing = false;
        // One non-empty result field is enough to mark the record as failing, and the search stops
        // there.
        for (int i = 0; rules && i < rules->Count() && !failing; ++i)
            if (const TQClass_Plausibility* rule = rules->Plausibility(i))
                failing = !record->GetValue(rule->DestFieldIndex()).isEmpty();
        // pp_ShowPlausible deletes the failing records and pp_ShowImplausible the others. Without
        // rules no record fails, so pp_ShowImplausible empties the table.
        if (failing == (presentation == TPlausiPresentation::pp_ShowPlausible)) ATable.DeleteRecord(k);
    }
}

// PrepareTable fills neighbour values in the records of ATable, so ARecord should be one of them
// if the rules refer to neighbours.
void TQClass_PlausiCalculator::CalculatePlausisOnSingleDS(TQClass_QuarvoObject* AObject, TQClass_Table& ATable,
                                                          TQClass_Record& ARecord, TStringList& AList) {
    AList.Clear();
    PrepareTable(ATable);
    TQClass_Plausibilities* rules = GetPlausibilities();
    for (int i = 0; rules && i < rules->Count(); ++i) {
        TQClass_Plausibility* rule = rules->Plausibility(i);
        if (!rule) continue;
        const bool fails = EvaluateRule(AObject, ATable, ARecord, *rule, RuleCondition(AObject, *rule));
        rule->SetIsPlausible(!fails);
        // EvaluateRule has just stored the translated message in the record, so it is read from
        // there instead of being built again.
        if (fails) AList.AddObject(ARecord.GetValue(rule->DestFieldIndex()), rule);
    }
}

// Needs no prepared table, since the field names follow from position and rule name alone.
void TQClass_PlausiCalculator::BuildPlausiCalculatorParameters(TQClass_QuarvoTree* ATree) const {
    if (!ATree) return;
    TQClass_QuarvoTreeNode* top =
        ATree->AddNameDescriptorNode(nullptr, quint16(5766), QStringLiteral("CALCPARS"), 285, nullptr);
    const TQClass_Plausibilities* rules = GetPlausibilities();
    for (int i = 0; rules && i < rules->Count(); ++i)
        if (const TQClass_Plausibility* rule = rules->Plausibility(i))
            ATree->AddNameDescriptorNode(top, rule->Name(), ResultFieldName(i, *rule), 284, nullptr);
}

} // namespace quarvo
