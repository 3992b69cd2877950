// The SQL dialect of TQDODatabase: physical table names with prefix and schema, the simple SELECT, literals of
// dates, date-times, numbers and texts per database system, the wildcards, the catalogue lists and the DDL
// statements for tables and indexes.
//
// Names that go into DDL (tables, fields, indexes, the schema) must be plain names (CheckPlainSQLName); values reach
// the catalogue queries as bound parameters. The DDL keywords come from the settings' DDL part.
#include "database/TQDODatabase.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettings.h"
#include "database/QDO_AccessSource.h"
#include "database/QDO_SQLClause.h"
#include "database/TQDOLogger.h"
#include "platform/DateTime.h"
#include "platform/Format.h"
#include "platform/FormatSettings.h"
#include "platform/SysUtils.h"
#include "runtime/text/QuarvoQueryTexts.h"
#include "tables/TQDO_CommandSetRecords.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <cmath>

namespace quarvo {

using enum TQDO_ProviderType;
using enum TQDO_DataBaseType;

namespace {

// The part of a name after its first "." (the whole name without one).
QString WithoutSchema(const QString& AName) {
    // Only the first point counts: "GEO.BORE" gives "BORE", and "A.B.C" gives "B.C".
    const qsizetype dot = AName.indexOf(QLatin1Char('.'));
    return dot < 0 ? AName : AName.mid(dot + 1);
}

// A number text of a parameter: trimmed, "," read as "."; EConvertError when it is no number.
QString CheckedNumberText(const QString& S) {
    QString text = Trim(S);
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    // Called for its exception alone; the converted number is dropped. The text itself is returned
    // and later stands unquoted in a statement, so this check must stay in front of the return.
    TextToFloatStrict(text);
    return text;
}

// A parameter value read as a date (a date serial, another accepted date form or dd.mm.yyyy); 0 when it is none
// or lies outside the years 1 to 9999.
TDateTime PortalDateValue(const QString& S) {
    constexpr TDateTime FirstDay = -693593; // 0001-01-01
    constexpr TDateTime AfterLastDay = 2958466; // 10000-01-01
    const TDateTime value = TextToValueOrDate(S);
    // The upper bound is exclusive, so that times on the last day still pass: 2958465.75 is 18:00
    // on 9999-12-31. The fraction is kept, because time stamps use this value too.
    return std::isfinite(value) && value >= FirstDay && value < AfterLastDay ? value : 0;
}

// Checks a comma-separated list of plain names (a combination index).
void CheckPlainSQLNameList(const QString& ANames) {
    // The blanks around each name are ignored, so "A, B" is checked as A and B. The list itself is
    // not changed; the caller writes it as it was given.
    for (const QString& name : ANames.split(QLatin1Char(','))) CheckPlainSQLName(Trim(name));
}

// SQLite cannot change the type of a column: the table is built again under a savepoint (inside the caller's
// transaction when one is open). A new table under a temporary name takes the columns with the new type of
// AField, receives every row, replaces the old table under its name and gets the old table's indexes again. A
// failure rolls back to the savepoint and passes on.
void SQLiteRebuildWithColumnType(TQDODatabase& ADatabase, TQDODatabaseLogger& ALogger, const QString& ATable,
                                 const QString& AField, const QString& AType) {
    const QString owner = ADatabase.DBOwner();
    const QString schema = owner.isEmpty() ? QStringLiteral("main") : owner.chopped(1);
    const QString temporary = ATable + QStringLiteral("_QREBUILD");
    TStringList names;
    TStringList types;
    TStringList indexes;
    // Names and types come from two queries. Both are sorted by cid, so that names[i] and types[i]
    // belong to the same column; the sort orders must stay equal.
    ADatabase.QDO_QueryColumnList(QStringLiteral("SELECT name FROM pragma_table_info(?, ?) ORDER BY cid"),
                                  {ATable, schema}, names);
    ADatabase.QDO_QueryColumnList(QStringLiteral("SELECT type FROM pragma_table_info(?, ?) ORDER BY cid"),
                                  {ATable, schema}, types);
    // SQLite stores no SQL for the indexes it creates itself for constraints, hence the NULL
    // check. The texts have to be read now, because dropping the table also drops its indexes.
    ADatabase.QDO_QueryColumnList(QStringLiteral("SELECT sql FROM ") + owner +
                                      QStringLiteral("sqlite_master WHERE type = 'index' AND lower(tbl_name) = "
                                                     "lower(?) AND sql IS NOT NULL"),
                                  {ATable}, indexes);
    QStringList columns;
    QStringList definitions;
    for (int i = 0; i < names.Count(); ++i) {
        CheckPlainSQLName(names[i]);
        columns << names[i];
        // With the columns ID INTEGER and DEPTH INTEGER, AField "depth" and AType "FLOAT", the
        // definitions become "ID INTEGER" and "DEPTH FLOAT". The column keeps the spelling of its
        // name from the catalogue.
        definitions << names[i] + QLatin1Char(' ') + (SameText(names[i], AField) ? AType : types[i]);
    }
    // The same list names the target and the source columns of the copy, so each value lands in
    // the column it came from.
    const QString list = columns.join(QLatin1Char(','));
    QStringList statements;
    // The order matters. The rows are copied before the old table is dropped, the rename needs the
    // old name to be free, and the index texts name the final table, so they can run only after
    // the rename.
    statements << QStringLiteral("CREATE TABLE ") + owner + temporary + QStringLiteral(" (") +
                      definitions.join(QStringLiteral(", ")) + QLatin1Char(')')
               << QStringLiteral("INSERT INTO ") + owner + temporary + QStringLiteral(" (") + list +
                      QStringLiteral(") SELECT ") + list + QStringLiteral(" FROM ") + owner + ATable
               << QStringLiteral("DROP TABLE ") + owner + ATable
               << QStringLiteral("ALTER TABLE ") + owner + temporary + QStringLiteral(" RENAME TO ") + ATable;
    for (const QString& index : indexes) statements << index;
    // A savepoint nests inside an open transaction and starts one when none is open, so the
    // rebuild is undone as a whole in both cases.
    ADatabase.QDO_ExecDirect(QStringLiteral("SAVEPOINT QUARVO_REBUILD"));
    try {
        for (const QString& sql : statements) {
            // Logged before it runs, so that a failing statement is the last one in the log.
            ALogger.QDO_AddLogLine(sql);
            ADatabase.QDO_ExecDirect(sql);
        }
    } catch (const std::exception&) {
        // ROLLBACK TO undoes the work but leaves the savepoint standing. The RELEASE after it
        // removes the savepoint; without it, a transaction begun by the savepoint would stay open.
        ADatabase.QDO_ExecDirect(QStringLiteral("ROLLBACK TO QUARVO_REBUILD"));
        ADatabase.QDO_ExecDirect(QStringLiteral("RELEASE QUARVO_REBUILD"));
        throw;
    }
    // Releasing the savepoint keeps the changes. If it was the outermost one, this also commits
    // them; inside the caller's transaction they still depend on that transaction.
    ADatabase.QDO_ExecDirect(QStringLiteral("RELEASE QUARVO_REBUILD"));
}

} // namespace

// ---------------------------------------------------------------------------------------------------- names

QString TQDODatabase::QDO_GetPrefixTabName(const QString& TabName) const {
    return QStringLiteral("QUARVO_") + TabName;
}

QString TQDODatabase::QDO_GetSchemaTabName(const QString& TabName) const {
    return DBOwner() + TabName;
}

QString TQDODatabase::QDO_GetSchemaPrefixTabName(const QString& ATabName) const {
    // The owner comes before the prefix: with the owner "GEO.", BORE becomes "GEO.QUARVO_BORE".
    // DBOwner() brings its own point.
    return DBOwner() + QStringLiteral("QUARVO_") + ATabName;
}

QString TQDODatabase::QDO_GenSelFrom(const QString& FieldList) {
    // The text ends with a blank, so that the table name can be appended directly.
    return QStringLiteral("SELECT ") + FieldList + QStringLiteral(" FROM ");
}

QString TQDODatabase::QDO_CreateSimpleSelect(const QString& TabName, bool Distinct, const QString& FieldList,
                                             const QString& Clausel, const QString& OrderBy,
                                             QString& ParamSQL) const {
    // The owner is added to TabName here, so the name must come without it. Clausel and OrderBy
    // are pasted as they are: their values must already be literals or markers. An empty one
    // leaves its keyword out.
    QString sql = Distinct ? QStringLiteral("SELECT DISTINCT ") + FieldList + QStringLiteral(" FROM ")
                           : QDO_GenSelFrom(FieldList);
    sql += QDO_GetSchemaTabName(TabName);
    if (!Clausel.isEmpty()) sql += QStringLiteral("  WHERE ") + Clausel;
    if (!OrderBy.isEmpty()) sql += QStringLiteral("  ORDER BY ") + OrderBy;
    // The caller gets the same text twice, as the result and in ParamSQL.
    ParamSQL = sql;
    return sql;
}

QString TQDODatabase::QDO_SQL_CombineOrClausels(const TStringList& Clausels) {
    QStringList parts;
    // Each condition gets its own parentheses, but the whole does not: "(A = 1) OR (B = 2)". A
    // caller that adds an AND has to wrap the result first. An empty list gives an empty text.
    for (const QString& clausel : Clausels) parts << QLatin1Char('(') + clausel + QLatin1Char(')');
    return parts.join(QStringLiteral(" OR "));
}

QString TQDODatabase::QDO_SingleJoker(int Len) const {
    // A length of zero or below gives an empty text. If the single wildcard is "_", a length of 3
    // gives "___".
    return Len > 0 ? QString(Len, SingleJoker()) : QString();
}

bool TQDODatabase::QDO_StringContainsWildCard(const QString& S) const {
    // This looks for the characters alone, so a wildcard character that is meant literally counts
    // as well.
    return S.contains(SingleJoker()) || S.contains(MultiJoker());
}

// ---------------------------------------------------------------------------------------------------- literals

QString TQDODatabase::QDO_ReformatQuarvoDateString(const QString& S) const {
    // An empty date gives an empty text and no literal, so the caller has to deal with that case
    // before building a comparison.
    if (S.isEmpty()) return QString();
    // The text goes between quotes: a quote in it is doubled, so that it cannot end the literal.
    if (FProviderType == ProviderType_Oracle)
        return Format(QStringLiteral("TO_DATE(%s,'dd.mm.yyyy')"), {QDO_TextLiteral(S)});
    return FormatDateText(S, ParamDateFormat());
}

QString TQDODatabase::QDO_ReformatQuarvoDateTimeString(const QString& S) const {
    if (S.isEmpty()) return QString();
    // The mask covers "dd.mm.yyyy hh:mm:ss", which is 10 + 1 + 8 = 19 characters. Anything behind
    // them, such as milliseconds, is cut off because the mask has no place for it.
    if (FProviderType == ProviderType_Oracle)
        return Format(QStringLiteral("TO_DATE(%s,'dd.mm.yyyy hh24:mi:ss')"), {QDO_TextLiteral(S.left(19))});
    const QString dateFormat = ParamDateFormat();
    // Without a configured date format the text goes back unchanged and unquoted.
    if (dateFormat.isEmpty()) return S;
    const QChar c = dateFormat[0];
    const bool framed = c == QLatin1Char('#') || c == QLatin1Char('\'');
    // The frame characters are taken off before the time is appended and put back at the end;
    // otherwise the time would stand outside the quotes. "nn" stands for the minutes.
    const QString format = (framed ? StripChar(dateFormat, c) : dateFormat) + QStringLiteral(" hh:nn:ss");
    const TFormatSettings settings = InvariantFormatSettings();
    QString text = FormatDateTime(format, StrToDateTime(S, settings), settings);
    // A "/" in a format stands for the date separator of the settings, which can come out as a
    // point. With "#mm/dd/yyyy#", 05.03.2024 14:30:00 ends up as "#03/05/2024 14:30:00#".
    if (dateFormat.contains(QLatin1Char('/'))) text.replace(QLatin1Char('.'), QLatin1Char('/'));
    return framed ? c + text + c : text;
}

QString TQDODatabase::QDO_FormatSQLParameter(const QString& S, TQuarvoFieldType AFieldType) const {
    switch (AFieldType) {
    case TQuarvoFieldType::quarft_Int:
    case TQuarvoFieldType::quarft_Double:
        // Numbers are the one kind returned without quotes. Field types not listed in this switch
        // are treated as text.
        return CheckedNumberText(S);
    case TQuarvoFieldType::quarft_Date:
        return QDO_ReformatQuarvoDateString(S);
    case TQuarvoFieldType::quarft_TimeStamp:
        return QDO_ReformatQuarvoDateTimeString(S);
    default:
        return QDO_TextLiteral(S);
    }
}

QString TQDODatabase::QDO_TextLiteral(const QString& S) const {
    // An open connection lets its own driver do the quoting. Without one the driver-less literal
    // is used, so that statement texts can also be formed while the database is closed.
    return QDO_DriverLiteral(IsOpen() ? QDO_SqlDatabase().driver() : nullptr, S);
}

// Works like QDO_FormatSQLParameter, except that dates and time stamps are first read by
// PortalDateValue, which accepts more forms. A number that cannot be read raises, whereas an
// unreadable date goes on as the value 0. FinalCondition receives the same text as the result.
QString TQDODatabase::QDO_FormatPortalParameter(const QString& S, TQuarvoFieldType AFieldType,
                                                QString& FinalCondition) const {
    QString result;
    switch (AFieldType) {
    case TQuarvoFieldType::quarft_Int:
    case TQuarvoFieldType::quarft_Double:
        result = CheckedNumberText(S);
        break;
    case TQuarvoFieldType::quarft_Date:
        result = QDO_ReformatQuarvoDateString(DateToDMY(PortalDateValue(S)));
        break;
    case TQuarvoFieldType::quarft_TimeStamp:
        result = QDO_ReformatQuarvoDateTimeString(QDO_TimeStampText(PortalDateValue(S)));
        break;
    default:
        result = QDO_TextLiteral(S);
        break;
    }
    FinalCondition = result;
    return result;
}

// ---------------------------------------------------------------------------------------------------- catalogue

bool TQDODatabase::QDO_UseMetadata() const {
    // Only Access databases on long paths needed trial SELECTs; Access files are read without SQL here.
    return true;
}

// Adds the names of the tables to AList without clearing it first. An Access source answers from
// the file; the other systems are asked through their own catalogue, limited to the configured
// schema or, without one, to the current one. A system without a case here adds nothing.
void TQDODatabase::CatalogueTables(TStringList& AList) {
    if (FAccessSource) {
        for (const QString& table : FAccessSource->TableNames()) AList.Add(table);
        return;
    }
    const QString schema = SchemaName();
    QString sql;
    QVariantList values;
    switch (FProviderType) {
    case ProviderType_SQLite:
        // The underscore is escaped because LIKE would take it as a wildcard: "sqlite_stat1" is
        // left out, while a user's table "sqliteX" stays in the list.
        sql = QStringLiteral("SELECT name FROM pragma_table_list WHERE lower(schema) = lower(?) AND type IN "
                             "('table', 'view') AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name");
        values << (schema.isEmpty() ? QStringLiteral("main") : schema);
        break;
    case ProviderType_PostGre:
        // PostgreSQL folds unquoted names to lower case, so a schema configured as "GEO" is
        // compared without regard to case.
        sql = QStringLiteral("SELECT table_name FROM information_schema.tables WHERE ") +
              (schema.isEmpty() ? QStringLiteral("table_schema = current_schema()")
                                : QStringLiteral("lower(table_schema) = lower(?)")) +
              QStringLiteral(" ORDER BY table_name");
        break;
    case ProviderType_MySQL:
        sql = QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = ") +
              (schema.isEmpty() ? QStringLiteral("DATABASE()") : QStringLiteral("?")) +
              QStringLiteral(" ORDER BY table_name");
        break;
    case ProviderType_MSSQLServer:
        sql = QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = ") +
              (schema.isEmpty() ? QStringLiteral("SCHEMA_NAME()") : QStringLiteral("?")) +
              QStringLiteral(" ORDER BY table_name");
        break;
    case ProviderType_Firebird:
        // Firebird has no schema condition here. The system flag is 0 or NULL for user tables,
        // which is why COALESCE is needed, and TRIM removes the padding of the stored name.
        sql = QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) "
                             "= 0 ORDER BY 1");
        break;
    default:
        return;
    }
    // The schema is bound only where the text has a "?" for it. SQLite has already added its value
    // above and Firebird takes none; an extra value would not match the placeholders.
    if (!schema.isEmpty() && FProviderType != ProviderType_SQLite && FProviderType != ProviderType_Firebird)
        values << schema;
    QDO_QueryColumnList(sql, values, AList);
}

