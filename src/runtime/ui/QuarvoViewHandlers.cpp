#include "runtime/ui/QuarvoViewHandlers.h"

#include "base/QuarvoStrings.h"
#include "core/TQ_Quarvo.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoMsgDlg.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <unordered_set>
#include <utility>

namespace quarvo {

namespace {

QTreeWidgetItem* NodeOf(void* Node) {
    return static_cast<QTreeWidgetItem*>(Node);
}

// The view's updates are off from the first BeginUpdate to the matching EndUpdate.
void BeginViewUpdate(QTreeWidget* View, int& UpdateCount) {
    if (UpdateCount++ == 0 && View) View->setUpdatesEnabled(false);
}

void EndViewUpdate(QTreeWidget* View, int& UpdateCount) {
    if (UpdateCount == 0) return;
    if (--UpdateCount == 0 && View) View->setUpdatesEnabled(true);
}

// Takes the node out of its parent or out of the top level.
void TakeNode(QTreeWidget* View, QTreeWidgetItem* Node) {
    if (QTreeWidgetItem* parent = Node->parent())
        parent->takeChild(parent->indexOfChild(Node));
    else
        View->takeTopLevelItem(View->indexOfTopLevelItem(Node));
}

void InsertNode(QTreeWidget* View, QTreeWidgetItem* Parent, int Index, QTreeWidgetItem* Node) {
    const int count = Parent ? Parent->childCount() : View->topLevelItemCount();
    if (Index < 0 || Index > count) Index = count;
    if (Parent)
        Parent->insertChild(Index, Node);
    else
        View->insertTopLevelItem(Index, Node);
}

int IndexInParent(QTreeWidget* View, QTreeWidgetItem* Node) {
    QTreeWidgetItem* parent = Node->parent();
    return parent ? parent->indexOfChild(Node) : View->indexOfTopLevelItem(Node);
}

// What a view forgets about a subtree that leaves it: expansion and selection of its nodes, and the current node.
struct TSubtreeState {
    std::vector<std::pair<QTreeWidgetItem*, bool>> Expanded;
    std::vector<QTreeWidgetItem*> Selected;
    QTreeWidgetItem* Current = nullptr;

    TSubtreeState(QTreeWidget* View, QTreeWidgetItem* Root) { Save(View, Root); }

    void Save(QTreeWidget* View, QTreeWidgetItem* Node) {
        Expanded.emplace_back(Node, Node->isExpanded());
        if (Node->isSelected()) Selected.push_back(Node);
        if (View->currentItem() == Node) Current = Node;
        for (int i = 0; i < Node->childCount(); ++i) Save(View, Node->child(i));
    }

