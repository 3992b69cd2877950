/*
 * Holds the records of one table as an owned collection of TQClass_Record and answers questions
 * about them by walking that list from record to record. Changes are tracked from two sources
 * together: the state each record carries and FRecordIDs, the sorted texts of the ids taken over
 * by RecordIDs_Create. Inserted, updated and deleted records are told apart only by comparing the
 * two, so RecordIDs_Create has to run once the records are in place and before the first edit. The
 * remaining methods search, select, rewrite or list single columns, addressed by field index.
 * MakeSelection reduces the list itself, either to one record by position or to the records that
 * meet a condition.
 */
#include "tables/TQClass_TableData.h"

#include "base/EQuarvoError.h"
#include "base/NumericHelpers.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/TQAction.h"
#include "tables/QuarvoRecordConditions.h"
#include "tables/TQClass_Record.h"
#include "tables/TQDO_CommandSetRecords.h"

#include <QScopeGuard>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <vector>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_TableData)

namespace {

const QString LineBreaks = QStringLiteral("\r\n\r\n");

// The integer after the first occurrence of the sign; 0 without one or when no integer follows.
int NumberAfter(const QString& Text, QChar Sign) {
    const qsizetype position = Text.indexOf(Sign);
    return position < 0 ? 0 : StrToIntDef(Text.mid(position + 1), 0);
}

} // namespace

TQClass_TableData::~TQClass_TableData() = default;

void TQClass_TableData::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_Record::Class());
}

// The stored ids and the duplicate flag go along with the records, so that a copy gives the same
// answers about inserted, updated and deleted records as its source. A source of another class
// passes on only what the inherited method takes.
void TQClass_TableData::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    const auto* source = dynamic_cast<const TQClass_TableData*>(Source);
    if (!source) return;
    DuplRecIDsLoaded = source->DuplRecIDsLoaded;
    FRecordIDs->Assign(*source->FRecordIDs);
}

void TQClass_TableData::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_Record::Class();
    CollectionOptions.OrderImportant = false;
}

QString TQClass_TableData::GetUserClassName() const {
    return GetText(5210);
}

// Gives null for an item that is no TQClass_Record. Many loops below use the result without a
// check, so the collection must hold nothing but records.
TQClass_Record* TQClass_TableData::Record(int AIndex) const {
    return dynamic_cast<TQClass_Record*>(CollectionItemClass(AIndex));
}

// ---------------------------------------------------------------------------------------------------------------
// Creating and removing records

TQClass_Record* TQClass_TableData::AppendRecord() {
    return AddClassToCollection<TQClass_Record>();
}

// The id is not entered in FRecordIDs. A record appended with ARecordUpdated therefore counts as
// inserted, unless the same id is already stored there.
TQClass_Record* TQClass_TableData::AppendRecord(int ARecordID, bool ARecordUpdated) {
    TQClass_Record* record = AppendRecord();
    record->RecordID = ARecordID;
    if (ARecordUpdated) record->SetRecordState(TRecordState::trst_update);
    return record;
}

TQClass_Record* TQClass_TableData::InsertRecord(int InsertIndex) {
    return InsertClassToCollection<TQClass_Record>(InsertIndex);
}

// An index outside the list is ignored without an error.
void TQClass_TableData::DeleteRecord(int Index) {
    if (Index >= 0 && Index < Count()) AtFree(Index);
}

// Appends copies, so the source keeps its own records. The table itself is refused as source:
// Count() is read again in each round and would grow with every appended copy, so the loop would
// not end.
void TQClass_TableData::AppendRecords(const TQClass_TableData* Source) {
    if (!Source || Source == this) return;
    for (int i = 0; i < Source->Count(); ++i)
        if (const TQClass_Record* record = Source->Record(i)) AddClassCopyToCollection(record);
}

void TQClass_TableData::AppendRecords(const TQClass_TableData* Source, void* AQuarvoTag) {
    if (!Source || Source == this) return;
    for (int i = 0; i < Source->Count(); ++i)
        if (const TQClass_Record* record = Source->Record(i))
            static_cast<TQClass_Record*>(AddClassCopyToCollection(record))->QuarvoTag = AQuarvoTag;
}

