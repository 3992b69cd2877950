// The structure check: names, order and types of result columns against a table definition or in-memory field
// definitions, lengths and physical types taken over, columns appended; the classification of real result columns,
// the table check and the appending of extension fields on SQLite and on the PostgreSQL server.
#include "database/QDO_TableStructureCheck.h"

#include "base/QuarvoTexts.h"
#include "database/QDO_CommandSets.h"
#include "database/TQDODatabase.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_FieldDef.h"

#include "CommandSetTestSupport.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace quarvo;
using namespace quarvo::test;
using enum TQDO_FieldDataType;
using enum TQuarvoFieldType;
using enum TCheckTableOption;

namespace {

struct Column {
    const char* Name;
    TQDO_FieldDataType Type;
    int Size = -1;
};

TQDO_ResultFields Result(std::initializer_list<Column> AColumns) {
    TQDO_ResultFields fields;
    for (const Column& c : AColumns) fields.append({QString::fromLatin1(c.Name), c.Type, c.Size, int(fields.size())});
    return fields;
}

// A, B, C: text 20, integer, date.
void FillABC(TQDO_DF_TabDef& ATabDef) {
    AddEntry(ATabDef, "A", quarft_Text, 20);
    AddEntry(ATabDef, "B", quarft_Int);
    AddEntry(ATabDef, "C", quarft_Date);
}

const TQDO_ResultFields ABC = Result({{"A", qdoft_Text, 20}, {"B", qdoft_Integer}, {"C", qdoft_Date}});

std::optional<EQuarvoError> CheckError(const TQDO_ResultFields& D, TQDO_DF_TabDef& T, TCheckTableOptions AOptions,
                                       const TQDO_DF_TabDef* E = nullptr) {
    return QuarvoErrorOf([&] { QDO_CheckStructure(D, QStringLiteral("QUARVO_T"), T, E, AOptions); });
}

} // namespace

class StructureCheckTest : public QuarvoTest {};

TEST_F(StructureCheckTest, OrderNamesAndCounts) {
    const TQDO_ResultFields reversed = Result({{"C", qdoft_Date}, {"B", qdoft_Integer}, {"a", qdoft_Text, 30}});
    {
        TQDO_DF_TabDef t;
        FillABC(t);
        const auto e = CheckError(reversed, t, {});
        ASSERT_TRUE(e);
        EXPECT_EQ(e->Errors().Strings(0), GetTextFmt(1888, {1, QStringLiteral("A"), QStringLiteral("C")}));
        EXPECT_EQ(LastLine(*e), GetTextFmt(1892, {QStringLiteral("QUARVO_T")}));
        EXPECT_EQ(e->ErrorCategorie(), TQuarvoErrorCategorie::EC_QDO_Error);
    }
    {
        // With alternate order the names decide (without regard to case), and each entry takes its column.
        TQDO_DF_TabDef t;
        FillABC(t);
        QDO_CheckStructure(reversed, QStringLiteral("QUARVO_T"), t, nullptr, {ctopt_AllowAlternateOrder});
        EXPECT_EQ(t.At(0)->PhysIndex, 2);
        EXPECT_EQ(t.At(0)->FldBDETyp, qdoft_Text);
        EXPECT_EQ(t.At(0)->FldLen, 30);
        EXPECT_EQ(t.At(1)->PhysIndex, 1);
        EXPECT_EQ(t.At(2)->PhysIndex, 0);
        EXPECT_EQ(t.At(2)->FldBDETyp, qdoft_Date);
        EXPECT_EQ(t.Count(), 3);
    }
    {
        // A field missing from the result: position from 0 and "-".
        TQDO_DF_TabDef t;
        FillABC(t);
        AddEntry(t, "D", quarft_Text);
        const auto e =
            CheckError(Result({{"A", qdoft_Text}, {"B", qdoft_Integer}, {"C", qdoft_Date}, {"X", qdoft_Text}}), t,
                       {ctopt_AllowAlternateOrder});
        ASSERT_TRUE(e);
        EXPECT_EQ(e->Errors().Strings(0), GetTextFmt(1888, {3, QStringLiteral("D"), QStringLiteral("-")}));
        // The entries before the failing one have already changed.
        EXPECT_EQ(t.At(2)->PhysIndex, 2);
        EXPECT_EQ(t.At(3)->PhysIndex, -1);
    }
    {
        TQDO_DF_TabDef t;
        FillABC(t);
        const auto e = CheckError(Result({{"A", qdoft_Text}, {"B", qdoft_Integer}}), t, {ctopt_AllowAlternateOrder});
        ASSERT_TRUE(e);
        EXPECT_EQ(e->Errors().Strings(0), GetTextFmt(1887, {2, 3}));
        EXPECT_EQ(e->Errors().Count(), 2);
    }
}

