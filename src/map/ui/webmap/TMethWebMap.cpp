/*
 * Shows the objects of one tree node, an object query or a single object, as a layer over an
 * OpenStreetMap background and offers the tools that work on this map. PrepareNode drives it: the
 * node's rows are read into a work table, map and tiles are set up once, then the object layer is
 * rebuilt from the table and labelled. The work table, the map and the viewer are shared state:
 * the layer draws from the table and sits in the viewer, so teardown runs wizard, viewer, map,
 * table. Mouse input comes in through the event filter, which serves a drawing wizard first and
 * then dragging, the popup menu and the coordinate display. Layers are looked up anew at each use,
 * because rebuilding and adding results shifts their positions.
 */
#include "map/ui/webmap/TMethWebMap.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "database/object/QuarvoRegisterRows.h"
#include "database/object/TQClass_Database.h"
#include "elements/TQClass_VYRA_Geometry.h"
#include "elements/TQClass_VYRA_LayerConfig.h"
#include "map/editor/ui/TGIS_ControlScale.h"
#include "map/editor/wizard/TGeometryEditorSessionVariables.h"
#include "map/editor/wizard/TQClass_VYRA_AssistentSteps.h"
#include "map/generators/TQClass_VYRA_Interpolation.h"
#include "map/generators/VYRA_GridGenerators.h"
#include "map/editor/wizard/TQClass_Assistent.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/QuarvoGisCoordinateSystem.h"
#include "map/kernel/QuarvoGisRenderer.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/layers/TQClass_VYRA_LayerQuery.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "map/ui/export/DLG_VYRA_ExportManager.h"
#include "map/ui/generators/Dlg_VYRA_Generator.h"
#include "map/ui/search/Dlg_VYRA_SearchInPolygon.h"
#include "map/ui/wizard/Dlg_VYRA_Assistent.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TDlg_TGProp.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Project.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace quarvo {

namespace {

// The coordinate system given to both the map settings and the viewer in PrepareMap; the two must
// agree, since extents and mouse positions are converted from the viewer's system.
constexpr int WebMapEPSG = 3785;
const QString RegisterTable = QStringLiteral("LOC_LOCREG");
// These three names address one value that InitMethodForm reads and DoneMethodForm writes, so a
// change here makes users fall back to the default.
const QString LabelsSubKey = QStringLiteral("ChildWindows");
const QString LabelsSection = QStringLiteral("MapView");
const QString LabelsValue = QStringLiteral("ShowLabels");

// Gives an empty icon when no image list is loaded, so the toolbar and the menu can still be
// built.
QIcon ProgramImage(int AIndex) {
    return GLOBAL_Images ? GLOBAL_Images->VIL_PropertyImages_Classic.value(AIndex) : QIcon();
}

// The point converted from one system into another; unchanged when either is missing or it does not convert.
QPointF Converted(const QPointF& APoint, const std::shared_ptr<const TGisCoordinateSystem>& ASource,
                  const std::shared_ptr<const TGisCoordinateSystem>& ATarget) {
    if (!ASource || !ATarget) return APoint;
    const std::shared_ptr<TGisCoordinateTransformation> transformation =
        TGisCoordinateTransformation::Between(*ASource, *ATarget);
    double x = APoint.x();
    double y = APoint.y();
    // Transform changes x and y in place, so a failure returns the untouched input point instead
    // of half converted values.
    if (!transformation || !transformation->Transform(x, y)) return APoint;
    return {x, y};
}

} // namespace

// The scale bar of the web map: a bar of a round length of map units (1, 2 or 5 times a power of ten, at most
// four fifths of the widget) with its length written above it.
class TWebMapScaleBar : public QWidget {
public:
    TWebMapScaleBar(QWidget* AParent, TQuarvo_GisViewerWnd* AViewer) : QWidget(AParent), FViewer(AViewer) {
        // The bar lies on top of the viewer; without this attribute it would catch clicks and
        // moves meant for the map beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const IGIS_Viewer& viewer = *FViewer->Viewer();
        if (viewer.IsEmpty() || viewer.Zoom() <= 0) return;
        // Zoom is pixels per map unit. With a width of 300 and a zoom of 0.02 there is room for
        // 240 / 0.02 = 12000 units, which gives the round length 10000 and a bar of 200 pixels.
        const double step = TGIS_ControlScale::RoundLength(width() * 0.8 / viewer.Zoom());
        // At least one pixel, so that rounding can't make the bar vanish.
        const int length = qMax(1, int(std::lround(step * viewer.Zoom())));
        QPainter painter(this);
        painter.setPen(Qt::black);
        // For the height of 20 the base is 17: the bar fills the rows 14 to 16 and the text gets
        // the 13 rows from 0 to 12, which leaves one row free between them.
        const int base = height() - 3;
        painter.fillRect(QRect(0, base - 3, length, 3), Qt::black);
        painter.drawText(QRect(0, 0, width(), base - 4), Qt::AlignLeft | Qt::AlignBottom,
                         TGIS_ControlScale::MetricText(step));
    }

private:
    // Not owned. Viewer and bar are both children of the map panel.
    TQuarvo_GisViewerWnd* FViewer;
};

TMethWebMap::TMethWebMap(QWidget* AOwner) : TQuarvoMethodForm(AOwner) {
    setObjectName(QStringLiteral("MethWebMap"));
    setWindowFlags(Qt::FramelessWindowHint);
    resize(824, 633);
    // The widgets have to exist before CreateHintsAndTags, which sets the tool tips only on
    // buttons that are already there.
    InitMethodForm();
    CreateHintsAndTags();
}

TMethWebMap::~TMethWebMap() {
    // Runs here because the viewer and the other child widgets still exist; QWidget's own
    // destructor deletes them later.
    DoneMethodForm();
}

void TMethWebMap::CreateHintsAndTags() {
    setWindowTitle(GetText(3035));
    if (TBtn_Labels) TBtn_Labels->setToolTip(GetText(4836));
    if (TBtn_Clipboard) TBtn_Clipboard->setToolTip(GetText(11130));
    if (TBtn_Tools) TBtn_Tools->setToolTip(GetText(4846));
}

