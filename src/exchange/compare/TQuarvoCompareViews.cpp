/*
 * Shows the result of a comparison in two tree-list views: one for a tree of compared classes, one
 * for the fields of a single record, destination on the left and source on the right. The compare
 * states held by the shown objects drive the colours, the row filter, the enabled tools and which
 * rows a tool takes. A tool click first marks actions on the compare elements, then calls
 * OnExecuteUpdate, whose handler does the update, and afterwards works out the tool states again.
 * A drag from the source column to the destination column of one row ends in the same ToolClick.
 * The rows point to objects the views do not own, so a view has to be cleared before those objects
 * are freed.
 */
#include "exchange/compare/TQuarvoCompareViews.h"

#include "base/QuarvoTexts.h"
#include "exchange/compare/TQClass_QuarvoCompareElement.h"
#include "runtime/ui/QuarvoColors.h"
#include "runtime/ui/QuarvoImages.h"
#include "ui/controls/QE_DevExTreeViewHandler.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace quarvo {

using enum TClassCompareState;
using enum TClassCompareDisplay;

namespace {

// TColor holds blue in the high byte and red in the low one, the reverse of the #RRGGBB notation:
// 0xFF5151 is blue FF, green 51, red 51, hence #5151FF.
constexpr TColor CmpColorGreen = 0x008000;  // #008000
constexpr TColor CmpColorRed = 0x0000FF;    // #FF0000
constexpr TColor CmpColorNavy = 0x800000;   // #000080
constexpr TColor CmpColorLightBlue = 0xFF5151; // #5151FF
constexpr TColor CmpColorSilver = 0xC0C0C0; // #C0C0C0
constexpr TColor ColorOddRow = 0xF4F4F4;
constexpr TColor ColorSelectedRow = 0xEDDCD8; // #D8DCED
constexpr TColor ColorCompareObjectRow = 0xDDF1EA; // #EAF1DD

// The states that enable tools 4 and 5 of the class view. A mere difference in order enables them
// too, but MarkElementActions leaves that state out when it marks elements for these two tools.
const TClassCompareStates SyncStates{ccmpst_SameClassPropsDifferent, ccmpst_MissingClass,
                                     ccmpst_DifferentItemsOrder};
const TClassCompareStates DeleteStates{ccmpst_NewClass};
// The states in which the two sides can be made equal by one step per element: copying from the
// source for a different or missing one, deleting from the destination for a new one.
const TClassCompareStates AssignStates{ccmpst_SameClassPropsDifferent, ccmpst_NewClass, ccmpst_MissingClass};

// Null for a null node, for a node without data and for data of another class, so callers need one
// test for the three cases.
TQ_Quarvo* NodeQuarvo(const TQuarvoCxTreeListNode* ANode) {
    return ANode ? dynamic_cast<TQ_Quarvo*>(ANode->Data()) : nullptr;
}

// Depth below the tree's root node, which has no parent and is not counted: a top row gives 0, its
// child 1, its grandchild 2. The node must not be null.
int NodeLevel(const TQuarvoCxTreeListNode* ANode) {
    int level = 0;
    for (const TQuarvoCxTreeListNode* p = ANode->Parent(); p && p->Parent(); p = p->Parent()) ++level;
    return level;
}

// The header is asked before the tools bar, so a tag used in both would hide the second button.
// The header has tags 1 to 3, the tools bar 4 to 10. Null for an unknown tag.
TQuarvoSpeedButton* BarTool(const TCompareToolBar* AHeader, const TCompareToolBar* ATools, int ATag) {
    if (TQuarvoSpeedButton* button = AHeader->ToolButton(ATag)) return button;
    return ATools->ToolButton(ATag);
}

void SetBarToolsVisibility(TCompareToolBar* AHeader, TCompareToolBar* ATools, const std::vector<int>& AVisible);

// The panel holds the bars above the tree list, all over the view.
void LayOutView(QWidget* AView, QWidget* APanel, QWidget* AHeader, QWidget* ATools, QWidget* ATreeList) {
    auto* outer = new QVBoxLayout(AView);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(APanel);
    auto* layout = new QVBoxLayout(APanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(AHeader);
    layout->addWidget(ATools);
    // The stretch of 1 gives the tree list the height the bars leave. The bars are 30 pixels high,
    // and a hidden one takes no room in the layout.
    layout->addWidget(ATreeList, 1);
}

// A drag within the tree list: a press records the row and column it hit; a release over another column of a row
// hands the pair to ADrop, which decides.
void TrackDrag(TQuarvoCxTreeList& AList, QEvent* AEvent, TQuarvoCxTreeListNode*& ADragNode, int& ADragColumn,
               const std::function<void(TQuarvoCxTreeListNode*, int, TQuarvoCxTreeListNode*, int)>& ADrop) {
    // This test has to stay ahead of the cast below: the viewport also receives paint, resize and
    // other events that are not QMouseEvent.
    if (AEvent->type() != QEvent::MouseButtonPress && AEvent->type() != QEvent::MouseButtonRelease) return;
    // The event comes from the viewport, so its position is already in the coordinates indexAt
    // expects.
    const QModelIndex index = AList.indexAt(static_cast<QMouseEvent*>(AEvent)->position().toPoint());
    TQuarvoCxTreeListNode* node = AList.NodeOfIndex(index);
    if (AEvent->type() == QEvent::MouseButtonPress) {
        ADragNode = index.isValid() ? node : nullptr;
        ADragColumn = index.isValid() ? index.column() : -1;
        return;
    }
    // The remembered press is cleared before ADrop runs. A drop can start an update that changes
    // the tree, and no node pointer of the finished drag may be left behind. A release outside the
    // rows ends the drag in the same way.
    TQuarvoCxTreeListNode* dragNode = std::exchange(ADragNode, nullptr);
    const int dragColumn = std::exchange(ADragColumn, -1);
    if (index.isValid() && dragNode && index.column() != dragColumn) ADrop(dragNode, dragColumn, node, index.column());
}

QString ToolHint(const TQuarvoSpeedButton* AButton) {
    return AButton ? AButton->toolTip() : QString();
}

// A tool that does not exist counts as disabled.
bool ToolIsEnabled(const TQuarvoSpeedButton* AButton) {
    return AButton && AButton->isEnabled();
}

void StyleFont(QFont& AFont, const TCompareStateLook& ALook) {
    AFont.setBold(ALook.Bold);
    AFont.setItalic(ALook.Italic);
}

} // namespace

// Text look and state image of one state. An image of -1 means none, which is what the drawing
// code tests for. The switch has no default label, so a compiler that checks enum switches can
// report a state added later; a value outside the enum gets the default look.
TCompareStateLook CompareStateLook(TClassCompareState AState) {
    switch (AState) {
    case ccmpst_Unknown: return {0, false, false, -1};
    case ccmpst_SameClass: return {CmpColorGreen, false, false, 423};
    case ccmpst_SameClassChildsDifferent: return {CmpColorRed, false, false, 452};
    case ccmpst_SameClassPropsDifferent: return {CmpColorRed, true, false, 452};
    case ccmpst_NewClass: return {CmpColorNavy, true, false, 256};
    case ccmpst_NewChildClass: return {CmpColorLightBlue, false, false, 454};
    case ccmpst_MissingClass: return {CmpColorSilver, true, true, 453};
    case ccmpst_MissingChildClass: return {CmpColorSilver, false, true, 454};
    case ccmpst_DifferentItemsOrder: return {CmpColorRed, false, false, 460};
    }
    return {};
}

// Whether a row in this state is shown under the display option. For example ccmpst_MissingClass
// passes "all differences" and "new" but not "differences", and ccmpst_Unknown passes "all
// differences" because just the same state is held back there.
bool CompareStatePassesDisplay(TClassCompareState AState, TClassCompareDisplay ADisplay) {
    switch (ADisplay) {
    case ccmpstd_All: return true;
    case ccmpstd_AllDiffs: return AState != ccmpst_SameClass;
    case ccmpstd_Diffs:
        return AState == ccmpst_SameClassChildsDifferent || AState == ccmpst_SameClassPropsDifferent ||
               AState == ccmpst_DifferentItemsOrder;
    case ccmpstd_New:
        return AState == ccmpst_NewClass || AState == ccmpst_NewChildClass || AState == ccmpst_MissingClass ||
               AState == ccmpst_MissingChildClass;
    }
    return true;
}

// State of the destination side. The compare element is tested first because it is a TQ_Quarvo as
// well: with the two tests swapped, the general branch would catch it and its own destination
// state would not be asked.
TClassCompareState CompareLeftState(const TObject* AObject) {
    if (const auto* element = dynamic_cast<const TQClass_QuarvoCompareElement*>(AObject))
        return element->DestinationCompareState();
    if (const auto* quarvo = dynamic_cast<const TQ_Quarvo*>(AObject)) return quarvo->Compare_GetCompareState();
    return ccmpst_Unknown;
}

// State of the source side, with the same order of tests as CompareLeftState. An object that is no
// compare element answers with the state of its counterpart.
TClassCompareState CompareRightState(const TObject* AObject) {
    if (const auto* element = dynamic_cast<const TQClass_QuarvoCompareElement*>(AObject))
        return element->SourceCompareState();
    if (const auto* quarvo = dynamic_cast<const TQ_Quarvo*>(AObject))
        return quarvo->Compare_GetCompareClassCompareState();
    return ccmpst_Unknown;
}

// ---- tool bars ----

TCompareToolBar::TCompareToolBar(QWidget* AOwner) : TQuarvoPanel(AOwner), FCaption(new TQuarvoLabel(this)) {
    SetPanelStyle(TQuarvoPanelStyle::qps_SingleWithoutBottom);
    setFixedHeight(30);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont font = FCaption->font();
    font.setBold(true);
    FCaption->setFont(font);
    FCaption->SetAutoSize(false);
}

// Adds a button without placing it; PlaceButtons does that on the next resize or change of
// visibility. A group index of 0 means no group.
TQuarvoSpeedButton* TCompareToolBar::AddTool(int ATag, quint16 AHint, int AImage, bool ARightAligned,
                                             int AGroupIndex) {
    auto* button = new TQuarvoSpeedButton(this);
    SetTag(button, ATag);
    button->setAutoRaise(true);
    button->setToolTip(GetText(AHint));
    button->SetImageIndex(AImage);
    if (AGroupIndex != 0) button->SetGroupIndex(AGroupIndex);
    // OnToolClick is read at the moment of the click, so the views can set it after the bars have
    // created their buttons.
    connect(button, &QToolButton::clicked, this, [this, button] {
        if (OnToolClick) OnToolClick(button);
    });
    // The two vectors grow together: entry i of FRightAligned belongs to entry i of FButtons, and
    // PlaceButtons relies on that.
    FButtons.push_back(button);
    FRightAligned.push_back(ARightAligned);
    return button;
}

TQuarvoSpeedButton* TCompareToolBar::ToolButton(int ATag) const {
    for (TQuarvoSpeedButton* button : FButtons)
        if (GetTag(button) == ATag) return button;
    return nullptr;
}

// Left-aligned buttons from the left edge (margins 5, 3, 0, 3), right-aligned ones from the right edge in the order
// they were added (margins 0, 3, 5, 3), so that each later one stands left of the former; the caption between.
void TCompareToolBar::PlaceButtons() {
    // With a width of 300, two right buttons and one left button, each 24 wide, the right ones
    // land at 271 and 242 and the left one at 5. That leaves left = 29 and right = 242, so the
    // caption starts at 34 and is 198 wide, ending 10 pixels before the nearer right button.
    int left = 0;
    int right = width();
    for (size_t i = 0; i < FButtons.size(); ++i) {
        TQuarvoSpeedButton* button = FButtons[i];
        // isHidden tells whether the button itself was hidden. isVisible would also be false while
        // the whole bar is hidden, and the buttons would then be skipped and stay unplaced.
        if (button->isHidden()) continue;
        const int w = button->width();
        if (FRightAligned[i]) {
            right -= 5 + w;
            button->move(right, 3);
        } else {
            left += 5;
            button->move(left, 3);
            left += w;
        }
    }
    // In a bar too narrow for its buttons the difference turns negative; the caption then gets
    // width 0.
    FCaption->setGeometry(left + 5, 8, qMax(0, right - left - 15), height() - 8);
}

void TCompareToolBar::resizeEvent(QResizeEvent* Event) {
    TQuarvoPanel::resizeEvent(Event);
    PlaceButtons();
}

TCompareHeader::TCompareHeader(QWidget* AOwner) : TCompareToolBar(AOwner) {
    FBackButton = AddTool(1, 7959, 671, true);
    // The shared group 1 ties the two display buttons together, so checking one releases the
    // other. The views rely on this when they call setChecked on just one of them.
    FAllButton = AddTool(2, 1347, 456, true, 1);
    FDiffsButton = AddTool(3, 1348, 457, true, 1);
    FAllButton->setChecked(true);
}

TCompareTools::TCompareTools(QWidget* AOwner) : TCompareToolBar(AOwner) {
    // The order of these calls is the order on screen: tool 4 stands at the right edge, with 5, 8
    // and 10 following to its left. Hidden tools leave no gap.
    FUpdateSelectedButton = AddTool(4, 1352, 647, true);
    FUpdateAllButton = AddTool(5, 1353, 648, true);
    FUpdateAssignButton = AddTool(8, 1318, 672, true);
    FAddDestButton = AddTool(10, 6176, 673, true);
    FDeleteSelectedButton = AddTool(6, 1354, 256, false);
    FDeleteAllButton = AddTool(7, 1361, 256, false);
    FDeleteDestButton = AddTool(9, 6177, 601, false);
    // Nothing can be clicked until a view's SetToolStates has looked at the rows.
    for (TQuarvoSpeedButton* button : Buttons()) button->setEnabled(false);
    Caption()->setAlignment(Qt::AlignCenter);
}

// ---- the class view ----

// Draws the three columns from the row's object: state colours and styles, the object's image and name on the
// left, the counterpart's name on the right, the state image in "Details".
class TQuarvoClassCompareView::TDelegate : public QStyledItemDelegate {
public:
    TDelegate(TQuarvoClassCompareView* AView) : QStyledItemDelegate(AView), FView(AView) {}

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
        const TQuarvoCxTreeListNode* node = FView->FTreeList->NodeOfIndex(Index);
        TQ_Quarvo* object = NodeQuarvo(node);
        // Rows whose data is no TQ_Quarvo have no state to draw and get the standard painting.
        if (!object) {
            QStyledItemDelegate::paint(Painter, Option, Index);
            return;
        }
        const int column = Index.column();
        // The later assignment wins: the stripe gives way to the selection colour, and both give
        // way to the colour of a compare object's row, which therefore looks the same whether
        // selected or not.
        TColor background = ShownRow(Index) % 2 == 1 ? ColorOddRow : 0xFFFFFF;
        if (Option.state & QStyle::State_Selected) background = ColorSelectedRow;
        if (dynamic_cast<TQClass_QuarvoCompareObject*>(object)) background = ColorCompareObjectRow;
        Painter->save();
        Painter->fillRect(Option.rect, TColorToQColor(background));
        const TCompareStateLook look = FView->CellLook(node, column);
        QFont font = Option.font;
        StyleFont(font, look);
        Painter->setFont(font);
        Painter->setPen(TColorToQColor(look.Color));
        const QRect r = Option.rect;
        if (column == 0) {
            TQuarvoCxTreeList::DrawPropertyImage(Painter, r, object->GetImageIndex());
            Painter->drawText(r.adjusted(24, 2, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, object->GetUserClassName());
        } else {
            // The silver pen draws the separator at the left edge of columns 1 and 2; the state
            // colour has to be set again before any text is drawn.
            Painter->setPen(TColorToQColor(CmpColorSilver));
            Painter->drawLine(r.topLeft(), r.bottomLeft());
            Painter->setPen(TColorToQColor(look.Color));
            if (column == 2) {
                // The counterpart is named when the compare info has one, otherwise the row's own
                // object.
                TQ_Quarvo* shown = object;
                if (object->Compare_HasCompareClassCompareInfo() && object->Compare_CompareInfo()->FCompareResultClass)
                    shown = object->Compare_CompareInfo()->FCompareResultClass;
                // The tree indents column 0 alone, so the source column imitates the indentation
                // with 19 pixels per level: text at level 2 starts 4 + 38 = 42 pixels from the
                // cell's left edge.
                Painter->drawText(r.adjusted(4 + 19 * NodeLevel(node), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                                  shown->GetUserClassName());
            } else if (look.Image >= 0 && PropertyImages && look.Image < PropertyImages->size()) {
                const int size = PropertyImageSize;
                PropertyImages->at(look.Image).paint(Painter, QRect(r.center().x() - 12 + 4,
                                                                    r.top() + (r.height() - size) / 2, size, size));
            }
        }
        Painter->restore();
    }

    // The default row height of 20 pixels.
    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
        return {QStyledItemDelegate::sizeHint(Option, Index).width(), 20};
    }

private:
    // The row's place among the rows shown from the top of the tree (collapsed and hidden rows do not count), so
    // that the stripes alternate down the view whatever the level of the rows.
    int ShownRow(const QModelIndex& Index) const {
        // Index.row() would start again at 0 under every parent. The walk up to the first row is
        // repeated for each painted cell, so its cost grows with the number of rows above.
        int row = 0;
        for (QModelIndex above = FView->FTreeList->indexAbove(Index.siblingAtColumn(0)); above.isValid();
             above = FView->FTreeList->indexAbove(above))
            ++row;
        return row;
    }

