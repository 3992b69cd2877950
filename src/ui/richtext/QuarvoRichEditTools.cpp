/*
 * Turns clicks, box choices and menu picks into character and paragraph formatting of a QTextEdit,
 * and shows the format at the cursor back on the same controls. TRichEditWithButtons connects the
 * controls and passes requests to TcxREController, which for most of them builds a small wrapper
 * around the edit and hands it to its manager. Colours take a detour: the pop-up reports a pick
 * through OnColorChange, and the bar remembers whether it is meant for the text or the background.
 * Selection changes refresh the buttons, while mouse releases and arrow keys refresh the font and
 * size boxes. List changes hold back the button refresh with a flag until they are done.
 */
#include "ui/richtext/QuarvoRichEditTools.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoColors.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "ui/controls/SignBox.h"

#include <QColorDialog>
#include <QComboBox>
#include <QCursor>
#include <QFontComboBox>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>

namespace quarvo {

namespace {

// Merges the character format into the selection (the word under the cursor without one, as the editor does).
void MergeSelectionFormat(QTextEdit* Edit, const QTextCharFormat& Format) {
    // textCursor() returns a copy. With a selection its merge reaches the document; without one
    // the change is lost with the copy, and it is the call on the edit itself that makes text
    // typed next take the format.
    QTextCursor cursor = Edit->textCursor();
    cursor.mergeCharFormat(Format);
    Edit->mergeCurrentCharFormat(Format);
}

// Applies F to the block format of every paragraph of the selection.
template <class F>
void ChangeBlockFormat(QTextEdit* Edit, F&& Change) {
    QTextCursor cursor = Edit->textCursor();
    // The starting values come from the paragraph that holds the cursor position, so all selected
    // paragraphs end with the same result, whatever they had before.
    QTextBlockFormat format = cursor.blockFormat();
    Change(format);
    cursor.mergeBlockFormat(format);
}

} // namespace

// ---- wrappers ----

TBase::TBase(QTextEdit* acxRichEdit) : FcxRichEdit(acxRichEdit) {
    // The wrappers use the edit without further checks, so a null one has to stop here. As the
    // controller builds its wrappers per call, the exception comes from the first such call and
    // not from the controller's constructor.
    if (!acxRichEdit) throw Exception(QStringLiteral("Fehlermeldung"));
}

// The first family of the format at the cursor; text without a family of its own shows in the
// document's default font, so that one is reported.
QString TcxRESelection::GetFontName() const {
    const QStringList families = FcxRichEdit->textCursor().charFormat().fontFamilies().toStringList();
    return families.isEmpty() ? FcxRichEdit->document()->defaultFont().family() : families.first();
}

void TcxRESelection::SetFontName(const QString& AFontName) {
    QTextCharFormat format;
    format.setFontFamilies({AFontName});
    MergeSelectionFormat(FcxRichEdit, format);
}

void TcxRESelection::SetFontName(const QFontComboBox* AFontNameCB) {
    if (AFontNameCB) SetFontName(AFontNameCB->currentFont().family());
}

int TFontSizeFromRE::GetFontSize() const {
    const QTextCharFormat format = FcxRichEdit->textCursor().charFormat();
    // A size is stored in the format only where it was set explicitly; elsewhere the document's
    // default font counts. Rounding turns 10.5 into 11. A default font sized in pixels gives -1,
    // for which the size box has no entry.
    const double size = format.hasProperty(QTextFormat::FontPointSize)
                            ? format.fontPointSize()
                            : FcxRichEdit->document()->defaultFont().pointSizeF();
    return qRound(size);
}

void TFontSizeFromRE::SetFontSize(int AFontSize) {
    QTextCharFormat format;
    format.setFontPointSize(AFontSize);
    MergeSelectionFormat(FcxRichEdit, format);
}

TColor TcxREBackColor::GetBackColor() const {
    const QTextCharFormat format = FcxRichEdit->textCursor().charFormat();
    // Text without a background brush reports the window colour, as that is what shows behind it.
    return format.background().style() == Qt::NoBrush ? clWindow : QColorToTColor(format.background().color());
}

void TcxREBackColor::SetBackColor(TColor AColor) {
    QTextCharFormat format;
    format.setBackground(TColorToQColor(AColor));
    MergeSelectionFormat(FcxRichEdit, format);
}

TRESubscriptFormat TcxREScript::GetScriptStyle() const {
    switch (FcxRichEdit->textCursor().charFormat().verticalAlignment()) {
    case QTextCharFormat::AlignSubScript:
        return TRESubscriptFormat::cfSubscript;
    case QTextCharFormat::AlignSuperScript:
        return TRESubscriptFormat::cfSuperscript;
    default:
        return TRESubscriptFormat::cfNormal;
    }
}

void TcxREScript::SetSubSuperScript(TRESubscriptFormat AFormat) {
    QTextCharFormat format;
    switch (AFormat) {
    case TRESubscriptFormat::cfSuperscript:
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        break;
    case TRESubscriptFormat::cfSubscript:
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        break;
    default:
        // The normal alignment must be written out: a merge changes only the properties it
        // carries, so an empty format would leave the text raised or lowered.
        format.setVerticalAlignment(QTextCharFormat::AlignNormal);
        break;
    }
    MergeSelectionFormat(FcxRichEdit, format);
}

TRENumberingStyle TNumbering::GetNumbering() const {
    // Any list counts here, a bulleted one too; RefreshButtons looks at the list style itself to
    // tell the two apart.
    return FcxRichEdit->textCursor().currentList() ? TRENumberingStyle::ns_Number : TRENumberingStyle::ns_None;
}

void TNumbering::SetNumbering() {
    QTextCursor cursor = FcxRichEdit->textCursor();
    // A paragraph already in a decimal list stays as it is, because createList would start a new
    // list and its count would begin again at 1.
    if (QTextList* list = cursor.currentList(); list && list->format().style() == QTextListFormat::ListDecimal) return;
    QTextListFormat format;
    format.setStyle(QTextListFormat::ListDecimal);
    format.setNumberSuffix(QStringLiteral("."));
    format.setIndent(1);
    cursor.createList(format);
}

// Changes only the first-line indent, by one step a call and without a limit, so repeated calls
// add up. The block indent that ToggleList resets is a separate property.
void TIndent::Indent() {
    ChangeBlockFormat(FcxRichEdit, [](QTextBlockFormat& F) { F.setTextIndent(F.textIndent() - IndentStepPoints); });
}

void TIndent::UnIndent() {
    ChangeBlockFormat(FcxRichEdit, [](QTextBlockFormat& F) { F.setTextIndent(F.textIndent() + IndentStepPoints); });
}

void TClearUndo::ClearUndo() {
    // Drops the redo steps as well as the undo steps; the text is untouched.
    FcxRichEdit->document()->clearUndoRedoStacks();
}

// Gives 23 entries: 8 to 12, each size from 14 to 28, then 36, 48 and 72. There is no 13, so
// RefreshBoxes leaves the size box without a choice on text of that size.
QStringList RichEditFontSizes() {
    QStringList sizes;
    for (int size : {8, 9, 10, 11, 12}) sizes << QString::number(size);
    for (int size = 14; size <= 28; ++size) sizes << QString::number(size);
    for (int size : {36, 48, 72}) sizes << QString::number(size);
    return sizes;
}

void TFillCBWithValues::FillCBWithValues(QComboBox* aFontSizeCB) {
    if (!aFontSizeCB) return;
    // The sizes are appended to whatever the box holds, so a second call would list them twice.
    aFontSizeCB->addItems(RichEditFontSizes());
    if (aFontSizeCB->count() > 0) aFontSizeCB->setCurrentIndex(0);
}

// ---- controller ----

TcxREController::TcxREController(QTextEdit* acxRichEdit)
    : FManager(std::make_unique<TcxREManager>()), FcxRichEdit(acxRichEdit) {}

TcxREController::~TcxREController() = default;

// This and the following forwarding methods share one pattern: a wrapper is made for the single
// call, the manager gets a reference to it, and the wrapper goes away on return. No formatting
// state is kept between calls; each getter reads the edit afresh.
QString TcxREController::GetFontName() const {
    auto wrapper = std::make_shared<TcxRESelection>(FcxRichEdit);
    return FManager->GetFontName(*wrapper);
}

void TcxREController::SetFontName(const QString& AFontName) {
    auto wrapper = std::make_shared<TcxRESelection>(FcxRichEdit);
    FManager->SetFontName(*wrapper, AFontName);
}

void TcxREController::SetFontName(const QFontComboBox* AFontNameCB) {
    auto wrapper = std::make_shared<TcxRESelection>(FcxRichEdit);
    FManager->SetFontName(*wrapper, AFontNameCB);
}

int TcxREController::GetFontSize() const {
    auto wrapper = std::make_shared<TFontSizeFromRE>(FcxRichEdit);
    return FManager->GetFontSize(*wrapper);
}

void TcxREController::SetFontSize(int AFontSize) {
    auto wrapper = std::make_shared<TFontSizeFromRE>(FcxRichEdit);
    FManager->SetFontSize(*wrapper, AFontSize);
}

TColor TcxREController::GetBackColor() const {
    auto wrapper = std::make_shared<TcxREBackColor>(FcxRichEdit);
    return FManager->GetBackColor(*wrapper);
}

void TcxREController::SetBackColor(TColor AColor) {
    auto wrapper = std::make_shared<TcxREBackColor>(FcxRichEdit);
    FManager->SetBackColor(*wrapper, AColor);
}

void TcxREController::SetNumbering() {
    auto wrapper = std::make_shared<TNumbering>(FcxRichEdit);
    FManager->SetNumbering(*wrapper);
}

TRENumberingStyle TcxREController::GetNumbering() const {
    auto wrapper = std::make_shared<TNumbering>(FcxRichEdit);
    return FManager->GetNumbering(*wrapper);
}

TRESubscriptFormat TcxREController::GetScriptStyle() const {
    auto wrapper = std::make_shared<TcxREScript>(FcxRichEdit);
    return FManager->GetScriptStyle(*wrapper);
}

void TcxREController::SetSuperScript() {
    auto wrapper = std::make_shared<TcxREScript>(FcxRichEdit);
    FManager->SetSubSuperScript(*wrapper, TRESubscriptFormat::cfSuperscript);
}

void TcxREController::SetSubScript() {
    auto wrapper = std::make_shared<TcxREScript>(FcxRichEdit);
    FManager->SetSubSuperScript(*wrapper, TRESubscriptFormat::cfSubscript);
}

void TcxREController::SetNormalScript() {
    auto wrapper = std::make_shared<TcxREScript>(FcxRichEdit);
    FManager->SetSubSuperScript(*wrapper, TRESubscriptFormat::cfNormal);
}

void TcxREController::Indent() {
    auto wrapper = std::make_shared<TIndent>(FcxRichEdit);
    FManager->Indent(*wrapper);
}

void TcxREController::UnIndent() {
    auto wrapper = std::make_shared<TIndent>(FcxRichEdit);
    FManager->UnIndent(*wrapper);
}

void TcxREController::ClearUndo() {
    auto wrapper = std::make_shared<TClearUndo>(FcxRichEdit);
    FManager->ClearUndo(*wrapper);
}

// Toggles the given styles on the selection. The format at the cursor position decides the
// direction for the whole selection, so a mixed selection becomes uniform.
void TcxREController::ChangeStyle(TFontStyles Style) {
    QTextCursor cursor = FcxRichEdit->textCursor();
    if (!cursor.hasSelection()) return;
    const QTextCharFormat current = cursor.charFormat();
    TFontStyles has;
    // Weights above bold count as bold too; RefreshButtons uses the same test, so button and
    // toggle agree.
    if (current.fontWeight() >= QFont::Bold) has.Include(TFontStyle::fsBold);
    if (current.fontItalic()) has.Include(TFontStyle::fsItalic);
    if (current.fontUnderline()) has.Include(TFontStyle::fsUnderline);
    if (current.fontStrikeOut()) has.Include(TFontStyle::fsStrikeOut);
    // On only if none of the requested styles is set. With bold and italic requested on text that
    // is just bold, the intersection is not empty and both are switched off.
    const bool on = (has * Style).IsEmpty();
    // Only requested styles enter the format, so the merge leaves the others, and font, size and
    // colour, as they are.
    QTextCharFormat format;
    if (Style.Contains(TFontStyle::fsBold)) format.setFontWeight(on ? QFont::Bold : QFont::Normal);
    if (Style.Contains(TFontStyle::fsItalic)) format.setFontItalic(on);
    if (Style.Contains(TFontStyle::fsUnderline)) format.setFontUnderline(on);
    if (Style.Contains(TFontStyle::fsStrikeOut)) format.setFontStrikeOut(on);
    cursor.mergeCharFormat(format);
}

void TcxREController::SetAlignment(TAlignment aAlignment) {
    switch (aAlignment) {
    case TAlignment::taRightJustify:
        // AlignAbsolute makes right mean the right-hand side; without it Qt mirrors left and right
        // in right-to-left paragraphs.
        FcxRichEdit->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
        break;
    case TAlignment::taCenter:
        FcxRichEdit->setAlignment(Qt::AlignHCenter);
        break;
    default:
        FcxRichEdit->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
        break;
    }
}

void TcxREController::SetTextColor(TColor AColor) {
    QTextCharFormat format;
    format.setForeground(TColorToQColor(AColor));
    MergeSelectionFormat(FcxRichEdit, format);
}

TAlignment ParagraphAlignment(const QTextCursor& ACursor) {
    // Resolves the stored alignment to the side seen on screen. A right-to-left paragraph with no
    // alignment set is stored as left but shown at the right, and gives taRightJustify. Justified
    // text matches neither test and counts as left.
    const Qt::Alignment alignment =
        QStyle::visualAlignment(ACursor.block().textDirection(), ACursor.blockFormat().alignment());
    if (alignment & Qt::AlignHCenter) return TAlignment::taCenter;
    return alignment & Qt::AlignRight ? TAlignment::taRightJustify : TAlignment::taLeftJustify;
}

void TCBController::FillCBWitValues() {
    TFillCBWithValues().FillCBWithValues(FFontSizeCB);
}

// ---- colour pop-up ----

namespace {

// Draws the items of the colour pop-up: a colour box from 4 to 22 pixels right of the item's left edge, 2 pixels
// in from top and bottom, and the caption without its blanks 6 pixels right of the box and 2 pixels below its top.
class TColorPopupStyle : public QProxyStyle {
public:
    // The pop-up owns this style, so the plain pointer back to it stays valid as long as the style
    // is in use.
    explicit TColorPopupStyle(const TQuarvoColorPopup* APopup) : FPopup(APopup) {}

