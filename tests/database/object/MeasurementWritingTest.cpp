// Writing measurement records: single records inserted, updated and deleted, whole tables inserted in batches with
// new sample ids, and a data type converted between the small and the large data model. Written records are read
// back through the loader of the data type and by counting the rows of its tables.
#include "objects/measurements/TQClass_DBData_Measurements.h"

#include "MeasurementTestSupport.h"
#include "base/EQuarvoError.h"
#include "config/TQClass_ProjectParams.h"
#include "core/TQClass_StringList.h"
#include "database/QDO_SQLText.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_ObjectDetails.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_MesValueExtension.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Puts measurement records through the writer and checks the result from outside: a test adds a
// data type, fills an in-memory table with AddRecord, passes records to Write or the whole table
// to InsertMesTableData, then compares what Loaded, Rows or RegisterIDs find in the database.
// MESREG is the register shared by the data types, while the values lie in tables belonging to
// each type, so most checks look at both places. The fixture adds to its base just the prepared
// object details, for the tests that watch which objects those details know. The empty classes
// derived from it exist to run their tests on other sets of databases, chosen at the end.
class MeasurementWritingTest : public MeasurementTestBase {
protected:
    // The object details of the measurements, prepared for the project of object A.
    const TQClass_ObjectDetails& ObjectDetailsOfProjectA() {
        auto project = CreateRoot<TQClass_ProjectParams>();
        // An object id begins with the six characters of its project id, so P000010001BH1000 would
        // belong to P00001.
        project->SetPrjID(ObjectA.left(6));
        project->SetPrjGUID(QStringLiteral("{5E0C2A4F-7A61-4C59-9C3B-2B8C1D0E6F10}"));
        Database->ProjectList()->CheckAddProjectParams(*project);
        // The project joins the list first, so that the preparation already finds it. Tests take
        // this reference before they write and ask the same object again afterwards.
        Database->INFO_PrepareObjectDetails();
        return *Database->ObjectDetailsMeasurements();
    }
};

using enum TExeCmdAction;

TEST_P(MeasurementWritingTest, InsertTakesTheNextFreeIdOrKeepsItsOwnAndLoadsBack) {
    for (bool largeModel : {false, true}) {
        SCOPED_TRACE(largeModel ? "LDM" : "SDM");
        const TQClass_MeasurementDataType& type = AddDataType(largeModel ? "ILD" : "ISD", largeModel);
        auto table = NewTable(type);
        // Both passes write to one register. The offset keeps their ids apart: 41 and 42 for the
        // small model, 141 and 142 for the large one.
        const int base = largeModel ? 100 : 0;
        TQClass_Record& kept = AddRecord(*table, ObjectA, base + 41, "S1", "1.50", "first");
        Write(type, kept, tecmd_insert, {TMESSaveOption::msop_KeepSMPID});
        // The 7 must not survive. Without msop_KeepSMPID the writer replaces the record's own id
        // by the highest one in the register plus one, here 42 and in the second pass 142.
        TQClass_Record& drawn = AddRecord(*table, ObjectB, 7, "S2", "2.50", "");
        Write(type, drawn, tecmd_insert);
        EXPECT_EQ(kept.GetValueInt(2), base + 41);
        EXPECT_EQ(drawn.GetValueInt(2), base + 42) << "the highest register id + 1";
        // A successful write resets the state, so the record no longer counts as new.
        EXPECT_EQ(drawn.RecordState(), TRecordState::trst_read);
        const QString id1 = QString::number(base + 41), id2 = QString::number(base + 42);
        // Each line reads id, object, name, reading, remark and date. The empty remark of the
        // second record shows as two bars side by side.
        EXPECT_EQ(Loaded(type), QStringList({id1 + "|" + ObjectA + "|S1|1.50|first|30.04.2024",
                                             id2 + "|" + ObjectB + "|S2|2.50||30.04.2024"}));
        if (largeModel) {
            // The large model holds one row per filled value, split by kind into numbers, texts
            // and dates. Two readings give two rows, while the single filled remark gives one.
            EXPECT_EQ(Rows(type.INFO_TableTabVal()), 2);
            EXPECT_EQ(Rows(type.INFO_TableTabTxt()), 1) << "no row for an empty value";
            EXPECT_EQ(Rows(type.INFO_TableTabDat()), 2);
        }
    }
}

