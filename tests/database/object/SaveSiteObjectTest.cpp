// Saving a site object into a project database on each database system: a new borehole of the fixture type written
// whole and read back through another database object on its own connection, then changed and read back again; the
// statements of a save, replaced tables in batches, history rows, two writers of one object, and the refusals and
// failures that leave the database as it was.
#include "objects/persistence/TQClass_DBData_Object.h"

#include "DatabaseObjectTestSupport.h"
#include "config/TQClass_ProjectParams.h"
#include "database/QDO_CommandSets.h"
#include "database/QDO_SQLText.h"
#include "database/TQDOBASDatabase.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "core/TQuarvoStream.h"
#include "objects/SiteObjectFixture.h"
#include "objects/graphics/SV_DrawWellElements.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "objects/graphics/TQClass_QuarvoObjectGraphics.h"
#include "objects/graphics/TQClass_WellText.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "logs/TQClass_DataSeqParams.h"
#include "logs/TQClass_DataSeqSerieParams.h"
#include "logs/TQClass_DataSeqSeries.h"
#include "tables/TQClass_Selectors.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "support/GlobalDefinitions.h"
#include "support/DictionaryFiles.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"

#include <gtest/gtest.h>

#include <QScopeGuard>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <tuple>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// A database whose project list names the fixture's project.
class SavingDatabase : public TQClass_Database {
    QUARVO_CLASS(SavingDatabase, TQClass_Database)
public:
    // The GUIDs match those that the tests pass when they initialise an object: {G1} for P00001
    // and {G2} for P00002. An id other than these two gives a null string.
    QString GetProjectGUID(const QString& APrjID) const override {
        if (APrjID == QLatin1String("P00001")) return QStringLiteral("{G1}");
        return APrjID == QLatin1String("P00002") ? QStringLiteral("{G2}") : QString();
    }
};

} // namespace

// The macro stands at file scope, so the unnamed namespace is closed before it and opened again
// after it. The class stays visible here because the names of an unnamed namespace can be used in
// the enclosing scope.
QUARVO_CLASS_IMPL(SavingDatabase)

namespace {

const QString Project = QStringLiteral("P00001");
constexpr int ObjectID = 7;
// The usual options of the saves below. The test of the data sequence blobs passes a set of its
// own without history.
const TPJO_SaveLOCOptions SaveOptions{TPJO_SaveLOCOption::slo_CalcUpdateFlags, TPJO_SaveLOCOption::slo_History};

// The batch hook is given a plain function without an object to write to, so the row counts are
// collected at file level. The test that sets the hook clears the list first.
std::vector<int> Batches;
void RecordBatch(int ARowCount) {
    Batches.push_back(ARowCount);
}

// Every record of the table as "record id: values from field 2 on", in record-id order.
QStringList TableTexts(const TQClass_Table* ATable) {
    QStringList texts;
    // A missing table gives the same empty list as a table without records. Comparisons after a
    // deletion rely on this, because a load need not make a table that has no rows.
    if (!ATable) return texts;
    std::vector<const TQClass_Record*> records;
    for (int i = 0; i < ATable->RecordCount(); ++i) records.push_back(ATable->GetRecord(i));
    // Sorting by record id makes the result independent of the order in which the database returns
    // rows. Records with equal ids keep their order in the table, since the sort is stable.
    std::stable_sort(records.begin(), records.end(),
                     [](const TQClass_Record* A, const TQClass_Record* B) { return A->RecordID < B->RecordID; });
    const int fields = ATable->TableStructure()->GetFieldDefs()->Count();
    for (const TQClass_Record* record : records) {
        QStringList values;
        // Values are compared as exact text, so "2.50" and "2.5" count as different here. Fields 0
        // and 1 are left out; the record id is put in front instead.
        for (int f = 2; f < fields; ++f) values << record->GetValue(f);
        texts << QString::number(record->RecordID) + QStringLiteral(": ") + values.join(QLatin1Char('|'));
    }
    return texts;
}

// The statements of the log lines from AFrom on that change the table, by their first word.
QStringList ChangeStatements(qsizetype AFrom, const QString& ATable) {
    QStringList kinds;
    // AFrom is the size of the log before the save, so earlier statements are not counted. The log
    // order is kept, which lets a test check the order of statements as well as their number. The
    // space after the table name keeps a longer name with the same beginning from matching, and
    // "DELETE FROM " is reported by its first word, "DELETE".
    const QStringList lines = LogLines();
    for (qsizetype i = AFrom; i < lines.size(); ++i)
        for (const char* kind : {"DELETE FROM ", "UPDATE ", "INSERT INTO "})
            if (lines[i].startsWith(QLatin1String(kind)) && lines[i].contains(ATable + QLatin1Char(' ')))
                kinds << QString::fromLatin1(kind).section(QLatin1Char(' '), 0, 0);
    return kinds;
}

class SaveSiteObjectTest : public SystemStructuresDatabaseTest {
protected:
    void SetUp() override {
        SystemStructuresDatabaseTest::SetUp();
        // When the base class stops the set-up, Database stays null. TearDown still works then, as
        // resetting an empty pointer does nothing.
        if (SetUpStopped()) return;
        // the system's definitions hold the fixture type; its data-sequence register keeps the values in SNDDATA
        SiteObjectFixture fixture;
        DefinitionsBuilder::Field(fixture.Definitions().FindObjectTypeDataStructure(
                                      QLatin1String(SiteObjectFixture::ObjectType), QStringLiteral("SNDREG")),
                                  QStringLiteral("SNDDATA"), "B", 0, 0);
        // the filters of the well-design versions
        fixture.Definitions()
            .FindObjectTypeDataStructure(QLatin1String(SiteObjectFixture::ObjectType), QStringLiteral("WV31"))
            ->GetDescription()
            ->SetTab_InvestigationType(QStringLiteral("FIL"));
        // The changes to the fixture's definitions are made before this call, and the database is
        // opened after it, so that the database is prepared with the blob field and the filter
        // type in place.
        SetGlobalObjectTypeDefinitions(fixture.Definitions());
        Database = OpenDatabase();
        // A fixed time keeps whatever reads this clock the same from run to run. The clock is
        // global, so TearDown has to put Now back for the tests that follow.
        QuarvoObjectClock = [] { return EncodeDate(2024, 3, 1) + EncodeTime(9, 30, 0, 0); };
    }
    void TearDown() override {
        // The batch test clears the hook itself, but an exception during its save would skip that
        // line. Clearing it here keeps the hook from reaching into the next test.
        QDOExecuteBatchHook = nullptr;
        QuarvoObjectClock = &Now;
        // The extra databases go before the main one, and both before the base class tears down.
        // Objects that a test loaded are locals of its body and are already gone by then.
        Fresh.clear();
        Database.reset();
        SystemStructuresDatabaseTest::TearDown();
    }

    // Another database object on a connection of its own, prepared as a program opening the database would be.
    std::unique_ptr<SavingDatabase> OpenDatabase() const {
        auto database = CreateRoot<SavingDatabase>();
        database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
        OpenSecondConnection(database->Connection(), SecondConnectionString());
        // Preparing the structure needs the connection opened just before. The linked object types
        // are prepared last, here for the fixture type alone; a test that needs a further type has
        // to prepare it as well.
        database->STRUCTURE_PrepareDatabase();
        database->OBJECT_PrepareLinkedObjectTypes(QLatin1String(SiteObjectFixture::ObjectType), nullptr, Project, {},
                                                  {}, {});
        return database;
    }

