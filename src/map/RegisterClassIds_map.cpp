/*
 * Ties the map's classes to the fixed numbers under which they are stored, and plugs map functions
 * into hooks that lower folders call. A constant table holds the map model's numbers. One loop
 * registers its classes from there, and the start-up function adds further classes one by one,
 * with the number written in the call or taken from a constant of the class. The same function
 * then assigns the hooks, runs the two converter registrations and appends the demo map's function
 * to a list. The assignments may be repeated without effect, while the append is held to one per
 * run.
 */
#include "map/RegisterClassIds_map.h"

#include "core/TQ_ClassRegistry.h"
#include "document/TQClass_Graphic.h"
#include "elements/TQClass_DrawVarPicture.h"
#include "elements/TQClass_VYRA_Geometry.h"
#include "elements/TQClass_VYRA_LayerConfig.h"
#include "map/analysis/TQClass_VYRA_Behavior.h"
#include "map/analysis/TQClass_VYRA_MapObjectLinks.h"
#include "map/analysis/TQClass_VYRA_MapSearchQuery.h"
#include "map/analysis/TQClass_VYRA_OverlayManager.h"
#include "map/analysis/TQClass_VYRA_TSQSource.h"
#include "map/analysis/TQClass_VYRA_TopoOperation.h"
#include "map/convert/QuarvoXlsWorkbookReader.h"
#include "map/MapDemoLayouts.h"
#include "map/convert/RegisterMapConvertHooks.h"
#include "map/editor/TQClass_GeoEditor_Behavior.h"
#include "map/editor/wizard/TQClass_VYRA_AssistentSteps.h"
#include "map/generators/TQClass_VYRA_Interpolation.h"
#include "map/generators/TQClass_VYRA_KeyDateMeasurement.h"
#include "map/generators/TQClass_VYRA_OSMImage.h"
#include "map/generators/TQClass_VYRA_Triangulation.h"
#include "map/generators/VYRA_GridGenerators.h"
#include "map/generators/TQClass_VYRA_Elevation.h"
#include "map/generators/TQClass_VYRA_ExportCrossSection3d.h"
#include "map/layers/TQClass_VYRA_LayerQuarvoDatapool.h"
#include "map/layers/TQClass_VYRA_LayerCrossSection.h"
#include "map/layers/TQClass_VYRA_LayerADC.h"
#include "map/layers/TQClass_VYRA_LayerQuery.h"
#include "map/layers/TQClass_VYRA_Layers.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/model/TQClass_VYRA_MapAction.h"
#include "map/model/TQClass_VYRA_MapLayout.h"
#include "map/model/TQClass_VYRA_MapLegend.h"
#include "map/model/TQClass_VYRA_MapScaleBar.h"
#include "map/model/TQClass_VYRA_WebServerConfig.h"
#include "map/ui/interpolation/TQClass_CommandScript.h"
#include "map/ui/interpolation/TQ_InterpolSrfDatasource.h"
#include "map/ui/interpolation/TQ_InterpolSrfKriging.h"
#include "map/ui/interpolation/TQ_InterpolSrfLabel.h"
#include "map/ui/interpolation/TQ_InterpolSrfMonitoring.h"
#include "map/ui/interpolation/TQ_InterpolSrfProcess.h"
#include "map/ui/interpolation/TQ_InterpolSrfSubProcDifference.h"
#include "map/ui/interpolation/TQ_InterpolSrfTheme.h"
#include "map/ui/interpolation/TQ_InterpolSrfVariogram.h"
#include "map/ui/interpolation/TQ_InterpolationExport.h"
#include "map/ui/interpolation/TQ_SurferScriptContainer.h"
#include "shell/QuarvoInstallation.h"

