/*
 * Implements one analysis execution: the foundations, ground masses and analyses it covers, the
 * input values these ask for and the number of variations that results. The two selections are
 * comma-separated GUID lists in string properties and share one set of helpers, steered by a
 * TSelectionKind. Candidates are read from the database once and kept in DBActions and
 * DBGroundMasses. A generator offers fitting project objects for editing, while other executions
 * show what their lists name. InitRuntime has to build the selection inputs before they can be
 * prepared, and the variation factors stay cached until VariationCountRefreshed drops them.
 */
#include "analyses/TQClass_OstrelO_AnalyseExecute.h"

#include "analyses/OstrelClassSupport.h"
#include "analyses/OstrelNormReferences.h"
#include "analyses/TQClass_OstrelO_Analyse_ExeResults.h"
#include "analyses/TQClass_OstrelO_Analyses.h"
#include "analyses/TQClass_OstrelO_Foundation.h"
#include "analyses/TQClass_OstrelO_GroundMass.h"
#include "analyses/TQClass_OstrelO_ModelNorms.h"
#include "analyses/TQClass_Ostrel_Analyse_Models.h"
#include "analyses/TQClass_Ostrel_Analyses.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "analyses/ui/OstrelSelectAnalysisResults.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "database/object/TQClass_Database.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "editors/measurement/TQClass_InputPropertyRef.h"
#include "editors/measurement/TQClass_InputPropertyValue.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <functional>

