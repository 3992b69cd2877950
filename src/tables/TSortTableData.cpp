/*
 * Sorts record pointers by way of their positions: the list is copied into a vector, the keys are
 * read into arrays parallel to it, and an index array is put in order. A comparison thus reads the
 * arrays and, on a tie, SortID, without fetching field values again. The list is then emptied and
 * refilled in the new order. Both SortUp methods take this path and differ in the keys they read
 * and the comparison they pass.
 */
#include "tables/TSortTableData.h"

#include "tables/TQClass_Record.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace quarvo {

namespace {

enum class TKeyKind : quint8 { Text, Number, None };

TKeyKind KindOfType(QChar AType) {
    switch (AType.unicode()) {
    case 'C':
    case 'M':
        return TKeyKind::Text;
    case 'D':
    case 'N':
        return TKeyKind::Number;
    default:
        return TKeyKind::None;
    }
}

// The keys of one field, read once per record.
struct TSortKeys {
    TKeyKind Kind = TKeyKind::None;
    std::vector<QString> Texts;
    std::vector<double> Numbers;

    // Appends to the arrays, so it is called once on a fresh object; entry i then belongs to
    // ARecords[i]. For the kind None neither array is filled and AFieldNr is not used.
    void Read(const std::vector<TQClass_Record*>& ARecords, int AFieldNr, QChar AType) {
        Kind = KindOfType(AType);
        if (Kind == TKeyKind::Text) {
            Texts.reserve(ARecords.size());
            for (const TQClass_Record* record : ARecords) Texts.push_back(record->GetValue(AFieldNr));
        } else if (Kind == TKeyKind::Number) {
            // Dates are floored to whole days: 45000.25 and 45000.75 both become 45000 and tie.
            const bool date = AType == QLatin1Char('D');
            Numbers.reserve(ARecords.size());
            for (const TQClass_Record* record : ARecords)
                Numbers.push_back(date ? std::floor(record->GetValueDate(AFieldNr)) : record->GetValueReal(AFieldNr));
        }
    }

    // Negative, 0 or positive as record a sorts before, with or after record b.
    int Compare(size_t a, size_t b) const {
        switch (Kind) {
        case TKeyKind::Text:
            return Texts[a].compare(Texts[b], Qt::CaseSensitive);
        case TKeyKind::Number: {
            const double x = Numbers[a];
            const double y = Numbers[b];
            const bool xNaN = std::isnan(x);
            const bool yNaN = std::isnan(y);
            // NaN answers false to both < and >, so without this line it would equal every number
            // while those numbers differ among themselves, an order std::stable_sort cannot work
            // with.
            if (xNaN || yNaN) return xNaN == yNaN ? 0 : (xNaN ? -1 : 1);
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        default:
            return 0;
        }
    }
};

// Sorts the list by the comparison of the positions (ties by sort number).
template <class TList, class TCompare>
void SortList(TList& AList, const std::vector<TQClass_Record*>& ARecords, const TCompare& ACompare) {
    std::vector<size_t> order(ARecords.size());
    std::iota(order.begin(), order.end(), size_t(0));
    const auto before = [&](size_t a, size_t b) {
        const int c = ACompare(a, b);
        if (c != 0) return c < 0;
        return ARecords[a]->SortID < ARecords[b]->SortID;
    };
    // a list in order (a data sequence as it was read) is only checked
    if (!std::is_sorted(order.begin(), order.end(), before)) std::stable_sort(order.begin(), order.end(), before);
    // Without the emptying each record would be listed twice. ARecords keeps the pointers
    // meanwhile, so the positions still resolve.
    AList.DeleteAll();
    for (size_t i : order) AList.AddToCollector(ARecords[i]);
}

} // namespace

void TSortTableData::SortUp() {
    const std::vector<TQClass_Record*> records(begin(), end());
    TSortKeys keys;
    keys.Read(records, SortFieldNr, SortFieldType);
    SortList(*this, records, [&](size_t a, size_t b) { return keys.Compare(a, b); });
}

void TSortTableData2::SortUp() {
    const std::vector<TQClass_Record*> records(begin(), end());
    TSortKeys keys1;
    keys1.Read(records, SortFieldNr1, SortFieldType1);
    TSortKeys keys2;
    if (SortFieldNr2 != -1) keys2.Read(records, SortFieldNr2, SortFieldType2);
    SortList(*this, records, [&](size_t a, size_t b) {
        const int c = keys1.Compare(a, b);
        if (c != 0 || SortFieldNr2 == -1) return c;
        const int c2 = keys2.Compare(a, b);
        // Negating turns round the second field alone: 3 against 8 gives -1, then 1, so 8 comes
        // first. Missing numbers then come last, while ties still ascend by SortID.
        return SortField2SortUp ? c2 : -c2;
    });
}

} // namespace quarvo