    // A new borehole with its registry row: general data, layers, a sample, a data sequence and a water level.
    std::unique_ptr<TQClass_QuarvoObject> NewBorehole(int ALayers = 200, int AObjectID = ObjectID) {
        auto object = TQClass_QuarvoObject::Database_Create(Database.get());
        // The GUID is the one that SavingDatabase gives for P00001. The object takes its
        // definitions from Database, so Database has to outlive it.
        object->RUNTIME_InitialisationNewInProject(QStringLiteral("{G1}"), Project, quint32(AObjectID),
                                                   Database->ObjectTypeDefinitions(),
                                                   QLatin1String(SiteObjectFixture::ObjectType));
        object->RUNTIME_PrepareAfterCreate();
        object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QStringLiteral("B7"), true);
        // The apostrophe is deliberate: put unescaped into a quoted SQL text it would end the text
        // early. The first test reads the remark back to see that it survives.
        object->GENDATA_SetFieldContent(QStringLiteral("REMARK"), QStringLiteral("it's dry"), true);
        TQClass_Table* layers = object->TABLES_TableNeeded(QStringLiteral("LAYERS"));
        // The layers get the record ids 1 to ALayers without gaps, so a test can add the next one
        // by hand, such as 201 after the default 200.
        for (int i = 1; i <= ALayers; ++i) AddLayer(layers, i);
        AddSample(*object);
        TQClass_Table* filters = object->TABLES_TableNeeded(QStringLiteral("WV31"));
        // The new id is fetched before the record is appended. For this borehole it is
        // P000010007FIL001: the project P00001, the number 7 as 0007, FIL from the investigation
        // type set in SetUp, and the count 001.
        const QString filter = object->TABLES_GetNewInvID(filters);
        TQClass_Record* record = filters->TableData()->AppendRecord(1, true);
        record->SetValue(QStringLiteral("INTV"), QStringLiteral("1"));
        record->SetValue(QStringLiteral("INVID"), filter);
        record->SetValue(QStringLiteral("INVNAME"), QStringLiteral("F1"));
        record->SetValue(QStringLiteral("INVZEND"), QStringLiteral("4.5"));
        // the well-design versions are written whole once marked changed, as their editor marks them
        filters->TableData()->WasUpdateC = true;
        TQClass_Table* sequence = object->DATASEQ_CreateNew(QStringLiteral("Qc"));
        // The second value is a letter outside ASCII, so the sequence has to carry its values as
        // text in the right encoding and not as numbers.
        for (const auto& [depth, value] : {std::pair{"0.5", "7"}, std::pair{"1", "\u00e4"}}) {
            TQClass_Record* record = sequence->TableData()->AppendRecord(0, true);
            record->SetValue(QStringLiteral("DEPTH"), QString::fromUtf8(depth));
            record->SetValue(QStringLiteral("SNDVALUE"), QString::fromUtf8(value));
        }
        // Called after the values are in the sequence, so that the summary table reflects the
        // filled sequence. ExpectEqual later compares the register SNDREG.
        object->TTABS_UpdateSummaryTable(TCategorieTableType::CatT_DataSequence);
        TQClass_Record* level = object->TABLES_TableNeeded(QStringLiteral("GWLEVELS"))->TableData()->AppendRecord(1, true);
        level->SetValue(QStringLiteral("GWDEPTH"), QStringLiteral("3"));
        // This writes the registry row alone; the tables of the object stay in memory until
        // OBJECT_SaveData. A test that changes a name afterwards therefore has an older name in
        // the registry until it is updated.
        Saver->OBJECT_LOCREGCmd(*Database, *object, TExeCmdAction::tecmd_insert);
        return object;
    }
    static void AddLayer(TQClass_Table* ALayers, int AID) {
        // AID serves as record id, layer id and lower depth at once: AID 3 gives record 3 with
        // DEPTHTO "3" and PETRO "Clay 3". Tests can thus tell from the depth which layer they see.
        TQClass_Record* record = ALayers->TableData()->AppendRecord(AID, true);
        record->SetValue(QStringLiteral("LAYERID"), QString::number(AID));
        record->SetValue(QStringLiteral("LAYERCNTR"), QStringLiteral("0"));
        record->SetValue(QStringLiteral("DEPTHTO"), QString::number(AID));
        record->SetValue(QStringLiteral("PETRO"), QStringLiteral("Clay %1").arg(AID));
    }
    // A value changed as an editor changes it: the record marked updated.
    static void Edit(TQClass_Table* ATable, int ARecord, const char* AField, const QString& AValue) {
        // ARecord is a position counted from 0 and not a record id: with the layers 1, 2 and 3,
        // position 1 is record 2.
        ATable->GetRecord(ARecord)->SetValueCheckUpdate(ATable->FindFieldIndex(QLatin1String(AField)), AValue);
    }
    static void AddSample(TQClass_QuarvoObject& AObject) {
        TQClass_Table* samples = AObject.TABLES_TableNeeded(QStringLiteral("SAMPLES"));
        // Both the record id and the INVID are taken from the state of the object in memory,
        // before the record is appended. Name and start depth follow the record id, so the first
        // sample is "S1" starting at "1".
        const int id = samples->TableData()->RecordIDs_GetFreeRecordID();
        const QString invid = AObject.TABLES_GetNewInvID(samples);
        TQClass_Record* record = samples->TableData()->AppendRecord(id, true);
        record->SetValue(QStringLiteral("INVID"), invid);
        record->SetValue(QStringLiteral("INVNAME"), QStringLiteral("S%1").arg(id));
        record->SetValue(QStringLiteral("INVZBEG"), QString::number(id));
    }
    // The borehole saved with three samples, the third without id; rows of a table with the column INVID holding
    // the ids, the table made with that one column when it is missing.
    void SaveThreeSamples() {
        // NewBorehole already adds one sample, so two more make three. The stored ids are then
        // P000010007PRB001, P000010007PRB002 and an empty one at position 2.
        auto object = NewBorehole(1);
        AddSample(*object);
        AddSample(*object);
        Edit(object->TABLES_FindTable(QStringLiteral("SAMPLES")), 2, "INVID", QString());
        Saver->OBJECT_SaveData(*Database, *object, SaveOptions);
    }
    void InsertINVIDs(const char* ATable, std::initializer_list<const char*> AINVIDs) {
        // The table is made on the first use only, so a test may call this more than once for one
        // table and add to its rows.
        if (!Database->TABLE_Exists(QLatin1String(ATable))) {
            TQDO_DF_TabDef columns;
            AddEntry(columns, "INVID", TQuarvoFieldType::quarft_Text, 16);
            CreateTable(QLatin1String(ATable), columns);
        }
        // Each id gets an INSERT of its own with the id bound as :W0, so its text does not become
        // part of the statement.
        for (const char* invid : AINVIDs)
            Db->QDO_ExecuteBound(QDO_SQLText(QStringLiteral("INSERT INTO ") + Table(QLatin1String(ATable)) +
                                                 QStringLiteral(" (INVID) VALUES (:W0)"),
                                             {QLatin1String(invid)}));
    }
    // The lock marks of the samples of the object loaded with oblopt_LockMeasurementPoints.
    QList<TRecordLockType> SampleLocksOnLoad() {
        auto loaded = TQClass_QuarvoObject::Database_Create(Database.get());
        Loader->OBJECT_LoadData(*Database, *loaded, Project, ObjectID, {}, {},
                                {TObjectLoadOption::oblopt_LockMeasurementPoints}, QString());
        // The samples must have been saved before, because the table is used without a null check.
        // The marks come back in table order, so position 0 stands for the first sample.
        const TQClass_Table* samples = loaded->TABLES_FindTable(QStringLiteral("SAMPLES"));
        QList<TRecordLockType> locks;
        for (int i = 0; i < samples->RecordCount(); ++i) locks << samples->GetRecord(i)->RecordLockType;
        return locks;
    }
    // The object loaded through a new database object on a fresh connection.
    std::unique_ptr<TQClass_QuarvoObject> LoadFresh() {
        // The new database is kept in Fresh because the returned object was created on it and
        // would outlive a local one. A test can also load a second object over the same connection
        // through Fresh.back().
        Fresh.push_back(OpenDatabase());
        return Load(*Fresh.back());
    }
    std::unique_ptr<TQClass_QuarvoObject> Load(TQClass_Database& ADatabase) const {
        // The object is created on ADatabase and then filled from it, so the caller has to keep
        // that database alive as long as the object.
        auto object = TQClass_QuarvoObject::Database_Create(&ADatabase);
        Loader->OBJECT_LoadData(ADatabase, *object, Project, ObjectID);
        return object;
    }
    // The stored tables (data sequences by their values) equal those of the object.
    static void ExpectEqual(const TQClass_QuarvoObject& ASaved, const TQClass_QuarvoObject& ALoaded) {
        // The tables are compared by name through TableTexts, which means record ids count as well
        // as values. A table missing on one side equals an empty one on the other, so tests that
        // expect rows check their number separately.
        for (const char* table : {"GENMAIN", "GENEXTRA", "LAYERS", "SAMPLES", "WV31", "SNDREG", "GWLEVELS"})
            EXPECT_EQ(TableTexts(ALoaded.TABLES_FindTable(QLatin1String(table))),
                      TableTexts(ASaved.TABLES_FindTable(QLatin1String(table))))
                << table;
        const auto values = [](const TQClass_QuarvoObject& AObject) {
            QStringList texts;
            // The sequence values are in a table found by type 11 and not by one of the names
            // above. The lookup returns one table, so one sequence is compared for each object, by
            // depth and value: the first record of NewBorehole gives "0.5=7".
            const TQClass_Table* table = AObject.TABLES_FindTableByType(11);
            for (int i = 0; table && i < table->RecordCount(); ++i)
                texts << table->GetRecord(i)->GetValue(QStringLiteral("DEPTH")) + QLatin1Char('=') +
                             table->GetRecord(i)->GetValue(QStringLiteral("SNDVALUE"));
            return texts;
        };
        EXPECT_EQ(values(ALoaded), values(ASaved));
    }
    QStringList Rows(const QString& ASQL) { return Column(ASQL); }
    // Counts the command sets in the whole log so far. A single result says little; tests take one
    // reading before a save and one after it, and equal readings mean that the save executed no
    // set.
    qsizetype ExecuteSets() const { return LogLinesStartingWith(QStringLiteral("EXECCMDSET:")); }

    std::unique_ptr<SavingDatabase> Database;
    // A vector, since a test may open several databases and the objects loaded through the earlier
    // ones must stay usable.
    std::vector<std::unique_ptr<SavingDatabase>> Fresh;
    std::unique_ptr<TQClass_DBData_Object> Saver = CreateRoot<TQClass_DBData_Object>();
    // Kept apart from Saver, so that a load cannot draw on anything the saving object remembers
    // from its last save.
    std::unique_ptr<TQClass_DBData_Object> Loader = CreateRoot<TQClass_DBData_Object>();
};

