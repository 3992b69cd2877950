/*
 * Builds the property pages of the kernel's definition objects on one shared base that ties
 * controls to numbered properties. A page's constructor adds its rows from top to bottom and
 * closes with FinishRows; adding a bound edit or check box both records it for loading and
 * connects it for storing. SetupEdits loads the bound controls and then calls SetupMore, where the
 * pages fill their lists, radio buttons and spin edits. User input goes into the object at once,
 * followed by Changed, while FInSetup keeps values set during loading from being stored back.
 */
#include "analyses/ui/TQFRM_Ostrel_DefinitionPages.h"

#include "analyses/TQClass_Ostrel_AnalyseRefs.h"
#include "analyses/TQClass_Ostrel_Analyse_Models.h"
#include "analyses/TQClass_Ostrel_Analyses.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "analyses/TQClass_Ostrel_FoundationClasses.h"
#include "analyses/ui/KernelPageSupport.h"
#include "base/QuarvoTexts.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "editors/measurement/TQClass_InputPropertyRef.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;
using namespace kernelpages;

namespace {

// The rule decides which blanks survive: " Pile " becomes "Pile" with dtr_BothEnds, " Pile" with
// dtr_RightEnd, and stays as typed with dtr_None.
QString Trimmed(const QString& AText, TDefinitionTrimRule ARule) {
    switch (ARule) {
    case TDefinitionTrimRule::dtr_BothEnds: return Trim(AText);
    case TDefinitionTrimRule::dtr_RightEnd: return TrimRight(AText);
    case TDefinitionTrimRule::dtr_None: break;
    }
    return AText;
}

// The entry carries a bare pointer and owns nothing, so the list must be refilled before its
// objects go away. The pointer goes in as TObject* and ChosenObject takes it out as the same type;
// casting the void* straight to a derived class could give a wrong address.
void AddObjectItem(QComboBox* AList, const QString& AText, TObject* AObject) {
    AList->addItem(AText, QVariant::fromValue<void*>(static_cast<void*>(AObject)));
}

TObject* ChosenObject(const QComboBox* AList) {
    // With no entry chosen (index -1) Qt returns an invalid QVariant, which converts to a null
    // pointer, the same result as for an entry added with a null object.
    return static_cast<TObject*>(AList->currentData().value<void*>());
}

// The GUID (property 1) of the chosen entry's object; empty for an entry without one.
QString ChosenGUID(const QComboBox* AList) {
    // The cast passes a null pointer through, so no choice and a blank entry both end in an empty
    // string.
    const auto* Object = dynamic_cast<const TQ_Quarvo*>(ChosenObject(AList));
    return Object ? Object->GetPVString(1) : QString();
}

// The user names of the configuration's definitions with the definitions.
void FillDefinitions(QComboBox* AList, const TQClass_Ostrel_Config* AConfig) {
    // Without a configuration the list is left as it is; the callers have cleared it before.
    if (!AConfig) return;
    const TQClass_Ostrel_Analyses* Definitions = AConfig->Ostrel_Analyses();
    for (int i = 0; i < Definitions->Count(); ++i)
        AddObjectItem(AList, Definitions->Analyse(i)->GetUserClassName(), Definitions->Analyse(i));
}

// The range of 0 to 10000 is set before a value is loaded. The result type page calls this from
// its initialiser list, which works because the base class, and FramePanel with it, is already
// built by then.
TQuarvoSpinEdit* CountSpin(QWidget* AParent, const char* AName) {
    auto* Spin = NamedWidget<TQuarvoSpinEdit>(AParent, AName);
    Spin->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    Spin->SetMinValue(0);
    Spin->SetMaxValue(10000);
    Spin->SetIncrement(1);
    return Spin;
}

} // namespace

// ---- the shared page

QUARVO_FRAME_CLASS_IMPL(TQFRM_Ostrel_DefinitionPage)

TQFRM_Ostrel_DefinitionPage::TQFRM_Ostrel_DefinitionPage(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedPanel(this, "FramePanel")) {
    FramePanel->SetPanelStyle(TQuarvoPanelStyle::qps_Lowered);
    auto* Outer = new QVBoxLayout(this);
    Outer->setContentsMargins(0, 0, 0, 0);
    Outer->addWidget(FramePanel);
    FGrid = new QGridLayout(FramePanel);
    // Column 1 holds the controls and takes the spare width; the labels in column 0 keep the width
    // they need.
    FGrid->setColumnStretch(1, 1);
}

