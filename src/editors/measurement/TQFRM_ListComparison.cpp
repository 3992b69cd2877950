/*
 * Three property frames for comparing measured values against a list: one picks the table, list
 * group, list and parameter source, one sets sensitivity and display options for the automatically
 * built parameters, one edits a single parameter. SetupEdits loads the edited object into the
 * controls while FInSetup is true; a later user change runs a handler that writes straight to the
 * object and then calls PropertyChange with ListComparisonChangeMsg. The choices depend on each
 * other in the order table, group, list, so a change higher up resets and refills what lies below.
 * The two parameter frames share their sensitivity and display controls through
 * TListComparisonDisplayEdits and the static helpers around it. Code that sets a control itself
 * must hold FInSetup, or the value is handled as user input.
 */
#include "editors/measurement/TQFRM_ListComparison.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "editors/measurement/TQClass_ListComparison.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "shell/QuarvoSelectDialogs.h"
#include "tables/TQClass_CompLists.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_ListComparison)
QUARVO_FRAME_CLASS_IMPL(TQFRM_ListComparisonAutoParams)
QUARVO_FRAME_CLASS_IMPL(TQFRM_ListComparisonParam)

namespace {

using enum TLCmP_ViewOptListParam;
using enum TLCmp_ViewOptNILParam;

// AColon chooses where the caption comes from: GetTextColon as it stands, or the plain text with
// ':' appended here.
QString Caption(quint16 AText, bool AColon) {
    return AColon ? GetTextColon(AText) : GetText(AText) + QLatin1Char(':');
}

// The frame's panel filling the frame.
TQuarvoPanel* FillingPanel(QWidget* AFrame) {
    // Called from the constructors' initialiser lists, because the controls initialised after it
    // take this panel as their parent.
    TQuarvoPanel* Panel = NamedPanel(AFrame, "FramePanel");
    auto* Layout = new QVBoxLayout(AFrame);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(Panel);
    return Panel;
}

} // namespace

// ---- sensitivity and display options

TListComparisonDisplayEdits::TListComparisonDisplayEdits(QWidget* AParent, bool AColons)
    : LB1(new TQuarvoLabel(AParent)), SpinSens(new TQuarvoSpinEdit(AParent)), LBPercent(new TQuarvoLabel(AParent)),
      LB2(new TQuarvoLabel(AParent)), LB3(new TQuarvoLabel(AParent)), RB1(new TQuarvoRadioButton(AParent)),
      RB2(new TQuarvoRadioButton(AParent)), LB4(new TQuarvoLabel(AParent)), RB3(new TQuarvoRadioButton(AParent)),
      RB4(new TQuarvoRadioButton(AParent)), Panel(AParent) {
    const std::pair<QWidget*, const char*> Names[] = {{LB1, "LB1"}, {SpinSens, "SpinSens"}, {LB2, "LB2"},
                                                      {LB3, "LB3"}, {RB1, "RB1"}, {RB2, "RB2"},
                                                      {LB4, "LB4"}, {RB3, "RB3"}, {RB4, "RB4"}};
    for (const auto& [Widget, Name] : Names) Widget->setObjectName(QLatin1String(Name));
    LB1->SetCaption(Caption(3710, AColons));
    LB2->SetCaption(Caption(3704, AColons));
    LB3->SetCaption(Caption(3714, AColons));
    LB4->SetCaption(Caption(3715, AColons));
    LBPercent->SetCaption(QStringLiteral("%"));
    RB1->setText(GetText(3705));
    RB2->setText(GetText(3706));
    RB3->setText(GetText(3716));
    RB4->setText(GetText(3717));
    SpinSens->SetMinValue(1);
    SpinSens->SetMaxValue(100);
    SpinSens->SetIncrement(1);
    // All four radio buttons have the same parent, so Qt would make them one exclusive set. The
    // two groups keep RB1/RB2 and RB3/RB4 independent, so one button of each pair can be checked.
    for (auto [A, B] : {std::pair{RB1, RB2}, std::pair{RB3, RB4}}) {
        auto* Group = new QButtonGroup(AParent);
        Group->addButton(A);
        Group->addButton(B);
    }
}

