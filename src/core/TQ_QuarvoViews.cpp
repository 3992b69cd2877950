// TQ_Quarvo: the binding to tree and list views. The class is declared in TQ_Quarvo.h; TQ_Quarvo.cpp says how its
// definition is spread over the TQ_Quarvo*.cpp files.
#include "core/TQ_Quarvo.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_QuarvoDetail.h"
#include "core/TQE_CustomViewHandlers.h"
#include "platform/Variants.h"

namespace quarvo {

using namespace detail;

// ---------------------------------------------------------------------------------------------------------------
// Tree and list binding

namespace {

constexpr quint16 TextDelete = 1086;

// The child objects whose SortID is not 0, ordered by SortID (equal numbers keep their list order).
std::vector<TQ_Quarvo*> ShownChildren(const TQ_Quarvo* Owner) {
    std::vector<TQ_Quarvo*> children;
    for (TQ_Object* item : Owner->Items())
        if (auto* child = dynamic_cast<TQ_Quarvo*>(item); child && child->SortID != 0) children.push_back(child);
    std::stable_sort(children.begin(), children.end(), [](const TQ_Quarvo* L, const TQ_Quarvo* R) {
        return TQ_QuarvoSortIDComparer()(L, R) < 0;
    });
    return children;
}

// The nodes of the object and of its descendants stop naming them: they are about to be freed.
void ClearNodeData(TQ_Quarvo* Q) {
    if (Q->TreeViewUI_HasConnection()) Q->TreeViewUI_Handler()->SetNodeData(Q->TreeViewUI_TreeNode(), nullptr);
    for (TQ_Object* item : Q->Items())
        if (auto* child = dynamic_cast<TQ_Quarvo*>(item)) ClearNodeData(child);
}

// Empties the list view; the children, whose items those were, are unbound from it first.
void ClearListView(const TQ_Quarvo* Owner, TQE_CustomListViewHandler* Handler) {
    for (TQ_Object* item : Owner->Items())
        if (auto* child = dynamic_cast<TQ_Quarvo*>(item)) child->ListViewUI_ClearConnection();
    Handler->Clear();
}

} // namespace

std::vector<void*> TQE_CustomTreeViewHandler::AddChildren(void* ParentNode,
                                                         const std::vector<TQE_TreeNodeEntry>& Entries) {
    std::vector<void*> nodes;
    nodes.reserve(Entries.size());
    for (const TQE_TreeNodeEntry& entry : Entries)
        nodes.push_back(Add(entry.QuarvoClass, ParentNode, nullptr, entry.Name, entry.Details, entry.ImageIndex,
                            entry.StateIndex, entry.HasChildren));
    return nodes;
}

void TQ_Quarvo::TreeViewUI_AddClass(TQE_CustomTreeViewHandler* AHandler, void* AParentNode, void* ASiblingNode) {
    if (!AHandler) return;
    SetTreeViewUI_Handler(AHandler);
    SetTreeViewUI_TreeNode(AHandler->Add(this, AParentNode, ASiblingNode, GetUserClassName(),
                                         AHandler->ShowsDetailTexts() ? GetDetails() : QString(), GetImageIndex(),
                                         StateIndex, GetTreeViewUI_NodeHasChildren()));
}

void TQ_Quarvo::TreeViewUI_AddRootClassNode(TQE_CustomTreeViewHandler* AHandler) {
    if (!AHandler) return;
    WithinUpdate(*AHandler, [&] { TreeViewUI_AddClass(AHandler, nullptr, nullptr); });
}

TQ_Quarvo* TQ_Quarvo::TreeViewUI_AddRootClassTree(TQE_CustomTreeViewHandler* AHandler) {
    TreeViewUI_AddRootClassNode(AHandler);
    TreeViewUI_CreateChildNodes();
    return TreeViewUI_DefaultClass();
}

void TQ_Quarvo::TreeViewUI_CreateChildNodes() {
    if (!TreeViewUI_HasConnection()) return;
    for (TQ_Quarvo* child : ShownChildren(this)) TreeViewUI_AddChildClass(child);
}

void TQ_Quarvo::TreeViewUI_AddChildClass(TQ_Quarvo* AChild) {
    if (!AChild || !TreeViewUI_HasConnection()) return;
    AChild->TreeViewUI_AddClass(TreeViewUI_Handler(), TreeViewUI_TreeNode(), nullptr);
    AChild->TreeViewUI_CreateChildNodes();
}

void TQ_Quarvo::TreeViewUI_AddChildNode(TQ_Quarvo* AChild, TQ_Quarvo* AViewParent) {
    void* node = AViewParent ? AViewParent->TreeViewUI_TreeNode() : TreeViewUI_TreeNode();
    if (!AChild || !TreeViewUI_Handler() || !node) return;
    AChild->TreeViewUI_AddClass(TreeViewUI_Handler(), node, nullptr);
}

void TQ_Quarvo::TreeViewUI_InsertChildNode(TQ_Quarvo* ASibling, TQ_Quarvo* AChild) {
    if (!AChild || !TreeViewUI_HasConnection()) return;
    void* sibling = ASibling && ASibling->TreeViewUI_HasConnection() ? ASibling->TreeViewUI_TreeNode() : nullptr;
    AChild->TreeViewUI_AddClass(TreeViewUI_Handler(), TreeViewUI_TreeNode(), sibling);
}

void TQ_Quarvo::TreeViewUI_AddChildNodes(TQ_Quarvo*) {
    if (FItems.empty() || !TreeViewUI_HasConnection()) return;
    TQE_CustomTreeViewHandler* handler = TreeViewUI_Handler();
    WithinUpdate(*handler, [&] {
        for (TQ_Object* item : FItems)
            if (auto* child = dynamic_cast<TQ_Quarvo*>(item))
                child->TreeViewUI_AddClass(handler, TreeViewUI_TreeNode(), nullptr);
    });
}

void TQ_Quarvo::TreeViewUI_AddChildNodeList(const std::vector<TQ_Quarvo*>& AChildren) {
    if (AChildren.empty() || !TreeViewUI_HasConnection()) return;
    TQE_CustomTreeViewHandler* handler = TreeViewUI_Handler();
    const bool withDetails = handler->ShowsDetailTexts();
    std::vector<TQE_TreeNodeEntry> entries;
    entries.reserve(AChildren.size());
    const auto addNodes = [&] {
        const std::vector<void*> nodes = handler->AddChildren(TreeViewUI_TreeNode(), entries);
        for (std::size_t i = 0; i < nodes.size() && i < entries.size(); ++i) {
            AChildren[i]->SetTreeViewUI_Handler(handler);
            AChildren[i]->SetTreeViewUI_TreeNode(nodes[i]);
        }
    };
    try {
        for (TQ_Quarvo* child : AChildren)
            entries.push_back({child, child->GetUserClassName(), withDetails ? child->GetDetails() : QString(),
                               child->GetImageIndex(), child->StateIndex, child->GetTreeViewUI_NodeHasChildren()});
    } catch (...) {
        addNodes();
        throw;
    }
    addNodes();
}

void TQ_Quarvo::TreeViewUI_RefreshChildNodes(bool WithExpand) {
    if (!TreeViewUI_HasConnection()) return;
    TQE_CustomTreeViewHandler* handler = TreeViewUI_Handler();
    WithinUpdate(*handler, [&] {
        TreeViewUI_DeleteChildNodes();
        TreeViewUI_CreateChildNodes();
        if (WithExpand) handler->Expand(TreeViewUI_TreeNode(), false);
    });
}

void TQ_Quarvo::TreeViewUI_RebuildParentClass(quint16 ClassGUID) {
    if (!TreeViewUI_HasConnection()) return;
    if (TQ_Quarvo* parent = GetParentClass(ClassGUID)) parent->TreeViewUI_RefreshChildNodes(true);
}

void TQ_Quarvo::TreeViewUI_RemoveChildNode(TQ_Quarvo* AChild) {
    if (!AChild || IndexOf(AChild) < 0) return;
    if (AChild->TreeViewUI_HasConnection()) AChild->TreeViewUI_Handler()->Delete(AChild->TreeViewUI_TreeNode());
    FreeI(AChild);
}

void TQ_Quarvo::TreeViewUI_RemoveChildNodes() {
    if (TreeViewUI_HasConnection()) {
        TreeViewUI_DeleteChildNodes();
        TreeViewUI_Handler()->SetHasChildren(TreeViewUI_TreeNode(), true);
    }
    FreeAll();
}

void TQ_Quarvo::TreeViewUI_DeleteChildNodes() {
    if (!TreeViewUI_HasConnection()) return;
    // The descendants' nodes go: no descendant may keep a reference to a deleted node.
    TreeViewUI_ClearChildsConnection();
    TreeViewUI_Handler()->DeleteChildren(TreeViewUI_TreeNode());
}

void TQ_Quarvo::TreeViewUI_RemoveClass() {
    if (!TreeViewUI_HasConnection()) return;
    TreeViewUI_Handler()->Delete(TreeViewUI_TreeNode());
    TreeViewUI_ClearConnection();
}

void TQ_Quarvo::TreeViewUI_ClearConnection() {
    SetTreeViewUI_Handler(nullptr);
    SetTreeViewUI_TreeNode(nullptr);
    TreeViewUI_ClearChildsConnection();
}

void TQ_Quarvo::TreeViewUI_ClearChildsConnection() {
    // Called for every node of a subtree that leaves its view: the class test is cheaper than a dynamic_cast.
    const TQ_QuarvoClass quarvoClass = TQ_Quarvo::Class();
    for (TQ_Object* item : FItems)
        if (item && item->InheritsFrom(quarvoClass)) static_cast<TQ_Quarvo*>(item)->TreeViewUI_ClearConnection();
}

void TQ_Quarvo::TreeViewUI_RefreshNodeName() {
    if (TreeViewUI_HasConnection()) TreeViewUI_Handler()->SetCaption(TreeViewUI_TreeNode(), GetUserClassName());
}

void TQ_Quarvo::TreeViewUI_RefreshNodeNames() {
    if (TreeViewUI_HasConnection()) TreeViewUI_Handler()->RefreshNodeNames();
}

void TQ_Quarvo::TreeViewUI_RefreshImage() {
    if (TreeViewUI_HasConnection()) TreeViewUI_Handler()->SetImageIndex(TreeViewUI_TreeNode(), GetImageIndex());
}

void TQ_Quarvo::TreeViewUI_RefreshDetailText() {
    if (TreeViewUI_HasConnection()) TreeViewUI_Handler()->SetDetailText(TreeViewUI_TreeNode(), GetDetails());
}

void TQ_Quarvo::TreeViewUI_RefreshDetailTexts() {
    if (TreeViewUI_HasConnection()) TreeViewUI_Handler()->RefreshDetailTexts();
}

void TQ_Quarvo::TreeViewUI_BeginUpdate() {
    if (TreeViewUI_HasConnection()) TreeViewUI_Handler()->BeginUpdate();
}

void TQ_Quarvo::TreeViewUI_EndUpdate() {
    if (TreeViewUI_HasConnection()) TreeViewUI_Handler()->EndUpdate();
}

void TQ_Quarvo::TreeViewUI_SelectNode() {
    if (TreeViewUI_HasConnection()) TreeViewUI_Handler()->Select(TreeViewUI_TreeNode(), true);
}

void TQ_Quarvo::TreeViewUI_ReSelectNode() {
    if (!TreeViewUI_HasConnection()) return;
    TreeViewUI_Handler()->Select(TreeViewUI_TreeNode(), false);
    TreeViewUI_Handler()->Select(TreeViewUI_TreeNode(), true);
}

bool TQ_Quarvo::TreeViewUI_NodeIsSelected() const {
    return TreeViewUI_HasConnection() && TreeViewUI_Handler()->IsSelected(TreeViewUI_TreeNode());
}

bool TQ_Quarvo::TreeViewUI_NodeIsExpanded() const {
    return TreeViewUI_HasConnection() && TreeViewUI_Handler()->IsExpanded(TreeViewUI_TreeNode());
}

int TQ_Quarvo::TreeViewUI_ChildCount() const {
    return TreeViewUI_HasConnection() ? TreeViewUI_Handler()->ChildCount(TreeViewUI_TreeNode()) : 0;
}

void TQ_Quarvo::TreeViewUI_ExpandNode(bool Recurse) {
    if (TreeViewUI_HasConnection()) TreeViewUI_Handler()->Expand(TreeViewUI_TreeNode(), Recurse);
}

void TQ_Quarvo::TreeViewUI_CollapseNode(bool Recurse) {
    if (TreeViewUI_HasConnection()) TreeViewUI_Handler()->Collapse(TreeViewUI_TreeNode(), Recurse);
}

void TQ_Quarvo::TreeViewUI_AsTopItem() {
    if (TreeViewUI_HasConnection()) TreeViewUI_Handler()->AsTopItem(TreeViewUI_TreeNode());
}

void TQ_Quarvo::TreeViewUI_SetStateIndex(int Index) {
    if (TreeViewUI_HasConnection()) TreeViewUI_Handler()->SetStateIndex(TreeViewUI_TreeNode(), Index);
}

void TQ_Quarvo::TreeViewUI_SetHasChildren(bool Value) {
    if (TreeViewUI_HasConnection()) TreeViewUI_Handler()->SetHasChildren(TreeViewUI_TreeNode(), Value);
}

void TQ_Quarvo::TreeViewUI_MoveTo(TQ_Quarvo* Destination, TQuarvoNodeAttachMode Mode) {
    if (TreeViewUI_HasConnection())
        TreeViewUI_Handler()->MoveTo(TreeViewUI_TreeNode(), Destination ? Destination->TreeViewUI_TreeNode() : nullptr,
                                     Mode);
}

QPoint TQ_Quarvo::TreeViewUI_ScreenPosition() const {
    return TreeViewUI_HasConnection() ? TreeViewUI_Handler()->ScreenPosition(TreeViewUI_TreeNode()) : QPoint(0, 0);
}

TQ_Quarvo* TQ_Quarvo::TreeViewUI_SelectedObjectClass(TQ_QuarvoClass AClass) const {
    return TreeViewUI_Handler() ? dynamic_cast<TQ_Quarvo*>(TreeViewUI_Handler()->SelectedObjectClass(AClass)) : nullptr;
}

TQ_Quarvo* TQ_Quarvo::TreeViewUI_FindVisibleClass() {
    for (TQ_Quarvo* p = this; p; p = p->ParentQuarvo)
        if (p->TreeViewUI_HasConnection()) return p;
    return nullptr;
}

void TQ_Quarvo::TreeViewUI_GetStateIndexes() {
    if (StateIndex != -1 && TreeViewUI_HasConnection())
        StateIndex = TreeViewUI_Handler()->GetStateIndex(TreeViewUI_TreeNode());
    for (TQ_Object* item : FItems)
        if (auto* child = dynamic_cast<TQ_Quarvo*>(item)) child->TreeViewUI_GetStateIndexes();
}

void TQ_Quarvo::ListViewUI_ClearConnection() {
    SetListViewUI_Handler(nullptr);
    SetListViewUI_ListItem(nullptr);
}

void TQ_Quarvo::ListViewUI_AddListItem(TQE_CustomListViewHandler* AHandler, int AInsertIndex) {
    if (!AHandler) return;
    SetListViewUI_Handler(AHandler);
    SetListViewUI_ListItem(AHandler->Add(this, AInsertIndex, GetUserClassName(), GetDetails(), GetImageIndex()));
}

void TQ_Quarvo::ListViewUI_Build(TQE_CustomListViewHandler* AHandler) {
    if (!AHandler) return;
    SetListViewUI_Handler(AHandler);
    WithinUpdate(*AHandler, [&] {
        ClearListView(this, AHandler);
        auto collector = CreateRoot<TQ_Quarvo>();
        auto release = qScopeGuard([&] { collector->DeleteAll(); });
        ListViewUI_AddClasses(collector.get());
        for (TQ_Object* entry : collector->Items()) {
            if (auto* child = dynamic_cast<TQ_Quarvo*>(entry))
                child->ListViewUI_AddListItem(AHandler, -1);
            else if (auto* property = dynamic_cast<TQ_Property*>(entry))
                AHandler->Add(property, -1, VarAsString(property->GetVariantValue()), QString(), -1);
        }
    });
}

void TQ_Quarvo::ListViewUI_BuildDesc(TQE_CustomListViewHandler* AHandler, int PropertyIdent,
                                     const QString& SearchText) {
    if (!AHandler) return;
    SetListViewUI_Handler(AHandler);
    WithinUpdate(*AHandler, [&] {
        ClearListView(this, AHandler);
        for (TQ_Object* item : FItems) {
            auto* child = dynamic_cast<TQ_Quarvo*>(item);
            if (!child) continue;
            const QString text = child->GetPVString(PropertyIdent);
            if (!SearchText.isEmpty() && !ContainsTextIgnoreCase(SearchText, text)) continue;
            child->ListViewUI_AddListItem(AHandler, -1);
            AHandler->AddSubItems(child->ListViewUI_ListItem(), text, QString());
        }
    });
}

void TQ_Quarvo::ListViewUI_SetImageIndex(int Index) {
    if (ListViewUI_HasConnection()) ListViewUI_Handler()->SetImageIndex(ListViewUI_ListItem(), Index);
}

int TQ_Quarvo::ListViewUI_GetImageIndex() const {
    return ListViewUI_HasConnection() ? ListViewUI_Handler()->GetImageIndex(ListViewUI_ListItem()) : 0;
}

bool TQ_Quarvo::ListViewUI_ItemIsSelected() const {
    return ListViewUI_HasConnection() && ListViewUI_Handler()->IsSelected(ListViewUI_ListItem());
}

bool TQ_Quarvo::ListViewUI_ItemIsVisible() const {
    return ListViewUI_HasConnection() && ListViewUI_Handler()->IsVisible(ListViewUI_ListItem());
}

void TQ_Quarvo::ListViewUI_SelectItem() {
    if (ListViewUI_HasConnection()) ListViewUI_Handler()->Select(ListViewUI_ListItem(), true);
}

void TQ_Quarvo::ListViewUI_AsTopItem() {
    if (ListViewUI_HasConnection()) ListViewUI_Handler()->AsTopItem(ListViewUI_ListItem());
}

bool TQ_Quarvo::ListViewUI_MoveItems(int DestinationIndex) {
    TQE_CustomListViewHandler* handler = ListViewUI_Handler();
    if (!handler) return false;
    TIntegerList moved;
    if (!handler->GetMovedItems(DestinationIndex, moved)) return false;
    int movedIdx = 0;
    if (!ExchangeList(DestinationIndex, moved, movedIdx)) return false;
    SetSortIDsByOrder();
    ListViewUI_Build(handler);
    handler->SelectMovedItems(movedIdx, moved);
    return true;
}

bool TQ_Quarvo::ListViewUI_UpItems(int FirstSelectedIndex) {
    return FirstSelectedIndex >= 1 && ListViewUI_MoveItems(FirstSelectedIndex - 1);
}

bool TQ_Quarvo::ListViewUI_DownItems(int FirstUnSelectedIndex) {
    return FirstUnSelectedIndex != -1 && ListViewUI_MoveItems(FirstUnSelectedIndex + 1);
}

bool TQ_Quarvo::ListViewUI_DragItems(int DropIndex) {
    return DropIndex != -1 && ListViewUI_MoveItems(DropIndex);
}

TQ_Quarvo* TQ_Quarvo::ListViewUI_AddItem(TQ_QuarvoClass ItemClass, int InsertIndex, const TQ_Quarvo* SourceClass) {
    TQE_CustomListViewHandler* handler = ListViewUI_Handler();
    if (!handler || !ItemClass) return nullptr;
    InitQuarvoClass(ItemClass, 0);
    auto* item = static_cast<TQ_Quarvo*>(FItems.back());
    if (SourceClass) item->AssignClass(SourceClass);
    if (item->GetUserClassName().isEmpty()) item->SetUserClassName(QString());
    int listPos = -1;
    const int last = Count() - 1;
    if (InsertIndex != -1) {
        if (InsertIndex >= 0 && InsertIndex <= last) {
            MoveItem(last, InsertIndex);
            listPos = InsertIndex;
        }
    } else if (ListViewUI_AddFirst()) {
        MoveItem(last, 0);
        listPos = 0;
    }
    SetSortIDsByOrder();
    item->ListViewUI_AddListItem(handler, listPos);
    item->AfterAddCollectionItem();
    item->AfterNewUserCollectionItem();
    handler->UnSelectAll();
    item->ListViewUI_SelectItem();
    return item;
}

TQ_Quarvo* TQ_Quarvo::ListViewUI_DuplicateItem(const TQ_Quarvo* SourceItem, bool SelectDuplicatedItem) {
    TQE_CustomListViewHandler* handler = ListViewUI_Handler();
    if (!handler || !SourceItem) return nullptr;
    InitQuarvoClass(SourceItem->ClassType(), 0);
    auto* item = static_cast<TQ_Quarvo*>(FItems.back());
    item->AssignClass(SourceItem);
    if (ListViewUI_AddFirst()) {
        MoveItem(Count() - 1, 0);
        SetSortIDsByOrder();
        item->ListViewUI_AddListItem(handler, 0);
    } else {
        item->SortID = Count();
        item->ListViewUI_AddListItem(handler, -1);
    }
    item->AfterAddCollectionItem();
    item->AfterNewUserCollectionItem();
    item->AfterUserDuplicateCollectionItem(const_cast<TQ_Quarvo*>(SourceItem));
    if (SelectDuplicatedItem) {
        handler->UnSelectAll();
        item->ListViewUI_SelectItem();
    }
    return item;
}

bool TQ_Quarvo::ListViewUI_EnableDeleteItems() {
    if (!ListViewUI_Handler()) return false;
    std::vector<TObject*> selected;
    ListViewUI_Handler()->GetSelectedClasses(selected);
    for (TObject* object : selected)
        if (auto* item = dynamic_cast<TQ_Quarvo*>(object); item && !EnableDeleteCollectionItem(item)) return false;
    return true;
}

bool TQ_Quarvo::ListViewUI_DeleteItems() {
    TQE_CustomListViewHandler* handler = ListViewUI_Handler();
    if (!handler) return false;
    std::vector<TObject*> selected;
    handler->GetSelectedClasses(selected);
    std::vector<void*> listItems;
    int deletedClassGUID = -1;
    int deleted = 0;
    std::vector<TObject*> seen;
    for (TObject* object : selected) {
        // only persisted objects take part; an object shown twice is freed once
        if (std::find(seen.begin(), seen.end(), object) != seen.end()) continue;
        seen.push_back(object);
        auto* item = dynamic_cast<TQ_Quarvo*>(object);
        if (!item) continue;
        QString message;
        if (!CanDeleteCollectionItem(item, message)) {
            if (!message.isEmpty()) handler->ShowMessage(message, GetText(TextDelete));
            continue;
        }
        if (deletedClassGUID == -1) deletedClassGUID = item->QuarvoClassRegGUID();
        listItems.push_back(item->ListViewUI_ListItem());
        ClearNodeData(item);
        item->TreeViewUI_ClearConnection();
        item->ListViewUI_ClearConnection();
        ++deleted;
        if (const int index = IndexOf(item); index >= 0) {
            bool removed = false;
            BeforeDeleteCollectionItem(item, removed);
            if (!removed) FreeI(item);
        }
    }
    handler->DeleteItems(listItems);
    if (deleted == 0) return false;
    SetSortIDsByOrder();
    AfterDeleteCollectionItem(deletedClassGUID);
    return true;
}

void TQ_Quarvo::ListViewUI_ExportItems() {
    if (!ListViewUI_Handler()) return;
    std::vector<TObject*> selected;
    ListViewUI_Handler()->GetSelectedClasses(selected);
    BeforeExportQuarvoClass();
    for (TObject* object : selected)
        if (auto* item = dynamic_cast<TQ_Quarvo*>(object)) item->ExportQuarvoClass();
    AfterExportQuarvoClass();
}

} // namespace quarvo
