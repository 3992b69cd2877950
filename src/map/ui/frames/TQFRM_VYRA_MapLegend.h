// The property frame of a map layout's legend (class 783): whether it is drawn, its position relative to the map
// picture and its width, in millimetres. Every change reports 201.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_MapLegend;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoSpinEdit;

class TQFRM_VYRA_MapLegend : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_MapLegend, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_MapLegend(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_VYRA_MapLegend* Legend() const;

    TQuarvoCheckBox* CBDrawLegend;
    TQuarvoLabel* LBS;
    TQuarvoLabel* LBX;
    TQuarvoSpinEdit* EDX;
    TQuarvoLabel* LBY;
    TQuarvoSpinEdit* EDY;
    TQuarvoLabel* LB_Width;
    TQuarvoSpinEdit* EDXWide;
};

} // namespace quarvo
