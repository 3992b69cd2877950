// The auxiliary lists with which an in-memory table sorts its records. They own nothing: the records stay the
// table's, and the lists are emptied without freeing when they go.
//
// Two records compare by one field and its type letter: "C" and "M" by the value texts, ordinal and case-sensitive;
// "D" by the whole days of the date values (the time of day is ignored); "N" as numbers without tolerance, a missing
// number (NaN) below every number and equal to another missing one; any other letter equal. Every key is read once
// per record before the sort, and ties end at the records' sort numbers (SortID).
#pragma once

#include "core/QuarvoCollections.h"

#include <QChar>

namespace quarvo {

class TQClass_Record;

class TSortTableData : public TQuarvoObjectCollectionBase<TQClass_Record> {
public:
    ~TSortTableData() override { DeleteAll(); }

    // Ascending by the field, then by sort number.
    void SortUp();

    int SortFieldNr = -1;
    QChar SortFieldType;
};

class TSortTableData2 : public TQuarvoObjectCollectionBase<TQClass_Record> {
public:
    ~TSortTableData2() override { DeleteAll(); }

    // Ascending by the first field; equal ones by the second field when it is set (descending unless
    // SortField2SortUp); then by sort number.
    void SortUp();

    int SortFieldNr1 = -1;
    QChar SortFieldType1;
    int SortFieldNr2 = -1;
    QChar SortFieldType2;
    bool SortField2SortUp = true;
};

} // namespace quarvo