TEST_P(MeasurementWritingTest, UpdatesRewriteTheValueRowsAndMayLeaveTheRegisterAlone) {
    for (bool largeModel : {false, true}) {
        SCOPED_TRACE(largeModel ? "LDM" : "SDM");
        const TQClass_MeasurementDataType& type = AddDataType(largeModel ? "ULD" : "USD", largeModel);
        auto table = NewTable(type);
        TQClass_Record& record = AddRecord(*table, ObjectA, 0, "S1", "1.50", "first");
        Write(type, record, tecmd_insert);
        // The record was created with id 0; the insert puts the drawn id into it, and the later
        // checks depend on that.
        const int id = record.GetValueInt(2);
        const QString sid = QString::number(id);

        record.SetValue(3, QStringLiteral("renamed"));
        record.SetValue(table->FindFieldIndex(QStringLiteral("READING")), QStringLiteral("9.25"));
        // Emptying the remark is the hard case for the large model: there is no new text row to
        // write, yet the old one has to go.
        record.SetValue(table->FindFieldIndex(QStringLiteral("REMARK")), QString());
        // With this option the update reaches the value tables but not MESREG. The reading
        // therefore changes to 9.25 while the loader still finds the name S1, although the record
        // in memory says renamed.
        Write(type, record, tecmd_update, {TMESSaveOption::msop_WithOutMESREGUpdate});
        EXPECT_EQ(record.RecordState(), TRecordState::trst_read);
        EXPECT_EQ(Loaded(type), QStringList({sid + "|" + ObjectA + "|S1|9.25||30.04.2024"}))
            << "the register keeps its name";
        if (largeModel) {
            EXPECT_EQ(Rows(type.INFO_TableTabVal(), id), 1);
            EXPECT_EQ(Rows(type.INFO_TableTabTxt(), id), 0) << "the old value row is gone";
        }

        // The record still holds the new name, so the same update without the option now carries
        // it into the register.
        Write(type, record, tecmd_update);
        EXPECT_EQ(Loaded(type), QStringList({sid + "|" + ObjectA + "|renamed|9.25||30.04.2024"}));

        // After the update the state is trst_read. Setting another value first lets the check
        // below tell a delete that leaves the state alone from one that resets it to read.
        record.SetRecordState(TRecordState::trst_update);
        Write(type, record, tecmd_delete);
        EXPECT_EQ(record.RecordState(), TRecordState::trst_update) << "a delete leaves the record as it is";
        // The tables to look at depend on the model: three by kind of value for the large one, two
        // for the small one. They belong to this type alone and must be empty, whereas the shared
        // MESREG is counted by the id.
        for (const QString& t : largeModel ? QStringList{type.INFO_TableTabVal(), type.INFO_TableTabTxt(),
                                                         type.INFO_TableTabDat()}
                                           : QStringList{type.INFO_TableTab01(), type.INFO_TableTab02()})
            EXPECT_EQ(Rows(t), 0) << t.toStdString();
        EXPECT_EQ(Rows(QStringLiteral("MESREG"), id), 0);
    }
}

// A register the database extends by a column of its own (the structure editor adds such fields): writing a record
// names only the fields of the system's register, so an update leaves that column as the database holds it.
TEST_P(MeasurementWritingTest, AnUpdateLeavesAColumnTheDatabaseAddedToTheRegisterAsItIs) {
    // The column is added to the structure in memory as well as to the table. The writer could
    // thus see it among the register's fields, which is what makes the update below a real test.
    TQClass_TableStructure* reg = Database->DatabaseStructures()->TableStructureByDescriptor(QStringLiteral("MESREG"));
    ASSERT_NE(reg, nullptr);
    TQClass_FieldDef* note = reg->GetFieldDefs()->AddField(QStringLiteral("XNOTE"), QStringLiteral("C"), 20, 0);
    TQDOBASDatabase& c = Database->Connection();
    // The same field definition serves the structure and the ALTER TABLE, so name, type and length
    // agree on both sides.
    c.AlterTableAddField(c.QDO_GetPrefixTabName(QStringLiteral("MES_MESREG")), *note);
    const TQClass_MeasurementDataType& type = AddDataType("XSD", false);
    auto table = NewTable(type);
    TQClass_Record& record = AddRecord(*table, ObjectA, 0, "S1", "1.50", "first");
    Write(type, record, tecmd_insert);
    const QString where = QStringLiteral(" WHERE SMPID = ") + QString::number(record.GetValueInt(2));
    // The value is set by plain SQL behind the writer's back. The record in memory knows nothing
    // of it, so an update that named XNOTE would overwrite it.
    c.ExecuteSQL(QStringLiteral("UPDATE ") + Physical("MESREG") + QStringLiteral(" SET XNOTE = 'keep'") + where);

    record.SetValue(3, QStringLiteral("renamed"));
    Write(type, record, tecmd_update);
    // The changed name proves that the update did reach this register row. Without this check the
    // next one would also pass if nothing had been written.
    EXPECT_EQ(Column(QStringLiteral("SELECT SMPNAME FROM ") + Physical("MESREG") + where), QStringList({"renamed"}));
    EXPECT_EQ(Column(QStringLiteral("SELECT XNOTE FROM ") + Physical("MESREG") + where), QStringList({"keep"}));
}

