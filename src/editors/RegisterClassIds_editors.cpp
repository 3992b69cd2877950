#include "editors/RegisterClassIds_editors.h"

#include "editors/management/RegisterManagementMethods.h"

namespace quarvo {

void RegisterClassIds_editors() {
    RegisterManagementMethodClasses();
}

} // namespace quarvo
