// The well design of a site object: which design tables it has, copying and deleting well-design versions, and
// the filter records that follow the measuring-point codes of the pipes.
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "objects/SiteObjectFixture.h"
#include "support/QuarvoTest.h"
#include "support/DictionaryFiles.h"

#include <QTemporaryDir>

#include <tuple>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Base of the fixtures in this suite. It offers the ready-made object through Fixture and small
// object types built on the fly through ObjectOfType, whose definitions it keeps alive until the
// test ends.
class WellDesignTest : public QuarvoTest {
protected:
    // A site object of a type of its own with one structure of each table type.
    std::unique_ptr<TQClass_QuarvoObject> ObjectOfType(const QString& ADescriptor, std::initializer_list<int> ATypes) {
        // The table names are the descriptor followed by the type number, and each table has one
        // character field VALUE. ObjectOfType("PLAIN", {1, 3, 5, 6}) thus gives PLAIN1, PLAIN3,
        // PLAIN5 and PLAIN6, so a test can read from a returned descriptor which table type was
        // chosen.
        auto builder = std::make_unique<DefinitionsBuilder>();
        TQClass_ObjectType* type = builder->ObjectType(ADescriptor);
        for (int tableType : ATypes)
            DefinitionsBuilder::Field(builder->Table(type, ADescriptor + QString::number(tableType), tableType),
                                      QStringLiteral("VALUE"), "C", 10, 0);
        auto object = TQClass_QuarvoObject::Empty_Create();
        // Project P00001 and number 3 are the start of the ids made for such an object, as in
        // P000010003FIL001.
        object->RUNTIME_Initialisation(QStringLiteral("P00001"), 3, builder->Definitions.get(), ADescriptor);
        // The object was given a raw pointer to the definitions, so the builder has to outlive it.
        // Moving the unique_ptr leaves the builder itself at its address, and so does a later
        // growth of the vector.
        Builders.push_back(std::move(builder));
        return object;
    }

    // Lists one field in record order, so that a single comparison with a string list checks the
    // values, their order and the number of records. The field is looked up by name because its
    // position can differ between tables.
    static QStringList Column(const TQClass_Table* ATable, const char* AField) {
        QStringList values;
        for (int i = 0; i < ATable->RecordCount(); ++i)
            values << ATable->GetRecord(i)->GetValue(QLatin1String(AField));
        return values;
    }

    // Being a member of the base class, it exists before the derived constructors call NewObject
    // and is destroyed after their Object members.
    SiteObjectFixture Fixture;
    // Holds the definitions behind the objects with a type of their own. A test that builds its
    // type by hand must push its builder here too.
    std::vector<std::unique_ptr<DefinitionsBuilder>> Builders;
};

} // namespace

// Covers three questions answered from the object type alone: whether there is a well design,
// which table stands for it, and from which other types data can be assigned.
TEST_F(WellDesignTest, DesignTablesDescriptorAndExchange) {
    auto fixtureObject = Fixture.NewObject();
    EXPECT_TRUE(fixtureObject->WELL_HasDesignTables(false));
    EXPECT_EQ(fixtureObject->WELL_FindWellDesignTableDesc(), "WV26") << "with versions the title table first";

    // Type 30 is enough for a well design, while the filters of type 8 are not, even together with
    // types 1 and 2.
    EXPECT_TRUE(ObjectOfType(QStringLiteral("ONLYSPEC"), {1, 30})->WELL_HasDesignTables(false));
    EXPECT_FALSE(ObjectOfType(QStringLiteral("NOWELL"), {1, 2, 8})->WELL_HasDesignTables(false));
    // Without a title table of type 26 a plain design table is named: type 5 goes before type 6,
    // and type 7 serves when neither is there. Types 1 and 3 are passed over.
    EXPECT_EQ(ObjectOfType(QStringLiteral("PLAIN"), {1, 3, 5, 6})->WELL_FindWellDesignTableDesc(), "PLAIN5");
    EXPECT_EQ(ObjectOfType(QStringLiteral("SPECIAL"), {1, 3, 7})->WELL_FindWellDesignTableDesc(), "SPECIAL7");
    // With no design table the answer is an empty descriptor, which callers have to expect.
    EXPECT_EQ(ObjectOfType(QStringLiteral("NOWELL"), {1, 8})->WELL_FindWellDesignTableDesc(), "");

    // The descriptor matters here, not the tables: this type has a single table of type 1 and
    // still accepts a foreign source below.
    auto ssg = ObjectOfType(QStringLiteral("SSGD4022"), {1});
    // Object is borrowed from the unique_ptrs above, which live past the loop.
    struct Case {
        const TQClass_QuarvoObject* Object;
        const char* Source;
        bool Expected;
    };
    // The first row is a foreign type that SSGD4022 takes, the next two show that a descriptor in
    // lower case is accepted, and the last two try both directions between the types and are
    // refused.
    for (const Case& c : {Case{ssg.get(), "ABDBSEP3", true}, Case{ssg.get(), "ssgd4022", true},
                          Case{fixtureObject.get(), "testbore", true}, Case{fixtureObject.get(), "SSGD4022", false},
                          Case{ssg.get(), "TESTBORE", false}})
        EXPECT_EQ(c.Object->WELL_CanAssignData(QLatin1String(c.Source)), c.Expected) << c.Source;
}

