// New site objects, and the deletion of objects and projects, on each database system: numbers, registry and
// geometry rows of new objects, a full project id, every row of a deleted object or project gone (groups included),
// and refusals and failures that leave every row as it was.
#include "objects/persistence/TQClass_DBData_Object.h"

#include "DatabaseObjectTestSupport.h"
#include "MeasurementTestSupport.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_DatabaseSettingsDocuments.h"
#include "config/TQClass_ProjectParams.h"
#include "core/TQClass_StringList.h"
#include "core/TQuarvoStream.h"
#include "database/QDO_SQLText.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_ObjectDetails.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "objects/SiteObjectFixture.h"
#include "objects/measurements/MeasurementRecordLayout.h"
#include "platform/DateTime.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "support/GlobalDefinitions.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Several statements below spell these ids out as 'P00001' and 'P00002', and the expected
// identifiers contain them, so a change here has to be made there too.
const QString Project = QStringLiteral("P00001");
const QString Other = QStringLiteral("P00002");
const QString BoreType = QLatin1String(SiteObjectFixture::ObjectType);
const QString KernelType = QStringLiteral("Q1GRANLY");
const QString LinkedType = QStringLiteral("TESTLINK");

// The object's rows of every table the deletions must clear.
const char* const ObjectTables[] = {"LOC_LOCREG",   "LOC_GENMAIN",  "LOC_LAYERS",   "LOC_SAMPLES", "LOC_PRBREG",
                                    "LOC_GEOMETRY", "LOC_GWLEVELS", "HIS_GWLEVELS", "MES_MESREG"};

// A copy of the project list's parameters of the project.
std::unique_ptr<TQClass_ProjectParams> ListedParams(const TQClass_Database& ADatabase, const QString& AProjectID) {
    // PROJECT_Delete takes the project out of the list, so the tests hand it this copy and not the
    // list's own entry. The project must be listed, because the result of the lookup is used
    // unchecked.
    auto params = CreateRoot<TQClass_ProjectParams>();
    params->AssignClass(ADatabase.ProjectList()->FindProjectParams(AProjectID));
    return params;
}

// Two projects in a database with the fixture's object types plus a kernel result type and a
// linked type. Database and Service do the work under test through a connection of their own,
// while Db, the base class's connection, is used to prepare rows and to read the results back.
// What a test finds in the tables is therefore not taken from the caches of Database.
class ObjectCreateDeleteTest : public SystemStructuresDatabaseTest {
protected:
    void SetUp() override {
        SystemStructuresDatabaseTest::SetUp();
        if (SetUpStopped()) return;
        SiteObjectFixture fixture;
        // Both types join the fixture's definitions before these become global and before Database
        // is created. A type added later has to be entered in the global definitions and in those
        // of Database, as the test with TESTCOPY does.
        AddKernelResultType(fixture.Definitions());
        AddLinkedType(fixture.Definitions());
        SetGlobalObjectTypeDefinitions(fixture.Definitions());
        Database = CreateRoot<TQClass_Database>();
        Database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
        OpenSecondConnection(Database->Connection(), SecondConnectionString());
        // A fixed time, so that dates written through this database object do not depend on when
        // the test runs.
        Database->Clock = [] { return EncodeDateTime(2026, 12, 18, 10, 0, 0, 0); };
        Database->STRUCTURE_PrepareDatabase();
        for (const QString& id : {Project, Other}) {
            auto params = CreateRoot<TQClass_ProjectParams>();
            QString error;
            // A failed ASSERT returns from this function only. The SetUp of a derived fixture runs
            // on after it and has to ask HasFatalFailure before it uses Database.
            ASSERT_TRUE(Database->PRJMAN_PrepareProjectParams(*params, id, QStringLiteral("Harbour ") + id,
                                                              QStringLiteral("Ann"), {}, {}, {}, {}, {}, {}, {}, {},
                                                              error))
                << error.toStdString();
            Database->PROJECT_Create(*params);
        }
        // Global state that a preceding test may have left. Cleared here so that a test which
        // reads it sees the type of its own OBJECT_New.
        LastCreatedObjectType.clear();
    }
    void TearDown() override {
        LastCreatedObjectType.clear();
        // Database and its connection go first, then the schema of the second database, which is
        // dropped through Db and therefore before the base class's TearDown. IF EXISTS is needed
        // because many tests make no second database. The second database objects are locals of
        // the tests and already gone by now.
        Database.reset();
        if (Postgres() && Db->IsOpen())
            Db->QDO_ExecDirect(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(OtherSchema()));
        if (MySQL() && Db->IsOpen()) Db->QDO_ExecDirect(QStringLiteral("DROP DATABASE IF EXISTS ") + OtherSchema());
        SystemStructuresDatabaseTest::TearDown();
    }

