// The kind page of a chart definition (TQClass_QDChart): the fourteen diagram kinds as 55 x 55 pictures with a check
// state picture (1 checked, 2 unchecked), the stored ChartType checked. A press on an item's picture or its state
// picture chooses the kind; a press on its caption or on empty space chooses nothing. Choosing writes ChartType,
// rebuilds the chart's nodes (the whole chart-parameters node when the old or new kind is the time line, the
// pie/bar or the Stiff kind, and then the chart node is selected again; else only the series nodes) and posts 203.
// The link label below asks for the help of the diagram modules (class 622).
#pragma once

#include "base/Q3_TC.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <QAbstractListModel>
#include <QIcon>
#include <QList>
#include <QListView>
#include <QStyledItemDelegate>

#include <array>
#include <functional>
#include <vector>

namespace quarvo {

class TQClass_QDChart;
class TQuarvoLabel;

// One offered kind: the stored ChartType, the caption's text number and the picture in the page's image list.
struct TChartKindItem {
    TCTO_DiagrammTyp Kind;
    quint16 TextId;
    int Picture;
};

// The kinds in display order.
extern const std::array<TChartKindItem, 14> ChartKindItems;

// The kinds whose change rebuilds the whole chart-parameters node: time line, pie/bar and Stiff.
bool ChartKindRebuildsParameters(TCTO_DiagrammTyp AKind);

// The 29 pictures of the kinds (the kind pictures at the even indexes, their disabled renderings after them), drawn
// from the resources ":/charts/kinds/NN".
QList<QIcon> ChartKindImages();

// The items of the list: caption, picture index and state picture (0 none, 1 checked, 2 unchecked).
class TChartKindModel : public QAbstractListModel {
public:
    static constexpr int StateRole = Qt::UserRole + 1;
    struct TItem {
        QString Caption;
        int Picture = -1;
        int State = 2;
    };
    TChartKindModel(const QList<QIcon>* AImages, const QList<QIcon>* AStates, QObject* AParent);
    int rowCount(const QModelIndex& AParent = {}) const override;
    QVariant data(const QModelIndex& AIndex, int ARole) const override;

    void SetItems(std::vector<TItem> AItems);
    void SetItem(int ARow, const TItem& AItem);
    const TItem& Item(int ARow) const { return FItems.at(size_t(ARow)); }
    // The state picture of that number; none outside the list.
    QIcon StateIcon(int AState) const;

private:
    const QList<QIcon>* FImages;
    const QList<QIcon>* FStates;
    std::vector<TItem> FItems;
};

// Draws an item as its picture centred at the top, the state picture at the picture's lower left, the caption below.
class TChartKindDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static constexpr int PictureSize = 55;
    static constexpr int StateSize = 16;
    static constexpr QSize ItemSize{116, 96};
    // The parts of an item drawn in ARect.
    static QRect PictureRect(const QRect& ARect);
    static QRect StateRect(const QRect& ARect);
    static QRect CaptionRect(const QRect& ARect);
    void paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override;
    QSize sizeHint(const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override;
};

// The list: a press with any button on an item's picture or state picture reports the row.
class TChartKindListView : public QListView {
public:
    explicit TChartKindListView(QWidget* AParent);
    std::function<void(int ARow)> OnPictureMouseDown;
    // The row whose picture or state picture lies at the point; -1 elsewhere.
    int PictureRowAt(const QPoint& APoint) const;

protected:
    void mousePressEvent(QMouseEvent* AEvent) override;
};

class TQFRM_QDChart : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QDChart, TQ3PropertyFrame)
public:
    explicit TQFRM_QDChart(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QDChart* Chart() const;
    // The kind of the item's caption chosen (nothing while in setup or for a caption of no kind).
    void ChooseItem(int ARow);

    QList<QIcon> ImageList1;
    TChartKindModel* Model;
    TChartKindListView* ListView1;
    TQuarvoLabel* LB_DiagrammModulesHelp;
};

} // namespace quarvo
