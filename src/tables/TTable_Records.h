// The records view of an in-memory table: every table owns one, bound to it for its whole life. The walks over the
// version and detail sub-sets of a table's records are built on it.
#pragma once

#include "platform/ClassInfo.h"

namespace quarvo {

class TQClass_Table;

class TTable_Records : public TObject {
public:
    explicit TTable_Records(TQClass_Table* ATable) : FTable(ATable) {}

    // The table the view belongs to; not owned.
    TQClass_Table* Table() const { return FTable; }

private:
    TQClass_Table* FTable;
};

} // namespace quarvo
