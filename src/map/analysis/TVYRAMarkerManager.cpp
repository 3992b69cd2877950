/*
 * Holds the pins as map points and works out their pixels only when asked, so panning or zooming
 * leaves no stored screen position to update. MarkerRect makes that conversion for both
 * RedrawMarkers and MarkerHitTest, which keeps the drawn picture and the clickable area the same.
 * A change to a slot writes the array first and then invalidates the whole map; the pins
 * themselves appear when RedrawMarkers is given a painter.
 */
#include "map/analysis/TVYRAMarkerManager.h"

#include "map/kernel/IGIS_Viewer.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "runtime/ui/QuarvoImages.h"

#include <QPainter>

namespace quarvo {

std::unique_ptr<TVYRAMarkerManager> TVYRAMarkerManager::CreateFromMap(TQClass_VYRA_Map* AMap) {
    return std::make_unique<TVYRAMarkerManager>(AMap);
}

TVYRAMarkerManager::TVYRAMarkerManager(TQClass_VYRA_Map* AMap) : FMap(AMap) {
    // Pictures are appended in slot order, so the list index is the slot number: slot 0 gets
    // GISPinYellow1, slot 8 gets GISPinYellow9.
    for (int slot = 0; slot < MarkerCount; ++slot)
        FImageList.push_back(LoadPNGResourceBitmap(QStringLiteral("GISPinYellow") + QString::number(slot + 1))
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void TVYRAMarkerManager::Invalidate() const {
    if (FMap) FMap->InvalidateWholeMap();
}

int TVYRAMarkerManager::AddNextFree(const QPointF& AMapPoint) {
    if (!FMap) return -1;
    for (int slot = 0; slot < MarkerCount; ++slot)
        if (!FMarkers[size_t(slot)].Active) {
            FMarkers[size_t(slot)] = {true, AMapPoint};
            Invalidate();
            return slot;
        }
    return -1;
}

int TVYRAMarkerManager::AddNextFree(const QPoint& AScreenPoint) {
    const IGIS_Viewer* viewer = FMap ? FMap->GISView() : nullptr;
    if (!viewer) return -1;
    return AddNextFree(viewer->ScreenToMap(QPointF(AScreenPoint)));
}

void TVYRAMarkerManager::SetMarker(int ASlot, const QPointF& AMapPoint) {
    if (!FMap || !ValidSlot(ASlot)) return;
    FMarkers[size_t(ASlot)] = {true, AMapPoint};
    Invalidate();
}

void TVYRAMarkerManager::DeleteMarker(int ASlot) {
    if (!FMap || !ValidSlot(ASlot)) return;
    // Only the flag is cleared; GetMarkerPos goes on returning the old point until the slot is
    // filled again.
    FMarkers[size_t(ASlot)].Active = false;
    Invalidate();
}

bool TVYRAMarkerManager::IsActive(int ASlot) const {
    return ValidSlot(ASlot) && FMarkers[size_t(ASlot)].Active;
}

QPointF TVYRAMarkerManager::GetMarkerPos(int ASlot) const {
    return ValidSlot(ASlot) ? FMarkers[size_t(ASlot)].Point : QPointF();
}

bool TVYRAMarkerManager::HasFreeMarker() const {
    for (const TMarker& marker : FMarkers)
        if (!marker.Active) return true;
    return false;
}

// Does not look at Active, so callers test IsActive first.
QRect TVYRAMarkerManager::MarkerRect(int ASlot) const {
    const IGIS_Viewer* viewer = FMap ? FMap->GISView() : nullptr;
    if (!viewer || !ValidSlot(ASlot)) return {};
    const QPoint corner = viewer->MapToScreen(FMarkers[size_t(ASlot)].Point).toPoint();
    // The rectangle reaches up from the point: a screen position of (100, 200) gives x 100 to 131
    // and y 168 to 199.
    return {corner.x(), corner.y() - MarkerSize, MarkerSize, MarkerSize};
}

void TVYRAMarkerManager::RedrawMarkers(QPainter& APainter) const {
    for (int slot = 0; slot < MarkerCount; ++slot)
        if (IsActive(slot))
            if (const QRect rect = MarkerRect(slot); !rect.isEmpty())
                APainter.drawImage(rect, FImageList[size_t(slot)]);
}

int TVYRAMarkerManager::MarkerHitTest(const QPoint& AScreenPoint) const {
    for (int slot = 0; slot < MarkerCount; ++slot)
        if (IsActive(slot))
            if (const QRect rect = MarkerRect(slot); rect.contains(AScreenPoint)) return slot;
    return -1;
}

} // namespace quarvo
