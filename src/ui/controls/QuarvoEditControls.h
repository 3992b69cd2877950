// The program's own input controls, which forms and property frames place everywhere: a plain edit, an edit with a
// pick button (F2 clicks it), an editable drop-down, a drop-down list that selects by descriptor or enumeration
// value, a memo, the validation indicator that an edit or a drop-down shows to its right, and the numeric spin edit
// with range, decimals, automatic step by the digit at the caret and repeating buttons.
//
// Each is a Qt widget (QLineEdit, QComboBox, QPlainTextEdit); text, selection, caret and the usual change signals are
// Qt's. Refused input sounds the message beep (MessageBeep). Numbers typed into or shown by the spin edit use
// FormatSettings.DecimalSeparator. No operation raises: a text that is no number reads as the lower limit, an index
// or value that is not there selects the first line or nothing, as each operation says.
#pragma once

#include "runtime/Q3_TCConstants.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QWidget>

#include <functional>
#include <memory>
#include <span>

class QTimer;

namespace quarvo {

// The message beep of refused input: QApplication::beep(), or the hook when one is set (tests count the beeps).
inline void (*MessageBeepHook)() = nullptr;
void MessageBeep();

// ---- validation indicator ----

// The built-in rule of the validation indicator.
enum class TSimpleCheckMethod : quint8 { scm_None, scm_FileName, scm_FolderName, scm_FileNameNotExists, scm_CheckEmpty };

// Called after the rule with the control, its text, and the image index and hint as in-out values.
using TOnRefreshValidationImage =
    std::function<void(QWidget* Sender, const QString& AText, int& AImageIndex, QString& AHintMessage)>;

// The indicator of one edit or drop-down: a 16 x 16 picture of the shared property image list beside the control,
// in the control's parent, visible exactly when the control is. The picture is owned by the notify object.
class TQuarvoEditNotify {
public:
    explicit TQuarvoEditNotify(QWidget* AOwner);
    ~TQuarvoEditNotify();
    TQuarvoEditNotify(const TQuarvoEditNotify&) = delete;
    TQuarvoEditNotify& operator=(const TQuarvoEditNotify&) = delete;

    TSimpleCheckMethod CheckMethod() const { return FCheckMethod; }
    void SetCheckMethod(TSimpleCheckMethod Value) { FCheckMethod = Value; }
    const TOnRefreshValidationImage& OnRefreshValidationImage() const { return FOnRefreshValidationImage; }
    void SetOnRefreshValidationImage(TOnRefreshValidationImage Value) { FOnRefreshValidationImage = std::move(Value); }
    QLabel* ValidationImage() const { return FValidationImage; }
    // The image index last shown: -1 for none.
    int ImageIndex() const { return FImageIndex; }

    // Evaluates the rule for the text (scm_CheckEmpty does not trim it), lets OnRefreshValidationImage change the
    // result, and shows the icon and hint.
    void DoChange(const QString& AText);
    // Places the picture at the owner's left + width + 5, top + 2.
    void DoResize();

private:
    QWidget* FOwner;
    QLabel* FValidationImage;
    TSimpleCheckMethod FCheckMethod = TSimpleCheckMethod::scm_None;
    TOnRefreshValidationImage FOnRefreshValidationImage;
    int FImageIndex = -1;
};

// ---- edits ----

// A QLineEdit with the validation indicator (created on the first call of Notify) and IsEmpty.
class TQuarvoCustomEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TQuarvoCustomEdit(QWidget* Parent = nullptr);
    ~TQuarvoCustomEdit() override;

    TQuarvoEditNotify* Notify();
    bool HasNotify() const { return FNotify != nullptr; }
    // The text with leading and trailing blanks removed is empty.
    bool IsEmpty() const;
    // Selects the whole text when the edit gets the focus by any way but a left click.
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool Value) { FAutoSelect = Value; }

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    std::unique_ptr<TQuarvoEditNotify> FNotify;

private:
    bool FAutoSelect = true;
};

class TQuarvoEdit : public TQuarvoCustomEdit {
    Q_OBJECT
public:
    explicit TQuarvoEdit(QWidget* Parent = nullptr);
};

enum class TQuarvoButtonEditGlyph : quint8 { btglyph_Dictionar, btglyph_3Dots, btglyph_Calc };

// An edit with a 17 x 17 pick button at its right edge; the text stops left of the button. F2 clicks the button
// (and then reaches the edit as usual), Page Down is swallowed, Enter inserts nothing.
class TQuarvoButtonEdit : public TQuarvoCustomEdit {
    Q_OBJECT
public:
    explicit TQuarvoButtonEdit(QWidget* Parent = nullptr);

    QToolButton* Button() const { return FButton; }
    TQuarvoButtonEditGlyph ButtonGlyph() const { return FButtonGlyph; }
    // Loads the glyph "BTNDICT", "BTN3DOTS" or "BTNCALC" when the value changes.
    void SetButtonGlyph(TQuarvoButtonEditGlyph Value);
    // Emits ButtonClick.
    virtual void PickButtonClick();

signals:
    // OnButtonClick.
    void ButtonClick();

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void PlaceButton();
    QToolButton* FButton;
    TQuarvoButtonEditGlyph FButtonGlyph = TQuarvoButtonEditGlyph::btglyph_Dictionar;
};

