// TQuarvoCxTableView: adding and deleting records, and the keys the view and its open editor share.
#include "ui/grid/TQuarvoCxTableView.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoRootPath.h"
#include "base/QuarvoTexts.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoKeys.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "ui/grid/QuarvoCxGridModels.h"
#include "ui/grid/TQuarvoCxDataSource.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableViewWidgets.h"

#include <QHeaderView>
#include <QItemSelectionModel>

namespace quarvo {

// Adds, duplicates and deletes the records of a table view, follows the focus and handles the keys
// that the view shares with its open editor. BeforeInsert decides whether a new record may come,
// and NewRecordAdded fills it from members that DuplicateRecord and AppendBarCodeRecord set around
// their AppendRecord or InsertRecord call. BeforeInsert also leaves a flag that FocusedCellChanged
// uses up at the next change of row. CommonKeyDown leads the keys to these same methods.
bool TQuarvoCxTableView::BeforeInsert() {
    // Read and cleared at once, so that a refusal further down does not leave the flag set for a
    // later append.
    const bool inserting = FInsertingRecord;
    FInsertingRecord = false;
    if (!State_CanAddRecord(true)) return false;
    TQClass_Table* table = QuarvoTable();
    if (FParentGrid && FParentGrid->QGrid_OnBeforeInsertRecord) {
        // A handler that does not touch allow permits the insert. A veto returns before any state
        // for the new record is set.
        bool allow = true;
        FParentGrid->QGrid_OnBeforeInsertRecord(nullptr, table, FocusedQuarvoRecord(), allow);
        if (!allow) return false;
    }
    // An append, unlike an insert, does not report the focus move to its new record.
    FSkipSenselessRowChangeAfterAppend = !inserting;
    table->Edit_BeforeInsertRecord(FocusedQuarvoRecord());
    return true;
}

void TQuarvoCxTableView::NewRecordAdded(TQClass_Record* ARecord) {
    if (!ARecord) return;
    // The copied values go in before the handlers run, so these see a filled record; the last
    // argument of QGrid_OnAfterInsertRecord tells them whether it is a duplicate.
    if (FDuplicateRecordSource) {
        ARecord->AssignValues(FDuplicateRecordSource);
        QuarvoTable()->Edit_AfterRecordDuplicate(ARecord);
    }
    if (FParentGrid && FParentGrid->QGrid_OnAfterInsertRecord)
        FParentGrid->QGrid_OnAfterInsertRecord(nullptr, QuarvoTable(), ARecord, FDuplicateRecordSource != nullptr);
    if (FBarCodeNewRecord && FParentGrid && FParentGrid->QGrid_OnAddBarCodeRecord)
        FParentGrid->QGrid_OnAddBarCodeRecord(nullptr, QuarvoTable(), ARecord, FBarCodeContent, FBarCodeFocusField,
                                              FBarCodeRecordComplete);
    // Set last, so that a read-only type left by the copy or by a handler does not stay in the new
    // record.
    ARecord->RecordReadOnlyType = TRecordReadOnlyType::rroyt_NotCalculated;
}

void TQuarvoCxTableView::DuplicateRecord() {
    TQClass_Record* source = FocusedQuarvoRecord();
    if (!FDataEditMode || !source || !State_CanAddRecord(true)) return;
    // Pending edits are posted first, so that the check and the copy work on the posted values of
    // the source.
    Post();
    if (RecordIsInvalid(source, -1)) {
        ShowValidMessage();
        return;
    }
    // Without the dialog the copy goes to the end, and the handler is told to leave the details
    // out.
    bool asLast = true;
    bool withDetails = false;
    if (FParentGrid && FParentGrid->ShowDuplicateDialog) {
        if (!QuarvoCxGridDuplicateDialog)
            throw EQuarvoError::CreateStr(QStringLiteral("DuplicateRecord: the duplicate dialog is not available"));
        if (!QuarvoCxGridDuplicateDialog(DetailPatternView() != nullptr, asLast, withDetails)) return;
    }
    // While this is set, NewRecordAdded copies from source. The scope restores the old value on
    // every way out, exceptions included, so later plain inserts copy nothing.
    const ScopedValue<TQClass_Record*> duplicating(FDuplicateRecordSource, source);
    TQClass_Record* copy = nullptr;
    const int row = FocusedRow();
    // With 10 filtered rows, a source in row 9 has no row after it, so the copy is appended even
    // if asLast is false. A source in row 3 moves the focus to row 4 and inserts there.
    if (asLast || row >= FilteredRowCount() - 1) {
        copy = AppendRecord();
    } else {
        // The copy stands right after its source.
        FocusFilteredRow(row + 1, -1);
        copy = InsertRecord();
    }
    if (!copy) return;
    // The copy is posted before the handler gets it. The choice of withDetails is only handed on;
    // this method copies no detail records itself.
    Post();
    if (FParentGrid && FParentGrid->QGrid_OnAfterDuplicateRecord)
        FParentGrid->QGrid_OnAfterDuplicateRecord(this, copy, source, withDetails);
}

void TQuarvoCxTableView::AppendBarCodeRecord(const QString& ABarCode) {
    if (!FParentGrid || !FParentGrid->QGrid_OnAddBarCodeRecord) return;
    TQClass_Record* record = nullptr;
    {
        // The flag covers the append alone and is back before the focus moves and Post runs. The
        // content must be set before AppendRecord, because NewRecordAdded passes it to the
        // handler.
        const ScopedValue<bool> barCode(FBarCodeNewRecord, true);
        FBarCodeContent = ABarCode;
        record = AppendRecord();
    }
    if (!record) return;
    if (FBarCodeFocusField == -1)
        FocusFirstVisibleColumn();
    else
        SetFocusedFieldIndex(FBarCodeFocusField);
    if (FBarCodeRecordComplete) Post();
}

bool TQuarvoCxTableView::AllowDeleteRecord(TQClass_Record* ARecord) const {
    if (!ARecord) return false;
    // A record locked by measurements or documents is refused with a message, and the grid's
    // handler is not asked.
    if (ARecord->RecordLockType == TRecordLockType::rlockt_HasMeasurements ||
        ARecord->RecordLockType == TRecordLockType::rlockt_HasDocuments) {
        const int what = ARecord->RecordLockType == TRecordLockType::rlockt_HasMeasurements ? 2441 : 2857;
        MsgDlg(Format(GetText(2682), {GetText(what)}), GetText(2159), TMsgDlgType::mtInformation);
        return false;
    }
    bool allow = true;
    if (FParentGrid && FParentGrid->QGrid_OnBeforeDeleteRecord)
        FParentGrid->QGrid_OnBeforeDeleteRecord(nullptr, QuarvoTable(), ARecord, allow);
    return allow;
}

void TQuarvoCxTableView::DeleteRecords() {
    if (!State_CanDeleteRecord() || !FQuarvoCxDataSource) return;
    // A record still being inserted is removed by Cancel after one confirmation; neither the
    // handler nor DeleteSelectedRecords takes part.
    if (FEditState == TQuarvoCxEditState::cxes_Inserting) {
        if (ConfirmDelete(1)) Cancel();
        return;
    }
    // A grid handler replaces the deletion below completely. If it returns false, data display and
    // selection stay as they are.
    if (FParentGrid && FParentGrid->QGrid_OnDeleteRecords) {
        bool changed = true;
        try {
            changed = FParentGrid->QGrid_OnDeleteRecords(nullptr, QuarvoTable());
        } catch (...) {
            // The handler may have deleted some records before it failed, so the view is refreshed
            // and the selection dropped before the error goes on.
            DataChanged();
            FMainView->clearSelection();
            throw;
        }
        if (changed) {
            DataChanged();
            FMainView->clearSelection();
            if (FParentGrid) FParentGrid->ColumnChartFollow(this);
        }
        return;
    }
    if (DeleteSelectedRecords()) {
        DataChanged();
        if (FParentGrid) FParentGrid->ColumnChartFollow(this);
    }
}

void TQuarvoCxTableView::FocusedCellChanged(const QModelIndex& Current, const QModelIndex& Previous) {
    // ApplyViewSettings and ResetViewSettings set FInBuildColumns while they move columns; focus
    // changes from that time are ignored.
    if (FInBuildColumns || !Current.isValid()) return;
    TQClass_Record* record = RecordOfViewRow(Current.row());
    if (!record) return;
    TQClass_Table* table = QuarvoTable();
    if (!Previous.isValid() || Current.row() != Previous.row()) {
        // Only one change of row is swallowed, as the flag is cleared here. The return also skips
        // the column part below.
        if (FSkipSenselessRowChangeAfterAppend) {
            FSkipSenselessRowChangeAfterAppend = false;
            return;
        }
        RefreshRestrictedDictionaryItems(record);
        if (FParentGrid && FParentGrid->QGrid_OnFocusedRecordChanged)
            FParentGrid->QGrid_OnFocusedRecordChanged(nullptr, table, record, ColumnFieldIndex(Current.column()));
        if (FParentGrid) FParentGrid->ChartsFollowRow(FilteredRowOfViewRow(Current.row()), FQuarvoCxDataSource->RecordIndexOf(record));
    }
    if (Previous.isValid() && Current.column() != Previous.column()) {
        // The move to the first cell of a new record is no field change.
        if (FSkipFocusedItemChangedOnNewRecord) {
            FSkipFocusedItemChangedOnNewRecord = false;
            return;
        }
        const int previousField = ColumnFieldIndex(Previous.column());
        // Only a move within the row validates the field that was left, and only if its column has
        // one. A failed check shows the error and holds back the item event and the chart update.
        if (Current.row() == Previous.row() && previousField != -1 && !ValidateField(record, previousField)) {
            ShowValidationError(record, previousField);
            return;
        }
        if (FParentGrid && FParentGrid->QGrid_OnFocusedItemChanged)
            FParentGrid->QGrid_OnFocusedItemChanged(nullptr, table, record, ColumnFieldIndex(Current.column()));
        if (FParentGrid) FParentGrid->ColumnChartFollow(this);
    }
}

// CommonKeyDown swallows Tab and Down in this state, so that pressing them again does not pile up
// empty records.
bool TQuarvoCxTableView::IsUntouchedNewRecord() const {
    return FEditState == TQuarvoCxEditState::cxes_Inserting && !FEditModified && !EditorTextChanged();
}

bool TQuarvoCxTableView::EditorTextChanged() const {
    QString text;
    // Only the result counts here; the text itself is dropped.
    return EditingBand()->OpenEditorText(text);
}

std::vector<int> TQuarvoCxTableView::VisibleColumnsInOrder() const {
    std::vector<int> columns;
    const QHeaderView* fixedHeader = FFixedView->horizontalHeader();
    const QHeaderView* mainHeader = FMainView->horizontalHeader();
    // Fixed columns come first, then the main ones, each band in its shown order. With columns 0
    // and 1 fixed and column 4 dragged before 3, the result is 0, 1, 4, 3.
    for (int v = 0; v < fixedHeader->count(); ++v)
        if (const int c = fixedHeader->logicalIndex(v); !FFixedView->isColumnHidden(c)) columns.push_back(c);
    for (int v = 0; v < mainHeader->count(); ++v)
        if (const int c = mainHeader->logicalIndex(v); !FMainView->isColumnHidden(c)) columns.push_back(c);
    return columns;
}

void TQuarvoCxTableView::FocusFirstVisibleColumn() {
    const std::vector<int> columns = VisibleColumnsInOrder();
    if (columns.empty()) return;
    const QModelIndex current = FMainView->currentIndex();
    if (current.isValid() && current.column() == columns.front()) return;
    SetFocusedFieldIndex(ColumnFieldIndex(columns.front()));
}

void TQuarvoCxTableView::AppendBelowLastRow() {
    TQuarvoCxItemView* band = EditingBand();
    // If the open text cannot be committed, the editor stays open and no record is appended.
    if (!band->CommitOpenEditor()) return;
    band->CloseEditorWithoutCommit();   // its text is written
    if (AppendRecord()) FocusFirstVisibleColumn();
}

bool TQuarvoCxTableView::CommonKeyDown(int AKey, Qt::KeyboardModifiers AShift) {
    // Other modifier bits, such as the one for the keypad, are masked out, since the tests below
    // compare for equality.
    const Qt::KeyboardModifiers shift = AShift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const QModelIndex current = FMainView->currentIndex();
    const std::vector<int> columns = VisibleColumnsInOrder();
    const int row = FocusedRow();
    switch (AKey) {
    case Qt::Key_Tab:
        if (shift != Qt::NoModifier || columns.empty() || !current.isValid()) break;
        if (current.column() != columns.back() || row != FilteredRowCount() - 1) break;
        if (IsUntouchedNewRecord()) return true;
        // On the last cell, Tab goes on to a new record, as Down does.
        AppendBelowLastRow();
        return true;
    case Qt::Key_Backtab:
        // On the very first cell the key is swallowed instead of being handed on.
        if (!columns.empty() && current.isValid() && current.column() == columns.front() && row == 0) return true;
        break;
    case Qt::Key_Delete:
        if (shift != Qt::ControlModifier) break;
        DeleteRecords();
        return true;
    case Qt::Key_Down:
        if (IsUntouchedNewRecord()) return true;
        // Down on the last row (with no detail open below it) goes on to a new record.
        if (FDataEditMode && current.isValid() && row >= 0 && row == FilteredRowCount() - 1 && !DetailViewOfRow(row)) {
            AppendBelowLastRow();
            return true;
        }
        break;
    case Qt::Key_D:
        if (shift != Qt::ControlModifier) break;
        DuplicateRecord();
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        if (shift != Qt::ControlModifier || FilteredRowCount() == 0) break;
        FocusFilteredRow(AKey == Qt::Key_Home ? 0 : FilteredRowCount() - 1, -1);
        return true;
    case Qt::Key_F3:
        if (shift == Qt::NoModifier) ViewValidMessage({TQuarvoCxValidationOption::gcxv_ValidShowOKMessage});
        break;
    case Qt::Key_A:
        if (shift != Qt::ControlModifier) break;
        FMainView->selectAll();
        return true;
    default:
        break;
    }
    // Ctrl with the configuration's long-help key.
    if (shift == Qt::ControlModifier && AKey == VkToQtKey(QuarvoLongHelpShortCut())) {
        ShowFieldLongHelp();
        return true;
    }
    return false;
}

} // namespace quarvo
