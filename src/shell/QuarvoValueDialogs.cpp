// The small value dialogs of QuarvoValueDialogs.h.
#include "shell/QuarvoValueDialogs.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "dictionaries/TDictionaryQueryHelper.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/TDlgSearchCode.h"
#include "shell/TFRM_DLG_Frame.h"
#include "tables/IQuarvoDictionaries.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/dialogs/TQFRM_LocalizeStrings.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace quarvo {

namespace {

constexpr int InputTop = 24;
constexpr int InputHeight = 21;

// Right after the heading text, with its colon.
QString WithColon(quint16 ATextID) {
    return GetText(ATextID) + QLatin1Char(':');
}

// An unchecked radio button whose group has a checked one: the keyboard belongs to that one.
bool IsUncheckedRadioOfGroup(const QWidget* AWidget) {
    const auto* radio = qobject_cast<const QRadioButton*>(AWidget);
    if (!radio || !radio->autoExclusive() || radio->isChecked() || !radio->parentWidget()) return false;
    const QList<QRadioButton*> group = radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    return std::any_of(group.cbegin(), group.cend(),
                       [](const QRadioButton* AOther) { return AOther->autoExclusive() && AOther->isChecked(); });
}

template <class TForm>
int RunAt(TForm& AForm, const QPoint& APoint) {
    AForm.MoveToPosition(APoint, TEW_PosType::ewpt_TopLeft);
    return ExecModal(AForm);
}

} // namespace

TQuarvoValueDlgForm::TQuarvoValueDlgForm(QWidget* AOwner, int AWidth, int AHeight)
    : TQuarvoDlgForm(AOwner), PanelBack(new TQuarvoPanel(this)), LB1(new TQuarvoLabel(PanelBack)),
      BV1(new TQuarvoBevel(PanelBack)), OkCancelPanel(new TQuarvoOkCancelPanel(PanelBack)) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(AWidth, AHeight);
    PanelBack->setObjectName(QStringLiteral("PanelBack"));
    PanelBack->SetPanelStyle(TQuarvoPanelStyle::qps_HighlightBorder);
    PanelBack->setGeometry(0, 0, AWidth, AHeight);
    LB1->setObjectName(QStringLiteral("LB1"));
    LB1->move(8, 6);
    BV1->setObjectName(QStringLiteral("BV1"));
    OkCancelPanel->setObjectName(QStringLiteral("OkCancelPanel"));
    OkCancelPanel->setGeometry(0, AHeight - OkCancelPanel->height(), AWidth, OkCancelPanel->height());
    connect(OkCancelPanel, &TQuarvoOkCancelPanel::OkClicked, this, [this] { GuardedCall([this] { BtOKClick(); }); });
    connect(OkCancelPanel, &TQuarvoOkCancelPanel::CancelClicked, this,
            [this] { GuardedCall([this] { BtCancelClick(); }); });
}

void TQuarvoValueDlgForm::showEvent(QShowEvent* Event) {
    TQuarvoDlgForm::showEvent(Event);
    // The OK/Cancel panel is made before the input and so comes first in the focus chain: left alone, the window's
    // activation gives the keyboard to OK, where typed text is lost and Enter confirms the old value.
    const QWidget* focused = focusWidget();
    if (focused && !OkCancelPanel->isAncestorOf(focused)) return;
    for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
        if (!isAncestorOf(widget) || OkCancelPanel->isAncestorOf(widget) || widget->window() != this) continue;
        if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isEnabled() || !widget->isVisibleTo(this)) continue;
        if (IsUncheckedRadioOfGroup(widget)) continue;
        widget->setFocus(Qt::TabFocusReason);
        return;
    }
}

void TQuarvoValueDlgForm::PlaceBevel(int ABottom) {
    BV1->setGeometry(4, ABottom + 6, width() - 8, 2);
}

void TQuarvoValueDlgForm::BtOKClick() {
    if (CheckOK()) done(mrOk);
}

void TQuarvoValueDlgForm::BtCancelClick() {
    done(mrCancel);
}

bool TQuarvoValueDlgForm::FormKeyDown(QKeyEvent* Event) {
    return TQuarvoDlgForm::FormKeyDown(Event) ||
           DlgOkCancelKeyDown(Event, [this] { BtOKClick(); }, [this] { BtCancelClick(); });
}