    void drawControl(ControlElement Element, const QStyleOption* Option, QPainter* Painter,
                     const QWidget* Widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(Option);
        // Separators and all other menu parts keep the look of the base style.
        if (Element != CE_MenuItem || !item || item->menuItemType == QStyleOptionMenuItem::Separator) {
            QProxyStyle::drawControl(Element, Option, Painter, Widget);
            return;
        }
        const bool selected = item->state & State_Selected;
        const QRect r = item->rect;
        Painter->fillRect(r, item->palette.color(selected ? QPalette::Highlight : QPalette::Window));
        const ::QAction* action = nullptr;
        // The style option carries the item's text but not its action, so the action is found by
        // comparing captions; of equal captions the last one supplies the colour.
        for (const ::QAction* a : FPopup->actions())
            if (a->text() == item->text) action = a;
        const bool custom = action && action->objectName() == QLatin1String("PMCust");
        // The custom item shows the colour chosen last; its tag is not a colour. The other items
        // carry theirs in the tag.
        const TColor color = custom || !action ? FPopup->Color : TColor(GetTag(action));
        // For an item at 0,0 that is 20 pixels high the box covers x 4 to 21 and y 2 to 17.
        // drawRect paints its outline one pixel beyond the rectangle's size, hence the rectangle
        // shrunk by 1 below.
        const QRect box(r.left() + 4, r.top() + 2, 18, r.height() - 4);
        Painter->setPen(Qt::black);
        Painter->setBrush(TColorToQColor(color));
        Painter->drawRect(box.adjusted(0, 0, -1, -1));
        Painter->setPen(item->palette.color(selected ? QPalette::HighlightedText : QPalette::WindowText));
        // drawText expects the baseline, so the ascent is added to the top. In the example
        // box.right() is 21 and the text starts at x 28. The trailing blanks of the captions only
        // make the menu reserve more width and are cut off here.
        Painter->drawText(QPoint(box.right() + 1 + 6, box.top() + 2 + Painter->fontMetrics().ascent()),
                          item->text.trimmed());
    }

private:
    const TQuarvoColorPopup* FPopup;
};

} // namespace

struct TQuarvoColorPopup::Private {
    std::unique_ptr<TColorPopupStyle> Style;
};

// Fills the menu with one item per colour of the sign entries, if a source is present and has
// them; the custom item is added in any case, so the menu is never empty.
TQuarvoColorPopup::TQuarvoColorPopup(QWidget* AOwner) : TQuarvoPopupMenu(AOwner), d(std::make_unique<Private>()) {
    d->Style = std::make_unique<TColorPopupStyle>(this);
    // setStyle does not take ownership, so the private part keeps the style alive.
    setStyle(d->Style.get());
    const TSignTables tables;
    const auto click = [this](::QAction* Item) { GuardedCall([&] { ItemClick(Item); }); };
    if (SignEntrySource && SignEntrySource->Available(TSignStyle::sbsColor, tables)) {
        const int count = SignEntrySource->Count(TSignStyle::sbsColor, tables);
        for (int i = 0; i < count; ++i) {
            ::QAction* item = AddNamedPopupItem(
                this, QStringLiteral("PMC") + QString::number(i),
                SignEntrySource->EntryName(TSignStyle::sbsColor, tables, i) + QStringLiteral("       "), click);
            // The colour travels in the tag, from which both the drawing and ItemClick read it
            // back.
            SetTag(item, qintptr(SignEntrySource->ColorOfEntry(TSignStyle::sbsColor, tables, i)));
        }
    }
    ::QAction* custom = AddNamedPopupItem(this, QStringLiteral("PMCust"),
                                          GetText(1219) + QStringLiteral("...       "), click);
    SetTag(custom, 2);
}

TQuarvoColorPopup::~TQuarvoColorPopup() {
    // The members are destroyed before the QWidget base, so the style has to be detached first or
    // the base would still point to a deleted one.
    setStyle(nullptr);
}

// The custom item is recognised by its object name and opens a dialog; any other item takes its
// colour from the tag.
void TQuarvoColorPopup::ItemClick(::QAction* Item) {
    if (!Item) return;
    if (Item->objectName() == QLatin1String("PMCust")) {
        // The dialog starts from the current colour and works on a copy, so cancelling leaves
        // Color unchanged.
        TColor chosen = Color;
        bool ok;
        if (SignEntrySource) {
            ok = SignEntrySource->ExecuteColorDialog(parentWidget(), chosen, QString());
        } else {
            QColorDialog dialog(TColorToQColor(Color), parentWidget());
            ok = ExecModal(dialog) == mrOk;
            if (ok) chosen = QColorToTColor(dialog.selectedColor());
        }
        if (!ok) return;
        // Color is set before the callback, so a listener that reads it already sees the new
        // value.
        Color = chosen;
        if (OnColorChange) OnColorChange(this, int(Color));
        return;
    }
    // Without a listener a fixed colour is not remembered, while a custom one is.
    if (!OnColorChange) return;
    Color = TColor(GetTag(Item));
    OnColorChange(this, int(Color));
}

// An empty result disables the character map button and makes CharmapClick do nothing.
QString CharMapProgram() {
    return UserRegReadString(QStringLiteral("System"), QString(), QStringLiteral("CharMapProgram"), QString());
}

// ---- button bar ----

TRichEditWithButtons::TRichEditWithButtons(const TSchriftArtBtn& aSchriftArtBtn, const TPositionColorBtn& aPositionBtn,
                                           const TFuncBtn& aFuncBtn, QTextEdit* acxRichEdit,
                                           QFontComboBox* acxRichFontCB, QComboBox* aFontSizeCB)
    : FcxRichEdit(acxRichEdit), FcxRichFontCB(acxRichFontCB), FFontSizeCB(aFontSizeCB),
      FSchriftArtBtn(aSchriftArtBtn), FPositionColorBtn(aPositionBtn), FFuncBtn(aFuncBtn),
      FDummyButton(std::make_unique<QToolButton>()) {
    // The hidden dummy takes the place of each button the caller left null, so RefreshButtons can
    // set checks without testing every pointer.
    FDummyButton->setVisible(false);
    struct TBinding {
        QToolButton** Button;
        void (TRichEditWithButtons::*Action)();
        bool Checkable;
    };
    // The entries point at the bar's own button fields and not at the buttons, so the loop can
    // write the dummy into an empty field.
    const TBinding bindings[] = {
        {&FSchriftArtBtn.FbtnBold, &TRichEditWithButtons::BoldClick, true},
        {&FSchriftArtBtn.FbtnItalic, &TRichEditWithButtons::ItalicClick, true},
        {&FSchriftArtBtn.FbtnUnderline, &TRichEditWithButtons::UnderlineClick, true},
        {&FSchriftArtBtn.FbtnSubScript, &TRichEditWithButtons::SubScriptClick, true},
        {&FSchriftArtBtn.FbtnSuperScript, &TRichEditWithButtons::SuperScriptClick, true},
        {&FPositionColorBtn.FbtnAlignLeft, &TRichEditWithButtons::AlignLeftClick, true},
        {&FPositionColorBtn.FbtnAlignCenter, &TRichEditWithButtons::AlignCenterClick, true},
        {&FPositionColorBtn.FbtnAlignRight, &TRichEditWithButtons::AlignRightClick, true},
        {&FPositionColorBtn.FbtnFontColor, &TRichEditWithButtons::FontColorClick, false},
        {&FPositionColorBtn.FbtnBkColor, &TRichEditWithButtons::BkColorClick, false},
        {&FFuncBtn.FbtnParaDot, &TRichEditWithButtons::ParaDotClick, true},
        {&FFuncBtn.FbtnParaNumb, &TRichEditWithButtons::ParaNumbClick, true},
        {&FFuncBtn.FbtnIndent, &TRichEditWithButtons::IndentClick, false},
        {&FFuncBtn.FbtnUnIndent, &TRichEditWithButtons::UnIndentClick, false},
        {&FFuncBtn.FbtnCharmap, &TRichEditWithButtons::CharmapClick, false},
    };
    for (const TBinding& binding : bindings) {
        // A replaced field gets no connection; several fields may share the dummy.
        if (!*binding.Button) {
            *binding.Button = FDummyButton.get();
            continue;
        }
        QToolButton* button = *binding.Button;
        button->setCheckable(binding.Checkable);
        // Copied because the lambda outlives the local binding table.
        const auto action = binding.Action;
        connect(button, &QToolButton::clicked, this, [this, action] { GuardedCall([&] { (this->*action)(); }); });
    }
    if (FFuncBtn.FbtnCharmap != FDummyButton.get()) FFuncBtn.FbtnCharmap->setEnabled(!CharMapProgram().isEmpty());
    if (FcxRichEdit) {
        connect(FcxRichEdit, &QTextEdit::selectionChanged, this, [this] {
            GuardedCall([this] {
                // While ToggleList runs, the selection may change in mid-work; it refreshes once
                // itself at the end.
                if (!FInParagraphChange) RefreshButtons();
            });
        });
        connect(FcxRichEdit, &QTextEdit::textChanged, this, [this] {
            GuardedCall([this] {
                if (OnChange) OnChange(FcxRichEdit);
            });
        });
        // Key events arrive at the edit but mouse events at its viewport, so both need the filter.
        FcxRichEdit->installEventFilter(this);
        FcxRichEdit->viewport()->installEventFilter(this);
    }
    if (FcxRichFontCB)
        connect(FcxRichFontCB, &QFontComboBox::currentFontChanged, this,
                [this] { GuardedCall([this] { FontNameChange(); }); });
    if (FFontSizeCB) {
        FFontSizeCB->addItems(RichEditFontSizes());
        // addItems on an empty box selects the first entry; -1 shows no size until RefreshBoxes
        // finds the real one.
        FFontSizeCB->setCurrentIndex(-1);
        // activated fires on the user's choice only, so RefreshBoxes can set the index without
        // formatting the text. currentFontChanged above also fires on changes made by code, which
        // is why the font box is blocked there.
        connect(FFontSizeCB, &QComboBox::activated, this, [this] { GuardedCall([this] { FontSizeChange(); }); });
    }
    // A controller exists exactly when an edit was given; RefreshButtons relies on this and tests
    // the edit alone.
    if (FcxRichEdit) FController = std::make_unique<TcxREController>(FcxRichEdit);
    FColorPopup = std::make_unique<TQuarvoColorPopup>();
    FColorPopup->OnColorChange = [this](QObject* Sender, int NewColor) { ColorChange(Sender, NewColor); };
}

TRichEditWithButtons::~TRichEditWithButtons() {
    if (FcxRichEdit) {
        FcxRichEdit->removeEventFilter(this);
        FcxRichEdit->viewport()->removeEventFilter(this);
    }
}

// Watches without consuming: the event goes on to the edit in each case. The filter is installed
// only on an existing edit and its viewport, so the edit is used here without a test.
bool TRichEditWithButtons::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == FcxRichEdit->viewport() && Event->type() == QEvent::MouseButtonRelease) {
        GuardedCall([this] { RefreshBoxes(); });
    } else if (Watched == FcxRichEdit && Event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(Event);
        GuardedCall([&] {
            switch (key->key()) {
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Up:
            case Qt::Key_Down:
                RefreshBoxes();
                break;
            case Qt::Key_A:
                // The keypad bit is masked out, and Ctrl must then be the only modifier:
                // Ctrl+Shift+A does not select all.
                if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) FcxRichEdit->selectAll();
                break;
            default:
                break;
            }
        });
    }
    return QObject::eventFilter(Watched, Event);
}