    TQuarvoClassCompareView* FView;
};

TQuarvoClassCompareView::TQuarvoClassCompareView(QWidget* AOwner)
    : TQuarvoPanel(AOwner), FTreeListPanel(new TQuarvoPanel(this)), FTreeList(new TQuarvoCxTreeList(FTreeListPanel)),
      FTreeListHandler(std::make_unique<TQE_DevExTreeViewHandler>()),
      FCompareHeader(new TCompareHeader(FTreeListPanel)), FCompareTools(new TCompareTools(FTreeListPanel)) {
    setObjectName(QStringLiteral("ClassCompareView"));
    LayOutView(this, FTreeListPanel, FCompareHeader, FCompareTools, FTreeList);
    // Both bars stay hidden until SetShowHeaderPanel and SetShowToolsPanel show them.
    FCompareHeader->hide();
    FCompareTools->hide();

    FTreeList->SimpleView();
    FTreeList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FTreeList->SetImages(nullptr);
    FTreeList->AddColumn(1342, 100);
    FTreeList->AddColumn(1201, 30);
    FTreeList->AddColumn(1342, 100);
    FTreeList->setItemDelegate(new TDelegate(this));
    // Lets the tree measure one row and use its height for the rest. This holds because the
    // delegate's sizeHint gives 20 for every row; a delegate with varying heights would need this
    // switched off.
    FTreeList->setUniformRowHeights(true);
    // AdjustColumnWidths sets the three widths itself; a stretched last column would override the
    // one it computes for column 2.
    FTreeList->header()->setStretchLastSection(false);
    FTreeListHandler->SetUITreeView(FTreeList);

    const auto toolClick = [this](QWidget* Sender) { ToolClick(Sender); };
    FCompareHeader->OnToolClick = toolClick;
    FCompareTools->OnToolClick = toolClick;
    // The connection belongs to the selection model present now. Giving the tree list another
    // model later would replace the selection model and lose this connection.
    connect(FTreeList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        SetToolStates();
        if (OnSelectionChanged) OnSelectionChanged(this);
    });
    // With FVisibleItemsOnly set, rows under a collapsed parent do not count for the tools, so
    // expanding or collapsing can change which tools are enabled.
    connect(FTreeList, &QTreeView::expanded, this, [this] { SetToolStates(); });
    connect(FTreeList, &QTreeView::collapsed, this, [this] { SetToolStates(); });
    connect(FTreeList, &QTreeView::clicked, this, [this](const QModelIndex& Index) {
        if (Index.column() == 1) ShowDetailsOf(FTreeList->NodeOfIndex(Index));
    });
    // A double click on a row with children is left to the tree, which expands or collapses on it;
    // rows without children open their details.
    connect(FTreeList, &QTreeView::doubleClicked, this, [this](const QModelIndex& Index) {
        TQuarvoCxTreeListNode* node = FTreeList->NodeOfIndex(Index);
        if (node && !node->HasChildren()) ShowDetailsOf(node);
    });
    FTreeList->viewport()->installEventFilter(this);
    SetLeftCaption(GetText(1342));
    SetRightCaption(GetText(1342));
    SetToolStates();
}

