/*
 * Edits plausibility rules, and the way a plausibility calculation is presented, in property
 * frames. The two frames for a single rule share templates that lay them out, connect their
 * controls and fill them. SetupEdits carries data from the property object into the controls;
 * change and click handlers carry it back one control at a time, at once, with no final OK step.
 * FInSetup separates the two directions: it has to be set while code fills controls, or the
 * handlers would write the shown values back as if the user had typed them. The report and
 * calculation frames also report their changes through PropertyChange, while the list frame leaves
 * the editing to its embedded collection frame.
 */
#include "editors/measurement/TQFRM_Plausibility.h"

#include "base/QuarvoTexts.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "tables/TQClass_Plausibilities.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQFRM_Collection.h"

#include <QHBoxLayout>
#include <QPalette>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <utility>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_Plausibility)
QUARVO_FRAME_CLASS_IMPL(TQFRM_PlausibilityReport)
QUARVO_FRAME_CLASS_IMPL(TQFRM_Plausibilities)
QUARVO_FRAME_CLASS_IMPL(TQFRM_PlausiCalculator)

namespace {

// The class number that BelowTableStructure searches for among a rule's parents. A hit makes the
// bracketed part of the name compulsory and enables rbt_Message.
constexpr quint16 TableStructureClassNumber = 330;
// Passed on to the macro editor and also used by BuildMacro to pick the setter: this value goes to
// SetFormula, any other to SetMessageMacro. A third macro property would therefore need a branch
// of its own there.
constexpr int FormulaProperty = 2;
constexpr int MessageProperty = 3;
// Codes for PropertyChange: this one follows an edit of a report rule's name, ContentChangeCode
// the other edits of the report rule and the choice of a presentation.
constexpr quint16 NameChangeCode = 201;
constexpr quint16 ContentChangeCode = 203;
// Import and export pass the same key to their file dialogs, so both work on one history.
constexpr const char* PlausibilitiesHistoryKey = "MeasurementPlausibilities";
// The example of the help mode.
constexpr QLatin1String HelpCondition("$WST:WASSPNN$<20");

// A label over a memo with its build button beside it.
void AddMacroRow(QVBoxLayout* ALayout, TQuarvoLabel* ALabel, TQuarvoMemo* AMemo, TQuarvoButton* AButton) {
    // The memo takes the spare width and the row the spare height. Two such rows in one layout, as
    // in the report frame, therefore grow equally.
    ALayout->addWidget(ALabel);
    auto* Row = new QHBoxLayout;
    Row->addWidget(AMemo, 1);
    Row->addWidget(AButton, 0, Qt::AlignTop);
    ALayout->addLayout(Row, 1);
}

// The buttons must be children of ABox already: Qt makes radio buttons exclude each other when
// they share a parent. The layout belongs to the box, so callers can ignore the result.
QVBoxLayout* GroupLayout(TQuarvoGroupBox* ABox, std::initializer_list<TQuarvoRadioButton*> AButtons) {
    auto* Layout = new QVBoxLayout(ABox);
    for (TQuarvoRadioButton* Button : AButtons) Layout->addWidget(Button);
    return Layout;
}

// Opens the macro editor for the rule's property at the frame's centre; on OK the property and the memo take the
// result. Returns whether the editor ended with OK.
bool BuildMacro(TQ3PropertyFrame& AFrame, TQClass_Plausibility& ARule, int AProperty, TEditMacroType AType,
                TQuarvoMemo& AMemo) {
    // Starts from the memo's text and serves as both input and output of the dialog. After a
    // cancel neither the rule nor the memo has been touched.
    QString Text = AMemo.toPlainText();
    if (!ExecuteMacroDialog(&ARule, AProperty, ARule.Name(), AType, Text, AFrame.GetCenterPos())) return false;
    if (AProperty == FormulaProperty)
        ARule.SetFormula(Text);
    else
        ARule.SetMessageMacro(Text);
    // Fires the memo's textChanged. The callers hold FInSetup set, since the change handler would
    // otherwise store the text a second time that was stored just above.
    AMemo.setPlainText(Text);
    return true;
}

// AInSetup is captured by reference, so the lambda reads the flag when the signal arrives and not
// when the connection is made. It has to be a field of the frame itself or something that lives as
// long: AContext is the frame, and the connection ends with it.
void ConnectText(QObject* AContext, TQuarvoEdit* AEdit, const bool& AInSetup, std::function<void()> AHandler) {
    QObject::connect(AEdit, &QLineEdit::textChanged, AContext, [&AInSetup, AHandler] {
        if (!AInSetup) GuardedCall([&] { AHandler(); });
    });
}

void ConnectText(QObject* AContext, TQuarvoMemo* AMemo, const bool& AInSetup, std::function<void()> AHandler) {
    QObject::connect(AMemo, &QPlainTextEdit::textChanged, AContext, [&AInSetup, AHandler] {
        if (!AInSetup) GuardedCall([&] { AHandler(); });
    });
}

// Qt sends clicked for a user's click or a call of click(), not for setChecked, so checking a
// button from code does not reach the handler even with the flag clear.
template <class B> void ConnectClick(QObject* AContext, B* AButton, const bool& AInSetup, std::function<void()> AHandler) {
    QObject::connect(AButton, &QAbstractButton::clicked, AContext, [&AInSetup, AHandler] {
        if (!AInSetup) GuardedCall([&] { AHandler(); });
    });
}

// The frame panel filling the frame (at least 230 x 322, and as large as the panel's layout needs), and the name label
// on top of the name panel: the layouts of the frame panel and of the name panel.
template <class F> std::pair<QVBoxLayout*, QVBoxLayout*> LayOutRuleFrame(F& AFrame) {
    AFrame.SetAlignClient(true);
    AFrame.setMinimumSize(230, 322);
    auto* FrameLayout = new QVBoxLayout(&AFrame);
    FrameLayout->setContentsMargins(0, 0, 0, 0);
    FrameLayout->addWidget(AFrame.FramePanel);
    auto* NameLayout = new QVBoxLayout(AFrame.Panel_Name);
    NameLayout->setContentsMargins(0, 0, 0, 0);
    NameLayout->addWidget(AFrame.LB1);
    // The frame panel's layout is still empty here, and Panel_Name is not in it yet. The
    // constructors add the panel themselves, after putting their own controls below the label.
    return {new QVBoxLayout(AFrame.FramePanel), NameLayout};
}

// The controls that both rule frames have, connected to their handlers; none acts while AInSetup is set.
template <class F> void ConnectRuleControls(F* AFrame, const bool& AInSetup) {
    // The controls and handlers are found by their member names, so renaming one in only one of
    // the two rule frames breaks the build. AInSetup must be the frame's own flag, as the
    // connections keep a reference to it.
    ConnectText(AFrame, AFrame->Edit_Name, AInSetup, [AFrame] { AFrame->Edit_NameChange(); });
    ConnectClick(AFrame, AFrame->RdB_Plausible, AInSetup, [AFrame] { AFrame->RdB_PlausibleClick(); });
    ConnectClick(AFrame, AFrame->RdB_Unplausible, AInSetup, [AFrame] { AFrame->RdB_UnplausibleClick(); });
    ConnectText(AFrame, AFrame->Memo_Formula, AInSetup, [AFrame] { AFrame->Memo_FormulaChange(); });
    ConnectText(AFrame, AFrame->Memo_Message, AInSetup, [AFrame] { AFrame->Memo_MessageChange(); });
    ConnectClick(AFrame, AFrame->Btn_Build1, AInSetup, [AFrame] { AFrame->Btn_Build1Click(); });
    ConnectClick(AFrame, AFrame->Btn_Build2, AInSetup, [AFrame] { AFrame->Btn_Build2Click(); });
}

// Name, condition, message and mode of the rule into the controls both rule frames have.
template <class F> void ShowRule(F& AFrame, const TQClass_Plausibility& ARule) {
    // The caller must have set FInSetup. Without it, these calls would run the text handlers: in
    // the report frame, showing a rule with name, condition and message could report one name
    // change (201) and two content changes (203) although nobody edited anything.
    AFrame.Edit_Name->setText(ARule.Name());
    AFrame.Memo_Formula->setPlainText(ARule.Formula());
    AFrame.Memo_Message->setPlainText(ARule.MessageMacro());
    (ARule.PlausiMode() == TPlausiMode::pm_UnPlausible ? AFrame.RdB_Unplausible : AFrame.RdB_Plausible)
        ->setChecked(true);
}

// The example of the help mode: text 5774 as name and message, a low groundwater level as condition.
template <class F> void ShowRuleHelpExample(F& AFrame) {
    // Fills controls only. With FInSetup set by the caller, a rule that happens to be attached
    // keeps its own name and macros.
    AFrame.Edit_Name->setText(GetText(5774));
    AFrame.Memo_Message->setPlainText(GetText(5774));
    AFrame.Memo_Formula->setPlainText(HelpCondition);
}

} // namespace

