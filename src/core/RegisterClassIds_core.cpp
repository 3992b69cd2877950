#include "core/RegisterClassIds_core.h"

#include "core/TQ_ClassRegistry.h"
#include "core/TQClass_QuarvoCompareResult.h"

namespace quarvo {

void RegisterClassIds_core() {
    RegisterQuarvoClass(TQClass_QuarvoCompareResult::Class(), 1169);
}

} // namespace quarvo
