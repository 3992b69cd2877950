// The line tool of TTool_CrossSection_Line.h.
#include "sections/tools/TTool_CrossSection_Line.h"

#include "base/NumericHelpers.h"
#include "base/QuarvoTexts.h"
#include "document/TQClass_Graphic.h"
#include "platform/FormatSettings.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "sections/TQClass_SectionObject.h"
#include "sections/TQClass_SectionParams.h"
#include "sections/tools/MapToolHints.h"
#include "shell/Q3BForm.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace quarvo {

namespace {

// Lets the user draw a line of section in a plan view, edit its points in a table and project
// objects onto it. Mouse input arrives through TSectionLineMap and table input through
// itemChanged; both alter the points and objects of the bound section and then refresh rows,
// buttons and map. Object changes are noted by Pending and reported to the section later, by
// MapMouseUp or ReportChange. SetCurrentSection binds a section and restores its view; FormHide
// stores the view and lets the section go. FInSetup is up while code fills the table, so that
// filling is not taken for editing.
constexpr int MapMargin = 20;
// Shared by drawing and projecting, so that both modes pick objects with the same tolerance.
constexpr int HitWide = 3;
// The range of both scroll bars is fixed and does not follow the zoom.
constexpr int ScrollMax = 32000;
constexpr int ScrollStep = 8;
// Sent as the message's first parameter; the number of the wanted tool travels in the second.
constexpr WPARAM MsgChangeTool = 36;
const QString LineFolderKey = QStringLiteral("CrossSectionLine");

// The texts of the window that the text table holds under no number.
const QString TextDrawPoints = QStringLiteral("Draw points");
const QString TextProjectBorehole = QStringLiteral("Project borehole");
const QString TextProjectAll = QStringLiteral("Project all boreholes");
const QString TextDrawCaption =
    QStringLiteral("With this tool you can draw the line of section. The nodal points can be altered in the table.");
const QString TextProjectCaption =
    QStringLiteral("This tool enables the boreholes to be projected onto the line of section.");
const QString TextY = QStringLiteral("Y");
const QString TextRemovePoint = QStringLiteral("Remove nodal point");
const QString TextRemoveLine = QStringLiteral("Remove line of section");
const QString TextLoadLine = QStringLiteral("Load line of section");
const QString TextSaveLine = QStringLiteral("Save line of section");

// Gives five decimals, so 1234.5 appears with the fraction 50000.
QString CoordText(double AValue) {
    return FloatToStrF(AValue, TFloatFormat::ffFixed, 15, 5);
}

// The plan view: it paints through the tool and hands it its mouse.
class TSectionLineMap : public QWidget {
public:
    TSectionLineMap(TTool_CrossSection_Line* ATool, QWidget* AParent) : QWidget(AParent), FTool(ATool) {
        setAutoFillBackground(false);
        // Qt does not clear the background of such a widget, so PaintMap has to cover the whole
        // area on every call, even with no section bound.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setCursor(Qt::CrossCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        GuardedPaintCall([&] { FTool->PaintMap(painter); });
    }
    void mousePressEvent(QMouseEvent* Event) override {
        // Press and release both pass on the left button alone, so a right click neither draws nor
        // ends a drag.
        if (Event->button() != Qt::LeftButton) return;
        const QPoint at = Event->position().toPoint();
        GuardedCall([&] { FTool->MapMouseDown(at); });
    }
    // Without mouse tracking, Qt sends moves while a button is held; MapMouseMove itself checks
    // that it is the left one.
    void mouseMoveEvent(QMouseEvent* Event) override {
        const QPoint at = Event->position().toPoint();
        GuardedCall([&] { FTool->MapMouseMove(at); });
    }
    void mouseReleaseEvent(QMouseEvent* Event) override {
        if (Event->button() != Qt::LeftButton) return;
        GuardedCall([&] { FTool->MapMouseUp(); });
    }
    void wheelEvent(QWheelEvent* Event) override {
        bool handled = false;
        GuardedCall(
            [&] { handled = FTool->MapMouseWheel(Event->globalPosition().toPoint(), Event->angleDelta().y()); });
        // An event that was not handled is ignored here and so goes on to the parent, the tool
        // window.
        Event->setAccepted(handled);
    }

private:
    TTool_CrossSection_Line* FTool;
};

TQuarvoSpeedButton* ModeButton(QWidget* AParent, int AImage, const std::function<void()>& AClick) {
    auto* button = new TQuarvoSpeedButton(AParent);
    button->SetImageIndex(AImage);
    button->setAutoRaise(true);
    // clicked follows a user's click but not setChecked, so SetPointType can press a button
    // without being called again by it. The handler is copied into the connection and lives as
    // long as the button.
    QObject::connect(button, &QToolButton::clicked, button, [AClick] { GuardedCall(AClick); });
    return button;
}

} // namespace

