#include "DatabaseObjectTestSupport.h"

#include "core/TQClass_StringList.h"
#include "database/TQDOLogger.h"
#include "definitions/DefinitionsTestSupport.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_TableStructure.h"

#include <QRegularExpression>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class StructureTest : public DatabaseObjectTestBase {
protected:
    // A second database object on the same database, as the next opening makes it.
    std::unique_ptr<TQClass_Database> Reopened() {
        auto database = CreateRoot<TQClass_Database>();
        database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
        OpenSecondConnection(database->Connection(), SecondConnectionString());
        return database;
    }

    QStringList Indexes(const QString& ATable) {
        TStringList list;
        Db->QDO_TableGetIndexList(ATable, list);
        QStringList names;
        for (int i = 0; i < list.Count(); ++i) names << list[i].toUpper();
        names.sort();
        return names;
    }

    // The lengths of the table's columns as a check against the built-in structure finds them.
    int FoundLength(const QString& ATable, const QString& ADescriptor, const QString& AField) {
        auto structure = CreateRoot<TQClass_TableStructure>();
        structure->AssignClass(GetSystemStructure(ADescriptor));
        TQDOBASDatabase& connection = Database->Connection();
        connection.CheckTableInDB(ATable, TDDLAction::tddl_Check, *structure->GetFieldDefs(),
                                  {TCheckTableOption::ctopt_AllowAlternateOrder}, QString());
        return structure->GetFieldDefs()->FindFieldDef(AField)->Field_Len();
    }

    void AddProject(const QString& AId) {
        Db->QDO_ExecDirect(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("LOCPRMGR")) +
                           QStringLiteral(" (PRJ_ID, PRJ_NAME) VALUES ('") + AId + QStringLiteral("', 'P')"));
    }
    void AddObject(const QString& AProject, int AId) {
        Db->QDO_ExecDirect(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_LOC_LOCREG")) +
                           QStringLiteral(" (PRJ_ID, LOCID, INVID) VALUES ('") + AProject + QStringLiteral("', ") +
                           QString::number(AId) + QStringLiteral(", '") + AProject + QString::number(AId) +
                           QStringLiteral("')"));
    }
    // Two projects and three objects, none with a GUID; the next check must give every project a GUID and every
    // object its project's. With AColumnsMissing the database predates both GUID columns.
    void CheckRepairsGUIDs(bool AColumnsMissing) {
        Database->STRUCTURE_PrepareDatabase();
        if (AColumnsMissing) {
            Db->QDO_TableDropAllIndex(QStringLiteral("LOCPRMGR"));
            TStringList guid;
            guid.Add(QStringLiteral("QUARVOGUID"));
            Db->QDO_DropFields(QStringLiteral("LOCPRMGR"), guid);
            TStringList projectGuid;
            projectGuid.Add(QStringLiteral("ProjectGUID"));
            // nor had its register the indexes over the column
            Db->QDO_TableDropAllIndex(QStringLiteral("QUARVO_LOC_LOCREG"));
            Db->QDO_DropFields(QStringLiteral("QUARVO_LOC_LOCREG"), projectGuid);
        }
        AddProject(QStringLiteral("AAA001"));
        AddProject(QStringLiteral("BBB002"));
        AddObject(QStringLiteral("AAA001"), 1);
        AddObject(QStringLiteral("AAA001"), 2);
        AddObject(QStringLiteral("BBB002"), 1);

        Reopened()->STRUCTURE_CheckSystemTables(false);

        const QRegularExpression form(QStringLiteral("^\\{[0-9A-F-]{36}\\}$"));
        const QStringList projects = Column(QStringLiteral("SELECT PRJ_ID FROM ") + Table(QStringLiteral("LOCPRMGR")) +
                                            QStringLiteral(" ORDER BY PRJ_ID"));
        const QStringList guids = Column(QStringLiteral("SELECT QUARVOGUID FROM ") +
                                         Table(QStringLiteral("LOCPRMGR")) + QStringLiteral(" ORDER BY PRJ_ID"));
        ASSERT_EQ(guids.size(), 2);
        for (const QString& guid : guids) EXPECT_TRUE(form.match(guid).hasMatch()) << guid.toStdString();
        EXPECT_NE(guids[0], guids[1]);
        const QString order = QStringLiteral(" ORDER BY PRJ_ID, LOCID");
        const QStringList objects =
            Column(QStringLiteral("SELECT PRJ_ID FROM ") + Table(QStringLiteral("QUARVO_LOC_LOCREG")) + order);
        const QStringList objectGuids =
            Column(QStringLiteral("SELECT ProjectGUID FROM ") + Table(QStringLiteral("QUARVO_LOC_LOCREG")) + order);
        ASSERT_EQ(objectGuids.size(), 3);
        for (int i = 0; i < objects.size(); ++i) EXPECT_EQ(objectGuids[i], guids[projects.indexOf(objects[i])]);
        // QUARVOGUID is the ninth field of the project manager, and indexed.
        EXPECT_TRUE(Indexes(QStringLiteral("LOCPRMGR")).contains(QStringLiteral("LOCPRMGR_I9")));
    }
};

