#include "analyses/TQClass_Ostrel_Analyse_Models.h"

#include "analyses/OstrelClassSupport.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "analyses/TQClass_Ostrel_FoundationClasses.h"
#include "base/QuarvoTexts.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "editors/measurement/TQClass_InputPropertyRef.h"
#include "platform/StringList.h"

#include <QStringList>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_Ostrel_Analyse_FD_Type)
QUARVO_CLASS_IMPL(TQClass_Ostrel_Analyse_FD)
QUARVO_CLASS_IMPL(TQClass_Ostrel_Analyse_Norm)
QUARVO_CLASS_IMPL(TQClass_Ostrel_Analyse_Norms)
QUARVO_CLASS_IMPL(TQClass_Ostrel_Analyse_Model)
QUARVO_CLASS_IMPL(TQClass_Ostrel_Analyse_Models)
QUARVO_CLASS_IMPL(TQClass_Ostrel_ParameterTranslation)

// ---- foundation type of a norm

void TQClass_Ostrel_Analyse_FD_Type::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitQuarvoClass(TQClass_InputPropertyRefs::Class(), 2, 1);
    InitQuarvoClass(TQClass_InputPropertyRefs::Class(), 3, 2);
}

QString TQClass_Ostrel_Analyse_FD_Type::GetUserClassName() const {
    const TQClass_Ostrel_FoundationType* Type = GetFoundationType();
    return Type ? Type->Name() : GetText(3469);
}

TQClass_InputPropertyRefs* TQClass_Ostrel_Analyse_FD_Type::FoundationPropertyRefs() const {
    return GetObjectAs<TQClass_InputPropertyRefs>(2);
}

TQClass_InputPropertyRefs* TQClass_Ostrel_Analyse_FD_Type::FoundationSectionPropertyRefs() const {
    return GetObjectAs<TQClass_InputPropertyRefs>(3);
}

TQClass_Ostrel_FoundationType* TQClass_Ostrel_Analyse_FD_Type::GetFoundationType() const {
    const auto* Config = dynamic_cast<const TQClass_Ostrel_Config*>(EnclosingOstrelConfig(this));
    const TQClass_Ostrel_FoundationClasses* Classes = Config ? Config->Ostrel_FoundationClasses() : nullptr;
    return Classes ? Classes->FoundFoundationType(FoundationTypeGUID()) : nullptr;
}

void TQClass_Ostrel_Analyse_FD::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_Ostrel_Analyse_FD_Type::Class());
}

QString TQClass_Ostrel_Analyse_FD::GetUserClassName() const {
    return GetText(4975);
}

void TQClass_Ostrel_Analyse_FD::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CatalogueCollectionOptions(CollectionOptions, TQClass_Ostrel_Analyse_FD_Type::Class(), 1);
}

TQClass_Ostrel_Analyse_FD_Type* TQClass_Ostrel_Analyse_FD::FDType(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_Ostrel_Analyse_FD_Type*>(At(AIndex)) : nullptr;
}

// ---- norm

void TQClass_Ostrel_Analyse_Norm::InitProperties() {
    inherited::InitProperties();
    InitGUIDProperty(*this, 1);
    InitProperty<TQ_PropertyString>(2);
    // a norm stored before the kernel name existed takes its name
    if (InitProperty<TQ_PropertyString>(4)) SetXMLName(Name());
    InitQuarvoClass(TQClass_Ostrel_Analyse_GM::Class(), 5, 2);
    InitQuarvoClass(TQClass_Ostrel_Analyse_FD::Class(), 6, 3);
    InitBooleanProperty(*this, 7, false);
    InitQuarvoClass(TQClass_InputPropertyRefs::Class(), 8, 1);
    InitBooleanProperty(*this, 9, false);
    InitBooleanProperty(*this, 10, true);
    InitBooleanProperty(*this, 11, false);
    InitBooleanProperty(*this, 12, false);
}

QString TQClass_Ostrel_Analyse_Norm::GetUserClassName() const {
    return Name().isEmpty() ? GetText(3898) : Name();
}

void TQClass_Ostrel_Analyse_Norm::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboardOperations(ClipboardInfo);
}

void TQClass_Ostrel_Analyse_Norm::AfterAddCollectionItem() {
    inherited::AfterAddCollectionItem();
    SetGUID(NewGUIDText());
}

TQClass_Ostrel_Analyse_GM* TQClass_Ostrel_Analyse_Norm::GroundModel() const {
    return GetObjectAs<TQClass_Ostrel_Analyse_GM>(5);
}

