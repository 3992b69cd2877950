// The spin edit of QuarvoEditControls.h with its spin button and repeating buttons.
#include "ui/controls/QuarvoEditControls.h"

#include "base/NumericHelpers.h"
#include "platform/FormatSettings.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoGuardedCall.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace quarvo {

// ---- TTimerSpeedButton ----

TTimerSpeedButton::TTimerSpeedButton(QWidget* Parent) : QToolButton(Parent) {
    // The buttons stay out of the focus chain; where the focus goes on a press is decided by
    // TSpinButton::eventFilter.
    setFocusPolicy(Qt::NoFocus);
}

void TTimerSpeedButton::SetGlyph(const QPixmap& Value) {
    FGlyph = Value;
    update();
}

void TTimerSpeedButton::mousePressEvent(QMouseEvent* Event) {
    // The base class comes first because it sets the down state that TimerExpired tests on each
    // tick.
    QToolButton::mousePressEvent(Event);
    if (FAllowTimer && Event->button() == Qt::LeftButton) {
        if (!FRepeatTimer) {
            FRepeatTimer = new QTimer(this);
            connect(FRepeatTimer, &QTimer::timeout, this, &TTimerSpeedButton::TimerExpired);
        }
        // Each press starts again with the long delay, since TimerExpired left the interval at 100
        // after an earlier repeat.
        FRepeatTimer->setInterval(400);
        FRepeatTimer->start();
    }
}

void TTimerSpeedButton::mouseReleaseEvent(QMouseEvent* Event) {
    QToolButton::mouseReleaseEvent(Event);
    if (FRepeatTimer) FRepeatTimer->stop();
}

void TTimerSpeedButton::TimerExpired() {
    // From the first tick on the short interval holds. A button held for 650 ms clicks at about
    // 400, 500 and 600 ms, and the release over it adds a fourth click.
    if (FRepeatTimer) FRepeatTimer->setInterval(100);
    // With the pointer dragged off the button the timer runs on without clicks, and the repeat
    // resumes when the pointer comes back.
    if (!isDown()) return;
    try {
        // The signal is emitted directly because click() would leave the button in the up state,
        // and the next tick would then find isDown() false and the repeat would end.
        emit clicked(false);
    } catch (...) {
        // A handler that throws ends the repeat; otherwise the same failure would come back every
        // 100 ms while the button is held.
        if (FRepeatTimer) FRepeatTimer->stop();
        throw;
    }
}

// The left half of the glyph (columns 0-14) while enabled, the right half (16-29) while disabled, stretched over
// the button and moved one pixel right and down while it is pressed.
void TTimerSpeedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());
    if (FGlyph.isNull()) return;
    // Column 15 belongs to neither half, so a glyph needs at least 30 x 7 pixels to fill both
    // pictures.
    const QRect source = isEnabled() ? QRect(0, 0, 15, 7) : QRect(16, 0, 14, 7);
    QRect destination = rect();
    if (isDown()) destination.translate(1, 1);
    painter.drawPixmap(destination, FGlyph, source);
}

// ---- TSpinButton ----

TSpinButton::TSpinButton(QWidget* Parent)
    : QWidget(Parent), FUpButton(new TTimerSpeedButton(this)), FDownButton(new TTimerSpeedButton(this)),
      FFocusedButton(FUpButton) {
    // While the policy is NoFocus, SetFocusBtn returns at once and FFocusedButton stays the up
    // button.
    setFocusPolicy(Qt::NoFocus);
    for (TTimerSpeedButton* button : {FUpButton, FDownButton}) {
        button->installEventFilter(this);
        // Mouse clicks, timer repeats and the click() calls of keyPressEvent all arrive here, so
        // an owner needs to connect only to UpClick and DownClick.
        connect(button, &QAbstractButton::clicked, this, [this, button] {
            if (button == FUpButton)
                emit UpClick();
            else
                emit DownClick();
        });
    }
    SetUpGlyph(QPixmap());
    SetDownGlyph(QPixmap());
    resize(20, 25);
    // Qt postpones the resize event of a widget that is not yet shown, so the buttons are placed
    // here directly.
    AdjustSize();
}