namespace quarvo {

using enum TInputPropertyVariationType;

QUARVO_CLASS_IMPL(TQClass_OstrelO_AnalyseExecute)

QStringList SplitOstrelGUIDs(const QString& AGUIDs) {
    // Splitting an empty text would give one empty part, and the loops over the list would take it
    // for a GUID. Empty parts between commas are kept: "a, ,b" gives "a", an empty text and "b".
    if (AGUIDs.isEmpty()) return {};
    QStringList Parts = AGUIDs.split(u',');
    for (QString& Part : Parts) Part = Part.trimmed();
    return Parts;
}

namespace {

// What tells the foundation selection from the ground-model selection.
struct TSelectionKind {
    const char* Descriptor;
    int GUIDsIdent;       // ActionGUIDs or GroundMassGUIDs of the execution
    int UseIdent;         // the execution's use-in-analysis-name switch
    int AnalysesIdent;    // the candidate's analyses
    int TreeNameIdent;    // the candidate's TreeName
    quint16 Description;  // the input's caption
};
// The first two numbers address properties of the execution, the next two properties of the
// candidate. Renumbering 5, 6, 11 or 12 in InitProperties therefore means changing them here as
// well.
constexpr TSelectionKind FoundationKind{"Q1GRACTN", 5, 11, 8, 7, 4938};
constexpr TSelectionKind GroundMassKind{"Q1GRGRM", 6, 12, 4, 6, 5065};

constexpr int CandidateNameIdent = 1;
// Valid for foundations and ground masses alike. The execution keeps its own GUID under number 1,
// so this constant must not be used on it.
constexpr int CandidateGUIDIdent = 2;

TQ_Quarvo* ItemAt(const TQ_Quarvo* AList, int AIndex) {
    return AList ? dynamic_cast<TQ_Quarvo*>(AList->At(AIndex)) : nullptr;
}

QString CandidateGUID(const TQ_Quarvo* ACandidate) {
    return ACandidate ? ACandidate->GetPVString(CandidateGUIDIdent) : QString();
}

const TQ_Quarvo* FindCandidate(const std::vector<std::unique_ptr<TQ_Quarvo>>& AList, const QString& AGUID) {
    // The comparison is exact, including case, and the first match wins among duplicates. The
    // returned object still belongs to the list and is valid until the list is cleared.
    for (const auto& Candidate : AList)
        if (CandidateGUID(Candidate.get()) == AGUID) return Candidate.get();
    return nullptr;
}

// The class data of an object of the descriptor whose GUID property is the GUID, copied into the target.
bool ReadSource(TQClass_Database* ADatabase, const char* ADescriptor, const QString& AGUID, TQ_Quarvo& ATarget) {
    // An empty GUID would match an object whose own GUID property is empty, so it is refused
    // before the database is read.
    if (!ADatabase || AGUID.isEmpty()) return false;
    std::vector<std::unique_ptr<TQ_Quarvo>> Objects;
    auto Reader = CreateRoot<TQClass_DBData_Object>();
    Reader->OSTREL_ReadObjects(*ADatabase, QString(), QLatin1String(ADescriptor), Objects, 0, AGUID, false);
    // The GUID is compared again on the objects read, so the result does not depend on how the
    // reader filters. Without a match the target is left untouched.
    for (const auto& Object : Objects)
        if (CandidateGUID(Object.get()) == AGUID) {
            ATarget.AssignClass(Object.get());
            return true;
        }
    return false;
}

} // namespace

// ---- declaration and run-time

TQClass_OstrelO_AnalyseExecute::~TQClass_OstrelO_AnalyseExecute() = default;

// Declares the properties under the numbers by which the getters and the selection helpers address
// them. The order matters towards the end, where the conversion uses properties declared before
// it.
void TQClass_OstrelO_AnalyseExecute::InitProperties() {
    inherited::InitProperties();
    InitGUIDProperty(*this, 1);
    InitQuarvoClass(TQClass_InputPropertiesValues::Class(), 2);
    InitProperty<TQ_PropertyString>(3);
    InitQuarvoClass(TQClass_OstrelO_ModelNorms::Class(), 4);
    for (int Ident : {5, 6, 7, 8, 9, 10}) InitProperty<TQ_PropertyString>(Ident);
    InitBooleanProperty(*this, 11, true);
    InitBooleanProperty(*this, 12, true);
    InitProperty<TQ_PropertyString>(13);
    InitProperty<TQ_PropertyString>(14);
    // The default is tied to the result of InitProperty: when that returns false, the unit system
    // already present stays as it is.
    if (InitProperty<TQ_PropertyString>(15)) SetPVString(15, OstrelDefaultUnitSystemGUID);
    // ConvertSingleAnalyse tests AnalysesAdded, fills list 16 and copies the norms of property 4,
    // so these must be in place before it is called.
    AnalysesAdded = InitQuarvoClass(TQClass_OstrelO_Analyses::Class(), 16);
    ConvertSingleAnalyse();
    InitProperty<TQ_PropertyDateTime>(17);
    InitProperty<TQ_PropertyString>(18);
    InitProperty<TQ_PropertyString>(19);
    InitQuarvoClass(TQClass_OstrelO_Analyse_ExeResults::Class(), 20);
    InitProperty<TQ_PropertyString>(21);
}

void TQClass_OstrelO_AnalyseExecute::ConvertSingleAnalyse() {
    // once: an analysis of that type already in the list means the object was converted before
    TQClass_OstrelO_Analyses* Analyses = OstrelO_Analyses();
    const QString TypeGUID = SingleAnalyseConfGUID();
    if (AnalysesAdded || !Analyses || TypeGUID.isEmpty() || Analyses->FindAnalyse(TypeGUID)) return;
    const TQClass_Ostrel_Config* Config = OstrelConfigOf(this);
    // A type that the configuration does not know is not converted. The list then remains without
    // it, so the type check above does not block a later attempt.
    if (!Config || !Config->Ostrel_Analyses() || !Config->Ostrel_Analyses()->FindAnalysis(TypeGUID)) return;
    auto* Analyse = Analyses->AddClassToCollection<TQClass_OstrelO_Analyse>();
    Analyse->SetGUID(TypeGUID);
    // The single norms are assigned to the new analysis and property 4 is not cleared. It is the
    // search for the type in the list that keeps a second run from adding the analysis again.
    if (SingleModelNorms() && Analyse->ModelNorms()) Analyse->ModelNorms()->AssignClass(SingleModelNorms());
}

void TQClass_OstrelO_AnalyseExecute::AfterInitProperties() {
    inherited::AfterInitProperties();
    if (OstrelO_Analyses()) OstrelO_Analyses()->PrepareInputModelNorms();
    // Both switches are set on each call, so earlier values do not survive it. ValueChange can
    // turn them off later.
    SetUseActionInAnalysisName(true);
    SetUseGroundMassInAnalysisName(true);
}

std::unique_ptr<TQClass_InputPropertyValue>
TQClass_OstrelO_AnalyseExecute::NewSelectionInput(std::unique_ptr<TQClass_InputProperty>& ADefinition) {
    // The definition is handed back through the reference and owned by the caller, while the input
    // receives a raw pointer to it. DoneRuntime accordingly releases the inputs before their
    // definitions.
    ADefinition = CreateRoot<TQClass_InputProperty>();
    ADefinition->PrepareStringEnumInput(true);
    auto Input = CreateRoot<TQClass_InputPropertyValue>();
    Input->AssignInputPropertyDefinitions(ADefinition.get(), QString());
    return Input;
}

void TQClass_OstrelO_AnalyseExecute::InitRuntime() {
    inherited::InitRuntime();
    // The callbacks capture this, so the input must not outlive the execution. It is kept in a
    // member and released in DoneRuntime.
    FInputActionGUIDS = NewSelectionInput(FInputActionDefinition);
    FInputActionGUIDS->OnGetPossiblePickupItems = [this](TQ_Quarvo* Items, TInputPropertyVariationType) {
        GetPossibleFoundationGUIDs(Items);
    };
    FInputActionGUIDS->OnGetCurrentPickupItems = [this](TQ_Quarvo* Items) { GetCurrentFoundationGUIDs(Items); };
    FInputActionGUIDS->OnSetCurrentPickupItems = [this](TQ_Quarvo* Items) { SetCurrentFoundationGUIDs(Items); };
    FInputActionGUIDS->OnPropertyValueChange = [this](TQ_Quarvo* Sender, TQ_Quarvo* Selected) {
        ActionGUIDsValueChange(Sender, Selected);
    };
    FInputGroundMassGUIDS = NewSelectionInput(FInputGroundMassDefinition);
    FInputGroundMassGUIDS->OnGetPossiblePickupItems = [this](TQ_Quarvo* Items, TInputPropertyVariationType) {
        GetPossibleGroundMassGUIDs(Items);
    };
    FInputGroundMassGUIDS->OnGetCurrentPickupItems = [this](TQ_Quarvo* Items) { GetCurrentGroundMassGUIDs(Items); };
    FInputGroundMassGUIDS->OnSetCurrentPickupItems = [this](TQ_Quarvo* Items) { SetCurrentGroundMassGUIDs(Items); };
    FInputGroundMassGUIDS->OnPropertyValueChange = [this](TQ_Quarvo* Sender, TQ_Quarvo* Selected) {
        GroundMassGUIDsValueChange(Sender, Selected);
    };
    // -1 marks a factor as not computed yet. Zero cannot serve for that, because it is a valid
    // result when nothing is selected.
    CurrentGroundMassVarCount = -1;
    CurrentFoundationVarCount = -1;
    CopyEngineResultFiles = false;
    FDBData_Object = CreateRoot<TQClass_DBData_Object>();
}

void TQClass_OstrelO_AnalyseExecute::DoneRuntime() {
    // Lists and read flags are reset together. A flag left at true would make ReadCandidates
    // return at once, and the emptied list would never be filled again.
    DBActions.clear();
    DBGroundMasses.clear();
    DBActionsRead = false;
    DBGroundMassesRead = false;
    FInputActionGUIDS.reset();
    FInputGroundMassGUIDS.reset();
    FInputActionDefinition.reset();
    FInputGroundMassDefinition.reset();
    FDBData_Object.reset();
    inherited::DoneRuntime();
}

QString TQClass_OstrelO_AnalyseExecute::GetUserClassName() const {
    return IsGenerator() ? Name() : TreeName();
}

void TQClass_OstrelO_AnalyseExecute::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboardOperations(ClipboardInfo);
}

