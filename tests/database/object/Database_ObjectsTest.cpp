// The object registry and details of a database object on each database system: register rows loaded project by
// project, single rows read on demand, and the inventory ids with measurement rows or document links.
#include "database/object/TQClass_Database.h"

#include "../CommandSetTestSupport.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_SystemStructures.h"

#include <QHash>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// A database whose project list is a fixed map of project ids (without regard to case) to GUIDs.
class ProjectsDatabase : public TQClass_Database {
    QUARVO_CLASS(ProjectsDatabase, TQClass_Database)
public:
    // The id is upper-cased before the lookup, so entries must be put into Projects with
    // upper-case keys; "abc123" then finds "ABC123". An id that is not listed gives an empty GUID,
    // because QHash::value returns a default-constructed QString for a missing key.
    QString GetProjectGUID(const QString& APrjID) const override { return Projects.value(UpperCase(APrjID)); }
    QHash<QString, QString> Projects;
};

} // namespace

QUARVO_CLASS_IMPL(ProjectsDatabase)

namespace {

// Rows are written through the fixture's Db and read through the connection that Database owns, so
// both must reach the same tables. The system structures are created before the database object
// and outlive it.
class DatabaseObjectsTest : public CommandSetDatabaseTest {
protected:
    void SetUp() override {
        CommandSetDatabaseTest::SetUp();
        // When the base class stops the setup, Database stays null. GoogleTest still calls
        // TearDown in that case, so TearDown must cope with a half-built fixture; resetting a null
        // unique_ptr does nothing.
        if (SetUpStopped()) return;
        CreateSystemStructures();
        Database = CreateRoot<ProjectsDatabase>();
        Database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
        // The database object gets a connection of its own, and rows inserted through Db have to
        // be visible on it.
        OpenSecondConnection(Database->Connection(), SecondConnectionString());
        // ABC123 has the further id ABD999; ZZZ123 is not listed.
        Database->Projects.insert(QStringLiteral("ABC123"), QStringLiteral("{G1}"));
        // Both ids share one GUID, so a project load asked for through ABC123 also brings in the
        // rows stored under ABD999.
        Database->Projects.insert(QStringLiteral("ABD999"), QStringLiteral("{G1}"));
    }
    void TearDown() override {
        // The database object goes first, while the system structures and the base fixture it was
        // built on still exist.
        Database.reset();
        FreeSystemStructures();
        CommandSetDatabaseTest::TearDown();
    }

    // Creates the system table (with its extension columns) through the database object.
    void CreateSystemTable(const char* APool, const char* ADescriptor) {
        // Pool and descriptor together name the table: "LOC_" and "LOCREG" create the one that
        // Insert addresses as "LOC_LOCREG".
        Database->STRUCTURE_CheckSystemTable(QString::fromLatin1(APool), QString::fromLatin1(ADescriptor),
                                             TDDLAction::tddl_CheckOrCreate,
                                             {TCheckTableOption::ctopt_AppendExtendedFields}, QString());
    }
    // "VALUES" of one row for the listed columns of the table (without the prefix).
    void Insert(const char* ATable, const char* AColumns, const QString& AValues) {
        // The values go into the statement as they are, so the caller writes the quotes around
        // texts and keeps the values in the order of the columns.
        Db->QDO_ExecDirect(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_") + QString::fromLatin1(ATable)) +
                           QStringLiteral(" (") + QString::fromLatin1(AColumns) + QStringLiteral(") VALUES (") +
                           AValues + QLatin1Char(')'));
    }
    void InsertObject(const QString& AProjectID, int AObjectID, const QString& AINVID, const QString& AGUID) {
        // Type, option and creation date are the same for every row, and the registry test expects
        // exactly these: BORE, 2 and 20240131. The date is stored in the column PHYSFILE.
        Insert("LOC_LOCREG", "PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM, PHYSFILE, ProjectGUID",
               QStringLiteral("'%1', %2, 'BORE', '%3', 2, '20240131', '%4'").arg(AProjectID).arg(AObjectID).arg(AINVID, AGUID));
    }
    static QStringList Values(const TStringList& AList) {
        QStringList values = AList.ToQStringList();
        // The ids are compared without regard to the order the database returns them in, so
        // expected lists must be written in ascending order. Duplicates are kept and would make a
        // comparison fail.
        values.sort();
        return values;
    }