const QStringList SystemTables = {
    QStringLiteral("LOCPRMGR"),           QStringLiteral("QUARVO_LOC_LOCREG"),
    QStringLiteral("QUARVO_LOC_FILREG"),  QStringLiteral("QUARVO_LOC_PRBREG"),
    QStringLiteral("QUARVO_MES_MESREG"),  QStringLiteral("QUARVO_SYS_LOCTYPES"),
    QStringLiteral("QUARVO_SYS_LOCTABS"), QStringLiteral("QUARVO_SYS_LOCTABTY"),
    QStringLiteral("QUARVO_SYS_LOCSTRS"), QStringLiteral("QUARVO_SYS_PRJDEFS"),
    QStringLiteral("QUARVO_SYS_INVTYPES"), QStringLiteral("QUARVO_SYS_INVTABS"),
    QStringLiteral("QUARVO_SYS_DATTYPES"), QStringLiteral("QUARVO_SYS_STFGRP"),
    QStringLiteral("QUARVO_SYS_MESSTRS"),
};

TEST_P(StructureTest, AnEmptyDatabaseGetsItsSystemTablesWhichTheNextCheckFindsWithoutCreatingAnything) {
    Database->STRUCTURE_PrepareDatabase();
    for (const QString& table : SystemTables) EXPECT_TRUE(Db->QDO_TableExists(table)) << table.toStdString();
    EXPECT_TRUE(Db->QDO_FieldExists(QStringLiteral("QUARVO_LOC_LOCREG"), QStringLiteral("EPSG")));
    EXPECT_TRUE(Db->QDO_FieldExists(QStringLiteral("QUARVO_LOC_LOCREG"), QStringLiteral("ProjectGUID")));
    EXPECT_TRUE(Db->QDO_FieldExists(QStringLiteral("QUARVO_SYS_LOCTYPES"), QStringLiteral("GEN_VERS")));
    EXPECT_TRUE(Indexes(QStringLiteral("QUARVO_MES_MESREG")).contains(QStringLiteral("QUARVO_MES_MESREG_C1")));
    // the free object number of a project is read from the index on (PRJ_ID, LOCID)
    EXPECT_TRUE(Indexes(QStringLiteral("QUARVO_LOC_LOCREG")).contains(QStringLiteral("QUARVO_LOC_LOCREG_C1")));
    // the objects of a project and type are read from the index on (ProjectGUID, LOCTYPE), the GUIDs under a
    // project id from the one on (PRJ_ID, ProjectGUID), a map's points of an extent from the one on
    // (EPSG, XCOORD, YCOORD)
    for (const char* index : {"QUARVO_LOC_LOCREG_C2", "QUARVO_LOC_LOCREG_C3", "QUARVO_LOC_LOCREG_C4"})
        EXPECT_TRUE(Indexes(QStringLiteral("QUARVO_LOC_LOCREG")).contains(QLatin1String(index))) << index;
    EXPECT_EQ(Column(QStringLiteral("SELECT INFO_VAL FROM ") + Table(QStringLiteral("QUARVO_SYS_SYSINFO")) +
                     QStringLiteral(" WHERE INFO_TYPE = 1")),
              QStringList({QStringLiteral("9")}));
    EXPECT_EQ(Database->LOCTYPESField_GENVERS(), 3);

    auto reopened = Reopened();
    const qsizetype logged = LogLines().size();
    reopened->STRUCTURE_CheckSystemTables(false);
    const QStringList check = LogLines().mid(logged);
    EXPECT_TRUE(check.filter(QStringLiteral("CREATE"), Qt::CaseInsensitive).isEmpty())
        << check.filter(QStringLiteral("CREATE"), Qt::CaseInsensitive).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(reopened->LOCTYPESField_GENVERS(), 3);

    // A database that has its object register is not touched again.
    const qsizetype before = LogLines().size();
    reopened->STRUCTURE_PrepareDatabase();
    EXPECT_EQ(LogLines().size(), before);
}

