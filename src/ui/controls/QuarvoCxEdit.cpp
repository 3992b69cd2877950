// The editors of grid columns, input masks and frames of QuarvoCxEdit.h.
#include "ui/controls/QuarvoCxEdit.h"

#include "base/NumericHelpers.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "platform/Format.h"
#include "platform/FormatSettings.h"
#include "platform/SysUtils.h"
#include "runtime/text/QuarvoEditMask.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/QuarvoKitTexts.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace quarvo {

// ---- properties ----

std::unique_ptr<TQuarvoCxEditProperties> TQuarvoCxEditProperties::Clone() const {
    // NewInstance makes an object of the same dynamic class and the virtual Assign fills it.
    // Assign copies no listener, so the clone does not report to the editor of its source.
    std::unique_ptr<TQuarvoCxEditProperties> copy = NewInstance();
    copy->Assign(*this);
    return copy;
}

void TQuarvoCxEditProperties::Assign(const TQuarvoCxEditProperties& Source) {
    BeginUpdate();
    FReadOnly = Source.FReadOnly;
    FAlignment = Source.FAlignment;
    // Called without comparing the values, so an Assign notifies even when nothing differs. The
    // Assign methods of the derived classes rely on this for the fields they copy directly.
    Changed();
    EndUpdate();
}

void TQuarvoCxEditProperties::SetReadOnly(bool Value) {
    if (Value == FReadOnly) return;
    FReadOnly = Value;
    Changed();
}

void TQuarvoCxEditProperties::SetAlignment(Qt::Alignment Value) {
    if (Value == FAlignment) return;
    FAlignment = Value;
    Changed();
}

void TQuarvoCxEditProperties::Changed() {
    // Inside a bracket the change is only remembered; the EndUpdate that closes the outermost
    // bracket reports it.
    if (FUpdateCount > 0) {
        FChangedInUpdate = true;
        return;
    }
    if (OnPropertiesChanged) OnPropertiesChanged();
}

void TQuarvoCxEditProperties::EndUpdate() {
    // A surplus EndUpdate is ignored and cannot push the counter below zero. With a count of 2 and
    // several changes, the first call lowers it to 1 and returns, and the second reaches 0 and
    // notifies once.
    if (FUpdateCount == 0 || --FUpdateCount > 0 || !FChangedInUpdate) return;
    // Cleared before the call, so that a listener which opens a bracket of its own starts without
    // an old change.
    FChangedInUpdate = false;
    if (OnPropertiesChanged) OnPropertiesChanged();
}

// Assign of each class: the added fields only from the same class, inside one bracket around the common part.
template <class TProps>
static const TProps* SameClass(const TQuarvoCxEditProperties& Source) {
    // The typeid must match exactly: a class derived from TProps gives nullptr too, and the caller
    // then copies just the common part.
    return typeid(Source) == typeid(TProps) ? static_cast<const TProps*>(&Source) : nullptr;
}

// An editor of class TEditor for properties of class TProps.
template <class TEditor, class TProps>
static QWidget* NewEditor(const TProps& AProperties, QWidget* Parent) {
    // Parent owns the new editor by Qt's rules; with a null Parent the caller does. The properties
    // are handed over by reference, after the editor has set up its own.
    auto* editor = new TEditor(Parent);
    editor->SetProperties(AProperties);
    return editor;
}

QWidget* TQuarvoCxTextEditProperties::CreateEditor(QWidget* Parent) const {
    return NewEditor<TQuarvoCxTextEdit>(*this, Parent);
}

std::unique_ptr<TQuarvoCxEditProperties> TQuarvoCxTextEditProperties::NewInstance() const {
    return std::make_unique<TQuarvoCxTextEditProperties>();
}

void TQuarvoCxTextEditProperties::Assign(const TQuarvoCxEditProperties& Source) {
    // This bracket encloses the one of the inherited Assign, so the listener runs once, after both
    // the added and the common fields are in place.
    BeginUpdate();
    if (const auto* source = SameClass<TQuarvoCxTextEditProperties>(Source)) {
        // Set without a Changed of its own; the inherited Assign below reports it.
        FEditOnce = source->FEditOnce;
        SetCharCase(source->FCharCase);
    }
    TQuarvoCxEditProperties::Assign(Source);
    EndUpdate();
}

void TQuarvoCxTextEditProperties::SetCharCase(TMaskItem_Edit_CharCase Value) {
    if (Value == FCharCase) return;
    FCharCase = Value;
    Changed();
}

// Changes nothing but the letters' case, and returns the text as it is for other settings. The key
// handler compares the result with the typed text to see whether a replacement is needed.
QString TQuarvoCxTextEditProperties::ApplyCharCase(const QString& AText) const {
    switch (FCharCase) {
    case TMaskItem_Edit_CharCase::miechc_Uppercase: return AnsiUpperCase(AText);
    case TMaskItem_Edit_CharCase::miechc_Lowercase: return AnsiLowerCase(AText);
    default: return AText;
    }
}

QWidget* TQuarvoCxNumericEditProperties::CreateEditor(QWidget* Parent) const {
    return NewEditor<TQuarvoCxNumericEdit>(*this, Parent);
}

std::unique_ptr<TQuarvoCxEditProperties> TQuarvoCxNumericEditProperties::NewInstance() const {
    return std::make_unique<TQuarvoCxNumericEditProperties>();
}

void TQuarvoCxNumericEditProperties::Assign(const TQuarvoCxEditProperties& Source) {
    BeginUpdate();
    // With a source of another class the number settings stay as they are, and read-only state and
    // alignment are still taken over.
    if (const auto* source = SameClass<TQuarvoCxNumericEditProperties>(Source)) {
        FDecimals = source->FDecimals;
        FSigned = source->FSigned;
        FExponent = source->FExponent;
        FGeneral = source->FGeneral;
        FEmptyZero = source->FEmptyZero;
        FMinValue = source->FMinValue;
        FMaxValue = source->FMaxValue;
        FOnEditSpellCheck = source->FOnEditSpellCheck;
    }
    TQuarvoCxEditProperties::Assign(Source);
    EndUpdate();
}

bool TQuarvoCxNumericEditProperties::IsDisplayValueValid(const QString& ADisplayValue) const {
    // An empty text is valid, but one of blanks alone is not: it is trimmed to nothing and then
    // fails to parse.
    if (ADisplayValue.isEmpty()) return true;
    const QString text = ADisplayValue.trimmed();
    // The number settings choose the parser. With 0 decimals and neither exponent nor general
    // format, "1.5" fails and the number must fit an int; with 1 decimal the same text is read as
    // a float by the current separators.
    if (FExponent || FGeneral || FDecimals > 0) {
        double value = 0;
        return TryStrToFloat(text, value, FormatSettings);
    }
    int value = 0;
    return TryStrToInt(text, value);
}

