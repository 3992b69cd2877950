#include "definitions/TQClass_UnitSystems.h"

#include "base/QuarvoIdentifiers.h"
#include "runtime/text/TQClass_LocalizeStrings.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_UnitSystem)
QUARVO_CLASS_IMPL(TQClass_UnitSystems)
QUARVO_CLASS_IMPL(TQClass_UnitSystemsHolder)

void TQClass_UnitSystem::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetGUID(NewGUIDText());
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 2);
    InitProperty<TQ_PropertyString>(3);
}

TQClass_LocalizeStrings* TQClass_UnitSystem::Name() const {
    return GetObjectAs<TQClass_LocalizeStrings>(2);
}

void TQClass_UnitSystems::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_UnitSystem::Class());
}

void TQClass_UnitSystems::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_UnitSystem::Class();
    CollectionOptions.MinItemCount = 0;
}

TQClass_UnitSystem* TQClass_UnitSystems::FindUnitSystem(const QString& AGUID) const {
    for (int i = 0; i < Count(); ++i)
        if (auto* unitSystem = dynamic_cast<TQClass_UnitSystem*>(CollectionItemClass(i));
            unitSystem && unitSystem->GUID() == AGUID)
            return unitSystem;
    return nullptr;
}

void TQClass_UnitSystemsHolder::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_UnitSystems::Class(), 1);
}

TQClass_UnitSystems* TQClass_UnitSystemsHolder::UnitSystems() const {
    return GetObjectAs<TQClass_UnitSystems>(1);
}

} // namespace quarvo
