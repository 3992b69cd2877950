// The line pages: TQFRM_BasicLineHorz edits a pen (type, colour, and its width in millimetres, stored in hundredths,
// or in pixels, stored as pixels minus one); TQFRM_BasicTickLineHorz a tick line (length in millimetres, stored in
// tenths, the automatic length from the owner's default, the anchor inside diagrams) with its pen as "SubFrameLine";
// TQFRM_Axis an axis: its line "SubFrameAxis" and its main and minor ticks "SubFrameMain" and "SubFrameHelp".
//
// Codes: 201 for every change but the automatic length, which posts 202.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QRadioButton;

namespace quarvo {

class TQClass_Axis;
class TQClass_Line;
class TQClass_TickLine;
class TQuarvoGDIComboBox;
class TQuarvoLabel;
class TQuarvoSpinEdit;

class TQFRM_BasicLineHorz : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_BasicLineHorz, TQ3PropertyFrame)
public:
    explicit TQFRM_BasicLineHorz(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_Line* Line() const;
    void EnableWidths(bool AExtended);

    TQuarvoGDIComboBox* TypeBox = nullptr;
    TQuarvoGDIComboBox* ColorBox = nullptr;
    QRadioButton* RBMM = nullptr;
    QRadioButton* RBPixel = nullptr;
    TQuarvoSpinEdit* EdWidthHMM = nullptr;
    TQuarvoSpinEdit* EdWidthPixel = nullptr;

private:
    template <class F> void Edit(F AChange);
};

class TQFRM_BasicTickLineHorz : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_BasicTickLineHorz, TQ3PropertyFrame)
public:
    explicit TQFRM_BasicTickLineHorz(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_TickLine* TickLine() const;
    void CBAutoClick();

    TQuarvoLabel* LBL = nullptr;
    TQuarvoSpinEdit* EDTickLen = nullptr;
    QCheckBox* CBAuto = nullptr;
    QGroupBox* grp_Align = nullptr;
    QRadioButton* rbt_Top = nullptr;
    QRadioButton* rbt_Center = nullptr;
    QRadioButton* rbt_Bottom = nullptr;
    // Label, length field, column 2 free for a unit label of the host, "automatic".
    QGridLayout* LengthRow = nullptr;
    // Created when the tick line is set: its place depends on whether the alignment group is shown.
    TQFRM_BasicLineHorz* LineFrame = nullptr;
};

class TQFRM_Axis : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_Axis, TQ3PropertyFrame)
public:
    explicit TQFRM_Axis(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;

    TQuarvoLabel* LBA = nullptr;
    TQuarvoLabel* LBM = nullptr;
    TQuarvoLabel* LBH = nullptr;
    // "mm" beside the main and the minor ticks' length fields.
    TQuarvoLabel* LBMM1 = nullptr;
    TQuarvoLabel* LBMM2 = nullptr;
    TQFRM_BasicLineHorz* AxisFrame = nullptr;
    TQFRM_BasicTickLineHorz* MainTickFrame = nullptr;
    TQFRM_BasicTickLineHorz* HelpTickFrame = nullptr;
};

void RegisterLinePages();

} // namespace quarvo
