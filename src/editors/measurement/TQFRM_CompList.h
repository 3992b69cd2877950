// The comparison lists of a measurement data type: TQFRM_CompList edits one list (name, abbreviation, revision
// date and its values, which are added and edited in a small properties dialog, deleted, moved, imported from and
// exported to a text file); TQfrm_CompListField edits one comparison value. The list's values collection is the
// truth: the value list is rebuilt from it after every change.
//
// A value text that is no number marks the value edit with its validation icon (93, text 6927) and leaves Value
// as it was; the message box comes only when the frame is confirmed with such a text.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_CompList;
class TQClass_CompListField;
class TQClass_MeasurementDataType;
class TQuarvoButton;
class TQuarvoButtonEdit;
class TQuarvoCxTreeList;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoSpeedButton;
class TQuarvoSpinEdit;

class TQfrm_CompListField : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQfrm_CompListField, TQ3PropertyFrame)
public:
    explicit TQfrm_CompListField(QWidget* AOwner);

    void SetupEdits() override;
    // 6927 for a value text that is no number, 6931 for an empty field name; for a new value below a data type
    // and a list also 6930 (name used in the list) and 6932 (no parameter of the data type); caption 6926.
    bool FrameIsValid(bool ShowErrorMessage) override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQClass_CompListField* Field() const;
    // The value text is a number in the program's number format.
    bool ValueTextIsValid() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* lbl_LongName;
    TQuarvoEdit* tbx_FieldLong;
    TQuarvoLabel* lbl_FieldName;
    TQuarvoButtonEdit* tbx_FieldName;
    TQuarvoLabel* lbl_CompValue;
    TQuarvoEdit* tbx_CompValue;
    TQuarvoLabel* lbl_Decimals;
    TQuarvoSpinEdit* tbx_Decimals;
    TQuarvoLabel* lbl_FieldUnit;
    TQuarvoButtonEdit* tbx_FieldUnit;

    void tbx_FieldNameChange();
    void tbx_FieldNameButtonClick();
    void tbx_CompValueChange();
    void tbx_DecimalsChange();
    void tbx_FieldUnitButtonClick();
};

class TQFRM_CompList : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_CompList, TQ3PropertyFrame)
public:
    explicit TQFRM_CompList(QWidget* AOwner);

    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;

    TQClass_CompList* List() const;
    TQClass_MeasurementDataType* DataType() const { return FDataType; }

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* lbl_ListName;
    TQuarvoEdit* tbx_ListName;
    TQuarvoLabel* lbl_Stand;
    TQuarvoEdit* tbx_Stand;
    TQuarvoLabel* lbl_Short;
    TQuarvoEdit* tbx_Short;
    TQuarvoButton* btn_Import;
    TQuarvoButton* btn_Export;
    TQuarvoPanel* pan_Grid;
    TQuarvoCxTreeList* ValueList;
    TQuarvoSpeedButton* Btn_Add;
    TQuarvoSpeedButton* Btn_Delete;
    TQuarvoSpeedButton* Btn_Up;
    TQuarvoSpeedButton* Btn_Down;

    // The rows anew from the list's values; the row of the index is focused.
    void BuildValueList(int AFocused);
    void Btn_AddClick();
    void EditFocusedValue();
    void Btn_DeleteClick();
    void MoveFocused(int ADelta);
    void btn_ExportClick();
    void btn_ImportClick();
    void UpdateButtons();

private:
    int FocusedIndex() const;
    TQClass_MeasurementDataType* FDataType = nullptr;
};

} // namespace quarvo
