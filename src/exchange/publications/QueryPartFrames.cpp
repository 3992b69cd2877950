#include "exchange/publications/QueryPartFrames.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "shell/QuarvoSelectDialogs.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "tables/TQClass_Selectors.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_Selector)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QQTable)
QUARVO_FRAME_CLASS_IMPL(TQFRM_NamedPreSelection)
QUARVO_FRAME_CLASS_IMPL(TQFRM_GISQueryTemplateDestFields)

namespace {

// The frame's controls one below the other.
QVBoxLayout* StackLayout(QWidget* AFrame) {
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
    const auto Guarded = [this](void (TQFRM_Selector::*AHandler)()) {
        return [this, AHandler] {
            if (!FInSetup) GuardedCall([&] { (this->*AHandler)(); });
        };
    };
    connect(EDName, &QLineEdit::textChanged, this, Guarded(&TQFRM_Selector::EDNameChange));
    connect(EDObject, &QLineEdit::textChanged, this, Guarded(&TQFRM_Selector::EDObjectChange));
    connect(EDObject, &TQuarvoButtonEdit::ButtonClick, this, Guarded(&TQFRM_Selector::EDObjectButtonClick));
    connect(TextMemo, &QPlainTextEdit::textChanged, this, Guarded(&TQFRM_Selector::TextMemoChange));
    TextMemo->installEventFilter(this);
}

void TQFRM_Selector::SetupEdits() {
    auto* Selector = dynamic_cast<TQClass_Selector*>(GetPropertyClassObject());
    if (!Selector) return;
    FInSetup = true;
    EDName->setText(Selector->SelectorName());
    SetupTableListEntry(Selector->SelectionObject(), 1, EDObject, Leg1, 2, {});
    TextMemo->setPlainText(Selector->ExpressionMacro());
    FInSetup = false;
}

void TQFRM_Selector::EDNameChange() {
    auto* Selector = dynamic_cast<TQClass_Selector*>(GetPropertyClassObject());
    if (!Selector) return;
    Selector->SetSelectorName(EDName->text().trimmed());
    RefreshClassName();
    PropertyChange(293);
}

void TQFRM_Selector::EDObjectChange() {
    auto* Selector = dynamic_cast<TQClass_Selector*>(GetPropertyClassObject());
    if (!Selector) return;
    const QString Text = EDObject->text();
    Selector->SetSelectionObject(Text.contains(QLatin1Char(']'))
                                     ? LastBracketContent(Text, QLatin1Char('['), QLatin1Char(']'))
                                     : QString());
    PropertyChange(203);
}

void TQFRM_Selector::EDObjectButtonClick() {
    auto* Selector = dynamic_cast<TQClass_Selector*>(GetPropertyClassObject());
    if (!Selector) return;
    QString Entry = EDObject->text();
    if (ExecuteSelectTableDialog(Selector, 2, 1, {}, GetText(3324), GetText(2380), Entry, GetCenterPos()))
        SetTableListEntry(Entry, EDObject, Leg1);
}

void TQFRM_Selector::TextMemoChange() {
    auto* Selector = dynamic_cast<TQClass_Selector*>(GetPropertyClassObject());
    if (!Selector) return;
    Selector->SetExpressionMacro(TextMemo->toPlainText().trimmed());
    PropertyChange(203);
}

void TQFRM_Selector::TextMemoEnter() {
    auto* Selector = dynamic_cast<TQClass_Selector*>(GetPropertyClassObject());
    if (!Selector) return;
    QString Macro = Selector->ExpressionMacro();
    if (ExecuteMacroDialog(Selector, 3, GetText(1948), TEditMacroType::tedmt_selection, Macro, GetCenterPos()))
        TextMemo->setPlainText(Macro.trimmed());
    SetFocusToTreeView();
}

bool TQFRM_Selector::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AWatched == TextMemo && AEvent->type() == QEvent::FocusIn && !FInSetup)
        GuardedCall([&] { TextMemoEnter(); });
    return TQ3PropertyFrame::eventFilter(AWatched, AEvent);
}

void TQFRM_Selector::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    FInSetup = true;
    EDName->setText(GetText(3551) + QStringLiteral(" $NO3$ > 10"));
    EDObject->setText(GetText(3551) + QStringLiteral(" [WAS]"));
    TextMemo->setPlainText(QStringLiteral("$NO3$ > 10"));
    FInSetup = false;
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
    for (TQuarvoEdit* Edit : {EDProjectIDField, EDLocationIDField, EDInvIDField})
        connect(Edit, &QLineEdit::textChanged, this, [this] {
            if (!FInSetup) GuardedCall([&] { EDFieldChange(); });
        });
}

void TQFRM_GISQueryTemplateDestFields::SetupEdits() {
    auto* Fields = dynamic_cast<TQClass_QQTemplateDestFields*>(GetPropertyClassObject());
    if (!Fields) return;
    FInSetup = true;
    EDProjectIDField->setText(Fields->DestPRJIDField());
    EDLocationIDField->setText(Fields->DestLOCIDField());
    EDInvIDField->setText(Fields->DestINVIDField());
    FInSetup = false;
}

void TQFRM_GISQueryTemplateDestFields::EDFieldChange() {
    auto* Fields = dynamic_cast<TQClass_QQTemplateDestFields*>(GetPropertyClassObject());
    if (!Fields) return;
    Fields->SetDestPRJIDField(EDProjectIDField->text().trimmed());
    Fields->SetDestLOCIDField(EDLocationIDField->text().trimmed());
    Fields->SetDestINVIDField(EDInvIDField->text().trimmed());
    PropertyChange(306);
}

void RegisterQueryPartFrames() {
    RegisterPropertyFrameClass(TQFRM_Selector::Class());
    RegisterPropertyFrameClass(TQFRM_QQTable::Class());
    RegisterPropertyFrameClass(TQFRM_NamedPreSelection::Class());
    RegisterPropertyFrameClass(TQFRM_GISQueryTemplateDestFields::Class());
}

} // namespace quarvo
