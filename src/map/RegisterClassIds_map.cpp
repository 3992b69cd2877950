#include "map/RegisterClassIds_map.h"

#include "core/TQ_ClassRegistry.h"
#include "map/convert/RegisterMapConvertHooks.h"
#include "map/layers/TQClass_VYRA_Layers.h"
#include "map/model/TQClass_VYRA_Map.h"

namespace quarvo {

// The classes of the map model built so far, by their stored numbers.
void RegisterVYRAClassIds() {
    RegisterQuarvoClass(TQClass_VYRA_Layers::Class(), TQClass_VYRA_Layers::ClassNumber);
    RegisterQuarvoClass(TQClass_VYRA_Map::Class(), TQClass_VYRA_Map::ClassNumber);
    RegisterQuarvoClass(TQClass_VYRA_LayerElementar::Class(), TQClass_VYRA_LayerElementar::ClassNumber);
    RegisterQuarvoClass(TQClass_VYRA_LayerBasic::Class(), TQClass_VYRA_LayerBasic::ClassNumber);
    RegisterQuarvoClass(TQClass_VYRA_MapSettings::Class(), TQClass_VYRA_MapSettings::ClassNumber);
    RegisterQuarvoClass(TQClass_VYRA_MapSearchQuery::Class(), TQClass_VYRA_MapSearchQuery::ClassNumber);
    RegisterQuarvoClass(TQClass_VYRA_Behavior::Class(), TQClass_VYRA_Behavior::ClassNumber);
    RegisterQuarvoClass(TQClass_VYRA_QuickSearchParams::Class(), TQClass_VYRA_QuickSearchParams::ClassNumber);
    RegisterQuarvoClass(TQClass_VYRA_SpecialParams::Class(), TQClass_VYRA_SpecialParams::ClassNumber);
    RegisterQuarvoClass(TQClass_VYRA_LayerElementarVector::Class(), TQClass_VYRA_LayerElementarVector::ClassNumber);
    RegisterQuarvoClass(TQClass_VYRA_WebMapSettings::Class(), TQClass_VYRA_WebMapSettings::ClassNumber);
    RegisterQuarvoClass(TQClass_VYRA_MapStartView::Class(), TQClass_VYRA_MapStartView::ClassNumber);
    RegisterQuarvoClass(TQClass_VYRA_MapThumb::Class(), TQClass_VYRA_MapThumb::ClassNumber);
}

// The map's classes, and the hooks through which lower folders reach the format converter. The GIS kernel below it
// needs no registration (it starts on first use).
void RegisterClassIds_map() {
    RegisterVYRAClassIds();
    RegisterMapConvertHooks();
}

} // namespace quarvo
