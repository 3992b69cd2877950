#include "CommandSetTestSupport.h"

#include "base/QuarvoDateTexts.h"
#include "base/QuarvoNumberTexts.h"
#include "config/TQClass_DatabaseSettings.h"
#include "database/TQDOLogger.h"
#include "tables/TQDO_CommandSetRecords.h"

#include <QSqlQuery>
#include <QThread>

#include <atomic>

namespace quarvo::test {

void AddEntry(TQDO_DF_TabDef& ATabDef, const char* AName, TQuarvoFieldType AType, quint8 ALen, int AOpt) {
    ATabDef.Add(std::make_unique<TQDO_DF_FldEntry>(QString::fromLatin1(AName), AType, ALen, AOpt,
                                                   TQDO_FieldDataType::qdoft_Other, -1));
}

void FillAllTypes(TQDO_DF_TabDef& ATabDef, quint8 ATextLength) {
    using enum TQuarvoFieldType;
    AddEntry(ATabDef, "T", quarft_Text, ATextLength);
    AddEntry(ATabDef, "I", quarft_Int);
    AddEntry(ATabDef, "D", quarft_Double, 20);
    AddEntry(ATabDef, "DT", quarft_Date);
    AddEntry(ATabDef, "TS", quarft_TimeStamp, 20);
    AddEntry(ATabDef, "M", quarft_Memo, 0);
    AddEntry(ATabDef, "B", quarft_Blob, 0);
}

int RunOnTwoThreads(const std::function<void(int AThread)>& AWork) {
    QDO_StopLog(QString());
    std::atomic<int> failures = 0;
    const auto run = [&](int AThread) {
        try {
            AWork(AThread);
        } catch (const std::exception& E) {
            ADD_FAILURE() << E.what();
            ++failures;
        }
    };
    std::unique_ptr<QThread> first(QThread::create(run, 0));
    std::unique_ptr<QThread> second(QThread::create(run, 1));
    first->start();
    second->start();
    first->wait();
    second->wait();
    return failures;
}

QStringList LogLines() {
    return QDOLogger ? QDOLogger->LogFile().ToQStringList() : QStringList();
}

qsizetype LogLinesStartingWith(const QString& AStart) {
    const QStringList lines = LogLines();
    return std::count_if(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(AStart); });
}

void MemoryRecord::SetValue(int AFieldIndex, const QString& AValue) {
    while (Values.size() <= AFieldIndex) Values << QString();
    Values[AFieldIndex] = AValue;
}

void MemoryRecord::AddRecordValueInt(int AFieldIndex, int Value) {
    SetValue(AFieldIndex, QString::number(Value));
}

void MemoryRecord::AddRecordValueDateTime(int AFieldIndex, TDateTime Value) {
    SetValue(AFieldIndex, QDO_TimeStampText(Value));
}

void MemoryRecord::AddRecordValueDate(int AFieldIndex, TDateTime Value) {
    SetValue(AFieldIndex, DateToDMY(Value));
}

void MemoryRecord::AddRecordValueReal(int AFieldIndex, double Value) {
    SetValue(AFieldIndex, FloatToStrPoint(Value));
}

std::unique_ptr<MemoryTable> MemoryTable::New() {
    auto table = CreateRoot<MemoryTable>();
    table->FieldDefs = CreateRoot<TQClass_FieldDefs>();
    return table;
}

MemoryRecord& MemoryTable::AddRow(const QStringList& AValues) {
    auto& record = static_cast<MemoryRecord&>(*AppendRecord_Intf(0));
    record.Values = AValues;
    return record;
}

IQuarvoRecord* MemoryTable::AppendRecord_Intf(int ARecordID) {
    return Records.emplace_back(std::make_unique<MemoryRecord>(ARecordID)).get();
}

QUARVO_CLASS_IMPL(MemoryTable)

} // namespace quarvo::test

using namespace quarvo;

