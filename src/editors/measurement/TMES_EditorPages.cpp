// The pages of the measurement editor: their layout, the program list, and the editor's operations that build,
// load, show and release them.
#include "editors/measurement/TMES_EditorPage.h"
#include "editors/measurement/TMES_PreviewPages.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "config/TQClass_UserRights.h"
#include "core/QuarvoRegistry.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_ClassRegistry.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "editors/measurement/TMES_Editor.h"
#include "editors/measurement/TQClass_MesEdit_DatTypOptions.h"
#include "editors/measurement/TQClass_MesEdit_Options.h"
#include "editors/measurement/TQFRM_MesValueExtension.h"
#include "editors/measurement/TQuarvoMesdataTimeLineRuler.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "shell/TQOM_Elementar.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"
#include "ui/grid/TQuarvoCxViewSettingsController.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFile>
#include <QSplitter>
#include <QTabBar>

#include <algorithm>

namespace quarvo {

namespace {

// The value "-77" of a parameter that the laboratory contract asks for.
const QString LabOrderValue = QStringLiteral("-77");

// The name under which a view stores its settings ends in descriptor, program and group. With
// descriptor A, program P and group G the tail reads A|ViewSettings|P:G, so a change of program or
// tab leads to another set of saved views. Callers that show no tab pass "---" as the group.
// Changing this format would cut the tie to settings saved under the former names.
QString ViewSettingsName(const QString& ADescriptor, const QString& AProgram, const QString& AGroup) {
    return MesEditRegistryKey + QLatin1Char('\\') + MesEditRegistrySection + QLatin1Char('\\') + ADescriptor +
           QStringLiteral("|ViewSettings|") + AProgram + QLatin1Char(':') + AGroup;
}

// The parent given here owns the panel, so the page keeps plain pointers and deletes none of them
// itself.
TQuarvoPanel* NewPanel(QWidget* AParent, const char* AName) {
    auto* Panel = new TQuarvoPanel(AParent);
    Panel->setObjectName(QLatin1String(AName));
    return Panel;
}

} // namespace

// ---- the page

TMES_EditorPage::TMES_EditorPage(TQuarvoPageControl* APages, TMES_Editor* AEditor,
                                 TQClass_MeasurementDataType* ADataType)
    : TQuarvoTabSheet(APages), MesEditor(AEditor), DataType(ADataType),
      SysDataType(QuarvoMeasurementDescription
                      ? QuarvoMeasurementDescription->DATATYPE_COMPLEX_FindDataType(ADataType->Descriptor())
                      : nullptr) {
    // The constructor builds the whole widget tree first, then fills the texts, and connects the
    // signals last. The bars start hidden; the editor shows them once it knows what the loaded
    // data allow.
    setObjectName(QStringLiteral("Page_") + ADataType->Descriptor());
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);

    TopPanel = NewPanel(this, "TopPanel");
    TopPanel->setFixedHeight(33);
    // A narrow window cuts the bar off on the right rather than growing wider than its dock.
    TopPanel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    TopPanel->hide();
    // placed by LayoutTopPanel: the program list on the left, the saved views right of it
    MesProgPanel = NewPanel(TopPanel, "MesProgPanel");
    LabelMesProg = new TQuarvoLabel(MesProgPanel);
    LabelMesProg->setObjectName(QStringLiteral("LabelMesProg"));
    CBMesProgram = new TQuarvoCBDropDownList(MesProgPanel);
    CBMesProgram->setObjectName(QStringLiteral("CBMesProgram"));
    CBMesProgram->setFixedWidth(300);
    ViewSettings = new TQuarvoCxViewSettingsController(TopPanel);
    ViewSettings->setObjectName(QStringLiteral("ViewSettings"));
    Layout->addWidget(TopPanel);

    DataPanel = NewPanel(this, "DataPanel");
    // DataPanel stacks the ruler above the splitter, and the splitter takes the spare height. The
    // value panel with grid and tabs is the splitter's first child, which leaves room below it for
    // a preview.
    auto* DataLayout = new QVBoxLayout(DataPanel);
    DataLayout->setContentsMargins(0, 0, 0, 0);
    MesValuePanel = NewPanel(DataPanel, "MesValuePanel");
    MesValueLayout = new QVBoxLayout(MesValuePanel);
    MesValueLayout->setContentsMargins(0, 0, 0, 0);
    MesValueLayout->setSpacing(0);
    // The parameter-group tabs sit below the grid, tabs at the bottom.
    StfGroups = new QTabBar(MesValuePanel);
    StfGroups->setObjectName(QStringLiteral("StfGroups"));
    StfGroups->setShape(QTabBar::RoundedSouth);
    StfGroups->setDrawBase(false);
    StfGroups->setExpanding(false);
    StfGroups->hide();
    MesValueLayout->addWidget(StfGroups);
    TimeLineRuler = new TQuarvoMesdataTimeLineRuler(DataPanel);
    TimeLineRuler->hide();
    DataLayout->addWidget(TimeLineRuler);
    GraphicSplitter = new QSplitter(Qt::Vertical, DataPanel);
    GraphicSplitter->setObjectName(QStringLiteral("GraphicSplitter"));
    GraphicSplitter->setChildrenCollapsible(false);
    GraphicSplitter->addWidget(MesValuePanel);
    DataLayout->addWidget(GraphicSplitter, 1);
    Layout->addWidget(DataPanel, 1);

    ExtMesValPanel = NewPanel(this, "ExtMesValPanel");
    ExtMesValPanel->setFixedHeight(150);
    ExtMesValPanel->hide();
    auto* ExtLayout = new QVBoxLayout(ExtMesValPanel);
    ExtLayout->setContentsMargins(3, 0, 5, 0);
    ExtFrame = new TQFRM_MesValueExtension(ExtMesValPanel);
    // The frame starts without an object to edit. It gets the frame handler of the editor, so
    // AEditor must already have one when a page is created.
    ExtFrame->SetPropertyClassObject(nullptr, AEditor->FrameHandler());
    ExtFrame->SetDataType(ADataType);
    ExtLayout->addWidget(ExtFrame);
    Layout->addWidget(ExtMesValPanel);

    HintPanel = new TQuarvoCaptionPanel(this);
    HintPanel->setObjectName(QStringLiteral("HintPanel"));
    HintPanel->SetHAlignment(TAlignment::taLeftJustify);
    HintPanel->SetVAlignment(TAlignment::taLeftJustify);
    HintPanel->SetHTextOffset(10);
    HintPanel->SetVTextOffset(10);
    HintPanel->SetWordWrap(true);
    QFont Bold = HintPanel->CaptionLabel()->font();
    Bold.setBold(true);
    HintPanel->CaptionLabel()->setFont(Bold);
    HintPanel->hide();
    // The hint panel has the same stretch as DataPanel. ShowDataPanel shows one of the two and
    // hides the other, so the visible one fills the page; with both shown they would share the
    // height.
    Layout->addWidget(HintPanel, 1);