void TQDODatabase::CatalogueFields(const QString& ATabName, TStringList& AList) {
    if (FAccessSource) {
        // An unknown table adds no fields, so QDO_FieldExists answers false for it instead of
        // asking the source for columns.
        if (FAccessSource->FindTable(ATabName).isEmpty()) return;
        for (const TQDOAccessColumn& column : FAccessSource->Columns(ATabName)) AList.Add(column.Name);
        return;
    }
    const QString schema = SchemaName();
    // A schema in the name is dropped. The one that counts is SchemaName(), so "OTHER.BORE" is
    // looked up as BORE in the configured schema.
    const QString table = WithoutSchema(ATabName);
    QString sql;
    QVariantList values;
    switch (FProviderType) {
    case ProviderType_SQLite:
        sql = QStringLiteral("SELECT name FROM pragma_table_info(?, ?) ORDER BY cid");
        values << table << (schema.isEmpty() ? QStringLiteral("main") : schema);
        break;
    case ProviderType_PostGre:
    case ProviderType_MySQL:
    case ProviderType_MSSQLServer: {
        // These are SQL expressions and cannot be bound as values, so they are written into the
        // text when no schema is configured.
        const char* current = FProviderType == ProviderType_PostGre ? "current_schema()"
                              : FProviderType == ProviderType_MySQL  ? "DATABASE()"
                                                                     : "SCHEMA_NAME()";
        sql = QStringLiteral("SELECT column_name FROM information_schema.columns WHERE lower(table_name) = lower(?) "
                             "AND ") +
              (schema.isEmpty() ? QStringLiteral("table_schema = ") + QString::fromLatin1(current)
                                : QStringLiteral("lower(table_schema) = lower(?)")) +
              QStringLiteral(" ORDER BY ordinal_position");
        // The values follow the order of the "?" in the text: the table first, then the schema.
        values << table;
        if (!schema.isEmpty()) values << schema;
        break;
    }
    case ProviderType_Firebird:
        // Firebird stores unquoted names in upper case, so the parameter is raised to match them.
        sql = QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
                             "UPPER(?) ORDER BY RDB$FIELD_POSITION");
        values << table;
        break;
    default:
        return;
    }
    QDO_QueryColumnList(sql, values, AList);
}