// Brings boxes and buttons in line with the cursor. The constructor does not do this, so the
// controls show nothing of the text until this call or the first user action.
void TRichEditWithButtons::SetupEdits() {
    RefreshBoxes();
    RefreshButtons();
}

void TRichEditWithButtons::BoldClick() {
    if (FController) FController->ChangeStyle({TFontStyle::fsBold});
    // Needed even when nothing was formatted: Qt has already flipped the checkable button on the
    // click. Without a selection ChangeStyle returns at once, and this puts the check back to the
    // real state. The other checkable buttons rely on the same refresh.
    RefreshButtons();
}

void TRichEditWithButtons::ItalicClick() {
    if (FController) FController->ChangeStyle({TFontStyle::fsItalic});
    RefreshButtons();
}

void TRichEditWithButtons::UnderlineClick() {
    if (FController) FController->ChangeStyle({TFontStyle::fsUnderline});
    RefreshButtons();
}

void TRichEditWithButtons::SubScriptClick() {
    // A second click on text already lowered returns it to normal; raised text changes straight to
    // lowered. SuperScriptClick mirrors this.
    if (FController && FcxRichEdit->textCursor().hasSelection()) {
        if (FController->GetScriptStyle() == TRESubscriptFormat::cfSubscript)
            FController->SetNormalScript();
        else
            FController->SetSubScript();
    }
    RefreshButtons();
}

