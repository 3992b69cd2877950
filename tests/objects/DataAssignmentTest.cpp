// Data taken over from another site object: one table field by field with a renaming list, the general data with
// the object GUID, class data, the sample record of every table, and the well design.
#include "config/TQClass_ProjectParams.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "objects/SiteObjectFixture.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The option bit, 1024 as a number, that the class data test sets on its tables CA and CB; they
// are the tables whose class data it hands from object to object.
constexpr quint32 OptClassData = 1u << 10;

// The tests share one pattern: fill a source object, give the destination something that must
// vanish or survive, assign, then compare columns, record ids and update marks. Objects from
// Fixture share one set of definitions; those from ObjectOf use the definitions of the builder
// they are given.
class DataAssignmentTest : public QuarvoTest {
protected:
    DataAssignmentTest() {
        // The extra fields go into the shared structure definition before a test makes its first
        // object, so source and destination both know them. A and B are equally wide; SHORT, with
        // 2 characters against 10, is the target that cannot hold what A may contain.
        TQClass_TableStructure* samples =
            Fixture.Definitions().FindObjectTypeDataStructure(QLatin1String(SiteObjectFixture::ObjectType),
                                                              QStringLiteral("SAMPLES"));
        DefinitionsBuilder::Field(samples, QStringLiteral("A"), "C", 10, 0);
        DefinitionsBuilder::Field(samples, QStringLiteral("B"), "C", 10, 0);
        DefinitionsBuilder::Field(samples, QStringLiteral("SHORT"), "C", 2, 0);
    }

    // An object of a type of its own; the builder lives as long as the test.
    std::unique_ptr<TQClass_QuarvoObject> ObjectOf(DefinitionsBuilder& ABuilder, const QString& AType,
                                                   const QString& AProject = QStringLiteral("P00001"),
                                                   quint32 AObjectID = 3) {
        // The object is created empty and gets its project, id, definitions and type only here. It
        // is handed a plain pointer to the builder's definitions, so the builder has to be
        // declared before the object and thus be destroyed after it.
        auto object = TQClass_QuarvoObject::Empty_Create();
        object->RUNTIME_Initialisation(AProject, AObjectID, ABuilder.Definitions.get(), AType);
        return object;
    }
    // A table structure with the key fields LOCID and RECID before the named text fields.
    static TQClass_TableStructure* KeyedTable(DefinitionsBuilder& ABuilder, TQClass_ObjectType* AType,
                                              const QString& ADescriptor, int ATableType,
                                              std::initializer_list<const char*> AFields, quint32 AOptions = 0) {
        TQClass_TableStructure* structure = ABuilder.Table(AType, ADescriptor, ATableType, AOptions);
        // LOCID and RECID take positions 0 and 1, so the named fields begin at position 2. The
        // order matters: the test with 1100 fields expects a copy by field name to leave out the
        // first two positions.
        DefinitionsBuilder::Field(structure, QStringLiteral("LOCID"), "N", 4, 0);
        DefinitionsBuilder::Field(structure, QStringLiteral("RECID"), "N", 4, 0);
        for (const char* field : AFields) DefinitionsBuilder::Field(structure, QLatin1String(field), "C", 20, 0);
        return structure;
    }
    static QStringList Column(const TQClass_Table* ATable, const char* AField) {
        QStringList values;
        // A null table gives an empty list instead of a crash, so a comparison with expected
        // values fails with a readable message. An existing record without a value still adds an
        // empty string, which keeps the list as long as the table.
        for (int i = 0; ATable && i < ATable->RecordCount(); ++i)
            values << ATable->GetRecord(i)->GetValue(QLatin1String(AField));
        return values;
    }

    SiteObjectFixture Fixture;
};

} // namespace

