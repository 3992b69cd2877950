// A borehole of the fixture type edited as the object data editor edits it: loaded into a site object under edit,
// a sample inserted, a layer depth refused and corrected, a field with a record formula changed, saved and read
// back, on SQLite and PostgreSQL.
#include "objects/persistence/TQClass_DBData_Object.h"

#include "DatabaseObjectTestSupport.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_StringList.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "objects/SmallObjectTypes.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/CalcFormulaTestSupport.h"
#include "support/GlobalDefinitions.h"

#include <gtest/gtest.h>

#include <QDialog>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Gives the edited project a GUID without a project table: P00001 yields {G1}, the GUID
// SaveBorehole passes for the new borehole, and any other id yields a null string.
class EditingDatabase : public TQClass_Database {
    QUARVO_CLASS(EditingDatabase, TQClass_Database)
public:
    QString GetProjectGUID(const QString& APrjID) const override {
        return APrjID == QLatin1String("P00001") ? QStringLiteral("{G1}") : QString();
    }
};

} // namespace

QUARVO_CLASS_IMPL(EditingDatabase)

namespace {

const QString Project = QStringLiteral("P00001");
constexpr int ObjectID = 7;
// Shared by the first save of the borehole and the save of the edited object, so both run under
// the same rules.
const TPJO_SaveLOCOptions SaveOptions{TPJO_SaveLOCOption::slo_CalcUpdateFlags, TPJO_SaveLOCOption::slo_History};

// Holds two databases on the same stored data: Database saves and edits, Fresh is opened later to
// read back. Saver and Loader belong to neither; they get the database with each call.
class EditObjectDatabaseTest : public SystemStructuresDatabaseTest {
protected:
    // The definitions and the PETRO formula are in place before OpenDatabase prepares the linked
    // object types, and Fresh is later opened under the same global definitions.
    void SetUp() override {
        SystemStructuresDatabaseTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so this one
        // has to check before it touches the database.
        if (SetUpStopped()) return;
        SiteObjectFixture fixture;
        SetGlobalObjectTypeDefinitions(fixture.Definitions());
        // the layers' PETRO follows their depth-to by a configured record formula
        AddCalcFormula(QuarvoObjectTypeDefinitions->FindDefinitionsCoreStructure(QStringLiteral("LAYERS"))
                           ->GetCalcFormulas(),
                       "PETRO", "$DEPTHTO$*10")
            ->SetEventField(QStringLiteral("DEPTHTO"));
        Database = OpenDatabase();
    }
    // Both databases, with their connections, are released before the base class clears up what
    // they were connected to.
    void TearDown() override {
        Fresh.reset();
        Database.reset();
        SystemStructuresDatabaseTest::TearDown();
    }
    // Builds a new database object with a connection of its own on each call. The connection has
    // to be open before the structures and then the object types of the project are prepared on
    // it.
    std::unique_ptr<EditingDatabase> OpenDatabase() const {
        auto database = CreateRoot<EditingDatabase>();
        database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
        OpenSecondConnection(database->Connection(), SecondConnectionString());
        database->STRUCTURE_PrepareDatabase();
        database->OBJECT_PrepareLinkedObjectTypes(QLatin1String(SiteObjectFixture::ObjectType), nullptr, Project, {},
                                                  {}, {});
        return database;
    }
    // A saved borehole with three main layers.
    void SaveBorehole() {
        auto object = TQClass_QuarvoObject::Database_Create(Database.get());
        object->RUNTIME_InitialisationNewInProject(QStringLiteral("{G1}"), Project, quint32(ObjectID),
                                                   Database->ObjectTypeDefinitions(),
                                                   QLatin1String(SiteObjectFixture::ObjectType));
        object->RUNTIME_PrepareAfterCreate();
        object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QStringLiteral("B7"), true);
        TQClass_Table* layers = object->TABLES_TableNeeded(QStringLiteral("LAYERS"));
        // Layer i gets record id i and the depth-to 2 * i, so the stored depths are 2, 4 and 6.
        // The depth test depends on these numbers.
        for (int i = 1; i <= 3; ++i) {
            TQClass_Record* record = layers->TableData()->AppendRecord(i, true);
            record->SetValue(QStringLiteral("LAYERID"), QString::number(i));
            record->SetValue(QStringLiteral("LAYERCNTR"), QStringLiteral("0"));
            record->SetValue(QStringLiteral("DEPTHTO"), QString::number(i * 2));
        }
        // The new object is entered in the register with an insert command before its data is
        // saved. The later save of the edit object needs no such command, as the entry is there by
        // then.
        Saver->OBJECT_LOCREGCmd(*Database, *object, TExeCmdAction::tecmd_insert);
        Saver->OBJECT_SaveData(*Database, *object, SaveOptions);
    }
    // T decides how the same stored borehole is loaded: as an edit object for changing it, or as a
    // plain object for checking what was saved.
    template <class T> std::unique_ptr<T> Load(TQClass_Database& ADatabase) const {
        auto object = CreateRuntime<T>(&ADatabase);
        Loader->OBJECT_LoadData(ADatabase, *object, Project, ObjectID);
        return object;
    }

