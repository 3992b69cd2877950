// The editors of grid columns, input masks and frames: a numeric edit with its own typing filter, limits and
// formatting, a text edit that locks after a first entry, date and time edits with an empty value, a mask edit
// with the program's message, and a button edit and an editable drop-down that underline misspelt words.
//
// Each editor keeps its settings in a properties object (a plain class, no widget), so that one set of settings
// serves a stand-alone control and a grid column alike: a column holds the properties and creates its in-place
// editor from them (CreateEditor). Three properties classes are found by name (FindCxEditPropertiesClass), as
// grid columns name their editors.
//
// Numbers are typed and shown with FormatSettings.DecimalSeparator. No operation raises: a numeric text that is no
// number reads as MinValue, a date text that is no date as 0, a time of 00:00 as an empty text.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQuarvoEditSpellChecker.h"
#include "platform/ClassInfo.h"
#include "platform/DateTime.h"
#include "platform/StringList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimeEdit>

#include <functional>
#include <memory>

class QAction;
class QCalendarWidget;
class QFrame;
class QPlainTextEdit;
class QPushButton;

namespace quarvo {

// ---- properties ----

// The common part of every editor's settings. BeginUpdate/EndUpdate bracket a group of changes; the editor that
// uses the properties hears one change notification when the outermost bracket closes (and one per change made
// outside a bracket).
class TQuarvoCxEditProperties {
public:
    virtual ~TQuarvoCxEditProperties() = default;
    TQuarvoCxEditProperties(const TQuarvoCxEditProperties&) = delete;
    TQuarvoCxEditProperties& operator=(const TQuarvoCxEditProperties&) = delete;

    // The name of the editor class these properties belong to.
    virtual QString ContainerClassName() const = 0;
    // A new editor of that class with a copy of these properties.
    virtual QWidget* CreateEditor(QWidget* Parent) const = 0;
    // A new object of the same class holding the same settings.
    std::unique_ptr<TQuarvoCxEditProperties> Clone() const;
    // From an object of the same class: every setting, inside one update bracket. From any other: the common part.
    virtual void Assign(const TQuarvoCxEditProperties& Source);

    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    Qt::Alignment Alignment() const { return FAlignment; }
    void SetAlignment(Qt::Alignment Value);

    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }
    // Set by the editor that uses these properties.
    std::function<void()> OnPropertiesChanged;

protected:
    TQuarvoCxEditProperties() = default;
    virtual std::unique_ptr<TQuarvoCxEditProperties> NewInstance() const = 0;
    void Changed();

private:
    bool FReadOnly = false;
    Qt::Alignment FAlignment = Qt::AlignLeft;
    int FUpdateCount = 0;
    bool FChangedInUpdate = false;
};

class TQuarvoCxTextEditProperties : public TQuarvoCxEditProperties {
public:
    TQuarvoCxTextEditProperties() = default;
    QString ContainerClassName() const override { return QStringLiteral("TQuarvoCxTextEdit"); }
    QWidget* CreateEditor(QWidget* Parent) const override;
    void Assign(const TQuarvoCxEditProperties& Source) override;
    bool EditOnce() const { return FEditOnce; }
    void SetEditOnce(bool Value) { FEditOnce = Value; }
    // The case that typed characters take in the editor (miechc_Normal: as typed).
    TMaskItem_Edit_CharCase CharCase() const { return FCharCase; }
    void SetCharCase(TMaskItem_Edit_CharCase Value);
    // AText in CharCase (the system locale's upper or lower case, of the same length); unchanged for miechc_Normal
    // and for an ordinal past the last.
    QString ApplyCharCase(const QString& AText) const;

protected:
    std::unique_ptr<TQuarvoCxEditProperties> NewInstance() const override;

private:
    bool FEditOnce = false;
    TMaskItem_Edit_CharCase FCharCase = TMaskItem_Edit_CharCase::miechc_Normal;
};

class TQuarvoCxNumericEditProperties : public TQuarvoCxEditProperties {
public:
    TQuarvoCxNumericEditProperties() = default;
    QString ContainerClassName() const override { return QStringLiteral("TQuarvoCxNumericEdit"); }
    QWidget* CreateEditor(QWidget* Parent) const override;
    void Assign(const TQuarvoCxEditProperties& Source) override;

