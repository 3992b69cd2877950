// The search index of the measurement import: search strings with the position of the record they were built from,
// sorted ascending by character code (with regard to case), and a binary search that finds the first of equal
// strings and its neighbours. Run-time only; nothing here raises.
#pragma once

#include "platform/ClassInfo.h"

#include <QString>

#include <vector>

namespace quarvo {

// One entry: the search string and the id it stands for.
struct TQClass_StringSearchID {
    QString SearchString;
    int StringID = 0;
};

class TQClass_StringSearchIDs : public TObject {
public:
    // Appends an entry; the index is not sorted again: a caller that adds sorts afterwards (SortUp).
    void AddStringID(const QString& ASearchString, int AStringID);
    // Ascending by character code; entries with equal strings keep their order.
    void SortUp();
    // Into a sorted index: the entry goes after every entry whose string is not greater, where AddStringID and
    // SortUp would put it, without sorting the whole index again.
    void InsertStringIDSorted(const QString& ASearchString, int AStringID);
    void Clear() { FItems.clear(); }
    int Count() const { return int(FItems.size()); }
    const TQClass_StringSearchID& Item(int AIndex) const { return FItems[size_t(AIndex)]; }

    // The id of the first entry (lowest index) whose string equals the argument; -1 when none.
    int FindStringID(const QString& ASearchString) const;
    // The id of the entry just before that first match; -1 without match or when the match is the first entry.
    int FindPrevID(const QString& ASearchString) const;
    // The id of the entry just after that first match (its string may be equal); -1 without match or when the
    // match is the last entry.
    int FindNextID(const QString& ASearchString) const;

private:
    // The index of the first entry with the string; -1 when none.
    int FindIndex(const QString& ASearchString) const;

    std::vector<TQClass_StringSearchID> FItems;
};

} // namespace quarvo