double TQuarvoCxNumericEditProperties::LimitValue(double AValue) const {
    // Equal limits mean no limits, so 0 and 0 let every value through. With 1 and 10, a value of
    // 12 becomes 10 and -3 becomes 1. A range of one single value cannot be expressed.
    if (FMaxValue == FMinValue) return AValue;
    if (AValue < FMinValue) return FMinValue;
    if (AValue > FMaxValue) return FMaxValue;
    return AValue;
}

QString TQuarvoCxNumericEditProperties::FormatValue(double AValue) const {
    try {
        // The order decides between settings that are on together: an empty zero comes before
        // every format, general before exponent, and exponent before the decimals.
        if (FEmptyZero && CompareFloatNaN(AValue, 0, 0) == 0) return QString();
        if (FGeneral) return FloatToStrF(AValue, TFloatFormat::ffGeneral, 16, 0, FormatSettings);
        if (FExponent) return FloatToStrExponentLocal(AValue);
        // Without decimals the value is rounded to a whole number, not cut.
        if (FDecimals < 1) return QString::number(DelphiRound(AValue));
        return FloatToStrFixedLocal(AValue, FDecimals);
    } catch (const std::exception&) {
        // A value that cannot be converted shows as an empty text; the exception does not reach
        // the caller, which may be in the middle of filling an editor.
        return QString();
    }
}

QWidget* TQuarvoCxButtonEditProperties::CreateEditor(QWidget* Parent) const {
    return NewEditor<TQuarvoPxButtonEdit>(*this, Parent);
}

std::unique_ptr<TQuarvoCxEditProperties> TQuarvoCxButtonEditProperties::NewInstance() const {
    return std::make_unique<TQuarvoCxButtonEditProperties>();
}

void TQuarvoCxButtonEditProperties::Assign(const TQuarvoCxEditProperties& Source) {
    BeginUpdate();
    if (const auto* source = SameClass<TQuarvoCxButtonEditProperties>(Source))
        FOnEditSpellCheck = source->FOnEditSpellCheck;
    TQuarvoCxEditProperties::Assign(Source);
    EndUpdate();
}

QWidget* TQuarvoCxComboBoxProperties::CreateEditor(QWidget* Parent) const {
    return NewEditor<TQuarvoPxComboBox>(*this, Parent);
}

std::unique_ptr<TQuarvoCxEditProperties> TQuarvoCxComboBoxProperties::NewInstance() const {
    return std::make_unique<TQuarvoCxComboBoxProperties>();
}

void TQuarvoCxComboBoxProperties::Assign(const TQuarvoCxEditProperties& Source) {
    BeginUpdate();
    // The items are copied only between two combo box properties. A source of another class leaves
    // the present list alone, so it can be used to take over just the common settings.
    if (const auto* source = SameClass<TQuarvoCxComboBoxProperties>(Source)) {
        FOnEditSpellCheck = source->FOnEditSpellCheck;
        FDropDownListStyle = source->FDropDownListStyle;
        FItems.Assign(source->FItems);
    }
    TQuarvoCxEditProperties::Assign(Source);
    EndUpdate();
}

QWidget* TQuarvoCxBlobEditProperties::CreateEditor(QWidget* Parent) const {
    return NewEditor<TQuarvoCxBlobEdit>(*this, Parent);
}

std::unique_ptr<TQuarvoCxEditProperties> TQuarvoCxBlobEditProperties::NewInstance() const {
    return std::make_unique<TQuarvoCxBlobEditProperties>();
}

// The names are given without the leading T and compared without regard to case. An unknown name
// yields an empty factory, which the caller has to test before calling it. The text and blob
// properties are not found by name.
TCxEditPropertiesFactory FindCxEditPropertiesClass(const QString& AName) {
    if (AName.compare(QLatin1String("QuarvoCxNumericEditProperties"), Qt::CaseInsensitive) == 0)
        return [] { return std::make_unique<TQuarvoCxNumericEditProperties>(); };
    if (AName.compare(QLatin1String("QuarvoCxButtonEditProperties"), Qt::CaseInsensitive) == 0)
        return [] { return std::make_unique<TQuarvoCxButtonEditProperties>(); };
    if (AName.compare(QLatin1String("QuarvoCxComboBoxProperties"), Qt::CaseInsensitive) == 0)
        return [] { return std::make_unique<TQuarvoCxComboBoxProperties>(); };
    return {};
}

// ---- the spell-check hook ----

void TQuarvoCxSpellHook::Run(const QString& AText, int ACursorPos, TObject* ASender,
                             const TQ_EditSpellCheck& AHandler) {
    // Without a handler nothing is touched, so marks from an earlier run stay until HandlerChanged
    // frees the checker.
    if (!AHandler) return;
    // The checker is kept from run to run; its old elements are dropped first, or the marks of the
    // former text would be drawn along with the new ones.
    if (FChecker)
        FChecker->SpellElements().clear();
    else
        FChecker = std::make_unique<TQuarvoEditSpellChecker>();
    // Text and cursor must be in place before the handler runs, because the checker is all it gets
    // besides the sender.
    FChecker->SetContent(AText);
    FChecker->SetCursorPos(ACursorPos);
    AHandler(ASender, *FChecker);
}

// A new handler checks the present text at once, with the cursor taken as 0. An empty handler
// frees the checker, after which Paint finds nothing to draw, and the update wipes the old marks.
void TQuarvoCxSpellHook::HandlerChanged(const QString& AText, TObject* ASender, const TQ_EditSpellCheck& AHandler) {
    if (AHandler)
        Run(AText, 0, ASender, AHandler);
    else
        FreeChecker();
    FEditor->update();
}

void TQuarvoCxSpellHook::Paint(QPainter& APainter, const QRect& ABand) const {
    if (!FChecker || FChecker->SpellElements().empty() || ABand.isEmpty()) return;
    APainter.setFont(FEditor->font());
    // QRect's right() and bottom() name the last pixel inside. A band with left 3 and width 10 has
    // right() 12, so 13 is passed, the edge just past it.
    FChecker->DrawSpellElements(APainter, Rect(ABand.left(), ABand.top(), ABand.right() + 1, ABand.bottom() + 1));
}

