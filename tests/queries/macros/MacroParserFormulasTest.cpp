// Record formulas through the whole pipeline: states, what is written and what is kept, the detection-limit rules,
// the last valid of several formulas, texts into date fields and the sample-register option.
#include "queries/macros/TQClass_MacroParser.h"

#include "base/QuarvoSystemHelpers.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "queries/macros/IQuarvoMacroObject.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

using namespace quarvo;
using enum TFormulaCalculationState;

namespace {

// A site object with a project id and an object id and nothing else.
class IdOnlyObject : public TQ_Quarvo, public IQuarvoMacroObject {
    QUARVO_CLASS(IdOnlyObject, TQ_Quarvo)
public:
    // No table is ever found, so a placeholder for a field of the object's tables has no value and
    // falls back to its default.
    TQClass_Table* MacroFindTable(const QString&) const override { return nullptr; }
    QString MacroGeneralDataFieldContent(const QString&) override { return {}; }
    QString MacroTranslateGeneralData(const QString& AMacro) override { return AMacro; }
    QString MacroTranslateRecordData(const QString& AMacro, TQClass_Record*, TQClass_TableStructure*,
                                     TQuarvoFieldType&) override {
        return AMacro;
    }
    // What $%OBJECTID$ yields in the formulas below: 42 + 1 = 43.
    quint32 MacroObjectID() const override { return 42; }
    QString MacroProjectID() const override { return ProjectID; }
    bool MacroTableTypeLoaded(int) const override { return false; }
    double MacroMaxTableDepth(int) const override { return 0; }
    int MacroTableRecordCount(int) const override { return 0; }
    TQClass_Table* MacroPrepareDesignProfileTable(const QString&) override { return nullptr; }
    void MacroFireParserMessage(const QString&) override {}
    bool MacroInDatabase() const override { return false; }
    QString MacroConfigParam(const QString&) const override { return {}; }
    TQuarvoObjectLayerQueryInfo MacroLayerQueryInfo(const QString&) override { return {}; }
    QString ProjectID = QStringLiteral("AB1234");
};

} // namespace

QUARVO_CLASS_IMPL(IdOnlyObject)

namespace {

class MacroParserFormulasTest : public QuarvoTest {
protected:
    MacroParserFormulasTest() {
        // The order fixes the positions that tests use in place of names: INVID is 0, A is 1, B is
        // 2, DEST is 3.
        TQClass_FieldDefs* defs = Table->TableStructure()->GetFieldDefs();
        defs->AddTextFieldDef(QStringLiteral("INVID"), 16, QStringLiteral("INVID"));
        for (const char* name : {"A", "B", "DEST"}) {
            TQClass_FieldDef* field = defs->AddDoubleFieldDef(QLatin1String(name), QLatin1String(name));
            field->SetField_Dec(2);
            field->SetField_Fmt(QStringLiteral("10.2"));
            field->SetMesParamNegativeAllowed(false);
        }
        defs->AddTextFieldDef(QStringLiteral("TXT"), 40, QStringLiteral("TXT"));
        defs->AddDateFieldDef(QStringLiteral("SMPDATE"), QStringLiteral("SMPDATE"));
        defs->AddTimeStampFieldDef(QStringLiteral("TS"), QStringLiteral("TS"));
        Record = Table->AppendRecord();
        Record->SetValue(0, QStringLiteral("ABC1230001???000"));
    }
    TQClass_CalcFormula* Formula(const char* ADestination, const QString& AFormula, bool AText = false) {
        auto* formula = Formulas->AddClassToCollection<TQClass_CalcFormula>();
        formula->SetDestination(QLatin1String(ADestination));
        formula->SetFormula(AFormula);
        formula->SetProvideText(AText);
        formula->SetActive(true);
        formula->SetOverwrite(true);
        return formula;
    }
    QString Value(const char* AField) const { return Record->GetValue(QLatin1String(AField)); }
    void Set(const char* AField, const char* AValue) { Record->SetValue(QLatin1String(AField), QLatin1String(AValue)); }
    // Asks the parser's list of the last run, not Formulas: formulas that were not taken up are
    // absent there, so an index may differ between the two.
    TFormulaCalculationState State(int AIndex) const { return Parser->GetFormulas()->CalcFormula(AIndex)->CalculationState(); }
    void Run(int AFieldIndex = -1) {
        // Options goes in as the fixture's own member because the parser may take options out of
        // it, which one test checks after the run. A field index of -1 stands for a run not
        // triggered by a field.
        Parser->CalculateRecordFormulas(Formulas.get(), Record, AFieldIndex, Options);
    }