TQClass_Ostrel_Analyse_FD* TQClass_Ostrel_Analyse_Norm::Foundations() const {
    return GetObjectAs<TQClass_Ostrel_Analyse_FD>(6);
}

TQClass_InputPropertyRefs* TQClass_Ostrel_Analyse_Norm::AnalysisParameters() const {
    return GetObjectAs<TQClass_InputPropertyRefs>(8);
}

bool TQClass_Ostrel_Analyse_Norm::HasFoundationType(const QString& AFoundationTypeGUID) const {
    const TQClass_Ostrel_Analyse_FD* List = Foundations();
    if (!List) return false;
    for (int i = 0; i < List->Count(); ++i)
        if (const TQClass_Ostrel_Analyse_FD_Type* Type = List->FDType(i);
            Type && Type->FoundationTypeGUID() == AFoundationTypeGUID)
            return true;
    return false;
}

// ---- norms

void TQClass_Ostrel_Analyse_Norms::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_Ostrel_Analyse_Norm::Class());
}

QString TQClass_Ostrel_Analyse_Norms::GetUserClassName() const {
    return GetText(4983);
}

void TQClass_Ostrel_Analyse_Norms::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboardOperations(ClipboardInfo);
}

void TQClass_Ostrel_Analyse_Norms::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CatalogueCollectionOptions(CollectionOptions, TQClass_Ostrel_Analyse_Norm::Class(), 1);
}

TQClass_Ostrel_Analyse_Norm* TQClass_Ostrel_Analyse_Norms::Norm(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_Ostrel_Analyse_Norm*>(At(AIndex)) : nullptr;
}

TQClass_Ostrel_Analyse_Norm* TQClass_Ostrel_Analyse_Norms::FindNorm(const QString& AGUID) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_Ostrel_Analyse_Norm* N = Norm(i); N && N->GUID() == AGUID) return N;
    return nullptr;
}

void TQClass_Ostrel_Analyse_Norms::AddBehaviours(TStringList& AList) const {
    for (int i = 0; i < Count(); ++i) {
        const TQClass_Ostrel_Analyse_Norm* N = Norm(i);
        const TQClass_Ostrel_Analyse_GM* Model = N ? N->GroundModel() : nullptr;
        const TQ_Quarvo* Behaviours = Model ? Model->GroundBehaviours() : nullptr;
        if (!Behaviours) continue;
        for (int b = 0; b < Behaviours->Count(); ++b)
            if (auto* Behaviour = dynamic_cast<TQ_Quarvo*>(Behaviours->At(b)))
                AList.AddObject(Behaviour->GetUserClassName(), Behaviour);
    }
}

QString TQClass_Ostrel_Analyse_Norms::GetDefaultNorms() const {
    QStringList GUIDs;
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_Ostrel_Analyse_Norm* N = Norm(i); N && N->IsActive() && N->UseAsDefault()) GUIDs << N->GUID();
    return GUIDs.join(u',');
}

// ---- model

void TQClass_Ostrel_Analyse_Model::InitProperties() {
    inherited::InitProperties();
    InitGUIDProperty(*this, 1);
    InitQuarvoClass(TQClass_Ostrel_Analyse_Norms::Class(), 3, 1);
    InitProperty<TQ_PropertyString>(4);
    InitProperty<TQ_PropertyString>(5);
}

QString TQClass_Ostrel_Analyse_Model::GetUserClassName() const {
    return ModelName().isEmpty() ? GetText(3771) : ModelName();
}

void TQClass_Ostrel_Analyse_Model::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboardOperations(ClipboardInfo);
}

void TQClass_Ostrel_Analyse_Model::AfterAddCollectionItem() {
    inherited::AfterAddCollectionItem();
    SetGUID(NewGUIDText());
}

TQClass_Ostrel_Analyse_Norms* TQClass_Ostrel_Analyse_Model::Ostrel_Norms() const {
    return GetObjectAs<TQClass_Ostrel_Analyse_Norms>(3);
}

QString TQClass_Ostrel_Analyse_Model::GetDefaultNorms() const {
    return Ostrel_Norms() ? Ostrel_Norms()->GetDefaultNorms() : QString();
}

// ---- models

void TQClass_Ostrel_Analyse_Models::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_Ostrel_Analyse_Model::Class());
}

QString TQClass_Ostrel_Analyse_Models::GetUserClassName() const {
    return GetText(4349);
}

void TQClass_Ostrel_Analyse_Models::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboardOperations(ClipboardInfo);
}