bool TQuarvoClassCompareView::eventFilter(QObject* Watched, QEvent* Event) {
    // The viewport can change its width while the view keeps its own, for instance when a scroll
    // bar appears, so resizeEvent of the view is not enough.
    if (Watched == FTreeList->viewport() && Event->type() == QEvent::Resize) AdjustColumnWidths();
    if (Watched == FTreeList->viewport())
        TrackDrag(*FTreeList, Event, FDragNode, FDragColumn,
                  [this](TQuarvoCxTreeListNode* ASource, int ASourceColumn, TQuarvoCxTreeListNode* ATarget,
                         int ATargetColumn) {
                      if (AcceptDrag(ASource, ASourceColumn, ATarget, ATargetColumn)) Drop(ATarget);
                  });
    return TQuarvoPanel::eventFilter(Watched, Event);
}

TQuarvoClassCompareView::~TQuarvoClassCompareView() {
    // The handler is freed together with this view, so the class must stop pointing to it. The
    // class therefore has to be alive at this point; an owner that frees it earlier calls
    // ClearClassConnection first, after which nothing is touched here.
    if (FCompareClass) FCompareClass->SetTreeViewUI_Handler(nullptr);
}

// The "Details" column fits its title and the others share the rest. With a viewport of 500 and a
// title 50 wide, the details column gets 60, column 2 gets (500 - 60 - 10) / 2 = 215 and column 0
// gets 25 less, 190. Both keep at least 20 pixels in a narrow view.
void TQuarvoClassCompareView::AdjustColumnWidths() {
    const int details = TextWidth(GetText(1201)) + 10;
    const int w = FTreeList->viewport()->width();
    FTreeList->setColumnWidth(1, details);
    FTreeList->setColumnWidth(0, qMax(20, (w - details - 10) / 2 - 25));
    FTreeList->setColumnWidth(2, qMax(20, (w - details - 10) / 2));
}