// The return value tells whether there is any design data, the out parameter whether measurements
// hang on it. The two are independent, so both are checked at every step.
TEST_F(WellDesignTest, HasDataTellsLockedMeasuringPointsOfThePipes) {
    auto object = Fixture.NewObject();
    // Starts as true so that the next check proves that the call writes the parameter even when it
    // finds no data.
    bool locked = true;
    EXPECT_FALSE(object->WELL_HasData(locked));
    EXPECT_FALSE(locked);
    // Type 6 is the plain pipe table. One record in it makes data, but does not lock anything by
    // itself.
    TQClass_Record* pipe = SiteObjectFixture::AddRecord(object->TABLES_TableNeeded(6), {{"ELCODE", "fir"}});
    EXPECT_TRUE(object->WELL_HasData(locked));
    EXPECT_FALSE(locked);
    // No value of the pipe changes, just its lock type, and that alone turns the answer to locked.
    pipe->RecordLockType = TRecordLockType::rlockt_HasMeasurements;
    EXPECT_TRUE(object->WELL_HasData(locked));
    EXPECT_TRUE(locked);
    EXPECT_TRUE(object->WELL_VersionHasMeasurements());
}

namespace {

// Three versions in the tables 26 to 32; the backfill versions (28) keep "INTV" at a position of their own.
class WellVersionsTest : public WellDesignTest {
protected:
    // Each of the seven tables gets one row per version, so version v stands in row v - 1. INTCNT
    // counts from 0: version 3 has INTCNT 2 and the name V3.
    WellVersionsTest() : Object(Fixture.NewObject()) {
        // Comes before the structure is changed, so that the additional field goes into
        // definitions belonging to this object.
        Object->TakeOwnObjectTypeDefinitions();
        // The field inserted at position 2 pushes INTV of table 28 to position 3. Code that took
        // the position of INTV from another version table would then read or write the wrong field
        // here.
        auto* note = Object->TABLES_FindDataStructure(28)->GetFieldDefs()->InsertClassToCollection<TQClass_FieldDef>(2);
        note->SetField_Name(QStringLiteral("VFNOTE"));
        note->SetField_Type(QStringLiteral("C"));
        Titles = Object->TABLES_TableNeeded(26);
        for (int v = 1; v <= 3; ++v) {
            const QString version = QString::number(v);
            Loaded(Titles, {{"INTV", version}, {"INTCNT", QString::number(v - 1)}, {"INTVNAME", "V" + version}});
            for (int type = 27; type <= 32; ++type) Loaded(Object->TABLES_TableNeeded(type), {{"INTV", version}});
        }
        // The record ids are noted once all rows are in, so that a row added by a test counts as
        // inserted and these do not. The update flags are cleared last, so that a flag seen later
        // comes from the call under test.
        for (int type = 26; type <= 32; ++type) Object->TABLES_FindTableByType(type)->TableData()->RecordIDs_Create();
        Object->TABLES_ResetUpdateFlags();
    }

    // A record as loaded: record id = position + 1.
    static void Loaded(TQClass_Table* ATable, std::initializer_list<std::pair<const char*, QString>> AValues) {
        SiteObjectFixture::AddRecord(ATable, AValues)->RecordID = ATable->RecordCount();
    }

    std::unique_ptr<TQClass_QuarvoObject> Object;
    // Points into a table owned by Object.
    TQClass_Table* Titles = nullptr;
};

} // namespace

