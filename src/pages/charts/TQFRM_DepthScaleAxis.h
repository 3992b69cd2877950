// The axis page of a depth scale (TQClass_DepthScaleAxis): the relation (increasing, decreasing, ground level; a
// change clears the user range and the cross-section heights), inclination, start at depth 0, the cross-section
// heights (shown only inside a section scene), the display unit (206), a user-defined range edited in the depth
// range pop-up that the range fields and "User-defined" open, and the divisions (202; help ticks 201).
//
// Inside a cross-section "Use cross section heights" takes the section's highest and lowest elevation as the range
// at once; elsewhere it stores only the flag. Cancelling the pop-up opened by ticking "User-defined" leaves the user
// range off; cancelling it from a range field keeps everything.
#pragma once

#include "pages/charts/AxisPageSupport.h"
#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_DepthScaleAxis;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

class TQFRM_DepthScaleAxis : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DepthScaleAxis, TQ3PropertyFrame)
public:
    explicit TQFRM_DepthScaleAxis(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_DepthScaleAxis* Axis() const;

    // The depth range pop-up 5 pixels below the bottom-left corner of CBUserRange, with the focus on the end when
    // AFocusBis; AFromUserRange when ticking "User-defined" opened it (Cancel then clears the flag).
    void ExecuteRangeDialog(bool AFocusBis, bool AFromUserRange);

    TQuarvoLabel* LBBezug;
    TQuarvoRadioButton* RB1;
    TQuarvoRadioButton* RB2;
    TQuarvoRadioButton* RB3;
    TQuarvoCheckBox* CBAngle;
    TQuarvoCheckBox* CBStart0;
    TQuarvoPanel* PNSection;
    TQuarvoCheckBox* CBSection;
    TQuarvoPanel* PNRange;
    TQuarvoLabel* lbl_DepthScaleUnit;
    TQuarvoCBDropDownList* ddl_DepthScaleUnit;
    TQuarvoCheckBox* CBUserRange;
    TQuarvoLabel* LBVon;
    TQuarvoSpinEdit* REVon;
    TQuarvoLabel* LBUnitVon;
    TQuarvoLabel* LBBis;
    TQuarvoSpinEdit* REBis;
    TQuarvoLabel* LBUnitBis;
    TQuarvoRadioButton* RBMain;
    TQuarvoSpinEdit* EdMain;
    TQuarvoLabel* LBUnitMain;
    TQuarvoLabel* LBOder;
    TQuarvoRadioButton* RBAnzahl;
    TQuarvoSpinEdit* EdAnzahlMain;
    TQuarvoLabel* LBHelp;
    TQuarvoSpinEdit* EdHelp;

private:
    chartpages::TAxisDivisions Divisions() const;
    void UpdateEnabling();
    void ShowUnitLabels();
    // Whether the enclosing graphic element draws with the borehole angle.
    bool ElementUsesAngle() const;
};

} // namespace quarvo