void TQClass_OstrelO_AnalyseExecute::AfterAddCollectionItem() {
    inherited::AfterAddCollectionItem();
    SetPVString(1, NewGUIDText());
}

void TQClass_OstrelO_AnalyseExecute::TreeViewUI_CreateChildNodes() {
    if (OstrelO_Analyses()) TreeViewUI_AddChildClass(OstrelO_Analyses());
}

void TQClass_OstrelO_AnalyseExecute::AfterInitEditor() {
    TreeViewUI_ExpandNode(false);
    if (IsGenerator() && OstrelO_Analyses() && OstrelO_Analyses()->Count() == 0) OstrelO_Analyses()->TreeViewUI_SelectNode();
}

// ---- class-data hooks

void TQClass_OstrelO_AnalyseExecute::QObjectClassData_AfterLoad() {
    // The owner's name fields are rewritten from the class data on each load, so they follow the
    // properties. Without an owner just the input values are prepared.
    if (TQClass_QuarvoObject* Owner = OwnerObject()) {
        const QString Shown = GetUserClassName();
        Owner->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), Shown, true);
        Owner->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), Shown, true);
    }
    PrepareProperties();
}

void TQClass_OstrelO_AnalyseExecute::QObjectClassData_AfterCreate(bool CreateCopy) {
    // A copy gets a new GUID too, and the owner's OBJECTGUID is set from it below, so that the two
    // agree and differ from the source object.
    SetPVString(1, NewGUIDText());
    if (TQClass_QuarvoObject* Owner = OwnerObject()) {
        Owner->GENDATA_SetFieldContent(QStringLiteral("OBJECTGUID"), GUID(), true);
        // IsGenerator tests this field for 1, and PrepareProperties branches on IsGenerator. The
        // field therefore has to be written before the properties are prepared.
        Owner->GENDATA_SetFieldContentInteger(QStringLiteral("OBJECTOPT"), 1, true);
    }
    // A copy keeps the unit system and input values it came with. A new execution takes the
    // configured default first, because PrepareProperties passes the unit system on to the values.
    if (CreateCopy) return;
    if (const TQClass_Ostrel_Config* Config = OstrelConfigOf(this); Config && !Config->DefaultUnitSystemGUID.isEmpty())
        SetUnitSystemGUID(Config->DefaultUnitSystemGUID);
    PrepareProperties();
}

void TQClass_OstrelO_AnalyseExecute::QObjectClassData_SetVersion() {
    const TQClass_Ostrel_Config* Config = OstrelConfigOf(this);
    // Without a configuration the version is emptied instead of keeping the text of an earlier
    // save.
    SetPVString(21, Config ? Config->ConfigFileVersion() : QString());
}

// ---- properties and derived values

TQClass_InputPropertiesValues* TQClass_OstrelO_AnalyseExecute::InputPropertiesValues() const {
    return GetObjectAs<TQClass_InputPropertiesValues>(2);
}

TQClass_OstrelO_ModelNorms* TQClass_OstrelO_AnalyseExecute::SingleModelNorms() const {
    return GetObjectAs<TQClass_OstrelO_ModelNorms>(4);
}

TQClass_OstrelO_Analyses* TQClass_OstrelO_AnalyseExecute::OstrelO_Analyses() const {
    return GetObjectAs<TQClass_OstrelO_Analyses>(16);
}

TQClass_OstrelO_Analyse_ExeResults* TQClass_OstrelO_AnalyseExecute::PostProcExeResults() const {
    return GetObjectAs<TQClass_OstrelO_Analyse_ExeResults>(20);
}

