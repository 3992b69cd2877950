/*
 * Builds the program's widgets on top of Qt's and keeps their geometry, pictures and selection
 * rules in one place. Controls are either placed by coordinates or docked through DockControl,
 * which builds named nested layouts in the parent and finds them again by name. Tree and list
 * views share a node model; the helpers for single items reach the view through the node's model,
 * and the objects stored in tree nodes answer expansion and double clicks. Event handlers and
 * callbacks run inside GuardedCall or GuardedPaintCall, and new ones should do the same.
 */
#include "runtime/ui/QuarvoControls.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Object.h"
#include "core/TQ_Quarvo.h"
#include "platform/Exceptions.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "platform/Variants.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoViewHandlers.h"

#include <QButtonGroup>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyledItemDelegate>

#include <qdrawutil.h>

#include <algorithm>

namespace quarvo {

// ---- tags and layouts ----

namespace {

constexpr const char* TagProperty = "Tag";
// These object names are the only mark by which a later DockControl call recognises the layouts an
// earlier one built. A layout that is renamed is no longer found.
constexpr const char* DockLayoutName = "quarvoDock";
constexpr const char* DockMiddleName = "quarvoDockMiddle";
constexpr const char* DockClientName = "quarvoDockClient";

// With a parent the layout becomes that widget's own layout; with a null parent it stays free, to
// be nested in another layout.
template <class Box> Box* NewBoxLayout(QWidget* Parent, const QMargins& Margins, int Spacing) {
    auto* layout = new Box(Parent);
    layout->setContentsMargins(Margins);
    layout->setSpacing(Spacing);
    return layout;
}

// The parent's dock layout (made on the first call): the outer column, in it the middle row with its stretching
// client slot.
QVBoxLayout* DockLayoutOf(QWidget* Parent) {
    if (auto* column = qobject_cast<QVBoxLayout*>(Parent->layout());
        column && column->objectName() == QLatin1String(DockLayoutName))
        return column;
    // A widget has one layout, and docking cannot share one it did not build. A parent first
    // filled through FillParent has an unnamed column, so docking into it raises here.
    if (Parent->layout())
        throw Exception(QStringLiteral("%1 already has a layout of its own.").arg(Parent->objectName()));
    QVBoxLayout* column = NewColumnLayout(Parent);
    column->setObjectName(QLatin1String(DockLayoutName));
    QHBoxLayout* middle = NewRowLayout(nullptr);
    middle->setObjectName(QLatin1String(DockMiddleName));
    QVBoxLayout* client = NewColumnLayout(nullptr);
    client->setObjectName(QLatin1String(DockClientName));
    client->addStretch(1);   // room kept for the client until one is docked
    middle->addLayout(client, 1);
    column->addLayout(middle, 1);
    return column;
}

// Gives the position of a nested layout, not the layout, because new cells are inserted relative
// to it. Positions shift with each docked control and must be looked up anew. Widgets and spacers
// among the items have no layout and are passed over.
int IndexOfLayout(const QLayout* Outer, const QString& Name) {
    for (int i = 0; i < Outer->count(); ++i)
        if (const QLayout* inner = Outer->itemAt(i)->layout(); inner && inner->objectName() == Name) return i;
    return -1;
}

} // namespace

void SetTag(QObject* Object, qintptr Tag) {
    if (Object) Object->setProperty(TagProperty, qlonglong(Tag));
}

// A missing property converts to 0, so an object that never got a tag cannot be told from one
// tagged 0.
qintptr GetTag(const QObject* Object) {
    return Object ? qintptr(Object->property(TagProperty).value<qlonglong>()) : 0;
}

QVBoxLayout* NewColumnLayout(QWidget* Parent, const QMargins& Margins, int Spacing) {
    return NewBoxLayout<QVBoxLayout>(Parent, Margins, Spacing);
}

QHBoxLayout* NewRowLayout(QWidget* Parent, const QMargins& Margins, int Spacing) {
    return NewBoxLayout<QHBoxLayout>(Parent, Margins, Spacing);
}

QHBoxLayout* NewRightAlignedRow(std::initializer_list<QWidget*> Controls) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QWidget* control : Controls) row->addWidget(control);
    return row;
}

// Lays the control over the parent's whole area. Calling it again for the same control only renews
// the margins. If the parent already has a layout, that one is used and its margins are replaced,
// which also affects the controls already in it.
void FillParent(QWidget* Parent, QWidget* Control, const QMargins& Margins) {
    if (!Parent || !Control) return;
    // Skipped when the parent is right already, since setParent hides a widget even if nothing
    // changes.
    if (Control->parentWidget() != Parent) Control->setParent(Parent);
    QLayout* layout = Parent->layout();
    if (!layout) layout = NewColumnLayout(Parent);
    layout->setContentsMargins(Margins);
    if (layout->indexOf(Control) < 0) layout->addWidget(Control);
    layout->activate();   // placed now, as a shown parent would place it
}

namespace {

// Moves its control along with the right edge of the control's parent; a child of the control.
class TRightEdgeKeeper : public QObject {
public:
    // The distance is taken once, here, so the control must stand at its final place first. With a
    // parent 300 wide and the control at x 250 it is 50; when the parent grows to 400 the control
    // moves to 350.
    TRightEdgeKeeper(QWidget* Control, QWidget* Parent)
        : QObject(Control), FControl(Control), FDistance(Parent->width() - Control->x()) {
        Parent->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        // Compares with the present parent, so a control that has moved to another parent ignores
        // resizes of the old one. The filter returns false, which leaves the event to the parent
        // as well.
        if (Event->type() == QEvent::Resize && Watched == FControl->parentWidget())
            GuardedPaintCall([this] { FControl->move(FControl->parentWidget()->width() - FDistance, FControl->y()); });
        return false;
    }

private:
    QWidget* FControl;
    int FDistance;
};

} // namespace

void KeepAtRightEdge(QWidget* Control) {
    if (Control && Control->parentWidget()) new TRightEdgeKeeper(Control, Control->parentWidget());
}

// Docks the control at an edge of its parent or in the middle. New cells go next to the middle, so
// the first control docked at an edge stays outermost: a second alTop control lands below the
// first, a second alBottom control above it. Top and bottom controls span the full width, while
// left and right ones stand between them.
void DockControl(QWidget* Control, TAlign Align, const QMargins& Margins) {
    QWidget* parent = Control ? Control->parentWidget() : nullptr;
    if (!parent || Align == TAlign::alNone || Align == TAlign::alCustom) return;
    QVBoxLayout* column = DockLayoutOf(parent);
    const int middleAt = IndexOfLayout(column, QLatin1String(DockMiddleName));
    // The casts and indexes rely on DockLayoutOf, which returns only a column that it built with
    // the middle row and client slot inside.
    auto* middle = static_cast<QHBoxLayout*>(column->itemAt(middleAt)->layout());
    const int clientAt = IndexOfLayout(middle, QLatin1String(DockClientName));
    auto* client = static_cast<QVBoxLayout*>(middle->itemAt(clientAt)->layout());
    // The margins around the control: a box of its own.
    QVBoxLayout* cell = NewColumnLayout(nullptr, Margins);
    // Fixed across the edge, free along it.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The size across the edge is frozen at the control's current height or width, so the caller
    // must set that size before docking.
    if (Align == TAlign::alTop || Align == TAlign::alBottom) policy.setVerticalPolicy(QSizePolicy::Fixed);
    if (Align == TAlign::alLeft || Align == TAlign::alRight) policy.setHorizontalPolicy(QSizePolicy::Fixed);
    Control->setSizePolicy(policy);
    switch (Align) {
    case TAlign::alTop:
        Control->setFixedHeight(Control->height());
        column->insertLayout(middleAt, cell);
        break;
    case TAlign::alBottom:
        Control->setFixedHeight(Control->height());
        column->insertLayout(middleAt + 1, cell);
        break;
    case TAlign::alLeft:
        Control->setFixedWidth(Control->width());
        middle->insertLayout(clientAt, cell);
        break;
    case TAlign::alRight:
        Control->setFixedWidth(Control->width());
        middle->insertLayout(clientAt + 1, cell);
        break;
    // The client slot holds one cell. Emptying it drops the stretch item or the cell of the
    // previous client, but not that client's widget, which remains a child of the parent without a
    // place in the layout.
    default:
        while (QLayoutItem* item = client->takeAt(0)) delete item;
        client->addLayout(cell);
        break;
    }
    cell->addWidget(Control);
    column->activate();   // placed now, as a shown parent would place it
}

namespace {

// An icon of the entry Index of Images, with the entry DisabledIndex of Disabled as its disabled form; entries
// that the lists lack are left out. The pictures are rendered when the icon is first drawn: windows that are
// created at start-up and shown later (the error dialog) draw none of their buttons before.
QIcon ListIcon(const QList<QIcon>* Images, int Index, const QList<QIcon>* Disabled, int DisabledIndex) {
    const bool HasImage = Images && Index >= 0 && Index < Images->size();
    const bool HasDisabled = Disabled && DisabledIndex >= 0 && DisabledIndex < Disabled->size();
    // The function holds its own copies of the two icons, so it does not depend on the lists when
    // it runs at the first drawing.
    const auto Make = [Image = HasImage ? (*Images)[Index] : QIcon(), HasImage,
                       DisabledImage = HasDisabled ? (*Disabled)[DisabledIndex] : QIcon(), HasDisabled] {
        const QSize size(PropertyImageSize, PropertyImageSize);
        QIcon icon;
        if (HasImage) icon.addPixmap(Image.pixmap(size), QIcon::Normal);
        if (HasDisabled) icon.addPixmap(DisabledImage.pixmap(size), QIcon::Disabled);
        return icon;
    };
    // Without its picture the icon is null (or holds only its disabled form) at once, as a made one would.
    if (!HasImage) return Make();
    return LazyIcon(PropertyImageSize, Make);
}

void ConnectClick(QAbstractButton* Button, const TQuarvoNotifyEvent& OnClick) {
    if (!OnClick) return;
    // The button is the context object as well as the sender, so the connection ends with it.
    // OnClick is copied into the connection and need not outlive the call.
    QObject::connect(Button, &QAbstractButton::clicked, Button, [Button, OnClick] {
        GuardedCall([&] { OnClick(Button); });
    });
}

QPoint BottomRight(const QWidget* Control) {
    return Control->mapToGlobal(QPoint(Control->width(), Control->height()));
}

} // namespace

// ---- labels and bevels ----

struct TQuarvoLabel::Private {
    int Tracing = 0;
    bool AutoSize = true;
};