void TSpinButton::SetFocusControl(QWidget* Value) {
    // Without this, the destruction of a former focus control would clear the pointer to the
    // current one.
    if (FFocusControl) disconnect(FFocusControl, &QObject::destroyed, this, nullptr);
    FFocusControl = Value;
    // The control is not owned; the pointer is cleared when it dies, so that eventFilter never
    // asks a deleted widget for its focus.
    if (Value) connect(Value, &QObject::destroyed, this, [this] { FFocusControl = nullptr; });
}

void TSpinButton::SetUpGlyph(const QPixmap& Value) {
    FUpButton->SetGlyph(Value.isNull() ? QPixmap(QStringLiteral(":/bitmaps/BTNSPINUP")) : Value);
}

void TSpinButton::SetDownGlyph(const QPixmap& Value) {
    FDownButton->SetGlyph(Value.isNull() ? QPixmap(QStringLiteral(":/bitmaps/BTNSPINDOWN")) : Value);
}

void TSpinButton::resizeEvent(QResizeEvent*) {
    GuardedPaintCall([&] { AdjustSize(); });
}

// At least 15 wide; the up button takes the upper half (from y 1), the down button the rest below it.
void TSpinButton::AdjustSize() {
    if (width() < 15) {
        // Nothing is placed in this pass: the resize leads back here through resizeEvent, now with
        // a width of 15, and that pass sets both buttons.
        resize(15, height());
        return;
    }
    const int w = width();
    const int h = height();
    FUpButton->setGeometry(0, 1, w, h / 2);
    // The down button takes what is left, so an odd height loses no row: with h = 17 the up button
    // covers rows 1 to 8 and the down button rows 9 to 16.
    const int upHeight = FUpButton->height();
    FDownButton->setGeometry(0, upHeight + 1, w, h - upHeight - 1);
}

void TSpinButton::keyPressEvent(QKeyEvent* Event) {
    GuardedCall([&] {
        switch (Event->key()) {
        case Qt::Key_Space:
            FFocusedButton->click();
            break;
        case Qt::Key_Up:
            SetFocusBtn(FUpButton);
            FUpButton->click();
            break;
        case Qt::Key_Down:
            SetFocusBtn(FDownButton);
            FDownButton->click();
            break;
        default:
            QWidget::keyPressEvent(Event);
            // Returns before accept(), so that a key the spin button does not use can go on to the
            // parent widget.
            return;
        }
        Event->accept();
    });
}

void TSpinButton::focusInEvent(QFocusEvent* Event) {
    FFocusedButton->SetFocusRect(true);
    FFocusedButton->update();
    QWidget::focusInEvent(Event);
}

void TSpinButton::focusOutEvent(QFocusEvent* Event) {
    FFocusedButton->SetFocusRect(false);
    FFocusedButton->update();
    QWidget::focusOutEvent(Event);
}

void TSpinButton::SetFocusBtn(TTimerSpeedButton* Btn) {
    if (Btn == FFocusedButton || focusPolicy() == Qt::NoFocus || !isEnabled()) return;
    // The mark moves only while the spin button has the focus; otherwise focusInEvent sets it
    // later on whichever button is current then.
    if (hasFocus()) {
        FFocusedButton->SetFocusRect(false);
        Btn->SetFocusRect(true);
    }
    FFocusedButton = Btn;
    FFocusedButton->update();
}

