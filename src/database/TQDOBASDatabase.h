// TQDOBASDatabase: the connection that the database objects create. On top of TQDODatabase it moves whole in-memory
// tables (TQClass_Table) in and out of the database: it reads the result of a SELECT into a table of known or of
// discovered structure, inserts all records of a table, builds and runs INSERT, UPDATE and DELETE statements for
// single records, counts rows, fetches single values and value lists and free ids, and wraps the DDL commands that
// create, check, extend, change and drop tables for a table structure. Everything runs through the command sets of
// the connection and so reaches the command log.
//
// Table names. An argument called APrefixTableName is the physical name with the "QUARVO_" prefix and without
// schema; the statements add the schema. ANOTPrefixTableName and ATableName are logical names: the prefix is added
// here. Table names and the field names given as text must be plain names (QDO_SQLName): any other raises before a
// statement is sent. Conditions (Where, Clausel, ACondition, ExtClausel) are TQDO_SQLClause: a text that names its
// values with the markers ":W" + n, and the values, which are bound when the statement runs (the command log shows
// them as the driver writes them). The SQL_Get...Condition functions below build them. Only a statement that a user
// wrote (stored queries, the SQL window) arrives as text and runs as it is.
//
// Parameters. Record statements name their values ":P" + the field's position in the field definitions (from 0);
// the values are bound by the physical data types of the fields, which a table check, a table creation or a
// structure read sets (QDO_ExecuteCommandSet). Blob fields never take part in a record INSERT or UPDATE; their
// contents go through QDO_GetBlobData and QDO_PutBlobData.
#pragma once

#include "database/QDO_SQLClause.h"
#include "database/TQDODatabase.h"
#include "tables/TQDO_CommandSetRecords.h"

#include <QString>

#include <functional>
#include <memory>

namespace quarvo {

class TQClass_FieldDef;
class TQClass_FieldDefs;
class TQClass_Record;
class TQClass_Table;
class TQClass_TableStructure;
class TStringList;

class TQDOBASDatabase : public TQDODatabase {
public:
    using TQDODatabase::TQDODatabase;

    // ---- conditions (for WHERE clauses; every value bound)

    // "(PRJ_ID = :W0)" with AProjectID.
    static TQDO_SQLClause SQL_GetProjectIDCondition(const QString& AProjectID);
    // "(ProjectGUID = :W0)" with AProjectGUID.
    static TQDO_SQLClause SQL_GetProjectGUIDCondition(const QString& AProjectGUID);
    // The project condition + " AND (LOCID = :W1)" with AObjectID.
    static TQDO_SQLClause SQL_GetObjectIDCondition(const QString& AProjectID, int AObjectID);
    // The project condition + " AND (LOCID IN (:W1, :W2, ...))" with the object ids, in their order; the project
    // condition alone without ids.
    static TQDO_SQLClause SQL_GetObjectIDsCondition(const QString& AProjectID, const QList<int>& AObjectIDs);
    // "(INVID LIKE :W0 ESCAPE '!')" with the pattern of every inventory id of the object: AProjectID and
    // AObjectID with four digits, with "%", "_" and "!" escaped by "!" (they match only themselves), then six
    // single-character wildcards of the connection. On Firebird the marker is cast to VARCHAR(64), so that an
    // escaped pattern longer than the column still binds.
    TQDO_SQLClause SQL_GetINVIDJoker(const QString& AProjectID, int AObjectID) const;
    // The same LIKE condition for the inventory ids that start with AStart (escaped as above) followed by AJokers
    // single-character wildcards.
    TQDO_SQLClause SQL_GetINVIDLike(const QString& AStart, int AJokers) const;
    // "(AColumn LIKE :W0 ESCAPE '!')" with the pattern as it stands (the caller escapes its values with
    // QDO_EscapeLike); on Firebird the marker is cast as above. AColumn must be a plain name, optionally with a
    // table alias in front.
    TQDO_SQLClause SQL_GetLikeCondition(const QString& AColumn, const QString& APattern) const;

