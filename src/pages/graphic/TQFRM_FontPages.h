// The font pages: the basic part (face, size, style, colour, character set and a live sample), the extended part
// (alignment in two directions, angle, opaque background), the background part, the angle part with the horizontal
// alignment, the special alignment part of report cells (low byte horizontal, high byte vertical) and the four
// composites that stack the basic part and one other ("SubFrameBasic" and "SubFrameExtended", "SubFrameOpaque",
// "SubFrameAngle" or "SubFrameAlign"). The font object chooses the composite (TQClass_Font::GetFrameClass).
//
// Codes: 202 when the size of the text may change (face, size, bold, italic, alignment, angle), 201 otherwise.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace quarvo {

class TQClass_Font;
class TQuarvoCaptionPanel;
class TQuarvoGDIComboBox;
class TQuarvoLabel;
class TQuarvoSpinEdit;

// What every font part shares: the edited font.
class TQFRM_FontPart : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_FontPart, TQ3PropertyFrame)
public:
    explicit TQFRM_FontPart(QWidget* AOwner);
    TQClass_Font* Font() const;

protected:
    // Runs AChange when the page is not filling itself and has a font, then posts ACode.
    template <class F> void Edit(quint16 ACode, F AChange);
};

class TQFRM_FontBasic : public TQFRM_FontPart {
    QUARVO_FRAME_CLASS(TQFRM_FontBasic, TQFRM_FontPart)
public:
    explicit TQFRM_FontBasic(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    // The sample label in the font's face, size, colour and style.
    void UpdateSample();

    TQuarvoGDIComboBox* CBFontName = nullptr;
    TQuarvoLabel* LBSize = nullptr;
    TQuarvoSpinEdit* EdSize = nullptr;
    QCheckBox* BBold = nullptr;
    QCheckBox* BItalic = nullptr;
    QCheckBox* BUnderline = nullptr;
    QCheckBox* BStrikeOut = nullptr;
    TQuarvoGDIComboBox* CBFontColor = nullptr;
    TQuarvoLabel* LBChar = nullptr;
    TQuarvoGDIComboBox* CBFontCharSet = nullptr;
    TQuarvoCaptionPanel* PVPanel = nullptr;
};

// The three horizontal radio buttons and the angle field of the extended and angle parts.
class TQFRM_FontAlignPart : public TQFRM_FontPart {
    QUARVO_FRAME_CLASS(TQFRM_FontAlignPart, TQFRM_FontPart)
public:
    explicit TQFRM_FontAlignPart(QWidget* AOwner);
    void SetupAlignAndAngle();
    // 0, 6 or 2 for left, centre, right.
    quint16 HorizontalFlags() const;
    void EdAngleChange();

    QGroupBox* GBAlign = nullptr;
    TQuarvoLabel* LBAngle = nullptr;
    TQuarvoSpinEdit* EdAngle = nullptr;
    QRadioButton* RB1 = nullptr;
    QRadioButton* RB2 = nullptr;
    QRadioButton* RB3 = nullptr;
};

class TQFRM_FontExtended : public TQFRM_FontAlignPart {
    QUARVO_FRAME_CLASS(TQFRM_FontExtended, TQFRM_FontAlignPart)
public:
    explicit TQFRM_FontExtended(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    void AlignClick();

    QRadioButton* RB4 = nullptr;
    QRadioButton* RB5 = nullptr;
    QCheckBox* CBOpaque = nullptr;
    TQuarvoGDIComboBox* CBBackColor = nullptr;
};

class TQFRM_FontOpaque : public TQFRM_FontPart {
    QUARVO_FRAME_CLASS(TQFRM_FontOpaque, TQFRM_FontPart)
public:
    explicit TQFRM_FontOpaque(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    QCheckBox* CBOpaque = nullptr;
    TQuarvoGDIComboBox* CBBackColor = nullptr;
};

class TQFRM_FontAngleHorAlign : public TQFRM_FontAlignPart {
    QUARVO_FRAME_CLASS(TQFRM_FontAngleHorAlign, TQFRM_FontAlignPart)
public:
    explicit TQFRM_FontAngleHorAlign(QWidget* AOwner);
    void SetupEdits() override;
    // Keeps a bottom alignment the stored value had.
    void RBAlignClick();
};

class TQFRM_FontSpecialAlign : public TQFRM_FontPart {
    QUARVO_FRAME_CLASS(TQFRM_FontSpecialAlign, TQFRM_FontPart)
public:
    explicit TQFRM_FontSpecialAlign(QWidget* AOwner);
    void SetupEdits() override;

    QGroupBox* GBAlign = nullptr;
    QRadioButton* RB1 = nullptr;
    QRadioButton* RB2 = nullptr;
    QRadioButton* RB3 = nullptr;
    QRadioButton* RB4 = nullptr;
    QRadioButton* RB5 = nullptr;
    QRadioButton* RB6 = nullptr;
};

// The basic part at the top and a second part below it.
class TQFRM_FontComposite : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_FontComposite, TQ3PropertyFrame)
public:
    explicit TQFRM_FontComposite(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;

    TQFRM_FontBasic* BasicFrame = nullptr;

protected:
    TQ3PropertyFrame* AddSecondPart(TQ3PropertyFrameClass AClass, const QString& AName);

private:
    TQ3PropertyFrame* FSecond = nullptr;
};

class TQFRM_Font : public TQFRM_FontComposite {
    QUARVO_FRAME_CLASS(TQFRM_Font, TQFRM_FontComposite)
public:
    explicit TQFRM_Font(QWidget* AOwner);
    TQFRM_FontExtended* ExtendedFrame = nullptr;
};

class TQFRM_FontBasicOpaque : public TQFRM_FontComposite {
    QUARVO_FRAME_CLASS(TQFRM_FontBasicOpaque, TQFRM_FontComposite)
public:
    explicit TQFRM_FontBasicOpaque(QWidget* AOwner);
    TQFRM_FontOpaque* OpaqueFrame = nullptr;
};

class TQFRM_FontBasicAngleHorAlign : public TQFRM_FontComposite {
    QUARVO_FRAME_CLASS(TQFRM_FontBasicAngleHorAlign, TQFRM_FontComposite)
public:
    explicit TQFRM_FontBasicAngleHorAlign(QWidget* AOwner);
    TQFRM_FontAngleHorAlign* AngleFrame = nullptr;
};

class TQFRM_FontBasicSpecialAlign : public TQFRM_FontComposite {
    QUARVO_FRAME_CLASS(TQFRM_FontBasicSpecialAlign, TQFRM_FontComposite)
public:
    explicit TQFRM_FontBasicSpecialAlign(QWidget* AOwner);
    TQFRM_FontSpecialAlign* AlignFrame = nullptr;
};

void RegisterFontPages();

} // namespace quarvo
