/*
 * Offers the chart kinds as a wrapped list of pictures and writes the pressed one into the chart
 * definition. The kind table fills the model, the delegate paints an item from the model's roles,
 * and the view turns a mouse press into a row number for the page. The page stores the kind,
 * brings the property tree up to date, posts the change and reads the chart again, so the check
 * mark follows the stored value rather than the click. While SetupEdits runs, FInSetup is set and
 * ChooseItem does nothing.
 */
#include "pages/charts/TQFRM_QDChart.h"

#include "base/QuarvoTexts.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_QDChart)

const std::array<TChartKindItem, 14> ChartKindItems = {{
    {TCTO_DiagrammTyp::gdtTimeLine, 6209, 0},
    {TCTO_DiagrammTyp::gdtXY, 7548, 2},
    {TCTO_DiagrammTyp::gdtTri, 6643, 4},
    {TCTO_DiagrammTyp::gdtPiper, 6776, 6},
    {TCTO_DiagrammTyp::gdtDurovN, 10480, 8},
    {TCTO_DiagrammTyp::gdtDurov, 3737, 10},
    {TCTO_DiagrammTyp::gdtGeneseBbg, 3738, 12},
    {TCTO_DiagrammTyp::gdtSingleCharts, 5753, 14},
    {TCTO_DiagrammTyp::gdtGrain, 5394, 16},
    {TCTO_DiagrammTyp::gdtSchoeller, 5610, 18},
    {TCTO_DiagrammTyp::gdtCircle, 3976, 22},
    {TCTO_DiagrammTyp::gdtStiff, 8737, 24},
    {TCTO_DiagrammTyp::gdtBoxplot, 10458, 26},
    {TCTO_DiagrammTyp::gdtHistogram, 10459, 28},
}};

// ChooseItem asks this for the old and for the new kind, so leaving one of these kinds counts as
// much as entering it.
bool ChartKindRebuildsParameters(TCTO_DiagrammTyp AKind) {
    return AKind == TCTO_DiagrammTyp::gdtTimeLine || AKind == TCTO_DiagrammTyp::gdtSingleCharts ||
           AKind == TCTO_DiagrammTyp::gdtStiff;
}

// Gives an entry for every index from 0 to 28, an empty icon where there is no picture, because
// the Picture numbers in ChartKindItems index the list directly and a skipped entry would shift
// all later ones.
QList<QIcon> ChartKindImages() {
    QList<QIcon> images;
    for (int index = 0; index <= 28; ++index) {
        // Index 0 is even, so the list has an entry before back() is first asked. The reference
        // into the list is last used before the append, which may move the elements.
        if (index % 2) {
            // the disabled rendering of the picture before
            const QIcon& picture = images.back();
            QIcon disabled;
            if (!picture.isNull())
                disabled.addPixmap(picture.pixmap(
                    QSize(TChartKindDelegate::PictureSize, TChartKindDelegate::PictureSize), QIcon::Disabled));
            images.append(disabled);
            continue;
        }
        // Two digits with a leading zero: index 4 reads ":/charts/kinds/04", index 12
        // ":/charts/kinds/12".
        const QString path = QStringLiteral(":/charts/kinds/%1").arg(index, 2, 10, QLatin1Char('0'));
        // The file is looked for first because a QIcon made from the name of a missing file need
        // not be null, and the null tests here and in paint would then let it through.
        images.append(QFile::exists(path) ? QIcon(path) : QIcon());
    }
    return images;
}

// ---- the model ----

TChartKindModel::TChartKindModel(const QList<QIcon>* AImages, const QList<QIcon>* AStates, QObject* AParent)
    : QAbstractListModel(AParent), FImages(AImages), FStates(AStates) {}

// A flat list: a valid parent is an item, and items have no children.
int TChartKindModel::rowCount(const QModelIndex& AParent) const {
    return AParent.isValid() ? 0 : int(FItems.size());
}

// A picture number outside the image list gives an empty value, so the item is drawn without a
// picture. StateRole hands out the bare number, which the delegate turns into a picture through
// StateIcon.
QVariant TChartKindModel::data(const QModelIndex& AIndex, int ARole) const {
    if (!AIndex.isValid() || AIndex.row() >= rowCount()) return {};
    const TItem& item = Item(AIndex.row());
    switch (ARole) {
    case Qt::DisplayRole:
        return item.Caption;
    case Qt::DecorationRole:
        return FImages && item.Picture >= 0 && item.Picture < FImages->size() ? QVariant(FImages->at(item.Picture))
                                                                              : QVariant();
    case StateRole:
        return item.State;
    default:
        return {};
    }
}

// The reset makes attached views drop their current item and selection, so a caller that wants a
// current row has to set it afterwards. SetupEdits uses SetItem instead, which keeps them.
void TChartKindModel::SetItems(std::vector<TItem> AItems) {
    beginResetModel();
    FItems = std::move(AItems);
    endResetModel();
}

