#include "window/RegisterClassIds_window.h"

namespace quarvo {

void RegisterClassIds_window() {}

} // namespace quarvo
