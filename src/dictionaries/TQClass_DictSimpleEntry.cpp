#include "dictionaries/TQClass_DictSimpleEntry.h"

#include "core/TQ_Property.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DictSimpleEntry)
QUARVO_CLASS_IMPL(TQClass_DictSimpleEntrys)

void TQClass_DictSimpleEntry::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
}

void TQClass_DictSimpleEntrys::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_DictSimpleEntry::Class());
}

QString TQClass_DictSimpleEntrys::GetUserClassName() const {
    return QStringLiteral("Entries");
}

void TQClass_DictSimpleEntrys::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_DictSimpleEntry::Class();
}

TQClass_DictSimpleEntry* TQClass_DictSimpleEntrys::Entry(int AIndex) const {
    return dynamic_cast<TQClass_DictSimpleEntry*>(CollectionItemClass(AIndex));
}

} // namespace quarvo
