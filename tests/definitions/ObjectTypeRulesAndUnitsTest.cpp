// The rules that the definitions gather for a structure or an object type, and the units of their fields.
#include "core/TQClass_StringList.h"
#include "definitions/DefinitionsTestSupport.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_CodeScanConfig.h"
#include "tables/TQClass_FieldDependencies.h"
#include "tables/TQClass_ParameterViews.h"
#include "tables/TQClass_Plausibilities.h"

using namespace quarvo;
using test::DefinitionsBuilder;
using enum TFormulaCalculationOption;

namespace {

// Bit values that can be combined: Change | Edit is 3 and Change | CreateOnly is 5. The
// enumeration is unscoped, so the result is a plain int that AddFormula can take.
enum FormulaFlag { Plain = 0, Change = 1, Edit = 2, CreateOnly = 4 };

// Splits the flags into the three separate properties. With 5, the tests give 1, 0 and 4, so
// change and create are set and edit is not. The returned formula stays in the collection, for
// callers that set more on it.
TQClass_CalcFormula* AddFormula(TQClass_CalcFormulas* AFormulas, const QString& AName, int AFlags) {
    auto* formula = AFormulas->AddClassToCollection<TQClass_CalcFormula>();
    formula->SetName(AName);
    formula->SetObjectChangeOnly(AFlags & Change);
    formula->SetObjectEditOnly(AFlags & Edit);
    formula->SetObjectCreateOnly(AFlags & CreateOnly);
    return formula;
}

// Keeps the order of the collection, so comparing the result checks the sequence of the formulas
// as well as their presence.
QStringList FormulaNames(const TQClass_CalcFormulas& AFormulas) {
    QStringList names;
    for (int i = 0; i < AFormulas.Count(); ++i) names << AFormulas.CalcFormula(i)->Name();
    return names;
}

// A view of the unit system with the symbol.
void AddView(TQClass_FieldDef* AField, const QString& ASymbol, const QString& AUnitSystem) {
    // Each call adds a separate view with one unit system, so adding a field's symbol for four
    // systems gives it four views.
    auto* view = AField->Field_ParameterViews()->AddClassToCollection<TQClass_ParameterView>();
    view->SetUnitSymbol(ASymbol);
    view->UnitSystems()->AddString(AUnitSystem);
}

} // namespace

// Builds the definitions that the rule tests share. The tables differ in type and in the rules
// they carry, so a result shows which tables were visited.
class ObjectTypeRulesTest : public QuarvoTest {
protected:
    // BORE: a main table with one formula of each kind, a second type-1 table, a layer table with a formula and a
    // code-scan configuration with edit-only and create-only formulas.
    void SetUp() override {
        QuarvoTest::SetUp();
        TQClass_ObjectType* bore = B.ObjectType(QStringLiteral("BORE"));
        Head = B.Table(bore, QStringLiteral("HEAD"), 1);
        const std::pair<const char*, int> headFormulas[] = {{"plain", Plain},  {"change", Change},
                                                            {"changeEdit", Change | Edit},
                                                            {"changeCreate", Change | CreateOnly},
                                                            {"edit", Edit}, {"create", CreateOnly}};
        for (const auto& [name, flags] : headFormulas)
            AddFormula(Head->GetCalcFormulas(), QLatin1String(name), flags);
        TQClass_TableStructure* extra = B.Table(bore, QStringLiteral("EXTRA"), 1);
        AddFormula(extra->GetCalcFormulas(), QStringLiteral("extra"), Plain);
        // EXTRA and LAYERS get one plausibility each and HEAD gets none, so a count tells whether
        // LAYERS was included.
        extra->GetPlausibilities()->AddClassToCollection<TQClass_Plausibility>();
        TQClass_TableStructure* layers = B.Table(bore, QStringLiteral("LAYERS"), 2);
        AddFormula(layers->GetCalcFormulas(), QStringLiteral("layer"), Plain);
        layers->GetPlausibilities()->AddClassToCollection<TQClass_Plausibility>();
        // The code-scan formulas sit in a list of their own beside the table's formulas, and
        // neither list may appear in a result asked for the other.
        TQClass_CalcFormulas* codeScan = Head->GetCodeScanConfig()->GetFormulas();
        AddFormula(codeScan, QStringLiteral("scanEdit"), Edit);
        AddFormula(codeScan, QStringLiteral("scanCreate"), CreateOnly);
        // a core table name without a structure is skipped
        bore->AddCoreTableDescriptor(QStringLiteral("MISSING"));
    }