void TRichEditWithButtons::SuperScriptClick() {
    if (FController && FcxRichEdit->textCursor().hasSelection()) {
        if (FController->GetScriptStyle() == TRESubscriptFormat::cfSuperscript)
            FController->SetNormalScript();
        else
            FController->SetSuperScript();
    }
    RefreshButtons();
}

void TRichEditWithButtons::AlignLeftClick() {
    if (FController) FController->SetAlignment(TAlignment::taLeftJustify);
    RefreshButtons();
}

void TRichEditWithButtons::AlignCenterClick() {
    if (FController) FController->SetAlignment(TAlignment::taCenter);
    RefreshButtons();
}

void TRichEditWithButtons::AlignRightClick() {
    if (FController) FController->SetAlignment(TAlignment::taRightJustify);
    RefreshButtons();
}

// Applies the colour chosen last at once and then opens the menu for another; closing the menu
// without a pick keeps the applied colour. popup() returns immediately, so the destination (1
// text, otherwise background) is stored for ColorChange, which runs later.
void TRichEditWithButtons::ShowPopup(int ADestination) {
    FColorDestination = ADestination;
    if (FController) {
        if (ADestination == 1)
            FController->SetTextColor(FColorPopup->Color);
        else
            FController->SetBackColor(FColorPopup->Color);
    }
    FColorPopup->popup(QCursor::pos());
}