TQuarvoLabel::TQuarvoLabel(QWidget* Parent) : QLabel(Parent), d(std::make_unique<Private>()) {
    setAutoFillBackground(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AdjustBounds();
}

TQuarvoLabel::~TQuarvoLabel() = default;

void TQuarvoLabel::SetCaption(const QString& Value) {
    setText(Value);
    AdjustBounds();
}

int TQuarvoLabel::Tracing() const {
    return d->Tracing;
}

// The value is extra spacing per character in pixels. It changes both the measured size and the
// way the caption is painted, hence the new bounds and the repaint.
void TQuarvoLabel::SetTracing(int Value) {
    if (d->Tracing == Value) return;
    d->Tracing = Value;
    AdjustBounds();
    update();
}

bool TQuarvoLabel::AutoSize() const {
    return d->AutoSize;
}

void TQuarvoLabel::SetAutoSize(bool Value) {
    d->AutoSize = Value;
    AdjustBounds();
}

void TQuarvoLabel::SetTransparent(bool Value) {
    setAutoFillBackground(!Value);
    update();
}

void TQuarvoLabel::SetWordWrap(bool Value) {
    setWordWrap(Value);
    AdjustBounds();
}

// Used for a column of labels: each call raises MaxRightEnd if this label reaches further. Labels
// ending at 80, 120 and 95 leave 120, the place from which fields beside all of them can start.
// The caller sets the start value.
void TQuarvoLabel::CaptionCEnd(quint16 Ident, int& MaxRightEnd) {
    SetCaption(GetTextColon(Ident));
    MaxRightEnd = qMax(MaxRightEnd, RightEnd());
}

void TQuarvoLabel::SetMaskEditStyles(const QString& FontName, int FontSize, const QColor& FontColor) {
    QFont f = font();
    f.setFamily(FontName);
    // Converts points to pixels at 96 dots per inch: 9 points give 12 pixels. A result of 0 or
    // less keeps the present size, as setPixelSize accepts only positive values.
    const int pixels = MulDiv(FontSize, 96, 72);
    if (pixels > 0) f.setPixelSize(pixels);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, FontColor);
    setPalette(p);
}

void TQuarvoLabel::SetFontClassAlignment(bool Left, bool Center, bool Right) {
    Q_UNUSED(Right);
    // Left is tested before Center, and with neither set the text goes right. The vertical part of
    // the alignment is kept.
    const Qt::Alignment h = Left ? Qt::AlignLeft : Center ? Qt::AlignHCenter : Qt::AlignRight;
    setAlignment(h | (alignment() & Qt::AlignVertical_Mask));
    AdjustBounds();
}

// Measures the caption without changing the label. With word wrap the result depends on the
// present width, so that width has to be set before the call; without it the limit of 1 << 24
// pixels is wide enough to act as none.
QRect TQuarvoLabel::GetRect() const {
    QFont f = font();
    f.setLetterSpacing(QFont::AbsoluteSpacing, d->Tracing);
    const QFontMetrics metrics(f);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs | (wordWrap() ? Qt::TextWordWrap : 0);
    const int limit = wordWrap() ? qMax(1, width()) : 1 << 24;
    // An empty caption is measured as one blank, so that the label keeps the height of a line.
    const QString text = this->text().isEmpty() ? QStringLiteral(" ") : this->text();
    const QRect measured = metrics.boundingRect(QRect(0, 0, limit, 1 << 24), flags, text);
    QRect r(0, 0, measured.width(), measured.height());
    // With tracing, two more pixels are reserved per character on top of the letter spacing: a
    // caption of 5 characters gets 10 more.
    if (d->Tracing > 0) r.setWidth(r.width() + 2 * int(this->text().size()));
    return r;
}

void TQuarvoLabel::AdjustBounds() {
    if (!d->AutoSize) return;
    const QRect r = GetRect();
    // Resolves the alignment for the layout direction first, so that in a right-to-left layout a
    // label aligned to the left counts as right-aligned. Such a label keeps its right edge: at x
    // 100 and 50 wide, growing to 80 moves it to x 70. Otherwise the top left corner stays.
    const Qt::Alignment a = QStyle::visualAlignment(layoutDirection(), alignment());
    if (a & Qt::AlignRight)
        setGeometry(x() + width() - r.width(), y(), r.width(), r.height());
    else
        resize(r.size());
}

void TQuarvoLabel::paintEvent(QPaintEvent* Event) {
    GuardedPaintCall([&] {
        // Without tracing QLabel paints, with its word wrap and alignment. The branch below draws
        // by hand and honours neither.
        if (d->Tracing == 0) {
            QLabel::paintEvent(Event);
            return;
        }
        // The whole caption in one line at the top left, with the tracing as character spacing; the background
        // is filled before (autoFillBackground) unless the label is transparent.
        QPainter p(this);
        QFont f = font();
        f.setLetterSpacing(QFont::AbsoluteSpacing, d->Tracing);
        p.setFont(f);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
        p.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextExpandTabs, text());
    });
}

void TQuarvoLabel::changeEvent(QEvent* Event) {
    GuardedCall([&] {
        QLabel::changeEvent(Event);
        // setFont arrives here as a FontChange, which is why SetMaskEditStyles does not adjust the
        // bounds itself.
        if (Event->type() == QEvent::FontChange) AdjustBounds();
    });
}

TQuarvoBevel::TQuarvoBevel(QWidget* Parent) : QFrame(Parent) {
    setFrameStyle(QFrame::Box | QFrame::Sunken);
}

// ---- tool bars ----

TQuarvoToolButton::TQuarvoToolButton(QWidget* Parent) : QToolButton(Parent) {}

QPoint TQuarvoToolButton::PopupPos() const {
    return BottomRight(this);
}

// Gives the bottom left corner, where a menu drops down below the button; PopupPos gives the
// bottom right one. Without a button the result is (0, 0).
QPoint ToolButtonPopupPoint(const QToolButton* Button) {
    return Button ? Button->mapToGlobal(QPoint(0, Button->height())) : QPoint();
}

struct TQuarvoToolbar::Private {
    const QList<QIcon>* Images = nullptr;
    const QList<QIcon>* DisabledImages = nullptr;
    // The x position for the next button or control. It only grows, as nothing here takes a button
    // out of the row.
    int LastUsedPos = 0;
    QPoint InitialSize;
    QButtonGroup* CheckGroup = nullptr;   // of the check buttons added last in a row
};

TQuarvoToolbar::TQuarvoToolbar(QWidget* AOwner) : QFrame(AOwner), d(std::make_unique<Private>()) {
    // The list pointers are read once, when the bar is made. A later change of the global pointers
    // does not reach an existing bar.
    d->Images = PropertyImages;
    d->DisabledImages = PropertyImagesDisabled;
    resize(width(), ButtonHeight);
    d->InitialSize = QPoint(width(), height());
}

TQuarvoToolbar::~TQuarvoToolbar() = default;

const QList<QIcon>* TQuarvoToolbar::Images() const {
    return d->Images;
}

const QList<QIcon>* TQuarvoToolbar::DisabledImages() const {
    return d->DisabledImages;
}

// Places the button by coordinates to the right of what was added before, not through a layout.
// The order of the calls is therefore the order on the bar.
TQuarvoToolButton* TQuarvoToolbar::AddToolButton(qintptr Tag, int ImageIndex, const QString& Hint,
                                                 const TQuarvoNotifyEvent& OnClick, TToolButtonStyle Style) {
    auto* button = new TQuarvoToolButton(this);
    SetTag(button, Tag);
    button->setToolTip(Hint);
    button->setAutoRaise(true);
    const bool separator = Style == TToolButtonStyle::tbsSeparator || Style == TToolButtonStyle::tbsDivider;
    if (separator) {
        // A separator is a disabled, narrower button without picture. It takes its tag and click
        // event like the others, but being disabled it cannot be clicked.
        button->setEnabled(false);
    } else {
        button->setIconSize(QSize(PropertyImageSize, PropertyImageSize));
        button->setIcon(ListIcon(d->Images, ImageIndex, d->DisabledImages, ImageIndex));
    }
    if (Style == TToolButtonStyle::tbsCheck) {
        // Check buttons added directly one after another share an exclusive group. Any other
        // button, a separator or a user-defined control ends the run: check, check, separator,
        // check makes one group of two and another of one.
        if (!d->CheckGroup) {
            d->CheckGroup = new QButtonGroup(this);
            d->CheckGroup->setExclusive(true);
        }
        button->setCheckable(true);
        d->CheckGroup->addButton(button);
    } else {
        d->CheckGroup = nullptr;
    }
    if (Style == TToolButtonStyle::tbsDropDown) button->setPopupMode(QToolButton::MenuButtonPopup);
    ConnectClick(button, OnClick);
    const int w = separator ? SeparatorWidth : ButtonWidth;
    button->setGeometry(d->LastUsedPos, 0, w, ButtonHeight);
    button->show();
    d->LastUsedPos += w;
    resize(d->LastUsedPos + 5, height());
    return button;
}

TQuarvoToolButton* TQuarvoToolbar::AddToolButton(qintptr Tag, int ImageIndex, quint16 HintIdent,
                                                 const TQuarvoNotifyEvent& OnClick, TToolButtonStyle Style) {
    return AddToolButton(Tag, ImageIndex, GetText(HintIdent), OnClick, Style);
}

// The control becomes a child of the bar and the next position moves by its present width, so it
// must have its final width before the call.
void TQuarvoToolbar::AddUserDefinedControl(QWidget* Control) {
    if (!Control) return;
    Control->setParent(this);
    Control->move(d->LastUsedPos, 0);
    Control->show();
    d->LastUsedPos += Control->width();
    d->CheckGroup = nullptr;
}

// Searches the direct children in order, so the first button with that tag is returned when
// several share it. Separators are buttons too and can be found by their tag.
TQuarvoToolButton* TQuarvoToolbar::FindButton(qintptr Tag) const {
    for (QObject* child : children())
        if (auto* button = qobject_cast<TQuarvoToolButton*>(child); button && GetTag(button) == Tag) return button;
    return nullptr;
}

int TQuarvoToolbar::LastUsedPos() const {
    return d->LastUsedPos;
}

QPoint TQuarvoToolbar::InitialSize() const {
    return d->InitialSize;
}

// ---- panels ----

struct TQuarvoPanel::Private {
    TQuarvoPanelStyle Style = TQuarvoPanelStyle::qps_WithoutBorder;
    TPanelBevel Inner = TPanelBevel::bvNone;
    TPanelBevel Outer = TPanelBevel::bvNone;
    TBorderStyle Border = TBorderStyle::bsNone;
    bool Ctl3D = true;
    bool ParentCtl3D = true;
};

TQuarvoPanel::TQuarvoPanel(QWidget* Parent) : QFrame(Parent), d(std::make_unique<Private>()) {
    setAutoFillBackground(false);
    UpdateFrame();
}

TQuarvoPanel::~TQuarvoPanel() = default;

TQuarvoPanelStyle TQuarvoPanel::PanelStyle() const {
    return d->Style;
}

// The styles set these, and nothing else:
//   qps_WithoutBorder, qps_StatusBar, qps_GroupBox, qps_PropertyBox  no bevels
//   qps_Raised                                                       outer raised
//   qps_Lowered, qps_StatusPanel                                     outer lowered
//   qps_Frame                                                        inner raised, outer lowered
//   qps_Border                                                       inner lowered, outer raised
//   qps_HighlightBorder                                              inner lowered, outer raised, 3D-light colour
//   qps_HighlightPanel                                               no bevels, 3D-light colour
//   qps_Single                                                       no bevels, flat single border
//   qps_Component, qps_SingleWithoutBottom, qps_SingleLight          no bevels, no border
// qps_PropertyBox, qps_Component, qps_SingleWithoutBottom and qps_SingleLight paint more (PaintPanel).
void TQuarvoPanel::SetPanelStyle(TQuarvoPanelStyle Value) {
    // Setting the style the panel already has does nothing, so bevels or borders changed by hand
    // since then are not restored by it.
    if (d->Style == Value) return;
    d->Style = Value;
    using enum TQuarvoPanelStyle;
    using enum TPanelBevel;
    const auto bevels = [this](TPanelBevel Inner, TPanelBevel Outer) {
        d->Inner = Inner;
        d->Outer = Outer;
    };
    switch (Value) {
    case qps_Raised: bevels(bvNone, bvRaised); break;
    case qps_Lowered:
    case qps_StatusPanel: bevels(bvNone, bvLowered); break;
    case qps_Frame: bevels(bvRaised, bvLowered); break;
    case qps_Border: bevels(bvLowered, bvRaised); break;
    case qps_HighlightBorder:
        bevels(bvLowered, bvRaised);
        SetColor(palette().color(QPalette::Midlight));
        break;
    case qps_HighlightPanel:
        bevels(bvNone, bvNone);
        SetColor(palette().color(QPalette::Midlight));
        break;
    case qps_Single:
        bevels(bvNone, bvNone);
        // The border set here stays when the panel later changes to a style that sets only bevels,
        // such as qps_Raised. Of the other styles, only the three below clear it.
        d->Border = TBorderStyle::bsSingle;
        d->Ctl3D = false;
        d->ParentCtl3D = false;
        break;
    case qps_Component:
    case qps_SingleWithoutBottom:
    case qps_SingleLight:
        bevels(bvNone, bvNone);
        d->Border = TBorderStyle::bsNone;
        break;
    default: bevels(bvNone, bvNone); break;
    }
    UpdateFrame();
    update();
    // Hook for derived panels, called after the frame and margins have their new values, so an
    // override can lay out its contents from them.
    PanelStyleChanged();
}

