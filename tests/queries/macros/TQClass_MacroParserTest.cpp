// The macro parser on the fields of a record's own table: plausibility rules, read-only rules and record formulas.
#include "queries/macros/TQClass_MacroParser.h"

#include "core/TTQ_ValidInfo.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_Plausibilities.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"

using namespace quarvo;

namespace {

class MacroParserTest : public QuarvoTest {
protected:
    MacroParserTest() {
        if (!QuarvoSystemStructures) CreateSystemStructures();
        // The structure of SNDDATA comes from the global system structures, so they have to exist
        // before the table is made.
        Table = TQClass_Table::CreateFromSystemStructure(QStringLiteral("SNDDATA"));
        Record = Table->TableData()->AppendRecord();
        Record->SetValue(QStringLiteral("DEPTH"), QStringLiteral("12.5"));
        Record->SetValue(QStringLiteral("SNDVALUE"), QStringLiteral("3"));
        Record->SetValue(QStringLiteral("SNDID"), QStringLiteral("3"));
    }

    TQClass_Plausibility* Rule(const char* AName, const char* AFormula, const char* AMessage,
                               TPlausiMode AMode = TPlausiMode::pm_Plausible,
                               TPlausiType AType = TPlausiType::pt_Error) {
        // In mode pm_Plausible the formula states what has to hold and a false result is the
        // finding; in pm_UnPlausible it describes the fault and a true result is the finding.
        auto* rule = Rules->AddClassToCollection<TQClass_Plausibility>();
        rule->SetName(QLatin1String(AName));
        rule->SetFormula(QLatin1String(AFormula));
        rule->SetMessageMacro(QLatin1String(AMessage));
        rule->SetPlausiMode(AMode);
        rule->SetPlausiType(AType);
        rule->SetPlausiEnabled(true);
        return rule;
    }

    TQClass_CalcFormula* Formula(const char* ADestination, const char* AFormula) {
        auto* formula = Formulas->AddClassToCollection<TQClass_CalcFormula>();
        formula->SetDestination(QLatin1String(ADestination));
        formula->SetFormula(QLatin1String(AFormula));
        formula->SetActive(true);
        formula->SetOverwrite(true);
        return formula;
    }

    std::unique_ptr<TQClass_Table> Table;
    TQClass_Record* Record = nullptr;
    std::unique_ptr<TQClass_Plausibilities> Rules = CreateRoot<TQClass_Plausibilities>();
    std::unique_ptr<TQClass_CalcFormulas> Formulas = CreateRoot<TQClass_CalcFormulas>();
    std::unique_ptr<TQClass_MacroParser> Parser = CreateRoot<TQClass_MacroParser>();
};

} // namespace

TEST_F(MacroParserTest, FailingRulesAreReportedWithTheirFieldsAndUnknownPlaceholdersAreSkipped) {
    // 12.5 < 10 is false and $SNDID$ > 2 is true for 3, so with their opposite modes both rules
    // fail. The field in square brackets in a rule's name is the one the finding points to.
    Rule("Depth [DEPTH]", "$DEPTH$ < 10", "Depth $DEPTH$ too large");
    Rule("Value [SNDID]", "$SNDID$ > 2", "Value $SNDID$ too large", TPlausiMode::pm_UnPlausible);
    Rule("Holds", "$SNDVALUE$ = '3'", "never shown");
    // a condition that cannot be evaluated: neither failed nor plausible
    Rule("Raises", "$SNDVALUE$ > (", "never shown");
    // No data type MES is available to this parser, so the rule is left uncalculated instead of
    // failing.
    Rule("Other data", "$MES:PH$ > 7", "never shown");
    Rule("Read-only", "$DEPTH$ > 0", "", TPlausiMode::pm_UnPlausible, TPlausiType::pt_RecordReadOnly);
    Parser->InitializePlausibilities(Rules.get(), {TPlausiType::pt_Error});
    // Six rules went in; the read-only rule is filtered out by its type. Being the last, it leaves
    // positions 3 and 4 to the two rules that cannot be evaluated, and its absence is why no
    // read-only condition is reported below although 12.5 > 0.
    ASSERT_EQ(Parser->Plausibilities()->Count(), 5);
    Parser->CalculateRecordPlausibilities(Record, {});
    EXPECT_EQ(Parser->Plausibilities()->Plausibility(3)->PlausiState(), TPlausiState::pstate_CalcException);
    EXPECT_EQ(Parser->Plausibilities()->Plausibility(4)->PlausiState(), TPlausiState::pstate_notCalculated);
    EXPECT_FALSE(Parser->HasPlausibleReadOnlyCondition());

    TTQ_ValidInfo info;
    info.IsWarning = false;
    Parser->SetPlausibilityValidInfo(info);
    EXPECT_FALSE(info.IsValid);
    // Two rules fail but one field can be named: it is that of the second.
    EXPECT_EQ(info.InFieldIndex, Table->FindFieldIndex(QStringLiteral("SNDID")));
    // Messages follow in rule order with a blank line between them, their placeholders replaced by
    // the record's values.
    EXPECT_EQ(info.ErrorMessage, "The plausibility check found the following errors for the data record:\r\n\r\n"
                                 "Depth 12.5 too large\r\n\r\nValue 3 too large");

    // only rules of a field no source has: the validation stays untouched
    Rules->FreeAll();
    Rule("Other data", "$MES:PH$ > 7", "never shown");
    Parser->InitializePlausibilities(Rules.get(), {TPlausiType::pt_Error});
    Parser->CalculateRecordPlausibilities(Record, {});
    TTQ_ValidInfo untouched;
    Parser->SetPlausibilityValidInfo(untouched);
    EXPECT_TRUE(untouched.IsValid);
    EXPECT_TRUE(untouched.ErrorMessage.isEmpty());

    // read-only rules
    Rules->FreeAll();
    Rule("Read-only", "$DEPTH$ > 0", "", TPlausiMode::pm_UnPlausible, TPlausiType::pt_RecordReadOnly);
    // RECID has no value in the fixture's record, and the option passed below keeps a rule with an
    // empty parameter from being calculated.
    Rule("Empty", "$RECID$ > 0", "", TPlausiMode::pm_UnPlausible, TPlausiType::pt_RecordReadOnly);
    Parser->InitializePlausibilities(Rules.get(), {TPlausiType::pt_RecordReadOnly});
    Parser->CalculateRecordPlausibilities(Record, {TPlausibilityCalculationOption::tplclcopt_DontCalcEmptyParameters});
    EXPECT_TRUE(Parser->HasPlausibleReadOnlyCondition());
    EXPECT_EQ(Parser->Plausibilities()->Plausibility(1)->PlausiState(), TPlausiState::pstate_notCalculated);
}

