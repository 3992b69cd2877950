// The data helpers that serve a database's rows to other programs: result sets as JSON (the memory table's JSON
// text) or comma-separated text, an update of one row from a memory table's current record, and the empty record of
// a table. They keep no state; every operation works on the database or data set it is given, and database errors
// pass on to the caller. The statements are those of the database layer (database/QDO_DataHelperStatements.h).
#pragma once

#include <QSqlRecord>
#include <QString>
#include <QStringList>

namespace quarvo {

class TQDODatabase;
class TQDO_SQLClause;
class TQuarvoMemTable;

class TDataHelperBase {
public:
    TDataHelperBase() = delete;

    // The fields a JSON text leaves out: PRJ_ID, LOCID, INVID, INVID_1 and RECID (compared without regard to case).
    static const QStringList& ExcludedJSONFields();
    // True when a field of the data set has one of the names (without regard to case).
    static bool internal_DatasetContainsFields(const TQuarvoMemTable& ADataset, const QStringList& AFieldNames);
    // The data set's JSON text; with any of the left-out fields, that of a copy without them (the other fields with
    // their names, types and sizes, every record).
    static QString BuildJSON(const TQuarvoMemTable& ADataset);
    // The rows as comma-separated text, the field names in the first line; a value with a comma, a quote or a line
    // break is quoted with its quotes doubled.
    static QString BuildCSV(const TQuarvoMemTable& ADataset);
    // "Select * from" the table into a memory table, and its JSON text.
    static QString GetEmptyRecord(const QString& ATableName, TQDODatabase& ADatabase);
    // "UPDATE " + table + " SET" the destination's fields but those skipped, each " name = :name", then " " + the
    // condition; run with the memory table's current record (SQL_Action_ExecuteQuery).
    static void SQL_Action_UpdateRecordByMemTableRecord(TQDODatabase& ADatabase, const QString& ATableName,
                                                        const QSqlRecord& ADestination,
                                                        const TQuarvoMemTable& AMemTable,
                                                        const TQDO_SQLClause& ACondition,
                                                        const QStringList& ASkipFields);
    // The statement with every marker of a field of the memory table bound to its value in the current record.
    static void SQL_Action_ExecuteQuery(TQDODatabase& ADatabase, const TQDO_SQLClause& AStatement,
                                        const TQuarvoMemTable& AMemTable);
};

} // namespace quarvo
