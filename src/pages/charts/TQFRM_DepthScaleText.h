// The label page of a depth scale (TQClass_DepthScaleText): labels right or left of the axis (201), decimals (202),
// the start value above the tag line (201) and the font in a sub-page with codes of its own.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_DepthScaleText;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

class TQFRM_DepthScaleText : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DepthScaleText, TQ3PropertyFrame)
public:
    explicit TQFRM_DepthScaleText(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_DepthScaleText* Text() const;

    TQuarvoRadioButton* RBRight;
    TQuarvoRadioButton* RBLeft;
    TQuarvoLabel* LBKomma;
    TQuarvoSpinEdit* EdKomma;
    TQuarvoCheckBox* CBStartValue;
    TQuarvoLabel* LBFont;
    TQ3PropertyFrame* SubFrameFont = nullptr;
};

} // namespace quarvo
