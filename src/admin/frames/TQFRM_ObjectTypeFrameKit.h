// What the object-type and table-structure frames share: filling their check lists (entries collected first, then
// ordered checked before unchecked and, within one check state, by caption without regard to case, and added in that
// order to a list that does not sort itself) and laying out their label and control rows.
#pragma once

#include "platform/ClassInfo.h"

#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

class QWidget;

namespace quarvo {

class TQuarvoCxTreeList;
class TQuarvoLabel;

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
// A grid layout on the frame: one row per pair, the label at the top left of its control; the controls' column and
// the last row take the spare room.
void LayOutLabelledRows(QWidget* AFrame, std::initializer_list<std::pair<TQuarvoLabel*, QWidget*>> ARows);

} // namespace quarvo
