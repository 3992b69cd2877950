// The map's operations while a user works with a built map: mouse selection by the user's target mode, the ids of
// selected objects, what the map draws over its layers, the viewer's layer groups, and the view (extents, zoom,
// scale, coordinates).
#include "map/model/TQClass_VYRA_Map.h"

#include "base/QuarvoTexts.h"
#include "map/analysis/TQClass_VYRA_Behavior.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/QuarvoGisRenderer.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/layers/TQClass_VYRA_LayerQuery.h"
#include "map/layers/TQClass_VYRA_Layers.h"
#include "map/model/TQClass_VYRA_MapSettings.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/TDlgGetName.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quarvo {

namespace {

// Null for a null layer, for a layer that is no vector layer and for a vector layer of another
// class, so callers test just the result.
TQClass_VYRA_LayerElementarVector* AsVector(TQClass_VYRA_LayerElementar* ALayer) {
    return ALayer && ALayer->IsVectorLayer() ? dynamic_cast<TQClass_VYRA_LayerElementarVector*>(ALayer) : nullptr;
}

// The union of two extents; an invalid one gives the other.
TGIS_Extent Union(const TGIS_Extent& A, const TGIS_Extent& B) {
    // For two valid extents the outer edges win: {0, 0, 10, 10} and {5, -5, 20, 8} give {0, -5,
    // 20, 10}. Because an invalid extent gives way to the other one, a loop can start from {1, 1,
    // 0, 0} and add to it.
    if (!A.IsValid()) return B;
    if (!B.IsValid()) return A;
    return {std::min(A.XMin, B.XMin), std::min(A.YMin, B.YMin), std::max(A.XMax, B.XMax), std::max(A.YMax, B.YMax)};
}

// Width and height are 1.7e308, just under the largest double (about 1.797e308), so a subtraction
// of the edges stays finite. Larger limits would overflow to infinity.
const TGIS_Extent WholeWorld{-8.5e307, -8.5e307, 8.5e307, 8.5e307};

// Equal within the relative tolerance of a comparison of doubles that ignores rounding noise.
bool SameValue(double A, double B) {
    // The 1.0 keeps the tolerance from shrinking to nothing near zero. Two values around 500000
    // may differ by 5e-7, two values around 0.3 by 1e-12.
    return std::abs(A - B) <= 1e-12 * std::max({1.0, std::abs(A), std::abs(B)});
}

// The format 'f' never switches to an exponent, and the decimal sign is a point in every locale:
// 1.5 with 8 decimals gives "1.50000000".
QString Fixed(double AValue, int ADecimals) {
    return QString::number(AValue, 'f', ADecimals);
}

} // namespace

// ---- selection

void TQClass_VYRA_Map::ClearSelection() {
    // Deselects without a condition, whereas ClearSelectionIfNessesary leaves the decision to each
    // layer. The change is reported once after the loop, not once per layer.
    for (int i = 0; i < LayerCount(); ++i)
        if (TQClass_VYRA_LayerElementarVector* vector = AsVector(GetLayer(i))) vector->DeselectAll();
    FireMapSelectionChanged();
}

// DoMouseDown calls this after it has stored ShiftHeld, so the layers can already find the state
// of the current click on the map.
void TQClass_VYRA_Map::ClearSelectionIfNessesary() {
    for (int i = 0; i < LayerCount(); ++i)
        if (TQClass_VYRA_LayerElementarVector* vector = AsVector(GetLayer(i))) vector->DeselectIfNessesary();
    FireMapSelectionChanged();
}

// Works on the active layer alone. The change is reported even when there is no active vector
// layer.
void TQClass_VYRA_Map::InvertSelection() {
    if (TQClass_VYRA_LayerElementarVector* vector = ActiveQuarvoLayerVector()) vector->InvertSelection();
    FireMapSelectionChanged();
}

namespace {

// Without user settings, or without their selection part, all layers are the target.
TTargetModeEnum TargetModeOf(const TQClass_VYRA_Behavior* ASettings) {
    const TQClass_VYRA_BehaviorSelection* selection = ASettings ? ASettings->VYRA_BehaviorSelection() : nullptr;
    return selection ? selection->TargetMode() : TTargetModeEnum::tm_AllLayers;
}

} // namespace

