// The files of the measurement description: INVDEF.SYS in the current or the older generation, the older companions
// DTOPTION.QDO and COMPLIST.SYS, and the built-in grain-size data type that every loaded description holds and no
// saved file does.
#include "definitions/TQClass_MeasurementDescription.h"

#include "base/EQuarvoError.h"
#include "core/TQClass_StringList.h"
#include "core/legacy/LegacyMeasurement.h"
#include "core/legacy/QL3_SClasses.h"
#include "definitions/QuarvoLegacyConversion.h"
#include "definitions/TQClass_CompListCollection.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "platform/Paths.h"
#include "platform/ScopedValue.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Plausibilities.h"

#include <QFileInfo>

namespace quarvo {

namespace {

const QString DescriptionFile = QStringLiteral("INVDEF.SYS");
const QString OptionsFile = QStringLiteral("DTOPTION.QDO");
const QString CompListFile = QStringLiteral("COMPLIST.SYS");
const QString GrainSizeDescriptor = QStringLiteral("G78");
constexpr quint32 GrainSizeOptions = 12384;
constexpr quint32 GrainSizeGroupOptions = 3;
constexpr quint32 GrainSizeFieldOptions = 768;
constexpr quint16 GrainSizeName = 5434;

void AddGrainSizeParameter(TQClass_FieldDefs& AParams, const QString& AName, const QString& AType, quint8 ALen,
                           quint16 ACnt) {
    auto* def = AParams.AddClassToCollection<TQClass_FieldDef>();
    def->SetField_Name(AName);
    def->SetField_Type(AType);
    def->SetField_Len(ALen);
    def->SetField_Cnt(ACnt);
    def->SetField_Opt(GrainSizeFieldOptions);
    def->SetField_Grp(GrainSizeDescriptor);
    def->SetField_Long(AName);
}

QString FileIn(const QString& AFolder, const QString& AName) {
    return ResolveFileCase(AFolder + AName);
}

} // namespace

void TQClass_MeasurementDescription::DESCRIPTION_AddSystemDataTypes() {
    auto* dataType = DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
    dataType->SetDescriptor(GrainSizeDescriptor);
    dataType->DisplayName_LocalizeStrings()->SetupFromResource(GrainSizeName);
    dataType->SetOptions(GrainSizeOptions);
    auto* group = dataType->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
    group->SetDescriptor(GrainSizeDescriptor);
    group->DisplayName_LocalizeStrings()->SetupFromResource(GrainSizeName);
    group->SetMeasurementGroupOptions(GrainSizeGroupOptions);
    AddGrainSizeParameter(*group->ParamDefs(), QStringLiteral("GRZRESULT"), QStringLiteral("M"), 0, 1);
    AddGrainSizeParameter(*group->ParamDefs(), QStringLiteral("GRZSOIL"), QStringLiteral("C"), 60, 2);
    const TQClass_MeasurementInvTypes& invTypes = *InvTypes();
    for (int i = 0; i < invTypes.Count(); ++i)
        if (invTypes.InvType(i)->GetRegTyp() == TMesPointRegType::mprt_PrbReg)
            invTypes.InvType(i)->DataTypes()->AddString(GrainSizeDescriptor);
}

void TQClass_MeasurementDescription::DESCRIPTION_DeleteSystemDataTypes() {
    DATATYPE_COMPLEX_DeleteDataType(GrainSizeDescriptor);
}

void TQClass_MeasurementDescription::LoadQuarvoClassFromStream(TQuarvoStream& S) {
    quint16 oldStreamClassID = 0;
    const quint16 version = S.CheckStream(GetStmIdf(oldStreamClassID));
    if ((version & 0xFF) > 1) inherited::LoadQuarvoClassFromStream(S);
    else LoadLegacyDescription(S);
    DESCRIPTION_AddSystemDataTypes();
}

void TQClass_MeasurementDescription::DESCRIPTION_LoadFromFolder(const QString& AFolder, const QString& AUseFileName) {
    // The code-page list of the older readers lives for this load only.
    TCodePageDataTypesScope codePages;
    LoadQuarvoClassFromFile(FileIn(AFolder, AUseFileName.isEmpty() ? DescriptionFile : AUseFileName), true);
    // Only an older-generation read lowers the loaded major version below 2.
    if (StreamIdentifier(TStreamIdentifier::stmid_INVDEF).Idf.STM_LVHi < 2) LoadLegacyCompanions(AFolder);
}

void TQClass_MeasurementDescription::DESCRIPTION_SaveToFolder(const QString& AFolder) {
    DESCRIPTION_DeleteSystemDataTypes();
    try {
        SaveQuarvoClassToFile(AFolder + DescriptionFile);
    } catch (...) {
        DESCRIPTION_AddSystemDataTypes();
        throw;
    }
    DESCRIPTION_AddSystemDataTypes();
}

// ---------------------------------------------------------------------------------------------------------------
// The older generation

void TQClass_MeasurementDescription::LoadLegacyDescription(TQuarvoStream& S) {
    // the older root reads the stream header again as its start
    S.SetPosition(0);
    std::unique_ptr<TIVO_INV> legacy;
    {
        ScopedValue mode(StreamStringMode, quint8(0));
        TSReader reader(S);
        legacy = GetAs<TIVO_INV>(reader);
    }
    if (!legacy) throw EQuarvoError::CreateRes(1631, TQuarvoErrorCategorie::EC_IOError);

    InvTypes()->FreeAll();
    DataTypes()->FreeAll();
    for (const TIVO_INVTYP* old : LegacyItemsOf<TIVO_INVTYP>(legacy->INV_InvTypes.get())) {
        auto* invType = InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
        invType->SetDescriptor(old->IV_Desc);
        invType->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_automatic, old->IV_Name);
        invType->SetOptions(quint32(old->IV_Options));
        if (old->DatTypes)
            for (const QString& descriptor : *old->DatTypes) invType->DataTypes()->AddString(descriptor);
    }
    for (const TIVO_DATTYP* old : LegacyItemsOf<TIVO_DATTYP>(legacy->INV_DatTypes.get())) {
        auto* dataType = DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
        dataType->SetDescriptor(old->IV_Desc);
        dataType->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_automatic, old->IV_Name);
        dataType->SetOptions(quint32(old->IV_Options));
        for (const TIVO_STFGRP* oldGroup : LegacyItemsOf<TIVO_STFGRP>(old->STF_GRPS.get())) {
            auto* group = dataType->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
            group->SetDescriptor(oldGroup->IV_Desc);
            group->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_automatic, oldGroup->IV_Name);
            group->SetMeasurementGroupOptions(quint32(oldGroup->IV_Options));
            for (const TIVO_ExtField* oldParam : LegacyItemsOf<TIVO_ExtField>(oldGroup->STF_Fields.get())) {
                auto* def = group->ParamDefs()->AddClassToCollection<TQClass_FieldDef>();
                if (const TLTO_TblFldEntry* field = oldParam->FieldObj.get()) AssignLegacyFieldDef(*def, *field);
                def->SetParam_ID(quint32(oldParam->Param_ID));
                if (oldParam->Properties) def->SetField_Prp(oldParam->Properties->Text());
            }
        }
        if (const TBAO_ShortCut* shortCut = old->ShortCut.get()) {
            TQClass_ShortCut& target = *dataType->ShortCut();
            target.SetShift(shortCut->Shift);
            target.SetCtrl(shortCut->Ctrl);
            target.SetAlt(shortCut->Alt);
            target.SetLetter(shortCut->Letter);
        }
    }
}