TEST_F(StructureCheckTest, TypeTests) {
    const struct {
        TQuarvoFieldType entry;
        TQDO_FieldDataType column;
        quint16 error; // 0: passes
    } cases[] = {
        {quarft_Double, qdoft_Integer, 0},    {quarft_Int, qdoft_Float, 0},          {quarft_Int, qdoft_Text, 1890},
        {quarft_Date, qdoft_Time, 1891},      {quarft_Date, qdoft_DateTime, 0},      {quarft_Date, qdoft_Date, 0},
        {quarft_TimeStamp, qdoft_Date, 5868}, {quarft_TimeStamp, qdoft_DateTime, 0}, {quarft_Text, qdoft_Memo, 0},
        {quarft_Text, qdoft_Integer, 1889},   {quarft_Memo, qdoft_Text, 0},          {quarft_Memo, qdoft_Blob, 1889},
        {quarft_Blob, qdoft_Text, 0},         {quarft_Unknown, qdoft_Other, 0},
    };
    for (const auto& c : cases) {
        TQDO_DF_TabDef t;
        AddEntry(t, "F", c.entry);
        const auto e = CheckError(Result({{"F", c.column}}), t, {});
        const std::string label = std::to_string(int(c.entry)) + "/" + std::to_string(int(c.column));
        if (c.error == 0) {
            EXPECT_FALSE(e) << label;
            EXPECT_EQ(t.At(0)->FldBDETyp, c.column) << label;
        } else {
            ASSERT_TRUE(e) << label;
            EXPECT_EQ(e->Errors().Strings(0), GetTextFmt(c.error, {QStringLiteral("F")})) << label;
        }
    }
}

TEST_F(StructureCheckTest, TextLengthsFromTheDatabase) {
    TQDO_DF_TabDef t;
    AddEntry(t, "A", quarft_Text, 20);
    AddEntry(t, "B", quarft_Text, 20);
    AddEntry(t, "C", quarft_Text, 20);
    AddEntry(t, "M", quarft_Memo, 0);
    QDO_CheckStructure(
        Result({{"A", qdoft_Text, 80}, {"B", qdoft_Text, 0}, {"C", qdoft_Text, 300}, {"M", qdoft_Memo, 80}}), QString(),
        t, nullptr, {});
    EXPECT_EQ(t.At(0)->FldLen, 80);
    EXPECT_EQ(t.At(1)->FldLen, 20);  // no size: unchanged
    EXPECT_EQ(t.At(2)->FldLen, 255); // the most a definition holds
    EXPECT_EQ(t.At(3)->FldLen, 0);   // memos keep theirs
}

TEST_F(StructureCheckTest, ExpandingAppendsTheMissingColumns) {
    const TQDO_ResultFields wide = Result({{"A", qdoft_Text, 20},
                                           {"B", qdoft_Integer},
                                           {"C", qdoft_Date},
                                           {"TS  ", qdoft_DateTime},
                                           {"S", qdoft_Text, 0}});
    {
        TQDO_DF_TabDef t;
        FillABC(t);
        QDO_CheckStructure(wide, QString(), t, nullptr, {ctopt_ExpandStructure, ctopt_DetectDateTimeFields});
        ASSERT_EQ(t.Count(), 5);
        const TQDO_DF_FldEntry& ts = *t.At(3);
        EXPECT_EQ(ts.FldName, QStringLiteral("TS"));
        EXPECT_EQ(ts.FldType, quarft_TimeStamp);
        EXPECT_EQ(ts.FldLen, 20);
        EXPECT_EQ(ts.PhysIndex, 3);
        EXPECT_EQ(ts.FldBDETyp, qdoft_DateTime);
        EXPECT_EQ(ts.FldOpt, 0);
        EXPECT_EQ(t.At(4)->FldType, quarft_Text);
        EXPECT_EQ(t.At(4)->FldLen, 254);
    }
    {
        // Without date-time detection a date-time column is a date.
        TQDO_DF_TabDef t;
        FillABC(t);
        QDO_CheckStructure(wide, QString(), t, nullptr, {ctopt_ExpandStructure});
        EXPECT_EQ(t.At(3)->FldType, quarft_Date);
        EXPECT_EQ(t.At(3)->FldLen, 10);
    }
    {
        // With alternate order every column without an entry of its name is appended, in result order.
        TQDO_DF_TabDef t;
        AddEntry(t, "C", quarft_Date);
        AddEntry(t, "A", quarft_Text, 20);
        QDO_CheckStructure(wide, QString(), t, nullptr, {ctopt_ExpandStructure, ctopt_AllowAlternateOrder});
        QStringList names;
        for (const TQDO_DF_FldEntry* e : t) names << e->FldName + QLatin1Char('@') + QString::number(e->PhysIndex);
        EXPECT_EQ(names, QStringList({"C@2", "A@0", "B@1", "TS@3", "S@4"}));
    }
    {
        // Without ctopt_ExpandStructure further columns are left alone.
        TQDO_DF_TabDef t;
        FillABC(t);
        QDO_CheckStructure(wide, QString(), t, nullptr, {});
        EXPECT_EQ(t.Count(), 3);
    }
}

