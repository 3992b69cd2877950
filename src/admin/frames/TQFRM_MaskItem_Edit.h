// TQFRM_MaskItem_Edit: the frame of an input field of a mask (TQClass_MaskItem_Edit). The user binds it to a data
// field chosen from the general-data fields of every object type of the global definitions, sets the required,
// disabled, multi-line and join flags and the character conversion, and chooses the validation kind among those that
// suit the field's type. Choosing another field adapts the flags and the kind to it; whenever the kind changes, the
// item's tree node rebuilds its children, so that the node of the kind's parameters is shown. Every change is written
// at once and reported with change code 201.
//
// Unsuitable kinds are refused by disabling their buttons; the frame does not check the item as a whole. Without
// global definitions the field list is empty; without a selected field only the caption of LBValid changes.
#pragma once

#include "base/Q3_TC.h"
#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_FieldDef;
class TQClass_MaskItem_Edit;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoCxTreeList;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;

class TQFRM_MaskItem_Edit : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_MaskItem_Edit, TQ3PropertyFrame)
public:
    explicit TQFRM_MaskItem_Edit(QWidget* AOwner);
    void SetupEdits() override;

    TQClass_MaskItem_Edit* EditItem() const;
    // The field definition of the selected row of the field list; none without one.
    TQClass_FieldDef* SelectedFieldDef() const;

    // One row per pair of long name and field name among the fields of the general-data tables (table type 1) of
    // every object type of the global definitions; the first table with the pair gives the field definition.
    void FillFieldList();
    // VPxPV shows "Format", or "Date"/"Timestamp" for a date/time-stamp field; the other kinds their button; every
    // kind that no button offers "none".
    void ShowValidationType();
    // LBValid with the field's type letter, length and display decimals; the flags and kind buttons enabled as the
    // selected field allows. Without a selected field only LBValid changes.
    void UpdateValidationControls();
    // Flags and kind made to suit the selected field (in setup).
    void AdaptToField();
    // The kind of the first checked button in the order value range, double, format, values, dictionary, date,
    // timestamp; VNoV when none of them is checked.
    TVAL_VType CheckedValidationType() const;

    void FieldListSelectionChanged();
    void CBRequiredClick();
    void CBDisabledClick();
    void CBMultilineClick();
    void CBJoinFieldsClick();
    void CBCharCaseChange();
    void ValidationButtonClick();

    TQuarvoLabel* LBField;
    TQuarvoPanel* PNField;
    TQuarvoCxTreeList* FieldList;
    TQuarvoCheckBox* CBRequired;
    TQuarvoCheckBox* CBDisabled;
    TQuarvoCheckBox* CBMultiline;
    TQuarvoCheckBox* CBJoinFields;
    TQuarvoLabel* LBCharCase;
    TQuarvoCBDropDownList* CBCharCase;
    TQuarvoLabel* LBValid;
    TQuarvoRadioButton* RBVNo;
    TQuarvoRadioButton* RBVRange;
    TQuarvoRadioButton* RBVFloat;
    TQuarvoRadioButton* RBVFormat;
    TQuarvoRadioButton* RBVLookup;
    TQuarvoRadioButton* RBVDict;
    TQuarvoRadioButton* RBVDate;
    TQuarvoRadioButton* RBVTimestamp;

private:
    // Stores the kind, shows it and lets the item's node rebuild its children.
    void SetValidationType(TVAL_VType AType);
};

} // namespace quarvo
