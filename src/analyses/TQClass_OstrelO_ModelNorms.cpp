/*
 * Holds the norms chosen for one calculation model of an analysis, and the list of such choices. A
 * choice is stored as a model GUID and a comma-separated text of norm GUIDs; both are resolved
 * against the configuration of the owning analysis when names, checks or pick lists are needed. At
 * runtime an input value puts the choice into the editor: PrepareInputModelNorm fills it, its
 * callbacks fetch the pick lists, and PropertyValueChange writes the user's decision back.
 * SaveInputValueList carries a multiple choice between these callbacks. The list adds an entry for
 * each configured model that has none yet, multiplies the norm counts into variations and writes
 * the XML.
 */
#include "analyses/TQClass_OstrelO_ModelNorms.h"

#include "analyses/OstrelAnalysesOwner.h"
#include "analyses/TQClass_OstrelO_Analyses.h"
#include "analyses/TQClass_OstrelO_Foundation.h"
#include "analyses/TQClass_Ostrel_Analyse_Models.h"
#include "analyses/TQClass_Ostrel_Analyses.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "core/TTQ_ValidInfo.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "editors/measurement/TQClass_InputPropertyValue.h"
#include "platform/StringList.h"
#include "platform/XmlTree.h"

namespace quarvo {

using enum TInputPropertyVariationType;

QUARVO_CLASS_IMPL(TQClass_OstrelO_ModelNorm)
QUARVO_CLASS_IMPL(TQClass_OstrelO_ModelNorms)

namespace {

const QString LineBreak = QStringLiteral("\r\n");
const QString EmptyLine = QStringLiteral("\r\n\r\n");

// Joins with a bare comma, so two norms A and B give "A,B"; an empty vector gives an empty string.
QString JoinNames(const std::vector<TQClass_Ostrel_Analyse_Norm*>& ANorms, bool AXMLNames) {
    QStringList Names;
    for (const TQClass_Ostrel_Analyse_Norm* N : ANorms) Names << (AXMLNames ? N->XMLName() : N->Name());
    return Names.join(u',');
}

// The pick lists receive copies, so the norms of the configuration stay in their own collection.
void AppendCopies(TQ_Quarvo* AItems, const std::vector<TQClass_Ostrel_Analyse_Norm*>& ANorms) {
    if (!AItems) return;
    for (const TQClass_Ostrel_Analyse_Norm* N : ANorms) AItems->Insert(N->CreateRootClassCopy());
}

} // namespace

// ---- model norm

TQClass_OstrelO_ModelNorm::~TQClass_OstrelO_ModelNorm() = default;

void TQClass_OstrelO_ModelNorm::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    if (InitProperty<TQ_PropertyByte>(3)) SetPVBoolean(3, false);
}

// The definition has to exist before the input value, which is given a pointer to it.
// SaveInputValueList starts empty and is filled by PrepareInputModelNorm or SetCurrentNormConfigs.
void TQClass_OstrelO_ModelNorm::InitRuntime() {
    inherited::InitRuntime();
    SaveInputValueList.clear();
    FInputDefinition = CreateRoot<TQClass_InputProperty>();
    FInputDefinition->PrepareStringEnumInput(true);
    FInputModelNorm = CreateRoot<TQClass_InputPropertyValue>();
    FInputModelNorm->AssignInputPropertyDefinitions(FInputDefinition.get(), QString());
    // The callbacks capture this object by raw pointer, so the input value must not outlive it;
    // DoneRuntime releases the input value.
    FInputModelNorm->OnGetPossiblePickupItems = [this](TQ_Quarvo* Items, TInputPropertyVariationType Type) {
        GetPossibleNormConfigs(Items, Type);
    };
    FInputModelNorm->OnGetDefaultPickupItems = [this](TQ_Quarvo* Items) { GetDefaultNormConfigs(Items); };
    FInputModelNorm->OnGetCurrentPickupItems = [this](TQ_Quarvo* Items) { GetCurrentNormConfigs(Items); };
    FInputModelNorm->OnSetCurrentPickupItems = [this](TQ_Quarvo* Items) { SetCurrentNormConfigs(Items); };
    FInputModelNorm->OnPropertyValueChange = [this](TQ_Quarvo* Sender, TQ_Quarvo* Selected) {
        PropertyValueChange(Sender, Selected);
    };
}

