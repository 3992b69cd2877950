// Quarvo.Collections: transient lists of the program's own objects, an integer and a real-number list with
// duplicate control, and a two-way map between two integer ID sets. None of them is persisted.
//
// Ownership: an object collection holds raw pointers and owns its items. Items come in as std::unique_ptr (Insert,
// Add, AtInsert) and are freed only by the *Free* operations (AtFree, FreeItem, FreeAll, Truncate) and by the
// collection's destructor. The *Delete* operations (AtDelete, DeleteItem, DeleteAll) only remove; AtDelete and
// DeleteItem hand the raw pointer to the caller, who owns it from then on and wraps it at once. The same object must
// not sit in two collections that both free it: a collection that only gathers items owned elsewhere (a collector)
// takes them through AddToCollector and is emptied with DeleteAll before it goes.
//
// An index out of range raises EArgumentOutOfRangeException and leaves the collection unchanged.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <QChar>
#include <QHash>
#include <QString>

#include "platform/ClassInfo.h"
#include "platform/Exceptions.h"

namespace quarvo {

// Raises EArgumentException when a collection is asked to sort or search without a comparer.
void CheckComparerAssigned(bool Assigned);

// An owning list of T items, optionally with a comparer for sorting and for the sorted variant. Items are freed as
// T*, so a T that is a base of the real item classes needs a virtual destructor (every TObject has one).
template <class T>
class TQuarvoObjectCollectionBase : public TObject {
public:
    // Negative, 0 or positive as Left sorts before, with or after Right.
    using TComparer = std::function<int(T* Left, T* Right)>;

    TQuarvoObjectCollectionBase() = default;
    explicit TQuarvoObjectCollectionBase(TComparer AComparer) : FComparer(std::move(AComparer)) {}
    ~TQuarvoObjectCollectionBase() override { FreeAll(); }
    TQuarvoObjectCollectionBase(const TQuarvoObjectCollectionBase&) = delete;
    TQuarvoObjectCollectionBase& operator=(const TQuarvoObjectCollectionBase&) = delete;

    int Count() const { return static_cast<int>(FItems.size()); }
    T* At(int AIndex) const {
        CheckCollectionIndex(AIndex, Count());
        return FItems[AIndex];
    }
    T* First() const { return At(0); }
    T* Last() const { return At(Count() - 1); }
    // Position of the first occurrence of that very object, -1 when absent.
    int IndexOf(const T* AItem) const {
        const auto it = std::find(FItems.begin(), FItems.end(), AItem);
        return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
    }

    // Appends; the sorted collection overrides it to keep its order. The list owns the item from then on.
    virtual void Insert(std::unique_ptr<T> AItem) { Add(std::move(AItem)); }
    // Appends and returns the new index. The list owns the item from then on.
    int Add(std::unique_ptr<T> AItem) {
        FItems.push_back(AItem.get());
        AItem.release();
        return Count() - 1;
    }
    // 0 <= AIndex <= Count. The list owns the item from then on; on a range error the item is freed.
    void AtInsert(int AIndex, std::unique_ptr<T> AItem) {
        CheckCollectionIndex(AIndex, Count() + 1);
        FItems.insert(FItems.begin() + AIndex, AItem.get());
        AItem.release();
    }
    // Room for that many items in all, before appending them.
    void Reserve(int ACount) { FItems.reserve(static_cast<size_t>(std::max(ACount, 0))); }
    // Appends an item owned elsewhere without taking it; the collector is emptied with DeleteAll before it goes.
    void AddToCollector(T* AItem) { FItems.push_back(AItem); }

    // Removes without freeing; the caller owns the result.
    T* AtDelete(int AIndex) {
        T* item = At(AIndex);
        FItems.erase(FItems.begin() + AIndex);
        return item;
    }
    // Removes the first occurrence without freeing and returns it; nullptr (nothing removed) when absent.
    T* DeleteItem(T* AItem) {
        const int i = IndexOf(AItem);
        return i < 0 ? nullptr : AtDelete(i);
    }
    void DeleteAll() { FItems.clear(); }

    // The item leaves the list before it is freed, so its destructor never sees itself in the list.
    void AtFree(int AIndex) { delete AtDelete(AIndex); }
    // Frees the object only when it is in the list.
    void FreeItem(T* AItem) {
        if (const int i = IndexOf(AItem); i >= 0) AtFree(i);
    }
    // Frees every item, first to last, and leaves the list empty.
    void FreeAll() {
        std::vector<T*> items;
        items.swap(FItems);
        for (T* item : items) delete item;
    }
    // Frees items from the end, last first, until at most ANewCount remain.
    void Truncate(int ANewCount) {
        while (Count() > ANewCount) AtFree(Count() - 1);
    }

    void Exchange(int Index1, int Index2) {
        CheckCollectionIndex(Index1, Count());
        CheckCollectionIndex(Index2, Count());
        std::swap(FItems[Index1], FItems[Index2]);
    }
    // Moves one item to NewIndex; the items between shift by one.
    void Move(int CurIndex, int NewIndex) {
        CheckCollectionIndex(CurIndex, Count());
        CheckCollectionIndex(NewIndex, Count());
        const auto b = FItems.begin();
        if (CurIndex < NewIndex)
            std::rotate(b + CurIndex, b + CurIndex + 1, b + NewIndex + 1);
        else
            std::rotate(b + NewIndex, b + CurIndex, b + CurIndex + 1);
    }