    // A second database of the same system (another file on SQLite and Firebird, the schema OtherSchema() on
    // PostgreSQL, the database of that name on MariaDB) with its system tables; with AProjectID a project of that id.
    std::unique_ptr<TQClass_Database> SecondDatabase(const QString& AProjectID = QString()) {
        // The caller owns the result. Without AProjectID the database has its system tables but no
        // project, which is what PROJECT_CopyToSendData needs, as it creates the project there
        // itself.
        const QString connection = OtherDatabaseConnectionString();
        auto second = CreateRoot<TQClass_Database>();
        second->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("OTHER"));
        second->Connection().SetShowQDOCursor(false);
        second->Connection().QDO_Open(connection, true);
        // On these two servers the second database is told apart by its schema. It has to be set
        // after the connection is open and before STRUCTURE_PrepareDatabase, or the system tables
        // would be looked for and made in another place.
        if (Postgres() || MySQL()) second->Connection().DatabaseSettings().SetSchema(OtherSchema());
        second->Clock = [] { return EncodeDateTime(2026, 12, 18, 10, 0, 0, 0); };
        second->STRUCTURE_PrepareDatabase();
        if (!AProjectID.isEmpty()) {
            auto params = CreateRoot<TQClass_ProjectParams>();
            QString error;
            // EXPECT and not ASSERT, because an ASSERT can stand only in a function that returns
            // void.
            EXPECT_TRUE(second->PRJMAN_PrepareProjectParams(*params, AProjectID, QStringLiteral("Quay"),
                                                            QStringLiteral("Ann"), {}, {}, {}, {}, {}, {}, {}, {},
                                                            error))
                << error.toStdString();
            second->PROJECT_Create(*params);
        }
        return second;
    }
    // The first column of a statement on the table of the database, "SELECT " + AWhat + " FROM " + table + AWhere.
    static QString Scalar(TQClass_Database& ADatabase, const QString& AWhat, const QString& ATable,
                          const QString& AWhere) {
        // The schema and prefix come from the given database's own connection, so the same call
        // reads the first or the second database. Db with Table and Column knows only the first.
        TQDOBASDatabase& c = ADatabase.Connection();
        return c
            .QDO_FDC_ExecuteScalar(QStringLiteral("SELECT ") + AWhat + QStringLiteral(" FROM ") +
                                   c.QDO_GetSchemaTabName(c.QDO_GetPrefixTabName(ATable)) + AWhere)
            .toString();
    }

    // A result type of the calculation kernel: general data only, OBJECTOPT 2 marking a result.
    static void AddKernelResultType(TQClass_ObjectTypeDefinitions& ADefinitions) {
        auto* type = ADefinitions.ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
        type->SetDescriptor(KernelType);
        type->SetOptions(1u << 2);
        TQClass_TableStructure* structure = ADefinitions.AddCoreTableStructure(QStringLiteral("KRNMAIN"));
        structure->GetDescription()->SetTab_Type(1);
        structure->GetDescription()->SetTab_Opt(OptMain);
        structure->GetDescription()->SetTab_InvestigationType(QStringLiteral("KRN"));
        // The leading fields are taken over from the library's LOCHEAD structure, so the table
        // gets the same head as the other general-data tables. LONGNAME and OBJECTOPT are added
        // behind them because the tests set them.
        structure->GetFieldDefs()->AddCollectionClassItems(
            GetSystemStructure(QStringLiteral("LOCHEAD"))->GetFieldDefs());
        DefinitionsBuilder::Field(structure, QStringLiteral("LONGNAME"), "C", 60, 0);
        DefinitionsBuilder::Field(structure, QStringLiteral("OBJECTOPT"), "N", 4, 0);
        type->AddCoreTableDescriptor(QStringLiteral("KRNMAIN"));
        // Called last, when the type has its table and the table its fields.
        ADefinitions.AddRuntimeObjectTypeVars();
    }
    // A measuring point: general data (investigation type MST) and a link table (type 12).
    static void AddLinkedType(TQClass_ObjectTypeDefinitions& ADefinitions) {
        auto* type = ADefinitions.ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
        type->SetDescriptor(LinkedType);
        TQClass_TableStructure* main = ADefinitions.AddCoreTableStructure(QStringLiteral("MSTMAIN"));
        main->GetDescription()->SetTab_Type(1);
        main->GetDescription()->SetTab_Opt(OptMain);
        main->GetDescription()->SetTab_InvestigationType(QStringLiteral("MST"));
        main->GetFieldDefs()->AddCollectionClassItems(GetSystemStructure(QStringLiteral("LOCHEAD"))->GetFieldDefs());
        DefinitionsBuilder::Field(main, QStringLiteral("LONGNAME"), "C", 60, 0);
        type->AddCoreTableDescriptor(QStringLiteral("MSTMAIN"));
        TQClass_TableStructure* links = ADefinitions.AddCoreTableStructure(QStringLiteral("MSTLINKS"));
        links->GetDescription()->SetTab_Type(12);
        // The link table takes its fields from the library's LNKREG structure. The linked-object
        // test reads INVID, LNKINVID and LNKINVIDT from it.
        links->GetFieldDefs()->AddCollectionClassItems(GetSystemStructure(QStringLiteral("LNKREG"))->GetFieldDefs());
        type->AddCoreTableDescriptor(QStringLiteral("MSTLINKS"));
        ADefinitions.AddRuntimeObjectTypeVars();
    }
    // A new object of the kernel's result type named ALongName; with AResult marked as a result.
    int NewKernelObject(const QString& AProjectID, const QString& ALongName, bool AResult) {
        // OBJECT_New takes the project id by reference and replaces it when the id has no number
        // left, so it gets a copy, and the object is loaded under the id that comes back.
        QString projectID = AProjectID;
        const int number = Service->OBJECT_New(*Database, KernelType, projectID);
        auto object = Load(projectID, number);
        object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), ALongName, true);
        // "2" marks a kernel result and "1" does not. The mark is what the project copy has to go
        // by when it leaves the object out.
        object->GENDATA_SetFieldContent(QStringLiteral("OBJECTOPT"),
                                        AResult ? QStringLiteral("2") : QStringLiteral("1"), true);
        Service->OBJECT_SaveData(*Database, *object, {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
        return number;
    }
    // A new object through OBJECT_New, loaded, with layers, a sample, a water level (history) and a measurement
    // register row, saved.
    int NewFilledObject(const QString& AProjectID) {
        // As in NewKernelObject the id may be replaced. Only the number is returned, so a test
        // that fills up a project id first has to find the further id in the project's PrjIDs.
        QString projectID = AProjectID;
        const int number = Service->OBJECT_New(*Database, BoreType, projectID);
        auto object = Load(projectID, number);
        TQClass_Table* layers = object->TABLES_TableNeeded(QStringLiteral("LAYERS"));
        // Two layers per object. The number 2 is what the tests expect as the record count of
        // LAYERS wherever they check that an object is whole.
        for (int i = 1; i <= 2; ++i) {
            TQClass_Record* layer = layers->TableData()->AppendRecord(i, true);
            layer->SetValue(QStringLiteral("LAYERID"), QString::number(i));
            layer->SetValue(QStringLiteral("DEPTHTO"), QString::number(i));
        }
        TQClass_Table* samples = object->TABLES_TableNeeded(QStringLiteral("SAMPLES"));
        // The sample's identifier is drawn before its record is appended. For the first sample of
        // object 1 in P00001 it is "P000010001PRB001", and the measurement register row below uses
        // it again.
        const QString sample = object->TABLES_GetNewInvID(samples);
        TQClass_Record* record = samples->TableData()->AppendRecord(1, true);
        record->SetValue(QStringLiteral("INVID"), sample);
        record->SetValue(QStringLiteral("INVNAME"), QStringLiteral("S1"));
        object->TABLES_TableNeeded(QStringLiteral("GWLEVELS"))
            ->TableData()
            ->AppendRecord(1, true)
            ->SetValue(QStringLiteral("GWDEPTH"), QStringLiteral("3"));
        // slo_History makes the save write the water level into HIS_GWLEVELS as well, so that the
        // deletions also have a history row to clear.
        Service->OBJECT_SaveData(*Database, *object,
                                 {TPJO_SaveLOCOption::slo_CalcUpdateFlags, TPJO_SaveLOCOption::slo_History});
        // This row is written straight into the table and not by the service, so an added object
        // does not get one from its source. Tests that compare a source with its copy leave
        // MES_MESREG out for that reason.
        Db->QDO_ExecuteBound(QDO_SQLText(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_MES_MESREG")) +
                                             QStringLiteral(" (INVID) VALUES (:W0)"),
                                         {sample}));
        return number;
    }
    // The object's long name and, when given, its GUID changed and saved; the object as saved.
    std::unique_ptr<TQClass_QuarvoObject> Rename(const QString& AProjectID, int AObjectID, const QString& ALongName,
                                                 const QString& AGUID = QString()) {
        // The object is loaded anew and returned as saved, so a caller can go on changing it, for
        // example to store it as the project's defaults. An empty AGUID leaves the stored GUID
        // alone.
        auto object = Load(AProjectID, AObjectID);
        object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), ALongName, true);
        if (!AGUID.isEmpty()) object->GENDATA_SetFieldContent(QStringLiteral("QUARVOGUID"), AGUID, true);
        Service->OBJECT_SaveData(*Database, *object, {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
        return object;
    }
    // The object refers to Database as its parent database, so it must not outlive it.
    std::unique_ptr<TQClass_QuarvoObject> Load(const QString& AProjectID, int AObjectID) {
        auto object = TQClass_QuarvoObject::Database_Create(Database.get());
        Service->OBJECT_LoadData(*Database, *object, AProjectID, AObjectID);
        return object;
    }
    // The number of rows of the object (AObjectID -1: of the project) per table of ObjectTables, "table=n".
    QStringList RowCounts(const QString& AProjectID, int AObjectID, const char* ASkip = "") {
        QStringList counts;
        // The counts come in the order of ObjectTables, so two lists can be compared directly as
        // long as both were made with the same ASkip. The empty default matches no table and skips
        // nothing.
        for (const char* table : ObjectTables) {
            if (QLatin1String(table) == QLatin1String(ASkip)) continue;
            QString sql =
                QStringLiteral("SELECT COUNT(*) FROM ") + Table(QStringLiteral("QUARVO_") + QLatin1String(table));
            // These two tables are searched by the start of INVID. Object 1 of P00001 gives LIKE
            // 'P000010001%', and the whole project, with AObjectID -1, gives LIKE 'P00001%'. The
            // other tables are searched by PRJ_ID and, for a single object, LOCID.
            if (QLatin1String(table) == QLatin1String("MES_MESREG") ||
                QLatin1String(table) == QLatin1String("LOC_PRBREG"))
                sql += QStringLiteral(" WHERE INVID LIKE '") + AProjectID +
                       (AObjectID < 0 ? QString() : QStringLiteral("%1").arg(AObjectID, 4, 10, QLatin1Char('0'))) +
                       QStringLiteral("%'");
            else
                sql += QStringLiteral(" WHERE PRJ_ID = '") + AProjectID + QLatin1Char('\'') +
                       (AObjectID < 0 ? QString() : QStringLiteral(" AND LOCID = %1").arg(AObjectID));
            counts << QLatin1String(table) + QLatin1Char('=') + Column(sql).value(0);
        }
        return counts;
    }
    static QStringList Zeros() {
        // The list that RowCounts gives, without ASkip, when nothing is left. It runs over the
        // same array and so has the same order.
        QStringList counts;
        for (const char* table : ObjectTables) counts << QLatin1String(table) + QStringLiteral("=0");
        return counts;
    }
    // A stored object group at the level holding the objects.
    void StoreGroup(const QString& ALevel, std::initializer_list<std::pair<QString, int>> AObjects) {
        // ALevel is a project id, or "DBDEF" for the groups of the whole database. The objects
        // need not exist: a test puts object 1 of a project without objects into a group and
        // expects it to stay there.
        auto items = CreateRoot<TQClass_PrjDefItems>();
        TQClass_PrjDefItem* item = Database->QUERY_AddQuery(
            TQQ_QueryExecuteType::qqqet_group, TQQ_QueryResultType::qqqrt_loc, QStringLiteral("Group"), ALevel, *items);
        for (const auto& [projectID, number] : AObjects)
            Database->QUERY_CheckAddGroupLocationObject(*item->Query(), projectID, number, QStringLiteral("B"));
        Database->QUERY_HandleData(TExeCmdAction::tecmd_update, ALevel, item, nullptr);
    }
    // The objects of the stored groups of the level, "project:number".
    QStringList GroupObjects(const QString& ALevel) {
        // Loaded into a new collection from the database, so the result shows what is stored and
        // not what an earlier caller still holds in memory.
        auto items = CreateRoot<TQClass_PrjDefItems>();
        Database->QUERY_LoadInfo(ALevel, {}, *items);
        QStringList objects;
        for (int i = 0; i < items->Count(); ++i) {
            const TQClass_QQResultObjects& result = *items->Item(i)->Query()->QueryResult()->Objects();
            for (int j = 0; j < result.Count(); ++j)
                objects << result.ResultObject(j)->PRJID() + QLatin1Char(':') +
                               QString::number(result.ResultObject(j)->LocationID());
        }
        return objects;
    }
    // Counts the executed command sets in the log. A test takes the count before and after a
    // refused call; an equal count shows that the call was refused before it ran a set.
    qsizetype ExecuteSets() const { return LogLinesStartingWith(QStringLiteral("EXECCMDSET:")); }
    // The tables of the INSERT statements of the log from AFrom on, without schema and prefix.
    QStringList InsertedTables(qsizetype AFrom) const {
        QStringList tables;
        const QStringList lines = LogLines();
        for (qsizetype i = AFrom; i < lines.size(); ++i)
            if (lines[i].startsWith(QLatin1String("INSERT INTO "))) {
                // From "INSERT INTO main.QUARVO_LOC_LOCREG (..." the third word is taken, then the
                // part after the last point, then the part behind the prefix: "LOC_LOCREG". The
                // prefix is searched without regard to case and the result raised to capitals, so
                // the spelling of the names on a server does not matter.
                const QString name = lines[i].section(QLatin1Char(' '), 2, 2).section(QLatin1Char('.'), -1);
                tables << name.mid(name.indexOf(QLatin1String("QUARVO_"), 0, Qt::CaseInsensitive) + 7).toUpper();
            }
        // A table with several inserts appears once, and sorting makes the result independent of
        // the order of the statements.
        tables.removeDuplicates();
        tables.sort();
        return tables;
    }
    // The registry rows of the objects 1 to 9998 under the id: the id has no number left.
    void FillProjectID(const QString& AProjectID) {
        // One transaction for the 9998 inserts, which would otherwise be committed one by one. The
        // rows stand in the registry only, so these objects have a number but no general data.
        // 9998 is the last number for an object because 9999 stands for the project's defaults.
        Db->QDO_BeginTransaction();
        for (int i = 1; i <= 9998; ++i)
            Db->QDO_ExecuteBound(QDO_SQLText(
                QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_LOC_LOCREG")) +
                    QStringLiteral(" (PRJ_ID, LOCID, LOCTYPE, INVID) VALUES (:W0, :W1, :W2, :W3)"),
                {AProjectID, i, BoreType,
                 AProjectID + QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')) + QStringLiteral("BRG000")}));
        Db->QDO_CommitTransaction();
    }
    void SetProjectOptions(const QString& AProjectID, quint32 AOptions) {
        // Changes the parameters in the list held by Database and writes nothing, so another
        // database object that reads the project list does not see the options. The setting lasts
        // until the test sets it back.
        Database->ProjectList()->FindProjectParams(AProjectID)->SetPrjOptions(AOptions);
    }
    // The project's defaults of the type stored as the object data editor stores them: read, changed, stored.
    void StoreDefaults(const QString& AProjectID, std::initializer_list<std::pair<const char*, QString>> AValues,
                       const QString& AObjectType = BoreType) {
        // The object type is prepared for the project before its defaults are loaded into the
        // empty object. The values then overwrite only the fields named in AValues, and the whole
        // set is stored.
        Database->OBJECT_PrepareLinkedObjectTypes(AObjectType, nullptr, AProjectID, {}, nullptr, nullptr);
        auto defaults = TQClass_QuarvoObject::Database_Create(Database.get());
        Service->LOCDEF_LoadDefaults(*Database, AProjectID, AObjectType, *defaults);
        for (const auto& [field, value] : AValues) defaults->GENDATA_SetFieldContent(QLatin1String(field), value, true);
        Service->LOCDEF_SetDefaults(*Database, AProjectID, *defaults, true);
    }
    // The stored value of the general-data field of the project's defaults (ALocID 9999) or of one of its objects;
    // empty for NULL.
    QString StoredValue(const char* AField, const QString& AProjectID, int ALocID) {
        // Defaults lie in DEF_GENMAIN and objects in LOC_GENMAIN, under the same key fields. The
        // blanks that a fixed-width column may add are trimmed. A missing row also gives an empty
        // text, so a test that must know that the row exists has to count it separately.
        const QString table =
            ALocID == 9999 ? QStringLiteral("QUARVO_DEF_GENMAIN") : QStringLiteral("QUARVO_LOC_GENMAIN");
        const QString value = Column(QStringLiteral("SELECT %1 FROM ").arg(QLatin1String(AField)) + Table(table) +
                                     QStringLiteral(" WHERE PRJ_ID = '%1' AND LOCID = %2").arg(AProjectID).arg(ALocID))
                                  .value(0)
                                  .trimmed();
        return value == QLatin1String("<NULL>") ? QString() : value;
    }
    // A new object of the type in the project, and the stored value of its general-data field AField.
    QString NewObjectsValue(const QString& AProjectID, const char* AField, const QString& AObjectType = BoreType) {
        // Each call creates one more object in the project. The value is read under the id that
        // OBJECT_New leaves in projectID. StoredValue reads LOC_GENMAIN, so AObjectType has to be
        // a type whose general data lie there.
        QString projectID = AProjectID;
        const int number = Service->OBJECT_New(*Database, AObjectType, projectID);
        return StoredValue(AField, projectID, number);
    }

    std::unique_ptr<TQClass_Database> Database;
    std::unique_ptr<TQClass_DBData_Object> Service = CreateRoot<TQClass_DBData_Object>();
};

TEST_P(ObjectCreateDeleteTest, NewObjectsAreNumberedFromOneWithTheirRegistryAndGeometryRows) {
    QString projectID = Project;
    EXPECT_EQ(Service->OBJECT_New(*Database, BoreType, projectID), 1);
    EXPECT_EQ(projectID, Project);
    // The global is set by OBJECT_New. SetUp cleared it, so the value comes from this call.
    EXPECT_EQ(LastCreatedObjectType, BoreType);
    auto first = Load(Project, 1);
    EXPECT_EQ(first->GENDATA_GetLongName(), GetText(2318));
    EXPECT_EQ(GetText(2318), "New object");
    // Six characters of project id, the number in four digits and the suffix of the type: P00001,
    // 0001 and BRG000.
    EXPECT_EQ(Column(QStringLiteral("SELECT INVID FROM ") + Table(QStringLiteral("QUARVO_LOC_LOCREG"))),
              QStringList({"P000010001BRG000"}));
    EXPECT_EQ(Column(QStringLiteral("SELECT RECID FROM ") + Table(QStringLiteral("QUARVO_LOC_GEOMETRY")) +
                     QStringLiteral(" WHERE PRJ_ID = 'P00001' AND LOCID = 1")),
              QStringList({"1"}));
    EXPECT_EQ(Column(QStringLiteral("SELECT COUNT(*) FROM ") + Table(QStringLiteral("QUARVO_LOC_GENMAIN"))),
              QStringList({"1"}));

    // the type's default of LONGNAME; the other project starts at 1 again
    Database->ObjectTypeDefinitions()
        ->FindGeneralDataField(BoreType, QStringLiteral("LONGNAME"))
        ->SetField_Def(QStringLiteral("Borehole ?"));
    // The object is number 2 although the definitions were changed in between; the changed default
    // affects its name and not the numbering.
    EXPECT_EQ(Service->OBJECT_New(*Database, BoreType, projectID), 2);
    EXPECT_EQ(Load(Project, 2)->GENDATA_GetLongName(), "Borehole ?");
    QString other = Other;
    EXPECT_EQ(Service->OBJECT_NewToProject(*Database, BoreType, other), 1);

    // without the initial write: the registry row and the geometry row only
    const qsizetype from = LogLines().size();
    // The last argument turns the initial write off. The number 3 is taken all the same, because
    // the registry row is written.
    EXPECT_EQ(Service->OBJECT_New(*Database, BoreType, projectID, false, QString(), QString(), false), 3);
    EXPECT_EQ(InsertedTables(from), QStringList({"LOC_GEOMETRY", "LOC_LOCREG"}));
    EXPECT_EQ(Column(QStringLiteral("SELECT COUNT(*) FROM ") + Table(QStringLiteral("QUARVO_LOC_GENMAIN")) +
                     QStringLiteral(" WHERE LOCID = 3")),
              QStringList({"0"}));
}

TEST_P(ObjectCreateDeleteTest, ALinkedObjectsLinkIsReKeyedWhenAddedOrDroppedOnRequest) {
    QString projectID = Project;
    // The link is given as the identifier and name of the object linked to. No object 7 exists in
    // the project, and the link row is written nevertheless.
    const int number = Service->OBJECT_New(*Database, LinkedType, projectID, true, QStringLiteral("P000010007BRG000"),
                                           QStringLiteral("Bore 7"), true);
    // "INVID|LNKINVID|LNKINVIDT" of the object's link rows
    const auto links = [&](const QString& AProjectID, int AObjectID) {
        QStringList rows;
        // Reads the link table column by column and joins the columns to one line per row. The
        // common ORDER BY RECID makes the i-th value of each column belong to the same row.
        for (const char* field : {"INVID", "LNKINVID", "LNKINVIDT"}) {
            const QStringList values = Column(
                QStringLiteral("SELECT ") + QLatin1String(field) + QStringLiteral(" FROM ") +
                Table(QStringLiteral("QUARVO_LOC_MSTLINKS")) +
                QStringLiteral(" WHERE PRJ_ID = '%1' AND LOCID = %2 ORDER BY RECID").arg(AProjectID).arg(AObjectID));
            rows.resize(values.size());
            for (qsizetype i = 0; i < values.size(); ++i)
                rows[i] += (rows[i].isEmpty() ? QString() : QStringLiteral("|")) + values[i].trimmed();
        }
        return rows;
    };
    ASSERT_EQ(links(Project, number), QStringList({"P000010001MST000|P000010007BRG000|Bore 7"}));

    TStringList types;
    types.Add(LinkedType);
    const struct {
        const char* Case;
        TAddObjectOptions Options;
        // Both identifiers change their project part: P000010001MST000 becomes P000020001MST000,
        // and the link P000010007BRG000 becomes P000020007BRG000. The linked object keeps its
        // number 0007 and its name.
        QStringList Links;
    } cases[] = {{"re-keyed", {}, {"P000020001MST000|P000020007BRG000|Bore 7"}},
                 {"dropped", {TAddObjectOption::ObjectOption_RemoveLink}, {}}};
    int added = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        auto source = Load(Project, number);
        Service->OBJECT_Add(Database.get(), *Database, *source, Other, c.Options,
                            {TFormulaCalculationOption::trecfcopt_ObjectTable}, types);
        // The first case makes object 1 of the other project and the second case object 2, so the
        // counter gives the number to look at.
        EXPECT_EQ(links(Other, ++added), c.Links);
    }
    EXPECT_EQ(links(Project, number), QStringList({"P000010001MST000|P000010007BRG000|Bore 7"}));
}

TEST_P(ObjectCreateDeleteTest, AProjectThatTakesNoObjectsCreatesNothing) {
    SetProjectOptions(Project, PrjOpt_NoObjectInsert);
    const qsizetype sets = ExecuteSets();
    QString projectID = Project;
    // QuarvoErrorOf returns the error that the call raises, or nothing when it succeeds, hence the
    // ASSERT before the error is read.
    const std::optional<EQuarvoError> error =
        QuarvoErrorOf([&] { Service->OBJECT_New(*Database, BoreType, projectID); });
    ASSERT_TRUE(error);
    // The reason for the refusal comes first and the general line last.
    EXPECT_EQ(error->Errors().ToQStringList(), QStringList({GetText(2011), GetText(2013)}));
    EXPECT_EQ(ExecuteSets(), sets);
    EXPECT_TRUE(Column(QStringLiteral("SELECT INVID FROM ") + Table(QStringLiteral("QUARVO_LOC_LOCREG"))).isEmpty());
}

TEST_P(ObjectCreateDeleteTest, AFullProjectIDGivesANumberUnderANewProjectID) {
    if (!Sqlite()) GTEST_SKIP() << "9998 registry rows: the rule does not differ between servers";
    FillProjectID(Project);
    QString projectID = Project;
    // The numbers 1 to 9998 are taken, so the object starts a new id at 1, and the caller learns
    // that id through the changed argument.
    EXPECT_EQ(Service->OBJECT_New(*Database, BoreType, projectID), 1);
    EXPECT_NE(projectID, Project);
    EXPECT_EQ(projectID.size(), 6);
    // The new id is a further id of the same project and does not make a project of its own.
    EXPECT_TRUE(Database->PROJECT_Needed(Project)->PROJECT_HasPrjID(projectID));
    EXPECT_EQ(Load(projectID, 1)->GENDATA_GetLongName(), "New object");
    EXPECT_GE(Column(QStringLiteral("SELECT INFO_VAL FROM ") + Table(QStringLiteral("QUARVO_SYS_SYSINFO")) +
                     QStringLiteral(" WHERE INFO_TYPE = 1"))
                  .value(0)
                  .trimmed()
                  .toInt(),
              10);
}

TEST_P(ObjectCreateDeleteTest, ANewIDOfAFullProjectLeavesWithARolledBackUnitAndItsObjectsGoWithTheProject) {
    if (!Sqlite()) GTEST_SKIP() << "9998 registry rows: the rule does not differ between servers";
    const auto ids = [&](const QString& AProjectID) {
        QStringList listed;
        // The further ids are kept in two places, in the parameters of the project list and in
        // those of the opened project. Both are collected, the second with a prefix, so that an id
        // left behind in either shows up.
        const TQClass_StringList& further = *Database->ProjectList()->FindProjectParams(AProjectID)->PrjIDs();
        for (int i = 0; i < further.Count(); ++i) listed << further.GetString(i);
        const TQClass_StringList& opened = *Database->PROJECT_Needed(AProjectID)->ProjectParams()->PrjIDs();
        for (int i = 0; i < opened.Count(); ++i) listed << QStringLiteral("opened:") + opened.GetString(i);
        return listed;
    };
    // a new object of the full id is stored under a further id, which the project's deletion clears as well
    FillProjectID(Project);
    NewFilledObject(Project);
    QString projectID;
    const TQClass_StringList& further = *Database->ProjectList()->FindProjectParams(Project)->PrjIDs();
    // The list contains the project's first id too. What is left after skipping that one is the id
    // made for the object.
    for (int i = 0; i < further.Count(); ++i)
        if (further.GetString(i) != Project) projectID = further.GetString(i);
    ASSERT_EQ(projectID.size(), 6);
    // Makes sure that there are rows to delete, since otherwise the zeros after the deletion would
    // prove nothing.
    ASSERT_NE(RowCounts(projectID, -1), Zeros());
    Service->PROJECT_Delete(*Database, *ListedParams(*Database, Project));
    EXPECT_EQ(RowCounts(projectID, -1), Zeros());
    EXPECT_EQ(RowCounts(Project, -1), Zeros());

    // the last statement of the unit (the geometry row) fails: the id it generated leaves both lists again
    FillProjectID(Other);
    const QStringList before = ids(Other);
    // Dropped only at this point because RowCounts above reads LOC_GEOMETRY. The registry row and
    // the new id come before the geometry row, so the failure strikes when both have been made.
    Db->QDO_ExecuteBound(QDO_SQLText(QStringLiteral("DROP TABLE ") + Table(QStringLiteral("QUARVO_LOC_GEOMETRY")), {}));
    QString other = Other;
    EXPECT_TRUE(QuarvoErrorOf([&] { Service->OBJECT_New(*Database, BoreType, other); }));
    // The comparison covers both lists, so an id that stays in memory without rows in the database
    // is found.
    EXPECT_EQ(ids(Other), before);
}

TEST_P(ObjectCreateDeleteTest, AUnitItsCallerRollsBackLeavesTheCachesAsTheDatabase) {
    const int kept = NewFilledObject(Project);
    // Fills the cache of object details. Without this step there would be no cached entry for the
    // deletion to remove and for the rollback to restore.
    Database->INFO_PrepareObjectDetails();
    const TQClass_ObjectDetails& details = *Database->ObjectDetailsMeasurements();
    ASSERT_TRUE(details.HasObject(Project, kept));
    // Reads the kept object into the registry cache, the second cache that has to follow the
    // rollback.
    ASSERT_NE(Database->OBJECT_LOCRegistryItemNeeded(Project, kept), nullptr);
    const QString guid = Database->GetProjectGUID(Project);
    const QStringList rows = RowCounts(Project, -1);

    // inside the caller's transaction: a new object, read back from the registry, and a deletion
    TQDOBASDatabase& connection = Database->Connection();
    // The transaction is opened on the connection of Database itself, so OBJECT_New and
    // OBJECT_Delete run inside it and their work stays open until the caller ends it.
    connection.QDO_BeginTransaction();
    QString projectID = Project;
    const int created = Service->OBJECT_New(*Database, BoreType, projectID);
    // Brings the uncommitted object into the registry cache. This is the entry that must be gone
    // once the transaction has been rolled back.
    ASSERT_NE(Database->OBJECT_LOCRegistryItemNeeded(Project, created), nullptr);
    Service->OBJECT_Delete(*Database, Project, kept, {});
    ASSERT_FALSE(details.HasObject(Project, kept));
    // the last statement fails, and the caller rolls back
    EXPECT_TRUE(QuarvoErrorOf([&] {
        // A table that does not exist makes the statement fail on each of the systems. On
        // PostgreSQL the transaction accepts nothing but its end after such an error, so the
        // caller has to roll back.
        connection.QDO_ExecuteBound(QDO_SQLText(
            QStringLiteral("INSERT INTO ") + connection.QDO_GetSchemaTabName(QStringLiteral("QUARVO_NOSUCHTABLE")) +
                QStringLiteral(" (INVID) VALUES (:W0)"),
            {QStringLiteral("X")}));
    }));
    connection.QDO_RollbackTransaction();

    // the cache and the database agree: the new object is in neither, the deleted one in both
    EXPECT_EQ(RowCounts(Project, -1), rows);
    // The Find call gives null when the object is not cached. The Needed call below raises error
    // 2025 when there is no such object, so the two together show that neither the cache nor the
    // registry has it.
    EXPECT_EQ(Database->ObjectRegistry()->FindObjectLOCRegistryItem(guid, Project, created), nullptr);
    const std::optional<EQuarvoError> missing =
        QuarvoErrorOf([&] { Database->OBJECT_LOCRegistryItemNeeded(Project, created); });
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->QDError(), 2025);
    const TObjectLOCRegistryItem* item = Database->OBJECT_LOCRegistryItemNeeded(Project, kept);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ObjectType(), BoreType);
    EXPECT_TRUE(details.HasObject(Project, kept));

    // a project deleted inside the caller's transaction is listed again with the rollback, as its rows are
    connection.QDO_BeginTransaction();
    Service->PROJECT_Delete(*Database, *ListedParams(*Database, Project));
    // The project leaves the list before the transaction ends, so the rollback has to bring the
    // entry back and not only the rows.
    ASSERT_EQ(Database->ProjectList()->FindProjectParams(Project), nullptr);
    connection.QDO_RollbackTransaction();
    EXPECT_EQ(RowCounts(Project, -1), rows);
    ASSERT_NE(Database->ProjectList()->FindProjectParams(Project), nullptr);
    // The same GUID shows that the project listed again is the old one and was not made anew.
    EXPECT_EQ(Database->GetProjectGUID(Project), guid);
}