QString TQClass_OstrelO_AnalyseExecute::FirstActionGUID() const {
    // Takes the text before the first comma: "a,b" gives "a", and an empty list gives an empty
    // text. Unlike SplitOstrelGUIDs it does not trim blanks.
    return ActionGUIDs().section(u',', 0, 0);
}

QString TQClass_OstrelO_AnalyseExecute::FirstGroundMassGUID() const {
    return GroundMassGUIDs().section(u',', 0, 0);
}

TQClass_DBData_Object* TQClass_OstrelO_AnalyseExecute::DBData_Object() const {
    return static_cast<TQClass_DBData_Object*>(FDBData_Object.get());
}

TQClass_QuarvoObject* TQClass_OstrelO_AnalyseExecute::OwnerObject() const {
    return GetParentClass<TQClass_QuarvoObject>();
}

QString TQClass_OstrelO_AnalyseExecute::ParentProjectID() const {
    const TQClass_QuarvoObject* Owner = OwnerObject();
    return Owner ? Owner->ProjectID() : QString();
}

TQClass_Database* TQClass_OstrelO_AnalyseExecute::ParentDatabase() const {
    const TQClass_QuarvoObject* Owner = OwnerObject();
    return Owner ? Owner->ParentDatabase() : nullptr;
}

bool TQClass_OstrelO_AnalyseExecute::IsGenerator() const {
    TQClass_QuarvoObject* Owner = OwnerObject();
    // An execution without an owner counts as a generator, so its inputs can be edited. With an
    // owner, the value 1 written by QObjectClassData_AfterCreate decides.
    return !Owner || Owner->GENDATA_GetFieldContentInteger(QStringLiteral("OBJECTOPT")) == 1;
}

TOstrelAnalysisProcessType TQClass_OstrelO_AnalyseExecute::AnalysisProcessType() const {
    const TQClass_QuarvoObject* Owner = OwnerObject();
    // The descriptor is compared without regard to case, and an execution without an owner is
    // treated as a basic one.
    return Owner && Owner->ObjectDescriptor().compare(QLatin1String("Q1GRPANL"), Qt::CaseInsensitive) == 0
               ? oanltp_postprocessing
               : oanltp_basic;
}

void TQClass_OstrelO_AnalyseExecute::RefreshFieldContentOnSVObject() {
    TQClass_QuarvoObject* Owner = OwnerObject();
    if (!Owner) return;
    const QString Shown = GetUserClassName();
    Owner->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), Shown, true);
    Owner->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), Shown, true);
    // This field takes TreeName in both cases, whereas the two name fields above show Name as long
    // as the execution is a generator.
    Owner->GENDATA_SetFieldContent(QStringLiteral("RESOBJNAME"), TreeName(), true);
}

// ---- input values

void TQClass_OstrelO_AnalyseExecute::PrepareProperties() {
    TQClass_InputPropertiesValues* Values = InputPropertiesValues();
    if (!Values) return;
    const TQClass_Ostrel_Config* Config = OstrelConfigOf(this);
    const TQClass_InputProperties* ConfigProperties = Config ? Config->InputProperties() : nullptr;
    // Outside a generator the values are set up as results from the configuration's properties,
    // and no parameters are collected from the analyses.
    if (!IsGenerator()) {
        Values->PrepareOstrelResultValues(ConfigProperties);
        return;
    }
    // First takes each parameter GUID once, Summary takes each mention. If two analyses ask for
    // the same parameter, First gets one entry and Summary two, so CalculateAutomaticType can take
    // both uses into account.
    auto First = CreateRoot<TQClass_InputPropertyRefs>();
    auto Summary = CreateRoot<TQClass_InputPropertyRefs>();
    auto Append = [&First, &Summary](const TQClass_InputPropertyRefs* ARefs) {
        for (int r = 0; ARefs && r < ARefs->Count(); ++r) {
            const TQClass_InputPropertyRef* Ref = ARefs->Ref(r);
            if (!Ref) continue;
            bool Listed = false;
            for (int i = 0; i < First->Count() && !Listed; ++i) Listed = First->Ref(i)->GUID() == Ref->GUID();
            if (!Listed) First->Insert(Ref->CreateRootClassCopy());
            Summary->Insert(Ref->CreateRootClassCopy());
        }
    };
    const TQClass_OstrelO_Analyses* Analyses = OstrelO_Analyses();
    for (int i = 0; Analyses && i < Analyses->Count(); ++i)
        if (const TQClass_Ostrel_Analyse* Type = Analyses->Analyse(i) ? Analyses->Analyse(i)->AnalyseConfig() : nullptr)
            Append(Type->GetPropertyRefs());
    // The norms come after the analysis types, so for a parameter that both ask for, First keeps
    // the reference of the analysis type.
    const std::unique_ptr<TQ_Quarvo> Norms = CurrentNormsOf(Analyses);
    for (int n = 0; n < Norms->Count(); ++n)
        if (const auto* Norm = dynamic_cast<const TQClass_Ostrel_Analyse_Norm*>(Norms->At(n)))
            Append(Norm->AnalysisParameters());
    First->CalculateAutomaticType(*Summary);
    // an empty reference list would offer every parameter of the configuration: nothing asked, nothing offered
    Values->PrepareFromConfig(First->Count() > 0 ? ConfigProperties : nullptr, First.get(), UnitSystemGUID(),
                              {TIpvPrepareOption::tipvpo_RemoveNotUsed});
}