// The copy of version 2 gets the next number after 1 to 3, which is also the return value, and is
// appended as the last row of each table that takes part.
TEST_F(WellVersionsTest, CopyTakesEveryDesignTableButTheFilters) {
    // Makes sure that the constructor really shifted the field; otherwise the check of table 28
    // below would prove nothing about positions.
    ASSERT_EQ(Object->TABLES_FindTableByType(28)->FindFieldIndex(QStringLiteral("INTV")), 3);
    EXPECT_EQ(Object->WELL_CopyVersion(2), 4);
    ASSERT_EQ(Titles->RecordCount(), 4);
    const TQClass_Record* title = Titles->GetRecord(3);
    // The numbers are new and the rest is carried over: INTV goes from 2 to 4 and INTCNT from 1 to
    // 3, while the name stays V2.
    EXPECT_EQ(title->GetValue(QStringLiteral("INTV")), "4");
    EXPECT_EQ(title->GetValue(QStringLiteral("INTCNT")), "3");
    EXPECT_EQ(title->GetValue(QStringLiteral("INTVNAME")), "V2");
    // An edited row has the update state as well, so the state alone does not show that this one
    // is new. The noted record ids do.
    EXPECT_EQ(title->RecordState(), TRecordState::trst_update);
    EXPECT_TRUE(Titles->TableData()->RecordIDs_RecordWasInserted(title)) << "a new row, not the source's";
    EXPECT_TRUE(Titles->TableData()->WasUpdateC);
    for (int type : {27, 28, 29, 30, 32}) {
        const TQClass_Table* table = Object->TABLES_FindTableByType(type);
        EXPECT_EQ(Column(table, "INTV"), QStringList({"1", "2", "3", "4"})) << type;
        EXPECT_TRUE(table->TableData()->RecordIDs_RecordWasInserted(table->GetRecord(3))) << type;
        EXPECT_TRUE(table->TableData()->WasUpdateC) << type;
    }
    // The filter versions stay out of the copy. They are derived from the pipes by
    // WELL_CheckINVIDs and carry ids of their own.
    EXPECT_EQ(Column(Object->TABLES_FindTableByType(31), "INTV"), QStringList({"1", "2", "3"}));
    EXPECT_FALSE(Object->TABLES_FindTableByType(31)->TableData()->WasUpdateC);

    // An unknown source version gives -1 and leaves the titles as they are.
    EXPECT_EQ(Object->WELL_CopyVersion(9), -1);
    EXPECT_EQ(Titles->RecordCount(), 4);
}

// A deletion takes the rows of one version out of all version tables, including the filters of
// type 31, and closes the gap in INTCNT.
TEST_F(WellVersionsTest, DeleteRemovesOneVersionAndRenumbersTheFollowing) {
    // Makes a version 4, so that the deletion of version 3 further down has a following version to
    // renumber.
    Object->WELL_CopyVersion(3);
    // The copy has set the update flags. Without clearing them the check after the refused
    // deletion would see those.
    Object->TABLES_ResetUpdateFlags();
    EXPECT_EQ(Object->WELL_DeleteVersion(1), 0) << "the first version stays";
    EXPECT_EQ(Titles->RecordCount(), 4);
    EXPECT_FALSE(Titles->TableData()->WasUpdateC);
    // An unknown version gives 0 like the protected first one; -1 is the answer of a type whose
    // title table lacks the version fields.
    EXPECT_EQ(Object->WELL_DeleteVersion(7), 0);

    EXPECT_EQ(Object->WELL_DeleteVersion(3), 2);
    // The version numbers keep their gap: 4 stays 4. INTCNT is what moves up, from 3 to 2 for that
    // row, and the row is marked as updated so that the change gets saved.
    EXPECT_EQ(Column(Titles, "INTV"), QStringList({"1", "2", "4"}));
    EXPECT_EQ(Column(Titles, "INTCNT"), QStringList({"0", "1", "2"}));
    EXPECT_EQ(Titles->GetRecord(2)->RecordState(), TRecordState::trst_update);
    for (int type = 27; type <= 32; ++type) {
        // Table 31 got no row for version 4 from the copy, so it is left with versions 1 and 2.
        const QStringList expected = type == 31 ? QStringList({"1", "2"}) : QStringList({"1", "2", "4"});
        EXPECT_EQ(Column(Object->TABLES_FindTableByType(type), "INTV"), expected) << type;
    }
}

