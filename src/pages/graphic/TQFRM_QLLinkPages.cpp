/*
 * Builds the property pages for links, link conditions, queries, quick settings and the web
 * configuration of a graphic, and carries values between their controls and the edited object. A
 * constructor stacks its controls in FramePanel, connects them, fits the panel and clears FInSetup
 * last. SetupEdits then copies the object into the controls under FInSetup, so the signals this
 * raises store nothing. User input goes the other way through Change, which writes to the object
 * and then reports a change code. A confirmed dialog mostly just sets the edit's text with
 * FInSetup off, so the edit's own textChanged handler does the storing.
 */
#include "pages/graphic/TQFRM_QLLinkPages.h"

#include "base/QuarvoTexts.h"
#include "document/TQClass_PortalConfig.h"
#include "document/TQClass_QLConditionLinks.h"
#include "document/TQClass_QLLink.h"
#include "document/TQClass_QLQuerySettings.h"
#include "editors/objectdata/TDLGSVQ.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "shell/QuarvoSelectDialogs.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/controls/SignBox.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace quarvo {

namespace {

const QString Slash = QStringLiteral(" / ");

// A plain cast without a range check, so AMode must be the number of an existing TEditMacroType
// value.
TEditMacroType MacroType(int AMode) {
    return static_cast<TEditMacroType>(AMode);
}

// Gives null when the widget's layout is not a QVBoxLayout. Callers use the result untested, so a
// widget must have its column layout before anything is added to it.
QVBoxLayout* Column(QWidget* AOwner) {
    return qobject_cast<QVBoxLayout*>(AOwner->layout());
}

// The group gets its own column at once, so that AddRadio can take it as parent. Qt makes radio
// buttons exclusive per parent widget, so buttons in the group are chosen independently of those
// directly in FramePanel.
QGroupBox* AddGroup(const QString& ACaption, const char* AName, QWidget* AParent) {
    auto* G = new QGroupBox(ACaption, AParent);
    G->setObjectName(QLatin1String(AName));
    new QVBoxLayout(G);
    Column(AParent)->addWidget(G);
    return G;
}

// The user entered the field (by mouse, Tab or a shortcut); the focus that a shown page or a closed dialog gives
// back opens no editor.
bool UserEntered(const QEvent* AEvent) {
    // The type test must come first: only a focus event may be cast to QFocusEvent below.
    if (AEvent->type() != QEvent::FocusIn) return false;
    const Qt::FocusReason Reason = static_cast<const QFocusEvent*>(AEvent)->reason();
    return Reason == Qt::MouseFocusReason || Reason == Qt::TabFocusReason || Reason == Qt::BacktabFocusReason ||
           Reason == Qt::ShortcutFocusReason;
}

// The spin value held within its range and rounded.
int SpinValue(const TQuarvoSpinEdit* AEdit) {
    // Limits first, then rounds halves away from zero. With a range of 20 to 5000, a value of 7
    // gives 20 and 150.5 gives 151.
    return int(std::lround(AEdit->LimitValue(AEdit->Value())));
}

} // namespace

// ---- the edited objects ----

TQClass_QLConditionLink* TQFRM_QLConditionLink::ConditionLink() const {
    // Lambdas run by Change use this result untested, because Change returns early when the page
    // has no object. Code outside Change, such as SetupEdits and the dialog handlers, must test it
    // for null first. The same holds for the accessors below.
    return Edited<TQClass_QLConditionLink>();
}

TQClass_QLLink* TQFRM_QLLink::Link() const {
    return Edited<TQClass_QLLink>();
}

TQClass_QLGetPortalPage* TQFRM_QLGetPortalPage::PortalPage() const {
    return Edited<TQClass_QLGetPortalPage>();
}

TQClass_QLGetPortalReport* TQFRM_QLGetPortalReport::PortalReport() const {
    return Edited<TQClass_QLGetPortalReport>();
}

TQClass_QLGoToPage* TQFRM_QLGoToPage::GoToPage() const {
    return Edited<TQClass_QLGoToPage>();
}

TQClass_QLQuery* TQFRM_QLQuery::Query() const {
    return Edited<TQClass_QLQuery>();
}

TQClass_QLQLSetting* TQFRM_QLQLSetting::Setting() const {
    return Edited<TQClass_QLQLSetting>();
}

TQClass_QLGraphicWebConfig* TQFRM_QLGraphicWebConfig::WebConfig() const {
    return Edited<TQClass_QLGraphicWebConfig>();
}

// ---- the shared part ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_QLLinkPage)

TQFRM_QLLinkPage::TQFRM_QLLinkPage(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    resize(300, 300);
    auto* Outer = new QVBoxLayout(this);
    Outer->setContentsMargins(0, 0, 0, 0);
    FramePanel = new TQuarvoPanel(this);
    FramePanel->setObjectName(QStringLiteral("FramePanel"));
    FramePanel->SetPanelStyle(TQuarvoPanelStyle::qps_GroupBox);
    // Column(FramePanel) relies on this layout; the Add methods called by the derived constructors
    // would dereference null without it.
    new QVBoxLayout(FramePanel);
    Outer->addWidget(FramePanel);
    // The stretch takes up the spare height, so the panel stays at the top of the page.
    Outer->addStretch(1);
}

TQuarvoLabel* TQFRM_QLLinkPage::AddLabel(const QString& ACaption) {
    auto* L = new TQuarvoLabel(FramePanel);
    L->SetCaption(ACaption);
    Column(FramePanel)->addWidget(L);
    return L;
}