// Adds the indexes that a DROP INDEX may name. Those that belong to a primary key or another
// constraint are left out for every system, because they go only with their constraint and would
// make QDO_TableDropAllIndex fail.
void TQDODatabase::CatalogueIndexes(const QString& ATabName, TStringList& AList) {
    const QString schema = SchemaName();
    const QString table = WithoutSchema(ATabName);
    QString sql;
    QVariantList values;
    switch (FProviderType) {
    case ProviderType_SQLite:
        // Indexes of constraints (origin "u", "pk") cannot be dropped by name.
        sql = QStringLiteral("SELECT name FROM pragma_index_list(?, ?) WHERE origin = 'c' ORDER BY name");
        values << table << (schema.isEmpty() ? QStringLiteral("main") : schema);
        break;
    case ProviderType_PostGre:
        // PostgreSQL gives the index of a constraint the constraint's name, so a match on name and
        // schema in pg_constraint marks an index to leave out.
        sql = QStringLiteral("SELECT x.indexname FROM pg_indexes x WHERE lower(x.tablename) = lower(?) AND ") +
              (schema.isEmpty() ? QStringLiteral("x.schemaname = current_schema()")
                                : QStringLiteral("lower(x.schemaname) = lower(?)")) +
              QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM pg_constraint c JOIN pg_namespace n ON n.oid = "
                             "c.connamespace WHERE c.conname = x.indexname AND n.nspname = x.schemaname) "
                             "ORDER BY x.indexname");
        values << table;
        if (!schema.isEmpty()) values << schema;
        break;
    case ProviderType_MySQL:
        // The statistics view has one row for each column of an index, so DISTINCT is needed: an
        // index over two columns would otherwise be listed, and dropped, twice.
        sql = QStringLiteral("SELECT DISTINCT index_name FROM information_schema.statistics WHERE table_name = ? "
                             "AND index_name <> 'PRIMARY' AND table_schema = ") +
              (schema.isEmpty() ? QStringLiteral("DATABASE()") : QStringLiteral("?")) +
              QStringLiteral(" ORDER BY index_name");
        values << table;
        if (!schema.isEmpty()) values << schema;
        break;
    case ProviderType_MSSQLServer:
        // A table without a clustered index has a row with a NULL name in sys.indexes. It is no
        // index that could be dropped, so it is filtered out.
        sql = QStringLiteral("SELECT i.name FROM sys.indexes i JOIN sys.tables t ON t.object_id = i.object_id JOIN "
                             "sys.schemas s ON s.schema_id = t.schema_id WHERE t.name = ? AND i.name IS NOT NULL "
                             "AND i.is_primary_key = 0 AND i.is_unique_constraint = 0 AND s.name = ") +
              (schema.isEmpty() ? QStringLiteral("SCHEMA_NAME()") : QStringLiteral("?")) +
              QStringLiteral(" ORDER BY i.name");
        values << table;
        if (!schema.isEmpty()) values << schema;
        break;
    case ProviderType_Firebird:
        sql = QStringLiteral("SELECT TRIM(i.RDB$INDEX_NAME) FROM RDB$INDICES i WHERE i.RDB$RELATION_NAME = UPPER(?) "
                             "AND COALESCE(i.RDB$SYSTEM_FLAG, 0) = 0 AND NOT EXISTS (SELECT 1 FROM "
                             "RDB$RELATION_CONSTRAINTS c WHERE c.RDB$INDEX_NAME = i.RDB$INDEX_NAME) ORDER BY 1");
        values << table;
        break;
    default:
        return;
    }
    QDO_QueryColumnList(sql, values, AList);
}