// A table of type 26 is not sufficient for versions; it must have the fields that number them.
// ObjectOfType gives it VALUE and nothing else.
TEST_F(WellVersionsTest, VersionsNeedTheTitleFields) {
    auto object = ObjectOfType(QStringLiteral("NOTITLE"), {1, 26, 27});
    // With a record in table 27 the refusal cannot be put down to an empty design.
    SiteObjectFixture::AddRecord(object->TABLES_TableNeeded(27), {{"VALUE", "1"}});
    EXPECT_EQ(object->WELL_CopyVersion(1), -1);
    EXPECT_EQ(object->WELL_DeleteVersion(1), -1);
    EXPECT_EQ(ObjectOfType(QStringLiteral("NOVERS"), {1, 3})->WELL_CopyVersion(1), -1);
}

namespace {

// Pipes with the code dictionary "ASBEL", in which "fir" is a measuring point and "pip" is not.
class WellFiltersTest : public WellDesignTest {
protected:
    // Sets just the name of the dictionary on ELCODE. The codes arrive with LoadDictionary, so a
    // test can also run in the state where the name leads to no dictionary.
    WellFiltersTest() : Object(Fixture.NewObject()) {
        Object->TakeOwnObjectTypeDefinitions();
        TQClass_TableStructure* pipes = Object->TABLES_FindDataStructure(QStringLiteral("PIPES"));
        pipes->GetFieldDefs()->FieldDef(pipes->GetFieldDefs()->FindFieldIndex(QStringLiteral("ELCODE")))
            ->SetField_Dic(QStringLiteral("ASBEL"));
        Pipes = Object->TABLES_TableNeeded(QStringLiteral("PIPES"));
    }

    // The dictionary as the system library holds it: written to its .QSD file and read back through the
    // registration.
    void LoadDictionary() {
        // An ASSERT leaves the function it stands in. A failure here ends LoadDictionary and is
        // reported, but the calling test goes on.
        ASSERT_TRUE(Library.isValid());
        auto dictionary = NewDictionary(QStringLiteral("ASBEL"), QStringLiteral("Installations"));
        // The flag is the one difference that counts between the two codes: changing ELCODE from
        // "pip" to "fir" makes a pipe a measuring point, and back again ends it.
        dictionary->Codes()->CODE_Add(QStringLiteral("fir"), QStringLiteral("Filter"), QString())
            ->SetSyntaxOptionMeasurementPoint(true);
        dictionary->Codes()->CODE_Add(QStringLiteral("pip"), QStringLiteral("Pipe"), QString());
        ASSERT_NE(InstallDictionaryFile(Library.path() + QLatin1Char('/'), *dictionary), nullptr);
    }

    // The directory is removed with the fixture. It is declared before Object, so it goes after
    // it.
    QTemporaryDir Library;

    std::unique_ptr<TQClass_QuarvoObject> Object;
    TQClass_Table* Pipes = nullptr;
};

} // namespace

// A missing dictionary must not be taken as "no code is a measuring point", since that would
// delete filters.
TEST_F(WellFiltersTest, NothingChangesWithoutTheCodeDictionary) {
    SiteObjectFixture::AddRecord(Pipes, {{"ELCODE", "pip"}, {"INVID", "P000010007FIL001"}});
    TQClass_Table* filters = Object->TABLES_TableNeeded(8);
    SiteObjectFixture::AddRecord(filters, {{"INVID", "P000010007FIL001"}});
    SiteObjectFixture::AddRecord(filters, {{"INVID", "P000010007FIL002"}});
    // Both filters would go if the codes were known, FIL001 because its pipe is no measuring point
    // and FIL002 because no pipe names it. Since they are not known, the call reports no change
    // and keeps both.
    EXPECT_FALSE(Object->WELL_CheckINVIDs(QStringLiteral("PIPES")));
    EXPECT_EQ(Column(Pipes, "INVID"), QStringList({"P000010007FIL001"}));
    EXPECT_EQ(filters->RecordCount(), 2);

    // From here on the codes are known, so the two refusals that follow come from the table name.
    LoadDictionary();
    EXPECT_FALSE(Object->WELL_CheckINVIDs(QStringLiteral("FILTERS"))) << "a table of another type";
    EXPECT_FALSE(Object->WELL_CheckINVIDs(QStringLiteral("NOTABLE")));
    EXPECT_EQ(filters->RecordCount(), 2);
}