void TQuarvoClassCompareView::resizeEvent(QResizeEvent* Event) {
    TQuarvoPanel::resizeEvent(Event);
    AdjustColumnWidths();
}

// Shows the tree of the given class, or nothing for null. The old rows go first because they point
// to objects of the former class, and the tool states come last because they are read from the new
// rows. The view does not take ownership.
void TQuarvoClassCompareView::InitClassConnection(TQ_Quarvo* AQuarvoClass) {
    FTreeList->Clear();
    FCompareClass = AQuarvoClass;
    if (FCompareClass) FCompareClass->TreeViewUI_AddRootClassTree(FTreeListHandler.get());
    SetToolStates();
}

// Drops the rows and forgets the class without freeing it. Unlike Clear, it also refreshes the
// tools.
void TQuarvoClassCompareView::ClearClassConnection() {
    FTreeList->Clear();
    FCompareClass = nullptr;
    SetToolStates();
}

// The tree list's bracket ends in a reset of its model, which collapses every row: the rows expanded before, and
// the rows made inside the bracket, are expanded again after the outermost one.
void TQuarvoClassCompareView::BeginUpdate() {
    // Just the outermost call takes the snapshot, and it does so before the tree list's own
    // bracket opens, while the rows still have the expansion the user sees. The nodes are kept as
    // keys to look up, so a node deleted inside the bracket does no harm.
    if (FUpdateCount++ == 0) {
        FExpandedBefore.clear();
        FKnownBefore.clear();
        for (TQuarvoCxTreeListNode* node : FTreeList->AllNodes()) {
            FKnownBefore.insert(node);
            if (node->Expanded()) FExpandedBefore.insert(node);
        }
    }
    FTreeList->BeginUpdate();
}

void TQuarvoClassCompareView::EndUpdate() {
    // The tree list has to finish first, because its reset would collapse whatever was expanded
    // before it.
    FTreeList->EndUpdate();
    if (--FUpdateCount > 0) return;
    // A row that was there before and collapsed stays collapsed. A row with children that was
    // expanded before, or that is new, is expanded.
    for (TQuarvoCxTreeListNode* node : FTreeList->AllNodes())
        if (node->HasChildren() && (FExpandedBefore.contains(node) || !FKnownBefore.contains(node)))
            node->SetExpanded(true);
    FExpandedBefore.clear();
    FKnownBefore.clear();
}

void TQuarvoClassCompareView::Expand() {
    for (TQuarvoCxTreeListNode* node : FTreeList->AllNodes()) node->SetExpanded(true);
}

void TQuarvoClassCompareView::Collapse() {
    for (TQuarvoCxTreeListNode* node : FTreeList->AllNodes()) node->SetExpanded(false);
}

// Removes the rows alone: FCompareClass stays bound and the tool states are not worked out again.
void TQuarvoClassCompareView::Clear() {
    FTreeList->Clear();
}

TQ_Quarvo* TQuarvoClassCompareView::GetSelectedObjectClass(TQ_QuarvoClass AObjectClass) const {
    return dynamic_cast<TQ_Quarvo*>(FTreeList->SelectedObjectClass(AObjectClass));
}

// Whether the row can be reached by scrolling: it is not filtered out, and each ancestor below the
// root node is both visible and expanded. Its own expansion does not matter.
bool TQuarvoClassCompareView::NodeShown(const TQuarvoCxTreeListNode* ANode) const {
    if (!ANode->Visible()) return false;
    for (const TQuarvoCxTreeListNode* p = ANode->Parent(); p && p->Parent(); p = p->Parent())
        if (!p->Visible() || !p->Expanded()) return false;
    return true;
}

// Answers whether a row in one of the states exists, and adds the objects to ASyncClasses when
// that is given. SetToolStates passes no list and CollectFirstOnly, so the walk stops at the first
// hit; MarkElementActions passes a list to get them all. The list is appended to, not cleared.
bool TQuarvoClassCompareView::GetSyncClasses(std::vector<TQ_Quarvo*>* ASyncClasses, int ACollectItemTypes,
                                             TClassCompareStates AStates) const {
    bool result = false;
    for (TQuarvoCxTreeListNode* node : FTreeList->AllNodes()) {
        if (FVisibleItemsOnly && !NodeShown(node)) continue;
        TQ_Quarvo* object = NodeQuarvo(node);
        if (!object) continue;
        if ((ACollectItemTypes & CollectSelectedOnly) && !node->Selected()) continue;
        bool counts = false;
        if (auto* element = dynamic_cast<TQClass_QuarvoCompareElement*>(object)) {
            // A compare element is judged by its own state alone, even when an element above it
            // was already taken, because each element carries its own action.
            counts = AStates.Contains(element->DestinationCompareState());
        } else if (object->Compare_HasCompareInfo() && AStates.Contains(object->Compare_GetCompareState())) {
            counts = true;
            // For other objects, one that lies below an object already taken is left out, since it
            // is covered by that one. Without a list the check is not needed: a match further up
            // has already made the answer true.
            if (ASyncClasses)
                for (TQ_Quarvo* taken : *ASyncClasses)
                    if (object->HasClassAsParent(taken)) {
                        counts = false;
                        break;
                    }
        }
        if (!counts) continue;
        result = true;
        if (ASyncClasses) ASyncClasses->push_back(object);
        if (ACollectItemTypes & CollectFirstOnly) break;
    }
    return result;
}

// Applies the display option in two stages: rows without children are judged by their state while
// parents stay visible, then parents left with nothing to show are hidden.
void TQuarvoClassCompareView::CheckDisplayOption() {
    BeginUpdate();
    const std::vector<TQuarvoCxTreeListNode*> nodes = FTreeList->AllNodes();
    for (TQuarvoCxTreeListNode* node : nodes)
        node->SetVisible(node->HasChildren() ||
                         CompareStatePassesDisplay(CompareLeftState(node->Data()), FClassCompareDisplay));
    if (FClassCompareDisplay != ccmpstd_All) {
        bool hidden = true;
        // Hiding a parent can empty the one above it, so the sweep repeats until nothing changes.
        // Take a chain of three rows in the same state under ccmpstd_AllDiffs: the lowest is
        // hidden above, and if parents are listed first, sweep one hides the middle row, sweep two
        // the top row and sweep three finds nothing. A parent whose own state passes stays, even
        // without visible children.
        while (hidden) {
            hidden = false;
            for (TQuarvoCxTreeListNode* node : nodes) {
                if (!node->Visible() || !node->HasChildren()) continue;
                bool childVisible = false;
                for (int i = 0; i < node->Count() && !childVisible; ++i) childVisible = node->Items(i)->Visible();
                if (childVisible ||
                    CompareStatePassesDisplay(CompareLeftState(node->Data()), FClassCompareDisplay))
                    continue;
                node->SetVisible(false);
                hidden = true;
            }
        }
    }
    EndUpdate();
    // A selected row may just have been hidden, and tools 4 and 6 work on the selection, so it is
    // dropped. The selection model signals nothing when no row was selected, hence the explicit
    // calls that follow.
    FTreeList->clearSelection();
    SetToolStates();
    if (OnSelectionChanged) OnSelectionChanged(this);
}

