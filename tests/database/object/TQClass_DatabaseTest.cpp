#include "database/object/TQClass_Database.h"

#include "../CommandSetTestSupport.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettings.h"
#include "core/TQClass_StringList.h"
#include "core/TQuarvoStream.h"
#include "database/TQDOLogger.h"
#include "definitions/TQClass_ObjectType.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_TableDescription.h"

#include <QBuffer>
#include <QFileInfo>
#include <QSqlQuery>
#include <QThread>

#include <gtest/gtest.h>

#include <array>
#include <atomic>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// A database object with its own connection to the fixture's database (the fixture's connection Db is a second,
// independent one).
class DatabaseObjectTest : public CommandSetDatabaseTest {
protected:
    // The built-in schema that the system tables are checked against, as start-up makes it.
    void SetUp() override {
        CommandSetDatabaseTest::SetUp();
        if (SetUpStopped()) return;
        CreateSystemStructures();
    }
    void TearDown() override {
        FreeSystemStructures();
        CommandSetDatabaseTest::TearDown();
    }

    std::unique_ptr<TQClass_Database> NewDatabase() { return NewDatabase(ConnectionString()); }
    // Threads pass the connection string that the test's thread made (the fixture's connection is not theirs).
    std::unique_ptr<TQClass_Database> NewDatabase(const QString& AConnectionString) {
        auto database = CreateRoot<TQClass_Database>();
        database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
        Open(*database, AConnectionString);
        return database;
    }

    QString ConnectionString() { return SecondConnectionString(); }
    void Open(TQClass_Database& ADatabase, const QString& AConnectionString) {
        OpenSecondConnection(ADatabase.Connection(), AConnectionString);
    }

    // The rows of SYS_SYSINFO as "type/value", read by the fixture's own connection.
    QStringList SysInfoRows(int AType) {
        return Column(QStringLiteral("SELECT INFO_VAL FROM ") + Table(QStringLiteral("QUARVO_SYS_SYSINFO")) +
                      QStringLiteral(" WHERE INFO_TYPE = ") + QString::number(AType));
    }
    // SYS_SYSINFO made by hand with its four columns and one more.
    void CreateSysInfoTable(const char* AExtraField, TQuarvoFieldType AExtraType, quint8 AExtraLength) {
        TQDO_DF_TabDef definition;
        AddEntry(definition, "INFO_ID", TQuarvoFieldType::quarft_Int);
        AddEntry(definition, "INFO_TYPE", TQuarvoFieldType::quarft_Int);
        AddEntry(definition, "INFO_DEF", TQuarvoFieldType::quarft_Text, 254);
        AddEntry(definition, "INFO_VAL", TQuarvoFieldType::quarft_Text, 254);
        AddEntry(definition, AExtraField, AExtraType, AExtraLength);
        CreateTable(QStringLiteral("QUARVO_SYS_SYSINFO"), definition);
    }
};

TEST_P(DatabaseObjectTest, DatabaseVersionIsRaisedNeverLoweredAndReadBackAfterReopening) {
    auto database = NewDatabase();
    database->SYSINFO_WriteDBVersion(9);
    EXPECT_EQ(SysInfoRows(1), QStringList({QStringLiteral("9")}));
    EXPECT_EQ(database->CheckedDBVersion(), 9);
    database->SYSINFO_WriteDBVersion(4);
    EXPECT_EQ(SysInfoRows(1), QStringList({QStringLiteral("9")}));
    EXPECT_EQ(database->CheckedDBVersion(), 9);
    database->SYSINFO_WriteDBVersion(10);
    EXPECT_EQ(SysInfoRows(1), QStringList({QStringLiteral("10")}));

    database->QuarvoClose();
    EXPECT_FALSE(database->DatabaseStructures()->HasTable(QStringLiteral("SYSINFO")));
    Open(*database, ConnectionString());
    database->SYSINFO_Read();
    database->SYSINFO_CheckDBVersion();
    EXPECT_EQ(database->CheckedDBVersion(), 10);
}