TEST_P(SaveSiteObjectTest, ABoreholeSavedLoadedChangedAndSavedAgainComparesEqual) {
    auto object = NewBorehole();
    Saver->OBJECT_SaveData(*Database, *object, SaveOptions);
    EXPECT_FALSE(Database->LastSaveObjectFailed());
    // A successful save clears the change marks in memory too. The later steps build on this, as a
    // save of an unchanged object is expected to execute nothing.
    EXPECT_FALSE(object->TABLES_CalculateUpdated());

    auto loaded = LoadFresh();
    ExpectEqual(*object, *loaded);
    EXPECT_EQ(loaded->GENDATA_GetFieldContent(QStringLiteral("REMARK")), "it's dry");
    // the registry row and the mirror row hold what the object holds
    EXPECT_EQ(Rows(QStringLiteral("SELECT INVID FROM ") + Table(QStringLiteral("QUARVO_LOC_LOCREG"))),
              QStringList({"P000010007BRG000"}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT INVID FROM ") + Table(QStringLiteral("QUARVO_LOC_PRBREG"))),
              QStringList({"P000010007PRB001"}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT INVNAME FROM ") + Table(QStringLiteral("QUARVO_LOC_PRBREG"))),
              QStringList({"S1"}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT INVID FROM ") + Table(QStringLiteral("QUARVO_LOC_FILREG"))),
              QStringList({"P000010007FIL001"}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT INVNAME FROM ") + Table(QStringLiteral("QUARVO_LOC_FILREG"))),
              QStringList({"F1"}));
    // one history row for the new water level
    EXPECT_EQ(Rows(QStringLiteral("SELECT DB_USER FROM ") + Table(QStringLiteral("QUARVO_HIS_GWLEVELS"))).size(), 1);

    // loaded and saved without an edit: nothing to write
    qsizetype sets = ExecuteSets();
    // A freshly loaded object must come without change marks. If the load left one behind, the
    // save below would execute a set and the count would move.
    auto untouched = Load(*Database);
    Saver->OBJECT_SaveData(*Database, *untouched, SaveOptions);
    EXPECT_EQ(ExecuteSets(), sets);

    // one value changed, one layer added, the sample removed
    auto changed = Load(*Database);
    TQClass_Table* layers = changed->TABLES_FindTable(QStringLiteral("LAYERS"));
    Edit(layers, 0, "PETRO", QStringLiteral("Sand"));
    AddLayer(layers, 201);
    // The removed record has to reach the database as a deletion, including its mirror row in the
    // registry of samples, which is checked below.
    changed->TABLES_FindTable(QStringLiteral("SAMPLES"))->DeleteRecord(0);
    Saver->OBJECT_SaveData(*Database, *changed, SaveOptions);
    auto again = LoadFresh();
    // The changed object now has no sample, and the loaded one may have no SAMPLES table at all.
    // Both give an empty list, so the comparison holds either way.
    ExpectEqual(*changed, *again);
    // 200 layers from the start and one added make 201; the edited layer must not have become an
    // extra row.
    EXPECT_EQ(again->TABLES_FindTable(QStringLiteral("LAYERS"))->RecordCount(), 201);
    EXPECT_TRUE(Rows(QStringLiteral("SELECT INVID FROM ") + Table(QStringLiteral("QUARVO_LOC_PRBREG"))).isEmpty());

    // a further save has nothing to write
    sets = ExecuteSets();
    // The same object is saved again, so this also shows that the save forgot the deletion it had
    // carried out and does not repeat it.
    Saver->OBJECT_SaveData(*Database, *changed, SaveOptions);
    EXPECT_EQ(ExecuteSets(), sets);
}

TEST_P(SaveSiteObjectTest, ObjectsWrittenWithTheirOwnDefinitionsLoadSharingOneStructureAndAnswerTheSame) {
    // written as objects were before they shared their type's definitions: with a copy of their own
    auto object = NewBorehole();
    // The object gets its own copy before the save, and the assertion below makes sure the test
    // really starts from that state.
    object->TakeOwnObjectTypeDefinitions();
    ASSERT_FALSE(object->SharesObjectTypeDefinitions());
    Saver->OBJECT_SaveData(*Database, *object, SaveOptions);
    ASSERT_FALSE(Database->LastSaveObjectFailed());

    auto first = LoadFresh();
    // The second object is loaded through the database that LoadFresh has just opened. The pointer
    // comparisons below need that: two objects can share one structure when both take it from the
    // same database.
    auto second = Load(*Fresh.back());
    ASSERT_TRUE(first->SharesObjectTypeDefinitions());
    ASSERT_TRUE(second->SharesObjectTypeDefinitions());
    EXPECT_EQ(first->QuarvoObjectDefinitions(), second->QuarvoObjectDefinitions());
    EXPECT_EQ(first->TABLES_FindDataStructure(QStringLiteral("LAYERS")),
              second->TABLES_FindDataStructure(QStringLiteral("LAYERS")));
    // the loaded tables keep no copy of their structure each: they share the one of their type
    const TQClass_Table* firstLayers = first->TABLES_FindTable(QStringLiteral("LAYERS"));
    const TQClass_Table* secondLayers = second->TABLES_FindTable(QStringLiteral("LAYERS"));
    ASSERT_TRUE(firstLayers && secondLayers);
    EXPECT_TRUE(firstLayers->SharesTableStructure());
    EXPECT_EQ(firstLayers->SharedTableStructure(), secondLayers->SharedTableStructure());
    ExpectEqual(*object, *first);
    ExpectEqual(*object, *second);
    // a loaded object that shares is stored byte for byte as one that holds its own copy
    TQuarvoStream sharing, owning;
    first->SaveQuarvoClassToStream(sharing);
    // This comes after the pointer checks, because from here on the second object no longer
    // shares. The two streams then come from one object of each kind.
    second->TakeOwnObjectTypeDefinitions();
    second->SaveQuarvoClassToStream(owning);
    EXPECT_EQ(sharing.data(), owning.data());
    EXPECT_TRUE(first->Compare_ClassIdenticalWith(second.get()));
}

TEST_P(SaveSiteObjectTest, ASaveWritesOnlyWhatChangedInOrder) {
    auto object = NewBorehole(3);
    Saver->OBJECT_SaveData(*Database, *object, SaveOptions);
    auto loaded = Load(*Database);
    TQClass_Table* layers = loaded->TABLES_FindTable(QStringLiteral("LAYERS"));
    // Starting from the layers 1, 2 and 3, position 1 is record 2 and is updated, position 2 is
    // record 3 and is deleted, and layer 4 is new. So each kind of statement is needed exactly
    // once.
    Edit(layers, 1, "PETRO", QStringLiteral("Sand"));
    layers->DeleteRecord(2);
    AddLayer(layers, 4);
    // added and removed before saving: no statement
    AddLayer(layers, 5);
    // The last position is layer 5, appended just before. It was not stored yet, so its removal
    // must leave neither an INSERT nor a DELETE.
    layers->DeleteRecord(layers->RecordCount() - 1);
    // Taken directly before the save, so that the statements of the first save and of the load do
    // not count.
    const qsizetype from = LogLines().size();
    Saver->OBJECT_SaveData(*Database, *loaded, SaveOptions);
    // The list is compared as a whole: a further statement for layer 5 or another order of the
    // three would both fail.
    EXPECT_EQ(ChangeStatements(from, Table(QStringLiteral("QUARVO_LOC_LAYERS"))),
              QStringList({"DELETE", "UPDATE", "INSERT"}));
    EXPECT_EQ(TableTexts(LoadFresh()->TABLES_FindTable(QStringLiteral("LAYERS"))), TableTexts(layers));

    // with history, a save that only deletes writes no history row
    const QString history = QStringLiteral("SELECT HISID FROM ") + Table(QStringLiteral("QUARVO_HIS_GWLEVELS"));
    const QStringList before = Rows(history);
    // The water level is the only record of its table. Its deletion must leave the history ids as
    // they were, and the table is then absent from a fresh load, which is why a null pointer is
    // expected and not an empty table.
    loaded->TABLES_FindTable(QStringLiteral("GWLEVELS"))->DeleteRecord(0);
    Saver->OBJECT_SaveData(*Database, *loaded, SaveOptions);
    EXPECT_EQ(Rows(history), before);
    EXPECT_EQ(LoadFresh()->TABLES_FindTable(QStringLiteral("GWLEVELS")), nullptr);
}

TEST_P(SaveSiteObjectTest, OneRecordWrittenAtOnce) {
    auto object = NewBorehole(2);
    Saver->OBJECT_SaveData(*Database, *object, SaveOptions);
    auto loaded = Load(*Database);
    TQClass_Table* layers = loaded->TABLES_FindTable(QStringLiteral("LAYERS"));
    AddLayer(layers, 3);
    // Position 2 is layer 3, appended to the two stored layers just before. The record is written
    // at once, without a save of the whole object.
    Saver->OBJECT_RecordAction(*Database, *loaded, *layers, *layers->GetRecord(2), TExeCmdAction::tecmd_insert,
                               QStringLiteral("LOC_"));
    Edit(layers, 0, "PETRO", QStringLiteral("Sand"));
    Saver->OBJECT_RecordAction(*Database, *loaded, *layers, *layers->GetRecord(0), TExeCmdAction::tecmd_update,
                               QStringLiteral("LOC_"));
    TQClass_Table* samples = loaded->TABLES_FindTable(QStringLiteral("SAMPLES"));
    // The row is deleted in the database while the record still exists in memory, because the call
    // needs the record. It is taken out of the table only afterwards, and the check below shows
    // that this leaves no deletion waiting.
    Saver->OBJECT_RecordAction(*Database, *loaded, *samples, *samples->GetRecord(0), TExeCmdAction::tecmd_delete,
                               QStringLiteral("LOC_"));
    samples->DeleteRecord(0);
    // the records count as stored
    EXPECT_FALSE(loaded->TABLES_CalculateUpdated());
    auto fresh = LoadFresh();
    ExpectEqual(*loaded, *fresh);
    // Deleting a single sample must also remove its mirror row, just as a full save does.
    EXPECT_TRUE(Rows(QStringLiteral("SELECT INVID FROM ") + Table(QStringLiteral("QUARVO_LOC_PRBREG"))).isEmpty());
}

TEST_P(SaveSiteObjectTest, AReplacedTableGoesInBatchesOf500) {
    auto object = NewBorehole(1001);
    // Under this mark the layers are written as a replaced table and so go out in batches, which
    // is the path this test is after.
    object->TABLES_FindTable(QStringLiteral("LAYERS"))->TableData()->DuplRecIDsLoaded = true;
    Batches.clear();
    // The hook is set for the save alone, so the load at the end adds nothing to the list.
    QDOExecuteBatchHook = &RecordBatch;
    Saver->OBJECT_SaveData(*Database, *object, SaveOptions);
    QDOExecuteBatchHook = nullptr;
    const std::array<int, 3> expected{500, 500, 1};
    // 1001 rows make two full batches of 500 and a rest of 1. The three counts are searched as an
    // unbroken run, because other tables of the object may add batches before or after them.
    EXPECT_NE(std::search(Batches.begin(), Batches.end(), expected.begin(), expected.end()), Batches.end());
    EXPECT_EQ(LoadFresh()->TABLES_FindTable(QStringLiteral("LAYERS"))->RecordCount(), 1001);
}

TEST_P(SaveSiteObjectTest, TwoWritersAddingASampleKeepBoth) {
    auto object = NewBorehole(2);
    Saver->OBJECT_SaveData(*Database, *object, SaveOptions);
    const std::unique_ptr<SavingDatabase> other = OpenDatabase();
    // Both writers load before either of them saves, so neither knows of the other's new sample.
    // The second save has to notice that the next number is already taken.
    auto first = Load(*Database);
    auto second = Load(*other);
    AddSample(*first);
    AddSample(*second);
    // Each writer also changes the water level, so that each save has a history row to write. With
    // the row of the first save this makes the three rows expected below.
    Edit(first->TABLES_FindTable(QStringLiteral("GWLEVELS")), 0, "GWDEPTH", QStringLiteral("4"));
    Edit(second->TABLES_FindTable(QStringLiteral("GWLEVELS")), 0, "GWDEPTH", QStringLiteral("5"));
    Saver->OBJECT_SaveData(*Database, *first, SaveOptions);
    Saver->OBJECT_SaveData(*other, *second, SaveOptions);

    // The query has no ORDER BY, so the ids are sorted before the comparison. PRB001 is the shared
    // sample, and PRB002 and PRB003 show that the two new ones ended up with different ids.
    QStringList ids = Rows(QStringLiteral("SELECT INVID FROM ") + Table(QStringLiteral("QUARVO_LOC_PRBREG")));
    ids.sort();
    EXPECT_EQ(ids, QStringList({"P000010007PRB001", "P000010007PRB002", "P000010007PRB003"}));
    QStringList records = Rows(QStringLiteral("SELECT RECID FROM ") + Table(QStringLiteral("QUARVO_LOC_SAMPLES")));
    // Three values left after removing duplicates mean that the samples also differ in their
    // record ids. The count from the last load rules out a further row.
    records.removeDuplicates();
    EXPECT_EQ(records.size(), 3);
    const QStringList history = Rows(QStringLiteral("SELECT HISID FROM ") + Table(QStringLiteral("QUARVO_HIS_GWLEVELS")));
    // A set drops duplicates, so equal sizes mean that no history id was given twice by the two
    // connections.
    EXPECT_EQ(QSet<QString>(history.begin(), history.end()).size(), history.size());
    EXPECT_EQ(history.size(), 3);
    EXPECT_EQ(LoadFresh()->TABLES_FindTable(QStringLiteral("SAMPLES"))->RecordCount(), 3);
}

TEST_P(SaveSiteObjectTest, RefusalsAndFailuresWriteNothing) {
    const auto lines = [](const EQuarvoError& E) { return E.Errors().ToQStringList(); };
    auto object = NewBorehole(2);
    // Read after NewBorehole has written its registry row. The number has to be the same after the
    // read-only database, the read-only project, the marked object and the defaults' number have
    // all been refused.
    const qsizetype sets = ExecuteSets();
    // a read-only database, an object marked read-only
    Database->Connection().SetStatusFlag(QDO_Status_ReadOnly);
    try {
        Saver->OBJECT_SaveData(*Database, *object, SaveOptions);
        // Reached when the save does not throw. The try block is used instead of EXPECT_THROW
        // because the error's own lines are compared below.
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(lines(E), QStringList({"The database or the project is write protected !",
                                         "The object could not be saved."}));
    }
    EXPECT_TRUE(Database->LastSaveObjectFailed());
    // Each cause is removed before the next one is set, so every refusal can be traced to a single
    // cause.
    Database->Connection().SetStatusFlag(0);
    // a read-only project of the project list
    auto params = CreateRoot<TQClass_ProjectParams>();
    params->SetPrjID(Project);
    params->SetPrjOptions(PrjOpt_IsReadOnly);
    Database->ProjectList()->CheckAddProjectParams(*params);
    try {
        Saver->OBJECT_SaveData(*Database, *object, SaveOptions);
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        // This refusal is recognised by its error number, which does not depend on the wording of
        // the message.
        EXPECT_EQ(E.QDError(), 2624);
    }
    // The option is cleared on the entry that the list itself returns for the project, since that
    // is where the save looks it up.
    Database->ProjectList()->FindProjectParams(Project)->SetPrjOptions(0);
    object->LocRegOptions = 1;
    EXPECT_THROW(Saver->OBJECT_SaveData(*Database, *object, SaveOptions), EQuarvoError);
    object->LocRegOptions = 0;
    // the project defaults' number
    auto defaults = NewBorehole(1, 9999);
    EXPECT_THROW(Saver->OBJECT_SaveData(*Database, *defaults, SaveOptions), EQuarvoError);
    EXPECT_EQ(ExecuteSets(), sets);

    // a failing statement in the middle: nothing of the object is stored, its change marks stay
    Edit(object->TABLES_FindTable(QStringLiteral("SAMPLES")), 0, "INVNAME", QString(30, QLatin1Char('x')));
    try {
        Saver->OBJECT_SaveData(*Database, *object, SaveOptions);
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(LastLine(E), "The object could not be saved.");
    }
    EXPECT_TRUE(Database->LastSaveObjectFailed());
    EXPECT_TRUE(Rows(QStringLiteral("SELECT RECID FROM ") + Table(QStringLiteral("QUARVO_LOC_LAYERS"))).isEmpty());
    // The marks have to survive the failure. Had they been cleared, the repeated save would find
    // nothing to write and the borehole would stay missing.
    EXPECT_TRUE(object->TABLES_CalculateUpdated());
    Edit(object->TABLES_FindTable(QStringLiteral("SAMPLES")), 0, "INVNAME", QStringLiteral("S1"));
    // The same object is saved after its name is corrected, so a failed save must leave both the
    // object and the connection usable.
    Saver->OBJECT_SaveData(*Database, *object, SaveOptions);
    EXPECT_FALSE(Database->LastSaveObjectFailed());
    ExpectEqual(*object, *LoadFresh());
}

// The default of a general-data field in the definitions.
TQClass_FieldDef* DefaultField(const TQClass_ObjectTypeDefinitions* ADefinitions, const char* AField) {
    // Returns the field definition itself, so a test can read the default through it or set a new
    // one. The type, GENMAIN and the field have to exist, as no step of the chain is checked for
    // null.
    return ADefinitions
        ->FindObjectTypeDataStructure(QLatin1String(SiteObjectFixture::ObjectType), QStringLiteral("GENMAIN"))
        ->GetFieldDefs()
        ->FindFieldDef(QLatin1String(AField));
}

TEST_P(SaveSiteObjectTest, ProjectDefaultsAreStoredOnceAndMadeCurrentOncePerProject) {
    auto object = NewBorehole(1);
    object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QStringLiteral("B?"), true);
    const qsizetype sets = ExecuteSets();
    // With false as the last argument the defaults become current in the definitions of this
    // database without being stored: no set is executed, yet the default of SHORTNAME is already
    // "B?".
    Saver->LOCDEF_SetDefaults(*Database, Project, *object, false);
    EXPECT_EQ(ExecuteSets(), sets);
    EXPECT_EQ(DefaultField(Database->ObjectTypeDefinitions(), "SHORTNAME")->Field_Def(), "B?");

    // stored twice: one set of rows under the number 9999
    Saver->LOCDEF_SetDefaults(*Database, Project, *object, true);
    Saver->LOCDEF_SetDefaults(*Database, Project, *object, true);
    // A single row after two calls shows that the second call replaced the first one's rows
    // instead of adding to them.
    EXPECT_EQ(Rows(QStringLiteral("SELECT LOCID FROM ") + Table(QStringLiteral("QUARVO_DEF_GENMAIN"))),
              QStringList({"9999"}));
    // Storing turns the passed object itself into the defaults object: its number 7 has become
    // 9999, while its project stays the same.
    EXPECT_EQ(object->ObjectID(), 9999u);
    EXPECT_EQ(object->ProjectID(), Project);
    auto loaded = TQClass_QuarvoObject::Database_Create(Database.get());
    EXPECT_TRUE(Saver->LOCDEF_LoadDefaults(*Database, Project, QLatin1String(SiteObjectFixture::ObjectType), *loaded));
    EXPECT_EQ(loaded->GENDATA_GetShortName(), "B?");
    auto none = TQClass_QuarvoObject::Database_Create(Database.get());
    // No defaults were stored for P00002, so the call answers false, which lets a caller tell this
    // case from defaults that are empty.
    EXPECT_FALSE(Saver->LOCDEF_LoadDefaults(*Database, QStringLiteral("P00002"),
                                            QLatin1String(SiteObjectFixture::ObjectType), *none));

    // a project without defaults: the system library's; the same project again reads nothing
    DefaultField(QuarvoObjectTypeDefinitions, "SHORTNAME")->SetField_Def(QStringLiteral("library"));
    const std::unique_ptr<SavingDatabase> other = OpenDatabase();
    // The library and this database get different texts on purpose. The result "library" then
    // shows where the default came from, and that the text "changed" did not stay.
    DefaultField(other->ObjectTypeDefinitions(), "SHORTNAME")->SetField_Def(QStringLiteral("changed"));
    Saver->LOCDEF_GetDefaults(*other, QLatin1String(SiteObjectFixture::ObjectType), QStringLiteral("P00002"));
    EXPECT_EQ(DefaultField(other->ObjectTypeDefinitions(), "SHORTNAME")->Field_Def(), "library");
    // The number of log lines is compared and not the number of command sets, so that a mere query
    // in the second call would be noticed too.
    const qsizetype lines = LogLines().size();
    Saver->LOCDEF_GetDefaults(*other, QLatin1String(SiteObjectFixture::ObjectType), QStringLiteral("P00002"));
    EXPECT_EQ(LogLines().size(), lines);
    // the project with defaults
    Saver->LOCDEF_GetDefaults(*other, QLatin1String(SiteObjectFixture::ObjectType), Project);
    EXPECT_EQ(DefaultField(other->ObjectTypeDefinitions(), "SHORTNAME")->Field_Def(), "B?");

    // a read-only project keeps its defaults
    other->Connection().SetStatusFlag(QDO_Status_ReadOnly);
    EXPECT_THROW(Saver->LOCDEF_SetDefaults(*other, Project, *object, true), EQuarvoError);
}

// The defaults of a project set on one object (the editor's question 2680, the import of data sequences into new
// objects, the copy of a project) reach that object alone: another object of the type, made before from the same
// definitions for another project, neither shows them in its field definitions nor takes them into the
// general-data record it makes, and is saved without them.
TEST_P(SaveSiteObjectTest, ProjectDefaultsSetOnOneObjectStayWithIt) {
    const QString otherProject = QStringLiteral("P00002");
    auto first = NewBorehole(1);
    auto second = TQClass_QuarvoObject::Database_Create(Database.get());
    // Created before the defaults become current and left without RUNTIME_PrepareAfterCreate, so
    // that its general-data record is still to be made when the defaults are already in force.
    second->RUNTIME_InitialisationNewInProject(QStringLiteral("{G2}"), otherProject, 8, Database->ObjectTypeDefinitions(),
                                               QLatin1String(SiteObjectFixture::ObjectType));
    ASSERT_TRUE(first->SharesObjectTypeDefinitions());
    ASSERT_TRUE(second->SharesObjectTypeDefinitions());
    const auto defaultOf = [](const TQClass_TableStructure* AStructure) {
        return AStructure->GetFieldDefs()->FindFieldDef(QStringLiteral("ARNUM"))->Field_Def();
    };

    // the first project's defaults made current in the database's definitions and set on the first object
    auto defaults = TQClass_QuarvoObject::Database_Create(Database.get());
    defaults->RUNTIME_InitialisationNewInProject(QStringLiteral("{G1}"), Project, 9999,
                                                 Database->ObjectTypeDefinitions(),
                                                 QLatin1String(SiteObjectFixture::ObjectType));
    defaults->GENDATA_SetFieldContent(QStringLiteral("ARNUM"), QStringLiteral("A-1"), true);
    // Not stored, only made current in the definitions of the database. These are the definitions
    // that the second object was made from, so this is the point where the default could spread to
    // it.
    Saver->LOCDEF_SetDefaults(*Database, Project, *defaults, false);
    first->GENDATA_SetDefaults(Database->ObjectTypeDefinitions());
    EXPECT_EQ(first->GENDATA_GetFieldContent(QStringLiteral("ARNUM")), QStringLiteral("A-1"));
    // The object shared its definitions until now. The default has to appear in the structure of
    // its own table, while the checks that follow find the second object's structure unchanged.
    EXPECT_EQ(defaultOf(first->TABLES_FindTable(QStringLiteral("GENMAIN"))->TableStructure()), QStringLiteral("A-1"));

    EXPECT_EQ(defaultOf(second->TABLES_FindDataStructure(QStringLiteral("GENMAIN"))), QString());
    TQClass_Table* table = nullptr;
    // This is the first request for the record of the second object. The call also sets table,
    // which is used after the assertion that a record was found.
    const TQClass_Record* record = second->GENDATA_FindRecord(QStringLiteral("GENMAIN"), table);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(defaultOf(table->TableStructure()), QString());
    EXPECT_EQ(record->GetValue(QStringLiteral("ARNUM")), QString());
    second->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QStringLiteral("B8"), true);

    // stored and read back: the first with its project's default, the second without it
    Saver->OBJECT_SaveData(*Database, *first, SaveOptions);
    // The first object got its registry row in NewBorehole; the second was made by hand and needs
    // its row before its data is saved.
    Saver->OBJECT_LOCREGCmd(*Database, *second, TExeCmdAction::tecmd_insert);
    Saver->OBJECT_SaveData(*Database, *second, SaveOptions);
    // Each row gives project, number, expected short name and expected ARNUM. The second expects
    // an empty ARNUM, so a default that slipped in while saving would show up here.
    for (const auto& [project, id, name, value] : {std::tuple{Project, ObjectID, "B7", QStringLiteral("A-1")},
                                                   std::tuple{otherProject, 8, "B8", QString()}}) {
        auto loaded = TQClass_QuarvoObject::Database_Create(Database.get());
        Loader->OBJECT_LoadData(*Database, *loaded, project, id);
        EXPECT_EQ(loaded->GENDATA_GetShortName(), QLatin1String(name)) << project;
        EXPECT_EQ(loaded->GENDATA_GetFieldContent(QStringLiteral("ARNUM")), value) << project;
    }
}

TEST_P(SaveSiteObjectTest, MeasuringPointNamesFromTheRegistries) {
    auto object = NewBorehole(1);
    object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QStringLiteral("SHORT"), true);
    object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("Borehole 7"), true);
    TQClass_Table* samples = object->TABLES_FindTable(QStringLiteral("SAMPLES"));
    // The values are chosen for the way names are built: a name that is a number, depths with
    // trailing zeros and, in the second sample, a name with a letter and a depth of three
    // decimals.
    Edit(samples, 0, "INVNAME", QStringLiteral("7"));
    Edit(samples, 0, "INVZBEG", QStringLiteral("2.50"));
    Edit(samples, 0, "INVZEND", QStringLiteral("3.00"));
    AddSample(*object);
    Edit(samples, 1, "INVNAME", QStringLiteral("A7"));
    Edit(samples, 1, "INVZEND", QStringLiteral("2.125"));
    // NewBorehole wrote the registry row while the short name was still "B7". This mark asks the
    // save to bring the registry up to date, from which the names below are read.
    object->LocRegUpdate = true;
    Saver->OBJECT_SaveData(*Database, *object, SaveOptions);

    const auto names = [&](TMesPointRegType AKind, TMesPointNameListType AList, const QString& AOnly) {
        TStringList ids;
        if (!AOnly.isEmpty()) ids.Add(AOnly);
        TStringList texts;
        // The list is filled beforehand so that the comparison also shows that the call replaces
        // its contents and does not append to them.
        texts.Add(QStringLiteral("stale"));
        Saver->OBJECT_ReadMesPointNames(*Database, Project, ObjectID, AKind, 0, ids, texts, AList);
        QStringList lines = texts.ToQStringList();
        lines.sort();
        return lines;
    };
    using enum TMesPointNameListType;
    // "7" is padded to "007" and "2.50" is shortened to "2.5", while "A7" stays as it is and 2.125
    // is shown as 2.13. Each line starts with the short name of the borehole.
    EXPECT_EQ(names(TMesPointRegType::mprt_PrbReg, mponlt_simple, {}),
              QStringList({"SHORT : 007 (2.5 - 3)", "SHORT : A7 (2 - 2.13)"}));
    // The dictionary form puts the id in front and the name as stored, "7" without padding, at the
    // end, separated by tabs. The id passed in narrows the result to one sample.
    EXPECT_EQ(names(TMesPointRegType::mprt_PrbReg, mponlt_dictionary, QStringLiteral("P000010007PRB001")),
              QStringList({"P000010007PRB001\tSHORT : 007 (2.5 - 3)\t7"}));
    EXPECT_EQ(names(TMesPointRegType::mprt_LocReg, mponlt_simple, {}), QStringList({"Borehole 7"}));
    // a depth without value stays empty
    EXPECT_EQ(names(TMesPointRegType::mprt_FilReg, mponlt_simple, {}), QStringList({"SHORT : F1 ( - 4.5)"}));
}