// Builds the widgets, then the viewer, and last the map that renders into it. An existing map
// marks the form as built, so a repeated call does nothing.
void TMethWebMap::InitMethodForm() {
    if (FQuarvoMap) return;
    FINVID.clear();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    Panel_Main = new TQuarvoPanel(this);
    Panel_Main->setObjectName(QStringLiteral("Panel_Main"));
    outer->addWidget(Panel_Main, 1);
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setFixedHeight(19);
    StatusBar->setSizeGripEnabled(false);
    // as wide as all its panels, also while the coordinate panels are hidden
    StatusBar->setMinimumWidth(4 * 100 + 300);
    // four panels of coordinates, shown once they have some, and one of the map's state, which takes the rest
    for (int i = 0; i < 5; ++i) {
        auto* panel = new QLabel(StatusBar);
        if (i < 4)
            panel->setFixedWidth(100);
        else
            panel->setMinimumWidth(300);
        StatusBar->addWidget(panel, i < 4 ? 0 : 1);
        // Only the state panel is visible at first; Panel_MapViewMouseMove shows the coordinate
        // panels as it fills them.
        panel->setVisible(i == 4);
        // The position in this list is the panel's meaning: 0 and 1 for geographic coordinates, 2
        // and 3 for those in the object layer's system, 4 for the state.
        StatusPanels << panel;
    }
    outer->addWidget(StatusBar);

    auto* mainLayout = new QVBoxLayout(Panel_Main);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    Panel_MapView = new TQuarvoPanel(Panel_Main);
    Panel_MapView->setObjectName(QStringLiteral("Panel_MapView"));
    // Without tracking, Qt reports moves only while a button is held, and the coordinates would
    // stand still.
    Panel_MapView->setMouseTracking(true);
    Panel_MapView->installEventFilter(this);
    mainLayout->addWidget(Panel_MapView);
    auto* viewLayout = new QVBoxLayout(Panel_MapView);
    viewLayout->setContentsMargins(0, 0, 0, 0);
    viewLayout->setSpacing(0);
    ControlBar1 = new QWidget(Panel_MapView);
    ControlBar1->setObjectName(QStringLiteral("ControlBar1"));
    ControlBar1->setFixedHeight(33);
    auto* barLayout = new QVBoxLayout(ControlBar1);
    barLayout->setContentsMargins(2, 2, 2, 2);
    ToolBar1 = new QToolBar(ControlBar1);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    barLayout->addWidget(ToolBar1);
    TBtn_Labels = new QToolButton(ToolBar1);
    TBtn_Labels->setObjectName(QStringLiteral("TBtn_Labels"));
    TBtn_Labels->setCheckable(true);
    TBtn_Labels->setIcon(ProgramImage(21));
    TBtn_Clipboard = new QToolButton(ToolBar1);
    TBtn_Clipboard->setObjectName(QStringLiteral("TBtn_Clipboard"));
    TBtn_Clipboard->setIcon(ProgramImage(495));
    TBtn_Tools = new QToolButton(ToolBar1);
    TBtn_Tools->setObjectName(QStringLiteral("TBtn_Tools"));
    TBtn_Tools->setIcon(ProgramImage(450));
    TBtn_Tools->setPopupMode(QToolButton::InstantPopup);
    ToolsMenu = new QMenu(TBtn_Tools);
    ToolsMenu->setObjectName(QStringLiteral("ToolsMenu"));
    // the tools in their menu order, each with its text and image
    const struct {
        TMapTool Tool;
        quint16 Text;
        int Image;
    } tools[] = {{TMapTool::Interpolation, 4951, 450},  {TMapTool::ContourLines, 10254, 534},
                 {TMapTool::GridToPolygon, 11105, 534}, {TMapTool::Clipping, 10290, 537},
                 {TMapTool::NewObject, 2318, 100},      {TMapTool::SearchInPolygon, 10171, 420},
                 {TMapTool::LayerExport, 2438, 447},    {TMapTool::MiniGraphics, 10212, 144}};
    for (const auto& tool : tools) {
        // The separators divide the menu into groups of four, one, two and one tools.
        if (tool.Tool == TMapTool::NewObject || tool.Tool == TMapTool::SearchInPolygon ||
            tool.Tool == TMapTool::MiniGraphics)
            ToolsMenu->addSeparator();
        QAction* action = ToolsMenu->addAction(ProgramImage(tool.Image), GetText(tool.Text));
        action->setObjectName(QStringLiteral("Act_%1").arg(int(tool.Tool)));
        // The tool is captured by value, since the array and the loop variable are gone when the
        // action is triggered.
        connect(action, &QAction::triggered, this,
                [this, which = tool.Tool] { GuardedCall([&] { OpenTool(which); }); });
        // ToolAction uses the number of a TMapTool as index into this list, so the order of the
        // array above must be that of the enumeration.
        FToolActions << action;
    }
    TBtn_Tools->setMenu(ToolsMenu);
    ToolBar1->addWidget(TBtn_Labels);
    ToolBar1->addWidget(TBtn_Clipboard);
    ToolBar1->addWidget(TBtn_Tools);
    connect(TBtn_Labels, &QToolButton::clicked, this, [this] { GuardedCall([&] { Btn_LabelsClick(); }); });
    connect(TBtn_Clipboard, &QToolButton::clicked, this, [this] { GuardedCall([&] { Btn_ClipboardClick(); }); });
    viewLayout->addWidget(ControlBar1);

    auto* popup = new TQuarvoPopupMenu(this);
    popup->setObjectName(QStringLiteral("Popup"));
    if (GLOBAL_Images) popup->SetImages(&GLOBAL_Images->VIL_PropertyImages_Classic);
    // The tag tells the two commands apart; a missing sender gives 0, which PopupItemClick
    // ignores.
    const auto click = [this](QAction* ASender) {
        GuardedCall([&] { PopupItemClick(ASender ? int(GetTag(ASender)) : 0); });
    };
    PopupBaseEdit = popup->AddPopupItem(GetText(2314), false, true, click, 1, 97);
    PopupMeasurementEdit = popup->AddPopupItem(GetText(6210), false, true, click, 2, 98);
    Popup = popup;

    FGISView = new TQuarvo_GisViewerWnd(Panel_MapView);
    FGISView->setObjectName(QStringLiteral("FGISView"));
    FGISView->setMouseTracking(true);
    // The filter sees the viewer's mouse events before the viewer does, which lets the form take
    // presses, drags and wheel turns over.
    FGISView->installEventFilter(this);
    viewLayout->addWidget(FGISView, 1);

    // The bar belongs to no layout, because it floats over the viewer. It is therefore placed by
    // hand, here and at each resize of the panel, and raised above the viewer.
    ScaleBar = new TWebMapScaleBar(Panel_MapView, FGISView);
    ScaleBar->setObjectName(QStringLiteral("ScaleBar"));
    PlaceScaleBar();
    ScaleBar->raise();

    FQuarvoMap = CreateRoot<TQClass_VYRA_Map>();
    // the map builds into the window's viewer; its layers stay the map's
    FQuarvoMap->RenderMap(FGISView->Viewer(), nullptr, TVYRA_LoadMode::UseCompleteLoading);
    // after the map's overlay helper, which rebuilds the overlays at every update of the view
    FViewerSubscription = FGISView->Viewer()->Subscribe([this](IGIS_Viewer&, int) { UpdateStatePanel(); });
    FQuery = nullptr;
    FWorkTable.reset();
    Panel_WorldLocator = new TQuarvoPanel(Panel_MapView);
    Panel_WorldLocator->setObjectName(QStringLiteral("Panel_WorldLocator"));
    Panel_WorldLocator->setVisible(false);

    // Labels are on for a user without a stored value. Only the button is set here, as there is no
    // object layer yet; PrepareNode applies the flag to the layer.
    const int stored = UserRegReadInteger(LabelsSubKey, LabelsSection, LabelsValue, 1);
    FShowLabels = stored != 0;
    TBtn_Labels->setChecked(FShowLabels);
}

