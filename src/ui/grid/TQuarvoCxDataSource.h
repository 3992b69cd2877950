// The model of one table level of the data grid: an in-memory table shown without copying it. Rows are the
// table's records, or in a detail level the records whose detail key holds the key of the expanded master record;
// columns are the field indexes the table view shows. The edit role gives each cell's typed value (by the field's
// validation type, real values in the display unit), the display role the table's display text; writes go back
// into the record.
//
// A detail level's data source knows its master data source and the record index of its master record there; the
// master key is worked out through every level above (GetMasterKey). The record list of a detail level is built
// once per key and again after DataChanged.
//
// No operation raises for missing data: an index that matches no record gives none, a key that matches no record
// an empty level, a Null value empties the field, a master key "" shows and appends no records.
//
// TQuarvoCxMessageHandler is the hidden receiver of a table view's deferred validation message.
#pragma once

#include <QAbstractTableModel>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

namespace quarvo {

class TQClass_FieldDef;
class TQClass_Record;
class TQClass_Table;
class TQuarvoCxTableView;

class TQuarvoCxDataSource : public QAbstractTableModel {
    Q_OBJECT
public:
    // The table is not owned. AMasterKeyIndex: the master table's field that holds the key; ADetailKeyIndex: this
    // table's field that holds the master key; both -1 for a view that is no detail view.
    TQuarvoCxDataSource(TQClass_Table* Table, int AMasterKeyIndex, int ADetailKeyIndex, QObject* Parent = nullptr);
    ~TQuarvoCxDataSource() override;

    TQClass_Table* QuarvoTable() const { return FQuarvoTable; }
    int MasterKeyIndex() const { return FMasterKeyIndex; }
    int DetailKeyIndex() const { return FDetailKeyIndex; }

    // The level above: its data source and the record index of the master record in it (-1: no master record).
    // Set before the level is shown; the record list is built again.
    void SetMaster(TQuarvoCxDataSource* AMasterDataSource, int AMasterRecordIndex);
    TQuarvoCxDataSource* MasterDataSource() const { return FMasterDataSource; }
    int MasterRecordIndex() const { return FMasterRecordIndex; }

    // The field index of every column, in column order.
    void SetColumnFields(const std::vector<int>& AFieldIndexes);
    const std::vector<int>& ColumnFields() const { return FColumnFields; }
    // The field index of the column (the item handle); -1 outside the columns.
    int GetItemHandle(int AColumn) const;
    // The column that shows the field; -1 when none does.
    int ColumnOfField(int AFieldIndex) const;

    // The next value written by the grid is ignored once (the view has written the record itself).
    void SetSkipSetValue() { FSkipSetValue = true; }
    bool SkipSetValue() const { return FSkipSetValue; }

    // ---- the data source's operations
    // The key text of the master record, '' at the top level and when the master has none.
    QString GetMasterKey() const;
    int GetRecordCount() const;
    // The record at that index of this level; none for -1 or outside.
    TQClass_Record* GetRecordHandle(int ARecordIndex) const;
    TQClass_Record* RecordFromIndex(int ARecordIndex) const { return GetRecordHandle(ARecordIndex); }
    // The records of this level in record order, read once: for a run over all of them (an export), which then
    // finds a row's record by its index.
    std::vector<TQClass_Record*> RecordList() const;
    // The index of the record in this level; -1 when it is not one of its records.
    int RecordIndexOf(const TQClass_Record* ARecord) const;
    // The typed value (Null for none and for an empty text) and the display text ('' for none).
    QVariant GetValue(const TQClass_Record* ARecord, int AFieldIndex) const;
    QString GetDisplayText(const TQClass_Record* ARecord, int AFieldIndex) const;
    // The text a cell of the field shows in the grid (the display role): a time stamp as
    // TQuarvoCxTableView::TimeStampDisplayText writes it (ShowsTimeStamp), every other field's the display text.
    QString ShownText(const TQClass_Record* ARecord, int AFieldIndex) const;
    // The write of the grid: consumes FSkipSetValue first; Null empties; the record becomes trst_update.
    void SetValue(TQClass_Record* ARecord, int AFieldIndex, const QVariant& AValue);
    // A new object record at the end (with the master key in a detail level); the rows are told.
    TQClass_Record* AppendRecord();
    // A new object record before the given one; none for none.
    TQClass_Record* InsertRecord(TQClass_Record* ABeforeRecord);
    // Frees the record from the table; nothing for none.
    void DeleteRecord(TQClass_Record* ARecord);
    // The table changed behind the model's back: the record list and every row are read again. Until then the
    // model may still hold records of the rows it read last (as a detail level holds its records), so a record
    // freed behind its back is followed by DataChanged, or by ForgetRowRecord, before the model is read again.
    void DataChanged();
    void ForgetRowRecord() const {
        FRowRecordRow = -1;
        FRowRecord = nullptr;
    }