// One call gives a text property its row, its loading through FEdits and its storing through the
// text handler, so a page needs no further code for it. ACaption is set where the text is part of
// the object's caption.
TQuarvoEdit* TQFRM_Ostrel_DefinitionPage::AddEdit(const char* AName, quint16 ALabelText, int AProperty,
                                                  TDefinitionTrimRule ARule, bool ACaption) {
    auto* Edit = NamedWidget<TQuarvoEdit>(FramePanel, AName);
    AddRow(nullptr, ALabelText, Edit);
    FEdits.push_back({Edit, AProperty, ARule, ACaption});
    // The handler captures copies instead of a reference to the new FEdits element, because a
    // later push_back may move the elements.
    OnText(this, Edit, FInSetup, [this, Edit, AProperty, ARule, ACaption] {
        if (!FPropQuarvo) return;
        // The value is stored before Changed runs, so a caption refreshed there is already built
        // from the new text. The edit itself is not rewritten with the trimmed text.
        FPropQuarvo->SetPVString(AProperty, Trimmed(Edit->text(), ARule));
        Changed(ACaption);
    });
    return Edit;
}

// The counterpart of AddEdit for a yes/no property. The box carries its own text, so its row has
// no label, and a click never refreshes the caption.
TQuarvoCheckBox* TQFRM_Ostrel_DefinitionPage::AddCheck(const char* AName, const QString& AText, int AProperty) {
    auto* Check = NamedWidget<TQuarvoCheckBox>(FramePanel, AName);
    Check->setText(AText);
    AddRow(Check);
    FChecks.push_back({Check, AProperty});
    OnClick(this, Check, FInSetup, [this, Check, AProperty] {
        if (!FPropQuarvo) return;
        FPropQuarvo->SetPVBoolean(AProperty, Check->isChecked());
        Changed(false);
    });
    return Check;
}

TQuarvoLabel* TQFRM_Ostrel_DefinitionPage::AddLabel(const char* AName, const QString& AText) {
    auto* Label = NamedWidget<TQuarvoLabel>(FramePanel, AName);
    Label->setText(AText);
    // Spans both columns, since the text stands as a heading over the rows below it and belongs to
    // no single control.
    FGrid->addWidget(Label, FRow++, 0, 1, 2);
    return Label;
}

void TQFRM_Ostrel_DefinitionPage::AddRow(const char* ALabelName, quint16 ALabelText, QWidget* AControl) {
    auto* Label = new TQuarvoLabel(FramePanel);
    // Without a name of its own the label is called after the control: EDName gets LBEDName. Pages
    // that need another name, such as LBDepAnalysis, pass it in.
    Label->setObjectName(ALabelName ? QLatin1String(ALabelName) : QStringLiteral("LB") + AControl->objectName());
    Label->setText(GetTextColon(ALabelText));
    FGrid->addWidget(Label, FRow, 0);
    // FRow moves on only here, after the label, so that both land in the same row.
    FGrid->addWidget(AControl, FRow++, 1);
}

void TQFRM_Ostrel_DefinitionPage::AddRow(QWidget* AControl) {
    FGrid->addWidget(AControl, FRow++, 1);
}

// Given a parent, the label is only created and the caller has to place it in that parent's
// layout; without one it takes a full row of the grid. It is recorded in both cases, so SetupEdits
// fills it either way.
TQuarvoLabel* TQFRM_Ostrel_DefinitionPage::AddGUIDLabel(QWidget* AParent) {
    auto* Label = NamedWidget<TQuarvoLabel>(AParent ? AParent : FramePanel, "LBGUID");
    if (!AParent) FGrid->addWidget(Label, FRow++, 0, 1, 2);
    FGUIDLabels.push_back(Label);
    return Label;
}

// Has to come after the last row, because the height is measured from the rows present at that
// moment.
void TQFRM_Ostrel_DefinitionPage::FinishRows() {
    // The row at FRow takes the spare height and keeps the rows above together at the top. Where a
    // page has put a widget there through rowCount(), that widget's row does the stretching.
    FGrid->setRowStretch(FRow, 1);
    // the frame handler keeps the frame panel's height as it finds it
    const QSize Needed = FramePanel->sizeHint();
    // The panel is never made narrower, but its height is set exactly: at 300 wide with a hint of
    // 240 x 180 it becomes 300 x 180.
    FramePanel->resize(std::max(FramePanel->width(), Needed.width()), Needed.height());
    FitHeight(this);
}

// The bindings and SetupMore share one InSetup scope, so handlers stay quiet throughout. SetupMore
// is reached only with an object present, which is why some overrides use FPropQuarvo without
// testing it.
void TQFRM_Ostrel_DefinitionPage::SetupEdits() {
    if (!FPropQuarvo) return;
    InSetup(FInSetup, [this] {
        for (const TEditBinding& B : FEdits) B.Edit->setText(FPropQuarvo->GetPVString(B.Property));
        for (const TCheckBinding& B : FChecks) B.Check->setChecked(FPropQuarvo->GetPVBoolean(B.Property));
        for (TQuarvoLabel* Label : FGUIDLabels) Label->setText(QStringLiteral("GUID: ") + FPropQuarvo->GetPVString(1));
        SetupMore();
    });
}

void TQFRM_Ostrel_DefinitionPage::Changed(bool ACaption) {
    // The caption is brought up to date before the change is announced.
    if (ACaption) RefreshClassName();
    PropertyChange(203);
}

// ---- analysis definition

QUARVO_FRAME_CLASS_IMPL(TQFRM_Ostrel_Analyse)

