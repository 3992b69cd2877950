// Whole measurement data types added to a database and removed again: tables, system rows, relation rows and the
// database's description, all or nothing.
#include "DatabaseObjectTestSupport.h"
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "database/TQDOBASDatabase.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/TQClass_TableDescription.h"
#include "runtime/ui/TQAction.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"

#include <gtest/gtest.h>

#include <QScopeGuard>

#include <functional>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Or-ed into a data type's options before the data type is added. A data type with this bit gets
// the tables DAT01, TXT01 and VAL01 and keeps its parameters as rows; one without it gets TAB01
// and TAB02, with a column for each parameter.
constexpr quint32 LargeDataModelBit = 4;

// Two descriptions are in play: Source, which the tests fill by hand, and the database's own,
// which the calls under test change. A data type from AddRoot or AddComplexRoot belongs to Source,
// and changing it later does not reach the database until another call takes it over. What the
// database made of it is read through InDatabase, Parameters and SystemRows.
class MeasurementDataTypesTest : public DatabaseObjectTestBase {
protected:
    // The base set-up can stop the test, but returning from it does not leave this method. The
    // state is therefore asked before Database is touched.
    void SetUp() override {
        DatabaseObjectTestBase::SetUp();
        if (SetUpStopped()) return;
        // SystemRows selects from five of these tables directly, so they have to exist, empty,
        // before a test adds anything.
        for (const char* table : {"INVTYPES", "INVTABS", "DATTYPES", "STFGRP", "MESSTRS", "DATRELAT"})
            Database->STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QLatin1String(table),
                                                 TDDLAction::tddl_CheckOrCreate, {}, QString());
        // The register shares the MES_ prefix with the tables of the data types. It is there from
        // the start, which is why MeasurementTables takes it out of its list.
        Database->STRUCTURE_CheckSystemTable(QStringLiteral("MES_"), QStringLiteral("MESREG"),
                                             TDDLAction::tddl_CheckOrCreate, {}, QString());
        Source = CreateRoot<TQClass_MeasurementDescription>();
        // AddRoot looks BH1 up in Source and uses the result unchecked, and Add names BH1 as the
        // investigation type. This entry has to exist before either is called.
        auto* invType = Source->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
        invType->SetDescriptor(QStringLiteral("BH1"));
    }
    // This also runs when SetUp returned early; Source is then still empty and the reset does
    // nothing. Otherwise Source goes first, in the reverse order of the set-up.
    void TearDown() override {
        Source.reset();
        DatabaseObjectTestBase::TearDown();
    }

    // Builds the smallest data type the tests work with: one group G1 with a numeric DEPTH and a
    // text REMARK. It only puts the data type into the collection it is given, so the same method
    // serves for roots and for sub data types. The expected row counts and parameter lists in the
    // tests rest on exactly these two parameters.
    static TQClass_MeasurementDataType* AddType(TQClass_MeasurementDataTypes& ATypes, const char* ADescriptor) {
        auto* type = ATypes.AddClassToCollection<TQClass_MeasurementDataType>();
        type->SetDescriptor(QLatin1String(ADescriptor));
        type->SetDisplayName(QLatin1String(ADescriptor) + QStringLiteral(" values"));
        auto* group = type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
        group->SetDescriptor(QStringLiteral("G1"));
        quint32 id = 0;
        for (const char* name : {"DEPTH", "REMARK"}) {
            // The first letter of the name decides the type: DEPTH starts with D and becomes N,
            // REMARK becomes C. A further name in this loop would need the same thought.
            TQClass_FieldDef* field = group->ParamDefs()->AddField(
                QLatin1String(name), name[0] == 'D' ? QStringLiteral("N") : QStringLiteral("C"), 10, 0);
            field->SetField_Grp(QStringLiteral("G1"));
            // The count is taken after AddField and so includes the new field: DEPTH gets 1,
            // REMARK gets 2. The ids below run alongside, 1 and 2.
            field->SetField_Cnt(quint16(group->ParamDefs()->Count()));
            field->SetParam_ID(++id);
        }
        return type;
    }
    // A root has to be in two places in Source: among the data types and in the list of its
    // investigation type. Without the second step the description would hold a data type that BH1
    // does not name. The returned pointer refers to the entry in Source's collection.
    TQClass_MeasurementDataType* AddRoot(const char* ADescriptor) {
        TQClass_MeasurementDataType* type = AddType(*Source->DataTypes(), ADescriptor);
        Source->InvTypes()->FindInvType(QStringLiteral("BH1"))->DataTypes()->AddString(type->Descriptor());
        return type;
    }
    // A root with one group of the sub data types S01 and S02.
    TQClass_MeasurementDataType* AddComplexRoot() {
        // Only the root is entered in the list of BH1; the sub data types are reached through the
        // group. The order matters to the tests, which take S01 as DataType(0) and S02 as
        // DataType(1) of Group(0).
        TQClass_MeasurementDataType* root = AddRoot("R01");
        auto* group = root->MeasurementDataTypeGroups()->AddClassToCollection<TQClass_MeasurementDataTypeGroup>();
        group->SetName(QStringLiteral("Parts"));
        AddType(*group->MeasurementDataTypes(), "S01");
        AddType(*group->MeasurementDataTypes(), "S02");
        return root;
    }

    // Adds a root of Source to the database for the investigation type BH1. There are two ways of
    // not succeeding: the result is false when the user declines the change of the data model,
    // while a failure arrives as an exception. Tests of failures therefore need a try block and
    // not just a look at the result.
    bool Add(const TQClass_MeasurementDataType& AType, TMESAddDataTypeOptions AOptions = {}) {
        TStringList invTypes;
        invTypes.Add(QStringLiteral("BH1"));
        return Database->MEASUREMENTS_ROOT_AddDataType(AType, AOptions, invTypes, nullptr);
    }

    // The measurement tables but the register.
    QStringList MeasurementTables() {
        // Without taking out the register, which SetUp creates, no test could expect an empty list
        // after a removal.
        QStringList tables = TablesFrom(QStringLiteral("MES_"));
        tables.removeAll(QStringLiteral("MES_MESREG"));
        return tables;
    }
    // The rows come sorted by the first selected column, not in the order they were written.
    // Expected lists have to be sorted too: the group name Parts stands before R01 although the
    // root is created first.
    QStringList Rows(const char* ATable, const char* AColumns) {
        return Column(QStringLiteral("SELECT %1 FROM %2 ORDER BY 1")
                          .arg(QLatin1String(AColumns), Table(QStringLiteral("QUARVO_SYS_") + QLatin1String(ATable))));
    }
    // The system rows of the data types, table by table.
    QStringList SystemRows() {
        // Gives one string for each of the five tables, its values joined by commas. An empty
        // table gives an empty string, so five empty strings mean that nothing is left, and
        // first() is the list of data types.
        return QStringList() << Rows("DATTYPES", "DAT_TYPE").join(QLatin1Char(','))
                             << Rows("STFGRP", "DAT_TYPE").join(QLatin1Char(','))
                             << Rows("MESSTRS", "TAB_DESC").join(QLatin1Char(','))
                             << Rows("INVTABS", "DAT_TYPE").join(QLatin1Char(','))
                             << Rows("DATRELAT", "RELAT_NAME").join(QLatin1Char(','));
    }

    // A parameter appended to the data type's first group, numbered after its others.
    static TQClass_FieldDef* AddParameter(TQClass_MeasurementDataType& AType, const char* AName, const char* ALetter) {
        // The data type needs at least one group, which AddType provides. The change is made in
        // Source's object only; the database learns of it when the data type is added or extended.
        TQClass_MeasurementParameterGroup& group = *AType.MeasurementParameterGroups()->Group(0);
        TQClass_FieldDef* field = group.ParamDefs()->AddField(QLatin1String(AName), QLatin1String(ALetter), 20, 0);
        field->SetField_Grp(group.Descriptor());
        field->SetField_Cnt(quint16(group.ParamDefs()->Count()));
        // The ids lie far above those the database gives out, so a test can tell whether they were
        // renumbered. The third parameter gets 103 here and the fourth 104, while the database
        // numbers the fourth as 4.
        field->SetParam_ID(quint32(100 + group.ParamDefs()->Count()));
        return field;
    }
    // The table name is given without QUARVO_, for example MES_XYZTAB01, because the connection
    // puts its prefix to it. Table() is called with QUARVO_ written out. The column is looked for
    // in the database itself, not in the description, so the two can be checked against each
    // other.
    bool HasColumn(const char* ATable, const char* AColumn) {
        TQDOBASDatabase& connection = Database->Connection();
        return connection.QDO_FieldExists(connection.QDO_GetPrefixTabName(QLatin1String(ATable)), QLatin1String(AColumn));
    }
    // The search reaches sub data types such as S01 as well as roots. The result is nullptr when
    // the database's description does not know the descriptor, so tests either compare with
    // nullptr or dereference only what they have just added.
    TQClass_MeasurementDataType* InDatabase(const char* ADescriptor) {
        return Database->MeasurementDescription()->DATATYPE_COMPLEX_FindDataType(QLatin1String(ADescriptor));
    }
    // The parameters of the database's data type; "<none>" without that data type.
    QStringList Parameters(const char* ADescriptor) {
        // The marker keeps a missing data type apart from one that has no parameters, which would
        // give an empty list.
        const TQClass_MeasurementDataType* type = InDatabase(ADescriptor);
        if (!type) return {QStringLiteral("<none>")};
        TStringList names;
        type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(names, TDataTypeFieldListType::dtfltp_ParametersOnly);
        return names.ToQStringList();
    }

    // Owns the description that the pointers from AddRoot, AddComplexRoot and AddParameter lead
    // into; they are good for the length of the test body, as TearDown releases it.
    std::unique_ptr<TQClass_MeasurementDescription> Source;
};

