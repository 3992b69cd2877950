#include "core/TQ_Object.h"

namespace quarvo {

QUARVO_ROOT_CLASS_IMPL(TQ_Object)

} // namespace quarvo