// Replaces whatever DataRecords held with one row for each record, in list order. The id travels
// in the row's constructor, the values through AssignToDFRecord.
void TQClass_TableData::AssignDataToQDO(TQDO_DF_DataRecords& DataRecords) const {
    DataRecords.FreeAll();
    for (int i = 0; i < Count(); ++i) {
        const TQClass_Record* record = Record(i);
        auto row = std::make_unique<TQDO_DF_DataRecord>(record->RecordID);
        record->AssignToDFRecord(*row);
        DataRecords.Insert(std::move(row));
    }
}

// With AppendData the rows are added behind the present records, otherwise they replace them.
// FRecordIDs is not filled here; that takes a later call of RecordIDs_Create.
void TQClass_TableData::AssignDataFromQDO(const TQDO_DF_DataRecords& DataRecords, bool AppendData) {
    if (!AppendData) ClearRecords();
    for (const TQDO_DF_DataRecord* row : DataRecords) AppendRecord()->AssignFromDFRecord(*row);
}

// ---------------------------------------------------------------------------------------------------------------
// Record-id bookkeeping

namespace {

// A key that orders numbers as their decimal texts order as characters: "-" before the digits, a text before the
// longer texts that begin with it ("1" < "10" < "100" < "2").
quint64 NumberTextOrderKey(int ANumber) {
    // The parts of the key, from the top: bit 63 is 0 for negative numbers, then the aligned
    // digits, then the length in the lowest four bits. For 1 and 10 the aligned digits are both
    // 1000000000, so the lengths 1 and 2 decide; 2 gives 2000000000 and follows both. The digits
    // stay below 2^34 and shifted below 2^38, so they never reach the sign bit.
    const bool negative = ANumber < 0;
    // Widened before the sign is turned, because the smallest int has no positive counterpart in
    // 32 bits.
    const quint64 digits = negative ? quint64(-qint64(ANumber)) : quint64(ANumber);
    int length = 1;
    for (quint64 d = digits; d >= 10; d /= 10) ++length;
    quint64 scaled = digits;   // the digits left-aligned in the ten places of an int
    for (int i = length; i < 10; ++i) scaled *= 10;
    return (quint64(negative ? 0 : 1) << 63) | (scaled << 4) | quint64(length);
}

// QString::number(AID), written in place: a table of many records makes the text of every id.
QString IdText(int AID) {
    // Enough for the longest text, "-2147483648" with 11 characters. The digits are written from
    // the end of the buffer towards its start, so no reversing is needed.
    char text[12];
    char* const end = text + sizeof text;
    char* first = end;
    // The subtraction in unsigned arithmetic also holds for the smallest int, where negating the
    // int itself would overflow: it gives 2147483648.
    quint32 digits = AID < 0 ? 0u - quint32(AID) : quint32(AID);
    // The test comes after the first digit, so that 0 becomes "0" and not an empty text.
    do {
        *--first = char('0' + digits % 10);
        digits /= 10;
    } while (digits != 0);
    if (AID < 0) *--first = '-';
    return QString::fromLatin1(first, qsizetype(end - first));
}

} // namespace