    // ---- reading (QDO_ReadCommandSet2). When DestTable already holds records, the statement runs once per record
    // with that record's values as its ":P" parameters, and the table receives the union of the results; callers
    // that want a plain read pass an empty table. Each returns DestTable's record count afterwards.

    // One read command: ReadColumns becomes -1 with rtcoo_ExpandStructure (the table's field count after the
    // structure step); RecIDField -1 numbers the records 1, 2, 3 ... per execution, else names the result column
    // whose integer value becomes the record id.
    int ReadTableContent(const QString& ASQLCmd, TQClass_Table& DestTable, int RecIDField, int ReadColumns,
                         TReadTableContentOptions ReadTableContentOptions);
    // ReadColumns = DestTable's field count.
    int ReadTableContentRecID(const QString& SQLCmd, TQClass_Table& DestTable, int RecIDField,
                              TReadTableContentOptions Options);
    // "SELECT " + AFields + " FROM " the prefixed table with the condition (its values bound) and the sort order (a
    // list of plain field names, each optionally followed by ASC or DESC, separated by ","; none when empty), read
    // like the form above.
    int ReadTableContentRecID(const QString& APrefixTableName, const QString& AFields, const TQDO_SQLClause& AWhere,
                              const QString& AOrderBy, TQClass_Table& DestTable, int RecIDField,
                              TReadTableContentOptions Options);
    // RecIDField -1.
    int ReadTableContent(const QString& SQLCmd, TQClass_Table& DestTable, int ReadColumns,
                         TReadTableContentOptions Options);
    // RecIDField -1, ReadColumns = DestTable's field count.
    int ReadTableContent(const QString& SQLCmd, TQClass_Table& DestTable, TReadTableContentOptions Options);
    // The same for a statement of the database layer whose values are bound: AStatement's text names them with the
    // markers of the condition helpers (":W" + n).
    int ReadTableContent(const TQDO_SQLClause& AStatement, TQClass_Table& DestTable, TReadTableContentOptions Options);
    // "SELECT * FROM" the table with the condition AWhere (none when empty).
    int ReadFullTableContent(const QString& APrefixTableName, TQClass_Table& ADestTable,
                             TReadTableContentOptions AReadTableContentOptions, const TQDO_SQLClause& AWhere);
    // QDO_CreateSimpleSelect of these parts, read with rtcoo_ExpandStructure added: DestTable's structure is
    // completed from the result. OrderBy is a list of plain field names, each optionally followed by ASC or DESC,
    // separated by ",".
    int ReadUnstructuredTableData(const QString& APrefixTableName, const QString& Fields, const TQDO_SQLClause& Where,
                                  const QString& OrderBy, bool Distinct, TQClass_Table& DestTable,
                                  TReadTableContentOptions Options);
    int ReadUnstructuredTableData(const QString& sql, TQClass_Table& DestTable, TReadTableContentOptions Options);
    // The statement returns at least one row (read into a temporary table).
    bool HasContent(const QString& asql, TReadTableContentOptions AReadTableContentOptions);
    // AValueList is emptied (inside one update bracket) and receives the first result column of every row as text,
    // whatever its type, in result order; NULL gives an empty text. Returns the row count.
    int ReadFieldValues(const QString& ASQLCmd, TStringList& AValueList);
    // The same for a statement of the database layer whose values are bound (":W" + n).
    int ReadFieldValues(const TQDO_SQLClause& AStatement, TStringList& AValueList);
    // "SELECT DISTINCT " AFldName " FROM " the table, ACondition as WHERE and AFldName as ORDER BY.
    int ReadFieldValues(const QString& APrefixTableName, const QString& AFldName, const TQDO_SQLClause& ACondition,
                        TStringList& AValueList);
    // The same values, DISTINCT only when ADistinct.
    int ReadFieldValues(const QString& APrefixTableName, const QString& AFldName, const TQDO_SQLClause& ACondition,
                        bool ADistinct, TStringList& AValueList);
    // The distinct values of AFldName in the whole table, ordered (a NULL left out on SQLite and PostgreSQL, an
    // empty text elsewhere). On SQLite and PostgreSQL, which
    // read every index entry for a DISTINCT, each value is found by one seek in the field's index (a recursive
    // MIN(...) > previous), so that a table of many rows and few values is read in as many steps as it has values.
    int ReadDistinctFieldValues(const QString& APrefixTableName, const QString& AFldName, TStringList& AValueList);
    // The same distinct, ordered values: FieldValue receives the first one when there is one (otherwise it stays
    // unchanged); returns the number of distinct values.
    int GetFieldValue(const QString& APrefixTableName, const QString& FldName, const TQDO_SQLClause& Where,
                      QString& FieldValue);
    // "Count(" + AFieldName + ") AS VCNT" (AFieldName a plain name or "*") under the condition; 0 when the
    // statement returns no row.
    int GetRecordCount(const QString& APrefixTableName, const QString& AFieldName, const TQDO_SQLClause& ACondition);
    // The same for a logical table name.
    int GetRecordCountPrefix(const QString& ATableName, const QString& AFieldName, const TQDO_SQLClause& ACondition);
    // ReadFieldValues of a statement that a user wrote (stored queries).
    int GetValueListUserSQL(const QString& sql, TStringList& ValueList);
    // Its first value; empty when there is none.
    QString GetFieldValueUserSQL(const QString& sql);
    // Reads "SELECT * FROM" the table with the condition "1=2" (only the structure comes back) and makes
    // TabStructure a copy of the structure discovered: field names without trailing blanks, with their physical
    // data types and positions.
    void CreateTabStructureFromTable(const QString& APrefixTableName, TQClass_TableStructure& TabStructure,
                                     TReadTableContentOptions ReadTableContentOptions);

