/*
 * Edits the look of layer headlines through its own check boxes and indentation field, plus two
 * optional sub-frames for the line and the font. A new object passes through
 * SetPropertyClassObject, which hands its line and font on, and then SetupEdits fills this frame
 * before the sub-frames. User changes return through the handlers wired at the end of the
 * constructor; FInSetup tells them from the frame's own filling.
 */
#include "map/ui/frames/TQFRM_VYRA_MapLegend_LayerOptions.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/model/TQClass_VYRA_MapLegend.h"
#include "map/ui/frames/MapDecorationFrameSupport.h"
#include "primitives/TQClass_Line.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_MapLegend_LayerOptions)

TQFRM_VYRA_MapLegend_LayerOptions::TQFRM_VYRA_MapLegend_LayerOptions(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBShowLayerNames(NamedWidget<TQuarvoCheckBox>(this, "CBShowLayerNames")),
      CBDrawSeperator(NamedWidget<TQuarvoCheckBox>(this, "CBDrawSeperator")),
      LB_XShift(NamedWidget<TQuarvoLabel>(this, "LB_XShift")),
      ED_XShift(NamedWidget<TQuarvoSpinEdit>(this, "ED_XShift")),
      LB_XShiftUnit(NamedWidget<TQuarvoLabel>(this, "LB_XShiftUnit")),
      LBLine(NamedWidget<TQuarvoLabel>(this, "LBLine")), LBFont(NamedWidget<TQuarvoLabel>(this, "LBFont")) {
    CBShowLayerNames->setText(GetText(10188));
    CBDrawSeperator->setText(GetText(10184));
    LB_XShift->setText(GetTextColon(10187));
    LB_XShiftUnit->setText(QStringLiteral("mm"));
    LBLine->setText(GetTextColon(1025));
    LBFont->setText(GetTextColon(1022));
    SetupMillimetreSpin(ED_XShift, -1000000, 1000000);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(CBShowLayerNames);
    outer->addWidget(CBDrawSeperator);
    auto* shift = new QHBoxLayout;
    shift->addWidget(LB_XShift);
    // The stretch factor lets the field take the spare width between its two labels.
    shift->addWidget(ED_XShift, 1);
    shift->addWidget(LB_XShiftUnit);
    outer->addLayout(shift);
    // The order of these calls is the order on screen: line first, then font, both above the final
    // stretch. Each pointer can be null independently of the other, so each is tested on its own
    // wherever it is used.
    FLineFrame =
        AddLabelledSubFrame(this, outer, LBLine, QStringLiteral("TQFRM_BasicLineHorz"), QStringLiteral("SubFrameLine"));
    FFontFrame =
        AddLabelledSubFrame(this, outer, LBFont, QStringLiteral("TQFRM_FontBasic"), QStringLiteral("SubFrameFont"));
    outer->addStretch(1);
    FitHeight(this);

    // Wired after the texts, limits and layout are set, so that building the frame reports no
    // change.
    OnSwitchClick(this, CBShowLayerNames, FInSetup, &TQClass_VYRA_MapLegend_LayerOptions::SetShowLayerNames, 201);
    OnSwitchClick(this, CBDrawSeperator, FInSetup, &TQClass_VYRA_MapLegend_LayerOptions::SetDrawSeparatorLine, 201);
    OnTenthsChange(this, ED_XShift, FInSetup, &TQClass_VYRA_MapLegend_LayerOptions::SetXShift, 201);
}

TQClass_VYRA_MapLegend_LayerOptions* TQFRM_VYRA_MapLegend_LayerOptions::Options() const {
    return dynamic_cast<TQClass_VYRA_MapLegend_LayerOptions*>(FPropQuarvo);
}

void TQFRM_VYRA_MapLegend_LayerOptions::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Read after the base call, because the cast works on the base's FPropQuarvo.
    const TQClass_VYRA_MapLegend_LayerOptions* options = Options();
    // Null is passed on when there are no options, so neither sub-frame goes on editing parts of
    // the former object.
    if (FLineFrame) FLineFrame->SetPropertyClassObject(options ? options->Line() : nullptr, AParentFrameHandler);
    if (FFontFrame) FFontFrame->SetPropertyClassObject(options ? options->Font() : nullptr, AParentFrameHandler);
}

void TQFRM_VYRA_MapLegend_LayerOptions::SetupEdits() {
    const TQClass_VYRA_MapLegend_LayerOptions* options = Options();
    // Returning here also skips both sub-frames, which then keep their last display.
    if (!options) return;
    InSetup(FInSetup, [&] {
        CBShowLayerNames->setChecked(options->ShowLayerNames());
        CBDrawSeperator->setChecked(options->DrawSeparatorLine());
        ShowTenths(ED_XShift, options->XShift());
    });
    if (FLineFrame) FLineFrame->SetupEdits();
    if (FFontFrame) FFontFrame->SetupEdits();
}

void TQFRM_VYRA_MapLegend_LayerOptions::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Just the separator box gets a sample state; the other controls stay as they are, and
    // switching the mode off does not undo the tick.
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { CBDrawSeperator->setChecked(true); });
}

} // namespace quarvo
