// TQDODatabase: one connection to one project database (the enumerations of connection kinds and database systems
// are in config/QDO_ConnectionKinds.h, because the database settings store them).
//
// The connection owns the settings of its database (TQClass_DatabaseSettings), read from the connection file of a
// system database or the registry key and configuration file of a user database. It opens the database over QtSql
// (one QSqlDatabase under a connection name of its own, TQDOConnection), asks for a login through the
// user-interface bridge when the stored settings do not suffice, decides the database system from the driver
// identifier of the connection string, and writes SQL in that system's dialect: table names with prefix and
// schema, literals, catalogue lists and DDL (QuarvoSQLDialect.cpp).
//
// TQDO_ValidDatabase (the result of checking a configuration before opening) is one of the shared enumerations of
// base/Q3_TC.h.
//
// Driver identifiers and QtSql drivers: "SQLite" QSQLITE (files and ":memory:"), "PG" QPSQL, "MySQL" QMYSQL,
// "MSSQL" QODBC with FreeTDS, "FB" QIBASE. "MSAcc" has no QtSql driver: its files are read through libmdb
// (database/QDO_AccessSource.h), read only. "Ora" is a known database system without a driver here: opening it
// fails like an unknown identifier.
//
// Secrets. User name and password reach the driver only through QSqlDatabase::setUserName/setPassword, never inside
// the parameter string. A password typed at the login dialog stays in the open connection (TQDOConnection) and is
// never written into the settings. Whatever shows a connection string shows it through QDO_MaskPassword.
//
// Every connection belongs to the user-interface thread; nothing here is locked.
#pragma once

#include "config/QDO_ConnectionKinds.h"
#include "database/QDO_SQLClause.h"
#include "platform/ClassInfo.h"
#include "platform/EnumSet.h"

#include <QHash>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;
class QSqlDatabase;
class QSqlError;
class QSqlQuery;

namespace quarvo {

class TQClass_DatabaseSettings;
class TQDOAccessSource;
class TQDODatabaseLogger;
class TQDO_DF_DDLCommand;
class TQDO_DF_DDLCommandSet;
class TQDO_DF_ExecuteCommandSet;
class TQDO_DF_FldEntry;
class TQDO_DF_ReadCommand2;
class TQDO_DF_ReadCommandSet2;
class TQDO_DF_TabDef;
class TStringList;
// Shared enumerations of base/Q3_TC.h.
enum class TQDO_ValidDatabase : quint8;
enum class TQuarvoFieldType : quint8;
enum class TQDO_FieldDataType : quint8;

// The display name of a database system ("Unknown", "Microsoft Access", ..., "Firebird"); "Unknown" for an
// ordinal past the last member.
QString QDO_ProviderTypeName(TQDO_ProviderType AProviderType);

// A driver identifier and its database system.
struct TProviderNameType {
    const char* DriverID;
    TQDO_ProviderType ProviderType;
};
// The driver table, searched in this order with the connection parameter DRIVERID (without regard to case).
extern const TProviderNameType QDO_ProviderNames[7];

// The kinds of index that the DDL names.
enum class TQDO_IndexKind : quint8 { qdoik_Single, qdoik_Combination };

// Bits of StatusFlag.
constexpr qint32 QDO_Status_ReadOnly = 0x01;
constexpr qint32 QDO_Status_QueriesOnly = 0x02;
constexpr qint32 QDO_Status_EditExistingOnly = 0x04;
constexpr qint32 QDO_Status_NoProjectCopy = 0x08;
constexpr qint32 QDO_Status_NoDataTypeManager = 0x10;
constexpr qint32 QDO_Status_NoProjectCreateDelete = 0x20;
constexpr qint32 QDO_Status_UserRightsNeeded = 0x40;


// The editor of a connection string (a dialog of the user interface), set by the administration's registration: true
// and the edited text in AConnectionString when the user confirmed. Nil while none is registered.
inline bool (*QDOConnectionEditor)(QString& AConnectionString) = nullptr;

// The open QtSql connection of a TQDODatabase: a QSqlDatabase of the database system's driver under a connection
// name of its own, with the parameters of the connection string and the login. Freed, it closes the database and
// removes the connection from QtSql's list.
class TQDOConnection : public TObject {
public:
    // The driver must be available (QDO_QtDriverName).
    explicit TQDOConnection(TQDO_ProviderType AProviderType);
    ~TQDOConnection() override;
    TQDOConnection(const TQDOConnection&) = delete;
    TQDOConnection& operator=(const TQDOConnection&) = delete;

    TQDO_ProviderType ProviderType() const { return FProviderType; }
    const QString& ConnectionName() const { return FConnectionName; }
    QString DriverName() const;
    // The QtSql connection (a handle that shares the connection).
    QSqlDatabase Database() const;

