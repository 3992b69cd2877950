/*
 * Registers the property pages of the quick view in one pass over a list of frame classes. The
 * list mixes pages declared for this folder with general ones from the elements folder, such as
 * TQFRM_TableSelection. Only class references are handed over and no page is created here, so a
 * new page has to be added to the list to be registered by this function.
 */
#include "pages/quickview/RegisterQuickViewPages.h"

#include "pages/elements/TQFRM_GraphicSelector.h"
#include "pages/elements/TQFRM_TableSelection.h"
#include "pages/elements/TQFRM_TextDrawOption.h"
#include "pages/quickview/TQFRM_QVC_ElementPages.h"
#include "pages/quickview/TQFRM_QVC_ScalePages.h"
#include "pages/quickview/TQFRM_QVC_TimeReportPages.h"
#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

void RegisterQuickViewPages() {
    for (TQ3PropertyFrameClass Frame :
         {TQFRM_GraphicSelector::Class(), TQFRM_TableSelection::Class(), TQFRM_TextDrawOption::Class(),
          TQFRM_FontVertAlign::Class(), TQFRM_QVC_DataSeqRangeSelElement::Class(), TQFRM_QVC_TextSelElement::Class(),
          TQFRM_QVC_SelectionSelElement::Class(), TQFRM_QVC_PrintPageStartNumber::Class(),
          TQFRM_QVC_ScaleParamsHorScale::Class(), TQFRM_QVC_ScaleParamsVerScale::Class(),
          TQFRM_QVC_SiteplanScale::Class(), TQFRM_QVC_Layers::Class(), TQFRM_QVC_TimeLineAxisRange::Class(),
          TQFRM_QVC_TimeLineStartRelative::Class(), TQFRM_QVC_TimeLineTimeAxisScale::Class(),
          TQFRM_QVC_ListComparison::Class(), TQFRM_QVC_MesProgram::Class()})
        RegisterPropertyFrameClass(Frame);
}

} // namespace quarvo
