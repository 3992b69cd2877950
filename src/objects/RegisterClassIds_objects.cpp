#include "objects/RegisterClassIds_objects.h"

#include "core/TQ_ClassRegistry.h"
#include "objects/site/TQClass_QuarvoObject.h"

namespace quarvo {

void RegisterClassIds_objects() {
    RegisterQuarvoClass(TQClass_Tables::Class(), 342);
    RegisterQuarvoClass(TQClass_QuarvoObjectParams::Class(), 347);
    RegisterQuarvoClass(TQClass_QuarvoObject::Class(), 569);
}

} // namespace quarvo
