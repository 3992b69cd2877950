// The standard view handlers over the program's controls (the abstract handlers are in core/TQE_CustomViewHandlers.h).
//
// The standard implementations TQE_ComCtrlTreeViewHandler and TQE_ComCtrlListViewHandler work on the program's
// TQuarvoTreeView and TQuarvoListView (which create them for themselves); their nodes and items are the views' model
// nodes, TQuarvoTreeNode pointers (runtime/ui/QuarvoNodeTreeModel.h). This header needs only QtCore.
#pragma once

#include "core/TQE_CustomViewHandlers.h"

#include <QPoint>
#include <QString>
#include <vector>

class QObject;

namespace quarvo {

class TStringList;
class TQuarvoListView;
class TQuarvoTreeView;

// Over a TQuarvoTreeView; the nodes are its TQuarvoTreeNodes. A node of another view counts as none.
class TQE_ComCtrlTreeViewHandler : public TQE_CustomTreeViewHandler {
public:
    void BeginUpdate() override;
    void EndUpdate() override;
    void Clear() override;
    void* Add(TObject* QuarvoClass, void* ParentNode, void* SiblingNode, const QString& Name, const QString& Details,
              int ImageIndex, int StateIndex, bool HasChildren) override;
    void Delete(void* Node) override;
    void DeleteChildren(void* Node) override;
    int ChildCount(void* Node) const override;
    void Expand(void* Node, bool Recurse) override;
    void Collapse(void* Node, bool Recurse) override;
    // Selecting makes the node the current node.
    void Select(void* Node, bool Value) override;
    TObject* SelectedObjectClass(TQ_QuarvoClass ObjectClass) const override;
    bool IsSelected(void* Node) const override;
    bool IsExpanded(void* Node) const override;
    void SetCaption(void* Node, const QString& Caption) override;
    void SetNodeData(void* Node, TObject* Data) override;
    void SetImageIndex(void* Node, int Idx) override;
    void SetStateIndex(void* Node, int Idx) override;
    int GetStateIndex(void* Node) const override;
    void SetHasChildren(void* Node, bool Value) override;
    void AsTopItem(void* Node) override;
    // Keeps the moved nodes' expansion and selection. Nothing when the destination lies in the source's subtree.
    void MoveTo(void* Source, void* Destination, TQuarvoNodeAttachMode Mode) override;
    QPoint ScreenPosition(void* Node) const override;
    void RefreshNodeNames() override;
    void RefreshDetailTexts() override;
    // The nodes are made complete and then inserted below the parent in one go.
    std::vector<void*> AddChildren(void* ParentNode, const std::vector<TQE_TreeNodeEntry>& Entries) override;
    // The view shows captions and images only.
    bool ShowsDetailTexts() const override { return false; }

private:
    TQuarvoTreeView* View() const;
    int FUpdateCount = 0;
};

// Over a TQuarvoListView; the items are its top-level TQuarvoTreeNodes and column k + 1 holds the item's k-th column
// text.
class TQE_ComCtrlListViewHandler : public TQE_CustomListViewHandler {
public:
    int GetItemsCount() const override;
    void BeginUpdate() override;
    void EndUpdate() override;
    void* Add(TObject* QuarvoClass, int InsertIndex, const QString& Name, const QString& Details,
              int ImageIndex) override;
    void AddSubItems(void* Item, const QString& S1, const QString& S2) override;
    void SetImageIndex(void* Item, int Idx) override;
    int GetImageIndex(void* Item) const override;
    void Clear() override;
    bool IsSelected(void* Item) const override;
    void Select(void* Item, bool Value) override;
    void GetSelectedClasses(std::vector<TObject*>& Classes) const override;
    // Always true.
    bool IsVisible(void* Item) const override;
    void DeleteItems(const std::vector<void*>& Items) override;
    void UnSelectAll() override;
    bool GetMovedItems(int DestinationIndex, TIntegerList& MovedItems) const override;
    void SelectMovedItems(int DestinationIndex, const TIntegerList& MovedItems) override;
    void AddDescItem(const QString& AName, const QString& ADescriptor, TObject* AData) override;
    void AddDescItems(const TStringList& List) override;
    void AsTopItem(void* Item) override;
    // An information message dialog.
    void ShowMessage(const QString& Msg, const QString& Caption) override;

private:
    TQuarvoListView* View() const;
    int FUpdateCount = 0;
};

} // namespace quarvo
