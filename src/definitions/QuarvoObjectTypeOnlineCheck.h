// The start-up check of object types against the update server: the critical object types of this installation
// that are installed at a lower version, and the online list of object-type versions. The online list is read by
// the update check, which this program does not have yet; without a list no newer version is known.
#pragma once

#include "definitions/TQClass_ObjectTypeUpdates.h"

namespace quarvo {

// Critical object-type updates are pending in the global list (CheckCriticalObjectTypes of the list); false while
// the list does not exist.
inline bool CheckCriticalObjectTypes() {
    return QuarvoObjectTypeUpdates && QuarvoObjectTypeUpdates->CheckCriticalObjectTypes();
}

// The online list of object-type versions was read and newer versions of installed types exist: false while no
// update list can be read.
inline bool CheckObjectTypeUpdates() {
    return false;
}

} // namespace quarvo
