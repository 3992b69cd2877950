// The SQL dialect: names and the simple SELECT, literals per database system, the index names and column types,
// the statement texts of the DDL, and the DDL run on SQLite (no schema) and on the PostgreSQL server (schema GEO).
#include "database/TQDODatabase.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettings.h"
#include "database/TQDOLogger.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"
#include "support/QuarvoTest.h"
#include "tables/TQDO_CommandSetRecords.h"

#include "CommandSetTestSupport.h"
#include "DatabaseTestSupport.h"

#include <optional>

using namespace quarvo;
using quarvo::test::QuarvoErrorOf;
using enum TQDO_ProviderType;
using enum TQDO_DataBaseType;
using enum TQuarvoFieldType;

namespace {

// Without a logger the list is empty, so an expected line is then simply not found. The result is
// a snapshot: after further statements the function has to be called again.
QStringList LogLines() {
    return QDOLogger ? QDOLogger->LogFile().ToQStringList() : QStringList();
}

// A connection whose database system comes from a driver identifier, without connecting.
std::unique_ptr<TQDODatabase> Dialect(const char* ADriverID, const QString& ASchema = QString(),
                                      TQDO_DataBaseType AKind = FDC_DataBase) {
    auto db = std::make_unique<TQDODatabase>(FDC_DataBase, QStringLiteral("MYDB"));
    // The connection string has to be set before QDO_InitProviderSettings, which takes the
    // database system from its DriverID. The kind AKind is set last, on top of the finished
    // provider settings.
    db->DatabaseSettings().SetConnectionString(QStringLiteral("DriverID=") + QString::fromLatin1(ADriverID));
    db->DatabaseSettings().SetSchema(ASchema);
    db->QDO_InitProviderSettings();
    db->SetQuarvoDBType(AKind);
    return db;
}

// The command of the table QUARVO_X: PRJ_ID text 6 with an index, LOCID integer.
void FillQuarvoX(TQDO_DF_DDLCommand& ACommand) {
    // The fields are appended, so the command must be a fresh one. LOCID ends up at index 1, which
    // is where the tests change its options.
    ACommand.TableName = QStringLiteral("QUARVO_X");
    ACommand.TabDef.Add(std::make_unique<TQDO_DF_FldEntry>(
        QStringLiteral("PRJ_ID"), quarft_Text, 6, TQDO_DF_FldEntry::FldOptIndexed, TQDO_FieldDataType::qdoft_Other, 0));
    ACommand.TabDef.Add(std::make_unique<TQDO_DF_FldEntry>(QStringLiteral("LOCID"), quarft_Int, 10, 0,
                                                           TQDO_FieldDataType::qdoft_Other, 0));
}

} // namespace

// The connections of these tests come from Dialect and are not opened, so what is checked is the
// text that is built, the log or the error that is raised.
class SQLDialectTest : public QuarvoTest {};