TEST_P(MeasurementDataTypesTest, ADataTypeComesWithItsTablesAndRowsAndGoesWithThem) {
    ASSERT_TRUE(Add(*AddRoot("XYZ")));
    EXPECT_EQ(MeasurementTables(), QStringList({"MES_XYZTAB01", "MES_XYZTAB02"}));
    // One row for the data type, one for its group, one for each of the two parameters (XYZ00001
    // is DEPTH, XYZ00002 is REMARK) and one for its investigation type. The last entry is empty
    // because a data type without sub data types has no relation rows.
    EXPECT_EQ(SystemRows(), QStringList({"XYZ", "XYZ", "XYZ00001,XYZ00002", "XYZ", ""}));

    // read back from the tables
    Database->MEASUREMENTS_LoadSystemData();
    // Looked up after the load, so the checks below see what was written to the tables and not
    // what the addition left in memory.
    TQClass_MeasurementDataType* loaded =
        Database->MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("XYZ"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->MESPARAM_DATATYPE_Count(), 2);
    EXPECT_TRUE(Database->MeasurementDescription()->InvTypes()->InvTypeHasDataType(QStringLiteral("BH1"),
                                                                                   QStringLiteral("XYZ")));
    const QString reg = Table(QStringLiteral("QUARVO_MES_MESREG"));
    // Each string fills two columns, the sample number and the data type. Two samples belong to
    // XYZ; the third belongs to ABC and is there to show that neither the count nor the removal
    // goes beyond the data type.
    for (const char* row : {"1, 'XYZ'", "2, 'XYZ'", "3, 'ABC'"})
        Database->Connection().ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (SMPID, DAT_TYPE, INVID, SMPDATE) VALUES (%2, 'P00001000101A001', "
                           "'2024-05-01')")
                .arg(reg, QLatin1String(row)));
    EXPECT_EQ(Database->MEASUREMENTS_CountRecords(*loaded), 2);

    // The data type that loaded points to leaves the description with this call, so loaded is not
    // used after it. The tests that follow this one work the same way: a pointer is looked up
    // again once the data type has been removed or added anew.
    Database->MEASUREMENTS_DeleteDataType(*loaded);
    EXPECT_TRUE(MeasurementTables().isEmpty());
    EXPECT_EQ(SystemRows(), QStringList({"", "", "", "", ""}));
    // The register table itself stays and loses just the samples of the removed data type.
    EXPECT_EQ(Column(QStringLiteral("SELECT DAT_TYPE FROM ") + reg), QStringList({"ABC"}));
    EXPECT_EQ(Database->MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("XYZ")), nullptr);
}

TEST_P(MeasurementDataTypesTest, TheLargeDataModelHasThreeTables) {
    TQClass_MeasurementDataType* type = AddRoot("XYZ");
    // The option has to be set before the addition, since the addition chooses the tables by it.
    type->SetOptions(type->Options() | LargeDataModelBit);
    ASSERT_TRUE(Add(*type));
    EXPECT_EQ(MeasurementTables(), QStringList({"MES_XYZDAT01", "MES_XYZTXT01", "MES_XYZVAL01"}));
}

TEST_P(MeasurementDataTypesTest, AComplexComesWithItsRelationRows) {
    ASSERT_TRUE(Add(*AddComplexRoot()));
    // Root and sub data types each have their own pair of tables, three times two. The group Parts
    // has none; it appears only among the relation rows.
    EXPECT_EQ(MeasurementTables(), QStringList({"MES_R01TAB01", "MES_R01TAB02", "MES_S01TAB01", "MES_S01TAB02",
                                                "MES_S02TAB01", "MES_S02TAB02"}));
    EXPECT_EQ(SystemRows().first(), QStringLiteral("R01,S01,S02"));
    // Four rows: the root, the group under its name, and the two sub data types.
    EXPECT_EQ(Rows("DATRELAT", "RELAT_NAME"), QStringList({"Parts", "R01", "S01", "S02"}));

    // Only the root is named here. Its sub data types, their tables and the relation rows have to
    // go with it.
    Database->MEASUREMENTS_DeleteDataType(
        *Database->MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("R01")));
    EXPECT_TRUE(MeasurementTables().isEmpty());
    EXPECT_EQ(SystemRows(), QStringList({"", "", "", "", ""}));
}

