/*
 * Shows and edits the parts of an object query in property frames: selectors, single queries,
 * table entries, pre-selection names and destination fields. SetupEdits copies the values of the
 * property object into the controls while FInSetup is set, and the change handlers write each edit
 * straight back to that object. Each handler fetches and casts the object again and does nothing
 * when it is of another type. Most handlers then report the change through PropertyChange, and
 * those that change a name also refresh the displayed class name. Two edits open a dialog as soon
 * as they receive the focus, by way of an event filter.
 */
#include "exchange/publications/QueryPartFrames.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_QQWhere.h"
#include "document/TQClass_Graphic.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "shell/QuarvoSelectDialogs.h"
#include "shell/TQOM_Elementar.h"
#include "shell/QuarvoValueDialogs.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "tables/TQClass_Selectors.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_Selector)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QQTable)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QQSingleQueryGraphicFrame)
QUARVO_FRAME_CLASS_IMPL(TQFRM_NamedPreSelection)
QUARVO_FRAME_CLASS_IMPL(TQFRM_GISQueryTemplateDestFields)

namespace {

// The frame's controls one below the other.
QVBoxLayout* StackLayout(QWidget* AFrame) {
    // Constructed with the frame as parent, the layout installs itself there and belongs to it;
    // the widgets added later need no further owner.
    auto* Layout = new QVBoxLayout(AFrame);
    Layout->setContentsMargins(8, 8, 8, 8);
    return Layout;
}

TQuarvoEdit* NewEdit(QWidget* AOwner, const char* AName) {
    auto* Edit = new TQuarvoEdit(AOwner);
    Edit->setObjectName(QLatin1String(AName));
    return Edit;
}

TQuarvoLabel* NewLabel(QWidget* AOwner, const QString& ACaption) {
    auto* Label = new TQuarvoLabel(AOwner);
    Label->SetCaption(ACaption);
    return Label;
}

// A text without its trailing blanks.
QString TrimmedEnd(const QString& AText) {
    // Leading blanks stay, and tabs and line breaks count as blanks: "  Wells \n" becomes "
    // Wells", and a text of blanks only becomes empty.
    qsizetype End = AText.size();
    while (End > 0 && AText.at(End - 1).isSpace()) --End;
    return AText.left(End);
}

// The frames of one name: label and edit one below the other, each change of the edit written through.
template <class Frame>
void LayOutNameFrame(Frame& AFrame) {
    QVBoxLayout* Layout = StackLayout(&AFrame);
    Layout->addWidget(AFrame.LBName);
    Layout->addWidget(AFrame.EDName);
    Layout->addStretch(1);
    // This connection does not look at FInSetup, so the EDNameChange of a frame laid out here has
    // to test it itself. The frame is also the context object, which ends the connection when the
    // frame is destroyed, so the captured reference cannot outlive it.
    QObject::connect(AFrame.EDName, &QLineEdit::textChanged, &AFrame,
                     [&AFrame] { GuardedCall([&] { AFrame.EDNameChange(); }); });
}

} // namespace

// ---- selector