// A left press on a button makes it the focused button and brings the focus to the focus control (else to the
// spin button) when that can take it.
bool TSpinButton::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
        GuardedCall([&] {
            // The cast relies on the filter being installed on the two buttons only, as the
            // constructor does.
            SetFocusBtn(static_cast<TTimerSpeedButton*>(Watched));
            auto canFocus = [](const QWidget* W) {
                return W->isEnabled() && W->isVisible() && (W->focusPolicy() & Qt::TabFocus) && !W->hasFocus();
            };
            if (FFocusControl && canFocus(FFocusControl))
                FFocusControl->setFocus(Qt::MouseFocusReason);
            else if (canFocus(this))
                setFocus(Qt::MouseFocusReason);
        });
    }
    // The press is not consumed here, so the button still goes down and starts its timer after the
    // focus has moved.
    return QWidget::eventFilter(Watched, Event);
}

// ---- TQuarvoSpinEdit ----

TQuarvoSpinEdit::TQuarvoSpinEdit(QWidget* Parent) : QLineEdit(Parent), FButton(new TSpinButton(this)) {
    // resizeEvent reads the width back from the button, so the 15 given here also determines the
    // button's position and the text margin.
    FButton->resize(15, 17);
    FButton->SetFocusControl(this);
    // This is the plain mode: the steps are virtual, so an override in a derived class is called,
    // and a button step emits no ScaleValueChanged. SetUseAutoSpinIncrement replaces these
    // connections.
    connect(FButton, &TSpinButton::UpClick, this, &TQuarvoSpinEdit::StepUp);
    connect(FButton, &TSpinButton::DownClick, this, &TQuarvoSpinEdit::StepDown);
    setText(QStringLiteral("0"));
}

TQuarvoSpinEdit::~TQuarvoSpinEdit() = default;

void TQuarvoSpinEdit::SetUseAutoSpinIncrement(bool Value) {
    FUseAutoSpinIncrement = Value;
    // Both signals are detached first, which removes the constructor's plain steps and keeps a
    // second call with true from stepping twice per click. The arrow keys do not use these
    // connections and step in either mode.
    disconnect(FButton, &TSpinButton::UpClick, this, nullptr);
    disconnect(FButton, &TSpinButton::DownClick, this, nullptr);
    if (Value) {
        connect(FButton, &TSpinButton::UpClick, this, &TQuarvoSpinEdit::AutoStepUp);
        connect(FButton, &TSpinButton::DownClick, this, &TQuarvoSpinEdit::AutoStepDown);
    }
}

double TQuarvoSpinEdit::Value() const {
    double value = 0;
    // The text is the only store of the value. With MinValue 5 a lone "-" reads as 5, and a step
    // up by 1 from there shows 6.
    return TryStrToFloat(text(), value) ? value : FMinValue;
}

int TQuarvoSpinEdit::IntValue() const {
    return int(DelphiRound(Value()));
}

double TQuarvoSpinEdit::LimitValue(double AValue) const {
    // Equal limits mean no limit here, whatever their value; CheckedValue treats only two zeros
    // that way. With both limits at 5, a value of 8 stays 8 here but becomes 5 in CheckedValue.
    if (FMaxValue == FMinValue) return AValue;
    if (AValue < FMinValue) return FMinValue;
    if (AValue > FMaxValue) return FMaxValue;
    return AValue;
}

double TQuarvoSpinEdit::CheckedValue() const {
    double value = Value();
    if (CompareFloatNaN(FMinValue, 0, 0) == 0 && CompareFloatNaN(FMaxValue, 0, 0) == 0) return value;
    if (value < FMinValue) value = FMinValue;
    if (value > FMaxValue) value = FMaxValue;
    return value;
}

int TQuarvoSpinEdit::CheckedIntValue() const {
    return int(DelphiRound(CheckedValue()));
}

QString TQuarvoSpinEdit::ValueText(double AValue) const {
    // FFloatDecimals counts only in the fixed format: 3.14159 with 2 decimals shows as 3.14, while
    // the integer type shows 3 and the general format ignores the decimals.
    if (FSpinValueType != TQuarvoSpinValueType::vtFloat) return QString::number(DelphiRound(AValue));
    if (FEditGeneral) return FloatToStrF(AValue, TFloatFormat::ffGeneral, 16, 0);
    return FloatToStrF(AValue, TFloatFormat::ffFixed, 15, FFloatDecimals);
}

