#include "core/RegisterClassIds_core.h"

#include "core/TQClass_QuarvoCompareResult.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_ClassRegistry.h"

namespace quarvo {

void RegisterClassIds_core() {
    RegisterQuarvoClass(TQClass_QuarvoCompareResult::Class(), 1169);
    RegisterQuarvoClass(TQClass_StringList::Class(), 236);
}

} // namespace quarvo
