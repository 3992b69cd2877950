// Pairs of a comparison: linked list objects of the object comparison, record pairs, table and version pairs and
// borehole pairs. A pair list owns its pairs, never the paired objects.
#pragma once

#include "core/QuarvoCollections.h"

#include <QString>

namespace quarvo {

// One pair: key, caption, the two sides (not owned; none when a side is missing) and a sort value.
class TCollectionSyncItem : public TObject {
public:
    QString FCompareIdent;
    QString FDisplayName;
    TObject* FDestinationItem = nullptr;
    TObject* FSourceItem = nullptr;
    double FRealSortValue = 0;
};

// Orders two pairs by FRealSortValue with CompareFloatNaN at tolerance 0: NaN before every number, NaN equal to NaN.
struct TCollectionSyncItemComparer {
    static int Compare(const TCollectionSyncItem* Left, const TCollectionSyncItem* Right);
};

// The owning list of pairs. Look-ups never raise; an index out of range raises as every object collection does.
class TCollectionSyncItems : public TQuarvoObjectCollectionBase<TCollectionSyncItem> {
public:
    // Appends a new pair and answers it.
    TCollectionSyncItem* AddItem(const QString& ACompareIdent, const QString& ADisplayName, TObject* ADestinationItem,
                                 TObject* ASourceItem);
    // Sorted by TCollectionSyncItemComparer.
    void ReSort();
    // Every pair has both sides (true for an empty list).
    bool SameItemCount() const;
    // The first pair whose key equals the text exactly; none otherwise.
    TCollectionSyncItem* FindItemByCompareIdent(const QString& ACompareIdent) const;
};

} // namespace quarvo