// Builds the whole window before the calls at the end, which already use the map, the table and
// the buttons. No section is bound at that point, so RebuildTable and UpdateButtons start with one
// empty row and with the line functions disabled.
TTool_CrossSection_Line::TTool_CrossSection_Line(QWidget* AOwner) : TQuarvoToolDlg(AOwner) {
    setObjectName(QStringLiteral("Tool_CrossSection_Line"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    setModal(false);
    setMinimumSize(800, 600);
    resize(800, 600);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    auto* bar = new QHBoxLayout;
    bar->setSpacing(2);
    outer->addLayout(bar);
    // Makes a click handler for one mode. The mode is captured by value because the handler
    // outlives this call.
    const auto mode = [this](TSectionMapToolType AType) { return [this, AType] { SetPointType(AType); }; };
    spd_SpeedZeiger = ModeButton(this, 616, mode(TSectionMapToolType::Zeiger));
    spd_SpeedZoomIn = ModeButton(this, 570, mode(TSectionMapToolType::ZoomIn));
    spd_SpeedZoomOut = ModeButton(this, 571, mode(TSectionMapToolType::ZoomOut));
    spd_SpeedPan = ModeButton(this, 611, mode(TSectionMapToolType::Pan));
    spd_SpeedPage = ModeButton(this, 572, [this] { ShowAll(); });
    spd_SpeedLine = ModeButton(this, 622, mode(TSectionMapToolType::DrawLine));
    spd_SpeedPrj = ModeButton(this, 685, mode(TSectionMapToolType::DrawPrj));
    spd_SpeedPrjAll = ModeButton(this, 620, [this] { ProjectAll(); });
    spd_Objects = ModeButton(this, 96, [this] { ChangeTool(1); });
    spd_Scales = ModeButton(this, 185, [this] { ChangeTool(3); });
    spd_Scenes = ModeButton(this, 180, [this] { ChangeTool(4); });
    spd_Help = ModeButton(this, 197, [this] { CallHelp(); });
    // These six are modes and exclude one another through their common group. The remaining
    // buttons start an action and do not stay pressed.
    for (TQuarvoSpeedButton* button :
         {spd_SpeedZeiger, spd_SpeedZoomIn, spd_SpeedZoomOut, spd_SpeedPan, spd_SpeedLine, spd_SpeedPrj}) {
        button->setCheckable(true);
        button->SetGroupIndex(1);
    }
    for (QWidget* w : {static_cast<QWidget*>(spd_SpeedZeiger), static_cast<QWidget*>(spd_SpeedZoomIn),
                       static_cast<QWidget*>(spd_SpeedZoomOut), static_cast<QWidget*>(spd_SpeedPan),
                       static_cast<QWidget*>(spd_SpeedPage)})
        bar->addWidget(w);
    bar->addSpacing(8);
    for (QWidget* w : {static_cast<QWidget*>(spd_SpeedLine), static_cast<QWidget*>(spd_SpeedPrj),
                       static_cast<QWidget*>(spd_SpeedPrjAll)})
        bar->addWidget(w);
    bar->addStretch(1);
    for (QWidget* w : {static_cast<QWidget*>(spd_Objects), static_cast<QWidget*>(spd_Scales),
                       static_cast<QWidget*>(spd_Scenes), static_cast<QWidget*>(spd_Help)})
        bar->addWidget(w);

    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);
    auto* side = new QVBoxLayout;
    body->addLayout(side);
    auto* head = new QHBoxLayout;
    side->addLayout(head);
    Im1 = new TQuarvoImage(this);
    // Without the image lists the picture simply stays empty.
    if (GLOBAL_Images) Im1->SetImageFromImageList(GLOBAL_Images->VIL_PropertyImages_Classic, 622);
    head->addWidget(Im1, 0, Qt::AlignTop);
    auto* captions = new QVBoxLayout;
    head->addLayout(captions, 1);
    ST2LBCapt1 = new TQuarvoLabel(this);
    ST2LBCapt2 = new TQuarvoLabel(this);
    for (TQuarvoLabel* label : {ST2LBCapt1, ST2LBCapt2}) {
        label->SetAutoSize(false);
        label->SetWordWrap(true);
        label->setFixedWidth(290);
        captions->addWidget(label);
    }
    ST2LBKnoten = new TQuarvoLabel(this);
    side->addWidget(ST2LBKnoten);
    ST2PLGrid = new QTableWidget(1, 3, this);
    ST2PLGrid->verticalHeader()->hide();
    ST2PLGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    ST2PLGrid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    ST2PLGrid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    ST2PLGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // cellEntered, which drives the name hint, is emitted only with mouse tracking on.
    ST2PLGrid->setMouseTracking(true);
    ST2PLGrid->setFixedWidth(320);
    // Wheel events of a table arrive at its viewport, so the filter has to sit there and not on
    // the table.
    ST2PLGrid->viewport()->installEventFilter(this);
    side->addWidget(ST2PLGrid, 1);
    btn_BTDelPunkt = new QPushButton(this);
    btn_BTDelSchnitt = new QPushButton(this);
    side->addWidget(btn_BTDelPunkt);
    side->addWidget(btn_BTDelSchnitt);
    connect(btn_BTDelPunkt, &QPushButton::clicked, this, [this] { GuardedCall([&] { RemovePoint(); }); });
    connect(btn_BTDelSchnitt, &QPushButton::clicked, this, [this] { GuardedCall([&] { RemoveLine(); }); });
    // Button and label are passed as references to the member pointers, which are set here.
    const auto fileRow = [&](TQuarvoSpeedButton*& AButton, TQuarvoLabel*& ALabel, int AImage,
                             const std::function<void()>& AClick) {
        auto* row = new QHBoxLayout;
        AButton = ModeButton(this, AImage, AClick);
        ALabel = new TQuarvoLabel(this);
        row->addWidget(AButton);
        row->addWidget(ALabel, 1);
        side->addLayout(row);
    };
    fileRow(spd_BtLoadLine, LBL, 643, [this] { LoadLine(); });
    fileRow(spd_BtSaveLine, LBS, 447, [this] { SaveLine(); });

    auto* view = new QGridLayout;
    view->setSpacing(0);
    body->addLayout(view, 1);
    ST2Map = new TSectionLineMap(this, this);
    ST2Map->setObjectName(QStringLiteral("ST2Map"));
    ST2HorSB = new QScrollBar(Qt::Horizontal, this);
    ST2VerSB = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* sb : {ST2HorSB, ST2VerSB}) {
        sb->setRange(0, ScrollMax);
        sb->setSingleStep(ScrollStep);
        sb->setPageStep(0);
        // Scrolling just repaints: PaintMap reads the bar positions afresh each time.
        connect(sb, &QScrollBar::valueChanged, ST2Map, [this] { ST2Map->update(); });
    }
    view->addWidget(ST2Map, 0, 0);
    view->addWidget(ST2VerSB, 0, 1);
    view->addWidget(ST2HorSB, 1, 0);

    connect(ST2PLGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* AItem) {
        // setText and setItem also raise itemChanged; the flag tells them from a user's edit.
        if (FInSetup || !AItem) return;
        // The tool's methods count rows from 1 and columns from 0: table row 0 is row 1 here and
        // belongs to point 0.
        const int row = AItem->row() + 1;
        const int col = AItem->column();
        const QString text = AItem->text();
        GuardedCall([&] { GridCellEdited(row, col, text); });
    });
    connect(ST2PLGrid, &QTableWidget::cellEntered, this,
            [this](int ARow, int ACol) { GridCellHovered(ARow + 1, ACol); });

    CreateHintsAndTags();
    SetControlText();
    SetPointType(TSectionMapToolType::DrawLine);
    RebuildTable();
    UpdateButtons();
}

