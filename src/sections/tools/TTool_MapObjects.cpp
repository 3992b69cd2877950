// The shared part of the object tool windows of TTool_MapObjects.h.
#include "sections/tools/TTool_MapObjects.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "document/TQClass_Graphic.h"
#include "editors/management/TreeNodeDrop.h"
#include "platform/Messages.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "sections/tools/MapToolHints.h"
#include "shell/TQOM_Elementar.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSet>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace quarvo {

namespace {

// Objects closer than this to the pointer are hit.
constexpr int HitDistance = 3;
// A rubber band no larger than this in both directions selects nothing.
constexpr int RubberBandMinimum = 10;

// The plan view: a white box that its window paints and whose mouse it handles (through an event filter).
class TMapBox : public QWidget {
public:
    // The box holds no drawing or mouse code of its own. The owning window installs itself as
    // event filter and answers the events there, so drops must be accepted here for drag events to
    // arrive at all.
    explicit TMapBox(QWidget* AParent) : QWidget(AParent) {
        setObjectName(QStringLiteral("ST1Map"));
        // With tracking off, Qt delivers move events only while a button is held, which is all
        // that panning and the rubber band need.
        setMouseTracking(false);
        setAcceptDrops(true);
        setMinimumSize(200, 200);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setCursor(Qt::CrossCursor);
    }
};

// The range is fixed and does not follow the zoom. QScrollBar clamps every value it is given to
// this range, so callers that pan or restore a position pass their sums unchecked.
QScrollBar* MapScrollBar(Qt::Orientation AOrientation, QWidget* AParent, const char* AName) {
    auto* bar = new QScrollBar(AOrientation, AParent);
    bar->setObjectName(QString::fromLatin1(AName));
    bar->setRange(0, TTool_MapObjects::ScrollMax);
    bar->setSingleStep(TTool_MapObjects::ScrollStep);
    // Paging moves by nothing; the single step and dragging the handle remain.
    bar->setPageStep(0);
    return bar;
}

} // namespace

