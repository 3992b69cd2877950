/*
 * Holds a row set whose rows are copies of one template record, the field list, filled with
 * values. Both loaders, from a query and from JSON text, build fields and rows in local variables
 * and move them into the members only after the last step that can raise, which is what keeps the
 * old content intact on failure. The position (record number and end flag) must always agree with
 * the rows, so code that replaces them finishes with First. The two JSON helpers mirror each other
 * and are driven by the field's declared type, which travels in the text by name.
 */
#include "database/QuarvoMemTable.h"

#include "core/TQ_Quarvo.h"
#include "core/TQuarvoStream.h"
#include "database/TQDODatabase.h"
#include "platform/Exceptions.h"
#include "platform/Variants.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QTime>

namespace quarvo {

namespace {

const QString FieldsKey = QStringLiteral("fields");
const QString RowsKey = QStringLiteral("rows");
const QString NameKey = QStringLiteral("name");
const QString TypeKey = QStringLiteral("type");

// Character types count as integers, so they are written as numbers and not as letters. Bool is
// absent because both JSON helpers deal with it separately.
bool IsIntegerType(int ATypeId) {
    switch (ATypeId) {
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return true;
    default: return false;
    }
}

// AType is the type of the field, not of the value, so that the reader can choose the matching
// conversion. The null test comes first because the conversions below would turn a null into 0,
// false or empty text.
QJsonValue ValueToJson(const QVariant& AValue, QMetaType AType) {
    if (!AValue.isValid() || AValue.isNull()) return QJsonValue(QJsonValue::Null);
    const int id = AType.id();
    if (id == QMetaType::Bool) return QJsonValue(AValue.toBool());
    if (id == QMetaType::ULongLong || id == QMetaType::ULong) {
        // An unsigned value beyond the signed range keeps its digits as text.
        const quint64 value = AValue.toULongLong();
        // 9223372036854775807 is still written as a number; 9223372036854775808 would turn
        // negative in the cast, so it becomes text, which ValueFromJson converts back.
        if (value > quint64(std::numeric_limits<qint64>::max())) return QJsonValue(QString::number(value));
        return QJsonValue(qint64(value));
    }
    if (IsIntegerType(id)) return QJsonValue(AValue.toLongLong());
    if (id == QMetaType::Double || id == QMetaType::Float) return QJsonValue(AValue.toDouble());
    if (id == QMetaType::QByteArray) return QJsonValue(QString::fromLatin1(AValue.toByteArray().toBase64()));
    if (id == QMetaType::QDate) return QJsonValue(AValue.toDate().toString(Qt::ISODate));
    if (id == QMetaType::QTime) return QJsonValue(AValue.toTime().toString(Qt::ISODateWithMs));
    if (id == QMetaType::QDateTime) return QJsonValue(AValue.toDateTime().toString(Qt::ISODateWithMs));
    return QJsonValue(AValue.toString());
}

[[noreturn]] void RaiseJsonError(const QString& AReason) {
    throw EConvertError(QStringLiteral("Memory table JSON: ") + AReason);
}

// The JSON kind has to suit the field type: a Boolean in an integer field, for example, raises. A
// null keeps its type, as a null variant of AType.
QVariant ValueFromJson(const QJsonValue& AValue, QMetaType AType) {
    if (AValue.isNull()) return QVariant(AType);
    const int id = AType.id();
    QVariant result;
    if (id == QMetaType::Bool && AValue.isBool()) {
        result = AValue.toBool();
    } else if (IsIntegerType(id) && AValue.isDouble()) {
        result = QVariant(AValue.toInteger());
    } else if ((id == QMetaType::Double || id == QMetaType::Float) && AValue.isDouble()) {
        result = AValue.toDouble();
    } else if (AValue.isString()) {
        // Text serves blobs, strings, dates and times, and also every type that ValueToJson wrote
        // through its text form, including large unsigned numbers; those stay text here and are
        // converted at the end.
        const QString text = AValue.toString();
        if (id == QMetaType::QByteArray) {
            // Strict decoding is requested because the default skips illegal characters and would
            // return altered bytes without an error.
            const auto decoded =
                QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded) RaiseJsonError(QStringLiteral("a blob value is no base64 text"));
            return QVariant(*decoded);
        }
        if (id == QMetaType::QString) return QVariant(text);
        if (id == QMetaType::QDate) result = QDate::fromString(text, Qt::ISODate);
        else if (id == QMetaType::QTime) result = QTime::fromString(text, Qt::ISODateWithMs);
        else if (id == QMetaType::QDateTime) result = QDateTime::fromString(text, Qt::ISODateWithMs);
        else result = text;
    } else {
        RaiseJsonError(QStringLiteral("a value does not match its field type ") + QLatin1String(AType.name()));
    }
    // Numbers arrive in a wide type, so a 5 for an int field is a 64-bit integer until this
    // converts it in place. A type that text or number cannot be converted to ends in the error.
    if (result.metaType() != AType && !result.convert(AType))
        RaiseJsonError(QStringLiteral("a value does not match its field type ") + QLatin1String(AType.name()));
    return result;
}

} // namespace