TTool_CrossSection_Line::~TTool_CrossSection_Line() = default;

void TTool_CrossSection_Line::CreateHintsAndTags() {
    spd_SpeedZeiger->setToolTip(GetText(1389));
    spd_SpeedZoomIn->setToolTip(MapToolZoomHint(1382));
    spd_SpeedZoomOut->setToolTip(MapToolZoomHint(1383));
    spd_SpeedPan->setToolTip(GetText(2876));
    spd_SpeedPage->setToolTip(MapToolShowAllHint());
    spd_SpeedLine->setToolTip(TextDrawPoints);
    spd_SpeedPrj->setToolTip(TextProjectBorehole);
    spd_SpeedPrjAll->setToolTip(TextProjectAll);
    spd_Objects->setToolTip(GetText(1408));
    spd_Scales->setToolTip(GetText(3862) + QStringLiteral(" / ") + GetText(1256));
    spd_Scenes->setToolTip(GetText(3652));
    spd_Help->setToolTip(GetText(3005));
    spd_BtLoadLine->setToolTip(TextLoadLine);
    spd_BtSaveLine->setToolTip(TextSaveLine);
}

void TTool_CrossSection_Line::SetControlText() {
    setWindowTitle(GetText(2382) + QStringLiteral(": ") + GetText(2776));
    ST2LBCapt1->SetCaption(TextDrawCaption);
    ST2LBCapt2->SetCaption(TextProjectCaption);
    ST2LBKnoten->SetCaption(GetText(1331) + QStringLiteral(":"));
    ST2PLGrid->setHorizontalHeaderLabels({GetText(1132), GetText(5497), TextY});
    btn_BTDelPunkt->setText(TextRemovePoint);
    btn_BTDelSchnitt->setText(TextRemoveLine);
    LBL->SetCaption(TextLoadLine);
    LBS->SetCaption(TextSaveLine);
}

// ---------------------------------------------------------------------------------------------------------------
// Binding