void CommandSetDatabaseTest::SetUp() {
    DatabaseTestBase::SetUp();
    if (Postgres()) {
        QUARVO_REQUIRE_POSTGRES();
        QString user;
        const QString server = test::PostgresConnectionString(&user);
        Db->QDO_Open(server + QStringLiteral(";USER_NAME=") + user, true);
        Db->QDO_ExecDirect(QStringLiteral("SET client_min_messages = warning"));
        Db->QDO_ExecDirect(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(Schema()));
        Db->QDO_ExecDirect(QStringLiteral("CREATE SCHEMA ") + Schema());
        Db->DatabaseSettings().SetSchema(Schema());
    } else if (MySQL()) {
        QUARVO_REQUIRE_MYSQL();
        QString user;
        const QString server = test::MySQLConnectionString(&user);
        Db->QDO_Open(server + QStringLiteral(";USER_NAME=") + user, true);
        Db->QDO_ExecDirect(QStringLiteral("DROP DATABASE IF EXISTS ") + Schema());
        Db->QDO_ExecDirect(QStringLiteral("CREATE DATABASE ") + Schema());
        Db->DatabaseSettings().SetSchema(Schema());
    } else if (Firebird()) {
        QUARVO_REQUIRE_FIREBIRD();
        Db->QDO_Open(QStringLiteral("DriverID=FB;Database=") + NewFirebirdFile() + QStringLiteral(";USER_NAME=SYSDBA"),
                     true);
    } else {
        Db->QDO_Open(SQLiteConnectionString(NewDatabaseFile()), true);
    }
    ASSERT_TRUE(Db->IsOpen());
    QDO_StartLog();
}

void CommandSetDatabaseTest::TearDown() {
    if (Postgres() && Db->IsOpen()) {
        if (Db->QDO_InTransaction()) Db->QDO_RollbackTransaction();
        Db->QDO_ExecDirect(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(Schema()));
    }
    if (MySQL() && Db->IsOpen()) {
        if (Db->QDO_InTransaction()) Db->QDO_RollbackTransaction();
        Db->QDO_ExecDirect(QStringLiteral("DROP DATABASE IF EXISTS ") + Schema());
    }
    Db->QDO_CloseDataBase();
    DatabaseTestBase::TearDown();
}

void CommandSetDatabaseTest::CreateTable(const QString& AName, const TQDO_DF_TabDef& ATabDef) {
    TQDO_DF_DDLCommand command;
    command.TableName = AName;
    command.TabDef.Assign(ATabDef);
    Db->QDO_CreateTable(command);
}

QStringList CommandSetDatabaseTest::Column(const QString& ASQL) {
    QSqlQuery query(Db->QDO_SqlDatabase());
    QStringList values;
    if (!query.exec(ASQL)) {
        ADD_FAILURE() << ASQL.toStdString();
        return values;
    }
    while (query.next()) values << (query.value(0).isNull() ? QStringLiteral("<NULL>") : query.value(0).toString());
    return values;
}

QString CommandSetDatabaseTest::OtherDatabaseConnectionString() {
    if (Postgres()) {
        Db->QDO_ExecDirect(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(OtherSchema()));
        Db->QDO_ExecDirect(QStringLiteral("CREATE SCHEMA ") + OtherSchema());
    }
    if (MySQL()) {
        Db->QDO_ExecDirect(QStringLiteral("DROP DATABASE IF EXISTS ") + OtherSchema());
        Db->QDO_ExecDirect(QStringLiteral("CREATE DATABASE ") + OtherSchema());
    }
    if (Sqlite()) return SQLiteConnectionString(NewDatabaseFile(QStringLiteral("b.db")));
    if (Firebird())
        return QStringLiteral("DriverID=FB;Database=") + NewFirebirdFile(QStringLiteral("b.fdb")) +
               QStringLiteral(";USER_NAME=SYSDBA");
    return SecondConnectionString();
}

QString CommandSetDatabaseTest::SecondConnectionString() const {
    QString user;
    QString server;
    if (Postgres()) server = test::PostgresConnectionString(&user);
    if (MySQL()) server = test::MySQLConnectionString(&user);
    if (Sqlite()) server = SQLiteConnectionString(Db->QDO_SqlDatabase().databaseName());
    if (Firebird()) {
        server = QStringLiteral("DriverID=FB;Database=") + Db->QDO_SqlDatabase().databaseName();
        user = QStringLiteral("SYSDBA");
    }
    return user.isEmpty() ? server : server + QStringLiteral(";USER_NAME=") + user;
}

void CommandSetDatabaseTest::OpenSecondConnection(TQDODatabase& AConnection, const QString& AConnectionString) const {
    AConnection.SetShowQDOCursor(false);
    AConnection.QDO_Open(AConnectionString, true);
    if (Postgres() || MySQL()) AConnection.DatabaseSettings().SetSchema(Schema());
}
