/*
 * The page of an analysis execution, from its name and inputs to the buttons that run it. The
 * constructor builds panels and sub-pages, SetPropertyClassObject binds them to the execution and
 * decides which panels show, and SetupEdits fills the controls while FInSetup keeps the change
 * handlers quiet. The handlers for name, comment and unit system write straight to the execution
 * and report change 296. PlacePanels stacks the panels from their current heights, and
 * AdjustFrameHandlerHeight derives the page's height from the result.
 */
#include "analyses/ui/TQFRM_OstrelO_AnalyseExecute.h"

#include "analyses/TQClass_OstrelO_AnalyseExecute.h"
#include "analyses/TQClass_OstrelO_Analyse_ExeResults.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "analyses/ui/KernelPageSupport.h"
#include "analyses/ui/TQFRM_OstrelO_Analyse_ExeResults.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/management/TreeNodeDrop.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QCoreApplication>
#include <QHBoxLayout>

namespace quarvo {

using namespace dictionaryframes;
using namespace kernelpages;

namespace {

// The main window's codes: the object data editor saves its object; it shows one of its pages (6: the 1:n table).
constexpr WPARAM MainCodeSaveObject = 67;
constexpr WPARAM MainCodeShowEditorPage = 59;
constexpr LPARAM EditorPageTable = 6;
constexpr int LabelLeft = 6;
constexpr int RowHeight = 27;

// Decides whether the XML button and the copy box are shown; false without a program
// configuration.
bool EditOstrelConfigSwitch() {
    return QuarvoConfig && QuarvoConfig->GetConfigSystem()->EditOstrelConfig;
}

} // namespace

QUARVO_FRAME_CLASS_IMPL(TQFRM_OstrelO_AnalyseExecute)

TQFRM_OstrelO_AnalyseExecute::TQFRM_OstrelO_AnalyseExecute(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), Panel_Top(NamedPanel(this, "Panel_Top")),
      LB_Name(NamedWidget<TQuarvoLabel>(Panel_Top, "LB_Name")),
      Edit_Name(NamedWidget<TQuarvoEdit>(Panel_Top, "Edit_Name")),
      LBUnitSystem(NamedWidget<TQuarvoLabel>(Panel_Top, "LBUnitSystem")),
      CBUnitSystem(NamedWidget<TQuarvoCBDropDownList>(Panel_Top, "CBUnitSystem")),
      LBComment(NamedWidget<TQuarvoLabel>(Panel_Top, "LBComment")),
      Memo_Comment(NamedWidget<TQuarvoMemo>(Panel_Top, "Memo_Comment")),
      LBVarCount(NamedWidget<TQuarvoLabel>(Panel_Top, "LBVarCount")),
      Panel_InputSection(NamedPanel(this, "Panel_InputSection")),
      Panel_ActionAndGroundMass(NamedPanel(this, "Panel_ActionAndGroundMass")),
      PN_PostProcResults(NamedPanel(this, "PN_PostProcResults")), PNLabel(NamedPanel(PN_PostProcResults, "PNLabel")),
      LBExeResults(NamedWidget<TQuarvoLabel>(PNLabel, "LBExeResults")), Panel_Run(NamedPanel(this, "Panel_Run")),
      Btn_Run(NamedWidget<TQuarvoButton>(Panel_Run, "Btn_Run")),
      BTDebug(NamedWidget<TQuarvoButton>(Panel_Run, "BTDebug")),
      CBCopyResultFiles(NamedWidget<TQuarvoCheckBox>(Panel_Run, "CBCopyResultFiles")),
      btn_ReadXML(NamedWidget<TQuarvoButton>(Panel_Run, "btn_ReadXML")) {
    LB_Name->setText(GetTextColon(2051));
    LBUnitSystem->setText(GetTextColon(4586));
    LBComment->setText(GetTextColon(2778));
    LBExeResults->setText(GetTextColon(5280));
    Btn_Run->setText(GetText(3526));
    BTDebug->setText(QStringLiteral("XML"));
    CBCopyResultFiles->setText(QStringLiteral("Copy engine result files to C:\\TEMP"));
    btn_ReadXML->setText(QStringLiteral("ReadResultXML"));
    Edit_Name->setMaxLength(40);
    for (TQuarvoLabel* Label : {LB_Name, LBUnitSystem, LBComment, LBExeResults}) Label->adjustSize();
    // The edits start at 160 or further right when a label needs it: a label 170 wide gives 6 +
    // 170 + 12 = 188. LBExeResults is not measured, as it sits in a panel of its own.
    int EditLeft = 160;
    for (const TQuarvoLabel* Label : {LB_Name, LBUnitSystem, LBComment})
        EditLeft = std::max(EditLeft, LabelLeft + Label->width() + 12);

    // the top panel by pixel, so that a result object's page can move the comment up
    const int Width = 260;
    // The labels stand at 8, 35 and 62 and their edits 3 higher. The memo runs from 59 to 109, the
    // count label starts at 114, and the panel becomes 114 + 18 + 4 = 136 high.
    LB_Name->move(LabelLeft, 8);
    Edit_Name->setGeometry(EditLeft, 5, Width, 22);
    LBUnitSystem->move(LabelLeft, 8 + RowHeight);
    CBUnitSystem->setGeometry(EditLeft, 5 + RowHeight, Width, 22);
    LBComment->move(LabelLeft, 8 + 2 * RowHeight);
    Memo_Comment->setGeometry(EditLeft, 5 + 2 * RowHeight, Width, 50);
    LBVarCount->setGeometry(LabelLeft, 10 + 2 * RowHeight + 50, 400, 18);
    Panel_Top->setGeometry(0, 0, width(), LBVarCount->y() + LBVarCount->height() + 4);

    // The three input sub-pages come from the registry by name and are null when their class is
    // not registered, so each later use tests them.
    SubFrameProps = CreateNamedSubFrame("TQFRM_InputPropertiesValues", Panel_InputSection,
                                        QStringLiteral("SubFrameProps"), 0, 3, this);
    SubFrameActions = CreateNamedSubFrame("TQFRM_InputPropertyValue", Panel_ActionAndGroundMass,
                                          QStringLiteral("SubFrameActions"), 0, 10, this);
    SubFrameGroundMasses = CreateNamedSubFrame("TQFRM_InputPropertyValue", Panel_ActionAndGroundMass,
                                               QStringLiteral("SubFrameGroundMasses"), 0, 0, this);
    PNLabel->setGeometry(0, 0, 150, 250);
    LBExeResults->move(LabelLeft, 8);
    // The cast holds because the frame is created from exactly this class.
    ExeResultsFrame = static_cast<TQFRM_OstrelO_Analyse_ExeResults*>(
        CreateLinkedSubFrame(TQFRM_OstrelO_Analyse_ExeResults::Class(), PN_PostProcResults,
                             QStringLiteral("ExeResultsFrame"), 150, 0, this));

    auto* RunLayout = new QHBoxLayout(Panel_Run);
    RunLayout->setContentsMargins(LabelLeft, 4, 4, 4);
    for (QWidget* Control : std::initializer_list<QWidget*>{Btn_Run, BTDebug, CBCopyResultFiles, btn_ReadXML})
        RunLayout->addWidget(Control);
    RunLayout->addStretch(1);
    Panel_Run->resize(width(), 34);
    const bool Debug = EditOstrelConfigSwitch();
    BTDebug->setVisible(Debug);
    CBCopyResultFiles->setVisible(Debug);
    btn_ReadXML->hide();

    OnText(this, Edit_Name, FInSetup, [this] { Edit_NameChange(); });
    connect(Memo_Comment, &QPlainTextEdit::textChanged, this, [this] {
        if (!FInSetup) GuardedCall([this] { Memo_CommentChange(); });
    });
    // Filling the list clears it, adds entries and sets the index, which can change the current
    // index several times. The test keeps those changes from being written back as a choice of the
    // user.
    connect(CBUnitSystem, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSetup) GuardedCall([this] { CBUnitSystemChange(); });
    });
    connect(Btn_Run, &QPushButton::clicked, this, [this] { GuardedCall([this] { Btn_RunClick(); }); });
    connect(BTDebug, &QPushButton::clicked, this, [this] { GuardedCall([this] { BTDebugClick(); }); });
    connect(btn_ReadXML, &QPushButton::clicked, this, [this] { GuardedCall([this] { btn_ReadXMLClick(); }); });
}