// ---- number

TFRM_Dlg_Number::TFRM_Dlg_Number(QWidget* AOwner) : TQuarvoValueDlgForm(AOwner, 147, 104), EDNumber(new TQuarvoEdit(PanelBack)) {
    setObjectName(QStringLiteral("FRM_Dlg_Number"));
    EDNumber->setObjectName(QStringLiteral("EDNumber"));
    EDNumber->setGeometry(8, InputTop, width() - 16, InputHeight);
    PlaceBevel(InputTop + InputHeight);
}

bool TFRM_Dlg_Number::CheckOK() {
    if (IsLocaleNumberText(EDNumber->text())) return true;
    MsgDlgRes(7038, 1635, TMsgDlgType::mtError);
    return false;
}

bool ExecuteNumberDialog(double& AValue, const QString& ACaption, const QPoint& APoint) {
    TFRM_Dlg_Number form;
    form.LB1->SetCaption(ACaption);
    form.EDNumber->setText(FloatToStr(AValue));
    form.EDNumber->selectAll();
    if (RunAt(form, APoint) != mrOk) return false;
    AValue = StrToFloat(form.EDNumber->text().trimmed());
    return true;
}

bool ExecuteNumberDialogAtControl(double& AValue, const QString& ACaption, QWidget* AControl) {
    const QPoint point = AControl ? AControl->mapToGlobal(QPoint(1, 1)) : QPoint(1, 1);
    return ExecuteNumberDialog(AValue, ACaption, point);
}

// ---- text

TFRM_Dlg_String::TFRM_Dlg_String(QWidget* AOwner) : TQuarvoValueDlgForm(AOwner, 233, 104), EDString(new TQuarvoEdit(PanelBack)) {
    setObjectName(QStringLiteral("FRM_Dlg_String"));
    EDString->setObjectName(QStringLiteral("EDString"));
    EDString->setGeometry(8, InputTop, width() - 16, InputHeight);
    PlaceBevel(InputTop + InputHeight);
}

bool TFRM_Dlg_String::CheckOK() {
    if (!IsRequired || !EDString->text().isEmpty()) return true;
    MsgDlgRes(5908, 1635, TMsgDlgType::mtError);
    return false;
}

namespace {

// After OK: false for an exactly unchanged text, else the text without trailing blanks is written back.
bool TakeChangedText(const QString& AEdited, QString& AText) {
    if (AEdited == AText) return false;
    AText = TrimRight(AEdited);
    return true;
}

} // namespace

bool ExecuteStringDialog(QString& AText, const QString& ACaption, bool ARequired, const QPoint& APoint, int AMaxLength) {
    TFRM_Dlg_String form;
    form.LB1->SetCaption(ACaption);
    form.IsRequired = ARequired;
    if (AMaxLength >= 0) form.EDString->setMaxLength(AMaxLength);
    form.EDString->setText(AText);
    form.EDString->selectAll();
    if (RunAt(form, APoint) != mrOk) return false;
    return TakeChangedText(form.EDString->text(), AText);
}

// ---- real number

TGRF_EditReal::TGRF_EditReal(QWidget* AOwner)
    : TQuarvoValueDlgForm(AOwner, 199, 101), LB2(new TQuarvoLabel(PanelBack)), EDReal(new TQuarvoSpinEdit(PanelBack)) {
    setObjectName(QStringLiteral("GRF_EditReal"));
    LB2->setObjectName(QStringLiteral("LB2"));
    LB2->move(8, InputTop + 3);
    EDReal->setObjectName(QStringLiteral("EDReal"));
    EDReal->setGeometry(88, InputTop, width() - 96, InputHeight);
    EDReal->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    EDReal->SetFloatDecimals(3);
    EDReal->SetIncrement(1);
    EDReal->SetMinValue(-10000);
    EDReal->SetMaxValue(100000);
    EDReal->setMaxLength(10);
    PlaceBevel(InputTop + InputHeight);
}