    DefinitionsBuilder B;
    // Points into the definitions that B owns, so it is valid only as long as B keeps them.
    TQClass_TableStructure* Head = nullptr;
};

TEST_F(ObjectTypeRulesTest, FormulaFilter) {
    struct Case {
        const char* Descriptor;
        TFormulaCalculationOptions Options;
        QStringList Expected;
    };
    // Edit-only and create-only formulas need their own option, while the change option narrows
    // the result to formulas marked for change. So changeEdit is missing with no options, missing
    // again with change alone, and present with change and edit. Code-scan formulas come through
    // without the edit or create option.
    const std::vector<Case> cases = {
        {"HEAD", {}, {"plain", "change"}},
        {"HEAD", {trecfcopt_ObjectChange}, {"change"}},
        {"HEAD", {trecfcopt_ObjectChange, trecfcopt_ObjectEdit}, {"change", "changeEdit"}},
        {"HEAD", {trecfcopt_ObjectEdit, trecfcopt_ObjectCreate},
         {"plain", "change", "changeEdit", "changeCreate", "edit", "create"}},
        {"HEAD", {trecfcopt_ObjectCodeScanRecord}, {"scanEdit", "scanCreate"}},
        // an object type gives its type-1 tables only, in CoreTableNames order
        {"bore", {}, {"plain", "change", "extra"}},
        {"LAYERS", {}, {"layer"}},
        {"NONE", {}, {}},
    };
    for (const Case& c : cases) {
        // A new destination for each case is needed, because the call adds to the given list and
        // would otherwise mix in the formulas of the case before.
        auto formulas = CreateRoot<TQClass_CalcFormulas>();
        const bool result = B.Definitions->GetObjectFormulas(QLatin1String(c.Descriptor), c.Options, formulas.get());
        EXPECT_EQ(FormulaNames(*formulas), c.Expected) << c.Descriptor << " " << c.Options.ToUInt64();
        // The return value says whether formulas were found, so an unknown descriptor gives false
        // and an empty list, not an error.
        EXPECT_EQ(result, !c.Expected.isEmpty()) << c.Descriptor;
        // HasObjectFormulas must agree with the full collection for the same arguments, so both
        // have to follow the same filter.
        EXPECT_EQ(B.Definitions->HasObjectFormulas(QLatin1String(c.Descriptor), c.Options), result);
    }

    // a destination that held formulas is filtered as a whole
    auto formulas = CreateRoot<TQClass_CalcFormulas>();
    AddFormula(formulas.get(), QStringLiteral("before"), Edit);
    AddFormula(formulas.get(), QStringLiteral("beforeChange"), Change);
    // The filter also runs over what the list held before. The plain formula of LAYERS and the
    // edit-only one are dropped, and beforeChange is what remains, so callers must not pass a list
    // whose contents they want to keep.
    B.Definitions->GetObjectFormulas(QStringLiteral("LAYERS"), {trecfcopt_ObjectChange}, formulas.get());
    EXPECT_EQ(FormulaNames(*formulas), QStringList{QStringLiteral("beforeChange")});
}

TEST_F(ObjectTypeRulesTest, ObjectTypeHasFormulasOnlyWithOrdinaryOnes) {
    EXPECT_TRUE(B.Definitions->ObjectType_HasFormulas(QStringLiteral("BORE")));
    EXPECT_FALSE(B.Definitions->ObjectType_HasFormulas(QStringLiteral("NONE")));

    // A type whose formulas are limited to editing or creating counts as having none, although its
    // table holds two.
    TQClass_ObjectType* well = B.ObjectType(QStringLiteral("WELL"));
    TQClass_TableStructure* head = B.Table(well, QStringLiteral("WELLHEAD"), 1);
    AddFormula(head->GetCalcFormulas(), QStringLiteral("edit"), Edit);
    AddFormula(head->GetCalcFormulas(), QStringLiteral("create"), CreateOnly);
    EXPECT_FALSE(B.Definitions->ObjectType_HasFormulas(QStringLiteral("WELL")));
}