TQuarvoSpeedButton* TQuarvoClassCompareView::ToolButton(int AToolTag) const {
    return BarTool(FCompareHeader, FCompareTools, AToolTag);
}

void TQuarvoClassCompareView::SetToolStates() {
    const auto enable = [this](int ATag, bool AValue) {
        if (TQuarvoSpeedButton* button = ToolButton(ATag)) button->setEnabled(AValue);
    };
    const int first = CollectFirstOnly;
    const int selected = CollectFirstOnly | CollectSelectedOnly;
    // Tools 4 and 6 ask for a selected row, tools 5, 7 and 8 for a matching row anywhere. Tools 9
    // and 10 do not depend on the rows in this view.
    enable(4, GetSyncClasses(nullptr, selected, SyncStates));
    enable(5, GetSyncClasses(nullptr, first, SyncStates));
    enable(6, GetSyncClasses(nullptr, selected, DeleteStates));
    enable(7, GetSyncClasses(nullptr, first, DeleteStates));
    enable(8, GetSyncClasses(nullptr, first, AssignStates));
    enable(9, true);
    enable(10, true);
    // Called after the buttons are set, so that a handler reads the new states and can still
    // change them.
    if (OnToolStateChanged) OnToolStateChanged(this);
}

namespace {

// Shows exactly the listed tags over both bars and hides the others. The bars have to be placed
// again here, because showing or hiding a button does not resize the bar.
void SetBarToolsVisibility(TCompareToolBar* AHeader, TCompareToolBar* ATools, const std::vector<int>& AVisible) {
    for (TCompareToolBar* bar : {AHeader, ATools}) {
        for (TQuarvoSpeedButton* button : bar->Buttons())
            button->setVisible(std::find(AVisible.begin(), AVisible.end(), int(GetTag(button))) != AVisible.end());
        bar->PlaceButtons();
    }
}

} // namespace

void TQuarvoClassCompareView::SetToolsVisibility(const std::vector<int>& ATools) {
    SetBarToolsVisibility(FCompareHeader, FCompareTools, ATools);
}

bool TQuarvoClassCompareView::ToolEnabled(int AToolTag) const {
    return ToolIsEnabled(ToolButton(AToolTag));
}

void TQuarvoClassCompareView::SetToolHint(int AToolTag, const QString& AToolHint) {
    if (TQuarvoSpeedButton* button = ToolButton(AToolTag)) button->setToolTip(AToolHint);
}

QString TQuarvoClassCompareView::GetToolHint(int AToolTag) const {
    return ToolHint(ToolButton(AToolTag));
}

void TQuarvoClassCompareView::SetToolImage(int AToolTag, int APR_Image) {
    if (TQuarvoSpeedButton* button = ToolButton(AToolTag)) button->SetImageIndex(APR_Image);
}

void TQuarvoClassCompareView::SetToolCaption(TClassCompareState ACompareState, const QString& AToolCaption) {
    TQuarvoLabel* caption = FCompareTools->Caption();
    caption->SetCaption(AToolCaption);
    QPalette palette = caption->palette();
    // Green stands for the same state alone; any other state colours the caption red.
    palette.setColor(QPalette::WindowText,
                     TColorToQColor(ACompareState == ccmpst_SameClass ? CmpColorGreen : CmpColorRed));
    caption->setPalette(palette);
}

// Turns a tool into actions on the compare elements. Tools 4 and 5 copy from the source, 6 and 7
// delete in the destination, and 8 chooses between the two by state. Tools 4 and 6 take the
// selected rows, the others take the matching rows of the tree.
void TQuarvoClassCompareView::MarkElementActions(int ATag) {
    // Elements keep their action until it is overwritten. Without this reset, marks left by an
    // earlier click would be carried out again, also on elements that have no matching row now.
    if (FCompareClass)
        FCompareClass->ProcessClass(TQClass_QuarvoCompareElement::Class(), [](TQ_Quarvo* AObject) {
            static_cast<TQClass_QuarvoCompareElement*>(AObject)->SetElementAction(
                TCompareElementAction::CmpElAction_Nothing);
        });
    const bool selectedOnly = ATag == 4 || ATag == 6;
    const TClassCompareStates states = ATag == 4 || ATag == 5 ? SyncStates
                                       : ATag == 8            ? AssignStates
                                                              : DeleteStates;
    std::vector<TQ_Quarvo*> collected;
    GetSyncClasses(&collected, selectedOnly ? CollectSelectedOnly : 0,
                   ATag == 4 || ATag == 5
                       ? TClassCompareStates{ccmpst_SameClassPropsDifferent, ccmpst_MissingClass}
                       : states);
    for (TQ_Quarvo* object : collected) {
        auto* element = dynamic_cast<TQClass_QuarvoCompareElement*>(object);
        // GetSyncClasses also collects compared objects that are no compare elements; those have
        // no action to set.
        if (!element) continue;
        TCompareElementAction action = TCompareElementAction::CmpElAction_DeleteDest;
        if (ATag == 4 || ATag == 5) action = TCompareElementAction::CmpElAction_Source2Dest;
        // Tool 8 brings the destination in line with the source: different and missing elements
        // are copied, while a new one, found just in the destination, keeps the delete action set
        // above.
        if (ATag == 8) {
            const TClassCompareState state = element->DestinationCompareState();
            if (state == ccmpst_SameClassPropsDifferent || state == ccmpst_MissingClass)
                action = TCompareElementAction::CmpElAction_Source2Dest;
        }
        element->SetElementAction(action);
    }
}

// Also called directly by Drop, possibly with a null button, which does nothing.
void TQuarvoClassCompareView::ToolClick(QWidget* Sender) {
    auto* button = dynamic_cast<TQuarvoSpeedButton*>(Sender);
    if (!button) return;
    const int tag = int(GetTag(button));
    if (tag == 2) SetClassCompareDisplay(ccmpstd_All);
    if (tag == 3) SetClassCompareDisplay(ccmpstd_AllDiffs);
    if (tag >= 4 && tag <= 8) {
        // The order matters: the handler of OnExecuteUpdate finds the actions already marked, and
        // the tools are worked out after it because the update can change the states. Tools 1, 9
        // and 10 mark nothing here and reach the host through OnToolClick alone.
        MarkElementActions(tag);
        if (OnExecuteUpdate) OnExecuteUpdate(this, tag);
        SetToolStates();
    }
    if (OnToolClick) OnToolClick(this, tag);
}

QString TQuarvoClassCompareView::LeftCaption() const {
    return FLeftCaption;
}