TEST_P(DatabaseObjectTest, VersionAboveTheHighestRefusesTheDatabaseAndNoRowLeavesVersionOne) {
    auto database = NewDatabase();
    database->SYSINFO_Initialize();
    database->SYSINFO_Read();
    database->SYSINFO_CheckDBVersion();
    EXPECT_EQ(database->CheckedDBVersion(), 1);

    Db->QDO_ExecDirect(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_SYS_SYSINFO")) +
                       QStringLiteral(" (INFO_ID, INFO_TYPE, INFO_DEF, INFO_VAL) VALUES (1, 1, 'Database version', '11')"));
    database->SYSINFO_Read();
    try {
        database->SYSINFO_CheckDBVersion();
        FAIL() << "a version above 10 must be refused";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.ErrorCategorie(), TQuarvoErrorCategorie::EC_Unknown);
        EXPECT_EQ(E.Message, GetTextFmt(8986, {QStringLiteral("MYDB"), QStringLiteral("11.0"), QStringLiteral("10.0")}) +
                                   QStringLiteral("\r\n\r\n") + GetText(8987) + QStringLiteral("\r\n\r\n") +
                                   GetText(8988));
    }
}

TEST_P(DatabaseObjectTest, VersionRowIsRewrittenWholeOverTheTablesOwnColumnsOnly) {
    CreateSysInfoTable("FOO", TQuarvoFieldType::quarft_Text, 20);
    Db->QDO_ExecDirect(
        QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_SYS_SYSINFO")) +
        QStringLiteral(" (INFO_ID, INFO_TYPE, INFO_DEF, INFO_VAL, FOO) VALUES (1, 1, 'x', '2', 'kept')"));
    auto database = NewDatabase();
    database->SYSINFO_Read();
    EXPECT_LT(database->SysInfo()->FindFieldIndex(QStringLiteral("FOO")), 0);
    database->SYSINFO_WriteDBVersion(3);
    EXPECT_LT(database->SysInfo()->FindFieldIndex(QStringLiteral("FOO")), 0);
    EXPECT_EQ(Column(QStringLiteral("SELECT INFO_DEF FROM ") + Table(QStringLiteral("QUARVO_SYS_SYSINFO")) +
                     QStringLiteral(" WHERE INFO_ID = 1")),
              QStringList({QStringLiteral("Database version")}));
    EXPECT_EQ(SysInfoRows(1), QStringList({QStringLiteral("3")}));
    EXPECT_EQ(Column(QStringLiteral("SELECT FOO FROM ") + Table(QStringLiteral("QUARVO_SYS_SYSINFO"))),
              QStringList({QStringLiteral("kept")}));
}

TEST_P(DatabaseObjectTest, TwoProgramsWritingTheVersionAtOnceLeaveOneRow) {
    NewDatabase()->SYSINFO_Initialize();
    const QString connectionString = ConnectionString();
    // Each thread owns its database object and connection, as a second program would.
    EXPECT_EQ(RunOnTwoThreads([&](int) {
                  auto database = NewDatabase(connectionString);
                  database->SYSINFO_WriteDBVersion(9);
                  database->QuarvoClose();
              }),
              0);
    EXPECT_EQ(SysInfoRows(1), QStringList({QStringLiteral("9")}));
}

