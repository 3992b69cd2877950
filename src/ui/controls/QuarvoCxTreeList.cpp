#include "ui/controls/QuarvoCxTreeList.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "platform/StringList.h"
#include "runtime/Q3_TCIdentifiers.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoImages.h"
#include "tables/TQClass_TreeNodeDatas.h"
#include "ui/controls/QE_DevExListViewHandler.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <functional>

namespace quarvo {

// ---- the item model ----

struct TQuarvoCxTreeListColumn {
    QString Caption;
    QMetaType ValueType;
    TQuarvoColumnSortOrder SortOrder = TQuarvoColumnSortOrder::cso_None;
    bool IsImageColumn = false;
    std::vector<int> Images;
};

// The rows of the tree list as a Qt model: the internal pointer of an index is its row.
class TQuarvoCxTreeListModel : public QAbstractItemModel {
public:
    explicit TQuarvoCxTreeListModel(TQuarvoCxTreeList* AList) : QAbstractItemModel(AList), FList(AList) {}

    std::vector<TQuarvoCxTreeListColumn> Columns;

    TQuarvoCxTreeListNode* Node(const QModelIndex& Index) const {
        return Index.isValid() ? static_cast<TQuarvoCxTreeListNode*>(Index.internalPointer()) : FList->Root();
    }
    QModelIndex IndexOf(const TQuarvoCxTreeListNode* Node, int Column) const {
        if (!Node || !Node->Parent()) return {};
        return createIndex(Node->Index(), Column, const_cast<TQuarvoCxTreeListNode*>(Node));
    }

    QModelIndex index(int Row, int Column, const QModelIndex& Parent) const override {
        const TQuarvoCxTreeListNode* parent = Node(Parent);
        if (Row < 0 || Row >= parent->Count() || Column < 0 || Column >= columnCount({})) return {};
        return createIndex(Row, Column, parent->Items(Row));
    }
    QModelIndex parent(const QModelIndex& Index) const override {
        if (!Index.isValid()) return {};
        return IndexOf(Node(Index)->Parent(), 0);
    }
    int rowCount(const QModelIndex& Parent) const override {
        if (Parent.column() > 0) return 0;
        return Node(Parent)->Count();
    }
    int columnCount(const QModelIndex&) const override { return int(Columns.size()); }
    bool hasChildren(const QModelIndex& Parent) const override {
        if (Parent.column() > 0) return false;
        const TQuarvoCxTreeListNode* node = Node(Parent);
        return node->HasChildren() || node->HasChildrenMark();
    }
    TQuarvoCxTreeList::TCellStyle Style(const TQuarvoCxTreeListNode& ANode, int AColumn) const {
        TQuarvoCxTreeList::TCellStyle style;
        if (FList->OnGetCellStyle) FList->OnGetCellStyle(ANode, AColumn, style);
        return style;
    }
    QVariant data(const QModelIndex& Index, int Role) const override {
        if (!Index.isValid()) return {};
        const TQuarvoCxTreeListNode* node = Node(Index);
        const int column = Index.column();
        const bool imageColumn = Columns[size_t(column)].IsImageColumn;
        switch (Role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return imageColumn ? QVariant() : node->Values(column);
        case Qt::ToolTipRole: {
            if (imageColumn) return {};
            const TQuarvoCxTreeList::TCellStyle style = Style(*node, column);
            return style.Hint.isEmpty() ? node->Texts(column) : style.Hint;
        }
        case Qt::ForegroundRole: {
            const QColor colour = Style(*node, column).TextColor;
            return colour.isValid() ? QVariant(colour) : QVariant();
        }
        case Qt::FontRole: {
            if (!Style(*node, column).Italic) return {};
            QFont font = FList->font();
            font.setItalic(true);
            return font;
        }
        case Qt::DecorationRole: {
            const int image = imageColumn ? FList->ColumnImage(column, node->Values(column))
                                          : (column == FList->NodeImageColumn() ? node->ImageIndex() : -1);
            const QList<QIcon>* images = imageColumn ? PropertyImages : FList->Images();
            if (images && image >= 0 && image < images->size()) return images->at(image);
            return {};
        }
        case Qt::CheckStateRole:
            if (column == 0 && node->HasCheckBox()) return node->Checked() ? Qt::Checked : Qt::Unchecked;
            return {};
        default: return {};
        }
    }
    bool setData(const QModelIndex& Index, const QVariant& Value, int Role) override {
        if (!Index.isValid() || Role != Qt::CheckStateRole) return false;
        TQuarvoCxTreeListNode* node = Node(Index);
        node->SetChecked(Value.toInt() == Qt::Checked);
        emit FList->NodeCheckChanged(node);
        return true;
    }
    Qt::ItemFlags flags(const QModelIndex& Index) const override {
        if (!Index.isValid()) return Qt::NoItemFlags;
        const TQuarvoCxTreeListNode* node = Node(Index);
        Qt::ItemFlags flags = Qt::ItemIsSelectable;
        if (node->Enabled()) flags |= Qt::ItemIsEnabled;
        if (Index.column() == 0 && node->HasCheckBox()) flags |= Qt::ItemIsUserCheckable;
        return flags;
    }
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override {
        if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole || Section < 0 || Section >= columnCount({}))
            return {};
        return Columns[size_t(Section)].Caption;
    }

