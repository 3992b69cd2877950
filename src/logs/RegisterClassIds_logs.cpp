/*
 * Enters the persisted classes of the borehole-log columns in the class registry, each under its
 * number, and adds the hook that writes the demo layout list. The calls are grouped by column,
 * with the settings classes of a column next to its drawn element. A number is either written out
 * here or taken from the ClassNumber constant of the class; it has to stay with its class, because
 * persisted objects are known by it. The page keys take another way in and get no number. The demo
 * hook is merely stored here and runs later, once the demo project exists.
 */
#include "logs/RegisterClassIds_logs.h"

#include "core/QuarvoFrameKeys.h"
#include "core/TQ_ClassRegistry.h"
#include "logs/LogDemoLayouts.h"
#include "logs/TQClass_AngleParam.h"
#include "logs/TQClass_DataSeqParams.h"
#include "logs/TQClass_DataSeqSerieParams.h"
#include "logs/TQClass_DataSeqSeries.h"
#include "logs/TQClass_DataSeqStatistic.h"
#include "logs/TQClass_DrawDataSeq.h"
#include "logs/TQClass_DrawDepthScale.h"
#include "logs/TQClass_DrawGWater.h"
#include "logs/TQClass_DrawLog.h"
#include "logs/TQClass_DrawSample.h"
#include "logs/TQClass_DrawSymbolLog.h"
#include "logs/TQClass_DrawWell.h"
#include "logs/TQClass_Log.h"
#include "logs/TQClass_LogBoreholeDocuments.h"
#include "logs/TQClass_LogLayerQuery.h"
#include "logs/TQClass_LogLayers.h"
#include "logs/TQClass_LogText.h"
#include "logs/TQClass_QVC_ScaleParams.h"
#include "logs/TQClass_SampleParams.h"
#include "logs/TQClass_TickLine.h"
#include "logs/TQClass_ValueAxis.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "logs/TQClass_WellParams.h"
#include "logs/TQ_QVC_DataSeqRangeSelElement.h"
#include "shell/QuarvoInstallation.h"

