#include "map/RegisterClassIds_map.h"

#include "core/TQ_ClassRegistry.h"
#include "elements/TQClass_DrawVarPicture.h"
#include "map/analysis/TQClass_VYRA_Behavior.h"
#include "map/convert/RegisterMapConvertHooks.h"
#include "map/layers/TQClass_VYRA_LayerQuery.h"
#include "map/layers/TQClass_VYRA_Layers.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/model/TQClass_VYRA_MapLayout.h"
#include "map/model/TQClass_VYRA_MapLegend.h"
#include "map/model/TQClass_VYRA_MapScaleBar.h"
#include "map/model/TQClass_VYRA_WebServerConfig.h"

namespace quarvo {

// The numbers are part of every stored map, layout and configuration: they never change.
const std::vector<TVYRAClassNumber>& VYRAClassNumbers() {
    static const std::vector<TVYRAClassNumber> numbers = {
        {682, QStringLiteral("TQClass_VYRA_LayerADC"), nullptr},
        {683, QStringLiteral("TQClass_VYRA_Layers"), TQClass_VYRA_Layers::Class()},
        {684, QStringLiteral("TQClass_VYRA_Map"), TQClass_VYRA_Map::Class()},
        {685, QStringLiteral("TQClass_VYRA_LayerElementar"), TQClass_VYRA_LayerElementar::Class()},
        {686, QStringLiteral("TQClass_VYRA_LayerQuery"), TQClass_VYRA_LayerQuery::Class()},
        {687, QStringLiteral("TQClass_VYRA_LayerBasic"), TQClass_VYRA_LayerBasic::Class()},
        {778, QStringLiteral("TQClass_VYRA_MapSettings"), TQClass_VYRA_MapSettings::Class()},
        {782, QStringLiteral("TQClass_VYRA_MapLayoutExtent"), TQClass_VYRA_MapLayoutExtent::Class()},
        {783, QStringLiteral("TQClass_VYRA_MapLegend"), TQClass_VYRA_MapLegend::Class()},
        {814, QStringLiteral("TQClass_VYRA_LayerCrossSection"), nullptr},
        {884, QStringLiteral("TQClass_VYRA_MapLayout"), TQClass_VYRA_MapLayout::Class()},
        {954, QStringLiteral("TQClass_VYRA_MapSearchQuery"), TQClass_VYRA_MapSearchQuery::Class()},
        {955, QStringLiteral("TQClass_VYRA_MapSearchRequiredLayer"), nullptr},
        {956, QStringLiteral("TQClass_VYRA_MapSearchRequiredLayers"), nullptr},
        {957, QStringLiteral("TQClass_VYRA_MapScaleBar"), TQClass_VYRA_MapScaleBar::Class()},
        {960, QStringLiteral("TQClass_VYRA_Behavior"), TQClass_VYRA_Behavior::Class()},
        {961, QStringLiteral("TQClass_VYRA_BehaviorSelection"), TQClass_VYRA_BehaviorSelection::Class()},
        {962, QStringLiteral("TQClass_VYRA_BehaviorSearchMarker"), TQClass_VYRA_BehaviorSearchMarker::Class()},
        {967, QStringLiteral("TQClass_VYRA_QuickSearchParams"), TQClass_VYRA_QuickSearchParams::Class()},
        {968, QStringLiteral("TQClass_VYRA_BehaviorQuickSearch"), TQClass_VYRA_BehaviorQuickSearch::Class()},
        {969, QStringLiteral("TQClass_CrossSectionRef"), nullptr},
        {970, QStringLiteral("TQClass_CrossSectionRefs"), nullptr},
        {1013, QStringLiteral("TQClass_VYRA_TSQLinkSource"), nullptr},
        {1014, QStringLiteral("TQClass_VYRA_TSQLayerSource"), nullptr},
        {1015, QStringLiteral("TQClass_VYRA_TSQSource"), nullptr},
        {1016, QStringLiteral("TQClass_VYRA_TSQSources"), nullptr},
        {1017, QStringLiteral("TQClass_VYRA_TopoOperation"), nullptr},
        {1024, QStringLiteral("TQClass_VYRA_BehaviorSenSubMap"), TQClass_VYRA_BehaviorSenSubMap::Class()},
        {1026, QStringLiteral("TQClass_VYRA_TopoOperations"), nullptr},
        {1027, QStringLiteral("TQClass_VYRA_TopoProcess"), nullptr},
        {1028, QStringLiteral("TQClass_VYRA_TopoProcesses"), nullptr},
        {1030, QStringLiteral("TQClass_VYRA_TopoOperationParams"), nullptr},
        {1031, QStringLiteral("TQClass_VYRA_BufferedSectionPoints"), nullptr},
        {1032, QStringLiteral("TQClass_VYRA_BufferOptions"), nullptr},
        {1033, QStringLiteral("TQClass_VYRA_CompareOptions"), nullptr},
        {1126, QStringLiteral("TQClass_VYRA_SpecialParams"), TQClass_VYRA_SpecialParams::Class()},
        {1210, QStringLiteral("TQClass_VYRA_LayerElementarVector"), TQClass_VYRA_LayerElementarVector::Class()},
        {1239, QStringLiteral("TQClass_VYRA_MapObjectLink"), TQClass_VYRA_MapObjectLink::Class()},
        {1242, QStringLiteral("TQClass_VYRA_MapObjectLinks"), nullptr},
        {1247, QStringLiteral("TQClass_VYRA_MapNorthArrow"), TQClass_VYRA_MapNorthArrow::Class()},
        {1350, QStringLiteral("TQClass_VYRA_WebMapSettings"), TQClass_VYRA_WebMapSettings::Class()},
        {1353, QStringLiteral("TQClass_VYRA_MapAction"), nullptr},
        {1354, QStringLiteral("TQClass_VYRA_MapActions"), nullptr},
        {1355, QStringLiteral("TQClass_VYRA_MapAction_ListMaps"), nullptr},
        {1361, QStringLiteral("TQClass_VYRA_MapLegend_LayerOptions"), TQClass_VYRA_MapLegend_LayerOptions::Class()},
        {1362, QStringLiteral("TQClass_VYRA_MapLegend_ItemOptions"), TQClass_VYRA_MapLegend_ItemOptions::Class()},
        {1365, QStringLiteral("TQClass_VYRA_MapStartView"), TQClass_VYRA_MapStartView::Class()},
        {1370, QStringLiteral("TQClass_VYRA_OverlayManager"), nullptr},
        {1371, QStringLiteral("TQClass_VYRA_OverlayObject"), nullptr},
        {1372, QStringLiteral("TQClass_VYRA_OverlayObjects"), nullptr},
        {1373, QStringLiteral("TQClass_VYRA_Overlay"), nullptr},
        {1374, QStringLiteral("TQClass_VYRA_Overlays"), nullptr},
        {1376, QStringLiteral("TQClass_VYRA_BehaviorScaleOptions"), TQClass_VYRA_BehaviorScaleOptions::Class()},
        {1377, QStringLiteral("TQClass_VYRA_MapAction_NewMap"), nullptr},
        {1379, QStringLiteral("TQClass_VYRA_ContourLine"), nullptr},
        {1380, QStringLiteral("TQClass_VYRA_InterpolKriging"), nullptr},
        {1381, QStringLiteral("TQClass_VYRA_InterpolIDW"), nullptr},
        {1382, QStringLiteral("TQClass_VYRA_InterpolSpline"), nullptr},
        {1383, QStringLiteral("TQClass_VYRA_InterpolHeatMap"), nullptr},
        {1384, QStringLiteral("TQClass_VYRA_GeneratorWorkExtent"), nullptr},
        {1385, QStringLiteral("TQClass_VYRA_Interpolation"), nullptr},
        {1386, QStringLiteral("TQClass_VYRA_Clipping"), nullptr},
        {1387, QStringLiteral("TQClass_VYRA_GeneratorAbstract"), nullptr},
        {1389, QStringLiteral("TQClass_VYRA_KeyDateMeasurement"), nullptr},
        {1390, QStringLiteral("TQClass_VYRA_Elevation"), nullptr},
        {1521, QStringLiteral("TQClass_VYRA_OSMImage"), nullptr},
        {1522, QStringLiteral("TQClass_VYRA_Triangulation"), nullptr},
        {1525, QStringLiteral("TQClass_VYRA_MapAction_HandleCache"), nullptr},
        {1526, QStringLiteral("TQClass_VYRA_MapThumb"), TQClass_VYRA_MapThumb::Class()},
        {1550, QStringLiteral("TQClass_VYRA_AssistentStep_SelectObjectType"), nullptr},
        {1551, QStringLiteral("TQClass_VYRA_AssistentStep_Geometrie"), nullptr},
        {1552, QStringLiteral("TQClass_VYRA_AssistentStep_MainDataMask"), nullptr},
        {1553, QStringLiteral("TQClass_VYRA_AssistentStep_FieldMapping"), nullptr},
        {1561, QStringLiteral("TQClass_VYRA_WebServerConfig"), TQClass_VYRA_WebServerConfig::Class()},
        {1562, QStringLiteral("TQClass_VYRA_WebServerConfigs"), TQClass_VYRA_WebServerConfigs::Class()},
        {1563, QStringLiteral("TQClass_VYRA_WebServerSettings"), TQClass_VYRA_WebServerSettings::Class()},
        {1678, QStringLiteral("TQClass_VYRA_ExportCrossSection3d"), nullptr},
        {1679, QStringLiteral("TQClass_VYRA_ExportOption2D3D"), nullptr},
        {1684, QStringLiteral("TQClass_VYRA_Polygonizer"), nullptr},
        {1722, QStringLiteral("TQClass_VYRA_LayerQuarvoDatapool"), nullptr},
    };
    return numbers;
}

void RegisterVYRAClassIds() {
    for (const TVYRAClassNumber& entry : VYRAClassNumbers())
        if (entry.Class) RegisterQuarvoClass(entry.Class, entry.Number);
}

// The map's classes, and the hooks through which lower folders reach the format converter. The GIS kernel below it
// needs no registration (it starts on first use).
void RegisterClassIds_map() {
    RegisterVYRAClassIds();
    // The scale bar's look keeps its numbers of the program's main tables.
    RegisterQuarvoClass(TQClass_ScaleBarParams::Class(), TQClass_ScaleBarParams::ClassNumber);
    RegisterQuarvoClass(TQClass_ScaleBar::Class(), TQClass_ScaleBar::ClassNumber);
    RegisterQuarvoClass(TQClass_ScaleBarText::Class(), TQClass_ScaleBarText::ClassNumber);
    // a stored map shown in a variable picture gets its layout's frames, north arrow, scale bar and legend
    VYRA_MapFeaturesHook = &VYRA_AddMapLayoutFeatures;
    RegisterMapConvertHooks();
}

} // namespace quarvo
