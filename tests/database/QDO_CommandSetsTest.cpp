// Command sets, blobs and transactions: reading into in-memory tables (plain and parameter mode), executing rows in
// batches inside one transaction, parameter values and their errors, free ids, unique violations and blobs, on
// SQLite and on the PostgreSQL server; the marker errors of other connection kinds.
#include "database/QDO_CommandSets.h"

#include "base/QuarvoSystemHelpers.h"
#include "base/QuarvoTexts.h"
#include "core/TQuarvoStream.h"
#include "database/QDO_SQLText.h"
#include "database/QDO_TableStructureCheck.h"
#include "database/TQDODatabase.h"
#include "database/TQDOLogger.h"
#include "platform/Variants.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_FieldDef.h"

#include "CommandSetTestSupport.h"

#include <optional>

using namespace quarvo;
using namespace quarvo::test;
using enum TQDO_FieldDataType;
using enum TQuarvoFieldType;
using enum TReadTableContentOption;

namespace {

// Row counts in the order in which the batches were reported. It sits at namespace scope because
// RecordBatch is a free function that knows no fixture object. TearDown empties it, as the batch
// test compares the whole list and is run again for each database.
std::vector<int> BatchSizes;
void RecordBatch(int ARowCount) {
    BatchSizes.push_back(ARowCount);
}

} // namespace

