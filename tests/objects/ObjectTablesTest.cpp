// The tables of a site object: lookups, inventory ids, text-template selectors and the change bookkeeping.
#include "base/EQuarvoError.h"
#include "core/TQClass_StringList.h"
#include "database/object/TQClass_Database.h"
#include "definitions/CodeStringsTestSupport.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "objects/SiteObjectFixture.h"
#include "objects/SmallObjectTypes.h"
#include "support/QuarvoTest.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Gives each test a fresh object of the fixture's type, so tables, flags and ids left by one test
// do not reach the next.
class ObjectTablesTest : public QuarvoTest {
protected:
    ObjectTablesTest() : Object(Fixture.NewObject()) {}

    // Appends to the SAMPLES table, making it if needed; records from an earlier call stay. INVID
    // is the one field filled, and an empty list still leaves an existing table without records.
    TQClass_Table* Samples(std::initializer_list<const char*> AInvIDs) {
        TQClass_Table* samples = Object->TABLES_TableNeeded(QStringLiteral("SAMPLES"));
        for (const char* id : AInvIDs) SiteObjectFixture::AddRecord(samples, {{"INVID", QLatin1String(id)}});
        return samples;
    }

    // Must stay declared before Object: members are initialised in this order, and Object is made
    // by calling Fixture.
    SiteObjectFixture Fixture;
    std::unique_ptr<TQClass_QuarvoObject> Object;
};

} // namespace

TEST_F(ObjectTablesTest, TablesAreFoundOnlyForStructuresOfTheType) {
    EXPECT_EQ(Object->TABLES_FindTable(QStringLiteral("LAYERS")), nullptr);
    // -1 stands for no table, in contrast to the 0 further down for a table without records.
    EXPECT_EQ(Object->TABLES_GetRecordCount(QStringLiteral("LAYERS")), -1);
    // TABLES_TableNeeded makes the table on first use and later returns the same one, whether
    // asked by type number or by descriptor in any case.
    TQClass_Table* layers = Object->TABLES_TableNeeded(2);
    ASSERT_NE(layers, nullptr);
    EXPECT_EQ(Object->TABLES_TableNeeded(QStringLiteral("layers")), layers);
    EXPECT_EQ(Object->TABLES_FindTableByType(2), layers);
    EXPECT_EQ(Object->TABLES_GetRecordCount(QStringLiteral("LAYERS")), 0);
    EXPECT_EQ(Object->TABLES_FindDataStructureType(QStringLiteral("WV31")), 31);
    // An unknown descriptor gives type 0 here and no error.
    EXPECT_EQ(Object->TABLES_FindDataStructureType(QStringLiteral("NONE")), 0);
    // a compound descriptor names the structure of its first part
    EXPECT_EQ(Object->TABLES_FindDataStructure(QStringLiteral("LAYERS:GEO")),
              Object->TABLES_FindDataStructure(QStringLiteral("LAYERS")));
    // A colon with nothing after it is not taken as a compound descriptor, so no structure is
    // found, although "LAYERS" alone would match.
    EXPECT_EQ(Object->TABLES_FindDataStructure(QStringLiteral("LAYERS:")), nullptr);
    // a table of a descriptor the type does not define is not found, nor made
    Object->DataTables()->AddClassToCollection<TQClass_Table>()->SetDataDescriptor(QStringLiteral("FOREIGN"));
    // The table lies in the object's collection, yet the search goes by the structures of the type
    // and passes it over.
    EXPECT_EQ(Object->TABLES_FindTable(QStringLiteral("FOREIGN")), nullptr);
    EXPECT_EQ(Object->TABLES_TableNeeded(QStringLiteral("FOREIGN")), nullptr);
    EXPECT_TRUE(Object->WELL_HasVersions());
    EXPECT_TRUE(Object->DATASEQ_HasBlobs());

    // empty tables go, a table with records stays
    SiteObjectFixture::AddRecord(layers, {{"LAYERID", QStringLiteral("1")}});
    // PIPES is made and left empty. With LAYERS holding one record and FOREIGN having none, one
    // table must remain after the removal.
    Object->TABLES_TableNeeded(QStringLiteral("PIPES"));
    Object->TABLES_RemoveEmptyTables();
    ASSERT_EQ(Object->DataTables()->Count(), 1);
    EXPECT_EQ(Object->DataTables()->Table(0), layers);
}