TEST_P(SaveSiteObjectTest, SamplesOfASampleTypeAreThoseWhoseSignIsACodeOfTheTypeInTheDictionaryFile) {
    // the sample dictionary as a file of the system library: "KB" a core sample (type 3), "GP" a grab sample (type 1)
    QTemporaryDir library;
    // The directory is deleted together with the variable, so library has to live until the last
    // read of the dictionary at the end of the test.
    ASSERT_TRUE(library.isValid());
    auto dictionary = NewDictionary(QStringLiteral("TSTSMP"), QStringLiteral("Sample kinds"));
    for (const auto& [code, type] : {std::pair{"KB", 3}, std::pair{"GP", 1}})
        dictionary->Codes()
            ->CODE_Add(QLatin1String(code), QLatin1String(code), QLatin1String(code))
            ->CodeTypes()->Types()->AddID(quint32(type));
    ASSERT_NE(InstallDictionaryFile(library.path() + QLatin1Char('/'), *dictionary), nullptr);
    // The dictionary is entered both in the definitions of this database and in the global ones,
    // so the result does not depend on which of the two is consulted.
    for (TQClass_ObjectTypeDefinitions* definitions : {Database->ObjectTypeDefinitions(), QuarvoObjectTypeDefinitions}) {
        TQClass_TableStructure* structure =
            definitions->FindObjectTypeDataStructure(QLatin1String(SiteObjectFixture::ObjectType), QStringLiteral("SAMPLES"));
        ASSERT_NE(structure, nullptr);
        TQClass_FieldDef* kind = structure->GetFieldDefs()->FieldDef(structure->GetFieldDefs()->FindFieldIndex(QStringLiteral("SMPKIND")));
        ASSERT_NE(kind, nullptr);
        kind->SetField_Dic(QStringLiteral("TSTSMP"));
        kind->SetOptionBit(2, true);   // the primary sign
    }

    auto object = NewBorehole(1);
    object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QStringLiteral("SHORT"), true);
    TQClass_Table* samples = object->TABLES_FindTable(QStringLiteral("SAMPLES"));
    AddSample(*object);
    AddSample(*object);
    for (int i = 0; i < 3; ++i) Edit(samples, i, "SMPKIND", QLatin1String(i == 1 ? "GP" : "KB"));
    // The loop gives KB, GP and KB; the third is now changed to XX, a code the dictionary does not
    // have. The samples thus end up as KB, GP and XX.
    Edit(samples, 2, "SMPKIND", QStringLiteral("XX"));
    object->LocRegUpdate = true;
    Saver->OBJECT_SaveData(*Database, *object, SaveOptions);
    // Field 2 is the value that the read returns as id, so it can be compared with the list of ids
    // directly.
    const QString core = samples->GetRecord(0)->GetValue(2);

    const auto names = [&](int AType) {
        TStringList ids;
        TStringList texts;
        // Both lists are passed empty: the call is not narrowed to given ids and fills ids with
        // those it found.
        Saver->OBJECT_ReadMesPointNames(*Database, Project, ObjectID, TMesPointRegType::mprt_PrbReg, AType, ids, texts,
                                        TMesPointNameListType::mponlt_simple);
        return ids.ToQStringList();
    };
    EXPECT_EQ(names(3), QStringList{core});
    EXPECT_EQ(names(1), QStringList{samples->GetRecord(1)->GetValue(2)});
    // Type 0 does not filter, so the sample with the unknown code XX is included as well. It
    // appears under neither type 3 nor type 1.
    EXPECT_EQ(names(0).size(), 3);
    EXPECT_TRUE(names(7).isEmpty());   // no code of the type
}