bool TQDODatabase::QDO_TableExists(const QString& TabName) {
    if (!IsFDCKind()) QDO_RaiseMarkerError(QStringLiteral("IQDO1"));
    // The catalogue lists names without their schema, so the schema is removed before the
    // comparison.
    const QString name = WithoutSchema(TabName);
    TStringList tables;
    QDO_GetTableList(tables, name);
    if (tables.IndexOf(name) >= 0) return true;
    // Only the negative answer is logged.
    FLogger->QDO_AddLogLine(QStringLiteral("RESULT:FALSE"));
    return false;
}

bool TQDODatabase::QDO_FieldExists(const QString& ATabName, const QString& AFieldName) {
    if (!IsFDCKind()) QDO_RaiseMarkerError(QStringLiteral("IQDO1"));
    TStringList fields;
    CatalogueFields(ATabName, fields);
    return fields.IndexOf(AFieldName) >= 0;
}

void TQDODatabase::QDO_GetTableList(TStringList& AList, const QString& ATabName) {
    // Other kinds of database leave AList untouched and raise nothing, unlike QDO_TableExists,
    // which refuses them before it gets here.
    if (IsFDCKind()) CatalogueTables(AList);
}

void TQDODatabase::QDO_AccessOnly_GetTableNamesList(TStringList& AList, TQDO_DataBaseType ADBType) {
    FLogger->QDO_AddLogCmd(QStringLiteral("GETTABLENAMES"), QString());
    try {
        if (ADBType == FDC_DataBase) {
            // The names are collected in a list of their own, so AList receives nothing when
            // reading the catalogue fails. Each name is then given the owner, ready for use in a
            // statement.
            TStringList tables;
            CatalogueTables(tables);
            for (const QString& table : tables) AList.Add(QDO_GetSchemaTabName(table));
        }
        FLogger->QDO_AddLogSuccess(QString());
    } catch (const std::exception& E) {
        FLogger->QDO_AddLogExc(E);
        // Whatever went wrong leaves here as an EQuarvoError with the original message, so callers
        // have one type to catch.
        throw EQuarvoError::Create(8194, ExceptionMessage(E), TQuarvoErrorCategorie::EC_QDO_Error);
    }
}

