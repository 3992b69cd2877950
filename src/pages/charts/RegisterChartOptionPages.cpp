/*
 * Enters the chart option pages in the property frame registry, together with pages from the
 * reports directory. Some of the included headers group several pages, so the list in the
 * function, not the includes, shows what is registered.
 */
#include "pages/charts/RegisterChartOptionPages.h"

#include "pages/charts/TQFRM_ChartOptionPages.h"
#include "pages/charts/TQFRM_PolyPointPages.h"
#include "pages/charts/TQFRM_QDChartGrainPages.h"
#include "pages/charts/TQFRM_QVC_AxisPages.h"
#include "pages/charts/TQFRM_QVC_TimeLine_Wizzard.h"
#include "pages/charts/TQFRM_TimeLineSourcePages.h"
#include "pages/reports/TQFRM_ReportColHeaderPages.h"
#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

void RegisterChartOptionPages() {
    // Both TQFRM_ and TQfrm_ occur as prefixes, and C++ tells them apart, so each name must be
    // written as its class is declared. A page added to one of the included headers still needs
    // its own entry here: without it the code compiles, but this function does not register the
    // page.
    for (TQ3PropertyFrameClass Frame : {TQFRM_QDChartXY::Class(),
                                        TQfrm_QDChartDurovExt::Class(),
                                        TQFRM_QDChartPiper::Class(),
                                        TQfrm_QDChartTriangleDurov::Class(),
                                        TQfrm_YAxisHistogram::Class(),
                                        TQfrm_XAxisBoxplot::Class(),
                                        TQfrm_YAxisBoxplot::Class(),
                                        TQFRM_Chart_ValueLegend::Class(),
                                        TQFRM_ColoredSegmentDef::Class(),
                                        TQFRM_ValueParam::Class(),
                                        TQFRM_QVC_AxisParamBase::Class(),
                                        TQFRM_QVC_AxisRangeBase::Class(),
                                        TQFRM_QVC_AxisScale::Class(),
                                        TQFRM_QDChartGrain::Class(),
                                        TQFRM_QDChartDataSourceGrain::Class(),
                                        TQFRM_TimeLineSourceLink::Class(),
                                        TQFRM_QDTimeLineGenerator::Class(),
                                        TQFRM_QVC_TimeLine_Wizzard::Class(),
                                        TQFRM_PolyPointR01::Class(),
                                        TQFRM_PolyPointAbs::Class(),
                                        TQFRM_ReportColHeaderText::Class(),
                                        TQFRM_ReportStatLocData::Class()})
        RegisterPropertyFrameClass(Frame);
}

} // namespace quarvo