    // ---- free numbers

    // "SELECT MAX(" + FieldName + ") AS VCNT FROM" the table under ExtClausel (none when empty), through
    // QDO_GetFreeID: 1 for no value, else the maximum + 1. Two users of one server can read the same free id: a
    // writer reads it and writes with it inside QDO_FreeIDWrite (where MySQL/MariaDB read it with FOR UPDATE, the
    // latest committed rows rather than the transaction's snapshot).
    int GetFreeID(const QString& APrefixTableName, const QString& FieldName,
                  const TQDO_SQLClause& ExtClausel = TQDO_SQLClause());
    // Runs AWork, which reads a free id of the table (GetFreeID) and writes with it, as one unit that writers of
    // the same table on other connections cannot interleave. Without an open transaction (QDO_InTransaction) the
    // unit opens one and commits it when AWork returns, or rolls it back and raises when it fails; inside the
    // caller's transaction it runs under a savepoint, and commit and rollback stay the caller's. Before AWork
    // reads, the writers of the table queue: PostgreSQL pg_advisory_xact_lock and MySQL/MariaDB GET_LOCK (released
    // when the transaction ends; waiting 60 seconds at most, then "IERR:QDOFREEIDLOCK"), both keyed by a stable
    // 64-bit number of the schema-qualified table name; SQLite begins its own transaction with BEGIN IMMEDIATE (the
    // write lock, waiting up to the driver's busy timeout); Firebird updates the table's row of the lock table
    // QUARVO_FREEIDLOCK (created on first use, outside a transaction: inside the caller's transaction a missing
    // lock table raises "IERR:QDOFREEIDLOCK"), and its own transaction starts again while that update conflicts
    // with another writer's, up to the same 60 seconds. When AWork fails with the unique violation
    // (HasADOError(QDO_UniqueViolationError)) its writes are rolled back and it runs again, five times at most;
    // then, and on any other error, the error passes on.
    void QDO_FreeIDWrite(const QString& APrefixTableName, const std::function<void()>& AWork);
    // Makes QDO_FreeIDWrite usable inside a transaction that the caller opens afterwards: on Firebird the lock table
    // is created when missing (outside a transaction only; inside one a missing table raises "IERR:QDOFREEIDLOCK");
    // nothing on the other systems.
    void QDO_FreeIDWriteReady();
    // Runs AWork as one transaction of its own, for a job whose writes of several steps (free-id units among them)
    // stand or fall together: committed when AWork returns, rolled back when it fails (the failure passes on).
    // Inside the caller's transaction AWork runs under a savepoint, and commit and rollback stay the caller's. On
    // Firebird the lock table of the free-id units is made first (QDO_FreeIDWriteReady).
    void QDO_OneTransaction(const std::function<void()>& AWork);
    // Runs AWork as one transaction of its own whose free-id units may need it begun afresh: on Firebird a unit
    // inside a longer transaction meets an update conflict on its lock row (SQLCODE -913) when another writer of the
    // table committed since the transaction's snapshot began, and no waiting avoids that. The transaction is then
    // rolled back and AWork runs again from its beginning, with a snapshot that sees the other's commit, at most
    // QDO_FreeIDRestarts times in all before the conflict passes on; so AWork reads again whatever it keeps in
    // memory. Any other failure rolls back and passes on; a run that returns is committed. Inside the caller's
    // transaction AWork runs once (under a savepoint on PostgreSQL, QDO_RunUnderSavepoint), and starting again is
    // the caller's (QDO_IsFreeIDConflict).
    void QDO_FreeIDTransaction(const std::function<void()>& AWork);
    // The failure is the conflict after which a job's transaction begun afresh can succeed: on Firebird the update
    // conflict (-913), and the unique violation of the insert of a table's first lock row by a second writer.
    bool QDO_IsFreeIDConflict(const std::exception& E) const;
    static constexpr int QDO_FreeIDRestarts = 30;

