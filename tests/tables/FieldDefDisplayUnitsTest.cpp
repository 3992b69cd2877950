// The display units of a field definition: the unit of a unit system, conversions of values in both directions and
// the no-value codes, unit texts, graphic copies and the check of the views.
#include "core/TQClass_StringList.h"
#include "core/TTQ_ValidInfo.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/QuarvoUnitAlgebra.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_ParameterViews.h"
#include "tables/TQClass_QUnitSystem.h"
#include "UnitCatalogueFixture.h"

using namespace quarvo;

namespace {

const QString USCustomary = test::USCustomaryUnitSystem;
constexpr auto SystemUnit = TFieldUnitType::FieldUnitSystemUnit;

class FieldDefDisplayUnitsTest : public QuarvoTest {
protected:
    // DEPTH is stored in metres and has one view, in feet, for the US customary unit system. Any
    // other unit system finds no view and stays with metres.
    void SetUp() override {
        QuarvoTest::SetUp();
        test::InstallMetreFootUnits();

        Depth = CreateRoot<TQClass_FieldDef>();
        Depth->SetField_Name(QStringLiteral("DEPTH"));
        Depth->SetField_Type(QStringLiteral("N"));
        Depth->SetField_Len(20);
        Depth->SetField_Dec(4);
        Depth->SetField_Unit(QStringLiteral("m"));
        // Three different numbers of decimals are in play, so that a result tells which one was
        // used: 4 of the database column, 3 of this display format and 2 of the view. 1.5 shows as
        // "1.500" in metres, and 1 m as "3.28" in feet.
        Depth->SetField_Fmt(QStringLiteral("20.3"));
        View = AddView(QStringLiteral("ft"));
        View->SetViewDecimals(2);
    }

    // Adds a view for the US customary system without looking for an existing one. A second call
    // with the same symbol makes a duplicate, which the check of the views relies on.
    TQClass_ParameterView* AddView(const QString& ASymbol) {
        auto* view = Depth->Field_ParameterViews()->AddClassToCollection<TQClass_ParameterView>();
        view->SetUnitSymbol(ASymbol);
        view->UnitSystems()->AddString(USCustomary);
        return view;
    }