// A register made before its combination indexes were defined gets them at its next check, with its rows.
TEST_P(StructureTest, ARegisterWithoutItsCombinationIndexesGetsThemAtTheNextCheck) {
    Database->STRUCTURE_PrepareDatabase();
    const QString table = QStringLiteral("QUARVO_LOC_LOCREG");
    Db->QDO_DropTable(table);
    TQDO_DF_TabDef objects;
    GetSystemStructure(QStringLiteral("LOCREG"))->GetFieldDefs()->AssignToDFTabDef(objects);
    if (const TQClass_TableStructure* extension = GetSystemStructure(QStringLiteral("LOCREGSYSEXTSTR"))) {
        TQDO_DF_TabDef extended;
        extension->GetFieldDefs()->AssignToDFTabDef(extended);
        objects.AppendFields(extended);
    }
    CreateTable(table, objects);
    AddObject(QStringLiteral("AAA001"), 7);
    const QStringList combinations = {QStringLiteral("QUARVO_LOC_LOCREG_C1"), QStringLiteral("QUARVO_LOC_LOCREG_C2"),
                                      QStringLiteral("QUARVO_LOC_LOCREG_C3"), QStringLiteral("QUARVO_LOC_LOCREG_C4")};
    for (const QString& index : combinations) ASSERT_FALSE(Indexes(table).contains(index)) << index.toStdString();

    Reopened()->STRUCTURE_CheckSystemTables(false);
    for (const QString& index : combinations) EXPECT_TRUE(Indexes(table).contains(index)) << index.toStdString();
    EXPECT_EQ(Column(QStringLiteral("SELECT INVID FROM ") + Table(table)), QStringList({QStringLiteral("AAA0017")}));
}

// The columns of the system tables are asked of the database once per database and version: a later opening at the
// same version registers what the first found; a structure update or a new version asks again.
TEST_P(StructureTest, TheSystemTablesAreCheckedOncePerDatabaseVersionAndAgainAfterAStructureUpdate) {
    Database->STRUCTURE_PrepareDatabase();
    const auto registerChecks = [&](TQClass_Database& ADatabase) {
        const qsizetype logged = LogLines().size();
        ADatabase.STRUCTURE_CheckSystemTables(false);
        return LogLines().mid(logged).filter(QStringLiteral("CHECKTABLE:")).filter(QStringLiteral("LOC_LOCREG")).size();
    };
    const auto fieldNames = [](const TQClass_Database& ADatabase, const QString& ADescriptor) {
        QStringList names;
        const TQClass_TableStructure* structure = ADatabase.DatabaseStructures()->TableStructureByDescriptor(ADescriptor);
        for (int i = 0; structure && i < structure->GetFieldDefs()->Count(); ++i)
            names << structure->GetFieldDefs()->FieldDef(i)->Field_Name();
        return names;
    };
    auto first = Reopened();
    EXPECT_EQ(registerChecks(*first), 1);
    auto second = Reopened();
    EXPECT_EQ(registerChecks(*second), 0);
    for (const QString& descriptor : {QStringLiteral("LOCREG"), QStringLiteral("MESREG"), QStringLiteral("LOCTYPES"),
                                     QStringLiteral("PRJDEFS"), QStringLiteral("MESSTRS")}) {
        EXPECT_FALSE(fieldNames(*first, descriptor).isEmpty()) << descriptor.toStdString();
        EXPECT_EQ(fieldNames(*second, descriptor), fieldNames(*first, descriptor)) << descriptor.toStdString();
    }
    EXPECT_EQ(second->LOCTYPESField_GENVERS(), 3);
    EXPECT_EQ(second->MESREGField_PARSMPID(), first->MESREGField_PARSMPID());
    EXPECT_EQ(second->MESREGField_QUARVOGUID(), first->MESREGField_QUARVOGUID());

    // a structure update
    second->STRUCTURE_DoUpdate(QStringLiteral("QVBORE"));
    EXPECT_EQ(registerChecks(*Reopened()), 1);
    EXPECT_EQ(registerChecks(*Reopened()), 0);
    // a new database version
    second->SYSINFO_WriteDBVersion(QuarvoMaxDatabaseVersion);
    EXPECT_EQ(registerChecks(*Reopened()), 1);
    EXPECT_EQ(registerChecks(*Reopened()), 0);
}