void TQClass_VYRA_Map::DoMouseDown(bool AShift, int AX, int AY) {
    if (!FGISView) return;
    // OnDoSelect takes no arguments: the click point in both systems and the shift state have to
    // stand in these members before any layer is called.
    MouseDownScreenPoint = QPointF(AX, AY);
    MouseDownMapPoint = FGISView->ScreenToMap(MouseDownScreenPoint);
    ShiftHeld = AShift;
    switch (CurrentMethod) {
    case TVYRA_CurrentMethod::methSelect:
        switch (TargetModeOf(GISUserSettings)) {
        case TTargetModeEnum::tm_AllLayers:
            // Each vector layer gets the click itself, so no layer outside the target is left
            // whose selection would have to be dropped first.
            for (int i = 0; i < LayerCount(); ++i)
                if (TQClass_VYRA_LayerElementarVector* vector = AsVector(GetLayer(i))) vector->OnDoSelect();
            break;
        case TTargetModeEnum::tm_ActiveOnly:
            // Tested before the clearing: with no active layer the click leaves the selections as
            // they are. With an active layer that is no vector layer, the clearing still runs and
            // nothing new is selected.
            if (ActiveLayer()) {
                ClearSelectionIfNessesary();
                if (TQClass_VYRA_LayerElementarVector* vector = ActiveQuarvoLayerVector()) vector->OnDoSelect();
            }
            break;
        case TTargetModeEnum::tm_TopMost:
            ClearSelectionIfNessesary();
            // The top vector layer is looked up after the clearing; when there is none, the click
            // only clears.
            if (TQClass_VYRA_LayerElementarVector* vector = VYRA_Layers()->TopVectorLayer()) vector->OnDoSelect();
            break;
        }
        break;
    case TVYRA_CurrentMethod::methHotlink:
        // The user's target mode does not count here: a hotlink click goes to the active layer
        // alone.
        if (TQClass_VYRA_LayerElementarVector* vector = ActiveQuarvoLayerVector()) vector->OnDoSelect();
        break;
    case TVYRA_CurrentMethod::methShowCrossSection:
        for (int i = 0; i < LayerCount(); ++i)
            if (TQClass_VYRA_LayerElementar* layer = GetLayer(i); layer && layer->IsCrossSectionLayer())
                if (TQClass_VYRA_LayerElementarVector* vector = AsVector(layer)) vector->OnDoSelect();
        break;
    default:
        break;
    }
    // Reached for each method, also those the switch passes over, so a click with a viewer present
    // always repaints the map and raises the selection event.
    FireMapSelectionChanged();
}

void TQClass_VYRA_Map::DoMouseRect(bool AShift, const QRect& ARect) {
    if (!FGISView) return;
    ShiftHeld = AShift;
    // Both rectangles are stored before the size test below, so they describe the last drag even
    // when it selects nothing.
    MouseSelScreenRect = QRectF(ARect);
    const QPointF from = FGISView->ScreenToMap(QPointF(ARect.topLeft()));
    // The corner is built from width and height because QRect::bottomRight() lies one pixel
    // further in: a rectangle at x 10 with width 5 has right() 14, while 15 is used here.
    const QPointF to = FGISView->ScreenToMap(QPointF(ARect.topLeft() + QPoint(ARect.width(), ARect.height())));
    // Screen y grows downwards and map y usually upwards, so the two corners can come out in
    // reversed order; normalized() makes width and height non-negative again.
    MouseSelMapRect = QRectF(from, to).normalized();
    // Only a rectangle without any extent is dropped. One of 0 by 12 pixels still goes on to the
    // selection.
    if (ARect.width() == 0 && ARect.height() == 0) return;
    switch (CurrentMethod) {
    case TVYRA_CurrentMethod::methSelect:
        switch (TargetModeOf(GISUserSettings)) {
        case TTargetModeEnum::tm_AllLayers:
            for (int i = LayerCount() - 1; i >= 0; --i)
                if (TQClass_VYRA_LayerElementarVector* vector = AsVector(GetLayer(i))) vector->OnDoSelectRect();
            break;
        case TTargetModeEnum::tm_ActiveOnly:
            if (TQClass_VYRA_LayerElementarVector* vector = ActiveQuarvoLayerVector()) vector->OnDoSelectRect();
            break;
        case TTargetModeEnum::tm_TopMost:
            if (TQClass_VYRA_LayerElementarVector* vector = VYRA_Layers()->TopVectorLayer()) vector->OnDoSelectRect();
            break;
        }
        // Fired inside this case, unlike in DoMouseDown, so a rectangle drawn for another method
        // raises no selection event.
        FireMapSelectionChanged();
        break;
    case TVYRA_CurrentMethod::methElevationData:
    case TVYRA_CurrentMethod::methOSMImageData:
        // These methods select nothing. The listener is told that the drag is over and finds the
        // area in MouseSelMapRect.
        FireFinishedMouseRectangle();
        break;
    default:
        break;
    }
}

