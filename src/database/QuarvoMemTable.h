// TQuarvoMemTable: a whole query result held in memory. ReadFullTable runs a statement through the connection,
// fetches every row at once and keeps the result's field list (names and types, no table structure of its own)
// and one QSqlRecord per row. Blob fields hold QByteArray values; persisted objects move in and out of them through
// the binary class stream. The content round-trips through a JSON text of its own (SaveToJSONString /
// LoadFromJSONString); no stored file depends on that form.
//
// The current record is counted from 0 (RecNo); it is -1 while there are no rows. Setting RecNo outside
// 0..RecordCount - 1, and addressing a field index outside the field list, raises EListError. Reading a value
// while there is no current record gives an invalid QVariant.
//
// VariantIsBlank beside it decides whether a field value holds anything.
#pragma once

#include "database/QDO_SQLClause.h"
#include "platform/ClassInfo.h"

#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <vector>

namespace quarvo {

class TQ_Quarvo;
class TQDODatabase;

// Invalid (unassigned), null, or a string equal to the empty string. A number 0 is not blank.
bool VariantIsBlank(const QVariant& AValue);

class TQuarvoMemTable : public TObject {
public:
    TQuarvoMemTable() = default;

    // Runs the statement (its values bound to the markers ":W" + n) forward-only on the open connection, fetches
    // all rows and replaces the content with the result's fields and rows; the first row becomes the current
    // record. A driver error propagates (TQDODatabase::QDO_OpenForwardQuery) and leaves the content as it was.
    void ReadFullTable(const TQDO_SQLClause& AStatement, TQDODatabase& ADatabase);
    // No fields, no rows.
    void Clear();
    // The field list becomes AFields (their values ignored); no rows.
    void SetFields(const QSqlRecord& AFields);
    // Appends an empty row (every value null), which becomes the current record.
    void AppendRecord();

    // The field list: names and types, no values.
    const QSqlRecord& Fields() const { return FFields; }
    int FieldCount() const { return int(FFields.count()); }
    // The index of the field of that name (without regard to case); -1 when there is none.
    int FieldIndex(const QString& AName) const;
    // A field whose values are bytes (QByteArray).
    bool IsBlobField(int AFieldIndex) const;

    int RecordCount() const { return int(FRows.size()); }
    bool IsEmpty() const { return FRows.empty(); }
    int RecNo() const { return FRecNo; }
    void SetRecNo(int Value);
    // The first row becomes current (RecNo 0; -1 without rows).
    void First();
    // The next row becomes current; after the last row Eof is true and RecNo stays on the last row.
    void Next();
    bool Eof() const { return FEof; }

    // The row (a record of the field list with its values).
    const QSqlRecord& Record(int ARecNo) const;
    // The value of a field of the current record.
    QVariant FieldValue(int AFieldIndex) const;
    // Sets the value of a field of the current record; nothing without a current record.
    void SetFieldValue(int AFieldIndex, const QVariant& AValue);

    // When the field of the current record is a blob field, the destination loads itself from its bytes
    // (LoadQuarvoClassFromStream); any other field leaves the destination untouched.
    void RecordValueToQuarvoClass(int AFieldIndex, TQ_Quarvo& ADestination) const;
    // When the field is a blob field, it takes the bytes that the source saves (SaveQuarvoClassToStream); any
    // other field stays as it is.
    void RecordValueFromQuarvoClass(int AFieldIndex, TQ_Quarvo& ASource);

    // {"fields": [{"name": …, "type": the Qt type name}, …], "rows": [[value, …], …]}: numbers as numbers,
    // Booleans as Booleans, blobs in base64, dates yyyy-MM-dd, times and date-times in ISO form with milliseconds,
    // every other value as its text, null as null.
    QString SaveToJSONString() const;
    // Replaces the content with a text that SaveToJSONString wrote; the first row becomes current. A text that is
    // no such JSON raises EConvertError and leaves the content as it was.
    void LoadFromJSONString(const QString& AText);

private:
    void CheckFieldIndex(int AFieldIndex) const;

    QSqlRecord FFields;
    std::vector<QSqlRecord> FRows;
    int FRecNo = -1;
    bool FEof = true;
};

} // namespace quarvo