// Every opening fills the GUIDs that are empty, where the columns exist.
TEST_P(StructureTest, EveryCheckFillsEmptyProjectGUIDsAndCopiesThemToTheObjects) {
    CheckRepairsGUIDs(false);
}

// An older database gets both columns, and they are filled at once.
TEST_P(StructureTest, TheCheckAddsMissingGUIDColumnsAndFillsThem) {
    CheckRepairsGUIDs(true);
}

// Text columns shorter than the schema are widened with their rows and indexes kept; a longer one stays.
TEST_P(StructureTest, ShortTextColumnsAreWidenedWithRowsAndIndexesKept) {
    TQDO_DF_TabDef objects;
    const TQClass_TableStructure* locreg = GetSystemStructure(QStringLiteral("LOCREG"));
    locreg->GetFieldDefs()->AssignToDFTabDef(objects);
    objects.FindField(QStringLiteral("INVID"))->FldLen = 10;     // indexed (unique), 16 in the schema
    objects.FindField(QStringLiteral("LONGNAME"))->FldLen = 40;  // 254 in the schema
    objects.FindField(QStringLiteral("PHYSFILE"))->FldLen = 20;  // 12 in the schema
    CreateTable(QStringLiteral("QUARVO_LOC_LOCREG"), objects);
    const QStringList indexes = Indexes(QStringLiteral("QUARVO_LOC_LOCREG"));
    ASSERT_FALSE(indexes.isEmpty());
    Db->QDO_ExecDirect(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_LOC_LOCREG")) +
                       QStringLiteral(" (PRJ_ID, LOCID, INVID, LONGNAME, PHYSFILE) VALUES ('AAA001', 7, "
                                      "'AAA0010007', 'Borehole seven', 'twenty characters!!')"));

    Database->STRUCTURE_CheckSystemTable(QStringLiteral("LOC_"), QStringLiteral("LOCREG"), TDDLAction::tddl_Check,
                                         {}, QString());

    const QString table = QStringLiteral("QUARVO_LOC_LOCREG");
    EXPECT_EQ(FoundLength(table, QStringLiteral("LOCREG"), QStringLiteral("INVID")), 16);
    EXPECT_EQ(FoundLength(table, QStringLiteral("LOCREG"), QStringLiteral("LONGNAME")), 254);
    EXPECT_EQ(FoundLength(table, QStringLiteral("LOCREG"), QStringLiteral("PHYSFILE")), 20);
    EXPECT_EQ(Indexes(table), indexes);
    EXPECT_EQ(Column(QStringLiteral("SELECT LONGNAME FROM ") + Table(table) + QStringLiteral(" WHERE LOCID = 7")),
              QStringList({QStringLiteral("Borehole seven")}));
    EXPECT_EQ(Column(QStringLiteral("SELECT PHYSFILE FROM ") + Table(table)),
              QStringList({QStringLiteral("twenty characters!!")}));
}