void TQDODatabase::QDO_TableGetIndexList(const QString& ATabName, TStringList& AList) {
    if (!IsFDCKind()) QDO_RaiseMarkerError(QStringLiteral("IQDO20200828"));
    CatalogueIndexes(ATabName, AList);
}

void TQDODatabase::QDO_TableDropAllIndex(const QString& ATabName) {
    TStringList indexes;
    QDO_TableGetIndexList(ATabName, indexes);
    // Without this return, the branches that join all names would build a DROP INDEX that names no
    // index.
    if (indexes.Count() == 0) return;
    const QString command = QStringLiteral("DROPINDEX:") + ATabName;
    QStringList statements;
    QStringList names;
    switch (FProviderType) {
    case ProviderType_MSAccess:
        statements << QStringLiteral("DROP INDEX ") + indexes.CommaText() + QStringLiteral(" ON ") + ATabName;
        break;
    case ProviderType_MSSQLServer:
        // SQL Server is given each index as "table.index", so two indexes of BORE become "DROP
        // INDEX BORE.A, BORE.B".
        for (const QString& index : indexes) names << ATabName + QLatin1Char('.') + index;
        statements << QStringLiteral("DROP INDEX ") + names.join(QStringLiteral(", "));
        break;
    case ProviderType_PostGre:
        // An index lies in the schema of its table, which need not be on the search path.
        for (const QString& index : indexes) names << DBOwner() + index;
        statements << QStringLiteral("DROP INDEX ") + names.join(QLatin1Char(','));
        break;
    case ProviderType_MySQL:
        // MySQL drops one index per statement and needs its table.
        for (const QString& index : indexes)
            statements << QStringLiteral("DROP INDEX ") + index + QStringLiteral(" ON ") +
                              QDO_GetSchemaTabName(WithoutSchema(ATabName));
        break;
    case ProviderType_SQLite:
        // SQLite drops one index per statement.
        for (const QString& index : indexes) statements << QStringLiteral("DROP INDEX ") + DBOwner() + index;
        break;
    default:
        // Oracle and Firebird: one statement per index.
        for (const QString& index : indexes) statements << QStringLiteral("DROP INDEX ") + index;
        break;
    }
    try {
        // Where there is one statement per index, a failure at the third leaves the first two
        // dropped, unless a surrounding transaction undoes them. The error is logged and passed on
        // unchanged.
        for (const QString& sql : statements) ExecLogged(command, sql);
    } catch (const std::exception& E) {
        FLogger->QDO_AddLogExc(E);
        throw;
    }
}

// ---------------------------------------------------------------------------------------------------- DDL

void TQDODatabase::CheckDDLTableName(const QString& ATabName) const {
    CheckPlainSQLName(ATabName);
    // The schema is checked as well, because DBOwner() puts it in front of the table name in every
    // DDL statement.
    if (!SchemaName().isEmpty()) CheckPlainSQLName(SchemaName());
}

// Some systems commit the open transaction when a DDL statement runs, which would make the
// caller's unfinished work permanent. On those, DDL is refused while a transaction is open. The
// DDL methods call this before their try block, so the refusal reaches the caller without an added
// message.
void TQDODatabase::QDO_CheckDDLAllowed() const {
    if (FInTransaction && QDO_DDLEndsTransaction())
        throw EQuarvoError::CreateStr(QStringLiteral("IERR:QDODDLINTRANSACTION"));
}

bool TQDODatabase::QDO_IsDDLInTransactionError(const std::exception& E) {
    const auto* error = dynamic_cast<const EQuarvoError*>(&E);
    // The whole error list is searched, so the marker is also found when other entries stand
    // beside it. An exception of another type gives a null pointer and thus false. The text must
    // stay equal to the one raised in QDO_CheckDDLAllowed.
    return error && error->Errors().ToQStringList().contains(QStringLiteral("IERR:QDODDLINTRANSACTION"));
}

