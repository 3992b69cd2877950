// The legend snapshot of a map viewer: for each layer a legend layer with its caption, and for each kind of shape it
// holds (points, lines, areas) an item whose picture is that symbol drawn by a hidden viewer of its own at the map's
// view and the control's resolution. The map's legend on a printed layout reads the layers and pictures.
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

    int FDPI = 96;
    int FImageHeight = 15;
    int FImageWidth = 28;
    double FCurrentScale = 0;
    std::unique_ptr<TGIS_ViewerBmp> FSnapshotViewer;
    QList<QImage> FImageList;
    std::vector<TLegendLayer> FLayers;
    TLegendOptions FOptions;
};

} // namespace quarvo