// Takes the form down in a fixed order. The map pointer doubles as the mark for this, so a second
// call returns at once.
void TMethWebMap::DoneMethodForm() {
    if (!FQuarvoMap) return;
    // the wizard draws on the map: it goes first
    delete FWizard.data();
    UserRegWriteInteger(LabelsSubKey, LabelsSection, LabelsValue, FShowLabels ? 1 : 0);
    // Ended before the viewer is cleared, so that no notice reaches UpdateStatePanel while the map
    // is being taken down.
    FGISView->Viewer()->Unsubscribe(FViewerSubscription);
    FViewerSubscription = 0;
    // the map's layers leave the viewer before the map and its work table go
    FGISView->Viewer()->Clear();
    FQuarvoMap.reset();
    FWorkTable.reset();
    FKeptMiniLayouts.reset();
}

// ---- the node

bool TMethWebMap::PrepareNode() {
    // Returns false for a node that is neither a query nor an object, and leaves the map as it is.
    // It may be called again for the same node: the work table and the object layer are then built
    // anew, while PrepareMap does its work only once.
    TQOM_Elementar* node = QOMClass();
    auto* queryNode = dynamic_cast<TQOMDB_ObjectQuery*>(node);
    auto* objectNode = dynamic_cast<TQOMDB_Object*>(node);
    if (!queryNode && !objectNode) return false;
    if (queryNode) {
        FQuery = queryNode->ExecutedObjectQueryNeeded();
        BuildWorkTableOfQuery(*queryNode);
    } else {
        FQuery = objectNode->PQQ_TQQuery();
        BuildWorkTableOfObject(*objectNode);
    }
    // Has to come before the object layer: the tiles must be at the bottom, and the layer's extent
    // is calculated in the system set here.
    PrepareMap(*node);
    RefreshObjectLayer();
    // The label field is a parameter of the layer just built, so it has to be set again after
    // every rebuild.
    ApplyLabels(FShowLabels);
    return true;
}

void TMethWebMap::BuildWorkTableOfObject(TQOM_Elementar& ANode) {
    FWorkTable = CreateRoot<TQClass_Table>();
    // The cast is unchecked and relies on PrepareNode, which calls this only after its
    // dynamic_cast to the same type succeeded.
    const auto& node = static_cast<TQOMDB_Object&>(ANode);
    TQClass_Database* database = ANode.GetDatabase();
    // Leaving here keeps the new table without fields, a state that RefreshObjectLayer takes as
    // nothing to show.
    if (!database || !node.PQQ_TQObject()) return;
    database->OBJECT_ReadREGTable(RegisterTable, *FWorkTable, node.PQQ_TQObject()->PRJID(),
                                  node.PQQ_TQObject()->LocationID(), {TReadTableContentOption::rtcoo_ExpandStructure},
                                  QString());
}

