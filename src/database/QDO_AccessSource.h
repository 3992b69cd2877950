// TQDOAccessSource: an Access database file (.mdb, .accdb) opened read-only through libmdb, without SQL. It lists the
// user tables, describes their columns and reads their rows; the connection of an "MSAcc" string
// (TQDODatabase::AccessSource) reads its tables through it and refuses every statement. Nothing is ever written:
// libmdb opens the file without write access.
//
// Column classes: text C with its length in characters, memo M, byte, integer, long integer and boolean integers,
// single, double, currency and decimal floats (currency with 4 decimals, the others with the column's decimal places
// where it sets them), date and time date-times, replication ids texts of 38 characters, binary columns texts of
// their bytes in hexadecimal; OLE objects are blobs and give no values.
//
// Values of a row: null for an empty column; qlonglong for integers and booleans (0, 1), double for floats,
// QDateTime (UTC, the stored wall clock) for dates, QString for texts, memos, decimals and the rest.
#pragma once

#include "database/QDO_TableStructureCheck.h"
#include "tables/TQDO_CommandSetRecords.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>
#include <vector>

namespace quarvo {

struct TQDOAccessColumn {
    QString Name;
    TQDO_FieldDataType DataType = TQDO_FieldDataType::qdoft_Other;
    // The length of a text in characters; -1 for the other classes.
    int Size = -1;
    // The decimals of a float column; -1 when the column sets none.
    int Decimals = -1;
};

class TQDOAccessSource {
public:
    // Opens the file read-only. A file that is missing or that libmdb cannot read as an Access database (no Jet
    // header, no readable catalogue) raises EQuarvoError of text 2060 with the driver identifier "MSAcc", category
    // EC_QDO_Error.
    static std::shared_ptr<TQDOAccessSource> Open(const QString& AFileName);
    // The same for the bytes of a file in memory (kept by the source while it lives).
    static std::shared_ptr<TQDOAccessSource> OpenBuffer(const QByteArray& AData);
    ~TQDOAccessSource();
    TQDOAccessSource(const TQDOAccessSource&) = delete;
    TQDOAccessSource& operator=(const TQDOAccessSource&) = delete;

    // The user tables in catalogue order (no system tables "MSys...").
    QStringList TableNames() const;
    // The name of the user table of that name (without regard to case); empty when there is none.
    QString FindTable(const QString& ATableName) const;
    // The columns of the table in their order. A table the file lacks raises text 1879 with its name.
    std::vector<TQDOAccessColumn> Columns(const QString& ATableName) const;
    // Calls ARow with the values of every row of the table (one per column, in column order). A table the file lacks
    // raises as above.
    void ReadRows(const QString& ATableName, const std::function<void(const QVariantList&)>& ARow) const;

private:
    struct TData;
    explicit TQDOAccessSource(std::unique_ptr<TData> AData);
    // The source of an opened handle once its catalogue reads (refused otherwise).
    static std::shared_ptr<TQDOAccessSource> Catalogued(std::unique_ptr<TData> AData);
    std::unique_ptr<TData> FData;
};

// The columns of the table as the columns of a result (positions from 0), for the structure check and the structure
// step of a read. A table the file lacks raises as above.
TQDO_ResultFields QDO_AccessResultFields(const TQDOAccessSource& ASource, const QString& ATableName);

// The refusal of an Access file or of a statement on it: EQuarvoError of text 2060 with "MSAcc", category
// EC_QDO_Error.
[[noreturn]] void QDO_RaiseAccessRefused();

} // namespace quarvo