TEST_P(MeasurementDataTypesTest, AComplexExtendsTheRegister) {
    const TQClass_MeasurementDataType& root = *AddComplexRoot();
    // Asking changes nothing and the check in the next line does the work. The same question
    // afterwards must answer no, otherwise a caller would extend the register again and again.
    EXPECT_TRUE(Database->MEASUREMENTS_DataBaseNeedMESREGExtension(root));
    Database->MEASUREMENTS_DataTypeCheckMESREGExtension(root);
    EXPECT_FALSE(Database->MEASUREMENTS_DataBaseNeedMESREGExtension(root));
    // The trailing underscore is needed because register is a reserved word in C++. The structure
    // is fetched after the extension, so that it is the one with the new fields.
    const TQClass_FieldDefs& register_ =
        *Database->DatabaseStructures()->TableStructureByDescriptor(QStringLiteral("MESREG"))->GetFieldDefs();
    // The database hands out the positions of these fields. They have to agree with the structure
    // after the extension, or values would be read from the wrong column.
    EXPECT_EQ(Database->MESREGField_PARSMPID(), register_.FindFieldIndex(QStringLiteral("PARSMPID")));
    EXPECT_EQ(Database->MESREGField_QUARVOGUID(), register_.FindFieldIndex(QStringLiteral("QUARVOGUID")));
    // Equality alone would also hold for a field that both sides fail to find, so this asks for a
    // real position.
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
    // A table needs at least one column to be created; which one it is does not matter here, since
    // the name alone causes the collision.
    AddEntry(blocker, "INVID", TQuarvoFieldType::quarft_Text, 16);
    // This is the first table of S02, the last data type of the complex. R01 and S01 are already
    // dealt with when the creation fails, so there is something to take back.
    CreateTable(QStringLiteral("QUARVO_MES_S02TAB01"), blocker);

    TQClass_MeasurementDataType* root = AddComplexRoot();
    // DataType(1) is S02, the one whose table is in the way. The text names the failing sub data
    // type and not the root that was passed in.
    const QString failed = GetTextFmt(
        7350, {root->MeasurementDataTypeGroups()->Group(0)->MeasurementDataTypes()->DataType(1)->DisplayNameCLDefault()});
    try {
        Add(*root);
        FAIL() << "the addition succeeded";
    } catch (const EQuarvoError& E) {
        // The text is looked for in the list of errors and not compared with the whole message,
        // because other entries may stand beside it.
        EXPECT_GE(E.Errors().IndexOf(failed), 0) << E.Message.toStdString();
        EXPECT_EQ(E.ErrorCategorie(), TQuarvoErrorCategorie::EC_DataStructureError);
    }
    // Read once after the failure and used twice: first to name a table that should have gone,
    // then to require that the blocking table is the one table left.
    const QStringList left = MeasurementTables();
    for (const QString& table : left) EXPECT_FALSE(table.startsWith(QLatin1String("MES_R01")) ||
                                                   table.startsWith(QLatin1String("MES_S01"))) << table.toStdString();
    EXPECT_EQ(SystemRows(), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(Database->MeasurementDescription()->DATATYPE_COMPLEX_FindDataType(QStringLiteral("R01")), nullptr);
    EXPECT_EQ(Database->MeasurementDescription()->DATATYPE_COMPLEX_FindDataType(QStringLiteral("S01")), nullptr);
    // The rows could look right within a transaction that is still open. This makes sure that the
    // failure has ended it.
    EXPECT_FALSE(Database->Connection().QDO_InTransaction());
    // the table that was there before is not the addition's to drop
    EXPECT_EQ(left, QStringList({"MES_S02TAB01"}));
}

TEST_P(MeasurementDataTypesTest, ATooWideDataTypeIsOfferedTheLargeDataModel) {
    // Firebird refuses the record size only when the new table is committed, after its index failed on the
    // columns it does not have yet: that answer is no refusal of the width.
    if (Firebird()) GTEST_SKIP() << "Firebird reports a too wide table through its index";
    // 2,100 text parameters: more columns than SQLite and PostgreSQL take, a longer row than MariaDB and Firebird
    TQClass_MeasurementDataType* wide = AddRoot("WID");
    TQClass_MeasurementParameterGroup& group = *wide->MeasurementParameterGroups()->Group(0);
    // The ids go on after DEPTH and REMARK, which have 1 and 2: P0001 gets 3 and P2100 gets 2102.
    // With these two the data type has 2,102 parameters.
    for (int i = 1; i <= 2100; ++i) {
        TQClass_FieldDef* field = group.ParamDefs()->AddField(QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0')),
                                                              QStringLiteral("C"), 40, 0);
        field->SetField_Grp(QStringLiteral("G1"));
        field->SetField_Cnt(quint16(group.ParamDefs()->Count()));
        field->SetParam_ID(quint32(i + 2));
    }
    // A reference to the handler of the whole program, so each assignment to ask below changes
    // what the addition calls.
    TUIOnAskDatatypeModelChange& ask = QuarvoUIBridge().UIOnAskDatatypeModelChange;
    // The guard holds a copy of the former handler and puts it back when the test is left, also
    // through the early return of a failed ASSERT. The handlers set below refer to local variables
    // and must not outlive the test.
    const auto restore = qScopeGuard([&, saved = ask] { ask = saved; });
    const TMESAddDataTypeOptions askLDM{TMESAddDataTypeOption::madtop_AskLDM};
    // The data type is looked up on each call, as every round adds a new one. It has to be removed
    // between the rounds so that the next addition starts without it.
    const auto remove = [&] {
        Database->MEASUREMENTS_DeleteDataType(
            *Database->MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("WID")));
    };
    const QStringList ldmTables({"MES_WIDDAT01", "MES_WIDTXT01", "MES_WIDVAL01"});

    int asked = 0;
    // The handler notes which question was put, so 0 would mean that none came. Its answer is no.
    ask = [&](int AAction, TQ_Quarvo*) {
        asked = AAction;
        return false;
    };
    // A refusal by the user is no error: the result is false, no exception comes, and the checks
    // below find neither a table nor a row of the attempt.
    EXPECT_FALSE(Add(*wide, askLDM));
    EXPECT_EQ(asked, 7982);
    EXPECT_TRUE(TablesFrom(QStringLiteral("MES_WID")).isEmpty());
    EXPECT_EQ(SystemRows(), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(Database->MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("WID")), nullptr);

    ask = [](int, TQ_Quarvo*) { return true; };
    ASSERT_TRUE(Add(*wide, askLDM));
    EXPECT_EQ(TablesFrom(QStringLiteral("MES_WID")), ldmTables);
    // The change of the model is made on the database's data type only. The one in Source still
    // has its old options, and so the following rounds can start from the same object.
    EXPECT_FALSE(Database->MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("WID"))->Option_SDM());
    EXPECT_TRUE(wide->Option_SDM());
    remove();

    // With no handler there is nobody to ask, and the change is made as if the user had agreed.
    ask = nullptr;
    ASSERT_TRUE(Add(*wide, askLDM));
    EXPECT_EQ(TablesFrom(QStringLiteral("MES_WID")), ldmTables);
    remove();

    // Without the option the question is not put and the width is an error like any other.
    try {
        Add(*wide);
        // Unlike FAIL, this does not leave the test, so the checks for leftovers below still run.
        ADD_FAILURE() << "the table was created";
    } catch (const EQuarvoError& E) {
        EXPECT_GE(E.Errors().IndexOf(GetTextFmt(7350, {wide->DisplayNameCLDefault()})), 0) << E.Message.toStdString();
    }
    EXPECT_TRUE(TablesFrom(QStringLiteral("MES_WID")).isEmpty());
    EXPECT_EQ(SystemRows(), QStringList({"", "", "", "", ""}));
}

