// The pages of a text output's parts: TQFRM_SimpleText (the text, word wrap for rotated text and the quick-setting
// switch), TQFRM_TextFrame (intermediate lines, outline and the four margins), TQFRM_FontRTFOptions (vertical
// alignment and opaque background of a rich text's font), the angle part TQFRM_FontAngle and the composite
// TQFRM_FontBasicAngle, which stacks the basic font part and the angle part.
//
// Codes: 202 for what may change the size of the text (text, word wrap, alignment, angle), 293 for the quick-setting
// switch, 201 otherwise. Margins are shown in whole millimetres and stored in tenths.
#pragma once

#include "core/TQ_Quarvo.h"
#include "pages/graphic/TQFRM_FontPages.h"
#include "ui/frames/TQ3PropertyFrame.h"

class QWidget;

namespace quarvo {

class TQClass_Font;
class TQClass_TextFrame;
class TQClass_TextParams;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

// The frame key of a font edited with its angle.
class TQFrame_FontBasicAngle : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_FontBasicAngle, TQ_Quarvo)
};

class TQFRM_SimpleText : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SimpleText, TQ3PropertyFrame)
public:
    explicit TQFRM_SimpleText(QWidget* AOwner);
    void SetupEdits() override;
    // "Text", a break length of 5 and the break controls disabled.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_TextParams* TextParams() const;
    // The break length controls are enabled exactly while word wrap is checked.
    void SetStatus();

    TQuarvoMemo* TextMemo = nullptr;
    TQuarvoCheckBox* CBWordBreak = nullptr;
    TQuarvoLabel* LBBy = nullptr;
    TQuarvoSpinEdit* EdBreakBy = nullptr;
    TQuarvoLabel* LBCm = nullptr;
    TQuarvoCheckBox* CBAllowQV = nullptr;

private:
    void CBWordBreakClick();
};

class TQFRM_TextFrame : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_TextFrame, TQ3PropertyFrame)
public:
    explicit TQFRM_TextFrame(QWidget* AOwner);
    // Hands the two lines to their sub-frames; a rich text offers no intermediate lines.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    // All four margins show 2.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_TextFrame* TextFrame() const;

    // LBTL and TextLineFrame, hidden together for a rich text.
    QWidget* TextLinePart = nullptr;
    TQuarvoLabel* LBTL = nullptr;
    TQ3PropertyFrame* TextLineFrame = nullptr;
    TQuarvoLabel* LBTB = nullptr;
    TQ3PropertyFrame* TextBorderFrame = nullptr;
    TQuarvoPanel* MarginPanel = nullptr;
    TQuarvoLabel* LBMargin = nullptr;
    TQuarvoSpinEdit* EDTop = nullptr;
    TQuarvoSpinEdit* EDBottom = nullptr;
    TQuarvoSpinEdit* EDRight = nullptr;
    TQuarvoSpinEdit* EDLeft = nullptr;
};

class TQFRM_FontRTFOptions : public TQFRM_FontPart {
    QUARVO_FRAME_CLASS(TQFRM_FontRTFOptions, TQFRM_FontPart)
public:
    explicit TQFRM_FontRTFOptions(QWidget* AOwner);
    void SetupEdits() override;
    // "top" checked.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQuarvoLabel* LBAlign = nullptr;
    TQuarvoRadioButton* RB4 = nullptr;
    TQuarvoRadioButton* RB5 = nullptr;
    TQuarvoLabel* LBBack = nullptr;
    TQuarvoCheckBox* CBOpaque = nullptr;
};

// The angle in whole degrees, 0 to 359, stored in tenths.
class TQFRM_FontAngle : public TQFRM_FontPart {
    QUARVO_FRAME_CLASS(TQFRM_FontAngle, TQFRM_FontPart)
public:
    explicit TQFRM_FontAngle(QWidget* AOwner);
    void SetupEdits() override;

    TQuarvoLabel* LBAngle = nullptr;
    TQuarvoSpinEdit* EdAngle = nullptr;
};

class TQFRM_FontBasicAngle : public TQFRM_FontComposite {
    QUARVO_FRAME_CLASS(TQFRM_FontBasicAngle, TQFRM_FontComposite)
public:
    explicit TQFRM_FontBasicAngle(QWidget* AOwner);
    TQFRM_FontAngle* AngleFrame = nullptr;
};

// The pages and the frame key TQFrame_FontBasicAngle.
void RegisterTextFontPages();

} // namespace quarvo
