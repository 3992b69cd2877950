/*
 * Edits a north arrow and the rotation of its map, with two kinds of input. The check box and the
 * millimetre fields write straight to the model and report 201, while the angle and the rotation
 * point open dialogs on focus and report 203. The angle dialog writes into the spin field, whose
 * text handler stores the value; the point dialog stores its value itself. UpdateRotationControls
 * ties the parts together and must follow each change of the angle or the rotation type. FInSetup
 * keeps the dialogs shut while the frame fills its controls.
 */
#include "map/ui/frames/TQFRM_VYRA_MapNorthArrow.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/model/TQClass_VYRA_MapLayout.h"
#include "map/ui/frames/MapDecorationFrameSupport.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoValueDialogs.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_MapNorthArrow)

TQFRM_VYRA_MapNorthArrow::TQFRM_VYRA_MapNorthArrow(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBDrawNorthArrow(NamedWidget<TQuarvoCheckBox>(this, "CBDrawNorthArrow")),
      LBS(NamedWidget<TQuarvoLabel>(this, "LBS")), LBX(NamedWidget<TQuarvoLabel>(this, "LBX")),
      EDX(NamedWidget<TQuarvoSpinEdit>(this, "EDX")), LBY(NamedWidget<TQuarvoLabel>(this, "LBY")),
      EDY(NamedWidget<TQuarvoSpinEdit>(this, "EDY")), LB_Width(NamedWidget<TQuarvoLabel>(this, "LB_Width")),
      EDWidth(NamedWidget<TQuarvoSpinEdit>(this, "EDWidth")), LB_Height(NamedWidget<TQuarvoLabel>(this, "LB_Height")),
      EDHeight(NamedWidget<TQuarvoSpinEdit>(this, "EDHeight")), LB_Angle(NamedWidget<TQuarvoLabel>(this, "LB_Angle")),
      Spin_Angle(NamedWidget<TQuarvoSpinEdit>(this, "Spin_Angle")),
      Group1(NamedWidget<TQuarvoGroupBox>(this, "Group1")),
      RB_ViewCenterPos(NamedWidget<TQuarvoRadioButton>(Group1, "RB_ViewCenterPos")),
      RB_UserDefined(NamedWidget<TQuarvoRadioButton>(Group1, "RB_UserDefined")),
      LB_X(NamedWidget<TQuarvoLabel>(Group1, "LB_X")),
      Edit_UserRotationPointX(NamedWidget<TQuarvoEdit>(Group1, "Edit_UserRotationPointX")),
      LB_Y(NamedWidget<TQuarvoLabel>(Group1, "LB_Y")),
      Edit_UserRotationPointY(NamedWidget<TQuarvoEdit>(Group1, "Edit_UserRotationPointY")) {
    CBDrawNorthArrow->setText(GetText(1179));
    LBS->setText(GetTextColon(1256));
    LBX->setText(QStringLiteral("X:"));
    LBY->setText(QStringLiteral("Y:"));
    LB_Width->setText(GetTextColon(1242));
    LB_Height->setText(GetTextColon(1051));
    LB_Angle->setText(GetTextColon(10215));
    // The radio buttons and the point fields are created with Group1 as their argument. Members
    // are initialised in the order of their declaration, so Group1 must stay declared before them
    // in the class.
    Group1->setTitle(GetTextColon(10091));
    RB_ViewCenterPos->setText(GetText(10096));
    RB_UserDefined->setText(GetText(4721));
    // Gives the pair a defined state before the first SetupEdits; no handler is wired yet, so
    // nothing is stored or reported.
    RB_ViewCenterPos->setChecked(true);
    LB_X->setText(QStringLiteral("X:"));
    LB_Y->setText(QStringLiteral("Y:"));
    for (TQuarvoSpinEdit* edit : {EDX, EDY}) SetupMillimetreSpin(edit, -1000000, 1000000);
    for (TQuarvoSpinEdit* edit : {EDWidth, EDHeight}) SetupMillimetreSpin(edit, 0, 1000000);
    // The same range is passed to the dialog in Spin_AngleEnter; keep the two in step. A full turn
    // has to be entered as 0.
    Spin_Angle->SetMinValue(0);
    Spin_Angle->SetMaxValue(359);
    // the point is entered in its dialog only
    for (TQuarvoEdit* edit : {Edit_UserRotationPointX, Edit_UserRotationPointY}) edit->setReadOnly(true);

    auto* grid = new QGridLayout;
    grid->addWidget(LBS, 0, 0, 1, 4);
    grid->addWidget(LBX, 1, 0);
    grid->addWidget(EDX, 1, 1);
    grid->addWidget(LBY, 1, 2);
    grid->addWidget(EDY, 1, 3);
    grid->addWidget(LB_Width, 2, 0, 1, 2);
    grid->addWidget(EDWidth, 2, 3);
    grid->addWidget(LB_Height, 3, 0, 1, 2);
    grid->addWidget(EDHeight, 3, 3);
    grid->addWidget(LB_Angle, 4, 0, 1, 2);
    grid->addWidget(Spin_Angle, 4, 3);
    auto* point = new QGridLayout(Group1);
    point->addWidget(RB_ViewCenterPos, 0, 0, 1, 2);
    point->addWidget(RB_UserDefined, 1, 0, 1, 2);
    point->addWidget(LB_X, 2, 0);
    point->addWidget(Edit_UserRotationPointX, 2, 1);
    point->addWidget(LB_Y, 3, 0);
    point->addWidget(Edit_UserRotationPointY, 3, 1);
    point->setColumnStretch(1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(CBDrawNorthArrow);
    outer->addLayout(grid);
    outer->addWidget(Group1);
    outer->addStretch(1);
    FitHeight(this);

    OnSwitchClick(this, CBDrawNorthArrow, FInSetup, &TQClass_VYRA_MapNorthArrow::SetDrawNorthArrow, 201);
    OnTenthsChange(this, EDX, FInSetup, &TQClass_VYRA_MapNorthArrow::SetX1, 201);
    OnTenthsChange(this, EDY, FInSetup, &TQClass_VYRA_MapNorthArrow::SetY1, 201);
    OnTenthsChange(this, EDWidth, FInSetup, &TQClass_VYRA_MapNorthArrow::SetWidth, 201);
    OnTenthsChange(this, EDHeight, FInSetup, &TQClass_VYRA_MapNorthArrow::SetHeight, 201);
    // The one place in this frame that stores the angle, whether it was typed or came from the
    // dialog. It is stored before PropertyChange, so that whoever receives 203 finds the new value
    // in the model.
    OnText(this, Spin_Angle, FInSetup, [this] {
        if (!NorthArrow()) return;
        NorthArrow()->SetAngle(Spin_Angle->CheckedIntValue());
        UpdateRotationControls();
        PropertyChange(203);
    });
    // Both buttons share one handler, which finds the choice from their checked states.
    OnClick(this, RB_ViewCenterPos, FInSetup, [this] { RB_RotationPointTypeClick(); });
    OnClick(this, RB_UserDefined, FInSetup, [this] { RB_RotationPointTypeClick(); });
    OnFocusEnter(this, Spin_Angle, FInSetup, [this] { Spin_AngleEnter(); });
    OnFocusEnter(this, Edit_UserRotationPointX, FInSetup, [this] { Edit_UserRotationPointXEnter(); });
    OnFocusEnter(this, Edit_UserRotationPointY, FInSetup, [this] { Edit_UserRotationPointYEnter(); });
}

TQClass_VYRA_MapNorthArrow* TQFRM_VYRA_MapNorthArrow::NorthArrow() const {
    return dynamic_cast<TQClass_VYRA_MapNorthArrow*>(FPropQuarvo);
}

void TQFRM_VYRA_MapNorthArrow::SetupEdits() {
    const TQClass_VYRA_MapNorthArrow* arrow = NorthArrow();
    if (!arrow) return;
    InSetup(FInSetup, [&] {
        CBDrawNorthArrow->setChecked(arrow->DrawNorthArrow());
        ShowTenths(EDX, arrow->X1());
        ShowTenths(EDY, arrow->Y1());
        ShowTenths(EDWidth, arrow->Width());
        ShowTenths(EDHeight, arrow->Height());
        Spin_Angle->SetIntValue(arrow->Angle());
        // A type other than the user's point is shown as the view centre. One of the two calls
        // below sets true in either case, so the pair ends with a button checked.
        const bool user = arrow->RotationType() == TRotationPointType::rpt_UserPoint;
        RB_UserDefined->setChecked(user);
        RB_ViewCenterPos->setChecked(!user);
        Edit_UserRotationPointX->setText(FloatToStr(arrow->UserRotationPointX()));
        Edit_UserRotationPointY->setText(FloatToStr(arrow->UserRotationPointY()));
        // Comes last because it reads the angle back from Spin_Angle, which must already show this
        // arrow's value.
        UpdateRotationControls();
    });
}

void TQFRM_VYRA_MapNorthArrow::UpdateRotationControls() {
    const bool turned = Spin_Angle->CheckedIntValue() > 0;
    RB_ViewCenterPos->setEnabled(turned);
    RB_UserDefined->setEnabled(turned);
    const TQClass_VYRA_MapNorthArrow* arrow = NorthArrow();
    // Depends on the enabling just above, so the order matters. With a stored user point and angle
    // 0, the radio button is disabled and the point fields with it, though the stored type stays.
    // At angle 30 the button is enabled and the fields open again.
    const bool user =
        arrow && arrow->RotationType() == TRotationPointType::rpt_UserPoint && RB_UserDefined->isEnabled();
    Edit_UserRotationPointX->setEnabled(user);
    Edit_UserRotationPointY->setEnabled(user);
}

void TQFRM_VYRA_MapNorthArrow::RB_RotationPointTypeClick() {
    TQClass_VYRA_MapNorthArrow* arrow = NorthArrow();
    if (!arrow) return;
    if (RB_ViewCenterPos->isChecked())
        arrow->SetRotationType(TRotationPointType::rpt_CurrentViewCenter);
    else if (RB_UserDefined->isChecked())
        arrow->SetRotationType(TRotationPointType::rpt_UserPoint);
    // The type must be stored by now: the update looks at the arrow's rotation type, not at which
    // button is checked.
    UpdateRotationControls();
    PropertyChange(203);
}

void TQFRM_VYRA_MapNorthArrow::Spin_AngleEnter() {
    if (FInSetup || !NorthArrow()) return;
    // The dialog starts from the stored angle, not from the text in the field.
    int angle = NorthArrow()->Angle();
    if (ExecuteIntegerSpinDialog(angle, GetTextColon(1202), 0, 359, Spin_Angle->mapToGlobal(QPoint(0, 0)))) {
        // No setter is called here; the new text runs the handler wired in the constructor, which
        // stores the angle and reports 203.
        Spin_Angle->SetIntValue(angle);
        UpdateRotationControls();
    }
    // Reached after OK and cancel alike. If the field kept the focus, clicking it again would
    // bring no new focus event and so no dialog.
    SetFocusToTreeView();
}

// Shared by both coordinates: AIsX picks the value read, the prefix in the dialog and the setter,
// so AEdit must be the field of the same coordinate.
void TQFRM_VYRA_MapNorthArrow::UserRotationPointEnter(TQuarvoEdit* AEdit, bool AIsX) {
    TQClass_VYRA_MapNorthArrow* arrow = NorthArrow();
    if (FInSetup || !arrow) return;
    double value = AIsX ? arrow->UserRotationPointX() : arrow->UserRotationPointY();
    if (ExecuteRealDialog(value, GetTextColon(10091), AIsX ? QStringLiteral("X: ") : QStringLiteral("Y: "), 0, 0, 0, 0,
                          AEdit->mapToGlobal(QPoint(0, 0)))) {
        // The point fields are read-only and have no change handler, so text, model and report are
        // all handled here. Confirming an unchanged value still reports 203.
        AEdit->setText(FloatToStr(value));
        if (AIsX)
            arrow->SetUserRotationPointX(value);
        else
            arrow->SetUserRotationPointY(value);
        PropertyChange(203);
    }
    SetFocusToTreeView();
}

void TQFRM_VYRA_MapNorthArrow::Edit_UserRotationPointXEnter() {
    UserRotationPointEnter(Edit_UserRotationPointX, true);
}

void TQFRM_VYRA_MapNorthArrow::Edit_UserRotationPointYEnter() {
    UserRotationPointEnter(Edit_UserRotationPointY, false);
}

void TQFRM_VYRA_MapNorthArrow::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Sample values for the arrow's switch and position; size, angle and rotation point keep what
    // they show.
    InSetup(FInSetup, [&] {
        CBDrawNorthArrow->setChecked(true);
        EDX->SetValue(0);
        EDY->SetValue(0);
    });
}

} // namespace quarvo