TEST_P(MeasurementDataTypesTest, OnlyARootIsAddedOrRemoved) {
    TQClass_MeasurementDataType* root = AddComplexRoot();
    // S01 of Source, which was never added to the database. Both calls have to refuse it because
    // it is not a root.
    TQClass_MeasurementDataType* sub = root->MeasurementDataTypeGroups()->Group(0)->MeasurementDataTypes()->DataType(0);
    // Each call is paired with the message it must end with. The message is compared as a whole,
    // so the two refusals cannot be taken for one another.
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

TEST_P(MeasurementDataTypesTest, ExtendingAddsTheNewParametersAsColumns) {
    TQClass_MeasurementDataType* source = AddRoot("XYZ");
    ASSERT_TRUE(Add(*source));
    // Added to Source after the addition, so the database still has DEPTH and REMARK only. The
    // difference of two parameters is what the extension has to find.
    AddParameter(*source, "NEWA", "N");
    AddParameter(*source, "NEWB", "C");

    // No selection is passed, which means all the new parameters.
    // TheLargeDataModelTakesParametersAsRows passes one instead.
    Database->MEASUREMENTS_ExtendDataType(*source, nullptr);
    EXPECT_TRUE(HasColumn("MES_XYZTAB01", "NEWA"));
    EXPECT_TRUE(HasColumn("MES_XYZTAB01", "NEWB"));
    EXPECT_EQ(Parameters("XYZ"), QStringList({"DEPTH", "REMARK", "NEWA", "NEWB"}));
    // The descriptions go on after the two existing ones: NEWA gets XYZ00003 and NEWB gets
    // XYZ00004.
    EXPECT_EQ(Rows("MESSTRS", "TAB_DESC"), QStringList({"XYZ00001", "XYZ00002", "XYZ00003", "XYZ00004"}));
    // the new parameters are numbered after the description's highest; the counter is one above the group's
    // highest, its own (NEWA: 3, NEWB: 4) included
    EXPECT_EQ(InDatabase("XYZ")->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("NEWB"))->Param_ID(), 4u);
    EXPECT_EQ(InDatabase("XYZ")->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("NEWA"))->Field_Cnt(), 4);
    EXPECT_EQ(InDatabase("XYZ")->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("NEWB"))->Field_Cnt(), 5);
    // the table is checked again with its new columns on the next use
    Database->MEASUREMENTS_CheckDataTypeStructures(*InDatabase("XYZ"));
    Database->Connection().ExecuteSQL(
        QStringLiteral("INSERT INTO %1 (INVID, SMPID, NEWA, NEWB, INVTYPE, SMPDATE) VALUES ('P00001000101A001', 1, 2.5, "
                       "'x', 'BH1', '2024-05-01')")
            .arg(Table(QStringLiteral("QUARVO_MES_XYZTAB01"))));
    // Counts the records with a value in NEWB, which is the one just inserted.
    EXPECT_EQ(Database->MEASUREMENTS_CountFieldValues(*InDatabase("XYZ"), QStringLiteral("NEWB")), 1);

    // nothing new: not a statement
    const qsizetype lines = LogLines().size();
    Database->MEASUREMENTS_ExtendDataType(*source, nullptr);
    EXPECT_EQ(LogLines().size(), lines);
}

TEST_P(MeasurementDataTypesTest, AFailedColumnTakesBackTheColumnsAddedBefore) {
    TQClass_MeasurementDataType* source = AddRoot("XYZ");
    ASSERT_TRUE(Add(*source));
    // The order is essential: NEWA comes first and succeeds, then NEWB fails. The other way round
    // there would be no added column to take back.
    AddParameter(*source, "NEWA", "N");
    TQClass_FieldDef* taken = AddParameter(*source, "NEWB", "C");
    // a column of that name is already in the table
    Database->Connection().AlterTableAddField(Database->Connection().QDO_GetPrefixTabName(QStringLiteral("MES_XYZTAB01")),
                                              *taken);
    // The message consists of three texts: the first names the data type and the database, the
    // second follows on the next line and the third after an empty line. It is put together before
    // the call, from the data type as the database knows it.
    const QString expected = GetTextFmt(5165, {InDatabase("XYZ")->DisplayNameCLDefault(), Database->DatabaseName()}) +
                             QStringLiteral("\r\n") + GetText(5166) + QStringLiteral("\r\n\r\n") + GetText(5167);
    try {
        Database->MEASUREMENTS_ExtendDataType(*source, nullptr);
        FAIL() << "the extension succeeded";
    } catch (const EQuarvoError& E) {
        EXPECT_GE(E.Errors().IndexOf(expected), 0) << E.Message.toStdString();
        // The category differs from that of a failed addition, which is reported as
        // EC_DataStructureError.
        EXPECT_EQ(E.ErrorCategorie(), TQuarvoErrorCategorie::EC_QDO_Error);
        EXPECT_EQ(E.ErrorHelpClassID(), 5918);
    }
    // Only what this extension added is taken back. NEWB was in the table before and has to stay,
    // even though the description does not know it.
    EXPECT_FALSE(HasColumn("MES_XYZTAB01", "NEWA"));
    EXPECT_TRUE(HasColumn("MES_XYZTAB01", "NEWB"));
    EXPECT_EQ(Parameters("XYZ"), QStringList({"DEPTH", "REMARK"}));
    EXPECT_EQ(Rows("MESSTRS", "TAB_DESC"), QStringList({"XYZ00001", "XYZ00002"}));
}

TEST_P(MeasurementDataTypesTest, TheLargeDataModelTakesParametersAsRows) {
    TQClass_MeasurementDataType* source = AddRoot("XYZ");
    source->SetOptions(source->Options() | LargeDataModelBit);
    ASSERT_TRUE(Add(*source));
    AddParameter(*source, "NEWA", "N");
    // A selection is a collection of its own, filled with a copy of the field, so NEWA itself
    // remains in its group in Source.
    auto selected = CreateRoot<TQClass_FieldDefs>();
    selected->AddClassToCollection<TQClass_FieldDef>()->AssignClass(
        source->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("NEWA")));
    Database->MEASUREMENTS_ExtendDataType(*source, selected.get());
    EXPECT_EQ(Parameters("XYZ"), QStringList({"DEPTH", "REMARK", "NEWA"}));
    for (const char* table : {"MES_XYZVAL01", "MES_XYZTXT01", "MES_XYZDAT01"})
        EXPECT_FALSE(HasColumn(table, "NEWA")) << table;

    // dropping a parameter deletes its rows
    const QString values = Table(QStringLiteral("QUARVO_MES_XYZVAL01"));
    // One sample with two values: XYZ00001 is DEPTH and XYZ00003 is NEWA. Dropping DEPTH may
    // delete the first row only.
    for (const char* param : {"XYZ00001", "XYZ00003"})
        Database->Connection().ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (SMPID, INVID, PARAM_DESC, MESVALUE) VALUES (1, 'P00001000101A001', '%2', 1)")
                .arg(values, QLatin1String(param)));
    // The fields to drop need not be the database's own objects; a new one with the same name is
    // enough. Here REMARK and NEWA have to survive.
    auto dropped = CreateRoot<TQClass_FieldDefs>();
    dropped->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 0);
    Database->MEASUREMENTS_DropDataTypeFields(*InDatabase("XYZ"), *dropped);
    EXPECT_EQ(Column(QStringLiteral("SELECT PARAM_DESC FROM ") + values), QStringList({"XYZ00003"}));
    EXPECT_EQ(Parameters("XYZ"), QStringList({"REMARK", "NEWA"}));
    // The remaining descriptions keep their numbers. Closing the gap would detach the stored
    // values, whose rows refer to a parameter by this description.
    EXPECT_EQ(Rows("MESSTRS", "TAB_DESC"), QStringList({"XYZ00002", "XYZ00003"}));
}