// Every case starts with a fresh destination, since an assignment replaces the records and would
// hide what an earlier case left behind. The source is only read and serves all cases.
TEST_F(DataAssignmentTest, OneTableFieldByFieldWithARenamingList) {
    auto source = Fixture.NewObject();
    TQClass_Table* samples = source->TABLES_TableNeeded(QStringLiteral("SAMPLES"));
    // The ids 4, 5 and 9 have gaps on purpose: they show whether a copy keeps the id of its source
    // record or is numbered anew.
    SiteObjectFixture::AddRecord(samples, {{"A", "a1"}})->RecordID = 4;
    samples->AppendRecord()->RecordID = 5; // no value: no copy
    // SMPKIND appears in no renaming line, so its value must arrive in every case, whatever
    // happens to A.
    SiteObjectFixture::AddRecord(samples, {{"A", "a3"}, {"SMPKIND", "K"}})->RecordID = 9;

    struct Case {
        QStringList Renaming;
        QStringList A;
        QStringList B;
        const char* What;
    };
    // A line reads source field, bar, destination field: with "A|B" the values a1 and a3 of A land
    // in B and A stays empty. A line that matches but has no usable target loses the value, it
    // does not fall back to A. A line that does not match, such as "a|B", leaves the field to be
    // copied under its own name.
    const Case cases[] = {
        {{}, {"a1", "a3"}, {"", ""}, "no renaming"},
        {{"A|B"}, {"", ""}, {"a1", "a3"}, "renamed"},
        {{"A|B", "A|A"}, {"", ""}, {"a1", "a3"}, "the first line wins"},
        {{"a|B"}, {"a1", "a3"}, {"", ""}, "names compared exactly"},
        {{"A|NOFIELD"}, {"", ""}, {"", ""}, "a name the destination lacks"},
        {{"A|SHORT"}, {"", ""}, {"", ""}, "a field too short for the data"},
    };
    for (const Case& c : cases) {
        auto destination = Fixture.NewObject();
        TQClass_Table* old = destination->TABLES_TableNeeded(QStringLiteral("SAMPLES"));
        // This record must be gone afterwards: two records are expected, not three, and "old"
        // appears in no expected column.
        SiteObjectFixture::AddRecord(old, {{"B", "old"}});
        TStringList renaming;
        for (const QString& line : c.Renaming) renaming.Add(line);
        destination->TABLES_AssignDataByFieldName(*source, QStringLiteral("SAMPLES"), QStringLiteral("SAMPLES"),
                                                  c.Renaming.isEmpty() ? nullptr : &renaming);
        const TQClass_Table* table = destination->TABLES_FindTable(QStringLiteral("SAMPLES"));
        ASSERT_EQ(table->RecordCount(), 2) << c.What;
        EXPECT_EQ(Column(table, "A"), c.A) << c.What;
        EXPECT_EQ(Column(table, "B"), c.B) << c.What;
        EXPECT_EQ(Column(table, "SMPKIND"), QStringList({"", "K"})) << c.What;
        // The first copy keeps id 4 and the second id 9; the skipped record 5 leaves no gap in the
        // positions and causes no new numbering.
        EXPECT_EQ(table->GetRecord(0)->RecordID, 4) << c.What;
        EXPECT_EQ(table->GetRecord(1)->RecordID, 9) << c.What;
        // Copied records must count as changed, and the table as well, although they carry ids
        // like records loaded from the database.
        EXPECT_EQ(table->GetRecord(1)->RecordState(), TRecordState::trst_update) << c.What;
        EXPECT_TRUE(table->TableData()->WasUpdateC) << c.What;
    }

    // nothing without source records or a destination structure
    auto destination = Fixture.NewObject();
    // The source has no LAYERS records, so the destination keeps its own "Clay". An empty source
    // table therefore does not clear the destination here, unlike the pipes in WELL_AssignData.
    SiteObjectFixture::AddRecord(destination->TABLES_TableNeeded(QStringLiteral("LAYERS")), {{"PETRO", "Clay"}});
    destination->TABLES_AssignDataByFieldName(*source, QStringLiteral("LAYERS"), QStringLiteral("LAYERS"), nullptr);
    EXPECT_EQ(Column(destination->TABLES_FindTable(QStringLiteral("LAYERS")), "PETRO"), QStringList({"Clay"}));
    // An unknown destination name must neither fail nor leave a new table behind.
    destination->TABLES_AssignDataByFieldName(*source, QStringLiteral("SAMPLES"), QStringLiteral("NOTABLE"), nullptr);
    EXPECT_EQ(destination->TABLES_FindTable(QStringLiteral("NOTABLE")), nullptr);
}