    // ---- writing (QDO_ExecuteCommandSet: without the caller's transaction a set is written whole or not at all)

    // One execute command "INSERT INTO " + schema table [+ " (" + field names joined by "," + ")"] + CR LF +
    // " VALUES (" + ":P" + field number joined by "," + ")" + CR LF over all fields of the source structure, blob
    // fields included, with one row per record. A table without records writes nothing.
    void InsertTableData(const QString& APrefixTableName, TQClass_Table& ASourceTable, bool AWithFieldList);
    // Sets the statement of ExecuteCommand for the fields FromFieldIndex to ToFieldIndex (-1: the first / the
    // last field), blob fields left out:
    //   tecmd_insert  "INSERT INTO " table " (" names ")" CR LF " VALUES (" markers ")" CR LF
    //   tecmd_update  "UPDATE " table "  SET " name " = " marker, ... (IdFieldName left out) CR LF
    //                 " WHERE " IdFieldName " = " marker CR LF
    //   tecmd_delete  "DELETE FROM " table "  WHERE  " IdFieldName " = " marker CR LF
    // Any other action, and an IdFieldName that FieldDefs lacks (update and delete), raise "IERR:QDORECORDACTION".
    void IDCMD_RecordActionSQL(TExeCmdAction CmdAction, TQDO_DF_ExecuteCommand& ExecuteCommand,
                               const QString& APrefixTableName, const QString& IdFieldName,
                               const TQClass_FieldDefs& FieldDefs, int FromFieldIndex, int ToFieldIndex);
    // Appends the command of the record action to the set and returns it: for an update with SplitUpdate whose
    // last field (ToFieldIndex, -1 the last of FieldDefs) is above 127, two commands, for the fields 0 to 127 and
    // from 128 on, and the second is returned. Each command gets the table definition of all FieldDefs and, with a
    // record, one row of all its values.
    TQDO_DF_ExecuteCommand* IDCMD_RecordActionCommand(TExeCmdAction CmdAction, const TQClass_Record* ARecord,
                                                      TQDO_DF_ExecuteCommandSet& ExecuteCommandSet,
                                                      const QString& APrefixTableName, const QString& IdFieldName,
                                                      const TQClass_FieldDefs& FieldDefs, int ToFieldIndex,
                                                      bool SplitUpdate);
    // The record action as a set of its own, run at once.
    void IDCMD_RecordActionExecute(TExeCmdAction CmdAction, const TQClass_Record& ARecord,
                                   const QString& APrefixTableName, const QString& IdFieldName,
                                   const TQClass_FieldDefs& FieldDefs, int ToFieldIndex, bool SplitUpdate);
    // An UPDATE of the whole record (every field, no split; the action, ToFieldIndex and SplitUpdate are not used),
    // narrowed by the object key: for each of LOCID, RECID, INVID and SNDID that AFieldDefs has, in this order,
    // " AND " + name + " = :P" + its field number, so that the record's key values are bound like every other
    // value and never become part of the statement. Run at once.
    void IDCMD_RecordActionExecuteLocTable(TExeCmdAction CmdAction, const TQClass_Record& ARecord,
                                           const QString& APrefixTableName, const QString& IdFieldName,
                                           const TQClass_FieldDefs& AFieldDefs, int ToFieldIndex, bool SplitUpdate);
    // "DELETE FROM " + schema table [+ "  WHERE " + Clausel], run at once.
    void DeleteTableData(const QString& APrefixTableName, const TQDO_SQLClause& Clausel);
    // Appends "DELETE FROM " + schema table + " WHERE " + Clausel to the set, the condition's values bound when the
    // set runs.
    void DeleteTableData4ECS(const QString& APrefixTableName, const TQDO_SQLClause& Clausel,
                             TQDO_DF_ExecuteCommandSet& ExecuteCommandSet);
    // The parameterised UPDATE of a location table (ATableName the physical name, optionally with its schema):
    // "UPDATE " + table + " SET ", then for the fields 2 to m (m = CheckMaxField(AMaxField)) name + " = :P" +
    // index, with "," on all but the last, then " WHERE " + the condition + " AND (RECID = :P1)"; the lines joined
    // by CR LF, the condition's values bound with every row. Its table definition comes from the structure's field
    // definitions, so that ":P" + i takes the type of field i.
    static std::unique_ptr<TQDO_DF_ExecuteCommand> LOCATION_CreateUpdateCmd(const TQClass_TableStructure& AStructure,
                                                                            const QString& ATableName,
                                                                            const TQDO_SQLClause& AWhereClause,
                                                                            int AMaxField);
    // The parameterised INSERT: "INSERT INTO " + table + " (", with one table set "PRJ_ID,", the names of the fields
    // 0 to m each followed by "," or, for the last, ")", " VALUES (", with one table set ":W0," (the project id,
    // bound with every row), the object id (the value of field 0) followed by ",", and ":P1" to ":Pm" each followed
    // by "," or ")". The structure needs at least two fields.
    static std::unique_ptr<TQDO_DF_ExecuteCommand> LOCATION_CreateInsertCmd(const TQClass_TableStructure& AStructure,
                                                                            const QString& ATableName,
                                                                            const QString& AProjectID,
                                                                            bool AOneTableSet, int AObjectID,
                                                                            int AMaxField);
    // One statement as an execute command set without rows.
    void ExecuteSQL(const QString& asql);