// ---- one rule of a data type or a table structure ----

TQFRM_Plausibility::TQFRM_Plausibility(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedPanel(this, "FramePanel")),
      Panel_Name(NamedPanel(FramePanel, "Panel_Name")), LB1(NamedWidget<TQuarvoLabel>(Panel_Name, "LB1")),
      Edit_Name(NamedWidget<TQuarvoEdit>(Panel_Name, "Edit_Name")),
      cbx_Enabled(NamedWidget<TQuarvoCheckBox>(Panel_Name, "cbx_Enabled")),
      Panel_Macros(NamedPanel(FramePanel, "Panel_Macros")), LBMsg(NamedWidget<TQuarvoLabel>(Panel_Macros, "LBMsg")),
      Memo_Message(NamedWidget<TQuarvoMemo>(Panel_Macros, "Memo_Message")),
      Btn_Build2(NamedWidget<TQuarvoButton>(Panel_Macros, "Btn_Build2")),
      GBx_ExpressionType(NamedWidget<TQuarvoGroupBox>(FramePanel, "GBx_ExpressionType")),
      RdB_Plausible(NamedWidget<TQuarvoRadioButton>(GBx_ExpressionType, "RdB_Plausible")),
      RdB_Unplausible(NamedWidget<TQuarvoRadioButton>(GBx_ExpressionType, "RdB_Unplausible")),
      GBAction(NamedWidget<TQuarvoGroupBox>(FramePanel, "GBAction")),
      rbt_Error(NamedWidget<TQuarvoRadioButton>(GBAction, "rbt_Error")),
      rbt_Message(NamedWidget<TQuarvoRadioButton>(GBAction, "rbt_Message")),
      rbt_ReadOnly(NamedWidget<TQuarvoRadioButton>(GBAction, "rbt_ReadOnly")),
      PNCondition(NamedPanel(FramePanel, "PNCondition")), LBCond(NamedWidget<TQuarvoLabel>(PNCondition, "LBCond")),
      Memo_Formula(NamedWidget<TQuarvoMemo>(PNCondition, "Memo_Formula")),
      Btn_Build1(NamedWidget<TQuarvoButton>(PNCondition, "Btn_Build1")) {
    // Members are initialised in the order of their declaration, and the controls are built with
    // their panel or group box as parent. A panel must therefore stay declared before the controls
    // on it.
    const auto [Layout, NameLayout] = LayOutRuleFrame(*this);
    auto* NameRow = new QHBoxLayout;
    NameRow->addWidget(Edit_Name, 1);
    NameRow->addSpacing(22);
    NameRow->addWidget(cbx_Enabled);
    NameLayout->addLayout(NameRow);
    Layout->addWidget(Panel_Name);
    auto* Groups = new QHBoxLayout;
    GroupLayout(GBx_ExpressionType, {RdB_Plausible, RdB_Unplausible});
    GroupLayout(GBAction, {rbt_Error, rbt_Message, rbt_ReadOnly});
    Groups->addWidget(GBx_ExpressionType, 1);
    Groups->addWidget(GBAction);
    Layout->addLayout(Groups);
    auto* ConditionLayout = new QVBoxLayout(PNCondition);
    ConditionLayout->setContentsMargins(0, 0, 0, 0);
    AddMacroRow(ConditionLayout, LBCond, Memo_Formula, Btn_Build1);
    // Condition and message have the same stretch of 1 and share the spare height equally; the
    // name and the two groups above them have none.
    Layout->addWidget(PNCondition, 1);
    auto* MacroLayout = new QVBoxLayout(Panel_Macros);
    MacroLayout->setContentsMargins(0, 0, 0, 0);
    AddMacroRow(MacroLayout, LBMsg, Memo_Message, Btn_Build2);
    Layout->addWidget(Panel_Macros, 1);

    LB1->SetCaption(GetTextColon(2051));
    cbx_Enabled->setText(GetText(4357));
    LBMsg->SetCaption(GetTextColon(5768));
    Btn_Build1->setText(GetText(3138));
    Btn_Build2->setText(GetText(3138));
    GBx_ExpressionType->setTitle(GetText(4420));
    RdB_Plausible->setText(GetText(2522));
    RdB_Unplausible->setText(GetText(2498));
    GBAction->setTitle(GetText(6190));
    rbt_Error->setText(GetText(2787));
    rbt_Message->setText(GetText(8301));
    rbt_ReadOnly->setText(GetText(2526));
    LBCond->SetCaption(GetTextColon(1948));
    // OnValidateName looks up the rule's place at every call, so the same text can be accepted for
    // one rule and marked for the next.
    Edit_Name->Notify()->SetOnRefreshValidationImage(
        [this](QWidget*, const QString& AText, int& AImage, QString& AHint) { OnValidateName(AText, AImage, AHint); });

    ConnectRuleControls(this, FInSetup);
    ConnectClick(this, cbx_Enabled, FInSetup, [this] { cbx_EnabledClick(); });
    ConnectClick(this, rbt_Error, FInSetup, [this] { rbt_ErrorClick(); });
    ConnectClick(this, rbt_Message, FInSetup, [this] { rbt_MessageClick(); });
    ConnectClick(this, rbt_ReadOnly, FInSetup, [this] { rbt_ReadOnlyClick(); });
}

