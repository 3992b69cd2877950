#include "core/TQClass_QuarvoCompareResult.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QuarvoCompareResult)

} // namespace quarvo