// A loaded database dictionary read from a table that a save writes, and the database dictionary of the object type,
// are read again after the save and list what it wrote.
TEST_P(SaveSiteObjectTest, DatabaseDictionariesOfTheSavedTablesAreReadAgain) {
    if (!QuarvoDictionaryRegistration)
        QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release(); // freed with the globals
    // Describes a dictionary whose entries are the rows of a table: one column gives the code, the
    // other the long text. The table name gets the prefix that the connection uses.
    const auto registered = [&](const QString& ADescriptor, const QString& ATable, const char* ACode,
                                const char* ALong) {
        TQClass_DictionaryRegistrationItem* item = QuarvoDictionaryRegistration->AddRegistrationItem(
            ADescriptor, ADescriptor, QString(), 0, 1, QString());
        item->SetIsDatabaseDictionary(true);
        item->SetDatabaseSource(Database->Connection().QDO_GetPrefixTabName(ATable));
        item->SetDatabaseFieldCode(QLatin1String(ACode));
        item->SetDatabaseFieldLong(QLatin1String(ALong));
    };
    registered(QStringLiteral("TSTINV"), QStringLiteral("LOC_SAMPLES"), "INVID", "INVNAME");
    registered(QLatin1String(SiteObjectFixture::ObjectType), QStringLiteral("LOC_LOCREG"), "INVID", "SHORTNAME");
    const auto codes = [](const char* ADescriptor) {
        const TQClass_Dictionary* dictionary =
            QuarvoDictionaryRegistration->GetDictionaryByDescriptor(QLatin1String(ADescriptor));
        // The result -1 stands for a dictionary that cannot be had and so differs from 0, a
        // dictionary without codes.
        return dictionary ? dictionary->Codes()->Count() : -1;
    };

    auto object = NewBorehole(1);
    // Saved before the dictionaries are loaded, so that each of them starts with exactly one
    // entry: one sample and one borehole.
    Saver->OBJECT_SaveData(*Database, *object, SaveOptions);
    for (const char* descriptor : {"TSTINV", SiteObjectFixture::ObjectType}) {
        ASSERT_NE(Database->DICTIONARY_LoadDatabaseDictionary(QLatin1String(descriptor)), nullptr) << descriptor;
        EXPECT_EQ(codes(descriptor), 1)
            << descriptor << " "
            << QuarvoDictionaryRegistration->GetRegistrationItemByDescriptor(QLatin1String(descriptor))
                   ->Dic_DatabaseLoadError.toStdString();
    }
    AddSample(*object);
    // No load is asked for after this save. The count of 2 can be reached only if the save itself
    // made the dictionary current again.
    Saver->OBJECT_SaveData(*Database, *object, SaveOptions);
    EXPECT_EQ(codes("TSTINV"), 2);
    // The second borehole gets the number 8, and its registry row is written inside NewBorehole.
    // The dictionary of the type is checked after the save, which has to bring it up to date.
    auto second = NewBorehole(1, ObjectID + 1);
    Saver->OBJECT_SaveData(*Database, *second, SaveOptions);
    EXPECT_EQ(codes(SiteObjectFixture::ObjectType), 2);
}

