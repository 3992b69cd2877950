/*
 * Manages the analyses chosen for an execution, a ground model or a foundation and keeps them in
 * step with the configuration. An analysis stores just its configuration GUID and its model norms;
 * name, process type, models and dependency are looked up in the configuration at each call, so an
 * unknown GUID shows up as a null configuration. Adding an analysis, leaving its node or deleting
 * it ends in PrepareObjectProperties, which lets the owner rebuild its input values from the new
 * set. Dependencies are kept from both sides: adding brings in the analysis that is needed, and
 * deletion is refused while a dependent one is in the list.
 */
#include "analyses/TQClass_OstrelO_Analyses.h"

#include "analyses/OstrelAnalysesOwner.h"
#include "analyses/OstrelClassSupport.h"
#include "analyses/TQClass_OstrelO_Foundation.h"
#include "analyses/TQClass_OstrelO_ModelNorms.h"
#include "analyses/TQClass_Ostrel_Analyse_Models.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "analyses/TQClass_Ostrel_FoundationClasses.h"
#include "base/QuarvoTexts.h"
#include "core/TTQ_ValidInfo.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "editors/measurement/TQClass_InputPropertyValue.h"
#include "platform/Format.h"
#include "platform/LeastForm.h"
#include "platform/StringList.h"

#include <algorithm>

namespace quarvo {

QUARVO_CLASS_IMPL(TQFrame_OstrelO_AnalysePostProcessing)
QUARVO_CLASS_IMPL(TQClass_OstrelO_Analyse)
QUARVO_CLASS_IMPL(TQClass_OstrelO_Analyses)

// ---- owners

IOstrelAnalysesOwner* OstrelAnalysesOwnerOfClass(const TQ_Quarvo* AObject, quint16 AClassNumber) {
    // The interface is not a base of TQ_Quarvo, so the dynamic_cast crosses over inside the found
    // object. It also turns a parent that was not found into null.
    return AObject ? dynamic_cast<IOstrelAnalysesOwner*>(AObject->GetParentClass(AClassNumber)) : nullptr;
}

IOstrelAnalysesOwner* FindOstrelAnalysesOwner(const TQ_Quarvo* AObject) {
    // The order matters when more than one of these classes lies above the object: the execution
    // is asked for first and wins, even if a ground model or foundation is nearer.
    for (quint16 Number : {OstrelAnalyseExecuteClassNumber, OstrelGroundMassClassNumber, OstrelFoundationClassNumber})
        if (IOstrelAnalysesOwner* Owner = OstrelAnalysesOwnerOfClass(AObject, Number)) return Owner;
    return nullptr;
}

namespace {

const TQClass_Ostrel_Analyses* ConfigAnalysesOf(const TQ_Quarvo* AObject) {
    const TQClass_Ostrel_Config* Config = OstrelConfigOf(AObject);
    return Config ? Config->Ostrel_Analyses() : nullptr;
}

// The spudcan norms of the older spudcan foundations, by model.
QString SpudcanNorms(const QString& AModelGUID) {
    if (AModelGUID == QLatin1String("{310D6B21-885A-4180-855F-2A141FA39D17}"))
        return QStringLiteral("{CCE88892-D789-40B4-AFE9-FC70D4459A66},{325EDB6C-8978-4CC8-8779-4EC5434CB6D4}");
    if (AModelGUID == QLatin1String("{272A64D6-76E1-425B-878D-8958483200BA}"))
        return QStringLiteral("{BD04E0B2-EC96-493B-879B-FDEF248406C5},{6CE4241A-8200-41C8-BB5C-D68DE5BA88E6}");
    return QString();
}

} // namespace

// ---- analysis

void TQClass_OstrelO_Analyse::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitQuarvoClass(TQClass_OstrelO_ModelNorms::Class(), 2, 1);
}

void TQClass_OstrelO_Analyse::AfterInitProperties() {
    inherited::AfterInitProperties();
    // This must come before the inputs are prepared: it adds and frees model norms, and the inputs
    // have to be made for the final set.
    CheckConfigNorms();
    if (TQClass_OstrelO_ModelNorms* Norms = ModelNorms()) Norms->PrepareInputModelNorms();
}

