/*
 * Maps the tree operations of objects onto the rows of a tree list. Node handles are row pointers,
 * cast back by Row, and a null parent stands for the list's invisible root. Add attaches an object
 * to its row as data; the refresh methods later walk the rows and let those objects renew their
 * own texts. A handle is good until its row, or a row above it, is deleted.
 */
#include "ui/controls/QE_DevExTreeViewHandler.h"

#include "core/TQ_Quarvo.h"
#include "ui/controls/QuarvoCxTreeList.h"

namespace quarvo {

namespace {

TQuarvoCxTreeListNode* Row(void* Node) {
    return static_cast<TQuarvoCxTreeListNode*>(Node);
}

// Sets the node itself and, with Recurse, then descends depth first. Without Recurse the nodes
// below keep their own state, so a branch collapsed this way shows its old inner expansion when it
// is opened again.
void SetExpandedBelow(TQuarvoCxTreeListNode* Node, bool Value, bool Recurse) {
    Node->SetExpanded(Value);
    if (Recurse)
        for (int i = 0; i < Node->Count(); ++i) SetExpandedBelow(Node->Items(i), Value, true);
}

} // namespace

TQuarvoCxTreeList* TQE_DevExTreeViewHandler::List() const {
    return static_cast<TQuarvoCxTreeList*>(UITreeView());
}

void TQE_DevExTreeViewHandler::BeginUpdate() {
    List()->BeginUpdate();
}

void TQE_DevExTreeViewHandler::EndUpdate() {
    List()->EndUpdate();
}

void TQE_DevExTreeViewHandler::Clear() {
    List()->Clear();
}

void* TQE_DevExTreeViewHandler::Add(TObject* QuarvoClass, void* ParentNode, void*, const QString& Name,
                                    const QString&, int ImageIndex, int, bool HasChildren) {
    // The root row takes the new row when no parent is given, so top-level rows and child rows are
    // made by the same call.
    TQuarvoCxTreeListNode* row = (ParentNode ? Row(ParentNode) : List()->Root())->AddChild();
    row->SetTexts(0, Name);
    row->SetData(QuarvoClass);
    row->SetImageIndex(ImageIndex);
    // The mark is set apart from the real children, so a row can announce children before they
    // have been added.
    row->SetHasChildrenMark(HasChildren);
    return row;
}

void TQE_DevExTreeViewHandler::Delete(void* Node) {
    List()->DeleteNode(Row(Node));
}

void TQE_DevExTreeViewHandler::DeleteChildren(void* Node) {
    Row(Node)->DeleteChildren();
}

int TQE_DevExTreeViewHandler::ChildCount(void* Node) const {
    return Row(Node)->Count();
}

// The view's painting waits until the whole subtree has changed.
void TQE_DevExTreeViewHandler::Expand(void* Node, bool Recurse) {
    // Both the switch-off and the switch-on address the whole list, not just the branch of Node.
    List()->setUpdatesEnabled(false);
    SetExpandedBelow(Row(Node), true, Recurse);
    List()->setUpdatesEnabled(true);
}

void TQE_DevExTreeViewHandler::Collapse(void* Node, bool Recurse) {
    List()->setUpdatesEnabled(false);
    SetExpandedBelow(Row(Node), false, Recurse);
    List()->setUpdatesEnabled(true);
}

void TQE_DevExTreeViewHandler::Select(void* Node, bool Value) {
    Row(Node)->SetSelected(Value);
}

TObject* TQE_DevExTreeViewHandler::SelectedObjectClass(TQ_QuarvoClass) const {
    return nullptr;
}

bool TQE_DevExTreeViewHandler::IsSelected(void* Node) const {
    return Row(Node)->Selected();
}

bool TQE_DevExTreeViewHandler::IsExpanded(void* Node) const {
    return Row(Node)->Expanded();
}

void TQE_DevExTreeViewHandler::SetCaption(void* Node, const QString& Caption) {
    Row(Node)->SetTexts(0, Caption);
}

void TQE_DevExTreeViewHandler::SetNodeData(void* Node, TObject* Data) {
    Row(Node)->SetData(Data);
}

void TQE_DevExTreeViewHandler::SetImageIndex(void* Node, int Idx) {
    Row(Node)->SetImageIndex(Idx);
}

void TQE_DevExTreeViewHandler::SetHasChildren(void* Node, bool Value) {
    Row(Node)->SetHasChildrenMark(Value);
}

void TQE_DevExTreeViewHandler::MoveTo(void*, void*, TQuarvoNodeAttachMode) {}

void TQE_DevExTreeViewHandler::RefreshNodeNames() {
    // A row without data, or with data of another class, gives a null pointer in the cast and is
    // skipped. The object writes its caption itself, so this loop changes no text directly.
    for (TQuarvoCxTreeListNode* row : List()->AllNodes())
        if (auto* object = dynamic_cast<TQ_Quarvo*>(row->Data())) object->TreeViewUI_RefreshNodeName();
}

void TQE_DevExTreeViewHandler::RefreshDetailTexts() {
    for (TQuarvoCxTreeListNode* row : List()->AllNodes())
        if (auto* object = dynamic_cast<TQ_Quarvo*>(row->Data())) object->TreeViewUI_RefreshDetailText();
}

} // namespace quarvo
