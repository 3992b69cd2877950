// The structure update of one object type inside the caller's transaction, on the databases whose DDL is
// transactional.
#include "DatabaseObjectTestSupport.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Each test starts with object type A installed in the database at one version and the global
// system definitions one version ahead, so that STRUCTURE_DoUpdate has a difference to bring over.
// Both sides come from Fill, which keeps them alike except where its arguments say otherwise.
class StructureUpdateTest : public DatabaseObjectTestBase {
protected:
    void SetUp() override {
        DatabaseObjectTestBase::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so this one
        // has to ask and leave before it uses Database.
        if (SetUpStopped()) return;
        CreateObjectTypeSystemTables();
        // DATTYPES, STFGRP and MESSTRS have to exist before the data type tests insert their rows
        // and read them back.
        for (const char* table : {"PRJDEFS", "INVTYPES", "INVTABS", "DATTYPES", "STFGRP", "MESSTRS"})
            Database->STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QLatin1String(table),
                                                 TDDLAction::tddl_CheckOrCreate, {}, QString());
        Database->PRJMAN_Prepare();
        CreateObjectRegister();
        // The database has version 1.0.0 of A; the system library 2.0.0 with CODE as a number, the new field NEWF
        // before it and the new table ANEW.
        auto source = CreateRoot<TQClass_ObjectTypeDefinitions>();
        Fill(*source, false);
        Database->OBJECT_PrepareLinkedObjectTypes(QStringLiteral("A"), source.get(), QString(),
                                                  {TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries},
                                                  nullptr, nullptr);
        // The global takes the definitions over from the unique_ptr, because they must outlive
        // SetUp: the test bodies change them and run the update against them.
        QuarvoObjectTypeDefinitions = CreateRoot<TQClass_ObjectTypeDefinitions>().release();
        Fill(*QuarvoObjectTypeDefinitions, true);
    }

    // Adds one object type with its head table, named after the descriptor's first letter: A gets
    // AHEAD, ENISO002 gets EHEAD. It adds to what the definitions already hold, so a second call
    // with another descriptor leaves both types in place.
    static void Fill(TQClass_ObjectTypeDefinitions& ADefinitions, bool ASystem,
                     const QString& ADescriptor = QStringLiteral("A")) {
        auto* type = ADefinitions.ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
        type->SetDescriptor(ADescriptor);
        type->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Borehole"));
        // This value is what the tests of the dynamic units read back as GEN_OPT from
        // SYS_LOCTYPES.
        type->SetOptions(4);
        type->PrepareVersionStrFromDB(ASystem ? QStringLiteral("2.0.0") : QStringLiteral("1.0.0"));
        // AHEAD for A
        const QString headTable = ADescriptor.left(1) + QStringLiteral("HEAD");
        TQClass_TableStructure* head = ADefinitions.AddCoreTableStructure(headTable);
        head->GetDescription()->SetTab_Type(1);
        type->AddCoreTableDescriptor(headTable);
        TQClass_FieldDefs& fields = *head->GetFieldDefs();
        fields.AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0)->SetField_Cnt(1);
        fields.AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0)->SetField_Cnt(2);
        // NEWF takes count 3 on the system side and moves CODE to 4; the database side has CODE at
        // 3. CODE is also text there and a number here, so the update meets a new field and a type
        // change in one table.
        if (ASystem) fields.AddField(QStringLiteral("NEWF"), QStringLiteral("C"), 12, 0)->SetField_Cnt(3);
        fields.AddField(QStringLiteral("CODE"), ASystem ? QStringLiteral("N") : QStringLiteral("C"), 10, 0)
            ->SetField_Cnt(ASystem ? 4 : 3);
        // The extra table belongs to the system's A alone. The database side lacks it so that the
        // update has a table to create, and other descriptors end with their head table.
        if (!ASystem || ADescriptor != QLatin1String("A")) return;
        TQClass_TableStructure* added = ADefinitions.AddCoreTableStructure(QStringLiteral("ANEW"));
        added->GetDescription()->SetTab_Type(2);
        added->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0)->SetField_Cnt(1);
        added->GetFieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0)->SetField_Cnt(2);
        added->GetFieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 8, 2)->SetField_Cnt(3);
        type->AddCoreTableDescriptor(QStringLiteral("ANEW"));
    }

    QStringList Rows(const QString& ASQL) { return Column(ASQL); }
    // The table name as SQL needs it, from the short name: "MESSTRS" goes through Table as
    // QUARVO_SYS_MESSTRS.
    QString Sys(const char* ATable) const { return Table(QStringLiteral("QUARVO_SYS_") + QLatin1String(ATable)); }
};