// Runs the whole comparison of pipes and filters once, with a pipe for each case, and then a
// second time to show that the result is stable.
TEST_F(WellFiltersTest, FiltersFollowTheMeasuringPoints) {
    LoadDictionary();
    TQClass_Table* filters = Object->TABLES_TableNeeded(8);
    // no longer a measuring point / a new one / a measuring point with its filter / no longer one, but measured
    SiteObjectFixture::AddRecord(Pipes, {{"ELCODE", "pip"}, {"INVID", "P000010007FIL001"}});
    // This pipe has no id yet. Its depths differ from those of the filters below, so the filter
    // made for it can be recognised.
    SiteObjectFixture::AddRecord(Pipes, {{"ELCODE", "fir"}, {"ELBEG", "2.5"}, {"ELEND", "4"}});
    SiteObjectFixture::AddRecord(Pipes, {{"ELCODE", "fir"}, {"INVID", "P000010007FIL003"}, {"ELBEG", "5"},
                                         {"ELEND", "6"}});
    SiteObjectFixture::AddRecord(Pipes, {{"ELCODE", "pip"}, {"INVID", "P000010007FIL004"}})->RecordLockType =
        TRecordLockType::rlockt_HasMeasurements;
    // 001, 003 and 004 are named by pipes; 005 and 006 are strays.
    for (const char* id : {"P000010007FIL001", "P000010007FIL003", "P000010007FIL004", "P000010007FIL005",
                           "P000010007FIL006"})
        SiteObjectFixture::AddRecord(filters, {{"INVID", id}, {"INVZBEG", "5"}, {"INVZEND", "6"}});
    // a stray filter that measurement data refers to
    filters->GetRecord(4)->RecordLockType = TRecordLockType::rlockt_HasMeasurements;
    // The ids are given before they are noted, so that the five filters count as existing ones.
    for (int i = 0; i < filters->RecordCount(); ++i) filters->GetRecord(i)->RecordID = i + 1;
    filters->TableData()->RecordIDs_Create();

    EXPECT_TRUE(Object->WELL_CheckINVIDs(QStringLiteral("PIPES")));
    const QStringList ids = Column(Pipes, "INVID");
    // Pipes 0 and 3 have the same code "pip". The first loses its id, the other keeps it because
    // measurements refer to it.
    EXPECT_EQ(ids[0], "");
    EXPECT_FALSE(ids[1].isEmpty());
    // The new id begins with the project P00001 and the object number 7 in four digits. The test
    // leaves its last part open and compares it with the filter instead.
    EXPECT_EQ(ids[1].left(10), "P000010007");
    EXPECT_EQ(ids[2], "P000010007FIL003");
    EXPECT_EQ(ids[3], "P000010007FIL004");
    EXPECT_EQ(Pipes->GetRecord(1)->RecordState(), TRecordState::trst_update);
    // 001 went with its pipe and 005 for want of one. 006 is a stray too, but its lock keeps it.
    // The new filter is appended last, under the id that its pipe received.
    EXPECT_EQ(Column(filters, "INVID"),
              QStringList({"P000010007FIL003", "P000010007FIL004", "P000010007FIL006", ids[1]}));
    const TQClass_Record* added = filters->GetRecord(3);
    // The depths come from ELBEG and ELEND of the pipe.
    EXPECT_EQ(added->GetValue(QStringLiteral("INVZBEG")), "2.5");
    EXPECT_EQ(added->GetValue(QStringLiteral("INVZEND")), "4");
    EXPECT_EQ(added->RecordState(), TRecordState::trst_update);
    EXPECT_TRUE(filters->TableData()->WasUpdateC);
    EXPECT_FALSE(Object->WELL_CheckINVIDs(QStringLiteral("PIPES"))) << "in step now";
}