TEST_P(DatabaseObjectTest, ProjectStructureExtensionIsStoredWhereTheTableHasItsBlobColumn) {
    auto fields = CreateRoot<TQClass_FieldDefs>();
    fields->AddTextFieldDef(QStringLiteral("DRILLER"), 40, QStringLiteral("Driller"));
    fields->AddIntFieldDef(QStringLiteral("RIGNO"), QStringLiteral("Rig"));
    fields->AddTextFieldDef(QStringLiteral("CLIENT"), 80, QStringLiteral("Client"));

    // The table the program creates has four columns: the row is written without the stream.
    {
        auto database = NewDatabase();
        database->SYSINFO_WriteProjectStructureExt(fields.get());
        EXPECT_EQ(Column(QStringLiteral("SELECT INFO_DEF FROM ") + Table(QStringLiteral("QUARVO_SYS_SYSINFO")) +
                         QStringLiteral(" WHERE INFO_TYPE = 3")),
                  QStringList({QStringLiteral("ProjectStructureExt")}));
        database->Connection().DoNotUse_DropTableInDB(QStringLiteral("QUARVO_SYS_SYSINFO"));
    }

    CreateSysInfoTable("QCLASSDATA", TQuarvoFieldType::quarft_Blob, 0);
    auto database = NewDatabase();
    database->SYSINFO_WriteProjectStructureExt(fields.get());
    database->SYSINFO_WriteProjectStructureExt(fields.get());
    const QStringList ids = Column(QStringLiteral("SELECT INFO_ID FROM ") + Table(QStringLiteral("QUARVO_SYS_SYSINFO")) +
                                   QStringLiteral(" WHERE INFO_TYPE = 3"));
    ASSERT_EQ(ids.size(), 1);

    QBuffer blob;
    blob.open(QIODevice::ReadWrite);
    ASSERT_TRUE(database->Connection().QDO_GetBlobData(
        database->Connection().QDO_GetSchemaPrefixTabName(QStringLiteral("SYS_SYSINFO")), QStringLiteral("QCLASSDATA"),
        QDO_ClauseWithValue({}, QStringLiteral("INFO_ID = %1"), ids[0].toInt()), blob));
    auto loaded = CreateRoot<TQClass_FieldDefs>();
    TQuarvoStream stream(blob.data());
    loaded->LoadQuarvoClassFromStream(stream);
    ASSERT_EQ(loaded->Count(), 3);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(fields.get()));
}

TEST_P(DatabaseObjectTest, TableExistsSeesOtherConnectionsTablesInAnyCaseAndForgetsDroppedOnes) {
    auto database = NewDatabase();
    EXPECT_FALSE(database->TABLE_Exists(QStringLiteral("QUARVO_T1")));
    TQDO_DF_TabDef definition;
    AddEntry(definition, "ID", TQuarvoFieldType::quarft_Int);
    CreateTable(QStringLiteral("QUARVO_T1"), definition);
    CreateTable(QStringLiteral("QUARVO_T2"), definition);
    EXPECT_TRUE(database->TABLE_Exists(QStringLiteral("quarvo_t1")));
    EXPECT_TRUE(database->TABLE_Exists(QStringLiteral("QUARVO_T1")));

    // MySQL on Linux keeps table names case-sensitive: only the cache may differ in case there.
    database->TABLE_DropInDB(MySQL() ? QStringLiteral("QUARVO_T1") : QStringLiteral("Quarvo_T1"));
    EXPECT_FALSE(database->TABLE_Exists(QStringLiteral("QUARVO_T1")));
    EXPECT_TRUE(database->TABLE_Exists(QStringLiteral("Quarvo_T2")));
}

TEST_P(DatabaseObjectTest, DatabaseRootMacroBecomesTheFolderOfADatabaseFile) {
    auto database = NewDatabase();
    const QString expected = Sqlite() ? QFileInfo(Db->QDO_SqlDatabase().databaseName()).absolutePath() +
                                            QStringLiteral("/a.pdf")
                                      : QStringLiteral("/a.pdf");
    EXPECT_EQ(database->FILE_CheckDBRoot(QStringLiteral("$%dbroot$/a.pdf")), expected);
    EXPECT_EQ(database->FILE_CheckDBRoot(QStringLiteral("$%DBROOT$/a.pdf")), expected);
}

