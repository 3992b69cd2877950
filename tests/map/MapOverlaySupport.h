// A mini layout and an overlay helper for the overlay tests and pictures: the mini layout makes a red picture of
// its size for every object (with its opaque copy to draw on a map, as a renderer of layouts would), the helper
// offers one layer of point objects (field "INVID") instead of the map's query layers. A file that uses the mini
// layout states QUARVO_CLASS_IMPL(TTestMiniLayout) once.
#pragma once

#include "map/analysis/TQuarvoVYRAOverlayHelper.h"
#include "map/kernel/TGIS_LayerVector.h"

#include <QImage>

namespace quarvo {

// Makes a red picture of its size for every object, and its copy to draw on a map.
class TTestMiniLayout : public TQClass_VYRA_MiniLayout {
    QUARVO_CLASS(TTestMiniLayout, TQClass_VYRA_MiniLayout)
public:
    void SetSize(int AWidth, int AHeight) { SetImageSize(AWidth, AHeight); }
    int Made = 0;

protected:
    bool CreateOverlayPicture(const QString&, TVYRAOverlayObject& AOverlay) override {
        AOverlay.Png = std::make_unique<QImage>(ImageSizeX(), ImageSizeY(), QImage::Format_RGB32);
        AOverlay.Png->fill(Qt::red);
        AOverlay.Image = std::make_unique<QImage>(AOverlay.Png->convertToFormat(QImage::Format_ARGB32_Premultiplied));
        ++Made;
        return true;
    }
};

// The overlays of one layer of point objects.
class TTestOverlayHelper : public TQuarvoVYRAOverlayHelper {
public:
    TTestOverlayHelper(TQClass_VYRA_Map* AMap, TGIS_LayerVector* ALayer, TQClass_VYRA_MiniLayout* AMini)
        : TQuarvoVYRAOverlayHelper(AMap), Layer(ALayer), Mini(AMini) {}
    TGIS_LayerVector* Layer;
    TQClass_VYRA_MiniLayout* Mini;
    int Invalidated = 0;

protected:
    std::vector<TVYRAOverlaySource> OverlaySources() const override {
        return {{Layer, QStringLiteral("INVID"), {Mini}}};
    }
    QString DatabaseName() const override { return QStringLiteral("db"); }
    bool InPrintPreview() const override { return false; }
    TGIS_Extent ViewExtent() const override { return DisplayExtent; }
    void InvalidateView() override { ++Invalidated; }
};

// Adds a point object with that id.
inline void AddOverlayPoint(TGIS_LayerVector& ALayer, const QString& AID, double AX, double AY) {
    auto shape = ALayer.AddShapeFromText(QStringLiteral("POINT(%1 %2)").arg(AX).arg(AY));
    shape->SetField(QStringLiteral("INVID"), AID);
}

} // namespace quarvo
