/*
 * Builds three property frames as label-and-edit grids and ties each edit to the object held in
 * FPropQuarvo. SetupEdits copies the object into the edits; from then on a text change runs
 * through GuardedCall into a handler that writes the new text back at once. FInSetup links the two
 * directions: while it is set the handlers return early, so filling the edits does not count as
 * user input. Laboratory and matrix share one base working on numbered properties, whereas the
 * method frame casts to its own class and also tracks whether the number text can be read.
 */
#include "editors/measurement/TQFRM_MesvalLists.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_MesValueExtensions.h"
#include "platform/Format.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QRegularExpression>

namespace quarvo {

// The shared base is made only through its two descendants.
TQ3PropertyFrameClass TQFRM_MesvalNameComment::Class() {
    // The address of this static identifies the frame class, so it has to be the same on each
    // call.
    static const TQ3PropertyFrameClassInfo Info{QStringLiteral("TQFRM_MesvalNameComment"), TQ3PropertyFrame::Class(),
                                                nullptr};
    return &Info;
}
QUARVO_FRAME_CLASS_IMPL(TQFRM_MesvalLabor)
QUARVO_FRAME_CLASS_IMPL(TQFRM_MesvalMatrix)
QUARVO_FRAME_CLASS_IMPL(TQFRM_MesvalMethod)

namespace {

// The frame's panel of label and edit rows.
QGridLayout* NewRows(QWidget* AFrame) {
    auto* Rows = new QGridLayout(AFrame);
    Rows->setContentsMargins(8, 8, 8, 8);
    Rows->setHorizontalSpacing(10);
    Rows->setColumnStretch(1, 1);
    return Rows;
}

// Opens a new row. rowCount() of an empty QGridLayout is already 1, so the first label lands in
// row 1, the second in row 2, and row 0 stays empty.
TQuarvoLabel* AddLabel(QGridLayout* ARows, QWidget* AFrame, const char* AName, quint16 AText) {
    auto* Label = new TQuarvoLabel(AFrame);
    Label->setObjectName(QLatin1String(AName));
    Label->SetCaption(GetTextColon(AText));
    ARows->addWidget(Label, ARows->rowCount(), 0, Qt::AlignLeft | Qt::AlignTop);
    return Label;
}

// Goes into the row opened by the last AddLabel, hence rowCount() - 1; call it directly after its
// label. A maximum length of 0 keeps Qt's own limit.
TQuarvoEdit* AddEdit(QGridLayout* ARows, QWidget* AFrame, const char* AName, int AMaxLength) {
    auto* Edit = new TQuarvoEdit(AFrame);
    Edit->setObjectName(QLatin1String(AName));
    if (AMaxLength > 0) Edit->setMaxLength(AMaxLength);
    ARows->addWidget(Edit, ARows->rowCount() - 1, 1);
    return Edit;
}

TQuarvoMemo* AddMemo(QGridLayout* ARows, QWidget* AFrame) {
    auto* Memo = new TQuarvoMemo(AFrame);
    Memo->setObjectName(QStringLiteral("Mem_Comment"));
    Memo->setFixedHeight(90);
    ARows->addWidget(Memo, ARows->rowCount() - 1, 1);
    // The stretch goes to the row after the memo and takes the spare height, so the rows above
    // stay together. It also raises rowCount(), which is why the memo has to be the last edit
    // added.
    ARows->setRowStretch(ARows->rowCount(), 1);
    return Memo;
}

// The two overloads exist because QLineEdit and QPlainTextEdit declare separate textChanged
// signals. The handler is copied into the connection, which ends when AContext is destroyed.
template <class F> void OnText(QLineEdit* AEdit, QObject* AContext, F AHandler) {
    QObject::connect(AEdit, &QLineEdit::textChanged, AContext, [AHandler] { GuardedCall(AHandler); });
}
template <class F> void OnText(QPlainTextEdit* AEdit, QObject* AContext, F AHandler) {
    QObject::connect(AEdit, &QPlainTextEdit::textChanged, AContext, [AHandler] { GuardedCall(AHandler); });
}

} // namespace

// The pattern is tested first because toInt alone would also accept surrounding blanks. "+12"
// gives 12 and "12a" fails the pattern; "3000000000" passes the pattern but overflows 32 bits, so
// toInt refuses it. On failure ANumber keeps the caller's value.
bool ReadMethodNumber(const QString& AText, qint32& ANumber) {
    static const QRegularExpression Decimal(QStringLiteral("^[+-]?[0-9]+$"));
    if (!Decimal.match(AText).hasMatch()) return false;
    bool Ok = false;
    const qint32 Value = AText.toInt(&Ok, 10);
    if (Ok) ANumber = Value;
    return Ok;
}

// ---- laboratory and matrix

TQFRM_MesvalNameComment::TQFRM_MesvalNameComment(QWidget* AOwner, const char* AFrameName, const char* ANameEdit,
                                                 quint16 AHelpName)
    : TQ3PropertyFrame(AOwner), FHelpName(AHelpName) {
    setObjectName(QLatin1String(AFrameName));
    setMinimumSize(420, 150);
    QGridLayout* Rows = NewRows(this);
    LB1 = AddLabel(Rows, this, "LB1", 2051);
    FNameEdit = AddEdit(Rows, this, ANameEdit, 100);
    LB2 = AddLabel(Rows, this, "LB2", 1825);
    Mem_Comment = AddMemo(Rows, this);
    OnText(FNameEdit, this, [this] { NameChange(); });
    OnText(Mem_Comment, this, [this] { Mem_CommentChange(); });
}

// setText and setPlainText emit textChanged before they return, so the flag must enclose both
// calls. Without an object the edits keep their text.
void TQFRM_MesvalNameComment::SetupEdits() {
    FInSetup = true;
    if (FPropQuarvo) {
        FNameEdit->setText(FPropQuarvo->GetPVString(1));
        Mem_Comment->setPlainText(FPropQuarvo->GetPVString(2));
    }
    FInSetup = false;
}

void TQFRM_MesvalNameComment::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample texts must not reach an object that is already bound, so the handlers are held
    // off here as well.
    FInSetup = true;
    FNameEdit->setText(GetText(FHelpName) + QStringLiteral(" 01"));
    Mem_Comment->setPlainText(GetText(2778));
    FInSetup = false;
}

