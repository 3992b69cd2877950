#include "ui/controls/QuarvoEditControls.h"

#include "base/QuarvoStringLists.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoEditChecks.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextCursor>

namespace quarvo {

void MessageBeep() {
    if (MessageBeepHook)
        MessageBeepHook();
    else
        QApplication::beep();
}

// ---- validation indicator ----

TQuarvoEditNotify::TQuarvoEditNotify(QWidget* AOwner) : FOwner(AOwner), FValidationImage(new QLabel) {
    FValidationImage->setParent(AOwner->parentWidget());
    FValidationImage->resize(16, 16);
    FValidationImage->setAttribute(Qt::WA_TranslucentBackground);
    FValidationImage->setVisible(!AOwner->isHidden());
}

TQuarvoEditNotify::~TQuarvoEditNotify() {
    delete FValidationImage;
}

void TQuarvoEditNotify::DoChange(const QString& AText) {
    int imageIndex = -1;
    QString hint;
    switch (FCheckMethod) {
    case TSimpleCheckMethod::scm_FileName: EditCheckFileName(AText, imageIndex, hint); break;
    case TSimpleCheckMethod::scm_FolderName: EditCheckFolderName(AText, imageIndex, hint); break;
    case TSimpleCheckMethod::scm_FileNameNotExists: EditCheckFileNameNotExists(AText, imageIndex, hint); break;
    case TSimpleCheckMethod::scm_CheckEmpty: EditCheckNotEmpty(AText, imageIndex, hint); break;
    case TSimpleCheckMethod::scm_None: break;
    }
    if (FOnRefreshValidationImage) FOnRefreshValidationImage(FOwner, AText, imageIndex, hint);
    FImageIndex = imageIndex;
    FValidationImage->setToolTip(hint);
    FValidationImage->setVisible(!FOwner->isHidden());
    if (!FValidationImage->isHidden()) {
        FValidationImage->clear();
        if (PropertyImages && imageIndex >= 0 && imageIndex < PropertyImages->size())
            FValidationImage->setPixmap(PropertyImages->at(imageIndex).pixmap(16, 16));
        FValidationImage->update();
    }
}

void TQuarvoEditNotify::DoResize() {
    FValidationImage->move(FOwner->x() + FOwner->width() + 5, FOwner->y() + 2);
}

// ---- edits ----

TQuarvoCustomEdit::TQuarvoCustomEdit(QWidget* Parent) : QLineEdit(Parent) {
    connect(this, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FNotify) FNotify->DoChange(Text);
    });
}

TQuarvoCustomEdit::~TQuarvoCustomEdit() = default;

namespace {

// The control's notify object, created and placed on the first call.
TQuarvoEditNotify* NotifyNeeded(std::unique_ptr<TQuarvoEditNotify>& ANotify, QWidget* AOwner) {
    if (!ANotify) {
        ANotify = std::make_unique<TQuarvoEditNotify>(AOwner);
        ANotify->DoResize();
    }
    return ANotify.get();
}

} // namespace

TQuarvoEditNotify* TQuarvoCustomEdit::Notify() {
    return NotifyNeeded(FNotify, this);
}

bool TQuarvoCustomEdit::IsEmpty() const {
    return text().trimmed().isEmpty();
}

void TQuarvoCustomEdit::resizeEvent(QResizeEvent* Event) {
    GuardedPaintCall([&] {
        if (FNotify) FNotify->DoResize();
        QLineEdit::resizeEvent(Event);
    });
}

void TQuarvoCustomEdit::focusInEvent(QFocusEvent* Event) {
    const bool leftClick = QApplication::mouseButtons().testFlag(Qt::LeftButton) && underMouse();
    QLineEdit::focusInEvent(Event);
    if (FAutoSelect && !leftClick) selectAll();
}

TQuarvoEdit::TQuarvoEdit(QWidget* Parent) : TQuarvoCustomEdit(Parent) {}