TEST_F(ObjectTypeRulesTest, PlausibilitiesAndDependenciesOfTheGeneralDataTables) {
    auto rules = CreateRoot<TQClass_Plausibilities>();
    EXPECT_TRUE(B.Definitions->GetObjectPlausibilities(QStringLiteral("BORE"), rules.get()));
    EXPECT_EQ(rules->Count(), 1); // EXTRA's; LAYERS is not a general-data table
    // Asked for by its own name, a table is used whatever its type. The rule is appended to the
    // one from the first call, 1 + 1 = 2, since the destination is not cleared.
    EXPECT_TRUE(B.Definitions->GetObjectPlausibilities(QStringLiteral("LAYERS"), rules.get()));
    EXPECT_EQ(rules->Count(), 2);

    auto dependencies = CreateRoot<TQClass_FieldDependencyDefs>();
    EXPECT_FALSE(B.Definitions->GetObjectFieldDependencyDefs(QStringLiteral("BORE"), dependencies.get()));
    // With no dependencies in the fixture the answer is false, and a null destination is accepted
    // for that question.
    EXPECT_FALSE(B.Definitions->GetObjectFieldDependencyDefs(QStringLiteral("BORE"), nullptr));
}

TEST_F(ObjectTypeRulesTest, CodeScanSupportComesFromTheGlobalDefinitions) {
    B.Field(Head, QStringLiteral("CODE"), "C", 20, 0);
    Head->GetCodeScanConfig()->SetNewRecord(true);
    Head->GetCodeScanConfig()->SetNewRecordCodeField(QStringLiteral("CODE"));
    // Makes sure that the global side really supports code scanning; otherwise the null results
    // below would say nothing about the conditions they test.
    ASSERT_TRUE(Head->HasCodeScanSupport());

    // A second set of definitions with the same names but its own table, so the pointer returned
    // later tells which side the configuration came from.
    DefinitionsBuilder own;
    TQClass_TableStructure* ownHead = own.Table(own.ObjectType(QStringLiteral("BORE")), QStringLiteral("HEAD"), 1);
    // B is prepared but not yet the global definitions, so there is no configuration to be found.
    EXPECT_EQ(own.Definitions->GetCodeScanSupport(QStringLiteral("HEAD")), nullptr); // no global definitions

    // The global only borrows the definitions here and B remains their owner.
    QuarvoObjectTypeDefinitions = B.Definitions.get();
    // Support on the global side is not enough: the table in the asking definitions must also have
    // the code field.
    EXPECT_EQ(own.Definitions->GetCodeScanSupport(QStringLiteral("HEAD")), nullptr); // no CODE field here
    B.Field(ownHead, QStringLiteral("code"), "C", 20, 0);
    // Adding the field in lower case completes the match with CODE. The returned pointer is the
    // global configuration itself, not a copy and not the one of ownHead.
    EXPECT_EQ(own.Definitions->GetCodeScanSupport(QStringLiteral("HEAD")), Head->GetCodeScanConfig());
    // An object type's descriptor works too and leads to the configuration of its HEAD table.
    EXPECT_EQ(own.Definitions->GetCodeScanSupport(QStringLiteral("BORE")), Head->GetCodeScanConfig());
    EXPECT_EQ(own.Definitions->GetCodeScanSupport(QString()), nullptr);
    EXPECT_EQ(own.Definitions->GetCodeScanSupport(QStringLiteral("LAYERS")), nullptr);
    // Must be reset before the fixture goes, since B destroys the definitions and the global would
    // be left pointing at freed memory.
    QuarvoObjectTypeDefinitions = nullptr;
}

class ObjectTypeUnitsTest : public QuarvoTest {
protected:
    DefinitionsBuilder B;
};