    // Takes Database, Server, Port and ReadOnly from the items of AConnectionString (QDO_ConnectionStringItems,
    // names without regard to case): the file (or ":memory:") of SQLite, host, port and database of the
    // servers. ReadOnly=True opens SQLite read-only and makes the transactions of PostgreSQL and ODBC read-only.
    // A MySQL server given as a socket path that holds ";" raises text 5109: the driver's options cannot hold it.
    void SetParams(const QString& AConnectionString);
    // The login, handed to the driver as user name and password.
    void SetLogin(const QString& AUserName, const QString& APassword);
    const QString& UserName() const { return FUserName; }
    // The connect options given to the driver (no secrets).
    QString ConnectOptions() const;

    // Opens the database; a failure raises the driver's error list (QDO_DriverErrorLines), category EC_QDO_Error.
    void Connect();
    bool IsConnected() const;

private:
    TQDO_ProviderType FProviderType;
    QString FConnectionName;
    QString FUserName;
};

// The driver's error as EQuarvoError (QDO_DriverErrorLines), category EC_QDO_Error. When the engine answers that
// the table or the rows are locked by another user (QDO_IsLockedError), the error is the program's text 1881 "The
// table is already opened." (its QDError), with the driver's lines before that line.
[[noreturn]] void QDO_RaiseDriverError(const QSqlError& AError, TQDO_ProviderType AProviderType);
// The engine's answer that another connection holds the lock: SQLite SQLITE_BUSY and SQLITE_LOCKED, PostgreSQL
// 55P03, MySQL/MariaDB 1205 (lock wait timeout), Firebird -901 with a lock conflict and -913 (deadlock or update
// conflict).
bool QDO_IsLockedError(const QSqlError& AError, TQDO_ProviderType AProviderType);

// The lines of a driver error: "<number>: <database text>" and then the driver's own text. The number is the
// engine's native code; where it stands for a missing right, a syntax error or a unique violation it is given as
// "80004005", "80040E14" or "80040E2F" (PostgreSQL SQLSTATE 42501, 42601 and 23505; SQLite primary codes 3, 8, 23,
// code 1 with a syntax error, and the extended codes 2067 and 1555; MySQL/MariaDB error numbers of denied access,
// 1064 and 1062/1586; Firebird SQLCODE -551, -104 and -803, a unique violation also as status 335544665 or
// 335544349; SQL Server 2627 and 2601 for a unique violation). A table the server cannot take for its width is
// "80004005" as well: PostgreSQL 54011, SQLite code 1 with "too many columns", MySQL/MariaDB 1117 and 1118, Firebird
// -607 with a record size too big.
void QDO_DriverErrorLines(const QSqlError& AError, TQDO_ProviderType AProviderType, TStringList& ALines);

// The error number of a unique violation (QDO_DriverErrorLines). Callers that write a free id (QDO_GetFreeID) read
// it inside their writing transaction and try again when the insert fails with it (HasADOError).
inline constexpr QLatin1String QDO_UniqueViolationError("80040E2F");

class TQDODatabase : public TObject, public IQDODatabaseConnection {
public:
    // Creates the settings and the command-log writer, then QDO_InitSettings(ADatabaseType, ADatabaseName).
    explicit TQDODatabase(TQDO_DataBaseType ADatabaseType = TQDO_DataBaseType::FDC_DataBase,
                          const QString& ADatabaseName = QString());
    // Frees the logger, closes the connection, frees the settings.
    ~TQDODatabase() override;
    TQDODatabase(const TQDODatabase&) = delete;
    TQDODatabase& operator=(const TQDODatabase&) = delete;

    // ---- settings

    // Sets the settings' back pointer and kind; a system database (not UserRegistry) loads its connection file
    // "<configuration folder><name>.CON" when it exists; the settings' DisplayName becomes ADisplayName.
    void QDO_InitSettings(TQDO_DataBaseType ADatabaseType, const QString& ADisplayName);
    // A user database (UserRegistry) reads its registry key "Database\<name>": FireDACConnection (with the password
    // of the secret store put back when the string holds none), else (no connection string yet) ADOConnection, and
    // DBConfigFile; with a configuration file the result is
    // QDO_ReadConfigFile(file, "Database", PriorityDDLOnly). False for a system database and without a file.
    bool QDO_GetIniParams(const QString& ADatabaseName, bool PriorityDDLOnly);
    // False when the file does not exist; otherwise the settings read the section (ReadFromConfigFile) and true.
    bool QDO_ReadConfigFile(const QString& AFileName, const QString& ASectionName, bool APriorityDDLOnly);
    // QDO_GetIniParams(name, false); a non-empty AOptionalConnectionString then becomes the connection string.
    void QDO_BuildFinalConnectionString(const QString& AOptionalConnectionString);

