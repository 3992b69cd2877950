#include "definitions/TQClass_ObjectTypeVars.h"

#include "runtime/text/TQClass_LocalizeStrings.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_ObjectTypeVar)
QUARVO_CLASS_IMPL(TQClass_ObjectTypeVars)

void TQClass_ObjectTypeVar::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyInt32>(3);
    InitProperty<TQ_PropertyString>(4);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 5);
    InitProperty<TQ_PropertyInt16>(6);
}

TQClass_LocalizeStrings* TQClass_ObjectTypeVar::DisplayName_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(5);
}

void TQClass_ObjectTypeVars::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_ObjectTypeVar::Class());
}

} // namespace quarvo
