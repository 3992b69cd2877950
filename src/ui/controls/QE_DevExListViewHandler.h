// The list-view handler of the tree list: persisted objects fill a TQuarvoCxTreeList through it as a flat list.
// Items are the list's top-level rows (TQuarvoCxTreeListNode*); their data references are never owned.
#pragma once

#include "core/TQE_CustomViewHandlers.h"

namespace quarvo {

class TQuarvoCxTreeList;

class TQE_DevExListViewHandler : public TQE_CustomListViewHandler {
public:
    // The number of top-level rows.
    int GetItemsCount() const override;
    void BeginUpdate() override;
    void EndUpdate() override;
    // Always appends (InsertIndex and Details are not used): cell 0 the name, the data and the image.
    void* Add(TObject* QuarvoClass, int InsertIndex, const QString& Name, const QString& Details,
              int ImageIndex) override;
    // Cell 0 := S1; cell 1 := S2 when it is not empty.
    void AddSubItems(void* Item, const QString& S1, const QString& S2) override;
    void SetImageIndex(void* Item, int Idx) override;
    int GetImageIndex(void* Item) const override;
    void Clear() override;
    bool IsSelected(void* Item) const override;
    void Select(void* Item, bool Value) override;
    // The data of every selected row that is not hidden, in selection order.
    void GetSelectedClasses(std::vector<TObject*>& Classes) const override;
    bool IsVisible(void* Item) const override;
    // In one update: every listed row's data cleared first, then the rows deleted in list order.
    void DeleteItems(const std::vector<void*>& Items) override;
    void UnSelectAll() override;
    // Moving rows is not offered: false, and nothing.
    bool GetMovedItems(int DestinationIndex, TIntegerList& MovedItems) const override;
    void SelectMovedItems(int DestinationIndex, const TIntegerList& MovedItems) override;
    // A top-level row: cell 0 the name, cell 1 the descriptor, the data.
    void AddDescItem(const QString& AName, const QString& ADescriptor, TObject* AData) override;
    // In one update, per line "name [descriptor]" with the line's object.
    void AddDescItems(const TStringList& List) override;

private:
    TQuarvoCxTreeList* List() const;
};

} // namespace quarvo