TEST_F(ObjectTablesTest, MaxTableDepth) {
    TQClass_Table* layers = Object->TABLES_TableNeeded(QStringLiteral("LAYERS"));
    // A table without records has depth 0, so callers need no special case for it.
    EXPECT_EQ(Object->TABLES_GetMaxTableDepth(layers), 0.0);
    // layers: the depth of the last main layer, not the deepest component
    SiteObjectFixture::AddRecord(
        layers,
        {{"LAYERID", QStringLiteral("1")}, {"LAYERCNTR", QStringLiteral("0")}, {"DEPTHTO", QStringLiteral("3.5")}});
    SiteObjectFixture::AddRecord(
        layers,
        {{"LAYERID", QStringLiteral("1")}, {"LAYERCNTR", QStringLiteral("1")}, {"DEPTHTO", QStringLiteral("9")}});
    // The record with LAYERCNTR 1 is a component of layer 1. Its depth of 9 is passed over and the
    // 3.5 of the main layer counts.
    EXPECT_EQ(Object->TABLES_GetMaxTableDepth(QStringLiteral("LAYERS")), 3.5);
    // other tables: the largest depth, never below 0
    TQClass_Table* samples = Object->TABLES_TableNeeded(QStringLiteral("SAMPLES"));
    // A negative depth is the first value, so a maximum that merely started with the first record
    // would give -2 here.
    SiteObjectFixture::AddRecord(samples, {{"INVZEND", QStringLiteral("-2")}});
    EXPECT_EQ(Object->TABLES_GetMaxTableDepth(samples), 0.0);
    // The decimal comma is read like a point, giving 6.25. The smaller 4 added next shows that the
    // largest value wins, not the last one.
    SiteObjectFixture::AddRecord(samples, {{"INVZEND", QStringLiteral("6,25")}});
    SiteObjectFixture::AddRecord(samples, {{"INVZEND", QStringLiteral("4")}});
    EXPECT_EQ(Object->TABLES_GetMaxTableDepth(samples), 6.25);
}

TEST_F(ObjectTablesTest, NewInventoryIDs) {
    // An id has 16 characters: ten for the object ("P000010007"), three for the investigation type
    // and three digits for the counter. The new number is the highest one present plus 1, so 007
    // and 012 give 013; the gap stays unfilled and "xyz" does not count.
    struct {
        std::initializer_list<const char*> Existing;
        const char* Expected;
    } cases[] = {
        {{}, "P000010007PRB001"},
        {{"P000010007PRB007", "P000010007PRB012", "P000010007PRBxyz"}, "P000010007PRB013"},
        {{"P000010007PRB998"}, "P000010007PRB999"},
    };
    for (const auto& c : cases) {
        // Samples appends, so without this the ids of the previous case would still be there and
        // raise the next number.
        Object->TABLES_DeleteTable(QStringLiteral("SAMPLES"));
        EXPECT_EQ(Object->TABLES_GetNewInvID(Samples(c.Existing)), QLatin1String(c.Expected)) << c.Expected;
    }
    // the counter has three digits: past 999 there is no id of 16 characters
    Object->TABLES_DeleteTable(QStringLiteral("SAMPLES"));
    // The highest counter is already 999, and 1000 would make the id 17 characters long.
    TQClass_Table* full = Samples({"P000010007PRB999"});
    try {
        Object->TABLES_GetNewInvID(full);
        // Reached when nothing was thrown; without it the test would pass silently.
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.QDError(), 4244);
        EXPECT_TRUE(E.Message.contains(QStringLiteral("999"))) << E.Message.toStdString();
    }
    // a structure without investigation type of three characters
    EXPECT_EQ(Object->TABLES_GetNewInvID(Object->TABLES_TableNeeded(QStringLiteral("LAYERS"))),
              QStringLiteral("P000010007???001"));
    // pipes without a type of their own (the structure check pads it to "???") give ids of the filter table that
    // holds their measuring points: its type, and a number above its filters' too (one kept for its measurements
    // after its pipe went is never given again)
    TQClass_Table* pipes = Object->TABLES_TableNeeded(QStringLiteral("PIPES"));
    // The ids expected below depend on this type, so the test stops if the structure no longer has
    // it.
    ASSERT_EQ(pipes->TableStructure()->GetDescription()->Tab_InvestigationType(), QStringLiteral("???"));
    EXPECT_EQ(Object->TABLES_GetNewInvID(pipes), QStringLiteral("P000010007FIL001"));
    // The pipe has number 002 and the filter 004. Both tables count towards the maximum, so the
    // next id is 005 and not 003.
    SiteObjectFixture::AddRecord(pipes, {{"INVID", QStringLiteral("P000010007FIL002")}});
    SiteObjectFixture::AddRecord(Object->TABLES_TableNeeded(QStringLiteral("FILTERS")),
                                 {{"INVID", QStringLiteral("P000010007FIL004")}});
    EXPECT_EQ(Object->TABLES_GetNewInvID(pipes), QStringLiteral("P000010007FIL005"));
}

