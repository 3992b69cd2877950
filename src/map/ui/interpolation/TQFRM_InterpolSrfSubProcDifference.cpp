/*
 * Reuses the edits and the stored name of the computation frame and replaces only the fill. The
 * inherited SetupEdits is not called.
 */
#include "map/ui/interpolation/TQFRM_InterpolSrfSubProcDifference.h"

#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "map/ui/interpolation/TQ_InterpolSrfSubProcDifference.h"
#include "ui/controls/QuarvoEditControls.h"

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_InterpolSrfSubProcDifference)

TQFRM_InterpolSrfSubProcDifference::TQFRM_InterpolSrfSubProcDifference(QWidget* AOwner)
    : TQFRM_InterpolSrfProcess(AOwner) {}

void TQFRM_InterpolSrfSubProcDifference::SetupEdits() {
    // The cast asks for the difference class itself; any other object leaves the edits unchanged.
    const auto* difference = dynamic_cast<const TQClass_InterpolSrfSubProcDifference*>(FPropQuarvo);
    if (!difference) return;
    dictionaryframes::InSetup(FInSetup, [&] {
        Edt_Name->setText(difference->Name());
        Edt_BlankFile->setText(difference->BlankFile());
    });
}

} // namespace quarvo
