// The property frame of a map layout's scale bar (class 957): whether it is drawn, its position relative to the map
// picture and its height in millimetres, and its width in percent of the map width (stored as it is). Every change
// reports 201.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_MapScaleBar;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoSpinEdit;

class TQFRM_VYRA_MapScaleBar : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_MapScaleBar, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_MapScaleBar(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_VYRA_MapScaleBar* ScaleBar() const;

    TQuarvoCheckBox* CBDrawScaleBar;
    TQuarvoLabel* LBS;
    TQuarvoLabel* LBX;
    TQuarvoSpinEdit* EDX;
    TQuarvoLabel* LBY;
    TQuarvoSpinEdit* EDY;
    TQuarvoLabel* LB_Thickness;
    TQuarvoSpinEdit* EDHeight;
    TQuarvoLabel* LB_Width;
    TQuarvoSpinEdit* EDWidth;
    TQuarvoLabel* LB_Percent;
};

} // namespace quarvo