void TRichEditWithButtons::FontColorClick() {
    ShowPopup(1);
}

void TRichEditWithButtons::BkColorClick() {
    ShowPopup(2);
}

void TRichEditWithButtons::ColorChange(QObject*, int NewColor) {
    if (!FController) return;
    if (FColorDestination == 1)
        FController->SetTextColor(TColor(NewColor));
    else
        FController->SetBackColor(TColor(NewColor));
}

// Switches the list style on or off, going by the paragraph at the cursor: if its list has the
// style already, the selected paragraphs leave their lists, otherwise they join a new list of that
// style.
void TRichEditWithButtons::ToggleList(int AStyle) {
    if (!FcxRichEdit) return;
    FInParagraphChange = true;
    try {
        QTextCursor cursor = FcxRichEdit->textCursor();
        QTextList* list = cursor.currentList();
        if (list && list->format().style() == QTextListFormat::Style(AStyle)) {
            // Off: every selected paragraph leaves its list.
            cursor.beginEditBlock();
            // A paragraph that begins exactly at the selection's end is included: with a selection
            // from 0 to 12 and paragraphs at 0, 5 and 12, all three are handled. The edit block
            // around the loop makes this a single undo step.
            const int end = cursor.selectionEnd();
            QTextBlock block = FcxRichEdit->document()->findBlock(cursor.selectionStart());
            while (block.isValid() && block.position() <= end) {
                if (QTextList* l = block.textList()) l->remove(block);
                QTextCursor c(block);
                QTextBlockFormat format = c.blockFormat();
                // Leaving a list keeps the list's indent on the paragraph, so it is set back to
                // the margin here.
                format.setIndent(0);
                c.setBlockFormat(format);
                block = block.next();
            }
            cursor.endEditBlock();
        } else if (AStyle == QTextListFormat::ListDecimal) {
            FController->SetNumbering();
        } else {
            QTextListFormat format;
            format.setStyle(QTextListFormat::Style(AStyle));
            format.setIndent(1);
            cursor.createList(format);
        }
    } catch (...) {
        // Without this an exception would leave the flag set and the buttons would no longer
        // follow the selection.
        FInParagraphChange = false;
        throw;
    }
    FInParagraphChange = false;
    RefreshButtons();
}