    int Decimals() const { return FDecimals; }
    void SetDecimals(int Value) { FDecimals = Value; }
    bool Signed() const { return FSigned; }
    void SetSigned(bool Value) { FSigned = Value; }
    bool Exponent() const { return FExponent; }
    void SetExponent(bool Value) { FExponent = Value; }
    bool General() const { return FGeneral; }
    void SetGeneral(bool Value) { FGeneral = Value; }
    bool EmptyZero() const { return FEmptyZero; }
    void SetEmptyZero(bool Value) { FEmptyZero = Value; }
    double MinValue() const { return FMinValue; }
    void SetMinValue(double Value) { FMinValue = Value; }
    double MaxValue() const { return FMaxValue; }
    void SetMaxValue(double Value) { FMaxValue = Value; }
    const TQ_EditSpellCheck& OnEditSpellCheck() const { return FOnEditSpellCheck; }
    void SetOnEditSpellCheck(TQ_EditSpellCheck Value) { FOnEditSpellCheck = std::move(Value); }

    // The pack's test whether a display value may be accepted: empty is valid; otherwise the trimmed text must
    // read as a float (Exponent, General or Decimals > 0) or as an integer with FormatSettings. No range check.
    bool IsDisplayValueValid(const QString& ADisplayValue) const;
    // MinValue .. MaxValue when the two differ (exactly); the value itself otherwise.
    double LimitValue(double AValue) const;
    // The text of a value by the first rule that applies: EmptyZero and 0 empty; General 16 significant digits;
    // Exponent; Decimals < 1 the rounded integer (halves to even); fixed with Decimals decimals.
    QString FormatValue(double AValue) const;

protected:
    std::unique_ptr<TQuarvoCxEditProperties> NewInstance() const override;

private:
    int FDecimals = 0;
    bool FSigned = false;
    bool FExponent = false;
    bool FGeneral = false;
    bool FEmptyZero = true;
    double FMinValue = 0;
    double FMaxValue = 0;
    TQ_EditSpellCheck FOnEditSpellCheck;
};

class TQuarvoCxButtonEditProperties : public TQuarvoCxEditProperties {
public:
    TQuarvoCxButtonEditProperties() = default;
    QString ContainerClassName() const override { return QStringLiteral("TQuarvoPxButtonEdit"); }
    QWidget* CreateEditor(QWidget* Parent) const override;
    void Assign(const TQuarvoCxEditProperties& Source) override;
    const TQ_EditSpellCheck& OnEditSpellCheck() const { return FOnEditSpellCheck; }
    void SetOnEditSpellCheck(TQ_EditSpellCheck Value) { FOnEditSpellCheck = std::move(Value); }

protected:
    std::unique_ptr<TQuarvoCxEditProperties> NewInstance() const override;

private:
    TQ_EditSpellCheck FOnEditSpellCheck;
};

// The drop-down's list style: lsEditList lets the user type and offers the list.
enum class TcxEditDropDownListStyle : quint8 { lsEditFixedList, lsEditList, lsFixedList };

class TQuarvoCxComboBoxProperties : public TQuarvoCxEditProperties {
public:
    TQuarvoCxComboBoxProperties() = default;
    QString ContainerClassName() const override { return QStringLiteral("TQuarvoPxComboBox"); }
    QWidget* CreateEditor(QWidget* Parent) const override;
    void Assign(const TQuarvoCxEditProperties& Source) override;
    const TQ_EditSpellCheck& OnEditSpellCheck() const { return FOnEditSpellCheck; }
    void SetOnEditSpellCheck(TQ_EditSpellCheck Value) { FOnEditSpellCheck = std::move(Value); }
    TcxEditDropDownListStyle DropDownListStyle() const { return FDropDownListStyle; }
    // The lines offered by the list.
    TStringList& Items() { return FItems; }
    const TStringList& Items() const { return FItems; }
    // The resource of the drop-down button's glyph.
    static QString ButtonGlyphResource() { return QStringLiteral(":/bitmaps/BTNDOWN"); }

protected:
    std::unique_ptr<TQuarvoCxEditProperties> NewInstance() const override;

private:
    TQ_EditSpellCheck FOnEditSpellCheck;
    TcxEditDropDownListStyle FDropDownListStyle = TcxEditDropDownListStyle::lsEditList;
    TStringList FItems;
};