TQuarvoButtonEdit* TQFRM_QLLinkPage::AddButtonEdit(const char* AName) {
    auto* E = new TQuarvoButtonEdit(FramePanel);
    E->setObjectName(QLatin1String(AName));
    E->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    Column(FramePanel)->addWidget(E);
    return E;
}

// Without AParent the button goes into FramePanel. A given parent must already have a column
// layout, as AddGroup provides, and it also decides which buttons exclude one another.
QRadioButton* TQFRM_QLLinkPage::AddRadio(quint16 AText, const char* AName, QWidget* AParent) {
    QWidget* Parent = AParent ? AParent : FramePanel;
    auto* B = new QRadioButton(GetText(AText), Parent);
    B->setObjectName(QLatin1String(AName));
    Column(Parent)->addWidget(B);
    return B;
}

// Call this after the last control has been added: the height comes from the size hint of the
// panel's layout at that moment.
void TQFRM_QLLinkPage::FitPanel() {
    // the frame handler keeps the panel's height: the height its controls need
    FramePanel->resize(300, FramePanel->sizeHint().height());
    resize(300, FramePanel->height());
}

// The gate for edits made in the controls: nothing happens while the page is being filled or when
// it has no object. The object is changed first and the code reported after it, within one guarded
// call, so an exception in AChange also skips the report.
void TQFRM_QLLinkPage::Change(quint16 ACode, const std::function<void()>& AChange) {
    if (FInSetup || !GetPropertyClassObject()) return;
    GuardedCall([&] {
        AChange();
        PropertyChange(ACode);
    });
}

// ---- condition link ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_QLConditionLink)

TQFRM_QLConditionLink::TQFRM_QLConditionLink(QWidget* AOwner) : TQFRM_QLLinkPage(AOwner) {
    LBName = AddLabel(GetTextColon(2051));
    EDName = new TQuarvoEdit(FramePanel);
    EDName->setObjectName(QStringLiteral("EDName"));
    Column(FramePanel)->addWidget(EDName);
    RBNo = AddRadio(5907, "RBNo");
    RBConditionRecord = AddRadio(3440, "RBConditionRecord");
    RBCondResult = AddRadio(3441, "RBCondResult");
    LBCondition = AddLabel(GetTextColon(1948));
    TextMemo = new TQuarvoMemo(FramePanel);
    TextMemo->setObjectName(QStringLiteral("TextMemo"));
    // Without wrapping, a long condition stays on one line and is scrolled sideways, so the line
    // breaks seen are those of the text itself.
    TextMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    TextMemo->setFixedHeight(60);
    Column(FramePanel)->addWidget(TextMemo);
    GBCellFormat = AddGroup(GetText(3443), "GBCellFormat", FramePanel);
    RBNum = AddRadio(3444, "RBNum", GBCellFormat);
    RBAlpha = AddRadio(3445, "RBAlpha", GBCellFormat);
    RBDate = AddRadio(3446, "RBDate", GBCellFormat);
    RBTimeStamp = AddRadio(8163, "RBTimeStamp", GBCellFormat);
    LBFontColor = AddLabel(GetTextColon(5801));
    CBFontColor = new TQuarvoGDIComboBox(FramePanel);
    CBFontColor->setObjectName(QStringLiteral("CBFontColor"));
    CBFontColor->SetGDIStyle(TSignStyle::sbsColor);
    CBFontColor->SetCustomColorStyle(true);
    Column(FramePanel)->addWidget(CBFontColor);

    // The name reports 293, the other edits of this page 203. Only blanks at the end are dropped,
    // and only in the stored name: while "A B" is typed, "A " is stored as "A" but the edit keeps
    // the blank, so typing can go on.
    connect(EDName, &QLineEdit::textChanged, this, [this] {
        Change(293, [&] {
            QString Name = EDName->text();
            while (!Name.isEmpty() && Name.back().isSpace()) Name.chop(1);
            ConditionLink()->SetConditionLinkName(Name);
            // Comes after the name is stored, so that the refreshed caption can show the new name.
            RefreshClassName();
        });
    });
    const std::array<std::pair<QRadioButton*, Tcltype>, 3> Kinds{
        std::pair{RBNo, Tcltype::tcl_withoutcondition}, std::pair{RBConditionRecord, Tcltype::tcl_recordcondition},
        std::pair{RBCondResult, Tcltype::tcl_resultcondition}};
    // The init capture is needed because a C++17 lambda cannot capture a structured binding
    // directly. The signal is clicked, not toggled, so setChecked in SetupEdits does not trigger
    // it.
    for (auto [B, Kind] : Kinds)
        connect(B, &QRadioButton::clicked, this, [this, Kind = Kind] {
            Change(203, [&] {
                ConditionLink()->SetConditionLinkType(Kind);
                EnableControls();
            });
        });
    // These pairs must match the switch in SetupEdits: a format stored here as 8 has to check
    // RBTimeStamp again when the page is next filled.
    const std::array<std::pair<QRadioButton*, quint8>, 4> Formats{std::pair{RBAlpha, quint8(0)},
                                                                  std::pair{RBNum, quint8(2)},
                                                                  std::pair{RBDate, quint8(4)},
                                                                  std::pair{RBTimeStamp, quint8(8)}};
    for (auto [B, Format] : Formats)
        connect(B, &QRadioButton::clicked, this,
                [this, Format = Format] { Change(203, [&] { ConditionLink()->SetCellTextFormat(Format); }); });
    connect(CBFontColor, &TQuarvoGDIComboBox::Change, this,
            [this] { Change(203, [&] { ConditionLink()->SetFontColor(qint32(CBFontColor->GDIColor())); }); });
    // The memo has no textChanged handler. The filter notices the user entering it and opens the
    // dialog, which is where this page stores the condition.
    TextMemo->installEventFilter(this);
    FitPanel();
    // Last step of the constructor: from here on, changes in the controls reach the object.
    FInSetup = false;
}