// Takes the ids of the present records as the stored state that later changes are measured
// against. Ids must be unique for that. With the ids 3, 7, 3 the sorted neighbours 3, 3 reveal the
// duplicate: the records are renumbered 1, 2, 3, DuplRecIDsLoaded is set and FRecordIDs stays
// empty, so that no record counts as updated or deleted afterwards.
void TQClass_TableData::RecordIDs_Create() {
    FRecordIDs->Clear();
    // The ids are gathered and the list sorted once: added one by one, each would move half the sorted list.
    std::vector<int> ids;
    ids.reserve(size_t(Count()));
    for (int i = 0; i < Count(); ++i) ids.push_back(Record(i)->RecordID);
    std::sort(ids.begin(), ids.end());
    if (std::adjacent_find(ids.begin(), ids.end()) != ids.end()) {
        DuplRecIDsLoaded = true;
        RecordIDs_RecountIDs();
        return;
    }
    // Added in the order of their texts, which is the list's own order for number texts: sorting the list then only
    // finds it in order, without a locale comparison for every pair.
    std::vector<std::pair<quint64, int>> byText;
    byText.reserve(ids.size());
    for (const int id : ids) byText.emplace_back(NumberTextOrderKey(id), id);
    std::sort(byText.begin(), byText.end());
    // Sorting is off only while the ids are added. It must be on again at the end, because
    // RecordIDs_RecordIdInList searches with Find, which relies on a sorted list.
    FRecordIDs->SetSorted(false);
    for (const auto& entry : byText) FRecordIDs->Add(IdText(entry.second));
    FRecordIDs->SetSorted(true);
}

// Numbers the records from 1 in list order. FRecordIDs is left as it is, so ids stored earlier no
// longer belong to the same records after this call.
void TQClass_TableData::RecordIDs_RecountIDs() {
    for (int i = 0; i < Count(); ++i) Record(i)->RecordID = i + 1;
}

// Inserted means changed and with an id that is not stored; updated, in the next method, means
// changed and with a stored id. The two exclude each other, and a record in any other state is
// neither.
bool TQClass_TableData::RecordIDs_RecordWasInserted(const TQClass_Record* ARecord) const {
    return ARecord && ARecord->RecordState() == TRecordState::trst_update &&
           !RecordIDs_RecordIdInList(ARecord->RecordID);
}

bool TQClass_TableData::RecordIDs_RecordWasUpdated(const TQClass_Record* ARecord) const {
    return ARecord && ARecord->RecordState() == TRecordState::trst_update &&
           RecordIDs_RecordIdInList(ARecord->RecordID);
}

bool TQClass_TableData::RecordIDs_HasInsertedRecords() const {
    for (int i = 0; i < Count(); ++i)
        if (RecordIDs_RecordWasInserted(Record(i))) return true;
    return false;
}

bool TQClass_TableData::RecordIDs_HasUpdatedRecords() const {
    for (int i = 0; i < Count(); ++i)
        if (RecordIDs_RecordWasUpdated(Record(i))) return true;
    return false;
}

// Looks for a stored id that no record carries any more. The carried ids are gathered in a set
// first, so that the records are walked once and not again for every stored id. Without stored ids
// nothing can count as deleted.
bool TQClass_TableData::RecordIDs_HasDeletedRecords() const {
    if (FRecordIDs->Count() == 0) return false;
    QSet<int> carried;
    for (int i = 0; i < Count(); ++i) carried.insert(Record(i)->RecordID);
    for (const QString& id : *FRecordIDs)
        if (!carried.contains(StrToIntDef(id, 0))) return true;
    return false;
}

bool TQClass_TableData::RecordIDs_HasDelUpdIns() const {
    if (RecordIDs_HasDeletedRecords()) return true;
    // a changed record is an updated or an inserted one, as its id is stored or not: no id needs looking up
    for (int i = 0; i < Count(); ++i)
        if (Record(i)->RecordState() == TRecordState::trst_update) return true;
    return false;
}

bool TQClass_TableData::RecordIDs_RecordIdInList(int ID) const {
    // a table of new records only has no stored ids: no id text to make and look up
    if (FRecordIDs->Count() == 0) return false;
    int index = 0;
    return FRecordIDs->Find(IdText(ID), index);
}

bool TQClass_TableData::RecordIDs_RecordExists(int ID) const {
    for (int i = 0; i < Count(); ++i)
        if (Record(i)->RecordID == ID) return true;
    return false;
}

// WasUpdateC is set even when the table has no records.
void TQClass_TableData::RecordIDs_SetAllRecordsAsUpdated() {
    for (int i = 0; i < Count(); ++i) Record(i)->SetRecordState(TRecordState::trst_update);
    WasUpdateC = true;
}

