#include "pages/wells/RegisterWellPages.h"

#include "pages/wells/TQFRM_WellPages.h"
#include "pages/wells/TQFRM_WellTextPages.h"
#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

void RegisterWellPages() {
    // the width sub-page by name only: the lines page makes it, no settings class names it
    for (TQ3PropertyFrameClass Frame :
         {TQFRM_WellDataSource::Class(), TQFRM_WellGraphic::Class(), TQFRM_WellGraphicLines::Class(),
          TQFRM_BasicLineWide::Class(), TQFRM_WellHorScale::Class(), TQFRM_WellText::Class(),
          TQFRM_WellTableText::Class(), TQFRM_WellPiezometers::Class(), TQFRM_WellPiezo::Class()})
        RegisterPropertyFrameClass(Frame);
}

} // namespace quarvo
