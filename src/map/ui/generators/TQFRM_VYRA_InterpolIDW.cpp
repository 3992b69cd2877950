/*
 * Couples one numeric edit to the exponent of the inverse-distance parameters. SetupEdits and the
 * help mode write to the edit with FInSetup set, while a user's input goes through
 * Edit_ExponentChange into the object.
 */
#include "map/ui/generators/TQFRM_VYRA_InterpolIDW.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/generators/TQClass_VYRA_Interpolation.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoCxEdit.h"

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_InterpolIDW)

TQFRM_VYRA_InterpolIDW::TQFRM_VYRA_InterpolIDW(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB_Exponent(NamedWidget<TQuarvoLabel>(this, "LB_Exponent")),
      Edit_Exponent(NamedWidget<TQuarvoNumericEdit>(this, "Edit_Exponent")) {
    LB_Exponent->setText(GetTextColon(10279));
    Edit_Exponent->DefineFloatInput(1, false, false, false);
    LabelEditGrid(this, {{LB_Exponent, Edit_Exponent}});
    FitHeight(this);
    OnText(this, Edit_Exponent, FInSetup, [this] { Edit_ExponentChange(); });
}

// Null for a missing object or one of another class, in which case nothing is read or stored.
TQClass_VYRA_InterpolIDW* TQFRM_VYRA_InterpolIDW::IDW() const {
    return dynamic_cast<TQClass_VYRA_InterpolIDW*>(FPropQuarvo);
}

void TQFRM_VYRA_InterpolIDW::SetupEdits() {
    const TQClass_VYRA_InterpolIDW* idw = IDW();
    if (!idw) return;
    InSetup(FInSetup, [&] { Edit_Exponent->SetValue(idw->Exponent()); });
}

void TQFRM_VYRA_InterpolIDW::Edit_ExponentChange() {
    if (TQClass_VYRA_InterpolIDW* idw = IDW()) idw->SetExponent(Edit_Exponent->Value());
}

void TQFRM_VYRA_InterpolIDW::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // A sample value for the help display, set under FInSetup so that it does not overwrite the
    // stored exponent. With false, only the inherited part runs.
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { Edit_Exponent->SetValue(3); });
}

} // namespace quarvo