// With every record marked as changed and no id stored any more, RecordIDs_RecordWasInserted holds
// for each record, and nothing counts as updated or deleted.
void TQClass_TableData::RecordIDs_SetAllRecordsAsNewInserted() {
    RecordIDs_SetAllRecordsAsUpdated();
    FRecordIDs->Clear();
}

// Only the ids of records now in the list are taken into account. The id of a removed record is
// not held back, even while FRecordIDs still has it.
int TQClass_TableData::RecordIDs_GetFreeRecordID() const {
    TQuarvoIntegerCollection ids;
    for (int i = 0; i < Count(); ++i) ids.Add(Record(i)->RecordID);
    return ids.GetFirstFreeValue();
}

void TQClass_TableData::RecordIDs_ToValues(int FieldIndex) {
    for (int i = 0; i < Count(); ++i) Record(i)->SetValueInt(FieldIndex, Record(i)->RecordID);
}

// Touches the record states only. FRecordIDs stays, so records removed before this call still
// count as deleted.
void TQClass_TableData::ResetUpdateFlags() {
    for (int i = 0; i < Count(); ++i) Record(i)->SetRecordState(TRecordState::trst_read);
}

// ---------------------------------------------------------------------------------------------------------------
// Searching

int TQClass_TableData::FindRecordIndexByFieldValue(int AFieldIndex, const QString& AValue) const {
    for (int i = 0; i < Count(); ++i)
        if (Record(i)->GetValue(AFieldIndex) == AValue) return i;
    return -1;
}

int TQClass_TableData::FindRecordIndexByFieldValue(int AFieldIndex, int AValue) const {
    for (int i = 0; i < Count(); ++i)
        if (Record(i)->GetValueInt(AFieldIndex) == AValue) return i;
    return -1;
}

// Unlike FindRecordIndexByFieldValue, which wants the exact text, this search ignores upper and
// lower case.
int TQClass_TableData::FindRecordIndexBySameFieldValue(int FieldIndex, const QString& Value) const {
    for (int i = 0; i < Count(); ++i)
        if (SameText(Record(i)->GetValue(FieldIndex), Value)) return i;
    return -1;
}

// A search without a hit passes -1 on to Record, so this relies on the collection giving null for
// that index.
TQClass_Record* TQClass_TableData::FindRecordByFieldValue(int FieldIndex, const QString& Value) const {
    return Record(FindRecordIndexByFieldValue(FieldIndex, Value));
}

// Compares the numbers exactly, without a tolerance, so a value that went through rounding may not
// be found. NaN never matches.
TQClass_Record* TQClass_TableData::FindRecordByFieldValue(int FieldIndex, double Value) const {
    for (int i = 0; i < Count(); ++i)
        if (Record(i)->GetValueReal(FieldIndex) == Value) return Record(i);
    return nullptr;
}

// Turns the optional limits into an inclusive range; a negative limit means open. With 10 records,
// -1 and -1 give 0 to 9, and 3 and 50 give 3 to 9. In an empty table Last becomes -1, and a start
// behind the end leaves First above Last, so that the callers' loops do not run.
void TQClass_TableData::RowRange(int StartRow, int EndRow, int& First, int& Last) const {
    First = StartRow < 0 ? 0 : StartRow;
    Last = EndRow < 0 || EndRow >= Count() ? Count() - 1 : EndRow;
}

TQClass_Record* TQClass_TableData::FindRecordByFieldValue(int FieldIndex, const QString& Value, int StartRow,
                                                          int EndRow) const {
    int first = 0;
    int last = 0;
    RowRange(StartRow, EndRow, first, last);
    for (int i = first; i <= last; ++i)
        if (Record(i)->GetValue(FieldIndex) == Value) return Record(i);
    return nullptr;
}

TQClass_Record* TQClass_TableData::FindSelectedRecordByFieldValue(int FieldIndex, const QString& Value) const {
    for (int i = 0; i < Count(); ++i)
        if (Record(i)->RecordSelected && Record(i)->GetValue(FieldIndex) == Value) return Record(i);
    return nullptr;
}