QString TQClass_OstrelO_Analyse::GetUserClassName() const {
    const QString Text = Name();
    // The name is empty when the configuration does not know the GUID, so the node then shows a
    // general text.
    return Text.isEmpty() ? GetText(4974) : Text;
}

void TQClass_OstrelO_Analyse::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboardOperations(ClipboardInfo);
}

TQ_QuarvoClass TQClass_OstrelO_Analyse::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    const TQClass_Ostrel_Analyse* Config = AnalyseConfig();
    if (Config && Config->GetAnalysisProcessType() == oanltp_postprocessing)
        return TQFrame_OstrelO_AnalysePostProcessing::Class();
    return inherited::GetFrameClass(ReferenzType);
}

TQClass_OstrelO_ModelNorms* TQClass_OstrelO_Analyse::ModelNorms() const {
    return GetObjectAs<TQClass_OstrelO_ModelNorms>(2);
}

TQClass_OstrelO_Analyses* TQClass_OstrelO_Analyse::OwnerList() const {
    return dynamic_cast<TQClass_OstrelO_Analyses*>(ParentQuarvo);
}

// Null when there is no configuration or the GUID is not in it. Nothing is cached, so a changed
// GUID takes effect at the next call, and callers must test the result.
TQClass_Ostrel_Analyse* TQClass_OstrelO_Analyse::AnalyseConfig() const {
    const TQClass_Ostrel_Analyses* Analyses = ConfigAnalysesOf(this);
    return Analyses ? Analyses->FindAnalysis(GUID()) : nullptr;
}

// Takes two lookups: the analysis's own entry gives the GUID it depends on, and that GUID gives
// the entry returned. Null therefore means either no dependency or a needed analysis that the
// configuration lacks.
TQClass_Ostrel_Analyse* TQClass_OstrelO_Analyse::DependOnAnalysisConfig() const {
    const TQClass_Ostrel_Analyse* Config = AnalyseConfig();
    if (!Config || Config->DependOnAnalysisGUID().isEmpty()) return nullptr;
    const TQClass_Ostrel_Analyses* Analyses = ConfigAnalysesOf(this);
    return Analyses ? Analyses->FindAnalysis(Config->DependOnAnalysisGUID()) : nullptr;
}

QString TQClass_OstrelO_Analyse::Name() const {
    const TQClass_Ostrel_Analyse* Config = AnalyseConfig();
    return Config ? Config->Name() : QString();
}

void TQClass_OstrelO_Analyse::SetGUIDByConfigItem(const TQ_Quarvo* AConfigItem) {
    // Property 1 is read without a test of the item's class, so the caller must pass an item that
    // keeps its GUID there.
    if (AConfigItem) SetGUID(AConfigItem->GetPVString(1));
}