TEST_F(ObjectTablesTest, MacroTableSelectors) {
    // These three records get the indexes 0 to 2, which the selectors below refer to; "SAMPLES(2)"
    // counts from 1 and gives index 1.
    Samples({"P000010007PRB001", "P000010007PRB002", "P000010007PRB003"});
    TQClass_Table* layers = Object->TABLES_TableNeeded(QStringLiteral("LAYERS"));
    for (int i = 1; i <= 2; ++i)
        SiteObjectFixture::AddRecord(layers, {{"LAYERID", QString::number(i)}, {"LAYERCNTR", QStringLiteral("0")}});
    // A component of layer 2 at index 2. "LAYERS(~)" must still give index 1, the last main layer,
    // and not simply the last record.
    SiteObjectFixture::AddRecord(layers, {{"LAYERID", QStringLiteral("2")}, {"LAYERCNTR", QStringLiteral("1")}});
    // The value that the %Find selector looks for in the general data, which gives index 0.
    Object->GENDATA_SetFieldContent(QStringLiteral("ARNUM"), QStringLiteral("12"), true);

    // Record is an index from 0 or a negative mark: -2 when no record is selected or found, -3 for
    // all records and -1 for a selector that cannot be read. In "*; " the text after the star
    // becomes the delimiter; otherwise it is a line break. An unknown table name is handed back
    // with a null structure.
    struct {
        const char* Macro;
        const char* INVID;
        const char* Table;
        int Record;
        const char* Delimiter;
        bool Structure;
    } cases[] = {
        {"SAMPLES", "", "SAMPLES", -2, "\r\n", true},
        {"LAYERS(~)", "", "LAYERS", 1, "\r\n", true},
        {"PRBREG(%INVID)", "P000010007PRB002", "SAMPLES", 1, "\r\n", true},
        {"PRBREG(%invid)", "", "SAMPLES", -2, "\r\n", true},
        {"GENMAIN(%Find:ARNUM=12)", "", "GENMAIN", 0, "\r\n", true},
        {"GENMAIN(%FIND:NOFIELD=12)", "", "GENMAIN", -2, "\r\n", true},
        {"prbreg(*; )", "", "SAMPLES", -3, "; ", true},
        {"SAMPLES(*)", "", "SAMPLES", -3, "\r\n", true},
        {"SAMPLES(2)", "", "SAMPLES", 1, "\r\n", true},
        {"SAMPLES(x)", "", "SAMPLES", -1, "\r\n", true},
        {"SAMPLES(f(3))", "", "SAMPLES", -1, "\r\n", true},
        {"FILREG(1)", "", "WV31", 0, "\r\n", true},
        {"NONE(1)", "", "NONE", 0, "\r\n", false},
    };
    for (const auto& c : cases) {
        QString table;
        // No case expects 99, so a call that leaves the record unset would be noticed.
        int record = 99;
        QString delimiter;
        const TQClass_TableStructure* structure =
            Object->TABLES_FindMacroTable(QLatin1String(c.Macro), QLatin1String(c.INVID), table, record, delimiter);
        EXPECT_EQ(table, QLatin1String(c.Table)) << c.Macro;
        EXPECT_EQ(record, c.Record) << c.Macro;
        EXPECT_EQ(delimiter, QLatin1String(c.Delimiter)) << c.Macro;
        EXPECT_EQ(structure != nullptr, c.Structure) << c.Macro;
    }
}