// The name is stored before RefreshClassName, so that the caption is refreshed with the new name
// already in the object.
void TQFRM_MesvalNameComment::NameChange() {
    if (FInSetup || !FPropQuarvo) return;
    FPropQuarvo->SetPVString(1, FNameEdit->text());
    RefreshClassName();
    PropertyChange(202);
}

void TQFRM_MesvalNameComment::Mem_CommentChange() {
    if (FInSetup || !FPropQuarvo) return;
    FPropQuarvo->SetPVString(2, Mem_Comment->toPlainText());
    PropertyChange(202);
}

// The base constructor has created FNameEdit by the time Edt_Name is initialised; both point to
// the same widget.
TQFRM_MesvalLabor::TQFRM_MesvalLabor(QWidget* AOwner)
    : TQFRM_MesvalNameComment(AOwner, "TQFRM_MesvalLabor", "Edt_Name", 7889), Edt_Name(FNameEdit) {}

TQFRM_MesvalMatrix::TQFRM_MesvalMatrix(QWidget* AOwner)
    : TQFRM_MesvalNameComment(AOwner, "TQFRM_MesvalMatrix", "Edit_FieldNameInput", 7888),
      Edit_FieldNameInput(FNameEdit) {}

// ---- method

TQFRM_MesvalMethod::TQFRM_MesvalMethod(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    setObjectName(QStringLiteral("TQFRM_MesvalMethod"));
    setMinimumSize(420, 280);
    SetAutoClassValid(true);
    QGridLayout* Rows = NewRows(this);
    LB1 = AddLabel(Rows, this, "LB1", 7457);
    Edt_MethodName = AddEdit(Rows, this, "Edt_MethodName", 0);
    LB2 = AddLabel(Rows, this, "LB2", 7829);
    Edt_MethodNumber = AddEdit(Rows, this, "Edt_MethodNumber", 0);
    LB3 = AddLabel(Rows, this, "LB3", 7452);
    Edt_MethodDIN = AddEdit(Rows, this, "Edt_MethodDIN", 0);
    LB4 = AddLabel(Rows, this, "LB4", 7454);
    Edt_MethodEU = AddEdit(Rows, this, "Edt_MethodEU", 0);
    LB5 = AddLabel(Rows, this, "LB5", 7455);
    Edt_MethodISO = AddEdit(Rows, this, "Edt_MethodISO", 0);
    LB6 = AddLabel(Rows, this, "LB6", 6802);
    Mem_Comment = AddMemo(Rows, this);
    OnText(Edt_MethodName, this, [this] { Edt_MethodNameChange(); });
    OnText(Edt_MethodNumber, this, [this] { Edt_MethodNumberChange(); });
    OnText(Edt_MethodDIN, this, [this] { Edt_MethodDINChange(); });
    OnText(Edt_MethodEU, this, [this] { Edt_MethodEUChange(); });
    OnText(Edt_MethodISO, this, [this] { Edt_MethodISOChange(); });
    OnText(Mem_Comment, this, [this] { Mem_CommentChange(); });
}