// Fills the work table with at most one row per object of the query, namely its first row if that
// carries a usable position.
void WebMap_BuildQueryWorkTable(TQClass_Database& ADatabase, const TQClass_QQQuery& AQuery, TQClass_Table& AWorkTable) {
    // Without objects nothing is read and the table stays without structure.
    if (AQuery.ObjectCount() == 0) return;
    QList<QPair<QString, int>> objects;
    for (int i = 0; i < AQuery.ObjectCount(); ++i)
        if (const TQClass_QQResultObject* object = AQuery.ObjectAt(i))
            objects.append({object->PRJID(), object->LocationID()});
    // the fields are found once the first rows read brought the structure
    int xField = -2;
    // The start value -2 of xField means not looked up yet. The reads below take any negative
    // index as a missing field and use 0 for it.
    int yField = -1;
    int epsgField = -1;
    const auto accept = [&](int, int ARowOfObject, const TQClass_Record& ARow) {
        if (xField == -2) {
            xField = AWorkTable.FindFieldIndex(QStringLiteral("XCOORD"));
            yField = AWorkTable.FindFieldIndex(QStringLiteral("YCOORD"));
            epsgField = AWorkTable.FindFieldIndex(QStringLiteral("EPSG"));
        }
        // of several rows of an object the first counts
        if (ARowOfObject != 0) return false;
        const double x = xField >= 0 ? ARow.GetValueReal(xField) : 0;
        const double y = yField >= 0 ? ARow.GetValueReal(yField) : 0;
        const int epsg = epsgField >= 0 ? ARow.GetValueInt(epsgField) : 0;
        // The point 0/0 counts as no position, but a single zero is valid: x = 0 with y = 5000000
        // is taken, provided that the coordinate system is not 0. A row without a system can't be
        // placed on the map and is dropped.
        return (x != 0 || y != 0) && epsg != 0;
    };
    // Passes accept along as the row filter; it holds references to the local field indexes, which
    // live until this call returns.
    OBJECT_ReadREGTableRows(ADatabase, RegisterTable, AWorkTable, objects, nullptr, accept);
}

void TMethWebMap::BuildWorkTableOfQuery(TQOM_Elementar& ANode) {
    FWorkTable = CreateRoot<TQClass_Table>();
    TQClass_Database* database = ANode.GetDatabase();
    // When the database or the query is missing, the table stays empty and without fields.
    if (database && FQuery) WebMap_BuildQueryWorkTable(*database, *FQuery, *FWorkTable);
}

void TMethWebMap::PrepareMap(TQOM_Elementar& ANode) {
    // Calls after the first return here; otherwise each refresh of the node would add another tile
    // layer.
    if (FMapPrepared) return;
    FQuarvoMap->CurrentDB = ANode.GetDatabase();
    FQuarvoMap->MapSettings()->SetEPSGCode(WebMapEPSG);
    FGISView->Viewer()->SetEPSG(WebMapEPSG);
    // The OpenStreetMap background at the bottom; a tile layer that fails to build is reported and taken out again
    // by the map, and the objects are shown on their own. Without a tile server the status bar says so.
    auto tiles = CreateRoot<TQClass_VYRA_TMSConfig>();
    tiles->InitOSMDefaults();
    // Any text returned is kept, since UpdateStatePanel composes the state panel anew each time
    // and has to repeat it.
    FTileState = FQuarvoMap->PrepareTMSLayer(*tiles);
    UpdateStatePanel();
    // At this point no other layer has been added by the form, so a tile layer that was built
    // stands at position 0. The type and the kernel layer are checked too, because a failed one
    // has been taken out.
    const TQClass_VYRA_LayerElementar* tileLayer = FQuarvoMap->LayerCount() > 0 ? FQuarvoMap->GetLayer(0) : nullptr;
    FHasTileLayer = tileLayer && tileLayer->LayerType() == TVYRALayerType::lt_TMS && tileLayer->TatukLayer();
    FMapPrepared = true;
}

// Finds the object layer by its class and gives -1 when there is none. The position is never
// stored, because results inserted below the objects move them up.
int TMethWebMap::ObjectLayerIndex() const {
    for (int i = 0; FQuarvoMap && i < FQuarvoMap->LayerCount(); ++i)
        if (dynamic_cast<const TQClass_VYRA_LayerQuery*>(FQuarvoMap->GetLayer(i))) return i;
    return -1;
}

// Null as long as no object layer exists; callers also have to check its kernel layer before
// drawing or measuring with it.
TQClass_VYRA_LayerElementarVector* TMethWebMap::ObjectLayer() const {
    const int index = ObjectLayerIndex();
    return index >= 0 ? dynamic_cast<TQClass_VYRA_LayerElementarVector*>(FQuarvoMap->GetLayer(index)) : nullptr;
}

// The mini graphics belong to the configuration of the layer's query. Each link of that chain may
// be missing, and the result is then null.
TQClass_VYRA_MiniLayouts* TMethWebMap::ObjectMiniLayouts() const {
    const auto* layer = dynamic_cast<const TQClass_VYRA_LayerQuery*>(ObjectLayer());
    const TQClass_QQQuery* query = layer ? layer->QQQuery() : nullptr;
    const auto* settings = query ? dynamic_cast<const TQClass_VYRA_LayerConfig*>(query->VYRA_LayerConfig()) : nullptr;
    return settings ? settings->MiniLayouts() : nullptr;
}

