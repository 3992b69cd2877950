// Record and object formulas of a site object: GUIDs, the built-in layer rules, the configured formulas of the
// system's object-type definitions and their errors.
#include "base/EQuarvoError.h"
#include "core/TQClass_StringList.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "objects/SiteObjectFixture.h"
#include "platform/DateTime.h"
#include "platform/ScopedValue.h"
#include "support/CalcFormulaTestSupport.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_CalcFormulas.h"

using namespace quarvo;
using namespace quarvo::test;
using enum TFormulaCalculationOption;

namespace {

const QString Layers = QStringLiteral("LAYERS");

// The constructor extends the fixture's definitions first and creates Object last. Tests that add
// tables or formulas of their own follow the same order: they finish the definitions and then
// create a local object instead of using the member.
class ObjectFormulasTest : public QuarvoTest {
protected:
    ObjectFormulasTest() {
        // CALCS: A + B into SUM; A * 2 into TWICE only when A changed
        TQClass_TableStructure* calcs =
            Table("CALCS", 50, 0, {{"A", "N", 20, 4}, {"B", "N", 20, 4}, {"SUM", "N", 20, 4}, {"TWICE", "N", 20, 4},
                                   {"QUARVOGUID", "C", 38, 0}});
        Formula(calcs, "SUM", "$A$+$B$");
        Formula(calcs, "TWICE", "$A$*2")->SetEventField(QStringLiteral("A"));
        // PUS2SVDA and VUKESCHV get no configured formula at all. Whatever a calculation writes
        // into them comes from the built-in rules that StratigraphySplitAndVukeDefaults checks.
        Table("PUS2SVDA", 50, 0, {{"STRAT", "C", 40, 0}, {"STRATV", "C", 20, 0}, {"STRATB", "C", 20, 0}});
        Table("VUKESCHV", 50, 0,
              {{"NBS1", "C", 10, 0}, {"NBS2", "C", 10, 0}, {"NBS3", "C", 10, 0}, {"A1", "C", 10, 0},
               {"A2", "C", 10, 0}, {"A3", "C", 10, 0}});
        // the layers calculate their from-depths
        Structure("LAYERS")->GetDescription()->SetTab_Opt(OptComponents | (1u << 13));
        Object = Fixture.NewObject();
    }

    // Callers use the result without a null check, so the descriptor must name a structure that
    // the fixture or an earlier Table call has already added.
    TQClass_TableStructure* Structure(const char* ADescriptor) {
        return Fixture.Definitions().FindDefinitionsCoreStructure(QLatin1String(ADescriptor));
    }
    TQClass_TableStructure* Table(const char* ADescriptor, int AType, quint32 AOptions,
                                  std::initializer_list<FixtureField> AFields) {
        TQClass_TableStructure* structure = Fixture.Definitions().AddCoreTableStructure(QLatin1String(ADescriptor));
        structure->GetDescription()->SetTab_Type(quint16(AType));
        structure->GetDescription()->SetTab_Opt(AOptions);
        // A structure is entered in two places: in the definitions themselves and, by its
        // descriptor, on the fixture's object type. A new table needs both entries.
        Fixture.Definitions()
            .FindObjectType(QLatin1String(SiteObjectFixture::ObjectType), false)
            ->AddCoreTableDescriptor(QLatin1String(ADescriptor));
        for (const FixtureField& field : AFields)
            DefinitionsBuilder::Field(structure, QLatin1String(field.Name), field.Type, field.Length, field.Decimals);
        return structure;
    }
    // The formula is handed back so that a caller can refine it, as the TWICE formula does with
    // its event field and the PRJ formula with SetProvideText.
    static TQClass_CalcFormula* Formula(TQClass_TableStructure* AStructure, const char* ADestination,
                                        const char* AFormula) {
        return AddCalcFormula(AStructure->GetCalcFormulas(), ADestination, AFormula);
    }
    // The index serves two purposes in these tests: it is passed as the changed field of a
    // calculation, and, cast to unsigned, it is the id under which a calculated field is listed.
    int Field(const TQClass_Table* ATable, const char* AName) const {
        return ATable->FindFieldIndex(QLatin1String(AName));
    }
    QString Value(const TQClass_Record* ARecord, const char* AName) const {
        return ARecord->GetValue(QLatin1String(AName));
    }
    // Main layers with these depths-to, their from-depths filled to match, all states reset.
    TQClass_Table* MainLayers(std::initializer_list<const char*> ADepths) {
        // The second argument is the highest record index wanted, not a count: four depths ask for
        // index 3.
        EXPECT_TRUE(Object->LAYERS_RecordNeeded(Layers, int(ADepths.size()) - 1, -1, false));
        QString from = QStringLiteral("0");
        int i = 0;
        // Each depth-to is carried over as the next depth-from, so {"2", "5", "9"} gives the
        // layers 0 to 2, 2 to 5 and 5 to 9.
        for (const char* depth : ADepths) {
            TQClass_Record* record = Object->TABLES_GetRecord(Layers, i++, -1);
            record->SetValue(QStringLiteral("DEPTHFROM"), from);
            record->SetValue(QStringLiteral("DEPTHTO"), QLatin1String(depth));
            // With every layer left as read, the from-depth rule later acts only for the record
            // that a test marks as updated.
            record->SetRecordState(TRecordState::trst_read);
            from = QLatin1String(depth);
        }
        return Object->TABLES_FindTable(Layers);
    }

