// Persisted objects in the program's tree and list views: which children get nodes, rebuilding and unbinding, and
// the list commands of a collection with the order of their hooks.
#include "core/TQ_Quarvo.h"

#include "base/Q3_TC.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQClass_StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "support/QuarvoTest.h"

#include <QDialog>

using namespace quarvo;

namespace {

QStringList BindingLog;

// Item 1: the name, which is also the user name; a new item without name is called "N".
class BindingItem : public TQ_Quarvo {
    QUARVO_CLASS(BindingItem, TQ_Quarvo)
public:
    void InitProperties() override {
        inherited::InitProperties();
        InitProperty<TQ_PropertyString>(1);
    }
    QString GetUserClassName() const override { return GetPVString(1); }
    void SetUserClassName(const QString& AName) override { SetPVString(1, AName.isEmpty() ? QStringLiteral("N") : AName); }
    void AfterAddCollectionItem() override { BindingLog << QStringLiteral("AfterAdd:") + GetUserClassName(); }
    void AfterUserAddCollectionItem() override { BindingLog << QStringLiteral("AfterUserAdd:") + GetUserClassName(); }
    void AfterUserDuplicateCollectionItem(TQ_Quarvo* ASourceClass) override {
        BindingLog << QStringLiteral("AfterUserDuplicate:") + ASourceClass->GetUserClassName();
    }
};

class BindingOther : public BindingItem {
    QUARVO_CLASS(BindingOther, BindingItem)
};

// A collection of BindingItems with hooks that log; items whose name starts with "keep" may not be deleted,
// "keep!" with a message.
class BindingCollection : public TQ_Quarvo {
    QUARVO_CLASS(BindingCollection, TQ_Quarvo)
public:
    bool AddFirst = false;

    QString GetUserClassName() const override { return QStringLiteral("root"); }
    bool ListViewUI_AddFirst() const override { return AddFirst; }
    bool CanDeleteCollectionItem(TQ_Quarvo* Item, QString& MessageText) const override {
        const QString name = Item->GetUserClassName();
        MessageText = name == QStringLiteral("keep!") ? QStringLiteral("Still in use") : QString();
        return !name.startsWith(QStringLiteral("keep"));
    }
    void BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) override {
        BindingLog << QStringLiteral("BeforeDelete:") + Item->GetUserClassName();
    }
    void AfterDeleteCollectionItem(int ItemClassGUID) override {
        BindingLog << QStringLiteral("AfterDelete:") + QString::number(ItemClassGUID);
    }
};

// A new child of the owner with the name and the sort number.
BindingItem* AddItem(TQ_Quarvo* Owner, const QString& Name, int ASortID, TQ_QuarvoClass Cls = BindingItem::Class()) {
    Owner->InitQuarvoClass(Cls, 0, ASortID);
    auto* item = static_cast<BindingItem*>(Owner->Items().back());
    item->SetPVString(1, Name);
    return item;
}

QUARVO_CLASS_IMPL(BindingItem)
QUARVO_CLASS_IMPL(BindingOther)
QUARVO_CLASS_IMPL(BindingCollection)

constexpr quint16 BindingItemNumber = 60501;
constexpr quint16 BindingOtherNumber = 60502;

class RegisterBindingClasses : public ::testing::Environment {
public:
    void SetUp() override {
        RegisterQuarvoClass(BindingItem::Class(), BindingItemNumber);
        RegisterQuarvoClass(BindingOther::Class(), BindingOtherNumber);
    }
};
[[maybe_unused]] ::testing::Environment* const registerBindingClasses =
    ::testing::AddGlobalTestEnvironment(new RegisterBindingClasses);

TQuarvoTreeNode* NodeOf(const TQ_Quarvo* Q) {
    return static_cast<TQuarvoTreeNode*>(Q->TreeViewUI_TreeNode());
}

QStringList ChildCaptions(const TQuarvoTreeNode* Node) {
    QStringList captions;
    for (int i = 0; i < Node->Count(); ++i) captions << Node->Items(i)->Texts(0);
    return captions;
}

QStringList Captions(const TQuarvoNodeView& View) {
    QStringList captions;
    for (int i = 0; i < View.TopLevelCount(); ++i) captions << View.TopLevelNode(i)->Texts(0);
    return captions;
}

QStringList Names(const TQ_Quarvo& Owner) {
    QStringList names;
    for (TQ_Object* item : Owner.Items())
        if (auto* q = dynamic_cast<TQ_Quarvo*>(item); q && q->SortID != 0)
            names << q->GetUserClassName() + QLatin1Char('/') + QString::number(q->SortID);
    return names;
}

} // namespace

class TreeListBindingTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        BindingLog.clear();
        List.setSelectionMode(QAbstractItemView::ExtendedSelection);
    }

    std::unique_ptr<BindingCollection> Root = CreateRoot<BindingCollection>();
    const QList<QIcon> StateIcons = QList<QIcon>(5);   // any five pictures
    TQuarvoTreeView Tree;
    TQuarvoListView List;
};

TEST_F(TreeListBindingTest, ChildNodesFollowTheSortNumbersAndSkipSortNumberZero) {
    BindingItem* c = AddItem(Root.get(), QStringLiteral("c"), 3);
    BindingItem* a = AddItem(Root.get(), QStringLiteral("a"), 1);
    BindingItem* b = AddItem(Root.get(), QStringLiteral("b"), 2);
    AddItem(c, QStringLiteral("c1"), 1);
    BindingItem* fixed = AddItem(Root.get(), QStringLiteral("fixed"), 0);

    EXPECT_EQ(Root->TreeViewUI_AddRootClassTree(Tree.TreeViewHandler()), nullptr);
    EXPECT_EQ(Captions(Tree), QStringList({"root"}));
    EXPECT_EQ(ChildCaptions(NodeOf(Root.get())), QStringList({"a", "b", "c"}));
    EXPECT_EQ(ChildCaptions(NodeOf(c)), QStringList({"c1"}));
    EXPECT_FALSE(fixed->TreeViewUI_HasConnection());
    EXPECT_EQ(ItemData(NodeOf(a)), a);
    EXPECT_EQ(Root->TreeViewUI_ChildCount(), 3);
    EXPECT_EQ(fixed->TreeViewUI_FindVisibleClass(), Root.get());

    // Only TreeViewUI_AddChildNodes takes every child, in list order.
    Root->TreeViewUI_DeleteChildNodes();
    EXPECT_FALSE(a->TreeViewUI_HasConnection()); // no reference to a deleted node stays behind
    Root->TreeViewUI_AddChildNodes(nullptr);
    EXPECT_EQ(ChildCaptions(NodeOf(Root.get())), QStringList({"c", "a", "b", "fixed"}));

    // A rebuild goes back to the shown children, expanded.
    Root->TreeViewUI_RefreshChildNodes(true);
    EXPECT_EQ(ChildCaptions(NodeOf(Root.get())), QStringList({"a", "b", "c"}));
    EXPECT_TRUE(Root->TreeViewUI_NodeIsExpanded());

    // Names, selection, moving.
    b->SetPVString(1, QStringLiteral("B"));
    Root->TreeViewUI_RefreshNodeNames();
    EXPECT_EQ(NodeOf(b)->Texts(0), QStringLiteral("B"));
    b->TreeViewUI_SelectNode();
    EXPECT_TRUE(b->TreeViewUI_NodeIsSelected());
    EXPECT_EQ(Root->TreeViewUI_SelectedObjectClass(BindingItem::Class()), b);
    EXPECT_EQ(Root->TreeViewUI_SelectedObjectClass(BindingOther::Class()), nullptr);
    c->TreeViewUI_MoveTo(a, TQuarvoNodeAttachMode::qnaInsert);
    EXPECT_EQ(ChildCaptions(NodeOf(Root.get())), QStringList({"c", "a", "B"}));

    // Inserting before a bound sibling; removing one child.
    BindingItem* d = AddItem(Root.get(), QStringLiteral("d"), 4);
    Root->TreeViewUI_InsertChildNode(a, d);
    EXPECT_EQ(ChildCaptions(NodeOf(Root.get())), QStringList({"c", "d", "a", "B"}));
    Root->TreeViewUI_RemoveChildNode(d);
    EXPECT_EQ(ChildCaptions(NodeOf(Root.get())), QStringList({"c", "a", "B"}));
    EXPECT_EQ(Root->Count(), 4);
}

