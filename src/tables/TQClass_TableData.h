// The record list of one in-memory table: its TQClass_Record children in row order, and the bookkeeping with which
// the table and the database layer tell, at save time, which rows were inserted, updated or deleted since the table
// was read. RecordIDs holds the decimal texts of the record ids as read (or last saved). With it a record is
//   inserted  when its state is trst_update and its id is not listed,
//   updated   when its state is trst_update and its id is listed,
//   deleted   when a listed id is carried by no record any more,
// and unchanged otherwise (trst_new and trst_delete are left to the code that set them).
//
// Besides, the row-wise helpers that editors, imports, reports and queries run over a whole table: searching,
// selecting, column operations, column contents, free ids and layer counters, and reducing the table to the rows that
// satisfy a condition. Only MakeSelection raises; every other operation reads out-of-range field indexes as empty
// values and does nothing on an empty table. Searches run in row order and the first hit wins.
#pragma once

#include "base/Q3_TC.h"
#include "base/QuarvoIdentifiers.h"
#include "core/TQ_Quarvo.h"
#include "platform/DateTime.h"
#include "platform/EnumSet.h"
#include "platform/StringList.h"

#include <QChar>
#include <QString>
#include <functional>
#include <memory>

namespace quarvo {

class TQClass_FieldDefs;
class TQClass_Record;
class TQDO_DF_DataRecords;

using TSVO_CopyContentOptions = EnumSet<TSVO_CopyContentOption>;
// A procedure run for each record (WorkAllRecords).
using TRecordProc = std::function<void(TQClass_Record* ARecord)>;

// Class 334: a collection of TQClass_Record items (order not significant for comparisons, but the row order
// everywhere else).
class TQClass_TableData : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_TableData, TQ_Quarvo)
public:
    ~TQClass_TableData() override;

    void InitProperties() override;
    // DuplRecIDsLoaded and the content of RecordIDs; not WasUpdateC.
    void AssignRuntime(TQ_Quarvo* Source) override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // Text 5210 "Records".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 505; }

    // The record at the row; none outside the rows.
    TQClass_Record* Record(int AIndex) const;
    int RecordCount() const { return Count(); }

    // ---- run-time fields
    // The ids as read: sorted, case-sensitive, repetitions ignored. Owned.
    TStringList* RecordIDs() const { return FRecordIDs.get(); }
    bool DuplRecIDsLoaded = false;
    bool WasUpdateC = false;

    // ---- creating and removing records
    // A new empty record at the end, a child of the table data (so it finds its table).
    TQClass_Record* AppendRecord();
    // The same with the record id set and, with ARecordUpdated, the state trst_update.
    TQClass_Record* AppendRecord(int ARecordID, bool ARecordUpdated);
    TQClass_Record* InsertRecord(int InsertIndex);
    // Nothing for a row outside the table.
    void DeleteRecord(int Index);
    void ClearRecords() { FreeAll(); }
    // A copy of every record of the source, in order; the second form sets QuarvoTag of each copy.
    void AppendRecords(const TQClass_TableData* Source);
    void AppendRecords(const TQClass_TableData* Source, void* AQuarvoTag);
    // Frees the rows of the list and adds one per record (its id and values).
    void AssignDataToQDO(TQDO_DF_DataRecords& DataRecords) const;
    // Without AppendData the records are cleared first; then one record per row (its id and values).
    void AssignDataFromQDO(const TQDO_DF_DataRecords& DataRecords, bool AppendData);

    // ---- record-id bookkeeping
    // The ids of all records; when they are not unique, DuplRecIDsLoaded is set, the list emptied and the records
    // numbered 1, 2, 3 ... (every record then counts as new).
    void RecordIDs_Create();
    // RecordID := row + 1.
    void RecordIDs_RecountIDs();
    bool RecordIDs_RecordWasInserted(const TQClass_Record* ARecord) const;
    bool RecordIDs_RecordWasUpdated(const TQClass_Record* ARecord) const;
    bool RecordIDs_HasInsertedRecords() const;
    bool RecordIDs_HasUpdatedRecords() const;
    bool RecordIDs_HasDeletedRecords() const;
    // Deleted, updated or inserted records, tested in that order.
    bool RecordIDs_HasDelUpdIns() const;
    bool RecordIDs_RecordIdInList(int ID) const;
    // Some record carries the id.
    bool RecordIDs_RecordExists(int ID) const;
    // Every record trst_update, WasUpdateC true.
    void RecordIDs_SetAllRecordsAsUpdated();
    // The same, and the list emptied: every record counts as inserted.
    void RecordIDs_SetAllRecordsAsNewInserted();
    // The smallest positive id no record carries (1 for an empty table).
    int RecordIDs_GetFreeRecordID() const;
    // Each record's RecordID as integer value of the field.
    void RecordIDs_ToValues(int FieldIndex);
    // Every record trst_read.
    void ResetUpdateFlags();

    // ---- searching
    // Exact text equality / GetValueInt equality; -1 when none.
    int FindRecordIndexByFieldValue(int AFieldIndex, const QString& AValue) const;
    int FindRecordIndexByFieldValue(int AFieldIndex, int AValue) const;
    // Equality ignoring case.
    int FindRecordIndexBySameFieldValue(int FieldIndex, const QString& Value) const;
    TQClass_Record* FindRecordByFieldValue(int FieldIndex, const QString& Value) const;
    // GetValueReal equality; NaN never matches.
    TQClass_Record* FindRecordByFieldValue(int FieldIndex, double Value) const;
    // Exact text equality in the rows StartRow ... EndRow (-1: the first / the last row).
    TQClass_Record* FindRecordByFieldValue(int FieldIndex, const QString& Value, int StartRow, int EndRow) const;
    TQClass_Record* FindSelectedRecordByFieldValue(int FieldIndex, const QString& Value) const;
    // From the last row backwards the first record whose date is at most the basis date.
    TQClass_Record* FindRecordByOrBeforeDate(int FieldIndex, TDateTime BasisDate) const;
    int CountThisFieldValue(int FieldIndex, const QString& AValue) const;
    // For tables sorted by the column: MinValue lowered to the first record's number, MaxValue raised to the last
    // record's, where they extend the range; NaN changes nothing.
    void GetMinMaxValue(int Column, double& MinValue, double& MaxValue) const;
    // A record has RecordLockType rlockt_HasMeasurements.
    bool HasUsedMesINV() const;

    // ---- selection flags
    void SelectAll();
    void UnSelectAll();
    int SelectedCount() const;

    // ---- column operations
    // Every record gets the text (empty removes).
    void SetFieldContent(int Column, const QString& NewContent);
    // Every record copies the text (an empty source removes the target value).
    void CopyFieldValues(int SourceFieldIndex, int DestinationFieldIndex);
    // As CopyFieldValues; with tcopyco_EmptyValuesOnly only records whose target is empty change.
    void CopyFieldContent(int ASourceIndex, int ADestinationIndex, TSVO_CopyContentOptions CopyContentOptions);
    // Transform 0: each value read as a number holding a date-time becomes "dd.mm.yyyy hh:nn" (empty for NaN and 0);
    // other transforms change nothing.
    void TransformFieldValues(int AFieldIndex, int ATransformType);
    // Measurement rows keep their time in date field 4 and time field 5: when the flags differ, each record's time
    // stamp goes back either as one date-time text into field 4 (field 5 removed) or split into date and hh:nn.
    void CheckTransformMeasurementTimeStamp(bool SourceTimeStamp, bool DestinationTimeStamp);
    // Deletes every record whose text equals the value ignoring case.
    void DeleteRecordsByFieldValue(int FieldIndex, const QString& Value);
    // Deletes / unselects every record whose text at FieldIndex occurs exactly in no record of the selection at
    // SelectionFieldIndex; nothing when either index is -1.
    void RemoveRecordsByContent(const TQClass_TableData* SelectionTableData, int FieldIndex, int SelectionFieldIndex);
    void UnselectRecordsByContent(const TQClass_TableData* SelectionTableData, int FieldIndex, int SelectionFieldIndex);

    // ---- column contents
    // Adds the texts of the field of rows StartRow ... EndRow (-1: open end) to the list in one update: distinct
    // (skipping texts the list has, by its comparison), trimmed, without empty texts as the options say. The
    // number of texts added.
    int GetFieldContentList(int FldNr, TStringList& List, TSVO_TableFieldContentListOptions ListOptions, int StartRow,
                            int EndRow) const;
    // The same list as one text (the list's Text).
    QString GetFieldContentText(int FldNr, TSVO_TableFieldContentListOptions ListOptions, int StartRow,
                                int EndRow) const;
    // Adds the texts of the selected records (with Distinct only new ones); the number of selected records.
    int GetSelectedFieldContentList(int FldNr, TStringList& List, bool Distinct) const;
    // The numbers of all records rounded to Decimals (halves to even), in general notation with ".", joined by ",".
    QString GetRealContentList(int FieldIndex, int Decimals) const;
    // The longest text; 0 for an empty table.
    int GetMaxFieldContentLen(int FieldIndex) const;

    // ---- layers
    // One more than the largest integer value of the field, at least 0.
    int LAYER_GetFreeLayerID(int LayerIDFld) const;
    // Among the records of the layer id, one more than the largest counter, at least 0.
    int LAYER_GetFreeLayerCntr(int LayerID, int LayerIDFld, int LayerCntFld) const;

    // ---- selections
    // "%FIRST" (any case): the integer after the first "+" (0 when none or no integer); "%LAST": the count - 1, or
    // with "-" the count - n - 1; any other text -1.
    int CalculateFirstLastRecordIndex(const QString& Selection) const;
    // Reduces the records to those that ASelection selects: "%FIRST..." or "%LAST..." keeps the one record of
    // CalculateFirstLastRecordIndex (none when it lies outside); any other text is a record condition, prepared once
    // and evaluated leniently per record, deleting the records for which it is false, under the busy window (text
    // 2370, action text 3293), which the user may cancel (the rest stays). Any exception becomes EQuarvoError 3291
    // "Logical condition error" with the selection and, once the condition was reduced, text 3292 "reduced to"
    // with the reduced text; records removed before stay removed. Nothing for an empty text or table.
    void MakeSelection(const TQClass_FieldDefs* FieldDefs, const QString& ASelection, QChar MultiJoker,
                       QChar SingleJoker);
    // Calls the procedure for each record in row order; nothing when it is empty.
    void WorkAllRecords(const TRecordProc& ATargetProc);

private:
    void SelectByCondition(const TQClass_FieldDefs* FieldDefs, const QString& ASelection, QChar MultiJoker,
                           QChar SingleJoker, QString& ReducedText);
    void KeepOneRecord(int AIndex);
    // The rows StartRow ... EndRow clipped to the table (-1 for the open ends).
    void RowRange(int StartRow, int EndRow, int& First, int& Last) const;

    std::unique_ptr<TStringList> FRecordIDs = CreateSortedStringList();
};

} // namespace quarvo