// Walks from the end and stops at the first date that is not later than BasisDate. That is the
// nearest earlier date only if the records are in ascending order of date.
TQClass_Record* TQClass_TableData::FindRecordByOrBeforeDate(int FieldIndex, TDateTime BasisDate) const {
    for (int i = Count() - 1; i >= 0; --i)
        if (Record(i)->GetValueDate(FieldIndex) <= BasisDate) return Record(i);
    return nullptr;
}

int TQClass_TableData::CountThisFieldValue(int FieldIndex, const QString& AValue) const {
    int count = 0;
    for (int i = 0; i < Count(); ++i)
        if (Record(i)->GetValue(FieldIndex) == AValue) ++count;
    return count;
}

// Reads just the first and the last record, so the column must be in ascending order for the
// result to cover all values. MinValue and MaxValue are input as well: they are widened but never
// narrowed, so the caller must set them beforehand and can pass them through several tables. An
// empty table leaves them unchanged.
void TQClass_TableData::GetMinMaxValue(int Column, double& MinValue, double& MaxValue) const {
    if (Count() == 0) return;
    const double first = Record(0)->GetValueReal(Column);
    const double last = Record(Count() - 1)->GetValueReal(Column);
    if (first < MinValue) MinValue = first;
    if (last > MaxValue) MaxValue = last;
}

bool TQClass_TableData::HasUsedMesINV() const {
    for (int i = 0; i < Count(); ++i)
        if (Record(i)->RecordLockType == TRecordLockType::rlockt_HasMeasurements) return true;
    return false;
}

// ---------------------------------------------------------------------------------------------------------------
// Selection flags

void TQClass_TableData::SelectAll() {
    for (int i = 0; i < Count(); ++i) Record(i)->RecordSelected = true;
}

void TQClass_TableData::UnSelectAll() {
    for (int i = 0; i < Count(); ++i) Record(i)->RecordSelected = false;
}

int TQClass_TableData::SelectedCount() const {
    int count = 0;
    for (int i = 0; i < Count(); ++i)
        if (Record(i)->RecordSelected) ++count;
    return count;
}

// ---------------------------------------------------------------------------------------------------------------
// Column operations

void TQClass_TableData::SetFieldContent(int Column, const QString& NewContent) {
    for (int i = 0; i < Count(); ++i) Record(i)->SetValue(Column, NewContent);
}

void TQClass_TableData::CopyFieldValues(int SourceFieldIndex, int DestinationFieldIndex) {
    CopyFieldContent(SourceFieldIndex, DestinationFieldIndex, {});
}

void TQClass_TableData::CopyFieldContent(int ASourceIndex, int ADestinationIndex,
                                         TSVO_CopyContentOptions CopyContentOptions) {
    const bool emptyOnly = CopyContentOptions.Contains(TSVO_CopyContentOption::tcopyco_EmptyValuesOnly);
    for (int i = 0; i < Count(); ++i) {
        TQClass_Record* record = Record(i);
        // The test looks at the destination: a field that already has content keeps it, whatever
        // the source holds.
        if (emptyOnly && !record->GetValueEmpty(ADestinationIndex)) continue;
        record->SetValue(ADestinationIndex, record->GetValue(ASourceIndex));
    }
}

// Only type 0 does anything: the number in the field is replaced by its date and time text. Other
// types leave the records unchanged.
void TQClass_TableData::TransformFieldValues(int AFieldIndex, int ATransformType) {
    if (ATransformType != 0) return;
    for (int i = 0; i < Count(); ++i) {
        TQClass_Record* record = Record(i);
        record->SetValue(AFieldIndex, DateTimeToDMYHM(record->GetValueReal(AFieldIndex)));
    }
}