TEST_P(MeasurementWritingTest, ExtensionRowsOnlyForValuesWithFacts) {
    const TQClass_MeasurementDataType& type = AddDataType("XSD", false);
    auto table = NewTable(type);
    TQClass_Record& with = AddRecord(*table, ObjectA, 0, "S1", "1.50", "first");
    // Gives the reading one extra fact; the record added later gets none.
    with.GetValueExtWrite(table->FindFieldIndex(QStringLiteral("READING")))
        ->SetExtensionValue(7, QStringLiteral("checked"));
    Write(type, with, tecmd_insert);
    TQClass_Record& without = AddRecord(*table, ObjectB, 0, "S2", "2.50", "second");
    Write(type, without, tecmd_insert);
    // Two records are stored but a single row stands in the second table, the one for the reading
    // that carries a fact.
    EXPECT_EQ(Rows(type.INFO_TableTab02()), 1);
    // The second argument adds the facts of the values to each line, which is why the first line
    // ends in checked.
    const QStringList loaded = Loaded(type, true);
    ASSERT_EQ(loaded.size(), 2);
    EXPECT_TRUE(loaded[0].endsWith(QStringLiteral("|checked"))) << loaded[0].toStdString();
}

TEST_P(MeasurementWritingTest, AFailedInsertLeavesTheRecordAsItWas) {
    const TQClass_MeasurementDataType& type = AddDataType("FSD", false);
    auto table = NewTable(type);
    TQClass_Record& first = AddRecord(*table, ObjectA, 5, "S1", "1.50", "");
    Write(type, first, tecmd_insert, {TMESSaveOption::msop_KeepSMPID});
    // Asks for id 5, which the first record already holds. The other values differ, so a
    // half-written twin would show up in the row counts.
    TQClass_Record& twin = AddRecord(*table, ObjectA, 5, "S2", "2.50", "");
    EXPECT_THROW(Write(type, twin, tecmd_insert, {TMESSaveOption::msop_KeepSMPID}), EQuarvoError);
    // The state has to stay new after the exception, so that the caller can still treat the record
    // as not yet stored.
    EXPECT_EQ(twin.RecordState(), TRecordState::trst_new);
    EXPECT_EQ(Rows(type.INFO_TableTab01()), 1) << "the set is written whole or not at all";
}

// The bulk insert.
TEST_P(MeasurementWritingTest, ARecordOfAUnitThatIsRolledBackLeavesTheDetailsAsTheDatabase) {
    const TQClass_MeasurementDataType& type = AddDataType("RBD", false);
    // The details are prepared while the database holds no record, so object A can enter them
    // through the write below and by no other way.
    const TQClass_ObjectDetails& details = ObjectDetailsOfProjectA();
    ASSERT_TRUE(details.Initialized());
    auto table = NewTable(type);
    TQClass_Record& record = AddRecord(*table, ObjectA, 0, "S1", "1.50", "");
    TQDOBASDatabase& connection = Database->Connection();
    // The caller opens the transaction, and the write takes part in it instead of committing on
    // its own. If it committed, the rollback below could not remove the register row.
    connection.QDO_BeginTransaction();
    Write(type, record, tecmd_insert);
    // Inside the open transaction the details already know the object, ahead of any commit.
    ASSERT_TRUE(details.HasINVID(ObjectA));
    connection.QDO_RollbackTransaction();
    EXPECT_EQ(Rows(QStringLiteral("MESREG")), 0);
    // The rollback has to undo the entry in memory together with the rows; otherwise the details
    // would name an object that has no record.
    EXPECT_FALSE(details.HasINVID(ObjectA));
    // The details are corrected rather than thrown away: they still count as prepared.
    EXPECT_TRUE(details.Initialized());
}