void TQuarvoSpinEdit::SetValue(double AValue) {
    setText(ValueText(LimitValue(AValue)));
}

void TQuarvoSpinEdit::DecimalsChanged() {
    // Only digits still in the text can be shown again: 1.256 shown with 2 decimals becomes 1.26,
    // and going back to 3 decimals gives 1.260.
    setText(ValueText(Value()));
}

bool TQuarvoSpinEdit::IsEmpty() const {
    return text().trimmed().isEmpty();
}

void TQuarvoSpinEdit::StepUp() {
    if (isReadOnly())
        MessageBeep();
    else
        SetValue(Value() + FIncrement);
}

void TQuarvoSpinEdit::StepDown() {
    if (isReadOnly())
        MessageBeep();
    else
        SetValue(Value() - FIncrement);
}

// Judges single characters, not the number they form: "1-+2" can be typed and then reads as
// MinValue. Control characters other than 13 pass.
bool TQuarvoSpinEdit::AcceptsChar(QChar Key) const {
    const QChar separator = FormatSettings.DecimalSeparator;
    const ushort code = Key.unicode();
    const bool inSet = Key == QLatin1Char('+') || Key == QLatin1Char('-') || (Key >= QLatin1Char('0') && Key <= QLatin1Char('9')) ||
                       (FSpinValueType == TQuarvoSpinValueType::vtFloat && Key == separator) ||
                       (FEditGeneral && (Key == QLatin1Char('E') || Key == QLatin1Char('e')));
    bool valid = inSet || (code < 32 && code != 13);
    // With the editor off, printable characters and Backspace (8) are refused, while the remaining
    // control characters still pass.
    if (valid && !FEditorEnabled && (code >= 32 || code == 8 || code == 46)) valid = false;
    if (valid && FSpinValueType == TQuarvoSpinValueType::vtFloat && Key == separator && text().contains(separator))
        valid = false;
    return valid;
}

void TQuarvoSpinEdit::keyPressEvent(QKeyEvent* Event) {
    GuardedCall([&] {
        const int key = Event->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            // setText moves the caret to the end, so its position is kept and restored; otherwise
            // repeated arrow keys would lose the digit being edited.
            const int caret = cursorPosition();
            if (key == Qt::Key_Up)
                StepUp();
            else
                StepDown();
            setCursorPosition(caret);
            Event->accept();
            // Sent after every arrow key, even when the step was refused as read-only or the value
            // already stood at its limit.
            emit ScaleValueChanged();
            return;
        }
        // Handled before the character filter, because these act on whole text. With the editor
        // off they are swallowed without a beep; pasted text does not pass AcceptsChar.
        if (Event->matches(QKeySequence::Paste) || Event->matches(QKeySequence::Cut)) {
            if (!FEditorEnabled || isReadOnly()) {
                Event->accept();
                return;
            }
            QLineEdit::keyPressEvent(Event);
            return;
        }
        // The Delete key deletes text: refused as typing while the editor is off.
        if (key == Qt::Key_Delete && !FEditorEnabled) {
            MessageBeep();
            Event->accept();
            return;
        }
        // Typed characters pass the filter; Enter and Tab are keys of the form, not characters of the edit.
        const bool shortcut = Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        const bool formKey =
            key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab;
        QChar typed;
        // Backspace is taken before the shortcut test, so Ctrl+Backspace is refused as well while
        // the editor is off. For shortcuts, form keys and keys without text, typed stays null and
        // the filter is skipped.
        if (key == Qt::Key_Backspace)
            typed = QChar(8);
        else if (!shortcut && !formKey && key != Qt::Key_Delete && !Event->text().isEmpty())
            typed = Event->text().at(0);
        if (!typed.isNull() && !AcceptsChar(typed)) {
            MessageBeep();
            Event->accept();
            return;
        }
        QLineEdit::keyPressEvent(Event);
    });
}

