// The map's nine numbered pin markers (slots 0 to 8): each slot is active or not and holds a map point. A marker is
// drawn as the slot's picture ("GISPinYellow1" to "GISPinYellow9", 32 x 32) whose lower-left corner stands at the
// viewer's screen position of its point.
//
// Nothing here raises: a slot number outside 0 to 8 changes nothing and reads as inactive at (0, 0); without a map
// or its viewer nothing is added, drawn or hit.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>

#include <array>
#include <memory>
#include <vector>

class QPainter;

namespace quarvo {

class TQClass_VYRA_Map;

class TVYRAMarkerManager {
public:
    static constexpr int MarkerCount = 9;
    static constexpr int MarkerSize = 32;

    // A manager of the map (none allowed) with its nine pictures loaded.
    static std::unique_ptr<TVYRAMarkerManager> CreateFromMap(TQClass_VYRA_Map* AMap);
    explicit TVYRAMarkerManager(TQClass_VYRA_Map* AMap);

    // The lowest free slot takes the point and the map is redrawn; -1 without a map or when all nine are active.
    int AddNextFree(const QPointF& AMapPoint);
    // The same for a screen point of the map's viewer.
    int AddNextFree(const QPoint& AScreenPoint);
    void SetMarker(int ASlot, const QPointF& AMapPoint);
    void DeleteMarker(int ASlot);
    bool IsActive(int ASlot) const;
    QPointF GetMarkerPos(int ASlot) const;
    bool HasFreeMarker() const;
    // The screen rectangle of the slot's marker; empty without a viewer.
    QRect MarkerRect(int ASlot) const;
    // Draws the active markers' pictures into their rectangles.
    void RedrawMarkers(QPainter& APainter) const;
    // The lowest active slot whose rectangle holds the screen point (right and bottom edges excluded); -1 for none.
    int MarkerHitTest(const QPoint& AScreenPoint) const;
    const std::vector<QImage>& ImageList() const { return FImageList; }

private:
    struct TMarker {
        bool Active = false;
        QPointF Point;
    };
    void Invalidate() const;
    static bool ValidSlot(int ASlot) { return ASlot >= 0 && ASlot < MarkerCount; }

    std::vector<QImage> FImageList;
    TQClass_VYRA_Map* FMap;
    std::array<TMarker, MarkerCount> FMarkers;
};

} // namespace quarvo