// Null when nothing is attached or the attached object is of another class. The handlers test for
// this before writing.
TQClass_Plausibility* TQFRM_Plausibility::Rule() const {
    return dynamic_cast<TQClass_Plausibility*>(FPropQuarvo);
}

// False without a rule, so callers need no test of their own.
bool TQFRM_Plausibility::BelowTableStructure() const {
    return Rule() && Rule()->GetParentClass(TableStructureClassNumber) != nullptr;
}

// The inherited call comes first because Rule() reads FPropQuarvo, and the caption and the enabled
// states below depend on it.
void TQFRM_Plausibility::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const bool Table = BelowTableStructure();
    // Below a table structure the caption carries text 9323, the same text OnValidateName gives as
    // hint when the bracketed part is missing.
    LB1->SetCaption(Table ? GetTextColonSpace(2051) + GetText(9323) : GetTextColon(2051));
    // Only the choice is blocked. A rule elsewhere that already has this type is still shown with
    // the button checked, as SetupEdits does not look at the enabled state.
    rbt_Message->setEnabled(Table);
    // Without a rule the whole panel is disabled as well, not only for a rule that may not be
    // edited.
    FramePanel->setEnabled(Rule() && Rule()->FRAME_CanEdit());
}

// Without a rule the controls keep what they showed before. A type other than pt_Error and
// pt_RecordReadOnly is shown as rbt_Message.
void TQFRM_Plausibility::SetupEdits() {
    TQClass_Plausibility* R = Rule();
    if (!R) return;
    FInSetup = true;
    // Clears the flag on every way out, also when a call throws; left set, it would make the frame
    // ignore all further input. It sets false and does not restore an earlier value, so do not
    // call this method from inside another setup section that still has controls to fill.
    const auto Done = qScopeGuard([this] { FInSetup = false; });
    ShowRule(*this, *R);
    // QLineEdit sends no textChanged when the new text equals the old one, for example when two
    // rules of the same name are shown in turn. The direct call does not depend on that signal.
    Edit_Name->Notify()->DoChange(Edit_Name->text());
    cbx_Enabled->setChecked(R->PlausiEnabled());
    (R->PlausiType() == TPlausiType::pt_Error          ? rbt_Error
     : R->PlausiType() == TPlausiType::pt_RecordReadOnly ? rbt_ReadOnly
                                                         : rbt_Message)
        ->setChecked(true);
    MarkCompareDifferences();
}