void TQClass_VYRA_Map::FireMapSelectionChanged() {
    InvalidateWholeMap();
    RaiseSelectionChanged();
}

void TQClass_VYRA_Map::FireFinishedMouseRectangle() {
    InvalidateWholeMap();
    if (OnMapFinishedMouseRectangle) OnMapFinishedMouseRectangle();
}

void TQClass_VYRA_Map::Fire_MapMessage(const QString& AMessage) {
    if (OnMapMessage) OnMapMessage(AMessage);
}

// Sorts the selected ids of all vector layers by kind into three lists. Former contents are lost,
// and the three arguments must be different lists, since each is cleared and then filled on its
// own. Layer types not named in the switch add nothing.
void TQClass_VYRA_Map::GetSelectedObjectIDs(TStringList& ALocList, TStringList& AMesList,
                                            TStringList& AADCIDList) const {
    ALocList.Clear();
    AMesList.Clear();
    AADCIDList.Clear();
    const auto addAll = [](const TStringList& AFrom, TStringList& ATo) {
        // Appends, so the ids of several layers of the same kind gather in one list, in layer
        // order.
        for (int i = 0; i < AFrom.Count(); ++i) ATo.Add(AFrom.Strings(i));
    };
    for (int i = 0; i < LayerCount(); ++i) {
        const TQClass_VYRA_LayerElementarVector* vector = AsVector(GetLayer(i));
        if (!vector) continue;
        switch (vector->LayerType()) {
        case TVYRALayerType::lt_QuarvoQuery:
            // The result type of the query decides the list: qqqrt_mes goes to AMesList, every
            // other type to ALocList. A query layer without a query is passed over.
            if (const auto* query = dynamic_cast<const TQClass_VYRA_LayerQuery*>(vector); query && query->QQQuery())
                addAll(vector->SelectedObjectIDs(),
                       query->QQQuery()->QueryResultType() == TQQ_QueryResultType::qqqrt_mes ? AMesList : ALocList);
            break;
        case TVYRALayerType::lt_QuarvoQGF:
            addAll(vector->SelectedObjectIDs(), AADCIDList);
            break;
        case TVYRALayerType::lt_SHP: {
            const QString field = vector->GetObjIDFieldname();
            // GIS_UID is the kernel's own running number of a shape and identifies no object
            // outside the layer, so such a file adds nothing. The break leaves the switch; the
            // loop goes on with the next layer.
            if (field.compare(QLatin1String("GIS_UID"), Qt::CaseInsensitive) == 0) break;
            // The field name is compared without regard to case: "adc_id" leads to AADCIDList, any
            // other field to ALocList.
            addAll(vector->SelectedObjectIDs(),
                   field.compare(QLatin1String("ADC_ID"), Qt::CaseInsensitive) == 0 ? AADCIDList : ALocList);
            break;
        }
        default:
            break;
        }
    }
}

// Stops at the first active query layer that can flash the object, so an object present in several
// layers flashes in one of them. False means that no active query layer flashed it.
bool TQClass_VYRA_Map::DoFullSearch(const QString& AINVID) {
    for (int i = 0; i < LayerCount(); ++i)
        if (auto* query = dynamic_cast<TQClass_VYRA_LayerQuery*>(GetLayer(i));
            query && query->Active() && query->FlashObject(AINVID))
            return true;
    return false;
}

// ---- drawing over the layers

void TQClass_VYRA_Map::DoPaintExtraEvent(const IGIS_Viewer& AViewer, QPainter& APainter) const {
    // Overlays belong to the interactive mode, markers are drawn in every mode. Markers come
    // second and so lie over the overlays.
    if (MapMode == TVYRAMapMode::vmm_Interactive) OVERLAY_DrawAll(AViewer, APainter);
    MARKERS_DrawAll(APainter);
}

