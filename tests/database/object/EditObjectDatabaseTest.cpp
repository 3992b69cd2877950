// A borehole of the fixture type edited as the object data editor edits it: loaded into a site object under edit,
// a sample inserted, a layer depth refused and corrected, saved and read back, on SQLite and PostgreSQL.
#include "objects/persistence/TQClass_DBData_Object.h"

#include "DatabaseObjectTestSupport.h"
#include "core/TQClass_StringList.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "objects/SiteObjectFixture.h"
#include "objects/site/TQClass_QuarvoEditObject.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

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
const TPJO_SaveLOCOptions SaveOptions{TPJO_SaveLOCOption::slo_CalcUpdateFlags, TPJO_SaveLOCOption::slo_History};

class EditObjectDatabaseTest : public SystemStructuresDatabaseTest {
protected:
    void SetUp() override {
        SystemStructuresDatabaseTest::SetUp();
        SiteObjectFixture fixture;
        QuarvoObjectTypeDefinitions =
            static_cast<TQClass_ObjectTypeDefinitions*>(fixture.Definitions().CreateRootClassCopy().release());
        Database = OpenDatabase();
    }
    void TearDown() override {
        Fresh.reset();
        Database.reset();
        SystemStructuresDatabaseTest::TearDown();
    }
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
        for (int i = 1; i <= 3; ++i) {
            TQClass_Record* record = layers->TableData()->AppendRecord(i, true);
            record->SetValue(QStringLiteral("LAYERID"), QString::number(i));
            record->SetValue(QStringLiteral("LAYERCNTR"), QStringLiteral("0"));
            record->SetValue(QStringLiteral("DEPTHTO"), QString::number(i * 2));
        }
        Saver->OBJECT_LOCREGCmd(*Database, *object, TExeCmdAction::tecmd_insert);
        Saver->OBJECT_SaveData(*Database, *object, SaveOptions);
    }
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
    TQClass_Record* sample =
        samples->TableData()->AppendRecord(samples->TableData()->RecordIDs_GetFreeRecordID(), true);
    edit->Edit_AfterInsertRecord(samples, sample, false);
    EXPECT_EQ(sample->GetValue(QStringLiteral("INVID")), QStringLiteral("P000010007PRB001"));
    sample->SetValue(QStringLiteral("INVNAME"), QStringLiteral("S1"));

    // the second layer set to the first one's depth is refused, then corrected
    TQClass_Table* layers = edit->TABLES_FindTable(QStringLiteral("LAYERS"));
    ASSERT_NE(layers, nullptr);
    TQClass_Record* second = layers->FindTypeDependedRecord(1);
    const int depthTo = layers->FindFieldIndex(QStringLiteral("DEPTHTO"));
    auto changed = CreateRuntime<TQClass_IDList>();
    changed->AddID(quint32(depthTo));
    second->SetValueCheckUpdate(depthTo, QStringLiteral("2"));
    TTQ_ValidInfo refused;
    edit->Edit_ValidateLayerDepths(layers->TableStructure(), second, changed.get(), refused);
    EXPECT_FALSE(refused.IsValid);
    EXPECT_EQ(refused.InFieldIndex, depthTo);
    second->SetValueCheckUpdate(depthTo, QStringLiteral("3.5"));
    TTQ_ValidInfo corrected;
    edit->Edit_ValidateLayerDepths(layers->TableStructure(), second, changed.get(), corrected);
    EXPECT_TRUE(corrected.IsValid);

    Saver->OBJECT_SaveData(*Database, *edit, SaveOptions);
    EXPECT_FALSE(Database->LastSaveObjectFailed());

    Fresh = OpenDatabase();
    auto loaded = Load<TQClass_QuarvoObject>(*Fresh);
    const TQClass_Table* loadedSamples = loaded->TABLES_FindTable(QStringLiteral("SAMPLES"));
    ASSERT_NE(loadedSamples, nullptr);
    ASSERT_EQ(loadedSamples->RecordCount(), 1);
    EXPECT_EQ(loadedSamples->GetRecord(0)->GetValue(QStringLiteral("INVID")), QStringLiteral("P000010007PRB001"));
    EXPECT_EQ(loadedSamples->GetRecord(0)->GetValue(QStringLiteral("INVNAME")), QStringLiteral("S1"));
    const TQClass_Table* loadedLayers = loaded->TABLES_FindTable(QStringLiteral("LAYERS"));
    ASSERT_NE(loadedLayers, nullptr);
    EXPECT_EQ(loadedLayers->FindTypeDependedRecord(1)->GetValueReal(depthTo), 3.5);
}

INSTANTIATE_TEST_SUITE_P(Databases, EditObjectDatabaseTest, ::testing::Values("SQLite", "PG"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

} // namespace