// Compares the mode and the type with the rule's counterpart and passes the result to the buttons.
// Without a counterpart both results are false, and the buttons are still gone through, so that
// the outcome of an earlier comparison is not simply left standing.
void TQFRM_Plausibility::MarkCompareDifferences() {
    const auto Mark = MarkCompareDifference;
    const TQClass_Plausibility* R = Rule();
    // ShowCompareFrame is asked before the compare information is dereferenced; keep that order. A
    // counterpart of another class counts as none.
    const auto* Other = R && ShowCompareFrame()
                            ? dynamic_cast<const TQClass_Plausibility*>(R->Compare_CompareInfo()->FCompareResultClass)
                            : nullptr;
    const bool ModeDiffers = Other && Other->PlausiMode() != R->PlausiMode();
    const bool TypeDiffers = Other && Other->PlausiType() != R->PlausiType();
    // A difference belongs to the group, not to one choice. If this rule is pm_Plausible, the
    // other pm_UnPlausible and their types are equal, both mode buttons get true and the three
    // type buttons false.
    for (QWidget* Button : std::initializer_list<QWidget*>{RdB_Plausible, RdB_Unplausible}) Mark(Button, ModeDiffers);
    for (QWidget* Button : std::initializer_list<QWidget*>{rbt_Error, rbt_Message, rbt_ReadOnly})
        Mark(Button, TypeDiffers);
}