    // the fixture's definitions stand for the system's while the test runs
    void SetUp() override {
        QuarvoTest::SetUp();
        QuarvoObjectTypeDefinitions = &Fixture.Definitions();
    }
    void TearDown() override {
        // TearDown runs before the members are destroyed, so the global is cleared while Fixture
        // still exists and never points to destroyed definitions.
        QuarvoObjectTypeDefinitions = nullptr;
        QuarvoTest::TearDown();
    }

    // Fixture has to be declared before Object. Members are destroyed in reverse order, so the
    // object goes first and the definitions it was built from outlive it.
    SiteObjectFixture Fixture;
    std::unique_ptr<TQClass_QuarvoObject> Object;
};

} // namespace

TEST_F(ObjectFormulasTest, RecordFormulasWriteListOnceAndFollowTheChangedField) {
    TQClass_Table* table = Object->TABLES_TableNeeded(QStringLiteral("CALCS"));
    TQClass_Record* record = SiteObjectFixture::AddRecord(table, {{"A", "2"}, {"B", "3"}});
    auto calculated = CreateRoot<TQClass_IDList>();
    const quint32 sum = quint32(Field(table, "SUM"));
    const quint32 twice = quint32(Field(table, "TWICE"));

    // A changed field of -1 stands for no particular field. SUM has no event field and becomes 2 +
    // 3 = 5, while TWICE waits for A and stays empty.
    Object->TABLES_CalculateRecordFormulas(table, record, -1, calculated.get(), {trecfcopt_ObjectTable});
    EXPECT_TRUE(Object->AnyDataChangeDetected);
    EXPECT_EQ(Value(record, "SUM"), "5");
    EXPECT_EQ(Value(record, "TWICE"), "");
    EXPECT_EQ(record->RecordState(), TRecordState::trst_update);
    // 38 characters are 32 hex digits, 4 hyphens and 2 braces. The GUID is written to the record
    // but not entered in the list, which holds SUM alone.
    EXPECT_EQ(Value(record, "QUARVOGUID").size(), 38);
    ASSERT_EQ(calculated->Count(), 1);
    EXPECT_EQ(calculated->GetID(0), sum);

    // an event-field formula runs only for its field, or when event fields are ignored
    struct Case {
        const char* Changed;
        TFormulaCalculationOptions Options;
        const char* Twice;
    };
    const Case cases[] = {{"B", {trecfcopt_ObjectTable}, ""},
                          {"A", {trecfcopt_ObjectTable}, "8"},
                          {nullptr, {trecfcopt_ObjectTable, trecfcopt_ObjectIgnoreEventFields}, "8"}};
    for (const Case& c : cases) {
        // TWICE is emptied before each run, otherwise the 8 from one case could pass for the
        // result of the next.
        record->SetValue(Field(table, "TWICE"), QString());
        // Writing A does not trigger its event formula by itself. In the first case A goes from 2
        // to 4, but B is passed as the changed field, so TWICE stays empty while SUM still becomes
        // 4 + 3 = 7.
        record->SetValue(Field(table, "A"), QStringLiteral("4"));
        Object->TABLES_CalculateRecordFormulas(table, record, c.Changed ? Field(table, c.Changed) : -1,
                                               calculated.get(), c.Options);
        EXPECT_EQ(Value(record, "TWICE"), QLatin1String(c.Twice)) << (c.Changed ? c.Changed : "-");
        EXPECT_EQ(Value(record, "SUM"), "7");
    }
    // each field listed once
    ASSERT_EQ(calculated->Count(), 2);
    EXPECT_TRUE(calculated->HasID(sum));
    EXPECT_TRUE(calculated->HasID(twice));
}

