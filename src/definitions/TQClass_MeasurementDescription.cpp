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
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_MeasurementInvType)
QUARVO_CLASS_IMPL(TQClass_MeasurementInvTypes)
QUARVO_CLASS_IMPL(TQClass_MeasurementDescription)
QUARVO_CLASS_IMPL(TQClass_MESEditInvType)
QUARVO_CLASS_IMPL(TQClass_MESEditInvTypes)
QUARVO_CLASS_IMPL(TQClass_DataEditNodeInfo)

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
    return !ADataTypeDesc.isEmpty() && types && types->IndexOfString(ADataTypeDesc, false) >= 0;
}

void TQClass_MeasurementInvType::AfterInitProperties() {
    inherited::AfterInitProperties();
    TQClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    const QString plain = DisplayNameCLDefault();
    if (names && !plain.isEmpty() && names->Count() == 0) names->SetString(TResourceLanguage::gstr_automatic, plain);
}

QString TQClass_MeasurementInvType::GetUserClassName() const {
    const QString name = DisplayNameCLDefault();
    return name.isEmpty() ? GetText(3982) : name;
}

int TQClass_MeasurementInvType::GetImageIndex() const {
    switch (GetRegTyp()) {
    case TMesPointRegType::mprt_LocReg: return 97;
    case TMesPointRegType::mprt_FilReg: return 41;
    case TMesPointRegType::mprt_PrbReg: return 77;
    default: return 420;
    }
}

int TQClass_MeasurementInvType::GetLanguageID() const {
    const auto* description =
        dynamic_cast<const TQClass_MeasurementDescription*>(GetParentClass(TQClass_MeasurementDescription::Class()));
    return description ? description->GetChildClassLanguageID(const_cast<TQClass_MeasurementInvType*>(this)) : -1;
}

QString TQClass_MeasurementInvType::DisplayNameIPLocalized() const {
    const TQClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    const QString name = names ? names->BuildIPString(TResourceLanguage::gstr_automatic, QString()) : QString();
    return name.isEmpty() ? DisplayNameCLDefault() : name;
}

void TQClass_MeasurementInvType::RemoveUselessDataTypes() {
    const auto* description =
        dynamic_cast<const TQClass_MeasurementDescription*>(GetParentClass(TQClass_MeasurementDescription::Class()));
    if (!description) return;
    TQClass_StringList& list = *DataTypes();
    for (int d = 0; d < list.Count();)
        if (description->DATATYPE_COMPLEX_FindDataType(list.GetString(d))) ++d;
        else list.AtFree(d);
}

void TQClass_MeasurementInvType::ChangesToTableStructure(const QString& AOldInvDesc) {
    if (auto* description =
            dynamic_cast<TQClass_MeasurementDescription*>(GetParentClass(TQClass_MeasurementDescription::Class())))
        description->INVTYPES_ChangesToTableStructures(AOldInvDesc, Descriptor());
}

void TQClass_MeasurementInvType::FixENISO(const QString& AOldDTDesc, const QString& ANewDTDesc) {
    TQClass_StringList& list = *DataTypes();
    const QString descriptor = Descriptor();
    if (descriptor == QLatin1String("Q1S") || descriptor == QLatin1String("Q1L") || descriptor == QLatin1String("Q1F")) {
        list.DeleteString(ANewDTDesc, false);
        return;
    }
    list.DeleteString(AOldDTDesc, false);
    if (!list.HasString(ANewDTDesc, false)) list.AddString(ANewDTDesc);
}

void TQClass_MeasurementInvTypes::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_MeasurementInvType::Class());
}

QString TQClass_MeasurementInvTypes::GetUserClassName() const {
    return GetText(8730);
}

void TQClass_MeasurementInvTypes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_MeasurementInvType::Class();
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_SearchPanel};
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

QString TQClass_MeasurementInvTypes::GetInvTypeName(const QString& InvTypeDescriptor) const {
    const TQClass_MeasurementInvType* type = FindInvType(InvTypeDescriptor);
    return type ? type->DisplayNameCLDefault() : QString();
}

bool TQClass_MeasurementInvTypes::InvTypeHasDataType(const QString& InvTypeDescriptor,
                                                     const QString& DataTypeDescriptor) const {
    const TQClass_MeasurementInvType* type = FindInvType(InvTypeDescriptor);
    return type && type->HasDataType(DataTypeDescriptor);
}

bool TQClass_MeasurementInvTypes::HasDataType(const QString& DataTypeDescriptor) const {
    for (int i = 0; i < Count(); ++i)
        if (InvType(i)->HasDataType(DataTypeDescriptor)) return true;
    return false;
}

TMesPointRegType TQClass_MeasurementInvTypes::GetRegType(const QString& InvTypeDescriptor) const {
    const TQClass_MeasurementInvType* type = FindInvType(InvTypeDescriptor);
    return type ? type->GetRegTyp() : TMesPointRegType::mprt_Unknown;
}

