/*
 * Enters the map user interface's frames and windows in the program's registries, so that other
 * code can find them by class or by name without including their headers. Property frames are
 * passed as class objects, method windows as a name with a factory, and two mini layout classes
 * are paired with their frames by hand. Three parts register themselves through functions of their
 * own, called from here. The lookups happen later: the maps manager, for example, asks
 * QuarvoFrameClasses for the frame of the action it has just made.
 */
#include "map/ui/RegisterClassIds_mapui.h"

#include "core/QuarvoFrameKeys.h"
#include "elements/TQClass_VYRA_LayerConfig.h"
#include "map/ui/TMethMapsManager.h"
#include "map/ui/TMethVYRA.h"
#include "map/ui/frames/TQFRM_VYRA_Behavior.h"
#include "map/ui/frames/TQFRM_VYRA_BehaviorScaleOptions.h"
#include "map/ui/frames/TQFRM_VYRA_BehaviorSearchMarker.h"
#include "map/ui/frames/TQFRM_VYRA_BehaviorSelection.h"
#include "map/ui/frames/TQFRM_VYRA_BehaviorSenSubMap.h"
#include "map/ui/frames/TQFRM_VYRA_ExportCrossSection3d.h"
#include "map/ui/frames/TQFRM_VYRA_ExportOption2D3D.h"
#include "map/ui/frames/TQFRM_VYRA_LayerBasic.h"
#include "map/ui/frames/TQFRM_VYRA_LayerConfig.h"
#include "map/ui/frames/TQFRM_VYRA_LayerExportOptions.h"
#include "map/ui/frames/TQFRM_VYRA_MapAction_HandleCache.h"
#include "map/ui/frames/TQFRM_VYRA_MapAction_ListMaps.h"
#include "map/ui/frames/TQFRM_VYRA_MapAction_NewMap.h"
#include "map/ui/frames/TQFRM_VYRA_MapLayoutExtent.h"
#include "map/ui/frames/TQFRM_VYRA_MapLegend.h"
#include "map/ui/frames/TQFRM_VYRA_MapLegend_ItemOptions.h"
#include "map/ui/frames/TQFRM_VYRA_MapLegend_LayerOptions.h"
#include "map/ui/frames/TQFRM_VYRA_MapNorthArrow.h"
#include "map/ui/frames/TQFRM_VYRA_MapObjectLink.h"
#include "map/ui/frames/TQFRM_VYRA_MapScaleBar.h"
#include "map/ui/frames/TQFRM_VYRA_MapSettings.h"
#include "map/ui/frames/TQFRM_VYRA_MapStartView.h"
#include "map/ui/frames/TQFRM_VYRA_MapThumb.h"
#include "map/ui/frames/TQFRM_VYRA_MiniLayout.h"
#include "map/ui/frames/TQFRM_VYRA_ObjectMethod.h"
#include "map/ui/frames/TQFRM_VYRA_OverlayManager.h"
#include "map/ui/frames/TQFRM_VYRA_PrintLayout.h"
#include "map/ui/frames/TQFRM_VYRA_QuickSearchParams.h"
#include "map/ui/frames/TQFRM_VYRA_TSQLayerSource.h"
#include "map/ui/frames/TQFRM_VYRA_TSQLinkSource.h"
#include "map/ui/frames/TQFRM_VYRA_TSQSource.h"
#include "map/ui/frames/TQFRM_VYRA_TopoOperation.h"
#include "map/ui/frames/TQFRM_VYRA_WebMapSettings.h"
#include "map/ui/frames/TQFRM_VYRA_WebServerConfig.h"
#include "map/ui/frames/TQFRM_VYRA_WebServerSettings.h"
#include "map/ui/frames/TQFRM_WebCacheConfig.h"
#include "map/ui/generators/TQFRM_VYRA_Clipping.h"
#include "map/ui/generators/TQFRM_VYRA_ContourLine.h"
#include "map/ui/generators/TQFRM_VYRA_Elevation.h"
#include "map/ui/generators/TQFRM_VYRA_GeneratorWorkExtent.h"
#include "map/ui/generators/TQFRM_VYRA_InterpolIDW.h"
#include "map/ui/generators/TQFRM_VYRA_InterpolKriging.h"
#include "map/ui/generators/TQFRM_VYRA_Interpolation.h"
#include "map/ui/generators/TQFRM_VYRA_KeyDateMeasurement.h"
#include "map/ui/generators/TQFRM_VYRA_Polygonizer.h"
#include "map/ui/generators/TQFRM_VYRA_Triangulation.h"
#include "map/ui/geometry/TQFRM_GeoEditor_DisplaySet.h"
#include "map/ui/geometry/TQuarvoGeometrieEditorPanel.h"
#include "map/ui/interpolation/TQFRM_CommandScript.h"
#include "map/ui/interpolation/TQFRM_InterpolSrfDatasource.h"
#include "map/ui/interpolation/TQFRM_InterpolSrfMonitoring.h"
#include "map/ui/interpolation/TQFRM_InterpolSrfProcess.h"
#include "map/ui/interpolation/TQFRM_InterpolSrfSubProcDifference.h"
#include "map/ui/interpolation/TQFRM_InterpolSrfTheme.h"
#include "map/ui/webmap/TMethWebMap.h"
#include "map/ui/wizard/TQFRM_VYRA_AssistentStep_FieldMapping.h"
#include "map/ui/wizard/TQFRM_VYRA_AssistentStep_Geometrie.h"
#include "map/ui/wizard/TQFRM_VYRA_AssistentStep_MainDataMask.h"
#include "map/ui/wizard/TQFRM_VYRA_AssistentStep_SelectObjectType.h"
#include "shell/TQuarvoMethodHandler.h"
#include "ui/frames/TQFRM_Collection.h"
#include "ui/frames/TQuarvoFrameClasses.h"