TEST_F(StructureCheckTest, ExtensionFieldsAreAppendedFromTheResult) {
    TQDO_DF_TabDef t;
    FillABC(t);
    TQDO_DF_TabDef e;
    AddEntry(e, "X", quarft_Text, 99);
    AddEntry(e, "Z", quarft_Text, 99);
    const TQDO_ResultFields result =
        Result({{"A", qdoft_Text}, {"B", qdoft_Integer}, {"C", qdoft_Date}, {"Y", qdoft_Float}, {"X", qdoft_Text, 12}});
    QDO_CheckStructure(result, QString(), t, &e, {ctopt_AppendExtendedFields});
    ASSERT_EQ(t.Count(), 4);
    EXPECT_EQ(t.At(3)->FldName, QStringLiteral("X"));
    EXPECT_EQ(t.At(3)->FldLen, 12); // made from the column, not from the extension entry
    EXPECT_EQ(t.At(3)->PhysIndex, 4);
    // Without the option the extension definition is not looked at.
    TQDO_DF_TabDef plain;
    FillABC(plain);
    QDO_CheckStructure(result, QString(), plain, &e, {});
    EXPECT_EQ(plain.Count(), 3);
}

TEST_F(StructureCheckTest, TypeMapping) {
    const struct {
        TQDO_FieldDataType column;
        int size;
        bool detect;
        TQuarvoFieldType type;
        int length;
    } cases[] = {
        {qdoft_Integer, 4, false, quarft_Int, 10},       {qdoft_Float, 8, false, quarft_Double, 20},
        {qdoft_DateTime, 8, true, quarft_TimeStamp, 20}, {qdoft_DateTime, 8, false, quarft_Date, 10},
        {qdoft_Time, 8, true, quarft_Date, 10},          {qdoft_Memo, -1, false, quarft_Memo, 0},
        {qdoft_Text, 40, false, quarft_Text, 40},        {qdoft_Text, 0, false, quarft_Text, 254},
        {qdoft_Blob, -1, false, quarft_Text, 254},       {qdoft_Other, 1000, false, quarft_Text, 255},
    };
    for (const auto& c : cases) {
        TQuarvoFieldType type = quarft_Unknown;
        quint8 length = 99;
        QDO_MapFieldType(c.column, c.size, c.detect, type, length);
        EXPECT_EQ(type, c.type) << int(c.column);
        EXPECT_EQ(length, c.length) << int(c.column);
    }
}

