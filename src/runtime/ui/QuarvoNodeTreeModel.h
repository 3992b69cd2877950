// The item model of the program's tree and list views (runtime/ui/QuarvoControls.h): a tree of TQuarvoTreeNode
// objects, each index's internal pointer the node of its row. A node carries column texts, a data reference (an
// object that neither the node nor the model ever frees), an image index into the model's image list, a state
// image index, an optional check box and an expand mark for children that come on expanding.
//
// The model owns its nodes; a node pointer stays valid until the node is removed or the model cleared. Children that
// are not there yet come through fetchMore: a node with its expand mark and no children can fetch more, and fetchMore
// hands the node to the fetch handler (the view asks the node's object, which adds the children).
//
// Sorting is what a view switches on (QTreeView::setSortingEnabled, sortByColumn: sort()): the children of every node
// are put in the order of their texts in the sort column, compared as the user's locale compares them, ascending or
// descending, nodes of equal texts keeping their order. While the view keeps sorting on, the order stays: a node
// inserted goes to its place among its siblings whatever position the caller names, a node moved to another parent
// likewise, and a node whose text in the sort column changes moves to its new place.
//
// Nothing raises: a missing node, an index outside the children or a column outside the texts gives null, -1, an
// empty text or does nothing.
#pragma once

#include "platform/ClassInfo.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QAbstractItemView;

namespace quarvo {

class TQuarvoNodeTreeModel;

// What data() gives besides texts, images and check states, in column 0: the data reference (as void*), the image
// index and the state image index.
inline constexpr int QuarvoDataRole = Qt::UserRole;
inline constexpr int QuarvoImageIndexRole = Qt::UserRole + 1;
inline constexpr int QuarvoStateIndexRole = Qt::UserRole + 2;

class TQuarvoTreeNode {
public:
    // A node with the caption in column 0; it belongs to no model until it is inserted.
    explicit TQuarvoTreeNode(const QString& ACaption = QString());
    ~TQuarvoTreeNode();
    TQuarvoTreeNode(const TQuarvoTreeNode&) = delete;
    TQuarvoTreeNode& operator=(const TQuarvoTreeNode&) = delete;

    // None before the node is inserted.
    TQuarvoNodeTreeModel* Model() const { return FModel; }
    // None for a top-level node (and for the invisible root).
    TQuarvoTreeNode* Parent() const;
    int Count() const { return int(FChildren.size()); }
    // None outside the children.
    TQuarvoTreeNode* Items(int Index) const;
    // The position among the parent's children.
    int Index() const { return FIndex; }
    // The number of ancestors below the invisible root: 0 for a top-level node.
    int Level() const;

    QString Texts(int Column) const;
    // Column texts past the last one are added empty.
    void SetTexts(int Column, const QString& Value);
    // One more than the last column with a text (at least 1).
    int ColumnCount() const { return 1 + int(FTexts.size()); }

    TObject* Data() const { return FData; }
    void SetData(TObject* Value);
    // -1 for none.
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value);
    int StateIndex() const { return FStateIndex; }
    void SetStateIndex(int Value);
    // A check box shows in column 0 while HasCheckBox.
    bool HasCheckBox() const { return FHasCheckBox; }
    void SetHasCheckBox(bool Value);
    Qt::CheckState CheckState() const { return FCheckState; }
    void SetCheckState(Qt::CheckState Value);
    // The tool tip of column 0; none when empty.
    QString ToolTip() const { return FToolTip; }
    void SetToolTip(const QString& Value);
    // The expand button shows before children exist.
    bool HasChildrenMark() const { return FHasChildrenMark; }
    // Whether its children are being fetched and not yet reported to the view.
    bool Gathering() const { return FGathering; }
    void SetHasChildrenMark(bool Value);
    // Through the model's view: false without view.
    bool Expanded() const;
    void SetExpanded(bool Value);
    bool Selected() const;
    void SetSelected(bool Value);

private:
    friend class TQuarvoNodeTreeModel;
    void Changed(const QList<int>& Roles, int Column = 0);
    void Renumber(int From);
    void SetModel(TQuarvoNodeTreeModel* AModel);
    TQuarvoNodeTreeModel* FModel = nullptr;
    TQuarvoTreeNode* FParent = nullptr;
    std::vector<std::unique_ptr<TQuarvoTreeNode>> FChildren;
    // Column 0 apart: most nodes have no other column, and a list of one text would cost an allocation a node.
    QString FCaption;
    QStringList FTexts;
    QString FToolTip;
    TObject* FData = nullptr;
    int FIndex = 0;
    int FImageIndex = -1;
    int FStateIndex = -1;
    Qt::CheckState FCheckState = Qt::Unchecked;
    bool FHasCheckBox = false;
    bool FHasChildrenMark = false;
    // The children are being fetched: the model reports none of them (and no change among them) until the fetch
    // ends and reports them all at once.
    bool FGathering = false;
};

class TQuarvoNodeTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit TQuarvoNodeTreeModel(QObject* Parent = nullptr);
    ~TQuarvoNodeTreeModel() override;

    // The invisible root: its children are the top-level nodes.
    TQuarvoTreeNode* Root() const { return FRoot.get(); }
    // The node of the index's row (none for an invalid index or one of another model), its index in column 0
    // (invalid for the root or none).
    TQuarvoTreeNode* NodeOf(const QModelIndex& Index) const;
    QModelIndex IndexOf(const TQuarvoTreeNode* Node, int Column = 0) const;

    // The nodes below the parent (the root without one) from position Index on (-1 or past the end: last), in their
    // order, reported as one insertion; the inserted nodes in that order. While sorted, each takes its place.
    std::vector<TQuarvoTreeNode*> Insert(TQuarvoTreeNode* Parent, int Index,
                                         std::vector<std::unique_ptr<TQuarvoTreeNode>> Nodes);
    TQuarvoTreeNode* Insert(TQuarvoTreeNode* Parent, int Index, std::unique_ptr<TQuarvoTreeNode> Node);
    // Removes and frees the node with its children.
    void Remove(TQuarvoTreeNode* Node);
    void RemoveChildren(TQuarvoTreeNode* Node);
    // Moves the node with its children below the parent (the root without one), to the position Index of the
    // parent's children before the move (-1: last). Persistent indexes, and so a view's expansion and selection,
    // follow. Nothing when the parent lies in the node's subtree. While sorted, the node takes its place.
    void Move(TQuarvoTreeNode* Node, TQuarvoTreeNode* Parent, int Index);
    // Removes every node.
    void Clear();
    // The children of the node (the root without one) in that order, reported as a layout change.
    void SortChildren(TQuarvoTreeNode* Node, const std::function<bool(const TQuarvoTreeNode*, const TQuarvoTreeNode*)>& Less);
    // The view's sorting: every level by the column's texts in that order (column -1: no sorting, the order stays
    // as it is). The order is kept while the model's view has sorting switched on.
    void sort(int Column, Qt::SortOrder Order = Qt::AscendingOrder) override;
    // Every node in display order (each node, then its children), expanded or not.
    template <class F>
    void ForEach(F&& Visit) const {
        ForEachBelow(FRoot.get(), Visit);
    }
    template <class F>
    static void ForEachBelow(const TQuarvoTreeNode* Node, F&& Visit) {
        for (const auto& child : Node->FChildren) {
            Visit(child.get());
            ForEachBelow(child.get(), Visit);
        }
    }

    // The shown columns and their header texts.
    void SetColumnCount(int Value);
    void SetHeaderTexts(const QStringList& Value);
    // The alignment of a column's texts and of its header (default: the view's, left).
    void SetColumnAlignment(int Column, Qt::Alignment Value);
    // The image list of ImageIndex (not owned; none: no images).
    const QList<QIcon>* Images() const { return FImages; }
    void SetImages(const QList<QIcon>* Value);
    // The view whose expansion and selection the nodes report (not owned).
    QAbstractItemView* View() const { return FView; }
    void SetView(QAbstractItemView* Value) { FView = Value; }
    // Called by fetchMore with the node whose children are asked for.
    void SetFetchHandler(std::function<void(TQuarvoTreeNode*)> Value) { FFetchHandler = std::move(Value); }

    QModelIndex index(int Row, int Column, const QModelIndex& Parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& Child) const override;
    QModelIndex sibling(int Row, int Column, const QModelIndex& Index) const override;
    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& Index, const QVariant& Value, int Role = Qt::EditRole) override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role = Qt::DisplayRole) const override;
    // Every node may be dragged and dropped on; whether the view starts drags or takes drops is the view's setting.
    Qt::ItemFlags flags(const QModelIndex& Index) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction | Qt::MoveAction; }
    bool canFetchMore(const QModelIndex& Parent) const override;
    void fetchMore(const QModelIndex& Parent) override;

private:
    friend class TQuarvoTreeNode;
    // The children of every node stay in the sort order: sorted and the view's sorting is on.
    bool KeepsSorted() const;
    bool SortsBefore(const TQuarvoTreeNode* A, const TQuarvoTreeNode* B) const;
    using TNodeLess = std::function<bool(const TQuarvoTreeNode*, const TQuarvoTreeNode*)>;
    TNodeLess SortOrderLess() const;
    // The position among the parent's children (as they are, the node itself left out) at which the node belongs:
    // after every sibling that does not sort after it.
    int SortedPosition(const TQuarvoTreeNode* Parent, const TQuarvoTreeNode* Node) const;
    // After the node's text in the column changed.
    void TextChanged(TQuarvoTreeNode* Node, int Column);
    // Stable sort of the children of every node in the list, reported as one layout change of those parents.
    void SortLevels(const std::vector<TQuarvoTreeNode*>& Parents, const TNodeLess& Less);
    std::unique_ptr<TQuarvoTreeNode> FRoot;
    QStringList FHeaderTexts;
    QHash<int, Qt::Alignment> FColumnAlignments;
    int FColumnCount = 1;
    const QList<QIcon>* FImages = nullptr;
    QAbstractItemView* FView = nullptr;
    std::function<void(TQuarvoTreeNode*)> FFetchHandler;
    // The node whose children the fetch handler is adding.
    TQuarvoTreeNode* FFetching = nullptr;
    // The column of the last sort(); -1 before one.
    int FSortColumn = -1;
    Qt::SortOrder FSortOrder = Qt::AscendingOrder;
};

} // namespace quarvo