TEST_P(ObjectCreateDeleteTest, TablesNeededInsideACallersTransactionLeaveNoRowOfItsRollbackBehind) {
    NewFilledObject(Project);
    const QStringList rows = RowCounts(Project, -1);
    TQDOBASDatabase& connection = Database->Connection();
    connection.QDO_BeginTransaction();
    QString projectID = Project;
    // Writes rows before the type without tables is used. If making those tables ended the
    // transaction halfway, this object would survive the rollback and show up in the counts.
    Service->OBJECT_New(*Database, BoreType, projectID);
    // the kernel's type has no tables yet: MariaDB would commit the transaction with their DDL, so there the
    // object is refused before any statement; where DDL is transactional its tables come and go with the rollback
    const std::optional<EQuarvoError> error =
        QuarvoErrorOf([&] { Service->OBJECT_New(*Database, KernelType, projectID); });
    if (MySQL()) {
        ASSERT_TRUE(error);
        EXPECT_TRUE(error->Errors().ToQStringList().contains(QStringLiteral("IERR:QDODDLINTRANSACTION")));
    }
    connection.QDO_RollbackTransaction();
    EXPECT_EQ(RowCounts(Project, -1), rows);

    // after the rollback the type's tables are made as for any first object
    EXPECT_EQ(NewKernelObject(Project, QStringLiteral("Result"), true), 2);
}

TEST_P(ObjectCreateDeleteTest, ADeletedObjectLeavesNoRowAndNoGroup) {
    const int deleted = NewFilledObject(Project);
    const int kept = NewFilledObject(Project);
    // One group lies at the project's level and one at the level of the whole database, since a
    // deletion has to take the object out of both.
    StoreGroup(Project, {{Project, deleted}, {Project, kept}});
    StoreGroup(QStringLiteral("DBDEF"), {{Project, deleted}, {Other, 1}});
    ASSERT_NE(RowCounts(Project, deleted), Zeros());
    const QStringList keptRows = RowCounts(Project, kept);
    const QString guid = Database->GetProjectGUID(Project);
    // The object has to be in the registry cache beforehand, or the same lookup after the deletion
    // would be null without any work done.
    ASSERT_NE(Database->ObjectRegistry()->FindObjectLOCRegistryItem(guid, Project, deleted), nullptr);

    // The option asks for the object to be taken out of the groups. The other members stay, as the
    // two group checks below show.
    Service->OBJECT_Delete(*Database, Project, deleted, {TPJ_DeleteObjectOption::doopt_CheckRemoveObjectFromGroups});
    EXPECT_EQ(RowCounts(Project, deleted), Zeros());
    EXPECT_EQ(RowCounts(Project, kept), keptRows);
    EXPECT_EQ(GroupObjects(Project), QStringList({QStringLiteral("P00001:%1").arg(kept)}));
    EXPECT_EQ(GroupObjects(QStringLiteral("DBDEF")), QStringList({"P00002:1"}));
    EXPECT_EQ(Database->ObjectRegistry()->FindObjectLOCRegistryItem(guid, Project, deleted), nullptr);
    EXPECT_FALSE(Database->LastSaveObjectFailed());
    // the kept object loads whole
    EXPECT_EQ(Load(Project, kept)->TABLES_FindTable(QStringLiteral("LAYERS"))->RecordCount(), 2);

    // without measurements the register rows stay
    const int third = NewFilledObject(Project);
    Service->OBJECT_Delete(*Database, Project, third, {TPJ_DeleteObjectOption::doopt_WithoutMeasurements});
    QStringList expected = Zeros();
    // Relies on MES_MESREG being the last entry of ObjectTables. With the measurements excluded,
    // the one register row that NewFilledObject wrote is the only row left.
    expected.last() = QStringLiteral("MES_MESREG=1");
    EXPECT_EQ(RowCounts(Project, third), expected);
}

