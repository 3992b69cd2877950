/*
 * Keeps search strings in one vector and answers lookups by bisection. The order is set either by
 * appending entries and sorting once, or by sorted insertion into a vector already in order. The
 * three public lookups share one private search and then read the match or a neighbour. Sorting,
 * insertion and search must use the same case-sensitive comparison, otherwise the bisection can
 * miss entries that are present.
 */
#include "exchange/import/TQClass_StringSearchIDs.h"

#include <algorithm>

namespace quarvo {

void TQClass_StringSearchIDs::AddStringID(const QString& ASearchString, int AStringID) {
    FItems.push_back({ASearchString, AStringID});
}

void TQClass_StringSearchIDs::SortUp() {
    std::stable_sort(FItems.begin(), FItems.end(),
                     [](const TQClass_StringSearchID& A, const TQClass_StringSearchID& B) {
                         return QString::compare(A.SearchString, B.SearchString, Qt::CaseSensitive) < 0;
                     });
}

void TQClass_StringSearchIDs::InsertStringIDSorted(const QString& ASearchString, int AStringID) {
    // With A, B, B, C a new B gets position 3, behind its equals, so the first match and its id
    // stay the same.
    const auto Position = std::upper_bound(
        FItems.begin(), FItems.end(), ASearchString, [](const QString& AString, const TQClass_StringSearchID& AItem) {
            return QString::compare(AString, AItem.SearchString, Qt::CaseSensitive) < 0;
        });
    FItems.insert(Position, {ASearchString, AStringID});
}

// Needs sorted entries. With A, B, B, C and B sought, index 1 matches and High becomes 0; index 0
// is smaller, so Low becomes 1, the result.
int TQClass_StringSearchIDs::FindIndex(const QString& ASearchString) const {
    int Low = 0;
    int High = Count() - 1;
    bool Found = false;
    while (Low <= High) {
        const int Middle = (Low + High) / 2;
        const int Compared = QString::compare(FItems[size_t(Middle)].SearchString, ASearchString, Qt::CaseSensitive);
        if (Compared < 0) {
            Low = Middle + 1;
        } else {
            // an equal entry: remembered, and the search goes on below it for an earlier one
            High = Middle - 1;
            if (Compared == 0) Found = true;
        }
    }
    // Low ends at the first entry not below the argument, which may be a different string or the
    // end; hence Found decides.
    return Found ? Low : -1;
}

int TQClass_StringSearchIDs::FindStringID(const QString& ASearchString) const {
    const int Index = FindIndex(ASearchString);
    return Index < 0 ? -1 : FItems[size_t(Index)].StringID;
}

int TQClass_StringSearchIDs::FindPrevID(const QString& ASearchString) const {
    const int Index = FindIndex(ASearchString);
    return Index <= 0 ? -1 : FItems[size_t(Index - 1)].StringID;
}

int TQClass_StringSearchIDs::FindNextID(const QString& ASearchString) const {
    const int Index = FindIndex(ASearchString);
    return Index < 0 || Index + 1 >= Count() ? -1 : FItems[size_t(Index + 1)].StringID;
}

} // namespace quarvo