void TQFRM_Plausibility::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Switching the mode off does nothing further here; the example is not replaced by the rule's
    // values.
    if (!HelpCtrlClassMode) return;
    FInSetup = true;
    const auto Done = qScopeGuard([this] { FInSetup = false; });
    ShowRuleHelpExample(*this);
}

// Chooses the image and hint only: 93 for a blank name, 420 when the bracketed part is missing
// below a table structure, else 364. It does not hold back the input, as Edit_NameChange stores
// the text as typed.
void TQFRM_Plausibility::OnValidateName(const QString& AText, int& AImageIndex, QString& AHint) const {
    const QString Name = Trim(AText);
    AImageIndex = 364;
    AHint.clear();
    if (Name.isEmpty()) {
        AImageIndex = 93;
        AHint = GetText(7042);
        return;
    }
    if (!BelowTableStructure()) return;
    // Takes the last closing bracket and the nearest opening one before it. In "Level [WST]" Close
    // is 10 and Open 6, so mid(7, 3) gives "WST" and the name passes; "Level [ ]" holds only a
    // blank and gets 420.
    const int Close = Name.lastIndexOf(QLatin1Char(']'));
    // The test for Close < 0 is needed because lastIndexOf reads -1 as "start at the last
    // character". For the unclosed "Level [WST" it would find the bracket at 6 and the name could
    // pass.
    const int Open = Close < 0 ? -1 : Name.lastIndexOf(QLatin1Char('['), Close);
    if (Open < 0 || Trim(Name.mid(Open + 1, Close - Open - 1)).isEmpty()) {
        AImageIndex = 420;
        AHint = GetText(9323);
    }
}

// Runs at every keystroke, so the rule carries unfinished names while the user types. The name is
// stored before RefreshClassName, which is meant to show the new one.
void TQFRM_Plausibility::Edit_NameChange() {
    if (!Rule()) return;
    Rule()->SetName(Edit_Name->text());
    RefreshClassName();
}

void TQFRM_Plausibility::cbx_EnabledClick() {
    if (Rule()) Rule()->SetPlausiEnabled(cbx_Enabled->isChecked());
}

void TQFRM_Plausibility::SetMode(bool AUnplausible) {
    if (Rule()) Rule()->SetPlausiMode(AUnplausible ? TPlausiMode::pm_UnPlausible : TPlausiMode::pm_Plausible);
}

void TQFRM_Plausibility::rbt_ErrorClick() {
    if (Rule()) Rule()->SetPlausiType(TPlausiType::pt_Error);
}

void TQFRM_Plausibility::rbt_MessageClick() {
    if (Rule()) Rule()->SetPlausiType(TPlausiType::pt_Message);
}

void TQFRM_Plausibility::rbt_ReadOnlyClick() {
    if (Rule()) Rule()->SetPlausiType(TPlausiType::pt_RecordReadOnly);
}

void TQFRM_Plausibility::Memo_FormulaChange() {
    if (Rule()) Rule()->SetFormula(Memo_Formula->toPlainText());
}

void TQFRM_Plausibility::Memo_MessageChange() {
    if (Rule()) Rule()->SetMessageMacro(Memo_Message->toPlainText());
}