// Releases in the reverse order of InitRuntime: first the input value, then the definition it was
// given. PrepareInputModelNorm does nothing afterwards, until InitRuntime has run again.
void TQClass_OstrelO_ModelNorm::DoneRuntime() {
    FInputModelNorm.reset();
    FInputDefinition.reset();
    inherited::DoneRuntime();
}

// The cleanup reads the stored model and norm GUIDs, so it has to come after the base class has
// finished with the properties.
void TQClass_OstrelO_ModelNorm::AfterInitProperties() {
    inherited::AfterInitProperties();
    RemoveInvalidModelNorms();
}

QString TQClass_OstrelO_ModelNorm::GetUserClassName() const {
    const QString Model = ModelName();
    const QString Norms = NormNames();
    if (!Model.isEmpty() && !Norms.isEmpty()) return Model + QStringLiteral(" : ") + Norms;
    return Model + QStringLiteral(" : ???");
}

void TQClass_OstrelO_ModelNorm::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboardOperations(ClipboardInfo);
}

TQClass_OstrelO_Analyse* TQClass_OstrelO_ModelNorm::OwnerAnalyse() const {
    return GetParentClass<TQClass_OstrelO_Analyse>();
}

TQClass_Ostrel_Analyse* TQClass_OstrelO_ModelNorm::AnalyseConfig() const {
    const TQClass_OstrelO_Analyse* Analyse = OwnerAnalyse();
    return Analyse ? Analyse->AnalyseConfig() : nullptr;
}

// Looked up again on each call instead of being kept as a pointer, so a changed configuration
// takes effect at once. The result is null without an owning analysis, without its configuration
// or models, or when the GUID is not found; callers have to check it.
TQClass_Ostrel_Analyse_Model* TQClass_OstrelO_ModelNorm::ModelConfig() const {
    const TQClass_Ostrel_Analyse* Config = AnalyseConfig();
    return Config && Config->GetModels() ? Config->GetModels()->FindModel(ModelGUID()) : nullptr;
}

QString TQClass_OstrelO_ModelNorm::ModelName() const {
    const TQClass_Ostrel_Analyse_Model* Model = ModelConfig();
    return Model ? Model->GetUserClassName() : QString();
}

QString TQClass_OstrelO_ModelNorm::ModelNameXML() const {
    const TQClass_Ostrel_Analyse_Model* Model = ModelConfig();
    return Model ? Model->ModelXMLTagName() : QString();
}

QString TQClass_OstrelO_ModelNorm::NormNames() const {
    return JoinNames(CurrentNorms(), false);
}

QString TQClass_OstrelO_ModelNorm::NormNamesXML() const {
    return JoinNames(CurrentNorms(), true);
}

// The empty text needs its own case, because splitting an empty string yields a list with one
// empty entry instead of an empty list.
QStringList TQClass_OstrelO_ModelNorm::NormGUIDList() const {
    const QString Text = NormGUIDs();
    return Text.isEmpty() ? QStringList() : Text.split(u',');
}

void TQClass_OstrelO_ModelNorm::GetNormGUIDsList(TStringList& AList) const {
    AList.Clear();
    for (const QString& GUID : NormGUIDList()) AList.Add(GUID);
}

// GUIDs are compared without regard to case here, whereas FindModelNorm compares the model GUID
// exactly.
bool TQClass_OstrelO_ModelNorm::HasNormGUID(const QString& AGUID) const {
    return NormGUIDList().contains(AGUID, Qt::CaseInsensitive);
}

// Keeps the stored order and skips GUIDs the model does not know, so the result can be shorter
// than NormGUIDList. With the model gone it is empty although the stored text still has GUIDs.
std::vector<TQClass_Ostrel_Analyse_Norm*> TQClass_OstrelO_ModelNorm::CurrentNorms() const {
    std::vector<TQClass_Ostrel_Analyse_Norm*> Norms;
    const TQClass_Ostrel_Analyse_Model* Model = ModelConfig();
    if (!Model || !Model->Ostrel_Norms()) return Norms;
    for (const QString& GUID : NormGUIDList())
        if (TQClass_Ostrel_Analyse_Norm* N = Model->Ostrel_Norms()->FindNorm(GUID)) Norms.push_back(N);
    return Norms;
}