    // ---- opening and closing

    void QDO_OpenConfigDataBase(bool SkipLogin);
    // The kind becomes FDC_DataBase; opens with QDO_AccessConnectionString(AMSAccessFileName). An "MSAcc" string
    // opens its file read-only through the own Access source (AccessSource), without SQL; a file it cannot read
    // fails with text 2060 like a missing driver.
    void QDO_OpenMSAccessDataBase(const QString& AMSAccessFileName);
    // The settings take ConfigFileName as DBConfigFile and are initialised again; then QDO_Open.
    void QDO_OpenConnection(const QString& ConnectionString, const QString& ConfigFileName, bool SkipLogin);
    // QDO_ConnectFDC when closed and of the FireDAC kind; otherwise nothing.
    void QDO_Open(const QString& AOptionalConnectionString, bool SkipLogin);
    // The open sequence. Every failure frees the connection and raises EQuarvoError extended by text 2729 with the
    // database name, category EC_QDO_Error; IsOpen stays false. An open connection stays as it is.
    void QDO_ConnectFDC(const QString& AOptionalConnectionString, bool SkipLogin);
    // Closes and frees the connection; nothing when closed.
    virtual void QDO_CloseDataBase();
    // A login for this run (given by an automation caller): the next opening connects with it, without login dialog,
    // in place of the stored login. Like a login typed at the dialog it stays in memory and never reaches the
    // settings. Connection-string items USER_NAME and PASSWORD still take precedence.
    void QDO_SetRuntimeLogin(const QString& AUserName, const QString& APassword);
    // "DriverID=MSAcc;Database=<file>" for a file ending in ".MDB" or ".ACCDB" (any case), else "".
    static QString QDO_AccessConnectionString(const QString& AFileName);
    // "DriverID=SQLite;Database=<file>": the program's SQLite database of that file. The file name is an item of its
    // own whatever it holds (quoted where it needs it, QDO_ConnectionItem): a ";" in it opens that file and sets no
    // option.
    static QString QDO_SQLiteConnectionString(const QString& AFileName);
    // The connection string as the registered editor (QDOConnectionEditor) returns it when confirmed; unchanged
    // without an editor or when cancelled.
    static QString QDO_EditConnectionString(const QString& AConnectionString);

    // ---- the user's own connections (registry key "Database\<name>")

    // The key of a connection's password in the secret store: "Database\" + the name.
    static QString QDO_ConnectionSecretKey(const QString& ADatabaseName);
    // Writes the connection string as FireDACConnection of the connection's key without its Password items: the
    // password goes to the secret store (QDO_ConnectionSecretKey), and without a secret service it is not stored at
    // all (the login asks for it). A string without password removes a stored one. QDO_GetIniParams puts the
    // stored password back into the string it reads.
    static void QDO_WriteUserConnectionString(const QString& ADatabaseName, const QString& AConnectionString);
    // The value of the last item of that name (without regard to case; QDO_ConnectionStringItems); "" when there
    // is none.
    static QString QDO_ConnectionStringParam(const QString& AConnectionString, const QString& AName);
    // The string with every item of that name (without regard to case) and every empty item removed and, for a
    // non-empty value, the item name=value appended (QDO_ConnectionItem).
    static QString QDO_ConnectionStringSetParam(const QString& AConnectionString, const QString& AName,
                                                const QString& AValue);

    // ---- database system and validity

    // FireDAC kind only: the database system of the connection parameter DRIVERID; else ProviderType_Unknown.
    TQDO_ProviderType GetProviderType() const;
    // The name of the QtSql driver of a database system; "" for one without a driver here.
    static QString QDO_QtDriverName(TQDO_ProviderType AProviderType);
    // FireDAC kind and a file database (Access, SQLite); reads the registry first while the connection string is
    // empty. The argument is not used.
    bool QDO_IsFileDataBase(const QString& AIniFileName);
    // DRIVERID "SQLite" and database ":memory:".
    bool QDO_IsSQLiteMemory() const;
    // Empty connection string (after QDO_GetIniParams); a missing file of a file database (not ":memory:").
    TQDO_ValidDatabase ValidDatabaseConfig();
    // -1 without the FireDAC kind; 25 / 563 for a valid configuration, else 554 / 568 (user / system database).
    int ClosedImageIndex();
    // DesktopDBFileName, followed by CR LF and text 3068 or 1626 for an invalid configuration.
    QString QOMHint();
    // FProviderType := GetProviderType; ParamDateFormat of the database system ("'YYYY-MM-DD'" for SQL Server,
    // PostgreSQL, MySQL and SQLite, "'dd-mmm-yyyy'" Oracle, "'dd.mm.yyyy'" Firebird, else the settings' own), and
    // the configuration parameter ParamDateFormat over it when not empty.
    void QDO_InitProviderSettings();