void TQClass_TableData::CheckTransformMeasurementTimeStamp(bool SourceTimeStamp, bool DestinationTimeStamp) {
    if (SourceTimeStamp == DestinationTimeStamp) return;
    for (int i = 0; i < Count(); ++i) {
        TQClass_Record* record = Record(i);
        // The moment must be read before either field is written, as it is made from both. Towards
        // a time stamp it goes into field 4 alone and field 5 is emptied; the other way it is
        // spread over fields 4 and 5.
        const TDateTime moment = record->GetValueTimeStamp(4, 5);
        if (DestinationTimeStamp) {
            record->SetValueTimeStamp(4, moment);
            record->SetValue(5, QString());
        } else {
            record->SetValueTimeStamp(4, 5, moment);
        }
    }
}

void TQClass_TableData::DeleteRecordsByFieldValue(int FieldIndex, const QString& Value) {
    // Runs backwards, so that removing a record does not shift the indexes still to be visited.
    for (int i = Count() - 1; i >= 0; --i)
        if (SameText(Record(i)->GetValue(FieldIndex), Value)) AtFree(i);
}

namespace {

// The texts of the field in every record of the table data.
QSet<QString> FieldTexts(const TQClass_TableData& Data, int FieldIndex) {
    QSet<QString> texts;
    for (int i = 0; i < Data.Count(); ++i) texts.insert(Data.Record(i)->GetValue(FieldIndex));
    return texts;
}

} // namespace

// Keeps the records whose text occurs in the selection's column, compared exactly. Missing
// selection data or a field index of -1 changes nothing, whereas selection data without records
// removes every record.
void TQClass_TableData::RemoveRecordsByContent(const TQClass_TableData* SelectionTableData, int FieldIndex,
                                               int SelectionFieldIndex) {
    if (!SelectionTableData || FieldIndex == -1 || SelectionFieldIndex == -1) return;
    const QSet<QString> kept = FieldTexts(*SelectionTableData, SelectionFieldIndex);
    for (int i = Count() - 1; i >= 0; --i)
        if (!kept.contains(Record(i)->GetValue(FieldIndex))) AtFree(i);
}

// Only clears flags: a record whose text occurs in the selection keeps its flag as it was and is
// not selected by this call.
void TQClass_TableData::UnselectRecordsByContent(const TQClass_TableData* SelectionTableData, int FieldIndex,
                                                 int SelectionFieldIndex) {
    if (!SelectionTableData || FieldIndex == -1 || SelectionFieldIndex == -1) return;
    const QSet<QString> kept = FieldTexts(*SelectionTableData, SelectionFieldIndex);
    for (int i = 0; i < Count(); ++i)
        if (!kept.contains(Record(i)->GetValue(FieldIndex))) Record(i)->RecordSelected = false;
}

// ---------------------------------------------------------------------------------------------------------------
// Column contents

int TQClass_TableData::GetFieldContentList(int FldNr, TStringList& List, TSVO_TableFieldContentListOptions ListOptions,
                                           int StartRow, int EndRow) const {
    using enum TSVO_TableFieldContentListOption;
    int first = 0;
    int last = 0;
    RowRange(StartRow, EndRow, first, last);
    int added = 0;
    List.BeginUpdate();
    // Ends the update on every way out, also when reading a value or adding a text raises.
    auto endUpdate = qScopeGuard([&List] { List.EndUpdate(); });
    for (int i = first; i <= last; ++i) {
        QString text = Record(i)->GetValue(FldNr);
        // Trimming comes first, so that a text of blanks counts as empty and texts that differ
        // only in outer blanks count as equal. With all three options the values " a", "a " and "
        // " add a single "a" to an empty list, and the result is 1.
        if (ListOptions.Contains(tfclo_trim)) text = Trim(text);
        if (ListOptions.Contains(tfclo_ignoreempty) && text.isEmpty()) continue;
        // Compares with the whole list, so texts the caller had in it before are not added again
        // either.
        if (ListOptions.Contains(tfclo_distinct) && List.IndexOf(text) >= 0) continue;
        List.Add(text);
        ++added;
    }
    return added;
}

QString TQClass_TableData::GetFieldContentText(int FldNr, TSVO_TableFieldContentListOptions ListOptions, int StartRow,
                                               int EndRow) const {
    TStringList list;
    GetFieldContentList(FldNr, list, ListOptions, StartRow, EndRow);
    return list.Text();
}