// Fills the controls only and stores nothing. It fires the change signals, so the callers hold
// FInSetup around it. Checking one button clears its partner through the button group; Show(100,
// true, true) gives 100 with RB1 and RB4 checked.
void TListComparisonDisplayEdits::Show(int ASensitivity, bool AExceedingOnly, bool ANoDisplayNIL) {
    SpinSens->setText(QString::number(ASensitivity));
    (AExceedingOnly ? RB1 : RB2)->setChecked(true);
    (ANoDisplayNIL ? RB4 : RB3)->setChecked(true);
}

// The edit can hold any number while the user types, so the value is rounded and clamped before it
// is narrowed to eight bits: 0 gives 1 and 300 gives 100, whereas a bare cast would turn 300 into
// 44.
quint8 TListComparisonDisplayEdits::Sensitivity() const {
    return quint8(std::clamp(std::lround(SpinSens->Value()), 1L, 100L));
}

// Places the edits in rows of the grid from ARow on; the next free row.
static int PlaceDisplayEdits(QGridLayout& AGrid, TListComparisonDisplayEdits& AEdits, int ARow) {
    // ARow advances only with the last item of a row, so LB3 shares its row with RB1 and LB4 with
    // RB3. Six rows are used: starting at 0 returns 6, starting at 2 returns 8. The callers give
    // the returned row the spare height, which keeps the edits at the top.
    auto* Sens = new QHBoxLayout;
    Sens->addWidget(AEdits.SpinSens);
    Sens->addWidget(AEdits.LBPercent);
    Sens->addStretch(1);
    AGrid.addWidget(AEdits.LB1, ARow, 0);
    AGrid.addLayout(Sens, ARow++, 1);
    AGrid.addWidget(AEdits.LB2, ARow++, 0, 1, 2);
    AGrid.addWidget(AEdits.LB3, ARow, 0);
    AGrid.addWidget(AEdits.RB1, ARow++, 1);
    AGrid.addWidget(AEdits.RB2, ARow++, 1);
    AGrid.addWidget(AEdits.LB4, ARow, 0);
    AGrid.addWidget(AEdits.RB3, ARow++, 1);
    AGrid.addWidget(AEdits.RB4, ARow++, 1);
    return ARow;
}

// Writes the edit of that kind (0 sensitivity, 1 to 4 the radio buttons RB1 to RB4) into the parameter or the
// settings.
template <class T>
static void ApplyDisplayChange(T& AObject, int AKind, const TListComparisonDisplayEdits& AEdits) {
    // A template because the settings object and the single parameter are separate classes with
    // setters of the same names. Only the edit that changed is written, so the other options of
    // the object stay untouched. Kind 4 falls under default.
    switch (AKind) {
    case 0: AObject.SetSensitivity(AEdits.Sensitivity()); break;
    case 1: AObject.SetViewOptListParam(lcmpExceeding_only); break;
    case 2: AObject.SetViewOptListParam(lcmpAll); break;
    case 3: AObject.SetViewOptNILParam(lcmpDisplayNILParam); break;
    default: AObject.SetViewOptNILParam(lcmpNoDisplayNILParam); break;
    }
}

// Connects the edits: each change runs the handler of its kind outside the setup guard.
template <class F>
static void ConnectDisplayEdits(TQ3PropertyFrame* AFrame, const bool& AInSetup, TListComparisonDisplayEdits& AEdits,
                                F AOnChange) {
    // The setup flag is captured by reference, so each signal sees its current value; a copy would
    // freeze the state at connection time. The flag must therefore live as long as the connection,
    // which ends with AFrame, the context object. The handler itself is copied into each lambda.
    QObject::connect(AEdits.SpinSens, &QLineEdit::textChanged, AFrame, [&AInSetup, AOnChange] {
        if (!AInSetup) GuardedCall([&] { AOnChange(0); });
    });
    const std::pair<TQuarvoRadioButton*, int> Buttons[] = {{AEdits.RB1, 1}, {AEdits.RB2, 2}, {AEdits.RB3, 3},
                                                           {AEdits.RB4, 4}};
    // Kind is copied into the lambda by its own initialiser, because the binding refers to the
    // local array, which is gone when the signal arrives.
    for (const auto& [Button, Kind] : Buttons)
        QObject::connect(Button, &QRadioButton::toggled, AFrame, [&AInSetup, AOnChange, Kind = Kind](bool AOn) {
            // Switching within a pair toggles both buttons. Reacting only to the one that turns on
            // gives a single write per switch.
            if (AOn && !AInSetup) GuardedCall([&] { AOnChange(Kind); });
        });
}

// ---- the base

