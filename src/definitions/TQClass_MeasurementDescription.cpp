#include "definitions/TQClass_MeasurementDescription.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_TranslationTypes.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_Plausibilities.h"
#include "core/TQClass_StringList.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_MeasurementInvType)
QUARVO_CLASS_IMPL(TQClass_MeasurementInvTypes)
QUARVO_CLASS_IMPL(TQClass_MeasurementDescription)
QUARVO_CLASS_IMPL(TQClass_MESEditInvType)
QUARVO_CLASS_IMPL(TQClass_MESEditInvTypes)

namespace {

constexpr quint16 DatabaseClassNumber = 1066;

} // namespace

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
    return LocalizedNameOrPlain(DisplayName_LocalizeStrings(), LegacyDisplayName());
}

TMesPointRegType TQClass_MeasurementInvType::GetRegTyp() const {
    const quint32 options = Options();
    if (options > quint32(TMesPointRegType::mprt_PrbReg)) return TMesPointRegType::mprt_Unknown;
    return static_cast<TMesPointRegType>(options);
}

bool TQClass_MeasurementInvType::HasDataType(const QString& ADataTypeDesc) const {
    const TQClass_StringList* types = DataTypes();
    return types && types->IndexOfString(ADataTypeDesc, false) >= 0;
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

bool TQClass_MeasurementInvTypes::AddPossibleInvTypes(const TStringList& AInvTypes) {
    if (!QuarvoMeasurementDescription) return false;
    const auto* description =
        dynamic_cast<const TQClass_MeasurementDescription*>(GetParentClass(TQClass_MeasurementDescription::Class()));
    bool result = false;
    for (int i = 0; i < AInvTypes.Count(); ++i) {
        const TQClass_MeasurementInvType* system = QuarvoMeasurementDescription->InvTypes()->FindInvType(AInvTypes[i]);
        if (!system || FindInvType(AInvTypes[i])) continue;
        auto* copy = AddClassToCollection<TQClass_MeasurementInvType>();
        copy->AssignClass(system);
        TQClass_StringList& dataTypes = *copy->DataTypes();
        for (int d = 0; description && d < dataTypes.Count();)
            if (description->DATATYPE_COMPLEX_FindDataType(dataTypes.GetString(d))) ++d;
            else dataTypes.AtFree(d);
        if (dataTypes.Count() > 0) result = true;
    }
    return result;
}

void TQClass_MeasurementInvTypes::INVTYPES_GetDescListForDatTyp(const QString& ADatTyp,
                                                                TStringList& AInvTypList) const {
    for (int i = 0; i < Count(); ++i)
        if (InvType(i)->HasDataType(ADatTyp)) AInvTypList.Add(InvType(i)->Descriptor());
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

QString TQClass_MeasurementDescription::GetInvTypeName(const QString& InvTypeDescriptor) const {
    const TQClass_MeasurementInvType* type = InvTypes()->FindInvType(InvTypeDescriptor);
    return type ? type->DisplayNameCLDefault() : QString();
}

TMesPointRegType TQClass_MeasurementDescription::GetRegType(const QString& InvTypeDescriptor) const {
    const TQClass_MeasurementInvType* type = InvTypes()->FindInvType(InvTypeDescriptor);
    return type ? type->GetRegTyp() : TMesPointRegType::mprt_Unknown;
}

bool TQClass_MeasurementDescription::DESCRIPTION_CheckDataTypeConditions(const TQClass_StringList& AConditions) const {
    TStringList descriptors;
    AConditions.GetConditionList(QStringLiteral("DatType"), descriptors);
    for (const QString& descriptor : descriptors)
        if (!DATATYPE_ROOT_FindDataType(descriptor)) return false;
    return true;
}

void TQClass_MeasurementDescription::InitRuntime() {
    inherited::InitRuntime();
    LastUserRulerMinDate = -1.0;
    LastUserRulerMaxDate = -1.0;
    LastUserRulerMaxDateSet = false;
}

QString TQClass_MeasurementDescription::GetUserClassName() const {
    return GetText(3219);
}

void TQClass_MeasurementDescription::TreeViewUI_CreateChildNodes() {
    if (Compare_HasCompareInfo()) TreeViewUI_AddChildClass(DataTypes());
}

int TQClass_MeasurementDescription::GetChildClassLanguageID(TQ_Quarvo* AClass) const {
    if (const auto* dataType = dynamic_cast<const TQClass_MeasurementDataType*>(AClass))
        return DATATYPE_COMPLEX_Language(dataType->Descriptor(), nullptr);
    if (const auto* invType = dynamic_cast<const TQClass_MeasurementInvType*>(AClass);
        invType && invType->DataTypes()->Count() > 0)
        return DATATYPE_COMPLEX_Language(invType->DataTypes()->GetString(0), nullptr);
    return inherited::GetChildClassLanguageID(AClass);
}

TSTMIdf TQClass_MeasurementDescription::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_INVDEF, OldStreamClassID);
}