TEST_F(SQLDialectTest, NamesAndSimpleSelect) {
    auto db = Dialect("SQLite", QStringLiteral("GEO"));
    EXPECT_EQ(db->QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG")), QStringLiteral("QUARVO_LOC_LOCREG"));
    // Schema and prefix are independent of each other: one method adds only the schema, the other
    // only the prefix, and the third puts both before the name.
    EXPECT_EQ(db->QDO_GetSchemaTabName(QStringLiteral("T")), QStringLiteral("GEO.T"));
    EXPECT_EQ(db->QDO_GetSchemaPrefixTabName(QStringLiteral("T")), QStringLiteral("GEO.QUARVO_T"));
    QString param;
    // The method adds the schema to the table name itself. The double blanks before WHERE and
    // ORDER BY are part of the expected text, and the last argument receives the same statement as
    // the result.
    EXPECT_EQ(db->QDO_CreateSimpleSelect(QStringLiteral("T"), true, QStringLiteral("A,B"), QStringLiteral("A=1"),
                                         QStringLiteral("B"), param),
              QStringLiteral("SELECT DISTINCT A,B FROM GEO.T  WHERE A=1  ORDER BY B"));
    EXPECT_EQ(param, QStringLiteral("SELECT DISTINCT A,B FROM GEO.T  WHERE A=1  ORDER BY B"));
    // An empty condition and an empty order leave out their keywords together with the blanks
    // before them.
    EXPECT_EQ(db->QDO_CreateSimpleSelect(QStringLiteral("T"), false, QStringLiteral("*"), QString(), QString(), param),
              QStringLiteral("SELECT * FROM GEO.T"));

    TStringList clausels;
    // An empty list gives an empty text and not a pair of brackets, which would be no valid
    // condition.
    EXPECT_EQ(TQDODatabase::QDO_SQL_CombineOrClausels(clausels), QString());
    clausels.Add(QStringLiteral("A=1"));
    clausels.Add(QStringLiteral("B=2"));
    // Each clause gets its own brackets, so an AND or OR inside one keeps its grouping after the
    // join.
    EXPECT_EQ(TQDODatabase::QDO_SQL_CombineOrClausels(clausels), QStringLiteral("(A=1) OR (B=2)"));
    // The underscore stands for exactly one character in a LIKE pattern, so three of them match
    // three characters.
    EXPECT_EQ(db->QDO_SingleJoker(3), QStringLiteral("___"));
    EXPECT_TRUE(db->QDO_StringContainsWildCard(QStringLiteral("AB%")));
    EXPECT_TRUE(db->QDO_StringContainsWildCard(QStringLiteral("A_B")));
    // Only the SQL wildcards % and _ count; the asterisk of file patterns is an ordinary character
    // here.
    EXPECT_FALSE(db->QDO_StringContainsWildCard(QStringLiteral("A*B")));
}

TEST_F(SQLDialectTest, DateLiteralsPerDatabaseSystem) {
    const QString date = QStringLiteral("31.05.2024");
    const QString dateTime = QStringLiteral("31.05.2024 14:05:00");
    // The input is always day, month, year with dots. SQLite and PostgreSQL take the ISO order,
    // Firebird keeps the dots, Access wants the month first between # signs, and Oracle gets a
    // TO_DATE call with its format.
    const struct {
        const char* driver;
        QString date;
        QString dateTime;
    } cases[] = {
        {"SQLite", QStringLiteral("'2024-05-31'"), QStringLiteral("'2024-05-31 14:05:00'")},
        {"PG", QStringLiteral("'2024-05-31'"), QStringLiteral("'2024-05-31 14:05:00'")},
        {"FB", QStringLiteral("'31.05.2024'"), QStringLiteral("'31.05.2024 14:05:00'")},
        {"MSAcc", QStringLiteral("#05/31/2024#"), QStringLiteral("#05/31/2024 14:05:00#")},
        {"Ora", QStringLiteral("TO_DATE('31.05.2024','dd.mm.yyyy')"),
         QStringLiteral("TO_DATE('31.05.2024 14:05:00','dd.mm.yyyy hh24:mi:ss')")},
    };
    for (const auto& c : cases) {
        auto db = Dialect(c.driver);
        EXPECT_EQ(db->QDO_ReformatQuarvoDateString(date), c.date) << c.driver;
        EXPECT_EQ(db->QDO_ReformatQuarvoDateTimeString(dateTime), c.dateTime) << c.driver;
        // An empty input gives an empty text on every system, not an empty literal such as ''.
        EXPECT_EQ(db->QDO_ReformatQuarvoDateString(QString()), QString());
        EXPECT_EQ(db->QDO_ReformatQuarvoDateTimeString(QString()), QString());
    }
    // Oracle takes the first 19 characters of a date-time, and a quote cannot end its literal.
    auto ora = Dialect("Ora");
    // The date-time has 10 characters for the date, a blank and 8 for the time, which makes 19, so
    // the appended ":123" is cut off.
    EXPECT_EQ(ora->QDO_ReformatQuarvoDateTimeString(dateTime + QStringLiteral(":123")),
              QStringLiteral("TO_DATE('31.05.2024 14:05:00','dd.mm.yyyy hh24:mi:ss')"));
    // The quote after the 1 is doubled, so the whole input stays inside the literal and Oracle
    // sees it as one text.
    EXPECT_EQ(ora->QDO_ReformatQuarvoDateString(QStringLiteral("1') OR (1=1")),
              QStringLiteral("TO_DATE('1'') OR (1=1','dd.mm.yyyy')"));
    // Without a date format the date-time stays as it is.
    auto db = Dialect("SQLite");
    db->DatabaseSettings().ParamDateFormat.clear();
    EXPECT_EQ(db->QDO_ReformatQuarvoDateTimeString(dateTime), dateTime);
    // The date alone behaves differently from the date-time: with the format missing it gives an
    // empty text.
    EXPECT_EQ(db->QDO_ReformatQuarvoDateString(date), QString());
}

TEST_F(SQLDialectTest, ParameterValuesAreNumbersOrQuoted) {
    auto db = Dialect("SQLite");
    QString final;
    EXPECT_EQ(db->QDO_FormatSQLParameter(QStringLiteral("O'Brien"), quarft_Text), QStringLiteral("'O''Brien'"));
    // A value of unknown type is treated as a text, so it is quoted and each quote inside it
    // doubled. It is not passed through as it stands.
    EXPECT_EQ(db->QDO_FormatSQLParameter(QStringLiteral("x' OR '1'='1"), quarft_Unknown),
              QStringLiteral("'x'' OR ''1''=''1'"));
    // A number goes into the statement without quotes, so it has to be a real one: blanks around
    // it are dropped and the decimal comma becomes a point.
    EXPECT_EQ(db->QDO_FormatSQLParameter(QStringLiteral(" 1,5 "), quarft_Double), QStringLiteral("1.5"));
    EXPECT_EQ(db->QDO_FormatSQLParameter(QStringLiteral("-12"), quarft_Int), QStringLiteral("-12"));
    EXPECT_EQ(db->QDO_FormatSQLParameter(QStringLiteral("31.05.2024"), quarft_Date), QStringLiteral("'2024-05-31'"));
    EXPECT_EQ(db->QDO_FormatSQLParameter(QStringLiteral("31.05.2024 14:05:00"), quarft_TimeStamp),
              QStringLiteral("'2024-05-31 14:05:00'"));
    // Since numbers are written unquoted, anything that is not a plain number raises. That covers
    // an expression, an empty text, a thousands separator and the hexadecimal form, for both
    // methods and both number types.
    for (const char* refused : {"1 OR 1=1", "", "1,000.5", "0x10"}) {
        EXPECT_THROW(db->QDO_FormatSQLParameter(QString::fromLatin1(refused), quarft_Int), EConvertError) << refused;
        EXPECT_THROW(db->QDO_FormatPortalParameter(QString::fromLatin1(refused), quarft_Double, final), EConvertError)
            << refused;
    }
    try {
        db->QDO_FormatSQLParameter(QStringLiteral("1 OR 1=1"), quarft_Double);
    } catch (const EConvertError& E) {
        EXPECT_EQ(E.Message, QStringLiteral("'1 OR 1=1' is not a valid floating point value"));
    }

    // The portal form raises for a bad number but answers a bad date with an empty text. A date
    // may also come as a serial counted in days from 30.12.1899: 45292 is 1 January 2024, and 151
    // days later 45443 is 31 May 2024.
    const struct {
        QString value;
        TQuarvoFieldType type;
        QString literal;
    } portal[] = {
        {QStringLiteral("2,5"), quarft_Double, QStringLiteral("2.5")},
        {QStringLiteral("O'Brien"), quarft_Text, QStringLiteral("'O''Brien'")},
        {QStringLiteral("A = 1 OR 1=1"), quarft_Unknown, QStringLiteral("'A = 1 OR 1=1'")},
        {QStringLiteral("31.05.2024"), quarft_Date, QStringLiteral("'2024-05-31'")},
        {QStringLiteral("45443"), quarft_Date, QStringLiteral("'2024-05-31'")}, // a date serial
        {QStringLiteral("no date"), quarft_Date, QString()},
        {QStringLiteral("99999999"), quarft_Date, QString()}, // past the year 9999
        {QStringLiteral("1e300"), quarft_TimeStamp, QString()},
        {QStringLiteral("31.05.2024 14:05:00"), quarft_TimeStamp, QStringLiteral("'2024-05-31 14:05:00'")},
    };
    for (const auto& p : portal) {
        // The variable starts with a value of its own, so the cases with an empty result prove
        // that the method overwrites it there as well.
        final = QStringLiteral("old");
        EXPECT_EQ(db->QDO_FormatPortalParameter(p.value, p.type, final), p.literal) << p.value;
        EXPECT_EQ(final, p.literal) << p.value;
    }
}

TEST_F(SQLDialectTest, IndexNamesAndColumnTypes) {
    // The number passed in counts from 0 and the one in the name from 1, so 2 gives I3. Oracle
    // takes the schema into the index name; SQL Server leaves it out although one is set.
    const struct {
        const char* driver;
        QString schema;
        QString single;
    } names[] = {
        {"SQLite", QString(), QStringLiteral("QUARVO_X_I3")},
        {"Ora", QStringLiteral("GEO"), QStringLiteral("GEO.QUARVO_X_I3")},
        // a schema stored with a trailing blank is trimmed before its "." is added
        {"Ora", QStringLiteral("GEO "), QStringLiteral("GEO.QUARVO_X_I3")},
        {"MSSQL", QStringLiteral("GEO"), QStringLiteral("QUARVO_X_I3")},
    };
    for (const auto& n : names) {
        auto db = Dialect(n.driver, n.schema);
        EXPECT_EQ(db->QDO_IndexName(2, QStringLiteral("QUARVO_X"), TQDO_IndexKind::qdoik_Single), n.single);
    }
    auto db = Dialect("SQLite");
    EXPECT_EQ(db->QDO_IndexName(0, QStringLiteral("QUARVO_X"), TQDO_IndexKind::qdoik_Combination),
              QStringLiteral("QUARVO_X_C1"));
    try {
        // The cast makes an index kind that is neither single nor combination, to reach the branch
        // that refuses it.
        db->QDO_IndexName(0, QStringLiteral("QUARVO_X"), static_cast<TQDO_IndexKind>(7));
        FAIL() << "no error";
    } catch (const EQuarvoError&) {
        // EQuarvoError has the first handler so that it is told apart from a plain Exception,
        // which is what the method has to raise here.
        FAIL() << "a plain exception is expected";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message, QStringLiteral("Unsupported Index Type"));
    }

    // Only the text type puts its length into the column type; the 10 and 20 of the other types do
    // not appear. An unknown type does not raise but gives a text that no database accepts as a
    // type.
    const struct {
        TQuarvoFieldType type;
        quint8 length;
        const char* builtIn;
        const char* postgres;
        const char* firebird;
    } types[] = {
        {quarft_Text, 6, "VARCHAR(6)", "CHARACTER VARYING(6)", "VARCHAR(6)"},
        {quarft_Int, 10, "INTEGER", "INTEGER", "INTEGER"},
        {quarft_Double, 20, "FLOAT", "DOUBLE PRECISION", "DOUBLE PRECISION"},
        {quarft_Date, 10, "DATE", "DATE", "DATE"},
        {quarft_TimeStamp, 20, "DATETIME", "TIMESTAMP", "TIMESTAMP"},
        {quarft_Blob, 0, "BLOB", "BYTEA", "BLOB SUB_TYPE BINARY"},
        {quarft_Memo, 0, "MEMO", "TEXT", "BLOB SUB_TYPE TEXT"},
        {quarft_Unknown, 0, "UNKNOWN FIELDTYPE", "UNKNOWN FIELDTYPE", "UNKNOWN FIELDTYPE"},
    };
    // A driver of no known database system takes the built-in keywords.
    auto builtIn = Dialect("ODBC");
    auto postgres = Dialect("PG");
    auto firebird = Dialect("FB");
    for (const auto& t : types) {
        // The three systems get the same entry, so a difference in the result comes from the
        // dialect alone.
        const TQDO_DF_FldEntry entry(QStringLiteral("F"), t.type, t.length, 0, TQDO_FieldDataType::qdoft_Other, 0);
        EXPECT_EQ(builtIn->QDO_DDLFieldType(entry), QString::fromLatin1(t.builtIn));
        EXPECT_EQ(postgres->QDO_DDLFieldType(entry), QString::fromLatin1(t.postgres));
        EXPECT_EQ(firebird->QDO_DDLFieldType(entry), QString::fromLatin1(t.firebird));
    }
}