TPanelBevel TQuarvoPanel::BevelInner() const {
    return d->Inner;
}

void TQuarvoPanel::SetBevelInner(TPanelBevel Value) {
    d->Inner = Value;
    UpdateFrame();
    update();
}

TPanelBevel TQuarvoPanel::BevelOuter() const {
    return d->Outer;
}

void TQuarvoPanel::SetBevelOuter(TPanelBevel Value) {
    d->Outer = Value;
    UpdateFrame();
    update();
}

TBorderStyle TQuarvoPanel::BorderStyle() const {
    return d->Border;
}

void TQuarvoPanel::SetBorderStyle(TBorderStyle Value) {
    d->Border = Value;
    UpdateFrame();
}

bool TQuarvoPanel::Ctl3D() const {
    return d->Ctl3D;
}

void TQuarvoPanel::SetCtl3D(bool Value) {
    d->Ctl3D = Value;
    // An explicit value ends following the parent. UpdateFrame reads Ctl3D only when there is a
    // border, so without one the change is not visible.
    d->ParentCtl3D = false;
    UpdateFrame();
}

bool TQuarvoPanel::ParentCtl3D() const {
    return d->ParentCtl3D;
}

void TQuarvoPanel::SetParentCtl3D(bool Value) {
    d->ParentCtl3D = Value;
}

QColor TQuarvoPanel::Color() const {
    return palette().color(QPalette::Window);
}

void TQuarvoPanel::SetColor(const QColor& Value) {
    QPalette p = palette();
    p.setColor(QPalette::Window, Value);
    setPalette(p);
}

void TQuarvoPanel::ForceColor(const QColor& Value) {
    SetParentBackground(false);
    SetColor(Value);
}

// The border is the frame (1 pixel flat, or 2 pixels sunken with Ctl3D); the bevels take 1 pixel each inside it,
// kept free of children by the contents margins.
void TQuarvoPanel::UpdateFrame() {
    if (d->Border == TBorderStyle::bsNone) {
        setFrameStyle(QFrame::NoFrame);
    } else if (d->Ctl3D) {
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    } else {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    }
    // Counts the bevels in use, and an empty one (bvSpace) counts too: qps_Frame has two and gets
    // margins of 2, qps_Raised has one and gets 1. PaintPanel steps inward by the same amount, so
    // both must change together.
    const int bevels = int(d->Inner != TPanelBevel::bvNone) + int(d->Outer != TPanelBevel::bvNone);
    setContentsMargins(bevels, bevels, bevels, bevels);
}

QImage TQuarvoPanel::GetImage() {
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the render flags leave out a background the panel
    // does not fill itself. This fill gives the uncovered parts the panel's colour.
    image.fill(palette().color(QPalette::Window));
    render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

void TQuarvoPanel::AlignMargins(TAlign Align, int Left, int Top, int Right, int Bottom) {
    DockControl(this, Align, QMargins(Left, Top, Right, Bottom));
}

void TQuarvoPanel::AlignMarginsHeight(TAlign Align, int Left, int Top, int Right, int Bottom, int Height) {
    // The height must be set before docking, because DockControl freezes the current height of a
    // panel docked at the top or bottom.
    resize(width(), Height);
    AlignMargins(Align, Left, Top, Right, Bottom);
}

void TQuarvoPanel::AlignMarginsHeightColor(TAlign Align, int Left, int Top, int Right, int Bottom, int Height,
                                           const QColor& Color) {
    AlignMarginsHeight(Align, Left, Top, Right, Bottom, Height);
    ForceColor(Color);
}

int TQuarvoPanel::TextWidth(const QString& Text) const {
    return fontMetrics().horizontalAdvance(Text);
}

void TQuarvoPanel::paintEvent(QPaintEvent* Event) {
    GuardedPaintCall([&] {
        QFrame::paintEvent(Event);
        PaintPanel();
    });
}

void TQuarvoPanel::PaintPanel() {
    QPainter p(this);
    const QColor shadow = palette().color(QPalette::Dark);
    // The client area: inside the border.
    const int border = frameWidth();
    QRect r = rect().adjusted(border, border, -border, -border);
    // Draws from the outside in: the outer bevel first, then the inner one a pixel further in. A
    // bvSpace bevel moves the rectangle without drawing, which leaves a gap of one pixel.
    for (TPanelBevel bevel : {d->Outer, d->Inner}) {
        if (bevel == TPanelBevel::bvNone) continue;
        if (bevel != TPanelBevel::bvSpace) qDrawShadePanel(&p, r, palette(), bevel == TPanelBevel::bvLowered, 1);
        r.adjust(1, 1, -1, -1);
    }
    // Taken inside the border but not inside the bevels, unlike r, which the loop has moved
    // inward. The styles below draw along this edge.
    const QRect client = rect().adjusted(border, border, -border, -border);
    switch (d->Style) {
    case TQuarvoPanelStyle::qps_PropertyBox:
        p.setPen(shadow);
        p.setBrush(palette().color(QPalette::Button));
        // The box leaves room for its 1 pixel outline at each side, and the line at y 25 parts a
        // heading strip from the rest. Both are fixed, so contents have to be placed to suit them.
        p.drawRoundedRect(QRect(1, 1, width() - 3, height() - 3), 10, 10);
        p.drawLine(0, 25, width() - 1, 25);
        break;
    case TQuarvoPanelStyle::qps_Component: {
        QStyleOptionFrame option;
        option.initFrom(this);
        option.rect = client;
        option.lineWidth = 1;
        option.state |= QStyle::State_Sunken;
        style()->drawPrimitive(QStyle::PE_Frame, &option, &p, this);
        break;
    }
    case TQuarvoPanelStyle::qps_SingleWithoutBottom:
        // a frame whose bottom line lies below the panel
        qDrawPlainRect(&p, client.adjusted(0, 0, 0, 1), shadow);
        break;
    case TQuarvoPanelStyle::qps_SingleLight:
        qDrawPlainRect(&p, client, QColor(192, 192, 192));
        break;
    default: break;
    }
}

void TQuarvoPanel::resizeEvent(QResizeEvent* Event) {
    GuardedPaintCall([&] {
        QFrame::resizeEvent(Event);
        emit Resized();
    });
}

void TQuarvoPanel::mouseReleaseEvent(QMouseEvent* Event) {
    GuardedCall([&] {
        QFrame::mouseReleaseEvent(Event);
        // Qt sends the release to the widget that got the press even when the mouse has left it,
        // so the position is tested: pressing, dragging out and releasing is no click.
        if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint())) emit Clicked();
    });
}

TQuarvoTransparentPanel::TQuarvoTransparentPanel(QWidget* Parent) : QWidget(Parent) {
    setAutoFillBackground(false);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
}

// Deliberately empty: together with the attributes set in the constructor it keeps the panel from
// drawing over what lies behind it.
void TQuarvoTransparentPanel::paintEvent(QPaintEvent*) {}

struct TQuarvoCaptionPanel::Private {
    TQuarvoLabel* Label = nullptr;
    TAlignment H = TAlignment::taCenter;
    TAlignment V = TAlignment::taCenter;
    int HTextOffset = 0;
    int VTextOffset = 0;
};

TQuarvoCaptionPanel::TQuarvoCaptionPanel(QWidget* Parent) : TQuarvoPanel(Parent), d(std::make_unique<Private>()) {
    d->Label = new TQuarvoLabel(this);
    // PlaceLabel decides the label's geometry. With automatic size on, each change of the caption
    // or font would resize the label by itself and work against it.
    d->Label->SetAutoSize(false);
    d->Label->SetFontClassAlignment(true, false, false);
    d->Label->SetTransparent(true);
    // The label ignores mouse clicks, so Qt passes a click on it on to the panel (Clicked).
    PlaceLabel();
}

TQuarvoCaptionPanel::~TQuarvoCaptionPanel() = default;

QString TQuarvoCaptionPanel::Caption() const {
    return d->Label->Caption();
}

void TQuarvoCaptionPanel::SetCaption(const QString& Value) {
    d->Label->SetCaption(Value);
    PlaceLabel();
}

TQuarvoLabel* TQuarvoCaptionPanel::CaptionLabel() const {
    return d->Label;
}

TAlignment TQuarvoCaptionPanel::HAlignment() const {
    return d->H;
}

void TQuarvoCaptionPanel::SetHAlignment(TAlignment Value) {
    d->H = Value;
    PlaceLabel();
}

TAlignment TQuarvoCaptionPanel::VAlignment() const {
    return d->V;
}

void TQuarvoCaptionPanel::SetVAlignment(TAlignment Value) {
    d->V = Value;
    PlaceLabel();
}

int TQuarvoCaptionPanel::HTextOffset() const {
    return d->HTextOffset;
}

void TQuarvoCaptionPanel::SetHTextOffset(int Value) {
    d->HTextOffset = Value;
    PlaceLabel();
}

int TQuarvoCaptionPanel::VTextOffset() const {
    return d->VTextOffset;
}

void TQuarvoCaptionPanel::SetVTextOffset(int Value) {
    d->VTextOffset = Value;
    PlaceLabel();
}

int TQuarvoCaptionPanel::Tracing() const {
    return d->Label->Tracing();
}

void TQuarvoCaptionPanel::SetTracing(int Value) {
    d->Label->SetTracing(Value);
    PlaceLabel();
}

bool TQuarvoCaptionPanel::WordWrap() const {
    return d->Label->WordWrap();
}

void TQuarvoCaptionPanel::SetWordWrap(bool Value) {
    d->Label->SetWordWrap(Value);
    PlaceLabel();
}

