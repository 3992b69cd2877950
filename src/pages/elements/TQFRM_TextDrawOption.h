// The page of a chart's text option (TQClass_TextDrawOption): "Draw text labels" and the font, and for the first
// option of some charts the vertical alignment (XY, time line, grain size, Schoeller) or the angle, horizontal
// alignment and opaque background (circle chart), each a sub-page of the font. TQFRM_FontVertAlign is the
// vertical-alignment sub-page: the high byte of the font's TextAlign, 0 top, 1 centre, 2 bottom.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QRadioButton;

namespace quarvo {

class TQClass_Font;
class TQClass_TextDrawOption;
class TQuarvoBevel;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoLabel;

class TQFRM_FontVertAlign : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_FontVertAlign, TQ3PropertyFrame)
public:
    explicit TQFRM_FontVertAlign(QWidget* AOwner);
    // The button of the stored alignment; none for a value beyond 2.
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_Font* Font() const;

    TQuarvoGroupBox* GBAlign;
    QRadioButton* RBTop;
    QRadioButton* RBCentre;
    QRadioButton* RBBottom;
};

class TQFRM_TextDrawOption : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_TextDrawOption, TQ3PropertyFrame)
public:
    explicit TQFRM_TextDrawOption(QWidget* AOwner);
    // Binds the font sub-pages the option shows and shows only them.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_TextDrawOption* Option() const;

    TQuarvoCheckBox* CBDoDraw;
    TQuarvoBevel* Bevel1;
    TQuarvoLabel* LBFont;
    TQ3PropertyFrame* SubFrameFont;
    TQ3PropertyFrame* SubFrameAlign;
    TQ3PropertyFrame* SubFrameAngle;
    TQ3PropertyFrame* SubFrameOpaque;
};

} // namespace quarvo
