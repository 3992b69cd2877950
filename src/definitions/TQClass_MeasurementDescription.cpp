#include "definitions/TQClass_MeasurementDescription.h"

#include "core/TQClass_StringList.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_MeasurementDataType)
QUARVO_CLASS_IMPL(TQClass_MeasurementDataTypes)
QUARVO_CLASS_IMPL(TQClass_MeasurementInvType)
QUARVO_CLASS_IMPL(TQClass_MeasurementInvTypes)
QUARVO_CLASS_IMPL(TQClass_MeasurementDescription)

void TQClass_MeasurementDataType::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
}

void TQClass_MeasurementDataTypes::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_MeasurementDataType::Class());
}

TQClass_MeasurementDataType* TQClass_MeasurementDataTypes::DataType(int AIndex) const {
    return dynamic_cast<TQClass_MeasurementDataType*>(CollectionItemClass(AIndex));
}

void TQClass_MeasurementInvType::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyWord32>(3);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 5);
}

TQClass_LocalizeStrings* TQClass_MeasurementInvType::DisplayName_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(5);
}

QString TQClass_MeasurementInvType::DisplayNameCLDefault() const {
    const TQClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    if (names && names->Count() > 0) return names->GetUIString(TResourceLanguage::gstr_automatic);
    return LegacyDisplayName();
}

TMesPointRegType TQClass_MeasurementInvType::GetRegTyp() const {
    const quint32 options = Options();
    if (options > quint32(TMesPointRegType::mprt_PrbReg)) return TMesPointRegType::mprt_Unknown;
    return static_cast<TMesPointRegType>(options);
}

void TQClass_MeasurementInvTypes::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_MeasurementInvType::Class());
}

TQClass_MeasurementInvType* TQClass_MeasurementInvTypes::InvType(int AIndex) const {
    return dynamic_cast<TQClass_MeasurementInvType*>(CollectionItemClass(AIndex));
}

TQClass_MeasurementInvType* TQClass_MeasurementInvTypes::FindInvType(const QString& InvTypeDescriptor) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_MeasurementInvType* type = InvType(i); type && SameText(type->Descriptor(), InvTypeDescriptor))
            return type;
    return nullptr;
}

void TQClass_MeasurementDescription::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_MeasurementInvTypes::Class(), 1);
    InitQuarvoClass(TQClass_MeasurementDataTypes::Class(), 2);
}

TQClass_MeasurementInvTypes* TQClass_MeasurementDescription::InvTypes() const {
    return GetObjectAs<TQClass_MeasurementInvTypes>(1);
}

TQClass_MeasurementDataTypes* TQClass_MeasurementDescription::DataTypes() const {
    return GetObjectAs<TQClass_MeasurementDataTypes>(2);
}

TQClass_MeasurementDataType* TQClass_MeasurementDescription::DATATYPE_ROOT_FindDataType(
    const QString& ADescriptor) const {
    const TQClass_MeasurementDataTypes* types = DataTypes();
    for (int i = 0; types && i < types->Count(); ++i)
        if (TQClass_MeasurementDataType* type = types->DataType(i); type && type->Descriptor() == ADescriptor)
            return type;
    return nullptr;
}

bool TQClass_MeasurementDescription::DESCRIPTION_CheckDataTypeConditions(const TQClass_StringList& AConditions) const {
    TStringList descriptors;
    AConditions.GetConditionList(QStringLiteral("DatType"), descriptors);
    for (const QString& descriptor : descriptors)
        if (!DATATYPE_ROOT_FindDataType(descriptor)) return false;
    return true;
}

} // namespace quarvo