void TTool_CrossSection_Line::SetCurrentSection(TQClass_Section* Value) {
    // Null is allowed: the table then shrinks to one empty row, the line functions are disabled
    // and the map is painted white.
    FCurrentSection = Value;
    if (FCurrentSection) {
        const TRect& r = FCurrentSection->ToolScreenRect;
        // A section with an empty rectangle has no window position to restore, so the window stays
        // where it is.
        if (r.Width() > 0 && r.Height() > 0) setGeometry(r.Left, r.Top, r.Width(), r.Height());
        // The map is calculated before the stored scroll positions are applied to it.
        FCurrentSection->CalcMap();
        ST2HorSB->setValue(FCurrentSection->MapScrollX);
        ST2VerSB->setValue(FCurrentSection->MapScrollY);
    }
    RebuildTable();
    UpdateButtons();
    ST2Map->update();
}

// Counterpart of SetCurrentSection: bar positions and window rectangle go into the section, then
// the pointer is dropped. Handlers that run later find no section and do nothing.
void TTool_CrossSection_Line::FormHide() {
    if (FCurrentSection) {
        FCurrentSection->MapScrollX = ST2HorSB->value();
        FCurrentSection->MapScrollY = ST2VerSB->value();
        const QRect g = geometry();
        // The right edge is left plus width, not QRect::right(), which is one less. With left 100
        // and width 800 it is 900, so the width read back on binding is 800 again.
        FCurrentSection->ToolScreenRect = {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    }
    FCurrentSection = nullptr;
}

void TTool_CrossSection_Line::hideEvent(QHideEvent* Event) {
    TQuarvoToolDlg::hideEvent(Event);
    // a window the system minimises stays bound
    if (!Event->spontaneous()) GuardedCall([&] { FormHide(); });
}

// Maximising, restoring and minimising all change the window state, and each returns the view to
// the whole plan.
void TTool_CrossSection_Line::changeEvent(QEvent* Event) {
    if (Event->type() == QEvent::WindowStateChange) GuardedCall([&] { ShowAll(); });
    TQuarvoToolDlg::changeEvent(Event);
}

// Asks the window of the surrounding graphic to switch to another tool. The message is posted, not
// sent, so the click handler is finished before the receiver acts on it. Without a section,
// graphic or window handle nothing happens.
void TTool_CrossSection_Line::ChangeTool(int AToolNumber) {
    if (!FCurrentSection) return;
    const auto* graphic = FCurrentSection->GetParentClass<TQClass_Graphic>();
    if (!graphic || !graphic->MsgWinHandle) return;
    PostMessage(graphic->MsgWinHandle, RegisterWindowMessage(QStringLiteral("Quarvo-MQG")), MsgChangeTool,
                LPARAM(AToolNumber));
}

// Keeps mode, cursor and pressed button in step; ActPntType should therefore be changed through
// this method alone.
void TTool_CrossSection_Line::SetPointType(TSectionMapToolType AType) {
    ActPntType = AType;
    TQuarvoSpeedButton* down = nullptr;
    switch (AType) {
    case TSectionMapToolType::Zeiger:
        down = spd_SpeedZeiger;
        ST2Map->setCursor(Qt::ArrowCursor);
        break;
    case TSectionMapToolType::ZoomIn:
        down = spd_SpeedZoomIn;
        ST2Map->setCursor(ProgramCursor(3401));
        break;
    case TSectionMapToolType::ZoomOut:
        down = spd_SpeedZoomOut;
        ST2Map->setCursor(ProgramCursor(3402));
        break;
    case TSectionMapToolType::Pan:
        down = spd_SpeedPan;
        ST2Map->setCursor(ProgramCursor(3424));
        break;
    case TSectionMapToolType::DrawLine:
        down = spd_SpeedLine;
        ST2Map->setCursor(Qt::CrossCursor);
        break;
    case TSectionMapToolType::DrawPrj:
        down = spd_SpeedPrj;
        ST2Map->setCursor(Qt::CrossCursor);
        break;
    }
    // After a click the button is already down. It needs pressing when the mode is set from code,
    // as in the constructor and in RemovePoint.
    if (down && !down->isChecked()) down->setChecked(true);
}

// ---------------------------------------------------------------------------------------------------------------
// Plan view

TMapScrollBar TTool_CrossSection_Line::HorizontalBar() const {
    // A copy of the bar's state. The section's zoom functions work on such copies, and SetBars
    // brings the result back to the real bars.
    return {ST2HorSB->value(), ST2HorSB->maximum()};
}

TMapScrollBar TTool_CrossSection_Line::VerticalBar() const {
    return {ST2VerSB->value(), ST2VerSB->maximum()};
}

// QScrollBar limits the values to its range, so a position below 0 becomes 0 and one above 32000
// becomes 32000.
void TTool_CrossSection_Line::SetBars(const TMapScrollBar& AHorizontal, const TMapScrollBar& AVertical) {
    ST2HorSB->setValue(AHorizontal.Position);
    ST2VerSB->setValue(AVertical.Position);
}

// Turns a map position into world coordinates; a section must be bound. Paper y grows downwards,
// so in the north it is taken from the largest Y, while in the southern hemisphere it is added to
// the smallest. With scale 2, smallest X 1000, and Y from 4000 to 5000, paper (10, 30) gives X
// 1020 and Y 4940, or Y 4060 in the south.
void TTool_CrossSection_Line::MapToWorld(const QPoint& APaper, double& X, double& Y) const {
    const double scale = FCurrentSection->MapScreenScale;
    X = FCurrentSection->MinSectionXCoord + APaper.x() * scale;
    Y = FCurrentSection->GetSectionParams()->SouthernHemisphere()
            ? FCurrentSection->MinSectionYCoord + APaper.y() * scale
            : FCurrentSection->MaxSectionYCoord - APaper.y() * scale;
}

void TTool_CrossSection_Line::PaintMap(QPainter& APainter) {
    const QRect client = ST2Map->rect();
    TQClass_Section* section = FCurrentSection;
    if (!section) {
        APainter.fillRect(client, Qt::white);
        return;
    }
    section->ClearMap(APainter, client);
    // A section without objects shows just the cleared background.
    if (section->GetSectionObjects()->Count() == 0) return;
    // Scrolling moves the origin of the drawing the opposite way: at position 0 the plan starts 20
    // in from the edge, at position 50 it starts at -30.
    const int vx = MapMargin - ST2HorSB->value();
    const int vy = MapMargin - ST2VerSB->value();
    section->DrawMapFrame(APainter, vx, vy, client.size());
    section->DrawMapObjectsLine(APainter, vx, vy, client.size());
}

// Carries out the current mode at the pressed position. Changes to objects are made and shown at
// once, but their report waits for MapMouseUp.
void TTool_CrossSection_Line::MapMouseDown(const QPoint& APos) {
    if (!FCurrentSection) return;
    MouseLButtonDown = true;
    MousePosDown = APos;
    TMapScrollBar horizontal = HorizontalBar();
    TMapScrollBar vertical = VerticalBar();
    // Hit tests, zooming and new points use map positions, so the click is first converted with
    // the current scroll state.
    const QPoint paper = TQClass_Section::ClientMousePosToMap(APos, horizontal, vertical);
    TQClass_SectionObjects* objects = FCurrentSection->GetSectionObjects();
    switch (ActPntType) {
    case TSectionMapToolType::ZoomIn:
    case TSectionMapToolType::ZoomOut:
        FCurrentSection->MapZoom(ActPntType, paper, horizontal, vertical);
        // The zoom may have moved the copied bar positions; without this the real bars would keep
        // the old ones.
        SetBars(horizontal, vertical);
        ST2Map->update();
        break;
    case TSectionMapToolType::Pan:
        // MapMouseMove measures the whole drag from these positions and from MousePosDown.
        PanStartPosition = {horizontal.Position, vertical.Position};
        break;
    case TSectionMapToolType::DrawLine: {
        // A click on an object makes a point that takes the object's coordinates and identifiers;
        // a click beside one makes a free point at the clicked position.
        TQClass_SectionObject* hit = objects->FirstInRect({paper.x(), paper.y()}, HitWide);
        // an object lies on the line at most once
        if (hit && hit->IsOnLine()) break;
        double x = 0;
        double y = 0;
        QString project;
        // With no object hit, the point keeps these defaults, the same values that
        // UnlinkPointObject writes into a point it frees.
        int location = -1;
        if (hit) {
            x = hit->XCalcCoord();
            y = hit->YCalcCoord();
            project = hit->ProjectID();
            location = hit->LocationID();
            hit->SetPositionType(TSectionPositionType::spt_direct);
            Pending(TSectionObjectsChangeFlag::socfl_NewObject);
        } else {
            MapToWorld(paper, x, y);
        }
        TQClass_SectionPoints* points = FCurrentSection->GetSectionPoints();
        points->AddPoint(x, y, paper.x(), paper.y(), project, location);
        {
            ScopedValue<bool> setup(FInSetup, true);
            // The table must have the new row before FillRow can put items into it. With no row
            // removed or moved, filling this single one is enough.
            ST2PLGrid->setRowCount(std::max(1, points->Count()));
            FillRow(points->Count());
        }
        // Makes the new point the current one, so that RemovePoint would take it back.
        SetGridCurrentRow(points->Count());
        ST2Map->update();
        break;
    }
    case TSectionMapToolType::DrawPrj:
        if (TQClass_SectionObject* hit = objects->FirstInRect({paper.x(), paper.y()}, HitWide)) {
            // A click switches a projection on or off: a projected object is released, and an
            // unplaced one is taken if CheckVerticalIntersection accepts it. An object lying
            // directly on the line is left alone.
            if (hit->PositionType() == TSectionPositionType::spt_projection) {
                hit->SetPositionType(TSectionPositionType::spt_none);
                Pending(TSectionObjectsChangeFlag::socfl_DeleteObject);
            } else if (hit->PositionType() == TSectionPositionType::spt_none &&
                       FCurrentSection->CheckVerticalIntersection(*hit)) {
                Pending(TSectionObjectsChangeFlag::socfl_NewObject);
            }
            ST2Map->update();
        }
        break;
    case TSectionMapToolType::Zeiger:
        break;
    }
    // The point count may have changed: the second point enables projecting and saving.
    UpdateButtons();
}

// Pans from the state at the press, not from the last move, so the plan stays under the pointer
// even after a bar has hit its limit. With bar position 100, a press at x 200 and the pointer now
// at 170, the new position is 130.
void TTool_CrossSection_Line::MapMouseMove(const QPoint& APos) {
    if (!FCurrentSection || !MouseLButtonDown || ActPntType != TSectionMapToolType::Pan) return;
    // the plan follows the pointer
    ST2HorSB->setValue(PanStartPosition.x() + MousePosDown.x() - APos.x());
    ST2VerSB->setValue(PanStartPosition.y() + MousePosDown.y() - APos.y());
    ST2Map->update();
}

void TTool_CrossSection_Line::MapMouseUp() {
    MouseLButtonDown = false;
    if (!FCurrentSection || !MustCheckObjects) return;
    // Cleared before the report, so that a call coming back in during it does not report the same
    // change again.
    MustCheckObjects = false;
    FCurrentSection->SectionObjectsChanged(CheckFlag);
}

// Zooms in for a negative angle and out for a positive one. False means that the wheel was not
// used, and the callers then let the event go its normal way.
bool TTool_CrossSection_Line::MapMouseWheel(const QPoint& AGlobalPos, int AAngleDelta) {
    if (!FCurrentSection || AAngleDelta == 0) return false;
    TMapScrollBar horizontal = HorizontalBar();
    TMapScrollBar vertical = VerticalBar();
    // The pointer comes in screen coordinates, so the map's rectangle has to be given in them too.
    const QRect box(ST2Map->mapToGlobal(QPoint(0, 0)), ST2Map->size());
    const TSectionMapToolType tool = AAngleDelta < 0 ? TSectionMapToolType::ZoomIn : TSectionMapToolType::ZoomOut;
    if (!FCurrentSection->CheckMouseWheel(box, tool, AGlobalPos, horizontal, vertical)) return false;
    SetBars(horizontal, vertical);
    ST2Map->update();
    return true;
}

// Takes wheel events over the window itself and those its child widgets have ignored.
void TTool_CrossSection_Line::wheelEvent(QWheelEvent* Event) {
    bool handled = false;
    GuardedCall([&] { handled = MapMouseWheel(Event->globalPosition().toPoint(), Event->angleDelta().y()); });
    if (handled)
        Event->accept();
    else
        TQuarvoToolDlg::wheelEvent(Event);
}

// Offers a wheel turn over the table to the map first. If the map uses it, true keeps it from the
// table; otherwise the table scrolls as usual.
bool TTool_CrossSection_Line::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == ST2PLGrid->viewport() && Event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(Event);
        bool handled = false;
        GuardedCall([&] { handled = MapMouseWheel(wheel->globalPosition().toPoint(), wheel->angleDelta().y()); });
        if (handled) return true;
    }
    return TQuarvoToolDlg::eventFilter(Watched, Event);
}