// The label first covers the panel (less the offset unless centred) so that a wrapped text is measured at that
// width, then takes the size of its text at the place the alignments give; a panel smaller than the text gets a
// label 4 pixels smaller than the text.
void TQuarvoCaptionPanel::PlaceLabel() {
    using enum TAlignment;
    const int w = width();
    const int h = height();
    // The offsets are given up in advance only for the sides they apply to. Measuring must come
    // after this call, since GetRect wraps at the width set here.
    d->Label->setGeometry(0, 0, d->H == taCenter ? w : w - d->HTextOffset, d->V == taCenter ? h : h - d->VTextOffset);
    const QRect text = d->Label->GetRect();
    const int tw = text.width();
    const int th = text.height();
    // One rule serves both directions; taLeftJustify means top for the vertical one. With room
    // 200, size 60 and offset 5 the results are 5 for left, 135 for right and 70 for centred,
    // where the offset is ignored.
    const auto place = [](TAlignment Align, int Room, int Size, int Offset) {
        switch (Align) {
        case taLeftJustify: return Offset;
        case taRightJustify: return Room - Size - Offset;
        default: return (Room - Size) / 2;
        }
    };
    d->Label->setGeometry(place(d->H, w, tw, d->HTextOffset), place(d->V, h, th, d->VTextOffset),
                          w < tw ? tw - 4 : tw, h < th ? th - 4 : th);
}

// Gives the panel the height its text needs at the present width, mostly for wrapped text. It
// works only with the text at the top left; for other alignments the panel stays as it is. The
// offset above the text is included, and no room is added below.
void TQuarvoCaptionPanel::AdjustPanelHeight() {
    if (d->H != TAlignment::taLeftJustify || d->V != TAlignment::taLeftJustify) return;
    d->Label->setGeometry(d->HTextOffset, d->VTextOffset, width() - d->HTextOffset, height());
    const QRect text = d->Label->GetRect();
    resize(width(), d->VTextOffset + text.y() + text.height());
    // Needed besides resizeEvent: a hidden widget gets its resize event later, and an unchanged
    // height brings none, yet the label has just been stretched for measuring.
    PlaceLabel();
}

void TQuarvoCaptionPanel::resizeEvent(QResizeEvent* Event) {
    // The base class emits Resized first, so its listeners see the label still at its old place.
    TQuarvoPanel::resizeEvent(Event);
    GuardedPaintCall([this] { PlaceLabel(); });
}

void TQuarvoCaptionPanel::changeEvent(QEvent* Event) {
    GuardedCall([&] {
        TQuarvoPanel::changeEvent(Event);
        // The label takes its font from the panel, so the text has a new size and must be placed
        // again.
        if (Event->type() == QEvent::FontChange) PlaceLabel();
    });
}

void TQuarvoCaptionPanel::PanelStyleChanged() {
    PlaceLabel();
}

// ---- buttons ----

TQuarvoCheckBox::TQuarvoCheckBox(QWidget* Parent) : QCheckBox(Parent) {
    // toggled comes for changes made by code as well as by the user, so setChecked with a new
    // value also emits PropertyChanged.
    connect(this, &QCheckBox::toggled, this, [this] {
        GuardedCall([this] { emit PropertyChanged(QStringLiteral("Checked")); });
    });
}

void TQuarvoCheckBox::AutoDimension(int Left, int Top, int TextWidth, const QString& Text) {
    // Adds 30 pixels to the given text width for the box and its gap: a text of 100 makes a
    // control 130 wide. The height stays as it was.
    setGeometry(Left, Top, TextWidth + 30, height());
    setText(Text);
}

TQuarvoRadioButton::TQuarvoRadioButton(QWidget* Parent) : QRadioButton(Parent) {}

struct TQuarvoButton::Private {
    const QList<QIcon>* Images = nullptr;
    const QList<QIcon>* DisabledImages = nullptr;
};

TQuarvoButton::TQuarvoButton(QWidget* Parent) : QPushButton(Parent), d(std::make_unique<Private>()) {}

TQuarvoButton::~TQuarvoButton() = default;

QPoint TQuarvoButton::MessagePos() const {
    return mapToGlobal(QPoint(width() / 2, height()));
}

QPoint TQuarvoButton::PopupPos() const {
    return BottomRight(this);
}

void TQuarvoButton::SetQuarvoImage(int Index) {
    // The lists are picked up with the first image, not in the constructor, so a button made
    // before the global lists are filled in can still get its picture later.
    if (!d->Images) {
        d->Images = PropertyImages;
        d->DisabledImages = PropertyImagesDisabled;
    }
    setIconSize(QSize(PropertyImageSize, PropertyImageSize));
    setIcon(ListIcon(d->Images, Index, d->DisabledImages, Index));
}

const QList<QIcon>* TQuarvoButton::Images() const {
    return d->Images;
}

const QList<QIcon>* TQuarvoButton::DisabledImages() const {
    return d->DisabledImages;
}

struct TQuarvoSpeedButton::Private {
    // One list holds both forms of a picture, unlike the other buttons, which use a separate list
    // for the disabled ones.
    const QList<QIcon>* Images = nullptr;
    int ImageIndex = -1;
    int DisabledImageIndex = -1;
    int GroupIndex = 0;
    bool AllowAllUp = false;
};

TQuarvoSpeedButton::TQuarvoSpeedButton(QWidget* Parent) : QToolButton(Parent), d(std::make_unique<Private>()) {
    resize(23, 22);
    setIconSize(QSize(PropertyImageSize, PropertyImageSize));
}

TQuarvoSpeedButton::~TQuarvoSpeedButton() = default;

QPoint TQuarvoSpeedButton::PopupPos() const {
    return BottomRight(this);
}

void TQuarvoSpeedButton::SetImageIndex(int N) {
    // Until GLOBAL_Images exists the button has no list and shows no picture, though the indexes
    // below are kept. A later call with the list present sets the icon.
    if (!d->Images && GLOBAL_Images) d->Images = &GLOBAL_Images->VIL_PropertyImages_Combined;
    // The combined list holds pairs, the normal picture first and its disabled form next: image 3
    // uses the entries 6 and 7.
    d->ImageIndex = 2 * N;
    d->DisabledImageIndex = 2 * N + 1;
    setIcon(ListIcon(d->Images, d->ImageIndex, d->Images, d->DisabledImageIndex));
}

const QList<QIcon>* TQuarvoSpeedButton::Images() const {
    return d->Images;
}

int TQuarvoSpeedButton::ListImageIndex() const {
    return d->ImageIndex;
}

int TQuarvoSpeedButton::ListDisabledImageIndex() const {
    return d->DisabledImageIndex;
}

int TQuarvoSpeedButton::GroupIndex() const {
    return d->GroupIndex;
}

void TQuarvoSpeedButton::SetGroupIndex(int Value) {
    d->GroupIndex = Value;
    // Group 0 means a plain push button. Any other number makes the button checkable and ties it
    // to the speed buttons with the same number and the same parent.
    setCheckable(Value != 0);
}

bool TQuarvoSpeedButton::AllowAllUp() const {
    return d->AllowAllUp;
}

void TQuarvoSpeedButton::SetAllowAllUp(bool Value) {
    d->AllowAllUp = Value;
}

// Does the whole set-up in one call, replacing the constructor's size of 23 by 22 with 24 by 24.
// With AGroupIndex 0 the group settings are left untouched; otherwise the button joins the group
// and cannot be released by clicking it.
void TQuarvoSpeedButton::QuarvoSetup(int Left, int Top, int AGroupIndex, qintptr Tag, quint16 HintIdent,
                                     int ImageIndex, const TQuarvoNotifyEvent& OnClick) {
    setGeometry(Left, Top, 24, 24);
    SetImageIndex(ImageIndex);
    setToolTip(GetText(HintIdent));
    SetTag(this, Tag);
    ConnectClick(this, OnClick);
    if (AGroupIndex != 0) {
        SetGroupIndex(AGroupIndex);
        SetAllowAllUp(false);
    }
}

void TQuarvoSpeedButton::AlignMargins(TAlign Align, int Left, int Top, int Right, int Bottom) {
    DockControl(this, Align, QMargins(Left, Top, Right, Bottom));
}

void TQuarvoSpeedButton::nextCheckState() {
    GuardedCall([this] {
        // Qt calls this when the user clicks. Only clicks are held back here: setChecked(false)
        // from code still releases the button, and checkStateSet depends on that.
        if (d->GroupIndex != 0 && isChecked() && !d->AllowAllUp) return;   // the last one down stays down
        QToolButton::nextCheckState();
    });
}

void TQuarvoSpeedButton::checkStateSet() {
    GuardedCall([this] {
        QToolButton::checkStateSet();
        if (d->GroupIndex == 0 || !isChecked() || !parentWidget()) return;
        // Releases the other buttons of the group, which are found among the children of the same
        // parent. Each setChecked(false) enters this method again for the other button, but
        // returns at once because that button is no longer checked, so the calls do not go round
        // in circles.
        for (QObject* child : parentWidget()->children()) {
            auto* other = qobject_cast<TQuarvoSpeedButton*>(child);
            if (other && other != this && other->GroupIndex() == d->GroupIndex) other->setChecked(false);
        }
    });
}

// Adds a button at the left end (Side 0) or the right end of a bar and moves the matching position
// by 28: the 24 pixels of the button and a gap of 4. From RightPosition 370 the first button
// stands at 370 and the next at 342, so the right side fills from the edge inward.
TQuarvoSpeedButton* CreateBarSpeedButton(QWidget* AOwner, int Top, int GroupIndex, qintptr Tag, quint16 HintIdent,
                                         int ImageIndex, int& LeftPosition, int& RightPosition, int Side) {
    auto* button = new TQuarvoSpeedButton(AOwner);
    button->setAutoRaise(true);
    button->QuarvoSetup(Side == 0 ? LeftPosition : RightPosition, Top, GroupIndex, Tag, HintIdent, ImageIndex, {});
    if (Side == 0) {
        LeftPosition += 28;
    } else {
        // Must follow QuarvoSetup, because the distance to the right edge is measured from the
        // place given there.
        KeepAtRightEdge(button);
        RightPosition -= 28;
    }
    return button;
}

struct TQuarvoOkCancelPanel::Private {
    TQuarvoSpeedButton* Ok = nullptr;
    TQuarvoSpeedButton* Cancel = nullptr;
};

TQuarvoOkCancelPanel::TQuarvoOkCancelPanel(QWidget* Parent) : QFrame(Parent), d(std::make_unique<Private>()) {
    setFrameStyle(QFrame::NoFrame);
    d->Ok = new TQuarvoSpeedButton(this);
    d->Ok->SetImageIndex(OkImage);
    d->Cancel = new TQuarvoSpeedButton(this);
    d->Cancel->SetImageIndex(CancelImage);
    QHBoxLayout* row = NewRowLayout(this, QMargins(0, 8, 8, 8), 4);
    row->addStretch(1);
    row->addWidget(d->Ok);
    row->addWidget(d->Cancel);
    // The row has margins of 8 above and below. The buttons are 22 high as constructed, so the
    // panel becomes 38 high. This has to come before DockControl, which freezes that height.
    resize(width(), d->Ok->height() + 16);
    // The panel docks itself in its parent, so the parent must have no layout other than the dock
    // layout; otherwise the constructor raises. Without a parent nothing is docked.
    DockControl(this, TAlign::alBottom);
    connect(d->Ok, &QToolButton::clicked, this, [this] { GuardedCall([this] { emit OkClicked(); }); });
    connect(d->Cancel, &QToolButton::clicked, this, [this] { GuardedCall([this] { emit CancelClicked(); }); });
}

TQuarvoOkCancelPanel::~TQuarvoOkCancelPanel() = default;

TQuarvoSpeedButton* TQuarvoOkCancelPanel::OkButton() const {
    return d->Ok;
}

TQuarvoSpeedButton* TQuarvoOkCancelPanel::CancelButton() const {
    return d->Cancel;
}

bool TQuarvoOkCancelPanel::OkButtonEnabled() const {
    return d->Ok->isEnabled();
}

