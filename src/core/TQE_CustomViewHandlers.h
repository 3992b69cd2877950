// The view handlers: a persisted object shows itself and its children in a tree or a list without knowing the
// control, through one of the two abstract handlers below. A handler wraps one view; nodes and items travel as
// opaque references (void*) that only the handler interprets, valid while the node or item exists. Each node or
// item carries one data reference, normally the persisted object it shows; neither the handler nor the view ever
// owns it, and the handler owns no node and no view.
//
// The operations are virtual and stay in this slot order: other implementations (the tree list and the grid of the
// user-interface kit) fill in the same table. Operations without a default are abstract.
//
// The standard implementations over the program's tree and list controls live with the controls
// (runtime/ui/QuarvoViewHandlers.h). This header needs only QtCore.
#pragma once

#include "base/Q3_TC.h"
#include "platform/ClassInfo.h"

#include <QPoint>
#include <QString>
#include <vector>

class QObject;

namespace quarvo {

class TStringList;

// One node of AddChildren: what Add takes for a node.
struct TQE_TreeNodeEntry {
    TObject* QuarvoClass = nullptr;
    QString Name;
    QString Details;
    int ImageIndex = -1;
    int StateIndex = -1;
    bool HasChildren = false;
};

class TQE_CustomTreeViewHandler : public TObject {
public:
    // The view the handler wraps (not owned).
    QObject* UITreeView() const { return FUITreeView; }
    void SetUITreeView(QObject* Value) { FUITreeView = Value; }

    // 1-3
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    virtual void Clear() = 0;
    // 4: a new node with the caption Name, the data, ImageIndex as its image and StateIndex as its state image.
    // With a sibling the node goes before the sibling (the parent is then not used); else with a parent it becomes
    // the parent's last child; else the last top-level node.
    virtual void* Add(TObject* QuarvoClass, void* ParentNode, void* SiblingNode, const QString& Name,
                      const QString& Details, int ImageIndex, int StateIndex, bool HasChildren) = 0;
    // 5-7: Delete removes the node with its children; ChildCount counts direct children.
    virtual void Delete(void* Node) = 0;
    virtual void DeleteChildren(void* Node) = 0;
    virtual int ChildCount(void* Node) const = 0;
    // 8-9: all levels below the node with Recurse.
    virtual void Expand(void* Node, bool Recurse) = 0;
    virtual void Collapse(void* Node, bool Recurse) = 0;
    // 10-13
    virtual void Select(void* Node, bool Value) = 0;
    // The selected node's data when it is an object of the class or of a class derived from it; else none.
    virtual TObject* SelectedObjectClass(TQ_QuarvoClass ObjectClass) const = 0;
    virtual bool IsSelected(void* Node) const = 0;
    virtual bool IsExpanded(void* Node) const = 0;
    // 14-20
    virtual void SetCaption(void* Node, const QString& Caption) = 0;
    virtual void SetNodeData(void* Node, TObject* Data) = 0;
    virtual void SetImageIndex(void* Node, int Idx) = 0;
    virtual void SetDetailText(void* Node, const QString& Details) {}
    virtual void SetStateIndex(void* Node, int Idx) {}
    virtual int GetStateIndex(void* Node) const { return -1; }
    // The expand button shows before the node has children.
    virtual void SetHasChildren(void* Node, bool Value) = 0;
    // 21: scrolls so that the node is the top visible node.
    virtual void AsTopItem(void* Node) {}
    // 22: qnaAdd last sibling of the destination, qnaAddFirst first sibling, qnaInsert before the destination,
    // qnaAddChild last child, qnaAddChildFirst first child; any other value inserts before the destination.
    virtual void MoveTo(void* Source, void* Destination, TQuarvoNodeAttachMode Mode) = 0;
    // 23: the bottom-right corner of the node's text in screen coordinates.
    virtual QPoint ScreenPosition(void* Node) const { return QPoint(0, 0); }
    // 24-25: every node of the view, in the view's order, whose data is a persisted object refreshes its caption /
    // its detail text.
    virtual void RefreshNodeNames() = 0;
    virtual void RefreshDetailTexts() = 0;
    // 26: one node per entry as the parent's last children (the last top-level nodes without parent), in entry
    // order; the nodes in that order. The same nodes as one Add per entry, which is what the default does; a
    // handler may insert them into its view in one go.
    virtual std::vector<void*> AddChildren(void* ParentNode, const std::vector<TQE_TreeNodeEntry>& Entries);
    // 27: whether the view shows the detail texts that Add and SetDetailText are given. True by default; a handler
    // whose view shows none answers false, and its nodes are then added without asking the objects for them.
    virtual bool ShowsDetailTexts() const { return true; }

private:
    QObject* FUITreeView = nullptr;
};

class TQE_CustomListViewHandler : public TObject {
public:
    QObject* UIListView() const { return FUIListView; }
    void SetUIListView(QObject* Value) { FUIListView = Value; }
    int ItemsCount() const { return GetItemsCount(); }

    // 1-3
    virtual int GetItemsCount() const = 0;
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    // 4: appended when InsertIndex is -1, else inserted there; the caption Name, the data and the image.
    virtual void* Add(TObject* QuarvoClass, int InsertIndex, const QString& Name, const QString& Details,
                      int ImageIndex) = 0;
    // 5: appends S1 to the item's column texts, then S2 when it is not empty.
    virtual void AddSubItems(void* Item, const QString& S1, const QString& S2) {}
    // 6-12
    virtual void SetImageIndex(void* Item, int Idx) = 0;
    virtual int GetImageIndex(void* Item) const = 0;
    virtual void Clear() = 0;
    virtual bool IsSelected(void* Item) const = 0;
    virtual void Select(void* Item, bool Value) = 0;
    // Appends the data of every selected item, in item order.
    virtual void GetSelectedClasses(std::vector<TObject*>& Classes) const = 0;
    virtual bool IsVisible(void* Item) const = 0;
    // 13: clears the data of every listed item first, then deletes them all.
    virtual void DeleteItems(const std::vector<void*>& Items) = 0;
    // 14: clears the selection and the focus of every item.
    virtual void UnSelectAll() = 0;
    // 15: appends the index of every selected item; false at once when a selected item stands at DestinationIndex,
    // else true when at least one index was appended.
    virtual bool GetMovedItems(int DestinationIndex, TIntegerList& MovedItems) const = 0;
    // 16: selects the items from DestinationIndex on, one per listed index, and scrolls the first of them to the top.
    virtual void SelectMovedItems(int DestinationIndex, const TIntegerList& MovedItems) = 0;
    // 17: an item with the caption AName, one column text ADescriptor and the data.
    virtual void AddDescItem(const QString& AName, const QString& ADescriptor, TObject* AData) = 0;
    // 18: one AddDescItem per line "name [descriptor]", with the line's object as data.
    virtual void AddDescItems(const TStringList& List) = 0;
    // 19: scrolls so that the item is the top visible item.
    virtual void AsTopItem(void* Item) {}
    // 20: tells the user why an operation on the list's items was refused (the message under Caption); the persisted
    // object shows no dialog itself. Nothing by default.
    virtual void ShowMessage(const QString& Msg, const QString& Caption) {}

private:
    QObject* FUIListView = nullptr;
};

// Runs Body between the handler's BeginUpdate and EndUpdate; EndUpdate also runs when Body raises.
template <class Handler, class Body>
void WithinUpdate(Handler& AHandler, Body&& ABody) {
    AHandler.BeginUpdate();
    try {
        ABody();
    } catch (...) {
        AHandler.EndUpdate();
        throw;
    }
    AHandler.EndUpdate();
}

} // namespace quarvo
