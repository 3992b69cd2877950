// The local SQL engine of the data helpers: a private in-memory SQLite database (QSQLITE ":memory:", a connection of
// its own) into which memory tables are copied under their names, so that statements can join them. Table and
// field names must be plain names (raises otherwise, before a statement is sent); values are bound. The engine
// belongs to the thread that made it.
#pragma once

#include "database/QDO_SQLClause.h"

#include <QString>

namespace quarvo {

class TQuarvoMemTable;

class TQDOLocalSQL {
public:
    TQDOLocalSQL();
    ~TQDOLocalSQL();
    TQDOLocalSQL(const TQDOLocalSQL&) = delete;
    TQDOLocalSQL& operator=(const TQDOLocalSQL&) = delete;

    // The memory table's fields and rows as the table AName (one of that name before is replaced).
    void AttachTable(const QString& AName, const TQuarvoMemTable& ATable);
    // Runs the statement (its values bound to ":W" + n) and reads every row into ATable. A failing statement
    // raises the program's error with the statement.
    void Open(const TQDO_SQLClause& AStatement, TQuarvoMemTable& ATable);

    // "Select LOCTYPE, INVID, PRJ_ID, LOCID, ProjectGUID FROM " + the register table.
    static TQDO_SQLClause RegisterStatement(const QString& ARegisterTable);
    // "SELECT Distinct(LOCTYPE) FROM LOCREG INNER JOIN " + the memory table + " ON LOCREG.INVID = " + it + ".INVID".
    static TQDO_SQLClause ObjectTypesStatement(const QString& AMemTableName);
    // "SELECT T.*, LOCREG.INVID[, LOCREG.ProjectGUID] FROM (T INNER JOIN LOCREG ON (T.LOCID = LOCREG.LOCID) AND
    // (T.PRJ_ID = LOCREG.PRJ_ID)) INNER JOIN M ON LOCREG.INVID = M.INVID", then " " + the condition when it has a
    // text.
    static TQDO_SQLClause JoinStatement(const QString& ATable, const QString& AMemTableName, bool AWithProjectGUID,
                                        const TQDO_SQLClause& ACondition);

private:
    QString FConnectionName;
};

} // namespace quarvo
