// The non-visual viewer of the GIS kernel: an ordered list of layers (owned, the first drawn at the bottom), the
// coordinate system of the view, the visible extent on a device of a size and resolution, zoom, scale text "1:n",
// rotation, the update lock, the layer groups, an "update ended" callback and listeners, and after-paint listeners.
// Draw paints the layers onto a QPainter (the renderer: QuarvoGisRenderer.h), then lets the listeners draw over them.
//
// Nothing here raises for a missing layer or group: they give none, -1 or false.
#pragma once

#include "map/kernel/QuarvoGisRenderer.h"
#include "map/kernel/TGIS_Extent.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QPainter;
class QTimer;
typedef void* OGRSpatialReferenceH;

namespace quarvo {

class TGIS_Layer;
class TGIS_LayerVector;

class IGIS_Viewer {
public:
    IGIS_Viewer();
    virtual ~IGIS_Viewer();
    IGIS_Viewer(const IGIS_Viewer&) = delete;
    IGIS_Viewer& operator=(const IGIS_Viewer&) = delete;

    // Layers. Add takes the layer over and puts it on top; a layer without a name gets "Layer n".
    TGIS_Layer* Add(std::unique_ptr<TGIS_Layer> ALayer);
    int Items() const { return int(FLayers.size()); }
    TGIS_Layer* Item(int AIndex) const;
    // By name, case ignored.
    TGIS_Layer* Get(const QString& AName) const;
    int IndexOf(const TGIS_Layer* ALayer) const;
    // Takes the layer out of the list and its group; the caller owns it then.
    std::unique_ptr<TGIS_Layer> Remove(TGIS_Layer* ALayer);
    void Delete(const QString& AName);
    void Move(int AFrom, int ATo);
    void Clear();
    bool IsEmpty() const { return FLayers.empty(); }

    // The view's system (0: none; the layers' coordinates are drawn as they are).
    int EPSG() const { return FEPSG; }
    void SetEPSG(int ACode);
    OGRSpatialReferenceH SpatialReference() const { return FSpatialReference; }

    // The device: its size in pixels and its resolution (96 pixels per inch by default).
    QSize Size() const { return FSize; }
    void SetSize(const QSize& ASize);
    int PPI() const { return FPPI; }
    void SetPPI(int AValue) { FPPI = AValue > 0 ? AValue : 96; }

    // The union of the active layers' extents in the view's system; all zero when there is none.
    TGIS_Extent FullExtent() const;
    // The extent that the device shows (before rotation): the centre and the zoom fix it.
    TGIS_Extent VisibleExtent() const;
    // Shows the whole extent: the centre becomes its centre and the zoom the largest at which it fits the device.
    void SetVisibleExtent(const TGIS_Extent& AExtent);
    QPointF Center() const { return FCenter; }
    void SetCenter(const QPointF& ACenter);
    // Device pixels per map unit.
    double Zoom() const { return FZoom; }
    void SetZoom(double AValue);
    // "1:n", n the rounded ratio of a length on the map to the same length on the device (map units taken as
    // metres; degrees at the equator's 111,319.49 m).
    QString ScaleAsText() const;
    // Takes "1:n" (or "n"); another text changes nothing and gives false.
    bool SetScaleAsText(const QString& AText);
    // Degrees, counter-clockwise, about the centre.
    double Rotation() const { return FRotation; }
    void SetRotation(double ADegrees);
    // The map point the rotation turns about once one is set; the centre before.
    QPointF RotationPoint() const { return FHasRotationPoint ? FRotationPoint : FCenter; }
    void SetRotationPoint(const QPointF& APoint);

    // Device position of a map point, and back (with the rotation).
    QPointF MapToScreen(const QPointF& APoint) const;
    QPointF ScreenToMap(const QPointF& APoint) const;

    // The update lock: changes made while it is held end with one "update ended" call when the last Unlock
    // releases it; without the lock every change of the view calls it at once.
    void Lock() { ++FLockCount; }
    void Unlock();
    bool IsLocked() const { return FLockCount > 0; }
    std::function<void(IGIS_Viewer& Viewer)> OnUpdateEnded;
    // Further listeners of the viewer's events besides OnUpdateEnded (the viewer window's), called after it in the
    // order of subscription with the event number. Subscribe gives the number for Unsubscribe; a listener may
    // unsubscribe itself or another while it is called. Listeners are not owned: each unsubscribes before it goes.
    static constexpr int GIS_SUBSCRIBED_UPDATE_END = 1; // a complete update of the map has ended
    using TGIS_SubscribeEvent = std::function<void(IGIS_Viewer& Viewer, int AEvent)>;
    int Subscribe(TGIS_SubscribeEvent AListener);
    void Unsubscribe(int ASubscription);
    // Reports "update ended" to OnUpdateEnded and every listener, lock or not.
    void NotifyUpdateEnded();