// Replaces the object layer by one built from the current work table and sets the visible part of
// the map. The work table must exist, even if it is empty.
void TMethWebMap::RefreshObjectLayer() {
    IGIS_Viewer& viewer = *FGISView->Viewer();
    // Holds the viewer locked until the function returns, on the early way out as well.
    const TGIS_ViewerLock lock(&viewer);
    // the user's mini graphics go over to the layer built next
    if (const TQClass_VYRA_MiniLayouts* minis = ObjectMiniLayouts()) {
        // A copy is needed, because the layer that leads to the original is removed next. If no
        // new layer comes about, the copy stays for the next rebuild.
        FKeptMiniLayouts = CreateRoot<TQClass_VYRA_MiniLayouts>();
        FKeptMiniLayouts->AssignClass(minis);
    }
    // Removed before the new one is added, so that ObjectLayerIndex never finds the old layer in
    // its place.
    if (const int index = ObjectLayerIndex(); index >= 0) FQuarvoMap->RemoveVYRALayer(index);
    // a query without objects leaves the work table without structure: the tiles show at their full extent
    if (FWorkTable->TableStructure()->GetFieldDefs()->Count() == 0) {
        // The viewer is empty when the tiles could not be built either; there is no extent to show
        // then.
        if (!viewer.IsEmpty()) viewer.SetVisibleExtent(viewer.FullExtent());
        FQuarvoMap->InvalidateWholeMap();
        return;
    }
    // a layer that fails to build is reported and taken out again by the map
    // the layer is named as the node it shows: the lists of layers (search in polygons, the generators) show it so
    const TQOM_Elementar* node = QOMClass();
    FQuarvoMap->PrepareQuarvoQueryLayerFromTable(FWorkTable.get(), node ? node->GetUserClassName() : QString());
    if (TQClass_VYRA_MiniLayouts* minis = ObjectMiniLayouts(); minis && FKeptMiniLayouts) {
        minis->AssignClass(FKeptMiniLayouts.get());
        FKeptMiniLayouts.reset();
    }
    const TQClass_VYRA_LayerElementarVector* layer = ObjectLayer();
    const TGIS_Layer* kernelLayer = layer ? layer->TatukLayer() : nullptr;
    // Here the table has fields but no rows, unlike the case above. Item 0 is used as the tile
    // layer only if FHasTileLayer confirms it.
    if (kernelLayer && FWorkTable->RecordCount() == 0) {
        // no object remains: the tiles at their full extent
        if (FHasTileLayer) viewer.SetVisibleExtent(GisLayerExtentIn(*viewer.Item(0), viewer.SpatialReference()));
    } else if (kernelLayer) {
        // The objects may lie in another system than the map, so their extent is converted to the
        // viewer's before it is used.
        TGIS_Extent extent = GisLayerExtentIn(*kernelLayer, viewer.SpatialReference());
        // A single point has an extent without width or height, from which no zoom can be derived.
        // A point at x = 500000 gets the range 499000 to 501000.
        if (FWorkTable->RecordCount() < 2) {
            extent.XMin -= 1000;
            extent.YMin -= 1000;
            extent.XMax += 1000;
            extent.YMax += 1000;
        }
        viewer.SetVisibleExtent(extent);
        // a margin around the objects
        viewer.SetZoom(viewer.Zoom() * 0.95);
    }
    FQuarvoMap->InvalidateWholeMap();
    UpdateToolActions();
}

void TMethWebMap::ApplyLabels(bool AShowLabels) {
    TQClass_VYRA_LayerElementarVector* layer = ObjectLayer();
    if (layer && layer->TatukLayer()) {
        // Stays empty when the node or its query is missing; the layer then gets an empty label
        // field, just as when labels are switched off.
        QString macro;
        if (const TQOM_Elementar* node = QOMClass())
            if (const TQClass_QQQuery* query = node->ObjectQueryNeeded()) macro = query->GetQueryLabelMacro(false);
        layer->TatukLayer()->Params().SetValue(QLatin1String(TGIS_ParamsList::LabelField),
                                               AShowLabels ? macro : QString());
        FQuarvoMap->InvalidateWholeMap();
    }
    // Set even without an object layer, so the button agrees with the flag in every case.
    TBtn_Labels->setChecked(AShowLabels);
}

// ---- commands

void TMethWebMap::Btn_LabelsClick() {
    // The flag leads and the button follows: ApplyLabels sets the checked state from it. The
    // choice reaches the registry only in DoneMethodForm.
    FShowLabels = !FShowLabels;
    ApplyLabels(FShowLabels);
}

// Lets the viewer draw into an image of its own size. The scale bar is a separate widget and is
// therefore not in the picture.
QImage TMethWebMap::MapImage() const {
    QImage image(FGISView->size(), QImage::Format_ARGB32);
    // A new QImage has undefined contents, so places the map leaves free would show garbage.
    image.fill(Qt::white);
    QPainter painter(&image);
    FGISView->Viewer()->Draw(painter);
    return image;
}

void TMethWebMap::Btn_ClipboardClick() {
    QGuiApplication::clipboard()->setImage(MapImage());
}

bool TMethWebMap::FormKeyDown(QKeyEvent* Event) {
    // Only Ctrl is tested, so combinations with further modifiers, such as Ctrl+Shift+C, copy as
    // well.
    if (Event->key() == Qt::Key_C && Event->modifiers().testFlag(Qt::ControlModifier)) {
        Btn_ClipboardClick();
        Event->accept();
        return true;
    }
    return TQuarvoMethodForm::FormKeyDown(Event);
}

void TMethWebMap::FormMouseWheelDown(const QPoint& MousePos, bool& Handled) {
    // MousePos is a global position, as eventFilter passes it. Outside the viewer Handled keeps
    // the caller's value.
    if (FGISView->GetGISClientRect().contains(MousePos)) FGISView->MouseZoom(false, MousePos, Handled);
}

void TMethWebMap::FormMouseWheelUp(const QPoint& MousePos, bool& Handled) {
    if (FGISView->GetGISClientRect().contains(MousePos)) FGISView->MouseZoom(true, MousePos, Handled);
}

void TMethWebMap::HandleMouseWheelDown(Qt::KeyboardModifiers, const QPoint& MousePos, bool& Handled) {
    // Cleared first, so a turn outside the viewer reports itself as not handled.
    Handled = false;
    FormMouseWheelDown(MousePos, Handled);
}

void TMethWebMap::HandleMouseWheelUp(Qt::KeyboardModifiers, const QPoint& MousePos, bool& Handled) {
    Handled = false;
    FormMouseWheelUp(MousePos, Handled);
}

void TMethWebMap::Panel_MapViewMouseMove(const QPoint& AViewerPos) {
    const IGIS_Viewer& viewer = *FGISView->Viewer();
    if (!FQuarvoMap || viewer.IsEmpty()) return;
    const QPointF at = viewer.ScreenToMap(AViewerPos);
    const std::shared_ptr<const TGisCoordinateSystem> system = TGisCoordinateSystem::FromEPSG(viewer.EPSG());
    // An unknown system yields a null target, and Converted then returns the map position
    // unchanged.
    const QPointF geographic = Converted(at, system, system ? system->GeographicSystem() : nullptr);
    StatusPanels[0]->setText(FloatToStrGeneralPoint(geographic.x()));
    StatusPanels[1]->setText(FloatToStrGeneralPoint(geographic.y()));
    StatusPanels[0]->setVisible(true);
    StatusPanels[1]->setVisible(true);
    // Without an object layer the panels 2 and 3 are left as they are; they first appear once a
    // layer supplies its system.
    if (const TQClass_VYRA_LayerElementarVector* layer = ObjectLayer(); layer && layer->TatukLayer()) {
        const QPointF own = Converted(at, system, TGisCoordinateSystem::FromEPSG(layer->TatukLayer()->EPSG()));
        StatusPanels[2]->setText(FloatToStrGeneralPoint(own.x()));
        StatusPanels[3]->setText(FloatToStrGeneralPoint(own.y()));
        StatusPanels[2]->setVisible(true);
        StatusPanels[3]->setVisible(true);
    }
}

