#include "database/QDO_SQLiteRows.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlResult>
#include <dlfcn.h>

#include <QDate>
#include <algorithm>

namespace quarvo {

namespace {

// The few SQLite functions and codes that reading a result needs (sqlite3.h), declared here: they are taken from
// the driver's library at run time, not linked.
constexpr int SQLiteError = 1;
constexpr int SQLiteConstraint = 19;
constexpr int SQLiteRow = 100;
constexpr int SQLiteDone = 101;
constexpr int SQLiteInteger = 1;
constexpr int SQLiteFloat = 2;
constexpr int SQLiteBlob = 4;
constexpr int SQLiteNull = 5;
constexpr int SQLiteOK = 0;
// SQLITE_STATIC: the bound text stays as it is until the step is done
void (*const SQLiteStatic)(void*) = nullptr;

struct TSQLiteFunctions {
    const void* DriverVTable = nullptr; // the driver class whose library they were taken from
    bool Found = false;
    int (*Step)(void*) = nullptr;
    int (*Reset)(void*) = nullptr;
    int (*StmtBusy)(void*) = nullptr;
    int (*ColumnCount)(void*) = nullptr;
    int (*ColumnType)(void*, int) = nullptr;
    qint64 (*ColumnInt64)(void*, int) = nullptr;
    int (*ColumnInt)(void*, int) = nullptr;
    double (*ColumnDouble)(void*, int) = nullptr;
    const unsigned char* (*ColumnText)(void*, int) = nullptr;
    const void* (*ColumnText16)(void*, int) = nullptr;
    int (*ColumnBytes16)(void*, int) = nullptr;
    const void* (*ColumnBlob)(void*, int) = nullptr;
    int (*ColumnBytes)(void*, int) = nullptr;
    void* (*DbHandle)(void*) = nullptr;
    const void* (*ErrMsg16)(void*) = nullptr;
    // where the library keeps the origins of result columns
    bool HasColumnOrigins = false;
    const char* (*ColumnDeclType)(void*, int) = nullptr;
    const char* (*ColumnDatabaseName)(void*, int) = nullptr;
    const char* (*ColumnOriginName)(void*, int) = nullptr;
    // where the library binds parameters
    bool HasBinds = false;
    int (*BindParameterCount)(void*) = nullptr;
    int (*BindParameterIndex)(void*, const char*) = nullptr;
    int (*BindNull)(void*, int) = nullptr;
    int (*BindInt)(void*, int, int) = nullptr;
    int (*BindInt64)(void*, int, qint64) = nullptr;
    int (*BindDouble)(void*, int, double) = nullptr;
    int (*BindText16)(void*, int, const void*, int, void (*)(void*)) = nullptr;
    int (*ClearBindings)(void*) = nullptr;
};

bool IsAscii(const unsigned char* Bytes, int Count) {
    unsigned char any = 0;
    for (int i = 0; i < Count; ++i) any |= Bytes[i];
    return any < 0x80;
}

template <class F> bool Resolve(void* Library, const char* Name, F& Function) {
    Function = reinterpret_cast<F>(dlsym(Library, Name));
    return Function != nullptr;
}

// The functions of the SQLite library that the driver's plugin uses: the plugin's file is found from the driver's
// class, and a look-up in it searches the plugin and then the libraries it depends on, as the plugin's own calls do.
// Qt keeps a loaded SQL driver plugin to the end of the process, so the functions are kept per driver class.
const TSQLiteFunctions* DriverFunctions(const QSqlDriver& ADriver) {
    thread_local TSQLiteFunctions functions;
    const void* vtable = *reinterpret_cast<const void* const*>(&ADriver);
    if (functions.DriverVTable == vtable) return functions.Found ? &functions : nullptr;
    functions = TSQLiteFunctions();
    functions.DriverVTable = vtable;
    Dl_info info{};
    if (!dladdr(vtable, &info) || !info.dli_fname) return nullptr;
    void* library = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    if (!library) return nullptr;
    TSQLiteFunctions& f = functions;
    f.Found = Resolve(library, "sqlite3_step", f.Step) && Resolve(library, "sqlite3_reset", f.Reset) &&
              Resolve(library, "sqlite3_stmt_busy", f.StmtBusy) &&
              Resolve(library, "sqlite3_column_count", f.ColumnCount) &&
              Resolve(library, "sqlite3_column_type", f.ColumnType) &&
              Resolve(library, "sqlite3_column_int64", f.ColumnInt64) &&
              Resolve(library, "sqlite3_column_int", f.ColumnInt) &&
              Resolve(library, "sqlite3_column_double", f.ColumnDouble) &&
              Resolve(library, "sqlite3_column_text", f.ColumnText) &&
              Resolve(library, "sqlite3_column_text16", f.ColumnText16) &&
              Resolve(library, "sqlite3_column_bytes16", f.ColumnBytes16) &&
              Resolve(library, "sqlite3_column_blob", f.ColumnBlob) &&
              Resolve(library, "sqlite3_column_bytes", f.ColumnBytes) &&
              Resolve(library, "sqlite3_db_handle", f.DbHandle) && Resolve(library, "sqlite3_errmsg16", f.ErrMsg16);
    f.HasColumnOrigins = Resolve(library, "sqlite3_column_decltype", f.ColumnDeclType) &&
                         Resolve(library, "sqlite3_column_database_name", f.ColumnDatabaseName) &&
                         Resolve(library, "sqlite3_column_origin_name", f.ColumnOriginName);
    f.HasBinds = Resolve(library, "sqlite3_bind_parameter_count", f.BindParameterCount) &&
                 Resolve(library, "sqlite3_bind_parameter_index", f.BindParameterIndex) &&
                 Resolve(library, "sqlite3_bind_null", f.BindNull) && Resolve(library, "sqlite3_bind_int", f.BindInt) &&
                 Resolve(library, "sqlite3_bind_int64", f.BindInt64) &&
                 Resolve(library, "sqlite3_bind_double", f.BindDouble) &&
                 Resolve(library, "sqlite3_bind_text16", f.BindText16) &&
                 Resolve(library, "sqlite3_clear_bindings", f.ClearBindings);
    dlclose(library); // the plugin stays loaded: the driver holds it
    return f.Found ? &f : nullptr;
}

// The statement of a prepared query of the QSQLITE driver with its SQLite functions; none for any other query.
void* PreparedStatementOf(const QSqlQuery& AQuery, const TSQLiteFunctions*& AFunctions) {
    const QSqlDriver* driver = AQuery.driver();
    const QSqlResult* result = AQuery.result();
    if (!driver || !result || driver->dbmsType() != QSqlDriver::SQLite) return nullptr;
    const QVariant handle = result->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3_stmt*") != 0) return nullptr;
    AFunctions = DriverFunctions(*driver);
    return AFunctions ? *static_cast<void* const*>(handle.constData()) : nullptr;
}

// The statement of an executed query of the QSQLITE driver with its SQLite functions; none for any other query.
void* StatementOf(const QSqlQuery& AQuery, const TSQLiteFunctions*& AFunctions) {
    return AQuery.isActive() ? PreparedStatementOf(AQuery, AFunctions) : nullptr;
}

} // namespace

std::optional<QString> QDO_SQLiteColumnDeclaredType(const QSqlQuery& AQuery, int AColumn, const QString& AName,
                                                    const QString& ASchema) {
    const TSQLiteFunctions* f = nullptr;
    void* statement = StatementOf(AQuery, f);
    if (!statement || !f->HasColumnOrigins || AColumn < 0 || AColumn >= f->ColumnCount(statement)) return std::nullopt;
    const char* database = f->ColumnDatabaseName(statement, AColumn);
    const char* origin = f->ColumnOriginName(statement, AColumn);
    if (!database || !origin) return std::nullopt;
    const QString schema = ASchema.isEmpty() ? QStringLiteral("main") : ASchema;
    if (QString::fromUtf8(database).compare(schema, Qt::CaseInsensitive) != 0 ||
        QString::fromUtf8(origin).compare(AName, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const char* declared = f->ColumnDeclType(statement, AColumn);
    return declared ? QString::fromUtf8(declared) : QString();
}

bool TQDO_SQLiteRows::Open(QSqlQuery& AQuery) {
    FStatement = nullptr;
    if (!AQuery.isSelect() || AQuery.at() != QSql::BeforeFirstRow) return false;
    const TSQLiteFunctions* f = nullptr;
    void* statement = StatementOf(AQuery, f);
    // The driver reads the first row when it executes: the statement stands on it. Without a row (or with a driver
    // that works otherwise) the query is read through QSqlQuery.
    if (!statement || !f->StmtBusy(statement)) return false;
    FFunctions = f;
    FStatement = statement;
    FColumnCount = f->ColumnCount(statement);
    FPrecisionPolicy = int(AQuery.numericalPrecisionPolicy());
    FFirstPending = true;
    FAtEnd = false;
    FError = QSqlError();
    return true;
}

bool TQDO_SQLiteRows::Next() {
    if (!FStatement || FAtEnd) return false;
    if (FFirstPending) {
        FFirstPending = false;
        return true;
    }
    const auto& f = *static_cast<const TSQLiteFunctions*>(FFunctions);
    int code = f.Step(FStatement);
    if (code == SQLiteRow) return true;
    FAtEnd = true;
    if (code == SQLiteDone) {
        f.Reset(FStatement);
        return false;
    }
    // as the driver reports a failed fetch: the specific code of a generic error comes from the reset
    if (code == SQLiteError || code == SQLiteConstraint)
        code = f.Reset(FStatement);
    else
        f.Reset(FStatement);
    FError = QSqlError(QCoreApplication::translate("QSQLiteResult", "Unable to fetch row"),
                       QString(reinterpret_cast<const QChar*>(f.ErrMsg16(f.DbHandle(FStatement)))),
                       QSqlError::ConnectionError, QString::number(code));
    return false;
}

QVariant TQDO_SQLiteRows::Value(int AIndex) const {
    if (!FStatement || AIndex < 0 || AIndex >= FColumnCount) return QVariant();
    const auto& f = *static_cast<const TSQLiteFunctions*>(FFunctions);
    switch (f.ColumnType(FStatement, AIndex)) {
    case SQLiteBlob: {
        const char* data = static_cast<const char*>(f.ColumnBlob(FStatement, AIndex));
        return QByteArray(data, f.ColumnBytes(FStatement, AIndex));
    }
    case SQLiteInteger:
        return QVariant(qint64(f.ColumnInt64(FStatement, AIndex)));
    case SQLiteFloat:
        switch (FPrecisionPolicy) {
        case QSql::LowPrecisionInt32:
            return QVariant(f.ColumnInt(FStatement, AIndex));
        case QSql::LowPrecisionInt64:
            return QVariant(qint64(f.ColumnInt64(FStatement, AIndex)));
        default:
            return QVariant(f.ColumnDouble(FStatement, AIndex));
        }
    case SQLiteNull:
        return QVariant(QMetaType::fromType<QString>());
    default: {
        // The driver takes every text as UTF-16, which SQLite converts into a buffer of its own. A text of ASCII
        // characters only is the same in every form: it is taken from the stored UTF-8 bytes at once.
        const unsigned char* bytes = f.ColumnText(FStatement, AIndex);
        const int count = f.ColumnBytes(FStatement, AIndex);
        if (bytes && IsAscii(bytes, count)) return QString::fromLatin1(reinterpret_cast<const char*>(bytes), count);
        const auto* text = static_cast<const QChar*>(f.ColumnText16(FStatement, AIndex));
        return QString(text, f.ColumnBytes16(FStatement, AIndex) / qsizetype(sizeof(QChar)));
    }
    }
}

bool TQDO_SQLiteStatement::Open(QSqlQuery& AQuery, const QStringList& AMarkers) {
    FStatement = nullptr;
    if (AQuery.isSelect()) return false;
    const TSQLiteFunctions* f = nullptr;
    void* statement = PreparedStatementOf(AQuery, f);
    // a statement with result columns (a RETURNING clause) is left to the driver
    if (!statement || !f->HasBinds || f->ColumnCount(statement) != 0 ||
        f->BindParameterCount(statement) != AMarkers.size())
        return false;
    std::vector<int> indexes;
    indexes.reserve(AMarkers.size());
    for (const QString& marker : AMarkers) {
        const int index = f->BindParameterIndex(statement, marker.toUtf8().constData());
        if (index <= 0 || std::find(indexes.begin(), indexes.end(), index) != indexes.end()) return false;
        indexes.push_back(index);
    }
    FFunctions = f;
    FStatement = statement;
    FIndexes = std::move(indexes);
    return true;
}

bool TQDO_SQLiteStatement::Binds(const QVariant& AValue) {
    switch (AValue.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::QString:
    case QMetaType::Int:
    case QMetaType::Bool:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::QDate:
        return true;
    default:
        return false;
    }
}

bool TQDO_SQLiteStatement::Run(const QVariant* const* AValues) {
    if (!FStatement) return false;
    const auto& f = *static_cast<const TSQLiteFunctions*>(FFunctions);
    // as the driver binds: a null of any type as NULL, numbers as numbers, a date as its ISO text, a text as UTF-16
    std::vector<QString> dateTexts;
    dateTexts.reserve(FIndexes.size()); // the texts stay where they are until the step
    const auto bind = [&](int AIndex, const QVariant& AValue) {
        if (AValue.isNull()) return f.BindNull(FStatement, AIndex);
        switch (AValue.typeId()) {
        case QMetaType::QString: {
            const auto* text = static_cast<const QString*>(AValue.constData());
            if (text->isNull()) return f.BindNull(FStatement, AIndex);
            return f.BindText16(FStatement, AIndex, text->unicode(), int(text->size() * sizeof(QChar)), SQLiteStatic);
        }
        case QMetaType::Int:
        case QMetaType::Bool:
            return f.BindInt(FStatement, AIndex, AValue.toInt());
        case QMetaType::UInt:
        case QMetaType::LongLong:
            return f.BindInt64(FStatement, AIndex, AValue.toLongLong());
        case QMetaType::Double:
            return f.BindDouble(FStatement, AIndex, AValue.toDouble());
        case QMetaType::QDate: {
            const auto* date = static_cast<const QDate*>(AValue.constData());
            if (date->isNull()) return f.BindNull(FStatement, AIndex);
            const QString& text = dateTexts.emplace_back(AValue.toString());
            return f.BindText16(FStatement, AIndex, text.unicode(), int(text.size() * sizeof(QChar)), SQLiteStatic);
        }
        default:
            return SQLiteError;
        }
    };
    // the texts are bound where they stand: the bindings go with the step, before the texts do
    const auto done = [&](bool AResult) {
        f.Reset(FStatement);
        f.ClearBindings(FStatement);
        return AResult;
    };
    bool bound = f.Reset(FStatement) == SQLiteOK;
    for (size_t i = 0; bound && i < FIndexes.size(); ++i) bound = bind(FIndexes[i], *AValues[i]) == SQLiteOK;
    if (!bound) return done(false);
    return done(f.Step(FStatement) == SQLiteDone);
}

} // namespace quarvo