// Which exclusive flag counts depends on where the choice sits in the tree. Foundation and ground
// mass are tested before the analysis, because a ground mass contains analyses itself: a norm
// below it has both parents and would otherwise be judged by the analysis flag. Outside all three
// no norm is exclusive.
bool TQClass_OstrelO_ModelNorm::IsExclusiveInContext(const TQClass_Ostrel_Analyse_Norm& ANorm) const {
    if (HasAsParent(OstrelFoundationClassNumber)) return ANorm.UseForExclusiveFoundation();
    if (HasAsParent(OstrelGroundMassClassNumber)) return ANorm.UseForExclusiveGroundModel();
    if (HasAsParent(TQClass_OstrelO_Analyse::Class())) return ANorm.UseForExclusiveAnalysis();
    return false;
}

TQClass_Ostrel_Analyse_Norm* TQClass_OstrelO_ModelNorm::FirstExclusiveNorm() const {
    for (TQClass_Ostrel_Analyse_Norm* N : CurrentNorms())
        if (IsExclusiveInContext(*N)) return N;
    return nullptr;
}

QString TQClass_OstrelO_ModelNorm::ExclusiveNorms() const {
    QStringList Names;
    for (const TQClass_Ostrel_Analyse_Norm* N : CurrentNorms())
        if (IsExclusiveInContext(*N)) Names << N->Name();
    return Names.join(u',');
}

// Without an owner the answer is false, which makes the input read-only and lets ClassIsValid
// accept the choice.
bool TQClass_OstrelO_ModelNorm::IsInGenerator() const {
    const IOstrelAnalysesOwner* Owner = FindOstrelAnalysesOwner(this);
    return Owner && Owner->IsGenerator();
}

// Brings the editor input in line with the stored choice; it has to run again after the choice or
// the configuration changes.
void TQClass_OstrelO_ModelNorm::PrepareInputModelNorm() {
    if (!FInputModelNorm) return;
    QString Caption = ModelName();
    // Below a ground mass or foundation the model name follows text 8843 and loses its leading
    // capital: "Settlement" becomes that text plus " settlement".
    if (HasAsParent(OstrelGroundMassClassNumber) || HasAsParent(OstrelFoundationClassNumber)) {
        QString Lowered = Caption;
        if (!Lowered.isEmpty()) Lowered[0] = Lowered[0].toLower();
        Caption = GetText(8843) + u' ' + Lowered;
    }
    if (TQClass_InputProperty* Definition = FInputModelNorm->PropertyDefinitions()) Definition->SetPVString(3, Caption);
    const QString Names = NormNames();
    FInputModelNorm->SetInputValue(Names);
    // An exclusive norm cannot be part of a list, so the list side starts empty. A change to a
    // list then stores no norms unless SetCurrentNormConfigs has filled SaveInputValueList in the
    // meantime.
    if (FirstExclusiveNorm()) {
        FInputModelNorm->SetInputValueList(QString());
        SaveInputValueList.clear();
    } else {
        FInputModelNorm->SetInputValueList(Names);
        SaveInputValueList = NormGUIDs();
    }
    // No norm or one norm is shown as a constant, two or more as a list.
    FInputModelNorm->SetVariationType(NormCount() < 2 ? ipnt_constant : ipnt_list);
    FInputModelNorm->SetPVBoolean(8, UseNormInAnalysisName());
    FInputModelNorm->ShowUseInAnalysisName = !HasAsParent(OstrelGroundMassClassNumber);
    FInputModelNorm->ShowVariations = true;
    FInputModelNorm->AllowEdit = true;
    // Must follow the general settings above, since it overrides them: outside a generator the
    // choice is displayed but cannot be edited.
    if (!IsInGenerator()) {
        FInputModelNorm->ShowUseInAnalysisName = false;
        FInputModelNorm->ShowVariations = false;
        FInputModelNorm->AllowEdit = false;
    }
}