// A widened column whose name the table's index list holds: the indexes are dropped around the change and come
// back from the definition.
TEST_P(StructureTest, IndexesAreBuiltAgainAroundAWidenedIndexedColumn) {
    const QString table = QStringLiteral("QUARVO_LONGNAME_T");
    auto structure = CreateRoot<TQClass_TableStructure>();
    TQClass_FieldDefs& fields = *structure->GetFieldDefs();
    fields.AddIntFieldDef(QStringLiteral("LOCID"), QStringLiteral("Id"));
    fields.AddTextFieldDef(QStringLiteral("LONGNAME"), 80, QStringLiteral("Name"))->SetField_Opt(1);
    fields.AddTextFieldDef(QStringLiteral("NOTE"), 20, QStringLiteral("Note"));
    TQDO_DF_DDLCommand create;
    create.TableName = table;
    fields.AssignToDFTabDef(create.TabDef);
    create.TabDef.FindField(QStringLiteral("LONGNAME"))->FldLen = 40;
    create.CombinationIndexDefs.SetText(QStringLiteral("LOCID,NOTE"));
    Db->QDO_CreateTable(create);
    const QStringList indexes = Indexes(table);
    ASSERT_EQ(indexes.size(), 2);
    Db->QDO_ExecDirect(QStringLiteral("INSERT INTO ") + Table(table) +
                       QStringLiteral(" (LOCID, LONGNAME, NOTE) VALUES (1, 'forty', 'n')"));

    TQDO_DF_DDLCommandSet set;
    auto owned = std::make_unique<TQDO_DF_DDLCommand>();
    TQDO_DF_DDLCommand& check = *owned;
    set.CommandSet.Add(std::move(owned));
    check.DDLAction = TDDLAction::tddl_Check;
    check.TableName = table;
    fields.AssignToDFTabDef(check.TabDef);
    Database->Connection().QDO_DDLCommandSet(set);
    ASSERT_EQ(check.TabDef.FindField(QStringLiteral("LONGNAME"))->FldLen, 40);

    const qsizetype logged = LogLines().size();
    Database->STRUCTURE_WidenTextFields(*structure, table, check.TabDef, QStringLiteral("LOCID,NOTE"));
    // PostgreSQL lists the index names in lower case, which the test of the names (with regard to case) does not
    // match: there the column is changed with its indexes in place.
    EXPECT_EQ(LogLines().mid(logged).filter(QStringLiteral("DROP INDEX")).isEmpty(), Postgres());
    EXPECT_EQ(Indexes(table), indexes);
    auto found = CreateRoot<TQClass_TableStructure>();
    found->AssignClass(structure.get());
    Database->Connection().CheckTableInDB(table, TDDLAction::tddl_Check, *found->GetFieldDefs(), {}, QString());
    EXPECT_EQ(found->GetFieldDefs()->FindFieldDef(QStringLiteral("LONGNAME"))->Field_Len(), 80);
    EXPECT_EQ(Column(QStringLiteral("SELECT LONGNAME FROM ") + Table(table)), QStringList({QStringLiteral("forty")}));
}

// The effort of a structure update, between a system library and a database that each have the object type BORE.
class StructureEffortTest : public StructureTest {
protected:
    void SetUp() override {
        StructureTest::SetUp();
        if (SetUpStopped()) return;
        System = DefinitionsBuilder();
        QuarvoObjectTypeDefinitions = System.Definitions.get();
        SystemType = System.ObjectType(QStringLiteral("BORE"));
        auto* databaseType = Database->ObjectTypeDefinitions()->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
        databaseType->SetDescriptor(QStringLiteral("BORE"));
        DatabaseType = databaseType;
    }
    void TearDown() override {
        QuarvoObjectTypeDefinitions = nullptr;
        StructureTest::TearDown();
    }

    // The core table in both definitions with the common fields PRJ_ID, LOCID and NAME; the system's copy is
    // returned for its further fields.
    TQClass_TableStructure* BothTables(const QString& ADescriptor, int AKind) {
        TQClass_TableStructure* system = System.Table(SystemType, ADescriptor, AKind);
        TQClass_TableStructure* database = Database->ObjectTypeDefinitions()->AddCoreTableStructure(ADescriptor);
        database->GetDescription()->SetTab_Type(quint16(AKind));
        DatabaseType->AddCoreTableDescriptor(ADescriptor);
        for (TQClass_TableStructure* table : {system, database}) {
            DefinitionsBuilder::Field(table, QStringLiteral("PRJ_ID"), "C", 6, 0);
            DefinitionsBuilder::Field(table, QStringLiteral("LOCID"), "N", 10, 0);
            DefinitionsBuilder::Field(table, QStringLiteral("NAME"), "C", 40, 0);
        }
        return system;
    }
    void FillRows(const QString& ATable, int ACount, int AObjects) {
        Db->QDO_BeginTransaction();
        QSqlQuery insert(Db->QDO_SqlDatabase());
        insert.prepare(QStringLiteral("INSERT INTO ") + Table(ATable) + QStringLiteral(" (PRJ_ID, LOCID) VALUES ('A', ?)"));
        for (int i = 0; i < ACount; ++i) {
            insert.addBindValue(i % AObjects);
            ASSERT_TRUE(insert.exec());
        }
        Db->QDO_CommitTransaction();
    }
    void CreateBoreTable(const QString& ATable) {
        TQDO_DF_TabDef def;
        AddEntry(def, "PRJ_ID", TQuarvoFieldType::quarft_Text, 6);
        AddEntry(def, "LOCID", TQuarvoFieldType::quarft_Int);
        AddEntry(def, "NAME", TQuarvoFieldType::quarft_Text, 40);
        CreateTable(ATable, def);
    }