TEST_F(ObjectTypeUnitsTest, DepthRegisterUnitsComeFromTheFirstFieldWithTheMostViews) {
    TQClass_ObjectType* bore = B.ObjectType(QStringLiteral("BORE"));
    // type 2 is not a register table: its many views do not count
    TQClass_FieldDef* layerDepth = B.Field(B.Table(bore, QStringLiteral("LAYERS"), 2), QStringLiteral("ZCOORDB"), "N", 20, 4);
    // Four views, more than any other field here, so these would win if tables of type 2 were
    // searched.
    for (const char* system : {"S1", "S2", "S3", "S4"}) AddView(layerDepth, QStringLiteral("km"), QLatin1String(system));
    TQClass_TableStructure* head = B.Table(bore, QStringLiteral("HEAD"), 1);
    TQClass_FieldDef* one = B.Field(head, QStringLiteral("ZCOORDB"), "N", 20, 4);
    AddView(one, QStringLiteral("ft"), QStringLiteral("S1"));
    // Two views beat the single one of ZCOORDB in the same table, so the number of views decides
    // and not the position of the field alone.
    TQClass_FieldDef* two = B.Field(head, QStringLiteral("INVZEND"), "N", 20, 3);
    two->SetField_Unit(QStringLiteral("m"));
    AddView(two, QStringLiteral("ft"), QStringLiteral("S1"));
    AddView(two, QStringLiteral("yd"), QStringLiteral("S2"));
    // Ties with INVZEND at two views but comes later, and a tie keeps the earlier field. Its
    // second symbol is ft instead of yd, which makes a wrong choice visible.
    TQClass_FieldDef* same = B.Field(B.Table(bore, QStringLiteral("FILTER"), 8), QStringLiteral("ZCOORDE"), "N", 20, 2);
    same->SetField_Unit(QStringLiteral("cm"));
    AddView(same, QStringLiteral("in"), QStringLiteral("S1"));
    AddView(same, QStringLiteral("ft"), QStringLiteral("S2"));

    auto target = CreateRoot<TQClass_FieldDef>();
    // The target takes over the views together with the unit and the format of the chosen field,
    // so that the three stay consistent.
    B.Definitions->ApplyDepthRegisterFieldUnits(target.get());
    EXPECT_EQ(target->Field_ParameterViews()->Count(), 2);
    EXPECT_EQ(target->Field_ParameterViews()->View(1)->UnitSymbol(), QStringLiteral("yd"));
    EXPECT_EQ(target->Field_Unit(), QStringLiteral("m"));
    EXPECT_EQ(target->Field_Fmt(), two->Field_Fmt());

    // a target with more views than every depth field stays as it is
    auto rich = CreateRoot<TQClass_FieldDef>();
    // Three views against the two of the best depth field, so nothing is copied and the unit stays
    // empty.
    for (const char* system : {"S1", "S2", "S3"}) AddView(rich.get(), QStringLiteral("mm"), QLatin1String(system));
    B.Definitions->ApplyDepthRegisterFieldUnits(rich.get());
    EXPECT_EQ(rich->Field_ParameterViews()->Count(), 3);
    EXPECT_TRUE(rich->Field_Unit().isEmpty());
    // A null target is accepted and ignored.
    B.Definitions->ApplyDepthRegisterFieldUnits(nullptr);
}