TMESDescriptionType TQClass_MeasurementDescription::DescriptionType() const {
    return HasAsParent(DatabaseClassNumber) ? TMESDescriptionType::mesdest_Database : TMESDescriptionType::mesdest_System;
}

void TQClass_MeasurementDescription::COMPLEX_GetPointer(std::vector<TQClass_MeasurementDataType*>& AList) const {
    const TQClass_MeasurementDataTypes* types = DataTypes();
    for (int i = 0; types && i < types->Count(); ++i) types->DataType(i)->COMPLEX_GetPointer(AList);
}

TQClass_MeasurementDataType* TQClass_MeasurementDescription::DATATYPE_ROOT_FindDataType(
    const QString& ADescriptor) const {
    const TQClass_MeasurementDataTypes* types = DataTypes();
    for (int i = 0; types && i < types->Count(); ++i)
        if (TQClass_MeasurementDataType* type = types->DataType(i); type && type->Descriptor() == ADescriptor)
            return type;
    return nullptr;
}

TQClass_MeasurementDataType* TQClass_MeasurementDescription::DATATYPE_COMPLEX_FindDataType(
    const QString& ADescriptor) const {
    const TQClass_MeasurementDataTypes* types = DataTypes();
    for (int i = 0; types && i < types->Count(); ++i) {
        std::vector<TQClass_MeasurementDataType*> complex;
        types->DataType(i)->COMPLEX_GetPointer(complex);
        for (TQClass_MeasurementDataType* type : complex)
            if (type->Descriptor() == ADescriptor) return type;
    }
    return nullptr;
}

void TQClass_MeasurementDescription::DESCRIPTION_COMPLEX_CheckBasicDataTypeDefs() {
    DataTypes()->COMPLEX_CheckBasicDataTypeDefs();
}

void TQClass_MeasurementDescription::DATATYPE_COMPLEX_GetList(TStringList& ADescriptors) const {
    const TQClass_MeasurementDataTypes* types = DataTypes();
    for (int i = 0; types && i < types->Count(); ++i) types->DataType(i)->INFO_COMPLEX_GetDescriptors(ADescriptors, true);
}

void TQClass_MeasurementDescription::DATATYPE_COMPLEX_GetList(TQClass_MeasurementDataTypes& ADataTypes) const {
    std::vector<TQClass_MeasurementDataType*> complex;
    COMPLEX_GetPointer(complex);
    for (const TQClass_MeasurementDataType* type : complex) ADataTypes.AddClassCopyToCollection(type);
}

bool TQClass_MeasurementDescription::DATATYPE_COMPLEX_HasActiveFormulas(const QString& ADataTypeDescriptor) const {
    const TQClass_MeasurementDataType* type = DATATYPE_COMPLEX_FindDataType(ADataTypeDescriptor);
    return type && type->CalcFormulas()->HasActiveFormulas();
}

bool TQClass_MeasurementDescription::DATATYPE_COMPLEX_HasReadOnlyConditions(const QString& ADataTypeDescriptor) const {
    const TQClass_MeasurementDataType* type = DATATYPE_COMPLEX_FindDataType(ADataTypeDescriptor);
    return type && type->GetPlausibilities()->HasReadOnlyConditions();
}