namespace quarvo {

// The numbers are part of every stored map, layout and configuration: they never change.
const std::vector<TVYRAClassNumber>& VYRAClassNumbers() {
    // As a function-local static the table is built on the first call and shared by all later
    // ones, so its Class() calls wait until somebody asks for the table. A row gives number, name
    // and class. A fourth value of true marks a class that the layout elements register, and rows
    // without it keep the member's default, false. So 682 is registered from here, while 688 is
    // listed only to keep its number visible and taken. A new row goes at the place of its number,
    // not at the end, because the order is promised to callers.
    static const std::vector<TVYRAClassNumber> numbers = {
        {682, QStringLiteral("TQClass_VYRA_LayerADC"), TQClass_VYRA_LayerADC::Class()},
        {683, QStringLiteral("TQClass_VYRA_Layers"), TQClass_VYRA_Layers::Class()},
        {684, QStringLiteral("TQClass_VYRA_Map"), TQClass_VYRA_Map::Class()},
        {685, QStringLiteral("TQClass_VYRA_LayerElementar"), TQClass_VYRA_LayerElementar::Class()},
        {686, QStringLiteral("TQClass_VYRA_LayerQuery"), TQClass_VYRA_LayerQuery::Class()},
        {687, QStringLiteral("TQClass_VYRA_LayerBasic"), TQClass_VYRA_LayerBasic::Class()},
        {688, QStringLiteral("TQClass_VYRA_ObjectMethod"), TQClass_VYRA_ObjectMethod::Class(), true},
        {689, QStringLiteral("TQClass_VYRA_SingleObjectMethods"), TQClass_VYRA_SingleObjectMethods::Class(), true},
        {770, QStringLiteral("TQClass_VYRA_LayerConfig"), TQClass_VYRA_LayerConfig::Class(), true},
        {778, QStringLiteral("TQClass_VYRA_MapSettings"), TQClass_VYRA_MapSettings::Class()},
        {782, QStringLiteral("TQClass_VYRA_MapLayoutExtent"), TQClass_VYRA_MapLayoutExtent::Class()},
        {783, QStringLiteral("TQClass_VYRA_MapLegend"), TQClass_VYRA_MapLegend::Class()},
        {814, QStringLiteral("TQClass_VYRA_LayerCrossSection"), TQClass_VYRA_LayerCrossSection::Class()},
        {884, QStringLiteral("TQClass_VYRA_MapLayout"), TQClass_VYRA_MapLayout::Class()},
        {954, QStringLiteral("TQClass_VYRA_MapSearchQuery"), TQClass_VYRA_MapSearchQuery::Class()},
        {955, QStringLiteral("TQClass_VYRA_MapSearchRequiredLayer"), TQClass_VYRA_MapSearchRequiredLayer::Class()},
        {956, QStringLiteral("TQClass_VYRA_MapSearchRequiredLayers"), TQClass_VYRA_MapSearchRequiredLayers::Class()},
        {957, QStringLiteral("TQClass_VYRA_MapScaleBar"), TQClass_VYRA_MapScaleBar::Class()},
        {960, QStringLiteral("TQClass_VYRA_Behavior"), TQClass_VYRA_Behavior::Class()},
        {961, QStringLiteral("TQClass_VYRA_BehaviorSelection"), TQClass_VYRA_BehaviorSelection::Class()},
        {962, QStringLiteral("TQClass_VYRA_BehaviorSearchMarker"), TQClass_VYRA_BehaviorSearchMarker::Class()},
        {967, QStringLiteral("TQClass_VYRA_QuickSearchParams"), TQClass_VYRA_QuickSearchParams::Class()},
        {968, QStringLiteral("TQClass_VYRA_BehaviorQuickSearch"), TQClass_VYRA_BehaviorQuickSearch::Class()},
        {969, QStringLiteral("TQClass_CrossSectionRef"), TQClass_CrossSectionRef::Class()},
        {970, QStringLiteral("TQClass_CrossSectionRefs"), TQClass_CrossSectionRefs::Class()},
        {1011, QStringLiteral("TQClass_VYRA_Geometry"), TQClass_VYRA_Geometry::Class(), true},
        {1013, QStringLiteral("TQClass_VYRA_TSQLinkSource"), TQClass_VYRA_TSQLinkSource::Class()},
        {1014, QStringLiteral("TQClass_VYRA_TSQLayerSource"), TQClass_VYRA_TSQLayerSource::Class()},
        {1015, QStringLiteral("TQClass_VYRA_TSQSource"), TQClass_VYRA_TSQSource::Class()},
        {1016, QStringLiteral("TQClass_VYRA_TSQSources"), TQClass_VYRA_TSQSources::Class()},
        {1017, QStringLiteral("TQClass_VYRA_TopoOperation"), TQClass_VYRA_TopoOperation::Class()},
        {1024, QStringLiteral("TQClass_VYRA_BehaviorSenSubMap"), TQClass_VYRA_BehaviorSenSubMap::Class()},
        {1026, QStringLiteral("TQClass_VYRA_TopoOperations"), TQClass_VYRA_TopoOperations::Class()},
        {1027, QStringLiteral("TQClass_VYRA_TopoProcess"), TQClass_VYRA_TopoProcess::Class()},
        {1028, QStringLiteral("TQClass_VYRA_TopoProcesses"), TQClass_VYRA_TopoProcesses::Class()},
        {1030, QStringLiteral("TQClass_VYRA_TopoOperationParams"), TQClass_VYRA_TopoOperationParams::Class()},
        {1031, QStringLiteral("TQClass_VYRA_BufferedSectionPoints"), TQClass_VYRA_BufferedSectionPoints::Class()},
        {1032, QStringLiteral("TQClass_VYRA_BufferOptions"), TQClass_VYRA_BufferOptions::Class()},
        {1033, QStringLiteral("TQClass_VYRA_CompareOptions"), TQClass_VYRA_CompareOptions::Class()},
        {1126, QStringLiteral("TQClass_VYRA_SpecialParams"), TQClass_VYRA_SpecialParams::Class()},
        {1140, QStringLiteral("TQClass_VYRA_TMSConfig"), TQClass_VYRA_TMSConfig::Class(), true},
        {1210, QStringLiteral("TQClass_VYRA_LayerElementarVector"), TQClass_VYRA_LayerElementarVector::Class()},
        {1239, QStringLiteral("TQClass_VYRA_MapObjectLink"), TQClass_VYRA_MapObjectLink::Class()},
        {1242, QStringLiteral("TQClass_VYRA_MapObjectLinks"), TQClass_VYRA_MapObjectLinks::Class()},
        {1247, QStringLiteral("TQClass_VYRA_MapNorthArrow"), TQClass_VYRA_MapNorthArrow::Class()},
        {1350, QStringLiteral("TQClass_VYRA_WebMapSettings"), TQClass_VYRA_WebMapSettings::Class()},
        {1353, QStringLiteral("TQClass_VYRA_MapAction"), TQClass_VYRA_MapAction::Class()},
        {1354, QStringLiteral("TQClass_VYRA_MapActions"), TQClass_VYRA_MapActions::Class()},
        {1355, QStringLiteral("TQClass_VYRA_MapAction_ListMaps"), TQClass_VYRA_MapAction_ListMaps::Class()},
        {1361, QStringLiteral("TQClass_VYRA_MapLegend_LayerOptions"), TQClass_VYRA_MapLegend_LayerOptions::Class()},
        {1362, QStringLiteral("TQClass_VYRA_MapLegend_ItemOptions"), TQClass_VYRA_MapLegend_ItemOptions::Class()},
        {1365, QStringLiteral("TQClass_VYRA_MapStartView"), TQClass_VYRA_MapStartView::Class()},
        {1370, QStringLiteral("TQClass_VYRA_OverlayManager"), TQClass_VYRA_OverlayManager::Class()},
        {1371, QStringLiteral("TQClass_VYRA_OverlayObject"), TQClass_VYRA_OverlayObject::Class()},
        {1372, QStringLiteral("TQClass_VYRA_OverlayObjects"), TQClass_VYRA_OverlayObjects::Class()},
        {1373, QStringLiteral("TQClass_VYRA_Overlay"), TQClass_VYRA_Overlay::Class()},
        {1374, QStringLiteral("TQClass_VYRA_Overlays"), TQClass_VYRA_Overlays::Class()},
        {1375, QStringLiteral("TQClass_VYRA_LayerExportOptions"), TQClass_VYRA_LayerExportOptions::Class(), true},
        {1376, QStringLiteral("TQClass_VYRA_BehaviorScaleOptions"), TQClass_VYRA_BehaviorScaleOptions::Class()},
        {1377, QStringLiteral("TQClass_VYRA_MapAction_NewMap"), TQClass_VYRA_MapAction_NewMap::Class()},
        {1379, QStringLiteral("TQClass_VYRA_ContourLine"), TQClass_VYRA_ContourLine::Class()},
        {1380, QStringLiteral("TQClass_VYRA_InterpolKriging"), TQClass_VYRA_InterpolKriging::Class()},
        {1381, QStringLiteral("TQClass_VYRA_InterpolIDW"), TQClass_VYRA_InterpolIDW::Class()},
        {1382, QStringLiteral("TQClass_VYRA_InterpolSpline"), TQClass_VYRA_InterpolSpline::Class()},
        {1383, QStringLiteral("TQClass_VYRA_InterpolHeatMap"), TQClass_VYRA_InterpolHeatMap::Class()},
        {1384, QStringLiteral("TQClass_VYRA_GeneratorWorkExtent"), TQClass_VYRA_GeneratorWorkExtent::Class()},
        {1385, QStringLiteral("TQClass_VYRA_Interpolation"), TQClass_VYRA_Interpolation::Class()},
        {1386, QStringLiteral("TQClass_VYRA_Clipping"), TQClass_VYRA_Clipping::Class()},
        {1387, QStringLiteral("TQClass_VYRA_GeneratorAbstract"), TQClass_VYRA_GeneratorAbstract::Class()},
        {1389, QStringLiteral("TQClass_VYRA_KeyDateMeasurement"), TQClass_VYRA_KeyDateMeasurement::Class()},
        {1390, QStringLiteral("TQClass_VYRA_Elevation"), TQClass_VYRA_Elevation::Class()},
        {1521, QStringLiteral("TQClass_VYRA_OSMImage"), TQClass_VYRA_OSMImage::Class()},
        {1522, QStringLiteral("TQClass_VYRA_Triangulation"), TQClass_VYRA_Triangulation::Class()},
        {1525, QStringLiteral("TQClass_VYRA_MapAction_HandleCache"), TQClass_VYRA_MapAction_HandleCache::Class()},
        {1526, QStringLiteral("TQClass_VYRA_MapThumb"), TQClass_VYRA_MapThumb::Class()},
        {1550, QStringLiteral("TQClass_VYRA_AssistentStep_SelectObjectType"),
         TQClass_VYRA_AssistentStep_SelectObjectType::Class()},
        {1551, QStringLiteral("TQClass_VYRA_AssistentStep_Geometrie"), TQClass_VYRA_AssistentStep_Geometrie::Class()},
        {1552, QStringLiteral("TQClass_VYRA_AssistentStep_MainDataMask"),
         TQClass_VYRA_AssistentStep_MainDataMask::Class()},
        {1553, QStringLiteral("TQClass_VYRA_AssistentStep_FieldMapping"),
         TQClass_VYRA_AssistentStep_FieldMapping::Class()},
        {1561, QStringLiteral("TQClass_VYRA_WebServerConfig"), TQClass_VYRA_WebServerConfig::Class()},
        {1562, QStringLiteral("TQClass_VYRA_WebServerConfigs"), TQClass_VYRA_WebServerConfigs::Class()},
        {1563, QStringLiteral("TQClass_VYRA_WebServerSettings"), TQClass_VYRA_WebServerSettings::Class()},
        {1678, QStringLiteral("TQClass_VYRA_ExportCrossSection3d"), TQClass_VYRA_ExportCrossSection3d::Class()},
        {1679, QStringLiteral("TQClass_VYRA_ExportOption2D3D"), TQClass_VYRA_ExportOption2D3D::Class()},
        {1684, QStringLiteral("TQClass_VYRA_Polygonizer"), TQClass_VYRA_Polygonizer::Class()},
        {1722, QStringLiteral("TQClass_VYRA_LayerQuarvoDatapool"), TQClass_VYRA_LayerQuarvoDatapool::Class()},
    };
    // The vector is const and lives until the program's static objects are destroyed, so callers
    // may hold this reference or pointers to single rows: no row is ever added, moved or changed
    // after the first call.
    return numbers;
}

// Walks the table and hands over a row only when both tests pass. A row without a class has
// nothing to register and merely reserves its number. A row marked for the layout elements is left
// out because registering it here as well would make two places responsible for one class. For
// example, 1011 is passed over and 1013, the next row, is registered. Note the order of the
// arguments: the registry takes the class first, the row starts with the number.
void RegisterVYRAClassIds() {
    for (const TVYRAClassNumber& entry : VYRAClassNumbers())
        if (entry.Class && !entry.ElementsRegister) RegisterQuarvoClass(entry.Class, entry.Number);
}

// The map's classes, and the hooks through which lower folders reach the format converter. The GIS kernel below it
// needs no registration (it starts on first use).
void RegisterClassIds_map() {
    // A class belongs either in the table or in the calls below, not in both, or it would be
    // registered twice by one run of this function.
    RegisterVYRAClassIds();
    // the interpolation's command scripts, export and processes keep their numbers of the program's main table
    RegisterQuarvoClass(TQClass_CommandScript::Class(), 659);
    // One call ties one class to one number, so the singular and the plural class each need their
    // own. Both numbers, 659 and 660, lie below the table's first one, 682.
    RegisterQuarvoClass(TQClass_CommandScripts::Class(), 660);
    // 958 and 959 fall into a gap of the table, between 957 and 960. A number written here must be
    // missing from the table, and nothing in this function compares the two, so a new table row
    // has to be checked against these calls as well.
    RegisterQuarvoClass(TQClass_SurferScriptContainer::Class(), 958);
    RegisterQuarvoClass(TQClass_InterpolationExport::Class(), 959);
    // From here sixteen calls use 1481 to 1496 without a gap. The whole block fits between the
    // table's neighbouring rows 1390 and 1521. Stored data refer to these numbers, so a new class
    // must not be squeezed in by shifting the ones after it.
    RegisterQuarvoClass(TQClass_InterpolSrfTheme::Class(), 1481);
    RegisterQuarvoClass(TQClass_InterpolSrfThemes::Class(), 1482);
    RegisterQuarvoClass(TQClass_InterpolSrfKriging::Class(), 1483);
    RegisterQuarvoClass(TQClass_InterpolSrfInterpolations::Class(), 1484);
    RegisterQuarvoClass(TQClass_InterpolSrfVariogram::Class(), 1485);
    RegisterQuarvoClass(TQClass_InterpolSrfVariograms::Class(), 1486);
    RegisterQuarvoClass(TQClass_InterpolSrfLabel::Class(), 1487);
    RegisterQuarvoClass(TQClass_InterpolSrfLabels::Class(), 1488);
    RegisterQuarvoClass(TQClass_InterpolSrfProcess::Class(), 1489);
    RegisterQuarvoClass(TQClass_InterpolSrfProcesses::Class(), 1490);
    RegisterQuarvoClass(TQClass_InterpolSrfMespoint::Class(), 1491);
    RegisterQuarvoClass(TQClass_InterpolSrfMespointList::Class(), 1492);
    RegisterQuarvoClass(TQClass_InterpolSrfDatasource::Class(), 1493);
    RegisterQuarvoClass(TQClass_InterpolSrfDatasourceList::Class(), 1494);
    RegisterQuarvoClass(TQClass_InterpolSrfMonitoring::Class(), 1495);
    // This ends the consecutive block. The plural class that follows does not simply count on from
    // 1496 but brings the number from its own constant.
    RegisterQuarvoClass(TQClass_InterpolSrfSubProcDifference::Class(), 1496);
    // no number of the tables: ours, so that a process can store its differences
    RegisterQuarvoClass(TQClass_InterpolSrfSubProcDifferences::Class(), TQClass_InterpolSrfSubProcDifferences::ClassNumber);
    // The scale bar's look keeps its numbers of the program's main tables.
    RegisterQuarvoClass(TQClass_ScaleBarParams::Class(), TQClass_ScaleBarParams::ClassNumber);
    // Calls of this form read the number from the class itself, so it is written in one place and
    // cannot drift from the registration. The digits are not visible here, though: whoever looks
    // for a free number must check these ClassNumber constants too, besides the table and the
    // numbers written out above.
    RegisterQuarvoClass(TQClass_ScaleBar::Class(), TQClass_ScaleBar::ClassNumber);
    RegisterQuarvoClass(TQClass_ScaleBarText::Class(), TQClass_ScaleBarText::ClassNumber);
    // the geometry editor's display settings
    RegisterQuarvoClass(TQClass_GeoEditor_DisplaySet::Class(), TQClass_GeoEditor_DisplaySet::ClassNumber);
    RegisterQuarvoClass(TQClass_GeoEditor_Line::Class(), TQClass_GeoEditor_Line::ClassNumber);
    RegisterQuarvoClass(TQClass_GeoEditor_Marker::Class(), TQClass_GeoEditor_Marker::ClassNumber);
    RegisterQuarvoClass(TQClass_GeoEditor_VirtualMarker::Class(), TQClass_GeoEditor_VirtualMarker::ClassNumber);
    RegisterQuarvoClass(TQClass_GeoEditor_Behavior::Class(), TQClass_GeoEditor_Behavior::ClassNumber);
    // The new-object wizard's framework.
    RegisterQuarvoClass(TQClass_AssistentStepBase::Class(), TQClass_AssistentStepBase::ClassNumber);
    // The four TQClass_VYRA_AssistentStep_ classes, 1550 to 1553, have already been registered
    // through the table at the top of this function. Only the classes they are framed by are added
    // here.
    RegisterQuarvoClass(TQClass_AssistentStepElementar::Class(), TQClass_AssistentStepElementar::ClassNumber);
    RegisterQuarvoClass(TQClass_AssistentSteps::Class(), TQClass_AssistentSteps::ClassNumber);
    RegisterQuarvoClass(TQClass_Assistent::Class(), TQClass_Assistent::ClassNumber);
    // a stored map shown in a variable picture gets its layout's frames, north arrow, scale bar, legend and overlays
    VYRA_MapFeaturesHook = &VYRA_AddMapLayoutFeatures;
    // A hook holds one function, and assigning it replaces what was there: the last assignment
    // wins, and a second run of this function sets the same value again. The caller needs to know
    // only the hook, not the map folder. The layout functions are reached through it only after
    // this start-up code has run.
    VYRA_MapOverlaysHook = &VYRA_HandleMapLayoutOverlays;
    VYRA_PrepareFormatMapLayoutHook = &VYRA_PrepareFormatMapLayout;
    // The three functions fill the structure by position: adjust the user centre, set its point,
    // add a single frame. Their order must follow the order in which the members are declared. If
    // two members have the same function type, swapping them here would still compile and call the
    // wrong operation.
    VYRA_MapLayoutOperations = {&VYRA_AdjustMapLayoutUserCenter, &VYRA_SetMapLayoutUserCenterPoint,
                                &VYRA_AddMapLayoutSingleFrame};
    // Classes and hooks are set up in the same start-up call, so code that runs after it finds
    // both the stored class numbers and the converter in place.
    RegisterMapConvertHooks();
    RegisterXlsWorkbookReader();
    // the map of the demo installation and its layout, written at the first start
    static const bool demoHookAdded = [] {
        // Unlike the hooks above, this is a list that grows with each push_back. Without the
        // guard, a second run of the function, say from a test main, would leave AddDemoMap in it
        // twice. The initialiser of a local static runs on the first pass only, even when two
        // threads arrive together.
        DemoProjectHooks().push_back(&AddDemoMap);
        // The value carries no information: the lambda has to return something to initialise the
        // variable. The cast to void after it counts as a use, so compilers do not warn of an
        // unused variable.
        return true;
    }();
    (void)demoHookAdded;
}

} // namespace quarvo