TQFRM_Ostrel_Analyse::TQFRM_Ostrel_Analyse(QWidget* AOwner) : TQFRM_Ostrel_DefinitionPage(AOwner) {
    using enum TDefinitionTrimRule;
    // The two names lose only trailing blanks, while the three texts below them are trimmed at
    // both ends. Only EDName refreshes the caption.
    EDName = AddEdit("EDName", 2051, 2, dtr_RightEnd, true);
    EDUser = AddEdit("EDUser", 4362, 10, dtr_RightEnd, false);
    EDExecName = AddEdit("EDExecName", 4978, 3, dtr_BothEnds, false);
    EDVersion = AddEdit("EDVersion", 2806, 7, dtr_BothEnds, false);
    EDXMLName = AddEdit("EDXMLName", 5066, 13, dtr_BothEnds, false);
    CBActive = AddCheck("CBActive", GetText(4357), 9);
    // The two radio buttons stand for one value and therefore have no binding; SetupMore loads
    // them and ProcessTypeClick stores them.
    RBBasic = NamedWidget<TQuarvoRadioButton>(FramePanel, "RBBasic");
    RBBasic->setText(GetText(5275));
    AddRow(RBBasic);
    RBPostProc = NamedWidget<TQuarvoRadioButton>(FramePanel, "RBPostProc");
    RBPostProc->setText(GetText(5276));
    AddRow(RBPostProc);
    CbxDepAnalysis = NamedWidget<TQuarvoCBDropDownList>(FramePanel, "CbxDepAnalysis");
    AddRow("LBDepAnalysis", 4668, CbxDepAnalysis);
    LBGUID = AddGUIDLabel();
    PNBottom = NamedPanel(FramePanel, "PNBottom");
    // rowCount() is the first free row and equals FRow here, but FRow is not advanced. FinishRows
    // thus stretches this very row, and the bottom alignment holds the panel at its lower edge.
    FGrid->addWidget(PNBottom, FGrid->rowCount(), 0, 1, 2, Qt::AlignBottom);
    FinishRows();
    for (QAbstractButton* Button : {static_cast<QAbstractButton*>(RBBasic), static_cast<QAbstractButton*>(RBPostProc)})
        OnClick(this, Button, FInSetup, [this] { ProcessTypeClick(); });
    // Clearing and filling the list also emit this signal, so FInSetup is tested before the
    // handler is called.
    connect(CbxDepAnalysis, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSetup) GuardedCall([this] { CbxDepAnalysisChange(); });
    });
}

void TQFRM_Ostrel_Analyse::SetupMore() {
    auto* Definition = dynamic_cast<TQClass_Ostrel_Analyse*>(FPropQuarvo);
    if (!Definition) return;
    // Anything other than postprocessing is shown as basic, so one of the two buttons is marked
    // for every value.
    const bool PostProcessing = Definition->GetAnalysisProcessType() == oanltp_postprocessing;
    RBPostProc->setChecked(PostProcessing);
    RBBasic->setChecked(!PostProcessing);
    // Cleared before the configuration is looked up, so that without one the list is empty and
    // holds no pointers from the object shown before.
    CbxDepAnalysis->clear();
    const auto* Config = Definition->GetParentClass<TQClass_Ostrel_Config>();
    if (!Config) return;
    FillDefinitions(CbxDepAnalysis, Config);
    // The blank entry with a null object lets the user remove the dependency: ChosenGUID gives an
    // empty string for it, and that is what gets stored.
    AddObjectItem(CbxDepAnalysis, QString(), nullptr);
    const TQClass_Ostrel_Analyse* Depended =
        Config->Ostrel_Analyses()->FindAnalysis(Definition->DependOnAnalysisGUID());
    // Qt selects the first entry when an empty list is filled. Without this reset, a GUID that
    // matches no definition would appear as a dependency on the first one.
    CbxDepAnalysis->setCurrentIndex(-1);
    if (Depended) CbxDepAnalysis->SetTextExt(Depended->GetUserClassName(), false);
}

void TQFRM_Ostrel_Analyse::ProcessTypeClick() {
    auto* Definition = dynamic_cast<TQClass_Ostrel_Analyse*>(FPropQuarvo);
    if (FInSetup || !Definition) return;
    // Both buttons share this handler, and the state of RBBasic alone decides which value is
    // stored.
    Definition->SetAnalysisProcessType(RBBasic->isChecked() ? oanltp_basic : oanltp_postprocessing);
    // Comes after the new type is stored, so the child nodes are refreshed from it and not from
    // the old one.
    Definition->TreeViewUI_RefreshChildNodes(true);
    Changed(false);
}

void TQFRM_Ostrel_Analyse::CbxDepAnalysisChange() {
    auto* Definition = dynamic_cast<TQClass_Ostrel_Analyse*>(FPropQuarvo);
    if (FInSetup || !Definition) return;
    Definition->SetDependOnAnalysisGUID(ChosenGUID(CbxDepAnalysis));
    Changed(false);
}

// ---- model