// The records have no values, so the formulas over them calculate nothing and raise nothing.
TEST_F(ObjectFormulasTest, GuidsForEveryRecordButOnlyUpdatedOnesOfTableType10) {
    // The own definitions are taken before the structure is looked up, so the added GUID field
    // goes into this object's definitions and not into the fixture's.
    Object->TakeOwnObjectTypeDefinitions();
    DefinitionsBuilder::Field(Object->TABLES_FindDataStructure(QStringLiteral("SNDREG")), QStringLiteral("QUARVOGUID"),
                              "C", 38, 0);
    for (const char* descriptor : {"CALCS", "SNDREG"}) {
        TQClass_Table* table = Object->TABLES_TableNeeded(QLatin1String(descriptor));
        TQClass_Record* read = SiteObjectFixture::AddRecord(table, {});
        read->SetRecordState(TRecordState::trst_read);
        TQClass_Record* updated = SiteObjectFixture::AddRecord(table, {});
        updated->SetRecordState(TRecordState::trst_update);
        TQClass_Record* kept = SiteObjectFixture::AddRecord(table, {{"QUARVOGUID", "{kept}"}});
        kept->SetRecordState(TRecordState::trst_read);
        // Without a record the call covers the whole table, so this one call decides about all
        // three records.
        Object->TABLES_CalculateRecordFormulas(table, nullptr, -1, nullptr, {trecfcopt_ObjectTable});
        const bool typeTen = QLatin1String(descriptor) == QLatin1String("SNDREG");
        // In CALCS the read record receives a GUID and thereby turns into an updated one. In
        // SNDREG it stays empty and read, and only the record already marked as updated is given a
        // GUID.
        EXPECT_EQ(Value(read, "QUARVOGUID").isEmpty(), typeTen) << descriptor;
        EXPECT_EQ(read->RecordState(), typeTen ? TRecordState::trst_read : TRecordState::trst_update) << descriptor;
        EXPECT_EQ(Value(updated, "QUARVOGUID").size(), 38) << descriptor;
        // An existing value is never replaced, whatever its form, and a record in which nothing
        // was filled keeps its read state.
        EXPECT_EQ(Value(kept, "QUARVOGUID"), "{kept}") << descriptor;
        EXPECT_EQ(kept->RecordState(), TRecordState::trst_read) << descriptor;
    }
}

TEST_F(ObjectFormulasTest, FormulaErrorRaisesAfterTheOtherFormulasRan) {
    // This is a second formula for TWICE beside the one from the constructor. It has no event
    // field, so it runs even though -1 is passed below, and its operators make it fail.
    Formula(Structure("CALCS"), "TWICE", "$A$*/2");
    auto object = Fixture.NewObject();
    TQClass_Table* table = object->TABLES_TableNeeded(QStringLiteral("CALCS"));
    TQClass_Record* record = SiteObjectFixture::AddRecord(table, {{"A", "2"}, {"B", "3"}});
    try {
        object->TABLES_CalculateRecordFormulas(table, record, -1, nullptr, {trecfcopt_ObjectTable});
        FAIL() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.QDError(), 6016);
        EXPECT_EQ(E.ErrorCategorie(), TQuarvoErrorCategorie::EC_ValidationError);
        // The first entry names the destination and the formula text, so a user can find the
        // faulty definition. The second carries a further message, of which only the presence is
        // checked.
        ASSERT_EQ(E.Errors().Count(), 2);
        EXPECT_TRUE(E.Errors()[0].contains(QStringLiteral("TWICE := $A$*/2"))) << E.Errors()[0];
        EXPECT_FALSE(E.Errors()[1].isEmpty());
    }
    EXPECT_EQ(Value(record, "SUM"), "5");
    EXPECT_EQ(Value(record, "TWICE"), "");
}

