/*
 * Declares the numbered properties of the analysis definition classes and answers lookups over
 * their lists. Each InitProperties fixes which number holds which value or child object, and the
 * getters and setters address their data by those same numbers. The list searches walk the items
 * in order, compare GUIDs exactly and hand out pointers to the items themselves, so a result is
 * valid only while its item exists. A result type stores just a GUID and goes back through the
 * configuration to the definition list to find its display name.
 */
#include "analyses/TQClass_Ostrel_Analyses.h"

#include "analyses/OstrelClassSupport.h"
#include "analyses/TQClass_Ostrel_Analyse_Models.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "base/QuarvoRootPath.h"
#include "base/QuarvoTexts.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "editors/measurement/TQClass_InputPropertyRef.h"
#include "platform/LeastForm.h"
#include "platform/StringList.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_Ostrel_ParameterTranslations)
QUARVO_CLASS_IMPL(TQClass_Ostrel_Analyse_ExeResultType)
QUARVO_CLASS_IMPL(TQClass_Ostrel_Analyse_ExeResultTypes)
QUARVO_CLASS_IMPL(TQClass_Ostrel_Analyse)
QUARVO_CLASS_IMPL(TQClass_Ostrel_Analyses)

// ---- parameter translations

void TQClass_Ostrel_ParameterTranslations::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_Ostrel_ParameterTranslation::Class());
}

QString TQClass_Ostrel_ParameterTranslations::GetUserClassName() const {
    return GetText(4245);
}

void TQClass_Ostrel_ParameterTranslations::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_Ostrel_ParameterTranslation::Class();
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_allbuttons};
    CollectionOptions.MinItemCount = 0;
    // Zero stands for no unique property, so two translations may carry the same XMLName.
    CollectionOptions.CheckUniqueProperty = 0;
}

// ---- result analysis types

void TQClass_Ostrel_Analyse_ExeResultType::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyInt32>(2);
    InitProperty<TQ_PropertyInt32>(3);
}

// Resolves the name anew on each call, so a renamed definition shows its new name here without an
// update. The chain configuration, definitions, definition stops at the first missing link and
// then gives text 3469; an empty GUID ends there too, because FindAnalysis rejects it.
QString TQClass_Ostrel_Analyse_ExeResultType::GetUserClassName() const {
    const TQClass_Ostrel_Config* Config = OstrelConfigOf(this);
    const TQClass_Ostrel_Analyses* Analyses = Config ? Config->Ostrel_Analyses() : nullptr;
    const TQClass_Ostrel_Analyse* Type = Analyses ? Analyses->FindAnalysis(ResultAnalysisTypeGUID()) : nullptr;
    return Type ? Type->Name() : GetText(3469);
}

void TQClass_Ostrel_Analyse_ExeResultTypes::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_Ostrel_Analyse_ExeResultType::Class());
}

QString TQClass_Ostrel_Analyse_ExeResultTypes::GetUserClassName() const {
    return GetText(5278);
}

void TQClass_Ostrel_Analyse_ExeResultTypes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    // The 1 makes ResultAnalysisTypeGUID the unique property, so one analysis type has a single
    // pair of minimum and maximum counts in a list.
    CatalogueCollectionOptions(CollectionOptions, TQClass_Ostrel_Analyse_ExeResultType::Class(), 1);
}

// With three items, indexes 0 to 2 are read, while -1 and 3 give null without reaching At. The
// cast also gives null for an item of another class, so callers have to test the result.
TQClass_Ostrel_Analyse_ExeResultType* TQClass_Ostrel_Analyse_ExeResultTypes::ResultType(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_Ostrel_Analyse_ExeResultType*>(At(AIndex)) : nullptr;
}

// ---- analysis definition

void TQClass_Ostrel_Analyse::InitProperties() {
    inherited::InitProperties();
    // The numbers leave out 4 and 11. A number changed here must be changed in the matching getter
    // and setter as well.
    InitGUIDProperty(*this, 1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    InitQuarvoClass(TQClass_Ostrel_Analyse_Models::Class(), 5);
    InitQuarvoClass(TQClass_InputPropertyRefs::Class(), 6);
    InitProperty<TQ_PropertyString>(7);
    InitQuarvoClass(TQClass_Ostrel_ParameterTranslations::Class(), 8);
    InitBooleanProperty(*this, 9, true);
    InitProperty<TQ_PropertyString>(10);
    InitProperty<TQ_PropertyString>(12);
    InitProperty<TQ_PropertyString>(13);
    // Property 14 has to be declared before the setter can write to it. The default, stored as
    // "0", is written only when InitProperty reports success.
    if (InitProperty<TQ_PropertyString>(14)) SetAnalysisProcessType(TOstrelAnalysisProcessType::ganltp_basic);
    // Models in 5 and the result types in 15 are both declared whatever the process type is; the
    // type only decides which of them the tree shows.
    InitQuarvoClass(TQClass_Ostrel_Analyse_ExeResultTypes::Class(), 15);
}

QString TQClass_Ostrel_Analyse::GetUserClassName() const {
    return Name().isEmpty() ? GetText(3768) : Name();
}

void TQClass_Ostrel_Analyse::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboardOperations(ClipboardInfo);
}

void TQClass_Ostrel_Analyse::AfterAddCollectionItem() {
    inherited::AfterAddCollectionItem();
    // Replaces even a GUID the item already carries, so an item arriving with another definition's
    // GUID does not clash with it in the unique property 1. A DependOnAnalysisGUID elsewhere that
    // names the old GUID is not adjusted.
    SetGUID(NewGUIDText());
}