    std::unique_ptr<TQClass_FieldDef> Depth;
    // Points into the views of Depth, which owns it; it is gone once those views are cleared.
    TQClass_ParameterView* View = nullptr;
};

TEST_F(FieldDefDisplayUnitsTest, ValuesConvertBetweenTheStoredAndTheDisplayUnit) {
    EXPECT_EQ(Depth->GetUnitSymbol(SystemUnit, USCustomary), QStringLiteral("ft"));
    // A unit system that no view names falls back to the stored unit, and an empty one needs no
    // conversion either.
    EXPECT_EQ(Depth->GetUnitSymbol(SystemUnit, QStringLiteral("{OTHER}")), QStringLiteral("m"));
    EXPECT_TRUE(Depth->NeedUnitConvertPossible(SystemUnit, USCustomary));
    EXPECT_FALSE(Depth->NeedUnitConvertPossible(SystemUnit, QString()));

    // 1 m is 3.2808 ft, cut to the view's two decimals.
    EXPECT_EQ(Depth->UnitConvertFromBasic(QStringLiteral("1"), SystemUnit, USCustomary, true), QStringLiteral("3.28"));
    // The rounding is not undone on the way back: 3.28 ft are 0.9997 m, so the tolerance has to
    // cover the lost digits.
    EXPECT_NEAR(Depth->UnitConvertToBasic(3.28, SystemUnit, USCustomary), 1.0, 0.005);
    EXPECT_NEAR(Depth->UnitConvertToBasic(QStringLiteral("3,28"), SystemUnit, USCustomary).toDouble(), 1.0, 0.005);
    // An empty value stays empty and does not become a converted zero.
    EXPECT_TRUE(Depth->UnitConvertFromBasic(QString(), SystemUnit, USCustomary, true).isEmpty());

    // Without a conversion the number is still read and written back: the display decimals of the field's format
    // hold in a unit system without view too, and "," reads as ".". A text that is no number stays, and so does
    // the text of a field that is no double. Without display decimals the stored text keeps every digit.
    auto count = CreateRoot<TQClass_FieldDef>();
    // A numeric field without decimals, so it is no double: "007" must keep its zeros, where a
    // reading as a number would give "7".
    count->SetField_Type(QStringLiteral("N"));
    count->SetField_Len(10);
    count->SetField_Unit(QStringLiteral("m"));
    const struct {
        const TQClass_FieldDef* Field;
        const char* Value;
        const char* FromBasic;   // with the display decimals
        const char* ToBasic;
    } unconverted[] = {
        {Depth.get(), "2", "2.000", "2"},
        {Depth.get(), "1,5", "1.500", "1.5"},
        {Depth.get(), " 0.12345 ", "0.123", "0.12345"},
        {Depth.get(), "0.12345678901234567", "0.123", "0.12345678901234567"},   // every digit kept
        {Depth.get(), "n/a", "n/a", "n/a"},
        {count.get(), "007", "007", "007"},
    };
    // Each row runs with an empty unit system and with one that has no view; both must take the
    // same path without conversion.
    for (const QString& system : {QString(), QStringLiteral("{OTHER}")})
        for (const auto& c : unconverted) {
            SCOPED_TRACE(std::string(c.Value) + " in " + system.toStdString());
            EXPECT_EQ(c.Field->UnitConvertFromBasic(QLatin1String(c.Value), SystemUnit, system, true),
                      QLatin1String(c.FromBasic));
            EXPECT_EQ(c.Field->UnitConvertToBasic(QLatin1String(c.Value), SystemUnit, system),
                      QLatin1String(c.ToBasic));
        }
    // The last argument false leaves the display decimals out, so all 17 digits come back, where
    // the table above expects "0.123".
    EXPECT_EQ(Depth->UnitConvertFromBasic(QStringLiteral("0.12345678901234567"), SystemUnit, QString(), false),
              QStringLiteral("0.12345678901234567"));

    // The no-value codes stay codes in every unit system, unless the field takes negative values.
    for (const QString& system : {USCustomary, QString(), QStringLiteral("{OTHER}")}) {
        for (const char* code : {"-99", "-88", "-66", "-77"}) {
            EXPECT_EQ(Depth->UnitConvertFromBasic(QLatin1String(code), SystemUnit, system, true), QLatin1String(code));
            EXPECT_EQ(Depth->UnitConvertToBasic(QLatin1String(code), SystemUnit, system), QLatin1String(code));
        }
        // The overloads taking numbers must know the codes as well as those taking text. A
        // converted -99 would come out near -324.8 and no longer be recognised as a code.
        EXPECT_EQ(Depth->UnitConvertFromBasic(-99.0, SystemUnit, system), -99.0);
        EXPECT_EQ(Depth->UnitConvertToBasic(-99.0, SystemUnit, system), -99.0);
    }
    // Once negative values are allowed, -99 is a measurement like any other: -99 times 3.2808
    // gives about -324.8.
    Depth->SetMesParamNegativeAllowed(true);
    EXPECT_NEAR(Depth->UnitConvertFromBasic(-99.0, SystemUnit, USCustomary), -324.8, 0.1);

    // The user's own edit unit wins over the unit system's.
    Depth->UserEditUnitSymbol = QStringLiteral("m");
    // The user's unit counts only for calls that ask with FieldAllowUserEditUnit. It equals the
    // stored unit here, so no conversion is needed, while SystemUnit still leads to feet and
    // yields a factor.
    EXPECT_EQ(Depth->GetUnitSymbol(TFieldUnitType::FieldAllowUserEditUnit, USCustomary), QStringLiteral("m"));
    std::unique_ptr<TAffineConstant> factor;
    EXPECT_FALSE(Depth->NeedFromBasicUnitConvert(TFieldUnitType::FieldAllowUserEditUnit, USCustomary, factor));
    EXPECT_TRUE(Depth->NeedFromBasicUnitConvert(SystemUnit, USCustomary, factor));
    // Stops the test here when there is no factor, as the next line dereferences it.
    ASSERT_TRUE(factor);
    EXPECT_NEAR(factor->Transform(1), 3.2808, 0.0001);
}

TEST_F(FieldDefDisplayUnitsTest, UnitTextsGraphicCopiesAndTheCheckOfTheViews) {
    const auto build = TBuildLocalizeStringType::BuildLocalizeUIString;
    // The unit in the brackets is exchanged for the display unit, not added behind it. The text
    // field below has no unit, and its caption stays as it is.
    EXPECT_EQ(Depth->CheckAddFieldUnit(QStringLiteral("Depth [m]"), SystemUnit, USCustomary, build,
                                       TResourceLanguage::gstr_english),
              QStringLiteral("Depth [ft]"));
    auto text = CreateRoot<TQClass_FieldDef>();
    text->SetField_Type(QStringLiteral("C"));
    EXPECT_EQ(text->CheckAddFieldUnit(QStringLiteral("Depth"), SystemUnit, USCustomary, build,
                                      TResourceLanguage::gstr_english),
              QStringLiteral("Depth"));

    TTQ_ValidInfo info;
    EXPECT_TRUE(Depth->ClassIsValid(View, info));
    // The same view that was valid alone becomes invalid through this second one in feet: the
    // check compares it with the other views of the field.
    AddView(QStringLiteral("ft"));
    EXPECT_FALSE(Depth->ClassIsValid(View, info));
    EXPECT_EQ(info.ErrorMessage,
              QStringLiteral("The unit ft has been defined several times. Please correct the display unit."));

    TStringList symbols;
    Depth->GetUnitSymbols(symbols);
    // The stored unit comes first, then one symbol for each view; duplicates are kept.
    EXPECT_EQ(symbols.ToQStringList(), QStringList({QStringLiteral("m"), QStringLiteral("ft"), QStringLiteral("ft")}));
    // Metre and foot are both taken, so no unit is left to offer. The field bare further down uses
    // metres alone and is offered feet.
    EXPECT_EQ(Depth->GetFirstFreeUnitSymbol(), QString());
    auto system = CreateRoot<TQClass_FieldDef>();
    system->SetField_Type(QStringLiteral("N"));
    system->SetField_Unit(QStringLiteral("m"));
    auto bare = CreateRoot<TQClass_FieldDef>();
    // Takes over the unit from the other definition; the validation options exist afterwards
    // without a separate call to prepare them.
    bare->AssignSystemUnitDefs(*system);
    EXPECT_EQ(bare->Field_Unit(), QStringLiteral("m"));
    EXPECT_NE(bare->ValidateOptions(), nullptr);
    EXPECT_EQ(bare->GetFirstFreeUnitSymbol(), QStringLiteral("ft"));

    View->SetFormat(QStringLiteral("20.2"));
    // Changes the field itself: the view's unit and format become its own, and all views are
    // removed. This has to come last, since View no longer points to a live view afterwards.
    Depth->UnitConvertPrepareGraphic(USCustomary);
    EXPECT_EQ(Depth->Field_Unit(), QStringLiteral("ft"));
    EXPECT_EQ(Depth->Field_Fmt(), QStringLiteral("20.2"));
    EXPECT_EQ(Depth->Field_ParameterViews()->Count(), 0);
}

TEST_F(FieldDefDisplayUnitsTest, WhichDatabaseColumnsMayTakeTheSystemDefinition) {
    // Builds a column from type, length and decimals alone, so the cases differ in nothing else.
    // Length and decimals are narrowed to quint8, so a case must stay within 255.
    const auto field = [](const char* AType, int ALen, int ADec) {
        auto def = CreateRoot<TQClass_FieldDef>();
        def->SetField_Name(QStringLiteral("F"));
        def->SetField_Type(QLatin1String(AType));
        def->SetField_Len(quint8(ALen));
        def->SetField_Dec(quint8(ADec));
        return def;
    };
    // Each row asks whether a column of the first kind may become one of the second. Numbers may
    // grow but lose neither places nor decimals: 10.2 to 12.4 is allowed, 12.1 is refused although
    // it is longer. A change of type can be allowed in one direction only, as with D to S and C to
    // M.
    const struct {
        const char* Own;
        int OwnLen, OwnDec;
        const char* System;
        int SystemLen, SystemDec;
        bool Allowed;
    } cases[] = {
        {"C", 50, 0, "C", 80, 0, true},  {"C", 50, 0, "C", 40, 0, false}, {"D", 10, 0, "S", 20, 0, true},
        {"S", 20, 0, "D", 10, 0, false}, {"N", 6, 0, "N", 10, 2, true},   {"N", 6, 0, "N", 4, 0, false},
        {"N", 10, 2, "N", 12, 4, true},  {"N", 10, 2, "N", 12, 1, false}, {"N", 10, 2, "C", 5, 0, true},
        {"C", 50, 0, "M", 10, 0, true},  {"M", 10, 0, "C", 250, 0, false}, {"D", 10, 0, "N", 10, 0, false},
    };
    for (const auto& c : cases) {
        const auto own = field(c.Own, c.OwnLen, c.OwnDec);
        const auto system = field(c.System, c.SystemLen, c.SystemDec);
        EXPECT_EQ(own->DB_CanUpdateField(*system), c.Allowed)
            << c.Own << c.OwnLen << "." << c.OwnDec << " -> " << c.System << c.SystemLen << "." << c.SystemDec;
    }
    const auto text = field("C", 50, 0);
    // The definition behind the dereferenced temporary lives until the call has returned, which is
    // long enough for the comparison.
    EXPECT_TRUE(text->DB_FieldNeedsUpdate(*field("C", 80, 0)));
    EXPECT_FALSE(text->DB_FieldNeedsUpdate(*field("C", 50, 0)));
    // The same change from 10.2 to 12.4 is no reason for a field update but is one for a structure
    // update, so the two questions cannot replace each other.
    EXPECT_FALSE(field("N", 10, 2)->DB_FieldNeedsUpdate(*field("N", 12, 4)));
    EXPECT_TRUE(field("N", 10, 2)->DB_FieldNeedsStructureUpdate(*field("N", 12, 4)));
    // Differs from text in its group alone, and that is enough for a structure update.
    auto grouped = field("C", 50, 0);
    grouped->SetField_Grp(QStringLiteral("G"));
    EXPECT_TRUE(text->DB_FieldNeedsStructureUpdate(*grouped));
    EXPECT_FALSE(text->DB_FieldNeedsStructureUpdate(*field("C", 50, 0)));
}

// A free function, because the reader is a plain function pointer that cannot carry any state.
QString ReadUSCustomary() {
    return USCustomary;
}

TEST_F(FieldDefDisplayUnitsTest, AFormulaResultShowsInTheDisplayUnitOfTheCurrentUnitSystem) {
    auto formula = CreateRoot<TQClass_CalcFormula>();
    formula->DestinationField()->AssignClass(Depth.get());
    formula->SetCalculationResult(QStringLiteral("1"));
    EXPECT_EQ(formula->UICalculationResult(), QStringLiteral("1.000 m"));   // the display decimals of the format
    // Until here the result showed in the stored unit with the format's three decimals. With this
    // reader in place the same 1 m shows in feet with the view's two decimals; the checks of the
    // validation options below also need it.
    ScopedValue<QString (*)()> reader(QuarvoCurrentUnitSystemReader, &ReadUSCustomary);
    EXPECT_EQ(formula->UICalculationResult(), QStringLiteral("3.28 ft"));
    // An empty result gives an empty text, not a unit standing alone.
    formula->SetCalculationResult(QString());
    EXPECT_EQ(formula->UICalculationResult(), QString());

    // The digits a number may have follow the unit system's view.
    Depth->PrepareValidationOptions();
    EXPECT_EQ(Depth->ValidateOptions()->ValidateFloatMaxDec(), 2);
    // The options were prepared with the old two decimals. UnitSystemChanged brings them up to
    // date, so it must follow a change to a view.
    View->SetViewDecimals(3);
    Depth->UnitSystemChanged();
    EXPECT_EQ(Depth->ValidateOptions()->ValidateFloatMaxDec(), 3);
    EXPECT_EQ(Depth->ValidateOptions()->ValidateFloatMaxPre(), 16);
}

TEST_F(FieldDefDisplayUnitsTest, TheSyntaxCheckerServesCodesAndWholeNumbers) {
    EXPECT_FALSE(Depth->SupportSpellChecker());
    auto field = CreateRoot<TQClass_FieldDef>();
    field->SetField_Type(QStringLiteral("C"));
    field->SetField_Dic(QStringLiteral("SOIL"));
    using enum TVAL_InpFldType;
    // With a dictionary set, the input type decides: both TVQC types and both NoEdit types are
    // served, the TVQK types and TVKK_EditK are not.
    for (const auto& [type, supported] : {std::pair{TVQC_Single, true}, std::pair{TVQC_Multi, true},
                                          std::pair{TVQK_Single, false}, std::pair{TVQK_Multi, false},
                                          std::pair{TVKK_NoEditC, true}, std::pair{TVKK_NoEditK, true},
                                          std::pair{TVKK_EditK, false}}) {
        field->SetDictionaryInputType(type);
        EXPECT_EQ(field->SupportSpellChecker(), supported) << int(type);
    }
    auto count = CreateRoot<TQClass_FieldDef>();
    count->SetField_Type(QStringLiteral("N"));
    count->SetField_Len(6);
    // The same whole number field is refused first and served after PrepareValidationOptions, so
    // the answer depends on the prepared options and the order of these calls matters.
    EXPECT_FALSE(count->SupportSpellChecker());
    count->PrepareValidationOptions();
    EXPECT_TRUE(count->SupportSpellChecker());
}

} // namespace
