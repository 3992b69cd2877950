#include "definitions/TQClass_MeasurementDescription.h"

#include "base/EQuarvoError.h"
#include "core/TQClass_StringList.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_MeasurementParameterGroup)
QUARVO_CLASS_IMPL(TQClass_MeasurementParameterGroups)
QUARVO_CLASS_IMPL(TQClass_MeasurementDataType)
QUARVO_CLASS_IMPL(TQClass_MeasurementDataTypes)
QUARVO_CLASS_IMPL(TQClass_MeasurementDataTypeGroup)
QUARVO_CLASS_IMPL(TQClass_MeasurementDataTypeGroups)
QUARVO_CLASS_IMPL(TQClass_MeasurementInvType)
QUARVO_CLASS_IMPL(TQClass_MeasurementInvTypes)
QUARVO_CLASS_IMPL(TQClass_MeasurementDescription)
QUARVO_CLASS_IMPL(TQClass_MESEditInvType)
QUARVO_CLASS_IMPL(TQClass_MESEditInvTypes)

namespace {

// The localised name in the interface language when there are localised names, else the plain name.
QString LocalizedOrPlain(const TQClass_LocalizeStrings* ANames, const QString& APlain) {
    if (ANames && ANames->Count() > 0) return ANames->GetUIString(TResourceLanguage::gstr_automatic);
    return APlain;
}

} // namespace

void TQClass_MeasurementParameterGroup::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyWord32>(3);
    InitQuarvoClass(TQClass_FieldDefs::Class(), 5);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 6);
}

TQClass_FieldDefs* TQClass_MeasurementParameterGroup::ParamDefs() const {
    return GetObjectAs<TQClass_FieldDefs>(5);
}

TQClass_LocalizeStrings* TQClass_MeasurementParameterGroup::DisplayName_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(6);
}

QString TQClass_MeasurementParameterGroup::DisplayNameCLDefault() const {
    return LocalizedOrPlain(DisplayName_LocalizeStrings(), LegacyDisplayName());
}

void TQClass_MeasurementParameterGroups::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_MeasurementParameterGroup::Class());
}

TQClass_MeasurementParameterGroup* TQClass_MeasurementParameterGroups::Group(int AIndex) const {
    return dynamic_cast<TQClass_MeasurementParameterGroup*>(CollectionItemClass(AIndex));
}

void TQClass_MeasurementDataType::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyWord32>(3);
    InitQuarvoClass(TQClass_MeasurementParameterGroups::Class(), 4);
    InitProperty<TQ_PropertyString>(10);
    InitQuarvoClass(TQClass_MeasurementDataTypeGroups::Class(), 13);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 17);
}

TQClass_MeasurementParameterGroups* TQClass_MeasurementDataType::MeasurementParameterGroups() const {
    return GetObjectAs<TQClass_MeasurementParameterGroups>(4);
}

TQClass_MeasurementDataTypeGroups* TQClass_MeasurementDataType::MeasurementDataTypeGroups() const {
    return GetObjectAs<TQClass_MeasurementDataTypeGroups>(13);
}

TQClass_LocalizeStrings* TQClass_MeasurementDataType::DisplayName_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(17);
}

QString TQClass_MeasurementDataType::DisplayNameCLDefault() const {
    return LocalizedOrPlain(DisplayName_LocalizeStrings(), DisplayName());
}

bool TQClass_MeasurementDataType::INFO_HasTimeStampParameter() const {
    const TQClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
    for (int g = 0; groups && g < groups->Count(); ++g)
        if (const TQClass_FieldDefs* params = groups->Group(g)->ParamDefs())
            for (int i = 0; i < params->Count(); ++i)
                if (params->FieldDef(i)->IsTimeStampField()) return true;
    return false;
}

void TQClass_MeasurementDataType::FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType AListType,
                                                                        TQClass_FieldDefs& AFieldDefs) const {
    if (AListType != TDataTypeFieldListType::dtfltp_ParametersOnly)
        throw EQuarvoError::CreateStr(QStringLiteral("IERR:MESFIELDLISTTYPE"));
    AFieldDefs.FreeAll();
    const TQClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
    for (int g = 0; groups && g < groups->Count(); ++g)
        if (const TQClass_FieldDefs* params = groups->Group(g)->ParamDefs())
            for (int i = 0; i < params->Count(); ++i)
                AFieldDefs.AddClassCopyToCollection(params->FieldDef(i));
}

void TQClass_MeasurementDataTypes::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_MeasurementDataType::Class());
}