TEST_P(DatabaseObjectTest, MeasurementAndDocumentQuestionsAskOnlyWhereTheDatabaseHasTheTables) {
    auto database = NewDatabase();
    const qsizetype readsBefore = LogLinesStartingWith(QStringLiteral("READCMDSET:"));
    EXPECT_FALSE(database->INFO_LocationHasINV(QStringLiteral("ABC123"), 7));
    EXPECT_FALSE(database->INFO_MesPointHasINV(QStringLiteral("ABC1230007XYZ000")));
    EXPECT_FALSE(database->INFO_LocationHasADC(QStringLiteral("ABC123"), 7));
    EXPECT_FALSE(database->INFO_MesPointHasADC(QStringLiteral("ABC1230007XYZ000")));
    EXPECT_FALSE(database->INFO_ProjektHasADC(QStringLiteral("ABC123")));
    EXPECT_FALSE(database->INFO_DataBaseHasADC());
    EXPECT_FALSE(database->INFO_LocationHasDataByTabTypes(QStringLiteral("ABC123"), QStringLiteral("BORE"), 7, {}));
    EXPECT_EQ(LogLinesStartingWith(QStringLiteral("READCMDSET:")), readsBefore);

    TQDO_DF_TabDef register_;
    AddEntry(register_, "INVID", TQuarvoFieldType::quarft_Text, 16);
    CreateTable(QStringLiteral("QUARVO_MES_MESREG"), register_);
    Db->QDO_ExecDirect(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_MES_MESREG")) +
                       QStringLiteral(" (INVID) VALUES ('ABC1230007XYZ000')"));
    TQDO_DF_TabDef links;
    AddEntry(links, "ADC_ID", TQuarvoFieldType::quarft_Int);
    AddEntry(links, "INVID", TQuarvoFieldType::quarft_Text, 16);
    AddEntry(links, "PRJ_ID", TQuarvoFieldType::quarft_Text, 6);
    CreateTable(QStringLiteral("QUARVO_ADC_ADCLINK"), links);
    Db->QDO_ExecDirect(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_ADC_ADCLINK")) +
                       QStringLiteral(" (ADC_ID, INVID, PRJ_ID) VALUES (1, 'DATABASE', 'ABC123')"));
    Db->QDO_ExecDirect(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_ADC_ADCLINK")) +
                       QStringLiteral(" (ADC_ID, INVID, PRJ_ID) VALUES (2, 'ABC1230007XYZ000', 'ABC123')"));

    database->MeasurementDescription()
        ->DataTypes()
        ->AddClassToCollection<TQClass_MeasurementDataType>()
        ->SetDescriptor(QStringLiteral("G01"));
    database->SetHasDocumentTables(true);
    EXPECT_TRUE(database->INFO_LocationHasINV(QStringLiteral("ABC123"), 7));
    EXPECT_FALSE(database->INFO_LocationHasINV(QStringLiteral("ABC123"), 70));
    EXPECT_FALSE(database->INFO_LocationHasINV(QStringLiteral("ABC12_"), 7));
    EXPECT_TRUE(database->INFO_MesPointHasINV(QStringLiteral("ABC1230007XYZ000")));
    EXPECT_FALSE(database->INFO_MesPointHasINV(QStringLiteral("ABC1230007XYZ00")));
    EXPECT_TRUE(database->INFO_LocationHasADC(QStringLiteral("ABC123"), 7));
    EXPECT_FALSE(database->INFO_LocationHasADC(QStringLiteral("ABC123"), 8));
    EXPECT_TRUE(database->INFO_MesPointHasADC(QStringLiteral("ABC1230007XYZ000")));
    EXPECT_TRUE(database->INFO_ProjektHasADC(QStringLiteral("ABC123")));
    EXPECT_FALSE(database->INFO_ProjektHasADC(QStringLiteral("ABC124")));
    EXPECT_TRUE(database->INFO_DataBaseHasADC());
}