    // ---- other operations

    // The owner name of created objects: the operating-system user in upper case with the workstation-login owner
    // mode, else the settings' user name in upper case and trimmed.
    QString QDO_GetObjOwner() const;
    // True for an empty AllowedObjectTypes; else the descriptor is one of its ","-separated items (no case).
    bool ObjectTypeAllowed(const QString& Descriptor) const;
    // Appends the description of the connection for the information window (passwords masked); for an open
    // connection an empty line and the driver name, server version and connect options.
    void QDO_GetConfigParams(TStringList& List);

    // ---- driver access (for the command sets)

    // The QtSql connection; EQuarvoError "IERR:QDOCLOSED" while closed.
    QSqlDatabase QDO_SqlDatabase() const;
    // Runs one statement directly; a failure raises the driver error list.
    void QDO_ExecDirect(const QString& ASQL);
    // Runs a query with the values bound to its "?" markers and appends the first column of every row.
    void QDO_QueryColumnList(const QString& ASQL, const QVariantList& AValues, TStringList& AList);
    // The driver error list (QDO_DriverErrorLines) as EQuarvoError, category EC_QDO_Error.
    [[noreturn]] void QDO_RaiseFDCError(const QSqlError& AError) const;
    // QDO_RaiseFDCError for the FireDAC kind; nothing for other kinds.
    void QDO_CheckFDCError(const QSqlError& AError) const;
    // The marker error of an operation that needs the FireDAC kind: text number 0, the marker as message,
    // category EC_Unknown, no help topic.
    [[noreturn]] static void QDO_RaiseMarkerError(const QString& AMarker);

    // ---- SQL dialect (QuarvoSQLDialect.cpp)

    // "QUARVO_" + TabName / DBOwner + TabName / DBOwner + "QUARVO_" + ATabName.
    QString QDO_GetPrefixTabName(const QString& TabName) const;
    QString QDO_GetSchemaTabName(const QString& TabName) const;
    QString QDO_GetSchemaPrefixTabName(const QString& ATabName) const;
    // "SELECT " + FieldList + " FROM ".
    static QString QDO_GenSelFrom(const QString& FieldList);
    // SELECT [DISTINCT] FieldList FROM <schema-qualified TabName>[  WHERE Clausel][  ORDER BY OrderBy] (two
    // blanks before WHERE and ORDER BY); ParamSQL receives the text as well.
    QString QDO_CreateSimpleSelect(const QString& TabName, bool Distinct, const QString& FieldList,
                                   const QString& Clausel, const QString& OrderBy, QString& ParamSQL) const;
    // Each item in parentheses, joined by " OR "; "" for an empty list.
    static QString QDO_SQL_CombineOrClausels(const TStringList& Clausels);
    QString QDO_SingleJoker(int Len) const;
    bool QDO_StringContainsWildCard(const QString& S) const;

    // The SQL literal of a date dd.mm.yyyy / a date-time dd.mm.yyyy hh:nn:ss in the form of ParamDateFormat
    // (TO_DATE on Oracle).
    QString QDO_ReformatQuarvoDateString(const QString& S) const;
    QString QDO_ReformatQuarvoDateTimeString(const QString& S) const;
    // A text as a literal of this connection's server: formed by its driver (QDO_DriverLiteral), which escapes as
    // that server reads it; without an open connection quoted with inner quotes doubled.
    QString QDO_TextLiteral(const QString& S) const;
    // The literal of a query parameter's default value: numbers trimmed with "," as "." and refused (EConvertError)
    // when they are no number; dates and date-times by the two functions above; everything else by QDO_TextLiteral.
    QString QDO_FormatSQLParameter(const QString& S, TQuarvoFieldType AFieldType) const;
    // The literal of a parameter value that a user entered; FinalCondition receives the same text. Numbers as
    // above; dates and time stamps read by TextToValueOrDate (0 when unreadable) and written as literals; everything
    // else by QDO_TextLiteral.
    QString QDO_FormatPortalParameter(const QString& S, TQuarvoFieldType AFieldType, QString& FinalCondition) const;

