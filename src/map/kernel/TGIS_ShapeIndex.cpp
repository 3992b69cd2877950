/*
 * Finds shapes by box from three stores kept side by side: a map with the current box of each id,
 * a tree that stays as it was at its last build, and a list of the ids written since. Writes touch
 * the map and the list; a search first decides whether to build the tree anew, then takes
 * candidates from tree and list and checks each against the map. The map is thus the one source of
 * truth, and an outdated tree costs time, not correctness. The union of the boxes is cached apart
 * and computed again on demand.
 */
#include "map/kernel/TGIS_ShapeIndex.h"

#include "map/kernel/TGIS_Geos.h"

#include <algorithm>

namespace quarvo {

namespace {

// The node capacity of the tree.
constexpr size_t TreeNodeCapacity = 10;
// The recent boxes a search goes through one by one before the tree is built anew.
constexpr size_t RecentMinimum = 256;

bool Meets(const TGIS_Extent& ABox, const TGIS_Extent& AExtent) {
    return ABox.XMin <= AExtent.XMax && ABox.XMax >= AExtent.XMin && ABox.YMin <= AExtent.YMax &&
           ABox.YMax >= AExtent.YMin;
}

// A GEOS geometry of the box: a point for a box without area, else its rectangle.
TGeosGeometry BoxGeometry(GEOSContextHandle_t AHandle, const TGIS_Extent& ABox) {
    // Both sides must be zero for a point: (2, 3) to (2, 3) gives one, while (2, 3) to (2, 7)
    // still goes to the rectangle call.
    GEOSGeometry* geometry = ABox.XMin == ABox.XMax && ABox.YMin == ABox.YMax
                                 ? GEOSGeom_createPointFromXY_r(AHandle, ABox.XMin, ABox.YMin)
                                 : GEOSGeom_createRectangle_r(AHandle, ABox.XMin, ABox.YMin, ABox.XMax, ABox.YMax);
    return TGeosGeometry(geometry, {AHandle});
}

} // namespace

TGIS_ShapeIndex::TGIS_ShapeIndex() : FHandle(GisGeosContext()) {}

TGIS_ShapeIndex::~TGIS_ShapeIndex() {
    DropTree();
}

void TGIS_ShapeIndex::DropTree() {
    // The items are ids stored as pointer values, so there is no item memory to free with the
    // tree.
    if (FTree && FHandle) GEOSSTRtree_destroy_r(FHandle, FTree);
    FTree = nullptr;
}

void TGIS_ShapeIndex::Insert(qint64 AUid, const TGIS_Extent& ABox) {
    // a shape written again where it stood (a flag or a field changed) changes nothing here
    if (const auto known = FBoxes.find(AUid); known != FBoxes.end() && known->second.XMin == ABox.XMin &&
                                              known->second.YMin == ABox.YMin && known->second.XMax == ABox.XMax &&
                                              known->second.YMax == ABox.YMax)
        return;
    const bool added = FBoxes.insert_or_assign(AUid, ABox).second;
    // An STRtree takes no more entries once it has been searched, so the id waits here. Without a
    // tree nothing needs to wait, since Build reads the whole map.
    if (FTree) FRecent.push_back(AUid);
    // The replaced box may have been the one that reached furthest, so the union could shrink and
    // cannot be corrected by merging.
    if (!added) FExtentValid = false;
    if (FExtentValid) {
        FExtent = {std::min(FExtent.XMin, ABox.XMin), std::min(FExtent.YMin, ABox.YMin),
                   std::max(FExtent.XMax, ABox.XMax), std::max(FExtent.YMax, ABox.YMax)};
    }
}

void TGIS_ShapeIndex::Remove(qint64 AUid) {
    if (FBoxes.erase(AUid) > 0) FExtentValid = false;
}

void TGIS_ShapeIndex::Build() {
    DropTree();
    FRecent.clear();
    if (!FHandle) return;
    FTree = GEOSSTRtree_create_r(FHandle, TreeNodeCapacity);
    // With no tree FTree stays null, and Query goes through all boxes instead.
    if (!FTree) return;
    for (const auto& [uid, box] : FBoxes) {
        const TGeosGeometry geometry = BoxGeometry(FHandle, box);
        if (geometry) GEOSSTRtree_insert_r(FHandle, FTree, geometry.get(), reinterpret_cast<void*>(quintptr(uid)));
    }
}

std::vector<qint64> TGIS_ShapeIndex::Query(const TGIS_Extent& AExtent) {
    // With 10,000 boxes the limit is 1,250 waiting entries, with 800 it is 256. The list counts
    // writes, so an id moved twice counts twice.
    if (!FTree || FRecent.size() > std::max(RecentMinimum, FBoxes.size() / 8)) Build();
    std::vector<qint64> found;
    const auto take = [&](qint64 AUid) {
        const auto box = FBoxes.find(AUid);
        if (box != FBoxes.end() && Meets(box->second, AExtent)) found.push_back(AUid);
    };
    if (FTree) {
        const TGeosGeometry probe = BoxGeometry(FHandle, AExtent);
        if (probe) {
            // GEOS calls back through a plain function pointer, which cannot capture; this struct
            // carries the lambda through the user pointer.
            struct TVisit {
                decltype(take)& Take;
            } visit{take};
            GEOSSTRtree_query_r(
                FHandle, FTree, probe.get(),
                [](void* AItem, void* AUser) {
                    static_cast<TVisit*>(AUser)->Take(qint64(reinterpret_cast<quintptr>(AItem)));
                },
                &visit);
        }
    } else {
        for (const auto& [uid, box] : FBoxes)
            if (Meets(box, AExtent)) found.push_back(uid);
    }
    // After a failed build this list is empty, because Build clears it first.
    for (const qint64 uid : FRecent) take(uid);
    // An id changed since the build can come from the tree and from the list, even several times.
    // Sorting brings the repeats together, which std::unique needs.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

TGIS_Extent TGIS_ShapeIndex::Extent() {
    if (!FExtentValid) {
        bool first = true;
        FExtent = {};
        for (const auto& [uid, box] : FBoxes) {
            // The first box replaces the default extent instead of being merged with it, so the
            // union starts from real data.
            FExtent = first ? box
                            : TGIS_Extent{std::min(FExtent.XMin, box.XMin), std::min(FExtent.YMin, box.YMin),
                                          std::max(FExtent.XMax, box.XMax), std::max(FExtent.YMax, box.YMax)};
            first = false;
        }
        FExtentValid = true;
    }
    return FExtent;
}

} // namespace quarvo