    // Stable sort with the comparer given at creation.
    void Sort() { Sort(FComparer); }
    // Stable sort; when the comparer raises, the order stays as it was.
    void Sort(const TComparer& AComparer) {
        CheckComparerAssigned(static_cast<bool>(AComparer));
        std::vector<T*> sorted(FItems);
        std::stable_sort(sorted.begin(), sorted.end(), [&](T* L, T* R) { return AComparer(L, R) < 0; });
        FItems.swap(sorted);
    }

    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

protected:
    const TComparer& Comparer() const { return FComparer; }

private:
    std::vector<T*> FItems;
    TComparer FComparer;
};

// Keeps its items in comparer order when they come in through Insert: an item goes after every item that
// compares equal to it, so equal keys keep their insertion order. Add and AtInsert bypass the order.
template <class T>
class TQuarvoObjectSortedCollection : public TQuarvoObjectCollectionBase<T> {
public:
    using TQuarvoObjectCollectionBase<T>::TQuarvoObjectCollectionBase;

    // Without a comparer raises EArgumentException (the item is freed).
    void Insert(std::unique_ptr<T> AItem) override {
        const int position = SearchInsertPosition(AItem.get());
        this->AtInsert(position, std::move(AItem));
    }
    // Binary search for the index after the last item that does not sort after AItem.
    virtual int SearchInsertPosition(T* AItem) const {
        const auto& compare = this->Comparer();
        CheckComparerAssigned(static_cast<bool>(compare));
        int lo = 0;
        int hi = this->Count() - 1;
        while (hi >= lo) {
            const int mid = lo + (hi - lo) / 2;
            if (compare(this->begin()[mid], AItem) > 0)
                hi = mid - 1;
            else
                lo = mid + 1;
        }
        return lo;
    }
};

extern template class TQuarvoObjectCollectionBase<TObject>;

// The untyped object collection from which the program's own list classes derive.
class TQuarvoObjectCollection : public TObject {
public:
    TQuarvoObjectCollection() = default;
    ~TQuarvoObjectCollection() override;
    TQuarvoObjectCollection(const TQuarvoObjectCollection&) = delete;
    TQuarvoObjectCollection& operator=(const TQuarvoObjectCollection&) = delete;

    int Count() const;
    TObject* At(int Index) const;
    // Position of the first occurrence of that very object, -1 when absent.
    virtual int IndexOf(const TObject* Item) const;
    // Insert and Add append, AtInsert inserts before Index (0..Count; on a range error the item is freed). The
    // collection owns the item from then on.
    virtual void Insert(std::unique_ptr<TObject> Item);
    void Add(std::unique_ptr<TObject> AItem);
    void AtInsert(int Index, std::unique_ptr<TObject> Item);
    // Appends an item owned elsewhere without taking it; the collector is emptied with DeleteAll before it goes.
    void AddToCollector(TObject* Item);
    TObject* AtDelete(int Index);
    TObject* DeleteItem(TObject* Item);
    void DeleteAll();
    void AtFree(int Index);
    void FreeItem(TObject* Item);
    void FreeAll();
    void Truncate(int NewCount);
    void Exchange(int Index1, int Index2);
    void Move(int CurIndex, int NewIndex);

private:
    // Holds the items; this class frees them through its own operations and before FItems goes.
    TQuarvoObjectCollectionBase<TObject> FItems;
};

// The common part of the integer and the real-number list: values in insertion order, optionally without
// repetitions.
template <class V>
class TQuarvoNumberCollection : public TObject {
public:
    explicit TQuarvoNumberCollection(bool Duplicates = true) : FDuplicates(Duplicates) {}

    // Appends and returns true, unless duplicates are not allowed and the value is already in the list (exact
    // equality); the real list also refuses NaN.
    bool Add(V AValue);
    // Appends without any check.
    void AddUnchecked(V AValue) { FItems.push_back(AValue); }

    int Count() const { return static_cast<int>(FItems.size()); }
    V At(int Index) const;
    const std::vector<V>& Items() const { return FItems; }
    void Clear() { FItems.clear(); }
    // Ascending, in place; the real list puts NaN values (added unchecked) first.
    void Sort();

    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    std::vector<V> FItems;
    bool FDuplicates;
};

extern template class TQuarvoNumberCollection<int>;
extern template class TQuarvoNumberCollection<double>;

class TQuarvoIntegerCollection : public TQuarvoNumberCollection<int> {
public:
    using TQuarvoNumberCollection<int>::TQuarvoNumberCollection;

    // Sorts the list, then returns the first gap of the walk from 0 (1 for an empty list): for positive values
    // the smallest positive number not in the list.
    int GetFirstFreeValue();
    // Sorts the list, then returns the largest value + 1 (1 for an empty list).
    int GetNextFreeValue();
    // The values in list order as decimal texts joined by Delimiter.
    QString GetAsString(QChar Delimiter) const;
};

class TQuarvoRealCollection : public TQuarvoNumberCollection<double> {
public:
    using TQuarvoNumberCollection<double>::TQuarvoNumberCollection;

    // 0 for an empty list; otherwise sorts the list (from two values on) and returns the middle value or the mean
    // of the two middle values.
    double Median();
    // Sorts the list and returns the value at rank Count * Percent / 100 (see the .cpp); 0 for an empty list or a
    // percent outside 0..100.
    double Percentile(double Percent);
};

// A one-to-one map between two integer ID sets, searchable both ways.
class TQuarvoID1VsID2 : public TObject {
public:
    // Adds the pair to both maps. When ID1 or ID2 is already known, raises "Duplicates not allowed" (EListError)
    // and adds nothing, so the maps always hold the same pairs.
    void Insert(int ID1, int ID2);
    // -1 when the key is not known.
    int GetID2(int ID1) const;
    int GetID1(int ID2) const;

private:
    QHash<int, int> ID1ID2;
    QHash<int, int> ID2ID1;
};

} // namespace quarvo