// The same comparison for the versioned tables: pipes of type 29 lead to filters of type 31, which
// also have to carry the version.
TEST_F(WellFiltersTest, FilterVersionsTakeTheVersionAndItsTitle) {
    LoadDictionary();
    // The pipe versions have field definitions of their own; the dictionary set on PIPES in the
    // constructor does not reach them.
    TQClass_TableStructure* pipeVersions = Object->TABLES_FindDataStructure(29);
    pipeVersions->GetFieldDefs()->FieldDef(pipeVersions->GetFieldDefs()->FindFieldIndex(QStringLiteral("ELCODE")))
        ->SetField_Dic(QStringLiteral("ASBEL"));
    // the filter versions carry the version name of the title record
    DefinitionsBuilder::Field(Object->TABLES_FindDataStructure(31), QStringLiteral("INTVNAME"), "C", 20, 0);
    // INTV 2 joins the title, the pipe and the new filter, and through it the name "Built" gets to
    // the filter.
    SiteObjectFixture::AddRecord(Object->TABLES_TableNeeded(26), {{"INTV", "2"}, {"INTVNAME", "Built"}});
    SiteObjectFixture::AddRecord(Object->TABLES_TableNeeded(29), {{"INTV", "2"}, {"ELCODE", "fir"}, {"ELBEG", "1"}});

    EXPECT_TRUE(Object->WELL_CheckINVIDs(QStringLiteral("WV29")));
    const TQClass_Table* filters = Object->TABLES_FindTableByType(31);
    ASSERT_NE(filters, nullptr) << "made when missing";
    ASSERT_EQ(filters->RecordCount(), 1);
    EXPECT_EQ(filters->GetRecord(0)->GetValue(QStringLiteral("INTV")), "2");
    EXPECT_EQ(filters->GetRecord(0)->GetValue(QStringLiteral("INVZBEG")), "1");
    EXPECT_EQ(filters->GetRecord(0)->GetValue(QStringLiteral("INTVNAME")), "Built");
    // The shared id is the link between a pipe and its filter, so the two must be equal.
    EXPECT_EQ(filters->GetRecord(0)->GetValue(QStringLiteral("INVID")),
              Object->TABLES_FindTableByType(29)->GetRecord(0)->GetValue(QStringLiteral("INVID")));
}

// WELL_ShowVersion puts the rows of a version into the plain tables for editing, and
// WELL_UpdateDataFromVersion takes an edited plain table back into its version table.
TEST_F(WellVersionsTest, EditsOfTheShownVersionReplaceItsRecords) {
    Object->WELL_ShowVersion(2);
    TQClass_Table* boreholes = Object->TABLES_FindTableByType(4);
    ASSERT_EQ(boreholes->RecordCount(), 1);
    // One changed and one added row, both marked as updated. A plain table without such marks is
    // not written back, as the end of the test shows.
    boreholes->GetRecord(0)->SetValue(QStringLiteral("BLBEG"), QStringLiteral("1.5"));
    boreholes->GetRecord(0)->SetRecordState(TRecordState::trst_update);
    SiteObjectFixture::AddRecord(boreholes, {{"BLBEG", "3"}})->SetRecordState(TRecordState::trst_update);

    // The second argument is the type of the plain table: 4 goes to table 27, 5 to 28 and 6 to 29.
    Object->WELL_UpdateDataFromVersion(2, 4);
    const TQClass_Table* versions = Object->TABLES_FindTableByType(27);
    // The old row of version 2 is removed and the two edited ones are appended, so the table is no
    // longer in version order. Code reading it must go by INTV, not by the row.
    EXPECT_EQ(Column(versions, "INTV"), QStringList({"1", "3", "2", "2"}));
    EXPECT_EQ(Column(versions, "BLBEG"), QStringList({"", "", "1.5", "3"}));
    EXPECT_EQ(versions->GetRecord(3)->RecordState(), TRecordState::trst_update);
    EXPECT_TRUE(versions->TableData()->WasUpdateC);

    // an unchanged plain table leaves its versions alone
    Object->TABLES_ResetUpdateFlags();
    Object->WELL_UpdateDataFromVersion(2, 5);
    EXPECT_EQ(Column(Object->TABLES_FindTableByType(28), "INTV"), QStringList({"1", "2", "3"}));
    EXPECT_FALSE(Object->TABLES_FindTableByType(28)->TableData()->WasUpdateC);
}