void TQuarvoSpinEdit::keyReleaseEvent(QKeyEvent* Event) {
    GuardedCall([&] {
        if (FInKeyUp) {
            QLineEdit::keyReleaseEvent(Event);
            return;
        }
        const int key = Event->key();
        {
            // reset also when the step fails, else no later key release would step again
            const ScopedValue<bool> inKeyUp(FInKeyUp, true);
            // Done on release because by then the press has moved the caret, and the increment
            // depends on where it now stands.
            if (FUseAutoSpinIncrement &&
                (key == Qt::Key_Right || key == Qt::Key_Left || key == Qt::Key_Home || key == Qt::Key_End)) {
                SetAutoSpinIncrement();
                Event->accept();
            } else {
                QLineEdit::keyReleaseEvent(Event);
            }
        }
        // Emitted after the flag is reset, so a handler that runs its own event loop does not
        // block the handling of further key releases.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) emit ScaleValueChanged();
    });
}

void TQuarvoSpinEdit::mouseReleaseEvent(QMouseEvent* Event) {
    GuardedCall([&] {
        // the middle button pastes the selection
        if (Event->button() == Qt::MiddleButton && !FEditorEnabled) {
            Event->accept();
            return;
        }
        QLineEdit::mouseReleaseEvent(Event);
        // The click has placed the caret by now, so the next step acts on the digit that was
        // clicked.
        if (FUseAutoSpinIncrement) SetAutoSpinIncrement();
    });
}

void TQuarvoSpinEdit::contextMenuEvent(QContextMenuEvent* Event) {
    GuardedCall([&] {
        // The menu offers what a read-only edit offers: no Cut, Paste, Delete, Undo or Redo.
        const bool readOnly = isReadOnly();
        // Read-only is set just while the menu is built, since Qt chooses the actions at that
        // moment. It must be restored before the popup, because StepUp and StepDown refuse to work
        // on a read-only edit.
        if (!FEditorEnabled) setReadOnly(true);
        QMenu* menu = createStandardContextMenu();
        setReadOnly(readOnly);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(Event->globalPos());
        Event->accept();
    });
}

void TQuarvoSpinEdit::dragEnterEvent(QDragEnterEvent* Event) {
    if (!FEditorEnabled) {
        Event->ignore();
        return;
    }
    QLineEdit::dragEnterEvent(Event);
}

void TQuarvoSpinEdit::dragMoveEvent(QDragMoveEvent* Event) {
    // Repeats the test of dragEnterEvent, as dropEvent does, so that it also holds when the editor
    // is turned off during a drag.
    if (!FEditorEnabled) {
        Event->ignore();
        return;
    }
    QLineEdit::dragMoveEvent(Event);
}

void TQuarvoSpinEdit::dropEvent(QDropEvent* Event) {
    if (!FEditorEnabled) {
        Event->ignore();
        return;
    }
    QLineEdit::dropEvent(Event);
}

// The place value of the digit right of the caret: for "123.45" 100 before the "1", 1 before the "3" or the
// separator, 0.1 after the separator, 0.001 at the end.
void TQuarvoSpinEdit::SetAutoSpinIncrement() {
    const QString s = text();
    // Positions count from 1 here: c is the character right of the caret and p the separator, 0
    // when there is none.
    const int c = cursorPosition() + 1;
    int e;
    if (FSpinValueType == TQuarvoSpinValueType::vtFloat) {
        const int p = int(s.indexOf(FormatSettings.DecimalSeparator)) + 1;
        if (p == 0) {
            e = int(s.size()) - c;
        } else if (p < c) {
            // In "123.45" p is 4; with the caret at the end c is 7, which gives 10^-3.
            FIncrement = std::pow(10.0, p - c);
            return;
        } else {
            e = p - c - 1;
        }
    } else {
        e = int(s.size()) - c;
    }
    // The lower bound of 0 covers the caret before the separator or at the end of an integer:
    // "450" gives 100 at the start and 1 at the end. A sign counts as a place, so "-12" gives 100
    // at its start. The result replaces an increment set by SetIncrement, and the arrow keys use
    // it too.
    FIncrement = std::pow(10.0, std::max(e, 0));
}