TEST_F(DataAssignmentTest, FieldsPast1024AreNeverCopied) {
    // Declared before both objects, which hold on to its definitions and so have to be destroyed
    // first.
    DefinitionsBuilder builder;
    TQClass_TableStructure* wide = builder.Table(builder.ObjectType(QStringLiteral("WIDE")), QStringLiteral("WIDE5"), 5);
    for (int f = 0; f < 1100; ++f) DefinitionsBuilder::Field(wide, QStringLiteral("F%1").arg(f), "C", 10, 0);
    auto source = ObjectOf(builder, QStringLiteral("WIDE"));
    TQClass_Record* record = source->TABLES_TableNeeded(QStringLiteral("WIDE5"))->AppendRecord();
    // The positions lie on both sides of the limits: 0, 1 and 2 at the lower end, 1024 and 1025 at
    // the upper one, and 1099 as the last field of the structure.
    for (int f : {0, 1, 2, 1024, 1025, 1099}) record->SetValue(f, QStringLiteral("v%1").arg(f));

    auto destination = ObjectOf(builder, QStringLiteral("WIDE"));
    destination->TABLES_AssignDataByFieldName(*source, QStringLiteral("WIDE5"), QStringLiteral("WIDE5"), nullptr);
    const TQClass_Record* copy = destination->TABLES_FindTable(QStringLiteral("WIDE5"))->GetRecord(0);
    // Of the six values set, only those at 2 and 1024 arrive. Positions 0 and 1 are left out at
    // the lower end, 1025 and 1099 at the upper one, so 1024 itself is still copied.
    EXPECT_EQ(copy->ValueCount(), 2);
    EXPECT_EQ(copy->GetValue(2), "v2");
    EXPECT_EQ(copy->GetValue(1024), "v1024");
    EXPECT_EQ(copy->GetValue(1025), "");
}

TEST_F(DataAssignmentTest, GeneralDataOverwritesWithEmptyValuesAndKeepsTheSourceGUID) {
    auto source = Fixture.NewObject();
    source->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QStringLiteral("B1"), true);
    // Each of the four records gets a GUID of its own, so the result shows which object and which
    // table a value came from.
    source->GENDATA_FindRecord(QStringLiteral("GENMAIN"))->SetValue(QStringLiteral("QUARVOGUID"), "{M}");
    source->GENDATA_FindRecord(QStringLiteral("GENEXTRA"))->SetValue(QStringLiteral("QUARVOGUID"), "{X}");

    auto destination = Fixture.NewObject(QStringLiteral("P00002"), 8);
    // REMARK is filled only in the destination. The empty value of the source has to overwrite it,
    // so this is a replacement and not a merge.
    destination->GENDATA_SetFieldContent(QStringLiteral("REMARK"), QStringLiteral("filled"), true);
    destination->GENDATA_FindRecord(QStringLiteral("GENMAIN"))->SetValue(QStringLiteral("QUARVOGUID"), "{D}");
    destination->GENDATA_FindRecord(QStringLiteral("GENEXTRA"))->SetValue(QStringLiteral("QUARVOGUID"), "{E}");
    // Filling the destination above has already marked it as changed. Without this reset the
    // checks of the update state at the end would pass even if the assignment marked nothing.
    destination->TABLES_ResetUpdateFlags();

    destination->TABLES_AssignGENDATA(*source);
    EXPECT_EQ(destination->GENDATA_GetFieldContent(QStringLiteral("SHORTNAME")), "B1");
    EXPECT_EQ(destination->GENDATA_GetFieldContent(QStringLiteral("REMARK")), "");
    EXPECT_EQ(destination->GENDATA_FindRecord(QStringLiteral("GENMAIN"))->GetValue(QStringLiteral("QUARVOGUID")),
              "{M}");
    const TQClass_Record* extra = destination->GENDATA_FindRecord(QStringLiteral("GENEXTRA"));
    EXPECT_EQ(extra->GetValue(QStringLiteral("QUARVOGUID")), "{X}");
    EXPECT_EQ(extra->RecordState(), TRecordState::trst_update);
    EXPECT_TRUE(destination->TABLES_FindTable(QStringLiteral("GENEXTRA"))->TableData()->WasUpdateC);
}

