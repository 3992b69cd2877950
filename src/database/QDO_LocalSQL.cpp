/*
 * Copies memory tables into a private SQLite database and runs statements over them there, so that
 * rows from different sources can be joined. Callers attach each table under the name the
 * statement uses, then open the statement, which sets the target table's fields and appends the
 * rows. The methods share just the connection name and look the connection up by it. The statement
 * builders are static and need no engine; two of them expect a table attached as LOCREG.
 */
#include "database/QDO_LocalSQL.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "database/QDO_SQLText.h"
#include "database/QuarvoMemTable.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QUuid>

namespace quarvo {

namespace {

// Leaves by exception, so a caller has to finish its clean-up, such as a rollback, before calling
// it.
[[noreturn]] void RaiseLocalError(const QString& AStatement, const QSqlError& AError) {
    throw EQuarvoError::CreateStr(GetText(1405) + QStringLiteral(":\r\n") + AStatement + QStringLiteral("\r\n") +
                                      AError.text(),
                                  TQuarvoErrorCategorie::EC_QDO_Error);
}

// Names cannot be bound as values, so QDO_SQLName checks them first; the quotes then make SQLite
// read even a keyword as an identifier.
QString Quoted(const QString& AName) {
    return QLatin1Char('"') + QDO_SQLName(AName) + QLatin1Char('"');
}

} // namespace

// The UUID keeps engines apart in Qt's global list of connections, where adding a name a second
// time would replace the first connection.
TQDOLocalSQL::TQDOLocalSQL()
    : FConnectionName(QStringLiteral("QuarvoLocalSQL-") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FConnectionName);
    db.setDatabaseName(QStringLiteral(":memory:"));
    if (!db.open()) RaiseLocalError(QStringLiteral(":memory:"), db.lastError());
}

TQDOLocalSQL::~TQDOLocalSQL() {
    {
        // The inner block ends this handle before removeDatabase, because Qt warns about a
        // connection that is removed while a handle to it still exists. Closing also discards the
        // in-memory tables.
        QSqlDatabase db = QSqlDatabase::database(FConnectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(FConnectionName);
}

void TQDOLocalSQL::AttachTable(const QString& AName, const TQuarvoMemTable& ATable) {
    QSqlDatabase db = QSqlDatabase::database(FConnectionName, false);
    const QString table = Quoted(AName);
    QStringList columns;
    QStringList markers;
    for (int i = 0; i < ATable.FieldCount(); ++i) {
        columns << Quoted(ATable.Fields().fieldName(i));
        markers << QStringLiteral("?");
    }
    // The columns are declared without a type, so SQLite keeps each value in the storage class it
    // was bound with.
    const QString statements[] = {QStringLiteral("DROP TABLE IF EXISTS ") + table,
                                  QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" (") +
                                      columns.join(QLatin1Char(',')) + QLatin1Char(')')};
    for (const QString& statement : statements) {
        QSqlQuery query(db);
        if (!query.exec(statement)) RaiseLocalError(statement, query.lastError());
    }
    const QString insert = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" VALUES (") +
                           markers.join(QLatin1Char(',')) + QLatin1Char(')');
    // One transaction spares a commit per row. The drop and the create ran before it, so a failed
    // insert leaves an empty table under the name, not the previous one.
    db.transaction();
    QSqlQuery query(db);
    if (!query.prepare(insert)) RaiseLocalError(insert, query.lastError());
    for (int r = 0; r < ATable.RecordCount(); ++r) {
        const QSqlRecord& row = ATable.Record(r);
        for (int i = 0; i < row.count(); ++i) query.bindValue(i, row.value(i));
        if (!query.exec()) {
            const QSqlError error = query.lastError();
            db.rollback();
            RaiseLocalError(insert, error);
        }
    }
    db.commit();
}

void TQDOLocalSQL::Open(const TQDO_SQLClause& AStatement, TQuarvoMemTable& ATable) {
    QSqlQuery query(QSqlDatabase::database(FConnectionName, false));
    query.setForwardOnly(true);
    bool ok = query.prepare(AStatement.Text());
    if (ok) {
        // Value i goes to the marker numbered i, so the markers in the text have to count from 0
        // in the order of Values().
        for (int i = 0; i < AStatement.Values().size(); ++i)
            query.bindValue(QDO_ClauseMarker(i), AStatement.Values()[i]);
        ok = query.exec();
    }
    if (!ok) RaiseLocalError(AStatement.Text(), query.lastError());
    // The structure comes from the result, not from a first row, so a query without rows still
    // gives the table its fields.
    ATable.SetFields(query.record());
    while (query.next()) {
        ATable.AppendRecord();
        for (int i = 0; i < ATable.FieldCount(); ++i) ATable.SetFieldValue(i, query.value(i));
    }
    ATable.First();
}

TQDO_SQLClause TQDOLocalSQL::RegisterStatement(const QString& ARegisterTable) {
    return QDO_SQLText(QStringLiteral("Select LOCTYPE, INVID, PRJ_ID, LOCID, ProjectGUID FROM ") +
                       QDO_SQLTableName(ARegisterTable));
}

TQDO_SQLClause TQDOLocalSQL::ObjectTypesStatement(const QString& AMemTableName) {
    const QString& memory = QDO_SQLName(AMemTableName);
    return QDO_SQLText(QStringLiteral("SELECT Distinct(LOCTYPE) FROM LOCREG INNER JOIN ") + memory +
                       QStringLiteral(" ON LOCREG.INVID = ") + memory + QStringLiteral(".INVID"));
}

TQDO_SQLClause TQDOLocalSQL::JoinStatement(const QString& ATable, const QString& AMemTableName, bool AWithProjectGUID,
                                           const TQDO_SQLClause& ACondition) {
    const QString& table = QDO_SQLName(ATable);
    const QString& memory = QDO_SQLName(AMemTableName);
    QString text = QStringLiteral("SELECT ") + table + QStringLiteral(".*, LOCREG.INVID") +
                   (AWithProjectGUID ? QStringLiteral(", LOCREG.ProjectGUID") : QString()) + QStringLiteral(" FROM (") +
                   table + QStringLiteral(" INNER JOIN LOCREG ON (") + table +
                   QStringLiteral(".LOCID = LOCREG.LOCID) AND (") + table +
                   QStringLiteral(".PRJ_ID = LOCREG.PRJ_ID)) INNER JOIN ") + memory +
                   QStringLiteral(" ON LOCREG.INVID = ") + memory + QStringLiteral(".INVID");
    // The condition follows the last ON directly and has to bring its own keyword: "AND ..."
    // extends the join, "WHERE ..." filters the result, while a bare comparison would be a syntax
    // error.
    if (!ACondition.Text().isEmpty()) text += QLatin1Char(' ') + ACondition.Text();
    return QDO_SQLText(text, ACondition.Values());
}

} // namespace quarvo