// The flag stays set while the editor is open and while the memo takes the result, so
// Memo_FormulaChange does not run for text BuildMacro has already stored.
void TQFRM_Plausibility::Btn_Build1Click() {
    if (!Rule()) return;
    const ScopedValue<bool> Guard(FInSetup, true);
    BuildMacro(*this, *Rule(), FormulaProperty, TEditMacroType::tedmt_formel, *Memo_Formula);
}

void TQFRM_Plausibility::Btn_Build2Click() {
    if (!Rule()) return;
    const ScopedValue<bool> Guard(FInSetup, true);
    BuildMacro(*this, *Rule(), MessageProperty, TEditMacroType::tedmt_makro, *Memo_Message);
}

// ---- one rule of a report ----

TQFRM_PlausibilityReport::TQFRM_PlausibilityReport(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedPanel(this, "FramePanel")),
      Panel_Name(NamedPanel(FramePanel, "Panel_Name")), LB1(NamedWidget<TQuarvoLabel>(Panel_Name, "LB1")),
      Edit_Name(NamedWidget<TQuarvoEdit>(Panel_Name, "Edit_Name")),
      Panel_ExpressionType(NamedPanel(FramePanel, "Panel_ExpressionType")),
      GBx_ExpressionType(NamedWidget<TQuarvoGroupBox>(Panel_ExpressionType, "GBx_ExpressionType")),
      RdB_Plausible(NamedWidget<TQuarvoRadioButton>(GBx_ExpressionType, "RdB_Plausible")),
      RdB_Unplausible(NamedWidget<TQuarvoRadioButton>(GBx_ExpressionType, "RdB_Unplausible")),
      Panel_Macros(NamedPanel(FramePanel, "Panel_Macros")), LB2(NamedWidget<TQuarvoLabel>(Panel_Macros, "LB2")),
      Memo_Formula(NamedWidget<TQuarvoMemo>(Panel_Macros, "Memo_Formula")),
      Btn_Build1(NamedWidget<TQuarvoButton>(Panel_Macros, "Btn_Build1")), LB3(NamedWidget<TQuarvoLabel>(Panel_Macros, "LB3")),
      Memo_Message(NamedWidget<TQuarvoMemo>(Panel_Macros, "Memo_Message")),
      Btn_Build2(NamedWidget<TQuarvoButton>(Panel_Macros, "Btn_Build2")) {
    // Both macros sit in one panel here, unlike in the frame above, and there are no controls for
    // the enabled state or the type of the rule.
    const auto [Layout, NameLayout] = LayOutRuleFrame(*this);
    NameLayout->addWidget(Edit_Name);
    Layout->addWidget(Panel_Name);
    auto* TypeLayout = new QVBoxLayout(Panel_ExpressionType);
    TypeLayout->setContentsMargins(0, 0, 0, 0);
    GroupLayout(GBx_ExpressionType, {RdB_Plausible, RdB_Unplausible});
    TypeLayout->addWidget(GBx_ExpressionType);
    Layout->addWidget(Panel_ExpressionType);
    auto* MacroLayout = new QVBoxLayout(Panel_Macros);
    MacroLayout->setContentsMargins(0, 0, 0, 0);
    AddMacroRow(MacroLayout, LB2, Memo_Formula, Btn_Build1);
    AddMacroRow(MacroLayout, LB3, Memo_Message, Btn_Build2);
    Layout->addWidget(Panel_Macros, 1);

    LB1->SetCaption(GetTextColon(2051));
    // The mode buttons have texts of their own in a report, but stand for the same two TPlausiMode
    // values, which is why ShowRule can serve both frames.
    GBx_ExpressionType->setTitle(GetText(6144));
    RdB_Plausible->setText(GetText(6140));
    RdB_Unplausible->setText(GetText(6141));
    LB2->SetCaption(GetTextColon(6745));
    LB3->SetCaption(GetTextColon(5768));
    Btn_Build1->setText(GetText(3138));
    Btn_Build2->setText(GetText(3138));

    ConnectRuleControls(this, FInSetup);
}

TQClass_Plausibility* TQFRM_PlausibilityReport::Rule() const {
    return dynamic_cast<TQClass_Plausibility*>(FPropQuarvo);
}

