/*
 * Hands the page classes of items inside charts and data sequences to the property frame registry,
 * in one loop over a fixed list.
 */
#include "pages/charts/RegisterChartItemPages.h"

#include "pages/charts/TQFRM_AngleParam.h"
#include "pages/charts/TQFRM_RegressionTextResult.h"
#include "pages/charts/TQFRM_SingleChartParam.h"
#include "pages/charts/TQFRM_UserPolyline.h"
#include "pages/charts/TQFRM_UserSymbol.h"
#include "pages/charts/TQfrm_XAxisHistogram.h"
#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

void RegisterChartItemPages() {
    // TQfrm_DataSeqAngleParam, TQFRM_SchoellerChartParam and TQFRM_UserText have no include of
    // their own name above; they come in through the headers of other pages.
    for (TQ3PropertyFrameClass Frame :
         {TQFRM_AngleParam::Class(), TQfrm_DataSeqAngleParam::Class(), TQFRM_SingleChartParam::Class(),
          TQFRM_SchoellerChartParam::Class(), TQFRM_UserPolyline::Class(), TQFRM_UserSymbol::Class(),
          TQFRM_UserText::Class(), TQfrm_XAxisHistogram::Class(), TQFRM_RegressionTextResult::Class()})
        RegisterPropertyFrameClass(Frame);
}

} // namespace quarvo
