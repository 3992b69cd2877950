// The macro model: placeholders taken apart, values formatted by state, kind, format and field, and final texts.
#include "queries/macros/TQClass_Macro.h"

#include "support/QuarvoTest.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/QuarvoRecordConditions.h"

using namespace quarvo;

namespace {

using enum TMacroParameterState;
using enum TMacroParameterType;

class MacroModelTest : public QuarvoTest {
protected:
    TQClass_Macro* AddMacro(const QString& AText, TMacroType AType) {
        TQClass_Macro* macro = Macros->CheckAddMacro(AText, AType);
        macro->PrepareMacroParameters();
        return macro;
    }
    // The first parameter valued as a field of that type and negative rule.
    static void Value(TQClass_MacroParameter* AParameter, const QString& AValue, bool ABelow,
                      TQuarvoFieldType AFieldType = TQuarvoFieldType::quarft_Double, bool ANegativeAllowed = false,
                      TMacroParameterType AKind = mpaty_RecordStructure) {
        AParameter->SetParameterType(AKind);
        AParameter->ParameterDef()->SetFieldTypeType(AFieldType);
        AParameter->ParameterDef()->SetMesParamNegativeAllowed(ANegativeAllowed);
        AParameter->SetRecordValueFromValue(AValue, ABelow);
    }
    std::unique_ptr<TQClass_Macros> Macros = CreateRoot<TQClass_Macros>();
};

} // namespace

TEST_F(MacroModelTest, PlaceholdersAreTakenApartInTheirOrder) {
    TQClass_Macro* macro = AddMacro(QStringLiteral("$A$+$A$ and $B"), TMacroType::mpmact_Numeric);
    ASSERT_EQ(macro->MacroParameters()->Count(), 1);
    EXPECT_EQ(macro->MacroParameters()->Parameter(0)->Parameter(), "A");
    macro->MacroParameters()->Parameter(0)->SetRecordValueFromString(QStringLiteral("2"));
    macro->MacroParameters()->FormatValues();
    macro->BuildFinalMacro();
    EXPECT_EQ(macro->FinalMacro(), "2+2 and $B");

    macro = AddMacro(QStringLiteral("$%COND[#SMPDATE#>'2020-01-01']MAX>MES:PH$"), TMacroType::mpmact_Condition);
    const TQClass_MacroParameter* p = macro->MacroParameters()->Parameter(0);
    EXPECT_EQ(p->RecordCondition(), "$SMPDATE$>'2020-01-01'");
    EXPECT_EQ(p->Parameter(), "MAX>MES:PH");

    macro = AddMacro(QStringLiteral("$[Depth: ]X@D(1)[ m]$ $%PI$ $$"), TMacroType::mpmact_Text);
    ASSERT_EQ(macro->MacroParameters()->Count(), 3);
    p = macro->MacroParameters()->Parameter(0);
    EXPECT_EQ(p->TextBefore(), "Depth: ");
    EXPECT_EQ(p->TextAfter(), " m");
    EXPECT_EQ(p->Format(), "D(1)");
    EXPECT_EQ(p->ParameterFormat(), TMacroParameterFormat::mpfmt_UseDefaultValue);
    EXPECT_EQ(macro->MacroParameters()->Parameter(1)->Parameter(), "%PI");
    EXPECT_EQ(macro->MacroParameters()->Parameter(2)->Parameter(), "");
}

