/*
 * Rebuilds a check list from prepared entries, either in the order given or sorted first. The
 * sorting variant orders its own copy of the entries and then passes it to the plain one, so the
 * caller's vector keeps its order.
 */
#include "admin/frames/TQFRM_ObjectTypeCheckList.h"

#include "ui/controls/QuarvoCxTreeList.h"

#include <algorithm>

namespace quarvo {

void FillCheckList(TQuarvoCxTreeList& AList, const std::vector<TObjectTypeCheckListEntry>& AEntries) {
    AList.BeginUpdate();
    AList.Clear();
    for (const TObjectTypeCheckListEntry& entry : AEntries) {
        TQuarvoCxTreeListNode* node = AList.AddItem();
        node->SetTexts(0, entry.Caption);
        node->SetImageIndex(entry.ImageIndex);
        node->SetData(entry.Data);
        node->SetChecked(entry.Checked);
        node->SetEnabled(entry.Enabled);
    }
    AList.EndUpdate();
    AList.expandAll();
}

void FillCheckedFirst(TQuarvoCxTreeList& AList, std::vector<TObjectTypeCheckListEntry> AEntries) {
    std::stable_sort(AEntries.begin(), AEntries.end(),
                     [](const TObjectTypeCheckListEntry& A, const TObjectTypeCheckListEntry& B) {
                         // The check state outranks the caption: a checked "Z" comes before an
                         // unchecked "a".
                         if (A.Checked != B.Checked) return A.Checked;
                         return A.Caption.compare(B.Caption, Qt::CaseInsensitive) < 0;
                     });
    FillCheckList(AList, AEntries);
}

} // namespace quarvo
