// The property frame of a map's scale options (class 1376): the unit system in which distances are shown, the map's
// own, metric or US customary. A change reports 308.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_BehaviorScaleOptions;
class TQuarvoLabel;
class TQuarvoRadioButton;

class TQFRM_VYRA_BehaviorScaleOptions : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_BehaviorScaleOptions, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_BehaviorScaleOptions(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_VYRA_BehaviorScaleOptions* ScaleOptions() const;
    // The option of the first checked button, then 308.
    void RB_UnitSystemChanged();

    TQuarvoLabel* LB_ShowDistancesIn;
    TQuarvoRadioButton* RB_UseMapSystem;
    TQuarvoRadioButton* RB_UseMetric;
    TQuarvoRadioButton* RB_UseImperial;
};

} // namespace quarvo