QUARVO_FRAME_CLASS_IMPL(TQFRM_Ostrel_Analyse_Model)

TQFRM_Ostrel_Analyse_Model::TQFRM_Ostrel_Analyse_Model(QWidget* AOwner) : TQFRM_Ostrel_DefinitionPage(AOwner) {
    using enum TDefinitionTrimRule;
    // Property numbers belong to the object's class: the name is 4 here but 2 in the analysis
    // definition, so a binding cannot be copied from one page to another unchanged.
    EDName = AddEdit("EDName", 2051, 4, dtr_RightEnd, true);
    EDXMLName = AddEdit("EDXMLName", 5066, 5, dtr_RightEnd, false);
    auto* Group = NamedWidget<TQuarvoGroupBox>(FramePanel, "Group1");
    Group->setTitle(GetTextColon(5855));
    Group1 = Group;
    auto* GroupLayout = new QVBoxLayout(Group);
    // The label is created inside the group, so AddGUIDLabel does not place it and the group's own
    // layout has to take it in.
    LBGUID = AddGUIDLabel(Group);
    GroupLayout->addWidget(LBGUID);
    // Placed in the first free row without advancing FRow, so the stretch set by FinishRows falls
    // on the group's row.
    FGrid->addWidget(Group, FGrid->rowCount(), 0, 1, 2);
    FinishRows();
}

// ---- norm

QUARVO_FRAME_CLASS_IMPL(TQFRM_Ostrel_Analyse_Norm)

TQFRM_Ostrel_Analyse_Norm::TQFRM_Ostrel_Analyse_Norm(QWidget* AOwner) : TQFRM_Ostrel_DefinitionPage(AOwner) {
    using enum TDefinitionTrimRule;
    EDName = AddEdit("EDName", 2051, 2, dtr_RightEnd, true);
    EDXMLName = AddEdit("EDXMLName", 5066, 4, dtr_RightEnd, false);
    CBDefault = AddCheck("CBDefault", GetText(4580), 7);
    CBIsActive = AddCheck("CBIsActive", GetText(4357), 10);
    LB_Exclusiv_for = AddLabel("LB_Exclusiv_for", GetTextColon(3804));
    // The three exclusive boxes are separate properties (9, 11 and 12) and do not switch each
    // other off, so several can be ticked together.
    CBExclusiveAnalysis = AddCheck("CBExclusiveAnalysis", QStringLiteral("Analysis"), 9);
    CBExclusiveGroundModel = AddCheck("CBExclusiveGroundModel", QStringLiteral("Ground model"), 11);
    CBExclusiveFoundation = AddCheck("CBExclusiveFoundation", QStringLiteral("Foundation"), 12);
    LBGUID = AddGUIDLabel();
    FinishRows();
}

// ---- ground behaviour

QUARVO_FRAME_CLASS_IMPL(TQFRM_Ostrel_Analyse_GM_GBehaviour)

TQFRM_Ostrel_Analyse_GM_GBehaviour::TQFRM_Ostrel_Analyse_GM_GBehaviour(QWidget* AOwner)
    : TQFRM_Ostrel_DefinitionPage(AOwner),
      CB_GroundBehaviour(NamedWidget<TQuarvoCBDropDownList>(FramePanel, "CB_GroundBehaviour")),
      EDOrder(NamedWidget<TQuarvoSpinEdit>(FramePanel, "EDOrder")) {
    EDOrder->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    EDOrder->SetIncrement(1);
    // The list and the spin edit already exist from the initialiser list; only here do they get
    // their rows, and the order of these calls is the order on the page.
    AddRow("LBGroundBehaviour", 2051, CB_GroundBehaviour);
    AddRow("LBOrder", 4600, EDOrder);
    FinishRows();
    connect(CB_GroundBehaviour, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSetup) GuardedCall([this] { CB_GroundBehaviourChange(); });
    });
    OnText(this, EDOrder, FInSetup, [this] { EDOrderChange(); });
}

void TQFRM_Ostrel_Analyse_GM_GBehaviour::SetupMore() {
    CB_GroundBehaviour->clear();
    const TQClass_Ostrel_Config* Config = FPropQuarvo->GetParentClass<TQClass_Ostrel_Config>();
    // An object without a configuration above it uses the one from KernelConfig(), so that the
    // dictionary can still be offered.
    if (!Config) Config = KernelConfig();
    if (Config) {
        const TQClass_Dictionary* Dictionary = Config->DictionaryGroundBehaviour();
        TStringList Longs;
        Dictionary->GetDefaultLongs(Longs, {}, nullptr, TResourceLanguage::gstr_automatic);
        // Texts and objects run in parallel in Longs. The object is kept with the entry because
        // CB_GroundBehaviourChange needs its code, not the text on display.
        for (int i = 0; i < Longs.Count(); ++i) AddObjectItem(CB_GroundBehaviour, Longs[i], Longs.Objects(i));
        CB_GroundBehaviour->setCurrentIndex(-1);
        // The object stores the code while the list shows long texts, so the code is first
        // translated into its text and that text is then selected.
        CB_GroundBehaviour->SetTextExt(Dictionary->SEARCH_DefaultLong(FPropQuarvo->GetPVString(1), false), false);
    }
    // Stands outside the dictionary block, so the order is loaded even when no configuration is
    // found.
    EDOrder->SetIntValue(FPropQuarvo->GetPVInt16(3));
}