bool TQClass_MeasurementDescription::DATATYPE_COMPLEX_HasValidationConditions(const QString& ADataTypeDescriptor) const {
    const TQClass_MeasurementDataType* type = DATATYPE_COMPLEX_FindDataType(ADataTypeDescriptor);
    return type && type->GetPlausibilities()->HasValidationConditions();
}

void TQClass_MeasurementDescription::DATATYPE_COMPLEX_DeleteDataType(const QString& ARootDataTypeDescriptor) {
    TQClass_MeasurementDataType* root = DATATYPE_ROOT_FindDataType(ARootDataTypeDescriptor);
    if (!root) return;
    TStringList descriptors;
    root->INFO_COMPLEX_GetDescriptors(descriptors, true);
    DataTypes()->FreeCollectionItem(root);
    TQClass_MeasurementInvTypes& invTypes = *InvTypes();
    for (int i = 0; i < invTypes.Count(); ++i)
        for (const QString& descriptor : descriptors) {
            TQClass_StringList& list = *invTypes.InvType(i)->DataTypes();
            const int index = list.IndexOfString(descriptor, true);
            if (index >= 0) list.AtFree(index);
        }
}

void TQClass_MeasurementDescription::DATATYPE_COMPLEX_AddSubDataTypesToInvTypes(TQClass_MeasurementDataType& ADataType) {
    TStringList descriptors;
    ADataType.INFO_COMPLEX_GetDescriptors(descriptors, true);
    TQClass_MeasurementInvTypes& invTypes = *InvTypes();
    for (int i = 0; i < invTypes.Count(); ++i) {
        TQClass_MeasurementInvType& invType = *invTypes.InvType(i);
        if (!invType.HasDataType(ADataType.Descriptor())) continue;
        for (const QString& descriptor : descriptors)
            if (!invType.HasDataType(descriptor)) invType.DataTypes()->AddString(descriptor);
    }
}

void TQClass_MeasurementDescription::INVTYPES_RemoveUselessDataTypes() {
    TQClass_MeasurementInvTypes& invTypes = *InvTypes();
    for (int i = 0; i < invTypes.Count(); ++i) {
        TQClass_StringList& list = *invTypes.InvType(i)->DataTypes();
        for (int d = 0; d < list.Count();)
            if (DATATYPE_COMPLEX_FindDataType(list.GetString(d))) ++d;
            else list.AtFree(d);
    }
}

int TQClass_MeasurementDescription::DATATYPE_COMPLEX_Language(const QString& ADescriptor,
                                                              const TQ_Quarvo* AObjectTypeDefinitions) const {
    const auto* definitions = dynamic_cast<const TQClass_ObjectTypeDefinitions*>(AObjectTypeDefinitions);
    if (!definitions) definitions = QuarvoObjectTypeDefinitions;
    if (!definitions) return -1;
    const TQClass_MeasurementInvTypes& invTypes = *InvTypes();
    for (int i = 0; i < invTypes.Count(); ++i)
        if (invTypes.InvType(i)->HasDataType(ADescriptor))
            return definitions->FindInvTypeTranslationID(invTypes.InvType(i)->Descriptor());
    return -1;
}

TResourceLanguage TQClass_MeasurementDescription::DATATYPE_COMPLEX_ResourceLanguage(
    const QString& ADescriptor, const TQ_Quarvo* AObjectTypeDefinitions) const {
    if (!GlobalTranslationTypes) return TResourceLanguage::gstr_german;
    const int translation = DATATYPE_COMPLEX_Language(ADescriptor, AObjectTypeDefinitions);
    return GlobalTranslationTypes->GetTranslationTypeResourceLanguage(quint16(translation));
}

quint32 TQClass_MeasurementDescription::COMPLEX_PARAMID_GetLast() const {
    quint32 last = 0;
    const TQClass_MeasurementDataTypes* types = DataTypes();
    for (int i = 0; types && i < types->Count(); ++i)
        last = std::max(last, types->DataType(i)->MESPARAM_COMPLEX_PARAMID_GetHighest());
    return last;
}