void TQClass_VYRA_Map::OVERLAY_RefreshAll() {
    if (FOverlayHelper) FOverlayHelper->RebuildOverlays();
}

void TQClass_VYRA_Map::OVERLAY_DrawAll(const IGIS_Viewer& AViewer, QPainter& APainter) const {
    if (!FOverlayHelper || !FOverlayHelper->HasOverlays()) return;
    // the helper keeps the objects' positions in the map's system, which is the viewer's
    FOverlayHelper->RedrawOverlays(APainter,
                                   [&AViewer](const QPointF& APoint) { return AViewer.MapToScreen(APoint).toPoint(); });
}

void TQClass_VYRA_Map::MARKERS_DrawAll(QPainter& APainter) const {
    if (FMarkerManager) FMarkerManager->RedrawMarkers(APainter);
}

// ---- layer groups

void TQClass_VYRA_Map::Hierarchy_GetGroupNames(TStringList& AList) const {
    AList.Clear();
    if (!FGISView) return;
    for (const QString& name : FGISView->GroupNames()) AList.Add(name);
}

QString TQClass_VYRA_Map::Hierarchy_GetGroupName(const TQClass_VYRA_LayerElementar* ALayer) const {
    if (!FGISView || !ALayer || !ALayer->TatukLayer()) return {};
    return FGISView->GroupOf(ALayer->TatukLayer());
}

bool TQClass_VYRA_Map::Hierarchy_MoveLayerToGroup(TQClass_VYRA_LayerElementar* ALayer, const QString& AGroupName,
                                                  bool CreateGroupIfNotExists) {
    if (!FLegend || !FGISView || !ALayer || !ALayer->TatukLayer()) return false;
    // In a menu caption "&" marks the shortcut key, so "&Roads" has to become "Roads" before it is
    // compared with the viewer's group names.
    const QString name = QString(AGroupName).remove(QLatin1Char('&'));
    // False also means that the layer is already in that group. The comparison ignores case, so a
    // move from "Roads" to "roads" does nothing, and the legend is not rebuilt.
    if (Hierarchy_GetGroupName(ALayer).compare(name, Qt::CaseInsensitive) == 0) return false;
    if (!FGISView->MoveLayerToGroup(ALayer->TatukLayer(), name, CreateGroupIfNotExists)) return false;
    Legend_UpdateControl();
    return true;
}

bool TQClass_VYRA_Map::Hierarchy_MoveLayerToNewGroup(TQClass_VYRA_LayerElementar* ALayer) {
    TStringList used;
    Hierarchy_GetGroupNames(used);
    QString name;
    bool changed = false;
    // The existing group names go to the dialog along with the empty name. A cancelled dialog
    // gives false, just as a move that was not made.
    if (!ExecuteInputNameDialog(1957, name, &used, true, true, 100, changed)) return false;
    return Hierarchy_MoveLayerToGroup(ALayer, name, true);
}

void TQClass_VYRA_Map::Hierarchy_AddGroupLayer() {
    if (!FGISView) return;
    TStringList used;
    Hierarchy_GetGroupNames(used);
    QString name = GetText(1042);
    bool changed = false;
    if (!ExecuteInputNameDialog(1957, name, &used, true, true, 100, changed)) return;
    FGISView->AddGroup(name);
    Legend_UpdateControl();
}

void TQClass_VYRA_Map::Hierarchy_RenameGroupLayer() {
    if (!FGISView || !FLegend) return;
    const QString old = FLegend->CurrentGroup();
    if (old.isEmpty()) return;
    TStringList used;
    Hierarchy_GetGroupNames(used);
    // The dialog starts with the present name and edits this copy; the old name is still needed
    // afterwards to address the group.
    QString name = old;
    bool changed = false;
    if (!ExecuteInputNameDialog(1957, name, &used, true, true, 100, changed)) return;
    FGISView->RenameGroup(old, name);
    Legend_UpdateControl();
}