namespace quarvo {

// Runs straight through, and no call uses the result of an earlier one. Only class objects and
// factories are handed over, no frame or window is constructed in this function itself. A new
// property frame needs both its header above and a line here.
void RegisterClassIds_mapui() {
    RegisterPropertyFrameClass(TQFRM_VYRA_MapSettings::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_MapStartView::Class());
    RegisterPropertyFrameClass(TQFRM_WebCacheConfig::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_WebMapSettings::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_WebServerSettings::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_WebServerConfig::Class());
    // The print layout appears twice under names that are easily confused: the TQFrame_ class goes
    // in as a frame key, the TQFRM_ class on the next line as a property frame. They are different
    // classes and go through different functions, so neither line replaces the other.
    RegisterFrameKeyClass(TQFrame_VYRA_PrintLayout::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_PrintLayout::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_ExportCrossSection3d::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_ExportOption2D3D::Class());
    // the mini layout has no class number and no row in the pair tables: its pair is entered here
    RegisterPropertyFrameClass(TQFRM_VYRA_MiniLayout::Class());
    // The model class comes first and the frame that edits it second. The pair after this one
    // sends the list of mini layouts to the general TQFRM_Collection instead of a frame of its
    // own; that frame is only named as a partner here and not registered by this function.
    QuarvoFrameClasses().RegisterClass(TQClass_VYRA_MiniLayout::Class(), TQFRM_VYRA_MiniLayout::Class());
    // their list: the page to add, order and delete the mini layouts of a layer
    QuarvoFrameClasses().RegisterClass(TQClass_VYRA_MiniLayouts::Class(), TQFRM_Collection::Class());
    // The behaviour frames follow. TQFRM_VYRA_BehaviorQuickSearch has no header of its own name in
    // the include list, so its declaration arrives through one of the other headers; keep that in
    // mind before removing an include that looks unused.
    RegisterPropertyFrameClass(TQFRM_VYRA_Behavior::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_BehaviorQuickSearch::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_BehaviorSelection::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_QuickSearchParams::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_BehaviorScaleOptions::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_BehaviorSearchMarker::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_BehaviorSenSubMap::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_MapLegend::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_MapLegend_ItemOptions::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_MapLegend_LayerOptions::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_MapNorthArrow::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_MapObjectLink::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_MapScaleBar::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_MapThumb::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_ObjectMethod::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_OverlayManager::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_LayerBasic::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_LayerConfig::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_LayerExportOptions::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_MapLayoutExtent::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_TopoOperation::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_TSQSource::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_TSQLayerSource::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_TSQLinkSource::Class());
    // Method windows are registered by a text name, and the factory makes a new window for the
    // given owner on each call. The declared return type turns the result into the base class
    // pointer, the same form as the factories of the maps manager and the map window.
    RegisterMethodWindowClass(QStringLiteral("TMethWebMap"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMethWebMap(AOwner); });
    // The frames of the three actions behind the maps manager's tiles. The list frame serves two
    // of them, since tiles 0 and 2 both make a ListMaps action. When the manager finds no frame
    // for an action, a click on its tile only leaves the tiles showing.
    RegisterPropertyFrameClass(TQFRM_VYRA_MapAction_ListMaps::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_MapAction_NewMap::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_MapAction_HandleCache::Class());
    // Registers the name "TMethMapsManager"; the factory stands beside the window class.
    RegisterMapsManagerClass();
    // Registers two names, "TMethVYRA" for the map window and "TFunc_RebuildVYRA" for the command
    // that passes a node to an open one. The command's class is local to its source file, so it
    // can only be registered from there.
    RegisterMapWindowClasses();
    // From here to the triangulation frame, each header included from the generators folder has
    // its one registration.
    RegisterPropertyFrameClass(TQFRM_VYRA_Interpolation::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_GeneratorWorkExtent::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_InterpolKriging::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_InterpolIDW::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_Clipping::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_ContourLine::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_Polygonizer::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_KeyDateMeasurement::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_Elevation::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_Triangulation::Class());
    RegisterPropertyFrameClass(TQFRM_GeoEditor_DisplaySet::Class());
    // The wizard's step frames are registered one by one like other property frames; nothing here
    // fixes the order in which the steps appear.
    RegisterPropertyFrameClass(TQFRM_VYRA_AssistentStep_SelectObjectType::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_AssistentStep_FieldMapping::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_AssistentStep_Geometrie::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_AssistentStep_MainDataMask::Class());
    // The editor panel brings its own registration function, whereas the display settings frame
    // from the same folder is an ordinary property frame and is entered above.
    RegisterGeometrieEditorPanel();
    // the surface-interpolation settings and the scripts of their program
    RegisterPropertyFrameClass(TQFRM_InterpolSrfMonitoring::Class());
    RegisterPropertyFrameClass(TQFRM_InterpolSrfProcess::Class());
    RegisterPropertyFrameClass(TQFRM_InterpolSrfDatasource::Class());
    RegisterPropertyFrameClass(TQFRM_InterpolSrfTheme::Class());
    RegisterPropertyFrameClass(TQFRM_InterpolSrfSubProcDifference::Class());
    RegisterPropertyFrameClass(TQFRM_CommandScript::Class());
}

} // namespace quarvo
