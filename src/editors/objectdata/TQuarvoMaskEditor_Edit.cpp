// The input-mask editor's edit state of the focused field: whether it was typed in, and dropping what was typed.
#include "editors/objectdata/TQuarvoMaskEditor.h"

#include "definitions/TQClass_Mask.h"
#include "platform/ScopedValue.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace quarvo {

namespace {

// The focused input field of the editor (a control that carries its mask item); none without one.
QWidget* FocusedInputField(const TQuarvoMaskEditor& AEditor) {
    QWidget* Focus = AEditor.focusWidget();
    // CancelDataEdit casts the tag of the returned widget to a mask item, so a widget outside the
    // editor must not get through here.
    if (!Focus || !AEditor.isAncestorOf(Focus)) return nullptr;
    // In an editable combo the focus widget can be the inner line edit, which has no tag of its
    // own. The combo around it carries the mask item, so the search goes one step up.
    if (qobject_cast<QComboBox*>(Focus->parentWidget()) && GetTag(Focus) == 0) Focus = Focus->parentWidget();
    return GetTag(Focus) != 0 ? Focus : nullptr;
}

} // namespace

bool TQuarvoMaskEditor::State_EditModified() const {
    QWidget* Field = FocusedInputField(*this);
    if (const auto* Line = qobject_cast<const QLineEdit*>(Field)) return Line->isModified();
    if (const auto* Memo = qobject_cast<const QPlainTextEdit*>(Field)) return Memo->document()->isModified();
    // A combo that is not editable has no line edit and is reported as unmodified.
    if (const auto* Combo = qobject_cast<const QComboBox*>(Field))
        return Combo->lineEdit() && Combo->lineEdit()->isModified();
    return false;
}

// Replaces the typed text by the content the current record has for the field. Without a mask
// item, table or record it returns early and the typed text stays.
void TQuarvoMaskEditor::CancelDataEdit() {
    QWidget* Field = FocusedInputField(*this);
    auto* Item = Field ? reinterpret_cast<TQClass_MaskItem_Edit*>(GetTag(Field)) : nullptr;
    const TQClass_Table* Table = DataTable();
    const TQClass_Record* Record = CurrentRecord();
    if (!Item || !Table || !Record) return;
    const int Index = Table->FindFieldIndex(Item->FieldName());
    // A field that the table does not have is shown blank.
    const QString Text = Index >= 0 ? Table->Edit_ContentToEditControl(Record, Index) : QString();
    ScopedValue<bool> Guard(FInSetDataToControls, true);
    if (auto* Line = qobject_cast<QLineEdit*>(Field)) {
        Line->setText(Text);
        // With the flag cleared, State_EditModified reports false until the user types again.
        Line->setModified(false);
    } else if (auto* Memo = qobject_cast<QPlainTextEdit*>(Field)) {
        Memo->setPlainText(Text);
        Memo->document()->setModified(false);
    } else if (auto* Combo = qobject_cast<QComboBox*>(Field)) {
        Combo->setEditText(Text);
        if (Combo->lineEdit()) Combo->lineEdit()->setModified(false);
    }
}

} // namespace quarvo
