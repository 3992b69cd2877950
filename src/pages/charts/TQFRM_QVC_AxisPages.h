// The pages of a quick view's axis overrides:
// - TQFRM_QVC_AxisParamBase: the plotted formula (macro editor, 203 on OK), the decimals (202), the user range
//   (check box and "..." button, 203) and the axis label (202);
// - TQFRM_QVC_AxisRangeBase: the same without formula and label;
// - TQFRM_QVC_AxisScale: main divisions by step or by number, and help ticks (203 each).
// The range dialog opens 2 pixels below the range button; 203 is posted whether it was confirmed or cancelled, and
// only OK writes the range.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_QVC_AxisParamBase;
class TQClass_QVC_AxisRangeBase;
class TQClass_QVC_AxisScale;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpeedButton;
class TQuarvoSpinEdit;

class TQFRM_QVC_AxisParamBase : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QVC_AxisParamBase, TQ3PropertyFrame)
public:
    explicit TQFRM_QVC_AxisParamBase(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QVC_AxisParamBase* Param() const;
    void EditFormula();
    void EditRange();

    TQuarvoLabel* LB1;
    TQuarvoButtonEdit* Edt_Formula;
    TQuarvoLabel* LBKomma;
    TQuarvoSpinEdit* EdKomma;
    TQuarvoCheckBox* CBUser;
    TQuarvoSpeedButton* BTUser;
    TQuarvoLabel* lbl_AxisLabel;
    TQuarvoEdit* tbx_AxisLabel;
};

class TQFRM_QVC_AxisRangeBase : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QVC_AxisRangeBase, TQ3PropertyFrame)
public:
    explicit TQFRM_QVC_AxisRangeBase(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QVC_AxisRangeBase* Range() const;
    void EditRange();

    TQuarvoLabel* LB1;
    TQuarvoLabel* LBKomma;
    TQuarvoSpinEdit* EdKomma;
    TQuarvoCheckBox* CBUser;
    TQuarvoSpeedButton* BTUser;
};

class TQFRM_QVC_AxisScale : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QVC_AxisScale, TQ3PropertyFrame)
public:
    explicit TQFRM_QVC_AxisScale(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QVC_AxisScale* Scale() const;

    TQuarvoRadioButton* RBMain;
    TQuarvoSpinEdit* REEdit;
    TQuarvoLabel* LBOder;
    TQuarvoRadioButton* RBAnzahl;
    TQuarvoSpinEdit* EdAnzahlMain;
    TQuarvoLabel* LBHelp;
    TQuarvoSpinEdit* EdHelp;
};

} // namespace quarvo
