#include "ui/RegisterClassIds_ui.h"

#include "ui/TQFDQueryBinder.h"

namespace quarvo {

void RegisterClassIds_ui() {
    RegisterQFDQueryBinder();
}

} // namespace quarvo
