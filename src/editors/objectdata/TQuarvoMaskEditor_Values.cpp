// The input-mask editor's values and checks: committing a control's text into the record, validating a field, a
// page and the whole record, showing an error at its field, the syntax check, and the keys and focus rules of the
// edit controls.
#include "editors/objectdata/TQuarvoMaskEditor.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_Mask.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "shell/TDLG_Sep3Quarvo.h"
#include "tables/IQuarvoDictionaries.h"
#include "tables/TQClass_TableDescription.h"
#include "base/QuarvoLanguages.h"
#include "platform/DateTime.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_FieldValidate.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoCxEdit.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPlainTextEdit>
#include <QTimer>

namespace quarvo {

namespace {

// Reads the mask item back from the widget's tag, where it is kept as a plain pointer. The cast
// has no type check, so a tag on a watched control must hold either nothing or a
// TQClass_MaskItem_Edit. A null object or one that is no widget gives null, and callers test for
// that.
TQClass_MaskItem_Edit* EditItemOf(const QObject* AControl) {
    const auto* Widget = qobject_cast<const QWidget*>(AControl);
    return Widget ? reinterpret_cast<TQClass_MaskItem_Edit*>(GetTag(Widget)) : nullptr;
}

// A combo's key presses reach the editor through its line edit's filter; the combo's own filter skips them.
bool ComboWithLineEdit(const QObject* AWatched) {
    const auto* Combo = qobject_cast<const QComboBox*>(AWatched);
    return Combo && Combo->lineEdit();
}

// Reads the text as typed, whatever the kind of control. A null pointer or another kind of widget
// gives an empty string, which callers can't tell from an emptied field.
QString TextOf(const QWidget* AControl) {
    // An emptied picture keeps its literals in the text; it holds no value.
    if (const auto* Masked = qobject_cast<const TQuarvoCxMaskEdit*>(AControl); Masked && Masked->IsEmpty())
        return QString();
    if (const auto* Line = qobject_cast<const QLineEdit*>(AControl)) return Line->text();
    if (const auto* Memo = qobject_cast<const QPlainTextEdit*>(AControl)) return Memo->toPlainText();
    if (const auto* Combo = qobject_cast<const QComboBox*>(AControl)) return Combo->currentText();
    return QString();
}

// Callers raise FInSetDataToControls around this call, because setting a text fires textChanged,
// and its handler would otherwise commit the shown form back into the record.
void ShowText(QWidget* AControl, const QString& AText) {
    if (auto* Line = qobject_cast<QLineEdit*>(AControl)) {
        // Setting the text of a line edit moves the cursor, drops the undo history and clears the
        // modified flag that eventFilter reads on focus loss, so an equal text is left alone.
        if (Line->text() != AText) Line->setText(AText);
    } else if (auto* Memo = qobject_cast<QPlainTextEdit*>(AControl)) {
        if (Memo->toPlainText() != AText) Memo->setPlainText(AText);
    } else if (auto* Combo = qobject_cast<QComboBox*>(AControl)) {
        Combo->setEditText(AText);
    }
}

bool IsDateField(const TQClass_MaskItem_Edit& AItem) {
    const TQClass_FieldValidate* Options = AItem.EditFieldDef ? AItem.EditFieldDef->ValidateOptions() : nullptr;
    return Options && Options->IsCxDateValidation();
}

} // namespace

// Gives the field's position in the current table, or -1 when there is no table, the item has no
// field definition or the table lacks the name. An index of 0 or more therefore also proves that
// EditFieldDef is set; ValidateField relies on this.
int TQuarvoMaskEditor::FieldIndexOf(const TQClass_MaskItem_Edit& AItem) const {
    const TQClass_Table* Table = DataTable();
    return Table && AItem.EditFieldDef ? Table->FindFieldIndex(AItem.FieldName()) : -1;
}

// Several gates must all open: edit mode, the item's own enabled flag, an existing control, the
// table's permission for the field and, for an edit object with a current record, that object's
// answer for this very record. The widget's enabled state plays no part here.
bool TQuarvoMaskEditor::ItemEditable(const TQClass_MaskItem_Edit& AItem) const {
    if (!FInEditMode || !AItem.Enabled() || !AItem.EditComponent) return false;
    TQClass_Table* Table = DataTable();
    const int Index = FieldIndexOf(AItem);
    if (!Table || Index < 0 || !Table->EDIT_CanEditField(Index)) return false;
    TQClass_Record* Record = CurrentRecord();
    if (auto* Edit = dynamic_cast<TQClass_QuarvoEditObject*>(QuarvoObject); Edit && Record)
        return Edit->Edit_CanEditField(Record, Index);
    return true;
}

// Wires a control for two stages of commit. Each change of text commits at once with AImmediate
// true, and leaving the control runs ControlLeft, which validates first and then commits with
// false. The handlers look the item up through the tag when the signal comes instead of holding on
// to it.
void TQuarvoMaskEditor::ConnectEditControl(QWidget* AControl) {
    AControl->installEventFilter(this);
    if (auto* Line = qobject_cast<QLineEdit*>(AControl)) {
        connect(Line, &QLineEdit::textChanged, this, [this, Line] {
            // Texts set by the editor itself must not count as typing. Without this test
            // ShowFieldEverywhere would start a new commit for each control it refreshes.
            if (FInSetDataToControls) return;
            if (TQClass_MaskItem_Edit* Item = EditItemOf(Line)) CommitField(*Item, true);
            // The preview comes after the commit because it is handed the record, which by then
            // holds the new value.
            if (OnLayerPreview && CurrentRecord()) OnLayerPreview(DataTable(), CurrentRecord(), -1);
        });
        connect(Line, &QLineEdit::editingFinished, this, [this, Line] { ControlLeft(Line); });
        if (auto* Button = qobject_cast<TQuarvoPxButtonEdit*>(Line))
            connect(Button, &TQuarvoButtonEdit::ButtonClick, this, [this, Button] {
                if (TQClass_MaskItem_Edit* Item = EditItemOf(Button)) DictionarySearch(*Item);
            });
    } else if (auto* Combo = qobject_cast<QComboBox*>(AControl); Combo && Combo->lineEdit()) {
        // The combo's own line edit takes the keys: the editor watches it, too.
        Combo->lineEdit()->installEventFilter(this);
        connect(Combo->lineEdit(), &QLineEdit::textChanged, this, [this, Combo] {
            if (FInSetDataToControls) return;
            if (TQClass_MaskItem_Edit* Item = EditItemOf(Combo)) CommitField(*Item, true);
            if (OnLayerPreview && CurrentRecord()) OnLayerPreview(DataTable(), CurrentRecord(), -1);
        });
        connect(Combo->lineEdit(), &QLineEdit::editingFinished, this, [this, Combo] { ControlLeft(Combo); });
        // A pick from the list does not take the focus away, so editingFinished would come later.
        // Treating the pick as leaving the combo validates and commits it at once.
        connect(Combo, &QComboBox::activated, this, [this, Combo] {
            if (!FInSetDataToControls) ControlLeft(Combo);
        });
    } else if (auto* Memo = qobject_cast<QPlainTextEdit*>(AControl)) {
        // QPlainTextEdit has no editingFinished signal, so a memo is wired for the commit while
        // typing and not for ControlLeft.
        connect(Memo, &QPlainTextEdit::textChanged, this, [this, Memo] {
            if (FInSetDataToControls) return;
            if (TQClass_MaskItem_Edit* Item = EditItemOf(Memo)) CommitField(*Item, true);
            if (OnLayerPreview && CurrentRecord()) OnLayerPreview(DataTable(), CurrentRecord(), -1);
        });
    }
}

// The full check on leaving: validate, show the text the check may have replaced, commit, then
// refresh the field's controls. A refused text stays in the control, and the final commit does not
// take place.
void TQuarvoMaskEditor::ControlLeft(QWidget* AControl) {
    // FSkipValidation is raised while the editor moves the focus or the page itself; a check in
    // that moment would overwrite FValidInfo and could open a message in the middle of the move.
    if (FInSetDataToControls || FSkipValidation || !FInEditMode) return;
    TQClass_MaskItem_Edit* Item = EditItemOf(AControl);
    if (!Item || !ItemEditable(*Item)) return;
    QString Text = TextOf(AControl);
    if (!ValidateField(*Item, Text)) {
        FValidInfo.MaskPageIdx = currentIndex();
        FValidInfo.MaskEntryIdx = ItemIndexOnPage(currentIndex(), *Item);
        // While the timer exists, an error message is on the screen or was closed less than half a
        // second ago, so the error is recorded without a further message.
        if (!FErrorTimer) ShowErrorFieldAndMsg();
        return;
    }
    // ValidateField may have put a dictionary's form in place of the typed text. It has to reach
    // the control before CommitField, which reads the control again and does not get this string.
    if (!Text.isEmpty() && Text != TextOf(AControl)) {
        ScopedValue<bool> Guard(FInSetDataToControls, true);
        ShowText(AControl, Text);
    }
    CommitField(*Item, false);
    ShowFieldEverywhere(*Item);
}

// Counts all items of the page, not just the edit items. ValidatePage and ShowErrorFieldAndMsg use
// the same numbering, so an index found here can be handed on through FValidInfo.MaskEntryIdx.
int TQuarvoMaskEditor::ItemIndexOnPage(int APage, const TQClass_MaskItem_Edit& AItem) const {
    const TQClass_MaskPage* Page = FInputMask ? FInputMask->MaskPages()->Page(APage) : nullptr;
    for (int i = 0; Page && i < Page->MaskItems()->Count(); ++i)
        if (Page->MaskItem(i) == &AItem) return i;
    return -1;
}

// Refreshes each control on any page whose item has the same field name, ignoring case, with the
// record's display form. The record is the source here, so a value must be committed before this
// call.
void TQuarvoMaskEditor::ShowFieldEverywhere(const TQClass_MaskItem_Edit& AItem) {
    const TQClass_Table* Table = DataTable();
    const TQClass_Record* Record = CurrentRecord();
    const int Index = FieldIndexOf(AItem);
    if (!Table || !Record || Index < 0) return;
    const QString Display = Table->Edit_ContentToDisplayControl(Record, Index);
    ScopedValue<bool> Guard(FInSetDataToControls, true);
    for (int p = 0; p < FInputMask->MaskPages()->Count(); ++p)
        for (TMaskItem_Edit_Enumerator It = FInputMask->MaskPages()->Page(p)->GetEnumerator(); It.MoveNext();) {
            auto* Control = qobject_cast<QWidget*>(It.Current()->EditComponent);
            if (!Control || It.Current()->FieldName().compare(AItem.FieldName(), Qt::CaseInsensitive) != 0) continue;
            // The focused control keeps what the user typed.
            if (Control->hasFocus() && It.Current() == &AItem) continue;
            ShowText(Control, Display);
        }
}

// Takes the control's text into the record and sets off what depends on it. AImmediate is true
// while the user types and false once the entry is finished; the strip conversion and most of the
// follow-up work wait for false.
void TQuarvoMaskEditor::CommitField(TQClass_MaskItem_Edit& AItem, bool AImmediate) {
    TQClass_Record* Record = CurrentRecord();
    TQClass_Table* Table = DataTable();
    const int Index = FieldIndexOf(AItem);
    if (!Record || !Table || Index < 0 || !ItemEditable(AItem)) return;
    auto* Control = qobject_cast<QWidget*>(AItem.EditComponent);
    QString Text = TextOf(Control);
    // The date travels beside the text. For a field that is no date, and for a blank one, it stays
    // 0 and the text alone counts.
    TDateTime Date = 0;
    if (IsDateField(AItem) && !Text.trimmed().isEmpty()) {
        // An unreadable date commits -1 (the table keeps the stored value); the date 0 commits an empty text.
        if (!TryStrToDate(Text, Date))
            Date = -1;
        else if (Date == 0)
            Text.clear();
    }
    auto Changed = CreateRuntime<TQClass_IDList>();
    // Follow-up work on the object and the other controls runs when the table reports that it took
    // the content. Changed collects field ids on the way and tells GENDATA_UpdateRecord what to
    // carry over.
    if (Table->Edit_ContentFromControl(Record, Index, Text, Date, Changed.get())) {
        if (EdType == TTITEdType::MSKEdGeneralData && QuarvoObject)
            QuarvoObject->GENDATA_UpdateRecord(Record, Table, Changed.get());
        if (WellWithVersions()) QuarvoObject->WELL_UpdateDataFromVersion(Record->GetValueInt(QStringLiteral("INTV")), 3);
        // The other controls of the field show the new value.
        ShowFieldEverywhere(AItem);
    }
    // The strip conversion takes the pair once it is entered: converted while it is typed, the other coordinate
    // would move under a half-typed one.
    if (!AImmediate && QuarvoObject && (SameText(CurrentStructureDescriptor(), QStringLiteral("ROTEXGEO")) ||
                         SameText(CurrentStructureDescriptor(), QStringLiteral("KEVNHA"))) &&
        (SameText(AItem.FieldName(), QStringLiteral("XCOORD")) || SameText(AItem.FieldName(), QStringLiteral("YCOORD"))))
        ConvertStripCoordinates();
    // Runs even when the table took nothing over, because leaving an already committed field still
    // has to trigger the calculations that were held back during typing.
    FieldContentChanged(AItem, AImmediate);
}

// Lets the table and then the OnFieldContentChanged handler react to the new value, and shows what
// they calculated. Fields whose options ask for the immediate event get this on each keystroke,
// the others when the entry is finished.
void TQuarvoMaskEditor::FieldContentChanged(TQClass_MaskItem_Edit& AItem, bool AImmediate) {
    const TQClass_FieldValidate* Options = AItem.EditFieldDef ? AItem.EditFieldDef->ValidateOptions() : nullptr;
    const bool ImmediateField = Options && Options->ValidateImmediateChangeEvent();
    TQClass_Record* Record = CurrentRecord();
    TQClass_Table* Table = DataTable();
    // Besides the timing, the record must be in the update state: a record that was merely looked
    // at and left again starts no calculation. Editing the general defaults is excluded as well.
    if ((ImmediateField || !AImmediate) && !FEditGeneralDefaults && Record && Table &&
        Record->RecordState() == TRecordState::trst_update) {
        auto Calculated = CreateRuntime<TQClass_IDList>();
        auto RefreshLists = CreateRuntime<TQClass_IDList>();
        QString Message;
        const int Index = FieldIndexOf(AItem);
        Table->Edit_FieldContentChanged(Record, Index, *Calculated, Message);
        // The handler gets the same Calculated list and Message the table has just filled, so it
        // can add to both. The lists are evaluated after this call for that reason.
        if (OnFieldContentChanged) OnFieldContentChanged(Table, Record, Index, *Calculated, *RefreshLists, Message);
        if (Calculated->Count() > 0 && EdType == TTITEdType::MSKEdGeneralData && QuarvoObject)
            QuarvoObject->GENDATA_UpdateRecord(Record, Table, Calculated.get());
        for (int i = 0; i < Calculated->Count(); ++i) {
            const QString Name = Table->TableStructure()->GetFieldDefs()->GetFieldName(int(Calculated->GetID(i)));
            // FindItem_Edit yields one item for the name, which is enough: ShowFieldEverywhere
            // goes on to find all controls of that field. A calculated field without an item on
            // the mask is skipped.
            if (TQClass_MaskItem_Edit* Other = FInputMask->FindItem_Edit(Name)) ShowFieldEverywhere(*Other);
        }
        QStringList Refill;
        for (int i = 0; i < RefreshLists->Count(); ++i)
            Refill << Table->TableStructure()->GetFieldDefs()->GetFieldName(int(RefreshLists->GetID(i)));
        if (!Refill.isEmpty()) RefillDictionaryCombos(Refill);
        // The message comes after the refresh, so the user reads it with the calculated values
        // already in view.
        if (!Message.isEmpty()) MsgDlg(Message, GetText(3876), TMsgDlgType::mtInformation);
        if (!AImmediate && OnImmediateContentChanged) OnImmediateContentChanged(Table, Record);
        UpdateEnabledStates();
    }
    RefreshVarLabels(AImmediate ? currentIndex() : -1);
}

// Checks one text and leaves the details in FValidInfo, replacing those of any earlier check.
// AText is also an output: for the two dictionary input types below it receives the content as the
// check left it. A caller that needs an error's details must use or copy them before the next
// check.
bool TQuarvoMaskEditor::ValidateField(TQClass_MaskItem_Edit& AItem, QString& AText) {
    if (!FInEditMode) return true;
    FValidInfo.Clear();
    TQClass_Table* Table = DataTable();
    const int Index = FieldIndexOf(AItem);
    if (!Table || Index < 0) return true;
    Table->TableStructure()->PrepareValidationInfo(Index, FValidInfo);
    // A blank date is not judged here but goes on to the table's check like any other content.
    if (IsDateField(AItem) && !AText.trimmed().isEmpty()) {
        TDateTime Date = 0;
        // A readable date is accepted at this point and does not go through the table's field
        // check.
        if (TryStrToDate(AText, Date)) return true;
        FValidInfo.IsValid = false;
        FValidInfo.ErrorMessage = GetTextColonSpace(5896) + FValidInfo.InFieldLongName + QStringLiteral("\r\n") +
                                  GetTextColonSpace(4716) + AText + QStringLiteral("\r\n\r\n") +
                                  GetTextFmt(1645, {AText});
        // Marks the whole entry as wrong. For the text "abc" start 0 and length 3 make
        // ShowErrorFieldAndMsg select all three characters.
        FValidInfo.ErrorStart = 0;
        FValidInfo.ErrorLength = int(AText.length());
        return false;
    }
    // The check works on a copy because it may rewrite the content; for other input types the
    // typed text must stay as it is.
    QString Content = AText;
    Table->Edit_ValidateFieldContent(CurrentRecord(), FValidInfo, Content);
    if (!FValidInfo.IsValid) return false;
    const TVAL_InpFldType Input = AItem.EditFieldDef->DictionaryInputType();
    if ((Input == TVAL_InpFldType::TVQK_Single || Input == TVAL_InpFldType::TVQK_SingleNorm) && !Content.isEmpty())
        AText = Content;
    return true;
}

// Checks the editable fields in item order and stops at the first error, with its page and item
// index in FValidInfo. It reads the controls, not the record, so it also finds a text the record
// refused.
bool TQuarvoMaskEditor::ValidatePage(int APage) {
    const TQClass_MaskPage* Page = FInputMask ? FInputMask->MaskPages()->Page(APage) : nullptr;
    if (!FInEditMode || !Page) return true;
    for (int i = 0; i < Page->MaskItems()->Count(); ++i) {
        auto* Item = dynamic_cast<TQClass_MaskItem_Edit*>(Page->MaskItem(i));
        if (!Item || !Item->EditFieldDef || !ItemEditable(*Item)) continue;
        // A replacement made by ValidateField ends in this local string; unlike ControlLeft, the
        // page check changes neither control nor record.
        QString Text = TextOf(qobject_cast<QWidget*>(Item->EditComponent));
        if (!ValidateField(*Item, Text)) {
            FValidInfo.MaskPageIdx = APage;
            FValidInfo.MaskEntryIdx = i;
            return false;
        }
    }
    return true;
}

// Checks the record as a whole, first by the table's rules and then by the OnRecordValidate
// handler. On failure it also works out which control to point at.
bool TQuarvoMaskEditor::ValidateRecord() {
    TQClass_Record* Record = CurrentRecord();
    TQClass_Table* Table = DataTable();
    if (!Record || !Table || !FInputMask) return true;
    // The fields checked are those the record lets the user edit (ItemEditable), not the controls' enabled states,
    // which other events change: the check depends on the record alone.
    auto Fields = CreateRuntime<TQClass_IDList>();
    for (int p = 0; p < FInputMask->MaskPages()->Count(); ++p)
        for (TMaskItem_Edit_Enumerator It = FInputMask->MaskPages()->Page(p)->GetEnumerator(); It.MoveNext();) {
            const int Index = FieldIndexOf(*It.Current());
            // A field may have controls on several pages; adding its index just once keeps
            // duplicates out of the list.
            if (Index >= 0 && ItemEditable(*It.Current())) Fields->AddNotExistingID(quint32(Index));
        }
    FValidInfo.Clear();
    Table->EDIT_ValidateStaticRecordContent(Record, *Fields, FValidInfo);
    // The handler is asked once the table has found nothing, so its result can't hide a table
    // error. It starts from a cleared FValidInfo.
    if (FValidInfo.IsValid && OnRecordValidate) {
        FValidInfo.Clear();
        OnRecordValidate(Table, Record, *Fields, FValidInfo);
    }
    if (FValidInfo.IsValid) return true;
    // The error's place: the first editable control of the field, else the first field of the first page.
    FValidInfo.MaskPageIdx = 0;
    // Entry -1 tells ShowErrorFieldAndMsg to look for the first editable control of the page. It
    // remains when the error names no field, or one without an editable control on the mask.
    FValidInfo.MaskEntryIdx = -1;
    const QString Name = FValidInfo.InFieldIndex >= 0
                             ? Table->TableStructure()->GetFieldDefs()->GetFieldName(FValidInfo.InFieldIndex)
                             : QString();
    for (int p = 0; !Name.isEmpty() && p < FInputMask->MaskPages()->Count(); ++p) {
        const TQClass_MaskPage* Page = FInputMask->MaskPages()->Page(p);
        for (int i = 0; i < Page->MaskItems()->Count(); ++i) {
            const auto* Item = dynamic_cast<TQClass_MaskItem_Edit*>(Page->MaskItem(i));
            if (Item && ItemEditable(*Item) && Item->FieldName().compare(Name, Qt::CaseInsensitive) == 0) {
                FValidInfo.MaskPageIdx = p;
                FValidInfo.MaskEntryIdx = i;
                return false;
            }
        }
    }
    return false;
}

// Returns true when there is an error, the reverse of the Validate methods. The focused field is
// committed first, as its last state may not be in the record yet. Then come the current page, the
// other pages and the whole record, so an error in view is reported before one that needs a page
// change.
bool TQuarvoMaskEditor::HasSyntaxMsg() {
    if (!FInEditMode) return false;
    CommitFocusedField();
    if (!CurrentRecord()) return false;
    if (EdType == TTITEdType::MSKEdLayers && NothingTyped()) {
        // An untouched layer is accepted as the last record, but not in between. With 5 records,
        // index 4 passes (4 >= 4), while index 2 gives the error built below.
        if (FCurrentRecordIndex >= RecordCount() - 1) return false;
        FValidInfo.Clear();
        FValidInfo.IsValid = false;
        FValidInfo.ErrorMessage = GetText(1858);
        FValidInfo.MaskPageIdx = currentIndex();
        FValidInfo.MaskEntryIdx = -1;
        FValidInfo.ErrorStart = 0;
        FValidInfo.ErrorLength = 0;
        return true;
    }
    if (!ValidatePage(currentIndex())) return true;
    for (int p = 0; p < count(); ++p)
        if (p != currentIndex() && !ValidatePage(p)) return true;
    return !ValidateRecord();
}

// Looks at the record's values, not at the controls, and counts just the fields of enabled items.
// Without a record or a mask the answer is true.
bool TQuarvoMaskEditor::MaskIsEmpty() const {
    const TQClass_Record* Record = CurrentRecord();
    for (int p = 0; Record && FInputMask && p < FInputMask->MaskPages()->Count(); ++p)
        for (TMaskItem_Edit_Enumerator It = FInputMask->MaskPages()->Page(p)->GetEnumerator(); It.MoveNext();) {
            const int Index = FieldIndexOf(*It.Current());
            if (It.Current()->Enabled() && Index >= 0 && !Record->GetValue(Index).isEmpty()) return false;
        }
    return true;
}

// Brings the user to the place stored in FValidInfo and shows the message. The place must have
// been set by a check right before: MaskPageIdx and MaskEntryIdx decide the page and the control.
void TQuarvoMaskEditor::ShowErrorFieldAndMsg() {
    // A copy is needed because the focus loss to the message window can run ControlLeft, whose
    // ValidateField clears FValidInfo while the message still uses it.
    const TTQ_ValidInfo Info = FValidInfo;
    const TQClass_MaskPage* Page = FInputMask ? FInputMask->MaskPages()->Page(Info.MaskPageIdx) : nullptr;
    if (Page && Info.MaskPageIdx != currentIndex()) SwitchToMask(Info.MaskPageIdx, false);
    QWidget* Control = nullptr;
    if (Page && Info.MaskEntryIdx == -1) {
        for (TMaskItem_Edit_Enumerator It = Page->GetEnumerator(); It.MoveNext() && !Control;)
            if (ItemEditable(*It.Current())) Control = qobject_cast<QWidget*>(It.Current()->EditComponent);
    } else if (Page && Info.MaskEntryIdx >= 0 && Info.MaskEntryIdx < Page->MaskItems()->Count()) {
        if (auto* Item = dynamic_cast<TQClass_MaskItem_Edit*>(Page->MaskItem(Info.MaskEntryIdx)))
            Control = qobject_cast<QWidget*>(Item->EditComponent);
    }
    if (Control && Control->isVisible() && Control->isEnabled()) {
        // Moving the focus makes the control left behind report its end of editing; the guard
        // keeps that from starting a check of its own. It ends before the message is shown, where
        // the timer takes over.
        ScopedValue<bool> Guard(FSkipValidation, true);
        Control->setFocus();
        if (auto* Line = qobject_cast<QLineEdit*>(Control)) Line->setSelection(Info.ErrorStart, Info.ErrorLength);
    }
    // The timer is there, stopped, while the message is shown: the field loses the focus to the message window, and
    // its check on leaving must not bring the same message a second time.
    if (!FErrorTimer) {
        FErrorTimer = new QTimer(this);
        FErrorTimer->setSingleShot(true);
        // After the message closes, focus events may still arrive. For 500 ms more they find the
        // timer and show nothing; then it removes itself, and a new error can be shown on leaving
        // a field.
        FErrorTimer->setInterval(500);
        connect(FErrorTimer, &QTimer::timeout, this, [this] {
            FErrorTimer->deleteLater();
            FErrorTimer = nullptr;
        });
    }
    // A timer still running from an earlier error must not expire while this message is open, as
    // its handler would clear FErrorTimer and lift the block.
    FErrorTimer->stop();
    // An error without a field to point at is still shown: the check refuses, so the user must see why.
    const IQuarvoDictionaryRegistration* Dictionaries = GetQuarvoDictionaryRegistration();
    if (Info.InLayerValidType != TTG_ValidLayerType::rt_standard && Dictionaries &&
        Dictionaries->GetDictionaryByDescriptor(Info.InFieldDictionary)) {
        // A layer-description error shows where the text breaks the description's syntax; without its dictionary
        // that display shows nothing, so the message comes as any other.
        TTQ_ValidInfo LayerInfo = Info;
        ExecuteSep3SyntaxErrorDialog(LayerInfo);
    } else {
        MsgDlg(Info.ErrorMessage, GetText(1635), TMsgDlgType::mtError);
    }
    if (FErrorTimer) FErrorTimer->start();
}

// Commits as a finished entry (AImmediate false) but without validation, so the checks that follow
// see the record in the state the user has typed.
void TQuarvoMaskEditor::CommitFocusedField() {
    if (QWidget* Focus = focusWidget(); Focus && isAncestorOf(Focus))
        if (TQClass_MaskItem_Edit* Item = EditItemOf(Focus)) CommitField(*Item, false);
}

// ---- values set from code

void TQuarvoMaskEditor::SetFieldContent(const QString& AFieldName, const QString& AValue) {
    TQClass_Table* Table = DataTable();
    TQClass_Record* Record = CurrentRecord();
    const int Index = Table ? Table->FindFieldIndex(AFieldName) : -1;
    if (!FInEditMode || !HasData() || !Record || Index < 0) return;
    // General data is held by the object as well as by the record, so both get the value, and the
    // record is marked as updated by hand. Other tables leave that to SetValueCheckUpdate.
    if (EdType == TTITEdType::MSKEdGeneralData && QuarvoObject) {
        QuarvoObject->GENDATA_SetFieldContent(AFieldName, AValue, true);
        Record->SetValue(Index, AValue);
        Record->SetRecordState(TRecordState::trst_update);
    } else {
        Record->SetValueCheckUpdate(Index, AValue);
    }
    if (FInputMask)
        if (TQClass_MaskItem_Edit* Item = FInputMask->FindItem_Edit(AFieldName)) ShowFieldEverywhere(*Item);
}

// Takes lines of the form name=value and splits at the first equals sign: "XCOORD=1=2" sets XCOORD
// to "1=2", and "XCOORD=" sets an empty value. Lines without a sign or without a name are skipped.
void TQuarvoMaskEditor::UpdateFieldContents(const TStringList& ARefreshList) {
    for (int i = 0; i < ARefreshList.Count(); ++i) {
        const QString Line = ARefreshList[i];
        const qsizetype Equals = Line.indexOf(QLatin1Char('='));
        if (Equals <= 0) continue;
        SetFieldContent(Line.left(Equals), Line.mid(Equals + 1));
    }
}

// Gives the focused field the same check and commit as leaving it, while the focus stays where it
// is.
void TQuarvoMaskEditor::GeometryCheckDataFromEdit() {
    QWidget* Focus = focusWidget();
    if (!Focus || !isAncestorOf(Focus) || !EditItemOf(Focus)) return;
    ControlLeft(Focus);
}

// Acts on the focused line edit or memo. Cut and paste change the text there, and its textChanged
// handler then commits the result as if it had been typed.
void TQuarvoMaskEditor::DoClipCmd(TClipBoardCommand ATheCmd) {
    if (!FInEditMode) return;
    QWidget* Focus = focusWidget();
    if (!Focus || !isAncestorOf(Focus)) return;
    if (auto* Line = qobject_cast<QLineEdit*>(Focus)) {
        switch (ATheCmd) {
        case TClipBoardCommand::clpcm_Cut: Line->cut(); break;
        case TClipBoardCommand::clpcm_Copy: Line->copy(); break;
        case TClipBoardCommand::clpcm_Paste: Line->paste(); break;
        }
    } else if (auto* Memo = qobject_cast<QPlainTextEdit*>(Focus)) {
        switch (ATheCmd) {
        case TClipBoardCommand::clpcm_Cut: Memo->cut(); break;
        case TClipBoardCommand::clpcm_Copy: Memo->copy(); break;
        case TClipBoardCommand::clpcm_Paste: Memo->paste(); break;
        }
    }
}

// ---- what the table asks

void TQuarvoMaskEditor::GetExtendedValidationInfo(TQClass_Table*, TQClass_Record* ARecord, TTQ_ValidInfo& AValidInfo) {
    double Top = 0;
    double Bottom = 0;
    if (EdType == TTITEdType::MSKEdLayers && QuarvoObject && ARecord)
        QuarvoObject->LAYERS_GetLayerBegEnd(FTableDescriptor, ARecord, Top, Bottom);
    AValidInfo.InLayerTop = Top;
    AValidInfo.InLayerBottom = Bottom;
    AValidInfo.InLayerSubLayer = ActLayerID != -1;
    if (auto* Edit = dynamic_cast<TQClass_QuarvoEditObject*>(QuarvoObject); Edit && AValidInfo.InFieldIndex >= 0)
        Edit->Edit_GetDictionaryRestriction(ARecord, AValidInfo.InFieldIndex, UGLClassData,
                                            AValidInfo.InFieldDictionaryRestriction);
}

// Prepares the field's validation data for the spell checker. It uses its own Info, so a spell
// check does not disturb an error waiting in FValidInfo.
void TQuarvoMaskEditor::EditSpellCheck(QWidget* AControl, TQuarvoEditSpellChecker& AChecker) {
    TQClass_MaskItem_Edit* Item = EditItemOf(AControl);
    TQClass_Table* Table = DataTable();
    const int Index = Item ? FieldIndexOf(*Item) : -1;
    if (!HasData() || !Table || Index < 0) return;
    TTQ_ValidInfo Info;
    TQClass_TableStructure* Structure = Table->TableStructure();
    TQClass_TableDescription* Description = Structure->GetDescription();
    {
        // The layer descriptions of this type are checked as the first standard reads them.
        const bool Sep3 = SameText(Structure->GetStructureDescriptor(), QStringLiteral("S3SCHDAT"));
        // The flag belongs to the table's description, not to this check. It is switched just for
        // PrepareValidationInfo and then put back to its former value, so that other users of the
        // description don't see the change.
        const bool Before = Description->IsSEP1Compatible();
        if (Sep3) Description->SetIsSEP1Compatible(true);
        Structure->PrepareValidationInfo(Index, Info);
        if (Sep3) Description->SetIsSEP1Compatible(Before);
    }
    Info.InFieldDictionaryRestriction.ClassNodes = UGLClassData;
    if (auto* Edit = dynamic_cast<TQClass_QuarvoEditObject*>(QuarvoObject); Edit && CurrentRecord())
        Edit->Edit_GetDictionaryRestriction(CurrentRecord(), Index, UGLClassData, Info.InFieldDictionaryRestriction);
    Table->Edit_SpellFieldContent(AChecker, Info);
}

// Turns the shown value from its display form into its edit form when the field gets the focus,
// and provides the short help for the status bar. The focus loss in eventFilter leads back to the
// display form.
void TQuarvoMaskEditor::ControlEntered(QWidget* AControl) {
    FCurrentShortHlp.clear();
    TQClass_MaskItem_Edit* Item = EditItemOf(AControl);
    // The tag and the item must point at each other; a control the item no longer names as its own
    // is ignored.
    if (!Item || Item->EditComponent != AControl) return;
    const TQClass_Table* Table = DataTable();
    const TQClass_Record* Record = CurrentRecord();
    const int Index = FieldIndexOf(*Item);
    if (Table && Record && Index >= 0) {
        const QString EditForm = Table->Edit_ContentToEditControl(Record, Index);
        // Only the shown value turns into its edit form: a text the record did not take (an unreadable date the
        // error display comes back to) stays, so that the user can mend it and the checks still see it.
        const QString Shown = TextOf(AControl);
        if (EditForm != Shown && Shown == Table->Edit_ContentToDisplayControl(Record, Index)) {
            ScopedValue<bool> Guard(FInSetDataToControls, true);
            ShowText(AControl, EditForm);
        }
    }
    FCurrentShortHlp = Item->ShortHelpLocalizeStrings()->BuildIPString(DataInputLanguage, QString());
    if (OnStatusBarChange) OnStatusBarChange();
    UpdateButtonStates();
}

// Runs the complete check and reports the first error. A warning is shown but does not make the
// result false, and outside edit mode the answer is true without a check.
bool TQuarvoMaskEditor::CheckSyntax(bool AShowOK) {
    if (!FInEditMode) return true;
    if (HasSyntaxMsg()) {
        ShowErrorFieldAndMsg();
        return false;
    }
    // With AShowOK the user asked for the check, so warnings come for an unchanged record, too;
    // otherwise just for an updated one. The OK message appears if no warning was shown.
    if (!ShowEditorWarnings(!AShowOK) && AShowOK)
        MsgDlg(GetText(1642), GetText(1635), TMsgDlgType::mtInformation);
    return true;
}

// Returns true when a warning was shown, and false when there was nothing to warn about or no
// check took place.
bool TQuarvoMaskEditor::ShowEditorWarnings(bool AOnlyUpdatedRecord) {
    TQClass_Record* Record = CurrentRecord();
    if (!OnRecordWarning || !Record) return false;
    if (AOnlyUpdatedRecord && Record->RecordState() != TRecordState::trst_update) return false;
    FValidInfo.Clear();
    OnRecordWarning(DataTable(), Record, FValidInfo);
    if (FValidInfo.IsValid) return false;
    MsgDlg(FValidInfo.ErrorMessage, GetText(1635), TMsgDlgType::mtWarning);
    return true;
}

// ---- focus and keys

QWidget* TQuarvoMaskEditor::NextEditControl(QWidget* AFrom, bool ABackward) const {
    const TQClass_MaskPage* Page = FInputMask ? FInputMask->MaskPages()->Page(currentIndex()) : nullptr;
    if (!Page || !CurrentRecord()) return nullptr;
    const int Count = Page->MaskItems()->Count();
    int Start = -1;
    for (int i = 0; i < Count; ++i)
        if (const auto* Item = dynamic_cast<TQClass_MaskItem_Edit*>(Page->MaskItem(i)); Item && Item->EditComponent == AFrom)
            Start = i;
    // An unknown start is placed so that the first step lands on the end of the list: forward from
    // Count - 1 reaches item 0, backward from 0 reaches the last item.
    if (Start < 0) Start = ABackward ? 0 : Count - 1;
    // Going up to Count includes the start itself, so a page with a single editable field returns
    // that field.
    for (int Step = 1; Step <= Count; ++Step) {
        // The remainder of a negative number is negative in C++, hence the added Count. With 4
        // items, backward from 0: -1 % 4 = -1, plus 4 is 3, the last item.
        const int i = ((ABackward ? Start - Step : Start + Step) % Count + Count) % Count;
        const auto* Item = dynamic_cast<TQClass_MaskItem_Edit*>(Page->MaskItem(i));
        if (!Item || !Item->EditFieldDef || !ItemEditable(*Item)) continue;
        auto* Control = qobject_cast<QWidget*>(Item->EditComponent);
        if (Control && Control->isEnabled()) return Control;
    }
    return nullptr;
}

// Decides whether the page left may be left. FLastPage is the last accepted page and is updated on
// acceptance alone, so after a refusal it still names the page to return to.
void TQuarvoMaskEditor::ChangePage(int APage) {
    if (APage == FLastPage) return;
    if (FInCreateTabs || !FInEditMode || FSkipValidation || !CurrentRecord()) {
        FLastPage = APage;
        PageChangedSideEffect(APage);
        return;
    }
    bool Valid = false;
    {
        // An empty required field does not block the change; the syntax check reports it.
        const ScopedValue<bool> Required(SuspendRequiredFieldChecks, true);
        Valid = ValidatePage(FLastPage);
    }
    if (Valid) {
        FLastPage = APage;
        PageChangedSideEffect(APage);
        return;
    }
    {
        ScopedValue<bool> Guard(FSkipValidation, true);
        // Going back reports a page change again; it ends at the first test above, since the page
        // then equals FLastPage. The return comes before the message so that the faulty field is
        // in view.
        setCurrentIndex(FLastPage);
    }
    ShowErrorFieldAndMsg();
}

// Maps a combo's inner line edit to the combo, which carries the item in its tag. Any other
// widget, null included, comes back as it is.
QWidget* TQuarvoMaskEditor::InputControlOf(QWidget* AWidget) {
    if (auto* Combo = qobject_cast<QComboBox*>(AWidget ? AWidget->parentWidget() : nullptr);
        Combo && Combo->lineEdit() == AWidget)
        return Combo;
    return AWidget;
}

bool TQuarvoMaskEditor::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AEvent->type() == QEvent::FocusIn && EditItemOf(AWatched) && !FInSetDataToControls)
        ControlEntered(qobject_cast<QWidget*>(AWatched));
    if (AEvent->type() == QEvent::FocusOut && EditItemOf(AWatched)) {
        // An unchanged field shows its display form again once the control has handled the focus loss.
        QPointer<QWidget> Control = qobject_cast<QWidget*>(AWatched);
        // The zero delay lets the control finish its own focus handling first, including the check
        // and commit in ControlLeft. The control may be gone by then, which the QPointer shows.
        QTimer::singleShot(0, this, [this, Control] {
            if (!Control || Control->hasFocus()) return;
            TQClass_MaskItem_Edit* Item = EditItemOf(Control);
            const auto* Line = qobject_cast<QLineEdit*>(Control);
            // A line edit the user changed keeps its text, so that a refused entry is not
            // overwritten by the record's value. Combos and memos are no QLineEdit and are
            // refreshed in any case.
            if (Item && Item->EditComponent == Control && (!Line || !Line->isModified())) ShowFieldEverywhere(*Item);
        });
    }
    if (AEvent->type() == QEvent::KeyPress && !ComboWithLineEdit(AWatched) &&
        EditItemOf(InputControlOf(qobject_cast<QWidget*>(AWatched)))) {
        AWatched = InputControlOf(qobject_cast<QWidget*>(AWatched));
        auto* Key = static_cast<QKeyEvent*>(AEvent);
        if (Key->key() == Qt::Key_Tab || Key->key() == Qt::Key_Backtab) {
            // Tab never leaves the page: after the last field comes the first, before the first the last.
            const bool Backward = Key->key() == Qt::Key_Backtab || (Key->modifiers() & Qt::ShiftModifier);
            if (QWidget* Next = NextEditControl(qobject_cast<QWidget*>(AWatched), Backward)) Next->setFocus(Qt::TabFocusReason);
            // The key is consumed even when no other control was found; passed on, it would move
            // the focus out of the page.
            return true;
        }
        if (KeyDown(Key->key(), Key->modifiers())) return true;
    }
    return TQuarvoPageControl::eventFilter(AWatched, AEvent);
}

} // namespace quarvo
