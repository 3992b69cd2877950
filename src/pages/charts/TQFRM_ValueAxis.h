// The page of a data-sequence column's value axis (TQClass_ValueAxis): one axis for all series or one per series
// (213, after the axis node and the series nodes were rebuilt, so that the scaling nodes follow the choice), with a
// note enabled only for one axis per series, and the quick-setting release (293).
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_ValueAxis;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoRadioButton;

class TQFRM_ValueAxis : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ValueAxis, TQ3PropertyFrame)
public:
    explicit TQFRM_ValueAxis(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_ValueAxis* Axis() const;

    TQuarvoRadioButton* RB1;
    TQuarvoRadioButton* RB2;
    TQuarvoLabel* LBHint;
    TQuarvoCheckBox* CBAllowQV;
};

} // namespace quarvo
