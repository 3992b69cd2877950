// Whole measurement data types added to a database and removed again: tables, system rows, relation rows and the
// database's description, all or nothing.
#include "DatabaseObjectTestSupport.h"
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"

#include <gtest/gtest.h>

#include <QScopeGuard>

#include <functional>

using namespace quarvo;
using namespace quarvo::test;

namespace {

constexpr quint32 LargeDataModelBit = 4;

class MeasurementDataTypesTest : public DatabaseObjectTestBase {
protected:
    void SetUp() override {
        DatabaseObjectTestBase::SetUp();
        for (const char* table : {"INVTYPES", "INVTABS", "DATTYPES", "STFGRP", "MESSTRS", "DATRELAT"})
            Database->STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QLatin1String(table),
                                                 TDDLAction::tddl_CheckOrCreate, {}, QString());
        Database->STRUCTURE_CheckSystemTable(QStringLiteral("MES_"), QStringLiteral("MESREG"),
                                             TDDLAction::tddl_CheckOrCreate, {}, QString());
        Source = CreateRoot<TQClass_MeasurementDescription>();
        auto* invType = Source->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
        invType->SetDescriptor(QStringLiteral("BH1"));
    }
    void TearDown() override {
        Source.reset();
        DatabaseObjectTestBase::TearDown();
    }

    static TQClass_MeasurementDataType* AddType(TQClass_MeasurementDataTypes& ATypes, const char* ADescriptor) {
        auto* type = ATypes.AddClassToCollection<TQClass_MeasurementDataType>();
        type->SetDescriptor(QLatin1String(ADescriptor));
        type->SetDisplayName(QLatin1String(ADescriptor) + QStringLiteral(" values"));
        auto* group = type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
        group->SetDescriptor(QStringLiteral("G1"));
        quint32 id = 0;
        for (const char* name : {"DEPTH", "REMARK"}) {
            TQClass_FieldDef* field = group->ParamDefs()->AddField(
                QLatin1String(name), name[0] == 'D' ? QStringLiteral("N") : QStringLiteral("C"), 10, 0);
            field->SetField_Grp(QStringLiteral("G1"));
            field->SetField_Cnt(quint16(group->ParamDefs()->Count()));
            field->SetParam_ID(++id);
        }
        return type;
    }
    TQClass_MeasurementDataType* AddRoot(const char* ADescriptor) {
        TQClass_MeasurementDataType* type = AddType(*Source->DataTypes(), ADescriptor);
        Source->InvTypes()->FindInvType(QStringLiteral("BH1"))->DataTypes()->AddString(type->Descriptor());
        return type;
    }
    // A root with one group of the sub data types S01 and S02.
    TQClass_MeasurementDataType* AddComplexRoot() {
        TQClass_MeasurementDataType* root = AddRoot("R01");
        auto* group = root->MeasurementDataTypeGroups()->AddClassToCollection<TQClass_MeasurementDataTypeGroup>();
        group->SetName(QStringLiteral("Parts"));
        AddType(*group->MeasurementDataTypes(), "S01");
        AddType(*group->MeasurementDataTypes(), "S02");
        return root;
    }

    bool Add(const TQClass_MeasurementDataType& AType, TMESAddDataTypeOptions AOptions = {}) {
        TStringList invTypes;
        invTypes.Add(QStringLiteral("BH1"));
        return Database->MEASUREMENTS_ROOT_AddDataType(AType, AOptions, invTypes, nullptr);
    }

    // The measurement tables but the register.
    QStringList MeasurementTables() {
        QStringList tables = TablesFrom(QStringLiteral("MES_"));
        tables.removeAll(QStringLiteral("MES_MESREG"));
        return tables;
    }
    QStringList Rows(const char* ATable, const char* AColumns) {
        return Column(QStringLiteral("SELECT %1 FROM %2 ORDER BY 1")
                          .arg(QLatin1String(AColumns), Table(QStringLiteral("QUARVO_SYS_") + QLatin1String(ATable))));
    }
    // The system rows of the data types, table by table.
    QStringList SystemRows() {
        return QStringList() << Rows("DATTYPES", "DAT_TYPE").join(QLatin1Char(','))
                             << Rows("STFGRP", "DAT_TYPE").join(QLatin1Char(','))
                             << Rows("MESSTRS", "TAB_DESC").join(QLatin1Char(','))
                             << Rows("INVTABS", "DAT_TYPE").join(QLatin1Char(','))
                             << Rows("DATRELAT", "RELAT_NAME").join(QLatin1Char(','));
    }

    std::unique_ptr<TQClass_MeasurementDescription> Source;
};

