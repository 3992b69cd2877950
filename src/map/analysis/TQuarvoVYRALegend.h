// The legend snapshot of a map viewer: for each layer a legend layer with its caption, and for each kind of shape it
// holds (points, lines, areas) an item whose picture is that symbol drawn by a hidden viewer of its own at the map's
// view and the control's resolution. The map's legend on a printed layout reads the layers and pictures.
//
// A pixel layer gives one item per altitude-map zone of its parameters (AltitudeMapZoneKey followed by 1, 2, ...
// up to the first missing number): a zone text "min,max,colour,caption" whose colour is valid gives an item with
// the caption and a picture filled with that colour; a zone of another form is skipped.
//
// Subscribed to a viewer, the legend rebuilds itself for it and raises OnUpdate whenever an update of the viewer
// ends. It holds the viewer weakly and unsubscribes when it goes.
//
// Nothing here raises but GetLegendPicture, whose layer or item index outside its list raises the range error.
// A viewer that is empty or drawing (locked) gives an empty legend.
#pragma once

#include "map/kernel/TGIS_Extent.h"
#include "platform/EnumSet.h"

#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QIODevice;

namespace quarvo {

class IGIS_Viewer;
class TGIS_LayerPixel;
class TGIS_LayerVector;
class TGIS_ViewerBmp;

enum class TLegendOption : quint8 {
    lo_IgnoreInactiveLayers,
    lo_VectorLayers,
    lo_PixelLayers,
    lo_IgnoreLayerWithoutItems,
    lo_ImageBorders,
};
QUARVO_ENUM_RANGE(TLegendOption, lo_IgnoreInactiveLayers, lo_ImageBorders)
using TLegendOptions = EnumSet<TLegendOption>;

struct TLegendItem {
    QString Caption;
    // Into the control's image list; -1 without a picture.
    int ImageIndex = -1;
};

struct TLegendLayer {
    QString DisplayName;
    bool Active = true;
    bool LayerExpanded = true;
    std::vector<TLegendItem> LegendItems;
};

class TQuarvoVYRALegend {
public:
    TQuarvoVYRALegend();
    ~TQuarvoVYRALegend();
    TQuarvoVYRALegend(const TQuarvoVYRALegend&) = delete;
    TQuarvoVYRALegend& operator=(const TQuarvoVYRALegend&) = delete;

    // Empties the legend, then builds it for the viewer's layers in their order.
    void RebuildLegend(const IGIS_Viewer* AViewer);
    // Follows the viewer's updates from now on (a subscription to another viewer ends); none ends it.
    void Subscribe(const std::shared_ptr<IGIS_Viewer>& AViewer);
    void Unsubscribe();
    // The viewer's event: 1 (a complete update ended) rebuilds the legend for the viewer and raises OnUpdate.
    void SubscribedEvent(IGIS_Viewer& AViewer, int AEvent);
    // The parameter key of a pixel layer's zones, numbered from 1.
    static constexpr const char* AltitudeMapZoneKey = "Pixel.AltitudeMapZone";
    // Sets both sizes and empties the image list.
    void SetImageSize(int AWidth, int AHeight);
    int ImageWidth() const { return FImageWidth; }
    void SetImageWidth(int AValue);
    int ImageHeight() const { return FImageHeight; }
    void SetImageHeight(int AValue);
    int DPI() const { return FDPI; }
    void SetDPI(int AValue);
    // The item's picture written as a bitmap (BMP), the stream set back to 0; nothing with an empty image list.
    void GetLegendPicture(int ALayerIndex, int AItemIndex, QIODevice& AStream) const;

    const std::vector<TLegendLayer>& Layers() const { return FLayers; }
    const QList<QImage>& ImageList() const { return FImageList; }
    TLegendOptions Options() const { return FOptions; }
    void SetOptions(TLegendOptions AValue) { FOptions = AValue; }
    // The scale of the viewer of the last rebuild ("1:n" as n; 0 before).
    double CurrentScale() const { return FCurrentScale; }
    std::function<void()> OnUpdate;

private:
    void AddVectorItems(const TGIS_LayerVector& ALayer, TLegendLayer& ALegendLayer, const TGIS_Extent& AExtent);
    void AddPixelItems(const TGIS_LayerPixel& ALayer, TLegendLayer& ALegendLayer);

    int FDPI = 96;
    int FImageHeight = 15;
    int FImageWidth = 28;
    double FCurrentScale = 0;
    std::unique_ptr<TGIS_ViewerBmp> FSnapshotViewer;
    QList<QImage> FImageList;
    std::vector<TLegendLayer> FLayers;
    TLegendOptions FOptions;
    std::weak_ptr<IGIS_Viewer> FSubscribedViewer;
    int FSubscription = 0;
};

} // namespace quarvo
