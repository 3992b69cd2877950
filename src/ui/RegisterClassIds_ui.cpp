#include "ui/RegisterClassIds_ui.h"

#include "ui/TQFDQueryBinder.h"
#include "ui/grid/TQClass_QuarvoCxUserView.h"

namespace quarvo {

void RegisterClassIds_ui() {
    RegisterQFDQueryBinder();
    RegisterQuarvoCxUserViewClasses();
}

} // namespace quarvo