void TQClass_MeasurementDescription::COMPLEX_PARAMID_RepairAll() {
    const TQClass_MeasurementDataTypes& types = *DataTypes();
    for (int i = 0; i < types.Count(); ++i) types.DataType(i)->MESPARAM_COMPLEX_PARAMID_ClearAll();
    for (int i = 0; i < types.Count(); ++i) types.DataType(i)->MESPARAM_COMPLEX_PARAMID_Actualize(COMPLEX_PARAMID_GetLast());
}

void TQClass_MeasurementDescription::DESCRIPTION_COMPLEX_ResetValueCount() {
    std::vector<TQClass_MeasurementDataType*> complex;
    COMPLEX_GetPointer(complex);
    for (TQClass_MeasurementDataType* type : complex) {
        const TQClass_MeasurementParameterGroups& groups = *type->MeasurementParameterGroups();
        for (int g = 0; g < groups.Count(); ++g)
            if (TQClass_FieldDefs* params = groups.Group(g)->ParamDefs()) params->MES_ResetValueCount();
    }
}

void TQClass_MeasurementDescription::DESCRIPTION_ROOT_ResetRecordCount() {
    const TQClass_MeasurementDataTypes& types = *DataTypes();
    for (int i = 0; i < types.Count(); ++i) types.DataType(i)->RecordCount = -1;
}

bool TQClass_MeasurementDescription::DATATYPE_ROOT_WithoutRecordCount() const {
    const TQClass_MeasurementDataTypes& types = *DataTypes();
    for (int i = 0; i < types.Count(); ++i)
        if (types.DataType(i)->RecordCount == -1) return true;
    return false;
}

void TQClass_MeasurementDescription::DATATYPE_COMPLEX_ConvertDynamicUnitToUCSSystem() {
    std::vector<TQClass_MeasurementDataType*> complex;
    COMPLEX_GetPointer(complex);
    for (TQClass_MeasurementDataType* type : complex) {
        const TQClass_MeasurementParameterGroups& groups = *type->MeasurementParameterGroups();
        for (int g = 0; g < groups.Count(); ++g)
            if (TQClass_FieldDefs* params = groups.Group(g)->ParamDefs()) params->ConvertDynamicUnitToUCSSystem();
        // the formulas that the converted units make obsolete
        type->CalcFormulas()->RemoveFPSFormulas();
    }
}

int TQClass_MeasurementDescription::DATATYPE_COMPLEX_DetectUnknownUnitSymbols(TStringList& AProtokoll) const {
    std::vector<TQClass_MeasurementDataType*> complex;
    COMPLEX_GetPointer(complex);
    int count = 0;
    for (const TQClass_MeasurementDataType* type : complex) {
        const TQClass_MeasurementParameterGroups& groups = *type->MeasurementParameterGroups();
        for (int g = 0; g < groups.Count(); ++g)
            if (const TQClass_FieldDefs* params = groups.Group(g)->ParamDefs())
                count += params->DetectUnknownUnitSymbols(AProtokoll);
    }
    return count;
}

TQDO_SQLClause TQClass_MeasurementDescription::SQL_GetClauselSMPIDList(const QList<int>& SMPIDList) {
    TQDO_SQLClause clause;
    for (int i = 0; i < SMPIDList.size(); ++i)
        clause = QDO_ClauseWithValue(clause, (i > 0 ? QStringLiteral(" OR ") : QString()) + QStringLiteral("SMPID = %1"),
                                     SMPIDList.at(i));
    return clause;
}

TQDO_SQLClause TQClass_MeasurementDescription::SQL_GetClauselINVIDList(const QStringList& INVIDList) {
    TQDO_SQLClause clause;
    for (int i = 0; i < INVIDList.size(); ++i)
        clause = QDO_ClauseWithValue(clause, (i > 0 ? QStringLiteral(" OR ") : QString()) + QStringLiteral("INVID = %1"),
                                     INVIDList.at(i));
    return clause;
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
