/*
 * Lets the user choose the unit system for distances with three radio buttons. SetupEdits ticks
 * the button that matches the option stored in the object behind FPropQuarvo; a click on one of
 * the buttons leads to RB_UnitSystemChanged, which turns the buttons back into an option, stores
 * it and reports the change. FInSetup separates the two, so that ticking a button during a fill is
 * not stored as a choice.
 */
#include "map/ui/frames/TQFRM_VYRA_BehaviorScaleOptions.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/analysis/TQClass_VYRA_Behavior.h"
#include "runtime/ui/QuarvoControls.h"

#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_BehaviorScaleOptions)

TQFRM_VYRA_BehaviorScaleOptions::TQFRM_VYRA_BehaviorScaleOptions(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB_ShowDistancesIn(NamedWidget<TQuarvoLabel>(this, "LB_ShowDistancesIn")),
      RB_UseMapSystem(NamedWidget<TQuarvoRadioButton>(this, "RB_UseMapSystem")),
      RB_UseMetric(NamedWidget<TQuarvoRadioButton>(this, "RB_UseMetric")),
      RB_UseImperial(NamedWidget<TQuarvoRadioButton>(this, "RB_UseImperial")) {
    LB_ShowDistancesIn->setText(GetTextColon(8621));
    RB_UseMapSystem->setText(GetText(10232));
    RB_UseMetric->setText(GetText(8600));
    RB_UseImperial->setText(GetText(8617));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(LB_ShowDistancesIn);
    // One handler serves the three buttons. It is not told which one was clicked and works that
    // out from their checked states.
    for (TQuarvoRadioButton* button : {RB_UseMapSystem, RB_UseMetric, RB_UseImperial}) {
        outer->addWidget(button);
        OnClick(this, button, FInSetup, [this] { RB_UnitSystemChanged(); });
    }
    outer->addStretch(1);
    FitHeight(this);
}

// Null for a missing object and for one of another class; both callers then leave without doing
// anything.
TQClass_VYRA_BehaviorScaleOptions* TQFRM_VYRA_BehaviorScaleOptions::ScaleOptions() const {
    return dynamic_cast<TQClass_VYRA_BehaviorScaleOptions*>(FPropQuarvo);
}

void TQFRM_VYRA_BehaviorScaleOptions::SetupEdits() {
    const TQClass_VYRA_BehaviorScaleOptions* options = ScaleOptions();
    if (!options) return;
    InSetup(FInSetup, [&] {
        switch (options->ScaleUnitOption()) {
        case TScaleUnitOptionEnum::suo_UseMetric:
            RB_UseMetric->setChecked(true);
            break;
        case TScaleUnitOptionEnum::suo_UseImperial:
            RB_UseImperial->setChecked(true);
            break;
        // Takes in the map's own unit system and also a stored value that is neither metric nor
        // imperial. Showing it this way does not alter the stored value.
        default:
            RB_UseMapSystem->setChecked(true);
            break;
        }
    });
}

// Tests FInSetup itself although it is also passed to OnClick, because the method is public and
// can be called without a click.
void TQFRM_VYRA_BehaviorScaleOptions::RB_UnitSystemChanged() {
    TQClass_VYRA_BehaviorScaleOptions* options = ScaleOptions();
    if (FInSetup || !options) return;
    if (RB_UseMapSystem->isChecked())
        options->SetScaleUnitOption(TScaleUnitOptionEnum::suo_UseMapUnitsystem);
    else if (RB_UseMetric->isChecked())
        options->SetScaleUnitOption(TScaleUnitOptionEnum::suo_UseMetric);
    else if (RB_UseImperial->isChecked())
        options->SetScaleUnitOption(TScaleUnitOptionEnum::suo_UseImperial);
    // Sent after the option is stored, so that a receiver reads the new one. It also goes out when
    // no button is checked and the option was left as it was.
    PropertyChange(308);
}

void TQFRM_VYRA_BehaviorScaleOptions::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Ticks a sample button for the help display under InSetup, so RB_UnitSystemChanged returns
    // early and the stored option stays.
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { RB_UseMapSystem->setChecked(true); });
}

} // namespace quarvo