// Names are returned without the colon, once each, in the order of their first appearance: P2 is
// used twice in the UPDATE and still gives P2, P0. Colons inside single or double quotes, the
// double colon of a cast and a colon with no name behind it give no marker.
TEST(SQLParameterNamesTest, MarkersOutsideQuotes) {
    const struct {
        const char* sql;
        QStringList names;
    } cases[] = {
        {"INSERT INTO T (A,B) VALUES (:P0,:P1)", {"P0", "P1"}},
        {"UPDATE T SET A = :P2 WHERE K = :P0 AND L = :P2", {"P2", "P0"}},
        {"SELECT ':P9', \"x:P8\" FROM T WHERE A = :P12", {"P12"}},
        {"SELECT A::text FROM T WHERE B = :P1", {"P1"}},
        {"SELECT 1 FROM T WHERE T = '12:30' AND X = :", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(QDO_SQLParameterNames(QString::fromLatin1(c.sql)), c.names) << c.sql;
}

// A database object of the ADO kind has no implementation behind these calls, so each one must
// raise its own marker text instead of doing nothing. A new operation with such a marker belongs
// in this list.
TEST(CommandSetMarkerTest, OtherConnectionKindsRaiseTheirMarkers) {
    TQDODatabase db(TQDO_DataBaseType::ADO_DataBase, QStringLiteral("MYDB"));
    TQuarvoStream blob;
    auto table = MemoryTable::New();
    TQDO_DF_ReadCommandSet2 reads;
    reads.CommandSet.Add(std::make_unique<TQDO_DF_ReadCommand2>());
    // The command gets a target table, so the read has a complete command and its marker is not
    // hidden by a missing table.
    reads.CommandSet.At(0)->FTable = table.get();
    TQDO_DF_ExecuteCommandSet executes;
    TQDO_DF_DDLCommand check;
    // The lambdas hold references to the locals above and run later in the loop, so those objects
    // must stay declared before this list and outlive it.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"IQDO3", [&] { db.QDO_CheckTable(check); }},
        {"IQDO4", [&] { db.QDO_ReadCommandSet2(reads); }},
        {"IQDO10", [&] { db.QDO_ExecuteCommandSet(executes); }},
        {"IQDO11", [&] { db.QDO_GetBlobData(QStringLiteral("T"), QStringLiteral("B"), {}, blob); }},
        {"IQDO12",
         [&] {
             db.QDO_PutBlobData(QStringLiteral("T"), QStringLiteral("B"), QDO_SQLText(QStringLiteral("1=1")),
                                qdoft_Blob, blob);
         }},
        {"IQDO13", [&] { db.QDO_BeginTransaction(); }},
        {"IQDO14", [&] { db.QDO_CommitTransaction(); }},
        {"IQDO15", [&] { db.QDO_RollbackTransaction(); }},
        {"IQDO17", [&] { db.QDO_FDC_ExecuteScalar(QStringLiteral("SELECT 1")); }},
        {"IQDO20200618", [&] { db.QDO_GetFreeID(QStringLiteral("SELECT 1")); }},
    };
    for (const auto& [marker, call] : cases) {
        const auto e = QuarvoErrorOf(call);
        // The assertion must stop the test here, because the lines below dereference the error.
        ASSERT_TRUE(e) << marker;
        EXPECT_EQ(e->Message, QString::fromLatin1(marker));
        EXPECT_EQ(e->QDError(), 0);
        // Markers are told from database errors by their category: a failing statement raises
        // EC_QDO_Error, a marker stays at EC_Unknown with error number 0.
        EXPECT_EQ(e->ErrorCategorie(), TQuarvoErrorCategorie::EC_Unknown);
    }
    // The calls above ended by exceptions, so this checks that none of them left the wait cursor
    // count raised.
    EXPECT_EQ(WaitCursorLevel, 0);
}

// Fixture for the tests that need a real database. A test usually creates a table, runs its
// definition through CheckedDefinition, builds a set with Execute and AddRow, runs it and reads
// back with Read, Column or Count. The order matters: Execute copies the definition into the
// command, so the physical types must be in it before.
class CommandSetTest : public CommandSetDatabaseTest {
protected:
    void TearDown() override {
        BatchSizes.clear();
        CommandSetDatabaseTest::TearDown();
    }

    // QUARVO_V: K integer, T text 20, I integer, D double, DT date, TS time stamp, M memo, B blob. Returns the
    // definition with the physical types of a table check.
    void CreateValueTable(TQDO_DF_TabDef& ATabDef) {
        // K has to be added first. Position n of the definition describes parameter :Pn, and
        // InsertV numbers its columns in the order K, T, I, D, DT, TS, M, B.
        AddEntry(ATabDef, "K", quarft_Int);
        FillAllTypes(ATabDef, 20);
        CreateTable(QStringLiteral("QUARVO_V"), ATabDef);
        CheckedDefinition(QStringLiteral("QUARVO_V"), ATabDef);
    }
    // The definition after a table check.
    void CheckedDefinition(const QString& ATable, TQDO_DF_TabDef& ATabDef) {
        // The check runs on a copy inside the command, and the result is copied back over the
        // caller's definition. Tests that bind values depend on this: a field whose physical type
        // is unknown is refused with IQDO16.
        TQDO_DF_DDLCommand check;
        check.TableName = ATable;
        check.TabDef.Assign(ATabDef);
        Db->QDO_CheckTable(check);
        ATabDef.Assign(check.TabDef);
    }
    // An execute command with the statement and the definition, appended to the set.
    TQDO_DF_ExecuteCommand& Execute(TQDO_DF_ExecuteCommandSet& ASet, const QString& ASQL,
                                    const TQDO_DF_TabDef* ATabDef = nullptr) {
        auto command = std::make_unique<TQDO_DF_ExecuteCommand>();
        command->SQLCmd = ASQL;
        if (ATabDef) command->TabDef.Assign(*ATabDef);
        // The reference is taken before the pointer is moved into the set. The command itself
        // stays where it is on the heap, so the reference holds as long as the set keeps the
        // command; do not use it after the set is gone.
        TQDO_DF_ExecuteCommand& added = *command;
        ASet.CommandSet.Add(std::move(command));
        return added;
    }
    // Value i goes to field i and so to parameter :Pi. A list shorter than the definition is
    // allowed and leaves the remaining fields unset, which several tests use to fill K alone.
    static void AddRow(TQDO_DF_ExecuteCommand& ACommand, const QStringList& AValues) {
        TQDO_DF_DataRecord* record = ACommand.AppendRecord();
        for (int i = 0; i < AValues.size(); ++i) record->SetStringValue(i, AValues[i]);
    }
    // The parameter numbers follow the field order of CreateValueTable. Changing the column order
    // here without changing the definition would bind values with the type of another field.
    QString InsertV() const {
        return QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_V")) +
               QStringLiteral(" (K,T,I,D,DT,TS,M,B)\r\n VALUES (:P0,:P1,:P2,:P3,:P4,:P5,:P6,:P7)\r\n");
    }
    // Runs one read command as a set of its own. The defaults of -1 are for reads that find the
    // structure themselves and number their records; a read into known fields passes the number of
    // columns. The result is the record count of the whole table afterwards, so it also shows
    // whether earlier records were replaced.
    int Read(MemoryTable& ATable, const QString& ASQL, TReadTableContentOptions AOptions, int AReadColumns = -1,
             int ARecIDField = -1) {
        TQDO_DF_ReadCommandSet2 set;
        auto command = std::make_unique<TQDO_DF_ReadCommand2>();
        command->SQLCmd = ASQL;
        // A plain pointer: the table belongs to the caller and must live until the read is done.
        command->FTable = &ATable;
        command->CommandOptions = AOptions;
        command->ReadColumns = AReadColumns;
        command->RecIDField = ARecIDField;
        set.CommandSet.Add(std::move(command));
        Db->QDO_ReadCommandSet2(set);
        return ATable.GetRecordCount();
    }
    int Count(const char* ATable) {
        return Column(QStringLiteral("SELECT COUNT(*) FROM ") + Table(QString::fromLatin1(ATable))).value(0).toInt();
    }
};

TEST_P(CommandSetTest, RowsGoInAndComeBackWithTheirValueTexts) {
    TQDO_DF_TabDef def;
    CreateValueTable(def);
    const QString memo = QString(1000, QLatin1Char('m'));
    // The values are picked for their edges: an apostrophe that would end a pasted SQL text, 0.1
    // that has no exact binary form, and 02:30 on 31.03.2024, an hour that Central European local
    // time skips, so a detour through local time could shift it. Row 2 has nothing but its key.
    const QList<QStringList> rows = {
        {"1", "abc", "42", "1.5", "31.05.2024", "31.05.2024 14:05:00", memo, ""},
        {"2", "", "", "", "", "", "", ""},
        {"3", "O'Brien", "-7", "0.1", "01.01.1900", "31.03.2024 02:30:00", "x", ""},
    };
    TQDO_DF_ExecuteCommandSet set;
    TQDO_DF_ExecuteCommand& insert = Execute(set, InsertV(), &def);
    for (const QStringList& row : rows) AddRow(insert, row);
    Db->QDO_ExecuteCommandSet(set);
    // Executing takes the rows out of the command, so a set cannot be sent a second time without
    // filling it again.
    EXPECT_EQ(insert.DataRecords.Count(), 0);
    EXPECT_FALSE(Db->QDO_InTransaction());
    // Empty values are NULL, not empty texts.
    EXPECT_EQ(
        Column(QStringLiteral("SELECT T FROM ") + Table(QStringLiteral("QUARVO_V")) + QStringLiteral(" WHERE K = 2")),
        QStringList({"<NULL>"}));

    // Into a table of known structure: the same texts; NULL stays empty.
    auto table = MemoryTable::New();
    // The fields are declared by hand in the order of the SELECT below. B is left out, hence seven
    // columns here and in the loop over the values.
    TQClass_FieldDefs& defs = *table->FieldDefs;
    defs.AddIntFieldDef(QStringLiteral("K"), QString());
    defs.AddTextFieldDef(QStringLiteral("T"), 20, QString());
    defs.AddIntFieldDef(QStringLiteral("I"), QString());
    defs.AddDoubleFieldDef(QStringLiteral("D"), QString());
    defs.AddDateFieldDef(QStringLiteral("DT"), QString());
    defs.AddTimeStampFieldDef(QStringLiteral("TS"), QString());
    defs.AddMemoFieldDef(QStringLiteral("M"), QString());
    const QString select = QStringLiteral("SELECT K,T,I,D,DT,TS,M FROM ") + Table(QStringLiteral("QUARVO_V")) +
                           QStringLiteral(" ORDER BY K");
    ASSERT_EQ(Read(*table, select, {}, 7), 3);
    for (int r = 0; r < 3; ++r) {
        // Without a record id field the records are numbered from 1 in the order of the result.
        EXPECT_EQ(table->Row(r).RecordID, r + 1);
        for (int f = 0; f < 7; ++f) EXPECT_EQ(table->Row(r).GetValue(f), rows[r][f]) << r << "/" << f;
    }
    EXPECT_EQ(LogLinesStartingWith(QStringLiteral("___________________End: READCMDSET:")), 1);
    EXPECT_EQ(LogLinesStartingWith(QStringLiteral("___________________End: EXECCMDSET:")), 1);

    // A structure discovered from the result, record ids from a column.
    auto discovered = MemoryTable::New();
    // Column 0 supplies the record ids this time. K still stays in the table as field 0, so the
    // field positions below are the same as in the rows that were written.
    ASSERT_EQ(Read(*discovered, select, {rtcoo_ExpandStructure, rtcoo_DetectDateTimeFields}, -1, 0), 3);
    ASSERT_EQ(discovered->FieldDefs->Count(), 7);
    // Types and the text length of 20 must come from the result alone, as this table started
    // without any field.
    EXPECT_EQ(discovered->FieldDefs->FieldDef(5)->FieldTypeType(), quarft_TimeStamp);
    EXPECT_EQ(discovered->FieldDefs->FieldDef(6)->FieldTypeType(), quarft_Memo);
    EXPECT_EQ(discovered->FieldDefs->FieldDef(1)->Field_Len(), 20);
    EXPECT_EQ(discovered->Row(2).RecordID, 3);
    EXPECT_EQ(discovered->Row(0).GetValue(5), rows[0][5]);
    EXPECT_EQ(discovered->Row(0).GetValue(3), rows[0][3]);
}

// SQLite keeps each value with its own storage class: the rows of a command set are stored as the driver binds
// them (numbers as numbers, dates and time stamps as ISO texts, empty values as NULL), with and without kept
// statements, with condition values beside the rows' own.
TEST_P(CommandSetTest, RowsAreStoredWithTheStorageClassesTheDriverGivesThem) {
    // typeof() and quote() in the statements below are SQLite functions, so other databases skip
    // the test before a table is created.
    if (!Sqlite()) GTEST_SKIP() << "storage classes are SQLite's";
    TQDO_DF_TabDef def;
    CreateValueTable(def);
    const QString table = Table(QStringLiteral("QUARVO_V"));
    // Two families of markers share one statement: :P2 is the third value of the command's row,
    // :W0 and :W1 come from ClauseValues.
    const QString update = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET I = :P2, T = :W1 WHERE K = :W0");
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "kept statements" : "without kept statements");
        // The second pass writes the same keys again and compares complete columns, so it has to
        // start with an empty table.
        Db->QDO_ExecDirect(QStringLiteral("DELETE FROM ") + table);
        // The optional lets one loop body serve both modes: the unit exists just when kept is
        // true, and it ends with the pass because it is declared inside the loop.
        std::optional<TQDO_KeptStatements> unit;
        if (kept) unit.emplace(*Db);
        TQDO_DF_ExecuteCommandSet set;
        TQDO_DF_ExecuteCommand& insert = Execute(set, InsertV(), &def);
        AddRow(insert, {"1", "abc", "42", "1.5", "31.05.2024", "31.05.2024 14:05:00", "memo", ""});
        AddRow(insert, {"2", "", "", "", "", "", "", ""});
        AddRow(insert, {"3", "O'Brien", "-7", "0.1", "01.01.1900", "31.03.2024 02:30:00", "x", ""});
        // The update works on the row K = 3 that the insert of the same set writes, so it has to
        // be added after the insert.
        TQDO_DF_ExecuteCommand& changed = Execute(set, update, &def);
        // W0 becomes the number 3 and W1 the text W, so row 3 ends with T = 'W'.
        changed.ClauseValues = {3, QStringLiteral("W")};
        // The two empty values just fill the places of K and T, which the statement does not name
        // as P markers; the 8 has to stand at index 2 to reach :P2.
        AddRow(changed, {"", "", "8"});
        Db->QDO_ExecuteCommandSet(set);
        // arg() replaces both %1 with the field name, so one text shows storage class and value
        // together, such as integer:42. A NULL reads null:NULL here, because quote() turns it into
        // a text.
        const auto stored = [&](const char* AField) {
            return Column(QStringLiteral("SELECT typeof(%1) || ':' || quote(%1) FROM ").arg(QLatin1String(AField)) +
                          table + QStringLiteral(" ORDER BY K"));
        };
        EXPECT_EQ(stored("K"), QStringList({"integer:1", "integer:2", "integer:3"}));
        EXPECT_EQ(stored("T"), QStringList({"text:'abc'", "null:NULL", "text:'W'"}));
        EXPECT_EQ(stored("I"), QStringList({"integer:42", "null:NULL", "integer:8"}));
        EXPECT_EQ(stored("D"), QStringList({"real:1.5", "null:NULL", "real:0.1"}));
        // A date is stored with a midnight time part, in the same form as a time stamp.
        EXPECT_EQ(stored("DT"),
                  QStringList({"text:'2024-05-31T00:00:00.000'", "null:NULL", "text:'1900-01-01T00:00:00.000'"}));
        EXPECT_EQ(stored("TS"),
                  QStringList({"text:'2024-05-31T14:05:00.000'", "null:NULL", "text:'2024-03-31T02:30:00.000'"}));
        EXPECT_EQ(stored("M"), QStringList({"text:'memo'", "null:NULL", "text:'x'"}));
    }
}