TQClass_OstrelO_AnalyseExecute* TQFRM_OstrelO_AnalyseExecute::Execution() const {
    // Null when the page holds no object or one of another class; the methods that call this then
    // return early.
    return dynamic_cast<TQClass_OstrelO_AnalyseExecute*>(FPropQuarvo);
}

void TQFRM_OstrelO_AnalyseExecute::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TQClass_OstrelO_AnalyseExecute* Run = Execution();
    if (!Run) return;
    // Collects the widest label of the three sub-pages. The width is handed out only after all of
    // them are bound, so their inputs start in one column: 120, 150 and 90 give 150 for each.
    FIPVLabelLength = 0;
    if (SubFrameProps) {
        SubFrameProps->SetPropertyClassObject(Run->InputPropertiesValues(), AParentFrameHandler);
        FIPVLabelLength = SubFrameProps->IPVLabelLength();
    }
    // Prepared before the value is bound to its sub-page; the ground masses follow the same order.
    Run->PrepareInputAction();
    if (SubFrameActions) {
        SubFrameActions->SetPropertyClassObject(Run->InputActionGUIDS(), AParentFrameHandler);
        FIPVLabelLength = std::max(FIPVLabelLength, SubFrameActions->IPVLabelLength());
    }
    Run->PrepareInputGroundMass();
    if (SubFrameGroundMasses) {
        SubFrameGroundMasses->SetPropertyClassObject(Run->InputGroundMassGUIDS(), AParentFrameHandler);
        FIPVLabelLength = std::max(FIPVLabelLength, SubFrameGroundMasses->IPVLabelLength());
    }
    // Runs before the results frame is bound, so the frame receives the list after the check.
    Run->CheckExistingPostProcExeResults();
    for (TQ3PropertyFrame* Sub : {SubFrameProps, SubFrameActions, SubFrameGroundMasses})
        if (Sub) Sub->HorAlignInputPropertyValue(FIPVLabelLength);
    ExeResultsFrame->SetPropertyClassObject(Run->PostProcExeResults(), AParentFrameHandler);

    const bool Generator = Run->IsGenerator();
    // Only a generator can be post-processing. Such a run shows the earlier results in place of
    // the action and ground-mass choices, so the two panels do not show together.
    const bool PostProcessing = Generator && Run->AnalysisProcessType() == oanltp_postprocessing;
    PN_PostProcResults->setVisible(PostProcessing);
    Panel_ActionAndGroundMass->setVisible(!PostProcessing);
    if (PostProcessing && SubFrameGroundMasses && SubFrameGroundMasses->IPVInputStartLeft() > 0)
        PNLabel->resize(SubFrameGroundMasses->IPVInputStartLeft(), PNLabel->height());
    Panel_Run->setVisible(Generator);

    // A changed input value only reads the count again, while a changed action or ground mass has
    // it refreshed. The page is the guard, so the callbacks fall silent with it although the
    // values keep the handlers.
    WatchValues(Run->InputPropertiesValues(), this, [this] { RefreshVariationCount(false); });
    WatchValue(Run->InputActionGUIDS(), this, [this] { RefreshVariationCount(true); });
    WatchValue(Run->InputGroundMassGUIDS(), this, [this] { RefreshVariationCount(true); });
    // Comes after the setVisible calls and the label width, since the placement depends on both;
    // the height is taken from the placement.
    PlacePanels();
    AdjustFrameHandlerHeight();
}