TEST_F(SQLDialectTest, CreateTableStatementsOfARemoteConnectionAreOnlyLogged) {
    // The log has to run before the statements, because it is the only place where they can be
    // seen: the connection is never opened.
    QDO_StartLog();
    auto db = Dialect("SQLite", QStringLiteral("GEO"), REM_Database);
    TQDO_DF_DDLCommand command;
    FillQuarvoX(command);
    // Both options together turn the index of LOCID into a unique one; PRJ_ID keeps its plain
    // index.
    command.TabDef.At(1)->FldOpt = TQDO_DF_FldEntry::FldOptIndexed | TQDO_DF_FldEntry::FldOptUniqueIndex;
    // The extension field sits in a list of its own and must be missing from the first CREATE
    // TABLE below.
    command.TabDefExt.Add(std::make_unique<TQDO_DF_FldEntry>(QStringLiteral("EXT"), quarft_Memo, 0, 0,
                                                             TQDO_FieldDataType::qdoft_Other, 0));
    command.CombinationIndexDefs.Add(QStringLiteral("PRJ_ID,LOCID"));
    db->QDO_CreateTable(command);
    const QStringList lines = LogLines();
    EXPECT_TRUE(lines.contains(QStringLiteral("CREATE TABLE GEO.QUARVO_X (PRJ_ID VARCHAR(6), LOCID INTEGER)")));
    // Single indexes are counted I1, I2, while the combined index starts its own count with C1. On
    // this system the schema stands before the table name but not before the index name.
    EXPECT_TRUE(lines.contains(QStringLiteral("CREATE INDEX QUARVO_X_I1 ON GEO.QUARVO_X (PRJ_ID)")));
    EXPECT_TRUE(lines.contains(QStringLiteral("CREATE UNIQUE INDEX QUARVO_X_I2 ON GEO.QUARVO_X (LOCID)")));
    EXPECT_TRUE(lines.contains(QStringLiteral("CREATE INDEX QUARVO_X_C1 ON GEO.QUARVO_X (PRJ_ID,LOCID)")));
    // Only the end of the line is compared, so whatever the log puts before the entry does not
    // matter.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& l) {
        return l.endsWith(QStringLiteral("CREATETABLE:GEO.QUARVO_X:"));
    }));

    // The extension fields join with ctopt_AppendExtendedFields.
    command.CommandOptions.Include(TCheckTableOption::ctopt_AppendExtendedFields);
    // The same command runs a second time and adds to the same log, so the lines are fetched
    // again. The extension field follows the fields of the table itself.
    db->QDO_CreateTable(command);
    EXPECT_TRUE(LogLines().contains(
        QStringLiteral("CREATE TABLE GEO.QUARVO_X (PRJ_ID VARCHAR(6), LOCID INTEGER, EXT MEMO)")));
}

