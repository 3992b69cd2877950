/*
 * Opens one database through a Qt SQL driver, or an Access file through TQDOAccessSource, and
 * turns driver errors into EQuarvoError with common numbers. TQDODatabase gathers the connection
 * string from its settings, the registry or the caller, derives the provider from the DriverID
 * item and then creates a TQDOConnection, which owns one named entry in Qt's connection list.
 * Parameters and login must be set before Connect. Statements reach the driver through
 * QDO_SqlDatabase, which refuses them for an Access file or a closed connection. Settings,
 * provider type and open state are shared by the methods, so most answers depend on whether the
 * settings are loaded.
 */
#include "database/TQDODatabase.h"

#include "base/EQuarvoError.h"
#include "base/Q3_TC.h"
#include "base/QuarvoRootPath.h"
#include "base/QuarvoStringLists.h"
#include "base/QuarvoSystemHelpers.h"
#include "base/QuarvoTexts.h"
#include "config/QuarvoIniFiles.h"
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "core/TQ_Quarvo.h"
#include "database/QDO_AccessSource.h"
#include "database/TQDOLogger.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "runtime/QuarvoSecretStore.h"
#include "runtime/ui/TQuarvoUIBridge.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <iterator>
#include <optional>

namespace quarvo {

namespace {

// The value of the last item of that name (without regard to case); none when the string has no such item.
std::optional<QString> FindConnectionParam(const QString& AConnectionString, const QString& AName) {
    // Being optional, the result tells a missing item from one with an empty value. An item
    // without "=" is passed over, even when its text equals the name.
    std::optional<QString> value;
    for (const QString& item : QDO_ConnectionStringItems(AConnectionString))
        if (item.contains(QLatin1Char('=')) && SameText(QDO_ConnectionItemName(item), AName))
            value = QDO_ConnectionItemValue(item, false);
    return value;
}

// "Password=" with nothing after it counts as present. QDO_GetIniParams then leaves the secret
// store alone, and QDO_WriteUserConnectionString stores an empty secret instead of deleting the
// old one.
bool QDO_HasConnectionParam(const QString& AConnectionString, const QString& AName) {
    return FindConnectionParam(AConnectionString, AName).has_value();
}

} // namespace

using enum TQDO_ProviderType;
using enum TQDO_DataBaseType;

namespace {

// The index is the numeric value of TQDO_ProviderType, so the order must follow that enum. The
// assertion below guards the number of entries, not their order.
constexpr const char* ProviderTypeNames[] = {
    "Unknown",      "Microsoft Access", "Microsoft SQL-Server", "Oracle Server",
    "PostgreSQL",   "MySQL Server",     "SQLite",               "Firebird",
};
static_assert(std::size(ProviderTypeNames) == 8);

// The error numbers of the older database engines that callers test with HasADOError.
const QString ADONoRight = QStringLiteral("80004005");
const QString ADOSyntaxError = QStringLiteral("80040E14");

QString ParamValue(const QString& AConnectionString, const char* AName) {
    return QDO_ConnectionStringValue(AConnectionString, QString::fromLatin1(AName));
}

// An empty name is answered before the path is converted. A folder of that name counts as existing
// too.
bool FileExistsLocal(const QString& AFileName) {
    return !AFileName.isEmpty() && QFileInfo::exists(ToLocalPath(AFileName));
}

// A value of an ODBC connection string: in braces, with "}" doubled, when it holds a character that would end or
// extend the item.
QString OdbcValue(const QString& AValue) {
    static const QString special = QStringLiteral(";{}=");
    // Blanks at either end also call for braces, since trimming changes such a value. Example:
    // p;w}d holds special characters, its brace is doubled, and the result is {p;w}}d}.
    if (std::none_of(AValue.begin(), AValue.end(), [](QChar c) { return special.contains(c); }) &&
        AValue.trimmed() == AValue)
        return AValue;
    QString escaped = AValue;
    escaped.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + escaped + QLatin1Char('}');
}

// Qt keeps its connections in one list for the whole process, and adding a name that is already
// there replaces the older connection. The atomic counter gives each TQDOConnection its own name,
// also when several threads create them; the first one is QDO_1.
QString NextConnectionName() {
    static std::atomic<quint64> counter{0};
    return QStringLiteral("QDO_%1").arg(++counter);
}

} // namespace

// Links the DriverID item of a connection string to the provider type; GetProviderType searches it
// without regard to case. A row here does not mean that a Qt driver exists: QDO_QtDriverName gives
// none for Access and Oracle.
const TProviderNameType QDO_ProviderNames[7] = {
    {"MSAcc", ProviderType_MSAccess}, {"MSSQL", ProviderType_MSSQLServer}, {"Ora", ProviderType_Oracle},
    {"PG", ProviderType_PostGre},     {"MySQL", ProviderType_MySQL},       {"SQLite", ProviderType_SQLite},
    {"FB", ProviderType_Firebird},
};

// A value outside the table falls back to entry 0, "Unknown". The cast to size_t makes a negative
// value very large, so one comparison covers both ends.
QString QDO_ProviderTypeName(TQDO_ProviderType AProviderType) {
    const auto i = static_cast<size_t>(AProviderType);
    return QString::fromLatin1(ProviderTypeNames[i < std::size(ProviderTypeNames) ? i : 0]);
}

// Appends at most two lines to ALines and leaves what is already there. The driver's own numbers
// are mapped first to the few numbers that callers test for, so that a missing right looks the
// same on the mapped systems. Example: PostgreSQL's 42501 gives a line starting with "80004005: ".
// A number without a mapping is passed on unchanged.
void QDO_DriverErrorLines(const QSqlError& AError, TQDO_ProviderType AProviderType, TStringList& ALines) {
    QString number = AError.nativeErrorCode();
    const QString text = AError.databaseText();
    switch (AProviderType) {
    case ProviderType_PostGre:
        if (number == QLatin1String("42501")) number = ADONoRight;
        if (number == QLatin1String("42601")) number = ADOSyntaxError;
        if (number == QLatin1String("23505")) number = QDO_UniqueViolationError;
        // Too many columns for one table: the server cannot take it, as with a missing right.
        if (number == QLatin1String("54011")) number = ADONoRight;
        break;
    case ProviderType_SQLite: {
        bool ok = false;
        const int code = number.toInt(&ok);
        // Extended SQLite codes carry the primary code in the low byte: 264 & 0xFF is 8, a
        // read-only database. The unique violations further down compare the whole code instead,
        // because 2067 and 1555 both reduce to 19, which covers every kind of constraint.
        const int primary = code & 0xFF;
        // Primary codes 3, 8 and 23 are SQLITE_PERM, SQLITE_READONLY and SQLITE_AUTH.
        if (ok && (primary == 3 || primary == 8 || primary == 23)) number = ADONoRight;
        // Primary code 1 is SQLite's general error, so only the message text tells a syntax error
        // from other causes.
        if (ok && primary == 1 && text.contains(QStringLiteral("syntax error"), Qt::CaseInsensitive))
            number = ADOSyntaxError;
        if (ok && primary == 1 && text.startsWith(QStringLiteral("too many columns"), Qt::CaseInsensitive))
            number = ADONoRight;
        // SQLITE_CONSTRAINT_UNIQUE and SQLITE_CONSTRAINT_PRIMARYKEY.
        if (ok && (code == 2067 || code == 1555)) number = QDO_UniqueViolationError;
        break;
    }
    case ProviderType_MySQL:
        // ER_DBACCESS_DENIED_ERROR, ER_ACCESS_DENIED_ERROR, ER_TABLEACCESS_DENIED_ERROR,
        // ER_COLUMNACCESS_DENIED_ERROR, ER_SPECIFIC_ACCESS_DENIED_ERROR; ER_PARSE_ERROR; ER_DUP_ENTRY and
        // ER_DUP_ENTRY_WITH_KEY_NAME.
        if (number == QLatin1String("1044") || number == QLatin1String("1045") || number == QLatin1String("1142") ||
            number == QLatin1String("1143") || number == QLatin1String("1227"))
            number = ADONoRight;
        if (number == QLatin1String("1064")) number = ADOSyntaxError;
        if (number == QLatin1String("1062") || number == QLatin1String("1586")) number = QDO_UniqueViolationError;
        // ER_TOO_MANY_FIELDS and ER_TOO_BIG_ROWSIZE: a table the server cannot take.
        if (number == QLatin1String("1117") || number == QLatin1String("1118")) number = ADONoRight;
        break;
    case ProviderType_Firebird:
        // The driver gives the SQLCODE: -551 no permission, -104 a token the parser does not know, -803 a duplicate
        // value in a unique index. A refused change of the tables (a missing right to create, alter or drop) is
        // -607, the code of every failed change of the tables, and only its text tells the missing right.
        if (number == QLatin1String("-551")) number = ADONoRight;
        if (number == QLatin1String("-607") && text.contains(QStringLiteral("no privilege"), Qt::CaseInsensitive))
            number = ADONoRight;
        if (number == QLatin1String("-104")) number = ADOSyntaxError;
        // A table whose record would be too big for a page chain.
        if (number == QLatin1String("-607") && text.contains(QStringLiteral("record size"), Qt::CaseInsensitive))
            number = ADONoRight;
        // Engines that report the status code instead: isc_unique_key_violation and isc_no_dup.
        if (number == QLatin1String("-803") || number == QLatin1String("335544665") ||
            number == QLatin1String("335544349"))
            number = QDO_UniqueViolationError;
        break;
    case ProviderType_MSSQLServer:
        // The ODBC driver joins the native numbers of several diagnostics by ";": 2627 a violated unique constraint,
        // 2601 a duplicate key in a unique index.
        for (const QString& part : number.split(QLatin1Char(';'))) {
            // Example: "3621;2627" is split into two parts, the second one matches, and the whole
            // joined number is replaced by the single common one.
            if (part.trimmed() == QLatin1String("2627") || part.trimmed() == QLatin1String("2601")) {
                // The loop runs over the list that split returned, so assigning to number here
                // does not disturb it. The break below leaves the loop, not the switch.
                number = QDO_UniqueViolationError;
                break;
            }
        }
        break;
    default:
        break;
    }
    // A line is written as soon as either part is there, so a message without a number starts with
    // ": ".
    if (!number.isEmpty() || !text.isEmpty()) ALines.Add(number + QStringLiteral(": ") + text);
    if (!AError.driverText().isEmpty()) ALines.Add(AError.driverText());
}

// ---------------------------------------------------------------------------------------------------- TQDOConnection

bool QDO_IsLockedError(const QSqlError& AError, TQDO_ProviderType AProviderType) {
    // Works on the number as the driver gave it, not on the mapped one of QDO_DriverErrorLines, so
    // the two functions can be changed separately.
    const QString number = AError.nativeErrorCode();
    switch (AProviderType) {
    case ProviderType_SQLite: {
        bool ok = false;
        const int primary = number.toInt(&ok) & 0xFF;
        // 5 is SQLITE_BUSY and 6 is SQLITE_LOCKED. The mask lets extended forms count as well: 261
        // & 0xFF is 5.
        return ok && (primary == 5 || primary == 6);
    }
    case ProviderType_PostGre:
        // The SQLSTATE lock_not_available.
        return number == QLatin1String("55P03");
    case ProviderType_MySQL:
        // A lock wait that timed out. A deadlock has a number of its own, 1213, and does not count
        // here.
        return number == QLatin1String("1205");
    case ProviderType_Firebird:
        // -901 is a general code shared by many failures, so it counts only together with the
        // text; -913 is enough by itself.
        return number == QLatin1String("-913") ||
               (number == QLatin1String("-901") &&
                AError.databaseText().contains(QStringLiteral("lock conflict"), Qt::CaseInsensitive));
    default:
        return false;
    }
}

// Does not return. The driver's lines become the error list of the exception, and its message is
// built from that list at the end.
void QDO_RaiseDriverError(const QSqlError& AError, TQDO_ProviderType AProviderType) {
    TStringList lines;
    QDO_DriverErrorLines(AError, AProviderType, lines);
    EQuarvoError e = EQuarvoError::CreateList(lines);
    if (QDO_IsLockedError(AError, AProviderType)) {
        // For a lock the exception is replaced by a new one, which does not have the driver's
        // lines. They are put back with SetErrors, followed by text 1881, so that the cause stays
        // readable.
        e = EQuarvoError::CreateRes(1881);
        lines.Add(GetText(1881));
        e.SetErrors(lines);
    }
    // Category and message are set only now because the branch above may have replaced the whole
    // exception; set earlier, they would be lost with it.
    e.SetErrorCategorie(TQuarvoErrorCategorie::EC_QDO_Error);
    e.Message = ErrorLinesText(e, true);
    throw e;
}

// Only registers a connection with Qt; nothing is opened until Connect. QDO_ConnectFDC checks
// beforehand that the driver is available.
TQDOConnection::TQDOConnection(TQDO_ProviderType AProviderType)
    : FProviderType(AProviderType), FConnectionName(NextConnectionName()) {
    QSqlDatabase::addDatabase(TQDODatabase::QDO_QtDriverName(AProviderType), FConnectionName);
}

TQDOConnection::~TQDOConnection() {
    {
        // The inner block destroys this handle before removeDatabase runs. Qt expects no handle or
        // query to be left when a connection is removed, and warns that it is still in use
        // otherwise. The argument false keeps a closed connection from being opened just to be
        // closed.
        QSqlDatabase db = QSqlDatabase::database(FConnectionName, false);
        if (db.isOpen()) db.close();
    }
    QSqlDatabase::removeDatabase(FConnectionName);
}

QString TQDOConnection::DriverName() const {
    return Database().driverName();
}

// Handles with the same name share one connection, so settings made through one are seen by the
// next. The argument false stops Qt from opening the connection as a side effect. Callers should
// hold a handle only briefly, since the destructor removes the connection behind it.
QSqlDatabase TQDOConnection::Database() const {
    return QSqlDatabase::database(FConnectionName, false);
}

// Must run before Connect, because Qt applies names and options when the connection opens. Each
// provider puts the same items of the string into different driver fields.
void TQDOConnection::SetParams(const QString& AConnectionString) {
    QSqlDatabase db = Database();
    const QString database = ParamValue(AConnectionString, "Database");
    const QString server = ParamValue(AConnectionString, "Server");
    const QString port = ParamValue(AConnectionString, "Port");
    // Becomes a driver option for SQLite, SQL Server and PostgreSQL. Independently of that,
    // ConnectReadOnly reads the same item for the status flag of the database.
    const bool readOnly = SameText(ParamValue(AConnectionString, "ReadOnly"), QStringLiteral("True"));
    // Collected as a list because Qt takes all options in one string separated by ";". An empty
    // list sets an empty string.
    QStringList options;
    switch (FProviderType) {
    case ProviderType_SQLite:
        // ":memory:" is SQLite's name for a database without a file, so it must not be converted
        // as a path.
        db.setDatabaseName(SameText(database, QStringLiteral(":memory:")) ? database : ToLocalPath(database));
        if (readOnly) options << QStringLiteral("QSQLITE_OPEN_READONLY");
        break;
    case ProviderType_MSSQLServer: {
        // The ODBC driver accepts a complete connection string in place of a database name.
        // Example: server db1, port 1433 and database a;b give
        // DRIVER={FreeTDS};SERVER=db1;PORT=1433;DATABASE={a;b}.
        QString odbc = QStringLiteral("DRIVER={FreeTDS};SERVER=") + OdbcValue(server);
        if (!port.isEmpty()) odbc += QStringLiteral(";PORT=") + OdbcValue(port);
        if (!database.isEmpty()) odbc += QStringLiteral(";DATABASE=") + OdbcValue(database);
        db.setDatabaseName(odbc);
        if (readOnly) options << QStringLiteral("SQL_ATTR_ACCESS_MODE=SQL_MODE_READ_ONLY");
        break;
    }
    case ProviderType_MySQL:
        db.setDatabaseName(database);
        // A server given as an absolute path is the Unix socket of a server on this computer.
        if (server.startsWith(QLatin1Char('/'))) {
            // The driver splits its options at ";" and knows no quoting: such a path cannot be handed to it.
            if (server.contains(QLatin1Char(';')))
                throw EQuarvoError::CreateRes(5109, TQuarvoErrorCategorie::EC_QDO_Error);
            // The MySQL client uses a socket only for the local host, so the host name is fixed
            // here. A Port item plays no part in this branch.
            db.setHostName(QStringLiteral("localhost"));
            options << QStringLiteral("UNIX_SOCKET=") + server;
        } else {
            db.setHostName(server);
            // Qt reads -1 as "no port given", so text that is not a number leads to the driver's
            // default port.
            if (!port.isEmpty()) db.setPort(StrToIntDef(port, -1));
        }
        break;
    case ProviderType_Firebird:
        // Without a server the database file is opened by the engine inside this process.
        db.setDatabaseName(server.isEmpty() ? ToLocalPath(database) : database);
        // With a server, the path above names a file on that server's computer and is passed on
        // without conversion to a local path.
        db.setHostName(server);
        if (!port.isEmpty()) db.setPort(StrToIntDef(port, -1));
        // Text travels between engine and driver as UTF-8, whatever character set the computer
        // uses.
        options << QStringLiteral("ISC_DPB_LC_CTYPE=UTF8");
        break;
    default:
        db.setDatabaseName(database);
        db.setHostName(server);
        if (!port.isEmpty()) db.setPort(StrToIntDef(port, -1));
        // Sent to the server as a start option. It makes new transactions of the session read only
        // by default.
        if (readOnly && FProviderType == ProviderType_PostGre)
            options << QStringLiteral("options='-c default_transaction_read_only=on'");
        break;
    }
    db.setConnectOptions(options.join(QLatin1Char(';')));
}

// Must also run before Connect. For ODBC a name such as a;b goes to the driver as {a;b}, while
// FUserName keeps it as it was given.
void TQDOConnection::SetLogin(const QString& AUserName, const QString& APassword) {
    QSqlDatabase db = Database();
    // QODBC appends UID and PWD to its connection string as they stand.
    const bool odbc = FProviderType == ProviderType_MSSQLServer;
    db.setUserName(odbc && !AUserName.isEmpty() ? OdbcValue(AUserName) : AUserName);
    db.setPassword(odbc && !APassword.isEmpty() ? OdbcValue(APassword) : APassword);
    FUserName = AUserName;
}

QString TQDOConnection::ConnectOptions() const {
    return Database().connectOptions();
}

// Raises when the connection cannot be opened or the session cannot be prepared. In the second
// case the connection is already open, and it is up to the caller to drop it, as QDO_ConnectFDC
// does.
void TQDOConnection::Connect() {
    QSqlDatabase db = Database();
    if (!db.open()) QDO_RaiseDriverError(db.lastError(), FProviderType);
    if (FProviderType == ProviderType_MySQL) {
        // NO_BACKSLASH_ESCAPES on: text literals have the standard form, a quote doubled and a backslash as it is,
        // as on every other system, so that the user's own SQL reads the same everywhere and a literal ending in a
        // backslash cannot run on. The layer forms its literals for this mode (QDO_DriverLiteral). Bound values are
        // not affected either way. STRICT_ALL_TABLES: a value too long is refused instead of cut.
        QSqlQuery query(db);
        // The new modes are appended to those already in force: ANSI_QUOTES becomes
        // ANSI_QUOTES,NO_BACKSLASH_ESCAPES,STRICT_ALL_TABLES. The setting belongs to the session,
        // so it has to be made again for every new connection.
        if (!query.exec(QStringLiteral("SET SESSION sql_mode = CONCAT_WS(',', @@SESSION.sql_mode, "
                                       "'NO_BACKSLASH_ESCAPES', 'STRICT_ALL_TABLES')")))
            QDO_RaiseDriverError(query.lastError(), FProviderType);
    }
}

bool TQDOConnection::IsConnected() const {
    return Database().isOpen();
}

// ---------------------------------------------------------------------------------------------------- TQDODatabase

TQDODatabase::TQDODatabase(TQDO_DataBaseType ADatabaseType, const QString& ADatabaseName)
    : FDatabaseSettings(CreateRuntime<TQClass_DatabaseSettings>()), FDatabaseName(ADatabaseName),
      FLogger(std::make_unique<TQDODatabaseLogger>()) {
    QDO_InitSettings(ADatabaseType, ADatabaseName);
}

// Also closes a database that was left open. After an earlier close the call finds nothing more to
// release.
TQDODatabase::~TQDODatabase() {
    FLogger.reset();
    TQDODatabase::QDO_CloseDataBase();
}

// ---- settings

void TQDODatabase::QDO_InitSettings(TQDO_DataBaseType ADatabaseType, const QString& ADisplayName) {
    // The settings get a plain pointer back to this object, which is also their owner.
    TQClass_DatabaseSettings& settings = *FDatabaseSettings;
    settings.QDODatabasePointer = this;
    settings.SetDatabaseType(ADatabaseType);
    // Only databases outside the user registry have a .CON file, named after the database in the
    // configuration folder. Those of the user registry get their values in QDO_GetIniParams.
    if (!settings.UserRegistry && QuarvoConfig && !FDatabaseName.isEmpty()) {
        const QString file =
            ResolveFileCase(QuarvoConfig->GetConfigSystem()->ConfigFolder() + FDatabaseName + QStringLiteral(".CON"));
        if (QFileInfo::exists(file)) settings.LoadQuarvoClassFromFile(file, true);
    }
    // Set after the file is loaded, so that the given name stands whatever the file holds.
    settings.DisplayName = ADisplayName;
}

// The result tells only whether a configuration file was read. It can be false although a
// connection string was found, so callers that need the string test the string itself.
bool TQDODatabase::QDO_GetIniParams(const QString& ADatabaseName, bool PriorityDDLOnly) {
    TQClass_DatabaseSettings& settings = *FDatabaseSettings;
    if (!settings.UserRegistry) return false;
    const QString key = QStringLiteral("Database");
    TStringList values;
    UserRegReadSection(key, ADatabaseName, values);
    const QString fireDAC = QStringLiteral("FireDACConnection");
    const QString ado = QStringLiteral("ADOConnection");
    // values holds the names present in the registry section. A FireDACConnection entry is taken
    // first; the ADO entry counts only while the settings still have no connection string.
    if (values.IndexOf(fireDAC) >= 0) {
        QString connection = UserRegReadString(key, ADatabaseName, fireDAC, QString());
        // A string stored with its password (older or written by hand) is read as it stands.
        QString password;
        // Counterpart of QDO_WriteUserConnectionString, which keeps the password apart from the
        // string. Both must form the key with QDO_ConnectionSecretKey. If no secret is found, the
        // string is used without a password.
        if (!connection.isEmpty() && !QDO_HasConnectionParam(connection, QStringLiteral("Password")) &&
            ReadSecret(QDO_ConnectionSecretKey(ADatabaseName), password))
            connection = QDO_ConnectionStringSetParam(connection, QStringLiteral("Password"), password);
        settings.SetConnectionString(FDC_DataBase, connection);
    }
    if (settings.ConnectionString().isEmpty() && values.IndexOf(ado) >= 0)
        settings.SetConnectionString(ADO_DataBase, UserRegReadString(key, ADatabaseName, ado, QString()));
    settings.DBConfigFile = UserRegReadString(key, ADatabaseName, QStringLiteral("DBConfigFile"), QString());
    if (settings.DBConfigFile.isEmpty()) return false;
    return QDO_ReadConfigFile(settings.DBConfigFile, QStringLiteral("Database"), PriorityDDLOnly);
}

// A missing file gives false and leaves the settings untouched.
bool TQDODatabase::QDO_ReadConfigFile(const QString& AFileName, const QString& ASectionName, bool APriorityDDLOnly) {
    const QString file = ToLocalPath(AFileName);
    if (!QFileInfo::exists(file)) return false;
    const TExtIniFile ini(file);
    FDatabaseSettings->ReadFromConfigFile(ini, ASectionName, APriorityDDLOnly);
    return true;
}

// The stored values are read first, so that a string given by the caller replaces the stored one.
// With an empty argument the stored string stands.
void TQDODatabase::QDO_BuildFinalConnectionString(const QString& AOptionalConnectionString) {
    QDO_GetIniParams(FDatabaseName, false);
    if (!AOptionalConnectionString.isEmpty())
        FDatabaseSettings->SetConnectionString(FDC_DataBase, AOptionalConnectionString);
}

// ---- opening and closing

void TQDODatabase::QDO_OpenConfigDataBase(bool SkipLogin) {
    QDO_Open(QString(), SkipLogin);
}

// The type must be set before opening, because QDO_Open connects only a database of type
// FDC_DataBase.
void TQDODatabase::QDO_OpenMSAccessDataBase(const QString& AMSAccessFileName) {
    SetQuarvoDBType(FDC_DataBase);
    QDO_Open(QDO_AccessConnectionString(AMSAccessFileName), false);
}

void TQDODatabase::QDO_OpenConnection(const QString& ConnectionString, const QString& ConfigFileName,
                                      bool SkipLogin) {
    FDatabaseSettings->DBConfigFile = ConfigFileName;
    QDO_InitSettings(QuarvoDBType(), FDatabaseName);
    QDO_Open(ConnectionString, SkipLogin);
}

// Does nothing, and reports nothing, when the database is already open or has another type. A
// caller has to look at the open state afterwards, not wait for an exception.
void TQDODatabase::QDO_Open(const QString& AOptionalConnectionString, bool SkipLogin) {
    if (!FIsOpen && QuarvoDBType() == FDC_DataBase) QDO_ConnectFDC(AOptionalConnectionString, SkipLogin);
}

// Runs in a fixed order: connection string, provider, file check, driver check, login, provider
// settings. Any failure on the way drops the connection and is raised again with the database
// name. FIsOpen becomes true only at the very end, so a failed attempt can simply be repeated.
void TQDODatabase::QDO_ConnectFDC(const QString& AOptionalConnectionString, bool SkipLogin) {
    if (FIsOpen) return;
    TQClass_DatabaseSettings& settings = *FDatabaseSettings;
    try {
        // Has to come first: provider, file name and login below are all read from the resulting
        // string.
        QDO_BuildFinalConnectionString(AOptionalConnectionString);

        // Read from the string just built, not from FProviderType, which is filled only once the
        // connection stands.
        const TQDO_ProviderType provider = GetProviderType();
        // A missing file is named before any driver is asked, an Access file's as well (the exports refuse Access
        // targets before they connect).
        if (QDO_IsFileDataBase(QString()) && !QDO_IsSQLiteMemory() && !FileExistsLocal(DesktopDBFileName()))
            throw EQuarvoError::Create(3692, GetTextFmt(3692, {DesktopDBFileName()}) + QStringLiteral("\r\n\r\n") +
                                                 GetTextFmt(4231, {GetText(7679)}));

        if (provider == ProviderType_MSAccess) {
            // An Access file is read through libmdb, read only; it has no login. A file that it cannot read is
            // refused like a missing driver, naming the driver identifier as the string gives it.
            try {
                FAccessSource = TQDOAccessSource::Open(DesktopDBFileName());
            } catch (const EQuarvoError&) {
                throw EQuarvoError::CreateResFmt(2060, {settings.ConnectionParam(QStringLiteral("DRIVERID"))});
            }
            // This branch returns before the login, so it repeats the closing steps of the normal
            // path. FFDCCon stays null, and the read-only flag is set whatever the string says.
            QDO_InitProviderSettings();
            QDO_GetIniParams(FDatabaseName, true);
            settings.StatusFlag |= QDO_Status_ReadOnly;
            FIsOpen = true;
            return;
        }
        const QString driver = QDO_QtDriverName(provider);
        // Oracle and unknown identifiers have no Qt driver name and end here, just like a driver
        // that is not installed.
        if (driver.isEmpty() || !QSqlDatabase::isDriverAvailable(driver))
            throw EQuarvoError::CreateResFmt(2060, {settings.ConnectionParam(QStringLiteral("DRIVERID"))});

        FFDCCon = std::make_unique<TQDOConnection>(provider);
        FFDCCon->SetParams(settings.FinalConnectionString());

        const QString user = settings.ConnectionParam(QStringLiteral("USER_NAME"));
        // A user name in the connection string is binding: userEnabled is then false, and the
        // login dialog is told so.
        const bool userEnabled = user.isEmpty();
        if (!userEnabled) settings.SetUserName(TrimRight(user));

        const bool hasPassword = settings.ConnectionString().contains(QStringLiteral("PASSWORD"), Qt::CaseInsensitive);
        // A password from the connection string is final. If the connection fails with it, the
        // error goes to the caller and no dialog is shown.
        if (hasPassword) {
            settings.SetUseStoredPassword(true);
            settings.SetPassword(TrimRight(settings.ConnectionParam(QStringLiteral("PASSWORD"))));
        }

        QDO_SetConnectionLogin(!TrimRight(settings.UserName()).isEmpty(), settings.UserName(), settings.Password());

        // A login set by QDO_SetRuntimeLogin goes ahead of the stored one and never leads to a
        // dialog; if it fails, the error goes straight to the caller.
        if (FHasRuntimeLogin) {
            QDO_SetConnectionLogin(true, FRuntimeUserName, FRuntimePassword);
            FFDCCon->Connect();
        } else {
            // A file database has no users: without a stored login it opens with blanks instead of asking.
            if ((provider == ProviderType_MSAccess || provider == ProviderType_SQLite) &&
                settings.UserName().isEmpty() && settings.Password().isEmpty()) {
                settings.SetUserName(QStringLiteral(" "));
                settings.SetPassword(QStringLiteral(" "));
                settings.SetUseStoredPassword(true);
            }

            // A first attempt without asking makes sense only when there is something to log in
            // with: a stored name or password, or a login through the operating system. SkipLogin
            // forces the attempt, because no dialog may follow.
            const bool tryDirect =
                SkipLogin || !settings.UserName().isEmpty() || !settings.Password().isEmpty() ||
                settings.ConnectionString().contains(QStringLiteral("OSAuthent=Yes"), Qt::CaseInsensitive);
            if (tryDirect) {
                try {
                    FFDCCon->Connect();
                } catch (const std::exception&) {
                    // Without this test a caller that asked for no dialog would get one.
                    if (SkipLogin || hasPassword) throw;
                    // The dialog starts with the name from the connection string, if any, and
                    // without the password that was just refused. It is shown once; a second
                    // failure leaves through the outer handler.
                    settings.SetUserName(user);
                    settings.SetPassword(QString());
                    QDO_DatabaseLogin(userEnabled);
                }
            } else {
                settings.SetUserName(QString());
                settings.SetPassword(QString());
                QDO_DatabaseLogin(userEnabled);
                // QDO_DatabaseLogin has put the typed name into the settings. It is taken out
                // again here; the open connection keeps the login it was given.
                settings.SetUserName(QString());
                settings.SetPassword(QString());
            }
        }

        // Comes after the connection stands, so that FProviderType and the date format belong to
        // an open database.
        QDO_InitProviderSettings();
        QDO_GetIniParams(FDatabaseName, true);
    } catch (const std::exception& E) {
        // A connection set up halfway must not survive, or later calls would find an object
        // although the database counts as closed.
        FFDCCon.reset();
        FAccessSource.reset();
        // The lines after the handler rely on this call throwing; otherwise a database without a
        // connection would be marked as open.
        ReRaiseWithMessageRes(E, 2, 2729, {FDatabaseName}, TQuarvoErrorCategorie::EC_QDO_Error, -1);
    }
    if (ConnectReadOnly()) settings.StatusFlag |= QDO_Status_ReadOnly;
    FIsOpen = true;
}

// Items in the connection string win over the arguments, even over a runtime login. Example: with
// USER_NAME=app in the string and "guest" as argument, the driver gets app. Without AWithLogin,
// only the string can supply a name or password.
void TQDODatabase::QDO_SetConnectionLogin(bool AWithLogin, const QString& AUserName, const QString& APassword) {
    const TQClass_DatabaseSettings& settings = *FDatabaseSettings;
    const QString stored = settings.ConnectionString();
    const QString user = stored.contains(QStringLiteral("USER_NAME"), Qt::CaseInsensitive)
                             ? settings.ConnectionParam(QStringLiteral("USER_NAME"))
                             : (AWithLogin ? TrimRight(AUserName) : QString());
    const QString password = stored.contains(QStringLiteral("PASSWORD"), Qt::CaseInsensitive)
                                 ? settings.ConnectionParam(QStringLiteral("PASSWORD"))
                                 : (AWithLogin ? TrimRight(APassword) : QString());
    FFDCCon->SetLogin(user, password);
}

// The dialog gets the current name and password as start values, and the connection is opened with
// what it leaves in them. The name is kept in the settings, whereas the password goes to the
// driver only.
void TQDODatabase::QDO_DatabaseLogin(bool UserEnabled) {
    TQClass_DatabaseSettings& settings = *FDatabaseSettings;
    QString user = settings.UserName();
    QString password = settings.Password();
    UIDatabaseLogin(FDatabaseName, user, password, UserEnabled);
    settings.SetUseStoredPassword(true);
    settings.SetUserName(user);
    QDO_SetConnectionLogin(true, user, password);
    FFDCCon->Connect();
}

// Only remembers the login, so it must be called before opening. QDO_CloseDataBase does not clear
// it, and a later opening uses it again.
void TQDODatabase::QDO_SetRuntimeLogin(const QString& AUserName, const QString& APassword) {
    FHasRuntimeLogin = true;
    FRuntimeUserName = AUserName;
    FRuntimePassword = APassword;
}

void TQDODatabase::QDO_CloseDataBase() {
    // kept statements of a unit still open belong to the connection that closes
    FKeptStatements.clear();
    // Destroys the TQDOConnection, whose destructor closes the connection and removes it from Qt's
    // list. That is why the kept statements had to go first.
    if (FIsOpen && QuarvoDBType() == FDC_DataBase) FFDCCon.reset();
    FAccessSource.reset();
    // From here on QDO_Open connects again. A second close finds everything already empty and
    // changes nothing.
    FIsOpen = false;
    // Closing the connection ends an open transaction without commit, and the session's named locks with it.
    FInTransaction = false;
    FTransactionNamedLocks.clear();
    // The steps of QDO_OnRollback are dropped: their owners close with the connection, or read anew after it.
    FRollbackSteps.clear();
    FSavepointSteps.clear();
}

// Only .mdb and .accdb names, in upper or lower case, give a connection string. For any other
// extension the result is empty, which QDO_Open takes as "use the stored string".
QString TQDODatabase::QDO_AccessConnectionString(const QString& AFileName) {
    const QString ext = ExtractFileExt(AFileName);
    if (SameText(ext, QStringLiteral(".MDB")) || SameText(ext, QStringLiteral(".ACCDB")))
        return QStringLiteral("DriverID=MSAcc;") + QDO_ConnectionItem(QStringLiteral("Database"), AFileName);
    return QString();
}

QString TQDODatabase::QDO_SQLiteConnectionString(const QString& AFileName) {
    return QStringLiteral("DriverID=SQLite;") + QDO_ConnectionItem(QStringLiteral("Database"), AFileName);
}

QString TQDODatabase::QDO_EditConnectionString(const QString& AConnectionString) {
    QString edited = AConnectionString;
    // The editor works on a copy. If none is set, or it returns false, the caller gets the
    // original string back, without half-made changes.
    if (QDOConnectionEditor && QDOConnectionEditor(edited)) return edited;
    return AConnectionString;
}

// Reading and writing must use the same key. Changing its form would leave stored passwords out of
// reach. Example: Sales gives Database\Sales.
QString TQDODatabase::QDO_ConnectionSecretKey(const QString& ADatabaseName) {
    return QStringLiteral("Database\\") + ADatabaseName;
}

// Splits the string: the password goes to the secret store, the rest to the registry. Example:
// DriverID=PG;Password=x stores x as the secret and writes DriverID=PG. A string without a
// Password item deletes the old secret, which QDO_GetIniParams would otherwise add to the new
// string.
void TQDODatabase::QDO_WriteUserConnectionString(const QString& ADatabaseName, const QString& AConnectionString) {
    const QString password = QDO_ConnectionStringParam(AConnectionString, QStringLiteral("Password"));
    const QString key = QDO_ConnectionSecretKey(ADatabaseName);
    if (QDO_HasConnectionParam(AConnectionString, QStringLiteral("Password")))
        WriteSecret(key, password);
    else
        DeleteSecret(key);
    UserRegWriteString(QStringLiteral("Database"), ADatabaseName, QStringLiteral("FireDACConnection"),
                       QDO_ConnectionStringSetParam(AConnectionString, QStringLiteral("Password"), QString()));
}

// A missing item and an empty one both give an empty string; QDO_HasConnectionParam tells them
// apart.
QString TQDODatabase::QDO_ConnectionStringParam(const QString& AConnectionString, const QString& AName) {
    return FindConnectionParam(AConnectionString, AName).value_or(QString());
}

// Removes every item of that name and appends the new one at the end. Example: setting Password to
// b in DriverID=PG;password=a;Server=s gives DriverID=PG;Server=s;Password=b. An empty value only
// removes. The order of the other items is kept.
QString TQDODatabase::QDO_ConnectionStringSetParam(const QString& AConnectionString, const QString& AName,
                                                   const QString& AValue) {
    QStringList items;
    for (const QString& item : QDO_ConnectionStringItems(AConnectionString)) {
        const qsizetype equals = item.indexOf(QLatin1Char('='));
        // Without "=" the position is -1, and left(-1) returns the whole text, so a bare word
        // equal to the name is dropped as well. Empty items vanish too.
        if (item.isEmpty() || SameText(Trim(item.left(equals)), AName)) continue;
        // A value that opens a quote it does not close is read as it stands, but only while no quote follows in the
        // string: such an item is written quoted, so that the item joined after it cannot close its quote.
        const QString raw = equals < 0 ? QString() : item.mid(equals + 1);
        // Reading the item back gives the raw text, opening quote included, only when that quote
        // was not closed.
        if (Trim(raw).startsWith(QLatin1Char('"')) && QDO_ConnectionItemValue(item, false) == raw)
            items << QDO_ConnectionItem(item.left(equals), raw);
        else
            items << item;
    }
    if (!AValue.isEmpty()) items << QDO_ConnectionItem(AName, AValue);
    return items.join(QLatin1Char(';'));
}

// ---- database system and validity

TQDO_ProviderType TQDODatabase::GetProviderType() const {
    // A database of another type has no provider here, whatever its string says. The answer is
    // worked out anew on each call, while FProviderType holds the one found when opening.
    if (!IsFDCKind()) return ProviderType_Unknown;
    const QString driverID = FDatabaseSettings->ConnectionParam(QStringLiteral("DRIVERID"));
    for (const TProviderNameType& row : QDO_ProviderNames)
        if (SameText(QString::fromLatin1(row.DriverID), driverID)) return row.ProviderType;
    return ProviderType_Unknown;
}

// An empty name means that Qt is not used for this provider; QDO_ConnectFDC turns it into error
// 2060. Access is handled before that point.
QString TQDODatabase::QDO_QtDriverName(TQDO_ProviderType AProviderType) {
    switch (AProviderType) {
    case ProviderType_SQLite: return QStringLiteral("QSQLITE");
    case ProviderType_PostGre: return QStringLiteral("QPSQL");
    case ProviderType_MySQL: return QStringLiteral("QMYSQL");
    case ProviderType_MSSQLServer: return QStringLiteral("QODBC");
    case ProviderType_Firebird: return QStringLiteral("QIBASE");
    default: return QString();
    }
}

bool TQDODatabase::QDO_IsFileDataBase(const QString& AIniFileName) {
    if (!IsFDCKind()) return false;
    // Not a mere query: while no connection string is known, the stored settings are loaded first,
    // because the provider is read from that string.
    if (FDatabaseSettings->ConnectionString().isEmpty()) QDO_GetIniParams(FDatabaseName, false);
    const TQDO_ProviderType provider = GetProviderType();
    return provider == ProviderType_MSAccess || provider == ProviderType_SQLite;
}

// Such a database has no file, so the callers skip the test for a missing file when this is true.
bool TQDODatabase::QDO_IsSQLiteMemory() const {
    return SameText(FDatabaseSettings->ConnectionParam(QStringLiteral("DRIVERID")), QStringLiteral("SQLite")) &&
           SameText(DesktopDBFileName(), QStringLiteral(":memory:"));
}

// Judges the configuration only and opens nothing. The empty string is tested before the file,
// since without a string there is neither a provider nor a file name. For a server database a
// string that is not empty is enough.
TQDO_ValidDatabase TQDODatabase::ValidDatabaseConfig() {
    if (FDatabaseSettings->ConnectionString().isEmpty()) QDO_GetIniParams(FDatabaseName, false);
    if (FDatabaseSettings->ConnectionString().isEmpty()) return TQDO_ValidDatabase::qdoValidDB_ConStrEmpty;
    if (QDO_IsFileDataBase(QString()) && !QDO_IsSQLiteMemory() && !FileExistsLocal(DesktopDBFileName()))
        return TQDO_ValidDatabase::qdoValidDB_FileNotFound;
    return TQDO_ValidDatabase::qdoValidDB_IsValid;
}

// Each call checks the configuration anew and may look for the file on disk. Example: a valid
// database of the user registry gives 25, and a system database whose file is missing gives 568.
int TQDODatabase::ClosedImageIndex() {
    if (!IsFDCKind()) return -1;
    const bool user = FDatabaseSettings->UserRegistry;
    if (ValidDatabaseConfig() == TQDO_ValidDatabase::qdoValidDB_IsValid) return user ? 25 : 563;
    return user ? 554 : 568;
}

QString TQDODatabase::QOMHint() {
    QString hint = DesktopDBFileName();
    switch (ValidDatabaseConfig()) {
    case TQDO_ValidDatabase::qdoValidDB_ConStrEmpty:
        hint += QStringLiteral("\r\n") + GetText(3068);
        break;
    case TQDO_ValidDatabase::qdoValidDB_FileNotFound:
        hint += QStringLiteral("\r\n") + GetText(1626);
        break;
    default:
        break;
    }
    return hint;
}

void TQDODatabase::QDO_InitProviderSettings() {
    FProviderType = GetProviderType();
    // A reference into the settings, so the assignments below change the stored format directly.
    QString& format = FDatabaseSettings->ParamDateFormat;
    switch (FProviderType) {
    case ProviderType_MSSQLServer:
    case ProviderType_PostGre:
    case ProviderType_MySQL:
    case ProviderType_SQLite:
        format = QStringLiteral("'YYYY-MM-DD'");
        break;
    case ProviderType_Oracle:
        format = QStringLiteral("'dd-mmm-yyyy'");
        break;
    case ProviderType_Firebird:
        format = QStringLiteral("'dd.mm.yyyy'");
        break;
    default:
        // Access and unknown providers keep the format that the settings already hold.
        break;
    }
    // Read after the switch, so that a format from the configuration replaces the default of the
    // provider.
    const QString configured = ConfigParam(QStringLiteral("ParamDateFormat"));
    if (!configured.isEmpty()) format = configured;
}

// ---- other operations

QString TQDODatabase::QDO_GetObjOwner() const {
    // Depending on the setting, the owner is the Windows user or the user name of the database
    // login; both come in upper case, so that they can be compared.
    if (FDatabaseSettings->ObjOwnerWSLogin) return GetWindowsUserNameUpper();
    return AnsiUpperCase(Trim(FDatabaseSettings->UserName()));
}

bool TQDODatabase::ObjectTypeAllowed(const QString& Descriptor) const {
    const QString allowed = AllowedObjectTypes();
    // An empty list means no restriction.
    if (allowed.isEmpty()) return true;
    const QStringList items = allowed.split(QLatin1Char(','));
    // Entries are compared without regard to case but with their blanks, so the list has to be
    // written without spaces around the commas.
    return std::any_of(items.begin(), items.end(), [&](const QString& item) { return SameText(item, Descriptor); });
}

// Appends lines of the form Name=Value to the caller's list. The settings are listed in any case;
// the lines about driver and server follow only while a connection is open.
void TQDODatabase::QDO_GetConfigParams(TStringList& List) {
    const TQClass_DatabaseSettings& settings = *FDatabaseSettings;
    const TQClass_DatabaseSettingsDDL& ddl = *settings.DDL();
    auto add = [&List](const char* Name, const QString& Value) { List.Add(QString::fromLatin1(Name) + Value); };
    auto flag = [](bool B) { return B ? QStringLiteral("1") : QStringLiteral("0"); };

    List.Add(GetText(1087) + QLatin1Char('=') + FDatabaseName);
    // The string can contain the password, so it must pass through the mask before it enters the
    // list.
    List.Add(QDO_MaskPassword(DatabaseConnectionParam()));
    add("DatabaseType=", QDO_ProviderTypeName(FProviderType));
    add("SystemDataBase=", flag(!settings.UserRegistry));
    add("QOMGroup=", settings.QOMGroup());
    // Only the part before the first dot is listed: "dbo." gives dbo.
    add("Schema=", settings.Schema().section(QLatin1Char('.'), 0, 0));
    add("DDL_SMALLINT=", ddl.DDLSMALLINT());
    add("DDL_INTEGER=", ddl.DDLINTEGER());
    add("DDL_FLOAT=", ddl.DDLFLOAT());
    add("DDL_VARCHAR=", ddl.DDLVARCHAR());
    add("DDL_DATE=", ddl.DDLDATE());
    add("DDL_DATETIME=", ddl.DDLTIMESTAMP());
    add("DDL_MEMO=", ddl.DDLMEMO());
    add("DDL_BLOB=", ddl.DDLBLOB());
    add("DDL_ADDCOLUMN=", ddl.DDLADDCOLUMN());
    add("DDL_ALTERCOLUMN=", ddl.DDLALTERCOLUMN());
    add("DDL_DROPCOLUMN=", ddl.DDLDROPCOLUMN());
    add("ParamDateFormat=", ParamDateFormat());
    List.Add(settings.ObjOwnerWSLogin ? QStringLiteral("ObjOwner=WORKSTATIONLOGIN") : QStringLiteral("ObjOwner=DBLOGIN"));
    add("ProjectListDataSource=", settings.ProjectListDataSource);
    add("StatusFlag=", QString::number(settings.StatusFlag));
    add("AutoOpen=", flag(settings.AutoOpen()));
    add("AutoOpenMethodID=", QString::number(settings.AutoOpenMethodID));
    add("HideLocationTypes=", flag(settings.HideLocationTypes()));
    add("HideEmptyLocationTypes=", flag(settings.HideEmptyLocationTypes()));
    add("HideMesPointTypes=", flag(settings.HideMesPointTypes()));
    add("HideEmptyMesPointTypes=", flag(settings.HideEmptyMesPointTypes()));
    add("HideDBSysQueries=", flag(settings.HideDBSysQueries()));
    add("AllowedObjectTypes=", settings.AllowedObjectTypes);
    add("ProjectCreateProc=", ConfigParam(QStringLiteral("ProjectCreateProc")));
    add("ProjectAliasFormat=", ProjectAliasFormat());
    add("ProjectAliasDesc=", ProjectAliasDesc());
    add("LoginProc=", settings.LoginProc);
    add("LocLoadProc=", settings.LocLoadProc);
    add("LocEditProc=", settings.LocEditProc);

    if (!IsFDCKind() || !FFDCCon || !FFDCCon->IsConnected()) return;
    // Indexed by the provider type, in the same order as ProviderTypeNames. A null entry means
    // that no version is asked for: unknown, Access and Oracle.
    static const char* const versionQueries[] = {
        nullptr,                         nullptr, "SELECT @@VERSION", nullptr, "SELECT version()", "SELECT VERSION()",
        "SELECT sqlite_version()",
        "SELECT rdb$get_context('SYSTEM', 'ENGINE_VERSION') FROM rdb$database",
    };
    QString version;
    const auto p = static_cast<size_t>(FProviderType);
    if (p < std::size(versionQueries) && versionQueries[p]) {
        QSqlQuery query(FFDCCon->Database());
        // A failed query is not raised; the version line just stays empty, and the rest of the
        // list is still delivered.
        if (query.exec(QString::fromLatin1(versionQueries[p])) && query.next()) version = query.value(0).toString();
    }
    List.Add(QString());
    add("DriverName=", FFDCCon->DriverName());
    add("ServerVersion=", version);
    add("ConnectOptions=", FFDCCon->ConnectOptions());
}

// ---- driver access

QSqlDatabase TQDODatabase::QDO_SqlDatabase() const {
    // An Access file has no SQL: every statement is refused before it is sent.
    if (FAccessSource) QDO_RaiseAccessRefused();
    if (!FFDCCon || !FFDCCon->IsConnected()) throw EQuarvoError::CreateStr(QStringLiteral("IERR:QDOCLOSED"));
    return FFDCCon->Database();
}

void TQDODatabase::QDO_ExecDirect(const QString& ASQL) {
    QSqlQuery query(QDO_SqlDatabase());
    if (!query.exec(ASQL)) QDO_RaiseFDCError(query.lastError());
}

// Appends the first column of each row, trimmed, to AList; a null becomes an empty line. The
// values are bound by position, so their order must match the placeholders in the statement.
void TQDODatabase::QDO_QueryColumnList(const QString& ASQL, const QVariantList& AValues, TStringList& AList) {
    QSqlQuery query(QDO_SqlDatabase());
    // Has to be set before the statement runs. The rows are read once from start to end, and the
    // driver need not keep them for going back.
    query.setForwardOnly(true);
    if (!query.prepare(ASQL)) QDO_RaiseFDCError(query.lastError());
    for (const QVariant& value : AValues) query.addBindValue(value);
    if (!query.exec()) QDO_RaiseFDCError(query.lastError());
    while (query.next()) AList.Add(Trim(query.value(0).toString()));
    // next() is false at the end and on a row the database cannot deliver; only the error tells them apart.
    if (query.lastError().isValid()) QDO_RaiseFDCError(query.lastError());
}

void TQDODatabase::QDO_RaiseFDCError(const QSqlError& AError) const {
    // The provider decides how the number is read. The connection knows it even while the database
    // is still being opened; without a connection, the provider found at the last opening serves.
    QDO_RaiseDriverError(AError, FFDCCon ? FFDCCon->ProviderType() : FProviderType);
}

// Does not look at whether AError really holds an error, so call it only after a failure. For a
// database that is not of type FDC_DataBase it returns without raising.
void TQDODatabase::QDO_CheckFDCError(const QSqlError& AError) const {
    if (IsFDCKind()) QDO_RaiseFDCError(AError);
}

void TQDODatabase::QDO_RaiseMarkerError(const QString& AMarker) {
    // The marker itself is the message, with number 0 and no text from the resources, so it
    // reaches the caller unchanged.
    throw EQuarvoError::Create(0, AMarker, TQuarvoErrorCategorie::EC_Unknown, -1);
}

// ---- properties

bool TQDODatabase::IsFDCKind() const {
    return QuarvoDBType() == FDC_DataBase;
}

TQDO_DataBaseType TQDODatabase::QuarvoDBType() const {
    return FDatabaseSettings->DatabaseType();
}

void TQDODatabase::SetQuarvoDBType(TQDO_DataBaseType Value) {
    FDatabaseSettings->SetDatabaseType(Value);
}

// The bare name before the first dot, for comparisons. DBOwner is the form with the dot.
QString TQDODatabase::SchemaName() const {
    return Trim(FDatabaseSettings->Schema().section(QLatin1Char('.'), 0, 0));
}

// Ready to be put in front of a table name: dbo becomes "dbo.", and a schema already ending in a
// dot stays as it is. An empty schema gives an empty prefix instead of a lone dot.
QString TQDODatabase::DBOwner() const {
    const QString schema = FDatabaseSettings->Schema();
    if (schema.isEmpty() || schema.endsWith(QLatin1Char('.'))) return schema;
    return schema + QLatin1Char('.');
}

QString TQDODatabase::SysQueryOwner() const {
    const QString owner = ConfigParam(QStringLiteral("SysQueryOwner"));
    return owner.isEmpty() ? QStringLiteral("SYSTEM") : owner;
}

QString TQDODatabase::ProjectListDataSource() const {
    return FDatabaseSettings->ProjectListDataSource;
}

void TQDODatabase::SetProjectListDataSource(const QString& Value) {
    FDatabaseSettings->ProjectListDataSource = Value;
}

bool TQDODatabase::DUMTProjectManager() const {
    return AnsiSameText(ProjectListDataSource(), DUMTProjectManagerName());
}

qint32 TQDODatabase::StatusFlag() const {
    return FDatabaseSettings->StatusFlag;
}

void TQDODatabase::SetStatusFlag(qint32 Value) {
    FDatabaseSettings->StatusFlag = Value;
}

QChar TQDODatabase::SingleJoker() const {
    return FDatabaseSettings->SingleJoker();
}

QChar TQDODatabase::MultiJoker() const {
    return FDatabaseSettings->MultiJoker();
}

QString TQDODatabase::ParamDateFormat() const {
    return FDatabaseSettings->ParamDateFormat;
}

QString TQDODatabase::LocLoadProc() const {
    return FDatabaseSettings->LocLoadProc;
}

QString TQDODatabase::LocEditProc() const {
    return FDatabaseSettings->LocEditProc;
}

QString TQDODatabase::AllowedObjectTypes() const {
    return FDatabaseSettings->AllowedObjectTypes;
}

QString TQDODatabase::ProjectAliasFormat() const {
    return ConfigParam(QStringLiteral("ProjectAliasFormat"));
}

QString TQDODatabase::ProjectAliasDesc() const {
    return ConfigParam(QStringLiteral("ProjectAliasDesc"));
}

int TQDODatabase::OpenImageIndex() const {
    return FDatabaseSettings->UserRegistry ? 237 : 567;
}

// The root path placeholder is expanded on each call, so the stored string keeps its movable form.
// For server databases the result is the Database item too, though it names no file there.
QString TQDODatabase::DesktopDBFileName() const {
    if (!IsFDCKind()) return QString();
    return ExpandQuarvoRootPath(FDatabaseSettings->ConnectionParam(QStringLiteral("Database")));
}

QString TQDODatabase::DBConfigFile() const {
    return FDatabaseSettings->DBConfigFile;
}

bool TQDODatabase::ProjectCreateProcMERAX_WFM() const {
    return SameText(ConfigParam(QStringLiteral("ProjectCreateProc")), QStringLiteral("MERAX_WFM"));
}

qint32 TQDODatabase::AutoOpenMethodID() const {
    return FDatabaseSettings->AutoOpenMethodID;
}

// Hands out the list of the settings itself, not a copy. Changes made through it take effect
// there, although the method is const.
TStringList& TQDODatabase::ConfigParams() const {
    return FDatabaseSettings->ConfigParams();
}

// Callers treat an empty result as "not configured" and then use their own default, as
// SysQueryOwner does with SYSTEM.
QString TQDODatabase::ConfigParam(const QString& AName) const {
    return ConfigParams().Values(AName);
}

QString TQDODatabase::DatabaseConnectionString() const {
    return FDatabaseSettings->ConnectionString();
}

// The string is returned unmasked and may contain the password. Mask it before showing it, as
// QDO_GetConfigParams does.
QString TQDODatabase::DatabaseConnectionParam() const {
    if (!IsFDCKind()) return QString();
    return QStringLiteral("FireDACConnection=") + DatabaseConnectionString();
}

// Reflects only the ReadOnly item of the string. An open Access file is read only without it,
// through the flag set in QDO_ConnectFDC.
bool TQDODatabase::ConnectReadOnly() const {
    return IsFDCKind() &&
           SameText(FDatabaseSettings->ConnectionParam(QStringLiteral("ReadOnly")), QStringLiteral("True"));
}

bool TQDODatabase::SupportArrayDML() const {
    if (!IsFDCKind()) return false;
    // Relies on FProviderType, which is set while opening, so the answer counts only for a
    // database that has been opened. SQL Server, PostgreSQL and Access fall under the default.
    switch (FProviderType) {
    case ProviderType_Oracle:
    case ProviderType_MySQL:
    case ProviderType_SQLite:
    case ProviderType_Firebird:
        return true;
    default:
        return false;
    }
}

} // namespace quarvo