    void RowChanged(const TQuarvoCxTreeListNode* Node) {
        if (FList->IsUpdating() || Columns.empty()) return;
        emit dataChanged(IndexOf(Node, 0), IndexOf(Node, columnCount({}) - 1));
    }
    void BeginInsert(const TQuarvoCxTreeListNode* Parent, int Row) {
        beginInsertRows(IndexOf(Parent, 0), Row, Row);
    }
    void EndInsert() { endInsertRows(); }
    void BeginRemove(const TQuarvoCxTreeListNode* Parent, int First, int Last) {
        beginRemoveRows(IndexOf(Parent, 0), First, Last);
    }
    void EndRemove() { endRemoveRows(); }
    void BeginReset() { beginResetModel(); }
    void EndReset() { endResetModel(); }
    void InsertColumn() {
        const int column = columnCount({});
        beginInsertColumns({}, column, column);
        Columns.emplace_back();
        endInsertColumns();
    }
    void ColumnChanged(int Column) { emit headerDataChanged(Qt::Horizontal, Column, Column); }

    // Keeps the rows of every level in the order of the first sorted column (stable, ignoring case); with Notify
    // the view keeps its selection and expansion.
    void Sort(bool Notify) {
        const auto sorted = std::find_if(Columns.begin(), Columns.end(), [](const TQuarvoCxTreeListColumn& c) {
            return c.SortOrder != TQuarvoColumnSortOrder::cso_None;
        });
        if (sorted == Columns.end()) return;
        const int column = int(sorted - Columns.begin());
        const bool descending = sorted->SortOrder == TQuarvoColumnSortOrder::cso_Descending;
        QModelIndexList before;
        std::vector<std::pair<TQuarvoCxTreeListNode*, int>> nodes;
        if (Notify) {
            emit layoutAboutToBeChanged();
            before = persistentIndexList();
            for (const QModelIndex& index : before) nodes.emplace_back(Node(index), index.column());
        }
        SortChildren(FList->Root(), column, descending);
        if (Notify) {
            QModelIndexList after;
            for (const auto& [node, col] : nodes) after.append(IndexOf(node, col));
            changePersistentIndexList(before, after);
            emit layoutChanged();
        }
    }

private:
    static void SortChildren(TQuarvoCxTreeListNode* Node, int Column, bool Descending) {
        std::stable_sort(Node->FChildren.begin(), Node->FChildren.end(), [&](const auto& a, const auto& b) {
            const int c = QString::compare(a->Texts(Column), b->Texts(Column), Qt::CaseInsensitive);
            return Descending ? c > 0 : c < 0;
        });
        for (const auto& child : Node->FChildren) SortChildren(child.get(), Column, Descending);
        Node->Renumber();
    }

    TQuarvoCxTreeList* FList;
};

namespace {

// Draws cells without the focus rectangle.
class TNoFocusRectDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const override {
        QStyledItemDelegate::initStyleOption(Option, Index);
        Option->state &= ~QStyle::State_HasFocus;
    }
};

} // namespace

// ---- rows ----