TEST_F(SQLDialectTest, OperationsOfOtherConnectionKindsRaiseTheirMarkers) {
    auto db = Dialect("SQLite", QString(), ADO_DataBase);
    TQDO_DF_DDLCommand command;
    FillQuarvoX(command);
    TStringList list;
    // The marker is the whole message, and some operations share one: the two existence checks,
    // and the two index operations. The lambdas hold references to db, command and list, which
    // live until the end of the test.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"IQDO1", [&] { db->QDO_TableExists(QStringLiteral("T")); }},
        {"IQDO1", [&] { db->QDO_FieldExists(QStringLiteral("T"), QStringLiteral("F")); }},
        {"IQDO2", [&] { db->QDO_CreateTable(command); }},
        {"IQDO5", [&] { db->QDO_DropTable(QStringLiteral("T")); }},
        {"IQDO6", [&] { db->QDO_DropFields(QStringLiteral("T"), list); }},
        {"IQDO7", [&] { db->QDO_AddField(command); }},
        {"IQDO8", [&] { db->QDO_ModifyField(command); }},
        {"IQDO20200828", [&] { db->QDO_TableGetIndexList(QStringLiteral("T"), list); }},
        {"IQDO20200828", [&] { db->QDO_TableDropAllIndex(QStringLiteral("T")); }},
    };
    for (const auto& [marker, operation] : cases) {
        const auto e = QuarvoErrorOf(operation);
        ASSERT_TRUE(e) << marker;
        EXPECT_EQ(e->Message, QString::fromLatin1(marker));
        // The error carries the marker alone: error number, category and help class keep their
        // neutral values 0, EC_Unknown and -1.
        EXPECT_EQ(e->QDError(), 0);
        EXPECT_EQ(e->ErrorCategorie(), TQuarvoErrorCategorie::EC_Unknown);
        EXPECT_EQ(e->ErrorHelpClassID(), -1);
    }
    // The table list and the listing of the table names list nothing for another kind.
    db->QDO_GetTableList(list, QString());
    db->QDO_AccessOnly_GetTableNamesList(list, ADO_DataBase);
    // The list was also handed to the operations that raised, so this shows that they left nothing
    // in it either.
    EXPECT_EQ(list.Count(), 0);
}