void TRichEditWithButtons::ParaDotClick() {
    ToggleList(QTextListFormat::ListDisc);
}

void TRichEditWithButtons::ParaNumbClick() {
    ToggleList(QTextListFormat::ListDecimal);
}

void TRichEditWithButtons::IndentClick() {
    // No button shows the indent, so no refresh follows here or in UnIndentClick.
    if (FController) FController->Indent();
}

void TRichEditWithButtons::UnIndentClick() {
    if (FController) FController->UnIndent();
}

void TRichEditWithButtons::CharmapClick() {
    // The setting is read again on each click, while the button's enabled state was fixed at
    // construction.
    const QString program = CharMapProgram();
    if (!program.isEmpty()) RunProgram(program, 1, false);
}

void TRichEditWithButtons::FontNameChange() {
    if (FController && FcxRichFontCB) FController->SetFontName(FcxRichFontCB);
}

void TRichEditWithButtons::FontSizeChange() {
    // With no entry chosen, as after RefreshBoxes met a size outside the list, the text keeps its
    // size.
    if (!FController || !FFontSizeCB || FFontSizeCB->currentIndex() < 0) return;
    bool ok = false;
    const int size = FFontSizeCB->currentText().toInt(&ok);
    // A text that is not a whole number falls back to 8 points.
    FController->SetFontSize(ok ? size : 8);
}