// The text rectangle of a line edit as its style lays it out, less the text margins.
static QRect LineEditTextRect(const QLineEdit& AEdit) {
    QStyleOptionFrame option;
    option.initFrom(&AEdit);
    option.rect = AEdit.contentsRect();
    option.lineWidth = AEdit.hasFrame() ? AEdit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &AEdit) : 0;
    QRect r = AEdit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &AEdit);
    r = r.marginsRemoved(AEdit.textMargins());
    // The text itself is centred vertically in that rectangle: its bottom is the font's line under the middle.
    const int textHeight = AEdit.fontMetrics().height();
    // With a rectangle 20 pixels high and a font height of 14, the text starts 3 pixels below the
    // top. The underline band is measured from the bottom of this line, so a wrong height would
    // move the marks into the letters.
    const int top = r.top() + (r.height() - textHeight) / 2;
    return QRect(r.left(), top, r.width(), textHeight);
}

// The strip from the pixel under the text down to the widget's last row. If the text ends at 17
// and the widget at 23, the band covers 18 to 23. When no row is left below the text the rectangle
// is empty and Paint returns without drawing.
QRect LineEditUnderlineBand(const QLineEdit& AEdit) {
    const QRect text = LineEditTextRect(AEdit);
    const QRect client = AEdit.rect();
    return QRect(QPoint(text.left(), text.bottom() + 1), QPoint(text.right(), client.bottom()));
}

// ---- TQuarvoCxTextEdit ----

TQuarvoCxTextEdit::TQuarvoCxTextEdit(QWidget* Parent)
    : QLineEdit(Parent), FProperties(std::make_unique<TQuarvoCxTextEditProperties>()) {
    // The listener carries the properties over to the widget, so later changes to them take effect
    // without a new SetProperties. The vertical flag is added because the properties may hold a
    // horizontal alignment alone.
    FProperties->OnPropertiesChanged = [this] {
        setReadOnly(FProperties->ReadOnly());
        setAlignment(FProperties->Alignment() | Qt::AlignVCenter);
    };
}

TQuarvoCxTextEdit::~TQuarvoCxTextEdit() {
    // The listener captures this, so it is taken away before the parts of the widget are
    // destroyed.
    FProperties->OnPropertiesChanged = nullptr;
}

// Turns the lock of the edit-once mode on and does not turn it off: an empty field keeps its
// present state. A field that is empty on entry therefore stays open until Enter, Tab or the loss
// of focus finds a text in it.
void TQuarvoCxTextEdit::DetectContent() {
    if (EditOnce() && !text().isEmpty()) FContentDetected = true;
}

void TQuarvoCxTextEdit::keyPressEvent(QKeyEvent* Event) {
    GuardedCall([&] {
        if (EditOnce()) {
            const int key = Event->key();
            const bool noModifiers = (Event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
            if (key == Qt::Key_Delete && noModifiers && FContentDetected) {
                // A plain Delete opens the locked field. It selects everything, drops the lock and
                // goes on to the base class below, which deletes the selection, so one key press
                // leaves an empty field ready for typing.
                selectAll();
                FContentDetected = false;
            } else if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) {
                // The lock is set before the key is passed on, so a field confirmed with Enter is
                // closed even though it keeps the focus.
                DetectContent();
            } else if (FContentDetected) {
                // Typed characters (Backspace among them) are refused; keys that type nothing pass.
                const bool typed = key == Qt::Key_Backspace ||
                                   (!Event->text().isEmpty() && Event->text().at(0).unicode() >= 32 &&
                                    !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)));
                if (typed) {
                    // Accepting the refused key keeps it from travelling on to the parent widget.
                    Event->accept();
                    return;
                }
            }
        }
        // A typed character goes in in the character case; the key itself (and so every shortcut) stays as pressed.
        const QString cased = FProperties->ApplyCharCase(Event->text());
        // When the case changes nothing the original event goes through untouched, which covers
        // keys without text as well.
        if (cased == Event->text()) {
            QLineEdit::keyPressEvent(Event);
            return;
        }
        QKeyEvent casedEvent(Event->type(), Event->key(), Event->modifiers(), Event->nativeScanCode(),
                             Event->nativeVirtualKey(), Event->nativeModifiers(), cased, Event->isAutoRepeat(),
                             quint16(Event->count()));
        QLineEdit::keyPressEvent(&casedEvent);
        // The base class has judged the copy, not the original. Without this line a key it ignored
        // would count as handled, and the parent would not get to see it.
        Event->setAccepted(casedEvent.isAccepted());
    });
}

void TQuarvoCxTextEdit::focusInEvent(QFocusEvent* Event) {
    GuardedCall([&] {
        QLineEdit::focusInEvent(Event);
        // A text that stands in the field on entry counts as finished content and is locked before
        // the first key.
        DetectContent();
    });
}

void TQuarvoCxTextEdit::focusOutEvent(QFocusEvent* Event) {
    GuardedCall([&] {
        QLineEdit::focusOutEvent(Event);
        DetectContent();
    });
}

// ---- TQuarvoCxNumericEdit ----

TQuarvoCxNumericEdit::TQuarvoCxNumericEdit(QWidget* Parent)
    : QLineEdit(Parent), FProperties(std::make_unique<TQuarvoCxNumericEditProperties>()) {
    FProperties->OnPropertiesChanged = [this] {
        setReadOnly(FProperties->ReadOnly());
        setAlignment(FProperties->Alignment() | Qt::AlignVCenter);
        // A change of the properties may bring another handler, so the check is renewed for the
        // present text or the checker is freed.
        FSpellHook.HandlerChanged(text(), &FSender, FProperties->OnEditSpellCheck());
    };
    // textChanged also fires for texts set by the program, so SetValue runs the check just as
    // typing does.
    connect(this, &QLineEdit::textChanged, this, [this] {
        GuardedCall([&] {
            RunSpellCheck(cursorPosition());
            update();
        });
    });
}

TQuarvoCxNumericEdit::~TQuarvoCxNumericEdit() {
    FProperties->OnPropertiesChanged = nullptr;
}

TQuarvoNumericEdit::TQuarvoNumericEdit(QWidget* Parent) : TQuarvoCxNumericEdit(Parent) {
    // A zero is written out as a number here and does not leave the field empty.
    SetEmptyZero(false);
}