// Offers the active norms of the model, depending on the kind of choice. Take active norms A and B
// and an exclusive E. A constant offers A, B and E. A list offers A and B while the current choice
// has no exclusive norm, but E alone once E is chosen. ipnt_listAllButton offers A and B in both
// cases.
std::vector<TQClass_Ostrel_Analyse_Norm*>
TQClass_OstrelO_ModelNorm::PossibleNorms(TInputPropertyVariationType AVariationType) const {
    std::vector<TQClass_Ostrel_Analyse_Norm*> Norms;
    const TQClass_Ostrel_Analyse_Model* Model = ModelConfig();
    const TQClass_Ostrel_Analyse_Norms* All = Model ? Model->Ostrel_Norms() : nullptr;
    if (!All) return Norms;
    if (AVariationType == ipnt_list)
        if (TQClass_Ostrel_Analyse_Norm* Exclusive = FirstExclusiveNorm()) return {Exclusive};
    // an exclusive norm is chosen only on its own, never inside a list
    const bool ListChoice = AVariationType == ipnt_list || AVariationType == ipnt_listAllButton;
    for (int i = 0; i < All->Count(); ++i)
        if (TQClass_Ostrel_Analyse_Norm* N = All->Norm(i);
            N && N->IsActive() && !(ListChoice && IsExclusiveInContext(*N)))
            Norms.push_back(N);
    return Norms;
}

void TQClass_OstrelO_ModelNorm::GetPossibleNormConfigs(TQ_Quarvo* AItems,
                                                       TInputPropertyVariationType AVariationType) const {
    AppendCopies(AItems, PossibleNorms(AVariationType));
}

// Reads the defaults from the configuration, independent of the current choice: norms that are
// active and marked as default.
void TQClass_OstrelO_ModelNorm::GetDefaultNormConfigs(TQ_Quarvo* AItems) const {
    std::vector<TQClass_Ostrel_Analyse_Norm*> Defaults;
    const TQClass_Ostrel_Analyse_Model* Model = ModelConfig();
    if (const TQClass_Ostrel_Analyse_Norms* All = Model ? Model->Ostrel_Norms() : nullptr)
        for (int i = 0; i < All->Count(); ++i)
            if (TQClass_Ostrel_Analyse_Norm* N = All->Norm(i); N && N->IsActive() && N->UseAsDefault())
                Defaults.push_back(N);
    AppendCopies(AItems, Defaults);
}

void TQClass_OstrelO_ModelNorm::GetCurrentNormConfigs(TQ_Quarvo* AItems) const {
    AppendCopies(AItems, CurrentNorms());
}

// Replaces the whole choice; a null or empty list clears it, and items of another class are
// skipped.
void TQClass_OstrelO_ModelNorm::SetCurrentNormConfigs(TQ_Quarvo* AItems) {
    QStringList GUIDs;
    if (AItems)
        for (int i = 0; i < AItems->Count(); ++i)
            if (const auto* N = dynamic_cast<const TQClass_Ostrel_Analyse_Norm*>(AItems->At(i))) GUIDs << N->GUID();
    SetNormGUIDs(GUIDs.join(u','));
    // Without this copy, the next PropertyValueChange for a list would put the previous list back.
    SaveInputValueList = NormGUIDs();
}

// Turns the state of the input into stored GUIDs. With "G1,G2" saved, a list stores both; a
// constant with norm G3 selected stores "G3", and a constant without a selected norm clears the
// choice. A sender that is not an input value is replaced by the own input.
void TQClass_OstrelO_ModelNorm::PropertyValueChange(TQ_Quarvo* ASender, TQ_Quarvo* ASelectedObject) {
    const auto* Value = dynamic_cast<const TQClass_InputPropertyValue*>(ASender);
    if (!Value) Value = FInputModelNorm.get();
    if (!Value) return;
    if (Value->VariationType() != ipnt_constant)
        SetNormGUIDs(SaveInputValueList);
    else if (const auto* Norm = dynamic_cast<const TQClass_Ostrel_Analyse_Norm*>(ASelectedObject))
        SetNormGUIDs(Norm->GUID());
    else
        SetNormGUIDs(QString());
    SetUseNormInAnalysisName(Value->UseInAnalysisName());
    // The node name contains the norm names, so it is out of date after each change.
    TreeViewUI_RefreshNodeName();
}