TQFRM_ListComparison::TQFRM_ListComparison(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), AllParamsPlaceHolder(QLatin1Char('<') + GetText(6367) + QLatin1Char('>')),
      FramePanel(FillingPanel(this)), LB1(new TQuarvoLabel(FramePanel)), EDTable(new TQuarvoButtonEdit(FramePanel)),
      Leg1(new TQuarvoImage(FramePanel)), LB2(new TQuarvoLabel(FramePanel)), CBx_GroupList(new TQuarvoComboBox(FramePanel)),
      LB3(new TQuarvoLabel(FramePanel)), CBx_List(new TQuarvoComboBox(FramePanel)), LB4(new TQuarvoLabel(FramePanel)),
      RB_Auto(new TQuarvoRadioButton(FramePanel)), Cbx_Messprogramm(new TQuarvoComboBox(FramePanel)),
      RB_Manuell(new TQuarvoRadioButton(FramePanel)) {
    SetAlignClient(true);
    resize(340, 200);
    const std::pair<QWidget*, const char*> Names[] = {
        {EDTable, "EDTable"},   {Leg1, "Leg1"},       {CBx_GroupList, "CBx_GroupList"}, {CBx_List, "CBx_List"},
        {RB_Auto, "RB_Auto"}, {RB_Manuell, "RB_Manuell"}, {Cbx_Messprogramm, "Cbx_Messprogramm"}};
    for (const auto& [Widget, Name] : Names) Widget->setObjectName(QLatin1String(Name));
    LB1->SetCaption(GetTextColon(6420));
    LB2->SetCaption(GetTextColon(6955));
    LB3->SetCaption(GetTextColon(6954));
    LB4->SetCaption(GetTextColon(3700));
    RB_Auto->setText(GetTextColon(3857));
    RB_Manuell->setText(GetText(7497));
    EDTable->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    Leg1->setFixedSize(16, 16);
    // Editable, so that SetupEdits can show a stored group or list name through setEditText even
    // if it is not among the entries. The change signal then also fires while the user types, and
    // the handlers store each intermediate text.
    for (TQuarvoComboBox* Box : {CBx_GroupList, CBx_List, Cbx_Messprogramm}) Box->setEditable(true);
    auto* Grid = new QGridLayout(FramePanel);
    auto* Table = new QHBoxLayout;
    Table->addWidget(Leg1);
    Table->addWidget(EDTable, 1);
    Grid->addWidget(LB1, 0, 0);
    Grid->addLayout(Table, 0, 1);
    Grid->addWidget(LB2, 1, 0);
    Grid->addWidget(CBx_GroupList, 1, 1);
    Grid->addWidget(LB3, 2, 0);
    Grid->addWidget(CBx_List, 2, 1);
    Grid->addWidget(LB4, 3, 0, 1, 2);
    Grid->addWidget(RB_Auto, 4, 0);
    Grid->addWidget(Cbx_Messprogramm, 4, 1);
    Grid->addWidget(RB_Manuell, 5, 0);
    Grid->setColumnStretch(1, 1);
    Grid->setRowStretch(6, 1);
    // The change signals are ignored while FInSetup is set, as they then come from the frame
    // filling its own controls. The button click below needs no such check, since filling the
    // controls does not raise it.
    connect(EDTable, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { EDTableChange(); });
    });
    connect(EDTable, &TQuarvoButtonEdit::ButtonClick, this, [this] { GuardedCall([&] { EDTableButtonClick(); }); });
    connect(CBx_GroupList, &QComboBox::currentTextChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { GroupChange(); });
    });
    connect(CBx_List, &QComboBox::currentTextChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { ListChange(); });
    });
    connect(Cbx_Messprogramm, &QComboBox::currentTextChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { ProgrammeChange(); });
    });
    for (TQuarvoRadioButton* Button : {RB_Auto, RB_Manuell})
        connect(Button, &QRadioButton::toggled, this, [this](bool AOn) {
            if (AOn && !FInSetup) GuardedCall([&] { SourceClick(); });
        });
    // Last step of the constructor: from here on, changes in the controls reach the handlers.
    FInSetup = false;
}

// Null when no object is set or it is of another class; the handlers then return without storing.
TQClass_ListComparison* TQFRM_ListComparison::Comparison() const {
    return dynamic_cast<TQClass_ListComparison*>(FPropQuarvo);
}