    std::unique_ptr<EditingDatabase> Database;
    std::unique_ptr<EditingDatabase> Fresh;
    std::unique_ptr<TQClass_DBData_Object> Saver = CreateRoot<TQClass_DBData_Object>();
    std::unique_ptr<TQClass_DBData_Object> Loader = CreateRoot<TQClass_DBData_Object>();
};

TEST_P(EditObjectDatabaseTest, ASampleAndACorrectedLayerDepthAreSavedFromTheEditObject) {
    SaveBorehole();
    auto edit = Load<TQClass_QuarvoEditObject>(*Database);

    // a sample inserted as the editor inserts it
    TQClass_Table* samples = edit->TABLES_TableNeeded(QStringLiteral("SAMPLES"));
    // The new record takes a free id from the table data itself, so it cannot collide with a
    // sample already there.
    TQClass_Record* sample =
        samples->TableData()->AppendRecord(samples->TableData()->RecordIDs_GetFreeRecordID(), true);
    // This call fills INVID, which the test never sets: project P00001, object number 7 as 0007,
    // then PRB001 for the first sample.
    edit->Edit_AfterInsertRecord(samples, sample, false);
    EXPECT_EQ(sample->GetValue(QStringLiteral("INVID")), QStringLiteral("P000010007PRB001"));
    sample->SetValue(QStringLiteral("INVNAME"), QStringLiteral("S1"));

    // the second layer set to the first one's depth is refused, then corrected
    TQClass_Table* layers = edit->TABLES_FindTable(QStringLiteral("LAYERS"));
    ASSERT_NE(layers, nullptr);
    // The index counts from 0, so 1 is the layer with the depth-to 4, between neighbours at 2 and
    // 6.
    TQClass_Record* second = layers->FindTypeDependedRecord(1);
    const int depthTo = layers->FindFieldIndex(QStringLiteral("DEPTHTO"));
    auto changed = CreateRuntime<TQClass_IDList>();
    // The list carries field indexes, not record ids; it tells the validation which fields the
    // user changed.
    changed->AddID(quint32(depthTo));
    second->SetValueCheckUpdate(depthTo, QStringLiteral("2"));
    TTQ_ValidInfo refused;
    edit->Edit_ValidateLayerDepths(layers->TableStructure(), second, changed.get(), refused);
    EXPECT_FALSE(refused.IsValid);
    EXPECT_EQ(refused.InFieldIndex, depthTo);
    // 3.5 lies between the neighbouring depths 2 and 6, so the order of the layers holds again.
    second->SetValueCheckUpdate(depthTo, QStringLiteral("3.5"));
    // A new result object keeps the refusal above from showing through in the second check.
    TTQ_ValidInfo corrected;
    edit->Edit_ValidateLayerDepths(layers->TableStructure(), second, changed.get(), corrected);
    EXPECT_TRUE(corrected.IsValid);
    // the changed depth runs the layer's record formula
    auto calculated = CreateRuntime<TQClass_IDList>();
    QString message;
    // The change is reported after the depth has passed validation. The formula $DEPTHTO$*10 turns
    // 3.5 into 35, and the index of PETRO is added to the list of calculated fields.
    edit->Edit_FieldContentChanged(layers, second, depthTo, calculated.get(), nullptr, message);
    const int petro = layers->FindFieldIndex(QStringLiteral("PETRO"));
    EXPECT_EQ(second->GetValue(petro), QStringLiteral("35"));
    EXPECT_TRUE(calculated->HasID(quint32(petro)));
    EXPECT_TRUE(message.isEmpty());

    Saver->OBJECT_SaveData(*Database, *edit, SaveOptions);
    EXPECT_FALSE(Database->LastSaveObjectFailed());

    // Reading through a newly opened database shows what was stored, not what the editing database
    // may still hold in memory.
    Fresh = OpenDatabase();
    auto loaded = Load<TQClass_QuarvoObject>(*Fresh);
    const TQClass_Table* loadedSamples = loaded->TABLES_FindTable(QStringLiteral("SAMPLES"));
    ASSERT_NE(loadedSamples, nullptr);
    ASSERT_EQ(loadedSamples->RecordCount(), 1);
    EXPECT_EQ(loadedSamples->GetRecord(0)->GetValue(QStringLiteral("INVID")), QStringLiteral("P000010007PRB001"));
    EXPECT_EQ(loadedSamples->GetRecord(0)->GetValue(QStringLiteral("INVNAME")), QStringLiteral("S1"));
    const TQClass_Table* loadedLayers = loaded->TABLES_FindTable(QStringLiteral("LAYERS"));
    ASSERT_NE(loadedLayers, nullptr);
    // depthTo and petro were looked up in the edit object's table; they fit here because both
    // objects use the same layer structure. 3.5 has an exact binary form, so comparing for
    // equality is sound.
    EXPECT_EQ(loadedLayers->FindTypeDependedRecord(1)->GetValueReal(depthTo), 3.5);
    EXPECT_EQ(loadedLayers->FindTypeDependedRecord(1)->GetValue(petro), QStringLiteral("35"));
}

