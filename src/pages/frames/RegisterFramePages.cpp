/*
 * Enters the scale and object frame page classes into the frame registry one after the other; a
 * page class left out of the list is not registered here.
 */
#include "pages/frames/RegisterFramePages.h"

#include "pages/frames/TQFRM_MObjectFramePages.h"
#include "pages/frames/TQFRM_SObjectFrame.h"
#include "pages/frames/TQFRM_ScaleParams.h"

namespace quarvo {

void RegisterFramePages() {
    for (TQ3PropertyFrameClass Frame :
         {TQFRM_ScaleParams::Class(), TQFRM_ScaleBar::Class(), TQFRM_SObjectFrame::Class(),
          TQFRM_MObjectFrameParams::Class(), TQFRM_MObjectFrameElevation::Class(), TQFRM_MObjectFrameLink::Class()})
        RegisterPropertyFrameClass(Frame);
}

} // namespace quarvo
