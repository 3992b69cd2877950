// Data sequences of a site object: registration, names, value tables, deleting and the read-only state.
#include "base/EQuarvoError.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DataSequenceTypes.h"
#include "objects/SiteObjectFixture.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_Plausibilities.h"
#include "support/GlobalDefinitions.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Drives the data-sequence methods of a site object that the fixture builds without a database. A
// created sequence gets a descriptor such as SOND0001, a record in the register (the table of type
// 10, with the name in field 3) and a value table with depth and value fields. The tests find
// sequences again by name or by descriptor and check what renaming, emptying and deleting leave in
// both tables. The later tests also change the system's global definitions, which supply read-only
// rules, units and sequence types. There the order counts: the fixture's definitions are changed
// first, then made global, and then a new object is taken.
class DataSequencesTest : public QuarvoTest {
protected:
    DataSequencesTest() : Object(Fixture.NewObject()) {}

    // Must stay above Object: members are initialized in the order of their declaration, and the
    // constructor calls Fixture.NewObject() to fill Object. Destruction runs in reverse, so the
    // object goes before its fixture.
    SiteObjectFixture Fixture;
    std::unique_ptr<TQClass_QuarvoObject> Object;
};

} // namespace

TEST_F(DataSequencesTest, SequencesAreRegisteredOnceByNameInAnyCase) {
    TQClass_Table* clay = Object->DATASEQ_CreateNew(QStringLiteral("Clay"));
    ASSERT_NE(clay, nullptr);
    // Descriptors are numbered in the order of creation, so the first sequence is SOND0001 and the
    // next SOND0002. Later tests rely on this and write descriptors as constants.
    EXPECT_EQ(clay->TableDescriptor(), "SOND0001");
    EXPECT_EQ(Object->DATASEQ_CreateNew(QStringLiteral("Sand"))->TableDescriptor(), "SOND0002");
    QString descriptor;
    ASSERT_TRUE(Object->DATASEQ_IsRegistered(QStringLiteral("SAND"), descriptor));
    EXPECT_EQ(descriptor, "SOND0002");
    // A failed lookup also clears the output text. The variable still holds SOND0002 from the
    // search before, so the next check would fail if the method left it untouched.
    EXPECT_FALSE(Object->DATASEQ_IsRegistered(QString(), descriptor));
    EXPECT_TRUE(descriptor.isEmpty());
    EXPECT_EQ(Object->DATASEQ_FindTableByName(QStringLiteral("clay")), clay);
    EXPECT_EQ(Object->DATASEQ_FindTableByName(QStringLiteral("  ")), nullptr);
    // The same pointer comes back for a name that differs only in case, so asking for a needed
    // table reuses the existing one instead of adding a second.
    EXPECT_EQ(Object->DATASEQ_TableNeeded(QStringLiteral("CLAY")), clay);
    EXPECT_EQ(Object->DATASEQ_GetFirstName(), "Clay");
    // The name length is expected from the SNDNAME field of the register structure and not as a
    // constant, so the test still holds if the fixture's field width changes.
    EXPECT_EQ(Object->DATASEQ_GetStrucSNDNAMELength(),
              int(Object->TABLES_FindDataStructure(10)->GetFieldDefs()->FindFieldDef(QStringLiteral("SNDNAME"))
                      ->Field_Len()));
    // Creating an existing name must throw. The failure line inside the block catches the case
    // where nothing is thrown, since the checks in the handler would then be skipped silently.
    try {
        Object->DATASEQ_CreateNew(QStringLiteral("clay"));
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.QDError(), 2081);
        // The message quotes the name as the caller wrote it, 'clay', and not the registered
        // spelling 'Clay'.
        EXPECT_EQ(E.Message, "The data sequence 'clay' already exists.");
    }
    // registering alone does not look for the name
    EXPECT_TRUE(Object->DATASEQ_Register(QStringLiteral("SOND0007"), QStringLiteral("clay")));
    // Three records are Clay, Sand and the second clay under SOND0007. The refused creation above
    // therefore left no record behind.
    EXPECT_EQ(Object->TABLES_FindTableByType(10)->RecordCount(), 3);
    // In contrast to plain registering, this call looks for the name first. Sand is known, so it
    // answers true and adds nothing, although the descriptor SOND0008 is new.
    EXPECT_TRUE(Object->DATASEQ_CheckRegister(QStringLiteral("SOND0008"), QStringLiteral("Sand")));
    EXPECT_EQ(Object->TABLES_FindTableByType(10)->RecordCount(), 3);

    Object->DATASEQ_RenameSndTable(QStringLiteral("SOND0002"), QStringLiteral("Gravel"));
    // The descriptor is given in lower case here to show that the register lookup ignores case for
    // descriptors too.
    EXPECT_EQ(Object->DATASEQ_ReturnSndRegRecord(QStringLiteral("sond0002"))->GetValue(3), "Gravel");
    EXPECT_EQ(Object->DATASEQ_ReturnSndRegRecord(QStringLiteral("SOND0002"))->RecordState(),
              TRecordState::trst_update);
}