    // Counts the reads of records by the model (GetRecordHandle); for the tests of lazy reading.
    qint64 RecordReads() const { return FRecordReads; }
    void ResetRecordReads() { FRecordReads = 0; }

    // ---- QAbstractTableModel
    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    // data() of the cell at row and column without a model index (the proxies above read through it); an invalid
    // variant outside the rows or columns.
    QVariant CellData(int ARow, int AColumn, int Role) const;
    bool setData(const QModelIndex& Index, const QVariant& Value, int Role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;
    // The column captions come from the view that shows the data source.
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role = Qt::DisplayRole) const override;
    std::function<QVariant(int Section, int Role)> OnHeaderData;

    // The definition of the field; none for an index without definition.
    TQClass_FieldDef* FieldDefOf(int AFieldIndex) const;
    // Whether the table's display text of the field is its stored text, unchanged: the table converts only dates,
    // numbers, time stamps, dictionary contents and joined memos. False without a field.
    static bool ShowsStoredText(const TQClass_FieldDef* AField);
    // Whether the grid shows the field's values as time stamps: a field of date-time validation.
    static bool ShowsTimeStamp(const TQClass_FieldDef* AField);

private:
    // The detail records of the current master key, built on first use.
    const std::vector<TQClass_Record*>& DetailRecords() const;
    bool IsDetailLevel() const { return FMasterDataSource && FMasterRecordIndex != -1; }
    void Invalidate();
    // The record of a row, kept for the next read of the same row: a view reads a row's cells one after another.
    // Forgotten whenever rows come, go or are read again (Invalidate, append, insert, delete, DataChanged).
    TQClass_Record* RowRecord(int ARow) const;
    void ReadColumnTypes();

    TQClass_Table* FQuarvoTable;
    bool FSkipSetValue = false;
    int FMasterKeyIndex;
    int FDetailKeyIndex;
    TQuarvoCxDataSource* FMasterDataSource = nullptr;
    int FMasterRecordIndex = -1;
    std::vector<int> FColumnFields;
    std::vector<quint8> FColumnTypes;   // the validation type of each column's field, read when the columns are set
    // Per column: the field's display text is its stored text (no date, number or time stamp, no dictionary, no
    // joined memo), so the table's conversion is skipped. Read with FColumnTypes.
    std::vector<bool> FColumnShowsStored;
    mutable bool FDetailValid = false;
    mutable QString FMasterKey;
    mutable std::vector<TQClass_Record*> FDetailRecords;
    mutable qint64 FRecordReads = 0;
    mutable int FRowRecordRow = -1;
    mutable TQClass_Record* FRowRecord = nullptr;
};

// The hidden receiver of "Quarvo-MQ3" code 75 with argument 2: it hands ErrorRecord and ErrorField to the view's
// validation message once the grid's post has unwound. Every other message is left to the base class.
class TQuarvoCxMessageHandler : public QObject {
    Q_OBJECT
public:
    explicit TQuarvoCxMessageHandler(QObject* AOwner);

    TQuarvoCxTableView* QuarvoCxView = nullptr;
    TQClass_Record* ErrorRecord = nullptr;
    int ErrorField = -1;

    bool event(QEvent* Event) override;
};

} // namespace quarvo