TQFRM_Selector::TQFRM_Selector(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBName(NewLabel(this, GetTextColon(2051))), EDName(NewEdit(this, "EDName")),
      LBSelObject(NewLabel(this, GetTextColon(3324))), EDObject(new TQuarvoButtonEdit(this)), Leg1(new TQuarvoImage(this)),
      LBExpression(NewLabel(this, GetTextColon(1948))), TextMemo(new TQuarvoMemo(this)) {
    EDObject->setObjectName(QStringLiteral("EDObject"));
    EDObject->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    Leg1->setObjectName(QStringLiteral("Leg1"));
    TextMemo->setObjectName(QStringLiteral("TextMemo"));
    QVBoxLayout* Layout = StackLayout(this);
    Layout->addWidget(LBName);
    Layout->addWidget(EDName);
    Layout->addWidget(LBSelObject);
    auto* ObjectRow = new QHBoxLayout;
    ObjectRow->addWidget(EDObject, 1);
    ObjectRow->addWidget(Leg1);
    Layout->addLayout(ObjectRow);
    Layout->addWidget(LBExpression);
    Layout->addWidget(TextMemo, 1);
    // Turns a member function into a slot. FInSetup is read when the signal arrives, not when the
    // connection is made, and GuardedCall keeps an exception from passing through Qt's signal
    // delivery.
    const auto Guarded = [this](void (TQFRM_Selector::*AHandler)()) {
        return [this, AHandler] {
            if (!FInSetup) GuardedCall([&] { (this->*AHandler)(); });
        };
    };
    connect(EDName, &QLineEdit::textChanged, this, Guarded(&TQFRM_Selector::EDNameChange));
    connect(EDObject, &QLineEdit::textChanged, this, Guarded(&TQFRM_Selector::EDObjectChange));
    connect(EDObject, &TQuarvoButtonEdit::ButtonClick, this, Guarded(&TQFRM_Selector::EDObjectButtonClick));
    connect(TextMemo, &QPlainTextEdit::textChanged, this, Guarded(&TQFRM_Selector::TextMemoChange));
    // QPlainTextEdit has no signal for receiving the focus, so the frame watches the memo's events
    // instead.
    TextMemo->installEventFilter(this);
}

void TQFRM_Selector::SetupEdits() {
    auto* Selector = dynamic_cast<TQClass_Selector*>(GetPropertyClassObject());
    if (!Selector) return;
    // Setting a text emits textChanged. Without the flag, merely showing a selector would write
    // its values back and report changes that nobody made.
    FInSetup = true;
    EDName->setText(Selector->SelectorName());
    SetupTableListEntry(Selector->SelectionObject(), 1, EDObject, Leg1, 2, {});
    TextMemo->setPlainText(Selector->ExpressionMacro());
    FInSetup = false;
}

void TQFRM_Selector::EDNameChange() {
    auto* Selector = dynamic_cast<TQClass_Selector*>(GetPropertyClassObject());
    if (!Selector) return;
    // The name is set before RefreshClassName, so that the displayed name is built from the new
    // value. Blanks are cut at both ends here, while the other name frames keep leading ones.
    Selector->SetSelectorName(EDName->text().trimmed());
    RefreshClassName();
    PropertyChange(293);
}

void TQFRM_Selector::EDObjectChange() {
    auto* Selector = dynamic_cast<TQClass_Selector*>(GetPropertyClassObject());
    if (!Selector) return;
    const QString Text = EDObject->text();
    // The object is identified by the text in the last brackets: "Water [WAS]" stores "WAS". A
    // text without a closing bracket, such as the half-typed "Water [WA", stores an empty object
    // until the bracket follows.
    Selector->SetSelectionObject(Text.contains(QLatin1Char(']'))
                                     ? LastBracketContent(Text, QLatin1Char('['), QLatin1Char(']'))
                                     : QString());
    PropertyChange(203);
}

void TQFRM_Selector::EDObjectButtonClick() {
    auto* Selector = dynamic_cast<TQClass_Selector*>(GetPropertyClassObject());
    if (!Selector) return;
    QString Entry = EDObject->text();
    // Entry goes in as the current text and comes back as the choice. Nothing is stored here: the
    // new text in EDObject fires textChanged, and EDObjectChange does the storing.
    if (ExecuteSelectTableDialog(Selector, 2, 1, {}, GetText(3324), GetText(2380), Entry, GetCenterPos()))
        SetTableListEntry(Entry, EDObject, Leg1);
}

void TQFRM_Selector::TextMemoChange() {
    auto* Selector = dynamic_cast<TQClass_Selector*>(GetPropertyClassObject());
    if (!Selector) return;
    Selector->SetExpressionMacro(TextMemo->toPlainText().trimmed());
    PropertyChange(203);
}

// Reached when the memo receives the focus. The accepted macro is only put into the memo, whose
// textChanged then stores it through TextMemoChange; after a cancel the old text stays.
void TQFRM_Selector::TextMemoEnter() {
    auto* Selector = dynamic_cast<TQClass_Selector*>(GetPropertyClassObject());
    if (!Selector) return;
    QString Macro = Selector->ExpressionMacro();
    if (ExecuteMacroDialog(Selector, 3, GetText(1948), TEditMacroType::tedmt_selection, Macro, GetCenterPos()))
        TextMemo->setPlainText(Macro.trimmed());
    // The focus moves to the tree after OK and cancel alike. If it stayed in the memo, the next
    // FocusIn, for instance when the window becomes active again, would open the dialog once more.
    SetFocusToTreeView();
}

bool TQFRM_Selector::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AWatched == TextMemo && AEvent->type() == QEvent::FocusIn && !FInSetup)
        GuardedCall([&] { TextMemoEnter(); });
    // The event is passed on in every case, so the memo still does its own focus handling.
    return TQ3PropertyFrame::eventFilter(AWatched, AEvent);
}