TEST_P(MeasurementDataTypesTest, ADataTypeComesWithItsTablesAndRowsAndGoesWithThem) {
    ASSERT_TRUE(Add(*AddRoot("XYZ")));
    EXPECT_EQ(MeasurementTables(), QStringList({"MES_XYZTAB01", "MES_XYZTAB02"}));
    EXPECT_EQ(SystemRows(), QStringList({"XYZ", "XYZ", "XYZ00001,XYZ00002", "XYZ", ""}));

    // read back from the tables
    Database->MEASUREMENTS_LoadSystemData();
    TQClass_MeasurementDataType* loaded =
        Database->MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("XYZ"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->MESPARAM_DATATYPE_Count(), 2);
    EXPECT_TRUE(Database->MeasurementDescription()->InvTypes()->InvTypeHasDataType(QStringLiteral("BH1"),
                                                                                   QStringLiteral("XYZ")));
    const QString reg = Table(QStringLiteral("QUARVO_MES_MESREG"));
    for (const char* row : {"1, 'XYZ'", "2, 'XYZ'", "3, 'ABC'"})
        Database->Connection().ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (SMPID, DAT_TYPE, INVID, SMPDATE) VALUES (%2, 'P00001000101A001', "
                           "'2024-05-01')")
                .arg(reg, QLatin1String(row)));
    EXPECT_EQ(Database->MEASUREMENTS_CountRecords(*loaded), 2);

    Database->MEASUREMENTS_DeleteDataType(*loaded);
    EXPECT_TRUE(MeasurementTables().isEmpty());
    EXPECT_EQ(SystemRows(), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(Column(QStringLiteral("SELECT DAT_TYPE FROM ") + reg), QStringList({"ABC"}));
    EXPECT_EQ(Database->MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("XYZ")), nullptr);
}

TEST_P(MeasurementDataTypesTest, TheLargeDataModelHasThreeTables) {
    TQClass_MeasurementDataType* type = AddRoot("XYZ");
    type->SetOptions(type->Options() | LargeDataModelBit);
    ASSERT_TRUE(Add(*type));
    EXPECT_EQ(MeasurementTables(), QStringList({"MES_XYZDAT01", "MES_XYZTXT01", "MES_XYZVAL01"}));
}

TEST_P(MeasurementDataTypesTest, AComplexComesWithItsRelationRows) {
    ASSERT_TRUE(Add(*AddComplexRoot()));
    EXPECT_EQ(MeasurementTables(), QStringList({"MES_R01TAB01", "MES_R01TAB02", "MES_S01TAB01", "MES_S01TAB02",
                                                "MES_S02TAB01", "MES_S02TAB02"}));
    EXPECT_EQ(SystemRows().first(), QStringLiteral("R01,S01,S02"));
    EXPECT_EQ(Rows("DATRELAT", "RELAT_NAME"), QStringList({"Parts", "R01", "S01", "S02"}));

    Database->MEASUREMENTS_DeleteDataType(
        *Database->MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("R01")));
    EXPECT_TRUE(MeasurementTables().isEmpty());
    EXPECT_EQ(SystemRows(), QStringList({"", "", "", "", ""}));
}

TEST_P(MeasurementDataTypesTest, AComplexExtendsTheRegister) {
    const TQClass_MeasurementDataType& root = *AddComplexRoot();
    EXPECT_TRUE(Database->MEASUREMENTS_DataBaseNeedMESREGExtension(root));
    Database->MEASUREMENTS_DataTypeCheckMESREGExtension(root);
    EXPECT_FALSE(Database->MEASUREMENTS_DataBaseNeedMESREGExtension(root));
    const TQClass_FieldDefs& register_ =
        *Database->DatabaseStructures()->TableStructureByDescriptor(QStringLiteral("MESREG"))->GetFieldDefs();
    EXPECT_EQ(Database->MESREGField_PARSMPID(), register_.FindFieldIndex(QStringLiteral("PARSMPID")));
    EXPECT_EQ(Database->MESREGField_QUARVOGUID(), register_.FindFieldIndex(QStringLiteral("QUARVOGUID")));
    EXPECT_GE(Database->MESREGField_QUARVOGUID(), 0);
    // the register takes a time of day in its date now
    Database->Connection().ExecuteSQL(
        QStringLiteral("INSERT INTO %1 (SMPID, INVID, SMPDATE, PARSMPID, QUARVOGUID) VALUES (1, 'P00001000101A001', "
                       "'2024-05-01 10:30:00', 0, '{G}')")
            .arg(Table(QStringLiteral("QUARVO_MES_MESREG"))));
    EXPECT_EQ(Column(QStringLiteral("SELECT QUARVOGUID FROM ") + Table(QStringLiteral("QUARVO_MES_MESREG"))),
              QStringList({"{G}"}));
}

