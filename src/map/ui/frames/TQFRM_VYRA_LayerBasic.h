// The property frame of a map layer's basics (class 687): whether its objects can be selected (only for the layer
// kinds that hold selectable objects; for the others the box is disabled and the stored switch left as it is),
// whether a shape-file layer is drawn in the overview map (change 309), and the kernel layer's parameter text,
// read only (change 312 when the text is replaced outside the set-up).
//
// The frame edits the basics of the layer it is given, or the basics themselves; with neither it shows nothing.
#pragma once

#include "base/Q3_TC.h"
#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_LayerBasic;
class TQuarvoCheckBox;
class TQuarvoMemo;
class TQuarvoPanel;

// The change codes of the layer frames: the overview map's layers, and the layer's parameter text.
inline constexpr quint16 VYRA_MiniMapChange = 309;
inline constexpr quint16 VYRA_LayerConfigChange = 312;

// The layer kinds whose objects can be selected.
bool IsSelectableLayerType(TVYRALayerType AType);

class TQFRM_VYRA_LayerBasic : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_LayerBasic, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_LayerBasic(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    // The basics of the bound layer, or the bound basics; none otherwise.
    TQClass_VYRA_LayerBasic* Basic() const;

    TQuarvoPanel* Panel_Top;
    TQuarvoCheckBox* CB_Selectable;
    TQuarvoCheckBox* CB_UseForMiniMap;
    TQuarvoMemo* Memo_ConfigString;
};

} // namespace quarvo
