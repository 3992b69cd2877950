// The free-id writer on every database of the tests: its own transaction against the caller's, the retry after a
// unique violation, and two connections (threads) that write "MAX + 1" into one table without a unique key at the
// same time.
#include "database/TQDOBASDatabase.h"
#include "database/TQDOLogger.h"

#include "config/TQClass_DatabaseSettings.h"
#include "database/QDO_SQLText.h"
#include "tables/TQDO_CommandSetRecords.h"

#include "CommandSetTestSupport.h"

#include <QSqlQuery>
#include <QThread>

#include <atomic>

using namespace quarvo;
using namespace quarvo::test;
using enum TQuarvoFieldType;

namespace {

const QString TableName = QStringLiteral("QUARVO_FID");

// Inserts the row (AID, AName) into the table of the connection.
void InsertRow(TQDOBASDatabase& ADb, int AID, const QString& AName) {
    ADb.QDO_OpenForwardQuery(QDO_SQLText(QStringLiteral("INSERT INTO ") + ADb.QDO_GetSchemaTabName(TableName) +
                                             QStringLiteral(" (ID, NAME) VALUES (:W0, :W1)"),
                                         {AID, AName}));
}

// Writes the next free id of the table with the name.
void InsertNext(TQDOBASDatabase& ADb, const QString& AName) {
    InsertRow(ADb, ADb.GetFreeID(TableName, QStringLiteral("ID")), AName);
}

} // namespace

