/*
 * Carries out the abstract tree and list handler operations on the program's tree and list views,
 * whose items are model nodes handed around as untyped pointers. Operations that need the view
 * fetch it afresh through View() and do nothing, or return an empty result, when there is none.
 * Insertions, removals and moves go through the view's node model, while selection, texts and
 * images are set on the node. Bulk changes are bracketed by BeginUpdate and EndUpdate, whose
 * nesting is counted in FUpdateCount.
 */
#include "runtime/ui/QuarvoViewHandlers.h"

#include "base/QuarvoStrings.h"
#include "core/TQ_Quarvo.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoMsgDlg.h"

#include <unordered_set>
#include <utility>

namespace quarvo {

namespace {

// An unchecked cast: the pointer must be null or come from a TQuarvoTreeNode, since nothing here
// can tell another type apart.
TQuarvoTreeNode* NodeOf(void* Node) {
    return static_cast<TQuarvoTreeNode*>(Node);
}

// The view's updates are off from the first BeginUpdate to the matching EndUpdate.
void BeginViewUpdate(QWidget* View, int& UpdateCount) {
    // Nested brackets only count. Two begins and two ends take the counter through 1, 2, 1, 0, and
    // the view is switched at the first and the last of these steps.
    if (UpdateCount++ == 0 && View) View->setUpdatesEnabled(false);
}

void EndViewUpdate(QWidget* View, int& UpdateCount) {
    // An end without a begin is ignored. With a counter of -1 the next begin would reach 0 without
    // switching the updates off.
    if (UpdateCount == 0) return;
    if (--UpdateCount == 0 && View) View->setUpdatesEnabled(true);
}

// A node for the view, complete before it is inserted (so that the model reports no change of its data).
std::unique_ptr<TQuarvoTreeNode> NewNode(bool StateImages, TObject* QuarvoClass, const QString& Name, int ImageIndex,
                                         int StateIndex, bool HasChildren) {
    auto node = std::make_unique<TQuarvoTreeNode>(Name);
    node->SetData(QuarvoClass);
    node->SetImageIndex(ImageIndex);
    // The state index is dropped for a view without state images, so the node keeps its default.
    if (StateImages) node->SetStateIndex(StateIndex);
    node->SetHasChildrenMark(HasChildren);
    return node;
}

// Sets the node first and then, when Recurse is set, its whole subtree depth first. Without
// Recurse the state of the descendants stays as it was.
void SetExpandedBelow(TQuarvoTreeNode* Node, bool Value, bool Recurse) {
    Node->SetExpanded(Value);
    if (Recurse)
        for (int i = 0; i < Node->Count(); ++i) SetExpandedBelow(Node->Items(i), Value, true);
}

void ScrollToTop(TQuarvoNodeView* View, void* Node) {
    if (View) View->ScrollToNode(NodeOf(Node), QAbstractItemView::PositionAtTop);
}

// The node when it belongs to the view's model.
TQuarvoTreeNode* NodeOfView(const TQuarvoNodeView* View, void* Node) {
    // The model is read from the node itself, so the pointer must still refer to a living node. A
    // null pointer and a node of another model both give null.
    TQuarvoTreeNode* node = NodeOf(Node);
    return View && node && node->Model() == View->NodeModel() ? node : nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// TQE_ComCtrlTreeViewHandler

TQuarvoTreeView* TQE_ComCtrlTreeViewHandler::View() const {
    // The cast gives null both for a missing control and for one of another class, so callers have
    // a single case to test.
    return qobject_cast<TQuarvoTreeView*>(UITreeView());
}

void TQE_ComCtrlTreeViewHandler::BeginUpdate() {
    BeginViewUpdate(View(), FUpdateCount);
}

void TQE_ComCtrlTreeViewHandler::EndUpdate() {
    EndViewUpdate(View(), FUpdateCount);
}

void TQE_ComCtrlTreeViewHandler::Clear() {
    if (TQuarvoTreeView* view = View()) view->Clear();
}

// A sibling of this view takes precedence: the node gets the sibling's parent and index, and
// ParentNode is not looked at. Otherwise it goes below ParentNode with index -1, or to the top
// level when ParentNode is null or belongs to another view. The details text is not used.
void* TQE_ComCtrlTreeViewHandler::Add(TObject* QuarvoClass, void* ParentNode, void* SiblingNode, const QString& Name,
                                      const QString&, int ImageIndex, int StateIndex, bool HasChildren) {
    TQuarvoTreeView* view = View();
    if (!view) return nullptr;
    auto node = NewNode(view->StateImages(), QuarvoClass, Name, ImageIndex, StateIndex, HasChildren);
    if (TQuarvoTreeNode* sibling = NodeOfView(view, SiblingNode))
        return view->NodeModel()->Insert(sibling->Parent(), sibling->Index(), std::move(node));
    return view->NodeModel()->Insert(NodeOfView(view, ParentNode), -1, std::move(node));
}

std::vector<void*> TQE_ComCtrlTreeViewHandler::AddChildren(void* ParentNode,
                                                         const std::vector<TQE_TreeNodeEntry>& Entries) {
    TQuarvoTreeView* view = View();
    // One null per entry keeps the result as long as Entries, so a caller can still match nodes to
    // entries by index.
    if (!view) return std::vector<void*>(Entries.size(), nullptr);
    const bool stateImages = view->StateImages();
    std::vector<std::unique_ptr<TQuarvoTreeNode>> nodes;
    nodes.reserve(Entries.size());
    for (const TQE_TreeNodeEntry& entry : Entries)
        nodes.push_back(NewNode(stateImages, entry.QuarvoClass, entry.Name, entry.ImageIndex, entry.StateIndex,
                                entry.HasChildren));
    // The whole batch goes to the model in one call, which takes over ownership of the nodes. The
    // pointers it returns are widened to void* for the abstract interface.
    const std::vector<TQuarvoTreeNode*> inserted =
        view->NodeModel()->Insert(NodeOfView(view, ParentNode), -1, std::move(nodes));
    return std::vector<void*>(inserted.cbegin(), inserted.cend());
}

void TQE_ComCtrlTreeViewHandler::Delete(void* Node) {
    if (TQuarvoTreeView* view = View()) view->NodeModel()->Remove(NodeOfView(view, Node));
}

void TQE_ComCtrlTreeViewHandler::DeleteChildren(void* Node) {
    if (TQuarvoTreeView* view = View(); view && NodeOfView(view, Node))
        view->NodeModel()->RemoveChildren(NodeOf(Node));
}

// Reads the node without asking for the view. A null node counts as childless.
int TQE_ComCtrlTreeViewHandler::ChildCount(void* Node) const {
    TQuarvoTreeNode* node = NodeOf(Node);
    return node ? node->Count() : 0;
}

void TQE_ComCtrlTreeViewHandler::Expand(void* Node, bool Recurse) {
    TQuarvoTreeNode* node = NodeOf(Node);
    if (!node) return;
    WithinUpdate(*this, [&] { SetExpandedBelow(node, true, Recurse); });
}

void TQE_ComCtrlTreeViewHandler::Collapse(void* Node, bool Recurse) {
    TQuarvoTreeNode* node = NodeOf(Node);
    if (!node) return;
    WithinUpdate(*this, [&] { SetExpandedBelow(node, false, Recurse); });
}

void TQE_ComCtrlTreeViewHandler::Select(void* Node, bool Value) {
    SetItemSelected(NodeOf(Node), Value);
}

TObject* TQE_ComCtrlTreeViewHandler::SelectedObjectClass(TQ_QuarvoClass ObjectClass) const {
    const TQuarvoTreeView* view = View();
    return view ? view->SelectedObjectClass(ObjectClass) : nullptr;
}

bool TQE_ComCtrlTreeViewHandler::IsSelected(void* Node) const {
    TQuarvoTreeNode* node = NodeOf(Node);
    return node && node->Selected();
}

bool TQE_ComCtrlTreeViewHandler::IsExpanded(void* Node) const {
    TQuarvoTreeNode* node = NodeOf(Node);
    return node && node->Expanded();
}

// Text 0 is the caption; the list handler puts its further columns behind it.
void TQE_ComCtrlTreeViewHandler::SetCaption(void* Node, const QString& Caption) {
    if (TQuarvoTreeNode* node = NodeOf(Node)) node->SetTexts(0, Caption);
}

void TQE_ComCtrlTreeViewHandler::SetNodeData(void* Node, TObject* Data) {
    SetItemData(NodeOf(Node), Data);
}

void TQE_ComCtrlTreeViewHandler::SetImageIndex(void* Node, int Idx) {
    SetItemImageIndex(NodeOf(Node), Idx);
}

void TQE_ComCtrlTreeViewHandler::SetStateIndex(void* Node, int Idx) {
    SetItemStateIndex(NodeOf(Node), Idx);
}

int TQE_ComCtrlTreeViewHandler::GetStateIndex(void* Node) const {
    return ItemStateIndex(NodeOf(Node));
}

void TQE_ComCtrlTreeViewHandler::SetHasChildren(void* Node, bool Value) {
    if (TQuarvoTreeNode* node = NodeOf(Node)) node->SetHasChildrenMark(Value);
}

void TQE_ComCtrlTreeViewHandler::AsTopItem(void* Node) {
    ScrollToTop(View(), Node);
}

// Works in two stages: the mode and the destination are first turned into a parent and an index,
// then the model makes the move. A source outside this view ends the call, while a foreign or null
// destination means the top level.
void TQE_ComCtrlTreeViewHandler::MoveTo(void* Source, void* Destination, TQuarvoNodeAttachMode Mode) {
    TQuarvoTreeView* view = View();
    TQuarvoTreeNode* source = NodeOfView(view, Source);
    TQuarvoTreeNode* destination = NodeOfView(view, Destination);
    if (!source) return;
    // a node cannot go below or beside itself
    for (const TQuarvoTreeNode* p = destination; p; p = p->Parent())
        if (p == source) return;
    using enum TQuarvoNodeAttachMode;
    TQuarvoTreeNode* parent = nullptr;
    int index = -1;
    if (!destination) {
        // Without a destination there is no parent to go below, so the child modes act like their
        // plain counterparts: the two "first" modes give index 0, the others -1.
        index = Mode == qnaAddFirst || Mode == qnaAddChildFirst ? 0 : -1;   // the top level
    } else {
        switch (Mode) {
        case qnaAdd:
            parent = destination->Parent();
            break;
        case qnaAddFirst:
            parent = destination->Parent();
            index = 0;
            break;
        case qnaAddChild:
            parent = destination;
            break;
        case qnaAddChildFirst:
            parent = destination;
            index = 0;
            break;
        case qnaInsert:
        default:
            // The index is read while the source is still in place. With the source at 1 and the
            // destination at 4 under the same parent, the model is given 4.
            parent = destination->Parent();
            index = destination->Index();
            break;
        }
    }
    // The model keeps the moved nodes' expansion and selection.
    view->NodeModel()->Move(source, parent, index);
}

QPoint TQE_ComCtrlTreeViewHandler::ScreenPosition(void* Node) const {
    return ItemTextScreenPosition(NodeOf(Node));
}

void TQE_ComCtrlTreeViewHandler::RefreshNodeNames() {
    if (const TQuarvoTreeView* view = View())
        view->NodeModel()->ForEach([](TQuarvoTreeNode* Node) {
            // The cast skips nodes without data and nodes whose object is of another class. It
            // reads the object, so a node must not keep a pointer to a deleted one.
            if (auto* q = dynamic_cast<TQ_Quarvo*>(Node->Data())) q->TreeViewUI_RefreshNodeName();
        });
}

void TQE_ComCtrlTreeViewHandler::RefreshDetailTexts() {
    if (const TQuarvoTreeView* view = View())
        view->NodeModel()->ForEach([](TQuarvoTreeNode* Node) {
            if (auto* q = dynamic_cast<TQ_Quarvo*>(Node->Data())) q->TreeViewUI_RefreshDetailText();
        });
}

// ---------------------------------------------------------------------------------------------------------------
// TQE_ComCtrlListViewHandler

TQuarvoListView* TQE_ComCtrlListViewHandler::View() const {
    return qobject_cast<TQuarvoListView*>(UIListView());
}

int TQE_ComCtrlListViewHandler::GetItemsCount() const {
    const TQuarvoListView* view = View();
    return view ? view->ItemCount() : 0;
}

void TQE_ComCtrlListViewHandler::BeginUpdate() {
    BeginViewUpdate(View(), FUpdateCount);
}

void TQE_ComCtrlListViewHandler::EndUpdate() {
    EndViewUpdate(View(), FUpdateCount);
}

void* TQE_ComCtrlListViewHandler::Add(TObject* QuarvoClass, int InsertIndex, const QString& Name, const QString&,
                                      int ImageIndex) {
    TQuarvoListView* view = View();
    if (!view) return nullptr;
    // A list item is a plain node without state image or child mark. The false makes NewNode
    // ignore the -1 given as state index.
    auto item = NewNode(false, QuarvoClass, Name, ImageIndex, -1, false);
    item->SetHasCheckBox(view->Checkboxes());
    return view->NodeModel()->Insert(nullptr, InsertIndex, std::move(item));
}

void TQE_ComCtrlListViewHandler::AddSubItems(void* Item, const QString& S1, const QString& S2) {
    TQuarvoTreeNode* item = NodeOf(Item);
    if (!item) return;
    // The column is taken before S1 is written, so both texts go behind the existing ones: with a
    // column count of 1, S1 becomes text 1 and S2 text 2. S1 is written even when empty, S2 only
    // when it has content.
    const int column = item->ColumnCount();
    item->SetTexts(column, S1);
    if (!S2.isEmpty()) item->SetTexts(column + 1, S2);
}

void TQE_ComCtrlListViewHandler::SetImageIndex(void* Item, int Idx) {
    SetItemImageIndex(NodeOf(Item), Idx);
}

int TQE_ComCtrlListViewHandler::GetImageIndex(void* Item) const {
    return ItemImageIndex(NodeOf(Item));
}

void TQE_ComCtrlListViewHandler::Clear() {
    if (TQuarvoListView* view = View()) view->Clear();
}

bool TQE_ComCtrlListViewHandler::IsSelected(void* Item) const {
    TQuarvoTreeNode* item = NodeOf(Item);
    return item && item->Selected();
}

void TQE_ComCtrlListViewHandler::Select(void* Item, bool Value) {
    SetItemSelected(NodeOf(Item), Value);
}

// Appends to Classes in item order without clearing it first. A selected item without data adds a
// null pointer.
void TQE_ComCtrlListViewHandler::GetSelectedClasses(std::vector<TObject*>& Classes) const {
    const TQuarvoListView* view = View();
    for (int i = 0; view && i < view->ItemCount(); ++i)
        if (TQuarvoTreeNode* item = view->Item(i); item->Selected()) Classes.push_back(item->Data());
}

bool TQE_ComCtrlListViewHandler::IsVisible(void*) const {
    return true;
}

void TQE_ComCtrlListViewHandler::DeleteItems(const std::vector<void*>& Items) {
    TQuarvoListView* view = View();
    if (!view) return;
    WithinUpdate(*this, [&] {
        // No item may point to its object any more once the first is gone; an item listed twice is deleted once.
        for (void* item : Items) SetItemData(NodeOfView(view, item), nullptr);
        // The set is asked before NodeOfView, which reads the node: for a pointer listed a second
        // time that node has already been removed. The order of the two conditions must stay.
        std::unordered_set<void*> deleted;
        for (void* item : Items)
            if (deleted.insert(item).second && NodeOfView(view, item)) view->NodeModel()->Remove(NodeOf(item));
    });
}

void TQE_ComCtrlListViewHandler::UnSelectAll() {
    // Clearing the selection model drops the current item as well as the selection.
    if (TQuarvoListView* view = View()) view->selectionModel()->clear();
}

// Collects the selected indexes in ascending order behind whatever MovedItems already holds. A
// selected destination refuses the move, but indexes found before it stay in the list: with 1 and
// 3 selected and destination 3, the result is false and 1 has been added. Callers must go by the
// result.
bool TQE_ComCtrlListViewHandler::GetMovedItems(int DestinationIndex, TIntegerList& MovedItems) const {
    const TQuarvoListView* view = View();
    bool appended = false;
    for (int i = 0; view && i < view->ItemCount(); ++i) {
        if (!view->Item(i)->Selected()) continue;
        if (i == DestinationIndex) return false;
        MovedItems.Add(i);
        appended = true;
    }
    return appended;
}

void TQE_ComCtrlListViewHandler::SelectMovedItems(int DestinationIndex, const TIntegerList& MovedItems) {
    TQuarvoListView* view = View();
    if (!view) return;
    // The moved items are expected as one block starting at the destination, so only their number
    // is used: three items moved to 2 select 2, 3 and 4. Other selected items keep their
    // selection.
    for (int i = DestinationIndex; i < DestinationIndex + MovedItems.Count(); ++i)
        if (TQuarvoTreeNode* item = view->Item(i)) item->SetSelected(true);
    AsTopItem(view->Item(DestinationIndex));
}

void TQE_ComCtrlListViewHandler::AddDescItem(const QString& AName, const QString& ADescriptor, TObject* AData) {
    // Without a view, Add returns null and AddSubItems ignores it, so the nested call needs no
    // check.
    AddSubItems(Add(AData, -1, AName, QString(), -1), ADescriptor, QString());
}

void TQE_ComCtrlListViewHandler::AddDescItems(const TStringList& List) {
    WithinUpdate(*this, [&] {
        for (int i = 0; i < List.Count(); ++i) {
            // Name and descriptor are both cut from the same line, and the object stored at the
            // same index becomes the item's data.
            const QString& line = List[i];
            AddDescItem(CopyBeforeCharOrTab(line, QLatin1Char('['), false),
                        LastBracketContent(line, QLatin1Char('['), QLatin1Char(']')), List.Objects(i));
        }
    });
}

void TQE_ComCtrlListViewHandler::AsTopItem(void* Item) {
    ScrollToTop(View(), Item);
}

void TQE_ComCtrlListViewHandler::ShowMessage(const QString& Msg, const QString& Caption) {
    MsgDlg(Msg, Caption, TMsgDlgType::mtInformation);
}

} // namespace quarvo