TEST_P(ObjectCreateDeleteTest, ADeletionThatFailsOrIsRefusedLeavesEveryRow) {
    const int number = NewFilledObject(Project);
    const QStringList rows = RowCounts(Project, number);
    const QString guid = Database->GetProjectGUID(Project);

    // refused before any statement: a write-protected project, a project that deletes no objects, a read-only object
    for (quint32 options : {PrjOpt_IsReadOnly, PrjOpt_NoObjectDelete, 0u}) {
        SetProjectOptions(Project, options);
        // Loads the object into the registry cache of Database before the row is changed behind
        // its back. The refusal therefore has to be tested with a fresh database object, which
        // reads the changed row.
        if (options == 0) Database->OBJECT_LOCRegistryItemNeeded(Project, number);
        if (options == 0)
            Db->QDO_ExecuteBound(QDO_SQLText(QStringLiteral("UPDATE ") + Table(QStringLiteral("QUARVO_LOC_LOCREG")) +
                                                 QStringLiteral(" SET OPT_PARAM = 1"),
                                             {}));
        auto fresh = CreateRoot<TQClass_Database>();
        TQClass_Database& database = options == 0 ? *fresh : *Database;
        if (options == 0) {
            fresh->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
            OpenSecondConnection(fresh->Connection(), SecondConnectionString());
            // The system tables exist already, so they are only checked, and the project list is
            // read. Without the list the fresh database object would not know the project.
            fresh->STRUCTURE_CheckSystemTables(false);
            fresh->PRJMAN_ReadProjectList(*fresh->ProjectList(), true, true);
        }
        const qsizetype from = LogLines().size();
        const std::optional<EQuarvoError> error =
            QuarvoErrorOf([&] { Service->OBJECT_Delete(database, Project, number, {}); });
        ASSERT_TRUE(error) << options;
        // The three refusals carry the same error number; the options in the message tell the
        // passes apart.
        EXPECT_EQ(error->QDError(), 2618) << options;
        // The log is read from the position before the call, so deletions from earlier steps do
        // not count.
        for (qsizetype i = from; i < LogLines().size(); ++i)
            EXPECT_FALSE(LogLines()[i].startsWith(QLatin1String("DELETE"))) << LogLines()[i].toStdString();
        EXPECT_EQ(RowCounts(Project, number), rows) << options;
    }
    // The mark is taken back so that the next deletion gets past the refusals and fails at the
    // missing table.
    Db->QDO_ExecuteBound(QDO_SQLText(QStringLiteral("UPDATE ") + Table(QStringLiteral("QUARVO_LOC_LOCREG")) +
                                         QStringLiteral(" SET OPT_PARAM = 0"),
                                     {}));

    // the second command set fails: nothing is deleted, the registry cache keeps the object
    const QStringList others = RowCounts(Project, number, "LOC_PRBREG");
    Db->QDO_ExecuteBound(QDO_SQLText(QStringLiteral("DROP TABLE ") + Table(QStringLiteral("QUARVO_LOC_PRBREG")), {}));
    const std::optional<EQuarvoError> error =
        QuarvoErrorOf([&] { Service->OBJECT_Delete(*Database, Project, number, {}); });
    ASSERT_TRUE(error);
    EXPECT_EQ(LastLine(*error), GetText(2059));
    EXPECT_FALSE(error->Errors().ToQStringList().contains(GetTextFmt(2029, {number})));
    // The rows of the tables cleared before the failure are back, so the command sets of one
    // deletion form one transaction.
    EXPECT_EQ(RowCounts(Project, number, "LOC_PRBREG"), others);
    EXPECT_NE(Database->ObjectRegistry()->FindObjectLOCRegistryItem(guid, Project, number), nullptr);
}

TEST_P(ObjectCreateDeleteTest, AnAddedObjectIsANewObjectOfTheDestinationProjectWithItsRows) {
    const int first = NewFilledObject(Project);
    const int second = NewFilledObject(Project);
    // Gives the source a GUID that is easy to recognise, so that the added object can be seen not
    // to have inherited it.
    Rename(Project, first, QStringLiteral("Borehole one"), QStringLiteral("{0B}"));
    const QStringList sourceRows = RowCounts(Project, first, "MES_MESREG");
    TStringList types;
    types.Add(BoreType);
    const TFormulaCalculationOptions newGUIDs{TFormulaCalculationOption::trecfcopt_ObjectTable,
                                              TFormulaCalculationOption::trecfcopt_ObjectNewGUIDs};
    auto source = Load(Project, first);
    EXPECT_EQ(Service->OBJECT_Add(Database.get(), *Database, *source, Other,
                                  {TAddObjectOption::MeasurementOption_HandleMeasurements}, newGUIDs, types),
              Other);
    auto added = Load(Other, 1);
    EXPECT_EQ(added->GENDATA_GetLongName(), "Borehole one");
    EXPECT_EQ(added->TABLES_FindTable(QStringLiteral("LAYERS"))->RecordCount(), 2);
    // The identifiers of the samples move with the object: the source's P000010001PRB001 is
    // P000020001PRB001 in object 1 of the other project.
    EXPECT_EQ(added->TABLES_FindTable(QStringLiteral("SAMPLES"))->GetRecord(0)->GetValue(QStringLiteral("INVID")),
              "P000020001PRB001");
    const QString guid = added->GENDATA_GetFieldContent(QStringLiteral("QUARVOGUID"));
    EXPECT_FALSE(guid.isEmpty());
    EXPECT_NE(guid, "{0B}");
    EXPECT_EQ(Column(QStringLiteral("SELECT INVID FROM ") + Table(QStringLiteral("QUARVO_LOC_LOCREG")) +
                     QStringLiteral(" WHERE PRJ_ID = 'P00002'")),
              QStringList({"P000020001BRG000"}));
    // the added object has the source's rows (its history written anew), the source keeps its own
    QStringList expected = sourceRows;
    EXPECT_EQ(RowCounts(Other, 1, "MES_MESREG"), expected);
    EXPECT_EQ(RowCounts(Project, first, "MES_MESREG"), sourceRows);

    // its own number kept where it is free, refused where the project holds it: nothing written
    const QStringList otherRows = RowCounts(Other, -1);
    auto kept = Load(Project, second);
    // The source is number 2 and the other project holds only number 1, so the wish for the same
    // number can be met.
    EXPECT_EQ(Service->OBJECT_Add(Database.get(), *Database, *kept, Other, {TAddObjectOption::ObjectOption_UseObjectID},
                                  newGUIDs, types),
              Other);
    EXPECT_EQ(Load(Other, second)->TABLES_FindTable(QStringLiteral("LAYERS"))->RecordCount(), 2);
    const QStringList withSecond = RowCounts(Other, -1);
    auto again = Load(Project, second);
    const std::optional<EQuarvoError> error = QuarvoErrorOf([&] {
        Service->OBJECT_Add(Database.get(), *Database, *again, Other, {TAddObjectOption::ObjectOption_UseObjectID},
                            newGUIDs, types);
    });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->QDError(), 8483);
    // The parentheses in the last line hold the object's QOMClassName, which is empty here. Where
    // a test further down sets "B1", the line ends in " (B1)".
    EXPECT_EQ(error->Errors().ToQStringList(),
              QStringList({GetText(8483), GetTextFmt(2035, {again->GENDATA_GetLongName()}), GetText(2013) + " ()"}));
    EXPECT_EQ(RowCounts(Other, -1), withSecond);
    // Shows that the allowed add before it did write rows, so the unchanged counts after the
    // refused one mean something.
    EXPECT_NE(withSecond, otherRows);
}

// A move between two projects of the database is the add and the deletion in one transaction, also under a savepoint
// of the caller's: a refused deletion takes the added object back (the caller's own work stands), an allowed one
// leaves the object with its rows in the destination only.
// Every row of the project in the object tables but the measurement register (which the fixture writes itself), as
// "table: value|value|...", sorted: the project's id and GUID written as "PRJ" and "PRJGUID", and the history ids
// counted from the project's first, so that two projects of the same objects give the same rows.
QStringList ProjectRows(TQDODatabase& ADatabase, const TQClass_Database& AObjects, const QString& AProjectID) {
    // The GUID comes from the project list of AObjects, while the rows are read through ADatabase.
    // Both must therefore belong to the same database, and the project has to be listed.
    const QString guid = AObjects.ProjectList()->FindProjectParams(AProjectID)->PrjGUID();
    QStringList rows;
    for (const char* table : ObjectTables) {
        const QString name = QLatin1String(table);
        if (name == QLatin1String("MES_MESREG")) continue;
        const bool history = name.startsWith(QLatin1String("HIS_"));
        // SELECT * compares each column of the tables, including those that the tests do not set
        // themselves.
        QString sql = QStringLiteral("SELECT * FROM ") + ADatabase.QDO_GetSchemaTabName(QStringLiteral("QUARVO_") + name) +
                      (name == QLatin1String("LOC_PRBREG") ? QStringLiteral(" WHERE INVID LIKE '") + AProjectID + "%'"
                                                           : QStringLiteral(" WHERE PRJ_ID = '") + AProjectID + "'");
        // The history rows are read in the order of their ids, because the running number that
        // replaces the id depends on it.
        if (history) sql += QStringLiteral(" ORDER BY HISID");
        QSqlQuery query(ADatabase.QDO_SqlDatabase());
        EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
        int number = 0;
        while (query.next()) {
            QStringList values;
            const QSqlRecord record = query.record();
            for (int c = 0; c < record.count(); ++c) {
                // NULL is written out so that it does not compare equal to an empty text.
                QString value = query.isNull(c) ? QStringLiteral("<NULL>") : query.value(c).toString();
                if (history && record.fieldName(c).compare(QLatin1String("HISID"), Qt::CaseInsensitive) == 0)
                    value = QString::number(number);
                // After the GUID the project id is replaced wherever it occurs, also inside longer
                // identifiers: P000020001BRG000 becomes PRJ0001BRG000, and the same object in
                // P00003 gives the same text.
                values << value.replace(guid, QLatin1String("PRJGUID")).replace(AProjectID, QLatin1String("PRJ"));
            }
            ++number;
            rows << name + QStringLiteral(": ") + values.join(QLatin1Char('|'));
        }
    }
    // The statements on the other tables have no ORDER BY, so the lines are sorted to make two
    // projects comparable.
    rows.sort();
    return rows;
}

// Objects added as one batch write the rows that adding them one by one writes, and a batch that fails on its way
// leaves none of its objects and passes the failure on.
TEST_P(ObjectCreateDeleteTest, ABatchOfAddedObjectsWritesTheRowsOfAddingThemOneByOneOrNothing) {
    // the history rows carry the time of their save: one fixed time, so that a minute turning between the two ways
    // of adding does not tell them apart
    TDateTime (*const clock)() = QuarvoObjectClock;
    // The clock is global to the program. The scope guard puts the old one back even when an
    // ASSERT leaves the test early.
    QuarvoObjectClock = [] { return EncodeDateTime(2026, 12, 18, 10, 0, 0, 0); };
    const auto restoreClock = qScopeGuard([clock] { QuarvoObjectClock = clock; });
    // A braced list is evaluated from left to right, so the sources have the numbers 1, 2 and 3 in
    // this order.
    const QList<int> sources{NewFilledObject(Project), NewFilledObject(Project), NewFilledObject(Project)};
    const QString batched = QStringLiteral("P00003");
    auto params = CreateRoot<TQClass_ProjectParams>();
    QString error;
    ASSERT_TRUE(Database->PRJMAN_PrepareProjectParams(*params, batched, QStringLiteral("Dock"), QStringLiteral("Ann"),
                                                      {}, {}, {}, {}, {}, {}, {}, {}, error))
        << error.toStdString();
    Database->PROJECT_Create(*params);
    // Loads a fresh source for each add, so that no call works on an object that an earlier one
    // has handled. New GUIDs are not asked for: the copies in both projects keep the source's
    // GUIDs, without which the rows could not be equal.
    const auto add = [&](int ANumber, const QString& AProjectID, TAddObjectOptions AOptions = {}) {
        auto source = Load(Project, ANumber);
        Service->OBJECT_Add(Database.get(), *Database, *source, AProjectID, AOptions,
                            {TFormulaCalculationOption::trecfcopt_ObjectTable}, TStringList());
    };
    for (const int number : sources) add(number, Other);
    // The batch runs the function that it is given and treats the adds inside it as one unit.
    Service->OBJECT_SaveBatch(*Database, [&] {
        for (const int number : sources) add(number, batched);
    });
    const QStringList oneByOne = ProjectRows(*Db, *Database, Other);
    // Guards the comparison below: two empty lists would be equal too, so the three objects and
    // their three history rows are counted first.
    EXPECT_EQ(oneByOne.filter(QStringLiteral("LOC_LOCREG: ")).size(), 3);
    EXPECT_EQ(oneByOne.filter(QStringLiteral("HIS_GWLEVELS: ")).size(), 3);
    EXPECT_EQ(ProjectRows(*Db, *Database, batched), oneByOne);
    EXPECT_FALSE(Database->Connection().QDO_InTransaction());
    // an add writes its register row once: the row is the one that a save of the loaded object writes anew
    for (int number = 1; number <= 3; ++number) {
        auto added = Load(batched, number);
        // Makes the save write the registry row again even though nothing in the object has
        // changed. If the add had written a different row, the comparison after the loop would
        // show it.
        added->LocRegUpdate = true;
        Service->OBJECT_SaveData(*Database, *added, {});
    }
    EXPECT_EQ(ProjectRows(*Db, *Database, batched), oneByOne);

    // the second object of a batch takes a number its project holds: the first goes with it, and the error passes on
    try {
        Service->OBJECT_SaveBatch(*Database, [&] {
            // The project holds the numbers 1 to 3, so this object becomes number 4. The next one
            // insists on its own number 2, which is taken, and the batch fails after the first has
            // been added.
            add(sources[0], batched);
            add(sources[1], batched, {TAddObjectOption::ObjectOption_UseObjectID});
        });
        ADD_FAILURE() << "the batch did not fail";
    } catch (const EQuarvoError& E) {
        EXPECT_TRUE(E.Errors().Text().contains(GetText(8483))) << E.Errors().Text().toStdString();
    }
    EXPECT_EQ(ProjectRows(*Db, *Database, batched), oneByOne);
    // the batch's statements went with it: the next batch writes as the first did
    Service->OBJECT_SaveBatch(*Database, [&] { add(sources[2], batched); });
    // Three rows from the first batch and one from this one. A statement left over from the failed
    // batch would have added more.
    EXPECT_EQ(ProjectRows(*Db, *Database, batched).filter(QStringLiteral("LOC_LOCREG: ")).size(), 4);
}