    // The catalogue answers the existence tests and lists (always, on every driver here).
    bool QDO_UseMetadata() const;
    // The name after the first "." is looked for (without regard to case) in the table list.
    bool QDO_TableExists(const QString& TabName);
    bool QDO_FieldExists(const QString& ATabName, const QString& AFieldName);
    // The tables and views of the settings' schema (of the connection's own schema when it is empty), without
    // schema prefix.
    void QDO_GetTableList(TStringList& AList, const QString& ATabName);
    // The same names with DBOwner in front, for a FireDAC kind ADBType; failures raise text 8194.
    void QDO_AccessOnly_GetTableNamesList(TStringList& AList, TQDO_DataBaseType ADBType);
    // The names of the indexes of the table (the part of ATabName after a schema) that no constraint owns.
    void QDO_TableGetIndexList(const QString& ATabName, TStringList& AList);
    // Drops every index of the table; nothing without indexes.
    void QDO_TableDropAllIndex(const QString& ATabName);

    // The column type text of a field entry from the settings' DDL keywords; "UNKNOWN FIELDTYPE" for an unmapped
    // type.
    QString QDO_DDLFieldType(const TQDO_DF_FldEntry& AEntry) const;
    // A plain field name (CheckPlainSQLName; raises otherwise) as this database's statements write it: a word this
    // system reserves while others take it as a name (Firebird: VALUE, DATE ...; PostgreSQL, MariaDB: OFFSET ...) is
    // quoted by the driver in the case the unquoted word names (upper: Firebird, lower: PostgreSQL); others unchanged.
    QString QDO_SQLFieldName(const QString& AName) const;
    // ATableName + "_I" / "_C" + (AIndexNumber + 1), with the schema in front on Oracle; Exception "Unsupported
    // Index Type" for any other kind.
    QString QDO_IndexName(int AIndexNumber, const QString& ATableName, TQDO_IndexKind AKind) const;
    // CREATE TABLE with the field list (and the extension fields with ctopt_AppendExtendedFields), then its
    // indexes. Failures: text 1884. Runs for FDC_DataBase, passes for REM_Database, IQDO2 otherwise.
    void QDO_CreateTable(const TQDO_DF_DDLCommand& ACommand);
    // One index per field entry with option bit 0 (unique with bit 1), then one per combination line.
    void QDOCreateIndexTable(const TQDO_DF_TabDef& ATabDef, const QString& ATableName, const TStringList& ACombList);
    // Failures: text 1924 (IQDO5 without the FireDAC kind).
    void QDO_DropTable(const QString& TabName);
    // Failures: text 5181 (IQDO6).
    void QDO_DropFields(const QString& TabName, const TStringList& Names);
    // The first entry of the field list. Failures: text 5164 (IQDO7) / 5251 (IQDO8).
    void QDO_AddField(const TQDO_DF_DDLCommand& ACommand);
    void QDO_ModifyField(const TQDO_DF_DDLCommand& ACommand);

    // ---- command sets, blobs and transactions (QDO_CommandSets.cpp)
    //
    // Each command set, blob read and blob write shows the wait cursor while it runs (ShowQDOCursor) and writes one
    // entry of the command log, tagged "READCMDSET:", "EXECCMDSET:", "DDLCMDSET:", "READBLOB:" or "WRITEBLOB:";
    // an operation that fails leaves its entry without footer. Failing statements raise EQuarvoError, category
    // EC_QDO_Error; read and execute statements add the line of text 1405 with the statement and its parameters.