TEST_P(MeasurementWritingTest, BulkInsertGivesConsecutiveIdsAndRemovesItsPlaceholder) {
    for (bool largeModel : {false, true}) {
        SCOPED_TRACE(largeModel ? "LDM" : "SDM");
        const TQClass_MeasurementDataType& type = AddDataType(largeModel ? "BLD" : "BSD", largeModel);
        // The second pass starts with the 1001 register rows of the first, so the expected ids are
        // worked out from what is there: 1 to 1001 first, then 1002 to 2002.
        const int before = RegisterIDs().size();
        const int first = before == 0 ? 1 : RegisterIDs().last().toInt() + 1;
        auto table = NewTable(type);
        // Even numbers go to object B and odd ones to A. Record 1000, the last one, therefore
        // belongs to B, which the final check relies on.
        for (int i = 0; i < 1001; ++i)
            AddRecord(*table, i % 2 ? ObjectA : ObjectB, 0, QStringLiteral("S%1").arg(i), QString::number(i), "x");
        EXPECT_TRUE(Writer->InsertMesTableData(*Database, type, *table, 2393, {TMESSaveOption::msop_NewSMPID}));
        const QStringList ids = RegisterIDs();
        // While it runs, the bulk insert uses a register row of its own as a placeholder. An exact
        // count shows that this row is gone at the end.
        ASSERT_EQ(ids.size(), before + 1001) << "no placeholder row is left";
        EXPECT_EQ(ids.mid(before).first().toInt(), first);
        EXPECT_EQ(ids.last().toInt(), first + 1000);
        // The new ids are also put into the records in memory, in table order: index 1000 holds
        // the first id plus 1000.
        EXPECT_EQ(table->GetRecord(1000)->GetValueInt(2), first + 1000);
        EXPECT_EQ(Rows(largeModel ? type.INFO_TableTabVal() : type.INFO_TableTab01()), 1001);
        const QStringList loaded = Loaded(type);
        // A reading given as 1000 comes back as 1000.00, since the loader formats numbers with the
        // decimals of the field.
        EXPECT_TRUE(loaded.contains(QStringLiteral("%1|%2|S1000|1000.00|x|30.04.2024").arg(first + 1000).arg(ObjectB)));
    }
}

TEST_P(MeasurementWritingTest, BulkInsertWithoutNewIdsKeepsThemAndWritesNoRegisterRow) {
    const TQClass_MeasurementDataType& type = AddDataType("KLD", true);
    auto table = NewTable(type);
    AddRecord(*table, ObjectA, 77, "S1", "1", "x");
    AddRecord(*table, ObjectA, 78, "S2", "2", "y");
    // With no options the ids 77 and 78 are taken as they are and MESREG is left alone. The caller
    // has to see to the register rows.
    EXPECT_TRUE(Writer->InsertMesTableData(*Database, type, *table, 3782, {}));
    EXPECT_EQ(Rows(QStringLiteral("MESREG")), 0);
    EXPECT_EQ(Rows(type.INFO_TableTabVal(), 78), 1);
    auto empty = NewTable(type);
    // A table without records counts as success, so callers need no check of their own before the
    // call.
    EXPECT_TRUE(Writer->InsertMesTableData(*Database, type, *empty, 3782, {TMESSaveOption::msop_NewSMPID}));
}

TEST_P(MeasurementWritingTest, ACancelledBulkInsertLeavesNoRowAndAnswersFalse) {
    const TQClass_MeasurementDataType& type = AddDataType("CSD", false);
    auto table = NewTable(type);
    // The id 3 is a marker: it would be replaced by new ids if the insert ran through, and the
    // last check looks for it.
    for (int i = 0; i < 1200; ++i) AddRecord(*table, ObjectA, 3, QStringLiteral("S%1").arg(i), "1", "x");
    // The flag is set before the call, so the insert meets the cancel at its first look at the
    // progress. It is reset right after the call to keep it from reaching later work.
    ProgressCancelled = true;
    EXPECT_FALSE(Writer->InsertMesTableData(*Database, type, *table, 2393, {TMESSaveOption::msop_NewSMPID}));
    ProgressCancelled = false;
    EXPECT_EQ(Rows(QStringLiteral("MESREG")), 0);
    EXPECT_EQ(Rows(type.INFO_TableTab01()), 0);
    // Besides the rows, the ids in memory are as before, so the same table can be inserted again.
    EXPECT_EQ(table->GetRecord(700)->GetValueInt(2), 3) << "the records keep their ids";
}