void TQDODatabase::ExecLogged(const QString& ACommand, const QString& ASQL) {
    // The check comes first, so a refused statement leaves no trace in the log. The statement is
    // logged before it runs; if it fails, the success line is missing and the caller logs the
    // exception.
    QDO_CheckDDLAllowed();
    FLogger->QDO_AddLogCmd(ACommand, QString());
    FLogger->QDO_AddLogLine(ASQL);
    // Other kinds of database only get the statement written to the log.
    if (IsFDCKind()) QDO_ExecDirect(ASQL);
    FLogger->QDO_AddLogSuccess(QString());
}

namespace {

// The words that one database system reserves while the others take them as plain column names: such a word names
// a column on that system only when quoted. Words that every system reserves (SELECT, FROM ...) stay refused
// everywhere.
bool ReservedOnlyBy(TQDO_ProviderType AProvider, const QString& AName) {
    // The entries of the three sets must be in upper case, because the name is raised to upper
    // case before the lookup. A word may stand in more than one set, as OFFSET does.
    static const QSet<QString> firebird = {
        QStringLiteral("VALUE"),     QStringLiteral("POSITION"), QStringLiteral("DATE"),   QStringLiteral("TIME"),
        QStringLiteral("TIMESTAMP"), QStringLiteral("YEAR"),     QStringLiteral("MONTH"),  QStringLiteral("DAY"),
        QStringLiteral("HOUR"),      QStringLiteral("MINUTE"),   QStringLiteral("SECOND"), QStringLiteral("OFFSET")};
    static const QSet<QString> postgreSQL = {
        QStringLiteral("OFFSET"),  QStringLiteral("LIMIT"),   QStringLiteral("FETCH"),   QStringLiteral("WINDOW"),
        QStringLiteral("ANALYSE"), QStringLiteral("ANALYZE"), QStringLiteral("LATERAL"), QStringLiteral("VARIADIC")};
    static const QSet<QString> mariaDB = {QStringLiteral("OFFSET"),   QStringLiteral("LIMIT"), QStringLiteral("RANGE"),
                                          QStringLiteral("INTERVAL"), QStringLiteral("DIV"),   QStringLiteral("MOD")};
    switch (AProvider) {
    case ProviderType_Firebird:
        return firebird.contains(AName.toUpper());
    case ProviderType_PostGre:
        return postgreSQL.contains(AName.toUpper());
    case ProviderType_MySQL:
        return mariaDB.contains(AName.toUpper());
    default:
        return false;
    }
}

} // namespace

QString TQDODatabase::QDO_SQLFieldName(const QString& AName) const {
    // The check runs before any quoting, so quotes cannot be used to let an unusual name through.
    CheckPlainSQLName(AName);
    // The answer depends on the system: LIMIT is returned as it is on Firebird but quoted on
    // PostgreSQL, and "Value" becomes a quoted VALUE on Firebird only.
    if (!ReservedOnlyBy(FProviderType, AName)) return AName;
    // quoted in the case that the unquoted name folds to: upper on Firebird, lower on PostgreSQL; MariaDB compares
    // column names without regard to case
    const QString name = FProviderType == ProviderType_Firebird  ? AName.toUpper()
                         : FProviderType == ProviderType_PostGre ? AName.toLower()
                                                                 : AName;
    // Without a connection there is no driver to ask. The quotes are then set by hand: backticks
    // for MySQL, double quotes for the others.
    const QSqlDriver* driver = FFDCCon ? QDO_SqlDatabase().driver() : nullptr;
    if (driver) return driver->escapeIdentifier(name, QSqlDriver::FieldName);
    return FProviderType == ProviderType_MySQL ? QLatin1Char('`') + name + QLatin1Char('`')
                                               : QLatin1Char('"') + name + QLatin1Char('"');
}

QString TQDODatabase::QDO_DDLFieldType(const TQDO_DF_FldEntry& AEntry) const {
    const TQClass_DatabaseSettingsDDL& ddl = *FDatabaseSettings->DDL();
    switch (AEntry.FldType) {
    case TQuarvoFieldType::quarft_Text:
        // Text is the one type with a length: with the keyword "VARCHAR" and a length of 40 the
        // result is "VARCHAR(40)".
        return ddl.DDLVARCHAR() + QLatin1Char('(') + QString::number(AEntry.FldLen) + QLatin1Char(')');
    case TQuarvoFieldType::quarft_Int:
        return ddl.DDLINTEGER();
    case TQuarvoFieldType::quarft_Double:
        return ddl.DDLFLOAT();
    case TQuarvoFieldType::quarft_Date:
        return ddl.DDLDATE();
    case TQuarvoFieldType::quarft_TimeStamp:
        return ddl.DDLTIMESTAMP();
    case TQuarvoFieldType::quarft_Blob:
        return ddl.DDLBLOB();
    case TQuarvoFieldType::quarft_Memo:
        return ddl.DDLMEMO();
    default:
        return QStringLiteral("UNKNOWN FIELDTYPE");
    }
}

// The number counts from 0, but the name counts from 1: number 0 of BORE gives "BORE_I1" for a
// single index and "BORE_C1" for a combination. The suffix keeps the two series apart, so both can
// use the same numbers.
QString TQDODatabase::QDO_IndexName(int AIndexNumber, const QString& ATableName, TQDO_IndexKind AKind) const {
    QString suffix;
    switch (AKind) {
    case TQDO_IndexKind::qdoik_Single:
        suffix = QStringLiteral("_I");
        break;
    case TQDO_IndexKind::qdoik_Combination:
        suffix = QStringLiteral("_C");
        break;
    default:
        throw Exception(QStringLiteral("Unsupported Index Type"));
    }
    // The schema is trimmed before its "." is added: a schema stored as "GEO " names "GEO.".
    QString owner = Trim(FDatabaseSettings->Schema());
    // A schema that already ends with a point does not get a second one.
    if (!owner.isEmpty() && !owner.endsWith(QLatin1Char('.'))) owner += QLatin1Char('.');
    // Only Oracle gets the schema in front of the index name, as in "GEO.BORE_I1".
    const QString prefix = FProviderType == ProviderType_Oracle && !owner.isEmpty() ? owner : QString();
    return prefix + ATableName + suffix + QString::number(AIndexNumber + 1);
}