int TQClass_MeasurementInvTypes::GetRegTabType(const QString& InvTypeDescriptor, bool AIsWellVersion) const {
    switch (GetRegType(InvTypeDescriptor)) {
    case TMesPointRegType::mprt_LocReg: return 1;
    case TMesPointRegType::mprt_FilReg: return AIsWellVersion ? 31 : 8;
    case TMesPointRegType::mprt_PrbReg: return 9;
    default: return 0;
    }
}

void TQClass_MeasurementInvTypes::INVTYPES_GetDescListForDatTyp(const QString& ADatTyp,
                                                                TStringList& AInvTypList) const {
    for (int i = 0; i < Count(); ++i)
        if (InvType(i)->HasDataType(ADatTyp)) AInvTypList.Add(InvType(i)->Descriptor());
}

void TQClass_MeasurementInvTypes::INVTYPES_GetDatTypesForInvTypes(const TStringList& AInvTypList,
                                                                  TStringList& ADatTypList) const {
    for (int i = 0; i < AInvTypList.Count(); ++i) {
        const TQClass_MeasurementInvType* type = FindInvType(AInvTypList.Strings(i));
        if (!type) continue;
        const TQClass_StringList& dataTypes = *type->DataTypes();
        for (int d = 0; d < dataTypes.Count(); ++d)
            if (ADatTypList.IndexOf(dataTypes.GetString(d)) < 0) ADatTypList.Add(dataTypes.GetString(d));
    }
}

void TQClass_MeasurementInvTypes::API_GetDataTypesForInvType(const QString& AInvTyp, TStringList& ADatTypList,
                                                             TMesPointRegType ARegTyp) const {
    ADatTypList.Clear();
    const TQClass_MeasurementInvType* type = FindInvType(AInvTyp);
    if (!type || (ARegTyp != TMesPointRegType::mprt_Unknown && ARegTyp != type->GetRegTyp())) return;
    const TQClass_StringList& dataTypes = *type->DataTypes();
    for (int d = 0; d < dataTypes.Count(); ++d) ADatTypList.Add(dataTypes.GetString(d));
}

void TQClass_MeasurementInvTypes::CheckComplexDataTypes(const QString& DataTypeDescriptor,
                                                        const TStringList& ComplexDescriptors) {
    for (int i = 0; i < Count(); ++i) {
        TQClass_MeasurementInvType& type = *InvType(i);
        if (!type.HasDataType(DataTypeDescriptor)) continue;
        for (int c = 0; c < ComplexDescriptors.Count(); ++c)
            if (!type.HasDataType(ComplexDescriptors.Strings(c))) type.DataTypes()->AddString(ComplexDescriptors.Strings(c));
    }
}

void TQClass_MeasurementInvTypes::UpdateInvTypes(const QString& DataTypeDescriptor,
                                                 const TQClass_MeasurementInvTypes& SourceInvTypes) {
    for (int i = 0; i < SourceInvTypes.Count(); ++i) {
        const TQClass_MeasurementInvType& source = *SourceInvTypes.InvType(i);
        if (!source.HasDataType(DataTypeDescriptor)) continue;
        TQClass_MeasurementInvType* own = nullptr;
        for (int o = 0; o < Count() && !own; ++o)
            if (SameText(InvType(o)->Descriptor(), source.Descriptor())) own = InvType(o);
        if (!own) own = static_cast<TQClass_MeasurementInvType*>(AddClassCopyToCollection(&source));
        if (!own->HasDataType(DataTypeDescriptor)) own->DataTypes()->AddString(DataTypeDescriptor);
        own->RemoveUselessDataTypes();
    }
}

void TQClass_MeasurementInvTypes::DataTypeDeleted(const TStringList& ComplexDescriptors) {
    for (int i = 0; i < Count(); ++i)
        for (int c = 0; c < ComplexDescriptors.Count(); ++c)
            InvType(i)->DataTypes()->DeleteString(ComplexDescriptors.Strings(c), true);
}

bool TQClass_MeasurementInvTypes::AddPossibleInvTypes(const TStringList& InvTypes) {
    if (!QuarvoMeasurementDescription) return false;
    bool kept = false;
    for (int i = 0; i < InvTypes.Count(); ++i) {
        const TQClass_MeasurementInvType* system = QuarvoMeasurementDescription->InvTypes()->FindInvType(InvTypes.Strings(i));
        if (!system || FindInvType(InvTypes.Strings(i))) continue;
        auto* copy = static_cast<TQClass_MeasurementInvType*>(AddClassCopyToCollection(system));
        copy->RemoveUselessDataTypes();
        kept = kept || copy->DataTypes()->Count() > 0;
    }
    return kept;
}