// Works from top to bottom, each panel starting where the one before ends. With a top panel of 136
// and an input section of 103 the inputs end at 239; a choices panel of 73 then runs from 240 to
// 313 and the run panel starts at 314.
void TQFRM_OstrelO_AnalyseExecute::PlacePanels() {
    const int Width = width();
    Panel_Top->resize(Width, Panel_Top->height());
    if (SubFrameProps) SubFrameProps->resize(Width, SubFrameProps->height());
    const int PropsHeight = SubFrameProps ? SubFrameProps->y() + SubFrameProps->height() : 0;
    Panel_InputSection->setGeometry(0, Panel_Top->height(), Width, PropsHeight);
    int ChoiceBottom = 0;
    if (SubFrameActions) {
        SubFrameActions->resize(Width, SubFrameActions->height());
        ChoiceBottom = SubFrameActions->y() + SubFrameActions->height();
    }
    if (SubFrameGroundMasses) {
        SubFrameGroundMasses->setGeometry(0, ChoiceBottom, Width, SubFrameGroundMasses->height());
        ChoiceBottom = SubFrameGroundMasses->y() + SubFrameGroundMasses->height();
    }
    const int InputBottom = Panel_InputSection->y() + Panel_InputSection->height();
    Panel_ActionAndGroundMass->setGeometry(0, InputBottom + 1, Width, ChoiceBottom + 3);
    const int ChoicesBottom = Panel_ActionAndGroundMass->y() + Panel_ActionAndGroundMass->height();
    PN_PostProcResults->setGeometry(0, ChoicesBottom + 1, Width, 250);
    // The lower bound of 0 avoids a negative width while the page is narrower than the label
    // panel.
    ExeResultsFrame->setGeometry(PNLabel->width(), 0, std::max(0, Width - PNLabel->width()), 250);
    // The run panel goes below the last panel in use. isHidden gives the state set by setVisible;
    // isVisible would also be false while the page itself is not on screen yet, and the run panel
    // would move up over the others.
    int Last = InputBottom;
    if (!Panel_ActionAndGroundMass->isHidden()) Last = ChoicesBottom;
    if (!PN_PostProcResults->isHidden()) Last = PN_PostProcResults->y() + PN_PostProcResults->height();
    Panel_Run->setGeometry(0, Last + 1, Width, Panel_Run->isHidden() ? 0 : 34);
}

