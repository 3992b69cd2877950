// The property frame of a layer's overlay manager (class 1370): three buttons that create the missing picture
// elements of the overlays (change 203), place the connected ones at their objects again (202) or give them their
// mini layout's size again (202).
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_OverlayManager;
class TQuarvoButton;

class TQFRM_VYRA_OverlayManager : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_OverlayManager, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_OverlayManager(QWidget* AOwner);
    TQClass_VYRA_OverlayManager* OverlayManager() const;
    void Btn_ReconnectAllClick();
    void Btn_RefreshPositionsClick();
    void Btn_RefreshSizesClick();

    TQuarvoButton* Btn_ReconnectAll;
    TQuarvoButton* Btn_RefreshPositions;
    TQuarvoButton* Btn_RefreshSizes;
};

} // namespace quarvo