// Returns the number of selected records, not of added texts: with Distinct, three selected
// records holding the same text give 3 but add one entry at most.
int TQClass_TableData::GetSelectedFieldContentList(int FldNr, TStringList& List, bool Distinct) const {
    int selected = 0;
    for (int i = 0; i < Count(); ++i) {
        const TQClass_Record* record = Record(i);
        if (!record->RecordSelected) continue;
        ++selected;
        const QString text = record->GetValue(FldNr);
        if (!Distinct || List.IndexOf(text) < 0) List.Add(text);
    }
    return selected;
}

QString TQClass_TableData::GetRealContentList(int FieldIndex, int Decimals) const {
    QStringList texts;
    for (int i = 0; i < Count(); ++i) {
        double value = Record(i)->GetValueReal(FieldIndex);
        if (std::isfinite(value)) {
            try {
                // RoundTo takes a power of ten, hence the changed sign: 2 decimals round to 10^-2.
                // Infinite values and NaN skip this step and are written as they are.
                value = RoundTo(value, -Decimals);
            } catch (const Exception&) {
                // too large to round: written as it is
            }
        }
        texts.append(FloatToStrGeneralPoint(value));
    }
    return texts.join(QLatin1Char(','));
}

int TQClass_TableData::GetMaxFieldContentLen(int FieldIndex) const {
    int longest = 0;
    for (int i = 0; i < Count(); ++i) longest = std::max(longest, Record(i)->GetValueLen(FieldIndex));
    return longest;
}

// ---------------------------------------------------------------------------------------------------------------
// Layers

int TQClass_TableData::LAYER_GetFreeLayerID(int LayerIDFld) const {
    // One more than the highest id, without filling gaps: 0, 1 and 5 give 6. A table without
    // records gives 0, and negative ids do not push the result below 0.
    int free = 0;
    for (int i = 0; i < Count(); ++i) free = std::max(free, Record(i)->GetValueInt(LayerIDFld) + 1);
    return free;
}

int TQClass_TableData::LAYER_GetFreeLayerCntr(int LayerID, int LayerIDFld, int LayerCntFld) const {
    // The same rule within one layer: only records with the given layer id count, and a layer
    // without records starts at 0.
    int free = 0;
    for (int i = 0; i < Count(); ++i)
        if (Record(i)->GetValueInt(LayerIDFld) == LayerID)
            free = std::max(free, Record(i)->GetValueInt(LayerCntFld) + 1);
    return free;
}

// ---------------------------------------------------------------------------------------------------------------
// Selections

int TQClass_TableData::CalculateFirstLastRecordIndex(const QString& Selection) const {
    // In a table of 10 records "%FIRST" gives 0, "%FIRST+2" gives 2, "%LAST" gives 9 and "%LAST-3"
    // gives 6. The result is not checked against the record count, so "%LAST-20" gives -11;
    // KeepOneRecord deals with such an index. Any other text gives -1.
    if (Selection.startsWith(QLatin1String("%FIRST"), Qt::CaseInsensitive))
        return NumberAfter(Selection, QLatin1Char('+'));
    if (Selection.startsWith(QLatin1String("%LAST"), Qt::CaseInsensitive))
        return Count() - NumberAfter(Selection, QLatin1Char('-')) - 1;
    return -1;
}

void TQClass_TableData::KeepOneRecord(int AIndex) {
    // A position outside the table selects nothing, so the table ends up empty instead of
    // unchanged.
    if (AIndex < 0 || AIndex >= Count()) {
        ClearRecords();
        return;
    }
    // The copy has to be made before the list is cleared, since the record belongs to the list.
    // What remains is a new object, so pointers to the former record must not be used afterwards.
    const std::unique_ptr<TQ_Quarvo> copy = Record(AIndex)->CreateRootClassCopy();
    ClearRecords();
    AddClassCopyToCollection(copy.get());
}