    // Members are destroyed from the bottom up, so the parser goes before the formulas and the
    // table it worked on. Record points into Table.
    std::unique_ptr<TQClass_Table> Table = CreateRoot<TQClass_Table>();
    TQClass_Record* Record = nullptr;
    std::unique_ptr<TQClass_CalcFormulas> Formulas = CreateRoot<TQClass_CalcFormulas>();
    std::unique_ptr<TQClass_MacroParser> Parser = CreateRoot<TQClass_MacroParser>();
    TMESSaveOptions Options{TMESSaveOption::msop_WithOutMESREGUpdate};
};

} // namespace

TEST_F(MacroParserFormulasTest, StatesAndWrittenValues) {
    struct Case {
        const char* Formula;
        const char* A;
        const char* B;
        bool OnlyComplete;
        TFormulaCalculationState State;
        const char* Dest;
    };
    // An empty B, the value -99 and an unknown name count as 0, so 1 and -99 add up to 1; the
    // other negative keeps its sign: 1 - (-3) = 4. A default replaces the empty value: 1.5 * 2 =
    // 3. With SetOnlyComplete the empty B stops the formula. $%PI$ and $7$ read nothing from the
    // record, so that formula is not calculated, though A and B are filled.
    const Case cases[] = {
        {"$A$+$B$", "2.345678", "", false, tfcalcs_Calculated, "2.35"},
        {"$A$+$B$", "2.345678", "", true, tfcalcs_NotCalculatedOnlyComplete, "9"},
        {"$%PI$*2+$7$", "1", "1", false, tfcalcs_NotCalculatedNoRecordValues, "9"},
        {"$A$/0", "1", "", false, tfcalcs_CalculatedError, "9"},
        {"$A$-$B$", "1", "-3", false, tfcalcs_Calculated, "4"},
        {"$A$+$B$", "1", "-99", false, tfcalcs_Calculated, "1"},
        {"$A$*$B@D(2)$", "1.5", "", false, tfcalcs_Calculated, "3"},
        {"$UNKNOWN$+$A$", "1", "", false, tfcalcs_Calculated, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Formula);
        Formulas->FreeAll();
        Formula("DEST", QLatin1String(c.Formula))->SetOnlyComplete(c.OnlyComplete);
        Set("A", c.A);
        Set("B", c.B);
        // A 9 still there afterwards shows that nothing was written.
        Set("DEST", "9");
        Run();
        EXPECT_EQ(State(0), c.State);
        EXPECT_EQ(Value("DEST"), QLatin1String(c.Dest));
    }
    // the same number is not written again
    Formulas->FreeAll();
    Formula("DEST", QStringLiteral("$A$"));
    Set("A", "2.345678");
    Set("DEST", "2.35");
    // Set by hand because the assignments above may have changed it; a write by the formula would
    // then show in the state. Rounded to two decimals, 2.345678 equals the stored 2.35.
    Record->SetRecordState(TRecordState::trst_read);
    Run();
    EXPECT_EQ(Record->RecordState(), TRecordState::trst_read);
    EXPECT_EQ(Parser->CalculatedFields()->Count(), 0);
    // a value present and no overwrite
    Formulas->CalcFormula(0)->SetOverwrite(false);
    // Now the result would be 4.69, so the kept 2.35 is due to the overwrite setting and not to
    // equal numbers.
    Formulas->CalcFormula(0)->SetFormula(QStringLiteral("$A$*2"));
    Run();
    EXPECT_EQ(State(0), tfcalcs_CalculatedNoOverwrite);
    EXPECT_EQ(Value("DEST"), "2.35");
}

