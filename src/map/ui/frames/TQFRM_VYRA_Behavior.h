// The property frames of a map's behaviour (class 960) and of its quick-search presentation (968): check boxes that
// write their properties at once. The scale bar, the mouse wheel and (in the selection frame) the selection's look
// report change code 308 to the window that shows the map.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_Behavior;
class TQClass_VYRA_BehaviorQuickSearch;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoSpinEdit;

// The change code of the behaviour frames: the map window redraws with the changed behaviour.
inline constexpr quint16 VYRA_BehaviorChange = 308;

class TQFRM_VYRA_Behavior : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_Behavior, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_Behavior(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_VYRA_Behavior* Behavior() const;

    TQuarvoCheckBox* CB_ShowScalebar;
    // Never shown: the stored value is kept as it is.
    TQuarvoCheckBox* CB_AntiAlias;
    TQuarvoCheckBox* CB_FlashOnQOMHit;
    TQuarvoCheckBox* CB_InvertMouseWheel;
};

class TQFRM_VYRA_BehaviorQuickSearch : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_BehaviorQuickSearch, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_BehaviorQuickSearch(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_VYRA_BehaviorQuickSearch* QuickSearch() const;
    // The zoom level can be edited exactly while zooming to the object is on.
    void RefreshEnabled();

    TQuarvoCheckBox* CB_UseFlash;
    TQuarvoCheckBox* CB_UseSelect;
    TQuarvoCheckBox* CB_UseZoom;
    TQuarvoLabel* LB_ZoomLevel;
    TQuarvoSpinEdit* Spin_ZoomLevel;
};

} // namespace quarvo