void TQClass_MeasurementInvTypes::RemoveUselessInvTypes() {
    for (int i = 0; i < Count();)
        if (InvType(i)->DataTypes()->Count() == 0) AtFree(i);
        else ++i;
}

void TQClass_MeasurementInvTypes::RemoveUselessDataTypes() {
    for (int i = 0; i < Count(); ++i) InvType(i)->RemoveUselessDataTypes();
}

void TQClass_MeasurementInvTypes::CheckRelations() {
    RemoveUselessDataTypes();
    RemoveUselessInvTypes();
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
    return InvTypes()->GetInvTypeName(InvTypeDescriptor);
}

TMesPointRegType TQClass_MeasurementDescription::GetRegType(const QString& InvTypeDescriptor) const {
    return InvTypes()->GetRegType(InvTypeDescriptor);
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

TQClass_MeasurementDataType* TQClass_MeasurementDescription::DATATYPE_COMPLEX_AddDataType(
    const TQClass_MeasurementDataType& ASource, const TStringList& AValidInvTypes,
    const TStringList* ASelectedFields) {
    if (DATATYPE_ROOT_FindDataType(ASource.Descriptor()))
        throw EQuarvoError::CreateStr(QStringLiteral("IERR:QDBDATATYPEEXISTS ") + ASource.Descriptor());
    auto* added = static_cast<TQClass_MeasurementDataType*>(DataTypes()->AddClassCopyToCollection(&ASource));
    std::vector<TQClass_MeasurementDataType*> complex;
    added->COMPLEX_GetPointer(complex);
    if (ASelectedFields) {
        for (TQClass_MeasurementDataType* type : complex) {
            const TQClass_MeasurementParameterGroups& groups = *type->MeasurementParameterGroups();
            for (int g = 0; g < groups.Count(); ++g) {
                const TQClass_FieldDefs& params = *groups.Group(g)->ParamDefs();
                for (int p = 0; p < params.Count(); ++p)
                    params.FieldDef(p)->StateIndex = ASelectedFields->IndexOf(params.FieldDef(p)->Field_Name()) >= 0 ? 0 : -1;
            }
        }
        added->MESPARAM_COMPLEX_RemoveUnselected();
    }

    const auto* source = dynamic_cast<const TQClass_MeasurementDescription*>(ASource.GetParentClass(Class()));
    TQClass_MeasurementInvTypes& invTypes = *InvTypes();
    for (int i = 0; i < AValidInvTypes.Count(); ++i) {
        TQClass_MeasurementInvType* own = invTypes.FindInvType(AValidInvTypes.Strings(i));
        const TQClass_MeasurementInvType* sourceInvType =
            source ? source->InvTypes()->FindInvType(AValidInvTypes.Strings(i)) : nullptr;
        if (!own && sourceInvType) {
            own = static_cast<TQClass_MeasurementInvType*>(invTypes.AddClassCopyToCollection(sourceInvType));
            own->DataTypes()->FreeAll();
        }
        if (!own) continue;
        for (const TQClass_MeasurementDataType* type : complex)
            if (!own->HasDataType(type->Descriptor())) own->DataTypes()->AddString(type->Descriptor());
    }
    return added;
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
    InvTypes()->RemoveUselessDataTypes();
}

void TQClass_MeasurementDescription::INVTYPES_ChangesToTableStructures(const QString& AOldInvDesc,
                                                                     const QString& ANewInvDesc) {
    if (!QuarvoObjectTypeDefinitions) return;
    if (TQClass_TableStructure* structure = QuarvoObjectTypeDefinitions->FindInvTypeStructure(AOldInvDesc))
        structure->GetDescription()->SetTab_InvestigationType(ANewInvDesc);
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
    // every root data type lists its complex, each data type's lines under its own header entry
    const int start = AProtokoll.Count();
    const TQClass_MeasurementDataTypes& types = *DataTypes();
    for (int i = 0; i < types.Count(); ++i) types.DataType(i)->COMPLEX_DetectUnknownUnitSymbols(AProtokoll);
    return AProtokoll.Count() - start;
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

void TQClass_MESEditInvTypes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_MESEditInvType::Class();
}

void TQClass_DataEditNodeInfo::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_MESEditInvTypes::Class(), 1);
    if (InitProperty<TQ_PropertyByte>(2)) SetPVBoolean(2, false);
    if (InitProperty<TQ_PropertyString>(3)) SetPVString(3, QString());
}

TQClass_MESEditInvTypes* TQClass_DataEditNodeInfo::NodeInvTypes() const {
    return GetObjectAs<TQClass_MESEditInvTypes>(1);
}

TQClass_MESEditInvType* TQClass_MESEditInvTypes::Entry(int AIndex) const {
    return dynamic_cast<TQClass_MESEditInvType*>(CollectionItemClass(AIndex));
}

} // namespace quarvo