TEST_P(ObjectCreateDeleteTest, AMoveBetweenProjectsIsTheAddAndTheDeletionOrNeither) {
    const int number = NewFilledObject(Project);
    Rename(Project, number, QStringLiteral("Borehole one"));
    const QStringList rows = RowCounts(Project, number, "MES_MESREG");
    const QStringList otherRows = RowCounts(Other, -1);
    TStringList types;
    types.Add(BoreType);
    const TAddObjectOptions options{TAddObjectOption::ObjectOption_RemoveLink,
                                    TAddObjectOption::MeasurementOption_HandleMeasurements};
    const TFormulaCalculationOptions formulas{TFormulaCalculationOption::trecfcopt_ObjectTable};
    const QString otherGUID = Database->GetProjectGUID(Other);

    // With this option the add to the other project succeeds and the deletion from this one is
    // refused, so the move fails in its second half.
    SetProjectOptions(Project, PrjOpt_NoObjectDelete);
    TQDOBASDatabase& connection = Database->Connection();
    connection.QDO_BeginTransaction();
    QString projectID = Project;
    // Work of the caller's own in the same transaction. It shows whether the failed move undoes
    // only its own part.
    const int created = Service->OBJECT_New(*Database, BoreType, projectID);
    auto refused = Load(Project, number);
    const std::optional<EQuarvoError> error = QuarvoErrorOf([&] {
        Service->OBJECT_MoveInDatabase(*Database, *refused, Project, number, Other, options, formulas, types);
    });
    // The caller commits although the move has failed. The rows counted below have therefore been
    // through a commit, and nothing of the half-finished move may be among them.
    connection.QDO_CommitTransaction();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->QDError(), 2618);
    EXPECT_EQ(RowCounts(Other, -1), otherRows);
    EXPECT_EQ(RowCounts(Project, number, "MES_MESREG"), rows);
    // The added object must have left the registry cache as well; a remaining entry would point to
    // an object without rows.
    EXPECT_EQ(Database->ObjectRegistry()->FindObjectLOCRegistryItem(otherGUID, Other, 1), nullptr);
    EXPECT_EQ(Load(Project, created)->ObjectID(), quint32(created)) << "the caller's own object stands";

    SetProjectOptions(Project, 0);
    auto moved = Load(Project, number);
    EXPECT_EQ(Service->OBJECT_MoveInDatabase(*Database, *moved, Project, number, Other, options, formulas, types),
              Other);
    // MES_MESREG is left out of the counts, since the row that the fixture wrote there is not part
    // of this comparison.
    for (const QString& count : RowCounts(Project, number, "MES_MESREG"))
        EXPECT_TRUE(count.endsWith(QLatin1String("=0"))) << count.toStdString();
    EXPECT_EQ(RowCounts(Other, 1, "MES_MESREG"), rows);
    EXPECT_EQ(Load(Other, 1)->GENDATA_GetLongName(), QStringLiteral("Borehole one"));
}

TEST_P(ObjectCreateDeleteTest, ACopiedProjectHoldsItsObjectsDefaultsAndGroupsButNoKernelResult) {
    const int first = NewFilledObject(Project);
    const int second = NewFilledObject(Project);
    // An object marked as a kernel result. The copy has to leave it behind, which the count of
    // LOC_KRNMAIN for the other project shows.
    NewKernelObject(Project, QStringLiteral("Result"), true);
    {
        auto source = Rename(Project, first, QStringLiteral("Alpha"), QStringLiteral("{0B}"));
        // Changed in memory after the object was saved, then stored as the project's defaults.
        // "B?" is therefore found in the defaults and not in the object Alpha.
        source->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QStringLiteral("B?"), true);
        Service->LOCDEF_SetDefaults(*Database, Project, *source, true);
    }
    StoreGroup(Project, {{Project, first}, {Project, second}});
    const QStringList sourceRows = RowCounts(Project, -1);
    TStringList types;
    types.Add(BoreType);

    Service->PROJECT_Copy(*Database, *Database, Project, Other, types, false, {});
    QStringList names = Column(QStringLiteral("SELECT LONGNAME FROM ") + Table(QStringLiteral("QUARVO_LOC_LOCREG")) +
                               QStringLiteral(" WHERE PRJ_ID = 'P00002'"));
    // Sorted, because the test does not depend on which copy gets number 1 and which number 2. The
    // loop below finds Alpha by its name for the same reason.
    names.sort();
    EXPECT_EQ(names, QStringList({"Alpha", "New object"}));
    EXPECT_EQ(Column(QStringLiteral("SELECT COUNT(*) FROM ") + Table(QStringLiteral("QUARVO_LOC_KRNMAIN")) +
                     QStringLiteral(" WHERE PRJ_ID = 'P00002'")),
              QStringList({"0"}));
    for (int number : {1, 2}) {
        auto copy = Load(Other, number);
        EXPECT_EQ(copy->TABLES_FindTable(QStringLiteral("LAYERS"))->RecordCount(), 2) << number;
        EXPECT_EQ(copy->TABLES_FindTable(QStringLiteral("SAMPLES"))->GetRecord(0)->GetValue(QStringLiteral("INVID")),
                  QStringLiteral("P00002%1PRB001").arg(number, 4, 10, QLatin1Char('0')));
        if (copy->GENDATA_GetLongName() == QLatin1String("Alpha")) {
            // Within one database two objects may not share a GUID, so the copy must have another
            // than "{0B}".
            EXPECT_NE(copy->GENDATA_GetFieldContent(QStringLiteral("QUARVOGUID")), "{0B}");
        }
    }
    auto defaults = TQClass_QuarvoObject::Database_Create(Database.get());
    ASSERT_TRUE(Service->LOCDEF_LoadDefaults(*Database, Other, BoreType, *defaults));
    EXPECT_EQ(defaults->GENDATA_GetShortName(), "B?");
    auto groups = CreateRoot<TQClass_PrjDefItems>();
    Database->QUERY_LoadInfo(Other, {}, *groups);
    ASSERT_EQ(groups->Count(), 1);
    EXPECT_EQ(groups->Item(0)->Obj_Name(), "Group");
    EXPECT_EQ(RowCounts(Project, -1), sourceRows);

    // into another database: a project of the source's parameters whose copies keep their GUIDs
    auto sent = SecondDatabase();
    // The target has no project yet. The call creates it with the id and name of the source
    // project, so the copies are looked for under P00001 and not under P00002.
    Service->PROJECT_CopyToSendData(*Database, *sent, *Database->PROJECT_Needed(Project),
                                    {TAddObjectOption::MeasurementOption_HandleMeasurements});
    const TQClass_ProjectParams* params = sent->ProjectList()->FindProjectParams(Project);
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->PrjName(), "Harbour P00001");
    // Two objects and not three: the kernel result stays behind on this way too.
    EXPECT_EQ(Scalar(*sent, QStringLiteral("COUNT(*)"), QStringLiteral("LOC_LOCREG"),
                     QStringLiteral(" WHERE PRJ_ID = 'P00001'")),
              "2");
    QStringList sentNames;
    for (int number : {1, 2}) {
        auto copy = TQClass_QuarvoObject::Database_Create(sent.get());
        Service->OBJECT_LoadData(*sent, *copy, Project, number);
        sentNames << copy->GENDATA_GetLongName();
        EXPECT_EQ(copy->TABLES_FindTable(QStringLiteral("LAYERS"))->RecordCount(), 2) << number;
        EXPECT_EQ(copy->TABLES_FindTable(QStringLiteral("GWLEVELS"))->GetRecord(0)->GetValue(QStringLiteral("GWDEPTH")),
                  "3")
            << number;
        EXPECT_EQ(copy->TABLES_FindTable(QStringLiteral("SAMPLES"))->GetRecord(0)->GetValue(QStringLiteral("INVID")),
                  QStringLiteral("P00001%1PRB001").arg(number, 4, 10, QLatin1Char('0')));
        if (copy->GENDATA_GetLongName() == QLatin1String("Alpha")) {
            // In another database the GUID cannot collide with that of the source object, and it
            // is kept so that the copy can be recognised as the same object.
            EXPECT_EQ(copy->GENDATA_GetFieldContent(QStringLiteral("QUARVOGUID")), "{0B}");
        }
    }
    sentNames.sort();
    EXPECT_EQ(sentNames, QStringList({"Alpha", "New object"}));
    auto sentDefaults = TQClass_QuarvoObject::Database_Create(sent.get());
    ASSERT_TRUE(Service->LOCDEF_LoadDefaults(*sent, Project, BoreType, *sentDefaults));
    EXPECT_EQ(sentDefaults->GENDATA_GetShortName(), "B?");
    auto sentGroups = CreateRoot<TQClass_PrjDefItems>();
    sent->QUERY_LoadInfo(Project, {}, *sentGroups);
    ASSERT_EQ(sentGroups->Count(), 1);
    EXPECT_EQ(sentGroups->Item(0)->Obj_Name(), "Group");
    // The call leaves no opened project behind in the target's cache, although it has just filled
    // that project.
    EXPECT_EQ(sent->DatabaseProjectsCache()->FindProject(Project), nullptr);
    EXPECT_EQ(RowCounts(Project, -1), sourceRows);
}

// The definitions hold the defaults of one project at a time. Whatever puts a project's defaults into them (the
// object data editor storing them, a new object, a new object of a type without defaults, which resets the general
// data of every type to the library's, a type sharing the general-data structure) leaves each type knowing whose
// defaults it holds, so that a new object and the defaults edited for a project take that project's own.
TEST_P(ObjectCreateDeleteTest, ANewObjectAndEditedDefaultsTakeTheirOwnProjectsDefaults) {
    StoreDefaults(Project, {{"ARNUM", QStringLiteral("A-1")}});
    // the editor opens the first project's defaults, a new object of the other is made, the editor stores them
    auto edited = TQClass_QuarvoObject::Database_Create(Database.get());
    // Held open across the next object on purpose. In between, the definitions change to the
    // defaults of the other project, and storing this object must not mix the two.
    Service->LOCDEF_LoadDefaults(*Database, Project, BoreType, *edited);
    EXPECT_EQ(NewObjectsValue(Other, "ARNUM"), QString());
    edited->GENDATA_SetFieldContent(QStringLiteral("ARNUM"), QStringLiteral("A-2"), true);
    Service->LOCDEF_SetDefaults(*Database, Project, *edited, true);
    EXPECT_EQ(NewObjectsValue(Other, "ARNUM"), QString());
    EXPECT_EQ(NewObjectsValue(Project, "ARNUM"), QStringLiteral("A-2"));
    // the editor's defaults of a project that has none, edited while the first project's are current
    StoreDefaults(Other, {{"SHORTNAME", QStringLiteral("B?")}});
    // The first project's "A-2" was current when the other project's defaults were edited, and it
    // must not have been stored along with them.
    EXPECT_EQ(StoredValue("ARNUM", Other, 9999), QString());
    // defaults refused for a read-only project, or too long to be stored: the next object takes those stored
    for (const auto& [options, value] : {std::pair{PrjOpt_IsReadOnly, QStringLiteral("refused")},
                                         std::pair{quint32(0), QString(30, QLatin1Char('x'))}}) {
        SetProjectOptions(Project, options);
        EXPECT_THROW(StoreDefaults(Project, {{"ARNUM", value}}), EQuarvoError) << value.toStdString();
        // Set back before the next object is made. In the first pass the project is still
        // read-only, and the check is about the defaults that the object takes, not about a second
        // refusal.
        SetProjectOptions(Project, 0);
        EXPECT_EQ(NewObjectsValue(Project, "ARNUM"), QStringLiteral("A-2")) << value.toStdString();
    }
    // a type without defaults in the project resets the general data of every type
    QString projectID = Project;
    Service->OBJECT_New(*Database, LinkedType, projectID);
    EXPECT_EQ(NewObjectsValue(Project, "ARNUM"), QStringLiteral("A-2"));

    // a second type of the same general data: the defaults stored for one type are not the other's
    for (TQClass_ObjectTypeDefinitions* definitions :
         {QuarvoObjectTypeDefinitions, Database->ObjectTypeDefinitions()}) {
        auto* type = definitions->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("TESTCOPY"));
        // The type has the same general-data structure as the bore type, so a default set in that
        // structure for one type is seen by the other as well.
        type->AddCoreTableDescriptor(QStringLiteral("GENMAIN"));
        definitions->AddRuntimeObjectTypeVars();
    }
    EXPECT_EQ(NewObjectsValue(Other, "ARNUM", QStringLiteral("TESTCOPY")), QString());
    StoreDefaults(Project, {{"ARNUM", QStringLiteral("A-3")}});
    // The defaults just stored for the bore type are now in the shared structure. An object of the
    // other type in the other project must not pick up "A-3".
    EXPECT_EQ(NewObjectsValue(Other, "ARNUM", QStringLiteral("TESTCOPY")), QString());
}

// A copied project's defaults are those of the source project, completed from the source project's own defaults,
// not from those of whichever project was current in the definitions.
TEST_P(ObjectCreateDeleteTest, ACopiedProjectTakesTheSourceProjectsOwnDefaults) {
    StoreDefaults(Project, {{"SHORTNAME", QStringLiteral("A?")}});
    StoreDefaults(Other, {{"ARNUM", QStringLiteral("B-1")}});
    // Makes the other project's defaults the current ones in the definitions. If the copy
    // completed the source's defaults from there, "B-1" would get into them.
    EXPECT_EQ(NewObjectsValue(Other, "ARNUM"), QStringLiteral("B-1"));
    TStringList types;
    types.Add(BoreType);

    Service->PROJECT_Copy(*Database, *Database, Project, Other, types, false, {});
    // Exactly one row: the copied defaults take the place of those the project had. The count is
    // also needed because the empty ARNUM below would not tell an empty field from a missing row.
    EXPECT_EQ(Column(QStringLiteral("SELECT COUNT(*) FROM ") + Table(QStringLiteral("QUARVO_DEF_GENMAIN")) +
                     QStringLiteral(" WHERE PRJ_ID = 'P00002'")),
              QStringList({"1"}));
    EXPECT_EQ(StoredValue("SHORTNAME", Other, 9999), QStringLiteral("A?"));
    EXPECT_EQ(StoredValue("ARNUM", Other, 9999), QString());
    EXPECT_EQ(NewObjectsValue(Other, "ARNUM"), QString());
    EXPECT_EQ(NewObjectsValue(Other, "SHORTNAME"), QStringLiteral("A?"));
}

