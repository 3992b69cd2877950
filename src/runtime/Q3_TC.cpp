#include "runtime/Q3_TC.h"

#include <algorithm>

#include "core/QuarvoCollections.h"

namespace quarvo {

int TIntegerList::Items(int Index) const {
    CheckCollectionIndex(Index, Count());
    return FItems[Index];
}

int TIntegerList::Add(int Value) {
    FItems.push_back(Value);
    return Count() - 1;
}

void TIntegerList::Insert(int Index, int Value) {
    CheckCollectionIndex(Index, Count() + 1);
    FItems.insert(FItems.begin() + Index, Value);
}

void TIntegerList::Delete(int Index) {
    CheckCollectionIndex(Index, Count());
    FItems.erase(FItems.begin() + Index);
}

int TIntegerList::IndexOf(int Value) const {
    const auto it = std::find(FItems.begin(), FItems.end(), Value);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void TIntegerList::Sort() {
    std::sort(FItems.begin(), FItems.end());
}

} // namespace quarvo