void TQFRM_Ostrel_Analyse_GM_GBehaviour::CB_GroundBehaviourChange() {
    if (FInSetup || !FPropQuarvo) return;
    const auto* Code = dynamic_cast<const TQClass_DictionaryCode*>(ChosenObject(CB_GroundBehaviour));
    // When the choice has no dictionary code behind it, an empty code is stored.
    FPropQuarvo->SetPVString(1, Code ? Code->Code() : QString());
    // The caption is refreshed here, since the ground behaviour is what this page offers as the
    // object's name; a change of the order leaves the caption alone.
    Changed(true);
}

void TQFRM_Ostrel_Analyse_GM_GBehaviour::EDOrderChange() {
    if (FInSetup || !FPropQuarvo) return;
    FPropQuarvo->SetPVInt16(3, qint16(EDOrder->CheckedIntValue()));
    Changed(false);
}

// ---- result type

QUARVO_FRAME_CLASS_IMPL(TQFRM_Ostrel_Analyse_ExeResultType)

TQFRM_Ostrel_Analyse_ExeResultType::TQFRM_Ostrel_Analyse_ExeResultType(QWidget* AOwner)
    : TQFRM_Ostrel_DefinitionPage(AOwner),
      CbxAnalysisTypes(NamedWidget<TQuarvoCBDropDownList>(FramePanel, "CbxAnalysisTypes")),
      EDMin(CountSpin(FramePanel, "EDMin")), EDMax(CountSpin(FramePanel, "EDMax")) {
    AddRow("LBAnalysisTypes", 2854, CbxAnalysisTypes);
    LBNumber = AddLabel("LBNumber", GetTextColon(5279));
    AddRow("LBMin", 5934, EDMin);
    AddRow("LBMax", 4082, EDMax);
    FinishRows();
    connect(CbxAnalysisTypes, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSetup) GuardedCall([this] { CbxAnalysisTypesChange(); });
    });
    const std::pair<TQuarvoSpinEdit*, int> Spins[] = {{EDMin, 2}, {EDMax, 3}};
    // One handler is written for both spin edits. The init-captures copy the control and the
    // property number, because the loop's names refer to a local array that is gone once the
    // constructor returns.
    for (const auto& [Spin, Property] : Spins)
        OnText(this, Spin, FInSetup, [this, Spin = Spin, Property = Property] {
            if (!FPropQuarvo) return;
            FPropQuarvo->SetPVInt32(Property, Spin->CheckedIntValue());
            Changed(false);
        });
}

void TQFRM_Ostrel_Analyse_ExeResultType::SetupMore() {
    auto* Type = dynamic_cast<TQClass_Ostrel_Analyse_ExeResultType*>(FPropQuarvo);
    if (!Type) return;
    CbxAnalysisTypes->clear();
    const auto* Config = Type->GetParentClass<TQClass_Ostrel_Config>();
    // FillDefinitions accepts a null configuration, and the search below tests for it too, so the
    // limits are loaded in any case.
    FillDefinitions(CbxAnalysisTypes, Config);
    // Drops the first entry that Qt selects while filling; an unknown GUID then leaves the list
    // without a choice.
    CbxAnalysisTypes->setCurrentIndex(-1);
    if (const TQClass_Ostrel_Analyse* Named =
            Config ? Config->Ostrel_Analyses()->FindAnalysis(Type->ResultAnalysisTypeGUID()) : nullptr)
        CbxAnalysisTypes->SetTextExt(Named->GetUserClassName(), false);
    EDMin->SetIntValue(Type->MinSelectedResults());
    EDMax->SetIntValue(Type->MaxSelectedResults());
}

void TQFRM_Ostrel_Analyse_ExeResultType::CbxAnalysisTypesChange() {
    auto* Type = dynamic_cast<TQClass_Ostrel_Analyse_ExeResultType*>(FPropQuarvo);
    if (FInSetup || !Type) return;
    // This list has no blank entry, so no choice does not mean "none": the stored GUID is kept.
    if (ChosenObject(CbxAnalysisTypes)) Type->SetResultAnalysisTypeGUID(ChosenGUID(CbxAnalysisTypes));
    Changed(true);
}

// ---- foundation type

QUARVO_FRAME_CLASS_IMPL(TQFRM_Ostrel_FoundationType)