TEST_P(ObjectCreateDeleteTest, AnObjectAddedToAnotherDatabaseKeepsItsRegistryOptionsAndValues) {
    const int number = NewFilledObject(Project);
    Rename(Project, number, QStringLiteral("Borehole one"), QStringLiteral("{0B}"));
    auto second = SecondDatabase(Other);
    auto source = Load(Project, number);
    // Set on the loaded object and not saved. The value 4 found in the other database can
    // therefore only have come from the object handed over, and not from the source's registry
    // row.
    source->LocRegOptions = 4;
    source->QOMClassName = QStringLiteral("B1");
    TStringList types;
    types.Add(BoreType);
    EXPECT_EQ(Service->OBJECT_Add(Database.get(), *second, *source, Other,
                                  {TAddObjectOption::MeasurementOption_HandleMeasurements},
                                  {TFormulaCalculationOption::trecfcopt_ObjectTable}, types),
              Other);
    // the caller's object is not the one written
    EXPECT_EQ(source->ProjectID(), Project);
    EXPECT_EQ(source->ParentDatabase(), Database.get());
    auto added = TQClass_QuarvoObject::Database_Create(second.get());
    Service->OBJECT_LoadData(*second, *added, Other, 1);
    EXPECT_EQ(added->LocRegOptions, 4);
    EXPECT_EQ(Scalar(*second, QStringLiteral("OPT_PARAM"), QStringLiteral("LOC_LOCREG"),
                     QStringLiteral(" WHERE PRJ_ID = 'P00002' AND LOCID = 1"))
                  .trimmed(),
              "4");
    EXPECT_EQ(added->GENDATA_GetLongName(), "Borehole one");
    EXPECT_EQ(added->GENDATA_GetFieldContent(QStringLiteral("QUARVOGUID")), "{0B}");
    EXPECT_EQ(added->TABLES_FindTable(QStringLiteral("LAYERS"))->RecordCount(), 2);
    EXPECT_EQ(added->TABLES_FindTable(QStringLiteral("SAMPLES"))->GetRecord(0)->GetValue(QStringLiteral("INVID")),
              "P000020001PRB001");
    // nothing of it in the source's database
    EXPECT_EQ(RowCounts(Other, -1), Zeros());
}

// A sample's row in the sample registry takes the fields that its database's registry structure has at the time of
// the save: after a change of that structure, and in another database.
TEST_P(ObjectCreateDeleteTest, ASamplesRegistryRowHasTheFieldsOfItsDatabasesRegistryAtTheSave) {
    // Finds the registry row by the start of its identifier: project P00001 and object 1 give
    // 'P000010001%'. Each object has one sample, so one row matches. A NULL comes back as an empty
    // text.
    const auto name = [](TQClass_Database& ADatabase, const QString& AProjectID, int AObjectID) {
        return Scalar(ADatabase, QStringLiteral("INVNAME"), QStringLiteral("LOC_PRBREG"),
                      QStringLiteral(" WHERE INVID LIKE '%1%2%'").arg(AProjectID).arg(AObjectID, 4, 10, QLatin1Char('0')));
    };
    const int first = NewFilledObject(Project);
    EXPECT_EQ(name(*Database, Project, first), "S1");
    // Takes the field out of the structure in memory only. The column stays in the table, so the
    // SELECT still works and the next sample's row has nothing in it.
    Database->DatabaseStructures()->TableStructureByDescriptor(QStringLiteral("PRBREG"))->GetFieldDefs()->RemoveField(
        QStringLiteral("INVNAME"));
    const int second = NewFilledObject(Project);
    EXPECT_EQ(name(*Database, Project, second), "");
    auto other = SecondDatabase(Other);
    auto source = Load(Project, first);
    Service->OBJECT_Add(Database.get(), *other, *source, Other, {}, {TFormulaCalculationOption::trecfcopt_ObjectTable},
                        TStringList());
    // The second database has a structure of its own that still contains the field. The name
    // arrives, although the source's structure no longer has the field at the time of the add.
    EXPECT_EQ(name(*other, Other, 1), "S1");
}

// ---- measurement records carried by added and copied objects

// The fixture's databases with the measurement data type SMV (with a GUID per record) of the samples (investigation
// type PRB): the objects' samples have measurement records.
class ObjectMeasurementsTest : public ObjectCreateDeleteTest {
protected:
    void SetUp() override {
        ObjectCreateDeleteTest::SetUp();
        if (SetUpStopped()) return;
        // The ASSERT in the base SetUp ends that function only. Without this check the lines below
        // would go on with a Database whose projects are missing.
        if (HasFatalFailure()) return;
        MeasurementSource = CreateRoot<TQClass_MeasurementDescription>();
        MeasurementSource->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>()->SetDescriptor(
            QStringLiteral("PRB"));
        TQClass_MeasurementDataType* type = NewType(*MeasurementSource->DataTypes(), "SMV", false);
        // The option gives the records GUIDs of their own, which the tests compare to see whether
        // a copy keeps or renews them.
        type->SetOptions(type->Options() | GUIDBit);
        // A plain pointer to the type that AddToDatabase returns; the fixture does not own it.
        // MeasurementSource is kept as a member and freed in TearDown.
        DataType = &AddToDatabase(*Database, *MeasurementSource, *type, QStringLiteral("PRB"));
    }
    void TearDown() override {
        MeasurementSource.reset();
        ObjectCreateDeleteTest::TearDown();
    }

    static QString SampleOf(const QString& AProjectID, int AObjectID) {
        // The identifier that the first sample of an object gets, such as P000010001PRB001. It
        // matches what TABLES_GetNewInvID gives in NewFilledObject, so the records are attached to
        // a sample that exists.
        return AProjectID + QStringLiteral("%1PRB001").arg(AObjectID, 4, 10, QLatin1Char('0'));
    }
    // A filled object named ALongName whose sample has the records M1 and M2, their remark the object's name.
    int NewMeasuredObject(const QString& AProjectID, const QString& ALongName) {
        const int number = NewFilledObject(AProjectID);
        // Renamed so that the object and the remark of its records carry the same name. A test can
        // then tell which records belong to a copy without knowing the number it was given.
        Rename(AProjectID, number, ALongName);
        auto table = NewTable(*DataType);
        AddRecord(*table, SampleOf(AProjectID, number), 0, "M1", "1.5", ALongName, QStringLiteral("PRB"));
        AddRecord(*table, SampleOf(AProjectID, number), 0, "M2", "0.25", ALongName, QStringLiteral("PRB"));
        EXPECT_TRUE(CreateRoot<TQClass_DBData_Measurements>()->InsertMesTableData(*Database, *DataType, *table, 2393,
                                                                                  {TMESSaveOption::msop_NewSMPID}));
        return number;
    }
    // The records of the object's data type SMV read from the database, by sample name: "INVID|SMPNAME|READING|
    // REMARK|MEASURED", and their sample ids and GUIDs.
    struct ObjectRecords {
        // The three lists run in parallel: entry i of each belongs to the same record.
        QStringList Lines;
        QStringList SampleIDs;
        QStringList GUIDs;
    };
    static ObjectRecords RecordsOf(TQClass_Database& ADatabase, const QString& AProjectID, int AObjectID) {
        ObjectRecords records;
        const TQClass_MeasurementDataType* type =
            ADatabase.MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("SMV"));
        // A database without the data type gives empty lists and no failure. A test that expects
        // no records therefore passes in that case too.
        if (!type) return records;
        auto entries = CreateRoot<TQClass_DBData_DataTypes>();
        TQClass_DBData_DataType& entry = *entries->NeedMesdataDataType(*type, true);
        // The pattern is the project id, the number in four digits and six single-character
        // wildcards, so it covers identifiers of 16 characters, whatever sample or other part of
        // the object they name.
        EXPECT_TRUE(entry.LoadDataType(ADatabase, *type,
                                       AProjectID + QStringLiteral("%1").arg(AObjectID, 4, 10, QLatin1Char('0')) +
                                           ADatabase.Connection().QDO_SingleJoker(6),
                                       {}));
        TQClass_Table& table = *entry.LoadedDataTypeTable();
        // Sorting by the sample name puts M1 before M2, whatever order the database returns. The
        // lists of a source and its copy can then be compared entry by entry.
        table.SortByField(MeasurementRecordLayout::RecSMPNAME, -1, false, false);
        for (int r = 0; r < table.RecordCount(); ++r) {
            const TQClass_Record& record = *table.GetRecord(r);
            records.Lines << QStringList{record.GetValue(MeasurementRecordLayout::RecINVID),
                                         record.GetValue(MeasurementRecordLayout::RecSMPNAME),
                                         QString::number(record.GetValueReal(QStringLiteral("READING")), 'f', 2),
                                         record.GetValue(QStringLiteral("REMARK")),
                                         record.GetValue(QStringLiteral("MEASURED")).left(10)}
                                 .join(QLatin1Char('|'));
            records.SampleIDs << record.GetValue(MeasurementRecordLayout::RecSMPID);
            records.GUIDs << record.GetValue(MeasurementRecordLayout::RecQUARVOGUID);
        }
        return records;
    }
    // The lines of the records M1 and M2 of the object's sample with the remark ARemark.
    static QStringList Expected(const QString& AProjectID, int AObjectID, const QString& ARemark) {
        const QString sample = SampleOf(AProjectID, AObjectID);
        return {sample + "|M1|1.50|" + ARemark + "|30.04.2024", sample + "|M2|0.25|" + ARemark + "|30.04.2024"};
    }

    std::unique_ptr<TQClass_MeasurementDescription> MeasurementSource;
    TQClass_MeasurementDataType* DataType = nullptr;
};

TEST_P(ObjectMeasurementsTest, AnAddedObjectCarriesItsMeasurementRecordsOnlyWithTheOption) {
    const int number = NewMeasuredObject(Project, QStringLiteral("Alpha"));
    const ObjectRecords source = RecordsOf(*Database, Project, number);
    // An ASSERT because the later comparisons are made against these records and would mean little
    // if they were not complete.
    ASSERT_EQ(source.Lines, Expected(Project, number, QStringLiteral("Alpha")));
    TStringList types;
    types.Add(BoreType);
    const TFormulaCalculationOptions newGUIDs{TFormulaCalculationOption::trecfcopt_ObjectTable,
                                              TFormulaCalculationOption::trecfcopt_ObjectNewGUIDs};

    // within one database: the records under the new object's sample, with new sample ids and GUIDs
    auto object = Load(Project, number);
    ASSERT_EQ(Service->OBJECT_Add(Database.get(), *Database, *object, Other,
                                  {TAddObjectOption::MeasurementOption_HandleMeasurements}, newGUIDs, types),
              Other);
    const ObjectRecords added = RecordsOf(*Database, Other, 1);
    EXPECT_EQ(added.Lines, Expected(Other, 1, QStringLiteral("Alpha")));
    EXPECT_EQ(
        Load(Other, 1)->TABLES_FindTable(QStringLiteral("SAMPLES"))->GetRecord(0)->GetValue(QStringLiteral("INVID")),
        SampleOf(Other, 1));
    for (int i = 0; i < added.Lines.size(); ++i) {
        // In the same database a copied record needs a sample id and a GUID of its own, since the
        // source's record still exists beside it.
        EXPECT_FALSE(source.SampleIDs.contains(added.SampleIDs[i])) << i;
        EXPECT_FALSE(added.GUIDs[i].isEmpty()) << i;
        EXPECT_FALSE(source.GUIDs.contains(added.GUIDs[i])) << i;
    }
    // without the option the added object has none; the source keeps its own
    auto again = Load(Project, number);
    // The second add gives object 2. It has its sample like the first one but no records, because
    // the option is missing.
    Service->OBJECT_Add(Database.get(), *Database, *again, Other, {}, newGUIDs, types);
    EXPECT_EQ(RecordsOf(*Database, Other, 2).Lines, QStringList());
    EXPECT_EQ(Load(Other, 2)->GENDATA_GetLongName(), "Alpha");
    const ObjectRecords after = RecordsOf(*Database, Project, number);
    EXPECT_EQ(after.Lines, source.Lines);
    // The lines alone would not show whether the copy had renumbered the source's records, so
    // their ids and GUIDs are compared as well.
    EXPECT_EQ(after.SampleIDs, source.SampleIDs);
    EXPECT_EQ(after.GUIDs, source.GUIDs);

    // into another database that has the data type: the records keep their GUIDs
    auto second = SecondDatabase(Other);
    // The data type is added beforehand here. The case in which the target lacks it has a test of
    // its own.
    second->MEASUREMENTS_AddDataTypes(*Database, Project);
    auto third = Load(Project, number);
    ASSERT_EQ(Service->OBJECT_Add(Database.get(), *second, *third, Other,
                                  {TAddObjectOption::MeasurementOption_HandleMeasurements},
                                  {TFormulaCalculationOption::trecfcopt_ObjectTable}, types),
              Other);
    const ObjectRecords sent = RecordsOf(*second, Other, 1);
    EXPECT_EQ(sent.Lines, Expected(Other, 1, QStringLiteral("Alpha")));
    // New GUIDs are not asked for, so the lists must be equal, in the same order because both are
    // sorted by sample name.
    EXPECT_EQ(sent.GUIDs, source.GUIDs);
    EXPECT_EQ(RecordsOf(*Database, Project, number).Lines, source.Lines);
}