void TQuarvoSpinEdit::AutoStep(int Direction) {
    // The flag stops a ScaleValueChanged handler from starting another step inside this one; it is
    // reset on both ways out, or the buttons would stay dead after a failure.
    if (!FUseAutoSpinIncrement || FInSpinValueChange) return;
    FInSpinValueChange = true;
    try {
        const int caret = cursorPosition();
        SetValue(Value() + Direction * FIncrement);
        // The increment is not worked out again, so it survives a change in the number of digits:
        // "95" with the caret at the start goes to 105 and then 115, always by 10.
        setCursorPosition(caret);
        emit ScaleValueChanged();
    } catch (...) {
        FInSpinValueChange = false;
        throw;
    }
    FInSpinValueChange = false;
}

void TQuarvoSpinEdit::focusInEvent(QFocusEvent* Event) {
    // A left click on the edit must keep the caret where the user put it, so only other ways of
    // gaining the focus select the text.
    const bool leftClick = QApplication::mouseButtons().testFlag(Qt::LeftButton) && underMouse();
    QLineEdit::focusInEvent(Event);
    if (FAutoSelect && !leftClick) selectAll();
}

// OnScaleValueChanged (automatic step) and OnExit see the text as typed; then a value outside the limits beeps
// and is shown limited.
void TQuarvoSpinEdit::focusOutEvent(QFocusEvent* Event) {
    GuardedCall([&] {
        QLineEdit::focusOutEvent(Event);
        // Opening a popup such as the context menu does not count as leaving the edit.
        if (Event->reason() == Qt::PopupFocusReason) return;
        if (FUseAutoSpinIncrement) emit ScaleValueChanged();
        emit Exit();
        // Read only after both signals, because their handlers may have changed the text.
        const double value = Value();
        // With limits 0 and 100, "150" beeps and becomes 100. A value within the limits keeps its
        // text exactly as typed, without being formatted again.
        if (LimitValue(value) != value) {
            MessageBeep();
            SetValue(value);
        }
    });
}

int TQuarvoSpinEdit::GetMinHeight() const {
    const int fontHeight = QFontMetrics(font()).height();
    const int systemHeight = QFontMetrics(QApplication::font()).height();
    constexpr int BorderHeight = 1;
    // With both fonts 16 pixels high this gives 16 + 4 + 4 + 2 = 26.
    return fontHeight + std::min(systemHeight, fontHeight) / 4 + 4 * BorderHeight + 2;
}

// The spin button at the right edge inside the frame, leaving a pixel below it; the text ends 2 pixels before it.
void TQuarvoSpinEdit::resizeEvent(QResizeEvent* Event) {
    GuardedPaintCall([&] {
        QLineEdit::resizeEvent(Event);
        // A layout keeps the height too once it is the minimum; the button is placed even when the height was too
        // small, so that it never stays at the left over the text.
        const int minHeight = GetMinHeight();
        if (minimumHeight() < minHeight) setMinimumHeight(minHeight);
        // This leads to another resize event, which ends there because the height is then no
        // longer below the minimum.
        if (height() < minHeight) resize(width(), minHeight);
        constexpr int Frame = 2;
        const int buttonWidth = FButton->width();
        // At a width of 100 and a button width of 15 the button starts at x = 82, leaving 3 pixels
        // to its right.
        FButton->setGeometry(width() - buttonWidth - Frame - 1, Frame, buttonWidth, height() - 5);
        setTextMargins(0, 0, buttonWidth + 2, 0);
    });
}

void TQuarvoSpinEdit::changeEvent(QEvent* Event) {
    QLineEdit::changeEvent(Event);
    // The buttons choose their glyph half by isEnabled(), so the spin button is redrawn when the
    // edit is enabled or disabled.
    if (Event->type() == QEvent::EnabledChange) FButton->update();
}

} // namespace quarvo