TEST_P(CommandSetTest, ATableWithRecordsIsReadOncePerRecord) {
    TQDO_DF_TabDef def;
    CreateValueTable(def);
    TQDO_DF_ExecuteCommandSet set;
    TQDO_DF_ExecuteCommand& insert = Execute(set, InsertV(), &def);
    // Two of the eight values are given, K and T; the rest of the row stays unset.
    for (const char* k : {"1", "2", "3"}) AddRow(insert, {QString::fromLatin1(k), QStringLiteral("t") + k});
    Db->QDO_ExecuteCommandSet(set);

    const QString table = Table(QStringLiteral("QUARVO_V"));
    auto read = MemoryTable::New();
    ASSERT_EQ(Read(*read, QStringLiteral("SELECT K, T FROM ") + table + QStringLiteral(" WHERE K <> 2 ORDER BY K"),
                   {rtcoo_ExpandStructure}),
              2);
    // The parameter rows are K = 1 and K = 3; each result is numbered from 1 again.
    ASSERT_EQ(
        Read(*read, QStringLiteral("SELECT K, T FROM ") + table + QStringLiteral(" WHERE K >= :P0 ORDER BY K"), {}, 2),
        4);
    // K >= 1 finds three rows and K >= 3 finds one, together the 4 records counted above. The two
    // records that served as parameters are gone: with them left in the table the count would be
    // 6.
    QStringList got;
    for (const auto& record : read->Records)
        got << QString::number(record->RecordID) + QLatin1Char('=') + record->GetValue(1);
    EXPECT_EQ(got, QStringList({"1=t1", "2=t2", "3=t3", "1=t3"}));
    // The parameter text names the fields as the structure read found them.
    EXPECT_EQ(LogLinesStartingWith(QStringLiteral("REC02:-----\r\n\r\n") + read->FieldDefs->GetFieldName(0) +
                                   QStringLiteral(": 3")),
              1);

    // Structure only: the fields, no row.
    auto structure = MemoryTable::New();
    EXPECT_EQ(
        Read(*structure, QStringLiteral("SELECT * FROM ") + table, {rtcoo_ExpandStructure, rtcoo_GetStructureOnly}), 0);
    // Eight fields are K and the seven of FillAllTypes, found although no row was fetched.
    EXPECT_EQ(structure->FieldDefs->Count(), 8);
}

