// TQuarvoCxTableView: editing and validation. A written cell is checked by the table's own rules and the grid's
// QGrid_OnCellValidate before it is written; a record is checked as a whole before the view posts it, and the
// message of a refused record is shown once the post has unwound.
#include "ui/grid/TQuarvoCxTableView.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Quarvo.h"
#include "core/TQClass_StringList.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/DateTime.h"
#include "platform/Exceptions.h"
#include "platform/FormatSettings.h"
#include "platform/Format.h"
#include "platform/Messages.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "tables/IQuarvoObject.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldValidate.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/grid/TQuarvoCxDataSource.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableViewWidgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

namespace quarvo {

namespace {

// "Data field" and "Content" as labels: each ends with one colon.
QString LabelText(int AIdent) {
    QString text = GetText(AIdent);
    if (!text.endsWith(QLatin1Char(':'))) text += QLatin1Char(':');
    return text;
}

} // namespace

IQuarvoObject* TQuarvoCxTableView::RecordObject(const TQClass_Record* ARecord) {
    if (!ARecord || !ARecord->QuarvoTag) return nullptr;
    return dynamic_cast<IQuarvoObject*>(dynamic_cast<TQ_Quarvo*>(static_cast<TObject*>(ARecord->QuarvoTag)));
}

bool TQuarvoCxTableView::ValidateCellContent(TQClass_Record* Record, int FieldIndex, const QString& AText) {
    TQClass_Table* table = QuarvoTable();
    const TQClass_FieldDef* field = FQuarvoCxDataSource ? FQuarvoCxDataSource->FieldDefOf(FieldIndex) : nullptr;
    if (!table || !field || !State_CanEditCell(Record, FieldIndex)) return true;
    FValidInfo->Clear();
    // A text column stores its field's character case, whatever put the text into the editor.
    const auto* textProperties = dynamic_cast<const TQuarvoCxTextEditProperties*>(
        ColumnProperties(FQuarvoCxDataSource->ColumnOfField(FieldIndex)));
    QString text = textProperties ? textProperties->ApplyCharCase(AText) : AText;
    TDateTime date = 0;
    const TQClass_FieldValidate* options = field->ValidateOptions();
    if (options && options->IsCxDateValidation() && !text.trimmed().isEmpty()) {
        const QString s = text.trimmed();
        bool ok = false;
        switch (options->ValidateType()) {
        case TVAL_VType::VPxDate:
            ok = TryStrToDate(s, date, FormatSettings);
            break;
        case TVAL_VType::VPxTime:
            ok = TryStrToTime(s, date, FormatSettings);
            break;
        default:
            ok = TryStrToDateTime(s, date, FormatSettings);
            break;
        }
        if (!ok) {
            QString longName;
            if (FParentGrid && FParentGrid->UseLocalizeStrings) longName = field->Field_LocalizedLong();
            if (longName.isEmpty()) longName = field->Field_Long();
            FValidInfo->IsValid = false;
            FValidInfo->ErrorMessage = LabelText(5896) + QLatin1Char(' ') + longName + QStringLiteral("\r\n") +
                                       LabelText(4716) + QLatin1Char(' ') + text + QStringLiteral("\r\n\r\n") +
                                       Format(GetText(1645), {text});
            return false;
        }
        if (date == 0) text.clear();
    }
    QString content = text;
    table->TableStructure()->PrepareValidationInfo(FieldIndex, *FValidInfo);
    if (!FIgnoreValidImmediateChange) {
        table->Edit_ValidateFieldContent(Record, *FValidInfo, content);
        if (!FValidInfo->IsValid) return false;
    }
    if (content.isEmpty()) content = text;
    if (!FIgnoreValidImmediateChange && FParentGrid && FParentGrid->QGrid_OnCellValidate) {
        FParentGrid->QGrid_OnCellValidate(this, Record, FieldIndex, content, date, *FValidInfo);
        if (!FValidInfo->IsValid) return false;
    }
    const auto updatedList = CreateRoot<TQClass_IDList>();
    const auto refreshList = CreateRoot<TQClass_IDList>();
    TQClass_IDList& updated = *updatedList;
    TQClass_IDList& refresh = *refreshList;
    QString calculationMessage;
    table->Edit_ContentFromControl(Record, FieldIndex, content, date, &updated);
    table->Edit_FieldContentChanged(Record, FieldIndex, updated, calculationMessage);
    if (table->TableStructure()->GetDescription()->Tab_Type() == 1 && updated.Count() > 0)
        if (IQuarvoObject* object = RecordObject(Record)) object->UpdateRecordFromGrid(Record, table, &updated);
    if (!calculationMessage.isEmpty()) {
        MsgDlg(calculationMessage, GetText(3876), TMsgDlgType::mtInformation);
        calculationMessage.clear();
    }
    Record->RecordReadOnlyType = TRecordReadOnlyType::rroyt_NotCalculated;
    if (FParentGrid && FParentGrid->QGrid_OnFieldContentChanged) {
        FParentGrid->QGrid_OnFieldContentChanged(nullptr, table, Record, FieldIndex, updated, refresh,
                                                 calculationMessage);
        for (int i = 0; i < refresh.Count(); ++i) {
            const int column = FQuarvoCxDataSource->ColumnOfField(int(refresh.GetID(i)));
            if (column >= 0) UpdateDictionaryItems(Record, column, true);
        }
        if (!calculationMessage.isEmpty()) MsgDlg(calculationMessage, GetText(3876), TMsgDlgType::mtInformation);
    }
    if (FParentGrid) FParentGrid->ChartsValueChanged(Record, FQuarvoCxDataSource->FieldDefOf(FieldIndex), FieldIndex);
    return true;
}

bool TQuarvoCxTableView::ValidateField(TQClass_Record* Record, int FieldIndex) {
    if (!State_CanEditCell(Record, FieldIndex)) return true;
    FValidInfo->Clear();
    QuarvoTable()->TableStructure()->PrepareValidationInfo(FieldIndex, *FValidInfo);
    QuarvoTable()->Edit_ValidateStaticFieldContent(Record, *FValidInfo);
    return FValidInfo->IsValid;
}

bool TQuarvoCxTableView::ValidateRecord(TQClass_Record* Record) {
    TQClass_Table* table = QuarvoTable();
    if (!Record || !table) return true;
    FValidInfo->Clear();
    FValidInfo->InLayerValidType = TTG_ValidLayerType::rt_standard;
    FValidInfo->InvalidClass = Record;
    const auto fieldList = CreateRoot<TQClass_IDList>();
    TQClass_IDList& fields = *fieldList;
    for (int i = 0; i < FFieldList->Count(); ++i)
        if (State_CanEditCell(Record, int(FFieldList->GetID(i)))) fields.AddID(FFieldList->GetID(i));
    table->EDIT_ValidateStaticRecordContent(Record, fields, *FValidInfo);
    if (!FValidInfo->IsValid) return false;
    if (!FParentGrid || !FParentGrid->QGrid_OnRecordValidate) return true;
    FValidInfo->Clear();
    FParentGrid->QGrid_OnRecordValidate(nullptr, table, Record, &fields, *FValidInfo);
    FValidInfo->InvalidClass = Record;
    return FValidInfo->IsValid;
}

bool TQuarvoCxTableView::RecordIsInvalid(TQClass_Record* Record, int FieldIndex) {
    if (!FDataEditMode || !Record) return false;
    if (FieldIndex != -1 && !ValidateField(Record, FieldIndex)) return true;
    return !ValidateRecord(Record);
}

bool TQuarvoCxTableView::HasRecordWarning(TQClass_Record* Record) {
    if (!Record || !FParentGrid || !FParentGrid->QGrid_OnRecordWarning) return false;
    FValidInfo->Clear();
    FValidInfo->InLayerValidType = TTG_ValidLayerType::rt_standard;
    FValidInfo->InvalidClass = Record;
    FParentGrid->QGrid_OnRecordWarning(nullptr, QuarvoTable(), Record, *FValidInfo);
    return !FValidInfo->IsValid;
}

bool TQuarvoCxTableView::ValidateFocused(TQuarvoCxValidationOptions ValidationOptions) {
    FValidInfo->Clear();
    TQClass_Table* table = QuarvoTable();
    if (!FDataEditMode || !table) return true;
    if (TQClass_Record* record = FocusedQuarvoRecord()) {
        const int field = FocusedFieldIndex();
        table->TableStructure()->PrepareValidationInfo(field, *FValidInfo);
        FValidInfo->InvalidClass = record;
        QString text;
        TQuarvoCxItemView* band = EditingBand();
        if (band->OpenEditorText(text)) {
            const QString original = text;
            table->Edit_ValidateFieldContent(record, *FValidInfo, text);
            if (!FValidInfo->IsValid) return false;
            if (FParentGrid && FParentGrid->QGrid_OnCellValidate) {
                FParentGrid->QGrid_OnCellValidate(this, record, field, original, 0, *FValidInfo);
                if (!FValidInfo->IsValid) return false;
            }
            if (!band->CommitOpenEditor()) return false;
        }
        if (RecordIsInvalid(record, field)) return false;
    }
    if (ValidationOptions.Contains(TQuarvoCxValidationOption::gcxv_ValidAllRecords)) {
        FValidInfo->Clear();
        TQuarvoCxTableView* view = FParentGrid ? FParentGrid->FocusedQuarvoTableView() : this;
        if (!view) view = this;
        std::vector<TQClass_Record*> records;
        view->GetFilteredRecords(records);
        TQClass_Record* focused = view->FocusedQuarvoRecord();
        for (TQClass_Record* record : records) {
            if (record == focused) continue;
            if (!view->ValidateRecord(record)) {
                // The view that checked holds the message; it is this view's message from here on.
                if (view != this) *FValidInfo = view->ValidInfo();
                FValidInfo->InvalidClass = record;
                return false;
            }
        }
    }
    return true;
}

TQuarvoCxItemView* TQuarvoCxTableView::EditingBand() const {
    return FFixedView->IsEditing(FFixedView->currentIndex()) ? FFixedView : FMainView;
}

bool TQuarvoCxTableView::ViewValidMessage(TQuarvoCxValidationOptions ValidationOptions) {
    if (!ValidateFocused(ValidationOptions)) {
        ShowValidMessage();
        return false;
    }
    if (ValidationOptions.Contains(TQuarvoCxValidationOption::gcxv_ValidShowOKMessage))
        MsgDlg(GetText(1642), GetText(1635), TMsgDlgType::mtInformation);
    return true;
}

void TQuarvoCxTableView::ShowValidMessage() {
    ShowValidationError(static_cast<TQClass_Record*>(FValidInfo->InvalidClass), FValidInfo->InFieldIndex);
}

void TQuarvoCxTableView::ShowValidationError(TQClass_Record* ErrorRecord, int ErrorField) {
    const QString message = FValidInfo->ErrorMessage;
    if (ErrorRecord && FQuarvoCxDataSource && FQuarvoCxDataSource->RecordIndexOf(ErrorRecord) >= 0)
        SetFocusedQuarvoRecordIndex(FQuarvoCxDataSource->RecordIndexOf(ErrorRecord));
    if (ErrorField != -1) SetFocusedFieldIndex(ErrorField);
    FValidInfo->ErrorMessage = message;
    ShowValidationMessage();
}

void TQuarvoCxTableView::ImmediateChange(QWidget* Editor) {
    auto* line = qobject_cast<QLineEdit*>(Editor);
    if (auto* combo = qobject_cast<QComboBox*>(Editor)) line = combo->lineEdit();
    TQuarvoCxItemView* view = FMainView;
    for (QWidget* w = Editor; w; w = w->parentWidget())
        if (auto* itemView = qobject_cast<TQuarvoCxItemView*>(w)) {
            view = itemView;
            break;
        }
    if (!line) return;
    const int caret = line->cursorPosition();
    const QString typed = line->text();
    {
        const ScopedValue<bool> immediate(FIgnoreValidImmediateChange, true);
        view->CommitOpenEditor();
    }
    // The views' refresh of the editor from the record put the stored text into it, which drops the blanks at its
    // end (the one typed between two words among them), moved the caret and cleared the mark of a change: the blanks
    // come back, the text goes on as typed, and the cell's last write checks it in full.
    qsizetype kept = typed.size();
    while (kept > 0 && typed.at(kept - 1).isSpace()) --kept;
    if (const QString shown = line->text(); kept < typed.size() && (shown.isEmpty() || !shown.back().isSpace()))
        line->setText(shown + typed.mid(kept));
    line->setCursorPosition(caret);
    line->setModified(true);
}

QRect TQuarvoCxTableView::FocusedCellScreenRect() const {
    const QModelIndex current = FMainView->currentIndex();
    if (!current.isValid()) return QRect();
    QTableView* view = current.column() < FFixedEditCols ? static_cast<QTableView*>(FFixedView) : FMainView;
    const QRect rect = view->visualRect(current);
    if (!view->isVisible() || !rect.isValid() || !view->viewport()->rect().intersects(rect)) return QRect();
    return QRect(view->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

void TQuarvoCxTableView::ShowValidationMessage() {
    if (FValidInfo->InLayerValidType != TTG_ValidLayerType::rt_standard) {
        // A layer-description failure shows where the text breaks the description's syntax.
        if (!QuarvoCxGridSep3ErrorDialog)
            throw EQuarvoError::CreateStr(
                QStringLiteral("ShowValidationMessage: the layer-description error dialog is not registered"));
        QuarvoCxGridSep3ErrorDialog(*FValidInfo);
    } else {
        const TMsgDlgType type = FValidInfo->IsWarning ? TMsgDlgType::mtWarning : TMsgDlgType::mtError;
        const QRect cell = FocusedCellScreenRect();
        if (cell.isValid())
            MsgDlgButtonsPos(FValidInfo->ErrorMessage, GetText(1635), {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK,
                             cell.bottomRight() + QPoint(5, 5), type, 1);
        else
            MsgDlg(FValidInfo->ErrorMessage, GetText(1635), type);
    }
    if (!FSyntaxMessageTimer) {
        FSyntaxMessageTimer = new QTimer(this);
        FSyntaxMessageTimer->setSingleShot(true);
        QTimer* timer = FSyntaxMessageTimer;
        connect(timer, &QTimer::timeout, timer, &QObject::deleteLater);
    }
    FSyntaxMessageTimer->start(500);
}

void TQuarvoCxTableView::BeforePost(TQClass_Record* ARecord) {
    if (!ARecord) return;
    FMessageHandler->QuarvoCxView = this;
    static const QEvent::Type MQ3 = RegisterWindowMessage(QStringLiteral("Quarvo-MQ3"));
    const bool ownView = !FParentGrid || FParentGrid->FocusedQuarvoTableView() == this;
    try {
        if (RecordIsInvalid(ARecord, -1)) {
            FMessageHandler->ErrorRecord = ownView ? ARecord : nullptr;
            FMessageHandler->ErrorField = ownView ? FValidInfo->InFieldIndex : -1;
            PostMessage(FMessageHandler, MQ3, 75, 2);
            throw EAbort();
        }
        if (FParentGrid && FParentGrid->ShowRecordWarnings && HasRecordWarning(ARecord)) {
            FMessageHandler->ErrorRecord = nullptr;
            FMessageHandler->ErrorField = -1;
            PostMessage(FMessageHandler, MQ3, 75, 2);
        }
        if (FParentGrid && FParentGrid->QGrid_OnRecordPost)
            FParentGrid->QGrid_OnRecordPost(nullptr, QuarvoTable(), ARecord,
                                            FEditState == TQuarvoCxEditState::cxes_Inserting
                                                ? TQuarvoRecord_PostType::RecordPost_Insert
                                                : TQuarvoRecord_PostType::RecordPost_Update);
        if (FParentGrid) FParentGrid->ColumnChartFollow(this);
    } catch (...) {
        // A detail edit that cannot be posted is dropped; the master keeps its focus.
        if (!ownView) Cancel();
        throw;
    }
}

} // namespace quarvo
