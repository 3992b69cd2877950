// The command window "Map view" of the database tree (command 158): the positions of the objects of the selected
// object node or object-query node as points over OpenStreetMap tiles in Web Mercator (EPSG 3785), with labels,
// coordinates of the mouse in the status bar, wheel zoom, panning, a copy of the view for the clipboard, and the
// object data editor or the measurement editor for an object picked on the map.
//
// The tool menu of the tool bar opens the map's tools on the map shown: the result-layer generators (interpolation
// of the objects, contour lines, grid to polygon and clipping of a grid layer) in their host window, the new-object
// wizard on the viewer, the search in polygons, the layer export of the objects and the mini graphics of the object
// layer (10212). A tool whose input the map lacks (no grid or polygon layer) still opens, and its window says why
// with its numbered text. The tools of the objects (interpolation, search, export, mini graphics) are disabled while
// the map has no object layer; an object the wizard created is shown at once. A result a generator saves (a grid,
// contour lines, polygons) becomes a layer of the map, named after its file, so that the grid tools find it: they
// offer the map's grids, the newest chosen.
//
// The mini graphics are the overlays of the map: a small picture of a layout for each object in view, which the map
// draws over its layers whenever the viewer is drawn (on the screen and in the clipboard's copy). They are edited in
// the properties dialog of the object layer's mini layouts; every change there, and the dialog's end, brings the
// overlays in line at once. They stay with the window's object layer when it is built anew for another node or a
// new object (the program keeps them while it runs; they are not stored). While an active mini graphic has no
// picture to draw, the last status panel says so (2880) after the reason for missing tiles.
//
// The map holds the tile layer at the bottom, the results saved by its tools above it, and on top the object layer
// over the work table of the objects' register rows, named as the node it shows. An installation that names no tile
// server gets no tile layer and no message: the last status panel says why (4876 and 8516), and the objects are
// drawn on their own. The four coordinate panels show from the first coordinates on. Objects at 0/0, with EPSG code
// 0 or without register row are left out. An error while reading the objects or building the layer passes on (the
// window is cleared by TreeViewChange); the viewer lock is released on every path. Picking without object layer does
// nothing.
#pragma once

#include "shell/Q3BForm.h"

#include <QPointer>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QMouseEvent;
class QStatusBar;
class QToolBar;
class QToolButton;

namespace quarvo {

class TDlgVYRAAssistent;
class TQClass_Database;
class TQClass_QQQuery;
class TQClass_Table;
class TQClass_VYRA_GeneratorAbstract;
class TQClass_VYRA_LayerElementar;
class TQClass_VYRA_LayerElementarVector;
class TQClass_VYRA_Map;
class TQClass_VYRA_MiniLayouts;
class TQOM_Elementar;
class TQuarvoPanel;
class TQuarvo_GisViewerWnd;
class TWebMapScaleBar;

// The web map's work table of a query: the first register row (table LOC_LOCREG) of each result object in their
// order, read in blocks of bound ids; objects at 0/0, with EPSG code 0 or without register row are left out.
// AWorkTable is a new table; it stays without structure when the query has no object. Errors of the reads pass on.
void WebMap_BuildQueryWorkTable(TQClass_Database& ADatabase, const TQClass_QQQuery& AQuery, TQClass_Table& AWorkTable);

class TMethWebMap : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethWebMap(QWidget* AOwner = nullptr);
    ~TMethWebMap() override;

    void CreateHintsAndTags() override;
    // Menu, viewer, scale bar and map object; the label flag from the registry.
    void InitMethodForm() override;
    // Stores the label flag; frees work table and map object.
    void DoneMethodForm() override;
    // True for an object node or an object-query node whose map was built; false for every other node.
    bool PrepareNode() override;

    // Ctrl+C copies the visible map to the clipboard and is consumed; every other key passes.
    bool FormKeyDown(QKeyEvent* Event) override;
    void HandleMouseWheelDown(Qt::KeyboardModifiers Shift, const QPoint& MousePos, bool& Handled) override;
    void HandleMouseWheelUp(Qt::KeyboardModifiers Shift, const QPoint& MousePos, bool& Handled) override;
    // A wheel turn at a screen point inside the viewer zooms about it; elsewhere nothing happens.
    void FormMouseWheelDown(const QPoint& MousePos, bool& Handled);
    void FormMouseWheelUp(const QPoint& MousePos, bool& Handled);

    void Btn_LabelsClick();
    void Btn_ClipboardClick();
    // The coordinates of the viewer point in the status bar.
    void Panel_MapViewMouseMove(const QPoint& AViewerPos);
    // The picking and panning of a press and a release of the mouse at a viewer point.
    void GISViewMouseDown(Qt::MouseButton AButton, const QPoint& AViewerPos);
    void GISViewMouseUp();
    // Opens the data editor (tag 1) or the measurement editor (tag 2) for the picked object.
    void PopupItemClick(int ATag);