double TQuarvoCxNumericEdit::Value() const {
    double value = 0;
    // A text that is no number, an empty one included, counts as the lower limit and not as 0.
    // With the limits 5 and 10, an empty field gives 5.
    if (!TryStrToFloat(text().trimmed(), value, FormatSettings)) return MinValue();
    return FProperties->LimitValue(value);
}

void TQuarvoCxNumericEdit::SetValue(double AValue) {
    // Writes the value without limiting it. The limits act when Value is read and when the focus
    // leaves.
    setText(FProperties->FormatValue(AValue));
}

int TQuarvoCxNumericEdit::ValueInt() const {
    return int(DelphiRound(Value()));
}

// With decimals the text itself is returned with a point as separator, so a typed "1,50" under a
// decimal comma gives "1.50" and keeps its last zero. Without decimals the limited and rounded
// value is written anew.
QString TQuarvoCxNumericEdit::AsQuarvoNumericText() const {
    const double value = Value();
    if (EmptyZero() && CompareFloatNaN(value, 0, 0) == 0) return QString();
    if (Decimals() != 0) return DecimalSeparatorToPoint(text());
    return QString::number(ValueInt());
}

// Whole numbers without a sign; it also switches off an exponent or general format that was set
// before.
void TQuarvoCxNumericEdit::DefineIntegerInput() {
    DefineFloatInput(0, false, false, false);
}

void TQuarvoCxNumericEdit::DefineFloatInput(int ADecimals, bool ASigned, bool AExponent, bool AGeneral) {
    SetDecimals(ADecimals);
    SetSigned(ASigned);
    SetExponent(AExponent);
    SetGeneral(AGeneral);
}

void TQuarvoCxNumericEdit::SetOnEditSpellCheck(TQ_EditSpellCheck Value) {
    FProperties->SetOnEditSpellCheck(std::move(Value));
    // Called here so that the marks follow the new handler at once, without waiting for the next
    // change of the text.
    FSpellHook.HandlerChanged(text(), &FSender, FProperties->OnEditSpellCheck());
}

void TQuarvoCxNumericEdit::SpellCheckChanged(bool AValue, const TQ_EditSpellCheck& EventHandler) {
    // Switching off passes an empty handler, which ends in HandlerChanged freeing the checker.
    SetOnEditSpellCheck(AValue ? EventHandler : TQ_EditSpellCheck());
}

void TQuarvoCxNumericEdit::RunSpellCheck(int ACursorPos) {
    FSpellHook.Run(text(), ACursorPos, &FSender, FProperties->OnEditSpellCheck());
}

// Judges one character, not the number it leads to. Control characters pass. In exponent and
// general format the signs, E and the separator are let through at any place and any number of
// times, so the parser has the last word there.
bool TQuarvoCxNumericEdit::AcceptsChar(QChar Key) const {
    if (Key.unicode() < 32) return true;
    const QChar separator = FormatSettings.DecimalSeparator;
    const bool digit = Key >= QLatin1Char('0') && Key <= QLatin1Char('9');
    const bool sign = Key == QLatin1Char('+') || Key == QLatin1Char('-');
    if (Exponent() || General())
        return digit || sign || Key == QLatin1Char('E') || Key == QLatin1Char('e') || Key == separator;
    if (digit || (sign && Signed())) return true;
    // The separator needs at least one decimal and may stand in the text once: a second one typed
    // into "1,5" is refused.
    return Decimals() > 0 && Key == separator && !text().contains(separator);
}

void TQuarvoCxNumericEdit::keyPressEvent(QKeyEvent* Event) {
    GuardedCall([&] {
        const bool shortcut = Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        const QString typedText = Event->text();
        // Shortcuts, and keys that give no printable text such as the arrows and Backspace, skip
        // the filter; otherwise copying or moving the caret would be refused.
        if (shortcut || typedText.isEmpty() || typedText.at(0).unicode() < 32) {
            QLineEdit::keyPressEvent(Event);
            return;
        }
        const QChar key = typedText.at(0);
        if (!AcceptsChar(key)) {
            Event->accept();
            return;
        }
        // A digit beyond the decimals: dropped at the end of the text, else it replaces the character right of the
        // caret.
        if (!(Exponent() || General()) && Decimals() > 0 && key.isDigit()) {
            const QString current = text();
            const int caret = cursorPosition();
            const int separatorPos = int(current.indexOf(FormatSettings.DecimalSeparator));
            // With 2 decimals and "12,34" the separator is at 2 and 5 - 2 - 1 = 2 digits follow
            // it. At caret 5 the digit is dropped; at caret 4 the 4 is selected and typed over. At
            // caret 2 the digit goes in before the separator, where the count of decimals does not
            // matter.
            if (separatorPos >= 0 && separatorPos < caret && current.size() - separatorPos - 1 >= Decimals()) {
                if (caret >= current.size()) {
                    Event->accept();
                    return;
                }
                // The base class below replaces a selection with the typed character, so selecting
                // one character turns insertion into overwriting.
                setSelection(caret, 1);
            }
        }
        QLineEdit::keyPressEvent(Event);
    });
}

void TQuarvoCxNumericEdit::focusOutEvent(QFocusEvent* Event) {
    GuardedCall([&] {
        QLineEdit::focusOutEvent(Event);
        if (MaxValue() == MinValue()) return;
        double value = 0;
        // An unreadable text counts as 0 here, unlike in Value. With the limits 1 and 10, leaving
        // an empty field gives 0, which is limited to 1, so the user hears the beep and sees a 1.
        if (!TryStrToFloat(text().trimmed(), value, FormatSettings)) value = 0;
        const double limited = FProperties->LimitValue(value);
        // A value within the limits keeps its text exactly as typed; it is not formatted again on
        // leaving.
        if (limited != value) {
            MessageBeep();
            SetValue(limited);
        }
    });
}

void TQuarvoCxNumericEdit::paintEvent(QPaintEvent* Event) {
    GuardedPaintCall([&] {
        // The field paints itself first, because the marks would disappear under its background
        // otherwise.
        QLineEdit::paintEvent(Event);
        QPainter painter(this);
        FSpellHook.Paint(painter, LineEditUnderlineBand(*this));
    });
}

// ---- TQuarvoCxDateEdit ----

