// The collection options of a plain list of one item class: frame option 1, no hint text, no minimum item count.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

inline void SetPlainCollectionOptions(TCollectionOptions& CollectionOptions, TQ_QuarvoClass ItemClass) {
    CollectionOptions.CollectionClass = ItemClass;
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.HintRes = 0;
    CollectionOptions.MinItemCount = 0;
}

} // namespace quarvo