    // ---- the tool menu ----
    // The tools in their menu order.
    enum class TMapTool : quint8 {
        Interpolation,
        ContourLines,
        GridToPolygon,
        Clipping,
        NewObject,
        SearchInPolygon,
        LayerExport,
        MiniGraphics,
    };
    // Opens the tool in its window, modally (returns when the window closed); the new-object wizard opens beside the
    // map, once, and returns at once.
    void OpenTool(TMapTool ATool);
    // The menu's action of the tool.
    ::QAction* ToolAction(TMapTool ATool) const;

    // The visible map as a picture.
    QImage MapImage() const;
    // The object layer; none while the map holds none.
    TQClass_VYRA_LayerElementarVector* ObjectLayer() const;
    // The mini graphics of the object layer (the mini layouts of its query's map layer settings); none without object
    // layer.
    TQClass_VYRA_MiniLayouts* ObjectMiniLayouts() const;
    // The overlays rebuilt for the current view and drawn, and the status panel told whether they have pictures.
    void RefreshOverlays();
    // A result a tool saved (a grid or shape file) as a layer of the map with its display settings, over the tiles
    // and under the objects; a file without coordinate system is taken in the map's. A file that cannot be read
    // raises, and the map stays as it was.
    void AddResultLayer(const QString& AFileName, const QString& ADisplaySettings);
    // The new-object wizard open beside the map; none while it is closed.
    TDlgVYRAAssistent* Wizard() const;
    // After the wizard created an object in the project: the project's open queries read their objects again, and
    // the map shows the window's node anew.
    void NewObjectCreated(const QString& AProjectID);

    TQuarvoPanel* Panel_Main = nullptr;
    TQuarvoPanel* Panel_MapView = nullptr;
    QWidget* ControlBar1 = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QToolButton* TBtn_Labels = nullptr;
    QToolButton* TBtn_Clipboard = nullptr;
    QToolButton* TBtn_Tools = nullptr;
    QMenu* ToolsMenu = nullptr;
    QStatusBar* StatusBar = nullptr;
    QList<QLabel*> StatusPanels;
    QMenu* Popup = nullptr;
    ::QAction* PopupBaseEdit = nullptr;
    ::QAction* PopupMeasurementEdit = nullptr;
    TQuarvoPanel* Panel_WorldLocator = nullptr;
    TWebMapScaleBar* ScaleBar = nullptr;

    std::unique_ptr<TQClass_VYRA_Map> FQuarvoMap;
    TQClass_QQQuery* FQuery = nullptr;
    std::unique_ptr<TQClass_Table> FWorkTable;
    QString FINVID;
    bool FShowLabels = true;
    TQuarvo_GisViewerWnd* FGISView = nullptr;

protected:
    // A change reported by the mini graphics' dialog refreshes the overlays.
    bool event(QEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void BuildWorkTableOfObject(TQOM_Elementar& ANode);
    void BuildWorkTableOfQuery(TQOM_Elementar& ANode);
    void PrepareMap(TQOM_Elementar& ANode);
    void RefreshObjectLayer();
    void ApplyLabels(bool AShowLabels);
    // The index of the object layer (the map's query layer); -1 without one.
    int ObjectLayerIndex() const;
    void PlaceScaleBar();
    // The grid layers of the map that are no web service, in layer order.
    QList<TQClass_VYRA_LayerElementar*> GridLayers() const;
    // The generator's window on the layers it may work on, the last of them chosen; a result it saves becomes a
    // layer of the map.
    void OpenGenerator(std::unique_ptr<TQClass_VYRA_GeneratorAbstract> AGenerator,
                       const QList<TQClass_VYRA_LayerElementar*>& ASources);
    void UpdateToolActions();
    // A mouse event of the viewer for the wizard's geometry step while it is the wizard's current step: true when
    // the event is the drawing's alone.
    bool DrawingForWizard(QEvent* AEvent);
    // The last status panel: why tiles are missing, then why the overlays show no picture.
    void UpdateStatePanel();
    QList<::QAction*> FToolActions;
    QString FTileState;
    // The mini graphics of an object layer built anew, kept while the map holds no object layer.
    std::unique_ptr<TQClass_VYRA_MiniLayouts> FKeptMiniLayouts;
    int FViewerSubscription = 0;
    // the wizard (a TDlgVYRAAssistent), gone when it closed
    QPointer<TQuarvoToolDlg> FWizard;

    bool FMapPrepared = false;
    bool FHasTileLayer = false;
    bool FDragging = false;
    QPoint FDragFrom;
};

} // namespace quarvo