void TTool_CrossSection_Line::ShowAll() {
    if (!FCurrentSection) return;
    FCurrentSection->MapScaleFactor = 1;
    ST2HorSB->setValue(0);
    ST2VerSB->setValue(0);
    // Needed although the bars repaint on change: a bar already at 0 emits nothing, and the scale
    // alone may have changed.
    ST2Map->update();
}

// Tries every object that is not yet on the line and counts the ones accepted. The section gets
// one report after the loop, not one per object, and none when nothing was projected.
void TTool_CrossSection_Line::ProjectAll() {
    if (!FCurrentSection) return;
    TQClass_SectionObjects* objects = FCurrentSection->GetSectionObjects();
    int projected = 0;
    for (int i = 0; i < objects->Count(); ++i) {
        TQClass_SectionObject* object = objects->Object(i);
        if (object && !object->IsOnLine() && FCurrentSection->CheckVerticalIntersection(*object)) ++projected;
    }
    UpdateButtons();
    if (projected == 0) return;
    ST2Map->update();
    FCurrentSection->SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_NewObject);
}

// ---------------------------------------------------------------------------------------------------------------
// Table

void TTool_CrossSection_Line::Pending(TSectionObjectsChangeFlag AFlag) {
    // Remembers one flag, not a list: a later call replaces the earlier one, so the order of the
    // calls decides what is reported.
    MustCheckObjects = true;
    CheckFlag = AFlag;
}

