/*
 * Presents one in-memory table, or the part of it that belongs to one master record, as a flat Qt
 * model. Reads go from a cell's row to a record, which is kept for the next cell of that row, and
 * from its column to a field index; the field's validation type then picks the conversion. Writes
 * take the same way back and mark the record as updated. A detail level works its key out through
 * the levels above and caches the matching records until Invalidate drops them. Row changes update
 * that cache and the table between Qt's begin and end calls.
 */
#include "ui/grid/TQuarvoCxDataSource.h"

#include "base/Q3_TC.h"
#include "platform/Messages.h"
#include "platform/Variants.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_FieldValidate.h"
#include "tables/TQClass_QUnitSystem.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <algorithm>
#include <typeinfo>

namespace quarvo {

namespace {

// One link of the chain from a detail level up to the top level, while a key is worked out.
struct TMasterRelation {
    int RecordIndex = -1;
    // -1 marks a master that sits at the top level, so its record is looked up without a key.
    int ParentRecordIndex = -1;
    // Filled on the way down only; stays empty when the master record is not found, which leaves
    // the links after it without a key too.
    QString Key;
    const TQuarvoCxDataSource* MasterDataSource = nullptr;
    const TQuarvoCxDataSource* DetailDataSource = nullptr;
};

// A missing field or missing options gives VNoV, so the switches in GetValue and SetValue take
// their default branch. Their VRealV branch can therefore use the field pointer unchecked: that
// type only comes from an existing field.
TVAL_VType ValidateTypeOf(const TQClass_FieldDef* AField) {
    const TQClass_FieldValidate* options = AField ? AField->ValidateOptions() : nullptr;
    return options ? options->ValidateType() : TVAL_VType::VNoV;
}

} // namespace

// TQClass_Table::Edit_ContentToDisplayControl leaves every other field's text as it is.
bool TQuarvoCxDataSource::ShowsStoredText(const TQClass_FieldDef* AField) {
    if (!AField) return false;
    // Upper-cased first, so that "d" and "D" count as the same type letter.
    const QChar letter = AField->Field_TypeC().toUpper();
    if (letter == QLatin1Char('D') || letter == QLatin1Char('N') || letter == QLatin1Char('S')) return false;
    if (AField->DictionaryInputType() != TVAL_InpFldType::TV_NoDict) return false;
    const TQClass_FieldValidate* options = AField->ValidateOptions();
    return !(options && options->ValidateJoinedMemoInput());
}

bool TQuarvoCxDataSource::ShowsTimeStamp(const TQClass_FieldDef* AField) {
    return ValidateTypeOf(AField) == TVAL_VType::VPxDateTime;
}

TQuarvoCxDataSource::TQuarvoCxDataSource(TQClass_Table* Table, int AMasterKeyIndex, int ADetailKeyIndex,
                                         QObject* Parent)
    : QAbstractTableModel(Parent), FQuarvoTable(Table), FMasterKeyIndex(AMasterKeyIndex),
      FDetailKeyIndex(ADetailKeyIndex) {}

TQuarvoCxDataSource::~TQuarvoCxDataSource() = default;

// The cached records belong to the old master, so they are dropped inside the reset; a view that
// reads after endResetModel builds the list for the new one.
void TQuarvoCxDataSource::SetMaster(TQuarvoCxDataSource* AMasterDataSource, int AMasterRecordIndex) {
    beginResetModel();
    FMasterDataSource = AMasterDataSource;
    FMasterRecordIndex = AMasterRecordIndex;
    Invalidate();
    endResetModel();
}

void TQuarvoCxDataSource::SetColumnFields(const std::vector<int>& AFieldIndexes) {
    beginResetModel();
    // Set before ReadColumnTypes, which walks this list.
    FColumnFields = AFieldIndexes;
    ReadColumnTypes();
    endResetModel();
}

// Keeps both vectors parallel to FColumnFields, one entry per column even for a field without
// definition. CellData indexes them by column with no check of its own beyond GetItemHandle's.
void TQuarvoCxDataSource::ReadColumnTypes() {
    FColumnTypes.clear();
    FColumnShowsStored.clear();
    for (const int field : FColumnFields) {
        const TQClass_FieldDef* def = FieldDefOf(field);
        FColumnTypes.push_back(quint8(ValidateTypeOf(def)));
        FColumnShowsStored.push_back(ShowsStoredText(def));
    }
}

int TQuarvoCxDataSource::GetItemHandle(int AColumn) const {
    return AColumn >= 0 && AColumn < int(FColumnFields.size()) ? FColumnFields[size_t(AColumn)] : -1;
}

// When several columns show the same field, the first one is given.
int TQuarvoCxDataSource::ColumnOfField(int AFieldIndex) const {
    const auto it = std::find(FColumnFields.begin(), FColumnFields.end(), AFieldIndex);
    return it == FColumnFields.end() ? -1 : int(it - FColumnFields.begin());
}

TQClass_FieldDef* TQuarvoCxDataSource::FieldDefOf(int AFieldIndex) const {
    if (!FQuarvoTable || AFieldIndex < 0) return nullptr;
    return FQuarvoTable->TableStructure()->GetFieldDefs()->FieldDef(AFieldIndex);
}

// ---------------------------------------------------------------------------------------------------------------
// Master key and records

QString TQuarvoCxDataSource::GetMasterKey() const {
    // Works in two passes, since a detail record can only be found once its own master's key is
    // known. Example: level C hangs on record 2 of B, and B on record 4 of the top level A. The
    // links are (A, 4, parent -1) and (B, 2, parent 4). The first key is read from A's record 4 at
    // B's FMasterKeyIndex; with it record 2 is found among B's detail records, and its value at
    // C's FMasterKeyIndex is the result.
    if (!IsDetailLevel()) return QString();
    // Up: one link per level whose master record is known, the top level first.
    std::vector<TMasterRelation> links;
    const TQuarvoCxDataSource* level = this;
    // Ends at the first level without a master or without a master record; that level counts as
    // the top one.
    while (level->FMasterDataSource && level->FMasterRecordIndex != -1) {
        const TQuarvoCxDataSource* master = level->FMasterDataSource;
        TMasterRelation link;
        link.RecordIndex = level->FMasterRecordIndex;
        link.MasterDataSource = master;
        link.DetailDataSource = level;
        link.ParentRecordIndex = master->FMasterDataSource ? master->FMasterRecordIndex : -1;
        // Inserted at the front because the climb meets the lowest level first, while the pass
        // down needs each parent's key before its child's.
        links.insert(links.begin(), link);
        level = master;
    }
    // Down: each master record is found among the records of the key of the link before it.
    for (size_t i = 0; i < links.size(); ++i) {
        TMasterRelation& link = links[i];
        TQClass_Table* masterTable = link.MasterDataSource->FQuarvoTable;
        TQClass_Record* masterRecord = nullptr;
        if (!masterTable)
            masterRecord = nullptr;
        else if (link.ParentRecordIndex == -1)
            masterRecord = masterTable->FindRecord(link.RecordIndex);
        else if (i > 0 && !links[i - 1].Key.isEmpty())
            masterRecord = masterTable->FindDetailRecord(link.RecordIndex, link.MasterDataSource->FDetailKeyIndex,
                                                         links[i - 1].Key);
        // The field index comes from the detail side: each data source stores which field of its
        // master's table holds its key.
        if (masterRecord) link.Key = masterRecord->GetValue(link.DetailDataSource->FMasterKeyIndex);
    }
    // The last link is the one between this level and its direct master.
    return links.empty() ? QString() : links.back().Key;
}

// Scans the whole table once, in table order, and keeps the matches. The reference stays good only
// until the next change of the list, such as Invalidate or an insert.
const std::vector<TQClass_Record*>& TQuarvoCxDataSource::DetailRecords() const {
    if (!FDetailValid) {
        FDetailRecords.clear();
        FMasterKey = GetMasterKey();
        // An empty key must not reach the comparison: it would match each record whose detail
        // field is empty, and those belong to no master.
        if (FQuarvoTable && !FMasterKey.isEmpty() && FDetailKeyIndex >= 0) {
            const int count = FQuarvoTable->RecordCount();
            for (int i = 0; i < count; ++i) {
                TQClass_Record* record = FQuarvoTable->GetRecord(i);
                if (record->GetValue(FDetailKeyIndex) == FMasterKey) FDetailRecords.push_back(record);
            }
        }
        // Set for an empty result as well, so a level without records is not scanned again at each
        // read.
        FDetailValid = true;
    }
    return FDetailRecords;
}

TQClass_Record* TQuarvoCxDataSource::RowRecord(int ARow) const {
    // A miss is kept like a hit. Row -1 matches the forgotten state, whose record is null, so it
    // needs no extra test.
    if (ARow != FRowRecordRow) {
        FRowRecord = GetRecordHandle(ARow);
        FRowRecordRow = ARow;
    }
    return FRowRecord;
}

// Run between beginResetModel and endResetModel by its callers, since the row count of a detail
// level may differ afterwards.
void TQuarvoCxDataSource::Invalidate() {
    ForgetRowRecord();
    FDetailValid = false;
    FDetailRecords.clear();
    FMasterKey.clear();
}

int TQuarvoCxDataSource::GetRecordCount() const {
    if (!FQuarvoTable) return 0;
    if (!IsDetailLevel()) return FQuarvoTable->RecordCount();
    return int(DetailRecords().size());
}

TQClass_Record* TQuarvoCxDataSource::GetRecordHandle(int ARecordIndex) const {
    if (ARecordIndex < 0 || !FQuarvoTable) return nullptr;
    // Counts look-ups that pass the guard above; a repeated RowRecord of the same row does not get
    // here and is not counted.
    ++FRecordReads;
    if (!IsDetailLevel()) return FQuarvoTable->FindRecord(ARecordIndex);
    const auto& records = DetailRecords();
    // In a detail level the index is the position in the cached list, not the record's index in
    // the table.
    return ARecordIndex < int(records.size()) ? records[size_t(ARecordIndex)] : nullptr;
}

std::vector<TQClass_Record*> TQuarvoCxDataSource::RecordList() const {
    if (!FQuarvoTable) return {};
    if (IsDetailLevel()) return DetailRecords();
    // The table's records through its data once, not a look-up of the data for each record.
    const TQClass_TableData* data = FQuarvoTable->TableData();
    std::vector<TQClass_Record*> records(size_t(data ? data->RecordCount() : 0));
    // An item that is no record leaves a null entry instead of being dropped, so entry i still
    // stands for row i.
    for (size_t i = 0; i < records.size(); ++i) {
        TQ_Quarvo* item = data->CollectionItemClass(int(i));
        // A record is a TQClass_Record itself; any other item is asked for what it is.
        records[i] = item && typeid(*item) == typeid(TQClass_Record) ? static_cast<TQClass_Record*>(item)
                                                                     : dynamic_cast<TQClass_Record*>(item);
    }
    return records;
}

int TQuarvoCxDataSource::RecordIndexOf(const TQClass_Record* ARecord) const {
    if (!ARecord || !FQuarvoTable) return -1;
    // At the top level row and table index are the same, so the record is asked directly; a record
    // without a parent is in no table and gives -1.
    if (!IsDetailLevel()) return ARecord->ParentQuarvo ? ARecord->RecordIndex() : -1;
    // A detail level searches its list: with matches at table indexes 2, 5 and 9, the record at
    // table index 5 has index 1 here.
    const auto& records = DetailRecords();
    const auto it = std::find(records.begin(), records.end(), ARecord);
    return it == records.end() ? -1 : int(it - records.begin());
}

// ---------------------------------------------------------------------------------------------------------------
// Values

QVariant TQuarvoCxDataSource::GetValue(const TQClass_Record* ARecord, int AFieldIndex) const {
    // Tested before the type switch, so an empty number or date reads as Null and not as a
    // converted value such as 0.
    if (!ARecord || ARecord->GetValueEmpty(AFieldIndex)) return VarNull();
    const TQClass_FieldDef* field = FieldDefOf(AFieldIndex);
    switch (ValidateTypeOf(field)) {
    case TVAL_VType::VRangeV:
        return ARecord->GetValueInt(AFieldIndex);
    case TVAL_VType::VRealV:
        // The record holds the basic unit. SetValue converts back with the same unit type and unit
        // system; the two calls must stay a pair, or an unchanged value would be altered by being
        // written back.
        return field->UnitConvertFromBasic(ARecord->GetValueReal(AFieldIndex), TFieldUnitType::FieldAllowUserEditUnit,
                                           GetQuarvoCurrentUnitSystem());
    case TVAL_VType::VPxDate:
        return VarFromDate(ARecord->GetValueDate(AFieldIndex));
    case TVAL_VType::VPxDateTime:
        return VarFromDate(ARecord->GetValueTimeStamp(AFieldIndex));
    case TVAL_VType::VPxTime:
        return VarFromDate(ARecord->GetValueTime(AFieldIndex));
    default:
        return ARecord->GetValue(AFieldIndex);
    }
}

QString TQuarvoCxDataSource::GetDisplayText(const TQClass_Record* ARecord, int AFieldIndex) const {
    if (!ARecord || !FQuarvoTable) return QString();
    return FQuarvoTable->Edit_ContentToDisplayControl(ARecord, AFieldIndex);
}

// Looks the field's type up at each call, so it also works for fields that no column shows;
// CellData makes the same choice from the types read per column.
QString TQuarvoCxDataSource::ShownText(const TQClass_Record* ARecord, int AFieldIndex) const {
    if (!ARecord || !FQuarvoTable) return QString();
    if (ShowsTimeStamp(FieldDefOf(AFieldIndex)))
        return TQuarvoCxTableView::TimeStampDisplayText(ARecord->GetValueTimeStamp(AFieldIndex));
    return GetDisplayText(ARecord, AFieldIndex);
}

void TQuarvoCxDataSource::SetValue(TQClass_Record* ARecord, int AFieldIndex, const QVariant& AValue) {
    // Consumed before the record is looked at, so even a call without a record uses the flag up.
    // The skipped call leaves the record state alone too.
    if (FSkipSetValue) {
        FSkipSetValue = false;
        return;
    }
    if (!ARecord) return;
    // Handled ahead of the types: a cleared value is stored as empty text whatever the field's
    // type, which GetValue then reads as Null.
    if (VarIsClear(AValue)) {
        ARecord->SetValue(AFieldIndex, QString());
    } else {
        const TQClass_FieldDef* field = FieldDefOf(AFieldIndex);
        switch (ValidateTypeOf(field)) {
        case TVAL_VType::VRangeV:
            ARecord->SetValueInt(AFieldIndex, VarAsInt32(AValue));
            break;
        case TVAL_VType::VRealV:
            ARecord->SetValueReal(AFieldIndex,
                                  field->UnitConvertToBasic(VarAsDouble(AValue), TFieldUnitType::FieldAllowUserEditUnit,
                                                            GetQuarvoCurrentUnitSystem()));
            break;
        case TVAL_VType::VPxDate:
            ARecord->SetValueDate(AFieldIndex, VarAsDouble(AValue));
            break;
        case TVAL_VType::VPxDateTime:
            ARecord->SetValueTimeStamp(AFieldIndex, VarAsDouble(AValue));
            break;
        case TVAL_VType::VPxTime:
            ARecord->SetValueTime(AFieldIndex, VarAsDouble(AValue));
            break;
        default:
            ARecord->SetValue(AFieldIndex, VarAsString(AValue));
            break;
        }
    }
    // Reached by the clearing branch as well, since emptying a field is a change of the record.
    ARecord->SetRecordState(TRecordState::trst_update);
}

// ---------------------------------------------------------------------------------------------------------------
// Appending, inserting, deleting

TQClass_Record* TQuarvoCxDataSource::AppendRecord() {
    // The kept row record could belong to another row once rows move, so each row operation starts
    // by forgetting it.
    ForgetRowRecord();
    if (!FQuarvoTable) return nullptr;
    const QString key = IsDetailLevel() ? GetMasterKey() : QString();
    // A detail level without a master key takes no record: it would belong to no master.
    if (IsDetailLevel() && key.isEmpty()) return nullptr;
    // The new row's index is the old count: with 3 rows it becomes row 3. In a detail level this
    // call also builds the record list if needed, so the push_back below extends a complete list.
    const int row = GetRecordCount();
    beginInsertRows(QModelIndex(), row, row);
    TQClass_Record* record = FQuarvoTable->AppendObjectRecord();
    if (IsDetailLevel()) {
        // The key is written before endInsertRows, so a view that reads the new row finds it
        // already belonging to its master.
        record->SetValue(FDetailKeyIndex, key);
        FDetailRecords.push_back(record);
    }
    endInsertRows();
    return record;
}

TQClass_Record* TQuarvoCxDataSource::InsertRecord(TQClass_Record* ABeforeRecord) {
    ForgetRowRecord();
    if (!ABeforeRecord || !FQuarvoTable) return nullptr;
    const QString key = IsDetailLevel() ? GetMasterKey() : QString();
    if (IsDetailLevel() && key.isEmpty()) return nullptr;
    // Position within this level, used for the model's rows and the cached list; the table is
    // given the record's own index instead. With detail records at table indexes 2, 5 and 9,
    // inserting before the second uses row 1 and table index 5. The call also makes sure the list
    // is built before it is inserted into.
    const int row = RecordIndexOf(ABeforeRecord);
    if (row < 0) return nullptr;
    beginInsertRows(QModelIndex(), row, row);
    TQClass_Record* record = FQuarvoTable->InsertObjectRecord(ABeforeRecord->RecordIndex());
    if (IsDetailLevel()) {
        record->SetValue(FDetailKeyIndex, key);
        FDetailRecords.insert(FDetailRecords.begin() + row, record);
    }
    endInsertRows();
    return record;
}

void TQuarvoCxDataSource::DeleteRecord(TQClass_Record* ARecord) {
    ForgetRowRecord();
    if (!ARecord || !FQuarvoTable) return;
    const int row = RecordIndexOf(ARecord);
    // Both indexes are taken while the record still exists and is still listed.
    const int tableIndex = ARecord->RecordIndex();
    if (row < 0 || tableIndex < 0) return;
    beginRemoveRows(QModelIndex(), row, row);
    // Taken out of the list before the table frees the record, so the list never holds a dangling
    // pointer to it.
    if (IsDetailLevel()) FDetailRecords.erase(FDetailRecords.begin() + row);
    FQuarvoTable->DeleteRecord(tableIndex);
    endRemoveRows();
}

// The column fields stay as they are, but their types are read again, as the field definitions may
// have changed along with the records.
void TQuarvoCxDataSource::DataChanged() {
    beginResetModel();
    Invalidate();
    ReadColumnTypes();
    endResetModel();
}

// ---------------------------------------------------------------------------------------------------------------
// The model

int TQuarvoCxDataSource::rowCount(const QModelIndex& Parent) const {
    // A valid parent is a cell, and cells have no children in a flat table; Qt expects 0 for them.
    return Parent.isValid() ? 0 : GetRecordCount();
}

int TQuarvoCxDataSource::columnCount(const QModelIndex& Parent) const {
    return Parent.isValid() ? 0 : int(FColumnFields.size());
}

QVariant TQuarvoCxDataSource::data(const QModelIndex& Index, int Role) const {
    return Index.isValid() ? CellData(Index.row(), Index.column(), Role) : QVariant();
}

QVariant TQuarvoCxDataSource::CellData(int ARow, int AColumn, int Role) const {
    if (Role != Qt::DisplayRole && Role != Qt::EditRole) return QVariant();
    const int field = GetItemHandle(AColumn);
    // Also guards the per-column vectors below: a field index of 0 or more means that the column
    // lies within them.
    if (field < 0) return QVariant();
    const TQClass_Record* record = RowRecord(ARow);
    if (!record) return QVariant();
    if (Role == Qt::DisplayRole) {
        const size_t column = size_t(AColumn);
        // Has to come before the stored-text test: ShowsStoredText does not look at the validation
        // type, so a time stamp column may be flagged there as well.
        if (TVAL_VType(FColumnTypes[column]) == TVAL_VType::VPxDateTime)
            return TQuarvoCxTableView::TimeStampDisplayText(record->GetValueTimeStamp(field));
        if (FColumnShowsStored[column]) return record->GetValue(field);
        return GetDisplayText(record, field);
    }
    const QVariant value = GetValue(record, field);
    // Qt's side gets an invalid variant for an empty cell; the Null variant stays within the data
    // source's own operations.
    return VarIsNull(value) ? QVariant() : value;
}

bool TQuarvoCxDataSource::setData(const QModelIndex& Index, const QVariant& Value, int Role) {
    if (!Index.isValid() || Role != Qt::EditRole) return false;
    TQClass_Record* record = GetRecordHandle(Index.row());
    const int field = GetItemHandle(Index.column());
    if (field < 0) return false;
    SetValue(record, field, Value);
    // Reports the whole row, not just the written cell. It is also sent when SetValue skipped the
    // write, so views pick up what was put into the record directly.
    emit dataChanged(index(Index.row(), 0), index(Index.row(), columnCount() - 1));
    return true;
}

QVariant TQuarvoCxDataSource::headerData(int Section, Qt::Orientation Orientation, int Role) const {
    // Without a handler, and for the vertical header, Qt's default header applies.
    if (Orientation == Qt::Horizontal && OnHeaderData) return OnHeaderData(Section, Role);
    return QAbstractTableModel::headerData(Section, Orientation, Role);
}

Qt::ItemFlags TQuarvoCxDataSource::flags(const QModelIndex& Index) const {
    if (!Index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

// ---------------------------------------------------------------------------------------------------------------
// The message handler

TQuarvoCxMessageHandler::TQuarvoCxMessageHandler(QObject* AOwner) : QObject(AOwner) {}

bool TQuarvoCxMessageHandler::event(QEvent* Event) {
    // Registered once, on the first event; the message is recognised by its name's event type,
    // which is known only at run time.
    static const QEvent::Type MQ3 = RegisterWindowMessage(QStringLiteral("Quarvo-MQ3"));
    const bool handled = QObject::event(Event);
    if (Event->type() == MQ3) {
        const auto* message = static_cast<QuarvoMessageEvent*>(Event);
        // Other codes, or a handler without a view, do nothing here, yet the message still counts
        // as handled.
        if (message->WParam == 75 && message->LParam == 2 && QuarvoCxView)
            GuardedCall([&] { QuarvoCxView->ShowValidationError(ErrorRecord, ErrorField); });
        return true;
    }
    return handled;
}

} // namespace quarvo
