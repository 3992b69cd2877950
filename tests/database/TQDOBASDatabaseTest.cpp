// The table reader and writer: conditions and record statements as texts; on SQLite and on the PostgreSQL server
// whole tables in and out, record actions with bound keys, sets that fail as a whole, free ids, value lists and
// counts, discovered structures and the DDL wrappers.
#include "database/TQDOBASDatabase.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettings.h"
#include "database/QDO_CommandSets.h"
#include "database/QDO_SQLText.h"
#include "database/TQDOLogger.h"
#include "platform/DateTime.h"
#include "platform/StringList.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/TQDO_CommandSetRecords.h"

#include "CommandSetTestSupport.h"

#include <QScopeGuard>

using namespace quarvo;
using namespace quarvo::test;
using enum TQuarvoFieldType;
using enum TExeCmdAction;
using enum TReadTableContentOption;
using enum TCheckTableOption;

namespace {

// Filled by RecordBatch while a table is written. It lives outside the fixture because RecordBatch
// is a plain function with no object to write into, so TearDown has to empty it, or the sizes of
// one database would be counted with those of the next.
std::vector<int> BatchSizes;
// Installed as QDOExecuteBatchHook; it notes the row count of each batch in the order the batches
// are sent.
void RecordBatch(int ARowCount) {
    BatchSizes.push_back(ARowCount);
}

std::unique_ptr<TQClass_Table> NewTable() {
    return CreateRoot<TQClass_Table>();
}

// Returns the table's own definitions, not a copy. The table parameter is const, yet fields added
// through the result change the structure that the record values are indexed by.
TQClass_FieldDefs& Fields(const TQClass_Table& ATable) {
    return *ATable.TableStructure()->GetFieldDefs();
}

// A record with the value texts by field index (empty texts: no value).
TQClass_Record& AddRecord(TQClass_Table& ATable, const QStringList& AValues) {
    // The record stays in ATable, so a later InsertTableData of the same table sends it as well.
    // Fields beyond the end of AValues are not touched and count as empty.
    TQClass_Record& record = *ATable.AppendRecord();
    for (int i = 0; i < AValues.size(); ++i) record.SetValue(i, AValues[i]);
    return record;
}

// Field definitions named F0 ... F<ACount - 1>, text fields, with ID (integer) at AIdIndex.
void NumberedFields(TQClass_FieldDefs& AFields, int ACount, int AIdIndex) {
    // The number in a name is the field's index, also after the ID: with AIdIndex 5 the names run
    // F4, ID, F6 and there is no F5. A parameter such as :P127 can therefore be read straight from
    // the field name.
    for (int i = 0; i < ACount; ++i)
        if (i == AIdIndex)
            AFields.AddIntFieldDef(QStringLiteral("ID"), QString());
        else
            AFields.AddTextFieldDef(QStringLiteral("F%1").arg(i), 10, QString());
}

} // namespace

