// The read-only read on every database of the tests: a statement inside it cannot change a table (the server
// refuses it, or on Firebird the read's transaction is rolled back), the read itself returns its rows, and the
// connection writes again afterwards.
#include "database/QDO_ReadOnlyRead.h"
#include "database/TQDODatabase.h"

#include "CommandSetTestSupport.h"
#include "database/QDO_SQLText.h"

#include <QSqlQuery>

using namespace quarvo;
using namespace quarvo::test;
using enum TQuarvoFieldType;

namespace {

const QString TableName = QStringLiteral("QUARVO_ROR");

} // namespace

class ReadOnlyReadTest : public CommandSetDatabaseTest {
protected:
    void SetUp() override {
        CommandSetDatabaseTest::SetUp();
        if (SetUpStopped()) return;
        TQDO_DF_TabDef def;
        AddEntry(def, "ID", quarft_Int);
        CreateTable(TableName, def);
        Insert(1);
    }
    void Insert(int AID) {
        Db->QDO_ExecuteBound(QDO_SQLText(
            QStringLiteral("INSERT INTO ") + Table(TableName) + QStringLiteral(" (ID) VALUES (:W0)"), {AID}));
    }
    QStringList Ids() { return Column(QStringLiteral("SELECT ID FROM ") + Table(TableName) + QStringLiteral(" ORDER BY ID")); }
};

TEST_P(ReadOnlyReadTest, WritesInsideDoNotStay) {
    QStringList read;
    QDO_ReadOnlyRead(*Db, [&] { read = Ids(); });
    EXPECT_EQ(read, QStringList{"1"});
    try {
        QDO_ReadOnlyRead(*Db, [&] { Insert(2); });
        // only Firebird lets the statement run; its transaction is rolled back
        EXPECT_TRUE(Firebird());
    } catch (const std::exception&) {
        EXPECT_FALSE(Firebird());
    }
    EXPECT_FALSE(Db->QDO_InTransaction());
    Insert(3);
    EXPECT_EQ(Ids(), QStringList({"1", "3"}));
}

TEST_P(ReadOnlyReadTest, RefusedInsideTheCallersTransaction) {
    Db->QDO_BeginTransaction();
    bool ran = false;
    EXPECT_THROW(QDO_ReadOnlyRead(*Db, [&] { ran = true; }), std::exception);
    EXPECT_FALSE(ran);
    Db->QDO_RollbackTransaction();
}

QUARVO_INSTANTIATE_DATABASES(ReadOnlyReadTest);