// Joins the two mechanisms: writing edited pipes back also has to bring the filters of that
// version up to date.
TEST_F(WellFiltersTest, EditedPipesOfAVersionGetTheirFilters) {
    LoadDictionary();
    TQClass_TableStructure* pipeVersions = Object->TABLES_FindDataStructure(29);
    pipeVersions->GetFieldDefs()->FieldDef(pipeVersions->GetFieldDefs()->FindFieldIndex(QStringLiteral("ELCODE")))
        ->SetField_Dic(QStringLiteral("ASBEL"));
    SiteObjectFixture::AddRecord(Object->TABLES_TableNeeded(26), {{"INTV", "2"}, {"INTVNAME", "Built"}});
    SiteObjectFixture::AddRecord(Object->TABLES_TableNeeded(29), {{"INTV", "2"}, {"ELCODE", "pip"}, {"ELBEG", "1"}});
    // Has to come before the edit, because it fills the plain pipe table that is edited.
    Object->WELL_ShowVersion(2);
    TQClass_Table* pipes = Object->TABLES_FindTableByType(6);
    ASSERT_EQ(pipes->RecordCount(), 1);
    // the shown pipe keeps the field positions of its version table
    pipes->GetRecord(0)->SetValue(pipeVersions->GetFieldDefs()->FindFieldIndex(QStringLiteral("ELCODE")),
                                  QStringLiteral("fir"));
    pipes->GetRecord(0)->SetRecordState(TRecordState::trst_update);

    // The code has changed from "pip" to "fir", so the pipe needs an id and a filter that it did
    // not have when it was shown.
    Object->WELL_UpdateDataFromVersion(2, 6);
    const QString id = Object->TABLES_FindTableByType(29)->GetRecord(0)->GetValue(QStringLiteral("INVID"));
    EXPECT_FALSE(id.isEmpty());
    // The id goes to the shown pipe as well as to the stored one, which keeps the two in agreement
    // for the next edit.
    EXPECT_EQ(pipes->GetRecord(0)->GetValue(QStringLiteral("INVID")), id);
    EXPECT_TRUE(Object->TABLES_FindTableByType(31)->TableData()->WasUpdateC);
    ASSERT_EQ(Object->TABLES_FindTableByType(8)->RecordCount(), 1) << "the version's filter is shown";
}

TEST_F(WellFiltersTest, FindFilterAndCheckTheFiltersOfAnImport) {
    TQClass_Record* record = nullptr;
    TQClass_TableStructure* structure = nullptr;
    // There is no filter table at this point, which counts as not found.
    EXPECT_FALSE(Object->WELL_FindFilterByInvID(QStringLiteral("P000010007FIL001"), record, structure));
    EXPECT_TRUE(Object->WELL_CheckFilters(*Fixture.NewObject())) << "no filter to lose";

    // without a table of filter versions the plain filters are searched
    TQClass_Table* filters = Object->TABLES_TableNeeded(8);
    SiteObjectFixture::AddRecord(filters, {{"INVID", "P000010007FIL001"}});
    ASSERT_TRUE(Object->WELL_FindFilterByInvID(QStringLiteral("P000010007FIL001"), record, structure));
    // A hit hands out the record itself and the structure of its table, not copies; both belong to
    // the object.
    EXPECT_EQ(record, filters->GetRecord(0));
    EXPECT_EQ(structure, filters->TableStructure());
    EXPECT_FALSE(Object->WELL_FindFilterByInvID(QStringLiteral("P000010007FIL002"), record, structure));

    // the import object's filter ids count under the object's project and number
    SiteObjectFixture::AddRecord(Object->TABLES_TableNeeded(31), {{"INVID", "P000010007FIL001"}, {"INTV", "1"}});
    // The ids of this object begin with X000090012, those of the other with P000010007. What is
    // compared is the rest, such as FIL001.
    auto import = Fixture.NewObject(QStringLiteral("X00009"), 12);
    TQClass_Table* imported = import->TABLES_TableNeeded(31);
    SiteObjectFixture::AddRecord(imported, {{"INVID", "X000090012FIL009"}, {"INTV", "1"}});
    // The import knows FIL009 but not FIL001, so the object would lose a filter.
    EXPECT_FALSE(Object->WELL_CheckFilters(*import));
    SiteObjectFixture::AddRecord(imported, {{"INVID", "X000090012fil001"}, {"INTV", "1"}});
    EXPECT_TRUE(Object->WELL_CheckFilters(*import)) << "case ignored";
}