// Conditions are built as a text with :W markers plus a list of values in marker order. No
// connection is opened, so everything here is checked without a server.
TEST(TQDOBASConditionsTest, BoundValuesAndTheInventoryPattern) {
    TQDOBASDatabase db(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
    // The quote in P'1 comes back unchanged in the value list. It needs no doubling because the
    // value does not become part of the SQL text.
    const auto project = TQDOBASDatabase::SQL_GetProjectIDCondition(QStringLiteral("P'1"));
    EXPECT_EQ(project.Text(), QStringLiteral("(PRJ_ID = :W0)"));
    EXPECT_EQ(project.Values(), QVariantList({QStringLiteral("P'1")}));
    const auto guid = TQDOBASDatabase::SQL_GetProjectGUIDCondition(QStringLiteral("{G}"));
    EXPECT_EQ(guid.Text(), QStringLiteral("(ProjectGUID = :W0)"));
    EXPECT_EQ(guid.Values(), QVariantList({QStringLiteral("{G}")}));
    // Two values in one condition: the project id takes :W0 and the number 7 takes :W1, and the
    // value list keeps the same order.
    const auto object = TQDOBASDatabase::SQL_GetObjectIDCondition(QStringLiteral("ABC"), 7);
    EXPECT_EQ(object.Text(), QStringLiteral("(PRJ_ID = :W0) AND (LOCID = :W1)"));
    EXPECT_EQ(object.Values(), QVariantList({QStringLiteral("ABC"), 7}));
    // The wildcards of the value match only themselves; the pattern's own wildcards stay.
    const QString six(6, db.SingleJoker());
    // Each wildcard and each escape sign of the value gets a ! in front, so A_%! becomes A!_!%!!.
    // The number 17 is padded to four digits, 0017, and six single-character wildcards follow that
    // must stay unescaped.
    const auto joker = db.SQL_GetINVIDJoker(QStringLiteral("A_%!"), 17);
    EXPECT_EQ(joker.Text(), QStringLiteral("(INVID LIKE :W0 ESCAPE '!')"));
    EXPECT_EQ(joker.Values(), QVariantList({QStringLiteral("A!_!%!!0017") + six}));

    // A clause joined after another has its markers renumbered.
    const auto both = QDO_ClauseAnd(object, joker);
    // Both clauses start counting at :W0 on their own. The first holds two values, so the marker
    // of the second moves from :W0 to :W2 and still points at its value in the joined list.
    EXPECT_EQ(both.Text(), QStringLiteral("(PRJ_ID = :W0) AND (LOCID = :W1) AND (INVID LIKE :W2 ESCAPE '!')"));
    EXPECT_EQ(both.Values().size(), 3);
    // An empty clause on the left adds neither an AND nor a shift of the markers, so callers can
    // build a condition up from nothing.
    EXPECT_EQ(QDO_ClauseAnd({}, joker).Text(), joker.Text());
}

// The helpers that wrap or extend a clause have to keep text and values in step: as many values as
// there are :W markers.
TEST(TQDOBASConditionsTest, HelpersBindEveryValueAndCheckTheirNames) {
    const auto project = TQDOBASDatabase::SQL_GetProjectIDCondition(QStringLiteral("P1"));
    // The condition brings its own parentheses, hence the doubled pair; the helper does not look
    // for existing ones.
    EXPECT_EQ(QDO_ClauseInParentheses(project).Text(), QStringLiteral("((PRJ_ID = :W0))"));
    EXPECT_EQ(QDO_ClauseInParentheses(project).Values(), project.Values());
    // An empty clause stays empty. A bare pair of parentheses would be a syntax error after WHERE.
    EXPECT_TRUE(QDO_ClauseInParentheses({}).IsEmpty());
    // The numbers 1 and 2 are parameter indexes, not values: they appear as :P1 and :P2 and add
    // nothing to the value list. The range is half open, with the lower bound included and the
    // upper one excluded, so adjoining ranges do not share a row.
    const auto range = QDO_ClauseWithParameterRange(project, QStringLiteral("SMPDATE"), 1, 2);
    EXPECT_EQ(range.Text(), QStringLiteral("(PRJ_ID = :W0) AND ((SMPDATE>=:P1) AND (SMPDATE<:P2))"));
    EXPECT_EQ(range.Values(), project.Values());
    // a text that would leave its value unbound, and a name that is not plain, raise
    EXPECT_THROW(QDO_ClauseWithValue(project, QStringLiteral(" AND (LOCID = 7)"), 7), EQuarvoError);
    EXPECT_ANY_THROW(QDO_ClauseWithParameterRange(project, QStringLiteral("SMPDATE) OR (1=1"), 1, 2));
    // the user's own SQL stands as written, without values
    const auto user = TQDO_SQLClause::UserSQL(QStringLiteral("DEPTH > 3"));
    EXPECT_EQ(user.Text(), QStringLiteral("DEPTH > 3"));
    EXPECT_TRUE(user.Values().isEmpty());
}

TEST(TQDOBASConditionsTest, LocationCommandsBindTheConditionAndTheProjectId) {
    TQDOBASDatabase db(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
    auto s = CreateRoot<TQClass_TableStructure>();
    // RECID stands at index 1 and the other names carry their own index, so the expected :P
    // numbers can be checked against the names.
    for (const char* name : {"F0", "RECID", "F2", "F3", "F4", "F5"})
        s->GetFieldDefs()->AddTextFieldDef(QString::fromLatin1(name), 10, QString());
    // The last argument is the highest field index to write. With 4 the SET list holds F2, F3 and
    // F4. F5 lies beyond it, and F0 and RECID before it are not set; RECID serves as the row's key
    // in the WHERE part instead.
    const auto update = TQDOBASDatabase::LOCATION_CreateUpdateCmd(
        *s, QStringLiteral("T"), TQDOBASDatabase::SQL_GetProjectIDCondition(QStringLiteral("A'B")), 4);
    EXPECT_EQ(update->SQLCmd.split(QStringLiteral("\r\n")),
              (QStringList{"UPDATE T SET ", "F2 = :P2,", "F3 = :P3,", "F4 = :P4",
                           " WHERE (PRJ_ID = :W0) AND (RECID = :P1)"}));
    // The project id travels as a clause value for :W0, while the :P parameters are filled from
    // the record. The two kinds are numbered separately and can stand in one statement.
    EXPECT_EQ(update->ClauseValues, QVariantList({QStringLiteral("A'B")}));
    // the table definition gives each parameter the type of its field
    EXPECT_EQ(update->TabDef.Count(), 6);
    // a maximum beyond the fields means the last field
    EXPECT_TRUE(TQDOBASDatabase::LOCATION_CreateUpdateCmd(*s, QStringLiteral("T"), QDO_SQLText(QStringLiteral("c")), 99)
                    ->SQLCmd.contains(QStringLiteral("F5 = :P5\r\n WHERE")));

    // The first field, OBJID, is the object key here: its number is written into the insert from
    // an argument and not taken from the record.
    auto t = CreateRoot<TQClass_TableStructure>();
    for (const char* name : {"OBJID", "A", "B"})
        t->GetFieldDefs()->AddTextFieldDef(QString::fromLatin1(name), 10, QString());
    // With true the project id becomes an extra leading column bound as :W0. OBJID receives the
    // literal 17, so there is no :P0, and A and B keep :P1 and :P2. The table name may carry one
    // schema in front, as GEO.LOC does.
    const auto insert =
        TQDOBASDatabase::LOCATION_CreateInsertCmd(*t, QStringLiteral("GEO.LOC"), QStringLiteral("AB'C12"), true, 17, 2);
    EXPECT_EQ(insert->SQLCmd.split(QStringLiteral("\r\n")),
              (QStringList{"INSERT INTO GEO.LOC (", "PRJ_ID,", "OBJID,", "A,", "B)", " VALUES (", ":W0,", "17,", ":P1,",
                           ":P2)"}));
    EXPECT_EQ(insert->ClauseValues, QVariantList({QStringLiteral("AB'C12")}));
    // The definition still counts OBJID although no parameter refers to it. Dropping it would
    // shift the indexes that :P1 and :P2 stand for.
    EXPECT_EQ(insert->TabDef.Count(), 3);
    // With false the project id is ignored even though one is passed: no PRJ_ID column and no
    // clause value. The highest index 1 leaves B out.
    const auto single =
        TQDOBASDatabase::LOCATION_CreateInsertCmd(*t, QStringLiteral("LOC"), QStringLiteral("AB'C12"), false, 5, 1);
    EXPECT_EQ(single->SQLCmd.split(QStringLiteral("\r\n")),
              (QStringList{"INSERT INTO LOC (", "OBJID,", "A)", " VALUES (", "5,", ":P1)"}));
    EXPECT_TRUE(single->ClauseValues.isEmpty());

    // Names that are not plain are refused before any statement exists.
    EXPECT_THROW(TQDOBASDatabase::LOCATION_CreateInsertCmd(*t, QStringLiteral("LOC;--"), QString(), false, 5, 1),
                 std::exception);
    // One dot separates schema and table and is accepted above; a second dot makes the name
    // invalid.
    EXPECT_THROW(
        TQDOBASDatabase::LOCATION_CreateUpdateCmd(*t, QStringLiteral("A.B.C"), QDO_SQLText(QStringLiteral("c")), 2),
        std::exception);
    // The renamed field has index 2, which is also the highest index passed below, so its name
    // would go into the SET list. Field names are checked like table names because they cannot be
    // bound as values.
    t->GetFieldDefs()->FieldDef(2)->SetField_Name(QStringLiteral("B = 1, A"));
    EXPECT_THROW(
        TQDOBASDatabase::LOCATION_CreateUpdateCmd(*t, QStringLiteral("LOC"), QDO_SQLText(QStringLiteral("c")), 2),
        std::exception);
}

// Checks the statements for a single record as texts. Db is not opened, and Defs starts empty for
// each test, which adds the fields it needs.
class RecordStatementTest : public QuarvoTest {
protected:
    // Builds the statement into a fresh command, so no text is carried over from an earlier call.
    // AFrom and ATo are field indexes, both included; -1 leaves that end open.
    QString Statement(TExeCmdAction AAction, const QString& AIdField, int AFrom = -1, int ATo = -1) {
        TQDO_DF_ExecuteCommand command;
        Db.IDCMD_RecordActionSQL(AAction, command, QStringLiteral("QUARVO_T"), AIdField, *Defs, AFrom, ATo);
        return command.SQLCmd;
    }

    TQDOBASDatabase Db{TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB")};
    std::unique_ptr<TQClass_FieldDefs> Defs = CreateRoot<TQClass_FieldDefs>();
};

TEST_F(RecordStatementTest, ShapesOfInsertUpdateAndDelete) {
    // The indexes are ID 0, NAME 1, PIC 2 and Z 3. The cases below depend on this order.
    Defs->AddIntFieldDef(QStringLiteral("ID"), QString());
    Defs->AddTextFieldDef(QStringLiteral("NAME"), 20, QString());
    // A blob field is skipped in the insert and update lists. Parameters are named by field index
    // and not by position, so Z stays :P3 and :P2 does not occur.
    Defs->AddTypedFieldDef(QStringLiteral("PIC"), QString(), quarft_Blob, 0);
    Defs->AddDoubleFieldDef(QStringLiteral("Z"), QString());
    // In the insert from 1 to 2 only NAME remains, since index 2 is the blob. In the update from 3
    // the WHERE part still uses :P0, because the key is needed even when it lies outside the
    // range.
    const struct {
        TExeCmdAction action;
        int from, to;
        const char* sql;
    } cases[] = {
        {tecmd_insert, -1, -1, "INSERT INTO QUARVO_T (ID,NAME,Z)\r\n VALUES (:P0,:P1,:P3)\r\n"},
        {tecmd_insert, 1, 2, "INSERT INTO QUARVO_T (NAME)\r\n VALUES (:P1)\r\n"},
        {tecmd_update, -1, -1, "UPDATE QUARVO_T  SET NAME = :P1,Z = :P3\r\n WHERE id = :P0\r\n"},
        {tecmd_update, 3, -1, "UPDATE QUARVO_T  SET Z = :P3\r\n WHERE id = :P0\r\n"},
        {tecmd_delete, -1, -1, "DELETE FROM QUARVO_T  WHERE  id = :P0\r\n"},
    };
    // The id field is passed as id while its definition says ID. The lookup ignores case, and the
    // statement keeps the caller's spelling.
    for (const auto& c : cases)
        EXPECT_EQ(Statement(c.action, QStringLiteral("id"), c.from, c.to), QString::fromLatin1(c.sql)) << c.sql;

    // With a schema the table is qualified.
    Db.DatabaseSettings().SetSchema(QStringLiteral("GEO"));
    // The schema is read from the settings when the statement is built, so the change takes effect
    // on the same Db at once.
    EXPECT_EQ(Statement(tecmd_delete, QStringLiteral("ID")),
              QStringLiteral("DELETE FROM GEO.QUARVO_T  WHERE  ID = :P0\r\n"));

    // No select, no unknown id field, no name that is not plain.
    const std::pair<TExeCmdAction, const char*> refused[] = {
        {tecmd_select, "ID"}, {tecmd_update, "NOPE"}, {tecmd_delete, "NOPE"}};
    // The three cases raise the same message, so a caller cannot tell a refused action from a
    // missing id field by it.
    for (const auto& [action, id] : refused) {
        const auto e = QuarvoErrorOf([&] { Statement(action, QString::fromLatin1(id)); });
        ASSERT_TRUE(e) << id;
        EXPECT_EQ(e->Message, QStringLiteral("IERR:QDORECORDACTION"));
    }
    // The command is passed as a non-const reference, which a plain temporary cannot bind to.
    // Dereferencing the temporary pointer gives a modifiable object that lives until the call has
    // ended.
    EXPECT_THROW(Db.IDCMD_RecordActionSQL(tecmd_insert, *std::make_unique<TQDO_DF_ExecuteCommand>(),
                                          QStringLiteral("T;DROP TABLE X"), QStringLiteral("ID"), *Defs, -1, -1),
                 std::exception);
}

// An update with more fields than one command takes is divided into several updates of the same
// row, each with the full WHERE condition.
TEST_F(RecordStatementTest, UpdatesOfManyFieldsSplitAt128) {
    NumberedFields(*Defs, 200, 5);
    auto table = NewTable();
    // The record needs the same field indexes as Defs, since its values are looked up by the index
    // in the :P names.
    Fields(*table).AppendFields(*Defs);
    // Four values end up non-empty, at the indexes 0, 2, 5 and 199. The empty text at index 1 does
    // not count as a value.
    TQClass_Record& record = AddRecord(*table, {QStringLiteral("a"), QString(), QStringLiteral("c")});
    record.SetValue(5, QStringLiteral("9"));
    record.SetValue(199, QStringLiteral("z"));

    TQDO_DF_ExecuteCommandSet split;
    // The return value is the last command added to the set, not the first. Code that goes on to
    // change the returned command reaches only that part of a split update.
    TQDO_DF_ExecuteCommand* last = Db.IDCMD_RecordActionCommand(
        tecmd_update, &record, split, QStringLiteral("QUARVO_T"), QStringLiteral("ID"), *Defs, -1, true);
    // 200 fields give the index ranges 0 to 127 and 128 to 199. The cut goes by field index, so
    // the first command sets 127 fields: index 5 is the key and is not set.
    ASSERT_EQ(split.CommandSet.Count(), 2);
    EXPECT_EQ(last, split.CommandSet.At(1));
    const QString first = split.CommandSet.At(0)->SQLCmd;
    // F4 is followed by F6, because the key at index 5 is left out of the SET list.
    EXPECT_TRUE(
        first.startsWith(QStringLiteral("UPDATE QUARVO_T  SET F0 = :P0,F1 = :P1,F2 = :P2,F3 = :P3,F4 = :P4,F6")));
    EXPECT_TRUE(first.endsWith(QStringLiteral("F127 = :P127\r\n WHERE ID = :P5\r\n"))) << first.toStdString();
    const QString second = last->SQLCmd;
    EXPECT_TRUE(second.startsWith(QStringLiteral("UPDATE QUARVO_T  SET F128 = :P128,")));
    // The second part has to repeat the key condition with :P5, although index 5 belongs to the
    // first part. Without it the update would reach every row.
    EXPECT_TRUE(second.endsWith(QStringLiteral("F199 = :P199\r\n WHERE ID = :P5\r\n")));
    for (const TQDO_DF_ExecuteCommand* command : split.CommandSet) {
        // Each command carries the whole definition and the whole row.
        EXPECT_EQ(command->TabDef.Count(), 200);
        ASSERT_EQ(command->DataRecords.Count(), 1);
        // Only the non-empty values are stored as entries. The definition of 200 fields is still
        // complete, so a parameter without an entry keeps its field and type.
        EXPECT_EQ(command->DataRecords.At(0)->ColEntries.size(), 4);
        EXPECT_EQ(command->DataRecords.At(0)->GetStringValue(199), QStringLiteral("z"));
    }

    TQDO_DF_ExecuteCommandSet whole;
    // Without a record the command is only prepared: statement and definition are there, but no
    // data row. The final false turns the splitting off, so all fields stand in one statement.
    Db.IDCMD_RecordActionCommand(tecmd_update, nullptr, whole, QStringLiteral("QUARVO_T"), QStringLiteral("ID"), *Defs,
                                 -1, false);
    ASSERT_EQ(whole.CommandSet.Count(), 1);
    EXPECT_TRUE(whole.CommandSet.At(0)->SQLCmd.contains(QStringLiteral(",F199 = :P199\r\n WHERE ID = :P5")));
    EXPECT_EQ(whole.CommandSet.At(0)->DataRecords.Count(), 0);

    // Inserts and short updates stay one command.
    TQDO_DF_ExecuteCommandSet others;
    // An insert must not be divided even when splitting is asked for: two inserts would make two
    // rows.
    Db.IDCMD_RecordActionCommand(tecmd_insert, &record, others, QStringLiteral("QUARVO_T"), QStringLiteral("ID"), *Defs,
                                 -1, true);
    // The limit 127 covers the 128 indexes from 0 to 127, which just fits into one command. One
    // field more would start a second.
    Db.IDCMD_RecordActionCommand(tecmd_update, &record, others, QStringLiteral("QUARVO_T"), QStringLiteral("ID"), *Defs,
                                 127, true);
    // Both calls append to the same set, so the two commands are counted together.
    EXPECT_EQ(others.CommandSet.Count(), 2);
}

// ---------------------------------------------------------------------------------------------------- databases

class TableReadWriteTest : public CommandSetDatabaseTest {
protected:
    // Puts the derived class into the Db of the base fixture. GoogleTest runs the constructor
    // before SetUp, so SetUp already works with this object.
    TableReadWriteTest() {
        Db = std::make_unique<TQDOBASDatabase>(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
    }
    void TearDown() override {
        BatchSizes.clear();
        CommandSetDatabaseTest::TearDown();
    }
    // The cast is unchecked and relies on the constructor above: Db has to stay a TQDOBASDatabase
    // for the whole test.
    TQDOBASDatabase& Bas() const { return static_cast<TQDOBASDatabase&>(*Db); }

    // A table whose structure is created in the database as QUARVO_<AName>: the field definitions know their
    // physical types.
    std::unique_ptr<TQClass_Table> CreatedTable(const QString& AName,
                                                const std::function<void(TQClass_FieldDefs&)>& AFields) {
        // The definitions are filled first and then handed to CreateTableInDB, which needs them
        // complete. The same definitions stay in the returned table, so a later insert uses the
        // types the database table was created with.
        auto table = NewTable();
        AFields(Fields(*table));
        Bas().CreateTableInDB(Fields(*table), QStringLiteral("QUARVO_") + AName);
        return table;
    }
    // The key-table of the record tests: LOCID, RECID integers, INVID text 16, NAME text 254, PIC blob.
    std::unique_ptr<TQClass_Table> LocationTable() {
        // AddRecord fills values by position, so the order here fixes how the record lists in the
        // tests read: LOCID, RECID, INVID, NAME and, where given, PIC.
        return CreatedTable(QStringLiteral("LOC"), [](TQClass_FieldDefs& F) {
            F.AddIntFieldDef(QStringLiteral("LOCID"), QString());
            F.AddIntFieldDef(QStringLiteral("RECID"), QString());
            F.AddTextFieldDef(QStringLiteral("INVID"), 16, QString());
            F.AddTextFieldDef(QStringLiteral("NAME"), 254, QString());
            F.AddTypedFieldDef(QStringLiteral("PIC"), QString(), quarft_Blob, 0);
        });
    }
    // Gives one text per row, such as 2/1/second, with - for a missing NAME. The replacement is
    // needed because joining a NULL would turn the whole text into NULL.
    QStringList Rows(const QString& AName) {
        // MySQL reads || as a logical OR by default and therefore needs CONCAT. The final ORDER BY
        // makes the list comparable, as a table has no row order of its own.
        return Column(QStringLiteral("SELECT ") +
                      (Postgres() || Firebird()
                           ? QStringLiteral("LOCID || '/' || RECID || '/' || COALESCE(NAME, '-')")
                       : MySQL() ? QStringLiteral("CONCAT(LOCID, '/', RECID, '/', COALESCE(NAME, '-'))")
                                 : QStringLiteral("LOCID || '/' || RECID || '/' || IFNULL(NAME, '-')")) +
                      QStringLiteral(" FROM ") + Table(QStringLiteral("QUARVO_") + AName) +
                      QStringLiteral(" ORDER BY LOCID, RECID"));
    }
};

// Writes a table that needs several batches, reads it back and compares every field, including
// which values are empty. The eight fields cover the types the writer has to convert.
TEST_P(TableReadWriteTest, TwelveThousandRowsGoInAndComeBackUnchanged) {
    auto source = CreatedTable(QStringLiteral("RT"), [](TQClass_FieldDefs& F) {
        F.AddIntFieldDef(QStringLiteral("K"), QString());
        F.AddTextFieldDef(QStringLiteral("T"), 30, QString());
        F.AddIntFieldDef(QStringLiteral("I"), QString());
        F.AddDoubleFieldDef(QStringLiteral("D"), QString());
        F.AddDateFieldDef(QStringLiteral("DT"), QString());
        F.AddTimeStampFieldDef(QStringLiteral("TS"), QString());
        F.AddMemoFieldDef(QStringLiteral("M"), QString());
        F.AddTypedFieldDef(QStringLiteral("B"), QString(), quarft_Blob, 0);
    });
    const TDateTime day = EncodeDate(2000, 1, 1);
    const QString longMemo = QString(5000, QLatin1Char('m'));
    // 12001 rows are two batches of 5000 and a remainder of 2001, so both full batches and a
    // partial last one are exercised.
    for (int k = 1; k <= 12001; ++k) {
        // Leaves a value out in every AEvery-th row. Each field has a different prime, so gaps
        // fall in changing combinations. For T the divisor is 5, which gives 2400 empty texts in
        // 12001 rows, the number counted after the insert.
        auto value = [k](int AEvery, const QString& AText) { return k % AEvery == 0 ? QString() : AText; };
        // Seven values are given for eight fields, so B stays empty in every row. For k = 1 the
        // third value is 3 - 5000 = -4997, which is the number expected in the log. Row 2 gets the
        // long memo.
        AddRecord(*source, {QString::number(k), value(5, QStringLiteral("t%1 O'Brien").arg(k)),
                            value(7, QString::number(k * 3 - 5000)), value(11, QStringLiteral("%1.25").arg(k - 6000)),
                            value(13, DateToDMY(day + k)),
                            value(17, QDO_TimeStampText(day + k + EncodeTime(k % 24, k % 60, k % 59, 0))),
                            k == 2 ? longMemo : value(3, QStringLiteral("memo %1\r\nline 2").arg(k))});
    }
    // The hour that the clocks skip in spring is a time stamp like any other.
    source->GetRecord(0)->SetValue(5, QStringLiteral("31.03.2024 02:30:00"));

    // The hook has to be set before the insert, since the batch sizes are reported while the rows
    // are being sent.
    QDOExecuteBatchHook = &RecordBatch;
    Bas().InsertTableData(QStringLiteral("QUARVO_RT"), *source, true);
    EXPECT_EQ(BatchSizes, std::vector<int>({5000, 5000, 2001}));
    // Only the first 20 records are written to the log. The remaining 12001 - 20 = 11981 are
    // reported as a number in one message.
    EXPECT_EQ(LogLinesStartingWith(QStringLiteral("REC")), 20);
    EXPECT_EQ(LogLinesStartingWith(QStringLiteral("REC01:-----\r\n\r\nK: 1\r\nT: t1 O'Brien\r\nI: -4997\r\n")), 1);
    EXPECT_EQ(LogLinesStartingWith(QStringLiteral("REC20:-----")), 1);
    EXPECT_EQ(LogLinesStartingWith(GetTextFmt(2061, {11981})), 1);
    // Writing leaves the records in the source table; they are still needed for the comparison
    // below.
    EXPECT_EQ(source->RecordCount(), 12001);
    // Empty values are NULL.
    EXPECT_EQ(Column(QStringLiteral("SELECT COUNT(*) FROM ") + Table(QStringLiteral("QUARVO_RT")) +
                     QStringLiteral(" WHERE T IS NULL AND B IS NULL"))
                  .value(0),
              QStringLiteral("2400"));

    auto read = NewTable();
    // Takes over the field definitions but no records, so the values read are put into the same
    // fields and formats as those written.
    read->TableStructure()->AssignClass(source->TableStructure());
    // The order by K matters, because the comparison goes by position: row r of the result must be
    // row r of the source.
    ASSERT_EQ(Bas().ReadTableContent(QStringLiteral("SELECT * FROM ") + Table(QStringLiteral("QUARVO_RT")) +
                                         QStringLiteral(" ORDER BY K"),
                                     *read, {}),
              12001);
    int differences = 0;
    for (int r = 0; r < 12001; ++r) {
        const TQClass_Record* expected = source->GetRecord(r);
        const TQClass_Record* got = read->GetRecord(r);
        // Records read from the database are numbered from 1, while GetRecord counts from 0.
        if (got->RecordID != r + 1) ++differences;
        // The emptiness is compared as well as the text, so a value that is lost and one that has
        // an empty text are told apart.
        for (int f = 0; f < 8; ++f)
            if (got->GetValue(f) != expected->GetValue(f) || got->GetValueEmpty(f) != expected->GetValueEmpty(f)) {
                // Counts every difference but reports only the first nine, so a general conversion
                // error does not flood the output with up to 96008 messages.
                if (++differences < 10)
                    ADD_FAILURE() << r << "/" << f << ": " << got->GetValue(f).toStdString()
                                  << " != " << expected->GetValue(f).toStdString();
            }
    }
    EXPECT_EQ(differences, 0);
}

TEST_P(TableReadWriteTest, InsertStatementWithoutFieldListAndWithoutRecords) {
    auto source = NewTable();
    TQClass_FieldDefs& fields = Fields(*source);
    fields.AddIntFieldDef(QStringLiteral("A"), QString());
    fields.AddIntFieldDef(QStringLiteral("B"), QString());
    fields.AddIntFieldDef(QStringLiteral("C"), QString());
    // No record: nothing is written, not even a row of NULLs.
    Bas().InsertTableData(QStringLiteral("QUARVO_NOPE"), *source, false);

    // The record has a value for A only, yet the statement names a parameter for all three fields.
    // Without a field list the VALUES part has to match the columns of the table in number.
    AddRecord(*source, {QStringLiteral("1")});
    // The table does not exist, so the insert fails and its error text shows the statement that
    // was sent. The call before it raised nothing, which proves that no statement ran for a table
    // without records.
    const auto e = QuarvoErrorOf([&] { Bas().InsertTableData(QStringLiteral("QUARVO_NOPE"), *source, false); });
    ASSERT_TRUE(e);
    EXPECT_TRUE(LastLine(*e).startsWith(GetText(1405) + QStringLiteral(":\r\nINSERT INTO ") +
                                        Table(QStringLiteral("QUARVO_NOPE")) +
                                        QStringLiteral("\r\n VALUES (:P0,:P1,:P2)\r\n\r\nPARAMETER\r\n")))
        << LastLine(*e).toStdString();
}

// Compares the two ways to address a row. IDCMD_RecordActionExecute uses the id field alone, while
// IDCMD_RecordActionExecuteLocTable adds the object key to the condition.
TEST_P(TableReadWriteTest, RecordActionsBindEveryValueAndKey) {
    auto table = LocationTable();
    const TQClass_FieldDefs& fields = Fields(*table);
    // The blob field is left out of the record statements: its value text is never sent.
    TQClass_Record& first = AddRecord(*table, {"1", "1", "ABC", "first", "not bytes"});
    // Has no value for PIC, unlike the first record. Both can be inserted, since the blob is not
    // part of the statement.
    TQClass_Record& second = AddRecord(*table, {"2", "1", "ABD", "second"});
    TQClass_Record& third = AddRecord(*table, {"2", "2", "ABE", "third"});
    for (TQClass_Record* record : {&first, &second, &third})
        Bas().IDCMD_RecordActionExecute(tecmd_insert, *record, QStringLiteral("QUARVO_LOC"), QStringLiteral("RECID"),
                                        fields, -1, false);
    EXPECT_EQ(Rows(QStringLiteral("LOC")), QStringList({"1/1/first", "2/1/second", "2/2/third"}));

    // An object key that is no integer changes nothing: the value is refused as a parameter.
    TQClass_Record& injected = AddRecord(*table, {"1 OR 1=1", "1", "ABC", "changed"});
    const auto e = QuarvoErrorOf([&] {
        Bas().IDCMD_RecordActionExecuteLocTable(tecmd_update, injected, QStringLiteral("QUARVO_LOC"),
                                                QStringLiteral("RECID"), fields, -1, false);
    });
    ASSERT_TRUE(e);
    // The refused value is named in the first error line, so the user can find the wrong entry.
    EXPECT_TRUE(e->Errors().Strings(0).contains(QStringLiteral("1 OR 1=1")));
    // RECID appears twice in the condition: once as the id field and once as part of the object
    // key. Both use :P1, so the repetition does not change which row is meant.
    const QString update = LastLine(*e);
    EXPECT_TRUE(
        update.contains(QStringLiteral(" WHERE RECID = :P1\r\n AND LOCID = :P0 AND RECID = :P1 AND INVID = :P2")))
        << update.toStdString();
    EXPECT_EQ(Rows(QStringLiteral("LOC")), QStringList({"1/1/first", "2/1/second", "2/2/third"}));

    // Where the key is a text column the value is sent and simply matches no row.
    auto texts = CreatedTable(QStringLiteral("LOCT"), [](TQClass_FieldDefs& F) {
        // LOCID is a text here, so the value passes the type check that stopped it in the integer
        // column. The table also has no INVID, and the update has to work without that part of the
        // key.
        F.AddTextFieldDef(QStringLiteral("LOCID"), 10, QString());
        F.AddIntFieldDef(QStringLiteral("RECID"), QString());
        F.AddTextFieldDef(QStringLiteral("NAME"), 254, QString());
    });
    AddRecord(*texts, {"1", "1", "first"});
    AddRecord(*texts, {"2", "1", "second"});
    Bas().InsertTableData(QStringLiteral("QUARVO_LOCT"), *texts, true);
    Bas().IDCMD_RecordActionExecuteLocTable(tecmd_update, AddRecord(*texts, {"1 OR 1=1", "1", "changed"}),
                                            QStringLiteral("QUARVO_LOCT"), QStringLiteral("RECID"), Fields(*texts), -1,
                                            false);
    // Both rows have RECID 1. Had the text become part of the condition, OR 1=1 would have reached
    // them both.
    EXPECT_EQ(Rows(QStringLiteral("LOCT")), QStringList({"1/1/first", "2/1/second"}));

    // A quote in the inventory id is a value like any other; the update reaches the one row of the key.
    TQClass_Record& changed = AddRecord(*table, {"2", "1", "ABD", "changed'"});
    Bas().IDCMD_RecordActionExecuteLocTable(tecmd_delete, changed, QStringLiteral("QUARVO_LOC"),
                                            QStringLiteral("RECID"), fields, 1, true);
    // The call above passes tecmd_delete with 1 and true, yet the row of the key is expected to be
    // there with its new NAME. With -1 and false, as at the end of this test, the delete action
    // removes the row.
    EXPECT_EQ(Rows(QStringLiteral("LOC")), QStringList({"1/1/first", "2/1/changed'", "2/2/third"}));
    // The stored INVID is still ABD, so the key now matches no row. That is not an error: the
    // update ends quietly, and the quote does not break the statement.
    changed.SetValue(2, QStringLiteral("AB'D"));
    Bas().IDCMD_RecordActionExecuteLocTable(tecmd_update, changed, QStringLiteral("QUARVO_LOC"),
                                            QStringLiteral("RECID"), fields, -1, false);
    EXPECT_EQ(Rows(QStringLiteral("LOC")), QStringList({"1/1/first", "2/1/changed'", "2/2/third"}));

    // A text longer than its field is refused, naming the field.
    TQClass_Record& tooLong = AddRecord(*table, {"3", "1", "ABF", QString(300, QLatin1Char('x'))});
    // NAME holds 254 characters and the value has 300. SQLite does not enforce declared text
    // lengths, so this refusal cannot be left to the server.
    const auto length = QuarvoErrorOf([&] {
        Bas().IDCMD_RecordActionExecute(tecmd_insert, tooLong, QStringLiteral("QUARVO_LOC"), QStringLiteral("RECID"),
                                        fields, -1, false);
    });
    ASSERT_TRUE(length);
    EXPECT_EQ(length->Errors().Strings(0), GetTextFmt(1899, {QStringLiteral("NAME"), 300}));

    // Delete by the id field: every row of RECID 2.
    Bas().IDCMD_RecordActionExecute(tecmd_delete, third, QStringLiteral("QUARVO_LOC"), QStringLiteral("RECID"), fields,
                                    -1, false);
    // The third record carries RECID 2, and only 2/2 has that id. The rows with RECID 1 stay,
    // whatever their LOCID is.
    EXPECT_EQ(Rows(QStringLiteral("LOC")), QStringList({"1/1/first", "2/1/changed'"}));
}

TEST_P(TableReadWriteTest, ATableWhoseRecordInTheSecondBatchIsRefusedWritesNothing) {
    auto table = LocationTable();
    // Fills exactly one batch with valid rows, so that the record added next is the first of the
    // second batch.
    for (int k = 1; k <= QDO_MaxBatchRows; ++k) AddRecord(*table, {"1", QString::number(k), "ABC", "kept"});
    // INVID takes 16 characters and this one has 17, so the record is refused for its length.
    AddRecord(*table, {"1", "0", QString(17, QLatin1Char('X')), "refused"});
    EXPECT_TRUE(QuarvoErrorOf([&] { Bas().InsertTableData(QStringLiteral("QUARVO_LOC"), *table, true); }));
    // The valid rows of the first batch must be gone too. A table is written as a whole or not at
    // all, however many batches it takes.
    EXPECT_EQ(Rows(QStringLiteral("LOC")), QStringList());
    // After the failure no transaction may stay open, or later writes on this connection would
    // silently join it.
    EXPECT_FALSE(Bas().QDO_InTransaction());
    // The failure concerns the database only: the records in memory are kept, and the caller can
    // correct them and write again.
    EXPECT_EQ(table->RecordCount(), QDO_MaxBatchRows + 1);
}

TEST_P(TableReadWriteTest, ASetWhoseSecondCommandFailsWritesNothing) {
    auto table = LocationTable();
    AddRecord(*table, {"1", "1", "ABC", "kept"});
    // This row is written before the set runs, so it has to survive the set's failure.
    Bas().InsertTableData(QStringLiteral("QUARVO_LOC"), *table, true);

    TQDO_DF_ExecuteCommandSet set;
    TQClass_Record& record = AddRecord(*table, {"2", "1", "ABD", "new"});
    // The set holds an insert, a delete that would remove the kept row, and a delete on a missing
    // table, in that order. The first two can succeed, so an unchanged table shows that both were
    // undone.
    Bas().IDCMD_RecordActionCommand(tecmd_insert, &record, set, QStringLiteral("QUARVO_LOC"), QStringLiteral("RECID"),
                                    Fields(*table), -1, false);
    Bas().DeleteTableData4ECS(QStringLiteral("QUARVO_LOC"), QDO_SQLText(QStringLiteral("LOCID = 1")), set);
    Bas().DeleteTableData4ECS(QStringLiteral("QUARVO_NOPE"), QDO_SQLText(QStringLiteral("LOCID = 1")), set);
    const auto e = QuarvoErrorOf([&] { Bas().QDO_ExecuteCommandSet(set); });
    ASSERT_TRUE(e);
    // The last error line shows the command that failed, not the first of the set. The - under
    // PARAMETER stands for a command without parameters.
    EXPECT_EQ(LastLine(*e), GetText(1405) + QStringLiteral(":\r\nDELETE FROM ") + Table(QStringLiteral("QUARVO_NOPE")) +
                                QStringLiteral(" WHERE LOCID = 1\r\nPARAMETER\r\n-"));
    EXPECT_EQ(Rows(QStringLiteral("LOC")), QStringList({"1/1/kept"}));
    EXPECT_FALSE(Bas().QDO_InTransaction());

    // LOCID 2 would be the row of the failed set. It was not kept, so this delete finds nothing
    // and raises no error.
    Bas().DeleteTableData(QStringLiteral("QUARVO_LOC"), QDO_SQLText(QStringLiteral("LOCID = 2")));
    EXPECT_EQ(Rows(QStringLiteral("LOC")), QStringList({"1/1/kept"}));
    // An empty condition means no WHERE part, so every row is deleted. Callers have to make sure
    // that a condition they build does not end up empty by mistake.
    Bas().DeleteTableData(QStringLiteral("QUARVO_LOC"), {});
    EXPECT_EQ(Rows(QStringLiteral("LOC")), QStringList());
    // DeleteTableData logs its statement with two blanks before WHERE, whereas DeleteTableData4ECS
    // above uses one. The search goes by the exact start of the line, so the blanks count.
    EXPECT_EQ(LogLinesStartingWith(QStringLiteral("DELETE FROM ") + Table(QStringLiteral("QUARVO_LOC")) +
                                   QStringLiteral("  WHERE LOCID = 2")),
              1);
}

TEST_P(TableReadWriteTest, FreeIdsCountsAndValueLists) {
    auto table = LocationTable();
    // An empty table has no highest id, and numbering then starts at 1.
    EXPECT_EQ(Bas().GetFreeID(QStringLiteral("QUARVO_LOC"), QStringLiteral("RECID")), 1);
    EXPECT_EQ(Bas().GetRecordCount(QStringLiteral("QUARVO_LOC"), QStringLiteral("*"), {}), 0);
    QString value = QStringLiteral("unchanged");
    // Without a matching row the result is 0 and the output text keeps its old content, so callers
    // must look at the result before they use the text.
    EXPECT_EQ(Bas().GetFieldValue(QStringLiteral("QUARVO_LOC"), QStringLiteral("NAME"), {}, value), 0);
    EXPECT_EQ(value, QStringLiteral("unchanged"));
    // This variant returns the text itself. An empty text can therefore also mean that no row was
    // found.
    EXPECT_EQ(Bas().GetFieldValueUserSQL(QStringLiteral("SELECT NAME FROM ") + Table(QStringLiteral("QUARVO_LOC"))),
              QString());
    EXPECT_FALSE(Bas().HasContent(QStringLiteral("SELECT * FROM ") + Table(QStringLiteral("QUARVO_LOC")), {}));

    AddRecord(*table, {"1", "41", "ABC", "b"});
    AddRecord(*table, {"1", "7", "ABD", "a"});
    // Has no NAME, which gives the counts and value lists below a NULL to deal with.
    AddRecord(*table, {"2", "3", "ABE"});
    Bas().InsertTableData(QStringLiteral("QUARVO_LOC"), *table, false);
    // The free id is the highest one plus 1, here 41 + 1 = 42. The gaps between 3, 7 and 41 are
    // not filled.
    EXPECT_EQ(Bas().GetFreeID(QStringLiteral("QUARVO_LOC"), QStringLiteral("RECID")), 42);
    // With a condition only the matching rows count: LOCID 2 has RECID 3, so 4 is free there
    // although the table goes up to 41. Such an id is unique only within the condition.
    EXPECT_EQ(Bas().GetFreeID(QStringLiteral("QUARVO_LOC"), QStringLiteral("RECID"),
                              QDO_SQLText(QStringLiteral("LOCID = 2"))),
              4);
    // A condition that matches no row behaves like an empty table.
    EXPECT_EQ(Bas().GetFreeID(QStringLiteral("QUARVO_LOC"), QStringLiteral("RECID"),
                              QDO_SQLText(QStringLiteral("LOCID = 3"))),
              1);
    // Counting a named column leaves out its NULLs, so the result is 2 of the 3 rows. With * every
    // row would count.
    EXPECT_EQ(Bas().GetRecordCount(QStringLiteral("QUARVO_LOC"), QStringLiteral("NAME"), {}), 2);
    // Takes the table name without its prefix: LOC stands for QUARVO_LOC.
    EXPECT_EQ(Bas().GetRecordCountPrefix(QStringLiteral("LOC"), QStringLiteral("*"),
                                         QDO_SQLText(QStringLiteral("LOCID = 1"))),
              2);
    EXPECT_TRUE(Bas().HasContent(QStringLiteral("SELECT * FROM ") + Table(QStringLiteral("QUARVO_LOC")), {}));

    // Distinct, ordered by the field, NULL as an empty text.
    TStringList values;
    EXPECT_EQ(Bas().ReadFieldValues(QStringLiteral("QUARVO_LOC"), QStringLiteral("NAME"), {}, values), 3);
    // The databases sort NULL differently: PostgreSQL puts it last in ascending order, the others
    // first. The empty text moves accordingly.
    EXPECT_EQ(values.ToQStringList(), Postgres() ? QStringList({"a", "b", ""}) : QStringList({"", "a", "b"}));
    // The same values found value by value in the index (SQLite, PostgreSQL: the NULL left out), a value of two
    // rows once.
    Bas().ExecuteSQL(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_LOC")) +
                     QStringLiteral(" (LOCID, RECID, NAME) VALUES (2, 5, 'a')"));
    // Decides which result is expected: where the values are sought through the index the NULL is
    // missing, elsewhere it comes as an empty text in front.
    const bool seeks = Postgres() || Bas().ProviderType() == TQDO_ProviderType::ProviderType_SQLite;
    Bas().ReadDistinctFieldValues(QStringLiteral("QUARVO_LOC"), QStringLiteral("NAME"), values);
    EXPECT_EQ(values.ToQStringList(), seeks ? QStringList({"a", "b"}) : QStringList({"", "a", "b"}));
    EXPECT_THROW(Bas().ReadDistinctFieldValues(QStringLiteral("QUARVO_LOC"), QStringLiteral("NAME) FROM X --"), values),
                 std::exception);
    // Removes the extra row again, since the checks below count on the three rows of the table.
    Bas().ExecuteSQL(QStringLiteral("DELETE FROM ") + Table(QStringLiteral("QUARVO_LOC")) +
                     QStringLiteral(" WHERE RECID = 5"));
    // The rows with RECID 7 and 41 both match and both have LOCID 1, yet the result is 1. It must
    // not be taken for the number of matching rows.
    EXPECT_EQ(Bas().GetFieldValue(QStringLiteral("QUARVO_LOC"), QStringLiteral("LOCID"),
                                  QDO_SQLText(QStringLiteral("RECID > 5")), value),
              1);
    EXPECT_EQ(value, QStringLiteral("1"));
    // The first column as text, whatever its type; the list is emptied first.
    values.Add(QStringLiteral("old"));
    // Only the first column is used; NAME is ignored. The RECID values 3, 7 and 41 times 1.5 give
    // 4.5, 10.5 and 61.5, with a point as decimal sign.
    EXPECT_EQ(Bas().GetValueListUserSQL(QStringLiteral("SELECT RECID * 1.5, NAME FROM ") +
                                            Table(QStringLiteral("QUARVO_LOC")) + QStringLiteral(" ORDER BY RECID"),
                                        values),
              3);
    EXPECT_EQ(values.ToQStringList(), QStringList({"4.5", "10.5", "61.5"}));

    // A writer reads its free id inside its transaction and sees its own rows.
    Bas().QDO_BeginTransaction();
    Bas().ExecuteSQL(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_LOC")) +
                     QStringLiteral(" (LOCID, RECID) VALUES (3, 42)"));
    // The row with 42 is not committed yet, but the reading runs on the same connection and sees
    // it, so 43 is next.
    EXPECT_EQ(Bas().GetFreeID(QStringLiteral("QUARVO_LOC"), QStringLiteral("RECID")), 43);
    Bas().QDO_RollbackTransaction();
    // The rollback took the row away and 42 is free again. An id read inside a transaction is thus
    // good only as long as that transaction stands.
    EXPECT_EQ(Bas().GetFreeID(QStringLiteral("QUARVO_LOC"), QStringLiteral("RECID")), 42);

    // Names go into the statements only as plain names.
    EXPECT_THROW(Bas().GetFreeID(QStringLiteral("QUARVO_LOC"), QStringLiteral("RECID) FROM X --")), std::exception);
    EXPECT_THROW(Bas().GetRecordCount(QStringLiteral("QUARVO_LOC;"), QStringLiteral("*"), {}), std::exception);
}

// Follows one table through reading its structure, checking it against a definition and changing
// its columns, then builds a second table through a DDL set. The steps build on each other and
// cannot be reordered.
TEST_P(TableReadWriteTest, StructuresAreDiscoveredCheckedAndChanged) {
    auto table = LocationTable();
    AddRecord(*table, {"1", "1", "ABC", "first"});
    AddRecord(*table, {"2", "1", "ABD", "second"});
    Bas().InsertTableData(QStringLiteral("QUARVO_LOC"), *table, true);

    // The structure of the table, without rows.
    auto structure = CreateRoot<TQClass_TableStructure>();
    Bas().CreateTabStructureFromTable(QStringLiteral("QUARVO_LOC"), *structure, {});
    const TQClass_FieldDefs& found = *structure->GetFieldDefs();
    ASSERT_EQ(found.Count(), 5);
    // Compared in upper case because PostgreSQL folds unquoted names to lower case.
    EXPECT_EQ(found.GetFieldName(3).toUpper(), QStringLiteral("NAME"));
    EXPECT_EQ(found.FieldDef(3)->FieldTypeType(), quarft_Text);
    EXPECT_EQ(found.FieldDef(3)->Field_Len(), 254);
    EXPECT_EQ(found.FieldDef(0)->FieldTypeType(), quarft_Int);
    EXPECT_EQ(found.FieldDef(4)->PhysicalIndex(), 4);

    // Unstructured reads complete the structure from the result; full reads take a condition.
    auto unstructured = NewTable();
    // The result has the columns in the order asked for, so NAME is field 0 and LOCID field 1,
    // unlike in the table. The order by LOCID makes record 1 the second row.
    EXPECT_EQ(Bas().ReadUnstructuredTableData(QStringLiteral("QUARVO_LOC"), QStringLiteral("NAME, LOCID"), {},
                                              QStringLiteral("LOCID"), false, *unstructured, {}),
              2);
    ASSERT_EQ(Fields(*unstructured).Count(), 2);
    EXPECT_EQ(unstructured->GetRecord(1)->GetValue(0), QStringLiteral("second"));
    auto full = NewTable();
    // A full read gets its fields beforehand. The values then stand at the table's own indexes,
    // with NAME at 3.
    full->TableStructure()->AssignClass(table->TableStructure());
    EXPECT_EQ(
        Bas().ReadFullTableContent(QStringLiteral("QUARVO_LOC"), *full, {}, QDO_SQLText(QStringLiteral("LOCID = 2"))),
        1);
    EXPECT_EQ(full->GetRecord(0)->GetValue(3), QStringLiteral("second"));

    // The check appends the columns the definition lacks and takes the physical types.
    auto checked = NewTable();
    // Only one of the five columns is defined; the other four have to come from the database.
    Fields(*checked).AddIntFieldDef(QStringLiteral("LOCID"), QString());
    Bas().CheckTableInDB(QStringLiteral("QUARVO_LOC"), TDDLAction::tddl_Check, Fields(*checked),
                         {ctopt_ExpandStructure}, QString());
    ASSERT_EQ(Fields(*checked).Count(), 5);
    EXPECT_EQ(Fields(*checked).FieldDef(0)->PhysicalDataType(), TQDO_FieldDataType::qdoft_Integer);
    EXPECT_EQ(Fields(*checked).FieldDef(3)->PhysicalDataType(), TQDO_FieldDataType::qdoft_Text);

    // Columns added, changed and dropped by field definition.
    auto extra = CreateRoot<TQClass_FieldDefs>();
    // The pointer refers to the definition inside extra, so extra must outlive its use in
    // AlterTableModifyField below.
    TQClass_FieldDef* remark = extra->AddTextFieldDef(QStringLiteral("REMARK"), 40, QString());
    // The field name is looked up in the definitions passed in, not in the database table. A name
    // missing there is refused with a message of its own.
    const auto unknown =
        QuarvoErrorOf([&] { Bas().AlterTableAddField(QStringLiteral("QUARVO_LOC"), *extra, QStringLiteral("NOPE")); });
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->Message, QStringLiteral("Alter Table: New Field Unknown."));
    Bas().AlterTableAddField(QStringLiteral("QUARVO_LOC"), *extra, QStringLiteral("remark"));
    EXPECT_TRUE(Bas().QDO_FieldExists(QStringLiteral("QUARVO_LOC"), QStringLiteral("REMARK")));
    if (Postgres()) {
        // SQLite keeps the type it was created with.
        remark->SetField_Len(80);
        Bas().AlterTableModifyField(QStringLiteral("QUARVO_LOC"), *remark);
        auto widened = CreateRoot<TQClass_TableStructure>();
        Bas().CreateTabStructureFromTable(QStringLiteral("QUARVO_LOC"), *widened, {});
        // The added column comes after the five existing ones and therefore has index 5.
        EXPECT_EQ(widened->GetFieldDefs()->FieldDef(5)->Field_Len(), 80);
    }
    Bas().AlterTableDropField(QStringLiteral("QUARVO_LOC"), QStringLiteral("remark"));
    EXPECT_FALSE(Bas().QDO_FieldExists(QStringLiteral("QUARVO_LOC"), QStringLiteral("REMARK")));

    // A set of DDL commands built from structures: the table is created, the extension field appended.
    auto extension = CreateRoot<TQClass_TableStructure>();
    extension->GetFieldDefs()->AddTextFieldDef(QStringLiteral("EXTRA"), 10, QString());
    TQDO_DF_DDLCommandSet set;
    // The returned command belongs to the set, so it can be inspected before the set runs and
    // again afterwards. The name NEW is passed without the prefix, which the command adds.
    TQDO_DF_DDLCommand* command = Bas().AddDDLCommand(
        set, TDDLAction::tddl_CheckOrCreate, QStringLiteral("NEW"), *table->TableStructure(),
        {ctopt_RaiseException, ctopt_AppendExtendedFields}, extension.get(), QStringLiteral("LOCID,RECID"));
    EXPECT_EQ(command->TableName, QStringLiteral("QUARVO_NEW"));
    // The extension field is not part of this definition, which keeps the five fields of the
    // table. EXTRA reaches the database only when the set runs, through the extension structure.
    EXPECT_EQ(command->TabDef.Count(), 5);
    // The text LOCID,RECID gives one index over both columns together, not two separate ones.
    EXPECT_EQ(command->CombinationIndexDefs.Count(), 1);
    Bas().QDO_DDLCommandSet(set);
    // Set by running the command: it tells the caller that the table is there, also when it has
    // just been created.
    EXPECT_TRUE(command->TabExists);
    EXPECT_TRUE(Bas().QDO_FieldExists(QStringLiteral("QUARVO_NEW"), QStringLiteral("EXTRA")));
    TStringList names;
    names.Add(QStringLiteral("stale"));
    Bas().GetTableNames_AccessOnly(names);
    // Exactly the two tables of this test: the list is emptied first, so the stale entry does not
    // count.
    EXPECT_EQ(names.Count(), 2);
    EXPECT_GE(names.IndexOf(Table(QStringLiteral("QUARVO_NEW"))), 0);

    Bas().DoNotUse_DropTableInDB(QStringLiteral("QUARVO_NEW"));
    EXPECT_FALSE(Bas().QDO_TableExists(QStringLiteral("QUARVO_NEW")));
}

// A failed test table can mean two things: the names are invalid, which is raised in any case, or
// the user may not create tables, which is raised only on request.
TEST_P(TableReadWriteTest, TestTablesTellRightsFromSyntax) {
    auto fields = CreateRoot<TQClass_FieldDefs>();
    fields->AddIntFieldDef(QStringLiteral("A"), QString());
    EXPECT_TRUE(Bas().CreateTestTableInDB(*fields, QStringLiteral("QUARVO_TEST"), true));
    // The test must leave nothing behind: no table exists under the passed name with an underscore
    // added.
    EXPECT_FALSE(Bas().QDO_TableExists(QStringLiteral("QUARVO_TEST_")));

    // A reserved word and a name with a blank: both make the CREATE TABLE statement invalid on
    // every database tested.
    for (const char* name : {"SELECT", "MY FIELD"}) {
        auto bad = CreateRoot<TQClass_FieldDefs>();
        bad->AddIntFieldDef(QString::fromLatin1(name), QString());
        // The last argument is false and the call still raises, because false only silences
        // missing rights and not a wrong definition.
        const auto e = QuarvoErrorOf([&] { Bas().CreateTestTableInDB(*bad, QStringLiteral("QUARVO_TEST"), false); });
        ASSERT_TRUE(e) << name;
        EXPECT_EQ(LastLine(*e), GetText(7986)) << name;
        EXPECT_EQ(e->ErrorHelpClassID(), 5918) << name;
    }

    // Without the right to create: false, or raised when asked.
    std::unique_ptr<TQDOBASDatabase> restricted;
    // Points to the connection without rights. On PostgreSQL that is the fixture's own connection
    // after a change of role; the other databases need a second one.
    TQDOBASDatabase* db = &Bas();
    // Runs on every way out, also when an ASSERT leaves the test early. It is declared after
    // restricted and so runs before restricted is destroyed.
    auto resetRole = qScopeGuard([&] {
        if (Postgres()) {
            // The role has to be given up first: PostgreSQL does not drop the role that is
            // currently in use.
            Db->QDO_ExecDirect(QStringLiteral("RESET ROLE"));
            Db->QDO_ExecDirect(QStringLiteral("DROP ROLE quarvo_noright"));
        }
        if (MySQL()) {
            // Closes the user's connection before the user itself is dropped.
            restricted.reset();
            Db->QDO_ExecDirect(QStringLiteral("DROP USER IF EXISTS 'quarvo_noright'@'localhost'"));
        }
    });
    if (Postgres()) {
        // A run that was broken off may have left the role behind, and creating it again would
        // then fail.
        Db->QDO_ExecDirect(QStringLiteral("DROP ROLE IF EXISTS quarvo_noright"));
        Db->QDO_ExecDirect(QStringLiteral("CREATE ROLE quarvo_noright"));
        Db->QDO_ExecDirect(QStringLiteral("SET ROLE quarvo_noright"));
    } else if (MySQL()) {
        // A user who may read the fixture's database but create nothing in it.
        Db->QDO_ExecDirect(QStringLiteral("DROP USER IF EXISTS 'quarvo_noright'@'localhost'"));
        Db->QDO_ExecDirect(QStringLiteral("CREATE USER 'quarvo_noright'@'localhost'"));
        Db->QDO_ExecDirect(QStringLiteral("GRANT SELECT ON %1.* TO 'quarvo_noright'@'localhost'").arg(Schema()));
        restricted = std::make_unique<TQDOBASDatabase>(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("RO"));
        // The connection text names the server's own database mysql. The user has no rights there,
        // so it is replaced by the fixture's schema.
        const QString server = test::MySQLConnectionString().replace(QStringLiteral(";Database=mysql"),
                                                                     QStringLiteral(";Database=") + Schema());
        restricted->QDO_Open(server + QStringLiteral(";USER_NAME=quarvo_noright"), true);
        restricted->DatabaseSettings().SetSchema(Schema());
        db = restricted.get();
    } else if (Firebird()) {
        // Every user may create tables until the right is taken from PUBLIC; the database file is this test's own.
        Db->QDO_ExecDirect(QStringLiteral("REVOKE CREATE TABLE FROM PUBLIC"));
        restricted = std::make_unique<TQDOBASDatabase>(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("RO"));
        // A second connection to the same database file, under a user name that gets its rights
        // only through PUBLIC.
        restricted->QDO_Open(QStringLiteral("DriverID=FB;Database=") + Db->DesktopDBFileName() +
                                 QStringLiteral(";USER_NAME=QUARVO_NORIGHT"),
                             true);
        db = restricted.get();
    } else {
        restricted = std::make_unique<TQDOBASDatabase>(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("RO"));
        // Opening the file read-only has the same effect as a missing right: SQLite has no users,
        // but it refuses any statement that writes.
        restricted->QDO_Open(
            SQLiteConnectionString(Dir.path() + QStringLiteral("/a.db")) + QStringLiteral(";ReadOnly=True"), true);
        db = restricted.get();
    }
    EXPECT_FALSE(db->CreateTestTableInDB(*fields, QStringLiteral("QUARVO_TEST"), false));
    // The same call with true has to raise what the call before it answered with false.
    const auto e = QuarvoErrorOf([&] { db->CreateTestTableInDB(*fields, QStringLiteral("QUARVO_TEST"), true); });
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->HasADOError(QStringLiteral("80004005")));

    // The answer false inside the caller's transaction leaves the transaction usable. MariaDB would end the
    // transaction with the test table's DDL: there the test is refused before any statement.
    db->QDO_BeginTransaction();
    if (MySQL()) {
        const auto refused =
            QuarvoErrorOf([&] { db->CreateTestTableInDB(*fields, QStringLiteral("QUARVO_TEST"), false); });
        ASSERT_TRUE(refused);
        EXPECT_TRUE(refused->Errors().ToQStringList().contains(QStringLiteral("IERR:QDODDLINTRANSACTION")));
    } else {
        EXPECT_FALSE(db->CreateTestTableInDB(*fields, QStringLiteral("QUARVO_TEST"), false));
    }
    // Firebird does not accept a SELECT without FROM; RDB$DATABASE is its system table with a
    // single row.
    const QString select1 = Firebird() ? QStringLiteral("SELECT 1 FROM RDB$DATABASE") : QStringLiteral("SELECT 1");
    // After a failed statement PostgreSQL refuses every further one until the transaction is
    // rolled back. This simple query succeeds only if the failed test table was undone on its own
    // inside the transaction.
    const auto afterwards = QuarvoErrorOf([&] { db->QDO_FDC_ExecuteScalar(select1); });
    // Ends the transaction before the result is judged, so the guard's RESET ROLE and DROP
    // statements run outside it.
    db->QDO_RollbackTransaction();
    // The message is read only if the check fails, and then an error is present; with no error the
    // text behind the check is not evaluated.
    EXPECT_FALSE(afterwards) << afterwards->Message.toStdString();
}

QUARVO_INSTANTIATE_DATABASES(TableReadWriteTest);