// A non-null result implies that Comparison() is non-null too. The handlers rely on this when they
// check only Base() and then call Comparison() directly.
TQClass_ListComparisonBase* TQFRM_ListComparison::Base() const {
    return Comparison() ? Comparison()->GetBase() : nullptr;
}

namespace {

// Returns null for an empty descriptor as well as when no measurement description is present, so
// callers need only one check.
const TQClass_MeasurementDataType* SystemDataType(const QString& ADescriptor) {
    return QuarvoMeasurementDescription && !ADescriptor.isEmpty()
               ? QuarvoMeasurementDescription->DATATYPE_COMPLEX_FindDataType(ADescriptor)
               : nullptr;
}

} // namespace

// Fills the drop-down from the stored data type, not from the text in EDTable, so a new data type
// must be stored before this is called. Without a known type or its comparison lists the drop-down
// stays without entries.
void TQFRM_ListComparison::FillGroups() {
    const ScopedValue<bool> Guard(FInSetup, true);
    CBx_GroupList->clear();
    const TQClass_ListComparisonBase* B = Base();
    const TQClass_MeasurementDataType* Type = B ? SystemDataType(B->DataType()) : nullptr;
    if (!Type || !Type->CompareLists()) return;
    for (int i = 0; i < Type->CompareLists()->Count(); ++i)
        if (const TQClass_CompListGroup* Group = Type->CompareLists()->Group(i)) CBx_GroupList->addItem(Group->GroupName());
    // Qt selects the first entry added to an empty drop-down. Clearing index and text undoes this,
    // so that no group appears chosen which the object does not hold.
    CBx_GroupList->setCurrentIndex(-1);
    CBx_GroupList->setEditText(QString());
}

// Looks the group up by the stored data type and group name, so both must be written to the object
// before the call. An unknown group leaves the drop-down without entries. It ends with no list
// selected; the caller decides what to show.
void TQFRM_ListComparison::FillLists() {
    const ScopedValue<bool> Guard(FInSetup, true);
    CBx_List->clear();
    const TQClass_ListComparisonBase* B = Base();
    const TQClass_CompListGroup* Group =
        B && QuarvoMeasurementDescription ? QuarvoMeasurementDescription->COMPLIST_FindGroup(B->DataType(), B->ListGroup())
                                          : nullptr;
    if (Group) {
        TStringList Names;
        Group->COMPLIST_GetListNames(Names);
        for (const QString& Name : Names) CBx_List->addItem(Name);
    }
    CBx_List->setCurrentIndex(-1);
    CBx_List->setEditText(QString());
}

void TQFRM_ListComparison::SetupEdits() {
    const TQClass_ListComparisonBase* B = Base();
    if (!B) return;
    FInSetup = true;
    // Clears the flag on every way out, an exception included. If it stayed set, the frame would
    // ignore all further input.
    const auto Done = qScopeGuard([this] { FInSetup = false; });
    SetupTableListEntry(B->DataType(), 1, EDTable, Leg1, 1, {});
    FillGroups();
    FillLists();
    // Must follow the two fill calls, since each of them ends by emptying the text of its
    // drop-down.
    CBx_GroupList->setEditText(B->ListGroup());
    CBx_List->setEditText(B->Listname());
    (B->ParameterSourceType() == TParameterSourceType::pms_Manuell ? RB_Manuell : RB_Auto)->setChecked(true);
    // Comes after the radio buttons are set, because it reads RB_Auto to decide whether the
    // programme drop-down is enabled and filled.
    RefreshProgrammes();
}

// The programme applies only to the automatic source. With the manual one the drop-down is merely
// disabled and keeps its entries.
void TQFRM_ListComparison::RefreshProgrammes() {
    const ScopedValue<bool> Guard(FInSetup, true);
    Cbx_Messprogramm->setEnabled(RB_Auto->isChecked());
    const TQClass_ListComparisonBase* B = Base();
    if (!B || !RB_Auto->isChecked()) return;
    const TQClass_MeasurementDataType* Type = SystemDataType(B->DataType());
    if (!Type) return;
    Cbx_Messprogramm->clear();
    TStringList Names;
    if (Type->MesPrograms()) Type->MesPrograms()->GetNames(Names);
    // The placeholder is added first, so it has index 0 and stands for an empty stored source,
    // meaning no particular programme.
    Cbx_Messprogramm->addItem(AllParamsPlaceHolder);
    for (const QString& Name : Names) Cbx_Messprogramm->addItem(Name);
    const int Stored = B->ParameterSource().isEmpty() ? 0 : Cbx_Messprogramm->findText(B->ParameterSource());
    // findText gives -1 for a name that is not in the list, and max turns that into 0, the
    // placeholder entry. For a source stored as the second programme name the index is 2, as the
    // placeholder takes 0.
    Cbx_Messprogramm->setCurrentIndex(std::max(Stored, 0));
}