void TQFRM_OstrelO_AnalyseExecute::AdjustFrameHandlerHeight() {
    // The bottom of the run panel is the page's height, so PlacePanels must have run before. The
    // resize may lead back to PlacePanels through resizeEvent; this ends there, because
    // PlacePanels sizes only the children.
    const int Height = Panel_Run->y() + Panel_Run->height();
    resize(width(), Height);
    if (TQuarvoPanel* Panel = FindFramePanel()) Panel->resize(Panel->width(), Height);
    inherited::AdjustFrameHandlerHeight();
}

void TQFRM_OstrelO_AnalyseExecute::resizeEvent(QResizeEvent* Event) {
    inherited::resizeEvent(Event);
    PlacePanels();
}

void TQFRM_OstrelO_AnalyseExecute::SetupEdits() {
    TQClass_OstrelO_AnalyseExecute* Run = Execution();
    if (!Run) return;
    InSetup(FInSetup, [&] {
        const bool Generator = Run->IsGenerator();
        if (Generator) {
            Edit_Name->setText(Run->Name());
            FillUnitSystems(CBUnitSystem, 3, Run->UnitSystemGUID());
        } else {
            // A result object shows its tree name read-only and has no unit system to choose, so
            // the comment takes that row.
            Edit_Name->setText(Run->TreeName());
            Edit_Name->setReadOnly(true);
            HideUnitSystem(LBUnitSystem, CBUnitSystem, LBComment, Memo_Comment);
        }
        // Value 9 is the comment; Memo_CommentChange writes the same index.
        Memo_Comment->setPlainText(Run->GetPVString(9));
        for (TQ3PropertyFrame* Sub : {SubFrameProps, SubFrameActions, SubFrameGroundMasses})
            if (Sub) Sub->SetupEdits();
        ExeResultsFrame->SetupEdits();
        // Comes after the sub-pages are filled and still inside the setup.
        RefreshVariationCount(true);
        LBVarCount->setVisible(Generator);
    });
}

void TQFRM_OstrelO_AnalyseExecute::RefreshVariationCount(bool ARecount) {
    TQClass_OstrelO_AnalyseExecute* Run = Execution();
    if (!Run) return;
    LBVarCount->setText(VariationCaption(ARecount ? Run->VariationCountRefreshed() : Run->VariationCount()));
}

// Stops at the first sub-page that fails, so the later ones are not asked. The action and
// ground-mass pages are checked only when something is chosen there; an empty choice does not fail
// here. Without an execution the page counts as valid.
bool TQFRM_OstrelO_AnalyseExecute::FrameIsValid(bool ShowErrorMessage) {
    TQClass_OstrelO_AnalyseExecute* Run = Execution();
    if (!Run) return true;
    if (SubFrameProps && !SubFrameProps->FrameIsValid(ShowErrorMessage)) return false;
    if (!Run->ActionGUIDs().isEmpty() && SubFrameActions && !SubFrameActions->FrameIsValid(ShowErrorMessage))
        return false;
    if (!Run->GroundMassGUIDs().isEmpty() && SubFrameGroundMasses &&
        !SubFrameGroundMasses->FrameIsValid(ShowErrorMessage))
        return false;
    return true;
}