TEST_P(SaveSiteObjectTest, GeneralDataReplacedAndDataSequencesTurnedIntoBlobs) {
    auto object = NewBorehole(1);
    object->GENDATA_SetFieldContent(QStringLiteral("QUARVOGUID"), QStringLiteral("{0B}"), true);
    // the values as rows, and the register row without its blob
    Saver->OBJECT_SaveData(*Database, *object,
                           {TPJO_SaveLOCOption::slo_CalcUpdateFlags, TPJO_SaveLOCOption::slo_ExtractDSBlobs});
    // Taking the blob away by hand leaves the values only as the two rows of SNDVALS. The load
    // then finds no sequence table, which shows that it reads the blob and not the rows.
    Db->QDO_ExecuteBound(QDO_SQLText(QStringLiteral("UPDATE ") + Table(QStringLiteral("QUARVO_LOC_SNDREG")) +
                                         QStringLiteral(" SET SNDDATA = NULL"),
                                     {}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT SNDVALUE FROM ") + Table(QStringLiteral("QUARVO_LOC_SNDVALS"))).size(), 2);
    EXPECT_EQ(LoadFresh()->TABLES_FindTableByType(11), nullptr);
    // Builds the blob again from the stored rows. The comparison with the object in memory covers
    // both the depths and the values, including the non-ASCII letter.
    Saver->OBJECT_ConvertSndToBlob(*Database, Project, ObjectID);
    ExpectEqual(*object, *LoadFresh());

    EXPECT_EQ(Saver->OBJECT_GetGUID(*Database, Project, ObjectID), "{0B}");
    TStringList replaces;
    // The text is split at its first equals sign, so the field is REMARK and the value "a=b". The
    // second entry has no equals sign and must not stop the replacement.
    replaces.Add(QStringLiteral("REMARK=a=b"));
    replaces.Add(QStringLiteral("no value"));
    Saver->OBJECT_ReplaceObjectGeneralData(*Database, Project, ObjectID, replaces);
    EXPECT_EQ(LoadFresh()->GENDATA_GetFieldContent(QStringLiteral("REMARK")), "a=b");
}

TEST_P(SaveSiteObjectTest, MeasuringPointsWithDocumentsAreMarkedLockedOnLoad) {
    SaveThreeSamples();
    InsertINVIDs("QUARVO_ADC_ADCLINK", {"P000010007PRB002"});
    // Set after the link table has been made, so that the load knows there are documents to look
    // for.
    Database->SetHasDocumentTables(true);
    const QList<TRecordLockType> locks = SampleLocksOnLoad();
    // the linked id only; an empty id never
    EXPECT_EQ(locks, QList<TRecordLockType>({TRecordLockType::rlockt_None, TRecordLockType::rlockt_HasDocuments,
                                             TRecordLockType::rlockt_None}));
}

TEST_P(SaveSiteObjectTest, MeasuringPointsWithMeasurementsAreMarkedBeforeDocuments) {
    SaveThreeSamples();
    // measurements of the first two samples, a document of the second
    InsertINVIDs("QUARVO_MES_MESREG", {"P000010007PRB001", "P000010007PRB002"});
    InsertINVIDs("QUARVO_ADC_ADCLINK", {"P000010007PRB002"});
    Database->SetHasDocumentTables(true);
    using enum TRecordLockType;
    // a database without measurement data types looks at the documents only
    EXPECT_EQ(SampleLocksOnLoad(), QList<TRecordLockType>({rlockt_None, rlockt_HasDocuments, rlockt_None}));
    // One entry, even without settings, is enough for the load to look at measurements. The same
    // rows then give another result: the second sample has both a measurement and a document and
    // is marked for the measurement.
    Database->MeasurementDescription()->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
    EXPECT_EQ(SampleLocksOnLoad(),
              QList<TRecordLockType>({rlockt_HasMeasurements, rlockt_HasMeasurements, rlockt_None}));
}

TEST_P(SaveSiteObjectTest, ObjectsOfTheCalculationKernelAndLayerVersionGroups) {
    // The names run against the numbers, 7 being Zeta and 8 Alpha, so that an order by number
    // cannot pass for an order by name.
    for (const auto& [id, name] : {std::pair{7, "Zeta"}, std::pair{8, "Alpha"}}) {
        auto object = NewBorehole(1, id);
        object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QLatin1String(name), true);
        // NewBorehole has already inserted the registry row without the long name, so it is
        // updated here and not inserted a second time.
        Saver->OBJECT_LOCREGCmd(*Database, *object, TExeCmdAction::tecmd_update);
        Saver->OBJECT_SaveData(*Database, *object, SaveOptions);
    }
    TQDO_DF_TabDef options;
    AddEntry(options, "PRJ_ID", TQuarvoFieldType::quarft_Text, 6);
    AddEntry(options, "LOCID", TQuarvoFieldType::quarft_Int);
    AddEntry(options, "OBJECTGUID", TQuarvoFieldType::quarft_Text, 38);
    AddEntry(options, "OBJECTOPT", TQuarvoFieldType::quarft_Int);
    CreateTable(QStringLiteral("QUARVO_LOC_Q1GROOPT"), options);
    // Both boreholes belong to the result {R1} but differ in their option: 1 for number 7 and 2
    // for number 8. This allows the option and the GUID to be tested separately.
    for (const auto& [id, option] : {std::pair{7, 1}, std::pair{8, 2}})
        Db->QDO_ExecuteBound(
            QDO_SQLText(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_LOC_Q1GROOPT")) +
                            QStringLiteral(" (PRJ_ID, LOCID, OBJECTGUID, OBJECTOPT) VALUES (:W0, :W1, :W2, :W3)"),
                        {Project, id, QStringLiteral("{R1}"), option}));
    const auto read = [&](const QString& AProject, int AOption, const QString& AGUID, bool AObjects) {
        std::vector<std::unique_ptr<TQ_Quarvo>> objects;
        Saver->OSTREL_ReadObjects(*Database, AProject, QLatin1String(SiteObjectFixture::ObjectType), objects, AOption,
                                  AGUID, AObjects);
        QStringList names;
        // The call returns the objects through their base class. The cast is valid because the
        // type asked for is a site object type.
        for (const auto& object : objects)
            names << static_cast<TQClass_QuarvoObject*>(object.get())->GENDATA_GetLongName();
        return names;
    };
    // ordered by long name; an option narrows; a result's GUID ignores the project
    EXPECT_EQ(read(Project, 0, {}, true), QStringList({"Alpha", "Zeta"}));
    EXPECT_EQ(read(Project, 1, {}, true), QStringList({"Zeta"}));
    EXPECT_TRUE(read(QStringLiteral("P00009"), 0, {}, true).isEmpty());
    // The project P00009 has no objects, as the check above shows, so both names can come only
    // through the GUID.
    EXPECT_EQ(read(QStringLiteral("P00009"), 0, QStringLiteral("{R1}"), true), QStringList({"Alpha", "Zeta"}));
    // without class data there is nothing to copy
    EXPECT_TRUE(read(Project, 0, {}, false).isEmpty());
    EXPECT_TRUE(Saver->OSTREL_HasResultObject(*Database, QStringLiteral("{R1}")));
    EXPECT_FALSE(Saver->OSTREL_HasResultObject(*Database, QStringLiteral("{R2}")));

    // the version groups of the project, each once
    TQDO_DF_TabDef titles;
    AddEntry(titles, "PRJ_ID", TQuarvoFieldType::quarft_Text, 6);
    AddEntry(titles, "LOCID", TQuarvoFieldType::quarft_Int);
    AddEntry(titles, "INTGRUPPE", TQuarvoFieldType::quarft_Text, 10);
    CreateTable(QStringLiteral("QUARVO_LOC_S3SCHTIT"), titles);
    // ZWEI is entered twice and before ERST, so the expected list shows both that duplicates are
    // dropped and that the groups are sorted.
    for (const char* group : {"ZWEI", "ERST", "ZWEI"})
        Db->QDO_ExecuteBound(QDO_SQLText(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_LOC_S3SCHTIT")) +
                                             QStringLiteral(" (PRJ_ID, LOCID, INTGRUPPE) VALUES (:W0, 7, :W1)"),
                                         {Project, QLatin1String(group)}));
    TStringList groups;
    // The groups come back through the list, and the returned text is expected to be empty. With
    // -1 the groups of the project are read without naming an object.
    EXPECT_TRUE(Saver->OBJECT_ReadSEP3LayerVersions(*Database, Project, -1, groups, QString()).isEmpty());
    EXPECT_EQ(groups.ToQStringList(), QStringList({"ERST", "ZWEI"}));
}

TEST_P(SaveSiteObjectTest, ASavedWellIsDrawnAndItsSequencesReadOnFirstNeed) {
    auto object = NewBorehole(2);
    // Each record gets a free record id and the version "1", the version that is drawn later. The
    // table has to be marked as changed, since the well tables are written only then.
    const auto add = [&](const char* ATable, std::initializer_list<std::pair<const char*, const char*>> AValues) {
        TQClass_Table* table = object->TABLES_TableNeeded(QLatin1String(ATable));
        TQClass_Record* record =
            table->TableData()->AppendRecord(table->TableData()->RecordIDs_GetFreeRecordID(), true);
        record->SetValue(QStringLiteral("INTV"), QStringLiteral("1"));
        for (const auto& [name, value] : AValues) record->SetValue(QLatin1String(name), QLatin1String(value));
        table->TableData()->WasUpdateC = true;
    };
    add("WV27", {{"BLBEG", "0"}, {"BLEND", "10"}, {"BLWIDE", "300"}});
    add("WV28", {{"VFCODE", "gravel"}, {"VFBEG", "1"}, {"VFEND", "5"}});
    add("WV29", {{"TOURID", "1"}, {"ELBEG", "0"}, {"ELEND", "8"}, {"ELWIDE", "50"}});
    add("WV29", {{"TOURID", "2"}, {"ELBEG", "6"}, {"ELEND", "8"}, {"ELWIDE", "50"}});
    // A second sequence beside Qc, so that the test can see whether a request for one of them
    // leaves the other alone.
    TQClass_Record* point = object->DATASEQ_CreateNew(QStringLiteral("Fs"))->TableData()->AppendRecord(0, true);
    point->SetValue(QStringLiteral("DEPTH"), QStringLiteral("1"));
    point->SetValue(QStringLiteral("SNDVALUE"), QStringLiteral("3"));
    object->TTABS_UpdateSummaryTable(TCategorieTableType::CatT_DataSequence);
    Saver->OBJECT_SaveData(*Database, *object, SaveOptions);
    ASSERT_FALSE(Database->LastSaveObjectFailed());

    // loaded on a fresh connection without the sequence values
    Fresh.push_back(OpenDatabase());
    auto loaded = TQClass_QuarvoObject::Database_Create(Fresh.back().get());
    TLTO_TabSet skip;
    // Type 11 holds the sequence values, which stay unread in this load. The object knows this
    // through DataSeqDataLoaded, which must be false for the later steps to mean anything.
    skip.Include(11);
    Loader->OBJECT_LoadData(*Fresh.back(), *loaded, Project, ObjectID, {}, skip);
    ASSERT_FALSE(loaded->DataSeqDataLoaded);

    auto graphics = CreateRoot<TQClass_QuarvoObjectGraphics>();
    auto text = CreateRoot<TQClass_WellText>();
    text->TextBorehole()->SetTextMacro(QStringLiteral("$BLWIDE$"));
    TSVO_DrawWellElements elements;
    graphics->WELL_CalcPictures(*loaded, 1, elements, nullptr, *text, 1, QString());
    ASSERT_EQ(elements.BoreholeElements.Count(), 1);
    EXPECT_DOUBLE_EQ(elements.BoreholeElements.At(0)->Diameter, 300);
    ASSERT_EQ(elements.BackFillElements.Count(), 1);
    EXPECT_DOUBLE_EQ(elements.BackFillElements.At(0)->DepthFrom, 1);
    ASSERT_EQ(elements.CasingElements.Count(), 2);
    EXPECT_EQ(elements.CasingElements.At(1)->Folge, 2);
    QList<double> depths;
    for (int i = 0; i < elements.DepthTexts.Count(); ++i) depths << elements.DepthTexts.At(i);
    // The depths of the parts in ascending order, duplicates included: 0 and 10 from the borehole,
    // 1 and 5 from the backfill, 0 and 8 from the first casing, 6 and 8 from the second. The end
    // of the filter at 4.5 is not among them.
    EXPECT_EQ(depths, QList<double>({0, 0, 1, 5, 6, 8, 8, 10}));

    // The sequence is stored as Qc and asked for as QC, so the request has to find it regardless
    // of case. Its two values are read, while Fs stays unread.
    graphics->DATASEQ_CheckLoadData(*loaded, *Fresh.back(), false, QString(), QStringLiteral("QC"));
    ASSERT_NE(loaded->DATASEQ_FindTableByName(QStringLiteral("Qc")), nullptr);
    EXPECT_EQ(loaded->DATASEQ_FindTableByName(QStringLiteral("Qc"))->RecordCount(), 2);
    const TQClass_Table* fs = loaded->DATASEQ_FindTableByName(QStringLiteral("Fs"));
    EXPECT_TRUE(!fs || fs->RecordCount() == 0) << "only the sequence asked for";
    const qsizetype lines = LogLines().size();
    graphics->DATASEQ_CheckLoadData(*loaded, *Fresh.back(), false, QString(), QStringLiteral("Qc"));
    EXPECT_EQ(LogLines().size(), lines) << "no statement for a loaded sequence";
    // An empty name asks for all sequences, so the one still missing is read now.
    graphics->DATASEQ_CheckLoadData(*loaded, *Fresh.back(), false, QString(), QString());
    ASSERT_NE(loaded->DATASEQ_FindTableByName(QStringLiteral("Fs")), nullptr);
    EXPECT_EQ(loaded->DATASEQ_FindTableByName(QStringLiteral("Fs"))->RecordCount(), 1);
}

TEST_P(SaveSiteObjectTest, ASavedSequenceIsCopiedIntoASeriesWithAGapWhereThePreSelectionSkips) {
    auto object = NewBorehole(3);
    TQClass_Table* layers = object->TABLES_FindTable(QStringLiteral("LAYERS"));
    // The layers reach down to 1, 2 and 3, so clay lies between 1 and 2 with sand above and below.
    // Of the three values added next, only the one at 1.5 falls into the clay.
    for (int i = 0; i < 3; ++i) Edit(layers, i, "PETRO", i == 1 ? QStringLiteral("Clay") : QStringLiteral("Sand"));
    TQClass_Table* cone = object->DATASEQ_CreateNew(QStringLiteral("Cone"));
    for (const auto& [depth, value] : {std::pair{"0.5", "4"}, std::pair{"1.5", "5"}, std::pair{"2.5", "6"}}) {
        TQClass_Record* record = cone->TableData()->AppendRecord(0, true);
        record->SetValue(QStringLiteral("DEPTH"), QString::fromUtf8(depth));
        record->SetValue(QStringLiteral("SNDVALUE"), QString::fromUtf8(value));
    }
    object->TTABS_UpdateSummaryTable(TCategorieTableType::CatT_DataSequence);
    Saver->OBJECT_SaveData(*Database, *object, SaveOptions);
    ASSERT_FALSE(Database->LastSaveObjectFailed());

    Fresh.push_back(OpenDatabase());
    auto loaded = TQClass_QuarvoObject::Database_Create(Fresh.back().get());
    Loader->OBJECT_LoadData(*Fresh.back(), *loaded, Project, ObjectID);
    CreateRoot<TQClass_QuarvoObjectGraphics>()->DATASEQ_CheckLoadData(*loaded, *Fresh.back(), false, QString(),
                                                                      QStringLiteral("Cone"));
    const TQClass_Table* source = loaded->DATASEQ_FindTableByName(QStringLiteral("Cone"));
    ASSERT_NE(source, nullptr);
    ASSERT_EQ(source->RecordCount(), 3);

    auto settings = CreateRoot<TQClass_DataSeq>();
    TQClass_DataSeqSerie* serie = settings->Serien()->Serie(0);
    // The collection owns the new selector, and the plain pointer is used just to fill it in. The
    // condition lets through the depths whose layer has Sand as PETRO.
    auto* selector = serie->ParamDef()->PreSelection()->Selectors()->AddClassToCollection<TQClass_Selector>();
    selector->SetSelectionObject(QStringLiteral("LAYERS"));
    selector->SetExpressionMacro(QStringLiteral("$PETRO$='Sand'"));
    auto values = CreateDataSeqLoadedTable();
    serie->AddValuesFromSndTable(values.get(), loaded.get(), source, serie->ParamDef()->PreSelection());
    QStringList rows;
    for (int i = 0; i < values->RecordCount(); ++i)
        rows << values->GetRecord(i)->GetValue(dslf_Depth) + QLatin1Char('=') +
                    values->GetRecord(i)->GetValue(dslf_Value);
    // The value 5 at 1.5 is dropped. In its place a row without value stands 0.001 above the next
    // accepted depth, 2.5 - 0.001 = 2.499, so a curve drawn from the rows breaks there instead of
    // joining 4 and 6.
    EXPECT_EQ(rows, QStringList({"0.5000=4", "2.4990=", "2.5000=6"}));
}

// googletest combines parameters and tests when the run starts, so the test of this suite that
// follows below is run on each database as well.
QUARVO_INSTANTIATE_DATABASES(SaveSiteObjectTest);

TEST_P(SaveSiteObjectTest, ACopiedWellVersionIsStoredWithItsRecords) {
    auto object = NewBorehole(1);
    TQClass_Table* titles = object->TABLES_TableNeeded(26);
    TQClass_Record* title = titles->TableData()->AppendRecord(1, true);
    title->SetValue(QStringLiteral("INTV"), QStringLiteral("1"));
    title->SetValue(QStringLiteral("INTCNT"), QStringLiteral("0"));
    title->SetValue(QStringLiteral("INTVNAME"), QStringLiteral("Built"));
    titles->TableData()->WasUpdateC = true;
    // Types 27 to 30 get one record each in version 1. The table of type 31 already has the filter
    // from NewBorehole, also in version 1.
    for (int type = 27; type <= 30; ++type) {
        TQClass_Table* table = object->TABLES_TableNeeded(type);
        table->TableData()->AppendRecord(1, true)->SetValue(QStringLiteral("INTV"), QStringLiteral("1"));
        table->TableData()->WasUpdateC = true;
    }
    Saver->OBJECT_SaveData(*Database, *object, SaveOptions);

    auto loaded = LoadFresh();
    // The copy gets the next version number, here 2, and exists only in memory until the save that
    // follows.
    EXPECT_EQ(loaded->WELL_CopyVersion(1), 2);
    Saver->OBJECT_SaveData(*Database, *loaded, SaveOptions);
    auto again = LoadFresh();
    const auto versions = [](const TQClass_QuarvoObject& AObject, int AType) {
        QStringList values;
        const TQClass_Table* table = AObject.TABLES_FindTableByType(AType);
        for (int i = 0; table && i < table->RecordCount(); ++i)
            values << table->GetRecord(i)->GetValue(QStringLiteral("INTV"));
        // Sorted because the order in which the versions are loaded does not matter here. A
        // missing table gives an empty list and fails the comparison.
        values.sort();
        return values;
    };
    EXPECT_EQ(versions(*again, 26), QStringList({"1", "2"}));
    for (int type = 27; type <= 30; ++type) EXPECT_EQ(versions(*again, type), QStringList({"1", "2"})) << type;
    EXPECT_EQ(versions(*again, 31), QStringList({"1"})) << "the filters stay with their version";
    const TQClass_Record* copy = again->TABLES_FindTableByType(26)->GetRecord(QStringLiteral("INTV"), "2");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetValue(QStringLiteral("INTVNAME")), "Built");
    // The name is copied from the first version, but INTCNT is not: the source has "0" and the
    // copy "1".
    EXPECT_EQ(copy->GetValue(QStringLiteral("INTCNT")), "1");
}