TQuarvoCxDateEdit::TQuarvoCxDateEdit(QWidget* Parent)
    : QLineEdit(Parent), FButtonAction(new QAction(QIcon(QPixmap(TQuarvoCxComboBoxProperties::ButtonGlyphResource())), QString(), this)),
      FErrorAction(new QAction(style()->standardIcon(QStyle::SP_MessageBoxCritical), QString(), this)),
      FPopup(new QFrame(this, Qt::Popup)), FCalendar(new QCalendarWidget(FPopup)) {
    addAction(FErrorAction, QLineEdit::TrailingPosition);
    addAction(FButtonAction, QLineEdit::TrailingPosition);
    FErrorAction->setVisible(false);
    connect(FButtonAction, &QAction::triggered, this, [this] { GuardedCall([&] { DropDown(); }); });
    // Typing can remove the error icon but not bring it up; that waits for the end of the edit, so
    // a half-typed date is not reported as wrong.
    connect(this, &QLineEdit::textChanged, this, [this] { GuardedCall([&] { CheckRemoveErrorIcon(); }); });
    connect(this, &QLineEdit::editingFinished, this, [this] {
        GuardedCall([&] { FErrorAction->setVisible(!IsValid()); });
    });

    FPopup->setFrameShape(QFrame::Box);
    auto* layout = new QVBoxLayout(FPopup);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(FCalendar);
    auto* buttons = new QHBoxLayout;
    auto* now = new QPushButton(QStringLiteral("Now"), FPopup);
    auto* today = new QPushButton(QStringLiteral("Today"), FPopup);
    auto* clear = new QPushButton(QStringLiteral("Clear"), FPopup);
    now->setObjectName(QStringLiteral("btnNow"));
    today->setObjectName(QStringLiteral("btnToday"));
    clear->setObjectName(QStringLiteral("btnClear"));
    // A plain date has no use for the present time, so this button stays hidden until AsDateTime.
    now->setVisible(false);
    FNowButton = now;
    buttons->addWidget(now);
    buttons->addWidget(today);
    buttons->addWidget(clear);
    layout->addLayout(buttons);
    connect(now, &QPushButton::clicked, this, [this] { GuardedCall([&] { ClosePopup(true, Now()); }); });
    connect(today, &QPushButton::clicked, this, [this] { GuardedCall([&] { ClosePopup(true, Date()); }); });
    // The 0 stands for no date; SetQuarvoDate turns it into an empty text.
    connect(clear, &QPushButton::clicked, this, [this] { GuardedCall([&] { ClosePopup(true, 0); }); });
    // a click takes the day as Enter and a double click do; the time of day stays
    const auto takeDay = [this](QDate ADate) {
        GuardedCall([&] {
            if (!FPopup->isVisible()) return; // the second click of a double click
            // The calendar yields a day alone, so the fraction of the present value is kept: from
            // 45000.75 the new day starts with .75 again, which is 18:00. It is read before
            // ClosePopup replaces the text.
            const TDateTime time = FKind == TcxCalendarKind::ckDateTime ? TimeOf(QuarvoDate()) : 0;
            ClosePopup(true, EncodeDate(quint16(ADate.year()), quint16(ADate.month()), quint16(ADate.day())) + time);
        });
    };
    connect(FCalendar, &QCalendarWidget::clicked, this, takeDay);
    connect(FCalendar, &QCalendarWidget::activated, this, takeDay);
}

TQuarvoCxDateEdit::~TQuarvoCxDateEdit() = default;

// Switches reading, writing and checking over to date and time together. A text already in the
// field is not rewritten, so call it before the first value is set.
void TQuarvoCxDateEdit::AsDateTime() {
    FKind = TcxCalendarKind::ckDateTime;
    FNowButton->setVisible(true);
}

QString TQuarvoCxDateEdit::DateText(TDateTime Value) const {
    return FKind == TcxCalendarKind::ckDateTime ? DateTimeToStr(Value, FormatSettings) : DateToStr(Value, FormatSettings);
}

// Empty and unreadable texts both give 0; IsValid tells them apart, as it accepts the empty one
// and refuses the other.
TDateTime TQuarvoCxDateEdit::QuarvoDate() const {
    const QString s = text().trimmed();
    if (s.isEmpty()) return 0;
    TDateTime value = 0;
    const bool ok = FKind == TcxCalendarKind::ckDateTime ? TryStrToDateTime(s, value, FormatSettings)
                                                          : TryStrToDate(s, value, FormatSettings);
    return ok ? value : 0;
}

void TQuarvoCxDateEdit::SetQuarvoDate(TDateTime Value) {
    // Written as a negation so that a NaN, which fails every comparison, also ends as an empty
    // text.
    if (!(Value > 0)) {
        setText(QString());
        return;
    }
    // A date-only field drops the time before formatting: 45000.75 becomes 45000.
    setText(DateText(FKind == TcxCalendarKind::ckDateTime ? Value : std::trunc(Value)));
}

bool TQuarvoCxDateEdit::IsValid() const {
    const QString s = text().trimmed();
    if (s.isEmpty()) return true;
    TDateTime value = 0;
    return FKind == TcxCalendarKind::ckDateTime ? TryStrToDateTime(s, value, FormatSettings)
                                                 : TryStrToDate(s, value, FormatSettings);
}

void TQuarvoCxDateEdit::CheckRemoveErrorIcon() {
    if (FErrorAction->isVisible() && IsValid()) FErrorAction->setVisible(false);
}

bool TQuarvoCxDateEdit::ErrorIconVisible() const {
    return FErrorAction->isVisible();
}

void TQuarvoCxDateEdit::DropDown() {
    if (isReadOnly()) return;
    const TDateTime value = QuarvoDate();
    QDate shown = CurrentDateTime().date();
    // Without a readable date the calendar opens on the current day; this does not write a date
    // into the field.
    if (value > 0) {
        quint16 y = 0, m = 0, d = 0;
        DecodeDate(value, y, m, d);
        shown = QDate(y, m, d);
    }
    FCalendar->setSelectedDate(shown);
    FPopup->adjustSize();
    FPopup->move(mapToGlobal(QPoint(0, height())));
    FPopup->show();
    FCalendar->setFocus();
}

void TQuarvoCxDateEdit::ClosePopup(bool ATake, TDateTime AValue) {
    // Hidden before the value is taken. The visibility test in takeDay relies on this to drop the
    // second signal of a double click.
    FPopup->hide();
    if (!ATake) return;
    SetQuarvoDate(AValue);
    // setText clears the modified flag, so it is set afterwards to mark the choice as a change
    // made by the user.
    setModified(true);
    setFocus();
    // Sent last, so a receiver reads the new date from the field and finds the focus request made.
    emit DateChosen();
}