TEST_P(CommandSetTest, RowsAreSentInBatchesOf5000) {
    TQDO_DF_TabDef def;
    AddEntry(def, "K", quarft_Int);
    AddEntry(def, "T", quarft_Text, 20);
    CreateTable(QStringLiteral("QUARVO_N"), def);
    CheckedDefinition(QStringLiteral("QUARVO_N"), def);
    TQDO_DF_ExecuteCommandSet set;
    TQDO_DF_ExecuteCommand& insert = Execute(set,
                                             QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_N")) +
                                                 QStringLiteral("\r\n VALUES (:P0,:P1)\r\n"),
                                             &def);
    // T is empty for the multiples of 7, so NULLs are spread through the batches. 20 is not a
    // multiple of 7, which is why the log line of row 20 below ends with a value.
    for (int k = 1; k <= 12001; ++k) AddRow(insert, {QString::number(k), k % 7 ? QStringLiteral("v") : QString()});
    // Set after the table has been created and checked, directly before the set whose batches are
    // to be counted.
    QDOExecuteBatchHook = &RecordBatch;
    Db->QDO_ExecuteCommandSet(set);
    // 12001 is two full batches and a rest of 2001, so both the full and the short batch are
    // covered.
    EXPECT_EQ(BatchSizes, std::vector<int>({5000, 5000, 2001}));
    EXPECT_EQ(insert.DataRecords.Count(), 0);
    EXPECT_EQ(Count("QUARVO_N"), 12001);
    // The log writes out the first 20 rows. The remaining 12001 - 20 = 11981 are reported by
    // number in the line checked last, beside the total.
    EXPECT_EQ(LogLinesStartingWith(QStringLiteral("REC")), 20);
    EXPECT_EQ(LogLinesStartingWith(QStringLiteral("REC20:-----\r\n\r\nK: 20\r\nT: v")), 1);
    EXPECT_EQ(LogLinesStartingWith(GetText(5210) + QStringLiteral(": 12001")), 1);
    EXPECT_EQ(LogLinesStartingWith(GetTextFmt(2061, {11981})), 1);
}