// Stores the descriptor in square brackets, so a text ending in "[WAS]" gives "WAS"; a text
// without ']' gives an empty data type.
void TQFRM_ListComparison::EDTableChange() {
    TQClass_ListComparisonBase* B = Base();
    if (!B) return;
    const QString Text = EDTable->text();
    B->SetDataType(Text.contains(QLatin1Char(']')) ? LastBracketContent(Text, QLatin1Char('['), QLatin1Char(']'))
                                                   : QString());
    // Group and list belong to the previous table and are emptied before the refill, because
    // FillLists looks up the stored group. Everything that follows reads the new data type from
    // the object.
    B->SetListGroup(QString());
    B->SetListname(QString());
    FillGroups();
    FillLists();
    RefreshProgrammes();
    // The child nodes are rebuilt before the change is announced, as they depend on the data just
    // stored.
    Comparison()->TreeViewUI_RefreshChildNodes(false);
    PropertyChange(ListComparisonChangeMsg);
}

// Stores nothing itself: when the accepted entry changes the text of EDTable, textChanged leads to
// EDTableChange, the one place where the data type is written. A cancelled dialog changes nothing.
void TQFRM_ListComparison::EDTableButtonClick() {
    const TQClass_ListComparisonBase* B = Base();
    if (!B) return;
    QString Entry = EDTable->text();
    if (ExecuteSelectTableDialog(Comparison(), 1, 1, {}, GetText(3141), GetText(2380), Entry, GetCenterPos()))
        SetTableListEntry(Entry, EDTable, Leg1);
}

void TQFRM_ListComparison::GroupChange() {
    TQClass_ListComparisonBase* B = Base();
    if (!B) return;
    // Stored first, because FillLists reads the group from the object and would otherwise offer
    // the lists of the old one.
    B->SetListGroup(CBx_GroupList->currentText());
    FillLists();
    {
        // A new guard is needed, as the one in FillLists ends with that call. Without it,
        // selecting the first list would run ListChange and announce the change a second time.
        const ScopedValue<bool> Guard(FInSetup, true);
        if (CBx_List->count() > 0) CBx_List->setCurrentIndex(0);
        else CBx_List->setEditText(QString());
    }
    // Takes whatever the drop-down now shows: the first list of the group, or an empty name when
    // the group has no lists or is unknown.
    B->SetListname(CBx_List->currentText());
    PropertyChange(ListComparisonChangeMsg);
}

void TQFRM_ListComparison::ListChange() {
    if (TQClass_ListComparisonBase* B = Base()) B->SetListname(CBx_List->currentText());
    PropertyChange(ListComparisonChangeMsg);
}

void TQFRM_ListComparison::SourceClick() {
    TQClass_ListComparisonBase* B = Base();
    if (!B) return;
    // Runs only for the button that has just been turned on, so testing RB_Auto alone is enough to
    // tell the two sources apart.
    B->SetParameterSourceType(RB_Auto->isChecked() ? TParameterSourceType::pms_Auto : TParameterSourceType::pms_Manuell);
    RefreshProgrammes();
    Comparison()->TreeViewUI_RefreshChildNodes(false);
    PropertyChange(ListComparisonChangeMsg);
}

void TQFRM_ListComparison::ProgrammeChange() {
    TQClass_ListComparisonBase* B = Base();
    if (!B) return;
    const QString Text = Cbx_Messprogramm->currentText();
    // The placeholder is a display text and is never stored; it maps back to the empty source, the
    // reverse of the selection in RefreshProgrammes.
    B->SetParameterSource(Text == AllParamsPlaceHolder ? QString() : Text);
    PropertyChange(ListComparisonChangeMsg);
}

void TQFRM_ListComparison::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    TQ3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Sample content for the help display. The guard keeps it from being written to an edited
    // object. The programme drop-down is enabled by hand, because with the handlers silenced
    // RefreshProgrammes does not run.
    const ScopedValue<bool> Guard(FInSetup, true);
    EDTable->setText(GetText(3551) + QStringLiteral(" [WAS]"));
    RB_Auto->setChecked(true);
    Cbx_Messprogramm->setEnabled(true);
}

