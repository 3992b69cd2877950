#include "database/QDO_AccessSource.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <QTimeZone>

#include <mdbtools.h>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace quarvo {

namespace {

// Days from 30 December 1899 that a date column may hold (the years 100 to 9999).
constexpr double FirstAccessDay = -657434.0;
constexpr double LastAccessDay = 2958466.0;

// The little-endian value of N bytes at AOffset of the current page; false when they lie outside it.
template <typename T>
bool PageValue(const MdbHandle* AHandle, int AOffset, int ALength, T& AValue) {
    if (AOffset < 0 || ALength < int(sizeof(T)) || AOffset + int(sizeof(T)) > int(AHandle->fmt->pg_size)) return false;
    std::memcpy(&AValue, AHandle->pg_buf + AOffset, sizeof(T));
    return true;
}

// A text that libmdb formed (UTF-8), freed here.
QString TakeText(char* AText) {
    if (!AText) return QString();
    const QString text = QString::fromUtf8(AText);
    g_free(AText);
    return text;
}

// Access keeps a date as days from 30 December 1899, the fraction the time of day (also before 1899: -1.25 is
// 29 December 1899, 06:00).
QVariant DateValue(double ADays) {
    if (!std::isfinite(ADays) || ADays < FirstAccessDay || ADays >= LastAccessDay) return QVariant();
    double whole = std::trunc(ADays);
    qint64 seconds = qRound64(std::fabs(ADays - whole) * 86400.0);
    if (seconds >= 86400) {
        seconds -= 86400;
        whole += ADays < 0 ? -1 : 1;
    }
    const QDate date = QDate(1899, 12, 30).addDays(qint64(whole));
    return QDateTime(date, QTime(0, 0).addSecs(int(seconds)), QTimeZone::utc());
}

QString HexText(const unsigned char* ABytes, int ALength) {
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(ABytes), ALength).toHex().toUpper());
}

bool IsJet3(const MdbHandle* AHandle) {
    return AHandle->f->jet_version == MDB_VER_JET3;
}

int DecimalPlaces(const MdbColumn* AColumn) {
    const char* places = mdb_col_get_prop(AColumn, "DecimalPlaces");
    if (!places) return -1;
    bool ok = false;
    const int value = QByteArray(places).trimmed().toInt(&ok);
    return ok && value >= 0 && value <= 15 ? value : -1;
}

TQDOAccessColumn ColumnOf(const MdbHandle* AHandle, const MdbColumn* AColumn) {
    TQDOAccessColumn column;
    column.Name = QString::fromUtf8(AColumn->name);
    switch (AColumn->col_type) {
    case MDB_BOOL:
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
        column.DataType = TQDO_FieldDataType::qdoft_Integer;
        break;
    case MDB_MONEY:
        column.DataType = TQDO_FieldDataType::qdoft_Float;
        column.Decimals = DecimalPlaces(AColumn);
        if (column.Decimals < 0) column.Decimals = 4;
        break;
    case MDB_FLOAT:
    case MDB_DOUBLE:
        column.DataType = TQDO_FieldDataType::qdoft_Float;
        column.Decimals = DecimalPlaces(AColumn);
        break;
    case MDB_NUMERIC:
        column.DataType = TQDO_FieldDataType::qdoft_Float;
        column.Decimals = qBound(0, AColumn->col_scale, 28);
        break;
    case MDB_DATETIME:
        column.DataType = TQDO_FieldDataType::qdoft_DateTime;
        break;
    case MDB_MEMO:
        column.DataType = TQDO_FieldDataType::qdoft_Memo;
        break;
    case MDB_OLE:
    case MDB_COMPLEX:
        column.DataType = TQDO_FieldDataType::qdoft_Blob;
        break;
    case MDB_REPID:
        column.DataType = TQDO_FieldDataType::qdoft_Text;
        column.Size = 38;
        break;
    case MDB_BINARY:
        column.DataType = TQDO_FieldDataType::qdoft_Text;
        column.Size = qBound(1, AColumn->col_size * 2, 255);
        break;
    default: {
        column.DataType = TQDO_FieldDataType::qdoft_Text;
        const int size = IsJet3(AHandle) ? AColumn->col_size : AColumn->col_size / 2;
        column.Size = qBound(1, size, 255);
        break;
    }
    }
    return column;
}

