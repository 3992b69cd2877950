/*
 * Fills the property frame registry with the pages for data sequences, charts, and their axes and
 * series. It passes on classes, not page objects, and keeps no state of its own, so its whole
 * effect lies in the registry. Registration happens when the function is called, which must be
 * before one of these pages is looked up by its class name.
 */
#include "pages/charts/RegisterChartPages.h"

#include "pages/charts/TQFRM_DataSeqCaption.h"
#include "pages/charts/TQFRM_DataSeqCurve.h"
#include "pages/charts/TQFRM_DataSeqDrawSeries.h"
#include "pages/charts/TQFRM_DataSeqGraphic.h"
#include "pages/charts/TQFRM_DataSeqGrid.h"
#include "pages/charts/TQFRM_DataSeqLink.h"
#include "pages/charts/TQFRM_DataSeqParam.h"
#include "pages/charts/TQFRM_DataSeqPeakValues.h"
#include "pages/charts/TQFRM_DataSeqSerie.h"
#include "pages/charts/TQFRM_DataSeqSeriesExtOptions.h"
#include "pages/charts/TQFRM_DataSeqSingleValues.h"
#include "pages/charts/TQFRM_DataSeqSymbol.h"
#include "pages/charts/TQFRM_DataSeqTable.h"
#include "pages/charts/TQFRM_DepthAxisParams.h"
#include "pages/charts/TQFRM_DepthAxisText.h"
#include "pages/charts/TQFRM_DepthScaleAxis.h"
#include "pages/charts/TQFRM_DepthScaleGraphic.h"
#include "pages/charts/TQFRM_DepthScaleText.h"
#include "pages/charts/TQFRM_QDChart.h"
#include "pages/charts/TQFRM_QDChartAxisScale.h"
#include "pages/charts/TQFRM_QDChartDataSource.h"
#include "pages/charts/TQFRM_QDChartDesign.h"
#include "pages/charts/TQFRM_QDChartParameter.h"
#include "pages/charts/TQFRM_QDChartSerie.h"
#include "pages/charts/TQFRM_QDSingleCharts.h"
#include "pages/charts/TQFRM_QDTimeAxisRange.h"
#include "pages/charts/TQFRM_QDTimeAxisScale.h"
#include "pages/charts/TQFRM_QDTimeLineGraphic.h"
#include "pages/charts/TQFRM_QDTimeLineSerie.h"
#include "pages/charts/TQFRM_ValueAxis.h"
#include "pages/charts/TQFRM_ValueAxisParams.h"
#include "pages/charts/TQFRM_ValueAxisText.h"
#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

// A class left out of the list is no compile error and shows up only at run time. AddFontPart
// gives an example of such a lookup: it asks for its sub-page by a class name in a string and
// returns none when that class is not registered.
void RegisterChartPages() {
    // The loop runs over a braced list, which C++ accepts only when its elements share one type,
    // so each Class() has to return the same type. The comments between the entries group them for
    // the reader and do not affect registration.
    for (TQ3PropertyFrameClass Frame :
         {TQFRM_DataSeqParam::Class(), TQFRM_DataSeqSerie::Class(), TQFRM_DataSeqGraphic::Class(),
          TQFRM_DataSeqCurve::Class(), TQFRM_DataSeqLink::Class(), TQFRM_DataSeqTable::Class(),
          TQFRM_DataSeqSingleValues::Class(), TQFRM_DataSeqPeakValues::Class(), TQFRM_DataSeqSymbol::Class(),
          TQFRM_DataSeqDrawSeries::Class(), TQFRM_DataSeqSeriesExtOptions::Class(), TQFRM_DataSeqGrid::Class(),
          TQFRM_DataSeqCaption::Class(),
          // value axes, depth scales and depth axes
          TQFRM_ValueAxisParams::Class(), TQFRM_ValueAxis::Class(), TQFRM_ValueAxisText::Class(),
          TQFRM_DepthScaleAxis::Class(), TQFRM_DepthScaleGraphic::Class(), TQFRM_DepthScaleText::Class(),
          TQFRM_DepthAxisParams::Class(), TQFRM_DepthAxisText::Class(),
          // the chart kind, its settings, axes and series
          TQFRM_QDChart::Class(), TQFRM_QDChartDataSource::Class(), TQFRM_QDChartDesign::Class(),
          TQFRM_QDChartTemplate::Class(), TQFRM_QDChartTemplateSingleCharts::Class(), TQFRM_QDSingleCharts::Class(),
          TQFRM_QDChartParameter::Class(), TQfrm_ChartParameterOptions_Boxplot::Class(),
          TQFRM_QDChartAxisScale::Class(), TQFRM_QDStiffChartXAxisParameter::Class(), TQFRM_QDChartSchoeller::Class(),
          TQFRM_QDChartSerie::Class(), TQFRM_QDChartPointLabel::Class(), TQFRM_QDChartLineConnection::Class(),
          TQFRM_QDChartXYSeriesParameters::Class(),
          // time axes and time-line series
          TQFRM_QDTimeAxisRange::Class(), TQFRM_QDStiffTimeRange::Class(), TQFRM_QDTimeLineSerie::Class(),
          TQFRM_QDTimeLineDataSource::Class(), TQFRM_QDTimeLineGraphic::Class(), TQFRM_QDTimeLineStackGraphic::Class(),
          TQFRM_QDTimeLineAxis::Class(), TQFRM_QDTimeAxisScale::Class(), TQFRM_QDTimeAxisText::Class()})
        RegisterPropertyFrameClass(Frame);
}

} // namespace quarvo