void TQuarvoClassCompareView::SetLeftCaption(const QString& Value) {
    FLeftCaption = Value;
    FTreeList->ChangeColumnName(0, Value);
}

QString TQuarvoClassCompareView::RightCaption() const {
    return FRightCaption;
}

void TQuarvoClassCompareView::SetRightCaption(const QString& Value) {
    FRightCaption = Value;
    FTreeList->ChangeColumnName(2, Value);
}

QString TQuarvoClassCompareView::HeaderCaption() const {
    return FCompareHeader->Caption()->Caption();
}

void TQuarvoClassCompareView::SetHeaderCaption(const QString& Value) {
    FCompareHeader->Caption()->SetCaption(Value);
}

bool TQuarvoClassCompareView::ShowHeaderPanel() const {
    // Reports the bar's own setting, even while the view around it is not on screen; isVisible
    // would give false then.
    return !FCompareHeader->isHidden();
}

void TQuarvoClassCompareView::SetShowHeaderPanel(bool Value) {
    FCompareHeader->setVisible(Value);
}

bool TQuarvoClassCompareView::ShowToolsPanel() const {
    return !FCompareTools->isHidden();
}

void TQuarvoClassCompareView::SetShowToolsPanel(bool Value) {
    FCompareTools->setVisible(Value);
}

void TQuarvoClassCompareView::SetClassCompareDisplay(TClassCompareDisplay Value) {
    // Setting the current option again does not filter anew; after a change of states
    // CheckDisplayOption has to be called itself.
    if (Value == FClassCompareDisplay) return;
    FClassCompareDisplay = Value;
    // setChecked does not emit clicked, so this does not come back through ToolClick. The two
    // remaining options have no button, and the checked one stays as it was.
    if (Value == ccmpstd_All) FCompareHeader->FAllButton->setChecked(true);
    if (Value == ccmpstd_AllDiffs) FCompareHeader->FDiffsButton->setChecked(true);
    CheckDisplayOption();
}

bool TQuarvoClassCompareView::SupportsDragDrop() const {
    return FTreeListAllowDrag;
}

void TQuarvoClassCompareView::SetSupportsDragDrop(bool Value) {
    FTreeListAllowDrag = Value;
}

// Look of one cell: column 2 takes the source state, columns 0 and 1 the destination state. An
// element in state ccmpst_SameClassPropsDifferent is red in columns 0 and 1, but just column 1
// keeps image 452.
TCompareStateLook TQuarvoClassCompareView::CellLook(const TQuarvoCxTreeListNode* ANode, int AColumn) const {
    TQ_Quarvo* object = NodeQuarvo(ANode);
    if (!object) return {};
    // With FDrawSimpleRootNode the first top row is a plain heading: no state colour, no image
    // and, for a compare element, no details.
    if (FDrawSimpleRootNode && FTreeList->Root()->Items(0) == ANode) return {};
    TCompareStateLook look = CompareStateLook(AColumn == 2 ? CompareRightState(object) : CompareLeftState(object));
    if (AColumn != 1) look.Image = -1;
    else if (!dynamic_cast<TQClass_QuarvoCompareElement*>(object) && !object->Compare_CanShowDifferenceDetails())
        look.Image = -1;
    return look;
}

bool TQuarvoClassCompareView::CanShowDetails(const TQuarvoCxTreeListNode* ANode) const {
    TQ_Quarvo* object = NodeQuarvo(ANode);
    if (!object) return false;
    if (auto* element = dynamic_cast<TQClass_QuarvoCompareElement*>(object))
        return element->DestinationCompareState() != ccmpst_Unknown &&
               !(FDrawSimpleRootNode && FTreeList->Root()->Items(0) == ANode);
    return object->Compare_CanShowDifferenceDetails();
}

void TQuarvoClassCompareView::ShowDetailsOf(TQuarvoCxTreeListNode* ANode) {
    // The row must be the one and only selected row, so extending a selection with Ctrl or Shift
    // in the "Details" column does not open anything.
    if (!OnShowDetails || !ANode || FTreeList->SelectedNodes().size() != 1 || !ANode->Selected()) return;
    if (CanShowDetails(ANode)) OnShowDetails(this, NodeQuarvo(ANode));
}

// Accepts a drag from the source column to the destination column of the same row. The row must be
// the sole selected one because Drop runs tools that work on the selection: a second selected row
// would be updated along with it.
bool TQuarvoClassCompareView::AcceptDrag(const TQuarvoCxTreeListNode* ASourceNode, int ASourceColumn,
                                         const TQuarvoCxTreeListNode* ATargetNode, int ATargetColumn) const {
    if (!FTreeListAllowDrag || ASourceColumn != 2 || ATargetColumn != 0 || !ASourceNode ||
        ASourceNode != ATargetNode || FTreeList->SelectedNodes().size() != 1 || !ASourceNode->Selected())
        return false;
    const auto* element = dynamic_cast<const TQClass_QuarvoCompareElement*>(ASourceNode->Data());
    if (!element) return false;
    const TClassCompareState state = element->DestinationCompareState();
    return state == ccmpst_SameClassPropsDifferent || state == ccmpst_NewClass || state == ccmpst_MissingClass;
}

void TQuarvoClassCompareView::Drop(TQuarvoCxTreeListNode* ANode) {
    auto* element = dynamic_cast<TQClass_QuarvoCompareElement*>(NodeQuarvo(ANode));
    if (!element) return;
    // A new element exists just in the destination, so taking over the source side means deleting
    // it (tool 6); a different or missing one is copied (tool 4). On the element the view is bound
    // to, the drop means the whole tree, which is tool 8.
    int tag = element->DestinationCompareState() == ccmpst_NewClass ? 6 : 4;
    if (element == FCompareClass) tag = 8;
    ToolClick(ToolButton(tag));
}

// ---- the record view ----

// Rows drawn by the tree list itself; the background (odd rows, selection) and the text font and colour by state.
class TQuarvoCompareRecordView::TDelegate : public QStyledItemDelegate {
public:
    TDelegate(TQuarvoCompareRecordView* AView) : QStyledItemDelegate(AView), FView(AView) {}

protected:
    void initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const override {
        QStyledItemDelegate::initStyleOption(Option, Index);
        Option->state &= ~QStyle::State_HasFocus;
        const TCompareStateLook look = FView->CellLook(FView->FTreeList->NodeOfIndex(Index), Index.column());
        StyleFont(Option->font, look);
        const QColor color = TColorToQColor(look.Color);
        // Both text roles get the state colour, otherwise a selected row would switch to the
        // standard highlight text and lose its state.
        Option->palette.setColor(QPalette::Text, color);
        Option->palette.setColor(QPalette::HighlightedText, color);
        Option->palette.setColor(QPalette::Highlight, TColorToQColor(ColorSelectedRow));
        // The rows have a single level, so the model's row number is enough for the stripes,
        // without the walk the class view needs.
        Option->backgroundBrush = TColorToQColor(Index.row() % 2 == 1 ? ColorOddRow : 0xFFFFFF);
    }

private:
    TQuarvoCompareRecordView* FView;
};