TEST_P(MeasurementDataTypesTest, DroppingParametersDropsTheirColumns) {
    ASSERT_TRUE(Add(*AddRoot("XYZ")));
    auto dropped = CreateRoot<TQClass_FieldDefs>();
    dropped->AddField(QStringLiteral("REMARK"), QStringLiteral("C"), 10, 0);
    // Without the large data model a parameter is a column, so dropping it changes the table, its
    // rows in the system tables and the description together.
    Database->MEASUREMENTS_DropDataTypeFields(*InDatabase("XYZ"), *dropped);
    EXPECT_FALSE(HasColumn("MES_XYZTAB01", "REMARK"));
    EXPECT_TRUE(HasColumn("MES_XYZTAB01", "DEPTH"));
    EXPECT_EQ(Parameters("XYZ"), QStringList({"DEPTH"}));
    EXPECT_EQ(Rows("MESSTRS", "TAB_DESC"), QStringList({"XYZ00001"}));
    // The check must accept the table without the column and must not fail on what was dropped.
    Database->MEASUREMENTS_CheckDataTypeStructures(*InDatabase("XYZ"));
}

TEST_P(MeasurementDataTypesTest, DeletingAnObjectDeletesItsMeasurementsOnly) {
    CreateObjectRegister();
    TQClass_ObjectTypeDefinitions& definitions = *Database->ObjectTypeDefinitions();
    auto* objectType = definitions.ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    objectType->SetDescriptor(QStringLiteral("OT1"));
    // The core table ties the object type OT1 to the investigation type BH1. This is the path from
    // an object to its measurements.
    definitions.AddCoreTableStructure(QStringLiteral("OT1BH1"))->GetDescription()->SetTab_InvestigationType(
        QStringLiteral("BH1"));
    objectType->AddCoreTableDescriptor(QStringLiteral("OT1BH1"));
    ASSERT_TRUE(Add(*AddRoot("XYZ")));
    TQDOBASDatabase& connection = Database->Connection();
    // Object 1 of project ABC123. Its id is built from the project, the number in four digits, the
    // investigation type and three more digits: ABC123, 0001, BH1, 000.
    connection.ExecuteSQL(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM) VALUES ('ABC123', "
                                         "1, 'OT1', 'ABC1230001BH1000', 0)")
                              .arg(Table(QStringLiteral("QUARVO_LOC_LOCREG"))));
    const QString reg = Table(QStringLiteral("QUARVO_MES_MESREG"));
    const QString tab01 = Table(QStringLiteral("QUARVO_MES_XYZTAB01"));
    // object 1, object 10 (whose id begins alike) and object 1 of another project
    int smp = 0;
    // The first two ids both belong to object 1 and differ in the last digits only, so both must
    // go. Object 10 is written 0010 and is not caught as long as all four digits are compared.
    for (const char* invid : {"ABC1230001BH1000", "ABC1230001BH1001", "ABC1230010BH1000", "ABD1230001BH1000"}) {
        ++smp;
        connection.ExecuteSQL(QStringLiteral("INSERT INTO %1 (SMPID, DAT_TYPE, INVID, SMPDATE) VALUES (%2, 'XYZ', '%3', "
                                             "'2024-05-01')")
                                  .arg(reg)
                                  .arg(smp)
                                  .arg(QLatin1String(invid)));
        // Each sample stands in the register and in the table of its data type under the same
        // number, 1 to 4. The deletion has to reach both places.
        connection.ExecuteSQL(QStringLiteral("INSERT INTO %1 (INVID, SMPID, INVTYPE, SMPDATE) VALUES ('%2', %3, 'BH1', "
                                             "'2024-05-01')")
                                  .arg(tab01, QLatin1String(invid))
                                  .arg(smp));
    }
    Database->MEASUREMENTS_DeleteObject(QStringLiteral("ABC123"), 1);
    // The same list is expected from both tables, as a sample left in just one of them would be
    // half deleted.
    const QStringList left({"ABC1230010BH1000", "ABD1230001BH1000"});
    EXPECT_EQ(Column(QStringLiteral("SELECT INVID FROM %1 ORDER BY INVID").arg(reg)), left);
    EXPECT_EQ(Column(QStringLiteral("SELECT INVID FROM %1 ORDER BY INVID").arg(tab01)), left);
}

TEST_P(MeasurementDataTypesTest, ObjectsFromAnotherDatabaseBringTheirDataTypes) {
    // the other database knows the object type OT1 (investigation type BH1) with XYZ, which has a parameter more,
    // and the complex R01
    auto other = CreateRoot<TQClass_Database>();
    auto* objectType = other->ObjectTypeDefinitions()->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    objectType->SetDescriptor(QStringLiteral("OT1"));
    other->ObjectTypeDefinitions()->AddCoreTableStructure(QStringLiteral("OT1BH1"))->GetDescription()->SetTab_InvestigationType(
        QStringLiteral("BH1"));
    objectType->AddCoreTableDescriptor(QStringLiteral("OT1BH1"));
    // The steps build the difference in order: XYZ goes into this database with two parameters,
    // then gets NEWA, and only then goes to the other one. Adding NEWA earlier would leave nothing
    // to extend.
    TQClass_MeasurementDataType* xyz = AddRoot("XYZ");
    ASSERT_TRUE(Add(*xyz));
    AddParameter(*xyz, "NEWA", "N");
    TStringList invTypes;
    invTypes.Add(QStringLiteral("BH1"));
    other->MeasurementDescription()->DATATYPE_COMPLEX_AddDataType(*xyz, invTypes, nullptr);
    // The complex goes to the other database alone, so here it is missing as a whole.
    other->MeasurementDescription()->DATATYPE_COMPLEX_AddDataType(*AddComplexRoot(), invTypes, nullptr);

    using enum TAddObjectOption;
    // copied objects without data: nothing missing is added, nor parameters without the option
    Database->MEASUREMENTS_ExtendObjectsDataTypes(QStringLiteral("OT1"), *other,
                                                  {MeasurementOption_AddMissingDataTypes, MeasurementOption_SkipEmptyDataTypes});
    // R01 is missing here but has no samples there, so the option to skip empty data types keeps
    // it out.
    EXPECT_EQ(Rows("DATTYPES", "DAT_TYPE"), QStringList({"XYZ"}));
    EXPECT_FALSE(HasColumn("MES_XYZTAB01", "NEWA"));

    // Now empty data types count as well and parameters are allowed: the complex arrives with its
    // sub data types, and XYZ gets its column.
    Database->MEASUREMENTS_ExtendObjectsDataTypes(QStringLiteral("OT1"), *other,
                                                  {MeasurementOption_AddMissingDataTypes, MeasurementOption_AddMissingMesParameters});
    EXPECT_EQ(Rows("DATTYPES", "DAT_TYPE"), QStringList({"R01", "S01", "S02", "XYZ"}));
    EXPECT_TRUE(HasColumn("MES_XYZTAB01", "NEWA"));
    EXPECT_EQ(Rows("DATRELAT", "RELAT_NAME"), QStringList({"Parts", "R01", "S01", "S02"}));
}

