// Databases for the tests of the database layer: SQLite files in a temporary folder and the servers of `./dev test`:
// PostgreSQL, whose address comes in QUARVO_TEST_PG as libpq "key=value" pairs (host, port, user, dbname), MariaDB,
// whose address comes in QUARVO_TEST_MYSQL as "socket=... user=...", and an empty Firebird database file, whose
// path comes in QUARVO_TEST_FIREBIRD (opened through the embedded engine).
#pragma once

#include "base/EQuarvoError.h"
#include "database/TQDODatabase.h"
#include "support/QuarvoTest.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

namespace quarvo::test {

// The connection string of the PostgreSQL test server without login ("DriverID=PG;Server=...;Port=...;
// Database=..."), and its user name; empty when QUARVO_TEST_PG is not set.
inline QString PostgresConnectionString(QString* AUserName = nullptr) {
    const QString address = qEnvironmentVariable("QUARVO_TEST_PG");
    if (address.isEmpty()) return QString();
    QString host, port, user, dbname;
    for (const QString& item : address.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString key = item.section(QLatin1Char('='), 0, 0);
        const QString value = item.section(QLatin1Char('='), 1);
        if (key == QLatin1String("host")) host = value;
        if (key == QLatin1String("port")) port = value;
        if (key == QLatin1String("user")) user = value;
        if (key == QLatin1String("dbname")) dbname = value;
    }
    if (AUserName) *AUserName = user;
    return QStringLiteral("DriverID=PG;Server=%1;Port=%2;Database=%3").arg(host, port, dbname);
}

// The connection string of the MariaDB test server without login ("DriverID=MySQL;Server=<socket>;Database=mysql"),
// and its user name; empty when QUARVO_TEST_MYSQL is not set.
inline QString MySQLConnectionString(QString* AUserName = nullptr) {
    const QString address = qEnvironmentVariable("QUARVO_TEST_MYSQL");
    if (address.isEmpty()) return QString();
    QString socket, user;
    for (const QString& item : address.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString key = item.section(QLatin1Char('='), 0, 0);
        const QString value = item.section(QLatin1Char('='), 1);
        if (key == QLatin1String("socket")) socket = value;
        if (key == QLatin1String("user")) user = value;
    }
    if (AUserName) *AUserName = user;
    return QStringLiteral("DriverID=MySQL;Server=%1;Database=mysql").arg(socket);
}

// A schema (PostgreSQL) or database (MariaDB) name of this test process: ABase with the process id. Test processes
// run side by side on one server, and each makes, fills and drops its own.
inline QString ProcessServerName(const QString& ABase) {
    return ABase + QLatin1Char('_') + QString::number(QCoreApplication::applicationPid());
}

// Runs the statements over a connection of its own to AConnection.
inline void RunAdminStatements(const QString& AConnection, const QStringList& AStatements) {
    TQDODatabase Database(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("ADMIN"));
    Database.QDO_Open(AConnection, true);
    for (const QString& Statement : AStatements) Database.QDO_ExecDirect(Statement);
    Database.QDO_CloseDataBase();
}

// A project database of its own on a test server, named ABase + this process's id: a schema on PostgreSQL ("PG"), a
// database on MariaDB ("MySQL"). Gives its connection (with the server's user), its schema and the statements that
// remove it again (for RunAdminStatements), and makes it empty. False, with nothing made, for another system or
// when the server is not given.
inline bool NewServerDatabase(const QString& ASystem, const QString& ABase, QString& AConnection, QString& ASchema,
                              QStringList& ADrop) {
    QString User;
    const QString Own = ProcessServerName(ABase);
    if (ASystem == QLatin1String("PG") && !PostgresConnectionString().isEmpty()) {
        AConnection = PostgresConnectionString(&User) + QStringLiteral(";USER_NAME=") + User;
        ADrop = {QStringLiteral("SET client_min_messages = warning"),
                 QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(Own)};
        RunAdminStatements(AConnection, ADrop + QStringList{QStringLiteral("CREATE SCHEMA ") + Own});
    } else if (ASystem == QLatin1String("MySQL") && !MySQLConnectionString().isEmpty()) {
        AConnection = MySQLConnectionString(&User) + QStringLiteral(";USER_NAME=") + User;
        ADrop = {QStringLiteral("DROP DATABASE IF EXISTS ") + Own};
        RunAdminStatements(AConnection, ADrop + QStringList{QStringLiteral("CREATE DATABASE ") + Own});
    } else {
        return false;
    }
    ASchema = Own;
    return true;
}

// The empty Firebird database file of the tests (copied for each test); empty when QUARVO_TEST_FIREBIRD is not set.
inline QString FirebirdTemplateFile() {
    return qEnvironmentVariable("QUARVO_TEST_FIREBIRD");
}

// The program error that AFunction raises, or none when it returns.
template <class F> std::optional<quarvo::EQuarvoError> QuarvoErrorOf(F&& AFunction) {
    try {
        AFunction();
    } catch (const quarvo::EQuarvoError& E) {
        return E;
    }
    return std::nullopt;
}

} // namespace quarvo::test

// Skips the test when the PostgreSQL test server is not given (a test binary run by hand).
#define QUARVO_REQUIRE_POSTGRES()                                                                                     \
    if (::quarvo::test::PostgresConnectionString().isEmpty())                                                         \
    GTEST_SKIP() << "QUARVO_TEST_PG is not set: run the tests with ./dev test for the PostgreSQL server"

// Skips the test when the MariaDB test server is not given.
#define QUARVO_REQUIRE_MYSQL()                                                                                        \
    if (::quarvo::test::MySQLConnectionString().isEmpty())                                                            \
    GTEST_SKIP() << "QUARVO_TEST_MYSQL is not set: run the tests with ./dev test for the MariaDB server"

// Skips the test when the Firebird test database is not given.
#define QUARVO_REQUIRE_FIREBIRD()                                                                                     \
    if (::quarvo::test::FirebirdTemplateFile().isEmpty())                                                             \
    GTEST_SKIP() << "QUARVO_TEST_FIREBIRD is not set: run the tests with ./dev test for the Firebird database"

// A fixture with a temporary folder for SQLite files.
class DatabaseTestBase : public QuarvoTest {
protected:
    // The set-up of the base fixture skipped the test (its server is not given) or failed. gtest still runs the rest
    // of a derived set-up, and every tear-down: a derived set-up returns at this, and a tear-down undoes only what
    // was made.
    static bool SetUpStopped() { return IsSkipped() || HasFatalFailure(); }
    // A new empty file in the folder (an empty file is an empty SQLite database).
    QString NewDatabaseFile(const QString& AName = QStringLiteral("a.db")) {
        const QString file = Dir.path() + QLatin1Char('/') + AName;
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        return file;
    }
    // A copy of the empty Firebird test database in the folder, with write access.
    QString NewFirebirdFile(const QString& AName = QStringLiteral("a.fdb")) {
        const QString file = Dir.path() + QLatin1Char('/') + AName;
        QFile::copy(::quarvo::test::FirebirdTemplateFile(), file);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        return file;
    }
    QString SQLiteConnectionString(const QString& AFile) const {
        return QStringLiteral("DriverID=SQLite;Database=") + AFile;
    }

    QTemporaryDir Dir;
};