// The text of a pick-button glyph's resource: ":/bitmaps/BTNDICT", ...
QString ButtonEditGlyphResource(TQuarvoButtonEditGlyph Glyph);

// ---- drop-downs ----

// A QComboBox with the validation indicator and IsEmpty (of the current text).
class TQuarvoComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TQuarvoComboBox(QWidget* Parent = nullptr);
    ~TQuarvoComboBox() override;

    TQuarvoEditNotify* Notify();
    bool HasNotify() const { return FNotify != nullptr; }
    bool IsEmpty() const;
    // Adds the value as an item and selects item 0 (the sample entry of a help view).
    virtual void SetQuarvoHelpText(const QString& Value);

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    std::unique_ptr<TQuarvoEditNotify> FNotify;
};

// Editable.
class TQuarvoCBDropDown : public TQuarvoComboBox {
    Q_OBJECT
public:
    explicit TQuarvoCBDropDown(QWidget* Parent = nullptr);
    // Becomes a plain list first.
    void SetQuarvoHelpText(const QString& Value) override;
};

// A list to choose from, whose lines may carry a descriptor in their last square brackets ("Clay [CL]") or stand
// for values of an enumeration.
class TQuarvoCBDropDownList : public TQuarvoComboBox {
    Q_OBJECT
public:
    explicit TQuarvoCBDropDownList(QWidget* Parent = nullptr);

    // Selects the item equal to the value without regard to case (none when no item is). When nothing is selected
    // then, SelectFirstWhenNotFounded is set and the list is not empty, selects item 0 and returns true; false in
    // every other case.
    bool SetTextExt(const QString& Value, bool SelectFirstWhenNotFounded);
    // The content of the current text's last square brackets, nested pairs matched; empty without them.
    QString SelectedDescriptor() const;
    // The first item whose last bracket content equals the value exactly; item 0 when none does.
    void SetSelectedDescriptor(const QString& Value);
    // SelectedDescriptor as an integer, 0 when it is none.
    int SelectedNumericDescriptor() const;
    void SetSelectedNumericDescriptor(int Value);

    // Appends one entry and item per record (text Res capitalised, then Res2C and text Res2 when Res2 > 0), keeping
    // the existing items; then SelectEnumerationItem(ASelectItem) unless it is -1.
    void SetupEnumerationItems(std::span<const TEnumerationPropertyItem> AEnumerationItems, int ASelectItem);
    // Selects the first line equal (exactly) to the text of an entry of that value, taking the entries in order;
    // nothing when there is none.
    void SelectEnumerationItem(int AValue);
    // The value of the first entry whose text equals the current text exactly; 0 when none does.
    int SelectedEnumerationItem() const;
    // Deletes the line of the first entry of that value that has one; the entry stays.
    void RemoveEnumerationItem(int AValue);
    const std::vector<TEnumerationPropertyItemEntry>& EnumerationItems() const { return FEnumerationItems; }

private:
    std::vector<TEnumerationPropertyItemEntry> FEnumerationItems;
};

// ---- memo ----

class TQuarvoMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TQuarvoMemo(QWidget* Parent = nullptr);

    // The Tab key stays in the memo but inserts nothing (the owner may act on it); off: Tab moves the focus.
    bool WantTab() const { return FWantTab; }
    void SetWantTab(bool Value);
    bool IsEmpty() const;
    // Inserts the text at the start of the selection (the selection stays) and puts the caret right behind it.
    void InsertText(const QString& AText);

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    bool FWantTab = false;
};

// ---- spin edit ----

enum class TQuarvoSpinValueType : quint8 { vtInteger, vtFloat };

// One button of the spin button: while held down it clicks once after 400 ms and then every 100 ms; the release
// over the button adds the ordinary click. Paints the left (enabled) or right (disabled) half of its glyph.
class TTimerSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TTimerSpeedButton(QWidget* Parent = nullptr);

    // tbAllowTimer.
    bool AllowTimer() const { return FAllowTimer; }
    void SetAllowTimer(bool Value) { FAllowTimer = Value; }
    // tbFocusRect: kept, not painted.
    bool FocusRect() const { return FFocusRect; }
    void SetFocusRect(bool Value) { FFocusRect = Value; }
    // None before the first press.
    QTimer* RepeatTimer() const { return FRepeatTimer; }
    void SetGlyph(const QPixmap& Value);
    const QPixmap& Glyph() const { return FGlyph; }

public slots:
    // The repeat: interval 100 ms; one click while the button is down.
    void TimerExpired();

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;

private:
    QTimer* FRepeatTimer = nullptr;
    QPixmap FGlyph;
    bool FAllowTimer = true;
    bool FFocusRect = false;
};

