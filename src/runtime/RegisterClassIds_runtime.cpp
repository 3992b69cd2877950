#include "runtime/RegisterClassIds_runtime.h"

#include "core/TQ_ClassRegistry.h"
#include "runtime/text/TQClass_StringResources.h"

namespace quarvo {

void RegisterClassIds_runtime() {
    RegisterQuarvoClass(TQClass_StringResourceEntry::Class(), 440);
    RegisterQuarvoClass(TQClass_StringResources::Class(), 441);
}

} // namespace quarvo