// Makes exactly one report: the noted object change if there is one, otherwise a change of the
// line's dimensions. A section must be bound.
void TTool_CrossSection_Line::ReportChange() {
    if (MustCheckObjects) {
        MustCheckObjects = false;
        FCurrentSection->SectionObjectsChanged(CheckFlag);
    } else {
        FCurrentSection->SectionDimensionChanged(TSectionObjectsChangeFlag::socfl_DimensionChanged);
    }
}

void TTool_CrossSection_Line::UnlinkPointObject(TQClass_SectionPoint& APoint) {
    // A free point has no object to release, so nothing is noted and the caller's report stays a
    // dimension change.
    if (APoint.IsFreePoint()) return;
    if (TQClass_SectionObject* object =
            FCurrentSection->GetSectionObjects()->ReturnBrg(APoint.ProjectID(), APoint.LocationID())) {
        // Runs while the object still has its old position type, which is cleared afterwards.
        FCurrentSection->CheckRemoveGraphicObjects(*object);
        object->SetPositionType(TSectionPositionType::spt_none);
    }
    // The point is freed even if its object can no longer be found.
    APoint.SetProjectID(QString());
    APoint.SetLocationID(-1);
    Pending(TSectionObjectsChangeFlag::socfl_DeleteObject);
}

void TTool_CrossSection_Line::GridCellEdited(int ARow, int ACol, const QString& AText) {
    // Column 0 shows the object's name; the coordinates are in columns 1 and 2.
    if (!FCurrentSection || (ACol != 1 && ACol != 2)) return;
    TQClass_SectionPoint* point = FCurrentSection->GetSectionPoints()->Point(ARow - 1);
    if (!point) return;
    const double stored = ACol == 1 ? point->XCoord() : point->YCoord();
    // Input is read with a point as separator after commas are replaced, so 12,5 and 12.5 both
    // give 12.5 whatever the program's own setting is.
    TFormatSettings dot = FormatSettings;
    dot.DecimalSeparator = QLatin1Char('.');
    double value = stored;
    if (!TryStrToFloat(QString(AText).replace(QLatin1Char(','), QLatin1Char('.')), value, dot)) {
        // refused input: the coordinate stays, the rest still runs
        MessageBeep();
        value = stored;
    } else if (CompareFloatNaN(value, stored, 0) == 0) {
        // Same value, so nothing is reported. The row is still rewritten to bring the typed text
        // back to five decimals.
        FillRow(ARow);
        return;
    }
    if (ACol == 1)
        point->SetXCoord(value);
    else
        point->SetYCoord(value);
    // Has to come before the new link: it clears the point's identifiers and would wipe out those
    // assigned below.
    UnlinkPointObject(*point);
    // If an object lies at the new coordinates, the point is linked to it, just as if the object
    // had been clicked in the map.
    if (TQClass_SectionObject* object =
            FCurrentSection->GetSectionObjects()->FirstOnPnt(point->XCoord(), point->YCoord())) {
        object->SetPositionType(TSectionPositionType::spt_direct);
        point->SetProjectID(object->ProjectID());
        point->SetLocationID(object->LocationID());
        Pending(TSectionObjectsChangeFlag::socfl_NewObject);
    }
    // Comes after linking, so that the name column shows the object now found, or nothing for a
    // free point.
    FillRow(ARow);
    // Moving a point can affect the projections. Noted last, the deletion takes the place of a new
    // object noted above.
    if (FCurrentSection->CheckProjectedObjects()) Pending(TSectionObjectsChangeFlag::socfl_DeleteObject);
    ST2Map->update();
    ReportChange();
}

