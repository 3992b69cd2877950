// The data helpers that serve a database's rows to other programs: result sets as JSON (the memory table's JSON
// text) or comma-separated text, an update of one row from a memory table's current record, and the empty record of
// a table. They keep no state; every operation works on the database or data set it is given, and database errors
// pass on to the caller. The statements are those of the database layer (database/QDO_DataHelperStatements.h).
#pragma once

#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <functional>

namespace quarvo {

class TObject;
class TQDODatabase;
class TQDOLocalSQL;
class TQDO_SQLClause;
class TQuarvoMemTable;

// Called for each joined table: the object-type name, the opened join and the caller's result container.
using TDataHelperQueryOpened =
    std::function<void(const QString& AObjectType, const TQuarvoMemTable& AJoin, TObject* AContainer)>;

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

    // The register rows (LOCTYPE, INVID, PRJ_ID, LOCID, ProjectGUID of the register table) read from the database and
    // given to the local engine as LOCREG.
    static void SQL_Action_LOCREG(const QString& ARegisterTable, TQDODatabase& ADatabase, TQDOLocalSQL& ALocalSQL);
    // The distinct object types of the objects that the memory table (given to the engine under its name) lists.
    static void SQL_Action_LOCTYPES(const QString& AMemTableName, TQDOLocalSQL& ALocalSQL, TQuarvoMemTable& AResult);
    // For each table in order: its rows read ("Select * from" it) and given to the engine under its name, joined
    // with LOCREG and the memory table (with the project GUID when asked, the condition after), and handed to the
    // event with the table's object-type name.
    static void SQL_Action_JoinTables(const QString& AMemTableName, TQDODatabase& ADatabase, const QStringList& ATables,
                                      const TDataHelperQueryOpened& AOnQueryOpened, TObject* AContainer,
                                      TQDOLocalSQL& ALocalSQL, bool AWithProjectGUID, const TQDO_SQLClause& ACondition);
    // The handler for SQL_Action_JoinTables' event: appends to the container (a TQClass_QuarvoDataContainer) a dataset
    // named ATableName in the JSON format holding BuildJSON of the join. Nothing for no container or another class.
    static void OnQueryOpenAndAddToContainer(const QString& ATableName, const TQuarvoMemTable& AJoin,
                                             TObject* AContainer);
    // The table's name after its first "LOC_" (found without regard to case); the name itself without one.
    static QString ObjectTypeNameOfTable(const QString& ATableName);
};

} // namespace quarvo
