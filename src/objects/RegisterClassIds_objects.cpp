#include "objects/RegisterClassIds_objects.h"

#include "core/TQ_ClassRegistry.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/graphics/TQClass_QuarvoObjectGraphics.h"
#include "objects/site/TQClass_QuarvoObject.h"

namespace quarvo {

void RegisterClassIds_objects() {
    RegisterQuarvoClass(TQClass_Tables::Class(), 342);
    RegisterQuarvoClass(TQClass_QuarvoObjectParams::Class(), 347);
    RegisterQuarvoClass(TQClass_QuarvoObject::Class(), 569);
    RegisterQuarvoClass(TQClass_LoadedQuarvoObject::Class(), 1002);
    RegisterQuarvoClass(TQClass_LoadedQuarvoObjects::Class(), 1003);
    RegisterQuarvoClass(TQClass_QuarvoObjectGraphics::Class(), 1041);
    RegisterQuarvoClass(TQClass_ObjectTypeDefinitionsCache::Class(), 1174);
    RegisterQuarvoClass(TQClass_QuarvoObjectsCache::Class(), 1450);
    RegisterQuarvoClass(TQClass_ObjectTypeDefinitionsCacheItem::Class(), 1451);
}

} // namespace quarvo