// The settings of the memo (blob) edit: the common part only. The editor always edits its text in the drop-down
// memo and never drops down by itself when it opens.
class TQuarvoCxBlobEditProperties : public TQuarvoCxEditProperties {
public:
    TQuarvoCxBlobEditProperties() = default;
    QString ContainerClassName() const override { return QStringLiteral("TQuarvoCxBlobEdit"); }
    QWidget* CreateEditor(QWidget* Parent) const override;

protected:
    std::unique_ptr<TQuarvoCxEditProperties> NewInstance() const override;
};

// Creates new properties of one registered class.
using TCxEditPropertiesFactory = std::function<std::unique_ptr<TQuarvoCxEditProperties>()>;
// The factory of "QuarvoCxNumericEditProperties", "QuarvoCxButtonEditProperties" or "QuarvoCxComboBoxProperties"
// (names compared without case); an empty function for any other name.
TCxEditPropertiesFactory FindCxEditPropertiesClass(const QString& AName);

// ---- the spell-check hook ----

// The checker of one editor and its handler: Run fills the marks, Paint draws them under the text. The checker is
// made on the first run with a handler and freed when the handler is removed.
class TQuarvoCxSpellHook {
public:
    // AEditor is the widget redrawn after a change (for a drop-down: its line edit).
    explicit TQuarvoCxSpellHook(QWidget* AEditor) : FEditor(AEditor) {}
    // Nothing without a handler; otherwise clears the marks, sets Content and CursorPos and calls the handler with
    // the editor (as a TObject of its own) and the checker.
    void Run(const QString& AText, int ACursorPos, TObject* ASender, const TQ_EditSpellCheck& AHandler);
    void FreeChecker() { FChecker.reset(); }
    // After the handler changed: a handler runs once from position 0, none frees the checker; the editor is
    // redrawn either way.
    void HandlerChanged(const QString& AText, TObject* ASender, const TQ_EditSpellCheck& AHandler);
    TQuarvoEditSpellChecker* Checker() const { return FChecker.get(); }
    // Draws the marks into the band (nothing without marks or with an empty band).
    void Paint(QPainter& APainter, const QRect& ABand) const;

private:
    QWidget* FEditor;
    std::unique_ptr<TQuarvoEditSpellChecker> FChecker;
};

// The band under the text of a line edit: from the text rectangle's bottom to the bottom of the client area.
QRect LineEditUnderlineBand(const QLineEdit& AEdit);

// The editor as a TObject, for handlers that take a sender of that kind: FindEditor gives the widget back.
class TQuarvoCxEditSender : public TObject {
public:
    explicit TQuarvoCxEditSender(QWidget* AEditor) : FEditor(AEditor) {}
    QWidget* Editor() const { return FEditor; }

private:
    QWidget* FEditor;
};

// ---- editors ----

// A text edit that, with EditOnce, takes one entry: once content is detected (Enter or Tab with a text, or entering
// or leaving with a text) typing is refused; Delete then selects the whole text and clears the mark. Typed characters
// take the properties' CharCase; a pasted text stays as it is (the grid stores a cell's text in its field's case).
class TQuarvoCxTextEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TQuarvoCxTextEdit(QWidget* Parent = nullptr);
    ~TQuarvoCxTextEdit() override;

    TQuarvoCxTextEditProperties& Properties() { return *FProperties; }
    // Assigns into the existing properties.
    void SetProperties(const TQuarvoCxEditProperties& Value) { FProperties->Assign(Value); }
    bool EditOnce() const { return FProperties->EditOnce(); }
    void SetEditOnce(bool Value) { FProperties->SetEditOnce(Value); }
    bool ContentDetected() const { return FContentDetected; }
    // The text with leading and trailing blanks removed is empty.
    bool IsEmpty() const { return text().trimmed().isEmpty(); }

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    void DetectContent();
    std::unique_ptr<TQuarvoCxTextEditProperties> FProperties;
    bool FContentDetected = false;
};

