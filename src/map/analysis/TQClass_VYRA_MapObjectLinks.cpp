/*
 * Sets up a collection whose item class is looked up by number at run time, so this code does not
 * depend on the item's header.
 */
#include "map/analysis/TQClass_VYRA_MapObjectLinks.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_ClassRegistry.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_VYRA_MapObjectLinks)

void TQClass_VYRA_MapObjectLinks::InitProperties() {
    inherited::InitProperties();
    const TQ_QuarvoClass Item = GetQuarvoClass(ItemClassNumber);
    LoadClassCollection(Item ? Item : TQ_Quarvo::Class());
}

QString TQClass_VYRA_MapObjectLinks::GetUserClassName() const {
    return GetText(10082);
}

void TQClass_VYRA_MapObjectLinks::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    // Unlike the loading above, this uses no fallback class: the lookup result is passed on as it
    // is.
    CollectionOptions.CollectionClass = GetQuarvoClass(ItemClassNumber);
    CollectionOptions.MinItemCount = 0;
}

} // namespace quarvo