TEST_P(MeasurementDataTypesTest, ASubDataTypeFromAnotherDatabaseJoinsTheInvestigationTypesThatListItThere) {
    TQClass_MeasurementDataType* root = AddComplexRoot();
    ASSERT_TRUE(Add(*root));
    // The other database's complex R01 has the sub data type S03 more, which its investigation type BH2 (of the
    // copied object type, unknown here) lists on its own; BH3 lists it too but belongs to no copied object type.
    auto other = CreateRoot<TQClass_Database>();
    TQClass_ObjectTypeDefinitions& definitions = *other->ObjectTypeDefinitions();
    auto* objectType = definitions.ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    objectType->SetDescriptor(QStringLiteral("OT1"));
    // Both investigation types belong to OT1 through a core table each. BH3 gets no such table
    // below, and that alone sets it apart from BH2.
    for (const char* invType : {"BH1", "BH2"}) {
        const QString table = QStringLiteral("OT1") + QLatin1String(invType);
        definitions.AddCoreTableStructure(table)->GetDescription()->SetTab_InvestigationType(QLatin1String(invType));
        objectType->AddCoreTableDescriptor(table);
    }
    TQClass_MeasurementDescription& description = *other->MeasurementDescription();
    TStringList invTypes;
    invTypes.Add(QStringLiteral("BH1"));
    // The result is the copy in the other description. S03 is added to that copy, so the R01 of
    // Source and of this database stay at two sub data types.
    TQClass_MeasurementDataType* otherRoot = description.DATATYPE_COMPLEX_AddDataType(*root, invTypes, nullptr);
    AddType(*otherRoot->MeasurementDataTypeGroups()->Group(0)->MeasurementDataTypes(), "S03");
    for (const char* invType : {"BH2", "BH3"}) {
        auto* type = description.InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
        type->SetDescriptor(QLatin1String(invType));
        type->DataTypes()->AddString(QStringLiteral("S03"));
    }

    Database->MEASUREMENTS_ExtendObjectsDataTypes(QStringLiteral("OT1"), *other,
                                                  {TAddObjectOption::MeasurementOption_AddMissingDataTypes});
    EXPECT_EQ(Rows("DATTYPES", "DAT_TYPE"), QStringList({"R01", "S01", "S02", "S03"}));
    // BH1 is the investigation type R01 was added for, and BH2 lists S03 itself.
    EXPECT_EQ(Column(QStringLiteral("SELECT INV_TYPE FROM %1 WHERE DAT_TYPE = 'S03' ORDER BY 1")
                         .arg(Table(QStringLiteral("QUARVO_SYS_INVTABS")))),
              QStringList({"BH1", "BH2"}));
    const TQClass_MeasurementInvType* bh2 =
        Database->MeasurementDescription()->InvTypes()->FindInvType(QStringLiteral("BH2"));
    ASSERT_NE(bh2, nullptr);
    // BH2 was unknown here and has been created along the way, with S03 as its one entry. BH3 must
    // not appear at all.
    EXPECT_EQ(bh2->DataTypes()->Count(), 1);
    EXPECT_EQ(Database->MeasurementDescription()->InvTypes()->FindInvType(QStringLiteral("BH3")), nullptr);
}

// The system description is the fixture's source while a test runs.
class SystemDescription {
public:
    // Only the pointer is exchanged; the description stays the property of whoever passed it in
    // and has to outlive this object. In the tests that is Source, which is released in TearDown,
    // after the test body and its locals are gone.
    explicit SystemDescription(TQClass_MeasurementDescription* ADescription) : FSaved(QuarvoMeasurementDescription) {
        QuarvoMeasurementDescription = ADescription;
    }
    // As a destructor this also runs when a failed ASSERT leaves the test early, so the next test
    // does not find a pointer to a released description.
    ~SystemDescription() { QuarvoMeasurementDescription = FSaved; }
    // A copy would put the former description back at the end of its own life, while the original
    // is still meant to be in force.
    SystemDescription(const SystemDescription&) = delete;
    SystemDescription& operator=(const SystemDescription&) = delete;

private:
    TQClass_MeasurementDescription* FSaved;
};

TEST_P(MeasurementDataTypesTest, AComplexTakesTheSystemsNewSubDataTypesAndParameters) {
    const SystemDescription system(Source.get());
    TQClass_MeasurementDataType* root = AddComplexRoot();
    ASSERT_TRUE(Add(*root));
    TQClass_MeasurementDataTypes& parts = *root->MeasurementDataTypeGroups()->Group(0)->MeasurementDataTypes();
    // The system moves ahead of the database only after the addition: S01 has a parameter more and
    // the complex has a new part S03. The extension is given just the descriptor R01 and has to
    // find both differences itself.
    AddParameter(*parts.DataType(0), "NEWA", "N");
    AddType(parts, "S03");

    Database->MEASUREMENTS_ExtendDataTypeCOMPLEX(QStringLiteral("R01"));
    EXPECT_TRUE(HasColumn("MES_S01TAB01", "NEWA"));
    EXPECT_EQ(Parameters("S01"), QStringList({"DEPTH", "REMARK", "NEWA"}));
    EXPECT_EQ(MeasurementTables().filter(QStringLiteral("S03")), QStringList({"MES_S03TAB01", "MES_S03TAB02"}));
    EXPECT_EQ(Rows("DATRELAT", "RELAT_NAME"), QStringList({"Parts", "R01", "S01", "S02", "S03"}));
    EXPECT_EQ(Rows("DATTYPES", "DAT_TYPE"), QStringList({"R01", "S01", "S02", "S03"}));

    // read back, the tree is the system's
    Database->MEASUREMENTS_LoadSystemData();
    ASSERT_NE(InDatabase("S03"), nullptr);
    // The relation rows alone say that S03 belongs to R01, so this shows that they were written
    // and not only the tables.
    EXPECT_EQ(InDatabase("S03")->INFO_GetRootDataType()->Descriptor(), QStringLiteral("R01"));
    EXPECT_EQ(Parameters("S01"), QStringList({"DEPTH", "REMARK", "NEWA"}));
}

TEST_P(MeasurementDataTypesTest, AComplexWithASubDataTypeTheSystemLostIsNotChanged) {
    const SystemDescription system(Source.get());
    TQClass_MeasurementDataType* root = AddComplexRoot();
    ASSERT_TRUE(Add(*root));
    // A change that would be possible by itself. That it is not made below shows that the missing
    // sub data type stops the extension as a whole.
    AddParameter(*root, "NEWA", "N");
    TQClass_MeasurementDataTypes& parts = *root->MeasurementDataTypeGroups()->Group(0)->MeasurementDataTypes();
    // DataType(1) is S02. It disappears from Source only; the database still has it and must keep
    // it.
    parts.FreeCollectionItem(parts.DataType(1));
    // Tables and rows are noted before the attempt and compared afterwards, so any change counts,
    // whichever part of the complex it concerns.
    const QStringList tables = MeasurementTables();
    const QStringList rows = SystemRows();
    try {
        Database->MEASUREMENTS_ExtendDataTypeCOMPLEX(QStringLiteral("R01"));
        FAIL() << "the extension succeeded";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.Message, GetTextFmt(10575, {QStringLiteral("R01")}));
        EXPECT_EQ(E.ErrorCategorie(), TQuarvoErrorCategorie::EC_DataStructureError);
    }
    EXPECT_EQ(MeasurementTables(), tables);
    EXPECT_EQ(SystemRows(), rows);
    EXPECT_FALSE(HasColumn("MES_R01TAB01", "NEWA"));
    EXPECT_NE(InDatabase("S02"), nullptr);
}