bool TQClass_VYRA_Map::Hierarchy_RemoveActiveLayerGroup() {
    if (!FGISView || !FLegend) return false;
    const QString group = FLegend->CurrentGroup();
    if (group.isEmpty() || !FGISView->GroupNames().contains(group)) return false;
    // An empty group goes without a question. Otherwise the layers are removed from the last index
    // to the first, because each removal moves the later ones down: after removing 2, the former 3
    // is the new 2, and a forward loop would skip it.
    if (!FGISView->GroupLayers(group).isEmpty()) {
        if (MsgDlgButtonsResFmt(8171, {group}, 1732, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                                TMsgDlgType::mtConfirmation) != mrYes)
            return false;
        // The map layers of the group's kernel layers go with them; one that belongs to no map layer is left to
        // the group's deletion.
        for (int i = LayerCount() - 1; i >= 0; --i)
            if (const TQClass_VYRA_LayerElementar* layer = GetLayer(i);
                layer && layer->TatukLayer() && FGISView->GroupOf(layer->TatukLayer()) == group)
                RemoveVYRALayer(i);
    }
    // Must come after the removal of the layers, since the loop finds them by asking the viewer
    // for their group.
    FGISView->DeleteGroup(group);
    Legend_UpdateControl();
    return true;
}

// ---- view

TGIS_Extent TQClass_VYRA_Map::VisibleExtent() const {
    return FGISView ? FGISView->VisibleExtent() : TGIS_Extent{};
}

TGIS_Extent TQClass_VYRA_Map::GetProjectedExtent() const {
    // Three results are to be told apart: WholeWorld without a viewer or without any kernel layer,
    // a default extent when all kernel layers are empty, and otherwise the union of the layers in
    // the viewer's system.
    if (!FGISView) return WholeWorld;
    bool anyLayer = false;
    // Minimum above maximum marks the extent as invalid, so the first real extent replaces it. A
    // start with all zeros would pull the origin into every result.
    TGIS_Extent result{1, 1, 0, 0};
    for (int i = 0; i < LayerCount(); ++i) {
        const TQClass_VYRA_LayerElementar* layer = GetLayer(i);
        if (!layer || !layer->TatukLayer()) continue;
        anyLayer = true;
        const TGIS_Extent extent = GisLayerExtentIn(*layer->TatukLayer(), FGISView->SpatialReference());
        // the kernel gives an empty layer all zeros: it has no extent to add
        if (extent.XMin == 0 && extent.YMin == 0 && extent.XMax == 0 && extent.YMax == 0) continue;
        result = Union(result, extent);
    }
    if (!anyLayer) return WholeWorld;
    return result.IsValid() ? result : TGIS_Extent{};
}

void TQClass_VYRA_Map::FullExtent() {
    // An empty viewer keeps its view; without this test the huge WholeWorld extent could be set as
    // the visible one.
    if (!FGISView || FGISView->IsEmpty()) return;
    FGISView->SetVisibleExtent(GetProjectedExtent());
}

void TQClass_VYRA_Map::ShowStartExtent() {
    if (!FGISView) return;
    const TQClass_VYRA_MapStartView* start = MapSettings()->MapStartView();
    if (start && start->StartViewType() == TStartViewType::svt_Userdefined) {
        // The lock lasts to the end of this block, so centre and scale are set under one lock, and
        // it is released before the repaint is requested below.
        const TGIS_ViewerLock lock(FGISView.get());
        FGISView->SetCenter(QPointF(start->CenterX(), start->CenterY()));
        // The viewer takes the scale as text: a stored 25000 becomes "1:25000".
        FGISView->SetScaleAsText(QStringLiteral("1:") + QString::number(start->ScaleValue()));
    } else {
        FullExtent();
    }
    InvalidateWholeMap();
}

namespace {

// The extent in the viewer's system.
TGIS_Extent Projected(const IGIS_Viewer& AViewer, const TGIS_Layer& ALayer, const TGIS_Extent& AExtent) {
    // When either side has no coordinate system there is nothing to transform between, and the
    // extent is taken as it is.
    if (AViewer.SpatialReference() && ALayer.SpatialReference())
        return GisTransformExtent(AExtent, ALayer.SpatialReference(), AViewer.SpatialReference());
    return AExtent;
}

} // namespace

