/*
 * Links a map's viewer to the mini layouts of its query layers. A viewer event or a direct call
 * starts a rebuild, which collects the layers that take part, finds the objects concerned, records
 * each one's centroid in map coordinates and passes them as requests to the mini layouts. Drawing
 * and lookups collect the layers afresh and use the pictures and centroids left by the last
 * rebuild. For a layout, set MapMode, DisplayExtent and the two picture events before rebuilding.
 */
#include "map/analysis/TQuarvoVYRAOverlayHelper.h"

#include "database/object/TQClass_Database.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/QuarvoGisRenderer.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/layers/TQClass_VYRA_LayerQuery.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "runtime/ui/TQAction.h"

#include <QPainter>

#include <cmath>
#include <limits>

namespace quarvo {

// Turns the id O'Neil in field ID into ID = 'O''Neil'. Without the doubling, the apostrophe would
// end the quoted text early and break the condition.
QString OverlayIDCondition(const QString& AIDField, const QString& AObjectID) {
    QString quoted = AObjectID;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return AIDField + QLatin1String(" = '") + quoted + QLatin1Char('\'');
}

TQuarvoVYRAOverlayHelper::TQuarvoVYRAOverlayHelper(TQClass_VYRA_Map* AMap) : FMap(AMap) {}

// The viewer's callback captures this helper, so it must be removed before the helper goes.
TQuarvoVYRAOverlayHelper::~TQuarvoVYRAOverlayHelper() {
    UnsubscribeViewer();
}

std::unique_ptr<TQuarvoVYRAOverlayHelper> TQuarvoVYRAOverlayHelper::CreateFromMap(TObject* AMap) {
    // The cast also gives null for a null argument, so that case returns no helper as well.
    auto* map = dynamic_cast<TQClass_VYRA_Map*>(AMap);
    if (!map) return nullptr;
    return std::make_unique<TQuarvoVYRAOverlayHelper>(map);
}

// Calling this with true again is allowed: the subscription is renewed only when needed, while the
// overlays are rebuilt on each call.
void TQuarvoVYRAOverlayHelper::SetActive(bool AValue) {
    if (!AValue) {
        UnsubscribeViewer();
        return;
    }
    FActive = true;
    // a map built anew may have another viewer: the helper follows the current one only
    const std::shared_ptr<IGIS_Viewer> viewer = FMap ? FMap->SharedGISView() : nullptr;
    // A subscription number of 0 means none, so this also subscribes when the viewer is unchanged
    // but not yet followed. If the old viewer is gone, its lock gives null and differs from the
    // new viewer.
    if (viewer != FSubscribedViewer.lock() || !FSubscription) {
        // The old viewer is left before the new one is stored; otherwise its events would keep
        // arriving here and its subscription number would be lost.
        if (const std::shared_ptr<IGIS_Viewer> old = FSubscribedViewer.lock()) old->Unsubscribe(FSubscription);
        FSubscribedViewer = viewer;
        FSubscription = viewer ? viewer->Subscribe([this](IGIS_Viewer&, int AEvent) { GIS_Subscribe(AEvent); }) : 0;
    }
    RebuildOverlays();
}

// Also clears FActive, which only gates viewer events: a direct call of RebuildOverlays still
// works afterwards.
void TQuarvoVYRAOverlayHelper::UnsubscribeViewer() {
    FActive = false;
    if (const std::shared_ptr<IGIS_Viewer> viewer = FSubscribedViewer.lock()) viewer->Unsubscribe(FSubscription);
    FSubscribedViewer.reset();
    FSubscription = 0;
}

void TQuarvoVYRAOverlayHelper::GIS_Subscribe(int AEvent) {
    // In layout mode viewer events are ignored; there the rebuild comes from a direct call and
    // uses DisplayExtent.
    if (FActive && AEvent == 1 && MapMode == TVYRAMapMode::vmm_Interactive) RebuildOverlays();
}

int TQuarvoVYRAOverlayHelper::DPI() const {
    const IGIS_Viewer* viewer = FMap ? FMap->GISView() : nullptr;
    return viewer ? viewer->PPI() : 96;
}

// Collects the sources anew on each call, since layers and viewer can change in between. The
// result holds plain pointers to objects owned elsewhere, so use it at once and don't store it.
// Without a viewer it is empty, and the methods built on it then find nothing.
std::vector<TVYRAOverlaySource> TQuarvoVYRAOverlayHelper::OverlaySources() const {
    std::vector<TVYRAOverlaySource> sources;
    const IGIS_Viewer* viewer = FMap ? FMap->GISView() : nullptr;
    if (!viewer) return sources;
    for (int i = 0; i < FMap->LayerCount(); ++i) {
        auto* layer = dynamic_cast<TQClass_VYRA_LayerQuery*>(FMap->GetLayer(i));
        // only a kernel layer the viewer still holds: a viewer being cleared has let go of the others
        if (!layer || !layer->Active() || !layer->TatukLayer() || viewer->IndexOf(layer->TatukLayer()) < 0 ||
            !layer->TatukVectorLayer())
            continue;
        // A missing link in the chain from query to settings to mini layouts leaves minis null,
        // and the layer is passed over.
        const TQClass_QQQuery* query = layer->QQQuery();
        const auto* config = query ? dynamic_cast<TQClass_VYRA_LayerConfig*>(query->VYRA_LayerConfig()) : nullptr;
        const TQClass_VYRA_MiniLayouts* minis = config ? config->MiniLayouts() : nullptr;
        if (!minis || minis->Count() == 0) continue;
        TVYRAOverlaySource source{layer->TatukVectorLayer(), layer->GetObjIDFieldname(), {}};
        for (int m = 0; m < minis->Count(); ++m)
            if (TQClass_VYRA_MiniLayout* mini = minis->MiniLayout(m)) source.MiniLayouts.push_back(mini);
        // Null mini layouts were left out above, so a count above 0 does not yet prove that one
        // was found.
        if (!source.MiniLayouts.empty()) sources.push_back(std::move(source));
    }
    return sources;
}

QString TQuarvoVYRAOverlayHelper::DatabaseName() const {
    const TQClass_Database* database = FMap ? FMap->Database() : nullptr;
    return database ? database->DatabaseName() : QString();
}

bool TQuarvoVYRAOverlayHelper::InPrintPreview() const {
    return FMap && FMap->InPrintPreview;
}

TGIS_Extent TQuarvoVYRAOverlayHelper::ViewExtent() const {
    return FMap ? FMap->VisibleExtent() : TGIS_Extent{};
}

void TQuarvoVYRAOverlayHelper::InvalidateView() {
    if (FMap) FMap->InvalidateWholeMap();
}

// Returns the one position object for this layer and id, creating it on first use. Later calls
// only move its centroid, so an overlay that holds the pointer sees the new position. The layer is
// part of the key because two layers may use the same id.
TVYRAOverlayShape* TQuarvoVYRAOverlayHelper::ShapeFor(const TGIS_LayerVector* ALayer, const QString& AObjectID,
                                                      const QPointF& ACentroid) {
    std::unique_ptr<TVYRAOverlayShape>& shape = FShapes[{ALayer, AObjectID}];
    if (!shape) {
        shape = std::make_unique<TVYRAOverlayShape>();
        shape->ObjectID = AObjectID;
    }
    shape->Centroid = ACentroid;
    return shape.get();
}

void TQuarvoVYRAOverlayHelper::RebuildOverlays(const TStringList* AIDs) {
    // Blocks nested runs: a call arriving while mini layouts are processed or the view is
    // invalidated returns at once instead of recursing.
    if (FRebuilding || !FMap) return;
    FRebuilding = true;
    // The destructor resets the flag on each way out, exceptions included. A flag left set would
    // turn every later rebuild into a no-op.
    struct TRebuildEnd {
        bool& Flag;
        ~TRebuildEnd() { Flag = false; }
    } rebuildEnd{FRebuilding};
    // The busy window stays hidden while the mini layouts make their pictures.
    const TProgressOwnerHold progressOwner;

    const TGIS_Extent extent = MapMode == TVYRAMapMode::vmm_Interactive ? ViewExtent() : DisplayExtent;
    // the extent and the pictures' positions are the map's; a layer of another system is searched in its own
    const IGIS_Viewer* viewer = FMap ? FMap->GISView() : nullptr;
    OGRSpatialReferenceH mapSystem = viewer ? viewer->SpatialReference() : nullptr;
    bool processed = false;
    for (const TVYRAOverlaySource& source : OverlaySources()) {
        if (!source.Layer || source.MiniLayouts.empty()) continue;
        OGRSpatialReferenceH layerSystem = source.Layer->SpatialReference();
        // The layer's shapes are stored in its own system, so comparing them with an untransformed
        // map extent would select the wrong objects.
        const TGIS_Extent layerExtent = GisTransformExtent(extent, mapSystem, layerSystem);
        std::vector<TVYRAOverlayRequest> requests;
        const auto add = [&](TGIS_Shape& AShape, const QString& AObjectID) {
            const QPointF centre = AShape.Centroid();
            // A point is transformed as an extent of zero size: centre (10, 20) goes in as 10, 20,
            // 10, 20, and XMin and YMin of the result are its map position.
            const TGIS_Extent onMap =
                GisTransformExtent({centre.x(), centre.y(), centre.x(), centre.y()}, layerSystem, mapSystem);
            requests.push_back({AObjectID, ShapeFor(source.Layer, AObjectID, QPointF(onMap.XMin, onMap.YMin))});
        };
        // With an id list the extent plays no part, so objects out of view are included. An id
        // without a shape adds no request.
        if (AIDs) {
            for (int i = 0; i < AIDs->Count(); ++i) {
                const QString id = AIDs->Strings(i);
                source.Layer->Loop(nullptr, OverlayIDCondition(source.IDField, id), [&](TGIS_Shape& AShape) {
                    add(AShape, id);
                    // False stops the loop after the first match, giving at most one request per
                    // listed id.
                    return false;
                });
            }
        } else {
            source.Layer->Loop(&layerExtent, {}, [&](TGIS_Shape& AShape) {
                const QString id = AShape.GetField(source.IDField).toString();
                // Shapes without an id are left out because id and layer together identify the
                // position object.
                if (!id.isEmpty()) add(AShape, id);
                return true;
            });
        }
        for (TQClass_VYRA_MiniLayout* mini : source.MiniLayouts) {
            // Resolution, mode and preview state are set before the call that makes the pictures.
            // The requests are passed on even when empty, so a mini layout also learns that no
            // object was found.
            mini->SetDPI(DPI());
            mini->SetMapMode(MapMode);
            mini->SetInPrintPreview(InPrintPreview());
            mini->ProcessOverlays(DatabaseName(), requests, OnOverlayImageCreate, OnOverlayImageRemove);
            processed = true;
            // A layout's receiver may not know pictures made before it connected, or may have dropped one whose
            // element was deleted: it hears of every picture kept (one it knows already changes nothing).
            if (MapMode == TVYRAMapMode::vmm_Layout && OnOverlayImageCreate)
                for (int i = 0; i < mini->OverlayCount(); ++i)
                    if (TVYRAOverlayObject* overlay = mini->OverlayObject(i); overlay->Png)
                        OnOverlayImageCreate(mini->GetUserClassName(), overlay);
        }
    }
    // No redraw is requested when no mini layout took part. The rebuilding flag is still set here,
    // so an event raised directly by this call starts no second rebuild.
    if (processed) InvalidateView();
}

QPointF TQuarvoVYRAOverlayHelper::ShapeCentroid(const TVYRAOverlayObject& AOverlay) {
    if (const auto* shape = dynamic_cast<const TVYRAOverlayShape*>(AOverlay.Shape)) return shape->Centroid;
    // Not-a-number marks the missing position, since 0, 0 could be a real place on the map. It is
    // unequal even to itself, so test it with std::isnan rather than ==.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {nan, nan};
}

void TQuarvoVYRAOverlayHelper::RedrawOverlays(QPainter& APainter,
                                              const std::function<QPoint(const QPointF&)>& AMapToDevice) const {
    if (!AMapToDevice) return;
    // Centroids are converted at drawing time, so stored pictures follow a changed view without a
    // rebuild as long as AMapToDevice reflects it.
    for (const TVYRAOverlaySource& source : OverlaySources())
        for (const TQClass_VYRA_MiniLayout* mini : source.MiniLayouts)
            mini->DrawToPosition(APainter, [&](TObject* AShape) {
                const auto* shape = dynamic_cast<const TVYRAOverlayShape*>(AShape);
                return shape ? AMapToDevice(shape->Centroid) : QPoint();
            });
}

// Asks only whether overlays can occur; an active mini layout counts even before it has made a
// picture.
bool TQuarvoVYRAOverlayHelper::HasOverlays() const {
    for (const TVYRAOverlaySource& source : OverlaySources())
        for (const TQClass_VYRA_MiniLayout* mini : source.MiniLayouts)
            if (mini->Active()) return true;
    return false;
}

bool TQuarvoVYRAOverlayHelper::HasOverlayPictures() const {
    // An overlay counts only when both Png and Image are set, and inactive mini layouts are passed
    // over.
    for (const TVYRAOverlaySource& source : OverlaySources())
        for (const TQClass_VYRA_MiniLayout* mini : source.MiniLayouts)
            for (int i = 0; mini->Active() && i < mini->OverlayCount(); ++i)
                if (const TVYRAOverlayObject* overlay = mini->OverlayObject(i); overlay->Png && overlay->Image)
                    return true;
    return false;
}

// The name must match exactly, including case. Only current sources are searched, so a mini layout
// of an inactive layer is not found.
TQClass_VYRA_MiniLayout* TQuarvoVYRAOverlayHelper::MiniLayoutByName(const QString& AName) const {
    for (const TVYRAOverlaySource& source : OverlaySources())
        for (TQClass_VYRA_MiniLayout* mini : source.MiniLayouts)
            if (mini->GetUserClassName() == AName) return mini;
    return nullptr;
}

TVYRAOverlayObject* TQuarvoVYRAOverlayHelper::FindActiveOverlayObject(const QString& AMiniLayoutName,
                                                                      const QString& AObjectID) const {
    const TQClass_VYRA_MiniLayout* mini = MiniLayoutByName(AMiniLayoutName);
    return mini ? mini->GetOverlayObjectByID(AObjectID) : nullptr;
}

// Both outputs are written in each case; an unknown name gives 0 by 0.
void TQuarvoVYRAOverlayHelper::OverlayDimensionByName(const QString& AMiniLayoutName, int& AWidth, int& AHeight) const {
    const TQClass_VYRA_MiniLayout* mini = MiniLayoutByName(AMiniLayoutName);
    AWidth = mini ? mini->ImageSizeX() : 0;
    AHeight = mini ? mini->ImageSizeY() : 0;
}

TPlacementCorner TQuarvoVYRAOverlayHelper::OverlayPlacementByName(const QString& AMiniLayoutName) const {
    const TQClass_VYRA_MiniLayout* mini = MiniLayoutByName(AMiniLayoutName);
    return mini ? mini->PlacementCorner() : TPlacementCorner::pc_TopLeft;
}

} // namespace quarvo