TQuarvoCxTreeListNode::TQuarvoCxTreeListNode(TQuarvoCxTreeList* ATreeList, TQuarvoCxTreeListNode* AParent)
    : FTreeList(ATreeList), FParent(AParent) {}

TQuarvoCxTreeListNode::~TQuarvoCxTreeListNode() = default;

TQuarvoCxTreeListNode* TQuarvoCxTreeListNode::Items(int Index) const {
    return Index >= 0 && Index < Count() ? FChildren[size_t(Index)].get() : nullptr;
}

void TQuarvoCxTreeListNode::Renumber() {
    for (size_t i = 0; i < FChildren.size(); ++i) FChildren[i]->FIndex = int(i);
}

TQuarvoCxTreeListNode* TQuarvoCxTreeListNode::AddChild() {
    TQuarvoCxTreeListModel* model = FTreeList->FModel;
    const bool notify = !FTreeList->IsUpdating();
    const int row = Count();
    if (notify) model->BeginInsert(this, row);
    FChildren.push_back(std::make_unique<TQuarvoCxTreeListNode>(FTreeList, this));
    FChildren.back()->FIndex = row;
    if (notify) model->EndInsert();
    return FChildren.back().get();
}

void TQuarvoCxTreeListNode::DeleteChildren() {
    if (FChildren.empty()) return;
    TQuarvoCxTreeListModel* model = FTreeList->FModel;
    const bool notify = !FTreeList->IsUpdating();
    if (notify) model->BeginRemove(this, 0, Count() - 1);
    FChildren.clear();
    if (notify) model->EndRemove();
}

QVariant TQuarvoCxTreeListNode::Values(int Column) const {
    return Column >= 0 && size_t(Column) < FValues.size() ? FValues[size_t(Column)] : QVariant();
}

void TQuarvoCxTreeListNode::SetValues(int Column, const QVariant& Value) {
    if (Column < 0) return;
    if (size_t(Column) >= FValues.size()) FValues.resize(size_t(Column) + 1);
    FValues[size_t(Column)] = Value;
    Changed();
}

void TQuarvoCxTreeListNode::SetImageIndex(int Value) {
    FImageIndex = Value;
    Changed();
}

void TQuarvoCxTreeListNode::SetEnabled(bool Value) {
    FEnabled = Value;
    Changed();
}

void TQuarvoCxTreeListNode::SetCheckGroup(bool Value) {
    FCheckGroup = Value;
    for (const auto& child : FChildren) child->Changed();
}

void TQuarvoCxTreeListNode::SetChecked(bool Value) {
    FChecked = Value;
    Changed();
}

void TQuarvoCxTreeListNode::SetVisible(bool Value) {
    FVisible = Value;
    if (!FTreeList->IsUpdating()) FTreeList->ApplyVisibility(this);
}

bool TQuarvoCxTreeListNode::Expanded() const {
    return FTreeList->isExpanded(FTreeList->IndexOfNode(this));
}

void TQuarvoCxTreeListNode::SetExpanded(bool Value) {
    FTreeList->setExpanded(FTreeList->IndexOfNode(this), Value);
}

bool TQuarvoCxTreeListNode::Selected() const {
    return FTreeList->selectionModel()->isRowSelected(FIndex, FTreeList->IndexOfNode(FParent));
}

void TQuarvoCxTreeListNode::SetSelected(bool Value) {
    FTreeList->selectionModel()->select(FTreeList->IndexOfNode(this), (Value ? QItemSelectionModel::Select
                                                                             : QItemSelectionModel::Deselect) |
                                                                          QItemSelectionModel::Rows);
}

void TQuarvoCxTreeListNode::Changed() {
    if (FParent) FTreeList->FModel->RowChanged(this);
}

// ---- the tree list ----

TQuarvoCxTreeList::TQuarvoCxTreeList(QWidget* Parent)
    : QTreeView(Parent), FRoot(std::make_unique<TQuarvoCxTreeListNode>(this, nullptr)),
      FListViewHandler(std::make_unique<TQE_DevExListViewHandler>()), FModel(new TQuarvoCxTreeListModel(this)),
      FImages(PropertyImages) {
    setModel(FModel);
    setItemDelegate(new TNoFocusRectDelegate(this));
    FListViewHandler->SetUIListView(this);
}

