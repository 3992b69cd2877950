/*
 * Ties four controls to the legend object held in FPropQuarvo. SetupEdits copies the model into
 * the controls, and the handlers wired at the end of the constructor carry edits back through the
 * model's setters with change code 201. Both directions share FInSetup, which marks a fill in
 * progress so that it can be told from a user's edit. The help mode shows sample values and needs
 * no legend object.
 */
#include "map/ui/frames/TQFRM_VYRA_MapLegend.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/model/TQClass_VYRA_MapLegend.h"
#include "map/ui/frames/MapDecorationFrameSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_MapLegend)

TQFRM_VYRA_MapLegend::TQFRM_VYRA_MapLegend(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBDrawLegend(NamedWidget<TQuarvoCheckBox>(this, "CBDrawLegend")),
      LBS(NamedWidget<TQuarvoLabel>(this, "LBS")), LBX(NamedWidget<TQuarvoLabel>(this, "LBX")),
      EDX(NamedWidget<TQuarvoSpinEdit>(this, "EDX")), LBY(NamedWidget<TQuarvoLabel>(this, "LBY")),
      EDY(NamedWidget<TQuarvoSpinEdit>(this, "EDY")), LB_Width(NamedWidget<TQuarvoLabel>(this, "LB_Width")),
      EDXWide(NamedWidget<TQuarvoSpinEdit>(this, "EDXWide")) {
    CBDrawLegend->setText(GetText(1179));
    LBS->setText(GetText(2471) + QStringLiteral(" (mm):"));
    LBX->setText(QStringLiteral("X:"));
    LBY->setText(QStringLiteral("Y:"));
    LB_Width->setText(GetTextColon(1050));
    for (TQuarvoSpinEdit* edit : {EDX, EDY, EDXWide}) SetupMillimetreSpin(edit, -1000000, 1000000);

    auto* grid = new QGridLayout;
    grid->addWidget(LBS, 0, 0, 1, 4);
    grid->addWidget(LBX, 1, 0);
    grid->addWidget(EDX, 1, 1);
    grid->addWidget(LBY, 1, 2);
    grid->addWidget(EDY, 1, 3);
    grid->addWidget(LB_Width, 2, 0, 1, 2);
    grid->addWidget(EDXWide, 2, 3);
    // The grid was created without a parent; addLayout below hands it to this outer layout, which
    // then owns it.
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(CBDrawLegend);
    outer->addLayout(grid);
    outer->addStretch(1);
    FitHeight(this);

    // Wired last, so that the limits set above cannot run a handler while the frame is still being
    // built.
    OnSwitchClick(this, CBDrawLegend, FInSetup, &TQClass_VYRA_MapLegend::SetDrawLegend, 201);
    OnTenthsChange(this, EDX, FInSetup, &TQClass_VYRA_MapLegend::SetXOffset, 201);
    OnTenthsChange(this, EDY, FInSetup, &TQClass_VYRA_MapLegend::SetYOffset, 201);
    OnTenthsChange(this, EDXWide, FInSetup, &TQClass_VYRA_MapLegend::SetXWide, 201);
}

// Null when no object is set or when it is of another class, so callers must test the result.
TQClass_VYRA_MapLegend* TQFRM_VYRA_MapLegend::Legend() const {
    return dynamic_cast<TQClass_VYRA_MapLegend*>(FPropQuarvo);
}

void TQFRM_VYRA_MapLegend::SetupEdits() {
    const TQClass_VYRA_MapLegend* legend = Legend();
    if (!legend) return;
    InSetup(FInSetup, [&] {
        CBDrawLegend->setChecked(legend->DrawLegend());
        ShowTenths(EDX, legend->XOffset());
        ShowTenths(EDY, legend->YOffset());
        ShowTenths(EDXWide, legend->XWide());
    });
}

void TQFRM_VYRA_MapLegend::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Samples go into the controls alone, under the setup flag. Leaving the help mode does not
    // restore the former values; that takes a call of SetupEdits.
    InSetup(FInSetup, [&] {
        CBDrawLegend->setChecked(true);
        EDX->SetValue(-50);
        EDY->SetValue(0);
        EDXWide->SetValue(50);
    });
}

} // namespace quarvo
