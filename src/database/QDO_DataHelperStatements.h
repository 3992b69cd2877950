// The statements of the data helpers that serve a database's rows to other programs: an update of one row from the
// current record of a memory table, and the plain read of a whole table. Table and field names must be plain names
// (a schema in front allowed for tables); any other text raises before a statement is sent. Values are bound: the
// record's values to the markers ":" + field name, a condition's to its markers ":W" + n.
#pragma once

#include "database/QDO_SQLClause.h"

#include <QSqlRecord>
#include <QStringList>

namespace quarvo {

class TQDODatabase;
class TQuarvoMemTable;

// "UPDATE " + table + " SET", then for each field of the destination whose name is not among ASkipFields (without
// regard to case) "," before all but the first and " " + name + " = :" + name; then " " + the condition's text.
TQDO_SQLClause QDO_UpdateByRecordStatement(const QString& ATableName, const QSqlRecord& ADestination,
                                           const QStringList& ASkipFields, const TQDO_SQLClause& ACondition);
// Runs the statement with every marker ":" + name of a field of the memory table bound to that field's value in the
// current record (typed as the field), the condition's values to their markers ":W" + n. A driver error raises with the
// line of text 1405.
void QDO_ExecuteWithRecordValues(TQDODatabase& ADatabase, const TQDO_SQLClause& AStatement,
                                 const TQuarvoMemTable& ARecordSource);
// "Select * from " + the table.
TQDO_SQLClause QDO_SelectAllStatement(const QString& ATableName);
// "SELECT " + the fields joined by ", " + " FROM " + the table + " ORDER BY " + the order field: a plain read of
// some fields of a table, also the text of a statement that is stored to run later (a publication's SQL element).
TQDO_SQLClause QDO_SelectFieldsStatement(const QString& ATableName, const QStringList& AFields,
                                         const QString& AOrderField);

} // namespace quarvo
