#include "editors/RegisterClassIds_editors.h"

namespace quarvo {

void RegisterClassIds_editors() {
}

} // namespace quarvo