    DefinitionsBuilder System;
    TQClass_ObjectType* SystemType = nullptr;
    TQClass_ObjectType* DatabaseType = nullptr;
};

// A new QUARVOGUID or defaulted field costs the table's rows / 1,000 seconds each (nothing up to 10 rows); each
// system data type one second.
TEST_P(StructureEffortTest, NewFieldsCostTheirTablesRowsPerThousandAndDataTypesOneSecond) {
    if (!Sqlite()) GTEST_SKIP() << "the estimate reads the same on every server";
    struct Case {
        int Rows;
        bool DefaultedField;
        int DataTypes;
        int Seconds;
    };
    for (const Case& c : {Case{10, false, 0, 0}, Case{2500, false, 0, 2}, Case{2500, true, 0, 4},
                          Case{2500, true, 2, 6}}) {
        SCOPED_TRACE(c.Rows);
        TearDown();
        SetUp();
        TQClass_TableStructure* system = BothTables(QStringLiteral("BOREGEN"), 1);
        DefinitionsBuilder::Field(system, QStringLiteral("QUARVOGUID"), "C", 38, 0);
        if (c.DefaultedField) DefinitionsBuilder::Field(system, QStringLiteral("DEPTH"), "N", 10, 0)->SetField_Def("0");
        // A new field without default or formula costs nothing.
        DefinitionsBuilder::Field(system, QStringLiteral("NOTE"), "C", 20, 0);
        for (int i = 0; i < c.DataTypes; ++i) SystemType->SystemDataTypes()->AddString(QStringLiteral("DT%1").arg(i));
        CreateBoreTable(QStringLiteral("QUARVO_LOC_BOREGEN"));
        FillRows(QStringLiteral("QUARVO_LOC_BOREGEN"), c.Rows, c.Rows);

        quint8 actions = 0;
        EXPECT_EQ(Database->STRUCTURE_CheckEffort(QStringLiteral("BORE"), false, actions), c.Seconds);
        EXPECT_EQ(actions, 0);
    }
}

// A data-sequence register that gains blob storage costs two seconds per object with data-sequence values and asks
// for their conversion; a table with blobs is not counted for its new fields.
TEST_P(StructureEffortTest, ARegisterGainingBlobStorageCostsTwoSecondsPerObjectAndAsksForConversion) {
    if (!Sqlite()) GTEST_SKIP() << "the estimate reads the same on every server";
    TQClass_TableStructure* registerTable = BothTables(QStringLiteral("BOREDS"), 10);
    DefinitionsBuilder::Field(registerTable, QStringLiteral("SNDDATA"), "B", 0, 0);
    BothTables(QStringLiteral("BOREDV"), 11);
    CreateBoreTable(QStringLiteral("QUARVO_LOC_BOREDV"));
    FillRows(QStringLiteral("QUARVO_LOC_BOREDV"), 30, 3);

    quint8 actions = 0;
    EXPECT_EQ(Database->STRUCTURE_CheckEffort(QStringLiteral("BORE"), false, actions), 6);
    EXPECT_EQ(actions, 1);
    // Not counted when either definitions lack the object type.
    actions = 0;
    EXPECT_EQ(Database->STRUCTURE_CheckEffort(QStringLiteral("NONE"), false, actions), 0);
    EXPECT_EQ(actions, 0);
}

QUARVO_INSTANTIATE_DATABASES(StructureEffortTest);
QUARVO_INSTANTIATE_DATABASES(StructureTest);

} // namespace