class TQuarvoPxTextEdit : public TQuarvoCxTextEdit {
    Q_OBJECT
public:
    using TQuarvoCxTextEdit::TQuarvoCxTextEdit;
};

// The numeric edit. Typing admits the digits, "+" and "-" with Signed, one decimal separator and no more than
// Decimals decimals (a further digit at the end is dropped, elsewhere it replaces the character right of the
// caret); with Exponent or General "+", "-", digits, "E", "e" and separators. Other characters are dropped silently.
// Leaving the edit writes the limited value (with a beep) when it differs from the text's.
class TQuarvoCxNumericEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TQuarvoCxNumericEdit(QWidget* Parent = nullptr);
    ~TQuarvoCxNumericEdit() override;

    TQuarvoCxNumericEditProperties& Properties() { return *FProperties; }
    const TQuarvoCxNumericEditProperties& Properties() const { return *FProperties; }
    void SetProperties(const TQuarvoCxEditProperties& Value) { FProperties->Assign(Value); }

    // The text read with FormatSettings and limited; MinValue when it is no number.
    double Value() const;
    // Shows the value by the formatting rules; not limited.
    void SetValue(double AValue);
    // Value rounded, halves to the even neighbour.
    int ValueInt() const;
    void SetValueInt(int AValue) { SetValue(AValue); }
    // The value as it is stored: empty for 0 with EmptyZero; with Decimals the text as shown with "." as
    // separator; otherwise the decimal text of ValueInt.
    QString AsQuarvoNumericText() const;

    int Decimals() const { return FProperties->Decimals(); }
    void SetDecimals(int Value) { FProperties->SetDecimals(Value); }
    bool Signed() const { return FProperties->Signed(); }
    void SetSigned(bool Value) { FProperties->SetSigned(Value); }
    bool Exponent() const { return FProperties->Exponent(); }
    void SetExponent(bool Value) { FProperties->SetExponent(Value); }
    bool General() const { return FProperties->General(); }
    void SetGeneral(bool Value) { FProperties->SetGeneral(Value); }
    bool EmptyZero() const { return FProperties->EmptyZero(); }
    void SetEmptyZero(bool Value) { FProperties->SetEmptyZero(Value); }
    double MinValue() const { return FProperties->MinValue(); }
    void SetMinValue(double Value) { FProperties->SetMinValue(Value); }
    double MaxValue() const { return FProperties->MaxValue(); }
    void SetMaxValue(double Value) { FProperties->SetMaxValue(Value); }
    const TQ_EditSpellCheck& OnEditSpellCheck() const { return FProperties->OnEditSpellCheck(); }
    // A handler runs the check once from position 0; none frees the checker. The band is redrawn either way.
    void SetOnEditSpellCheck(TQ_EditSpellCheck Value);
    // OnEditSpellCheck := the handler when AValue is set, else none.
    void SpellCheckChanged(bool AValue, const TQ_EditSpellCheck& EventHandler);
    TQuarvoEditSpellChecker* EditSpellChecker() const { return FSpellHook.Checker(); }

    // Decimals 0, Signed, Exponent and General off.
    void DefineIntegerInput();
    void DefineFloatInput(int ADecimals, bool ASigned, bool AExponent, bool AGeneral);
    bool IsDisplayValueValid() const { return FProperties->IsDisplayValueValid(text()); }
    // Whether the typing filter lets the character through (it may still replace the character right of the
    // caret, see keyPressEvent).
    bool AcceptsChar(QChar Key) const;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;

private:
    void RunSpellCheck(int ACursorPos);
    std::unique_ptr<TQuarvoCxNumericEditProperties> FProperties;
    TQuarvoCxSpellHook FSpellHook{this};
    TQuarvoCxEditSender FSender{this};
};

// The designable numeric edit: zero is shown as 0.
class TQuarvoNumericEdit : public TQuarvoCxNumericEdit {
    Q_OBJECT
public:
    explicit TQuarvoNumericEdit(QWidget* Parent = nullptr);
};