void TQFRM_Selector::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The help view shows sample texts. The flag keeps them out of a selector the frame may be
    // attached to, since the handlers would otherwise store them.
    FInSetup = true;
    EDName->setText(GetText(3551) + QStringLiteral(" $NO3$ > 10"));
    EDObject->setText(GetText(3551) + QStringLiteral(" [WAS]"));
    TextMemo->setPlainText(QStringLiteral("$NO3$ > 10"));
    FInSetup = false;
}

// ---- single query of a graphic frame

TQFRM_QQSingleQueryGraphicFrame::TQFRM_QQSingleQueryGraphicFrame(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBName(NewLabel(this, GetTextColon(2051))), EDName(new TQuarvoButtonEdit(this)),
      GBType(new TQuarvoGroupBox(this)), RBTemplate(new TQuarvoRadioButton(GBType)),
      RBUserSQL(new TQuarvoRadioButton(GBType)), LBDescription(NewLabel(this, GetTextColon(1825))),
      EDDescription(new TQuarvoMemo(this)), GBTree(new TQuarvoGroupBox(this)), RBOr(new TQuarvoRadioButton(GBTree)),
      RBAnd(new TQuarvoRadioButton(GBTree)), GBTimeStamp(new TQuarvoGroupBox(this)),
      CBDetectDT(new TQuarvoCheckBox(GBTimeStamp)) {
    EDName->setObjectName(QStringLiteral("EDName"));
    // The name cannot be typed directly, because a rename has to be checked for uniqueness and
    // carried through the graphic; EDNameEnter does this for the whole name at once.
    EDName->setReadOnly(true);
    EDName->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    EDDescription->setObjectName(QStringLiteral("EDDescription"));
    GBType->setTitle(GetText(5909));
    RBTemplate->setText(GetText(5910));
    RBUserSQL->setText(GetText(1949));
    GBTree->setTitle(GetText(1406));
    RBOr->setText(GetText(2401));
    RBAnd->setText(GetText(2402));
    GBTimeStamp->setTitle(GetText(8163));
    CBDetectDT->setText(GetText(5993));
    const auto Stack = [](QWidget* ABox, std::initializer_list<QWidget*> AItems) {
        auto* Layout = new QVBoxLayout(ABox);
        for (QWidget* Item : AItems) Layout->addWidget(Item);
    };
    // Radio buttons exclude each other within one parent. As each pair is created in its own group
    // box, choosing the query type leaves the or/and choice alone.
    Stack(GBType, {RBTemplate, RBUserSQL});
    Stack(GBTree, {RBOr, RBAnd});
    Stack(GBTimeStamp, {CBDetectDT});
    QVBoxLayout* Layout = StackLayout(this);
    for (QWidget* Widget :
         std::initializer_list<QWidget*>{LBName, EDName, GBType, LBDescription, EDDescription, GBTree, GBTimeStamp})
        Layout->addWidget(Widget);
    Layout->addStretch(1);
    const auto Guarded = [this](void (TQFRM_QQSingleQueryGraphicFrame::*AHandler)()) {
        return [this, AHandler] {
            if (!FInSetup) GuardedCall([&] { (this->*AHandler)(); });
        };
    };
    connect(EDName, &TQuarvoButtonEdit::ButtonClick, this, Guarded(&TQFRM_QQSingleQueryGraphicFrame::EDNameEnter));
    // The clicked signal comes from the user's click and not from setChecked, and it fires once
    // for the chosen button, where toggled would also fire for the one switched off.
    for (QRadioButton* Button : {static_cast<QRadioButton*>(RBTemplate), static_cast<QRadioButton*>(RBUserSQL)})
        connect(Button, &QRadioButton::clicked, this, Guarded(&TQFRM_QQSingleQueryGraphicFrame::TypeClick));
    for (QRadioButton* Button : {static_cast<QRadioButton*>(RBOr), static_cast<QRadioButton*>(RBAnd)})
        connect(Button, &QRadioButton::clicked, this, Guarded(&TQFRM_QQSingleQueryGraphicFrame::TreeClick));
    connect(EDDescription, &QPlainTextEdit::textChanged, this,
            Guarded(&TQFRM_QQSingleQueryGraphicFrame::EDDescriptionChange));
    connect(CBDetectDT, &QCheckBox::clicked, this, Guarded(&TQFRM_QQSingleQueryGraphicFrame::CBDetectDTClick));
    EDName->installEventFilter(this);
}

void TQFRM_QQSingleQueryGraphicFrame::SetupEdits() {
    auto* Single = dynamic_cast<TQClass_QQSingleQuery*>(GetPropertyClassObject());
    if (!Single) return;
    FInSetup = true;
    EDName->setText(Single->QueryName());
    (Single->QueryType() == TQQ_SingleQueryType::qqsqt_UserSQL ? RBUserSQL : RBTemplate)->setChecked(true);
    (Single->AndTree() ? RBAnd : RBOr)->setChecked(true);
    CBDetectDT->setChecked(Single->DetectDateTimeFields());
    EDDescription->setPlainText(Single->QueryDescription());
    // Runs after the radio buttons are set, because it reads the type from them. Any type other
    // than user SQL was shown as a template above, and so has the or/and choice enabled.
    ApplyTypeRule();
    FInSetup = false;
}

void TQFRM_QQSingleQueryGraphicFrame::ApplyTypeRule() {
    const bool Template = !RBUserSQL->isChecked();
    for (QWidget* Widget : std::initializer_list<QWidget*>{GBTree, RBOr, RBAnd}) Widget->setEnabled(Template);
}

// Renames the query, started by the edit's button or by its receiving the focus. The order is
// fixed: store the name, make it unique, read it back, show it, then pass the old and new names to
// the graphic.
void TQFRM_QQSingleQueryGraphicFrame::EDNameEnter() {
    auto* Single = dynamic_cast<TQClass_QQSingleQuery*>(GetPropertyClassObject());
    if (!Single) return;
    const QString OldName = Single->QueryName();
    QString Name = OldName;
    if (!ExecuteStringDialog(Name, GetText(2051), false, EDName->mapToGlobal(QPoint(0, 0)))) return;
    // Trailing blanks are dropped before the comparison, so entering "Wells  " for "Wells" counts
    // as no change and nothing is reported.
    if (TrimmedEnd(Name) == OldName) return;
    Single->SetQueryName(TrimmedEnd(Name));
    Single->CheckUniqueNames();
    // Read back because CheckUniqueNames may have altered the name just set; the edit and the
    // graphic must get the final one.
    const QString NewName = Single->QueryName();
    {
        FInSetup = true;
        EDName->setText(NewName);
        FInSetup = false;
    }
    // Climbs to the nearest graphic above the query and stops there, so that an enclosing graphic
    // further up is not touched. Without a graphic the loop ends at the top and no names are
    // passed on.
    for (TQ_Quarvo* Parent = Single->ParentQuarvo; Parent; Parent = Parent->ParentQuarvo)
        if (auto* Graphic = dynamic_cast<TQClass_Graphic*>(Parent)) {
            TStringList Renamed;
            Graphic->DATA_HandleFrameQueryNames(OldName, NewName, Renamed);
            break;
        }
    RefreshClassName();
    PropertyChange(304);
}

void TQFRM_QQSingleQueryGraphicFrame::TypeClick() {
    auto* Single = dynamic_cast<TQClass_QQSingleQuery*>(GetPropertyClassObject());
    if (!Single) return;
    Single->SetQueryType(RBTemplate->isChecked() ? TQQ_SingleQueryType::qqsqt_UserTemplate
                                                 : TQQ_SingleQueryType::qqsqt_UserSQL);
    // The child nodes are refreshed after the type is stored, so that they are built for the new
    // type.
    Single->TreeViewUI_RefreshChildNodes(false);
    ApplyTypeRule();
    PropertyChange(306);
}

void TQFRM_QQSingleQueryGraphicFrame::TreeClick() {
    auto* Single = dynamic_cast<TQClass_QQSingleQuery*>(GetPropertyClassObject());
    if (!Single) return;
    Single->SetAndTree(RBAnd->isChecked());
    // Only the nodes below the condition are refreshed, as the or/and choice concerns them; a
    // query without a condition has nothing to refresh.
    if (TQClass_QQWhere* Where = Single->Where()) Where->TreeViewUI_RefreshChildNodes(false);
    PropertyChange(306);
}

void TQFRM_QQSingleQueryGraphicFrame::EDDescriptionChange() {
    auto* Single = dynamic_cast<TQClass_QQSingleQuery*>(GetPropertyClassObject());
    if (!Single) return;
    // Trimmed in the stored value only. The memo keeps what was typed, so a blank at the end of
    // "Depth " is not taken away while the user goes on to the next word.
    Single->SetQueryDescription(TrimmedEnd(EDDescription->toPlainText()));
    PropertyChange(305);
}

void TQFRM_QQSingleQueryGraphicFrame::CBDetectDTClick() {
    if (auto* Single = dynamic_cast<TQClass_QQSingleQuery*>(GetPropertyClassObject()))
        Single->SetDetectDateTimeFields(CBDetectDT->isChecked());
}

bool TQFRM_QQSingleQueryGraphicFrame::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AWatched == EDName && AEvent->type() == QEvent::FocusIn && !FInSetup)
        GuardedCall([&] { EDNameEnter(); });
    return TQ3PropertyFrame::eventFilter(AWatched, AEvent);
}