// Climbs from the rule's parent upwards and lets the nearest ancestor that offers
// IQuarvoReportDataSource decide. If there is none, the answer is true, so a rule outside such a
// report is not blocked. It is also true without a rule, so callers must test Rule() separately.
bool TQFRM_PlausibilityReport::ReportHasDataSource() const {
    for (const TQ_Quarvo* P = Rule() ? Rule()->ParentQuarvo : nullptr; P; P = P->ParentQuarvo)
        if (const auto* Report = dynamic_cast<const IQuarvoReportDataSource*>(P))
            return Report->HasSelectedDataSource();
    return true;
}

void TQFRM_PlausibilityReport::SetupEdits() {
    TQClass_Plausibility* R = Rule();
    if (!R) return;
    // Besides the writing back, the flag here suppresses the PropertyChange calls in the handlers,
    // so that merely showing a rule does not count as a change.
    FInSetup = true;
    const auto Done = qScopeGuard([this] { FInSetup = false; });
    ShowRule(*this, *R);
}

void TQFRM_PlausibilityReport::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    FInSetup = true;
    const auto Done = qScopeGuard([this] { FInSetup = false; });
    ShowRuleHelpExample(*this);
}

void TQFRM_PlausibilityReport::Edit_NameChange() {
    if (!Rule()) return;
    Rule()->SetName(Edit_Name->text());
    RefreshClassName();
    // Comes last, so whoever reacts to the report finds the new name in the rule. The other
    // handlers of this frame keep the same order: store first, then report.
    PropertyChange(NameChangeCode);
}

void TQFRM_PlausibilityReport::SetMode(bool AUnplausible) {
    if (!Rule()) return;
    Rule()->SetPlausiMode(AUnplausible ? TPlausiMode::pm_UnPlausible : TPlausiMode::pm_Plausible);
    PropertyChange(ContentChangeCode);
}

void TQFRM_PlausibilityReport::Memo_FormulaChange() {
    if (!Rule()) return;
    Rule()->SetFormula(Memo_Formula->toPlainText());
    PropertyChange(ContentChangeCode);
}

void TQFRM_PlausibilityReport::Memo_MessageChange() {
    if (!Rule()) return;
    Rule()->SetMessageMacro(Memo_Message->toPlainText());
    PropertyChange(ContentChangeCode);
}

void TQFRM_PlausibilityReport::Btn_Build1Click() {
    // The condition editor opens only if the report has a data source selected; the message editor
    // below does not ask for one.
    if (!Rule() || !ReportHasDataSource()) return;
    {
        const ScopedValue<bool> Guard(FInSetup, true);
        BuildMacro(*this, *Rule(), FormulaProperty, TEditMacroType::tedmt_formel, *Memo_Formula);
    }
    // Stands outside the inner block on purpose of order: the guard has ended by now, and input
    // that reaches the frame during this call is no longer ignored on its account.
    PropertyChange(ContentChangeCode);
}

void TQFRM_PlausibilityReport::Btn_Build2Click() {
    if (!Rule()) return;
    {
        const ScopedValue<bool> Guard(FInSetup, true);
        BuildMacro(*this, *Rule(), MessageProperty, TEditMacroType::tedmt_makro, *Memo_Message);
    }
    PropertyChange(ContentChangeCode);
}

// ---- the rules of one owner ----

TQFRM_Plausibilities::TQFRM_Plausibilities(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), pan_Top(NamedPanel(this, "pan_Top")),
      btn_Import(NamedWidget<TQuarvoButton>(pan_Top, "btn_Import")), btn_Export(NamedWidget<TQuarvoButton>(pan_Top, "btn_Export")),
      pan_Bottom(NamedPanel(this, "pan_Bottom", true)),
      CollectionFrame(NamedWidget<TQFRM_Collection>(pan_Bottom, "CollectionFrame")) {
    SetAlignClient(true);
    LayOutImportExportList(this, pan_Top, btn_Import, btn_Export, pan_Bottom, CollectionFrame);
    // Only the collection list shows.
    pan_Top->hide();
    connect(btn_Import, &QPushButton::clicked, this, [this] { GuardedCall([&] { btn_ImportClick(); }); });
    connect(btn_Export, &QPushButton::clicked, this, [this] { GuardedCall([&] { btn_ExportClick(); }); });
}

// Description and pattern are separated by "|". Import and export share the filter, so an exported
// file matches the selection offered for import.
QString TQFRM_Plausibilities::PlausibilityFileFilter() {
    return GetText(7492) + QStringLiteral(" (*.txt)|*.txt");
}