    // Layer groups: each layer stands in at most one group; groups keep their order of creation.
    bool AddGroup(const QString& AName);
    QStringList GroupNames() const;
    QStringList GroupLayers(const QString& AGroup) const;
    // The group of the layer; empty when it stands in none.
    QString GroupOf(const TGIS_Layer* ALayer) const;
    // False when the layer is not in the list or the group is missing and ACreate is off.
    bool MoveLayerToGroup(const TGIS_Layer* ALayer, const QString& AGroup, bool ACreate);
    bool RenameGroup(const QString& AOld, const QString& ANew);
    bool DeleteGroup(const QString& AName);
    void ClearGroups();
    // The groups as text: a first line "[QuarvoGroups]", then per group a line "Group=" + its name followed by one
    // line "Layer=" + name for each layer it holds (CR LF between lines). Empty when there is no group.
    QString HierarchyText() const;
    // Replaces the groups by those of such a text; layers the viewer does not hold are left out. A text of another
    // form changes nothing and gives false.
    bool ParseHierarchy(const QString& AText);

    // The view for the renderer.
    TGIS_ViewState ViewState() const;
    // Draws the active layers onto the painter over the device rectangle (0, 0, Size), then a flashing shape while
    // its flash shows it, then what the after-paint listeners draw.
    void Draw(QPainter& APainter) const;
    // The after-paint listeners: each draws over the layers at the end of every Draw, in the order of subscription,
    // on the painter and in the device coordinates of that Draw (the map bound to the viewer draws its overlays and
    // markers so). SubscribePaintExtra gives the number for UnsubscribePaintExtra; listeners are not owned: each
    // unsubscribes before it goes.
    using TGIS_PaintExtraEvent = std::function<void(const IGIS_Viewer& Viewer, QPainter& APainter)>;
    int SubscribePaintExtra(TGIS_PaintExtraEvent AListener);
    void UnsubscribePaintExtra(int ASubscription);

    // Flashing a shape: a copy of it is drawn over the layers in FlashColor (markers, lines and areas, no label),
    // shown and hidden in turn ATimes; every step asks for an update. A running flash is replaced; an unknown shape
    // ends it. With an event loop the steps follow every FlashInterval milliseconds.
    void Flash(const TGIS_LayerVector& ALayer, qint64 AUid, int ATimes = 3);
    // The next step of the flash: shown becomes hidden and back; after the last hidden step the flash ends.
    void FlashStep();
    void StopFlash();
    bool IsFlashing() const { return FFlashSteps > 0; }
    // The current step shows the shape.
    bool FlashShown() const { return FFlashSteps > 0 && FFlashSteps % 2 == 0; }
    static inline const QColor FlashColor{255, 0, 255};
    static constexpr int FlashInterval = 150;

protected:
    void Changed();

private:
    struct TGroup {
        QString Name;
        QStringList Layers;
    };
    TGroup* FindGroup(const QString& AName);
    const TGroup* FindGroup(const QString& AName) const;

    std::vector<std::unique_ptr<TGIS_Layer>> FLayers;
    std::vector<TGroup> FGroups;
    int FEPSG = 0;
    OGRSpatialReferenceH FSpatialReference = nullptr;
    QSize FSize{100, 100};
    int FPPI = 96;
    QPointF FCenter;
    double FZoom = 1;
    double FRotation = 0;
    bool FHasRotationPoint = false;
    QPointF FRotationPoint;
    int FLockCount = 0;
    bool FChangedWhileLocked = false;
    std::vector<std::pair<int, TGIS_SubscribeEvent>> FSubscribers;
    int FLastSubscription = 0;
    std::vector<std::pair<int, TGIS_PaintExtraEvent>> FPaintListeners;
    int FLayerNumber = 0;
    // the flashing shape in a layer of its own, and the steps left (even: shown)
    std::unique_ptr<TGIS_LayerVector> FFlashLayer;
    int FFlashSteps = 0;
    std::unique_ptr<QTimer> FFlashTimer;
};

// The viewer with a picture of its own: Draw paints the layers into Bitmap at the viewer's size.
class TGIS_ViewerBmp : public IGIS_Viewer {
public:
    QImage Bitmap() const;
};

} // namespace quarvo