TQuarvoCompareRecordView::TQuarvoCompareRecordView(QWidget* AOwner)
    : TQuarvoPanel(AOwner), FTreeListPanel(new TQuarvoPanel(this)), FTreeList(new TQuarvoCxTreeList(FTreeListPanel)),
      FTreeListHandler(std::make_unique<TQE_DevExTreeViewHandler>()),
      FCompareHeader(new TCompareHeader(FTreeListPanel)), FCompareTools(new TCompareTools(FTreeListPanel)) {
    setObjectName(QStringLiteral("CompareRecordView"));
    LayOutView(this, FTreeListPanel, FCompareHeader, FCompareTools, FTreeList);
    FTreeList->SimpleView();
    FTreeList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FTreeList->setRootIsDecorated(false);
    FTreeList->AddColumn(5896, 100);
    FTreeList->AddColumn(2361, 100);
    FTreeList->AddColumn(3141, 100);
    FTreeList->setItemDelegate(new TDelegate(this));
    FTreeListHandler->SetUITreeView(FTreeList);
    const auto toolClick = [this](QWidget* Sender) { ToolClick(Sender); };
    FCompareHeader->OnToolClick = toolClick;
    FCompareTools->OnToolClick = toolClick;
    connect(FTreeList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { SetToolStates(); });
    FTreeList->viewport()->installEventFilter(this);
    SetToolStates();
}

// Defined here, where the class of the handler is complete, as its deletion requires. No detaching
// is needed: the handler is not handed to the record.
TQuarvoCompareRecordView::~TQuarvoCompareRecordView() = default;

TQuarvoSpeedButton* TQuarvoCompareRecordView::ToolButton(int AToolTag) const {
    return BarTool(FCompareHeader, FCompareTools, AToolTag);
}

// Makes one row per value element of the record. The value elements must exist beforehand, and the
// rows keep pointers to them, so ClearClassConnection has to come before they are freed. With null
// the view ends up empty and the set of shown tools stays as it was.
void TQuarvoCompareRecordView::InitClassConnection(TQClass_QuarvoCompareElementRecord* AQuarvoCompareElementRecord) {
    FCompareHeader->FDiffsButton->setChecked(true);
    FCompareElementRecord = AQuarvoCompareElementRecord;
    FTreeList->BeginUpdate();
    FTreeList->Clear();
    if (FCompareElementRecord)
        for (TQ_Quarvo* child : FCompareElementRecord->ChildClassElements<TQClass_QuarvoCompareElementRecordValue>()) {
            auto* value = static_cast<TQClass_QuarvoCompareElementRecordValue*>(child);
            TQuarvoCxTreeListNode* row = FTreeList->AddItem();
            row->SetData(value);
            row->SetTexts(0, value->FieldLong());
            row->SetTexts(1, value->DestValue());
            row->SetTexts(2, value->SourceValue());
            row->SetImageIndex(value->GetImageIndex());
            // Matches the button checked at the top: the view opens with the equal fields hidden.
            row->SetVisible(value->DestinationCompareState() != ccmpst_SameClass);
        }
    FTreeList->EndUpdate();
    if (FCompareElementRecord) {
        const TClassCompareState state = FCompareElementRecord->DestinationCompareState();
        // A record present on one side has no fields to choose between, so it gets the tools for
        // the whole record, 9 and 10. A record present on both sides gets the field tools 4 to 8.
        if (state == ccmpst_NewClass || state == ccmpst_MissingClass) SetToolsVisibility({1, 2, 3, 9, 10});
        else SetToolsVisibility({1, 2, 3, 6, 7, 5, 4, 8});
    }
    SetToolStates();
}

// The rows hold copies of the texts, so after an update they have to be fetched from the value
// elements again. Rows are neither added nor removed; for a new set of value elements
// InitClassConnection is needed.
void TQuarvoCompareRecordView::RefreshView() {
    for (TQuarvoCxTreeListNode* row : FTreeList->AllNodes())
        if (auto* value = dynamic_cast<TQClass_QuarvoCompareElementRecordValue*>(row->Data())) {
            row->SetTexts(1, value->DestValue());
            row->SetTexts(2, value->SourceValue());
            row->SetImageIndex(value->GetImageIndex());
        }
    ApplyFilter(FCompareHeader->FDiffsButton->isChecked() ? 3 : 2);
    SetToolStates();
}

void TQuarvoCompareRecordView::ClearClassConnection() {
    FTreeList->Clear();
    FCompareElementRecord = nullptr;
    SetToolStates();
}

// Tag 2 shows all fields, any other tag hides the equal ones. A row without a value element is
// hidden in both cases.
void TQuarvoCompareRecordView::ApplyFilter(int ATag) {
    for (TQuarvoCxTreeListNode* row : FTreeList->AllNodes()) {
        auto* value = dynamic_cast<TQClass_QuarvoCompareElementRecordValue*>(row->Data());
        row->SetVisible(value && (ATag == 2 || value->DestinationCompareState() != ccmpst_SameClass));
    }
}

void TQuarvoCompareRecordView::SetToolsVisibility(const std::vector<int>& ATools) {
    SetBarToolsVisibility(FCompareHeader, FCompareTools, ATools);
}

QString TQuarvoCompareRecordView::GetToolHint(int AToolTag) const {
    return ToolHint(ToolButton(AToolTag));
}

bool TQuarvoCompareRecordView::ToolEnabled(int AToolTag) const {
    return ToolIsEnabled(ToolButton(AToolTag));
}

// The counterpart of the class view's method for a flat list. Rows hidden by the filter are not
// skipped; the filter hides equal fields, and that state is in none of the sets the tools ask for.
bool TQuarvoCompareRecordView::GetSyncClasses(std::vector<TQ_Quarvo*>* ASyncClasses, int ACollectItemTypes,
                                              TClassCompareStates AStates) const {
    bool result = false;
    for (TQuarvoCxTreeListNode* row : FTreeList->AllNodes()) {
        auto* value = dynamic_cast<TQClass_QuarvoCompareElementRecordValue*>(row->Data());
        if (!value || ((ACollectItemTypes & CollectSelectedOnly) && !row->Selected())) continue;
        if (!AStates.Contains(value->DestinationCompareState())) continue;
        result = true;
        if (ASyncClasses) ASyncClasses->push_back(value);
        if (ACollectItemTypes & CollectFirstOnly) break;
    }
    return result;
}