    OptionPanel = NewPanel(this, "OptionPanel");
    OptionPanel->setFixedHeight(25);
    OptionPanel->hide();
    ShowStfGroups = new TQuarvoCheckBox(OptionPanel);
    ShowStfGroups->setObjectName(QStringLiteral("ShowStfGroups"));
    ShowGraphics = new TQuarvoCheckBox(OptionPanel);
    ShowGraphics->setObjectName(QStringLiteral("ShowGraphics"));
    ShowExtParams = new TQuarvoCheckBox(OptionPanel);
    ShowExtParams->setObjectName(QStringLiteral("ShowExtParams"));
    Layout->addWidget(OptionPanel);

    APages->addTab(this, DataType->DisplayNameIPLocalized());
    // The texts are set before the signals are connected. Filling the program list and selecting
    // an entry change the current index, and with the connection already made this would reach
    // MesProgChange while the page is still under construction.
    LanguageChanged();
    // The handlers live in the editor, not in the page, and each call goes through GuardedCall.
    // The editor's handlers for the list, the tabs and the boxes leave at once while
    // FInSettingsChange is set, which is how code can change these controls without starting a
    // reload.
    connect(CBMesProgram, &QComboBox::currentIndexChanged, this,
            [this] { GuardedCall([&] { MesEditor->MesProgChange(); }); });
    connect(StfGroups, &QTabBar::currentChanged, this,
            [this](int AIndex) { GuardedCall([&] { MesEditor->StfGroupsChange(AIndex); }); });
    connect(ShowStfGroups, &QCheckBox::toggled, this, [this] { GuardedCall([&] { MesEditor->ShowStfGroupsClick(); }); });
    connect(ShowExtParams, &QCheckBox::toggled, this, [this] { GuardedCall([&] { MesEditor->ShowExtParamsClick(); }); });
    connect(ShowGraphics, &QCheckBox::toggled, this, [this] { GuardedCall([&] { MesEditor->ShowGraphicsClick(); }); });
    connect(GraphicSplitter, &QSplitter::splitterMoved, this,
            [this] { GuardedCall([&] { MesEditor->GraphicSplitterMoved(); }); });
}

// Positions are computed from the width of the translated label, so this runs again after a change
// of language. With a label 80 wide the list starts at 10 + 80 + 5 = 95, the panel becomes 95 +
// 300 + 10 = 405 wide, and the view settings start at 410.
void TMES_EditorPage::LayoutTopPanel() {
    LabelMesProg->SetCaption(GetTextColon(3331));
    LabelMesProg->adjustSize();
    LabelMesProg->move(10, 10);
    CBMesProgram->move(LabelMesProg->x() + LabelMesProg->width() + 5, 6);
    MesProgPanel->setGeometry(0, 0, CBMesProgram->x() + CBMesProgram->width() + 10, 33);
    ViewSettings->adjustSize();
    ViewSettings->move(MesProgPanel->x() + MesProgPanel->width() + 5, 5);
}

// The boxes are placed from left to right, each one starting at the right end of the one before.
// The order of the calls therefore matters: a longer translation of the first text moves the other
// two.
void TMES_EditorPage::LayoutOptionBoxes() {
    const auto Width = [this](const QString& AText) { return OptionPanel->fontMetrics().horizontalAdvance(AText); };
    ShowStfGroups->AutoDimension(3, 5, Width(GetText(7821)), GetText(7821));
    ShowGraphics->AutoDimension(ShowStfGroups->RightEnd(), 5, Width(GetText(5285)), GetText(5285));
    ShowExtParams->AutoDimension(ShowGraphics->RightEnd(), 5, Width(GetText(7865)), GetText(7865));
}

void TMES_EditorPage::SetDefaultHint() {
    HintPanel->SetCaption(GetText(5274) + QLatin1Char('\n') + GetText(4123));
}

void TMES_EditorPage::LanguageChanged() {
    // QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the grandparent
    // of the page and not its parent. The cast gives null when the page has no such grandparent,
    // and the tab text is then left alone.
    if (auto* Pages = qobject_cast<QTabWidget*>(parentWidget() ? parentWidget()->parentWidget() : nullptr))
        Pages->setTabText(Pages->indexOf(this), DataType->DisplayNameIPLocalized());
    // The tab data holds the address of the group as an integer. The groups belong to the data
    // type, so the tabs are usable just as long as that definition exists.
    for (int i = 0; i < StfGroups->count(); ++i)
        if (auto* Group = reinterpret_cast<TQClass_MeasurementParameterGroup*>(StfGroups->tabData(i).value<quintptr>()))
            StfGroups->setTabText(i, Group->DisplayNameIPLocalized());
    LayoutTopPanel();
    FillProgramList();
    // Refilling the list loses the selection, so the remembered program has to be selected after
    // FillProgramList. This can also write the registry, when the remembered program is no longer
    // in the list.
    MesEditor->SelectRememberedMesProgram(*CBMesProgram, *DataType);
    ViewSettings->LanguageChanged();
    TimeLineRuler->LanguageChanged();
    LayoutOptionBoxes();
    // the page that shows the grid or the class editor re-localises it
    if (MesEditor->ActivePage() == this) {
        if (TQuarvoCxGrid* Grid = MesEditor->EditGrid()) Grid->LanguageChanged();
        if (TQuarvoClassEditPanel* Panel = MesEditor->EditClass()) Panel->FrameHandler()->LanguageChanged();
    }
    ExtFrame->PrepareInputFields();
    SetDefaultHint();
}

// The list mixes fixed entries and programs, told apart by the kind stored as item data. The kind
// is needed because the texts of the fixed entries are translated and cannot identify them.
// Without a database or its description the list holds the fixed entries and, if present, the ad
// hoc program.
void TMES_EditorPage::FillProgramList() {
    TStringList Programs;
    if (const TQClass_Database* Database = MesEditor->Database(); Database && Database->MeasurementDescription())
        Database->MeasurementDescription()->DATATYPE_COMPLEX_GetMesPrograms(DataType->Descriptor(), false, Programs);
    // The fixed entries: all and used parameters, and the laboratory contract in laboratory mode.
    struct TEntry {
        QString Text;
        int Kind;
    };
    std::vector<TEntry> Entries = {{GetText(6568), MesProgKindAll}, {GetText(7775), MesProgKindUsed}};
    if (MesEditor->ToolState().Laboratory) Entries.push_back({GetText(6036), MesProgKindLabOrder});
    if (MesEditor->AdHocProgram()) Entries.push_back({AdHocProgramName, 0});
    for (int i = 0; i < Programs.Count(); ++i)
        if (Programs.Objects(i)) Entries.push_back({Programs.Strings(i), 0});
    // The sort goes by the displayed text, so the fixed entries have no fixed index and must be
    // looked up by kind. Being stable, it leaves entries with equal texts in the order of
    // insertion, with the fixed ones ahead of programs.
    std::stable_sort(Entries.begin(), Entries.end(),
                     [](const TEntry& A, const TEntry& B) { return AnsiCompareText(A.Text, B.Text) < 0; });
    // Clearing the combo box and adding its first item both change the current index. The flag
    // keeps MesProgChange from taking this for a choice by the user, which would overwrite the
    // remembered program with whatever sorts first.
    ScopedValue Guard(MesEditor->InSettingsChangeFlag(), true);
    CBMesProgram->clear();
    for (const TEntry& Entry : Entries) CBMesProgram->addItem(Entry.Text, Entry.Kind);
}

