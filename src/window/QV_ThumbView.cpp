/*
 * Draws the entries of one quick-view node as a grid of framed square cells. A model row, an entry
 * pointer and a list item share one index, and SetQVObject rebuilds them together inside a model
 * reset. To paint a row, the delegate calls PaintCell, which draws the frame and takes the picture
 * from CellContent, which picks the layout or the folder drawing. A layout still loading is given
 * its list item, whose Redraw later sends the row down the same path. ArangeItems places the cells
 * after a change of node, size or width.
 */
#include "window/QV_ThumbView.h"

#include "base/EQuarvoError.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_QuickViewLayout.h"
#include "document/TQClass_QuickViewLayouts.h"
#include "graphics/TWO_System.h"
#include "platform/Exceptions.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>

#include <functional>

namespace quarvo {

namespace {

QColor CellColor(bool Selected) {
    return Selected ? QColor(99, 156, 206) : QColor(206, 239, 255);
}

// A missing list or an index outside it gives a null pixmap, which QPainter draws as nothing, so
// callers need no check of their own.
QPixmap ListImage(const QList<QIcon>* AList, int AIndex) {
    if (!AList || AIndex < 0 || AIndex >= AList->size()) return QPixmap();
    return AList->at(AIndex).pixmap(Image32Size, Image32Size);
}

} // namespace

// The entry's hand-back point for the background loader: a finished load draws the cell again.
class TQV_ThumbView::TListItem : public TQVThumbListItem {
public:
    TListItem(TQV_ThumbView* AView, int AIndex) : FView(AView), FIndex(AIndex) {}
    void SetCaption(const QString&) override {}
    void Redraw() override {
        // The row is looked up at the time of the call; an index the model no longer has comes
        // back invalid, and updating an invalid index does nothing.
        if (FView->FModel) FView->update(FView->model()->index(FIndex, 0));
    }

private:
    TQV_ThumbView* FView;
    int FIndex;
};

// The items: one row per entry, its index as text.
class TQV_ThumbView::TModel : public QAbstractListModel {
public:
    explicit TModel(TQV_ThumbView* AView) : QAbstractListModel(AView), FView(AView) {}
    int rowCount(const QModelIndex& Parent) const override { return Parent.isValid() ? 0 : FView->EntryCount(); }
    QVariant data(const QModelIndex& Index, int Role) const override {
        if (Role == Qt::DisplayRole) return Index.row();
        return QVariant();
    }
    // The entries must change between the two reset calls, otherwise the view could ask for rows
    // by a count that no longer matches FEntries.
    void Reset(const std::function<void()>& AChange) {
        beginResetModel();
        AChange();
        endResetModel();
    }

private:
    TQV_ThumbView* FView;
};

// ---- the delegate ----

TQV_ThumbDelegate::TQV_ThumbDelegate(TQV_ThumbView* AView) : QStyledItemDelegate(AView), FView(AView) {}

void TQV_ThumbDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const {
    // The cell is cut to ThumbSize from the top left corner of the item, whatever size Qt gives
    // the option rectangle.
    const QRect cell(Option.rect.topLeft(), QSize(FView->ThumbSize(), FView->ThumbSize()));
    const bool selected = Option.state & QStyle::State_Selected;
    GuardedPaintCall([&] { FView->PaintCell(*Painter, cell, Index.row(), selected); });
}

QSize TQV_ThumbDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return {FView->ThumbSize(), FView->ThumbSize()};
}

// ---- the view ----

TQV_ThumbView::TQV_ThumbView(QWidget* AOwner) : QListView(AOwner) {
    setViewMode(QListView::IconMode);
    // setPositionForIndex has no effect in a list view with static movement, so ArangeItems
    // depends on this mode. Setting it also turns dragging on, which is why dragging is turned off
    // afterwards.
    setMovement(QListView::Free);
    setDragEnabled(false);
    // With a fixed layout Qt does not lay the items out again on a resize; resizeEvent does it
    // through ArangeItems.
    setResizeMode(QListView::Fixed);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setFrameShape(QFrame::NoFrame);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    FModel = new TModel(this);
    setModel(FModel);
    setItemDelegate(new TQV_ThumbDelegate(this));
    // The 15 pixels are the ones InnerSize takes off again, so the content is ThumbBoxWidth wide.
    SetThumbSize(TQClass_Graphic::ThumbBoxWidth + 15);
    // the global tree of the quick view may be replaced while the view shows one of its nodes
    FReleaseHandler = AddQVLayoutsReleaseHandler([this](TQClass_QVLayouts& AOld) {
        // The walk goes from the shown node up through its parents, so the view is emptied both
        // when it shows the replaced tree itself and when it shows a folder inside it.
        for (const TQ_Quarvo* Node = FQVObject; Node; Node = Node->ParentQuarvo)
            if (Node == &AOld) return SetQVObject(nullptr);
    });
}