// A left press on an object opens the popup menu for it, and one beside all objects starts a drag.
// Without an object layer neither happens.
void TMethWebMap::GISViewMouseDown(Qt::MouseButton AButton, const QPoint& AViewerPos) {
    // Cleared before any exit, so that a press that hits nothing can't leave the ID of an earlier
    // object for PopupItemClick.
    FINVID.clear();
    const TQClass_VYRA_LayerElementarVector* layer = ObjectLayer();
    if (!layer || AButton != Qt::LeftButton) return;
    const QString idField = layer->GetObjIDFieldname();
    const TGIS_LayerVector* shapes = layer->TatukVectorLayer();
    if (idField.isEmpty() || !shapes) return;
    const IGIS_Viewer& viewer = *FGISView->Viewer();
    // the click in the layer's own system, the tolerance of 5 screen pixels with it
    const std::shared_ptr<const TGisCoordinateSystem> viewSystem = TGisCoordinateSystem::FromEPSG(viewer.EPSG());
    const std::shared_ptr<const TGisCoordinateSystem> layerSystem = TGisCoordinateSystem::FromEPSG(shapes->EPSG());
    const QPointF at = Converted(viewer.ScreenToMap(AViewerPos), viewSystem, layerSystem);
    const std::unique_ptr<TGIS_Shape> shape = shapes->LocateShape(at, 5 / viewer.Zoom());
    // A hidden shape counts as a miss, because the user can't see what was hit.
    if (!shape || shape->IsHidden()) {
        FGISView->SetMode(TGIS_ViewerMode::Drag);
        FDragging = true;
        // The start of the drag in viewer coordinates; eventFilter moves it along with the mouse.
        FDragFrom = AViewerPos;
        return;
    }
    // popup() returns before the user has chosen, so the ID waits in this member for
    // PopupItemClick.
    FINVID = shape->GetField(idField).toString();
    Popup->popup(FGISView->mapToGlobal(AViewerPos));
}

// Ends a drag on the release of any button and puts the viewer back into selection mode, whether
// or not a drag was running.
void TMethWebMap::GISViewMouseUp() {
    FDragging = false;
    FGISView->SetMode(TGIS_ViewerMode::Select);
    FGISView->setFocus();
}

void TMethWebMap::PopupItemClick(int ATag) {
    // Accepts only the tags of the two menu items, and only while a hit object is remembered.
    if (FINVID.isEmpty() || (ATag != 1 && ATag != 2)) return;
    // The ID holds the project in its first six characters and the object's number in the next
    // four: ABC1230042 gives the project ABC123 and the number 42.
    const QString projectID = FINVID.left(6);
    bool ok = false;
    const int objectID = FINVID.mid(6, 4).toInt(&ok);
    TQOM_Elementar* node = QOMClass();
    // A number part that is missing or not numeric ends the command here, before the tree is
    // touched.
    if (!node || !ok) return;
    // Expanded before the object's node is looked up below it; keep this order.
    node->TreeViewUI_ExpandNode(false);
    TQOM_Elementar* target = nullptr;
    // A query node has to find the node of the object that was hit, whereas an object node is
    // itself the target.
    if (const auto* queryNode = dynamic_cast<TQOMDB_ObjectQuery*>(node))
        target = queryNode->GetLocationNode(projectID, objectID);
    else if (dynamic_cast<TQOMDB_Object*>(node))
        target = node;
    if (!target) return;
    target->TreeViewUI_SelectNode();
    const TMethodIdent editor = ATag == 1 ? TMethodIdent::CWT_BASEditor : TMethodIdent::CWT_MESEditor;
    // The message is posted, not sent: the editor starts after this handler has returned and the
    // target node is already selected.
    PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_StartMethod, LPARAM(editor));
}

// ---- the tool menu

QAction* TMethWebMap::ToolAction(TMapTool ATool) const {
    // Gives null for a number without an action, also before the menu is filled; callers have to
    // test for it.
    return FToolActions.value(int(ATool));
}

void TMethWebMap::UpdateToolActions() {
    // the tools of the objects need the object layer; the others say for themselves what they lack
    const bool objects = ObjectLayer() && ObjectLayer()->TatukVectorLayer();
    for (const TMapTool tool :
         {TMapTool::Interpolation, TMapTool::SearchInPolygon, TMapTool::LayerExport, TMapTool::MiniGraphics})
        if (QAction* action = ToolAction(tool)) action->setEnabled(objects);
}

// Collects the pixel layers in map order, without those of the tile and map services, whose pixels
// are pictures and not values to calculate with.
QList<TQClass_VYRA_LayerElementar*> TMethWebMap::GridLayers() const {
    using enum TVYRALayerType;
    QList<TQClass_VYRA_LayerElementar*> grids;
    for (int i = 0; FQuarvoMap && i < FQuarvoMap->LayerCount(); ++i)
        if (TQClass_VYRA_LayerElementar* layer = FQuarvoMap->GetLayer(i);
            layer && layer->AsPixelLayer() && layer->LayerType() != lt_TMS && layer->LayerType() != lt_WMS &&
            layer->LayerType() != lt_WMTS)
            grids << layer;
    return grids;
}

