// The property frame of a map's settings (class 778): hiding the object manager, the automatic detail view, the
// coordinate decimals, portal functions (rebuilding the settings' children in the tree and showing the validity at
// once), the layer cache, the map's EPSG code chosen in the coordinate-system dialog (change 310), and the load
// times of the map's layers.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_Map;
class TQClass_VYRA_MapSettings;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoCxTreeList;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoSpinEdit;

class TQFRM_VYRA_MapSettings : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_MapSettings, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_MapSettings(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_VYRA_MapSettings* Settings() const;
    // The map above the settings; none for settings on their own.
    TQClass_VYRA_Map* Map() const;
    // The coordinate-system dialog at the viewer's system; on OK the chosen code, shown, reported as change 310.
    // Nothing without a map.
    void BtnEdit_EPSGClick();

    TQuarvoCheckBox* Cbx_HideQOMOnMapLoad;
    TQuarvoCheckBox* Cbx_AutoShowPortal;
    TQuarvoLabel* LB_AutoShowPortal;
    TQuarvoLabel* LB_Decimals;
    TQuarvoSpinEdit* SpinEdit_Decimals;
    TQuarvoCheckBox* Cbx_UseMapInPortalServer;
    TQuarvoCheckBox* Cbx_UseLayerCache;
    TQuarvoLabel* LB_EPSG;
    TQuarvoButtonEdit* BtnEdit_EPSG;
    TQuarvoLabel* LB_LoadStatus;
    TQuarvoPanel* Panel_Info;
    TQuarvoCxTreeList* FInfoList;
    TQuarvoLabel* LB_TotalTime;

private:
    void AutoShowPortalClick();
    void UseMapInPortalServerClick();
};

} // namespace quarvo
