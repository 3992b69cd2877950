// TQuarvoCxTreeList: the program's list and tree control, a QTreeView over its own item model. It serves as a
// one-column list box or check-list box, a name and descriptor list, a table of persisted objects with numbered
// properties in its columns, or a tree built from an item tree (TQClass_QuarvoTree) with name, descriptor and CAS
// columns split out of the node texts. Each row carries a data reference (a persisted object or an item-tree node's
// data) that the tree list never owns or frees. Persisted objects fill it themselves through its list-view handler.
//
// Rows are TQuarvoCxTreeListNode objects owned by the tree list; a row pointer stays valid until the row is deleted
// or the list cleared. Nothing raises: a missing row, column or match gives null, -1, an empty text or does nothing.
#pragma once

#include "core/TQ_Quarvo.h"
#include "platform/EnumSet.h"

#include <QColor>
#include <QTreeView>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace quarvo {

class TQClass_QuarvoTree;
class TQClass_QuarvoTreeNode;
class TQE_DevExListViewHandler;
class TQuarvoCxTreeList;
class TQuarvoCxTreeListModel;

enum class TQuarvoTreeBuildOption : quint8 {
    gtbo_SimpleText,
    gtbo_NameDescriptor,
    gtbo_CASNumber,
    gtbo_DescFirstDelimiter,
    gtbo_DescTab,
    gtbo_Unit,
    gtbo_CheckGroup,
};
QUARVO_ENUM_RANGE(TQuarvoTreeBuildOption, gtbo_SimpleText, gtbo_CheckGroup)
using TQuarvoTreeBuildOptions = EnumSet<TQuarvoTreeBuildOption>;

// The sort order of a column: the rows of each level are kept in that order of the column's texts.
enum class TQuarvoColumnSortOrder : quint8 { cso_None, cso_Ascending, cso_Descending };

// One row: its cells, data reference, image, check box and states, and its child rows.
class TQuarvoCxTreeListNode {
public:
    TQuarvoCxTreeListNode(TQuarvoCxTreeList* ATreeList, TQuarvoCxTreeListNode* AParent);
    ~TQuarvoCxTreeListNode();
    TQuarvoCxTreeListNode(const TQuarvoCxTreeListNode&) = delete;
    TQuarvoCxTreeListNode& operator=(const TQuarvoCxTreeListNode&) = delete;

    TQuarvoCxTreeList* TreeList() const { return FTreeList; }
    // None for the invisible root.
    TQuarvoCxTreeListNode* Parent() const { return FParent; }
    int Count() const { return int(FChildren.size()); }
    bool HasChildren() const { return !FChildren.empty(); }
    TQuarvoCxTreeListNode* Items(int Index) const;
    // The position among the parent's children.
    int Index() const { return FIndex; }
    // A new last child.
    TQuarvoCxTreeListNode* AddChild();
    // Removes and frees the children.
    void DeleteChildren();

    // The cell of that column: the value, its text (empty outside the cells).
    QVariant Values(int Column) const;
    void SetValues(int Column, const QVariant& Value);
    QString Texts(int Column) const { return Values(Column).toString(); }
    void SetTexts(int Column, const QString& Value) { SetValues(Column, Value); }