void TQDODatabase::QDO_CreateTable(const TQDO_DF_DDLCommand& ACommand) {
    // A REM_Database is let through as well. For it the statements are formed and logged but not
    // run.
    if (!IsFDCKind() && QuarvoDBType() != REM_Database) QDO_RaiseMarkerError(QStringLiteral("IQDO2"));
    QDO_CheckDDLAllowed();
    const QString table = QDO_GetSchemaTabName(ACommand.TableName);
    try {
        FLogger->QDO_AddLogCmd(QStringLiteral("CREATETABLE:") + table, QString());
        // Checked inside the try block, so a refused name is logged and reported with the table
        // and the database like any other failure.
        CheckDDLTableName(ACommand.TableName);
        TQDO_DF_TabDef fields;
        // The command is const, so the extended fields are appended to a copy. That copy also goes
        // to the index creation, which thus sees the fields in the order of the created columns.
        fields.Assign(ACommand.TabDef);
        if (ACommand.CommandOptions.Contains(TCheckTableOption::ctopt_AppendExtendedFields))
            fields.AppendFields(ACommand.TabDefExt);
        QStringList columns;
        for (const TQDO_DF_FldEntry* field : fields) {
            columns << QDO_SQLFieldName(field->FldName) + QLatin1Char(' ') + QDO_DDLFieldType(*field);
        }
        const QString sql =
            QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" (") + columns.join(QStringLiteral(", ")) +
                            QLatin1Char(')');
        FLogger->QDO_AddLogLine(sql);
        if (IsFDCKind()) QDO_ExecDirect(sql);
        // The table has to exist before its indexes. A failing index ends in the same catch block
        // and is reported as a failed table creation.
        QDOCreateIndexTable(fields, ACommand.TableName, ACommand.CombinationIndexDefs);
        FLogger->QDO_AddLogSuccess(QString());
    } catch (const std::exception& E) {
        FLogger->QDO_AddLogExc(E);
        ReRaiseWithMessageRes(E, 2, 1884, {table, FDatabaseName}, TQuarvoErrorCategorie::EC_QDO_Error, -1);
    }
}

void TQDODatabase::QDOCreateIndexTable(const TQDO_DF_TabDef& ATabDef, const QString& ATableName,
                                       const TStringList& ACombList) {
    QDO_CheckDDLAllowed();
    CheckDDLTableName(ATableName);
    const QString table = QDO_GetSchemaTabName(ATableName);
    const QString command = QStringLiteral("CREATEINDEX:") + table;
    for (int i = 0; i < ATabDef.Count(); ++i) {
        // The index name uses the position among all fields, not among the indexed ones: with the
        // first and the fourth field of BORE indexed, the names are BORE_I1 and BORE_I4.
        const TQDO_DF_FldEntry& field = *ATabDef.At(i);
        if (!(field.FldOpt & TQDO_DF_FldEntry::FldOptIndexed)) continue;
        const QString column = QDO_SQLFieldName(field.FldName);
        const QString format = field.FldOpt & TQDO_DF_FldEntry::FldOptUniqueIndex
                                   ? QStringLiteral("CREATE UNIQUE INDEX %s ON %s (%s)")
                                   : QStringLiteral("CREATE INDEX %s ON %s (%s)");
        ExecLogged(command,
                   Format(format, {QDO_IndexName(i, ATableName, TQDO_IndexKind::qdoik_Single), table, column}));
    }
    for (int i = 0; i < ACombList.Count(); ++i) {
        // The list goes between the parentheses as it stands, so each of its names is checked
        // first. The entry "A,B" at position 0 gives the index BORE_C1 over (A,B). Combination
        // indexes are created without UNIQUE.
        CheckPlainSQLNameList(ACombList[i]);
        ExecLogged(command, Format(QStringLiteral("CREATE INDEX %s ON %s (%s)"),
                                   {QDO_IndexName(i, ATableName, TQDO_IndexKind::qdoik_Combination), table,
                                    ACombList[i]}));
    }
}

void TQDODatabase::QDO_DropTable(const QString& TabName) {
    if (!IsFDCKind()) QDO_RaiseMarkerError(QStringLiteral("IQDO5"));
    QDO_CheckDDLAllowed();
    const QString table = QDO_GetSchemaTabName(TabName);
    try {
        FLogger->QDO_AddLogCmd(QStringLiteral("DROPTABLE:") + table, QString());
        // The plain name is checked, not the joined one: table already contains the owner and its
        // point.
        CheckDDLTableName(TabName);
        const QString sql = QStringLiteral("DROP TABLE ") + table;
        FLogger->QDO_AddLogLine(sql);
        QDO_ExecDirect(sql);
        FLogger->QDO_AddLogSuccess(QString());
    } catch (const std::exception& E) {
        FLogger->QDO_AddLogExc(E);
        ReRaiseWithMessageRes(E, 2, 1924, {table, FDatabaseName}, TQuarvoErrorCategorie::EC_QDO_Error, -1);
    }
}