TEST_F(ObjectFormulasTest, ObjectFormulasRunGeneralDataThenTablesInOrderButClassData) {
    Formula(Structure("GENMAIN"), "ZCOORDE", "$ZCOORDB$+10");
    // Bit 10 of the table options sets CLASSDAT apart. Its formula would give B = 1 + 1 = 2, but
    // the object run leaves the field empty.
    TQClass_TableStructure* classData = Table("CLASSDAT", 50, 1u << 10, {{"A", "N", 20, 4}, {"B", "N", 20, 4}});
    Formula(classData, "B", "$A$+1");
    // two failing tables: the first in the object's table order is reported
    TQClass_TableStructure* first = Table("FIRST", 50, 0, {{"A", "N", 20, 4}});
    Formula(first, "A", "1+*first");
    TQClass_TableStructure* second = Table("SECOND", 50, 0, {{"A", "N", 20, 4}});
    Formula(second, "A", "1+*second");
    auto object = Fixture.NewObject();
    object->GENDATA_SetFieldContent(QStringLiteral("ZCOORDB"), QStringLiteral("100"), true);
    TQClass_Table* calcs = object->TABLES_TableNeeded(QStringLiteral("CALCS"));
    TQClass_Record* sum = SiteObjectFixture::AddRecord(calcs, {{"A", "1"}, {"B", "1"}});
    TQClass_Record* classRecord =
        SiteObjectFixture::AddRecord(object->TABLES_TableNeeded(QStringLiteral("CLASSDAT")), {{"A", "1"}});

    // No records exist yet in FIRST and SECOND, so this run ends without an error in spite of
    // their faulty formulas.
    object->TABLES_CalculateObjectFormulas({trecfcopt_ObjectTable});
    EXPECT_EQ(object->GENDATA_GetFieldContent(QStringLiteral("ZCOORDE")), "110");
    EXPECT_EQ(Value(sum, "SUM"), "2");
    EXPECT_EQ(Value(classRecord, "B"), "");

    SiteObjectFixture::AddRecord(object->TABLES_TableNeeded(QStringLiteral("SECOND")), {});
    SiteObjectFixture::AddRecord(object->TABLES_TableNeeded(QStringLiteral("FIRST")), {});
    // B goes from 1 to 5, so a recalculated SUM is 1 + 5 = 6. The old 2 would show that the error
    // had kept CALCS from being calculated.
    sum->SetValue(Field(calcs, "B"), QStringLiteral("5"));
    try {
        object->TABLES_CalculateObjectFormulas({trecfcopt_ObjectTable});
        FAIL() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_TRUE(E.Errors()[0].contains(QStringLiteral("1+*second"))) << E.Errors()[0];
    }
    // the tables after the failing one still ran
    EXPECT_EQ(Value(sum, "SUM"), "6");
}

