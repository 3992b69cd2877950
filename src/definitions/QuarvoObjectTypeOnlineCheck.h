// The start-up check of object types against the update server: the critical object types of this installation
// that are installed at a lower version, then the online list of object-type versions for them.
#pragma once

#include "definitions/QuarvoObjectTypeOnline.h"
#include "definitions/TQClass_ObjectTypeUpdates.h"

namespace quarvo {

// Critical object-type updates are pending in the global list (CheckCriticalObjectTypes of the list); false while
// the list does not exist.
inline bool CheckCriticalObjectTypes() {
    return QuarvoObjectTypeUpdates && QuarvoObjectTypeUpdates->CheckCriticalObjectTypes();
}

// The pending updates get their online versions, silently (CheckObjectTypeUpdates, silent and refresh only): true
// when updates are pending.
inline bool CheckObjectTypeUpdates() {
    return CheckObjectTypeUpdates(true, true);
}

} // namespace quarvo