// Cancelled inside the caller's transaction: the rows prepared before the cancel stay for the caller, and only their
// objects join the object details (the first batch holds object A only, whatever the server's batch size).
TEST_P(MeasurementWritingTest, ACancelledBulkInsertInATransactionAddsOnlyTheObjectsItWrote) {
    const TQClass_MeasurementDataType& type = AddDataType("CTD", false);
    const TQClass_ObjectDetails& details = ObjectDetailsOfProjectA();
    ASSERT_TRUE(details.Initialized());
    auto table = NewTable(type);
    for (int i = 0; i < 1200; ++i)
        AddRecord(*table, i < 500 ? ObjectA : ObjectB, 0, QStringLiteral("S%1").arg(i), "1", "x");
    TQDOBASDatabase& connection = Database->Connection();
    connection.QDO_BeginTransaction();
    ProgressCancelled = true;
    // False again, but here the transaction belongs to the caller. The writer does not roll it
    // back and leaves the decision about the rows already written to the code around it.
    EXPECT_FALSE(Writer->InsertMesTableData(*Database, type, *table, 2393, {TMESSaveOption::msop_NewSMPID}));
    ProgressCancelled = false;
    EXPECT_TRUE(details.HasINVID(ObjectA));
    EXPECT_FALSE(details.HasINVID(ObjectB)) << "no record of B was written";
    // the caller keeps them
    connection.QDO_CommitTransaction();
    const int written = Rows(QStringLiteral("MESREG"));
    // Some rows must exist, and at most the 500 of object A. A higher count would mean that
    // records of B were written, which the details deny.
    EXPECT_GT(written, 0);
    EXPECT_LE(written, 500);
    // Asked again after the commit, because ending the transaction must not change what the
    // details hold.
    EXPECT_TRUE(details.HasINVID(ObjectA));
    EXPECT_FALSE(details.HasINVID(ObjectB));
}

TEST_P(MeasurementWritingTest, DeleteProjectRemovesThatProjectsRecordsOnly) {
    // One type in each model, so that the delete has to cover both table layouts in a single call.
    const TQClass_MeasurementDataType& small = AddDataType("PSD", false);
    const TQClass_MeasurementDataType& large = AddDataType("PLD", true);
    for (const TQClass_MeasurementDataType* type : {&small, &large}) {
        auto table = NewTable(*type);
        AddRecord(*table, ObjectA, 0, "S1", "1", "a");
        AddRecord(*table, ObjectB, 0, "S2", "2", "b");
        AddRecord(*table, OtherProject, 0, "S3", "3", "c");
        ASSERT_TRUE(Writer->InsertMesTableData(*Database, *type, *table, 2393, {TMESSaveOption::msop_NewSMPID}));
    }
    // An id that is no project id would match other projects' rows as a pattern: it is refused before any delete.
    for (const char* bad : {"P0000_", "P%", "P00001%", "p00001", ""}) {
        SCOPED_TRACE(bad);
        // Apart from the patterns, the list holds an id in lower case and an empty one. They are
        // refused by the same exception instead of deleting nothing in silence.
        EXPECT_THROW(Writer->DeleteProject(*Database, QLatin1String(bad)), EQuarvoError);
    }
    // Two types with three records each: none of the refused calls removed a row.
    EXPECT_EQ(Rows(QStringLiteral("MESREG")), 6);

    Writer->DeleteProject(*Database, QStringLiteral("P00001"));
    // A and B lie in project P00001 and go, and each type keeps the one record of the other
    // project. That leaves two rows in MESREG.
    for (const TQClass_MeasurementDataType* type : {&small, &large}) {
        const QStringList left = Loaded(*type);
        ASSERT_EQ(left.size(), 1);
        EXPECT_TRUE(left[0].contains(OtherProject));
    }
    EXPECT_EQ(Rows(QStringLiteral("MESREG")), 2);
    EXPECT_EQ(Rows(small.INFO_TableTab01()), 1);
    EXPECT_EQ(Rows(large.INFO_TableTabTxt()), 1);
}