void TQuarvoOkCancelPanel::SetOkButtonEnabled(bool Value) {
    d->Ok->setEnabled(Value);
}

// ---- pages, images, containers ----

TQuarvoTabSheet::TQuarvoTabSheet(QWidget* Parent) : QWidget(Parent) {}

TQuarvoPageControl::TQuarvoPageControl(QWidget* Parent) : QTabWidget(Parent) {}

TQuarvoTabSheet* TQuarvoPageControl::AddPage(const QString& Caption) {
    auto* page = new TQuarvoTabSheet(this);
    addTab(page, Caption);
    return page;
}

TQuarvoTabSheet* TQuarvoPageControl::GetQuarvoPage(int Index) const {
    // Gives null for an index out of range and also for a page that was added through addTab with
    // another widget type.
    return qobject_cast<TQuarvoTabSheet*>(widget(Index));
}

int TQuarvoPageControl::FontSize() const {
    // Asks for the font actually used, in pixels, so a size given in points is converted and a
    // substituted font is reported as it is.
    return QFontInfo(font()).pixelSize();
}

TQuarvoImage::TQuarvoImage(QWidget* Parent) : QLabel(Parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TQuarvoImage::SetImageFromImageList(const QList<QIcon>& ImageList, int Index) {
    clear();
    if (Index >= 0 && Index < ImageList.size()) {
        const QIcon& icon = ImageList[Index];
        const QList<QSize> sizes = icon.availableSizes();
        // Shows the picture in the first size the icon lists, not scaled to the label. An icon
        // that lists no sizes is asked what it can give for the label's present size. An index
        // outside the list leaves the image empty.
        setPixmap(icon.pixmap(sizes.isEmpty() ? icon.actualSize(size()) : sizes.first()));
    }
    update();
}

TQuarvoScrollBox::TQuarvoScrollBox(QWidget* Parent) : QScrollArea(Parent) {}

TQuarvoDrawGrid::TQuarvoDrawGrid(QWidget* Parent) : QTableView(Parent) {}

TQuarvoGroupBox::TQuarvoGroupBox(QWidget* Parent) : QGroupBox(Parent) {}

TQuarvoListBox::TQuarvoListBox(QWidget* Parent) : QListWidget(Parent) {}

// ---- tree view, list view and popup menu ----

namespace {

constexpr int StateImageWidth = 16;
constexpr int TreeItemHeight = 17;

// Null for a null node, for a node without a model and for a model whose view is gone. The item
// helpers below rely on this instead of testing each case.
const TQuarvoNodeView* ViewOfNode(const TQuarvoTreeNode* Node) {
    return Node && Node->Model() ? qobject_cast<const TQuarvoNodeView*>(Node->Model()->View()) : nullptr;
}

const QIcon* StateIconOf(const TQuarvoTreeNode* Node) {
    const auto* tree = qobject_cast<const TQuarvoTreeView*>(ViewOfNode(Node));
    return tree ? tree->StateIcon(Node) : nullptr;
}

// Every descendant of the node, depth first.
template <class F>
void ForEachDescendant(const TQuarvoTreeNode* Node, F&& Visit) {
    TQuarvoNodeTreeModel::ForEachBelow(Node, Visit);
}

// Without Complete, AText only has to begin the caption, so an empty AText matches any caption.
// Both sides are converted to upper case when the case is to be ignored.
bool CaptionMatches(const QString& Caption, const QString& AText, bool Complete, bool IgnoreCase) {
    const QString a = IgnoreCase ? AnsiUpperCase(Caption) : Caption;
    const QString b = IgnoreCase ? AnsiUpperCase(AText) : AText;
    return Complete ? a == b : a.startsWith(b);
}

int Sign(int Value) {
    return Value < 0 ? -1 : (Value > 0 ? 1 : 0);
}

// Paints the state picture in front of column 0 and gives every row the tree view's height.
class TStateImageDelegate : public QStyledItemDelegate {
public:
    explicit TStateImageDelegate(TQuarvoTreeView* View) : QStyledItemDelegate(View), FView(View) {}

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
        QStyleOptionViewItem option(Option);
        if (const QIcon* icon = Index.column() == 0 ? FView->StateIcon(FView->NodeOfIndex(Index)) : nullptr) {
            icon->paint(Painter, QRect(option.rect.left(), option.rect.top(), StateImageWidth, option.rect.height()));
            // Moves the rest of the cell to the right by the width of the picture, so that the
            // base class does not draw the icon and text over it.
            option.rect.setLeft(option.rect.left() + StateImageWidth);
        }
        QStyledItemDelegate::paint(Painter, option, Index);
    }

    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
        QSize size = QStyledItemDelegate::sizeHint(Option, Index);
        // Must add the same width that paint takes away; otherwise captions beside a state picture
        // would be cut short.
        if (Index.column() == 0 && FView->StateIcon(FView->NodeOfIndex(Index))) size.rwidth() += StateImageWidth;
        size.setHeight(TreeItemHeight);
        return size;
    }

private:
    TQuarvoTreeView* FView;
};

} // namespace

TObject* ItemData(const TQuarvoTreeNode* Item) {
    return Item ? Item->Data() : nullptr;
}

void SetItemData(TQuarvoTreeNode* Item, TObject* Data) {
    if (Item) Item->SetData(Data);
}

int ItemImageIndex(const TQuarvoTreeNode* Item) {
    return Item ? Item->ImageIndex() : -1;
}

void SetItemImageIndex(TQuarvoTreeNode* Item, int Index) {
    if (Item) Item->SetImageIndex(Index);
}

int ItemStateIndex(const TQuarvoTreeNode* Item) {
    return Item ? Item->StateIndex() : -1;
}

void SetItemStateIndex(TQuarvoTreeNode* Item, int Index) {
    if (Item) Item->SetStateIndex(Index);
}

// The data is held as a plain TObject, so it is first cast to TQ_Object, which can answer the
// class question. No data, another kind of object or a null class all give false.
bool ItemDataIsObjectClass(const TQuarvoTreeNode* Item, TQ_QuarvoClass AClass) {
    const auto* object = dynamic_cast<const TQ_Object*>(ItemData(Item));
    return object && AClass && object->InheritsFrom(AClass);
}

TObject* ItemDataOfClass(const TQuarvoTreeNode* Item, TQ_QuarvoClass AClass) {
    return ItemDataIsObjectClass(Item, AClass) ? ItemData(Item) : nullptr;
}

// Finds the screen point at the lower right of the caption, where a menu or message for the item
// can open. It adds up what stands before the text: the state picture, the icon with 4 pixels of
// gap, and then the text width and 4 more. Without a view the result is (0, 0).
QPoint ItemTextScreenPosition(const TQuarvoTreeNode* Item) {
    const TQuarvoNodeView* view = ViewOfNode(Item);
    if (!view) return QPoint(0, 0);
    const QRect cell = view->NodeRect(Item);
    int left = cell.left();
    if (StateIconOf(Item)) left += StateImageWidth;
    if (!view->NodeIcon(Item).isNull())
        left += view->iconSize().width() + 4;
    const int right = left + view->fontMetrics().horizontalAdvance(Item->Texts(0)) + 4;
    return view->viewport()->mapToGlobal(QPoint(right, cell.top() + cell.height()));
}

void SetItemSelected(TQuarvoTreeNode* Item, bool Value) {
    auto* view = const_cast<TQuarvoNodeView*>(ViewOfNode(Item));
    if (!view) return;
    // In a single-selection view the selection goes through the current node, so that both stay on
    // the same row and a tree view can ask OnChanging.
    if (Value && view->selectionMode() == QAbstractItemView::SingleSelection)
        view->SetCurrentNode(Item);
    else
        Item->SetSelected(Value);
}

// -- the shared view

TQuarvoNodeView::TQuarvoNodeView(QWidget* Parent) : QTreeView(Parent), FModel(new TQuarvoNodeTreeModel(this)) {
    FModel->SetView(this);
    setModel(FModel);
    ConnectSelectionModel();
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& Index) { GuardedCall([&] { emit NodeClicked(NodeOfIndex(Index)); }); });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& Index) { GuardedCall([&] { emit NodeDoubleClicked(NodeOfIndex(Index)); }); });
    connect(this, &QAbstractItemView::entered, this,
            [this](const QModelIndex& Index) { GuardedCall([&] { emit NodeEntered(NodeOfIndex(Index)); }); });
    connect(this, &QTreeView::collapsed, this,
            [this](const QModelIndex& Index) { GuardedCall([&] { emit NodeCollapsed(NodeOfIndex(Index)); }); });
}

TQuarvoNodeView::~TQuarvoNodeView() {
    // From here on ViewOfNode finds no view for the nodes, so helpers called while the rest is
    // torn down do not reach a half-destroyed widget.
    FModel->SetView(nullptr);
}

// The connections belong to one selection model. Whoever replaces that model must call this again,
// as the tree view's constructor does, or the two signals stop coming.
void TQuarvoNodeView::ConnectSelectionModel() {
    QItemSelectionModel* selection = selectionModel();
    connect(selection, &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& Current, const QModelIndex& Previous) {
                GuardedCall([&] { emit CurrentNodeChanged(NodeOfIndex(Current), NodeOfIndex(Previous)); });
            });
    connect(selection, &QItemSelectionModel::selectionChanged, this,
            [this] { GuardedCall([&] { emit NodeSelectionChanged(); }); });
}

TQuarvoTreeNode* TQuarvoNodeView::NodeOfIndex(const QModelIndex& Index) const {
    return FModel->NodeOf(Index);
}

QModelIndex TQuarvoNodeView::IndexOfNode(const TQuarvoTreeNode* Node, int Column) const {
    return FModel->IndexOf(Node, Column);
}

int TQuarvoNodeView::TopLevelCount() const {
    // Top-level nodes are the children of a root node that the view does not show.
    return FModel->Root()->Count();
}

TQuarvoTreeNode* TQuarvoNodeView::TopLevelNode(int Index) const {
    return FModel->Root()->Items(Index);
}

TQuarvoTreeNode* TQuarvoNodeView::NodeAt(const QPoint& Point) const {
    return NodeOfIndex(indexAt(Point));
}

TQuarvoTreeNode* TQuarvoNodeView::CurrentNode() const {
    return NodeOfIndex(currentIndex());
}

void TQuarvoNodeView::SetCurrentNode(TQuarvoTreeNode* Node) {
    setCurrentIndex(IndexOfNode(Node));
}

std::vector<TQuarvoTreeNode*> TQuarvoNodeView::SelectedNodes() const {
    std::vector<TQuarvoTreeNode*> nodes;
    const QItemSelectionModel* selection = selectionModel();
    if (!selection->hasSelection()) return nodes;
    // Walks the model, so the nodes come in tree order whatever the order in which they were
    // selected. The test above saves the walk when nothing is selected.
    FModel->ForEach([&](TQuarvoTreeNode* Node) {
        if (selection->isSelected(IndexOfNode(Node))) nodes.push_back(Node);
    });
    return nodes;
}

TQuarvoTreeNode* TQuarvoNodeView::Selected() const {
    // The current node is preferred, but only if it is selected as well, since in Qt a row can be
    // current without being selected. Otherwise the first selected node in tree order is taken;
    // the walk for it is avoided when only one row is selected.
    if (TQuarvoTreeNode* current = CurrentNode(); current && current->Selected()) return current;
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (rows.isEmpty()) return nullptr;
    const std::vector<TQuarvoTreeNode*> nodes = rows.size() == 1 ? std::vector{NodeOfIndex(rows.front())}
                                                                 : SelectedNodes();
    return nodes.empty() ? nullptr : nodes.front();
}

