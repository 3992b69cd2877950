// The spatial index of a vector layer: the boxes of its shapes by id, found by the extent they meet through a GEOS
// STRtree. The tree holds the boxes it was built with; boxes added or changed later wait in a short list that a
// search goes through one by one, and the tree is built anew from the current boxes once that list holds more than an
// eighth of them (at least 256). A removed or changed id stays in the tree until then: every hit is checked against
// the id's current box, so a search never gives an id whose box does not meet the extent.
//
// The index belongs to one thread at a time (it uses the GEOS context of the thread that made it). Nothing raises.
#pragma once

#include "map/kernel/TGIS_Extent.h"

#include <QtGlobal>

#include <unordered_map>
#include <vector>

typedef struct GEOSContextHandle_HS* GEOSContextHandle_t;
typedef struct GEOSSTRtree_t GEOSSTRtree;

namespace quarvo {

class TGIS_ShapeIndex {
public:
    TGIS_ShapeIndex();
    ~TGIS_ShapeIndex();
    TGIS_ShapeIndex(const TGIS_ShapeIndex&) = delete;
    TGIS_ShapeIndex& operator=(const TGIS_ShapeIndex&) = delete;

    // The id's box, new or changed.
    void Insert(qint64 AUid, const TGIS_Extent& ABox);
    // Nothing for an id the index lacks.
    void Remove(qint64 AUid);
    bool Contains(qint64 AUid) const { return FBoxes.count(AUid) > 0; }
    qint64 Count() const { return qint64(FBoxes.size()); }
    // The ids whose box meets the extent (borders included), ascending.
    std::vector<qint64> Query(const TGIS_Extent& AExtent);
    // The union of the boxes; an empty extent without any.
    TGIS_Extent Extent();

private:
    void Build();
    void DropTree();

    GEOSContextHandle_t FHandle = nullptr;
    GEOSSTRtree* FTree = nullptr;
    std::unordered_map<qint64, TGIS_Extent> FBoxes;
    // The ids put in or changed since the tree was built.
    std::vector<qint64> FRecent;
    TGIS_Extent FExtent;
    bool FExtentValid = false;
};

} // namespace quarvo