// A complex data type: the root TRE with the sub data type TRS in one data-type group.
TEST_P(MeasurementWritingTest, ARecordTreeIsInsertedUnderNewIdsHandedOutDownward) {
    // The tree of types is put together in Source first and then added to the database as a whole,
    // so the group and TRS have to be in place before AddToDatabase.
    TQClass_MeasurementDataType* source = NewType(*Source->DataTypes(), "TRE", false);
    auto* group = source->MeasurementDataTypeGroups()->AddClassToCollection<TQClass_MeasurementDataTypeGroup>();
    group->SetName(QStringLiteral("Parts"));
    NewType(*group->MeasurementDataTypes(), "TRS", false);
    TQClass_MeasurementDataType& root = AddToDatabase(*source);
    // The sub type is fetched from the database's own description, as the root is, and not taken
    // from Source.
    TQClass_MeasurementDataType& sub = *Database->MeasurementDescription()->DATATYPE_COMPLEX_FindDataType("TRS");

    // The root at 96 with its details 97 to 99: the next free id is 100.
    auto roots = NewTable(root);
    auto details = NewTable(sub);
    Write(root, AddRecord(*roots, ObjectA, 96, "R", "1", "root"), tecmd_insert, {TMESSaveOption::msop_KeepSMPID});
    for (int id : {97, 98, 99}) {
        TQClass_Record& detail = AddRecord(*details, ObjectA, id, QStringLiteral("D%1").arg(id), "2", "detail");
        // Field 6 is the parent sample id. The 96 ties the detail to the root record written just
        // before, and collecting the details depends on it.
        detail.SetValueInt(6, 96);
        Write(sub, detail, tecmd_insert, {TMESSaveOption::msop_KeepSMPID});
    }

    EXPECT_FALSE(Writer->COMPLEX_DataTypeLoaded(root));
    TQClass_DBData_DataType& rootEntry = *Writer->DBData_DataTypes()->NeedMesdataDataType(root, true);
    ASSERT_TRUE(rootEntry.LoadDataType(*Database, root, ObjectA, {}));
    // The false is not a failure here: the next check finds root and sub type loaded.
    EXPECT_FALSE(Writer->COMPLEX_LoadSubDataTypes(*Database, root, ObjectA, {}));
    EXPECT_TRUE(Writer->COMPLEX_DataTypeLoaded(root));

    TComplexDataTypeRecordReferences references;
    // Starts from the loaded root record and gathers the loaded details that point to it, 97 to
    // 99, grouped by data type.
    Writer->COMPLEX_CollectSubDataTypeRecords(root, *rootEntry.LoadedDataTypeTable()->GetRecord(0), references);
    EXPECT_EQ(references.TotalRecordCount, 3);
    EXPECT_EQ(references.InfoMsg, QStringLiteral("TRS values: 3 Records\r\n"));
    // The data type is found whatever the case of its name.
    ASSERT_NE(references.FindDataType(QStringLiteral("trs")), nullptr);
    // The object of a detail is that of its master record.
    EXPECT_EQ(Writer->COMPLEX_GetMasterRecordINVID(sub, *references.FindDataType("TRS")->RecordReferences[0]), ObjectA);

    // Copies the tree to object B. The last argument is the parent id for details written without
    // their root; it is 0 because the root is written here and supplies its own new id.
    Writer->COMPLEX_InsertComplexDataTypeRecords(*Database, root, *rootEntry.LoadedDataTypeTable()->GetRecord(0),
                                                 references, ObjectB, {TMESInsertDetailRecordOption::midro_ClearGuid},
                                                 0);
    const QString reg = Physical(QStringLiteral("MESREG"));
    // Four records need four ids from 100 on. They are handed out from the top, so the root gets
    // 103 and the details get 102, 101 and 100.
    EXPECT_EQ(Column("SELECT SMPID FROM " + reg + " WHERE SMPID >= 100 ORDER BY SMPID"),
              QStringList({"100", "101", "102", "103"}));
    EXPECT_EQ(Column("SELECT PARSMPID FROM " + reg + " WHERE SMPID >= 100 AND SMPID < 103 ORDER BY SMPID"),
              QStringList({"103", "103", "103"}));
    EXPECT_EQ(Column("SELECT INVID FROM " + reg + " WHERE SMPID = 103"), QStringList({ObjectB}));
    EXPECT_EQ(Rows(sub.INFO_TableTab01()), 6);

    // Only the details, below a root that is already written.
    Writer->COMPLEX_InsertComplexDataTypeRecords(*Database, root, *rootEntry.LoadedDataTypeTable()->GetRecord(0),
                                                 references, ObjectB,
                                                 {TMESInsertDetailRecordOption::midro_WithoutRootRecord,
                                                  TMESInsertDetailRecordOption::midro_AddToMesdataDataType},
                                                 103);
    // The second call finds 104 as the next free id and adds 104 to 106 below the root 103, beside
    // the three details of the first copy.
    EXPECT_EQ(Column("SELECT SMPID FROM " + reg + " WHERE PARSMPID = 103 ORDER BY SMPID"),
              QStringList({"100", "101", "102", "104", "105", "106"}));
    EXPECT_EQ(Rows(root.INFO_TableTab01()), 2) << "no second root";
    // Three details were loaded and three joined them through midro_AddToMesdataDataType. The
    // copies of the first call, made without that option, are in the database but not in this
    // table.
    EXPECT_EQ(Writer->DBData_DataTypes()->FindMesdataDataType("TRS")->LoadedDataTypeTable()->RecordCount(), 6);

    Writer->COMPLEX_UnloadComplexDataType(root, true);
    EXPECT_FALSE(Writer->DBData_DataTypes()->HasLoadedMesdataDataType("TRE"));
    EXPECT_FALSE(Writer->DBData_DataTypes()->HasLoadedMesdataDataType("TRS"));
}

// Sample ids taken by another user between reading and writing.
class MeasurementFreeIDTest : public MeasurementWritingTest {};