// A second object type "TESTMAP" beside the fixture's: general data in a structure of its own in which REMARK is
// called NOTE, and only the layers and samples of the fixture type.
class MapObjectTypeTest : public SaveSiteObjectTest {
protected:
    // Differs from the number 7 of the source borehole, so both have a registry row of their own
    // in the same project.
    static constexpr quint32 MappedID = 21;

    void SetUp() override {
        SaveSiteObjectTest::SetUp();
        if (SetUpStopped()) return;
        auto* type = QuarvoObjectTypeDefinitions->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("TESTMAP"));
        type->SetOptions(1u << 2);
        TQClass_TableStructure* general = QuarvoObjectTypeDefinitions->AddCoreTableStructure(QStringLiteral("GENMAP"));
        // The copy comes first and the changes after it: the new descriptor and the renamed field
        // then apply to GENMAP, with the remaining fields as in GENMAIN.
        general->AssignClass(QuarvoObjectTypeDefinitions->FindObjectTypeDataStructure(
            QLatin1String(SiteObjectFixture::ObjectType), QStringLiteral("GENMAIN")));
        general->GetDescription()->SetTab_Desc(QStringLiteral("GENMAP"));
        general->GetFieldDefs()->FindFieldDef(QStringLiteral("REMARK"))->SetField_Name(QStringLiteral("NOTE"));
        for (const char* table : {"GENMAP", "LAYERS", "SAMPLES"}) type->AddCoreTableDescriptor(QLatin1String(table));
        type->ObjectTypeVars()->AddRuntimeObjectTypeVars();
        // The base class opened its database before this type existed. It is replaced by one
        // opened now, whose definitions include TESTMAP.
        Database = OpenMapDatabase();
    }
    std::unique_ptr<SavingDatabase> OpenMapDatabase() const {
        std::unique_ptr<SavingDatabase> database = OpenDatabase();
        // OpenDatabase has prepared the fixture type, which the source borehole needs; TESTMAP is
        // prepared in addition for the mapped object.
        database->OBJECT_PrepareLinkedObjectTypes(QStringLiteral("TESTMAP"), nullptr, Project, {}, {}, {});
        return database;
    }
};