// The date edit: a line edit with a drop-down calendar (button at the right, or F2) offering Clear and Today (and
// Now after AsDateTime). A click on a day (or Enter, or a double click) takes it and closes the calendar. While the
// text is no date an error icon shows inside the edit.
class TQuarvoCxDateEdit : public QLineEdit {
    Q_OBJECT
public:
    enum class TcxCalendarKind : quint8 { ckDate, ckDateTime };
    explicit TQuarvoCxDateEdit(QWidget* Parent = nullptr);
    ~TQuarvoCxDateEdit() override;

    // Date and time entry with the Now button.
    void AsDateTime();
    TcxCalendarKind Kind() const { return FKind; }
    // The date of the text; 0 when the text is empty or no date.
    TDateTime QuarvoDate() const;
    // Above 0: the date, cut to whole days unless the kind is ckDateTime; 0, negative or NaN: an empty text.
    void SetQuarvoDate(TDateTime Value);
    // The text is empty or a date (date and time with ckDateTime).
    bool IsValid() const;
    // Hides the error icon once the text is valid.
    void CheckRemoveErrorIcon();
    bool ErrorIconVisible() const;
    // Opens the calendar below the edit.
    void DropDown();
    QFrame* Popup() const { return FPopup; }
    QCalendarWidget* Calendar() const { return FCalendar; }

signals:
    // The calendar, or one of its buttons, set the text.
    void DateChosen();

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    QString DateText(TDateTime Value) const;
    void ClosePopup(bool ATake, TDateTime AValue);
    TcxCalendarKind FKind = TcxCalendarKind::ckDate;
    QAction* FButtonAction;
    QAction* FErrorAction;
    QFrame* FPopup;
    QCalendarWidget* FCalendar;
    QWidget* FNowButton;
};

class TQuarvoDateEdit : public TQuarvoCxDateEdit {
    Q_OBJECT
public:
    using TQuarvoCxDateEdit::TQuarvoCxDateEdit;
};

// The memo (blob) edit: a line edit over the whole text, line breaks kept in the text (shown as blanks), with a
// drop-down button ("BTNDOWN") that opens a memo below the edit holding the text line by line. OK takes a changed
// memo into the edit (lines joined by CR LF, or by LF when the text had only LF line breaks) and marks it as
// modified; Cancel, Escape or a click outside drops the memo's changes. Read-only, the memo only shows the text.
// The edit takes texts of any length.
class TQuarvoCxBlobEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TQuarvoCxBlobEdit(QWidget* Parent = nullptr);
    ~TQuarvoCxBlobEdit() override;

    TQuarvoCxBlobEditProperties& Properties() { return *FProperties; }
    void SetProperties(const TQuarvoCxEditProperties& Value) { FProperties->Assign(Value); }
    // Opens the memo below the edit with the edit's text.
    void DropDown();
    // Closes the memo; with ATake a changed memo's text goes into the edit (not when read-only).
    void CloseUp(bool ATake);
    QFrame* Popup() const { return FPopup; }
    QPlainTextEdit* Memo() const { return FMemo; }
    QPushButton* OKButton() const { return FOKButton; }

protected:
    bool eventFilter(QObject* Object, QEvent* Event) override;

private:
    std::unique_ptr<TQuarvoCxBlobEditProperties> FProperties;
    QAction* FButtonAction;
    QFrame* FPopup;
    QPlainTextEdit* FMemo;
    QPushButton* FOKButton;
    QString FLineBreak;   // of the text the memo was opened with
};

// The time edit in hours and minutes, without buttons; Ctrl+Up and Ctrl+Down step the section at the caret.
class TQuarvoCxTimeEdit : public QTimeEdit {
    Q_OBJECT
public:
    explicit TQuarvoCxTimeEdit(QWidget* Parent = nullptr);
    // The text; empty while the time is 00:00.
    QString QuarvoTime() const;
    // A non-empty value becomes the text ("H:mm"); an empty one sets 00:00.
    void SetQuarvoTime(const QString& Value);

protected:
    void keyPressEvent(QKeyEvent* Event) override;
};

class TQuarvoTimeEdit : public TQuarvoCxTimeEdit {
    Q_OBJECT
public:
    using TQuarvoCxTimeEdit::TQuarvoCxTimeEdit;
};