TEST_P(ObjectMeasurementsTest, ACopiedProjectCarriesTheMeasurementRecordsOfItsObjects) {
    const int alpha = NewMeasuredObject(Project, QStringLiteral("Alpha"));
    const int beta = NewMeasuredObject(Project, QStringLiteral("Beta"));
    const ObjectRecords sourceAlpha = RecordsOf(*Database, Project, alpha);
    const ObjectRecords sourceBeta = RecordsOf(*Database, Project, beta);
    TStringList types;
    types.Add(BoreType);
    // each copy's records under its own new number, whichever number it took
    const auto expectCopies = [&](TQClass_Database& ADatabase, const QString& AProjectID, bool ARecords) {
        QStringList names;
        for (int number : {1, 2}) {
            auto copy = TQClass_QuarvoObject::Database_Create(&ADatabase);
            Service->OBJECT_LoadData(ADatabase, *copy, AProjectID, number);
            const QString name = copy->GENDATA_GetLongName();
            names << name;
            // The remark holds the name of the source object, so the name of the copy under this
            // number says which records have to stand under it.
            EXPECT_EQ(RecordsOf(ADatabase, AProjectID, number).Lines,
                      ARecords ? Expected(AProjectID, number, name) : QStringList())
                << number;
        }
        names.sort();
        EXPECT_EQ(names, QStringList({"Alpha", "Beta"}));
    };

    // within one database, without and with the option
    Service->PROJECT_Copy(*Database, *Database, Project, Other, types, false, {});
    // Copied without the option: the objects are there under their names, but without records.
    expectCopies(*Database, Other, false);
    auto params = CreateRoot<TQClass_ProjectParams>();
    QString error;
    // The other project holds the copies from the first run already, so the run with the option
    // goes into an empty third project, where the copies are numbers 1 and 2 again.
    ASSERT_TRUE(Database->PRJMAN_PrepareProjectParams(*params, QStringLiteral("P00003"), QStringLiteral("Dock"),
                                                      QStringLiteral("Ann"), {}, {}, {}, {}, {}, {}, {}, {}, error))
        << error.toStdString();
    Database->PROJECT_Create(*params);
    Service->PROJECT_Copy(*Database, *Database, Project, QStringLiteral("P00003"), types, false,
                          {TAddObjectOption::MeasurementOption_HandleMeasurements});
    expectCopies(*Database, QStringLiteral("P00003"), true);

    // into another database: the data type added there, the records under the project's own id
    auto sent = SecondDatabase();
    Service->PROJECT_CopyToSendData(*Database, *sent, *Database->PROJECT_Needed(Project),
                                    {TAddObjectOption::MeasurementOption_HandleMeasurements});
    // Sent into another database, the project keeps its id, so the records are expected under
    // P00001 there.
    expectCopies(*sent, Project, true);
    // The pairs hold pointers, so the lists of records are not copied into the braces.
    for (const auto& [number, source] : {std::pair{alpha, &sourceAlpha}, std::pair{beta, &sourceBeta}}) {
        // the source as it was
        const ObjectRecords after = RecordsOf(*Database, Project, number);
        EXPECT_EQ(after.Lines, source->Lines) << number;
        EXPECT_EQ(after.SampleIDs, source->SampleIDs) << number;
        EXPECT_EQ(after.GUIDs, source->GUIDs) << number;
    }
}

TEST_P(ObjectMeasurementsTest, ADataTypeTheOtherDatabaseLacksIsAddedBeforeTheObjectIsWritten) {
    // the addition changes tables: MariaDB would end the object's transaction, Firebird would not yet know them
    const int number = NewMeasuredObject(Project, QStringLiteral("Alpha"));
    const ObjectRecords source = RecordsOf(*Database, Project, number);
    auto second = SecondDatabase(Other);
    // The premise of the test: if the type were already there, the add would have no table to
    // make.
    ASSERT_EQ(second->MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("SMV")), nullptr);
    TStringList types;
    types.Add(BoreType);
    auto object = Load(Project, number);
    ASSERT_EQ(Service->OBJECT_Add(Database.get(), *second, *object, Other,
                                  {TAddObjectOption::MeasurementOption_HandleMeasurements,
                                   TAddObjectOption::MeasurementOption_SkipEmptyDataTypes},
                                  {TFormulaCalculationOption::trecfcopt_ObjectTable}, types),
              Other);
    // Making the tables and writing the object must both be finished. An open transaction here
    // would mean that the rows read below are not yet committed.
    EXPECT_FALSE(second->Connection().QDO_InTransaction());
    EXPECT_NE(second->MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("SMV")), nullptr);
    const ObjectRecords added = RecordsOf(*second, Other, 1);
    EXPECT_EQ(added.Lines, Expected(Other, 1, QStringLiteral("Alpha")));
    EXPECT_EQ(added.GUIDs, source.GUIDs);
    auto copy = TQClass_QuarvoObject::Database_Create(second.get());
    Service->OBJECT_LoadData(*second, *copy, Other, 1);
    EXPECT_EQ(copy->TABLES_FindTable(QStringLiteral("LAYERS"))->RecordCount(), 2);
}

TEST_P(ObjectMeasurementsTest, AnAddFailingInTheMeasurementCopyLeavesNothingOfTheObject) {
    const int number = NewMeasuredObject(Project, QStringLiteral("Alpha"));
    auto second = SecondDatabase(Other);
    second->MEASUREMENTS_AddDataTypes(*Database, Project);
    const TQClass_MeasurementDataType* target =
        second->MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("SMV"));
    ASSERT_NE(target, nullptr);
    // the type's tables there, as the add makes them
    second->OBJECT_PrepareLinkedObjectTypes(BoreType, Database->ObjectTypeDefinitions(), Other, {}, nullptr, nullptr);
    // Making the tables now lets destinationRows read them before the first object is there.
    second->OBJECTTYPE_CheckObjectTypeLOCTables(BoreType);
    TStringList types;
    types.Add(BoreType);
    // Counts the whole tables without a condition. A row that the failed add left under a wrong
    // project or number would be noticed too.
    const auto destinationRows = [&] {
        QStringList counts;
        for (const char* table :
             {"LOC_LOCREG", "LOC_GENMAIN", "LOC_LAYERS", "LOC_SAMPLES", "HIS_GWLEVELS", "LOC_GEOMETRY", "MES_MESREG"})
            counts << QLatin1String(table) + QLatin1Char('=') +
                          Scalar(*second, QStringLiteral("COUNT(*)"), QLatin1String(table), QString());
        return counts;
    };
    const TAddObjectOptions withMeasurements{TAddObjectOption::MeasurementOption_HandleMeasurements};
    // one object added whole: the destination's tables of the data type are checked from then on
    auto first = Load(Project, number);
    // A complete add first, so that the second database has checked its tables and no longer looks
    // for them. Otherwise it would simply make the dropped data table again and the second case
    // would not fail.
    Service->OBJECT_Add(Database.get(), *second, *first, Other, withMeasurements,
                        {TFormulaCalculationOption::trecfcopt_ObjectTable}, types);
    ASSERT_EQ(RecordsOf(*second, Other, 1).Lines.size(), 2);
    const QStringList before = destinationRows();

    // The order matters: the second case drops a table for good, while the first leaves the
    // database as it was.
    const struct {
        const char* Case;
        bool BadSourceID;
    } cases[] = {{"a source project id that the copy refuses, before anything is written", true},
                 {"the destination's data table gone: the insert fails after the object's rows", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        auto object = Load(Project, number);
        // The name appears in parentheses in the last line of the error, which is how the check
        // below knows that this object is meant.
        object->QOMClassName = QStringLiteral("B1");
        if (c.BadSourceID) {
            object->Params()->SetProjectID(QStringLiteral("P-0001"));
        } else {
            // behind the database object's back, which holds the table as checked
            TQDOBASDatabase& c = second->Connection();
            c.QDO_ExecDirect(QStringLiteral("DROP TABLE ") + c.QDO_GetSchemaTabName(c.QDO_GetPrefixTabName(
                                                                 QStringLiteral("MES_") + target->INFO_TableTab01())));
        }
        const std::optional<EQuarvoError> error = QuarvoErrorOf([&] {
            Service->OBJECT_Add(Database.get(), *second, *object, Other, withMeasurements,
                                {TFormulaCalculationOption::trecfcopt_ObjectTable}, types);
        });
        ASSERT_TRUE(error);
        if (c.BadSourceID) {
            EXPECT_TRUE(error->Errors().ToQStringList().join(QLatin1Char('|')).contains(QLatin1String("QZ20261218P")));
        }
        // The same last line and category in both cases, whether the failure came before the first
        // row or after the object's rows.
        EXPECT_EQ(LastLine(*error), GetText(2013) + " (B1)");
        EXPECT_EQ(error->ErrorCategorie(), TQuarvoErrorCategorie::EC_QDO_Error);
        EXPECT_FALSE(second->Connection().QDO_InTransaction());
        // In the second case the object's own rows had already been written when the insert of the
        // records failed, so unchanged counts show that they were rolled back.
        EXPECT_EQ(destinationRows(), before);
    }
}