    // ---- tables (QDO_DDLCommandSet)

    // tddl_Create with {ctopt_RaiseException}; the field definitions then take the physical data types and
    // positions of the created table.
    void CreateTableInDB(TQClass_FieldDefs& TabDef, const QString& APrefixTableName);
    // One command of the action with the options plus ctopt_RaiseException and the combination indexes (one per
    // line of CombinationIndexDefs: field names separated by ","). Afterwards, with ctopt_ExpandStructure, the
    // columns that the check appended are added to the field definitions, and the field definitions take the
    // physical data types and positions.
    void CheckTableInDB(const QString& APrefixTableName, TDDLAction DDLAction, TQClass_FieldDefs& TabDef,
                        TCheckTableOptions CheckTableOptions, const QString& CombinationIndexDefs);
    void CheckDatabaseTablePrefix(const QString& ANOTPrefixTableName, TDDLAction DDLAction, TQClass_FieldDefs& TabDef,
                                  TCheckTableOptions CheckTableOptions, const QString& CombinationIndexDefs);
    // tddl_Delete with {ctopt_RaiseException}.
    void DoNotUse_DropTableInDB(const QString& APrefixTableName);
    // Creates the table TabName + "_" with the field definitions and drops it again: true. An error that carries
    // "80004005" (no right to create) gives false, or is raised with AlwaysRaiseException; one that carries
    // "80040E14" (a syntax error), and a field name that is no plain name, is raised with the line of text 7986 and
    // the help topic 5918; every other error is raised. Inside an open transaction on PostgreSQL the attempt runs
    // under a savepoint, so that a refusal leaves the transaction usable.
    bool CreateTestTableInDB(TQClass_FieldDefs& FieldDefs, const QString& TabName, bool AlwaysRaiseException);
    // Appends a DDL command for the prefixed table: the action and options, the table definition from
    // TableStructure's field definitions, the extension definition from ExtTableStructure's when given, and the
    // combination indexes. The caller runs the set.
    TQDO_DF_DDLCommand* AddDDLCommand(TQDO_DF_DDLCommandSet& DDLCommandSet, TDDLAction DDLAction,
                                      const QString& ANOTPrefixTableName, const TQClass_TableStructure& TableStructure,
                                      TCheckTableOptions ACommandOptions,
                                      const TQClass_TableStructure* ExtTableStructure,
                                      const QString& CombinationIndexDefs);
    // The same for the physical table name (without schema) with a field list of its own.
    TQDO_DF_DDLCommand* AddDDLCommand(TQDO_DF_DDLCommandSet& DDLCommandSet, TDDLAction DDLAction,
                                      const QString& APrefixTableName, const TQClass_FieldDefs& AFieldDefs,
                                      TCheckTableOptions ACommandOptions);
    // The field definition named ANewField in AFields; EQuarvoError "Alter Table: New Field Unknown." when missing.
    void AlterTableAddField(const QString& APrefixTableName, const TQClass_FieldDefs& AFields,
                            const QString& ANewField);
    // tddl_AddField / tddl_ModifyField with {ctopt_RaiseException} and the one field.
    void AlterTableAddField(const QString& APrefixTableName, const TQClass_FieldDef& AFieldDef);
    void AlterTableModifyField(const QString& APrefixTableName, const TQClass_FieldDef& Field);
    // tddl_DropFields with {ctopt_RaiseException}: DropField in upper case / the names of the field definitions in
    // their order.
    void AlterTableDropField(const QString& APrefixTableName, const QString& DropField);
    void AlterTableDropFields(const QString& TableName, const TQClass_FieldDefs& DropFields);
    // AList emptied, then the tables of the database (QDO_AccessOnly_GetTableNamesList).
    void GetTableNames_AccessOnly(TStringList& AList);

private:
    // One read command of the statement with the condition values bound.
    int ReadBound(const QString& ASQL, const QVariantList& AValues, TQClass_Table& DestTable, int RecIDField,
                  int ReadColumns, TReadTableContentOptions Options);
    // ReadFieldValues of a statement with the condition values bound.
    int ReadFieldValuesBound(const QString& ASQL, const QVariantList& AValues, TStringList& AValueList);
    // The queue of QDO_FreeIDWrite on Firebird: the lock table exists (created outside a transaction), and inside
    // the open transaction the row of ALockName is updated (inserted first when missing).
    void FreeIDLockTableReady();
    void FreeIDLockRow(const QString& ALockName);

    // Nesting depth of QDO_FreeIDWrite (each level names its savepoint with it).
    int FFreeIDDepth = 0;
};

} // namespace quarvo