void TQuarvoCxDateEdit::keyPressEvent(QKeyEvent* Event) {
    GuardedCall([&] {
        // The keypad flag is masked out, and F2 together with Shift, Ctrl or Alt goes to the base
        // class.
        if (Event->key() == Qt::Key_F2 && (Event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            DropDown();
            Event->accept();
            return;
        }
        QLineEdit::keyPressEvent(Event);
    });
}

// ---- TQuarvoCxBlobEdit ----

TQuarvoCxBlobEdit::TQuarvoCxBlobEdit(QWidget* Parent)
    : QLineEdit(Parent), FProperties(std::make_unique<TQuarvoCxBlobEditProperties>()),
      FButtonAction(new QAction(QIcon(QPixmap(TQuarvoCxComboBoxProperties::ButtonGlyphResource())), QString(), this)),
      FPopup(new QFrame(this, Qt::Popup)), FMemo(new QPlainTextEdit(FPopup)),
      FOKButton(new QPushButton(KitText(TKitTextArea::kta_StandardButtons, QStringLiteral("&OK")), FPopup)) {
    // A memo is not cut at the line edit's default length.
    setMaxLength(std::numeric_limits<int>::max());
    FProperties->OnPropertiesChanged = [this] {
        setReadOnly(FProperties->ReadOnly());
        setAlignment(FProperties->Alignment() | Qt::AlignVCenter);
    };
    addAction(FButtonAction, QLineEdit::TrailingPosition);
    connect(FButtonAction, &QAction::triggered, this, [this] { GuardedCall([&] { DropDown(); }); });

    FPopup->setFrameShape(QFrame::Box);
    auto* layout = new QVBoxLayout(FPopup);
    layout->setContentsMargins(2, 2, 2, 2);
    FMemo->setObjectName(QStringLiteral("BlobMemo"));
    FMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The memo has the focus while the pop-up is open, so Escape has to be caught there; the
    // edit's own key handler would not receive it.
    FMemo->installEventFilter(this);
    layout->addWidget(FMemo, 1);
    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(KitText(TKitTextArea::kta_StandardButtons, QStringLiteral("&Cancel")), FPopup);
    FOKButton->setObjectName(QStringLiteral("btnOK"));
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addStretch(1);
    buttons->addWidget(FOKButton);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(FOKButton, &QPushButton::clicked, this, [this] { GuardedCall([&] { CloseUp(true); }); });
    connect(cancel, &QPushButton::clicked, this, [this] { GuardedCall([&] { CloseUp(false); }); });
}

TQuarvoCxBlobEdit::~TQuarvoCxBlobEdit() {
    FProperties->OnPropertiesChanged = nullptr;
}

void TQuarvoCxBlobEdit::DropDown() {
    const QString content = text();
    // Remembers the line break to put back in CloseUp. "a\nb" gives "\n"; a text with at least one
    // "\r\n", or one without a break, gives "\r\n".
    FLineBreak = content.contains(QLatin1Char('\n')) && !content.contains(QLatin1String("\r\n"))
                     ? QStringLiteral("\n")
                     : QStringLiteral("\r\n");
    QString lines = content;
    // The memo works with "\n" alone, so the pairs are reduced before the text goes in.
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    FMemo->setPlainText(lines);
    // From here on the flag means a change by the user, which CloseUp needs to tell an edited memo
    // from one that was merely looked at.
    FMemo->document()->setModified(false);
    FMemo->setReadOnly(isReadOnly());
    // A read-only text can be read in the pop-up, but there is nothing to confirm, so Cancel
    // remains.
    FOKButton->setVisible(!isReadOnly());
    FPopup->resize(std::max(width(), 300), 180);
    FPopup->move(mapToGlobal(QPoint(0, height())));
    FPopup->show();
    FMemo->setFocus();
}

void TQuarvoCxBlobEdit::CloseUp(bool ATake) {
    FPopup->hide();
    // An unchanged memo is not written back. This keeps a text with mixed line breaks as it was,
    // since the way through the memo would make them uniform.
    if (ATake && !isReadOnly() && FMemo->document()->isModified()) {
        QString content = FMemo->toPlainText();
        // toPlainText separates lines with "\n". For "a\r\nb" the memo returned "a\nb", and this
        // step restores the original form.
        if (FLineBreak != QLatin1String("\n")) content.replace(QLatin1Char('\n'), FLineBreak);
        setText(content);
        setModified(true);
    }
    setFocus();
}

bool TQuarvoCxBlobEdit::eventFilter(QObject* Object, QEvent* Event) {
    if (Object == FMemo && Event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Escape) {
        GuardedCall([&] { CloseUp(false); });
        // The key ends here, so the memo does not handle it as well.
        return true;
    }
    return QLineEdit::eventFilter(Object, Event);
}

// ---- TQuarvoCxTimeEdit ----

TQuarvoCxTimeEdit::TQuarvoCxTimeEdit(QWidget* Parent) : QTimeEdit(Parent) {
    setDisplayFormat(QStringLiteral("HH:mm"));
    setButtonSymbols(QAbstractSpinBox::NoButtons);
}

QString TQuarvoCxTimeEdit::QuarvoTime() const {
    // Midnight stands for no time: 00:00 is returned as an empty text and cannot be told from an
    // empty field.
    return time() == QTime(0, 0) ? QString() : text();
}

void TQuarvoCxTimeEdit::SetQuarvoTime(const QString& Value) {
    if (Value.isEmpty()) {
        setTime(QTime(0, 0));
        return;
    }
    // "7:05" fits the first format and shows as 07:05. "7:05:30" fails there and fits the second;
    // its seconds are not displayed. A text that fits neither ends as 00:00 and so reads back as
    // empty.
    QTime t = QTime::fromString(Value, QStringLiteral("H:mm"));
    if (!t.isValid()) t = QTime::fromString(Value, QStringLiteral("H:mm:ss"));
    setTime(t.isValid() ? t : QTime(0, 0));
}

void TQuarvoCxTimeEdit::keyPressEvent(QKeyEvent* Event) {
    if ((Event->modifiers() & Qt::ControlModifier) && (Event->key() == Qt::Key_Up || Event->key() == Qt::Key_Down)) {
        // Ctrl with an arrow moves the section at the cursor by one step; the plain arrows stay
        // with the base class.
        stepBy(Event->key() == Qt::Key_Up ? 1 : -1);
        Event->accept();
        return;
    }
    QTimeEdit::keyPressEvent(Event);
}

// ---- TQuarvoCxMaskEdit ----

TQuarvoCxMaskEdit::TQuarvoCxMaskEdit(QWidget* Parent)
    : QLineEdit(Parent), FErrorAction(new QAction(style()->standardIcon(QStyle::SP_MessageBoxCritical), QString(), this)) {
    addAction(FErrorAction, QLineEdit::TrailingPosition);
    FErrorAction->setVisible(false);
    connect(this, &QLineEdit::textChanged, this, [this] {
        GuardedCall([&] {
            // Typing renews an icon that is already shown, but a new one first appears when the
            // focus leaves, so an entry in progress is not marked.
            if (FErrorAction->isVisible()) RefreshErrorIcon();
        });
    });
}

// Translates the picture character by character into Qt's mask language, in which a required and
// an optional digit have the opposite signs. "(000) 90" becomes "(999) 09", followed by a
// semicolon and the blank character.
QString EditMaskToInputMask(const QString& AEditMask) {
    const TQuarvoEditMask mask(AEditMask);
    const QString picture = mask.Picture();
    QString result;
    for (qsizetype i = 0; i < picture.size(); ++i) {
        const QChar c = picture.at(i);
        switch (c.unicode()) {
        case 'L': result += QLatin1Char('A'); break;
        case 'l': result += QLatin1Char('a'); break;
        case 'A': result += QLatin1Char('N'); break;
        case 'a': result += QLatin1Char('n'); break;
        case 'C': result += QLatin1Char('X'); break;
        case 'c': result += QLatin1Char('x'); break;
        case '0': result += QLatin1Char('9'); break;
        case '9': result += QLatin1Char('0'); break;
        case '#': result += QLatin1Char('#'); break;
        case '>': result += QLatin1Char('>'); break;
        // Has no counterpart in the result and is dropped, since Qt reads the same sign as the end
        // of a case conversion.
        case '!': break;
        case '<':
            // The pair "<>" ends a case conversion, which Qt writes as "!". Both signs are
            // consumed together, or the second would start upper case.
            if (i + 1 < picture.size() && picture.at(i + 1) == QLatin1Char('>')) {
                result += QLatin1Char('!');
                ++i;
            } else {
                result += QLatin1Char('<');
            }
            break;
        case '\\':
            // The next character is copied as a literal, whatever it would mean as a place; a
            // backslash at the very end has nothing to protect and is dropped.
            if (i + 1 < picture.size()) {
                result += QLatin1Char('\\');
                result += picture.at(++i);
            }
            break;
        case '_': result += QLatin1String("\\ "); break;
        default:
            // Qt's own place and meta characters stand for themselves only when escaped.
            if (QStringLiteral("AaNnXx90Dd#HhBb><!;[]{}\\").contains(c)) result += QLatin1Char('\\');
            result += c;
        }
    }
    // Without places there is to be no mask at all. A bare semicolon and blank would not be the
    // empty string that switches Qt's mask off.
    if (result.isEmpty()) return QString();
    return result + QLatin1Char(';') + mask.Blank();
}

void TQuarvoCxMaskEdit::SetEditMask(const QString& Value) {
    FEditMask = Value;
    setInputMask(EditMaskToInputMask(Value));
}

bool TQuarvoCxMaskEdit::IsEmpty() const {
    if (text().isEmpty()) return true;
    // Under a mask text() still contains the literals, so an untouched field is not empty by the
    // first test. It is recognised by showing exactly what the mask displays with no input.
    return !FEditMask.isEmpty() && displayText() == TQuarvoEditMask(FEditMask).EmptyText();
}

bool TQuarvoCxMaskEdit::ValidateEdit(QString& ErrorText) const {
    ErrorText.clear();
    // An empty field is valid; the mask asks for completeness only once something has been
    // entered. ErrorText is empty whenever true is returned.
    if (FEditMask.isEmpty() || IsEmpty() || TQuarvoEditMask(FEditMask).FilledCompletely(displayText())) return true;
    ErrorText = ValidationErrorText();
    return false;
}

QString TQuarvoCxMaskEdit::ValidationErrorText() const {
    if (!FValidateMessage.isEmpty()) return FValidateMessage;
    // The message shows the picture alone: of "00.00;1;_" the part before the first semicolon,
    // "00.00". A mask without a semicolon is shown whole.
    const qsizetype p = FEditMask.indexOf(QLatin1Char(';'));
    return Format(GetText(1638), {p >= 0 ? FEditMask.left(p) : FEditMask});
}

void TQuarvoCxMaskEdit::focusOutEvent(QFocusEvent* Event) {
    GuardedCall([&] {
        QLineEdit::focusOutEvent(Event);
        RefreshErrorIcon();
    });
}

bool TQuarvoCxMaskEdit::ErrorIconVisible() const {
    return FErrorAction->isVisible();
}

void TQuarvoCxMaskEdit::RefreshErrorIcon() {
    QString error;
    const bool valid = ValidateEdit(error);
    FErrorAction->setVisible(!valid);
    // The tool tip follows the state too, so a valid entry also clears the old message.
    FErrorAction->setToolTip(error);
}

// ---- TQuarvoPxButtonEdit ----

TQuarvoPxButtonEdit::TQuarvoPxButtonEdit(QWidget* Parent)
    : TQuarvoButtonEdit(Parent), FProperties(std::make_unique<TQuarvoCxButtonEditProperties>()) {
    FProperties->OnPropertiesChanged = [this] {
        setReadOnly(FProperties->ReadOnly());
        setAlignment(FProperties->Alignment() | Qt::AlignVCenter);
        FSpellHook.HandlerChanged(text(), &FSender, FProperties->OnEditSpellCheck());
    };
    connect(this, &QLineEdit::textChanged, this, [this] {
        GuardedCall([&] {
            // A check during typing gets the real caret, while the focus handlers pass 0.
            FSpellHook.Run(text(), cursorPosition(), &FSender, FProperties->OnEditSpellCheck());
            update();
        });
    });
}

TQuarvoPxButtonEdit::~TQuarvoPxButtonEdit() {
    FProperties->OnPropertiesChanged = nullptr;
}

void TQuarvoPxButtonEdit::SetOnEditSpellCheck(TQ_EditSpellCheck Value) {
    FProperties->SetOnEditSpellCheck(std::move(Value));
    FSpellHook.HandlerChanged(text(), &FSender, FProperties->OnEditSpellCheck());
}

void TQuarvoPxButtonEdit::SpellCheckChanged(bool AValue, const TQ_EditSpellCheck& EventHandler) {
    SetOnEditSpellCheck(AValue ? EventHandler : TQ_EditSpellCheck());
}

void TQuarvoPxButtonEdit::focusInEvent(QFocusEvent* Event) {
    TQuarvoButtonEdit::focusInEvent(Event);
    // Runs after the base class has handled the focus, and the repaint then shows the fresh marks.
    GuardedCall([&] { FSpellHook.Run(text(), 0, &FSender, FProperties->OnEditSpellCheck()); });
    update();
}

void TQuarvoPxButtonEdit::focusOutEvent(QFocusEvent* Event) {
    TQuarvoButtonEdit::focusOutEvent(Event);
    GuardedCall([&] { FSpellHook.Run(text(), 0, &FSender, FProperties->OnEditSpellCheck()); });
    update();
}

void TQuarvoPxButtonEdit::paintEvent(QPaintEvent* Event) {
    GuardedPaintCall([&] {
        TQuarvoButtonEdit::paintEvent(Event);
        QPainter painter(this);
        FSpellHook.Paint(painter, LineEditUnderlineBand(*this));
    });
}

// ---- TQuarvoPxComboBox ----

namespace {
// The drop-down's line edit, which draws the marks after its own painting.
class TComboLineEdit : public QLineEdit {
public:
    // The hook belongs to the combo box and is only referenced, so the line edit draws the marks
    // its owner has computed and holds none itself.
    TComboLineEdit(QWidget* Parent, const TQuarvoCxSpellHook& AHook) : QLineEdit(Parent), FHook(AHook) {}

protected:
    void paintEvent(QPaintEvent* Event) override {
        GuardedPaintCall([&] {
            QLineEdit::paintEvent(Event);
            QPainter painter(this);
            FHook.Paint(painter, LineEditUnderlineBand(*this));
        });
    }

private:
    const TQuarvoCxSpellHook& FHook;
};
} // namespace

TQuarvoPxComboBox::TQuarvoPxComboBox(QWidget* Parent)
    : QComboBox(Parent), FProperties(std::make_unique<TQuarvoCxComboBoxProperties>()) {
    setEditable(true);
    // Has to come before the textChanged connection below, which would otherwise hang on the line
    // edit that is replaced here.
    setLineEdit(new TComboLineEdit(this, FSpellHook));
    // A typed text is a value of the field and must not grow the list when Enter is pressed.
    setInsertPolicy(QComboBox::NoInsert);
    setStyleSheet(QStringLiteral("QComboBox::down-arrow { image: url(%1); }")
                      .arg(TQuarvoCxComboBoxProperties::ButtonGlyphResource()));
    FProperties->OnPropertiesChanged = [this] {
        lineEdit()->setReadOnly(FProperties->ReadOnly());
        lineEdit()->setAlignment(FProperties->Alignment() | Qt::AlignVCenter);
        // The items are part of the properties, so a change of these rebuilds the list; FillList
        // keeps the text the user sees.
        FillList();
        FSpellHook.HandlerChanged(currentText(), &FSender, FProperties->OnEditSpellCheck());
    };
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        GuardedCall([&] {
            RunSpellCheck(lineEdit()->cursorPosition());
            lineEdit()->update();
        });
    });
}