TEST_F(DataAssignmentTest, ClassDataStopsAtTheFirstTableTheDestinationLacks) {
    DefinitionsBuilder builder;
    TQClass_ObjectType* two = builder.ObjectType(QStringLiteral("TWO"));
    // CA is defined before CB, and the test depends on this order: the assignment has to meet the
    // table that ONLYB lacks before the one it has.
    builder.Table(two, QStringLiteral("CA"), 20, OptClassData);
    builder.Table(two, QStringLiteral("CB"), 21, OptClassData);
    // ONLYB lacks CA; BOTH has CA and CB
    builder.ObjectType(QStringLiteral("ONLYB"))->AddCoreTableDescriptor(QStringLiteral("CB"));
    // BOTH and ONLYB define no tables of their own but refer to those of TWO by descriptor, so all
    // three types share the structures.
    TQClass_ObjectType* both = builder.ObjectType(QStringLiteral("BOTH"));
    both->AddCoreTableDescriptor(QStringLiteral("CA"));
    both->AddCoreTableDescriptor(QStringLiteral("CB"));

    auto source = ObjectOf(builder, QStringLiteral("TWO"));
    for (const char* table : {"CA", "CB"}) {
        auto params = CreateRoot<TQClass_QuarvoObjectParams>();
        // The project id is the table's own name, so a value that ended up in the wrong table
        // would show. The table then takes over ownership of the params.
        params->SetProjectID(QLatin1String(table));
        source->TABLES_TableNeeded(QLatin1String(table))->SetTableClassData(std::move(params));
    }
    // Gives "none" alike for a missing table, a table without class data and class data of another
    // class, so the checks need no null tests of their own.
    auto projectOf = [](const TQClass_QuarvoObject& AObject, const char* ATable) {
        const TQClass_Table* table = AObject.TABLES_FindTable(QLatin1String(ATable));
        const auto* params = table ? dynamic_cast<const TQClass_QuarvoObjectParams*>(table->TableClassData()) : nullptr;
        return params ? params->ProjectID() : QStringLiteral("none");
    };

    auto onlyB = ObjectOf(builder, QStringLiteral("ONLYB"));
    onlyB->TABLES_AssignClassData(*source);
    // ONLYB could hold the data of CB, but the assignment ends at the missing CA and never gets
    // that far.
    EXPECT_EQ(projectOf(*onlyB, "CB"), "none");

    auto copy = ObjectOf(builder, QStringLiteral("BOTH"));
    copy->TABLES_AssignClassData(*source);
    EXPECT_EQ(projectOf(*copy, "CA"), "CA");
    EXPECT_EQ(projectOf(*copy, "CB"), "CB");
    // The destination must have its own copy of the class data. Each table owns its data, so a
    // shared pointer would leave two owners for one object.
    EXPECT_NE(copy->TABLES_FindTable(QStringLiteral("CA"))->TableClassData(),
              source->TABLES_FindTable(QStringLiteral("CA"))->TableClassData());
    EXPECT_TRUE(copy->TABLES_FindTable(QStringLiteral("CB"))->TableData()->WasUpdateC);
}

