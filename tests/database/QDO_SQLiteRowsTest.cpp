// Rows of an SQLite result read from the driver's statement: the same values, types and errors as QSqlQuery gives.
#include "DatabaseTestSupport.h"

#include "database/QDO_SQLiteRows.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <vector>

using namespace quarvo;

namespace {

// Each test gets its own connection, under a fresh UUID name, to a new database file holding one
// empty table T. The fixture keeps the name and not a QSqlDatabase, because Qt wants no handle
// left when removeDatabase runs; the handles here are locals or temporaries.
class QDO_SQLiteRowsTest : public DatabaseTestBase {
protected:
    void SetUp() override {
        DatabaseTestBase::SetUp();
        Connection = QUuid::createUuid().toString();
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Connection);
        db.setDatabaseName(NewDatabaseFile());
        ASSERT_TRUE(db.open());
        // The declared types matter: SQLite converts on insert by column affinity. S turns numbers
        // into text, N and R turn numeric text into numbers, B converts nothing, and D, being
        // DATE, has numeric affinity and keeps a date string as text.
        Exec(QStringLiteral("CREATE TABLE T (N INTEGER, R REAL, S TEXT, B BLOB, D DATE)"));
    }
    void TearDown() override {
        QSqlDatabase::removeDatabase(Connection);
        DatabaseTestBase::TearDown();
    }
    QSqlDatabase Db() const { return QSqlDatabase::database(Connection); }
    void Exec(const QString& ASQL) {
        QSqlQuery query(Db());
        // ASSERT leaves only this helper, so a test goes on after a failed statement, though it is
        // marked as failed.
        ASSERT_TRUE(query.exec(ASQL)) << query.lastError().text().toStdString();
    }
    QSqlQuery Select(const QString& ASQL, QSql::NumericalPrecisionPolicy APolicy = QSql::HighPrecision) {
        QSqlQuery query(Db());
        // Both settings must come before exec: they do not change a result that is already active.
        query.setForwardOnly(true);
        query.setNumericalPrecisionPolicy(APolicy);
        // EXPECT and not ASSERT, since gtest's ASSERT macros return without a value and this
        // function returns the query.
        EXPECT_TRUE(query.exec(ASQL)) << query.lastError().text().toStdString();
        return query;
    }

    QString Connection;
};

// Every row and column: from QSqlQuery, or from the statement through TQDO_SQLiteRows.
bool NextRow(QSqlQuery& AQuery) { return AQuery.next(); }
// These overload pairs give both readers one shape, so that ReadAll runs the same loop over either
// and a difference can only come from the reader.
bool NextRow(TQDO_SQLiteRows& ARows) { return ARows.Next(); }
QVariant ValueAt(QSqlQuery& AQuery, int AColumn) { return AQuery.value(AColumn); }
QVariant ValueAt(TQDO_SQLiteRows& ARows, int AColumn) { return ARows.Value(AColumn); }
QSqlError ErrorOf(QSqlQuery& AQuery) { return AQuery.lastError(); }
QSqlError ErrorOf(TQDO_SQLiteRows& ARows) { return ARows.Error(); }

template <class Rows>
std::vector<std::vector<QVariant>> ReadAll(Rows& ARows, int AColumns, QSqlError& AError) {
    std::vector<std::vector<QVariant>> rows;
    while (NextRow(ARows)) {
        rows.emplace_back();
        for (int c = 0; c < AColumns; ++c) rows.back().push_back(ValueAt(ARows, c));
    }
    // A false from NextRow means either the end or a failed row; only the error taken after the
    // loop tells them apart.
    AError = ErrorOf(ARows);
    return rows;
}

void ExpectSameRows(const std::vector<std::vector<QVariant>>& AExpected,
                    const std::vector<std::vector<QVariant>>& AActual) {
    // Stops here on different row counts, as the loops index AActual by the size of AExpected.
    ASSERT_EQ(AExpected.size(), AActual.size());
    for (size_t r = 0; r < AExpected.size(); ++r)
        for (size_t c = 0; c < AExpected[r].size(); ++c) {
            SCOPED_TRACE(testing::Message() << "row " << r << ", column " << c);
            const QVariant& expected = AExpected[r][c];
            const QVariant& actual = AActual[r][c];
            // Type and null state are compared apart from the value, because QVariant's equality
            // is too lenient: an int 1 equals a 64-bit 1, and a null string equals an empty one.
            EXPECT_EQ(expected.metaType(), actual.metaType());
            EXPECT_EQ(expected.isNull(), actual.isNull());
            EXPECT_EQ(expected, actual);
        }
}

} // namespace