void TQuarvoCompareRecordView::SetToolStates() {
    const auto enable = [this](int ATag, bool AValue) {
        if (TQuarvoSpeedButton* button = ToolButton(ATag)) button->setEnabled(AValue);
    };
    const TClassCompareStates sync{ccmpst_SameClassPropsDifferent, ccmpst_MissingClass};
    const int first = CollectFirstOnly;
    const int selected = CollectFirstOnly | CollectSelectedOnly;
    enable(4, GetSyncClasses(nullptr, selected, sync));
    enable(5, GetSyncClasses(nullptr, first, sync));
    enable(8, GetSyncClasses(nullptr, first, AssignStates));
    enable(6, GetSyncClasses(nullptr, selected, DeleteStates));
    enable(7, GetSyncClasses(nullptr, first, DeleteStates));
    const TClassCompareState dest = FCompareElementRecord ? FCompareElementRecord->DestinationCompareState() : ccmpst_Unknown;
    const TClassCompareState source = FCompareElementRecord ? FCompareElementRecord->SourceCompareState() : ccmpst_Unknown;
    // The whole-record tools need both sides to agree: missing in the destination and new in the
    // source allows copying the record (10), the reverse allows deleting it (9).
    enable(10, dest == ccmpst_MissingClass && source == ccmpst_NewClass);
    enable(9, dest == ccmpst_NewClass && source == ccmpst_MissingClass);
    TQuarvoLabel* caption = FCompareTools->Caption();
    TColor color = CmpColorGreen;
    QString text;
    if (FCompareElementRecord) {
        if (dest == ccmpst_NewClass || dest == ccmpst_MissingClass) {
            // Text 6183 appears when the record is missing in the destination and not missing in
            // the source; the other cases of a one-sided record get 6184.
            text = GetText(source == ccmpst_MissingClass ? 6184 : dest == ccmpst_MissingClass ? 6183 : 6184);
            color = CmpColorNavy;
        } else if (FCompareElementRecord->HasDifferentRecordValues()) {
            text = GetText(6180);
            color = CmpColorRed;
        } else {
            text = GetText(6182);
        }
    }
    caption->SetCaption(text);
    QPalette palette = caption->palette();
    palette.setColor(QPalette::WindowText, TColorToQColor(color));
    caption->setPalette(palette);
}

QString TQuarvoCompareRecordView::ToolsCaption() const {
    return FCompareTools->Caption()->Caption();
}

// Tools 8, 9 and 10 set one action on the record and leave its values alone. Tools 4 to 7 give the
// record the action CmpElAction_UpdateDetails and put the real choice on the single values.
void TQuarvoCompareRecordView::MarkActions(int ATag) {
    if (!FCompareElementRecord) return;
    if (ATag == 9) FCompareElementRecord->SetElementAction(TCompareElementAction::CmpElAction_DeleteDest);
    if (ATag == 10) FCompareElementRecord->SetElementAction(TCompareElementAction::CmpElAction_Source2Dest);
    if (ATag == 8) FCompareElementRecord->SetElementAction(TCompareElementAction::CmpElAction_Assign);
    if (ATag < 4 || ATag > 7) return;
    FCompareElementRecord->SetElementAction(TCompareElementAction::CmpElAction_UpdateDetails);
    for (TQuarvoCxTreeListNode* row : FTreeList->AllNodes()) {
        auto* value = dynamic_cast<TQClass_QuarvoCompareElementRecordValue*>(row->Data());
        if (!value) continue;
        // The reset comes before the test for the selection, so that an unselected row also loses
        // the mark of an earlier click.
        value->SetElementAction(TCompareElementAction::CmpElAction_Nothing);
        if ((ATag == 4 || ATag == 6) && !row->Selected()) continue;
        const TClassCompareState state = value->DestinationCompareState();
        // The tool and the state have to fit together. With tool 5 a different field is marked for
        // copying, while a field in state ccmpst_NewClass stays at CmpElAction_Nothing; tool 7
        // treats the two the other way round.
        if ((state == ccmpst_SameClassPropsDifferent || state == ccmpst_MissingClass) && (ATag == 4 || ATag == 5))
            value->SetElementAction(TCompareElementAction::CmpElAction_Source2Dest);
        if (state == ccmpst_NewClass && (ATag == 6 || ATag == 7))
            value->SetElementAction(TCompareElementAction::CmpElAction_DeleteDest);
    }
}

void TQuarvoCompareRecordView::ToolClick(QWidget* Sender) {
    auto* button = dynamic_cast<TQuarvoSpeedButton*>(Sender);
    if (!button) return;
    const int tag = int(GetTag(button));
    // The clicked button has already switched the pair of display buttons, so just the rows need
    // filtering.
    if (tag == 2 || tag == 3) ApplyFilter(tag);
    // Unlike in the class view, tools 9 and 10 belong to this range, because MarkActions has
    // record actions for them.
    if (tag >= 4 && tag <= 10) {
        MarkActions(tag);
        if (OnExecuteUpdate) OnExecuteUpdate(this, tag);
        SetToolStates();
    }
    if (OnToolClick) OnToolClick(this, tag);
}

TCompareStateLook TQuarvoCompareRecordView::CellLook(const TQuarvoCxTreeListNode* ANode, int AColumn) const {
    const auto* value = ANode ? dynamic_cast<const TQClass_QuarvoCompareElement*>(ANode->Data()) : nullptr;
    // Column 0 holds the field name, which belongs to neither side and stays plain.
    if (!value || AColumn == 0) return {};
    const TClassCompareState state = AColumn == 1 ? value->DestinationCompareState() : value->SourceCompareState();
    if (!TClassCompareStates{ccmpst_Unknown, ccmpst_SameClass, ccmpst_SameClassPropsDifferent, ccmpst_NewClass,
                             ccmpst_MissingClass}
             .Contains(state))
        return {};
    TCompareStateLook look = CompareStateLook(state);
    // The state image is not used in this view; the rows carry the image set with SetImageIndex.
    look.Image = -1;
    return look;
}

// As in the class view, a drag within the one selected row, but here the destination column is 1.
bool TQuarvoCompareRecordView::AcceptDrag(const TQuarvoCxTreeListNode* ASourceNode, int ASourceColumn,
                                          const TQuarvoCxTreeListNode* ATargetNode, int ATargetColumn) const {
    if (!FTreeListAllowDrag || !FCompareElementRecord || ASourceColumn != 2 || ATargetColumn != 1 || !ASourceNode ||
        ASourceNode != ATargetNode || FTreeList->SelectedNodes().size() != 1 || !ASourceNode->Selected())
        return false;
    const TClassCompareState record = FCompareElementRecord->DestinationCompareState();
    // A record present on one side is handled as a whole, and a drop would run a tool meant for
    // single fields.
    if (record == ccmpst_NewClass || record == ccmpst_MissingClass) return false;
    const auto* value = dynamic_cast<const TQClass_QuarvoCompareElement*>(ASourceNode->Data());
    return value && AssignStates.Contains(value->DestinationCompareState());
}

void TQuarvoCompareRecordView::Drop(TQuarvoCxTreeListNode* ANode) {
    const auto* value = ANode ? dynamic_cast<const TQClass_QuarvoCompareElement*>(ANode->Data()) : nullptr;
    if (!value) return;
    // A field in state ccmpst_NewClass is deleted in the destination, a different or missing one
    // is copied from the source. ToolClick then works on the selection, which AcceptDrag has
    // limited to this row.
    ToolClick(ToolButton(value->DestinationCompareState() == ccmpst_NewClass ? 6 : 4));
}

bool TQuarvoCompareRecordView::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == FTreeList->viewport())
        TrackDrag(*FTreeList, Event, FDragNode, FDragColumn,
                  [this](TQuarvoCxTreeListNode* ASource, int ASourceColumn, TQuarvoCxTreeListNode* ATarget,
                         int ATargetColumn) {
                      if (AcceptDrag(ASource, ASourceColumn, ATarget, ATargetColumn)) Drop(ATarget);
                  });
    return TQuarvoPanel::eventFilter(Watched, Event);
}

QString TQuarvoCompareRecordView::HeaderCaption() const {
    return FCompareHeader->Caption()->Caption();
}

void TQuarvoCompareRecordView::SetHeaderCaption(const QString& Value) {
    FCompareHeader->Caption()->SetCaption(Value);
}

} // namespace quarvo