TQuarvoCxTreeList::~TQuarvoCxTreeList() {
    // The view lets go of the model's rows before they go.
    setModel(nullptr);
}

std::vector<TQuarvoCxTreeListNode*> TQuarvoCxTreeList::AllNodes() const {
    std::vector<TQuarvoCxTreeListNode*> nodes;
    std::vector<TQuarvoCxTreeListNode*> pending{FRoot.get()};
    while (!pending.empty()) {
        TQuarvoCxTreeListNode* node = pending.back();
        pending.pop_back();
        if (node != FRoot.get()) nodes.push_back(node);
        for (int i = node->Count() - 1; i >= 0; --i) pending.push_back(node->Items(i));
    }
    return nodes;
}

QModelIndex TQuarvoCxTreeList::IndexOfNode(const TQuarvoCxTreeListNode* Node) const {
    return FModel->IndexOf(Node, 0);
}

TQuarvoCxTreeListNode* TQuarvoCxTreeList::NodeOfIndex(const QModelIndex& Index) const {
    return Index.isValid() ? FModel->Node(Index) : nullptr;
}

void TQuarvoCxTreeList::AlignMargins(QWidget* AParent, int Left, int Top, int Right, int Bottom) {
    FillParent(AParent, this, QMargins(Left, Top, Right, Bottom));
}

void TQuarvoCxTreeList::SimpleView() {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setSectionsMovable(false);
}

int TQuarvoCxTreeList::AddColumn(const QString& ColumnCaption, int ColumnWidth, QMetaType ColumnValueType) {
    FModel->InsertColumn();
    const int column = ColumnCount() - 1;
    FModel->Columns.back().Caption = ColumnCaption;
    FModel->Columns.back().ValueType = ColumnValueType;
    if (ColumnWidth != -1) setColumnWidth(column, ColumnWidth);
    return column;
}

int TQuarvoCxTreeList::AddColumn(quint16 ColumnCaption, int ColumnWidth, QMetaType ColumnValueType) {
    return AddColumn(GetText(ColumnCaption), ColumnWidth, ColumnValueType);
}

int TQuarvoCxTreeList::AddColumn(quint16 ColumnCaption, int ColumnWidth, TQuarvoColumnSortOrder ColumnSortType) {
    const int column = AddColumn(GetText(ColumnCaption), ColumnWidth);
    FModel->Columns.back().SortOrder = ColumnSortType;
    FModel->Sort(!IsUpdating());
    return column;
}

int TQuarvoCxTreeList::AddImageColumn(const QString& ColumnCaption, int ColumnWidth, const std::vector<int>& Images) {
    const int column = AddColumn(ColumnCaption, ColumnWidth, QMetaType::fromType<int>());
    FModel->Columns.back().IsImageColumn = true;
    FModel->Columns.back().Images = Images;
    return column;
}

int TQuarvoCxTreeList::AddImageColumn(quint16 ColumnCaption, int ColumnWidth, const std::vector<int>& Images) {
    return AddImageColumn(GetText(ColumnCaption), ColumnWidth, Images);
}

int TQuarvoCxTreeList::ColumnCount() const {
    return int(FModel->Columns.size());
}

int TQuarvoCxTreeList::NodeImageColumn() const {
    for (int Column = 0; Column < ColumnCount(); ++Column)
        if (!isColumnHidden(Column)) return Column;
    return 0;
}

QString TQuarvoCxTreeList::ColumnCaption(int Column) const {
    return Column >= 0 && Column < ColumnCount() ? FModel->Columns[size_t(Column)].Caption : QString();
}

TQuarvoColumnSortOrder TQuarvoCxTreeList::ColumnSortOrder(int Column) const {
    return Column >= 0 && Column < ColumnCount() ? FModel->Columns[size_t(Column)].SortOrder
                                                 : TQuarvoColumnSortOrder::cso_None;
}

int TQuarvoCxTreeList::ColumnImage(int Column, const QVariant& Value) const {
    if (Column < 0 || Column >= ColumnCount() || !FModel->Columns[size_t(Column)].IsImageColumn) return -1;
    bool ok = false;
    const int i = Value.toInt(&ok);
    const std::vector<int>& images = FModel->Columns[size_t(Column)].Images;
    return ok && i >= 0 && size_t(i) < images.size() ? images[size_t(i)] : -1;
}