void TQDODatabase::QDO_DropFields(const QString& TabName, const TStringList& Names) {
    if (!IsFDCKind()) QDO_RaiseMarkerError(QStringLiteral("IQDO6"));
    QDO_CheckDDLAllowed();
    const QString table = QDO_GetSchemaTabName(TabName);
    try {
        FLogger->QDO_AddLogCmd(QStringLiteral("DROPFIELDS:"), table);
        CheckDDLTableName(TabName);
        // All names are checked before the first statement runs, so a refused name leaves the
        // table with all its columns.
        for (const QString& name : Names) CheckPlainSQLName(name);
        const QString keyword = FDatabaseSettings->DDL()->DDLDROPCOLUMN();
        const QString alter = QStringLiteral("ALTER TABLE ") + table + QLatin1Char(' ');
        QStringList statements;
        if (FProviderType == ProviderType_PostGre || FProviderType == ProviderType_MySQL ||
            FProviderType == ProviderType_Firebird) {
            QStringList pieces;
            // These systems take several drops in one statement but want the keyword repeated for
            // each: "DROP COLUMN A, DROP COLUMN B".
            for (const QString& name : Names) pieces << QLatin1Char(' ') + keyword + QLatin1Char(' ') + QDO_SQLFieldName(name);
            statements << alter + pieces.join(QLatin1Char(','));
        } else if (FProviderType == ProviderType_SQLite) {
            // SQLite drops one column per statement.
            for (const QString& name : Names) statements << alter + keyword + QLatin1Char(' ') + name;
        } else {
            // The keyword may hold a "%s" that marks the place of the list: "DROP (%s)" gives
            // "DROP (A,B)". Without it the list follows the keyword. The leading blank serves that
            // second form, so the first one trims it.
            const QString list = QLatin1Char(' ') + Names.ToQStringList().join(QLatin1Char(','));
            statements << alter + (keyword.contains(QStringLiteral("%s")) ? Format(keyword, {Trim(list)})
                                                                          : keyword + list);
        }
        for (const QString& sql : statements) {
            FLogger->QDO_AddLogLine(sql);
            QDO_ExecDirect(sql);
        }
        FLogger->QDO_AddLogSuccess(QString());
    } catch (const std::exception& E) {
        FLogger->QDO_AddLogExc(E);
        ReRaiseWithMessageRes(E, 2, 5181, {table}, TQuarvoErrorCategorie::EC_QDO_Error, -1);
    }
}

void TQDODatabase::QDO_AddField(const TQDO_DF_DDLCommand& ACommand) {
    if (!IsFDCKind()) QDO_RaiseMarkerError(QStringLiteral("IQDO7"));
    QDO_CheckDDLAllowed();
    const QString table = QDO_GetSchemaTabName(ACommand.TableName);
    // Declared outside the try block, because the catch block names the field in its message. It
    // is still empty if the failure comes before the entry is read.
    QString field;
    try {
        FLogger->QDO_AddLogCmd(QStringLiteral("ALTERTABLE:") + table, QString());
        // Only the first entry of TabDef is added, so the command must hold at least one, and
        // several fields need several calls.
        const TQDO_DF_FldEntry& entry = *ACommand.TabDef.At(0);
        field = entry.FldName;
        CheckDDLTableName(ACommand.TableName);
        CheckPlainSQLName(field);
        const QString sql = QStringLiteral("ALTER TABLE ") + table + QLatin1Char(' ') +
                            Format(FDatabaseSettings->DDL()->DDLADDCOLUMN() + QStringLiteral(" %s %s"),
                                   {QDO_SQLFieldName(field), QDO_DDLFieldType(entry)});
        FLogger->QDO_AddLogLine(sql);
        QDO_ExecDirect(sql);
        FLogger->QDO_AddLogSuccess(QString());
    } catch (const std::exception& E) {
        FLogger->QDO_AddLogExc(E);
        ReRaiseWithMessageRes(E, 2, 5164, {field, table}, TQuarvoErrorCategorie::EC_QDO_Error, -1);
    }
}

void TQDODatabase::QDO_ModifyField(const TQDO_DF_DDLCommand& ACommand) {
    if (!IsFDCKind()) QDO_RaiseMarkerError(QStringLiteral("IQDO8"));
    QDO_CheckDDLAllowed();
    const QString table = QDO_GetSchemaTabName(ACommand.TableName);
    QString field;
    try {
        FLogger->QDO_AddLogCmd(QStringLiteral("ALTERTABLE:") + table, QString());
        const TQDO_DF_FldEntry& entry = *ACommand.TabDef.At(0);
        field = entry.FldName;
        CheckDDLTableName(ACommand.TableName);
        CheckPlainSQLName(field);
        const QString keyword = FDatabaseSettings->DDL()->DDLALTERCOLUMN();
        // A keyword with its own "%s" places name and type itself, always in that order: "ALTER
        // COLUMN %s TYPE %s" gives "ALTER COLUMN DEPTH TYPE FLOAT". Any other keyword gets both
        // appended.
        const QString format = keyword.contains(QStringLiteral("%s")) ? keyword : keyword + QStringLiteral(" %s %s");
        const QString sql =
            QStringLiteral("ALTER TABLE ") + table + QLatin1Char(' ') +
                            Format(format, {QDO_SQLFieldName(field), QDO_DDLFieldType(entry)});
        if (FProviderType == ProviderType_SQLite) {
            // The rebuild adds the owner itself and asks the catalogue for the bare table name, so
            // the schema is removed here. It also logs its own statements, which is why the line
            // with sql is written only in the other branch.
            SQLiteRebuildWithColumnType(*this, *FLogger, WithoutSchema(ACommand.TableName), field,
                                        QDO_DDLFieldType(entry));
        } else {
            FLogger->QDO_AddLogLine(sql);
            QDO_ExecDirect(sql);
        }
        FLogger->QDO_AddLogSuccess(QString());
    } catch (const std::exception& E) {
        FLogger->QDO_AddLogExc(E);
        ReRaiseWithMessageRes(E, 2, 5251, {field, table}, TQuarvoErrorCategorie::EC_QDO_Error, -1);
    }
}

} // namespace quarvo
