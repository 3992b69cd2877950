#include "analyses/TQClass_Ostrel_AnalyseRefs.h"

#include "analyses/TQClass_Ostrel_Analyses.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "runtime/ui/QuarvoMsgDlg.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_Ostrel_AnalyseRef)
QUARVO_CLASS_IMPL(TQClass_Ostrel_AnalyseRefs)
QUARVO_CLASS_IMPL(TQClass_Ostrel_Workflow)
QUARVO_CLASS_IMPL(TQClass_Ostrel_InputObject)
QUARVO_CLASS_IMPL(TQClass_Ostrel_InputObjects)
QUARVO_CLASS_IMPL(TQClass_Ostrel_DrivingSystem)
QUARVO_CLASS_IMPL(TQClass_Ostrel_DrivingSystems)

namespace {

TQClass_Ostrel_Analyses* EnclosingAnalyses(const TQ_Quarvo& AObject) {
    return dynamic_cast<TQClass_Ostrel_Analyses*>(AObject.GetParentClass(quint16(801)));
}

TQClass_Ostrel_Analyse* ResolveAnalyse(const TQ_Quarvo& AReference, const QString& AGUID) {
    const TQClass_Ostrel_Analyses* Analyses = EnclosingAnalyses(AReference);
    return Analyses ? Analyses->FindAnalysis(AGUID) : nullptr;
}

// The add and delete buttons of a list of references.
void ReferenceCollectionOptions(TCollectionOptions& AOptions, TQ_QuarvoClass AItemClass) {
    AOptions.CollectionClass = AItemClass;
    AOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_addnewclassinstance,
                                      TCollectionFrameOption::tcfb_SpecialButtonSet};
    AOptions.CollectionFrameButton = {TCollectionFrameButton::tcfbtn_Add, TCollectionFrameButton::tcfbtn_Delete};
    AOptions.MinItemCount = 0;
}

} // namespace

// ---- reference

void TQClass_Ostrel_AnalyseRef::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    if (InitProperty<TQ_PropertyByte>(2)) SetModuleExecutionType(TModuleExecutionType::met_Sequential);
}

void TQClass_Ostrel_AnalyseRef::InitRuntime() {
    inherited::InitRuntime();
    FTempDisplayName.clear();
}

TQClass_Ostrel_Analyse* TQClass_Ostrel_AnalyseRef::ReferencedAnalyse() const {
    return ResolveAnalyse(*this, GUID());
}

QString TQClass_Ostrel_AnalyseRef::GetUserClassName() const {
    if (const TQClass_Ostrel_Analyse* Analyse = ReferencedAnalyse()) return Analyse->Name();
    return FTempDisplayName.isEmpty() ? GetText(8953) : FTempDisplayName;
}

// ---- references

void TQClass_Ostrel_AnalyseRefs::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_Ostrel_AnalyseRef::Class());
}

QString TQClass_Ostrel_AnalyseRefs::GetUserClassName() const {
    switch (SortID) {
    case 1:
        return GetText(8591);
    case 2:
        return GetText(8593);
    default:
        return QString();
    }
}

void TQClass_Ostrel_AnalyseRefs::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    ReferenceCollectionOptions(CollectionOptions, TQClass_Ostrel_AnalyseRef::Class());
}

QString TQClass_Ostrel_AnalyseRefs::ListViewUI_SelectNewClass(TQ_Quarvo* NewClasses) {
    const TQClass_Ostrel_Analyses* Analyses = EnclosingAnalyses(*this);
    for (int i = 0; NewClasses && Analyses && i < Analyses->Count(); ++i) {
        const TQClass_Ostrel_Analyse* Analyse = Analyses->Analyse(i);
        if (!Analyse) continue;
        auto Reference = CreateRoot<TQClass_Ostrel_AnalyseRef>();
        Reference->SetGUID(Analyse->GUID());
        Reference->FTempDisplayName = Analyse->Name();
        NewClasses->Insert(std::move(Reference));
    }
    return GetText(4973);
}

TQClass_Ostrel_AnalyseRef* TQClass_Ostrel_AnalyseRefs::AnalyseRef(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_Ostrel_AnalyseRef*>(At(AIndex)) : nullptr;
}

// ---- workflow

void TQClass_Ostrel_Workflow::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_Ostrel_AnalyseRefs::Class(), 1, 1);
    InitQuarvoClass(TQClass_Ostrel_AnalyseRefs::Class(), 2, 2);
}

QString TQClass_Ostrel_Workflow::GetUserClassName() const {
    return GetText(4129);
}

TQClass_Ostrel_AnalyseRefs* TQClass_Ostrel_Workflow::GetDependentAnalyses() const {
    return GetObjectAs<TQClass_Ostrel_AnalyseRefs>(1);
}

TQClass_Ostrel_AnalyseRefs* TQClass_Ostrel_Workflow::GetCompatibleAnalyses() const {
    return GetObjectAs<TQClass_Ostrel_AnalyseRefs>(2);
}

// ---- input objects

void TQClass_Ostrel_InputObject::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    if (InitProperty<TQ_PropertyByte>(2)) SetSelectedFrom(TSelectedFrom::tsf_project);
}

TQClass_Ostrel_Analyse* TQClass_Ostrel_InputObject::ReferencedAnalyse() const {
    return ResolveAnalyse(*this, AnalyseGUID());
}

QString TQClass_Ostrel_InputObject::GetUserClassName() const {
    const TQClass_Ostrel_Analyse* Analyse = ReferencedAnalyse();
    return Analyse ? Analyse->Name() : GetText(8953);
}

void TQClass_Ostrel_InputObjects::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_Ostrel_InputObject::Class());
}

QString TQClass_Ostrel_InputObjects::GetUserClassName() const {
    return GetText(10025);
}

void TQClass_Ostrel_InputObjects::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    ReferenceCollectionOptions(CollectionOptions, TQClass_Ostrel_InputObject::Class());
}

QString TQClass_Ostrel_InputObjects::ListViewUI_SelectNewClass(TQ_Quarvo*) {
    MsgDlgRes(10034, 10025, TMsgDlgType::mtInformation);
    return QString();
}

// ---- driving systems

void TQClass_Ostrel_DrivingSystem::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_Ostrel_Analyse::Class(), 1);
}

TQClass_Ostrel_Analyse* TQClass_Ostrel_DrivingSystem::GetOstrel_Analyse() const {
    return GetObjectAs<TQClass_Ostrel_Analyse>(1);
}

void TQClass_Ostrel_DrivingSystems::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_Ostrel_DrivingSystem::Class());
}

QString TQClass_Ostrel_DrivingSystems::GetUserClassName() const {
    return GetText(10030);
}

void TQClass_Ostrel_DrivingSystems::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_Ostrel_DrivingSystem::Class();
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_allbuttons};
    CollectionOptions.MinItemCount = 0;
}

} // namespace quarvo
