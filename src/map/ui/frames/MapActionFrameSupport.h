// What the map action frames share: the bottom panel with the back button (text 7959, image 362 of the common
// image list with its grey twin when disabled), which hands the frame to the action's OnBackClicked.
#pragma once

#include "map/model/TQClass_VYRA_MapAction.h"
#include "runtime/ui/QuarvoControls.h"

namespace quarvo {

class TQ3PropertyFrame;

// Panel_Bottom with Btn_Back below AFrame; the button's click calls AAction()->OnBackClicked when it is set.
TQuarvoPanel* MakeMapActionBottomPanel(TQ3PropertyFrame* AFrame, std::function<TQClass_VYRA_MapAction*()> AAction,
                                       TQuarvoButton*& ABackButton);

} // namespace quarvo