TEST_F(StructureCheckTest, InMemoryFieldDefinitions) {
    auto defs = CreateRoot<TQClass_FieldDefs>();
    defs->AddTextFieldDef(QStringLiteral("A"), 20, QString());
    defs->AddIntFieldDef(QStringLiteral("B"), QString());
    QDO_CheckStructureIntf(Result({{"A", qdoft_Memo, 60}, {"B", qdoft_Integer}, {"N", qdoft_Float}}), QString(), *defs,
                           {ctopt_ExpandStructure});
    ASSERT_EQ(defs->Count(), 3);
    EXPECT_EQ(defs->FieldDef(0)->PhysicalDataType(), qdoft_Memo);
    EXPECT_EQ(defs->FieldDef(0)->Field_Len(), 60);
    EXPECT_EQ(defs->FieldDef(1)->PhysicalIndex(), 1);
    EXPECT_EQ(defs->FieldDef(2)->Field_Name(), QStringLiteral("N"));
    EXPECT_EQ(defs->FieldDef(2)->FieldTypeType(), quarft_Double);
    EXPECT_EQ(defs->FieldDef(2)->PhysicalDataType(), qdoft_Float);
    EXPECT_EQ(defs->FieldDef(2)->PhysicalIndex(), 2);

    // The same rules: a mismatch raises with text 1892 and the (here empty) table name.
    const auto e = QuarvoErrorOf([&] {
        QDO_CheckStructureIntf(Result({{"B", qdoft_Integer}, {"A", qdoft_Text}, {"N", qdoft_Float}}), QString(), *defs,
                               {});
    });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Errors().Strings(0), GetTextFmt(1888, {1, QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(LastLine(*e), GetTextFmt(1892, {QString()}));
}

// ---- on a real database

class TableCheckTest : public CommandSetDatabaseTest {
protected:
    TQDO_DF_DDLCommand& Command(TQDO_DF_DDLCommandSet& ASet, TDDLAction AAction, TCheckTableOptions AOptions) {
        auto command = std::make_unique<TQDO_DF_DDLCommand>();
        command->DDLAction = AAction;
        command->TableName = QStringLiteral("QUARVO_X");
        command->CommandOptions = AOptions;
        TQDO_DF_DDLCommand& added = *command;
        ASet.CommandSet.Add(std::move(command));
        return added;
    }
};

TEST_P(TableCheckTest, ResultColumnsAreClassified) {
    TQDO_DF_TabDef def;
    FillAllTypes(def, 40);
    CreateTable(QStringLiteral("QUARVO_X"), def);
    // Expressions are classified by their values, so the result has a row.
    Db->QDO_ExecDirect(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_X")) +
                       QStringLiteral(" (I) VALUES (1)"));
    QSqlQuery query(Db->QDO_SqlDatabase());
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT X.*, 7 AS N, 'x' AS S FROM ") + Table(QStringLiteral("QUARVO_X")) +
                           QStringLiteral(" X")));
    // SQLite creates dates as DATETIME; PostgreSQL gives a text literal the type "text", a memo.
    const TQDO_FieldDataType date = Postgres() || MySQL() || Firebird() ? qdoft_Date : qdoft_DateTime;
    const TQDO_FieldDataType literal = Postgres() ? qdoft_Memo : qdoft_Text;
    const QList<TQDO_FieldDataType> expected = {qdoft_Text, qdoft_Integer, qdoft_Float,   date,   qdoft_DateTime,
                                                qdoft_Memo, qdoft_Blob,    qdoft_Integer, literal};
    // with the executed query the declared types may come from its statement: the same classes and lengths
    for (const QSqlQuery* executed : {static_cast<const QSqlQuery*>(nullptr), static_cast<const QSqlQuery*>(&query)}) {
        const TQDO_ResultFields fields = QDO_GetResultFields(*Db, query.record(), executed);
        ASSERT_EQ(fields.size(), expected.size());
        for (int i = 0; i < fields.size(); ++i) {
            EXPECT_EQ(fields[i].DataType, expected[i]) << fields[i].Name.toStdString() << (executed ? " (query)" : "");
            EXPECT_EQ(fields[i].Position, i);
        }
        EXPECT_EQ(fields[0].Size, 40);
    }
    // a column under the name of another column is classified as it was without the query
    ASSERT_TRUE(
        query.exec(QStringLiteral("SELECT X.T AS I FROM ") + Table(QStringLiteral("QUARVO_X")) + QStringLiteral(" X")));
    EXPECT_EQ(QDO_GetResultFields(*Db, query.record(), &query).at(0).DataType,
              QDO_GetResultFields(*Db, query.record()).at(0).DataType);
}

