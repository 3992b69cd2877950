// TDlgFieldDefs: the confirmation of a parameter change of a database data type. It lists the parameters that are
// about to be added (mode 0) or removed (mode 1); in remove mode it marks the parameters that hold values (a value
// count above 0, or -2 when counting failed) and asks once more before it closes with OK.
#pragma once

#include "shell/Q3BForm.h"

namespace quarvo {

class TQClass_FieldDefs;
class TQClass_MeasurementDataType;
class TQuarvoButton;
class TQuarvoCxTreeList;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoPanel;

class TDlgFieldDefs : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgFieldDefs(QWidget* AOwner = nullptr);

    TQuarvoLabel* LBAction;
    TQuarvoImage* LA;
    TQuarvoPanel* PNFields;
    TQuarvoPanel* PNLegend;
    TQuarvoImage* LI1;
    TQuarvoLabel* LBL1;
    TQuarvoImage* LI2;
    TQuarvoLabel* LBL2;
    TQuarvoButton* ButtonOK;
    TQuarvoButton* ButtonCancel;
    TQuarvoButton* ButtonHelp;
    TQuarvoCxTreeList* Parameters;

    // Not owned.
    TQClass_FieldDefs* FieldDefs = nullptr;
    TQClass_MeasurementDataType* DataType = nullptr;
    // 0 add, 1 remove.
    quint8 Mode = 0;
    int FieldsWithValues = 0;

    // Caption, action line and image, the columns and legend of the mode, one row per parameter.
    void FormShow();
    // Add mode closes with OK; remove mode asks first (5205/5206 without values, 5203/5204/2102 with) and closes
    // with OK on Yes only.
    void ButtonOKClick();
    // Help class 8630.
    int GetHelpID() override { return 8630; }
};

// True when the dialog closed with OK. Nothing is changed: the caller applies the parameters.
bool ExecuteFieldDefsDialog(TQClass_MeasurementDataType* ADataType, TQClass_FieldDefs* AFieldDefs, quint8 AMode);

} // namespace quarvo
