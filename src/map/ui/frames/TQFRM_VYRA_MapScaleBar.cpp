/*
 * Edits a scale bar's visibility, position, height and width through one check box and four spin
 * edits. The constructor ties each control to a setter of the model and reports a change, while
 * SetupEdits carries the model's values back into the controls. FInSetup is shared by both
 * directions: it is raised while controls are filled, so that filling them is not taken for user
 * input. ScaleBar is the cast that the width handler and SetupEdits rely on, and null from it
 * means there is nothing to edit.
 */
#include "map/ui/frames/TQFRM_VYRA_MapScaleBar.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/model/TQClass_VYRA_MapScaleBar.h"
#include "map/ui/frames/MapDecorationFrameSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_MapScaleBar)

TQFRM_VYRA_MapScaleBar::TQFRM_VYRA_MapScaleBar(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBDrawScaleBar(NamedWidget<TQuarvoCheckBox>(this, "CBDrawScaleBar")),
      LBS(NamedWidget<TQuarvoLabel>(this, "LBS")), LBX(NamedWidget<TQuarvoLabel>(this, "LBX")),
      EDX(NamedWidget<TQuarvoSpinEdit>(this, "EDX")), LBY(NamedWidget<TQuarvoLabel>(this, "LBY")),
      EDY(NamedWidget<TQuarvoSpinEdit>(this, "EDY")), LB_Thickness(NamedWidget<TQuarvoLabel>(this, "LB_Thickness")),
      EDHeight(NamedWidget<TQuarvoSpinEdit>(this, "EDHeight")), LB_Width(NamedWidget<TQuarvoLabel>(this, "LB_Width")),
      EDWidth(NamedWidget<TQuarvoSpinEdit>(this, "EDWidth")),
      LB_Percent(NamedWidget<TQuarvoLabel>(this, "LB_Percent")) {
    CBDrawScaleBar->setText(GetText(8145));
    LBS->setText(GetText(2471) + QStringLiteral(" (mm):"));
    LBX->setText(QStringLiteral("X:"));
    LBY->setText(QStringLiteral("Y:"));
    LB_Thickness->setText(GetText(1243) + QStringLiteral(" (mm):"));
    LB_Width->setText(GetText(8188));
    LB_Percent->setText(QStringLiteral("%"));
    // The position may lie on either side of zero, so both edits take negative values; the height
    // below starts at 0.
    for (TQuarvoSpinEdit* edit : {EDX, EDY}) SetupMillimetreSpin(edit, -1000000, 1000000);
    SetupMillimetreSpin(EDHeight, 0, 100);
    EDWidth->SetMinValue(10);
    EDWidth->SetMaxValue(100);

    auto* grid = new QGridLayout;
    grid->addWidget(LBS, 0, 0, 1, 4);
    grid->addWidget(LBX, 1, 0);
    grid->addWidget(EDX, 1, 1);
    grid->addWidget(LBY, 1, 2);
    grid->addWidget(EDY, 1, 3);
    grid->addWidget(LB_Thickness, 2, 0, 1, 2);
    grid->addWidget(EDHeight, 2, 3);
    grid->addWidget(LB_Width, 3, 0, 1, 4);
    grid->addWidget(EDWidth, 4, 3);
    grid->addWidget(LB_Percent, 4, 4);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(CBDrawScaleBar);
    outer->addLayout(grid);
    outer->addStretch(1);
    FitHeight(this);

    // These helpers receive the setter as a member pointer and the change code, so no handler body
    // is needed here. The tenths variants pair with ShowTenths in SetupEdits: a field must use the
    // tenths helper in both places or in neither, or its value would change scale between reading
    // and writing.
    OnSwitchClick(this, CBDrawScaleBar, FInSetup, &TQClass_VYRA_MapScaleBar::SetDrawScaleBar, 201);
    OnTenthsChange(this, EDX, FInSetup, &TQClass_VYRA_MapScaleBar::SetX1, 201);
    OnTenthsChange(this, EDY, FInSetup, &TQClass_VYRA_MapScaleBar::SetY1, 201);
    OnTenthsChange(this, EDHeight, FInSetup, &TQClass_VYRA_MapScaleBar::SetScaleBarHeight, 201);
    // The width is a plain percentage and bypasses the tenths helpers, which is why it has its own
    // handler. The edit's range of 10 to 100 fits qint16, so the cast loses nothing within it.
    OnText(this, EDWidth, FInSetup, [this] {
        if (!ScaleBar()) return;
        ScaleBar()->SetScaleBarWidthPercent(qint16(EDWidth->CheckedIntValue()));
        PropertyChange(201);
    });
}

TQClass_VYRA_MapScaleBar* TQFRM_VYRA_MapScaleBar::ScaleBar() const {
    return dynamic_cast<TQClass_VYRA_MapScaleBar*>(FPropQuarvo);
}

void TQFRM_VYRA_MapScaleBar::SetupEdits() {
    const TQClass_VYRA_MapScaleBar* bar = ScaleBar();
    if (!bar) return;
    InSetup(FInSetup, [&] {
        CBDrawScaleBar->setChecked(bar->DrawScaleBar());
        ShowTenths(EDX, bar->X1());
        ShowTenths(EDY, bar->Y1());
        ShowTenths(EDHeight, bar->ScaleBarHeight());
        EDWidth->SetIntValue(bar->ScaleBarWidthPercent());
    });
}

void TQFRM_VYRA_MapScaleBar::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Sample values for the help view. They are set with FInSetup raised, as in SetupEdits, so
    // that they do not reach a scale bar the frame may hold.
    InSetup(FInSetup, [&] {
        CBDrawScaleBar->setChecked(true);
        EDX->SetValue(0);
        EDY->SetValue(0);
        EDHeight->SetValue(5);
        EDWidth->SetIntValue(20);
    });
}

} // namespace quarvo