// ---- settings of the built parameters

TQFRM_ListComparisonAutoParams::TQFRM_ListComparisonAutoParams(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(FillingPanel(this)), Edits(FramePanel, false) {
    SetAlignClient(true);
    resize(300, 190);
    auto* Grid = new QGridLayout(FramePanel);
    // The display edits take rows 0 to 5; row 6, the next free one, absorbs the spare height.
    Grid->setRowStretch(PlaceDisplayEdits(*Grid, Edits, 0), 1);
    Grid->setColumnStretch(1, 1);
    // The lambda fetches the settings object on each change instead of keeping a pointer, so it
    // follows whichever object the frame currently edits.
    ConnectDisplayEdits(this, FInSetup, Edits, [this](int AKind) {
        TQClass_ListComparisonAutoParams* S = Settings();
        if (!S) return;
        ApplyDisplayChange(*S, AKind, Edits);
        PropertyChange(ListComparisonChangeMsg);
    });
    FInSetup = false;
}

TQClass_ListComparisonAutoParams* TQFRM_ListComparisonAutoParams::Settings() const {
    return dynamic_cast<TQClass_ListComparisonAutoParams*>(FPropQuarvo);
}

// The stored enumeration values become two flags: any list option other than lcmpExceeding_only
// checks RB2, and any NIL option other than lcmpNoDisplayNILParam checks RB3.
void TQFRM_ListComparisonAutoParams::SetupEdits() {
    const TQClass_ListComparisonAutoParams* S = Settings();
    if (!S) return;
    FInSetup = true;
    const auto Done = qScopeGuard([this] { FInSetup = false; });
    Edits.Show(S->Sensitivity(), S->ViewOptListParam() == lcmpExceeding_only,
               S->ViewOptNILParam() == lcmpNoDisplayNILParam);
}

void TQFRM_ListComparisonAutoParams::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    TQ3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    FInSetup = true;
    const auto Done = qScopeGuard([this] { FInSetup = false; });
    Edits.Show(100, true, true);
}

// ---- one parameter

TQFRM_ListComparisonParam::TQFRM_ListComparisonParam(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(FillingPanel(this)), LB5(new TQuarvoLabel(FramePanel)),
      EDParam(new TQuarvoButtonEdit(FramePanel)), LB6(new TQuarvoLabel(FramePanel)), Edits(FramePanel, true) {
    SetAlignClient(true);
    resize(320, 250);
    EDParam->setObjectName(QStringLiteral("EDParam"));
    LB6->setObjectName(QStringLiteral("LB6"));
    LB5->SetCaption(GetTextColon(3050));
    EDParam->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    LB6->setWordWrap(true);
    auto* Grid = new QGridLayout(FramePanel);
    Grid->addWidget(LB5, 0, 0);
    Grid->addWidget(EDParam, 0, 1);
    Grid->addWidget(LB6, 1, 0, 1, 2);
    // Rows 0 and 1 hold the parameter and its status line, so the display edits start at row 2 and
    // row 8 takes the spare height.
    Grid->setRowStretch(PlaceDisplayEdits(*Grid, Edits, 2), 1);
    Grid->setColumnStretch(1, 1);
    ShowStatus(3719, false);
    connect(EDParam, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { EDParamChange(); });
    });
    connect(EDParam, &TQuarvoButtonEdit::ButtonClick, this, [this] { GuardedCall([&] { EDParamButtonClick(); }); });
    ConnectDisplayEdits(this, FInSetup, Edits, [this](int AKind) {
        TQClass_ListComparisonParam* P = Param();
        if (!P) return;
        ApplyDisplayChange(*P, AKind, Edits);
        PropertyChange(ListComparisonChangeMsg);
    });
    FInSetup = false;
}

TQClass_ListComparisonParam* TQFRM_ListComparisonParam::Param() const {
    return dynamic_cast<TQClass_ListComparisonParam*>(FPropQuarvo);
}

// The comparison is found through the parameter's parents, since the frame holds only the
// parameter itself. Null when no parameter is set or it has no such parent.
TQClass_ListComparison* TQFRM_ListComparisonParam::Comparison() const {
    const TQClass_ListComparisonParam* P = Param();
    return P ? P->GetParentClass<TQClass_ListComparison>() : nullptr;
}