// An index outside the list gives 0 as well, so 0 alone does not prove that a program is selected.
int TMES_EditorPage::ProgramKind(int AIndex) const {
    return AIndex >= 0 && AIndex < CBMesProgram->count() ? CBMesProgram->itemData(AIndex).toInt() : 0;
}

TQClass_MeasurementParameterGroup* TMES_EditorPage::CurrentParameterGroup() const {
    const int Index = StfGroups->currentIndex();
    if (Index < 0) return nullptr;
    return reinterpret_cast<TQClass_MeasurementParameterGroup*>(StfGroups->tabData(Index).value<quintptr>());
}

// The groups are compared by address, not by descriptor. A null group, or one that has no tab,
// leads to the first tab; without tabs nothing happens. Changing the index emits currentChanged,
// so BuildParameterGroupTabs calls this with FInSettingsChange set.
void TMES_EditorPage::SelectParameterGroup(const TQClass_MeasurementParameterGroup* AGroup) {
    for (int i = 0; i < StfGroups->count(); ++i)
        if (AGroup && StfGroups->tabData(i).value<quintptr>() == reinterpret_cast<quintptr>(AGroup)) {
            StfGroups->setCurrentIndex(i);
            return;
        }
    if (StfGroups->count() > 0) StfGroups->setCurrentIndex(0);
}

// The second argument counts only when data are shown; without data the view settings are hidden
// whatever it says. Passing false also makes the hint panel visible, so a caller that wants
// neither data nor hint must hide that panel afterwards, as DeactivatePage and BuildGrainSizePage
// do.
void TMES_EditorPage::ShowDataPanel(bool AShowData, bool AShowViewSettings) {
    HintPanel->setVisible(!AShowData);
    DataPanel->setVisible(AShowData);
    if (AShowData) {
        ViewSettings->setVisible(AShowViewSettings);
    } else {
        ViewSettings->hide();
        ExtMesValPanel->hide();
    }
    ShowStfGroups->setEnabled(AShowData);
    ShowGraphics->setEnabled(AShowData);
    ShowExtParams->setEnabled(AShowData);
    if (AShowData) ExtMesValPanel->setVisible(ShowExtParams->isChecked());
}

// ---- the editor's page operations

QStringList SplitDatTypesOrder(const QString& AEntry) {
    // Blanks around a descriptor are removed and empty parts dropped: "A, ,B " gives A and B, and
    // an empty entry gives an empty list.
    QStringList Result;
    for (const QString& Item : AEntry.split(QLatin1Char(',')))
        if (const QString Descriptor = Trim(Item); !Descriptor.isEmpty()) Result << Descriptor;
    return Result;
}

QStringList MergeDatTypesOrder(const QStringList& AOrdered, const QStringList& APossible,
                               const std::function<bool(const QString&)>& AAccepted) {
    // The configured order comes first, followed by the possible types it does not name. With the
    // order C, A and the possible types A, B, C the result is C, A, B. Duplicates are found
    // without regard to case and the first spelling stays. The filter applies to both lists, so a
    // configured type that is not accepted is left out.
    QStringList Result;
    const auto Add = [&](const QString& ADescriptor) {
        for (const QString& Present : Result)
            if (SameText(Present, ADescriptor)) return;
        if (AAccepted(ADescriptor)) Result << ADescriptor;
    };
    for (const QString& Descriptor : AOrdered) Add(Descriptor);
    for (const QString& Descriptor : APossible) Add(Descriptor);
    return Result;
}

void TMES_Editor::OfferedDataTypes(TStringList& AList) const {
    // The list is emptied before the checks, so a caller gets an empty list, not an old one, when
    // the mode, the selected type or the database does not allow an offer.
    AList.Clear();
    const TQClass_MESEditInvType* InvType = SelectedInvType();
    if (MesEditMode != TMES_EditMode::tmemQOMInvid || !InvType || !FDatabase || !FDatabase->MeasurementDescription())
        return;
    const TQClass_MeasurementDescription& Description = *FDatabase->MeasurementDescription();
    TStringList Possible;
    // On an object node the types come from the selected kind alone. On other nodes they come from
    // all kinds the node holds, and the selected kind then just decides which configured order
    // applies.
    if (dynamic_cast<const TQOMDB_Object*>(FCurrentKnoten))
        Description.INVTYPES_AddPossibleDataTypes(InvType->InvTypeDesc(), Possible);
    else
        Description.INVTYPES_AddPossibleDataTypes(*FDataEditNodeInfo->NodeInvTypes(), Possible);
    QStringList PossibleNames;
    for (int i = 0; i < Possible.Count(); ++i) PossibleNames << Possible.Strings(i);
    const bool MesPointNode = dynamic_cast<const TQOMDB_MesPoint*>(FCurrentKnoten) != nullptr;
    // A type must exist, must not be hidden and must be among the possible ones. A type edited as
    // a class is in addition restricted to a measuring point node. Since the lookup succeeded here
    // for each accepted descriptor, the loop below can use its own lookup without a null check.
    const auto Accepted = [&](const QString& ADescriptor) {
        const TQClass_MeasurementDataType* Type = Description.DATATYPE_ROOT_FindDataType(ADescriptor);
        if (!Type || Type->Option_Hidden()) return false;
        if (!std::any_of(PossibleNames.cbegin(), PossibleNames.cend(),
                         [&](const QString& P) { return SameText(P, ADescriptor); }))
            return false;
        return !Type->Option_QuarvoClass() || MesPointNode;
    };
    QStringList Ordered;
    if (QuarvoConfig) Ordered = SplitDatTypesOrder(QuarvoConfig->DatTypesOrder.Values(InvType->InvTypeDesc()));
    for (const QString& Descriptor : MergeDatTypesOrder(Ordered, PossibleNames, Accepted)) {
        TQClass_MeasurementDataType* Type = Description.DATATYPE_ROOT_FindDataType(Descriptor);
        AList.AddObject(Type->Descriptor(), Type);
    }
}

void TMES_Editor::PrepareAdHocProgram() {
    // The definition comes from the system description, while the page itself uses the type from
    // the database's description. Both options written at the end are filed under the descriptor,
    // which is what connects the two.
    TQClass_MeasurementDataType* System =
        QuarvoMeasurementDescription ? QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(StartParams.DatTyp)
                                     : nullptr;
    if (!System) return;
    // The program stays outside the data type's program list: no save of the system description can write it.
    if (!FAdHocProgram) {
        FAdHocProgram = CreateRuntime<TQClass_MesProgram>(System->MesPrograms());
        FAdHocProgram->SetName(AdHocProgramName);
    }
    // The program object is made once and reused, but its fields are replaced on each call, so a
    // second start does not keep the parameters of the first.
    TStringList Fields;
    for (int i = 0; i < StartParams.Parameters.Count(); ++i) Fields.Add(StartParams.Parameters.Strings(i));
    FAdHocProgram->FieldList()->SetItems(Fields);
    WriteDataTypeOption(*System, QStringLiteral("ShowStfGrp"), StartParams.GrpVisible);
    // The ad hoc program is stored as the remembered one, so the usual selection on the page finds
    // it. This has to happen before the pages are created: FillProgramList adds the entry only if
    // the program exists, and the page selects its remembered entry while being constructed.
    WriteDataTypeOption(*System, QStringLiteral("MesProg"), AdHocProgramName);
}

