#include "admin/TQClass_QuarvoDeveloperDocumentation.h"

#include "runtime/PlainCollectionOptions.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QuarvoPropertyDescription)
QUARVO_CLASS_IMPL(TQClass_QuarvoPropertyDescriptions)
QUARVO_CLASS_IMPL(TQClass_QuarvoClassDescriptionRef)
QUARVO_CLASS_IMPL(TQClass_QuarvoSubClassDescriptions)
QUARVO_CLASS_IMPL(TQClass_QuarvoClassDescription)
QUARVO_CLASS_IMPL(TQClass_QuarvoClassDescriptions)
QUARVO_CLASS_IMPL(TQClass_QuarvoDeveloperDocumentation)

void TQClass_QuarvoPropertyDescription::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyByte>(1);
    for (int n = 2; n <= 6; ++n) InitProperty<TQ_PropertyString>(n);
    InitProperty<TQ_PropertyReal>(7);
    InitProperty<TQ_PropertyReal>(8);
}

void TQClass_QuarvoPropertyDescriptions::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QuarvoPropertyDescription::Class());
}

void TQClass_QuarvoPropertyDescriptions::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetPlainCollectionOptions(CollectionOptions, TQClass_QuarvoPropertyDescription::Class());
}

void TQClass_QuarvoClassDescriptionRef::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyByte>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
}

void TQClass_QuarvoSubClassDescriptions::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QuarvoClassDescriptionRef::Class());
}

void TQClass_QuarvoSubClassDescriptions::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetPlainCollectionOptions(CollectionOptions, TQClass_QuarvoClassDescriptionRef::Class());
}

void TQClass_QuarvoClassDescription::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyInt32>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    InitQuarvoClass(TQClass_QuarvoPropertyDescriptions::Class(), 4);
    InitQuarvoClass(TQClass_QuarvoSubClassDescriptions::Class(), 5);
}

TQClass_QuarvoPropertyDescriptions* TQClass_QuarvoClassDescription::GetQuarvoPropertyDescriptions() const {
    return GetObjectAs<TQClass_QuarvoPropertyDescriptions>(4);
}

TQClass_QuarvoSubClassDescriptions* TQClass_QuarvoClassDescription::GetQuarvoSubClassDescriptions() const {
    return GetObjectAs<TQClass_QuarvoSubClassDescriptions>(5);
}

void TQClass_QuarvoClassDescriptions::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QuarvoClassDescription::Class());
}

void TQClass_QuarvoClassDescriptions::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetPlainCollectionOptions(CollectionOptions, TQClass_QuarvoClassDescription::Class());
}

void TQClass_QuarvoDeveloperDocumentation::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QuarvoClassDescriptions::Class(), 1);
}

TSTMIdf TQClass_QuarvoDeveloperDocumentation::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_DeveloperDocumentation, OldStreamClassID);
}

TQClass_QuarvoClassDescriptions* TQClass_QuarvoDeveloperDocumentation::GetQuarvoClassDescriptions() const {
    return GetObjectAs<TQClass_QuarvoClassDescriptions>(1);
}

} // namespace quarvo