// The text of a memo (or OLE) column: libmdb forms it into a buffer of its bind size, which would cut a long memo
// (16 KiB by default), so the size is made to fit the memo's UTF-8 text first. A length that the file cannot hold
// marks a damaged value: it gives nothing, and nothing of that size is allocated.
QVariant MemoValue(MdbHandle* AHandle, const MdbColumn* AColumn, int AStart, int ALength, qint64 AFileSize) {
    if (AStart < 0 || ALength < MDB_MEMO_OVERHEAD || AStart + ALength > int(AHandle->fmt->pg_size)) return QVariant();
    quint32 header = 0;
    std::memcpy(&header, AHandle->pg_buf + AStart, sizeof(header));
    const qint64 memoLength = qint64(header & 0x3FFFFFFF);
    if (memoLength > AFileSize) return QVariant();
    // a compressed character takes one byte and three in UTF-8
    mdb_set_bind_size(AHandle, size_t(qMax<qint64>(MDB_BIND_SIZE, memoLength * 3 + 16)));
    const QString text = TakeText(mdb_col_to_string(AHandle, AHandle->pg_buf, AStart, AColumn->col_type, ALength));
    mdb_set_bind_size(AHandle, MDB_BIND_SIZE);
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// The value of a column of the row that mdb_fetch_row just read.
QVariant ColumnValue(MdbHandle* AHandle, const MdbColumn* AColumn, qint64 AFileSize) {
    // A boolean lies in the row's null mask, where a set bit is true; libmdb keeps the "null" flag of that bit as
    // its length.
    if (AColumn->col_type == MDB_BOOL) return qlonglong(AColumn->cur_value_len ? 0 : 1);
    const int start = AColumn->cur_value_start;
    const int length = AColumn->cur_value_len;
    if (length <= 0) return QVariant();
    switch (AColumn->col_type) {
    case MDB_BYTE: {
        quint8 v = 0;
        return PageValue(AHandle, start, length, v) ? QVariant(qlonglong(v)) : QVariant();
    }
    case MDB_INT: {
        qint16 v = 0;
        return PageValue(AHandle, start, length, v) ? QVariant(qlonglong(v)) : QVariant();
    }
    case MDB_LONGINT: {
        qint32 v = 0;
        return PageValue(AHandle, start, length, v) ? QVariant(qlonglong(v)) : QVariant();
    }
    case MDB_MONEY: {
        qint64 v = 0;
        return PageValue(AHandle, start, length, v) ? QVariant(double(v) / 10000.0) : QVariant();
    }
    case MDB_FLOAT: {
        float v = 0;
        return PageValue(AHandle, start, length, v) && std::isfinite(v) ? QVariant(double(v)) : QVariant();
    }
    case MDB_DOUBLE: {
        double v = 0;
        return PageValue(AHandle, start, length, v) && std::isfinite(v) ? QVariant(v) : QVariant();
    }
    case MDB_DATETIME: {
        double v = 0;
        return PageValue(AHandle, start, length, v) ? DateValue(v) : QVariant();
    }
    case MDB_NUMERIC: {
        // 17 bytes: the sign and four 32-bit words of the digits
        if (start < 0 || start + 17 > int(AHandle->fmt->pg_size) || length < 17) return QVariant();
        bool ok = false;
        const double v =
            TakeText(mdb_numeric_to_string(AHandle, start, AColumn->col_scale, AColumn->col_prec)).toDouble(&ok);
        return ok && std::isfinite(v) ? QVariant(v) : QVariant();
    }
    case MDB_BINARY:
        if (start < 0 || start + length > int(AHandle->fmt->pg_size)) return QVariant();
        return HexText(AHandle->pg_buf + start, length);
    case MDB_OLE:
    case MDB_COMPLEX:
        return QVariant();
    case MDB_MEMO:
        return MemoValue(AHandle, AColumn, start, length, AFileSize);
    default: {
        if (start < 0 || start + length > int(AHandle->fmt->pg_size)) return QVariant();
        const QString text = TakeText(mdb_col_to_string(AHandle, AHandle->pg_buf, start, AColumn->col_type, length));
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    }
}

[[noreturn]] void RaiseMissingTable(const QString& ATableName) {
    throw EQuarvoError::Create(1879, GetText(1879) + QStringLiteral("\r\n") + ATableName,
                               TQuarvoErrorCategorie::EC_QDO_Error);
}

} // namespace

void QDO_RaiseAccessRefused() {
    throw EQuarvoError::CreateResFmt(2060, {QStringLiteral("MSAcc")}, TQuarvoErrorCategorie::EC_QDO_Error);
}

struct TQDOAccessSource::TData {
    MdbHandle* Handle = nullptr;
    // The file's bytes of a source opened in memory: libmdb reads them where they lie.
    QByteArray Buffer;
    qint64 FileSize = 0;
    // The user tables of the catalogue (entries that the handle owns).
    std::vector<MdbCatalogEntry*> Tables;

    ~TData() {
        if (Handle) mdb_close(Handle);
    }

    MdbCatalogEntry* Entry(const QString& ATableName) const {
        for (MdbCatalogEntry* entry : Tables)
            if (QString::fromUtf8(entry->object_name).compare(ATableName, Qt::CaseInsensitive) == 0) return entry;
        return nullptr;
    }
};

namespace {

// The table definition with its columns; freed with the guard.
struct TTableGuard {
    MdbTableDef* Table = nullptr;
    ~TTableGuard() {
        if (Table) mdb_free_tabledef(Table);
    }
};

MdbTableDef* ReadTable(MdbCatalogEntry* AEntry, TTableGuard& AGuard, const QString& ATableName) {
    AGuard.Table = AEntry ? mdb_read_table(AEntry) : nullptr;
    if (!AGuard.Table) RaiseMissingTable(ATableName);
    // libmdb reads the type byte of the usage map and, for type 0, its first page without looking at its size: a
    // map too short for them is damage, refused before a row is fetched.
    if (!AGuard.Table->usage_map || AGuard.Table->map_sz < 5) QDO_RaiseAccessRefused();
    if (!mdb_read_columns(AGuard.Table)) QDO_RaiseAccessRefused();
    return AGuard.Table;
}

} // namespace

TQDOAccessSource::TQDOAccessSource(std::unique_ptr<TData> AData) : FData(std::move(AData)) {}

TQDOAccessSource::~TQDOAccessSource() = default;

std::shared_ptr<TQDOAccessSource> TQDOAccessSource::Catalogued(std::unique_ptr<TData> AData) {
    if (!AData->Handle) QDO_RaiseAccessRefused();
    {
        // The catalogue is the table on page 2: its usage map is checked as in ReadTable before libmdb reads its rows.
        MdbCatalogEntry catalogue;
        std::memset(&catalogue, 0, sizeof(catalogue));
        catalogue.mdb = AData->Handle;
        catalogue.object_type = MDB_TABLE;
        catalogue.table_pg = 2;
        std::snprintf(catalogue.object_name, sizeof(catalogue.object_name), "%s", "MSysObjects");
        TTableGuard guard;
        guard.Table = mdb_read_table(&catalogue);
        if (!guard.Table || !guard.Table->usage_map || guard.Table->map_sz < 5) QDO_RaiseAccessRefused();
    }
    if (!mdb_read_catalog(AData->Handle, MDB_TABLE)) QDO_RaiseAccessRefused();
    for (unsigned int i = 0; i < AData->Handle->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(AData->Handle->catalog, i));
        if (entry->object_type == MDB_TABLE && mdb_is_user_table(entry) &&
            !QString::fromUtf8(entry->object_name).startsWith(QLatin1String("MSys"), Qt::CaseInsensitive))
            AData->Tables.push_back(entry);
    }
    return std::shared_ptr<TQDOAccessSource>(new TQDOAccessSource(std::move(AData)));
}

