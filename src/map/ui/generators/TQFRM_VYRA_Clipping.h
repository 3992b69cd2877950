// The property frame of a clipping generator (class 1386): the polygon layer that cuts the grid, chosen from the
// map's polygon layers or typed. A text that differs from the stored name (without regard to case) is stored and
// reports 314; a stored name that the map no longer offers stays in the generator and shows as an empty selection.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_Clipping;
class TQuarvoCBDropDown;
class TQuarvoLabel;

class TQFRM_VYRA_Clipping : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_Clipping, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_Clipping(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_VYRA_Clipping* Clipping() const;

    void CB_LayerNamesChange();

    TQuarvoLabel* LB_Layer;
    TQuarvoCBDropDown* CB_LayerNames;
};

} // namespace quarvo
