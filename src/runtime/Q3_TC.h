// Q3_TC: the declarations that the subsystems share.
#pragma once

#include <vector>

namespace quarvo {

// A list of 32-bit signed integers (item indexes, row references) in insertion order; duplicates allowed.
// An index out of range raises EArgumentOutOfRangeException and leaves the list unchanged.
class TIntegerList {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    int Items(int Index) const;
    int operator[](int Index) const { return Items(Index); }

    // Appends and returns the new index.
    int Add(int Value);
    // 0 <= Index <= Count.
    void Insert(int Index, int Value);
    void Delete(int Index);
    void Clear() { FItems.clear(); }

    // Index of the first occurrence, -1 when absent.
    int IndexOf(int Value) const;
    bool HasID(int ID) const { return IndexOf(ID) >= 0; }
    // Ascending.
    void Sort();

    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    std::vector<int> FItems;
};

} // namespace quarvo