void TQClass_Ostrel_Analyse_Models::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CatalogueCollectionOptions(CollectionOptions, TQClass_Ostrel_Analyse_Model::Class(), 1);
}

TQClass_Ostrel_Analyse_Model* TQClass_Ostrel_Analyse_Models::Model(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_Ostrel_Analyse_Model*>(At(AIndex)) : nullptr;
}

TQClass_Ostrel_Analyse_Model* TQClass_Ostrel_Analyse_Models::FindModel(const QString& AGUID) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_Ostrel_Analyse_Model* M = Model(i); M && M->GUID() == AGUID) return M;
    return nullptr;
}

TQClass_Ostrel_Analyse_Model* TQClass_Ostrel_Analyse_Models::ModelByXMLTagName(const QString& AXMLTagName) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_Ostrel_Analyse_Model* M = Model(i);
            M && M->ModelXMLTagName().compare(AXMLTagName, Qt::CaseInsensitive) == 0)
            return M;
    return nullptr;
}

void TQClass_Ostrel_Analyse_Models::AddBehaviours(TStringList& AList) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_Ostrel_Analyse_Model* M = Model(i); M && M->Ostrel_Norms())
            M->Ostrel_Norms()->AddBehaviours(AList);
}

bool TQClass_Ostrel_Analyse_Models::HasFoundationType(const QString& AFoundationTypeGUID) const {
    for (int i = 0; i < Count(); ++i) {
        const TQClass_Ostrel_Analyse_Model* M = Model(i);
        const TQClass_Ostrel_Analyse_Norms* Norms = M ? M->Ostrel_Norms() : nullptr;
        if (!Norms) continue;
        for (int n = 0; n < Norms->Count(); ++n)
            if (const TQClass_Ostrel_Analyse_Norm* N = Norms->Norm(n); N && N->HasFoundationType(AFoundationTypeGUID))
                return true;
    }
    return false;
}

QString TQClass_Ostrel_Analyse_Models::GetFirstFoundationClassGUID() const {
    const auto* Config = dynamic_cast<const TQClass_Ostrel_Config*>(EnclosingOstrelConfig(this));
    const TQClass_Ostrel_FoundationClasses* Classes = Config ? Config->Ostrel_FoundationClasses() : nullptr;
    if (!Classes) return QString();
    for (int i = 0; i < Count(); ++i) {
        const TQClass_Ostrel_Analyse_Model* M = Model(i);
        const TQClass_Ostrel_Analyse_Norms* Norms = M ? M->Ostrel_Norms() : nullptr;
        if (!Norms) continue;
        for (int n = 0; n < Norms->Count(); ++n) {
            const TQClass_Ostrel_Analyse_Norm* N = Norms->Norm(n);
            const TQClass_Ostrel_Analyse_FD* Types = N ? N->Foundations() : nullptr;
            if (!Types) continue;
            for (int t = 0; t < Types->Count(); ++t) {
                const TQClass_Ostrel_Analyse_FD_Type* Type = Types->FDType(t);
                const QString ClassGUID =
                    Type ? Classes->FoundFoundationClassGUID(Type->FoundationTypeGUID()) : QString();
                if (!ClassGUID.isEmpty()) return ClassGUID;
            }
        }
    }
    return QString();
}

bool TQClass_Ostrel_Analyse_Models::IsValidModelNorm(const QString& AModelGUID, const QString& ANormGUID) const {
    const TQClass_Ostrel_Analyse_Model* M = FindModel(AModelGUID);
    return M && M->Ostrel_Norms() && M->Ostrel_Norms()->FindNorm(ANormGUID);
}

bool TQClass_Ostrel_Analyse_Models::IsValidForNormAndFoundation(const QString& AModelGUID, const QString& ANormGUID,
                                                                const QString& AFoundationTypeGUID,
                                                                QString& RNormName) const {
    RNormName = ANormGUID;
    const TQClass_Ostrel_Analyse_Model* M = FindModel(AModelGUID);
    const TQClass_Ostrel_Analyse_Norm* N = M && M->Ostrel_Norms() ? M->Ostrel_Norms()->FindNorm(ANormGUID) : nullptr;
    if (!N) return false;
    RNormName = N->Name();
    return N->HasFoundationType(AFoundationTypeGUID);
}

// ---- parameter translation

void TQClass_Ostrel_ParameterTranslation::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
}

QString TQClass_Ostrel_ParameterTranslation::GetUserClassName() const {
    return XMLName().isEmpty() ? GetText(1042) : XMLName();
}

} // namespace quarvo