// Each storage class, ASCII and other texts (accented, outside the basic plane, an invalid UTF-8 byte, an embedded
// zero), empty texts and NULLs, under each precision policy of the query.
TEST_F(QDO_SQLiteRowsTest, ValuesAreThoseOfTheDriver) {
    Exec(QStringLiteral("INSERT INTO T VALUES (1, 0.125, 'plain', x'00ff10', '2024-02-29')"));
    Exec(QStringLiteral("INSERT INTO T VALUES (-9223372036854775808, -1e300, 'Grüße €', x'', NULL)"));
    Exec(QStringLiteral("INSERT INTO T VALUES (NULL, NULL, '', NULL, 'x')"));
    // Values that do not fit their column: '12' is stored as the integer 12, '2.5' as a real and 7
    // as the text '7', while the text in B stays text and 45000.5 stays a real.
    Exec(QStringLiteral("INSERT INTO T VALUES ('12', '2.5', 7, 'text in a blob column', 45000.5)"));
    // x'41c3' is an A followed by a UTF-8 lead byte without its continuation. x'610062' is a,
    // zero, b: a reader that stops at the zero would return only the a.
    Exec(QStringLiteral("INSERT INTO T VALUES (3, 2.75, CAST(x'41c3' AS TEXT), 1, CAST(x'610062' AS TEXT))"));
    Exec(QStringLiteral("INSERT INTO T VALUES (4, 1.5, '\U0001F600 A', 2.5, '2024-02-29T10:11:12')"));
    for (QSql::NumericalPrecisionPolicy policy :
         {QSql::HighPrecision, QSql::LowPrecisionDouble, QSql::LowPrecisionInt32, QSql::LowPrecisionInt64}) {
        SCOPED_TRACE(int(policy));
        const QString sql = QStringLiteral("SELECT N, R, S, B, D FROM T ORDER BY rowid");
        QSqlQuery byQuery = Select(sql, policy);
        QSqlError queryError;
        const auto expected = ReadAll(byQuery, 5, queryError);

        // A second run of the same statement, since a forward-only result can be read just once.
        QSqlQuery direct = Select(sql, policy);
        TQDO_SQLiteRows rows;
        ASSERT_TRUE(rows.Open(direct));
        QSqlError directError;
        const auto actual = ReadAll(rows, 5, directError);
        // Guards against two equally short results passing as equal.
        ASSERT_EQ(expected.size(), 6u);
        ExpectSameRows(expected, actual);
        EXPECT_FALSE(queryError.isValid());
        EXPECT_FALSE(directError.isValid());
    }
}

// A row that fails to compute ends the rows with the driver's error; the rows before it were read.
TEST_F(QDO_SQLiteRowsTest, AFailingRowGivesTheDriversError) {
    // The smallest 64-bit integer has no positive counterpart, so abs() fails on the second row
    // with an overflow. The -5 before it lets the statement start well and gives one row, 5; the 7
    // is not reached.
    Exec(QStringLiteral("INSERT INTO T (N) VALUES (-5), (-9223372036854775808), (7)"));
    const QString sql = QStringLiteral("SELECT abs(N) FROM T ORDER BY rowid");
    QSqlQuery byQuery = Select(sql);
    QSqlError queryError;
    const auto expected = ReadAll(byQuery, 1, queryError);

    QSqlQuery direct = Select(sql);
    TQDO_SQLiteRows rows;
    ASSERT_TRUE(rows.Open(direct));
    QSqlError directError;
    const auto actual = ReadAll(rows, 1, directError);
    ExpectSameRows(expected, actual);
    ASSERT_EQ(actual.size(), 1u);
    ASSERT_TRUE(queryError.isValid());
    EXPECT_EQ(directError.type(), queryError.type());
    EXPECT_EQ(directError.text(), queryError.text());
    EXPECT_EQ(directError.nativeErrorCode(), queryError.nativeErrorCode());
    // After the failure the rows stay ended; stepping on must not start the statement again.
    EXPECT_FALSE(rows.Next());
}

// Where the statement does not stand on a first row that nobody has taken, the query reads itself.
TEST_F(QDO_SQLiteRowsTest, OpensOnlyOnAnUntouchedResultWithRows) {
    TQDO_SQLiteRows rows;
    QSqlQuery empty = Select(QStringLiteral("SELECT N FROM T"));
    EXPECT_FALSE(rows.Open(empty));
    EXPECT_FALSE(empty.next());

    Exec(QStringLiteral("INSERT INTO T (N) VALUES (1), (2)"));
    QSqlQuery started = Select(QStringLiteral("SELECT N FROM T ORDER BY N"));
    ASSERT_TRUE(started.next());
    // The query has already taken row 1, so reading from the statement now would lose track of it.
    // The next two checks show that the refused Open did not move the query: it goes on with 2.
    EXPECT_FALSE(rows.Open(started));
    ASSERT_TRUE(started.next());
    EXPECT_EQ(started.value(0).toInt(), 2);

    QSqlQuery insert(Db());
    ASSERT_TRUE(insert.exec(QStringLiteral("INSERT INTO T (N) VALUES (3)")));
    // An INSERT gives no rows to read. After three refused opens the same object still answers
    // Next with false.
    EXPECT_FALSE(rows.Open(insert));
    EXPECT_FALSE(rows.Next());
}