void TQFRM_QLConditionLink::SetupEdits() {
    TQClass_QLConditionLink* L = ConditionLink();
    if (!L) return;
    {
        // The inner block ends the setup state before EnableControls runs. Without the flag,
        // filling the name or the colour could write the values straight back and report a change.
        const ScopedValue<bool> Setup(FInSetup, true);
        EDName->setText(L->ConditionLinkName());
        switch (L->ConditionLinkType()) {
        case Tcltype::tcl_recordcondition:
            RBConditionRecord->setChecked(true);
            break;
        case Tcltype::tcl_resultcondition:
            RBCondResult->setChecked(true);
            break;
        // An unlisted type is shown as "no condition" as well. This only affects the display; the
        // stored type stays until the user clicks a button.
        default:
            RBNo->setChecked(true);
        }
        TextMemo->setPlainText(L->Condition());
        switch (L->CellTextFormat()) {
        case 0:
            RBAlpha->setChecked(true);
            break;
        case 4:
            RBDate->setChecked(true);
            break;
        case 8:
            RBTimeStamp->setChecked(true);
            break;
        // Covers format 2 and every value without a case of its own. Showing RBNum does not change
        // the stored format.
        default:
            RBNum->setChecked(true);
        }
        CBFontColor->SetGDIColor(TColor(L->FontColor()));
    }
    EnableControls();
}

// Reads the radio buttons, not the object, so they must be set before the call. A result condition
// enables both memo and cell formats, a record condition only the memo, and no condition neither
// of them.
void TQFRM_QLConditionLink::EnableControls() {
    const bool Result = RBCondResult->isChecked();
    GBCellFormat->setEnabled(Result);
    for (QRadioButton* B : {RBNum, RBAlpha, RBDate, RBTimeStamp}) B->setEnabled(Result);
    TextMemo->setEnabled(!RBNo->isChecked());
}

// Starts from the stored condition rather than the memo's text. Cancelling leaves object and memo
// unchanged; either way the focus moves on to the tree view, so the memo does not keep it.
void TQFRM_QLConditionLink::TextMemoEnter() {
    TQClass_QLConditionLink* L = ConditionLink();
    if (FInSetup || !L) return;
    QString Condition = L->Condition();
    if (ExecuteMacroDialog(L, 3, GetText(1948) + QStringLiteral(": ") + L->GetUserClassName(), MacroType(0),
                           Condition, GetCenterPos())) {
        Condition = Condition.trimmed();
        {
            // The flag covers only the display. The condition is stored and reported explicitly
            // below, because no handler of the memo would do it.
            const ScopedValue<bool> Setup(FInSetup, true);
            TextMemo->setPlainText(Condition);
        }
        L->SetCondition(Condition);
        PropertyChange(203);
    }
    SetFocusToTreeView();
}

// The dialog runs and closes inside the filter, before the focus event is handed on to the base
// page's filter.
bool TQFRM_QLConditionLink::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AWatched == TextMemo && UserEntered(AEvent)) GuardedCall([&] { TextMemoEnter(); });
    return TQFRM_QLLinkPage::eventFilter(AWatched, AEvent);
}

void TQFRM_QLConditionLink::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    TQFRM_QLLinkPage::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    for (QRadioButton* B : {RBNum, RBAlpha, RBDate}) B->setEnabled(false);
    // Resetting the colour box may raise its Change signal; the flag keeps that from storing
    // colour 0 in an edited object.
    const ScopedValue<bool> Setup(FInSetup, true);
    CBFontColor->SetGDIColor(0);
}

// ---- link ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_QLLink)

TQFRM_QLLink::TQFRM_QLLink(QWidget* AOwner) : TQFRM_QLLinkPage(AOwner) {
    RBNone = AddRadio(1326, "RBNone");
    RBGetPortalPage = AddRadio(5917, "RBGetPortalPage");
    RBGoToPage = AddRadio(5918, "RBGoToPage");
    RBGetPortalReport = AddRadio(5929, "RBGetPortalReport");
    RBGetPortalData = AddRadio(4613, "RBGetPortalData");
    RBGoToURL = AddRadio(5919, "RBGoToURL");
    RBShowDocument = AddRadio(2890, "RBShowDocument");
    LBHRef = AddLabel(GetTextColon(3680));
    HREF = new TQuarvoMemo(FramePanel);
    HREF->setObjectName(QStringLiteral("HREF"));
    HREF->setFixedHeight(60);
    Column(FramePanel)->addWidget(HREF);
    BTCreate = new QPushButton(GetText(3138) + QStringLiteral("..."), FramePanel);
    BTCreate->setObjectName(QStringLiteral("BTCreate"));
    Column(FramePanel)->addWidget(BTCreate, 0, Qt::AlignRight);
    // One handler serves all the buttons: KindClick finds out for itself which one is checked.
    for (QRadioButton* B : {RBNone, RBGetPortalPage, RBGoToPage, RBGetPortalReport, RBGetPortalData, RBGoToURL,
                            RBShowDocument})
        connect(B, &QRadioButton::clicked, this, [this] { KindClick(); });
    // Stores the text exactly as typed, blanks and line breaks included, unlike the trimmed name
    // fields of the other pages.
    connect(HREF, &QPlainTextEdit::textChanged, this,
            [this] { Change(203, [&] { Link()->SetHREFMacro(HREF->toPlainText()); }); });
    connect(BTCreate, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTCreateClick(); }); });
    FitPanel();
    FInSetup = false;
}