void TMES_Editor::RemoveAdHocProgram() {
    FAdHocProgram.reset();
}

void TMES_Editor::BuildEditorPages() {
    // Whatever an earlier build left is cleared first. Then the offered types are collected, one
    // page is made per type, and only the start page gets its data; the others load when they are
    // chosen.
    ClearMethod();
    std::vector<TQClass_MeasurementDataType*> Offered;
    if (MesEditMode == TMES_EditMode::tmemNoQOMSmpid) {
        if (FDatabase && FDatabase->MeasurementDescription())
            if (TQClass_MeasurementDataType* Type =
                    FDatabase->MeasurementDescription()->DATATYPE_ROOT_FindDataType(StartParams.DatTyp))
                Offered.push_back(Type);
        if (!Offered.empty()) PrepareAdHocProgram();
    } else {
        TStringList List;
        OfferedDataTypes(List);
        for (int i = 0; i < List.Count(); ++i)
            Offered.push_back(static_cast<TQClass_MeasurementDataType*>(List.Objects(i)));
    }
    // Toolbar state and texts must match the result on each way out: nothing offered, an
    // exception, or success. That is why this is called in three places.
    const auto Finish = [this] {
        SetControlStatus();
        SetControlText();
    };
    if (Offered.empty()) {
        ShowMessageText(QLatin1Char('<') + GetText(4717) + QLatin1Char('>'));
        Finish();
        return;
    }
    try {
        FScrollWin->hide();
        FDBData_Measurements = CreateRoot<TQClass_DBData_Measurements>();
        BindMeasurementHooks();
        {
            // The page constructor has already connected the option boxes when setChecked runs
            // below. Without the flag, restoring a stored check mark would count as a click and
            // reload a page that has no data yet. The connection to EditorPagesChange follows
            // after the loop, so adding the first tab does not trigger it.
            ScopedValue Guard(FInSettingsChange, true);
            FEditorPages = new TQuarvoPageControl(FBody);
            FEditorPages->setObjectName(QStringLiteral("EditorPages"));
            static_cast<QBoxLayout*>(FBody->layout())->insertWidget(0, FEditorPages, 1);
            for (TQClass_MeasurementDataType* Type : Offered) {
                auto Options = CreateRoot<TQClass_MesEdit_DatTypOptions>();
                Options->ReadFromRegistry(*Type);
                auto* ThePage = new TMES_EditorPage(FEditorPages, this, Type);
                ThePage->CurrentUserUseRuler = Options->CurrentUserUseRuler();
                ThePage->SaveRulerRangeBetweenMesPoints = Options->SaveRulerRangeBetweenMesPoints();
                ThePage->ShowStfGroups->setChecked(Options->ShowParameterGroups());
                ThePage->ShowExtParams->setChecked(Options->ShowExtMesValues());
                ThePage->ShowGraphics->setChecked(Options->ShowGraphics());
            }
            connect(FEditorPages, &QTabWidget::currentChanged, this,
                    [this](int AIndex) { GuardedCall([&] { EditorPagesChange(AIndex); }); });
        }
        int Start = 0;
        // A remembered data type that is not offered here must not leave the editor without a
        // page, so a negative index becomes 0. In parameter mode there is a single page and the
        // remembered type is not consulted.
        if (MesEditMode != TMES_EditMode::tmemNoQOMSmpid) Start = qMax(FindPageIndex(FMesEdit_Options->LastDataType()), 0);
        {
            ScopedValue Guard(FInSettingsChange, true);
            FEditorPages->setCurrentIndex(Start);
        }
        FLastPageIndex = Start;
        // The page is activated explicitly, because selecting it emits no signal when it is
        // already current, and a signal would be ignored under the flag. FLastPageIndex is set
        // beforehand, so the next change knows which page to leave.
        ActivatePage(Start);
        ReapplyEditMode();
    } catch (...) {
        Finish();
        throw;
    }
    Finish();
}

void TMES_Editor::EditorPagesChange(int ANewIndex) {
    // The tab control has already switched when this runs. The page being left is therefore known
    // only from FLastPageIndex, which must stay unchanged until that page has been deactivated.
    if (FInSettingsChange || !FEditorPages || ANewIndex == FLastPageIndex) return;
    // Pending edits are posted while the old grid still exists. If this is refused, the tab is set
    // back under the flag, since setting it back emits the same signal again.
    if (!CheckAndPostEdits(true, true)) {
        // The page being left stays active.
        ScopedValue Guard(FInSettingsChange, true);
        FEditorPages->setCurrentIndex(FLastPageIndex);
        return;
    }
    DeactivatePage(FLastPageIndex);
    FLastPageIndex = ANewIndex;
    ActivatePage(ANewIndex);
    ReapplyEditMode();
}

void TMES_Editor::ActivatePage(int AIndex) {
    // Loading decides between three views: the class editor, the grid, or a hint that says why
    // there are no data. An exception still refreshes the controls and then travels on to the
    // caller.
    TMES_EditorPage* ThePage = Page(AIndex);
    if (!ThePage) return;
    const auto Finish = [this] {
        SetControlStatus();
        SetControlText();
    };
    try {
        TQClass_DBData_DataType* Loaded = nullptr;
        const TMesPageLoadResult Result = LoadPageData(*ThePage, Loaded);
        if (Result == TMesPageLoadResult::mplr_Loaded && Loaded) {
            if (ThePage->DataType->Option_QuarvoClass()) {
                BuildGrainSizePage(*ThePage, *Loaded);
            } else {
                // This must come before BuildPageGrid, which reads the program from the registry
                // and not from the list. If the remembered program is gone, the selection falls
                // back to all parameters and writes that, so list and grid agree.
                SelectRememberedMesProgram(*ThePage->CBMesProgram, *ThePage->DataType);
                BuildPageGrid(*ThePage, *Loaded);
                ConnectTimeLineRuler(*ThePage, *Loaded);
                SetupExtensionFrame(nullptr, -1);
            }
            // The data type is remembered only after its view was built. A page that failed or had
            // nothing to show does not become the start page of the next build.
            FMesEdit_Options->SetLastDataType(ThePage->DataType->Descriptor());
        } else {
            if (Result == TMesPageLoadResult::mplr_NotLoaded)
                ThePage->HintPanel->SetCaption(GetText(7317));
            else
                ThePage->HintPanel->SetCaption(Format(GetText(8835), {FCmBInvTypes->currentText()}) +
                                               QLatin1Char('\n') + GetText(8836));
            ThePage->ShowDataPanel(false, MesEditMode != TMES_EditMode::tmemNoQOMSmpid);
        }
    } catch (...) {
        Finish();
        throw;
    }
    Finish();
}