TEST_F(ObjectTablesTest, UpdateFlags) {
    // Gives the object general data, so that GENMAIN is among the tables whose flags are checked.
    Object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("B1"), true);
    TQClass_Table* layers = Object->TABLES_TableNeeded(QStringLiteral("LAYERS"));
    SiteObjectFixture::AddRecord(layers, {{"LAYERID", QStringLiteral("1")}, {"RECID", QStringLiteral("1")}});
    TQClass_Table* samples = Samples({"P000010007PRB001"});
    samples->GetRecord(0)->SetValue(samples->FindFieldIndex(QStringLiteral("RECID")), QStringLiteral("1"));

    // as after loading: nothing to write
    Object->TABLES_ResetUpdateFlags();
    EXPECT_FALSE(Object->LocRegUpdate);
    EXPECT_FALSE(Object->TABLES_CalculateUpdated());

    // one changed record: that table only
    layers->ChangeRecordFieldData(0, layers->FindFieldIndex(QStringLiteral("PETRO")), QStringLiteral("Clay"));
    // This call works out WasUpdateC for the tables as well as returning the overall answer, so it
    // has to come before the flags are read.
    EXPECT_TRUE(Object->TABLES_CalculateUpdated());
    EXPECT_TRUE(layers->TableData()->WasUpdateC);
    EXPECT_FALSE(samples->TableData()->WasUpdateC);
    EXPECT_FALSE(Object->TABLES_FindTable(QStringLiteral("GENMAIN"))->TableData()->WasUpdateC);

    // a new object writes everything
    Object->TABLES_ResetUpdateFlags();
    // Unlike a changed field, this also marks the registry row and reaches tables whose records
    // were not touched since the reset.
    Object->TABLES_SetAllUpdStatus();
    EXPECT_TRUE(Object->LocRegUpdate);
    EXPECT_TRUE(Object->TABLES_CalculateUpdated());
    for (TQClass_Table* table : Object->ObjectDataTables())
        EXPECT_TRUE(table->TableData()->WasUpdateC) << table->TableDescriptor().toStdString();
}

TEST_F(ObjectTablesTest, RegistryFieldsMarkTheRegistryRow) {
    auto database = CreateRoot<TQClass_Database>();
    // Taken before the object is created, as it is compared with the count afterwards.
    const int items = database->Count();
    // The system structures are global and may already exist, so they are created just when
    // absent. The LOCREG table on the next line is made from them.
    if (!QuarvoSystemStructures) CreateSystemStructures();
    auto registry = TQClass_Table::CreateFromSystemStructure(QStringLiteral("LOCREG"));
    // The database gets its own copy of the LOCREG structure. The fields that mark the registry
    // row are the ones found there, so LONGNAME does and ARNUM does not.
    database->DatabaseStructures()->AddClassCopyToCollection(registry->TableStructure());
    auto object = TQClass_QuarvoObject::Database_Create(database.get());
    object->RUNTIME_Initialisation(QStringLiteral("P00001"), 7, &Fixture.Definitions(), QStringLiteral("TESTBORE"));
    EXPECT_EQ(object->ParentDatabase(), database.get());
    EXPECT_EQ(database->Count(), items) << "the object is no item of its database";

    object->GENDATA_SetFieldContent(QStringLiteral("ARNUM"), QStringLiteral("A-1"), true);
    EXPECT_FALSE(object->LocRegUpdate);
    object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("B 1"), true);
    EXPECT_TRUE(object->LocRegUpdate);
    // an unchanged value changes nothing
    object->TABLES_ResetUpdateFlags();
    object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("B 1"), true);
    EXPECT_FALSE(object->LocRegUpdate);
}