void TQFRM_QLLink::SetupEdits() {
    TQClass_QLLink* L = Link();
    if (!L) return;
    const ScopedValue<bool> Setup(FInSetup, true);
    const std::array<std::pair<QRadioButton*, TQLinkType>, 6> Kinds{
        std::pair{RBGetPortalPage, TQLinkType::qlinkt_GetPortalPage}, std::pair{RBGoToPage, TQLinkType::qlinkt_GoToPage},
        std::pair{RBGoToURL, TQLinkType::qlinkt_GoToURL}, std::pair{RBGetPortalReport, TQLinkType::qlinkt_GetPortalReport},
        std::pair{RBShowDocument, TQLinkType::qlinkt_ShowDocument},
        std::pair{RBGetPortalData, TQLinkType::qlinkt_GetPortalData}};
    // Sets the fallback first. The buttons share one parent, so checking a matching one in the
    // loop clears RBNone again, and a type that matches no entry leaves RBNone checked.
    RBNone->setChecked(true);
    for (auto [B, Kind] : Kinds) {
        // Availability and selection are independent: a link that already has a type which is not
        // available still shows it, as a checked but disabled button.
        B->setEnabled(L->LinkTypeAvailable(Kind));
        if (L->LinkType() == Kind) B->setChecked(true);
    }
    HREF->setPlainText(L->HREFMacro());
}

void TQFRM_QLLink::KindClick() {
    Change(203, [&] {
        // RBNone is not in the list below, so finding no checked button means qlinkt_None.
        TQLinkType Kind = TQLinkType::qlinkt_None;
        const std::array<std::pair<QRadioButton*, TQLinkType>, 6> Order{
            std::pair{RBGetPortalPage, TQLinkType::qlinkt_GetPortalPage},
            std::pair{RBGetPortalReport, TQLinkType::qlinkt_GetPortalReport},
            std::pair{RBGetPortalData, TQLinkType::qlinkt_GetPortalData},
            std::pair{RBGoToPage, TQLinkType::qlinkt_GoToPage}, std::pair{RBGoToURL, TQLinkType::qlinkt_GoToURL},
            std::pair{RBShowDocument, TQLinkType::qlinkt_ShowDocument}};
        for (auto [B, K] : Order)
            if (B->isChecked()) {
                Kind = K;
                break;
            }
        Link()->SetLinkType(Kind);
        // The type has to be set before this call, so that the child nodes are refreshed for the
        // new type and not for the previous one.
        Link()->TreeViewUI_RefreshChildNodes(true);
    });
}

// Starts from the memo's current text. On OK, setPlainText runs with FInSetup off, so the
// textChanged handler stores the macro and reports 203; on cancel nothing changes.
void TQFRM_QLLink::BTCreateClick() {
    TQClass_QLLink* L = Link();
    if (FInSetup || !L) return;
    QString Macro = HREF->toPlainText();
    if (ExecuteMacroDialog(L, 7, GetText(3680), MacroType(2), Macro, GetCenterPos())) HREF->setPlainText(Macro);
}

// ---- portal page ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_QLGetPortalPage)

TQFRM_QLGetPortalPage::TQFRM_QLGetPortalPage(QWidget* AOwner) : TQFRM_QLLinkPage(AOwner) {
    LBName = AddLabel(GetTextColon(5921));
    EDName = AddButtonEdit("EDName");
    Goup_CreateOption = AddGroup(GetTextColon(4205), "Goup_CreateOption", FramePanel);
    RB_CreateHTMLPage = AddRadio(10179, "RB_CreateHTMLPage", Goup_CreateOption);
    RB_CreateImageOnly = AddRadio(3679, "RB_CreateImageOnly", Goup_CreateOption);
    RB_CreatePDF = AddRadio(10062, "RB_CreatePDF", Goup_CreateOption);
    // Only the stored name is trimmed, the edit keeps what was typed: " Plan " stays in the edit
    // and is stored as "Plan".
    connect(EDName, &QLineEdit::textChanged, this,
            [this] { Change(203, [&] { PortalPage()->SetLayoutName(EDName->text().trimmed()); }); });
    // The dialog edits a copy of the stored name. setText then leads to the textChanged handler
    // above, which does the storing; QLineEdit emits that signal only when the text differs, so
    // confirming the same text reports nothing.
    connect(EDName, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        TQClass_QLGetPortalPage* P = PortalPage();
        if (FInSetup || !P) return;
        GuardedCall([&] {
            QString Name = P->LayoutName();
            if (ExecuteMacroDialogCaption(P, 1, P->GetUserClassName(), GetText(1143) + Slash + GetTextColon(3511),
                                          MacroType(4), Name, GetCenterPos()))
                EDName->setText(Name);
            SetFocusToTreeView();
        });
    });
    const std::array<std::pair<QRadioButton*, TPortalPageOption>, 3> Options{
        std::pair{RB_CreateHTMLPage, TPortalPageOption::ppo_CreateHTMLPage},
        std::pair{RB_CreateImageOnly, TPortalPageOption::ppo_CreateImageOnly},
        std::pair{RB_CreatePDF, TPortalPageOption::ppo_CreatePDF}};
    for (auto [B, Option] : Options)
        connect(B, &QRadioButton::clicked, this,
                [this, Option = Option] { Change(203, [&] { PortalPage()->SetPortalPageOption(Option); }); });
    FitPanel();
    FInSetup = false;
}

