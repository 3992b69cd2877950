/*
 * Builds SQL statements and table changes as command objects and hands them to the QDO_ calls that
 * run them on the connected provider. Statement reads that fill a table meet in ReadBound, value
 * lists pass through ReadFieldValuesBound on their way there, and an Access source takes its own
 * branch. Conditions travel as a clause of text plus values, while row values are tied to ":P"
 * markers numbered by field. The free-number writer lets one writer per table read the maximum and
 * insert before the next one does, using FInTransaction, FFreeIDDepth and FTransactionNamedLocks
 * as shared state. On Firebird its lock table has to exist before a transaction begins, so code
 * that opens one itself calls QDO_FreeIDWriteReady first.
 */
#include "database/TQDOBASDatabase.h"

#include "base/EQuarvoError.h"
#include "core/TQ_Quarvo.h"
#include "database/QDO_AccessSource.h"
#include "database/QDO_SQLText.h"
#include "platform/Format.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "platform/Variants.h"
#include "runtime/text/QuarvoQueryTexts.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QStringList>
#include <QtEndian>

namespace quarvo {

using enum TExeCmdAction;
using enum TReadTableContentOption;
using enum TCheckTableOption;

namespace {

const QString CRLF = QStringLiteral("\r\n");

// The lines of a statement, each ended by CR LF.
QString StatementLines(const QStringList& ALines) {
    // The last line is ended too, so a caller can append a further condition to the finished text
    // without gluing two words together; IDCMD_RecordActionExecuteLocTable does this.
    QString sql;
    for (const QString& line : ALines) sql += line + CRLF;
    return sql;
}

// The number is the field's index in the definitions, not its position in the statement. A
// statement that leaves out fields 0 to 2 therefore still starts with ":P3", and the field
// definitions handed over with the command stay aligned with the markers.
QString Marker(int AFieldNr) {
    return QStringLiteral(":P") + QString::number(AFieldNr);
}

// Turns a structure without field definitions into an exception, so callers can use the reference
// without a null test.
TQClass_FieldDefs& FieldDefsOf(const TQClass_TableStructure& AStructure) {
    TQClass_FieldDefs* fields = AStructure.GetFieldDefs();
    if (!fields) throw EQuarvoError::CreateStr(QStringLiteral("iError: ") + IQuarvoFieldDefs::IID);
    return *fields;
}

TQClass_FieldDefs& FieldDefsOf(const TQClass_Table& ATable) {
    return FieldDefsOf(*ATable.TableStructure());
}

// The entry of a table definition that the field definition gives (as TQClass_FieldDefs::AssignToDFTabDef).
std::unique_ptr<TQDO_DF_FldEntry> NewFldEntry(const TQClass_FieldDef& AField) {
    return std::make_unique<TQDO_DF_FldEntry>(AField.Field_Name(), AField.FieldTypeType(), AField.Field_Len(),
                                              int(AField.Field_Opt()), AField.PhysicalDataType(),
                                              AField.PhysicalIndex());
}

// A new DDL command of the action for the table, with {ctopt_RaiseException}, appended to the set.
TQDO_DF_DDLCommand& AddOneCommand(TQDO_DF_DDLCommandSet& ASet, TDDLAction AAction, const QString& ATableName) {
    // The command lives on the heap and only its ownership moves into the set, so the returned
    // reference stays valid for as long as the set keeps the command. Callers use it to fill in
    // the rest before they run the set.
    auto command = std::make_unique<TQDO_DF_DDLCommand>();
    command->DDLAction = AAction;
    command->TableName = ATableName;
    command->CommandOptions = {TCheckTableOption::ctopt_RaiseException};
    TQDO_DF_DDLCommand& added = *command;
    ASet.CommandSet.Add(std::move(command));
    return added;
}

// An ORDER BY list: plain field names, each optionally followed by ASC or DESC, separated by ",".
void CheckOrderBy(const QString& AOrderBy) {
    // For "LOCID DESC, INVID" the items are "LOCID DESC" and " INVID"; skipping empty parts
    // removes the blanks around the words. An empty list of columns is allowed and means no
    // ordering.
    if (AOrderBy.isEmpty()) return;
    for (const QString& item : AOrderBy.split(QLatin1Char(','))) {
        const QStringList words = item.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // An item that is blank, has more than two words or ends in something other than ASC or
        // DESC is passed whole to CheckPlainSQLName, so it is judged as one name, blanks included.
        if (words.isEmpty() || words.size() > 2 ||
            (words.size() == 2 && !SameText(words[1], QStringLiteral("ASC")) &&
             !SameText(words[1], QStringLiteral("DESC"))))
            CheckPlainSQLName(item);
        // The result is dropped: the call is made for its check of the name, and the ORDER BY text
        // itself goes into the statement as the caller wrote it.
        QDO_SQLName(words[0]);
    }
}

[[noreturn]] void RaiseRecordActionError() {
    throw EQuarvoError::CreateStr(QStringLiteral("IERR:QDORECORDACTION"));
}

} // namespace

// ---------------------------------------------------------------------------------------------------- conditions

TQDO_SQLClause TQDOBASDatabase::SQL_GetProjectIDCondition(const QString& AProjectID) {
    // Starts from an empty clause. The "%1" in the template stands for the marker, and the id is
    // kept in the clause's value list instead of in the text, so the clause has to be passed on as
    // a whole with both parts.
    return QDO_ClauseWithValue({}, QStringLiteral("(PRJ_ID = %1)"), AProjectID);
}

TQDO_SQLClause TQDOBASDatabase::SQL_GetProjectGUIDCondition(const QString& AProjectGUID) {
    return QDO_ClauseWithValue({}, QStringLiteral("(ProjectGUID = %1)"), AProjectGUID);
}

// Extends the project condition, so the clause carries two values in the order of their markers:
// first the project id, then the object id.
TQDO_SQLClause TQDOBASDatabase::SQL_GetObjectIDCondition(const QString& AProjectID, int AObjectID) {
    return QDO_ClauseWithValue(SQL_GetProjectIDCondition(AProjectID), QStringLiteral(" AND (LOCID = %1)"),
                               AObjectID);
}

// An empty list returns the project condition alone, which matches the rows of all the project's
// objects and not none of them. A caller for whom "no ids" means "no rows" has to handle that
// before the call.
TQDO_SQLClause TQDOBASDatabase::SQL_GetObjectIDsCondition(const QString& AProjectID, const QList<int>& AObjectIDs) {
    TQDO_SQLClause condition = SQL_GetProjectIDCondition(AProjectID);
    if (AObjectIDs.isEmpty()) return condition;
    QString& text = QDO_SQLTextOf(condition);
    QVariantList& values = QDO_SQLValuesOf(condition);
    text += QStringLiteral(" AND (LOCID IN (");
    for (int i = 0; i < AObjectIDs.size(); ++i) {
        if (i > 0) text += QStringLiteral(", ");
        // The marker takes its number from the size of the value list before the value is
        // appended, so number and position agree. With the project id as value 0, the object ids 5
        // and 9 get the numbers 1 and 2. Appending first would shift each marker by one.
        text += QDO_ClauseMarker(int(values.size()));
        values << AObjectIDs[i];
    }
    text += QStringLiteral("))");
    return condition;
}

// The object id is padded with zeros to four digits, then six single-character jokers follow.
// Project "AB" and object 12 give the start "AB0012", so only ids with exactly six more characters
// match. An id above 9999 is not cut and makes the start longer.
TQDO_SQLClause TQDOBASDatabase::SQL_GetINVIDJoker(const QString& AProjectID, int AObjectID) const {
    return SQL_GetINVIDLike(AProjectID + Format(QStringLiteral("%.4d"), {AObjectID}), 6);
}

// Only the start is escaped, and the jokers are added afterwards. Escaping the joined text would
// turn the jokers into literal characters, and a "_" or "%" inside the start must not act as a
// wildcard.
TQDO_SQLClause TQDOBASDatabase::SQL_GetINVIDLike(const QString& AStart, int AJokers) const {
    return SQL_GetLikeCondition(QStringLiteral("INVID"), QDO_EscapeLike(AStart) + QDO_SingleJoker(AJokers));
}

// Expects a pattern in which literal wildcard characters are already escaped with QDO_LikeEscape,
// the character that the ESCAPE part announces to the database.
TQDO_SQLClause TQDOBASDatabase::SQL_GetLikeCondition(const QString& AColumn, const QString& APattern) const {
    // Firebird gives a parameter the type of the column it meets, and an escaped pattern can be longer than the
    // inventory id itself: there the pattern carries its own length.
    const QString marker = ProviderType() == TQDO_ProviderType::ProviderType_Firebird
                               ? QStringLiteral("CAST(%1 AS VARCHAR(64))")
                               : QStringLiteral("%1");
    // A qualified column such as "T.INVID" is split at its first dot, and both halves go through
    // QDO_SQLName separately, because the dot is not part of a single name.
    const qsizetype dot = AColumn.indexOf(QLatin1Char('.'));
    const QString column = dot < 0 ? QDO_SQLName(AColumn)
                                   : QDO_SQLName(AColumn.left(dot)) + QLatin1Char('.') + QDO_SQLName(AColumn.mid(dot + 1));
    return QDO_ClauseWithValue({}, QStringLiteral("(") + column + QStringLiteral(" LIKE ") + marker +
                                       QStringLiteral(" ESCAPE '") + QChar(QDO_LikeEscape) + QStringLiteral("')"),
                               APattern);
}

// ---------------------------------------------------------------------------------------------------- reading

int TQDOBASDatabase::ReadTableContent(const QString& ASQLCmd, TQClass_Table& DestTable, int RecIDField, int ReadColumns,
                                      TReadTableContentOptions ReadTableContentOptions) {
    return ReadBound(ASQLCmd, {}, DestTable, RecIDField, ReadColumns, ReadTableContentOptions);
}

// Wraps one statement in a read set and runs it. The command only points at DestTable, which is
// filled in place; the result is that table's record count after the read. RecIDField is -1 where
// the caller names no such field.
int TQDOBASDatabase::ReadBound(const QString& ASQL, const QVariantList& AValues, TQClass_Table& DestTable,
                               int RecIDField, int ReadColumns, TReadTableContentOptions ReadTableContentOptions) {
    TQDO_DF_ReadCommandSet2 set;
    auto command = std::make_unique<TQDO_DF_ReadCommand2>();
    command->SQLCmd = ASQL;
    command->ClauseValues = AValues;
    command->CommandOptions = ReadTableContentOptions;
    command->RecIDField = RecIDField;
    // When the structure grows from the result, the caller's column count does not apply. A table
    // that starts without definitions would pass Count() = 0, as happens through
    // ReadUnstructuredTableData with a plain statement, so -1 replaces it here.
    command->ReadColumns = ReadTableContentOptions.Contains(rtcoo_ExpandStructure) ? -1 : ReadColumns;
    command->FTable = &DestTable;
    set.CommandSet.Add(std::move(command));
    QDO_ReadCommandSet2(set);
    return DestTable.RecordCount();
}

// Reads as many columns as the table has field definitions, so the definitions have to be in place
// before the call.
int TQDOBASDatabase::ReadTableContentRecID(const QString& SQLCmd, TQClass_Table& DestTable, int RecIDField,
                                           TReadTableContentOptions Options) {
    return ReadTableContent(SQLCmd, DestTable, RecIDField, FieldDefsOf(DestTable).Count(), Options);
}

int TQDOBASDatabase::ReadTableContentRecID(const QString& APrefixTableName, const QString& AFields,
                                           const TQDO_SQLClause& AWhere, const QString& AOrderBy,
                                           TQClass_Table& DestTable, int RecIDField, TReadTableContentOptions Options) {
    // Checked before the statement is built, since the ordering is inserted as text and cannot be
    // bound like the values of AWhere.
    CheckOrderBy(AOrderBy);
    QString sql;
    QDO_CreateSimpleSelect(QDO_SQLName(APrefixTableName), false, AFields, AWhere.Text(), AOrderBy, sql);
    return ReadBound(sql, AWhere.Values(), DestTable, RecIDField, FieldDefsOf(DestTable).Count(), Options);
}

int TQDOBASDatabase::ReadTableContent(const QString& SQLCmd, TQClass_Table& DestTable, int ReadColumns,
                                      TReadTableContentOptions Options) {
    return ReadTableContent(SQLCmd, DestTable, -1, ReadColumns, Options);
}

int TQDOBASDatabase::ReadTableContent(const QString& SQLCmd, TQClass_Table& DestTable,
                                      TReadTableContentOptions Options) {
    return ReadTableContent(SQLCmd, DestTable, -1, FieldDefsOf(DestTable).Count(), Options);
}

int TQDOBASDatabase::ReadTableContent(const TQDO_SQLClause& AStatement, TQClass_Table& DestTable,
                                      TReadTableContentOptions Options) {
    return ReadBound(AStatement.Text(), AStatement.Values(), DestTable, -1, FieldDefsOf(DestTable).Count(), Options);
}

// Selects "*" but reads only as many columns as ADestTable defines, so the table's definitions
// decide how much of a row is taken over.
int TQDOBASDatabase::ReadFullTableContent(const QString& APrefixTableName, TQClass_Table& ADestTable,
                                          TReadTableContentOptions AReadTableContentOptions,
                                          const TQDO_SQLClause& AWhere) {
    QString sql;
    QDO_CreateSimpleSelect(QDO_SQLName(APrefixTableName), false, QStringLiteral("*"), AWhere.Text(), QString(), sql);
    return ReadBound(sql, AWhere.Values(), ADestTable, -1, FieldDefsOf(ADestTable).Count(), AReadTableContentOptions);
}

// Fills a table whose fields need not be known beforehand: the structure is expanded from the
// result. This is the one read here that also serves an Access source, so callers that must work
// with both go through this overload.
int TQDOBASDatabase::ReadUnstructuredTableData(const QString& APrefixTableName, const QString& Fields,
                                               const TQDO_SQLClause& Where, const QString& OrderBy, bool Distinct,
                                               TQClass_Table& DestTable, TReadTableContentOptions Options) {
    if (const TQDOAccessSource* source = AccessSource()) {
        // An Access file has no SQL: a table is read whole, without condition or DISTINCT.
        if (!Trim(Where.Text()).isEmpty() || Distinct) QDO_RaiseAccessRefused();
        TQDO_DF_ReadCommand2 command;
        command.CommandOptions = Options;
        // The same settings as in the SQL branch below, only put on a command that is run directly
        // and not through a set: expand the structure, no record id field, no fixed column count.
        command.CommandOptions.Include(rtcoo_ExpandStructure);
        command.RecIDField = -1;
        command.ReadColumns = -1;
        command.FTable = &DestTable;
        QDO_ReadAccessTable(command, APrefixTableName, Fields, OrderBy);
        // float columns keep the decimals the file gives them
        TQClass_FieldDefs& fields = FieldDefsOf(DestTable);
        for (const TQDOAccessColumn& column : source->Columns(APrefixTableName)) {
            // The requested fields may leave out columns of the file, so a column without a
            // definition is skipped. A negative Decimals also leaves the definition as the read
            // made it.
            const int index = fields.FindFieldIndex(column.Name);
            if (column.Decimals >= 0 && index >= 0 && fields.FieldDef(index)->IsDouble())
                fields.FieldDef(index)->SetField_Dec(quint8(column.Decimals));
        }
        return DestTable.RecordCount();
    }
    CheckOrderBy(OrderBy);
    QString sql;
    QDO_CreateSimpleSelect(QDO_SQLName(APrefixTableName), Distinct, Fields, Where.Text(), OrderBy, sql);
    // Added to the caller's options, so expansion takes place whether or not the caller asked for
    // it.
    Options.Include(rtcoo_ExpandStructure);
    return ReadBound(sql, Where.Values(), DestTable, -1, -1, Options);
}

int TQDOBASDatabase::ReadUnstructuredTableData(const QString& sql, TQClass_Table& DestTable,
                                               TReadTableContentOptions Options) {
    Options.Include(rtcoo_ExpandStructure);
    return ReadTableContent(sql, DestTable, Options);
}

// Reads the complete result into a temporary table and looks at the count. The cost therefore
// grows with the number of rows the statement returns, not with the yes-or-no answer.
bool TQDOBASDatabase::HasContent(const QString& asql, TReadTableContentOptions AReadTableContentOptions) {
    auto table = CreateRoot<TQClass_Table>();
    return ReadUnstructuredTableData(asql, *table, AReadTableContentOptions) > 0;
}

int TQDOBASDatabase::ReadFieldValues(const QString& ASQLCmd, TStringList& AValueList) {
    return ReadFieldValuesBound(ASQLCmd, {}, AValueList);
}

int TQDOBASDatabase::ReadFieldValues(const TQDO_SQLClause& AStatement, TStringList& AValueList) {
    return ReadFieldValuesBound(AStatement.Text(), AStatement.Values(), AValueList);
}

// Replaces the list's content with the first column of the result. The list is cleared before the
// statement runs, so a failing statement leaves it empty and the old values are gone.
int TQDOBASDatabase::ReadFieldValuesBound(const QString& ASQL, const QVariantList& AValues, TStringList& AValueList) {
    AValueList.BeginUpdate();
    try {
        AValueList.Clear();
        auto table = CreateRoot<TQClass_Table>();
        // One text field gives the row a single slot, which also makes the column count passed to
        // ReadBound 1. Numbers and dates arrive as text through it.
        FieldDefsOf(*table).AddTextFieldDef(QStringLiteral("FIELD1"), 254, QStringLiteral("FIELD1"));
        // No options: only the first column is read, as text.
        ReadBound(ASQL, AValues, *table, -1, FieldDefsOf(*table).Count(), {});
        for (int i = 0; i < table->RecordCount(); ++i) AValueList.Add(table->GetRecord(i)->GetValue(0));
    } catch (...) {
        // BeginUpdate needs its EndUpdate on the failure path as well, or the list would stay in
        // its updating state after the exception.
        AValueList.EndUpdate();
        throw;
    }
    AValueList.EndUpdate();
    return AValueList.Count();
}

// Without an explicit choice the values are distinct, so the returned count is a number of
// different values and not of rows.
int TQDOBASDatabase::ReadFieldValues(const QString& APrefixTableName, const QString& AFldName,
                                     const TQDO_SQLClause& ACondition, TStringList& AValueList) {
    return ReadFieldValues(APrefixTableName, AFldName, ACondition, true, AValueList);
}

int TQDOBASDatabase::ReadFieldValues(const QString& APrefixTableName, const QString& AFldName,
                                     const TQDO_SQLClause& ACondition, bool ADistinct, TStringList& AValueList) {
    QString sql;
    // The field is also the ordering, so the values arrive sorted by it. GetFieldValue depends on
    // this when it takes the first one.
    QDO_CreateSimpleSelect(QDO_SQLName(APrefixTableName), ADistinct, QDO_SQLName(AFldName), ACondition.Text(), AFldName,
                           sql);
    return ReadFieldValuesBound(sql, ACondition.Values(), AValueList);
}

int TQDOBASDatabase::ReadDistinctFieldValues(const QString& APrefixTableName, const QString& AFldName,
                                             TStringList& AValueList) {
    using enum TQDO_ProviderType;
    // SQLite and PostgreSQL get a statement that hops from one value to the next, which with an
    // index on the column costs about one lookup per distinct value instead of a pass over all
    // rows. The other providers use a plain DISTINCT.
    if (FProviderType != ProviderType_SQLite && FProviderType != ProviderType_PostGre)
        return ReadFieldValues(APrefixTableName, AFldName, {}, true, AValueList);
    const QString field = QDO_SQLName(AFldName);
    const QString table = QDO_GetSchemaTabName(QDO_SQLName(APrefixTableName));
    // The recursion starts at the smallest value and each step takes the smallest one above the
    // last. Rows A, A, B, C give A, B, C and then NULL; the inner condition stops the recursion
    // there and the outer one drops that NULL. On an empty table the first MIN is already NULL and
    // no row comes back. NULLs stored in the column are not reported by this branch.
    const QString sql = QStringLiteral("WITH RECURSIVE QV_DISTINCT(V) AS (SELECT MIN(%1) FROM %2 UNION ALL "
                                       "SELECT (SELECT MIN(%1) FROM %2 WHERE %1 > QV_DISTINCT.V) FROM QV_DISTINCT "
                                       "WHERE QV_DISTINCT.V IS NOT NULL) SELECT V FROM QV_DISTINCT WHERE V IS NOT NULL")
                            .arg(field, table);
    return ReadFieldValuesBound(sql, {}, AValueList);
}

// Returns the number of distinct values found and hands out the first in sort order. Rows with B,
// A and A give 2 and "A". Without a match the result is 0 and FieldValue keeps what the caller put
// there, so a default can be set beforehand.
int TQDOBASDatabase::GetFieldValue(const QString& APrefixTableName, const QString& FldName,
                                   const TQDO_SQLClause& Where,
                                   QString& FieldValue) {
    TStringList values;
    const int count = ReadFieldValues(APrefixTableName, FldName, Where, values);
    if (count > 0) FieldValue = values[0];
    return count;
}

int TQDOBASDatabase::GetRecordCount(const QString& APrefixTableName, const QString& AFieldName,
                                    const TQDO_SQLClause& ACondition) {
    // "*" is no column name and would not pass as one, so it skips the check. It also changes the
    // meaning: Count(*) counts rows, while Count of a field leaves out rows where that field is
    // NULL.
    if (AFieldName != QLatin1String("*")) QDO_SQLName(AFieldName);
    QString sql;
    QDO_CreateSimpleSelect(QDO_SQLName(APrefixTableName), false,
                           QStringLiteral("Count(") + AFieldName + QStringLiteral(") AS VCNT"), ACondition.Text(),
                           QString(), sql);
    TStringList values;
    // The count travels through the text list like an ordinary value and is turned back into a
    // number afterwards.
    if (ReadFieldValuesBound(sql, ACondition.Values(), values) == 0) return 0;
    return StrToInt(values[0]);
}

int TQDOBASDatabase::GetRecordCountPrefix(const QString& ATableName, const QString& AFieldName,
                                          const TQDO_SQLClause& ACondition) {
    return GetRecordCount(QDO_GetPrefixTabName(ATableName), AFieldName, ACondition);
}

int TQDOBASDatabase::GetValueListUserSQL(const QString& sql, TStringList& ValueList) {
    return ReadFieldValues(sql, ValueList);
}

// An empty result has two possible causes, no row at all or a first value that is empty; a caller
// that must tell them apart uses the count of GetValueListUserSQL.
QString TQDOBASDatabase::GetFieldValueUserSQL(const QString& sql) {
    TStringList values;
    return GetValueListUserSQL(sql, values) > 0 ? values[0] : QString();
}

void TQDOBASDatabase::CreateTabStructureFromTable(const QString& APrefixTableName, TQClass_TableStructure& TabStructure,
                                                  TReadTableContentOptions ReadTableContentOptions) {
    auto table = CreateRoot<TQClass_Table>();
    // The condition "1=2" is never true, so the statement delivers its columns without any row,
    // and the expanded structure of the temporary table is all that is copied.
    ReadUnstructuredTableData(APrefixTableName, QStringLiteral("*"), QDO_SQLText(QStringLiteral("1=2"), {}), QString(),
                              false, *table, ReadTableContentOptions);
    TabStructure.AssignClass(table->TableStructure());
}

// ---------------------------------------------------------------------------------------------------- free numbers

int TQDOBASDatabase::GetFreeID(const QString& APrefixTableName, const QString& FieldName,
                               const TQDO_SQLClause& ExtClausel) {
    // The maximum covers only the rows that ExtClausel admits, so a number can be free within one
    // project and taken in another. Reading it and inserting the row are separate steps: two
    // writers that both read 41 would get the same number, which is why this belongs inside the
    // work of QDO_FreeIDWrite.
    QString sql;
    QDO_CreateSimpleSelect(QDO_SQLName(APrefixTableName), false,
                           QStringLiteral("MAX(") + QDO_SQLName(FieldName) + QStringLiteral(") AS VCNT"),
                           ExtClausel.Text(), QString(), sql);
    // Inside QDO_FreeIDWrite on MySQL/MariaDB the maximum is a locking read: a plain read of a transaction under
    // REPEATABLE READ sees the snapshot of its first read, so a writer that queued behind another (or ran its unit
    // again after a unique violation) would read the maximum from before the other's commit, again and again.
    if (FFreeIDDepth > 0 && FProviderType == TQDO_ProviderType::ProviderType_MySQL) sql += QStringLiteral(" FOR UPDATE");
    return QDO_GetFreeID(sql, ExtClausel.Values());
}

// ---------------------------------------------------------------------------------------------------- free-id writer

namespace {

// Counts runs of the work, not repetitions: a unique violation in runs 1 to 4 leads to another
// run, and one in run 5 is thrown to the caller.
constexpr int FreeIDWriteAttempts = 5;
// Seconds that a writer waits for the lock of its table (MySQL/MariaDB named lock, Firebird lock row).
constexpr int FreeIDLockWait = 60;

// A number of the table name that every process computes alike: the first eight bytes of the SHA-1 of its upper-case
// UTF-8 form.
qint64 FreeIDLockKey(const QString& ATableName) {
    const QByteArray digest = QCryptographicHash::hash(ATableName.toUpper().toUtf8(), QCryptographicHash::Sha1);
    // Reading the bytes in a fixed order gives the same number on machines of either byte order.
    // The key is signed and may be negative, which suits both uses below: a 64-bit argument for
    // PostgreSQL and its decimal text as a MySQL lock name.
    return qFromBigEndian<qint64>(digest.constData());
}

} // namespace

// Returns at once when the table exists. Otherwise it has to be called outside a transaction, and
// it throws when one is open.
void TQDOBASDatabase::FreeIDLockTableReady() {
    const QString lockTable = QDO_GetPrefixTabName(QStringLiteral("FREEIDLOCK"));
    if (QDO_TableExists(lockTable)) return;
    // Firebird creates a table only when the creating transaction commits, so it cannot be used inside it.
    if (FInTransaction) throw EQuarvoError::CreateStr(QStringLiteral("IERR:QDOFREEIDLOCK"));
    TQDO_DF_DDLCommand command;
    command.TableName = lockTable;
    // One unique index on the name.
    command.TabDef.Add(std::make_unique<TQDO_DF_FldEntry>(QStringLiteral("LOCKNAME"), TQuarvoFieldType::quarft_Text,
                                                          quint8(200), 3, TQDO_FieldDataType::qdoft_Other, -1));
    try {
        QDO_CreateTable(command);
    } catch (const std::exception&) {
        // Another connection may have created it in the meantime.
        if (!QDO_TableExists(lockTable)) throw;
    }
}

// Holds the table's row in the lock table until the surrounding transaction ends, so it needs an
// open transaction; there is no separate release.
void TQDOBASDatabase::FreeIDLockRow(const QString& ALockName) {
    const QString lockTable = QDO_GetSchemaTabName(QDO_GetPrefixTabName(QStringLiteral("FREEIDLOCK")));
    // Setting LOCKNAME to itself changes no data, but it is a write, and a second transaction that
    // writes the same row has to wait for the first. A plain SELECT would not hold anyone back.
    QSqlQuery update = QDO_OpenForwardQuery(QDO_SQLText(
        QStringLiteral("UPDATE ") + lockTable + QStringLiteral(" SET LOCKNAME = LOCKNAME WHERE LOCKNAME = :W0"),
        {ALockName}));
    // No affected row means this table has never been locked before, so its row is inserted; the
    // new row then serves as the lock.
    if (update.numRowsAffected() > 0) return;
    QDO_OpenForwardQuery(QDO_SQLText(
        QStringLiteral("INSERT INTO ") + lockTable + QStringLiteral(" (LOCKNAME) VALUES (:W0)"), {ALockName}));
}

// For code that opens its transaction itself and calls QDO_FreeIDWrite within it: this call comes
// before QDO_BeginTransaction, as in QDO_OneTransaction, because the lock table cannot be created
// later.
void TQDOBASDatabase::QDO_FreeIDWriteReady() {
    if (FProviderType == TQDO_ProviderType::ProviderType_Firebird) FreeIDLockTableReady();
}

// Runs AWork while other writers of the same table that use this method wait, and repeats it after
// a unique violation. AWork may run several times: its database writes are undone in between, but
// variables it changed are not, so each run must determine its number anew. Without an open
// transaction this method starts and commits its own; within one it works under a savepoint and
// leaves the commit to the caller.
void TQDOBASDatabase::QDO_FreeIDWrite(const QString& APrefixTableName, const std::function<void()>& AWork) {
    using enum TQDO_ProviderType;
    // Upper-casing the full name makes different spellings of the same table lead to the same
    // lock. Two spellings with two keys would let their writers run side by side.
    const QString table = QDO_GetSchemaTabName(QDO_SQLName(APrefixTableName)).toUpper();
    const qint64 key = FreeIDLockKey(table);
    // Remembered before anything is started, because FInTransaction becomes true further down and
    // could no longer tell whose transaction it is.
    const bool ownTransaction = !FInTransaction;
    if (FProviderType == ProviderType_Firebird) FreeIDLockTableReady();
    if (ownTransaction) {
        if (FProviderType == ProviderType_SQLite) {
            // The write lock before the first read; the driver's busy timeout bounds the wait for it.
            QDO_ExecDirect(QStringLiteral("BEGIN IMMEDIATE"));
            // The statement above bypasses QDO_BeginTransaction, so the flag is set by hand, and
            // only after the statement has succeeded. Nested calls read it to choose a savepoint
            // over a second transaction.
            FInTransaction = true;
        } else if (FProviderType == ProviderType_Firebird) {
            // A snapshot transaction that waited for another writer's lock row fails with an update conflict
            // (SQLCODE -913), and the first two writers of a table both insert its row: the own transaction starts
            // again, with a snapshot that sees the other's commit, for as long as a MySQL writer waits for its lock.
            QElapsedTimer waited;
            waited.start();
            for (;;) {
                QDO_BeginTransaction();
                try {
                    FreeIDLockRow(table);
                    break;
                } catch (const EQuarvoError& E) {
                    try {
                        QDO_RollbackTransaction();
                    } catch (...) {
                        // The conflict is the one to report.
                    }
                    // The time is looked at only after a failed try: once more than 60000 ms have
                    // passed, the conflict is thrown instead of tried again. Errors other than the
                    // update conflict and the unique violation are thrown at once.
                    if (waited.elapsed() > FreeIDLockWait * 1000 ||
                        !(E.HasADOError(QStringLiteral("-913")) || E.HasADOError(QDO_UniqueViolationError)))
                        throw;
                }
            }
        } else {
            QDO_BeginTransaction();
        }
    }
    // The depth makes the names of nested writers differ: the outer one uses QDO_FREEID0, a writer
    // called from its work QDO_FREEID1. A rollback of the inner unit thus leaves the outer
    // savepoint alone.
    const QString savepoint = QStringLiteral("QDO_FREEID") + QString::number(FFreeIDDepth);
    // GetFreeID reads this depth to decide about its locking read. The guard takes the step back
    // on normal exit and on an exception alike; a count left too high would keep that read locking
    // outside a writer.
    ++FFreeIDDepth;
    const auto depth = qScopeGuard([this] { --FFreeIDDepth; });
    // Undoes the unit after a failure: the own transaction entirely, else the writes since the savepoint.
    const auto undo = [&] {
        try {
            if (ownTransaction) {
                QDO_RollbackTransaction();
            } else {
                QDO_ExecDirect(QStringLiteral("ROLLBACK TO SAVEPOINT ") + savepoint);
                QDO_SavepointRolledBack();
                QDO_ExecDirect(QStringLiteral("RELEASE SAVEPOINT ") + savepoint);
            }
        } catch (...) {
            // The failure that led here is the one to report.
        }
    };
    // Tells the outer handler whether there is a savepoint to return to. If the lock fails inside
    // a caller's transaction none has been set yet, and a rollback to it would itself be an error.
    bool savepointSet = false;
    try {
        switch (FProviderType) {
        case ProviderType_PostGre:
            // This lock ends with the transaction and needs no unlock. It is taken before the
            // savepoint, because PostgreSQL gives up locks acquired after a savepoint when it
            // rolls back to it, and the lock must last through the repetitions.
            QDO_FDC_ExecuteScalar(QStringLiteral("SELECT pg_advisory_xact_lock(:W0)"), {key});
            break;
        case ProviderType_MySQL: {
            const QVariant name = QString::number(key);
            // A lock this connection holds already stays held until its transaction ends.
            if (FTransactionNamedLocks.contains(name)) break;
            const QVariant granted =
                QDO_FDC_ExecuteScalar(QStringLiteral("SELECT GET_LOCK(:W0, :W1)"), {name, FreeIDLockWait});
            // GET_LOCK answers 1 when the lock is granted, 0 when the wait ran out and NULL on an
            // error, so anything but 1 stops the work.
            if (VarIsNull(granted) || VarAsInt64(granted) != 1)
                throw EQuarvoError::CreateStr(QStringLiteral("IERR:QDOFREEIDLOCK"));
            // A MySQL named lock is tied to the connection and not to the transaction, so the
            // names held are recorded, and only after the lock was granted.
            FTransactionNamedLocks.append(name);
            break;
        }
        case ProviderType_Firebird:
            // An own transaction already holds the row from the start loop above. A caller's
            // transaction cannot be started afresh here, so a conflict goes up to the caller,
            // where QDO_IsFreeIDConflict recognises it.
            if (!ownTransaction) FreeIDLockRow(table);
            break;
        // An own SQLite transaction already has the write lock from BEGIN IMMEDIATE, so there is
        // nothing more to take.
        default:
            break;
        }
        for (int attempt = 1;; ++attempt) {
            // Set anew for each run. On PostgreSQL a failed statement blocks the transaction until
            // it returns to a savepoint, so without one a unique violation could not be answered
            // with another try.
            QDO_ExecDirect(QStringLiteral("SAVEPOINT ") + savepoint);
            QDO_SavepointSet();
            savepointSet = true;
            try {
                AWork();
                break;
            } catch (const EQuarvoError& E) {
                if (attempt >= FreeIDWriteAttempts || !E.HasADOError(QDO_UniqueViolationError)) throw;
            }
            QDO_ExecDirect(QStringLiteral("ROLLBACK TO SAVEPOINT ") + savepoint);
            QDO_SavepointRolledBack();
            // ROLLBACK TO undoes the writes but leaves the savepoint itself standing; releasing it
            // lets the next run set the same name without stacking one on the other.
            QDO_ExecDirect(QStringLiteral("RELEASE SAVEPOINT ") + savepoint);
            // Cleared before the next round, so a failure of the next SAVEPOINT statement does not
            // make the handler return to one that no longer exists.
            savepointSet = false;
        }
        // Called while savepointSet is still true: should it throw, the handler can still take
        // back the unit's writes.
        QDO_SavepointReleased();
        QDO_ExecDirect(QStringLiteral("RELEASE SAVEPOINT ") + savepoint);
        savepointSet = false;
        if (ownTransaction) QDO_CommitTransaction();
    } catch (...) {
        // An own transaction is rolled back at whatever point the failure came, a failed commit
        // included. A caller's transaction is touched only if the savepoint stands, and it stays
        // open for the caller to decide on.
        if (ownTransaction || savepointSet) undo();
        throw;
    }
}

// Answers whether running the whole transaction again from the start can help. That applies to
// Firebird only, where the snapshot of the failed transaction would keep hiding the other writer's
// commit. Exceptions of another type are no conflict.
bool TQDOBASDatabase::QDO_IsFreeIDConflict(const std::exception& E) const {
    const auto* error = dynamic_cast<const EQuarvoError*>(&E);
    if (!error || FProviderType != TQDO_ProviderType::ProviderType_Firebird) return false;
    if (error->HasADOError(QStringLiteral("-913"))) return true;
    // The first two writers of a table both insert its lock row: the later one's insert violates the unique name,
    // which a transaction begun afresh finds as the other's row.
    if (!error->HasADOError(QDO_UniqueViolationError)) return false;
    const QString lockTable = QDO_GetSchemaTabName(QDO_GetPrefixTabName(QStringLiteral("FREEIDLOCK")));
    const TStringList& lines = error->Errors();
    // A unique violation counts only if the error lines quote the insert into the lock table,
    // since one in the caller's own data would come back on each restart. The search text has to
    // stay equal to the start of the INSERT built in FreeIDLockRow, and the blank after the name
    // keeps a longer table name from matching.
    for (int i = 0; i < lines.Count(); ++i)
        if (lines[i].contains(QStringLiteral("INSERT INTO ") + lockTable + QLatin1Char(' '))) return true;
    return false;
}

// Runs the work as one unit: under a savepoint when a transaction is already open, otherwise in a
// transaction of its own that is rolled back if the work throws. The work runs once;
// QDO_FreeIDTransaction adds the restarts.
void TQDOBASDatabase::QDO_OneTransaction(const std::function<void()>& AWork) {
    if (FInTransaction) {
        QDO_RunInSavepoint(QStringLiteral("QDO_ONETRANSACTION"), AWork);
        return;
    }
    // Must precede the begin: on Firebird the lock table may have to be created, and
    // FreeIDLockTableReady throws for a missing table once a transaction is open.
    QDO_FreeIDWriteReady();
    QDO_BeginTransaction();
    try {
        AWork();
    } catch (...) {
        try {
            QDO_RollbackTransaction();
        } catch (...) {
            // the failure that led here is the one to report
        }
        throw;
    }
    QDO_CommitTransaction();
}

// Restarts the whole transaction after a free-number conflict, so AWork must tolerate running more
// than once. Inside a caller's transaction there is no restart, because the old snapshot would
// stay in force; the conflict then goes up to whoever opened the transaction.
void TQDOBASDatabase::QDO_FreeIDTransaction(const std::function<void()>& AWork) {
    if (FInTransaction) {
        QDO_RunUnderSavepoint(AWork);
        return;
    }
    for (int attempt = 1;; ++attempt) {
        try {
            QDO_OneTransaction(AWork);
            return;
        } catch (const std::exception& E) {
            // QDO_FreeIDRestarts is the total number of runs: the failure of the last one is
            // thrown even if it is a conflict.
            if (attempt >= QDO_FreeIDRestarts || !QDO_IsFreeIDConflict(E)) throw;
        }
    }
}

// ---------------------------------------------------------------------------------------------------- writing

void TQDOBASDatabase::InsertTableData(const QString& APrefixTableName, TQClass_Table& ASourceTable,
                                      bool AWithFieldList) {
    CheckPlainSQLName(APrefixTableName);
    const TQClass_FieldDefs& fields = FieldDefsOf(ASourceTable);
    // Without records there is nothing to insert (the statement would otherwise run once with every value NULL).
    if (ASourceTable.RecordCount() == 0) return;
    QStringList names, markers;
    for (int i = 0; i < fields.Count(); ++i) {
        // Without a field list the names are collected but not written, and the database assigns
        // the values by position. The definitions must then follow the column order of the target
        // table.
        names << (AWithFieldList ? QDO_SQLFieldName(fields.GetFieldName(i)) : fields.GetFieldName(i));
        markers << Marker(i);
    }
    QString insert = QStringLiteral("INSERT INTO ") + QDO_GetSchemaTabName(APrefixTableName);
    if (AWithFieldList) {
        insert += QStringLiteral(" (") + names.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    TQDO_DF_ExecuteCommandSet set;
    auto command = std::make_unique<TQDO_DF_ExecuteCommand>();
    command->SQLCmd =
        StatementLines({insert, QStringLiteral(" VALUES (") + markers.join(QLatin1Char(',')) + QLatin1Char(')')});
    fields.AssignToDFTabDef(command->TabDef);
    // The command only points at the source table, which has to stay alive and unchanged until the
    // set has been executed.
    command->SourceTable = &ASourceTable;
    set.CommandSet.Add(std::move(command));
    QDO_ExecuteCommandSet(set);
}

// Writes only the statement text into the command; the field definitions and the row are added by
// IDCMD_RecordActionCommand. The range limits which fields are inserted or assigned, while the
// markers keep their numbers from the full definitions.
void TQDOBASDatabase::IDCMD_RecordActionSQL(TExeCmdAction CmdAction, TQDO_DF_ExecuteCommand& ExecuteCommand,
                                            const QString& APrefixTableName, const QString& IdFieldName,
                                            const TQClass_FieldDefs& FieldDefs, int FromFieldIndex, int ToFieldIndex) {
    CheckPlainSQLName(APrefixTableName);
    const QString table = QDO_GetSchemaTabName(APrefixTableName);
    // Both ends are clamped: with 10 fields, the range -1 to 20 becomes 0 to 9. An end of -1 means
    // the last field, and without any definitions the loop below does not run.
    const int from = qMax(FromFieldIndex, 0);
    const int to = ToFieldIndex == -1 ? FieldDefs.Count() - 1 : qMin(ToFieldIndex, FieldDefs.Count() - 1);
    // The fields that take part, by their numbers.
    std::vector<int> numbers;
    for (int i = from; i <= to; ++i) {
        const TQClass_FieldDef* field = FieldDefs.FieldDef(i);
        // Blob fields take no part in these statements, so an update leaves the stored blob as it
        // is.
        if (!field || field->FieldTypeType() == TQuarvoFieldType::quarft_Blob) continue;
        CheckPlainSQLName(field->Field_Name());
        numbers.push_back(i);
    }
    // The id field is looked up in all definitions and not just in the range, so the second half
    // of a split update can still name it. It is evaluated only for update and delete; an insert
    // works without an id field.
    auto idCondition = [&] {
        const int id = FieldDefs.FindFieldIndex(IdFieldName);
        if (id < 0) RaiseRecordActionError();
        CheckPlainSQLName(IdFieldName);
        return QDO_SQLFieldName(IdFieldName) + QStringLiteral(" = ") + Marker(id);
    };

    QStringList lines;
    switch (CmdAction) {
    case tecmd_insert: {
        QStringList names, markers;
        for (const int i : numbers) {
            names << QDO_SQLFieldName(FieldDefs.GetFieldName(i));
            markers << Marker(i);
        }
        lines << QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + names.join(QLatin1Char(',')) +
                     QLatin1Char(')');
        lines << QStringLiteral(" VALUES (") + markers.join(QLatin1Char(',')) + QLatin1Char(')');
        break;
    }
    case tecmd_update: {
        QStringList assignments;
        // The id identifies the row in the condition and is therefore not assigned. The comparison
        // ignores case, as the caller may spell the name differently from the definition.
        for (const int i : numbers)
            if (!SameText(FieldDefs.GetFieldName(i), IdFieldName))
                assignments << QDO_SQLFieldName(FieldDefs.GetFieldName(i)) + QStringLiteral(" = ") + Marker(i);
        lines << QStringLiteral("UPDATE ") + table + QLatin1Char(' ') + QStringLiteral(" SET ") +
                     assignments.join(QLatin1Char(','));
        lines << QStringLiteral(" WHERE ") + idCondition();
        break;
    }
    case tecmd_delete:
        lines << QStringLiteral("DELETE FROM ") + table + QLatin1Char(' ') + QStringLiteral(" WHERE ") +
                     QLatin1Char(' ') + idCondition();
        break;
    default:
        RaiseRecordActionError();
    }
    ExecuteCommand.SQLCmd = StatementLines(lines);
}

// Appends the command or commands for one record to the set without running them. The set owns
// them; the returned pointer is the last one added and is valid while the set keeps it.
TQDO_DF_ExecuteCommand*
TQDOBASDatabase::IDCMD_RecordActionCommand(TExeCmdAction CmdAction, const TQClass_Record* ARecord,
                                           TQDO_DF_ExecuteCommandSet& ExecuteCommandSet,
                                           const QString& APrefixTableName, const QString& IdFieldName,
                                           const TQClass_FieldDefs& FieldDefs, int ToFieldIndex, bool SplitUpdate) {
    const int last = ToFieldIndex == -1 ? FieldDefs.Count() - 1 : ToFieldIndex;
    // The field ranges of the commands.
    std::vector<std::pair<int, int>> ranges;
    // Only an update can be divided, since two inserts would make two rows. With the last field at
    // 200 the first command sets fields 0 to 127 and the second 128 to 200, both with the same id
    // condition. Up to 128 fields stay in one command.
    if (SplitUpdate && CmdAction == tecmd_update && last > 127)
        ranges = {{0, 127}, {128, last}};
    else
        ranges = {{-1, ToFieldIndex}};
    TQDO_DF_ExecuteCommand* command = nullptr;
    for (const auto& [from, to] : ranges) {
        auto created = std::make_unique<TQDO_DF_ExecuteCommand>();
        IDCMD_RecordActionSQL(CmdAction, *created, APrefixTableName, IdFieldName, FieldDefs, from, to);
        FieldDefs.AssignToDFTabDef(created->TabDef);
        // Without a record the command has its text and definitions but no row values yet; the
        // caller supplies them through the returned pointer.
        if (ARecord) ARecord->AddDFRecord(*created);
        // Taken before the move, after which the local pointer is empty; the object itself stays
        // where it is.
        command = created.get();
        ExecuteCommandSet.CommandSet.Add(std::move(created));
    }
    return command;
}

void TQDOBASDatabase::IDCMD_RecordActionExecute(TExeCmdAction CmdAction, const TQClass_Record& ARecord,
                                                const QString& APrefixTableName, const QString& IdFieldName,
                                                const TQClass_FieldDefs& FieldDefs, int ToFieldIndex,
                                                bool SplitUpdate) {
    TQDO_DF_ExecuteCommandSet set;
    IDCMD_RecordActionCommand(CmdAction, &ARecord, set, APrefixTableName, IdFieldName, FieldDefs, ToFieldIndex,
                              SplitUpdate);
    QDO_ExecuteCommandSet(set);
}

// Performs an update over the full field range whatever action, range or split is passed. Besides
// the id field, the row must agree in those of the four key fields that the definitions contain.
void TQDOBASDatabase::IDCMD_RecordActionExecuteLocTable(TExeCmdAction CmdAction, const TQClass_Record& ARecord,
                                                        const QString& APrefixTableName, const QString& IdFieldName,
                                                        const TQClass_FieldDefs& AFieldDefs, int ToFieldIndex,
                                                        bool SplitUpdate) {
    Q_UNUSED(CmdAction);
    Q_UNUSED(ToFieldIndex);
    Q_UNUSED(SplitUpdate);
    TQDO_DF_ExecuteCommandSet set;
    // Splitting is switched off so that the set holds exactly one command. With two, the
    // conditions appended below would reach only the last, and the first would update by the id
    // alone.
    TQDO_DF_ExecuteCommand* command =
        IDCMD_RecordActionCommand(tecmd_update, &ARecord, set, APrefixTableName, IdFieldName, AFieldDefs, -1, false);
    // The key values are bound like every other value of the row: a value cannot widen the condition.
    for (const char* key : {"LOCID", "RECID", "INVID", "SNDID"}) {
        const QString name = QString::fromLatin1(key);
        // Definitions without a key simply get a shorter condition. With LOCID as field 0 and
        // RECID as field 1 the text gains " AND LOCID = :P0 AND RECID = :P1". These fields may
        // also stand in the SET part, where they receive the very value they are compared with.
        if (const int index = AFieldDefs.FindFieldIndex(name); index >= 0)
            command->SQLCmd += QStringLiteral(" AND ") + name + QStringLiteral(" = ") + Marker(index);
    }
    QDO_ExecuteCommandSet(set);
}

void TQDOBASDatabase::DeleteTableData(const QString& APrefixTableName, const TQDO_SQLClause& Clausel) {
    TQDO_DF_ExecuteCommandSet set;
    auto command = std::make_unique<TQDO_DF_ExecuteCommand>();
    command->SQLCmd = QStringLiteral("DELETE FROM ") + QDO_GetSchemaTabName(QDO_SQLName(APrefixTableName));
    // An empty clause leaves out the WHERE, and the statement then deletes all rows of the table.
    if (!Clausel.IsEmpty()) command->SQLCmd += QLatin1Char(' ') + QStringLiteral(" WHERE ") + Clausel.Text();
    command->ClauseValues = Clausel.Values();
    set.CommandSet.Add(std::move(command));
    QDO_ExecuteCommandSet(set);
}

// Only queues the deletion; it happens when the caller runs the set. Unlike DeleteTableData it
// always writes WHERE, so the clause must hold a condition.
void TQDOBASDatabase::DeleteTableData4ECS(const QString& APrefixTableName, const TQDO_SQLClause& Clausel,
                                          TQDO_DF_ExecuteCommandSet& ExecuteCommandSet) {
    auto command = std::make_unique<TQDO_DF_ExecuteCommand>();
    command->SQLCmd = QStringLiteral("DELETE FROM ") + QDO_GetSchemaTabName(QDO_SQLName(APrefixTableName)) +
                      QStringLiteral(" WHERE ") + Clausel.Text();
    command->ClauseValues = Clausel.Values();
    ExecuteCommandSet.CommandSet.Add(std::move(command));
}

// Builds the update of one object row and leaves running it, and supplying the row values, to the
// caller, who owns the command. Field 1 must be the RECID, and AWhereClause must not be empty
// because another condition is joined to it with AND.
std::unique_ptr<TQDO_DF_ExecuteCommand>
TQDOBASDatabase::LOCATION_CreateUpdateCmd(const TQClass_TableStructure& AStructure, const QString& ATableName,
                                          const TQDO_SQLClause& AWhereClause, int AMaxField) {
    const TQClass_FieldDefs& fields = FieldDefsOf(AStructure);
    const int last = fields.CheckMaxField(AMaxField);
    QStringList lines;
    lines << QStringLiteral("UPDATE ") + QDO_SQLTableName(ATableName) + QStringLiteral(" SET ");
    // Fields 0 and 1 identify the row and are not assigned. With last = 4 the SET part covers the
    // markers of fields 2, 3 and 4, the comma being left off after the last, so there must be at
    // least a field 2 to set.
    for (int i = 2; i <= last; ++i)
        lines << QDO_SQLName(fields.GetFieldName(i)) + QStringLiteral(" = ") + Marker(i) +
                     (i < last ? QStringLiteral(",") : QString());
    lines << QStringLiteral(" WHERE ") + AWhereClause.Text() + QStringLiteral(" AND (RECID = ") + Marker(1) +
                 QLatin1Char(')');
    auto command = std::make_unique<TQDO_DF_ExecuteCommand>();
    command->SQLCmd = lines.join(CRLF);
    command->ClauseValues = AWhereClause.Values();
    fields.AssignToDFTabDef(command->TabDef);
    return command;
}

// Field 0 has to be the column of the object id: its name is listed with the others, but its value
// comes from AObjectID and not from the row. The caller owns the command and supplies the row
// values.
std::unique_ptr<TQDO_DF_ExecuteCommand>
TQDOBASDatabase::LOCATION_CreateInsertCmd(const TQClass_TableStructure& AStructure, const QString& ATableName,
                                          const QString& AProjectID, bool AOneTableSet, int AObjectID,
                                          int AMaxField) {
    const TQClass_FieldDefs& fields = FieldDefsOf(AStructure);
    const int last = fields.CheckMaxField(AMaxField);
    QStringList lines;
    lines << QStringLiteral("INSERT INTO ") + QDO_SQLTableName(ATableName) + QStringLiteral(" (");
    if (AOneTableSet) lines << QStringLiteral("PRJ_ID,");
    for (int i = 0; i <= last; ++i)
        lines << QDO_SQLName(fields.GetFieldName(i)) + (i < last ? QStringLiteral(",") : QStringLiteral(")"));
    lines << QStringLiteral(" VALUES (");
    auto command = std::make_unique<TQDO_DF_ExecuteCommand>();
    // The project id comes from rows and imports unchecked: it is bound, the same for every row.
    if (AOneTableSet) {
        // PRJ_ID leads the column list and so its value leads here. Marker 0 belongs to the first
        // clause value, which is the project id appended right after.
        lines << QDO_ClauseMarker(0) + QLatin1Char(',');
        command->ClauseValues << AProjectID;
    }
    lines << QString::number(AObjectID) + QLatin1Char(',');
    // Starts at 1 because the object id above already fills the place of field 0. With last = 3
    // the four columns meet the object id and the markers of fields 1 to 3. The closing bracket
    // comes from this loop, so at least a field 1 is required.
    for (int i = 1; i <= last; ++i) lines << Marker(i) + (i < last ? QStringLiteral(",") : QStringLiteral(")"));
    command->SQLCmd = lines.join(CRLF);
    fields.AssignToDFTabDef(command->TabDef);
    return command;
}

// Runs the text as it is given, with neither bound values nor field definitions, so whatever the
// statement needs must already be in it.
void TQDOBASDatabase::ExecuteSQL(const QString& asql) {
    TQDO_DF_ExecuteCommandSet set;
    auto command = std::make_unique<TQDO_DF_ExecuteCommand>();
    command->SQLCmd = asql;
    set.CommandSet.Add(std::move(command));
    QDO_ExecuteCommandSet(set);
}

// ---------------------------------------------------------------------------------------------------- tables

void TQDOBASDatabase::CreateTableInDB(TQClass_FieldDefs& TabDef, const QString& APrefixTableName) {
    TQDO_DF_DDLCommandSet set;
    TQDO_DF_DDLCommand& command = AddOneCommand(set, TDDLAction::tddl_Create, APrefixTableName);
    TabDef.AssignToDFTabDef(command.TabDef);
    QDO_DDLCommandSet(set);
    // The physical types are read back from the definitions in the command, so this has to follow
    // the run, while the set still holds the command. It is also why TabDef is not const.
    TabDef.GetPhysDataTypesFromDFTabDef(command.TabDef);
}

void TQDOBASDatabase::CheckTableInDB(const QString& APrefixTableName, TDDLAction DDLAction, TQClass_FieldDefs& TabDef,
                                     TCheckTableOptions CheckTableOptions, const QString& CombinationIndexDefs) {
    TQDO_DF_DDLCommandSet set;
    TQDO_DF_DDLCommand& command = AddOneCommand(set, DDLAction, APrefixTableName);
    // Added to ctopt_RaiseException from AddOneCommand, so a failing check raises even if the
    // caller's options do not ask for it.
    command.CommandOptions += CheckTableOptions;
    command.CombinationIndexDefs.SetText(CombinationIndexDefs);
    TabDef.AssignToDFTabDef(command.TabDef);
    QDO_DDLCommandSet(set);
    // New fields are appended before the physical types are copied, so the appended definitions
    // are already there when the types come in.
    if (CheckTableOptions.Contains(ctopt_ExpandStructure)) TabDef.AppendFieldsFromDFTabDef(command.TabDef);
    TabDef.GetPhysDataTypesFromDFTabDef(command.TabDef);
}

void TQDOBASDatabase::CheckDatabaseTablePrefix(const QString& ANOTPrefixTableName, TDDLAction DDLAction,
                                               TQClass_FieldDefs& TabDef, TCheckTableOptions CheckTableOptions,
                                               const QString& CombinationIndexDefs) {
    CheckTableInDB(QDO_GetPrefixTabName(ANOTPrefixTableName), DDLAction, TabDef, CheckTableOptions,
                   CombinationIndexDefs);
}

void TQDOBASDatabase::DoNotUse_DropTableInDB(const QString& APrefixTableName) {
    TQDO_DF_DDLCommandSet set;
    AddOneCommand(set, TDDLAction::tddl_Delete, APrefixTableName);
    QDO_DDLCommandSet(set);
}

// Tries the field definitions out by creating a table and dropping it again. True means the
// database accepted them; a refusal is reported as false or, with AlwaysRaiseException, as an
// exception.
bool TQDOBASDatabase::CreateTestTableInDB(TQClass_FieldDefs& FieldDefs, const QString& TabName,
                                          bool AlwaysRaiseException) {
    const auto raiseSyntaxError = [](const std::exception& E) {
        ReRaiseWithMessageRes(E, 1, 7986, {}, TQuarvoErrorCategorie::EC_QDO_Error, 5918);
    };
    // A name that the statement may not carry is the syntax error of an invalid column name.
    for (int i = 0; i < FieldDefs.Count(); ++i) {
        try {
            CheckPlainSQLName(FieldDefs.GetFieldName(i));
        } catch (const std::exception& E) {
            raiseSyntaxError(E);
        }
    }
    // The suffix gives the trial table a name different from that of the table the definitions are
    // meant for.
    const QString table = TabName + QLatin1Char('_');
    try {
        // A refusal is an answer, not an error: inside the caller's transaction it must leave that usable.
        QDO_RunUnderSavepoint([&] {
            try {
                CreateTableInDB(FieldDefs, table);
            } catch (const std::exception&) {
                // The columns may stand while an index failed: the test table goes on every path.
                try {
                    DoNotUse_DropTableInDB(table);
                } catch (const std::exception&) {
                }
                // Passes on the failure of the creation. A failed drop was caught and ended in the
                // inner handler, so this rethrow still refers to the first exception.
                throw;
            }
            DoNotUse_DropTableInDB(table);
        });
    } catch (const EQuarvoError& E) {
        // The code in the error decides the outcome: this one is the refusal that can become
        // false, 80040E14 is turned into the same syntax error as a bad column name, and others
        // are passed on unchanged.
        if (E.HasADOError(QStringLiteral("80004005"))) {
            if (AlwaysRaiseException) throw;
            return false;
        }
        if (E.HasADOError(QStringLiteral("80040E14"))) raiseSyntaxError(E);
        throw;
    }
    return true;
}

// Queues a table change without running it, so several can go into one set. The pointer belongs to
// the set and lets the caller complete the command before the set is run.
TQDO_DF_DDLCommand* TQDOBASDatabase::AddDDLCommand(TQDO_DF_DDLCommandSet& DDLCommandSet, TDDLAction DDLAction,
                                                   const QString& ANOTPrefixTableName,
                                                   const TQClass_TableStructure& TableStructure,
                                                   TCheckTableOptions ACommandOptions,
                                                   const TQClass_TableStructure* ExtTableStructure,
                                                   const QString& CombinationIndexDefs) {
    TQDO_DF_DDLCommand& command = AddOneCommand(DDLCommandSet, DDLAction, QDO_GetPrefixTabName(ANOTPrefixTableName));
    // Replaces the options instead of adding to them: ctopt_RaiseException, set by AddOneCommand,
    // remains only if the caller passes it. CheckTableInDB keeps it.
    command.CommandOptions = ACommandOptions;
    FieldDefsOf(TableStructure).AssignToDFTabDef(command.TabDef);
    if (ExtTableStructure) FieldDefsOf(*ExtTableStructure).AssignToDFTabDef(command.TabDefExt);
    command.CombinationIndexDefs.SetText(CombinationIndexDefs);
    return &command;
}

// Takes a name that already has its prefix, whereas the overload above adds the prefix itself.
// Mixing them up would address a table with a doubled or a missing prefix.
TQDO_DF_DDLCommand* TQDOBASDatabase::AddDDLCommand(TQDO_DF_DDLCommandSet& DDLCommandSet, TDDLAction DDLAction,
                                                   const QString& APrefixTableName,
                                                   const TQClass_FieldDefs& AFieldDefs,
                                                   TCheckTableOptions ACommandOptions) {
    TQDO_DF_DDLCommand& command = AddOneCommand(DDLCommandSet, DDLAction, QDO_SQLName(APrefixTableName));
    command.CommandOptions = ACommandOptions;
    AFieldDefs.AssignToDFTabDef(command.TabDef);
    return &command;
}

// Looks the new field up by name in definitions that already contain it, and throws before
// touching the database if it is not there.
void TQDOBASDatabase::AlterTableAddField(const QString& APrefixTableName, const TQClass_FieldDefs& AFields,
                                         const QString& ANewField) {
    const TQClass_FieldDef* field = AFields.FindFieldDef(ANewField);
    if (!field) throw EQuarvoError::CreateStr(QStringLiteral("Alter Table: New Field Unknown."));
    AlterTableAddField(APrefixTableName, *field);
}

void TQDOBASDatabase::AlterTableAddField(const QString& APrefixTableName, const TQClass_FieldDef& AFieldDef) {
    TQDO_DF_DDLCommandSet set;
    // The command's definitions hold just the field to add, not the whole table.
    AddOneCommand(set, TDDLAction::tddl_AddField, APrefixTableName).TabDef.Add(NewFldEntry(AFieldDef));
    QDO_DDLCommandSet(set);
}

void TQDOBASDatabase::AlterTableModifyField(const QString& APrefixTableName, const TQClass_FieldDef& Field) {
    TQDO_DF_DDLCommandSet set;
    AddOneCommand(set, TDDLAction::tddl_ModifyField, APrefixTableName).TabDef.Add(NewFldEntry(Field));
    QDO_DDLCommandSet(set);
}

// The field to drop is passed as a name list beside the set, and the command's own definitions
// stay empty.
void TQDOBASDatabase::AlterTableDropField(const QString& APrefixTableName, const QString& DropField) {
    TQDO_DF_DDLCommandSet set;
    AddOneCommand(set, TDDLAction::tddl_DropFields, APrefixTableName);
    TStringList names;
    names.Add(UpperCase(DropField));
    QDO_DDLCommandSet(set, &names);
}

void TQDOBASDatabase::AlterTableDropFields(const QString& TableName, const TQClass_FieldDefs& DropFields) {
    TQDO_DF_DDLCommandSet set;
    AddOneCommand(set, TDDLAction::tddl_DropFields, TableName);
    TStringList names;
    // All names go into one list for a single command; only the names of DropFields matter, not
    // their types or lengths.
    for (int i = 0; i < DropFields.Count(); ++i) names.Add(DropFields.GetFieldName(i));
    QDO_DDLCommandSet(set, &names);
}

void TQDOBASDatabase::GetTableNames_AccessOnly(TStringList& AList) {
    // Cleared first, so names left from an earlier call do not mix with the new ones.
    AList.Clear();
    QDO_AccessOnly_GetTableNamesList(AList, QuarvoDBType());
}

} // namespace quarvo