TEST_F(ObjectTablesTest, RecordsLayersAndSpecialTables) {
    // A missing table counts as 0 here, unlike TABLES_GetRecordCount, which gives -1.
    EXPECT_EQ(Object->TABLES_GetTypeDependedRecordCount(QStringLiteral("LAYERS"), -1), 0);
    EXPECT_EQ(Object->TABLES_GetRecord(QStringLiteral("LAYERS"), 0, -1), nullptr);
    TQClass_Table* layers = Object->TABLES_TableNeeded(QStringLiteral("LAYERS"));
    // With -1 as the first argument a main layer is added; with 1, as below, a component of layer
    // 1. The two calls here therefore make layers 1 and 2.
    TQClass_Record* first = layers->CreateLayerRecord(-1, -1);
    layers->CreateLayerRecord(-1, -1)->SetValue(layers->FindFieldIndex(QStringLiteral("PETRO")), QStringLiteral("S"));
    TQClass_Record* component = layers->CreateLayerRecord(1, -1);
    // The last argument chooses what is counted: -1 the main layers, a layer number the components
    // of that layer. Three records thus give 2.
    EXPECT_EQ(Object->TABLES_GetTypeDependedRecordCount(QStringLiteral("LAYERS"), -1), 2);
    EXPECT_EQ(Object->TABLES_GetRecord(QStringLiteral("LAYERS"), 0, -1), first);
    // The index is relative to the same choice: position 0 within layer 1 is the component,
    // although position 0 among the main layers is the first layer.
    EXPECT_EQ(Object->TABLES_GetRecord(QStringLiteral("LAYERS"), 0, 1), component);
    // the last main layer holds a value and stays; the empty component of layer 1 goes
    Object->TABLES_DeleteLastEmptyRecord(QStringLiteral("LAYERS"), -1);
    EXPECT_EQ(Object->TABLES_GetTypeDependedRecordCount(QStringLiteral("LAYERS"), -1), 2);
    Object->TABLES_DeleteLastEmptyRecord(QStringLiteral("LAYERS"), 1);
    EXPECT_EQ(Object->TABLES_GetTypeDependedRecordCount(QStringLiteral("LAYERS"), 1), 0);

    // inventory ids by record id: 16 characters or no answer
    TQClass_Table* samples = Samples({"P000010007PRB001", "P000010007PRB02"});
    samples->GetRecord(0)->RecordID = 11;
    samples->GetRecord(1)->RecordID = 12;
    QString id;
    EXPECT_TRUE(Object->TABLES_GetInvIdByRecId(9, 11, id));
    EXPECT_EQ(id, QStringLiteral("P000010007PRB001"));
    // A false result does not mean an empty id: the short one is still handed out. Callers have to
    // go by the return value.
    EXPECT_FALSE(Object->TABLES_GetInvIdByRecId(9, 12, id));
    EXPECT_EQ(id, QStringLiteral("P000010007PRB02"));
    // No sample has record id 13, and the id left over from the previous call is cleared.
    EXPECT_FALSE(Object->TABLES_GetInvIdByRecId(9, 13, id));
    EXPECT_EQ(id, QString());
    // Type 1 stands for the object itself: there is no record to look up, and the id is built with
    // "BRG" and the number 000.
    EXPECT_TRUE(Object->TABLES_GetInvIdByRecId(1, 0, id));
    EXPECT_EQ(id, QStringLiteral("P000010007BRG000"));
    EXPECT_TRUE(Object->TABLES_HasDataInSepzTable(9));
    EXPECT_FALSE(Object->TABLES_HasDataInSepzTable(8));

    // well tables: the version type falls back to the plain one
    TQClass_Table* filters = Object->TABLES_TableNeeded(QStringLiteral("FILTERS"));
    // No WV31 table exists yet, so the search for type 31 ends at FILTERS. Once the special table
    // is created it takes precedence, and deleting it brings FILTERS back.
    EXPECT_EQ(Object->TABLES_FindWellTableByType(31), filters);
    EXPECT_EQ(Object->TABLES_FindWellTableByType(32), nullptr);
    Object->TABLES_CreateSpezialTables(31);
    EXPECT_EQ(Object->TABLES_FindWellTableByType(31)->StructureDescriptor(), QStringLiteral("WV31"));
    Object->TABLES_DeleteSpezialTabs(31);
    EXPECT_EQ(Object->TABLES_FindWellTableByType(31), filters);

    // a table made for the caller is no table of the object
    std::unique_ptr<TQClass_Table> own = Object->TABLES_CreateEmptyObjectTable(QStringLiteral("PIPES"));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(Object->TABLES_FindTable(QStringLiteral("PIPES")), nullptr);
    EXPECT_EQ(Object->TABLES_CreateEmptyObjectTable(QStringLiteral("NONE")), nullptr);
    Object->TABLES_ClearData();
    EXPECT_EQ(Object->DataTables()->Count(), 0);
}