void TQFRM_QLGetPortalPage::SetupEdits() {
    TQClass_QLGetPortalPage* P = PortalPage();
    if (!P) return;
    const ScopedValue<bool> Setup(FInSetup, true);
    EDName->setText(P->LayoutName());
    switch (P->PortalPageOption()) {
    case TPortalPageOption::ppo_CreateImageOnly:
        RB_CreateImageOnly->setChecked(true);
        break;
    case TPortalPageOption::ppo_CreatePDF:
        RB_CreatePDF->setChecked(true);
        break;
    // An option without a case is shown as the HTML page and remains stored as it is until a
    // button is clicked.
    default:
        RB_CreateHTMLPage->setChecked(true);
    }
}

// ---- portal report ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_QLGetPortalReport)

TQFRM_QLGetPortalReport::TQFRM_QLGetPortalReport(QWidget* AOwner) : TQFRM_QLLinkPage(AOwner) {
    LBLLName = AddLabel(GetTextColon(1552));
    EDLLName = AddButtonEdit("EDLLName");
    LBRepName = AddLabel(GetTextColon(3033));
    EDRepName = AddButtonEdit("EDRepName");
    // Wires one edit to one string property. The inner lambdas capture the edit, the property
    // number and the text number by value, because they run long after Bind and its parameters are
    // gone.
    const auto Bind = [this](TQuarvoButtonEdit* AEdit, int APropID, quint16 AListText) {
        connect(AEdit, &QLineEdit::textChanged, this, [this, AEdit, APropID] {
            Change(203, [&] { PortalReport()->SetPVString(APropID, AEdit->text().trimmed()); });
        });
        connect(AEdit, &TQuarvoButtonEdit::ButtonClick, this, [this, AEdit, APropID, AListText] {
            TQClass_QLGetPortalReport* R = PortalReport();
            if (FInSetup || !R) return;
            GuardedCall([&] {
                QString Name = R->GetPVString(APropID);
                if (ExecuteMacroDialogCaption(R, APropID, R->GetUserClassName(),
                                              GetText(1143) + Slash + GetTextColon(AListText), MacroType(4), Name,
                                              GetCenterPos()))
                    AEdit->setText(Name);
            });
        });
    };
    // Property 1 belongs to the layout list and 2 to the report. SetupEdits fills the same edits
    // through LayoutListName and ReportName, so the numbers and the two getters must stay in step.
    Bind(EDLLName, 1, 5930);
    Bind(EDRepName, 2, 5944);
    FitPanel();
    FInSetup = false;
}

void TQFRM_QLGetPortalReport::SetupEdits() {
    TQClass_QLGetPortalReport* R = PortalReport();
    if (!R) return;
    const ScopedValue<bool> Setup(FInSetup, true);
    EDLLName->setText(R->LayoutListName());
    EDRepName->setText(R->ReportName());
}

// ---- page change ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_QLGoToPage)

TQFRM_QLGoToPage::TQFRM_QLGoToPage(QWidget* AOwner) : TQFRM_QLLinkPage(AOwner) {
    RBFirst = AddRadio(5835, "RBFirst");
    RBPrev = AddRadio(2943, "RBPrev");
    RBNext = AddRadio(2942, "RBNext");
    RBLast = AddRadio(5834, "RBLast");
    CBImage = new QCheckBox(GetText(3679), FramePanel);
    CBImage->setObjectName(QStringLiteral("CBImage"));
    Column(FramePanel)->addWidget(CBImage);
    // The buttons are in FramePanel without a group of their own, so they exclude one another
    // there. The check box is not part of that choice and is stored by its own handler.
    const std::array<std::pair<QRadioButton*, TGoToPageAction>, 4> Actions{
        std::pair{RBFirst, TGoToPageAction::gotopa_first}, std::pair{RBPrev, TGoToPageAction::gotopa_prev},
        std::pair{RBNext, TGoToPageAction::gotopa_next}, std::pair{RBLast, TGoToPageAction::gotopa_last}};
    for (auto [B, Action] : Actions)
        connect(B, &QRadioButton::clicked, this,
                [this, Action = Action] { Change(203, [&] { GoToPage()->SetGoToPageAction(Action); }); });
    connect(CBImage, &QCheckBox::clicked, this,
            [this] { Change(203, [&] { GoToPage()->SetCreateImageOnly(CBImage->isChecked()); }); });
    FitPanel();
    FInSetup = false;
}

void TQFRM_QLGoToPage::SetupEdits() {
    TQClass_QLGoToPage* P = GoToPage();
    if (!P) return;
    const ScopedValue<bool> Setup(FInSetup, true);
    // Compares plain numbers, so the order of TGoToPageAction matters: 0, 1 and 2 check first,
    // previous and next, and everything else checks last. Reordering the enum would check the
    // wrong button, while the click handlers, which use the names, would go on working.
    const int Action = int(P->GoToPageAction());
    (Action == 0 ? RBFirst : Action == 1 ? RBPrev : Action == 2 ? RBNext : RBLast)->setChecked(true);
    CBImage->setChecked(P->CreateImageOnly());
}

// ---- the one-field pages ----