// ---- DDL on a real database: SQLite without schema, PostgreSQL with schema GEO

class DDLTest : public CommandSetDatabaseTest {
protected:
    // The log lines that end with the text.
    qsizetype LogCount(const QString& AEnd) const {
        // The log grows over the whole test, so a count covers everything logged so far, not just
        // the last call.
        const QStringList lines = LogLines();
        return std::count_if(lines.begin(), lines.end(), [&](const QString& l) { return l.endsWith(AEnd); });
    }
    TStringList Indexes() {
        TStringList list;
        Db->QDO_TableGetIndexList(QStringLiteral("QUARVO_X"), list);
        return list;
    }
};

TEST_P(DDLTest, CreateListAndDropATableWithItsIndexes) {
    TQDO_DF_DDLCommand command;
    FillQuarvoX(command);
    Db->QDO_CreateTable(command);
    // The lookup ignores letter case and accepts a schema before the name, even on SQLite, where
    // the table has none.
    EXPECT_TRUE(Db->QDO_TableExists(QStringLiteral("geo.quarvo_x")));
    EXPECT_FALSE(Db->QDO_TableExists(QStringLiteral("QUARVO_Y")));
    // Exactly one lookup has failed so far, the one for QUARVO_Y. The count is taken here, before
    // the lookup of a missing field follows.
    EXPECT_EQ(LogCount(QStringLiteral("RESULT:FALSE")), 1);
    EXPECT_TRUE(Db->QDO_FieldExists(QStringLiteral("QUARVO_X"), QStringLiteral("locid")));
    EXPECT_FALSE(Db->QDO_FieldExists(QStringLiteral("QUARVO_X"), QStringLiteral("NOPE")));

    TStringList tables;
    Db->QDO_AccessOnly_GetTableNamesList(tables, FDC_DataBase);
    // The listing gives the names with the owner before them. IndexOf returns -1 for a missing
    // entry, so 0 is the first hit.
    EXPECT_GE(tables.IndexOf(Db->DBOwner() + QStringLiteral("QUARVO_X")), 0) << tables.Text();

    TStringList indexes = Indexes();
    ASSERT_EQ(indexes.Count(), 1);
    // The database may store the index name in another letter case than it was written, so the
    // comparison ignores case.
    EXPECT_TRUE(SameText(indexes[0], QStringLiteral("QUARVO_X_I1"))) << indexes[0];

    Db->QDO_TableDropAllIndex(QStringLiteral("QUARVO_X"));
    EXPECT_EQ(Indexes().Count(), 0);
    EXPECT_EQ(LogCount(QStringLiteral("DROPINDEX:QUARVO_X:")), 1);
    // A table without indexes: no statement.
    Db->QDO_TableDropAllIndex(QStringLiteral("QUARVO_X"));
    // The count stays at 1 from the first call, which shows that the second one found no index and
    // sent nothing.
    EXPECT_EQ(LogCount(QStringLiteral("DROPINDEX:QUARVO_X:")), 1);

    Db->QDO_DropTable(QStringLiteral("QUARVO_X"));
    EXPECT_FALSE(Db->QDO_TableExists(QStringLiteral("QUARVO_X")));
}