TEST_F(ObjectTablesTest, GridFieldsAndReplacingPlainCodes) {
    auto fields = CreateRoot<TQClass_IDList>();
    // An id from before shows that the list is emptied first, even when no structure is found.
    fields->AddID(77);
    Object->TABLES_SetGridFldIndexes(QStringLiteral("$DPSTRUC"), fields.get());
    EXPECT_EQ(fields->Count(), 0) << "no data structure of that name";
    Object->TABLES_SetGridFldIndexes(Object->EditDesignProfileTable()->TableStructure(), fields.get());
    // The ids are those of the new structure alone; 77 or ids from an earlier call would show up
    // here.
    EXPECT_EQ(fields->GetSeparatedIDs(QLatin1Char(',')), QStringLiteral("3,4,5,6"));
    Object->TABLES_SetGridFldIndexes(QStringLiteral("SAMPLES"), fields.get());
    EXPECT_EQ(fields->GetID(0), 3u);

    QString result;
    const TQClass_TableStructure* layers = Object->TABLES_FindDataStructure(QStringLiteral("LAYERS"));
    // Without a dictionary just the first match is replaced: "S,U,S" becomes "G,U,S" and the last
    // S stays. A dictionary field behaves differently, as the next test shows.
    EXPECT_TRUE(Object->TABLES_ReplaceCodes(layers, 6, QStringLiteral("S,U,S"), QStringLiteral("S"),
                                            QStringLiteral("G"), result));
    EXPECT_EQ(result, QStringLiteral("G,U,S"));
    // The search respects case, so "s" does not find "S". An empty old value on the next line
    // likewise gives false, and the result is then empty.
    EXPECT_FALSE(Object->TABLES_ReplaceCodes(layers, 6, QStringLiteral("S,U"), QStringLiteral("s"), QString(), result));
    EXPECT_FALSE(Object->TABLES_ReplaceCodes(layers, 6, QString(), QStringLiteral("S"), QString(), result));
    EXPECT_EQ(result, QString());
}

// In a field with a dictionary every code equal to the search text gives way; quoted texts match only quoted.
TEST_F(ObjectTablesTest, ReplacingCodesOfADictionaryField) {
    // The global is a plain pointer, so release hands the registration over to it. This has to be
    // done before a field with a dictionary is used.
    QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
    AddCodeStringDictionaries(*QuarvoDictionaryRegistration);
    TQClass_TableStructure* layers =
        Fixture.Definitions().FindObjectTypeDataStructure(QLatin1String(SiteObjectFixture::ObjectType),
                                                          QStringLiteral("LAYERS"));
    const int petro = layers->GetFieldDefs()->FindFieldIndex(QStringLiteral("PETRO"));
    // Naming a dictionary switches this field from plain text replacement to replacement code by
    // code.
    layers->GetFieldDefs()->FieldDef(petro)->SetField_Dic(QStringLiteral("SOIL"));
    struct Case {
        const char* Old;
        const char* Search;
        const char* Replace;
        bool Replaced;
        const char* New;
    };
    // The old text is split into codes and each is compared as a whole: searching "sa" in
    // "sa,gs,sa" replaces both ends, but "sa3" is a different entry and stays. An empty
    // replacement removes the code along with its comma.
    const Case cases[] = {
        {"sa,gs,sa", "sa", "fs", true, "fs,gs,fs"},
        {"gs,sa", "gs", "", true, "sa"},  // the code goes with its separator
        {"sa3,sa", "sa", "gs", true, "sa3,gs"},  // an intensity belongs to its code
        {"sa3,sa", "sa3", "gs", true, "gs,sa"},
        {"'dry',sa", "'dry'", "gs", true, "gs,sa"},
        {"'sa',sa", "sa", "gs", true, "'sa',gs"},  // a code search passes quoted texts
        {"sa,'open", "sa", "fs", true, "fs,'open"},
        {"SA,gs", "sa", "fs", false, "SA,gs"},  // exact case
    };
    for (const Case& c : cases) {
        QString result;
        EXPECT_EQ(Object->TABLES_ReplaceCodes(layers, petro, QLatin1String(c.Old), QLatin1String(c.Search),
                                              QLatin1String(c.Replace), result),
                  c.Replaced)
            << c.Old << " / " << c.Search;
        // The new text is checked for successful replacements alone; for the last case the return
        // value is what counts.
        if (c.Replaced) {
            EXPECT_EQ(result, QLatin1String(c.New)) << c.Old << " / " << c.Search;
        }
    }
}