void TChartKindModel::SetItem(int ARow, const TItem& AItem) {
    if (ARow < 0 || ARow >= rowCount()) return;
    FItems[size_t(ARow)] = AItem;
    emit dataChanged(index(ARow), index(ARow));
}

// State 0 means no picture, so entry 0 of the state list is not used even if it holds one.
QIcon TChartKindModel::StateIcon(int AState) const {
    return FStates && AState > 0 && AState < FStates->size() ? FStates->at(AState) : QIcon();
}

// ---- the delegate ----

QRect TChartKindDelegate::PictureRect(const QRect& ARect) {
    // In an item 116 wide at 0,0 the picture starts at x = (116 - 55) / 2 = 30 and y = 4 and
    // covers the rows 4 to 58.
    return {ARect.left() + (ARect.width() - PictureSize) / 2, ARect.top() + 4, PictureSize, PictureSize};
}

QRect TChartKindDelegate::StateRect(const QRect& ARect) {
    const QRect picture = PictureRect(ARect);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 to line up both lower
    // edges. With the picture at 30,4 this gives x = 30 - 16 - 2 = 12 and y = 58 + 1 - 16 = 43, so
    // the rows 43 to 58.
    return {picture.left() - StateSize - 2, picture.bottom() + 1 - StateSize, StateSize, StateSize};
}

QRect TChartKindDelegate::CaptionRect(const QRect& ARect) {
    const QRect picture = PictureRect(ARect);
    // Takes the height left under the picture: in an item of 116 x 96 the caption starts at y =
    // 61, is 95 - 58 - 3 = 34 high and 112 wide.
    return {ARect.left() + 2, picture.bottom() + 3, ARect.width() - 4, ARect.bottom() - picture.bottom() - 3};
}

