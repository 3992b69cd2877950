/*
 * Walks up the parent links from the object's direct parent and returns the nearest one that
 * implements the interface.
 */
#include "editors/measurement/OstrelSectionsOwner.h"

#include "core/TQ_Quarvo.h"

namespace quarvo {

IOstrelSectionsOwner* FindOstrelSectionsOwner(const TQ_Quarvo* AObject) {
    for (TQ_Quarvo* Parent = AObject ? AObject->ParentQuarvo : nullptr; Parent; Parent = Parent->ParentQuarvo)
        if (auto* Owner = dynamic_cast<IOstrelSectionsOwner*>(Parent)) return Owner;
    return nullptr;
}

} // namespace quarvo
