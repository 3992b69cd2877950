// The property frame of a key-date measurement map (class 1389): the key date, the tolerance in days around it and
// the parameter as "<data type>:<field>", picked from the measurement descriptions of the map's database. A typed
// tolerance below 0 goes back to 0. Only the parameter reports a change (315): date and tolerance are read when the
// generator runs.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_KeyDateMeasurement;
class TQuarvoButtonEdit;
class TQuarvoDateEdit;
class TQuarvoLabel;
class TQuarvoSpinEdit;

class TQFRM_VYRA_KeyDateMeasurement : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_KeyDateMeasurement, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_KeyDateMeasurement(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_VYRA_KeyDateMeasurement* Generator() const;

    void Spin_ToleranceChange();
    void Edit_DateChange();
    void BtnEdit_ParameterNameButtonClick();
    void BtnEdit_ParameterNameChange();

    TQuarvoLabel* LB_Date;
    TQuarvoDateEdit* Edit_Date;
    TQuarvoLabel* LB_Tolerance;
    TQuarvoSpinEdit* Spin_Tolerance;
    TQuarvoLabel* LB_Days;
    TQuarvoLabel* LB_Parameter;
    TQuarvoButtonEdit* BtnEdit_ParameterName;
};

} // namespace quarvo