void TQClass_OstrelO_AnalyseExecute::SetupUnitSystem() {
    if (InputPropertiesValues()) InputPropertiesValues()->SetupUnitSystem(UnitSystemGUID());
}

// ---- candidates and selection

void TQClass_OstrelO_AnalyseExecute::ReadCandidates(const QString& ADescriptor, const QString& AGUIDs,
                                                    std::vector<std::unique_ptr<TQ_Quarvo>>& AList, bool& ARead) {
    if (ARead) return;
    // Set before the read, and thus also when there is no database, so a failed attempt is not
    // repeated. Neither a changed GUID list nor new database objects cause another read until the
    // flag is cleared, as DoneRuntime does.
    ARead = true;
    TQClass_Database* Database = ParentDatabase();
    if (!Database) return;
    auto Reader = CreateRoot<TQClass_DBData_Object>();
    // A generator reads the project's objects of the descriptor, as its user still has to choose.
    // Other executions pass their stored GUIDs and no project, and with an empty GUID list they
    // read nothing.
    if (IsGenerator())
        Reader->OSTREL_ReadObjects(*Database, ParentProjectID(), ADescriptor, AList, 1, QString(), false);
    else if (!AGUIDs.isEmpty())
        Reader->OSTREL_ReadObjects(*Database, QString(), ADescriptor, AList, 2, AGUIDs, false);
}

void TQClass_OstrelO_AnalyseExecute::ReadDBActions() {
    ReadCandidates(QLatin1String(FoundationKind.Descriptor), ActionGUIDs(), DBActions, DBActionsRead);
}

void TQClass_OstrelO_AnalyseExecute::ReadDBGroundMasses() {
    ReadCandidates(QLatin1String(GroundMassKind.Descriptor), GroundMassGUIDs(), DBGroundMasses, DBGroundMassesRead);
}