void TQuarvoCxTreeList::SetImages(const QList<QIcon>* Value) {
    FImages = Value;
    viewport()->update();
}

void TQuarvoCxTreeList::PrepareAsListBox(quint16 ColumnCaption, TQuarvoColumnSortOrder ColumnSortType) {
    AddColumn(ColumnCaption, -1, ColumnSortType);
    header()->setStretchLastSection(true);
    setRootIsDecorated(false);
    SetImages(nullptr);
    SimpleView();
}

void TQuarvoCxTreeList::PrepareAsCheckListBox(quint16 ColumnCaption, TQuarvoColumnSortOrder ColumnSortType) {
    PrepareAsListBox(ColumnCaption, ColumnSortType);
    FRoot->SetCheckGroup(true);
}

void TQuarvoCxTreeList::PrepareAsDescriptorList(quint16 NameColumnCaption, quint16 DescColumnCaption) {
    AddColumn(NameColumnCaption, -1, TQuarvoColumnSortOrder::cso_Ascending);
    AddColumn(DescColumnCaption, 30);
    header()->setStretchLastSection(true);
    setRootIsDecorated(false);
    SimpleView();
    SetImages(nullptr);
}

void TQuarvoCxTreeList::SetListBoxColumnCaption(const QString& ColumnCaption) {
    ChangeColumnName(0, ColumnCaption);
}

void TQuarvoCxTreeList::SetListBoxColumnCaption(quint16 ColumnCaption) {
    ChangeColumnName(0, GetText(ColumnCaption));
}

void TQuarvoCxTreeList::ChangeColumnName(int ColumnIndex, const QString& ColumnCaption) {
    if (ColumnIndex < 0 || ColumnIndex >= ColumnCount()) return;
    FModel->Columns[size_t(ColumnIndex)].Caption = ColumnCaption;
    FModel->ColumnChanged(ColumnIndex);
}

void TQuarvoCxTreeList::ChangeColumnName(int ColumnIndex, quint16 ColumnCaption) {
    ChangeColumnName(ColumnIndex, GetText(ColumnCaption));
}

int TQuarvoCxTreeList::IndexOfColumnName(const QString& AColumnCaption) const {
    for (int i = 0; i < ColumnCount(); ++i)
        if (FModel->Columns[size_t(i)].Caption == AColumnCaption) return i;
    return -1;
}

void TQuarvoCxTreeList::BeginUpdate() {
    if (FUpdateCount++ == 0) FModel->BeginReset();
}

void TQuarvoCxTreeList::EndUpdate() {
    if (FUpdateCount == 0 || --FUpdateCount > 0) return;
    FModel->Sort(false);
    FModel->EndReset();
    for (TQuarvoCxTreeListNode* node : AllNodes())
        if (!node->Visible()) ApplyVisibility(node);
}

void TQuarvoCxTreeList::Clear() {
    FRoot->DeleteChildren();
}

void TQuarvoCxTreeList::DeleteNode(TQuarvoCxTreeListNode* Node) {
    if (!Node || !Node->Parent()) return;
    TQuarvoCxTreeListNode* parent = Node->Parent();
    const int row = Node->Index();
    const bool notify = !IsUpdating();
    if (notify) FModel->BeginRemove(parent, row, row);
    parent->FChildren.erase(parent->FChildren.begin() + row);
    parent->Renumber();
    if (notify) FModel->EndRemove();
}

void TQuarvoCxTreeList::ApplyVisibility(TQuarvoCxTreeListNode* Node) {
    setRowHidden(Node->Index(), IndexOfNode(Node->Parent()), !Node->Visible());
}

// ---- filling ----

