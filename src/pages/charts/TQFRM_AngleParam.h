// The pages of an angle parameter, chosen by the object itself:
// - TQFRM_AngleParam: the chart form. The parameter or formula (macro dialog, 203), the labelling text (202, hidden
//   inside a circle chart), the number of main divisions, the position of 0 degrees and the direction (203 each).
// - TQfrm_DataSeqAngleParam: the form inside a data-sequence series. The parameter (typed 202, from the parameter
//   dialog 203), an optional formula applied to it (string dialog on every change of its field, 203), the position
//   of 0 degrees and the direction (203 each).
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_AngleParam;
class TQuarvoButtonEdit;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

class TQFRM_AngleParam : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_AngleParam, TQ3PropertyFrame)
public:
    explicit TQFRM_AngleParam(QWidget* AOwner);
    // Inside a circle chart the labelling row is hidden.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_AngleParam* Angle() const;
    // The macro dialog for the formula; the focus goes back to the property tree in every case.
    void EditFormula();

    TQuarvoPanel* PNFormula;
    TQuarvoLabel* Lab_Formula;
    TQuarvoLabel* LBHint;
    TQuarvoButtonEdit* Edt_Formula;
    TQuarvoPanel* pan_ShowName;
    TQuarvoLabel* Lab_ShowName;
    TQuarvoEdit* Edt_ShowName;
    TQuarvoPanel* PNDivision;
    TQuarvoLabel* LB_DividerCount;
    TQuarvoSpinEdit* ED_DividerCount;
    TQuarvoLabel* LB_DefineZero;
    TQuarvoSpinEdit* ED_ZeroPos;
    TQuarvoGroupBox* Group_Direction;
    TQuarvoRadioButton* RB_Positiv;
    TQuarvoRadioButton* RB_Negativ;
};

class TQfrm_DataSeqAngleParam : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQfrm_DataSeqAngleParam, TQ3PropertyFrame)
public:
    explicit TQfrm_DataSeqAngleParam(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_AngleParam* Angle() const;
    // The parameter dialog, preset with the stored parameter; the focus goes back to the property tree.
    void EditParam();
    // The string dialog, preset with the stored formula (not the typed text).
    void EditFormula();

    TQuarvoPanel* PNParam;
    TQuarvoLabel* Lab_Formula;
    TQuarvoLabel* LBHint;
    TQuarvoButtonEdit* tbx_Param;
    TQuarvoLabel* lbl_Formula2;
    TQuarvoLabel* lbl_Formula1;
    TQuarvoEdit* tbx_Formula;
    TQuarvoPanel* PNZero;
    TQuarvoLabel* LB_DefineZero;
    TQuarvoSpinEdit* ED_ZeroPos;
    TQuarvoGroupBox* Group_Direction;
    TQuarvoRadioButton* RB_Positiv;
    TQuarvoRadioButton* RB_Negativ;
};

} // namespace quarvo