namespace {

void RemoveUseless(TQ_Quarvo& AExecution, int AGUIDsIdent, const TQ_Quarvo* AItems) {
    QStringList Kept;
    // Keeps the GUIDs that still occur among the items, in their old order: "a,b,c" against the
    // items c and a becomes "a,c". Null or empty items empty the whole list.
    for (const QString& GUID : SplitOstrelGUIDs(AExecution.GetPVString(AGUIDsIdent))) {
        bool Found = false;
        for (int i = 0; AItems && i < AItems->Count() && !Found; ++i) Found = CandidateGUID(ItemAt(AItems, i)) == GUID;
        if (Found) Kept << GUID;
    }
    AExecution.SetPVString(AGUIDsIdent, Kept.join(u','));
}

void GetPossible(TQClass_OstrelO_AnalyseExecute& AExecution, const TSelectionKind& AKind,
                 const std::vector<std::unique_ptr<TQ_Quarvo>>& ACandidates, TQ_Quarvo* AItems, QString& RSaveList) {
    const bool Generator = AExecution.IsGenerator();
    const TQClass_OstrelO_Analyses* Needed = AExecution.OstrelO_Analyses();
    for (const auto& Candidate : ACandidates) {
        const auto* Own = Candidate->GetObjectAs<TQClass_OstrelO_Analyses>(AKind.AnalysesIdent);
        // A generator offers a candidate if its own analyses pass HasNeededParams for the analyses
        // of the execution. If either side has no analyses object, the candidate is not offered.
        if (Generator && !(Needed && Own && Needed->HasNeededParams(*Own))) continue;
        AItems->Insert(Candidate->CreateRootClassCopy());
    }
    // Past this point the execution itself is changed, although the caller asked for a list.
    // Selected GUIDs that are no longer offered are dropped, and the saved list follows so that
    // ValueChange cannot bring them back. Other executions keep their stored GUIDs.
    if (!Generator) return;
    RemoveUseless(AExecution, AKind.GUIDsIdent, AItems);
    RSaveList = AExecution.GetPVString(AKind.GUIDsIdent);
}

void GetCurrent(const TQClass_OstrelO_AnalyseExecute& AExecution, const TSelectionKind& AKind,
                const std::vector<std::unique_ptr<TQ_Quarvo>>& ACandidates, TQ_Quarvo* AItems) {
    // The items follow the order of the stored GUIDs, not that of the candidates. A GUID without a
    // candidate is passed over but stays in the property.
    for (const QString& GUID : SplitOstrelGUIDs(AExecution.GetPVString(AKind.GUIDsIdent))) {
        auto* Candidate = const_cast<TQ_Quarvo*>(FindCandidate(ACandidates, GUID));
        if (!Candidate) continue;
        // The name is overwritten in the cached candidate itself, before the copy is made, so
        // later readers of the list see it too. Repeating this is harmless, since TreeName is a
        // different property and does not change.
        if (!AExecution.IsGenerator())
            Candidate->SetPVString(CandidateNameIdent, Candidate->GetPVString(AKind.TreeNameIdent));
        AItems->Insert(Candidate->CreateRootClassCopy());
    }
}

void SetCurrent(TQ_Quarvo& AExecution, const TSelectionKind& AKind, const TQ_Quarvo* AItems, QString& RSaveList) {
    QStringList GUIDs;
    for (int i = 0; AItems && i < AItems->Count(); ++i) GUIDs << CandidateGUID(ItemAt(AItems, i));
    // Null or empty items clear the selection. The saved list takes the same text, so this is the
    // selection that ValueChange restores later.
    AExecution.SetPVString(AKind.GUIDsIdent, GUIDs.join(u','));
    RSaveList = AExecution.GetPVString(AKind.GUIDsIdent);
}

void ValueChange(TQ_Quarvo& AExecution, const TSelectionKind& AKind, TQ_QuarvoClass AItemClass, TQ_Quarvo* ASender,
                 TQ_Quarvo* ASelected, const QString& ASaveList) {
    const auto* Value = dynamic_cast<const TQClass_InputPropertyValue*>(ASender);
    if (!Value) return;
    // Choosing a single constant shortens the property but leaves the saved list alone. With "a,b"
    // saved, selecting a constant stores "a", and switching back to a variation restores "a,b".
    if (Value->VariationType() != ipnt_constant)
        AExecution.SetPVString(AKind.GUIDsIdent, ASaveList);
    else if (ASelected && ASelected->InheritsFrom(AItemClass))
        AExecution.SetPVString(AKind.GUIDsIdent, CandidateGUID(ASelected));
    else
        AExecution.SetPVString(AKind.GUIDsIdent, QString());
    AExecution.SetPVBoolean(AKind.UseIdent, Value->UseInAnalysisName());
}

void PrepareInput(TQClass_OstrelO_AnalyseExecute& AExecution, const TSelectionKind& AKind,
                  TQClass_InputPropertyValue* AInput, const std::function<void(TQ_Quarvo*)>& AGetPossible,
                  const std::function<void(TQ_Quarvo*)>& AGetCurrent, QString& RSaveList) {
    if (!AInput) return;
    const std::unique_ptr<TQ_Quarvo> Possible = CreateRoot(TQClass_QuarvoCollection::Class());
    // The collected items are not used. The call is made for its effect on a generator, where it
    // drops selected GUIDs that are no longer offered. It must therefore come before the current
    // items are collected and before the GUID property is read below.
    AGetPossible(Possible.get());
    if (TQClass_InputProperty* Definition = AInput->PropertyDefinitions())
        Definition->SetPVString(3, GetText(AKind.Description));
    const std::unique_ptr<TQ_Quarvo> Current = CreateRoot(TQClass_QuarvoCollection::Class());
    AGetCurrent(Current.get());
    QStringList Names;
    for (int i = 0; i < Current->Count(); ++i) if (const TQ_Quarvo* Item = ItemAt(Current.get(), i)) Names << Item->GetPVString(CandidateNameIdent);
    AInput->SetInputValue(Names.join(u','));
    AInput->SetInputValueList(Names.join(u','));
    const QString GUIDs = AExecution.GetPVString(AKind.GUIDsIdent);
    RSaveList = GUIDs;
    // None or one GUID makes a constant, two or more make a list: "a" is a constant, "a,b" a list.
    // The stored GUIDs are counted here, not the names found, so a missing object does not change
    // the type.
    AInput->SetVariationType(SplitOstrelGUIDs(GUIDs).size() < 2 ? ipnt_constant : ipnt_list);
    AInput->SetPVBoolean(8, AExecution.GetPVBoolean(AKind.UseIdent));
    AInput->ShowUseInAnalysisName = false;
    // Variations and editing are open to a generator alone; other executions show their selection
    // without letting it be changed.
    AInput->ShowVariations = AExecution.IsGenerator();
    AInput->AllowEdit = AExecution.IsGenerator();
}

} // namespace

void TQClass_OstrelO_AnalyseExecute::GetPossibleFoundationGUIDs(TQ_Quarvo* Items) {
    if (!Items) return;
    // The collection is emptied first, so a repeated call does not list candidates twice.
    // GetCurrentFoundationGUIDs does not do this and appends, so its caller has to pass an empty
    // collection.
    Items->FreeAll();
    ReadDBActions();
    GetPossible(*this, FoundationKind, DBActions, Items, SaveActionGUIDSList);
}

void TQClass_OstrelO_AnalyseExecute::GetPossibleGroundMassGUIDs(TQ_Quarvo* Items) {
    if (!Items) return;
    Items->FreeAll();
    ReadDBGroundMasses();
    GetPossible(*this, GroundMassKind, DBGroundMasses, Items, SaveGroundMassGUIDSList);
}

void TQClass_OstrelO_AnalyseExecute::GetCurrentFoundationGUIDs(TQ_Quarvo* Items) {
    if (!Items) return;
    ReadDBActions();
    GetCurrent(*this, FoundationKind, DBActions, Items);
}

void TQClass_OstrelO_AnalyseExecute::GetCurrentGroundMassGUIDs(TQ_Quarvo* Items) {
    if (!Items) return;
    ReadDBGroundMasses();
    GetCurrent(*this, GroundMassKind, DBGroundMasses, Items);
}