TEST_P(TableCheckTest, CheckTableTakesThePhysicalTypes) {
    TQDO_DF_DDLCommandSet set;
    TQDO_DF_DDLCommand& create = Command(set, TDDLAction::tddl_CheckOrCreate, {ctopt_RaiseException});
    FillAllTypes(create.TabDef, 40);
    create.TabDef.At(0)->FldLen = 60;
    Db->QDO_DDLCommandSet(set);
    EXPECT_TRUE(create.TabExists);
    EXPECT_TRUE(create.StrCheckOK);
    EXPECT_EQ(create.TabDef.At(0)->FldBDETyp, qdoft_Text);
    EXPECT_EQ(create.TabDef.At(0)->FldLen, 60);
    EXPECT_EQ(create.TabDef.At(4)->FldBDETyp, qdoft_DateTime);
    EXPECT_EQ(create.TabDef.At(6)->FldBDETyp, qdoft_Blob);
    EXPECT_EQ(create.TabDef.At(6)->PhysIndex, 6);
    EXPECT_EQ(LogLinesStartingWith(QStringLiteral("___________________End: DDLCMDSET:")), 1);
    EXPECT_EQ(LogLinesStartingWith(QStringLiteral("SELECT * FROM ") + Table(QStringLiteral("QUARVO_X"))), 1);

    // A definition that does not match the table: text 1892 with the table name.
    TQDO_DF_DDLCommand check;
    check.TableName = QStringLiteral("QUARVO_X");
    AddEntry(check.TabDef, "I", quarft_Int);
    const auto e = QuarvoErrorOf([&] { Db->QDO_CheckTable(check); });
    ASSERT_TRUE(e);
    EXPECT_EQ(LastLine(*e), GetTextFmt(1892, {QStringLiteral("QUARVO_X")}));
    // The found name as the database reports it (PostgreSQL folds unquoted names to lower case).
    EXPECT_EQ(e->Errors().Strings(0),
              GetTextFmt(1888, {1, QStringLiteral("I"), Postgres() ? QStringLiteral("t") : QStringLiteral("T")}));
}

TEST_P(TableCheckTest, ExtensionFieldsAreAddedToAnExistingTable) {
    TQDO_DF_TabDef def;
    AddEntry(def, "A", quarft_Text, 10);
    CreateTable(QStringLiteral("QUARVO_X"), def);

    TQDO_DF_DDLCommandSet set;
    TQDO_DF_DDLCommand& check =
        Command(set, TDDLAction::tddl_Check, {ctopt_RaiseException, ctopt_AppendExtendedFields});
    AddEntry(check.TabDef, "A", quarft_Text, 10);
    AddEntry(check.TabDefExt, "E1", quarft_Int);
    AddEntry(check.TabDefExt, "A", quarft_Text, 10); // already in the definition
    Db->QDO_DDLCommandSet(set);
    EXPECT_TRUE(check.StrCheckOK);
    EXPECT_TRUE(Db->QDO_FieldExists(QStringLiteral("QUARVO_X"), QStringLiteral("E1")));
    // The second check appended the new column with its physical type.
    ASSERT_EQ(check.TabDef.Count(), 2);
    EXPECT_EQ(check.TabDef.At(1)->FldName.toUpper(), QStringLiteral("E1"));
    EXPECT_EQ(check.TabDef.At(1)->FldBDETyp, qdoft_Integer);
}

TEST_P(TableCheckTest, AFailingExtensionFieldIsLoggedAndEndsTheStepWithoutError) {
    TQDO_DF_TabDef def;
    AddEntry(def, "A", quarft_Text, 10);
    CreateTable(QStringLiteral("QUARVO_X"), def);
    // A reserved word is no column name: the database refuses it.
    auto fill = [](TQDO_DF_DDLCommand& ACommand) {
        AddEntry(ACommand.TabDef, "A", quarft_Text, 10);
        AddEntry(ACommand.TabDefExt, "SELECT", quarft_Int);
        AddEntry(ACommand.TabDefExt, "E2", quarft_Int);
    };
    // Even a command that asks to raise goes on: a system table whose extension cannot be added is used as it is.
    {
        TQDO_DF_DDLCommand command;
        command.TableName = QStringLiteral("QUARVO_X");
        command.CommandOptions = {ctopt_AppendExtendedFields, ctopt_RaiseException};
        fill(command);
        bool appended = true;
        EXPECT_FALSE(QuarvoErrorOf([&] { appended = Db->QDO_AppendExtFields(command); }).has_value());
        EXPECT_FALSE(appended);
    }
    const qsizetype exceptions = LogLinesStartingWith(QStringLiteral("Exception:"));
    EXPECT_EQ(exceptions, 1);

    // Inside a transaction, with or without ctopt_RaiseException: logged, the step ends (E2 is not added), the
    // command reports no success, and the transaction stays usable. (MariaDB refuses DDL inside a transaction: there
    // the step runs by itself.)
    for (const bool raise : {false, true}) {
        SCOPED_TRACE(raise);
        const qsizetype logged = LogLinesStartingWith(QStringLiteral("Exception:"));
        const bool inTransaction = !MySQL();
        if (inTransaction) Db->QDO_BeginTransaction();
        TQDO_DF_DDLCommandSet set;
        TQDO_DF_DDLCommand& check = Command(set, TDDLAction::tddl_Check,
                                            raise ? TCheckTableOptions{ctopt_AppendExtendedFields, ctopt_RaiseException}
                                                  : TCheckTableOptions{ctopt_AppendExtendedFields});
        fill(check);
        TQDO_DF_DDLCommand& exists = Command(set, TDDLAction::tddl_Exists, {});
        Db->QDO_DDLCommandSet(set);
        EXPECT_TRUE(check.TabExists);
        EXPECT_FALSE(check.StrCheckOK);
        EXPECT_TRUE(exists.TabExists);
        EXPECT_EQ(LogLinesStartingWith(QStringLiteral("Exception:")), logged + 1);
        EXPECT_FALSE(Db->QDO_FieldExists(QStringLiteral("QUARVO_X"), QStringLiteral("E2")));
        Db->QDO_ExecDirect(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_X")) +
                           QStringLiteral(" (A) VALUES ('in')"));
        if (inTransaction) Db->QDO_CommitTransaction();
    }
    EXPECT_EQ(Column(QStringLiteral("SELECT A FROM ") + Table(QStringLiteral("QUARVO_X"))), QStringList({"in", "in"}));
}

