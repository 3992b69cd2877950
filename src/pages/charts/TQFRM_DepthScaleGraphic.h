// The view page of a depth scale (TQClass_DepthScaleGraphic): a simple axis line or alternating rectangles (201),
// the rectangles' width in millimetres (202, stored in tenths) and the axis line in a sub-page with codes of its own.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_DepthScaleGraphic;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

class TQFRM_DepthScaleGraphic : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DepthScaleGraphic, TQ3PropertyFrame)
public:
    explicit TQFRM_DepthScaleGraphic(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_DepthScaleGraphic* Graphic() const;

    TQuarvoRadioButton* RBSimple;
    TQuarvoRadioButton* RBRectangle;
    TQuarvoLabel* LBL;
    TQuarvoSpinEdit* EDRectWidth;
    TQuarvoLabel* LBAxis;
    TQ3PropertyFrame* SubFrameAxis = nullptr;
};

} // namespace quarvo