TEST_F(ObjectFormulasTest, LayerFromDepthFromTheLayerAbove) {
    TQClass_Table* table = MainLayers({"2", "5", "9", "12"});
    auto calculated = CreateRoot<TQClass_IDList>();
    TQClass_Record* third = Object->TABLES_GetRecord(Layers, 2, -1);
    third->SetValue(QStringLiteral("DEPTHTO"), QStringLiteral("7"));
    third->SetRecordState(TRecordState::trst_update);
    // The layers are 0 to 2, 2 to 5, 5 to 9 and 9 to 12, and the third now ends at 7. One call
    // sets its own from-depth to 5 and moves the start of the fourth from 9 to 7, marking that
    // layer as updated as well.
    Object->TABLES_CalculateRecordFormulas(table, third, -1, calculated.get(), {trecfcopt_ObjectTable});
    EXPECT_EQ(Value(third, "DEPTHFROM"), "5");
    TQClass_Record* fourth = Object->TABLES_GetRecord(Layers, 3, -1);
    EXPECT_EQ(Value(fourth, "DEPTHFROM"), "7");
    EXPECT_EQ(fourth->RecordState(), TRecordState::trst_update);
    // Depths set by the layer rule are not reported in the list, unlike the fields written by
    // configured formulas.
    EXPECT_EQ(calculated->Count(), 0);

    // the first layer starts at 0; a layer not marked updated is left alone
    TQClass_Record* top = Object->TABLES_GetRecord(Layers, 0, -1);
    top->SetValue(QStringLiteral("DEPTHFROM"), QStringLiteral("1"));
    Object->TABLES_CalculateRecordFormulas(table, top, -1, nullptr, {trecfcopt_ObjectTable});
    EXPECT_EQ(Value(top, "DEPTHFROM"), "1");
    top->SetRecordState(TRecordState::trst_update);
    Object->TABLES_CalculateRecordFormulas(table, top, -1, nullptr, {trecfcopt_ObjectTable});
    EXPECT_EQ(Value(top, "DEPTHFROM"), "0");
}

TEST_F(ObjectFormulasTest, StratigraphySplitAndVukeDefaults) {
    TQClass_Table* pus = Object->TABLES_TableNeeded(QStringLiteral("PUS2SVDA"));
    // Commas and hyphens separate the names, and surrounding blanks and leading separators are
    // dropped: " - ko-x " gives ko and x. With separators alone both fields end up empty.
    const std::tuple<const char*, const char*, const char*> strats[] = {
        {"ju, ko", "ju", "ko"}, {"ju", "ju", ""}, {" - ko-x ", "ko", "x"}, {",,", "", ""}};
    for (const auto& [strat, from, to] : strats) {
        // The "old" in STRATB proves that a missing second name clears the field instead of
        // leaving an earlier value behind.
        TQClass_Record* record = SiteObjectFixture::AddRecord(pus, {{"STRAT", strat}, {"STRATB", "old"}});
        Object->TABLES_CalculateRecordFormulas(pus, record, -1, nullptr, {trecfcopt_ObjectTable});
        EXPECT_EQ(Value(record, "STRATV"), QLatin1String(from)) << strat;
        EXPECT_EQ(Value(record, "STRATB"), QLatin1String(to)) << strat;
    }

    TQClass_Table* vuke = Object->TABLES_TableNeeded(QStringLiteral("VUKESCHV"));
    // Each NBS field is paired with the A field of the same number. A1 already has a value and
    // keeps it, A2 stays empty because NBS2 is empty, and A3 receives its own number, 3.
    TQClass_Record* record = SiteObjectFixture::AddRecord(vuke, {{"NBS1", "x"}, {"A1", "1"}, {"NBS3", "y"}});
    auto calculated = CreateRoot<TQClass_IDList>();
    Object->TABLES_CalculateRecordFormulas(vuke, record, -1, calculated.get(), {trecfcopt_ObjectTable});
    EXPECT_EQ(Value(record, "A1"), "1");
    EXPECT_EQ(Value(record, "A2"), "");
    EXPECT_EQ(Value(record, "A3"), "3");
    EXPECT_EQ(record->RecordState(), TRecordState::trst_update);
    ASSERT_EQ(calculated->Count(), 1);
    EXPECT_EQ(calculated->GetID(0), quint32(Field(vuke, "A3")));
}

