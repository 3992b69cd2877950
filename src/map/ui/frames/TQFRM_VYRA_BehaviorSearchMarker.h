// The property frame of a map's search marker (class 962): the colour of the cross that marks a found object. No
// change code: the map reads the colour when it marks.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_BehaviorSearchMarker;
class TQuarvoGDIComboBox;
class TQuarvoLabel;

class TQFRM_VYRA_BehaviorSearchMarker : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_BehaviorSearchMarker, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_BehaviorSearchMarker(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_VYRA_BehaviorSearchMarker* SearchMarker() const;

    TQuarvoLabel* LB_SelColor;
    TQuarvoGDIComboBox* ColorBox;
};

} // namespace quarvo
