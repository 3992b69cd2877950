// The rows of an executed SQLite query, read straight from the driver's statement (QSqlResult::handle()) instead of
// through QSqlQuery::next() and value(): the driver's row cache copies every value of every row once more. Each value
// is the QVariant that the driver itself would give (the same types and texts); errors are the driver's errors.
//
// Used only where it is safe: the query is an active SELECT of the QSQLITE driver, and the driver has already read
// the first row (as it does when it executes) and is positioned on it. The SQLite functions are taken from the
// driver's own SQLite library, so that the statement is never handed to another copy of SQLite. In every other case
// Open() is false and the caller reads through QSqlQuery.
#pragma once

#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

class QSqlQuery;

namespace quarvo {

// The declared type of column AColumn (named AName in the result) of an executed SQLite query, empty where the table
// declares none, where the column is the column AName of a table in the schema ASchema ("main" when empty): what
// the table's information gives for it, without another statement. None where that is not so or not known.
std::optional<QString> QDO_SQLiteColumnDeclaredType(const QSqlQuery& AQuery, int AColumn, const QString& AName,
                                                    const QString& ASchema);

class TQDO_SQLiteRows {
public:
    // True when the rows are read here: the first Next() then gives the first row.
    bool Open(QSqlQuery& AQuery);
    // The next row; false after the last one or on an error (Error() is then valid).
    bool Next();
    // Column AIndex of the current row (0 <= AIndex < the column count).
    QVariant Value(int AIndex) const;
    const QSqlError& Error() const { return FError; }

private:
    void* FStatement = nullptr;
    const void* FFunctions = nullptr; // the driver's SQLite functions
    int FColumnCount = 0;
    int FPrecisionPolicy = 0;
    bool FFirstPending = false;
    bool FAtEnd = false;
    QSqlError FError;
};

// A prepared SQLite statement that returns no rows (INSERT, UPDATE, DELETE) run row by row straight on the driver's
// statement instead of through QSqlQuery::execBatch, which binds every value of every row through the query's lists
// once more. Each value is bound as the driver binds it (the same SQLite types and texts). Used only where every
// placeholder of the statement is named and every value is of a type bound here; in every other case Open() is
// false and the caller runs the rows through QSqlQuery. A row that fails is reset and has written nothing: the
// caller runs it again through QSqlQuery, which reports the driver's own error.
class TQDO_SQLiteStatement {
public:
    // True when the rows are run here: AQuery is prepared by the QSQLITE driver and its placeholders are exactly
    // the markers AMarkers (":P3", ":W0", ...), each once.
    bool Open(QSqlQuery& AQuery, const QStringList& AMarkers);
    // The value is of a type bound here.
    static bool Binds(const QVariant& AValue);
    // Runs the statement once with AValues[i] bound to marker i of Open; false when binding or the step failed.
    bool Run(const QVariant* const* AValues);

private:
    void* FStatement = nullptr;
    const void* FFunctions = nullptr; // the driver's SQLite functions
    std::vector<int> FIndexes;        // the statement's parameter number of each marker
};

} // namespace quarvo