void TQFRM_OstrelO_AnalyseExecute::Edit_NameChange() {
    TQClass_OstrelO_AnalyseExecute* Run = Execution();
    if (FInSetup || !Run) return;
    // Stored first, so that the refreshes and the change report below run with the new name in
    // place.
    Run->SetName(Edit_Name->text());
    RefreshClassName();
    PropertyChange(296);
    Run->RefreshFieldContentOnSVObject();
}

void TQFRM_OstrelO_AnalyseExecute::Memo_CommentChange() {
    TQClass_OstrelO_AnalyseExecute* Run = Execution();
    if (FInSetup || !Run) return;
    Run->SetPVString(9, Memo_Comment->toPlainText());
    PropertyChange(296);
}

void TQFRM_OstrelO_AnalyseExecute::CBUnitSystemChange() {
    TQClass_OstrelO_AnalyseExecute* Run = Execution();
    if (FInSetup || !Run) return;
    // An entry without a GUID leaves the unit system as it was.
    if (const QString GUID = ChosenUnitSystemGUID(CBUnitSystem); !GUID.isEmpty()) {
        Run->SetUnitSystemGUID(GUID);
        Run->SetupUnitSystem();
    }
    // The input values are filled in again after the unit system is set up. InSetup keeps this
    // from being taken for input by the user.
    if (SubFrameProps) InSetup(FInSetup, [&] { SubFrameProps->SetupEdits(); });
    PropertyChange(296);
}

QPoint TQFRM_OstrelO_AnalyseExecute::ButtonPos(const QWidget* AButton) const {
    // The lower left corner of the button on the screen, where the question and the run get their
    // position.
    return AButton->mapToGlobal(QPoint(0, AButton->height()));
}

void TQFRM_OstrelO_AnalyseExecute::Btn_RunClick() {
    TQClass_OstrelO_AnalyseExecute* Run = Execution();
    if (FInSetup || !Run) return;
    // Validity is checked first, with messages, and a page that fails it does not reach CanExecute
    // or the question about earlier results.
    if (!CheckClassValid(true) || !Run->CanExecute()) return;
    // Read before the run, since it decides both whether to ask and whether the run replaces what
    // is there. No is the default answer, and any answer but Yes leaves everything unchanged.
    const bool Replace = Run->HasAnalysisResults();
    if (Replace) {
        const QString Question = GetText(4236) + QLatin1Char('\n') + GetText(5839);
        if (MsgDlgButtonsPos(Question, GetText(4235), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                             ButtonPos(Btn_Run), TMsgDlgType::mtConfirmation, 1) != mrYes)
            return;
    }
    Run->CopyEngineResultFiles = CBCopyResultFiles->isChecked();
    // the results so far go in the transaction that stores the new ones
    const int Messages = Run->ExecuteAnalyse(QString(), ButtonPos(Btn_Run), Replace);
    // the editor's save may rebuild this page: nothing of it is used after the pending messages ran
    PostToMainWindow(MainCodeSaveObject, 0);
    // Lets the posted save run now, so the request to show the table page is posted only after it.
    // From here on only the local Messages is read.
    QCoreApplication::processEvents();
    if (Messages == 2) PostToMainWindow(MainCodeShowEditorPage, EditorPageTable);
}

void TQFRM_OstrelO_AnalyseExecute::BTDebugClick() {
    TQClass_OstrelO_AnalyseExecute* Run = Execution();
    if (FInSetup || !Run || !Run->CanExecute()) return;
    // The name offered in the dialog; the call returns the chosen one in the same variable.
    QString FileName = QStringLiteral("OstrelDebug");
    if (!ExecuteSaveDialogFilter(GetText(8408), FileName, QString(), false)) return;
    // Here the run gets a file name, where Btn_RunClick passes an empty string. No question about
    // earlier results is asked and no save is posted.
    Run->ExecuteAnalyse(FileName, ButtonPos(BTDebug));
}

void TQFRM_OstrelO_AnalyseExecute::btn_ReadXMLClick() {
    TQClass_OstrelO_AnalyseExecute* Run = Execution();
    if (FInSetup || !Run) return;
    QString FileName;
    // Cancelling the dialog leaves the execution untouched.
    if (!ExecuteOpenDialog(GetText(8408), FileName, QString())) return;
    Run->ReadExecuteResults(FileName, false);
}

} // namespace quarvo
