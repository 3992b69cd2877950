// The property frame of the look of a map legend's layer headlines (class 1361): headlines shown, separator line,
// indentation in millimetres, line and font. Check boxes and the indentation report 201. The line and font are
// edited in the registered line and font frames, placed below their labels; without them registered the frame
// shows no sub-frame.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_MapLegend_LayerOptions;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoSpinEdit;

class TQFRM_VYRA_MapLegend_LayerOptions : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_MapLegend_LayerOptions, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_MapLegend_LayerOptions(QWidget* AOwner);
    // The base, then the line and font to their sub-frames with the same handler.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    // Ends with the sub-frames' set-up.
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_VYRA_MapLegend_LayerOptions* Options() const;

    TQuarvoCheckBox* CBShowLayerNames;
    TQuarvoCheckBox* CBDrawSeperator;
    TQuarvoLabel* LB_XShift;
    TQuarvoSpinEdit* ED_XShift;
    TQuarvoLabel* LB_XShiftUnit;
    TQuarvoLabel* LBLine;
    TQuarvoLabel* LBFont;
    // The sub-frames "SubFrameLine" and "SubFrameFont", owned; null when their classes are not registered.
    TQ3PropertyFrame* FLineFrame = nullptr;
    TQ3PropertyFrame* FFontFrame = nullptr;
};

} // namespace quarvo