TEST_P(MapObjectTypeTest, AnObjectMappedOntoAnotherTypeIsStoredWithTheSharedFields) {
    auto source = NewBorehole(3);
    source->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("Borehole seven"), true);
    auto mapped = TQClass_QuarvoObject::Database_Create(Database.get());
    mapped->RUNTIME_InitialisationNewInProject(QStringLiteral("{G1}"), Project, MappedID,
                                               Database->ObjectTypeDefinitions(), QStringLiteral("TESTMAP"));
    // The source has been changed in memory and its data is not saved, so the mapped object must
    // take its contents from the object and not from the database.
    mapped->TABLES_AssignMapObjectType(*source, false);
    EXPECT_EQ(mapped->TABLES_FindTable(QStringLiteral("PIPES")), nullptr);
    Saver->OBJECT_LOCREGCmd(*Database, *mapped, TExeCmdAction::tecmd_insert);
    Saver->OBJECT_SaveData(*Database, *mapped, SaveOptions);
    EXPECT_FALSE(Database->LastSaveObjectFailed());

    // Declared before loaded and so destroyed after it, because the loaded object was created on
    // this database.
    std::unique_ptr<SavingDatabase> fresh = OpenMapDatabase();
    auto loaded = TQClass_QuarvoObject::Database_Create(fresh.get());
    Loader->OBJECT_LoadData(*fresh, *loaded, Project, MappedID);
    EXPECT_EQ(loaded->ObjectDescriptor(), "TESTMAP");
    for (const char* field : {"SHORTNAME", "LONGNAME"})
        EXPECT_EQ(loaded->GENDATA_GetFieldContent(QLatin1String(field)),
                  source->GENDATA_GetFieldContent(QLatin1String(field)))
            << field;
    // The source has a remark, but its field is called REMARK and the target has only NOTE. Fields
    // are matched by name, so the text is not carried over.
    EXPECT_EQ(loaded->GENDATA_GetFieldContent(QStringLiteral("NOTE")), "") << "renamed away";
    for (const char* table : {"LAYERS", "SAMPLES"}) {
        // TableTexts includes the record ids, so the mapping has to keep them as well as the
        // values.
        EXPECT_EQ(TableTexts(loaded->TABLES_FindTable(QLatin1String(table))),
                  TableTexts(source->TABLES_FindTable(QLatin1String(table))))
            << table;
    }
    EXPECT_EQ(loaded->TABLES_FindTable(QStringLiteral("LAYERS"))->RecordCount(), 3);
}

// A suite belongs to its fixture class, so the tests written for the base fixture are not repeated
// here with the additional type.
QUARVO_INSTANTIATE_DATABASES(MapObjectTypeTest);


} // namespace