TEST_P(MeasurementDataTypesTest, AFailureOnTheSecondSubDataTypeLeavesNothingOfTheRoot) {
    // a table of that name is in the way of the second sub data type
    TQDO_DF_TabDef blocker;
    AddEntry(blocker, "INVID", TQuarvoFieldType::quarft_Text, 16);
    CreateTable(QStringLiteral("QUARVO_MES_S02TAB01"), blocker);

    TQClass_MeasurementDataType* root = AddComplexRoot();
    const QString failed = GetTextFmt(
        7350, {root->MeasurementDataTypeGroups()->Group(0)->MeasurementDataTypes()->DataType(1)->DisplayNameCLDefault()});
    try {
        Add(*root);
        FAIL() << "the addition succeeded";
    } catch (const EQuarvoError& E) {
        EXPECT_GE(E.Errors().IndexOf(failed), 0) << E.Message.toStdString();
        EXPECT_EQ(E.ErrorCategorie(), TQuarvoErrorCategorie::EC_DataStructureError);
    }
    const QStringList left = MeasurementTables();
    for (const QString& table : left) EXPECT_FALSE(table.startsWith(QLatin1String("MES_R01")) ||
                                                   table.startsWith(QLatin1String("MES_S01"))) << table.toStdString();
    EXPECT_EQ(SystemRows(), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(Database->MeasurementDescription()->DATATYPE_COMPLEX_FindDataType(QStringLiteral("R01")), nullptr);
    EXPECT_EQ(Database->MeasurementDescription()->DATATYPE_COMPLEX_FindDataType(QStringLiteral("S01")), nullptr);
    EXPECT_FALSE(Database->Connection().QDO_InTransaction());
}

TEST_P(MeasurementDataTypesTest, ATooWideDataTypeIsOfferedTheLargeDataModel) {
    // Firebird refuses the record size only when the new table is committed, after its index failed on the
    // columns it does not have yet: that answer is no refusal of the width.
    if (Firebird()) GTEST_SKIP() << "Firebird reports a too wide table through its index";
    // 2,100 text parameters: more columns than SQLite and PostgreSQL take, a longer row than MariaDB and Firebird
    TQClass_MeasurementDataType* wide = AddRoot("WID");
    TQClass_MeasurementParameterGroup& group = *wide->MeasurementParameterGroups()->Group(0);
    for (int i = 1; i <= 2100; ++i) {
        TQClass_FieldDef* field = group.ParamDefs()->AddField(QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0')),
                                                              QStringLiteral("C"), 40, 0);
        field->SetField_Grp(QStringLiteral("G1"));
        field->SetField_Cnt(quint16(group.ParamDefs()->Count()));
        field->SetParam_ID(quint32(i + 2));
    }
    TUIOnAskDatatypeModelChange& ask = QuarvoUIBridge().UIOnAskDatatypeModelChange;
    const auto restore = qScopeGuard([&, saved = ask] { ask = saved; });
    const TMESAddDataTypeOptions askLDM{TMESAddDataTypeOption::madtop_AskLDM};
    const auto remove = [&] {
        Database->MEASUREMENTS_DeleteDataType(
            *Database->MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("WID")));
    };
    const QStringList ldmTables({"MES_WIDDAT01", "MES_WIDTXT01", "MES_WIDVAL01"});

    int asked = 0;
    ask = [&](int AAction, TQ_Quarvo*) {
        asked = AAction;
        return false;
    };
    EXPECT_FALSE(Add(*wide, askLDM));
    EXPECT_EQ(asked, 7982);
    EXPECT_TRUE(TablesFrom(QStringLiteral("MES_WID")).isEmpty());
    EXPECT_EQ(SystemRows(), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(Database->MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("WID")), nullptr);

    ask = [](int, TQ_Quarvo*) { return true; };
    ASSERT_TRUE(Add(*wide, askLDM));
    EXPECT_EQ(TablesFrom(QStringLiteral("MES_WID")), ldmTables);
    EXPECT_FALSE(Database->MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("WID"))->Option_SDM());
    EXPECT_TRUE(wide->Option_SDM());
    remove();

    ask = nullptr;
    ASSERT_TRUE(Add(*wide, askLDM));
    EXPECT_EQ(TablesFrom(QStringLiteral("MES_WID")), ldmTables);
    remove();

    try {
        Add(*wide);
        ADD_FAILURE() << "the table was created";
    } catch (const EQuarvoError& E) {
        EXPECT_GE(E.Errors().IndexOf(GetTextFmt(7350, {wide->DisplayNameCLDefault()})), 0) << E.Message.toStdString();
    }
    EXPECT_TRUE(TablesFrom(QStringLiteral("MES_WID")).isEmpty());
    EXPECT_EQ(SystemRows(), QStringList({"", "", "", "", ""}));
}

TEST_P(MeasurementDataTypesTest, OnlyARootIsAddedOrRemoved) {
    TQClass_MeasurementDataType* root = AddComplexRoot();
    TQClass_MeasurementDataType* sub = root->MeasurementDataTypeGroups()->Group(0)->MeasurementDataTypes()->DataType(0);
    const std::vector<std::pair<std::function<void()>, const char*>> calls = {
        {[&] { Add(*sub); }, "IERR:QZ20120316"},
        {[&] { Database->MEASUREMENTS_DeleteDataType(*sub); }, "IERR:QZ20120320"}};
    for (const auto& [call, expected] : calls) {
        try {
            call();
            ADD_FAILURE() << "a sub data type was taken";
        } catch (const EQuarvoError& E) {
            EXPECT_EQ(E.Message, QLatin1String(expected));
        }
    }
    EXPECT_TRUE(MeasurementTables().isEmpty());
}

} // namespace

QUARVO_INSTANTIATE_DATABASES(MeasurementDataTypesTest);