TEST_P(MeasurementFreeIDTest, AnIdTakenMeanwhileIsDrawnAgain) {
    const TQClass_MeasurementDataType& type = AddDataType("RSD", false);
    auto table = NewTable(type);
    // Between reading and writing another connection registers a sample with the id read.
    int reads = 0;
    // The hook runs after the writer has read the next free id and before it uses it, the very gap
    // in which another user can take that id.
    Writer->OnFreeIDRead = [&] {
        // Interferes on the first read alone. Taking the id on each read would make the writer
        // collide again and again.
        if (++reads > 1) return;
        // Works out the same id the writer has just read: the register is empty, so both arrive at
        // 1.
        const int taken = RegisterIDs().isEmpty() ? 1 : RegisterIDs().last().toInt() + 1;
        Db->QDO_ExecuteBound(QDO_SQLText(QStringLiteral("INSERT INTO ") + Physical("MESREG") +
                                             QStringLiteral(" (SMPID, DAT_TYPE) VALUES (:W0, :W1)"),
                                         {taken, QStringLiteral("OTH")}));
    };
    TQClass_Record& record = AddRecord(*table, ObjectA, 0, "S1", "1.50", "");
    Write(type, record, tecmd_insert);
    EXPECT_EQ(reads, 2) << "the write ran again";
    // Id 1 belongs to the other connection, and the writer, having read again, took 2.
    EXPECT_EQ(RegisterIDs(), QStringList({"1", "2"}));
    EXPECT_EQ(record.GetValueInt(2), 2);

    // A bulk insert of one record reserves nothing beyond its own id: the id after it stays free to take.
    reads = 0;
    Writer->OnFreeIDRead = [&] {
        if (++reads > 1) return;
        // The highest id is now 2, so the bulk insert draws 3 while the other connection takes 4.
        // If a single record also reserved the id after its own, the two would collide and the
        // free id would be read twice.
        Db->QDO_ExecuteBound(QDO_SQLText(QStringLiteral("INSERT INTO ") + Physical("MESREG") +
                                             QStringLiteral(" (SMPID, DAT_TYPE) VALUES (:W0, :W1)"),
                                         {4, QStringLiteral("OTH")}));
    };
    auto one = NewTable(type);
    AddRecord(*one, ObjectB, 0, "S2", "2.50", "");
    EXPECT_TRUE(Writer->InsertMesTableData(*Database, type, *one, 2393, {TMESSaveOption::msop_NewSMPID}));
    EXPECT_EQ(reads, 1) << "no placeholder at id 4";
    EXPECT_EQ(one->GetRecord(0)->GetValueInt(2), 3);
}

// Converting between the data models, on every database system.
class DataModelConversionTest : public MeasurementWritingTest {};

TEST_P(DataModelConversionTest, SmallToLargeAndBackKeepsEveryRecord) {
    TQClass_MeasurementDataType& type = AddDataType("CNV", false);
    auto table = NewTable(type);
    TQClass_Record& a = AddRecord(*table, ObjectA, 0, "S1", "1.50", "first");
    a.GetValueExtWrite(table->FindFieldIndex(QStringLiteral("READING")))->SetExtensionValue(7, QStringLiteral("checked"));
    // The records leave different gaps, one without a remark and one without a reading. The large
    // model has no row for an empty value, so the way back has to restore the gaps.
    AddRecord(*table, ObjectB, 0, "S2", "2.50", "");
    AddRecord(*table, OtherProject, 0, "S3", "", "third");
    ASSERT_TRUE(Writer->InsertMesTableData(*Database, type, *table, 2393, {TMESSaveOption::msop_NewSMPID}));
    // The lines include ids and facts, so comparing with them later covers the register, the
    // values and the extension at once.
    const QStringList before = Loaded(type, true);
    ASSERT_EQ(before.size(), 3);

    // Converting to the model the type already has answers false and changes nothing.
    EXPECT_FALSE(Writer->ConvertDataModel(*Database, type, TMESDataModelConversion::mdmc_toSDM)) << "already SDM";
    ASSERT_TRUE(Writer->ConvertDataModel(*Database, type, TMESDataModelConversion::mdmc_toLDM));
    EXPECT_TRUE(type.Option_LDM());
    EXPECT_EQ(Loaded(type, true), before);
    // The tables of the old model are gone and those of the new one exist, so the data never stays
    // behind in two places.
    EXPECT_EQ(TablesFrom(QStringLiteral("CNV")), QStringList({"CNVDAT01", "CNVTXT01", "CNVVAL01"}));

    ASSERT_TRUE(Writer->ConvertDataModel(*Database, type, TMESDataModelConversion::mdmc_toSDM));
    EXPECT_TRUE(type.Option_SDM());
    EXPECT_EQ(Loaded(type, true), before);
    EXPECT_EQ(TablesFrom(QStringLiteral("CNV")), QStringList({"CNVTAB01", "CNVTAB02"}));

    // The model is stored: a fresh description of the database names it.
    Database->MEASUREMENTS_LoadSystemData();
    const TQClass_MeasurementDataType* stored = Database->MeasurementDescription()->DATATYPE_ROOT_FindDataType("CNV");
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored->Option_SDM());
}