void TQuarvoCxTreeList::AddListBoxItems(TQ_Quarvo* CollectionClass) {
    BeginUpdate();
    try {
        Clear();
        for (int i = 0; i < CollectionClass->Count(); ++i)
            if (auto* item = dynamic_cast<TQ_Quarvo*>(CollectionClass->At(i))) AddListBoxItem(item);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

TQuarvoCxTreeListNode* TQuarvoCxTreeList::AddListBoxItem(TQ_Quarvo* CollectionItem) {
    TQuarvoCxTreeListNode* node = AddListBoxText(CollectionItem->GetCollectionItemListBoxText());
    node->SetData(CollectionItem);
    return node;
}

TQuarvoCxTreeListNode* TQuarvoCxTreeList::AddListBoxText(const QString& Value) {
    TQuarvoCxTreeListNode* node = AddItem();
    node->SetTexts(0, Value);
    if (!IsUpdating()) FModel->Sort(true);
    return node;
}

TQuarvoCxTreeListNode* TQuarvoCxTreeList::AddItem() {
    return FRoot->AddChild();
}

TQuarvoCxTreeListNode* TQuarvoCxTreeList::AddCheckItem(TQuarvoCxTreeListNode* AParent, quint16 ACaption,
                                                       int AImageIndex, bool AChecked) {
    TQuarvoCxTreeListNode* node = (AParent ? AParent : FRoot.get())->AddChild();
    node->SetTexts(0, GetText(ACaption));
    node->SetImageIndex(AImageIndex);
    node->SetChecked(AChecked);
    return node;
}

TQuarvoCxTreeListNode* TQuarvoCxTreeList::AddChildQuarvoClass(TQuarvoCxTreeListNode* Parent, TQ_Quarvo* QuarvoClass,
                                                              const std::vector<int>& Properties) {
    TQuarvoCxTreeListNode* node = (Parent ? Parent : FRoot.get())->AddChild();
    node->SetData(QuarvoClass);
    node->SetImageIndex(QuarvoClass->GetImageIndex());
    for (size_t i = 0; i < Properties.size(); ++i)
        node->SetValues(int(i), QuarvoClass->GetPropertyValueVariant(Properties[i]));
    return node;
}

void TQuarvoCxTreeList::BuildFromQuarvoTree(TQClass_QuarvoTree* QuarvoTree,
                                            TQuarvoTreeBuildOptions QuarvoTreeBuildOptions) {
    BeginUpdate();
    try {
        Clear();
        TQClass_QuarvoTreeNodes* topLevel = QuarvoTree->Items();
        for (int i = 0; i < topLevel->Count(); ++i)
            AddQuarvoTreeNodeClass(topLevel->Node(i), nullptr, QuarvoTreeBuildOptions);
        if (QuarvoTreeBuildOptions.Contains(TQuarvoTreeBuildOption::gtbo_CheckGroup) && FRoot->HasChildren())
            for (int i = 0; i < FRoot->Count(); ++i) UpdateEnabledStates(FRoot->Items(i));
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

// A row with children is enabled when one of its children is, after the children were treated the same way.
void TQuarvoCxTreeList::UpdateEnabledStates(TQuarvoCxTreeListNode* Node) {
    if (!Node->HasChildren()) return;
    bool enabled = false;
    for (int i = 0; i < Node->Count(); ++i) {
        UpdateEnabledStates(Node->Items(i));
        enabled = enabled || Node->Items(i)->Enabled();
    }
    Node->SetEnabled(enabled);
}

TQuarvoCxTreeListNode* TQuarvoCxTreeList::AddQuarvoTreeNode(TQClass_QuarvoTreeNode* QuarvoTreeNode,
                                                            TQuarvoCxTreeListNode* ParentNode,
                                                            TQuarvoTreeBuildOptions QuarvoTreeBuildOptions) {
    using enum TQuarvoTreeBuildOption;
    TQuarvoCxTreeListNode* node = (ParentNode ? ParentNode : FRoot.get())->AddChild();
    const QString text = QuarvoTreeNode->Text();
    if (auto* nodeData = dynamic_cast<TQClass_TreeNodeData*>(QuarvoTreeNode->ExtData())) {
        for (int column = 0; column < 3; ++column) node->SetTexts(column, nodeData->GetPVString(column + 1));
        if (ColumnCount() > 3) node->SetTexts(3, nodeData->GetPVString(4));
    } else if (!QuarvoTreeBuildOptions.Contains(gtbo_NameDescriptor)) {
        node->SetTexts(0, text);
    } else if (QuarvoTreeBuildOptions.Contains(gtbo_DescTab)) {
        node->SetTexts(0, CopyBeforeChar(text, QLatin1Char('\t'), true));
        node->SetTexts(1, CopyAfterChar(text, QLatin1Char('\t'), false));
    } else {
        node->SetTexts(0, CopyBeforeCharOrTab(text, QLatin1Char('['),
                                              QuarvoTreeBuildOptions.Contains(gtbo_DescFirstDelimiter)));
        const QString content = LastBracketContent(text, QLatin1Char('['), QLatin1Char(']'));
        if (QuarvoTreeBuildOptions.Contains(gtbo_CASNumber)) {
            node->SetTexts(1, CopyBeforeChar(content, QLatin1Char('|'), true));
            node->SetTexts(2, CopyAfterChar(content, QLatin1Char('|'), false));
        } else {
            node->SetTexts(1, content);
        }
    }
    if (QuarvoTreeBuildOptions.Contains(gtbo_CheckGroup)) node->SetCheckGroup(true);
    const int state = QuarvoTreeNode->StateIndex;
    node->SetEnabled(state != int(CPR_PropertiesImages::PR_CheckedDis) &&
                     state != int(CPR_PropertiesImages::PR_UnCheckedDis));
    node->SetImageIndex(QuarvoTreeNode->NodeImage());
    node->SetData(QuarvoTreeNode->Data());
    return node;
}

TQuarvoCxTreeListNode* TQuarvoCxTreeList::AddQuarvoTreeNodeClass(TQClass_QuarvoTreeNode* QuarvoTreeNode,
                                                                 TQuarvoCxTreeListNode* ParentNode,
                                                                 TQuarvoTreeBuildOptions QuarvoTreeBuildOptions) {
    TQuarvoCxTreeListNode* node = AddQuarvoTreeNode(QuarvoTreeNode, ParentNode, QuarvoTreeBuildOptions);
    TQClass_QuarvoTreeNodes* children = QuarvoTreeNode->Items();
    for (int i = 0; i < children->Count(); ++i) AddQuarvoTreeNodeClass(children->Node(i), node, QuarvoTreeBuildOptions);
    return node;
}

void TQuarvoCxTreeList::BuildFromQuarvoClass(TQ_Quarvo* AQuarvoClass) {
    BeginUpdate();
    try {
        Clear();
        AQuarvoClass->ListViewUI_Build(FListViewHandler.get());
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

// ---- reading ----

std::vector<TQuarvoCxTreeListNode*> TQuarvoCxTreeList::SelectedNodes() const {
    std::vector<TQuarvoCxTreeListNode*> nodes;
    for (const QModelIndex& index : selectionModel()->selectedRows(0)) nodes.push_back(NodeOfIndex(index));
    return nodes;
}

TQuarvoCxTreeListNode* TQuarvoCxTreeList::Selected() const {
    const QModelIndexList rows = selectionModel()->selectedRows(0);
    return rows.size() == 1 ? NodeOfIndex(rows.first()) : nullptr;
}

QString TQuarvoCxTreeList::SelectedDescriptor() const {
    const TQuarvoCxTreeListNode* node = Selected();
    return node ? node->Texts(1) : QString();
}

bool TQuarvoCxTreeList::NodeIsObjectClass(const TQuarvoCxTreeListNode* Node, TQ_QuarvoClass AObjectClass) {
    if (!Node || !Node->Data()) return false;
    const auto* object = dynamic_cast<const TQ_Object*>(Node->Data());
    return object && object->ClassType()->InheritsFrom(AObjectClass);
}

TObject* TQuarvoCxTreeList::NodeObjectClass(const TQuarvoCxTreeListNode* Node, TQ_QuarvoClass AObjectClass) {
    return NodeIsObjectClass(Node, AObjectClass) ? Node->Data() : nullptr;
}

TObject* TQuarvoCxTreeList::SelectedObjectClass(TQ_QuarvoClass AObjectClass) const {
    return NodeObjectClass(Selected(), AObjectClass);
}

TQuarvoCxTreeListNode* TQuarvoCxTreeList::FindNode(const QString& SearchText, int Column,
                                                   TStringSearchType SearchType) const {
    const bool caseSensitive = SearchType == TStringSearchType::stst_CaseSensitive;
    const QString wanted = caseSensitive ? SearchText : SearchText.toUpper();
    for (TQuarvoCxTreeListNode* node : AllNodes()) {
        const QString cell = node->Texts(Column);
        if ((caseSensitive ? cell : cell.toUpper()) == wanted) return node;
    }
    return nullptr;
}

bool TQuarvoCxTreeList::HasCheckedLeaf() const {
    return CheckedCount() > 0;
}

int TQuarvoCxTreeList::CheckedCount() const {
    int count = 0;
    for (const TQuarvoCxTreeListNode* node : AllNodes())
        if (!node->HasChildren() && node->Checked()) ++count;
    return count;
}

void TQuarvoCxTreeList::GetExpandedNodes(QStringList& AList) const {
    AList.clear();
    for (const TQuarvoCxTreeListNode* node : AllNodes())
        if (node->HasChildren() && node->Expanded() && !node->Texts(0).isEmpty()) AList.append(node->Texts(0));
}

void TQuarvoCxTreeList::SetExpandedNodes(const QStringList& ANodeList) {
    for (const QString& line : ANodeList) {
        // The rows reachable through expanded parents, from the top.
        std::vector<TQuarvoCxTreeListNode*> pending;
        for (int i = FRoot->Count() - 1; i >= 0; --i) pending.push_back(FRoot->Items(i));
        while (!pending.empty()) {
            TQuarvoCxTreeListNode* node = pending.back();
            pending.pop_back();
            if (node->Texts(0).contains(line)) {
                if (node->HasChildren()) node->SetExpanded(true);
                break;
            }
            if (node->Expanded())
                for (int i = node->Count() - 1; i >= 0; --i) pending.push_back(node->Items(i));
        }
    }
}

QPoint TQuarvoCxTreeList::PopupPos(int Column) const {
    int x = -horizontalOffset();
    for (int i = 0; i < Column && i < ColumnCount(); ++i) x += columnWidth(i);
    const std::vector<TQuarvoCxTreeListNode*> selected = SelectedNodes();
    const int y = selected.empty() ? 0 : visualRect(IndexOfNode(selected.front())).bottom() + 1;
    return viewport()->mapToGlobal(QPoint(x, y));
}

void TQuarvoCxTreeList::DrawPropertyImage(QPainter* ACanvas, const QRect& VisibleRect, int ImageIndex) {
    if (!PropertyImages || ImageIndex < 0 || ImageIndex >= PropertyImages->size()) return;
    PropertyImages->at(ImageIndex).paint(ACanvas, QRect(VisibleRect.left() + 4, VisibleRect.top() + 2, 16, 16));
}

// ---- filtering ----

void TQuarvoCxTreeList::SetVisibleNodes(const QString& ASearchString, quint16 AClassType,
                                        const std::vector<int>& AColumnIndex) {
    if (ASearchString.isEmpty()) {
        for (TQuarvoCxTreeListNode* node : AllNodes()) node->SetVisible(true);
        return;
    }
    const std::function<void(TQuarvoCxTreeListNode*)> filter = [&](TQuarvoCxTreeListNode* Parent) {
        for (int i = 0; i < Parent->Count(); ++i) {
            TQuarvoCxTreeListNode* node = Parent->Items(i);
            const auto* object = dynamic_cast<const TQ_Quarvo*>(node->Data());
            bool visible;
            if (object && object->IsClassType(AClassType)) {
                visible = std::any_of(AColumnIndex.begin(), AColumnIndex.end(), [&](int Column) {
                    return node->Texts(Column).contains(ASearchString, Qt::CaseInsensitive);
                });
            } else {
                filter(node);
                visible = node->HasChildren();
            }
            node->SetVisible(visible);
        }
    };
    filter(FRoot.get());
}

void TQuarvoCxTreeList::RemoveUselessParents() {
    bool changed = true;
    while (changed) {
        changed = false;
        for (TQuarvoCxTreeListNode* node : AllNodes()) {
            if (!node->Visible() || !node->HasChildren()) continue;
            bool childVisible = false;
            for (int i = 0; i < node->Count() && !childVisible; ++i) childVisible = node->Items(i)->Visible();
            if (!childVisible) {
                node->SetVisible(false);
                changed = true;
            }
        }
    }
}

} // namespace quarvo