// Text number 0 empties the line. Blue marks a parameter found in the list, red the other
// messages.
void TQFRM_ListComparisonParam::ShowStatus(quint16 AText, bool ABlue) {
    LB6->SetCaption(AText ? GetText(AText) : QString());
    QPalette Colours = LB6->palette();
    Colours.setColor(QPalette::WindowText, ABlue ? QColor(0, 0, 255) : QColor(255, 0, 0));
    LB6->setPalette(Colours);
}

void TQFRM_ListComparisonParam::SetupEdits() {
    const TQClass_ListComparisonParam* P = Param();
    if (!P) return;
    FInSetup = true;
    const auto Done = qScopeGuard([this] { FInSetup = false; });
    EDParam->setText(P->GetUIMesParamName());
    Edits.Show(P->Sensitivity(), P->ViewOptListParam() == lcmpExceeding_only,
               P->ViewOptNILParam() == lcmpNoDisplayNILParam);
    // Reads the parameter name from the object, not from EDParam.
    UpdateListStatus();
}

// Checks whether the chosen list has an entry for the parameter. Without a parameter, an owning
// comparison or a name the line stays empty; without a defined base it shows message 3368, as no
// list can be searched; otherwise it shows 3718 in blue when found and 3719 in red when not.
void TQFRM_ListComparisonParam::UpdateListStatus() {
    const TQClass_ListComparisonParam* P = Param();
    const TQClass_ListComparison* Owner = Comparison();
    if (!P || !Owner || P->ParameterName().isEmpty()) {
        ShowStatus(0, false);
        return;
    }
    const TQClass_ListComparisonBase* Base = Owner->GetBase();
    if (!Base || !Base->BaseDefined()) {
        ShowStatus(3368, false);
        return;
    }
    const QString Name = P->ParameterName();
    const int Colon = Name.indexOf(QLatin1Char(':'));
    // Only the part after the first colon is looked up, since the table is already given by the
    // base: "WAS:ARS" gives "ARS", and a name without a colon is used whole.
    const QString Field = Colon < 0 ? Name : Name.mid(Colon + 1);
    const bool Found =
        TQClass_ListComparisonParam::GetCompListEntry(Base->DataType(), Base->ListGroup(), Base->Listname(), Field);
    ShowStatus(Found ? 3718 : 3719, Found);
}

void TQFRM_ListComparisonParam::EDParamChange() {
    TQClass_ListComparisonParam* P = Param();
    if (!P) return;
    const QString Text = EDParam->text();
    // Keeps only the bracketed name: "Arsen   [WAS:ARS]" is stored as "WAS:ARS". A text without
    // ']' empties the name, which also blanks the status line.
    P->SetParameterName(Text.contains(QLatin1Char(']'))
                            ? Trim(LastBracketContent(Text, QLatin1Char('['), QLatin1Char(']')))
                            : QString());
    // Class name and status are refreshed after the new name has been stored; UpdateListStatus
    // reads it back from the object.
    RefreshClassName();
    UpdateListStatus();
    PropertyChange(ListComparisonChangeMsg);
}

void TQFRM_ListComparisonParam::EDParamButtonClick() {
    const TQClass_ListComparison* Owner = Comparison();
    // Within a comparison, a parameter can be picked only once the base is defined; until then a
    // message appears and the dialog does not open. A parameter without an owning comparison skips
    // this check.
    if (Owner && !(Owner->GetBase() && Owner->GetBase()->BaseDefined())) {
        MsgDlgResPos(3368, 6186, TMsgDlgType::mtInformation, GetCenterPos());
        return;
    }
    QString Value = EDParam->text();
    // Setting the text is enough to store the choice: a changed text triggers EDParamChange. If
    // the dialog returns the same text, Qt emits no signal and nothing is written.
    if (ExecuteBracketMacroDialog(Param(), 1, GetText(3050), Value, GetCenterPos())) EDParam->setText(Value);
}

void TQFRM_ListComparisonParam::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    TQ3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    FInSetup = true;
    const auto Done = qScopeGuard([this] { FInSetup = false; });
    EDParam->setText(QStringLiteral("Arsen   [WAS:ARS]"));
    // Set directly, because the sample has no list behind it and EDParamChange, which would work
    // out the status, is held off by FInSetup.
    ShowStatus(3718, true);
    Edits.Show(100, true, true);
}

} // namespace quarvo
