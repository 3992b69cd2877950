#include "objects/graphics/TQClass_WESKGeothermic.h"

#include "core/TQClass_StringList.h"
#include "core/TQ_Property.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_WESKGeothermic)

void TQClass_WESKGeothermic::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    InitProperty<TQ_PropertyReal>(4);
    InitProperty<TQ_PropertyReal>(5);
    InitProperty<TQ_PropertyString>(6);
    InitQuarvoClass(TQClass_IDList::Class(), 7);
    InitProperty<TQ_PropertyString>(8);
    InitProperty<TQ_PropertyString>(9);
    InitProperty<TQ_PropertyInt32>(10);
    InitProperty<TQ_PropertyInt32>(11);
    InitProperty<TQ_PropertyByte>(12);
    InitProperty<TQ_PropertyString>(13);
    InitProperty<TQ_PropertyString>(14);
    InitProperty<TQ_PropertyString>(15);
    InitProperty<TQ_PropertyInt32>(16);
    InitProperty<TQ_PropertyInt32>(17);
    if (InitProperty<TQ_PropertyString>(18)) SetObjectTypeDescriptor(QStringLiteral("ABDBSEP3"));
    if (InitProperty<TQ_PropertyString>(19)) SetDepthField(QStringLiteral("DEPTHTO"));
}

TQClass_IDList* TQClass_WESKGeothermic::GetCalculationDistances() const {
    return GetObjectAs<TQClass_IDList>(7);
}

qint32 TQClass_WESKGeothermic::GetMaxDistance() const {
    const TQClass_IDList* distances = GetCalculationDistances();
    return distances && distances->Count() > 0 ? qint32(distances->GetID(distances->Count() - 1)) : 0;
}

} // namespace quarvo