void TRichEditWithButtons::RefreshBoxes() {
    if (!FController) return;
    if (FcxRichFontCB) {
        // Without the blocker, showing the font would fire currentFontChanged and write that font
        // into the selection.
        const QSignalBlocker block(FcxRichFontCB);
        FcxRichFontCB->setCurrentFont(QFont(FController->GetFontName()));
    }
    // An unlisted size gives -1 from findText, which clears the choice. Text of 10.5 points is
    // shown as 11.
    if (FFontSizeCB) FFontSizeCB->setCurrentIndex(FFontSizeCB->findText(QString::number(FController->GetFontSize())));
}

// Sets each check from the format at the cursor. setChecked does not emit clicked, so no action is
// triggered by it.
void TRichEditWithButtons::RefreshButtons() {
    if (!FcxRichEdit) return;
    const QTextCursor cursor = FcxRichEdit->textCursor();
    const QTextCharFormat format = cursor.charFormat();
    FSchriftArtBtn.FbtnBold->setChecked(format.fontWeight() >= QFont::Bold);
    FSchriftArtBtn.FbtnItalic->setChecked(format.fontItalic());
    FSchriftArtBtn.FbtnUnderline->setChecked(format.fontUnderline());
    const TRESubscriptFormat script = FController->GetScriptStyle();
    FSchriftArtBtn.FbtnSubScript->setChecked(script == TRESubscriptFormat::cfSubscript);
    FSchriftArtBtn.FbtnSuperScript->setChecked(script == TRESubscriptFormat::cfSuperscript);
    const TAlignment alignment = ParagraphAlignment(cursor);
    FPositionColorBtn.FbtnAlignLeft->setChecked(alignment == TAlignment::taLeftJustify);
    FPositionColorBtn.FbtnAlignRight->setChecked(alignment == TAlignment::taRightJustify);
    FPositionColorBtn.FbtnAlignCenter->setChecked(alignment == TAlignment::taCenter);
    const QTextList* list = cursor.currentList();
    // At most one of the two is checked; both stay off outside a list or in a list of another
    // style.
    FFuncBtn.FbtnParaDot->setChecked(list && list->format().style() == QTextListFormat::ListDisc);
    FFuncBtn.FbtnParaNumb->setChecked(list && list->format().style() == QTextListFormat::ListDecimal);
}

} // namespace quarvo