TEST_F(DataAssignmentTest, DummyRecordsHoldSampleValuesByType) {
    auto object = Fixture.NewObject();
    // This record is there to be replaced: afterwards LAYERS still has one record, and its PETRO
    // reads "A" instead of "Clay".
    SiteObjectFixture::AddRecord(object->TABLES_TableNeeded(QStringLiteral("LAYERS")), {{"PETRO", "Clay"}});
    object->TABLES_CreateDummyRecordWithData();
    // The tables are counted because the checks in the loop would also pass if there were no
    // tables at all.
    int tables = 0;
    for (const TQClass_Table* table : object->ObjectDataTables()) {
        ++tables;
        EXPECT_EQ(table->RecordCount(), 1) << table->TableDescriptor().toStdString();
    }
    // the 21 structures of the fixture and the five display tables of its well-design versions
    EXPECT_EQ(tables, 26);
    const TQClass_Record* level = object->TABLES_FindTable(QStringLiteral("GWLEVELS"))->GetRecord(0);
    // The sample value follows the field type: a fixed date for GWDATE, "1" for the number GWDEPTH
    // and "A" for the text PETRO.
    EXPECT_EQ(level->GetValue(QStringLiteral("GWDATE")), "03.01.1964");
    EXPECT_EQ(level->GetValue(QStringLiteral("GWDEPTH")), "1");
    EXPECT_EQ(object->TABLES_FindTable(QStringLiteral("LAYERS"))->GetRecord(0)->GetValue(QStringLiteral("PETRO")),
              "A");
}

TEST_F(DataAssignmentTest, MappingAnObjectCopiesEverythingAndMayClearTheSource) {
    auto source = Fixture.NewObject();
    source->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QStringLiteral("B1"), true);
    SiteObjectFixture::AddRecord(source->TABLES_TableNeeded(QStringLiteral("LAYERS")), {{"PETRO", "Clay"}});
    auto destination = Fixture.NewObject(QStringLiteral("P00002"), 8);
    // With true as the second argument the source's detail records are removed once they are taken
    // over. LAYERS is empty afterwards, while SHORTNAME can still be read from both objects.
    destination->TABLES_AssignMapObjectType(*source, true);
    EXPECT_EQ(destination->GENDATA_GetFieldContent(QStringLiteral("SHORTNAME")), "B1");
    EXPECT_EQ(Column(destination->TABLES_FindTable(QStringLiteral("LAYERS")), "PETRO"), QStringList({"Clay"}));
    EXPECT_EQ(source->TABLES_FindTable(QStringLiteral("LAYERS"))->RecordCount(), 0);
    EXPECT_EQ(source->GENDATA_GetFieldContent(QStringLiteral("SHORTNAME")), "B1") << "general data stays";
}

namespace {

// The pipes of the fixture with a material, and a SEP3 type with its own pipes.
class WellAssignmentTest : public DataAssignmentTest {
protected:
    WellAssignmentTest() {
        // The base constructor has already run and no object exists yet, so every object of these
        // tests is built with ELMAT among its pipe fields.
        DefinitionsBuilder::Field(Fixture.Definitions().FindObjectTypeDataStructure(
                                      QLatin1String(SiteObjectFixture::ObjectType), QStringLiteral("PIPES")),
                                  QStringLiteral("ELMAT"), "C", 20, 0);
        TQClass_ObjectType* sep3 = SEP3.ObjectType(QStringLiteral("ABDBSEP3"));
        KeyedTable(SEP3, sep3, QStringLiteral("S3GEN"), 1, {"SHORTNAME"}, OptMain);
        // Table type 6 is also that of the fixture's PIPES. The tests reach both tables by this
        // number, since their descriptors differ; ELMAT has the same name in both.
        KeyedTable(SEP3, sep3, QStringLiteral("S3PIPES"), 6, {"INVID", "ELCODE", "ELMAT"});
    }

    static void LoadMaterials() {
        // The global pointer takes the registration over from the unique_ptr. Each item is a code,
        // a tab and its text, so "st" stands for "Steel". A test that also needs the behaviour
        // without a dictionary has to check it before calling this.
        QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
        TStringList items;
        items.Add(QStringLiteral("st\tSteel"));
        items.Add(QStringLiteral("pvc\tPlastic"));
        QuarvoDictionaryRegistration->CreateInMemDic(QStringLiteral("S3ASBRM"), QStringLiteral("S3ASBRM"), 5, items);
    }

