// The tables of a measurement data type in a database: created, checked, dropped and counted.
#include "DatabaseObjectTestSupport.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_MesValueExtension.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

constexpr quint32 LargeDataModelBit = 4;

class MeasurementDataTypeTablesTest : public DatabaseObjectTestBase {
protected:
    void SetUp() override {
        DatabaseObjectTestBase::SetUp();
        if (SetUpStopped()) return;
        Description = CreateRoot<TQClass_MeasurementDescription>();
        Type = Description->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
        Type->SetDescriptor(QStringLiteral("XYZ"));
        auto* group = Type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
        group->SetDescriptor(QStringLiteral("G1"));
        AddParameter(*group, "DEPTH", "N", 10, 2, 1);
        AddParameter(*group, "REMARK", "C", 40, 0, 2);
        AddParameter(*group, "TAKEN", "D", 10, 0, 3);
    }
    void TearDown() override {
        Description.reset();
        DatabaseObjectTestBase::TearDown();
    }

    static void AddParameter(TQClass_MeasurementParameterGroup& AGroup, const char* AName, const char* AType, int ALen,
                             int ADec, quint32 AParamID) {
        TQClass_FieldDef* field = AGroup.ParamDefs()->AddField(QLatin1String(AName), QLatin1String(AType), ALen, ADec);
        field->SetField_Grp(AGroup.Descriptor());
        field->SetField_Cnt(quint16(AGroup.ParamDefs()->Count()));
        field->SetParam_ID(AParamID);
    }

    QStringList MeasurementTables() { return TablesFrom(QStringLiteral("MES_XYZ")); }

    // The registered structures of the data type with their table type.
    QStringList RegisteredStructures() const {
        QStringList structures;
        const TQClass_TableStructures& registered = *Database->DatabaseStructures();
        for (int i = 0; i < registered.Count(); ++i) {
            const TQClass_TableStructure& structure = *registered.Structure(i);
            if (structure.GetStructureDescriptor().startsWith(QLatin1String("XYZ")))
                structures << QStringLiteral("%1 %2").arg(structure.GetStructureDescriptor()).arg(
                                  structure.GetDescription()->Tab_Type());
        }
        structures.sort();
        return structures;
    }

    std::unique_ptr<TQClass_MeasurementDescription> Description;
    TQClass_MeasurementDataType* Type = nullptr;
};

TEST_P(MeasurementDataTypeTablesTest, TheDataModelDecidesTheTables) {
    Database->MEASUREMENTS_CreateDataTypeTables(*Type);
    EXPECT_EQ(MeasurementTables(), QStringList({"MES_XYZTAB01", "MES_XYZTAB02"}));
    EXPECT_EQ(RegisteredStructures(), QStringList({"XYZTAB01 17", "XYZTAB02 17"}));
    const TQClass_TableStructure* tab01 = Database->DatabaseStructures()->TableStructureByDescriptor(QStringLiteral("XYZTAB01"));
    ASSERT_NE(tab01, nullptr);
    EXPECT_GE(tab01->GetFieldDefs()->FindFieldIndex(QStringLiteral("REMARK")), 0);
    Database->MEASUREMENTS_DeleteDataTypeTables(*Type);
    EXPECT_TRUE(MeasurementTables().isEmpty());

    Type->SetOptions(Type->Options() | LargeDataModelBit);
    Database->MEASUREMENTS_CreateDataTypeTables(*Type);
    EXPECT_EQ(MeasurementTables(), QStringList({"MES_XYZDAT01", "MES_XYZTXT01", "MES_XYZVAL01"}));
    Database->MEASUREMENTS_DeleteDataTypeTables(*Type);
    EXPECT_TRUE(MeasurementTables().isEmpty());
}

TEST_P(MeasurementDataTypeTablesTest, AParameterLivesInTheTableOfItsTypeLetter) {
    const auto tableOf = [&](const char* AField) {
        const QString name = Database->MEASUREMENTS_GetParameterTableName(
            *Type, *Type->MESPARAM_DATTYPE_FindFieldDef(QLatin1String(AField)));
        return name.mid(name.indexOf(QLatin1String("MES_")));
    };
    EXPECT_EQ(tableOf("DEPTH"), QStringLiteral("MES_XYZTAB01"));
    EXPECT_EQ(tableOf("TAKEN"), QStringLiteral("MES_XYZTAB01"));
    Type->TABLE_SetLDM();
    EXPECT_EQ(tableOf("DEPTH"), QStringLiteral("MES_XYZVAL01"));
    EXPECT_EQ(tableOf("REMARK"), QStringLiteral("MES_XYZTXT01"));
    EXPECT_EQ(tableOf("TAKEN"), QStringLiteral("MES_XYZDAT01"));
}