// The mask edit: EditMask is a picture mask as TQuarvoEditMask reads it ("picture;save-literals;blank"). The text
// is valid when it is empty or fills the mask completely; otherwise ValidationError gives ValidateMessage, or text
// 1638 with the picture up to the first ";".
class TQuarvoCxMaskEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TQuarvoCxMaskEdit(QWidget* Parent = nullptr);

    QString EditMask() const { return FEditMask; }
    void SetEditMask(const QString& Value);
    QString ValidateMessage() const { return FValidateMessage; }
    void SetValidateMessage(const QString& Value) { FValidateMessage = Value; }
    // The edit value is Null (no text) or the text is the mask's empty form.
    bool IsEmpty() const;
    // True when the current text is accepted; otherwise false with the error text.
    bool ValidateEdit(QString& ErrorText) const;
    // The message of a failed validation (see above).
    QString ValidationErrorText() const;
    // Shown after leaving the edit while the text is not accepted, until it is.
    bool ErrorIconVisible() const;

protected:
    void focusOutEvent(QFocusEvent* Event) override;

private:
    void RefreshErrorIcon();
    QString FEditMask;
    QString FValidateMessage;
    QAction* FErrorAction;
};

class TQuarvoMaskEdit : public TQuarvoCxMaskEdit {
    Q_OBJECT
public:
    using TQuarvoCxMaskEdit::TQuarvoCxMaskEdit;
};

// The Qt input mask for a picture mask (the typing guide of the mask edit): place characters mapped to Qt's, Qt's
// own meta characters written as literals.
QString EditMaskToInputMask(const QString& AEditMask);

// The button edit with the spell-check hook.
class TQuarvoPxButtonEdit : public TQuarvoButtonEdit {
    Q_OBJECT
public:
    explicit TQuarvoPxButtonEdit(QWidget* Parent = nullptr);
    ~TQuarvoPxButtonEdit() override;

    TQuarvoCxButtonEditProperties& Properties() { return *FProperties; }
    void SetProperties(const TQuarvoCxEditProperties& Value) { FProperties->Assign(Value); }
    const TQ_EditSpellCheck& OnEditSpellCheck() const { return FProperties->OnEditSpellCheck(); }
    void SetOnEditSpellCheck(TQ_EditSpellCheck Value);
    void SpellCheckChanged(bool AValue, const TQ_EditSpellCheck& EventHandler);
    TQuarvoEditSpellChecker* EditSpellChecker() const { return FSpellHook.Checker(); }

protected:
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;

private:
    std::unique_ptr<TQuarvoCxButtonEditProperties> FProperties;
    TQuarvoCxSpellHook FSpellHook{this};
    TQuarvoCxEditSender FSender{this};
};

// The editable drop-down (list style lsEditList, glyph "BTNDOWN") with the spell-check hook.
class TQuarvoPxComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TQuarvoPxComboBox(QWidget* Parent = nullptr);
    ~TQuarvoPxComboBox() override;

    TQuarvoCxComboBoxProperties& Properties() { return *FProperties; }
    void SetProperties(const TQuarvoCxEditProperties& Value);
    // The properties' lines; writing assigns them and refills the list.
    const TStringList& Items() const { return FProperties->Items(); }
    void SetItems(const TStringList& Value);
    const TQ_EditSpellCheck& OnEditSpellCheck() const { return FProperties->OnEditSpellCheck(); }
    void SetOnEditSpellCheck(TQ_EditSpellCheck Value);
    void SpellCheckChanged(bool AValue, const TQ_EditSpellCheck& EventHandler);
    TQuarvoEditSpellChecker* EditSpellChecker() const { return FSpellHook.Checker(); }

protected:
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    void FillList();
    void RunSpellCheck(int ACursorPos);
    std::unique_ptr<TQuarvoCxComboBoxProperties> FProperties;
    TQuarvoCxSpellHook FSpellHook{this};
    TQuarvoCxEditSender FSender{this};
};

// Inserts the text at the caret, puts the caret at the old caret position + ACursorOffset with no selection and
// marks the editor as modified. The text around the caret stays. Nothing for an editor without a line edit.
void CxEditInsertText(QWidget* AEditor, const QString& AText, int ACursorOffset);

} // namespace quarvo
