// The item views of a grid table view (the main band and the frozen fixed band over the same model and selection)
// and the delegate that gives each column its in-place editor from the column's editor settings.
#pragma once

#include <QStyledItemDelegate>
#include <QTableView>

namespace quarvo {

class TQuarvoCxTableView;

class TQuarvoCxItemView : public QTableView {
    Q_OBJECT
public:
    TQuarvoCxItemView(TQuarvoCxTableView* AOwner, bool AFixedBand, QWidget* Parent);

    TQuarvoCxTableView* Owner() const { return FOwner; }
    bool FixedBand() const { return FFixedBand; }
    // The fixed band is as wide as its shown columns.
    void UpdateFixedWidth();
    // Closes the open editor and drops what was typed.
    void CloseEditorWithoutCommit();
    // The text drawn in an empty view.
    QString EmptyText() const;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void currentChanged(const QModelIndex& Current, const QModelIndex& Previous) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;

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

private:
    TQuarvoCxTableView* FOwner;
};

} // namespace quarvo
