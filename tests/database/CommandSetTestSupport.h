// Support of the command-set tests: a small in-memory table behind the table, record and field-list interfaces
// (the field list is the real one), an open test database on SQLite or on the PostgreSQL server of ./dev test, and
// helpers for errors and the command log.
#pragma once

#include "base/EQuarvoError.h"
#include "core/TQ_Quarvo.h"
#include "database/TQDODatabase.h"
#include "tables/QuarvoTableInterfaces.h"
#include "tables/TQClass_FieldDefs.h"

#include "DatabaseTestSupport.h"

#include <functional>
#include <optional>
#include <vector>

namespace quarvo::test {

// The last line of an error (the newest context).
inline QString LastLine(const EQuarvoError& E) {
    return E.Errors().Strings(E.Errors().Count() - 1);
}

// Appends an entry of unknown physical type (as before a table check) to a table definition.
void AddEntry(TQDO_DF_TabDef& ATabDef, const char* AName, TQuarvoFieldType AType, quint8 ALen = 10, int AOpt = 0);
// T text of ATextLength, I integer, D double, DT date, TS time stamp, M memo, B blob.
void FillAllTypes(TQDO_DF_TabDef& ATabDef, quint8 ATextLength);

// Runs AWork(0) and AWork(1) on two threads at once and waits for both; an exception of either is a test failure.
// The command log is stopped first: it belongs to the user-interface thread, and the threads stand for other
// programs, which would not write into it. Returns the number of threads that failed.
int RunOnTwoThreads(const std::function<void(int AThread)>& AWork);

// The lines of the running command log.
QStringList LogLines();
// The number of log lines that start with the text.
qsizetype LogLinesStartingWith(const QString& AStart);

// A record of MemoryTable: value texts by field index in the record forms (numbers with ".", dates dd.mm.yyyy,
// date-times dd.mm.yyyy hh:nn:ss).
class MemoryRecord final : public IQuarvoRecord {
public:
    explicit MemoryRecord(int ARecordID) : RecordID(ARecordID) {}

    int RecordID;
    QStringList Values;

    void AddRecordValue(int AFieldIndex, const QString& Value) override { SetValue(AFieldIndex, Value); }
    void AddRecordValueInt(int AFieldIndex, int Value) override;
    void AddRecordValueDateTime(int AFieldIndex, TDateTime Value) override;
    void AddRecordValueDate(int AFieldIndex, TDateTime Value) override;
    void AddRecordValueReal(int AFieldIndex, double Value) override;
    void SetValue(int AFieldIndex, const QString& AValue) override;
    void SetValueInt(int AFieldIndex, int AValue) override { AddRecordValueInt(AFieldIndex, AValue); }
    void SetValueReal(int AFieldIndex, double AValue, int) override { AddRecordValueReal(AFieldIndex, AValue); }
    void SetValueReal(int AFieldIndex, double AValue) override { AddRecordValueReal(AFieldIndex, AValue); }
    void SetValueTimeStamp(int AFieldIndex, TDateTime AValue) override { AddRecordValueDateTime(AFieldIndex, AValue); }
    void SetValueTimeStamp(int, int, TDateTime) override {}
    void SetValueDate(int AFieldIndex, TDateTime AValue) override { AddRecordValueDate(AFieldIndex, AValue); }
    QString GetValue(int AFieldIndex) const override { return Values.value(AFieldIndex); }
    int GetValueInt(int) const override { return 0; }
    double GetValueReal(int, bool& ValueOK) const override { return ValueOK = false, 0; }
    double GetValueReal(int) const override { return 0; }
    double GetValueReal(const QString&) const override { return 0; }
    TDateTime GetValueTimeStamp(int) const override { return 0; }
    TDateTime GetValueTimeStamp(int, int) const override { return 0; }
    TDateTime GetValueDate(int) const override { return 0; }
    bool GetValueEmpty(int FieldIndex) const override { return GetValue(FieldIndex).isEmpty(); }
    bool GetValueEmpty(const QString&) const override { return true; }
    int GetRecordIndex_Intf() const override { return -1; }
    int FindFieldIndex(const QString&) const override { return -1; }
    bool CompareRecordValues_Intf(const IQuarvoRecord*, int, int) const override { return false; }
};

// An in-memory table: records in order, a real field-definition list.
class MemoryTable : public TQ_Quarvo, public IQuarvoTable {
    QUARVO_CLASS(MemoryTable, TQ_Quarvo)
public:
    static std::unique_ptr<MemoryTable> New();