void TQClass_OstrelO_AnalyseExecute::SetCurrentFoundationGUIDs(TQ_Quarvo* Items) {
    SetCurrent(*this, FoundationKind, Items, SaveActionGUIDSList);
}

void TQClass_OstrelO_AnalyseExecute::SetCurrentGroundMassGUIDs(TQ_Quarvo* Items) {
    SetCurrent(*this, GroundMassKind, Items, SaveGroundMassGUIDSList);
}

void TQClass_OstrelO_AnalyseExecute::ActionGUIDsValueChange(TQ_Quarvo* Sender, TQ_Quarvo* SelectedObject) {
    ValueChange(*this, FoundationKind, TQClass_OstrelO_Foundation::Class(), Sender, SelectedObject,
                SaveActionGUIDSList);
}

void TQClass_OstrelO_AnalyseExecute::GroundMassGUIDsValueChange(TQ_Quarvo* Sender, TQ_Quarvo* SelectedObject) {
    ValueChange(*this, GroundMassKind, TQClass_OstrelO_GroundMass::Class(), Sender, SelectedObject,
                SaveGroundMassGUIDSList);
}

void TQClass_OstrelO_AnalyseExecute::RemoveUselessActionGUIDs(const TQ_Quarvo* Items) {
    RemoveUseless(*this, FoundationKind.GUIDsIdent, Items);
}

void TQClass_OstrelO_AnalyseExecute::RemoveUselessGMGUIDs(const TQ_Quarvo* Items) {
    RemoveUseless(*this, GroundMassKind.GUIDsIdent, Items);
}

void TQClass_OstrelO_AnalyseExecute::PrepareInputAction() {
    PrepareInput(
        *this, FoundationKind, FInputActionGUIDS.get(), [this](TQ_Quarvo* Items) { GetPossibleFoundationGUIDs(Items); },
        [this](TQ_Quarvo* Items) { GetCurrentFoundationGUIDs(Items); }, SaveActionGUIDSList);
}

void TQClass_OstrelO_AnalyseExecute::PrepareInputGroundMass() {
    PrepareInput(
        *this, GroundMassKind, FInputGroundMassGUIDS.get(),
        [this](TQ_Quarvo* Items) { GetPossibleGroundMassGUIDs(Items); },
        [this](TQ_Quarvo* Items) { GetCurrentGroundMassGUIDs(Items); }, SaveGroundMassGUIDSList);
}

bool TQClass_OstrelO_AnalyseExecute::ReadSourceGroundMass(TQClass_Database* ADatabase, const QString& AGUID,
                                                          TQClass_OstrelO_GroundMass& ATarget) {
    if (!ReadSource(ADatabase, GroundMassKind.Descriptor, AGUID, ATarget)) return false;
    // The properties are prepared after the data has been assigned, so that they fit the mass just
    // read; GroundMassFactor asks the target for its variation count right afterwards. On failure
    // the target is neither assigned nor prepared.
    ATarget.PrepareProperties();
    return true;
}

bool TQClass_OstrelO_AnalyseExecute::ReadSourceFoundation(TQClass_Database* ADatabase, const QString& AGUID,
                                                          TQClass_OstrelO_Foundation& ATarget) {
    if (!ReadSource(ADatabase, FoundationKind.Descriptor, AGUID, ATarget)) return false;
    ATarget.PrepareProperties();
    return true;
}

// ---- variation counts

int TQClass_OstrelO_AnalyseExecute::GroundMassFactor() {
    // The selected masses are alternatives, so their counts are added, not multiplied: masses with
    // 2 and 3 variations give 5. A GUID that cannot be read adds nothing. The sum is cached, and a
    // later change of the selection does not alter it until the cache is reset to -1.
    if (CurrentGroundMassVarCount == -1) {
        int Sum = 0;
        for (const QString& GUID : SplitOstrelGUIDs(GroundMassGUIDs())) {
            auto Mass = CreateRoot<TQClass_OstrelO_GroundMass>();
            if (ReadSourceGroundMass(ParentDatabase(), GUID, *Mass)) Sum += Mass->VariationCount();
        }
        CurrentGroundMassVarCount = Sum;
    }
    return CurrentGroundMassVarCount;
}

int TQClass_OstrelO_AnalyseExecute::FoundationFactor() {
    // Reading a foundation goes to the database for each GUID. The cache limits this to one pass,
    // however many analyses VariationCount multiplies the factor into.
    if (CurrentFoundationVarCount == -1) {
        int Sum = 0;
        for (const QString& GUID : SplitOstrelGUIDs(ActionGUIDs())) {
            auto Foundation = CreateRoot<TQClass_OstrelO_Foundation>();
            if (ReadSourceFoundation(ParentDatabase(), GUID, *Foundation)) Sum += Foundation->VariationCount();
        }
        CurrentFoundationVarCount = Sum;
    }
    return CurrentFoundationVarCount;
}

