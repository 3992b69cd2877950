/*
 * Turns the text lines of a water-level file into records of an import table. ReadWaterLevelFile
 * checks the extension and loads the lines; ReadWaterLevelLines chooses the layout, sorts and
 * filters the lines and appends a record for each usable one. The rest of a record is filled by
 * ReadLayoutA or ReadLayoutB, which rely on the caller having made sure of four fields. Field
 * positions are looked up once through TWaterLevelFields and passed along.
 */
#include "plugins/customer/WaterLevelFile.h"

#include "platform/Exceptions.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

namespace quarvo {

// The positions hold only for tables of the same structure, so a table with other columns needs
// its own lookup.
TWaterLevelFields TWaterLevelFields::Of(const TQClass_Table& ATable) {
    TWaterLevelFields Fields;
    Fields.FldINVID = ATable.FindFieldIndex(QStringLiteral("INVID"));
    Fields.FldINVTYPE = ATable.FindFieldIndex(QStringLiteral("INVTYPE"));
    Fields.FldSMPID = ATable.FindFieldIndex(QStringLiteral("SMPID"));
    Fields.FldSMPNAME = ATable.FindFieldIndex(QStringLiteral("SMPNAME"));
    Fields.FldSMPDATE = ATable.FindFieldIndex(QStringLiteral("SMPDATE"));
    Fields.FldSMPTIME = ATable.FindFieldIndex(QStringLiteral("SMPTIME"));
    Fields.FldWASSPROK = ATable.FindFieldIndex(QStringLiteral("WASSPROK"));
    Fields.FldWASSPNHN = ATable.FindFieldIndex(QStringLiteral("WASSPNHN"));
    Fields.FldTW = ATable.FindFieldIndex(QStringLiteral("TW"));
    Fields.FldGEPRUEFT = ATable.FindFieldIndex(QStringLiteral("GEPRUEFT"));
    return Fields;
}

namespace {

// The value in the unit of the field: an integer divided by the divisor.
void SetScaled(TQClass_Record& ARecord, int AField, int AValue, double ADivisor) {
    ARecord.SetValueReal(AField, double(AValue) / ADivisor);
}

// Date and time are stored as text without a check. A level of 415 centimetres becomes 4.15.
void ReadLayoutA(const QStringList& AFields, TQClass_Record& ARecord, const TWaterLevelFields& AFld) {
    ARecord.SetValue(AFld.FldSMPDATE, AFields[1]);
    ARecord.SetValue(AFld.FldSMPTIME, AFields[2]);
    // A level that is no integer is a damaged file: the reading ends with the conversion error.
    SetScaled(ARecord, AFld.FldWASSPROK, StrToInt(AFields[3]), 100);
    // A line of four fields has no level above sea level: it stays empty (computed later where possible).
    if (AFields.size() > 4) SetScaled(ARecord, AFld.FldWASSPNHN, StrToInt(AFields[4]), 100);
}

// The separators are put in by position: "05032024" becomes "05.03.2024" and "0730" becomes
// "07:30".
void ReadLayoutB(const QStringList& AFields, TQClass_Record& ARecord, const TWaterLevelFields& AFld) {
    const QString& Date = AFields[1];
    ARecord.SetValue(AFld.FldSMPDATE,
                     Date.mid(0, 2) + QLatin1Char('.') + Date.mid(2, 2) + QLatin1Char('.') + Date.mid(4, 4));
    const QString& Time = AFields[2];
    ARecord.SetValue(AFld.FldSMPTIME, Time.mid(0, 2) + QLatin1Char(':') + Time.mid(2, 2));
    int Value = 0;
    if (TryStrToInt(AFields[3], Value)) SetScaled(ARecord, AFld.FldWASSPROK, Value, 100);
    // A temperature of 105 becomes 10.5. Zero is left out, so a missing probe value does not
    // appear as a measured one.
    if (AFields.size() > 4 && TryStrToInt(AFields[4], Value) && Value != 0) SetScaled(ARecord, AFld.FldTW, Value, 10);
}

} // namespace

int ReadWaterLevelLines(QStringList ALines, TQClass_Table& ATable, const TWaterLevelFields& AFields) {
    // A file without a line has no first line to decide the layout by.
    if (ALines.isEmpty()) throw ListIndexError(0);
    const bool LayoutA = ALines.first().startsWith(QLatin1String("YOV"));
    // The heading is dropped before the sort, which could otherwise carry it into the middle of
    // the readings.
    if (LayoutA) ALines.removeFirst();
    TStringList Sorted = TStringList::FromQStringList(ALines);
    // Sorting puts identical lines next to each other, so that comparing with the previous line is
    // enough to find repeats.
    Sorted.Sort();
    int Count = 0;
    QString Previous;
    for (int i = 0; i < Sorted.Count(); ++i) {
        const QString Line = Sorted[i];
        const bool Repeated = i > 0 && Line == Previous;
        // Remembered before the filter, so a skipped line also counts as the previous one.
        Previous = Line;
        if (Line.isEmpty() || Line.startsWith(QLatin1Char('#')) || Repeated) continue;
        QStringList Fields = QString(Line).replace(QLatin1String("  "), QLatin1String(" ")).split(QLatin1Char(' '));
        for (QString& Field : Fields) Field = Field.trimmed();
        int Number = 0;
        // The record is appended only after this test, so a rejected line leaves no empty record
        // behind.
        if (Fields.size() < 4 || !TryStrToInt(Fields[0], Number)) continue;
        TQClass_Record& Record = *ATable.AppendRecord();
        // Writing the parsed number drops leading zeros: "00712" is stored as "712". Different
        // spellings of one number thus name the same measuring point.
        Record.SetValue(AFields.FldSMPNAME, IntToStr(Number));
        if (LayoutA)
            ReadLayoutA(Fields, Record, AFields);
        else
            ReadLayoutB(Fields, Record, AFields);
        ++Count;
    }
    return Count;
}

int ReadWaterLevelFile(const QString& AFileName, TQClass_Table& ATable, const TWaterLevelFields& AFields) {
    // Tested before the file is opened, so a file with another extension gives 0 even when it does
    // not exist.
    if (ExtractFileExt(AFileName).compare(QLatin1String(".dat"), Qt::CaseInsensitive) != 0) return 0;
    TStringList Lines;
    Lines.LoadFromFile(AFileName);
    return ReadWaterLevelLines(Lines.ToQStringList(), ATable, AFields);
}

} // namespace quarvo