void TMES_Editor::DeactivatePage(int AIndex) {
    TMES_EditorPage* ThePage = Page(AIndex);
    // Preview and ruler are detached while the grid they work with still exists; only then is the
    // grid taken down. The index may belong to no page: grid and class editor are released even
    // so, and just the page's own panels are skipped.
    DetachPreviewPages();
    if (ThePage) DisconnectTimeLineRuler(*ThePage);
    if (FEditGrid) {
        // the frame lets go of the records before the grid and its data go
        if (ThePage) ThePage->ExtFrame->SetupFrame(FDatabase, nullptr, -1);
        FEditGrid->ReleaseViews();
        delete FEditGrid;
        FEditGrid = nullptr;
        // the stored state of a record of this grid; the next page or program reads its own
        FOriginalRecord.reset();
    }
    ReleaseClassEditor();
    if (!ThePage) return;
    // This call makes the hint panel visible, so the hiding of that panel has to stay below it.
    // The tabs are hidden but not removed, which lets BuildParameterGroupTabs find the selected
    // group again on the next activation.
    ThePage->ShowDataPanel(false, MesEditMode != TMES_EditMode::tmemNoQOMSmpid);
    ThePage->TopPanel->hide();
    ThePage->OptionPanel->hide();
    ThePage->HintPanel->hide();
    ThePage->StfGroups->hide();
}

void TMES_Editor::SelectRememberedMesProgram(TQuarvoCBDropDownList& AProgramList,
                                             const TQClass_MeasurementDataType& ADataType) {
    auto Options = CreateRoot<TQClass_MesEdit_DatTypOptions>();
    // The registry holds a fixed name for each fixed entry and the plain program name otherwise.
    // The name is first turned into a kind; 0 means that a program has to be found by its text.
    Options->ReadFromRegistry(ADataType);
    const QString Remembered = Options->MesProgram();
    int Kind = 0;
    if (Remembered == MesProgramAllParameters)
        Kind = MesProgKindAll;
    else if (SameText(Remembered, MesProgUsedColumns))
        Kind = MesProgKindUsed;
    else if (SameText(Remembered, MesProgLabOrder))
        Kind = MesProgKindLabOrder;
    int Found = -1;
    for (int i = 0; i < AProgramList.count() && Found < 0; ++i) {
        const int EntryKind = AProgramList.itemData(i).toInt();
        // Fixed entries are matched by kind and therefore survive a change of language. Programs
        // must also have kind 0, so a program that happens to bear the same text as a fixed entry
        // is not mistaken for it. Program names are compared with regard to case.
        if (Kind != 0 ? EntryKind == Kind : (EntryKind == 0 && AProgramList.itemText(i) == Remembered)) Found = i;
    }
    ScopedValue Guard(FInSettingsChange, true);
    if (Found >= 0) {
        AProgramList.setCurrentIndex(Found);
        return;
    }
    // The remembered program is gone: all parameters, and the registry follows.
    int All = 0;
    // The entry for all parameters is searched because sorting can put it anywhere. This branch
    // also applies when the laboratory contract was remembered and the editor is no longer in
    // laboratory mode, as the list then has no such entry.
    for (int i = 0; i < AProgramList.count(); ++i)
        if (AProgramList.itemData(i).toInt() == MesProgKindAll) All = i;
    AProgramList.setCurrentIndex(AProgramList.count() > 0 ? All : -1);
    WriteDataTypeOption(ADataType, QStringLiteral("MesProg"), MesProgramAllParameters);
}

bool TMES_Editor::ReduceToLabParameters(const TQClass_MeasurementDataType& ADataType, TStringList& AFieldList) const {
    // An empty answer means that the user has no restriction, so the list stays as it is and the
    // result is false. The same holds when the database or its user rights are absent.
    const QString Labor = FDatabase && FDatabase->UserRights() ? FDatabase->UserRights()->GetLabParams() : QString();
    if (Labor.isEmpty()) return false;
    ADataType.MESPARAM_DATATYPE_ReduceListByLabor(AFieldList, Labor);
    return true;
}

bool TMES_Editor::ShowsSeveralMeasuringPoints() const {
    // The answer tells EDIT_CheckAddIdentFields whether the rows can belong to different measuring
    // points. Parameter mode counts as several without looking at the node. An object node depends
    // on the selected registration type, and other nodes count only if they are a query or a
    // selection.
    if (MesEditMode == TMES_EditMode::tmemNoQOMSmpid) return true;
    if (dynamic_cast<const TQOMDB_Object*>(FCurrentKnoten))
        return SelectedInvTypeRegType() != TMesPointRegType::mprt_LocReg;
    return dynamic_cast<const TQOMDB_MesQuery*>(FCurrentKnoten) ||
           dynamic_cast<const TQOMDB_MesSelection*>(FCurrentKnoten);
}

void TMES_Editor::BuildParameterGroupTabs(const TStringList& AFieldList) {
    TMES_EditorPage* ThePage = ActivePage();
    if (!ThePage) return;
    ScopedValue Guard(FInSettingsChange, true);
    // The selected group is read before the tabs are removed, since removing them loses it. The
    // registry is asked only if no tab was selected, as on the first build of a page.
    const TQClass_MeasurementParameterGroup* Previous = ThePage->CurrentParameterGroup();
    if (!Previous) {
        auto Options = CreateRoot<TQClass_MesEdit_DatTypOptions>();
        Options->ReadFromRegistry(*ThePage->DataType);
        const TQClass_MeasurementParameterGroups& Groups = *ThePage->DataType->MeasurementParameterGroups();
        for (int i = 0; i < Groups.Count(); ++i)
            if (SameText(Groups.Group(i)->Descriptor(), Options->ParameterGroup()))
                Previous = Groups.Group(i);
    }
    while (ThePage->StfGroups->count() > 0) ThePage->StfGroups->removeTab(0);
    const TQClass_MeasurementParameterGroups& Groups = *ThePage->DataType->MeasurementParameterGroups();
    for (int i = 0; i < Groups.Count(); ++i) {
        TQClass_MeasurementParameterGroup* Group = Groups.Group(i);
        // A group gets a tab as soon as one of its parameters is in the list. For a group with the
        // fields X and Y, a list holding only Y is enough; a group without a match gets no tab.
        bool Shown = false;
        for (int f = 0; f < Group->ParamDefs()->Count() && !Shown; ++f)
            Shown = AFieldList.IndexOf(Group->ParamDefs()->FieldDef(f)->Field_Name()) >= 0;
        if (!Shown) continue;
        const int Tab = ThePage->StfGroups->addTab(Group->DisplayNameIPLocalized());
        ThePage->StfGroups->setTabData(Tab, QVariant::fromValue(reinterpret_cast<quintptr>(Group)));
    }
    ThePage->SelectParameterGroup(Previous);
    // The index is kept so that StfGroupsChange can return to it when a change is refused. It is
    // -1 if no group has a tab.
    ThePage->ShownParameterGroupTab = ThePage->StfGroups->currentIndex();
    // The selection is written back because it may differ from the remembered group: if that group
    // has no tab now, the first tab was taken instead.
    if (const TQClass_MeasurementParameterGroup* Selected = ThePage->CurrentParameterGroup())
        WriteDataTypeOption(*ThePage->DataType, QStringLiteral("ParameterGroup"), Selected->Descriptor());
}