// Null both when nothing is bound and when the bound object is of another class; the handlers test
// for it before they write.
TQClass_MesValueMethod* TQFRM_MesvalMethod::Method() const {
    return dynamic_cast<TQClass_MesValueMethod*>(FPropQuarvo);
}

void TQFRM_MesvalMethod::SetupEdits() {
    FInSetup = true;
    if (const TQClass_MesValueMethod* Object = Method()) {
        Edt_MethodName->setText(Object->Name());
        Edt_MethodNumber->setText(QString::number(Object->Ident()));
        Edt_MethodDIN->setText(Object->DIN());
        Edt_MethodEU->setText(Object->EU());
        Edt_MethodISO->setText(Object->ISO());
        Mem_Comment->setPlainText(Object->Comment());
    }
    // The text now comes from an integer, so it is valid. The change handler was held off during
    // loading and could not reset this itself; an invalid text typed for the previous method would
    // otherwise keep blocking the frame.
    FNumberValid = true;
    FInSetup = false;
}

void TQFRM_MesvalMethod::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    FInSetup = true;
    Edt_MethodName->setText(GetText(6575) + QStringLiteral(" 01"));
    Edt_MethodNumber->setText(QStringLiteral("12"));
    Edt_MethodDIN->setText(QStringLiteral("DIN 4711-1"));
    Edt_MethodEU->setText(QStringLiteral("EN 1348"));
    Edt_MethodISO->setText(QStringLiteral("ISO 19123"));
    Mem_Comment->setPlainText(GetText(2778));
    FInSetup = false;
}

// The unreadable number is tested before the inherited check, and the message quotes the text as
// typed. With ShowErrorMessage false only the result tells the caller.
bool TQFRM_MesvalMethod::FrameIsValid(bool ShowErrorMessage) {
    if (!FNumberValid) {
        if (ShowErrorMessage)
            MsgDlg(GetTextColon(7829) + QLatin1Char(' ') +
                       Format(QStringLiteral("'%s' is not a valid integer value"), {Edt_MethodNumber->text()}),
                   GetText(2787), TMsgDlgType::mtError);
        return false;
    }
    return inherited::FrameIsValid(ShowErrorMessage);
}

void TQFRM_MesvalMethod::Edt_MethodNameChange() {
    TQClass_MesValueMethod* Object = Method();
    if (FInSetup || !Object) return;
    Object->SetName(Edt_MethodName->text());
    RefreshClassName();
    PropertyChange(202);
}

void TQFRM_MesvalMethod::Edt_MethodNumberChange() {
    TQClass_MesValueMethod* Object = Method();
    if (FInSetup || !Object) return;
    // Starts from the stored number, which survives unreadable text. Emptying an edit that showed
    // 12 leaves the object at 12 and makes the frame invalid; typing 7 then stores 7 and makes it
    // valid again.
    qint32 Number = Object->Ident();
    FNumberValid = ReadMethodNumber(Edt_MethodNumber->text(), Number);
    if (FNumberValid) Object->SetIdent(Number);
}

void TQFRM_MesvalMethod::Edt_MethodDINChange() {
    // The object is fetched in the condition itself, so a missing one and a running setup are both
    // ruled out before the text is stored.
    if (TQClass_MesValueMethod* Object = Method(); !FInSetup && Object) Object->SetDIN(Edt_MethodDIN->text());
}

void TQFRM_MesvalMethod::Edt_MethodEUChange() {
    if (TQClass_MesValueMethod* Object = Method(); !FInSetup && Object) Object->SetEU(Edt_MethodEU->text());
}

void TQFRM_MesvalMethod::Edt_MethodISOChange() {
    if (TQClass_MesValueMethod* Object = Method(); !FInSetup && Object) Object->SetISO(Edt_MethodISO->text());
}

void TQFRM_MesvalMethod::Mem_CommentChange() {
    TQClass_MesValueMethod* Object = Method();
    if (FInSetup || !Object) return;
    Object->SetComment(Mem_Comment->toPlainText());
    PropertyChange(202);
}

} // namespace quarvo