bool ExecuteRealDialog(double& AValue, const QString& ACaption, const QString& AEditLabel, double AMin, double AMax,
                       quint8 ADecimals, double AIncrement, const QPoint& APoint) {
    TGRF_EditReal form;
    form.LB1->SetCaption(ACaption);
    form.LB2->SetCaption(AEditLabel);
    form.EDReal->SetFloatDecimals(ADecimals);
    form.EDReal->SetMinValue(AMin);
    form.EDReal->SetMaxValue(AMax);
    form.EDReal->SetIncrement(AIncrement);
    form.EDReal->SetValue(AValue);
    if (RunAt(form, APoint) != mrOk) return false;
    AValue = form.EDReal->CheckedValue();
    return true;
}

// ---- integer

TFRM_Dlg_IntegerSpin::TFRM_Dlg_IntegerSpin(QWidget* AOwner)
    : TQuarvoValueDlgForm(AOwner, 147, 104), SpInteger(new TQuarvoSpinEdit(PanelBack)) {
    setObjectName(QStringLiteral("FRM_Dlg_IntegerSpin"));
    SpInteger->setObjectName(QStringLiteral("SpInteger"));
    SpInteger->setGeometry(8, InputTop, width() - 16, InputHeight);
    SpInteger->setMaxLength(20);
    PlaceBevel(InputTop + InputHeight);
}

bool ExecuteIntegerSpinDialog(int& AValue, const QString& ACaption, int AMin, int AMax, const QPoint& APoint) {
    TFRM_Dlg_IntegerSpin form;
    form.LB1->SetCaption(ACaption);
    form.SpInteger->SetMinValue(AMin);
    form.SpInteger->SetMaxValue(AMax);
    form.SpInteger->SetIntValue(AValue);
    if (RunAt(form, APoint) != mrOk) return false;
    const int value = form.SpInteger->CheckedIntValue();
    if (value == AValue) return false;
    AValue = value;
    return true;
}

// ---- range

TFRM_DLG_Range::TFRM_DLG_Range(QWidget* AOwner)
    : TQuarvoValueDlgForm(AOwner, 147, 130), LBVon(new TQuarvoLabel(PanelBack)), LBBis(new TQuarvoLabel(PanelBack)),
      REVon(new TQuarvoSpinEdit(PanelBack)), REBis(new TQuarvoSpinEdit(PanelBack)) {
    setObjectName(QStringLiteral("FRM_DLG_Range"));
    LBVon->setObjectName(QStringLiteral("LBVon"));
    LBBis->setObjectName(QStringLiteral("LBBis"));
    REVon->setObjectName(QStringLiteral("REVon"));
    REBis->setObjectName(QStringLiteral("REBis"));
    LBVon->SetCaption(WithColon(1149));
    LBBis->SetCaption(WithColon(1150));
    LBVon->move(8, 11);
    LBBis->move(8, 37);
    REVon->setGeometry(48, 8, width() - 56, InputHeight);
    REBis->setGeometry(48, 34, width() - 56, InputHeight);
    for (TQuarvoSpinEdit* edit : {REVon, REBis}) {
        edit->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
        edit->SetEditGeneral(true);
    }
    LB1->hide();
    PlaceBevel(34 + InputHeight);
}

void TFRM_DLG_Range::showEvent(QShowEvent* Event) {
    GuardedCall([&] {
        TQuarvoValueDlgForm::showEvent(Event);
        REVon->SetValue(Von);
        REBis->SetValue(Bis);
        (DefField ? REBis : REVon)->setFocus();
    });
}

bool TFRM_DLG_Range::CheckOK() {
    const double von = REVon->Value();
    const double bis = REBis->Value();
    if (bis <= von) {
        MsgDlgRes(1222, 1635, TMsgDlgType::mtWarning);
        return false;
    }
    Von = von;
    Bis = bis;
    return true;
}

bool ExecuteRangeDialog(double& AVon, double& ABis, bool AFocusBis, const QPoint& APoint) {
    TFRM_DLG_Range form;
    form.Von = AVon;
    form.Bis = ABis;
    form.DefField = AFocusBis;
    if (RunAt(form, APoint) != mrOk) return false;
    AVon = form.Von;
    ABis = form.Bis;
    return true;
}

// ---- date