// All controls are created as children of the window, which therefore owns them. The pure virtuals
// such as BoundObject() must not be called from here, because the descendant is not constructed
// yet; the closing RefreshRemoveButton() reads the list only.
TTool_MapObjects::TTool_MapObjects(QWidget* AOwner)
    : TQuarvoToolDlg(AOwner), spd_SpeedZeiger(new TQuarvoSpeedButton(this)),
      spd_SpeedZoomIn(new TQuarvoSpeedButton(this)), spd_SpeedZoomOut(new TQuarvoSpeedButton(this)),
      spd_SpeedPan(new TQuarvoSpeedButton(this)), spd_SpeedPage(new TQuarvoSpeedButton(this)),
      spd_Scales(new TQuarvoSpeedButton(this)), spd_Scenes(new TQuarvoSpeedButton(this)),
      spd_Help(new TQuarvoSpeedButton(this)), ST1LBCaption(new TQuarvoLabel(this)), C2(new TQuarvoLabel(this)),
      ST1LBListe(new TQuarvoLabel(this)), ST1LBLocs(new TQuarvoListView(this)), btn_BTDelete(new TQuarvoButton(this)),
      LBX(new TQuarvoLabel(this)), ST1LBX(new TQuarvoLabel(this)), LBY(new TQuarvoLabel(this)),
      ST1LBY(new TQuarvoLabel(this)), ST1Map(new TMapBox(this)), HorSB(MapScrollBar(Qt::Horizontal, this, "ST1HorSB")),
      VerSB(MapScrollBar(Qt::Vertical, this, "ST1VerSB")), FOptionsPanel(new TQuarvoPanel(this)) {
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    setModal(false);
    // A hint of 0 means that the loop sets no tool tip. The two zoom buttons and the page button
    // get theirs after the loop. The order of the rows is the order in the tool bar, and so the
    // one that InsertToolButton() counts in.
    const struct {
        TQuarvoSpeedButton* Button;
        const char* Name;
        int Image;
        quint16 Hint;
    } buttons[] = {
        {spd_SpeedZeiger, "spd_SpeedZeiger", 616, 1389},
        {spd_SpeedZoomIn, "spd_SpeedZoomIn", 570, 0},
        {spd_SpeedZoomOut, "spd_SpeedZoomOut", 571, 0},
        {spd_SpeedPan, "spd_SpeedPan", 611, 2876},
        {spd_SpeedPage, "spd_SpeedPage", 572, 0},
        {spd_Scales, "spd_Scales", 185, 0},
        {spd_Scenes, "spd_Scenes", 180, 0},
        {spd_Help, "spd_Help", 197, 3005},
    };
    auto* bar = FToolBar = new QHBoxLayout;
    bar->setSpacing(4);
    for (const auto& b : buttons) {
        b.Button->setObjectName(QString::fromLatin1(b.Name));
        b.Button->SetImageIndex(b.Image);
        if (b.Hint) b.Button->setToolTip(GetText(b.Hint));
        bar->addWidget(b.Button);
    }
    // the zoom and "Show all" hints of the line tool's map
    spd_SpeedZoomIn->setToolTip(MapToolZoomHint(1382));
    spd_SpeedZoomOut->setToolTip(MapToolZoomHint(1383));
    spd_SpeedPage->setToolTip(MapToolShowAllHint());
    bar->addStretch();
    // SetMapMode() checks one of these four buttons and unchecks none, so it relies on their
    // common group to release the previous one.
    for (TQuarvoSpeedButton* mode : {spd_SpeedZeiger, spd_SpeedZoomIn, spd_SpeedZoomOut, spd_SpeedPan})
        mode->SetGroupIndex(1);
    // Matches the initial FMapMode. setChecked() does not emit clicked, so SetMapMode() does not
    // run here.
    spd_SpeedZeiger->setChecked(true);
    ST1LBCaption->setObjectName(QStringLiteral("ST1LBCaption"));
    ST1LBCaption->setWordWrap(true);
    C2->setObjectName(QStringLiteral("C2"));
    C2->setWordWrap(true);
    ST1LBLocs->setObjectName(QStringLiteral("ST1LBLocs"));
    ST1LBLocs->setHeaderHidden(true);
    ST1LBLocs->setRootIsDecorated(false);
    ST1LBLocs->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ST1LBLocs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // In a Qt scroll area the viewport receives the drag, drop and mouse events, not the view
    // around it. Both the acceptance and the filter therefore belong on the viewport.
    ST1LBLocs->viewport()->setAcceptDrops(true);
    ST1LBLocs->viewport()->installEventFilter(this);
    btn_BTDelete->setObjectName(QStringLiteral("btn_BTDelete"));
    ST1LBX->setObjectName(QStringLiteral("ST1LBX"));
    ST1LBY->setObjectName(QStringLiteral("ST1LBY"));
    LBX->setText(QStringLiteral("X:"));
    LBY->setText(QStringLiteral("Y:"));
    ST1Map->installEventFilter(this);

    auto* values = new QGridLayout;
    values->addWidget(LBX, 0, 0);
    values->addWidget(ST1LBX, 0, 1);
    values->addWidget(LBY, 1, 0);
    values->addWidget(ST1LBY, 1, 1);
    values->setColumnStretch(1, 1);
    auto* left = new QVBoxLayout;
    left->addWidget(ST1LBCaption);
    left->addWidget(C2);
    left->addWidget(ST1LBListe);
    left->addWidget(ST1LBLocs, 1);
    left->addWidget(btn_BTDelete, 0, Qt::AlignLeft);
    left->addLayout(values);
    left->addWidget(FOptionsPanel);
    auto* map = new QGridLayout;
    map->setSpacing(0);
    map->addWidget(ST1Map, 0, 0);
    map->addWidget(VerSB, 0, 1);
    map->addWidget(HorSB, 1, 0);
    auto* body = new QHBoxLayout;
    // With stretch 0 here and 1 for the plan, additional window width goes to the plan.
    body->addLayout(left, 0);
    body->addLayout(map, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addLayout(body, 1);

    // Builds the click handler for one mode. The outer lambda captures AMode by value because it
    // runs long after this call has returned; the inner one may capture by reference, since
    // GuardedCall uses it while the handler is still active.
    const auto mode = [this](int AMode) { return [this, AMode] { GuardedCall([&] { SetMapMode(AMode); }); }; };
    connect(spd_SpeedZeiger, &QToolButton::clicked, this, mode(MapZeiger));
    connect(spd_SpeedZoomIn, &QToolButton::clicked, this, mode(MapZoomIn));
    connect(spd_SpeedZoomOut, &QToolButton::clicked, this, mode(MapZoomOut));
    connect(spd_SpeedPan, &QToolButton::clicked, this, mode(MapPan));
    connect(spd_SpeedPage, &QToolButton::clicked, this, [this] { GuardedCall([&] { ShowAll(); }); });
    connect(spd_Help, &QToolButton::clicked, this, [this] { PostClassHelpRequest(HelpClass()); });
    connect(btn_BTDelete, &QPushButton::clicked, this, [this] {
        GuardedCall([&] {
            if (BoundObject() && !SelectedObjects().isEmpty()) RemoveSelectedObjects();
        });
    });
    connect(ST1LBLocs, &TQuarvoNodeView::NodeSelectionChanged, this,
            [this] { GuardedCall([&] { ListSelectionChanged(); }); });
    // MapPaint() reads the bar values each time it draws, so a repaint is enough to show a new
    // scroll position. qOverload picks the update() without arguments.
    for (QScrollBar* scroll : {HorSB, VerSB})
        connect(scroll, &QScrollBar::valueChanged, ST1Map, qOverload<>(&QWidget::update));
    RefreshRemoveButton();
}

// May be called from code as well as from the buttons: checking a button emits no click, so there
// is no recursion. A value outside TMapMode is stored as it is and shown with the pointer button
// and cross cursor. A press then still picks objects, but the rubber band needs exactly MapZeiger.
void TTool_MapObjects::SetMapMode(int AMode) {
    FMapMode = AMode;
    TQuarvoSpeedButton* button = AMode == MapZoomIn    ? spd_SpeedZoomIn
                                 : AMode == MapZoomOut ? spd_SpeedZoomOut
                                 : AMode == MapPan     ? spd_SpeedPan
                                                       : spd_SpeedZeiger;
    button->setChecked(true);
    ST1Map->setCursor(AMode == MapZoomIn    ? ProgramCursor(3401)
                      : AMode == MapZoomOut ? ProgramCursor(3402)
                      : AMode == MapPan     ? ProgramCursor(3424)
                                            : QCursor(Qt::CrossCursor));
}

// The message is posted, not sent, so this returns before the document's window has reacted. The
// WPARAM carries the descendant's tool code, which lets the receiver tell the tool windows apart.
void TTool_MapObjects::ChangeTool(int AToolNumber) {
    TQ_Quarvo* bound = BoundObject();
    const TQClass_Graphic* document = bound ? bound->GetParentClass<TQClass_Graphic>() : nullptr;
    if (!document || !document->MsgWinHandle) return;
    PostMessage(document->MsgWinHandle, RegisterWindowMessage(QStringLiteral("Quarvo-MQG")), ToolMessageCode(),
                LPARAM(AToolNumber));
}

// Looks at the type of the node only. Whether its query yields a result is found out in AddNode(),
// after the drop.
bool TTool_MapObjects::CheckDragOver(QObject* ASource) const {
    const TQOM_Elementar* node = DraggedTreeNode(ASource);
    // a measuring-point query node is an object-query node too
    return node && (dynamic_cast<const TQOMDB_Object*>(node) || dynamic_cast<const TQOMDB_MesPoint*>(node) ||
                    dynamic_cast<const TQOMDB_ObjectQuery*>(node));
}

void TTool_MapObjects::WarnOfUntransformedSystems(const QString& AWarning) {
    if (!AWarning.isEmpty())
        MsgDlgButtons(AWarning, GetText(10133), {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK, TMsgDlgType::mtWarning);
}

// The query is obtained through the node, then either its one result object or all results are
// offered to the descendant. ObjectsAdded() runs once at the end, however many were taken: with
// five results of which two are accepted, it is called a single time and the return value is true.
bool TTool_MapObjects::AddNode(TQOM_Elementar* ANode) {
    if (!BoundObject() || !ANode) return false;
    TQClass_QQQuery* query = ANode->ExecutedObjectQueryNeeded();
    if (!query || !query->QueryResult()) return false;
    // Has to be read before the first OfferResult(), which changes the count.
    const bool hadObjects = ObjectCount() > 0;
    bool added = false;
    if (const TQClass_QQResultObject* single = ANode->GetQueryResultObject()) {
        added = OfferResult(*query, *single);
    } else {
        TQClass_QQResultObjects* results = query->QueryResult()->Objects();
        // QAction is here a pointer to the program's progress display, not the Qt class. It may be
        // null, and the loop then runs without progress.
        if (QAction)
            QAction->Start(ProgressCaption(), results->Count(),
                           {TQDActionOption::qdaOpt_AllowCancel, TQDActionOption::qdaOpt_StayOnTop});
        // The guard ends the progress on every way out of this block, including an exception from
        // OfferResult(), and brings the tool window to the front again. It fires before
        // ObjectsAdded(), so the progress is closed by then.
        const auto stop = qScopeGuard([this] {
            if (QAction) QAction->Stop();
            raise();
        });
        for (int i = 0; i < results->Count(); ++i) {
            const TQClass_QQResultObject* result = results->ResultObject(i);
            if (!result) continue;
            if (QAction) QAction->SetActionTxtInc(result->VisName());
            if (OfferResult(*query, *result)) added = true;
            // Tested after the offer, so the result in hand is still taken. Objects added before a
            // cancel stay, and ObjectsAdded() is still called for them.
            if (ProgressCancelled) break;
        }
    }
    if (added) ObjectsAdded(hadObjects);
    return added;
}

// Example: with the horizontal bar at 200, client x 120 is plan x 120 + 200 - 20 = 300. MapPaint()
// uses the inverse offset, 20 - 200 = -180, which draws plan x 300 at client x 120 again. The two
// formulas must change together.
QPoint TTool_MapObjects::ClientToMap(const QPoint& AClient) const {
    return {AClient.x() + HorSB->value() - MapMargin, AClient.y() + VerSB->value() - MapMargin};
}

// One sufficiently long side is enough: a band of 8 by 150 pixels selects, one of 8 by 9 does not
// and leaves the selection as it was.
void TTool_MapObjects::SelectObjectsInRectangle(const QPoint& ATopLeft, const QPoint& ABottomRight, bool AExtend) {
    if (!BoundObject()) return;
    if (std::abs(ABottomRight.x() - ATopLeft.x()) <= RubberBandMinimum &&
        std::abs(ABottomRight.y() - ATopLeft.y()) <= RubberBandMinimum)
        return;
    if (!AExtend) UnSelectObjects();
    const QPoint from = ClientToMap(ATopLeft);
    const QPoint to = ClientToMap(ABottomRight);
    TQuarvoTreeNode* first = nullptr;
    {
        // Keeps each SetItemSelected() from triggering a repaint and new values. The block must
        // end before ListSelectionChanged() below, which returns at once while the flag is set.
        const QScopedValueRollback<bool> quiet(FInListRefresh, true);
        for (int i = 0; i < ObjectCount(); ++i) {
            const QPoint p = ObjectMapPosition(i);
            // The lower bounds belong to the band and the upper ones do not: from x 100 to 150, an
            // object at 100 is taken and one at 150 is not.
            if (p.x() < from.x() || p.x() >= to.x() || p.y() < from.y() || p.y() >= to.y()) continue;
            // The selection lives in the list rows alone, so an object without a row cannot be
            // selected.
            if (TQuarvoTreeNode* item = ST1LBLocs->FindItemByData(MapObject(i), false, false)) {
                SetItemSelected(item, true);
                if (!first) first = item;
            }
        }
    }
    if (first) ST1LBLocs->ScrollToNode(first);
    ListSelectionChanged();
}

// Clears all rows silently, then reports the change once.
void TTool_MapObjects::UnSelectObjects() {
    {
        const QScopedValueRollback<bool> quiet(FInListRefresh, true);
        ST1LBLocs->UnSelectAll();
    }
    ListSelectionChanged();
}

void TTool_MapObjects::ShowAll() {
    if (!BoundObject()) return;
    ResetMapScale();
    HorSB->setValue(0);
    VerSB->setValue(0);
    // The bars signal only a changed value. If both were at 0 already, nothing else would repaint
    // the plan with the new scale.
    RefreshMap();
}

// The cast inspects the object behind the row, so an object must stay alive as long as its row is
// selected. RefreshList() also comes through here before it clears the old rows.
QList<TQ_Quarvo*> TTool_MapObjects::SelectedObjects() const {
    QList<TQ_Quarvo*> objects;
    for (TQuarvoTreeNode* item : ST1LBLocs->SelectedNodes())
        if (auto* object = dynamic_cast<TQ_Quarvo*>(ItemData(item))) objects.append(object);
    return objects;
}

// Compares addresses only and walks the selected rows on each call.
bool TTool_MapObjects::IsObjectSelected(const TQ_Quarvo* AObject) const {
    for (TQuarvoTreeNode* item : ST1LBLocs->SelectedNodes())
        if (ItemData(item) == AObject) return true;
    return false;
}

// Remembers the selected objects by address, rebuilds all rows and selects those whose object is
// still present. The plan and the values are not refreshed here, because the selection signals are
// suppressed; only the remove button is brought up to date.
void TTool_MapObjects::RefreshList() {
    const QList<TQ_Quarvo*> selected = SelectedObjects();
    struct TEntry {
        QString Caption;
        TQ_Quarvo* Object;
    };
    std::vector<TEntry> entries;
    if (BoundObject())
        for (int i = 0; i < ObjectCount(); ++i)
            if (TQ_Quarvo* object = MapObject(i)) entries.push_back({ObjectCaption(i), object});
    // The stable sort keeps objects with equal captions in the order of their index, so their rows
    // do not change places between refreshes.
    std::stable_sort(entries.begin(), entries.end(), [](const TEntry& A, const TEntry& B) {
        return QString::localeAwareCompare(A.Caption, B.Caption) < 0;
    });
    {
        const QScopedValueRollback<bool> quiet(FInListRefresh, true);
        ST1LBLocs->setUpdatesEnabled(false);
        ST1LBLocs->Clear();
        for (const TEntry& entry : entries) {
            TQuarvoTreeNode* item = ST1LBLocs->AddObject(entry.Caption, entry.Object);
            if (selected.contains(entry.Object)) SetItemSelected(item, true);
        }
        ST1LBLocs->setUpdatesEnabled(true);
    }
    RefreshRemoveButton();
}

QString TTool_MapObjects::CoordinateText(double AValue, double ACalculated) {
    return FloatToStrFixedLocal(AValue, 5) + QStringLiteral(" (") + FloatToStrFixedLocal(ACalculated, 5) +
           QLatin1Char(')');
}

// The bar ends in a stretch after the eight buttons of this class, so index 8 puts a button behind
// the help button and still left aligned. Each insertion shifts the indexes of those that follow.
void TTool_MapObjects::InsertToolButton(int AIndex, TQuarvoSpeedButton* AButton) {
    FToolBar->insertWidget(AIndex, AButton);
}

// Since the change is not reported, the remove button keeps its state until RefreshRemoveButton()
// is called.
void TTool_MapObjects::ClearList() {
    const QScopedValueRollback<bool> quiet(FInListRefresh, true);
    ST1LBLocs->Clear();
}

void TTool_MapObjects::RefreshMap() {
    ST1Map->update();
}

void TTool_MapObjects::RefreshRemoveButton() {
    btn_BTDelete->setEnabled(!ST1LBLocs->SelectedNodes().empty());
}

// An empty or inverted rectangle leaves the window where it is; the scroll positions are set in
// either case. Right and Bottom are exclusive: Left 100 and Right 500 give a width of 400.
void TTool_MapObjects::RestoreView(const TRect& AScreenRect, int AScrollX, int AScrollY) {
    if (AScreenRect.Right - AScreenRect.Left > 0 && AScreenRect.Bottom - AScreenRect.Top > 0)
        setGeometry(AScreenRect.Left, AScreenRect.Top, AScreenRect.Right - AScreenRect.Left,
                    AScreenRect.Bottom - AScreenRect.Top);
    HorSB->setValue(AScrollX);
    VerSB->setValue(AScrollY);
}

void TTool_MapObjects::StoreView(TRect& AScreenRect, int& AScrollX, int& AScrollY) const {
    AScrollX = HorSB->value();
    AScrollY = VerSB->value();
    const QRect frame = geometry();
    // Left plus width is used because QRect::right() is one less. For left 100 and width 400 this
    // stores 500; right() would give 499, and the window would shrink by a pixel with each store
    // and restore.
    AScreenRect = TRect{frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
}

// The common end of every selection change, whether it comes from the list or the plan. Code that
// selects several rows sets FInListRefresh and calls this once afterwards. The button is refreshed
// even without a bound object, so that it becomes disabled.
void TTool_MapObjects::ListSelectionChanged() {
    if (FInListRefresh) return;
    RefreshMap();
    if (BoundObject()) RefreshValues();
    RefreshRemoveButton();
}

void TTool_MapObjects::Drop(QObject* ASource) {
    if (!CheckDragOver(ASource)) return;
    AddNode(DraggedTreeNode(ASource));
}

// ---- the plan view ----

void TTool_MapObjects::MapPaint() {
    // Qt allows a painter on a widget only during its paint event, so this may be called from the
    // paint branch of eventFilter() alone; other code asks for a repaint with RefreshMap().
    QPainter painter(ST1Map);
    painter.fillRect(ST1Map->rect(), Qt::white);
    // The white fill comes first and the call is guarded, so an unbound window shows an empty box,
    // and an error in PaintMap() does not prevent the rubber band from being drawn.
    GuardedPaintCall([&] {
        if (BoundObject()) PaintMap(painter, ST1Map->size(), MapMargin - HorSB->value(), MapMargin - VerSB->value());
    });
    if (!FRubberBand.isNull()) {
        // an inverting dotted rectangle: drawing it again would erase it
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // Dragging up or to the left gives a rectangle of negative size, which normalized() turns
        // round for drawing.
        painter.drawRect(FRubberBand.normalized());
    }
}

void TTool_MapObjects::MapMousePress(const QPoint& APos) {
    if (!BoundObject()) return;
    MouseLButtonDown = true;
    MousePosDown = APos;
    MousePosPrev = APos;
    const QPoint mapPoint = ClientToMap(APos);
    switch (FMapMode) {
    case MapZoomIn:
    case MapZoomOut:
        // Zooming happens on the press. The button counts as down afterwards, but moving and
        // releasing have no further effect in these modes.
        MapZoom(FMapMode, mapPoint);
        RefreshMap();
        break;
    case MapPan:
        PanStartPosition = {HorSB->value(), VerSB->value()};
        break;
    default:
        // A click adds the object to the selection and clears nothing. The release that follows
        // keeps it, since a band of at most 10 pixels is ignored; a longer drag without Shift
        // clears it before selecting by rectangle.
        if (const int hit = ObjectAt(mapPoint); hit >= 0)
            if (TQuarvoTreeNode* item = ST1LBLocs->FindItemByData(MapObject(hit), false, false)) {
                {
                    const QScopedValueRollback<bool> quiet(FInListRefresh, true);
                    SetItemSelected(item, true);
                }
                ST1LBLocs->ScrollToNode(item);
                ListSelectionChanged();
            }
        break;
    }
}

void TTool_MapObjects::MapMouseMove(const QPoint& APos) {
    if (!MouseLButtonDown || !BoundObject()) return;
    if (FMapMode == MapPan) {
        // Computed from the state at the press, not from the previous move, so the plan stays
        // under the pointer even after a bar was stopped at its limit. Example: bar at 200,
        // pressed at x 150, now at x 110: 200 + 150 - 110 = 240.
        HorSB->setValue(PanStartPosition.x() + MousePosDown.x() - APos.x());
        VerSB->setValue(PanStartPosition.y() + MousePosDown.y() - APos.y());
        RefreshMap();
    } else if (FMapMode == MapZeiger) {
        MousePosPrev = APos;
        FRubberBand = QRect(MousePosDown, APos);
        RefreshMap();
    }
}

// The button state is reset before the mode is looked at, so that a pan ends here too. No bound
// object is required, which lets the rubber band disappear even if the object was unbound during
// the drag. Shift counts as it is at the release.
void TTool_MapObjects::MapMouseRelease(const QPoint& APos, bool AShift) {
    if (!MouseLButtonDown) return;
    MouseLButtonDown = false;
    if (FMapMode != MapZeiger) return;
    FRubberBand = QRect();
    RefreshMap();
    SelectObjectsInRectangle(MousePosDown, APos, AShift);
}

// For the list only node drops are intercepted, and its other events go on as usual. For the plan
// box, returning true replaces the widget's own handling of painting, mouse and wheel. Other mouse
// buttons are swallowed without effect.
bool TTool_MapObjects::eventFilter(QObject* AWatched, QEvent* AEvent) {
    // Includes the bound object, so that a drag is refused while there is nothing to add to.
    const auto accept = [this](QObject* ASource) { return BoundObject() && CheckDragOver(ASource); };
    const auto drop = [this](QObject* ASource, QEvent*) { Drop(ASource); };
    if (AWatched == ST1LBLocs->viewport()) {
        if (HandleTreeNodeDrop(AEvent, accept, drop)) return true;
        return TQuarvoToolDlg::eventFilter(AWatched, AEvent);
    }
    if (AWatched != ST1Map) return TQuarvoToolDlg::eventFilter(AWatched, AEvent);
    if (HandleTreeNodeDrop(AEvent, accept, drop)) return true;
    switch (AEvent->type()) {
    case QEvent::Paint:
        MapPaint();
        return true;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(AEvent);
        if (mouse->button() == Qt::LeftButton) GuardedCall([&] { MapMousePress(mouse->position().toPoint()); });
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(AEvent);
        GuardedCall([&] { MapMouseMove(mouse->position().toPoint()); });
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(AEvent);
        if (mouse->button() == Qt::LeftButton)
            GuardedCall(
                [&] { MapMouseRelease(mouse->position().toPoint(), mouse->modifiers().testFlag(Qt::ShiftModifier)); });
        return true;
    }
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(AEvent);
        // A purely horizontal wheel movement has a y of 0 and would otherwise fall into the
        // zoom-out case below.
        if (!BoundObject() || wheel->angleDelta().y() == 0) return true;
        // wheel down zooms in, up zooms out, at the pointer
        GuardedCall([&] {
            // Only the sign of the delta counts: a delta of -120 and one of -240 both zoom in by
            // one MapZoom() call.
            MapZoom(wheel->angleDelta().y() < 0 ? MapZoomIn : MapZoomOut, ClientToMap(wheel->position().toPoint()));
            RefreshMap();
        });
        return true;
    }
    default:
        return TQuarvoToolDlg::eventFilter(AWatched, AEvent);
    }
}

// FormHide() needs the object still bound, and a further hide event after it has unbound finds
// nothing to do. The base class is called outside the guard, so it gets the event even when
// FormHide() fails.
void TTool_MapObjects::hideEvent(QHideEvent* AEvent) {
    GuardedCall([&] {
        if (BoundObject()) FormHide();
    });
    TQuarvoToolDlg::hideEvent(AEvent);
}

void TTool_MapObjects::changeEvent(QEvent* AEvent) {
    // minimising, maximising and restoring show the whole plan
    if (AEvent->type() == QEvent::WindowStateChange) GuardedCall([&] { ShowAll(); });
    TQuarvoToolDlg::changeEvent(AEvent);
}

} // namespace quarvo
