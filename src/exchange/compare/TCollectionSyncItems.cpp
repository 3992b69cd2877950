/*
 * Builds, sorts and searches a list of pairs: AddItem fills a new pair and hands it to the list,
 * and the look-ups walk the list from the front.
 */
#include "exchange/compare/TCollectionSyncItems.h"

#include "base/NumericHelpers.h"

namespace quarvo {

int TCollectionSyncItemComparer::Compare(const TCollectionSyncItem* Left, const TCollectionSyncItem* Right) {
    return CompareFloatNaN(Left->FRealSortValue, Right->FRealSortValue, 0);
}

TCollectionSyncItem* TCollectionSyncItems::AddItem(const QString& ACompareIdent, const QString& ADisplayName,
                                                   TObject* ADestinationItem, TObject* ASourceItem) {
    auto item = std::make_unique<TCollectionSyncItem>();
    item->FCompareIdent = ACompareIdent;
    item->FDisplayName = ADisplayName;
    item->FDestinationItem = ADestinationItem;
    item->FSourceItem = ASourceItem;
    // The plain pointer is taken before the move, which leaves item empty.
    TCollectionSyncItem* added = item.get();
    Add(std::move(item));
    return added;
}

void TCollectionSyncItems::ReSort() {
    Sort([](TCollectionSyncItem* L, TCollectionSyncItem* R) { return TCollectionSyncItemComparer::Compare(L, R); });
}

// No counting takes place: a single pair with a null side is enough for false, whichever side it
// is.
bool TCollectionSyncItems::SameItemCount() const {
    for (int i = 0; i < Count(); ++i)
        if (!At(i)->FDestinationItem || !At(i)->FSourceItem) return false;
    return true;
}

// When several pairs share a key, the one added or sorted to the front wins.
TCollectionSyncItem* TCollectionSyncItems::FindItemByCompareIdent(const QString& ACompareIdent) const {
    for (int i = 0; i < Count(); ++i)
        if (At(i)->FCompareIdent == ACompareIdent) return At(i);
    return nullptr;
}

} // namespace quarvo