TEST_P(MeasurementDataTypesTest, StandardProgramsOfAnObjectTypeStopWhenCancelled) {
    // the batch itself is the same on every server; the wide table needs one whose limit is known
    if (!Sqlite()) GTEST_SKIP() << "the batch runs alike on every server";
    const SystemDescription system(Source.get());
    QuarvoObjectTypeDefinitions = CreateRoot<TQClass_ObjectTypeDefinitions>().release();
    auto* objectType = QuarvoObjectTypeDefinitions->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    objectType->SetDescriptor(QStringLiteral("OT1"));
    QuarvoObjectTypeDefinitions->AddCoreTableStructure(QStringLiteral("OT1BH1"))
        ->GetDescription()
        ->SetTab_InvestigationType(QStringLiteral("BH1"));
    objectType->AddCoreTableDescriptor(QStringLiteral("OT1BH1"));

    // A data type with this bit is added with its whole parameter list and needs no measurement
    // program, as A02 shows below.
    constexpr quint32 AutoCreateBit = 1u << 20;
    TQClass_MeasurementDataType* wide = AddRoot("A01");
    // The temporary byte array lives until the end of the full expression, so the pointer is good
    // for the length of the call. It must not be kept in a variable.
    for (int i = 1; i <= 2100; ++i) AddParameter(*wide, QStringLiteral("P%1").arg(i).toLatin1().constData(), "C");
    wide->SetOptions(wide->Options() | AutoCreateBit);
    TQClass_MeasurementDataType* whole = AddRoot("A02");
    whole->SetOptions(whole->Options() | AutoCreateBit);
    // Gives a data type a program marked as standard; its field list decides which parameters are
    // taken over. An empty list gives nothing to add.
    const auto addProgram = [](TQClass_MeasurementDataType& AType, QStringList AFields) {
        auto* program = AType.MesPrograms()->AddClassToCollection<TQClass_MesProgram>();
        program->SetName(QStringLiteral("Standard"));
        program->SetStandard(true);
        for (const QString& field : AFields) program->FieldList()->AddString(field);
    };
    // The cases side by side: A03 has a standard program with one of its two parameters, A04 an
    // empty one, and A05 has neither a program nor the bit.
    addProgram(*AddRoot("A03"), {"DEPTH"});
    addProgram(*AddRoot("A04"), {});
    AddRoot("A05");

    // the user cancels while the first data type is added (and takes the large data model for it)
    QAction = new TQAction;
    TUIOnAskDatatypeModelChange& ask = QuarvoUIBridge().UIOnAskDatatypeModelChange;
    const auto restore = qScopeGuard([&, saved = ask] { ask = saved; });
    // A01 is too wide for SQLite, and so the question comes while it is being added. The handler
    // uses that moment to cancel the batch, but agrees, so the data type already begun is
    // completed.
    ask = [](int, TQ_Quarvo*) {
        ProgressCancelled = true;
        return true;
    };
    Database->MEASUREMENTS_AddObjectTypeMesProgDataTypes(QStringLiteral("OT1"));
    // The cancelling takes effect between two data types: A01 is complete and A02 has not been
    // started.
    EXPECT_EQ(Rows("DATTYPES", "DAT_TYPE"), QStringList({"A01"}));
    ASSERT_NE(InDatabase("A01"), nullptr);
    EXPECT_FALSE(InDatabase("A01")->Option_SDM());

    // again, to the end: the whole data type and the standard program's parameters, not the empty program
    ProgressCancelled = false;
    // A01 is there already, so the question that cancels the batch does not come again and the run
    // reaches its end.
    Database->MEASUREMENTS_AddObjectTypeMesProgDataTypes(QStringLiteral("OT1"));
    EXPECT_EQ(Rows("DATTYPES", "DAT_TYPE"), QStringList({"A01", "A02", "A03"}));
    EXPECT_EQ(Parameters("A02"), QStringList({"DEPTH", "REMARK"}));
    EXPECT_EQ(Parameters("A03"), QStringList({"DEPTH"}));
    // QAction is a global pointer here, not Qt's class. The count has to be back at zero after
    // both runs, the cancelled one included.
    EXPECT_EQ(QAction->UsageCnt(), 0);
}

TEST_P(MeasurementDataTypesTest, TheSystemDataTypesOfAnObjectTypeAreAddedOnce) {
    const SystemDescription system(Source.get());
    QuarvoObjectTypeDefinitions = CreateRoot<TQClass_ObjectTypeDefinitions>().release();
    auto* objectType = QuarvoObjectTypeDefinitions->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    objectType->SetDescriptor(QStringLiteral("OT1"));
    // ABC is unknown to the system description
    for (const char* descriptor : {"XYZ", "ABC", "R01"}) objectType->SystemDataTypes()->AddString(QLatin1String(descriptor));
    AddRoot("XYZ");
    AddComplexRoot();
    Database->MEASUREMENTS_AddObjectTypeSystemDataTypes(QStringLiteral("OT1"));
    // The second call meets the same list with its data types already present; it must neither
    // fail nor add them again.
    Database->MEASUREMENTS_AddObjectTypeSystemDataTypes(QStringLiteral("OT1"));
    EXPECT_EQ(Rows("DATTYPES", "DAT_TYPE"), QStringList({"R01", "S01", "S02", "XYZ"}));
    // read back from the tables
    ASSERT_NE(InDatabase("S02"), nullptr);
    // S02 was not in the list of the object type. It came with R01 and has to hang below it.
    EXPECT_EQ(InDatabase("S02")->INFO_GetRootDataType()->Descriptor(), QStringLiteral("R01"));
}

// Registering an object type of the system library brings its system data types, for the investigation type of its
// core table; one the database has already is left alone.
TEST_P(MeasurementDataTypesTest, RegisteringAnObjectTypeAddsItsSystemDataTypes) {
    CreateObjectTypeSystemTables();
    const SystemDescription system(Source.get());
    AddRoot("XYZ");
    // OLD is put into the database beforehand while XYZ stays in Source only, so the registration
    // meets one data type that is present and one that is missing.
    ASSERT_TRUE(Add(*AddRoot("OLD")));
    QuarvoObjectTypeDefinitions = CreateRoot<TQClass_ObjectTypeDefinitions>().release();
    auto* objectType = QuarvoObjectTypeDefinitions->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    objectType->SetDescriptor(QStringLiteral("OT1"));
    TQClass_TableStructure* head = QuarvoObjectTypeDefinitions->AddCoreTableStructure(QStringLiteral("OT1HEAD"));
    // The object type needs a core table that names BH1, because the investigation type for the
    // new data types is taken from there.
    head->GetDescription()->SetTab_Type(20);
    head->GetDescription()->SetTab_InvestigationType(QStringLiteral("BH1"));
    head->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
    head->GetFieldDefs()->AddField(QStringLiteral("RATE"), QStringLiteral("N"), 6, 1);
    objectType->AddCoreTableDescriptor(QStringLiteral("OT1HEAD"));
    for (const char* descriptor : {"XYZ", "OLD"}) objectType->SystemDataTypes()->AddString(QLatin1String(descriptor));

    EXPECT_TRUE(Database->OBJECTTYPE_Register(QStringLiteral("OT1"), nullptr,
                                              {TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries}));
    EXPECT_EQ(Rows("DATTYPES", "DAT_TYPE"), QStringList({"OLD", "XYZ"}));
    EXPECT_EQ(Column(QStringLiteral("SELECT INV_TYPE FROM ") + Table(QStringLiteral("QUARVO_SYS_INVTABS")) +
                     QStringLiteral(" WHERE DAT_TYPE = 'XYZ'")),
              QStringList({"BH1"}));
    EXPECT_NE(InDatabase("XYZ"), nullptr);
}