TEST_P(MeasurementDataTypeTablesTest, TheCheckRunsOnceUntilTheStructureIsForgotten) {
    Database->MEASUREMENTS_CheckDataTypeStructures(*Type);
    EXPECT_EQ(MeasurementTables(), QStringList({"MES_XYZTAB01", "MES_XYZTAB02"}));
    EXPECT_TRUE(Database->DatabaseStructures()->StructureChecked(QStringLiteral("XYZTAB01")));
    EXPECT_TRUE(Database->DatabaseStructures()->StructureChecked(QStringLiteral("XYZTAB02")));

    // dropped behind the database's back: the checked structures short-cut the next check
    Database->Connection().ExecuteSQL(QStringLiteral("DROP TABLE ") + Table(QStringLiteral("QUARVO_MES_XYZTAB02")));
    Database->MEASUREMENTS_CheckDataTypeStructures(*Type);
    EXPECT_EQ(MeasurementTables(), QStringList({"MES_XYZTAB01"}));

    // a forgotten structure is checked again, and the missing table created
    Database->DatabaseStructures()->DeleteTableStructure(QStringLiteral("XYZTAB02"));
    Database->MEASUREMENTS_CheckDataTypeStructures(*Type);
    EXPECT_EQ(MeasurementTables(), QStringList({"MES_XYZTAB01", "MES_XYZTAB02"}));
    EXPECT_EQ(RegisteredStructures(), QStringList({"XYZTAB01 17", "XYZTAB02 17"}));
}

TEST_P(MeasurementDataTypeTablesTest, CountsOfRecordsAndValues) {
    Database->STRUCTURE_CheckSystemTable(QStringLiteral("MES_"), QStringLiteral("MESREG"),
                                         TDDLAction::tddl_CheckOrCreate, {}, QString());
    Database->STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QStringLiteral("DATTYPES"),
                                         TDDLAction::tddl_CheckOrCreate, {}, QString());
    Database->MEASUREMENTS_CreateDataTypeTables(*Type);
    EXPECT_FALSE(Database->MEASUREMENTS_DataTypeExist(QStringLiteral("XYZ")));
    Database->MEASUREMENTS_DATTYPES(TExeCmdAction::tecmd_insert, *Type);
    EXPECT_TRUE(Database->MEASUREMENTS_DataTypeExist(QStringLiteral("XYZ")));
    EXPECT_FALSE(Database->MEASUREMENTS_DataTypeExist(QStringLiteral("XY_")));

    const QString reg = Table(QStringLiteral("QUARVO_MES_MESREG"));
    for (const char* row : {"1, 'P00001000101A001', 'BH1', 'XYZ'", "2, 'P00001000101A002', 'BH1', 'XYZ'",
                            "3, 'P00001000101A003', 'BH2', 'XYZ'", "4, 'P00001000101A004', 'BH1', 'ABC'"})
        Database->Connection().ExecuteSQL(QStringLiteral("INSERT INTO %1 (SMPID, INVID, INV_TYPE, DAT_TYPE, SMPDATE) VALUES (%2, '2024-05-01')")
                                              .arg(reg, QLatin1String(row)));
    EXPECT_EQ(Database->MEASUREMENTS_CountRecords(*Type), 3);
    EXPECT_EQ(Database->MEASUREMENTS_CountRecords(QStringLiteral("XYZ"), QStringLiteral("BH1")), 2);
    EXPECT_EQ(Database->MEASUREMENTS_CountRecords(QStringLiteral("ABC"), QStringLiteral("BH2")), 0);

    const QString tab01 = Table(QStringLiteral("QUARVO_MES_XYZTAB01"));
    for (const char* row : {"'P00001000101A001', 1, 2.5", "'P00001000101A002', 2, NULL", "'P00001000101A003', 3, 4"})
        Database->Connection().ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (INVID, SMPID, DEPTH, INVTYPE, SMPDATE) VALUES (%2, 'BH1', '2024-05-01')").arg(tab01, QLatin1String(row)));
    EXPECT_EQ(Database->MEASUREMENTS_CountFieldValues(*Type, QStringLiteral("DEPTH")), 2);
    EXPECT_EQ(Database->MEASUREMENTS_CountFieldValues(*Type, QStringLiteral("REMARK")), 0);
    // a name that is not a parameter asks nothing, not even of a table that does not exist
    Database->MEASUREMENTS_DeleteDataTypeTables(*Type);
    EXPECT_EQ(Database->MEASUREMENTS_CountFieldValues(*Type, QStringLiteral("NOSUCH")), 0);

    Type->TABLE_SetLDM();
    Database->MEASUREMENTS_CreateDataTypeTables(*Type);
    const QString val01 = Table(QStringLiteral("QUARVO_MES_XYZVAL01"));
    for (const char* row : {"'P00001000101A001', 1, 'XYZ00001'", "'P00001000101A002', 2, 'XYZ00001'",
                            "'P00001000101A002', 2, 'XYZ00011'"})
        Database->Connection().ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (INVID, SMPID, PARAM_DESC) VALUES (%2)").arg(val01, QLatin1String(row)));
    EXPECT_EQ(Database->MEASUREMENTS_CountFieldValues(*Type, QStringLiteral("DEPTH")), 2);
    EXPECT_EQ(Database->MEASUREMENTS_CountFieldValues(*Type, QStringLiteral("REMARK")), 0);
}