bool VariantIsBlank(const QVariant& AValue) {
    if (!AValue.isValid() || AValue.isNull() || VarIsClear(AValue)) return true;
    // There is no trimming, so a string of one space is not blank.
    return VarIsStr(AValue) && VarAsString(AValue).isEmpty();
}

// ---------------------------------------------------------------------------------------------------- content

void TQuarvoMemTable::ReadFullTable(const TQDO_SQLClause& AStatement, TQDODatabase& ADatabase) {
    QSqlQuery query = ADatabase.QDO_OpenForwardQuery(AStatement);
    // Taken before the first next(), so the record has names and types but no values and can serve
    // as the template for each row.
    QSqlRecord fields = query.record();
    const int count = int(fields.count());
    std::vector<QSqlRecord> rows;
    while (query.next()) {
        // The reference is good only until the next emplace_back, which may move the rows.
        QSqlRecord& row = rows.emplace_back(fields);
        for (int i = 0; i < count; ++i) row.setValue(i, query.value(i));
    }
    // next() returns false both at the end and on a failed fetch. Without this test a partly read
    // result would pass for the full table.
    if (query.lastError().type() != QSqlError::NoError) ADatabase.QDO_RaiseFDCError(query.lastError());
    FFields = std::move(fields);
    FRows = std::move(rows);
    First();
}

void TQuarvoMemTable::Clear() {
    FFields.clear();
    FRows.clear();
    First();
}

void TQuarvoMemTable::SetFields(const QSqlRecord& AFields) {
    FFields = AFields;
    // AppendRecord copies FFields as the new row, so values left here would appear in every
    // appended record.
    FFields.clearValues();
    FRows.clear();
    First();
}

void TQuarvoMemTable::AppendRecord() {
    FRows.push_back(FFields);
    FRecNo = int(FRows.size()) - 1;
    FEof = false;
}

int TQuarvoMemTable::FieldIndex(const QString& AName) const {
    return int(FFields.indexOf(AName));
}

bool TQuarvoMemTable::IsBlobField(int AFieldIndex) const {
    CheckFieldIndex(AFieldIndex);
    return FFields.field(AFieldIndex).metaType().id() == QMetaType::QByteArray;
}

void TQuarvoMemTable::CheckFieldIndex(int AFieldIndex) const {
    if (AFieldIndex < 0 || AFieldIndex >= FieldCount())
        throw EListError(QStringLiteral("Field index out of bounds (%1)").arg(AFieldIndex));
}

// ---------------------------------------------------------------------------------------------------- position

void TQuarvoMemTable::SetRecNo(int Value) {
    if (Value < 0 || Value >= RecordCount())
        throw EListError(QStringLiteral("Record number out of bounds (%1)").arg(Value));
    FRecNo = Value;
    // Choosing a row after the end was reached makes the table readable by an Eof loop again.
    FEof = false;
}

void TQuarvoMemTable::First() {
    FRecNo = FRows.empty() ? -1 : 0;
    FEof = FRows.empty();
}

// With two rows, calls after First give RecNo 1, then RecNo 1 with Eof true; further calls change
// nothing. A loop must therefore test Eof and not RecNo.
void TQuarvoMemTable::Next() {
    if (FEof) return;
    if (FRecNo + 1 < RecordCount()) ++FRecNo;
    else FEof = true;
}

// ---------------------------------------------------------------------------------------------------- values