TFRM_Dlg_Date::TFRM_Dlg_Date(QWidget* AOwner) : TQuarvoValueDlgForm(AOwner, 147, 104), DateEdit(new TQuarvoDateEdit(PanelBack)) {
    setObjectName(QStringLiteral("FRM_Dlg_Date"));
    DateEdit->setObjectName(QStringLiteral("DateEdit"));
    DateEdit->setGeometry(8, InputTop, width() - 16, InputHeight);
    PlaceBevel(InputTop + InputHeight);
}

bool TFRM_Dlg_Date::CheckOK() {
    if (!DateEdit->IsValid()) return false;
    const TDateTime day = std::floor(DateEdit->QuarvoDate());
    if (day == 0) return true;
    return (MinDate == 0 || day >= std::floor(MinDate)) && (MaxDate == 0 || day <= std::floor(MaxDate));
}

namespace {
// The date dialog at the point with its caption and limits; true on OK with the edit's date in ADate.
bool RunDateDialog(TDateTime& ADate, const QString& ACaption, TDateTime AMinDate, TDateTime AMaxDate,
                   const QPoint& APoint) {
    TFRM_Dlg_Date form;
    form.LB1->SetCaption(ACaption);
    form.MinDate = AMinDate;
    form.MaxDate = AMaxDate;
    form.DateEdit->SetQuarvoDate(ADate);
    if (RunAt(form, APoint) != mrOk) return false;
    ADate = form.DateEdit->QuarvoDate();
    return true;
}
} // namespace

bool ExecuteDateDialog(TDateTime& ADate, const QString& ACaption, const QPoint& APoint) {
    return RunDateDialog(ADate, ACaption, 0, 0, APoint);
}

bool ExecuteDateDialog(int ACaption, TDateTime AMinDate, TDateTime AMaxDate, TDateTime& ADate, const QPoint& APoint) {
    TDateTime chosen = ADate;
    if (!RunDateDialog(chosen, GetTextColon(ACaption), AMinDate, AMaxDate, APoint) || chosen == std::floor(ADate))
        return false;
    ADate = chosen;
    return true;
}

// ---- text with dictionary codes

TFRM_Dlg_StringDict::TFRM_Dlg_StringDict(QWidget* AOwner)
    : TQuarvoValueDlgForm(AOwner, 233, 104), EDString(new TQuarvoButtonEdit(PanelBack)) {
    setObjectName(QStringLiteral("FRM_Dlg_StringDict"));
    EDString->setObjectName(QStringLiteral("EDString"));
    EDString->setGeometry(8, InputTop, width() - 16, InputHeight);
    PlaceBevel(InputTop + InputHeight);
    connect(EDString, &TQuarvoButtonEdit::ButtonClick, this, [this] { GuardedCall([this] { EDStringButtonClick(); }); });
}

void TFRM_Dlg_StringDict::EDStringButtonClick() {
    IQuarvoDictionaryRegistration* registration = GetQuarvoDictionaryRegistration();
    auto* dictionary =
        registration ? dynamic_cast<TQClass_Dictionary*>(registration->GetDictionaryByDescriptor(DictionaryDesc)) : nullptr;
    if (!dictionary) return;
    TDictionaryQueryHelper helper;
    helper.EditText = EDString->text();
    helper.EditSelStart = EDString->hasSelectedText() ? EDString->selectionStart() : EDString->cursorPosition();
    helper.EditSelLength = EDString->selectedText().length();
    helper.InpFldType = TVAL_InpFldType::TVQC_Multi;
    if (!ExecuteSearchDicCode(dictionary, helper)) return;
    EDString->setText(helper.EditText);
    EDString->setSelection(helper.EditSelStart, helper.EditSelLength);
}

bool ExecuteStringDictDialog(const QString& ADictionaryDesc, QString& AText, const QString& ACaption,
                             const QPoint& APoint) {
    TFRM_Dlg_StringDict form;
    form.LB1->SetCaption(ACaption);
    form.DictionaryDesc = ADictionaryDesc;
    form.EDString->setText(AText);
    form.EDString->selectAll();
    if (RunAt(form, APoint) != mrOk) return false;
    return TakeChangedText(form.EDString->text(), AText);
}