// Runs a generator in a modal dialog that takes over its ownership. An empty source list is passed
// on with a null choice.
void TMethWebMap::OpenGenerator(std::unique_ptr<TQClass_VYRA_GeneratorAbstract> AGenerator,
                                const QList<TQClass_VYRA_LayerElementar*>& ASources) {
    TDlgVYRAGenerator dialog(this);
    // Capturing this is enough: the dialog is a local object and ends before the form does. Each
    // saved result goes straight into the map.
    dialog.OnResultSaved = [this](const QString& AFileName, const QString& ADisplaySettings) {
        AddResultLayer(AFileName, ADisplaySettings);
    };
    // the newest input first: the result saved last
    dialog.Setup(std::move(AGenerator), ASources.isEmpty() ? nullptr : ASources.back(), ASources);
    ExecModal(dialog);
}

TDlgVYRAAssistent* TMethWebMap::Wizard() const {
    // The static cast holds because OpenTool stores nothing but this type in FWizard.
    return static_cast<TDlgVYRAAssistent*>(FWizard.data());
}

void TMethWebMap::NewObjectCreated(const QString& AProjectID) {
    // the queries of the object's project read their objects again, the tree shows it, and so does the map
    if (const TQOM_Elementar* node = QOMClass())
        if (const TQOMDB_Database* database = node->GetDataBaseKnoten())
            if (TQOMDB_Project* project = database->SearchProjektKnoten(AProjectID)) project->RefreshOpenQuerys();
    // Comes after the refresh of the queries, so that the work table is read from their new object
    // lists. The tiles and the map settings are left alone.
    if (QOMClass()) PrepareNode();
}

void TMethWebMap::AddResultLayer(const QString& AFileName, const QString& ADisplaySettings) {
    if (!FQuarvoMap) return;
    // over the tiles and under the objects, in the map's system when the file names none
    const int objects = ObjectLayerIndex();
    // With tiles at 0 and objects at 1 the result goes in at 1 and the objects move to 2; the next
    // result goes in at 2. Later results thus lie above earlier ones, which OpenGenerator relies
    // on when it preselects the last source.
    FQuarvoMap->PrepareLayerFromFile(AFileName, FQuarvoMap->MapSettings()->EPSGCode(), ADisplaySettings,
                                     objects >= 0 ? objects : FQuarvoMap->LayerCount());
    RefreshOverlays();
}

void TMethWebMap::OpenTool(TMapTool ATool) {
    if (!FQuarvoMap) return;
    switch (ATool) {
    case TMapTool::Interpolation: {
        // Holds one layer or none; the menu item is normally disabled without an object layer, but
        // the list copes with both.
        QList<TQClass_VYRA_LayerElementar*> objects;
        if (TQClass_VYRA_LayerElementarVector* layer = ObjectLayer()) objects << layer;
        OpenGenerator(CreateRoot<TQClass_VYRA_Interpolation>(), objects);
        break;
    }
    case TMapTool::ContourLines:
        OpenGenerator(CreateRoot<TQClass_VYRA_ContourLine>(), GridLayers());
        break;
    case TMapTool::GridToPolygon:
        OpenGenerator(CreateRoot<TQClass_VYRA_Polygonizer>(), GridLayers());
        break;
    case TMapTool::Clipping:
        OpenGenerator(CreateRoot<TQClass_VYRA_Clipping>(), GridLayers());
        break;
    case TMapTool::NewObject: {
        // beside the map: the geometry is drawn in the map window
        if (FWizard) {
            // Only one wizard exists at a time: choosing the tool again brings the open one to the
            // front.
            FWizard->raise();
            FWizard->activateWindow();
            break;
        }
        // Created on the heap because it isn't modal and stays open after this function returns,
        // unlike the other dialogs here, which are local and modal.
        auto* wizard = new TDlgVYRAAssistent(this);
        // Deleted once it has sent its last signal: with WA_DeleteOnClose a handler of its end that lets events
        // through (the tree's refresh shows its progress window) would delete it while it still sends them.
        connect(wizard, &QDialog::finished, wizard, &QObject::deleteLater);
        wizard->Setup(FQuarvoMap.get(), FGISView);
        connect(wizard, &QDialog::accepted, this, [this, wizard] {
            GuardedCall(
                [&] { NewObjectCreated(wizard->Assistent()->EditorSession()->QuarvoObjectSerialize().AssignedPRJID); });
        });
        // From here on DrawingForWizard can find the wizard and hand it the mouse.
        FWizard = wizard;
        wizard->show();
        break;
    }
    case TMapTool::SearchInPolygon: {
        TDlgVYRASearchInPolygon dialog(this);
        // The dialog borrows the map; since it is modal and local, its use ends well within the
        // map's lifetime. It opens 20 pixels inside the viewer's top-left corner.
        dialog.SetupEdits(FQuarvoMap.get(), FGISView->mapToGlobal(QPoint(20, 20)));
        ExecModal(dialog);
        FGISView->update();
        break;
    }
    case TMapTool::LayerExport: {
        const TQClass_VYRA_LayerElementarVector* layer = ObjectLayer();
        // Checked again although the menu item depends on the same condition, because the export
        // needs the kernel layer itself.
        if (!layer || !layer->TatukVectorLayer()) return;
        TDlgVYRAExportManager dialog(this);
        dialog.SetVectorSource(layer->TatukVectorLayer(), FGISView->Viewer().get());
        dialog.Setup(layer->TatukVectorLayer()->EPSG(), QString());
        ExecModal(dialog);
        break;
    }
    case TMapTool::MiniGraphics: {
        // The dialog works on the layer's own layouts, and its changes come back to this form as
        // the message that event waits for.
        TQClass_VYRA_MiniLayouts* minis = ObjectMiniLayouts();
        if (!minis) return;
        // the overlays follow every change while the dialog is open, and its end: a dialog cancelled gives the mini
        // graphics back their state from before
        ExecutePropertiesDialog(minis, QString(), nullptr, FGISView->mapToGlobal(QPoint(20, 20)),
                                TEW_PosType::ewpt_TopLeft, {}, 800, 560, 240, this, QClassPropertyChangeMessage());
        RefreshOverlays();
        break;
    }
    }
}

void TMethWebMap::RefreshOverlays() {
    if (!FQuarvoMap) return;
    // The overlays are rebuilt before the state is composed, since UpdateStatePanel asks whether
    // they have pictures.
    FQuarvoMap->OVERLAY_RefreshAll();
    FGISView->update();
    UpdateStatePanel();
}