void TMES_Editor::BuildPageGrid(TMES_EditorPage& APage, TQClass_DBData_DataType& ALoaded) {
    const bool ParameterMode = MesEditMode == TMES_EditMode::tmemNoQOMSmpid;
    // The table is used through a reference from here on, so the caller must pass data that are
    // loaded. ActivatePage ensures this by checking the load result first.
    TQClass_Table& Table = *ALoaded.LoadedDataTypeTable();
    APage.TopPanel->show();
    APage.OptionPanel->show();
    auto Options = CreateRoot<TQClass_MesEdit_DatTypOptions>();
    Options->ReadFromRegistry(*APage.DataType);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool CursorSet = true;
    // Qt keeps override cursors on a stack, so one set needs exactly one restore. The flag lets
    // the early return, the normal path and the exception handler all call this without restoring
    // twice.
    const auto ResetCursor = [&] {
        if (CursorSet) QApplication::restoreOverrideCursor();
        CursorSet = false;
    };
    try {
        // the fields of the chosen program
        TStringList Fields;
        const QString Program = Options->MesProgram();
        const int ParameterStart = TQClass_MeasurementDataType::MESPARAM_DATATYPE_ParameterStart();
        // Collects the parameters for which at least one record holds a fitting value. The search
        // starts behind the identification fields and leaves the inner loop at the first hit, so a
        // field is added once however many records match. A table without records gives no fields.
        const auto FieldsHolding = [&](const std::function<bool(const QString&)>& AHolds) {
            for (int f = ParameterStart; f < Table.TableStructure()->GetFieldDefs()->Count(); ++f)
                for (int r = 0; r < Table.RecordCount(); ++r)
                    if (AHolds(Table.GetRecord(r)->GetValue(f))) {
                        Fields.Add(Table.TableStructure()->GetFieldDefs()->FieldDef(f)->Field_Name());
                        break;
                    }
        };
        // An "ad hoc" program without parameters (start parameters that name none) shows them all.
        const bool AdHoc = ParameterMode && FAdHocProgram && Program == AdHocProgramName;
        if (Program == MesProgramAllParameters || (AdHoc && FAdHocProgram->FieldList()->Count() == 0)) {
            const TQClass_MeasurementParameterGroups& Groups = *APage.DataType->MeasurementParameterGroups();
            for (int g = 0; g < Groups.Count(); ++g)
                for (int f = 0; f < Groups.Group(g)->ParamDefs()->Count(); ++f)
                    Fields.Add(Groups.Group(g)->ParamDefs()->FieldDef(f)->Field_Name());
        } else if (SameText(Program, MesProgUsedColumns)) {
            FieldsHolding([](const QString& AValue) { return !AValue.isEmpty(); });
        } else if (SameText(Program, MesProgLabOrder)) {
            FieldsHolding([](const QString& AValue) { return AValue == LabOrderValue; });
        } else if (AdHoc) {
            FAdHocProgram->GetFields(Fields);
        } else if (FDatabase && FDatabase->MeasurementDescription()) {
            FDatabase->MeasurementDescription()->DATATYPE_COMPLEX_GetMesProgramFields(APage.DataType->Descriptor(),
                                                                                    Program, Fields);
        }
        // The restriction by user rights comes after the choice of program and before the tabs are
        // built. In this order it applies to each kind of program, and a group whose parameters
        // were all removed gets no tab.
        ReduceToLabParameters(*APage.DataType, Fields);
        QString GroupDescriptor;
        if (Options->ShowParameterGroups()) {
            BuildParameterGroupTabs(Fields);
            if (const TQClass_MeasurementParameterGroup* Group = APage.CurrentParameterGroup())
                GroupDescriptor = Group->Descriptor();
        }
        QList<int> GridFields;
        APage.DataType->MESPARAM_DATTYPE_BuildGridFields(Fields, GridFields, GroupDescriptor);
        // Both conditions are needed: with the groups switched off the tabs are not rebuilt, and
        // those from an earlier build may still be there.
        const bool TabsVisible = APage.StfGroups->count() > 0 && Options->ShowParameterGroups();
        APage.StfGroups->setVisible(TabsVisible);
        {
            ScopedValue Guard(FInSettingsChange, true);
            APage.ShowStfGroups->setChecked(Options->ShowParameterGroups());
        }
        // The check stands before the identification fields are added; after that step the list
        // could hold columns even though the program has no parameter to show. The top panel is
        // already visible, so another program can still be chosen beside the hint.
        if (GridFields.isEmpty()) {
            APage.SetDefaultHint();
            APage.ShowDataPanel(false, !ParameterMode);
            ResetCursor();
            return;
        }
        APage.ShowDataPanel(true, !ParameterMode);
        APage.DataType->EDIT_CheckAddIdentFields(GridFields, ShowsSeveralMeasuringPoints());
        ResetCursor();
        // the measuring points by their names; in parameter mode they stay as started
        APage.DataType->EDIT_PrepareINVIDField(*Table.TableStructure(), MeasuringPointDictionary, ParameterMode);
        if (TQClass_FieldDef* Key = Table.TableStructure()->GetFieldDefs()->FindFieldDef(QStringLiteral("INVID")))
            Key->SetDictionaryInputType(TVAL_InpFldType::TVQK_Single);

        FEditGrid = new TQuarvoCxGrid(APage.MesValuePanel);
        FEditGrid->setObjectName(QStringLiteral("EditGrid"));
        APage.MesValueLayout->insertWidget(0, FEditGrid, 1);
        // The bottom margin disappears when tabs follow directly below the grid and is 1
        // otherwise.
        FEditGrid->AlignClientMargins(3, 0, 5, TabsVisible ? 0 : 1);
        FEditGrid->UseLocalizeStrings = true;
        // the plausibility messages show on the preview's page, not after each post
        FEditGrid->ShowRecordWarnings = false;
        FEditGrid->ShowQuarvoMenus = true;
        FEditGrid->AllowUserEditUnit = true;
        TQuarvoCxTableView* View = FEditGrid->QuarvoRootLevelView();
        for (int Field : GridFields) View->FieldList()->AddID(quint32(Field));
        // In parameter mode the columns come from the start parameters, so the view has no
        // settings name and the control for saved views is hidden. Otherwise the name includes
        // program and group, which gives each combination its own saved layout.
        if (ParameterMode) {
            View->SetViewSettingsName(QString());
            APage.ViewSettings->hide();
        } else {
            View->SetViewSettingsName(
                ViewSettingsName(APage.DataType->Descriptor(), Program, TabsVisible ? GroupDescriptor : QStringLiteral("---")));
            APage.ViewSettings->show();
        }
        APage.ViewSettings->SetQuarvoCxGrid(FEditGrid);
        View->SetMultiSelect(true);
        View->SetHandleExtMesValComments(true);
        // The options are handed over to the view here, and the local pointer must not be used
        // afterwards. Whatever is needed later, such as TabsVisible, was taken from them before.
        View->SetViewConfiguration(std::move(Options));
        View->Initialize(&Table, false);
        BindGridEvents();
        AddSubDataTypeLevels(*FEditGrid->QuarvoRootLevel(), *APage.DataType);
        if (ParameterMode) {
            View->SetHeaderShortNames(!StartParams.ParamLongnames);
            View->SetHeaderUnits(StartParams.ParamUnits);
            View->InitializeColWidths();
            // A start parameter of -1 asks for no jump. The comparison is made on text, so for 57
            // the first record whose field 2 reads "57" gets the focus; without a match the focus
            // stays where it is.
            if (StartParams.JumpToSMPID != -1)
                for (int r = 0; r < Table.RecordCount(); ++r)
                    if (Table.GetRecord(r)->GetValue(2) == QString::number(StartParams.JumpToSMPID)) {
                        FEditGrid->SetFocusedQuarvoRecordIndex(r);
                        break;
                    }
        }
        AttachPreviewPages(APage);
    } catch (...) {
        ResetCursor();
        throw;
    }
}