TEST_P(DDLTest, SeveralIndexesAndColumnChanges) {
    TQDO_DF_DDLCommand command;
    FillQuarvoX(command);
    // With the unique index of LOCID, the plain one of PRJ_ID and the combined one, the table has
    // three indexes. The rebuild on SQLite further down has to bring back all three.
    command.TabDef.At(1)->FldOpt = TQDO_DF_FldEntry::FldOptIndexed | TQDO_DF_FldEntry::FldOptUniqueIndex;
    command.TabDef.Add(std::make_unique<TQDO_DF_FldEntry>(QStringLiteral("A"), quarft_Double, 20, 0,
                                                          TQDO_FieldDataType::qdoft_Other, 0));
    command.TabDef.Add(std::make_unique<TQDO_DF_FldEntry>(QStringLiteral("B"), quarft_Date, 10, 0,
                                                          TQDO_FieldDataType::qdoft_Other, 0));
    command.CombinationIndexDefs.Add(QStringLiteral("PRJ_ID,LOCID"));
    Db->QDO_CreateTable(command);
    EXPECT_EQ(Indexes().Count(), 3);

    // Adding needs a command of its own that holds only the new column, not the whole table
    // definition.
    TQDO_DF_DDLCommand add;
    add.TableName = QStringLiteral("QUARVO_X");
    add.TabDef.Add(std::make_unique<TQDO_DF_FldEntry>(QStringLiteral("C"), quarft_Text, 20, 0,
                                                      TQDO_FieldDataType::qdoft_Other, 0));
    Db->QDO_AddField(add);
    EXPECT_TRUE(Db->QDO_FieldExists(QStringLiteral("QUARVO_X"), QStringLiteral("C")));

    // The command that added C with length 20 is used again with 40, so the change is a real one
    // and the new length shows in the logged statement.
    add.TabDef.At(0)->FldLen = 40;
    const QString x = Table(QStringLiteral("QUARVO_X"));
    if (Postgres()) {
        Db->QDO_ModifyField(add);
        EXPECT_EQ(LogCount(QStringLiteral("ALTER TABLE %1 ALTER COLUMN C TYPE CHARACTER VARYING(40)").arg(x)), 1);
    } else if (MySQL()) {
        Db->QDO_ModifyField(add);
        EXPECT_EQ(LogCount(QStringLiteral("ALTER TABLE %1 MODIFY COLUMN C VARCHAR(40)").arg(x)), 1);
    } else if (Firebird()) {
        // Firebird is expected with the bare table name, while the two branches above use the name
        // that Table gives.
        Db->QDO_ModifyField(add);
        EXPECT_EQ(LogCount(QStringLiteral("ALTER TABLE QUARVO_X ALTER COLUMN C TYPE VARCHAR(40)")), 1);
    } else {
        // SQLite cannot change a column: the table is built again with the new column, its rows and its indexes.
        Db->QDO_ModifyField(add);
        // Only the start of the statement is searched for, so the column list of the rebuilt table
        // may vary.
        EXPECT_EQ(LogLines().filter(QStringLiteral("CREATE TABLE QUARVO_X_QREBUILD (")).size(), 1);
        // The new table takes the old name at the end, so the checks that follow find C and the
        // indexes under QUARVO_X again.
        EXPECT_EQ(LogCount(QStringLiteral("ALTER TABLE QUARVO_X_QREBUILD RENAME TO QUARVO_X")), 1);
        EXPECT_TRUE(Db->QDO_FieldExists(QStringLiteral("QUARVO_X"), QStringLiteral("C")));
        EXPECT_EQ(Indexes().Count(), 3);
    }

    // Dropping two columns; the unique index of LOCID goes first.
    Db->QDO_TableDropAllIndex(QStringLiteral("QUARVO_X"));
    TStringList names;
    names.Add(QStringLiteral("A"));
    names.Add(QStringLiteral("B"));
    Db->QDO_DropFields(QStringLiteral("QUARVO_X"), names);
    EXPECT_FALSE(Db->QDO_FieldExists(QStringLiteral("QUARVO_X"), QStringLiteral("A")));
    EXPECT_FALSE(Db->QDO_FieldExists(QStringLiteral("QUARVO_X"), QStringLiteral("B")));
    EXPECT_TRUE(Db->QDO_FieldExists(QStringLiteral("QUARVO_X"), QStringLiteral("LOCID")));
    if (Postgres()) {
        // PostgreSQL drops both columns in one statement and repeats the keyword for each. The two
        // blanks after the table name belong to the expected text.
        EXPECT_EQ(LogCount(QStringLiteral("ALTER TABLE %1  DROP COLUMN A, DROP COLUMN B").arg(x)), 1);
    }
}