// Brings the stored model norms to the models and the order of the configuration while keeping the
// choices already made. With stored models A, B, C and configured models B, A, D, the first pass
// moves B to 0, leaves A at 1, adds D and puts it at 2; the second pass frees C, which leaves B,
// A, D.
void TQClass_OstrelO_Analyse::CheckConfigNorms() {
    TQClass_OstrelO_ModelNorms* Norms = ModelNorms();
    if (!Norms) return;
    const TQClass_OstrelO_ModelNorm* Replaced = Norms->FindModelNorm(OstrelReplacedModelGUID);
    // The norms are copied as text before anything changes, because the last loop frees the
    // replaced entry when the configuration no longer has its model.
    const QString Remembered = Replaced ? Replaced->NormGUIDs() : QString();
    const TQClass_Ostrel_Analyse* Config = AnalyseConfig();
    const TQClass_Ostrel_Analyse_Models* Models = Config ? Config->GetModels() : nullptr;
    // Without configured models the stored norms stay as they are. Going on with an empty model
    // list would remove every one of them.
    if (!Models) return;
    for (int i = 0; i < Models->Count(); ++i) {
        const TQClass_Ostrel_Analyse_Model* Model = Models->Model(i);
        if (!Model) continue;
        TQClass_OstrelO_ModelNorm* Norm = Norms->FindModelNorm(Model->GUID());
        if (!Norm) {
            Norm = Norms->AddModelNorm(*Model);
            // Just a newly added entry takes over the remembered norms; an entry that was already
            // stored keeps its own choice.
            if (Model->GUID() == OstrelReplacingModelGUID && !Remembered.isEmpty()) Norm->SetNormGUIDs(Remembered);
        }
        // The index of the configuration can run past the end of the norms, since null models are
        // skipped without adding an entry, so it is limited to the last position.
        const int Position = std::min(i, Norms->Count() - 1);
        if (const int At = Norms->IndexOf(Norm); At != Position) Norms->MoveItem(At, Position);
    }
    // Runs backwards so that freeing an entry does not shift those still to be visited.
    for (int i = Norms->Count() - 1; i >= 0; --i)
        if (const TQClass_OstrelO_ModelNorm* Norm = Norms->ModelNorm(i); Norm && !Models->FindModel(Norm->ModelGUID()))
            Norms->AtFree(i);
    // Comes last, when surplus entries are gone and the order is final.
    Norms->SetSortIDsByOrder();
}

// Starts over: every norm choice made so far is dropped and one entry per configured model is
// made. The flag picks the source of the preset norms, either the fixed spudcan lists above or the
// defaults of the configuration. For an analysis unknown to the configuration the list stays empty
// and the owner is not told.
void TQClass_OstrelO_Analyse::PrepareModelNorms(bool AAddSpudcanNorms) {
    TQClass_OstrelO_ModelNorms* Norms = ModelNorms();
    if (!Norms) return;
    Norms->FreeAll();
    const TQClass_Ostrel_Analyse* Config = AnalyseConfig();
    if (!Config) return;
    if (const TQClass_Ostrel_Analyse_Models* Models = Config->GetModels()) {
        for (int i = 0; i < Models->Count(); ++i) {
            const TQClass_Ostrel_Analyse_Model* Model = Models->Model(i);
            if (!Model) continue;
            auto* Norm = Norms->AddClassToCollection<TQClass_OstrelO_ModelNorm>();
            Norm->SetModelGUID(Model->GUID());
            Norm->SetNormGUIDs(AAddSpudcanNorms ? SpudcanNorms(Model->GUID()) : Model->GetDefaultNorms());
            Norm->PrepareInputModelNorm();
        }
    }
    // The owner's input values depend on the chosen norms, so it is called after all entries are
    // filled.
    if (TQClass_OstrelO_Analyses* List = OwnerList()) List->PrepareObjectProperties();
}

// Works through the input of each model norm, so the inputs must have been prepared before; an
// entry without one is skipped and keeps its norms.
void TQClass_OstrelO_Analyse::SelectAllOrDefaultNorms(bool ADefaultItems) {
    TQClass_OstrelO_ModelNorms* Norms = ModelNorms();
    if (!Norms) return;
    for (int i = 0; i < Norms->Count(); ++i)
        if (TQClass_OstrelO_ModelNorm* Norm = Norms->ModelNorm(i); Norm && Norm->InputModelNorm())
            Norm->InputModelNorm()->SelectAllOrDefaultPickupItems(ADefaultItems);
}

// True for an analysis that takes part in a dependency, on either side, and for one that stands
// alone. Two analyses in a list that are not tied to any other in the configuration both get
// false. An analysis outside a list counts as alone.
bool TQClass_OstrelO_Analyse::ExclusiveModelsAllowed() const {
    QString DependentGUID, DependentName;
    if (const TQClass_Ostrel_Analyses* Analyses = ConfigAnalysesOf(this);
        Analyses && Analyses->IsDependedAnalysis(GUID(), DependentGUID, DependentName))
        return true;
    if (DependOnAnalysisConfig()) return true;
    const TQClass_OstrelO_Analyses* List = OwnerList();
    return !List || List->Count() < 2;
}