TQFRM_QLTextFieldPage::TQFRM_QLTextFieldPage(QWidget* AOwner, const QString& ACaption, const char* AEditName)
    : TQFRM_QLLinkPage(AOwner) {
    // With an empty caption no label is created, so a page that passes none must not use Label.
    if (!ACaption.isEmpty()) Label = AddLabel(ACaption);
    Edit = AddButtonEdit(AEditName);
    // Rules() is supplied by the derived page, which does not exist yet during this constructor.
    // It is therefore asked only later, from inside the handlers and never directly here.
    connect(Edit, &QLineEdit::textChanged, this, [this] { EditChange(); });
    connect(Edit, &TQuarvoButtonEdit::ButtonClick, this, [this] { GuardedCall([&] { OpenEditor(); }); });
    Edit->installEventFilter(this);
    FitPanel();
    FInSetup = false;
}

// Works for each one-field page, since the property is reached by its number from Rules() and no
// typed accessor is needed.
void TQFRM_QLTextFieldPage::SetupEdits() {
    TQ_Quarvo* Object = GetPropertyClassObject();
    if (!Object) return;
    const ScopedValue<bool> Setup(FInSetup, true);
    Edit->setText(Object->GetPVString(Rules().PropID));
}

// Rules() is asked before Change tests for an object, so an implementation must cope with there
// being none.
void TQFRM_QLTextFieldPage::EditChange() {
    const TFieldRules R = Rules();
    Change(203, [&] {
        // Trimming affects only the stored value. The edit keeps its blanks, so the two can differ
        // while the user types.
        GetPropertyClassObject()->SetPVString(R.PropID, R.Trimmed ? Edit->text().trimmed() : Edit->text());
        // The caption is refreshed after the store, so that it can pick up the new value.
        if (R.RefreshCaption) RefreshClassName();
    });
}

void TQFRM_QLTextFieldPage::OpenEditor() {
    TQ_Quarvo* Object = GetPropertyClassObject();
    if (FInSetup || !Object) return;
    const TFieldRules R = Rules();
    // With StartFromEdit the dialog gets exactly what the edit shows, otherwise the stored
    // property. For a trimmed field these can differ by the outer blanks.
    QString Text = R.StartFromEdit ? Edit->text() : Object->GetPVString(R.PropID);
    // A page without an InfoText uses the dialog call that takes only a caption. Both calls edit
    // Text in place, and it is used only after confirmation.
    const bool Confirmed =
        R.InfoText.isEmpty()
            ? ExecuteMacroDialog(Object, R.PropID, R.Caption, MacroType(R.MacroType), Text, GetCenterPos())
            : ExecuteMacroDialogCaption(Object, R.PropID, R.Caption, R.InfoText, MacroType(R.MacroType), Text,
                                        GetCenterPos());
    // FInSetup is off here, so the change of text runs EditChange, which applies the page's rules
    // and stores the value.
    if (Confirmed) Edit->setText(Text);
    SetFocusToTreeView();
}

// The cheap tests come first, so Rules(), which may look up texts, is asked only when the user
// really enters the edit. Pages without OpenOnEnter open the editor by the button alone.
bool TQFRM_QLTextFieldPage::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AWatched == Edit && UserEntered(AEvent) && Rules().OpenOnEnter)
        GuardedCall([&] { OpenEditor(); });
    return TQFRM_QLLinkPage::eventFilter(AWatched, AEvent);
}

QUARVO_FRAME_CLASS_IMPL(TQFRM_QLGoToURL)

TQFRM_QLGoToURL::TQFRM_QLGoToURL(QWidget* AOwner) : TQFRM_QLTextFieldPage(AOwner, GetTextColon(5920), "EDURL") {
    // EDURL and LBURL are second names for the controls made by the base constructor, not controls
    // of their own. The other one-field pages do the same under their own names.
    EDURL = Edit;
    LBURL = Label;
}

TQFRM_QLTextFieldPage::TFieldRules TQFRM_QLGoToURL::Rules() const {
    // The values are matched to TFieldRules by position, so a field inserted or moved there
    // changes the meaning of each such list without a compiler error where the types still fit.
    return {1, false, true, true, 2, GetText(5935), {}, true};
}

QUARVO_FRAME_CLASS_IMPL(TQFRM_QLShowDocument)

TQFRM_QLShowDocument::TQFRM_QLShowDocument(QWidget* AOwner)
    : TQFRM_QLTextFieldPage(AOwner, GetTextColon(3583), "EDPar") {
    EDPar = Edit;
    LBPar = Label;
}

TQFRM_QLTextFieldPage::TFieldRules TQFRM_QLShowDocument::Rules() const {
    return {1, false, true, true, 2, GetText(5935), {}, true};
}

QUARVO_FRAME_CLASS_IMPL(TQFRM_QLObjectID)

TQFRM_QLObjectID::TQFRM_QLObjectID(QWidget* AOwner) : TQFRM_QLTextFieldPage(AOwner, QString(), "EDObjectID") {
    EDObjectID = Edit;
}

TQFRM_QLTextFieldPage::TFieldRules TQFRM_QLObjectID::Rules() const {
    // The test is needed because EditChange and eventFilter can ask for the rules while the page
    // has no object.
    const TQ_Quarvo* Object = GetPropertyClassObject();
    // The last field is left out and takes its default.
    return {1, false, false, false, 4, Object ? Object->GetUserClassName() : QString(), {}};
}

QUARVO_FRAME_CLASS_IMPL(TQFRM_QLQueryParam)

TQFRM_QLQueryParam::TQFRM_QLQueryParam(QWidget* AOwner) : TQFRM_QLTextFieldPage(AOwner, GetTextColon(3050), "EDParam") {
    EDParam = Edit;
    LBParam = Label;
}

