#include "definitions/TQClass_ObjectTypeUpdates.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_ObjectTypeUpdate)
QUARVO_CLASS_IMPL(TQClass_ObjectTypeUpdates)

namespace {

std::unique_ptr<TQClass_ObjectType> CopyOf(const TQClass_ObjectType* ASource) {
    if (!ASource) return nullptr;
    auto copy = CreateRoot<TQClass_ObjectType>();
    copy->AssignClass(ASource);
    return copy;
}

} // namespace

void TQClass_ObjectTypeUpdate::SetObjectTypes(const TQClass_ObjectType& ASource, const TQClass_ObjectType& ADest) {
    FSourceObjectType = CopyOf(&ASource);
    FDestObjectType = CopyOf(&ADest);
}

void TQClass_ObjectTypeUpdate::AssignClass(const TQClass_ObjectTypeUpdate& ASource) {
    FSourceObjectType = CopyOf(ASource.SourceObjectType());
    FDestObjectType = CopyOf(ASource.DestObjectType());
}

void TQClass_ObjectTypeUpdates::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_ObjectTypeUpdate::Class());
}

TQClass_ObjectTypeUpdate* TQClass_ObjectTypeUpdates::Update(int AIndex) const {
    return dynamic_cast<TQClass_ObjectTypeUpdate*>(CollectionItemClass(AIndex));
}

TQClass_ObjectTypeUpdate* TQClass_ObjectTypeUpdates::AddUpdate(const TQClass_ObjectType& ASource,
                                                               const TQClass_ObjectType& ADest) {
    auto* update = AddClassToCollection<TQClass_ObjectTypeUpdate>();
    update->SetObjectTypes(ASource, ADest);
    return update;
}

} // namespace quarvo