TEST_P(EditObjectDatabaseTest, TheCustomersDistrictElevationAndArchiveNumber) {
    if (!Sqlite()) GTEST_SKIP() << "the customer's statements are the customer's SQL; one system shows their handling";
    TQDO_DF_TabDef points;
    AddEntry(points, "ID", TQuarvoFieldType::quarft_Int);
    CreateTable(QStringLiteral("QUARVO_POINTS"), points);
    // The one row with ID 1 decides the lookups: a statement asking for ID 1 finds something, one
    // asking for ID 2 finds nothing.
    Db->QDO_ExecDirect(QStringLiteral("INSERT INTO QUARVO_POINTS (ID) VALUES (1)"));
    InitQuarvoConfig(QStringList());
    // A reference into the live configuration, so the statement exchanged further down takes
    // effect without a new setup.
    TQClass_QuarvoConfigSpecialFunctions& settings = *QuarvoConfig->GetConfigSpecialFunctions();
    // Both markers are multiplied by 0, so they take part in the statement without changing it:
    // whatever numbers fill them, the condition stays ID = 1.
    settings.ROTEXGetGemarkung = QStringLiteral("SELECT 'Hafen' FROM QUARVO_POINTS WHERE ID = 1 + 0 * %s * %s");
    settings.ROTEXGetHoehe = QStringLiteral("SELECT 12.345 + 0 * %s * %s FROM QUARVO_POINTS WHERE ID = 1");
    Database->Connection().DatabaseSettings().LocEditProc = QStringLiteral("ROTEX");

    SmallObjectTypes types;
    types.GeneralData(types.Type(QStringLiteral("KEVNHA")), QStringLiteral("KEVGEN"),
                      {"XCOORD", "YCOORD", "ZCOORDB", "HFIND", "GEMARKUNG", "TK25", "ARFACHEXT", "ARNUM"});
    auto object = CreateRuntime<TQClass_QuarvoEditObject>(Database.get());
    object->RUNTIME_Initialisation(Project, ObjectID, &types.Definitions(), QStringLiteral("KEVNHA"));
    ASSERT_TRUE(object->RUNTIME_LocEditROTEX());
    TQClass_Table* table = nullptr;
    TQClass_Record* record = object->GENDATA_FindRecord(QStringLiteral("KEVGEN"), table);
    // Reports a change of the field as the editor does and returns the names of the fields
    // calculated from it, comma-separated in list order. An empty string means nothing was
    // calculated.
    const auto changed = [&](const char* AField, QString& AMessage) {
        auto calculated = CreateRuntime<TQClass_IDList>();
        object->Edit_FieldContentChanged(table, record, table->FindFieldIndex(QLatin1String(AField)), calculated.get(),
                                         nullptr, AMessage);
        QStringList names;
        for (int i = 0; i < calculated->Count(); ++i)
            names << table->TableStructure()->GetFieldDefs()->FieldDef(int(calculated->GetID(i)))->Field_Name();
        return names.join(QLatin1Char(','));
    };
    const auto canEdit = [&](const char* AField) {
        return object->Edit_CanEditField(record, table->FindFieldIndex(QLatin1String(AField)));
    };

    // new coordinates: the district, and the elevation once the user takes it
    QStringList questions;
    // Stands in for the user: it notes the title of each dialog and answers yes, so the test
    // neither blocks nor loses count of the questions.
    ExecModalHandler = [&](QDialog& ADialog) {
        questions << ADialog.windowTitle();
        return mrYes;
    };
    // Both coordinates are set before the change of one is reported, so the lookup sees a complete
    // position.
    record->SetValue(QStringLiteral("XCOORD"), QStringLiteral("3500000"));
    record->SetValue(QStringLiteral("YCOORD"), QStringLiteral("5600000"));
    QString message;
    EXPECT_EQ(changed("XCOORD", message), QStringLiteral("GEMARKUNG,ZCOORDB,HFIND"));
    EXPECT_EQ(message, QString());
    EXPECT_EQ(questions, QStringList({GetText(9130)}));
    EXPECT_EQ(record->GetValue(QStringLiteral("GEMARKUNG")), QStringLiteral("Hafen"));
    // The looked-up 12.345 arrives in the field rounded to two decimals.
    EXPECT_EQ(record->GetValue(QStringLiteral("ZCOORDB")), QStringLiteral("12.35"));
    // While the lookup's values stand, neither the found mark nor the district can be edited by
    // hand.
    EXPECT_FALSE(canEdit("HFIND"));
    EXPECT_FALSE(canEdit("GEMARKUNG"));
    // the same position again asks nothing
    EXPECT_EQ(changed("YCOORD", message), QString());
    // The list keeps growing through the test, so a size still at 1 means no second dialog
    // appeared.
    EXPECT_EQ(questions.size(), 1);
    // an elevation typed over the looked-up one is no longer found by the lookup
    record->SetValue(QStringLiteral("ZCOORDB"), QStringLiteral("13"));
    EXPECT_EQ(changed("ZCOORDB", message), QStringLiteral("HFIND"));
    EXPECT_EQ(record->GetValue(QStringLiteral("HFIND")), QString());

    // a failed district lookup becomes the message and opens the district for input
    settings.ROTEXGetGemarkung = QStringLiteral("SELECT 'Hafen' FROM QUARVO_POINTS WHERE ID = 2 + 0 * %s * %s");
    // The answer is now no, so no elevation is taken over either, and the list of calculated
    // fields stays empty.
    ExecModalHandler = [](QDialog&) { return mrNo; };
    // One unit further east is a new position; the unchanged one would not have started the
    // lookup, as seen above.
    record->SetValue(QStringLiteral("XCOORD"), QStringLiteral("3500001"));
    EXPECT_EQ(changed("XCOORD", message), QString());
    EXPECT_FALSE(message.isEmpty());
    EXPECT_TRUE(object->REM_ROTEX_CalcGemError);
    // The same field was closed after the successful lookup; the error opens it.
    EXPECT_TRUE(canEdit("GEMARKUNG"));

    // the map sheet and extension as loaded give back the archive number as loaded
    object->REM_LoadTK25 = QStringLiteral("3525");
    // The loaded values are set by hand because this object was initialised in memory and never
    // read from a database.
    object->REM_LoadARFACHExt = QStringLiteral("A");
    object->REM_LoadARNUM = QStringLiteral("17");
    record->SetValue(QStringLiteral("TK25"), QStringLiteral("3525"));
    // The extension is set before the map sheet's change is reported, since both have to match
    // their loaded values for 17 to come back.
    record->SetValue(QStringLiteral("ARFACHEXT"), QStringLiteral("A"));
    EXPECT_EQ(changed("TK25", message), QStringLiteral("ARNUM"));
    EXPECT_EQ(record->GetValue(QStringLiteral("ARNUM")), QStringLiteral("17"));
}

// Runs each test once per system and uses the parameter as the name's ending, so a failure shows
// whether SQLite or PG was concerned.
INSTANTIATE_TEST_SUITE_P(Databases, EditObjectDatabaseTest, ::testing::Values("SQLite", "PG"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

} // namespace