TEST_F(ObjectFormulasTest, KevnhaTakesWhoAndWhenAndTheLastStratigraphyFromChangedLayers) {
    Table("KEVNHA", 50, 0, {{"ERFSD", "C", 20, 0}, {"DATUMSD", "C", 10, 0}, {"ESTRAT", "C", 20, 0}});
    Table("KEVSCHGE", 50, 0, {{"STRAT", "C", 40, 0}});
    auto object = Fixture.NewObject();
    // The clock is fixed at midday, half a day past the date, and DATUMSD must still come out as
    // the plain date. The unary plus turns the lambda into a function pointer.
    const ScopedValue clock(QuarvoObjectClock, +[] { return EncodeDate(2026, 3, 9) + 0.5; });
    TQClass_Table* head = object->TABLES_TableNeeded(QStringLiteral("KEVNHA"));
    TQClass_Record* record = SiteObjectFixture::AddRecord(head, {{"ERFSD", "someone"}});
    TQClass_Table* layers = object->TABLES_TableNeeded(QStringLiteral("KEVSCHGE"));
    SiteObjectFixture::AddRecord(layers, {{"STRAT", "jo,x"}});
    // a changed layer
    SiteObjectFixture::AddRecord(layers, {{"STRAT", "ku-mo, y"}})->SetRecordState(TRecordState::trst_update);

    // only while layer tables are loaded
    object->TABLES_CalculateRecordFormulas(head, record, -1, nullptr, {trecfcopt_ObjectTable, trecfcopt_ObjectEdit});
    EXPECT_EQ(Value(record, "ESTRAT"), "");
    // The call before this one already ran with trecfcopt_ObjectEdit and wrote neither ESTRAT nor
    // DATUMSD. Both depend on table type 2 being loaded, and DATUMSD on the edit option as well.
    object->LoadedTableTypes.Include(2);
    object->TABLES_CalculateRecordFormulas(head, record, -1, nullptr, {trecfcopt_ObjectTable});
    // The value is the first name of "ku-mo, y", the layer marked as updated, and not the "jo" of
    // the layer before it.
    EXPECT_EQ(Value(record, "ESTRAT"), "ku");
    EXPECT_EQ(Value(record, "DATUMSD"), "") << "who and when only in editing";
    object->TABLES_CalculateRecordFormulas(head, record, -1, nullptr, {trecfcopt_ObjectTable, trecfcopt_ObjectEdit});
    EXPECT_EQ(Value(record, "DATUMSD"), "09.03.2026");
    // The owner replaces the "someone" entered at the start, so a filled ERFSD is no protection
    // against being overwritten during editing.
    EXPECT_EQ(Value(record, "ERFSD"), object->GetObjectOwner());
}

// A layer formula reads the object's general data and its id through the macro parser.
TEST_F(ObjectFormulasTest, LayerFormulasReadTheObjectsGeneralDataAndId) {
    Table("OBJCALC", 50, 0, {{"XPLUS", "N", 20, 4}, {"OBJID", "N", 10, 0}, {"PRJ", "C", 10, 0}});
    Formula(Structure("OBJCALC"), "XPLUS", "$LOCREG.XCOORD$+1");
    Formula(Structure("OBJCALC"), "OBJID", "$%OBJECTID$*1");
    TQClass_CalcFormula* project = Formula(Structure("OBJCALC"), "PRJ", "$%PRJ_ID$");
    // PRJ is a text field and its formula is a bare macro with nothing to compute. It alone is
    // flagged this way, and the project id is expected back unchanged.
    project->SetProvideText(true);
    auto object = Fixture.NewObject();
    // The formula reaches this value as $LOCREG.XCOORD$, with the table named in the macro: 3500.5
    // + 1 = 3501.5.
    object->GENDATA_SetFieldContent(QStringLiteral("XCOORD"), QStringLiteral("3500.5"), true);
    TQClass_Table* table = object->TABLES_TableNeeded(QStringLiteral("OBJCALC"));
    TQClass_Record* record = SiteObjectFixture::AddRecord(table, {{"XPLUS", "0"}});
    object->TABLES_CalculateObjectFormulas({trecfcopt_ObjectTable});
    EXPECT_EQ(Value(record, "XPLUS"), "3501.5");
    EXPECT_EQ(Value(record, "OBJID"), QString::number(object->ObjectID()));
    EXPECT_EQ(Value(record, "PRJ"), object->ProjectID());
}