    void Restore(QTreeWidget* View) const {
        for (const auto& [node, expanded] : Expanded) node->setExpanded(expanded);
        if (Current) View->setCurrentItem(Current, 0, QItemSelectionModel::NoUpdate);
        for (QTreeWidgetItem* node : Selected) node->setSelected(true);
    }
};

void SetChildIndicator(QTreeWidgetItem* Node, bool HasChildren) {
    Node->setChildIndicatorPolicy(HasChildren ? QTreeWidgetItem::ShowIndicator
                                              : QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

// The nodes the handler makes keep their data reference, image index and picture in members instead of role entries
// of column 0: a node then needs no role list of its own beside its caption (one allocation less for each of many
// nodes). The roles read and write through data and setData as on any item, and a change is reported to the view's
// model as on any item.
class TQuarvoTreeNodeItem final : public QTreeWidgetItem {
public:
    QVariant data(int Column, int Role) const override {
        if (const QVariant* member = Member(Column, Role)) return *member;
        return QTreeWidgetItem::data(Column, Role);
    }

    void setData(int Column, int Role, const QVariant& Value) override {
        QVariant* member = Member(Column, Role);
        if (!member) {
            QTreeWidgetItem::setData(Column, Role, Value);
            return;
        }
        if (member->isValid() && *member == Value) return;
        *member = Value;
        emitDataChanged();
    }

private:
    QVariant FData;
    QVariant FImageIndex;
    QVariant FDecoration;

    const QVariant* Member(int Column, int Role) const {
        if (Column != 0) return nullptr;
        switch (Role) {
        case QuarvoDataRole:
            return &FData;
        case QuarvoImageIndexRole:
            return &FImageIndex;
        case Qt::DecorationRole:
            return &FDecoration;
        default:
            return nullptr;
        }
    }
    QVariant* Member(int Column, int Role) {
        return const_cast<QVariant*>(std::as_const(*this).Member(Column, Role));
    }
};

// A node for the view, complete before it is inserted (so that the view's model reports no change of its data).
QTreeWidgetItem* NewNode(const QTreeWidget* View, bool StateImages, TObject* QuarvoClass, const QString& Name,
                         int ImageIndex, int StateIndex, bool HasChildren) {
    auto* node = new TQuarvoTreeNodeItem();
    node->setText(0, Name);
    SetItemData(node, QuarvoClass);
    SetItemImageIndex(node, ImageIndex, View);
    if (StateImages) SetItemStateIndex(node, StateIndex);
    SetChildIndicator(node, HasChildren);
    return node;
}

void SetExpandedBelow(QTreeWidgetItem* Node, bool Value, bool Recurse) {
    Node->setExpanded(Value);
    if (Recurse)
        for (int i = 0; i < Node->childCount(); ++i) SetExpandedBelow(Node->child(i), Value, true);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// TQE_ComCtrlTreeViewHandler

QTreeWidget* TQE_ComCtrlTreeViewHandler::View() const {
    return qobject_cast<QTreeWidget*>(UITreeView());
}

void TQE_ComCtrlTreeViewHandler::BeginUpdate() {
    BeginViewUpdate(View(), FUpdateCount);
}

void TQE_ComCtrlTreeViewHandler::EndUpdate() {
    EndViewUpdate(View(), FUpdateCount);
}

void TQE_ComCtrlTreeViewHandler::Clear() {
    if (QTreeWidget* view = View()) view->clear();
}

void* TQE_ComCtrlTreeViewHandler::Add(TObject* QuarvoClass, void* ParentNode, void* SiblingNode, const QString& Name,
                                      const QString&, int ImageIndex, int StateIndex, bool HasChildren) {
    QTreeWidget* view = View();
    if (!view) return nullptr;
    QTreeWidgetItem* node =
        NewNode(view, ViewHasStateImages(view), QuarvoClass, Name, ImageIndex, StateIndex, HasChildren);
    if (QTreeWidgetItem* sibling = NodeOf(SiblingNode))
        InsertNode(view, sibling->parent(), IndexInParent(view, sibling), node);
    else
        InsertNode(view, NodeOf(ParentNode), -1, node);
    return node;
}

std::vector<void*> TQE_ComCtrlTreeViewHandler::AddChildren(void* ParentNode,
                                                         const std::vector<TQE_TreeNodeEntry>& Entries) {
    QTreeWidget* view = View();
    if (!view) return std::vector<void*>(Entries.size(), nullptr);
    const bool stateImages = ViewHasStateImages(view);
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(Entries.size()));
    for (const TQE_TreeNodeEntry& entry : Entries)
        items << NewNode(view, stateImages, entry.QuarvoClass, entry.Name, entry.ImageIndex, entry.StateIndex,
                         entry.HasChildren);
    if (QTreeWidgetItem* parent = NodeOf(ParentNode))
        parent->addChildren(items);
    else
        view->addTopLevelItems(items);
    return std::vector<void*>(items.cbegin(), items.cend());
}

void TQE_ComCtrlTreeViewHandler::Delete(void* Node) {
    delete NodeOf(Node);
}

void TQE_ComCtrlTreeViewHandler::DeleteChildren(void* Node) {
    if (QTreeWidgetItem* node = NodeOf(Node)) qDeleteAll(node->takeChildren());
}

int TQE_ComCtrlTreeViewHandler::ChildCount(void* Node) const {
    QTreeWidgetItem* node = NodeOf(Node);
    return node ? node->childCount() : 0;
}

void TQE_ComCtrlTreeViewHandler::Expand(void* Node, bool Recurse) {
    QTreeWidgetItem* node = NodeOf(Node);
    if (!node) return;
    WithinUpdate(*this, [&] { SetExpandedBelow(node, true, Recurse); });
}

void TQE_ComCtrlTreeViewHandler::Collapse(void* Node, bool Recurse) {
    QTreeWidgetItem* node = NodeOf(Node);
    if (!node) return;
    WithinUpdate(*this, [&] { SetExpandedBelow(node, false, Recurse); });
}

void TQE_ComCtrlTreeViewHandler::Select(void* Node, bool Value) {
    SetItemSelected(NodeOf(Node), Value);
}

TObject* TQE_ComCtrlTreeViewHandler::SelectedObjectClass(TQ_QuarvoClass ObjectClass) const {
    return ItemDataOfClass(SelectedTreeItem(View()), ObjectClass);
}

bool TQE_ComCtrlTreeViewHandler::IsSelected(void* Node) const {
    QTreeWidgetItem* node = NodeOf(Node);
    return node && node->isSelected();
}

bool TQE_ComCtrlTreeViewHandler::IsExpanded(void* Node) const {
    QTreeWidgetItem* node = NodeOf(Node);
    return node && node->isExpanded();
}

void TQE_ComCtrlTreeViewHandler::SetCaption(void* Node, const QString& Caption) {
    if (QTreeWidgetItem* node = NodeOf(Node)) node->setText(0, Caption);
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
    if (QTreeWidgetItem* node = NodeOf(Node)) SetChildIndicator(node, Value);
}

void TQE_ComCtrlTreeViewHandler::AsTopItem(void* Node) {
    QTreeWidget* view = View();
    if (QTreeWidgetItem* node = NodeOf(Node); view && node) view->scrollToItem(node, QAbstractItemView::PositionAtTop);
}

void TQE_ComCtrlTreeViewHandler::MoveTo(void* Source, void* Destination, TQuarvoNodeAttachMode Mode) {
    QTreeWidget* view = View();
    QTreeWidgetItem* source = NodeOf(Source);
    QTreeWidgetItem* destination = NodeOf(Destination);
    if (!view || !source) return;
    // a node cannot go below itself
    for (QTreeWidgetItem* p = destination; p; p = p->parent())
        if (p == source) return;

    const TSubtreeState state(view, source);
    TakeNode(view, source);
    using enum TQuarvoNodeAttachMode;
    QTreeWidgetItem* parent = nullptr;
    int index = -1;
    if (!destination) {
        index = Mode == qnaAddFirst || Mode == qnaAddChildFirst ? 0 : -1;   // the top level
    } else {
        switch (Mode) {
        case qnaAdd:
            parent = destination->parent();
            break;
        case qnaAddFirst:
            parent = destination->parent();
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
            parent = destination->parent();
            index = IndexInParent(view, destination);
            break;
        }
    }
    InsertNode(view, parent, index, source);
    state.Restore(view);
}

QPoint TQE_ComCtrlTreeViewHandler::ScreenPosition(void* Node) const {
    return ItemTextScreenPosition(NodeOf(Node));
}

void TQE_ComCtrlTreeViewHandler::RefreshNodeNames() {
    for (QTreeWidgetItemIterator it(View()); *it; ++it)
        if (auto* q = dynamic_cast<TQ_Quarvo*>(ItemData(*it))) q->TreeViewUI_RefreshNodeName();
}

void TQE_ComCtrlTreeViewHandler::RefreshDetailTexts() {
    for (QTreeWidgetItemIterator it(View()); *it; ++it)
        if (auto* q = dynamic_cast<TQ_Quarvo*>(ItemData(*it))) q->TreeViewUI_RefreshDetailText();
}

// ---------------------------------------------------------------------------------------------------------------
// TQE_ComCtrlListViewHandler

QTreeWidget* TQE_ComCtrlListViewHandler::View() const {
    return qobject_cast<QTreeWidget*>(UIListView());
}

int TQE_ComCtrlListViewHandler::GetItemsCount() const {
    QTreeWidget* view = View();
    return view ? view->topLevelItemCount() : 0;
}

void TQE_ComCtrlListViewHandler::BeginUpdate() {
    BeginViewUpdate(View(), FUpdateCount);
}

void TQE_ComCtrlListViewHandler::EndUpdate() {
    EndViewUpdate(View(), FUpdateCount);
}

void* TQE_ComCtrlListViewHandler::Add(TObject* QuarvoClass, int InsertIndex, const QString& Name, const QString&,
                                      int ImageIndex) {
    QTreeWidget* view = View();
    if (!view) return nullptr;
    auto* item = new QTreeWidgetItem();
    item->setText(0, Name);
    SetItemData(item, QuarvoClass);
    InsertNode(view, nullptr, InsertIndex, item);
    SetItemImageIndex(item, ImageIndex);
    return item;
}

void TQE_ComCtrlListViewHandler::AddSubItems(void* Item, const QString& S1, const QString& S2) {
    QTreeWidgetItem* item = NodeOf(Item);
    if (!item) return;
    const int column = std::max(item->columnCount(), 1);
    item->setText(column, S1);
    if (!S2.isEmpty()) item->setText(column + 1, S2);
}

void TQE_ComCtrlListViewHandler::SetImageIndex(void* Item, int Idx) {
    SetItemImageIndex(NodeOf(Item), Idx);
}

int TQE_ComCtrlListViewHandler::GetImageIndex(void* Item) const {
    return ItemImageIndex(NodeOf(Item));
}

void TQE_ComCtrlListViewHandler::Clear() {
    if (QTreeWidget* view = View()) view->clear();
}

bool TQE_ComCtrlListViewHandler::IsSelected(void* Item) const {
    QTreeWidgetItem* item = NodeOf(Item);
    return item && item->isSelected();
}

void TQE_ComCtrlListViewHandler::Select(void* Item, bool Value) {
    SetItemSelected(NodeOf(Item), Value);
}

void TQE_ComCtrlListViewHandler::GetSelectedClasses(std::vector<TObject*>& Classes) const {
    QTreeWidget* view = View();
    for (int i = 0; view && i < view->topLevelItemCount(); ++i)
        if (QTreeWidgetItem* item = view->topLevelItem(i); item->isSelected()) Classes.push_back(ItemData(item));
}

bool TQE_ComCtrlListViewHandler::IsVisible(void*) const {
    return true;
}

void TQE_ComCtrlListViewHandler::DeleteItems(const std::vector<void*>& Items) {
    WithinUpdate(*this, [&] {
        // No item may point to its object any more once the first is gone; an item listed twice is deleted once.
        for (void* item : Items) SetItemData(NodeOf(item), nullptr);
        std::unordered_set<void*> deleted;
        for (void* item : Items)
            if (item && deleted.insert(item).second) delete NodeOf(item);
    });
}

void TQE_ComCtrlListViewHandler::UnSelectAll() {
    if (QTreeWidget* view = View()) view->selectionModel()->clear();
}

bool TQE_ComCtrlListViewHandler::GetMovedItems(int DestinationIndex, TIntegerList& MovedItems) const {
    QTreeWidget* view = View();
    bool appended = false;
    for (int i = 0; view && i < view->topLevelItemCount(); ++i) {
        if (!view->topLevelItem(i)->isSelected()) continue;
        if (i == DestinationIndex) return false;
        MovedItems.Add(i);
        appended = true;
    }
    return appended;
}

void TQE_ComCtrlListViewHandler::SelectMovedItems(int DestinationIndex, const TIntegerList& MovedItems) {
    QTreeWidget* view = View();
    if (!view) return;
    for (int i = DestinationIndex; i < DestinationIndex + MovedItems.Count(); ++i)
        if (QTreeWidgetItem* item = view->topLevelItem(i)) item->setSelected(true);
    AsTopItem(view->topLevelItem(DestinationIndex));
}

void TQE_ComCtrlListViewHandler::AddDescItem(const QString& AName, const QString& ADescriptor, TObject* AData) {
    AddSubItems(Add(AData, -1, AName, QString(), -1), ADescriptor, QString());
}

void TQE_ComCtrlListViewHandler::AddDescItems(const TStringList& List) {
    WithinUpdate(*this, [&] {
        for (int i = 0; i < List.Count(); ++i) {
            const QString& line = List[i];
            AddDescItem(CopyBeforeCharOrTab(line, QLatin1Char('['), false),
                        LastBracketContent(line, QLatin1Char('['), QLatin1Char(']')), List.Objects(i));
        }
    });
}

void TQE_ComCtrlListViewHandler::AsTopItem(void* Item) {
    QTreeWidget* view = View();
    if (QTreeWidgetItem* item = NodeOf(Item); view && item) view->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

void TQE_ComCtrlListViewHandler::ShowMessage(const QString& Msg, const QString& Caption) {
    MsgDlg(Msg, Caption, TMsgDlgType::mtInformation);
}

} // namespace quarvo