TEST_F(DataSequencesTest, SimpleNames) {
    // The prefixes are matched with their case, so "_dpbe:Clay" stays whole. Stacked prefixes go
    // together: "_DPLE:_GDS:Fs" gives "Fs". A bare "_DP" leaves an empty text, which callers must
    // be ready for.
    const struct {
        const char* Name;
        const char* Simple;
    } cases[] = {{"_DPBE:Clay", "Clay"}, {"_GDS:Qc", "Qc"}, {"_dpbe:Clay", "_dpbe:Clay"},
                 {"_DPLE:_GDS:Fs", "Fs"}, {"Qc", "Qc"},   {"_DP", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(TQClass_QuarvoObject::DATASEQ_MakeSimpleSNDNAME(QLatin1String(c.Name)), c.Simple) << c.Name;
}

TEST_F(DataSequencesTest, EmptySequencesAreDeletedAndValuesFoundByDepth) {
    TQClass_Table* empty = Object->DATASEQ_CreateNew(QStringLiteral("Empty"));
    // This record has neither depth nor value, so the sequence counts as empty although its table
    // has a record.
    SiteObjectFixture::AddRecord(empty, {});
    TQClass_Table* valueOnly = Object->DATASEQ_CreateNew(QStringLiteral("ValueOnly"));
    // A value without a depth is enough to keep a sequence from being deleted as empty.
    SiteObjectFixture::AddRecord(valueOnly, {{"SNDVALUE", "3"}});
    Object->DATASEQ_CreateNew(QStringLiteral("NoRecords"));
    TQClass_Table* cone = Object->DATASEQ_CreateNew(QStringLiteral("Cone"));
    // Two records share the depth 1, written "1.0" and "1". The one without a value comes first,
    // so a search that stopped at the first match would return the wrong record.
    SiteObjectFixture::AddRecord(cone, {{"DEPTH", "1.0"}});
    TQClass_Record* valued = SiteObjectFixture::AddRecord(cone, {{"DEPTH", "1"}, {"SNDVALUE", "4.5"}});
    SiteObjectFixture::AddRecord(cone, {{"DEPTH", "2.0"}, {"SNDVALUE", "5.5"}});
    TQClass_Record* lastEmpty = SiteObjectFixture::AddRecord(cone, {{"DEPTH", "3.0"}});
    SiteObjectFixture::AddRecord(cone, {{"SNDVALUE", "9"}});

    // Depths are compared as numbers, and among equal depths the record with a value wins. Without
    // such a rival the record lacking a value is still returned, as at 3.0, and a depth with no
    // record gives null.
    EXPECT_EQ(TQClass_QuarvoObject::DATASEQ_GetRecordByLG(cone, 1.0), valued);
    EXPECT_EQ(TQClass_QuarvoObject::DATASEQ_GetRecordByLG(cone, 3.0), lastEmpty);
    EXPECT_EQ(TQClass_QuarvoObject::DATASEQ_GetRecordByLG(cone, 4.0), nullptr);
    // One line per record: depth, tab, value, line end, with the texts as stored ("1.0" and "1"
    // stay different). Five records give four lines, because the one with the value 9 has no
    // depth.
    EXPECT_EQ(TQClass_QuarvoObject::DATASEQ_CreateSndBlobString(cone),
              "1.0\t\r\n1\t4.5\r\n2.0\t5.5\r\n3.0\t\r\n");

    // "Empty" and "NoRecords" go, while "ValueOnly" and "Cone" stay in their old order. Their
    // register records move up to the indexes 0 and 1.
    Object->DATASEQ_DeleteEmptySndTables();
    TQClass_Table* reg = Object->TABLES_FindTableByType(10);
    ASSERT_EQ(reg->RecordCount(), 2);
    EXPECT_EQ(reg->GetRecord(0)->GetValue(3), "ValueOnly");
    EXPECT_EQ(reg->GetRecord(1)->GetValue(3), "Cone");
    // The pointer is used after its sequence was deleted, so this relies on the table object
    // staying alive: deleting removes its records and its register entry.
    EXPECT_EQ(empty->RecordCount(), 0);

    // Unloading empties the value tables and resets the loaded flag. The pointer to the table
    // stays usable afterwards, and the register is cleared by the separate call below.
    Object->DATASEQ_UnloadData();
    EXPECT_FALSE(Object->DataSeqDataLoaded);
    EXPECT_EQ(cone->RecordCount(), 0);
    Object->DATASEQ_RemoveAll();
    EXPECT_EQ(reg->RecordCount(), 0);
}

TEST_F(DataSequencesTest, ParameterDescriptions) {
    // the fixture's register has no PARDESC: a structure that has it
    Object->TakeOwnObjectTypeDefinitions();
    // The field goes into the object's own definitions, which is why they are taken over first.
    // Descriptions are then set and read by sequence descriptor.
    DefinitionsBuilder::Field(Object->TABLES_FindDataStructure(10), QStringLiteral("PARDESC"), "C", 200, 0);
    Object->DATASEQ_CreateNew(QStringLiteral("Qc"));
    const QString sequence = QStringLiteral("SOND0001");
    EXPECT_TRUE(Object->DATASEQ_SetUniplotParamDescription(sequence, QStringLiteral("OstrelDepthName:  Depth "))
                    .isEmpty());
    // One description serves two readers. A text that starts with "OstrelDepthName:" is a header,
    // returned without that prefix and without outer blanks: "OstrelDepthName:  Depth " gives
    // "Depth". The status line then stays empty.
    EXPECT_EQ(Object->DATASEQ_GetUniplotParamDescriptionHeader(sequence), "Depth");
    EXPECT_TRUE(Object->DATASEQ_GetUniplotParamDescriptionStatusLine(sequence).isEmpty());
    // A text without the prefix replaces the earlier one and belongs to the status line, so the
    // header becomes empty again.
    Object->DATASEQ_SetUniplotParamDescription(sequence, QStringLiteral("Cone resistance"));
    EXPECT_TRUE(Object->DATASEQ_GetUniplotParamDescriptionHeader(sequence).isEmpty());
    EXPECT_EQ(Object->DATASEQ_GetUniplotParamDescriptionStatusLine(sequence), "Cone resistance");
}

TEST_F(DataSequencesTest, ReadOnlySequences) {
    Object->DATASEQ_CreateNew(QStringLiteral("Open"));
    Object->DATASEQ_CreateNew(QStringLiteral("Locked"));
    EXPECT_FALSE(Object->DATASEQ_IsReadOnly(QStringLiteral("SOND0002"))) << "no rules in the system's definitions";

    // a read-only rule of the register structure in the system's definitions: names "Locked" are read-only
    TQClass_TableStructure* reg = Fixture.Definitions().FindObjectTypeDataStructure(
        QLatin1String(SiteObjectFixture::ObjectType), QStringLiteral("SNDREG"));
    // The rule marks a record read-only when its formula is true for that record: the name
    // 'Locked' matches, 'Open' does not. It must be complete before the definitions are made
    // global below, since the global ones are a copy.
    auto* rule = reg->GetPlausibilities()->AddClassToCollection<TQClass_Plausibility>();
    rule->SetFormula(QStringLiteral("$SNDNAME$ = 'Locked'"));
    rule->SetPlausiType(TPlausiType::pt_RecordReadOnly);
    rule->SetPlausiMode(TPlausiMode::pm_UnPlausible);
    rule->SetPlausiEnabled(true);
    SetGlobalObjectTypeDefinitions(Fixture.Definitions());
    // A fresh object is needed to see the rule, and its descriptors start again at SOND0001. The
    // fixture's member object keeps its own two sequences and is not used from here on.
    auto object = Fixture.NewObject();
    object->DATASEQ_CreateNew(QStringLiteral("Open"));
    object->DATASEQ_CreateNew(QStringLiteral("Locked"));
    EXPECT_FALSE(object->DATASEQ_IsReadOnly(QStringLiteral("SOND0001")));
    EXPECT_TRUE(object->DATASEQ_IsReadOnly(QStringLiteral("SOND0002")));
    // calculated once: the cached state stays after a rename
    TQClass_Record* record = object->DATASEQ_ReturnSndRegRecord(QStringLiteral("SOND0002"));
    // The result is kept in the register record itself. After the rename the name 'Open again' no
    // longer fits the formula, yet the answer stays true because it is read from this field.
    EXPECT_EQ(record->RecordReadOnlyType, TRecordReadOnlyType::rroyt_ReadOnlyConditionTrue);
    object->DATASEQ_RenameSndTable(QStringLiteral("SOND0002"), QStringLiteral("Open again"));
    EXPECT_TRUE(object->DATASEQ_IsReadOnly(QStringLiteral("SOND0002")));
}

TEST_F(DataSequencesTest, SequenceTablesTakeTheUnitsOfTheObjectTypeAndOfTheirTypes) {
    // the object's values: depth in m, values in kPa with one decimal; the system's definitions keep depths in ft
    Object->TakeOwnObjectTypeDefinitions();
    // Structure 11 describes the value tables (SNDVALS). Its fields are reached by index here: 3
    // is the depth, 4 the value.
    TQClass_FieldDefs* own = Object->TABLES_FindDataStructure(11)->GetFieldDefs();
    own->FieldDef(3)->SetField_Unit(QStringLiteral("m"));
    own->FieldDef(4)->SetField_Unit(QStringLiteral("kPa"));
    own->FieldDef(4)->SetField_Fmt(QStringLiteral("8.1"));
    // The depth unit differs on purpose between the object (m) and the system (ft), so the checks
    // below can tell from which side a unit was taken.
    Fixture.Definitions()
        .FindObjectTypeDataStructure(QLatin1String(SiteObjectFixture::ObjectType), QStringLiteral("SNDVALS"))
        ->GetFieldDefs()
        ->FieldDef(3)
        ->SetField_Unit(QStringLiteral("ft"));
    SetGlobalObjectTypeDefinitions(Fixture.Definitions());

    // one type per list; "{G-TWICE}" is both a sounding and a derived type
    DefinitionsBuilder::Field(Object->TABLES_FindDataStructure(10), QStringLiteral("TYPEGUID"), "C", 38, 0);
    // the types of the system's definitions (the global copy)
    TQClass_DataSequenceTypesHolder* holder = Object->DATASEQ_TypesHolder();
    ASSERT_NE(holder, nullptr);
    // Adds a type with one sequence name and returns its field definition. The list keeps
    // ownership; the pointer is kept to compare lookup results by identity.
    const auto addType = [](TQClass_DataSequenceTypes* AList, const char* AGUID, const char* AName,
                            const char* AUnit) {
        auto* type = AList->AddClassToCollection<TQClass_DataSequenceType>();
        type->SetDSTypeGUID(QLatin1String(AGUID));
        // This name is the link to a sequence: one created later as "Qc" gets the type that lists
        // "Qc".
        type->DataSequenceNameObjs()->AddClassToCollection<TQClass_DataSequenceNameObj>()->SetSNDName(
            QLatin1String(AName));
        type->FieldDef()->SetField_Unit(QLatin1String(AUnit));
        type->FieldDef()->SetField_Type(QStringLiteral("N"));
        type->FieldDef()->SetField_Fmt(QStringLiteral("10.3"));
        return type->FieldDef();
    };
    const TQClass_FieldDef* cone = addType(holder->DataSequenceTypesCPT(), "{G-CPT}", "Qc", "MPa");
    const TQClass_FieldDef* twiceCone = addType(holder->DataSequenceTypesCPT(), "{G-TWICE}", "Fs", "kN");
    const TQClass_FieldDef* profile = addType(holder->DataSequenceTypesDP(), "{G-DP}", "Su", "kPa");
    const TQClass_FieldDef* derived = addType(holder->DataSequenceTypesGD(), "{G-GDS}", "Ic", "-");
    // The returned pointer is dropped because this entry must not be found: for "{G-TWICE}" the
    // sounding type is expected to win over the derived one.
    addType(holder->DataSequenceTypesGD(), "{G-TWICE}", "Rf", "%");
    // GUIDs are matched without regard to case, as "{g-cpt}" shows. An unknown or empty GUID gives
    // null, so callers must check the result.
    const struct {
        const char* GUID;
        const TQClass_FieldDef* Field;
    } types[] = {{"{g-cpt}", cone},      {"{G-DP}", profile}, {"{g-gds}", derived},
                 {"{G-TWICE}", twiceCone}, {"{G-NONE}", nullptr}, {"", nullptr}};
    for (const auto& t : types)
        EXPECT_EQ(Object->DATASEQ_FindSystemValueFieldDef(QLatin1String(t.GUID)), t.Field) << t.GUID;

    Object->DATASEQ_CreateNew(QStringLiteral("Qc"));   // SOND0001, of the type {G-CPT}
    Object->DATASEQ_CreateNew(QStringLiteral("Free")); // SOND0002, of no type
    // The unit goes from descriptor to type to field definition. If a step finds nothing, be it a
    // sequence without a type or an unregistered descriptor like SOND0009, the answer is an empty
    // text and no error.
    EXPECT_EQ(Object->DATASEQ_GetSystemValueFieldUnit(QStringLiteral("SOND0001"), QString()), "MPa");
    EXPECT_EQ(Object->DATASEQ_GetSystemValueFieldUnit(QStringLiteral("SOND0002"), QString()), "");
    EXPECT_EQ(Object->DATASEQ_GetSystemValueFieldUnit(QStringLiteral("SOND0009"), QString()), "");

    // the editing copy of a sequence: fields 4 (SNDVALUE), 5 (SNDDATA, text) and 6 (QC, number) alike
    const auto editCopy = [&](const char* ADescriptor) {
        // Each call starts from a new copy of the object's structure, so changes made for one
        // sequence cannot show up in the next case.
        auto table = CreateRoot<TQClass_Table>();
        table->TableStructure()->AssignClass(Object->TABLES_FindDataStructure(11));
        Object->DATASEQ_PrepareEditStructure(*table, QLatin1String(ADescriptor));
        return table;
    };
    // Without a type (SOND0002) the object's units and format stay, and the value fields become
    // text, even QC, which is a number in the structure. With a type (SOND0001) the depth takes
    // the system's ft, and the value fields take the type's unit, format and number type.
    const struct {
        const char* Descriptor;
        const char* DepthUnit;
        TQuarvoFieldType ValueType;
        const char* ValueUnit;
        const char* ValueFormat;
    } edits[] = {{"SOND0002", "m", TQuarvoFieldType::quarft_Text, "kPa", "8.1"},
                 {"SOND0001", "ft", TQuarvoFieldType::quarft_Double, "MPa", "10.3"}};
    for (const auto& e : edits) {
        const auto table = editCopy(e.Descriptor);
        const TQClass_FieldDefs* fields = table->TableStructure()->GetFieldDefs();
        // An assertion and not an expectation, because the loop below reads the fields 4 to 6 by
        // index.
        ASSERT_EQ(fields->Count(), 7);
        EXPECT_EQ(fields->FieldDef(3)->Field_Unit(), e.DepthUnit) << e.Descriptor;
        for (int f = 4; f < 7; ++f) {
            EXPECT_EQ(fields->FieldDef(f)->FieldTypeType(), e.ValueType) << e.Descriptor << " " << f;
            EXPECT_EQ(fields->FieldDef(f)->Field_Unit(), e.ValueUnit) << e.Descriptor << " " << f;
            EXPECT_EQ(fields->FieldDef(f)->Field_Fmt(), e.ValueFormat) << e.Descriptor << " " << f;
        }
    }
    // a type GUID of no type: the depth takes the system's unit, the values keep theirs
    auto table = CreateRoot<TQClass_Table>();
    table->TableStructure()->AssignClass(Object->TABLES_FindDataStructure(11));
    Object->DATASEQ_PrepareUnitSystemStructure(*table, QStringLiteral("{G-NONE}"));
    EXPECT_EQ(table->TableStructure()->GetFieldDefs()->FieldDef(3)->Field_Unit(), "ft");
    EXPECT_EQ(table->TableStructure()->GetFieldDefs()->FieldDef(4)->Field_Unit(), "kPa");
    // QC is still a number here: an unknown type does not turn the value fields into text, as a
    // sequence of no type does in the editing copy above.
    EXPECT_EQ(table->TableStructure()->GetFieldDefs()->FieldDef(6)->FieldTypeType(), TQuarvoFieldType::quarft_Double);
}

// The copy of the object type that an object keeps has a types holder of its own that nothing loads: the types come
// from the system's definitions, which load them. Without the system's definitions the object's own holder answers.
TEST_F(DataSequencesTest, SequencesTakeTheirTypesFromTheSystemDefinitions) {
    // The register needs this field to keep a sequence's type. It is added before the global copy
    // and the new object are made, so both get it.
    DefinitionsBuilder::Field(
        Fixture.Definitions().FindObjectTypeDataStructure(QLatin1String(SiteObjectFixture::ObjectType),
                                                          QStringLiteral("SNDREG")),
        QStringLiteral("TYPEGUID"), "C", 38, 0);
    SetGlobalObjectTypeDefinitions(Fixture.Definitions());
    // The type below goes into this global holder and not into the fixture's definitions. The
    // object made next therefore cannot bring it along, and finding it proves that the lookup went
    // to the system.
    TQClass_DataSequenceTypesHolder* system =
        QuarvoObjectTypeDefinitions->GetDataSequenceTypesHolder(QLatin1String(SiteObjectFixture::ObjectType));
    ASSERT_NE(system, nullptr);
    auto* type = system->DataSequenceTypesCPT()->AddClassToCollection<TQClass_DataSequenceType>();
    type->SetDSTypeGUID(QStringLiteral("{G-QC}"));
    type->DataSequenceNameObjs()->AddClassToCollection<TQClass_DataSequenceNameObj>()->SetSNDName(QStringLiteral("Qc"));
    type->FieldDef()->SetField_Unit(QStringLiteral("MPa"));

    // made from other definitions of the type (a database's), as a loaded object is
    auto object = Fixture.NewObject();
    EXPECT_EQ(object->DATASEQ_TypesHolder(), system);
    object->DATASEQ_CreateNew(QStringLiteral("Qc"));
    // Nobody sets the GUID explicitly: creating the sequence looked up its name in the types and
    // stored the match in the register.
    EXPECT_EQ(object->DATASEQ_GetTypeGUIDByDesc(QStringLiteral("SOND0001")), "{G-QC}");
    EXPECT_TRUE(object->DATASEQ_HasDataSequenceType(TSVO_SndListType::sndlt_pcpt, QStringLiteral("Qc")));
    EXPECT_EQ(object->DATASEQ_GetSystemValueFieldUnit(QStringLiteral("SOND0001"), QString()), "MPa");

    // system definitions without the type: the object's own
    delete QuarvoObjectTypeDefinitions;
    // The global is a raw owning pointer. It has to be null after the delete, because the next
    // lookup tests it to choose the fallback; the pointer held in system is dangling from here on.
    QuarvoObjectTypeDefinitions = nullptr;
    EXPECT_EQ(object->DATASEQ_TypesHolder(), object->QuarvoObjectDefinitions()->GetDataSequenceTypesHolder(
                                                 QLatin1String(SiteObjectFixture::ObjectType)));
}