TQFRM_Ostrel_FoundationType::TQFRM_Ostrel_FoundationType(QWidget* AOwner) : TQFRM_Ostrel_DefinitionPage(AOwner) {
    using enum TDefinitionTrimRule;
    EDName = AddEdit("EDName", 2051, 2, dtr_RightEnd, true);
    EDGenName = AddEdit("EDGenName", 4350, 3, dtr_RightEnd, false);
    EDXMLPName = AddEdit("EDXMLPName", 4351, 4, dtr_RightEnd, false);
    EDXMLName = AddEdit("EDXMLName", 5066, 5, dtr_RightEnd, false);
    CB_UseExtProps = AddCheck("CB_UseExtProps", GetText(4994), 6);
    // Stored exactly as typed, with the blanks at both ends, unlike the other texts of this page.
    EDSublevelName = AddEdit("EDSublevelName", 5074, 7, dtr_None, false);
    AddLabel("LBDrawType", GetTextColon(1152));
    RBNo = NamedWidget<TQuarvoRadioButton>(FramePanel, "RBNo");
    RBNo->setText(GetText(1810));
    AddRow(RBNo);
    RBSpudcan = NamedWidget<TQuarvoRadioButton>(FramePanel, "RBSpudcan");
    RBSpudcan->setText(GetText(4320));
    AddRow(RBSpudcan);
    FinishRows();
    // after the binding's own handler, which stores the switch
    OnClick(this, CB_UseExtProps, FInSetup, [this] { EDSublevelName->setEnabled(CB_UseExtProps->isChecked()); });
    // The draw type is one value behind two buttons, so both lead to the same handler and neither
    // has a binding.
    for (QAbstractButton* Button : {static_cast<QAbstractButton*>(RBNo), static_cast<QAbstractButton*>(RBSpudcan)})
        OnClick(this, Button, FInSetup, [this] { DrawTypeClick(); });
}

void TQFRM_Ostrel_FoundationType::SetupMore() {
    auto* Type = dynamic_cast<TQClass_Ostrel_FoundationType*>(FPropQuarvo);
    if (!Type) return;
    // Both conditions must hold: a type with sections still has a disabled edit while
    // ShowDisabled() is true.
    EDSublevelName->setEnabled(Type->HasSections() && !ShowDisabled());
    // Any draw type other than spudcan marks RBNo.
    const bool Spudcan = Type->DrawType() == TOstrelFoundationDrawType::ostrfddt_spudcan;
    RBSpudcan->setChecked(Spudcan);
    RBNo->setChecked(!Spudcan);
}

void TQFRM_Ostrel_FoundationType::DrawTypeClick() {
    auto* Type = dynamic_cast<TQClass_Ostrel_FoundationType*>(FPropQuarvo);
    if (FInSetup || !Type) return;
    Type->SetDrawType(RBSpudcan->isChecked() ? TOstrelFoundationDrawType::ostrfddt_spudcan
                                             : TOstrelFoundationDrawType::ostrfddt_none);
    Changed(false);
}

void TQFRM_Ostrel_FoundationType::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample name is set inside InSetup, so the text handler does not write it into the object
    // the page may be showing.
    if (HelpCtrlClassMode) InSetup(FInSetup, [this] { EDName->setText(GetText(4320)); });
}

// ---- foundation class

QUARVO_FRAME_CLASS_IMPL(TQFRM_Ostrel_FoundationClass)

TQFRM_Ostrel_FoundationClass::TQFRM_Ostrel_FoundationClass(QWidget* AOwner) : TQFRM_Ostrel_DefinitionPage(AOwner) {
    EDName = AddEdit("EDName", 2051, 2, TDefinitionTrimRule::dtr_RightEnd, true);
    CBActive = AddCheck("CBActive", GetText(4357), 4);
    BTRefreshPreDef = NamedWidget<TQuarvoButton>(FramePanel, "BTRefreshPreDef");
    BTRefreshPreDef->setText(GetText(4355));
    AddRow(BTRefreshPreDef);
    FinishRows();
    connect(BTRefreshPreDef, &QPushButton::clicked, this, [this] { GuardedCall([this] { BTRefreshPreDefClick(); }); });
}

// Works on the class's list of types and not on a value of this page, so nothing is reloaded and
// Changed is not called. The cast also covers a page without an object.
void TQFRM_Ostrel_FoundationClass::BTRefreshPreDefClick() {
    if (auto* Class = dynamic_cast<TQClass_Ostrel_FoundationClass*>(FPropQuarvo))
        Class->FoundationTypes()->PreparePreDefinedFoundations();
}

// ---- parameter translation

QUARVO_FRAME_CLASS_IMPL(TQFRM_Ostrel_ParameterTranslation)

TQFRM_Ostrel_ParameterTranslation::TQFRM_Ostrel_ParameterTranslation(QWidget* AOwner)
    : TQFRM_Ostrel_DefinitionPage(AOwner) {
    // Both texts refresh the caption when edited, and both are trimmed at both ends.
    EDXMLName = AddEdit("EDXMLName", 5066, 1, TDefinitionTrimRule::dtr_BothEnds, true);
    EDDisplName = AddEdit("EDDisplName", 2237, 2, TDefinitionTrimRule::dtr_BothEnds, true);
    FinishRows();
}

// ---- foundation type of a norm

QUARVO_FRAME_CLASS_IMPL(TQFRM_Ostrel_Analyse_FD_Type)

