// The tree-view handler over a TQuarvoCxTreeList: persisted objects build and refresh their node tree in it. Nodes
// are the list's rows (TQuarvoCxTreeListNode*); their data references are never owned. The tree list has no state
// images, so state indexes are ignored.
#pragma once

#include "core/TQE_CustomViewHandlers.h"

namespace quarvo {

class TQuarvoCxTreeList;

class TQE_DevExTreeViewHandler : public TQE_CustomTreeViewHandler {
public:
    void BeginUpdate() override;
    void EndUpdate() override;
    void Clear() override;
    // The last child of the parent, or a top-level row without one (SiblingNode and Details are not used).
    void* Add(TObject* QuarvoClass, void* ParentNode, void* SiblingNode, const QString& Name, const QString& Details,
              int ImageIndex, int StateIndex, bool HasChildren) override;
    void Delete(void* Node) override;
    void DeleteChildren(void* Node) override;
    int ChildCount(void* Node) const override;
    void Expand(void* Node, bool Recurse) override;
    void Collapse(void* Node, bool Recurse) override;
    void Select(void* Node, bool Value) override;
    // Not offered: none.
    TObject* SelectedObjectClass(TQ_QuarvoClass ObjectClass) const override;
    bool IsSelected(void* Node) const override;
    bool IsExpanded(void* Node) const override;
    void SetCaption(void* Node, const QString& Caption) override;
    void SetNodeData(void* Node, TObject* Data) override;
    void SetImageIndex(void* Node, int Idx) override;
    void SetHasChildren(void* Node, bool Value) override;
    // Not offered: nothing.
    void MoveTo(void* Source, void* Destination, TQuarvoNodeAttachMode Mode) override;
    // Every row of the whole tree, in row order, whose data is a persisted object refreshes its caption / details.
    void RefreshNodeNames() override;
    void RefreshDetailTexts() override;

private:
    TQuarvoCxTreeList* List() const;
};

} // namespace quarvo