void TQClass_TableData::SelectByCondition(const TQClass_FieldDefs* FieldDefs, const QString& ASelection,
                                          QChar MultiJoker, QChar SingleJoker, QString& ReducedText) {
    TPreparedRecordCondition condition(FieldDefs, ASelection);
    const int count = Count();
    // Records are only marked during the loop. Removing them at once would shift the indexes and
    // move the rest of the list for every rejected record.
    std::vector<bool> rejected(size_t(count), false);
    // The rejected records leave the list in one pass, also when a cancel or an error ends the loop early: the
    // records decided until then are removed, the rest stays.
    const auto removeRejected = [this, &rejected] {
        if (std::find(rejected.begin(), rejected.end(), true) == rejected.end()) return;
        // The pointers are taken out first, and DeleteAll must then empty the list without freeing
        // the items, as each one is handed to a unique_ptr below. Kept items go back in their
        // former order; a rejected one is freed at the end of its round. Items beyond the size of
        // rejected were never judged and are kept.
        std::vector<TQ_Object*> items(begin(), end());
        DeleteAll();
        for (size_t i = 0; i < items.size(); ++i) {
            std::unique_ptr<TQ_Object> item(items[i]);
            if (i >= rejected.size() || !rejected[i]) Insert(std::move(item));
        }
    };
    try {
        // The count is fixed at the start because it sizes the marks; the second limit ends the
        // loop if the list has become shorter meanwhile. The number starts at 1 for the progress
        // text, so the record's index is one less.
        for (int number = 1; number <= count && number <= Count(); ++number) {
            if (QAction) QAction->SetActionTxtInc(GetTextFmt(3293, {number, count}));
            if (ProgressCancelled) break;
            bool missing = false;
            if (!condition.Evaluate(Record(number - 1), missing, MultiJoker, SingleJoker))
                rejected[size_t(number - 1)] = true;
        }
    } catch (...) {
        // Handed out before the exception goes on, because MakeSelection puts this text into its
        // message.
        ReducedText = condition.ReducedText();
        removeRejected();
        throw;
    }
    ReducedText = condition.ReducedText();
    removeRejected();
}

void TQClass_TableData::MakeSelection(const TQClass_FieldDefs* FieldDefs, const QString& ASelection, QChar MultiJoker,
                                      QChar SingleJoker) {
    // An empty selection means no restriction: all records stay.
    if (ASelection.isEmpty() || Count() == 0) return;
    if (QAction) QAction->Start(2370, Count() + 1, {TQDActionOption::qdaOpt_AllowCancel});
    // Stopping the busy window may raise, so it is no scope guard: it runs on each way out.
    const auto stop = [] {
        if (QAction) QAction->Stop();
    };
    QString reduced;
    try {
        // The two positional forms are recognised by their beginning, in any letter case, and
        // never reach the condition evaluation. Everything else is treated as a condition on the
        // field values.
        if (ASelection.startsWith(QLatin1String("%FIRST"), Qt::CaseInsensitive) ||
            ASelection.startsWith(QLatin1String("%LAST"), Qt::CaseInsensitive))
            KeepOneRecord(CalculateFirstLastRecordIndex(ASelection));
        else
            SelectByCondition(FieldDefs, ASelection, MultiJoker, SingleJoker, reduced);
    } catch (const std::exception&) {
        stop();
        QString message = GetText(3291) + QLatin1Char(':') + LineBreaks + ASelection;
        // The reduced text is added only if the evaluation got far enough to supply one; it stays
        // empty for the positional forms.
        if (!reduced.isEmpty()) message += LineBreaks + GetText(3292) + QLatin1Char(':') + LineBreaks + reduced;
        throw EQuarvoError::Create(3291, message);
    }
    stop();
}

// Count() is read again in each round, so records appended by the procedure are visited too. A
// procedure that removes the record it was given would make the loop pass over the next one.
void TQClass_TableData::WorkAllRecords(const TRecordProc& ATargetProc) {
    if (!ATargetProc) return;
    for (int i = 0; i < Count(); ++i) ATargetProc(Record(i));
}

} // namespace quarvo