void TChartKindDelegate::paint(QPainter* APainter, const QStyleOptionViewItem& AOption,
                               const QModelIndex& AIndex) const {
    // The view paints its items with one painter, so the pen set below must not carry over to the
    // next item.
    APainter->save();
    const QRect rect = AOption.rect;
    const bool selected = AOption.state & QStyle::State_Selected;
    const QIcon picture = AIndex.data(Qt::DecorationRole).value<QIcon>();
    if (!picture.isNull()) picture.paint(APainter, PictureRect(rect));
    // StateIcon belongs to this model class; an index of another model, such as a proxy, is drawn
    // without a state picture.
    if (const auto* model = dynamic_cast<const TChartKindModel*>(AIndex.model())) {
        const QIcon state = model->StateIcon(AIndex.data(TChartKindModel::StateRole).toInt());
        if (!state.isNull()) state.paint(APainter, StateRect(rect));
    }
    const QRect caption = CaptionRect(rect);
    const QString text = AIndex.data(Qt::DisplayRole).toString();
    // Measured with the same flags as the drawing below, so that highlight and focus frame enclose
    // the wrapped text and not the whole caption area.
    const QRect textRect =
        AOption.fontMetrics.boundingRect(caption, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
    // Filled before the text is drawn, else it would cover the text.
    if (selected) APainter->fillRect(textRect.adjusted(-2, 0, 2, 0), AOption.palette.highlight());
    APainter->setPen(AOption.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    APainter->drawText(caption, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
    if (AOption.state & QStyle::State_HasFocus) {
        APainter->setPen(QPen(AOption.palette.color(QPalette::Text), 1, Qt::DotLine));
        // A one-pixel outline reaches one pixel further right than a fill of the same rectangle,
        // so 1 here ends at the same column as the 2 of the highlight.
        APainter->drawRect(textRect.adjusted(-2, 0, 1, 0));
    }
    APainter->restore();
}

QSize TChartKindDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return ItemSize;
}

// ---- the view ----

TChartKindListView::TChartKindListView(QWidget* AParent) : QListView(AParent) {
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    // The same size as the delegate's sizeHint, so the items fill their grid cells without gaps.
    setGridSize(TChartKindDelegate::ItemSize);
    setItemDelegate(new TChartKindDelegate(this));
}

// indexAt also hits the caption, so the point is tested again against the two picture rectangles,
// taken from the same functions that paint uses.
int TChartKindListView::PictureRowAt(const QPoint& APoint) const {
    const QModelIndex index = indexAt(APoint);
    if (!index.isValid()) return -1;
    const QRect rect = visualRect(index);
    return TChartKindDelegate::PictureRect(rect).contains(APoint) ||
                   TChartKindDelegate::StateRect(rect).contains(APoint)
               ? index.row()
               : -1;
}

void TChartKindListView::mousePressEvent(QMouseEvent* AEvent) {
    // The row is found before the base class handles the press, thus in the layout the user
    // clicked on; the callback runs after it, when the list has done its own selecting.
    const int row = PictureRowAt(AEvent->position().toPoint());
    QListView::mousePressEvent(AEvent);
    if (row >= 0 && OnPictureMouseDown) GuardedCall([&] { OnPictureMouseDown(row); });
}

// ---- the page ----

TQFRM_QDChart::TQFRM_QDChart(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), ImageList1(ChartKindImages()),
      Model(new TChartKindModel(&ImageList1, CheckStateImages, this)),
      ListView1(NamedWidget<TChartKindListView>(this, "ListView1")),
      LB_DiagrammModulesHelp(NamedWidget<TQuarvoLabel>(this, "LB_DiagrammModulesHelp")) {
    SetAlignClient(true);
    ListView1->setModel(Model);
    std::vector<TChartKindModel::TItem> items;
    // All kinds start unchecked; SetupEdits checks the stored one once the page has a chart.
    for (const TChartKindItem& kind : ChartKindItems) items.push_back({GetText(kind.TextId), kind.Picture, 2});
    Model->SetItems(std::move(items));
    LB_DiagrammModulesHelp->setText(GetText(6434));
    QFont font = LB_DiagrammModulesHelp->font();
    font.setUnderline(true);
    LB_DiagrammModulesHelp->setFont(font);
    QPalette palette = LB_DiagrammModulesHelp->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    LB_DiagrammModulesHelp->setPalette(palette);
    LB_DiagrammModulesHelp->setCursor(Qt::PointingHandCursor);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(ListView1, 1);
    outer->addWidget(LB_DiagrammModulesHelp);
    // Room for four rows of items, 4 * 96 = 384 pixels.
    setMinimumHeight(4 * TChartKindDelegate::ItemSize.height());

    ListView1->OnPictureMouseDown = [this](int ARow) { ChooseItem(ARow); };
    chartpages::OnLabelClick(this, LB_DiagrammModulesHelp, FInSetup, [] { PostClassHelpRequest(622); });
}

// Null when the page has no object or one of another class; SetupEdits and ChooseItem then do
// nothing.
TQClass_QDChart* TQFRM_QDChart::Chart() const {
    return dynamic_cast<TQClass_QDChart*>(FPropQuarvo);
}

void TQFRM_QDChart::SetupEdits() {
    const TQClass_QDChart* chart = Chart();
    if (!chart) return;
    InSetup(FInSetup, [&] {
        // Rows and table entries match by position. If the stored kind is not in the table, no row
        // is checked and the current row stays as it was.
        for (int row = 0; row < int(ChartKindItems.size()); ++row) {
            const TChartKindItem& kind = ChartKindItems[size_t(row)];
            const bool stored = kind.Kind == chart->GetChartType();
            Model->SetItem(row, {GetText(kind.TextId), kind.Picture, stored ? 1 : 2});
            if (stored) ListView1->setCurrentIndex(Model->index(row));
        }
    });
}

void TQFRM_QDChart::ChooseItem(int ARow) {
    TQClass_QDChart* chart = Chart();
    if (FInSetup || !chart || ARow < 0 || ARow >= Model->rowCount()) return;
    const QString caption = Model->Item(ARow).Caption;
    // The kind is looked up by caption and not by row, so the list may hold other rows than the
    // table. Of two kinds with the same caption the first would be taken.
    const auto found = std::find_if(ChartKindItems.begin(), ChartKindItems.end(),
                                    [&](const TChartKindItem& AKind) { return GetText(AKind.TextId) == caption; });
    if (found == ChartKindItems.end()) return;
    // Has to be worked out before SetChartType, while the chart still gives the old kind: from
    // time line to XY the result is true because of the old kind alone.
    const bool rebuild = ChartKindRebuildsParameters(chart->GetChartType()) || ChartKindRebuildsParameters(found->Kind);
    chart->SetChartType(found->Kind);
    chart->TreeViewUI_RefreshChildNodes(false);
    // The series nodes are refreshed here only if no rebuild follows, since the rebuild at the end
    // renews the whole settings node.
    auto* params = dynamic_cast<TQClass_QDChartParams*>(chart->GetParentClass(TQClass_QDChartParams::ClassNumber));
    if (params && !rebuild && params->DrawSeries() && params->DrawSeries()->Series())
        params->DrawSeries()->Series()->TreeViewUI_RefreshChildNodes(false);
    PropertyChange(203);
    SetupEdits();
    if (!params || !rebuild) return;
    // The settings' rebuilt nodes replace the chart's own node and free this page with it: after the list's event.
    RunAfterSignal([chart] {
        // The lambda captures the chart and not the page, which may be gone by now. The node is
        // selected last because the rebuild replaces it.
        chart->TreeViewUI_RebuildParentClass(TQClass_QDChartParams::ClassNumber);
        chart->TreeViewUI_SelectNode();
    });
}

void TQFRM_QDChart::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        // Two sample items, both unchecked, replace the full list. SetItem ignores rows beyond the
        // second from then on, until SetItems fills the list again.
        Model->SetItems({{GetText(6209), 0, 2}, {GetText(7548), 2, 2}});
        ListView1->setCurrentIndex(Model->index(1));
    });
}

} // namespace quarvo