// Follows pipes from a temporary table through TTABS_UpdateSummaryTable to the plain pipe and
// filter tables, and checks that ids survive a second pass.
TEST_F(WellFiltersTest, RebuiltPipesOfAWellWithoutVersionsGetTheirFilters) {
    // a type without well-design versions: the pipes are edited in one temporary table per piezometer
    auto builder = std::make_unique<DefinitionsBuilder>();
    TQClass_ObjectType* type = builder->ObjectType(QStringLiteral("PLAINWELL"));
    // The structures are global and may exist already from an earlier use.
    if (!QuarvoSystemStructures) CreateSystemStructures();
    TQClass_TableStructure* pipes = nullptr;
    for (const auto& [descriptor, tableType, system] :
         {std::tuple{"PWPIPES", 6, "ASBRTOUR"}, std::tuple{"PWFILTERS", 8, "ASBFILTR"}}) {
        TQClass_TableStructure* structure = builder->Table(type, QLatin1String(descriptor), tableType);
        // Takes over the fields of the system structures, so that the tables have the id, code and
        // depth fields that the calls below work with.
        structure->GetFieldDefs()->AddCollectionClassItems(GetSystemStructure(QLatin1String(system))->GetFieldDefs());
        structure->GetDescription()->SetTab_InvestigationType(QStringLiteral("FIL"));
        if (tableType == 6) pipes = structure;
    }
    pipes->GetFieldDefs()->FieldDef(pipes->GetFieldDefs()->FindFieldIndex(QStringLiteral("ELCODE")))
        ->SetField_Dic(QStringLiteral("ASBEL"));
    auto object = TQClass_QuarvoObject::Empty_Create();
    object->RUNTIME_Initialisation(QStringLiteral("P00001"), 3, builder->Definitions.get(),
                                   QStringLiteral("PLAINWELL"));
    // The last use of the builder has passed; from here on the fixture keeps its definitions for
    // the object.
    Builders.push_back(std::move(builder));
    // The case under test is the one without versions, so this has to hold for the rest to mean
    // anything.
    ASSERT_FALSE(object->WELL_HasVersions());

    object->TTABS_CreateTempTableSet(TCategorieTableType::CatT_Piezometer);
    TQClass_Table* second = object->TTABS_FindTempTable(TCategorieTableType::CatT_Piezometer, 2);
    ASSERT_NE(second, nullptr);
    // The deeper pipe is added first on purpose of no sorting: the checks below find the two in
    // this same order, not by depth.
    SiteObjectFixture::AddRecord(second, {{"ELCODE", "fir"}, {"ELBEG", "2"}, {"ELEND", "3.5"}});
    SiteObjectFixture::AddRecord(second, {{"ELCODE", "pip"}, {"ELBEG", "0"}, {"ELEND", "2"}});

    // without the code dictionary nothing is made
    object->TTABS_UpdateSummaryTable(TCategorieTableType::CatT_Piezometer);
    EXPECT_EQ(Column(object->TABLES_FindTableByType(6), "INVID"), QStringList({"", ""}));
    const TQClass_Table* filters = object->TABLES_FindTableByType(8);
    // No filter table and an empty one are equally right here.
    EXPECT_TRUE(!filters || filters->RecordCount() == 0);

    LoadDictionary();
    object->TTABS_UpdateSummaryTable(TCategorieTableType::CatT_Piezometer);
    const TQClass_Table* rebuilt = object->TABLES_FindTableByType(6);
    // TOURID is not set on the records. It comes from the number of the temporary table, here 2.
    EXPECT_EQ(Column(rebuilt, "TOURID"), QStringList({"2", "2"}));
    // The first id of project P00001, object 3, ends in 001. The "pip" pipe stays without one.
    EXPECT_EQ(Column(rebuilt, "INVID"), QStringList({"P000010003FIL001", ""}));
    filters = object->TABLES_FindTableByType(8);
    ASSERT_NE(filters, nullptr);
    EXPECT_EQ(Column(filters, "INVID"), QStringList({"P000010003FIL001"}));
    EXPECT_EQ(Column(filters, "INVZBEG"), QStringList({"2"}));
    EXPECT_EQ(Column(filters, "INVZEND"), QStringList({"3.5"}));

    // the id stays with its pipe when the pipes are rebuilt again
    EXPECT_EQ(Column(second, "INVID"), QStringList({"P000010003FIL001", ""}));
    object->TTABS_UpdateSummaryTable(TCategorieTableType::CatT_Piezometer);
    EXPECT_EQ(Column(object->TABLES_FindTableByType(6), "INVID"), QStringList({"P000010003FIL001", ""}));
    EXPECT_EQ(Column(object->TABLES_FindTableByType(8), "INVID"), QStringList({"P000010003FIL001"}));
}