TEST_P(CommandSetTest, AFailingSetLeavesTheTablesAsTheyWere) {
    TQDO_DF_TabDef def;
    CreateValueTable(def);
    const QString missing =
        QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_NOPE")) + QStringLiteral(" (K) VALUES (1)");
    // The first command is valid and the second names a table that does not exist, so the set
    // fails when there is already work to undo. The second has no definition and no rows, which
    // the error text shows as a dash under PARAMETER.
    auto failingSet = [&](TQDO_DF_ExecuteCommandSet& ASet) {
        TQDO_DF_ExecuteCommand& insert = Execute(ASet, InsertV(), &def);
        AddRow(insert, {QStringLiteral("1"), QStringLiteral("a")});
        Execute(ASet, missing);
    };
    {
        TQDO_DF_ExecuteCommandSet set;
        failingSet(set);
        const auto e = QuarvoErrorOf([&] { Db->QDO_ExecuteCommandSet(set); });
        ASSERT_TRUE(e);
        // The last entry of the error holds the failing statement and its parameters; it must be
        // the second command, not the insert that went before.
        EXPECT_EQ(LastLine(*e),
                  GetText(1405) + QStringLiteral(":\r\n") + missing + QStringLiteral("\r\nPARAMETER\r\n-"));
        EXPECT_EQ(e->ErrorCategorie(), TQuarvoErrorCategorie::EC_QDO_Error);
        // The rollback restores the database but not the set: the rows of the command that had run
        // are used up. A caller that wants to try again has to build them anew.
        EXPECT_EQ(set.CommandSet.At(0)->DataRecords.Count(), 0);
        EXPECT_EQ(Count("QUARVO_V"), 0);
        EXPECT_FALSE(Db->QDO_InTransaction());
        // The end line is written for successful sets, so its absence marks the failure in the
        // log.
        EXPECT_EQ(LogLinesStartingWith(QStringLiteral("___________________End: EXECCMDSET:")), 0);
        EXPECT_EQ(WaitCursorLevel, 0);
    }
    {
        // Inside the caller's transaction the rollback is the caller's.
        Db->QDO_BeginTransaction();
        TQDO_DF_ExecuteCommandSet set;
        failingSet(set);
        EXPECT_TRUE(QuarvoErrorOf([&] { Db->QDO_ExecuteCommandSet(set); }));
        // The set fails but must leave the caller's transaction open, otherwise the caller's own
        // rollback would have nothing to undo.
        EXPECT_TRUE(Db->QDO_InTransaction());
        Db->QDO_RollbackTransaction();
        EXPECT_EQ(Count("QUARVO_V"), 0);
    }
    {
        // And its commit too: a set inside it writes nothing for good until then.
        Db->QDO_BeginTransaction();
        TQDO_DF_ExecuteCommandSet set;
        AddRow(Execute(set, InsertV(), &def), {QStringLiteral("5")});
        Db->QDO_ExecuteCommandSet(set);
        EXPECT_TRUE(Db->QDO_InTransaction());
        // The row with K = 5 is visible inside the open transaction, so the next free id is 5 + 1
        // = 6. After the rollback the table is empty again.
        EXPECT_EQ(Db->QDO_GetFreeID(QStringLiteral("SELECT MAX(K) AS VCNT FROM ") + Table(QStringLiteral("QUARVO_V"))),
                  6);
        Db->QDO_RollbackTransaction();
        EXPECT_EQ(Count("QUARVO_V"), 0);
    }
    // The first begin succeeds and the second raises the error. The first transaction is still
    // open afterwards, and the commit below is needed to close it.
    const auto nested = QuarvoErrorOf([&] {
        Db->QDO_BeginTransaction();
        Db->QDO_BeginTransaction();
    });
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->Message, QStringLiteral("IERR:QDOTRANSACTION"));
    Db->QDO_CommitTransaction();
    Db->QDO_CommitTransaction(); // none open: nothing
    // Rolling back without an open transaction does nothing either; an exception here would fail
    // the test.
    Db->QDO_RollbackTransaction();
}

TEST_P(CommandSetTest, OnlySetsOfSeveralStatementsRunInATransactionOfTheirOwn) {
    TQDO_DF_TabDef def;
    CreateValueTable(def);
    // One statement is whole by itself: it runs as it is, also when it refuses to run inside a transaction.
    TQDO_DF_ExecuteCommandSet vacuum;
    // Firebird has no statement of this kind: the single statement there is a plain one.
    Execute(vacuum, Postgres()   ? QStringLiteral("VACUUM ") + Table(QStringLiteral("QUARVO_V"))
                    : MySQL()    ? QStringLiteral("OPTIMIZE TABLE ") + Table(QStringLiteral("QUARVO_V"))
                    : Firebird() ? QStringLiteral("DELETE FROM ") + Table(QStringLiteral("QUARVO_V"))
                                 : QStringLiteral("VACUUM"));
    // SQLite and PostgreSQL refuse VACUUM inside a transaction, so on these two the call returns
    // without an error just when the set opened none.
    Db->QDO_ExecuteCommandSet(vacuum);
    EXPECT_FALSE(Db->QDO_InTransaction());

    // One command with several rows is several statements: a failing row takes the rows before it along.
    TQDO_DF_ExecuteCommandSet rows;
    TQDO_DF_ExecuteCommand& insert = Execute(rows, InsertV(), &def);
    AddRow(insert, {QStringLiteral("1"), QStringLiteral("a")});
    // T holds 20 characters and gets 21. The row before it is valid, so an empty table proves that
    // the rows of one command stand or fall together.
    AddRow(insert, {QStringLiteral("2"), QString(21, QLatin1Char('b'))});
    EXPECT_TRUE(QuarvoErrorOf([&] { Db->QDO_ExecuteCommandSet(rows); }));
    EXPECT_EQ(Count("QUARVO_V"), 0);
    EXPECT_FALSE(Db->QDO_InTransaction());
}