    std::unique_ptr<ProjectsDatabase> Database;
};

TEST_P(DatabaseObjectsTest, RegistryLoadsAProjectWholeAndReadsAnObjectAloneWhenItIsMissing) {
    CreateSystemTable("LOC_", "LOCREG");
    // An inventory id consists of the project id, the object number in four digits, a three-letter
    // kind and three more digits: ABC123, 0001, BOR, 000.
    InsertObject(QStringLiteral("ABC123"), 1, QStringLiteral("ABC1230001BOR000"), QStringLiteral("{G1}"));
    InsertObject(QStringLiteral("ABD999"), 5, QStringLiteral("ABD9990005BOR000"), QStringLiteral("{G1}"));
    // No object number in the inventory id: the project-wide load skips the row, a single read takes it.
    InsertObject(QStringLiteral("ABC123"), 3, QStringLiteral("ABC123XXXXBOR000"), QStringLiteral("{G1}"));
    TQClass_ObjectRegistry& registry = *Database->ObjectRegistry();

    // The registry holds nothing yet, so this first request loads all rows of {G1}. That is why
    // object 5 of ABD999 can be found below without having been asked for.
    const TObjectLOCRegistryItem* first = Database->OBJECT_LOCRegistryItemNeeded(QStringLiteral("ABC123"), 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ObjectType(), QStringLiteral("BORE"));
    EXPECT_EQ(first->INVID(), QStringLiteral("ABC1230001BOR000"));
    EXPECT_EQ(first->ObjectOpt(), 2);
    EXPECT_EQ(first->CreaDate(), QStringLiteral("20240131"));
    EXPECT_NE(registry.FindObjectLOCRegistryItem(QStringLiteral("{G1}"), QStringLiteral("ABD999"), 5), nullptr);
    // This check must come before the single read of object 3, which puts that item into the
    // registry.
    EXPECT_EQ(registry.FindObjectLOCRegistryItem(QStringLiteral("{G1}"), QStringLiteral("ABC123"), 3), nullptr);

    const TObjectLOCRegistryItem* third = Database->OBJECT_LOCRegistryItemNeeded(QStringLiteral("ABC123"), 3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->ObjectID(), 3);
    // The same pointer shows that the item read alone was kept and is not created a second time.
    EXPECT_EQ(Database->OBJECT_LOCRegistryItemNeeded(QStringLiteral("ABC123"), 3), third);
    // No row has the id ending in BOR001. The lookup goes by project id and object number, here
    // ABC123 and 1, and so returns the item already loaded.
    EXPECT_EQ(Database->OBJECT_LOCRegistryItemNeeded(QStringLiteral("ABC1230001BOR001")), first);
    EXPECT_EQ(Database->OBJECT_GetObjectTypeDesc(QStringLiteral("ABD9990005BOR000")), QStringLiteral("BORE"));
    EXPECT_EQ(Database->OBJECT_GetObjectTypeDesc(QString()), QString());
    // Object number 0 and no number at all: none, without a question to the database.
    EXPECT_EQ(Database->OBJECT_LOCRegistryItemNeeded(QStringLiteral("ABC1230000BOR000")), nullptr);
    EXPECT_EQ(Database->OBJECT_LOCRegistryItemNeeded(QStringLiteral("ABC123XXXXBOR000")), nullptr);

    // A valid number without a row raises an error that names the number, whereas an inventory id
    // without a usable number just gives null.
    const auto missing = QuarvoErrorOf([&] { Database->OBJECT_LOCRegistryItemNeeded(QStringLiteral("ABC123"), 99); });
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->Message, GetTextFmt(2025, {99}));