TQFRM_Ostrel_Analyse_FD_Type::TQFRM_Ostrel_Analyse_FD_Type(QWidget* AOwner)
    : TQFRM_Ostrel_DefinitionPage(AOwner), CbxName(NamedWidget<TQuarvoCBDropDownList>(FramePanel, "CbxName")) {
    AddRow("LBName", 4979, CbxName);
    FinishRows();
    connect(CbxName, &QComboBox::currentIndexChanged, this, [this] {
        // The object is tested here because CbxNameChange uses FPropQuarvo without a test of its
        // own; any other caller has to make sure of it first.
        if (!FPropQuarvo || FInSetup) return;
        GuardedCall([this] { CbxNameChange(); });
    });
}

// The object stores only the GUID of a foundation type in property 1. The list offers the types by
// name, and the GUID is turned back into a name to mark the current one.
void TQFRM_Ostrel_Analyse_FD_Type::SetupMore() {
    CbxName->clear();
    const auto* Config = FPropQuarvo->GetParentClass<TQClass_Ostrel_Config>();
    if (!Config) return;
    const TQClass_Ostrel_FoundationClasses* Classes = Config->Ostrel_FoundationClasses();
    TStringList Types;
    Classes->GetFoundationTypesList(Types);
    for (int i = 0; i < Types.Count(); ++i) AddObjectItem(CbxName, Types[i], Types.Objects(i));
    // Leaves the list without a choice if the stored GUID is not found among the foundation types.
    CbxName->setCurrentIndex(-1);
    if (const TQClass_Ostrel_FoundationType* Type = Classes->FoundFoundationType(FPropQuarvo->GetPVString(1)))
        CbxName->SetTextExt(Type->Name(), false);
}

void TQFRM_Ostrel_Analyse_FD_Type::CbxNameChange() {
    // Without an object behind the choice there is no GUID to take, so the stored one stays and no
    // change is announced.
    if (!ChosenObject(CbxName)) return;
    FPropQuarvo->SetPVString(1, ChosenGUID(CbxName));
    Changed(true);
}

// ---- unit and unit system

QUARVO_FRAME_CLASS_IMPL(TQFRM_Ostrel_Unit)

TQFRM_Ostrel_Unit::TQFRM_Ostrel_Unit(QWidget* AOwner) : TQFRM_Ostrel_DefinitionPage(AOwner) {
    // Long and short name both refresh the caption, so it follows whichever of them is edited.
    EDLongName = AddEdit("EDLongName", 2051, 2, TDefinitionTrimRule::dtr_RightEnd, true);
    EDShortName = AddEdit("EDShortName", 4585, 3, TDefinitionTrimRule::dtr_RightEnd, true);
    LBGUID = AddGUIDLabel();
    FinishRows();
}

QUARVO_FRAME_CLASS_IMPL(TQFRM_Ostrel_UnitSystem)

TQFRM_Ostrel_UnitSystem::TQFRM_Ostrel_UnitSystem(QWidget* AOwner) : TQFRM_Ostrel_DefinitionPage(AOwner) {
    EDName = AddEdit("EDName", 2051, 2, TDefinitionTrimRule::dtr_RightEnd, true);
    EDComment = AddEdit("EDComment", 2778, 3, TDefinitionTrimRule::dtr_RightEnd, false);
    LBValid = AddLabel("LBValid", GetTextColon(4591));
    // The three uses are independent properties (4, 5 and 6), so one unit system can be valid for
    // several of them.
    CBGM = AddCheck("CBGM", GetText(5065), 4);
    CBFD = AddCheck("CBFD", GetText(4977), 5);
    CBAN = AddCheck("CBAN", GetText(4974), 6);
    LBGUID = AddGUIDLabel();
    FinishRows();
}

// ---- analysis reference and input object

QUARVO_FRAME_CLASS_IMPL(TQFRM_Ostrel_AnalyseRef)

TQFRM_Ostrel_AnalyseRef::TQFRM_Ostrel_AnalyseRef(QWidget* AOwner) : TQFRM_Ostrel_DefinitionPage(AOwner) {
    RB_Simultan = NamedWidget<TQuarvoRadioButton>(FramePanel, "RB_Simultan");
    RB_Simultan->setText(GetText(10023));
    AddRow(RB_Simultan);
    RB_Sequential = NamedWidget<TQuarvoRadioButton>(FramePanel, "RB_Sequential");
    RB_Sequential->setText(GetText(10024));
    AddRow(RB_Sequential);
    FinishRows();
    for (QAbstractButton* B : {static_cast<QAbstractButton*>(RB_Simultan), static_cast<QAbstractButton*>(RB_Sequential)})
        OnClick(this, B, FInSetup, [this] { ExecutionTypeClick(); });
}