QIcon TQuarvoNodeView::NodeIcon(const TQuarvoTreeNode* Node) const {
    // Asks the model for the decoration, so callers get the same icon that the view draws.
    return FModel->data(IndexOfNode(Node), Qt::DecorationRole).value<QIcon>();
}

QRect TQuarvoNodeView::NodeRect(const TQuarvoTreeNode* Node) const {
    return visualRect(IndexOfNode(Node));
}

void TQuarvoNodeView::ScrollToNode(const TQuarvoTreeNode* Node, ScrollHint Hint) {
    if (const QModelIndex index = IndexOfNode(Node); index.isValid()) scrollTo(index, Hint);
}

void TQuarvoNodeView::Clear() {
    FModel->Clear();
}

void TQuarvoNodeView::SetColumnCount(int Value) {
    FModel->SetColumnCount(Value);
}

int TQuarvoNodeView::ColumnCount() const {
    return FModel->columnCount();
}

void TQuarvoNodeView::SetColumnAlignment(int Column, Qt::Alignment Value) {
    FModel->SetColumnAlignment(Column, Value);
}

void TQuarvoNodeView::SetHeaderTexts(const QStringList& Value) {
    FModel->SetHeaderTexts(Value);
}

const QList<QIcon>* TQuarvoNodeView::Images() const {
    return FModel->Images();
}

void TQuarvoNodeView::SetImages(const QList<QIcon>* Value) {
    FModel->SetImages(Value);
}

// -- tree view

struct TQuarvoTreeView::Private {
    std::unique_ptr<TQE_ComCtrlTreeViewHandler> Handler = std::make_unique<TQE_ComCtrlTreeViewHandler>();
    bool AllowUncheckDisabled = false;
    TQuarvoTraverseTreeOptions AutoTraverse{TQuarvoTraverseTreeOption::qtto_TraverseDown};
    const QList<QIcon>* StateImages = nullptr;
    // The node whose move OnChanging refused last: a mouse press moves the current node and then selects, and the
    // selection of the same node is refused without asking again. Cleared by the next press, key or move.
    QPersistentModelIndex Refused;
    // The node whose children the model fetched while the view expanded it, with the node's answer: the expansion
    // signal that follows at once takes that answer instead of asking again.
    TQuarvoTreeNode* Fetched = nullptr;
    // Valid only while Fetched is set; the two are written and used together.
    bool FetchedAllowed = true;
};

// The selection model of the tree view that asks OnChanging before the current node moves. A single-selection view
// selects only at its current node, so a selection of another row is a move as well.
class TQuarvoTreeViewSelectionModel : public QItemSelectionModel {
public:
    TQuarvoTreeViewSelectionModel(TQuarvoTreeView* View) : QItemSelectionModel(View->model(), View), FView(View) {}

    void setCurrentIndex(const QModelIndex& Index, QItemSelectionModel::SelectionFlags Command) override {
        // Each move of the current node starts afresh: an earlier refusal is forgotten, and
        // Allowed records a new one if this move is refused as well.
        FView->d->Refused = QPersistentModelIndex();
        if (!Allowed(Index)) return;
        // The base class selects the new row before the current index changes. Without the guard,
        // select would take that for another move and ask OnChanging a second time.
        const ScopedValue<bool> Guard(FSettingCurrent, true);
        QItemSelectionModel::setCurrentIndex(Index, Command);
    }
    void select(const QItemSelection& Selection, QItemSelectionModel::SelectionFlags Command) override {
        if (!FSettingCurrent && (Command & QItemSelectionModel::Select) && !Selection.isEmpty() &&
            FView->selectionMode() == QAbstractItemView::SingleSelection) {
            const QModelIndex Index = Selection.indexes().value(0).siblingAtColumn(0);
            // Compares rows, not cells: both sides are brought to column 0, so a selection in
            // another column of the current row is no move.
            if (Index.isValid() && Index != currentIndex().siblingAtColumn(0)) {
                if (Index == FView->d->Refused || !Allowed(Index)) return;
            }
        }
        QItemSelectionModel::select(Selection, Command);
    }
    using QItemSelectionModel::select;

private:
    bool Allowed(const QModelIndex& Index) {
        // While OnChanging runs, its own moves of the current node are let through, since asking
        // again would call the handler from within itself.
        if (!FView->OnChanging || FAsking) return true;
        const QModelIndex Node = Index.siblingAtColumn(0);
        if (Node == currentIndex().siblingAtColumn(0)) return true;
        bool AllowChange = true;
        {
            const ScopedValue<bool> Guard(FAsking, true);
            FView->OnChanging(FView->NodeOfIndex(Node), AllowChange);
        }
        // Remembered for the selection that follows the same mouse press. Without it the user
        // would be asked twice for one click.
        if (!AllowChange) FView->d->Refused = QPersistentModelIndex(Node);
        return AllowChange;
    }
    TQuarvoTreeView* FView;
    bool FSettingCurrent = false;
    bool FAsking = false;
};

TQuarvoTreeView::TQuarvoTreeView(QWidget* Parent) : TQuarvoNodeView(Parent), d(std::make_unique<Private>()) {
    d->Handler->SetUITreeView(this);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setItemDelegate(new TStateImageDelegate(this));
    QItemSelectionModel* Old = selectionModel();
    setSelectionModel(new TQuarvoTreeViewSelectionModel(this));
    // setSelectionModel leaves the old model alive, so it is deleted here, after the exchange. The
    // signals connected by the base constructor go with it, hence the new connection below.
    delete Old;
    ConnectSelectionModel();
    // Children that are not there yet come through the model's fetchMore, which the view calls as it expands the
    // node: the node's object is asked then and adds them, and the expansion signal that follows takes its answer.
    // A fetch outside an expansion (a relayout of an expanded node, expandAll, a model check walking the tree) adds
    // nothing: the object learns of an expansion only when there is one.
    NodeModel()->SetFetchHandler([this](TQuarvoTreeNode* Node) {
        // Fetched equal to Node means that the node has already been asked in this expansion, so a
        // second fetch before the signal does not ask again.
        if (state() != ExpandingState || !isExpanded(IndexOfNode(Node)) || d->Fetched == Node) return;
        d->FetchedAllowed = AskExpansion(Node);
        d->Fetched = Node;
        // An expansion without signal (the view expanding rows itself) leaves no answer for a later one.
        QMetaObject::invokeMethod(this, [this] { d->Fetched = nullptr; }, Qt::QueuedConnection);
    });
    // Qt reports an expansion after the fact: the node is asked then, and a refusal (or an error) collapses it again.
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex& Index) {
        TQuarvoTreeNode* Node = NodeOfIndex(Index);
        bool Allowed = true;
        if (Node && Node == d->Fetched) {
            Allowed = d->FetchedAllowed;
            d->Fetched = nullptr;
        } else {
            Allowed = AskExpansion(Node);
        }
        // The answer is applied before NodeExpanded goes out. The signal follows a refusal too,
        // and by then the node is collapsed again.
        if (!Allowed) collapse(Index);
        GuardedCall([&] { emit NodeExpanded(Node); });
    });
    connect(this, &TQuarvoNodeView::NodeDoubleClicked, this, [](TQuarvoTreeNode* Item) {
        GuardedCall([&] {
            // Items without an object, or with one that is no TQ_Quarvo, take no notice of a
            // double click.
            if (auto* Node = dynamic_cast<TQ_Quarvo*>(ItemData(Item))) Node->TreeViewUI_HandleOnDblClick();
        });
    });
}

bool TQuarvoTreeView::AskExpansion(TQuarvoTreeNode* Node) {
    // Starts as a refusal and changes only after ItemExpanding has returned. An error on the way
    // leaves it false, even if the node had already set its own answer to true.
    bool AllowExpansion = false;
    GuardedCall([&] {
        bool Allowed = true;
        ItemExpanding(Node, Allowed);
        AllowExpansion = Allowed;
    });
    return AllowExpansion;
}

void TQuarvoTreeView::ItemExpanding(TQuarvoTreeNode* Item, bool& AllowExpansion) {
    // Allowed unless the node's object objects, so items without a TQ_Quarvo object expand freely.
    AllowExpansion = true;
    if (auto* Node = dynamic_cast<TQ_Quarvo*>(ItemData(Item))) Node->TreeViewUI_HandleExpandingEvent(AllowExpansion);
}

TQuarvoTreeView::~TQuarvoTreeView() = default;

TQE_ComCtrlTreeViewHandler* TQuarvoTreeView::TreeViewHandler() const {
    return d->Handler.get();
}

bool TQuarvoTreeView::AllowUncheckDisabled() const {
    return d->AllowUncheckDisabled;
}

void TQuarvoTreeView::SetAllowUncheckDisabled(bool Value) {
    d->AllowUncheckDisabled = Value;
}

TQuarvoTraverseTreeOptions TQuarvoTreeView::AutoTraverse() const {
    return d->AutoTraverse;
}

void TQuarvoTreeView::SetAutoTraverse(TQuarvoTraverseTreeOptions Value) {
    d->AutoTraverse = Value;
}

const QList<QIcon>* TQuarvoTreeView::StateImages() const {
    return d->StateImages;
}

void TQuarvoTreeView::SetStateImages(const QList<QIcon>* Value) {
    d->StateImages = Value;
    // The state pictures take room in the rows, so a new list changes widths as well as looks and
    // a repaint alone would not do.
    scheduleDelayedItemsLayout();
}

const QIcon* TQuarvoTreeView::StateIcon(const TQuarvoTreeNode* Node) const {
    const int state = ItemStateIndex(Node);
    // States count from 1; 0 and -1 mean no picture, so entry 0 of the list is not drawn. The
    // pointer leads into the list and is good only as long as the list is not changed.
    return d->StateImages && state >= 1 && state < d->StateImages->size() ? &d->StateImages->at(state) : nullptr;
}

// State 1 is checked and 2 unchecked, and they change places. State 3 can only go to 4, and only
// with AllowUncheckDisabled. Other states, 4 among them, do not react, and then no signal is sent.
void TQuarvoTreeView::ToggleNodeState(TQuarvoTreeNode* Node) {
    if (!Node) return;
    int next = 0;
    switch (ItemStateIndex(Node)) {
    case 2:
        next = 1;
        break;
    case 1:
        next = 2;
        break;
    case 3:
        if (!d->AllowUncheckDisabled) return;
        next = 4;
        break;
    default:
        return;
    }
    // Set before the ancestors are looked at, because their test counts the states of their
    // children, this node included.
    SetItemStateIndex(Node, next);
    const bool checked = next == 1;
    using enum TQuarvoTraverseTreeOption;
    if (d->AutoTraverse.Contains(qtto_TraverseUp)) {
        // Works from the nearest ancestor upward, so that each level sees the result of the one
        // below. Checking turns ancestors from 2 to 1. Unchecking turns an ancestor from 1 to 2
        // only when no direct child is still at 1: of two checked children, the first one
        // unchecked leaves the parent checked and the second one clears it.
        for (TQuarvoTreeNode* parent = Node->Parent(); parent; parent = parent->Parent()) {
            const int state = ItemStateIndex(parent);
            if (checked) {
                if (state == 2) SetItemStateIndex(parent, 1);
            } else if (state == 1) {
                bool anyChecked = false;
                for (int i = 0; i < parent->Count() && !anyChecked; ++i)
                    anyChecked = ItemStateIndex(parent->Items(i)) == 1;
                if (!anyChecked) SetItemStateIndex(parent, 2);
            }
        }
    }
    if (d->AutoTraverse.Contains(qtto_TraverseDown)) {
        // Only descendants in the opposite plain state follow, so those with 3, 4 or no state keep
        // theirs. A node that went from 3 to 4 counts as unchecked and sends its descendants from
        // 1 to 2.
        const int from = checked ? 2 : 1;
        ForEachDescendant(Node, [&](TQuarvoTreeNode* node) {
            if (ItemStateIndex(node) == from) SetItemStateIndex(node, next == 1 ? 1 : 2);
        });
    }
    emit NodeStateToggled(Node);
}