TEST_F(TreeListBindingTest, RemovingUnbindsAndStateIndexesComeFromTheNodes) {
    Tree.SetStateImages(&StateIcons);
    BindingItem* a = AddItem(Root.get(), QStringLiteral("a"), 1);
    BindingItem* b = AddItem(Root.get(), QStringLiteral("b"), 2);
    BindingItem* a1 = AddItem(a, QStringLiteral("a1"), 1);
    a->StateIndex = 2;
    Root->TreeViewUI_AddRootClassTree(Tree.TreeViewHandler());
    EXPECT_EQ(ItemStateIndex(NodeOf(a)), 2);
    EXPECT_EQ(ItemStateIndex(NodeOf(b)), -1);

    SetItemStateIndex(NodeOf(a), 1);
    SetItemStateIndex(NodeOf(b), 1); // b's own StateIndex is -1 and stays so
    Root->TreeViewUI_GetStateIndexes();
    EXPECT_EQ(a->StateIndex, 1);
    EXPECT_EQ(b->StateIndex, -1);

    a->TreeViewUI_RemoveClass();
    EXPECT_FALSE(a->TreeViewUI_HasConnection());
    EXPECT_FALSE(a1->TreeViewUI_HasConnection());
    EXPECT_EQ(ChildCaptions(NodeOf(Root.get())), QStringList({"b"}));
    a->TreeViewUI_ExpandNode(true); // unbound: nothing
    EXPECT_EQ(a->TreeViewUI_ScreenPosition(), QPoint(0, 0));

    // Removing the child nodes frees the items, bound or not.
    Root->TreeViewUI_RemoveChildNodes();
    EXPECT_EQ(Root->Count(), 0);
    EXPECT_EQ(NodeOf(Root.get())->Count(), 0);
    EXPECT_EQ(NodeOf(Root.get())->HasChildrenMark(), true);
    auto loose = CreateRoot<BindingCollection>();
    loose->TreeViewUI_RemoveChildNodes();
    EXPECT_EQ(loose->Count(), 0);
}

TEST_F(TreeListBindingTest, BuildShowsListOrderAndPropertiesByValue) {
    BindingItem* c = AddItem(Root.get(), QStringLiteral("c"), 3);
    AddItem(Root.get(), QStringLiteral("a"), 1);
    AddItem(Root.get(), QStringLiteral("b"), 2);
    Root->ListViewUI_Build(List.ListViewHandler());
    EXPECT_EQ(Captions(List), QStringList({"c", "a", "b"})); // not sorted; the fixed child has no item
    EXPECT_TRUE(c->ListViewUI_HasConnection());
    EXPECT_EQ(ItemData(List.Item(0)), c);
    EXPECT_FALSE(Root->ListViewUI_HasConnection()); // the collection has the handler but no item
    // Building again unbinds the children first: the shown ones take their new items.
    Root->ListViewUI_Build(List.ListViewHandler());
    EXPECT_EQ(c->ListViewUI_ListItem(), List.Item(0));
    EXPECT_EQ(Root->ListViewUI_Handler(), List.ListViewHandler());

    auto strings = CreateRoot<TQClass_StringList>();
    strings->AddString(QStringLiteral("x"));
    strings->AddString(QStringLiteral("y"));
    strings->ListViewUI_Build(List.ListViewHandler());
    EXPECT_EQ(Captions(List), QStringList({"x", "y"}));
    EXPECT_EQ(ItemData(List.Item(1)), strings->At(1));

    c->SetPVString(1, QStringLiteral("clay"));
    Root->ListViewUI_BuildDesc(List.ListViewHandler(), 1, QStringLiteral("LA"));
    EXPECT_EQ(Captions(List), QStringList({"clay"}));
    EXPECT_EQ(TQuarvoListView::SubItem(List.Item(0), 0), QStringLiteral("clay"));
}

TEST_F(TreeListBindingTest, AddItemFirstRenumbersAndSelectsTheNewItem) {
    Root->AddFirst = true;
    for (const char* name : {"A", "B", "C"}) AddItem(Root.get(), QString::fromLatin1(name), Root->Count() + 1);
    Root->ListViewUI_Build(List.ListViewHandler());
    List.Item(2)->SetSelected(true);

    TQ_Quarvo* added = Root->ListViewUI_AddItem(BindingItem::Class(), -1, nullptr);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(Names(*Root), QStringList({"N/1", "A/2", "B/3", "C/4"}));
    EXPECT_EQ(Captions(List), QStringList({"N", "A", "B", "C"}));
    EXPECT_EQ(List.GetFirstSelectedIndex(), 0);
    EXPECT_EQ(List.GetLastSelectedIndex(), 0);
    EXPECT_EQ(BindingLog, QStringList({"AfterAdd:N", "AfterUserAdd:N"}));

    // At an index, copying a source; then duplicated at the end.
    Root->AddFirst = false;
    BindingLog.clear();
    TQ_Quarvo* copy = Root->ListViewUI_AddItem(BindingItem::Class(), 2, static_cast<TQ_Quarvo*>(Root->At(1)));
    EXPECT_EQ(Captions(List), QStringList({"N", "A", "A", "B", "C"}));
    EXPECT_EQ(copy->SortID, 3);
    BindingLog.clear();
    TQ_Quarvo* dup = Root->ListViewUI_DuplicateItem(copy, true);
    EXPECT_EQ(Captions(List).last(), QStringLiteral("A"));
    EXPECT_EQ(dup->SortID, Root->Count());
    EXPECT_EQ(BindingLog, QStringList({"AfterAdd:A", "AfterUserAdd:A", "AfterUserDuplicate:A"}));
    EXPECT_TRUE(dup->ListViewUI_ItemIsSelected());

    // Without a list handler nothing is added.
    auto loose = CreateRoot<BindingCollection>();
    EXPECT_EQ(loose->ListViewUI_AddItem(BindingItem::Class(), -1, nullptr), nullptr);
    EXPECT_EQ(loose->Count(), 0);
}

