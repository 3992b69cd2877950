/*
 * Keeps record values as texts by field number, copies lists of records and field definitions, and
 * compares table columns. The typed setters and getters of a record convert to and from text and
 * pass through SetStringValue and GetStringValue. The column checks both build on
 * DistinctColumnValues, which reads a whole table into a sorted list.
 */
#include "tables/TQDO_CommandSetRecords.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoNumberTexts.h"
#include "core/TQ_Quarvo.h"
#include "platform/DateTime.h"
#include "platform/SysUtils.h"
#include "tables/QuarvoTableInterfaces.h"

#include <cmath>

namespace quarvo {

namespace {

// The decimal digits of the value, at least ADigits of them with leading zeros (the date format's number rule).
void AppendDigits(QString& AOut, unsigned AValue, int ADigits) {
    char digits[12];
    int count = 0;
    // The loop runs at least once, so that 0 also gives a digit. Digits come out lowest first and
    // are written in reverse below: 7 with ADigits 2 gives one leading zero and then "7". A longer
    // value is not cut.
    do {
        digits[count++] = char('0' + AValue % 10);
        AValue /= 10;
    } while (AValue != 0);
    for (int i = count; i < ADigits; ++i) AOut += QLatin1Char('0');
    while (count > 0) AOut += QLatin1Char(digits[--count]);
}

// The text of the date format "dd.mm.yyyy hh:nn:ss" with the invariant settings, written directly: every date and
// time value that a table read gives passes through here. 0 is 30.12.1899 00:00:00.
QString TimeStampText(TDateTime Value) {
    quint16 year, month, day, hour, minute, second, msec;
    DecodeDateTime(Value, year, month, day, hour, minute, second, msec);
    QString text;
    // 19 is the length of "dd.mm.yyyy hh:nn:ss"; the milliseconds decoded above do not enter the
    // text.
    text.reserve(19);
    AppendDigits(text, day, 2);
    text += QLatin1Char('.');
    AppendDigits(text, month, 2);
    text += QLatin1Char('.');
    AppendDigits(text, year, 4);
    text += QLatin1Char(' ');
    AppendDigits(text, hour, 2);
    text += QLatin1Char(':');
    AppendDigits(text, minute, 2);
    text += QLatin1Char(':');
    AppendDigits(text, second, 2);
    return text;
}

} // namespace

QString QDO_TimeStampText(TDateTime Value) {
    // Here 0 gives an empty text, unlike in SetTimeStamp. NaN needs its own test because it
    // compares unequal to 0.
    if (Value == 0 || std::isnan(Value)) return {};
    return TimeStampText(Value);
}

// ---- TQDO_DF_DataRecord

void TQDO_DF_DataRecord::Assign(const TQDO_DF_DataRecord& Source) {
    RecID = Source.RecID;
    ColEntries = Source.ColEntries;
}

void TQDO_DF_DataRecord::SetStringValue(int FieldNr, const QString& AString) {
    // An empty text removes the entry, so ColEntries holds no empty values set this way, and an
    // emptied field reads the same as one never set.
    if (AString.isEmpty())
        ColEntries.remove(FieldNr);
    else
        ColEntries.insert(FieldNr, AString);
}

QString TQDO_DF_DataRecord::GetStringValue(int FieldNr) const {
    return ColEntries.value(FieldNr);
}

void TQDO_DF_DataRecord::SetIntValue(int FieldNr, int Value) {
    // 0 is stored as the text "0" and so keeps an entry, unlike an empty text.
    SetStringValue(FieldNr, QString::number(Value));
}

int TQDO_DF_DataRecord::GetIntValue(int FieldNr) const {
    return TextToIntOrZero(GetStringValue(FieldNr));
}

double TQDO_DF_DataRecord::GetRealValue(int FieldNr) const {
    const QString text = Trim(GetStringValue(FieldNr));
    // A missing or blank field counts as 0 and never reaches the strict conversion.
    return text.isEmpty() ? 0 : TextToFloatStrict(text);
}

void TQDO_DF_DataRecord::SetDateValue(int FieldNr, TDateTime Value) {
    SetStringValue(FieldNr, DateToDMY(Value));
}

TDateTime TQDO_DF_DataRecord::GetDateValue(int FieldNr) const {
    return DMYTextToDate(GetStringValue(FieldNr));
}

void TQDO_DF_DataRecord::SetTimeStamp(int FieldNr, TDateTime Value) {
    // Unlike a date, the time stamp 0 is a value (30.12.1899 00:00:00); only NaN, no date at all, is none.
    SetStringValue(FieldNr, std::isnan(Value) ? QString() : TimeStampText(Value));
}

TDateTime TQDO_DF_DataRecord::GetTimeStamp(int FieldNr) const {
    return DMYTextToDateOrZero(GetStringValue(FieldNr));
}

// ---- collections

void TQDO_DF_DataRecords::Assign(const TQDO_DF_DataRecords& Source) {
    // Without this test FreeAll would empty the source before it is copied.
    if (&Source == this) return;
    FreeAll();
    for (const TQDO_DF_DataRecord* record : Source) {
        // Each record is copied into a new one that this list owns, so later changes to either
        // list do not reach the other.
        auto copy = std::make_unique<TQDO_DF_DataRecord>();
        copy->Assign(*record);
        Add(std::move(copy));
    }
}

void TQDO_DF_TabDef::Assign(const TQDO_DF_TabDef& Source) {
    if (&Source == this) return;
    FreeAll();
    AppendFields(Source);
}

void TQDO_DF_TabDef::AppendFields(const TQDO_DF_TabDef& Source) {
    const int count = Source.Count(); // Source may be this list
    // With the count fixed beforehand, a list of 3 fields appended to itself ends with 6; asking
    // Count() on each pass would never end, as the list grows with it.
    for (int i = 0; i < count; ++i) Add(std::make_unique<TQDO_DF_FldEntry>(*Source.At(i)));
}

TQDO_DF_FldEntry* TQDO_DF_TabDef::FindField(const QString& AFldName) const {
    // Case is ignored and the first match wins. The entry still belongs to the list; null means
    // that no field has the name.
    for (TQDO_DF_FldEntry* entry : *this)
        if (SameText(entry->FldName, AFldName)) return entry;
    return nullptr;
}

int TQDO_DF_ExecuteCommand::RowCount() const {
    // A source table takes precedence: while it is set, the records in DataRecords do not count.
    return SourceTable ? SourceTable->GetRecordCount() : DataRecords.Count();
}

TQDO_DF_DataRecord* TQDO_DF_ExecuteCommand::AppendRecord() {
    auto record = std::make_unique<TQDO_DF_DataRecord>(0);
    // The pointer is taken before the move, which leaves the unique_ptr empty. The list owns the
    // record, and the caller fills it through the pointer.
    TQDO_DF_DataRecord* added = record.get();
    DataRecords.Add(std::move(record));
    return added;
}

// ---- TQDO_DF_ReadCommandSet2

namespace {

// The distinct values of one field of the table of a read command, sorted with regard to case.
std::unique_ptr<TStringList> DistinctColumnValues(const TQDO_DF_ReadCommandSet2& Set, int ReadCmdID, int FldID,
                                                  int& RecordCount) {
    // ReadCmdID is used directly as the index into CommandSet.
    const TQDO_DF_ReadCommand2* command = Set.CommandSet.At(ReadCmdID);
    if (!command->FTable) throw EQuarvoError::CreateStr(QStringLiteral("iError: ") + IQuarvoTable::IID);
    const IQuarvoTable& table = command->FTable->NeedSupports<IQuarvoTable>();
    auto values = CreateSortedStringList();
    // The caller gets the table's record count, not the number of distinct values, so that it can
    // compare the two.
    RecordCount = table.GetRecordCount();
    for (int i = 0; i < RecordCount; ++i)
        if (const IQuarvoRecord* record = table.GetRecord_Intf(i)) values->Add(record->GetValue(FldID));
    return values;
}

} // namespace

void TQDO_DF_ReadCommandSet2::CheckUniqueEntries(int ReadCmdID, int FldID, const QString& TblName,
                                                 const QString& FldName) const {
    int records = 0;
    const auto values = DistinctColumnValues(*this, ReadCmdID, FldID, records);
    // Values A, B, B give 2 distinct values for 3 records and raise the error. Empty texts count
    // as values too, so two records with an empty field are also duplicates; an empty table
    // passes.
    if (values->Count() < records) throw EQuarvoError::CreateResFmt(1904, {TblName, FldName});
}

int TQDO_DF_ReadCommandSet2::TestRelation(int ReadCmdID1, int FldID1, int ReadCmdID2, int FldID2,
                                          QString& ErrorEntry) const {
    int records = 0;
    const auto first = DistinctColumnValues(*this, ReadCmdID1, FldID1, records);
    const auto second = DistinctColumnValues(*this, ReadCmdID2, FldID2, records);
    // Cleared first, so that the entry is empty when the result is 0.
    ErrorEntry.clear();
    int index = 0;
    // The first value in sort order that the second column lacks ends the test: with A, C against
    // A, B the result is 1 and the entry "C", and B is not looked at.
    for (const QString& value : *first)
        if (!second->Find(value, index)) {
            ErrorEntry = value;
            return 1;
        }
    // Reached only when the second column holds every value of the first: A against A, B gives 2
    // and "B". How often a value occurs plays no part, as both lists are distinct.
    for (const QString& value : *second)
        if (!first->Find(value, index)) {
            ErrorEntry = value;
            return 2;
        }
    return 0;
}

} // namespace quarvo