    std::unique_ptr<TQClass_FieldDefs> FieldDefs;
    std::vector<std::unique_ptr<MemoryRecord>> Records;

    MemoryRecord& AddRow(const QStringList& AValues);
    MemoryRecord& Row(int AIndex) const { return *Records.at(AIndex); }

    IQuarvoRecord* AppendRecord_Intf(int ARecordID) override;
    IQuarvoRecord* GetRecord_Intf(int AIndex) const override { return Records.at(AIndex).get(); }
    int GetRecordCount() const override { return int(Records.size()); }
    void DeleteRecord(int AIndex) override { Records.erase(Records.begin() + AIndex); }
    IQuarvoRecord* FindRecordByFieldValue(int, const QString&) const override { return nullptr; }
    void ClearRecords() override { Records.clear(); }
    IQuarvoFieldDefs* GetFieldDefs_Intf() const override { return FieldDefs.get(); }
};

} // namespace quarvo::test

// A fixture whose database is SQLite (a file in a temporary folder), the PostgreSQL test server (a schema of its own,
// Schema()), the MariaDB test server (a database of its own, which MySQL names as schema) or a Firebird database file
// (no schema), chosen by the test parameter "SQLite" / "PG" / "MySQL" / "FB"; the command log runs.
class CommandSetDatabaseTest : public DatabaseTestBase, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override;
    void TearDown() override;
    bool Postgres() const { return QString::fromLatin1(GetParam()) == QLatin1String("PG"); }
    bool Sqlite() const { return QString::fromLatin1(GetParam()) == QLatin1String("SQLite"); }
    bool MySQL() const { return QString::fromLatin1(GetParam()) == QLatin1String("MySQL"); }
    bool Firebird() const { return QString::fromLatin1(GetParam()) == QLatin1String("FB"); }
    // The schema of the fixture's database on PostgreSQL and MariaDB, and that of the second database
    // (OtherDatabaseConnectionString): GEO and GEO2 with this process's id, so that test processes running side by
    // side on one server never share one.
    static QString Schema() { return quarvo::test::ProcessServerName(QStringLiteral("GEO")); }
    static QString OtherSchema() { return quarvo::test::ProcessServerName(QStringLiteral("GEO2")); }
    // Creates the table name (the "QUARVO_" name without schema) with the definition through the DDL of the
    // connection.
    void CreateTable(const QString& AName, const quarvo::TQDO_DF_TabDef& ATabDef);
    // The values of the first column of a statement, as texts ("<NULL>" for NULL).
    QStringList Column(const QString& ASQL);
    // The connection string of another connection to the fixture's database (with the login). Make it on the test's
    // thread: the fixture's connection belongs to it.
    QString SecondConnectionString() const;
    // The connection string of a second, empty database of the same system: another file on SQLite and Firebird,
    // the schema OtherSchema() on PostgreSQL and the database of that name on MariaDB (made anew; set it as the
    // connection's schema).
    QString OtherDatabaseConnectionString();
    // Opens another connection to the fixture's database with that string (no wait cursor), in the same schema.
    void OpenSecondConnection(quarvo::TQDODatabase& AConnection, const QString& AConnectionString) const;
    // The table name with the schema.
    QString Table(const QString& AName) const { return Db->QDO_GetSchemaTabName(AName); }

    std::unique_ptr<quarvo::TQDODatabase> Db =
        std::make_unique<quarvo::TQDODatabase>(quarvo::TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
};

#define QUARVO_INSTANTIATE_DATABASES(Suite)                                                                            \
    INSTANTIATE_TEST_SUITE_P(                                                                                          \
        Databases, Suite, ::testing::Values("SQLite", "PG", "MySQL", "FB"),                                            \
        [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); })