const QSqlRecord& TQuarvoMemTable::Record(int ARecNo) const {
    // The returned reference is valid until rows are appended or replaced. The current record does
    // not move.
    if (ARecNo < 0 || ARecNo >= RecordCount())
        throw EListError(QStringLiteral("Record number out of bounds (%1)").arg(ARecNo));
    return FRows[size_t(ARecNo)];
}

QVariant TQuarvoMemTable::FieldValue(int AFieldIndex) const {
    // The index is checked before the position, so a wrong index raises even in an empty table.
    CheckFieldIndex(AFieldIndex);
    if (FRecNo < 0) return QVariant();
    return FRows[size_t(FRecNo)].value(AFieldIndex);
}

void TQuarvoMemTable::SetFieldValue(int AFieldIndex, const QVariant& AValue) {
    CheckFieldIndex(AFieldIndex);
    if (FRecNo < 0) return;
    FRows[size_t(FRecNo)].setValue(AFieldIndex, AValue);
}

void TQuarvoMemTable::RecordValueToQuarvoClass(int AFieldIndex, TQ_Quarvo& ADestination) const {
    // The declared field type decides, so a null blob passes too, and the destination then loads
    // from a stream without bytes. A wrong index raises instead of being ignored.
    if (!IsBlobField(AFieldIndex)) return;
    TQuarvoStream stream(FieldValue(AFieldIndex).toByteArray());
    ADestination.LoadQuarvoClassFromStream(stream);
}

void TQuarvoMemTable::RecordValueFromQuarvoClass(int AFieldIndex, TQ_Quarvo& ASource) {
    if (!IsBlobField(AFieldIndex)) return;
    TQuarvoStream stream;
    ASource.SaveQuarvoClassToStream(stream);
    SetFieldValue(AFieldIndex, QVariant(stream.Bytes()));
}

// ---------------------------------------------------------------------------------------------------- JSON

QString TQuarvoMemTable::SaveToJSONString() const {
    QJsonArray fields;
    for (int i = 0; i < FieldCount(); ++i) {
        const QSqlField field = FFields.field(i);
        fields.append(QJsonObject{{NameKey, field.name()}, {TypeKey, QLatin1String(field.metaType().name())}});
    }
    QJsonArray rows;
    for (const QSqlRecord& record : FRows) {
        QJsonArray row;
        // Values are stored by position, in field order. An int field with the rows 5 and null
        // gives "rows":[[5],[null]].
        for (int i = 0; i < FieldCount(); ++i) row.append(ValueToJson(record.value(i), FFields.field(i).metaType()));
        rows.append(row);
    }
    const QJsonObject root{{FieldsKey, fields}, {RowsKey, rows}};
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact));
}

void TQuarvoMemTable::LoadFromJSONString(const QString& AText) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(AText.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) RaiseJsonError(error.errorString());
    const QJsonObject root = document.object();
    // Valid JSON whose root is no object yields an empty object above, so it is caught here
    // together with missing keys.
    if (!root.value(FieldsKey).isArray() || !root.value(RowsKey).isArray())
        RaiseJsonError(QStringLiteral("no fields or rows"));

    QSqlRecord fields;
    for (const QJsonValue& item : root.value(FieldsKey).toArray()) {
        const QJsonObject field = item.toObject();
        const QMetaType type = QMetaType::fromName(field.value(TypeKey).toString().toLatin1());
        if (!type.isValid()) RaiseJsonError(QStringLiteral("unknown field type ") + field.value(TypeKey).toString());
        fields.append(QSqlField(field.value(NameKey).toString(), type));
    }
    const int count = int(fields.count());
    std::vector<QSqlRecord> rows;
    for (const QJsonValue& item : root.value(RowsKey).toArray()) {
        const QJsonArray values = item.toArray();
        // A row that is no array reads as empty, so it fails here as soon as there is a field.
        if (values.size() != count) RaiseJsonError(QStringLiteral("a row does not have one value per field"));
        QSqlRecord& row = rows.emplace_back(fields);
        for (int i = 0; i < count; ++i) row.setValue(i, ValueFromJson(values[i], fields.field(i).metaType()));
    }
    FFields = std::move(fields);
    FRows = std::move(rows);
    First();
}

} // namespace quarvo