QString ButtonEditGlyphResource(TQuarvoButtonEditGlyph Glyph) {
    switch (Glyph) {
    case TQuarvoButtonEditGlyph::btglyph_3Dots: return QStringLiteral(":/bitmaps/BTN3DOTS");
    case TQuarvoButtonEditGlyph::btglyph_Calc: return QStringLiteral(":/bitmaps/BTNCALC");
    case TQuarvoButtonEditGlyph::btglyph_Dictionar: break;
    }
    return QStringLiteral(":/bitmaps/BTNDICT");
}

namespace {
// The frame of a line edit: the controls' given positions are inside it.
constexpr int EditFrame = 2;
} // namespace

TQuarvoButtonEdit::TQuarvoButtonEdit(QWidget* Parent) : TQuarvoCustomEdit(Parent), FButton(new QToolButton(this)) {
    FButton->resize(17, 17);
    FButton->setAutoRaise(true);
    FButton->setCursor(Qt::ArrowCursor);
    FButton->setFocusPolicy(Qt::NoFocus);
    FButton->setIcon(QIcon(QPixmap(ButtonEditGlyphResource(FButtonGlyph))));
    FButton->setIconSize(QSize(10, 12));
    connect(FButton, &QToolButton::clicked, this, [this] { PickButtonClick(); });
    PlaceButton();
}

void TQuarvoButtonEdit::SetButtonGlyph(TQuarvoButtonEditGlyph Value) {
    if (Value == FButtonGlyph) return;
    FButtonGlyph = Value;
    FButton->setIcon(QIcon(QPixmap(ButtonEditGlyphResource(Value))));
}

void TQuarvoButtonEdit::PickButtonClick() {
    emit ButtonClick();
}

void TQuarvoButtonEdit::keyPressEvent(QKeyEvent* Event) {
    GuardedCall([&] {
        if (Event->key() == Qt::Key_F2) PickButtonClick();
        if (Event->key() == Qt::Key_PageDown) {
            Event->accept();
            return;
        }
        TQuarvoCustomEdit::keyPressEvent(Event);
    });
}

void TQuarvoButtonEdit::resizeEvent(QResizeEvent* Event) {
    GuardedPaintCall([&] {
        TQuarvoCustomEdit::resizeEvent(Event);
        if (height() <= 4) {
            resize(width(), 5);
            return;
        }
        PlaceButton();
    });
}

// The button at the right edge inside the frame, as high as the edit's inside; the text ends 2 pixels before it.
void TQuarvoButtonEdit::PlaceButton() {
    const int buttonWidth = FButton->width();
    FButton->setGeometry(width() - buttonWidth - EditFrame, EditFrame, buttonWidth, height() - 2 * EditFrame);
    setTextMargins(0, 0, buttonWidth + 2, 0);
}

// ---- drop-downs ----

TQuarvoComboBox::TQuarvoComboBox(QWidget* Parent) : QComboBox(Parent) {
    connect(this, &QComboBox::currentTextChanged, this, [this](const QString& Text) {
        if (FNotify) FNotify->DoChange(Text);
    });
}

TQuarvoComboBox::~TQuarvoComboBox() = default;

TQuarvoEditNotify* TQuarvoComboBox::Notify() {
    return NotifyNeeded(FNotify, this);
}

bool TQuarvoComboBox::IsEmpty() const {
    return currentText().trimmed().isEmpty();
}

void TQuarvoComboBox::SetQuarvoHelpText(const QString& Value) {
    addItem(Value);
    setCurrentIndex(0);
}

void TQuarvoComboBox::resizeEvent(QResizeEvent* Event) {
    GuardedPaintCall([&] {
        if (FNotify) FNotify->DoResize();
        QComboBox::resizeEvent(Event);
    });
}

TQuarvoCBDropDown::TQuarvoCBDropDown(QWidget* Parent) : TQuarvoComboBox(Parent) {
    setEditable(true);
}

void TQuarvoCBDropDown::SetQuarvoHelpText(const QString& Value) {
    setEditable(false);
    TQuarvoComboBox::SetQuarvoHelpText(Value);
}

