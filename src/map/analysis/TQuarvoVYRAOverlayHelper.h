// The overlays of a map: after every complete redraw of the interactive map (or for the extent of a layout) the
// helper decides which objects of the query layers are in view and lets the layers' mini layouts build, remove and
// draw their pictures. Receivers (the overlay manager of a layout) hear of each picture made or removed.
#pragma once

#include "elements/TQClass_VYRA_LayerConfig.h"
#include "map/kernel/TGIS_Extent.h"
#include "platform/ClassInfo.h"

#include <QPointF>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QPainter;

namespace quarvo {

class IGIS_Viewer;
class TGIS_LayerVector;
class TQClass_VYRA_Map;
class TStringList;

// A position the mini layouts keep for an object: the centroid of its shape in the map's coordinates. The helper owns
// one per layer and object for its lifetime, so that a mini layout's overlay never outlives its shape.
class TVYRAOverlayShape : public TObject {
public:
    QString ObjectID;
    QPointF Centroid;
};

// A layer whose objects can have overlays: its kernel layer, its object-id field and its mini layouts in order.
struct TVYRAOverlaySource {
    TGIS_LayerVector* Layer = nullptr;
    QString IDField;
    std::vector<TQClass_VYRA_MiniLayout*> MiniLayouts;
};

class TQuarvoVYRAOverlayHelper {
public:
    explicit TQuarvoVYRAOverlayHelper(TQClass_VYRA_Map* AMap);
    virtual ~TQuarvoVYRAOverlayHelper();
    TQuarvoVYRAOverlayHelper(const TQuarvoVYRAOverlayHelper&) = delete;
    TQuarvoVYRAOverlayHelper& operator=(const TQuarvoVYRAOverlayHelper&) = delete;

    // A helper of the map; none when the object is no map.
    static std::unique_ptr<TQuarvoVYRAOverlayHelper> CreateFromMap(TObject* AMap);

    bool Active() const { return FActive; }
    // True follows the map's viewer (subscribed to its events, once) and rebuilds the overlays at once; false stops
    // following it.
    void SetActive(bool AValue);
    // Leaves the viewer's listeners and stops following it.
    void UnsubscribeViewer();
    // A viewer event: 1 (a complete update of the map has ended) rebuilds the overlays of the interactive map.
    void GIS_Subscribe(int AEvent);

    // Brings the overlays of every active layer with mini layouts in line with the objects: with an id list the
    // first shape of each id, else every shape in the extent whose id is not empty.
    void RebuildOverlays(const TStringList* AIDs = nullptr);
    // Each mini layout draws its pictures; AMapToDevice places a map point on the device.
    void RedrawOverlays(QPainter& APainter, const std::function<QPoint(const QPointF&)>& AMapToDevice) const;
    // An active layer has an active mini layout.
    bool HasOverlays() const;
    // An active mini layout of an active layer holds a picture to draw.
    bool HasOverlayPictures() const;
    // By the first mini layout of that name among the layers in map order.
    TVYRAOverlayObject* FindActiveOverlayObject(const QString& AMiniLayoutName, const QString& AObjectID) const;
    void OverlayDimensionByName(const QString& AMiniLayoutName, int& AWidth, int& AHeight) const;
    TPlacementCorner OverlayPlacementByName(const QString& AMiniLayoutName) const;
    // The map position of an overlay's shape; not a number without one.
    static QPointF ShapeCentroid(const TVYRAOverlayObject& AOverlay);

    TGIS_Extent DisplayExtent;
    TVYRAMapMode MapMode = TVYRAMapMode::vmm_Interactive;
    TVYRAOverlayEvent OnOverlayImageCreate;
    TVYRAOverlayEvent OnOverlayImageRemove;
    // The viewer's pixels per inch; 96 without a viewer.
    int DPI() const;
    bool Rebuilding() const { return FRebuilding; }

protected:
    // The layers of the map that take part: active query layers whose settings hold a mini layout.
    virtual std::vector<TVYRAOverlaySource> OverlaySources() const;
    virtual QString DatabaseName() const;
    virtual bool InPrintPreview() const;
    virtual TGIS_Extent ViewExtent() const;
    virtual void InvalidateView();

private:
    TQClass_VYRA_MiniLayout* MiniLayoutByName(const QString& AName) const;
    TVYRAOverlayShape* ShapeFor(const TGIS_LayerVector* ALayer, const QString& AObjectID, const QPointF& ACentroid);

    TQClass_VYRA_Map* FMap;
    std::weak_ptr<IGIS_Viewer> FSubscribedViewer;
    int FSubscription = 0;
    bool FActive = false;
    bool FRebuilding = false;
    std::map<std::pair<const TGIS_LayerVector*, QString>, std::unique_ptr<TVYRAOverlayShape>> FShapes;
};

// The object-id condition of the kernel's query for one id: the field equal to the id as quoted text, with
// apostrophes in the id doubled.
QString OverlayIDCondition(const QString& AIDField, const QString& AObjectID);

} // namespace quarvo
