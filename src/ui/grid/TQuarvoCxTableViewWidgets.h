// The item views of a grid table view (the main band and the frozen fixed band over the same model and selection)
// and the delegate that gives each column its in-place editor from the column's editor settings.
#pragma once

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>

namespace quarvo {

class TQClass_Record;
class TQuarvoCxTableView;

// The column header of an item view: each section of a column with a field carries a filter button at its right
// end (drawn sunken while the column has a condition); a press on it asks for the column's filter list instead of
// sorting. A section dragged onto the view's group-by box and let go there groups the rows by its column; the
// column keeps its place and the rows their sorting.
class TQuarvoCxHeaderView : public QHeaderView {
    Q_OBJECT
public:
    TQuarvoCxHeaderView(TQuarvoCxTableView* AOwner, QWidget* Parent);

    // Whether the sections show their filter buttons (column filtering on).
    bool FilterButtons() const { return FFilterButtons; }
    void SetFilterButtons(bool Value);
    // The filter button of a section in header coordinates; empty without one.
    QRect FilterButtonRect(int ALogicalIndex) const;

signals:
    void FilterButtonClicked(int ALogicalIndex, const QPoint& AGlobalPos);

protected:
    void paintSection(QPainter* Painter, const QRect& Rect, int LogicalIndex) const override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    TQuarvoCxTableView* FOwner;
    bool FFilterButtons = true;
    bool FButtonPressed = false;   // the press went to a filter button: its release does not sort either
    int FDragSection = -1;         // the section the left button went down on, and its place then
    int FDragVisual = -1;
};

class TQuarvoCxItemView : public QTableView {
    Q_OBJECT
public:
    TQuarvoCxItemView(TQuarvoCxTableView* AOwner, bool AFixedBand, QWidget* Parent);
    using QTableView::edit;

    TQuarvoCxTableView* Owner() const { return FOwner; }
    bool FixedBand() const { return FFixedBand; }
    // The fixed band is as wide as its shown columns.
    void UpdateFixedWidth();
    // Closes the open editor and drops what was typed.
    void CloseEditorWithoutCommit();
    // The text drawn in an empty view.
    QString EmptyText() const;
    // The text of the open editor of the current cell when it was changed since it opened; false without one.
    bool OpenEditorText(QString& Text) const;
    // Writes the open editor's text into its cell (the cell's validation first); false when it was refused.
    // True without an open editor.
    bool CommitOpenEditor();
    // An editor is open in the cell.
    bool IsEditing(const QModelIndex& Index) const {
        return state() == QAbstractItemView::EditingState && currentIndex() == Index;
    }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void currentChanged(const QModelIndex& Current, const QModelIndex& Previous) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    // The right button on a group row opens the group-row menu.
    void mousePressEvent(QMouseEvent* Event) override;
    // Tab and Shift+Tab out of an editor move to the neighbouring cell and open its editor only when the move
    // stands: a column whose stored content is refused on leaving takes the focus back, and keeps it without an
    // editor elsewhere.
    void closeEditor(QWidget* Editor, QAbstractItemDelegate::EndEditHint Hint) override;
    // No editor opens in a cell of a field that the table or the owner does not let the user change.
    bool edit(const QModelIndex& Index, EditTrigger Trigger, QEvent* Event) override;

private:
    TQuarvoCxTableView* FOwner;
    bool FFixedBand;
};

class TQuarvoCxColumnDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TQuarvoCxColumnDelegate(TQuarvoCxTableView* AOwner);

    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
    void setEditorData(QWidget* Editor, const QModelIndex& Index) const override;
    void setModelData(QWidget* Editor, QAbstractItemModel* Model, const QModelIndex& Index) const override;
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
    // The text an editor holds, as the cell's validation reads it.
    static QString EditorText(const QWidget* Editor);
    // The last write of an editor was refused by the cell's validation.
    bool LastCommitFailed() const { return FLastCommitFailed; }
    // The hint of a cell at a point of the view (the red mark's text, the grid's QGrid_OnCellHint, a memo's
    // text); AHintRect comes in as the cell's rectangle and goes out as the hint's.
    QString CellHint(const QModelIndex& Index, const QPoint& APos, QRect& AHintRect) const;
    bool helpEvent(QHelpEvent* Event, QAbstractItemView* View, const QStyleOptionViewItem& Option,
                   const QModelIndex& Index) override;

protected:
    // Tab, Shift+Tab, Enter and Return write the editor first; a refused text keeps the editor open.
    bool eventFilter(QObject* Object, QEvent* Event) override;

private:
    // The cell in the view's colours with the grid's frame, cross and the mark of a commented value; false when
    // the column has no field and the cell is left to the style.
    bool PaintCell(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const;
    // The value has a comment (or an extended text) that the view marks.
    bool HasMarkedExtension(const TQClass_Record* ARecord, int AFieldIndex) const;

    TQuarvoCxTableView* FOwner;
    mutable bool FLastCommitFailed = false;
};

} // namespace quarvo