TEST_P(DDLTest, FailuresAreLoggedAndExtended) {
    TQDO_DF_DDLCommand command;
    FillQuarvoX(command);
    Db->QDO_CreateTable(command);
    const QString table = Db->QDO_GetSchemaTabName(QStringLiteral("QUARVO_X"));

    // Creating the table a second time is a sure failure on every system, because the first one is
    // still there.
    const auto created = QuarvoErrorOf([&] { Db->QDO_CreateTable(command); });
    ASSERT_TRUE(created);
    // The context, here the qualified table name and the database, is added as the last entry,
    // behind the error of the database itself.
    EXPECT_EQ(created->Errors().Strings(created->Errors().Count() - 1),
              GetTextFmt(1884, {table, QStringLiteral("MYDB")}));
    EXPECT_EQ(created->ErrorCategorie(), TQuarvoErrorCategorie::EC_QDO_Error);
    const QStringList lines = LogLines();
    // The error is extended on its way up but must be logged once. The lines were taken before the
    // next failures, which would add their own.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const QString& l) { return l.startsWith(QStringLiteral("Exception:")); }),
              1);

    const auto dropped = QuarvoErrorOf([&] { Db->QDO_DropTable(QStringLiteral("QUARVO_Y")); });
    ASSERT_TRUE(dropped);
    EXPECT_EQ(dropped->Errors().Strings(dropped->Errors().Count() - 1),
              GetTextFmt(1924, {Db->QDO_GetSchemaTabName(QStringLiteral("QUARVO_Y")), QStringLiteral("MYDB")}));

    // A misspelt statement is a syntax error for HasADOError.
    const auto syntax = QuarvoErrorOf([&] { Db->QDO_ExecDirect(QStringLiteral("SELEC * FROM QUARVO_X")); });
    ASSERT_TRUE(syntax);
    // The answer is given by a code in the ADO form although the connection is no ADO one, so
    // callers can ask for a syntax error in the same way on each system. The second code must not
    // match, or the check would say nothing.
    EXPECT_TRUE(syntax->HasADOError(QStringLiteral("80040E14"))) << syntax->Message;
    EXPECT_FALSE(syntax->HasADOError(QStringLiteral("80004005")));

    // Names that are no plain names never reach the database.
    TQDO_DF_DDLCommand bad;
    FillQuarvoX(bad);
    // Pasted into a CREATE TABLE, this name would complete the statement and bring a DROP TABLE
    // behind it. The existence check at the end shows that the table survived.
    bad.TableName = QStringLiteral("T (A INTEGER); DROP TABLE QUARVO_X; --");
    const auto refused = QuarvoErrorOf([&] { Db->QDO_CreateTable(bad); });
    ASSERT_TRUE(refused);
    // Only the first ten characters are compared, since the message goes on with the names that
    // were filled in.
    EXPECT_EQ(refused->Errors().Strings(refused->Errors().Count() - 1).left(10), GetText(1884).left(10));
    EXPECT_TRUE(Db->QDO_TableExists(QStringLiteral("QUARVO_X")));
}

