#include "core/RegisterClassIds_core.h"

namespace quarvo {

void RegisterClassIds_core() {}

} // namespace quarvo
