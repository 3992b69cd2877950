/*
 * Builds pieces that administration forms share: a button row, a panel holding a tree list, and a
 * delegate that draws grid lines. The two builders hand the created widgets back through reference
 * parameters, so the form can keep them in its own members.
 */
#include "admin/commands/AdminFormParts.h"

#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace quarvo {

namespace {

QPushButton* NewButton(QWidget* AOwner, const char* AName) {
    auto* Button = new QPushButton(AOwner);
    Button->setObjectName(QLatin1String(AName));
    // In a dialog a focused auto-default button would take over the Return key; switched off,
    // Return stays with the OK button, which HelpOkCancelRow makes the default.
    Button->setAutoDefault(false);
    return Button;
}

class TGridLineDelegate : public QStyledItemDelegate {
public:
    TGridLineDelegate(QObject* AParent, int AImageColumn) : QStyledItemDelegate(AParent), FImageColumn(AImageColumn) {}
    void initStyleOption(QStyleOptionViewItem* AOption, const QModelIndex& AIndex) const override {
        QStyledItemDelegate::initStyleOption(AOption, AIndex);
        if (AIndex.column() != FImageColumn) return;
        AOption->text.clear();
        AOption->features &= ~QStyleOptionViewItem::HasDisplay;
        // above an empty text the picture has the cell's whole width to be centred in
        AOption->decorationPosition = QStyleOptionViewItem::Top;
        AOption->decorationAlignment = Qt::AlignCenter;
    }
    void paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override {
        // The cell is painted first, so its background cannot cover the lines.
        QStyledItemDelegate::paint(APainter, AOption, AIndex);
        APainter->save();
        APainter->setPen(AOption.palette.color(QPalette::Mid));
        const QRect& Cell = AOption.rect;
        // Only the bottom and right edges are drawn; the neighbouring cells supply the other two,
        // which avoids double lines.
        APainter->drawLine(Cell.bottomLeft(), Cell.bottomRight());
        APainter->drawLine(Cell.topRight(), Cell.bottomRight());
        APainter->restore();
    }

private:
    int FImageColumn;
};

} // namespace

// The row has no parent yet; the caller must add it to a layout of AOwner. The buttons carry no
// captions.
QHBoxLayout* HelpOkCancelRow(QWidget* AOwner, QPushButton*& AHelp, QPushButton*& AOK, QPushButton*& ACancel) {
    auto* Row = new QHBoxLayout;
    AHelp = NewButton(AOwner, "ButtonHelp");
    AOK = NewButton(AOwner, "ButtonOK");
    AOK->setDefault(true);
    ACancel = NewButton(AOwner, "ButtonCancel");
    Row->addWidget(AHelp);
    Row->addStretch(1);
    Row->addWidget(AOK);
    Row->addWidget(ACancel);
    return Row;
}

TQuarvoCxTreeList* ListInPanel(QWidget* AOwner, TQuarvoPanel*& APanel, const QString& AListName, int AMargin) {
    APanel = new TQuarvoPanel(AOwner);
    APanel->setObjectName(QStringLiteral("pan_OT"));
    auto* Layout = new QVBoxLayout(APanel);
    Layout->setContentsMargins(AMargin, 0, AMargin, 0);
    auto* List = new TQuarvoCxTreeList(APanel);
    List->setObjectName(AListName);
    List->SimpleView();
    Layout->addWidget(List);
    return List;
}

void ShowGridLines(QAbstractItemView* AView, int AImageColumn) {
    // A view does not own its delegate, so the view is passed as parent to have it deleted along
    // with it. An AImageColumn of -1 matches no column and gives grid lines only.
    AView->setItemDelegate(new TGridLineDelegate(AView, AImageColumn));
}

} // namespace quarvo