void TQClass_Ostrel_Analyse::TreeViewUI_CreateChildNodes() {
    std::vector<TQ_Quarvo*> Children{GetPropertyRefs()};
    if (GetAnalysisProcessType() == TOstrelAnalysisProcessType::ganltp_basic)
        Children.push_back(GetModels());
    else
        Children.push_back(GetExeResultTypes());
    Children.push_back(GetParameterTranslations());
    // The nodes appear in the order of the vector, and a child object that is missing is left out.
    for (TQ_Quarvo* Child : Children)
        if (Child) TreeViewUI_AddChildClass(Child);
}

// Only text that parses to 1 means post-processing; "0", "2", "abc" and an empty text all read as
// basic. A further enumerator needs its own case here, or its stored ordinal would come back as
// basic.
TOstrelAnalysisProcessType TQClass_Ostrel_Analyse::GetAnalysisProcessType() const {
    bool Ok = false;
    const int Ordinal = GetPVString(14).toInt(&Ok);
    return Ok && Ordinal == 1 ? TOstrelAnalysisProcessType::ganltp_postprocessing
                              : TOstrelAnalysisProcessType::ganltp_basic;
}

void TQClass_Ostrel_Analyse::SetAnalysisProcessType(TOstrelAnalysisProcessType Value) {
    // The ordinal is what gets stored, so reordering the enumerators would change the meaning of
    // configurations already saved.
    SetPVString(14, QString::number(int(Value)));
}

TQClass_Ostrel_Analyse_Models* TQClass_Ostrel_Analyse::GetModels() const {
    return GetObjectAs<TQClass_Ostrel_Analyse_Models>(5);
}

TQClass_InputPropertyRefs* TQClass_Ostrel_Analyse::GetPropertyRefs() const {
    return GetObjectAs<TQClass_InputPropertyRefs>(6);
}

TQClass_Ostrel_ParameterTranslations* TQClass_Ostrel_Analyse::GetParameterTranslations() const {
    return GetObjectAs<TQClass_Ostrel_ParameterTranslations>(8);
}

TQClass_Ostrel_Analyse_ExeResultTypes* TQClass_Ostrel_Analyse::GetExeResultTypes() const {
    return GetObjectAs<TQClass_Ostrel_Analyse_ExeResultTypes>(15);
}

QString TQClass_Ostrel_Analyse::GetFinalExecuteApplication() const {
    // The expansion is done per call and property 3 keeps its macros, so the stored definition
    // does not become tied to one machine's folder.
    return ExpandQuarvoRootPath(ExecuteApplication());
}

// ---- analysis definitions

void TQClass_Ostrel_Analyses::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_Ostrel_Analyse::Class());
}

QString TQClass_Ostrel_Analyses::GetUserClassName() const {
    return GetText(8567);
}

void TQClass_Ostrel_Analyses::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboardOperations(ClipboardInfo);
}

void TQClass_Ostrel_Analyses::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_Ostrel_Analyse::Class();
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_allbuttons};
    CollectionOptions.MinItemCount = 0;
    // FindAnalysis returns the first match, so a second definition with the same GUID could not be
    // reached through it.
    CollectionOptions.CheckUniqueProperty = 1;
}

TQClass_Ostrel_Analyse* TQClass_Ostrel_Analyses::Analyse(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_Ostrel_Analyse*>(At(AIndex)) : nullptr;
}

TQClass_Ostrel_Analyse* TQClass_Ostrel_Analyses::FindAnalysis(const QString& AGUID) const {
    // Without this test an empty GUID would match the first definition whose own GUID is empty.
    if (AGUID.isEmpty()) return nullptr;
    for (int i = 0; i < Count(); ++i)
        if (TQClass_Ostrel_Analyse* A = Analyse(i); A && A->GUID() == AGUID) return A;
    return nullptr;
}

// The line text comes from GetUserClassName, so a definition without a Name appears with text 3768
// instead of a blank line. The line's object is the definition itself, not a copy.
void TQClass_Ostrel_Analyses::GetActiveAnalysis(TStringList& AList,
                                                TOstrelAnalysisProcessType AAnalysisProcessType) const {
    AList.BeginUpdate();
    for (int i = 0; i < Count(); ++i)
        if (TQClass_Ostrel_Analyse* A = Analyse(i);
            A && A->IsActive() && A->GetAnalysisProcessType() == AAnalysisProcessType)
            AList.AddObject(A->GetUserClassName(), A);
    AList.EndUpdate();
}

// The returned parent is the definition that depends on the given one, not the one it depends on.
// If B depends on A and C on B, asking for A gives true with B's GUID and Name; C is not reported,
// since only direct dependence is compared.
bool TQClass_Ostrel_Analyses::IsDependedAnalysis(const QString& AAnalysisGUID, QString& RParentAnalysisGUID,
                                                 QString& RParentAnalysisName) const {
    // an empty GUID names no definition: those that depend on nothing do not depend on it
    for (int i = 0; !AAnalysisGUID.isEmpty() && i < Count(); ++i)
        if (const TQClass_Ostrel_Analyse* A = Analyse(i); A && A->DependOnAnalysisGUID() == AAnalysisGUID) {
            RParentAnalysisGUID = A->GUID();
            RParentAnalysisName = A->Name();
            return true;
        }
    RParentAnalysisGUID.clear();
    RParentAnalysisName.clear();
    return false;
}

} // namespace quarvo
