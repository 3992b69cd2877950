// The records view of an in-memory table and its walk over the version and detail sub-sets of the records.
//
// Which sub-set fields a table has follows from its table type: 6 (pipes and installations) the detail field
// "TOURID"; 27, 28 and 30 (versions of well hole, backfill and special installations) the version field "INTV"; 29
// (versions of pipes and installations) both; every other type neither, and then every record is walked. A field that
// the structure lacks counts as absent. Values are compared as integers (an empty value reads 0).
//
// Every table owns one view without version and detail (TQClass_Table::Records()); the views with a version or a
// detail are handed out as values, one per call, so that walks over the same table with other arguments never
// disturb each other.
#pragma once

#include "platform/ClassInfo.h"

#include <iterator>

namespace quarvo {

class TQClass_Record;
class TQClass_Table;

// Walks the records of a view in table order. The record count is read at every step, so records appended during
// the walk are reached; records removed before the position shift the walk.
class TTable_RecordEnumerator {
public:
    TTable_RecordEnumerator(const TQClass_Table* ATable, int AVersionID, int ADetailsID);

    // Advances to the next record that belongs to the view; false once the position passes the last record.
    bool MoveNext();
    // The record at the position; none before the first MoveNext and after the last.
    TQClass_Record* GetCurrent() const;
    TQClass_Record* Current() const { return GetCurrent(); }

private:
    bool Qualifies(const TQClass_Record* ARecord) const;

    const TQClass_Table* FTable;
    int FVersionID;
    int FVersionIDFieldIndex = -1;
    int FDetailsID;
    int FDetailsIDFieldIndex = -1;
    int FRecordIndex = -1;
};

// The version field ("INTV") and detail field ("TOURID") indexes of a table by its type; -1 for those it lacks.
void GetVersionDetailFieldIndexes(const TQClass_Table* ATable, int& AVersionIDFieldIndex, int& ADetailsIDFieldIndex);

class TTable_Records : public TObject {
public:
    explicit TTable_Records(const TQClass_Table* ATable, int AVersionID = -1, int ADetailsID = -1)
        : FTable(ATable), FVersionID(AVersionID), FDetailsID(ADetailsID) {}

    // The table the view belongs to; not owned.
    TQClass_Table* Table() const { return const_cast<TQClass_Table*>(FTable); }
    int VersionID() const { return FVersionID; }
    int DetailsID() const { return FDetailsID; }

    TTable_RecordEnumerator GetEnumerator() const { return TTable_RecordEnumerator(FTable, FVersionID, FDetailsID); }

    // Range-for over the records of the view: for (TQClass_Record* record : table->Records(3, 7)) ...
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = TQClass_Record*;
        using difference_type = std::ptrdiff_t;
        using pointer = TQClass_Record**;
        using reference = TQClass_Record*;

        Iterator() = default;
        explicit Iterator(const TTable_RecordEnumerator& AEnumerator) : FEnumerator(AEnumerator), FAtEnd(false) {
            Advance();
        }
        TQClass_Record* operator*() const { return FEnumerator.GetCurrent(); }
        Iterator& operator++() {
            Advance();
            return *this;
        }
        bool operator==(const Iterator& AOther) const { return FAtEnd && AOther.FAtEnd; }

    private:
        void Advance() { FAtEnd = !FEnumerator.MoveNext(); }

        TTable_RecordEnumerator FEnumerator{nullptr, -1, -1};
        bool FAtEnd = true;
    };
    Iterator begin() const { return Iterator(GetEnumerator()); }
    Iterator end() const { return Iterator(); }

private:
    const TQClass_Table* FTable;
    int FVersionID;
    int FDetailsID;
};

} // namespace quarvo
