// The property frame of a map's web-map settings (class 1350): the kind of base map and whether the map's tiles are
// kept in the cache; switching the cache on or off shows or hides the cache settings below the settings' node. No
// change code.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_WebMapSettings;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoRadioButton;

class TQFRM_VYRA_WebMapSettings : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_WebMapSettings, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_WebMapSettings(QWidget* AOwner);
    void SetupEdits() override;
    // Streets checked, cache off.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_VYRA_WebMapSettings* Settings() const;
    // Streets when its button is checked, else satellite when that one is; else nothing changes.
    void CB_BaseMapTypeClick();
    // Stores the switch and refreshes the settings' child nodes.
    void Check_UseCacheClick();

    TQuarvoGroupBox* Goup_BaseMapType;
    TQuarvoRadioButton* CB_Streets;
    TQuarvoRadioButton* CB_Sat;
    TQuarvoCheckBox* Check_UseCache;
};

} // namespace quarvo