// Expects a single XML name and needs the model GUID set beforehand. The choice is cleared first,
// so an unknown name or that of an inactive norm leaves it empty. Asking for the constant norms
// lets exclusive ones match too.
void TQClass_OstrelO_ModelNorm::SetFromXMLValue(const QString& AXMLValue) {
    SetNormGUIDs(QString());
    for (const TQClass_Ostrel_Analyse_Norm* N : PossibleNorms(ipnt_constant))
        if (N->XMLName().compare(AXMLValue, Qt::CaseInsensitive) == 0) {
            SetNormGUIDs(N->GUID());
            return;
        }
}

void TQClass_OstrelO_ModelNorm::RemoveInvalidModelNorms() {
    const TQClass_Ostrel_Analyse* Config = AnalyseConfig();
    const TQClass_Ostrel_Analyse_Models* Models = Config ? Config->GetModels() : nullptr;
    // A model norm whose model left the configuration keeps its choice: the analysis deletes it once it has handed
    // its norms on to the model that replaces it (CheckConfigNorms).
    if (!Models || !Models->FindModel(ModelGUID())) return;
    QStringList Kept;
    for (const QString& GUID : NormGUIDList())
        if (Models->IsValidModelNorm(ModelGUID(), GUID)) Kept << GUID;
    // With "G1,G2,G3" stored and G2 no longer valid, "G1,G3" is written. An unchanged text is not
    // written again.
    const QString Text = Kept.join(u',');
    if (Text != NormGUIDs()) SetNormGUIDs(Text);
}

// Checks in a fixed order and reports the first failure: no norm chosen, a norm that does not suit
// the foundation type, then exclusive norms. Outside a generator nothing is checked.
bool TQClass_OstrelO_ModelNorm::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    if (!IsInGenerator()) return true;
    auto Invalid = [&ValidInfo](const QString& AMessage) {
        ValidInfo.ErrorMessage = AMessage;
        return false;
    };
    if (NormGUIDs().isEmpty()) return Invalid(ModelName() + u':' + EmptyLine + GetText(5908));
    const TQClass_Ostrel_Analyse* Config = AnalyseConfig();
    // The remaining checks compare with the configuration, so without one the choice passes.
    if (!Config) return true;
    if (const auto* Foundation = GetParentClass<TQClass_OstrelO_Foundation>(); Foundation && Config->GetModels()) {
        const QString TypeGUID = Foundation->FoundationTypeGUID();
        for (const QString& GUID : NormGUIDList()) {
            QString NormName;
            if (!Config->GetModels()->IsValidForNormAndFoundation(ModelGUID(), GUID, TypeGUID, NormName))
                return Invalid(Config->Name() + LineBreak + ModelName() + LineBreak + NormName + EmptyLine +
                               GetText(4669));
        }
    }
    // Exclusive norms are an error here only if the analysis does not allow exclusive models; the
    // message lists those of this model.
    const TQClass_OstrelO_Analyse* Analyse = OwnerAnalyse();
    const QString Exclusive = ExclusiveNorms();
    if (Analyse && !Analyse->ExclusiveModelsAllowed() && !Exclusive.isEmpty())
        return Invalid(Config->Name() + EmptyLine + GetText(8871) + u':' + EmptyLine + ModelName() +
                       QStringLiteral(": ") + Exclusive);
    return true;
}

// ---- model norms

void TQClass_OstrelO_ModelNorms::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_OstrelO_ModelNorm::Class());
}

QString TQClass_OstrelO_ModelNorms::GetUserClassName() const {
    return GetText(5788);
}

void TQClass_OstrelO_ModelNorms::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_OstrelO_ModelNorm::Class();
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_allbuttons};
    CollectionOptions.PropsMsg = 296;
    CollectionOptions.HintRes = 0;
    CollectionOptions.MinItemCount = 0;
}

// Null for an index out of range or an item of another class, so loops over the list check each
// result.
TQClass_OstrelO_ModelNorm* TQClass_OstrelO_ModelNorms::ModelNorm(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_OstrelO_ModelNorm*>(At(AIndex)) : nullptr;
}