TQuarvoCBDropDownList::TQuarvoCBDropDownList(QWidget* Parent) : TQuarvoComboBox(Parent) {}

bool TQuarvoCBDropDownList::SetTextExt(const QString& Value, bool SelectFirstWhenNotFounded) {
    setCurrentIndex(findText(Value, Qt::MatchFixedString));
    if (SelectFirstWhenNotFounded && currentIndex() < 0 && count() > 0) {
        setCurrentIndex(0);
        return true;
    }
    return false;
}

QString TQuarvoCBDropDownList::SelectedDescriptor() const {
    return LastBracketContent(currentText(), QLatin1Char('['), QLatin1Char(']'));
}

void TQuarvoCBDropDownList::SetSelectedDescriptor(const QString& Value) {
    TStringList lines;
    for (int i = 0; i < count(); ++i) lines.Add(itemText(i));
    const int index = IndexOfBracketKey(lines, Value);
    setCurrentIndex(index >= 0 ? index : (count() > 0 ? 0 : -1));
}

int TQuarvoCBDropDownList::SelectedNumericDescriptor() const {
    bool ok = false;
    const int value = SelectedDescriptor().toInt(&ok);
    return ok ? value : 0;
}

void TQuarvoCBDropDownList::SetSelectedNumericDescriptor(int Value) {
    SetSelectedDescriptor(QString::number(Value));
}

void TQuarvoCBDropDownList::SetupEnumerationItems(std::span<const TEnumerationPropertyItem> AEnumerationItems,
                                                  int ASelectItem) {
    FEnumerationItems.resize(AEnumerationItems.size());
    for (size_t i = 0; i < AEnumerationItems.size(); ++i) {
        const TEnumerationPropertyItem& item = AEnumerationItems[i];
        QString text = GetTextCapitalized(item.Res);
        if (item.Res2 > 0) text += item.Res2C + GetText(item.Res2);
        FEnumerationItems[i] = {item.Item, text};
        addItem(text);
    }
    if (ASelectItem != -1) SelectEnumerationItem(ASelectItem);
}

void TQuarvoCBDropDownList::SelectEnumerationItem(int AValue) {
    int index = -1;
    for (const TEnumerationPropertyItemEntry& entry : FEnumerationItems) {
        if (entry.Item != AValue) continue;
        index = findText(entry.Text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0) break;
    }
    setCurrentIndex(index);
}

int TQuarvoCBDropDownList::SelectedEnumerationItem() const {
    const QString text = currentText();
    for (const TEnumerationPropertyItemEntry& entry : FEnumerationItems)
        if (entry.Text == text) return entry.Item;
    return 0;
}

void TQuarvoCBDropDownList::RemoveEnumerationItem(int AValue) {
    for (const TEnumerationPropertyItemEntry& entry : FEnumerationItems) {
        if (entry.Item != AValue) continue;
        const int index = findText(entry.Text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0) {
            removeItem(index);
            return;
        }
    }
}

// ---- memo ----

TQuarvoMemo::TQuarvoMemo(QWidget* Parent) : QPlainTextEdit(Parent) {
    setTabChangesFocus(true);
}

void TQuarvoMemo::SetWantTab(bool Value) {
    FWantTab = Value;
    setTabChangesFocus(!Value);
}

bool TQuarvoMemo::IsEmpty() const {
    return toPlainText().trimmed().isEmpty();
}

void TQuarvoMemo::InsertText(const QString& AText) {
    QTextCursor cursor = textCursor();
    cursor.setPosition(cursor.selectionStart());
    cursor.insertText(AText);
    setTextCursor(cursor);
}

void TQuarvoMemo::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_A && Event->modifiers().testFlag(Qt::ControlModifier)) {
        selectAll();
        Event->accept();
        return;
    }
    if (FWantTab && (Event->key() == Qt::Key_Tab || Event->key() == Qt::Key_Backtab)) {
        Event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(Event);
}

} // namespace quarvo
