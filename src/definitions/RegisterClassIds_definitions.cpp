#include "definitions/RegisterClassIds_definitions.h"

#include "core/TQ_ClassRegistry.h"
#include "definitions/TQClass_FieldDef.h"

namespace quarvo {

void RegisterClassIds_definitions() {
    RegisterQuarvoClass(TQClass_FieldDef::Class(), 327);
}

} // namespace quarvo