TEST_F(MacroParserTest, FormulasWriteTheirDestinations) {
    // Formulas run in the order they were added and see what earlier ones wrote: 12.5 * 2 = 25
    // goes to SNDID, then 25 + 12.5 = 37.5 to SNDVALUE. With the old SNDID of 3 it would be 15.5.
    Formula("SNDID", "$DEPTH$*2");
    TQClass_CalcFormula* complete = Formula("SNDVALUE", "$SNDID$+$DEPTH$");
    complete->SetOnlyComplete(true);
    Formula("SNDVALUE", "$MES:PH$*2");
    TQClass_CalcFormula* conditional = Formula("SNDVALUE", "1");
    conditional->SetCondition(QStringLiteral("$DEPTH$ > 100"));
    // Provided as text, the formula keeps its words and just the placeholder is replaced: id 12.5.
    TQClass_CalcFormula* text = Formula("RECID", "id $DEPTH$");
    text->SetProvideText(true);
    // SNDVALUE already holds a value when this formula is reached, so without overwrite the 7 does
    // not get in.
    TQClass_CalcFormula* kept = Formula("SNDVALUE", "7");
    kept->SetOverwrite(false);
    // A destination that is no field of the table is dropped, as is the inactive formula after it;
    // of eight added formulas six remain, and positions 0 to 5 still match the order above.
    Formula("NOFIELD", "1");
    TQClass_CalcFormula* inactive = Formula("SNDVALUE", "5");
    inactive->SetActive(false);

    Parser->CalculateRecordFormulas(Formulas.get(), Record, -1);
    EXPECT_EQ(Record->GetValue(QStringLiteral("SNDID")), "25");
    EXPECT_EQ(Record->GetValue(QStringLiteral("RECID")), "id 12.5");
    EXPECT_EQ(Record->GetValue(QStringLiteral("SNDVALUE")), "37.5");
    EXPECT_EQ(Record->RecordState(), TRecordState::trst_update);
    ASSERT_EQ(Parser->GetFormulas()->Count(), 6);
    auto state = [&](int i) { return static_cast<TQClass_CalcFormula*>(Parser->GetFormulas()->At(i))->CalculationState(); };
    EXPECT_EQ(state(0), TFormulaCalculationState::tfcalcs_Calculated);
    // computed after the first formula wrote SNDID, so complete
    EXPECT_EQ(state(1), TFormulaCalculationState::tfcalcs_Calculated);
    // the data type is unknown here: no placeholder has a value
    EXPECT_EQ(state(2), TFormulaCalculationState::tfcalcs_NotCalculatedNoRecordValues);
    EXPECT_EQ(state(3), TFormulaCalculationState::tfcalcs_NotCalculatedConditionFalse);
    EXPECT_EQ(state(5), TFormulaCalculationState::tfcalcs_CalculatedNoOverwrite);
    EXPECT_TRUE(Parser->CalculatedFields()->HasID(quint32(Table->FindFieldIndex(QStringLiteral("SNDID")))));
}