// Older EN ISO data types in the database, their successors only in the system description.
class EnisoRenamingTest : public MeasurementDataTypesTest {
protected:
    void SetUp() override {
        MeasurementDataTypesTest::SetUp();
        // The set-up of the base fixture returns early when the test is stopped, and Source is
        // then empty, so AddRoot must not be reached.
        if (SetUpStopped()) return;
        TQClass_MeasurementDataType* xgu = AddRoot("XGU");
        // The successor XHU lacks this parameter, so a move without loss has to bring it along.
        AddParameter(*xgu, "OLDP", "N");
        // The pairs are XGU and XHU, UUT and GUU, XOE and XGO, the older one first. All six are in
        // Source, and the loop below adds just the older three to the database.
        for (const char* descriptor : {"XHU", "UUT", "GUU", "XOE", "XGO"}) AddRoot(descriptor);
        for (const char* descriptor : {"XGU", "UUT", "XOE"})
            ASSERT_TRUE(Add(*Source->DATATYPE_ROOT_FindDataType(QLatin1String(descriptor))));
        // XGU has a sample
        Register = Table(QStringLiteral("QUARVO_MES_MESREG"));
        Database->Connection().ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (SMPID, DAT_TYPE, INVID, SMPDATE) VALUES (7, 'XGU', 'P00001000101A001', "
                           "'2024-05-01')")
                .arg(Register));
        // The same sample number 7 as in the register. The value 42 in OLDP is the one looked for
        // after the move.
        Database->Connection().ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (INVID, SMPID, DEPTH, OLDP, INVTYPE, SMPDATE) VALUES ('P00001000101A001', "
                           "7, 1.5, 42, 'BH1', '2024-05-01')")
                .arg(Table(QStringLiteral("QUARVO_MES_XGUTAB01"))));
    }
    // Gives the data types of BH1 in the order of the database's list. BH1 has to be known there,
    // which the additions in SetUp see to.
    QStringList InvTypeDataTypes() {
        const TQClass_StringList& list =
            *Database->MeasurementDescription()->InvTypes()->FindInvType(QStringLiteral("BH1"))->DataTypes();
        QStringList descriptors;
        for (int i = 0; i < list.Count(); ++i) descriptors << list.GetString(i);
        return descriptors;
    }
    QString Register;
};

TEST_P(EnisoRenamingTest, TheRestrictedRunMovesXGUAndUUTToTheirSuccessors) {
    const SystemDescription system(Source.get());
    // True restricts the run to the pairs starting from XGU and UUT. XOE stays as it is and XGO is
    // not created.
    Database->MEASUREMENTS_FixENISO(true);

    EXPECT_EQ(Rows("DATTYPES", "DAT_TYPE"), QStringList({"GUU", "XHU", "XOE"}));
    EXPECT_EQ(MeasurementTables(), QStringList({"MES_GUUTAB01", "MES_GUUTAB02", "MES_XHUTAB01", "MES_XHUTAB02",
                                                "MES_XOETAB01", "MES_XOETAB02"}));
    // The order in the list depends on the course of the renaming and is not part of what is
    // promised, so it is sorted before the comparison.
    QStringList listed = InvTypeDataTypes();
    listed.sort();
    EXPECT_EQ(listed, QStringList({"GUU", "XHU", "XOE"}));
    EXPECT_EQ(Rows("INVTABS", "DAT_TYPE"), QStringList({"GUU", "XHU", "XOE"}));
    // the sample moved with its values, the old data type's parameter came along
    EXPECT_EQ(Column(QStringLiteral("SELECT DAT_TYPE FROM ") + Register), QStringList({"XHU"}));
    // The parameter of the old data type comes after the successor's own.
    EXPECT_EQ(Parameters("XHU"), QStringList({"DEPTH", "REMARK", "OLDP"}));
    EXPECT_EQ(Column(QStringLiteral("SELECT OLDP FROM ") + Table(QStringLiteral("QUARVO_MES_XHUTAB01"))),
              QStringList({"42"}));
    EXPECT_EQ(Database->MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("XGO")), nullptr);
}

TEST_P(EnisoRenamingTest, AFailedMoveLeavesTheSampleOnTheOldDataType) {
    const SystemDescription system(Source.get());
    // the successor is there, but its table cannot take the old data type's depth
    ASSERT_TRUE(Add(*Source->DATATYPE_ROOT_FindDataType(QStringLiteral("XHU"))));
    // The column is taken out behind the description's back. The sample has a depth of 1.5, so
    // copying its values fails in the middle of the move.
    Database->Connection().AlterTableDropField(Database->Connection().QDO_GetPrefixTabName(QStringLiteral("MES_XHUTAB01")),
                                               QStringLiteral("DEPTH"));
    // The kind of exception is left open; what counts is the state checked below.
    EXPECT_THROW(Database->MEASUREMENTS_FixENISO(true), std::exception);
    EXPECT_FALSE(Database->Connection().QDO_InTransaction());
    // The register and the table of values must agree again: the sample still belongs to XGU and
    // its row is still there.
    EXPECT_EQ(Column(QStringLiteral("SELECT DAT_TYPE FROM ") + Register), QStringList({"XGU"}));
    EXPECT_EQ(Column(QStringLiteral("SELECT COUNT(*) FROM ") + Table(QStringLiteral("QUARVO_MES_XGUTAB01"))),
              QStringList({"1"}));
    EXPECT_TRUE(MeasurementTables().contains(QStringLiteral("MES_XGUTAB01")));
}

TEST_P(EnisoRenamingTest, AnOldDataTypeWithSamplesInTheLargeDataModelStays) {
    const SystemDescription system(Source.get());
    TQClass_MeasurementDataType* successor = Source->DATATYPE_ROOT_FindDataType(QStringLiteral("XHU"));
    // The successor gets the large data model while the sample lies in a table with columns. The
    // sample is not carried over between the two.
    successor->SetOptions(successor->Options() | LargeDataModelBit);
    Database->MEASUREMENTS_FixENISO(false);
    // The unrestricted run also replaces XOE by XGO. UUT and XOE have no samples and go, while XGU
    // remains beside its successor because its sample still needs it.
    EXPECT_EQ(Rows("DATTYPES", "DAT_TYPE"), QStringList({"GUU", "XGO", "XGU", "XHU"}));
    EXPECT_EQ(Column(QStringLiteral("SELECT DAT_TYPE FROM ") + Register), QStringList({"XGU"}));
    // The successor gets the old parameter even though no sample was moved.
    EXPECT_EQ(Parameters("XHU"), QStringList({"DEPTH", "REMARK", "OLDP"}));
}

} // namespace

// A parameterised suite runs under its own name only. The derived fixture does not take over the
// databases of its base and needs the second line.
QUARVO_INSTANTIATE_DATABASES(MeasurementDataTypesTest);
QUARVO_INSTANTIATE_DATABASES(EnisoRenamingTest);