// Shows the full name as a hint over column 0. The last cell is remembered so that the hint is not
// set again for the same cell.
void TTool_CrossSection_Line::GridCellHovered(int ARow, int ACol) {
    if (ARow == LastHintRow && ACol == LastHintCol) return;
    LastHintRow = ARow;
    LastHintCol = ACol;
    const int points = FCurrentSection ? FCurrentSection->GetSectionPoints()->Count() : 0;
    ST2PLGrid->setToolTip(ACol == 0 && ARow >= 1 && ARow <= points ? GridCell(ARow, 0) : QString());
}

// Gives 0 when the table has no current cell, because Qt then returns -1; RemovePoint relies on
// this.
int TTool_CrossSection_Line::GridCurrentRow() const {
    return ST2PLGrid->currentRow() + 1;
}

// A row outside the table is ignored. Column 1 is chosen because it can be edited, unlike the
// name.
void TTool_CrossSection_Line::SetGridCurrentRow(int ARow) {
    if (ARow >= 1 && ARow <= ST2PLGrid->rowCount()) ST2PLGrid->setCurrentCell(ARow - 1, 1);
}

QString TTool_CrossSection_Line::GridCell(int ARow, int ACol) const {
    const QTableWidgetItem* item = ST2PLGrid->item(ARow - 1, ACol);
    return item ? item->text() : QString();
}