TQFRM_QLTextFieldPage::TFieldRules TQFRM_QLQueryParam::Rules() const {
    return {1, true, true, false, 2, GetText(5935), {}};
}

QUARVO_FRAME_CLASS_IMPL(TQFRM_QLQLSettingParam)

TQFRM_QLQLSettingParam::TQFRM_QLQLSettingParam(QWidget* AOwner)
    : TQFRM_QLTextFieldPage(AOwner, GetTextColon(3050), "EDParam") {
    EDParam = Edit;
    LBParam = Label;
}

TQFRM_QLTextFieldPage::TFieldRules TQFRM_QLQLSettingParam::Rules() const {
    return {1, true, true, false, 2, GetText(5935), {}};
}

// ---- query ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_QLQuery)

TQFRM_QLQuery::TQFRM_QLQuery(QWidget* AOwner) : TQFRM_QLLinkPage(AOwner) {
    LBName = AddLabel(GetTextColon(1952));
    EDName = AddButtonEdit("EDName");
    LBExtP = AddLabel(GetTextColon(2069));
    ExtParams = new TQuarvoMemo(FramePanel);
    ExtParams->setObjectName(QStringLiteral("ExtParams"));
    ExtParams->setFixedHeight(60);
    Column(FramePanel)->addWidget(ExtParams);
    // The name is part of what the tree shows for the query, so each stored change also refreshes
    // the caption; the extended parameters below are stored without that.
    connect(EDName, &QLineEdit::textChanged, this, [this] {
        Change(203, [&] {
            Query()->SetQueryName(EDName->text().trimmed());
            RefreshClassName();
        });
    });
    connect(EDName, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        TQClass_QLQuery* Q = Query();
        if (FInSetup || !Q) return;
        GuardedCall([&] {
            QString Name = Q->QueryName();
            // The dialog works on a copy of the stored name. The focus moves to the tree view
            // after both OK and cancel.
            if (ExecuteMacroDialogCaption(Q, 1, Q->GetUserClassName(), GetTextColon(2991), MacroType(4), Name,
                                          GetCenterPos()))
                EDName->setText(Name);
            SetFocusToTreeView();
        });
    });
    // Blanks and line breaks at both ends are dropped from the stored parameters; line breaks
    // between them are kept.
    connect(ExtParams, &QPlainTextEdit::textChanged, this,
            [this] { Change(203, [&] { Query()->SetExtendedParams(ExtParams->toPlainText().trimmed()); }); });
    FitPanel();
    FInSetup = false;
}

void TQFRM_QLQuery::SetupEdits() {
    TQClass_QLQuery* Q = Query();
    if (!Q) return;
    const ScopedValue<bool> Setup(FInSetup, true);
    EDName->setText(Q->QueryName());
    ExtParams->setPlainText(Q->ExtendedParams());
}

// ---- quick setting ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_QLQLSetting)

TQFRM_QLQLSetting::TQFRM_QLQLSetting(QWidget* AOwner) : TQFRM_QLLinkPage(AOwner) {
    auto* Row = new QHBoxLayout;
    Leg1 = new TQuarvoImage(FramePanel);
    Leg1->setObjectName(QStringLiteral("Leg1"));
    Leg1->setFixedSize(18, 18);
    EDQVC = new TQuarvoButtonEdit(FramePanel);
    EDQVC->setObjectName(QStringLiteral("EDQVC"));
    Row->addWidget(Leg1);
    Row->addWidget(EDQVC, 1);
    // The row is created without a parent; adding it to the column hands over its ownership.
    Column(FramePanel)->addLayout(Row);
    connect(EDQVC, &QLineEdit::textChanged, this, [this] { EDQVCChange(); });
    connect(EDQVC, &TQuarvoButtonEdit::ButtonClick, this, [this] { GuardedCall([&] { EDQVCButtonClick(); }); });
    EDQVC->installEventFilter(this);
    FitPanel();
    FInSetup = false;
}

void TQFRM_QLQLSetting::SetupEdits() {
    if (!Setting()) return;
    const ScopedValue<bool> Setup(FInSetup, true);
    // The object holds only a class number. It is passed as text and turned into the entry shown
    // in the edit and the image beside it.
    SetupTableListEntry(QString::number(Setting()->QVClassID()), 1, EDQVC, Leg1, 1, {});
}

// The edit's text is the source of the number: an entry whose last brackets hold 12 stores 12.
// Child nodes, caption and image depend on the number, so they are refreshed after it is set.
void TQFRM_QLQLSetting::EDQVCChange() {
    Change(203, [&] {
        // no number in the last brackets stores 0
        Setting()->SetQVClassID(quint16(qMax(0, LastBracketNumber(EDQVC->text()))));
        Setting()->TreeViewUI_RefreshChildNodes(true);
        RefreshClassNameImage();
    });
}

// The dialog starts from the stored number, not from the edit's text. The chosen entry is put into
// the edit with FInSetup off, so a change of its text leads to EDQVCChange, which stores the
// number.
void TQFRM_QLQLSetting::EDQVCButtonClick() {
    TQClass_QLQLSetting* S = Setting();
    if (FInSetup || !S) return;
    QString Entry = QString::number(S->QVClassID());
    if (ExecuteSelectTableDialog(S, 1, 1, {}, GetText(3512), GetText(3512), Entry, GetCenterPos()))
        SetTableListEntry(Entry, EDQVC, Leg1);
    SetFocusToTreeView();
}