void TMES_Editor::AddSubDataTypeLevels(TQuarvoCxGridLevel& ALevel, const TQClass_MeasurementDataType& ADataType) {
    // Builds the detail levels recursively. A detail record belongs to the master record whose
    // SMPID equals its PARSMPID: one with PARSMPID 12 appears below the record with SMPID 12.
    // Without loaded master data, an SMPID field or a grid no level is added.
    TQClass_DBData_DataTypes* Entries = FDBData_Measurements ? FDBData_Measurements->DBData_DataTypes() : nullptr;
    const TQClass_DBData_DataType* Master = Entries ? Entries->FindLoadedMesdataDataType(ADataType.Descriptor()) : nullptr;
    const int MasterKey = Master ? Master->LoadedDataTypeTable()->FindFieldIndex(QStringLiteral("SMPID")) : -1;
    if (MasterKey < 0 || !FEditGrid) return;
    const TQClass_MeasurementDataTypeGroups& Groups = *ADataType.MeasurementDataTypeGroups();
    for (int g = 0; g < Groups.Count(); ++g) {
        const TQClass_MeasurementDataTypes& Types = *Groups.Group(g)->MeasurementDataTypes();
        for (int t = 0; t < Types.Count(); ++t) {
            const TQClass_MeasurementDataType& Sub = *Types.DataType(t);
            TQClass_DBData_DataType* Detail = Entries->FindLoadedMesdataDataType(Sub.Descriptor());
            TQClass_Table* Table = Detail ? Detail->LoadedDataTypeTable() : nullptr;
            const int DetailKey = Table ? Table->FindFieldIndex(QStringLiteral("PARSMPID")) : -1;
            // the first sub data type without loaded details ends this level
            if (DetailKey < 0) return;
            // The level is added before the fields are checked. A sub data type without fields of
            // its own thus has a level without a view, and its own sub types can still hang below
            // it.
            TQuarvoCxGridLevel* Child = ALevel.AddChildLevel();
            QList<int> Fields;
            Sub.EDIT_PrepareSubDataTypeFields(*Table->TableStructure(), Fields);
            if (!Fields.isEmpty()) {
                TQuarvoCxTableView* View = FEditGrid->AddDetailTableView(Child);
                View->setObjectName(Sub.Descriptor());
                View->SetViewSettingsName(ViewSettingsName(Sub.Descriptor(), MesProgramAllParameters, QStringLiteral("---")));
                for (int Field : Fields) View->FieldList()->AddID(quint32(Field));
                View->SetMultiSelect(true);
                View->SetHandleExtMesValComments(true);
                // the sub data type's own record defaults, colours and frame rules
                auto SubOptions = CreateRoot<TQClass_MesEdit_DatTypOptions>();
                SubOptions->ReadFromRegistry(Sub);
                View->SetViewConfiguration(std::move(SubOptions));
                View->Initialize(Table, MasterKey, DetailKey, false);
            }
            AddSubDataTypeLevels(*Child, Sub);
        }
    }
}

void TMES_Editor::BuildGrainSizePage(TMES_EditorPage& APage, TQClass_DBData_DataType& ALoaded) {
    // A missing configuration file is reported before anything is created, so this error needs no
    // cleanup. Errors further down go through the handler, which releases a half-built editor
    // before passing them on.
    const QString ConfigFile = MesEditGrainConfFile();
    if (ConfigFile.isEmpty() || !QFile::exists(ConfigFile))
        throw EQuarvoError::CreateResFmt(5811, {ConfigFile}, TQuarvoErrorCategorie::EC_IOError);
    try {
        // The analysis class belongs to the charts; the class registry makes it by its number.
        FGrainMain = CreateQuarvoClassByGUID(GrainMainClassNumber);
        TQClass_Table* Table = ALoaded.LoadedDataTypeTable();
        const int ResultField = Table ? Table->FindFieldIndex(QStringLiteral("GRZRESULT")) : -1;
        // Without the result field there is nothing to load the class from. The message names the
        // table if there is one and falls back to the descriptor of the data type.
        if (ResultField < 0)
            throw EQuarvoError::CreateResFmt(1919,
                                             {Table ? Table->TableStructure()->GetDescription()->DisplayNameCLDefault()
                                                    : APage.DataType->Descriptor(),
                                              QStringLiteral("GRZRESULT")},
                                             TQuarvoErrorCategorie::EC_DataStructureError);
        ALoaded.QuarvoClassNeeded(*FGrainMain, ResultField);
        // The hint panel becomes visible through this call and is hidden in the next step, which
        // leaves the page body free for the class editor.
        APage.ShowDataPanel(false, false);
        APage.HintPanel->hide();
        APage.TopPanel->hide();
        APage.OptionPanel->hide();
        FEditClass = new TQuarvoClassEditPanel(&APage);
        FEditClass->setObjectName(QStringLiteral("GrainSizeClassEditor"));
        static_cast<QBoxLayout*>(APage.layout())->addWidget(FEditClass, 1);
        FEditClass->SetPropertyPanelWidth(250);
        FEditClass->PrepareEditOptions(FToolButtons.value(102)->isChecked()
                                           ? TPropertyEditOptions{}
                                           : TPropertyEditOptions{TPropertyEditOption::tprop_ShowDisabled});
        FEditClass->InitLink(this, QClassPropertyChangeMessage(), true);
        FEditClass->InitClassConnection(FGrainMain.get());
        FEditClass->show();
        // The backup is an object of the same class as the loaded one. It is filled after loading
        // and before the user can change anything in the panel.
        FGrainMainBackup = CreateRoot(FGrainMain->ClassType());
        FGrainMainBackup->AssignClass(FGrainMain.get());
    } catch (...) {
        ReleaseClassEditor();
        throw;
    }
}