TEST_F(ObjectTypeUnitsTest, UnitSystemsAndTheUnitsEditorRoundTrip) {
    TQClass_ObjectType* bore = B.ObjectType(QStringLiteral("BORE"));
    TQClass_TableStructure* head = B.Table(bore, QStringLiteral("HEAD"), 1);
    B.Field(head, QStringLiteral("NAME"), "C", 20, 0);
    TQClass_FieldDef* depth = B.Field(head, QStringLiteral("DEPTH"), "N", 20, 4);
    depth->SetField_Unit(QStringLiteral("m"));
    B.Field(head, QStringLiteral("COUNT"), "N", 4, 0);
    // This table must not turn up in the units editor, so the count of one structure below would
    // become two if its type were let through.
    B.Table(bore, QStringLiteral("NOUNITS"), 17); // type 17 cannot have units
    B.Table(B.ObjectType(QStringLiteral("OTHER")), QStringLiteral("OTHERHEAD"), 1);

    EXPECT_TRUE(B.Definitions->ObjectTypeHasFieldsConvertUnits(QStringLiteral("BORE")));
    // OTHER has a table of a unit-capable type, but the table has no fields, so there is nothing
    // to convert.
    EXPECT_FALSE(B.Definitions->ObjectTypeHasFieldsConvertUnits(QStringLiteral("OTHER")));
    EXPECT_TRUE(B.Definitions->CanHaveUnits(QStringLiteral("BORE")));
    EXPECT_FALSE(B.Definitions->CanHaveUnits(QStringLiteral("NONE")));

    AddView(depth, QStringLiteral("ft"), QStringLiteral("US"));
    EXPECT_TRUE(B.Definitions->HasUnitSystem(QStringLiteral("US")));
    TStringList other;
    other.Add(QStringLiteral("OTHER"));
    // The overload with a list looks just at the named object types. OTHER has no view for US;
    // adding bore in lower case finds it, so one matching type is enough.
    EXPECT_FALSE(B.Definitions->HasUnitSystem(other, QStringLiteral("US")));
    other.Add(QStringLiteral("bore"));
    EXPECT_TRUE(B.Definitions->HasUnitSystem(other, QStringLiteral("US")));
    // Copying has to come before the removal, because the views of US are the source for those of
    // UK.
    B.Definitions->CopyUnitSystem(QStringLiteral("US"), QStringLiteral("UK"));
    EXPECT_TRUE(B.Definitions->HasUnitSystem(QStringLiteral("UK")));
    B.Definitions->RemoveUnitSystem(QStringLiteral("US"));
    EXPECT_FALSE(B.Definitions->HasUnitSystem(QStringLiteral("US")));

    // the editor gets the Double fields of the unit-capable tables and writes them back
    auto structures = CreateRoot<TQClass_TableStructures>();
    B.Definitions->AddTableStructuresForUnits(QStringLiteral("BORE"), structures.get());
    ASSERT_EQ(structures->Count(), 1);
    const TQClass_FieldDefs* copied = structures->Structure(0)->GetFieldDefs();
    // Of the three fields of HEAD just DEPTH is handed over; the text field NAME and the whole
    // number COUNT are left out.
    ASSERT_EQ(copied->Count(), 1);
    // Changes the copy alone; the definitions keep their old unit until InsertStructures writes it
    // back.
    copied->FieldDef(0)->SetField_Unit(QStringLiteral("cm"));
    B.Definitions->InsertStructures(*structures);
    // The pointer taken before the edit sees the new unit, so the existing field is updated in
    // place and not replaced.
    EXPECT_EQ(depth->Field_Unit(), QStringLiteral("cm"));
    // NAME and COUNT were not in the edited copy, and their absence there must not delete them
    // from the table.
    EXPECT_EQ(head->GetFieldDefs()->Count(), 3);
}

TEST_F(ObjectTypeUnitsTest, ConversionToTheUnitSystemForm) {
    // The second argument is 4 + 64 = 68; a type created with it is reported as using dynamic
    // units.
    TQClass_ObjectType* bore = B.ObjectType(QStringLiteral("BORE"), (1u << 2) | (1u << 6));
    EXPECT_TRUE(B.Definitions->HasDynamicUnits());
    TQClass_TableStructure* head = B.Table(bore, QStringLiteral("HEAD"), 1);
    TQClass_CalcFormula* fps = AddFormula(head->GetCalcFormulas(), QStringLiteral("fps"), Plain);
    // Apart from the name, this option is what sets the formula apart from kept, and the
    // conversion removes the formula that has it.
    fps->SetItemOption(4, 10, true);
    AddFormula(head->GetCalcFormulas(), QStringLiteral("kept"), Plain);

    // Works on the definitions in place: afterwards the type no longer reports dynamic units, and
    // the ordinary formula is still in its table.
    B.Definitions->ConvertDynamicUnitToUCSSystem();
    EXPECT_FALSE(B.Definitions->HasDynamicUnits());
    EXPECT_EQ(FormulaNames(*head->GetCalcFormulas()), QStringList{QStringLiteral("kept")});
}