bool TQFRM_QLQLSetting::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AWatched == EDQVC && UserEntered(AEvent)) GuardedCall([&] { EDQVCButtonClick(); });
    return TQFRM_QLLinkPage::eventFilter(AWatched, AEvent);
}

// ---- web configuration ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_QLGraphicWebConfig)

TQFRM_QLGraphicWebConfig::TQFRM_QLGraphicWebConfig(QWidget* AOwner) : TQFRM_QLLinkPage(AOwner) {
    // Creates a spin edit and adds it to the column at once, so the order of the calls is the
    // order on the page.
    const auto Spin = [this](const char* AName, double AMin, double AMax, double AStep) {
        auto* E = new TQuarvoSpinEdit(FramePanel);
        E->setObjectName(QLatin1String(AName));
        E->SetMinValue(AMin);
        E->SetMaxValue(AMax);
        E->SetIncrement(AStep);
        Column(FramePanel)->addWidget(E);
        return E;
    };
    LBRes = AddLabel(GetTextColon(2637));
    EDResolution = Spin("EDResolution", 20, 5000, 100);
    LBRefresh = AddLabel(GetTextColon(5916));
    EDRefresh = Spin("EDRefresh", 0, 5000, 10);
    LBBack = AddLabel(GetTextColon(3161));
    BKColorBox = new TQuarvoGDIComboBox(FramePanel);
    BKColorBox->setObjectName(QStringLiteral("BKColorBox"));
    BKColorBox->SetGDIStyle(TSignStyle::sbsColor);
    BKColorBox->SetCustomColorStyle(true);
    Column(FramePanel)->addWidget(BKColorBox);
    LBTemp = AddLabel(GetTextColon(4914));
    Edit_Template = AddButtonEdit("Edit_Template");
    Check_UseWebCache = new QCheckBox(GetText(10181), FramePanel);
    Check_UseWebCache->setObjectName(QStringLiteral("Check_UseWebCache"));
    Column(FramePanel)->addWidget(Check_UseWebCache);
    // Runs on every keystroke and stores the limited value: while 150 is typed, 1 and 15 are
    // stored as 20, then 150 as itself. The edit's text is not touched. The upper limit of 5000
    // fits into qint16, so the cast loses nothing.
    connect(EDResolution, &QLineEdit::textChanged, this,
            [this] { Change(299, [&] { WebConfig()->SetResolution(qint16(SpinValue(EDResolution))); }); });
    // Here 0 is within the range and is stored as it is. This page reports all its changes with
    // 299.
    connect(EDRefresh, &QLineEdit::textChanged, this,
            [this] { Change(299, [&] { WebConfig()->SetRefreshIntervall(qint16(SpinValue(EDRefresh))); }); });
    connect(BKColorBox, &TQuarvoGDIComboBox::Change, this,
            [this] { Change(299, [&] { WebConfig()->SetBKColor(qint32(BKColorBox->GDIColor())); }); });
    connect(Edit_Template, &QLineEdit::textChanged, this,
            [this] { Change(299, [&] { WebConfig()->SetHTMLTemplateFile(Edit_Template->text().trimmed()); }); });
    connect(Edit_Template, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        TQClass_QLGraphicWebConfig* W = WebConfig();
        if (FInSetup || !W) return;
        GuardedCall([&] {
            QString File = W->HTMLTemplateFile();
            if (ExecuteMacroDialogCaption(W, 4, W->GetUserClassName(), GetText(3538), MacroType(4), File,
                                          GetCenterPos()))
                Edit_Template->setText(File);
            SetFocusToTreeView();
        });
    });
    // The child nodes are refreshed only after the switch is stored, so that they follow its new
    // state.
    connect(Check_UseWebCache, &QCheckBox::clicked, this, [this] {
        Change(299, [&] {
            WebConfig()->SetUseWebCache(Check_UseWebCache->isChecked());
            WebConfig()->TreeViewUI_RefreshChildNodes(true);
        });
    });
    FitPanel();
    FInSetup = false;
}

void TQFRM_QLGraphicWebConfig::SetupEdits() {
    TQClass_QLGraphicWebConfig* W = WebConfig();
    if (!W) return;
    // The spin edits store on every change of their text. Without the flag, filling them would
    // write limited values back and report changes just because the page was opened.
    const ScopedValue<bool> Setup(FInSetup, true);
    EDResolution->SetIntValue(W->Resolution());
    EDRefresh->SetIntValue(W->RefreshIntervall());
    BKColorBox->SetGDIColor(TColor(W->BKColor()));
    Edit_Template->setText(W->HTMLTemplateFile());
    Check_UseWebCache->setChecked(W->UseWebCache());
}

// A new page must be added to this list to be registered. TQFRM_QLLinkPage and
// TQFRM_QLTextFieldPage are not in it, as they serve only as bases of the pages listed.
void RegisterLinkPages() {
    for (TQ3PropertyFrameClass Frame :
         {TQFRM_QLConditionLink::Class(), TQFRM_QLLink::Class(), TQFRM_QLGetPortalPage::Class(),
          TQFRM_QLGetPortalReport::Class(), TQFRM_QLGoToPage::Class(), TQFRM_QLGoToURL::Class(),
          TQFRM_QLShowDocument::Class(), TQFRM_QLObjectID::Class(), TQFRM_QLQuery::Class(),
          TQFRM_QLQueryParam::Class(), TQFRM_QLQLSetting::Class(), TQFRM_QLQLSettingParam::Class(),
          TQFRM_QLGraphicWebConfig::Class()})
        RegisterPropertyFrameClass(Frame);
}

} // namespace quarvo