TEST_P(TableCheckTest, FailingCommandsStopTheSetOnlyWithRaiseException) {
    TQDO_DF_DDLCommandSet set;
    TQDO_DF_DDLCommand& missing = Command(set, TDDLAction::tddl_Check, {});
    AddEntry(missing.TabDef, "A", quarft_Text, 10);
    TQDO_DF_DDLCommand& create = Command(set, TDDLAction::tddl_Create, {});
    AddEntry(create.TabDef, "A", quarft_Text, 10);
    // Inside a transaction on PostgreSQL the failed check must not take the creation with it. Firebird carries out
    // table definitions at the commit, so a table created inside a transaction cannot be checked before it, and
    // MariaDB refuses DDL inside a transaction (it would end it): there the set runs by itself.
    const bool inTransaction = !Firebird() && !MySQL();
    if (inTransaction) Db->QDO_BeginTransaction();
    Db->QDO_DDLCommandSet(set);
    if (inTransaction) Db->QDO_CommitTransaction();
    EXPECT_FALSE(missing.TabExists);
    EXPECT_FALSE(missing.StrCheckOK);
    EXPECT_TRUE(create.StrCheckOK);
    EXPECT_TRUE(Db->QDO_TableExists(QStringLiteral("QUARVO_X")));
    EXPECT_EQ(LogLinesStartingWith(QStringLiteral("___________________End: DDLCMDSET:")), 1);

    // With ctopt_RaiseException the set stops at the failure, and its entry has no footer.
    TQDO_DF_DDLCommandSet again;
    TQDO_DF_DDLCommand& twice = Command(again, TDDLAction::tddl_Create, {ctopt_RaiseException});
    AddEntry(twice.TabDef, "A", quarft_Text, 10);
    TQDO_DF_DDLCommand& drop = Command(again, TDDLAction::tddl_Delete, {ctopt_RaiseException});
    EXPECT_TRUE(QuarvoErrorOf([&] { Db->QDO_DDLCommandSet(again); }));
    EXPECT_TRUE(Db->QDO_TableExists(drop.TableName));
    EXPECT_EQ(LogLinesStartingWith(QStringLiteral("___________________End: DDLCMDSET:")), 1);

    // Dropping fields takes the names from the list.
    TQDO_DF_DDLCommandSet add;
    TQDO_DF_DDLCommand& field = Command(add, TDDLAction::tddl_AddField, {ctopt_RaiseException});
    AddEntry(field.TabDef, "B", quarft_Int);
    Command(add, TDDLAction::tddl_DropFields, {ctopt_RaiseException});
    TStringList names;
    names.Add(QStringLiteral("A"));
    Db->QDO_DDLCommandSet(add, &names);
    EXPECT_FALSE(Db->QDO_FieldExists(QStringLiteral("QUARVO_X"), QStringLiteral("A")));
    EXPECT_TRUE(Db->QDO_FieldExists(QStringLiteral("QUARVO_X"), QStringLiteral("B")));
}

QUARVO_INSTANTIATE_DATABASES(TableCheckTest);