TQClass_OstrelO_ModelNorm* TQClass_OstrelO_ModelNorms::FindModelNorm(const QString& AModelGUID) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_OstrelO_ModelNorm* M = ModelNorm(i); M && M->ModelGUID() == AModelGUID) return M;
    return nullptr;
}

// Starts with the default norms of the model. Does not look for an existing entry;
// BuildupModelNorms does that before calling.
TQClass_OstrelO_ModelNorm* TQClass_OstrelO_ModelNorms::AddModelNorm(const TQClass_Ostrel_Analyse_Model& AModel) {
    auto* Norm = AddClassToCollection<TQClass_OstrelO_ModelNorm>();
    Norm->SetModelGUID(AModel.GUID());
    Norm->SetNormGUIDs(AModel.GetDefaultNorms());
    return Norm;
}

// Can be repeated: models that already have an entry keep it with its norms, and the missing ones
// are added. Entries whose model has left the configuration are not removed here.
void TQClass_OstrelO_ModelNorms::BuildupModelNorms(const TQClass_Ostrel_Analyse& AAnalyseConfig) {
    const TQClass_Ostrel_Analyse_Models* Models = AAnalyseConfig.GetModels();
    if (!Models) return;
    for (int i = 0; i < Models->Count(); ++i)
        if (const TQClass_Ostrel_Analyse_Model* Model = Models->Model(i); Model && !FindModelNorm(Model->GUID()))
            AddModelNorm(*Model);
}

void TQClass_OstrelO_ModelNorms::PrepareInputModelNorms() {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_OstrelO_ModelNorm* M = ModelNorm(i)) M->PrepareInputModelNorm();
}

// Each norm of one model is combined with each norm of the others: counts of 2, 1 and 3 give 6. An
// empty list gives 1, but a single entry without norms makes the product 0.
int TQClass_OstrelO_ModelNorms::VariationCount() const {
    // The underscore keeps the variable from hiding the method Count(), which the loop calls.
    int Count_ = 1;
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_OstrelO_ModelNorm* M = ModelNorm(i)) Count_ *= M->NormCount();
    return Count_;
}

// RModelList is overwritten in either case, with one line per model that has exclusive norms, or
// with an empty text when the result is false.
bool TQClass_OstrelO_ModelNorms::HasExclusiveModels(QString& RModelList) const {
    QStringList Lines;
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_OstrelO_ModelNorm* M = ModelNorm(i))
            if (const QString Exclusive = M->ExclusiveNorms(); !Exclusive.isEmpty())
                Lines << M->ModelName() + QStringLiteral(": ") + Exclusive;
    RModelList = Lines.join(LineBreak);
    return !Lines.isEmpty();
}

// Appends one "parameter" element per entry and does nothing without a parent node.
void TQClass_OstrelO_ModelNorms::OstrelXML(TXmlNode* ParentNode) const {
    if (!ParentNode) return;
    for (int i = 0; i < Count(); ++i) {
        const TQClass_OstrelO_ModelNorm* M = ModelNorm(i);
        if (!M) continue;
        TXmlNode* Node = ParentNode->AddChild(QStringLiteral("parameter"));
        Node->SetAttribute(QStringLiteral("guid"), M->ModelGUID());
        Node->SetAttribute(QStringLiteral("name"), M->ModelNameXML());
        if (M->UseNormInAnalysisName()) Node->SetAttribute(QStringLiteral("use-in-object-ids"), QStringLiteral("yes"));
        // One norm X is written as value="X"; X and Y become variation="values" with values="X,Y".
        // An entry without norms gets an empty value attribute.
        if (M->NormCount() < 2) {
            Node->SetAttribute(QStringLiteral("value"), M->NormNamesXML());
        } else {
            Node->SetAttribute(QStringLiteral("variation"), QStringLiteral("values"));
            Node->SetAttribute(QStringLiteral("values"), M->NormNamesXML());
        }
        Node->SetAttribute(QStringLiteral("type"), QStringLiteral("enum"));
    }
}

} // namespace quarvo