TQuarvoPxComboBox::~TQuarvoPxComboBox() {
    FProperties->OnPropertiesChanged = nullptr;
}

void TQuarvoPxComboBox::SetProperties(const TQuarvoCxEditProperties& Value) {
    FProperties->Assign(Value);
    FillList();
}

void TQuarvoPxComboBox::SetItems(const TStringList& Value) {
    FProperties->Items().Assign(Value);
    FillList();
}

void TQuarvoPxComboBox::FillList() {
    const QString current = currentText();
    QStringList lines;
    for (int i = 0; i < FProperties->Items().Count(); ++i) lines << FProperties->Items().Strings(i);
    // Silences the combo box alone. Its line edit is an object of its own and still sends
    // textChanged, so the spell check follows the refill.
    QSignalBlocker block(this);
    clear();
    addItems(lines);
    // Adding lines to an empty list makes the first one current. The index is taken back and the
    // saved text restored, so with "abc" in the field and the new lines x and y it still reads
    // "abc".
    setCurrentIndex(-1);
    setEditText(current);
}

void TQuarvoPxComboBox::RunSpellCheck(int ACursorPos) {
    FSpellHook.Run(currentText(), ACursorPos, &FSender, FProperties->OnEditSpellCheck());
}

void TQuarvoPxComboBox::SetOnEditSpellCheck(TQ_EditSpellCheck Value) {
    FProperties->SetOnEditSpellCheck(std::move(Value));
    FSpellHook.HandlerChanged(currentText(), &FSender, FProperties->OnEditSpellCheck());
}