int TQClass_OstrelO_AnalyseExecute::GetModelNormsVariationCount(const TQClass_OstrelO_ModelNorms* AModelNorms) {
    // Leaving before the factors are called also keeps their caches intact. Without a database
    // they would find nothing and store 0, which would remain even once a database is there.
    if (!ParentDatabase()) return 0;
    // Missing input values or norms count as 1 and so leave the product unchanged, while a factor
    // of 0 makes it 0. With 2 value variations, 3 norm variations, a ground mass factor of 5 and a
    // foundation factor of 1 the result is 30.
    const int Values = InputPropertiesValues() ? InputPropertiesValues()->VariationCount() : 1;
    const int Norms = AModelNorms ? AModelNorms->VariationCount() : 1;
    return Values * Norms * GroundMassFactor() * FoundationFactor();
}

int TQClass_OstrelO_AnalyseExecute::GetAnalysisSerieVariationCount(TQClass_OstrelO_Analyse* AMasterAnalyse) {
    std::vector<TQClass_OstrelO_Analyse*> Serie;
    if (OstrelO_Analyses()) OstrelO_Analyses()->GetAnalysisSerie(AMasterAnalyse, Serie);
    int Sum = 0;
    // The analyses of a serie are added up, each with its own norms but with the same values and
    // factors. An empty serie gives 0.
    for (const TQClass_OstrelO_Analyse* A : Serie) Sum += GetModelNormsVariationCount(A->ModelNorms());
    return Sum;
}

QString TQClass_OstrelO_AnalyseExecute::VariationCount() {
    QStringList Counts;
    int Sum = 0;
    const TQClass_OstrelO_Analyses* Analyses = OstrelO_Analyses();
    for (int i = 0; Analyses && i < Analyses->Count(); ++i) {
        const TQClass_OstrelO_Analyse* A = Analyses->Analyse(i);
        const int Count = GetModelNormsVariationCount(A ? A->ModelNorms() : nullptr);
        Counts << QString::number(Count);
        Sum += Count;
    }
    QString Text = Counts.join(QStringLiteral(" + "));
    // The total is appended when there is something to add: counts of 30 and 12 give "30 + 12 =
    // 42", a single 30 stays "30", and without analyses the text is empty.
    if (Counts.size() > 1) Text += QStringLiteral(" = ") + QString::number(Sum);
    return Text;
}

QString TQClass_OstrelO_AnalyseExecute::VariationCountRefreshed() {
    // Needed after the selection or a selected object has changed, since the cached factors do not
    // notice that. Both are read again on their next use.
    CurrentGroundMassVarCount = -1;
    CurrentFoundationVarCount = -1;
    return VariationCount();
}

// ---- post-processing inputs

bool TQClass_OstrelO_AnalyseExecute::SelectAnalysisResults() {
    TQClass_Database* Database = ParentDatabase();
    if (!Database) return false;
    const bool Chosen = SelectAnalysisResultsDialog(Database, ParentProjectID(), this);
    // The dialog works on this execution directly; the owner's table is rewritten when it reports
    // a choice and stays as it is otherwise.
    if (Chosen) RefreshPostProcsOnSVObject();
    return Chosen;
}

void TQClass_OstrelO_AnalyseExecute::CheckExistingPostProcExeResults() {
    TQClass_Database* Database = ParentDatabase();
    TQClass_OstrelO_Analyse_ExeResults* Results = PostProcExeResults();
    if (!Database || !Results || !FDBData_Object) return;
    bool Removed = false;
    // Runs from the end, because AtFree moves the later items down. Going forward, the item after
    // a removed one would be skipped.
    for (int i = Results->Count() - 1; i >= 0; --i)
        if (const TQClass_OstrelO_Analyse_ExeResult* Result = Results->Result(i);
            Result && !DBData_Object()->OSTREL_HasResultObject(*Database, Result->ResultAnalysisGUID())) {
            Results->AtFree(i);
            Removed = true;
        }
    // The table is rebuilt once after the loop, and just when a result was removed, so a check
    // that finds nothing leaves the owner's records alone.
    if (Removed) RefreshPostProcsOnSVObject();
}

void TQClass_OstrelO_AnalyseExecute::RefreshPostProcsOnSVObject() {
    TQClass_QuarvoObject* Owner = OwnerObject();
    const TQClass_OstrelO_Analyse_ExeResults* Results = PostProcExeResults();
    if (!Owner || !Results) return;
    TQClass_Table* Table = Owner->TABLES_TableNeeded(QStringLiteral("Q1PCAREL"));
    if (!Table) return;
    const int GUIDField = Table->FindFieldIndex(QStringLiteral("CONSANGUID"));
    const int TypeField = Table->FindFieldIndex(QStringLiteral("ANTYPEGUID"));
    // Both fields are checked before the records are cleared, so a table lacking one of them keeps
    // its contents.
    if (GUIDField < 0 || TypeField < 0) return;
    // The records are rebuilt from the whole result list, which removes rows of deleted results
    // and prevents duplicates when the method runs again.
    Table->ClearRecords();
    for (int i = 0; i < Results->Count(); ++i) {
        const TQClass_OstrelO_Analyse_ExeResult* Result = Results->Result(i);
        TQClass_Record* Record = Result ? Table->AppendObjectRecord() : nullptr;
        if (!Record) continue;
        Record->SetValue(GUIDField, Result->ResultAnalysisGUID());
        Record->SetValue(TypeField, Result->ResultAnalysisTypeGUID());
    }
}

} // namespace quarvo