QString TQuarvoTreeView::GetFullItemName(const TQuarvoTreeNode* Node, QChar Separator) const {
    QStringList parts;
    // Climbs from the node to the top level and puts each caption in front, so the top one comes
    // first: "A", "B" and "C" joined with "/" give "A/B/C". A null node gives an empty text.
    for (const TQuarvoTreeNode* n = Node; n; n = n->Parent()) parts.prepend(n->Texts(0));
    return parts.join(Separator);
}

bool TQuarvoTreeView::NodeIsObjectClass(const TQuarvoTreeNode* Node, TQ_QuarvoClass AClass) const {
    return ItemDataIsObjectClass(Node, AClass);
}

TObject* TQuarvoTreeView::NodeObjectClass(const TQuarvoTreeNode* Node, TQ_QuarvoClass AClass) const {
    return ItemDataOfClass(Node, AClass);
}

TObject* TQuarvoTreeView::SelectedObjectClass(TQ_QuarvoClass AClass) const {
    return NodeObjectClass(Selected(), AClass);
}

TObject* TQuarvoTreeView::GetParentClassNode(const TQuarvoTreeNode* Node, TQ_QuarvoClass AClass) const {
    // Starts at the parent: the node itself is not a candidate, even if its object is of the
    // class.
    for (const TQuarvoTreeNode* p = Node ? Node->Parent() : nullptr; p; p = p->Parent())
        if (NodeIsObjectClass(p, AClass)) return ItemData(p);
    return nullptr;
}

TQuarvoTreeNode* TQuarvoTreeView::FindNodeByCaption(const QString& AText, bool Complete, bool IgnoreCase) const {
    TQuarvoTreeNode* found = nullptr;
    NodeModel()->ForEach([&](TQuarvoTreeNode* node) {
        // The walk visits all nodes, so the test of found keeps the first match from being
        // replaced by a later one and saves the comparison.
        if (!found && CaptionMatches(node->Texts(0), AText, Complete, IgnoreCase)) found = node;
    });
    return found;
}

TQuarvoTreeNode* TQuarvoTreeView::FindChildNodeByCaption(const TQuarvoTreeNode* ParentNode, const QString& AText,
                                                         bool Complete) const {
    if (!ParentNode) return nullptr;
    for (int i = 0; i < ParentNode->Count(); ++i)
        if (CaptionMatches(ParentNode->Items(i)->Texts(0), AText, Complete, false)) return ParentNode->Items(i);
    return nullptr;
}

TQuarvoTreeNode* TQuarvoTreeView::FindSiblingNodeByCaption(const TQuarvoTreeNode* Node, const QString& AText,
                                                           bool Complete, bool IgnoreCurrentNode) const {
    if (!Node) return nullptr;
    // Parent gives null for a top-level node, so the hidden root stands in and the siblings are
    // the other top-level nodes.
    const TQuarvoTreeNode* parent = Node->Parent() ? Node->Parent() : NodeModel()->Root();
    for (int i = 0; i < parent->Count(); ++i) {
        TQuarvoTreeNode* sibling = parent->Items(i);
        if (IgnoreCurrentNode && sibling == Node) continue;
        if (CaptionMatches(sibling->Texts(0), AText, Complete, false)) return sibling;
    }
    return nullptr;
}

// The chosen conditions must all hold, and with none chosen the first node passes. ParentNode
// matters only together with qso_SearchChildsOnly, where null means the top level; otherwise the
// whole tree is searched.
TQuarvoTreeNode* TQuarvoTreeView::SearchNode(TQuarvoSearchOptions Options, const TQuarvoTreeNode* ParentNode,
                                             TQ_QuarvoClass AClass, const TObject* AData,
                                             const QString& SearchText) const {
    using enum TQuarvoSearchOption;
    auto passes = [&](const TQuarvoTreeNode* node) {
        if (Options.Contains(qso_ClassData) && ItemData(node) != AData) return false;
        if (Options.Contains(qso_ClassType) && !NodeIsObjectClass(node, AClass)) return false;
        // Compares SearchText with the bracketed part of the caption alone, so for the caption
        // "Name [ABC]" the text to search is "ABC".
        if (Options.Contains(qso_Descriptor) &&
            LastBracketContent(node->Texts(0), QLatin1Char('['), QLatin1Char(']')) != SearchText)
            return false;
        return true;
    };
    if (Options.Contains(qso_SearchChildsOnly)) {
        const TQuarvoTreeNode* parent = ParentNode ? ParentNode : NodeModel()->Root();
        for (int i = 0; i < parent->Count(); ++i)
            if (passes(parent->Items(i))) return parent->Items(i);
        return nullptr;
    }
    TQuarvoTreeNode* found = nullptr;
    NodeModel()->ForEach([&](TQuarvoTreeNode* node) {
        if (!found && passes(node)) found = node;
    });
    return found;
}

TQuarvoTreeNode* TQuarvoTreeView::SearchNodeByData(const TObject* AData, bool Select) {
    TQuarvoTreeNode* node = SearchNode({TQuarvoSearchOption::qso_ClassData}, nullptr, nullptr, AData, QString());
    if (node && Select) {
        // The ancestors are opened before the scrolling, since a row inside a collapsed branch has
        // no place to scroll to.
        for (TQuarvoTreeNode* p = node->Parent(); p; p = p->Parent()) p->SetExpanded(true);
        SetItemSelected(node, true);
        ScrollToNode(node);
    }
    return node;
}

QPoint TQuarvoTreeView::NodeMethodPosition(const TQuarvoTreeNode* Node) const {
    // Without a node the view's own top left corner is used, so that a message still opens near
    // the tree.
    return Node ? ItemTextScreenPosition(Node) : mapToGlobal(QPoint(0, 0));
}

QPoint TQuarvoTreeView::SelectedNodeMethodPosition() const {
    return NodeMethodPosition(Selected());
}

void TQuarvoTreeView::AddSelectedMacroParameter(QLineEdit* Edit) const {
    const TQuarvoTreeNode* node = Selected();
    // Only nodes without children stand for a macro; a selected group inserts nothing.
    if (!Edit || !node || node->Count() > 0) return;
    const QString macro = EncloseInDollars(LastBracketContent(node->Texts(0), QLatin1Char('['), QLatin1Char(']')));
    // Read before the text is replaced, because setText moves the cursor to the end. Afterwards
    // the cursor is put behind the inserted macro, so that further ones follow in order.
    const int pos = Edit->cursorPosition();
    QString text = Edit->text();
    text.insert(pos, macro);
    Edit->setText(text);
    Edit->setCursorPosition(pos + int(macro.size()));
}

void TQuarvoTreeView::FullExpand() {
    expandAll();
}

int TQuarvoTreeView::CheckedCount() const {
    return GetStateSelectedCount(nullptr);
}

int TQuarvoTreeView::GetStateSelectedCount(const TQuarvoTreeNode* StartNode) const {
    int count = 0;
    ForEachDescendant(StartNode ? StartNode : NodeModel()->Root(), [&](const TQuarvoTreeNode* node) {
        // Counts only nodes without children, so checked groups do not add to the number.
        // StartNode itself is not counted either.
        if (node->Count() == 0 && ItemStateIndex(node) == 1) ++count;
    });
    return count;
}

void TQuarvoTreeView::mousePressEvent(QMouseEvent* Event) {
    GuardedCall([&] {
        d->Refused = QPersistentModelIndex();
        // The state is toggled only by a press on the strip of the picture, 16 pixels wide. The
        // press then goes on to Qt, so it also moves the selection to that row.
        if (d->StateImages && Event->button() == Qt::LeftButton) {
            TQuarvoTreeNode* node = NodeAt(Event->position().toPoint());
            if (node && StateIcon(node)) {
                const QRect cell = NodeRect(node);
                if (QRect(cell.left(), cell.top(), StateImageWidth, cell.height()).contains(Event->position().toPoint()))
                    ToggleNodeState(node);
            }
        }
        QTreeView::mousePressEvent(Event);
    });
}

void TQuarvoTreeView::keyPressEvent(QKeyEvent* Event) {
    GuardedCall([&] {
        d->Refused = QPersistentModelIndex();
        // Uses the selected node, not merely the current one. The key is passed on to Qt
        // afterwards.
        if (d->StateImages && Event->key() == Qt::Key_Space) ToggleNodeState(Selected());
        QTreeView::keyPressEvent(Event);
    });
}

// -- list view

struct TQuarvoListView::Private {
    std::unique_ptr<TQE_ComCtrlListViewHandler> Handler = std::make_unique<TQE_ComCtrlListViewHandler>();
    bool Checkboxes = false;
};

TQuarvoListView* NewDatabaseListView(QWidget* AParent) {
    auto* List = new TQuarvoListView(AParent);
    List->setObjectName(QStringLiteral("DBListView"));
    List->SetColumnCount(1);
    List->setHeaderHidden(true);
    List->setRootIsDecorated(false);
    List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List->setSelectionMode(QAbstractItemView::SingleSelection);
    List->SetImages(PropertyImages);
    return List;
}

TQuarvoListView::TQuarvoListView(QWidget* Parent) : TQuarvoNodeView(Parent), d(std::make_unique<Private>()) {
    d->Handler->SetUIListView(this);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    connect(NodeModel(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& Parent, int First, int Last) {
                GuardedCall([&] {
                    // Gives items added after SetCheckboxes their box. A valid parent means child
                    // rows, which are no list items.
                    if (!d->Checkboxes || Parent.isValid()) return;
                    for (int i = First; i <= Last; ++i)
                        if (TQuarvoTreeNode* item = Item(i)) item->SetHasCheckBox(true);
                });
            });
}

TQuarvoListView::~TQuarvoListView() = default;

TQE_ComCtrlListViewHandler* TQuarvoListView::ListViewHandler() const {
    return d->Handler.get();
}

bool TQuarvoListView::Checkboxes() const {
    return d->Checkboxes;
}

void TQuarvoListView::SetCheckboxes(bool Value) {
    d->Checkboxes = Value;
    for (int i = 0; i < ItemCount(); ++i) {
        // Both switching on and switching off clear the checks, so a repeated call with true also
        // loses what the user has checked.
        Item(i)->SetCheckState(Qt::Unchecked);
        Item(i)->SetHasCheckBox(Value);
    }
}

QString TQuarvoListView::SubItem(const TQuarvoTreeNode* Item, int Index) {
    // Sub items count from 0 behind the caption: sub item 0 is the text of column 1.
    return Item && Index >= 0 ? Item->Texts(Index + 1) : QString();
}

TQuarvoTreeNode* TQuarvoListView::GetFirstSelected() const {
    const int i = GetFirstSelectedIndex();
    return i < 0 ? nullptr : Item(i);
}