bool TQClass_OstrelO_Analyse::IsPartOfGenerator() const {
    const TQClass_OstrelO_Analyses* List = OwnerList();
    return List && List->IsPartOfGenerator();
}

void TQClass_OstrelO_Analyse::AfterUserAddCollectionItem() {
    inherited::AfterUserAddCollectionItem();
    PrepareModelNorms(false);
    TQClass_OstrelO_Analyses* List = OwnerList();
    const TQClass_Ostrel_Analyse* DependOn = DependOnAnalysisConfig();
    // This test also ends the recursion. If two analyses depend on each other, the second finds
    // the first already in the list and stops.
    if (!List || !DependOn || List->FindAnalyse(DependOn->GUID())) return;
    // the analysis it depends on goes directly in front of it, and in turn gets the one it depends on
    auto* Required = List->InsertClassToCollection<TQClass_OstrelO_Analyse>(List->IndexOf(this));
    // The GUID has to be set before the call below, which looks up norms and dependency by it. If
    // A needs B and B needs C, the list grows from A to B, A and then to C, B, A.
    Required->SetGUID(DependOn->GUID());
    Required->AfterUserAddCollectionItem();
}

void TQClass_OstrelO_Analyse::BeforeLeaveNode() {
    inherited::BeforeLeaveNode();
    // The norms may have been changed while the node was open, and with them the values the owner
    // has to ask for.
    if (TQClass_OstrelO_Analyses* List = OwnerList()) List->PrepareObjectProperties();
}

bool TQClass_OstrelO_Analyse::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    if (!Name().isEmpty()) return true;
    ValidInfo.ErrorMessage = GetText(4232);
    return false;
}

// ---- analyses

void TQClass_OstrelO_Analyses::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_OstrelO_Analyse::Class());
}

// Looks for an execution and not for the nearest owner: lists of a ground model or foundation
// outside an execution count as basic.
TOstrelAnalysisProcessType TQClass_OstrelO_Analyses::OwnerProcessType() const {
    const IOstrelAnalysesOwner* Execution = OstrelAnalysesOwnerOfClass(this, OstrelAnalyseExecuteClassNumber);
    return Execution ? Execution->AnalysisProcessType() : oanltp_basic;
}

QString TQClass_OstrelO_Analyses::GetUserClassName() const {
    return GetText(OwnerProcessType() == oanltp_postprocessing ? 5277 : 4973);
}

void TQClass_OstrelO_Analyses::GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const {
    inherited::GetClipboardInfo(ClipboardClass, ClipboardInfo);
    ClipboardInfo.ClipboardInfo = TClipInsertOptions::FromUInt64(16);
}

void TQClass_OstrelO_Analyses::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_OstrelO_Analyse::Class();
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_addnewclassinstance,
                                               TCollectionFrameOption::tcfb_SpecialButtonSet};
    CollectionOptions.CollectionFrameButton = {TCollectionFrameButton::tcfbtn_Add,
                                               TCollectionFrameButton::tcfbtn_Delete};
    CollectionOptions.PropsMsg = 296;
    CollectionOptions.HintRes = 0;
    CollectionOptions.MinItemCount = 0;
    CollectionOptions.NeedFullRefresh = true;
}

TQClass_OstrelO_Analyse* TQClass_OstrelO_Analyses::Analyse(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_OstrelO_Analyse*>(At(AIndex)) : nullptr;
}

TQClass_OstrelO_Analyse* TQClass_OstrelO_Analyses::FindAnalyse(const QString& AGUID) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_OstrelO_Analyse* A = Analyse(i); A && A->GUID() == AGUID) return A;
    return nullptr;
}