TEST_P(CommandSetTest, ValuesAreRefusedInsteadOfCutOrPasted) {
    TQDO_DF_TabDef def;
    AddEntry(def, "K", quarft_Int);
    AddEntry(def, "REMARK", quarft_Text, 254);
    // Length 0 makes this a memo without a limit, in contrast to the 254 characters of REMARK.
    AddEntry(def, "M", quarft_Memo, 0);
    CreateTable(QStringLiteral("QUARVO_L"), def);
    CheckedDefinition(QStringLiteral("QUARVO_L"), def);
    const QString table = Table(QStringLiteral("QUARVO_L"));
    const QString insert =
        QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (K,REMARK,M) VALUES (:P0,:P1,:P2)");
    {
        // A full memo takes any length.
        TQDO_DF_ExecuteCommandSet set;
        // REMARK is filled to exactly its limit of 254, which must still be accepted.
        AddRow(Execute(set, insert, &def),
               {QStringLiteral("1"), QString(254, QLatin1Char('r')), QString(3000, QLatin1Char('m'))});
        Db->QDO_ExecuteCommandSet(set);
    }
    {
        TQDO_DF_ExecuteCommandSet set;
        AddRow(Execute(set, insert, &def), {QStringLiteral("2"), QString(300, QLatin1Char('r'))});
        const auto e = QuarvoErrorOf([&] { Db->QDO_ExecuteCommandSet(set); });
        ASSERT_TRUE(e);
        // The first entry names the field and the length that was given, the second the length
        // that is allowed.
        EXPECT_EQ(e->Errors().Strings(0), GetTextFmt(1899, {QStringLiteral("REMARK"), 300}));
        EXPECT_EQ(e->Errors().Strings(1), GetTextFmt(8894, {254}));
        // The parameter text is built up to the refused value and stops there: K is shown, REMARK
        // has a name but no value, and M does not appear.
        EXPECT_EQ(LastLine(*e), GetText(1405) + QStringLiteral(":\r\n") + insert +
                                    QStringLiteral("\r\nPARAMETER\r\nK: 2\r\nREMARK: "));
    }
    {
        // A row past the ones that the log shows reports its values up to the refused one in the same way.
        TQDO_DF_ExecuteCommandSet set;
        TQDO_DF_ExecuteCommand& rows = Execute(set, insert, &def);
        // K = 35 is the 26th of 30 rows and so lies beyond the 20 that the log writes out. Its
        // values must be in the error all the same.
        for (int k = 10; k < 40; ++k)
            AddRow(rows, {QString::number(k), QString(k == 35 ? 300 : 5, QLatin1Char('r')), QString()});
        const auto e = QuarvoErrorOf([&] { Db->QDO_ExecuteCommandSet(set); });
        ASSERT_TRUE(e);
        EXPECT_EQ(LastLine(*e), GetText(1405) + QStringLiteral(":\r\n") + insert +
                                    QStringLiteral("\r\nPARAMETER\r\nK: 35\r\nREMARK: "));
    }
    // Just the row of the first set is left. In the set before this line the 25 valid rows ahead
    // of the refused one must not stay either.
    EXPECT_EQ(Column(QStringLiteral("SELECT K FROM ") + table), QStringList({"1"}));

    // An integer parameter takes a number only: a value cannot change the statement.
    const QString update =
        QStringLiteral("UPDATE ") + table + QStringLiteral("  SET REMARK = :P1\r\n WHERE K = :P0\r\n");
    TQDO_DF_ExecuteCommandSet set;
    // The values follow the definition, not the statement: the text for K comes first although :P1
    // stands before :P0 in the SQL.
    AddRow(Execute(set, update, &def), {QStringLiteral("1 OR 1=1"), QStringLiteral("changed")});
    const auto e = QuarvoErrorOf([&] { Db->QDO_ExecuteCommandSet(set); });
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->Errors().Strings(0).contains(QStringLiteral("1 OR 1=1"))) << e->Message.toStdString();
    // Pasted into the statement, the value would have made the condition true for any row and
    // changed REMARK.
    EXPECT_EQ(Column(QStringLiteral("SELECT REMARK FROM ") + table), QStringList({QString(254, QLatin1Char('r'))}));

    // A field without a known physical type takes no value.
    TQDO_DF_TabDef unchecked;
    // This definition deliberately skips CheckedDefinition, so K has a field type but no physical
    // type.
    AddEntry(unchecked, "K", quarft_Int);
    TQDO_DF_ExecuteCommandSet plain;
    AddRow(Execute(plain, QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE K = :P0"), &unchecked),
           {QStringLiteral("1")});
    const auto marker = QuarvoErrorOf([&] { Db->QDO_ExecuteCommandSet(plain); });
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->Errors().Strings(0), QStringLiteral("IQDO16"));
}

TEST_P(CommandSetTest, FreeIdsAndUniqueViolations) {
    TQDO_DF_TabDef def;
    AddEntry(def, "K", quarft_Int, 10, TQDO_DF_FldEntry::FldOptIndexed | TQDO_DF_FldEntry::FldOptUniqueIndex);
    CreateTable(QStringLiteral("QUARVO_U"), def);
    CheckedDefinition(QStringLiteral("QUARVO_U"), def);
    const QString maximum = QStringLiteral("SELECT MAX(K) AS VCNT FROM ") + Table(QStringLiteral("QUARVO_U"));
    // On an empty table MAX gives NULL, and the free id then starts at 1.
    EXPECT_EQ(Db->QDO_GetFreeID(maximum), 1);
    EXPECT_TRUE(VarIsNull(Db->QDO_FDC_ExecuteScalar(maximum)));
    // HAVING 1=2 removes the single row of the aggregate. A result without a row and a row with
    // NULL must look alike to the caller.
    EXPECT_TRUE(VarIsNull(Db->QDO_FDC_ExecuteScalar(maximum + QStringLiteral(" HAVING 1=2"))));

    const QString insert =
        QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_U")) + QStringLiteral(" (K) VALUES (:P0)");
    TQDO_DF_ExecuteCommandSet set;
    AddRow(Execute(set, insert, &def), {QStringLiteral("41")});
    Db->QDO_ExecuteCommandSet(set);
    // The free id is the maximum plus one, 41 + 1. It is not reserved by asking for it, so two
    // writers can get the same number, which is the case tested next.
    EXPECT_EQ(Db->QDO_GetFreeID(maximum), 42);

    // A second writer that took the same free id fails recognisably.
    TQDO_DF_ExecuteCommandSet again;
    AddRow(Execute(again, insert, &def), {QStringLiteral("41")});
    const auto e = QuarvoErrorOf([&] { Db->QDO_ExecuteCommandSet(again); });
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->HasADOError(QDO_UniqueViolationError)) << e->Message.toStdString();
    // A unique violation must be told by its own code and not also answer to this one, or a caller
    // testing for either could take the wrong path.
    EXPECT_FALSE(e->HasADOError(QStringLiteral("80004005")));
}