TQClass_MeasurementDataType* TQClass_MeasurementDataTypes::DataType(int AIndex) const {
    return dynamic_cast<TQClass_MeasurementDataType*>(CollectionItemClass(AIndex));
}

void TQClass_MeasurementDataTypeGroup::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    InitQuarvoClass(TQClass_MeasurementDataTypes::Class(), 4);
}

TQClass_MeasurementDataTypes* TQClass_MeasurementDataTypeGroup::MeasurementDataTypes() const {
    return GetObjectAs<TQClass_MeasurementDataTypes>(4);
}

void TQClass_MeasurementDataTypeGroups::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_MeasurementDataTypeGroup::Class());
}

TQClass_MeasurementDataTypeGroup* TQClass_MeasurementDataTypeGroups::Group(int AIndex) const {
    return dynamic_cast<TQClass_MeasurementDataTypeGroup*>(CollectionItemClass(AIndex));
}

void TQClass_MeasurementInvType::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyWord32>(3);
    InitQuarvoClass(TQClass_StringList::Class(), 4);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 5);
}

TQClass_StringList* TQClass_MeasurementInvType::DataTypes() const {
    return GetObjectAs<TQClass_StringList>(4);
}

TQClass_LocalizeStrings* TQClass_MeasurementInvType::DisplayName_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(5);
}

QString TQClass_MeasurementInvType::DisplayNameCLDefault() const {
    return LocalizedOrPlain(DisplayName_LocalizeStrings(), LegacyDisplayName());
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

void TQClass_MeasurementInvTypes::CheckRelations() {
    const auto* description =
        dynamic_cast<const TQClass_MeasurementDescription*>(GetParentClass(TQClass_MeasurementDescription::Class()));
    for (int i = 0; description && i < Count(); ++i) {
        TQClass_StringList& dataTypes = *InvType(i)->DataTypes();
        QStringList kept;
        for (int d = 0; d < dataTypes.Count(); ++d)
            if (description->DATATYPE_COMPLEX_FindDataType(dataTypes.GetString(d))) kept << dataTypes.GetString(d);
        if (kept.size() == dataTypes.Count()) continue;
        dataTypes.FreeAll();
        for (const QString& descriptor : kept) dataTypes.AddString(descriptor);
    }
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

QString TQClass_MeasurementDescription::GetInvTypeName(const QString& InvTypeDescriptor) const {
    const TQClass_MeasurementInvType* type = InvTypes()->FindInvType(InvTypeDescriptor);
    return type ? type->DisplayNameCLDefault() : QString();
}

TMesPointRegType TQClass_MeasurementDescription::GetRegType(const QString& InvTypeDescriptor) const {
    const TQClass_MeasurementInvType* type = InvTypes()->FindInvType(InvTypeDescriptor);
    return type ? type->GetRegTyp() : TMesPointRegType::mprt_Unknown;
}

namespace {

TQClass_MeasurementDataType* FindInDataTypes(const TQClass_MeasurementDataTypes* ATypes, const QString& ADescriptor) {
    for (int i = 0; ATypes && i < ATypes->Count(); ++i) {
        TQClass_MeasurementDataType* type = ATypes->DataType(i);
        if (SameText(type->Descriptor(), ADescriptor)) return type;
        const TQClass_MeasurementDataTypeGroups* groups = type->MeasurementDataTypeGroups();
        for (int g = 0; groups && g < groups->Count(); ++g)
            if (TQClass_MeasurementDataType* sub = FindInDataTypes(groups->Group(g)->MeasurementDataTypes(), ADescriptor))
                return sub;
    }
    return nullptr;
}

} // namespace

TQClass_MeasurementDataType* TQClass_MeasurementDescription::DATATYPE_COMPLEX_FindDataType(
    const QString& ADescriptor) const {
    return FindInDataTypes(DataTypes(), ADescriptor);
}

bool TQClass_MeasurementDescription::DESCRIPTION_CheckDataTypeConditions(const TQClass_StringList& AConditions) const {
    TStringList descriptors;
    AConditions.GetConditionList(QStringLiteral("DatType"), descriptors);
    for (const QString& descriptor : descriptors)
        if (!DATATYPE_ROOT_FindDataType(descriptor)) return false;
    return true;
}

void TQClass_MESEditInvType::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyByte>(3);
    InitProperty<TQ_PropertyString>(4);
    InitProperty<TQ_PropertyInt32>(5);
}

void TQClass_MESEditInvTypes::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_MESEditInvType::Class());
}

TQClass_MESEditInvType* TQClass_MESEditInvTypes::Entry(int AIndex) const {
    return dynamic_cast<TQClass_MESEditInvType*>(CollectionItemClass(AIndex));
}

} // namespace quarvo