TEST_F(TreeListBindingTest, DeleteSkipsRefusedItemsAndReportsTheFirstDeletedClass) {
    AddItem(Root.get(), QStringLiteral("keep"), 1);
    BindingItem* gone = AddItem(Root.get(), QStringLiteral("gone"), 2, BindingOther::Class());
    AddItem(Root.get(), QStringLiteral("stays"), 3);
    Root->ListViewUI_Build(List.ListViewHandler());
    gone->TreeViewUI_AddRootClassNode(Tree.TreeViewHandler());
    int dialogs = 0;
    ExecModalHandler = [&](QDialog&) { return ++dialogs, mrOk; };

    List.Item(0)->SetSelected(true);
    List.Item(1)->SetSelected(true);
    EXPECT_TRUE(Root->ListViewUI_EnableDeleteItems());
    EXPECT_TRUE(Root->ListViewUI_DeleteItems());
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(Names(*Root), QStringList({"keep/1", "stays/2"}));
    EXPECT_EQ(Captions(List), QStringList({"keep", "stays"}));
    EXPECT_EQ(BindingLog, QStringList({"BeforeDelete:gone", "AfterDelete:" + QString::number(BindingOtherNumber)}));
    // The caller refreshes its tree; till then the node stays, but no longer names the freed object.
    EXPECT_EQ(Tree.TopLevelCount(), 1);
    EXPECT_EQ(ItemData(Tree.TopLevelNode(0)), nullptr);

    // A refusal with a message shows it under "Delete"; the object and its item stay.
    static_cast<TQ_Quarvo*>(Root->At(1))->SetPVString(1, QStringLiteral("keep!"));
    QString caption;
    ExecModalHandler = [&](QDialog& Dialog) {
        caption = Dialog.windowTitle();
        return mrOk;
    };
    BindingLog.clear();
    List.UnSelectAll();
    List.Item(1)->SetSelected(true);
    EXPECT_FALSE(Root->ListViewUI_DeleteItems());
    EXPECT_EQ(caption, QStringLiteral("Delete"));
    EXPECT_EQ(Captions(List), QStringList({"keep", "stays"}));
    EXPECT_TRUE(BindingLog.isEmpty());
    EXPECT_TRUE(static_cast<TQ_Quarvo*>(Root->At(1))->ListViewUI_HasConnection());
}

TEST_F(TreeListBindingTest, MovingItemsUpDownAndByDrag) {
    for (const char* name : {"A", "B", "C", "D"}) AddItem(Root.get(), QString::fromLatin1(name), Root->Count() + 1);
    Root->ListViewUI_Build(List.ListViewHandler());

    List.Item(0)->SetSelected(true);
    EXPECT_FALSE(Root->ListViewUI_UpItems(List.GetFirstSelectedIndex()));
    EXPECT_EQ(Names(*Root), QStringList({"A/1", "B/2", "C/3", "D/4"}));

    List.UnSelectAll();
    List.Item(3)->SetSelected(true);
    EXPECT_TRUE(Root->ListViewUI_UpItems(List.GetFirstSelectedIndex()));
    EXPECT_EQ(Captions(List), QStringList({"A", "B", "D", "C"}));
    EXPECT_EQ(Names(*Root), QStringList({"A/1", "B/2", "D/3", "C/4"}));
    EXPECT_EQ(List.GetFirstSelectedIndex(), 2);

    EXPECT_FALSE(Root->ListViewUI_DownItems(-1));
    EXPECT_FALSE(Root->ListViewUI_DragItems(-1));
    EXPECT_FALSE(Root->ListViewUI_MoveItems(2)); // the selected item stands there
}
