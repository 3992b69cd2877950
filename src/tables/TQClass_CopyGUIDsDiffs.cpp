/*
 * Sets up the storage of a GUID entry and of the collection that holds such entries: slot 1 is a
 * byte and slots 2 to 4 are strings, and the typed accessors read them by the same numbers. The
 * collection names the entry class twice, for loading and in its options, and both places must
 * agree.
 */
#include "tables/TQClass_CopyGUIDsDiffs.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_CopyGUIDsDiff)
QUARVO_CLASS_IMPL(TQClass_CopyGUIDsDiffs)

void TQClass_CopyGUIDsDiff::InitProperties() {
    inherited::InitProperties();
    ReserveItems(Count() + 4);
    InitProperty<TQ_PropertyByte>(1);
    for (int n = 2; n <= 4; ++n) InitProperty<TQ_PropertyString>(n);
}

void TQClass_CopyGUIDsDiffs::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_CopyGUIDsDiff::Class());
}

void TQClass_CopyGUIDsDiffs::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_CopyGUIDsDiff::Class();
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.MinItemCount = 0;
}

TQClass_CopyGUIDsDiff* TQClass_CopyGUIDsDiffs::Diff(int Index) const {
    return dynamic_cast<TQClass_CopyGUIDsDiff*>(CollectionItemClass(Index));
}

} // namespace quarvo