TEST_F(MacroParserFormulasTest, SumsOfDetectionLimitsFollowTheFormulasRule) {
    struct Case {
        TCalcFormulaDTL Rule;
        const char* Dest;
    };
    // Both operands are negative, here meaning limits, and a plain sum would be -0.7. Max and min
    // pick by magnitude, so max gives -0.5 and min -0.2; value takes the text set on the formula,
    // which does not show in the results of the other rules.
    const Case cases[] = {{TCalcFormulaDTL::tcfdtl_max, "-0.5"},
                          {TCalcFormulaDTL::tcfdtl_min, "-0.2"},
                          {TCalcFormulaDTL::tcfdtl_zero, "0"},
                          {TCalcFormulaDTL::tcfdtl_value, "-1.5"}};
    Set("A", "-0.5");
    Set("B", "-0.2");
    for (const Case& c : cases) {
        Formulas->FreeAll();
        TQClass_CalcFormula* formula = Formula("DEST", QStringLiteral("$A$+$B$"));
        formula->SetDTLType(c.Rule);
        formula->SetDetectionLimitValue(QStringLiteral("-1.5"));
        Set("DEST", "");
        Run();
        EXPECT_EQ(Value("DEST"), QLatin1String(c.Dest)) << int(c.Rule);
    }
    // one value above its limit: the sum itself
    Set("B", "0.2");
    // The formula of the last case, with the value rule and its -1.5, is still loaded; -0.5 + 0.2
    // = -0.3 shows that the rule is passed over once an operand is positive.
    Run();
    EXPECT_EQ(Value("DEST"), "-0.3");
}

TEST_F(MacroParserFormulasTest, TheLastValidNullTextsAndTheSampleRegister) {
    Set("A", "1");
    // Both formulas are valid and share DEST: the later one wins with 1 + 2 = 3, and the first is
    // marked as calculated but not the last valid, its 2 not surviving.
    Formula("DEST", QStringLiteral("$A$+1"))->SetLastValid(true);
    Formula("DEST", QStringLiteral("$A$+2"))->SetLastValid(true);
    Set("TXT", "old");
    // The bare word NULL empties the field and is not written as text.
    Formula("TXT", QStringLiteral("NULL"));
    // The same text loses its time in the date field and keeps it in the time stamp field.
    Formula("SMPDATE", QStringLiteral("05.03.2024 14:30:00"), true);
    Formula("TS", QStringLiteral("05.03.2024 14:30:00"), true);
    Run();
    EXPECT_EQ(State(0), tfcalcs_CalculatedNotLastValid);
    EXPECT_EQ(State(1), tfcalcs_Calculated);
    EXPECT_EQ(Value("DEST"), "3");
    EXPECT_EQ(Value("TXT"), "");
    EXPECT_EQ(Value("SMPDATE"), "05.03.2024");
    EXPECT_EQ(Value("TS"), "05.03.2024 14:30:00");
    EXPECT_FALSE(Options.Contains(TMESSaveOption::msop_WithOutMESREGUpdate));
}

TEST_F(MacroParserFormulasTest, ConditionsAndEventFields) {
    Set("A", "4");
    TQClass_CalcFormula* conditional = Formula("DEST", QStringLiteral("$A$*2"));
    conditional->SetCondition(QStringLiteral("$A$ > 5"));
    TQClass_CalcFormula* event = Formula("B", QStringLiteral("$A$+1"));
    // An event formula is taken up when its field is the one the run names. The first run names
    // none, so the parser's list holds just the conditional formula and B stays empty.
    event->SetEventField(QStringLiteral("A"));
    Run();
    EXPECT_EQ(State(0), tfcalcs_NotCalculatedConditionFalse);
    EXPECT_EQ(Parser->GetFormulas()->Count(), 1);
    EXPECT_EQ(Value("B"), "");
    Set("A", "6");
    // With A named as the changed field both formulas run: 6 > 5 lets 6 * 2 = 12 through, and the
    // event gives 6 + 1 = 7.
    Run(Table->FindFieldIndex(QStringLiteral("A")));
    EXPECT_EQ(Value("DEST"), "12");
    EXPECT_EQ(Value("B"), "7");
    // a condition true now and for the original record as well: unchanged, not calculated again
    conditional->SetExecOnCondResChange(true);
    auto original = CreateRoot<TQClass_Record>();
    // Position 1 is A. Its 8 here and the current 6 both satisfy > 5, so the condition's result
    // has not changed.
    original->SetValue(1, QStringLiteral("8"));
    Parser->OnGetOriginalRecord = [&](TObject*, const TQClass_Record*) { return original.get(); };
    Run();
    EXPECT_EQ(State(0), tfcalcs_NotCalculatedConditionNotChanged);
}