INSTANTIATE_TEST_SUITE_P(Databases, DDLTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& Info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names. The four database keys fit as they are; a key with a hyphen
                             // or a dot would have to be converted.
                             return std::string(Info.param);
                         });

// The drop-columns forms of the other database systems, logged before the SQLite database refuses them.
class DropFieldsFormTest : public DatabaseTestBase {
protected:
    class ForcedProvider : public TQDODatabase {
    public:
        using TQDODatabase::TQDODatabase;
        // The provider is protected in the base class, so this class opens it for the test. It
        // decides the form of the statements, while the open connection stays what it was.
        void Force(TQDO_ProviderType AProvider) { FProviderType = AProvider; }
    };
};

TEST_F(DropFieldsFormTest, KeywordWithOrWithoutFormat) {
    ForcedProvider db(FDC_DataBase, QStringLiteral("MYDB"));
    // The database is opened first and the provider changed afterwards. The connection is then
    // made as SQLite, and only the statement text follows SQL Server.
    db.QDO_Open(SQLiteConnectionString(NewDatabaseFile()), true);
    db.Force(ProviderType_MSSQLServer);
    QDO_StartLog();
    TStringList names;
    names.Add(QStringLiteral("A"));
    names.Add(QStringLiteral("B"));
    const auto e = QuarvoErrorOf([&] { db.QDO_DropFields(QStringLiteral("QUARVO_X"), names); });
    ASSERT_TRUE(e);
    // SQLite does not accept the SQL Server form, so the call fails, and the text with the table
    // name is the last entry of the error.
    EXPECT_EQ(e->Errors().Strings(e->Errors().Count() - 1), GetTextFmt(5181, {QStringLiteral("QUARVO_X")}));
    TQClass_DatabaseSettingsDDL& ddl = *db.DatabaseSettings().DDL();
    // A keyword with %s gets the column list put in its place, so the two names become "DROP
    // (A,B)". The built-in keyword has no such place, and the list follows it as "DROP COLUMN
    // A,B".
    ddl.SetUserDDLDROPCOLUMN(QStringLiteral("DROP (%s)"));
    ddl.SetUserDefined(true);
    // This call fails on SQLite as well, but that is enough: the statement is logged before it is
    // run, and the log is what the last two checks read.
    EXPECT_TRUE(QuarvoErrorOf([&] { db.QDO_DropFields(QStringLiteral("QUARVO_X"), names); }));
    const QStringList lines = LogLines();
    EXPECT_TRUE(lines.contains(QStringLiteral("ALTER TABLE QUARVO_X DROP COLUMN A,B"))) << lines.join(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("ALTER TABLE QUARVO_X DROP (A,B)")));
}