void TQFRM_Ostrel_AnalyseRef::SetupMore() {
    auto* Ref = dynamic_cast<TQClass_Ostrel_AnalyseRef*>(FPropQuarvo);
    if (!Ref) return;
    // Everything that is not sequential is shown as simultaneous.
    const bool Sequential = Ref->GetModuleExecutionType() == TModuleExecutionType::met_Sequential;
    RB_Sequential->setChecked(Sequential);
    RB_Simultan->setChecked(!Sequential);
}

void TQFRM_Ostrel_AnalyseRef::ExecutionTypeClick() {
    auto* Ref = dynamic_cast<TQClass_Ostrel_AnalyseRef*>(FPropQuarvo);
    if (FInSetup || !Ref) return;
    // Two separate tests: a value is written only for a button that is really checked, and with
    // neither checked the stored type remains.
    if (RB_Simultan->isChecked()) Ref->SetModuleExecutionType(TModuleExecutionType::met_Simultan);
    if (RB_Sequential->isChecked()) Ref->SetModuleExecutionType(TModuleExecutionType::met_Sequential);
    Changed(false);
}

void TQFRM_Ostrel_AnalyseRef::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Gives the help view a marked button; being inside InSetup, it does not change the execution
    // type of an object.
    if (HelpCtrlClassMode) InSetup(FInSetup, [this] { RB_Simultan->setChecked(true); });
}

QUARVO_FRAME_CLASS_IMPL(TQFRM_Ostrel_InputObject)

TQFRM_Ostrel_InputObject::TQFRM_Ostrel_InputObject(QWidget* AOwner) : TQFRM_Ostrel_DefinitionPage(AOwner) {
    LB_SelectedFrom = AddLabel("LB_SelectedFrom", GetTextColon(10026));
    // The table holds the addresses of the button fields, since the buttons do not exist yet. The
    // loop creates each one, puts it into its field and connects it; the order of the table is the
    // order on the page.
    const std::pair<TQuarvoRadioButton**, std::pair<const char*, quint16>> Buttons[] = {
        {&RB_Analyse, {"RB_Analyse", 10027}}, {&RB_Project, {"RB_Project", 10028}}, {&RB_Database, {"RB_Database", 10029}}};
    for (const auto& [Field, NameAndText] : Buttons) {
        *Field = NamedWidget<TQuarvoRadioButton>(FramePanel, NameAndText.first);
        (*Field)->setText(GetText(NameAndText.second));
        AddRow(*Field);
        OnClick(this, *Field, FInSetup, [this] { SelectedFromClick(); });
    }
    FinishRows();
}

void TQFRM_Ostrel_InputObject::SetupMore() {
    auto* Input = dynamic_cast<TQClass_Ostrel_InputObject*>(FPropQuarvo);
    if (!Input) return;
    // Each button is compared with the stored source by itself, so no button serves as a default
    // for other values.
    RB_Analyse->setChecked(Input->GetSelectedFrom() == TSelectedFrom::tsf_Analyse);
    RB_Project->setChecked(Input->GetSelectedFrom() == TSelectedFrom::tsf_project);
    RB_Database->setChecked(Input->GetSelectedFrom() == TSelectedFrom::tsf_database);
}

void TQFRM_Ostrel_InputObject::SelectedFromClick() {
    auto* Input = dynamic_cast<TQClass_Ostrel_InputObject*>(FPropQuarvo);
    if (FInSetup || !Input) return;
    // As the click does not say which button sent it, the source is taken from the button that is
    // checked now.
    if (RB_Analyse->isChecked()) Input->SetSelectedFrom(TSelectedFrom::tsf_Analyse);
    if (RB_Project->isChecked()) Input->SetSelectedFrom(TSelectedFrom::tsf_project);
    if (RB_Database->isChecked()) Input->SetSelectedFrom(TSelectedFrom::tsf_database);
    Changed(false);
}

void TQFRM_Ostrel_InputObject::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Only a sample for the help view; InSetup keeps it from being stored as the object's source.
    if (HelpCtrlClassMode) InSetup(FInSetup, [this] { RB_Project->setChecked(true); });
}

// Hands over the frame class of each concrete page. The shared base is not in the list, as it
// shows no kind of object by itself; a new page needs an entry here as well.
void RegisterKernelDefinitionPages() {
    for (const TQ3PropertyFrameClass Page :
         {TQFRM_Ostrel_Analyse::Class(), TQFRM_Ostrel_Analyse_Model::Class(), TQFRM_Ostrel_Analyse_Norm::Class(),
          TQFRM_Ostrel_Analyse_GM_GBehaviour::Class(), TQFRM_Ostrel_Analyse_ExeResultType::Class(),
          TQFRM_Ostrel_FoundationType::Class(), TQFRM_Ostrel_FoundationClass::Class(),
          TQFRM_Ostrel_ParameterTranslation::Class(), TQFRM_Ostrel_Analyse_FD_Type::Class(), TQFRM_Ostrel_Unit::Class(),
          TQFRM_Ostrel_UnitSystem::Class(), TQFRM_Ostrel_AnalyseRef::Class(), TQFRM_Ostrel_InputObject::Class()})
        RegisterPropertyFrameClass(Page);
}

} // namespace quarvo