    // Runs every read command in list order. A command fills its table from its SELECT; when the table already
    // holds records, the statement runs once per record with the record's values as parameters (":P" + field
    // number) and the table receives the union of the results. A value that cannot be read raises, naming the
    // column and the row.
    void QDO_ReadCommandSet2(TQDO_DF_ReadCommandSet2& ReadCommandSet);
    // The read command over a table of an open Access file (AccessSource), as if its statement were "SELECT "
    // AColumns " FROM " ATableName: the same structure step and values, every row of the table, sorted in memory
    // by AOrderBy (plain column names, each optionally followed by ASC or DESC, separated by ","; none when empty).
    // AColumns is "*" or plain column names separated by ",". A table or column that the file lacks raises.
    void QDO_ReadAccessTable(TQDO_DF_ReadCommand2& ACommand, const QString& ATableName, const QString& AColumns,
                             const QString& AOrderBy);
    // Runs every execute command in list order, the rows of a command in batches of at most 5000; each command's
    // records are freed while they are sent, so every command that ran ends with empty DataRecords. Without an open
    // transaction (QDO_InTransaction) a set of more than one statement (commands, or rows of a command) runs in one
    // and is rolled back on any error; inside the caller's transaction commit and rollback are the caller's. A text
    // longer than its field (full memos aside) raises instead of being cut. IQDO10 without the FireDAC kind.
    void QDO_ExecuteCommandSet(TQDO_DF_ExecuteCommandSet& ExecuteCommandSet);
    // Runs every DDL command in list order; AList holds the field names of tddl_DropFields. A failing command
    // stops the set when it carries ctopt_RaiseException and is skipped otherwise; inside an open transaction on
    // PostgreSQL a skipped command runs under a savepoint and is rolled back to it, so the transaction stays usable.
    void QDO_DDLCommandSet(TQDO_DF_DDLCommandSet& DDLCommandSet, const TStringList* AList = nullptr);
    // Runs "SELECT " + FldName + " FROM " + SQLTabName [+ " WHERE " + the condition], its values bound; false when
    // it returns no row. Otherwise, when the first column holds bytes, they are written to TheBlob unchanged;
    // TheBlob is positioned at 0 and the result is true. SQLTabName (the physical name, with a schema when wanted)
    // and FldName must be plain names. IQDO11.
    bool QDO_GetBlobData(const QString& SQLTabName, const QString& FldName, const TQDO_SQLClause& Clausel,
                         QIODevice& TheBlob);
    // "UPDATE " + SQLTabName + " SET " + FldName + "=:P1 " [+ " WHERE " + the condition] with the whole content of
    // TheBlob as the parameter: bytes for qdoft_Blob, UTF-8 text for the text classes; the condition's values are
    // bound. SQLTabName (the physical name, with a schema when wanted) and FldName must be plain names. IQDO12.
    void QDO_PutBlobData(const QString& SQLTabName, const QString& FldName, const TQDO_SQLClause& Clausel,
                         TQDO_FieldDataType FldTyp, QIODevice& TheBlob);
    // The connection's transaction; nothing is logged. Beginning while a transaction is open raises
    // "IERR:QDOTRANSACTION"; commit and rollback without an open transaction do nothing. A failed commit rolls
    // back and raises. IQDO13, IQDO14, IQDO15.
    void QDO_BeginTransaction();
    void QDO_CommitTransaction();
    void QDO_RollbackTransaction();
    // A transaction begun by QDO_BeginTransaction is open.
    bool QDO_InTransaction() const { return FInTransaction; }
    // Tables created, altered and dropped inside a transaction go back with its rollback: PostgreSQL and SQLite.
    // MariaDB commits DDL at once, and Firebird does not show a table to the transaction that created it.
    bool QDO_TransactionalDDL() const {
        return FProviderType == TQDO_ProviderType::ProviderType_PostGre ||
               FProviderType == TQDO_ProviderType::ProviderType_SQLite;
    }
    // Refuses DDL while a transaction is open on a server that commits it implicitly (MariaDB and MySQL end the
    // caller's transaction with the first CREATE, ALTER or DROP, so that its rollback would no longer take back the
    // rows written before): raises "IERR:QDODDLINTRANSACTION" there, before any statement. Every DDL statement of
    // the connection passes this check; a caller that must change tables runs that before its transaction.
    void QDO_CheckDDLAllowed() const;
    // The server ends an open transaction with DDL (MariaDB, MySQL): work that changes tables runs there without a
    // transaction of its own.
    bool QDO_DDLEndsTransaction() const { return FProviderType == TQDO_ProviderType::ProviderType_MySQL; }
    // The error of QDO_CheckDDLAllowed.
    static bool QDO_IsDDLInTransactionError(const std::exception& E);
    // The first column of the first row; Null when there is none. AClauseValues are bound to the markers ":W" + n
    // of the statement. Nothing is logged. IQDO17.
    QVariant QDO_FDC_ExecuteScalar(const QString& asql, const QVariantList& AClauseValues = {});
    // Runs a statement forward-only with its values bound to the markers ":W" + n and returns the active query,
    // positioned before its first row. A failure raises the driver error list with the line of text 1405 (the
    // statement and its values), category EC_QDO_Error. Nothing is logged. IQDO20261218.
    QSqlQuery QDO_OpenForwardQuery(const TQDO_SQLClause& AStatement);
    // Runs one statement that returns no rows (INSERT, UPDATE, DELETE) with its values bound to the markers
    // ":W" + n; values of any type bind as they are (bytes for blobs). A failure raises the driver error list with
    // the line of text 1405, category EC_QDO_Error. Nothing is logged. IQDO20261218.
    void QDO_ExecuteBound(const TQDO_SQLClause& AStatement);
    // ---- kept statements
    // While a unit of many like writes runs (TQDO_KeptStatements, its transaction inside the unit), the statements
    // with values that the command sets, the bound reads and the scalar reads prepare are kept by their text and run
    // again without being parsed anew; the end of the outermost unit frees them (after the transaction ended, so that
    // PostgreSQL may deallocate them). The prepared statement of the text, made on its first use; none outside such a
    // unit, or when the driver refuses to prepare it (the caller then prepares it itself and reports the refusal).
    QSqlQuery* QDO_KeptStatement(const QString& ASQL);
    // The most statements a unit keeps: texts beyond them are prepared where they run, as outside a unit.
    static constexpr int QDO_KeptStatementsMax = 256;
    bool QDO_KeepsStatements() const { return FKeptDepth > 0; }
    // Runs the action; inside an open transaction on PostgreSQL under a savepoint, rolled back to it when the action
    // fails (a failed statement would otherwise abort the whole transaction). The failure propagates.
    void QDO_RunUnderSavepoint(const std::function<void()>& AAction);
    // Runs the action inside the open transaction under the savepoint ASavepoint on every system: rolled back to it
    // when the action fails, released when it succeeds, so that one failing piece of a long write is taken back alone.
    // The failure propagates. Without an open transaction the action runs as it is. The name is a plain identifier
    // (letters, digits, underscores); any other name raises before anything is sent.
    void QDO_RunInSavepoint(const QString& ASavepoint, const std::function<void()>& AAction);
    // Memory that follows the rows of the open transaction (caches of rows, lists of ids): AStep runs when the
    // transaction is rolled back, or the savepoint that was open when the step was added; the commit drops it.
    // Without an open transaction nothing is kept. Steps run newest first, after the rollback, and a step that
    // raises is passed over (the rollback stands). A step with the key of one that the same savepoint (or the
    // transaction) holds already is not added again.
    void QDO_OnRollback(const QString& AKey, std::function<void()> AStep);
    // The bookkeeping of a savepoint for QDO_OnRollback: set, released (its steps join the enclosing level) or
    // rolled back to (its steps run).
    void QDO_SavepointSet();
    void QDO_SavepointReleased();
    void QDO_SavepointRolledBack();
    // The scalar statement (normally a maximum): 1 for Null, else the value + 1. IQDO20200618.
    int QDO_GetFreeID(const QString& ASQLStatement, const QVariantList& AClauseValues = {});