TQV_ThumbView::~TQV_ThumbView() {
    // The handler captures this view, so it is removed before anything is torn down.
    RemoveQVLayoutsReleaseHandler(FReleaseHandler);
    ClearItems();
}

void TQV_ThumbView::SetThumbSize(int Value) {
    // The grid size is invalid until the first call, so that call goes through even when Value
    // equals the default FThumbSize.
    if (Value == FThumbSize && gridSize().isValid()) return;
    FThumbSize = Value;
    setIconSize(QSize(FThumbSize - 16, FThumbSize - 21));
    setGridSize(QSize(FThumbSize, FThumbSize));
    ArangeItems();
}

TQ_Quarvo* TQV_ThumbView::Entry(int Index) const {
    return Index >= 0 && Index < EntryCount() ? FEntries[size_t(Index)] : nullptr;
}

void TQV_ThumbView::ClearItems() {
    // Layouts may still hold a pointer to their list item from ExecuteGraphicLoader, so they let
    // go of it before FListItems is destroyed. The entries must still be alive here, since each
    // one is cast and may be called.
    for (TQ_Quarvo* entry : FEntries)
        if (auto* layout = dynamic_cast<TQClass_QVLayout*>(entry)) {
            try {
                layout->RemoveFromListItem();
            } catch (const std::exception&) {
                // a layout that cannot let go of its list item is left as it is
            }
        }
    FEntries.clear();
    FListItems.clear();
}

void TQV_ThumbView::SetQVObject(TQ_Quarvo* Value) {
    if (Value == FQVObject) return;
    // Old entries go first and the list items come last, one per collected entry. A null node, or
    // one of another type, leaves all lists empty.
    FModel->Reset([&] {
        ClearItems();
        FQVObject = Value;
        if (auto* folder = dynamic_cast<TQClass_QVLayoutFolder*>(Value)) {
            const TQClass_QVLayoutFolderObjects* entries = folder->FolderObjects();
            for (int i = 0; entries && i < entries->Count(); ++i)
                if (auto* entry = dynamic_cast<TQ_Quarvo*>(entries->At(i))) FEntries.push_back(entry);
        } else if (auto* layouts = dynamic_cast<TQClass_QVLayouts*>(Value)) {
            if (layouts->ShowFavouredLayouts) {
                for (const TQClass_QVLayouts::TFavouredEntry& favoured : layouts->ActiveFavouredLayouts)
                    if (favoured.Object) FEntries.push_back(favoured.Object);
            } else {
                const TQClass_QVLayoutFolders* folders = layouts->LayoutFolders();
                for (int i = 0; folders && i < folders->Count(); ++i)
                    if (TQClass_QVLayoutFolder* root = folders->Folder(i)) FEntries.push_back(root);
            }
        }
        for (int i = 0; i < EntryCount(); ++i) FListItems.push_back(std::make_unique<TListItem>(this, i));
    });
    if (!Value) return;
    scrollToTop();
    // Placed after the reset has ended, because the positions are set through indexes of the new
    // rows.
    ArangeItems();
    HoldQVLoaders = true;
}

QPoint TQV_ThumbView::GridCell(int K, int ClientWidth, int ScrollBarWidth, int AThumbSize) {
    // With a client width of 1000, a bar of 17 and cells of 255, 983 / 255 gives 3 columns, so
    // item 7 lands in column 1, row 2. Fewer than two columns, or a size of zero, puts all items
    // in one column.
    const int columns = AThumbSize > 0 ? (ClientWidth - ScrollBarWidth) / AThumbSize : 0;
    if (columns < 2) return {0, K};
    return {K % columns, K / columns};
}

void TQV_ThumbView::ArangeItems() {
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    for (int k = 0; k < EntryCount(); ++k) {
        const QPoint cell = GridCell(k, viewport()->width(), scrollBar, FThumbSize);
        setPositionForIndex(QPoint(cell.x() * FThumbSize, cell.y() * FThumbSize), FModel->index(k, 0));
    }
}

void TQV_ThumbView::resizeEvent(QResizeEvent* Event) {
    QListView::resizeEvent(Event);
    // The base class has handled the event by now; the column count can change with the viewport
    // width, so the cells are placed anew.
    GuardedPaintCall([&] { ArangeItems(); });
}

void TQV_ThumbView::mouseDoubleClickEvent(QMouseEvent* Event) {
    QListView::mouseDoubleClickEvent(Event);
    const QModelIndex index = indexAt(Event->position().toPoint());
    if (index.isValid()) emit ItemDoubleClicked(index.row());
}

