// The property frame of the elevation tiles (class 1390): the folder that caches the downloaded tiles. A typed
// folder gets its trailing delimiter at once; an emptied edit stores no folder, so that the configuration's cache
// folder applies. The hint shows the folder as stored (with the path macro). A change reports 315.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_Elevation;
class TQuarvoButtonEdit;
class TQuarvoLabel;

class TQFRM_VYRA_Elevation : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_Elevation, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_Elevation(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_VYRA_Elevation* Generator() const;

    void BtnEdit_SRTMCacheButtonClick();
    void BtnEdit_SRTMCacheChange();

    TQuarvoLabel* LB_SRTMChacheFolder;
    TQuarvoButtonEdit* BtnEdit_SRTMCache;
};

} // namespace quarvo