// Writes one point into its table row, which must exist already. A row without a point is left
// untouched.
void TTool_CrossSection_Line::FillRow(int ARow) {
    const TQClass_SectionPoint* point =
        FCurrentSection ? FCurrentSection->GetSectionPoints()->Point(ARow - 1) : nullptr;
    if (!point) return;
    QString name;
    // The name stays empty for a free point and for an object that is not found; the question
    // marks stand for an object that exists but has no name.
    if (!point->IsFreePoint())
        if (const TQClass_SectionObject* object =
                FCurrentSection->GetSectionObjects()->ReturnBrg(point->ProjectID(), point->LocationID()))
            name = object->LongName().isEmpty() ? QStringLiteral("???") : object->LongName();
    // Writing the texts raises itemChanged, which would otherwise come back as an edit of this
    // row.
    ScopedValue<bool> setup(FInSetup, true);
    const QString texts[3] = {name, CoordText(point->XCoord()), CoordText(point->YCoord())};
    // the items stay: a cell's text may change while its own edit is being reported
    for (int col = 0; col < 3; ++col) {
        if (QTableWidgetItem* item = ST2PLGrid->item(ARow - 1, col)) {
            item->setText(texts[col]);
            continue;
        }
        auto* item = new QTableWidgetItem(texts[col]);
        // The name comes from the linked object and cannot be typed; the coordinate cells keep
        // their default flags and stay editable.
        if (col == 0) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        ST2PLGrid->setItem(ARow - 1, col, item);
    }
}

// Needed when points have gone or been exchanged, since later rows then belong to other points.
// One row stays even without points; UpdateButtons blocks editing in it.
void TTool_CrossSection_Line::RebuildTable() {
    ScopedValue<bool> setup(FInSetup, true);
    ST2PLGrid->clearContents();
    const int points = FCurrentSection ? FCurrentSection->GetSectionPoints()->Count() : 0;
    ST2PLGrid->setRowCount(std::max(1, points));
    for (int row = 1; row <= points; ++row) FillRow(row);
}

// Has to follow every change in the number of points. Projecting and saving need a line, thus two
// points, while removing and editing work from the first one.
void TTool_CrossSection_Line::UpdateButtons() {
    const int points = FCurrentSection ? FCurrentSection->GetSectionPoints()->Count() : 0;
    spd_SpeedPrj->setEnabled(points >= 2);
    spd_SpeedPrjAll->setEnabled(points >= 2);
    spd_BtSaveLine->setEnabled(points >= 2);
    btn_BTDelSchnitt->setEnabled(points >= 1);
    btn_BTDelPunkt->setEnabled(points >= 1);
    ST2PLGrid->setEditTriggers(points >= 1 ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                                 QAbstractItemView::AnyKeyPressed
                                           : QAbstractItemView::NoEditTriggers);
}

// ---------------------------------------------------------------------------------------------------------------
// Buttons

void TTool_CrossSection_Line::RemovePoint() {
    if (!FCurrentSection) return;
    TQClass_SectionPoints* points = FCurrentSection->GetSectionPoints();
    const int row = GridCurrentRow();
    TQClass_SectionPoint* point = row >= 1 ? points->Point(row - 1) : nullptr;
    if (!point) return;
    // Done while the point still exists, as its identifiers lead to the object to be released.
    UnlinkPointObject(*point);
    points->AtFree(row - 1);
    RebuildTable();
    FCurrentSection->CheckProjectedObjects();
    ST2Map->update();
    // Projecting needs two points, and UpdateButtons is about to disable its button, so the mode
    // must not stay active.
    if (points->Count() < 2 && ActPntType == TSectionMapToolType::DrawPrj) SetPointType(TSectionMapToolType::Zeiger);
    UpdateButtons();
    // Reports a deleted object if the point was linked, and a dimension change if it was free.
    ReportChange();
}

// Clears the line and has all objects recalculated; single changes are not noted through Pending
// here.
void TTool_CrossSection_Line::RemoveLine() {
    if (!FCurrentSection) return;
    FCurrentSection->ClearSchnittLine();
    RebuildTable();
    ST2Map->update();
    UpdateButtons();
    FCurrentSection->SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_RecalcAllObjects);
}

void TTool_CrossSection_Line::LoadLine() {
    if (!FCurrentSection) return;
    QString fileName;
    // A cancelled dialog ends here, before the present line is touched.
    if (!ExecuteOpenDialog(GetText(1712), fileName, LineFolderKey)) return;
    FCurrentSection->LoadSectionLine(fileName);
    RebuildTable();
    // The new line may lie elsewhere in the plan, so the view goes back to the whole of it.
    ShowAll();
    UpdateButtons();
    FCurrentSection->SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_RecalcAllObjects);
}

void TTool_CrossSection_Line::SaveLine() {
    if (!FCurrentSection) return;
    QString fileName;
    if (!ExecuteSaveDialogFilter(GetText(1712), fileName, LineFolderKey, true)) return;
    // Writes the points and leaves the section unchanged, so there is nothing to refresh or
    // report.
    FCurrentSection->GetSectionPoints()->SaveAsUngenerateLin(fileName);
}

} // namespace quarvo