TEST_P(DatabaseObjectTest, DataByTableKindsLooksAtTheObjectTypesCoreTablesOfThoseKinds) {
    auto database = NewDatabase();
    TQClass_ObjectTypeDefinitions& definitions = *database->ObjectTypeDefinitions();
    auto* objectType = definitions.ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    objectType->SetDescriptor(QStringLiteral("BORE"));
    TQClass_TableStructure* structure = definitions.AddCoreTableStructure(QStringLiteral("BORELAY"));
    structure->GetDescription()->SetTab_Type(4);
    objectType->AddCoreTableDescriptor(QStringLiteral("BORELAY"));

    TQDO_DF_TabDef layers;
    AddEntry(layers, "PRJ_ID", TQuarvoFieldType::quarft_Text, 6);
    AddEntry(layers, "LOCID", TQuarvoFieldType::quarft_Int);
    AddEntry(layers, "RECID", TQuarvoFieldType::quarft_Int);
    CreateTable(QStringLiteral("QUARVO_LOC_BORELAY"), layers);
    Db->QDO_ExecDirect(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_LOC_BORELAY")) +
                       QStringLiteral(" (PRJ_ID, LOCID, RECID) VALUES ('ABC123', 7, 1)"));

    TLTO_TabSet kinds;
    EXPECT_FALSE(database->INFO_LocationHasDataByTabTypes(QStringLiteral("ABC123"), QStringLiteral("BORE"), 7, kinds));
    kinds.Include(2);
    kinds.Include(255);
    EXPECT_FALSE(database->INFO_LocationHasDataByTabTypes(QStringLiteral("ABC123"), QStringLiteral("BORE"), 7, kinds));
    kinds.Include(4);
    EXPECT_TRUE(database->INFO_LocationHasDataByTabTypes(QStringLiteral("ABC123"), QStringLiteral("BORE"), 7, kinds));
    EXPECT_FALSE(database->INFO_LocationHasDataByTabTypes(QStringLiteral("ABC123"), QStringLiteral("BORE"), 8, kinds));
    EXPECT_FALSE(database->INFO_LocationHasDataByTabTypes(QStringLiteral("ABC124"), QStringLiteral("BORE"), 7, kinds));
}

QUARVO_INSTANTIATE_DATABASES(DatabaseObjectTest);

// ---- without a database

std::unique_ptr<TQClass_Database> ClosedDatabase() {
    auto database = CreateRoot<TQClass_Database>();
    database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
    return database;
}

TEST(DatabaseObject, PermissionsFollowTheStatusFlag) {
    // Flag; then read-only, queries only, edit existing only, copy project, data-type manager, project
    // create/delete, user rights; then object data read-only, add/duplicate/delete objects, create/delete projects.
    struct Case {
        qint32 Flag;
        std::array<bool, 7> States;
        bool ReadOnly;
        bool AddObjects;
        bool CreateProjects;
    };
    const Case cases[] = {
        {0, {false, false, false, true, true, true, false}, false, true, true},
        {1, {true, false, false, true, true, true, false}, true, false, false},
        {2, {false, true, false, true, true, true, false}, true, false, false},
        {4, {false, false, true, true, true, true, false}, false, false, false},
        {8, {false, false, false, false, true, true, false}, false, true, true},
        {16, {false, false, false, true, false, true, false}, false, true, true},
        {32, {false, false, false, true, true, false, false}, false, true, false},
        {64, {false, false, false, true, true, true, true}, false, true, true},
    };
    auto database = ClosedDatabase();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Flag);
        database->Connection().SetStatusFlag(c.Flag);
        const std::array<bool, 7> states = {
            database->INFO_StateIsReadOnly(),          database->INFO_StateQueriesOnly(),
            database->INFO_StateEditExistingDataOnly(), database->INFO_StateAllowCopyProject(),
            database->INFO_StateAllowDataTypeManager(), database->INFO_StateProjectCreateDelete(),
            database->INFO_StateNeedUserRights()};
        EXPECT_EQ(states, c.States);
        EXPECT_EQ(database->INFO_ObjectDataReadOnly(), c.ReadOnly);
        EXPECT_EQ(database->INFO_DocumentsReadOnly(), c.ReadOnly);
        EXPECT_EQ(database->INFO_AllowAddObject(), c.AddObjects);
        EXPECT_EQ(database->INFO_AllowDuplicateObject(), c.AddObjects);
        EXPECT_EQ(database->INFO_AllowDeleteObject(), c.AddObjects);
        EXPECT_EQ(database->INFO_AllowProjectCreate(), c.CreateProjects);
        EXPECT_EQ(database->INFO_AllowProjectDelete(), c.CreateProjects);
    }
}