void TMES_Editor::ReleaseClassEditor() {
    // The panel is disconnected and deleted before the object it shows is released; the other way
    // round it would refer to an object that is gone. Calling this with nothing to release is
    // harmless, and DeactivatePage relies on that for grid pages.
    if (FEditClass) {
        FEditClass->ClearClassConnection();
        delete FEditClass;
        FEditClass = nullptr;
    }
    FGrainMain.reset();
    FGrainMainBackup.reset();
}

void TMES_Editor::StfGroupsChange(int ANewIndex) {
    Q_UNUSED(ANewIndex);
    if (FInSettingsChange) return;
    TMES_EditorPage* ThePage = ActivePage();
    if (!ThePage) return;
    if (!CheckAndPostEdits(true, true)) {
        // the grid still shows the group of the tab that was chosen before
        ScopedValue Guard(FInSettingsChange, true);
        ThePage->StfGroups->setCurrentIndex(ThePage->ShownParameterGroupTab);
        return;
    }
    // The reload deletes the grid, so the row is noted before and focused again afterwards; -1
    // means there was no row to return to. This works because a change of tab changes the columns
    // and leaves the data type as it is.
    FStfGroupsRecord = FEditGrid ? FEditGrid->FocusedQuarvoRecordIndex() : -1;
    const TQClass_MeasurementParameterGroup* Chosen = ThePage->CurrentParameterGroup();
    if (Chosen) WriteDataTypeOption(*ThePage->DataType, QStringLiteral("ParameterGroup"), Chosen->Descriptor());
    DeactivatePage(FEditorPages->currentIndex());
    ActivatePage(FEditorPages->currentIndex());
    if (FStfGroupsRecord != -1 && FEditGrid) FEditGrid->SetFocusedQuarvoRecordIndex(FStfGroupsRecord);
    ReapplyEditMode();
}

void TMES_Editor::MesProgChange() {
    if (FInSettingsChange) return;
    TMES_EditorPage* ThePage = ActivePage();
    if (!ThePage || !ActiveDataType()) return;
    // The flag stays set through the whole reload, so the rebuilding of list, tabs and boxes
    // cannot call back into the handlers. On refusal the registry still holds the old program,
    // which is why selecting the remembered one undoes the choice.
    ScopedValue Guard(FInSettingsChange, true);
    if (!CheckAndPostEdits(true, true)) {
        SelectRememberedMesProgram(*ThePage->CBMesProgram, *ThePage->DataType);
        return;
    }
    const int Index = ThePage->CBMesProgram->currentIndex();
    QString Value;
    switch (ThePage->ProgramKind(Index)) {
    case MesProgKindAll: Value = MesProgramAllParameters; break;
    case MesProgKindUsed: Value = MesProgUsedColumns; break;
    case MesProgKindLabOrder: Value = MesProgLabOrder; break;
    default: Value = ThePage->CBMesProgram->itemText(Index); break;
    }
    // The option is written before the reload, because BuildPageGrid learns the program from the
    // registry. In the opposite order the old program would be shown again.
    WriteDataTypeOption(*ThePage->DataType, QStringLiteral("MesProg"), Value);
    ReloadActivePage();
}

void TMES_Editor::ShowStfGroupsClick() {
    if (FInSettingsChange) return;
    TMES_EditorPage* ThePage = ActivePage();
    if (!ThePage) return;
    ScopedValue Guard(FInSettingsChange, true);
    if (!CheckAndPostEdits(true, true)) {
        // The box has already changed when the click arrives, so a refusal turns it back. This
        // emits toggled once more, and the flag makes that second call return at once.
        ThePage->ShowStfGroups->setChecked(!ThePage->ShowStfGroups->isChecked());
        return;
    }
    WriteDataTypeOption(*ThePage->DataType, QStringLiteral("ShowStfGrp"), ThePage->ShowStfGroups->isChecked());
    ReloadActivePage();
}

void TMES_Editor::ShowExtParamsClick() {
    if (FInSettingsChange) return;
    TMES_EditorPage* ThePage = ActivePage();
    if (!ThePage) return;
    // The panel needs a grid to take its value from, so it stays hidden without one. The choice
    // itself is stored in either case and applies when data are shown again.
    ThePage->ExtMesValPanel->setVisible(ThePage->ShowExtParams->isChecked() && FEditGrid);
    WriteDataTypeOption(*ThePage->DataType, QStringLiteral("ShowExtMesValues"), ThePage->ShowExtParams->isChecked());
    SetupExtensionFrame();
}

void TMES_Editor::SetupExtensionFrame() {
    TQClass_Record* Record = FEditGrid ? FEditGrid->FocusedQuarvoRecord() : nullptr;
    SetupExtensionFrame(Record, Record ? FEditGrid->FocusedFieldIndex() : -1);
}

void TMES_Editor::SetupExtensionFrame(TQClass_Record* ARecord, int AFieldIndex) {
    TMES_EditorPage* ThePage = ActivePage();
    // the definitions of the focused level: on a detail level those of the sub data type
    TQClass_MeasurementDataType* Type = FocusedDataType();
    if (!ThePage || !ThePage->ExtFrame || !Type) return;
    ThePage->ExtFrame->SetDataType(Type);
    ThePage->ExtFrame->SetupFrame(FDatabase, ARecord, AFieldIndex);
    // The order of the conditions matters: the grid is asked only if there is a record. Calls with
    // a null record, as from ActivatePage, therefore work without a focused cell and leave the
    // frame read-only.
    ThePage->ExtFrame->SetupEditMode(IsInEditMode() && ARecord && FEditGrid->State_CanEditCell(ARecord, AFieldIndex));
}

void TMES_Editor::ReloadActivePage() {
    // Deactivating does not clear the current tab index, so both calls mean the same page. The
    // edit mode is applied again at the end because the new grid knows nothing of the old one's
    // state. Callers post pending edits beforehand, since the old grid is deleted here.
    DeactivatePage(FEditorPages->currentIndex());
    ActivatePage(FEditorPages->currentIndex());
    ReapplyEditMode();
}

void TMES_Editor::WriteDataTypeOption(const TQClass_MeasurementDataType& ADataType, const QString& AIdent,
                                      const QString& AValue) const {
    UserRegWriteString(MesEditRegistryKey + QLatin1Char('\\') + MesEditRegistrySection, ADataType.Descriptor(),
                       AIdent, AValue);
}

// The type of the value chooses between this overload and the one for strings. A plain string
// literal would end up here, because C++ prefers converting a pointer to bool over building a
// QString; text values must be passed as QString.
void TMES_Editor::WriteDataTypeOption(const TQClass_MeasurementDataType& ADataType, const QString& AIdent,
                                      bool AValue) const {
    UserRegWriteBool(MesEditRegistryKey + QLatin1Char('\\') + MesEditRegistrySection, ADataType.Descriptor(), AIdent,
                     AValue);
}

} // namespace quarvo