// With a value in CODE the change from text to number must raise an error, and the caller's
// rollback must then undo whatever the update had done up to that point.
TEST_P(StructureUpdateTest, AnUnconvertibleChangeOfAColumnWithValuesStopsAndTheRollbackKeepsTheSchema) {
    // The row is written before the transaction begins, so the rollback does not take it away. Its
    // 'x' is what stands against the type change; with an empty column the same update goes
    // through, as the next test shows.
    Db->QDO_ExecDirect(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_LOC_AHEAD")) +
                       QStringLiteral(" (PRJ_ID, LOCID, RECID, CODE) VALUES ('P00001', 1, 1, 'x')"));
    TQDOBASDatabase& connection = Database->Connection();
    connection.QDO_BeginTransaction();
    try {
        Database->STRUCTURE_DoUpdate(QStringLiteral("A"));
        // ADD_FAILURE records the failure and goes on, so the rollback below is still reached and
        // the transaction does not stay open.
        ADD_FAILURE() << "the update went on";
    } catch (const EQuarvoError& e) {
        // The whole message is compared, including the two spaces after "structure", so a change
        // of its wording shows up here.
        EXPECT_EQ(e.Errors().Strings(0), QStringLiteral("Table structure  is false. Field type change not supported "
                                                        "[AHEAD.CODE] Please contact the Quarvo Support Team"));
    }
    connection.QDO_RollbackTransaction();
    // Three traces are looked for after the rollback: the added column in the schema, the old text
    // value in CODE, and an entry for ANEW in the system tables.
    EXPECT_FALSE(connection.QDO_FieldExists(QStringLiteral("QUARVO_LOC_AHEAD"), QStringLiteral("NEWF")));
    EXPECT_EQ(Rows(QStringLiteral("SELECT CODE FROM ") + Table(QStringLiteral("QUARVO_LOC_AHEAD"))), QStringList({"x"}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM ") + Sys("LOCTABTY") + QStringLiteral(" WHERE TAB_DESC = 'ANEW'")),
              QStringList({"0"}));
}

// The same update as in the test before, but with AHEAD empty, so CODE can change its type. It is
// committed and then checked in the schema, in the system tables and in the definitions held by
// the open database object.
TEST_P(StructureUpdateTest, NewFieldsNewTablesAndAnEmptyColumnsTypeReachTheDatabase) {
    TQDOBASDatabase& connection = Database->Connection();
    connection.QDO_BeginTransaction();
    Database->STRUCTURE_DoUpdate(QStringLiteral("A"));
    connection.QDO_CommitTransaction();
    EXPECT_TRUE(connection.QDO_FieldExists(QStringLiteral("QUARVO_LOC_AHEAD"), QStringLiteral("NEWF")));
    // CODE takes numbers now.
    Db->QDO_ExecDirect(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_LOC_AHEAD")) +
                       QStringLiteral(" (PRJ_ID, LOCID, RECID, NEWF, CODE) VALUES ('P00001', 1, 1, 'n', 42)"));
    // On PostgreSQL text plus an integer is an error, so the sum shows that the column became
    // numeric: 42 + 1 gives 43.
    EXPECT_EQ(Rows(QStringLiteral("SELECT CODE + 1 FROM ") + Table(QStringLiteral("QUARVO_LOC_AHEAD"))),
              QStringList({"43"}));
    // PRJ_ID is expected first although Fill does not define it. Equal counts are ordered by name,
    // where CODE would come before NEWF, so this order also requires CODE to have the higher
    // count.
    EXPECT_EQ(Rows(QStringLiteral("SELECT FIELD_NAME FROM ") + Sys("LOCSTRS") +
                   QStringLiteral(" WHERE TAB_DESC = 'AHEAD' ORDER BY FIELD_CNT, FIELD_NAME")),
              QStringList({"PRJ_ID", "LOCID", "RECID", "NEWF", "CODE"}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT FIELD_TYPE FROM ") + Sys("LOCSTRS") +
                   QStringLiteral(" WHERE TAB_DESC = 'AHEAD' AND FIELD_NAME = 'CODE'")),
              QStringList({"N"}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT TAB_TYPE FROM ") + Sys("LOCTABTY") + QStringLiteral(" WHERE TAB_DESC = 'ANEW'")),
              QStringList({"2"}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT FIELD_NAME FROM ") + Sys("LOCSTRS") +
                   QStringLiteral(" WHERE TAB_DESC = 'ANEW' ORDER BY FIELD_CNT")),
              QStringList({"PRJ_ID", "LOCID", "RECID", "DEPTH"}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT TAB_DESC FROM ") + Sys("LOCTABS") + QStringLiteral(" ORDER BY TAB_DESC")),
              QStringList({"AHEAD", "ANEW"}));
    // No WHERE is needed, as A is the one object type in this database; a second row would fail
    // the comparison as well.
    EXPECT_EQ(Rows(QStringLiteral("SELECT GEN_VERS FROM ") + Sys("LOCTYPES")), QStringList({"2.0.0"}));
    // The new field follows the field before it with the same count.
    const TQClass_FieldDef* added = Database->ObjectTypeDefinitions()
                                        ->FindDefinitionsCoreStructure(QStringLiteral("AHEAD"))
                                        ->GetFieldDefs()
                                        ->FindFieldDef(QStringLiteral("NEWF"));
    // The definitions in memory must gain the field along with the tables. The assertion ends the
    // test before a null pointer would be read.
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Field_Cnt(), 3);
}

// A system LDM data type (option bit 2) with the parameters; the database's copy is written to its tables.
TQClass_MeasurementDataType* AddLDMDataType(TQClass_MeasurementDescription& ADescription,
                                            std::initializer_list<const char*> AParameters,
                                            const char* ADescriptor = "L01") {
    // The type is added to the given description in memory and nothing is written; a test that
    // needs it in the database calls the MEASUREMENTS_ methods itself.
    auto* type = ADescription.DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
    type->SetDescriptor(QLatin1String(ADescriptor));
    type->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Levels"));
    type->SetOptions(4);
    auto* group = type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
    group->SetDescriptor(QStringLiteral("G1"));
    quint32 id = 0;
    for (const char* name : AParameters) {
        TQClass_FieldDef* field = group->ParamDefs()->AddField(QLatin1String(name), QStringLiteral("N"), 8, 2);
        field->SetField_Grp(QStringLiteral("G1"));
        // Count is read after AddField and so includes the new field, while the id is raised
        // before use and starts at 1. For LEVEL and FLOW the ids are 1 and 2.
        field->SetField_Cnt(quint16(group->ParamDefs()->Count()));
        field->SetParam_ID(++id);
    }
    return type;
}

// The database's L01 has LEVEL, the system's has LEVEL and FLOW. The update has to add FLOW as a
// row of MESSTRS and as a parameter in memory.
TEST_P(StructureUpdateTest, ASystemLDMDataTypeGainsItsParameterAsRowsWithoutAlteringATable) {
    TQClass_MeasurementDataType* own = AddLDMDataType(*Database->MeasurementDescription(), {"LEVEL"});
    Database->MEASUREMENTS_DATTYPES(TExeCmdAction::tecmd_insert, *own);
    Database->MEASUREMENTS_STFGRP(TExeCmdAction::tecmd_insert, *own);
    Database->MEASUREMENTS_MESSTRS(TExeCmdAction::tecmd_insert, *own);
    QuarvoMeasurementDescription = CreateRoot<TQClass_MeasurementDescription>().release();
    AddLDMDataType(*QuarvoMeasurementDescription, {"LEVEL", "FLOW"});
    // The system's A must name L01 among its data types, since the update is asked for by object
    // type and the data type is not passed to it.
    QuarvoObjectTypeDefinitions->FindObjectType(QStringLiteral("A"), false)->SystemDataTypes()->AddString(
        QStringLiteral("L01"));

    TQDOBASDatabase& connection = Database->Connection();
    connection.QDO_BeginTransaction();
    Database->STRUCTURE_DoUpdate(QStringLiteral("A"));
    connection.QDO_CommitTransaction();
    // No table MES_L01TAB01 exists: an ALTER TABLE would have failed.
    EXPECT_EQ(Rows(QStringLiteral("SELECT FIELD_NAME FROM ") + Sys("MESSTRS") + QStringLiteral(" ORDER BY TAB_DESC")),
              QStringList({"LEVEL", "FLOW"}));
    // The data type is looked up again instead of reading through the pointer from before the
    // update, so the checks hold whether the update extends that object or puts another in its
    // place.
    const TQClass_MeasurementDataType* updated =
        Database->MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("L01"));
    const TQClass_FieldDefs& parameters = *updated->MeasurementParameterGroups()->Group(0)->ParamDefs();
    // The count is asserted first because the next two lines index the fields. LEVEL must keep id
    // 1 and FLOW take the next one, 2.
    ASSERT_EQ(parameters.Count(), 2);
    EXPECT_EQ(parameters.FieldDef(0)->Param_ID(), 1u);
    EXPECT_EQ(parameters.FieldDef(1)->Param_ID(), 2u);
}

// Here the database has no trace of L01 beforehand, so the update must write its type and
// parameter rows, create its value table and add it to the description in memory.
TEST_P(StructureUpdateTest, ASystemDataTypeTheDatabaseLacksIsAdded) {
    QuarvoMeasurementDescription = CreateRoot<TQClass_MeasurementDescription>().release();
    AddLDMDataType(*QuarvoMeasurementDescription, {"LEVEL", "FLOW"});
    QuarvoObjectTypeDefinitions->FindObjectType(QStringLiteral("A"), false)->SystemDataTypes()->AddString(
        QStringLiteral("L01"));

    TQDOBASDatabase& connection = Database->Connection();
    connection.QDO_BeginTransaction();
    Database->STRUCTURE_DoUpdate(QStringLiteral("A"));
    connection.QDO_CommitTransaction();
    EXPECT_EQ(Rows(QStringLiteral("SELECT DAT_TYPE FROM ") + Sys("DATTYPES")), QStringList({"L01"}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT FIELD_NAME FROM ") + Sys("MESSTRS") + QStringLiteral(" ORDER BY TAB_DESC")),
              QStringList({"LEVEL", "FLOW"}));
    // TABLE_Exists is given the prefixed name, so the short name passes through
    // QDO_GetPrefixTabName first.
    EXPECT_TRUE(Database->TABLE_Exists(connection.QDO_GetPrefixTabName(QStringLiteral("MES_L01VAL01"))));
    EXPECT_NE(Database->MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("L01")), nullptr);
}

// The update of this one object type must turn the data type XGU into XHU, in its row and in its
// tables. Unlike in the L01 tests, the system's object type is given no entry for the data type
// here.
TEST_P(StructureUpdateTest, AnOlderENISO002HasItsOlderDataTypesRenamed) {
    // the database has ENISO002 1.0.0 with the data type XGU; the system has a version after 9.0.6 and XHU
    auto source = CreateRoot<TQClass_ObjectTypeDefinitions>();
    Fill(*source, false, QStringLiteral("ENISO002"));
    Database->OBJECT_PrepareLinkedObjectTypes(QStringLiteral("ENISO002"), source.get(), QString(),
                                              {TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries}, nullptr,
                                              nullptr);
    // The global definitions already hold A from SetUp, and ENISO002 is added beside it with EHEAD
    // and no further table.
    Fill(*QuarvoObjectTypeDefinitions, true, QStringLiteral("ENISO002"));
    // Replaces the 2.0.0 that Fill has set. 10.0.0 lies after 9.0.6 when the parts are compared as
    // numbers; compared as text it would come before.
    QuarvoObjectTypeDefinitions->FindObjectType(QStringLiteral("ENISO002"), false)->PrepareVersionStrFromDB(
        QStringLiteral("10.0.0"));
    Database->STRUCTURE_CheckSystemTable(QStringLiteral("MES_"), QStringLiteral("MESREG"),
                                         TDDLAction::tddl_CheckOrCreate, {}, QString());
    TQClass_MeasurementDataType* old = AddLDMDataType(*Database->MeasurementDescription(), {"LEVEL"}, "XGU");
    // The data type gets real tables as well as its row, so that there is a MES_XGUVAL01 for the
    // update to rename.
    Database->MEASUREMENTS_CreateDataTypeTables(*old);
    Database->MEASUREMENTS_DATTYPES(TExeCmdAction::tecmd_insert, *old);
    QuarvoMeasurementDescription = CreateRoot<TQClass_MeasurementDescription>().release();
    AddLDMDataType(*QuarvoMeasurementDescription, {"LEVEL"}, "XHU");

    TQDOBASDatabase& connection = Database->Connection();
    connection.QDO_BeginTransaction();
    Database->STRUCTURE_DoUpdate(QStringLiteral("ENISO002"));
    connection.QDO_CommitTransaction();
    EXPECT_EQ(Rows(QStringLiteral("SELECT DAT_TYPE FROM ") + Sys("DATTYPES")), QStringList({"XHU"}));
    // Both names are checked: the new table alone would also be there if XHU had been added next
    // to XGU.
    EXPECT_FALSE(Database->TABLE_Exists(connection.QDO_GetPrefixTabName(QStringLiteral("MES_XGUVAL01"))));
    EXPECT_TRUE(Database->TABLE_Exists(connection.QDO_GetPrefixTabName(QStringLiteral("MES_XHUVAL01"))));
}

// The units are set on the system's side alone. Each call of the repair fills one field of AHEAD,
// so two missing units take two calls: RECID after the first, CODE as well after the second.
TEST_P(StructureUpdateTest, MissingUnitsComeFromTheSystemOneFieldPerTableAndOpening) {
    TQClass_TableStructure* systemHead =
        QuarvoObjectTypeDefinitions->FindDefinitionsCoreStructure(QStringLiteral("AHEAD"));
    systemHead->GetFieldDefs()->FindFieldDef(QStringLiteral("RECID"))->SetField_Unit(QStringLiteral("m"));
    systemHead->GetFieldDefs()->FindFieldDef(QStringLiteral("CODE"))->SetField_Unit(QStringLiteral("kPa"));
    // The long text differs from the database's too; it must arrive together with the unit of
    // CODE.
    systemHead->GetFieldDefs()->FindFieldDef(QStringLiteral("CODE"))->SetField_Long(QStringLiteral("Pressure"));
    TQClass_MeasurementDataType* own = AddLDMDataType(*Database->MeasurementDescription(), {"LEVEL"});
    Database->MEASUREMENTS_DATTYPES(TExeCmdAction::tecmd_insert, *own);
    Database->MEASUREMENTS_STFGRP(TExeCmdAction::tecmd_insert, *own);
    Database->MEASUREMENTS_MESSTRS(TExeCmdAction::tecmd_insert, *own);
    QuarvoMeasurementDescription = CreateRoot<TQClass_MeasurementDescription>().release();
    TQClass_MeasurementDataType* system = AddLDMDataType(*QuarvoMeasurementDescription, {"LEVEL"});
    // The database's LEVEL was written without a unit, so the "m" found at the end can have come
    // from here alone.
    system->MeasurementParameterGroups()->Group(0)->ParamDefs()->FieldDef(0)->SetField_Unit(QStringLiteral("m"));

    // Rows returns the first column, so the lists below hold field names and not units. Fields
    // without a unit must be stored as NULL, or the first list would name them too.
    const QString units = QStringLiteral("SELECT FIELD_NAME, FIELD_UNIT FROM ") + Sys("LOCSTRS") +
                          QStringLiteral(" WHERE TAB_DESC = 'AHEAD' AND FIELD_UNIT IS NOT NULL ORDER BY FIELD_CNT");
    Database->STRUCTURE_RepairMissingUnits();
    EXPECT_EQ(Rows(units), QStringList({"RECID"}));
    Database->STRUCTURE_RepairMissingUnits();
    EXPECT_EQ(Rows(units), QStringList({"RECID", "CODE"}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT FIELD_LONG FROM ") + Sys("LOCSTRS") +
                   QStringLiteral(" WHERE TAB_DESC = 'AHEAD' AND FIELD_NAME = 'CODE'")),
              QStringList({"Pressure"}));
    // The rewritten parameter rows load with their unit.
    Database->MEASUREMENTS_LoadSystemData();
    EXPECT_EQ(Database->MeasurementDescription()
                  ->DATATYPE_ROOT_FindDataType(QStringLiteral("L01"))
                  ->MeasurementParameterGroups()
                  ->Group(0)
                  ->ParamDefs()
                  ->FieldDef(0)
                  ->Field_Unit(),
              QStringLiteral("m"));
}

// With nothing changed in memory the conversion must write back what was there: the same fields in
// the same order, both parameters and the options.
TEST_P(StructureUpdateTest, DynamicUnitsAreRewrittenAsOneUnit) {
    TQClass_MeasurementDataType* own = AddLDMDataType(*Database->MeasurementDescription(), {"LEVEL", "FLOW"});
    Database->MEASUREMENTS_DATTYPES(TExeCmdAction::tecmd_insert, *own);
    Database->MEASUREMENTS_STFGRP(TExeCmdAction::tecmd_insert, *own);
    Database->MEASUREMENTS_MESSTRS(TExeCmdAction::tecmd_insert, *own);
    const QString fields = QStringLiteral("SELECT FIELD_NAME FROM ") + Sys("LOCSTRS") +
                           QStringLiteral(" WHERE TAB_DESC = 'AHEAD' ORDER BY FIELD_CNT");
    const QStringList before = Rows(fields);
    Database->STRUCTURE_ConvertDynamicUnits();
    // The test opens no transaction itself, so one begun by the conversion must be finished when
    // it returns.
    EXPECT_FALSE(Database->Connection().QDO_InTransaction());
    EXPECT_EQ(Rows(fields), before);
    EXPECT_EQ(Rows(QStringLiteral("SELECT FIELD_NAME FROM ") + Sys("MESSTRS") + QStringLiteral(" ORDER BY TAB_DESC")),
              QStringList({"LEVEL", "FLOW"}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT GEN_OPT FROM ") + Sys("LOCTYPES")), QStringList({"4"}));
}

// Name and options are changed in memory alone, so the new values can reach SYS_LOCTYPES through
// the conversion and by no other step of the test.
TEST_P(StructureUpdateTest, DynamicUnitsRewriteTheObjectTypesNameAndKeepItsVersion) {
    const QStringList version = Column(QStringLiteral("SELECT GEN_VERS FROM ") + Sys("LOCTYPES"));
    ASSERT_EQ(version.size(), 1);
    // An empty version would make the later comparison pass without showing that a version was
    // kept.
    ASSERT_FALSE(version[0].isEmpty());
    TQClass_ObjectType* type = Database->ObjectTypeDefinitions()->FindObjectType(QStringLiteral("A"), false);
    ASSERT_NE(type, nullptr);
    // The apostrophe would end a quoted SQL text early, so the name arrives whole only if it is
    // escaped or bound.
    type->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Bore's hole"));
    type->SetOptions(6);
    Database->STRUCTURE_ConvertDynamicUnits();
    EXPECT_EQ(Column(QStringLiteral("SELECT GEN_NAME FROM ") + Sys("LOCTYPES")), QStringList({"Bore's hole"}));
    EXPECT_EQ(Column(QStringLiteral("SELECT GEN_OPT FROM ") + Sys("LOCTYPES")), QStringList({"6"}));
    EXPECT_EQ(Column(QStringLiteral("SELECT GEN_VERS FROM ") + Sys("LOCTYPES")), version);

    // the update of an object type to a version writes the name with the version, without one the options alone
    Database->OBJECTTYPE_UpdateLOCTYPES(QStringLiteral("A"), 8, QString(), QStringLiteral("Ignored"));
    // The options went from 6 to 8 while the name passed along with the empty version was not
    // written.
    EXPECT_EQ(Column(QStringLiteral("SELECT GEN_NAME FROM ") + Sys("LOCTYPES")), QStringList({"Bore's hole"}));
    EXPECT_EQ(Column(QStringLiteral("SELECT GEN_OPT FROM ") + Sys("LOCTYPES")), QStringList({"8"}));
}

// On a system that commits at each DDL statement, the rollback of the first test could not bring
// the schema back, so the suite names its two databases itself. The function makes the test names
// end in SQLite or PG instead of an index.
INSTANTIATE_TEST_SUITE_P(Databases, StructureUpdateTest, ::testing::Values("SQLite", "PG"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

} // namespace