    // ---- table structure check (QDO_TableStructureCheck.cpp)

    // "SELECT * FROM" the command's table without fetching a row, and the structure check of its TabDef (and
    // TabDefExt) against the columns. IQDO3.
    void QDO_CheckTable(TQDO_DF_DDLCommand& ACommand);
    // With ctopt_AppendExtendedFields: adds each entry of TabDefExt that TabDef lacks to the table, then checks the
    // table again. The first failure ends the step without an error, also under ctopt_RaiseException: it is logged
    // and taken back to a savepoint. True when nothing failed.
    bool QDO_AppendExtFields(TQDO_DF_DDLCommand& ACommand);

    // ---- properties

    bool IsOpen() const { return FIsOpen; }
    TQDO_DataBaseType QuarvoDBType() const;
    void SetQuarvoDBType(TQDO_DataBaseType Value);
    const QString& QDODatabaseName() const { return FDatabaseName; }
    void SetQDODatabaseName(const QString& Value) { FDatabaseName = Value; }
    // The settings' Schema, with "." appended when it is not empty and does not end in ".".
    QString DBOwner() const;
    // Configuration parameter SysQueryOwner; "SYSTEM" when empty.
    QString SysQueryOwner() const;
    QString ProjectListDataSource() const;
    void SetProjectListDataSource(const QString& Value);
    static QString DUMTProjectManagerName() { return QStringLiteral("QUARVO_DUMT_PRJ"); }
    bool DUMTProjectManager() const;
    qint32 StatusFlag() const;
    void SetStatusFlag(qint32 Value);
    QChar SingleJoker() const;
    QChar MultiJoker() const;
    QString ParamDateFormat() const;
    QString LocLoadProc() const;
    QString LocEditProc() const;
    bool UniqueLocationID() const { return FQDOUniqueLocationID; }
    void SetUniqueLocationID(bool Value) { FQDOUniqueLocationID = Value; }
    QString AllowedObjectTypes() const;
    QString ProjectAliasFormat() const;
    QString ProjectAliasDesc() const;
    // 237 for a user database, 567 for a system database.
    int OpenImageIndex() const;
    // FireDAC kind: the connection parameter Database with "$%QUARVOROOT$" expanded; else "".
    QString DesktopDBFileName() const;
    QString DBConfigFile() const;
    bool ProjectCreateProcMERAX_WFM() const;
    qint32 AutoOpenMethodID() const;
    TStringList& ConfigParams() const;
    QString DatabaseConnectionString() const;
    // FireDAC kind: "FireDACConnection=" + the connection string; else "".
    QString DatabaseConnectionParam() const;
    // FireDAC kind and connection parameter ReadOnly "True" (any case).
    bool ConnectReadOnly() const;
    TQDO_ProviderType ProviderType() const override { return FProviderType; }
    // FireDAC kind and Oracle, MySQL, SQLite or Firebird.
    bool SupportArrayDML() const;
    bool ShowQDOCursor() const { return FShowQDOCursor; }
    void SetShowQDOCursor(bool Value) { FShowQDOCursor = Value; }
    TQDODatabaseLogger& Logger() const { return *FLogger; }
    TQClass_DatabaseSettings& DatabaseSettings() const { return *FDatabaseSettings; }
    // The open connection; nil while closed and for an Access file.
    TQDOConnection* NativeFDConnection() const { return FFDCCon.get(); }
    // The read-only source of an open Access file; nil otherwise. Every statement of such a connection (reading or
    // writing) is refused with text 2060 before anything is sent: its tables are read through the source.
    TQDOAccessSource* AccessSource() const { return FAccessSource.get(); }
    // Configuration parameter N: the value of the line "N=..." of ConfigParams; "" when there is none.
    QString ConfigParam(const QString& AName) const;

protected:
    // Used by the open sequence: the login of the connection from the connection string's USER_NAME and PASSWORD
    // items, else (AWithLogin) from the given values.
    void QDO_SetConnectionLogin(bool AWithLogin, const QString& AUserName, const QString& APassword);
    // The login dialog (bridge slot UIOnDatabaseLogin); text 3000 without handler or when cancelled. The user name
    // goes into the settings, the password only into the connection.
    void QDO_DatabaseLogin(bool UserEnabled);