void TQClass_MeasurementDescription::LoadLegacyCompanions(const QString& AFolder) {
    ScopedValue mode(StreamStringMode, quint8(0));
    const QString options = FileIn(AFolder, OptionsFile);
    if (QFileInfo(options).isFile()) {
        quint16 unused = 0;
        const std::unique_ptr<TSObject> root =
            LoadStreamObjectFromFile(StreamIdentifierRecord(TStreamIdentifier::stmid_DTOPTIONS, unused), options, 1630);
        const auto* legacy = dynamic_cast<const TDTO_DTOptions*>(root.get());
        if (!legacy) throw EQuarvoError::CreateRes(1630, TQuarvoErrorCategorie::EC_IOError);
        const std::vector<const TDTO_SetOfOptions*> sets = LegacyItemsOf<TDTO_SetOfOptions>(legacy->SetsOfOptions.get());
        for (const TDTO_DatType* oldType : sets.empty() ? std::vector<const TDTO_DatType*>()
                                                        : LegacyItemsOf<TDTO_DatType>(sets.front()->SO_DTOptions.get())) {
            TQClass_MeasurementDataType* dataType = DATATYPE_ROOT_FindDataType(oldType->IV_Desc);
            if (!dataType) continue;
            for (const TDTO_CalcFormula* old : LegacyItemsOf<TDTO_CalcFormula>(oldType->Formeln.get())) {
                auto* formula = dataType->CalcFormulas()->AddClassToCollection<TQClass_CalcFormula>();
                formula->SetName(old->CF_Name);
                formula->SetFormula(old->CF_Formula);
                formula->SetOptions(old->CF_Options);
            }
            for (const TDTO_Plausibility* old : LegacyItemsOf<TDTO_Plausibility>(oldType->Plausibs.get())) {
                auto* check = dataType->GetPlausibilities()->AddClassToCollection<TQClass_Plausibility>();
                check->SetName(old->PL_Name);
                check->SetFormula(old->PL_Expression);
                check->SetMessageMacro(old->PL_Message);
                if (old->IsErrorType()) check->SetPlausiType(TPlausiType::pt_Error);
                if (old->IsMessageType()) check->SetPlausiType(TPlausiType::pt_Message);
            }
            for (const TDTO_FieldList* old : LegacyItemsOf<TDTO_FieldList>(oldType->Fields.get())) {
                auto* program = dataType->MesPrograms()->AddClassToCollection<TQClass_MesProgram>();
                program->SetName(old->FD_Name);
                program->FieldList()->FreeAll();
                if (old->FD_Fields)
                    for (const QString& field : *old->FD_Fields) program->FieldList()->AddString(field);
                program->SetOptions(quint32(old->FD_Options));
                program->SetStandard(old->FD_Standard);
            }
        }
    }
    const QString compLists = FileIn(AFolder, CompListFile);
    if (QFileInfo(compLists).isFile()) {
        auto collection = CreateRoot<TQClass_CompListCollection>();
        collection->LoadQuarvoClassFromFile(compLists, true);
        for (int i = 0; i < collection->Count(); ++i) {
            const TQClass_CompListDatTyp* entry = collection->Entry(i);
            TQClass_MeasurementDataType* dataType = entry ? DATATYPE_ROOT_FindDataType(entry->DatTyp()) : nullptr;
            if (!dataType) continue;
            dataType->CompareLists()->FreeAll();
            dataType->CompareLists()->AddCollectionClassItems(entry->GetGroups());
        }
    }
}

} // namespace quarvo