// Fills NewClasses with the analyses the user may add; the returned text is the same in every
// case. What is offered depends on the place of the list: an execution goes by process type and by
// what it already holds, a foundation by its type, and other places get the active basic analyses.
// An execution whose first analysis is unknown to the configuration is offered nothing.
QString TQClass_OstrelO_Analyses::ListViewUI_SelectNewClass(TQ_Quarvo* NewClasses) {
    const TQClass_Ostrel_Analyses* ConfigAnalyses = ConfigAnalysesOf(this);
    if (!ConfigAnalyses || !NewClasses) return GetText(4973);
    auto Active = [ConfigAnalyses](TOstrelAnalysisProcessType AType) {
        TStringList List;
        ConfigAnalyses->GetActiveAnalysis(List, AType);
        std::vector<const TQClass_Ostrel_Analyse*> Found;
        for (int i = 0; i < List.Count(); ++i)
            if (const auto* A = dynamic_cast<const TQClass_Ostrel_Analyse*>(List.Objects(i))) Found.push_back(A);
        return Found;
    };
    std::vector<const TQClass_Ostrel_Analyse*> Candidates;
    if (const IOstrelAnalysesOwner* Execution = OstrelAnalysesOwnerOfClass(this, OstrelAnalyseExecuteClassNumber)) {
        if (Execution->AnalysisProcessType() == oanltp_postprocessing) {
            Candidates = Active(oanltp_postprocessing);
        } else if (Count() == 0) {
            Candidates = Active(oanltp_basic);
        } else if (const TQClass_Ostrel_Analyse* First = Analyse(0) ? Analyse(0)->AnalyseConfig() : nullptr) {
            // The first analysis fixes the foundation class for the whole list. Further analyses
            // are offered if the first foundation class of their models is the same.
            const QString ClassGUID =
                First->GetModels() ? First->GetModels()->GetFirstFoundationClassGUID() : QString();
            bool Exclusive = false;
            // One analysis with exclusive models is enough to restrict the whole list, so the
            // search stops there.
            for (int i = 0; i < Count() && !Exclusive; ++i) {
                QString Lines;
                if (const TQClass_OstrelO_Analyse* A = Analyse(i); A && A->ModelNorms())
                    Exclusive = A->ModelNorms()->HasExclusiveModels(Lines);
            }
            for (const TQClass_Ostrel_Analyse* A : Active(oanltp_basic)) {
                const QString Other = A->GetModels() ? A->GetModels()->GetFirstFoundationClassGUID() : QString();
                if (Other != ClassGUID) continue;
                // With exclusive models in the list, a candidate must depend on an analysis that
                // is already there. If the list holds A with such models, B that depends on A is
                // offered and an independent C is not.
                if (Exclusive && !(!A->DependOnAnalysisGUID().isEmpty() && FindAnalyse(A->DependOnAnalysisGUID())))
                    continue;
                Candidates.push_back(A);
            }
        }
    } else if (const auto* Foundation = GetParentClass<TQClass_OstrelO_Foundation>()) {
        // Here the process type is not asked for; the analysis must be active and have a model for
        // this foundation type. A foundation without a type is offered nothing.
        if (const TQClass_Ostrel_FoundationType* Type = Foundation->FoundationType())
            for (int i = 0; i < ConfigAnalyses->Count(); ++i)
                if (const TQClass_Ostrel_Analyse* A = ConfigAnalyses->Analyse(i);
                    A && A->IsActive() && A->GetModels() && A->GetModels()->HasFoundationType(Type->GUID()))
                    Candidates.push_back(A);
    } else {
        Candidates = Active(oanltp_basic);
    }
    for (const TQClass_Ostrel_Analyse* A : Candidates) {
        // Keeps each analysis to one entry in the list, which the lookups by GUID rely on, since
        // they return the first match.
        if (FindAnalyse(A->GUID())) continue;
        // The new object carries its GUID but no configured norms yet; AfterUserAddCollectionItem
        // fills them once the user has added it.
        auto New = CreateRoot<TQClass_OstrelO_Analyse>();
        New->SetGUID(A->GUID());
        NewClasses->Insert(std::move(New));
    }
    return GetText(4973);
}

