// The property frame of a map layout's north arrow and map rotation (class 1247): whether the arrow is drawn, its
// position and size in millimetres (change 201), the rotation angle and the point the map turns about (change 203).
// The angle and the user's rotation point are entered in small dialogs that open when their fields receive the
// focus; the focus then goes back to the property tree.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_MapNorthArrow;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

class TQFRM_VYRA_MapNorthArrow : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_MapNorthArrow, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_MapNorthArrow(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_VYRA_MapNorthArrow* NorthArrow() const;

    // The radio buttons exactly while the angle is above 0; the point edits exactly while the stored rotation type
    // is the user's point and its radio button is enabled.
    void UpdateRotationControls();
    // The integer dialog for the angle (0 to 359) at the field; a changed angle goes into the field, which writes it.
    void Spin_AngleEnter();
    // The real-number dialog for one coordinate of the user's rotation point; on OK stored and shown, change 203.
    void Edit_UserRotationPointXEnter();
    void Edit_UserRotationPointYEnter();

    TQuarvoCheckBox* CBDrawNorthArrow;
    TQuarvoLabel* LBS;
    TQuarvoLabel* LBX;
    TQuarvoSpinEdit* EDX;
    TQuarvoLabel* LBY;
    TQuarvoSpinEdit* EDY;
    TQuarvoLabel* LB_Width;
    TQuarvoSpinEdit* EDWidth;
    TQuarvoLabel* LB_Height;
    TQuarvoSpinEdit* EDHeight;
    TQuarvoLabel* LB_Angle;
    TQuarvoSpinEdit* Spin_Angle;
    TQuarvoGroupBox* Group1;
    TQuarvoRadioButton* RB_ViewCenterPos;
    TQuarvoRadioButton* RB_UserDefined;
    TQuarvoLabel* LB_X;
    TQuarvoEdit* Edit_UserRotationPointX;
    TQuarvoLabel* LB_Y;
    TQuarvoEdit* Edit_UserRotationPointY;

private:
    void RB_RotationPointTypeClick();
    void UserRotationPointEnter(TQuarvoEdit* AEdit, bool AIsX);
};

} // namespace quarvo