    // As a member it outlives the objects that a test body builds from its definitions.
    DefinitionsBuilder SEP3;
};

} // namespace

TEST_F(WellAssignmentTest, TheWellDesignIsReplacedAndItsIdsTakenToTheObject) {
    auto source = Fixture.NewObject();
    // The INVID is made up of project, object id in four digits, type and number: P00001, 0007,
    // FIL, 001. The same id in tables 6 and 8 ties the filter to its pipe.
    SiteObjectFixture::AddRecord(source->TABLES_TableNeeded(6),
                                 {{"ELCODE", "fir"}, {"INVID", "P000010007FIL001"}, {"ELMAT", "Steel"}});
    SiteObjectFixture::AddRecord(source->TABLES_TableNeeded(8), {{"INVID", "P000010007FIL001"}, {"INVZBEG", "2"}});

    auto destination = Fixture.NewObject(QStringLiteral("X00009"), 12);
    SiteObjectFixture::AddRecord(destination->TABLES_TableNeeded(6), {{"ELCODE", "old"}});
    // The old filter has the number 007 and must disappear with the old pipes. The filter taken
    // over keeps its 001 and is not numbered on from 007.
    SiteObjectFixture::AddRecord(destination->TABLES_TableNeeded(8), {{"INVID", "X000090012FIL007"}});
    destination->WELL_AssignData(*source);

    const TQClass_Table* pipes = destination->TABLES_FindTableByType(6);
    EXPECT_EQ(Column(pipes, "ELCODE"), QStringList({"fir"}));
    EXPECT_EQ(Column(pipes, "ELMAT"), QStringList({"Steel"})) << "two objects without SEP3: unchanged";
    // Only the front part changes: P00001 and 0007 become X00009 and 0012, while FIL001 stays.
    EXPECT_EQ(Column(pipes, "INVID"), QStringList({"X000090012FIL001"})) << "with its filter, to the object";
    const TQClass_Table* filters = destination->TABLES_FindTableByType(8);
    // Pipe and filter have to change together; if only one were rewritten, the filter would lose
    // its installation.
    EXPECT_EQ(Column(filters, "INVID"), QStringList({"X000090012FIL001"}));
    EXPECT_EQ(Column(filters, "INVZBEG"), QStringList({"2"}));
    EXPECT_TRUE(filters->TableData()->WasUpdateC);
    // The ids are rewritten in the copies only, so the source keeps its own.
    EXPECT_EQ(Column(source->TABLES_FindTableByType(8), "INVID"), QStringList({"P000010007FIL001"}));

    // a source without pipes leaves none
    destination->WELL_AssignData(*Fixture.NewObject());
    // An empty source still counts as the new well design, so the pipes taken over before are
    // removed.
    EXPECT_EQ(destination->TABLES_FindTableByType(6)->RecordCount(), 0);
}