    // Not owned.
    TObject* Data() const { return FData; }
    void SetData(TObject* Value) { FData = Value; }
    // An index of the shared property image list, -1 for none.
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value);
    int StateIndex() const { return FStateIndex; }
    void SetStateIndex(int Value) { FStateIndex = Value; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    // The children show check boxes.
    bool CheckGroup() const { return FCheckGroup; }
    void SetCheckGroup(bool Value);
    // A check box shows when the parent is a check group.
    bool HasCheckBox() const { return FParent && FParent->FCheckGroup; }
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    // The expand button shows before children exist.
    bool HasChildrenMark() const { return FHasChildrenMark; }
    void SetHasChildrenMark(bool Value) { FHasChildrenMark = Value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    bool Expanded() const;
    void SetExpanded(bool Value);
    bool Selected() const;
    void SetSelected(bool Value);

private:
    friend class TQuarvoCxTreeListModel;
    friend class TQuarvoCxTreeList;
    void Changed();
    // Every child's FIndex := its position.
    void Renumber();
    TQuarvoCxTreeList* FTreeList;
    TQuarvoCxTreeListNode* FParent;
    std::vector<std::unique_ptr<TQuarvoCxTreeListNode>> FChildren;
    std::vector<QVariant> FValues;
    int FIndex = 0;
    TObject* FData = nullptr;
    int FImageIndex = -1;
    int FStateIndex = -1;
    bool FEnabled = true;
    bool FCheckGroup = false;
    bool FChecked = false;
    bool FHasChildrenMark = false;
    bool FVisible = true;
};

class TQuarvoCxTreeList : public QTreeView {
    Q_OBJECT
public:
    // The shared property image list as images; no focus rectangle; cell hints; its own list-view handler.
    explicit TQuarvoCxTreeList(QWidget* Parent = nullptr);
    ~TQuarvoCxTreeList() override;

    TQE_DevExListViewHandler* ListViewHandler() const { return FListViewHandler.get(); }
    // The invisible root: its children are the top-level rows.
    TQuarvoCxTreeListNode* Root() const { return FRoot.get(); }
    // Every row in display order (each row, then its children), expanded or not.
    std::vector<TQuarvoCxTreeListNode*> AllNodes() const;

    // ---- set-up ----
    // Puts the tree list on the parent over its whole client area, with these margins.
    void AlignMargins(QWidget* AParent, int Left, int Top, int Right, int Bottom);
    // A read-only list: rows selected whole, no editing, columns neither moved nor sized by the user.
    void SimpleView();
    // A column with the caption, the width (-1: the default) and the value type (an invalid one: none); its index.
    int AddColumn(const QString& ColumnCaption, int ColumnWidth = -1, QMetaType ColumnValueType = QMetaType());
    int AddColumn(quint16 ColumnCaption, int ColumnWidth = -1, QMetaType ColumnValueType = QMetaType());
    int AddColumn(quint16 ColumnCaption, int ColumnWidth, TQuarvoColumnSortOrder ColumnSortType);
    // A column whose cell value i (an integer) shows image Images[i] of the shared property image list.
    int AddImageColumn(const QString& ColumnCaption, int ColumnWidth, const std::vector<int>& Images);
    int AddImageColumn(quint16 ColumnCaption, int ColumnWidth, const std::vector<int>& Images);
    int ColumnCount() const;
    // The column in which the rows show their images: the first column not hidden (0 when every column is).
    int NodeImageColumn() const;
    QString ColumnCaption(int Column) const;
    int ColumnWidth(int Column) const { return columnWidth(Column); }
    TQuarvoColumnSortOrder ColumnSortOrder(int Column) const;
    // The image that a cell value of an image column shows: -1 for another column or a value outside its images.
    int ColumnImage(int Column, const QVariant& Value) const;
    // One column (text number) with that sort order, no root lines, no images, SimpleView.
    void PrepareAsListBox(quint16 ColumnCaption, TQuarvoColumnSortOrder ColumnSortType);
    // PrepareAsListBox; the top-level rows show check boxes.
    void PrepareAsCheckListBox(quint16 ColumnCaption, TQuarvoColumnSortOrder ColumnSortType);
    // A name column sorted ascending and a descriptor column 30 wide, no root lines, SimpleView, no images.
    void PrepareAsDescriptorList(quint16 NameColumnCaption, quint16 DescColumnCaption);
    void SetListBoxColumnCaption(const QString& ColumnCaption);
    void SetListBoxColumnCaption(quint16 ColumnCaption);
    // Nothing for an index outside the columns.
    void ChangeColumnName(int ColumnIndex, const QString& ColumnCaption);
    void ChangeColumnName(int ColumnIndex, quint16 ColumnCaption);
    // The first column whose caption equals the text exactly; -1 for none.
    int IndexOfColumnName(const QString& AColumnCaption) const;
    // Enables or disables the whole control.
    void SetFrameEditMode(bool EditMode) { setEnabled(EditMode); }
    // The images of the rows: the shared property image list unless set otherwise (none: no images).
    const QList<QIcon>* Images() const { return FImages; }
    void SetImages(const QList<QIcon>* Value);

    // ---- update bracket ----
    // Changes between the outermost BeginUpdate and EndUpdate reach the view as one reset.
    void BeginUpdate();
    void EndUpdate();
    bool IsUpdating() const { return FUpdateCount > 0; }
    // Removes every row.
    void Clear();
    // Removes the row with its children.
    void DeleteNode(TQuarvoCxTreeListNode* Node);

    // ---- filling ----
    // Within one update: all rows removed, one row per item of the collection.
    void AddListBoxItems(TQ_Quarvo* CollectionClass);
    // A new last row with the item's list-box text and the item as data.
    TQuarvoCxTreeListNode* AddListBoxItem(TQ_Quarvo* CollectionItem);
    TQuarvoCxTreeListNode* AddListBoxText(const QString& Value);
    // A new top-level row.
    TQuarvoCxTreeListNode* AddItem();
    // A child of the parent (the root without one) with the text of the number, the image and the check state.
    TQuarvoCxTreeListNode* AddCheckItem(TQuarvoCxTreeListNode* AParent, quint16 ACaption, int AImageIndex,
                                        bool AChecked);
    // A child with the object as data, its image, and property Properties[i] in column i (Null when absent).
    TQuarvoCxTreeListNode* AddChildQuarvoClass(TQuarvoCxTreeListNode* Parent, TQ_Quarvo* QuarvoClass,
                                               const std::vector<int>& Properties);
    // Within one update: all rows removed, one row per node of the item tree, depth-first.
    void BuildFromQuarvoTree(TQClass_QuarvoTree* QuarvoTree, TQuarvoTreeBuildOptions QuarvoTreeBuildOptions);
    // The one row of the item-tree node below the parent row (the root without one).
    TQuarvoCxTreeListNode* AddQuarvoTreeNode(TQClass_QuarvoTreeNode* QuarvoTreeNode, TQuarvoCxTreeListNode* ParentNode,
                                             TQuarvoTreeBuildOptions QuarvoTreeBuildOptions);
    // The row of the node and the rows of its descendants.
    TQuarvoCxTreeListNode* AddQuarvoTreeNodeClass(TQClass_QuarvoTreeNode* QuarvoTreeNode,
                                                  TQuarvoCxTreeListNode* ParentNode,
                                                  TQuarvoTreeBuildOptions QuarvoTreeBuildOptions);
    // Within one update: all rows removed, then the object fills the list through the list-view handler.
    void BuildFromQuarvoClass(TQ_Quarvo* AQuarvoClass);

    // ---- reading ----
    // The selected row when exactly one is selected, else none.
    TQuarvoCxTreeListNode* Selected() const;
    // Cell 1 of Selected; empty without.
    QString SelectedDescriptor() const;
    std::vector<TQuarvoCxTreeListNode*> SelectedNodes() const;
    static bool NodeIsObjectClass(const TQuarvoCxTreeListNode* Node, TQ_QuarvoClass AObjectClass);
    static TObject* NodeObjectClass(const TQuarvoCxTreeListNode* Node, TQ_QuarvoClass AObjectClass);
    TObject* SelectedObjectClass(TQ_QuarvoClass AObjectClass) const;
    // The first row of the whole tree whose cell equals the text (ignoring case with stst_IgnoreCase).
    TQuarvoCxTreeListNode* FindNode(const QString& SearchText, int Column, TStringSearchType SearchType) const;
    // Rows without children with their check box set.
    bool HasCheckedLeaf() const;
    int CheckedCount() const;
    // The first cell of every expanded row with children and a non-empty first cell, in row order.
    void GetExpandedNodes(QStringList& AList) const;
    // Per line, the first reachable row whose first cell contains the line (case-sensitive) is expanded.
    void SetExpandedNodes(const QStringList& ANodeList);
    // The screen point at the left edge of the column and the bottom of the first selected row.
    QPoint PopupPos(int Column) const;
    // Draws that image of the shared property image list at left + 4, top + 2.
    static void DrawPropertyImage(QPainter* ACanvas, const QRect& VisibleRect, int ImageIndex);

    // ---- filtering ----
    // An empty text shows every row. Otherwise a row whose data is an object of the class number is visible when
    // one of the columns contains the text (ignoring case); any other row when it has children.
    void SetVisibleNodes(const QString& ASearchString, quint16 AClassType, const std::vector<int>& AColumnIndex);
    // Hides, until nothing changes, every visible row with children of which none is visible.
    void RemoveUselessParents();

    // The model index of the row in column 0 (invalid for the root or none).
    QModelIndex IndexOfNode(const TQuarvoCxTreeListNode* Node) const;
    TQuarvoCxTreeListNode* NodeOfIndex(const QModelIndex& Index) const;

    // How a cell shows, asked each time it is drawn or its hint is wanted: the text colour (invalid: the view's),
    // italics, and the hint (empty: the cell's text).
    struct TCellStyle {
        QColor TextColor;
        bool Italic = false;
        QString Hint;
    };
    std::function<void(const TQuarvoCxTreeListNode& ANode, int AColumn, TCellStyle& AStyle)> OnGetCellStyle;

signals:
    // The user set or cleared the row's check box (SetChecked from code does not report).
    void NodeCheckChanged(TQuarvoCxTreeListNode* Node);

private:
    friend class TQuarvoCxTreeListNode;
    void ApplyVisibility(TQuarvoCxTreeListNode* Node);
    void UpdateEnabledStates(TQuarvoCxTreeListNode* Node);
    std::unique_ptr<TQuarvoCxTreeListNode> FRoot;
    std::unique_ptr<TQE_DevExListViewHandler> FListViewHandler;
    TQuarvoCxTreeListModel* FModel;
    const QList<QIcon>* FImages = nullptr;
    int FUpdateCount = 0;
};

} // namespace quarvo