TEST_P(CommandSetTest, AFailingRowIsNamedWithItsValuesWithOrWithoutTheLogAndKeptStatements) {
    TQDO_DF_TabDef def;
    AddEntry(def, "K", quarft_Int, 10, TQDO_DF_FldEntry::FldOptIndexed | TQDO_DF_FldEntry::FldOptUniqueIndex);
    AddEntry(def, "T", quarft_Text, 10);
    CreateTable(QStringLiteral("QUARVO_W"), def);
    CheckedDefinition(QStringLiteral("QUARVO_W"), def);
    const QString table = Table(QStringLiteral("QUARVO_W"));
    const QString insert = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (K,T) VALUES (:P0,:P1)");
    // 30 rows, past the ones that the log shows: a duplicate key in row 25 fails the batch, which names its last row;
    // a value too long in row 27 is refused and named itself
    bool kept = false;
    // Builds 30 rows with the keys ABase + 1 to ABase + 30 and returns the error of the set.
    // Without ARefused row 25 repeats the key of row 3, which the database rejects; with it the
    // keys are unique and row 27 has 11 characters for a field of 10, which is refused before it
    // can be written.
    const auto run = [&](int ABase, bool ARefused) {
        // a unit of kept statements around the set, its transaction inside
        std::optional<TQDO_KeptStatements> unit;
        // The unit is opened before the set runs and lasts until the lambda returns, so the
        // transaction of the set begins and ends inside it.
        if (kept) unit.emplace(*Db);
        TQDO_DF_ExecuteCommandSet set;
        TQDO_DF_ExecuteCommand& rows = Execute(set, insert, &def);
        for (int r = 1; r <= 30; ++r)
            AddRow(rows, {QString::number(r == 25 && !ARefused ? ABase + 3 : ABase + r),
                          r == 27 && ARefused ? QString(11, QLatin1Char('t')) : QStringLiteral("t%1").arg(r)});
        return QuarvoErrorOf([&] { Db->QDO_ExecuteCommandSet(set); });
    };
    for (const bool suspended : {false, true})
        for (const bool keep : {false, true}) {
            kept = keep;
            SCOPED_TRACE(testing::Message() << "log suspended " << suspended << ", kept statements " << kept);
            Db->Logger().SetSuspended(suspended);
            // Gives 100, 200, 300 and 400 for the four passes. Each pass uses offsets up to 50, so
            // the keys of different passes never meet.
            const int base = 100 * (1 + int(suspended) * 2 + int(kept));
            const auto duplicate = run(base, false);
            ASSERT_TRUE(duplicate);
            EXPECT_TRUE(duplicate->HasADOError(QDO_UniqueViolationError)) << duplicate->Message.toStdString();
            // The batch fails as a whole, so the named row is its last and not the duplicate: for
            // base 100 the text says K: 130 and T: t30, although row 25 caused the error.
            EXPECT_EQ(LastLine(*duplicate), GetText(1405) + QStringLiteral(":\r\n") + insert +
                                                QStringLiteral("\r\nPARAMETER\r\nK: %1\r\nT: t30").arg(base + 30));
            // The same base is used again, which works just because the failed set before it left
            // no row behind.
            const auto refused = run(base, true);
            ASSERT_TRUE(refused);
            // A refused value is found while the parameters are filled, so here the exact row is
            // known: K: 127 for base 100, with T left empty.
            EXPECT_EQ(LastLine(*refused), GetText(1405) + QStringLiteral(":\r\n") + insert +
                                              QStringLiteral("\r\nPARAMETER\r\nK: %1\r\nT: ").arg(base + 27));
            // and the statement still writes
            std::optional<TQDO_KeptStatements> unit;
            if (kept) unit.emplace(*Db);
            TQDO_DF_ExecuteCommandSet good;
            // Offset 50 lies beyond the 30 keys of run, so a failure here would come from the
            // state left by the errors and not from a used key.
            AddRow(Execute(good, insert, &def), {QString::number(base + 50), QStringLiteral("ok")});
            Db->QDO_ExecuteCommandSet(good);
        }
    Db->Logger().SetSuspended(false);
    // One row from each of the four passes and none from the eight failed sets.
    EXPECT_EQ(Column(QStringLiteral("SELECT T FROM ") + table), QStringList({"ok", "ok", "ok", "ok"}));
}