void TQClass_VYRA_Map::ZoomToSelection() {
    TQClass_VYRA_LayerElementarVector* vector = ActiveQuarvoLayerVector();
    if (!FGISView || !vector || !vector->TatukVectorLayer()) return;
    const TGIS_LayerVector& shapes = *vector->TatukVectorLayer();
    // The kernel is asked for the selected shapes of the active layer only; selections in other
    // layers do not affect the zoom.
    const QList<qint64> selected = shapes.FindShapes(QStringLiteral("GIS_Selected = True"));
    if (selected.isEmpty()) return;
    TGIS_Extent extent{1, 1, 0, 0};
    for (const qint64 uid : selected)
        if (const std::unique_ptr<TGIS_Shape> shape = shapes.GetShape(uid))
            extent = Union(extent, Projected(*FGISView, shapes, shape->Extent()));
    const TGIS_ViewerLock lock(FGISView.get());
    FGISView->SetVisibleExtent(extent);
    // Zoom() is read after the extent has been set, so the factor applies to the fitted zoom: 2.0
    // becomes 1.9, which leaves a margin around the selection.
    FGISView->SetZoom(FGISView->Zoom() * 0.95);
}

void TQClass_VYRA_Map::ZoomToLayer() {
    TQClass_VYRA_LayerElementar* layer = ActiveQuarvoLayer();
    if (!FGISView || !layer || layer->HasLoadErrors() || !layer->TatukLayer()) return;
    const TGIS_Extent extent = GisLayerExtentIn(*layer->TatukLayer(), FGISView->SpatialReference());
    // A layer with a single point has an extent without size, from which no scale can be derived;
    // it is centred at 1:1 instead. Both directions must be without size: a horizontal line still
    // takes the other branch.
    if (SameValue(extent.XMin, extent.XMax) && SameValue(extent.YMin, extent.YMax)) {
        const TGIS_ViewerLock lock(FGISView.get());
        FGISView->SetCenter(QPointF(extent.XMin, extent.YMin));
        FGISView->SetScaleAsText(QStringLiteral("1:1"));
    } else {
        FGISView->SetVisibleExtent(extent);
    }
}

void TQClass_VYRA_Map::ZoomToShape(const TGIS_Shape& AShape, double AZoomScale) {
    if (!FGISView) return;
    // A shape that belongs to no layer has no coordinate system of its own, so its extent is taken
    // to be in the viewer's system already.
    const TGIS_Extent extent =
        AShape.Layer() ? Projected(*FGISView, *AShape.Layer(), AShape.Extent()) : AShape.Extent();
    const TGIS_ViewerLock lock(FGISView.get());
    FGISView->SetVisibleExtent(extent);
    // AZoomScale multiplies the zoom that fits the shape: 1 keeps the fit, 0.5 shows the shape at
    // half that size.
    FGISView->SetZoom(FGISView->Zoom() * AZoomScale);
}

qint32 TQClass_VYRA_Map::CurrentScale() const {
    if (!FGISView) return -1;
    const QString text = FGISView->ScaleAsText();
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    bool ok = false;
    // "1:25000" has its colon at 1, so the text from position 2 gives 25000. Without a colon
    // indexOf gives -1 and the whole text is read. A fraction or a number above 2147483647 fails
    // to convert and gives -1, as a missing viewer does.
    const qint32 value = text.mid(colon + 1).toInt(&ok);
    return ok ? value : -1;
}

TCoordString TQClass_VYRA_Map::GetMouse(int AX, int AY) const {
    if (!FGISView) return {};
    const QPointF at = FGISView->ScreenToMap(QPointF(AX, AY));
    // The decimals only shape the text; the setting does not round the map point itself.
    const int decimals = MapSettings()->CoordDisplayDecimals();
    return {Fixed(at.x(), decimals), Fixed(at.y(), decimals)};
}

TCoordString TQClass_VYRA_Map::GetCenter() const {
    if (!FGISView) return {};
    const TGIS_Extent extent = FGISView->VisibleExtent();
    const int decimals = MapSettings()->CoordDisplayDecimals();
    // Half the size is added to the lower edge: XMin 100 and width 50 give 125.
    return {Fixed(extent.XMin + extent.Width() / 2, decimals), Fixed(extent.YMin + extent.Height() / 2, decimals)};
}

bool TQClass_VYRA_Map::ProjectionUsed() const {
    // A coordinate system with the code 0 counts as no projection.
    return FGISView && FGISView->SpatialReference() && FGISView->EPSG() != 0;
}

} // namespace quarvo