const TQClass_Ostrel_Analyse* TQClass_OstrelO_Analyses::DependentInList(const QString& AAnalysisGUID) const {
    const TQClass_Ostrel_Analyses* ConfigAnalyses = ConfigAnalysesOf(this);
    // An analysis without a dependency has an empty GUID in that place, so an empty argument would
    // match those and report a dependent that is none.
    if (!ConfigAnalyses || AAnalysisGUID.isEmpty()) return nullptr;
    // every configuration analysis that depends on the GUID counts, not only the first one
    for (int i = 0; i < ConfigAnalyses->Count(); ++i)
        if (const TQClass_Ostrel_Analyse* Dependent = ConfigAnalyses->Analyse(i);
            Dependent && Dependent->DependOnAnalysisGUID() == AAnalysisGUID && FindAnalyse(Dependent->GUID()))
            return Dependent;
    return nullptr;
}

// If B depends on A and both are in the list, deleting A is refused with a message naming both,
// while B can go. After that A can be deleted too.
bool TQClass_OstrelO_Analyses::CanDeleteCollectionItem(TQ_Quarvo* Item, QString& MessageText) const {
    MessageText.clear();
    const auto* Analyse = dynamic_cast<const TQClass_OstrelO_Analyse*>(Item);
    const TQClass_Ostrel_Analyse* Dependent = Analyse ? DependentInList(Analyse->GUID()) : nullptr;
    if (!Dependent) return true;
    MessageText = Format(GetText(4671), {Analyse->Name(), Dependent->Name()});
    return false;
}

void TQClass_OstrelO_Analyses::AfterDeleteCollectionItem(int ItemClassGUID) {
    inherited::AfterDeleteCollectionItem(ItemClassGUID);
    // The owner must drop the values that just the deleted analysis asked for.
    PrepareObjectProperties();
}

bool TQClass_OstrelO_Analyses::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    // An empty list is an error for a generator alone. A list that belongs to a result, or to no
    // owner at all, may be empty.
    if (Count() > 0 || !IsPartOfGenerator()) return true;
    ValidInfo.ErrorMessage = GetText(4232);
    return false;
}

void TQClass_OstrelO_Analyses::PrepareObjectProperties() {
    if (IOstrelAnalysesOwner* Owner = FindOstrelAnalysesOwner(this)) Owner->PrepareProperties();
}

void TQClass_OstrelO_Analyses::PrepareInputModelNorms() {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_OstrelO_Analyse* A = Analyse(i); A && A->ModelNorms()) A->ModelNorms()->PrepareInputModelNorms();
}

// Adds to the caller's collection without emptying it first, so the norms of several lists can be
// gathered in one collection.
void TQClass_OstrelO_Analyses::GetNormConfigs(TQ_Quarvo* ACollection) const {
    if (!ACollection) return;
    for (int i = 0; i < Count(); ++i) {
        const TQClass_OstrelO_Analyse* A = Analyse(i);
        const TQClass_OstrelO_ModelNorms* Norms = A ? A->ModelNorms() : nullptr;
        if (!Norms) continue;
        for (int n = 0; n < Norms->Count(); ++n)
            if (const TQClass_OstrelO_ModelNorm* Norm = Norms->ModelNorm(n)) Norm->GetCurrentNormConfigs(ACollection);
    }
}

// Searches the model norms of all analyses in the list, so a match may come from another analysis
// than the one the caller has in mind.
bool TQClass_OstrelO_Analyses::HasModelNorm(const QString& AModelGUID, const QString& ANormGUID) const {
    for (int i = 0; i < Count(); ++i) {
        const TQClass_OstrelO_Analyse* A = Analyse(i);
        const TQClass_OstrelO_ModelNorms* Norms = A ? A->ModelNorms() : nullptr;
        if (!Norms) continue;
        for (int n = 0; n < Norms->Count(); ++n)
            if (const TQClass_OstrelO_ModelNorm* Norm = Norms->ModelNorm(n);
                Norm && Norm->ModelGUID() == AModelGUID && Norm->HasNormGUID(ANormGUID))
                return true;
    }
    return false;
}

