/*
 * Adds time-line detail pages to the property frame registry, along with an axis page of XY
 * charts, TQFRM_CurveVisualResult and TQFRM_DiagParam.
 */
#include "pages/charts/RegisterTimeLineDetailPages.h"

#include "pages/charts/TQFRM_CurveVisualResult.h"
#include "pages/charts/TQFRM_QDTimeLineCalculation.h"
#include "pages/charts/TQFRM_QDTimeLineLines.h"
#include "pages/charts/TQFRM_QDTimeLineYAxis.h"
#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

// RegisterChartPages lists further time-line pages, such as those of the series and the time axis,
// and does not call this function, so both must be called to have them all.
void RegisterTimeLineDetailPages() {
    for (TQ3PropertyFrameClass Frame :
         {TQFRM_QDTimeLineCalculation::Class(), TQFRM_QDTimeLineAggregation::Class(), TQFRM_QDMesFrequency::Class(),
          TQFRM_QDTimeLineFixedLine::Class(), TQFRM_QDTimeLineSpecial::Class(), TQFRM_QDTimeLineRegression::Class(),
          TQFRM_QDTimeLineYAxis::Class(), TQFRM_QDTimeRangeAxisSum::Class(), TQFRM_QDXYChartXAxisParameter::Class(),
          TQFRM_CurveVisualResult::Class(), TQFRM_DiagParam::Class()})
        RegisterPropertyFrameClass(Frame);
}

} // namespace quarvo