    std::unique_ptr<TQClass_DatabaseSettings> FDatabaseSettings;
    QString FDatabaseName;
    TQDO_ProviderType FProviderType = TQDO_ProviderType::ProviderType_Unknown;
    bool FIsOpen = false;
    bool FShowQDOCursor = true;
    bool FHasRuntimeLogin = false;
    QString FRuntimeUserName;
    QString FRuntimePassword;
    std::unique_ptr<TQDOConnection> FFDCCon;
    std::shared_ptr<TQDOAccessSource> FAccessSource;
    std::unique_ptr<TQDODatabaseLogger> FLogger;
    bool FQDOUniqueLocationID = false;
    bool FInTransaction = false;
    // MySQL/MariaDB named locks (GET_LOCK keys) held until the open transaction ends: released after its commit or
    // rollback.
    QVariantList FTransactionNamedLocks;

private:
    struct TRollbackStep {
        QString Key;
        std::function<void()> Step;
    };
    void ReleaseTransactionNamedLocks();
    // Runs the steps from AFrom on, newest first, and removes them.
    void RunRollbackSteps(size_t AFrom);

    std::vector<TRollbackStep> FRollbackSteps;
    friend class TQDO_KeptStatements;
    int FKeptDepth = 0;
    QHash<QString, std::shared_ptr<QSqlQuery>> FKeptStatements;
    // The first step of each open savepoint, innermost last.
    std::vector<size_t> FSavepointSteps;
    // The name of the settings' schema (up to its first "."), trimmed.
    QString SchemaName() const;
    // The connection is of the FireDAC kind.
    bool IsFDCKind() const;
    // Catalogue lists of the database system.
    void CatalogueTables(TStringList& AList);
    void CatalogueFields(const QString& ATabName, TStringList& AList);
    void CatalogueIndexes(const QString& ATabName, TStringList& AList);
    // A table name (and the schema) that DDL may name: plain names only (CheckPlainSQLName).
    void CheckDDLTableName(const QString& ATabName) const;
    // Logs the command and the statement, runs it (FireDAC kind only) and logs success; a failure propagates.
    void ExecLogged(const QString& ACommand, const QString& ASQL);
};

// The unit of kept statements of a connection (TQDODatabase::QDO_KeptStatement): units nest, and the outermost one
// frees the statements when it ends. Open it before the unit's transaction begins, so that it ends after the commit
// or rollback.
class TQDO_KeptStatements {
public:
    explicit TQDO_KeptStatements(TQDODatabase& ADatabase) : FDatabase(ADatabase) { ++FDatabase.FKeptDepth; }
    ~TQDO_KeptStatements() {
        if (--FDatabase.FKeptDepth == 0) FDatabase.FKeptStatements.clear();
    }
    TQDO_KeptStatements(const TQDO_KeptStatements&) = delete;
    TQDO_KeptStatements& operator=(const TQDO_KeptStatements&) = delete;

private:
    TQDODatabase& FDatabase;
};

} // namespace quarvo
