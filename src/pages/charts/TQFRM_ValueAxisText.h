// The labelling page of a value axis (TQClass_ValueAxisText): labels on or off, decimals, surplus decimals cut and
// exponential notation (202 each; the last three disabled while every series has its own axis, whose scaling page
// then sets them), and the font in a sub-page with codes of its own.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_ValueAxisText;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoSpinEdit;

class TQFRM_ValueAxisText : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ValueAxisText, TQ3PropertyFrame)
public:
    explicit TQFRM_ValueAxisText(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_ValueAxisText* Text() const;

    TQuarvoCheckBox* CBDrawText;
    TQuarvoLabel* LBKomma;
    TQuarvoSpinEdit* EdKomma;
    TQuarvoCheckBox* CBCutDec;
    TQuarvoCheckBox* CBExp;
    TQuarvoLabel* LBFont;
    TQ3PropertyFrame* SubFrameFont = nullptr;
};

} // namespace quarvo