TEST_P(MeasurementDataTypeTablesTest, TheRegisterConditionOfALoad) {
    Database->STRUCTURE_CheckSystemTable(QStringLiteral("MES_"), QStringLiteral("MESREG"),
                                         TDDLAction::tddl_CheckOrCreate, {}, QString());
    TQDOBASDatabase& connection = Database->Connection();
    const QString reg = Table(QStringLiteral("QUARVO_MES_MESREG"));
    for (const char* row : {"1, 'P00001000101A001', 'XYZ'", "2, 'P00001000201A001', 'XYZ'",
                            "3, 'P00002000101A001', 'XYZ'", "4, 'P00001000101A002', 'ABC'"})
        connection.ExecuteSQL(QStringLiteral("INSERT INTO %1 (SMPID, INVID, DAT_TYPE, SMPDATE) VALUES (%2, '2024-05-01')")
                                  .arg(reg, QLatin1String(row)));
    const auto condition = [&](const QStringList& AIDs, TMESLoadOptions AOptions = {}) {
        return Database->MEASUREMENTS_GetIDConditionMESREG(AIDs, QStringLiteral("XYZ"), AOptions);
    };
    const auto count = [&](const TQDO_SQLClause& ACondition) {
        return connection.GetRecordCount(connection.QDO_GetPrefixTabName(QStringLiteral("MES_MESREG")),
                                         QStringLiteral("SMPID"), ACondition);
    };

    EXPECT_TRUE(condition({}).IsEmpty());
    const TQDO_SQLClause all = condition({connection.QDO_SingleJoker(16)});
    EXPECT_EQ(all.Text(), QStringLiteral("(DAT_TYPE = :W0)"));
    EXPECT_EQ(all.Values(), QVariantList({QStringLiteral("XYZ")}));
    EXPECT_EQ(count(all), 3);
    const QString project = QStringLiteral("P00001") + connection.QDO_SingleJoker(10);
    EXPECT_EQ(condition({project}).Text(), QStringLiteral("(DAT_TYPE = :W0) AND (INVID LIKE :W1)"));
    EXPECT_EQ(count(condition({project})), 2);
    EXPECT_EQ(count(condition({QStringLiteral("P00001000101A001"), QStringLiteral("P00002000101A001")})), 2);
    EXPECT_EQ(count(condition({QStringLiteral("P00001000101A002")})), 0);
    EXPECT_EQ(count(condition({QStringLiteral("2"), QStringLiteral("4")}, {TMESLoadOption::mlopt_LoadSMPIds})), 1);
}

TEST_P(MeasurementDataTypeTablesTest, TheValueColumnOfEachLargeDataModelTable) {
    Type->TABLE_SetLDM();
    Database->MEASUREMENTS_CreateDataTypeTables(*Type);
    for (const auto& [table, value] : {std::pair{"XYZVAL01", "MESVALUE"}, std::pair{"XYZTXT01", "MESTEXT"},
                                       std::pair{"XYZDAT01", "MESDATE"}}) {
        const TQClass_FieldDefs& fields =
            *Database->DatabaseStructures()->TableStructureByDescriptor(QLatin1String(table))->GetFieldDefs();
        TMesValueExtensionItems items;
        Database->MEASUREMENTS_CMD_LDMMapping(QLatin1String(table), items);
        EXPECT_EQ(items.INVIDIndex, fields.FindFieldIndex(QStringLiteral("INVID"))) << table;
        EXPECT_EQ(items.SMPIDIndex, fields.FindFieldIndex(QStringLiteral("SMPID"))) << table;
        EXPECT_EQ(items.PARAMDESCIndex, fields.FindFieldIndex(QStringLiteral("PARAM_DESC"))) << table;
        EXPECT_EQ(items.VALUEIndex, fields.FindFieldIndex(QLatin1String(value))) << table;
        EXPECT_GE(items.VALUEIndex, 0) << table;
    }
}

} // namespace

QUARVO_INSTANTIATE_DATABASES(MeasurementDataTypeTablesTest);
