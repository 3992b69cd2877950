/*
 * Serves a tree of nodes to Qt item views. Each node owns its children and knows its parent, its
 * row and its model; a hidden root owns the top level, and a model index carries the node's
 * pointer. Changes of a node's own values go out as dataChanged, while changes of the tree run
 * through the model, which sets them between Qt's begin and end calls. While the view keeps
 * sorting on, inserted nodes and changed texts go to their sorted place. Children fetched on
 * demand are gathered unreported and announced together at the end.
 */
#include "runtime/ui/QuarvoNodeTreeModel.h"

#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QTreeView>

#include <algorithm>

namespace quarvo {

namespace {

// Whether the node lies below a node whose children are being gathered: the view does not know it yet.
bool Unseen(const TQuarvoTreeNode* Node) {
    // Callers pass the parent of the rows that change. A gathering node is itself known to the
    // view; only what lies below it is not.
    for (const TQuarvoTreeNode* p = Node; p; p = p->Parent())
        if (p->Gathering()) return true;
    return false;
}

// A column without an entry gives an invalid QVariant, which leaves the alignment to the view's
// default.
QVariant ColumnAlignment(const QHash<int, Qt::Alignment>& Alignments, int Column) {
    const auto found = Alignments.constFind(Column);
    return found == Alignments.constEnd() ? QVariant() : QVariant(int(*found));
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// TQuarvoTreeNode

TQuarvoTreeNode::TQuarvoTreeNode(const QString& ACaption) : FCaption(ACaption) {}

TQuarvoTreeNode::~TQuarvoTreeNode() = default;

// The hidden root is the one node in a model without a parent, so a parent that has none itself is
// the root and comes back as nullptr. Code that needs the real owner, such as Move, reads FParent.
TQuarvoTreeNode* TQuarvoTreeNode::Parent() const {
    return FParent && FParent->FParent ? FParent : nullptr;
}

// A row out of range gives nullptr; index() and sibling() rely on this as their row check.
TQuarvoTreeNode* TQuarvoTreeNode::Items(int Index) const {
    return Index >= 0 && Index < Count() ? FChildren[size_t(Index)].get() : nullptr;
}

// Top-level nodes have level 0, because Parent() hides the root.
int TQuarvoTreeNode::Level() const {
    int level = 0;
    for (const TQuarvoTreeNode* p = Parent(); p; p = p->Parent()) ++level;
    return level;
}

// FTexts begins at column 1, so column 3 is FTexts[2]. A column that was never set reads as empty.
QString TQuarvoTreeNode::Texts(int Column) const {
    return Column == 0 ? FCaption : FTexts.value(Column - 1);
}

void TQuarvoTreeNode::SetTexts(int Column, const QString& Value) {
    if (Column < 0) return;
    if (Column == 0) {
        if (FCaption == Value) return;
        FCaption = Value;
    } else if (Column > FTexts.size()) {
        // an empty text takes its column too, so that the text of the next column stands beside it
        FTexts.resize(Column);
        // With no texts yet, column 3 grows the list to three entries. An empty text ends here
        // unreported, since the column read as empty before.
        if (Value.isEmpty()) return;
        FTexts[Column - 1] = Value;
    } else {
        if (FTexts[Column - 1] == Value) return;
        FTexts[Column - 1] = Value;
    }
    Changed({Qt::DisplayRole, Qt::EditRole}, Column);
    // Comes after dataChanged because it may move the node to another row.
    if (FModel) FModel->TextChanged(this, Column);
}

// Only the pointer is kept and compared: the node does not delete the object, and changes inside
// it are not reported.
void TQuarvoTreeNode::SetData(TObject* Value) {
    if (FData == Value) return;
    FData = Value;
    Changed({QuarvoDataRole});
}

void TQuarvoTreeNode::SetImageIndex(int Value) {
    if (FImageIndex == Value) return;
    FImageIndex = Value;
    Changed({Qt::DecorationRole, QuarvoImageIndexRole});
}

void TQuarvoTreeNode::SetStateIndex(int Value) {
    if (FStateIndex == Value) return;
    FStateIndex = Value;
    Changed({QuarvoStateIndexRole});
}

void TQuarvoTreeNode::SetHasCheckBox(bool Value) {
    if (FHasCheckBox == Value) return;
    FHasCheckBox = Value;
    Changed({Qt::CheckStateRole});
}

// Without a check box the state is stored silently; SetHasCheckBox reports the role once the box
// appears.
void TQuarvoTreeNode::SetCheckState(Qt::CheckState Value) {
    if (FCheckState == Value) return;
    FCheckState = Value;
    if (FHasCheckBox) Changed({Qt::CheckStateRole});
}

void TQuarvoTreeNode::SetToolTip(const QString& Value) {
    if (FToolTip == Value) return;
    FToolTip = Value;
    Changed({Qt::ToolTipRole});
}

void TQuarvoTreeNode::SetHasChildrenMark(bool Value) {
    if (FHasChildrenMark == Value) return;
    FHasChildrenMark = Value;
    // A view reads hasChildren when it lays its rows out.
    if (FModel && FParent && !Unseen(FParent)) {
        // No row moves here, so no persistent index has to be changed between the two signals.
        emit FModel->layoutAboutToBeChanged();
        emit FModel->layoutChanged();
    }
}

// Expansion is the view's state, not the node's: without a QTreeView this is false and SetExpanded
// does nothing.
bool TQuarvoTreeNode::Expanded() const {
    const auto* tree = FModel ? qobject_cast<const QTreeView*>(FModel->View()) : nullptr;
    return tree && tree->isExpanded(FModel->IndexOf(this));
}

void TQuarvoTreeNode::SetExpanded(bool Value) {
    if (auto* tree = FModel ? qobject_cast<QTreeView*>(FModel->View()) : nullptr)
        tree->setExpanded(FModel->IndexOf(this), Value);
}

bool TQuarvoTreeNode::Selected() const {
    const QItemSelectionModel* selection = FModel && FModel->View() ? FModel->View()->selectionModel() : nullptr;
    return selection && selection->isSelected(FModel->IndexOf(this));
}

// Adds the row to the selection or takes it out, and leaves other selected rows as they are.
void TQuarvoTreeNode::SetSelected(bool Value) {
    QItemSelectionModel* selection = FModel && FModel->View() ? FModel->View()->selectionModel() : nullptr;
    const QModelIndex index = FModel ? FModel->IndexOf(this) : QModelIndex();
    if (!selection || !index.isValid()) return;
    selection->select(index, (Value ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                 QItemSelectionModel::Rows);
}

// The value is already stored when this is called. The signal is dropped for a node outside a
// model, for the root, for a column past the count and below a gathering node, where no valid cell
// could be named.
void TQuarvoTreeNode::Changed(const QList<int>& Roles, int Column) {
    if (!FModel || !FParent || Column >= FModel->columnCount() || Unseen(FParent)) return;
    const QModelIndex index = FModel->IndexOf(this, Column);
    emit FModel->dataChanged(index, index, Roles);
}

// Restores the rule that FIndex is the node's position in its parent's FChildren. IndexOf builds
// rows from it, so it must hold again before the end signal of a change lets views ask for
// indexes.
void TQuarvoTreeNode::Renumber(int From) {
    for (size_t i = size_t(std::max(From, 0)); i < FChildren.size(); ++i) FChildren[i]->FIndex = int(i);
}

// Covers the whole subtree, so a branch built before its insertion is attached in one go.
void TQuarvoTreeNode::SetModel(TQuarvoNodeTreeModel* AModel) {
    FModel = AModel;
    for (const auto& child : FChildren) child->SetModel(AModel);
}

// ---------------------------------------------------------------------------------------------------------------
// TQuarvoNodeTreeModel

TQuarvoNodeTreeModel::TQuarvoNodeTreeModel(QObject* Parent)
    : QAbstractItemModel(Parent), FRoot(std::make_unique<TQuarvoTreeNode>()) {
    // The root has a model but no parent: the model lets it serve as Parent in Insert and Move,
    // and the missing parent keeps it from being removed or moved.
    FRoot->FModel = this;
}

TQuarvoNodeTreeModel::~TQuarvoNodeTreeModel() = default;

// The model test comes before the cast, because an index of another model, such as a proxy, may
// carry a different kind of pointer.
TQuarvoTreeNode* TQuarvoNodeTreeModel::NodeOf(const QModelIndex& Index) const {
    return Index.isValid() && Index.model() == this ? static_cast<TQuarvoTreeNode*>(Index.internalPointer()) : nullptr;
}

// The root gives an invalid index, which is Qt's name for the top level, so the result can be
// passed to the begin calls for a parent at any level.
QModelIndex TQuarvoNodeTreeModel::IndexOf(const TQuarvoTreeNode* Node, int Column) const {
    if (!Node || Node == FRoot.get() || Node->FModel != this || !Node->FParent) return QModelIndex();
    return createIndex(Node->FIndex, Column, const_cast<TQuarvoTreeNode*>(Node));
}

// Takes ownership in every case: when the parent belongs to another model, the nodes are destroyed
// and the result is empty. A null Parent means the top level, and an Index outside 0 to count
// means the end.
std::vector<TQuarvoTreeNode*> TQuarvoNodeTreeModel::Insert(TQuarvoTreeNode* Parent, int Index,
                                                           std::vector<std::unique_ptr<TQuarvoTreeNode>> Nodes) {
    std::vector<TQuarvoTreeNode*> inserted;
    if (!Parent) Parent = FRoot.get();
    if (Parent->FModel != this || Nodes.empty()) return inserted;
    const int count = Parent->Count();
    if (Index < 0 || Index > count) Index = count;
    // Sorted, one node goes straight to its place; several come last and are sorted in afterwards.
    const bool sorted = KeepsSorted();
    if (sorted) Index = Nodes.size() == 1 ? SortedPosition(Parent, Nodes.front().get()) : count;
    inserted.reserve(Nodes.size());
    const bool report = !Unseen(Parent);
    // The last row is inclusive: three nodes at row 2 are reported as rows 2 to 4.
    if (report) beginInsertRows(IndexOf(Parent), Index, Index + int(Nodes.size()) - 1);
    for (auto& node : Nodes) {
        node->FParent = Parent;
        node->SetModel(this);
        // Collected now, because the move into FChildren empties these unique_ptrs.
        inserted.push_back(node.get());
    }
    Parent->FChildren.insert(Parent->FChildren.begin() + Index, std::make_move_iterator(Nodes.begin()),
                             std::make_move_iterator(Nodes.end()));
    Parent->Renumber(Index);
    if (report) endInsertRows();
    // Only the elements were moved out, so Nodes still has its old size here.
    if (sorted && Nodes.size() > 1) SortLevels({Parent}, SortOrderLess());
    return inserted;
}

// A result of nullptr means that the node was not taken in and no longer exists.
TQuarvoTreeNode* TQuarvoNodeTreeModel::Insert(TQuarvoTreeNode* Parent, int Index,
                                              std::unique_ptr<TQuarvoTreeNode> Node) {
    std::vector<std::unique_ptr<TQuarvoTreeNode>> nodes;
    nodes.push_back(std::move(Node));
    const std::vector<TQuarvoTreeNode*> inserted = Insert(Parent, Index, std::move(nodes));
    return inserted.empty() ? nullptr : inserted.front();
}

void TQuarvoNodeTreeModel::Remove(TQuarvoTreeNode* Node) {
    if (!Node || Node->FModel != this || !Node->FParent) return;
    TQuarvoTreeNode* parent = Node->FParent;
    const int row = Node->FIndex;
    const bool report = !Unseen(parent);
    if (report) beginRemoveRows(IndexOf(parent), row, row);
    // Keeps the node and its subtree alive past endRemoveRows, since indexes in use during the
    // signals still carry their pointers. After the return, pointers to them held elsewhere
    // dangle.
    std::unique_ptr<TQuarvoTreeNode> taken = std::move(parent->FChildren[size_t(row)]);
    parent->FChildren.erase(parent->FChildren.begin() + row);
    parent->Renumber(row);
    if (report) endRemoveRows();
}

void TQuarvoNodeTreeModel::RemoveChildren(TQuarvoTreeNode* Node) {
    if (!Node) Node = FRoot.get();
    if (Node->FModel != this || Node->Count() == 0) return;
    const bool report = !Unseen(Node);
    if (report) beginRemoveRows(IndexOf(Node), 0, Node->Count() - 1);
    // As in Remove, the children live until the signals are over.
    std::vector<std::unique_ptr<TQuarvoTreeNode>> taken = std::move(Node->FChildren);
    Node->FChildren.clear();
    if (report) endRemoveRows();
}

// Index counts positions before the node is taken out, as beginMoveRows expects. A null Parent
// means the top level.
void TQuarvoNodeTreeModel::Move(TQuarvoTreeNode* Node, TQuarvoTreeNode* Parent, int Index) {
    if (!Parent) Parent = FRoot.get();
    if (!Node || Node->FModel != this || !Node->FParent || Parent->FModel != this) return;
    // A node may not go below itself or one of its descendants: the branch would lose its link to
    // the root and own itself.
    for (const TQuarvoTreeNode* p = Parent; p; p = p->FParent)
        if (p == Node) return;
    TQuarvoTreeNode* source = Node->FParent;
    const int row = Node->FIndex;
    const int count = Parent->Count();
    if (Index < 0 || Index > count) Index = count;
    if (KeepsSorted()) {
        const int at = SortedPosition(Parent, Node);
        // SortedPosition counts without the node, so from its own row on one is added. In A, B, C,
        // D with B at row 1, the place after C is 2 and Index becomes 3.
        Index = source == Parent && at >= row ? at + 1 : at;
    }
    if (source == Parent && (Index == row || Index == row + 1)) return;   // already there
    // Between nodes that the view does not know yet the move is not reported either.
    const bool report = !Unseen(source) || !Unseen(Parent);
    // Qt refuses an invalid move here, before anything has changed.
    if (report && !beginMoveRows(IndexOf(source), row, row, IndexOf(Parent), Index)) return;
    std::unique_ptr<TQuarvoTreeNode> taken = std::move(source->FChildren[size_t(row)]);
    source->FChildren.erase(source->FChildren.begin() + row);
    // Taking the node out moved the later rows up by one: from row 1, Index 3 lands at 2.
    const int target = source == Parent && Index > row ? Index - 1 : Index;
    taken->FParent = Parent;
    Parent->FChildren.insert(Parent->FChildren.begin() + target, std::move(taken));
    source->Renumber(0);
    Parent->Renumber(0);
    if (report) endMoveRows();
}

// The nodes are destroyed inside the reset, which makes views drop their indexes along with
// selection and expansion.
void TQuarvoNodeTreeModel::Clear() {
    beginResetModel();
    FRoot->FChildren.clear();
    endResetModel();
}

// Sorts a single level by the caller's order and leaves FSortColumn alone, so later sorted
// insertions still go by the column.
void TQuarvoNodeTreeModel::SortChildren(
    TQuarvoTreeNode* Node, const std::function<bool(const TQuarvoTreeNode*, const TQuarvoTreeNode*)>& Less) {
    if (!Node) Node = FRoot.get();
    if (Node->FModel != this) return;
    SortLevels({Node}, Less);
}

void TQuarvoNodeTreeModel::SortLevels(const std::vector<TQuarvoTreeNode*>& Parents, const TNodeLess& Less) {
    const auto sortLevel = [&](TQuarvoTreeNode* Parent) {
        // Less must be a strict weak ordering. Nodes that compare equal keep their order.
        std::stable_sort(Parent->FChildren.begin(), Parent->FChildren.end(),
                         [&](const auto& A, const auto& B) { return Less(A.get(), B.get()); });
        Parent->Renumber(0);
    };
    // Levels that the view does not know yet are sorted unreported.
    std::vector<TQuarvoTreeNode*> reported;
    QList<QPersistentModelIndex> hint;
    bool whole = false;
    for (TQuarvoTreeNode* parent : Parents) {
        if (parent->Count() < 2) continue;
        if (Unseen(parent)) {
            sortLevel(parent);
            continue;
        }
        reported.push_back(parent);
        if (parent == FRoot.get())
            whole = true;
        else
            hint << QPersistentModelIndex(IndexOf(parent));
    }
    if (reported.empty()) return;
    // An empty list of parents stands for the whole model.
    if (whole) hint.clear();
    emit layoutAboutToBeChanged(hint, QAbstractItemModel::VerticalSortHint);
    // Read only after the signal, because views and proxies may create persistent indexes in
    // response to it.
    const QModelIndexList before = persistentIndexList();
    for (TQuarvoTreeNode* parent : reported) sortLevel(parent);
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before) {
        // The old index has an outdated row but still the right pointer, and IndexOf reads the new
        // row from the node. For a node that went from row 0 to 2, row 0, column 1 becomes row 2,
        // column 1.
        const TQuarvoTreeNode* node = NodeOf(index);
        after << (node ? IndexOf(node, index.column()) : index);
    }
    changePersistentIndexList(before, after);
    emit layoutChanged(hint, QAbstractItemModel::VerticalSortHint);
}

// A negative column ends the sorting: the nodes stay in their present order and KeepsSorted turns
// false.
void TQuarvoNodeTreeModel::sort(int Column, Qt::SortOrder Order) {
    FSortColumn = std::max(Column, -1);
    FSortOrder = Order;
    if (FSortColumn < 0) return;
    // All levels are collected first, so that one pair of layout signals covers them.
    std::vector<TQuarvoTreeNode*> parents{FRoot.get()};
    ForEach([&](TQuarvoTreeNode* Node) {
        if (Node->Count() > 1) parents.push_back(Node);
    });
    SortLevels(parents, SortOrderLess());
}

// A sort column alone is not enough: the attached view must be a QTreeView with sorting enabled,
// otherwise nodes stay where the caller puts them.
bool TQuarvoNodeTreeModel::KeepsSorted() const {
    const auto* tree = qobject_cast<const QTreeView*>(FView);
    return FSortColumn >= 0 && tree && tree->isSortingEnabled();
}

bool TQuarvoNodeTreeModel::SortsBefore(const TQuarvoTreeNode* A, const TQuarvoTreeNode* B) const {
    const int order = AnsiCompareStr(A->Texts(FSortColumn), B->Texts(FSortColumn));
    // Equal texts give false in both directions. Negating the ascending test for descending order
    // would put equal nodes before each other and break the sort's precondition.
    return FSortOrder == Qt::AscendingOrder ? order < 0 : order > 0;
}

TQuarvoNodeTreeModel::TNodeLess TQuarvoNodeTreeModel::SortOrderLess() const {
    return [this](const TQuarvoTreeNode* A, const TQuarvoTreeNode* B) { return SortsBefore(A, B); };
}

// Binary search for the first child that Node sorts before, so it lands behind equal texts; the
// other children must already be in order. Node's own row is skipped: with five children and own
// row 2, four remain to compare, and mid 2 reads child 3.
int TQuarvoNodeTreeModel::SortedPosition(const TQuarvoTreeNode* Parent, const TQuarvoTreeNode* Node) const {
    const int own = Node->FParent == Parent ? Node->FIndex : -1;
    int low = 0;
    int high = Parent->Count() - (own >= 0 ? 1 : 0);
    while (low < high) {
        const int mid = (low + high) / 2;
        const int at = own >= 0 && mid >= own ? mid + 1 : mid;
        if (SortsBefore(Node, Parent->FChildren[size_t(at)].get()))
            high = mid;
        else
            low = mid + 1;
    }
    return low;
}

void TQuarvoNodeTreeModel::TextChanged(TQuarvoTreeNode* Node, int Column) {
    if (Column != FSortColumn || !Node->FParent || !KeepsSorted()) return;
    // Move replaces the -1 with the sorted place, because KeepsSorted holds here.
    Move(Node, Node->FParent, -1);
}

// At least one column stays. Going from 3 to 1 removes columns 1 to 2, but the nodes keep those
// texts and show them again when the count grows.
void TQuarvoNodeTreeModel::SetColumnCount(int Value) {
    Value = std::max(Value, 1);
    if (Value == FColumnCount) return;
    if (Value > FColumnCount) {
        beginInsertColumns(QModelIndex(), FColumnCount, Value - 1);
        FColumnCount = Value;
        endInsertColumns();
    } else {
        beginRemoveColumns(QModelIndex(), Value, FColumnCount - 1);
        FColumnCount = Value;
        endRemoveColumns();
    }
}

// More texts than columns widen the model; fewer do not shrink it, and the remaining headers are
// empty.
void TQuarvoNodeTreeModel::SetHeaderTexts(const QStringList& Value) {
    FHeaderTexts = Value;
    if (Value.size() > FColumnCount) SetColumnCount(int(Value.size()));
    emit headerDataChanged(Qt::Horizontal, 0, FColumnCount - 1);
}

void TQuarvoNodeTreeModel::SetColumnAlignment(int Column, Qt::Alignment Value) {
    FColumnAlignments.insert(Column, Value);
    emit headerDataChanged(Qt::Horizontal, Column, Column);
    // The cells of every level take it at their next paint.
    if (FView) FView->viewport()->update();
}

// The list is neither copied nor owned, so it must live as long as it is set here. Setting the
// same list again after changing its icons reports nothing.
void TQuarvoNodeTreeModel::SetImages(const QList<QIcon>* Value) {
    if (FImages == Value) return;
    FImages = Value;
    // One dataChanged covers rows of a single parent, so each level needs its own signal.
    const auto changed = [this](const TQuarvoTreeNode* Parent) {
        if (Parent->Count() > 0)
            emit dataChanged(IndexOf(Parent->Items(0)), IndexOf(Parent->Items(Parent->Count() - 1)),
                             {Qt::DecorationRole});
    };
    changed(FRoot.get());
    ForEach(changed);
}

// Only column 0 has children. Below a gathering node no index is given out, in line with a
// rowCount of 0.
QModelIndex TQuarvoNodeTreeModel::index(int Row, int Column, const QModelIndex& Parent) const {
    if (Column < 0 || Column >= FColumnCount || (Parent.isValid() && Parent.column() != 0)) return QModelIndex();
    const TQuarvoTreeNode* parent = Parent.isValid() ? NodeOf(Parent) : FRoot.get();
    const TQuarvoTreeNode* node = parent && !parent->FGathering ? parent->Items(Row) : nullptr;
    return node ? createIndex(Row, Column, const_cast<TQuarvoTreeNode*>(node)) : QModelIndex();
}

QModelIndex TQuarvoNodeTreeModel::parent(const QModelIndex& Child) const {
    const TQuarvoTreeNode* node = NodeOf(Child);
    return node ? IndexOf(node->Parent()) : QModelIndex();
}

// Goes through FParent, which is the root for top-level nodes, so these need no special case.
QModelIndex TQuarvoNodeTreeModel::sibling(int Row, int Column, const QModelIndex& Index) const {
    const TQuarvoTreeNode* node = NodeOf(Index);
    if (!node || Column < 0 || Column >= FColumnCount) return QModelIndex();
    const TQuarvoTreeNode* sibling = Row == node->FIndex ? node : node->FParent->Items(Row);
    return sibling ? createIndex(Row, Column, const_cast<TQuarvoTreeNode*>(sibling)) : QModelIndex();
}

int TQuarvoNodeTreeModel::rowCount(const QModelIndex& Parent) const {
    // An invalid index has column -1 and passes this test as the top level.
    if (Parent.column() > 0) return 0;
    const TQuarvoTreeNode* node = Parent.isValid() ? NodeOf(Parent) : FRoot.get();
    return node && !node->FGathering ? node->Count() : 0;
}

int TQuarvoNodeTreeModel::columnCount(const QModelIndex& Parent) const {
    return Parent.column() > 0 ? 0 : FColumnCount;
}

// The mark makes this true while rowCount is still 0, so the view offers to expand the node and
// can then ask for its children through canFetchMore and fetchMore.
bool TQuarvoNodeTreeModel::hasChildren(const QModelIndex& Parent) const {
    if (Parent.column() > 0) return false;
    if (!Parent.isValid()) return FRoot->Count() > 0;
    const TQuarvoTreeNode* node = NodeOf(Parent);
    return node && (node->Count() > 0 || node->FHasChildrenMark);
}

QVariant TQuarvoNodeTreeModel::data(const QModelIndex& Index, int Role) const {
    const TQuarvoTreeNode* node = NodeOf(Index);
    if (!node) return QVariant();
    switch (Role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return node->Texts(Index.column());
    case Qt::TextAlignmentRole:
        return ColumnAlignment(FColumnAlignments, Index.column());
    default:
        break;
    }
    // The remaining roles belong to the node rather than to a cell, so only column 0 answers them.
    if (Index.column() != 0) return QVariant();
    switch (Role) {
    case Qt::DecorationRole:
        // An image index outside the list, such as -1, gives no icon.
        if (FImages && node->FImageIndex >= 0 && node->FImageIndex < FImages->size())
            return FImages->at(node->FImageIndex);
        return QVariant();
    case Qt::CheckStateRole:
        return node->FHasCheckBox ? QVariant(int(node->FCheckState)) : QVariant();
    case Qt::ToolTipRole:
        return node->FToolTip.isEmpty() ? QVariant() : QVariant(node->FToolTip);
    case QuarvoDataRole:
        return QVariant::fromValue(static_cast<void*>(node->FData));
    case QuarvoImageIndexRole:
        return node->FImageIndex;
    case QuarvoStateIndexRole:
        return node->FStateIndex;
    default:
        return QVariant();
    }
}

// The setters emit dataChanged themselves. The result is true even for an unchanged text, and a
// new text in the sort column may move the row, which leaves Index outdated.
bool TQuarvoNodeTreeModel::setData(const QModelIndex& Index, const QVariant& Value, int Role) {
    TQuarvoTreeNode* node = NodeOf(Index);
    if (!node) return false;
    switch (Role) {
    case Qt::EditRole:
    case Qt::DisplayRole:
        node->SetTexts(Index.column(), Value.toString());
        return true;
    case Qt::CheckStateRole:
        if (Index.column() != 0 || !node->FHasCheckBox) return false;
        node->SetCheckState(Value.value<Qt::CheckState>());
        return true;
    default:
        return false;
    }
}

QVariant TQuarvoNodeTreeModel::headerData(int Section, Qt::Orientation Orientation, int Role) const {
    if (Orientation != Qt::Horizontal || Section < 0 || Section >= FColumnCount) return QVariant();
    if (Role == Qt::DisplayRole) return FHeaderTexts.value(Section);
    if (Role == Qt::TextAlignmentRole) return ColumnAlignment(FColumnAlignments, Section);
    return QVariant();
}

Qt::ItemFlags TQuarvoNodeTreeModel::flags(const QModelIndex& Index) const {
    const TQuarvoTreeNode* node = NodeOf(Index);
    if (!node) return Qt::NoItemFlags;
    // The editable flag is absent, so views open no editor on a cell although setData accepts
    // text.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    if (Index.column() == 0 && node->FHasCheckBox) flags |= Qt::ItemIsUserCheckable;
    return flags;
}

// A fetch that brings no children leaves the node fetchable until its mark is cleared. The
// FFetching test turns down a repeated request during the fetch.
bool TQuarvoNodeTreeModel::canFetchMore(const QModelIndex& Parent) const {
    const TQuarvoTreeNode* node = NodeOf(Parent);
    return node && Parent.column() == 0 && FFetchHandler && node->FHasChildrenMark && node->Count() == 0 &&
           node != FFetching;
}

void TQuarvoNodeTreeModel::fetchMore(const QModelIndex& Parent) {
    if (!canFetchMore(Parent)) return;
    // Whoever watches the insertion of the children may ask for them again before they are there.
    // The view calls this while it lays out the node's rows and keeps positions in its row list meanwhile: a
    // removal reported now would clear that list under it. The children are gathered unreported, so that the
    // object may add and drop them as it likes, and reported at once when the fetch ends.
    TQuarvoTreeNode* node = NodeOf(Parent);
    const auto report = [this, node] {
        node->FGathering = false;
        if (node->Count() == 0) return;
        // beginInsertRows must meet the old state, a rowCount of 0, and endInsertRows the new one,
        // so the flag is set for the first and cleared before the second. Three children are
        // reported as rows 0 to 2.
        node->FGathering = true;
        beginInsertRows(IndexOf(node), 0, node->Count() - 1);
        node->FGathering = false;
        endInsertRows();
    };
    const ScopedValue<TQuarvoTreeNode*> Guard(FFetching, node);
    node->FGathering = true;
    try {
        // Insertions and removals below the node emit nothing meanwhile, because Unseen finds the
        // flag. The handler must not remove the node itself, since report still uses it.
        FFetchHandler(node);
    } catch (...) {
        // The children gathered before the failure are shown; if the flag stayed set, the node
        // would have no rows from then on.
        report();
        throw;
    }
    report();
}

} // namespace quarvo