int TQuarvoListView::GetFirstSelectedIndex() const {
    for (int i = 0; i < ItemCount(); ++i)
        if (Item(i)->Selected()) return i;
    return -1;
}

int TQuarvoListView::GetLastSelectedIndex() const {
    for (int i = ItemCount() - 1; i >= 0; --i)
        if (Item(i)->Selected()) return i;
    return -1;
}

int TQuarvoListView::GetFirstUnSelectedIndex() const {
    // Looks for the first free row behind the selection, not in gaps within it: with rows 1 and 3
    // of five selected it gives 4, not 2. Without a selection it starts at row 0, and with the
    // last row selected it gives -1.
    for (int i = std::max(GetLastSelectedIndex(), 0); i < ItemCount(); ++i)
        if (!Item(i)->Selected()) return i;
    return -1;
}

int TQuarvoListView::GetItemsDownIndex() const {
    // Differs from GetFirstUnSelectedIndex only when nothing is selected, where there is nothing
    // to move down.
    return GetFirstSelectedIndex() < 0 ? -1 : GetFirstUnSelectedIndex();
}

int TQuarvoListView::GetDragDropDestinationIndex(int X, int Y) const {
    const TQuarvoTreeNode* item = NodeAt(QPoint(X, Y));
    if (!item) return -1;
    const int i = item->Index();
    // A drop on the last item means behind it, as there may be no free area below to aim at. With
    // five items, a drop on row 2 gives 2 and one on row 4 gives 5; a drop beside the items gives
    // -1.
    return i == ItemCount() - 1 ? i + 1 : i;
}

void TQuarvoListView::UnSelectAll() {
    d->Handler->UnSelectAll();
}

TQuarvoTreeNode* TQuarvoListView::FindItemByCaption(const QString& AText, bool IgnoreCase) const {
    for (int i = 0; i < ItemCount(); ++i)
        if (CaptionMatches(Item(i)->Texts(0), AText, true, IgnoreCase)) return Item(i);
    return nullptr;
}

bool TQuarvoListView::SelectItemByCaption(const QString& AText) {
    TQuarvoTreeNode* item = FindItemByCaption(AText, false);
    if (item) SelectAndShow(item);
    return item != nullptr;
}

// Looks in all columns behind the caption, row by row and without regard to case, so the topmost
// row with a match wins.
TQuarvoTreeNode* TQuarvoListView::FindItemByDesc(const QString& AText) const {
    for (int i = 0; i < ItemCount(); ++i)
        for (int c = 1; c < Item(i)->ColumnCount(); ++c)
            if (AnsiSameText(Item(i)->Texts(c), AText)) return Item(i);
    return nullptr;
}

QString TQuarvoListView::GetItemDescByCaption(const QString& AText, bool IgnoreCase) const {
    return SubItem(FindItemByCaption(AText, IgnoreCase), 0);
}

void TQuarvoListView::TrySelectItemByDesc(const QString& AText) {
    if (TQuarvoTreeNode* item = FindItemByDesc(AText))
        SelectAndShow(item);
    else if (ItemCount() > 0)
        SetItemSelected(Item(0), true);
}

QString TQuarvoListView::SelectedDesc() const {
    return SubItem(GetFirstSelected(), 0);
}

bool TQuarvoListView::SelectedDesc(QString& ADesc) const {
    // Written in any case: ADesc is empty when nothing is selected. An item with an empty
    // description gives false too.
    ADesc = SelectedDesc();
    return !ADesc.isEmpty();
}

QString TQuarvoListView::SelectedName() const {
    const TQuarvoTreeNode* item = GetFirstSelected();
    return item ? item->Texts(0) : QString();
}

TQuarvoTreeNode* TQuarvoListView::FindItemByData(const TObject* AData, bool Select, bool Scroll) {
    for (int i = 0; i < ItemCount(); ++i) {
        TQuarvoTreeNode* item = Item(i);
        // Items without data hold null, so a null AData finds the first of them.
        if (ItemData(item) != AData) continue;
        if (Select) SetItemSelected(item, true);
        if (Scroll) ScrollToNode(item);
        return item;
    }
    return nullptr;
}

void TQuarvoListView::AddDescItem(const QString& AName, const QString& ADescriptor, TObject* AData) {
    d->Handler->AddDescItem(AName, ADescriptor, AData);
}

void TQuarvoListView::AddDescItems(const TStringList& List) {
    d->Handler->AddDescItems(List);
}

TQuarvoTreeNode* TQuarvoListView::AddSimpleItem(const QString& ACaption) {
    return AddObject(ACaption, nullptr);
}

TQuarvoTreeNode* TQuarvoListView::AddObject(const QString& ACaption, TObject* AObject) {
    return static_cast<TQuarvoTreeNode*>(d->Handler->Add(AObject, -1, ACaption, QString(), -1));
}

bool TQuarvoListView::ItemIsObjectClass(const TQuarvoTreeNode* AItem, TQ_QuarvoClass AClass) const {
    return ItemDataIsObjectClass(AItem, AClass);
}

TObject* TQuarvoListView::ItemObjectClass(const TQuarvoTreeNode* AItem, TQ_QuarvoClass AClass) const {
    return ItemDataOfClass(AItem, AClass);
}

TObject* TQuarvoListView::SelectedObjectClass(TQ_QuarvoClass AClass) const {
    return ItemObjectClass(GetFirstSelected(), AClass);
}

void TQuarvoListView::CheckAllItems() {
    if (!d->Checkboxes) return;
    for (int i = 0; i < ItemCount(); ++i) Item(i)->SetCheckState(Qt::Checked);
}

int TQuarvoListView::CheckedCount() const {
    if (!d->Checkboxes) return 0;
    int count = 0;
    for (int i = 0; i < ItemCount(); ++i)
        if (Item(i)->CheckState() == Qt::Checked) ++count;
    return count;
}

void TQuarvoListView::ExecuteCompareID(int Column) {
    // Kept in the object because CompareNameID reads it; it has to be set before the sorting
    // begins.
    ColumnToSort = Column;
    NodeModel()->SortChildren(nullptr, [this](const TQuarvoTreeNode* A, const TQuarvoTreeNode* B) {
        return CompareNameID(A, B) < 0;
    });
}

int TQuarvoListView::CompareNameID(const TQuarvoTreeNode* Item1, const TQuarvoTreeNode* Item2) const {
    if (ColumnToSort == 0) return Sign(AnsiCompareStr(Item1->Texts(0), Item2->Texts(0)));
    // Columns other than the caption are compared as numbers, so "9" comes before "12". A text
    // that is no number counts as 0.
    const int a = StrToIntDef(SubItem(Item1, ColumnToSort - 1), 0);
    const int b = StrToIntDef(SubItem(Item2, ColumnToSort - 1), 0);
    return a < b ? -1 : (a > b ? 1 : 0);
}

void TQuarvoListView::SelectAndShow(TQuarvoTreeNode* AItem) {
    SetItemSelected(AItem, true);
    ScrollToNode(AItem, QAbstractItemView::PositionAtTop);
}

// -- popup menu

namespace {

void SetActionClick(::QAction* Action, const TQuarvoMenuClickEvent& OnClick) {
    if (!OnClick) return;
    QObject::connect(Action, &::QAction::triggered, Action, [Action, OnClick] { GuardedCall([&] { OnClick(Action); }); });
}

} // namespace

struct TQuarvoPopupMenu::Private {
    const QList<QIcon>* Images = nullptr;
};

TQuarvoPopupMenu::TQuarvoPopupMenu(QWidget* Parent) : QMenu(Parent), d(std::make_unique<Private>()) {}

TQuarvoPopupMenu::~TQuarvoPopupMenu() = default;

const QList<QIcon>* TQuarvoPopupMenu::Images() const {
    return d->Images;
}

// Only stores the list. Items get their icon as they are added, so the images must be set first.
void TQuarvoPopupMenu::SetImages(const QList<QIcon>* Value) {
    d->Images = Value;
}

::QAction* TQuarvoPopupMenu::AddPopupItem(const QString& ACaption, bool AChecked, bool AEnabled,
                                          const TQuarvoMenuClickEvent& AOnClick, qintptr ATag, int AImageIndex,
                                          ::QAction* AParentItem) {
    QMenu* menu = this;
    if (AParentItem) {
        menu = AParentItem->menu();
        // The first item added below AParentItem creates its submenu, and later ones find it
        // there. The icons come from this menu's list, whatever the depth.
        if (!menu) {
            menu = new QMenu(this);
            AParentItem->setMenu(menu);
        }
    }
    auto* action = new ::QAction(ACaption, menu);
    // Derived from the tag, so tag 12 is named "M12"; items with equal tags also share their name.
    action->setObjectName(QStringLiteral("M") + QString::number(ATag));
    SetTag(action, ATag);
    // An item is checkable only if it starts out checked. The order matters, since Qt ignores
    // setChecked on an action that is not checkable.
    action->setCheckable(AChecked);
    action->setChecked(AChecked);
    action->setEnabled(AEnabled);
    action->setProperty("ImageIndex", AImageIndex);
    if (d->Images && AImageIndex >= 0 && AImageIndex < d->Images->size()) action->setIcon(d->Images->at(AImageIndex));
    SetActionClick(action, AOnClick);
    menu->addAction(action);
    return action;
}

::QAction* TQuarvoPopupMenu::AddSeparatorLine() {
    return addSeparator();
}

bool TQuarvoPopupMenu::HasCheckedItems() const {
    // Looks at this menu's own items; those in submenus are not searched.
    const QList<::QAction*> items = actions();
    return std::any_of(items.begin(), items.end(), [](const ::QAction* a) { return a->isChecked(); });
}

void TQuarvoPopupMenu::EnabledStatePopupItem(qintptr ATag, bool AEnabled) {
    for (::QAction* action : actions())
        if (!action->isSeparator() && GetTag(action) == ATag) {
            action->setEnabled(AEnabled);
            return;
        }
}

::QAction* AddNamedPopupItem(QMenu* APopupMenu, const QString& AName, const QString& ACaption,
                             const TQuarvoMenuClickEvent& AOnClick) {
    if (!APopupMenu) return nullptr;
    auto* action = new ::QAction(ACaption, APopupMenu);
    action->setObjectName(AName);
    SetActionClick(action, AOnClick);
    APopupMenu->addAction(action);
    return action;
}

TQuarvoToolButton* NewToolbarButton(TQuarvoToolbar* ABar, const QString& AName, bool ACheckable) {
    auto* Button = new TQuarvoToolButton(ABar);
    Button->setObjectName(AName);
    Button->setCheckable(ACheckable);
    Button->setAutoRaise(true);
    // The bar must already have a layout, which then places the button. This is the other way to
    // fill a bar: AddToolButton uses coordinates and does not touch the layout.
    ABar->layout()->addWidget(Button);
    return Button;
}

TQuarvoCaptionPanel* NewCaptionLine(QWidget* AParent, QBoxLayout* ALayout) {
    auto* Caption = new TQuarvoCaptionPanel(AParent);
    Caption->setObjectName(QStringLiteral("CaptionPanel"));
    Caption->setFixedHeight(24);
    // Sets the frame directly, past the panel's style. A later change of the border, a bevel or
    // the style runs UpdateFrame, which replaces it.
    Caption->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Caption->SetHAlignment(TAlignment::taLeftJustify);
    ALayout->addWidget(Caption);
    return Caption;
}

} // namespace quarvo