// The input codes are recoded in the tables that will be written (WasUpdateC) only: a table left unwritten keeps the
// codes it shows.
TEST_F(ObjectTablesTest, InputCodesAreRecodedInTheTablesToWrite) {
    QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
    AddCodeStringDictionaries(*QuarvoDictionaryRegistration);
    TQClass_Dictionary* soil = QuarvoDictionaryRegistration->GetDictionaryByDescriptor(QStringLiteral("SOIL"));
    // The bit is added with OR so that the other options of the dictionary are kept.
    soil->Description()->SetOptions(soil->Description()->Options() | (1u << 7)); // writes database codes
    // Just "sa" gets a database code. "gs" has none set here and is therefore expected to keep its
    // input code.
    soil->Codes()->FindCode(QStringLiteral("sa"), false)->SetCodeDB(QStringLiteral("SA"));
    // The field definitions are changed below, so the object first takes definitions of its own
    // and the structures looked up through it are the ones altered.
    Object->TakeOwnObjectTypeDefinitions();
    for (const char* descriptor : {"LAYERS", "SAMPLES"}) {
        TQClass_FieldDefs* fields = Object->TABLES_FindDataStructure(QLatin1String(descriptor))->GetFieldDefs();
        // The two structures keep their codes in different fields: PETRO in LAYERS and SMPKIND in
        // SAMPLES, told apart by the first letter.
        fields->FieldDef(fields->FindFieldIndex(descriptor[0] == 'L' ? QStringLiteral("PETRO")
                                                                      : QStringLiteral("SMPKIND")))
            ->SetField_Dic(QStringLiteral("SOIL"));
    }
    TQClass_Table* layers = Object->TABLES_TableNeeded(QStringLiteral("LAYERS"));
    TQClass_Table* samples = Object->TABLES_TableNeeded(QStringLiteral("SAMPLES"));
    // Both records are in the update state, so the WasUpdateC flags set next are the one
    // difference that decides about recoding.
    SiteObjectFixture::AddRecord(layers, {{"PETRO", QStringLiteral("sa,gs")}})->SetRecordState(TRecordState::trst_update);
    SiteObjectFixture::AddRecord(samples, {{"SMPKIND", QStringLiteral("sa")}})->SetRecordState(TRecordState::trst_update);
    layers->TableData()->WasUpdateC = true;
    samples->TableData()->WasUpdateC = false;
    Object->TABLES_RecodeInputCodes();
    // Code by code: "sa" becomes "SA", and "gs" stays next to it. The same "sa" in the unwritten
    // SAMPLES table is left alone.
    EXPECT_EQ(layers->GetRecord(0)->GetValue(QStringLiteral("PETRO")), "SA,gs");
    EXPECT_EQ(samples->GetRecord(0)->GetValue(QStringLiteral("SMPKIND")), "sa");
}

