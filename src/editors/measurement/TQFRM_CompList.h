// The comparison lists of a measurement data type: TQFRM_CompList edits one list (name, abbreviation, revision
// date and its values in a grid, where cells are edited directly and values are added and edited in a small
// properties dialog, deleted, moved, imported from and exported to a text file); TQfrm_CompListField edits one
// comparison value. The grid shows a table of the structure "COMPLISTFIELD" that is written back into the list's
// values after every change (cell changes only with system-edit rights), so the values follow the grid's order.
//
// A value text that is no number marks the value edit with its validation icon (93, text 6927) and leaves Value
// as it was; the message box comes only when the frame is confirmed with such a text.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <memory>

namespace quarvo {

class TQClass_CompList;
class TQClass_CompListField;
class TQClass_MeasurementDataType;
class TQuarvoButton;
class TQuarvoButtonEdit;
class TQClass_Table;
class TQuarvoCxGrid;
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
    ~TQFRM_CompList() override;

    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    // Posts pending cell input (written back with system-edit rights); always valid.
    bool FrameIsValid(bool ShowErrorMessage) override;

    TQClass_CompList* List() const;
    TQClass_Table* ValueTable() const { return FTable.get(); }
    // A comparison with another list found differences among the values: the grid's texts are red.
    bool ShowsValueDifferences() const { return FValuesDiffer; }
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
    TQuarvoCxGrid* ValueGrid;
    TQuarvoSpeedButton* Btn_Add;
    TQuarvoSpeedButton* Btn_Delete;
    TQuarvoSpeedButton* Btn_Up;
    TQuarvoSpeedButton* Btn_Down;

    // The rows anew from the list's values; the row of the index is focused.
    void BuildValueList(int AFocused);
    // The rows into the list's values, in the grid's order.
    void WriteBack();
    void Btn_AddClick();
    void EditFocusedValue();
    void Btn_DeleteClick();
    void MoveFocused(int ADelta);
    void btn_ExportClick();
    void btn_ImportClick();
    void UpdateButtons();

    int FocusedIndex() const;

private:
    TQClass_MeasurementDataType* FDataType = nullptr;
    std::unique_ptr<TQClass_Table> FTable;
    bool FValuesDiffer = false;
};

} // namespace quarvo