void TQV_ThumbView::PaintCell(QPainter& Painter, const QRect& CellRect, int Index, bool Selected) {
    Painter.save();
    // CellContent can throw, and the guard gives the caller its pen, brush and hints back in that
    // case too.
    const auto restore = qScopeGuard([&] { Painter.restore(); });
    Painter.setRenderHint(QPainter::Antialiasing, false);
    // the black frame 3 pixels inside the cell, the raised edge inside it, then the background
    QRect r = CellRect.adjusted(3, 3, -3, -3);
    Painter.setPen(Qt::black);
    Painter.setBrush(Qt::NoBrush);
    // A one pixel pen makes drawRect cover one pixel more than the given width and height, hence
    // the reduction.
    Painter.drawRect(r.adjusted(0, 0, -1, -1));
    r.adjust(1, 1, -1, -1);
    Painter.setPen(Qt::white);
    Painter.drawLine(r.topLeft(), r.topRight());
    Painter.drawLine(r.topLeft(), r.bottomLeft());
    // Drawn after the white lines, so the two corners they share with the black ones end up black.
    Painter.setPen(Qt::black);
    Painter.drawLine(r.bottomLeft(), r.bottomRight());
    Painter.drawLine(r.topRight(), r.bottomRight());
    r.adjust(1, 1, -1, -1);
    Painter.fillRect(r, CellColor(Selected));
    r.adjust(2, 2, -2, -2);
    // The insets add up to 3 + 1 + 1 + 2 = 7 pixels. A cell of 255 leaves a square of 241 here,
    // which holds the 240 pixels of InnerSize.
    Painter.drawImage(r.topLeft(), CellContent(Index, Selected));
}

QImage TQV_ThumbView::CellContent(int Index, bool Selected) {
    const int inner = InnerSize();
    QImage content(inner, inner, QImage::Format_RGB32);
    content.fill(CellColor(Selected));
    try {
        QPainter painter(&content);
        // An entry that is neither kind, or an index outside the list, matches no branch and
        // leaves the plain background.
        if (dynamic_cast<TQClass_QVLayout*>(Entry(Index)))
            DrawLayoutContent(painter, Index);
        else if (dynamic_cast<TQClass_QVLayoutFolder*>(Entry(Index)))
            DrawFolderContent(painter, Index);
    } catch (const std::exception&) {
        throw EQuarvoError::CreateStr(QStringLiteral("internal Error: 030419"));
    }
    return content;
}

void TQV_ThumbView::DrawLayoutContent(QPainter& Painter, int Index) {
    auto* layout = static_cast<TQClass_QVLayout*>(Entry(Index));
    const int inner = InnerSize();
    // A result other than 0 means the thumbnail is not drawn now: the placeholder stands in until
    // the list item's Redraw. With 0, or without threads, the thumbnail is asked for directly.
    if (UseThreads && layout->ExecuteGraphicLoader(FListItems[size_t(Index)].get()) != 0) {
        Painter.drawPixmap((inner - Image32Size) / 2, (inner - Image32Size) / 2, ListImage(Images32, 1));
        return;
    }
    const QImage thumb = layout->ThumbNeeded();
    if (thumb.isNull()) {
        Painter.setPen(QPen(Qt::red, 2));
        Painter.drawLine(0, 0, inner - 1, inner - 1);
        Painter.drawLine(0, inner - 1, inner - 1, 0);
        return;
    }
    // The lowest 40 pixels are kept out of the fitting area for the name: a content of 240 offers
    // the picture 200 in height. The name then starts at the bottom of the fitted rectangle.
    TRect fit{0, 0, inner, inner - 40};
    CalcPageWorldViewRect(thumb.height(), thumb.width(), fit);
    Painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    Painter.drawImage(QRect(fit.Left, fit.Top, fit.Right - fit.Left, fit.Bottom - fit.Top), thumb);
    Painter.setPen(Qt::black);
    Painter.drawText(QRect(3, fit.Bottom, inner - 6, inner - fit.Bottom),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, layout->GetUserClassName());
}

void TQV_ThumbView::DrawFolderContent(QPainter& Painter, int Index) {
    auto* folder = static_cast<TQClass_QVLayoutFolder*>(Entry(Index));
    const int inner = InnerSize();
    const int image = folder->GetImageIndex();
    // Two image indexes are drawn from Images32 instead of PropertyImages. An index outside
    // PropertyImages draws no image, and the texts keep their places.
    if (image == 129)
        Painter.drawPixmap(0, 0, ListImage(Images32, 0));
    else if (image == 266)
        Painter.drawPixmap(0, 0, ListImage(Images32, 2));
    else if (PropertyImages && image >= 0 && image < PropertyImages->size())
        Painter.drawPixmap(QRect(0, 0, 32, 32), PropertyImages->at(image).pixmap(32, 32));
    Painter.setPen(Qt::black);
    QFont bold = Painter.font();
    bold.setBold(true);
    Painter.setFont(bold);
    Painter.drawText(QRect(40, 3, inner - 43, inner - 3), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     folder->GetUserClassName());
    // The painter's font is switched back so the preview text below the image and name is not
    // bold.
    bold.setBold(false);
    Painter.setFont(bold);
    Painter.drawText(QRect(3, 43, inner - 6, inner - 43), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     folder->GetThumbPreviewText());
}

} // namespace quarvo