// ---- multilingual text

TDlgEditLocalizeStrings::TDlgEditLocalizeStrings(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), pan_Localize(new TQuarvoPanel(this)), BtOK(new TQuarvoButton(this)),
      BtCancel(new TQuarvoButton(this)) {
    resize(420, 360);
    auto* buttons = new TQuarvoPanel(this);
    buttons->setObjectName(QStringLiteral("pan_Buttons"));
    buttons->AlignMarginsHeight(TAlign::alBottom, 0, 0, 0, 0, 38);
    BtOK->setParent(buttons);
    BtOK->setObjectName(QStringLiteral("BtOK"));
    BtOK->setText(GetText(1651));
    BtOK->setGeometry(420 - 2 * 85 - 8, 6, 80, 25);
    BtOK->setDefault(true);
    BtCancel->setParent(buttons);
    BtCancel->setObjectName(QStringLiteral("BtCancel"));
    BtCancel->setText(GetText(1652));
    BtCancel->setGeometry(420 - 85 - 4, 6, 80, 25);
    // The buttons 6 pixels from the top, Cancel 9 from the right edge, OK 9 left of it.
    QHBoxLayout* ButtonRow = NewRowLayout(buttons, QMargins(0, 6, 9, 0), 9);
    ButtonRow->addStretch(1);
    for (TQuarvoButton* Button : {BtOK, BtCancel}) {
        Button->setFixedSize(80, 25);
        ButtonRow->addWidget(Button, 0, Qt::AlignTop);
    }
    pan_Localize->setObjectName(QStringLiteral("pan_Localize"));
    DockControl(pan_Localize, TAlign::alClient);
    SubFrameLoc = static_cast<TQFRM_LocalizeStrings*>(CreateSubFrame(
        TQFRM_LocalizeStrings::Class(), pan_Localize, QStringLiteral("SubFrameLoc"), 0, 0));
    FillParent(pan_Localize, SubFrameLoc);
    connect(BtOK, &QPushButton::clicked, this, [this] { GuardedCall([this] { BtOKClick(); }); });
    connect(BtCancel, &QPushButton::clicked, this, [this] { GuardedCall([this] { done(mrCancel); }); });
}

void TDlgEditLocalizeStrings::showEvent(QShowEvent* Event) {
    TQuarvoDlgForm::showEvent(Event);
    // Left alone, the default button OK takes the keyboard: what is typed at once is lost and Enter confirms the
    // unchanged text.
    GuardedCall([this] { SubFrameLoc->FocusText(CurrentUILanguage); });
}

void TDlgEditLocalizeStrings::BtOKClick() {
    if (SubFrameLoc->PostText()) done(mrOk);
}

bool TDlgEditLocalizeStrings::FormKeyDown(QKeyEvent* Event) {
    if (TQuarvoDlgForm::FormKeyDown(Event)) return true;
    // The grid keeps Enter and Esc for its cells. On the buttons, and in a message or drop-down over the dialog
    // (another window), the keys stay theirs.
    const QWidget* focused = QApplication::focusWidget();
    if (!focused || !SubFrameLoc->isAncestorOf(focused)) return false;
    return DlgOkCancelKeyDown(Event, [this] { BtOKClick(); }, [this] { done(mrCancel); });
}

bool ExecuteLocalizeStringsDialog(const QString& ACaption, TQClass_LocalizeStrings* AObject, const QPoint& APoint) {
    if (!AObject) return false;
    const std::unique_ptr<TQ_Quarvo> copy = AObject->CreateCopy();
    int result = mrCancel;
    try {
        TDlgEditLocalizeStrings form;
        form.setWindowTitle(ACaption);
        form.SubFrameLoc->SetPropertyClassObject(AObject, nullptr);
        form.SubFrameLoc->SetupEdits();
        if (APoint.x() == -1)
            form.MoveToParentCenter();
        else
            form.MoveToPosition(APoint, TEW_PosType::ewpt_TopLeft);
        result = ExecModal(form);
    } catch (...) {
        AObject->AssignClass(copy.get());
        throw;
    }
    if (result != mrOk) AObject->AssignClass(copy.get());
    return result == mrOk;
}

} // namespace quarvo
