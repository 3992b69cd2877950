// The property frame of the inverse-distance parameters (class 1381): the exponent, with one decimal. No change is
// reported: the generator reads the exponent when it runs.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_InterpolIDW;
class TQuarvoLabel;
class TQuarvoNumericEdit;

class TQFRM_VYRA_InterpolIDW : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_InterpolIDW, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_InterpolIDW(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_VYRA_InterpolIDW* IDW() const;

    void Edit_ExponentChange();

    TQuarvoLabel* LB_Exponent;
    TQuarvoNumericEdit* Edit_Exponent;
};

} // namespace quarvo
