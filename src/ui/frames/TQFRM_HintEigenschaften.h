// The hint page of nodes that have no properties of their own: it only asks the user to choose a property or a
// group of properties below the selected node (text 3044). No setup, no help-mode filling.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQuarvoLabel;
class TQuarvoPanel;

class TQFRM_HintEigenschaften : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_HintEigenschaften, TQ3PropertyFrame)
public:
    explicit TQFRM_HintEigenschaften(QWidget* AOwner);

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBHint;
};

} // namespace quarvo
