// Filling the check lists of the object-type and table-structure frames: entries collected first, then ordered
// checked before unchecked and, within one check state, by caption without regard to case, and added in that order
// to a list that does not sort itself.
#pragma once

#include "platform/ClassInfo.h"

#include <QString>

#include <vector>

namespace quarvo {

class TQuarvoCxTreeList;

struct TObjectTypeCheckListEntry {
    QString Caption;
    int ImageIndex = -1;
    TObject* Data = nullptr;
    bool Checked = false;
    bool Enabled = true;
};

// Clears the list and adds the entries as top-level rows, checked first, inside one update.
void FillCheckedFirst(TQuarvoCxTreeList& AList, std::vector<TObjectTypeCheckListEntry> AEntries);
// Clears the list and adds the entries in the given order (the list may sort them itself), inside one update.
void FillCheckList(TQuarvoCxTreeList& AList, const std::vector<TObjectTypeCheckListEntry>& AEntries);

} // namespace quarvo