TEST(DatabaseObject, ConfiguredConditionsOfOwnerObjectTypesAndDataTypes) {
    auto database = ClosedDatabase();
    TQClass_DatabaseSettings& settings = database->Connection().DatabaseSettings();
    settings.SetUseStoredPassword(true);
    settings.SetUserName(QStringLiteral("geo_user"));
    database->ObjectTypeDefinitions()->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>()->SetDescriptor(
        QStringLiteral("ABDBSEP3"));
    database->MeasurementDescription()
        ->DataTypes()
        ->AddClassToCollection<TQClass_MeasurementDataType>()
        ->SetDescriptor(QStringLiteral("G01"));

    const struct {
        QStringList Lines;
        bool Holds;
    } cases[] = {
        {{}, true},
        {{QStringLiteral("Username=Other"), QStringLiteral("Username=Geo_User")}, true},
        {{QStringLiteral("Username=Other")}, false},
        {{QStringLiteral("LOCTYPE=UNKNOWN,ABDBSEP3")}, true},
        {{QStringLiteral("LOCTYPE=UNKNOWN,ABDBSEP3"), QStringLiteral("LOCTYPE=UNKNOWN")}, false},
        {{QStringLiteral("DatType=G01")}, true},
        {{QStringLiteral("DatType=G02")}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Lines.join(QLatin1Char('|')).toStdString());
        auto conditions = CreateRoot<TQClass_StringList>();
        for (const QString& line : c.Lines) conditions->AddString(line);
        EXPECT_EQ(database->INFO_CheckConfigConditions(*conditions), c.Holds);
    }
}

TEST(DatabaseObject, PluginParametersListTheConnectionAndTheObjects) {
    auto database = ClosedDatabase();
    TQClass_DatabaseSettings& settings = database->Connection().DatabaseSettings();
    settings.SetConnectionString(QStringLiteral("DriverID=SQLite;Database=/data/site.db"));
    settings.SetUseStoredPassword(true);
    settings.SetUserName(QStringLiteral("geo"));
    settings.SetPassword(QStringLiteral("secret"));
    TStringList objects;
    objects.Add(QStringLiteral("ABC1230007"));
    objects.Add(QStringLiteral("ABC1230008"));
    TStringList params;
    database->INFO_GetPluginParams(params, objects, QStringLiteral("GeoCalc"));
    EXPECT_EQ(params.ToQStringList(),
              QStringList({QStringLiteral("[Params]"),
                           QStringLiteral("Database=MYDB:FireDACConnection=DriverID=SQLite;Database=/data/site.db"),
                           QStringLiteral("Username=geo"), QStringLiteral("Password=secret"), QStringLiteral("Owner="),
                           QStringLiteral("Module=GeoCalc"), QString(), QStringLiteral("[Objects]"),
                           QStringLiteral("ABC1230007"), QStringLiteral("ABC1230008")}));
}

TEST(DatabaseObject, ClosingLeavesEmptyDefinitionsAndKeepsTheName) {
    auto database = ClosedDatabase();
    database->DuplicateName = true;
    database->ObjectTypeDefinitions()->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>()->SetDescriptor(
        QStringLiteral("BORE"));
    database->QuarvoClose();
    EXPECT_EQ(database->ObjectTypeDefinitions()->ObjectTypes()->Count(), 0);
    EXPECT_FALSE(database->DuplicateName);
    EXPECT_EQ(database->DatabaseName(), QStringLiteral("MYDB"));
    EXPECT_EQ(database->ObjectTypeDefinitions()->ParentQuarvo, database.get());
    EXPECT_TRUE(database->INFO_IsEmptyDatabase());
}

} // namespace