// A fixture derived from ObjectCreateDeleteTest does not take over its instantiation, so it needs
// one of its own to run. The parameter serves as the name of the test and may therefore contain
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(Databases, ObjectMeasurementsTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

// ---- documents carried by added and copied objects

// The fixture's database with its document tables and the archive enabled.
class ObjectDocumentsTest : public ObjectCreateDeleteTest {
protected:
    void SetUp() override {
        ObjectCreateDeleteTest::SetUp();
        if (SetUpStopped()) return;
        if (HasFatalFailure()) return;
        // The tables have to exist before the archive is enabled. The base fixture makes none,
        // which the test of a failing project deletion makes use of.
        Database->DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
        Database->DOCUMENTS_GetObjectTypeDefs()->SetEnabled(true);
    }

    // The owner of an object's documents, or of the project's with AObjectID -1.
    static QString OwnerOf(const QString& AProjectID, int AObjectID) {
        // Documents of the project itself have the same owner in each project, "PROJECT". They are
        // told apart by the project id alone, so both values have to be given when reading and
        // writing.
        return AObjectID < 0 ? QStringLiteral("PROJECT")
                             : AProjectID + QStringLiteral("%1BRG000").arg(AObjectID, 4, 10, QLatin1Char('0'));
    }
    void AddDocument(const QString& AProjectID, int AObjectID, const QString& AName, const QByteArray& AContent) {
        auto item = CreateRoot<TQClass_DocumentItem>();
        item->SetADC_NAME(AName);
        item->SetADC_TYPE(QStringLiteral("PDF"));
        item->SetADC_DATETIME(EncodeDate(2026, 1, 5));
        item->SetADCLink_PRJID(AProjectID);
        item->SetADCLink_INVID(OwnerOf(AProjectID, AObjectID));
        // The item owns its content as a stream, and the size is set from the same bytes so that
        // the two agree.
        item->ADC_DATA = std::make_unique<TQuarvoStream>(AContent);
        item->SetADC_SIZE(int(AContent.size()));
        Database->DOCUMENTS_AddDocument(*item, true);
    }
    // The documents of the owner read from the database, "name:content", sorted.
    QStringList Documents(const QString& AProjectID, int AObjectID) {
        auto set = CreateRoot<TQClass_DocumentsOfObject>();
        set->PRJID = AProjectID;
        set->INVID = OwnerOf(AProjectID, AObjectID);
        Database->DOCUMENTS_ReadDocumentsOfObject(*set);
        QStringList documents;
        for (int i = 0; i < set->GetDocumentItems()->Count(); ++i) {
            TQClass_DocumentItem& item = *set->GetDocumentItems()->Item(i);
            // Reading the set gives the items; the content is fetched here for each of them before
            // it is used.
            Database->DOCUMENTS_ReadDocumentData(item, true);
            documents << item.ADC_NAME() + QLatin1Char(':') + QString::fromLatin1(item.ADC_DATA->Bytes());
        }
        // Sorted, so the expected list does not depend on the order in which the documents were
        // stored or copied.
        documents.sort();
        return documents;
    }
};

TEST_P(ObjectDocumentsTest, AnAddedObjectTakesItsDocumentsOnlyWithTheOptionAndADeletedOneLosesThem) {
    const int number = NewFilledObject(Project);
    AddDocument(Project, number, QStringLiteral("Log"), "log bytes");
    TStringList types;
    types.Add(BoreType);
    const TFormulaCalculationOptions formulas{TFormulaCalculationOption::trecfcopt_ObjectTable,
                                              TFormulaCalculationOption::trecfcopt_ObjectNewGUIDs};
    auto source = Load(Project, number);
    Service->OBJECT_Add(Database.get(), *Database, *source, Other, {TAddObjectOption::DocumentOption_HandleDocuments},
                        formulas, types);
    EXPECT_EQ(Documents(Other, 1), QStringList({"Log:log bytes"}));
    auto again = Load(Project, number);
    // Object 2 comes from the same source, which still has its document, so the empty list is due
    // to the missing option.
    Service->OBJECT_Add(Database.get(), *Database, *again, Other, {}, formulas, types);
    EXPECT_EQ(Documents(Other, 2), QStringList());
    EXPECT_EQ(Documents(Project, number), QStringList({"Log:log bytes"}));

    Service->OBJECT_Delete(*Database, Project, number, {});
    EXPECT_EQ(Documents(Project, number), QStringList());
    // Deleting the source does not touch the copy's document: an added object gets a document of
    // its own and not a reference to the source's.
    EXPECT_EQ(Documents(Other, 1), QStringList({"Log:log bytes"}));
}

TEST_P(ObjectDocumentsTest, ACopiedProjectTakesEachDocumentOnceAndADeletedOneLeavesNone) {
    const int first = NewFilledObject(Project);
    const int second = NewFilledObject(Project);
    AddDocument(Project, first, QStringLiteral("First"), "one");
    AddDocument(Project, second, QStringLiteral("Second"), "two");
    // Belongs to the project and to no object, so copying the objects alone would miss it.
    AddDocument(Project, -1, QStringLiteral("Plan"), "plan");
    TStringList types;
    types.Add(BoreType);

    Service->PROJECT_Copy(*Database, *Database, Project, Other, types, false,
                          {TAddObjectOption::DocumentOption_HandleDocuments});
    // Which source became number 1 is left open, so the documents of both copies are put together.
    // The sum also shows a document that was copied twice.
    QStringList copied = Documents(Other, 1) + Documents(Other, 2);
    copied.sort();
    EXPECT_EQ(copied, QStringList({"First:one", "Second:two"}));
    EXPECT_EQ(Documents(Other, -1), QStringList({"Plan:plan"}));

    Service->PROJECT_Delete(*Database, *ListedParams(*Database, Project));
    for (int number : {first, second, -1}) EXPECT_EQ(Documents(Project, number), QStringList()) << number;
    // The project's document has the same owner "PROJECT" in both projects, so a deletion that
    // went by the owner alone would have removed this one too.
    EXPECT_EQ(Documents(Other, -1), QStringList({"Plan:plan"}));
}

INSTANTIATE_TEST_SUITE_P(Databases, ObjectDocumentsTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

TEST_P(ObjectCreateDeleteTest, ADeletedProjectLeavesNoRowInAnyTableThatExists) {
    NewFilledObject(Project);
    NewFilledObject(Project);
    const int other = NewFilledObject(Other);
    auto defaults = Load(Project, 1);
    // Gives the project a row in the defaults table, which is not among the ObjectTables and is
    // counted separately.
    Service->LOCDEF_SetDefaults(*Database, Project, *defaults, true);
    StoreGroup(Project, {{Project, 1}});
    StoreGroup(QStringLiteral("DBDEF"), {{Project, 1}, {Other, other}, {Project, 2}});
    // a table of the type that this database never made
    Database->TABLE_DropInDB(Database->Connection().QDO_GetPrefixTabName(QStringLiteral("LOC_PUMPVALS")));
    const QStringList otherRows = RowCounts(Other, -1);
    // Read before the deletion, since the project is no longer listed afterwards and could not be
    // asked for its GUID.
    const QString guid = Database->GetProjectGUID(Project);
    const auto count = [&](const char* ATable, const QString& AProjectID) {
        return Column(QStringLiteral("SELECT COUNT(*) FROM ") + Table(QLatin1String(ATable)) +
                      QStringLiteral(" WHERE PRJ_ID = '") + AProjectID + QLatin1Char('\''))
            .value(0);
    };
    // Both rows must exist before the deletion for the zeros after it to mean anything.
    ASSERT_EQ(count("QUARVO_DEF_GENMAIN", Project), "1");
    ASSERT_EQ(count("QUARVO_SYS_PRJDEFS", Project), "1");

    Service->PROJECT_Delete(*Database, *ListedParams(*Database, Project));
    EXPECT_EQ(RowCounts(Project, -1), Zeros());
    // LOCPRMGR is named without the prefix that the other tables carry.
    for (const char* table : {"QUARVO_DEF_GENMAIN", "QUARVO_SYS_PRJDEFS", "QUARVO_LOC_LAYERS", "LOCPRMGR"})
        EXPECT_EQ(count(table, Project), "0") << table;
    EXPECT_EQ(RowCounts(Other, -1), otherRows);
    EXPECT_EQ(count("LOCPRMGR", Other), "1");
    // The group of the whole database loses the two objects of the deleted project and keeps the
    // one of the other.
    EXPECT_EQ(GroupObjects(QStringLiteral("DBDEF")), QStringList({QStringLiteral("P00002:%1").arg(other)}));
    EXPECT_EQ(Database->ProjectList()->FindProjectParams(Project), nullptr);
    EXPECT_FALSE(Database->ObjectRegistry()->HasProject(guid));
}

TEST_P(ObjectCreateDeleteTest, AProjectDeletionThatFailsOrIsRefusedLeavesEveryRowAndOneManagerRow) {
    NewFilledObject(Project);
    const QString managerRows = QStringLiteral("SELECT COUNT(*) FROM ") + Table(QStringLiteral("LOCPRMGR")) +
                                QStringLiteral(" WHERE PRJ_ID = 'P00001'");
    SetProjectOptions(Project, PrjOpt_IsReadOnly);
    const QStringList rows = RowCounts(Project, -1);
    const qsizetype sets = ExecuteSets();
    std::optional<EQuarvoError> error =
        QuarvoErrorOf([&] { Service->PROJECT_Delete(*Database, *ListedParams(*Database, Project)); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->QDError(), 2624);
    // No command set has run, so the refusal comes before the deletion touches the database.
    EXPECT_EQ(ExecuteSets(), sets);
    // Allowed again, so that the second deletion gets past the refusal and fails on its way.
    SetProjectOptions(Project, 0);

    // a failure among the data: the project-manager row once, every row, the project listed
    // (the documents, the last step, fail: the database believes it has document tables, which it lacks)
    Database->SetHasDocumentTables(true);
    error = QuarvoErrorOf([&] { Service->PROJECT_Delete(*Database, *ListedParams(*Database, Project)); });
    ASSERT_TRUE(error);
    EXPECT_EQ(LastLine(*error), GetTextFmt(2032, {Project, QStringLiteral("Harbour P00001")}));
    // One row, neither none nor two: the manager row is back through the rollback and has not been
    // written a second time.
    EXPECT_EQ(Column(managerRows), QStringList({"1"}));
    EXPECT_EQ(RowCounts(Project, -1), rows);
    EXPECT_NE(Database->ProjectList()->FindProjectParams(Project), nullptr);
    EXPECT_TRUE(Database->ObjectRegistry()->HasProject(Database->GetProjectGUID(Project)));
}

// ---- two users on one PostgreSQL database: the second user is this test program again, in a process of its own
// with its own connection, running ObjectCreateDeleteChild.RunsOneUsersPart.

constexpr int ObjectsPerUser = 100;

// What a user does: "write" creates ObjectsPerUser objects in the project and adds the objects ObjectsPerUser + 1
// to 2 * ObjectsPerUser of the other project into it; "own" the same with the objects 1 to ObjectsPerUser; "add"
// only adds those; "delete" deletes the objects 1 to ObjectsPerUser of the project.
void RunUsersPart(TQClass_Database& ADatabase, const QString& AMode) {
    auto service = CreateRoot<TQClass_DBData_Object>();
    if (AMode == QLatin1String("delete")) {
        // Deletes by number alone. The objects 1 to 100 must exist in the project, which the first
        // run of both users ensures.
        for (int i = 1; i <= ObjectsPerUser; ++i) service->OBJECT_Delete(ADatabase, Project, i, {});
        return;
    }
    // The two users read different sources: "write" takes the objects 101 to 200 of the other
    // project, "own" and "add" take 1 to 100.
    const int firstSource = AMode == QLatin1String("write") ? ObjectsPerUser + 1 : 1;
    TStringList types;
    types.Add(BoreType);
    for (int i = 0; i < ObjectsPerUser; ++i) {
        // With "write" and "own" new and added objects alternate, so both ways of drawing a number
        // meet the other user's. That makes 200 objects per user, while "add" makes 100.
        if (AMode != QLatin1String("add")) {
            QString projectID = Project;
            service->OBJECT_New(ADatabase, BoreType, projectID);
        }
        auto source = TQClass_QuarvoObject::Database_Create(&ADatabase);
        service->OBJECT_LoadData(ADatabase, *source, Other, firstSource + i);
        // The sources are in the same database, so new GUIDs are asked for. The same sources are
        // added again by "add" after "own" has used them.
        service->OBJECT_Add(
            &ADatabase, ADatabase, *source, Project, {},
            {TFormulaCalculationOption::trecfcopt_ObjectTable, TFormulaCalculationOption::trecfcopt_ObjectNewGUIDs},
            types);
    }
}

class ObjectCreateDeleteChild : public QuarvoTest {};

TEST_F(ObjectCreateDeleteChild, RunsOneUsersPart) {
    const QString connection = qEnvironmentVariable("QUARVO_OBJECT_USER_CONNECTION");
    // In an ordinary run of the tests the variable is not set and this test does nothing. It works
    // only when TwoUsersOnOneServer starts the program again with the variables set.
    if (connection.isEmpty()) GTEST_SKIP() << "the second user of ObjectCreateDeleteTest.TwoUsersOnOneServer";
    // The process is a new one and shares no memory with the first user, so it has to build the
    // system structures and the global object types itself before it creates its database object.
    CreateSystemStructures();
    SiteObjectFixture fixture;
    SetGlobalObjectTypeDefinitions(fixture.Definitions());
    auto database = CreateRoot<TQClass_Database>();
    database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
    database->Connection().SetShowQDOCursor(false);
    database->Connection().QDO_Open(connection, true);
    // The schema of the first user, so that both processes work on the same tables.
    database->Connection().DatabaseSettings().SetSchema(qEnvironmentVariable("QUARVO_OBJECT_USER_SCHEMA"));
    // The tables are those the first user made. They are checked and the project list is read, but
    // nothing is prepared anew.
    database->STRUCTURE_CheckSystemTables(false);
    database->PRJMAN_ReadProjectList(*database->ProjectList(), true, true);
    database->OBJECT_PrepareLinkedObjectTypes(BoreType, nullptr, Project, {}, nullptr, nullptr);
    RunUsersPart(*database, qEnvironmentVariable("QUARVO_OBJECT_USER_MODE"));
    // The database object goes before the system structures that it was built on.
    database.reset();
    FreeSystemStructures();
}

TEST_P(ObjectCreateDeleteTest, TwoUsersOnOneServerNeverShareANumberNorLeaveHalfAnObject) {
    if (!Postgres()) GTEST_SKIP() << "two programs at once on the server that teams share";
    // the sources: 2 * ObjectsPerUser objects with general data and layers in the other project
    const int first = NewFilledObject(Other);
    Rename(Other, first, QStringLiteral("Borehole"));
    TStringList types;
    types.Add(BoreType);
    // With the first object this gives 200, as the loop starts at 1 and adds 199. The project is
    // source and target at once, so each add takes the next free number.
    for (int i = 1; i < 2 * ObjectsPerUser; ++i) {
        auto source = Load(Other, first);
        Service->OBJECT_Add(Database.get(), *Database, *source, Other, {},
                            {TFormulaCalculationOption::trecfcopt_ObjectTable}, types);
    }
    // Starts the second user as a process and does the own part while it runs, then waits for it.
    // The ASSERTs inside leave this function only, not the test.
    const auto runBoth = [&](const char* AOtherMode, const char* AOwnMode) {
        QProcess user;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUARVO_OBJECT_USER_CONNECTION"), SecondConnectionString());
        environment.insert(QStringLiteral("QUARVO_OBJECT_USER_MODE"), QLatin1String(AOtherMode));
        environment.insert(QStringLiteral("QUARVO_OBJECT_USER_SCHEMA"), Schema());
        // The child runs its one test whatever shard of the tests this process runs.
        for (const char* sharding : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"})
            environment.remove(QLatin1String(sharding));
        user.setProcessEnvironment(environment);
        const QString output = Dir.path() + QStringLiteral("/user.txt");
        // Both streams go to one file, which is emptied at each start, so the second run does not
        // read the output of the first.
        user.setStandardOutputFile(output);
        user.setStandardErrorFile(output, QIODevice::Append);
        user.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=ObjectCreateDeleteChild.RunsOneUsersPart")});
        ASSERT_TRUE(user.waitForStarted());
        // Runs between the start and the wait. Done before the one or after the other, the two
        // users would not meet.
        RunUsersPart(*Database, QLatin1String(AOwnMode));
        // Waits at most 300000 ms, that is five minutes.
        ASSERT_TRUE(user.waitForFinished(300000));
        QFile log(output);
        log.open(QIODevice::ReadOnly);
        const QString text = QString::fromUtf8(log.readAll());
        EXPECT_EQ(user.exitCode(), 0) << text.toStdString();
        // The exit code is 0 for a skipped test as well. Only the line with one passed test shows
        // that the second user really did its part.
        EXPECT_TRUE(text.contains(QLatin1String("[  PASSED  ] 1 test"))) << text.toStdString();
    };
    const QString registry = Table(QStringLiteral("QUARVO_LOC_LOCREG"));
    const auto numbersOf = [&] {
        return Column(QStringLiteral("SELECT LOCID FROM ") + registry + QStringLiteral(" WHERE PRJ_ID = 'P00001'"));
    };
    // a new object has its general data, an added one its layers too
    const auto expectWhole = [&](int ANumber) {
        auto object = Load(Project, ANumber);
        const TQClass_Table* layers = object->TABLES_FindTable(QStringLiteral("LAYERS"));
        // The sources were renamed to "Borehole", so an object that still has the name from text
        // 2318 was made by OBJECT_New and has no layers.
        if (object->GENDATA_GetLongName() == GetText(2318))
            EXPECT_EQ(layers, nullptr) << ANumber;
        else
            EXPECT_TRUE(layers && layers->RecordCount() == 2) << ANumber;
    };

    runBoth("write", "own");
    QStringList numbers = numbersOf();
    // Each user makes 100 new and adds 100 objects, together 400. If a number had been given twice
    // or a row lost, the count or the number of distinct values would be lower.
    EXPECT_EQ(numbers.size(), 4 * ObjectsPerUser);
    QSet<int> distinct;
    for (const QString& number : numbers) distinct.insert(number.toInt());
    EXPECT_EQ(distinct.size(), 4 * ObjectsPerUser);
    EXPECT_EQ(*std::min_element(distinct.begin(), distinct.end()), 1);
    // 400 distinct values from 1 to 400 leave no gap, so no number was used up by an attempt that
    // failed.
    EXPECT_EQ(*std::max_element(distinct.begin(), distinct.end()), 4 * ObjectsPerUser);
    // The samples of both projects together, since an identifier must not occur twice in the
    // table.
    const QStringList invids =
        Column(QStringLiteral("SELECT INVID FROM ") + Table(QStringLiteral("QUARVO_LOC_SAMPLES")));
    EXPECT_EQ(QSet<QString>(invids.begin(), invids.end()).size(), invids.size());
    for (int number : distinct) expectWhole(number);

    // one user deletes objects 1 to 100 while the other adds 100
    runBoth("delete", "add");
    numbers = numbersOf();
    // Of the 400 objects 100 are deleted and 100 added at the same time, which makes 400 again.
    EXPECT_EQ(numbers.size(), 4 * ObjectsPerUser);
    for (const char* table : ObjectTables) {
        // These two tables are searched by INVID in RowCounts, while the statement below goes by
        // PRJ_ID and LOCID.
        if (QLatin1String(table) == QLatin1String("MES_MESREG") || QLatin1String(table) == QLatin1String("LOC_PRBREG"))
            continue;
        // No row with a number up to 100 is left. This also shows that the numbers set free were
        // not handed to the objects being added meanwhile.
        EXPECT_EQ(Column(QStringLiteral("SELECT COUNT(*) FROM ") +
                         Table(QStringLiteral("QUARVO_") + QLatin1String(table)) +
                         QStringLiteral(" WHERE PRJ_ID = 'P00001' AND LOCID <= %1").arg(ObjectsPerUser)),
                  QStringList({"0"}))
            << table;
    }
    // The objects added during the deletion must have their layers, and those from the first run
    // must not have lost any.
    for (const QString& number : numbers) expectWhole(number.toInt());
}

INSTANTIATE_TEST_SUITE_P(Databases, ObjectCreateDeleteTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

} // namespace