// The display name of a SEP3 layer version: the long text of its group in "S3INTGRP", the table's own name when the
// dictionary lacks the group; the data source is "SV_V" and the group in both cases.
TEST_F(ObjectTablesTest, SEP3LayerVersionsAreNamedByTheirGroup) {
    QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
    // One group is enough: the second case uses "XYZA", which is missing here, to reach the
    // fallback to the table's own name.
    AddCodeDictionary(*QuarvoDictionaryRegistration, QStringLiteral("S3INTGRP"), {"QUAR\tQuaternary\tQ"},
                      QStringLiteral(","));
    SmallObjectTypes types;
    TQClass_ObjectType* type = types.Type(QStringLiteral("SEP3TEST"));
    // This structure of type 18 has the INTGRUPPE field that holds the group; the layers are in
    // the type 19 structure below.
    types.Table(type, QStringLiteral("S3SCHTIT"), 18, "LOCSVZN", 0, {{"INTGRUPPE", "C", 4, 0}});
    types.Table(type, QStringLiteral("S3SCHDAT"), 19, "LOCDEPNV", OptComponents, {});
    auto object = types.NewObject(QStringLiteral("SEP3TEST"));
    TQClass_Table* master = object->CATTABS_MasterTableNeeded(TCategorieTableType::CatT_LayerDescription);
    const struct {
        int Version;
        const char* Group;
        bool Named;
    } cases[] = {{1, "QUAR", true}, {2, "XYZA", false}};
    for (const auto& c : cases) {
        // The master record links the version number in INTV to its group. It is written before
        // the table of that version is added, so that the group can be found through it.
        SiteObjectFixture::AddRecord(master, {{"INTV", QString::number(c.Version)}, {"INTGRUPPE", QLatin1String(c.Group)}});
        const TQClass_Table* layers =
            object->TTABS_AddTempTable(TCategorieTableType::CatT_LayerDescription, c.Version, QString());
        ASSERT_NE(layers, nullptr);
        QString source;
        // The last argument is an output and is filled in both cases, for example with "SV_VQUAR"
        // and "SV_VXYZA".
        EXPECT_EQ(object->TABLES_GetDisplayName(layers, false, source),
                  c.Named ? QStringLiteral("Quaternary") : layers->DisplayName())
            << c.Group;
        EXPECT_EQ(source, QStringLiteral("SV_V") + QLatin1String(c.Group));
    }
}

// A class-data table of the calculation kernel takes the class its descriptor names: the analysis execution (class
// 811) for Q1GRANLY, made before the table is added.
TEST_F(ObjectTablesTest, ClassDataTablesTakeTheClassTheirDescriptorNames) {
    DefinitionsBuilder builder;
    TQClass_ObjectType* type = builder.ObjectType(QStringLiteral("GROUND"));
    // Both structures have type 37 and the same option bit; they differ in their descriptors,
    // which is what decides about the class.
    builder.Table(type, QStringLiteral("Q1GRANLY"), 37, 1u << 10);
    builder.Table(type, QStringLiteral("OTHERCLS"), 37, 1u << 10);
    auto object = TQClass_QuarvoObject::Empty_Create();
    // No project or object number is given; the definitions and the type name are enough for the
    // table lookups tested here.
    object->RUNTIME_Initialisation(builder.Definitions.get(), QStringLiteral("GROUND"));
    EXPECT_TRUE(object->TABLES_HasStructuresWithTableClassData());
    EXPECT_TRUE(object->TABLES_TableIsClassData(QStringLiteral("q1granly")));
    TQClass_Table* analysis = object->TABLES_TableNeeded(QStringLiteral("Q1GRANLY"));
    ASSERT_NE(analysis, nullptr);
    // The next lines dereference the class data, so the test stops if there is none.
    ASSERT_FALSE(analysis->EmptyTableClassData());
    EXPECT_EQ(analysis->TableClassData()->QuarvoClassRegGUID(), 811);
    EXPECT_EQ(object->TABLES_FindTableClassData(QStringLiteral("Q1GRANLY"), 811), analysis->TableClassData());
    // by table type: the table of the type's (first) structure, with its descriptor
    QString descriptor = QStringLiteral("old");
    EXPECT_EQ(object->TABLES_FindTableClassData(37, 811, descriptor), analysis->TableClassData());
    EXPECT_EQ(descriptor, "Q1GRANLY");
    EXPECT_EQ(object->TABLES_FindTableClassData(37, 811), analysis->TableClassData());
    EXPECT_EQ(object->TABLES_FindTableClassData(37, 897, descriptor), nullptr); // the dynamic measurement data
    EXPECT_EQ(descriptor, "");
    // This type defines no structure of type 2, so the search ends with null and makes no table.
    EXPECT_EQ(object->TABLES_FindTableClassData(2, 811), nullptr);
    // a class-data structure without a class of its own gets a table without class data
    TQClass_Table* other = object->TABLES_TableNeeded(QStringLiteral("OTHERCLS"));
    ASSERT_NE(other, nullptr);
    // The option bit alone does not provide class data; the table is made and usable, but a search
    // for its class data gives null.
    EXPECT_TRUE(other->EmptyTableClassData());
    EXPECT_EQ(object->TABLES_FindTableClassData(QStringLiteral("OTHERCLS"), 1), nullptr);
}
