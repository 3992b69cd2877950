// Dictionary input of the mask editor: the lists of the dictionary combo fields, the code search of the dictionary
// button edits (button and F2), the restriction both of them apply, and the tree of a layer description (F6).
#include "editors/objectdata/TQuarvoMaskEditor.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Mask.h"
#include "dictionaries/TDictionaryQueryHelper.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/TDLG_Sep3Quarvo.h"
#include "shell/TDlgSearchCode.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldValidate.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoCxEdit.h"

#include <QLineEdit>

namespace quarvo {

namespace {

// Gives null both for an item without a field definition and for one whose dictionary is not a
// TQClass_Dictionary. Callers test the result before they use the dictionary or the item's
// EditFieldDef.
TQClass_Dictionary* DictionaryOf(const TQClass_MaskItem_Edit& AItem) {
    return AItem.EditFieldDef ? dynamic_cast<TQClass_Dictionary*>(AItem.EditFieldDef->DICT_GetDictionary()) : nullptr;
}

} // namespace

// Starts from the class nodes of UGLClassData. The site object refines this only if it is an edit
// object, a record is current and the field is found in the table; otherwise the class nodes are
// the whole restriction.
TDictionaryQueryRestriction TQuarvoMaskEditor::DictionaryRestriction(const TQClass_MaskItem_Edit& AItem) {
    TDictionaryQueryRestriction Restriction;
    Restriction.ClassNodes = UGLClassData;
    const int Index = FieldIndexOf(AItem);
    if (auto* Edit = dynamic_cast<TQClass_QuarvoEditObject*>(QuarvoObject); Edit && CurrentRecord() && Index >= 0)
        Edit->Edit_GetDictionaryRestriction(CurrentRecord(), Index, UGLClassData, Restriction);
    return Restriction;
}

void TQuarvoMaskEditor::FillDictionaryCombo(TQClass_MaskItem_Edit& AItem) {
    auto* Combo = qobject_cast<TQuarvoPxComboBox*>(AItem.EditComponent);
    // A combo that already has entries counts as filled, so repeated calls cost nothing. A new
    // restriction therefore has no effect until the list is emptied, as RefillDictionaryCombo
    // does.
    if (!Combo || Combo->Items().Count() > 0) return;
    TStringList Lines;
    // The blank line goes in before the dictionary is looked up. A field without a dictionary thus
    // keeps a one-entry list and counts as filled on the next call.
    Lines.Add(QString());
    Combo->SetItems(Lines);
    const TQClass_Dictionary* Dictionary = DictionaryOf(AItem);
    if (!Dictionary) return;
    TDictionaryQueryRestriction Restriction = DictionaryRestriction(AItem);
    const TDictionaryBuildListOptions Options{TDictionaryBuildListOption::dicblo_AddEmptyEntry,
                                              TDictionaryBuildListOption::dicblo_DefineListLanguage};
    Dictionary->GetDefaultLongs(Lines, Options, &Restriction, DataInputLanguage);
    Combo->SetItems(Lines);
    // The combo offers the category's codes, while any code of the dictionary passes the check.
    if (!Restriction.InputCategory.isEmpty()) {
        // This second query runs only if a category narrowed the first. Combo->SetItems has been
        // called by then, so the wider list reaches the validation options but not the drop-down.
        Restriction.InputCategory.clear();
        Dictionary->GetDefaultLongs(Lines, Options, &Restriction, DataInputLanguage);
    }
    AItem.EditFieldDef->ValidateOptions()->SetDictionaryLongItems(Lines);
}

void TQuarvoMaskEditor::RefillDictionaryCombo(TQClass_MaskItem_Edit& AItem) {
    auto* Combo = qobject_cast<TQuarvoPxComboBox*>(AItem.EditComponent);
    if (!Combo) return;
    // Marks the list change as made by the program and not by the user; the old value comes back
    // when the scope ends.
    ScopedValue<bool> Guard(FInSetDataToControls, true);
    // The list must be emptied first, because FillDictionaryCombo returns at once for a combo with
    // entries.
    Combo->SetItems(TStringList());
    FillDictionaryCombo(AItem);
}

// Walks all pages of the mask and refills its VDictComboV items. An empty name list means all of
// them; otherwise names are matched without regard to case.
void TQuarvoMaskEditor::RefillDictionaryCombos(const QStringList& AFieldNames) {
    if (!FInputMask) return;
    for (int p = 0; p < FInputMask->MaskPages()->Count(); ++p)
        for (TMaskItem_Edit_Enumerator It = FInputMask->MaskPages()->Page(p)->GetEnumerator(); It.MoveNext();)
            if (It.Current()->ValidationType() == TVAL_VType::VDictComboV &&
                (AFieldNames.isEmpty() || AFieldNames.contains(It.Current()->FieldName(), Qt::CaseInsensitive)))
                RefillDictionaryCombo(*It.Current());
}

void TQuarvoMaskEditor::DictionarySearch(TQClass_MaskItem_Edit& AItem) {
    auto* Edit = qobject_cast<QLineEdit*>(AItem.EditComponent);
    if (!Edit || !HasData()) return;
    // An error stored with the item is shown in place of the search, before the dictionary is
    // touched.
    if (!AItem.DictionaryError.isEmpty()) {
        MsgDlg(AItem.DictionaryError, GetText(1747), TMsgDlgType::mtError);
        return;
    }
    TQClass_Dictionary* Dictionary = DictionaryOf(AItem);
    const TQClass_Table* Table = DataTable();
    const int Index = FieldIndexOf(AItem);
    if (!Dictionary || !Table || Index < 0) return;
    TDictionaryQueryHelper Helper;
    Helper.EditText = Edit->text();
    // The search gets the caret as well as the text. In "fS,gs" with "gs" selected it receives
    // start 3 and length 2; with nothing selected and the caret at the end, start 5 and length 0.
    Helper.EditSelStart = Edit->hasSelectedText() ? Edit->selectionStart() : Edit->cursorPosition();
    Helper.EditSelLength = int(Edit->selectedText().length());
    Helper.InpFldType = AItem.EditFieldDef->DictionaryInputType();
    Helper.IsSEPCompatible = Table->TableStructure()->IsSEPCompatible(Index);
    Helper.SEPDefWB = Table->TableStructure()->GetSEPDefWB(Index);
    Helper.Restriction = DictionaryRestriction(AItem);
    if (const TQClass_Record* Record = CurrentRecord()) Helper.FieldData = Record->GetValue(Index);
    // A search that returns false leaves field, record and selection as they were.
    if (!ExecuteSearchDicCode(Dictionary, Helper)) return;
    SetFieldContent(AItem.FieldName(), Helper.FieldData);
    {
        ScopedValue<bool> Guard(FInSetDataToControls, true);
        Edit->setText(Helper.EditText);
    }
    // In Qt setText clears both the modified flag and the selection, so both are set after it.
    // State_EditModified reads this flag.
    Edit->setModified(!Helper.QK_MultiChanged);
    Edit->setSelection(Helper.EditSelStart, Helper.EditSelLength);
    CommitField(AItem, false);
    // The preview comes after CommitField, so that it is drawn from the record with the new code.
    if (OnLayerPreview && CurrentRecord()) OnLayerPreview(DataTable(), CurrentRecord(), -1);
}

// Opens the tree only in edit mode, with the focus in a VDictV line edit that holds more than
// blanks and whose dictionary description is marked IsSEP. In other cases nothing happens, apart
// from the hint if the caller asked for it.
void TQuarvoMaskEditor::SEP3Tree(bool AShowHintMsg) {
    if (FInEditMode) {
        QWidget* Focused = InputControlOf(focusWidget());
        // The tag holds the address of the mask item as a number. The ancestor test comes first,
        // so that the tag of a control outside this editor is not taken for such an address.
        auto* Item = Focused && isAncestorOf(Focused) ? reinterpret_cast<TQClass_MaskItem_Edit*>(GetTag(Focused)) : nullptr;
        auto* Edit = qobject_cast<QLineEdit*>(Focused);
        const TQClass_Dictionary* Dictionary = Item && Item->EditComponent == Focused ? DictionaryOf(*Item) : nullptr;
        if (Edit && Dictionary && Item->ValidationType() == TVAL_VType::VDictV && !Trim(Edit->text()).isEmpty() &&
            Dictionary->GetDescription().IsSEP) {
            ExecuteSep3TreeDialog(*Dictionary, Edit->text());
            return;
        }
    }
    if (AShowHintMsg) MsgDlg(GetText(4049), GetText(4048), TMsgDlgType::mtInformation);
}

} // namespace quarvo