void TQFRM_Plausibilities::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The embedded frame gets the same object and handler, because it does the actual editing of
    // the list. Both frames must be switched together, or the list would show the rules of the
    // previous owner.
    CollectionFrame->SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TQFRM_Plausibilities::SetupEdits() {
    FInSetup = true;
    const auto Done = qScopeGuard([this] { FInSetup = false; });
    CollectionFrame->SetupEdits();
}

void TQFRM_Plausibilities::btn_ExportClick() {
    // Does nothing if the attached object is not a rule collection; a cancelled dialog likewise
    // ends the method before anything is exported.
    const auto* Rules = dynamic_cast<const TQClass_Plausibilities*>(GetPropertyClassObject());
    if (!Rules) return;
    QString FileName;
    if (!ExecuteSaveDialogFilter(PlausibilityFileFilter(), FileName, QLatin1String(PlausibilitiesHistoryKey), false))
        return;
    Rules->ExportPlausis(FileName);
}

void TQFRM_Plausibilities::btn_ImportClick() {
    auto* Rules = dynamic_cast<TQClass_Plausibilities*>(GetPropertyClassObject());
    if (!Rules) return;
    QString FileName;
    const bool Chosen =
        ExecuteOpenDialog(PlausibilityFileFilter(), FileName, QLatin1String(PlausibilitiesHistoryKey));
    // Runs when the method is left, thus after the import, and also if the import throws partway,
    // so that the list and the tree show the rules as they then are. It is created after the
    // dialog has closed and runs after a cancel too, where there is merely nothing new to show.
    const auto Refresh = qScopeGuard([this, Rules] {
        SetupEdits();
        Rules->TreeViewUI_RefreshChildNodes(false);
    });
    if (Chosen) Rules->ImportPlausis(FileName);
}

// ---- the presentation of a plausibility calculation ----

TQFRM_PlausiCalculator::TQFRM_PlausiCalculator(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), Group1(NamedWidget<TQuarvoGroupBox>(this, "Group1")),
      RB1(NamedWidget<TQuarvoRadioButton>(Group1, "RB1")), RB2(NamedWidget<TQuarvoRadioButton>(Group1, "RB2")),
      RB3(NamedWidget<TQuarvoRadioButton>(Group1, "RB3")) {
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(Group1);
    // Takes up the spare height, so the group stays at the top of the frame.
    Layout->addStretch(1);
    GroupLayout(Group1, {RB1, RB2, RB3});
    Group1->setTitle(GetText(5769));
    RB1->setText(GetText(1503));
    RB2->setText(GetText(5770));
    RB3->setText(GetText(5771));
    ConnectClick(this, RB1, FInSetup, [this] { RB1Click(); });
    ConnectClick(this, RB2, FInSetup, [this] { RB2Click(); });
    ConnectClick(this, RB3, FInSetup, [this] { RB3Click(); });
}

void TQFRM_PlausiCalculator::SetupEdits() {
    if (!FPropQuarvo) return;
    FInSetup = true;
    const auto Done = qScopeGuard([this] { FInSetup = false; });
    // The cast does not check the stored byte. A value that is neither pp_ShowPlausible nor
    // pp_ShowImplausible falls through to RB1, so one button is checked for any content.
    const auto Presentation = static_cast<TPlausiPresentation>(FPropQuarvo->GetPVByte(PlausiPresentationProperty));
    (Presentation == TPlausiPresentation::pp_ShowPlausible     ? RB2
     : Presentation == TPlausiPresentation::pp_ShowImplausible ? RB3
                                                               : RB1)
        ->setChecked(true);
}

void TQFRM_PlausiCalculator::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Only the button changes: the example is not written to an attached property.
    const ScopedValue<bool> Guard(FInSetup, true);
    RB3->setChecked(true);
}

// Stores the byte under the property SetupEdits reads, then reports the change, so a reaction that
// reads the property gets the new value. Without an attached object nothing is stored or reported.
void TQFRM_PlausiCalculator::SetPresentation(quint8 APresentation) {
    if (!FPropQuarvo) return;
    FPropQuarvo->SetPVByte(PlausiPresentationProperty, APresentation);
    PropertyChange(ContentChangeCode);
}

} // namespace quarvo