void TQuarvoPxComboBox::SpellCheckChanged(bool AValue, const TQ_EditSpellCheck& EventHandler) {
    SetOnEditSpellCheck(AValue ? EventHandler : TQ_EditSpellCheck());
}

void TQuarvoPxComboBox::focusInEvent(QFocusEvent* Event) {
    QComboBox::focusInEvent(Event);
    // Checks with cursor 0, and repaints the line edit, not the combo box, since that is where the
    // marks are drawn.
    GuardedCall([&] { RunSpellCheck(0); });
    lineEdit()->update();
}

void TQuarvoPxComboBox::focusOutEvent(QFocusEvent* Event) {
    QComboBox::focusOutEvent(Event);
    GuardedCall([&] { RunSpellCheck(0); });
    lineEdit()->update();
}

// ---- insertion ----

void CxEditInsertText(QWidget* AEditor, const QString& AText, int ACursorOffset) {
    // Accepts a line edit or an editable combo box. Another widget, a null pointer, or a combo box
    // without a line edit ends the call without a change.
    QLineEdit* edit = qobject_cast<QLineEdit*>(AEditor);
    if (!edit) {
        if (auto* combo = qobject_cast<QComboBox*>(AEditor)) edit = combo->lineEdit();
    }
    if (!edit) return;
    const int caret = edit->cursorPosition();
    QString text = edit->text();
    // The text goes in at the caret, and a selection is not replaced.
    text.insert(caret, AText);
    edit->setText(text);
    // The offset counts from the old caret, not from the end of the insertion. In "ab" with the
    // caret at 1, inserting "f()" with offset 2 gives "af()b" and puts the caret at 3, between the
    // brackets.
    edit->setCursorPosition(caret + ACursorOffset);
    // Follows setText, which clears the flag, so that the insertion counts as an edit.
    edit->setModified(true);
}

} // namespace quarvo