    // Without its last item the project is gone from the registry, and the next need loads it again.
    registry.DeleteLOCRegistryItem(QStringLiteral("{G1}"), QStringLiteral("ABC123"), 1);
    // Items are keyed by GUID, project id and number, so object 5 of ABD999 has to go too before
    // the project counts as gone. The pointers first and third must not be used from here on.
    registry.DeleteLOCRegistryItem(QStringLiteral("{G1}"), QStringLiteral("ABC123"), 3);
    registry.DeleteLOCRegistryItem(QStringLiteral("{G1}"), QStringLiteral("ABD999"), 5);
    EXPECT_FALSE(registry.HasProject(QStringLiteral("{G1}")));
    InsertObject(QStringLiteral("ABC123"), 6, QStringLiteral("ABC1230006BOR000"), QStringLiteral("{G1}"));
    EXPECT_NE(Database->OBJECT_LOCRegistryItemNeeded(QStringLiteral("ABC123"), 6), nullptr);
    // Object 1 was removed from the registry but not from the table. Finding it after a request
    // for object 6 proves that the whole project was loaded again, not just one row.
    EXPECT_NE(registry.FindObjectLOCRegistryItem(QStringLiteral("{G1}"), QStringLiteral("ABC123"), 1), nullptr);
}

TEST_P(DatabaseObjectsTest, ARegisterRowIsReadWholeByObjectOrByInventoryId) {
    CreateSystemTable("LOC_", "LOCREG");
    Insert("LOC_LOCREG",
           "PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM, XCOORD, YCOORD, ZCOORDB, ZCOORDE, SHORTNAME, LONGNAME, PHYSFILE, "
           "EPSG, ProjectGUID",
           QStringLiteral("'ABC123', 7, 'BORE', 'ABC1230007BOR000', 1, 3500123.5, 5700321.25, 12.5, -30, 'B 7', "
                          "'Bore 7 at the bridge', '20240131', 31467, '{G1}'"));
    // The empty id makes the first round read by object number 7. The second round passes number
    // 0, so only the inventory id can lead to the row.
    for (const QString& invid : {QString(), QStringLiteral("ABC1230007BOR000")}) {
        SCOPED_TRACE(invid.toStdString());
        TObjectLOCRegistry row;
        // A value left from earlier use must be overwritten by the read.
        row.SHORTNAME = QStringLiteral("stale");
        Database->OBJECT_ReadLOCREG(QStringLiteral("ABC123"), invid.isEmpty() ? 7 : 0, row, invid);
        EXPECT_EQ(row.PRJ_ID, QStringLiteral("ABC123"));
        EXPECT_EQ(row.LOCID, 7);
        EXPECT_EQ(row.LOCTYPE, QStringLiteral("BORE"));
        EXPECT_EQ(row.INVID, QStringLiteral("ABC1230007BOR000"));
        EXPECT_EQ(row.OPT_PARAM, 1);
        EXPECT_DOUBLE_EQ(row.XCOORD, 3500123.5);
        EXPECT_DOUBLE_EQ(row.YCOORD, 5700321.25);
        EXPECT_DOUBLE_EQ(row.ZCOORDB, 12.5);
        EXPECT_DOUBLE_EQ(row.ZCOORDE, -30);
        EXPECT_TRUE(row.HasCoordinates());
        EXPECT_EQ(row.SHORTNAME, QStringLiteral("B 7"));
        EXPECT_EQ(row.LONGNAME, QStringLiteral("Bore 7 at the bridge"));
        EXPECT_EQ(row.CREADATE, QStringLiteral("20240131"));
        EXPECT_EQ(row.EPSG, 31467);
        EXPECT_EQ(row.ProjectGUID, QStringLiteral("{G1}"));
    }
    TObjectLOCRegistry row;
    // Neither key fits the stored row, which is object 7 with the id ending in BOR000. The error
    // text carries the object number that was passed, 8.
    const auto missing = QuarvoErrorOf(
        [&] { Database->OBJECT_ReadLOCREG(QStringLiteral("ABC123"), 8, row, QStringLiteral("ABC1230007BOR001")); });
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->Message, GetTextFmt(2025, {8}));
}