// The up and down buttons of the spin edit, one above the other; Up, Down and Space click them from the keyboard.
class TSpinButton : public QWidget {
    Q_OBJECT
public:
    explicit TSpinButton(QWidget* Parent = nullptr);

    TTimerSpeedButton* UpButton() const { return FUpButton; }
    TTimerSpeedButton* DownButton() const { return FDownButton; }
    TTimerSpeedButton* FocusedButton() const { return FFocusedButton; }
    QWidget* FocusControl() const { return FFocusControl; }
    void SetFocusControl(QWidget* Value);
    // A null pixmap loads "BTNSPINUP" / "BTNSPINDOWN".
    void SetUpGlyph(const QPixmap& Value);
    void SetDownGlyph(const QPixmap& Value);

signals:
    // OnUpClick, OnDownClick.
    void UpClick();
    void DownClick();

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void SetFocusBtn(TTimerSpeedButton* Btn);
    void AdjustSize();
    TTimerSpeedButton* FUpButton;
    TTimerSpeedButton* FDownButton;
    TTimerSpeedButton* FFocusedButton;
    QWidget* FFocusControl = nullptr;
};

// The numeric input: an integer or a decimal number with FloatDecimals decimals, limited to MinValue .. MaxValue
// when they differ, stepped by Increment with the buttons and the arrow keys. Typing admits "+", "-", digits, the
// decimal separator (vtFloat, once) and "E"/"e" (EditGeneral).
class TQuarvoSpinEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TQuarvoSpinEdit(QWidget* Parent = nullptr);
    ~TQuarvoSpinEdit() override;

    TSpinButton* Button() const { return FButton; }
    quint8 FloatDecimals() const { return FFloatDecimals; }
    void SetFloatDecimals(quint8 Value) { FFloatDecimals = Value; }
    TQuarvoSpinValueType SpinValueType() const { return FSpinValueType; }
    void SetSpinValueType(TQuarvoSpinValueType Value) { FSpinValueType = Value; }
    double MinValue() const { return FMinValue; }
    void SetMinValue(double Value) { FMinValue = Value; }
    double MaxValue() const { return FMaxValue; }
    void SetMaxValue(double Value) { FMaxValue = Value; }
    double Increment() const { return FIncrement; }
    void SetIncrement(double Value) { FIncrement = Value; }
    bool EditorEnabled() const { return FEditorEnabled; }
    void SetEditorEnabled(bool Value) { FEditorEnabled = Value; }
    bool EditGeneral() const { return FEditGeneral; }
    void SetEditGeneral(bool Value) { FEditGeneral = Value; }
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool Value) { FAutoSelect = Value; }
    bool UseAutoSpinIncrement() const { return FUseAutoSpinIncrement; }
    // On: the buttons step by the automatic increment (AutoStepUp, AutoStepDown); off: the buttons do nothing.
    void SetUseAutoSpinIncrement(bool Value);

    // The text read with FormatSettings; MinValue when it is no number. Not limited.
    double Value() const;
    // Value rounded, halves to the even neighbour.
    int IntValue() const;
    // Shows the limited value (LimitValue).
    void SetValue(double AValue);
    void SetIntValue(int AValue) { SetValue(AValue); }
    // Value, unchanged when both limits are 0 (within 1E-12), else raised to MinValue, then lowered to MaxValue.
    double CheckedValue() const;
    int CheckedIntValue() const;
    // MinValue .. MaxValue when they differ (exactly), else the value itself.
    double LimitValue(double AValue) const;
    // Shows Value again after FloatDecimals or SpinValueType changed, not limited.
    void DecimalsChanged();
    bool IsEmpty() const;
    // The height below which a resize is raised.
    int GetMinHeight() const;

    virtual bool AcceptsChar(QChar Key) const;
    // Value + Increment (beeps when read-only).
    virtual void StepUp();
    virtual void StepDown();

signals:
    // OnScaleValueChanged: after an arrow-key step, an automatic step, a released Enter, and on leaving the edit
    // with the automatic step.
    void ScaleValueChanged();
    // OnExit: the edit lost the focus; the text is not yet limited.
    void Exit();

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    // With the editor off, neither the edit's own menu, a drop nor the middle button's paste puts text in or takes
    // it out.
    void contextMenuEvent(QContextMenuEvent* Event) override;
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dragMoveEvent(QDragMoveEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    QString ValueText(double AValue) const;
    void SetAutoSpinIncrement();
    void AutoStep(int Direction);
    void AutoStepUp() { AutoStep(1); }
    void AutoStepDown() { AutoStep(-1); }

    quint8 FFloatDecimals = 0;
    TQuarvoSpinValueType FSpinValueType = TQuarvoSpinValueType::vtInteger;
    double FMinValue = 0;
    double FMaxValue = 0;
    double FIncrement = 1.0;
    bool FUseAutoSpinIncrement = false;
    TSpinButton* FButton;
    bool FEditorEnabled = true;
    bool FInSpinValueChange = false;
    bool FInKeyUp = false;
    bool FEditGeneral = false;
    bool FAutoSelect = true;
};

} // namespace quarvo