// A data type wider than the server allows for one table. (Firebird reports the width of a table it cannot create
// only when the creating transaction ends, as an index on unknown columns, so that its test table cannot tell.)
class DataModelWidthTest : public MeasurementWritingTest {};

TEST_P(DataModelWidthTest, ATypeTooWideForOneTableStaysLarge) {
    QStringList texts;
    // The names run from T0000 to T2099. As columns of one table they exceed the 1600 of
    // PostgreSQL, the usual 2000 of SQLite and the 1017 of InnoDB.
    for (int i = 0; i < 2100; ++i) texts << QStringLiteral("T%1").arg(i, 4, 10, QLatin1Char('0'));
    // The type starts in the large model, which needs no column for each parameter and so can hold
    // this many.
    TQClass_MeasurementDataType& type = AddDataType("WID", true, texts);
    QString shown;
    // Takes the place of showing the dialog: it collects the label texts and answers 1, so the
    // test needs no user.
    ExecModalHandler = [&](QDialog& d) {
        for (QLabel* label : d.findChildren<QLabel*>()) shown += label->text();
        return 1;
    };
    EXPECT_FALSE(Writer->ConvertDataModel(*Database, type, TMESDataModelConversion::mdmc_toSDM));
    EXPECT_TRUE(shown.contains(QStringLiteral("WID values"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("too many columns"))) << shown.toStdString();
    EXPECT_TRUE(type.Option_LDM());
    // The failed attempt leaves the three tables of the large model and no remains of a small one.
    EXPECT_EQ(TablesFrom(QStringLiteral("WID")), QStringList({"WIDDAT01", "WIDTXT01", "WIDVAL01"}));
}

// Parameters named by words that a database system reserves.
class ReservedParameterNameTest : public MeasurementWritingTest {};

TEST_P(ReservedParameterNameTest, AParameterNamedValueIsCreatedWrittenAndLoaded) {
    TQClass_MeasurementDataType& type = AddDataType("RES", false, {"VALUE", "POSITION"});
    auto table = NewTable(type);
    TQClass_Record& record = AddRecord(*table, ObjectA, 0, "S1", "1.50", "first");
    record.SetValue(table->FindFieldIndex(QStringLiteral("VALUE")), QStringLiteral("v1"));
    Write(type, record, tecmd_insert);
    // The second parameter is filled by an update, so the reserved words pass through both the
    // insert and the update statement.
    record.SetValue(table->FindFieldIndex(QStringLiteral("POSITION")), QStringLiteral("p1"));
    Write(type, record, tecmd_update);

    // A fresh set of entries is loaded, so the values compared come from the database and not from
    // the record just written.
    auto entries = CreateRoot<TQClass_DBData_DataTypes>();
    TQClass_DBData_DataType& entry = *entries->NeedMesdataDataType(type, true);
    ASSERT_TRUE(entry.LoadDataType(*Database, type, ObjectA, {}));
    ASSERT_EQ(entry.LoadedDataTypeTable()->RecordCount(), 1);
    const TQClass_Record& loaded = *entry.LoadedDataTypeTable()->GetRecord(0);
    EXPECT_EQ(loaded.GetValue(entry.LoadedDataTypeTable()->FindFieldIndex(QStringLiteral("VALUE"))), QStringLiteral("v1"));
    EXPECT_EQ(loaded.GetValue(entry.LoadedDataTypeTable()->FindFieldIndex(QStringLiteral("POSITION"))),
              QStringLiteral("p1"));
}

} // namespace

// The parameter also names the test; GoogleTest accepts letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Databases, MeasurementWritingTest, ::testing::Values("SQLite", "PG"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });
// These tests need a second connection that writes while the writer is at work, and they run on PG
// alone. A derived fixture brings its own tests and does not repeat those of its base.
INSTANTIATE_TEST_SUITE_P(Databases, MeasurementFreeIDTest, ::testing::Values("PG"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });
QUARVO_INSTANTIATE_DATABASES(DataModelConversionTest);
QUARVO_INSTANTIATE_DATABASES(ReservedParameterNameTest);
INSTANTIATE_TEST_SUITE_P(Databases, DataModelWidthTest, ::testing::Values("SQLite", "PG", "MySQL"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });
