// The geometry editor: draws and edits one geometry of a site object (point, multipoint, line or polygon) on a map
// viewer and hands it out as WKT, EWKT or GeoJSON. It works on a given viewer (the host forwards the viewer's mouse
// events, and the map has built the editing layers) or makes its own viewer in a parent widget (EPSG 3785), and
// with lnYes builds its background and editing layers, binds the viewer's mouse and zoom events and shows a scale
// bar; when the default tile service is not configured or does not open, the editing layers are built without a
// background in the viewer's system. The drawing itself is the drawing manager's (TDrawingManager.h).
//
// The host sets EditMode: emEmpty ignores clicks, emNew adds a vertex per left click (in point mode only the first),
// emModify moves the vertex or inserts at the middle point a left press hit, and opens the vertex popup on a right
// press over a vertex (not in point mode). Modify only turns true.
//
// A text the kernel's WKT reader cannot parse draws nothing: the vertex list stays empty, GetWKTString gives an
// empty text, the zoom operations show the full extent. Without editing layers the operations that need them do
// nothing. Errors of the kernel and of event handlers pass to the caller; the mouse-up handler still clears its
// click state, and Setup its in-setup flag.
#pragma once

#include "map/editor/GeometryEditorTypes.h"
#include "platform/ClassInfo.h"

#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QObject;
class QPainter;
class QWidget;

namespace quarvo {

class IEditorProperties;
class TDrawingManager;
class TGIS_ControlScale;
class TQuarvo_GisViewerWnd;
class TSnapping;
class TYTPopUpMenu;

using TOnChangeGeometryEvent = std::function<void(const QString& AWKTString)>;
using TOnChangeMousePositionEvent = std::function<void(const QString& Position)>;
using TOnChangeGeometryModeEvent = std::function<void(TGeometryMode GeometryMode)>;
using TOnMousePosCoordConvert =
    std::function<void(int SourceEPSG, double SourceX, double SourceY, double& DestX, double& DestY)>;

// The geometry mode of a text: the keyword before the first "(" (case ignored) among POINT, MULTIPOINT,
// LINESTRING and POLYGON; otherwise (no "(", a blank before it, an SRID prefix, another keyword) the lowest
// supported mode, gmPoint for none.
class TGeometryModeState {
public:
    static TGeometryMode getGeometryMode(const QString& AText, TSupportedGeometries ASupported);
};

// Whether a geometry text (WKT, EWKT or GeoJSON) counts as a geometry to be stored: it parses, is not empty, each
// polygon ring it starts with has at least 3 distinct vertices and each line at least 2. The editor itself keeps
// no minimum while drawing; the new-object wizard refuses what this refuses.
bool GeometryTextCountsAsGeometry(const QString& AText);

class TGeometryEditor : public TObject {
public:
    // On the viewer AOwner, or on a viewer of its own made inside the widget AOwner.
    TGeometryEditor(QWidget* AOwner, TLayerNeeds aWithLayer);
    ~TGeometryEditor() override;
    TGeometryEditor(const TGeometryEditor&) = delete;
    TGeometryEditor& operator=(const TGeometryEditor&) = delete;

    TQuarvo_GisViewerWnd* GIS() const;
    bool OwnsViewer() const { return FOwnsViewer; }

    TEditMode EditMode() const { return FEditMode; }
    void SetEditMode(TEditMode AValue);
    TGeometryMode GeometryMode() const { return FGeometryMode; }
    void SetGeometryMode(TGeometryMode AValue);
    TGeometryFormat GeometryFormat() const { return FGeometryFormat; }
    void SetGeometryFormat(TGeometryFormat AValue) { FGeometryFormat = AValue; }
    TSupportedGeometries SupportedGeometries() const { return FSupportedGeometries; }
    void SetSupportedGeometries(TSupportedGeometries AValue) { FSupportedGeometries = AValue; }
    bool Modify() const { return FModify; }
    double Zoom() const;
    void SetZoom(double AValue);
    int EPSG() const;
    bool Visible() const;
    void SetVisible(bool AValue);
    // The kernel's viewer draws while it is asked to: it is never busy between calls.
    bool Busy() const { return false; }

    // Loads the text (its mode first unless aUpdateOnly).
    void Setup(const QString& aWKTString, bool aUpdateOnly);
    QString GetWKTString();
    void ClearLayer();
    void SnappingOnOff(bool aWithSnapping, const QString& aAccessedLayer);
    void SetShapeProperties(const IEditorProperties* aEditorBehavior);
    void ToggleControlScaleVisible();
    void SetScaleUnit(int Value);
    void ZoomToObject();
    void ZoomToObjectFirst();
    // A fresh drawing manager without vertices; it and the editor are in line mode whatever mode is passed.
    void RecreateDrawingManager(TGeometryMode aGeomMode);

    // The viewer's mouse handlers (X, Y in viewer pixels); AHeld are the buttons held during a move.
    void GISMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void GISMouseMove(QObject* Sender, Qt::MouseButtons AHeld, Qt::KeyboardModifiers Shift, int X, int Y);
    void GISMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);

    // "Coordinates: X: 1.0000, Y: 2.0000" for the viewer point, through OnMousePosCoordConvert when assigned.
    QString PositionText(int X, int Y) const;

    TDrawingManager& DrawingManager() const { return *FDrawingManager; }
    TSnapping& Snapping() const { return *FSnapping; }
    TYTPopUpMenu& PopupMenu() const { return *FPopupMenu; }
    TGIS_ControlScale* ControlScale() const;
    QPoint DragPosition() const { return FDragPosition; }

    TOnChangeGeometryEvent OnChangeGeometryEvent;
    TOnChangeMousePositionEvent OnChangeMousePositionEvent;
    TOnChangeGeometryModeEvent OnChangeGeometryModeEvent;
    TNotifyEvent OnActivateGeometryEditor;
    TNotifyEvent OnZoomChange;
    TOnMousePosCoordConvert OnMousePosCoordConvert;

private:
    class TViewerEvents;
    void PopupClick();
    void PaintDragFeedback(QPainter& APainter) const;
    void ViewerUpdated();
    void PlaceControlScale();
    void ShowGeometryExtent(bool AOnlyWhenOutside);

    QPointer<TQuarvo_GisViewerWnd> FGIS;
    QPointer<QWidget> FOwner;
    bool FOwnsViewer = false;
    TEditMode FEditMode = TEditMode::emEmpty;
    TGeometryMode FGeometryMode = TGeometryMode::gmLine;
    TGeometryFormat FGeometryFormat = TGeometryFormat::gfWKT;
    TSupportedGeometries FSupportedGeometries;
    bool FModify = false;
    bool FInSetup = false;
    bool FClickStarted = false;
    bool FPointHit = false;
    QPoint FDragPosition;
    std::unique_ptr<TDrawingManager> FDrawingManager;
    std::unique_ptr<TSnapping> FSnapping;
    std::unique_ptr<TYTPopUpMenu> FPopupMenu;
    QPointer<TGIS_ControlScale> FControlScale;
    std::function<void(QPainter&)> FSavedPaintExtra;
    std::unique_ptr<TViewerEvents> FViewerEvents;
    int FSubscription = 0;
    double FLastZoom = 0;
};

} // namespace quarvo