TEST_P(DatabaseObjectsTest, DetailsCachesWithoutTheirTableStayUninitialisedUntilItExists) {
    // Preparing without the tables is no error; the caches merely stay uninitialised, and a later
    // call tries again.
    Database->INFO_PrepareObjectDetails();
    EXPECT_FALSE(Database->ObjectDetailsMeasurements()->Initialized());
    EXPECT_FALSE(Database->ObjectDetailsDocuments()->Initialized());

    CreateSystemTable("MES_", "MESREG");
    Insert("MES_MESREG", "SMPID, INVID", QStringLiteral("1, 'ABC1230007BOR000'"));
    Insert("MES_MESREG", "SMPID, INVID", QStringLiteral("2, 'ABD9990002FIL001'"));
    Insert("MES_MESREG", "SMPID, INVID", QStringLiteral("3, 'ZZZ1230002FIL001'"));
    Database->INFO_PrepareObjectDetails();
    const TQClass_ObjectDetails& measurements = *Database->ObjectDetailsMeasurements();
    EXPECT_TRUE(measurements.Initialized());
    EXPECT_FALSE(Database->ObjectDetailsDocuments()->Initialized());
    EXPECT_TRUE(measurements.HasObjectINVID(QStringLiteral("ABC123"), 7));
    EXPECT_TRUE(measurements.HasINVID(QStringLiteral("ABD9990002FIL001")));
    // Object 2 of ABD999 is known only through a FIL id, so its id is in the cache but the object
    // has no entry of its own, unlike object 7 with its BOR id.
    EXPECT_FALSE(measurements.HasObjectINVID(QStringLiteral("ABD999"), 2));
    // ZZZ123 has no project GUID, so its row is left out altogether although it is in the table.
    EXPECT_FALSE(measurements.HasObject(QStringLiteral("ZZZ123"), 2));
}