namespace quarvo {

// A new persisted class needs a number that no other class of the program uses. Looking at the end
// of a group is not enough to find one: the literals do not rise from group to group, and where a
// call passes ClassNumber the value stands in the header of that class, so both places have to be
// searched.
void RegisterClassIds_logs() {
    // the settings tree of the log column
    RegisterQuarvoClass(TQClass_LogDataSource::Class(), 173);
    RegisterQuarvoClass(TQClass_LogBorhole::Class(), 174);
    RegisterQuarvoClass(TQClass_LogTable::Class(), 175);
    RegisterQuarvoClass(TQClass_LogGraphic::Class(), 176);
    RegisterQuarvoClass(TQClass_Log::Class(), 177);
    // the log column element
    RegisterQuarvoClass(TQClass_DrawLog::Class(), TQClass_DrawLog::ClassNumber);
    // From here on the literals run beside the ClassNumber passed for TQClass_DrawLog. Renumbering
    // that constant in its header can therefore collide with a literal in this list without any
    // change here.
    RegisterQuarvoClass(TQClass_LogTextOptions::Class(), 179);
    RegisterQuarvoClass(TQClass_LogText::Class(), 180);
    RegisterQuarvoClass(TQClass_LogLayers::Class(), 181);
    RegisterQuarvoClass(TQClass_MainLayers::Class(), 182);
    RegisterQuarvoClass(TQClass_LayerSign::Class(), 183);
    RegisterQuarvoClass(TQClass_LayerBorders::Class(), 184);
    RegisterQuarvoClass(TQClass_LogTextMacro::Class(), 185);
    RegisterQuarvoClass(TQClass_LayerSignLevel::Class(), 186);
    RegisterQuarvoClass(TQClass_LogLayerQuery::Class(), 187);
    RegisterQuarvoClass(TQClass_LogLayerQueryOperation::Class(), 188);
    RegisterQuarvoClass(TQClass_LogLayerSingleQuery::Class(), 189);
    // The numbers of the log column are not one block. They go from 189 to 193, and after 197 to
    // 233, while 198 and 200 belong to the symbol log, and 224, 225 and 227 to the depth scale
    // further down. A gap in this group is thus no sign that a number is free.
    RegisterQuarvoClass(TQClass_SubLayers::Class(), 193);
    RegisterQuarvoClass(TQClass_LogLines::Class(), 194);
    RegisterQuarvoClass(TQClass_LogPlasticity::Class(), 195);
    RegisterQuarvoClass(TQClass_LogSpecialElements::Class(), 196);
    RegisterQuarvoClass(TQClass_LogFilters::Class(), 197);
    RegisterQuarvoClass(TQClass_SubLayersTARV::Class(), 233);
    RegisterQuarvoClass(TQClass_SubLayersTARVLayers::Class(), 234);
    RegisterQuarvoClass(TQClass_SubLayersTARVSymbols::Class(), 235);
    RegisterQuarvoClass(TQClass_SubLayersVELTANParams::Class(), 237);
    RegisterQuarvoClass(TQClass_SubLayersVELTANLines::Class(), 238);
    RegisterQuarvoClass(TQClass_SubLayersVELTAN::Class(), 239);
    // The layer variants from here on lie in several separate ranges (273 and 274, 591 and 592,
    // 605 to 609, 627 to 629). The number next to a range may be taken by another column: 275 to
    // 278 are the groundwater settings.
    RegisterQuarvoClass(TQClass_SubLayersQ1Layers::Class(), 273);
    RegisterQuarvoClass(TQClass_SubLayersQ1::Class(), 274);
    RegisterQuarvoClass(TQClass_SubLayersQ3::Class(), 591);
    RegisterQuarvoClass(TQClass_SubLayersQ3Layers::Class(), 592);
    RegisterQuarvoClass(TQClass_SubLayersQ1Interbedding::Class(), 605);
    RegisterQuarvoClass(TQClass_SubLayersQ1InterbeddingParams::Class(), 606);
    RegisterQuarvoClass(TQClass_SubLayersQ1InterbeddingLines::Class(), 607);
    RegisterQuarvoClass(TQClass_SubLayersR1::Class(), 608);
    RegisterQuarvoClass(TQClass_SubLayersR1Layers::Class(), 609);
    RegisterQuarvoClass(TQClass_SubLayersZ1Symbols::Class(), 627);
    RegisterQuarvoClass(TQClass_SubLayersZ1Layers::Class(), 628);
    RegisterQuarvoClass(TQClass_SubLayersZ1::Class(), 629);
    RegisterQuarvoClass(TQClass_LogBoreholeDocumentsHeader::Class(), 728);
    RegisterQuarvoClass(TQClass_LogBoreholeDocuments::Class(), 729);

    // the axes and the settings tree of the data-sequence column
    RegisterQuarvoClass(TQClass_TickLine::Class(), 105);
    // The axis classes are registered one by one, although they are parts of each other, because
    // every object in a settings tree is an object of its own class. An axis without its text or
    // graphic class in this list would leave that part without a number.
    RegisterQuarvoClass(TQClass_Axis::Class(), 118);
    RegisterQuarvoClass(TQClass_AxisGraphic::Class(), 119);
    RegisterQuarvoClass(TQClass_DepthAxisParams::Class(), 120);
    RegisterQuarvoClass(TQClass_DepthAxisText::Class(), 121);
    RegisterQuarvoClass(TQClass_DepthAxis::Class(), 122);
    RegisterQuarvoClass(TQClass_ValueAxisParams::Class(), 123);
    RegisterQuarvoClass(TQClass_ValueAxisText::Class(), 124);
    RegisterQuarvoClass(TQClass_ValueAxis::Class(), 125);
    RegisterQuarvoClass(TQClass_DataSeqGrid::Class(), 133);
    // This is the root of the data-sequence settings. Its InitProperties creates the series branch
    // (232), the value axis (125), the depth axis (122) and the layout (230), so those numbers
    // belong to the same tree even though they are far apart. The layout in turn holds the grid
    // (133) and the heading (229).
    RegisterQuarvoClass(TQClass_DataSeq::Class(), 134);
    RegisterQuarvoClass(TQClass_DataSeqSeriesOptions::Class(), 140);
    RegisterQuarvoClass(TQClass_DataSeqGridLines::Class(), 142);
    RegisterQuarvoClass(TQClass_DataSeqCaption::Class(), 229);
    RegisterQuarvoClass(TQClass_DataSeqLayout::Class(), 230);
    RegisterQuarvoClass(TQClass_DataSeqDrawSeries::Class(), 232);
    RegisterQuarvoClass(TQClass_DataSeqSeriesExtOptions::Class(), 252);
    RegisterQuarvoClass(TQClass_ExtValueAxisRange::Class(), 740);
    // These classes are keys that choose a settings page, such as the one
    // TQClass_AngleParam::GetFrameClass answers inside a data-sequence series. They are registered
    // as frame keys and not under a class number. A new key of this kind belongs in the braces.
    for (TQ_QuarvoClass key : {TQFrame_QDChartAxisScale::Class(), TQFrame_ValueAxisRange::Class(),
                               TQFrame_DataSeqValueAxisEachSerie::Class(), TQFrame_DataSeqSingleValues::Class(),
                               TQFrame_DataSeqAngleParam::Class()})
        RegisterFrameKeyClass(key);
    // the groundwater column and its settings
    RegisterQuarvoClass(TQClass_GWaterGraphicOptions::Class(), 275);
    RegisterQuarvoClass(TQClass_GWaterTextOptions::Class(), 276);
    RegisterQuarvoClass(TQClass_GWaterSource::Class(), 277);
    RegisterQuarvoClass(TQClass_GWater::Class(), 278);
    RegisterQuarvoClass(TQClass_DrawGWater::Class(), TQClass_DrawGWater::ClassNumber);
    // the series of the data-sequence column, their parameters and drawing settings, angles and segments
    RegisterQuarvoClass(TQClass_DataSeqParam::Class(), TQClass_DataSeqParam::ClassNumber);
    RegisterQuarvoClass(TQClass_DataSeqParams::Class(), TQClass_DataSeqParams::ClassNumber);
    RegisterQuarvoClass(TQClass_DataSeqGraphic::Class(), TQClass_DataSeqGraphic::ClassNumber);
    RegisterQuarvoClass(TQClass_DataSeqTable::Class(), TQClass_DataSeqTable::ClassNumber);
    RegisterQuarvoClass(TQClass_DataSeqLink::Class(), TQClass_DataSeqLink::ClassNumber);
    RegisterQuarvoClass(TQClass_DataSeqPeakValues::Class(), TQClass_DataSeqPeakValues::ClassNumber);
    // TQClass_AngleParam recognises a data-sequence series among its parents by the number in its
    // own constant DataSeqSerieClassID (131), not by this class. The number registered here and
    // that constant have to agree, or an angle parameter in a series would no longer get its
    // special page.
    RegisterQuarvoClass(TQClass_DataSeqSerie::Class(), TQClass_DataSeqSerie::ClassNumber);
    RegisterQuarvoClass(TQClass_DataSeqSeries::Class(), TQClass_DataSeqSeries::ClassNumber);
    RegisterQuarvoClass(TQClass_DataSeqCurve::Class(), TQClass_DataSeqCurve::ClassNumber);
    RegisterQuarvoClass(TQClass_DataSeqCurveLegend::Class(), TQClass_DataSeqCurveLegend::ClassNumber);
    // The angle parameter (1018) holds a segment definition (1020), which holds the equal segments
    // (1019) and the coloured ones (1022). The four are created together, so they have to be
    // registered together too.
    RegisterQuarvoClass(TQClass_AngleParam::Class(), TQClass_AngleParam::ClassNumber);
    RegisterQuarvoClass(TQClass_SimpleSegmentDef::Class(), TQClass_SimpleSegmentDef::ClassNumber);
    RegisterQuarvoClass(TQClass_SegmentDef::Class(), TQClass_SegmentDef::ClassNumber);
    RegisterQuarvoClass(TQClass_ColoredSegmentDef::Class(), TQClass_ColoredSegmentDef::ClassNumber);
    // the statistic options of a series
    RegisterQuarvoClass(TQClass_DataSeqStatistic::Class(), TQClass_DataSeqStatistic::ClassNumber);
    RegisterQuarvoClass(TQClass_DataSeqStatistics::Class(), TQClass_DataSeqStatistics::ClassNumber);
    RegisterQuarvoClass(TQClass_DataSeqStatisticOptions::Class(), TQClass_DataSeqStatisticOptions::ClassNumber);
    // the depth scale and its settings
    RegisterQuarvoClass(TQClass_DepthScaleAxis::Class(), 224);
    RegisterQuarvoClass(TQClass_DepthScaleText::Class(), 225);
    // The constant stands between the literals 225 and 227 of the same settings tree. Its value
    // has to differ from both of them.
    RegisterQuarvoClass(TQClass_DepthScaleGraphic::Class(), TQClass_DepthScaleGraphic::ClassNumber);
    RegisterQuarvoClass(TQClass_DepthScale::Class(), 227);
    RegisterQuarvoClass(TQClass_DrawDepthScale::Class(), TQClass_DrawDepthScale::ClassNumber);
    // the borehole-log layout list of the demo installation, written at the first start
    static const bool demoHookAdded = [] {
        // The initialiser of a function-local static runs once in a process, so a second call of
        // RegisterClassIds_logs does not add the hook again. Pushed without this guard, the hook
        // would stand in the list once per call and run as often. The class registrations around
        // it are not guarded and run with each call.
        DemoProjectHooks().push_back(&AddDemoLayoutList);
        return true;
    }();
    (void)demoHookAdded;
    // the sample column and its settings
    RegisterQuarvoClass(TQClass_SampleTextOptions::Class(), 253);
    RegisterQuarvoClass(TQClass_SampleTextMacro::Class(), 254);
    RegisterQuarvoClass(TQClass_SampleText::Class(), 255);
    RegisterQuarvoClass(TQClass_SampleTable::Class(), 256);
    RegisterQuarvoClass(TQClass_SampleGraphic::Class(), 257);
    RegisterQuarvoClass(TQClass_SampleGraphicOptions::Class(), 258);
    RegisterQuarvoClass(TQClass_SampleDrawType::Class(), 259);
    RegisterQuarvoClass(TQClass_SampleSourceOptions::Class(), 260);
    RegisterQuarvoClass(TQClass_Samples::Class(), 261);
    RegisterQuarvoClass(TQClass_DrawSamples::Class(), TQClass_DrawSamples::ClassNumber);
    // the well-construction column and its settings
    RegisterQuarvoClass(TQClass_Well::Class(), 263);
    RegisterQuarvoClass(TQClass_DrawWell::Class(), TQClass_DrawWell::ClassNumber);
    RegisterQuarvoClass(TQClass_WellHorScale::Class(), 265);
    RegisterQuarvoClass(TQClass_WellSourceOptions::Class(), 266);
    // the data-sequence column
    RegisterQuarvoClass(TQClass_DrawDataSequence::Class(), TQClass_DrawDataSequence::ClassNumber);
    // the symbol log and its settings
    RegisterQuarvoClass(TQClass_SymbolLog::Class(), 198);
    // The drawn element takes its number from its header, while its two settings classes have the
    // literals 198 and 200 here. Those two continue the range of the log column and not that of
    // the neighbouring groups.
    RegisterQuarvoClass(TQClass_DrawSymbolLog::Class(), TQClass_DrawSymbolLog::ClassNumber);
    RegisterQuarvoClass(TQClass_SymbolLogDataSource::Class(), 200);
    // the quick-view scale and data-sequence range configurations
    RegisterQuarvoClass(TQClass_QVC_ScaleParamsVerScale::Class(), TQClass_QVC_ScaleParamsVerScale::ClassNumber);
    RegisterQuarvoClass(TQClass_QVC_ScaleParamsHorScale::Class(), TQClass_QVC_ScaleParamsHorScale::ClassNumber);
    RegisterQuarvoClass(TQClass_QVC_DataSeqRangeSelElement::Class(), TQClass_QVC_DataSeqRangeSelElement::ClassNumber);
}

} // namespace quarvo