// This list states what is needed and the argument what an object offers. Each needed analysis
// must be there, and each chosen norm of each of its models; what the object offers beyond that
// does no harm. If a model needs norms N1 and N2 and the object has N1, the result is false.
bool TQClass_OstrelO_Analyses::HasNeededParams(const TQClass_OstrelO_Analyses& AObjectAnalyses) const {
    // No requirement counts as not fulfilled, and so does a model without a chosen norm further
    // down.
    if (Count() == 0) return false;
    for (int i = 0; i < Count(); ++i) {
        const TQClass_OstrelO_Analyse* Required = Analyse(i);
        if (!Required || !AObjectAnalyses.FindAnalyse(Required->GUID())) return false;
        const TQClass_OstrelO_ModelNorms* Norms = Required->ModelNorms();
        for (int n = 0; Norms && n < Norms->Count(); ++n) {
            const TQClass_OstrelO_ModelNorm* Norm = Norms->ModelNorm(n);
            if (!Norm) continue;
            const QStringList GUIDs = Norm->NormGUIDList();
            if (GUIDs.isEmpty()) return false;
            for (const QString& GUID : GUIDs)
                if (!AObjectAnalyses.HasModelNorm(Norm->ModelGUID(), GUID)) return false;
        }
    }
    return true;
}

bool TQClass_OstrelO_Analyses::IsDependedOnAnalysis(const QString& AAnalysisGUID) const {
    return DependentInList(AAnalysisGUID) != nullptr;
}

// Null also when the configuration names a needed analysis that is not in this list.
TQClass_OstrelO_Analyse* TQClass_OstrelO_Analyses::FindSubAnalysis(const TQClass_OstrelO_Analyse& AAnalyse) const {
    const TQClass_Ostrel_Analyse* DependOn = AAnalyse.DependOnAnalysisConfig();
    return DependOn ? FindAnalyse(DependOn->GUID()) : nullptr;
}

// Follows the dependencies from the master downwards: if C needs B and B needs A, the series is C,
// B, A, and without B in the list it is C alone. RSerie is not emptied first, and an analysis
// already in it ends the walk, so pass an empty vector to get the full series.
void TQClass_OstrelO_Analyses::GetAnalysisSerie(TQClass_OstrelO_Analyse* AMaster,
                                                std::vector<TQClass_OstrelO_Analyse*>& RSerie) const {
    // analyses of the configuration that depend on each other would repeat for ever: each comes once
    for (TQClass_OstrelO_Analyse* A = AMaster; A && std::find(RSerie.begin(), RSerie.end(), A) == RSerie.end();
         A = FindSubAnalysis(*A))
        RSerie.push_back(A);
}

bool TQClass_OstrelO_Analyses::IsPartOfGenerator() const {
    const IOstrelAnalysesOwner* Owner = FindOstrelAnalysesOwner(this);
    return Owner && Owner->IsGenerator();
}

// Adds one entry per analysis and result type without looking for repeats, so two analyses that
// name the same type both add its GUID. Analyses unknown to the configuration add nothing.
void TQClass_OstrelO_Analyses::GetPostProcessingResultAnalysisTypesGuids(TStringList& AList) const {
    for (int i = 0; i < Count(); ++i) {
        const TQClass_OstrelO_Analyse* A = Analyse(i);
        const TQClass_Ostrel_Analyse* Config = A ? A->AnalyseConfig() : nullptr;
        const TQClass_Ostrel_Analyse_ExeResultTypes* Types = Config ? Config->GetExeResultTypes() : nullptr;
        for (int t = 0; Types && t < Types->Count(); ++t)
            if (const TQClass_Ostrel_Analyse_ExeResultType* Type = Types->ResultType(t))
                AList.Add(Type->ResultAnalysisTypeGUID());
    }
}

bool TQClass_OstrelO_Analyses::HasPostProcessingResultAnalysisTypesGuids() const {
    TStringList List;
    GetPostProcessingResultAnalysisTypesGuids(List);
    return List.Count() > 0;
}

} // namespace quarvo