TEST_P(CommandSetTest, BlobsKeepEveryByte) {
    TQDO_DF_TabDef def;
    AddEntry(def, "K", quarft_Int);
    AddEntry(def, "B", quarft_Blob, 0);
    CreateTable(QStringLiteral("QUARVO_B"), def);
    const QString table = Table(QStringLiteral("QUARVO_B"));
    // The rows must exist first: writing a blob updates the row that the condition finds, as the
    // logged UPDATE below shows.
    Db->QDO_ExecDirect(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (K) VALUES (1)"));
    Db->QDO_ExecDirect(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (K) VALUES (2)"));

    // Zero bytes at the start, in the middle and at the end, so code that stops at a terminator
    // would lose data. For the same reason the length of 9 has to be given.
    const QByteArray bytes("\0\1\2\0xyz\xff\0", 9);
    TQuarvoStream in(bytes);
    // The whole stream is to be written wherever it stands; starting from position 4 would store 5
    // of the 9 bytes.
    in.SetPosition(4);
    Db->QDO_PutBlobData(table, QStringLiteral("B"), QDO_SQLText(QStringLiteral("K = 1")), qdoft_Blob, in);
    TQuarvoStream empty;
    // An empty stream is stored as an empty blob and not as NULL, which the IS NULL query below
    // confirms.
    Db->QDO_PutBlobData(table, QStringLiteral("B"), QDO_SQLText(QStringLiteral("K = 2")), qdoft_Blob, empty);

    TQuarvoStream out;
    EXPECT_TRUE(Db->QDO_GetBlobData(table, QStringLiteral("B"), QDO_SQLText(QStringLiteral("K = 1")), out));
    EXPECT_EQ(out.Bytes(), bytes);
    // The stream comes back rewound, so a caller can read it at once.
    EXPECT_EQ(out.Position(), 0);
    TQuarvoStream none;
    EXPECT_TRUE(Db->QDO_GetBlobData(table, QStringLiteral("B"), QDO_SQLText(QStringLiteral("K = 2")), none));
    EXPECT_EQ(none.Size(), 0);
    EXPECT_EQ(Column(QStringLiteral("SELECT K FROM ") + table + QStringLiteral(" WHERE B IS NULL")), QStringList());
    // The return value tells whether a row was found: false for the missing K = 3, but true for
    // the empty blob of K = 2.
    EXPECT_FALSE(Db->QDO_GetBlobData(table, QStringLiteral("B"), QDO_SQLText(QStringLiteral("K = 3")), none));

    EXPECT_EQ(LogLinesStartingWith(QStringLiteral("___________________End: WRITEBLOB:")), 2);
    // The read that found no row is counted too; it ends normally and is no error.
    EXPECT_EQ(LogLinesStartingWith(QStringLiteral("___________________End: READBLOB:")), 3);
    EXPECT_EQ(LogLinesStartingWith(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET B=:P1  WHERE K = 1")), 1);
    // The names go into the statement only as plain names.
    EXPECT_THROW(
        Db->QDO_PutBlobData(table, QStringLiteral("B=NULL,K"), QDO_SQLText(QStringLiteral("K = 1")), qdoft_Blob, empty),
        std::exception);
}

TEST_P(CommandSetTest, FailedReadsNameTheStatementOrTheValue) {
    auto table = MemoryTable::New();
    const QString sql = QStringLiteral("SELECT * FROM ") + Table(QStringLiteral("QUARVO_NOPE"));
    // The table does not exist, so the read fails before there is a structure to take over.
    const auto e = QuarvoErrorOf([&] { Read(*table, sql, {rtcoo_ExpandStructure}); });
    ASSERT_TRUE(e);
    EXPECT_EQ(LastLine(*e), GetText(1405) + QStringLiteral(":\r\n") + sql + QStringLiteral("\r\nPARAMETER\r\n-"));
    EXPECT_EQ(e->ErrorCategorie(), TQuarvoErrorCategorie::EC_QDO_Error);
    EXPECT_EQ(LogLinesStartingWith(QStringLiteral("Exception:")), 1);
    EXPECT_EQ(LogLinesStartingWith(QStringLiteral("___________________End: READCMDSET:")), 0);
    EXPECT_EQ(WaitCursorLevel, 0);

    // A row that the database cannot deliver fails the read: the rows before it are no result.
    const QString failsAtRow3 =
        Postgres()   ? QStringLiteral("SELECT 10 / (3 - G) AS V FROM generate_series(1, 5) G ORDER BY G")
        : Firebird() ? QStringLiteral("SELECT 10 / (3 - X) AS V FROM (SELECT 1 AS X FROM RDB$DATABASE UNION ALL "
                                      "SELECT 2 FROM RDB$DATABASE UNION ALL SELECT 3 FROM RDB$DATABASE UNION ALL "
                                      "SELECT 4 FROM RDB$DATABASE) ORDER BY X")
                     : QStringLiteral("SELECT abs(X) AS V FROM (SELECT 1 AS X UNION ALL SELECT 2 UNION ALL "
                                      "SELECT -9223372036854775807 - 1 UNION ALL SELECT 4)");
    // Two rows are good before the third fails. On PostgreSQL and Firebird these are 10 / 2 and 10
    // / 1, then 10 / 0. In the other query the third value is the smallest 64-bit integer, whose
    // absolute value does not fit.
    auto partial = MemoryTable::New();
    const auto midway = QuarvoErrorOf([&] { Read(*partial, failsAtRow3, {rtcoo_ExpandStructure}); });
    ASSERT_TRUE(midway);
    EXPECT_EQ(LastLine(*midway),
              GetText(1405) + QStringLiteral(":\r\n") + failsAtRow3 + QStringLiteral("\r\nPARAMETER\r\n-"));
    EXPECT_EQ(LogLinesStartingWith(QStringLiteral("___________________End: READCMDSET:")), 0);
    // The catalogue lists read their rows the same way.
    TStringList column;
    EXPECT_TRUE(QuarvoErrorOf([&] { Db->QDO_QueryColumnList(failsAtRow3, {}, column); }));

    if (!Sqlite()) return; // an integer column of a database server holds integers only
    TQDO_DF_TabDef def;
    AddEntry(def, "K", quarft_Int);
    AddEntry(def, "I", quarft_Int);
    CreateTable(QStringLiteral("QUARVO_R"), def);
    // SQLite accepts a text in an integer column, which is how a value that does not suit its
    // field gets into the table.
    Db->QDO_ExecDirect(QStringLiteral("INSERT INTO QUARVO_R (K, I) VALUES (1, 5), (2, 'abc')"));
    auto read = MemoryTable::New();
    read->FieldDefs->AddIntFieldDef(QStringLiteral("K"), QString());
    read->FieldDefs->AddIntFieldDef(QStringLiteral("I"), QString());
    const auto value =
        QuarvoErrorOf([&] { Read(*read, QStringLiteral("SELECT K, I FROM QUARVO_R ORDER BY K"), {}, 2); });
    ASSERT_TRUE(value);
    const int lines = value->Errors().Count();
    // Guards the index lines - 2 in the next check against going below zero.
    ASSERT_GE(lines, 2);
    EXPECT_EQ(value->Errors().Strings(lines - 2),
              GetText(7612) + QStringLiteral(" I, ") + GetText(7611) + QStringLiteral(" 2"));
}

// The TEST_P bodies run just for the databases supplied here. The two plain TEST cases at the top
// need no fixture and run without it.
QUARVO_INSTANTIATE_DATABASES(CommandSetTest);
