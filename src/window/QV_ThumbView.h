// The thumbnail view of the quick view: the entries of one quick-view node (the folders of the layout tree, the
// favoured layouts, or the sub-folders and layouts of a folder) as a grid of square cells of ThumbSize pixels. A
// layout shows its thumbnail with its name below it, or a red cross when it has none; a folder its image, its name
// in bold and the list of its entries. A selected cell has the darker blue background.
//
// With UseThreads a layout that is not loaded yet shows a placeholder while the background loader reads it; the
// cell is drawn again when the loader hands it back. A failure while building a cell's content is the error
// "internal Error: 030419", raised and reported inside the view's guarded paint handler (logged; the cell stays
// empty), never passed into Qt's event loop. The owner clears QVObject before it frees the nodes shown.
#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>

#include <memory>
#include <vector>

namespace quarvo {

class TQ_Quarvo;
class TQV_ThumbView;
class TQVThumbListItem;

// The cell drawing of the view.
class TQV_ThumbDelegate : public QStyledItemDelegate {
public:
    explicit TQV_ThumbDelegate(TQV_ThumbView* AView);
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;

private:
    TQV_ThumbView* FView;
};

class TQV_ThumbView : public QListView {
    Q_OBJECT
public:
    static constexpr int DefaultThumbSize = 255;

    explicit TQV_ThumbView(QWidget* AOwner = nullptr);
    ~TQV_ThumbView() override;

    int ThumbSize() const { return FThumbSize; }
    // A changed size lays the items out again.
    void SetThumbSize(int Value);
    // ThumbSize - 15: the side of a cell's content.
    int InnerSize() const { return FThumbSize - 15; }
    TQ_Quarvo* QVObject() const { return FQVObject; }
    // Fills the view with the entries of the node (a TQClass_QVLayouts or TQClass_QVLayoutFolder); none empties it.
    void SetQVObject(TQ_Quarvo* Value);
    bool UseThreads = false;

    int EntryCount() const { return int(FEntries.size()); }
    // The entry of the item (a layout or a folder); none outside the list.
    TQ_Quarvo* Entry(int Index) const;
    // The items on the grid: columns = (client width - width of a vertical scroll bar) / ThumbSize, at least one.
    void ArangeItems();
    // Column and row of item k on a view ClientWidth wide (pure arithmetic of the grid).
    static QPoint GridCell(int K, int ClientWidth, int ScrollBarWidth, int AThumbSize);
    // The content of a cell (InnerSize square) on the cell's background; raises "internal Error: 030419" when it
    // cannot be built.
    QImage CellContent(int Index, bool Selected);
    // The whole cell of ThumbSize as the view paints it.
    void PaintCell(QPainter& Painter, const QRect& CellRect, int Index, bool Selected);

signals:
    // A double click on an item (its index).
    void ItemDoubleClicked(int Index);

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;

private:
    class TModel;
    class TListItem;
    void ClearItems();
    void DrawLayoutContent(QPainter& Painter, int Index);
    void DrawFolderContent(QPainter& Painter, int Index);

    int FThumbSize = DefaultThumbSize;
    TQ_Quarvo* FQVObject = nullptr;   // not owned
    int FReleaseHandler = 0;
    std::vector<TQ_Quarvo*> FEntries; // not owned
    std::vector<std::unique_ptr<TListItem>> FListItems;
    TModel* FModel = nullptr;
};

} // namespace quarvo
