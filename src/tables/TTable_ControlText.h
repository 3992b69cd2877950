// The control texts of one field's stored values, as TQClass_Table::Edit_ContentToDisplayControl and
// Edit_ContentToEditControl give them, with what decides the text read once instead of for every value: the field's
// type letter, its validation type and decimals, its exponent and full-decimal settings, whether it has a dictionary
// input, the conversion to its display unit (the user's edit unit), the table's AllwaysShowContentDecimals and
// FormatSettings' decimal separator. For runs over many records: exports, columns read whole.
//
// It keeps pointers into the table's structure and what the unit system and FormatSettings said when it was made, so
// it serves while those stay as they are; after a change it is made again. A field index without definition gives
// the stored texts, as the table does. Making one raises as the table's operations do for a table without structure.
#pragma once

#include <QChar>
#include <QString>

#include <memory>

namespace quarvo {

class TAffineConstant;
class TQClass_FieldDef;
class TQClass_Record;
class TQClass_Table;

class TTable_ControlText {
public:
    // The display texts (ADisplayText) or the edit texts of the field.
    TTable_ControlText(const TQClass_Table& ATable, int AFieldIndex, bool ADisplayText);
    ~TTable_ControlText();
    TTable_ControlText(TTable_ControlText&&) noexcept;
    TTable_ControlText& operator=(TTable_ControlText&&) noexcept;

    // The record's text; an empty text for no record.
    QString Text(const TQClass_Record* ARecord) const;
    // The text of a record that stores AStored in the field. A joined field (ShowsRecord) shows other fields of its
    // record too; for it this gives AStored.
    QString StoredToText(const QString& AStored) const;
    // The most characters PutText writes.
    static constexpr qsizetype MaxPutLength = 40;
    // StoredToText(AStored) written at AOut, which has room for MaxPutLength characters, for the numbers of a
    // field whose texts are plain conversions of its stored numbers (PutsNumbers); its length, or -1 where the text
    // takes another way (a stored text that is no plain number, a value beyond the direct digits): then
    // StoredToText gives it.
    qsizetype PutText(const QString& AStored, char16_t* AOut) const;
    bool PutsNumbers() const;
    // Whether each text is the stored text as it is.
    bool ShowsStored() const { return FKind == ck_Stored; }
    // Whether the text is made of other fields of the record too (a field of joined memo input).
    bool ShowsRecord() const { return FKind == ck_Joined; }

private:
    enum TKind : quint8 { ck_Stored, ck_Joined, ck_Date, ck_Number, ck_TimeStamp, ck_Dictionary };
    // What a number that reads becomes before the decimal separator is put in.
    enum TNumber : quint8 { cn_AsRead, cn_Exponent, cn_Fixed, cn_Integer };

    QString NumberText(QString AText) const;

    int FField = -1;
    TKind FKind = ck_Stored;
    TNumber FNumber = cn_AsRead;
    const TQClass_FieldDef* FFieldDef = nullptr;
    QString FFieldName;         // of a joined field
    bool FDictionary = false;   // the dictionary's text comes first
    bool FFullDecimals = false; // an edit text that keeps the decimals beyond FDecimals
    int FDecimals = 0;
    QChar FDecimalSeparator;
    // The conversion from the stored unit to the display unit, when there is one; no-value markers stay unless
    // negative values are allowed.
    std::unique_ptr<TAffineConstant> FUnitFactor;
    bool FKeepNoValueMarkers = false;
};

} // namespace quarvo
