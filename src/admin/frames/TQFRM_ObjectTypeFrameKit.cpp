/*
 * Fills check lists from prepared entries and lays out label and control pairs in a grid. The
 * sorted fill reorders its own copy and passes it on to the plain fill.
 */
#include "admin/frames/TQFRM_ObjectTypeFrameKit.h"

#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QGridLayout>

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
                         if (A.Checked != B.Checked) return A.Checked;
                         // Captions that differ in case alone compare equal, and the stable sort
                         // then leaves them in the order in which they were collected.
                         return A.Caption.compare(B.Caption, Qt::CaseInsensitive) < 0;
                     });
    FillCheckList(AList, AEntries);
}

void LayOutLabelledRows(QWidget* AFrame, std::initializer_list<std::pair<TQuarvoLabel*, QWidget*>> ARows) {
    auto* layout = new QGridLayout(AFrame);
    int row = 0;
    for (const auto& [label, control] : ARows) {
        layout->addWidget(label, row, 0, Qt::AlignTop);
        layout->addWidget(control, row++, 1);
    }
    layout->setColumnStretch(1, 1);
    // After the loop, row is the number of pairs: with five pairs it is 5, so row 4, the last one
    // filled, stretches.
    layout->setRowStretch(row - 1, 1);
}

} // namespace quarvo