// ---- table entry

TQFRM_QQTable::TQFRM_QQTable(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBName(NewLabel(this, GetTextColon(2051))), EDName(NewEdit(this, "EDName")) {
    LayOutNameFrame(*this);
}

void TQFRM_QQTable::SetupEdits() {
    auto* Table = dynamic_cast<TQClass_QQTable*>(GetPropertyClassObject());
    if (!Table) return;
    FInSetup = true;
    EDName->setText(Table->TableName());
    FInSetup = false;
}

void TQFRM_QQTable::EDNameChange() {
    // Stops the call that SetupEdits causes by filling the edit, since LayOutNameFrame connects
    // this handler without testing the flag.
    if (FInSetup) return;
    auto* Table = dynamic_cast<TQClass_QQTable*>(GetPropertyClassObject());
    if (!Table) return;
    Table->SetTableName(TrimmedEnd(EDName->text()));
    RefreshClassName();
    PropertyChange(306);
}

// ---- pre-selection name

TQFRM_NamedPreSelection::TQFRM_NamedPreSelection(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBName(NewLabel(this, GetTextColon(2051))), EDName(NewEdit(this, "EDName")) {
    LayOutNameFrame(*this);
}

void TQFRM_NamedPreSelection::SetupEdits() {
    auto* Selection = dynamic_cast<TQClass_PreSelection*>(GetPropertyClassObject());
    if (!Selection) return;
    FInSetup = true;
    EDName->setText(Selection->SelectionName());
    FInSetup = false;
}

void TQFRM_NamedPreSelection::EDNameChange() {
    if (FInSetup) return;
    auto* Selection = dynamic_cast<TQClass_PreSelection*>(GetPropertyClassObject());
    if (!Selection) return;
    // Stored at every change of the text, with leading blanks kept: " Wells " is stored as "
    // Wells".
    Selection->SetSelectionName(TrimmedEnd(EDName->text()));
    RefreshClassName();
}

// ---- destination fields of a frame query

TQFRM_GISQueryTemplateDestFields::TQFRM_GISQueryTemplateDestFields(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBProjectIDField(NewLabel(this, GetText(3470) + QStringLiteral(" PRJ_ID:"))),
      LBLocationIDField(NewLabel(this, GetText(3470) + QStringLiteral(" LOCID:"))),
      LBInvIDField(NewLabel(this, GetText(3470) + QStringLiteral(" INVID:"))),
      EDProjectIDField(NewEdit(this, "EDProjectIDField")), EDLocationIDField(NewEdit(this, "EDLocationIDField")),
      EDInvIDField(NewEdit(this, "EDInvIDField")) {
    QVBoxLayout* Layout = StackLayout(this);
    for (QWidget* Widget : std::initializer_list<QWidget*>{LBProjectIDField, EDProjectIDField, LBLocationIDField,
                                                            EDLocationIDField, LBInvIDField, EDInvIDField})
        Layout->addWidget(Widget);
    Layout->addStretch(1);
    // One handler serves all three edits; it need not know which one changed, because it writes
    // all of them.
    for (TQuarvoEdit* Edit : {EDProjectIDField, EDLocationIDField, EDInvIDField})
        connect(Edit, &QLineEdit::textChanged, this, [this] {
            if (!FInSetup) GuardedCall([&] { EDFieldChange(); });
        });
}

void TQFRM_GISQueryTemplateDestFields::SetupEdits() {
    auto* Fields = dynamic_cast<TQClass_QQTemplateDestFields*>(GetPropertyClassObject());
    if (!Fields) return;
    // The flag matters more here than in a frame with one edit. With stored names "P", "L" and "I"
    // and empty edits, filling the first would call EDFieldChange, which would store empty names
    // for the other two before they had been read.
    FInSetup = true;
    EDProjectIDField->setText(Fields->DestPRJIDField());
    EDLocationIDField->setText(Fields->DestLOCIDField());
    EDInvIDField->setText(Fields->DestINVIDField());
    FInSetup = false;
}

void TQFRM_GISQueryTemplateDestFields::EDFieldChange() {
    auto* Fields = dynamic_cast<TQClass_QQTemplateDestFields*>(GetPropertyClassObject());
    if (!Fields) return;
    // The two names that did not change are stored again with the value their edits show, which is
    // harmless as long as SetupEdits has filled all three.
    Fields->SetDestPRJIDField(EDProjectIDField->text().trimmed());
    Fields->SetDestLOCIDField(EDLocationIDField->text().trimmed());
    Fields->SetDestINVIDField(EDInvIDField->text().trimmed());
    PropertyChange(306);
}

// A new frame needs both its QUARVO_FRAME_CLASS_IMPL line above and its registration here.
void RegisterQueryPartFrames() {
    RegisterPropertyFrameClass(TQFRM_Selector::Class());
    RegisterPropertyFrameClass(TQFRM_QQTable::Class());
    RegisterPropertyFrameClass(TQFRM_QQSingleQueryGraphicFrame::Class());
    RegisterPropertyFrameClass(TQFRM_NamedPreSelection::Class());
    RegisterPropertyFrameClass(TQFRM_GISQueryTemplateDestFields::Class());
    // a pre-selection below a tree node is named in its own frame
    PreSelectionTreeNodeClass = TQOM_Elementar::Class();
}

} // namespace quarvo
