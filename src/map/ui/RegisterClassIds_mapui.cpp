#include "map/ui/RegisterClassIds_mapui.h"

#include "map/ui/TMethMapsManager.h"
#include "map/ui/frames/TQFRM_VYRA_Behavior.h"
#include "map/ui/frames/TQFRM_VYRA_BehaviorSelection.h"
#include "map/ui/frames/TQFRM_VYRA_MapAction_HandleCache.h"
#include "map/ui/frames/TQFRM_VYRA_MapAction_ListMaps.h"
#include "map/ui/frames/TQFRM_VYRA_MapAction_NewMap.h"
#include "map/ui/frames/TQFRM_VYRA_MapSettings.h"
#include "map/ui/frames/TQFRM_VYRA_MapStartView.h"
#include "map/ui/frames/TQFRM_VYRA_QuickSearchParams.h"
#include "map/ui/frames/TQFRM_VYRA_TSQLayerSource.h"
#include "map/ui/frames/TQFRM_VYRA_TSQLinkSource.h"
#include "map/ui/frames/TQFRM_VYRA_TSQSource.h"
#include "map/ui/frames/TQFRM_VYRA_TopoOperation.h"
#include "map/ui/frames/TQFRM_WebCacheConfig.h"
#include "map/ui/webmap/TMethWebMap.h"
#include "shell/TQuarvoMethodHandler.h"

namespace quarvo {

void RegisterClassIds_mapui() {
    RegisterPropertyFrameClass(TQFRM_VYRA_MapSettings::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_MapStartView::Class());
    RegisterPropertyFrameClass(TQFRM_WebCacheConfig::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_Behavior::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_BehaviorQuickSearch::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_BehaviorSelection::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_QuickSearchParams::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_TopoOperation::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_TSQSource::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_TSQLayerSource::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_TSQLinkSource::Class());
    RegisterMethodWindowClass(QStringLiteral("TMethWebMap"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMethWebMap(AOwner); });
    RegisterPropertyFrameClass(TQFRM_VYRA_MapAction_ListMaps::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_MapAction_NewMap::Class());
    RegisterPropertyFrameClass(TQFRM_VYRA_MapAction_HandleCache::Class());
    RegisterMapsManagerClass();
}

} // namespace quarvo