TEST_F(MacroParserFormulasTest, OneFormulaOverManyRecords) {
    // The fixture's own record is row 0, so these become rows 1 to 3; column 1 is A.
    for (const char* value : {"2", "", "-1"}) Table->AppendRecord()->SetValue(1, QLatin1String(value));
    bool ok = false;
    Parser->InitializeRecordFormula(QStringLiteral("$A$*2"), Table->TableStructure()->GetFieldDefs(), {});
    EXPECT_EQ(Parser->CalculateRecordFormula(*Table->GetRecord(1), ok), 4);
    EXPECT_TRUE(ok);
    // 0 comes back both as a result and for a failure, so ok has to be checked to tell them apart.
    EXPECT_EQ(Parser->CalculateRecordFormula(*Table->GetRecord(2), ok), 0);
    EXPECT_FALSE(ok);
    // a negative value stands in brackets after the operator
    EXPECT_EQ(Parser->CalculateRecordFormula(*Table->GetRecord(3), ok), -2);
    EXPECT_TRUE(ok);
    // The same empty record succeeds here, since the option turns the empty A into 0: 0 * 2 = 0.
    EXPECT_EQ(CalculateFormulaForRecord(QStringLiteral("$A$*2"), *Table->GetRecord(2),
                                        Table->TableStructure()->GetFieldDefs(), ok,
                                        {TFormulaCalculationOption::trecfcopt_EmptyValuesToZero}),
              0);
    EXPECT_TRUE(ok);
    EXPECT_EQ(CalculateFormulaForRecord(QStringLiteral("$A$*2+("), *Table->GetRecord(1),
                                        Table->TableStructure()->GetFieldDefs(), ok, {}),
              0);
    EXPECT_FALSE(ok);
}

TEST_F(MacroParserFormulasTest, TableFunctionsAndSystemValues) {
    auto definitions = CreateRoot<TQClass_ObjectTypeDefinitions>();
    auto object = CreateRoot<IdOnlyObject>();
    Parser->ObjectTypeDefinitions = definitions.get();
    // Both callbacks answer alike for whatever name they are asked, so the object placeholders all
    // meet the one object.
    Parser->OnGetQuarvoObjectDescriptor = [](TObject*, const QString&) { return QStringLiteral("QVBORE"); };
    Parser->OnGetQuarvoObject = [&](TObject*, const QString&) -> TQ_Quarvo* { return object.get(); };
    // The blanks tell the two names apart: USERNAME trims and upper-cases the text, DBUSERNAME
    // passes it on unchanged.
    Parser->DataBaseUserName = QStringLiteral(" dbuser ");
    Set("A", "1");
    struct Case {
        const char* Project;
        const char* Formula;
        bool Text;
        const char* Result;
    };
    // AB1234 yields the number 1234, so 1234 + 1 = 1235; ABX234, with a letter among the digits,
    // yields 9999, hence 10000.
    const Case cases[] = {
        {"AB1234", "$%OBJECTID$+$A$", false, "43"},
        {"AB1234", "$%PRJIDTK25$+$A$", false, "1235"},
        {"ABX234", "$%PRJIDTK25$+$A$", false, "10000"},
        {"AB1234", "[$%PRJ_ID$]", true, "[AB1234]"},
        {"AB1234", "$%USERNAME$/$%DBUSERNAME$", true, "DBUSER/ dbuser "},
        // unknown and not yet computable names are missing: 0 in a numeric formula
        {"AB1234", "$%NOSUCHNAME$+$A$", false, "1"},
        {"AB1234", "$%QLQ=LAYERS$+$A$", false, "1"},
        {"AB1234", "$%MAXDEPTH:LAYERS$+$A$", false, "1"},
        // a field the object's tables do not have is empty, so its default applies
        {"AB1234", "$LOCREG.NOSUCH@D(5)$+$%OBJECTID$", false, "47"},
        {"AB1234", "$LOCREG.NOSUCH$+$%OBJECTID$", false, "42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Formula);
        object->ProjectID = QLatin1String(c.Project);
        Formulas->FreeAll();
        Formula("TXT", QLatin1String(c.Formula), c.Text);
        Set("TXT", "");
        Run();
        EXPECT_EQ(Value("TXT"), QLatin1String(c.Result));
    }
    // an empty database user: the login name in its own case
    Parser->DataBaseUserName.clear();
    Formulas->FreeAll();
    Formula("TXT", QStringLiteral("$%USERNAME$"), true);
    Run();
    EXPECT_EQ(Value("TXT"), GetWindowsUserName());
}