void TMethWebMap::UpdateStatePanel() {
    QStringList states;
    if (!FTileState.isEmpty()) states << FTileState;
    // The map may be absent, as during construction or teardown; the overlays are then left out.
    const TQuarvoVYRAOverlayHelper* overlays = FQuarvoMap ? FQuarvoMap->OverlayHelper() : nullptr;
    if (overlays && overlays->HasOverlays() && !overlays->HasOverlayPictures()) states << GetText(2880);
    // Several states are joined in one line, and without any the text is empty, which clears an
    // earlier message.
    const QString text = states.join(QLatin1String(" | "));
    StatusPanels[4]->setText(text);
    StatusPanels[4]->setToolTip(text);
}

// ---- events

bool TMethWebMap::DrawingForWizard(QEvent* AEvent) {
    // FWizard is tested first because Wizard() would give null without one. The step is null too
    // unless the wizard is drawing, and the mouse then belongs to the form.
    TQClass_VYRA_AssistentStep_Geometrie* step = FWizard ? Wizard()->DrawingStep() : nullptr;
    const QEvent::Type type = AEvent->type();
    if (!step || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove))
        return false;
    const auto* mouse = static_cast<const QMouseEvent*>(AEvent);
    const QPoint at = mouse->position().toPoint();
    GuardedCall([&] {
        // A press and a release name the button that changed. In a move Qt's button() is always
        // NoButton, so the move branch passes the held buttons instead.
        if (type == QEvent::MouseButtonPress)
            step->GISMouseDown(FGISView, mouse->button(), mouse->modifiers(), at.x(), at.y());
        else if (type == QEvent::MouseButtonRelease)
            step->GISMouseUp(FGISView, mouse->button(), mouse->modifiers(), at.x(), at.y());
        else
            step->GISMouseMove(FGISView, mouse->buttons(), mouse->modifiers(), at.x(), at.y());
    });
    // a move still shows its coordinates; presses and releases are the drawing's alone
    return type != QEvent::MouseMove;
}

void TMethWebMap::PlaceScaleBar() {
    // Keeps the bar 30 pixels from the right edge and 15 from the bottom: in a panel of 824 by 600
    // it starts at 494/565 and measures 300 by 20. A resize can arrive before the bar is created,
    // hence the test.
    if (ScaleBar) ScaleBar->setGeometry(Panel_MapView->width() - 330, Panel_MapView->height() - 35, 300, 20);
}

bool TMethWebMap::event(QEvent* AEvent) {
    if (AEvent->type() == QClassPropertyChangeMessage()) {
        // Other notices of this message are swallowed without effect; only a changed property
        // rebuilds the overlays.
        if (static_cast<const QuarvoMessageEvent*>(AEvent)->WParam == QFH_PropertyChanged)
            GuardedCall([&] { RefreshOverlays(); });
        return true;
    }
    return TQuarvoMethodForm::event(AEvent);
}

bool TMethWebMap::eventFilter(QObject* AWatched, QEvent* AEvent) {
    // Doesn't return, so the panel still gets its own resize handling.
    if (AWatched == Panel_MapView && AEvent->type() == QEvent::Resize) PlaceScaleBar();
    // Asked before anything else, so that a click that sets a point of the geometry can't also
    // open the popup menu or start a drag.
    if (AWatched == FGISView && DrawingForWizard(AEvent)) return true;
    if (AWatched != FGISView && AWatched != Panel_MapView) return TQuarvoMethodForm::eventFilter(AWatched, AEvent);
    switch (AEvent->type()) {
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(AEvent);
        // The event may come from the panel or from the viewer; going through the global position
        // gives viewer coordinates in both cases.
        const QPoint at = FGISView->mapFromGlobal(mouse->globalPosition().toPoint());
        GuardedCall([&] {
            if (FDragging && AWatched == FGISView) {
                IGIS_Viewer& viewer = *FGISView->Viewer();
                // The centre moves against the mouse, so the map follows it: 100 pixels to the
                // right at a zoom of 0.02 shift the centre by -5000 units in x. Both positions are
                // converted with the view as it was before the shift.
                viewer.SetCenter(viewer.Center() + viewer.ScreenToMap(FDragFrom) - viewer.ScreenToMap(at));
                // The next move measures from here; otherwise the whole way since the press would
                // be added again each time.
                FDragFrom = at;
                FGISView->update();
            }
            // Called after the shift, so the coordinates match the view now shown.
            Panel_MapViewMouseMove(at);
        });
        break;
    }
    case QEvent::MouseButtonPress:
        // Presses on the panel around the viewer are ignored, since their positions are not in
        // viewer coordinates.
        if (AWatched == FGISView) {
            const auto* mouse = static_cast<QMouseEvent*>(AEvent);
            GuardedCall([&] { GISViewMouseDown(mouse->button(), mouse->position().toPoint()); });
        }
        break;
    case QEvent::MouseButtonRelease:
        if (AWatched == FGISView) GuardedCall([&] { GISViewMouseUp(); });
        break;
    case QEvent::Wheel: {
        // the form's wheel handling; the viewer's own zoom is left out so that one turn zooms once
        const auto* wheel = static_cast<QWheelEvent*>(AEvent);
        bool handled = false;
        const QPoint global = wheel->globalPosition().toPoint();
        GuardedCall([&] {
            // A purely sideways turn has a y of 0 and zooms in neither direction, but is consumed
            // like the others.
            if (wheel->angleDelta().y() > 0)
                FormMouseWheelUp(global, handled);
            else if (wheel->angleDelta().y() < 0)
                FormMouseWheelDown(global, handled);
        });
        return true;
    }
    default:
        break;
    }
    // Moves, presses and releases handled above also go on to the base class, which decides
    // whether the watched widget gets them.
    return TQuarvoMethodForm::eventFilter(AWatched, AEvent);
}

} // namespace quarvo