TEST_P(DatabaseObjectsTest, InventoryIdsOfAnObjectWithMeasurementsOrDocuments) {
    for (const char* table : {"LOCREG", "FILREG", "PRBREG"}) CreateSystemTable("LOC_", table);
    CreateSystemTable("MES_", "MESREG");
    CreateSystemTable("ADC_", "ADCLINK");
    InsertObject(QStringLiteral("ABC123"), 7, QStringLiteral("ABC1230007BOR000"), QStringLiteral("{G1}"));
    InsertObject(QStringLiteral("ABC123"), 8, QStringLiteral("ABC1230008BOR000"), QStringLiteral("{G1}"));
    Insert("LOC_FILREG", "PRJ_ID, LOCID, RECID, INVID", QStringLiteral("'ABC123', 7, 1, 'ABC1230007FIL001'"));
    Insert("LOC_FILREG", "PRJ_ID, LOCID, RECID, INVID", QStringLiteral("'ABC123', 7, 2, 'ABC1230007FIL002'"));
    Insert("LOC_PRBREG", "PRJ_ID, LOCID, RECID, INVID", QStringLiteral("'ABC123', 7, 1, 'ABC1230007PRB001'"));
    int id = 0;
    // Four of the five rows belong to object 7, and FIL001 occurs twice, which leaves three
    // different ids. The row of object 8 must not be counted.
    for (const char* invid : {"ABC1230007BOR000", "ABC1230007FIL001", "ABC1230007FIL001", "ABC1230007PRB001",
                              "ABC1230008BOR000"})
        Insert("MES_MESREG", "SMPID, INVID", QStringLiteral("%1, '%2'").arg(++id).arg(QLatin1String(invid)));
    Insert("ADC_ADCLINK", "ADC_ID, PRJ_ID, INVID", QStringLiteral("1, 'ABC123', 'ABC1230007FIL002'"));
    Insert("ADC_ADCLINK", "ADC_ID, PRJ_ID, INVID", QStringLiteral("2, 'ABC123', 'ABC1230008BOR000'"));

    TStringList list;
    // The list must be emptied before it is filled, or this entry would turn up among the results.
    list.Add(QStringLiteral("stale"));
    EXPECT_EQ(Database->INFO_ObjectDetailsINVIDs(QStringLiteral("ABC123"), 7, list), 3);
    EXPECT_EQ(Values(list), QStringList({QStringLiteral("ABC1230007BOR000"), QStringLiteral("ABC1230007FIL001"),
                                         QStringLiteral("ABC1230007PRB001")}));
    // A project id with a wildcard character matches only itself.
    EXPECT_EQ(Database->INFO_ObjectDetailsINVIDs(QStringLiteral("ABC12_"), 7, list), 0);
    // Two FIL ids are registered for object 7, but only FIL001 has a measurement row; FIL002 has
    // just a document link.
    EXPECT_EQ(Database->INFO_ObjectDetailsINVIDs_Kolven(QStringLiteral("ABC123"), 7, list, QStringLiteral("FIL")), 1);
    EXPECT_EQ(Values(list), QStringList({QStringLiteral("ABC1230007FIL001")}));
    // In an SQL LIKE pattern "_" stands for any single character, so ABC12_ taken as a pattern
    // would find the ids of ABC123.
    EXPECT_EQ(Database->INFO_ObjectDetailsINVIDs_Kolven(QStringLiteral("ABC12_"), 7, list, QStringLiteral("FIL")), 0);
    EXPECT_EQ(Database->INFO_ObjectDetailsADCIDs(QStringLiteral("ABC123"), 7, list), 1);
    EXPECT_EQ(Values(list), QStringList({QStringLiteral("ABC1230007FIL002")}));

    // A refresh takes the object's ids anew, only with details in the object manager and a measurement data type.
    TQClass_ObjectDetails& measurements = *Database->ObjectDetailsMeasurements();
    // This id has no row in the table, so it serves as a marker: while it is still in the cache,
    // no refresh has taken place.
    measurements.AddINVID(QStringLiteral("ABC1230007XYZ009"));
    Database->INFO_RefreshObjectMeasurementDetails(QStringLiteral("ABC123"), 7);
    EXPECT_TRUE(measurements.HasINVID(QStringLiteral("ABC1230007XYZ009")));
    // With a data type present, only the user setting decides whether the next calls refresh.
    Database->MeasurementDescription()
        ->DataTypes()
        ->AddClassToCollection<TQClass_MeasurementDataType>()
        ->SetDescriptor(QStringLiteral("G01"));
    // The name is written in lower case although the database is called MYDB, so the setting must
    // be found without regard to case.
    UserRegWriteInteger(QStringLiteral("Database"), QStringLiteral("mydb"), QStringLiteral("DetailsInObjectManager"), 0);
    EXPECT_FALSE(Database->INFO_DetailsInObjectManager());
    Database->INFO_RefreshObjectMeasurementDetails(QStringLiteral("ABC123"), 7);
    EXPECT_TRUE(measurements.HasINVID(QStringLiteral("ABC1230007XYZ009")));
    UserRegWriteInteger(QStringLiteral("Database"), QStringLiteral("MYDB"), QStringLiteral("DetailsInObjectManager"), 1);
    Database->INFO_RefreshObjectMeasurementDetails(QStringLiteral("ABC123"), 7);
    // The marker disappears because the refresh replaces the object's ids with those read from the
    // table.
    EXPECT_FALSE(measurements.HasINVID(QStringLiteral("ABC1230007XYZ009")));
    EXPECT_TRUE(measurements.HasINVID(QStringLiteral("ABC1230007PRB001")));
    EXPECT_TRUE(measurements.HasObjectINVID(QStringLiteral("ABC123"), 7));
}

QUARVO_INSTANTIATE_DATABASES(DatabaseObjectsTest);

// No connection is opened here: the setting depends only on the database name and the user's
// registry, and it counts as on when no value is stored.
TEST(DatabaseObjectsSettings, DetailsInObjectManagerUnlessTheUserSwitchedThemOff) {
    auto database = CreateRoot<TQClass_Database>();
    database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
    EXPECT_TRUE(database->INFO_DetailsInObjectManager());
    // A text that cannot be read as a number leaves the default in force, whereas a stored 0
    // switches the details off.
    UserRegWriteString(QStringLiteral("Database"), QStringLiteral("MYDB"), QStringLiteral("DetailsInObjectManager"),
                       QStringLiteral("no number"));
    EXPECT_TRUE(database->INFO_DetailsInObjectManager());
}

} // namespace