TEST_F(WellAssignmentTest, TakenOverFiltersStayWithTheirInstallations) {
    // the pipes' structure names no investigation type of its own, the filters' "FIL"
    TQClass_TableStructure* pipesStructure = Fixture.Definitions().FindObjectTypeDataStructure(
        QLatin1String(SiteObjectFixture::ObjectType), QStringLiteral("PIPES"));
    // Ties ELCODE to the dictionary ASBEL, so that the "fir" of the pipe can be looked up there
    // once the dictionary is registered further down.
    pipesStructure->GetFieldDefs()
        ->FieldDef(pipesStructure->GetFieldDefs()->FindFieldIndex(QStringLiteral("ELCODE")))
        ->SetField_Dic(QStringLiteral("ASBEL"));
    auto source = Fixture.NewObject();
    // The pipe from 3 to 5 and the filter from 3 to 5 agree in id and depths, so the later check
    // has nothing to bring into line.
    SiteObjectFixture::AddRecord(source->TABLES_TableNeeded(6),
                                 {{"ELCODE", "fir"}, {"INVID", "P000010007FIL002"}, {"ELBEG", "3"}, {"ELEND", "5"}});
    SiteObjectFixture::AddRecord(source->TABLES_TableNeeded(8),
                                 {{"INVID", "P000010007FIL002"}, {"INVZBEG", "3"}, {"INVZEND", "5"}});

    auto destination = Fixture.NewObject(QStringLiteral("X00009"), 12);
    destination->WELL_AssignData(*source);
    TQClass_Table* pipes = destination->TABLES_FindTableByType(6);
    TQClass_Table* filters = destination->TABLES_FindTableByType(8);
    EXPECT_EQ(Column(pipes, "INVID"), QStringList({"X000090012FIL002"}));
    EXPECT_EQ(Column(filters, "INVID"), QStringList({"X000090012FIL002"}));

    // the next check of the measuring points finds every filter in step with its installation
    QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
    TStringList codes;
    codes.Add(QStringLiteral("fir\tFilter"));
    // The option is set on the code itself and makes "fir" a measuring point, the kind of
    // installation the check below is about. FindCode's result is used directly, which relies on
    // the code having just been added in the same spelling.
    QuarvoDictionaryRegistration->CreateInMemDic(QStringLiteral("ASBEL"), QStringLiteral("ASBEL"), 5, codes)
        ->Codes()
        ->FindCode(QStringLiteral("fir"), false)
        ->SetSyntaxOptionMeasurementPoint(true);
    // The result is false and the ids and the start depth stay as they were, so the assignment
    // left nothing for the check to correct.
    EXPECT_FALSE(destination->WELL_CheckINVIDs(QStringLiteral("PIPES")));
    EXPECT_EQ(Column(pipes, "INVID"), QStringList({"X000090012FIL002"}));
    EXPECT_EQ(Column(filters, "INVID"), QStringList({"X000090012FIL002"}));
    EXPECT_EQ(Column(filters, "INVZBEG"), QStringList({"3"}));
}

TEST_F(WellAssignmentTest, MaterialsAreRecodedBetweenSEP3AndOtherStandards) {
    auto plain = Fixture.NewObject();
    SiteObjectFixture::AddRecord(plain->TABLES_TableNeeded(6), {{"ELMAT", "Steel"}});
    // "Glass" is in no dictionary of this test. It shows what happens to a text that has no code.
    SiteObjectFixture::AddRecord(plain->TABLES_TableNeeded(6), {{"ELMAT", "Glass"}});

    // without the dictionary the texts are taken as they are
    auto sep3 = ObjectOf(SEP3, QStringLiteral("ABDBSEP3"));
    sep3->WELL_AssignData(*plain);
    EXPECT_EQ(Column(sep3->TABLES_FindTableByType(6), "ELMAT"), QStringList({"Steel", "Glass"}));

    LoadMaterials();
    // The same assignment again, now with the dictionary. It replaces the two pipes from before,
    // so there are still two and not four.
    sep3->WELL_AssignData(*plain);
    // Towards SEP3 the text becomes its code, "Steel" to "st". "Glass" has none and ends up empty
    // instead of staying as plain text.
    EXPECT_EQ(Column(sep3->TABLES_FindTableByType(6), "ELMAT"), QStringList({"st", ""}));

    // Fills the field that was just emptied, so that the way back has two codes to turn into
    // texts: "st" to "Steel" and "pvc" to "Plastic".
    sep3->TABLES_FindTableByType(6)->GetRecord(1)->SetValue(QStringLiteral("ELMAT"), QStringLiteral("pvc"));
    auto back = Fixture.NewObject();
    back->WELL_AssignData(*sep3);
    EXPECT_EQ(Column(back->TABLES_FindTableByType(6), "ELMAT"), QStringList({"Steel", "Plastic"}));
}