TEST_F(MacroModelTest, ValuesAreFormattedByStateKindFormatAndField) {
    struct Case {
        const char* Macro;
        TMacroType Type;
        const char* Value;   // nullptr: the placeholder is missing
        bool Below;
        bool NegativeAllowed;
        const char* Final;
        TMacroParameterState State;
    };
    using enum TMacroType;
    const Case cases[] = {
        {"$X$", mpmact_Numeric, nullptr, false, false, "0", mpast_ParameterMissing},
        {"$X$", mpmact_Text, nullptr, false, false, "", mpast_ParameterMissing},
        {"$X$", mpmact_Condition, nullptr, false, false, "", mpast_ParameterMissing},
        {"$X@D(12,5)$", mpmact_Numeric, "", false, false, "12.5", mpast_EmptyValue},
        {"$X@D$", mpmact_Numeric, "", false, false, "", mpast_EmptyValue},
        {"$X$", mpmact_Numeric, "0.5", true, false, "(-0.5)", mpast_RecordValue},
        {"$X@B(0.5)$", mpmact_Numeric, "0.5", true, false, "0.25", mpast_RecordValue},
        {"$X$", mpmact_Numeric, "-99", false, false, "0", mpast_EmptyValue},
        {"$X$", mpmact_Numeric, "-3", false, true, "(-3)", mpast_RecordValue},
        {"$X$", mpmact_Numeric, "-2", false, false, "(-2)", mpast_RecordValue},
        {"$[Depth: ]X[ m]$", mpmact_Text, "12", false, false, "Depth: 12 m", mpast_RecordValue},
        {"$[Depth: ]X[ m]$", mpmact_Text, "", false, false, "", mpast_EmptyValue},
        {"$X@b(0.5)$", mpmact_Numeric, "0.5", true, false, "(-0.5)", mpast_RecordValue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Macro);
        Macros->FreeAll();
        TQClass_Macro* macro = AddMacro(QLatin1String(c.Macro), c.Type);
        TQClass_MacroParameter* p = macro->MacroParameters()->Parameter(0);
        if (c.Value)
            Value(p, QLatin1String(c.Value), c.Below, TQuarvoFieldType::quarft_Double, c.NegativeAllowed);
        else
            p->SetParameterState(mpast_ParameterMissing);
        p->FormatValue();
        EXPECT_EQ(p->FinalValue(), QLatin1String(c.Final));
        EXPECT_EQ(p->ParameterState(), c.State);
    }
}

TEST_F(MacroModelTest, DetectionLimitsOfAMacro) {
    TQClass_Macro* macro = AddMacro(QStringLiteral("$A$+$B$+$C$"), TMacroType::mpmact_Numeric);
    TQClass_MacroParameters* parameters = macro->MacroParameters();
    EXPECT_EQ(parameters->GetMinBelowDetectionValue(), 0);
    EXPECT_EQ(parameters->GetMaxBelowDetectionValue(), 0);
    EXPECT_TRUE(parameters->HasOnlyDetectionLimits());
    Value(parameters->Parameter(0), QStringLiteral("0.5"), true);
    Value(parameters->Parameter(1), QStringLiteral("-2"), false);
    parameters->Parameter(2)->SetParameterState(mpast_ParameterMissing);
    parameters->FormatValues();
    EXPECT_EQ(parameters->GetMinBelowDetectionValue(), -2);
    EXPECT_EQ(parameters->GetMaxBelowDetectionValue(), -0.5);
    EXPECT_TRUE(parameters->HasOnlyDetectionLimits());
    Value(parameters->Parameter(2), QStringLiteral("1"), false);
    parameters->Parameter(2)->FormatValue();
    EXPECT_FALSE(parameters->HasOnlyDetectionLimits());
}

TEST_F(MacroModelTest, AConditionMacroKeepsEachValueInAFieldOfItsType) {
    TQClass_Macro* macro = AddMacro(QStringLiteral("($COUNT>X$ > 2) AND ($NAME$ = 'O''Brien')"), TMacroType::mpmact_Condition);
    TQClass_MacroParameters* parameters = macro->MacroParameters();
    ASSERT_EQ(parameters->Count(), 2);
    parameters->Parameter(0)->SetStatisticType(TMacroStatisticType::mpstat_Count);
    Value(parameters->Parameter(0), QStringLiteral("10"), false);
    Value(parameters->Parameter(1), QStringLiteral("O'Brien"), false, TQuarvoFieldType::quarft_Text);
    parameters->FormatValues();
    macro->BuildFinalMacro();
    EXPECT_EQ(macro->FinalMacro(), "($FLD0#COUNT>X$ > 2) AND ($FLD1#NAME$ = 'O''Brien')");
    EXPECT_EQ(macro->SelectionFieldDefs()->FieldDef(0)->FieldTypeType(), TQuarvoFieldType::quarft_Int);
    // 10 > 2 as numbers, where the texts would compare the other way
    EXPECT_TRUE(RecordMatchesCondition(macro->FinalMacro(), macro->SelectionRecord(), macro->SelectionFieldDefs()));
}
