// TQuarvoCxTableView: the buttons of dictionary, link and user-button cells, the spell check of cells and editors,
// the layer-description tree of a cell, and the short and long help of the focused field from the table's input
// mask.
#include "ui/grid/TQuarvoCxTableView.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Quarvo.h"
#include "core/TQClass_StringList.h"
#include "core/TQuarvoEditSpellChecker.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_TableDatabaseDictionary.h"
#include "definitions/TQClass_Mask.h"
#include "dictionaries/TDictionaryQueryHelper.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "platform/Types.h"
#include "tables/IQuarvoObject.h"
#include "runtime/ui/QuarvoGuardedCall.h"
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

#include <QLineEdit>
#include <QPainter>

namespace quarvo {

namespace {

// The item view whose cell the editor edits.
TQuarvoCxItemView* ItemViewOf(QWidget* AEditor, TQuarvoCxItemView* ADefault) {
    for (QWidget* w = AEditor; w; w = w->parentWidget())
        if (auto* view = qobject_cast<TQuarvoCxItemView*>(w)) return view;
    return ADefault;
}

// Gives the cell the editor's new text without writing the record a second time: the caller stored the value
// (or the cell's later write stores it). The text is set after the views were told, so that their refresh of the
// editor from the record does not replace it. The editor's read-only flag is back afterwards, also when the write
// raises.
void PostEditorText(TQuarvoCxTableView* AView, TQuarvoCxItemView* AItemView, QLineEdit* AEdit, const QString& AText) {
    const bool readOnly = AEdit->isReadOnly();
    AEdit->setReadOnly(false);
    try {
        AView->QuarvoCxDataSource()->SetSkipSetValue();
        ItemViewOf(AEdit, AItemView)->CommitOpenEditor();
        AEdit->setText(AText);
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

void TQuarvoCxTableView::DictionaryButtonClick(QLineEdit* Edit) {
    TQClass_Record* record = nullptr;
    int fieldIndex = -1;
    TQClass_FieldDef* field = nullptr;
    if (!Edit || !GetEditContext(record, fieldIndex, field)) return;
    auto* dictionary = dynamic_cast<TQClass_Dictionary*>(field->DICT_GetDictionary());
    if (!dictionary) return;
    TQClass_Table* table = QuarvoTable();
    // A dictionary kept in this very table is read again, so that the search offers the table's current codes.
    const QString descriptor = dictionary->GetDescription().Descriptor;
    if (QuarvoDictionaryRegistration) {
        const QString reloadName = QuarvoDictionaryRegistration->GetDictionary_ReloadTableStructureName(descriptor);
        if (!reloadName.isEmpty() && reloadName == table->TableStructure()->GetStructureDescriptor()) {
            QuarvoDictionaryRegistration->UnLoadDictionary(descriptor);
            DICTIONARY_LoadDatabaseDictionary(*table, descriptor);
            dictionary = dynamic_cast<TQClass_Dictionary*>(field->DICT_GetDictionary());
            if (!dictionary) return;
        }
    }
    TDictionaryQueryHelper query;
    query.EditText = Edit->text();
    query.EditSelStart = Edit->hasSelectedText() ? Edit->selectionStart() : Edit->cursorPosition();
    query.EditSelLength = int(Edit->selectedText().size());
    query.InpFldType = field->DictionaryInputType();
    query.IsSEPCompatible = false;
    query.SEPDefWB = 0;
    if (FParentGrid && FParentGrid->QGrid_OnDictionaryRestriction)
        FParentGrid->QGrid_OnDictionaryRestriction(nullptr, table, record, fieldIndex, query.Restriction);
    query.FieldData = record->GetValue(fieldIndex);
    if (!QuarvoCxGridSearchDicCode)
        throw EQuarvoError::CreateStr(
            QStringLiteral("DictionaryButtonClick: the dictionary-code search is not registered"));
    if (!QuarvoCxGridSearchDicCode(dictionary, query)) return;
    if (query.QK_MultiChanged) {
        record->SetValue(fieldIndex, query.FieldData);
        record->SetRecordState(TRecordState::trst_update);
    }
    PostEditorText(this, FMainView, Edit, query.EditText);
    if (!query.QK_MultiChanged) {
        // The cell's write stores the text when the editor is left.
        Edit->setModified(true);
        MarkModified();
    } else if (IQuarvoObject* object = RecordObject(record)) {
        const auto fields = CreateRoot<TQClass_IDList>();
        if (table->TableStructure()->GetDescription()->Tab_Type() == 1) fields->AddID(fieldIndex);
        object->UpdateRecordFromGrid(record, table, fields.get());
    }
    Edit->setSelection(query.EditSelStart, query.EditSelLength);
}

bool TQuarvoCxTableView::SpellCheckField(const TQClass_FieldDef* AField) const {
    if (!AField || !QuarvoCxGridSpellCheckOn || !QuarvoCxGridSpellCheckOn() || !AField->SupportSpellChecker())
        return false;
    return !AField->ValidateOptions() || AField->ValidateOptions()->ValidateType() != TVAL_VType::VLinkV;
}

TQ_EditSpellCheck TQuarvoCxTableView::SpellCheckHandler() {
    return [this](TObject* Sender, TQuarvoEditSpellChecker& Checker) {
        GuardedCall([&] { EditSpellCheck(Sender, Checker); });
    };
}

void TQuarvoCxTableView::SetEditorSpellCheck(QWidget* AEditor, bool AOn, const TQ_EditSpellCheck& AHandler) {
    if (auto* edit = qobject_cast<TQuarvoPxButtonEdit*>(AEditor))
        edit->SpellCheckChanged(AOn, AHandler);
    else if (auto* combo = qobject_cast<TQuarvoPxComboBox*>(AEditor))
        combo->SpellCheckChanged(AOn, AHandler);
    else if (auto* numeric = qobject_cast<TQuarvoCxNumericEdit*>(AEditor))
        numeric->SpellCheckChanged(AOn, AHandler);
}

void TQuarvoCxTableView::EditSpellCheck(TObject*, TQuarvoEditSpellChecker& SpellChecker) {
    TQClass_Record* record = nullptr;
    int fieldIndex = -1;
    TQClass_FieldDef* field = nullptr;
    if (!GetEditContext(record, fieldIndex, field)) return;
    // A check of its own: the validation information may hold a message still to be shown.
    TTQ_ValidInfo info;
    TQClass_Table* table = QuarvoTable();
    table->TableStructure()->PrepareValidationInfo(fieldIndex, info);
    if (FParentGrid && FParentGrid->QGrid_OnDictionaryRestriction)
        FParentGrid->QGrid_OnDictionaryRestriction(nullptr, table, record, fieldIndex,
                                                   info.InFieldDictionaryRestriction);
    table->Edit_SpellFieldContent(SpellChecker, info);
}

void TQuarvoCxTableView::DrawSpellErrors(QPainter& Painter, int AColumn, int FieldIndex, const QRect& TextRect,
                                         const QRect& ContentRect, const QString& AText, TQClass_Record* Record) {
    const QModelIndex current = FMainView->currentIndex();
    if (current.isValid() && current.column() == AColumn &&
        (FMainView->IsEditing(current) || FFixedView->IsEditing(current)))
        return;
    TQClass_Table* table = QuarvoTable();
    TTQ_ValidInfo info;
    table->TableStructure()->PrepareValidationInfo(FieldIndex, info);
    if (FParentGrid && FParentGrid->QGrid_OnDictionaryRestriction)
        FParentGrid->QGrid_OnDictionaryRestriction(nullptr, table, Record, FieldIndex,
                                                   info.InFieldDictionaryRestriction);
    TQuarvoEditSpellChecker checker;
    checker.SetContent(AText);
    table->Edit_SpellFieldContent(checker, info);
    if (checker.SpellElements().empty()) return;
    const QRect band(QPoint(TextRect.left(), TextRect.bottom()), QPoint(TextRect.right(), ContentRect.bottom()));
    checker.DrawSpellElements(Painter, FromQRect(band));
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
    if (!QuarvoCxGridSep3TreeDialog)
        throw EQuarvoError::CreateStr(
            QStringLiteral("ShowSEP3Tree: the layer-description tree dialog is not registered"));
    QuarvoCxGridSep3TreeDialog(*dictionary, text);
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