class FreeIDWriteTest : public CommandSetDatabaseTest {
protected:
    FreeIDWriteTest() {
        Db = std::make_unique<TQDOBASDatabase>(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
    }
    TQDOBASDatabase& Bas() const { return static_cast<TQDOBASDatabase&>(*Db); }

    // QUARVO_FID (ID integer, unique when AUniqueID; NAME text 20).
    void CreateFIDTable(bool AUniqueID) {
        TQDO_DF_TabDef def;
        AddEntry(def, "ID", quarft_Int, 10, AUniqueID ? 3 : 0);
        AddEntry(def, "NAME", quarft_Text, 20);
        CreateTable(TableName, def);
    }
    // "id/name" of every row, in id order.
    QStringList Rows() {
        QStringList rows;
        QSqlQuery query(Db->QDO_SqlDatabase());
        EXPECT_TRUE(query.exec(QStringLiteral("SELECT ID, NAME FROM ") + Table(TableName) +
                               QStringLiteral(" ORDER BY ID, NAME")));
        while (query.next()) rows << query.value(0).toString() + QLatin1Char('/') + query.value(1).toString().trimmed();
        return rows;
    }
};

TEST_P(FreeIDWriteTest, OwnTransactionIsCommittedAndTheCallersStaysTheCallers) {
    CreateFIDTable(false);
    // Without a transaction the writer opens and commits its own.
    Bas().QDO_FreeIDWrite(TableName, [&] { InsertNext(Bas(), QStringLiteral("own")); });
    EXPECT_FALSE(Db->QDO_InTransaction());
    EXPECT_EQ(Rows(), QStringList({QStringLiteral("1/own")}));

    // Inside the caller's transaction the write stays open: the caller's rollback undoes it, its commit keeps it.
    Db->QDO_BeginTransaction();
    Bas().QDO_FreeIDWrite(TableName, [&] { InsertNext(Bas(), QStringLiteral("undone")); });
    EXPECT_TRUE(Db->QDO_InTransaction());
    Db->QDO_RollbackTransaction();
    EXPECT_EQ(Rows(), QStringList({QStringLiteral("1/own")}));
    Db->QDO_BeginTransaction();
    Bas().QDO_FreeIDWrite(TableName, [&] { InsertNext(Bas(), QStringLiteral("kept")); });
    Db->QDO_CommitTransaction();
    EXPECT_EQ(Rows(), QStringList({QStringLiteral("1/own"), QStringLiteral("2/kept")}));

    // A failing write without a transaction leaves nothing and no open transaction.
    const auto failing = [&] {
        InsertNext(Bas(), QStringLiteral("lost"));
        throw EQuarvoError::CreateStr(QStringLiteral("stop"));
    };
    const auto ownError = QuarvoErrorOf([&] { Bas().QDO_FreeIDWrite(TableName, failing); });
    ASSERT_TRUE(ownError.has_value());
    EXPECT_EQ(LastLine(*ownError), QStringLiteral("stop"));
    EXPECT_FALSE(Db->QDO_InTransaction());
    EXPECT_EQ(Rows().size(), 2);

    // Inside the caller's transaction only the failing unit is undone: the caller's own write and its transaction
    // stay usable.
    Db->QDO_BeginTransaction();
    InsertRow(Bas(), 10, QStringLiteral("caller"));
    EXPECT_TRUE(QuarvoErrorOf([&] { Bas().QDO_FreeIDWrite(TableName, failing); }).has_value());
    ASSERT_TRUE(Db->QDO_InTransaction());
    Bas().QDO_FreeIDWrite(TableName, [&] { InsertNext(Bas(), QStringLiteral("after")); });
    Db->QDO_CommitTransaction();
    EXPECT_EQ(Rows(), QStringList({QStringLiteral("1/own"), QStringLiteral("2/kept"), QStringLiteral("10/caller"),
                                   QStringLiteral("11/after")}));
}

TEST_P(FreeIDWriteTest, UniqueViolationRunsTheWorkAgainFiveTimesAtMost) {
    CreateFIDTable(true);
    InsertRow(Bas(), 1, QStringLiteral("first"));
    for (const bool callersTransaction : {false, true}) {
        SCOPED_TRACE(callersTransaction ? "caller's transaction" : "own transaction");
        if (callersTransaction) Db->QDO_BeginTransaction();
        // The first try takes a used id, the second a free one.
        int tries = 0;
        Bas().QDO_FreeIDWrite(TableName, [&] {
            InsertRow(Bas(), ++tries == 1 ? 1 : Bas().GetFreeID(TableName, QStringLiteral("ID")),
                      QStringLiteral("retried"));
        });
        EXPECT_EQ(tries, 2);
        // A write that always collides: the unique violation passes on after the fifth try.
        tries = 0;
        const auto error = QuarvoErrorOf([&] {
            Bas().QDO_FreeIDWrite(TableName, [&] {
                ++tries;
                InsertRow(Bas(), 1, QStringLiteral("always"));
            });
        });
        ASSERT_TRUE(error.has_value());
        EXPECT_TRUE(error->HasADOError(QDO_UniqueViolationError));
        EXPECT_EQ(tries, 5);
        EXPECT_EQ(Db->QDO_InTransaction(), callersTransaction);
        if (callersTransaction) Db->QDO_CommitTransaction();
    }
    EXPECT_EQ(Rows(),
              QStringList({QStringLiteral("1/first"), QStringLiteral("2/retried"), QStringLiteral("3/retried")}));
}

TEST_P(FreeIDWriteTest, TwoConnectionsWritingAtOnceTakeDifferentIds) {
    CreateFIDTable(false);
    constexpr int WritesPerConnection = 15;
    const QString connectionString = SecondConnectionString();
    // Each thread owns its connection; the pause between reading and writing lets an unqueued writer read the
    // same maximum.
    EXPECT_EQ(RunOnTwoThreads([&](int AThread) {
                  const QString name = AThread == 0 ? QStringLiteral("a") : QStringLiteral("b");
                  TQDOBASDatabase db(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
                  OpenSecondConnection(db, connectionString);
                  for (int i = 0; i < WritesPerConnection; ++i) {
                      db.QDO_FreeIDWrite(TableName, [&] {
                          const int id = db.GetFreeID(TableName, QStringLiteral("ID"));
                          QThread::msleep(5);
                          InsertRow(db, id, name);
                      });
                  }
                  db.QDO_CloseDataBase();
              }),
              0);
    QStringList ids;
    for (const QString& row : Rows()) ids << row.section(QLatin1Char('/'), 0, 0);
    EXPECT_EQ(ids.size(), 2 * WritesPerConnection);
    ids.removeDuplicates();
    EXPECT_EQ(ids.size(), 2 * WritesPerConnection);
}

// A job's own transaction around its free-id units: committed when the work returns, rolled back when it fails.
// When another connection's unit of the table commits after the job's transaction began, Firebird's snapshot makes
// the job's unit conflict (-913), and the job runs again from its beginning; the other systems queue the unit and
// read the other's row, so the work runs once.
TEST_P(FreeIDWriteTest, JobTransactionBeginsAfreshAfterAnotherWritersCommit) {
    CreateFIDTable(false);
    TQDOBASDatabase other(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
    OpenSecondConnection(other, SecondConnectionString());
    int runs = 0;
    Bas().QDO_FreeIDTransaction([&] {
        if (++runs == 1) other.QDO_FreeIDWrite(TableName, [&] { InsertNext(other, QStringLiteral("other")); });
        Bas().QDO_FreeIDWrite(TableName, [&] { InsertNext(Bas(), QStringLiteral("job")); });
    });
    EXPECT_EQ(runs, Firebird() ? 2 : 1);
    EXPECT_FALSE(Db->QDO_InTransaction());
    EXPECT_EQ(Rows(), QStringList({QStringLiteral("1/other"), QStringLiteral("2/job")}));

    // any other failure rolls the job back at once and passes on
    runs = 0;
    const auto error = QuarvoErrorOf([&] {
        Bas().QDO_FreeIDTransaction([&] {
            ++runs;
            Bas().QDO_FreeIDWrite(TableName, [&] { InsertNext(Bas(), QStringLiteral("lost")); });
            throw EQuarvoError::CreateStr(QStringLiteral("stop"));
        });
    });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(LastLine(*error), QStringLiteral("stop"));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(Db->QDO_InTransaction());
    EXPECT_EQ(Rows().size(), 2);
    other.QDO_CloseDataBase();
}

QUARVO_INSTANTIATE_DATABASES(FreeIDWriteTest);
