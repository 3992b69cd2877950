/*
 * Enters the six grain page classes in the frame registry with a single call of
 * RegisterGrainPages.
 */
#include "pages/grain/RegisterGrainPages.h"

#include "pages/grain/TQFRM_GrainAddon.h"
#include "pages/grain/TQFRM_GrainAlluviumAnalysis.h"
#include "pages/grain/TQFRM_GrainChartSetup.h"
#include "pages/grain/TQFRM_GrainFilterAnalysis.h"
#include "pages/grain/TQFRM_GrainMain.h"
#include "pages/grain/TQFRM_PolyCurve.h"
#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

void RegisterGrainPages() {
    // Registration follows the order of this list; a page class that is added to the group needs
    // its Class() entered here too.
    for (TQ3PropertyFrameClass Frame : {TQFRM_GrainMain::Class(), TQFRM_GrainFilterAnalysis::Class(),
                                       TQFRM_GrainAlluviumAnalysis::Class(), TQFRM_GrainAddon::Class(),
                                       TQFRM_GrainChartSetup::Class(), TQFRM_PolyCurve::Class()})
        RegisterPropertyFrameClass(Frame);
}

} // namespace quarvo
