// The online check of object types: the update server's list of object-type versions, some of them marked
// critical. The list is read by the online update, which this program does not have yet; without a list no critical
// update is pending and no newer version is known.
#pragma once

namespace quarvo {

// Critical object-type updates are pending: false while no update list is loaded.
inline bool CheckCriticalObjectTypes() {
    return false;
}

// The online list of object-type versions was read and newer versions of installed types exist: false while no
// update list can be read.
inline bool CheckObjectTypeUpdates() {
    return false;
}

} // namespace quarvo
