// TQuarvoCxTableView: the buttons of link and user-button cells, the layer-description tree of a cell, and the
// short and long help of the focused field from the table's input mask.
#include "ui/grid/TQuarvoCxTableView.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Mask.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "ui/grid/TQuarvoCxDataSource.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableViewWidgets.h"

#include <QLineEdit>

namespace quarvo {

namespace {

// Writes the editor's new text into its cell without writing the record a second time: the caller stored the
// value. The editor's read-only flag is back afterwards, also when the write raises.
void PostEditorText(TQuarvoCxTableView* AView, TQuarvoCxItemView* AItemView, QLineEdit* AEdit, const QString& AText) {
    const bool readOnly = AEdit->isReadOnly();
    AEdit->setReadOnly(false);
    try {
        AEdit->setText(AText);
        AView->QuarvoCxDataSource()->SetSkipSetValue();
        AItemView->CommitOpenEditor();
    } catch (...) {
        AEdit->setReadOnly(readOnly);
        throw;
    }
    AEdit->setReadOnly(readOnly);
}

} // namespace

bool TQuarvoCxTableView::GetEditContext(TQClass_Record*& Record, int& FieldIndex, TQClass_FieldDef*& Field) const {
    if (!FDataEditMode || !FQuarvoCxDataSource) return false;
    Record = FocusedQuarvoRecord();
    FieldIndex = FocusedFieldIndex();
    Field = FieldIndex == -1 ? nullptr : const_cast<TQClass_FieldDef*>(FQuarvoCxDataSource->FieldDefOf(FieldIndex));
    return Record && Field;
}

void TQuarvoCxTableView::LinkButtonClick(QLineEdit* Edit) {
    TQClass_Record* record = nullptr;
    int fieldIndex = -1;
    TQClass_FieldDef* field = nullptr;
    if (!Edit || !FParentGrid || !FParentGrid->QGrid_OnDefineLink || !GetEditContext(record, fieldIndex, field)) return;
    const TLinkDialogType type =
        field->IsField(QStringLiteral("INVIDT")) ? TLinkDialogType::ldt_Parent : TLinkDialogType::ldt_Child;
    QString identifier;
    QString text;
    if (!FParentGrid->QGrid_OnDefineLink(this, type, identifier, text)) return;
    TQClass_Table* table = QuarvoTable();
    const bool parent = type == TLinkDialogType::ldt_Parent;
    const int idField = table->FindFieldIndex(parent ? QStringLiteral("INVID") : QStringLiteral("LNKINVID"));
    const int textField = table->FindFieldIndex(parent ? QStringLiteral("INVIDT") : QStringLiteral("LNKINVIDT"));
    if (idField >= 0) record->SetValue(idField, identifier);
    if (textField >= 0) record->SetValue(textField, text);
    record->SetRecordState(TRecordState::trst_update);
    PostEditorText(this, FMainView, Edit, text);
}

void TQuarvoCxTableView::UserButtonClick(QLineEdit* Edit) {
    TQClass_Record* record = nullptr;
    int fieldIndex = -1;
    TQClass_FieldDef* field = nullptr;
    if (!Edit || !FParentGrid || !FParentGrid->QGrid_OnUserBtnContent || !GetEditContext(record, fieldIndex, field))
        return;
    QString text = record->GetValue(fieldIndex);
    if (!FParentGrid->QGrid_OnUserBtnContent(this, record, fieldIndex, text)) return;
    record->SetValue(fieldIndex, text);
    record->SetRecordState(TRecordState::trst_update);
    Edit->setFocus();
    PostEditorText(this, FMainView, Edit, text);
    Edit->setModified(true);
    MarkModified();
}

void TQuarvoCxTableView::ShowSEP3Tree(QLineEdit* Edit) {
    TQClass_Record* record = nullptr;
    int fieldIndex = -1;
    TQClass_FieldDef* field = nullptr;
    if (!Edit || !GetEditContext(record, fieldIndex, field)) return;
    const auto* dictionary = dynamic_cast<const TQClass_Dictionary*>(field->DICT_GetDictionary());
    if (!dictionary) return;
    const QString text = Edit->text();
    QString trimmed = text;
    while (!trimmed.isEmpty() && trimmed.back().isSpace()) trimmed.chop(1);
    if (trimmed.isEmpty() || !dictionary->GetDescription().IsSEP) {
        MsgDlg(GetText(4049), GetText(4048), TMsgDlgType::mtInformation);
        return;
    }
    throw EQuarvoError::CreateStr(
        QStringLiteral("ShowSEP3Tree: the tree display of a layer description is not available in this version"));
}

TQClass_MaskItem_Edit* TQuarvoCxTableView::FocusedMaskItem() const {
    const TQClass_FieldDef* field = FocusedField();
    return FGridMask && field ? FGridMask->FindItem_Edit(field->Field_Name()) : nullptr;
}

QString TQuarvoCxTableView::GetFieldShortHelp() const {
    const TQClass_MaskItem_Edit* item = FocusedMaskItem();
    const TQClass_LocalizeStrings* help = item ? item->ShortHelpLocalizeStrings() : nullptr;
    return help ? help->GetUIString(CurrentUILanguage) : QString();
}

void TQuarvoCxTableView::ShowFieldLongHelp() {
    const TQClass_MaskItem_Edit* item = FocusedMaskItem();
    const TQClass_LocalizeStrings* help = item ? item->LongHelpLocalizeStrings() : nullptr;
    const QString text = help ? help->GetUIString(CurrentUILanguage) : QString();
    if (text.isEmpty()) return;
    const TQClass_FieldDef* field = FocusedField();
    QString caption;
    if (FParentGrid && FParentGrid->UseLocalizeStrings) caption = field->Field_LocalizedLong();
    if (caption.isEmpty()) caption = field->Field_Long();
    MsgDlg(text, caption, TMsgDlgType::mtInformation);
}

} // namespace quarvo
