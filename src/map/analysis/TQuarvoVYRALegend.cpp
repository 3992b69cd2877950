/*
 * Keeps a legend in two linked stores: layer entries whose items carry an index, and a flat list
 * of pictures that index points into. A rebuild clears both, walks the viewer's layers and sends
 * each to the vector or pixel path, which appends a picture and its item together. Symbols are
 * drawn by rendering a throwaway layer with the hidden viewer's state, while zone pictures are
 * plain fills. During a subscription the end of a viewer update starts the rebuild. Options, size
 * and resolution shape the pictures of the next rebuild, so set them before it.
 */
#include "map/analysis/TQuarvoVYRALegend.h"

#include "map/analysis/TImageFromColorValues.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/QuarvoGisRenderer.h"
#include "map/kernel/TGIS_LayerPixel.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "platform/Exceptions.h"

#include <QBuffer>
#include <QIODevice>
#include <QPainter>

namespace quarvo {

namespace {

// The "n" of the viewer's "1:n"; 0 when the text holds none.
double ScaleOf(const IGIS_Viewer& AViewer) {
    const QString text = AViewer.ScaleAsText();
    const int colon = text.indexOf(QLatin1Char(':'));
    bool ok = false;
    // Without a colon the index is -1, so mid(0) parses the whole text: "5000" gives 5000 just as
    // "1:5000" does.
    const double value = text.mid(colon + 1).toDouble(&ok);
    return ok ? value : 0;
}

// Gives a sample shape as WKT, centred in the extent and spanning a fifth of its width and height,
// so the symbol fills the same share of the picture at any map scale. For x 0..100 and y 0..50 the
// centre is 50 25, dx is 10 and dy is 5, and the line runs from 40 20 to 60 30.
QString ShapeText(TGIS_ShapeType AType, const TGIS_Extent& E) {
    const double cx = E.XMin + E.Width() / 2;
    const double cy = E.YMin + E.Height() / 2;
    const double dx = E.Width() / 10;
    const double dy = E.Height() / 10;
    // Seventeen significant digits carry a double through text unchanged; with fewer, the corners
    // of a tiny extent at large coordinates could merge into one point.
    const auto point = [](double x, double y) {
        return QString::number(x, 'g', 17) + QLatin1Char(' ') + QString::number(y, 'g', 17);
    };
    switch (AType) {
    case TGIS_ShapeType::Point:
        return QStringLiteral("POINT (") + point(cx, cy) + QLatin1Char(')');
    case TGIS_ShapeType::Arc:
        return QStringLiteral("LINESTRING (") + point(cx - dx, cy - dy) + QStringLiteral(", ") +
               point(cx + dx, cy + dy) + QLatin1Char(')');
    // The first corner is repeated as the last because a WKT ring has to be closed.
    default:
        // a triangle
        return QStringLiteral("POLYGON ((") + point(cx - dx, cy - dy) + QStringLiteral(", ") + point(cx + dx, cy + dy) +
               QStringLiteral(", ") + point(cx + dx, cy - dy) + QStringLiteral(", ") + point(cx - dx, cy - dy) +
               QStringLiteral("))");
    }
}

} // namespace

TQuarvoVYRALegend::TQuarvoVYRALegend() : FSnapshotViewer(std::make_unique<TGIS_ViewerBmp>()) {
    FSnapshotViewer->SetSize(QSize(FImageWidth, FImageHeight));
    FSnapshotViewer->SetPPI(FDPI);
}

// The viewer's callback captures this object, so it has to be removed before the object is gone.
TQuarvoVYRALegend::~TQuarvoVYRALegend() {
    Unsubscribe();
}

// Dropping the earlier subscription first keeps at most one callback registered, even when the
// same viewer is passed twice.
void TQuarvoVYRALegend::Subscribe(const std::shared_ptr<IGIS_Viewer>& AViewer) {
    Unsubscribe();
    if (!AViewer) return;
    FSubscribedViewer = AViewer;
    FSubscription = AViewer->Subscribe([this](IGIS_Viewer& AView, int AEvent) { SubscribedEvent(AView, AEvent); });
}

// A viewer that has already been destroyed cannot be locked and needs no call; the fields are
// reset either way, so repeated calls do nothing more.
void TQuarvoVYRALegend::Unsubscribe() {
    if (const std::shared_ptr<IGIS_Viewer> viewer = FSubscribedViewer.lock()) viewer->Unsubscribe(FSubscription);
    FSubscribedViewer.reset();
    FSubscription = 0;
}

// The rebuild comes before OnUpdate so that a receiver reads the new layers. OnUpdate is raised
// even when the rebuild ended with an empty legend.
void TQuarvoVYRALegend::SubscribedEvent(IGIS_Viewer& AViewer, int AEvent) {
    if (AEvent != IGIS_Viewer::GIS_SUBSCRIBED_UPDATE_END) return;
    RebuildLegend(&AViewer);
    if (OnUpdate) OnUpdate();
}

// A negative width is stored as 0, which makes later rebuilds create items without pictures. The
// hidden viewer still gets at least 1 by 1 pixel. Pictures already made keep their old size.
void TQuarvoVYRALegend::SetImageWidth(int AValue) {
    FImageWidth = std::max(0, AValue);
    FSnapshotViewer->SetSize(QSize(std::max(1, FImageWidth), std::max(1, FImageHeight)));
}

void TQuarvoVYRALegend::SetImageHeight(int AValue) {
    FImageHeight = std::max(0, AValue);
    FSnapshotViewer->SetSize(QSize(std::max(1, FImageWidth), std::max(1, FImageHeight)));
}

void TQuarvoVYRALegend::SetImageSize(int AWidth, int AHeight) {
    SetImageWidth(AWidth);
    SetImageHeight(AHeight);
    // The layer entries stay, with indexes into a list that is now empty; GetLegendPicture writes
    // nothing until the next rebuild fills it.
    FImageList.clear();
}

void TQuarvoVYRALegend::SetDPI(int AValue) {
    FDPI = AValue > 0 ? AValue : 96;
    FSnapshotViewer->SetPPI(FDPI);
}

void TQuarvoVYRALegend::RebuildLegend(const IGIS_Viewer* AViewer) {
    FImageList.clear();
    FLayers.clear();
    if (!AViewer || AViewer->IsEmpty() || AViewer->IsLocked()) return;
    FCurrentScale = ScaleOf(*AViewer);
    const TGIS_Extent extent = AViewer->VisibleExtent();
    for (int i = 0; i < AViewer->Items(); ++i) {
        const TGIS_Layer* layer = AViewer->Item(i);
        if (!layer || (FOptions.Contains(TLegendOption::lo_IgnoreInactiveLayers) && !layer->Active())) continue;
        TLegendLayer entry;
        entry.DisplayName = layer->Caption();
        entry.Active = layer->Active();
        entry.LayerExpanded = !layer->Collapsed();
        if (FOptions.Contains(TLegendOption::lo_VectorLayers))
            if (const auto* vector = dynamic_cast<const TGIS_LayerVector*>(layer))
                AddVectorItems(*vector, entry, extent);
        if (FOptions.Contains(TLegendOption::lo_PixelLayers))
            if (const auto* pixel = dynamic_cast<const TGIS_LayerPixel*>(layer)) AddPixelItems(*pixel, entry);
        // This can be decided only after both item steps have run. A picture is appended only
        // together with an item, so a skipped entry leaves no stray picture behind and later
        // indexes stay right.
        if (FOptions.Contains(TLegendOption::lo_IgnoreLayerWithoutItems) && entry.LegendItems.empty()) continue;
        FLayers.push_back(std::move(entry));
    }
}

// Scans the shapes first to learn which kinds occur, then makes one item per kind in the fixed
// order point, line, polygon, whatever the order of the shapes in the layer.
void TQuarvoVYRALegend::AddVectorItems(const TGIS_LayerVector& ALayer, TLegendLayer& ALegendLayer,
                                       const TGIS_Extent& AExtent) {
    bool points = false, arcs = false, polygons = false;
    ALayer.Loop(nullptr, QString(), [&](TGIS_Shape& shape) {
        switch (shape.ShapeType()) {
        case TGIS_ShapeType::Point:
        case TGIS_ShapeType::MultiPoint:
            points = true;
            break;
        case TGIS_ShapeType::Arc:
            arcs = true;
            break;
        case TGIS_ShapeType::Polygon:
            polygons = true;
            break;
        default:
            break;
        }
        // False ends the loop as soon as the three kinds have been seen; a layer holding fewer
        // kinds is scanned to its end.
        return !(points && arcs && polygons);
    });
    const QString caption = ALayer.Params().Value(QStringLiteral("Legend"), ALayer.Caption());
    for (const auto& [present, type] : {std::pair{points, TGIS_ShapeType::Point}, std::pair{arcs, TGIS_ShapeType::Arc},
                                        std::pair{polygons, TGIS_ShapeType::Polygon}}) {
        if (!present) continue;
        TLegendItem item;
        item.Caption = caption;
        // With no picture size or a flat extent the item is still added, and its ImageIndex stays
        // -1.
        if (FImageWidth > 0 && FImageHeight > 0 && AExtent.Width() > 0 && AExtent.Height() > 0) {
            TGIS_LayerVector snapshot;
            // The sample layer takes over the real layer's parameters, so its shape is drawn with
            // the same symbol settings.
            snapshot.Params().SetText(ALayer.Params().Text());
            // the symbol alone: no label in the picture
            snapshot.Params().SetValue(QLatin1String(TGIS_ParamsList::LabelField), QString());
            snapshot.AddShapeFromText(ShapeText(type, AExtent));
            FSnapshotViewer->SetSize(QSize(FImageWidth, FImageHeight));
            FSnapshotViewer->SetVisibleExtent(AExtent);
            QImage picture(FImageWidth, FImageHeight, QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::white);
            {
                // This block destroys the painter before the picture is appended, so the list
                // receives a finished image that no painter still works on.
                QPainter painter(&picture);
                GisDrawLayer(FSnapshotViewer->ViewState(), snapshot, painter);
                // the border along the picture's edges: opaque black, not filled
                if (FOptions.Contains(TLegendOption::lo_ImageBorders)) {
                    painter.setPen(QPen(Qt::black, 1));
                    painter.setBrush(Qt::NoBrush);
                    // A one-pixel outline reaches one pixel beyond the rectangle's width and
                    // height, hence the -1: at 28 by 15 it covers columns 0 to 27 and rows 0 to
                    // 14.
                    painter.drawRect(QRect(0, 0, FImageWidth - 1, FImageHeight - 1));
                }
            }
            FImageList.append(picture);
            item.ImageIndex = int(FImageList.size()) - 1;
        }
        ALegendLayer.LegendItems.push_back(item);
    }
}

void TQuarvoVYRALegend::AddPixelItems(const TGIS_LayerPixel& ALayer, TLegendLayer& ALegendLayer) {
    static const TImageFromColorValues colors;
    for (int number = 1;; ++number) {
        const QString key = QLatin1String(AltitudeMapZoneKey) + QString::number(number);
        // A gap in the numbering ends the search: with zones 1, 2 and 4, zone 4 is not reached. A
        // malformed zone 2 is merely skipped and zone 3 is still read.
        if (!ALayer.Params().Contains(key)) break;
        // "min,max,colour,caption"
        const QStringList parts = ALayer.Params().Value(key).split(QLatin1Char(','));
        // Empty parts count, so a zone may have an empty caption, but a caption containing a comma
        // makes five parts and the zone is skipped.
        if (parts.size() != 4) continue;
        const TColorValuesResult color = colors.GetColorFrom(parts[2]);
        if (!color.Valid) continue;
        TLegendItem item;
        item.Caption = parts[3];
        if (FImageWidth > 0 && FImageHeight > 0) {
            QImage picture(FImageWidth, FImageHeight, QImage::Format_ARGB32_Premultiplied);
            picture.fill(QColor(color.Red, color.Green, color.Blue, color.Alpha));
            FImageList.append(picture);
            item.ImageIndex = int(FImageList.size()) - 1;
        }
        ALegendLayer.LegendItems.push_back(item);
    }
}

void TQuarvoVYRALegend::GetLegendPicture(int ALayerIndex, int AItemIndex, QIODevice& AStream) const {
    // This test precedes the index checks, so a wrong index raises nothing while there are no
    // pictures.
    if (FImageList.isEmpty()) return;
    CheckCollectionIndex(ALayerIndex, int(FLayers.size()));
    const TLegendLayer& layer = FLayers[size_t(ALayerIndex)];
    CheckCollectionIndex(AItemIndex, int(layer.LegendItems.size()));
    const int index = layer.LegendItems[size_t(AItemIndex)].ImageIndex;
    if (index < 0 || index >= FImageList.size()) return;
    if (!AStream.isOpen()) AStream.open(QIODevice::ReadWrite);
    // The conversion drops the alpha channel before the bitmap is written. A stream opened here is
    // left open for the caller, who can read from the start after the seek.
    FImageList[index].convertToFormat(QImage::Format_RGB32).save(&AStream, "BMP");
    AStream.seek(0);
}

} // namespace quarvo
