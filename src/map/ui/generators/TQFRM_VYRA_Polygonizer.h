// The property frame of a grid-to-polygon generator (class 1684): the decimals (also those shown for the
// tolerance), the attribute field, the simplification tolerance and the two switches. A change of the decimals
// shows the stored tolerance again in the new format and leaves it as stored. Every change reports 315.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_Polygonizer;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoSpinEdit;

class TQFRM_VYRA_Polygonizer : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_Polygonizer, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_Polygonizer(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_VYRA_Polygonizer* Generator() const;

    void SpinEdit_DecimalsChange();
    void Edit_AttributeFieldChange();
    void SpinEdit_ToleranceChange();
    void Cbx_IgnoreNoDataClick();
    void Cbx_SplitShapesClick();

    TQuarvoLabel* LB_Decimals;
    TQuarvoSpinEdit* SpinEdit_Decimals;
    TQuarvoLabel* LB_FieldName;
    TQuarvoEdit* Edit_AttributeField;
    TQuarvoLabel* LB_Tolerance;
    TQuarvoSpinEdit* SpinEdit_Tolerance;
    TQuarvoCheckBox* Cbx_IgnoreNoData;
    TQuarvoCheckBox* Cbx_SplitShapes;

private:
    void ShowTolerance(int ADecimals, double ATolerance);
};

} // namespace quarvo