std::shared_ptr<TQDOAccessSource> TQDOAccessSource::Open(const QString& AFileName) {
    if (!QFileInfo(AFileName).isFile()) QDO_RaiseAccessRefused();
    auto data = std::make_unique<TData>();
    data->FileSize = QFileInfo(AFileName).size();
    data->Handle = mdb_open(QFile::encodeName(AFileName).constData(), MDB_NOFLAGS);
    return Catalogued(std::move(data));
}

std::shared_ptr<TQDOAccessSource> TQDOAccessSource::OpenBuffer(const QByteArray& AData) {
    auto data = std::make_unique<TData>();
    data->Buffer = AData;
    data->FileSize = AData.size();
    if (data->Buffer.isEmpty()) QDO_RaiseAccessRefused();
    data->Handle = mdb_open_buffer(data->Buffer.data(), size_t(data->Buffer.size()), MDB_NOFLAGS);
    return Catalogued(std::move(data));
}

QStringList TQDOAccessSource::TableNames() const {
    QStringList names;
    for (const MdbCatalogEntry* entry : FData->Tables) names << QString::fromUtf8(entry->object_name);
    return names;
}

QString TQDOAccessSource::FindTable(const QString& ATableName) const {
    const MdbCatalogEntry* entry = FData->Entry(ATableName);
    return entry ? QString::fromUtf8(entry->object_name) : QString();
}

std::vector<TQDOAccessColumn> TQDOAccessSource::Columns(const QString& ATableName) const {
    TTableGuard guard;
    const MdbTableDef* table = ReadTable(FData->Entry(ATableName), guard, ATableName);
    std::vector<TQDOAccessColumn> columns;
    for (unsigned int i = 0; i < table->num_cols; ++i)
        columns.push_back(ColumnOf(FData->Handle, static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i))));
    return columns;
}

void TQDOAccessSource::ReadRows(const QString& ATableName, const std::function<void(const QVariantList&)>& ARow) const {
    TTableGuard guard;
    MdbTableDef* table = ReadTable(FData->Entry(ATableName), guard, ATableName);
    mdb_rewind_table(table);
    QVariantList values;
    while (mdb_fetch_row(table)) {
        values.clear();
        for (unsigned int i = 0; i < table->num_cols; ++i)
            values << ColumnValue(FData->Handle, static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i)),
                                  FData->FileSize);
        ARow(values);
    }
}

TQDO_ResultFields QDO_AccessResultFields(const TQDOAccessSource& ASource, const QString& ATableName) {
    TQDO_ResultFields fields;
    for (const TQDOAccessColumn& column : ASource.Columns(ATableName)) {
        TQDO_ResultField field;
        field.Name = column.Name;
        field.DataType = column.DataType;
        field.Size = column.Size;
        field.Position = int(fields.size());
        fields << field;
    }
    return fields;
}

} // namespace quarvo
