// The property frame of the look of a map legend's items (class 1362): indentation and symbol size in millimetres
// (change 201) and the font, edited in the registered font frame below its label (no sub-frame without it).
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_MapLegend_ItemOptions;
class TQuarvoLabel;
class TQuarvoSpinEdit;

class TQFRM_VYRA_MapLegend_ItemOptions : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_MapLegend_ItemOptions, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_MapLegend_ItemOptions(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_VYRA_MapLegend_ItemOptions* Options() const;

    TQuarvoLabel* LB_XShift;
    TQuarvoSpinEdit* ED_XShift;
    TQuarvoLabel* LB_XShiftUnit;
    TQuarvoLabel* LB_ItemImageSize;
    TQuarvoSpinEdit* ED_ItemImageSize;
    TQuarvoLabel* LB_ItemImageSizeUnit;
    TQuarvoLabel* LBFont;
    // The sub-frame "SubFrameFont", owned; null when its class is not registered.
    TQ3PropertyFrame* FFontFrame = nullptr;
};

} // namespace quarvo
