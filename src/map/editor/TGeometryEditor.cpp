/*
 * Turns mouse input on a map viewer into edits of one geometry, which the drawing manager holds
 * and draws. Mouse events reach the three GISMouse handlers through TViewerEvents or by direct
 * calls of the host: the press adds a vertex or records what it hit, the move tracks the drag, and
 * the release applies the new position and reports the text. FEditMode, FClickStarted and
 * FPointHit carry the state from one handler to the next. The constructor hooks into the viewer's
 * painting, updates and events, and the destructor unhooks them because they refer back to the
 * editor.
 */
#include "map/editor/TGeometryEditor.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "map/analysis/TGisHelper.h"
#include "map/editor/TDrawingManager.h"
#include "map/editor/TGeometrierEditor_LayerFactory.h"
#include "map/editor/TQClass_GeoEditor_Behavior.h"
#include "map/editor/TSnapping.h"
#include "map/editor/ui/TGIS_ControlScale.h"
#include "map/editor/ui/TYTPopUpMenu.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "platform/Format.h"
#include "platform/ScopedValue.h"

#include <ogr_api.h>

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QSet>
#include <QVBoxLayout>

namespace quarvo {

namespace {

constexpr int EditorEPSG = 3785;

// The lowest byte is red: 0xEE0000 gives red 0, green 0, blue 238, and 255 gives pure red. Read as
// 0xRRGGBB, the two colours would swap red and blue.
QColor WindowsColor(TColor AColor) {
    return QColor(int(AColor & 0xFF), int((AColor >> 8) & 0xFF), int((AColor >> 16) & 0xFF));
}

TGIS_ShapeType ShapeKind(TGeometryMode AMode) {
    switch (AMode) {
    case TGeometryMode::gmPoint:
        return TGIS_ShapeType::Point;
    case TGeometryMode::gmMultipoint:
        return TGIS_ShapeType::MultiPoint;
    case TGeometryMode::gmPolygon:
        return TGIS_ShapeType::Polygon;
    case TGeometryMode::gmLine:
    default:
        return TGIS_ShapeType::Arc;
    }
}

// Gives null without a viewer and also when the layer of that name is not a vector layer.
TGIS_LayerVector* EditingLayer(const TQuarvo_GisViewerWnd* AGIS, const char* AName) {
    return AGIS
               ? dynamic_cast<TGIS_LayerVector*>(TGisHelper::getLayerByName(AGIS->Viewer().get(), QLatin1String(AName)))
               : nullptr;
}

void ApplyMarkerSet(TGIS_LayerVector* ALayer, const TQClass_GeoEditor_DisplaySet* ASet) {
    if (!ALayer || !ASet) return;
    // The size, a byte in screen pixels, is stored negated: 8 goes in as -8.
    ALayer->Params().SetIntValue(QLatin1String(TGIS_ParamsList::MarkerSize), -int(ASet->Size()));
    ALayer->Params().SetColorValue(QLatin1String(TGIS_ParamsList::MarkerColor), WindowsColor(ASet->Color()));
    ALayer->SetActive(ASet->Visible());
}

// The number of distinct positions among the geometry's vertices (every part and ring).
int DistinctVertices(OGRGeometryH G, QSet<QPair<double, double>>& ASeen) {
    // ASeen collects over the whole recursion, so the inner results can be ignored; the count
    // includes what the set held before, and callers therefore start with an empty one.
    if (!G) return 0;
    const int parts = OGR_G_GetGeometryCount(G);
    for (int i = 0; i < parts; ++i) DistinctVertices(OGR_G_GetGeometryRef(G, i), ASeen);
    // Points are read from geometries without children. The ring 0 0, 1 0, 1 1, 0 0 has four
    // points but adds three positions, because the closing vertex equals the first; the comparison
    // of the coordinates is exact.
    if (parts == 0)
        for (int i = 0; i < OGR_G_GetPointCount(G); ++i) ASeen.insert({OGR_G_GetX(G, i), OGR_G_GetY(G, i)});
    return int(ASeen.size());
}

// Every line and every polygon's outer ring of the geometry has enough distinct vertices.
bool EnoughVertices(OGRGeometryH G) {
    // Flattening drops the Z and M variants of the type, so a 3D line takes the same case as a 2D
    // one.
    const OGRwkbGeometryType type = OGR_GT_Flatten(OGR_G_GetGeometryType(G));
    QSet<QPair<double, double>> seen;
    switch (type) {
    case wkbPoint:
        return !OGR_G_IsEmpty(G);
    case wkbLineString:
        return DistinctVertices(G, seen) >= 2;
    case wkbPolygon:
        // Child 0 is the outer ring. Holes are not counted, and the test for children comes first
        // because an empty polygon has no ring to fetch.
        return OGR_G_GetGeometryCount(G) > 0 && DistinctVertices(OGR_G_GetGeometryRef(G, 0), seen) >= 3;
    case wkbMultiPoint:
    case wkbMultiLineString:
    case wkbMultiPolygon: {
        const int parts = OGR_G_GetGeometryCount(G);
        // Without this test a multi geometry with no parts would pass, as the loop would find
        // nothing to refuse.
        if (parts == 0) return false;
        for (int i = 0; i < parts; ++i)
            if (!EnoughVertices(OGR_G_GetGeometryRef(G, i))) return false;
        return true;
    }
    // Other types, such as a geometry collection, are refused whatever they contain.
    default:
        return false;
    }
}

} // namespace

// ---- geometry kind of a text

TGeometryMode TGeometryModeState::getGeometryMode(const QString& AText, TSupportedGeometries ASupported) {
    TGeometryMode fallback = TGeometryMode::gmPoint;
    // A mode's value is its bit number in the set: with bits 1 and 2 set the loop stops at bit 1
    // and the fallback is TGeometryMode(1). Bits above 7 are not looked at.
    const quint64 bits = ASupported.ToUInt64();
    for (int bit = 0; bit < 8; ++bit)
        if (bits & (quint64(1) << bit)) {
            fallback = TGeometryMode(bit);
            break;
        }
    const qsizetype open = AText.indexOf(QLatin1Char('('));
    if (open < 0) return fallback;
    // The whole text before the bracket must match, so "LineString(0 0,1 1)" gives gmLine while
    // "MULTIPOLYGON(((0 0," takes the fallback.
    const QString keyword = AText.left(open);
    const std::pair<const char*, TGeometryMode> kinds[] = {{"POINT", TGeometryMode::gmPoint},
                                                           {"MULTIPOINT", TGeometryMode::gmMultipoint},
                                                           {"LINESTRING", TGeometryMode::gmLine},
                                                           {"POLYGON", TGeometryMode::gmPolygon}};
    for (const auto& [name, mode] : kinds)
        if (keyword.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return mode;
    return fallback;
}

bool GeometryTextCountsAsGeometry(const QString& AText) {
    const TGIS_Geometry geometry = GisGeometryFromText(AText);
    // The null test must come first, since a text that does not parse has no type to ask for.
    // "LINESTRING(1 1,1 1)" parses but has one distinct vertex and is refused.
    return geometry && EnoughVertices(static_cast<OGRGeometryH>(geometry.get()));
}

// ---- the viewer's mouse events and the owner's resizing, while the editor binds them

class TGeometryEditor::TViewerEvents : public QObject {
public:
    explicit TViewerEvents(TGeometryEditor* AEditor) : FEditor(AEditor) {}

protected:
    // The filter returns false on all its paths, so the viewer and the owner still handle their
    // events themselves.
    bool eventFilter(QObject* AObject, QEvent* AEvent) override {
        // The owner may be the viewer itself; only the resize is taken here, so its mouse events
        // still get to the tests below.
        if (AObject == FEditor->FOwner && AEvent->type() == QEvent::Resize) {
            FEditor->PlaceControlScale();
            return false;
        }
        if (AObject != FEditor->FGIS) return false;
        const QEvent::Type type = AEvent->type();
        // A double click has its own event type and is not passed on. The release after it finds
        // FClickStarted already cleared and does nothing. The cast below relies on this test.
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
            return false;
        const auto* mouse = static_cast<const QMouseEvent*>(AEvent);
        switch (type) {
        case QEvent::MouseButtonPress:
            FEditor->GISMouseDown(AObject, mouse->button(), mouse->modifiers(), mouse->position().toPoint().x(),
                                  mouse->position().toPoint().y());
            break;
        case QEvent::MouseMove:
            FEditor->GISMouseMove(AObject, mouse->buttons(), mouse->modifiers(), mouse->position().toPoint().x(),
                                  mouse->position().toPoint().y());
            break;
        case QEvent::MouseButtonRelease:
            FEditor->GISMouseUp(AObject, mouse->button(), mouse->modifiers(), mouse->position().toPoint().x(),
                                mouse->position().toPoint().y());
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Not owned: the editor holds this object in FViewerEvents and so outlives it.
    TGeometryEditor* FEditor;
};

// ---- construction

TGeometryEditor::TGeometryEditor(QWidget* AOwner, TLayerNeeds aWithLayer) : FOwner(AOwner) {
    // A viewer that is passed in keeps its coordinate system and is not deleted by the editor;
    // FOwnsViewer records the difference for the destructor.
    if (auto* viewer = dynamic_cast<TQuarvo_GisViewerWnd*>(AOwner)) {
        FGIS = viewer;
    } else {
        FGIS = new TQuarvo_GisViewerWnd(AOwner);
        if (AOwner) {
            if (!AOwner->layout()) {
                auto* layout = new QVBoxLayout(AOwner);
                layout->setContentsMargins(0, 0, 0, 0);
            }
            AOwner->layout()->addWidget(FGIS);
        }
        // Must come before the layers are built: if the background fails, they take the system set
        // here.
        FGIS->Viewer()->SetEPSG(EditorEPSG);
        FOwnsViewer = true;
    }
    // The earlier paint hook is kept to be put back later; it is not called while the editor's own
    // is in place.
    FSavedPaintExtra = FGIS->OnPaintExtra;
    FGIS->OnPaintExtra = [this](QPainter& APainter) { PaintDragFeedback(APainter); };

    if (aWithLayer == TLayerNeeds::lnYes) {
        FViewerEvents = std::make_unique<TViewerEvents>(this);
        FGIS->installEventFilter(FViewerEvents.get());
        // Without tracking Qt sends moves only while a button is held, and the position text would
        // stand still in between.
        FGIS->setMouseTracking(true);
        IGIS_Viewer& viewer = *FGIS->Viewer();
        // Taken before subscribing, so that ViewerUpdated has a value to compare with at its first
        // call.
        FLastZoom = viewer.Zoom();
        FSubscription = viewer.Subscribe([this](IGIS_Viewer&, int) { ViewerUpdated(); });
        viewer.Lock();
        try {
            // Without a tile service (none configured, or one that does not open) the editor still edits: its
            // layers then take the viewer's system.
            int epsg = viewer.EPSG();
            // An EQuarvoError from the background is absorbed and epsg keeps the viewer's code.
            // Other exceptions, and those of the editing layers, reach the outer handler.
            try {
                epsg = TGeometrierEditor_LayerFactory::CreateBackgroundLayer(viewer);
            } catch (const EQuarvoError&) {
            }
            TGeometrierEditor_LayerFactory::CreateWorkLayers(viewer, epsg);
        } catch (...) {
            // The destructor does not run when a constructor throws, so the lock, the
            // subscription, the filter, the paint hook and an own viewer are undone by hand before
            // the error goes on.
            viewer.Unlock();
            viewer.Unsubscribe(FSubscription);
            FGIS->removeEventFilter(FViewerEvents.get());
            FGIS->OnPaintExtra = FSavedPaintExtra;
            if (FOwnsViewer) delete FGIS.data();
            throw;
        }
        viewer.Unlock();
        if (AOwner) {
            FControlScale = new TGIS_ControlScale(AOwner);
            FControlScale->resize(300, 20);
            FControlScale->SetUnitsEPSG(TGIS_ControlScale::MetricUnits);
            FControlScale->SetColor(Qt::white);
            FControlScale->SetGIS_Viewer(FGIS);
            PlaceControlScale();
            // The bar is a child of the owner, as is a viewer made by the editor, and has to be
            // raised above it to be seen.
            FControlScale->raise();
            FControlScale->show();
            // When the owner is the viewer, this filter is already installed on it; Qt then moves
            // it instead of adding it twice, so events are not handled double.
            AOwner->installEventFilter(FViewerEvents.get());
        }
    }

    // The mouse handlers add, move and insert vertices only while the viewer is in Select mode.
    FGIS->SetMode(TGIS_ViewerMode::Select);
    if (FOwnsViewer) FGIS->setCursor(Qt::ArrowCursor);
    FEditMode = TEditMode::emEmpty;
    FModify = false;
    FGeometryFormat = TGeometryFormat::gfWKT;

    // The menu must exist before SetEditMode is called below, because that enables or disables its
    // item 0.
    FPopupMenu = std::make_unique<TYTPopUpMenu>();
    FPopupMenu->PopUpOnClick = [this](QObject*) { PopupClick(); };
    SetEditMode(TEditMode::emEmpty);

    FDrawingManager = std::make_unique<TDrawingManager>(FGIS->Viewer().get());
    FPointHit = false;
    FGeometryMode = TGeometryMode::gmLine;
    // The manager keeps its own shape kind, which has to match FGeometryMode from the start.
    FDrawingManager->SetShapeModeWorker(ShapeKind(FGeometryMode));

    FSnapping = std::make_unique<TSnapping>();
}

// The helpers go first, while the viewer they work with may still exist. The QPointers are null
// when Qt has already destroyed a widget, for instance together with its parent, so an own viewer
// is not deleted twice. The hooks capture this and must be gone before a surviving viewer paints
// or updates again.
TGeometryEditor::~TGeometryEditor() {
    FPopupMenu.reset();
    FDrawingManager.reset();
    FSnapping.reset();
    if (FGIS) {
        if (FSubscription) FGIS->Viewer()->Unsubscribe(FSubscription);
        if (FViewerEvents) FGIS->removeEventFilter(FViewerEvents.get());
        FGIS->OnPaintExtra = FSavedPaintExtra;
    }
    if (FOwner && FViewerEvents) FOwner->removeEventFilter(FViewerEvents.get());
    if (FOwnsViewer && FGIS) delete FGIS.data();
}

void TGeometryEditor::PlaceControlScale() {
    if (!FControlScale || !FOwner) return;
    // The bar is 300 by 20, as sized in the constructor, which leaves 30 pixels to the right and
    // below. In an owner of 800 by 600 it goes to 470, 550 and ends at 770, 570.
    FControlScale->move(FOwner->width() - 300 - 30, FOwner->height() - 50);
}

// ---- properties

TQuarvo_GisViewerWnd* TGeometryEditor::GIS() const {
    return FGIS;
}

TGIS_ControlScale* TGeometryEditor::ControlScale() const {
    return FControlScale;
}

void TGeometryEditor::SetEditMode(TEditMode AValue) {
    FEditMode = AValue;
    // Item 0 deletes the vertex that was hit, and hits are recorded only in emModify.
    FPopupMenu->SetItemEnable(0, AValue == TEditMode::emModify);
}

void TGeometryEditor::SetGeometryMode(TGeometryMode AValue) {
    FGeometryMode = AValue;
    FDrawingManager->SetShapeModeWorker(ShapeKind(AValue));
    // Called last, so the handler already finds the new mode in the editor and in the manager.
    if (OnChangeGeometryModeEvent) OnChangeGeometryModeEvent(AValue);
}

double TGeometryEditor::Zoom() const {
    return FGIS ? FGIS->Viewer()->Zoom() : 0;
}

void TGeometryEditor::SetZoom(double AValue) {
    if (FGIS) FGIS->Viewer()->SetZoom(AValue);
}

int TGeometryEditor::EPSG() const {
    return FGIS ? FGIS->Viewer()->EPSG() : 0;
}

bool TGeometryEditor::Visible() const {
    // Tells whether the viewer itself was hidden, so it can be true while a parent window is not
    // shown.
    return FGIS && !FGIS->isHidden();
}

void TGeometryEditor::SetVisible(bool AValue) {
    if (FGIS) FGIS->setVisible(AValue);
}

// ---- geometry

void TGeometryEditor::Setup(const QString& aWKTString, bool aUpdateOnly) {
    // While the flag is set, ViewerUpdated does not report zoom changes that loading causes.
    const ScopedValue inSetup(FInSetup, true);
    if (!aUpdateOnly) SetGeometryMode(TGeometryModeState::getGeometryMode(aWKTString, FSupportedGeometries));
    FDrawingManager->SetWKT(aWKTString);
}

QString TGeometryEditor::GetWKTString() {
    // SetGeometryFormat stores the format in the editor only, so it is handed to the manager
    // before the text is read.
    FDrawingManager->SetGeometryFormat(FGeometryFormat);
    return FDrawingManager->WKT();
}

void TGeometryEditor::ClearLayer() {
    FDrawingManager->ClearLayer();
    FDrawingManager->ClearPointList();
}

void TGeometryEditor::SnappingOnOff(bool aWithSnapping, const QString& aAccessedLayer) {
    // The name is resolved now; a layer that joins the viewer later under this name needs another
    // call.
    FSnapping->SnappingOnOff(aWithSnapping,
                             TGisHelper::getLayerByName(FGIS ? FGIS->Viewer().get() : nullptr, aAccessedLayer));
}

void TGeometryEditor::SetShapeProperties(const IEditorProperties* aEditorBehavior) {
    if (!aEditorBehavior || !FGIS) return;
    // A missing settings child gives a null set, and the layer concerned then keeps its style.
    const auto displaySet = [](const TQClass_GeoEditor_DisplaySetOwner* AOwner) {
        return AOwner ? AOwner->GetGeoEditor_DisplaySet() : nullptr;
    };
    ApplyMarkerSet(EditingLayer(FGIS, GeoEditorKnotLayerName), displaySet(aEditorBehavior->GetGeoEditor_Marker()));
    ApplyMarkerSet(EditingLayer(FGIS, GeoEditorMiddleLayerName),
                   displaySet(aEditorBehavior->GetGeoEditor_VirtualMarker()));
    TGIS_LayerVector* line = EditingLayer(FGIS, GeoEditorLineLayerName);
    if (const TQClass_GeoEditor_DisplaySet* set = displaySet(aEditorBehavior->GetGeoEditor_Line()); line && set) {
        using L = TGIS_ParamsList;
        // The line layer has separate parameters for lines and polygon outlines, and the current
        // mode picks the pair. After a change of mode the settings must be applied again; in the
        // point modes only the visibility is set.
        if (FGeometryMode == TGeometryMode::gmLine) {
            line->Params().SetIntValue(QLatin1String(L::LineWidth), -int(set->Size()));
            line->Params().SetColorValue(QLatin1String(L::LineColor), WindowsColor(set->Color()));
        } else if (FGeometryMode == TGeometryMode::gmPolygon) {
            line->Params().SetIntValue(QLatin1String(L::AreaOutlineWidth), -int(set->Size()));
            line->Params().SetColorValue(QLatin1String(L::AreaOutlineColor), WindowsColor(set->Color()));
        }
        line->SetActive(set->Visible());
    }
    FGIS->Viewer()->NotifyUpdateEnded();
}

void TGeometryEditor::ToggleControlScaleVisible() {
    // isHidden looks at the bar's own state, so the toggle also works while the parent window is
    // not shown.
    if (FControlScale) FControlScale->setVisible(FControlScale->isHidden());
}

void TGeometryEditor::SetScaleUnit(int Value) {
    if (!FControlScale) return;
    FControlScale->SetUnitsEPSG(Value);
    if (FGIS) FGIS->Viewer()->NotifyUpdateEnded();
}

// AOnlyWhenOutside matters for a single point only; lines, polygons and multipoints are fitted
// either way.
void TGeometryEditor::ShowGeometryExtent(bool AOnlyWhenOutside) {
    if (!FGIS) return;
    IGIS_Viewer& viewer = *FGIS->Viewer();
    // The zoom reads the geometry as WKT, whatever format the texts handed out have.
    const TGIS_Geometry geometry = GisGeometryFromWKT(
        FDrawingManager->ShapeObject().GetWktString(TGeometryFormat::gfWKT, &FDrawingManager->Vertices()));
    const auto G = static_cast<OGRGeometryH>(geometry.get());
    // Null means the text did not parse; an empty geometry has no position to show either.
    if (!G || OGR_G_IsEmpty(G)) {
        viewer.SetVisibleExtent(viewer.FullExtent());
        return;
    }
    // One point has an extent without size, so it is centred at a fixed scale instead of fitted.
    if (GisGeometryShapeType(G) == TGIS_ShapeType::Point) {
        const QPointF point(OGR_G_GetX(G, 0), OGR_G_GetY(G, 0));
        if (AOnlyWhenOutside) {
            const TGIS_Extent visible = viewer.VisibleExtent();
            // The borders count as inside: with a visible X range of 0 to 100, a point at X 100
            // does not move the map.
            if (point.x() >= visible.XMin && point.x() <= visible.XMax && point.y() >= visible.YMin &&
                point.y() <= visible.YMax)
                return;
        }
        viewer.Lock();
        viewer.SetCenter(point);
        viewer.SetScaleAsText(QStringLiteral("1:25000"));
        viewer.Unlock();
        if (AOnlyWhenOutside) viewer.NotifyUpdateEnded();
        return;
    }
    viewer.Lock();
    viewer.SetVisibleExtent(GisGeometryExtent(G));
    // Reads the zoom that the line above has just fitted, so the order matters: a fitted zoom of 2
    // becomes 1.9.
    viewer.SetZoom(viewer.Zoom() * 0.95);
    viewer.Unlock();
}

void TGeometryEditor::ZoomToObjectFirst() {
    ShowGeometryExtent(false);
}

void TGeometryEditor::ZoomToObject() {
    ShowGeometryExtent(true);
}

void TGeometryEditor::RecreateDrawingManager(TGeometryMode) {
    // The new manager is built before the old one is destroyed; references obtained earlier from
    // DrawingManager() are invalid afterwards. The mode is set without calling
    // OnChangeGeometryModeEvent.
    FDrawingManager = std::make_unique<TDrawingManager>(FGIS ? FGIS->Viewer().get() : nullptr);
    FGeometryMode = TGeometryMode::gmLine;
}

// ---- mouse

QString TGeometryEditor::PositionText(int X, int Y) const {
    const QPointF at = TGisHelper::GetScreenToMapGisPoint(FGIS ? FGIS->Viewer().get() : nullptr, X, Y);
    // The results start as the map point, so a converter that writes nothing leaves the plain map
    // coordinates.
    double x = at.x();
    double y = at.y();
    if (OnMousePosCoordConvert) OnMousePosCoordConvert(EPSG(), at.x(), at.y(), x, y);
    QString caption = GetText(7739);
    if (!caption.endsWith(QLatin1Char(':'))) caption += QLatin1Char(':');
    return caption + QLatin1Char(' ') + Format(QStringLiteral("X: %.4f, Y: %.4f"), {x, y});
}

void TGeometryEditor::GISMouseDown(QObject*, Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y) {
    // GISMouseMove and GISMouseUp act on a click only if this was set by a press before.
    FClickStarted = true;
    if (OnActivateGeometryEditor) OnActivateGeometryEditor(this);
    // Reset on each press, so that a hit from an earlier click cannot be dragged.
    FPointHit = false;
    if (!FGIS) return;
    if (FGIS->Mode() == TGIS_ViewerMode::Select && FEditMode == TEditMode::emNew && Button == Qt::LeftButton) {
        // The vertex is set on the press, at the snapped position; the middle points follow so
        // that they take the new vertex into account.
        FDrawingManager->AddPoint(FSnapping->GetPoint(FGIS->Viewer().get(), X, Y));
        FDrawingManager->AddMiddlePoints();
        FModify = true;
    }
    // The hit test uses the raw pixels, not the snapped point. The manager remembers whether a
    // vertex or a middle point was hit, and the release and the popup rely on that.
    if (FEditMode == TEditMode::emModify) FPointHit = FDrawingManager->HitThePoint(X, Y);
    if (!FPointHit) return;
    if (Button == Qt::RightButton && FDrawingManager->HitKnotPoint() && FGeometryMode != TGeometryMode::gmPoint)
        FPopupMenu->Popup(QCursor::pos());
}

void TGeometryEditor::GISMouseMove(QObject*, Qt::MouseButtons AHeld, Qt::KeyboardModifiers, int X, int Y) {
    if (OnChangeMousePositionEvent) OnChangeMousePositionEvent(PositionText(X, Y));
    if (FClickStarted && (AHeld & Qt::LeftButton) && FEditMode == TEditMode::emModify && FPointHit) {
        // update() only schedules the painting, so the position stored next is in place when
        // PaintDragFeedback runs. The geometry itself stays unchanged until the release.
        if (FGIS) FGIS->update();
        FDragPosition = QPoint(X, Y);
    }
}

void TGeometryEditor::GISMouseUp(QObject*, Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y) {
    if (!FClickStarted) return;
    // Stands before the tests below, so a right-button release or one in another viewer mode ends
    // the click too.
    const auto clickEnds = qScopeGuard([this] { FClickStarted = false; });
    if (Button != Qt::LeftButton || !FGIS || FGIS->Mode() != TGIS_ViewerMode::Select) return;
    if (FEditMode == TEditMode::emModify && FPointHit) {
        const QPointF at = FSnapping->GetPoint(FGIS->Viewer().get(), X, Y);
        // A dragged vertex takes the new position; a dragged middle point becomes an additional
        // vertex there.
        if (FDrawingManager->HitKnotPoint()) {
            FDrawingManager->DoRedraw(at, TWhyRedraw::wrNewCoord);
            FModify = true;
        } else if (FDrawingManager->HitMidPoint()) {
            FDrawingManager->DoRedraw(at, TWhyRedraw::wrInsertPoint);
            FModify = true;
        }
        if (OnChangeGeometryEvent) OnChangeGeometryEvent(FDrawingManager->WKT());
    } else if (FEditMode == TEditMode::emNew) {
        // The press has already added the vertex; the release only reports the result.
        if (OnChangeGeometryEvent) OnChangeGeometryEvent(FDrawingManager->WKT());
    }
}

void TGeometryEditor::PopupClick() {
    switch (FPopupMenu->ItemNr()) {
    case 0:
        // Works on the vertex hit by the right press that opened the menu.
        FDrawingManager->DeleteHitPointAndRedraw();
        FModify = true;
        if (OnChangeGeometryEvent) OnChangeGeometryEvent(GetWKTString());
        break;
    case 2:
        QGuiApplication::clipboard()->setText(FDrawingManager->WKT());
        break;
    default:
        break;
    }
}

void TGeometryEditor::PaintDragFeedback(QPainter& APainter) const {
    // A paint call carries no mouse event, so the button state is asked from the application.
    if (!(QGuiApplication::mouseButtons() & Qt::LeftButton) || FEditMode != TEditMode::emModify || !FPointHit) return;
    APainter.save();
    APainter.setRenderHint(QPainter::Antialiasing, false);
    APainter.setPen(QPen(QColor::fromRgba(0xFFFF0000), 1, Qt::DotLine));
    APainter.setBrush(Qt::NoBrush);
    // Both corners belong to a QRect: a drag at 100, 50 gives 98, 48 to 102, 52, a rectangle 5 by
    // 5 centred on the cursor.
    APainter.drawRect(QRect(QPoint(FDragPosition.x() - 2, FDragPosition.y() - 2),
                            QPoint(FDragPosition.x() + 2, FDragPosition.y() + 2)));
    APainter.restore();
}

void TGeometryEditor::ViewerUpdated() {
    if (!FGIS) return;
    const double zoom = FGIS->Viewer()->Zoom();
    if (zoom == FLastZoom) return;
    // Stored before the handler runs, so an update it triggers at the same zoom does not call it
    // again. A change during Setup is stored too and is not reported afterwards.
    FLastZoom = zoom;
    if (!FInSetup && OnZoomChange) OnZoomChange(this);
}

} // namespace quarvo
