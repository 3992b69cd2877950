// Shared pieces of the older-generation library: the code page of a language's texts, comparing number and text
// keys of sorted lists, and the run-time child lists of the two stored trees (the dictionary tree and the document
// tree).
#pragma once

#include "core/legacy/QL3_SClasses.h"

#include <QScopeGuard>

namespace quarvo {

// The single-byte texts of a part whose language number is 22 are in code page 1251, all others in the system code
// page: the string mode to read them in (1 or 0), and the decoding of a text read raw before its language was known.
inline quint8 LanguageStringMode(int ALanguage) {
    return ALanguage == 22 ? 1 : 0;
}
QString DecodeLanguageText(const QByteArray& AText, int ALanguage);

// Compares two integer keys (std::get<qint64>), ascending.
inline int CompareIntegerKeys(const TSortKey& Key1, const TSortKey& Key2) {
    const qint64 k1 = std::get<qint64>(Key1);
    const qint64 k2 = std::get<qint64>(Key2);
    return k1 < k2 ? -1 : k1 > k2 ? 1 : 0;
}

// Compares two text keys (std::get<QString>) by their UTF-16 code units: ordinal and case-sensitive.
inline int CompareTextKeys(const TSortKey& Key1, const TSortKey& Key2) {
    const int c = std::get<QString>(Key1).compare(std::get<QString>(Key2), Qt::CaseSensitive);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// A sorted list that refers to entries another list owns (the run-time child lists of the trees, keyed by SortID).
// Destroying it never frees an entry; the caller must not use its Free operations either.
class TLegacyBorrowingSortedColl : public TSortedColl {
    QUARVO_CLASS(TLegacyBorrowingSortedColl, TSortedColl)
public:
    ~TLegacyBorrowingSortedColl() override { FItems.clear(); }
    // Inserts the entry at its key's position when the list allows it (see TSortedCollBase::Insert); an entry
    // refused for an equal key stays where it is, owned by its tree.
    void InsertBorrowed(TSObject* Entry) {
        std::unique_ptr<TSObject> item(Entry);
        // whether the list takes it, refuses it or fails, the entry stays the tree's
        const auto keep = qScopeGuard([&item] { (void)item.release(); });
        Insert(item);
    }
};

// Puts every entry of the tree list whose ParentID is AParentID into AResult, in tree order; AResult orders them by
// its own key. Entries that are none or not of class TEntry are passed over.
template <class TEntry>
void InsertChildEntries(const TColl* ATree, quint32 AParentID, TLegacyBorrowingSortedColl& AResult) {
    if (!ATree) return;
    for (TSObject* item : ATree->Items())
        if (auto* entry = dynamic_cast<TEntry*>(item); entry && entry->ParentID == AParentID)
            AResult.InsertBorrowed(entry);
}

} // namespace quarvo
